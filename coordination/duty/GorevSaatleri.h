// The lesson-hour file GorevSaatleri.txt in the program folder, as its window and the dated
// visit window show it: one line per lesson period, the start and the end time "HH:MM"
// separated by one tab. The period table (DersSaatiTablosu) is filled from its first 15
// lines by the settings loader, which cuts each line by position: the first and the last
// five characters. So a line is only safe to store when both times are five-character
// "HH:MM" texts; the save refuses anything else rather than write a line the loader misreads.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvri {

// One line of the file: the start and end time as they stand in their cells.
struct GorevSaatiSatiri {
    QString baslangic;
    QString bitis;
    bool bos() const { return baslangic.trimmed().isEmpty() && bitis.trimmed().isEmpty(); }
};

// The file's path in the working context's program folder.
QString GorevSaatleriDosyaYolu();

// The lines of the file, first line first, each split at its first tab (a line without a tab
// is a start time alone). A missing or unreadable file gives no line.
std::vector<GorevSaatiSatiri> GorevSaatleriOku(const QString& dosyaYolu);

// A typed time made into a time text: blanks removed (an empty text stays empty); a text with
// ":" unchanged; one character c gives "0c:00"; four characters "ab:cd"; any other length the
// text followed by ":00" ("9" -> "09:00", "0830" -> "08:30", "14" -> "14:00", "930" -> "930:00",
// "9:30" -> "9:30").
QString SaatDuzenle(const QString& metin);

// Whether the text is a clock time "HH:MM" (two digits each, 00:00 to 23:59).
bool SaatGecerliMi(const QString& metin);

// Why the lines cannot be stored, naming the first line at fault: one time missing, or a
// time that is not "HH:MM" after SaatDuzenle. Empty lines pass. Nothing when all can be stored.
std::optional<QString> GorevSaatleriHatasi(const std::vector<GorevSaatiSatiri>& satirlar);

// Normalises every time with SaatDuzenle, checks the lines (GorevSaatleriHatasi) and replaces
// the file with them, one "start<TAB>end" line per row; empty rows after the last filled one
// are not written. The file is written to a temporary file renamed into place. On a refusal
// or a write failure the reason is in `hata`, the file is left as it was and false returned.
// `satirlar` gets the normalised times either way.
bool GorevSaatleriYaz(const QString& dosyaYolu, std::vector<GorevSaatiSatiri>& satirlar, QString* hata = nullptr);

// The save of the lesson-hour window: refused without the write right; the lines are written
// to the program folder's file (GorevSaatleriYaz, a refusal or failure shown to the user) and
// the school settings are reloaded, so that the period table holds the new times at once.
// True when the file was written.
bool GorevSaatleriKaydet(std::vector<GorevSaatiSatiri>& satirlar);

}  // namespace nuvri
