// What the record windows of the settings share: the write-right check, the save question,
// the report of a failed change, small readers of the definition lists, the record list's
// row selection and the floating panel that changes the key of the record on screen.
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// The outcome of a save: nothing to store, a new row, or a stored row changed.
enum class KayitSonucu { Bos, Yeni, Guncellendi };

// The outcome of a rename that is checked before anything changes.
enum class DegistirmeSonucu { Tamam, YeniAdBos, YeniAciklamaBos, YeniAdVar };

// True when the working context may write; otherwise the refusal is shown and false returned.
bool YazmaHakkiKontrol();
// The refusal text of a missing write right.
QString YazmaHakkiYokMetni();

// The program's title, used by the save question and other application-titled boxes.
QString UygulamaBasligi();

// "Bilgileriniz kayıt edilsin mi?" with Yes, No and Cancel.
ui::Answer KayitSorusu();

// A change the database refused: what was tried and why; nothing was changed.
void DegisiklikHatasiGoster(const QString& neYapilamadi, const db::Error& hata);

// The names of one column of a table, trimmed, in the column's order.
QStringList AdListesi(db::Database& db, const QString& tablo, const QString& alan);

// Makes every column of the grid read-only (the lists are filled by the program).
void IzgarayiKilitle(grid::SpreadGrid& izgara);

// Column headers from 1 on, and as many columns as there are headers.
void IzgaraBasliklari(grid::SpreadGrid& izgara, const QStringList& basliklar);

// A read-only list grid of a window: its objectName, the headers, no row yet, light colours.
grid::SpreadGrid* ListeIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar);

// The letter tabs "TabStrip1" over a record list: one tab per caption, as wide as its text,
// scrolling when they do not fit.
QTabBar* HarfSekmeleri(QWidget* ust, const QStringList& basliklar);

// Shows a floating panel of a window at a place given in twips, in front of the rest.
void PaneliGoster(QWidget* panel, int solTwip, int ustTwip);
// A shown panel is hidden (false); a hidden one is shown as PaneliGoster shows it (true).
bool PaneliAcKapa(QWidget* panel, int solTwip, int ustTwip);

// The rows of a grid whose column 1 text, trimmed, equals `metin` (Turkish case ignored);
// 0 when none.
int IzgaraSatiriBul(const grid::SpreadGrid& izgara, const QString& metin, int kolon = 1);

// The active row of the grid when it is one of the list's rows; 0 otherwise.
int AktifSatir(const grid::SpreadGrid& izgara);
// Writes `metinler` into columns 1, 2, ... of the active row, when there is one.
void AktifSatiraYaz(grid::SpreadGrid& izgara, const QStringList& metinler);
// Deletes the active row, when there is one.
void AktifSatiriSil(grid::SpreadGrid& izgara);
// Appends an empty row, makes its first cell the active one and returns its number.
int IzgarayaSatirEkle(grid::SpreadGrid& izgara);

// The save question of a record window before its record is left. With nothing changed it is
// not asked. Yes saves through `kaydet`; Yes and No forget the change and let the caller go on.
// Cancel keeps the change, puts the focus on `odak` and returns false: the caller then stops.
bool DegisiklikSorusu(QString& degisiklik, const std::function<void()>& kaydet, QWidget* odak);

// A push button of the windows: caption, objectName, and no default-button behaviour.
QPushButton* DugmeOlustur(QWidget* ust, const QString& baslik, const QString& ad);
// Enter on a focused push button of the window presses it (the windows' buttons have no
// default-button behaviour, so that Enter in a box never presses a button by itself).
void EnterOdaktakiDugmeyeBasar(QWidget* pencere);

// A line edit of the windows with its objectName and, when `uzunluk` > 0, its longest text.
QLineEdit* KutuOlustur(QWidget* ust, const QString& ad, int uzunluk = 0);

// A required field of a change left empty: the warning under the program's title, then the
// field is emptied and takes the focus.
void BosSahaUyarisi(QLineEdit* saha, const QString& mesaj);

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

// Ties the record list of a window to its save question: a click on a row asks first and then
// shows the row's record; a released key shows the record of the row reached; a focus coming
// into the list is refused when the user chose to stay on the record. Kept as a member of the
// window, so that it goes before the window's own state does.
class KayitListesiSecimi : public QObject {
public:
    KayitListesiSecimi() = default;
    void bagla(grid::SpreadGrid& izgara, std::function<bool()> sor, std::function<void()> goster);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* m_tablo = nullptr;
    std::function<bool()> m_sor;
    std::function<void()> m_goster;
};

// One value of a change panel: the label and objectName of its old and new boxes, and their
// longest texts (0: the box's own limit).
struct DegistirmeAlani {
    QString eskiEtiket;
    QString eskiAd;
    QString yeniEtiket;
    QString yeniAd;
    int eskiUzunluk = 0;
    int yeniUzunluk = 0;
};

// The floating panel that changes the key of the record on screen: the old values read-only
// above, the new values below, "&Tamam" and "&İptal" at the foot. "&İptal" hides the panel;
// the window connects "&Tamam" to its change.
struct DegistirmePaneli {
    QGroupBox* kutu = nullptr;
    QList<QLineEdit*> eski;
    QList<QLineEdit*> yeni;
    QPushButton* tamam = nullptr;
    QPushButton* iptal = nullptr;

    // A shown panel is hidden (false). Otherwise the old and the new boxes get `degerler`, the
    // panel shows at the given place in twips and the first new box takes the focus (true).
    bool acKapa(const QStringList& degerler, int solTwip, int ustTwip) const;
    // Answers a checked key change: an empty new code (first box) or description (last box)
    // is refused with its warning, a code already taken with `zatenKayitli`, each leaving the
    // panel open; a done change hides the panel and gives true.
    bool sonucuBildir(DegistirmeSonucu sonuc, const QString& zatenKayitli) const;
};
// The panel's frame is "Frame14" and its "&Tamam" "Command11"; `iptalAdi` names "&İptal".
DegistirmePaneli DegistirmePaneliKur(QWidget* pencere, const QString& baslik, const QString& iptalAdi,
                                     const QList<DegistirmeAlani>& alanlar);

}  // namespace nuvri
