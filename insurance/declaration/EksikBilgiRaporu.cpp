/*
 * Prints a finished check list from the copy taken at construction: the start rewinds the row
 * counter and sets the title, then each fetch fills the fields of one line until the rows run out.
 */
#include "insurance/declaration/EksikBilgiRaporu.h"

#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/report/Report.h"

namespace nuvri {

AR_OgrenciEksikBilgileri::AR_OgrenciEksikBilgileri(QList<BeyannameKontrolSatiri> satirlar, QString baslik)
    : m_satirlar(std::move(satirlar)), m_baslik(std::move(baslik))
{
}

void AR_OgrenciEksikBilgileri::reportStart(report::Report& rapor)
{
    // Rewinding here lets the same object run again from its first row.
    m_sayac = 0;
    if (!m_baslik.isEmpty())
        RaporAlaniniYaz(rapor, QStringLiteral("LBL_1"), m_baslik);
}

bool AR_OgrenciEksikBilgileri::fetchData(report::Report& rapor)
{
    // True ends the data, so an empty list prints no line.
    if (m_sayac >= m_satirlar.size())
        return true;
    const BeyannameKontrolSatiri& s = m_satirlar.at(m_sayac++);
    // The counter has already moved past the row, so row 0 prints as 1.
    RaporAlaniniYaz(rapor, QStringLiteral("TXT_SIRA"), m_sayac);
    RaporAlaniniYaz(rapor, QStringLiteral("TXT_KURUM"), s.okulNo.trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("TXT_NO"), s.ogrNo.trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("TXT_KIMLIK"), s.tc.trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("TXT_ADSOYAD"), (s.adi + u' ' + s.soyadi).trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("TXT_SSKNO"), s.bilgi.trimmed());
    return false;
}

} // namespace nuvri
