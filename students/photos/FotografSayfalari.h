// The photo sheets' arithmetic and printing: copies counted from the grid's count column, N
// photos across and N rows down a page (N = 4, 6 or 8), the on-screen page turning, and the
// layout handler that prints the sheet cell by cell.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// The count of a cell: the leading digits of the trimmed text; 0 when there are none.
int AdetDegeri(const QString& metin);

// N of an option: 4, 6 or 8 photos across for 16, 36 or 64 a page.
int KenardakiFoto(int sayfadaki);

// Entries of the photo list, numbered from 1; son < ilk is an empty range.
struct SayfaAraligi {
    int ilk = 1;
    int son = 0;
    bool operator==(const SayfaAraligi&) const = default;
};

// Page turning over T entries with N × N a page; `sayfa` is the page shown (from 1).
class FotoSayfalari {
public:
    FotoSayfalari(int n = 4, int toplam = 0) : m_n(n), m_toplam(toplam) {}
    int sayfaBasina() const { return m_n * m_n; }
    int toplam() const { return m_toplam; }
    int sayfa() const { return m_sayfa; }
    // The total divided by N × N, rounded up; 0 for an empty list.
    int sayfaSayisi() const;

    SayfaAraligi ilk();
    // Nothing on page 1.
    std::optional<SayfaAraligi> onceki();
    // Nothing unless entries follow the current page.
    std::optional<SayfaAraligi> sonraki();
    // The rest after the last full page, or a full page when T is an exact multiple.
    SayfaAraligi son();

private:
    int m_n;
    int m_toplam;
    int m_sayfa = 1;
};

// The layouts act_FotografBasimi and act_FotografBasimi2: for every grid row, in the grid's
// order, as many copies of the person's photo as column 5 says; N × N photos fill the first N
// rows of a page and the rest of its 8 rows stays blank. A row without a photo file or with a
// count below 1 prints nothing.
class FotografBasimiIsleyicisi : public report::ReportHandler {
public:
    // `fotoYolu(satir)` gives the photo file of a grid row (from 1); empty when there is none.
    FotografBasimiIsleyicisi(const grid::SpreadGrid& izgara, int n, std::function<QString(int)> fotoYolu,
                             QString disaAktarmaAdi);

    void initialize(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    const QString& disaAktarmaAdi() const { return m_disaAktarmaAdi; }

private:
    const grid::SpreadGrid& m_izgara;
    int m_n;
    std::function<QString(int)> m_fotoYolu;
    QString m_disaAktarmaAdi;
    int m_satir = 0;
    int m_kalanKopya = 0;
    QString m_yol;
    int m_sayfadakiFoto = 0;
    int m_bosHucre = 0;
};

}  // namespace nuvri
