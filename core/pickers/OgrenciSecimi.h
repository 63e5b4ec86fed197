// The student picker's data: the shared record of the chosen student, which students the
// picker lists, and undoing a match in the spreadsheet attendance import's grid.
#pragma once

#include <QString>

#include <vector>

namespace nuvri::db {
class Database;
}
namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// The student chosen in a student picker; an empty number means none. Numbers are texts and
// stay as stored ("0042").
struct SeciliOgrenci {
    QString gSeciliOgrNo;
    QString gSeciliOgrAdi;
    QString gSeciliOgrSoyadi;

    void temizle();
    bool secildi() const { return !gSeciliOgrNo.isEmpty(); }
};

SeciliOgrenci& seciliOgrenci();

// Which students to list.
struct OgrenciListeKosulu {
    bool bolumOgrencileri = false;  // the students of the field `bolum`
    QString bolum;
    QString harf = QStringLiteral("*");  // first names beginning with it; "*" for everybody
    bool adaGore = true;  // ordered by first name, else by surname
};

struct OgrenciSatiri {
    QString numara;
    QString adi;
    QString soyadi;
    QString sinif;
};

// The students of OgrenciBilgisi under the condition, values trimmed, Null as empty. The
// field name and the letter go to the database as parameters; failures reach the caller as
// db::Error.
std::vector<OgrenciSatiri> OgrenciListesiOku(db::Database& yilDb, const OgrenciListeKosulu& kosul);

// Column 2 of the import grid holds the student number, 7 and 8 the matched student's
// names, and column 1 the match flag.
enum class EslesmeKaldirmaSonucu { SatirYok, NumaraYok, Temizlendi };

// "Eşleşmeyi Kaldır" on the import grid's active row: every row with the same student number
// (trimmed, compared as numbers: "0042" and "42" are one student; a number that is not all
// digits only meets the same text) gets columns 7 and 8 emptied and column 1 set to "0",
// and the chosen student is forgotten. The user is told the outcome. A null grid counts as
// one without an active row.
EslesmeKaldirmaSonucu EslesmeyiKaldir(grid::SpreadGrid* aktarimIzgarasi);

}  // namespace nuvri
