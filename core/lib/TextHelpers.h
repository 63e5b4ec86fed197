// Field values to text, numbers and flags; Turkish case folding; cleaning, replacing,
// splitting and fitting texts.
//
// A field value is a QVariant. A database Null is a null QVariant; a value never set
// (Empty) is a default-constructed QVariant, which Qt also reports as null, so the two are
// one case here: NullMu() is true for both. Empty text is a value, not Null.
//
// Number texts are read and written in the Turkish format (decimal ",", thousands "."):
// "12,5" is twelve and a half, whatever the machine's own locale says.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QFontMetricsF;

namespace nuvri {

// True for a database Null and for a value never set.
bool NullMu(const QVariant& deger);

// The value's text as the program writes it: numbers in the Turkish format without thousands
// separators ("12,5"), dates "dd.MM.yyyy" (with " HH:mm:ss" when the time is not midnight),
// Booleans "True"/"False". Empty text for Null and for values that have no text form.
QString DegerMetni(const QVariant& deger);

// A number text in the Turkish format ("12,5", "1.234,5", " -7 "); nothing when the text is
// not a number.
std::optional<double> TurkceSayiOku(const QString& metin);

// Null gives empty text; any other value its text without leading and trailing blanks
// (U+0020 only).
QString NullTrim(const QVariant& deger);
// The same for a text in hand (a text value is never Null): its blanks at both ends cut, without
// the detour through a value.
QString NullTrim(const QString& metin);
// With this tag the value comes back as it is (untrimmed, unconverted); Null still gives
// empty text.
struct Kirpmadan {};
inline constexpr Kirpmadan kirpmadan{};
QVariant NullTrim(const QVariant& deger, Kirpmadan);

// The value as a Currency amount (4 decimals). Null, empty text and anything that is not a
// number give 0. True counts as -1, as the stored Yes/No flags expect.
double NullToZero(const QVariant& deger);
// Null gives false; numbers are true when not zero; texts "True"/"False" (any case) or number
// texts; anything else false.
bool NullToFalse(const QVariant& deger);

// The trimmed value as an invariant number text ("1.234,5" → "1234.5"); empty text when it is
// not a number. For SQL and files that expect a decimal point.
QString N_TSTR(const QVariant& deger);
// Null when the value is Null, blank or not a date; otherwise the value unchanged.
QVariant N_Tdate(const QVariant& deger);

// Turkish upper and lower case: i/İ and ı/I are case pairs.
QString TurkceBuyukHarf(const QString& metin);
QString TurkceKucukHarf(const QString& metin);
// Capitals without Turkish letters, with blank, ".", "/" and "\" turned into "_", for file
// names built from student and workplace names ("Şule Öz. A/B" → "SULE_OZ__A_B").
QString DosyaAdiDuzenle(const QString& metin);

// Pasted text made fit for storing: line breaks, tabs, no-break and zero-width characters
// and double quotes removed, runs of blanks reduced to one, trailing blanks removed.
QString TemizleMetin(const QVariant& deger);
// Whether TemizleMetin changes this text: it holds one of the characters removed, two blanks
// running or a blank at its end. Any other text is its own clean form, so the repairs that read
// every row build the clean form only of those this finds.
bool TemizlikGerekli(QStringView metin);
// The reduced form of a workplace name that finds duplicates: TemizleMetin without a
// trailing "_Old" and without a trailing number group "(12)".
QString IsletmeAdiTemizle(const QVariant& deger);

// Every occurrence replaced, left to right, case-sensitive; the search goes on behind each
// inserted replacement. An empty search text changes nothing.
QString TumunuDegistir(const QString& metin, const QString& aranan, const QString& yeni);
// The value's text without any ".".
QString NoktalariSil(const QVariant& deger);
// Replaces every "." of the caller's text by "," and returns the changed text. When the text
// holds no ".", it is left alone and a null QString (Empty) is returned.
QString NoktadanVirgule(QString& metin);

// The pieces of the text between occurrences of the delimiter (exact match, any length):
// consecutive delimiters give empty pieces, a trailing delimiter a last empty piece. When the
// delimiter does not occur or is empty, the list holds the text itself as its only element,
// so callers tell the two apart by size() > 1.
QStringList Parcala(const QString& metin, const QString& ayrac);
// The n-th piece (from 1) of the text with one delimiter appended; empty text when the text
// has fewer pieces or n is below 1.
QString Parca_Getir(const QString& metin, int n, QChar ayrac);
// The number a text starts with (its leading digits, at most nine); 0 when it starts with none.
int BastakiSayi(const QString& metin);
// A student number taken as a number, as the imports from spreadsheets and e-Okul take it: a
// trimmed text of digits without its leading zeros ("0123" → "123", "000" → "0"); any other
// text trimmed as it stands ("12A").
QString SayiOlarakNumara(const QString& numara);
// The same for the lists that show a number as a number and for the imports that read it as
// one: an empty number (Null included) is 0.
QString SayiOlarakNumaraSifirli(const QString& numara);
// The student number as every student row keeps it, and as every table keyed by the student
// keeps it: blanks put in front up to 10 characters; a longer number stays whole. The text is
// padded as given: callers pass the number trimmed, as they mean it.
QString AnahtarNumara(const QString& numara);
// The numeric value of a student number as the database's Val reads it ("0042" → 42,
// "12A" → 12, "A12" → 0). Used only to order and step through students, never as a key.
double NumaraDegeri(const QString& numara);

// The text with its letters in composed form (Unicode NFC), as the files for the authorities
// and the bank write them and as a typed or imported name is stored: "S" followed by the
// combining cedilla (U+0327) is "Ş", "I" followed by the combining dot above (U+0307) is "İ".
// A name pasted from a web page or a PDF may hold such pairs; they look the same on screen,
// but a single-byte code page has no combining mark. A composed text comes back as it is, and
// one without a unit from U+0300 on (where the combining marks begin) is not looked at further.
QString BilesikHarfler(const QString& metin);
// The same for a text seen in place: the text itself when it is composed, else its composed
// form, kept in `tutucu`.
QStringView BilesikHarfler(QStringView metin, QString& tutucu);
// How many characters (code points: a surrogate pair is one) the text holds, each one byte of
// a single-byte file.
qsizetype KarakterSayisi(QStringView metin);

// The text's first `enCok` characters, as a field of that width in a declaration or bank file
// takes them: at most `enCok` characters as the file writes them, its letters composed
// (BilesikHarfler: "S" + combining cedilla is one), each one character of a single-byte file;
// cut only where one user-perceived character ends, so that no half of an emoji's surrogate
// pair and no letter without its combining accent is left at the end (the cut may then be
// shorter). The result is a beginning of the text as given (composed when the file writes
// it); the text comes back whole when it fits; `enCok` below 1 gives empty text.
QString IlkKarakterler(const QString& metin, int enCok);
// The same beginning seen in place, for a writer that copies it into a line.
QStringView IlkKarakterGorunumu(QStringView metin, int enCok);

// The text cut with "..." so that it fits into `genislik`, measured by `olc`. The text comes
// back whole when it fits; a blank text gives empty text. The kept part includes the one
// character whose addition first reached the width, so the result may pass the width by up
// to one character (the printed free lists are laid out for that).
using MetinGenisligi = std::function<qreal(const QString&)>;
QString MetniSigdir(const MetinGenisligi& olc, const QString& metin, qreal genislik);
QString MetniSigdir(const QFontMetricsF& olcu, const QString& metin, qreal genislik);

} // namespace nuvri
