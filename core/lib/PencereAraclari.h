// What many windows build alike: the program's title, the push button and the text box of
// the windows, the letter tabs over a record list, floating panels, the window's opening size,
// and the few messages and the busy cursor around a change of the database.
#pragma once

#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QLineEdit;
class QObject;
struct QMetaObject;
class QPushButton;
class QTabBar;
class QWidget;

namespace nuvri {

// The program's title, used by the save question and other application-titled boxes.
QString UygulamaBasligi();

// The push button of the windows: caption and objectName. It is never a dialog default
// button, so Enter in a box never presses a button by itself; Enter on the focused button
// presses it (the application-wide button keys, ui::installButtonKeys).
QPushButton* DugmeOlustur(QWidget* ust, const QString& baslik, const QString& ad);

// A line edit of the windows with its objectName and, when `uzunluk` > 0, its longest text.
QLineEdit* KutuOlustur(QWidget* ust, const QString& ad, int uzunluk = 0);

// The letter tabs "TabStrip1" over a record list: one tab per caption, as wide as its text,
// scrolling when they do not fit.
QTabBar* HarfSekmeleri(QWidget* ust, const QStringList& basliklar);

// Shows a floating panel of a window at a place given in twips, in front of the rest.
void PaneliGoster(QWidget* panel, int solTwip, int ustTwip);
// A shown panel is hidden (false); a hidden one is shown as PaneliGoster shows it (true).
bool PaneliAcKapa(QWidget* panel, int solTwip, int ustTwip);

// "Bilgileriniz kayıt edilsin mi?" with Yes, No and Cancel.
ui::Answer KayitSorusu();

// A required field of a change left empty: the warning under the program's title, then the
// field is emptied and takes the focus.
void BosSahaUyarisi(QLineEdit* saha, const QString& mesaj);

// A change the database refused: what was tried and why; nothing was changed.
void DegisiklikHatasiGoster(const QString& neYapilamadi, const db::Error& hata);

// Runs a change of the database under the busy cursor. A change the database refused is
// reported with `neYapilamadi` and gives nothing.
template <typename Degisiklik>
auto BekleyerekDegistir(const QString& neYapilamadi, Degisiklik&& degisiklik)
    -> std::optional<decltype(degisiklik())>
{
    ui::BusyCursor kum;
    try {
        return degisiklik();
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(neYapilamadi, e);
        return std::nullopt;
    }
}

// The object `kok->findChild` gives for each of the names among the objects of `tur`, all found
// in one walk under `kok` (a window of hundreds of widgets walked once per name costs as many
// walks); a name no such object has is left out.
QHash<QString, QObject*> AdlarlaBul(const QObject* kok, const QSet<QString>& adlar,
                                    const QMetaObject& tur);

// The largest inside of a window that fits the free area of its screen (the primary one
// before the window is shown) with the title bar and borders the window manager adds.
QSize PencereAlani(const QWidget* pencere);

// Gives the window the size asked for, but no larger than PencereAlani. When the window's
// content needs more room than that, the content goes into a scrolled area filling the
// window; frames placed over the content by hand stay above it. `sabitAlt` (a widget of the
// window's layout, such as its row of buttons) then stays outside the scrolled area, at the
// bottom, so it is always in view. Call it once the window's layout is complete.
void PencereBoyutu(QWidget* pencere, int genislik, int yukseklik, QWidget* sabitAlt = nullptr);

} // namespace nuvri
