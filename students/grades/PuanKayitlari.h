// Table Puanlar: one row per student number with the nine grades as the grade grid shows
// them (grid columns 5 to 13). The grade entry window is its only writer.
//
// A save checks every row first (the write right, then each grade against its column: the
// typed ones a number from 0 to 100, every one short enough for its column) and refuses the
// whole save naming the row and the column; then it writes all rows in one transaction, so a
// failure leaves Puanlar as it was.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace nuvri {

// The stored columns in grid order, with their sizes.
struct PuanSutunu {
    const char* alan;
    const char* baslik; // the grade grid's heading
    int uzunluk;
    bool girilen;       // typed by the user
};
const std::array<PuanSutunu, 9>& PuanSutunlari();

using PuanDegerleri = std::array<QString, 9>;

// Every stored row keyed by the student number as stored, its grades trimmed. One read.
QHash<QString, PuanDegerleri> PuanlariOku();

// Writes the stored grades of each row (15 grid texts) into columns 5 to 13; rows without a
// stored row get columns 5 to 9 emptied (PUANLARI_GETIR).
void PuanlariYerlestir(QList<QStringList>& satirlar, const QHash<QString, PuanDegerleri>& kayitli);

// Why a grade cannot be stored: "3. satır (101 Ali Kaya), Beceri Puanı (A): ..." — empty when
// every row fits.
QString PuanDenetimHatasi(const QList<QStringList>& satirlar);

enum class PuanKaydiSonucu { Kaydedildi, YetkiYok, Reddedildi, Hata };

// PUANLARI_KAYDET: every grade-grid row with a student number, added or updated by its number,
// in one transaction. Refusals and failures are told to the user through the dialogs seam.
PuanKaydiSonucu PUANLARI_KAYDET(const QList<QStringList>& satirlar);

} // namespace nuvri
