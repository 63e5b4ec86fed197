// The list of the teachers sent to workplaces, in the window of the school's duty model: under
// the weekly model (koordinator_ogretmenler) the hours over the dates of two pickers, under the
// dated model (koordinator_ogretmenler_1) the visits of the working month, chosen with "Ay Seç".
// Rows are ticked for printing; "&Liste Al" opens the print panel.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"
#include "coordination/duty/GorevTablosu.h"

#include <memory>

class QLabel;

namespace nuvri {

class koordinator_ogretmenler : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit koordinator_ogretmenler(QWidget* parent = nullptr);

    // Fills the grid: the range of the pickers, or the working month.
    void IzgarayiDoldur();
    // "Ay Seç" (dated): the month picker, then the list of the month chosen.
    void AySec();
    // "&Tümü İşaretli" / "Tümü İş&aretsiz" (dated): ticks or unticks every row.
    void TumunuIsaretle();
    // "&Liste Al"
    void ListeAl();
    // "&Devam Et": the ticked rows in the preview.
    void DevamEt();

    GorevModeli model() const { return m_model; }
    grid::SpreadGrid* v1() const { return m_izgara; }

protected:
    koordinator_ogretmenler(QWidget* parent, GorevModeli model);

private:
    GorevModeli m_model;
    bool m_ilkTiklama = true;
    grid::SpreadGrid* m_izgara = nullptr;
    QDateEdit* m_tarih1 = nullptr;
    QDateEdit* m_tarih2 = nullptr;
    QLabel* m_secilenAy = nullptr;
    QPushButton* m_tumu = nullptr;
    std::unique_ptr<IsaretCifti> m_isaret;
    std::unique_ptr<BaskiPaneli> m_baski;
    QLineEdit* m_baskiTarihi = nullptr;
    QLineEdit* m_yardimci = nullptr;
    QLineEdit* m_donem = nullptr;
};

class koordinator_ogretmenler_1 : public koordinator_ogretmenler {
    Q_OBJECT
public:
    explicit koordinator_ogretmenler_1(QWidget* parent = nullptr);
};

}  // namespace nuvri
