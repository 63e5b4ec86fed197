// The arrival status of the workplaces' notifications by coordinator teacher.
#include "attendance/lists/OgretmenDevamDurumu.h"

#include "attendance/entry/DevamsizlikAyi.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"

#include <utility>

namespace nuvri {

namespace {

// The working month's arrival flag of the student, keyed by his number as stored; a month an
// older program keyed by the number read as a whole number is read as the entry window reads it.
QVariant bildirimBayragi(const QVariant& numara)
{
    // A student without a number has no month row to look up; the empty flag returned is not "E",
    // so he counts as not returned.
    if (numara.isNull())
        return {};
    // The year and month come from the session at each call, and each call does its own month
    // lookup. Both lists below therefore make one lookup per student on top of the teacher's
    // query.
    const OturumBilgisi& o = oturum();
    return DevamsizlikAyiOku(QString::number(o.gIslemYili), QString::number(o.gIslemAyi),
                             numara.toString())
        .geldimi;
}

// Calls `satir` once per student of the teacher, with the recordset standing on that student. The
// callback has to copy what it needs, because the next step moves the same recordset on.
template <typename F>
void ogretmeninOgrencileri(const KoordinatorOgretmen& ogretmen, const QString& siralama, F&& satir)
{
    // `siralama` becomes part of the SQL text, so it must be a column list fixed in the code; the
    // teacher's name is bound as a parameter. The match is on the joined name: "Ali " and " Kaya"
    // look for "Ali Kaya".
    db::Recordset rs = ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM OgrenciBilgisi WHERE ogr_koordinator_ogretmen = ?1 ORDER BY ") + siralama,
        db::RecordsetType::Snapshot, {ogretmen.adSoyad()});
    for (; !rs.eof(); rs.moveNext())
        satir(rs);
}

}  // namespace

bool BildirimGeldiMi(const QVariant& bayrak)
{
    // Only the capital letter counts: " E " is returned, while "e" or an empty flag is not.
    return NullTrim(bayrak) == QLatin1String("E");
}

QList<QStringList> OgretmenOgrencileriDurumu(const KoordinatorOgretmen& ogretmen)
{
    QList<QStringList> satirlar;
    ogretmeninOgrencileri(ogretmen, QStringLiteral("Ogr_Numarasi"), [&](const db::Recordset& rs) {
        const auto m = [&rs](const char* ad) { return NullTrim(rs.field(QString::fromLatin1(ad))); };
        // Kept as stored, unlike the trimmed fields around it, because the month lookup is keyed
        // by this form.
        const QVariant numara = rs.field(QStringLiteral("Ogr_Numarasi"));
        // Field "Elektrik" with branch "Bobinaj" shows "Elektrik / Bobinaj"; with an empty branch
        // the field stands alone, without the slash.
        const QString dal = m("ogr_dali");
        satirlar << QStringList{numara.toString(),
                                m("Ogr_Adi"),
                                m("ogr_Soyadi"),
                                m("ogr_koordinator_ogretmen"),
                                m("ogr_sinif"),
                                QString(),
                                dal.isEmpty() ? m("ogr_bolum_adi") : m("ogr_bolum_adi") + QStringLiteral(" / ") + dal,
                                m("ogr_calistigi_isyerinin_adi"),
                                BildirimGeldiMi(bildirimBayragi(numara)) ? kBildirimGeldi : kBildirimGelmedi};
    });
    return satirlar;
}

QList<DurumListesiSatiri> DurumListesi(const QList<KoordinatorOgretmen>& ogretmenler, bool gelenler)
{
    QList<DurumListesiSatiri> liste;
    // One query per teacher keeps his rows together, which the report's groups and serial numbers
    // rely on.
    for (const KoordinatorOgretmen& ogretmen : ogretmenler) {
        ogretmeninOgrencileri(ogretmen, QStringLiteral("ogr_calistigi_isyerinin_adi, Ogr_Numarasi"),
                              [&](const db::Recordset& rs) {
                                  const QVariant numara = rs.field(QStringLiteral("Ogr_Numarasi"));
                                  // With `gelenler` false this keeps every student whose flag is
                                  // not "E", including those without a flag, so the two lists
                                  // divide the students without overlap.
                                  if (BildirimGeldiMi(bildirimBayragi(numara)) != gelenler)
                                      return;
                                  const auto m = [&rs](const char* ad) {
                                      return NullTrim(rs.field(QString::fromLatin1(ad)));
                                  };
                                  // The teacher's name comes from the argument and not from the
                                  // student's record, so it is spelled alike in all his rows and
                                  // the comparison in fetchData sees one group.
                                  liste << DurumListesiSatiri{numara.toString(), m("Ogr_Adi"), m("ogr_soyadi"),
                                                             m("ogr_sinif"), m("ogr_calistigi_isyerinin_adi"),
                                                             ogretmen.adSoyad()};
                              });
    }
    return liste;
}

ar_ogrenciIsletmeDevam::ar_ogrenciIsletmeDevam(QList<DurumListesiSatiri> satirlar, bool ayriSayfa)
    : m_satirlar(std::move(satirlar)), m_ayriSayfa(ayriSayfa)
{
}

void ar_ogrenciIsletmeDevam::reportStart(report::Report&)
{
    // One before the first row, because fetchData advances before it reads; resetting both
    // counters lets the same handler run again.
    m_satir = -1;
    m_sira = 0;
}

bool ar_ogrenciIsletmeDevam::fetchData(report::Report& rapor)
{
    // True tells the report that the rows are used up.
    if (++m_satir >= m_satirlar.size())
        return true;
    const DurumListesiSatiri& s = m_satirlar.at(m_satir);
    // Teachers A, A, B give the serials 1, 2, 1. Only the previous row is compared, so
    // neighbouring teachers with the same full name are numbered as one.
    if (m_satir == 0 || m_satirlar.at(m_satir - 1).ogretmen != s.ogretmen)
        m_sira = 0;
    ++m_sira;
    BelgeAlaniYaz(rapor, QStringLiteral("fldOgretmen"), s.ogretmen);
    BelgeAlaniYaz(rapor, QStringLiteral("Field1"), QString::number(m_sira));
    BelgeAlaniYaz(rapor, QStringLiteral("Field2"), s.numara.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("Field3"), s.adi.trimmed() + QLatin1Char(' ') + s.soyadi.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("Field4"), s.sinif);
    BelgeAlaniYaz(rapor, QStringLiteral("Field5"), s.isletme);
    return false;
}

QVariant ar_ogrenciIsletmeDevam::groupKey(report::Report&, const report::Group&)
{
    // The same text that restarts the serial, so group and numbering change together. The range
    // check covers calls before the first row and after the last, when the index equals the row
    // count.
    return m_satir >= 0 && m_satir < m_satirlar.size() ? m_satirlar.at(m_satir).ogretmen : QString();
}

void ar_ogrenciIsletmeDevam::format(report::Report&, report::Section& bolum)
{
    // Written for each group header, false as well, so the constructor's choice decides and not
    // the layout's own setting.
    if (bolum.kind() == report::SectionKind::GroupHeader)
        bolum.setNewPageBefore(m_ayriSayfa);
}

}  // namespace nuvri
