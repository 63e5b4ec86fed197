// The parametric list act_Parametrik: a numbered list of the texts in column 1 of the grid
// SPR_DETAY of the window in FORM_ADI (the definitions window of fields, branches and
// districts), under the title that window puts into LBL_BASLIK.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace nuvri::grid {
class SpreadGrid;
}
namespace nuvri::report {
class Layout;
}

namespace nuvri {

class act_Parametrik : public report::ReportHandler {
public:
    // The window whose grid SPR_DETAY is printed; without one (or without such a grid) the
    // report has no line.
    QWidget* FORM_ADI() const { return m_form; }
    void setFORM_ADI(QWidget* form) { m_form = form; }

    void initialize(report::Report& rapor) override;
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    // The export name and the section of the stored margins the preview's tools use.
    static QString DosyaAdiMetni() { return QStringLiteral("PARAMATRIK_TANIMLAR"); }

private:
    const grid::SpreadGrid* izgara() const;

    QPointer<QWidget> m_form;
    int m_sayac = 0;
};

// The layout, from the program's embedded layouts; throws report::LayoutError.
report::Layout ParametrikListeDuzeni();

// The title of a definition kind: "ALAN", "DAL" or "SEMT" followed by " ADLARI".
QString ParametrikListeBasligi(const QString& tanimTuru);

// The list button of a definitions window: the report of `form`'s grid SPR_DETAY under the
// title of `tanimTuru`, shown in the preview modally over `form`.
void ParametrikListeGoster(QWidget* form, const QString& tanimTuru);

}  // namespace nuvri
