// The one error type of the database layer.
#pragma once

#include <QString>

#include <stdexcept>

namespace nuvri::db {

// What went wrong, in the terms callers test for.
enum class ErrorKind {
    Other,
    DuplicateKey,   // a unique or primary index would hold the same key twice
    NotFound,       // no such table, field, index or record
    FormatCorrupt,  // not a database file, or a damaged one
    TooLong,        // text longer than the column's size
    Required,       // a required field left empty (Null, or "" where empty text is not allowed)
    Locked,         // another process holds the file
    ReadOnly,       // the file cannot be written
    Misuse,         // a call the layer cannot honour (no current record, wrong edit mode, ...)
};

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const QString& message, int primaryCode = 0, int extendedCode = 0);

    ErrorKind kind() const noexcept { return m_kind; }
    // The Turkish message shown to the user.
    const QString& message() const noexcept { return m_message; }
    // The engine's result codes (0 when the error is the layer's own).
    int primaryCode() const noexcept { return m_primary; }
    int extendedCode() const noexcept { return m_extended; }

private:
    ErrorKind m_kind;
    QString m_message;
    int m_primary;
    int m_extended;
};

}  // namespace nuvri::db
