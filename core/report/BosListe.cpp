// The collector reports and their preview.
#include "core/report/BosListe.h"

#include "core/report/RaporOnizleme.h"

#include <QEvent>
#include <QWidget>

namespace nuvri {

namespace {

// The collectors' preview goes back to maximised whenever it is restored to a normal size.
class EkraniKapla : public QObject {
public:
    using QObject::QObject;

protected:
    // Puts a window without any of the three states back to maximised. That raises another state
    // change, but the maximised bit is then set, so the test fails and the filter does not loop.
    // The event itself is passed on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            if (auto* w = qobject_cast<QWidget*>(watched))
                if (!(w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
                    w->setWindowState(w->windowState() | Qt::WindowMaximized);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

report::Collector AR_BosListe()
{
    return report::Collector(QStringLiteral("AR_BosListe"));
}

report::Collector AR_BosListe_1()
{
    return report::Collector(QStringLiteral("AR_BosListe_1"));
}

QString BosListeDosyaAdi()
{
    return QStringLiteral("Nuvri Liste");
}

int AR_BosListeGoster(report::Collector& toplayici, QWidget* ust)
{
    RaporOnizleme onizleme(toplayici.name(), toplayici.take(), report::Collector::collectorMargins(),
                           BosListeDosyaAdi(), ust);
    // Installed before the preview is shown, so that it covers the whole time the dialog runs. The
    // window is the filter's parent and deletes it.
    onizleme.pencere().installEventFilter(new EkraniKapla(&onizleme.pencere()));
    return onizleme.goster();
}

}  // namespace nuvri
