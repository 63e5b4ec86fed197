// ISATOGRTKONU.INI in the program folder: the subject and the body of the letter that tells the
// workplaces their coordinator teachers, kept from one use of the letter window to the next.
// Despite its name the file is no INI file but two fixed records of 500 bytes: record 1 the
// subject, record 2 the body. Each record is a 2-byte little-endian length, the text in
// Windows-1254 (one byte per character) and zero bytes up to the record's end; so a text
// holds at most 498 characters. A line break of the body is stored as CR LF.
#pragma once

#include <QByteArray>
#include <QString>

namespace nuvri {

inline constexpr int kKonuKayitUzunlugu = 500;
inline constexpr int kKonuEnUzunMetin = kKonuKayitUzunlugu - 2;

// The subject and body of the letter.
struct MektupKonusu {
    QString konu;
    QString aciklama;  // lines separated by CR LF, as stored
};

// The texts a first use starts from.
MektupKonusu VarsayilanMektupKonusu();

// The file's path in the working context's program folder.
QString KonuDosyasiYolu();

// Why the text cannot be stored, in a sentence for the user: a character Windows-1254 has no
// place for, or more than 498 characters (a line break counts as the two it is stored as).
// Empty when it can be stored. `ad` names the box ("Konu", "Açıklama").
QString KonuMetniHatasi(const QString& metin, const QString& ad);

// The two records as stored.
QByteArray KonuDosyasiIcerigi(const MektupKonusu& konu);

// Reads the file. A missing file is first created with the defaults (on failure the defaults
// are given all the same and `hata` says why). A record shorter than its length says gives
// what it holds; a length beyond 498 is read as 498.
MektupKonusu KonuDosyasiOku(const QString& yol, QString* hata = nullptr);

// Writes both records through a temporary file renamed into place. A text that cannot be stored
// (KonuMetniHatasi) or a failed write leaves the file as it was, says why in `hata` and gives
// false.
bool KonuDosyasiYaz(const QString& yol, const MektupKonusu& konu, QString* hata = nullptr);

// The body as the letter box shows it (CR LF and lone CR as line breaks), and back.
QString AciklamaGorunumu(const QString& saklanan);
QString AciklamaSaklanan(const QString& gorunen);

}  // namespace nuvri
