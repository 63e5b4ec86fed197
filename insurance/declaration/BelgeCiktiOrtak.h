// What the declaration desk's printed documents share: the period they name, the boxes of the
// workplace registration number, the texts of rates and amounts as the desk's grids hold them,
// and showing or hiding a control of a running layout by name.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace nuvri::report {
class Report;
}

namespace nuvri {

// The year and month a document names: the working month, or the month before it when the
// desk's "İşlem Ayı Bir Önceki Ay Çıksın" is ticked (January goes back to December of the year
// before).
struct BelgeDonemi {
    int yil = 0;
    int ay = 0;
};
BelgeDonemi BelgeDonemiBul(int islemYili, int islemAyi, bool oncekiAy);

// The registration number one character per box: the characters other than "-", in order, at
// most `kutuSayisi` of them (a longer number loses its tail). Fewer characters leave the last
// boxes empty.
QStringList SicilKutulari(const QString& sicilNo, int kutuSayisi);

// A premium rate as the document prints it: the plain number with a decimal comma ("2,25", "0").
QString OranMetni(double oran);

// An amount text of a student grid ("1.234,56", "0.00", empty) as a number; 0 when it is empty
// or not a number.
double IzgaraTutari(const QString& metin);
// A count text of a student grid ("30", "", " 4 ") as a whole number; 0 when it is not one.
long IzgaraSayisi(const QString& metin);

// Column k (from 1) of a student grid row.
inline QString IzgaraKolonu(const QStringList& satir, int k)
{
    return satir.value(k - 1);
}

// The page blocks of a printed document: `ilkSayfa` rows on the first page, `sonrakiSayfa` on
// every later one; line numbers restart on every page.
class SayfaBloklari {
public:
    SayfaBloklari(int ilkSayfa, int sonrakiSayfa) : m_ilk(ilkSayfa), m_sonraki(sonrakiSayfa) {}

    // Places the next row: true when it starts a new page (never for the first row).
    bool ilerle();
    int sayfa() const { return m_sayfa; }
    int satir() const { return m_satir; }

    // Pages for `satirSayisi` rows; one page when there is none.
    int sayfaSayisi(int satirSayisi) const;

private:
    int m_ilk;
    int m_sonraki;
    int m_sayfa = 1;
    int m_satir = 0;
};

// Shows or hides a control of the running layout when it has one.
void BelgeAlaniniGoster(report::Report& rapor, const QString& ad, bool gorunur);

} // namespace nuvri
