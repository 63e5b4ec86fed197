// Table Puanlar: one row per student number with the nine grades as the grade grid shows
// them (grid columns 5 to 13). The grade entry window is its only writer.
//
// A save checks every row first (the write right, then each grade against its column: the
// typed ones a number from 0 to 100, every one short enough for its column) and refuses the
// whole save naming the row and the column; then it writes all rows in one transaction, so a
// failure leaves Puanlar as it was.
//
// Several clerks may have the same students in their grade grids: the window keeps the grades
// as it read them (PuanAnligi), and the save reads each student's row again in its transaction
// and merges the typed grades (SatirBirlestir): a grade only another clerk changed since keeps
// the stored value, a grade both changed to different values leaves that student's row as
// stored (the others are written), and a student deleted or renumbered since is not written
// back. The computed grades are those of the merged typed grades.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nuvri {

// The stored columns in grid order, with their sizes.
struct PuanSutunu {
    const char* alan;
    const char* baslik; // the grade grid's heading
    int uzunluk;
    bool girilen; // typed by the user
};
const std::array<PuanSutunu, 9>& PuanSutunlari();

using PuanDegerleri = std::array<QString, 9>;

// Every stored row keyed by the student number as stored, its grades trimmed. One read.
QHash<QString, PuanDegerleri> PuanlariOku();

// The grades a grade grid showed, by student number as stored: the rows of Puanlar as read
// when it was filled (PuanlariOku), or as a save left them; a student without a row has none.
using PuanAnligi = QHash<QString, PuanDegerleri>;

// Writes the stored grades of each row (15 grid texts) into columns 5 to 13; rows without a
// stored row get columns 5 to 9 emptied (PUANLARI_GETIR).
void PuanlariYerlestir(QList<QStringList>& satirlar, const QHash<QString, PuanDegerleri>& kayitli);

// Why a grade cannot be stored: "3. satır (101 Ali Kaya), Beceri Puanı (A): ..." — empty when
// every row fits.
QString PuanDenetimHatasi(const QList<QStringList>& satirlar);

enum class PuanKaydiSonucu {
    Kaydedildi,
    YetkiYok,
    Reddedildi,
    Cakisti, // some students' rows were left as stored (see above); the others were written
    Hata,
};

// PUANLARI_KAYDET: every grade-grid row with a student number, added or updated by its number,
// in one transaction. With the snapshot of the grid (`anlik`) each row is merged with the row
// stored now, a row this clerk changed nothing in is left as stored, and `simdi` receives the
// grades stored after the save of every listed student still recorded; without one (a grid that
// showed none) every row is written as it stands. Refusals, the rows left as stored and failures
// are told to the user through the dialogs seam.
PuanKaydiSonucu PUANLARI_KAYDET(const QList<QStringList>& satirlar,
                                const std::optional<PuanAnligi>& anlik = std::nullopt,
                                PuanAnligi* simdi = nullptr);

} // namespace nuvri
