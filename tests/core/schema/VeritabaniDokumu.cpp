/*
 * Writes a whole database out as text, one line for each table, field, index and row, so that two
 * databases can be compared as strings. Tables are sorted by name, while fields, indexes and rows
 * keep their own order, so a moved column shows as a difference.
 */
#include "tests/core/schema/VeritabaniDokumu.h"

#include <QStringList>

namespace nuvri::test {

namespace {

QString degerMetni(const QVariant& v)
{
    // Null gets its own mark, since toString would make it look the same as an empty text.
    if (v.isNull())
        return QStringLiteral("<null>");
    return v.toString();
}

} // namespace

QString veritabaniDokumu(db::Database& vt)
{
    QStringList satirlar;
    QStringList tablolar = vt.tableNames();
    // Sorted, so the order in which the tables were created does not affect the dump.
    tablolar.sort(Qt::CaseInsensitive);
    for (const QString& tablo : tablolar) {
        const auto tanim = vt.table(tablo);
        satirlar << QStringLiteral("TABLE ") + tablo;
        for (const db::FieldDef& f : tanim->fields)
            satirlar << QStringLiteral("  FIELD %1 %2 %3 %4 %5 %6 %7")
                            .arg(f.name)
                            .arg(static_cast<int>(f.type))
                            .arg(f.size)
                            .arg(f.allowZeroLength)
                            .arg(f.required)
                            .arg(f.autoIncrement)
                            .arg(degerMetni(f.defaultValue));
        for (const db::IndexDef& i : tanim->indexes)
            satirlar << QStringLiteral("  INDEX %1 %2 %3 %4 %5")
                            .arg(i.name, i.fields.join(QLatin1Char(',')))
                            .arg(i.primary)
                            .arg(i.unique)
                            .arg(i.ignoreNulls);
        // Rows come in rowid order, which keeps repeated dumps of the same data alike.
        const auto kayitlar = vt.rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tablo));
        for (const QVariantList& kayit : kayitlar) {
            QStringList degerler;
            for (const QVariant& v : kayit)
                degerler << degerMetni(v);
            satirlar << QStringLiteral("  ROW ") + degerler.join(QStringLiteral(" | "));
        }
    }
    return satirlar.join(QLatin1Char('\n'));
}

} // namespace nuvri::test
