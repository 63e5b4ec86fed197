// The runs of the attendance notification form: the pages of a print run, and the mailing
// runs that write each teacher's forms as one PDF file or one workbook and name the rows the
// bulk mail window gets. The window gathers its choices into BildirimSecimleri and calls these.
#pragma once

#include "attendance/forms/BildirimListesi.h"
#include "attendance/forms/BildirimRaporlari.h"
#include "messaging/mail/EPostaPencereleri.h"
#include "platform/report/PageModel.h"

#include <QStringList>

#include <vector>

namespace nuvri {

// A row of the teacher list vaSprOgretmen.
struct BildirimOgretmeni {
    bool isaretli = false;
    QString adSoyad;   // 2: first name, a blank, surname
    QString alan;      // 3
    QString eposta;    // 4
    QString pdfYolu;   // 5
    QString adi;       // 6
    QString soyadi;    // 7
    QString excelYolu; // 8
};

// The window's choices for a run.
struct BildirimSecimleri {
    std::vector<BildirimOgretmeni> ogretmenler;
    std::vector<IsletmeSecimi> isletmeler;
    QStringList alanlar;          // the ticked fields with a name; none: no run
    int listeTipi = 0;            // OPT_LISTE_TIPI 0 to 5
    bool ogretmenSayfasi = false; // CHK_SAYFA_BASI_2: each teacher's forms run on their own
    bool ayrilanlar = false;      // Chk_Ayrilan
    BildirimFormuGirdisi girdi;   // month text, date, boxes, week days, work-day codes
};

// Whether a teacher row takes part: ticked, its field among the chosen ones (an empty field
// always), and for a mailing run an address.
bool OgretmenKatilir(const BildirimOgretmeni& o, const QStringList& alanlar, bool eposta);

// Lists one teacher's lines into `liste` as the chosen layout wants them: all workplaces at
// once for the monthly A4 and A5 forms, else workplace by workplace, each completed with filler
// lines to groups of five.
void OgretmenSatirlariniEkle(DevamsizlikBildirimListesi& liste, const BildirimOgretmeni& o,
                             const BildirimSecimleri& secim);

// The print run. `satirlar` receives the lines of the last listing (the student grid).
// Without the teacher-page box the layout runs once over all teachers' lines; with it each
// teacher's run is merged into one collector. Empty when no field or no workplace is chosen.
// It shows the teachers' count (UzunIslem); stopped by the clerk, it gives no lines and no pages.
struct BildirimYazdirmaSonucu {
    bool calisti = false;    // false: no field or no workplace chosen, nothing to do
    bool birlesik = false;   // pages gathered per teacher (the teacher-page box)
    bool durduruldu = false; // the clerk stopped the run: nothing to show
    report::Document sayfalar;
};
BildirimYazdirmaSonucu BildirimSayfalariniHazirla(const BildirimSecimleri& secim, std::vector<BildirimSatiri>& satirlar);

// A mailing run's outcome: the bulk mail window's rows (only files written in this run) and
// the files that could not be written, with the reason.
struct BildirimGonderimSonucu {
    bool calisti = false;
    QList<TopluEPostaSatiri> postalar;
    QStringList hatalar;
    bool durduruldu = false; // the clerk stopped the run: no mail is to be sent
};

// The PDF mailing run: deletes every teacher row's earlier PDF, then writes one PDF per taking
// part teacher with an address ("Devamsızlık Bildirme Formu"). It shows the teachers' count
// (UzunIslem) and the clerk may stop it between two teachers: the files written stay whole.
BildirimGonderimSonucu BildirimPdfleriniYaz(const BildirimSecimleri& secim, std::vector<BildirimSatiri>& satirlar);
// The workbook mailing run: per teacher row the earlier workbook is deleted; a taking part
// teacher with an address whose workplaces list students gets one workbook
// ("Devamsızlık Bildirme (Excel)"). It shows the teachers' count and the clerk may stop it between
// two teachers: the workbooks written stay whole.
BildirimGonderimSonucu BildirimExcelleriniYaz(const BildirimSecimleri& secim);

} // namespace nuvri
