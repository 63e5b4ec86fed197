// The databases of the working context and the nine shared recordsets, opened at the start
// of an action and closed at its end (VeritabaniAc ... VeritabaniKapat).
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <optional>

namespace nuvri {

struct AcikVeritabanlari {
    std::optional<db::Database> gOgrenciDb; // the year database of the context
    std::optional<db::Database> gKurumDb;   // Kurum.mdb

    // The shared recordsets (table recordsets, no index set).
    std::optional<db::Recordset> gRsIsletme;
    std::optional<db::Recordset> gRsKoordinator;
    std::optional<db::Recordset> gRsKoordGorev;
    std::optional<db::Recordset> gRsOgrenci;
    std::optional<db::Recordset> gRsDevamsizlik;
    std::optional<db::Recordset> gRsOgrenciSayilari;
    std::optional<db::Recordset> gRsKullanici;
    std::optional<db::Recordset> gRsIl;
    std::optional<db::Recordset> gRsIlce;
    // The login's and the user window's own recordset on the users table.
    std::optional<db::Recordset> gRsKullaniciListesi;

    bool gVeritabaniAcik = false;
};

AcikVeritabanlari& acikVeritabanlari();

// Opens the year database of the context (when a school is chosen and its file exists), the
// institution database and the shared recordsets. Failures leave the member unset; nothing
// is reported, the action's own statements then fail with a clear message.
void VeritabaniAc();
// Whether a reopening opens the shared recordsets of the year database.
enum class OrtakKayitKumeleri { Acilir, Acilmaz };
// VeritabaniKapat followed by VeritabaniAc, where the databases of the context are open
// already: each connection to the same file with no transaction pending is kept (with the
// catalogue it has read), any other opens afresh, and the shared recordsets open afresh.
// With OrtakKayitKumeleri::Acilmaz they stay closed: for work that reads the year's tables
// through its own statements only, a switch of school then costs the year database's opening
// alone.
void VeritabaniYenidenAc(OrtakKayitKumeleri kumeler = OrtakKayitKumeleri::Acilir);

// While one lives (a run that visits the same schools again and again through its school
// switches: the declaration's month run over its document types, its student counts over the
// months), a year database VeritabaniYenidenAc leaves with nothing pending stays open and a
// later reopening of that file goes on with it, where closing and opening it again would parse
// its catalogue anew; the connections left close when the last one ends. Runs inside another
// share the outer one's connections.
class ZiyaretBaglantilari {
public:
    ZiyaretBaglantilari();
    ~ZiyaretBaglantilari();
    ZiyaretBaglantilari(const ZiyaretBaglantilari&) = delete;
    ZiyaretBaglantilari& operator=(const ZiyaretBaglantilari&) = delete;
};
// Closes the recordsets and both databases (rolling back an unfinished transaction).
void VeritabaniKapat();
// Opens only the year database of gOkulNo and gDersYili; failures ignored.
void YilVeritabaniniAc();
// VeritabaniKapat followed by YilVeritabaniniAc, keeping a connection already open on that
// year database with no transaction pending.
void YilVeritabaniniYenidenAc();
// Closes every database the program has open, the context's and any a window opened itself.
void TumVeritabanlariniKapat();
// The old workspace close: here the same as closing every database.
void WorkspaceKapat();
// What work that needs a data file to itself (repair, compaction, a restore) tells the user
// when another copy of the program or another tool has the file open (the old engine's 3356).
QString BaskaYerdeAcikDosyaMetni();
// Closes the shared users recordset.
void RecordsetKapat();

// Sets the data root of the working context, creates its Data folder, and makes sure every
// database is closed (unfinished transactions rolled back) however the program ends.
void CalismaBaglamiKur(const QString& programYolu);

// The year database and Kurum.mdb of the context; throw a clear error when not open.
db::Database& ogrenciDb();
db::Database& kurumDb();

} // namespace nuvri
