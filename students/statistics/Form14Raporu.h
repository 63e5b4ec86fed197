// The Form 14 layouts: one record per pivot row (a workplace with a boys' and a girls' line),
// the column totals, the totals by level and sex, and the workplace and student counts.
// Counts print empty when 0; the count block prints its numbers as they are.
#pragma once

#include "platform/report/ReportHandler.h"
#include "students/statistics/Form14Istatistigi.h"

#include <QString>
#include <QVector>

namespace nuvri {

// The two layouts differ in their blocks, page and some field names.
struct Form14Duzeni {
    bool genis = false;

    QString raporAdi() const;
    // The field/branch blocks the layout holds (the TOPLAM block comes after them).
    int blokSayisi() const { return genis ? 13 : 9; }
    // The printed column number of block k (from 1) and level j (0 to 2).
    static int sutun(int blok, int seviye) { return 4 + 3 * (blok - 1) + seviye; }
    QString erkekAlani(int n) const;
    QString kizAlani(int n) const;
    QString genelToplamAlani(int n) const;
    QString erkekToplamAlani(int n) const;
    QString kizToplamAlani(int n) const;
};

class Form14Isleyicisi : public report::ReportHandler {
public:
    Form14Isleyicisi(Form14Duzeni duzen, Form14Pivotu pivot, Form14Sayilari sayilar);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    void toplamYaz(report::Report& rapor, const QString& alan, int deger);

    Form14Duzeni m_duzen;
    Form14Pivotu m_pivot;
    Form14Sayilari m_sayilar;
    int m_sayac = 1;
    // Running footer totals per printed column: boys and girls.
    QVector<int> m_erkekToplam;
    QVector<int> m_kizToplam;
    int m_kTop[3] = {0, 0, 0};
    int m_eTop[3] = {0, 0, 0};
};

} // namespace nuvri
