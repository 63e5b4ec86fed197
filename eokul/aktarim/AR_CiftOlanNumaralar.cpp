/*
 * Feeds a report from a grid on an open window, one grid row for each detail line. The preview
 * function stores the window in the handler, loads the layout and runs the report; the report then
 * calls back for the headings and for row after row. The row counter is the only state between
 * those calls. The two lists differ just in their layout, margins and second heading.
 */
#include "eokul/aktarim/AR_CiftOlanNumaralar.h"

#include "core/settings/SabitBilgiler.h"
#include "platform/grid/SpreadGrid.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporOnizleme.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"

namespace nuvri {

namespace {

grid::SpreadGrid* izgara(QWidget* pencere)
{
    if (!pencere)
        return nullptr;
    // Names are compared without regard to case, which findChildren with a name would not do.
    for (grid::SpreadGrid* g : pencere->findChildren<grid::SpreadGrid*>())
        if (g->objectName().compare(QLatin1String("spr_ogrenci"), Qt::CaseInsensitive) == 0)
            return g;
    return nullptr;
}

void yaz(report::Report& rapor, const char* ad, const QString& metin)
{
    // A layout without this control is accepted; the value is simply not printed.
    if (report::Control* c = rapor.control(QString::fromLatin1(ad)))
        c->setValue(metin);
}

} // namespace

void AR_CiftOlanNumaralar::initialize(report::Report& rapor)
{
    rapor.layout().setMargins(report::Margins{1000, 500, 1000, 0});
}

QString AR_CiftOlanNumaralar::baslik() const
{
    return TARAMA_TURU == 0 ? QStringLiteral("ÖĞRENCİ NUMARASI ÇİFT OLANLAR LİSTESİ")
                            : QStringLiteral("T.C. KİMLİK NUMARASI ÇİFT OLANLAR LİSTESİ");
}

void AltiSutunluIzgaraRaporu::reportStart(report::Report& rapor)
{
    // Reset here so that a second run of the same handler begins again at the first row.
    m_sira = 0;
    if (report::Control* c = rapor.control(QStringLiteral("LBL_BASLIK1")))
        c->setText(RaporOkulAdi());
    const QString ikinci = baslik();
    if (report::Control* c = rapor.control(QStringLiteral("LBL_BASLIK2")); c && !ikinci.isEmpty())
        c->setText(ikinci);
}

bool AltiSutunluIzgaraRaporu::fetchData(report::Report& rapor)
{
    // OBJ_FORM is a QPointer and turns null when the window is destroyed; the grid is then not
    // found and the report ends.
    grid::SpreadGrid* g = izgara(OBJ_FORM.data());
    ++m_sira;
    // True means no more data. Rows count from 1, so with 3 rows the calls for 1, 2 and 3 return
    // false and the fourth returns true.
    if (!g || m_sira > g->maxRows())
        return true;
    auto hucre = [&](int c) { return g->text(m_sira, c).trimmed(); };
    yaz(rapor, "FLD_1", QString::number(m_sira));
    // First name and surname share one field; from column 3 on, field and column numbers agree
    // again.
    yaz(rapor, "FLD_2", hucre(1) + u' ' + hucre(2));
    yaz(rapor, "FLD_3", hucre(3));
    yaz(rapor, "FLD_4", hucre(4));
    yaz(rapor, "FLD_5", hucre(5));
    yaz(rapor, "FLD_6", hucre(6));
    return false;
}

void AltiSutunluListeyiOnizle(AltiSutunluIzgaraRaporu& isleyici, const QString& raporAdi,
                              QWidget* pencere)
{
    // Must be set before the report runs, as fetchData finds the grid through it.
    isleyici.OBJ_FORM = pencere;
    try {
        report::Report rapor(GomuluRaporDuzeni(QStringLiteral("eokul"), raporAdi), &isleyici);
        RaporuOnizle(rapor, &isleyici, AltiSutunluIzgaraRaporu::disaAktarmaAdi(), pencere);
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
    }
}

} // namespace nuvri
