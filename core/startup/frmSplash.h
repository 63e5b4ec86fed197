// The start-up window and the program's start: the number and date formats of this process,
// one running copy per data root on each computer, then the main window and its load.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLockFile;

namespace nuvri {

// The start-up window shown while the program prepares its main window.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
};

// Turkish number and date formats (decimal ",", thousands ".", dates "dd.MM.yyyy") for this
// process only (the machine's and the desktop's settings are never touched), Qt's own dialogs
// and menus in Turkish, and the button keys of every window (Enter presses the focused button,
// an Alt shortcut presses its button at once).
void BolgeselAyarlariYap();

// The lock that keeps a second copy of the program off the same data root on this computer for
// this user: held while the returned object lives; nothing when another running copy holds it.
// It lives in the user's runtime folder (never in the data root, which other computers may share),
// named by the data root's canonical path; a lock whose copy is gone is taken over.
std::unique_ptr<QLockFile> TekKopyaKilidi(const QString& programYolu);
// The lock file TekKopyaKilidi uses for that data root.
QString TekKopyaKilitDosyasi(const QString& programYolu);

// Work a part of the program leaves for its next start (replacing files that were in use),
// run once the single-copy check has passed, before the main window opens. A second
// registration under the same name replaces the first.
void AcilisIsiKaydet(const QString& ad, std::function<void()> is);

// The whole start: formats, the data root, the start-up window, the single-copy check, the
// main window and its load, then the main loop. The exit code of the program.
int ProgramiBaslat(const QStringList& argumanlar);

}  // namespace nuvri
