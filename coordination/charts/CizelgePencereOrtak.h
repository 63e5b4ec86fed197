// What the chart and list windows share: the frame (databases open while the window is, the
// exit button, Enter on a focused button), their grids and the rows in them, the tick
// pictures, the date pickers and the print panel with "&Devam Et" and "&İptal".
#pragma once

#include "coordination/charts/CizelgeOrtak.h"
#include "core/documents/BelgeIzgaralari.h"  // IzgarayiSirala

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// A chart or list window: opens the databases when it is made and closes them on every way
// out (its exit button, Esc, the title bar).
class CizelgePenceresi : public QDialog {
    Q_OBJECT
public:
    void reject() override;

protected:
    CizelgePenceresi(const QString& ad, const QString& baslik, QWidget* parent);
    // "Ç&ıkış (Esc)", which closes the window.
    QPushButton* cikisDugmesi(const QString& ad);
    // The window's heading "Label1", bold.
    QLabel* baslikEtiketi(const QString& metin);
    // The foot of the list windows: `onde` first, "Liste Tarihi" with its picker `tarih`
    // ("TXT_TARIH", today), `ortada` (or room), "&Liste Al" (`yazdir`, "CMD_YAZDIR") and
    // "Ç&ıkış (Esc)" ("CMD_CIKIS").
    struct ListeAyagi {
        QHBoxLayout* satir;
        QDateEdit* tarih;
        QPushButton* yazdir;
    };
    ListeAyagi listeAyagi(const QList<QWidget*>& onde = {}, QWidget* ortada = nullptr);
};

// A grid of the windows: its objectName, headers and widths (characters), every column
// read-only; with `isaretSutunu` column 1 is a tick column the user may change.
grid::SpreadGrid* CizelgeIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar,
                                  const QList<double>& genislikler, bool isaretSutunu = false);

// The grid holds exactly these rows afterwards.
void IzgarayaYaz(grid::SpreadGrid& izgara, const CizelgeSatirlari& satirlar);
// The rows the grid holds, in its order, every column.
CizelgeSatirlari IzgaraSatirlari(const grid::SpreadGrid& izgara);

// Writes "1" or "0" into column 1 of every row.
void HepsiniIsaretle(grid::SpreadGrid& izgara, bool isaretli);

// The two tick pictures over a grid, one in front of the other: the select picture ticks every
// row and brings the deselect picture to the front, which unticks every row and brings the
// select picture back.
class IsaretCifti {
public:
    IsaretCifti(QWidget* ust, const QString& secAdi, const QString& kaldirAdi, grid::SpreadGrid* izgara);
    QStackedWidget* widget() const { return m_yigin; }
    // The deselect picture to the front, as after a fill that leaves rows.
    void kaldirmaOnde();

private:
    QStackedWidget* m_yigin = nullptr;
};

// A date picker of the windows ("dd.MM.yyyy", with a calendar), set to `tarih`.
QDateEdit* TarihSecici(QWidget* ust, const QString& ad, const QDate& tarih);

// The floating print panel ("Frame3" and the like): labelled boxes, check boxes, "&Devam Et"
// and "&İptal". "&İptal" hides it; the window connects "&Devam Et".
class BaskiPaneli {
public:
    BaskiPaneli(QWidget* pencere, const QString& ad, const QString& devamAdi, const QString& iptalAdi);
    QLineEdit* kutu(const QString& etiket, const QString& ad, const QString& metin);
    QCheckBox* secim(const QString& baslik, const QString& ad);
    // Adds a widget of the window's own (option buttons) above the buttons.
    void ekle(QWidget* w);
    // Shown: hidden; hidden: shown at the place in twips, in front of the rest.
    void acKapa(int solTwip, int ustTwip);
    QGroupBox* kutusu() const { return m_kutu; }
    QPushButton* devam() const { return m_devam; }

private:
    QGroupBox* m_kutu = nullptr;
    QFormLayout* m_form = nullptr;
    QPushButton* m_devam = nullptr;
};

// Enter in a date box: a text that is not a date is written again as one (TarihDuzenle);
// then the focus moves to `sonraki`.
void TarihKutusuEnter(QLineEdit* kutu, QWidget* sonraki);

}  // namespace nuvri
