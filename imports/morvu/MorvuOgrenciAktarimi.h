// Students from Morvu: the listing of a school's students as the window's tick grid shows
// them, the transfer of the ticked ones into the year's OgrenciBilgisi (with missing classes
// and the photos), and the adding of Morvu's fields and branches to the definitions.
#pragma once

#include "imports/morvu/MorvuKaynagi.h"
#include "platform/db/Database.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace nuvri::morvu {

// A row of the student grid (columns 2 to 9; the tick starts as "0").
struct MorvuOgrenciSatiri {
    QString numara;     // the Morvu number right-aligned in 10
    QString tcKimlikNo; // Ogr_MernisNo, trimmed
    QString adi;
    QString soyadi;
    QString cinsiyet;    // the sex letter
    QString dogumTarihi; // dd.mm.yyyy
    QString sinif;
    QString alanDali;    // "field / branch", or the branch alone
    bool mevcut = false; // the year holds the number already (shown in blue)
};

// The trimmed numbers the year's OgrenciBilgisi holds. Throws db::Error.
QSet<QString> YilinNumaralari(db::Database& yil);

// The filtered students; with `sadeceYeni` those whose number the year holds are left out.
// `ilerleme` hears of each Morvu row, or each ticked number (position from 1, count).
using MorvuOgrenciIlerlemesi = std::function<void(int sira, int toplam)>;
std::vector<MorvuOgrenciSatiri>
MorvuOgrencileriniListele(MorvuKaynagi& kaynak, const MorvuSuzgeci& suzgec,
                          const QSet<QString>& yilinNumaralari, bool sadeceYeni,
                          const MorvuOgrenciIlerlemesi& ilerleme = {});

// The values the transfer writes into OgrenciBilgisi for a decoded Morvu row, by target field
// (Ogr_Numarasi not among them).
std::vector<std::pair<QString, QVariant>> MorvuOgrenciAlanlari(const MorvuSatiri& satir);

// "yyyymmdd" as "ddmmyyyy"; any other text gives the empty text.
QString MorvuTarihi(const QString& yyyymmdd);

struct MorvuFotografAyari {
    bool aktar = false;
    QString morvuKlasoru;
    qint64 okulKodu = 0;
    QString dersYili;
    QString hedefKlasor; // the student photo folder of the year
};

struct MorvuAktarimSonucu {
    int aktarilan = 0;            // students added or updated
    int gecilen = 0;              // ticked numbers Morvu no longer has
    int fotograf = 0;             // photos copied
    QStringList fotografHatalari; // photos that could not be copied
};

// Writes each ticked number's Morvu row into OgrenciBilgisi through the student writer
// (added when missing, else only the transferred fields change; a missing class added with its
// level), all in one transaction; a failure throws db::Error with nothing written. The photos
// are copied after the commit: only for an identity number of 11 digits, never over a file.
MorvuAktarimSonucu MorvuOgrencileriniAktar(db::Database& yil, MorvuKaynagi& kaynak,
                                           const QStringList& isaretliNumaralar,
                                           const MorvuFotografAyari& fotograf,
                                           const MorvuOgrenciIlerlemesi& ilerleme = {});

// Whether an identity number can name a photo file: 11 digits, as for every student photo.
bool FotografAdiGecerli(const QString& tcKimlikNo);

// The distinct non-empty ogr_bolumu values of the source that Alanlar lacks, added; the same
// for ogr_dali and Dallar. The number of rows added. Throws db::Error.
int MorvuAlanlariniEkle(db::Database& yil, MorvuKaynagi& kaynak);
int MorvuDallariniEkle(db::Database& yil, MorvuKaynagi& kaynak);

} // namespace nuvri::morvu
