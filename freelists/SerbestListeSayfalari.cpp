#include "freelists/SerbestListeSayfalari.h"

#include "core/lib/TextHelpers.h"
#include "platform/grid/SpreadGrid.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace nuvri::freelists {

namespace {

constexpr double kSatirMm = 5;
constexpr double kBirimMm = 2;
constexpr double kMmInch = 25.4;

int ilkSutun(const SayfaAyarlari& ayar)
{
    return ayar.siraNo ? 0 : 1;
}

double sutunMm(const grid::SpreadGrid& izgara, int c)
{
    return c == 0 ? 4 * kBirimMm : izgara.colWidth(c) * kBirimMm;
}

QFont yazi(double punto, bool kalin)
{
    QFont f(QStringLiteral("Arial Tur"));
    f.setPointSizeF(std::max(1.0, punto));
    f.setBold(kalin);
    return f;
}

}  // namespace

const KagitTuru& KagitTuruBul(const QString& kod)
{
    static const KagitTuru turler[] = {
        {QStringLiteral("A4"), QStringLiteral("A4"), 211, 297},
        {QStringLiteral("GF"), QStringLiteral("Geniş Form"), 357, 282},
        {QStringLiteral("DF"), QStringLiteral("Dar Form"), 210, 282},
    };
    for (const auto& t : turler)
        if (t.kod == kod)
            return t;
    return turler[2];
}

int SayfaBasinaSatir(const SayfaAyarlari& ayar)
{
    const int kullanilan = int(std::lround(KagitTuruBul(ayar.kagit).yukseklikMm - ayar.ust - ayar.alt));
    const int satir = std::max(1, int(std::lround(kSatirMm * ayar.sigdirma)));
    return std::max(1, kullanilan / satir - 1);
}

int SayfaSayisi(const SayfaAyarlari& ayar, int satirlar)
{
    const int n = SayfaBasinaSatir(ayar);
    int ek = 0;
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
    const int basliksiz = ayar.basliklar ? 0 : 1;
    if (sayfa <= 1)
        return 1;
    if (sayfa == 2)
        return n + basliksiz;
    return (sayfa - 1) * n - (ayar.basliklar && ayar.basliklarHerSayfaya ? sayfa - 2 : 0) + basliksiz;
}

int SonSatir(const SayfaAyarlari& ayar, int sayfa, int satirlar)
{
    const int son = IlkSatir(ayar, sayfa) + SayfaBasinaSatir(ayar) - 1 - (BaslikSatiriVar(ayar, sayfa) ? 1 : 0);
    return std::min(son, satirlar);
}

double CizelgeGenisligi(const SayfaAyarlari& ayar, const grid::SpreadGrid& izgara)
{
    double mm = 0;
    for (int c = ilkSutun(ayar); c <= izgara.maxCols(); ++c)
        if (c == 0 || !izgara.isColHidden(c))
            mm += sutunMm(izgara, c);
    return mm;
}

void SayfaCiz(QPainter& boya, double dpi, const grid::SpreadGrid& izgara, const SayfaAyarlari& ayar,
              int sayfa, double oran)
{
    const KagitTuru& kagit = KagitTuruBul(ayar.kagit);
    const double nokta = dpi / kMmInch * oran;  // device dots per mm at this zoom
    const double fit = ayar.sigdirma;
    const auto mm = [&](double v) { return v * nokta; };

    boya.save();
    const double genislik = CizelgeGenisligi(ayar, izgara) * fit;
    const double x0 = ayar.ortala ? kagit.genislikMm / 2 - genislik / 2 : ayar.sol;
    const double y0 = ayar.ust;
    const double satirYuksekligi = kSatirMm * fit;

    // The rows of this page: the heading line first when the page carries it.
    QList<int> satirlar;
    if (BaslikSatiriVar(ayar, sayfa))
        satirlar << 0;
    for (int r = IlkSatir(ayar, sayfa); r <= SonSatir(ayar, sayfa, izgara.maxRows()); ++r)
        satirlar << r;

    boya.setPen(QPen(Qt::black, 0));
    const double alt = y0 + satirYuksekligi * satirlar.size();
    boya.drawLine(QPointF(mm(x0), mm(y0)), QPointF(mm(x0 + genislik), mm(y0)));
    boya.drawLine(QPointF(mm(x0), mm(y0)), QPointF(mm(x0), mm(alt)));
    for (int i = 1; i <= satirlar.size(); ++i)
        boya.drawLine(QPointF(mm(x0), mm(y0 + i * satirYuksekligi)),
                      QPointF(mm(x0 + genislik), mm(y0 + i * satirYuksekligi)));
    double x = x0;
    for (int c = ilkSutun(ayar); c <= izgara.maxCols(); ++c) {
        if (c > 0 && izgara.isColHidden(c))
            continue;
        x += sutunMm(izgara, c) * fit;
        boya.drawLine(QPointF(mm(x), mm(y0)), QPointF(mm(x), mm(alt)));
    }

    const auto ortaYaz = [&](const QString& metin, double yMm, const QFont& f) {
        boya.setFont(f);
        const QFontMetricsF olcu(f, boya.device());
        boya.drawText(QPointF(mm(kagit.genislikMm / 2) - olcu.horizontalAdvance(metin) / 2,
                              mm(yMm) + (olcu.ascent() - olcu.descent()) / 2),
                      metin);
    };
    const QFont baslikYazisi = yazi(10 * oran * fit, true);
    if (!ayar.ustBaslik.isEmpty() && (sayfa == 1 || ayar.ustBaslikHerSayfaya))
        ortaYaz(ayar.ustBaslik, ayar.ust / 2, baslikYazisi);
    if (!ayar.altBaslik.isEmpty() && (sayfa == 1 || ayar.altBaslikHerSayfaya))
        ortaYaz(ayar.altBaslik, kagit.yukseklikMm - ayar.alt / 2, baslikYazisi);

    const QFont kucuk = yazi(9 * oran, false);
    boya.setFont(kucuk);
    const QFontMetricsF kucukOlcu(kucuk, boya.device());
    if (!ayar.tarih.isEmpty() && (sayfa == 1 || ayar.tarihHerSayfaya))
        boya.drawText(QPointF(mm(kagit.genislikMm - 10) - kucukOlcu.horizontalAdvance(ayar.tarih),
                              mm(3) + kucukOlcu.ascent()),
                      ayar.tarih);
    if (ayar.sayfaNo) {
        const QString no = QString::number(sayfa);
        const double xNo = mm(kagit.genislikMm / 2) - kucukOlcu.horizontalAdvance(no) / 2;
        if (ayar.sayfaNoUst)
            boya.drawText(QPointF(xNo, mm(3) + kucukOlcu.ascent()), no);
        if (ayar.sayfaNoAlt)
            boya.drawText(QPointF(xNo, mm(kagit.yukseklikMm - 3) - kucukOlcu.descent()), no);
    }

    const QFont hucreYazisi = yazi(8 * oran * fit, false);
    QFont kalin = hucreYazisi;
    kalin.setBold(true);
    for (int i = 0; i < satirlar.size(); ++i) {
        const int r = satirlar[i];
        const double ust = y0 + i * satirYuksekligi;
        double sol = x0;
        for (int c = ilkSutun(ayar); c <= izgara.maxCols(); ++c) {
            if (c > 0 && izgara.isColHidden(c))
                continue;
            const double en = sutunMm(izgara, c) * fit;
            const QString metin = c == 0 ? (r == 0 ? QString() : QString::number(r)) : izgara.text(r, c);
            const QFont& f = (r == 0 || c == 0) ? kalin : hucreYazisi;
            boya.setFont(f);
            const QFontMetricsF olcu(f, boya.device());
            const double alan = mm(en - 0.75 * 2);
            boya.drawText(QPointF(mm(sol + 0.75), mm(ust + satirYuksekligi / 2) + (olcu.ascent() - olcu.descent()) / 2),
                          MetniSigdir(olcu, metin, alan));
            sol += en;
        }
    }
    boya.restore();
}

}  // namespace nuvri::freelists
