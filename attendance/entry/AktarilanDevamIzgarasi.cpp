/*
 * Builds and serves a grid for a month of attendance brought in from elsewhere, on top of the
 * shared helpers of DevamIzgarasi. The grid is created first, then rows are written, day cells are
 * put into normal form as they are typed, rows are read back for the save, and the recomputed
 * totals are written last. The grid itself carries the state between these steps: the flag as
 * text, the day kinds as background colours, and dark red for totals not yet recomputed.
 */
#include "attendance/entry/AktarilanDevamIzgarasi.h"

#include "attendance/entry/DevamIzgarasi.h"
#include "platform/grid/SpreadGrid.h"

namespace nuvri {

namespace {

using S = AktarilanDevamSutunlari;

} // namespace

QColor AktarimKoyuKirmizisi()
{
    return QColor(192, 0, 0);
}

grid::SpreadGrid* AktarilanDevamIzgarasi(QWidget* ust, const QString& ad, const QStringList& gizliBasliklar)
{
    // The ten headings take columns 1 to 10, the days follow from IlkGunSutunu (11), and the
    // hidden headings start at AdiSutunu (42). Adding a front heading would shift them all away
    // from the enum.
    grid::SpreadGrid* g = DevamOgrenciIzgarasi(
        ust,
        {QStringLiteral("Öğrenci No"), QStringLiteral("Öğrenci Adı Soyadı"), QStringLiteral("Sınıfı"),
         QStringLiteral("İşletme Günleri"), QStringLiteral("İşlt Dvm Geldi"), QStringLiteral("Dv"),
         QStringLiteral("İz"), QStringLiteral("Rp"), QStringLiteral("Tp Dv"), QStringLiteral("SGK Gün")},
        {7, 18, 6, 12, 5, 3, 3, 3, 4, 4}, gizliBasliklar, S::NoSutunu);
    g->setObjectName(ad);
    for (int c = S::NoSutunu; c <= S::SgkGunSutunu; ++c)
        if (c != S::GeldiSutunu)
            g->setLocked(-1, c, true);
    // With six hidden headings the last column is 42 + 6 - 1 = 47, which is TcSutunu. The row
    // writer fills columns up to that one, so fewer than six would not be enough.
    const int son = S::AdiSutunu + static_cast<int>(gizliBasliklar.size()) - 1;
    for (int c = S::AdiSutunu; c <= son; ++c) {
        g->setLocked(-1, c, true);
        if (c != S::OgretmenSutunu)
            g->setColHidden(c, true);
    }
    g->setColWidth(S::OgretmenSutunu, 18);
    return g;
}

void AktarilanDevamSatiriniYaz(grid::SpreadGrid& g, int r, const DevamOgrencisi& o, bool geldi,
                               const SgkAyToplamlari& sgk, const DonemHucreleri& hucreler)
{
    HucreMetni(g, r, S::NoSutunu, o.numara);
    HucreMetni(g, r, S::AdSoyadSutunu, o.adi + u' ' + o.soyadi);
    HucreMetni(g, r, S::SinifSutunu, o.sinif);
    HucreMetni(g, r, S::IsletmeGunleriSutunu, o.isletmeGunAciklamasi);
    // The flag is stored as the text 1 or 0, and the reader takes only 1 as true.
    HucreMetni(g, r, S::GeldiSutunu, geldi ? QStringLiteral("1") : QStringLiteral("0"));
    SgkToplamlariniYaz(g, r, S::DvSutunu, sgk);
    for (int c = S::DvSutunu; c <= S::SgkGunSutunu; ++c)
        HucreYaziRengi(g, r, c, AktarimKoyuKirmizisi());
    GunHucreleriniYaz(g, r, S::IlkGunSutunu, hucreler);
    HucreMetni(g, r, S::AdiSutunu, o.adi);
    HucreMetni(g, r, S::SoyadiSutunu, o.soyadi);
    HucreMetni(g, r, S::OgretmenSutunu, o.koordinator);
    HucreMetni(g, r, S::DesenSutunu, o.isletmeGunDeseni);
    HucreMetni(g, r, S::TcSutunu, o.tcKimlikNo);
}

OkunanDevamSatiri AktarilanDevamSatiriniOku(grid::SpreadGrid& g, int r)
{
    // An invalid QColor removes the cell's own text colour, so the dark red goes before the save
    // writes new totals.
    for (int c = S::DvSutunu; c <= S::SgkGunSutunu; ++c)
        HucreYaziRengi(g, r, c, QColor());
    return {g.text(r, S::GeldiSutunu).trimmed() == QLatin1String("1"), GunKodlariniOku(g, r, S::IlkGunSutunu),
            GunRenkleriniOku(g, r, S::IlkGunSutunu)};
}

void AktarilanToplamlariYaz(grid::SpreadGrid& g, const std::vector<SgkAyToplamlari>& toplamlar, int kaydedilen)
{
    // Grid rows count from 1 and the vector from 0, so row 1 takes toplamlar[0]. The caller must
    // not pass a kaydedilen larger than the vector.
    for (int r = 1; r <= kaydedilen; ++r)
        SgkToplamlariniYaz(g, r, S::DvSutunu, toplamlar[size_t(r - 1)]);
}

void AktarilanGunHucresiniDuzelt(grid::SpreadGrid& g, int satir, int sutun, QString (*normal)(const QString&))
{
    // Leaves the heading row and the columns outside the days alone, so a caller may pass any
    // cell.
    if (satir < 1 || sutun < S::IlkGunSutunu || sutun > S::SonGunSutunu)
        return;
    const QString metin = g.text(satir, sutun);
    const QString duzgun = normal(metin);
    if (duzgun != metin)
        g.setText(satir, sutun, duzgun);
}

} // namespace nuvri
