// The window kit: buttons, boxes, tabs, panels, sizes and the messages around a change.
#include "core/lib/PencereAraclari.h"

#include <functional>

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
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

QString UygulamaBasligi()
{
    const QString ad = QCoreApplication::applicationName();
    return ad.isEmpty() ? QStringLiteral("Nuvri") : ad;
}

QPushButton* DugmeOlustur(QWidget* ust, const QString& baslik, const QString& ad)
{
    auto* b = new QPushButton(baslik, ust);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* KutuOlustur(QWidget* ust, const QString& ad, int uzunluk)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(ad);
    if (uzunluk > 0)
        k->setMaxLength(uzunluk);
    return k;
}

QTabBar* HarfSekmeleri(QWidget* ust, const QStringList& basliklar)
{
    auto* sekmeler = new QTabBar(ust);
    sekmeler->setObjectName(QStringLiteral("TabStrip1"));
    for (const QString& harf : basliklar)
        sekmeler->addTab(harf);
    sekmeler->setExpanding(false);
    sekmeler->setUsesScrollButtons(true);
    return sekmeler;
}

void PaneliGoster(QWidget* panel, int solTwip, int ustTwip)
{
    // 15 twips to the pixel of a 96-dpi screen, the measure the panels were placed in.
    panel->move(solTwip / 15, ustTwip / 15);
    panel->adjustSize();
    panel->raise();
    panel->show();
}

bool PaneliAcKapa(QWidget* panel, int solTwip, int ustTwip)
{
    if (panel->isVisible()) {
        panel->hide();
        return false;
    }
    PaneliGoster(panel, solTwip, ustTwip);
    return true;
}

ui::Answer KayitSorusu()
{
    return ui::messageBox(QStringLiteral("Bilgileriniz kayıt edilsin mi?"), ui::Buttons::YesNoCancel,
                          ui::Icon::Question, UygulamaBasligi());
}

void BosSahaUyarisi(QLineEdit* saha, const QString& mesaj)
{
    ui::messageBox(mesaj, ui::Buttons::Ok, ui::Icon::None, UygulamaBasligi());
    saha->clear();
    saha->setFocus();
}

void DegisiklikHatasiGoster(const QString& neYapilamadi, const db::Error& hata)
{
    ui::messageBox(neYapilamadi + QStringLiteral("\n") + hata.message() +
                       QStringLiteral("\nBilgilerde hiçbir değişiklik yapılmadı."),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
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

QHash<QString, QObject*> AdlarlaBul(const QObject* kok, const QSet<QString>& adlar,
                                    const QMetaObject& tur)
{
    // findChild's order: an object's children, then each child's own in turn.
    QHash<QString, QObject*> bulunan;
    const std::function<void(const QObject*)> gez = [&](const QObject* ust) {
        for (QObject* c : ust->children())
            if (tur.cast(c) && adlar.contains(c->objectName()) && !bulunan.contains(c->objectName()))
                bulunan.insert(c->objectName(), c);
        for (QObject* c : ust->children())
            gez(c);
    };
    gez(kok);
    return bulunan;
}

} // namespace nuvri
