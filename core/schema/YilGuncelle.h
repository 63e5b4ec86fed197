// Brings the year databases of a school year to the current layout. The upgrade is a fixed
// sequence of steps; each tests the database first and acts only when the step has not been
// done, so a current database passes through unchanged and an interrupted run is finished by
// the next one. A step that fails leaves the data as it was before it, is reported, and the
// school's later steps wait for the next run; the steps before it are kept. A database whose
// layout stamp holds (see YilDuzenDamgasi) is recognised at once: only the steps that look
// beyond its tables run.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace nuvri::schema {

struct YilGuncellemeSonucu {
    // One line per failure, naming the database, the step and what failed. Empty: every
    // step of every database upgraded was done (or had been done before).
    QStringList hatalar;
    // What the steps did that the user should hear of although nothing failed (students whose
    // earlier workplace could not be carried over, wage rows kept at the user's figures).
    QStringList notlar;
    // The built-in minimum wages were refreshed in every database upgraded (the marker file
    // of the wage period is written only then).
    bool asgariUcretYenilendi = false;
    // The marker file of the wage period was written by this run.
    bool isaretDosyasiYazildi = false;

    bool tamam() const { return hatalar.isEmpty(); }
};

// Upgrades the year database of the working context (gOkulNo, gDersYili of OturumBilgisi).
// Closes the working databases and shared recordsets first, opens the year database as the
// working one for the steps and closes it at the end (everything is closed on return).
// `asgariUcretYenile`: the built-in minimum wages are due to be refreshed (see
// TumOkullariGuncelle); in the working years 2023 and 2024 they are always due. Shows the
// hourglass; reports nothing itself (see YilGuncellemeHatalariniGoster). Never throws.
YilGuncellemeSonucu YilVeritabaniGuncelle(bool asgariUcretYenile = false);

// The whole run of a school selection: decides whether the minimum wages of the half-year
// are due (working month July or December and the wage-period marker file missing, stale or
// unreadable), upgrades the year database of every listed school number whose file exists
// for gDersYili (files that do not exist are skipped silently), reopens the working
// databases for the school that was selected, and writes the marker when the wages were
// refreshed everywhere. Failures are shown in one message at the end and returned.
YilGuncellemeSonucu TumOkullariGuncelle(const QStringList& okulNolari);

// The marker file of the wage period of a working year and month, in the program folder:
// "ASGARI_UCRET_KONTROL_<yyyy>07.INI" for July, "..._<yyyy+1>01.INI" for December; an empty
// string for any other month (no marker is kept then).
QString AsgariUcretIsaretDosyasi(const QString& programYolu, int islemYili, int islemAyi);

// True when the wages of the period are due: the working month is July or December and the
// marker file is missing, unreadable, or its first line (trimmed) is not "2023".
bool AsgariUcretYenilemesiGerekli(const QString& programYolu, int islemYili, int islemAyi);

// The layout stamp: a number made from the steps and the year database's catalogue of this
// program and from every statement of the file's own catalogue. A run that has done every step
// keeps it in SQLite's user_version of the file, in the transaction of its last step; while the
// two agree, the file has the layout the steps make and nobody has changed its tables since.
qint32 YilDuzenDamgasi(db::Database& vt);
// The file carries the stamp of its present catalogue.
bool YilDuzeniGuncel(db::Database& vt);

// Shows the failures and notes of a run in one message (nothing when there are none).
void YilGuncellemeHatalariniGoster(const YilGuncellemeSonucu& sonuc);

} // namespace nuvri::schema
