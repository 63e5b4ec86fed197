// The day grid of the windows that bring a month of attendance in from elsewhere and let the
// clerk correct it before it is stored (the Morvu import, the staged e-Okul attendance): the
// student's columns, the workplace's "came back" flag, the five insurance totals in dark red
// until the save recomputes them, the 31 day cells with their colours, and hidden columns that
// carry the student's names and work-day pattern. Each window adds its own hidden columns after
// TcSutunu and its own day colours and code rules.
#pragma once

#include "attendance/entry/DevamOgrencileri.h"
#include "attendance/entry/OgretmenDevamGirisi.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// The grid's columns; a window's own columns follow TcSutunu.
struct AktarilanDevamSutunlari {
    enum Sutun {
        NoSutunu = 1,
        AdSoyadSutunu = 2,
        SinifSutunu = 3,
        IsletmeGunleriSutunu = 4,
        GeldiSutunu = 5,
        DvSutunu = 6,
        SgkGunSutunu = 10,
        IlkGunSutunu = 11,
        SonGunSutunu = 41,
        AdiSutunu = 42,
        SoyadiSutunu = 43,
        IsletmeSutunu = 44,
        OgretmenSutunu = 45,
        DesenSutunu = 46,
        TcSutunu = 47,
    };
};

// The grid (DevamOgrenciIzgarasi) with the headings of the hidden columns from AdiSutunu on:
// every column locked but the flag and the days, the hidden ones hidden but the teacher's.
grid::SpreadGrid* AktarilanDevamIzgarasi(QWidget* ust, const QString& ad, const QStringList& gizliBasliklar);

// Writes row `satir` as the student's month came in (the grid has its rows already; the caller
// fills inside an IzgaraDolumu).
void AktarilanDevamSatiriniYaz(grid::SpreadGrid& izgara, int satir, const DevamOgrencisi& ogrenci, bool geldi,
                               const SgkAyToplamlari& sgk, const DonemHucreleri& hucreler);

// What the clerk leaves in a row for the save; the totals' dark red is taken off as it is read.
struct OkunanDevamSatiri {
    bool geldi = false;
    GunMetinleri kodlar;
    GunRenkleri renkler{};
};
OkunanDevamSatiri AktarilanDevamSatiriniOku(grid::SpreadGrid& izgara, int satir);

// After a save: the recomputed totals of the rows saved, from the first row on.
void AktarilanToplamlariYaz(grid::SpreadGrid& izgara, const std::vector<SgkAyToplamlari>& toplamlar, int kaydedilen);

// A day cell typed into: its normal form by the window's rule.
void AktarilanGunHucresiniDuzelt(grid::SpreadGrid& izgara, int satir, int sutun, QString (*normal)(const QString&));

// The dark red the import windows mark with: totals that are not yet those of the stored month,
// and (Morvu) codes that lie on a holiday.
QColor AktarimKoyuKirmizisi();

} // namespace nuvri
