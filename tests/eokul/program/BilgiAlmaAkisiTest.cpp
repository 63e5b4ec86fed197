// From the page the transfer program is started on into the e-Okul window and, on an
// attendance page, the attendance window in its mode, over the stand-in MEBBİS and e-Okul site
// with the page map read from a local HTTPS server, as the program reads it.
#include "eokul/program/AktarimUygulamasi.h"
#include "eokul/program/EOkulProgramPencereleri.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "eokul/sayfa/EOkulSayfaHaritasi.h"
#include "eokul/sayfa/frmInternettenBilgiAlma.h"
#include "eokul/sayfa/frmLoginEOkul.h"
#include "platform/browser/clsEOkul.h"
#include "platform/net/Tls.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/eokul/sayfa/EOkulSiteTesti.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace nuvri::eokul {
namespace {

// Stands in for the attendance window in this test: what it was opened with.
struct AcilanDevam {
    int sayi = 0;
    QVariant isIsletme;
    QVariant chkEokuldanMorvuya;
    QWidget* sahip = nullptr;
};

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

class BilgiAlmaAkisi : public EOkulSiteTesti {
protected:
    void SetUp() override
    {
        EOkulSiteTesti::SetUp();
        if (HasFatalFailure())
            return;
        EOkulSiteOrtami& o = EOkulSiteOrtami::al();
        site->setConfig(QJsonObject{{QStringLiteral("kurumlar"), QJsonArray{QStringLiteral("Merkez MTAL")}}});
        QDir().mkpath(m_tmp.file(QStringLiteral("harita")));
        m_harita = std::make_unique<test::LocalHttpServer>(m_tmp.file(QStringLiteral("harita")), &o.otorite);
        ASSERT_TRUE(m_harita->ok()) << m_harita->error().toStdString();
        net::setTrustedCertificates(o.otorite.caFile);
        const QString genel = site->url(QStringLiteral("/eokul/Genel.aspx"));
        m_harita->setAnswer(QStringLiteral("webLoginURLMebbis|%1;webMainPageURL|%2;webOgrenciKurumIslemleriPageURL|%3;"
                                           "webOgrenciKurumIslemleriPageURL2|%3;webDevamsizPageURL|%3")
                                .arg(site->url(QStringLiteral("/mebbis/giris")), anaSayfa(), genel)
                                .toUtf8());

        CalismaBaglamiKur(m_tmp.path());
        QFile ini(m_tmp.file(QStringLiteral("Nuvri.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Uretici]\r\nEOkulHaritaAdresi=%1\r\n").arg(m_harita->url(QStringLiteral("/"))).toUtf8());
        ini.close();
        EOkulIslevleri().bakanlikSunuculari = {QStringLiteral("127.0.0.1")};
        EOkulGenelHarita() = EOkulSayfaHaritasi();

        PencereKayitlariniTemizle();
        EOkulProgramPencereleriniKaydet();
        PencereKaydet(QStringLiteral("frmLiseDevamsizlikAktar_Yeni"),
                      [this](QWidget* ust) { return new SahteDevamPenceresi(ust, m_devam); });
    }

    void TearDown() override
    {
        PencereKayitlariniTemizle();
        net::setTrustedCertificates(QString());
        oturum() = OturumBilgisi();
    }

    QString anaSayfa() const { return site->url(QStringLiteral("/eokul/Ana.aspx")); }

    // The user logs in on the page behind the login dialog and says so.
    void giristeGirisYaptimDe()
    {
        auto* zamanlayici = new QTimer(qApp);
        QObject::connect(zamanlayici, &QTimer::timeout, zamanlayici, [zamanlayici] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<frmLoginEOkul*>(w);
                if (!d || !d->isVisible())
                    continue;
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
        giristeGirisYaptimDe();
        QPointer<frmInternettenBilgiAlma> w = qobject_cast<frmInternettenBilgiAlma*>(BilgiAlmaPenceresiniAc(sayfa));
        EXPECT_NE(w, nullptr);
        if (!w)
            return w;
        bool bitti = false;
        QObject::connect(w, &frmInternettenBilgiAlma::IlkEtkinlesmeBitti, [&bitti] { bitti = true; });
        bekle([&] { return bitti; });
        EXPECT_TRUE(bitti) << "the first connection did not end";
        return w;
    }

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

    static bool gorunur(QWidget* w, const char* dugme)
    {
        return !w->findChild<QPushButton*>(QString::fromLatin1(dugme))->isHidden();
    }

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
        m_devam = {};
        QPointer<frmInternettenBilgiAlma> w = ac(d.sayfa);
        ASSERT_NE(w, nullptr);
        bekle([this] { return m_devam.sayi > 0; });

        EXPECT_EQ(browser::EOkul().mWURL, site->url(QStringLiteral("/eokul/Genel.aspx")));
        EXPECT_EQ(m_devam.sayi, 1);
        EXPECT_EQ(m_devam.isIsletme, QVariant(d.isletme));
        EXPECT_EQ(m_devam.chkEokuldanMorvuya, QVariant(true));
        EXPECT_EQ(m_devam.sahip, w.data());
        EXPECT_EQ(w->Aktarim_Turu, 1);
        EXPECT_TRUE(gorunur(w, "cmdDevamsizlikIsletme"));
        EXPECT_TRUE(gorunur(w, "cmdDevamsizlikBilgileri_Yeni"));
        EXPECT_FALSE(gorunur(w, "cmdSinifBilgileri"));
        EXPECT_FALSE(gorunur(w, "cmdOgrenciBilgileri"));
        EXPECT_EQ(uyarilar(), QStringList());

        // Closing the window ends it and its reading windows.
        w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(w, nullptr);
    }
}

TEST_F(BilgiAlmaAkisi, TheStudentPageConnectsAndOffersTheClassAndStudentButtonsOnly)
{
    QPointer<frmInternettenBilgiAlma> w = ac(AktarimSayfasi::Ogrenci);
    ASSERT_NE(w, nullptr);
    QApplication::processEvents(QEventLoop::AllEvents, 300);

    EXPECT_EQ(browser::EOkul().mWURL, anaSayfa());
    EXPECT_EQ(w->Aktarim_Turu, 0);
    EXPECT_TRUE(gorunur(w, "cmdSinifBilgileri"));
    EXPECT_TRUE(gorunur(w, "cmdOgrenciBilgileri"));
    EXPECT_FALSE(gorunur(w, "cmdDevamsizlikIsletme"));
    EXPECT_FALSE(gorunur(w, "cmdDevamsizlikBilgileri_Yeni"));
    EXPECT_EQ(m_devam.sayi, 0);
    EXPECT_EQ(uyarilar(), QStringList());
    delete w.data();
}

TEST_F(BilgiAlmaAkisi, OpenedByNameAloneTheWindowReadsNoMapAndAsksForNoLogin)
{
    std::unique_ptr<QWidget> w(PencereOlustur(QStringLiteral("frmInternettenBilgiAlma"), nullptr));
    ASSERT_NE(w, nullptr);
    w->show();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    EXPECT_TRUE(m_harita->requests().isEmpty());
    for (QWidget* u : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<frmLoginEOkul*>(u), nullptr);
    EXPECT_TRUE(m_diyaloglar.messages().isEmpty());
}

}  // namespace
}  // namespace nuvri::eokul
