// Settings files in the Windows private-profile form: "[section]" lines followed by
// "key=value" lines. Sections and keys are found without regard to letter case, values come
// back without surrounding blanks (and without one pair of enclosing quotes), and writing
// keeps every other line, comment and the order of the file.
//
// Files are written in UTF-8 through a temporary file renamed into place; a file that is not
// valid UTF-8 is read as Windows-1254, so files of older installations still read.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri {

// The value of `anahtar` in section `bolum`; nullopt when the file, the section or the key
// is missing.
std::optional<QString> IniDegeriOku(const QString& dosya, const QString& bolum,
                                    const QString& anahtar);

// Writes `anahtar=deger` into section `bolum`, creating the file, the section or the key
// when missing. False when the names cannot be stored in the file's form (a section with
// "]", a key with "=" or starting with "[" or ";", any line break) or the file cannot be
// written; the file is then as it was.
bool IniDegeriYaz(const QString& dosya, const QString& bolum, const QString& anahtar,
                  const QString& deger);

// The value, right-trimmed and cut at a NUL; "" when missing. Values come back whole.
QString INI_Oku(const QString& dosya, const QString& bolum, const QString& anahtar);

// Writes the trimmed value; true when it was written.
bool INI_Yaz(const QString& dosya, const QString& bolum, const QString& anahtar,
             const QString& deger);

// Result texts of INI_OkuYaz besides the value read.
namespace IniSonucu {
inline QString modHatasi()
{
    return QStringLiteral("Mode Hatası");
}
inline QString bolumHatasi()
{
    return QStringLiteral("Secname Hatası");
}
inline QString anahtarHatasi()
{
    return QStringLiteral("Keyname Hatası");
}
inline QString degerHatasi()
{
    return QStringLiteral("ERROR KeyValue");
}
inline QString yazmaHatasi()
{
    return QStringLiteral("Yazma Hatası");
}
}  // namespace IniSonucu

// mode "GET" (any case): the value read, whole; "" when missing or when it begins with
// "Failed". Mode "WRITE": "" after the value was written, "ERROR KeyValue" for an empty
// value (nothing written), "Yazma Hatası" when the file could not be written. Missing
// arguments give "Mode Hatası", "Secname Hatası", "Keyname Hatası", tested in this order.
// Any other mode gives "".
QString INI_OkuYaz(const QString& mod, const QString& dosya, const QString& bolum,
                   const QString& anahtar, const QString& deger = QString());

// Creates or overwrites the template user-settings file KEMRU1.INI in the program folder
// (gProgramYolu of the working context). True when written.
bool KullaniciAyarSablonuYaz(const QString& programYolu);

// Small text files of one value a line (the remembered texts of some windows), in the same
// encodings: the lines without their line ends, nothing when the file cannot be read; and the
// lines written in UTF-8, each ended by CR LF, through a temporary file (false: the old file
// stays).
std::optional<QStringList> MetinSatirlariOku(const QString& dosya);
bool MetinSatirlariYaz(const QString& dosya, const QStringList& satirlar);

}  // namespace nuvri
