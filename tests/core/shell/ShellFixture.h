// What the shell's tests share: a fresh data root as the working context, scripted dialogs,
// ending the program intercepted, and a driver that works the modal windows of a flow.
#pragma once

#include "core/lib/Shutdown.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/MenuCalistir.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nuvri::test {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oturum() = OturumBilgisi();
        CalismaBaglamiKur(m_tmp.path());
        m_kapsam = std::make_unique<ui::ScopedDialogs>(m_dialogs);
        setTerminateHandler([this](int kod) { m_sonlanmaKodu = kod; });
        PencereKayitlariniTemizle();
        MenuIslemleriniTemizle();
    }

    void TearDown() override
    {
        TumVeritabanlariniKapat();
        oturum() = OturumBilgisi();
        PencereKayitlariniTemizle();
        MenuIslemleriniTemizle();
        setTerminateHandler({});
        m_kapsam.reset();
    }

    // The texts of every message shown so far.
    QStringList mesajlar() const
    {
        QStringList metinler;
        for (const auto& m : m_dialogs.messages())
            metinler << m.message.text;
        return metinler;
    }

    TempFolder m_tmp;
    ui::ScriptedDialogs m_dialogs;
    std::unique_ptr<ui::ScopedDialogs> m_kapsam;
    std::optional<int> m_sonlanmaKodu;
};

// Works the modal windows of a flow, one step per window in the order they appear: a step
// waits until a visible window of its name is there and acts on it. Clicks are posted, so a
// window that opens another modal window does so in the event loop, as with a user. Windows
// still open after the time limit are closed, so a broken flow fails instead of hanging.
class PencereSurucusu : public QObject {
public:
    using Adim = std::function<void(QWidget*)>;

    explicit PencereSurucusu(int sinirMs = 60000)
        : m_sinir(sinirMs)
    {
        connect(&m_zamanlayici, &QTimer::timeout, this, [this] { bak(); });
        m_zamanlayici.start(10);
    }

    // `hazir`: the step also waits for this (a flow that must have reached a point first).
    void ekle(const QString& pencereAdi, Adim adim, std::function<bool()> hazir = {})
    {
        m_adimlar.push_back({pencereAdi, std::move(adim), std::move(hazir)});
    }
    bool bitti() const { return m_adimlar.empty(); }
    bool zamanAsimi() const { return m_zamanAsimi; }
    QStringList yapilanlar() const { return m_yapilanlar; }

    static void tikla(QWidget* pencere, const QString& dugmeAdi)
    {
        auto* d = pencere->findChild<QPushButton*>(dugmeAdi);
        ASSERT_NE(d, nullptr) << dugmeAdi.toStdString();
        QTimer::singleShot(0, d, [d] { d->click(); });
    }

private:
    void bak()
    {
        if (m_sinir.hasExpired()) {
            m_zamanAsimi = true;
            m_adimlar.clear();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                    d->done(QDialog::Rejected);
            }
            return;
        }
        if (m_adimlar.empty() || (m_adimlar.front().hazir && !m_adimlar.front().hazir()))
            return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->objectName() == m_adimlar.front().pencere) {
                Bekleyen adim = std::move(m_adimlar.front());
                m_adimlar.erase(m_adimlar.begin());
                m_yapilanlar << adim.pencere;
                adim.adim(w);
                return;
            }
        }
    }

    QTimer m_zamanlayici;
    QDeadlineTimer m_sinir;
    struct Bekleyen {
        QString pencere;
        Adim adim;
        std::function<bool()> hazir;
    };
    std::vector<Bekleyen> m_adimlar;
    QStringList m_yapilanlar;
    bool m_zamanAsimi = false;
};

}  // namespace nuvri::test
