// The one error type and the funnel that turns the engine's result codes into it, with the
// Turkish message the user sees.
#include "platform/db/Internal.h"

namespace nuvri::db {

// The text is stored twice: what() returns it as UTF-8 bytes for generic exception handlers, while
// message() keeps the QString for display.
Error::Error(ErrorKind kind, const QString& message, int primaryCode, int extendedCode)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message),
      m_primary(primaryCode), m_extended(extendedCode)
{
}

} // namespace nuvri::db

namespace nuvri::db::detail {

// --- errors ----------------------------------------------------------------------------------

QString formatCorruptMessage()
{
    return QStringLiteral(
        "Veri Tabanı Format Hatası. Lütffen 'Özel Servis Programları' ndan 'Dosya Bakım İşlemleri' "
        "ni seçiniz. Probleminiz çözülmezse en son yedeklerinizi geri alınız.");
}

QString lockedMessage()
{
    return QStringLiteral("Veri tabanı şu anda başka bir kullanıcı ya da program tarafından "
                          "kullanılıyor. Lütfen biraz sonra yeniden deneyiniz.");
}

QString noCurrentRecordMessage()
{
    return QStringLiteral("Geçerli kayıt yok.");
}

// Throws an error with no engine result behind it, so both result codes stay at their default of
// 0.
void raise(ErrorKind kind, const QString& message)
{
    throw Error(kind, message);
}

namespace {

// "UNIQUE constraint failed: t.a, t.b" -> table t, fields "a, b".
Error duplicateKeyError(const QString& engineText, int primary, int extended)
{
    // Takes everything after the first ": ", so only the column list remains. An empty list leaves
    // table and fields empty and leads to the general message below.
    const QString list = engineText.section(QStringLiteral(": "), 1);
    QString table;
    QStringList fields;
    for (const QString& part : list.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const qsizetype dot = part.indexOf(u'.');
        // A part without a table prefix, as SQLite gives for an index on an expression, goes into
        // fields alone and leaves table as it was.
        if (dot > 0) {
            table = part.left(dot);
            fields << part.mid(dot + 1);
        } else {
            fields << part;
        }
    }
    // Both values go into one arg() call, so a "%2" inside a table name is not taken for a
    // placeholder, as it would be with chained calls.
    const QString message =
        table.isEmpty()
            ? QStringLiteral("Yinelenen anahtar: aynı anahtar değerine sahip bir kayıt zaten var. "
                             "Değişiklik yapılmadı.")
            : QStringLiteral("Yinelenen anahtar: '%1' tablosunda aynı %2 değerine sahip bir kayıt "
                             "zaten var. Değişiklik yapılmadı.")
                  .arg(table, fields.join(QStringLiteral(", ")));
    return Error(ErrorKind::DuplicateKey, message, primary, extended);
}

Error checkConstraintError(const QString& engineText, int primary, int extended)
{
    // The layer names its checks "uzun:<size>:<field>" and "bos:<field>".
    const QString name = engineText.section(QStringLiteral(": "), 1);
    // "CHECK constraint failed: uzun:40:Ad" gives the name "uzun:40:Ad", hence size "40" and field
    // "Ad". The prefixes tested here must stay the same as the names given to the checks in the
    // schema.
    if (name.startsWith(QStringLiteral("uzun:"))) {
        const QString size = name.section(u':', 1, 1);
        // Takes all from the third part to the end, so a field name that itself contains ":" stays
        // whole.
        const QString field = name.section(u':', 2);
        return Error(ErrorKind::TooLong,
                     QStringLiteral("'%1' alanına en fazla %2 karakter yazılabilir; girilen metin "
                                    "daha uzun. Değişiklik yapılmadı.")
                         .arg(field, size),
                     primary, extended);
    }
    if (name.startsWith(QStringLiteral("bos:"))) {
        return Error(ErrorKind::Required,
                     QStringLiteral("'%1' alanına boş metin yazılamaz. Değişiklik yapılmadı.")
                         .arg(name.mid(4)),
                     primary, extended);
    }
    // A check not named by the layer's scheme still gets a readable error, with its name shown as
    // it stands.
    return Error(
        ErrorKind::Other,
        QStringLiteral("Kayıt geçerlilik kuralına uymuyor (%1). Değişiklik yapılmadı.").arg(name),
        primary, extended);
}

} // namespace

// Builds the error but does not throw it. With a connection, the extended code and text come from
// its most recent failure, so call this before any other engine call on db. With a null db, both
// come from rc alone.
Error errorFromEngine(sqlite3* db, int rc)
{
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xFF is 19, SQLITE_CONSTRAINT. Variants such as SQLITE_BUSY_SNAPSHOT therefore reach
    // the case of their primary code.
    const int primary = rc & 0xFF;
    const QString engineText = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    switch (primary) {
    case SQLITE_CONSTRAINT:
        switch (extended) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_ROWID:
            return duplicateKeyError(engineText, primary, extended);
        case SQLITE_CONSTRAINT_NOTNULL: {
            const QString column = engineText.section(QStringLiteral(": "), 1);
            // "NOT NULL constraint failed: t.a" leaves "t.a" in column, and the part after the
            // first dot, "a", is the field shown.
            const QString field = column.contains(u'.') ? column.section(u'.', 1) : column;
            return Error(
                ErrorKind::Required,
                QStringLiteral("'%1' alanı boş bırakılamaz. Değişiklik yapılmadı.").arg(field),
                primary, extended);
        }
        case SQLITE_CONSTRAINT_CHECK:
            return checkConstraintError(engineText, primary, extended);
        default:
            break;
        }
        // Reached by the remaining constraint kinds, such as foreign keys, and by a plain
        // SQLITE_CONSTRAINT with no extended detail.
        return Error(
            ErrorKind::Other,
            QStringLiteral("Kayıt bir kurala uymuyor: %1. Değişiklik yapılmadı.").arg(engineText),
            primary, extended);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Error(ErrorKind::Locked, lockedMessage(), primary, extended);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Error(ErrorKind::FormatCorrupt, formatCorruptMessage(), primary, extended);
    case SQLITE_READONLY:
        return Error(ErrorKind::ReadOnly,
                     QStringLiteral("Veri tabanı dosyasına yazılamıyor; dosya salt okunur ya da "
                                    "yazma izni yok."),
                     primary, extended);
    case SQLITE_CANTOPEN:
        return Error(ErrorKind::NotFound, QStringLiteral("Veri tabanı dosyası açılamadı."), primary,
                     extended);
    default:
        break;
    }
    // SQLite reports a missing table or column with the general SQLITE_ERROR, so only the message
    // text tells them apart. The 15 and 16 passed to mid() are the lengths of the two prefixes,
    // trailing space included.
    if (engineText.startsWith(QStringLiteral("no such table: ")))
        return Error(ErrorKind::NotFound,
                     QStringLiteral("'%1' tablosu bulunamadı.").arg(engineText.mid(15)), primary,
                     extended);
    if (engineText.startsWith(QStringLiteral("no such column: ")))
        return Error(ErrorKind::NotFound,
                     QStringLiteral("'%1' alanı bulunamadı.").arg(engineText.mid(16)), primary,
                     extended);
    return Error(ErrorKind::Other, QStringLiteral("Veri tabanı hatası: %1").arg(engineText),
                 primary, extended);
}

void check(sqlite3* db, int rc)
{
    // SQLITE_ROW and SQLITE_DONE are the normal results of sqlite3_step, not failures. A caller
    // that needs to know which one it got must look at rc itself.
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE)
        return;
    throw errorFromEngine(db, rc);
}

} // namespace nuvri::db::detail
