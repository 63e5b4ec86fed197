/*
 * Puts a frame with a progress bar under it into a window's layout and places a browser in that
 * frame. Both browser methods work on the frame the constructor builds, so they need an object
 * made with a window and a layout. Qt's parent links own the widgets; this class only keeps
 * pointers to them.
 */
#include "jobnotice/tektek/TarayiciYeri.h"

#include "platform/browser/WebBrowser.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QProgressBar>

#include <algorithm>

namespace nuvri::tektek {

TarayiciYeri::TarayiciYeri(QWidget* pencere, QBoxLayout* duzen, Cubuk cubuk)
{
    m_cerceve = new QGroupBox(pencere);
    m_cerceve->setObjectName(QStringLiteral("FraWeb"));
    auto* icDuzen = new QVBoxLayout(m_cerceve);
    icDuzen->setContentsMargins(2, 2, 2, 2);
    m_ilerleme = new QProgressBar(pencere);
    m_ilerleme->setObjectName(QStringLiteral("ProgressBar1"));
    m_ilerleme->setRange(0, 100);
    m_ilerleme->setValue(0);
    if (cubuk == Cubuk::Ince) {
        m_ilerleme->setMaximumHeight(12);
        m_ilerleme->setTextVisible(false);
    }
    duzen->addWidget(m_cerceve, 4);
    duzen->addWidget(m_ilerleme);
}

browser::WebBrowser* TarayiciYeri::TarayiciOlustur() const
{
    auto* web = new browser::WebBrowser(m_cerceve);
    web->setObjectName(QStringLiteral("WebBrowser1"));
    m_cerceve->layout()->addWidget(web);
    QProgressBar* ilerleme = m_ilerleme;
    QObject::connect(web, &browser::WebBrowser::ProgressChange, ilerleme, [ilerleme](int deger, int en) {
        // A maximum of 0 would turn the bar into a busy indicator, hence at least 1. QProgressBar
        // ignores a value outside its range, so a negative one is raised to 0.
        ilerleme->setRange(0, std::max(en, 1));
        ilerleme->setValue(std::max(deger, 0));
    });
    return web;
}

void TarayiciYeri::TarayiciyiAl(browser::WebBrowser* web) const
{
    // Only the parent and the layout change here; the link to the bar is made in TarayiciOlustur
    // alone.
    web->setParent(m_cerceve);
    m_cerceve->layout()->addWidget(web);
}

}  // namespace nuvri::tektek
