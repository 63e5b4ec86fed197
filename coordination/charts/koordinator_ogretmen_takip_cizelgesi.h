// The follow-up chart of the coordinator teachers' trips to the workplaces over a date range:
// under the weekly model the planned weekdays ("Haftalık") or every working day of the range
// ("Tarih Aralığı"), under the dated model the recorded visits; printed with or without the
// hand-over signature columns.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"

#include <memory>

class QRadioButton;

namespace nuvri {

class koordinator_ogretmen_takip_cizelgesi : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit koordinator_ogretmen_takip_cizelgesi(QWidget* parent = nullptr);

    // "Koordinatör Öğretmen Göster"
    void Goster();
    // "&Liste Al"
    void ListeAl();
    // "&Devam Et"
    void DevamEt();

    grid::SpreadGrid* v1() const { return m_gezi; }
    grid::SpreadGrid* sprGunler() const { return m_gunler; }
    QDateEdit* Tarih1() const { return m_tarih1; }
    QDateEdit* Tarih2() const { return m_tarih2; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    grid::SpreadGrid* m_gezi = nullptr;
    grid::SpreadGrid* m_gunler = nullptr;
    QDateEdit* m_tarih1 = nullptr;
    QDateEdit* m_tarih2 = nullptr;
    QRadioButton* m_haftalik = nullptr;
    QRadioButton* m_tarihAraligi = nullptr;
    std::unique_ptr<IsaretCifti> m_geziIsareti;
    std::unique_ptr<BaskiPaneli> m_baski;
    QCheckBox* m_imza = nullptr;
    QLineEdit* m_baskiTarihi = nullptr;
    QLineEdit* m_yardimci = nullptr;
};

}  // namespace nuvri
