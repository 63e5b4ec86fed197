// "Koordinatör Öğretmenler Listesi": every coordinator teacher with field, district and the
// number of students whose own coordinator the teacher is, sorted by one of four orders or by a
// column heading, and printed as it stands in the grid.
#pragma once

#include "coordination/teacherlists/KoordinatorRaporlari.h"

#include <QDialog>
#include <QList>

class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class koordinator_ogretmen_listesi : public QDialog {
    Q_OBJECT
public:
    // Columns of v1; column 3 is empty in every row.
    enum Kolon { kAd = 1, kSoyad, kBos, kAlan, kSemt, kOgrenciSayisi };

    explicit koordinator_ogretmen_listesi(QWidget* parent = nullptr);

    // Empties the grid and fills it from KoordinatorBilgisi by first name; a count of 0 shows
    // as an empty cell.
    void ogretmen_yukle();
    // The order option `secenek` (1 to 4): the rows sorted by its seven keys.
    void SiralamaSecildi(int secenek);
    // The grid's rows as the printed list takes them.
    std::vector<KoordinatorListeSatiri> ListeSatirlari() const;
    // "&Liste Al".
    void ListeAl();

    grid::SpreadGrid* v1() const { return m_izgara; }
    QRadioButton* secenek(int no) const { return m_secenekler.value(no - 1); }

    void reject() override;

private:
    grid::SpreadGrid* m_izgara = nullptr;
    QList<QRadioButton*> m_secenekler;
};

}  // namespace nuvri
