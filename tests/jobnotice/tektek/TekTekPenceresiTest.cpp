// The one-by-one notification window over a notification window, against the stand-in SGK
// site on 127.0.0.1 over HTTPS (its certificate trusted through a throwaway NSS database), and
// in kit mode against a kit folder of the test's own.
#include "core/startup/PencereKaydi.h"
#include "jobnotice/bulk/Frm_IseGirisCikisXML.h"
#include "jobnotice/bulk/IseGirisCikisPencereleri.h"
#include "core/lib/ImzaliIndirme.h"
#include "jobnotice/kit/KitIslemleri.h"
#include "jobnotice/kit/SigortaAktarim.h"
#include "jobnotice/sgk/KitKanali.h"
#include "jobnotice/sgk/SgkGirisBilgisi.h"
#include "jobnotice/sgk/Frm_IseGirisTarihiAl_SGK.h"
#include "jobnotice/sgk/GeriOkuma.h"
#include "jobnotice/tektek/Frm_IseGirisCikisTekTek.h"
#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/browser/WebBrowser.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/jobnotice/SgkSiteliTest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCoreApplication>
#include <QElapsedTimer>

using namespace nuvri;

namespace {

// Drives the one-by-one window from a filled notification window and checks what reaches the site.
// Each test puts rows into the notification grid first, then builds the window, which takes over
// the ticked rows as it loads, and then logs in, selects a row and sends it. With the embedded
// browser the results are read from the page itself; in kit mode there is no browser, so the tests
// look at the command file or wait until the site has recorded the kit's work. The login values
// lie in one shared record, and the site's records outlast a test, so they are counted from a mark
// taken beforehand.
const QString kSektor = QStringLiteral("10 - TİCARET, BÜRO, EĞİTİM VE GÜZEL SANATLAR");
const QString kIlk = QStringLiteral("11111111110");    // first registration, newer form
const QString kTekrar = QStringLiteral("22222222220");  // repeated registration, newer form
const QString kEski = QStringLiteral("33333333330");    // repeated registration, older form

// One row of the notification grid, dates written as dd.MM.yyyy. The exit date stays empty for
// entries; the defaults give insurance code 19 and Turkish nationality, so a test names only what
// it varies.
struct Satir {
    QString tc;
    QString giris;
    QString cikis;
    QString kol = QStringLiteral("19");
    QString uyruk = QStringLiteral("TC-TÜRKİYE");
};

class TekTekPenceresi : public test::SgkSiteliTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns from that function only, so it has to be
        // asked for here before the site is used.
        SgkSiteliTest::SetUp();
        if (HasFatalFailure())
            return;
        // Students without an entry here get a page with no result line, which is how kEski comes
        // out as not found. In kTekrar's second line the date stands one place further right, to
        // make the reader shift.
        QJsonObject sonuclar;
        sonuclar.insert(kIlk, QStringLiteral("Sorgu Sonucu\n1 05.09.202406.09.2024EVR-17\nSicil No: 1234567890123\n"));
        sonuclar.insert(kTekrar, QStringLiteral("Sorgu Sonucu\n1 05.09.202406.09.2024EVR-17\n"
                                                "2  01.10.202402.10.2024EVR-20\n"));
        // kTekrar is in neither list, which makes it a repeated registration on the newer form.
        site->setConfig({{QStringLiteral("first"), QJsonArray{kIlk}},
                         {QStringLiteral("old"), QJsonArray{kEski}},
                         {QStringLiteral("results"), sonuclar}});

        bildirim = std::make_unique<Frm_IseGirisCikisXML>();
        // The blanks around the code are deliberate: the forms must receive it trimmed.
        bildirim->findChild<QLineEdit*>(QStringLiteral("TXT_MESLEK_KODU"))->setText(QStringLiteral(" 9901.02 "));
        auto* kol = bildirim->findChild<QComboBox*>(QStringLiteral("CMB_CSGB_ISKOLU"));
        kol->addItem(kSektor);
        kol->setCurrentIndex(kol->count() - 1);

        // These are only paths; nothing is created here. Without a program in the kit folder kit
        // mode can't start, so a test that wants it either writes one or calls kitKur(), which
        // moves the kit elsewhere.
        kit.kitKoku = m_klasor.path() + QStringLiteral("/kit/zerumbo_kit");
        kit.kitKlasoru = kit.kitKoku + QStringLiteral("/zerumbo");
        kit.geciciKlasor = m_klasor.path() + QStringLiteral("/gecici");
        // Waits by running the event loop instead of sleeping, so that timers and sockets of this
        // process go on working while the kit code waits.
        kit.bekle = [](int ms) {
            QElapsedTimer saat;
            saat.start();
            while (saat.elapsed() < ms)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        };
    }

    // Must run before pencere(), as the window reads the kind and the rows while loading. Column 1
    // is the tick, 3 the identity number, 6 and 7 the entry and exit dates, 9 the exit reason.
    // Columns 10 to 13 are the working month and 14 to 17 the month before, with different amounts
    // so that a mix-up shows. Columns 20 and 21 are the insurance code and the nationality.
    void satirlar(bool giris, const QList<Satir>& liste)
    {
        bildirim->findChild<QRadioButton*>(giris ? QStringLiteral("OPT_GIRIS") : QStringLiteral("OPT_CIKIS"))
            ->setChecked(true);
        grid::SpreadGrid* d = bildirim->SPR_DETAY();
        d->setMaxRows(static_cast<int>(liste.size()) + 1);
        for (int r = 1; r <= liste.size(); ++r) {
            const Satir& s = liste.at(r - 1);
            const QStringList h{QStringLiteral("1"), QStringLiteral("10%1").arg(r), s.tc, QStringLiteral("Ayşe"),
                                QStringLiteral("Işık"), s.giris, s.cikis, QStringLiteral("12-A"),
                                QStringLiteral("04-Belirsiz süreli"), QStringLiteral("9.876,50"), QStringLiteral("9"),
                                QStringLiteral("0"), QString(), QStringLiteral("1.234,50"), QStringLiteral("21"),
                                QStringLiteral("3"), QStringLiteral("01-İstirahat"), QString(), QStringLiteral("1"),
                                s.kol, s.uyruk};
            for (int k = 1; k <= h.size(); ++k)
                d->setText(r, k, h.at(k - 1));
        }
        // An unticked row is not handed over.
        d->setText(static_cast<int>(liste.size()) + 1, 1, QStringLiteral("0"));
        d->setText(static_cast<int>(liste.size()) + 1, 3, QStringLiteral("99999999990"));
    }

    // Builds and loads the window with a login dialog that answers by itself. Even when it is to
    // be cancelled it fills in all five values, so a test of the cancelled login shows that the
    // answer decides and not an empty record. The quote in the system password checks that it
    // reaches the site unchanged.
    std::unique_ptr<Frm_IseGirisCikisTekTek> pencere(bool girisOnayla = true)
    {
        auto p = std::make_unique<Frm_IseGirisCikisTekTek>(bildirim.get(), kit);
        p->girisGoster = [girisOnayla](Frm_IseGirisCikisTekTek&) {
            SgkGirisBilgisi& g = sgkGiris();
            g.gSgkKullaniciAdi1 = QStringLiteral("12345678901");
            g.gSgkKullaniciAdi2 = QStringLiteral("7");
            g.gSgkSistemSifresi = QStringLiteral("sistem\"şifre");
            g.gSgkIsyeriSifresi = QStringLiteral("işyeri");
            g.gSgkGuvenlikAnahtari = QStringLiteral("K3Y");
            g.gSgkGirisTamam = girisOnayla;
            return girisOnayla;
        };
        p->Form_Load();
        p->resize(1100, 760);
        return p;
    }

    // Our kit, installed by the program's own installer from a loopback server that serves the
    // build's update-server layout (its signatures checked with the build's public key), then
    // pointed at the stand-in site.
    void kitKur()
    {
        // The installation goes under the test's own folder. The old value is kept first, since
        // the variable belongs to the whole test process and TearDown() has to put it back.
        const QString veri = m_klasor.path() + QStringLiteral("/xdg");
        m_eskiXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", veri.toLocal8Bit());
        kit.kitKoku = veri + QStringLiteral("/zerumbo_kit");
        kit.kitKlasoru = kit.kitKoku + QStringLiteral("/zerumbo");
        QDir().mkpath(kit.geciciKlasor);
        m_sunucu = std::make_unique<test::LocalFileServer>(QStringLiteral(NUVRI_KIT_SUNUCUSU),
                                                           m_klasor.path() + QStringLiteral("/istekler"));
        ASSERT_TRUE(m_sunucu->ok()) << m_sunucu->error().toStdString();
        kit.sunucu = m_sunucu->url(QStringLiteral("/"));
        QFile anahtar(QStringLiteral(NUVRI_KIT_SUNUCUSU ".pub"));
        ASSERT_TRUE(anahtar.open(QIODevice::ReadOnly));
        const QString ini = oturum().gProgramYolu + QStringLiteral("/Nuvri.ini");
        // The public key and the server address must be in the ini file before the installer runs,
        // which reads them from there to check and fetch the kit.
        IniDegeriYaz(ini, QStringLiteral("Uretici"), IndirmeAnahtariAyari(), QString::fromLatin1(anahtar.readAll().trimmed()));
        IniDegeriYaz(ini, QStringLiteral("Uretici"), sigortakiti::SunucuAyari(), kit.sunucu);

        sigortakiti::SigortaAktarim aktarim(kit, sigortakiti::Yol::Menu);
        // An ASSERT here leaves only kitKur(), not the test that called it; the test goes on and
        // fails at its own checks.
        ASSERT_TRUE(aktarim.SigortaProgramiHazirla(false)) << mesajlar().join(u'|').toStdString();
        for (const char* ad : {"SigortaliTescil.exe", "quenvira.exe"})
            ASSERT_TRUE(QFileInfo(kit.kitDosyasi(QLatin1String(ad))).isExecutable()) << ad;
        EXPECT_TRUE(QFileInfo(kit.kitDosyasi(QStringLiteral("chrome-win32"))).isDir());
        QFile yerel(kit.surumDosyasi());
        ASSERT_TRUE(yerel.open(QIODevice::ReadOnly));
        EXPECT_TRUE(yerel.readAll().contains("\"quenvira.exe\""));

        QFile ayar(kit.kitDosyasi(QStringLiteral("ayarlar.json")));
        ASSERT_TRUE(ayar.open(QIODevice::WriteOnly));
        ayar.write(QJsonDocument(QJsonObject{{QStringLiteral("sgk_adresi"), site->host()}}).toJson());
    }
    void TearDown() override
    {
        // The kit's programs are separate processes and would outlive a failed test, so they are
        // ended first, while their folder and server are still there.
        const sigortakiti::KitIslemleri islemler(kit);
        islemler.KitSurecleriniKapat(QStringLiteral("SigortaliTescil.exe"));
        islemler.KitSurecleriniKapat(QStringLiteral("quenvira.exe"));
        // The server doubles as the sign that kitKur() changed the environment: it is set right
        // after the variable and before the first check that can fail. An unset variable reads as
        // empty, so an empty old value means removing it again.
        if (m_sunucu) {
            m_sunucu.reset();
            qputenv("XDG_DATA_HOME", m_eskiXdg);
            if (m_eskiXdg.isEmpty())
                qunsetenv("XDG_DATA_HOME");
        }
        BildirimTesti::TearDown();
    }
    // Lets events run until the condition holds or a minute has passed.
    static bool bekle(const std::function<bool()>& kosul)
    {
        QElapsedTimer saat;
        saat.start();
        while (!kosul() && saat.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return kosul();
    }

    // The login for kit mode, where the values travel through a command file. Its system password
    // holds a real backslash followed by a quote, the two characters that JSON must escape.
    static SgkGirisBilgisi giris()
    {
        SgkGirisBilgisi g;
        g.gSgkKullaniciAdi1 = QStringLiteral("12345678901");
        g.gSgkKullaniciAdi2 = QStringLiteral("7");
        g.gSgkSistemSifresi = QStringLiteral("sistem\\\"şifre");
        g.gSgkIsyeriSifresi = QStringLiteral("işyeri");
        g.gSgkGuvenlikAnahtari = QStringLiteral("K3Y");
        return g;
    }

    // The last value the page's field got since the change numbered `ilk` (the site keeps the
    // changes of every test).
    QString alanDegeri(const QString& ad, qsizetype ilk) const
    {
        QString deger;
        const QList<QJsonObject> degisiklikler = site->fieldChanges();
        for (qsizetype i = ilk; i < degisiklikler.size(); ++i)
            if (degisiklikler.at(i).value(QStringLiteral("ad")).toString() == ad)
                deger = degisiklikler.at(i).value(QStringLiteral("deger")).toString();
        return deger;
    }

    static void satirSec(Frm_IseGirisCikisTekTek& p, int satir) { p.SpOgrenci()->goToCell(satir, 2); }

    // Reads the live page, so it and sira() work only with the embedded browser; in kit mode
    // WebBrowser1() is null.
    static QString alan(Frm_IseGirisCikisTekTek& p, const QString& ad, int tur = browser::kText)
    {
        return p.WebBrowser1()->GetFieldValue(ad, tur);
    }

    // The page itself notes the names of its fields in the order they were changed. A page without
    // that list gives an empty one.
    static QStringList sira(Frm_IseGirisCikisTekTek& p)
    {
        return p.WebBrowser1()->RunScript(QStringLiteral("window.sira")).toStringList();
    }

    // The one-by-one windows hold a plain pointer to this window. They are locals of the tests and
    // so are gone before the fixture lets go of it.
    std::unique_ptr<Frm_IseGirisCikisXML> bildirim;
    sigortakiti::KitOrtami kit;
    std::unique_ptr<test::LocalFileServer> m_sunucu;
    QByteArray m_eskiXdg;
};


// Logins are compared with the count taken before, first for a cancelled dialog, which opens the
// login page but posts nothing, and then for a confirmed one, which posts exactly once. The
// counter box shows the rows taken over and the rows done, here 1 and 0: the unticked row is not
// among them.
TEST_F(TekTekPenceresi, LoginSendsTheFiveValuesAndACancelledDialogNothing)
{
    satirlar(true, {{kIlk, QStringLiteral("05.09.2024"), {}}});
    const auto oncesi = site->logins().size();
    auto iptal = pencere(false);
    iptal->Anasayfa_form();
    EXPECT_EQ(site->logins().size(), oncesi);
    EXPECT_EQ(iptal->WebBrowser1()->LocationURL(), site->url(QStringLiteral("/SigortaliTescil/amp/loginldap")));

    auto p = pencere();
    EXPECT_EQ(p->SpOgrenci()->maxRows(), 1);
    EXPECT_EQ(p->TXT_OGRENCI_SAYISI()->text(), u"1 / 0");
    p->Anasayfa_form();
    ASSERT_EQ(site->logins().size(), oncesi + 1);
    const QJsonObject g = site->logins().last();
    EXPECT_EQ(g.value(QStringLiteral("j_username")).toString(), u"12345678901");
    EXPECT_EQ(g.value(QStringLiteral("isyeri_kod")).toString(), u"7");
    EXPECT_EQ(g.value(QStringLiteral("j_password")).toString(), u"sistem\"şifre");
    EXPECT_EQ(g.value(QStringLiteral("isyeri_sifre")).toString(), u"işyeri");
    EXPECT_EQ(g.value(QStringLiteral("isyeri_guvenlik")).toString(), u"K3Y");
}

TEST_F(TekTekPenceresi, EntryFormsAreFilledInOrderAndARowCountsOnce)
{
    // Three rows for the three ways through the entry form: first registration, repeated
    // registration, and the older form. Each has its own insurance code, and the third its own
    // nationality, so a value left over from the row before would be noticed.
    satirlar(true, {{kIlk, QStringLiteral("05.09.2024"), {}},
                    {kTekrar, QStringLiteral("06.09.2024"), {}, QStringLiteral("7")},
                    {kEski, QStringLiteral("07.09.2024"), {}, QStringLiteral("22"), QStringLiteral("SY-SURİYE")}});
    auto p = pencere();
    const QString resim = qEnvironmentVariable("NUVRI_EKRAN_GORUNTUSU");
    if (!resim.isEmpty())
        p->show();
    p->Anasayfa_form();
    ASSERT_EQ(p->SpOgrenci()->maxRows(), 3);

    // A first registration: "button2" is there, so "jobid" is "ilktescil"; the newer form.
    satirSec(*p, 1);
    p->CmdAktar_Click();
    EXPECT_EQ(alan(*p, QStringLiteral("jobid")), u"ilktescil");
    // The whole order is compared, not just the values, as a change to one field can make the page
    // alter others. The older form below has other date and insurance fields and takes two of its
    // boxes the other way round.
    EXPECT_EQ(sira(*p), (QStringList{QStringLiteral("cmb_uyruk"), QStringLiteral("tckno"), QStringLiteral("jobid"),
                                     QStringLiteral("tx_TekIsGirTarGG"), QStringLiteral("tx_TekIsGirTarAA"),
                                     QStringLiteral("tx_TekIsGirTarYY"), QStringLiteral("sigtur"),
                                     QStringLiteral("cbMeslek"), QStringLiteral("csgbiskolukod"),
                                     QStringLiteral("cmb_terormagduru"), QStringLiteral("cmb_Ozurkod"),
                                     QStringLiteral("cmb_eskiHukumlu"), QStringLiteral("cmb_ogrenimDurum"),
                                     QStringLiteral("30gundenaz"), QStringLiteral("cbgorev")}));
    EXPECT_EQ(alan(*p, QStringLiteral("cmb_uyruk"), browser::kSelectText), u"TÜRKİYE");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_TekIsGirTarGG")), u"05");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_TekIsGirTarAA")), u"09");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_TekIsGirTarYY")), u"2024");
    EXPECT_EQ(alan(*p, QStringLiteral("sigtur"), browser::kSelectText), u"19 - Stajyer");
    EXPECT_EQ(alan(*p, QStringLiteral("cbMeslek")), u"9901.02");
    EXPECT_EQ(alan(*p, QStringLiteral("csgbiskolukod"), browser::kSelect), u"10");
    EXPECT_EQ(alan(*p, QStringLiteral("cmb_terormagduru"), browser::kSelect), u"H");
    EXPECT_EQ(alan(*p, QStringLiteral("cmb_ogrenimDurum"), browser::kSelect), u"4");
    EXPECT_EQ(alan(*p, QStringLiteral("cbgorev"), browser::kSelect), u"05");
    // Column 1 of the row turns from 0 to 1 when it is sent. That mark is what keeps the second
    // click below from raising the counter.
    EXPECT_EQ(p->SpOgrenci()->text(1, 1), u"1");
    EXPECT_EQ(p->TXT_OGRENCI_SAYISI()->text(), u"3 / 1");
    // NUVRI_EKRAN_GORUNTUSU=<file.png> keeps a picture of the window over the filled form.
    resimKaydet(p.get());

    // The same row again fills the form again but counts once.
    p->CmdAktar_Click();
    EXPECT_EQ(p->TXT_OGRENCI_SAYISI()->text(), u"3 / 1");

    // A repeated registration: no "button2", so "tekrarTescil".
    satirSec(*p, 2);
    p->CmdAktar_Click();
    EXPECT_EQ(alan(*p, QStringLiteral("jobid")), u"tekrarTescil");
    EXPECT_EQ(alan(*p, QStringLiteral("sigtur"), browser::kSelectText), u"7 - Çırak");
    EXPECT_EQ(p->TXT_OGRENCI_SAYISI()->text(), u"3 / 2");

    // The older form, its fields partly known by name only, without the terror-victim box.
    satirSec(*p, 3);
    p->CmdAktar_Click();
    EXPECT_EQ(sira(*p), (QStringList{QStringLiteral("cmb_uyruk"), QStringLiteral("tckno"), QStringLiteral("jobid"),
                                     QStringLiteral("tx_IsGirTarGG"), QStringLiteral("tx_IsGirTarAA"),
                                     QStringLiteral("tx_IsGirTarYY"), QStringLiteral("cmb_SigTur"),
                                     QStringLiteral("cbMeslek"), QStringLiteral("csgbiskolukod"),
                                     QStringLiteral("cmb_eskiHukumlu"), QStringLiteral("cmb_Ozurkod"),
                                     QStringLiteral("cmb_ogrenimDurum"), QStringLiteral("30gundenaz"),
                                     QStringLiteral("cbgorev")}));
    // Only the part after the dash is matched against the page's list, so "SY-SURİYE" selects
    // "SURİYE". The insurance code is not always the page's own number either: 22 in the row
    // selects the entry that starts with 37.
    EXPECT_EQ(alan(*p, QStringLiteral("cmb_uyruk"), browser::kSelectText), u"SURİYE");
    EXPECT_EQ(alan(*p, QStringLiteral("cmb_SigTur"), browser::kSelectText),
              u"37 - Tamamlayıcı ya da Alan Eğitimi Gören Öğrenciler");
    EXPECT_EQ(alan(*p, QStringLiteral("cbMeslek")), u"9901.02");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_IsGirTarGG")), u"07");
    EXPECT_EQ(p->TXT_OGRENCI_SAYISI()->text(), u"3 / 3");
    EXPECT_EQ(tektek::gMeslekAciklamasi(), u"Stajyer (Öğrenci)");
}

TEST_F(TekTekPenceresi, APageAtAnotherAddressEndsTheStepSilently)
{
    satirlar(true, {{kIlk, QStringLiteral("05.09.2024"), {}}});
    // A fresh session: the site sends the entry page to its login page.
    auto p = pencere(false);
    // Without its session cookie the browser counts as logged out. The short wait with running
    // events lets the deletion take effect before the entry page is asked for.
    p->WebBrowser1()->DeleteAllCookies();
    QElapsedTimer saat;
    saat.start();
    while (saat.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    satirSec(*p, 1);
    // The number of messages is taken before the click, since silence is part of the rule: the row
    // stays at 0, the counter does not move and no message appears.
    const int mesajlar = static_cast<int>(m_dialoglar.messages().size());
    p->CmdAktar_Click();
    EXPECT_EQ(p->WebBrowser1()->LocationURL(), site->url(QStringLiteral("/SigortaliTescil/amp/loginldap")));
    EXPECT_EQ(p->SpOgrenci()->text(1, 1), u"0");
    EXPECT_EQ(p->TXT_OGRENCI_SAYISI()->text(), u"1 / 0");
    EXPECT_EQ(static_cast<int>(m_dialoglar.messages().size()), mesajlar);
}

TEST_F(TekTekPenceresi, TheExitFormTakesADecemberEntryIntoTheMonthBeforeJanuary)
{
    // The working month is set before the window is built. With January 2025, the entry on
    // 20.12.2024 belongs to the month before and the exit on 10.01.2025 to the working month.
    oturum().gIslemYili = 2025;
    oturum().gIslemAyi = 1;
    satirlar(false, {{kIlk, QStringLiteral("20.12.2024"), QStringLiteral("10.01.2025")}});
    auto p = pencere();
    EXPECT_EQ(p->islemTuru(), u"Ç");
    p->Anasayfa_form();
    satirSec(*p, 1);
    p->CmdAktar_Click();
    EXPECT_EQ(alan(*p, QStringLiteral("tx_TekIsCikTarGG")), u"10");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_TekIsCikTarAA")), u"01");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_TekIsCikTarYY")), u"2025");
    EXPECT_EQ(alan(*p, QStringLiteral("isegirisgun1")), u"20");
    EXPECT_EQ(alan(*p, QStringLiteral("isegirisay1")), u"12");
    EXPECT_EQ(alan(*p, QStringLiteral("isegirisgun2")), u"");
    EXPECT_EQ(alan(*p, QStringLiteral("istencikgun1")), u"");  // the page had put 15 there
    // 1.234,50 with 21 days and 3 missing days comes from columns 14 to 17, the month before. The
    // working month's count in column 12 is 0, so its missing-day field stays empty.
    EXPECT_EQ(alan(*p, QStringLiteral("heu1")), u"1.234,50");
    EXPECT_EQ(alan(*p, QStringLiteral("gun1")), u"21");
    EXPECT_EQ(alan(*p, QStringLiteral("eksikgunsayisi")), u"3");
    EXPECT_EQ(alan(*p, QStringLiteral("eksikgunnedeni")), u"1");
    EXPECT_EQ(alan(*p, QStringLiteral("eksikgunsayisi2")), u"");  // 0 missing days: untouched
    EXPECT_EQ(alan(*p, QStringLiteral("txtnedenKodu")), u"4");
    EXPECT_EQ(alan(*p, QStringLiteral("cbMeslekAciklama")), u"Stajyer (Öğrenci)");
    EXPECT_EQ(alan(*p, QStringLiteral("csgbiskolukod"), browser::kSelect), u"10");
    const QStringList s = sira(*p);
    // last() may not be called on an empty list, which is what sira() gives when the page has no
    // record, so the test stops here in that case.
    ASSERT_FALSE(s.isEmpty());
    // The order is part of the rule: the document kind goes in before the entry day, the exit
    // reason before the occupation text, and the sector comes last.
    EXPECT_EQ(s.last(), u"csgbiskolukod");
    EXPECT_LT(s.indexOf(QStringLiteral("belgetur1")), s.indexOf(QStringLiteral("isegirisgun1")));
    EXPECT_LT(s.indexOf(QStringLiteral("txtnedenKodu")), s.indexOf(QStringLiteral("cbMeslekAciklama")));
    EXPECT_EQ(p->TXT_OGRENCI_SAYISI()->text(), u"1 / 1");
}

TEST_F(TekTekPenceresi, TheControlCheckReadsEachStudentsResultPage)
{
    satirlar(true, {{kIlk, QStringLiteral("05.09.2024"), {}},
                    {kTekrar, QStringLiteral("06.09.2024"), {}},
                    {kEski, QStringLiteral("07.09.2024"), {}}});
    auto p = pencere();
    p->Anasayfa_form();
    p->CMD_KONTROL_Click();
    p->CMD_BASLAT_Click();
    grid::SpreadGrid* k = p->vaSpread1();
    ASSERT_EQ(k->maxRows(), 3);
    EXPECT_EQ(k->text(1, 8), u"05.09.2024");
    EXPECT_EQ(k->text(1, 9), u"06.09.2024");
    EXPECT_EQ(k->text(1, 10), u"EVR-17");
    EXPECT_EQ(k->cellBackColor(1, 2), QColor(0, 255, 0));
    // The second line's date stands one place further right: p moves, and the later date wins.
    EXPECT_EQ(k->text(2, 8), u"01.10.2024");
    EXPECT_EQ(k->text(2, 9), u"02.10.2024");
    EXPECT_EQ(k->text(2, 10), u"EVR-20");
    // No result line: red, the list's own date stays.
    EXPECT_EQ(k->cellBackColor(3, 2), QColor(255, 0, 0));
    EXPECT_EQ(k->cellForeColor(3, 2), QColor(255, 255, 255));
    EXPECT_EQ(k->text(3, 8), u"07.09.2024");
    EXPECT_TRUE(QFile::exists(oturum().gProgramYolu + QStringLiteral("/HTML.ini")));
}

TEST_F(TekTekPenceresi, KitModeWritesTheCommandAndCountsARowOnce)
{
    // Kit mode is taken from the notification window when the one-by-one window loads, so it is
    // set before pencere(). Asking for it is not enough: without the program in the kit folder the
    // window reports no kit mode and takes over no rows.
    bildirim->setIsWindows11(true);
    satirlar(true, {{kIlk, QStringLiteral("05.09.2024"), {}}});
    // Without the kit's program the window stays empty.
    auto bos = pencere();
    EXPECT_FALSE(bos->win11());
    EXPECT_EQ(bos->SpOgrenci()->maxRows(), 0);

    QDir().mkpath(kit.kitKlasoru);
    QFile program(kit.kitKlasoru + QStringLiteral("/SigortaliTescil.exe"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // A script that ends at once stands for the kit's program, so the command file stays as the
    // window wrote it. It needs the execute right to be startable.
    program.write("#!/bin/sh\nexit 0\n");
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    auto p = pencere();
    ASSERT_TRUE(p->win11());
    EXPECT_EQ(p->WebBrowser1(), nullptr);
    EXPECT_FALSE(p->findChild<QPushButton*>(QStringLiteral("CMD_KONTROL"))->isEnabled());
    satirSec(*p, 1);
    p->CmdAktar_Click();
    p->CmdAktar_Click();
    QFile komut(kit.kitKlasoru + QStringLiteral("/modernbw/command.json"));
    ASSERT_TRUE(komut.open(QIODevice::ReadOnly));
    const QByteArray metin = komut.readAll();
    // The file starts with the three bytes of the UTF-8 byte order mark, directly followed by the
    // JSON text. The command name and the identity number come first, in this order.
    EXPECT_TRUE(metin.startsWith("\xEF\xBB\xBF{\"komut\":\"isegiris\",\"tc_kimlik\":\"11111111110\""));
    EXPECT_EQ(p->TXT_OGRENCI_SAYISI()->text(), u"1 / 1");
}

TEST_F(TekTekPenceresi, OurKitFillsTheSitesEntryFormFromTheWindowsCommand)
{
    // kitKur() changes the kit's paths, so it has to come before the window is built with them.
    // From here on a separate program fills the form, and the test learns of it only through the
    // site's records, hence the waits.
    kitKur();
    bildirim->setIsWindows11(true);
    satirlar(true, {{kTekrar, QStringLiteral("06.09.2024"), {}, QStringLiteral("7")}});
    auto p = pencere();
    ASSERT_TRUE(p->win11());
    // The login dialog of kit mode hands the login to the kit as the search command.
    p->girisGoster = [this](Frm_IseGirisCikisTekTek&) {
        sgkGiris() = giris();
        sgkGiris().gSgkGirisTamam = true;
        return sigortakiti::TarayiciKanali(kit).AramaYaz(sgkGiris());
    };
    const auto oncesi = site->logins().size();
    p->Anasayfa_form();
    // The row may be sent only after the kit has logged in; the search command and the row's
    // command are separate steps of the same running program.
    ASSERT_TRUE(bekle([&] { return site->logins().size() > oncesi; }));
    EXPECT_EQ(site->logins().last().value(QStringLiteral("j_password")).toString(), u"sistem\\\"şifre")
        << QJsonDocument(site->logins().last()).toJson().toStdString();

    satirSec(*p, 1);
    const qsizetype ilk = site->fieldChanges().size();
    p->CmdAktar_Click();
    EXPECT_EQ(p->TXT_OGRENCI_SAYISI()->text(), u"1 / 1");
    // "cbgorev" is the last field of the entry form, so once it has a value the fields before it
    // have been filled too and can be checked without further waiting.
    ASSERT_TRUE(bekle([&] { return !alanDegeri(QStringLiteral("cbgorev"), ilk).isEmpty(); }));
    EXPECT_EQ(alanDegeri(QStringLiteral("tckno"), ilk), kTekrar);
    EXPECT_EQ(alanDegeri(QStringLiteral("jobid"), ilk), u"tekrarTescil");
    EXPECT_EQ(alanDegeri(QStringLiteral("tx_TekIsGirTarGG"), ilk), u"06");
    EXPECT_EQ(alanDegeri(QStringLiteral("tx_TekIsGirTarAA"), ilk), u"09");
    EXPECT_EQ(alanDegeri(QStringLiteral("sigtur"), ilk), u"7 - Çırak");
    EXPECT_EQ(alanDegeri(QStringLiteral("cbMeslek"), ilk), u"9901.02");
    EXPECT_EQ(alanDegeri(QStringLiteral("csgbiskolukod"), ilk), u"10");
    EXPECT_EQ(alanDegeri(QStringLiteral("cbgorev"), ilk), u"05");

    // KAPAT sends close: the kit's program ends.
    p->CmdCikis_Click();
    EXPECT_TRUE(bekle([&] { return !sigortakiti::KitIslemleri(kit).ProcessCalisiyorMu(QStringLiteral("SigortaliTescil.exe")); }));
}

TEST_F(TekTekPenceresi, OurKitBringsTheSitesDatesIntoTheReadBackGrid)
{
    // The whole way of the read-back: students from the database into the grid, a query by the
    // kit's second program, and its answers back into the grid's rows. The window's own login
    // dialog is answered with no, and the login is sent straight through the query channel
    // instead.
    kitKur();
    sinif(QStringLiteral("1"), QStringLiteral("12-A"), 19);
    test::Ogrenci a;
    a.tc = kIlk;
    ogrenci(QStringLiteral("1"), a);
    test::Ogrenci b;
    b.no = QStringLiteral("0043");
    b.tc = kEski;
    ogrenci(QStringLiteral("1"), b);

    // Loading in kit mode writes the open command and starts our query program.
    Frm_IseGirisTarihiAl_SGK p(nullptr, kit);
    p.girisGoster = [](Frm_IseGirisTarihiAl_SGK&) { return false; };
    ASSERT_TRUE(p.win11_kontrol());
    const auto oncesi = site->logins().size();
    ASSERT_TRUE(sigortakiti::SorguKanali(kit).AramaYaz(giris()));
    ASSERT_TRUE(bekle([&] { return site->logins().size() > oncesi; }));

    p.CMD_GOSTER_Click();
    grid::SpreadGrid* g = p.ogrenciIzgarasi();
    ASSERT_EQ(g->maxRows(), 2);
    g->setChecked(1, 1, true);
    g->setChecked(2, 1, true);
    // The answer must be queued before the click, because the start asks a question and does not
    // return until it has run through.
    m_dialoglar.queueAnswer(ui::Answer::Ok);
    p.CMD_BASLAT_Click();
    // The order of the two students in the grid is not taken for granted: the row of kIlk is
    // looked up, and 3 minus it gives the other one, 2 for 1 and 1 for 2.
    const int ilk = g->text(1, sigortakiti::geri::Tc) == kIlk ? 1 : 2;
    const int eski = 3 - ilk;
    EXPECT_EQ(g->text(ilk, sigortakiti::geri::SgkTarih), u"05.09.2024");
    EXPECT_EQ(g->text(ilk, sigortakiti::geri::EvrakTarihi), u"06.09.2024");
    EXPECT_EQ(g->text(ilk, sigortakiti::geri::EvrakSayisi), u"EVR-17");
    // The last four digits of the site's number move to the front: 1234567890123 is split into
    // 123456789 and 0123 and put together as 0123123456789.
    EXPECT_EQ(g->text(ilk, sigortakiti::geri::SgkSicil), u"0123123456789");
    EXPECT_EQ(g->cellBackColor(ilk, 4), QColor(173, 216, 230));
    // SGK holds nothing for the other student: only its colour changes.
    EXPECT_EQ(g->cellBackColor(eski, 4), QColor(255, 77, 77));
    EXPECT_TRUE(g->text(eski, sigortakiti::geri::SgkTarih).isEmpty());

    ASSERT_TRUE(sigortakiti::SorguKanali(kit).KapanisYaz());
    EXPECT_TRUE(bekle([&] { return !sigortakiti::KitIslemleri(kit).ProcessCalisiyorMu(QStringLiteral("quenvira.exe")); }));
}

TEST_F(TekTekPenceresi, TheNotificationWindowOffersTheOneByOneWindowOnceItIsRegistered)
{
    // The button is set when a window is prepared, so a first window is made before the
    // registration and a new one after it.
    Frm_IseGirisCikisXML once;
    once.PencereyiHazirla();
    EXPECT_FALSE(once.findChild<QPushButton*>(QStringLiteral("CMD_TEK_TEK"))->isEnabled());

    IseGirisCikisPencereleriniKaydet();
    TarayiciSecimiKaydet([] { return QStringLiteral("IE"); });
    Frm_IseGirisCikisXML w;
    w.PencereyiHazirla();
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("CMD_TEK_TEK"))->isEnabled());
    // Declared after w and therefore destroyed before it, so the window is already gone when the
    // notification window it was opened over is destroyed.
    std::unique_ptr<QWidget> p(PencereOlustur(QStringLiteral("Frm_IseGirisCikisTekTek"), &w));
    EXPECT_NE(qobject_cast<Frm_IseGirisCikisTekTek*>(p.get()), nullptr);
    // The browser choice and the window register belong to the whole process. Both are emptied
    // again so that later tests start without them.
    TarayiciSecimiKaydet({});
    PencereKayitlariniTemizle();
}

}  // namespace
