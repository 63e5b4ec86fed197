// Form 11, the duty-days chart: the clerk ticks workplaces and the weekdays to show, "Göster"
// lists which coordinator teachers go to each on which weekday and at what time, and the
// print options ("&Liste Al") print the signed chart, or with "Sınıf ve öğrenci sayılarını da
// göster." the detailed list with each workplace's classes and student counts.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"
#include "coordination/charts/GorevGunleri.h"

#include <memory>

namespace nuvri {

class ogretmengorev_gunlerini_gosterir_form : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit ogretmengorev_gunlerini_gosterir_form(QWidget* parent = nullptr);

    // "Göster": the chart rows of every ticked workplace, in list order.
    void Goster();
    // "&Liste Al": shows or hides the print options.
    void ListeAl();
    // "&Devam Et": the chart, or the detailed list, in the preview.
    void DevamEt();

    grid::SpreadGrid* v1() const { return m_isletmeler; }
    grid::SpreadGrid* v2() const { return m_cizelge; }
    grid::SpreadGrid* sprGunler() const { return m_gunler; }
    grid::SpreadGrid* spr() const { return m_ayrintili; }
    // The weekdays whose show flag is ticked in the day table.
    GosterilenGunler gosterilenGunler() const;

private:
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_cizelge = nullptr;
    grid::SpreadGrid* m_gunler = nullptr;
    grid::SpreadGrid* m_ayrintili = nullptr;
    std::unique_ptr<BaskiPaneli> m_baski;
    QLineEdit* m_tarih = nullptr;
    QLineEdit* m_duzenleyen = nullptr;
    QCheckBox* m_ayrintiliSecim = nullptr;
};

}  // namespace nuvri
