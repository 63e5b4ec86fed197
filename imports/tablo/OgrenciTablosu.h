// Students from a spreadsheet: the 36 columns of the row grid, the splits made while reading,
// the identity pre-check and the save into the year's OgrenciBilgisi with the field, branch,
// class, workplace and coordinator teacher a row names added when missing.
#pragma once

#include "platform/db/Database.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace nuvri::tablo {

constexpr int kOgrenciSutunu = 36;
const QStringList& OgrenciSutunBasliklari();

// The splits of a row just read (columns 1-based in `satir`), each made only when its two
// settings rows carry the same number: name at the last blank, field/branch and the
// parents' and guardian's name/surname at the last "/".
void OgrenciSatiriniBol(QStringList& satir, const std::vector<int>& kolonlar);

// Identity numbers of 11 digits the year holds already: "Satır i: tc" lines and the set.
struct KimlikKontrolu {
    QString rapor;
    QSet<QString> reddedilenler;
};
KimlikKontrolu KimlikOnKontrol(db::Database& yil, const std::vector<QStringList>& satirlar);
// The rows without those whose identity number is in the set.
std::vector<QStringList> KimlikleriCikar(const std::vector<QStringList>& satirlar,
                                         const QSet<QString>& reddedilenler);

// "1" for E/e..., "1", "01", "7", "07", "49", "22"; else "0".
QString CheckKtrDegeri(const QString& metin);
// Eight digits unchanged, a valid date as "ddmmyyyy", anything else "".
QString SgkBaslamaDegeri(const QString& metin);
// "dd.mm.yyyy" (10 characters, a real date) as "ddmmyyyy"; anything else: nothing to write.
QString OnKarakterliTarih(const QString& metin);
// The level of a new class: "L4" with "12", "L3" with "11", "L2" with "10", else "L1".
QString SinifSeviyesi(const QString& kod);

struct OgrenciKayitSonucu {
    int kaydedilen = 0;
    QStringList atlananlar; // "Satır i: ..." for rows without a usable number
    QString hata;           // a row the year could not store: nothing was saved
    bool durduruldu = false; // the clerk stopped the save: nothing was saved
};
// One transaction: a student per new number (the number as a number, "0123" is 123, padded
// to 10), the mapped fields of an existing one overwritten; the definitions the rows name
// added once. A cell that is not all digits, or longer than 10 digits once its leading zeros
// are dropped, skips the row. `ilerleme(i, n)` is told before the i-th of n rows; false stops
// the save, which then stores nothing.
OgrenciKayitSonucu OgrencileriKaydet(db::Database& yil, const std::vector<int>& kolonlar,
                                     const std::vector<QStringList>& satirlar, int sgkTescilTuru,
                                     const std::function<bool(int, int)>& ilerleme = {});

} // namespace nuvri::tablo
