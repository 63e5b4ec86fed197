// The bulk duty-forms run without any window: the seven duty, guidance and attendance forms of the
// ticked coordinator teachers, teacher after teacher (in the teacher grid's order) and within a
// teacher in form order 1 to 7, gathered into one collector for the preview, or written as one
// PDF per teacher ("<ad><soyad>GorevFormu.PDF" in "e_mail") for the bulk mail window.
//
// Each form is produced by the list builder and the layouts of its own window, filled as that
// window would be for one teacher: the daily guidance form (RehberlikListesi), the monthly
// guidance report (AylikRehberlikListesi), Form 12 (AylikGorevListesi), Form 10
// (DevamsizlikBildirimListesi), the follow-up form (OgrenciTakipListesi, once per week of the
// working month), the weekly duty form (HaftalikGorevListesi) and the apprentice duty form
// (CirakGorevListesi). The teacher and workplace grids are those of the monthly guidance report:
// one type "02" barcode per listed workplace for the working month, renewed at a month change.
//
// Writes: the tracked-form rows the forms allocate, and, only with the write right, the cleaning
// of the teachers' names in the student records. Database errors reach the caller as db::Error.
#pragma once

#include "coordination/dutyforms/AylikRehberlikListesi.h"
#include "coordination/dutyforms/GorevFormuOrtak.h"
#include "coordination/dutyforms/OgrenciTakipFormu.h"
#include "coordination/dutyforms/RehberlikListesi.h"
#include "platform/report/Collector.h"
#include "platform/report/PageModel.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace nuvri {

struct BildirimOkumalari;

// A row of SPR_FORMLAR; row n is the tracked-form type "0n".
struct TopluForm {
    bool isaretli = false;
    QString ad;
    QDate baslangic;
    QDate bitis;
};
inline constexpr int kTopluFormSayisi = 7;

// The names of the seven forms, row 1 first.
const std::array<QString, kTopluFormSayisi>& TopluFormAdlari();

// OPT_LISTE_TIPI.
enum class TopluListeTipi { A4 = 0, A5 = 1, Sayfada2 = 2 };

struct TopluSecenekler {
    bool barkod = false;          // chkBarkod
    bool ogrenciCiksin = false;   // CHK_OGRENCI_CIKSIN (daily guidance form in A4)
    bool degerlendirme = false;   // chkDegerlendirme (monthly guidance report)
    TopluListeTipi listeTipi = TopluListeTipi::A4;
};

// Cleans the first names and surnames of the coordinator teachers stored in the student records
// (TemizleMetin), in one transaction: nothing is written without the write right, and nothing
// stays written when a record fails. A stored Null alone is no difference; when the other name
// needs cleaning it is written as the empty text. Gives the number of records written.
int Temizle_OgrenciOgretmenAdlari(db::Database& db, bool yazmaHakki);

class TopluGorevListesi {
public:
    explicit TopluGorevListesi(db::Database& db);

    // The teacher grid, the current teacher's workplaces (SPR_ISLETME), the duty dates (v1), the
    // labels and the working month's dates: the monthly guidance report's store; the teachers
    // carry this window's PDF path.
    AylikRehberlikListesi gorev;
    std::array<TopluForm, kTopluFormSayisi> formlar;
    TopluSecenekler secenekler;
    QString ayMetni;  // CMB_AY's text

    // The form rows with their default ranges (the working month; row 6 the week of `bugun`,
    // Monday to Sunday), the teachers, and the workplaces of the first teacher.
    void Yukle(const QDate& bugun = QDate::currentDate());
    void OgretmenleriYukle();
    // Makes teacher row `satir` (1-based) current and loads its workplaces.
    void OgretmenSec(int satir);
    // The month chooser's entry `konum` becomes the working month: rows 1, 2, 3, 4 and 7 take it;
    // the listed workplaces keep their rows and ticks and get the new month's barcodes.
    void AySec(int konum, const QString& metin = QString());

    // What the window shows while the run goes on: the current teacher and form; false stops the
    // run (the clerk's "İptal") before the next form.
    using Ilerleme = std::function<bool(const QString& ogretmen, const QString& form)>;

    // "LİSTE AL": every ticked form of every ticked teacher, in one collector (its paper as it
    // was before the run).
    report::Document ListeAl(const Ilerleme& ilerleme = {});
    // "E-POSTA GÖNDER": one PDF per ticked teacher with an address and pages, and the mail rows
    // ("Görev Formları") of the files written.
    GorevFormuPostaSonucu EPostaGonder(const Ilerleme& ilerleme = {});

    // The pages of one teacher row appended to `toplayici`. `birdenFazla`: the teacher's
    // workplaces are reloaded, all ticked; otherwise the workplace grid is used as it stands.
    void OgretmeninFormlari(int satir, bool birdenFazla, report::Collector& toplayici, const Ilerleme& ilerleme);

private:
    template <typename Is>
    auto ogretmeniKoruyarak(Is is);
    void gunlukRehberlik(const GorevFormuOgretmeni& o, report::Collector& t);
    void aylikRehberlik(const GorevFormuOgretmeni& o, report::Collector& t);
    void aylikGorev(const GorevFormuOgretmeni& o, report::Collector& t);
    void devamsizlikBildirimi(const GorevFormuOgretmeni& o, report::Collector& t);
    void ogrenciTakip(const GorevFormuOgretmeni& o, report::Collector& t);
    void ogrenciTakipSayfalari(OgrenciTakipListesi& l, const GorevFormuOgretmeni& o,
                               report::Collector& t);
    void haftalikGorev(const GorevFormuOgretmeni& o, report::Collector& t);
    void cirakGorev(const GorevFormuOgretmeni& o, report::Collector& t);

    db::Database& m_db;
    QDate m_tarih1;  // the range of the form being produced
    QDate m_tarih2;
    // What every teacher's forms read alike, read once for the run: the attendance rows and
    // workplace cards of the notification form, the follow-up form's lists, the daily guidance
    // form's students and visits.
    std::shared_ptr<BildirimOkumalari> m_bildirimOkumalari;
    std::optional<OgrenciTakipListesi> m_takipListeleri;
    std::shared_ptr<const RehberlikTopluOkumalari> m_rehberlikOkumalari;
};

}  // namespace nuvri
