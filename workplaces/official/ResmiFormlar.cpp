// Reads and the quota store of the official workplace forms.
#include "workplaces/official/ResmiFormlar.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

#include <QRegularExpression>

#include <cmath>

namespace nuvri {

namespace {

// Accepts blanks around the pair of years but not beside the hyphen: " 2023-2024 " matches, "2023
// - 2024" does not. Being static, the pattern is built at the first call and shared by the later
// ones.
const QRegularExpression& dersYiliBicimi()
{
    static const QRegularExpression bicim(QStringLiteral("^\\s*(\\d{4})-(\\d{4})\\s*$"));
    return bicim;
}

// "?, ?, ?" for a list of n values.
QString yerTutucular(qsizetype n)
{
    // Goes inside an IN (...) list, so callers must keep n above 0; an empty list would leave the
    // parentheses empty.
    return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", "));
}

// Keeps the order of the list, because the values are bound to the question marks by position.
QVariantList degerler(const QStringList& metinler)
{
    QVariantList v;
    v.reserve(metinler.size());
    for (const QString& m : metinler)
        v << m;
    return v;
}

// A tail for a WHERE clause that already has a condition, since it starts with AND. A student
// counts as still placed when the leaving date is NULL, empty or blank.
const QString kAyrilmamis =
    QStringLiteral(" AND trim(coalesce(Ogr_calistigi_isden_ayrilis_tarihi, '')) = ''");

} // namespace

// Both years are raised on their own, the second is not derived from the first: "2023-2025" gives
// "2024-2026". Blanks around the input are dropped from the result.
QString SonrakiDersYili(const QString& dersYili)
{
    const auto m = dersYiliBicimi().match(dersYili);
    if (!m.hasMatch())
        return {};
    return QStringLiteral("%1-%2").arg(m.captured(1).toInt() + 1).arg(m.captured(2).toInt() + 1);
}

// Only the leading four digits are read, so "2023" alone also gives "2024-2025" as its second
// entry. The first entry is the text as it came, untrimmed.
QStringList OgretimYillari(const QString& dersYili)
{
    static const QRegularExpression ilkYil(QStringLiteral("^\\s*(\\d{4})"));
    const auto m = ilkYil.match(dersYili);
    if (!m.hasMatch())
        return {dersYili};
    const int yil = m.captured(1).toInt();
    return {dersYili, QStringLiteral("%1-%2").arg(yil + 1).arg(yil + 2)};
}

std::vector<Kontenjan> IsletmeKontenjanlari(const QString& isletme)
{
    std::vector<Kontenjan> sonuc;
    // The name is compared exactly as given, with no trimming on either side, and without an ORDER
    // BY callers can't rely on the order of the rows.
    for (const QVariantList& r : ogrenciDb().rows(
             QStringLiteral("SELECT Ogr_Isletme_Adi, Ogr_Bolum_Adi, ogr_sira, ogr_sutun, Ogr_Sayi "
                            "FROM Ogrenci_Sayilari WHERE Ogr_Isletme_Adi = ?"),
             {isletme}))
        sonuc.push_back(
            {NullTrim(r.value(0)), NullTrim(r.value(1)), static_cast<int>(NullToZero(r.value(2))),
             static_cast<int>(NullToZero(r.value(3))), std::llround(NullToZero(r.value(4)))});
    return sonuc;
}

// The grid position is not read here, so sira and sutun are 0 in the result; use
// IsletmeKontenjanlari where they matter.
std::vector<Kontenjan> BasilacakKontenjanlar(const QString& isletme, int enFazla)
{
    std::vector<Kontenjan> sonuc;
    // Zero counts are filtered out before LIMIT applies, so they take up none of the places. With
    // enFazla 8 and ten quotas above 0, the last two by field name are left out.
    for (const QVariantList& r :
         ogrenciDb().rows(QStringLiteral("SELECT Ogr_Bolum_Adi, Ogr_Sayi FROM Ogrenci_Sayilari "
                                         "WHERE Ogr_Isletme_Adi = ? AND coalesce(Ogr_Sayi, 0) <> 0 "
                                         "ORDER BY Ogr_Bolum_Adi LIMIT ?"),
                          {isletme, enFazla}))
        sonuc.push_back(
            {isletme, NullTrim(r.value(0)), 0, 0, std::llround(NullToZero(r.value(1)))});
    return sonuc;
}

void KontenjanlariKaydet(const std::vector<Kontenjan>& kontenjanlar)
{
    db::Database& db = ogrenciDb();
    // Opened before the DELETE so that emptying and refilling the table succeed or fail together;
    // an exception in the loop skips the commit. An empty vector still commits and leaves the
    // table empty.
    db::Transaction islem(db);
    db.execute(QStringLiteral("DELETE FROM Ogrenci_Sayilari"));
    const QString ekle =
        QStringLiteral("INSERT INTO Ogrenci_Sayilari "
                       "(ogr_bolum_adi, ogr_isletme_adi, ogr_sira, ogr_sutun, Ogr_Sayi) "
                       "VALUES (?, ?, ?, ?, ?)");
    for (const Kontenjan& k : kontenjanlar)
        db.execute(ekle, {k.alan, k.isletme, k.sira, k.sutun, k.sayi});
    islem.commit();
}

QStringList AlanDalCiftleri()
{
    QStringList sonuc;
    for (const QVariantList& r : ogrenciDb().rows(QStringLiteral(
             "SELECT DISTINCT trim(coalesce(Ogr_Bolum_Adi, '')) || '/' || trim(coalesce(Ogr_Dali, "
             "'')) AS cift, "
             "trim(coalesce(Ogr_Bolum_Adi, '')) AS alan, trim(coalesce(Ogr_Dali, '')) AS dal "
             "FROM OgrenciBilgisi ORDER BY alan, dal"))) {
        const QString cift = NullTrim(r.value(0));
        // DISTINCT works on all three columns, and a slash inside a name can make different rows
        // read alike: field "A/B" with branch "C" and field "A" with branch "B/C" both give
        // "A/B/C". This check keeps the first of them.
        if (!sonuc.contains(cift))
            sonuc << cift;
    }
    return sonuc;
}

std::vector<ZumreOgrencisi> ZumreOgrencileri(const QStringList& isletmeler,
                                             const QStringList& ciftler, bool ayrilanlarDahil)
{
    // Blank entries are dropped before the emptiness test, so a list holding only blanks sets no
    // condition, just like an empty one.
    QStringList isl, cft;
    for (const QString& s : isletmeler)
        if (!s.trimmed().isEmpty())
            isl << s.trimmed();
    for (const QString& s : ciftler)
        if (!s.trimmed().isEmpty())
            cft << s.trimmed();
    if (isl.isEmpty() && cft.isEmpty())
        return {};
    // Students without a workplace are left out whatever the filters are. This condition also
    // gives the optional parts below something to attach their AND to.
    QString sql = QStringLiteral(
        "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Bolum_Adi, Ogr_Dali, "
        "Ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi "
        "WHERE trim(coalesce(Ogr_calistigi_isyerinin_adi, '')) <> ''");
    QVariantList parametreler;
    // Each part of the text and its values are added together, workplaces before pairs, because
    // binding is by position: two workplaces and one pair bind as workplace, workplace, pair.
    if (!isl.isEmpty()) {
        sql +=
            QStringLiteral(" AND ") + IsletmeAdiListede(u"Ogr_calistigi_isyerinin_adi", isl.size());
        parametreler << degerler(isl);
    }
    if (!cft.isEmpty()) {
        // Builds the same trimmed "field/branch" text as AlanDalCiftleri, so its entries can be
        // passed back as they are. A student without a branch is found under "field/".
        sql += QStringLiteral(" AND trim(coalesce(Ogr_Bolum_Adi, '')) || '/' || "
                              "trim(coalesce(Ogr_Dali, '')) IN (%1)")
                   .arg(yerTutucular(cft.size()));
        parametreler << degerler(cft);
    }
    if (!ayrilanlarDahil)
        sql += kAyrilmamis;
    sql +=
        QStringLiteral(" ORDER BY Ogr_calistigi_isyerinin_adi, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi, "
                       "Ogr_Bolum_Adi, Ogr_Dali");
    std::vector<ZumreOgrencisi> sonuc;
    // The displayed pair has blanks around the slash, unlike the one compared in the query, so
    // alanDal can't be used as an entry of ciftler.
    for (const QVariantList& r : ogrenciDb().rows(sql, parametreler))
        sonuc.push_back({NullTrim(r.value(0)), NullTrim(r.value(1)), NullTrim(r.value(2)),
                         NullTrim(r.value(3)),
                         NullTrim(r.value(4)) + QStringLiteral(" / ") + NullTrim(r.value(5)),
                         NullTrim(r.value(6))});
    return sonuc;
}

std::vector<GonderilenOgrenci> GonderilenOgrenciler(const QStringList& isletmeler,
                                                    bool ayrilanlarDahil)
{
    const QString sql =
        QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Koordinator_Ogretmen "
                       "FROM OgrenciBilgisi WHERE ") +
        IsletmeAdiEsit(u"Ogr_calistigi_isyerinin_adi") +
        (ayrilanlarDahil ? QString() : kAyrilmamis) + QStringLiteral(" ORDER BY Ogr_Numarasi");
    std::vector<GonderilenOgrenci> sonuc;
    // One query per workplace keeps the result in the caller's order, with the students sorted by
    // number inside each workplace. A workplace listed twice brings its students twice.
    for (const QString& isletme : isletmeler)
        for (const QVariantList& r : ogrenciDb().rows(sql, {isletme.trimmed()}))
            sonuc.push_back({NullTrim(r.value(0)), NullTrim(r.value(1)), NullTrim(r.value(2)),
                             isletme, NullTrim(r.value(3))});
    return sonuc;
}

QStringList KoordinatorOgretmenler()
{
    QStringList sonuc;
    for (const QVariantList& r : ogrenciDb().rows(
             QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi FROM KoordinatorBilgisi "
                            "ORDER BY KO_Ogretmen_Adi, KO_Ogretmen_Soyadi")))
        sonuc << NullTrim(r.value(0)) + QLatin1Char(' ') + NullTrim(r.value(1));
    return sonuc;
}

std::vector<TalepSatiri> TalepFormuSatirlari(const QStringList& ogretmenler,
                                             const QList<TalepIsletmesi>& isletmeler)
{
    std::vector<TalepSatiri> sonuc;
    if (ogretmenler.isEmpty() && isletmeler.isEmpty()) {
        // Default rows are enough here: seven rows of empty strings.
        sonuc.resize(kTalepBosSatirSayisi);
    } else if (isletmeler.isEmpty()) {
        // Every blank row carries its teacher's name, because the printed form starts a page per
        // teacher: two teachers give fourteen rows.
        for (const QString& ogretmen : ogretmenler)
            for (int i = 0; i < kTalepBosSatirSayisi; ++i)
                sonuc.push_back({ogretmen, {}, {}, {}});
    } else if (ogretmenler.isEmpty()) {
        for (const TalepIsletmesi& i : isletmeler)
            sonuc.push_back({{}, i.ad, i.adres, i.telefon});
    } else {
        // Only the existence of a student matters, so one row is enough however many students the
        // teacher has there.
        const QString sql =
            QStringLiteral(
                "SELECT 1 FROM OgrenciBilgisi WHERE trim(Ogr_Koordinator_Ogretmen) = ? AND ") +
            IsletmeAdiEsit(u"Ogr_calistigi_isyerinin_adi") + QStringLiteral(" LIMIT 1");
        // Teachers form the outer loop so that the rows of one teacher stay together for the page
        // break. Three teachers and four workplaces take twelve queries, and a teacher without a
        // student at any of the four gets no row.
        for (const QString& ogretmen : ogretmenler)
            for (const TalepIsletmesi& i : isletmeler)
                if (!ogrenciDb().rows(sql, {ogretmen.trimmed(), i.ad.trimmed()}).empty())
                    sonuc.push_back({ogretmen, i.ad, i.adres, i.telefon});
    }
    return sonuc;
}

} // namespace nuvri
