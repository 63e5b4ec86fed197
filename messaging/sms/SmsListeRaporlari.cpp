/*
 * Feeds a report from a list held in memory: reportStart fills the title controls and rewinds the
 * counter, then each fetchData call writes the next row into the named controls until the rows run
 * out.
 */
#include "messaging/sms/SmsListeRaporlari.h"

#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"

#include <utility>

namespace nuvri {

namespace {

void yaz(report::Report& rapor, const QString& ad, const QVariant& deger)
{
    // A layout without this control is accepted and the value is dropped.
    if (report::Control* c = rapor.control(ad))
        c->setValue(deger);
}

} // namespace

report::Layout MesajRaporDuzeni(const QString& ad)
{
    return report::loadLayout(report::layoutFilePath(QStringLiteral(":/reports"), QStringLiteral("messaging"), ad));
}

SmsYanListeRaporu::SmsYanListeRaporu(QList<QStringList> satirlar, QString baslik, QString altBaslik)
    : m_satirlar(std::move(satirlar)), m_baslik(std::move(baslik)), m_altBaslik(std::move(altBaslik))
{
}

void SmsYanListeRaporu::reportStart(report::Report& rapor)
{
    m_sayac = 0;
    yaz(rapor, QStringLiteral("FldBaslik"), m_baslik.trimmed());
    yaz(rapor, QStringLiteral("FldAltBaslik"), m_altBaslik.trimmed());
}

bool SmsYanListeRaporu::fetchData(report::Report& rapor)
{
    // True means that no row was written: with two rows, the third call raises the counter to 3
    // and ends the list.
    if (++m_sayac > m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar.at(m_sayac - 1);
    yaz(rapor, QStringLiteral("FldSira"), m_sayac);
    yaz(rapor, QStringLiteral("FldNo"), s.value(0));
    yaz(rapor, QStringLiteral("FldAdSoyad"), s.value(1) + u' ' + s.value(2));
    yaz(rapor, QStringLiteral("FldSinif"), s.value(3));
    yaz(rapor, QStringLiteral("FldMesaj"), s.value(4));
    return false;
}

} // namespace nuvri
