// SQL text the layer writes itself: quoted names, column definitions with their checks, and
// default values as literals (and back).
#include "platform/db/Internal.h"
#include "platform/db/TurkishCollation.h"

#include <QDateTime>
#include <QLocale>

namespace nuvri::db::detail {

// --- SQL text --------------------------------------------------------------------------------

QString quoted(const QString& identifier)
{
    // Inner double quotes are doubled so the name stays one SQL identifier: a"b is written as
    // "a""b".
    QString s = identifier;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

namespace {
QString quotedText(const QString& text)
{
    // Same doubling for a text literal, with single quotes: O'Neil becomes 'O''Neil'.
    // defaultFromLiteral undoes it.
    QString s = text;
    s.replace(u'\'', QStringLiteral("''"));
    return u'\'' + s + u'\'';
}
} // namespace

// Unless the field is autoIncrement, the name written here must read back through
// typeFromDeclaration as the same FieldType: Integer goes out as SMALLINT, Long as INTEGER, Memo
// as TEXT. Change the two together.
QString declaredType(const FieldDef& f)
{
    // SQLite accepts AUTOINCREMENT just on an INTEGER PRIMARY KEY, so f.type is passed over here.
    if (f.autoIncrement)
        return QStringLiteral("INTEGER");
    switch (f.type) {
    case FieldType::Boolean:
        return QStringLiteral("BOOLEAN");
    case FieldType::Byte:
        return QStringLiteral("TINYINT");
    case FieldType::Integer:
        return QStringLiteral("SMALLINT");
    case FieldType::Long:
        return QStringLiteral("INTEGER");
    case FieldType::Currency:
        return QStringLiteral("CURRENCY");
    case FieldType::Single:
        return QStringLiteral("FLOAT");
    case FieldType::Double:
        return QStringLiteral("DOUBLE");
    case FieldType::Date:
        return QStringLiteral("DATETIME");
    case FieldType::Text:
        return QStringLiteral("VARCHAR(%1)").arg(f.size);
    case FieldType::Memo:
        return QStringLiteral("TEXT");
    }
    raise(ErrorKind::Misuse,
          QStringLiteral("'%1' alanının türü (%2) tanınmıyor.").arg(f.name).arg(int(f.type)));
}

QString lengthConstraintName(const QString& field, int size)
{
    // For size 50 and field Ad this gives uzun:50:Ad. With the size in front, the field name is
    // whatever follows the second colon, even if it holds colons itself.
    return QStringLiteral("uzun:%1:%2").arg(size).arg(field);
}

QString emptyConstraintName(const QString& field)
{
    return QStringLiteral("bos:") + field;
}

// An empty result means the column gets no DEFAULT clause. A default that does not fit the field's
// type raises in toStored.
QString defaultLiteral(const FieldDef& f)
{
    if (isNullValue(f.defaultValue))
        return {};
    if (f.type == FieldType::Date && f.defaultValue.typeId() == QMetaType::QString) {
        const QString expr = f.defaultValue.toString().trimmed().toLower();
        // SQLite wants an expression used as a default in parentheses; it is then worked out at
        // each insert instead of being fixed now.
        if (expr == u"date()" || expr == u"=date()")
            return QStringLiteral("(date('now','localtime'))");
        if (expr == u"now()" || expr == u"=now()")
            return QStringLiteral("(datetime('now','localtime'))");
    }
    const QVariant stored = toStored(f.defaultValue, f.type, f.name);
    switch (stored.typeId()) {
    case QMetaType::LongLong:
        return QString::number(stored.toLongLong());
    case QMetaType::Double:
        // The shortest digits that read back as the same double, so 0.1 is written 0.1.
        return QString::number(stored.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return quotedText(stored.toString());
    }
}

QVariant defaultFromLiteral(const QString& literal, FieldType type)
{
    const QString t = literal.trimmed();
    if (t.isEmpty() || t.compare(u"NULL", Qt::CaseInsensitive) == 0)
        return {};
    // Outer parentheses are peeled off a copy for the two date tests; the quoted and numeric cases
    // below look at the literal as it came.
    QString expr = t;
    while (expr.startsWith(u'(') && expr.endsWith(u')'))
        expr = expr.mid(1, expr.size() - 2).trimmed();
    if (expr.startsWith(QStringLiteral("date("), Qt::CaseInsensitive))
        return QVariant(QStringLiteral("Date()"));
    if (expr.startsWith(QStringLiteral("datetime("), Qt::CaseInsensitive))
        return QVariant(QStringLiteral("Now()"));
    if (t.startsWith(u'\'') && t.endsWith(u'\'') && t.size() >= 2) {
        QString text = t.mid(1, t.size() - 2);
        text.replace(QStringLiteral("''"), QStringLiteral("'"));
        return toPresented(QVariant(text), type);
    }
    bool ok = false;
    // Whole numbers go through qint64, as a double would lose digits above 2^53.
    if (!t.contains(u'.') && !t.contains(u'e') && !t.contains(u'E')) {
        const qint64 v = t.toLongLong(&ok);
        if (ok)
            return toPresented(QVariant(v), type);
    }
    const double d = t.toDouble(&ok);
    if (ok)
        return toPresented(QVariant(d), type);
    // Neither quoted nor a number: the expression comes back as its own text.
    return QVariant(t);
}

QString columnDefinition(const FieldDef& f)
{
    QString s = quoted(f.name) + u' ' + declaredType(f);
    // The key column ends here, with no default and no checks.
    if (f.autoIncrement)
        return s + QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    const bool text = f.type == FieldType::Text || f.type == FieldType::Memo;
    if (text)
        s += QStringLiteral(" COLLATE ") + QString::fromLatin1(kTurkishCollation);
    if (f.required)
        s += QStringLiteral(" NOT NULL");
    const QString def = defaultLiteral(f);
    if (!def.isEmpty())
        s += QStringLiteral(" DEFAULT ") + def;
    if (f.type == FieldType::Text)
        s += QStringLiteral(" CONSTRAINT %1 CHECK(length(%2) <= %3)")
                 .arg(quoted(lengthConstraintName(f.name, f.size)), quoted(f.name))
                 .arg(f.size);
    // A CHECK that yields Null passes in SQLite, so this refuses the empty text but still lets
    // Null in unless NOT NULL is there too.
    if (!f.allowZeroLength)
        s += QStringLiteral(" CONSTRAINT %1 CHECK(length(%2) > 0)")
                 .arg(quoted(emptyConstraintName(f.name)), quoted(f.name));
    return s;
}

} // namespace nuvri::db::detail
