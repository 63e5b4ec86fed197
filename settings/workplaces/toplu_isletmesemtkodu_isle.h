// "Toplu Semt Kodu İşleme": every workplace and every coordinator teacher with its district,
// a new district to choose per row, and the ticked rows written at once.
#pragma once

#include "settings/workplaces/TopluSemtKodu.h"

#include <QDialog>
#include <QList>

class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class toplu_isletmesemtkodu_isle : public QDialog {
    Q_OBJECT
public:
    explicit toplu_isletmesemtkodu_isle(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_isletmeler; }
    grid::SpreadGrid* v2() const { return m_ogretmenler; }
    QPushButton* Command2() const { return m_isletmeIsaret; }
    QPushButton* Command4() const { return m_ogretmenIsaret; }

    void ISLETME_YUKLE();
    void ogretmen_yukle();
    // The district list of the new-district cell of a row of the workplace grid and of the
    // teacher grid.
    void semt_kodu_yukle(int satir);
    void semt_kodu_yuklensin(int satir);
    // The buttons.
    void IsaretleriDegistir(grid::SpreadGrid& izgara, QPushButton& dugme);
    void IsletmeKayit();
    void KoordinatorKayit();
    void cikis();
    // Esc and the window's closing do what "Ç&ıkış (Esc)" does.
    void reject() override;

    // The grids' rows as the logic takes them.
    QList<IsletmeSemtSatiri> isletmeSatirlari() const;
    QList<OgretmenSemtSatiri> ogretmenSatirlari() const;

private:
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    QPushButton* m_isletmeIsaret = nullptr;
    QPushButton* m_ogretmenIsaret = nullptr;
    QStringList m_semtler;
};

}  // namespace nuvri
