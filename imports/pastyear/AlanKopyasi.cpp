// The field copy between the same table of two year databases.
#include "imports/pastyear/AlanKopyasi.h"

#include "platform/db/Error.h"

#include <optional>

namespace nuvri::gecmisyil {

namespace {

db::TableDef tabloTanimi(db::Database& db, const QString& tablo, const QString& hangi)
{
    std::optional<db::TableDef> tanim = db.table(tablo);
    if (!tanim)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("%1 veritabanında \"%2\" tablosu yok.").arg(hangi, tablo));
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

}  // namespace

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
    const db::TableDef kaynakTanimi = tabloTanimi(kaynak, tablo, QStringLiteral("Bilgi alınacak yılın"));
    const db::TableDef hedefTanimi = tabloTanimi(hedef, tablo, QStringLiteral("Bu yılın"));
    m_tablo = hedefTanimi.name;
    QHash<QString, const db::FieldDef*> kaynakta;
    for (const db::FieldDef& alan : kaynakTanimi.fields)
        kaynakta.insert(alan.name.toUpper(), &alan);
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
        m_kaynakTanimlar.push_back(*kaynakta.value(buyuk));
        m_kaynakAdlari << kaynakta.value(buyuk)->name;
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
        const int sayi = m_kaynak->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sqlAdi(m_tablo)).toInt();
        return std::vector<QVariantList>(static_cast<std::size_t>(sayi));
    }
    QStringList secim;
    for (const QString& ad : m_kaynakAdlari)
        secim << sqlAdi(ad);
    return m_kaynak->rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                              .arg(secim.join(QStringLiteral(", ")), sqlAdi(m_tablo)));
}

std::vector<QVariantList> AlanKopyasi::kaynakSatirlari(const QStringList& alanlar) const
{
    QStringList secim;
    for (const QString& alan : alanlar) {
        const int sira = m_sira.value(alan.toUpper(), -1);
        secim << (sira < 0 ? QStringLiteral("NULL") : sqlAdi(m_kaynakAdlari.at(sira)));
    }
    secim << QStringLiteral("rowid");
    return m_kaynak->rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                              .arg(secim.join(QStringLiteral(", ")), sqlAdi(m_tablo)));
}

QVariantList AlanKopyasi::kaynakSatiri(qint64 satirNo) const
{
    QStringList secim;
    for (const QString& ad : m_kaynakAdlari)
        secim << sqlAdi(ad);
    if (secim.isEmpty())
        return {};
    const auto satirlar = m_kaynak->rows(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(secim.join(QStringLiteral(", ")), sqlAdi(m_tablo)),
        {satirNo});
    return satirlar.empty() ? QVariantList() : satirlar.front();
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
        const db::FieldDef& kaynak = m_kaynakTanimlar[static_cast<std::size_t>(sira)];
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

AlanDegerleri AlanKopyasi::degerler(const QVariantList& satir, const QSet<QString>& haric, bool sigmayaniAt) const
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
        if (sira < 0 || sira >= satir.size() || !degerSigar(m_tanimlar[static_cast<std::size_t>(sira)], satir.at(sira)))
            return false;
    return true;
}

qint64 AlanKopyasi::bul(const QStringList& anahtarAlanlari, const QVariantList& anahtarDegerleri) const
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

}  // namespace nuvri::gecmisyil
