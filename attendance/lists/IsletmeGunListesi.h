// Students by workplace days: the students of the ticked classes grouped by the ticked work-day
// patterns, printed one group per pattern with home address and telephone and the workplace's
// telephone.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

struct IsGunuDeseni {
    QString kod;
    QString aciklama;
};

// The patterns of IsletmeGunleri by code (code and description trimmed).
QList<IsGunuDeseni> IsGunuDesenleri();

// The student grid's rows (number, first name, surname, class, field/branch, the pattern's
// description, workplace): per pattern, per class, by number; students who left their workplace
// only with `ayrilanlar`. Database errors reach the caller.
QList<QStringList> IsletmeGunuOgrencileri(const QList<IsGunuDeseni>& desenler, const QStringList& siniflar,
                                          bool ayrilanlar);

// The layout Act_IsletmeGunleri over every row of the grid, in the grid's order; the serial
// starts again whenever the pattern changes from one row to the next.
class Act_IsletmeGunleri : public report::ReportHandler {
public:
    explicit Act_IsletmeGunleri(const grid::SpreadGrid& ogrenciler);
    static QString raporAdi() { return QStringLiteral("Act_IsletmeGunleri"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    QVariant groupKey(report::Report& rapor, const report::Group& grup) override;
    void format(report::Report& rapor, report::Section& bolum) override;

private:
    const grid::SpreadGrid& m_ogrenciler;
    int m_satir = 0;
    int m_sira = 0;
    QString m_oncekiGun;
};

}  // namespace nuvri
