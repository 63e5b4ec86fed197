// Running a free list: the chosen columns become one parameterised query on the subject's
// table and fill the result grid, coded values decoded, dates dotted, yes/no as "Var"/"Yok".
#pragma once

#include "freelists/SerbestListeKonusu.h"
#include "platform/db/Definitions.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

namespace nuvri::db {
class Database;
}
namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::freelists {

// One row of the chosen-columns grid.
struct SecilenSutun {
    QString ad;        // field name without the prefix
    QString tipMetni;  // "Mantıksal", "Tamsayı", "Kesirli", "Tarih", "Zaman", "Metin" or empty
    QString ilk;       // lower bound
    QString son;       // upper bound
    QString baslik;
    int tipKodu = 0;
    int boy = 0;
    bool isaretli = false;  // the sort column
};

// The type text of a field type code; empty for the kinds without a filter.
QString TipMetni(int tipKodu);
// The size the field grid shows for a field: the text length, else the kind's byte size.
int AlanBoyu(const db::FieldDef& alan);
// A ddmmyyyy value as dd.mm.yyyy; empty unless it holds exactly 8 characters.
QString Noktali_Tarih(const QString& deger);

struct SerbestListeSecenekleri {
    bool ayrilanlarCikmasin = false;  // students: chk_ayrilanOgrenciler
    int sgkIsletmeOkul = 0;           // the school setting gSgkIsletmeOkul
    QDate bugun = QDate::currentDate();
};

struct SerbestListeSorgusu {
    QString sql;
    QVariantList parametreler;
    QStringList alanlar;  // the real field of each chosen column, in order
    int ogretmenAdiSirasi = -1;     // teacher lists: select positions of the two name fields
    int ogretmenSoyadiSirasi = -1;
    int isletmeSutunu = -1;         // teacher lists: the chosen column of KO_ISLETME_ADI
    QString eksikAlan;              // a chosen column the table lacks (nothing else is set)
};

// The query of the chosen columns, each checked against the subject's table.
SerbestListeSorgusu SorguKur(db::Database& yil, const SerbestListeKonusu& konu,
                             const std::vector<SecilenSutun>& sutunlar,
                             const SerbestListeSecenekleri& secenekler);

// Runs the list into `sonuc` (columns, headings, widths, cell kinds, rows, all locked).
// Returns the missing column's name when the table lacks one (the grid stays empty then).
QString ListeyiCalistir(db::Database& yil, const SerbestListeKonusu& konu,
                        const std::vector<SecilenSutun>& sutunlar,
                        const SerbestListeSecenekleri& secenekler, grid::SpreadGrid& sonuc);

// Sorts the data rows by column `sutun` and then by column 3.
void SonucuSirala(grid::SpreadGrid& sonuc, int sutun, bool artan);

// The workplaces of the students a teacher coordinates, comma separated; the pair "xxx",
// "yyy" stands for every coordinated student.
QString KoordinatorIsletmeleri(db::Database& yil, const QString& ad, const QString& soyad);

}  // namespace nuvri::freelists
