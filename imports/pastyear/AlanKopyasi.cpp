// The field copy between the same table of two year databases.
#include "imports/pastyear/AlanKopyasi.h"

#include "platform/db/Error.h"
#include "platform/db/TurkishCollation.h"

#include <optional>

namespace nuvri::gecmisyil {

namespace {

const QString kKaynakYili = QStringLiteral("Bilgi alınacak yılın");

db::Error tabloYok(const QString& hangi, const QString& tablo)
{
    return db::Error(db::ErrorKind::NotFound,
                     QStringLiteral("%1 veritabanında \"%2\" tablosu yok.").arg(hangi, tablo));
}

db::TableDef tabloTanimi(db::Database& db, const QString& tablo, const QString& hangi)
{
    std::optional<db::TableDef> tanim = db.table(tablo);
    if (!tanim)
        throw tabloYok(hangi, tablo);
    return *tanim;
}

bool degerSigar(const db::FieldDef& alan, const QVariant& deger)
{
    if (deger.isNull())
        return !alan.required;
    if (alan.type != db::FieldType::Text && alan.type != db::FieldType::Memo)
        return true;
    const QString metin = deger.toString();
    if (metin.isEmpty())
        return alan.allowZeroLength;
    return alan.type == db::FieldType::Memo || alan.size <= 0 || metin.size() <= alan.size;
}

} // namespace

// Appends the name quoted for SQL (rows are written by the thousand: no temporaries).
void sqlAdiEkle(QString& sql, const QString& ad)
{
    sql += QLatin1Char('"');
    if (ad.contains(QLatin1Char('"')))
        sql += QString(ad).replace(QLatin1Char('"'), QStringLiteral("\"\""));
    else
        sql += ad;
    sql += QLatin1Char('"');
}

QString sqlAdi(const QString& ad)
{
    QString s;
    sqlAdiEkle(s, ad);
    return s;
}

AlanKopyasi::AlanKopyasi(db::Database& kaynak, db::Database& hedef, const QString& tablo)
    : m_kaynak(&kaynak), m_hedef(&hedef), m_tablo(tablo)
{
    // Of the source only the fields' names are read here, its definitions when they are asked
    // for (tanimlarSigar): most tables are copied as they stand.
    if (!kaynak.tableExists(tablo))
        throw tabloYok(kKaynakYili, tablo);
    QHash<QString, QString> kaynakta; // upper-case name -> the name as the source spells it
    for (const QVariantList& satir : kaynak.rows(
             QStringLiteral("SELECT name FROM pragma_table_info(?1) ORDER BY cid"), {tablo}))
        kaynakta.insert(satir.value(0).toString().toUpper(), satir.value(0).toString());
    const db::TableDef hedefTanimi = tabloTanimi(hedef, tablo, QStringLiteral("Bu yılın"));
    m_tablo = hedefTanimi.name;
    for (const db::FieldDef& alan : hedefTanimi.fields) {
        const QString buyuk = alan.name.toUpper();
        m_hedefAlanlari.insert(buyuk, alan);
        m_hedefAlanlari.insert(alan.name, alan);
        if (alan.autoIncrement || !kaynakta.contains(buyuk))
            continue;
        m_sira.insert(buyuk, static_cast<int>(m_alanlar.size()));
        m_alanlar << alan.name;
        m_buyukAdlar << buyuk;
        m_tanimlar.push_back(alan);
        m_kaynakAdlari << kaynakta.value(buyuk);
    }
}

bool AlanKopyasi::kaynaktaVar(const QString& alan) const
{
    return m_sira.contains(alan.toUpper());
}

int AlanKopyasi::sira(const QString& alan) const
{
    return m_sira.value(alan.toUpper(), -1);
}

std::vector<QVariantList> AlanKopyasi::kaynakSatirlari() const
{
    if (m_alanlar.isEmpty()) {
        // No field in common: the rows still count, each with nothing to copy.
        const int sayi =
            m_kaynak->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sqlAdi(m_tablo)).toInt();
        return std::vector<QVariantList>(static_cast<std::size_t>(sayi));
    }
    QStringList secim;
    for (const QString& ad : m_kaynakAdlari)
        secim << sqlAdi(ad);
    return m_kaynak->rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                              .arg(secim.join(QStringLiteral(", ")), sqlAdi(m_tablo)));
}

QString AlanKopyasi::kaynakSorgusu(const QStringList& alanlar) const
{
    QStringList secim;
    for (const QString& alan : alanlar) {
        const int sira = m_sira.value(alan.toUpper(), -1);
        secim << (sira < 0 ? QStringLiteral("NULL") : sqlAdi(m_kaynakAdlari.at(sira)));
    }
    secim << QStringLiteral("rowid");
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
        .arg(secim.join(QStringLiteral(", ")), sqlAdi(m_tablo));
}

std::vector<QVariantList> AlanKopyasi::kaynakSatirlari(const QStringList& alanlar) const
{
    return m_kaynak->rows(kaynakSorgusu(alanlar));
}

void AlanKopyasi::kaynakSatirlariniGez(const QStringList& alanlar,
                                       const std::function<void(const QVariantList&)>& her) const
{
    m_kaynak->eachRow(kaynakSorgusu(alanlar), {}, her);
}

QVariantList AlanKopyasi::kaynakSatiri(qint64 satirNo) const
{
    QStringList secim;
    for (const QString& ad : m_kaynakAdlari)
        secim << sqlAdi(ad);
    if (secim.isEmpty())
        return {};
    const auto satirlar =
        m_kaynak->rows(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                           .arg(secim.join(QStringLiteral(", ")), sqlAdi(m_tablo)),
                       {satirNo});
    return satirlar.empty() ? QVariantList() : satirlar.front();
}

const std::vector<db::FieldDef>& AlanKopyasi::kaynakTanimlari() const
{
    if (m_kaynakTanimlar.size() != static_cast<std::size_t>(m_alanlar.size())) {
        const db::TableDef tanim = tabloTanimi(*m_kaynak, m_tablo, kKaynakYili);
        QHash<QString, const db::FieldDef*> kaynakta;
        for (const db::FieldDef& alan : tanim.fields)
            kaynakta.insert(alan.name.toUpper(), &alan);
        std::vector<db::FieldDef> tanimlar;
        tanimlar.reserve(static_cast<std::size_t>(m_alanlar.size()));
        for (const QString& buyuk : m_buyukAdlar) {
            const db::FieldDef* alan = kaynakta.value(buyuk);
            if (!alan)
                throw db::Error(db::ErrorKind::NotFound,
                                QStringLiteral("%1 \"%2\" tablosunda \"%3\" alanı yok.")
                                    .arg(kKaynakYili, m_tablo, buyuk));
            tanimlar.push_back(*alan);
        }
        m_kaynakTanimlar = std::move(tanimlar);
    }
    return m_kaynakTanimlar;
}

bool AlanKopyasi::tanimlarSigar(const QStringList& alanlar, bool kirpilmis) const
{
    const auto metinMi = [](const db::FieldDef& f) {
        return f.type == db::FieldType::Text || f.type == db::FieldType::Memo;
    };
    for (const QString& alan : alanlar) {
        const int sira = m_sira.value(alan.toUpper(), -1);
        if (sira < 0)
            return false;
        const db::FieldDef& hedef = m_tanimlar[static_cast<std::size_t>(sira)];
        const db::FieldDef& kaynak = kaynakTanimlari()[static_cast<std::size_t>(sira)];
        if (hedef.required && !kaynak.required)
            return false;
        if (!metinMi(hedef))
            continue;
        if (!metinMi(kaynak) || (!hedef.allowZeroLength && (kirpilmis || kaynak.allowZeroLength)))
            return false;
        if (hedef.type == db::FieldType::Text &&
            (kaynak.type == db::FieldType::Memo || kaynak.size <= 0 || kaynak.size > hedef.size))
            return false;
    }
    return true;
}

QVariant AlanKopyasi::deger(const QVariantList& satir, const QString& alan) const
{
    const int sira = m_sira.value(alan.toUpper(), -1);
    return sira < 0 || sira >= satir.size() ? QVariant() : satir.at(sira);
}

AlanDegerleri AlanKopyasi::degerler(const QVariantList& satir, const QSet<QString>& haric,
                                    bool sigmayaniAt) const
{
    AlanDegerleri sonuc;
    sonuc.reserve(m_alanlar.size() + 4);
    for (int i = 0; i < m_alanlar.size() && i < satir.size(); ++i) {
        if (!haric.isEmpty() && haric.contains(m_buyukAdlar.at(i)))
            continue;
        if (sigmayaniAt && !degerSigar(m_tanimlar[static_cast<std::size_t>(i)], satir.at(i)))
            continue;
        sonuc.append({m_alanlar.at(i), satir.at(i)});
    }
    return sonuc;
}

void AlanKopyasi::sigdir(AlanDegerleri& degerler, qsizetype ilk) const
{
    for (qsizetype i = degerler.size() - 1; i >= ilk; --i) {
        const auto& [ad, deger] = degerler.at(i);
        auto alan = m_hedefAlanlari.constFind(ad);
        if (alan == m_hedefAlanlari.cend())
            alan = m_hedefAlanlari.constFind(ad.toUpper());
        if (alan == m_hedefAlanlari.cend() || !degerSigar(*alan, deger))
            degerler.removeAt(i);
    }
}

bool AlanKopyasi::sigar(const QString& alan, const QVariant& deger) const
{
    auto tanim = m_hedefAlanlari.constFind(alan);
    if (tanim == m_hedefAlanlari.cend())
        tanim = m_hedefAlanlari.constFind(alan.toUpper());
    return tanim != m_hedefAlanlari.cend() && degerSigar(*tanim, deger);
}

bool AlanKopyasi::sigar(const QVariantList& satir, const QList<int>& siralar) const
{
    for (int sira : siralar)
        if (sira < 0 || sira >= satir.size() ||
            !degerSigar(m_tanimlar[static_cast<std::size_t>(sira)], satir.at(sira)))
            return false;
    return true;
}

qint64 AlanKopyasi::bul(const QStringList& anahtarAlanlari,
                        const QVariantList& anahtarDegerleri) const
{
    QStringList kosul;
    for (const QString& ad : anahtarAlanlari)
        kosul << sqlAdi(ad) + QStringLiteral(" = ?");
    const QVariant satirNo =
        m_hedef->scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY rowid LIMIT 1")
                            .arg(sqlAdi(m_tablo), kosul.join(QStringLiteral(" AND "))),
                        anahtarDegerleri);
    return satirNo.isNull() ? -1 : satirNo.toLongLong();
}

qint64 AlanKopyasi::ekle(const AlanDegerleri& degerler) const
{
    if (degerler.isEmpty()) {
        m_hedef->execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sqlAdi(m_tablo)));
        return m_hedef->lastInsertId();
    }
    QString sql;
    sql.reserve(64 + degerler.size() * 40);
    sql += QStringLiteral("INSERT INTO ");
    sqlAdiEkle(sql, m_tablo);
    sql += QStringLiteral(" (");
    QVariantList parametreler;
    parametreler.reserve(degerler.size());
    for (const auto& [ad, deger] : degerler) {
        if (!parametreler.isEmpty())
            sql += QStringLiteral(", ");
        sqlAdiEkle(sql, ad);
        parametreler << deger;
    }
    sql += QStringLiteral(") VALUES (?");
    for (qsizetype i = 1; i < degerler.size(); ++i)
        sql += QStringLiteral(", ?");
    sql += QLatin1Char(')');
    m_hedef->execute(sql, parametreler);
    return m_hedef->lastInsertId();
}

void AlanKopyasi::guncelle(qint64 satirNo, const AlanDegerleri& degerler) const
{
    if (degerler.isEmpty())
        return;
    QString sql;
    sql.reserve(64 + degerler.size() * 40);
    sql += QStringLiteral("UPDATE ");
    sqlAdiEkle(sql, m_tablo);
    sql += QStringLiteral(" SET ");
    QVariantList parametreler;
    parametreler.reserve(degerler.size() + 1);
    for (const auto& [ad, deger] : degerler) {
        if (!parametreler.isEmpty())
            sql += QStringLiteral(", ");
        sqlAdiEkle(sql, ad);
        sql += QStringLiteral(" = ?");
        parametreler << deger;
    }
    sql += QStringLiteral(" WHERE rowid = ?");
    parametreler << satirNo;
    m_hedef->execute(sql, parametreler);
}

namespace {

constexpr qsizetype kTopluParti = 200;
constexpr std::size_t kDoldurmaParcasi = 50; // rows of a batch table in one statement

} // namespace

PartiTablosu::PartiTablosu(db::Database& db, const QStringList& sutunlar, const QStringList& dizin)
    : m_db(db)
{
    static int sayac = 0;
    m_ad = QStringLiteral("gecmis_yil_parti_%1").arg(++sayac);
    for (const QString& s : sutunlar)
        m_sutunlar << s.section(u' ', 0, 0);
    m_db.execute(QStringLiteral("CREATE TEMP TABLE %1 (sira INTEGER PRIMARY KEY, %2)")
                     .arg(m_ad, sutunlar.join(QStringLiteral(", "))));
    if (!dizin.isEmpty())
        m_db.execute(QStringLiteral("CREATE INDEX temp.%1_dizin ON %1 (%2)")
                         .arg(m_ad, dizin.join(QStringLiteral(", "))));
}

PartiTablosu::~PartiTablosu()
{
    try {
        m_db.execute(QStringLiteral("DROP TABLE IF EXISTS temp.") + m_ad);
    } catch (const db::Error&) {
        // A connection that failed leaves the temporary table to its end.
    }
}

void PartiTablosu::doldur(const std::vector<QVariantList>& satirlar)
{
    m_db.execute(QStringLiteral("DELETE FROM temp.") + m_ad);
    if (satirlar.empty())
        return;
    // The rows are numbered by the table itself, in the order they come; the columns they leave
    // out are Null. Fifty rows a statement: every full statement has one text, short enough to be
    // prepared quickly (each batch table has its own), and no statement binds more values than
    // the engine takes.
    const qsizetype dolu = satirlar.front().size();
    const QString sutunlar = m_sutunlar.mid(0, dolu).join(QStringLiteral(", "));
    const QString yer = QStringLiteral("(?") + QStringLiteral(", ?").repeated(dolu - 1) + u')';
    const std::size_t parca = kDoldurmaParcasi;
    for (std::size_t bas = 0; bas < satirlar.size(); bas += parca) {
        const std::size_t son = std::min(satirlar.size(), bas + parca);
        QVariantList degerler;
        degerler.reserve(static_cast<qsizetype>(son - bas) * dolu);
        for (std::size_t i = bas; i < son; ++i)
            degerler << satirlar[i];
        m_db.execute(
            QStringLiteral("INSERT INTO temp.%1 (%2) VALUES %3")
                .arg(
                    m_ad, sutunlar,
                    QStringList(static_cast<qsizetype>(son - bas), yer).join(QStringLiteral(", "))),
            degerler);
    }
}

PartiTablolari::PartiTablolari(db::Database& db)
    : m_kopya(db, {QStringLiteral("kaynak"), QStringLiteral("ek"), QStringLiteral("a0"),
                   QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("hedef")}),
      m_ogrenci(db, {QStringLiteral("kaynak"), QStringLiteral("numara"), QStringLiteral("sinif"),
                     QStringLiteral("hedef")})
{
}

TopluKopya::TopluKopya(const AlanKopyasi& kopya, PartiTablosu& parti, QString kaynakSemasi,
                       QStringList anahtar, QString ekAlan, AnahtarKaynagi anahtarKaynagi)
    : m_kopya(kopya), m_kaynakSemasi(std::move(kaynakSemasi)), m_anahtar(std::move(anahtar)),
      m_ekAlan(std::move(ekAlan)), m_anahtarKaynagi(anahtarKaynagi), m_parti(parti)
{
    if (m_anahtar.size() > PartiTablolari::kEnFazlaAnahtar)
        throw db::Error(db::ErrorKind::Misuse,
                        QStringLiteral("Toplu kopyanın en fazla %1 anahtar alanı olabilir.")
                            .arg(PartiTablolari::kEnFazlaAnahtar));
    for (const QString& alan : kopya.alanlar())
        if (alan.compare(m_ekAlan, Qt::CaseInsensitive) != 0)
            m_alanlar << alan;
    // An index whose first fields are the key's serves the look-up of a key.
    QSet<QString> anahtarAlanlari;
    for (const QString& alan : m_anahtar)
        anahtarAlanlari.insert(alan.toUpper());
    if (const std::optional<db::TableDef> tanim = kopya.hedef()->table(kopya.tablo()))
        for (const db::IndexDef& dizin : tanim->indexes) {
            QSet<QString> bas;
            for (qsizetype i = 0; i < dizin.fields.size() && i < m_anahtar.size(); ++i)
                bas.insert(dizin.fields.at(i).toUpper());
            m_dizinli =
                m_dizinli || (dizin.fields.size() >= m_anahtar.size() && bas == anahtarAlanlari);
        }
}

std::size_t TopluKopya::anahtarIzi(const QVariantList& anahtar) const
{
    // Two keys the Turkish comparison finds equal have the same letters but for their case (with
    // I/ı and İ/i as pairs): the trace is every character in lower case, the Turkish way. Each
    // value follows a mark of its own, which lower case leaves alone, so the values are put
    // together first and lowered at once.
    QString iz;
    for (const QVariant& deger : anahtar) {
        iz += deger.isNull() ? u'\x01' : u'\x02';
        iz += deger.toString();
    }
    // Most keys are ASCII (numbers, names typed without Turkish letters): lowered here in one pass,
    // I to ı; once another letter comes, the rest the Turkish way.
    for (QChar& c : iz) {
        const char16_t harf = c.unicode();
        if (harf >= 0x80) {
            iz.replace(u'I', u'ı').replace(u'İ', u'i');
            return qHash(iz.toLower());
        }
        if (harf >= u'A' && harf <= u'Z')
            c = harf == u'I' ? QChar(u'ı') : QChar(harf + (u'a' - u'A'));
    }
    return qHash(iz);
}

bool TopluKopya::yazilmali(Satir& satir) const
{
    if (m_bekleyenler.size() >= kTopluParti)
        return true;
    if (!satir.iz)
        satir.iz = anahtarIzi(satir.anahtar);
    const auto iz = m_izler.constFind(*satir.iz);
    return iz != m_izler.cend() && *iz == m_partiSirasi;
}

void TopluKopya::ekle(Satir satir)
{
    if (!satir.iz)
        satir.iz = anahtarIzi(satir.anahtar);
    // A key an earlier batch held: this batch looks its keys up.
    qsizetype& parti = m_izler[*satir.iz];
    m_eskiAnahtar = m_eskiAnahtar || parti > 0;
    parti = m_partiSirasi;
    m_bekleyenler.push_back(std::move(satir));
}

void TopluKopya::yaz()
{
    if (m_bekleyenler.empty())
        return;
    db::Database& db = *m_kopya.hedef();
    const QString tablo = sqlAdi(m_kopya.tablo());
    // The key as the statements read it: the batch's values, or the source row's fields (joined
    // as `k`), or the row's own value.
    const bool degerli = m_anahtarKaynagi == AnahtarKaynagi::Degerler;
    QStringList anahtarIfadeleri;
    for (qsizetype i = 0; i < m_anahtar.size(); ++i) {
        anahtarIfadeleri << (degerli ? QStringLiteral("p.a%1").arg(i)
                             : m_anahtarKaynagi == AnahtarKaynagi::KaynakSatiri
                                 ? QStringLiteral("k.") + sqlAdi(m_anahtar.at(i))
                                 : QStringLiteral("p.ek"));
    }
    // The source row joined for its key fields.
    const QString kaynakEki = m_anahtarKaynagi == AnahtarKaynagi::KaynakSatiri
                                  ? QStringLiteral(" %1.%2 AS k,").arg(m_kaynakSemasi, tablo)
                                  : QString();
    const QString kaynakKosulu = m_anahtarKaynagi == AnahtarKaynagi::KaynakSatiri
                                     ? QStringLiteral("k.rowid = p.kaynak AND ")
                                     : QString();
    QStringList esit;
    for (qsizetype i = 0; i < m_anahtar.size(); ++i)
        esit << QStringLiteral("h.%1 = %2").arg(sqlAdi(m_anahtar.at(i)), anahtarIfadeleri.at(i));
    const QString parti = m_parti.ad();

    QStringList atamalar;
    QStringList alanlar;
    QStringList secim;
    for (const QString& alan : m_alanlar) {
        atamalar << QStringLiteral("%1 = k.%1").arg(sqlAdi(alan));
        alanlar << sqlAdi(alan);
        secim << QStringLiteral("k.") + sqlAdi(alan);
    }
    if (!m_ekAlan.isEmpty()) {
        atamalar << QStringLiteral("%1 = p.ek").arg(sqlAdi(m_ekAlan));
        alanlar << sqlAdi(m_ekAlan);
        secim << QStringLiteral("p.ek");
    }

    // The keys' table: the key fields of every current row, as the current year compares them.
    QStringList anahtarSutunlari;
    QStringList anahtarAlanlari;
    for (qsizetype i = 0; i < m_anahtar.size(); ++i) {
        anahtarSutunlari << QStringLiteral("k%1").arg(i);
        anahtarAlanlari << sqlAdi(m_anahtar.at(i));
    }
    const auto anahtarlariEkle = [&](const QString& kosul) {
        db.execute(QStringLiteral("INSERT INTO %1 (%2, satir) SELECT %3, rowid FROM main.%4 %5")
                       .arg(m_anahtarlar->ad(), anahtarSutunlari.join(QStringLiteral(", ")),
                            anahtarAlanlari.join(QStringLiteral(", ")), tablo, kosul));
    };
    // A key can be held only by a row there before the first batch or by a row of an earlier
    // batch: in a table that was empty, a batch none of whose keys came before finds nothing.
    if (!m_bastaBos)
        m_bastaBos =
            db.scalar(QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM main.") + tablo + u')')
                .toBool();
    const bool arama = !*m_bastaBos || m_eskiAnahtar;
    // Made at the first batch that looks a key up, from the rows the table holds by then, and
    // before the batch's own savepoint, which a refused row rolls back.
    if (arama && !m_dizinli && !m_anahtarlar) {
        QStringList tanimlar;
        for (const QString& s : anahtarSutunlari)
            tanimlar << s + QStringLiteral(" COLLATE ") + QLatin1String(db::kTurkishCollation);
        m_anahtarlar = std::make_unique<PartiTablosu>(
            db, tanimlar + QStringList{QStringLiteral("satir")}, anahtarSutunlari);
        anahtarlariEkle(QString());
    }

    db::Transaction islem(db);
    std::vector<QVariantList> satirlar;
    satirlar.reserve(m_bekleyenler.size());
    for (const Satir& s : m_bekleyenler)
        satirlar.push_back(degerli ? QVariantList{s.kaynak, s.ek} + s.anahtar
                                   : QVariantList{s.kaynak, s.ek});
    // The target found for a row (hedef) comes after the key's values: the rows leave it out.
    m_parti.doldur(satirlar);
    // The first row holding each key, among the rows there before the batch (its keys are
    // apart: none of its rows is another's match).
    if (arama && m_dizinli) {
        db.execute(
            QStringLiteral(
                "UPDATE %1 AS p SET hedef = (SELECT min(h.rowid) FROM%2 main.%3 AS h WHERE %4%5)")
                .arg(parti, kaynakEki, tablo, kaynakKosulu, esit.join(QStringLiteral(" AND "))));
    } else if (arama) {
        QStringList anahtarEsit;
        for (qsizetype i = 0; i < m_anahtar.size(); ++i)
            anahtarEsit << QStringLiteral("h.k%1 = %2").arg(i).arg(anahtarIfadeleri.at(i));
        db.execute(QStringLiteral(
                       "UPDATE %1 AS p SET hedef = (SELECT min(h.satir) FROM%2 %3 AS h WHERE %4%5)")
                       .arg(parti, kaynakEki, m_anahtarlar->ad(), kaynakKosulu,
                            anahtarEsit.join(QStringLiteral(" AND "))));
    }
    // The rows added, for the keys' table.
    const qint64 enSon =
        m_anahtarlar
            ? db.scalar(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM main.") + tablo)
                  .toLongLong()
            : 0;
    db.execute(
        QStringLiteral(
            "INSERT INTO main.%1 (%2) SELECT %3 FROM %4 AS p CROSS JOIN %5.%1 AS k ON k.rowid = "
            "p.kaynak WHERE p.hedef IS NULL ORDER BY p.sira")
            .arg(tablo, alanlar.join(QStringLiteral(", ")), secim.join(QStringLiteral(", ")), parti,
                 m_kaynakSemasi));
    const int guncellenen =
        !arama ? 0
               : db.execute(
                     QStringLiteral("UPDATE main.%1 AS h SET %2 FROM %3 AS p CROSS JOIN "
                                    "%4.%1 AS k ON k.rowid = p.kaynak WHERE h.rowid = p.hedef")
                         .arg(tablo, atamalar.join(QStringLiteral(", ")), parti, m_kaynakSemasi));
    if (m_anahtarlar) {
        // The rows added, and the keys of the rows overwritten as they stand now.
        anahtarlariEkle(QStringLiteral("WHERE rowid > %1").arg(enSon));
        if (guncellenen > 0) {
            const QString hedefler =
                QStringLiteral("(SELECT hedef FROM %1 WHERE hedef IS NOT NULL)").arg(parti);
            db.execute(QStringLiteral("DELETE FROM %1 WHERE satir IN %2")
                           .arg(m_anahtarlar->ad(), hedefler));
            anahtarlariEkle(QStringLiteral("WHERE rowid IN ") + hedefler);
        }
    }
    islem.commit();
    bosalt();
}

void TopluKopya::bosalt()
{
    m_bekleyenler.clear();
    ++m_partiSirasi;
    m_eskiAnahtar = false;
}

} // namespace nuvri::gecmisyil
