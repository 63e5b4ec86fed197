// Mailing the Form 8/a term sheets: one PDF per coordinator teacher with an address, written
// into the program's "e_mail" folder, then the bulk mail window with one row per file made.
#pragma once

#include "messaging/mail/EPostaPencereleri.h"
#include "students/grades/PuanRaporlari.h"

#include <QList>
#include <QStringList>

namespace nuvri {

// A teacher the sheets go to.
struct PuanPostaOgretmeni {
    QString adi;
    QString soyadi;
    QString koordinator; // the coordinator text as the students hold it
    QString eposta;
    QString yol;         // the PDF's path; empty when the names give no safe file name
    bool yapildi = false; // written in this run
};

// The teachers of the selected students whose name pair has an address in KoordinatorBilgisi.
QList<PuanPostaOgretmeni> PostaOgretmenleri(const PuanSuzgeci& suzgec);

// "<e_mail folder>/<first name><surname>Form8A.PDF", made safe so that it always lies inside
// the folder; empty when the names leave nothing.
QString DonemNotFisiPdfYolu(const QString& adi, const QString& soyadi);

struct PuanPostaSonucu {
    QList<TopluEPostaSatiri> satirlar; // the bulk mail window's rows, one per file made
    QStringList hatalar;               // files that could not be written, with the reason
    bool durduruldu = false;           // the clerk stopped the run (between two teachers): no mail
};

// Steps 2 to 6 of the mailing: for each teacher the earlier file is deleted, his students are
// listed with the window's filters, sorted in mode 4 and prepared, and their sheets (A4 or A5)
// written as one PDF. `girdi` gives the texts of the print frame (its lists are replaced).
PuanPostaSonucu DonemNotFisleriniYaz(const PuanSuzgeci& suzgec, bool a5, const PuanBaskiSecenekleri& secenek,
                                     PuanBaskiGirdisi girdi);

} // namespace nuvri
