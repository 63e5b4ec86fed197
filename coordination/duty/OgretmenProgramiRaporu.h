// The printed weekly programme of a coordinator teacher (AR_OgretmenProgrami): one line per
// lesson period with the period's label and the workplace of each weekday, as the weekly
// window's grid shows them. Busy marks are not printed.
#pragma once

#include "platform/report/Layout.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportHandler.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace nuvri {

// One line of the programme: the period label and the seven weekday texts, Monday first.
struct ProgramSatiri {
    QString saat;
    QStringList gunler;
};

class AR_OgretmenProgrami : public report::ReportHandler {
public:
    AR_OgretmenProgrami(QString ogretmen, std::vector<ProgramSatiri> satirlar);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    // The export name of the preview's files.
    static QString DosyaAdiMetni() { return QStringLiteral("Sigorta Öğrenci Listesi"); }

private:
    QString m_ogretmen;
    std::vector<ProgramSatiri> m_satirlar;
    size_t m_sayac = 0;
};

// The layout, built into the program; throws report::LayoutError when it cannot be read.
report::Layout OgretmenProgramiDuzeni();

// The programme's pages (the preview and the tests share them).
report::Document OgretmenProgramiSayfalari(const QString& ogretmen, const std::vector<ProgramSatiri>& satirlar);

// Shows the programme in the preview, modally over `sahip`.
void OgretmenProgramiGoster(const QString& ogretmen, const std::vector<ProgramSatiri>& satirlar, QWidget* sahip);

}  // namespace nuvri
