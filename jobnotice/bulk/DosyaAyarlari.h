// ISEGIRISCIKIS.INI in the program folder: the output folder and the two file names (without
// ".XML") of the bulk-upload files. Despite its name a plain text file of exactly three lines,
// each ended by CR LF, each value written and read trimmed.
#pragma once

#include <QString>

namespace nuvri::isegiris {

struct DosyaAyarlari {
    QString klasor;     // line 1: the output folder (default: the program folder)
    QString girisAdi;   // line 2: the job entry file's name (default "iseGiris")
    QString cikisAdi;   // line 3: the job exit file's name (default "istenCikis")
};

QString DosyaAyarlariYolu(const QString& programYolu);
DosyaAyarlari VarsayilanDosyaAyarlari(const QString& programYolu);

// The three values; a missing file is first written with the defaults (DosyaAyarlariniOku).
// A line that is missing or blank reads as its default, so a cut file still names a folder
// and two files. The file is read as UTF-8, or as Windows-1254 when it is not valid UTF-8.
DosyaAyarlari DosyaAyarlariniOku(const QString& programYolu);

// Replaces the file with the three trimmed values (DosyaAyarlariniYaz), through a temporary
// file renamed into place. False with a Turkish message when it could not be written.
bool DosyaAyarlariniYaz(const QString& programYolu, const DosyaAyarlari& ayarlar, QString* hata = nullptr);

}  // namespace nuvri::isegiris
