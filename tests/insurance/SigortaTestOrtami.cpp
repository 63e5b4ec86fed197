/*
 * Builds a small school in a temporary folder before a test and puts the program's global state
 * back to defaults after it. Set-up creates the year and institution databases, opens them and
 * writes a default settings row and month table; the helpers then add students, attendance,
 * earlier workplaces and workplace days as plain SQL rows. Rows written this way do not touch the
 * values already loaded, so a test writes its data, calls calismaAyi to set the month and reload
 * the settings, and then calls hesapla. The student frame, the session and the settings are shared
 * globals, which is why the order of these calls matters.
 */
#include "tests/insurance/SigortaTestOrtami.h"

#include "core/lib/MoneyHelpers.h"
#include "core/schema/Templates.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KatkiPayiAyi.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/BeyannameSabitleri.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "platform/db/Database.h"

#include <QDate>

namespace nuvri::test {

// Writes through a second connection that closes on return and leaves the loaded globals alone. A
// test sees the difference between the stored lock and the loaded month table until it calls
// calismaAyi again.
void BaskaKatipAyiKilitler(int yil, int ay)
{
    db::Database ikinci = db::Database::open(YilVeritabaniYolu());
    ikinci.execute(
        QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Kilit = 1 WHERE AsgariUcret_YilKodu = ? "
                       "AND AsgariUcret_AyKodu = ?"),
        {yil, ay});
}

void SigortaTestOrtami::SetUp()
{
    // The dialog scope is set up before anything else and released as the last step of TearDown,
    // so it covers the whole life of the test school.
    m_dialogKapsami = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
    CalismaBaglamiKur(m_klasor.path());
    OturumBilgisi& o = oturum();
    // The path functions below take no arguments, so the session and working context they can draw
    // on are filled first.
    o.gOkulNo = QStringLiteral("1");
    o.gOkulAdi = QStringLiteral("ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ");
    o.gDersYili = QStringLiteral("2023-2024");
    schema::YeniYilVeritabani(YilVeritabaniYolu());
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    // Both files must exist before they are opened, and the two calls after this one need the open
    // year database because sql() writes through it.
    VeritabaniAc();
    ayarlariYaz(OkulAyarlari{});
    okulYiliAylariniYaz();
}

void SigortaTestOrtami::TearDown()
{
    // The connections are closed while the temporary folder still exists; m_klasor is a member and
    // is destroyed only after TearDown.
    TumVeritabanlariniKapat();
    // These objects outlive the fixture. Assigning fresh defaults keeps one test's student, month
    // or settings from reaching the next test in the same process.
    sigortaHesabi() = SigortaHesabi{};
    kurumAyarlari() = KurumAyarlari{};
    katkiPayiAyi() = KatkiPayiAyi{};
    donemAyTablosu().sifirla();
    gBeyanname() = BeyannameBilgisi{};
    oturum() = OturumBilgisi{};
    m_dialogKapsami.reset();
}

db::Database& SigortaTestOrtami::yil()
{
    return ogrenciDb();
}

void SigortaTestOrtami::sql(const QString& komut, const QVariantList& parametreler)
{
    yil().execute(komut, parametreler);
}

QVariant SigortaTestOrtami::deger(const QString& sorgu, const QVariantList& parametreler)
{
    return yil().scalar(sorgu, parametreler);
}

std::vector<QVariantList> SigortaTestOrtami::satirlar(const QString& sorgu,
                                                      const QVariantList& parametreler)
{
    return yil().rows(sorgu, parametreler);
}

// Deletes first, so repeated calls still leave one row. The row's school code is fixed at 1,
// matching gOkulNo from set-up.
void SigortaTestOrtami::ayarlariYaz(const OkulAyarlari& a)
{
    sql(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    sql(QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Donem_Baslama_Tarihi, "
                       "SB_Donem_Bitis_Tarihi, SB_SGK_Meslek_Orani, SB_SGK_Saglik_Orani, "
                       "SB_Rapor_Dusumu, SB_Izin_Dusumu, SB_Sevk_Dusumu, SB_Karantina_Dusumu, "
                       "SB_Sgk_Tescil_Turu, SB_CALISMA_ARALIGI, SB_ISLETME_GUNLERINDE_SIGORTA_VAR, "
                       "SB_SGK_ISLETME_OKUL) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {a.donemBaslama, a.donemBitis, a.meslekOrani, a.saglikOrani, a.raporDusumu, a.izinDusumu,
         a.sevkDusumu, a.karantinaDusumu, a.tescilTuru, a.calismaAraligi, a.isletmeGunlerinde,
         a.isletmeOkul});
}

// The result has 31 characters, one per day position. Weekends win over both lists, and a day in
// both lists becomes S. For February 2024, with empty lists, positions 1 and 2 are blank, 3 is C
// (Saturday), 4 is P (Sunday), and 30 and 31 are X.
QString SigortaTestOrtami::takvimMetni(int yil, int ay, const QList<int>& sGunleri,
                                       const QList<int>& tGunleri)
{
    QString metin;
    const int gunSayisi = QDate(yil, ay, 1).daysInMonth();
    for (int g = 1; g <= 31; ++g) {
        // Must come before the weekday test: a day past the month's end makes an invalid QDate
        // whose weekday is 0, which would fall through to a blank.
        if (g > gunSayisi) {
            metin += u'X';
            continue;
        }
        const int hafta = QDate(yil, ay, g).dayOfWeek();
        if (hafta == 7)
            metin += u'P';
        else if (hafta == 6)
            metin += u'C';
        else if (sGunleri.contains(g))
            metin += u'S';
        else if (tGunleri.contains(g))
            metin += u'T';
        else
            metin += u' ';
    }
    return metin;
}

// Both tables are emptied and refilled together, so a month has its wage row and its calendar row
// or neither.
void SigortaTestOrtami::ayTablosuYaz(const QList<AyTanimi>& aylar)
{
    sql(QStringLiteral("DELETE FROM AsgariUcret"));
    sql(QStringLiteral("DELETE FROM Sb_Takvim"));
    int sira = 0;
    for (const AyTanimi& a : aylar) {
        sql(QStringLiteral("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, "
                           "AsgariUcret_AyKodu, AsgariUcret_Tutar, AsgariUcret_Gunluk, "
                           "AsgariUcret_Kilit) VALUES (?, ?, ?, ?, ?, ?)"),
            {++sira, a.yil, a.ay, a.tutar, a.gunluk, a.kilit});
        sql(QStringLiteral("INSERT INTO Sb_Takvim (Takvim_YilKodu, Takvim_AyKodu, Takvim_Gun, "
                           "Takvim_Tatil) VALUES (?, ?, ?, ?)"),
            {a.yil, a.ay, QString(31, u' '), takvimMetni(a.yil, a.ay, a.sGunleri, a.tGunleri)});
    }
}

// The monthly amount is thirty daily wages whatever the length of the month: 666.75 × 30 =
// 20002.50.
void SigortaTestOrtami::okulYiliAylariniYaz(double gunluk)
{
    QList<AyTanimi> aylar;
    // Starting on the first of the month keeps addMonths from shortening the day in a shorter
    // month.
    QDate ay(2023, 9, 1);
    for (int i = 0; i < 14; ++i, ay = ay.addMonths(1))
        aylar.append(AyTanimi{ay.year(), ay.month(), gunluk, OndalikYuvarla(gunluk * 30, 2), false, {}, {}});
    ayTablosuYaz(aylar);
}

// The number is padded to ten characters, "0042" becoming six blanks and 0042. The attendance,
// earlier workplace and frame helpers use the same form, so their rows match this one.
void SigortaTestOrtami::ogrenciEkle(const OgrenciTanimi& o)
{
    sql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                       "Ogr_Mernis, ogr_calistigi_isyerinin_adi, ogr_calistigi_ise_giris_tarihi, "
                       "ogr_calistigi_isden_ayrilis_tarihi, Ogr_OKUL_SGK_BASLAMA_TARIHI, "
                       "Ogr_OKUL_SGK_BITIS_TARIHI, ogr_dogum_tarihi, Ogr_SigortaYatmayacak, "
                       "Ogr_IsletmeGunKodu, Ogr_SurekliDevamsiz) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {noktasiz(o.no), o.adi, o.soyadi, o.sinif, o.tc, o.isyeri, o.giris, o.cikis, o.okulBaslama,
         o.okulBitis, o.dogum, o.sigortaYatmayacak, o.gunKodu, o.surekliDevamsiz});
}

// Day strings are filled with blanks to 31 characters. Leaving out the school string therefore
// blanks the stored one when the row already exists.
void SigortaTestOrtami::devamYaz(const OgrenciTanimi& o, int yil, int ay, const QString& isletme,
                                 const QString& okul)
{
    // An existing row keeps its other columns, as the attendance windows leave them.
    const QVariantList anahtar{QString::number(yil), QString::number(ay), noktasiz(o.no)};
    // The parameter yil hides the method of the same name, so the connection is taken from
    // ogrenciDb() directly.
    const int degisen = ogrenciDb().execute(QStringLiteral(
        "UPDATE Ogrenci_Devamsizlik SET d_isletme_devamsizlik = ?, d_okul_devamsizlik = ? "
        "WHERE D_Yil = ? AND D_Ay_Kod = ? AND D_OgrNo = ?"),
        QVariantList{isletme.leftJustified(31, u' '), okul.leftJustified(31, u' ')} + anahtar);
    // The update returns the number of rows changed; zero means the student has no row for this
    // month yet.
    if (degisen > 0)
        return;
    sql(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, "
                       "D_Ogr_Adi, D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik, "
                       "D_toplam_devamsizlik) VALUES (?, ?, '', ?, ?, ?, ?, ?, '')"),
        {QString::number(yil), QString::number(ay), noktasiz(o.no), o.adi, o.soyadi,
         isletme.leftJustified(31, u' '), okul.leftJustified(31, u' ')});
}

// Dates are stored as given. The three-month scenario passes them as "yyyymmdd", unlike the
// "ddmmyyyy" of OgrenciTanimi.
void SigortaTestOrtami::oncekiIsyeriEkle(const OgrenciTanimi& o, const QString& isletme,
                                         const QString& giris, const QString& cikis, bool cikti)
{
    sql(QStringLiteral("INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, "
                       "ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, ISTEN_CIKIS) "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        {noktasiz(o.no), o.tc, isletme, giris, cikis, cikti});
}

void SigortaTestOrtami::isletmeGunuEkle(const QString& kod, const QString& desen)
{
    sql(QStringLiteral("INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, "
                       "IsletmeGunDetay) VALUES (?, ?, ?)"),
        {kod, kod, desen});
}

// The session month is set before the reload, so the reload runs with the new month in place. Call
// this again after changing settings or month rows.
void SigortaTestOrtami::calismaAyi(int yil, int ay)
{
    oturum().gIslemYili = yil;
    oturum().gIslemAyi = ay;
    SabitBilgileriYukle();
}

// Year and month go into the frame as text, and the continuous-absence value is narrowed to eight
// bits, so it must stay within 0 to 255.
void SigortaTestOrtami::cerceveyeKoy(const OgrenciTanimi& o, int yil, int ay, bool bordro)
{
    SigortaHesabi& h = sigortaHesabi();
    h.gHesapOgrNo = noktasiz(o.no);
    h.gHesapOgrAdi = o.adi;
    h.gHesapOgrSoyadi = o.soyadi;
    h.gHesapOgrSinif = o.sinif;
    h.gHesapTcKimlikNo = o.tc;
    h.gHesapYil = QString::number(yil);
    h.gHesapAy = QString::number(ay);
    h.gHesapSurekliDevamsiz = static_cast<quint8>(o.surekliDevamsiz);
    h.gBordroHesabi = bordro;
}

// Takes the month from the session, so calismaAyi must have run. The payroll flag is set ahead of
// SGKAyarlariniOku so that it already holds during that call.
SGKOgrenciAySonucu SigortaTestOrtami::hesapla(const OgrenciTanimi& o, const QString& belgeTuru,
                                              bool bordro)
{
    sigortaHesabi().gBordroHesabi = bordro;
    SGKAyarlariniOku(belgeTuru);
    cerceveyeKoy(o, oturum().gIslemYili, oturum().gIslemAyi, bordro);
    return OgrenciAyiniHesapla();
}

// Days must lie in 1 to 31 and each text needs at least one character, of which the first is used.
// {5, R} and {12, X} set indexes 4 and 11; a repeated day keeps its last letter.
QString SigortaTestOrtami::gunler(const std::vector<std::pair<int, QString>>& kodlar)
{
    QString dizi(31, u' ');
    for (const auto& [gun, harf] : kodlar)
        dizi[gun - 1] = harf.at(0);
    return dizi;
}

} // namespace nuvri::test
