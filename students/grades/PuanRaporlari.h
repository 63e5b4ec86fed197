// The eight layouts of the Form 8 family and what the print frame hands them: the grade
// sheets of a workplace (Form 8 and the combined Form 8), the term sheets (Form 8/a, A4 and
// A5), and the exam papers of one class, field and branch (Forms 8/b, 8/c, 8/d and the
// minutes of the exam paper used).
#pragma once

#include "platform/report/Layout.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportHandler.h"
#include "students/grades/OnayForm8.h"
#include "students/grades/PuanListeleri.h"

#include <QHash>

#include <memory>

namespace nuvri {

// The document options of the print frame, in the order the switch tests them.
enum class PuanBelgesi {
    PuanBildirimFormu, // opPuanBildirimFormu: Form 8
    Birlesik,          // opBirlesik: the combined Form 8
    Form8a,            // op8a
    Form8aA5,          // op8a_A5
    Form8b,            // op8b
    Form8c,            // op8c
    Form8d,            // op8d
    SinavSarfTutanagi, // opSinavSarfTutanagi
};

// What the layouts read of the window at print time.
struct PuanBaskiGirdisi {
    ListeSatirlari liste;   // v3, sorted for the document
    ListeSatirlari puanlar; // the grade grid refilled from Puanlar (Form 8/c)
    ListeSatirlari spr1;    // the working list (combined Form 8, Form 8/a)
    bool ogrenciBaz = false;
    QString dersAdi;        // TXT_DERS_ADI
    QString tarih;          // wtarih
    QString okulMuduru;     // okul_muduru as it stands
    QString koordMudurYard; // koord_mudur_yard as it stands
    QString komisyonBaskani;
    QString komisyonGorevi;
    OnayBilgileri onay;
};

// How a document is printed: its sort mode, the preparation, the layout and its export title.
struct PuanBelgeTanimi {
    int siralama = 0;
    enum class Hazirlik { Yok, Birlesik, DonemNotFisi, PuanTablosu } hazirlik = Hazirlik::Yok;
    QString duzen;
    QString disaAktarmaAdi;
    // Printed only when the working list has rows after the preparation (else when the student
    // list has rows, tested before sorting; Form 8 prints an empty report for an empty list).
    bool calismaListesiGerekir = false;
    bool listeGerekir = false;
};
PuanBelgeTanimi PuanBelgeTanimiAl(PuanBelgesi belge);

// The handler of the document's layout over the input (which must outlive it).
std::unique_ptr<report::ReportHandler> PuanRaporIsleyicisi(PuanBelgesi belge, const PuanBaskiGirdisi& girdi);

// The document's pages: nothing when its condition fails (see PuanBelgeTanimi). The input's
// lists must already be sorted and prepared.
report::Document PuanBelgesiSayfalari(PuanBelgesi belge, const PuanBaskiGirdisi& girdi);

// The same with the layout given: a run that prints one document many times (the mailing) loads
// its layout once (PuanBelgesiDuzeni) and passes a clone to each.
report::Layout PuanBelgesiDuzeni(PuanBelgesi belge);
report::Document PuanBelgesiSayfalari(PuanBelgesi belge, const PuanBaskiGirdisi& girdi, report::Layout duzen);

// Rows per group of the exam papers (each group filled up with empty rows to this many).
int SinavGrubuSatiri(PuanBelgesi belge);

} // namespace nuvri
