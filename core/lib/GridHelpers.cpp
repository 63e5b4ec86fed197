// The spread-grid helpers of the windows.
#include "core/lib/GridHelpers.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace nuvri {

// A flag left out counts as false, so a call with the address alone returns the grid's text as it
// is. The comma replacement works on the result of NullTrim, not on the raw text.
QVariant GETSPRTEXT(const grid::SpreadGrid& grid, long row, long col, std::optional<bool> kirp,
                    std::optional<bool> virgulNokta)
{
    // The grid reads a cell by its address without moving the addressed or the active cell.
    QString metin = grid.text(int(row), int(col));
    if (kirp.value_or(false))
        metin = NullTrim(metin);
    // Every comma changes, so a text with several of them gets several points: "1,234,5" becomes
    // "1.234.5".
    if (virgulNokta.value_or(false))
        metin = TumunuDegistir(metin, QStringLiteral(","), QStringLiteral("."));
    return metin;
}

// The value -1 is expanded to 1 up to the grid's last row or column, so it leaves the headers
// alone, while an explicit row 0 does write a heading. With 3 rows, row -1 and column 2 write
// (1,2), (2,2) and (3,2); with no rows the range is empty and nothing is written.
void PutSprText(grid::SpreadGrid& grid, long row, long col, const QVariant& metin)
{
    const QString t = DegerMetni(metin);
    const int ilkSatir = row == -1 ? 1 : int(row);
    const int sonSatir = row == -1 ? grid.maxRows() : int(row);
    const int ilkKolon = col == -1 ? 1 : int(col);
    const int sonKolon = col == -1 ? grid.maxCols() : int(col);
    for (int r = ilkSatir; r <= sonSatir; ++r)
        for (int c = ilkKolon; c <= sonKolon; ++c)
            grid.setText(r, c, t);
}

// Both flags have three states: left out, the grid keeps its present mode; given, the mode is set
// to the value.
void SprHucreyeGit(grid::SpreadGrid& grid, long row, long col, std::optional<bool> duzenle,
                   std::optional<bool> satirModu)
{
    grid.goToCell(int(row), int(col));
    // Comes after the move, so that the editor opens or closes with the target cell already
    // active.
    if (duzenle)
        grid.setEditMode(*duzenle);
    if (satirModu) {
        // Row mode is switched off first in either case; a grid already in row mode therefore goes
        // through off and on again.
        grid.setRowMode(false);
        if (*satirModu)
            grid.setRowMode(true);
    }
}

void SpreadKolonSirala(grid::SpreadGrid& grid, long kolon, long sira)
{
    // The whole data block is selected for the sort, and this selection is not put back to what it
    // was before.
    grid.selectBlock(1, 1, grid.maxRows(), grid.maxCols());
    // The second member of the key means ascending: sira 1 or 0 gives true, 2 gives false. Row 1
    // is the first sorted row, so the headings stay out.
    grid.sortBlock(1, 1, grid.maxRows(), grid.maxCols(), {grid::SortKey{int(kolon), sira != 2}});
    // Let the sorted grid repaint now; the user's own input waits until the caller returns.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The order of the list is the priority of the keys: {3, 1} sorts by column 3 and puts rows that
// are equal there in the order of column 1.
void SpreadCokluSirala(grid::SpreadGrid& grid, const QList<int>& kolonlar)
{
    QList<grid::SortKey> anahtarlar;
    for (const int kolon : kolonlar)
        anahtarlar.append(grid::SortKey{kolon, true});
    // The header row is part of the block, as it always was; the grid never moves it.
    grid.selectBlock(0, 1, grid.maxRows(), grid.maxCols());
    grid.sortBlock(0, 1, grid.maxRows(), grid.maxCols(), anahtarlar);
}

// A caller that checks a row for duplicates passes that row's number as `atla`, so that it does
// not find itself. Rows count from 1, so 0 skips none.
long SpreadSatirBul(const grid::SpreadGrid& grid, const QString& metin, long kolon, long atla)
{
    return grid.findRow(metin, int(kolon), int(atla));
}

// Both ends are included, and an end before its start writes nothing. With sonSatir 3, sonKolon 2,
// ilkKolon 0 and ilkSatir 2 the cells are rows 2 and 3 of columns 1 and 2. The start values must
// not be -1, which PutSprText takes for every row or column.
void SprBlokDoldur(grid::SpreadGrid& grid, long sonSatir, long sonKolon, long ilkKolon, const QString& metin,
                   long ilkSatir)
{
    // Only the column has this reading of 0; an ilkSatir of 0 stays 0 and fills the header row
    // too.
    const long ilk = ilkKolon == 0 ? 1 : ilkKolon;
    for (long r = ilkSatir; r <= sonSatir; ++r)
        for (long c = ilk; c <= sonKolon; ++c)
            PutSprText(grid, r, c, metin);
}

void SpreadHucreRengi(grid::SpreadGrid& grid, long row, long col, long renk, std::optional<bool> yazi)
{
    // Tests whether the flag was passed, not what it holds: false selects the text colour just as
    // true does.
    if (yazi)
        grid.setCellForeColor(int(row), int(col), renk);
    else
        grid.setCellBackColor(int(row), int(col), renk);
}

// The new grid gets `ust` as its Qt parent. The number of columns is set before the headings, so
// that each heading has its column to go into.
grid::SpreadGrid* SutunluListeIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar,
                                const QList<double>& genislikler, bool isaretSutunu)
{
    auto* g = new grid::SpreadGrid(ust);
    g->setObjectName(ad);
    g->setMaxCols(static_cast<int>(basliklar.size()));
    for (int kolon = 1; kolon <= basliklar.size(); ++kolon) {
        g->setText(0, kolon, basliklar.at(kolon - 1));
        // The list of widths may be shorter than the headings: with three headings and two widths,
        // column 3 gets the width 10.
        g->setColWidth(kolon, genislikler.value(kolon - 1, 10));
        g->setColumnType(kolon, grid::CellType::Static);
    }
    // Must follow the loop, which has just made column 1 static and would otherwise undo the check
    // type.
    if (isaretSutunu)
        g->setColumnType(1, grid::CellType::Check);
    SpreadRenkleri(*g);
    return g;
}

grid::SpreadGrid* ListeIzgarasi(QWidget* ust, const QString& ad, const QStringList& basliklar)
{
    auto* g = new grid::SpreadGrid(ust);
    g->setObjectName(ad);
    IzgaraBasliklari(*g, basliklar);
    g->setMaxRows(0);
    // Locks as many columns as the grid has now, so it has to come after IzgaraBasliklari, which
    // sets that number.
    IzgarayiKilitle(*g);
    g->applyLightColours();
    return g;
}

// The list counts from 0 and the columns from 1, hence the shift by one. The column count follows
// the list in both directions, so a shorter list also takes columns away.
void IzgaraBasliklari(grid::SpreadGrid& izgara, const QStringList& basliklar)
{
    izgara.setMaxCols(static_cast<int>(basliklar.size()));
    for (int c = 1; c <= basliklar.size(); ++c)
        izgara.setText(0, c, basliklar.at(c - 1));
}

void IzgarayiKilitle(grid::SpreadGrid& izgara)
{
    // Row -1 addresses the whole column. Columns added after this call are not covered by it.
    for (int c = 1; c <= izgara.maxCols(); ++c)
        izgara.setLocked(-1, c, true);
}

int IzgaraSatiriBul(const grid::SpreadGrid& izgara, const QString& metin, int kolon)
{
    // Both sides go through the same trimming and upper-casing, and the sought text is prepared
    // once, outside the loop. A blank text finds the first row whose cell is blank.
    const QString aranan = TurkceBuyukHarf(metin.trimmed());
    for (int r = 1; r <= izgara.maxRows(); ++r)
        if (TurkceBuyukHarf(izgara.text(r, kolon).trimmed()) == aranan)
            return r;
    return 0;
}

// The active row may be the header row 0 or lie outside an empty list. Both become 0, which
// AktifSatiraYaz and AktifSatiriSil read as "no row" in their conditions.
int AktifSatir(const grid::SpreadGrid& izgara)
{
    const int satir = izgara.activeRow();
    return satir >= 1 && satir <= izgara.maxRows() ? satir : 0;
}

// Columns beyond the end of `metinler` keep their text: two texts change columns 1 and 2 of the
// row and nothing else.
void AktifSatiraYaz(grid::SpreadGrid& izgara, const QStringList& metinler)
{
    if (const int satir = AktifSatir(izgara))
        for (int c = 1; c <= metinler.size(); ++c)
            izgara.setText(satir, c, metinler.at(c - 1));
}

void AktifSatiriSil(grid::SpreadGrid& izgara)
{
    if (const int satir = AktifSatir(izgara))
        izgara.deleteRows(satir);
}

// The row must exist before it can become the active one. Afterwards AktifSatir gives the new row,
// so a following AktifSatiraYaz fills it. In a list of 4 rows the result is 5, in an empty one 1.
int IzgarayaSatirEkle(grid::SpreadGrid& izgara)
{
    const int satir = izgara.maxRows() + 1;
    izgara.setMaxRows(satir);
    izgara.goToCell(satir, 1);
    return satir;
}

const IsaretDugmesiMetinleri& TumuIsaretliMetinleri()
{
    // The members are filled by position: captions that tick, captions that clear, caption after
    // ticking, caption after clearing. The static object is built on the first call, and the
    // returned reference stays valid afterwards.
    static const IsaretDugmesiMetinleri metinler{{QStringLiteral("Tümü İş&aretli")},
                                                 {QStringLiteral("Tümü İş&aretsiz")},
                                                 QStringLiteral("Tümü İş&aretsiz"),
                                                 QStringLiteral("Tümü İş&aretli  ")};
    return metinler;
}

const IsaretDugmesiMetinleri& BelgeIsaretMetinleri()
{
    static const IsaretDugmesiMetinleri metinler{
        {QStringLiteral("Tümü İş&aretli"), QStringLiteral("&Tümü İşaretli")},
        {QStringLiteral("Tümü İş&aretsiz")},
        QStringLiteral("Tümü İş&aretsiz"),
        QStringLiteral("Tümü İş&aretli  ")};
    return metinler;
}

const IsaretDugmesiMetinleri& OgrenciIsaretMetinleri()
{
    static const IsaretDugmesiMetinleri metinler{{QStringLiteral("&Tümü İşaretli")},
                                                 {QStringLiteral("&Tümü İşaretsiz")},
                                                 QStringLiteral("&Tümü İşaretsiz"),
                                                 QStringLiteral("&Tümü İşaretli  ")};
    return metinler;
}

void TumunuIsaretleDegistir(grid::SpreadGrid& grid, QPushButton& dugme)
{
    TumunuIsaretleDegistir(grid, dugme, TumuIsaretliMetinleri());
}

// The caption is the only state of the toggle. With the default texts, "Tümü İş&aretli" writes "1"
// into every row and turns into "Tümü İş&aretsiz"; the next press writes "0" and brings the first
// caption back. The comparison includes the "&", so a caption with the mnemonic elsewhere must be
// listed separately.
void TumunuIsaretleDegistir(grid::SpreadGrid& grid, QPushButton& dugme, const IsaretDugmesiMetinleri& metinler)
{
    // Leaves before the caption changes, so that it does not announce a state no row is in.
    if (grid.maxRows() < 1)
        return;
    const QString baslik = dugme.text().trimmed();
    QString isaret;
    if (metinler.isaretle.contains(baslik)) {
        isaret = QStringLiteral("1");
        dugme.setText(metinler.isaretlenince);
    } else if (metinler.kaldir.contains(baslik)) {
        isaret = QStringLiteral("0");
        dugme.setText(metinler.kaldirilinca);
    } else {
        // An unknown caption leaves `isaret` empty and joins the cycle here. The caption after
        // clearing must, once trimmed, be among those that tick, or the next press would end here
        // again.
        dugme.setText(metinler.kaldirilinca);
    }
    for (int satir = 1; satir <= grid.maxRows(); ++satir)
        grid.setText(satir, 1, isaret);
}

void SpreadRenkleri(grid::SpreadGrid& grid, std::optional<long> secimRengi)
{
    grid.applyLightColours(secimRengi.value_or(grid::colours::LightSelection));
}

void SpreadRenkleriKoyu(grid::SpreadGrid& grid)
{
    grid.applyDarkColours();
}

bool SpreadExcelAktar(const grid::SpreadGrid& grid, const QString& dosyaAdi, bool baslik, long arkaRenk,
                      long yaziRengi)
{
    // The trimmed name is the one checked and used. "alt/x.xls" fails because its file name part
    // is "x.xls"; "." and ".." equal their own file name part and so need tests of their own.
    const QString ad = dosyaAdi.trimmed();
    // The file belongs in the data root itself: a name that reaches into another folder is refused.
    if (ad.isEmpty() || ad != QFileInfo(ad).fileName() || ad.contains(QLatin1Char('\\')) || ad == QLatin1String(".") ||
        ad == QLatin1String("..")) {
        ui::messageBox(QStringLiteral("\"%1\" geçerli bir dosya adı değil; Excel dosyası oluşturulmadı.").arg(dosyaAdi),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return false;
    }
    const QString hedef = oturum().gProgramYolu + QLatin1Char('/') + ad;
    QString hata;
    bool yazildi = false;
    {
        // The inner block ends the life of the busy cursor before one of the message boxes below
        // opens.
        ui::BusyCursor bekle;
        yazildi = grid.exportToSpreadsheet(hedef, QStringLiteral("Sayfa1"), baslik, grid::colorFromWin(arkaRenk),
                                           grid::colorFromWin(yaziRengi), &hata);
    }
    if (!yazildi) {
        ui::messageBox(QStringLiteral("Bilgileriniz %1 dosyasına kaydedilemedi; dosya değiştirilmedi.\n%2").arg(hedef, hata),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return false;
    }
    ui::messageBox(QStringLiteral("Bilgileriniz ") + hedef + QStringLiteral(" Dosyasına kaydedilmiştir"),
                   ui::Buttons::Ok, ui::Icon::Information);
    // The result reports the writing alone; how the opening goes does not change it.
    Gotoweb(hedef);
    return true;
}

}  // namespace nuvri
