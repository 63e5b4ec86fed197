// The mail step of the distribution letter: one PDF per ticked teacher with an e-mail address in
// the "e_mail" folder, each with that teacher's students over the ticked schools, and the rows
// the bulk mail window gets for them. A teacher's older PDF is deleted before his new one is
// written, so only files of this run are handed over; a PDF that cannot be written is named.
#pragma once

#include "coordination/letters/DagilimListeleri.h"
#include "coordination/letters/DagilimRaporlari.h"
#include "messaging/mail/EPostaPencereleri.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

namespace nuvri {

struct PdfOgretmeni {
    DagilimOgretmeni ogretmen;
    QString pdf;  // the file in the "e_mail" folder; empty when the names give no safe file name
};

struct DagilimPostalari {
    QList<TopluEPostaSatiri> postalar;
    QStringList yazilamayanlar;  // teachers whose PDF could not be written, with the reason
    bool durduruldu = false;     // the clerk stopped the run (between two teachers): no mail
};

// Writes the PDFs with the layout `duzen` (an A4 member of the letter family). `listelendi` sees
// each teacher's rows before they print (the window shows them). Database errors reach the
// caller after the user's school is back.
DagilimPostalari DagilimPdfleriniYaz(const QList<int>& okullar, const std::vector<PdfOgretmeni>& ogretmenler,
                                     const DagilimSecenekleri& secenekler, const DagilimMektubuBilgileri& bilgiler,
                                     const QString& duzen,
                                     const std::function<void(const std::vector<DagilimSatiri>&)>& listelendi = {});

}  // namespace nuvri
