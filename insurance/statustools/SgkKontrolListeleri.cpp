// The insurance-day check lists.
#include "insurance/statustools/SgkKontrolListeleri.h"

#include "core/lib/MoneyHelpers.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/report/Report.h"

#include <utility>

namespace nuvri {

Act_SSKHesapListesi::Act_SSKHesapListesi(QList<QStringList> spHesap, QString yil, QString ay)
    : m_satirlar(std::move(spHesap)), m_yil(std::move(yil)), m_ay(std::move(ay))
{
}

// Prepares what all rows share: the row counter, the period text and the length of the month.
// m_ayGunu is worked out once here and repeated on every line, so fetchData relies on this call
// coming first.
void Act_SSKHesapListesi::reportStart(report::Report& rapor)
{
    m_sayac = 0;
    const int ay = m_ay.trimmed().toInt();
    RaporAlaniniYaz(rapor, QStringLiteral("wbaslik4"), QStringLiteral("HESAPLANAN SİGORTA GÜNLERİ LİSTESİ"));
    RaporAlaniniYaz(rapor, QStringLiteral("FldSigDonem"), m_yil + u' ' + AyAdi(ay));
    m_ayGunu = AyGunSayisi(m_yil.trimmed().toInt(), static_cast<qint16>(ay));
}

bool Act_SSKHesapListesi::fetchData(report::Report& rapor)
{
    // Counts before reading, so m_sayac is both the printed line number and, less one, the row
    // index. With two rows the calls see 1 and 2, and the third sees 3 and ends the list. An empty
    // list ends at once.
    if (++m_sayac > m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar.at(m_sayac - 1);
    RaporAlaniniYaz(rapor, QStringLiteral("FldSira"), m_sayac);
    RaporAlaniniYaz(rapor, QStringLiteral("FldOgrNo"), s.value(0) + QStringLiteral("  "));
    RaporAlaniniYaz(rapor, QStringLiteral("FldAdi"), s.value(1));
    RaporAlaniniYaz(rapor, QStringLiteral("FldSoyadi"), s.value(2));
    RaporAlaniniYaz(rapor, QStringLiteral("FldSinif"), s.value(3));
    RaporAlaniniYaz(rapor, QStringLiteral("FldToplamGun"), m_ayGunu);
    // The grid columns do not follow the order of the controls: index 8 is absence, 9 is report
    // and 10 is leave. A row that is too short prints empty cells.
    RaporAlaniniYaz(rapor, QStringLiteral("FldDevam"), s.value(8));
    RaporAlaniniYaz(rapor, QStringLiteral("FldIzin"), s.value(10));
    RaporAlaniniYaz(rapor, QStringLiteral("FldRapor"), s.value(9));
    RaporAlaniniYaz(rapor, QStringLiteral("FldHesapGun"), s.value(13));
    return false;
}

Act_SSKDigerListesi::Act_SSKDigerListesi(QList<QStringList> spHata, QString secilenAy)
    : m_satirlar(std::move(spHata)), m_secilenAy(std::move(secilenAy))
{
}

void Act_SSKDigerListesi::reportStart(report::Report& rapor)
{
    m_sayac = 0;
    RaporAlaniniYaz(rapor, QStringLiteral("wbaslik4"), QStringLiteral("SİGORTA GÜNÜ HESAPLANAMAYAN ÖĞRENCİLER LİSTESİ"));
    // The month caption is printed as received; nothing is worked out from it.
    RaporAlaniniYaz(rapor, QStringLiteral("FldSigDonem"), m_secilenAy);
}

bool Act_SSKDigerListesi::fetchData(report::Report& rapor)
{
    if (++m_sayac > m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar.at(m_sayac - 1);
    RaporAlaniniYaz(rapor, QStringLiteral("FldSira"), m_sayac);
    RaporAlaniniYaz(rapor, QStringLiteral("FldOgrNo"), s.value(0) + QStringLiteral("  "));
    // Position is the mapping: the first name takes the cell at index 1 and the last the one at
    // index 6, index 0 being the student number. A new control needs its place here and a higher
    // loop limit.
    static const char* const kAlanlar[] = {"FldAdi", "FldSoyadi", "FldSinif", "FldAciklama",
                                           "Fldisten_cikis_tarih", "Fldsgk_bitis_tarihi"};
    for (int i = 0; i < 6; ++i)
        RaporAlaniniYaz(rapor, QString::fromLatin1(kAlanlar[i]), s.value(i + 1));
    return false;
}

} // namespace nuvri
