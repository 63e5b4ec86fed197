// From the page the transfer program is started on into the e-Okul window and, on an
// attendance page, the attendance window in its mode, over the stand-in MEBBİS and e-Okul site
// with the page map read from a local HTTPS server, as the program reads it.
#include "app/PencereKayitlari.h"
#include "eokul/aktarim/frmInternetBilgileriAktar.h"
#include "eokul/lise/frmLiseOgrenci.h"
#include "eokul/lise/frmLiseSinif.h"
#include "eokul/program/AktarimUygulamasi.h"
#include "eokul/program/EOkulProgramPencereleri.h"

#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/ResimKlasorleri.h"
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "eokul/sayfa/EOkulSayfaHaritasi.h"
#include "eokul/sayfa/frmInternettenBilgiAlma.h"
#include "eokul/sayfa/frmLoginEOkul.h"
#include "platform/browser/clsEOkul.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/net/Tls.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/eokul/sayfa/EOkulSiteTesti.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace nuvri::eokul {
namespace {

// Stands in for the attendance window in this test: what it was opened with.
struct AcilanDevam {
    // Counts how often the window was shown, not how often it was created, so a window that was
    // built but never displayed leaves it at 0.
    int sayi = 0;
    // Kept as a variant so that a property nobody set, which reads as an invalid value, can be
    // told apart from one set to false.
    QVariant isIsletme;
    QVariant chkEokuldanMorvuya;
    QWidget* sahip = nullptr;
};

// Records its properties when it is shown and not when it is built, because the opener can set
// them only after the factory has returned the window. The record is held by reference and must
// outlive the window; here it is a member of the fixture.
class SahteDevamPenceresi : public QWidget {
public:
    SahteDevamPenceresi(QWidget* ust, AcilanDevam& kayit)
        : QWidget(ust)
        , m_kayit(kayit)
    {
    }

protected:
    void showEvent(QShowEvent* olay) override
    {
        QWidget::showEvent(olay);
        ++m_kayit.sayi;
        m_kayit.isIsletme = property("isIsletme");
        m_kayit.chkEokuldanMorvuya = property("chkEokuldanMorvuya");
        m_kayit.sahip = parentWidget();
    }

private:
    AcilanDevam& m_kayit;
};

// Adds to the site a second local server that delivers the page map, and an ini file that tells
// the program where to find it. A test then opens the window the way the program does, with the
// login dialog answered by a timer and all message boxes collected for inspection.
class BilgiAlmaAkisi : public EOkulSiteTesti {
protected:
    void SetUp() override
    {
        EOkulSiteTesti::SetUp();
        // A fatal assertion in the base SetUp ends only that function, not this one. Without this
        // check the lines below would go on with a site that may not be there.
        if (HasFatalFailure())
            return;
        EOkulSiteOrtami& o = EOkulSiteOrtami::al();
        site->setConfig(QJsonObject{{QStringLiteral("kurumlar"), QJsonArray{QStringLiteral("Merkez MTAL")}}});
        QDir().mkpath(m_tmp.file(QStringLiteral("harita")));
        // The map server takes its certificate from the same authority as the site, so the single
        // trust setting below is enough for both connections.
        m_harita = std::make_unique<test::LocalHttpServer>(m_tmp.file(QStringLiteral("harita")), &o.otorite);
        ASSERT_TRUE(m_harita->ok()) << m_harita->error().toStdString();
        net::setTrustedCertificates(o.otorite.caFile);
        // One address serves the institution pages and the attendance page. The attendance test
        // can tell by it that the browser has moved on from the main page, where the student test
        // ends.
        const QString genel = site->url(QStringLiteral("/eokul/Genel.aspx"));
        m_harita->setAnswer(QStringLiteral("webLoginURLMebbis|%1;webMainPageURL|%2;webOgrenciKurumIslemleriPageURL|%3;"
                                           "webOgrenciKurumIslemleriPageURL2|%3;webDevamsizPageURL|%3")
                                .arg(site->url(QStringLiteral("/mebbis/giris")), anaSayfa(), genel)
                                .toUtf8());

        CalismaBaglamiKur(m_tmp.path());
        QFile ini(m_tmp.file(QStringLiteral("Nuvri.ini")));
        // Opened without text mode, so the line ends are written exactly as given. The file is
        // closed before a window is opened, so that the address is on disk when the program looks
        // for it.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Uretici]\r\nEOkulHaritaAdresi=%1\r\n").arg(m_harita->url(QStringLiteral("/"))).toUtf8());
        ini.close();
        // The site runs on this machine, so its host has to be in the list of ministry servers.
        EOkulIslevleri().bakanlikSunuculari = {QStringLiteral("127.0.0.1")};
        // The map is global to the process. Emptying it makes sure that the entries a test works
        // with come from the map server and not from a test that ran earlier.
        EOkulGenelHarita() = EOkulSayfaHaritasi();

        PencereKayitlariniTemizle();
        EOkulProgramPencereleriniKaydet();
        // Registered last, after the program's own windows, so that this name leads to the
        // recording window. The factory captures the fixture, which is why TearDown clears the
        // register before the fixture goes away.
        PencereKaydet(QStringLiteral("frmLiseDevamsizlikAktar_Yeni"),
                      [this](QWidget* ust) { return new SahteDevamPenceresi(ust, m_devam); });
    }

    void TearDown() override
    {
        PencereKayitlariniTemizle();
        net::setTrustedCertificates(QString());
        // The databases are closed while the session data still describes them, and only then is
        // the session put back to its empty state.
        TumVeritabanlariniKapat();
        oturum() = OturumBilgisi();
    }

    QString anaSayfa() const { return site->url(QStringLiteral("/eokul/Ana.aspx")); }

    // The user logs in on the page behind the login dialog and says so.
    void giristeGirisYaptimDe()
    {
        // Opening the window may not return until the login dialog is answered, so the answer has
        // to come from the event loop. The timer looks every 100 ms for a visible login dialog
        // among the top-level windows. It belongs to the application and not to a test object, and
        // removes itself once it has found one.
        auto* zamanlayici = new QTimer(qApp);
        QObject::connect(zamanlayici, &QTimer::timeout, zamanlayici, [zamanlayici] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<frmLoginEOkul*>(w);
                if (!d || !d->isVisible())
                    continue;
                // The timer is stopped before the click, because the click may run further events
                // in which it could otherwise fire again.
                zamanlayici->deleteLater();
                zamanlayici->stop();
                d->findChild<QPushButton*>(QStringLiteral("cmdGirisYaptim"))->click();
                return;
            }
        });
        zamanlayici->start(100);
    }

    // Opens the window for the page and waits until its first connection is over.
    QPointer<frmInternettenBilgiAlma> ac(AktarimSayfasi sayfa)
    {
        // The timer must be running before the window is opened, since the login dialog can appear
        // during that call.
        giristeGirisYaptimDe();
        QPointer<frmInternettenBilgiAlma> w = qobject_cast<frmInternettenBilgiAlma*>(BilgiAlmaPenceresiniAc(sayfa));
        EXPECT_NE(w, nullptr);
        if (!w)
            return w;
        // The signal is connected only after the window has been returned, so the wait relies on
        // the first connection ending later, while bekle() runs the event loop. The QPointer
        // result turns null by itself when the window is deleted, which the attendance test uses.
        bool bitti = false;
        QObject::connect(w, &frmInternettenBilgiAlma::IlkEtkinlesmeBitti, [&bitti] { bitti = true; });
        bekle([&] { return bitti; });
        EXPECT_TRUE(bitti) << "the first connection did not end";
        return w;
    }

    // Runs the event loop in slices of at most 50 ms until the condition holds or the time is up.
    // A timeout is not reported, so the caller has to check the condition again afterwards.
    static void bekle(const std::function<bool()>& kosul, int ms = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (!kosul() && t.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    // The warnings of pages that could not be opened or windows that are missing (the stand-in
    // site has no institution modal, which the manual login's dialog mentions on its own).
    QStringList uyarilar() const
    {
        QStringList liste;
        for (const auto& m : m_diyaloglar.messages())
            if (m.message.text != QStringLiteral("Modal içindeki link bulunamadı!"))
                liste << m.message.text;
        return liste;
    }

    // Asks whether the button itself was hidden. isVisible() would also be false when only a
    // parent window is not on screen. The button must exist under the given name, as the result of
    // the search is used directly.
    static bool gorunur(QWidget* w, const char* dugme)
    {
        return !w->findChild<QPushButton*>(QString::fromLatin1(dugme))->isHidden();
    }

    // The order of the members matters, since they are destroyed from the last to the first. The
    // dialog scope ends before the dialogs it refers to, and the map server stops before the
    // folder it serves is removed.
    test::TempFolder m_tmp;
    std::unique_ptr<test::LocalHttpServer> m_harita;
    AcilanDevam m_devam;
    ui::ScriptedDialogs m_diyaloglar;
    ui::ScopedDialogs m_kapsam{m_diyaloglar};
};

TEST_F(BilgiAlmaAkisi, AnAttendancePageGoesFromTheLoginStraightIntoTheAttendanceWindowInItsMode)
{
    const struct {
        AktarimSayfasi sayfa;
        bool isletme;
    } durumlar[] = {{AktarimSayfasi::IsletmeDevamsizligi, true}, {AktarimSayfasi::OkulDevamsizligi, false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.isletme ? "pagethree" : "pagefour");
        // Cleared for each mode; otherwise the count of the first round would satisfy the wait
        // below at once and the check for exactly one opening would fail.
        m_devam = {};
        QPointer<frmInternettenBilgiAlma> w = ac(d.sayfa);
        ASSERT_NE(w, nullptr);
        // The attendance window may open only after the first connection has been reported as
        // finished, so it needs a wait of its own.
        bekle([this] { return m_devam.sayi > 0; });

        EXPECT_EQ(browser::EOkul().mWURL, site->url(QStringLiteral("/eokul/Genel.aspx")));
        EXPECT_EQ(m_devam.sayi, 1);
        EXPECT_EQ(m_devam.isIsletme, QVariant(d.isletme));
        EXPECT_EQ(m_devam.chkEokuldanMorvuya, QVariant(true));
        EXPECT_EQ(m_devam.sahip, w.data());
        // The kind of transfer is 1 for both attendance pages and 0 for the student page. The
        // visible buttons follow it: the two attendance buttons here, the class and student
        // buttons there.
        EXPECT_EQ(w->Aktarim_Turu, 1);
        EXPECT_TRUE(gorunur(w, "cmdDevamsizlikIsletme"));
        EXPECT_TRUE(gorunur(w, "cmdDevamsizlikBilgileri_Yeni"));
        EXPECT_FALSE(gorunur(w, "cmdSinifBilgileri"));
        EXPECT_FALSE(gorunur(w, "cmdOgrenciBilgileri"));
        EXPECT_EQ(uyarilar(), QStringList());

        // Closing the window ends it and its reading windows.
        w->close();
        QApplication::processEvents();
        // Objects marked with deleteLater() are not removed by processEvents() here, so the
        // deferred deletions are sent explicitly. The pointer is null afterwards only if closing
        // really destroyed the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(w, nullptr);
    }
}

TEST_F(BilgiAlmaAkisi, TheStudentPageConnectsAndOffersTheClassAndStudentButtonsOnly)
{
    QPointer<frmInternettenBilgiAlma> w = ac(AktarimSayfasi::Ogrenci);
    ASSERT_NE(w, nullptr);
    // Gives events that are still pending up to 300 ms, so that an attendance window opened by
    // mistake would be counted before the check for 0.
    QApplication::processEvents(QEventLoop::AllEvents, 300);

    EXPECT_EQ(browser::EOkul().mWURL, anaSayfa());
    EXPECT_EQ(w->Aktarim_Turu, 0);
    EXPECT_TRUE(gorunur(w, "cmdSinifBilgileri"));
    EXPECT_TRUE(gorunur(w, "cmdOgrenciBilgileri"));
    EXPECT_FALSE(gorunur(w, "cmdDevamsizlikIsletme"));
    EXPECT_FALSE(gorunur(w, "cmdDevamsizlikBilgileri_Yeni"));
    EXPECT_EQ(m_devam.sayi, 0);
    EXPECT_EQ(uyarilar(), QStringList());
    // The QPointer does not own the window, and this test does not close it, so it is deleted by
    // hand.
    delete w.data();
}

TEST_F(BilgiAlmaAkisi, OpenedByNameAloneTheWindowReadsNoMapAndAsksForNoLogin)
{
    std::unique_ptr<QWidget> w(PencereOlustur(QStringLiteral("frmInternettenBilgiAlma"), nullptr));
    ASSERT_NE(w, nullptr);
    w->show();
    QElapsedTimer t;
    t.start();
    // The loop runs for a full second because the test is about things that must not happen: a map
    // request or a login started late by showing the window would still be noticed.
    while (t.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    EXPECT_TRUE(m_harita->requests().isEmpty());
    for (QWidget* u : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<frmLoginEOkul*>(u), nullptr);
    EXPECT_TRUE(m_diyaloglar.messages().isEmpty());
}

// A small picture of one colour, as the photo page serves it (Base64 PNG).
QString resim(const QColor& renk)
{
    // The size and the plain colour let the bitmap saved by the student window be matched to its
    // student by a single pixel.
    return QString::fromLatin1(test::ImageBytes(renk, QSize(24, 32), "PNG").toBase64());
}

// The whole student road in the program as it is built: every window registered, the school's
// year opened from the start's environment, "pageone" logged in through MEBBİS, two classes
// paired and saved in the class window, their students read with civil registry data and photos
// in the student window, and item 32's window listing what was staged.
TEST_F(BilgiAlmaAkisi, OnTheStudentPageTwoClassesAreReadIntoTheStagingTablesAndItemThirtyTwoListsThem)
{
    // The school's year as the main program left it: Kurum.mdb, the year database, two classes.
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    schema::YeniYilVeritabani(YilVeritabaniYolu(QStringLiteral("2"), QStringLiteral("2024-2025")));
    // VeritabaniAc() works from the session, so the school number and the year are set before it
    // is called. They are the same values that the file names above were built from.
    oturum().gOkulNo = QStringLiteral("2");
    oturum().gDersYili = QStringLiteral("2024-2025");
    VeritabaniAc();
    kurumDb().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('2', 'Merkez MTAL', '2024-2025')"));
    for (const char* sinif : {"11-A", "9-B"})
        ogrenciDb().execute(QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu) VALUES (?)"), {QString::fromLatin1(sinif)});
    // Everything is closed again so that the opening below starts from the environment variables,
    // as at a real start, and not from databases this test still holds open.
    TumVeritabanlariniKapat();
    QProcessEnvironment ortam;
    ortam.insert(QStringLiteral("NUVRI_ROOT"), m_tmp.path());
    ortam.insert(QStringLiteral("NUVRI_OKUL_NO"), QStringLiteral("2"));
    ortam.insert(QStringLiteral("NUVRI_DERS_YILI"), QStringLiteral("2024-2025"));
    QString hata;
    ASSERT_TRUE(YilVeritabaniniAc(BaslangicOku({QStringLiteral("--open=pageone")}, ortam), &hata)) << hata.toStdString();
    // Replaces the fixture's registrations with the full set of the program, which also holds the
    // window of item 32. The recording attendance window goes with them and is not needed on the
    // student page.
    PencereKayitlariniTemizle();
    TumPencereleriKaydet();

    // e-Okul: one institution, its classes 11/A (with its area) and 9/B, a student in each.
    const QString k11A = QStringLiteral("11/A (BİLİŞİM TEKNOLOJİLERİ ALANI)");
    const QString k9B = QStringLiteral("9/B (- )");
    auto nufus = [](const char* cinsiyet) {
        return QJsonObject{{QStringLiteral("anneAdi"), QStringLiteral("Fatma")}, {QStringLiteral("babaAdi"), QStringLiteral("Mehmet")},
                           {QStringLiteral("dogumTarihi"), QStringLiteral("05.04.2008")},
                           {QStringLiteral("cinsiyet"), QString::fromUtf8(cinsiyet)}, {QStringLiteral("uyruk"), QStringLiteral("T.C.")}};
    };
    auto hucreler = [](const QStringList& h) { return QJsonArray::fromStringList(h); };
    // The same chain of keys as on the pages: institution 11, its class rows, the class names, the
    // identities. 9/B has an empty area cell, so its students are found under "9/B (- )".
    const QJsonObject lise{
        {QStringLiteral("kurumlar"), QJsonArray{hucreler({QStringLiteral("Merkez MTAL"), QStringLiteral("11")})}},
        {QStringLiteral("siniflar"),
         QJsonObject{{QStringLiteral("11"),
                      QJsonArray{hucreler({QStringLiteral("1"), QStringLiteral("Lise"), QStringLiteral("BİLİŞİM TEKNOLOJİLERİ ALANI"),
                                           QStringLiteral("11/A"), QString(), QString()}),
                                 hucreler({QStringLiteral("2"), QStringLiteral("Lise"), QString(), QStringLiteral("9/B"), QString(),
                                           QString()})}}}},
        {QStringLiteral("ogrenciler"),
         QJsonObject{{k11A, QJsonArray{hucreler({QStringLiteral("1"), QStringLiteral("Öğrenci"), QStringLiteral("12345678901"),
                                                 QStringLiteral("0123"), QStringLiteral("Ayşe Nur Çınar")})}},
                     {k9B, QJsonArray{hucreler({QStringLiteral("1"), QStringLiteral("Öğrenci"), QStringLiteral("22222222222"),
                                                QStringLiteral("88"), QStringLiteral("Can Ak")})}}}},
        {QStringLiteral("genel"),
         QJsonObject{{QStringLiteral("12345678901"),
                      QJsonObject{{QStringLiteral("baslik"),
                                   QStringLiteral("11. Sınıf / A Şubesi (BİLİŞİM TEKNOLOJİLERİ ALANI) YAZILIM GELİŞTİRME Dalı")},
                                  {QStringLiteral("veli"), QStringLiteral("Anne")},
                                  {QStringLiteral("dil"), QStringLiteral("İngilizce")},
                                  {QStringLiteral("foto"), resim(QColor(200, 40, 40))}}},
                     {QStringLiteral("22222222222"),
                      QJsonObject{{QStringLiteral("baslik"), QStringLiteral("9. Sınıf / B Şubesi")},
                                  {QStringLiteral("veli"), QStringLiteral("Baba")},
                                  {QStringLiteral("dil"), QStringLiteral("Almanca")},
                                  {QStringLiteral("foto"), resim(QColor(40, 40, 200))}}}}},
        {QStringLiteral("nufus"), QJsonObject{{QStringLiteral("12345678901"), nufus("KIZ")},
                                              {QStringLiteral("22222222222"), nufus("ERKEK")}}}};
    site->setConfig(QJsonObject{{QStringLiteral("kurumlar"), QJsonArray{QStringLiteral("Merkez MTAL")}},
                                {QStringLiteral("lise"), lise}});
    auto adres = [this](const char* yol) { return site->url(QString::fromLatin1(yol)); };
    // The fuller map has to be in place before ac(), because the window reads it while it opens.
    // The main page serves for all the institution and relatives entries, and the map has no
    // entries for separate mother, father or guardian pages.
    m_harita->setAnswer(
        QStringLiteral("webLoginURLMebbis|%1;webMainPageURL|%2;webOgrenciKurumIslemleriPageURL|%2;"
                       "webOgrenciKurumIslemleriPageURL2|%2;webLiseOgrenciYakin_PageURL|%2;webLiseSinifPageURL|%3;"
                       "webLiseSinifTablo|tblSinif;webOkulAltTuru|ddlKurum;webOgrAltTuru|ddlKurum;"
                       "webOkulAltTuruHidden|hdnKurum;webOkulForm|frmKurum;webLiseOgrenciResimPageURL2023|%4;"
                       "webDevamsizPageURL|%5;webDevamsizSinifSubesi|ddlSinifSube;webDevamsizListele|Listele;"
                       "webDevamsizTabloLise2|tblOgrenci;webLiseOgrenciAra_PageURL|%6;webLiseOgrenciAra_NumarayaTxt|txtTc;"
                       "webLiseOgrenciAra_Buton|btnAra;webLiseOgrenciGenel_PageURL|%7;webLiseOgrenciGenel_VelisiKim|ddlVeli;"
                       "webLiseOgrenciGenel_YabanciDil|ddlDil;webLiseOgrenciGenel_Fotograf|*/eokul/lise/Foto.aspx*;"
                       "webLiseOgrenciNufus_PageURL|%8")
            .arg(adres("/mebbis/giris"), anaSayfa(), adres("/eokul/lise/Sinif.aspx"), adres("/eokul/lise/Resim.aspx"),
                 adres("/eokul/lise/Liste.aspx"), adres("/eokul/lise/Ara.aspx"), adres("/eokul/lise/Genel.aspx"),
                 adres("/eokul/lise/Nufus.aspx"))
            .toUtf8());

    QPointer<frmInternettenBilgiAlma> w = ac(AktarimSayfasi::Ogrenci);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(browser::EOkul().mWURL, anaSayfa());

    // The class window: both classes paired with the school's and saved.
    w->cmdSinifBilgileri()->click();
    auto* siniflar = w->findChild<frmLiseSinif*>();
    ASSERT_NE(siniflar, nullptr) << uyarilar().join(u'\n').toStdString();
    // Asserted and not merely expected, because the next lines write into row 2.
    ASSERT_EQ(siniflar->vaSpreadSinif()->maxRows(), 2);
    siniflar->vaSpreadSinif()->setText(1, 3, QStringLiteral("11-A"));
    siniflar->vaSpreadSinif()->setText(2, 3, QStringLiteral("9-B"));
    // The pairings must be saved before the student window opens, since its class list takes them
    // from the database and its heading ticks only paired classes.
    ASSERT_TRUE(siniflar->Kaydet());

    // The student window: both paired classes ticked, listed, read and staged.
    w->cmdOgrenciBilgileri()->click();
    auto* ogrenciler = w->findChild<frmLiseOgrenci*>();
    ASSERT_NE(ogrenciler, nullptr) << uyarilar().join(u'\n').toStdString();
    Q_EMIT ogrenciler->vaSpreadSiniflar()->headerClicked(1);
    ogrenciler->cmdGoster()->click();
    ASSERT_EQ(ogrenciler->vaSpreadOgrenciler()->maxRows(), 2);
    // Reads the details and photos of the students listed by the step before; AraTabloyaKaydet()
    // then writes what the grid holds. The order cannot be changed without staging incomplete
    // rows.
    ogrenciler->CmdAktar()->click();
    ASSERT_TRUE(ogrenciler->AraTabloyaKaydet());

    EXPECT_EQ(ogrenciDb().rows(QStringLiteral("SELECT SinifSube || '|' || OgrSinif FROM EOkulSinif ORDER BY OgrSinif")).size(), 2u);
    QStringList staged;
    for (const auto& r : ogrenciDb().rows(QStringLiteral("SELECT Ogr_Numarasi, Ogr_Sinif, Ogr_MernisNo, Ogr_Nufus_Cinsiyet "
                                                         "FROM EOkulOgrenci ORDER BY Ogr_MernisNo")))
        staged << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString()}.join(u'|');
    // One student per class shows that each row keeps its own class. The genders are shortened,
    // KIZ to K and ERKEK to E, and 0123 is stored as 123.
    EXPECT_EQ(staged, (QStringList{QStringLiteral("123|11-A|12345678901|K"),
                                   QStringLiteral("88|9-B|22222222222|E")}));
    // Each bitmap is compared with its own student's colour, so two photos saved under each
    // other's identity would be noticed.
    for (const auto& [tc, renk] : {std::pair{"12345678901", QColor(200, 40, 40)}, std::pair{"22222222222", QColor(40, 40, 200)}}) {
        const QImage foto(EOkulResimYolu() + QString::fromLatin1(tc) + QStringLiteral(".bmp"), "BMP");
        ASSERT_FALSE(foto.isNull()) << tc;
        EXPECT_EQ(foto.pixelColor(3, 3), renk) << tc;
    }

    // Item 32's window lists the staged students.
    std::unique_ptr<QWidget> madde32(PencereOlustur(QStringLiteral("frmInternetBilgileriAktar"), nullptr));
    auto* liste = qobject_cast<frmInternetBilgileriAktar*>(madde32.get());
    ASSERT_NE(liste, nullptr);
    liste->Command2()->click();
    QStringList listelenen;
    // The number in column 2 may be padded with spaces, so it is trimmed before it is joined with
    // the identity from column 6. Sorting makes the comparison independent of the order in the
    // list; as text, 123 comes before 88.
    for (int r = 1; r <= liste->v1()->maxRows(); ++r)
        listelenen << liste->v1()->text(r, 2).trimmed() + u'|' + liste->v1()->text(r, 6);
    listelenen.sort();
    EXPECT_EQ(listelenen,
              (QStringList{QStringLiteral("123|12345678901"), QStringLiteral("88|22222222222")}));
    // Only warnings about a failed connection count here; other messages may have appeared on this
    // long road.
    EXPECT_EQ(uyarilar().filter(QStringLiteral("bağlanılamadı")), QStringList());
    delete w.data();
}

}  // namespace
}  // namespace nuvri::eokul
