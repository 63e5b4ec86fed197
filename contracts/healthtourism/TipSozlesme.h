// The tourism and health training contracts without their widgets: the student rows, the
// proposed wage, and the handler of the four layouts, each one page for one student read by
// the number the window hands over.
#pragma once

#include "core/documents/BelgeSorgulari.h"
#include "platform/report/ReportHandler.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace nuvri::db {
class Recordset;
}

namespace nuvri {

struct DonemAyTablosu;

// Columns of the student grid "v1" the print reads.
namespace tip_sutunu {
inline constexpr int Numara = 2;
inline constexpr int Isyeri = 8;
inline constexpr int Veli = 12;
inline constexpr int Son = 12;
} // namespace tip_sutunu

// The heads of the student grid.
QStringList TipSozlesmeSutunBasliklari();
// One row of the student grid for the record: unticked, the job entry date as dd/mm/yyyy.
QStringList TipSozlesmeOgrenciHucreleri(const db::Recordset& rs);

// 60 per cent of the gross minimum wage of the school-year month that is `bugun`'s month, to
// the kuruş with a decimal comma ("10201,27"); empty when that month is not in the table.
QString OnerilenOgrenciUcreti(const QDate& bugun, const DonemAyTablosu& aylar);

// The four layouts.
enum class TipSozlesmeDuzeni { SaglikTip1, SaglikTip2, TurizmOn, TurizmArka };
QString TipSozlesmeDuzeniAdi(TipSozlesmeDuzeni duzen);

// What the window hands over to a layout.
struct TipSozlesmeGirdileri {
    QString numara;     // Label2: the student being printed
    QString veli;       // Label4: the parent (tourism back page)
    QString baslangic;  // TxtSozlesmeTar(0)
    QString bitis;      // TxtSozlesmeTar(1)
    QString ucret;      // txtOgrenciUcret
};

// The handler of one page: the student by the trimmed number (an unknown number prints empty
// student fields), found in the students of the print (`ogrenciler`, which outlive the
// handler); the health contracts load the student's workplace, the tourism pages use the
// workplace card the window loaded.
class TipSozlesmeIsleyicisi : public report::ReportHandler {
public:
    TipSozlesmeIsleyicisi(TipSozlesmeDuzeni duzen, TipSozlesmeGirdileri girdiler,
                          CalismaOgrencileri& ogrenciler);

    void reportStart(report::Report& rapor) override;

private:
    void onYuz(report::Report& rapor);
    void arkaYuz(report::Report& rapor);

    TipSozlesmeDuzeni m_duzen;
    TipSozlesmeGirdileri m_girdiler;
    CalismaOgrencileri& m_ogrenciler;
};

// The tourism back page's wage in words: empty unless the box holds an amount above 0.
QString UcretYazisi(const QString& ucret);

} // namespace nuvri
