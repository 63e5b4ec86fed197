// The dependence petition and the social-security status certificate.
#include "insurance/statustools/SgkDilekceListesi.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/report/Report.h"

#include <algorithm>
#include <utility>

namespace nuvri {

namespace {

int karsilastir(const QString& a, const QString& b)
{
    return db::compareTurkish(a, b);
}

// Compares column by column until two cells differ. Columns are numbered from 1 as in the grid,
// hence the s - 1. Rows equal in the whole chain keep their earlier order, because the sort is
// stable.
void zincirleSirala(QList<DilekceSatiri>& satirlar, const QList<int>& sutunlar)
{
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](const DilekceSatiri& a, const DilekceSatiri& b) {
        for (const int s : sutunlar) {
            const int k = karsilastir(a.value(s - 1), b.value(s - 1));
            if (k != 0)
                return k < 0;
        }
        return false;
    });
}

} // namespace

// The coalesce turns a NULL class into empty text, so one test drops both missing and blank
// classes.
QStringList DilekceSiniflari()
{
    QStringList siniflar;
    for (const QVariantList& s : ogrenciDb().rows(QStringLiteral(
             "SELECT DISTINCT trim(ogr_sinif) AS s FROM OgrenciBilgisi "
             "WHERE trim(coalesce(ogr_sinif, '')) <> '' ORDER BY s COLLATE TR")))
        siniflar.append(NullTrim(s.value(0)));
    return siniflar;
}

QList<DilekceSatiri> DilekceOgrencileri(const QStringList& siniflar, bool ayrilanlarDa)
{
    QString sorgu = QStringLiteral(
        "SELECT Ogr_Mernis, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Sinif, "
        "ogr_bolum_adi, ogr_dali FROM OgrenciBilgisi WHERE trim(ogr_sinif) = ?1");
    // Blank and NULL exit dates both mean that the student has not left. Any other text counts as
    // an exit, whatever date it holds.
    if (!ayrilanlarDa)
        sorgu += QStringLiteral(" AND trim(coalesce(Ogr_calistigi_isden_ayrilis_tarihi, '')) = ''");
    sorgu += QStringLiteral(" ORDER BY Ogr_Numarasi");
    QList<DilekceSatiri> liste;
    for (const QString& sinif : siniflar) {
        for (const QVariantList& s : ogrenciDb().rows(sorgu, {sinif.trimmed()})) {
            const QString alan = NullTrim(s.value(7));
            const QString dal = NullTrim(s.value(8));
            // The order of these eight values is fixed: the sort chains and fetchData address them
            // by position. Parent name and surname share one cell, and the branch is added only
            // when there is one, which avoids a trailing slash.
            liste.append({QString(), NullTrim(s.value(0)), NullTrim(s.value(1), kirpmadan).toString(),
                          NullTrim(s.value(2)), NullTrim(s.value(3)),
                          NullTrim(s.value(4)) + u' ' + NullTrim(s.value(5)), NullTrim(s.value(6)),
                          dal.isEmpty() ? alan : alan + QStringLiteral(" / ") + dal});
        }
    }
    return liste;
}

// Each chain lists grid columns from 1, the deciding one first: number is 3, first name 4, surname
// 5 and class 7. The Isletme option orders by class and then by mark. Column 8, field and branch,
// takes part in no chain, so rows that differ only there keep their order.
void DilekceSirala(QList<DilekceSatiri>& satirlar, DilekceSiralama siralama)
{
    switch (siralama) {
    case DilekceSiralama::Numara:
        zincirleSirala(satirlar, {3, 4, 5, 6, 1, 2, 7});
        break;
    case DilekceSiralama::Ad:
        zincirleSirala(satirlar, {4, 5, 3, 2, 6, 7, 1});
        break;
    case DilekceSiralama::Soyad:
        zincirleSirala(satirlar, {5, 4, 3, 2, 7, 1, 6});
        break;
    case DilekceSiralama::Isletme:
        zincirleSirala(satirlar, {7, 1, 2, 3, 4, 5, 6});
        break;
    }
}

// A column outside the row reads as empty text for every row, which leaves the mark to decide.
void DilekceSutunaGoreSirala(QList<DilekceSatiri>& satirlar, int sutun)
{
    zincirleSirala(satirlar, {sutun, 1});
}

DilekceFormu::DilekceFormu(QList<DilekceSatiri> satirlar, bool belge, QString tarih, QDate bugun)
    : m_satirlar(std::move(satirlar)), m_belge(belge), m_tarih(std::move(tarih)), m_bugun(bugun)
{
}

// The flag must be the one given to the constructor, since it also decides the title and the date
// that the handler writes.
QString DilekceFormu::duzenAdi(bool belge)
{
    return belge ? QStringLiteral("Act_SosyalGuvenceDurumBelgesi") : QStringLiteral("Act_Sgk_Bakilmakla_Yukumlu_Dilekcesi");
}

QString DilekceFormu::disaAktarmaAdi(bool belge)
{
    return belge ? QStringLiteral("SosyalGuvenceDurumBelgesi") : QStringLiteral("Sgk_Bakilmakla_Yukumlu_Dilekcesi");
}

void DilekceFormu::reportStart(report::Report& rapor)
{
    const OnayBasliklari& b = onayBasliklari();
    RaporAlaniniYaz(rapor, QStringLiteral("WBASLIK1"), b.gBaslik[1]);
    RaporAlaniniYaz(rapor, QStringLiteral("WBASLIK2"), b.gBaslik[2]);
    RaporAlaniniYaz(rapor, QStringLiteral("WBASLIK3"), b.gBaslik[3]);
    // Only the fourth heading differs between the forms: the certificate has a fixed title, the
    // petition takes the configured one.
    RaporAlaniniYaz(rapor, QStringLiteral("WBASLIK4"),
                    m_belge ? QStringLiteral("SOSYAL GÜVENCE DURUM BELGESİ") : b.gBaslik[4]);
    // Starting again from the first row lets the same handler run the report more than once.
    m_satir = 0;
}

// Returns true at the end of the data and false when a page was filled. With marks 0, 1, 0, 1 the
// first call skips index 0, prints index 1 and leaves m_satir at 2; the second prints index 3 and
// the third returns true. With no marked row the first call already ends the report.
bool DilekceFormu::fetchData(report::Report& rapor)
{
    while (m_satir < m_satirlar.size() && m_satirlar.at(m_satir).value(0) != u"1")
        ++m_satir;
    if (m_satir >= m_satirlar.size())
        return true;
    const DilekceSatiri& s = m_satirlar.at(m_satir++);
    RaporAlaniniYaz(rapor, QStringLiteral("FldOgrNo"), s.value(6).trimmed() + QStringLiteral(" - ") + s.value(2).trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("FldAdSoyad"), s.value(3).trimmed() + u' ' + s.value(4).trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("FldTcNo"), s.value(1));
    RaporAlaniniYaz(rapor, QStringLiteral("FldAlani"), s.value(7));
    RaporAlaniniYaz(rapor, QStringLiteral("FldVeli"), s.value(5));
    // Stays empty for the certificate and is still written, so the date control is cleared there.
    // A petition date of blanks only counts as not given.
    QString tarih;
    if (!m_belge)
        tarih = m_tarih.trimmed().isEmpty() ? m_bugun.toString(QStringLiteral("dd.MM.yyyy")) : m_tarih;
    RaporAlaniniYaz(rapor, QStringLiteral("FldTarih"), tarih);
    return false;
}

} // namespace nuvri
