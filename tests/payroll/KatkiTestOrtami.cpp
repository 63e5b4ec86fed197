/*
 * Builds the databases and session that a payroll test runs against, and clears them away
 * afterwards. SetUp lays the stores down in dependency order: folder, session, institution
 * database, the two schools, open connections, working month. After that a test adds rows through
 * the insert helpers and reads them back through the row readers, all of which open their own
 * connection by school number. The dump at the end turns the contribution tables into one text, so
 * a test can take it before and after an action and compare.
 */
#include "tests/payroll/KatkiTestOrtami.h"

#include "core/lib/MoneyHelpers.h"
#include "core/schema/Templates.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KatkiPayiAyi.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SigortaHesabi.h"
#include "payroll/contribution/KatkiDonemi.h"
#include "platform/report/PreviewWindow.h"

#include <QApplication>
#include <QTimer>

#include <QDate>

namespace nuvri::test {

namespace {

// The calendar string of a month: Sundays "P", Saturdays "C", "X" after the month's last day.
QString takvimMetni(int yil, int ay)
{
    QString metin;
    const int gunSayisi = QDate(yil, ay, 1).daysInMonth();
    for (int g = 1; g <= 31; ++g) {
        // The length check comes first because a date such as 29 February 2023 is invalid and its
        // weekday of 0 would fall through to a blank. The result is 31 characters for any month:
        // March 2023 starts on a Wednesday, so it opens with three blanks, then C and P.
        if (g > gunSayisi)
            metin += u'X';
        else if (QDate(yil, ay, g).dayOfWeek() == 7)
            metin += u'P';
        else if (QDate(yil, ay, g).dayOfWeek() == 6)
            metin += u'C';
        else
            metin += u' ';
    }
    return metin;
}

QString satirMetni(const QVariantList& satir)
{
    QStringList hucreler;
    // A null cell gets its own mark so that a dump tells it from an empty text.
    for (const QVariant& v : satir)
        hucreler << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    return hucreler.join(u'|');
}

} // namespace

// A modal preview keeps the action from returning, so a timer running in the preview's event loop
// has to find and close it. If the action shows several previews, the pages of the last one are
// returned.
std::optional<report::Document> OnizlemeSayfalari(const std::function<void()>& eylem)
{
    std::optional<report::Document> sayfalar;
    QTimer bekci;
    QObject::connect(&bekci, &QTimer::timeout, [&] {
        if (auto* w = qobject_cast<report::PreviewWindow*>(QApplication::activeModalWidget())) {
            // The pages are taken before the close, while the window is still the active modal
            // one.
            sayfalar = w->document();
            w->close();
        }
    });
    bekci.start(20);
    eylem();
    return sayfalar;
}

QString KatkiTestOrtami::gunler(const QList<int>& gunler, QChar harf)
{
    QString dizi(31, u' ');
    // Day 1 is index 0, so days 6 and 7 fill indexes 5 and 6. Days must lie between 1 and 31.
    for (int g : gunler)
        dizi[g - 1] = harf;
    return dizi;
}

void KatkiTestOrtami::SetUp()
{
    // The dialog scope is set first and released last in TearDown, so it spans all the setup and
    // cleanup.
    m_dialogKapsami = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
    CalismaBaglamiKur(m_klasor.path());
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("1");
    o.gOkulAdi = QStringLiteral("ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ");
    o.gDersYili = dersYili();
    o.gKullaniciAdi = QStringLiteral("mudur");
    o.gYazmaHakki = true;
    // Must exist before okulEkle, which inserts each school into its Okullar table.
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    okulEkle(1, QStringLiteral("ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ"), birinciOkul());
    okulEkle(3, QStringLiteral("CUMHURİYET MESLEKİ EĞİTİM MERKEZİ"), ucuncuOkul());
    // Opened only once the session names school 1 and its year, and both year databases have been
    // filled.
    VeritabaniAc();
    calismaAyi(2023, 3);
}

void KatkiTestOrtami::TearDown()
{
    // Connections are closed while the temporary folder still exists; it is a member and goes only
    // after TearDown.
    TumVeritabanlariniKapat();
    // These objects are shared by the whole process, so each is put back to its initial state or
    // the next test would start with this one's settings.
    sigortaHesabi() = SigortaHesabi{};
    kurumAyarlari() = KurumAyarlari{};
    katkiPayiAyi() = KatkiPayiAyi{};
    isletmeKarti() = IsletmeKarti{};
    donemAyTablosu().sifirla();
    oturum() = OturumBilgisi{};
    m_dialogKapsami.reset();
}

void KatkiTestOrtami::okulEkle(int no, const QString& ad, const OkulTutarlari& t)
{
    kurumBaglantisi().execute(
        QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
        {QString::number(no), ad, dersYili()});
    schema::YeniYilVeritabani(YilVeritabaniYolu(QString::number(no), dersYili()));
    db::Database vt = okulDb(no);
    // Clearing the table first leaves exactly one settings row, whatever the new database came
    // with. The two tables below are cleared for the same reason.
    vt.execute(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    vt.execute(
        QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Donem_Baslama_Tarihi, "
                       "SB_Donem_Bitis_Tarihi, SB_Mudur_Adi, SB_Koord_Mudur, SB_SGK_Meslek_Orani) "
                       "VALUES (?, '20220912', '20230616', 'Hasan Kaya', 'Zeynep Acar', 2)"),
        {no});
    vt.execute(QStringLiteral("DELETE FROM AsgariUcret"));
    vt.execute(QStringLiteral("DELETE FROM Sb_Takvim"));
    QDate ay(2022, 9, 1);
    // Runs from September 2022 (1) to October 2023 (14), with addMonths carrying the year over;
    // March 2023 is number 7.
    for (int sira = 1; sira <= 14; ++sira, ay = ay.addMonths(1)) {
        // Every month gets the same amounts, so a test's figures depend on the school and not on
        // the month. The daily 333.6 is 10008 / 30.
        vt.execute(
            QStringLiteral("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, "
                           "AsgariUcret_AyKodu, "
                           "AsgariUcret_Tutar, AsgariUcret_Gunluk, AsgariUcret_Kilit, "
                           "KucukIsletme_OdenecekUcret, "
                           "KucukIsletme_DevletKatkisi, BuyukIsletme_OdenecekUcret, "
                           "BuyukIsletme_DevletKatkisi) "
                           "VALUES (?, ?, ?, 10008, 333.6, 0, ?, ?, ?, ?)"),
            {sira, ay.year(), ay.month(), t.kucukUcret, t.kucukKatki, t.buyukUcret, t.buyukKatki});
        vt.execute(
            QStringLiteral(
                "INSERT INTO Sb_Takvim (Takvim_YilKodu, Takvim_AyKodu, Takvim_Gun, Takvim_Tatil) "
                "VALUES (?, ?, ?, ?)"),
            {ay.year(), ay.month(), QString(31, u' '), takvimMetni(ay.year(), ay.month())});
    }
}

db::Database KatkiTestOrtami::okulDb(int no) const
{
    return db::Database::open(YilVeritabaniYolu(QString::number(no), dersYili()));
}

db::Database KatkiTestOrtami::kurumBaglantisi() const
{
    return db::Database::open(KurumVeritabaniYolu());
}

void KatkiTestOrtami::okulSql(int no, const QString& komut, const QVariantList& parametreler) const
{
    okulDb(no).execute(komut, parametreler);
}

std::vector<QVariantList> KatkiTestOrtami::okulSatirlari(int no, const QString& sorgu,
                                                         const QVariantList& parametreler) const
{
    // The temporary connection ends with this statement; the rows are returned by value.
    return okulDb(no).rows(sorgu, parametreler);
}

std::vector<QVariantList> KatkiTestOrtami::kurumSatirlari(const QString& sorgu,
                                                          const QVariantList& parametreler) const
{
    return kurumBaglantisi().rows(sorgu, parametreler);
}

void KatkiTestOrtami::isletmeEkle(int okul, const QString& ad, int personel, const QString& tip,
                                  int istemiyor, const QString& sgkNo)
{
    // Values bind by position, and the order differs from the parameters: type and refusal flag
    // come before the staff count.
    okulSql(okul,
            QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_isletme_Tipi, "
                           "K_KatkiPayiIstemiyor, K_Personel_Sayisi, "
                           "K_SGK_Sicil_No, K_VergiNo, K_BankaID, K_BankaIbanNo, K_HesapSahibi, "
                           "K_HesapTCKimlikNo, "
                           "K_HesapSecimi) VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, '', 0)"),
            {ad, tip, istemiyor, personel, sgkNo, QStringLiteral("1234567890"),
             QStringLiteral("TR330006100519786457841326"), ad.left(100)});
}

void KatkiTestOrtami::ogrenciEkle(int okul, const KatkiOgrencisi& o)
{
    // The number is padded on the left to ten characters, "101" becoming seven blanks and 101.
    // devamYaz and oncekiIsyeriEkle pad it the same way, so their rows carry the same key.
    okulSql(
        okul,
        QStringLiteral(
            "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Mernis, "
            "ogr_calistigi_isyerinin_adi, ogr_calistigi_ise_giris_tarihi, "
            "ogr_calistigi_isden_ayrilis_tarihi, ogr_dogum_tarihi, Ogr_SurekliDevamsiz, "
            "Ogr_Koordinator_Ogretmen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '15032006', ?, ?)"),
        {o.no.rightJustified(10, u' '), o.adi, o.soyadi, o.sinif, o.tc, o.isyeri, o.giris, o.cikis,
         o.surekliDevamsiz, o.koordinator});
}

void KatkiTestOrtami::devamYaz(int okul, const KatkiOgrencisi& o, int yil, int ay,
                               const QString& isletme, const QString& okulDizisi)
{
    // Both day strings are filled with blanks to 31 places, so an empty argument means a month
    // with no marked day.
    okulSql(okul,
            QStringLiteral(
                "INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, D_Ogr_Adi, "
                "D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik, D_toplam_devamsizlik) "
                "VALUES (?, ?, '', ?, ?, ?, ?, ?, '')"),
            {QString::number(yil), QString::number(ay), o.no.rightJustified(10, u' '), o.adi,
             o.soyadi, isletme.leftJustified(31, u' '), okulDizisi.leftJustified(31, u' ')});
}

void KatkiTestOrtami::oncekiIsyeriEkle(int okul, const KatkiOgrencisi& o, const QString& isletme,
                                       const QString& giris, const QString& cikis)
{
    // Dates are stored as given: KatkiAyiOrtami passes yyyymmdd here ("20230310"), while a
    // student's own dates are ddmmyyyy.
    okulSql(okul,
            QStringLiteral(
                "INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, ISLETME_ADI, "
                "ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, ISTEN_CIKIS) VALUES (?, ?, ?, ?, ?, 1)"),
            {o.no.rightJustified(10, u' '), o.tc, isletme, giris, cikis});
}

void KatkiTestOrtami::calismaAyi(int yil, int ay)
{
    // Year and month go into the session before the reload, which takes no arguments.
    oturum().gIslemYili = yil;
    oturum().gIslemAyi = ay;
    SabitBilgileriYukle();
}

std::vector<KatkiOkulu> KatkiTestOrtami::okullar() const
{
    // The period is read again on each call, so a lock set or lifted since the last call is taken
    // into account.
    return KatkiOkullariniOku(KatkiDonemiOku());
}

QString KatkiTestOrtami::katkiDokumu() const
{
    QStringList satirlar;
    const auto dok = [&](const QString& baslik, const std::vector<QVariantList>& rows) {
        satirlar << baslik;
        for (const QVariantList& r : rows)
            satirlar << satirMetni(r);
    };
    // Ordering by row id keeps the text stable between two dumps of unchanged tables, and
    // selecting all columns makes a change in any cell show.
    dok(QStringLiteral("KatkiPaylariKurumlari"),
        kurumSatirlari(QStringLiteral("SELECT * FROM KatkiPaylariKurumlari ORDER BY _rowid_")));
    dok(QStringLiteral("IsletmeKatkiPaylari"),
        kurumSatirlari(QStringLiteral("SELECT * FROM IsletmeKatkiPaylari ORDER BY _rowid_")));
    for (int no : {1, 3})
        dok(QStringLiteral("OgrenciKatkiPaylari %1").arg(no),
            okulSatirlari(no,
                          QStringLiteral("SELECT * FROM OgrenciKatkiPaylari ORDER BY _rowid_")));
    return satirlar.join(u'\n');
}

} // namespace nuvri::test
