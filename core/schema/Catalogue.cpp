// The catalogue's registry: assembles the tables of each database from the catalogue files
// and answers lookups by name.
#include "core/schema/Catalogue.h"

#include "core/schema/CatalogueBuild.h"

#include <QStringList>

namespace nuvri::schema {

namespace katalog {

// Turns the compact literals of a catalogue file into the definitions the database layer uses.
// Names are read as Latin-1, so letters outside it cannot be used in them.
KatalogTablosu tablo(const char* ad, std::initializer_list<Sutun> sutunlar,
                     std::initializer_list<Indeks> indeksler)
{
    KatalogTablosu t;
    t.tablo.name = QString::fromLatin1(ad);
    for (const Sutun& s : sutunlar) {
        db::FieldDef f;
        f.name = QString::fromLatin1(s.ad);
        f.type = s.tip;
        // A length has meaning for Text only; one given for another type is dropped and becomes 0.
        f.size = s.tip == FieldType::Text ? s.boyut : 0;
        const bool metinMi = s.tip == FieldType::Text || s.tip == FieldType::Memo;
        // The flag for empty strings counts only for Text and Memo columns and is ignored on the
        // others.
        f.allowZeroLength = metinMi && (s.bayrak & Bos);
        f.required = s.bayrak & Gerekli;
        f.autoIncrement = s.bayrak & Sayac;
        // A Yes/No column never held Null in the files this program has always used.
        if (s.tip == FieldType::Boolean)
            f.defaultValue = 0;
        // Field and origin are added together so that both lists keep the same length and order;
        // kokenBul uses a field's index to read its origin.
        t.tablo.fields.push_back(f);
        t.kokenler.push_back(s.koken);
    }
    for (const Indeks& i : indeksler) {
        db::IndexDef x;
        x.name = QString::fromLatin1(i.ad);
        // The column names are parted by exactly one space and keep their order: "A B" gives A,
        // then B. A doubled space would yield an empty name between them.
        x.fields = QString::fromLatin1(i.alanlar).split(QLatin1Char(' '));
        x.primary = i.bayrak & Birincil;
        x.unique = i.bayrak & Tekil;
        x.ignoreNulls = i.bayrak & BosGec;
        t.tablo.indexes.push_back(x);
    }
    return t;
}

} // namespace katalog

namespace {

// Copies the definitions without their origins, in the same order.
std::vector<db::TableDef> yalnizTanimlar(const std::vector<KatalogTablosu>& tablolar)
{
    std::vector<db::TableDef> sonuc;
    sonuc.reserve(tablolar.size());
    for (const KatalogTablosu& t : tablolar)
        sonuc.push_back(t.tablo);
    return sonuc;
}

const KatalogTablosu* bul(const std::vector<KatalogTablosu>& tablolar, const QString& ad)
{
    // The first match wins, so of two tables whose names differ only in letter case the second
    // would never be found. The pointer leads into the given list and is valid only as long as
    // that list is.
    for (const KatalogTablosu& t : tablolar)
        if (t.tablo.name.compare(ad, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// An unknown table and an unknown column give the same empty result; a caller that must tell them
// apart has to look up the table first.
std::optional<Koken> kokenBul(const std::vector<KatalogTablosu>& tablolar, const QString& tablo,
                              const QString& alan)
{
    const KatalogTablosu* t = bul(tablolar, tablo);
    if (!t)
        return std::nullopt;
    for (std::size_t i = 0; i < t->tablo.fields.size(); ++i)
        if (t->tablo.fields[i].name.compare(alan, Qt::CaseInsensitive) == 0)
            return t->kokenler[i];
    return std::nullopt;
}

} // namespace

QString kokenAdi(Koken koken)
{
    switch (koken) {
    case Koken::Sablon:
        return QStringLiteral("template");
    case Koken::Yukseltme:
        return QStringLiteral("upgrade");
    case Koken::Giris:
        return QStringLiteral("login");
    case Koken::Tasima:
        return QStringLiteral("migration");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new origin is left out.
    return QString();
}

const std::vector<KatalogTablosu>& yilKatalogTablolari()
{
    // Built on the first call and kept; C++ makes this initialisation happen once even with
    // several threads. The functions fill one list in turn, so the order of the calls decides the
    // order of the tables.
    static const std::vector<KatalogTablosu> tablolar = [] {
        std::vector<KatalogTablosu> t;
        katalog::ogrenciTablolari(t);
        katalog::devamTablolari(t);
        katalog::isletmeTablolari(t);
        katalog::ayarTablolari(t);
        katalog::eokulTablolari(t);
        return t;
    }();
    return tablolar;
}

const std::vector<KatalogTablosu>& kurumKatalogTablolari()
{
    static const std::vector<KatalogTablosu> tablolar = [] {
        std::vector<KatalogTablosu> t;
        katalog::kurumTablolari(t);
        return t;
    }();
    return tablolar;
}

const std::vector<db::TableDef>& yilVeritabaniKatalogu()
{
    // Made from the list with origins, which is built first if need be. These are copies: the same
    // table has another address here than in yilKatalogTablolari().
    static const std::vector<db::TableDef> tanimlar = yalnizTanimlar(yilKatalogTablolari());
    return tanimlar;
}

const std::vector<db::TableDef>& kurumVeritabaniKatalogu()
{
    static const std::vector<db::TableDef> tanimlar = yalnizTanimlar(kurumKatalogTablolari());
    return tanimlar;
}

const std::vector<db::TableDef>& sabitVeritabaniKatalogu()
{
    // The origins are discarded with the local list, which is why there is no origin lookup for
    // this database.
    static const std::vector<db::TableDef> tanimlar = [] {
        std::vector<KatalogTablosu> t;
        katalog::sabitTablolari(t);
        return yalnizTanimlar(t);
    }();
    return tanimlar;
}

const db::TableDef* yilTablosu(const QString& tablo)
{
    const KatalogTablosu* t = bul(yilKatalogTablolari(), tablo);
    // Points into the static list, so the result can be kept for the life of the program.
    return t ? &t->tablo : nullptr;
}

const db::TableDef* kurumTablosu(const QString& tablo)
{
    const KatalogTablosu* t = bul(kurumKatalogTablolari(), tablo);
    return t ? &t->tablo : nullptr;
}

// The result points into the table passed in, so that table must outlive it; a temporary copy
// would leave the pointer dangling.
const db::FieldDef* katalogAlani(const db::TableDef& tablo, const QString& alan)
{
    for (const db::FieldDef& f : tablo.fields)
        if (f.name.compare(alan, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const db::IndexDef* katalogIndeksi(const db::TableDef& tablo, const QString& indeks)
{
    // Compares index names only, not the columns they cover; the result has the same lifetime as
    // the table.
    for (const db::IndexDef& i : tablo.indexes)
        if (i.name.compare(indeks, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

std::optional<Koken> yilAlanKokeni(const QString& tablo, const QString& alan)
{
    return kokenBul(yilKatalogTablolari(), tablo, alan);
}

std::optional<Koken> kurumAlanKokeni(const QString& tablo, const QString& alan)
{
    return kokenBul(kurumKatalogTablolari(), tablo, alan);
}

const QStringList& baslangicBankalari()
{
    // Created once and returned by reference; a caller that wants to change the list has to copy
    // it.
    static const QStringList bankalar = {
        QStringLiteral("Ziraat Bankası"),
        QStringLiteral("Halkbank"),
        QStringLiteral("Türkiye İş Bankası"),
        QStringLiteral("VakıfBank"),
        QStringLiteral("Akbank"),
        QStringLiteral("Garanti Bankası"),
        QStringLiteral("Yapı Kredi Bankası"),
    };
    return bankalar;
}

} // namespace nuvri::schema
