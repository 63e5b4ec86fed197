// The teacher selection of the observation form and of the coordinators' student list: the grid
// v1 of every coordinator teacher with a tick column, its loader, the sort of a heading click,
// Enter adding an empty row, and the tick-all toggle Command3 ("Tümü İş&aretli" /
// "Tümü İş&aretsiz"). Both windows use this one widget; only the headings differ.
#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// A ticked row of the grid: its first name and surname as the grid shows them.
struct SeciliOgretmen {
    int satir = 0;
    QString ad;
    QString soyad;
};

class OgretmenSecimIzgarasi : public QWidget {
    Q_OBJECT
public:
    // Columns of v1.
    enum Kolon { kIsaret = 1, kAd, kSoyad, kBos, kAlan, kSemt };

    // `basliklar`: the headings of columns 2 to 6 (column 1 is the tick column).
    OgretmenSecimIzgarasi(const QStringList& basliklar, QWidget* parent = nullptr);

    // Empties the grid and appends one unticked row per teacher, ordered by first name.
    // A teacher list that cannot be read leaves the rows read so far.
    void ogretmen_yukle();
    // The seven-key sort of the order options from column `kolon`.
    void spread_sort(int kolon);
    // Rows whose trimmed column 1 is "1", top to bottom.
    std::vector<SeciliOgretmen> isaretliOgretmenler() const;

    grid::SpreadGrid* izgara() const { return m_izgara; }
    QPushButton* isaretDugmesi() const { return m_isaret; }

private:
    grid::SpreadGrid* m_izgara = nullptr;
    QPushButton* m_isaret = nullptr;
};

}  // namespace nuvri
