// The older page renderer of a free list: paper kinds, the page arithmetic (5 mm rows, 2 mm
// per column-width unit, rows per page from the paper and margins, which grid rows each page
// carries) and the pages themselves in the report engine's page model, which one painter draws
// on the screen, the printer and a PDF alike.
#pragma once

#include "platform/report/PageModel.h"

#include <QDate>
#include <QString>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::freelists {

struct KagitTuru {
    QString kod;     // "A4", "GF", "DF" as stored
    QString metin;   // as the paper combo shows it
    double genislikMm = 0;
    double yukseklikMm = 0;
};
// A4 211 × 297, "Geniş Form" 357 × 282, "Dar Form" 210 × 282.
const KagitTuru& KagitTuruBul(const QString& kod);  // unknown: "DF"

struct SayfaAyarlari {
    QString kagit = QStringLiteral("DF");
    QString ustBaslik;
    QString altBaslik;
    bool ustBaslikHerSayfaya = false;
    bool altBaslikHerSayfaya = false;
    QString tarih;  // dd.mm.yyyy; empty: none
    bool tarihHerSayfaya = false;
    double sol = 10, sag = 10, ust = 20, alt = 20;  // mm
    bool ortala = false;
    bool siraNo = false;
    bool basliklar = true;
    bool basliklarHerSayfaya = false;
    bool sayfaNo = false;
    bool sayfaNoUst = false;
    bool sayfaNoAlt = false;
    double sigdirma = 1;  // fit ratio, 1 = none
};

// Rows a page holds: (paper height − top − bottom, whole mm) div (5 × fit, whole) − 1.
int SayfaBasinaSatir(const SayfaAyarlari& ayar);
// Pages for a grid of `satirlar` data rows.
int SayfaSayisi(const SayfaAyarlari& ayar, int satirlar);
// The first and last grid row that page `sayfa` (from 1) carries.
int IlkSatir(const SayfaAyarlari& ayar, int sayfa);
int SonSatir(const SayfaAyarlari& ayar, int sayfa, int satirlar);
// Whether the page carries the heading line.
bool BaslikSatiriVar(const SayfaAyarlari& ayar, int sayfa);
// The table width in mm (2 mm per width unit of each printed column).
double CizelgeGenisligi(const SayfaAyarlari& ayar, const grid::SpreadGrid& izgara);

// Page `sayfa` (from 1) on its paper: the table lines, the titles, the date, the page number
// and the cells, texts too wide for their column cut with "...".
report::Page SayfaOlustur(const grid::SpreadGrid& izgara, const SayfaAyarlari& ayar, int sayfa);
// Every page of the grid.
report::Document SayfalariOlustur(const grid::SpreadGrid& izgara, const SayfaAyarlari& ayar);

}  // namespace nuvri::freelists
