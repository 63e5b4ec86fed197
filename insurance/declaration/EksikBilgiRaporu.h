// The printed result of a student check of the declaration desk (AR_OgrenciEksikBilgileri):
// one line per row of the check grid, numbered over the whole list, under the caption of the
// check. It reads no database.
#pragma once

#include "insurance/declaration/BeyannameKontrolleri.h"
#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>

namespace nuvri {

class AR_OgrenciEksikBilgileri : public report::ReportHandler {
public:
    // `baslik`: the caption of the selected check (empty: the layout's own title stays).
    AR_OgrenciEksikBilgileri(QList<BeyannameKontrolSatiri> satirlar, QString baslik);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    static QString disaAktarmaAdi() { return QStringLiteral("OgrenciEksikBilgileri"); }

private:
    QList<BeyannameKontrolSatiri> m_satirlar;
    QString m_baslik;
    int m_sayac = 0;
};

} // namespace nuvri
