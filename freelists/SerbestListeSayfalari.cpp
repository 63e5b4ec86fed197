/*
 * Lays a grid out on paper pages for the older renderer. The page arithmetic first turns paper,
 * margins and fit into rows per page, from which the page count and the first and last row of a
 * page follow. SayfaOlustur then places lines, titles, date, page numbers and cells for one page,
 * and SayfalariOlustur repeats it for the whole grid. Positions are worked out in millimetres and
 * turned into twips as the items are made. Grid row 0 is the heading line and column 0 the row
 * numbers, so data starts at 1 in both directions.
 */
#include "freelists/SerbestListeSayfalari.h"

#include "core/lib/TextHelpers.h"
#include "platform/grid/SpreadGrid.h"

#include "platform/report/TextMetrics.h"
#include "platform/report/Units.h"

#include <QFontMetricsF>

#include <cmath>

namespace nuvri::freelists {

namespace {

constexpr double kSatirMm = 5;
constexpr double kBirimMm = 2;

// Without row numbers the loops start at column 1, which leaves column 0 out of the width, the
// lines and the cells alike.
int ilkSutun(const SayfaAyarlari& ayar)
{
    return ayar.siraNo ? 0 : 1;
}

// Column 0 ignores its grid width and takes a fixed 4 units, 8 mm; a column 10 units wide gives 20
// mm.
double sutunMm(const grid::SpreadGrid& izgara, int c)
{
    return c == 0 ? 4 * kBirimMm : izgara.colWidth(c) * kBirimMm;
}

}  // namespace

const KagitTuru& KagitTuruBul(const QString& kod)
{
    static const KagitTuru turler[] = {
        {QStringLiteral("A4"), QStringLiteral("A4"), 211, 297},
        {QStringLiteral("GF"), QStringLiteral("Geniş Form"), 357, 282},
        {QStringLiteral("DF"), QStringLiteral("Dar Form"), 210, 282},
    };
    // The match is exact, so "a4" falls through to the last entry. The table is static, which
    // keeps the returned reference valid.
    for (const auto& t : turler)
        if (t.kod == kod)
            return t;
    return turler[2];
}

int SayfaBasinaSatir(const SayfaAyarlari& ayar)
{
    // With the default 282 mm paper and 20 mm margins, 242 mm remain; 242 / 5 = 48, less one gives
    // 47 rows. The heading line counts as one of them.
    const int kullanilan = int(std::lround(KagitTuruBul(ayar.kagit).yukseklikMm - ayar.ust - ayar.alt));
    // At least 1 mm, because a very small fit would round to 0 and divide by zero below.
    const int satir = std::max(1, int(std::lround(kSatirMm * ayar.sigdirma)));
    return std::max(1, kullanilan / satir - 1);
}

int SayfaSayisi(const SayfaAyarlari& ayar, int satirlar)
{
    const int n = SayfaBasinaSatir(ayar);
    int ek = 0;
    // Heading lines take up rows too. For 100 rows at 47 a page with headings repeated, ek is 3
    // and (103 + 46) / 47 gives 3 pages. An empty grid still gets one page.
    if (ayar.basliklar)
        ek = ayar.basliklarHerSayfaya ? (satirlar + n - 1) / n : 1;
    return std::max(1, (satirlar + ek + n - 1) / n);
}

bool BaslikSatiriVar(const SayfaAyarlari& ayar, int sayfa)
{
    return ayar.basliklar && (sayfa == 1 || ayar.basliklarHerSayfaya);
}

int IlkSatir(const SayfaAyarlari& ayar, int sayfa)
{
    const int n = SayfaBasinaSatir(ayar);
    // Page 1 holds n - 1 data rows under a heading and n without one, so page 2 starts at row n or
    // n + 1.
    const int basliksiz = ayar.basliklar ? 0 : 1;
    if (sayfa <= 1)
        return 1;
    if (sayfa == 2)
        return n + basliksiz;
    // Repeated headings cost one row on each page from 2 up to the one before this, hence sayfa -
    // 2. With n = 47, page 3 starts at 93 with repeated headings, at 94 with a heading on page 1
    // alone and at 95 with none.
    return (sayfa - 1) * n - (ayar.basliklar && ayar.basliklarHerSayfaya ? sayfa - 2 : 0) + basliksiz;
}

int SonSatir(const SayfaAyarlari& ayar, int sayfa, int satirlar)
{
    // A heading takes one of the page's rows. With n = 47 and repeated headings page 2 runs from
    // 47 to 92. On an empty grid the result is 0, below the first row, so the row loop does not
    // run.
    const int son = IlkSatir(ayar, sayfa) + SayfaBasinaSatir(ayar) - 1 - (BaslikSatiriVar(ayar, sayfa) ? 1 : 0);
    return std::min(son, satirlar);
}

// The width is returned before the fit ratio; SayfaOlustur multiplies it in itself.
double CizelgeGenisligi(const SayfaAyarlari& ayar, const grid::SpreadGrid& izgara)
{
    double mm = 0;
    for (int c = ilkSutun(ayar); c <= izgara.maxCols(); ++c)
        if (c == 0 || !izgara.isColHidden(c))
            mm += sutunMm(izgara, c);
    return mm;
}

namespace {

using report::PageItem;

report::FontSpec yazi(double punto, bool kalin)
{
    report::FontSpec f;
    // Sizes are scaled by the fit, so a floor of 1 point keeps a small ratio from producing a zero
    // size.
    f.size = std::max(1.0, punto);
    f.bold = kalin;
    return f;
}

double twip(double mm)
{
    return report::millimetresToTwips(mm);
}

double satirYuksekligi(const report::FontSpec& f)
{
    return QFontMetricsF(report::toQFont(f)).height();
}

PageItem cizgi(double x1, double y1, double x2, double y2)
{
    PageItem c;
    c.kind = report::ItemKind::Line;
    c.rect = QRectF(QPointF(twip(x1), twip(y1)), QPointF(twip(x2), twip(y2)));
    c.lineWidth = 10;
    return c;
}

}  // namespace

report::Page SayfaOlustur(const grid::SpreadGrid& izgara, const SayfaAyarlari& ayar, int sayfa)
{
    using report::HAlign;
    using report::VAlign;
    const KagitTuru& kagit = KagitTuruBul(ayar.kagit);
    report::Page p;
    p.paper.code = int(report::PaperCode::Custom);
    p.paper.customWidth = int(std::lround(twip(kagit.genislikMm)));
    p.paper.customHeight = int(std::lround(twip(kagit.yukseklikMm)));
    // The page margins are zero because the user's margins are already part of the coordinates
    // below.
    p.margins = {0, 0, 0, 0};
    p.number = sayfa;
    p.count = SayfaSayisi(ayar, izgara.maxRows());
    const double genislikTwip = twip(kagit.genislikMm);

    const double fit = ayar.sigdirma;
    const double genislik = CizelgeGenisligi(ayar, izgara) * fit;
    // Centring ignores the left margin: a 100 mm table on 210 mm paper starts at 105 - 50 = 55 mm.
    const double x0 = ayar.ortala ? kagit.genislikMm / 2 - genislik / 2 : ayar.sol;
    const double y0 = ayar.ust;
    const double satirBoyu = kSatirMm * fit;

    // The rows of this page: the heading line first when the page carries it.
    QList<int> satirlar;
    if (BaslikSatiriVar(ayar, sayfa))
        satirlar << 0;
    for (int r = IlkSatir(ayar, sayfa); r <= SonSatir(ayar, sayfa, izgara.maxRows()); ++r)
        satirlar << r;

    const double alt = y0 + satirBoyu * satirlar.size();
    p.items.push_back(cizgi(x0, y0, x0 + genislik, y0));
    p.items.push_back(cizgi(x0, y0, x0, alt));
    // One line under each row; together with the top and left lines above and the line right of
    // each column below, this closes the table.
    for (int i = 1; i <= satirlar.size(); ++i)
        p.items.push_back(cizgi(x0, y0 + i * satirBoyu, x0 + genislik, y0 + i * satirBoyu));
    double x = x0;
    for (int c = ilkSutun(ayar); c <= izgara.maxCols(); ++c) {
        if (c > 0 && izgara.isColHidden(c))
            continue;
        x += sutunMm(izgara, c) * fit;
        p.items.push_back(cizgi(x, y0, x, alt));
    }

    // Titles centred on the paper, at half the top and bottom margin.
    const report::FontSpec baslikYazisi = yazi(10 * fit, true);
    const auto ortaYaz = [&](const QString& ad, const QString& yazilan, double yMm) {
        const double h = satirYuksekligi(baslikYazisi);
        // The box reaches one text height above and below yMm, so middle alignment puts the text's
        // centre on that height.
        p.items.push_back(report::textItem(ad, QRectF(0, twip(yMm) - h, genislikTwip, 2 * h),
                                           yazilan, baslikYazisi, HAlign::Center, VAlign::Middle));
    };
    if (!ayar.ustBaslik.isEmpty() && (sayfa == 1 || ayar.ustBaslikHerSayfaya))
        ortaYaz(QStringLiteral("Ust_Baslik"), ayar.ustBaslik, ayar.ust / 2);
    if (!ayar.altBaslik.isEmpty() && (sayfa == 1 || ayar.altBaslikHerSayfaya))
        ortaYaz(QStringLiteral("Alt_Baslik"), ayar.altBaslik, kagit.yukseklikMm - ayar.alt / 2);

    // The date and page numbers keep 9 points whatever the fit, unlike the titles and cells.
    const report::FontSpec kucuk = yazi(9, false);
    const double kucukBoy = satirYuksekligi(kucuk);
    if (!ayar.tarih.isEmpty() && (sayfa == 1 || ayar.tarihHerSayfaya))
        p.items.push_back(report::textItem(
            QStringLiteral("Tarih"), QRectF(0, twip(3), twip(kagit.genislikMm - 10), kucukBoy),
            ayar.tarih, kucuk, HAlign::Right, VAlign::Top));
    // sayfaNo is the main switch; the top and bottom flags choose the places and may both be set.
    if (ayar.sayfaNo) {
        const QString no = QString::number(sayfa);
        if (ayar.sayfaNoUst)
            p.items.push_back(report::textItem(QStringLiteral("Sayfa_No_Ust"),
                                               QRectF(0, twip(3), genislikTwip, kucukBoy), no,
                                               kucuk, HAlign::Center, VAlign::Top));
        if (ayar.sayfaNoAlt)
            p.items.push_back(report::textItem(
                QStringLiteral("Sayfa_No_Alt"),
                QRectF(0, twip(kagit.yukseklikMm - 3) - kucukBoy, genislikTwip, kucukBoy), no,
                kucuk, HAlign::Center, VAlign::Bottom));
    }

    // The cells: 0.75 mm from the column's line, centred in the row, cut with "..." to the
    // column less 0.75 mm on either side.
    const report::FontSpec hucreYazisi = yazi(8 * fit, false);
    const report::FontSpec kalin = yazi(8 * fit, true);
    const QFontMetricsF duzOlcu(report::toQFont(hucreYazisi));
    const QFontMetricsF kalinOlcu(report::toQFont(kalin));
    for (int i = 0; i < satirlar.size(); ++i) {
        const int r = satirlar[i];
        const double ust = y0 + i * satirBoyu;
        double sol = x0;
        for (int c = ilkSutun(ayar); c <= izgara.maxCols(); ++c) {
            if (c > 0 && izgara.isColHidden(c))
                continue;
            const double en = sutunMm(izgara, c) * fit;
            const QString yazilan =
                c == 0 ? (r == 0 ? QString() : QString::number(r)) : izgara.text(r, c);
            const bool koyu = r == 0 || c == 0;
            // Heading and number cells are measured with the bold metrics because they are drawn
            // bold. A 20 mm column leaves 18.5 mm for the text.
            const QString sigan =
                MetniSigdir(koyu ? kalinOlcu : duzOlcu, yazilan, twip(en - 0.75 * 2));
            if (!sigan.isEmpty())
                p.items.push_back(report::textItem(
                    QStringLiteral("Hucre"),
                    QRectF(twip(sol + 0.75), twip(ust), twip(en - 0.75), twip(satirBoyu)), sigan,
                    koyu ? kalin : hucreYazisi, HAlign::Left, VAlign::Middle));
            // The same columns are skipped and the same widths added as in the line loop above,
            // which keeps the texts inside their lines.
            sol += en;
        }
    }
    return p;
}

report::Document SayfalariOlustur(const grid::SpreadGrid& izgara, const SayfaAyarlari& ayar)
{
    report::Document belge;
    const int son = SayfaSayisi(ayar, izgara.maxRows());
    for (int s = 1; s <= son; ++s)
        belge.appendPage(SayfaOlustur(izgara, ayar, s));
    return belge;
}

}  // namespace nuvri::freelists
