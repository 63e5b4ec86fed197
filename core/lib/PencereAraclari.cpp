#include "core/lib/PencereAraclari.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvri {

namespace {

// What the window manager adds around a window: the borders and the title bar.
constexpr int kKenar = 8;
constexpr int kBaslikCubugu = 32;

// The window's layout moves into a scrolled area that fills the window; `sabitAlt` (when it
// is an item of that layout) stays below the area.
void icerigiKaydir(QWidget* pencere, QLayout* duzen, QWidget* sabitAlt)
{
    QWidget* odak = pencere->focusWidget();
    const QMargins kenar = duzen->contentsMargins();
    if (sabitAlt && duzen->indexOf(sabitAlt) >= 0)
        duzen->removeWidget(sabitAlt);
    else
        sabitAlt = nullptr;

    auto* kaydirma = new QScrollArea(pencere);
    kaydirma->setObjectName(QStringLiteral("PencereKaydirma"));
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidgetResizable(true);
    auto* icerik = new QWidget;
    icerik->setObjectName(QStringLiteral("PencereIcerigi"));
    icerik->setLayout(duzen);  // takes the layout and the widgets in it from the window
    kaydirma->setWidget(icerik);

    auto* yeni = new QVBoxLayout(pencere);
    yeni->setContentsMargins(0, 0, 0, 0);
    yeni->setSpacing(0);
    yeni->addWidget(kaydirma, 1);
    if (sabitAlt) {
        auto* alt = new QVBoxLayout;
        alt->setContentsMargins(kenar.left(), std::max(duzen->spacing(), 0), kenar.right(), kenar.bottom());
        alt->addWidget(sabitAlt);
        yeni->addLayout(alt);
    }
    // Frames the window places over its content by hand stay in front of it.
    kaydirma->lower();
    if (pencere->isVisible())
        kaydirma->show();
    if (odak)
        odak->setFocus();
}

} // namespace

QPushButton* PencereDugmesi(QWidget* ust, const QString& ad, const QString& metin)
{
    auto* d = new QPushButton(metin, ust);
    d->setObjectName(ad);
    d->setAutoDefault(true);
    return d;
}

QSize PencereAlani(const QWidget* pencere)
{
    const QScreen* ekran = pencere && pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QRect alan = ekran->availableGeometry();
    return QSize(alan.width() - 2 * kKenar, alan.height() - kBaslikCubugu - kKenar);
}

void PencereBoyutu(QWidget* pencere, int genislik, int yukseklik, QWidget* sabitAlt)
{
    if (!pencere)
        return;
    const QSize alan = PencereAlani(pencere);
    pencere->ensurePolished();
    if (QLayout* duzen = pencere->layout()) {
        const QSize gereken = duzen->totalMinimumSize();
        if (gereken.width() > alan.width() || gereken.height() > alan.height())
            icerigiKaydir(pencere, duzen, sabitAlt);
    }
    if (pencere->minimumWidth() > alan.width() || pencere->minimumHeight() > alan.height())
        pencere->setMinimumSize(std::min(pencere->minimumWidth(), alan.width()),
                                std::min(pencere->minimumHeight(), alan.height()));
    pencere->resize(std::min(genislik, alan.width()), std::min(yukseklik, alan.height()));
}

} // namespace nuvri
