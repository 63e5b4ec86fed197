// The signature chart of one day: the coordinator teachers' trips of that date, with room for
// the departure and return signatures ("İmza Çizelgesi - 1"), or the plain signature list of
// the teachers ("İmza Çizelgesi - 2"). "&Temizle" empties the departure or return column so
// that it is filled in by hand.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"

#include <memory>

class QLabel;
class QRadioButton;

namespace nuvri {

class koordinator_ogretmen_takip_cizelgesi_A : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit koordinator_ogretmen_takip_cizelgesi_A(QWidget* parent = nullptr);

    // "Koordinatör Öğretmen Göster": the trips of the chart's date.
    void Goster();
    // "&Temizle" 0 (departure) or 1 (return).
    void Temizle(int indeks);
    // "&Liste Al"
    void ListeAl();
    // "&Devam Et"
    void DevamEt();

    grid::SpreadGrid* v1() const { return m_gezi; }
    grid::SpreadGrid* V2() const { return m_ogretmenler; }
    QDateEdit* txtTarih() const { return m_tarih; }

private:
    grid::SpreadGrid* m_gezi = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    QDateEdit* m_tarih = nullptr;
    QLabel* m_gunAdi = nullptr;
    QRadioButton* m_siralama[3] = {};
    QRadioButton* m_imza1 = nullptr;
    std::unique_ptr<IsaretCifti> m_geziIsareti;
    std::unique_ptr<BaskiPaneli> m_baski;
    QLineEdit* m_yardimci = nullptr;
    QLineEdit* m_baskiTarihi = nullptr;
};

}  // namespace nuvri
