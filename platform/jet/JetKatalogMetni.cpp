/*
 * Writes the table list as lines of text and parses such text back into the same structures. Both
 * directions depend on line order: a column line carries no table name and belongs to the latest
 * table line before it. Lines whose tag or number of parts does not fit are passed over.
 */
#include "platform/jet/JetKatalogMetni.h"

#include <QList>

namespace nuvri::jet::detail {

namespace {

// Names never hold tabs or line ends in a Jet file; a damaged one must not break the lines.
QString temiz(QString ad)
{
    // With its tab kept, a table named a<tab>b would give a T line of four parts; katalogOku would
    // skip it and hang its columns on the previous table.
    return ad.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
}

} // namespace

QByteArray katalogMetni(const std::vector<JetTablosu>& tablolar)
{
    QString metin;
    for (const JetTablosu& t : tablolar) {
        metin += QStringLiteral("T\t%1\t%2\n").arg(temiz(t.ad)).arg(t.satirSayisi);
        for (const db::FieldDef& a : t.alanlar)
            metin +=
                QStringLiteral("A\t%1\t%2\t%3\n").arg(temiz(a.name)).arg(int(a.type)).arg(a.size);
        for (const QString& ad : t.kopyalanmayanlar)
            metin += QStringLiteral("X\t%1\n").arg(temiz(ad));
    }
    return metin.toUtf8();
}

std::vector<JetTablosu> katalogOku(const QByteArray& metin)
{
    std::vector<JetTablosu> tablolar;
    const QStringList satirlar =
        QString::fromUtf8(metin).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& satir : satirlar) {
        const QStringList p = satir.split(QLatin1Char('\t'));
        if (p.value(0) == QLatin1String("T") && p.size() == 3) {
            tablolar.push_back({p[1], {}, p[2].toLongLong()});
        } else if (p.value(0) == QLatin1String("A") && p.size() == 4 && !tablolar.empty()) {
            db::FieldDef a;
            a.name = p[1];
            // The code is the enum's own number, so writer and reader must share one numbering of
            // db::FieldType.
            a.type = db::FieldType(p[2].toInt());
            a.size = p[3].toInt();
            tablolar.back().alanlar.push_back(a);
        } else if (p.value(0) == QLatin1String("X") && p.size() == 2 && !tablolar.empty()) {
            tablolar.back().kopyalanmayanlar << p[1];
        }
    }
    return tablolar;
}

} // namespace nuvri::jet::detail
