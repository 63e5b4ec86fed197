/*
 * Copies each table of an open database into the writer's in-memory tables and, through
 * jetIkiziYaz, on into a file. jetIkizi takes the columns from the table definition, selects them
 * in that same order and converts each value by its column's type, so value and column match by
 * position. jetIkiziYaz has the source open only while it reads; the writing works from the
 * collected copy.
 */
#include "tests/support/JetIkizi.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace nuvri::test {

namespace {

JetTuru jetTuru(db::FieldType tur)
{
    switch (tur) {
    case db::FieldType::Boolean:
        return JetTuru::EvetHayir;
    case db::FieldType::Byte:
        return JetTuru::Bayt;
    case db::FieldType::Integer:
        return JetTuru::Tamsayi;
    case db::FieldType::Long:
        return JetTuru::Uzun;
    case db::FieldType::Currency:
        return JetTuru::Para;
    case db::FieldType::Single:
        return JetTuru::Tek;
    case db::FieldType::Double:
        return JetTuru::Cift;
    case db::FieldType::Date:
        return JetTuru::TarihSaat;
    case db::FieldType::Text:
        return JetTuru::Metin;
    case db::FieldType::Memo:
        return JetTuru::Not;
    }
    return JetTuru::Metin;
}

QVariant jetDegeri(db::FieldType tur, const QVariant& v)
{
    // Null has to leave before the conversions, which would turn it into false, 0 or an empty
    // text.
    if (v.isNull())
        return {};
    switch (tur) {
    case db::FieldType::Boolean:
        return v.toBool();
    case db::FieldType::Byte:
    case db::FieldType::Integer:
    case db::FieldType::Long:
        return v.toLongLong();
    // Four fixed places suit paraDegeri, which rejects longer fractions: 12.5 becomes "12.5000".
    case db::FieldType::Currency:
        // Ten-thousandths as a decimal text, exactly.
        return QString::number(v.toDouble(), 'f', 4);
    case db::FieldType::Single:
        return v.toFloat();
    case db::FieldType::Double:
        return v.toDouble();
    case db::FieldType::Date:
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime();
        if (v.typeId() == QMetaType::QDate)
            return QDateTime(v.toDate(), QTime(0, 0));
    {
        // The layer's ISO text: a day, or a day and a time.
        const QDateTime zaman = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (zaman.isValid())
            return zaman;
        // A text without a time fails the first pattern and lands here, so "2010-09-01" becomes
        // midnight of that day.
        return QDateTime(QDate::fromString(v.toString(), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    }
    case db::FieldType::Text:
    case db::FieldType::Memo:
        return v.toString();
    }
    return v;
}

} // namespace

std::vector<JetTablosuYazimi> jetIkizi(db::Database& vt)
{
    std::vector<JetTablosuYazimi> tablolar;
    for (const QString& ad : vt.tableNames()) {
        const std::optional<db::TableDef> tanim = vt.table(ad);
        if (!tanim)
            continue;
        JetTablosuYazimi t;
        t.ad = tanim->name;
        QStringList alanlar;
        for (const db::FieldDef& f : tanim->fields) {
            // Only Text carries a length; a memo's is passed as 0.
            t.sutunlar.push_back({f.name, jetTuru(f.type), f.type == db::FieldType::Text ? f.size : 0});
            alanlar << QLatin1Char('"') + f.name + QLatin1Char('"');
        }
        // The columns are named rather than starred, so that value i of a row belongs to field i.
        for (const QVariantList& satir :
             vt.rows(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(alanlar.join(QLatin1Char(',')), t.ad))) {
            QVariantList degerler;
            for (size_t i = 0; i < tanim->fields.size(); ++i)
                degerler << jetDegeri(tanim->fields[i].type, satir.value(qsizetype(i)));
            t.satirlar.push_back(degerler);
        }
        tablolar.push_back(std::move(t));
    }
    return tablolar;
}

void jetIkiziYaz(const QString& kaynak, const QString& hedef, const JetDosyaSecenekleri& secenekler)
{
    std::vector<JetTablosuYazimi> tablolar;
    {
        // The inner block closes the source before the target is written.
        db::Database vt = db::Database::open(kaynak, db::OpenMode::ReadOnly);
        tablolar = jetIkizi(vt);
    }
    jet4DosyasiYaz(hedef, tablolar, secenekler);
}

} // namespace nuvri::test
