// The two layouts of the monthly guidance report (Form 13-A) and the print and mail runs: one
// form per ticked workplace on an A4 page, or the two-per-page layout (two forms side by side on
// a landscape A4 page, or one on an A5 page). The layouts take each workplace's visit dates from
// the list's tarihyukle as they print it.
#pragma once

#include "coordination/dutyforms/AylikRehberlikListesi.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportHandler.h"

namespace nuvri {

// "Act_AylikRehberlikFormu" for A4, "Act_AylikRehberlikFormu_2Tane" for the others.
QString AylikRehberlikDuzenAdi(AylikRehberlikListeTipi tip);
// The field as the form's opening prints it: the trimmed field and " ALANI", unless it ends so.
QString AylikRehberlikAlanMetni(const QString& alan);

class AylikRehberlikIsleyici : public report::ReportHandler {
public:
    explicit AylikRehberlikIsleyici(AylikRehberlikListesi& liste);

    void initialize(report::Report& rapor) override;
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    bool ikiTane() const;
    int kopyaSayisi() const;
    void formuDoldur(report::Report& rapor, const AylikRehberlikIsletmesi& isletme, const QString& ek);

    AylikRehberlikListesi& m_liste;
    size_t m_sonraki = 0;
};

// Runs the layout the options choose over the list as it stands (IsaretliTasi first for the
// two-per-page layout). Throws report::LayoutError and db::Error.
report::Document AylikRehberlikFormuSayfalari(AylikRehberlikListesi& liste);
// The print run: the pages of every ticked teacher one after the other (with two or more ticked,
// each teacher's workplaces are loaded afresh; with one, the workplaces on screen are used). The
// current teacher and its workplaces are restored afterwards.
report::Document AylikRehberlikYazdirmaSayfalari(AylikRehberlikListesi& liste);
// The mail run: each ticked teacher's old PDF is deleted; a ticked teacher with an address and
// workplaces gets a PDF and a mail row ("Aylık Rehberlik Formu").
GorevFormuPostaSonucu AylikRehberlikPdfleriniYaz(AylikRehberlikListesi& liste);

}  // namespace nuvri
