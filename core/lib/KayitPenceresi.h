// What the record windows share around the record on screen: the save question before the
// record is left, the record list's row selection, and the floating panel that changes the
// key of the record.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// The outcome of a rename that is checked before anything changes. EskiAdBos and EskiAdYok: the
// old name is empty, or no entry of the list (EskiAdDenetimi).
enum class DegistirmeSonucu { Tamam, YeniAdBos, YeniAciklamaBos, YeniAdVar, EskiAdBos, EskiAdYok };

// The save question of a record window before its record is left. With nothing changed it is
// not asked. Yes saves through `kaydet`; Yes and No forget the change and let the caller go on.
// Cancel keeps the change, puts the focus on `odak` and returns false: the caller then stops.
bool DegisiklikSorusu(QString& degisiklik, const std::function<void()>& kaydet, QWidget* odak);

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
    // panel open; an old code that is empty or no entry of the list is refused with its warning
    // and hides the panel (its old boxes cannot be edited: the clerk picks a record first); a
    // done change hides the panel and gives true.
    bool sonucuBildir(DegistirmeSonucu sonuc, const QString& zatenKayitli) const;
};
// The panel's frame is "Frame14" and its "&Tamam" "Command11"; `iptalAdi` names "&İptal".
DegistirmePaneli DegistirmePaneliKur(QWidget* pencere, const QString& baslik, const QString& iptalAdi,
                                     const QList<DegistirmeAlani>& alanlar);

}  // namespace nuvri
