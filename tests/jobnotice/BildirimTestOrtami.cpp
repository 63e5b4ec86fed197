/*
 * Builds a fresh two-school world on disk for each test and takes the process-wide state down
 * again afterwards. SetUp resets the session, creates the institution database, adds both schools
 * through okulEkle, and only then opens the working databases and loads the settings. The row
 * helpers go through sql and deger, which open a school's year database by its path, so a test can
 * write to or inspect school 3 while the session stays in school 1. ikiOkulluOrnek combines these
 * helpers into the sample that the file tests compare with golden files.
 */
#include "tests/jobnotice/BildirimTestOrtami.h"

#include "core/lib/MoneyHelpers.h"
#include "core/schema/Templates.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "insurance/SigortaHesabi.h"
#include "jobnotice/bulk/BildirimRaporlari.h"

#include <QDate>
#include <QFile>

namespace nuvri::test {

namespace {
// The session, the school rows and the year database paths share this value; if they differed, the
// helpers and the code under test would open different files.
const QString kDersYili = QStringLiteral("2024-2025");
}

void BildirimTesti::SetUp()
{
    // Installed first, so that a message raised by a later setup step already lands in
    // m_dialoglar.
    m_kapsam = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
    PencereKayitlariniTemizle();
    // The reset has to come before the assignments below, because it replaces the whole session.
    oturum() = OturumBilgisi{};
    CalismaBaglamiKur(m_klasor.path());
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("1");
    // Quotes, an ampersand, an apostrophe and Turkish letters make the name exercise both the XML
    // escaping and the code page.
    o.gOkulAdi = QStringLiteral("Öğretmen \"Ali & Ayşe\" MTAL'si");
    o.gDersYili = kDersYili;
    o.gIslemYili = 2024;
    o.gIslemAyi = 10;
    o.gKullaniciAdi = QStringLiteral("mudur");
    o.gGirisHakki = true;
    o.gYazmaHakki = true;
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    okulEkle(QStringLiteral("1"), o.gOkulAdi);
    // School 3 gets a different registration number and education code, so workplace data taken
    // from the wrong school changes the output.
    OkulAyari ikinci;
    ikinci.kurumNo = QStringLiteral("999999999999999999999");
    ikinci.ogrenimKodu = 0;
    okulEkle(QStringLiteral("3"), QStringLiteral("CUMHURİYET MTAL"), ikinci);
    // Comes after okulEkle, which creates the year database to be opened and the settings row to
    // be loaded.
    VeritabaniAc();
    SabitBilgileriYukle();
}

// The settings, totals and session cleared here are globals that outlive the fixture and would
// leak into the next test.
void BildirimTesti::TearDown()
{
    PencereKayitlariniTemizle();
    // The connections are closed while m_klasor still exists; the folder object goes with the
    // fixture, after TearDown.
    TumVeritabanlariniKapat();
    sigortaHesabi() = SigortaHesabi{};
    kurumAyarlari() = KurumAyarlari{};
    onayBasliklari() = OnayBasliklari{};
    donemAyTablosu().sifirla();
    gGirisCikisKontrolTuru().clear();
    oturum() = OturumBilgisi{};
    // Released last, so that dialogs raised during the cleanup are still scripted.
    m_kapsam.reset();
}

void BildirimTesti::okulEkle(const QString& no, const QString& ad, const OkulAyari& ayar)
{
    {
        db::Database kurum = db::Database::open(KurumVeritabaniYolu());
        kurum.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                      {no, ad, kDersYili});
    }
    schema::YeniYilVeritabani(YilVeritabaniYolu(no, kDersYili));
    db::Database vt = okulDb(no);
    // Emptied first, so that the fourteen months below are the only rows, whatever the new
    // database came with.
    vt.execute(QStringLiteral("DELETE FROM AsgariUcret"));
    QDate ay(2024, 9, 1);
    // Runs from September 2024 to October 2025: row 1 is 2024/9, row 5 is 2025/1 and row 14 is
    // 2025/10. The daily amount is a thirtieth of the monthly one, 20002.50 / 30 = 666.75.
    for (int sira = 1; sira <= 14; ++sira, ay = ay.addMonths(1))
        vt.execute(QStringLiteral("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, AsgariUcret_AyKodu, "
                                  "AsgariUcret_Tutar, AsgariUcret_Gunluk) VALUES (?, ?, ?, ?, ?)"),
                   {sira, ay.year(), ay.month(), 20002.50, 666.75});
    vt.close();
    ayarYaz(no, ayar);
}

// Changes only the database. Settings already loaded stay as they were until SabitBilgileriYukle
// is called again.
void BildirimTesti::ayarYaz(const QString& okulNo, const OkulAyari& a)
{
    sql(okulNo, QStringLiteral("DELETE FROM SABIT_BILGILER"));
    sql(okulNo,
        QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Donem_Baslama_Tarihi, SB_Donem_Bitis_Tarihi, "
                       "SB_Kurum_Numarasi, SB_IsyeriAraciNo, SB_Okul_Adres1, SB_Okul_Adres2, SB_MeslekKodu, "
                       "SB_CSGB_IsKolu, SB_SGK_OGRENIM_KODU, SB_Sgk_Tescil_Turu, SB_SGK_ISLETME_OKUL) "
                       "VALUES (?, '20240909', '20250627', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {okulNo.toInt(), a.kurumNo, a.araciNo, a.adres1, a.adres2, a.meslekKodu, a.isKolu, a.ogrenimKodu, a.tescilTuru,
         a.isletmeOkul});
}

db::Database BildirimTesti::okulDb(const QString& okulNo)
{
    return db::Database::open(YilVeritabaniYolu(okulNo, kDersYili));
}

void BildirimTesti::sql(const QString& okulNo, const QString& komut, const QVariantList& p)
{
    okulDb(okulNo).execute(komut, p);
}

QVariant BildirimTesti::deger(const QString& okulNo, const QString& sorgu, const QVariantList& p)
{
    return okulDb(okulNo).scalar(sorgu, p);
}

void BildirimTesti::sinif(const QString& okulNo, const QString& kod, int kol)
{
    sql(okulNo, QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Sigorta_Kolu) VALUES (?, ?)"), {kod, kol});
}

// The number is padded with blanks on the left to ten characters, so "0042" is stored behind six
// blanks; queries by number have to trim the column.
void BildirimTesti::ogrenci(const QString& okulNo, const Ogrenci& o)
{
    sql(okulNo,
        QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Mernis, "
                       "Ogr_calistigi_isyerinin_adi, Ogr_calistigi_ise_giris_tarihi, "
                       "Ogr_calistigi_isden_ayrilis_tarihi, Ogr_OKUL_SGK_BASLAMA_TARIHI, Ogr_OKUL_SGK_BITIS_TARIHI, "
                       "check_ktr, ogr_istenayrilis_nedeni, ogr_nufus_uyrugu, Ogr_OzurluKodu, Ogr_SigortaYatmayacak, "
                       "Ogr_WebIseGirisVar, Ogr_WebIstenCikisVar, Ogr_WebIseGirisTarihi, Ogr_WebIstenCikisTarihi) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {o.no.rightJustified(10, u' '), o.adi, o.soyadi, o.sinif, o.tc, o.isyeri, o.giris, o.cikis, o.okulGiris,
         o.okulCikis, o.ktr, o.neden, o.uyruk, o.ozurlu, o.sigortaYok, o.webGiris, o.webCikis, o.webGirisTarihi,
         o.webCikisTarihi});
}

// The row belongs to a student through the TC number alone, as the student number is a constant
// '0'.
void BildirimTesti::sgk(const QString& okulNo, const QString& tc, const SgkAyi& a)
{
    sql(okulNo,
        QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, ISE_GIRIS_TARIHI, "
                       "SGK_GUNU, EKSIK_GUN_SAYISI, AYLIK_UCRET, EKSIK_GUN_NEDENI, ISTEN_CIKIS_NEDENI) "
                       "VALUES ('0', ?, ?, ?, 'BETA MAKİNA LTD', '20240901', ?, ?, ?, ?, ?)"),
        {tc, a.yil, a.ay, a.gun, a.eksik, a.ucret, a.eksikNeden, a.cikisNeden});
}

// The entry dates fall in September 2024 and the exit dates in October 2024, so a listing of
// either month finds the same three students.
void BildirimTesti::ikiOkulluOrnek()
{
    sinif(QStringLiteral("1"), QStringLiteral("12-A"), 7);
    sinif(QStringLiteral("1"), QStringLiteral("11-B"), 19);
    sinif(QStringLiteral("3"), QStringLiteral("12-A"), 7);

    // Ayşe keeps the defaults of Ogrenci, including number 0042 and class 12-A; only what differs
    // is set.
    Ogrenci ayse;
    ayse.cikis = QStringLiteral("31102024");
    ayse.ktr = QStringLiteral("1");
    ayse.ozurlu = 1;
    ogrenci(QStringLiteral("1"), ayse);
    sgk(QStringLiteral("1"), ayse.tc, {2024, 10, 20, 0, 1234.5, QString(), QStringLiteral("04")});
    sgk(QStringLiteral("1"), ayse.tc, {2024, 9, 0, 2, 0, QString(), QString()});

    Ogrenci mehmet;
    mehmet.no = QStringLiteral("0043");
    mehmet.adi = QStringLiteral("Mehmet");
    mehmet.soyadi = QStringLiteral("Öz");
    mehmet.sinif = QStringLiteral("11-B");
    mehmet.tc = QStringLiteral("22222222220");
    mehmet.giris = QStringLiteral("10092024");
    mehmet.cikis = QStringLiteral("15102024");
    mehmet.ozurlu = 2;
    ogrenci(QStringLiteral("1"), mehmet);
    sgk(QStringLiteral("1"), mehmet.tc, {2024, 10, 10, 5, 555.55, QStringLiteral("15"), QString()});
    sgk(QStringLiteral("1"), mehmet.tc, {2024, 9, 30, 0, 3000, QString(), QString()});

    // Zeynep has no monthly insurance row, which covers a student without figures. Her class code
    // 12-A also exists in school 1.
    Ogrenci zeynep;
    zeynep.no = QStringLiteral("7");
    zeynep.adi = QStringLiteral("Zeynep");
    zeynep.soyadi = QStringLiteral("Dağ");
    zeynep.tc = QStringLiteral("10000000146");
    zeynep.giris = QStringLiteral("20092024");
    zeynep.cikis = QStringLiteral("31102024");
    ogrenci(QStringLiteral("3"), zeynep);
}

QStringList BildirimTesti::mesajlar() const
{
    QStringList metinler;
    for (const auto& m : m_dialoglar.messages())
        metinler << m.message.text;
    return metinler;
}

// A file that cannot be opened gives an empty array, the same as a missing output file would, so a
// comparison should first check that the golden bytes are there.
QByteArray altinDosya(const QString& ad)
{
    QFile dosya(sourceDir() + QStringLiteral("/tests/fixtures/jobnotice/") + ad);
    if (!dosya.open(QIODevice::ReadOnly))
        return QByteArray();
    return dosya.readAll();
}

}  // namespace nuvri::test
