// The monthly duty form (Form 12) of the coordinator teachers without any window: the teacher
// list, the options, the form lines (Spr) filled from the duty table or left empty for
// handwriting, the two layouts (A4 AR_form_12, A5 AR_form_12_A5) and the per-teacher mail run.
// The window koordinator_ogretmen_aylik_form shows and edits these; the bulk duty-forms run
// narrows BAS_ROW..BIT_ROW to one teacher and calls Dolu_Liste or BosListeHazirla itself.
//
// The only write is the tracked-form row (type "03", per teacher and month) that EvrakBarkodAl
// adds the first time a teacher's form is listed with lines (a filled form without visits is
// not printed and takes none; an empty form for handwriting always does). Database errors reach the
// caller as db::Error.
#pragma once

#include "coordination/dutyforms/GorevFormuOrtak.h"
#include "platform/report/ReportHandler.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

namespace nuvri {

// A line of the form (Spr), columns 1 to 8.
struct AylikGorevSatiri {
    QString ogretmen;   // 1 "<first name> <surname>"
    QString tarih;      // 2 the stored date text (dated model) or "dd.mm.yyyy" (weekly model)
    QString isletme;    // 3
    QString gidis;      // 4
    QString donus;      // 5
    QString yardimci;   // 6 the coordinator deputy principal
    QString barkod;     // 7 type "03"
    QString anahtar;    // 8 teacher, a blank and the group number "001", "002", ...
};

struct AylikGorevSecenekleri {
    bool bosListe = false;  // op_bos "Boş Liste" (else op_dolu "Dolu Liste")
    bool a5 = false;        // OPT_LISTE_TIPI(1)
    bool barkod = false;    // chkBarkod
    QString yardimci;       // wkoord_yardimci
    QString listeTarihi;    // wtarih
    QString ayMetni;        // CMB_AY's text
};

class AylikGorevListesi {
public:
    explicit AylikGorevListesi(db::Database& db);

    std::vector<GorevFormuOgretmeni> ogretmenler;  // v1, 0-based
    std::vector<AylikGorevSatiri> Spr;
    AylikGorevSecenekleri secenekler;
    // The working month's first and last day, set by each list build.
    QDate Tarih1;
    QDate Tarih2;
    // Teacher rows (1-based, inclusive) the list builds look at.
    int BAS_ROW = 1;
    int BIT_ROW = 0;

    // The lines per page group: 38 on A4, 20 on A5.
    int grupSatiri() const { return secenekler.a5 ? 20 : 38; }

    // Every coordinator teacher, unticked, with the form's PDF path.
    void ogretmen_yukle();
    // The filled form of the ticked teachers of BAS_ROW..BIT_ROW for the working month, its lines
    // sorted by teacher, date text and workplace (names in Turkish order) and numbered in groups.
    void Dolu_Liste();
    // 20 empty lines per ticked teacher of BAS_ROW..BIT_ROW, one group.
    void BosListeHazirla();
    // The list the options choose.
    void ListeHazirla();

    // Under the dated model, reads the working month's visits of every teacher once, for the
    // builds that follow while the working month stays (the mail run builds one teacher's list
    // at a time); AyZiyaretleriniBirak makes later builds read the table again.
    void AyZiyaretleriniOku();
    void AyZiyaretleriniBirak();

private:
    void ayiAl();
    QString barkod(const GorevFormuOgretmeni& o) const;
    db::Database& m_db;
    // The month's visits AyZiyaretleriniOku read, and the first day of their month.
    struct AyKaynagi;
    std::shared_ptr<const AyKaynagi> m_ayKaynagi;
    QDate m_ziyaretAyi;
};

// Layouts and runs.
QString AylikGorevDuzenAdi(bool a5);

class AylikGorevIsleyici : public report::ReportHandler {
public:
    AylikGorevIsleyici(std::vector<AylikGorevSatiri> satirlar, AylikGorevSecenekleri secenekler);

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    QVariant groupKey(report::Report& rapor, const report::Group& grup) override;
    void format(report::Report& rapor, report::Section& bolum) override;

private:
    std::vector<AylikGorevSatiri> m_satirlar;
    AylikGorevSecenekleri m_secenekler;
    size_t m_sonraki = 0;
    QString m_anahtar;
    QString m_grupBarkodu;
};

// The pages of the list as it stands; none when it is empty. Throws report::LayoutError.
report::Document AylikGorevSayfalari(const AylikGorevListesi& liste);
// The mail run: every teacher's old PDF is deleted, each ticked teacher with an address and a
// non-empty list gets a PDF and a mail row ("Aylık Görev Formu").
GorevFormuPostaSonucu AylikGorevPdfleriniYaz(AylikGorevListesi& liste);

}  // namespace nuvri
