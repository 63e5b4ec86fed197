// The steps of the year-database upgrade, in their fixed order. Only the upgrade run and its
// tests include this.
#pragma once

#include "core/schema/YilGuncelleAraclari.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <functional>

#include <vector>

namespace nuvri::schema {

// What a step may need besides the database.
struct YilAdimBaglami {
    QString programYolu;
    QString okulNo;
    QString dersYili;
    // The school's name as the school list has it, read at the first step that asks for it (most
    // runs have none).
    std::function<QString()> okulAdi;
    int islemYili = 0;
    bool asgariUcretYenile = false;
    // Things a step did that the user should hear of although nothing failed.
    QStringList notlar;
    // Columns of OgrenciBilgisi steps leave to the step that drops the older level column, so that
    // the wide table is copied once for all of them; and whether that step makes the class index
    // again afterwards (its older form named a column that goes).
    QStringList ogrenciSilinecek;
    bool ogrenciSinifIndeksi = false;
    // Set by the wage step when it ran.
    bool asgariUcretYenilendi = false;
    // The layout stamp held when the run began (only the steps that look beyond the year
    // database's tables run then).
    bool duzenGuncel = false;
};

struct YilAdimi {
    int no;
    const char* ad; // what the step does, in the failure message (UTF-8)
    // The step opens and closes connections itself and keeps its own transactions (the
    // migration of older files); the run gives it no transaction of its own and finds the
    // working year database afresh afterwards.
    bool kendiIslemi;
    void (*yap)(db::Database& db, YilAdimBaglami& b);
    // The step's test looks at more than the year database's own tables (another file, the
    // wage period): it runs even when the layout stamp says the database is current.
    bool herSeferinde = false;
};

// All steps, 1 to 78, in order.
const std::vector<YilAdimi>& yilGuncellemeAdimlari();

// The two halves the list is written in.
void yilIlkAdimlar(std::vector<YilAdimi>& hedef); // 1 to 37
void yilSonAdimlar(std::vector<YilAdimi>& hedef); // 38 to 78

// The columns the steps after the older-file migration add to the tables that gain most of them,
// each entry as its step tests for them, in step order (see yil::OnEklenenler). A step listed
// here adds these columns through the yil helpers and asks for them only through those helpers.
const std::vector<yil::PlanliEkleme>& yilOnEklemePlani();
// The steps before which those columns are added, several tables at once.
const std::vector<int>& yilOnEklemeAdimlari();
void yilIlkEklemeler(std::vector<yil::PlanliEkleme>& hedef);
void yilSonEklemeler(std::vector<yil::PlanliEkleme>& hedef);

} // namespace nuvri::schema
