// The bulk attendance sheets: one school-year sheet per ticked student of the ticked workplaces,
// fourteen month rows of 31 day cells and a count cell, with the school or the workplace codes.
#pragma once

#include "platform/report/ReportHandler.h"
#include "core/documents/IzgaraBelgesi.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace nuvri {

inline constexpr int kAySatiriHucresi = 32;

// The 32 cells of a month row from the stored day string (Null as an invalid QVariant). School:
// the days of a non-empty string, cell 32 empty; blanks otherwise. Workplace: blanks for Null;
// otherwise the days and, in cell 32, the count of X, D, R, S, İ, I, K, C days when above 0.
QStringList AySatiriHucreleri(const QVariant& gunler, bool okul);

// The layout's cell names of month entry 1 to 14: "Field<n>" for the 32 cells.
QStringList AySatiriAlanAdlari(int ay);

class Act_Devamsizliklar : public report::ReportHandler {
public:
    Act_Devamsizliklar(const grid::SpreadGrid& ogrenciler, bool okul);
    static QString raporAdi() { return QStringLiteral("Act_Devamsizliklar"); }
    static QString disaAktarmaAdi() { return QStringLiteral("DEVAMSIZLIKLAR"); }

    void reportStart(report::Report& rapor) override;
    // One sheet per ticked row whose student exists.
    bool fetchData(report::Report& rapor) override;

    // Empties the 32 cells of month entry `ay` (1 to 14); any other number empties nothing.
    static void bul(report::Report& rapor, int ay);

private:
    const grid::SpreadGrid& m_ogrenciler;
    bool m_okul;
    int m_satir = 0;
    CalismaOgrencileri m_kayitlar;
};

}  // namespace nuvri
