// Staged e-Okul students into the year: the listing of the staging tables as the transfer
// window's tick grid shows it, the staged classes into Siniflar, the ticked students into
// OgrenciBilgisi with their parent and identity data and photos, and the staged fields and
// branches into the definitions.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace nuvri::eokul {

// The range boxes of the window; a pair counts when both of its boxes hold more than blanks.
struct EOkulAraligi {
    QString baslSinif, bitisSinif;
    QString baslOgr, bitisOgr;
};

// One row of the student grid (columns 2 to 11).
struct EOkulOgrenciSatiri {
    QString numara;      // Ogr_Numarasi right-aligned in 10 by blanks in front
    QString adi;
    QString soyadi;
    QString sinif;
    QString tcKimlikNo;
    QString alan;
    QString cinsiyet;
    QString dogumTarihi; // dd.mm.yyyy
    QString dal;
    QString okulAdi;
};

// A school number right-aligned in 10 characters (a longer one stays as it is).
QString OgrenciNumarasi10(const QString& numara);

// The staged students of the range (those whose institution has an EOkulKurum row), by class
// and number. One box of a pair filled without the other lists nothing. Throws db::Error.
std::vector<EOkulOgrenciSatiri> EOkulOgrencileriniListele(db::Database& yil,
                                                         const EOkulAraligi& aralik);

// Every staged class into Siniflar: a missing class gets the insurance branch 7 for level
// "L4", else 19 for a summer-internship school and 37 otherwise; an existing class keeps its
// branch. Code and level are written in both cases. Throws db::Error with nothing written.
void EOkulSiniflariniAktar(db::Database& yil, bool yazStaji);

// The staging photo folder of the context: <root>/Data/ResimEOkul/<school>/<year>/.
QString EOkulResimKlasoru();

struct EOkulAktarimSonucu {
    int aktarilan = 0;             // students written
    int sayilan = 0;               // of those, the ones with a staged row
    int fotograf = 0;              // photos copied
    bool durduruldu =
        false; // stopped by the clerk: the ticked rows after `aktarilan` were not written
    QStringList yazilmayanlar;     // ticked rows not written, each with its reason
    QStringList hatalar;           // students whose writing failed, named, with the error
    QStringList fotografHatalari;  // photos not copied, named, with the reason
};

// Called after each student with a staged row: (selected count, running count). False stops the
// transfer once that student is done (his photo included): the students written stay.
using EOkulIlerleme = std::function<bool(int sayilan)>;

// Writes the ticked rows into OgrenciBilgisi, each student in its own transaction: matched by
// identity number (a new student gets check_ktr "1"), the grid's columns, then the staged
// row's parent and identity data and its photo. A row without identity number, or with a
// number longer than 10, is listed and not written; a failing student is named and the
// others go on.
EOkulAktarimSonucu EOkulOgrencileriniAktar(db::Database& yil,
                                           const std::vector<EOkulOgrenciSatiri>& isaretliler,
                                           const QString& asamaResimKlasoru,
                                           const QString& ogrenciResimKlasoru,
                                           const EOkulIlerleme& ilerleme = {});

// The distinct non-empty staged fields (ogr_bolumu) missing from Alanlar added, then the
// branches (ogr_dali) into Dallar; all staged students count. The number added. Throws.
int EOkulAlanlariniEkle(db::Database& yil);
int EOkulDallariniEkle(db::Database& yil);

} // namespace nuvri::eokul
