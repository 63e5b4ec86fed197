// The printed workplace premium list.
#include "insurance/statustools/SigortaPrimListesiRaporu.h"

#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/report/Report.h"

#include <utility>

namespace nuvri {

// Feeds the printed premium list to the report engine one student at a time. The caller gives the
// rows to the constructor and the headings to bilgidose before the report is shown; reportStart
// then writes the headings and rewinds the row counter, and each fetchData call fills the detail
// fields from the next row until none is left.
Act_IsyeriSigortaPrimListesi::Act_IsyeriSigortaPrimListesi(QList<PrimListesiSatiri> satirlar)
    : m_satirlar(std::move(satirlar))
{
}

void Act_IsyeriSigortaPrimListesi::bilgidose(const QString& baslik1x, const QString& baslik2x,
                                             const QString& baslik3x, const QString& kurumadix,
                                             const QString& okuladi2x, const QString& kurumnox,
                                             const QString& yilayx)
{
    m_baslik1 = baslik1x;
    m_baslik2 = baslik2x;
    m_baslik3 = baslik3x;
    m_isletme = kurumadix;
    m_okulAdi = okuladi2x;
    m_kurumNo = kurumnox;
    m_yilAy = yilayx;
}

void Act_IsyeriSigortaPrimListesi::reportStart(report::Report& rapor)
{
    // Rewinding here lets the same handler run the report again from the first row.
    m_sira = 0;
    RaporAlaniniYaz(rapor, QStringLiteral("baslik1"), m_baslik1);
    RaporAlaniniYaz(rapor, QStringLiteral("baslik2"), m_baslik2);
    RaporAlaniniYaz(rapor, QStringLiteral("baslik3"), m_baslik3);
    RaporAlaniniYaz(rapor, QStringLiteral("isletmeadi"), m_isletme);
    RaporAlaniniYaz(rapor, QStringLiteral("okuladi2"), m_okulAdi);
    RaporAlaniniYaz(rapor, QStringLiteral("kurumno"), m_kurumNo);
    RaporAlaniniYaz(rapor, QStringLiteral("yilay"), m_yilAy);
}

bool Act_IsyeriSigortaPrimListesi::fetchData(report::Report& rapor)
{
    // True ends the data, so an empty list stops at the first call with no field written.
    if (m_sira >= m_satirlar.size())
        return true;
    // The counter moves on before it is printed, so the row at index 0 gets the number 1.
    const PrimListesiSatiri& s = m_satirlar.at(m_sira++);
    RaporAlaniniYaz(rapor, QStringLiteral("fldSira"), m_sira);
    RaporAlaniniYaz(rapor, QStringLiteral("fldOgrAdSoyad"), s.adi + u' ' + s.soyadi);
    RaporAlaniniYaz(rapor, QStringLiteral("fldSicilNo"), s.sgkNo);
    RaporAlaniniYaz(rapor, QStringLiteral("fldPrimGunu"), s.sgkGunu);
    RaporAlaniniYaz(rapor, QStringLiteral("fldTutar"), TutarMetni(s.primeEsas));
    return false;
}

} // namespace nuvri
