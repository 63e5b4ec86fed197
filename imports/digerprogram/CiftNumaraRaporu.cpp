/*
 * Feeds the rows of the duplicate-number list to a report layout and shows the preview. The report
 * calls reportStart once for the titles and then fetchData for each line until it returns true;
 * m_sira carries the position between those calls. CiftNumaraRaporunuGoster ties layout, handler
 * and preview together.
 */
#include "imports/digerprogram/CiftNumaraRaporu.h"

#include "core/report/RaporOnizleme.h"
#include "core/settings/SabitBilgiler.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <utility>

namespace nuvri {

namespace {

void yaz(report::Report& rapor, const QString& ad, const QVariant& deger)
{
    // A layout without the named control is accepted; the value is dropped.
    if (report::Control* c = rapor.control(ad))
        c->setValue(deger);
}

} // namespace

CiftNumaraRaporu::CiftNumaraRaporu(QList<QStringList> satirlar, int taramaTuru)
    : m_satirlar(std::move(satirlar)), m_taramaTuru(taramaTuru)
{
}

QString CiftNumaraRaporu::baslik(int taramaTuru)
{
    return taramaTuru == 0 ? QStringLiteral("ÖĞRENCİ NUMARASI ÇİFT OLANLAR LİSTESİ")
                           : QStringLiteral("T.C. KİMLİK NUMARASI ÇİFT OLANLAR LİSTESİ");
}

void CiftNumaraRaporu::reportStart(report::Report& rapor)
{
    // Set back so that a further run of the same handler begins with the first row.
    m_sira = 0;
    yaz(rapor, QStringLiteral("LBL_BASLIK1"), RaporOkulAdi());
    yaz(rapor, QStringLiteral("LBL_BASLIK2"), baslik(m_taramaTuru));
}

bool CiftNumaraRaporu::fetchData(report::Report& rapor)
{
    // Counts first, then compares: with two rows the third call reaches 3 > 2 and ends the report.
    if (++m_sira > m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar.at(m_sira - 1);
    // QStringList::value gives an empty text for a missing column, so short rows print blanks.
    const auto sutun = [&](int i) { return s.value(i).trimmed(); };
    yaz(rapor, QStringLiteral("FLD_1"), m_sira);
    yaz(rapor, QStringLiteral("FLD_2"), sutun(0) + u' ' + sutun(1));
    // Columns 2 to 5 go to FLD_3 to FLD_6, as FLD_2 took both names.
    for (int i = 2; i < 6; ++i)
        yaz(rapor, QStringLiteral("FLD_%1").arg(i + 1), sutun(i));
    return false;
}

report::Layout CiftNumaraRaporDuzeni()
{
    return report::loadLayout(report::layoutFilePath(QStringLiteral(":/reports"), QStringLiteral("imports"),
                                                     QStringLiteral("AR_CiftOlanNumaralar")));
}

void CiftNumaraRaporunuGoster(QWidget* sahip, const QList<QStringList>& satirlar, int taramaTuru)
{
    // Declared before the report, which keeps a pointer to it.
    CiftNumaraRaporu isleyici(satirlar, taramaTuru);
    try {
        report::Report rapor(CiftNumaraRaporDuzeni(), &isleyici);
        // Exports are saved under the name the report always had.
        RaporuOnizle(rapor, &isleyici, QStringLiteral("OGRETMEN_GOREV_FORMU"), sahip);
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
    }
}

} // namespace nuvri
