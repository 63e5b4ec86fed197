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

QString sqlAdi(const QString& ad)
{
    QString s = ad;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

AlanKopyasi::AlanKopyasi(db::Database& kaynak, db::Database& hedef, const QString& tablo)
    : m_kaynak(&kaynak), m_hedef(&hedef), m_tablo(tablo)
{
    const db::TableDef kaynakTanimi = tabloTanimi(kaynak, tablo, QStringLiteral("Bilgi alınacak yılın"));
    const db::TableDef hedefTanimi = tabloTanimi(hedef, tablo, QStringLiteral("Bu yılın"));
    m_tablo = hedefTanimi.name;
    QHash<QString, QString> kaynakta;
    for (const db::FieldDef& alan : kaynakTanimi.fields)
        kaynakta.insert(alan.name.toUpper(), alan.name);
    for (const db::FieldDef& alan : hedefTanimi.fields) {
        const QString buyuk = alan.name.toUpper();
        m_hedefAlanlari.insert(buyuk, alan);
        if (alan.autoIncrement || !kaynakta.contains(buyuk))
            continue;
        m_sira.insert(buyuk, static_cast<int>(m_alanlar.size()));
        m_alanlar << alan.name;
        m_kaynakAdlari << kaynakta.value(buyuk);
    }
}

bool AlanKopyasi::kaynaktaVar(const QString& alan) const
{
    return m_sira.contains(alan.toUpper());
}

std::vector<QVariantList> AlanKopyasi::kaynakSatirlari() const
{
    if (m_alanlar.isEmpty()) {
        // Nothing to copy, but the rows still count (and a replace still empties the table).
        const int sayi = m_kaynak->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sqlAdi(m_tablo)).toInt();
        return std::vector<QVariantList>(static_cast<std::size_t>(sayi));
    }
    QStringList secim;
    for (const QString& ad : m_kaynakAdlari)
        secim << sqlAdi(ad);
    return m_kaynak->rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                              .arg(secim.join(QStringLiteral(", ")), sqlAdi(m_tablo)));
}

QVariant AlanKopyasi::deger(const QVariantList& satir, const QString& alan) const
{
    const int sira = m_sira.value(alan.toUpper(), -1);
    return sira < 0 || sira >= satir.size() ? QVariant() : satir.at(sira);
}

AlanDegerleri AlanKopyasi::degerler(const QVariantList& satir, const QSet<QString>& haric) const
{
    AlanDegerleri sonuc;
    sonuc.reserve(m_alanlar.size());
    for (int i = 0; i < m_alanlar.size() && i < satir.size(); ++i) {
        const QString& ad = m_alanlar.at(i);
        if (!haric.isEmpty() && haric.contains(ad.toUpper()))
            continue;
        sonuc.append({ad, satir.at(i)});
    }
    return sonuc;
}

AlanDegerleri AlanKopyasi::sigdir(const AlanDegerleri& degerler) const
{
    AlanDegerleri sonuc;
    sonuc.reserve(degerler.size());
    for (const auto& [ad, deger] : degerler) {
        const auto alan = m_hedefAlanlari.constFind(ad.toUpper());
        if (alan != m_hedefAlanlari.cend() && degerSigar(*alan, deger))
            sonuc.append({ad, deger});
    }
    return sonuc;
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
    QString adlar;
    QString yerler;
    QVariantList parametreler;
    parametreler.reserve(degerler.size());
    for (const auto& [ad, deger] : degerler) {
        if (!parametreler.isEmpty()) {
            adlar += QStringLiteral(", ");
            yerler += QStringLiteral(", ");
        }
        adlar += sqlAdi(ad);
        yerler += QLatin1Char('?');
        parametreler << deger;
    }
    m_hedef->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(sqlAdi(m_tablo), adlar, yerler),
                     parametreler);
    return m_hedef->lastInsertId();
}

void AlanKopyasi::guncelle(qint64 satirNo, const AlanDegerleri& degerler) const
{
    if (degerler.isEmpty())
        return;
    QString atamalar;
    QVariantList parametreler;
    parametreler.reserve(degerler.size() + 1);
    for (const auto& [ad, deger] : degerler) {
        if (!parametreler.isEmpty())
            atamalar += QStringLiteral(", ");
        atamalar += sqlAdi(ad) + QStringLiteral(" = ?");
        parametreler << deger;
    }
    parametreler << satirNo;
    m_hedef->execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(sqlAdi(m_tablo), atamalar),
                     parametreler);
}

}  // namespace nuvri::gecmisyil
