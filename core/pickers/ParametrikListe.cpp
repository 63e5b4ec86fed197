// The parametric list report.
#include "core/pickers/ParametrikListe.h"

#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporOnizleme.h"
#include "core/lib/SystemHelpers.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"

#include <QAction>

namespace nuvri {

// Overwrites the margins and the orientation in the report's own layout, so editing these in the
// embedded layout changes nothing once this has run.
void act_Parametrik::initialize(report::Report& rapor)
{
    report::Layout& duzen = rapor.layout();
    duzen.setMargins(report::Margins{700, 500, 500, 400});
    duzen.paper().orientation = report::Orientation::Portrait;
}

void act_Parametrik::reportStart(report::Report&)
{
    // Every run lists from the first row again, a rerun of the preview too.
    m_sayac = 0;
}

// Looked up again for each row: m_form is a QPointer and turns null when the window is destroyed,
// which then ends the list instead of reading a dead grid.
const grid::SpreadGrid* act_Parametrik::izgara() const
{
    return m_form ? m_form->findChild<grid::SpreadGrid*>(QStringLiteral("SPR_DETAY")) : nullptr;
}

// Returns true at the end of the data and false when a row was filled. With a grid of two rows,
// calls one and two set m_sayac to 1 and 2 and return false; the third makes it 3, above
// maxRows(), and returns true.
bool act_Parametrik::fetchData(report::Report& rapor)
{
    ++m_sayac;
    const grid::SpreadGrid* spr = izgara();
    if (!spr || m_sayac > spr->maxRows())
        return true;
    if (report::Control* sira = rapor.control(QStringLiteral("FLD_SIRA")))
        sira->setValue(m_sayac);
    if (report::Control* bilgi = rapor.control(QStringLiteral("FLD_BILGI")))
        bilgi->setValue(spr->text(m_sayac, 1));
    return false;
}

report::Layout ParametrikListeDuzeni()
{
    return GomuluRaporDuzeni(QStringLiteral("settings"), QStringLiteral("act_Parametrik"));
}

QString ParametrikListeBasligi(const QString& tanimTuru)
{
    return tanimTuru + QStringLiteral(" ADLARI");
}

void ParametrikListeGoster(QWidget* form, const QString& tanimTuru)
{
    // The preview works on this report and this handler, both local to the function, so goster()
    // must not return before the window is done with them.
    std::unique_ptr<report::Report> rapor;
    try {
        rapor = std::make_unique<report::Report>(ParametrikListeDuzeni());
    } catch (const report::LayoutError& hata) {
        // Without a layout there is nothing to preview, so the error is shown and no handler or
        // window is made.
        RaporDuzeniHatasiGoster(hata.text());
        return;
    }
    if (report::Control* baslik = rapor->control(QStringLiteral("LBL_BASLIK")))
        baslik->setText(ParametrikListeBasligi(tanimTuru));
    // The form has to be set before calistir(), since fetchData finds its grid through it.
    act_Parametrik isleyici;
    isleyici.setFORM_ADI(form);
    rapor->setHandler(&isleyici);
    RaporOnizleme onizleme(*rapor, &isleyici, act_Parametrik::DosyaAdiMetni(), form);
    onizleme.calistir();
    if (QAction* kapat = onizleme.pencere().tool(report::PreviewWindow::ToolStop))
        kapat->setToolTip(QStringLiteral("Active Reports'tan çıkış"));
    ImlecNormal();
    onizleme.goster();
}

}  // namespace nuvri
