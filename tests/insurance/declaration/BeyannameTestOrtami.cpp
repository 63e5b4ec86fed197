/*
 * Builds a throwaway world of two schools for the declaration tests and clears it again
 * afterwards. SetUp resets the process-wide session, creates the institution database in the
 * temporary folder, adds a year database per school through okulEkle, then opens the databases and
 * loads the settings. The row helpers go through okulDb, which opens a connection of its own for
 * each call, so they can write to either school whichever one the session is in. The dump helpers
 * turn whole databases into text, so a test can compare before and after. TearDown puts the shared
 * objects back to their defaults, since they outlive a single test.
 */
#include "tests/insurance/declaration/BeyannameTestOrtami.h"

#include "core/schema/Templates.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "insurance/SigortaHesabi.h"
#include "insurance/declaration/SgkBelgeleri.h"

#include <QDate>

namespace nuvri::test {

namespace {
// Part of the year database path as well as the session's school year, so both must use this one
// value.
const QString kDersYili = QStringLiteral("2023-2024");

// Gives one character per day, always 31 long: X for a day the month lacks, P for Sunday, C for
// Saturday, a space otherwise. September 2023 began on a Friday, so its string starts with a
// space, C, P and ends with X for the missing 31st.
QString takvim(int yil, int ay)
{
    QString metin;
    const int gunSayisi = QDate(yil, ay, 1).daysInMonth();
    for (int g = 1; g <= 31; ++g) {
        if (g > gunSayisi) {
            metin += u'X';
            continue;
        }
        const int hafta = QDate(yil, ay, g).dayOfWeek();
        metin += hafta == 7 ? u'P' : hafta == 6 ? u'C' : u' ';
    }
    return metin;
}
}  // namespace

// Day numbers count from 1 and must lie in 1..31, because each one indexes the string directly:
// day 2 sets the character at index 1. A repeated day has no further effect.
QString gunler(const QList<int>& gunNolari, QChar harf)
{
    QString s(31, u' ');
    for (int g : gunNolari)
        s[g - 1] = harf;
    return s;
}

void BeyannameTesti::SetUp()
{
    m_kapsam = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
    PencereKayitlariniTemizle();
    // Replaces the whole session, so it has to come before any of its fields is filled in below.
    oturum() = OturumBilgisi{};
    CalismaBaglamiKur(m_klasor.path());
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("1");
    o.gOkulAdi = QStringLiteral("ATATÜRK MTAL");
    o.gDersYili = kDersYili;
    o.gIslemYili = 2023;
    o.gIslemAyi = 10;
    o.gKullaniciAdi = QStringLiteral("mudur");
    o.gGirisHakki = true;
    o.gYazmaHakki = true;
    // Must exist before okulEkle, which inserts each school into its Okullar table.
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    okulEkle(QStringLiteral("1"), o.gOkulAdi);
    okulEkle(QStringLiteral("2"), QStringLiteral("CUMHURİYET MTAL"));
    // Opening and loading wait until both schools are written, so that the loaded settings come
    // from the rows okulEkle has put in place.
    VeritabaniAc();
    SabitBilgileriYukle();
    sgkBelgeler() = SgkBelgeToplamlari{};
}

void BeyannameTesti::TearDown()
{
    PencereKayitlariniTemizle();
    TumVeritabanlariniKapat();
    sigortaHesabi() = SigortaHesabi{};
    kurumAyarlari() = KurumAyarlari{};
    onayBasliklari() = OnayBasliklari{};
    donemAyTablosu().sifirla();
    sgkBelgeler() = SgkBelgeToplamlari{};
    oturum() = OturumBilgisi{};
    // Released last, so the scripted dialogs stay in force during the whole cleanup.
    m_kapsam.reset();
}

// Registers the school in the institution database, then creates its year database and replaces
// the template's wage, calendar and settings rows with known ones. The inner block ends the
// institution connection before the year database is created.
void BeyannameTesti::okulEkle(const QString& no, const QString& ad, const BeyannameOkulu& a)
{
    {
        db::Database kurum = db::Database::open(KurumVeritabaniYolu());
        kurum.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                      {no, ad, kDersYili});
    }
    schema::YeniYilVeritabani(YilVeritabaniYolu(no, kDersYili));
    db::Database vt = okulDb(no);
    vt.execute(QStringLiteral("DELETE FROM AsgariUcret"));
    vt.execute(QStringLiteral("DELETE FROM Sb_Takvim"));
    // Rank 1 is September 2023, rank 5 January 2024 and rank 14 October 2024, so the table runs
    // two months past August. Each month gets the same wage, 30 x 666.75 = 20002.50, and starts
    // unlocked.
    QDate ay(2023, 9, 1);
    for (int sira = 1; sira <= 14; ++sira, ay = ay.addMonths(1)) {
        vt.execute(QStringLiteral("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, AsgariUcret_AyKodu, "
                                  "AsgariUcret_Tutar, AsgariUcret_Gunluk, AsgariUcret_Kilit) VALUES (?, ?, ?, ?, ?, 0)"),
                   {sira, ay.year(), ay.month(), 20002.50, 666.75});
        vt.execute(QStringLiteral("INSERT INTO Sb_Takvim (Takvim_YilKodu, Takvim_AyKodu, Takvim_Gun, Takvim_Tatil) "
                                  "VALUES (?, ?, ?, ?)"),
                   {ay.year(), ay.month(), QString(31, u' '), takvim(ay.year(), ay.month())});
    }
    vt.execute(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    vt.execute(QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Donem_Baslama_Tarihi, SB_Donem_Bitis_Tarihi, "
                              "SB_SGK_Meslek_Orani, SB_SGK_Saglik_Orani, SB_Sgk_Tescil_Turu, SB_SGK_ISLETME_OKUL, "
                              "SB_Kurum_Numarasi, SB_IsyeriAraciNo, SB_MeslekKodu) "
                              "VALUES (?, '20230911', '20240621', ?, ?, ?, ?, '1234567', '001', '9901.02')"),
               {no.toInt(), a.meslekOrani, a.saglikOrani, a.tescilTuru, a.isletmeOkul});
}

// The school year is fixed here rather than read from the session, so the helpers still reach the
// same file after a test changes gDersYili.
db::Database BeyannameTesti::okulDb(const QString& no)
{
    return db::Database::open(YilVeritabaniYolu(no, kDersYili));
}

void BeyannameTesti::sql(const QString& no, const QString& komut, const QVariantList& p)
{
    okulDb(no).execute(komut, p);
}

QVariant BeyannameTesti::deger(const QString& no, const QString& sorgu, const QVariantList& p)
{
    return okulDb(no).scalar(sorgu, p);
}

void BeyannameTesti::sinif(const QString& no, const QString& kod, int kol)
{
    sql(no, QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Sigorta_Kolu) VALUES (?, ?)"), {kod, kol});
}

// The number is padded on the left to ten characters, so "0042" is stored behind six spaces;
// queries by number must use the padded form. Dates here are day first, as in 01092023, unlike the
// year-first dates sgk writes. The values are bound by position and must follow the column list.
void BeyannameTesti::ogrenci(const QString& no, const BeyannameOgrencisi& o)
{
    sql(no,
        QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Mernis, check_ktr, "
                       "Ogr_calistigi_isyerinin_adi, Ogr_calistigi_ise_giris_tarihi, Ogr_calistigi_isden_ayrilis_tarihi, "
                       "Ogr_OKUL_SGK_BASLAMA_TARIHI, Ogr_OKUL_SGK_BITIS_TARIHI, ogr_istenayrilis_nedeni, "
                       "ogr_nufus_uyrugu, Ogr_SigortaYatmayacak, ogr_dogum_tarihi) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {o.no.rightJustified(10, u' '), o.adi, o.soyadi, o.sinif, o.tc, o.ktr, o.isyeri, o.giris, o.cikis, o.okulBaslama,
         o.okulBitis, o.nedeni, o.uyruk, o.sigortaYok, o.dogum});
}

// Pads the number as ogrenci does, so both tables hold the same key. Year and month are bound as
// text, and the school's own day string is left blank for all 31 days.
void BeyannameTesti::devam(const QString& no, const BeyannameOgrencisi& o, int yil, int ay, const QString& isletme)
{
    sql(no,
        QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, D_Ogr_Adi, D_Ogr_Soyadi, "
                       "d_isletme_devamsizlik, d_okul_devamsizlik, D_toplam_devamsizlik) VALUES (?, ?, '', ?, ?, ?, ?, ?, '')"),
        {QString::number(yil), QString::number(ay), o.no.rightJustified(10, u' '), o.adi, o.soyadi, isletme,
         QString(31, u' ')});
}

// Missing days and pay are derived from gun: 20 days give 10 missing days and 20 x 666.75 = 13335.
// The student number is always '0', so a row is tied to its student by tc alone.
void BeyannameTesti::sgk(const QString& no, const QString& tc, int yil, int ay, int gun, const QString& giris,
                         const QString& cikis, const QString& isletme)
{
    sql(no,
        QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, ISE_GIRIS_TARIHI, "
                       "ISTEN_CIKIS_TARIHI, SGK_GUNU, EKSIK_GUN_SAYISI, AYLIK_UCRET, EKSIK_GUN_NEDENI, ISTEN_CIKIS_NEDENI, "
                       "ISTIRAHAT_SURESINDE_CALISMADI) VALUES ('0', ?, ?, ?, ?, ?, ?, ?, ?, ?, '01', '04', 'E')"),
        {tc, yil, ay, isletme, giris, cikis, gun, 30 - gun, gun * 666.75});
}

void BeyannameTesti::hakYaz(const QString& no, bool yazma)
{
    // Removes the user's rights for every program, not just this one, so exactly one row remains
    // after the insert.
    sql(no, QStringLiteral("DELETE FROM ProgramHaklari WHERE KullaniciAdi = 'mudur'"));
    sql(no,
        QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki) VALUES ('mudur', ?, 1, ?)"),
        {QStringLiteral("SGK Aylık Prim ve Hizmet Belgesi"), yazma});
}

// A month outside the fourteen that okulEkle writes matches no row, and nothing is locked.
void BeyannameTesti::kilitle(const QString& no, int yil, int ay)
{
    sql(no, QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Kilit = 1 WHERE AsgariUcret_YilKodu = ? AND AsgariUcret_AyKodu = ?"),
        {yil, ay});
    // The session holds settings already loaded for its own school, so the lock shows there only
    // after a reload.
    if (no == oturum().gOkulNo)
        SabitBilgileriYukle();
}

// An empty number selects the institution database. Tables are taken in name order, and an empty
// table adds no line.
QStringList BeyannameTesti::dokum(const QString& no)
{
    QStringList satirlar;
    db::Database vt = no.isEmpty() ? db::Database::open(KurumVeritabaniYolu()) : okulDb(no);
    for (const QVariantList& t : vt.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        const QString tablo = t.at(0).toString();
        for (const QVariantList& s : vt.rows(QStringLiteral("SELECT * FROM \"%1\"").arg(tablo))) {
            QStringList hucreler;
            // Marks NULL apart from an empty string, so a change from one to the other shows up in
            // a comparison.
            for (const QVariant& h : s)
                hucreler << (h.isNull() ? QStringLiteral("<null>") : h.toString());
            satirlar << tablo + u'|' + hucreler.join(u'|');
        }
    }
    return satirlar;
}

QStringList BeyannameTesti::tumDokum()
{
    return dokum(QStringLiteral("1")) + dokum(QStringLiteral("2")) + dokum(QString());
}

// Reads the classes at the time of the call, so they must be inserted first.
BeyannameSecimi BeyannameTesti::secim(const QStringList& okullar, bool kayitliOku)
{
    BeyannameSecimi s;
    s.okulNolari = okullar;
    s.siniflar = SigortaKoluSiniflariniListele(okullar, true, true).satirlar;
    s.kayitliOku = kayitliOku;
    return s;
}

// sira counts from 1, so 2 picks the entry at index 1. The shared totals are not cleared here: a
// second run in the same test is handed what the first one left.
BelgeTuruSonucu BeyannameTesti::calistir(int sira, const QStringList& okullar, bool kayitliOku)
{
    SgkBelgeToplamlari& b = sgkBelgeler();
    b.SeciliBelgeSirasi = static_cast<quint8>(sira);
    b.SeciliBelgeTuru = BelgeTurleri().at(static_cast<std::size_t>(sira - 1)).kod;
    b.SeciliKanunNo = QStringLiteral("05510");
    return BelgeTuruHesapla(secim(okullar, kayitliOku), b);
}

QStringList BeyannameTesti::mesajlar() const
{
    QStringList metinler;
    for (const auto& m : m_dialoglar.messages())
        metinler << m.message.text;
    return metinler;
}

// value(0) yields an empty string for a row without cells, so the result keeps one entry per row.
QStringList BeyannameTesti::numaralar(const QList<QStringList>& satirlar)
{
    QStringList n;
    for (const QStringList& s : satirlar)
        n << s.value(0);
    return n;
}

}  // namespace nuvri::test
