// The printed list of students whose number (or identity number) was found twice: the layout
// AR_CiftOlanNumaralar, fed with the rows of the calling window's six-column grid (first name,
// surname, old number, old identity number, new number, new identity number).
#pragma once

#include "platform/report/Layout.h"
#include "platform/report/ReportHandler.h"

#include <QList>
#include <QStringList>

class QWidget;

namespace nuvri {

class CiftNumaraRaporu : public report::ReportHandler {
public:
    // `taramaTuru` 0: student numbers; any other value: identity numbers (the title).
    CiftNumaraRaporu(QList<QStringList> satirlar, int taramaTuru);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    static QString baslik(int taramaTuru);

private:
    QList<QStringList> m_satirlar;
    int m_taramaTuru = 0;
    int m_sira = 0;
};

// The layout, built into the program. Throws report::LayoutError.
report::Layout CiftNumaraRaporDuzeni();

// Shows the report of the rows modally over `sahip` (a layout that cannot be read is told).
void CiftNumaraRaporunuGoster(QWidget* sahip, const QList<QStringList>& satirlar, int taramaTuru);

} // namespace nuvri
