// The batched writes of the student rows of one carry-over.
#include "imports/pastyear/OgrenciYazimi.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"

#include <limits>

namespace nuvri::gecmisyil {

namespace {

// The number and the class take their values from the write and not from the source row. Neither
// field may stand in m_aynen or m_kirpilmis, or the statements below would name the same column
// twice.
const QString kNumara = QStringLiteral("Ogr_Numarasi");
const QString kSinif = QStringLiteral("Ogr_Sinif");

// A later write over an earlier one: what it does not give stays as the earlier one gave it.
OgrenciYazimi birlestir(const OgrenciYazimi& eski, OgrenciYazimi yeni)
{
    // The source row is the later write's in every case; only the number and the class can come
    // from the earlier one. An earlier write from source row 4 with class "9A", followed by one
    // from row 7 without a class, becomes row 7 with class "9A".
    if (!yeni.numara)
        yeni.numara = eski.numara;
    if (!yeni.sinif)
        yeni.sinif = eski.sinif;
    return yeni;
}

// Looks at the list built so far, so each loop can append to it without knowing whether an earlier
// loop added a field.
QString ayrac(const QString& metin)
{
    return metin.isEmpty() ? QString() : QStringLiteral(", ");
}

} // namespace

// The field plan and the batch table are kept by reference, so both must outlive the writer.
OgrenciYazici::OgrenciYazici(const AlanKopyasi& ogrenciler, PartiTablosu& parti,
                             QString kaynakSemasi, QStringList aynen, QStringList kirpilmis)
    : m_ogrenciler(ogrenciler), m_kaynakSemasi(std::move(kaynakSemasi)), m_aynen(std::move(aynen)),
      m_kirpilmis(std::move(kirpilmis)), m_parti(parti)
{
}

OgrenciAnahtari OgrenciYazici::ekle(const OgrenciYazimi& yazim)
{
    // The handle is taken from the size after the append, so the first is -1. It is never 0, the
    // value hemenYaz reads as "add a new row".
    m_yeniler.append(yazim);
    return -m_yeniler.size();
}

qint64 OgrenciYazici::satirNo(OgrenciAnahtari satir) const
{
    // m_yeniSatirNolari runs parallel to m_yeniler: handle -3 is index 2 in both. A handle whose
    // row is not written yet gives 0.
    return satir > 0 ? satir : m_yeniSatirNolari.value(-satir - 1, 0);
}

void OgrenciYazici::uzerineYaz(OgrenciAnahtari satir, const OgrenciYazimi& yazim)
{
    // A new row still waiting is changed in place and needs no update. With m_yazilanYeni at 2,
    // handle -3 (index 2) is still waiting, while -2 (index 1) is in the table and is updated by
    // its row id.
    if (satir < 0 && -satir - 1 >= m_yazilanYeni) {
        OgrenciYazimi& yeni = m_yeniler[-satir - 1];
        yeni = birlestir(yeni, yazim);
        return;
    }
    const qint64 no = satirNo(satir);
    // One entry is kept for each row id. Two batch rows for one target would leave it to SQLite
    // which of them the UPDATE ... FROM applies.
    const auto var = m_guncellemeler.find(no);
    if (var == m_guncellemeler.end())
        m_guncellemeler.insert(no, yazim);
    else
        *var = birlestir(*var, yazim);
}

OgrenciAnahtari OgrenciYazici::hemenYaz(OgrenciAnahtari satir, const OgrenciYazimi& yazim,
                                        const QVariantList& degerler)
{
    // What was collected goes first: a handle in `satir` then has its row id, and no older waiting
    // update can overwrite the values written here.
    yaz();
    AlanDegerleri d;
    for (const QString& alan : m_aynen)
        d.append({alan, degerler.value(m_ogrenciler.sira(alan))});
    for (const QString& alan : m_kirpilmis)
        d.append({alan, NullTrim(degerler.value(m_ogrenciler.sira(alan)))});
    if (yazim.numara)
        d.append({kNumara, *yazim.numara});
    if (yazim.sinif)
        d.append({kSinif, *yazim.sinif});
    // Comes after the number and the class are added, so that they pass through it like the copied
    // fields.
    m_ogrenciler.sigdir(d);
    if (satir != 0) {
        m_ogrenciler.guncelle(satirNo(satir), d);
        return satir;
    }
    // Both lists grow together, which keeps handles and row ids in step; this holds because yaz()
    // left no new row waiting. Moving m_yazilanYeni past the row keeps yenileriYaz from adding it
    // a second time.
    m_yeniSatirNolari << m_ogrenciler.ekle(d);
    m_yeniler.append(yazim);
    m_yazilanYeni = m_yeniler.size();
    return -m_yeniler.size();
}

void OgrenciYazici::yaz()
{
    // Updates come before additions, so a number that an update takes off a row is already gone
    // from it when a new row brings that number.
    guncellemeleriYaz();
    yenileriYaz();
}

void OgrenciYazici::yenileriYaz()
{
    if (m_yazilanYeni >= m_yeniler.size())
        return;
    db::Database& db = ogrenciDb();
    const QString tablo = sqlAdi(m_ogrenciler.tablo());
    // The two lists are built in step: the n-th target column gets the n-th expression.
    QString hedefler;
    QString secim;
    for (const QString& alan : m_aynen) {
        hedefler += ayrac(hedefler) + sqlAdi(alan);
        secim += ayrac(secim) + QStringLiteral("k.") + sqlAdi(alan);
    }
    for (const QString& alan : m_kirpilmis) {
        hedefler += ayrac(hedefler) + sqlAdi(alan);
        secim += ayrac(secim) + QStringLiteral("TRIM(COALESCE(k.%1, ''))").arg(sqlAdi(alan));
    }
    hedefler += ayrac(hedefler) + sqlAdi(kNumara) + QStringLiteral(", ") + sqlAdi(kSinif);
    secim += ayrac(secim) + QStringLiteral("y.numara, y.sinif");

    // SQLite does not reorder the tables of a CROSS JOIN, so the batch table leads and each source
    // row is looked up by its row id.
    PartiTablosu& parti = m_parti;
    // Every row collected is copied by one statement, in the order of the batch table: the wide
    // rows copied are not sorted again.
    const QString ekleme =
        QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4 AS y CROSS JOIN %5.%1 AS k ON "
                       "k.rowid = y.kaynak ORDER BY y.sira")
            .arg(tablo, hedefler, secim, parti.ad(), m_kaynakSemasi);
    const qsizetype adet = m_yeniler.size() - m_yazilanYeni;
    std::vector<QVariantList> satirlar;
    satirlar.reserve(static_cast<std::size_t>(adet));
    for (qsizetype i = m_yazilanYeni; i < m_yeniler.size(); ++i) {
        const OgrenciYazimi& y = m_yeniler.at(i);
        satirlar.push_back(
            {y.kaynakSatir, y.numara.value_or(QString()), y.sinif.value_or(QString())});
    }
    parti.doldur(satirlar);
    // Must be read before the insert, as the ids of the added rows are worked out from it. An
    // empty table gives 0.
    const qint64 enSon =
        db.scalar(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM main.") + tablo).toLongLong();
    // A batch row whose source row is not found drops out of the join without an error; the count
    // shows it. The throw comes before any id is recorded, so handles cannot slip onto the wrong
    // rows.
    const int eklenen = db.execute(ekleme);
    if (eklenen != adet)
        throw db::Error(db::ErrorKind::Other,
                        QStringLiteral("Öğrencilerden %1 tanesi yazılamadı.").arg(adet - eklenen));
    m_yeniSatirNolari.reserve(m_yeniSatirNolari.size() + adet);
    // The rows added take the ids after the last one in their order; when the last added is not
    // the one that makes them so, the ids are read.
    if (enSon <= std::numeric_limits<qint64>::max() - adet && db.lastInsertId() == enSon + adet) {
        // With 120 as the last id and 3 rows added, a last insert id of 123 gives 121, 122 and
        // 123.
        for (qint64 i = 1; i <= adet; ++i)
            m_yeniSatirNolari << enSon + i;
    } else {
        for (const QVariantList& s :
             db.rows(QStringLiteral("SELECT rowid FROM main.%1 WHERE rowid > ? ORDER BY rowid")
                         .arg(tablo),
                     {enSon}))
            m_yeniSatirNolari << s.value(0).toLongLong();
    }
    m_yazilanYeni = m_yeniler.size();
}

void OgrenciYazici::guncellemeleriYaz()
{
    if (m_guncellemeler.isEmpty())
        return;
    db::Database& db = ogrenciDb();
    const QString tablo = sqlAdi(m_ogrenciler.tablo());
    bool numaraVar = false;
    bool sinifVar = false;
    // A column enters the SET list only when at least one collected write gives it; the others in
    // the batch then keep their own value through COALESCE.
    for (const OgrenciYazimi& y : std::as_const(m_guncellemeler)) {
        numaraVar = numaraVar || y.numara.has_value();
        sinifVar = sinifVar || y.sinif.has_value();
    }
    QString atamalar;
    for (const QString& alan : m_aynen)
        atamalar += ayrac(atamalar) + QStringLiteral("%1 = k.%1").arg(sqlAdi(alan));
    for (const QString& alan : m_kirpilmis)
        atamalar +=
            ayrac(atamalar) + QStringLiteral("%1 = TRIM(COALESCE(k.%1, ''))").arg(sqlAdi(alan));
    // A write that does not give the number or the class keeps the row's own.
    if (numaraVar)
        atamalar +=
            ayrac(atamalar) + QStringLiteral("%1 = COALESCE(y.numara, h.%1)").arg(sqlAdi(kNumara));
    if (sinifVar)
        atamalar +=
            ayrac(atamalar) + QStringLiteral("%1 = COALESCE(y.sinif, h.%1)").arg(sqlAdi(kSinif));
    // An UPDATE with an empty SET list is not valid SQL, and there is nothing to write, so the
    // collected rows are dropped.
    if (atamalar.isEmpty()) {
        m_guncellemeler.clear();
        return;
    }

    PartiTablosu& parti = m_parti;
    const QString guncelleme =
        QStringLiteral("UPDATE main.%1 AS h SET %2 FROM %3 AS y CROSS JOIN %4.%1 AS k ON "
                       "k.rowid = y.kaynak WHERE h.rowid = y.hedef")
            .arg(tablo, atamalar, parti.ad(), m_kaynakSemasi);
    std::vector<QVariantList> satirlar;
    satirlar.reserve(static_cast<std::size_t>(m_guncellemeler.size()));
    // A missing number or class goes in as Null, not as empty text: COALESCE would take an empty
    // text as a value and blank the field. The key of the map is the row to update.
    for (auto it = m_guncellemeler.cbegin(); it != m_guncellemeler.cend(); ++it)
        satirlar.push_back({it->kaynakSatir, it->numara ? QVariant(*it->numara) : QVariant(),
                            it->sinif ? QVariant(*it->sinif) : QVariant(), it.key()});
    parti.doldur(satirlar);
    db.execute(guncelleme);
    m_guncellemeler.clear();
}

} // namespace nuvri::gecmisyil
