// The general workplace list printed from the record window: the rows of its print grid
// (IsletmeListesiHazirla) and the handler of the layout Act_IsletmeListesi_Genel, which prints
// one line per ticked row from the workplace card.
#pragma once

#include "platform/report/Layout.h"
#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>

namespace nuvri {

struct IsletmeYazdirmaSatiri {
    bool secili = true;  // "SEÇ": printed when ticked
    QString ad;          // K_Adi as stored
    QString semt;        // K_Semt, empty for none
};

// Every workplace, by name (or by district, then name, when `semtSirali`); with
// `ogrencisizleriAtla` those without students are left out. Every row starts ticked.
QList<IsletmeYazdirmaSatiri> IsletmeListesiHazirla(bool semtSirali, bool ogrencisizleriAtla);

// The layout, from the program's embedded report files; throws report::LayoutError.
report::Layout IsletmeListesiDuzeni();

class Act_IsletmeListesi_Genel : public report::ReportHandler {
public:
    explicit Act_IsletmeListesi_Genel(QList<IsletmeYazdirmaSatiri> satirlar);

    void initialize(report::Report& rapor) override;
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    QList<IsletmeYazdirmaSatiri> m_satirlar;
    qsizetype m_sonrakiSatir = 0;  // next row of the print grid to read
    int m_siraNo = 0;
};

}  // namespace nuvri
