// The small files in the program folder that keep what a form's clerk typed from one use to
// the next:
// - line files (ISKAZASI_FORMU.INI, SAGLIK_RAPORU.INI): one value a line, written in UTF-8
//   with CR LF through a temporary file renamed into place; a file that is not valid UTF-8
//   (older installations) is read as Windows-1254;
// - record files (ISLETMETANITIMFORMU.INI, ISLETMEBILGIFORMU.INI): 3000-byte records, each an
//   unsigned 16-bit little-endian byte count, then that many bytes of Windows-1254 text with
//   CR LF line breaks, zero bytes up to the record's end; rewritten through a temporary file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nuvri {

// <program folder>/<name>
QString ProgramDosyasi(const QString& ad);

// ISKAZASI_FORMU.INI: the document number and the worker counts 1 to 5 (male, female,
// disabled, victims of terror, interns and apprentices) as typed.
struct IsKazasiAyarlari {
    QString sayi;
    std::array<QString, 5> isciSayilari{
        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
        QStringLiteral("0")};
};
QString IsKazasiAyarDosyasi();
// Creates the file with its defaults ("" and five "0") when it is missing, then reads it:
// the number trimmed, each count as its numeric value. Errors leave the defaults.
IsKazasiAyarlari IsKazasiAyarOku(const QString& yol = IsKazasiAyarDosyasi());
// The number trimmed and each count's numeric value (0 for an empty or non-numeric text).
bool IsKazasiAyarYaz(const IsKazasiAyarlari& ayarlar, const QString& yol = IsKazasiAyarDosyasi());

// The numeric value of a typed count: digits with a decimal comma; anything else 0.
double SayiDegeri(const QString& metin);
// The count as the file and the boxes show it ("3", "1,5").
QString SayiMetni(double deger);
// The total of counts 1 to 5 as a whole number.
QString IsciToplami(const std::array<QString, 5>& sayilar);

// SAGLIK_RAPORU.INI: the letter's number, subject, health institution and reason.
using SaglikRaporuAyarlari = std::array<QString, 4>;
QString SaglikRaporuAyarDosyasi();
// Created with "", "Sağlık Raporu", "..... NO'LU ASM", "Sağlık Raporu" when missing; the lines
// trimmed.
SaglikRaporuAyarlari SaglikRaporuAyarOku(const QString& yol = SaglikRaporuAyarDosyasi());
bool SaglikRaporuAyarYaz(const SaglikRaporuAyarlari& ayarlar,
                         const QString& yol = SaglikRaporuAyarDosyasi());

// Record files.
inline constexpr int KayitUzunlugu = 3000;
inline constexpr int KayitMetinSiniri = KayitUzunlugu - 2;

// The text of record `sira` (from 1); empty for a record the file does not hold. Nothing when
// the file cannot be read.
std::optional<QString> KayitOku(const QString& yol, int sira);
// Why the texts cannot be stored (the first refused one named by `adlar`), or empty: a text
// over 2998 bytes once encoded, or with a character Windows-1254 lacks.
QString KayitMetinleriHatasi(const QStringList& metinler, const QStringList& adlar);
// Rewrites the file with the texts as whole records 1, 2, ... (line breaks as CR LF). The texts
// must have passed KayitMetinleriHatasi. False when the file could not be written.
bool KayitlariYaz(const QString& yol, const QStringList& metinler);

} // namespace nuvri
