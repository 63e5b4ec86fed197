// The six layouts of the daily guidance form (Form 13) and the runs that use them: one form per
// ticked visit on a Letter page, the second form, the form with the students to see that day (on
// Letter or A5), two forms side by side (or one per A5 page) and four forms on an A4 page. The
// layouts print the rows the list built; only the student forms read the students themselves.
#pragma once

#include "coordination/dutyforms/RehberlikListesi.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportHandler.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace nuvri {

enum class RehberlikDuzeni { Gunluk, Gunluk2, Ogrencili, OgrenciliA5, IkiTane, DortTane };

// "Act_Rehberlik_Gunluk", ... (the layout's file in reports/coordination/).
QString RehberlikDuzenAdi(RehberlikDuzeni duzen);
// The export name of every member: "GUNLUKREHBERLIK_FORMU".
QString RehberlikDisaAktarmaAdi();
// The 2- and 4-per-page layouts print the copy list (sprListeTekSayfa), the others the list.
bool CokluDuzen(RehberlikDuzeni duzen);

// The layout the options choose, the first match winning: the second form; A4 with or without
// the students; A5 (two-per-page layout, one per page); two per page; four per page; A5 with the
// students.
RehberlikDuzeni RehberlikDuzeniSec(const RehberlikSecenekleri& s);
// Whether the print run goes teacher by teacher: two or four per page with "Öğretmen İçin Sayfa
// Değiştir" ticked.
bool OgretmenBasinaCalisir(const RehberlikSecenekleri& s);

// What a layout reads: the rows (the list for the single-form layouts, the copy list for the
// others) and the window's boxes.
struct RehberlikBaskiGirdisi {
    std::vector<RehberlikSatiri> satirlar;
    bool barkod = false;      // chkBarkod
    bool mudur = false;       // CHK_MUDUR
    QString aciklama;         // TXT_ACIKLAMA
    bool ayrilanlar = false;  // chk_ayrilanogrenciler
    bool a5 = false;          // OPT_LISTE_TIPI(1): the two-per-page layout prints one form per A5 page
    // The run's reads, whose student blocks the forms with students take (none: each reads its own).
    std::shared_ptr<const RehberlikTopluOkumalari> okumalar;
};
RehberlikBaskiGirdisi RehberlikGirdisi(const RehberlikListesi& liste, RehberlikDuzeni duzen);

class RehberlikFormuIsleyici : public report::ReportHandler {
public:
    RehberlikFormuIsleyici(RehberlikDuzeni duzen, RehberlikBaskiGirdisi girdi, db::Database& db);

    void initialize(report::Report& rapor) override;
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    int kopyaSayisi() const;
    void formuDoldur(report::Report& rapor, const RehberlikSatiri& s, const QString& ek);
    void ogrencileriYaz(report::Report& rapor, const RehberlikSatiri& s);

    const std::vector<RehberlikBlokOgrencisi>& ogrenciler(const QString& ogretmen, const QString& isletme);
    QString desen(const QString& gunKodu);

    RehberlikDuzeni m_duzen;
    RehberlikBaskiGirdisi m_girdi;
    db::Database& m_db;
    size_t m_sonraki = 0;
    QHash<QString, std::vector<RehberlikBlokOgrencisi>> m_ogrenciler;
    QHash<QString, QString> m_desenler;
};

// Runs the layout over the input and gives its pages. Throws report::LayoutError and db::Error.
report::Document RehberlikFormuSayfalari(RehberlikDuzeni duzen, const RehberlikBaskiGirdisi& girdi);

// The pages of the print run for the list as it stands (IsaretliTasi first for the 2- and
// 4-per-page layouts), or, teacher by teacher, the pages of every ticked teacher's own list
// gathered one after the other (the list then holds the last teacher's rows).
report::Document RehberlikYazdirmaSayfalari(RehberlikListesi& liste);
// The pages of one teacher row (1-based) for the mail run: the row's own list, then the layout
// the options choose (the 2- and 4-per-page ones always over their copy list); none when the list
// is empty.
std::optional<report::Document> RehberlikOgretmenSayfalari(RehberlikListesi& liste, int satir);
// The mail run: every teacher's old PDF is deleted, each ticked teacher with a list gets a PDF,
// and those with an address a mail row ("Günlük Rehberlik Formu").
GorevFormuPostaSonucu RehberlikPdfleriniYaz(RehberlikListesi& liste);

}  // namespace nuvri
