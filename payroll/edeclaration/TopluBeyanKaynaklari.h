// The two sources of the combined e-declaration and the window's lists built from them: this
// program's schools of a school year (Kurum.mdb and the year databases under its folder) and
// the units of the separate staff payroll program (SABIT.MDB in its folder, BORDRO.MDB per unit
// and year), the month list, the difference months of a unit, and the window's settings file.
//
// The payroll program's databases are outside input: opened read-only, one at a time, only the
// named fields read. A unit number that is not all digits never becomes a path.
#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri {

// A row of the school list SPR_KURUM_Nuvri or of the unit list SPR_KURUM_BORDRO.
struct TopluKurumSatiri {
    bool isaretli = false;
    QString no;
    QString ad;
    QString sgkNo; // workplace number followed by the intermediary number
    QString onbesOnDort = QStringLiteral("0"); // "1": the period runs from the 15th to the 14th
    QString ekDersAyri = QStringLiteral("0");  // units: non-zero when extra lessons are separate
};

// --- paths and opening ---------------------------------------------------------------------------
// <folder>/Data/OG<no><first year>.MDB (existing spelling kept); nothing when the number is not
// all digits.
std::optional<QString> OkulVeritabaniYolu(const QString& nuvriDizini, const QString& okulNo,
                                          int yil);
// <folder>/SABIT.MDB (existing spelling kept).
QString BordroSabitYolu(const QString& bordroDizini);
// <folder>/<unit>/<year>/BORDRO.MDB; nothing when the unit number is not all digits.
std::optional<QString> BirimVeritabaniYolu(const QString& bordroDizini, const QString& birimNo,
                                           int yil);
// The file opened read-only; nothing when it is missing or cannot be opened.
std::optional<db::Database> SaltOkunurAc(const QString& yol);
// The database exists and BEYANNAME_SABIT has VERGI_DAIRESI_KODU (AlanVarmi).
bool BeyannameSabitiVar(const QString& yol);

// --- the lists ---------------------------------------------------------------------------------
// The three school years around "2024-2025": 2023-2024, 2024-2025, 2025-2026 (the middle one is
// the chosen one); empty for a text that does not begin with a year.
QStringList DersYillariCevresi(const QString& dersYili);

struct YilAy {
    int yil = 0;
    int ay = 0;
};

struct OkulListesi {
    bool kurumUygun = false; // Kurum.mdb found with the declaration constants
    QList<TopluKurumSatiri> okullar;
    QList<YilAy> aylar; // AsgariUcret of the first school with a settings row
    bool aylarOkundu = false;
};
// The schools of the school year with a year database for year `yil`, by number (OkullariListele).
OkulListesi OkullariListele(const QString& nuvriDizini, const QString& dersYili, int yil);

// A personnel type's law code and SGK document type as the payroll's constants give them.
struct PersonelTuruBilgisi {
    bool bulundu = false;
    QString kanunNo;
    QString belgeTuruGirisi; // the drop-down entry ("02-…"), or empty
};

struct BordroListesi {
    bool sabitUygun = false;                    // SABIT.MDB found with the declaration constants
    QStringList belgeTuruGirisleri;             // the drop-down of column 5: "", "01-…", ...
    QList<PersonelTuruBilgisi> personelTurleri; // one per code asked for, in order
    QList<TopluKurumSatiri> birimler;
    QStringList atlananlar; // units whose number is no path, named for the user
};
// The payroll units with a BORDRO.MDB for `yil`, read for month `ay` (BordroBirimleriniListele).
BordroListesi BordroBirimleriniListele(const QString& bordroDizini, int yil, int ay,
                                       const QList<int>& personelKodlari);

// A unit's settings for a month: SGK number with "000", the 15-14 flag and the separate
// extra-lesson flag, read from its open database.
void BirimAyAyarlariniOku(db::Database& birim, int ay, TopluKurumSatiri& satir);

// The month list "yyyy/mm" (AylariListele): the months of the school's minimum-wage table when
// there are any, else the twelve months of `bordroYili`; the chosen entry is the one of
// `bordroYili`/`bordroAyi`, else the first.
struct AyListesi {
    QStringList girisler;
    int secili = -1;
};
AyListesi AylariListele(const QList<YilAy>& okulAylari, bool nuvriTarafi, int bordroYili,
                        int bordroAyi);
// "2025/01" → {2025, 1}; {0, 0} for anything else.
YilAy AyGirisiniCoz(const QString& giris);

// The difference months of a unit for month `ay` (FarkAylariniListele): one entry per row of
// Sabit_Fark_Bilgileri, "Fark<n>  (<description>) ", by ascending month.
struct FarkAyi {
    int farkAyi = 0;
    QString giris;
};
QList<FarkAyi> FarkAylariniListele(db::Database& birim, int ay);

// --- the settings file EBEYANNAME_BILGILERI_BORDRO_Nuvri.INI
// --------------------------------------
struct TopluBeyanAyarlari {
    QString nuvriDizini;
    QString bordroDizini;
    bool oncekiAyAdi = false;
    bool beyannameDonemi = false;
};
QString TopluBeyanAyarDosyasi(); // in the program folder
// The four lines (UTF-8, or Windows-1254 when the file is not valid UTF-8, as older
// installations left it); a missing or unreadable file gives empty folders and cleared boxes.
TopluBeyanAyarlari TopluBeyanAyarlariniOku(const QString& dosya);
// Replaces the file whole (a temporary file renamed into place); false on failure.
bool TopluBeyanAyarlariniYaz(const QString& dosya, const TopluBeyanAyarlari& ayarlar);

} // namespace nuvri
