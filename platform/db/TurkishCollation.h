// Turkish text order and matching, as every text column of the program's databases compares:
// without regard to letter case, in the Turkish alphabet (a b c ç d e f g ğ h ı i j ... z, with
// i/İ and ı/I as case pairs), digits and punctuation before letters, and foreign accented
// letters next to their base letter but not equal to it. The same rules serve the SQL
// collation, LIKE, and in-memory sorting.
#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

struct sqlite3;

namespace nuvri::db {

// The collation name every Text and Memo column is declared with.
inline constexpr char kTurkishCollation[] = "TR";

// <0, 0, >0 as `a` sorts before, equal to, or after `b`. UTF-8 input, lengths in bytes.
int compareTurkish(const char* a, int aLen, const char* b, int bLen) noexcept;
int compareTurkish(QStringView a, QStringView b) noexcept;

// SQL LIKE in the same rules: % any run, _ one character, `escape` (0 for none) makes the
// next pattern character literal.
bool likeTurkish(const char* pattern, int patternLen, const char* text, int textLen,
                 char32_t escape) noexcept;

// The leading number of a text, as the old engine's Val read it: blanks are skipped, "12abc"
// gives 12, "" gives 0, "&H1F" is hexadecimal.
double leadingNumber(QStringView text) noexcept;

// Registers the collation, like() (2 and 3 arguments) and Val() on a connection. Returns the
// engine's result code.
int registerTurkishFunctions(sqlite3* db);

} // namespace nuvri::db
