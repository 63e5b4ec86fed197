// "İşyeri Sigorta Prim Listesi": the students of one workplace with insured days in the
// working month, their premiums, and the printed list. Listing only reads; opening the window
// and every change of month rewrite the students' ages (with the write right).
#pragma once

#include "insurance/statustools/SigortaPrimListesi.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class sigortaliste_toplu : public QDialog {
    Q_OBJECT
public:
    explicit sigortaliste_toplu(QWidget* parent = nullptr);

    QComboBox* Combo1() const { return m_isletme; }
    QLineEdit* wyil() const { return m_yil; }
    QLineEdit* aykod() const { return m_ay; }
    QLabel* SECILEN_AY() const { return m_secilenAy; }
    QGroupBox* Frame4() const { return m_uyari; }
    grid::SpreadGrid* v1() const { return m_bilgi; }
    grid::SpreadGrid* v3() const { return m_liste; }

    void isletmeyi_yukle();
    void sabit_yukle();
    // The age step: every student's age at the end of the shown month, written back.
    void yas_hesapla();
    void sigorta_prim_goster();
    void AySec();
    void ListeAl();
    void OgrenciSec();
    void reject() override;

    // The rows of the last build, as printed.
    const QList<PrimListesiSatiri>& satirlar() const { return m_satirlar; }

private:
    void listeyiDoldur();

    QComboBox* m_isletme = nullptr;
    QLineEdit* m_yil = nullptr;
    QLineEdit* m_ay = nullptr;
    QLabel* m_secilenAy = nullptr;
    grid::SpreadGrid* m_bilgi = nullptr;
    grid::SpreadGrid* m_beyan = nullptr;
    grid::SpreadGrid* m_liste = nullptr;
    QGroupBox* m_uyari = nullptr;
    QPushButton* m_ogrenciSec = nullptr;
    QList<PrimListesiSatiri> m_satirlar;
};

} // namespace nuvri
