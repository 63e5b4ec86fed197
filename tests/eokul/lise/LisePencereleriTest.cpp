// The class and student reading windows, opened by name from the e-Okul browser window, over
// the stand-in e-Okul pages (eokul_site.py) and a year database the tests write.
#include "eokul/aktarim/OgrenciAktarimi.h"
#include "eokul/lise/LisePencereleri.h"
#include "eokul/lise/frmLiseOgrenci.h"
#include "eokul/lise/frmLiseSinif.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/ResimKlasorleri.h"
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "eokul/sayfa/frmInternettenBilgiAlma.h"
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "platform/net/Tls.h"
#include "tests/platform/archive/ArchiveMaker.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/eokul/sayfa/EOkulSiteTesti.h"
#include "tests/imports/ImportsTestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QPushButton>

namespace nuvri::test {
namespace {

using namespace nuvri::eokul;

// Encodes a 24 by 32 picture of one colour as PNG in memory and returns it as Base64 text, the
// form in which a photo can sit in the site's JSON configuration. PNG is lossless, so a test can
// compare a pixel of the saved photo with exactly the colour passed here.
QString png(const QColor& renk)
{
    QImage resim(24, 32, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray baytlar;
    QBuffer tampon(&baytlar);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return QString::fromLatin1(baytlar.toBase64());
}

// The area cell of a class row and the class name built from it. The name must match letter for
// letter wherever it appears: as SinifSube in EOkulSinif, as the key of the student lists and as
// the posted ddlSinifSube value.
const QString kAlan = QStringLiteral("BİLİŞİM TEKNOLOJİLERİ ALANI");
const QString k11A = QStringLiteral("11/A (BİLİŞİM TEKNOLOJİLERİ ALANI)");

// One table row of a page, its cells in column order. The position alone gives a cell its meaning,
// so an empty column has to be passed as an empty string and not left out.
QJsonArray satir(const QStringList& hucreler)
{
    return QJsonArray::fromStringList(hucreler);
}

// A parent as the e-Okul pages show one.
QJsonObject kisi(const char* tc, const char* ad, const char* soyad, const char* cep)
{
    return QJsonObject{{QStringLiteral("tc"), QString::fromUtf8(tc)},     {QStringLiteral("ad"), QString::fromUtf8(ad)},
                       {QStringLiteral("soyad"), QString::fromUtf8(soyad)}, {QStringLiteral("ogrenim"), QStringLiteral("Lise")},
                       {QStringLiteral("meslek"), QStringLiteral("Esnaf")}, {QStringLiteral("eposta"), QStringLiteral("veli@ornek.tr")},
                       {QStringLiteral("evTel"), QStringLiteral("2324440000")}, {QStringLiteral("isTel"), QString()},
                       {QStringLiteral("cepTel"), QString::fromUtf8(cep)}};
}

// Each test starts with a year database holding three classes, a configured site, a filled page
// map and a browser window that is already logged in. The tests press that window's buttons, drive
// the reading window that opens, and then compare its grid, the requests the site received and the
// rows written to the database.
class LisePencereleri : public IceAktarimTesti {
protected:
    void SetUp() override
    {
        // The site belongs to the environment object that al() hands out, and the fixture keeps
        // only a plain pointer to it. Its configuration is therefore set again for each test by
        // siteyiKur().
        EOkulSiteOrtami& o = EOkulSiteOrtami::al();
        ASSERT_TRUE(o.guven.isEmpty()) << o.guven.toStdString();
        ASSERT_TRUE(o.site->ok()) << o.site->error().toStdString();
        site = o.site.get();
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"), QStringLiteral("2023-2024"));
        // The codes are inserted out of order on purpose for the later check of the class choices,
        // which come back as 10-C, 11-A, 9-B. That is text order, so 10 and 11 stand before 9.
        for (const char* sinif : {"11-A", "9-B", "10-C"})
            satirEkle(ogrenciDb(), QStringLiteral("Siniflar"), {{QStringLiteral("Sinif_Kodu"), QString::fromLatin1(sinif)}});
        // The pages need their data before the login at the end of SetUp and before a reading
        // window asks for its lists.
        siteyiKur();
        auto adres = [this](const char* yol) { return site->url(QString::fromLatin1(yol)); };
        // The page map is one text of name|value pairs separated by semicolons. Nine addresses go
        // in with the first arg() call; the second call fills the lowest marker still left, %10,
        // with the guardian page. The field ids of the parent form are listed under the Anne names
        // only, yet the student test expects values from the father's and the guardian's pages as
        // well.
        EOkulGenelHarita().doldur(
            QStringLiteral("webMainPageURL|%1;webOgrenciKurumIslemleriPageURL|%1;webOgrenciKurumIslemleriPageURL2|%1;"
                           "webLiseOgrenciYakin_PageURL|%1;"
                           "webLiseSinifPageURL|%2;webLiseSinifTablo|tblSinif;webOkulAltTuru|ddlKurum;"
                           "webOgrAltTuru|ddlKurum;webOkulAltTuruHidden|hdnKurum;webOkulForm|frmKurum;"
                           "webLiseOgrenciResimPageURL2023|%3;webDevamsizPageURL|%4;webDevamsizSinifSubesi|ddlSinifSube;"
                           "webDevamsizListele|Listele;webDevamsizTabloLise2|tblOgrenci;webLiseOgrenciAra_PageURL|%5;"
                           "webLiseOgrenciAra_NumarayaTxt|txtTc;webLiseOgrenciAra_Buton|btnAra;"
                           "webLiseOgrenciGenel_PageURL|%6;webLiseOgrenciGenel_VelisiKim|ddlVeli;"
                           "webLiseOgrenciGenel_YabanciDil|ddlDil;webLiseOgrenciGenel_Fotograf|*/eokul/lise/Foto.aspx*;"
                           "webLiseOgrenciNufus_PageURL|%7;webLiseOgrenciAnne_PageURL|%8;webLiseOgrenciBaba_PageURL|%9;"
                           "webLiseOgrenciVeli_PageURL|%10;webLiseOgrenciAnne_TcKimlikNo|txtVeliTc;"
                           "webLiseOgrenciAnne_Adi|txtVeliAd;webLiseOgrenciAnne_Soyadi|txtVeliSoyad;"
                           "webLiseOgrenciAnne_OgrenimDurumu|ddlVeliOgrenim;webLiseOgrenciAnne_Meslegi|ddlVeliMeslek;"
                           "webLiseOgrenciAnne_Email|txtVeliEposta;webLiseOgrenciAnne_EvTel|txtVeliEvTel;"
                           "webLiseOgrenciAnne_Is|txtVeliIsTel;webLiseOgrenciAnne_Cep|txtVeliCep")
                .arg(adres("/eokul/Ana.aspx"), adres("/eokul/lise/Sinif.aspx"), adres("/eokul/lise/Resim.aspx"),
                     adres("/eokul/lise/Liste.aspx"), adres("/eokul/lise/Ara.aspx"), adres("/eokul/lise/Genel.aspx"),
                     adres("/eokul/lise/Nufus.aspx"), adres("/eokul/lise/Anne.aspx"), adres("/eokul/lise/Baba.aspx"))
                .arg(adres("/eokul/lise/Veli.aspx")));
        // The buttons of the browser window open the reading windows by their registered names, so
        // the registration has to precede the first click. TearDown empties the register again.
        LisePencereleriniKaydet();
        tarayiciPenceresi = std::make_unique<frmInternettenBilgiAlma>(nullptr, [](QString*) { return true; });
        // Drops any session a former test left in the browser, so that the login just below is the
        // one that counts.
        tarayiciPenceresi->webBrowser()->DeleteAllCookies();
        // The session of a login: the institution's link sets it.
        ASSERT_TRUE(browser::EOkul().WebSayfasiAc(adres("/eokul/kurum"), adres("/eokul/Ana.aspx")));
    }

    void TearDown() override
    {
        // The reading windows are children of the browser window and are destroyed with it. This
        // happens first, while the registrations and the database context of the base class still
        // exist.
        tarayiciPenceresi.reset();
        PencereKayitlariniTemizle();
        IceAktarimTesti::TearDown();
    }

    // Builds the data of the high school pages as a chain of keys: the institution code 11 leads
    // to its class rows, the class name to its student rows, and a student's identity to the
    // general, parent and civil registry data. A key that differs in one character breaks the
    // chain at that point and the page has nothing to show for it.
    void siteyiKur()
    {
        // The two headings cover both forms: the first carries an area and a branch, the second is
        // a bare 11/A, from which neither can be read. The second identity, ../1, would be a
        // relative path if it were used as a file name, and the student test checks that no bitmap
        // comes of it.
        QJsonObject genel{
            {QStringLiteral("12345678901"),
             QJsonObject{{QStringLiteral("baslik"),
                          QStringLiteral("11. Sınıf / A Şubesi (BİLİŞİM TEKNOLOJİLERİ ALANI) YAZILIM GELİŞTİRME Dalı")},
                         {QStringLiteral("veli"), QStringLiteral("Anne")},
                         {QStringLiteral("dil"), QStringLiteral("İngilizce")},
                         {QStringLiteral("foto"), png(QColor(200, 40, 40))}}},
            {QStringLiteral("../1"), QJsonObject{{QStringLiteral("baslik"), QStringLiteral("11/A")},
                                                 {QStringLiteral("veli"), QStringLiteral("Baba")},
                                                 {QStringLiteral("dil"), QStringLiteral("Almanca")},
                                                 {QStringLiteral("foto"), png(QColor(40, 40, 200))}}}};
        // The civil registry page is the same for both students except for the gender. KIZ is
        // expected in the grid as K, and the empty value has to stay empty instead of turning into
        // a default.
        auto nufus = [](const QString& cinsiyet) {
            return QJsonObject{{QStringLiteral("anneAdi"), QStringLiteral("Fatma")},
                               {QStringLiteral("babaAdi"), QStringLiteral("Mehmet")},
                               {QStringLiteral("nufusIl"), QStringLiteral("İZMİR")},
                               {QStringLiteral("nufusIlce"), QStringLiteral("KONAK")},
                               {QStringLiteral("mahalle"), QStringLiteral("ALSANCAK")},
                               {QStringLiteral("dogumYeri"), QStringLiteral("KARŞIYAKA")},
                               {QStringLiteral("ciltNo"), QStringLiteral("12")},
                               {QStringLiteral("aileSiraNo"), QStringLiteral("34")},
                               {QStringLiteral("siraNo"), QStringLiteral("56")},
                               {QStringLiteral("dogumTarihi"), QStringLiteral("05.04.2008")},
                               {QStringLiteral("medeniDurum"), QStringLiteral("Bekar")},
                               {QStringLiteral("cinsiyet"), cinsiyet},
                               {QStringLiteral("uyruk"), QStringLiteral("T.C.")},
                               {QStringLiteral("kanGrubu"), QStringLiteral("0 Rh(-)")},
                               {QStringLiteral("din"), QStringLiteral("İslam")}};
        };
        // Several cells are written so that reading them takes some work. The teachers carry a
        // title or subject in parentheses that the grid must not show, 9/B has no area and so
        // becomes "9/B (- )", the number 0123 has a leading zero, and the first student's name has
        // a double space. The second student has a mother and a father but no guardian entry,
        // which the last step of the student test relies on.
        const QJsonObject lise{
            {QStringLiteral("kurumlar"), QJsonArray{satir({QStringLiteral("Merkez MTAL"), QStringLiteral("11")}),
                                                    satir({QStringLiteral("Merkez AL"), QStringLiteral("22")})}},
            {QStringLiteral("siniflar"),
             QJsonObject{{QStringLiteral("11"),
                          QJsonArray{satir({QStringLiteral("1"), QStringLiteral("Lise"), kAlan, QStringLiteral("11/A"),
                                            QStringLiteral("Ali Veli (Müdür Yrd.)"), QStringLiteral("Ayşe Kaya (Türkçe)")}),
                                     satir({QStringLiteral("2"), QStringLiteral("Lise"), QString(), QStringLiteral("9/B"),
                                            QString(), QString()})}},
                         {QStringLiteral("22"), QJsonArray{satir({QStringLiteral("1"), QStringLiteral("Lise"), QString(),
                                                                  QStringLiteral("10/C"), QString(), QString()})}}}},
            {QStringLiteral("ogrenciler"),
             QJsonObject{{k11A, QJsonArray{satir({QStringLiteral("1"), QStringLiteral("Öğrenci"), QStringLiteral("12345678901"),
                                                  QStringLiteral("0123"), QStringLiteral("Ayşe  Nur Çınar")}),
                                           satir({QStringLiteral("2"), QStringLiteral("Öğrenci"), QStringLiteral("../1"),
                                                  QStringLiteral("57"), QStringLiteral("Ömer Işık")})}},
                         {QStringLiteral("9/B (- )"),
                          QJsonArray{satir({QStringLiteral("1"), QStringLiteral("Öğrenci"), QStringLiteral("22222222222"),
                                            QStringLiteral("88"), QStringLiteral("Can Ak")})}}}},
            {QStringLiteral("genel"), genel},
            {QStringLiteral("veliler"),
             QJsonObject{{QStringLiteral("12345678901"),
                          QJsonObject{{QStringLiteral("anne"), kisi("11111111110", "Fatma", "Çınar", "5321110001")},
                                      {QStringLiteral("baba"), kisi("22222222220", "Mehmet", "Çınar", "5321110002")},
                                      {QStringLiteral("veli"), kisi("33333333330", "Ali", "Dayı", "5321110003")}}},
                         {QStringLiteral("../1"),
                          QJsonObject{{QStringLiteral("anne"), kisi("44444444440", "Zehra", "Işık", "5321110004")},
                                      {QStringLiteral("baba"), kisi("55555555550", "Hasan", "Işık", "5321110005")}}}}},
            {QStringLiteral("nufus"), QJsonObject{{QStringLiteral("12345678901"), nufus(QStringLiteral("KIZ"))},
                                                  {QStringLiteral("../1"), nufus(QString())}}}};
        site->setConfig(QJsonObject{{QStringLiteral("lise"), lise}});
    }

    // Clicks the button and looks for the opened window among the children of the browser window.
    // The click runs its handlers before it returns, so no waiting is needed; a window that did
    // not open gives null, which the callers assert against.
    template <typename Pencere>
    Pencere* ac(QPushButton* dugme)
    {
        dugme->click();
        return tarayiciPenceresi->findChild<Pencere*>();
    }

    // Turns the chosen columns of the grid into one string per row, with the cells joined by "|"
    // in the order the columns are given. Rows count from 1 to maxRows(), so comparing the result
    // also checks the number of rows.
    static QStringList satirMetinleri(grid::SpreadGrid* g, const QList<int>& sutunlar)
    {
        QStringList sonuc;
        for (int r = 1; r <= g->maxRows(); ++r) {
            QStringList hucreler;
            for (const int c : sutunlar)
                hucreler << g->text(r, c);
            sonuc << hucreler.join(u'|');
        }
        return sonuc;
    }

    LocalEOkulSite* site = nullptr;
    std::unique_ptr<frmInternettenBilgiAlma> tarayiciPenceresi;
};

TEST_F(LisePencereleri, SinifPenceresiSiniflariKaydedilenCiftleriyleListelerKurumDegistirirKaydeder)
{
    // A pairing saved earlier, with only the columns that identify it. The window must show it in
    // column 3, and saving must replace this row: the query after Kaydet() finds two rows for the
    // institution, not three.
    satirEkle(ogrenciDb(), QStringLiteral("EOkulSinif"),
              {{QStringLiteral("SinifSube"), k11A}, {QStringLiteral("OgrSinif"), QStringLiteral("11-A")},
               {QStringLiteral("EOKUL_KURUM_KODU"), 1}});
    auto* w = ac<frmLiseSinif>(tarayiciPenceresi->cmdSinifBilgileri());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("eOkul Lise Sınıf Aktarımı"));
    ASSERT_EQ(w->eOkulCombo()->count(), 2);
    // The item data is the code from the site's institution list, 22 for the second entry. The
    // database uses another number, 1 for the first institution and 2 for the second.
    EXPECT_EQ(w->eOkulCombo()->itemData(1).toInt(), 22);
    // Column 3 holds the paired class of the school and is empty for 9/B, which has no saved
    // pairing. The level follows the grade: 9 gives L1, 10 gives L2 and 11 gives L3. Of the
    // teacher cells, "Ayşe Kaya (Türkçe)" is reduced to the name.
    EXPECT_EQ(satirMetinleri(w->vaSpreadSinif(), {1, 2, 3, 4, 5, 6, 7}),
              (QStringList{k11A + QStringLiteral("|11BLA|11-A|Ayşe Kaya|Ali Veli|L3|1"),
                           QStringLiteral("9/B (- )|9B||||L1|1")}));
    // The choices for the pairing are the codes of Siniflar after an empty entry, which lets a row
    // stay unpaired.
    EXPECT_EQ(w->vaSpreadSinif()->comboItems(1, 3), (QStringList{QString(), QStringLiteral("10-C"),
                                                                QStringLiteral("11-A"), QStringLiteral("9-B")}));

    ASSERT_TRUE(w->Kaydet());
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Sınıf bilgileri başarıyla kaydedildi."));
    // The class without a pairing is saved too. Its OgrSinif takes the class code 9B, although the
    // grid cell for the pairing was empty.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT EOKUL_KURUM_KODU, SinifSube, SinifKodu, OgrSinif, Seviye, "
                                                   "SinifOgretmeni FROM EOkulSinif ORDER BY rowid")),
              (QStringList{QStringLiteral("1|") + k11A + QStringLiteral("|11BLA|11-A|L3|Ayşe Kaya"),
                           QStringLiteral("1|9/B (- )|9B|9B|L1|")}));

    // The second institution: e-Okul's page is switched to it, its classes listed and saved as
    // institution 2.
    w->eOkulCombo()->setCurrentIndex(1);
    // Setting the index from code does not send activated, which Qt reserves for a choice made by
    // the user, so the test sends the signal itself.
    Q_EMIT w->eOkulCombo()->activated(1);
    EXPECT_EQ(satirMetinleri(w->vaSpreadSinif(), {1, 2, 3, 6}), QStringList{QStringLiteral("10/C (- )|10C||L2")});
    // Each matching request overwrites the flag, so the result is that of the last form posted to
    // the class page: it must carry 22 in the hidden institution field.
    bool gonderildi = false;
    for (const QJsonObject& istek : site->requests())
        if (istek.value(QStringLiteral("yontem")).toString() == u"POST" &&
            istek.value(QStringLiteral("yol")).toString() == u"/eokul/lise/Sinif.aspx")
            gonderildi = istek.value(QStringLiteral("form")).toObject().value(QStringLiteral("hdnKurum")).toString() == u"22";
    EXPECT_TRUE(gonderildi);
    w->vaSpreadSinif()->setText(1, 3, QStringLiteral("10-C"));
    // Saving the second institution must leave the rows of the first alone. The query therefore
    // reads both and expects the two rows of institution 1 unchanged beside the new one.
    ASSERT_TRUE(w->Kaydet());
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT EOKUL_KURUM_KODU, SinifSube, OgrSinif FROM EOkulSinif "
                                                   "ORDER BY EOKUL_KURUM_KODU, rowid")),
              (QStringList{QStringLiteral("1|") + k11A + QStringLiteral("|11-A"), QStringLiteral("1|9/B (- )|9B"),
                           QStringLiteral("2|10/C (- )|10-C")}));

    // The session gone, the class page sends the browser to the login: the grid keeps its rows.
    browser::EOkul().WebSayfasiAc(site->url(QStringLiteral("/eokul/Ana.aspx")));
    // The browser was first brought back to the main page while the session still held. With the
    // cookies gone only now, the request made by the next click is the one that meets the login
    // page.
    tarayiciPenceresi->webBrowser()->DeleteAllCookies();
    w->CmdAktar()->click();
    EXPECT_TRUE(tarayiciPenceresi->webBrowser()->LocationURL().endsWith(QStringLiteral("/mebbis/giris")));
    EXPECT_EQ(satirMetinleri(w->vaSpreadSinif(), {1, 3}), QStringList{QStringLiteral("10/C (- )|10-C")});
}

TEST_F(LisePencereleri, OgrenciPenceresiListelerBilgileriVeFotograflariGetirirAraTabloyaKaydeder)
{
    // Only 11/A gets a pairing. 9/B stays without one, so the same class list shows how both kinds
    // are treated.
    satirEkle(ogrenciDb(), QStringLiteral("EOkulSinif"),
              {{QStringLiteral("SinifSube"), k11A}, {QStringLiteral("OgrSinif"), QStringLiteral("11-A")},
               {QStringLiteral("EOKUL_KURUM_KODU"), 1}});
    auto* w = ac<frmLiseOgrenci>(tarayiciPenceresi->cmdOgrenciBilgileri());
    ASSERT_NE(w, nullptr);
    grid::SpreadGrid* siniflar = w->vaSpreadSiniflar();
    // The list page's own "Seçiniz" entry takes row 1, so the classes start at row 2. The columns
    // are the tick, the e-Okul class and the paired class of the school.
    EXPECT_EQ(satirMetinleri(siniflar, {1, 2, 3}),
              (QStringList{QStringLiteral("0|Seçiniz|"), QStringLiteral("0|") + k11A + QStringLiteral("|11-A"),
                           QStringLiteral("0|9/B (- )|")}));
    // The heading ticks only the paired classes; a user's tick of an unpaired one is undone.
    Q_EMIT siniflar->headerClicked(1);
    EXPECT_EQ(satirMetinleri(siniflar, {1}), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
    // Writing the cell and sending buttonClicked together play the user's click. The window reacts
    // to the signal by looking at the pairing in column 3, which is empty here, and puts the tick
    // back to 0.
    siniflar->setText(3, 1, QStringLiteral("1"));
    Q_EMIT siniflar->buttonClicked(3, 1);
    EXPECT_EQ(siniflar->text(3, 1), QStringLiteral("0"));

    w->cmdGoster()->click();
    grid::SpreadGrid* ogrenciler = w->vaSpreadOgrenciler();
    // The students arrive already ticked. 0123 is shown as 123, the double space in the first name
    // is reduced to one, and the last word of the full name becomes the surname.
    EXPECT_EQ(satirMetinleri(ogrenciler, {1, 3, 4, 5, 6, 7}),
              (QStringList{QStringLiteral("1|12345678901|123|Ayşe Nur|Çınar|11-A"),
                           QStringLiteral("1|../1|57|Ömer|Işık|11-A")}));
    // The last POST to the list page decides, as every match overwrites the flag. It must have
    // asked for the one ticked class by its full name.
    bool listelendi = false;
    for (const QJsonObject& istek : site->requests())
        if (istek.value(QStringLiteral("yol")).toString() == u"/eokul/lise/Liste.aspx" &&
            istek.value(QStringLiteral("yontem")).toString() == u"POST")
            listelendi = istek.value(QStringLiteral("form")).toObject().value(QStringLiteral("ddlSinifSube")).toString() == k11A;
    EXPECT_TRUE(listelendi);

    // The relatives page's functions come from the ministry's scripts, each run only with its
    // signature verified.
    EOkulSiteOrtami& o = EOkulSiteOrtami::al();
    // The scripts are written into a folder the site serves, so that they are fetched over the
    // connection like the other pages.
    const QDir betikler(o.klasor.filePath(QStringLiteral("site/betikler")));
    QDir().mkpath(betikler.path());
    test::SigningKey anahtar;
    for (const char* ad : {"eokullib.js", "AlanKontrol.js", "JsLoad.js", "mvue.js"}) {
        QFile f(betikler.filePath(QLatin1String(ad)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArrayLiteral("window.yakinBetikleri = (window.yakinBetikleri || 0) + 1;"));
        // The file is closed before it is signed, because bytes still in the buffer would be
        // missing from what signBeside() reads.
        f.close();
        ASSERT_TRUE(anahtar.signBeside(f.fileName()));
    }
    // Three settings have to be in place before the transfer starts: the authority that issued the
    // local server's certificate, the address the scripts are fetched from, and the public key
    // that matches the signatures. The certificate setting and the key are put back right after
    // the transfer so that they do not reach other tests.
    net::setTrustedCertificates(o.otorite.caFile);
    EOkulGenelHarita().ayarla(QStringLiteral("webEOkulUrl2"), site->url(QStringLiteral("/betikler/")));
    browser::EOkul().mBetikAnahtari = anahtar.publicKey();

    w->chkAnne()->setChecked(true);
    // The transfer asks for a six-digit number in a dialog while the click is still running, so
    // the answer has to be queued beforehand. A later check confirms that the question was really
    // asked.
    m_diyalog.queueInput(QStringLiteral("123456"));
    w->CmdAktar()->click();
    net::setTrustedCertificates(QString());
    browser::EOkul().mBetikAnahtari.clear();
    QStringList yuklenen;
    // Signature requests are left out and mid(10) cuts off "/betikler/", which is ten characters
    // long. Comparing the whole list shows the order and also that each script was fetched once,
    // although two students were read.
    for (const QJsonObject& istek : site->requests())
        if (const QString yol = istek.value(QStringLiteral("yol")).toString(); yol.startsWith(u"/betikler/") && !yol.endsWith(u".sig"))
            yuklenen << yol.mid(10);
    EXPECT_EQ(yuklenen, (QStringList{QStringLiteral("eokullib.js"), QStringLiteral("AlanKontrol.js"),
                                     QStringLiteral("JsLoad.js"), QStringLiteral("mvue.js")}));
    // The parent named on the general page becomes a relationship, Anne to Annesi and Baba to
    // Babası. The heading of the first student gives the area without "ALANI" and the branch
    // without "Dalı"; the bare heading of the second leaves both columns empty.
    EXPECT_EQ(satirMetinleri(ogrenciler, {8, 9, 12, 19, 21, 18, 26, 54, 55}),
              (QStringList{QStringLiteral("İngilizce|Annesi|K|Fatma|05.04.2008|0 Rh(-)|İslam|BİLİŞİM TEKNOLOJİLERİ|"
                                          "YAZILIM GELİŞTİRME"),
                           QStringLiteral("Almanca|Babası||Fatma|05.04.2008|0 Rh(-)|İslam||")}));
    EXPECT_TRUE(m_diyalog.calls().join(u'\n').contains(QStringLiteral("6 hanelik numarayı")));

    // The photo of the eleven-digit identity only, as a bitmap; "../1" names no file anywhere.
    const QString foto = w->resimKlasoru() + QStringLiteral("12345678901.bmp");
    EXPECT_EQ(w->resimKlasoru(), EOkulResimYolu());
    const QImage resim(foto, "BMP");
    ASSERT_FALSE(resim.isNull()) << foto.toStdString();
    EXPECT_EQ(resim.size(), QSize(24, 32));
    EXPECT_EQ(resim.pixelColor(3, 3), QColor(200, 40, 40));
    QStringList bitmapler;
    // The search covers the whole program folder and not just the photo folder, so a bitmap
    // written one level too high would be found as well.
    for (QDirIterator it(oturum().gProgramYolu, {QStringLiteral("*.bmp")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        bitmapler << it.next();
    EXPECT_EQ(bitmapler, QStringList{foto});
    // The student whose photo was not saved is not passed over in silence: one note remains, and
    // it names the identity.
    ASSERT_EQ(w->fotografNotlari().size(), 1);
    EXPECT_TRUE(w->fotografNotlari().first().contains(QStringLiteral("../1")));

    // With this environment variable set, the filled window is shown and saved as a picture under
    // the given path. Without it the step is skipped and the result of the test does not depend on
    // it.
    if (const QString resimYolu = qEnvironmentVariable("NUVRI_EKRAN_GORUNTUSU"); !resimYolu.isEmpty()) {
        w->show();
        QApplication::processEvents();
        w->grab().save(resimYolu);
    }

    ASSERT_TRUE(w->AraTabloyaKaydet());
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Öğrenci bilgileri Ara Tabloya başarıyla kaydedildi."));
    // The staging table stores the birth date as year, month and day without separators, so
    // 05.04.2008 becomes 20080405. The number is stored without its leading zero, and the missing
    // gender and area stay empty.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_MernisNo, "
                                                   "Ogr_Veli_Yakinlik, Ogr_Nufus_Cinsiyet, Ogr_Nufus_Dogum_Tarih, "
                                                   "Ogr_Nufus_Ana_Adi, ogr_bolumu, EOKUL_KURUM_KODU FROM EOkulOgrenci "
                                                   "ORDER BY rowid")),
              (QStringList{QStringLiteral("123|Ayşe Nur|Çınar|11-A|12345678901|Annesi|K|20080405|Fatma|"
                                          "BİLİŞİM TEKNOLOJİLERİ|1"),
                           QStringLiteral("57|Ömer|Işık|11-A|../1|Babası||20080405|Fatma||1")}));
    // The mother and father of each student; the guardian block is the parent the general page
    // names (the first student's mother, the second's father).
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT Ogr_Anne_MernisNo, Ogr_Anne_Adi, Ogr_Anne_Cep_Telefon, "
                                                   "Ogr_Baba_MernisNo, Ogr_Baba_Adi, Ogr_Baba_Meslek, Ogr_Veli_MernisNo, "
                                                   "Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Veli_Egitim_Durumu, "
                                                   "Ogr_Veli_CepTelefon FROM EOkulOgrenci ORDER BY rowid")),
              (QStringList{QStringLiteral("11111111110|Fatma|5321110001|22222222220|Mehmet|Esnaf|11111111110|Fatma|Çınar|"
                                          "Lise|5321110001"),
                           QStringLiteral("44444444440|Zehra|5321110004|55555555550|Hasan|Esnaf|55555555550|Hasan|Işık|"
                                          "Lise|5321110005")}));

    // What the staged-student transfer lists and takes into the year, photo included.
    const std::vector<EOkulOgrenciSatiri> liste = EOkulOgrencileriniListele(ogrenciDb(), {});
    ASSERT_EQ(liste.size(), 2u);
    // The listed number is padded on the left to ten characters, here seven spaces and 123. The
    // year's student table uses the same form, so a comparison with the plain "123" would fail.
    EXPECT_EQ(liste[0].numara, QStringLiteral("       123"));
    EXPECT_EQ(liste[0].okulAdi, QStringLiteral("Merkez MTAL"));
    EXPECT_EQ(liste[0].cinsiyet, QStringLiteral("K"));
    EXPECT_EQ(liste[0].dogumTarihi, QStringLiteral("05.04.2008"));
    // The photo folder ends in a slash because file names are appended to it directly. It has to
    // exist before the transfer writes into it.
    oturum().gOgrenciResimYolu = m_tmp.file(QStringLiteral("Resimler")) + u'/';
    QDir().mkpath(oturum().gOgrenciResimYolu);
    // Only the first of the two listed students is passed on, so both counters must be 1. The
    // staged bitmap arrives in the year's folder as a JPEG named after the identity.
    const EOkulAktarimSonucu sonuc = EOkulOgrencileriniAktar(ogrenciDb(), {liste[0]}, EOkulResimKlasoru(),
                                                             oturum().gOgrenciResimYolu);
    EXPECT_EQ(sonuc.aktarilan, 1);
    EXPECT_EQ(sonuc.fotograf, 1);
    EXPECT_FALSE(QImage(oturum().gOgrenciResimYolu + QStringLiteral("12345678901.jpg")).isNull());
    // The page's 0123 is student 123 of the year.
    EXPECT_EQ(satirlar(ogrenciDb(),
                       QStringLiteral("SELECT Ogr_Numarasi FROM OgrenciBilgisi WHERE Ogr_Mernis = "
                                      "'12345678901'")),
              QStringList{QStringLiteral("       123")});
    // The parents reach the year's student.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Veli_CepTelefon, "
                                                   "Ogr_Anne_Soyadi, Ogr_Baba_Soyadi, Ogr_Baba_Cep_Telefon, "
                                                   "Ogr_Veli_Yakinlik FROM OgrenciBilgisi WHERE Ogr_Mernis = '12345678901'")),
              QStringList{QStringLiteral("Fatma|Çınar|5321110001|Çınar|Çınar|5321110002|ANNESİ")});

    // The parent-page routine: the guardian's own page into the guardian block; a student whose
    // guardian page shows nobody keeps the block it had.
    w->VeliBilgileriniGetir(QStringLiteral("Veli"));
    EXPECT_EQ(satirMetinleri(ogrenciler, {27, 28, 29, 35}),
              (QStringList{QStringLiteral("33333333330|Ali|Dayı|5321110003"), QStringLiteral("55555555550|Hasan|Işık|5321110005")}));
}

}  // namespace
}  // namespace nuvri::test
