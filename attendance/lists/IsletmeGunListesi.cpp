// Students by workplace days.
#include "attendance/lists/IsletmeGunListesi.h"

#include "core/documents/BelgeSorgulari.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/OgrenciAramalari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"

namespace nuvri {

// The order by code carries through to the student rows, because IsletmeGunuOgrencileri walks the
// patterns in the order it is given.
QList<IsGunuDeseni> IsGunuDesenleri()
{
    QList<IsGunuDeseni> desenler;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT IsletmeGunKodu, IsletmeGunAciklama FROM IsletmeGunleri ORDER BY IsletmeGunKodu")))
        desenler << IsGunuDeseni{NullTrim(s.at(0)), NullTrim(s.at(1))};
    return desenler;
}

// Runs one query for each pair of pattern and class, so 2 patterns and 3 classes make 6 queries.
// Patterns form the outer loop, which keeps the rows of one pattern together; the layout depends
// on that, since it starts a group and a new serial when the pattern text changes. An empty list
// on either side gives no rows.
QList<QStringList> IsletmeGunuOgrencileri(const QList<IsGunuDeseni>& desenler, const QStringList& siniflar,
                                          bool ayrilanlar)
{
    // Without coalesce a null work-day code would match nothing; with it, such a student matches a
    // pattern whose code is empty.
    QString sql = QStringLiteral("SELECT * FROM OgrenciBilgisi WHERE trim(ogr_sinif) = trim(?1) "
                                 "AND trim(coalesce(Ogr_IsletmeGunKodu, '')) = trim(?2)");
    // An empty leaving date means the student still works there.
    if (!ayrilanlar)
        sql += QStringLiteral(" AND trim(coalesce(Ogr_calistigi_isden_ayrilis_tarihi, '')) = ''");
    sql += QStringLiteral(" ORDER BY Ogr_Numarasi");
    QList<QStringList> satirlar;
    for (const IsGunuDeseni& d : desenler) {
        for (const QString& sinif : siniflar) {
            db::Recordset rs = ogrenciDb().openRecordset(sql, db::RecordsetType::Snapshot, {sinif, d.kod});
            for (; !rs.eof(); rs.moveNext()) {
                const auto m = [&rs](const char* ad) { return NullTrim(rs.field(QString::fromLatin1(ad))); };
                const QString dal = m("ogr_dali");
                // The order of these values is the grid's column order, which Act_IsletmeGunleri
                // reads by number from 1: column 6 is the pattern's description and column 7 the
                // workplace. Moving a value here means changing the numbers there.
                satirlar << QStringList{m("Ogr_Numarasi"),
                                        m("Ogr_Adi"),
                                        m("ogr_soyadi"),
                                        m("ogr_sinif"),
                                        dal.isEmpty() ? m("ogr_bolum_adi") : m("ogr_bolum_adi") + QLatin1Char('/') + dal,
                                        d.aciklama,
                                        m("ogr_calistigi_isyerinin_adi")};
            }
        }
    }
    return satirlar;
}

Act_IsletmeGunleri::Act_IsletmeGunleri(const grid::SpreadGrid& ogrenciler) : m_ogrenciler(ogrenciler) {}

void Act_IsletmeGunleri::reportStart(report::Report& rapor)
{
    // Row 0 stands before the first grid row, because fetchData steps forward before it reads.
    m_satir = 0;
    m_sira = 0;
    m_oncekiGun.clear();
    const OnayBasliklari& b = onayBasliklari();
    BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK1"), b.gBaslik[1]);
    BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK2"), b.gBaslik[2]);
    BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK3"), b.gBaslik[3]);
}

bool Act_IsletmeGunleri::fetchData(report::Report& rapor)
{
    if (++m_satir > m_ogrenciler.maxRows())
        return true;
    const auto hucre = [this](int sutun) { return m_ogrenciler.text(m_satir, sutun); };
    const QString gun = hucre(6);
    // The serial follows the pattern text of neighbouring rows: A, A, B gives 1, 2, 1. A pattern
    // that returned after another one would start at 1 again.
    m_sira = (m_satir == 1 || gun != m_oncekiGun) ? 1 : m_sira + 1;
    m_oncekiGun = gun;
    rapor.setField(QStringLiteral("FLD_GUN"), gun);

    // Number, first name and surname must all match, so a grid row whose name differs from the
    // table counts as not found. Of several matches the first is used.
    db::Recordset rs = ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM OgrenciBilgisi WHERE trim(Ogr_Numarasi) = trim(?1) AND trim(Ogr_Adi) = ?2 "
                       "AND trim(ogr_soyadi) = ?3"),
        db::RecordsetType::Snapshot, {hucre(1), hucre(2), hucre(3)});
    const bool var = !rs.eof();
    QString adres;
    QString isletmeTel;
    if (var) {
        adres = OgrenciAdresi(rs);
        const QString tel = NullTrim(rs.field(QStringLiteral("Ogr_Telefon")));
        if (!tel.isEmpty())
            adres += QStringLiteral(" / ") + tel;
        // This call fills the card that isletmeKarti() returns, so the telephone has to be read
        // after it and before another workplace is loaded.
        IsletmeBilgileriYukle(hucre(7).trimmed(), KartSayimi::Ogrencisiz);
        isletmeTel = isletmeKarti().gIsletmeTelefon;
    }
    // A row whose student is not found prints empty, never the previous row.
    const auto yaz = [&](const char* ad, const QString& deger) {
        BelgeAlaniYaz(rapor, QString::fromLatin1(ad), var ? deger : QString());
    };
    yaz("TXT_SIRA", QString::number(m_sira));
    yaz("TXT_NO", hucre(1));
    yaz("TXT_ADSOYAD", hucre(2) + QLatin1Char(' ') + hucre(3));
    yaz("TXT_SINIF", hucre(4));
    yaz("TXT_MESLEK", hucre(5));
    yaz("TXT_ISYERIADI", hucre(7));
    yaz("TXT_ADRES", adres);
    yaz("TXT_ISLETMETEL", isletmeTel);
    return false;
}

QVariant Act_IsletmeGunleri::groupKey(report::Report&, const report::Group&)
{
    // The key is the same cell that restarts the serial in fetchData, so a new group and serial 1
    // fall on the same row.
    return m_ogrenciler.text(m_satir, 6);
}

void Act_IsletmeGunleri::format(report::Report& rapor, report::Section& bolum)
{
    // Written from the current grid row and not through `yaz`, so the pattern stands even on a row
    // whose student was not found.
    if (bolum.kind() == report::SectionKind::Detail)
        BelgeAlaniYaz(rapor, QStringLiteral("txt_isletmegun"), m_ogrenciler.text(m_satir, 6));
}

}  // namespace nuvri
