// What the duty and guidance form windows share, without any window: their teacher list, the
// month choice, a teacher's duty days at a workplace in a date range (in either duty model, on
// the reading rules of GorevTablosu), the tracked-form types they request, the field filter,
// the per-teacher PDF files in "e_mail" with the mail rows they give, and the running of their
// layouts (reports/coordination/, built into the program). The windows' tick-all pictures, grids
// and frame (databases open while the window is) are those of the duty charts
// (coordination/charts/CizelgePencereOrtak.h: IsaretCifti, CizelgeIzgarasi, CizelgePenceresi).
//
// The PDF names come from what the clerk typed as a teacher's name, so every name part is made
// safe (no separator, "..", control character) before it touches the file system, and a
// teacher whose names leave nothing usable gets no file and is named to the user.
#pragma once

#include "coordination/duty/GorevTablosu.h"
#include "core/settings/DersSaatiTablosu.h"
#include "messaging/mail/EPostaPencereleri.h"
#include "platform/db/Database.h"
#include "platform/report/Layout.h"
#include "platform/report/PageModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace nuvri::report {
class Report;
}

namespace nuvri {

// --- the windows of the family ---------------------------------------------------------------

// The windows that write a PDF per teacher; each has its file name and mail subject.
enum class GorevFormuTuru {
    TopluGorev,       // Frm_TopluGorevFormlari: "<ad><soyad>GorevFormu.PDF", "Görev Formları"
    AylikGorev,       // koordinator_ogretmen_aylik_form: "...AylikGorevFormu.PDF", "Aylık Görev Formu"
    HaftalikGorev,    // koordinator_ogretmen_haftalik_cizelgesi: the monthly form's file, "Haftalık Görev Formu"
    GunlukRehberlik,  // rehberlik_formu: names with plain Latin letters, "...GunlukRehberlikFormu.PDF"
};

// The teacher's PDF in "e_mail" for the window: the trimmed names run together (for the daily
// guidance form first folded to plain letters by SMSMetniDuzelt), each made safe as the teacher
// photo's name, then the window's ending. Empty when the names leave nothing usable.
QString GorevFormuPdfYolu(GorevFormuTuru tur, const QString& ad, const QString& soyad);
// The subject of the window's mails.
QString GorevFormuKonusu(GorevFormuTuru tur);

// --- the teacher list -----------------------------------------------------------------------

// A row of a window's teacher list: the tick and the KoordinatorBilgisi fields, trimmed.
struct GorevFormuOgretmeni {
    bool isaretli = false;
    QString adi;
    QString soyadi;
    QString alan;    // KO_ogretmen_bolum_adi
    QString semt;    // KO_ogretmen_semt
    QString eposta;  // KO_Ogretmen_EPosta
    QString pdfYolu; // GorevFormuPdfYolu of the window; empty when the names give no file

    // "<first name> <surname>": how the student records name their coordinator.
    QString metin() const { return adi + u' ' + soyadi; }
};

// Every coordinator teacher by first name (then surname), unticked, with the window's PDF path.
// A value that cannot be read stays empty and the row stays. Database errors reach the caller.
std::vector<GorevFormuOgretmeni> GorevFormuOgretmenleri(db::Database& db, GorevFormuTuru tur);

// --- the month choice ------------------------------------------------------------------------

// Makes entry `konum` of a month chooser filled by Cmb_AyYukle (0 the empty entry, which chooses
// the first month; 1..14 the months of the school year) the working month of the program
// (gIslemAySirasi, gIslemYili, gIslemAyi) and gives its first and last day. The change stays
// after the window closes.
struct SecilenAy {
    int sira = 1;
    QDate ilkGun;
    QDate sonGun;
};
SecilenAy GorevFormuAySec(int konum);

// --- the field filter ------------------------------------------------------------------------

// Whether a teacher or student field passes the ticked fields: every field when none is ticked,
// an empty field always, otherwise only a field that is one of them (trimmed, whole: "Elektrik"
// does not pass for "Elektrik-Elektronik").
bool AlanSuzgectenGecer(const QString& alan, const QStringList& isaretliAlanlar);

// --- duty days -------------------------------------------------------------------------------

// One visit of a teacher at a workplace.
struct GorevGunu {
    QDate tarih;
    QString gidis;  // "HH:MM": the dated row's departure, or the first marked period's start
    QString donus;  // the dated row's return, or the last marked period's end
};

// Which periods of a weekday's mask make the visit's hours.
enum class GorevDonemleri {
    GununDersleri, // the day's periods: all 15, on a half day "Y" only those before 13:00
    TumMaske,      // the whole mask, half day or not (the apprentice duty forms)
};

// The weekly row's visit on one day, when it is one: the day is a working day of the school
// calendar (a Saturday marked "C" is; days off P, T, I, S, X and days without a weekday are not;
// a month outside the school year has no calendar and gives none), the weekday's mask is a
// 15-character mask and marks one of the periods `donemler` takes; the visit runs from the start
// of the first marked period to the end of the last.
std::optional<GorevGunu> HaftalikGorevGunu(const GorevSatiri& satir, const QDate& gun,
                                           DersSaatiTablosu& dersSaatleri = dersSaatiTablosu(),
                                           GorevDonemleri donemler = GorevDonemleri::GununDersleri);

// A teacher's visits at a workplace from `baslangic` to `bitis`, both included, in date order:
// under the dated model every duty row of the teacher (names trimmed) and the workplace whose
// date lies in the range (two rows of one date are two visits); under the weekly model every
// day of the range that HaftalikGorevSatiri's row makes a visit. Database errors reach the caller.
std::vector<GorevGunu> OgretmenGorevGunleri(db::Database& db, const QString& ad, const QString& soyad,
                                            const QString& isletme, const QDate& baslangic, const QDate& bitis,
                                            GorevModeli model = GecerliGorevModeli(),
                                            DersSaatiTablosu& dersSaatleri = dersSaatiTablosu());

// --- tracked forms ---------------------------------------------------------------------------

// The tracked-form types the windows request from EvrakBarkodAl.
namespace evrakturu {
inline constexpr char16_t kGunlukRehberlik[] = u"01";   // per workplace and visit date
inline constexpr char16_t kAylikRehberlik[] = u"02";    // per workplace, first day of the month
inline constexpr char16_t kAylikGorev[] = u"03";        // no workplace, first day of the month
inline constexpr char16_t kHaftalikGorev[] = u"06";     // no workplace, start of the range
inline constexpr char16_t kCirakGorev[] = u"07";        // per workplace and visit date
}  // namespace evrakturu

// A teacher's first name and surname, compared as the tables' collation compares them: the key of
// a run's reads grouped by teacher.
struct AdSoyadSirasi {
    bool operator()(const std::pair<QString, QString>& a, const std::pair<QString, QString>& b) const;
};

// A teacher's day-matched tracked forms of one type ("01", "06") read in one pass: `al` gives what
// EvrakBarkodAl gives for the teacher, the workplace and the day (the form's row matched on the
// same fields and the same collation; a form without a row gets its code from EvrakBarkodAl,
// which records it), so a list of many visits asks the database once instead of once a visit.
// Works on the open year database, as EvrakBarkodAl does. Database errors reach the caller.
class GunlukEvrakBarkodlari {
public:
    GunlukEvrakBarkodlari(const QString& belgeTuru, const QString& ogretmenAdi, const QString& ogretmenSoyadi);
    QString al(const QString& isletme, const QDate& tarih);

private:
    struct Anahtar {
        QString isletme;  // as stored; a missing workplace as empty text
        QString gun;      // "yyyy-MM-dd"
    };
    struct Sira {
        bool operator()(const Anahtar& a, const Anahtar& b) const;
    };
    // Reads the teacher's forms of the type; on the first look-up, so that a list that asks for
    // none reads nothing.
    void oku();

    QString m_tur;
    QString m_adi;
    QString m_soyadi;
    bool m_okundu = false;
    std::map<Anahtar, QString, Sira> m_kodlar;
};

// --- the per-teacher PDF and mail cycle -----------------------------------------------------

struct GorevFormuPostaAyarlari {
    QString konu;                     // the mail subject (GorevFormuKonusu)
    bool isaretsizEskisiSilinir = false; // the old PDF of unticked rows is deleted too
    bool epostaGerekli = true;        // a teacher without an address gets no PDF
};

// What a cycle made: the bulk mail window's rows, one per PDF written in this cycle for a teacher
// with an address (a file left from an earlier run never gets one), and the teachers whose PDF
// could not be written, with the reason.
struct GorevFormuPostaSonucu {
    QList<TopluEPostaSatiri> postalar;
    QStringList hatalar;
    bool durduruldu = false; // the clerk stopped the cycle: no mail is to be sent
};

// The teacher's pages: none (or no page) when the teacher's list is empty and no file is made.
using OgretmenSayfalari = std::function<std::optional<report::Document>(const GorevFormuOgretmeni&, int satir)>;

// Goes through the teacher rows top to bottom (`satir` from 1): deletes the old PDF (of ticked
// rows, or of every row), skips unticked rows and, where required, rows without an address,
// asks for the teacher's pages and writes them as the teacher's PDF. Makes "e_mail" when it is
// missing; when it cannot, nothing is written and that is the one error. The cycle shows the
// ticked teachers' count (UzunIslem) and the clerk may stop it between two teachers: the files
// written so far stay whole, the teacher at hand gets none, and `durduruldu` is set.
GorevFormuPostaSonucu GorevFormuPostaDongusu(const std::vector<GorevFormuOgretmeni>& ogretmenler,
                                             const GorevFormuPostaAyarlari& ayarlar,
                                             const OgretmenSayfalari& sayfalar);

// Deletes a teacher's earlier PDF when there is one (an empty path, a folder: nothing).
void EskiPdfSil(const QString& yol);

// Shows the cycle's outcome over `sahip`: the files that could not be written first, then the
// bulk mail window with the rows.
void GorevFormuPostalariniGoster(QWidget* sahip, const GorevFormuPostaSonucu& sonuc);

// Runs a window's database step; a database error is shown to the user with the routine's name
// (GenelHataMesaji2) and gives false.
bool GorevFormuDbIsi(const std::function<void()>& is, const QString& rutin);

// --- layouts -------------------------------------------------------------------------------

// Sets every control of the layout whose name is `ad` or `ad` followed by a copy number 1..4
// ("fldBarkodNo", "fldBarkodNo1" ...) visible or hidden.
void KopyalariGoster(report::Layout& duzen, const QString& ad, bool gorunur);

}  // namespace nuvri
