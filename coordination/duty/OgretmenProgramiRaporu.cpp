// The printed weekly programme.
#include "coordination/duty/OgretmenProgramiRaporu.h"

#include "core/report/RaporOnizleme.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <memory>

namespace nuvri {

namespace {

// Feeds the lines of a weekly programme into a report layout and either returns the pages or opens
// the preview. AR_OgretmenProgrami is the handler: reportStart rewinds the line counter and sets
// the heading, then each fetchData call fills the controls for one line. Both entry points load
// the same layout, but OgretmenProgramiSayfalari lets a load failure reach its caller while
// OgretmenProgramiGoster reports it. Values go through alanYaz, which skips a control the layout
// lacks.
void alanYaz(report::Report& rapor, const QString& ad, const QVariant& deger)
{
    if (report::Control* c = rapor.control(ad))
        c->setValue(deger);
}

}  // namespace

AR_OgretmenProgrami::AR_OgretmenProgrami(QString ogretmen, std::vector<ProgramSatiri> satirlar)
    : m_ogretmen(std::move(ogretmen)), m_satirlar(std::move(satirlar))
{
}

void AR_OgretmenProgrami::reportStart(report::Report& rapor)
{
    // Lets the same handler serve another run from the first line.
    m_sayac = 0;
    alanYaz(rapor, QStringLiteral("FLD_OGRETMEN"), m_ogretmen);
    // The heading reads as one line: the teacher's name, then "HAFTALIK PROGRAMI".
    const QString ad = m_ogretmen.simplified();
    rapor.layout().setTitle(ad.isEmpty() ? QStringLiteral("HAFTALIK PROGRAMI") : ad + QStringLiteral(" HAFTALIK PROGRAMI"));
}

bool AR_OgretmenProgrami::fetchData(report::Report& rapor)
{
    // True means that the lines are used up; an empty list ends at the first call.
    if (m_sayac >= m_satirlar.size())
        return true;
    // The counter moves on before FLD_SIRA is written, so the first line is numbered 1.
    const ProgramSatiri& s = m_satirlar[m_sayac++];
    alanYaz(rapor, QStringLiteral("FLD_SIRA"), static_cast<int>(m_sayac));
    alanYaz(rapor, QStringLiteral("FLD_SAAT"), s.saat);
    // Weekday 1 is list index 0; value() yields empty text when the list is shorter than seven.
    for (int gun = 1; gun <= 7; ++gun)
        alanYaz(rapor, QStringLiteral("FLD_%1").arg(gun), s.gunler.value(gun - 1));
    return false;
}

report::Layout OgretmenProgramiDuzeni()
{
    return report::loadLayout(report::layoutFilePath(QStringLiteral(":/reports"), QStringLiteral("coordination"),
                                                     QStringLiteral("AR_OgretmenProgrami")));
}

report::Document OgretmenProgramiSayfalari(const QString& ogretmen, const std::vector<ProgramSatiri>& satirlar)
{
    AR_OgretmenProgrami isleyici(ogretmen, satirlar);
    report::Report rapor(OgretmenProgramiDuzeni(), &isleyici);
    return rapor.run();
}

void OgretmenProgramiGoster(const QString& ogretmen, const std::vector<ProgramSatiri>& satirlar, QWidget* sahip)
{
    std::unique_ptr<report::Report> rapor;
    try {
        rapor = std::make_unique<report::Report>(OgretmenProgramiDuzeni());
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Haftalık program hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Uyarı"));
        return;
    }
    // The report and the preview receive its address, so it must live until goster returns.
    AR_OgretmenProgrami isleyici(ogretmen, satirlar);
    rapor->setHandler(&isleyici);
    RaporOnizleme onizleme(*rapor, &isleyici, AR_OgretmenProgrami::DosyaAdiMetni(), sahip);
    onizleme.goster();
}

}  // namespace nuvri
