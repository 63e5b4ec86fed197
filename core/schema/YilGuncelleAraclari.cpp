#include "core/schema/YilGuncelleAraclari.h"

#include "core/schema/Catalogue.h"

#include <algorithm>

namespace nuvri::schema::yil {

const db::TableDef& katalogTablosuGetir(const QString& tablo)
{
    const db::TableDef* t = yilTablosu(tablo);
    if (!t)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("Yıl veri tabanı tanımında '%1' tablosu yok.").arg(tablo));
    return *t;
}

const db::FieldDef& katalogAlaniGetir(const QString& tablo, const QString& alan)
{
    const db::FieldDef* f = katalogAlani(katalogTablosuGetir(tablo), alan);
    if (!f)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("Yıl veri tabanı tanımında %1.%2 alanı yok.").arg(tablo, alan));
    return *f;
}

const db::IndexDef& katalogIndeksiGetir(const QString& tablo, const QString& indeks)
{
    const db::IndexDef* i = katalogIndeksi(katalogTablosuGetir(tablo), indeks);
    if (!i)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("Yıl veri tabanı tanımında '%1' tablosunun '%2' dizini yok.")
                            .arg(tablo, indeks));
    return *i;
}

QString ad(const QString& tanim)
{
    QString s = tanim;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

bool alanEkle(db::Database& db, const QString& tablo, const QString& alan)
{
    if (db.fieldExists(tablo, alan))
        return false;
    const db::FieldDef& tanim = katalogAlaniGetir(tablo, alan);
    if (!db.tableExists(tablo))
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("'%1' tablosu bulunamadığı için '%2' alanı eklenemedi.")
                            .arg(tablo, alan));
    db.addField(tablo, tanim);
    return true;
}

bool alanEkle(db::Database& db, const QString& tablo, const QString& alan, const QVariant& deger)
{
    if (!alanEkle(db, tablo, alan))
        return false;
    tumSatirlaraYaz(db, tablo, alan, deger);
    return true;
}

namespace {

// The catalogue's columns among `alanlar` that the table lacks, in order; a missing table throws.
std::vector<db::FieldDef> eksikAlanlar(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    std::vector<db::FieldDef> eksik;
    for (const QString& alan : alanlar) {
        if (db.fieldExists(tablo, alan))
            continue;
        const db::FieldDef& tanim = katalogAlaniGetir(tablo, alan);
        if (!db.tableExists(tablo))
            throw db::Error(db::ErrorKind::NotFound,
                            QStringLiteral("'%1' tablosu bulunamadığı için '%2' alanı eklenemedi.")
                                .arg(tablo, alan));
        if (std::none_of(eksik.begin(), eksik.end(),
                         [&](const db::FieldDef& f) { return f.name.compare(alan, Qt::CaseInsensitive) == 0; }))
            eksik.push_back(tanim);
    }
    return eksik;
}

} // namespace

bool alanlariEkle(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    const std::vector<db::FieldDef> eksik = eksikAlanlar(db, tablo, alanlar);
    if (eksik.empty())
        return false;
    db.addFields(tablo, eksik);
    return true;
}

QStringList alanlariEkle(db::Database& db, const QString& tablo, const std::vector<DegerliAlan>& alanlar)
{
    QStringList adlar;
    for (const DegerliAlan& a : alanlar)
        adlar << a.alan;
    const std::vector<db::FieldDef> eksik = eksikAlanlar(db, tablo, adlar);
    if (eksik.empty())
        return {};
    db.addFields(tablo, eksik);
    QStringList eklenen;
    QStringList atamalar;
    QVariantList degerler;
    for (const db::FieldDef& f : eksik) {
        eklenen << f.name;
        for (const DegerliAlan& a : alanlar) {
            if (a.alan.compare(f.name, Qt::CaseInsensitive) != 0)
                continue;
            if (a.deger.isValid()) {
                atamalar << ad(f.name) + QStringLiteral(" = ?");
                degerler << a.deger;
            }
            break;
        }
    }
    if (!atamalar.isEmpty())
        db.execute(QStringLiteral("UPDATE %1 SET %2").arg(ad(tablo), atamalar.join(QStringLiteral(", "))), degerler);
    return eklenen;
}

bool darMi(db::Database& db, const QString& tablo, const QString& alan)
{
    const std::optional<db::FieldDef> mevcut = db.field(tablo, alan);
    if (!mevcut)
        return false;
    const db::FieldDef& hedef = katalogAlaniGetir(tablo, alan);
    return mevcut->type != hedef.type || mevcut->size < hedef.size;
}

bool genislet(db::Database& db, const QString& tablo, const QString& alan)
{
    return genislet(db, tablo, QStringList{alan});
}

bool genislet(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    std::vector<db::FieldDef> genisler;
    for (const QString& alan : alanlar) {
        if (!db.fieldExists(tablo, alan))
            throw db::Error(db::ErrorKind::NotFound,
                            QStringLiteral("'%1' tablosunda '%2' alanı bulunamadı.").arg(tablo, alan));
        if (darMi(db, tablo, alan))
            genisler.push_back(katalogAlaniGetir(tablo, alan));
    }
    if (genisler.empty())
        return false;
    // One change inside the layer's savepoint: the columns have their new sizes with every value,
    // or the table is untouched. No side column is ever left behind.
    db.alterFields(tablo, genisler);
    return true;
}

bool tabloOlustur(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    if (db.tableExists(tablo))
        return false;
    const db::TableDef& katalog = katalogTablosuGetir(tablo);
    db::TableDef yeni;
    yeni.name = katalog.name;
    if (alanlar.isEmpty()) {
        yeni.fields = katalog.fields;
    } else {
        for (const QString& alan : alanlar)
            yeni.fields.push_back(katalogAlaniGetir(tablo, alan));
    }
    for (const db::IndexDef& x : katalog.indexes) {
        const bool tamam = std::all_of(x.fields.begin(), x.fields.end(), [&](const QString& f) {
            return std::any_of(yeni.fields.begin(), yeni.fields.end(), [&](const db::FieldDef& y) {
                return y.name.compare(f, Qt::CaseInsensitive) == 0;
            });
        });
        if (tamam)
            yeni.indexes.push_back(x);
    }
    db.createTable(yeni);
    return true;
}

bool tabloyuTamamla(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    if (tabloOlustur(db, tablo, alanlar))
        return true;
    const db::TableDef& katalog = katalogTablosuGetir(tablo);
    QStringList eklenecek = alanlar;
    if (eklenecek.isEmpty())
        for (const db::FieldDef& f : katalog.fields)
            eklenecek << f.name;
    alanlariEkle(db, tablo, eklenecek);
    for (const db::IndexDef& x : katalog.indexes) {
        const bool tamam = std::all_of(x.fields.begin(), x.fields.end(),
                                       [&](const QString& f) { return db.fieldExists(tablo, f); });
        if (tamam)
            indeksOlustur(db, tablo, x.name);
    }
    return false;
}

void indeksOlustur(db::Database& db, const QString& tablo, const QString& indeks)
{
    if (db.indexExists(tablo, indeks))
        return;
    db.createIndex(tablo, katalogIndeksiGetir(tablo, indeks));
}

void indeksSil(db::Database& db, const QString& tablo, const QString& indeks)
{
    const std::optional<db::TableDef> t = db.table(tablo);
    if (!t)
        return;
    for (const db::IndexDef& x : t->indexes) {
        const bool bu = indeks.isEmpty() ? x.primary : x.name.compare(indeks, Qt::CaseInsensitive) == 0;
        if (bu) {
            db.dropIndex(tablo, x.name);
            return;
        }
    }
}

bool alanSil(db::Database& db, const QString& tablo, const QString& alan)
{
    return !alanlariSil(db, tablo, {alan}).isEmpty();
}

QStringList alanlariSil(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    const std::optional<db::TableDef> t = db.table(tablo);
    if (!t)
        return {};
    QStringList silinecek;
    for (const QString& alan : alanlar) {
        const auto f = std::find_if(t->fields.begin(), t->fields.end(), [&](const db::FieldDef& x) {
            return x.name.compare(alan, Qt::CaseInsensitive) == 0;
        });
        if (f == t->fields.end() || silinecek.contains(f->name))
            continue;
        const bool indekste = std::any_of(t->indexes.begin(), t->indexes.end(), [&](const db::IndexDef& x) {
            return x.fields.contains(f->name, Qt::CaseInsensitive);
        });
        if (!indekste && qsizetype(t->fields.size()) - silinecek.size() > 1)
            silinecek << f->name;
    }
    if (!silinecek.isEmpty())
        db.dropFields(tablo, silinecek);
    return silinecek;
}

void tabloSil(db::Database& db, const QString& tablo)
{
    if (db.tableExists(tablo))
        db.dropTable(tablo);
}

void tumSatirlaraYaz(db::Database& db, const QString& tablo, const QString& alan,
                     const QVariant& deger)
{
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ?").arg(ad(tablo), ad(alan)), {deger});
}

QString sigdir(const QString& metin, const QString& tablo, const QString& alan)
{
    const db::FieldDef& f = katalogAlaniGetir(tablo, alan);
    if (f.type != db::FieldType::Text || metin.size() <= f.size)
        return metin;
    return metin.left(f.size);
}

} // namespace nuvri::schema::yil
