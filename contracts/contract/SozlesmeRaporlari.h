// The handlers of the contract's layouts (reports/contracts): the front page and the signature
// block read the student's row of the window's grid (ISLEM_ROW); the wage pages put the
// working month's wage into their articles; the other back pages print as they stand.
#pragma once

#include "core/documents/IzgaraBelgesi.h"

#include <QString>

namespace nuvri {

// The front page: the student of the number in column 2 of the row with the parent, the
// coordinator deputy and the workplace. A number no student has prints the captions only.
class Ar_Sozlesme_OnYuz : public IzgaraBelgeIsleyicisi {
public:
    Ar_Sozlesme_OnYuz(const grid::SpreadGrid& izgara, QString sozlesmeTarihi);

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    QString m_sozlesmeTarihi;
};

// The signature block of the last back page and of the approval pages: the workplace of
// column 9 (loaded into the workplace card), the school, the principal, the employer's
// representative, the parent of column 13 and the list date. The last back page also dates
// its article 25; the approval pages are numbered "Sayfa 3" after the one-page back, else
// "Sayfa 8".
class Ar_Sozlesme_Imza : public IzgaraBelgeIsleyicisi {
public:
    Ar_Sozlesme_Imza(const grid::SpreadGrid& izgara, QString listeTarihi, bool arkaTekSayfa);

    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    QString m_listeTarihi;
    bool m_arkaTekSayfa;
};

// Back page 2 and the one-page back: the wage owed by large workplaces in the working month
// replaces the dotted gap (`noktaSayisi` dots in a row, no more and no fewer) of the wage
// articles Label310 and LABEL_4; a wage of 0 or one too long for the gap keeps the dots.
class Ar_Sozlesme_Ucret : public report::ReportHandler {
public:
    explicit Ar_Sozlesme_Ucret(int noktaSayisi) : m_noktaSayisi(noktaSayisi) {}
    void reportStart(report::Report& rapor) override;

private:
    int m_noktaSayisi;
};

// The summer one-page back: the rate and wage of the working month written into its wage
// paragraphs.
class Ar_Sozlesme_ArkaYuz_TekSayfa_YazStaji : public report::ReportHandler {
public:
    void reportStart(report::Report& rapor) override;
};

// The texts the summer one-page back takes (the rate as a whole number, the wage formatted).
QString YazStajiUcretParagrafi(int oran, double ucret);
QString YazStajiUcretFormulu(int oran, bool ikiA);

} // namespace nuvri
