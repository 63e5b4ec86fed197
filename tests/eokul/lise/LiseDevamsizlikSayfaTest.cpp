// The attendance window over the stand-in e-Okul pages: the school's absences of a class read
// per student (an excused report over a weekend, a half-day referral, an error page that ends
// the class and is named), the workplace's daily lists, the save of what was read, and the
// sending of a send list with its DVMAKTAR.ini log in the folder of the typed user name.
#include "eokul/lise/frmLiseDevamsizlikAktar_Yeni.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "eokul/sayfa/EOkulSayfaHaritasi.h"
#include "eokul/sayfa/frmLoginEOkul.h"
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/eokul/sayfa/EOkulSiteTesti.h"
#include "tests/imports/ImportsTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPushButton>
#include <QTabBar>

namespace nuvri::test {
namespace {

using namespace nuvri::eokul;

// The name e-Okul gives the class. The EOkulSinif row in SetUp ties it to the local code 11A, and
// the same text must appear in the site configuration for the pages to match.
const QString kSube = QStringLiteral("11. Sınıf / A Şubesi (Bilişim)");
const QString kAli = QStringLiteral("11111111110");
const QString kVeli = QStringLiteral("22222222220");
const QString kCan = QStringLiteral("33333333330");

// Goes through a function parameter so that a list holding a single array stays nested:
// dizi({dizi({a, b})}) is one row of two cells, whereas direct brace construction can copy the
// inner array and lose a level.
QJsonArray dizi(std::initializer_list<QJsonValue> degerler)
{
    return QJsonArray(degerler);
}

// Joins the shared local site, a browser made anew for each test and the attendance window. A test
// opens the window with pencereAc, clicks its buttons, then compares the grid, the dialogs, the
// database or the requests the site recorded.
class LiseDevamSayfasi : public IceAktarimTesti {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body but not TearDown, which therefore has to work
        // while the browser and the window are still null.
        EOkulSiteOrtami& o = EOkulSiteOrtami::al();
        ASSERT_TRUE(o.guven.isEmpty()) << o.guven.toStdString();
        ASSERT_TRUE(o.site->ok()) << o.site->error().toStdString();
        site = o.site.get();
        // The class and student rows below carry EOKUL_KURUM_KODU 1, matching the first value
        // given here.
        baglamKur(QStringLiteral("1"), QStringLiteral("Merkez MTAL"), QStringLiteral("2026-2027"));

        db::Database& yil = ogrenciDb();
        satirEkle(yil, QStringLiteral("Siniflar"), {{QStringLiteral("Sinif_Kodu"), QStringLiteral("11A")},
                                                    {QStringLiteral("Sinif_Seviye"), QStringLiteral("11")}});
        // 12B gets no EOkulSinif row, so it exists locally but has no e-Okul counterpart; the
        // reading test expects a class list of one row, not two.
        satirEkle(yil, QStringLiteral("Siniflar"), {{QStringLiteral("Sinif_Kodu"), QStringLiteral("12B")},
                                                    {QStringLiteral("Sinif_Seviye"), QStringLiteral("12")}});
        satirEkle(yil, QStringLiteral("EOkulSinif"), {{QStringLiteral("SinifSube"), kSube},
                                                      {QStringLiteral("OgrSinif"), QStringLiteral("11A")},
                                                      {QStringLiteral("EOKUL_KURUM_KODU"), 1}});
        auto ogrenci = [&](const QString& tc, const QString& no, const QString& ad, const QString& soyad) {
            satirEkle(yil, QStringLiteral("EOkulOgrenci"),
                      {{QStringLiteral("Ogr_Numarasi"), no}, {QStringLiteral("Ogr_Adi"), ad},
                       {QStringLiteral("Ogr_Soyadi"), soyad}, {QStringLiteral("Ogr_Sinif"), QStringLiteral("11A")},
                       {QStringLiteral("Ogr_MernisNo"), tc}, {QStringLiteral("EOKUL_KURUM_KODU"), 1}});
        };
        // Inserted out of number order on purpose. The reading test needs 0123, 0456, 0789: Ali is
        // read, Veli fails, Can is not reached. In insertion order Can's absence of 3 December
        // would show up in the result.
        ogrenci(kCan, QStringLiteral("0789"), QStringLiteral("Can"), QStringLiteral("Ak"));
        ogrenci(kAli, QStringLiteral("0123"), QStringLiteral("Ali"), QStringLiteral("Kaya"));
        ogrenci(kVeli, QStringLiteral("0456"), QStringLiteral("Veli"), QStringLiteral("Demir"));

        tarayici = std::make_unique<browser::WebBrowser>();
        tarayici->resize(800, 600);
        // Without this a session cookie from an earlier test could stand in for the sign-in done
        // by pencereAc.
        tarayici->DeleteAllCookies();
        // Only a plain pointer is handed over; the fixture keeps ownership and withdraws it in
        // TearDown.
        browser::EOkul().setWebBrowser(tarayici.get());
        auto u = [this](const char* yol) { return site->url(QString::fromLatin1(yol)); };
        // The map is one string of key|value pairs separated by semicolons. The first half ends
        // with a semicolon so that the second can be appended. The nine addresses fill %1 to %9,
        // with %2 used twice, and the second half, holding element names, stays outside arg(). The
        // tests look for those same names in the posted forms, for example txtSure.
        EOkulGenelHarita().doldur(
            QStringLiteral("webMainPageURL|%1;webOgrenciKurumIslemleriPageURL|%2;webOgrenciKurumIslemleriPageURL2|%2;"
                           "webDevamsizPageURL|%3;webIsletmeDevamsizPageURL|%4;webDevamsizOgrLisePageURL|%5;"
                           "webDevamsizOgrLiseOzsPageURL|%6;webDevamsizOgrLiseOzlPageURL|%7;"
                           "webLiseOgrenciAra_PageURL|%8;webLiseOgrenciGenel_PageURL|%9;")
                    .arg(u("/eokul/Ana.aspx"), u("/eokul/KurumIslemleri.aspx"), u("/eokul/Devamsiz.aspx"),
                         u("/eokul/IsletmeDevam.aspx"), u("/eokul/DevamOgr.aspx"), u("/eokul/DevamOzs.aspx"),
                         u("/eokul/DevamOzl.aspx"), u("/eokul/Ara.aspx"), u("/eokul/Genel.aspx"))
            + QStringLiteral(
                "webLiseOgrenciAra_NumarayaTxt|txtTc;webLiseOgrenciAra_Buton|btnAra;"
                "webOkulAltTuru|cmbOkulAltTuru;webOkulAltTuruHidden|hdnOkulAltTuru;webOkulForm|frmOkul;"
                "webDevamsizTarih|txtTarih;webDevamsizSinifSubesi|ddlSinifSube;webDevamsizListele|btnListele;"
                "webDevamsizForm|Form1;webDevamsizKaydet|hdnKaydet;webDevamsizTabloLise|dgListem;"
                "webIsletmeSinifSubesi|ddlIsletmeSube;webIsletmeListele|btnIsletmeListele;"
                "webIsletmeTarih|txtIsletmeTarih;webIsletmeOgrenciTablo|tblIsletme;"
                "webDevamsizOgrLiseTCKimlikOpt|optTc;webDevamsizOgrLiseTCKimlik|txtOgrTc;"
                "webDevamsizOgrLiseAraBtn|btnOgrAra;webDevamsizOgrLiseNedeniDdl|ddlNeden;"
                "webDevamsizOgrLiseTarih|txtOzlTarih;webDevamsizOgrLiseSure|txtSure;"
                "webDevamsizOgrLiseHiddenKaydet|hdnOzlKaydet;webDevamsizOgrLiseForm|frmOzl;"
                "webDevamsizOgrLiseTCKimlikSpan|lblTc;webDevamsizOgrLiseSorun|lblSorun;webNotlarOgrenciTablo|tblNotlar"));
        EOkulIslevleri().MAX_WAIT_TIME = 45;
    }

    void TearDown() override
    {
        // The order matters: the window goes first, then the shared e-Okul object lets go of the
        // browser, and then the browser is destroyed. Otherwise the window or that object could be
        // left with a pointer to a deleted browser.
        pencere.reset();
        browser::EOkul().setWebBrowser(nullptr);
        tarayici.reset();
        // The login data is shared by the whole process, so a user name typed in one test must not
        // decide the log folder of the next.
        EOkulGirisi() = {};
        IceAktarimTesti::TearDown();
    }

    // Signs in (the session cookie) and opens the attendance page the browser window opens
    // before it shows the window; then the window in the given mode.
    void pencereAc(bool isletme, bool okuma, const QJsonObject& ayar)
    {
        // Comes before the first page is opened, so that all pages of this test are served from
        // its own configuration.
        site->setConfig(ayar);
        browser::clsEOkul& e = browser::EOkul();
        ASSERT_TRUE(e.WebSayfasiAc(site->url(QStringLiteral("/eokul/kurum?k=0")), site->url(QStringLiteral("/eokul/Ana.aspx"))));
        ASSERT_TRUE(e.WebSayfasiAc(site->url(QStringLiteral("/eokul/Devamsiz.aspx"))));
        pencere = std::make_unique<frmLiseDevamsizlikAktar_Yeni>();
        // The mode is passed as Qt properties before show(), so it is already in place when the
        // window first appears. isIsletme chooses workplace or school, chkEokuldanMorvuya reading
        // or sending.
        pencere->setProperty("isIsletme", isletme);
        pencere->setProperty("chkEokuldanMorvuya", okuma);
        pencere->show();
        // Both tests of the school range rely on these bounds: an absence of 20 November lies
        // before them and has to be left out.
        pencere->Txt_Devamsizlik_Bas()->setDate(QDate(2026, 12, 1));
        pencere->Txt_Devamsizlik_Bit()->setDate(QDate(2026, 12, 14));
    }

    // Gives each grid row as one string of its first eight columns: class, number, identity, name,
    // surname, date, morning, afternoon. Rows and columns count from 1. An empty afternoon leaves
    // a closing bar, as in "02.12.2026|D|", so it differs from a filled one.
    QStringList okunanlar() const
    {
        QStringList s;
        grid::SpreadGrid* g = pencere->vaSpreadDevamsizlik();
        for (int r = 1; r <= g->maxRows(); ++r) {
            QStringList h;
            for (int k = 1; k <= 8; ++k)
                h << g->text(r, k);
            s << h.join(u'|');
        }
        return s;
    }

    // Returns the forms posted to one path, skipping the first "once" requests. The site's record
    // also holds the page loads made while opening the window, so a test notes its length just
    // before the click it wants to observe.
    QList<QJsonObject> postlar(const QString& yol, qsizetype once) const
    {
        QList<QJsonObject> s;
        for (const QJsonObject& i : site->requests().mid(once))
            if (i.value(QStringLiteral("yontem")).toString() == u"POST" && i.value(QStringLiteral("yol")).toString() == yol)
                s << i.value(QStringLiteral("form")).toObject();
        return s;
    }

    // Borrowed from the shared environment and not deleted here, unlike the two pointers below.
    test::LocalEOkulSite* site = nullptr;
    std::unique_ptr<browser::WebBrowser> tarayici;
    std::unique_ptr<frmLiseDevamsizlikAktar_Yeni> pencere;
};

TEST_F(LiseDevamSayfasi, OkulDevamsizliklariOkunurHataSayfasiSinifiAdlandirir)
{
    // Ali's expected rows follow from this. The ozs page gives 2 December (D) and the afternoon of
    // the 10th (Y); 20 November is out of range. The ozl page then adds the report of the 4th:
    // four days are the 4th to the 7th, and the weekend drops out. The half-day referral of the
    // 10th meets an existing row and fills its empty morning with Y, so there are four rows rather
    // than five, in page order and not by date.
    QJsonObject devam{
        {kAli, QJsonObject{{QStringLiteral("ozs"), dizi({dizi({QStringLiteral("02/12/2026"), QStringLiteral("Tam Gün")}),
                                                          dizi({QStringLiteral("20/11/2026"), QStringLiteral("Tam Gün")}),
                                                          dizi({QStringLiteral("10/12/2026"), QStringLiteral("Öğleden Sonra Yarım Gün")})})},
                           {QStringLiteral("ozl"), dizi({dizi({QStringLiteral("04.12.2026"), QStringLiteral("RAPORLU"), QStringLiteral("4")}),
                                                          dizi({QStringLiteral("10.12.2026"), QStringLiteral("SEVKLİ"), QStringLiteral("Yarım Gün")})})}}},
        {kVeli, QJsonObject{{QStringLiteral("hata"), true}}},
        {kCan, QJsonObject{{QStringLiteral("ozs"), dizi({dizi({QStringLiteral("03/12/2026"), QStringLiteral("Tam Gün")})})}}},
    };
    pencereAc(false, true,
              {{QStringLiteral("ogrenciler"), QJsonObject{{kAli, QStringLiteral("0123")}, {kVeli, QStringLiteral("0456")},
                                                          {kCan, QStringLiteral("0789")}}},
               {QStringLiteral("devam"), devam}});
    // Only the class paired with e-Okul is offered.
    grid::SpreadGrid* siniflar = pencere->vaSpreadSiniflar();
    // Fatal, since the next line reads row 1.
    ASSERT_EQ(siniflar->maxRows(), 1);
    EXPECT_EQ(siniflar->text(1, 3), kSube);
    EXPECT_EQ(pencere->eOkulCombo()->currentText(), QStringLiteral("Anadolu Meslek Programı"));

    pencere->CmdOgrenciGoster()->click();
    ASSERT_EQ(m_diyalog.messages().size(), 1) << "hiç sınıf seçilmedi";
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(QStringLiteral("Lütfen aktarmak istediğiniz")));

    // Column 1 holds the tick box that selects a class.
    siniflar->setChecked(1, 1, true);
    pencere->CmdOgrenciGoster()->click();
    // Ali is read whole (the four-day report from Friday covers Friday and Monday; the referral of a
    // half day joins the afternoon's unexcused half day); Veli's error page ends the class, so
    // Can, after him, is not read.
    EXPECT_EQ(okunanlar(), (QStringList{
                               QStringLiteral("11A|0123|11111111110|Ali|Kaya|02.12.2026|D|"),
                               QStringLiteral("11A|0123|11111111110|Ali|Kaya|10.12.2026|Y|Y"),
                               QStringLiteral("11A|0123|11111111110|Ali|Kaya|04.12.2026|R|"),
                               QStringLiteral("11A|0123|11111111110|Ali|Kaya|07.12.2026|R|"),
                           }));
    // NUVRI_EKRAN_GORUNTUSU=<png> keeps a picture of the window for the documentation.
    if (const QString resim = qEnvironmentVariable("NUVRI_EKRAN_GORUNTUSU"); !resim.isEmpty())
        pencere->grab().save(resim);
    // One more message than before: the failed class and its student are reported together in a
    // single dialog at the end.
    ASSERT_EQ(m_diyalog.messages().size(), 2);
    const QString mesaj = m_diyalog.lastMessage().message.text;
    EXPECT_NE(mesaj.indexOf(QStringLiteral("11A sınıfı")), -1) << mesaj.toStdString();
    EXPECT_NE(mesaj.indexOf(QStringLiteral("0456 Veli Demir")), -1) << mesaj.toStdString();
    // A class that ended early must not be announced as a completed transfer, or the user would
    // save a partial reading believing it whole.
    EXPECT_FALSE(mesaj.startsWith(QStringLiteral("Aktarım işleminiz tamamlanmıştır.")));

    // What was read is saved at the days' positions.
    pencere->CmdAktar()->click();
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Devamsızlık bilgileri başarıyla kaydedildi."));
    // A month is stored as 31 characters, one per day, at index day minus 1: the 2nd goes to 1,
    // the 4th to 3, the 7th to 6 and the 10th to 9. Days without an entry stay blanks.
    QString sabah(31, u' ');
    sabah[1] = u'D';
    sabah[3] = u'R';
    sabah[6] = u'R';
    sabah[9] = u'Y';
    QString ogle(31, u' ');
    // The whole days have no letter in the afternoon string; the 10th is the one day with both
    // halves filled.
    ogle[9] = u'Y';
    // The list is compared whole, so this also proves that Ali's four days share one row for
    // December and that Veli and Can, of whom nothing was read, get none.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT D_Ogr_MernisNo, D_Ogr_Numarasi, D_Ogr_Adi, D_OGR_SOYADI, D_YIL, "
                                                   "D_AY, D_Sabah, D_Ogle FROM EOkulDevam")),
              QStringList{QStringLiteral("11111111110|0123|Ali|Kaya|2026|12|%1|%2").arg(sabah, ogle)});
}

TEST_F(LiseDevamSayfasi, IsletmeGunlukListeleriOkunur)
{
    // Workplace reading checks students against OgrenciBilgisi. Can is left out of it although
    // SetUp gave him an EOkulOgrenci row, which is why his full day is dropped.
    satirEkle(ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
              {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("0123")}, {QStringLiteral("Ogr_Adi"), QStringLiteral("Ali")},
               {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Kaya")}, {QStringLiteral("Ogr_Mernis"), kAli}});
    satirEkle(ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
              {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("0456")}, {QStringLiteral("Ogr_Adi"), QStringLiteral("Veli")},
               {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Demir")}, {QStringLiteral("Ogr_Mernis"), kVeli}});
    // One line of a daily list: identity, number, full name and the names of the boxes ticked for
    // that student.
    auto ogr = [](const QString& tc, const QString& no, const QString& ad, QJsonArray kutular) {
        return dizi({tc, no, ad, kutular});
    };
    // The days are keyed in e-Okul's slash form. Ali's number is 123 here but the grid must show
    // 0123, taken from his record. When two boxes are ticked one letter results: gec with rapor
    // gives R, izin with nobet gives N. Veli has no box on the 2nd and so yields no row.
    const QJsonObject gunler{
        {QStringLiteral("02/12/2026"), dizi({ogr(kAli, QStringLiteral("123"), QStringLiteral("Ali Kaya"), {QStringLiteral("gec")}),
                                              ogr(kVeli, QStringLiteral("0456"), QStringLiteral("Veli Demir"), {}),
                                              ogr(kCan, QStringLiteral("0789"), QStringLiteral("Can Ak"), {QStringLiteral("tam")})})},
        {QStringLiteral("03/12/2026"), dizi({ogr(kAli, QStringLiteral("123"), QStringLiteral("Ali Kaya"),
                                                 {QStringLiteral("gec"), QStringLiteral("rapor")}),
                                             // known by the number only: the identity comes from his record
                                             ogr(QString(), QStringLiteral("0456"), QStringLiteral("Veli Demir"),
                                                 {QStringLiteral("izin"), QStringLiteral("nobet")})})},
    };
    pencereAc(true, true, {{QStringLiteral("subeler"), dizi({kSube})}, {QStringLiteral("isletme"), QJsonObject{{kSube, gunler}}}});
    // In workplace mode the box is hidden yet ticked, so the setting is fixed rather than offered
    // to the user.
    EXPECT_FALSE(pencere->Check1()->isVisible());
    EXPECT_TRUE(pencere->Check1()->isChecked());
    // Shortens the range to three days. The 1st has no list in the configuration and must simply
    // add nothing.
    pencere->Txt_Devamsizlik_Bit()->setDate(QDate(2026, 12, 3));
    pencere->vaSpreadSiniflar()->setChecked(1, 1, true);
    pencere->CmdOgrenciGoster()->click();
    // Can is no student of this school; a late arrival marks the morning only.
    EXPECT_EQ(okunanlar(), (QStringList{
                               QStringLiteral("11A|0123|11111111110|Ali|Kaya|02.12.2026|g|"),
                               QStringLiteral("11A|0123|11111111110|Ali|Kaya|03.12.2026|R|R"),
                               QStringLiteral("11A|0456|22222222220|Veli|Demir|03.12.2026|N|N"),
                           }));
    // With no failed class the plain completion text appears. It is compared to the letter, so a
    // change of wording in the window has to be made here too.
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Aktarım işleminiz tamamlanmıştır.\nLütfen kaydeymeyi unutmayınız."));
}

// Adds what the sending tests need: a send list written straight into the grid, without a reading
// before it, and access to the log.
class LiseDevamGonderimi : public LiseDevamSayfasi {
protected:
    // Item 0 of a row sets the tick in column 1; item k goes to column k + 1, so the date at index
    // 2 lands in column 3 and the two halves in 8 and 9. Column 12, where the window marks sent
    // rows, is left alone.
    void gonderimListesi(const QList<QStringList>& satirlar)
    {
        grid::SpreadGrid* g = pencere->spDevamOgrenci();
        g->setMaxRows(static_cast<int>(satirlar.size()));
        for (int r = 1; r <= satirlar.size(); ++r) {
            const QStringList& s = satirlar.at(r - 1);
            g->setChecked(r, 1, s.at(0) == u"1");
            for (int k = 1; k < s.size(); ++k)
                g->setText(r, k + 1, s.at(k));
        }
    }

    // The tests type ../x as the user name and expect the folder x, so the path is fixed here. A
    // log that cannot be opened gives an empty string, which then fails the searches for its
    // lines.
    QString gunluk()
    {
        QFile f(QDir(oturum().gProgramYolu).filePath(QStringLiteral("x/DVMAKTAR.ini")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(LiseDevamGonderimi, OzurluDevamsizliklarOgrenciSayfasindanGonderilir)
{
    // Set before the window opens and sends, because the log folder is derived from it.
    EOkulGirisi().kullaniciAdi = QStringLiteral("../x");
    pencereAc(false, false, {{QStringLiteral("sorun"), QStringLiteral("Devam etmek için Kaydet butonuna basınız")}});
    // Tab 1 sends excused absences through DevamOzl.aspx. The other sending test stays on the
    // first tab, which works with the class page Devamsiz.aspx.
    pencere->devamsizlikTab()->setCurrentIndex(1);
    //              Seç  Kontrol  Tarih  TC  Numara  Sınıf  Adı Soyadı  Sabah  Öğle
    gonderimListesi({{QStringLiteral("1"), QString(), QStringLiteral("04.12.2026"), kAli, QStringLiteral("0123"),
                      QStringLiteral("11A"), QStringLiteral("Ali Kaya"), QStringLiteral("r"), QStringLiteral("s")},
                     {QStringLiteral("1"), QString(), QStringLiteral("04.12.2026"), kVeli, QStringLiteral("0456"),
                      QStringLiteral("11A"), QStringLiteral("Veli Demir"), QStringLiteral("x"), QString()},
                     {QStringLiteral("0"), QString(), QStringLiteral("05.12.2026"), kCan, QStringLiteral("0789"),
                      QStringLiteral("11A"), QStringLiteral("Can Ak"), QStringLiteral("R"), QString()}});
    // Taken after the window is open, so that only the requests caused by the click are counted.
    const qsizetype once = site->requests().size();
    pencere->CmdAktar()->click();
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Aktarım işlemi tamamlanmıştır"));
    if (const QString resim = qEnvironmentVariable("NUVRI_EKRAN_GORUNTUSU_GONDERIM"); !resim.isEmpty())
        pencere->grab().save(resim);

    // One entry of a whole day for the two halves of one reason, submitted again when e-Okul
    // asks for it.
    const QList<QJsonObject> p = postlar(QStringLiteral("/eokul/DevamOzl.aspx"), once);
    // Exactly two, both for Ali. Veli's x is no known reason and Can's row is not ticked, so a
    // post for either would raise the number.
    ASSERT_EQ(p.size(), 2);
    for (const QJsonObject& f : p) {
        // The list's 04.12.2026 must be rewritten with slashes for the page. The lower-case r and
        // s of the two halves become one entry with reason S and a duration of 1.
        EXPECT_EQ(f.value(QStringLiteral("txtOzlTarih")).toString(), QStringLiteral("04/12/2026"));
        EXPECT_EQ(f.value(QStringLiteral("ddlNeden")).toString(), QStringLiteral("S"));
        EXPECT_EQ(f.value(QStringLiteral("txtSure")).toString(), QStringLiteral("1"));
        EXPECT_EQ(f.value(QStringLiteral("hdnOzlKaydet")).toString(), QStringLiteral("Kaydet"));
    }
    grid::SpreadGrid* g = pencere->spDevamOgrenci();
    // A sent row gets 1 in column 12 and loses its tick, which keeps it out of a second send.
    // Veli's row keeps an empty mark because nothing was sent for him.
    EXPECT_EQ(g->text(1, 12), QStringLiteral("1"));
    EXPECT_FALSE(g->isChecked(1, 1));
    EXPECT_EQ(g->text(2, 12), QString());

    // The log lies in the folder named after the user, inside the data root.
    const QString metin = gunluk();
    // A log line is date - class - identity, then the outcome. Rows that were not sent are logged
    // as well, the unticked one included.
    EXPECT_NE(metin.indexOf(QStringLiteral("04.12.2026 - 11A - 11111111110=Aktarıldı")), -1) << metin.toStdString();
    EXPECT_NE(metin.indexOf(QStringLiteral("04.12.2026 - 11A - 22222222220=Aktarılmadı")), -1) << metin.toStdString();
    EXPECT_NE(metin.indexOf(QStringLiteral("05.12.2026 - 11A - 33333333330=Aktarılmadı")), -1) << metin.toStdString();
    // Checks that the ../ of the typed name did not create a folder beside the data root.
    EXPECT_FALSE(QFile::exists(QDir(oturum().gProgramYolu).filePath(QStringLiteral("../x"))));
}

TEST_F(LiseDevamGonderimi, OzursuzDevamsizliklarSinifSayfasindaIsaretlenir)
{
    EOkulGirisi().kullaniciAdi = QStringLiteral("../x");
    // The class page lists Ali and Veli, in this order, which decides the row names checked below.
    pencereAc(false, false,
              {{QStringLiteral("subeler"), dizi({kSube})},
               {QStringLiteral("subeOgrencileri"),
                QJsonObject{{kSube, dizi({dizi({kAli, QStringLiteral("0123"), QStringLiteral("Ali Kaya")}),
                                          dizi({kVeli, QStringLiteral("0456"), QStringLiteral("Veli Demir")})})}}}});
    gonderimListesi({{QStringLiteral("1"), QString(), QStringLiteral("02.12.2026"), kAli, QStringLiteral("0123"),
                      QStringLiteral("11A"), QStringLiteral("Ali Kaya"), QStringLiteral("D"), QString()},
                     {QStringLiteral("1"), QString(), QStringLiteral("02.12.2026"), kVeli, QStringLiteral("0456"),
                      QStringLiteral("11A"), QStringLiteral("Veli Demir"), QStringLiteral("Y"), QString()},
                     {QStringLiteral("1"), QString(), QStringLiteral("02.12.2026"), kCan, QStringLiteral("0789"),
                      QStringLiteral("11A"), QStringLiteral("Can Ak"), QStringLiteral("D"), QString()}});
    const qsizetype once = site->requests().size();
    pencere->CmdAktar()->click();
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Aktarım işlemi tamamlanmıştır"));

    QJsonObject kayit;
    // The same page is also posted to without saving, for instance to list a class. The value
    // Kaydet in hdnKaydet tells the saving post apart; if there were several, the last one is
    // kept.
    for (const QJsonObject& f : postlar(QStringLiteral("/eokul/Devamsiz.aspx"), once))
        if (f.value(QStringLiteral("hdnKaydet")).toString() == u"Kaydet")
            kayit = f;
    ASSERT_FALSE(kayit.isEmpty());
    EXPECT_EQ(kayit.value(QStringLiteral("txtTarih")).toString(), QStringLiteral("02/12/2026"));
    EXPECT_EQ(kayit.value(QStringLiteral("ddlSinifSube")).toString(), kSube);
    // The list's first student has the row name ctl2, the second ctl3. Ali's D ticks the whole-day
    // box and sets hdnSecim to 1.
    EXPECT_EQ(kayit.value(QStringLiteral("dgListem__ctl2_chkTamGun")).toString(), QStringLiteral("on"));
    EXPECT_EQ(kayit.value(QStringLiteral("dgListem__ctl2_hdnSecim")).toString(), QStringLiteral("1"));
    // Veli's Y stands in the morning column, so the morning half-day box is ticked. A browser does
    // not submit an unticked box, so the whole-day field has to be absent rather than empty.
    EXPECT_EQ(kayit.value(QStringLiteral("dgListem__ctl3_chkYarimGunSabah")).toString(), QStringLiteral("on"));
    EXPECT_FALSE(kayit.contains(QStringLiteral("dgListem__ctl3_chkTamGun")));

    // Can is not on e-Okul's class list: he is logged as not sent.
    const QString metin = gunluk();
    EXPECT_NE(metin.indexOf(QStringLiteral("02.12.2026 - 11A - 11111111110=Aktarıldı")), -1) << metin.toStdString();
    EXPECT_NE(metin.indexOf(QStringLiteral("02.12.2026 - 11A - 22222222220=Aktarıldı")), -1) << metin.toStdString();
    EXPECT_NE(metin.indexOf(QStringLiteral("02.12.2026 - 11A - 33333333330=Aktarılmadı")), -1) << metin.toStdString();
}

}  // namespace
}  // namespace nuvri::test
