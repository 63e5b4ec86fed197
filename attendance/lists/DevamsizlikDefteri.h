// The attendance book: one page per ticked student, with on request the student's own month
// totals (unexcused school days, excused days) in the first column pair of the month rows.
#pragma once

#include "core/documents/IzgaraBelgesi.h"

#include <QList>
#include <QString>

namespace nuvri {

// One month row of the book: the month's name, the excused days (the stored report and leave
// counts) and the unexcused days ("X" of the school day string).
struct DefterAyi {
    QString ayAdi;
    int ozurlu = 0;
    int ozursuz = 0;
};

// The student's month rows in the order of the school year (by year, then month), read by the
// month rows' key. Database errors reach the caller.
QList<DefterAyi> DefterAylariniOku(const QString& numara);

inline constexpr int kDefterAySatiri = 12;

class Act_Devamsizlik_Defteri : public report::ReportHandler {
public:
    // `devamsizliklar`: "Devamsızlıklar çıksın mı?" ticked.
    Act_Devamsizlik_Defteri(const grid::SpreadGrid& ogrenciler, bool devamsizliklar);
    static QString raporAdi() { return QStringLiteral("Act_Devamsizlik_Defteri"); }
    static QString disaAktarmaAdi() { return QStringLiteral("DEVAMSIZLIK_BILDIRIMFORMU"); }

    void reportStart(report::Report& rapor) override;
    // One page per ticked row; a ticked row without a number ends the book there.
    bool fetchData(report::Report& rapor) override;

private:
    IsaretliSatirOkuyucu m_okuyucu;
    bool m_devamsizliklar;
    CalismaOgrencileri m_ogrenciler;
};

}  // namespace nuvri
