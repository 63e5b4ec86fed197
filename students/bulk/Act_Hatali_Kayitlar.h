// The faulty student records list: one line per row the data check marked faulty, printed from
// the rows the check window hands over (its hidden grid SPR_LISTE), with the field and the
// workplace underlined where their own check failed.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QList>
#include <QSet>
#include <QStringList>

namespace nuvri {

struct HataliKayitSatiri {
    QStringList hucreler; // the check grid's 15 cells, column 1 at index 0
    QSet<int> isaretli;   // the columns that carry the failed-check mark
};

class Act_Hatali_Kayitlar : public report::ReportHandler {
public:
    // `okulSgkTarihleri`: the dates are the school's SGK start and end dates.
    Act_Hatali_Kayitlar(QList<HataliKayitSatiri> satirlar, bool okulSgkTarihleri);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    static QString disaAktarmaAdi() { return QStringLiteral("Hatalı_Kayıtlar"); }

private:
    QList<HataliKayitSatiri> m_satirlar;
    bool m_okulSgkTarihleri = false;
    int m_sonraki = 0; // the next row to look at
    int m_sira = 0;    // the running number of the printed line
};

} // namespace nuvri
