// "İşletme Listesi": every workplace that students name, with its representative, the
// coordinator teacher, address and telephone, and one page of suitability minutes for each.
// Nothing is stored; the window works on the databases the main window opened.
#pragma once

#include <QDialog>
#include <QString>

#include <vector>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// One workplace of the minutes.
struct UygunlukSatiri {
    QString isletmeAdi;
    QString yetkili;
    QString koordinator;
    QString adres;
    QString telefon;
};

// Students joined with the workplace whose name equals theirs (trimmed, Turkish letter case
// ignored), grouped per workplace, ordered by name; the coordinator that sorts last. Students
// without a workplace name are left out. Database errors reach the caller.
std::vector<UygunlukSatiri> UygunlukSatirlariOku();

class frm_isletmeuygunluk : public QDialog {
    Q_OBJECT
public:
    explicit frm_isletmeuygunluk(QWidget* parent = nullptr);

    grid::SpreadGrid* spr_tutanak() const { return m_tutanaklar; }
    // Fills the grid; a failure is told and the rows filled stay.
    void Listele();
    // "TUTANAK LİSTE".
    void TutanakListe();

private:
    grid::SpreadGrid* m_tutanaklar = nullptr;
};

} // namespace nuvri
