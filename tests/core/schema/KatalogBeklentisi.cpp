/*
 * Reads a plain-text description of an expected database schema and checks a live database against
 * it in both directions. The reader turns each line into a table, field or index; field and index
 * lines attach to the most recent table, so line order matters. The checker then walks the
 * catalogue for things the description does not know, and the description for things the catalogue
 * lacks or defines differently. Problems are raised as non-fatal GoogleTest failures, so one run
 * lists as many differences as it can instead of stopping at the first.
 */
#include "tests/core/schema/KatalogBeklentisi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <optional>

namespace nuvri::test {

namespace {

// Type words match exactly, case included; an unknown word yields nullopt, which the reader
// reports against its line.
std::optional<db::FieldType> turOku(const QString& s)
{
    static const std::map<QString, db::FieldType> turler = {
        {QStringLiteral("Boolean"), db::FieldType::Boolean},
        {QStringLiteral("Byte"), db::FieldType::Byte},
        {QStringLiteral("Integer"), db::FieldType::Integer},
        {QStringLiteral("Long"), db::FieldType::Long},
        {QStringLiteral("Currency"), db::FieldType::Currency},
        {QStringLiteral("Single"), db::FieldType::Single},
        {QStringLiteral("Double"), db::FieldType::Double},
        {QStringLiteral("Date"), db::FieldType::Date},
        {QStringLiteral("Text"), db::FieldType::Text},
        {QStringLiteral("Memo"), db::FieldType::Memo},
    };
    const auto it = turler.find(s);
    if (it == turler.end())
        return std::nullopt;
    return it->second;
}

bool metinTuru(db::FieldType t)
{
    return t == db::FieldType::Text || t == db::FieldType::Memo;
}

// Every name match in the checker goes through here, so a difference in letter case alone is never
// reported as a missing or extra item.
bool ayniAd(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Expected defaults are read as text while the catalogue may hold a typed value, so numbers are
// tried first: text "1.0" equals integer 1. If either side does not parse as a number, the string
// forms must match exactly, case included. A null equals only another null, which keeps "no
// default" distinct from a default of 0.
bool ayniVarsayilan(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    bool ok1 = false;
    bool ok2 = false;
    const double x = a.toDouble(&ok1);
    const double y = b.toDouble(&ok2);
    if (ok1 && ok2)
        return x == y;
    return a.toString() == b.toString();
}

// Gives the enumerator's integer value, so a type mismatch prints as two numbers.
QString turAdi(db::FieldType t)
{
    return QString::number(static_cast<int>(t));
}

} // namespace

// Returns the tables in file order. A bad line is reported with its number and reading goes on, so
// the result can be partial; an unreadable file gives an empty list, against which the checker
// would call every table extra.
std::vector<BeklenenTablo> katalogBeklentisiOku(const QString& dosya)
{
    std::vector<BeklenenTablo> sonuc;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << dosya.toStdString();
        return sonuc;
    }
    QTextStream in(&f);
    int satirNo = 0;
    while (!in.atEnd()) {
        const QString satir = in.readLine().trimmed();
        // Counted before blank and # lines are skipped, so reported numbers match the file.
        ++satirNo;
        if (satir.isEmpty() || satir.startsWith(QLatin1Char('#')))
            continue;
        // The line is trimmed and not empty here, so p[0] exists. Splitting on spaces also means
        // that no name or default value can contain one.
        const QStringList p = satir.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto hata = [&] {
            ADD_FAILURE() << dosya.toStdString() << ":" << satirNo << ": " << satir.toStdString();
        };
        if (p[0] == QLatin1String("TABLE") && p.size() == 2) {
            sonuc.push_back({p[1], {}, {}});
        } else if (p[0] == QLatin1String("FIELD") && p.size() >= 4 && !sonuc.empty()) {
            BeklenenAlan a;
            a.ad = p[1];
            const std::optional<db::FieldType> tur = turOku(p[2]);
            if (!tur) {
                hata();
                continue;
            }
            a.tip = *tur;
            // Options start at index 3, except that Text takes its size there first. "FIELD Ad
            // Text 50 required template" gives size 50 and options from index 4. With the size
            // left out, "template" is read as the size, becomes 0, and the check after the loop
            // reports the line.
            int i = 3;
            if (a.tip == db::FieldType::Text)
                a.boyut = p.value(i++).toInt();
            for (; i < p.size(); ++i) {
                const QString& b = p[i];
                if (b == QLatin1String("empty"))
                    a.bos = true;
                else if (b == QLatin1String("required"))
                    a.gerekli = true;
                else if (b == QLatin1String("auto"))
                    a.sayac = true;
                else if (b.startsWith(QLatin1String("default=")))
                    a.varsayilan = b.mid(8);
                else if (b == QLatin1String("template") || b == QLatin1String("upgrade") ||
                         b == QLatin1String("login") || b == QLatin1String("migration"))
                    a.koken = b;
                else
                    hata();
            }
            // An origin word is compulsory for each field, though the checker never compares it. A
            // field that fails here is still added, unlike one with an unknown type.
            if (a.koken.isEmpty() || (a.tip == db::FieldType::Text && a.boyut < 1))
                hata();
            sonuc.back().alanlar.push_back(a);
        } else if (p[0] == QLatin1String("INDEX") && p.size() >= 3 && !sonuc.empty()) {
            BeklenenIndeks x;
            x.ad = p[1];
            x.alanlar = p[2].split(QLatin1Char(','));
            for (int i = 3; i < p.size(); ++i) {
                if (p[i] == QLatin1String("primary"))
                    x.birincil = true;
                else if (p[i] == QLatin1String("unique"))
                    x.tekil = true;
                else if (p[i] == QLatin1String("ignorenulls"))
                    x.bosGec = true;
                else
                    hata();
            }
            sonuc.back().indeksler.push_back(x);
        } else {
            hata();
        }
    }
    return sonuc;
}

// Extras are looked for first, then each expected item is compared; a missing table, field or
// index is reported once and its detailed checks are skipped.
void katalogaUyarMi(db::Database& vt, const std::vector<BeklenenTablo>& beklenen)
{
    const QStringList tablolar = vt.tableNames();
    for (const QString& t : tablolar) {
        const bool biliniyor = std::any_of(beklenen.begin(), beklenen.end(),
                                           [&](const BeklenenTablo& b) { return ayniAd(b.ad, t); });
        EXPECT_TRUE(biliniyor) << "extra table " << t.toStdString();
    }

    for (const BeklenenTablo& b : beklenen) {
        SCOPED_TRACE(b.ad.toStdString());
        const std::optional<db::TableDef> t = vt.table(b.ad);
        if (!t) {
            ADD_FAILURE() << "missing table " << b.ad.toStdString();
            continue;
        }

        for (const db::FieldDef& f : t->fields) {
            const bool biliniyor =
                std::any_of(b.alanlar.begin(), b.alanlar.end(),
                            [&](const BeklenenAlan& a) { return ayniAd(a.ad, f.name); });
            EXPECT_TRUE(biliniyor) << "extra field " << f.name.toStdString();
        }
        for (const BeklenenAlan& a : b.alanlar) {
            SCOPED_TRACE(a.ad.toStdString());
            const auto f =
                std::find_if(t->fields.begin(), t->fields.end(),
                             [&](const db::FieldDef& x) { return ayniAd(x.name, a.ad); });
            if (f == t->fields.end()) {
                ADD_FAILURE() << "missing field";
                continue;
            }
            EXPECT_EQ(turAdi(f->type).toStdString(), turAdi(a.tip).toStdString()) << "type";
            // Size matters only for Text, while the empty-string flag is compared for both Text
            // and Memo; on other types an "empty" option is accepted but not checked.
            if (a.tip == db::FieldType::Text) {
                EXPECT_EQ(f->size, a.boyut) << "size";
            }
            if (metinTuru(a.tip)) {
                EXPECT_EQ(f->allowZeroLength, a.bos) << "empty text";
            }
            EXPECT_EQ(f->required, a.gerekli) << "required";
            EXPECT_EQ(f->autoIncrement, a.sayac) << "auto-increment";
            EXPECT_TRUE(ayniVarsayilan(f->defaultValue, a.varsayilan))
                << "default " << f->defaultValue.toString().toStdString();
        }

        for (const db::IndexDef& x : t->indexes) {
            const bool biliniyor =
                std::any_of(b.indeksler.begin(), b.indeksler.end(),
                            [&](const BeklenenIndeks& i) { return ayniAd(i.ad, x.name); });
            EXPECT_TRUE(biliniyor) << "extra index " << x.name.toStdString();
        }
        for (const BeklenenIndeks& i : b.indeksler) {
            SCOPED_TRACE(i.ad.toStdString());
            const auto x =
                std::find_if(t->indexes.begin(), t->indexes.end(),
                             [&](const db::IndexDef& y) { return ayniAd(y.name, i.ad); });
            if (x == t->indexes.end()) {
                ADD_FAILURE() << "missing index";
                continue;
            }
            // Joining the lists makes column order significant while case is ignored: "A,B"
            // matches "a,b" but not "b,a".
            EXPECT_EQ(x->fields.join(QLatin1Char(',')).toLower().toStdString(),
                      i.alanlar.join(QLatin1Char(',')).toLower().toStdString());
            // The three flags are compared independently, so "primary" in the description does not
            // imply "unique"; each flag the catalogue reports must be written out.
            EXPECT_EQ(x->primary, i.birincil) << "primary";
            EXPECT_EQ(x->unique, i.tekil) << "unique";
            EXPECT_EQ(x->ignoreNulls, i.bosGec) << "ignore nulls";
        }
    }
}

} // namespace nuvri::test
