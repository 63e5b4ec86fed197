// The document windows' reads of the year database.
#include "core/documents/BelgeSorgulari.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"

#include <QRegularExpression>

#include <stdexcept>

namespace nuvri {

namespace {

// Reads key lists and students from the year database and shapes them for the grids and the
// printed pages. OgrencileriOku turns the ticked levels into one statement and hands each row to a
// callback. The lookups of a single student all end in ilkOgrenci, whose BelgeOgrencisi owns the
// recordset it reads from. BelgeOgrencisiDizini first finds the rowid in memory, and
// CalismaOgrencileri keeps such an index for the length of a run. Ticked keys and searched texts
// are bound as parameters, and column names given by a caller pass duzAd before they enter a
// statement.
QStringList ilkSutun(const QString& sql)
{
    QStringList degerler;
    for (const QVariantList& satir : ogrenciDb().rows(sql))
        degerler << NullTrim(satir.value(0), kirpmadan).toString();
    return degerler;
}

// Column names reach the statement's text, so only plain names are taken.
const QString& duzAd(const QString& ad)
{
    static const QRegularExpression desen(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!desen.match(ad).hasMatch())
        throw std::invalid_argument("not a column name: " + ad.toStdString());
    // This is the caller's own string, not a copy, so the result must be used while the argument
    // lives; siralamaMetni passes a temporary and copies the result within the same expression.
    return ad;
}

QString siralamaMetni(const QString& siralama)
{
    QStringList sutunlar;
    // Each part is checked by itself: "Ogr_Sinif, Ogr_Numarasi" passes, while "Ogr_Numarasi DESC"
    // throws because of the blank inside it. An empty text splits into one empty part and throws
    // too.
    for (const QString& s : siralama.split(u','))
        sutunlar << duzAd(s.trimmed());
    return sutunlar.join(QStringLiteral(", "));
}

} // namespace

QStringList OgrenciSiniflari(SinifListesi liste)
{
    if (liste == SinifListesi::BosMetinHaric)
        return ilkSutun(
            QStringLiteral("SELECT DISTINCT Ogr_Sinif FROM OgrenciBilgisi WHERE Ogr_Sinif <> '' "
                           "ORDER BY Ogr_Sinif"));
    // The collation stands on the selected expression, so DISTINCT and ORDER BY both follow it:
    // codes that differ only in letter case are listed once. The other list has no such collation
    // and keeps them apart.
    return ilkSutun(
        QStringLiteral("SELECT DISTINCT trim(Ogr_Sinif) COLLATE TR AS k FROM OgrenciBilgisi "
                       "WHERE trim(Ogr_Sinif) <> '' ORDER BY k"));
}

QStringList OgrenciliIsletmeAdlari()
{
    return ilkSutun(QStringLiteral(
        "SELECT DISTINCT trim(ogr_calistigi_isyerinin_adi) COLLATE TR AS k "
        "FROM OgrenciBilgisi WHERE trim(ogr_calistigi_isyerinin_adi) <> '' ORDER BY k"));
}

void OgrencileriOku(const OgrenciSorgusu& sorgu,
                    const std::function<void(const db::Recordset&)>& satir)
{
    if (sorgu.seviyeler.isEmpty())
        return;
    // Only the first level's keys are bound in this mode, so a second level would leave its
    // placeholders without values.
    if (sorgu.tekSorgu && sorgu.seviyeler.size() != 1)
        throw std::invalid_argument("one query takes exactly one level of keys");
    QStringList kosullar;
    for (const SuzgecSeviyesi& s : sorgu.seviyeler) {
        // Besides giving no student, this return protects the walk below, which takes the key at
        // position 0 of every level without asking whether there is one.
        if (s.anahtarlar.isEmpty())
            return;
        // Three keys on Ogr_Sinif give "trim(Ogr_Sinif) COLLATE TR IN (trim(?), trim(?),
        // trim(?))". The collation stands on the left because IN compares by its left operand.
        if (sorgu.tekSorgu)
            kosullar << QStringLiteral("trim(%1) COLLATE TR IN (%2)")
                            .arg(duzAd(s.sutun), QStringList(s.anahtarlar.size(),
                                                             QStringLiteral("trim(?)"))
                                                     .join(QStringLiteral(", ")));
        else
            kosullar << QStringLiteral("trim(%1) = trim(?) COLLATE TR").arg(duzAd(s.sutun));
    }
    // Without coalesce a Null exit date would make the comparison Null, and the students who never
    // left would drop out.
    if (sorgu.ayrilanlarHaric)
        kosullar << QStringLiteral("trim(coalesce(ogr_calistigi_isden_ayrilis_tarihi, '')) = ''");
    const QString sql = QStringLiteral("SELECT * FROM OgrenciBilgisi WHERE ") +
                        kosullar.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY ") +
                        siralamaMetni(sorgu.siralama);
    db::Database& db = ogrenciDb();
    // The statement's text is the same for every combination; only the parameters change. The
    // callback gets a recordset that is gone when this call ends, so it must copy what it wants to
    // keep.
    const auto calistir = [&](const QVariantList& parametreler) {
        db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot, parametreler);
        for (; !rs.eof(); rs.moveNext())
            satir(rs);
    };
    if (sorgu.tekSorgu) {
        calistir(QVariantList(sorgu.seviyeler.first().anahtarlar.cbegin(),
                              sorgu.seviyeler.first().anahtarlar.cend()));
        return;
    }

    // Walks the combinations like nested loops over the levels, the last level innermost.
    const qsizetype seviyeSayisi = sorgu.seviyeler.size();
    QList<qsizetype> konum(seviyeSayisi, 0);
    for (;;) {
        QVariantList parametreler;
        for (qsizetype i = 0; i < seviyeSayisi; ++i)
            parametreler << sorgu.seviyeler.at(i).anahtarlar.at(konum.at(i));
        calistir(parametreler);
        qsizetype i = seviyeSayisi - 1;
        // Counts up like an odometer. Levels of 2 and 3 keys give the positions 00, 01, 02, 10,
        // 11, 12, then the carry leaves the first level, i becomes -1 and the walk ends after six
        // queries.
        while (i >= 0 && ++konum[i] == sorgu.seviyeler.at(i).anahtarlar.size()) {
            konum[i] = 0;
            --i;
        }
        if (i < 0)
            return;
    }
}

QString AlanDalMetni(const QVariant& bolum, const QVariant& dal)
{
    const QString alan = NullTrim(bolum);
    const QString d = NullTrim(dal);
    return d.isEmpty() ? alan : alan + QStringLiteral(" / ") + d;
}

QStringList StandartOgrenciHucreleri(const db::Recordset& rs, const QString& ilkIsaret)
{
    const auto alan = [&rs](const char* ad) { return rs.field(QString::fromLatin1(ad)); };
    // List position 0 is grid column 1. The empty text holds column 6, so that field and branch
    // land in AlanDal (7) and the workplace in Isyeri (8).
    return {ilkIsaret,
            NullTrim(alan("Ogr_Numarasi")),
            NullTrim(alan("Ogr_Adi")),
            NullTrim(alan("Ogr_Soyadi")),
            NullTrim(alan("Ogr_Sinif")),
            QString(),
            AlanDalMetni(alan("ogr_bolum_adi"), alan("ogr_dali")),
            NullTrim(alan("ogr_calistigi_isyerinin_adi"))};
}

BelgeOgrencisi::BelgeOgrencisi(db::Recordset kayit) : m_kayit(std::move(kayit)) {}

QString BelgeOgrencisi::metin(const QString& sutun) const
{
    return m_kayit ? NullTrim(m_kayit->field(sutun)) : QString();
}

QString BelgeOgrencisi::tarih(const QString& sutun) const
{
    return Tarih_Noktala(metin(sutun));
}

namespace {

// The condition enters the statement as it is, so it must be fixed text with a placeholder for
// each value.
BelgeOgrencisi ilkOgrenci(const QString& kosul, const QVariantList& parametreler)
{
    db::Recordset rs = ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM OgrenciBilgisi WHERE ") + kosul + QStringLiteral(" LIMIT 1"),
        db::RecordsetType::Snapshot, parametreler);
    if (rs.eof())
        return {};
    rs.moveFirst();
    return BelgeOgrencisi(std::move(rs));
}

} // namespace

BelgeOgrencisi BelgeOgrencisiBul(const QString& numara, const QString& adi, const QString& soyadi)
{
    return ilkOgrenci(QStringLiteral("trim(Ogr_Numarasi) = ? COLLATE TR AND trim(Ogr_Adi) = ? "
                                     "COLLATE TR AND trim(Ogr_Soyadi) = ? COLLATE TR"),
                      {numara.trimmed(), adi.trimmed(), soyadi.trimmed()});
}

BelgeOgrencisi BelgeOgrencisiBul(const QString& numara)
{
    // Without this test an empty text would match the first student with a blank number;
    // bosDahilBul leaves it out for that very purpose.
    if (numara.trimmed().isEmpty())
        return {};
    return ilkOgrenci(QStringLiteral("trim(Ogr_Numarasi) = ? COLLATE TR"), {numara.trimmed()});
}

bool BelgeOgrencisiDizini::TurkceSira::operator()(const QString& a, const QString& b) const
{
    return db::compareTurkish(a, b) < 0;
}

bool BelgeOgrencisiDizini::TurkceSira::operator()(const std::array<QString, 3>& a,
                                                  const std::array<QString, 3>& b) const
{
    // The first column that differs decides. Keys equal in all three give false both ways round,
    // which std::map needs to take them as one key.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (const int c = db::compareTurkish(a[i], b[i]); c != 0)
            return c < 0;
    return false;
}

BelgeOgrencisiDizini::BelgeOgrencisiDizini()
{
    // trim() in SQL, as the lookups compare the column: it removes spaces only, and a Null
    // column (which no text equals) gives Null.
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT _rowid_, trim(Ogr_Numarasi), trim(Ogr_Adi), trim(Ogr_Soyadi) "
                            "FROM OgrenciBilgisi ORDER BY _rowid_"))) {
        // A Null number keeps the student out of both maps; a Null name or surname keeps it out of
        // m_adlar only.
        if (s.at(1).isNull())
            continue;
        const qint64 satir = s.at(0).toLongLong();
        const QString numara = s.at(1).toString();
        // try_emplace keeps the entry already there, so with the rows in rowid order a number
        // shared by rows 4 and 9 stays with row 4.
        m_numaralar.try_emplace(numara, satir);
        if (!s.at(2).isNull() && !s.at(3).isNull())
            m_adlar.try_emplace({numara, s.at(2).toString(), s.at(3).toString()}, satir);
    }
}

BelgeOgrencisi BelgeOgrencisiDizini::bul(const QString& numara, const QString& adi,
                                         const QString& soyadi) const
{
    const auto s = m_adlar.find({numara.trimmed(), adi.trimmed(), soyadi.trimmed()});
    if (s == m_adlar.end())
        return {};
    // Only the keys come from memory; the row itself is read from the database at this moment.
    return ilkOgrenci(QStringLiteral("_rowid_ = ?"), {s->second});
}

BelgeOgrencisi BelgeOgrencisiDizini::bul(const QString& numara) const
{
    if (numara.trimmed().isEmpty())
        return {};
    return bosDahilBul(numara);
}

BelgeOgrencisi BelgeOgrencisiDizini::bosDahilBul(const QString& numara) const
{
    const auto s = m_numaralar.find(numara.trimmed());
    if (s == m_numaralar.end())
        return {};
    return ilkOgrenci(QStringLiteral("_rowid_ = ?"), {s->second});
}

const BelgeOgrencisiDizini& CalismaOgrencileri::dizin()
{
    // The returned reference holds until yeniCalisma() drops the index. If reading the students
    // throws, m_dizin stays empty and the next call reads again.
    if (!m_dizin)
        m_dizin.emplace();
    return *m_dizin;
}

} // namespace nuvri
