// The month run of the declaration desk: for one SGK document type and the working month, every
// student of the marked schools and classes whose dependence flag and class branch fit the type
// goes through the insurance-day engine (OgrenciAyiniHesapla), period by period. Each computed
// period becomes a grid row with default reasons, which are stored on the period's insurance
// row in the same transaction as the student's month; the type's totals are summed.
//
// A locked month, and a run that reads (the student-count control), take the stored rows and
// write nothing. A school is visited through one OkulGecisi, so the user's school is back after
// the run whatever happened; a database error ends the run with a db::Error after that, and
// whatever a school stored before the error is rolled back.
//
// Before anything of a school is deleted or rewritten, the user's write right for the
// declaration is checked in that school (the working context's in the user's school, the
// stored right in any other school's database, read without creating a pair); a school without
// it is passed over and named, its rows unchanged.
#pragma once

#include "insurance/SigortaKoluSiniflari.h"
#include "insurance/declaration/SgkBelgeleri.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// What the window's controls say for a run.
struct BeyannameSecimi {
    QStringList okulNolari;          // the marked schools, in grid order
    QList<SigortaSinifSatiri> siniflar;     // the class grid with its marks
    bool kayitliOku = false;         // HesapModu beginning with "Ö": read the stored month
    bool sadeceIzinliEksikGun = false; // CHK_EKSIK_GUN
    int eksikGunNedeniSirasi = 12;   // position chosen in cmbEksikGunNedeni
    int istenCikisNedeniSirasi = 5;  // position chosen in cmbIstenCikisNedeni
};

// What one run of a type gives besides the totals.
struct BelgeTuruSonucu {
    QList<QStringList> satirlar;     // rows of the type's grid (33 columns, column 1 at index 0)
    QList<QStringList> hatalar;      // rows of the error grid (8 columns)
    QStringList atlananOkullar;      // why a school was passed over (no write right)
    bool oranVar = false;            // a school was processed: the rates below are its
    float kisaVadeliOrani = 0;       // the rates of the last school processed
    float saglikOrani = 0;
};

// The class codes of the student query for the type (SinifKosulu): the marked rows of branch
// text "7…" for 07 and 42, the other marked rows for the other types; the single empty code
// when none qualifies, so that only students without a class are taken.
QStringList SinifKosulu(const QList<SigortaSinifSatiri>& siniflar, const QString& belgeTuru);

// The month run of the type selected in `belgeler` (SeciliBelgeSirasi, SeciliBelgeTuru,
// SeciliKanunNo): fills element SeciliBelgeSirasi, computes its premium totals with the rates
// of the last school processed, and adds the element to element 0. Throws db::Error.
BelgeTuruSonucu BelgeTuruHesapla(const BeyannameSecimi& secim, SgkBelgeToplamlari& belgeler);

// The students of the working school whose trimmed class is empty (a missing class is not
// taken), as error-grid rows with the text "Sınıf Bilgisi Yok! (Bildirgede Öğrenci Yer
// Almaktadır.)". Throws db::Error.
QList<QStringList> SinifsizOgrenciler();

// The user's write right for the declaration in the school now switched to: the working
// context's in his own school, the right stored in that school's database elsewhere (a missing
// pair reads as granted, as its first lookup would store it; nothing is created). Throws db::Error.
bool BeyannameYazmaHakki(const QString& okulNo, const QString& kendiOkulu);
// The naming of the school now switched to when it lacks the right: its name and number, the
// refusal and that nothing of it changed.
QString YetkisizOkulMesaji();

// --- the rules of the run, for the window and the tests --------------------------------------

// The position of the missing-day reason chosen for a computed period (0: none, when it has no
// missing days): by the kinds of days that make them up, a foreign national always getting
// "10-Genel hayatı etkileyen olaylar".
struct EksikGunGirdisi {
    int eksikGun = 0;
    int rapor = 0;
    int izin = 0;
    int devamsizlik = 0;  // the calendar's semester days included
    int karantina = 0;
    int takvimSGun = 0;
    int sgkGunu = 0;
    bool sadeceIzinliSecilen = false;
    int secilenSira = 12;
    bool yabanci = false;
};
int VarsayilanEksikGunNedeniSirasi(const EksikGunGirdisi& g);

// The exit-reason text of a period: the chosen default when the job ends inside the working
// period, else empty; replaced by the reason typed on the student record when his exit date
// (ddmmyyyy) falls in the working month of the working year.
QString VarsayilanIstenCikisNedeni(bool isiDonemdeBitiyor, const QString& secilenNeden,
                                   const QString& ayrilisTarihi, const QString& kayitliNeden, int yil, int ay);

// The insured days of a period of the school itself, fitted to the student's school SGK dates
// and the other workplaces of the month (the school-period adjustment). Dates "ddmmyyyy" for the
// school SGK dates, "yyyymmdd" for the periods.
struct OkulDonemi {
    QString iseGiris;
    QString istenCikis;
    QString isletmeAdi;
};
int OkulDonemiSgkGunu(int yil, int ay, const QString& okulSgkBaslama, const QString& okulSgkBitis,
                      int eksikGun, const QString& okulAdi, const QList<OkulDonemi>& donemler);

} // namespace nuvri
