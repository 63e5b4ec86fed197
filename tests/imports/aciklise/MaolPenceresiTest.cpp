// The open-high-school update window over the stand-in single-sign-on and open-high-school
// pages: the login on the site, the search with the result row found by identity number, the
// record selection, the two label pages written into the year database, the stop button, the
// count and the students named, the write right and an unreachable start page.
#include "tests/imports/ImportsTestSupport.h"

#include "core/lib/ImzaliIndirme.h"
#include "core/lib/IniFiles.h"
#include "core/schema/GirisAlanGuncellemesi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/aciklise/FrmMAOLInternet.h"
#include "imports/aciklise/MaolGuncelleme.h"
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/eokul/sayfa/EOkulSiteTesti.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QPushButton>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

namespace nuvri::test {
namespace {

using aciklise::FrmMAOLInternet;

// Makes expected lists from UTF-8 literals, so Turkish letters compare correctly.
QStringList liste(std::initializer_list<const char*> metinler)
{
    QStringList l;
    for (const char* m : metinler)
        l << QString::fromUtf8(m);
    return l;
}

// Waits by running the event loop, since page loads and timers make no progress while the thread
// sleeps. The condition is tested once more at the end, so one met in the last round still counts,
// and a timeout simply returns false.
bool bekle(const std::function<bool()>& kosul, int ms = 15000)
{
    QElapsedTimer saat;
    saat.start();
    while (!kosul() && saat.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return kosul();
}

// One student as the local site is configured with them: identity number, record id, and two
// objects that give the text of each label by its name.
QJsonObject ogrenci(const char* tc, const char* id, const QJsonObject& adres, const QJsonObject& kimlik)
{
    return {{QStringLiteral("tc"), QLatin1String(tc)}, {QStringLiteral("id"), QLatin1String(id)},
            {QStringLiteral("adres"), adres}, {QStringLiteral("kimlik"), kimlik}};
}

// Runs the real window against a local site that plays both the login and the open-high-school
// server. The window writes through a connection of its own, so the tests read its results through
// a newly opened one.
class MaolPenceresi : public IceAktarimTesti {
protected:
    void SetUp() override
    {
        eokul::EOkulSiteOrtami& o = eokul::EOkulSiteOrtami::al();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use site
        // without checking it.
        ASSERT_TRUE(o.guven.isEmpty()) << o.guven.toStdString();
        ASSERT_TRUE(o.site->ok()) << o.site->error().toStdString();
        site = o.site.get();
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"), QStringLiteral("2023-2024"));
        schema::GirisAlanGuncellemesi();
        VeritabaniKapat();  // the window keeps a connection of its own

        db::Database yil = db::Database::open(YilVeritabaniYolu());
        // Each student leads to a different outcome: Ali has few labels on the site, Ayşe has all
        // of them, Cem is unknown there and Deniz has no identity number. They fill grid rows 1 to
        // 4 in this order.
        const struct {
            const char* tc;
            const char* ad;
            const char* soyad;
        } ogrenciler[] = {{"22222222220", "Ali", "Veli"},
                          {"11111111110", "Ayşe", "Yılmaz"},
                          {"33333333330", "Cem", "Kaya"},
                          {"", "Deniz", "Ak"}};
        for (const auto& g : ogrenciler)
            satirEkle(yil, QStringLiteral("OgrenciBilgisi"),
                      {{QStringLiteral("Ogr_Mernis"), QString::fromUtf8(g.tc)},
                       {QStringLiteral("Ogr_Adi"), QString::fromUtf8(g.ad)},
                       {QStringLiteral("Ogr_Soyadi"), QString::fromUtf8(g.soyad)},
                       {QStringLiteral("Ogr_Bolum_Adi"), QStringLiteral("Bilişim Teknolojileri")},
                       {QStringLiteral("Ogr_Nufus_Cinsiyeti"), QStringLiteral("2")},
                       {QStringLiteral("Ogr_Nufus_Dogum_Tarihi"), QStringLiteral("01012000")}});
        // Ali's gender must stay as it is for his empty label.
        yil.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Nufus_Cinsiyeti = '1' WHERE Ogr_Adi = 'Ali'"));
        // Closed before a window exists, so the window's connection is the one in use during the
        // run.
        yil.close();

        const QString sunucu = QStringLiteral("127.0.0.1:%1").arg(site->port());
        // One server plays both parts; the pages are told apart by their paths.
        ayarla(sunucu, sunucu);
        // Both students share the neighbourhood Kazımdirik, so the table of neighbourhoods must
        // gain one row and not two. The record ids 501 and 502 show later which result was chosen.
        site->setConfig(QJsonObject{{QStringLiteral("maol"), QJsonObject{
            {QStringLiteral("ogrenciler"), QJsonArray{
                ogrenci("11111111110", "501",
                        {{QStringLiteral("lblIl"), QStringLiteral("İzmir")}, {QStringLiteral("lblIlce"), QStringLiteral("Bornova")},
                         {QStringLiteral("lblSemt"), QStringLiteral("Kazımdirik")}, {QStringLiteral("lblPostaKodu"), QStringLiteral("35100")},
                         {QStringLiteral("lblEPosta"), QString(48, u'a') + QStringLiteral("@okul.k12.tr")},
                         {QStringLiteral("lblTelefon"), QStringLiteral("2324445566")}, {QStringLiteral("lblGSM"), QStringLiteral("5321234567")},
                         {QStringLiteral("lblAdres"), QString(40, u'x') + QStringLiteral(" Sokak No 5")}},
                        {{QStringLiteral("lblIdBabaAdi"), QStringLiteral("Mehmet")}, {QStringLiteral("lblIdAnaAdi"), QStringLiteral("Fatma")},
                         {QStringLiteral("lblIdDogYer"), QStringLiteral("Konak")}, {QStringLiteral("lblIdDogtar"), QStringLiteral("05.04.2008")},
                         {QStringLiteral("lblIdCinsiyet"), QStringLiteral("E")}}),
                ogrenci("22222222220", "502",
                        {{QStringLiteral("lblSemt"), QStringLiteral("Kazımdirik")}, {QStringLiteral("lblAdres"), QString(40, u'y')}},
                        {{QStringLiteral("lblIdBabaAdi"), QStringLiteral("Hasan")}, {QStringLiteral("lblIdDogtar"), QStringLiteral("5.4.2008")},
                         {QStringLiteral("lblIdCinsiyet"), QString()}}),
            }},
            // Another student's row comes first in every search.
            {QStringLiteral("ekSatirlar"), QJsonArray{QJsonArray{QStringLiteral("999"), QStringLiteral("99999999990"),
                                                                 QStringLiteral("Başka Öğrenci")}}},
        }}});
        // The site and its request list are shared by the tests, so the count marks where this
        // test's requests begin.
        onceki = static_cast<int>(site->requests().size());
        // Clears the cookies through a browser of its own, so a login from an earlier test cannot
        // change the pages met here.
        browser::WebBrowser gecici;
        gecici.DeleteAllCookies();
    }

    void TearDown() override
    {
        // The window goes first, since it holds its own connection to the year database and the
        // base class then closes databases and resets the session.
        pencere.reset();
        IceAktarimTesti::TearDown();
    }

    // Writes the login host and the open-high-school host into the settings file of the data
    // folder. Call it before the window opens its start page; empty texts stand for missing
    // settings.
    void ayarla(const QString& giris, const QString& maol)
    {
        const QString ini = QDir(oturum().gProgramYolu).filePath(QStringLiteral("Nuvri.ini"));
        IniDegeriYaz(ini, QStringLiteral("Uretici"), aciklise::MaolGirisSunucusuAyari(), giris);
        IniDegeriYaz(ini, QStringLiteral("Uretici"), aciklise::MaolSunucusuAyari(), maol);
    }

    // The window shown (it opens the start page), and the login made on the page.
    void acVeGiris()
    {
        pencere = std::make_unique<FrmMAOLInternet>();
        pencere->show();
        browser::WebBrowser* web = pencere->WebBrowser1();
        // Being idle is not enough, as the browser may not have started loading yet, so the
        // address is checked as well.
        ASSERT_TRUE(bekle([web] { return !web->Busy() && web->LocationURL().contains(QStringLiteral("/ssologinBIDB.aspx")); }))
            << web->LocationURL().toStdString();
        browser::clsEOkul& eokul = browser::EOkul();
        ASSERT_TRUE(eokul.HTML_SetFormFieldValue(QStringLiteral("txtKullaniciAdi"), QStringLiteral("kurum"), 1));
        ASSERT_TRUE(eokul.HTML_SetFormFieldValue(QStringLiteral("txtSifre"), QStringLiteral("gizli"), 1));
        ASSERT_TRUE(eokul.HTML_SetFormFieldValue(QStringLiteral("btnGiris"), QString(), 3));
        // Compares the path alone. The start address already carries the name of this page in its
        // query, so a search in the whole address would succeed before the login.
        ASSERT_TRUE(bekle([web] { return !web->Busy() && QUrl(web->LocationURL()).path() == u"/kurum_giris.aspx"; }))
            << web->LocationURL().toStdString();
    }

    // The ticks of all rows from the top, "1" for a ticked student and "0" for one without a tick.
    QStringList isaretler() const
    {
        QStringList s;
        for (int r = 1; r <= pencere->SpOgrenci()->maxRows(); ++r)
            s << pencere->SpOgrenci()->text(r, 1);
        return s;
    }

    // Opens the database afresh, so it sees what the window has really saved. Sorting by first
    // name gives Ali, Ayşe, Cem, Deniz as rows 0 to 3.
    QStringList yazilanlar(const QString& sutunlar)
    {
        db::Database yil = db::Database::open(YilVeritabaniYolu());
        return satirlar(yil, QStringLiteral("SELECT %1 FROM OgrenciBilgisi ORDER BY Ogr_Adi").arg(sutunlar));
    }

    QList<QJsonObject> yeniIstekler() const { return site->requests().mid(onceki); }

    // Borrowed from the shared environment, so it is not deleted here.
    LocalEOkulSite* site = nullptr;
    int onceki = 0;
    std::unique_ptr<FrmMAOLInternet> pencere;
};

TEST_F(MaolPenceresi, IsaretlilerGuncellenirBulunamayanlarAdlandirilir)
{
    acVeGiris();
    // A failed ASSERT in acVeGiris leaves only that function, so each test has to stop by itself.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(pencere->SpOgrenci()->text(1, 3), QStringLiteral("Ali"));
    EXPECT_EQ(isaretler(), liste({"1", "1", "1", "1"}));
    // The click returns after the whole run, so the results can be checked at once.
    pencere->CmdTopluBilgiAl()->click();

    ASSERT_EQ(m_diyalog.messages().size(), 1);
    // The four ticks add up: two students written, one not found on the site and one skipped for
    // lack of a number.
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("2 İşaretli Öğrencinin Bilgisi Alındı.\n\nSitede bulunamayan öğrenciler:\n33333333330 Cem Kaya"
                             "\n\nT.C. Kimlik Numarası olmadığı için atlanan öğrenciler:\nDeniz Ak"));
    // A finished run clears all the ticks, also those of the students who could not be updated.
    EXPECT_EQ(isaretler(), liste({"0", "0", "0", "0"}));
    EXPECT_FALSE(pencere->CmdDurdur()->isVisible());

    const QStringList satirlar = yazilanlar(QStringLiteral(
        "Ogr_Adi, Ogr_Adresi2, Ogr_Adresi1, Ogr_Semt, Ogr_PostaKodu, Ogr_ilce, Ogr_ili, Ogr_Telefon, Ogr_CepTel, "
        "Ogr_EPosta, Ogr_Nufus_Baba_Adi, Ogr_Nufus_Ana_Adi, Ogr_Nufus_Dogum_Yeri, Ogr_Nufus_Dogum_Tarihi, "
        "ogr_dogum_tarihi, Ogr_Nufus_Cinsiyeti"));
    ASSERT_EQ(satirlar.size(), 4);
    // Forty characters stay on the first line; a date in another layout and an empty gender
    // leave their columns.
    EXPECT_EQ(satirlar.at(0), QStringLiteral("Ali|") + QString(40, u'y') + QStringLiteral("||Kazımdirik|||||||Hasan|||01012000||1"));
    // The sixty-character e-mail is cut to fifty, and gender E replaces the 2 written by SetUp
    // with 1.
    EXPECT_EQ(satirlar.at(1), QStringLiteral("Ayşe|") + QString(40, u'x') +
                                  QStringLiteral("|Sokak No 5|Kazımdirik|35100|Bornova|İzmir|2324445566|5321234567|") +
                                  QString(48, u'a') + QStringLiteral("@o|Mehmet|Fatma|Konak|05042008|05042008|1"));
    // Cem was not found, so he keeps the date and gender from SetUp and gets nothing else.
    EXPECT_EQ(satirlar.at(2), QStringLiteral("Cem|||||||||||||01012000||2"));
    db::Database yil = db::Database::open(YilVeritabaniYolu());
    // The local list named satirlar hides the helper, hence the qualified call.
    EXPECT_EQ(test::satirlar(yil, QStringLiteral("SELECT COUNT(*) FROM Semtler WHERE Semt_Adi = 'Kazımdirik'")),
              QStringList{QStringLiteral("1")});

    // The search asked for the number typed, and the record chosen was the student's, not the
    // row before it.
    QStringList secilenler;
    // Keeps the form posts to the search page in order. A post with page mode 1 is a search and
    // gives the number typed; another one is a choice and gives the record id.
    for (const QJsonObject& istek : yeniIstekler()) {
        const QJsonObject form = istek.value(QStringLiteral("form")).toObject();
        if (istek.value(QStringLiteral("yol")).toString() != u"/AOL01001.aspx" || istek.value(QStringLiteral("yontem")).toString() != u"POST")
            continue;
        const bool arama = form.value(QStringLiteral("hdnPageMode")).toString() == u"1";
        secilenler << form.value(arama ? QStringLiteral("txtTCNo") : QStringLiteral("hdnKayitId")).toString();
    }
    // Ali and Ayşe each have a search followed by a choice. Cem has only the search, and Deniz
    // causes no request because there is no number to look for.
    EXPECT_EQ(secilenler, liste({"22222222220", "502", "11111111110", "501", "33333333330"}));

    // NUVRI_EKRAN_GORUNTUSU=<png> keeps a picture of the window for the documentation.
    if (const QString resim = qEnvironmentVariable("NUVRI_EKRAN_GORUNTUSU"); !resim.isEmpty()) {
        // The run has cleared the ticks; one is set again for the picture, after all the checks.
        pencere->SpOgrenci()->setText(3, 1, QStringLiteral("1"));
        pencere->grab().save(resim);
    }
}

TEST_F(MaolPenceresi, MaviSatirSonucunuSoyler)
{
    acVeGiris();
    ASSERT_FALSE(HasFatalFailure());
    // The two students without a result come first, so the success at the end also shows that a
    // failed attempt does not block the next one.
    const struct {
        int satir;
        QString mesaj;
    } durumlar[] = {
        {3, QStringLiteral("Seçili öğrenci sitede bulunamadı: 33333333330 Cem Kaya\nBilgi Alma İşlemi Yapılamadı.")},
        {4, QStringLiteral("Seçili öğrencinin T.C. Kimlik Numarası yok: Deniz Ak\nBilgi Alma İşlemi Yapılamadı.")},
        {2, QStringLiteral("Seçili Öğrencinin Bilgisi Alındı.")},
    };
    for (const auto& d : durumlar) {
        pencere->SpOgrenci()->goToCell(d.satir, 2);
        pencere->CmdTekBilgiAl()->click();
        ASSERT_FALSE(m_diyalog.messages().isEmpty());
        EXPECT_EQ(m_diyalog.lastMessage().message.text, d.mesaj);
    }
    // Only Ayşe, in row 2, was fetched with success, so only her father's name is filled in.
    EXPECT_EQ(yazilanlar(QStringLiteral("Ogr_Nufus_Baba_Adi")), liste({"", "Mehmet", "", ""}));
    // The blue row does not touch the ticks.
    EXPECT_EQ(isaretler(), liste({"1", "1", "1", "1"}));
}

TEST_F(MaolPenceresi, DurdurIsaretleriBirakir)
{
    acVeGiris();
    ASSERT_FALSE(HasFatalFailure());
    // The delay holds back the answer to the search, so the first student is still being looked up
    // when the timer fires.
    QJsonObject ayar = QJsonObject{{QStringLiteral("maol"), QJsonObject{{QStringLiteral("aramaGecikmesi"), 2.0}}}};
    site->setConfig(ayar);
    // Set before the click below, which does not return while the run lasts; the timer fires
    // inside that run. With the window as its context, the timer cannot fire after the window is
    // gone.
    QTimer::singleShot(600, pencere.get(), [this] {
        EXPECT_TRUE(pencere->CmdDurdur()->isVisible());
        pencere->CmdDurdur()->click();
    });
    pencere->CmdTopluBilgiAl()->click();
    EXPECT_EQ(isaretler(), liste({"1", "1", "1", "1"}));
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    // No student was finished before the stop, so the message is the one for a run without any
    // result.
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("İşaretli Öğrenci Bulunmadı!\nBilgi Alma İşlemi Yapılamadı."));
    // The stop button must go and the start button must work again, or no second run could be
    // started.
    EXPECT_FALSE(pencere->CmdDurdur()->isVisible());
    EXPECT_TRUE(pencere->CmdTopluBilgiAl()->isEnabled());
}

TEST_F(MaolPenceresi, YazmaHakkiOlmadanSiteyeGidilmez)
{
    acVeGiris();
    ASSERT_FALSE(HasFatalFailure());
    // Taken away after the login, so the refusal comes from the two buttons and not from opening
    // the window.
    oturum().gYazmaHakki = false;
    const int istekler = static_cast<int>(site->requests().size());
    pencere->CmdTopluBilgiAl()->click();
    // Row 2 is Ayşe, whom the site knows, so the missing right is the only reason for the refusal.
    pencere->SpOgrenci()->goToCell(2, 2);
    pencere->CmdTekBilgiAl()->click();
    ASSERT_EQ(m_diyalog.messages().size(), 2);
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    // Equal counts show that neither button sent a request to the site.
    EXPECT_EQ(static_cast<int>(site->requests().size()), istekler);
    EXPECT_EQ(isaretler(), liste({"1", "1", "1", "1"}));
}

TEST_F(MaolPenceresi, BaslangicSayfasinaUlasilamazsaSoyler)
{
    // Listening once makes the system pick a free port; after the close nothing answers there,
    // which gives an unreachable start page without a fixed port number.
    QTcpServer kapali;
    ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost));
    const quint16 port = kapali.serverPort();
    kapali.close();
    // The two hosts are spelled differently, so the message shows which one it names: the
    // open-high-school host, although it is the login host that does not answer.
    ayarla(QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("localhost:%1").arg(site->port()));
    pencere = std::make_unique<FrmMAOLInternet>();
    // Called directly on a window that is not shown, because showing it would open the start page
    // by itself.
    EXPECT_FALSE(pencere->AnaSayfaAc());
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Program İle localhost Bağlantısı Kurulamıyor.\nProgramı Kapatıp Yeniden Başlatmanız Gerekmektedir."));
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Açıklama"));

    // Without the settings nothing is opened.
    ayarla(QString(), QString());
    pencere = std::make_unique<FrmMAOLInternet>();
    EXPECT_FALSE(pencere->AnaSayfaAc());
    // The message names the missing setting, so the user can see what to fill in.
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(aciklise::MaolSunucusuAyari()));
}

}  // namespace
}  // namespace nuvri::test
