// Form 14: the pivot, the count rows and the lists of its windows.
#include "students/statistics/Form14Istatistigi.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QSet>

namespace nuvri {

namespace {

// The order here is the order of the level cells inside a block of the pivot. The pivot also
// relies on there being three entries: it multiplies block numbers by 3, and its SQL names the
// same three levels, so these must change together.
const QStringList& seviyeler()
{
    static const QStringList s{QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("L4")};
    return s;
}

// The database compares these texts without regard to Turkish letter case; so do the keys.
QString katla(const QString& metin)
{
    // Trimming comes with the folding, so names that differ only in outer spaces or letter case
    // share one key.
    return TurkceBuyukHarf(metin.trimmed());
}

// katla over the rows of one pass: the few names of workplaces, fields, branches and levels
// come back on row after row, and each is folded once.
class Katlayici {
public:
    // A copy (shared, not duplicated): a later insert may move what the hash holds.
    QString operator()(const QString& metin)
    {
        // The lookup uses the text as it came, so two spellings of one name take two entries that
        // hold the same folded value.
        auto it = m_anahtarlar.constFind(metin);
        if (it == m_anahtarlar.cend())
            it = m_anahtarlar.insert(metin, katla(metin));
        return *it;
    }

private:
    QHash<QString, QString> m_anahtarlar;
};

// Year first and fixed width, so comparing two such texts as strings orders them as dates.
QString bugunMetni(const QDate& bugun)
{
    return bugun.toString(QStringLiteral("yyyyMMdd"));
}

// The SQL condition of a student who has not left (the leaving rule of IsdenAyrildi), its one
// parameter today as yyyymmdd.
QString kalanOgrenciKosulu(const QString& tablo)
{
    // The table name goes in as plain SQL text, so callers pass a fixed alias; only today's date
    // is a bound parameter. The length test makes an empty, null or malformed date count as not
    // having left. The substr calls turn ddmmyyyy into yyyymmdd, as IsdenAyrildi does, and both
    // must keep the same rule.
    const QString t = tablo + QStringLiteral(".ogr_calistigi_isden_ayrilis_tarihi");
    return QStringLiteral("NOT (length(ifnull(%1, '')) = 8 AND "
                          "substr(%1, 5, 4) || substr(%1, 3, 2) || substr(%1, 1, 2) < ?)")
        .arg(t);
}

struct KayitliIsletme {
    bool kamu = false;
    int personel = 0;
    QString adres;
};

// Every workplace on record by its folded name (the first of equal names): its kind, staff and
// the address its card composes, read without the rest of the card.
QHash<QString, KayitliIsletme> kayitliIsletmeler()
{
    // Reading in rowid order together with the contains check lets the earliest record win; insert
    // alone would replace it with a later one.
    QHash<QString, KayitliIsletme> sonuc;
    db::Recordset rs =
        ogrenciDb().openRecordset(QStringLiteral("SELECT K_Adi, K_isletme_Tipi, K_Personel_Sayisi, "
                                                 "%1 FROM isletme_Bilgisi ORDER BY rowid")
                                      .arg(kIsletmeAdresSutunlari),
                                  db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        const QString ad = katla(NullTrim(rs.field(0)));
        if (sonuc.contains(ad))
            continue;
        // The card's type text: "1" for a public workplace.
        sonuc.insert(ad, {QString::number(NullToZero(rs.field(1))) == QLatin1String("1"),
                          static_cast<int>(NullToZero(rs.field(2))), IsletmeKartiAdresi(rs)});
    }
    return sonuc;
}

} // namespace

// Reads two counts parted by one colon: "3:4" gives 3 and 4. Text with no colon or with more than
// one gives nullopt, while a part that is not a number becomes 0, because toInt returns 0 on
// failure.
std::optional<CinsiyetSayisi> CinsiyetSayisi::oku(const QString& metin)
{
    const QStringList parcalar = metin.split(QLatin1Char(':'));
    if (parcalar.size() != 2)
        return std::nullopt;
    return CinsiyetSayisi{parcalar.at(0).trimmed().toInt(), parcalar.at(1).trimmed().toInt()};
}

// The stored date is ddmmyyyy text and is turned round before comparing: "05032024" becomes
// "20240305". The comparison is strict, so someone whose leaving date is today has not left yet. A
// null or a text of another length also means not left.
bool IsdenAyrildi(const QVariant& ayrilisTarihi, const QDate& bugun)
{
    const QString t = NullMu(ayrilisTarihi) ? QString() : ayrilisTarihi.toString();
    if (t.size() != 8)
        return false;
    return t.mid(4, 4) + t.mid(2, 2) + t.mid(0, 2) < bugunMetni(bugun);
}

// Names come back sorted, with null as empty text; equal names on several records are kept as
// separate entries.
QStringList Form14Isletmeleri()
{
    QStringList sonuc;
    for (const QVariantList& s :
         ogrenciDb().rows(QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi ORDER BY k_adi")))
        sonuc << NullTrim(s.value(0));
    return sonuc;
}

// DISTINCT works on the trimmed texts under the TR collation, so spellings that it holds equal
// come back as one pair. A missing field or branch becomes empty text and still forms a pair.
// Levels are compared as text, which leaves out L1.
QList<AlanDalCifti> Form14AlanDallari()
{
    QList<AlanDalCifti> sonuc;
    const auto satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT DISTINCT trim(ifnull(o.ogr_bolum_adi, '')) COLLATE TR AS a, "
                       "trim(ifnull(o.Ogr_Dali, '')) COLLATE TR AS d "
                       "FROM OgrenciBilgisi o JOIN Siniflar s ON o.Ogr_Sinif = s.Sinif_Kodu "
                       "WHERE s.Sinif_Seviye > 'L1' ORDER BY a, d"));
    for (const QVariantList& s : satirlar)
        sonuc.push_back({NullTrim(s.value(0)), NullTrim(s.value(1))});
    return sonuc;
}

// Runs one query for each workplace and pair, so the result is grouped by workplace, then by pair,
// in the order of the given lists. The chosen sort, by number or by rowid, holds only inside such
// a group. A pair listed twice brings its students twice.
QList<Form14Ogrencisi> Form14Ogrencileri(const QStringList& isletmeler,
                                         const QList<AlanDalCifti>& ciftler, bool numaraSirasi,
                                         const QDate& bugun)
{
    const QString sql =
        QStringLiteral(
            "SELECT o.Ogr_Numarasi, o.Ogr_Adi, o.ogr_soyadi, s.Sinif_Seviye, o.ogr_sinif, "
            "o.ogr_bolum_adi, o.Ogr_Dali, o.ogr_calistigi_isyerinin_adi "
            "FROM OgrenciBilgisi o JOIN Siniflar s ON o.Ogr_Sinif = s.Sinif_Kodu "
            "WHERE s.Sinif_Seviye > 'L1' AND o.ogr_calistigi_isyerinin_adi = ? "
            "AND ifnull(o.ogr_bolum_adi, '') = ? AND ifnull(o.Ogr_Dali, '') = ? AND ") +
        kalanOgrenciKosulu(QStringLiteral("o")) +
        (numaraSirasi ? QStringLiteral(" ORDER BY o.Ogr_Numarasi")
                      : QStringLiteral(" ORDER BY o.rowid"));
    QList<Form14Ogrencisi> sonuc;
    for (const QString& isletme : isletmeler) {
        for (const AlanDalCifti& cift : ciftler) {
            // The values follow the order of the question marks: workplace, field, branch, then
            // today for the leaving condition, which stands last in the WHERE clause.
            for (const QVariantList& s : ogrenciDb().rows(
                     sql, {isletme.trimmed(), cift.alan, cift.dal, bugunMetni(bugun)})) {
                sonuc.push_back(
                    {DegerMetni(s.value(0)), DegerMetni(s.value(1)), DegerMetni(s.value(2)),
                     NullTrim(s.value(3)), NullTrim(s.value(4)),
                     NullTrim(s.value(5)) + QStringLiteral(" / ") + NullTrim(s.value(6)),
                     NullTrim(s.value(7))});
            }
        }
    }
    return sonuc;
}

// Sorts the listed workplaces into four columns by kind and staff, with totals in a fifth. Names
// not on record and workplaces with fewer than one employee add nothing, not even to the totals. A
// name listed twice is counted twice.
Form14Sayilari Form14SayilariniHesapla(const QStringList& isletmeler)
{
    Katlayici katlanmis;
    QHash<QString, std::pair<bool, int>> kayitli;
    for (const QVariantList& s :
         ogrenciDb().rows(QStringLiteral("SELECT K_Adi, K_isletme_Tipi, K_Personel_Sayisi FROM "
                                         "isletme_Bilgisi ORDER BY rowid"))) {
        const QString ad = katlanmis(NullTrim(s.value(0)));
        if (!kayitli.contains(ad))
            kayitli.insert(ad,
                           {NullToZero(s.value(1)) == 1, static_cast<int>(NullToZero(s.value(2)))});
    }
    // Adding rather than assigning matters: groups whose names differ only in case or outer spaces
    // fold to one key and must be summed. The query sets no condition on level or leaving date,
    // only that the student has a number.
    QHash<QString, int> ogrenciSayilari;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT ogr_calistigi_isyerinin_adi, COUNT(*) FROM OgrenciBilgisi "
                            "WHERE Ogr_Numarasi IS NOT NULL GROUP BY ogr_calistigi_isyerinin_adi")))
        ogrenciSayilari[katlanmis(NullTrim(s.value(0)))] +=
            static_cast<int>(NullToZero(s.value(1)));

    Form14Sayilari sonuc;
    for (const QString& isletme : isletmeler) {
        const QString ad = katlanmis(isletme);
        const auto bulunan = kayitli.constFind(ad);
        if (bulunan == kayitli.constEnd())
            continue;
        const auto [kamu, personel] = *bulunan;
        if (personel < 1)
            continue;
        // Columns 0 and 1 are public workplaces with under 20 and with 20 or more staff; 2 and 3
        // are the same split for the others. A non-public workplace with 25 staff gives 2 + 1 = 3.
        // Index 4 holds the sum of the four.
        const int sutun = (kamu ? 0 : 2) + (personel >= 20 ? 1 : 0);
        const int ogrenci = ogrenciSayilari.value(ad);
        sonuc.isletme[static_cast<size_t>(sutun)] += 1;
        sonuc.isletme[4] += 1;
        sonuc.ogrenci[static_cast<size_t>(sutun)] += ogrenci;
        sonuc.ogrenci[4] += ogrenci;
    }
    return sonuc;
}

// Counts distinct keys, not pairs, because pairs with equal keys share one block in the pivot.
int Form14BlokSayisi(const QList<AlanDalCifti>& ciftler)
{
    QSet<QString> anahtarlar;
    for (const AlanDalCifti& c : ciftler)
        anahtarlar.insert(c.anahtar());
    return static_cast<int>(anahtarlar.size());
}

// Gathers all counts first, then walks workplaces, pairs and levels to fill the rows. Block
// numbers come from the position of a pair's key in anahtarlar, and each block takes three cells.
// If either list is empty, the pivot comes back empty before any query runs.
Form14Pivotu Form14PivotuOlustur(const QStringList& isletmeler, const QList<AlanDalCifti>& ciftler,
                                 const QDate& bugun)
{
    Form14Pivotu pivot;
    if (isletmeler.isEmpty() || ciftler.isEmpty())
        return pivot;

    // Levels that have at least one class. A level missing here leaves its cells empty for every
    // workplace.
    QSet<QString> sinifliSeviyeler;
    for (const QVariantList& s :
         ogrenciDb().rows(QStringLiteral("SELECT DISTINCT Sinif_Seviye FROM Siniflar WHERE "
                                         "Sinif_Seviye IN ('L2', 'L3', 'L4')")))
        sinifliSeviyeler.insert(katla(NullTrim(s.value(0))));

    const QHash<QString, KayitliIsletme> kayitli = kayitliIsletmeler();

    // Every count in one pass: workplace, field, branch and level of the students who have
    // not left; by workplace, then by field, branch and level (each folded).
    Katlayici katlanmis;
    QHash<QString, QHash<QString, CinsiyetSayisi>> sayilar;
    // A control character that names do not normally hold. It keeps joined keys apart: without it,
    // "A" with "BC" and "AB" with "C" would give the same key.
    const QChar ayrac(0x1f);
    const QString sql =
        QStringLiteral("SELECT trim(ifnull(o.ogr_calistigi_isyerinin_adi, '')), "
                       "trim(ifnull(o.ogr_bolum_adi, '')), "
                       "trim(ifnull(o.Ogr_Dali, '')), s.Sinif_Seviye, "
                       "upper(trim(ifnull(o.ogr_cinsiyeti, ''))) AS c, COUNT(*) "
                       "FROM OgrenciBilgisi o JOIN Siniflar s ON o.Ogr_Sinif = s.Sinif_Kodu "
                       "WHERE s.Sinif_Seviye IN ('L2', 'L3', 'L4') AND ") +
        kalanOgrenciKosulu(QStringLiteral("o")) +
        QStringLiteral(" AND c IN ('E', 'K') GROUP BY 1, 2, 3, 4, 5");
    for (const QVariantList& s : ogrenciDb().rows(sql, {bugunMetni(bugun)})) {
        CinsiyetSayisi& hucre =
            sayilar[katlanmis(NullTrim(s.value(0)))]
                   [ayrac + katlanmis(NullTrim(s.value(1))) + ayrac +
                    katlanmis(NullTrim(s.value(2))) + ayrac + katlanmis(NullTrim(s.value(3)))];
        // Added to the cell, since SQL groups whose texts fold alike land in the same one.
        const int adet = static_cast<int>(NullToZero(s.value(5)));
        // The query lets through only E and K, so the else branch is K.
        if (s.value(4).toString() == QStringLiteral("E"))
            hucre.erkek += adet;
        else
            hucre.kiz += adet;
    }

    // The folded key of each pair's level cell, and whether each level has a class: the same
    // for every workplace, made once.
    const int seviyeSayisi = static_cast<int>(seviyeler().size());
    // Laid out pair by pair, three levels each, and read back as c * seviyeSayisi + j. The parts
    // must be joined in the same order as in the counting loop, or no lookup would match.
    QStringList hucreAnahtarlari;
    for (const AlanDalCifti& cift : ciftler)
        for (const QString& seviye : seviyeler())
            hucreAnahtarlari << ayrac + katla(cift.alan) + ayrac + katla(cift.dal) + ayrac +
                                    katla(seviye);
    // Indexed by the position of the level in seviyeler().
    std::vector<bool> sinifliSeviye;
    for (const QString& seviye : seviyeler())
        sinifliSeviye.push_back(sinifliSeviyeler.contains(seviye));
    // Each pair's block, as the first workplace on record meets the pairs in grid order (every
    // later one meets them in the same order).
    std::vector<int> bloklar;

    // Stands in for a workplace with no counted students, so its cells can be filled the same way
    // as the others.
    const QHash<QString, CinsiyetSayisi> sayisiz;
    QString sonYazilan;
    bool satirVar = false;
    for (const QString& isletmeAdi : isletmeler) {
        const QString isletme = isletmeAdi.trimmed();
        const QString isletmeAnahtari = katla(isletme);
        const auto kayit = kayitli.constFind(isletmeAnahtari);
        if (kayit == kayitli.constEnd())
            continue;
        // Runs once, at the first workplace on record. Pairs with keys X, Y, X get blocks 0, 1, 0.
        // If no workplace is on record, no keys are added.
        if (bloklar.empty()) {
            for (const AlanDalCifti& cift : ciftler) {
                int blok = static_cast<int>(pivot.anahtarlar.indexOf(cift.anahtar()));
                if (blok < 0) {
                    pivot.anahtarlar << cift.anahtar();
                    blok = pivot.blokSayisi() - 1;
                }
                bloklar.push_back(blok);
            }
        }
        const auto bulunan = sayilar.constFind(isletmeAnahtari);
        const QHash<QString, CinsiyetSayisi>& isletmeninSayilari =
            bulunan == sayilar.cend() ? sayisiz : *bulunan;
        for (int c = 0; c < ciftler.size(); ++c) {
            const int blok = bloklar[static_cast<size_t>(c)];
            for (int j = 0; j < seviyeSayisi; ++j) {
                if (!sinifliSeviye[static_cast<size_t>(j)])
                    continue;
                // A row starts only when a level with a class is reached and the name differs from
                // the last one written, so the same name twice in a row shares one row. satirVar
                // is needed for the first row: an empty name would equal the initial sonYazilan.
                if (!satirVar || isletme != sonYazilan) {
                    pivot.satirlar.push_back({isletme, kayit->adres, QString(), {}});
                    // There are never more blocks than pairs, so this is enough room for the whole
                    // row.
                    pivot.satirlar.last().hucreler.reserve(3 * ciftler.size());
                    sonYazilan = isletme;
                    satirVar = true;
                }
                // Fetched again at each step, because adding a row may move the rows in memory.
                Form14Pivotu::Satir& satir = pivot.satirlar.last();
                // Block 1 and the third level give 3 * 1 + 2 = 5, so the row grows to six cells,
                // with the skipped ones empty.
                const int hucre = 3 * blok + j;
                while (satir.hucreler.size() <= hucre)
                    satir.hucreler.push_back(std::nullopt);
                // Overwritten at each step, so it ends as the highest level that has a class.
                satir.sonSeviye = seviyeler().at(j);
                // A level with a class but no students gets a default count, not an empty cell.
                // The value is assigned, not added, so a repeated pair does not double it.
                satir.hucreler[hucre] =
                    isletmeninSayilari.value(hucreAnahtarlari.at(c * seviyeSayisi + j));
            }
        }
    }
    // Rows end at the last cell written, so they can be short. With two blocks and no L4 class, a
    // row stops at index 4 and gets one more empty cell to reach 6, which gives all rows equal
    // length.
    for (Form14Pivotu::Satir& satir : pivot.satirlar)
        while (satir.hucreler.size() < 3 * pivot.blokSayisi())
            satir.hucreler.push_back(std::nullopt);
    return pivot;
}

} // namespace nuvri
