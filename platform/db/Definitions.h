// Table, field and index definitions: what the schema helpers create and read back,
// and what the database catalogues are written in.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace nuvri::db {

// The day a Date column's stored text begins with ("yyyy-MM-dd"); an invalid date when it has
// none.
QDate isoDay(QStringView text);
// The value the layer reads from a Date column that stores `text`: the local date and time of
// "yyyy-MM-dd" and "yyyy-MM-dd hh:mm[:ss]" (or with 'T'), the text itself otherwise.
QVariant dateColumnValue(const QString& text);

// A parameter of Database::execute given as the UTF-8 bytes of a text (valid UTF-8): bound as
// the text they are, where a QString is encoded first. For a writer whose texts come as UTF-8
// (the Jet reader's helper); nothing else converts it.
struct Utf8Text {
    QByteArray bytes;
};

// The field type codes the program has always used for its columns; the numbers are the
// codes callers pass around (type 10 with a size is a text column, and so on).
enum class FieldType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,
    Memo = 12,
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;                 // characters, for Text only (1..255)
    bool allowZeroLength = true;  // empty text may be stored
    bool required = false;        // NOT NULL
    bool autoIncrement = false;   // counter column
    QVariant defaultValue;        // null: no default
};

struct IndexDef {
    QString name;
    QStringList fields;  // in key order, all ascending
    bool primary = false;
    bool unique = false;
    bool ignoreNulls = false;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;
};

}  // namespace nuvri::db

// Kept in place inside a QVariant, as a QByteArray is.
Q_DECLARE_TYPEINFO(nuvri::db::Utf8Text, Q_RELOCATABLE_TYPE);
