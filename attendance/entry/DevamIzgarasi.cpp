// Grid and label work shared by the entry windows.
#include "attendance/entry/DevamIzgarasi.h"

#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

namespace nuvri {

// Works by position, not by date: position i goes to column ilkSutun + i - 1, so with ilkSutun 11
// position 1 is column 11 and position 31 is column 41.
void GunSutunlariniHazirla(grid::SpreadGrid& izgara, int ilkSutun, grid::SpreadGrid* ikinci, int ikinciIlkSutun,
                           QLabel* yilAy, QLabel* calismaAraligi)
{
    const DonemGunleri gunler = DonemGunleriniHazirla();
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        // A position without a day number gets an empty heading, but its column stays in place so
        // that the later ones do not shift.
        const QString baslik = gunler[i].gunNo > 0 ? QString::number(gunler[i].gunNo) : QString();
        const int sutun = ilkSutun + i - 1;
        izgara.setText(0, sutun, baslik);
        izgara.setCellBackColor(-1, sutun, GunRengiRenk(gunler[i].kapali ? GunRengi::Gri : GunRengi::Pencere));
        izgara.setLocked(-1, sutun, gunler[i].kapali);
        // The second grid receives headings only; its colours and locks are left as they are.
        if (ikinci)
            ikinci->setText(0, ikinciIlkSutun + i - 1, baslik);
    }
    const DonemEtiketleri e = DonemEtiketleriniHazirla();
    if (yilAy)
        yilAy->setText(e.yilAy);
    if (calismaAraligi)
        calismaAraligi->setText(e.calismaAraligi);
}

grid::SpreadGrid* DevamOgrenciIzgarasi(QWidget* ust, const QStringList& onBasliklar, const QList<double>& genislikler,
                                       const QStringList& arkaBasliklar, int noSutunu)
{
    auto* izgara = new grid::SpreadGrid(ust);
    izgara->setObjectName(QStringLiteral("sprOgrenci"));
    QStringList basliklar = onBasliklar;
    for (int i = 1; i <= kDevamGunSayisi; ++i)
        basliklar << QString::number(i);
    // The order of this list fixes the column numbers: front headings, days, then the rest.
    // Callers with column constants depend on it.
    basliklar << arkaBasliklar;
    izgara->setMaxCols(static_cast<int>(basliklar.size()));
    for (int c = 1; c <= basliklar.size(); ++c)
        izgara->setText(0, c, basliklar.at(c - 1));
    izgara->setMaxRows(0);
    izgara->applyLightColours();
    izgara->setColumnSortsAsNumber(noSutunu, true);
    // There may be fewer widths than front headings; the columns beyond the list keep their width.
    // More widths would run into the day columns, which are set to 2 just below.
    for (int c = 1; c <= genislikler.size(); ++c)
        izgara->setColWidth(c, genislikler.at(c - 1));
    const int ilkGun = static_cast<int>(onBasliklar.size()) + 1;
    for (int c = ilkGun; c < ilkGun + kDevamGunSayisi; ++c)
        izgara->setColWidth(c, 2);
    // Forty columns must fit beside each other: a heading may take two lines.
    QHeaderView* baslik = izgara->table()->horizontalHeader();
    baslik->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    baslik->setFixedHeight(2 * baslik->fontMetrics().lineSpacing() + 8);
    // The day numbers fit their narrow columns; the other headings may need more room.
    BasliklariSigdir(*izgara, true, 1, ilkGun - 1);
    // The second call starts after the days and runs to the last column. Without trailing headings
    // the start lies beyond the last column and the loop does nothing. Columns the caller hides
    // afterwards are still shown here, so they are measured too.
    BasliklariSigdir(*izgara, true, ilkGun + kDevamGunSayisi);
    return izgara;
}

void BasliklariSigdir(grid::SpreadGrid& izgara, bool kelimeKelime, int ilk, int son)
{
    // The headings are drawn in bold.
    QFont yazi = izgara.table()->horizontalHeader()->font();
    yazi.setBold(true);
    const QFontMetrics baslik(yazi);
    // At least 1, because the width is divided by it below.
    const int karakter = std::max(1, izgara.table()->fontMetrics().averageCharWidth());
    for (int c = ilk; c <= (son < 0 ? izgara.maxCols() : son); ++c) {
        if (izgara.isColHidden(c))
            continue;
        // Two lines hold a wrapped heading when each holds about half of it.
        const QString metin = izgara.text(0, c);
        // With wrapping, a heading 120 pixels wide whose longest word takes 80 needs the larger of
        // 120 / 2 + 20 = 80 and 80 + 10 = 90. At 7 pixels a character that gives (90 - 8) / 7,
        // about 11.7 characters.
        int piksel = baslik.horizontalAdvance(metin) / (kelimeKelime ? 2 : 1) + 20;
        // Half the heading is not enough when one word is longer than that, since wrapping happens
        // between words.
        if (kelimeKelime)
            for (const QString& kelime : metin.split(u' '))
                piksel = std::max(piksel, baslik.horizontalAdvance(kelime) + 10);
        const double gereken = double(piksel - 8) / karakter;
        if (izgara.colWidth(c) < gereken)
            izgara.setColWidth(c, gereken);
    }
}

void IzgaraGenisliginiSabitle(grid::SpreadGrid& izgara)
{
    const QTableWidget* t = izgara.table();
    // Adds up the shown columns, the row header, both frame edges and the vertical scroll bar,
    // with 4 pixels to spare. The sum is taken once, so call this after the column widths are
    // final.
    izgara.setMinimumWidth(t->horizontalHeader()->length() + t->verticalHeader()->sizeHint().width() +
                           2 * t->frameWidth() + t->verticalScrollBar()->sizeHint().width() + 4);
}

QLabel* DonemEtiketi(QWidget* ust, const QString& ad)
{
    auto* e = new QLabel(ust);
    e->setObjectName(ad);
    e->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return e;
}

void GunHucreleriniYaz(grid::SpreadGrid& izgara, int satir, int ilkSutun, const DonemHucreleri& hucreler)
{
    // Codes and colours are read from index 1, matching the day positions; index 0 is not used.
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const int sutun = ilkSutun + i - 1;
        HucreMetni(izgara, satir, sutun, hucreler.kodlar[i]);
        HucreRengi(izgara, satir, sutun, GunRengiRenk(hucreler.renkler[i]));
    }
}

// Remembers whether the model's signals were already blocked, so that a fill inside another one
// does not unblock them when it ends. Rows added during the block would go unnoticed by the view,
// which is why they must exist before.
IzgaraDolumu::IzgaraDolumu(grid::SpreadGrid& izgara)
    : m_izgara(izgara), m_onceki(izgara.table()->model()->signalsBlocked())
{
    // The view learns of the cells at once afterwards, not one signal per cell.
    m_izgara.table()->model()->blockSignals(true);
}

IzgaraDolumu::~IzgaraDolumu()
{
    m_izgara.table()->model()->blockSignals(m_onceki);
    // The view missed the change signals, so it has to be told to repaint; without this, old
    // contents could stay on the screen.
    m_izgara.table()->viewport()->update();
}

void HucreMetni(grid::SpreadGrid& izgara, int satir, int sutun, const QString& metin)
{
    if (izgara.text(satir, sutun) != metin)
        izgara.setText(satir, sutun, metin);
}

void HucreRengi(grid::SpreadGrid& izgara, int satir, int sutun, const QColor& renk)
{
    if (izgara.cellBackColor(satir, sutun) != renk)
        izgara.setCellBackColor(satir, sutun, renk);
}

// Compares before writing, with one special case: a cell without a colour of its own that is asked
// for the grid's text colour stays unset. An invalid renk on a coloured cell is written and so
// clears the colour.
void HucreYaziRengi(grid::SpreadGrid& izgara, int satir, int sutun, const QColor& renk)
{
    const QColor simdiki = izgara.cellForeColor(satir, sutun);
    // An unset colour is the grid's own text colour.
    if (simdiki != renk && (simdiki.isValid() || renk != izgara.palette().color(QPalette::Text)))
        izgara.setCellForeColor(satir, sutun, renk);
}

void HucreKilidi(grid::SpreadGrid& izgara, int satir, int sutun, bool kilitli)
{
    if (izgara.isLocked(satir, sutun) != kilitli)
        izgara.setLocked(satir, sutun, kilitli);
}

GunMetinleri GunKodlariniOku(const grid::SpreadGrid& izgara, int satir, int ilkSutun)
{
    GunMetinleri kodlar;
    // Trimming makes a cell of blanks count as an empty code.
    for (int i = 1; i <= kDevamGunSayisi; ++i)
        kodlar[i] = izgara.text(satir, ilkSutun + i - 1).trimmed();
    return kodlar;
}

GunRenkleri GunRenkleriniOku(const grid::SpreadGrid& izgara, int satir, int ilkSutun)
{
    // The braces give index 0 a defined value, since the loop fills from 1.
    GunRenkleri renkler{};
    // The day kind is recovered from the background painted by GunHucreleriniYaz, so changing a
    // cell's colour changes what is read here.
    for (int i = 1; i <= kDevamGunSayisi; ++i)
        renkler[i] = RenktenGunRengi(izgara.cellBackColor(satir, ilkSutun + i - 1));
    return renkler;
}

QString BosSifir(int sayi)
{
    return sayi == 0 ? QString() : QString::number(sayi);
}

// Writes five neighbouring cells. Totals of 2, 0, 1, 3 and 27 appear as 2, an empty cell, 1, 3 and
// 27: only the first three go through BosSifir, so a 0 stays visible in the last two.
void SgkToplamlariniYaz(grid::SpreadGrid& izgara, int satir, int ilkSutun, const SgkAyToplamlari& t)
{
    HucreMetni(izgara, satir, ilkSutun, BosSifir(t.devamsizlik));
    HucreMetni(izgara, satir, ilkSutun + 1, BosSifir(t.izin));
    HucreMetni(izgara, satir, ilkSutun + 2, BosSifir(t.rapor));
    HucreMetni(izgara, satir, ilkSutun + 3, QString::number(t.eksikGun));
    HucreMetni(izgara, satir, ilkSutun + 4, QString::number(t.sgkGunu));
    // An empty neden is written as well when the cell still has a note, so a reason from an
    // earlier fill does not remain.
    if (izgara.cellNote(satir, ilkSutun + 4) != t.neden)
        izgara.setCellNote(satir, ilkSutun + 4, t.neden);
}

QComboBox* KodListesi(QWidget* ust, DevamKodKumesi kume)
{
    auto* liste = new QComboBox(ust);
    liste->setObjectName(QStringLiteral("CMB_DEVAMSIZLIK_KODU"));
    liste->addItems(DevamsizlikKodListesi(kume));
    return liste;
}

QWidget* DevamLejandi(QWidget* ust, const QStringList& kodSatirlari)
{
    auto* alan = new QWidget(ust);
    auto* duzen = new QGridLayout(alan);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setVerticalSpacing(1);
    int satir = 0;
    // Each code line spans both columns, and satir carries on into the colour rows below.
    for (const QString& kod : kodSatirlari)
        duzen->addWidget(new QLabel(kod, alan), satir++, 0, 1, 2);
    for (const auto& [renk, ad] : {std::pair{GunRengi::Gri, QStringLiteral("Tatil")},
                                   std::pair{GunRengi::Okul, QStringLiteral("Okul")},
                                   std::pair{GunRengi::Isletme, QStringLiteral("İşletme")}}) {
        auto* kutu = new QLabel(alan);
        kutu->setFixedSize(16, 12);
        kutu->setAutoFillBackground(true);
        kutu->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #606060;")
                                .arg(GunRengiRenk(renk).name()));
        // The box and its name share a row: satir is raised only when the name is added.
        duzen->addWidget(kutu, satir, 0);
        duzen->addWidget(new QLabel(ad, alan), satir++, 1);
    }
    // The empty row after the last takes the spare height and keeps the legend together at the
    // top.
    duzen->setRowStretch(satir, 1);
    return alan;
}

QLabel* DevamNotu(QWidget* ust, const QString& metin)
{
    // The trailing underscore is needed because not is an operator word in C++.
    auto* not_ = new QLabel(metin, ust);
    not_->setWordWrap(true);
    return not_;
}

QString SurekliDevamsizNotu()
{
    return QStringLiteral("Öğrenciye \"Sürekli Devamsız\" İşaretlendiyse Devamsızlık İşlemenize gerek Yoktur. "
                          "Sigortası Hesaplanırken, Ayın Tamamında, Otomatik Olarak Devamsız Kabul Edilir.");
}

QString SomestirNotu()
{
    // The note covers the case where the setting is off: days marked S then count as absence
    // without being entered.
    return QStringLiteral("Temel Bilgilerde \"Sadece İşletmeye Gittiği Günlerde Sigorta Yatırılsın\" İşaretli "
                          "DEĞİLSE, Çalışma Takviminde ki \"S-(Sömestir ve Yaz Tatili)\"  İşaretli Günler "
                          "Otomatik Olarak Devamsızlık Sayılır.");
}

} // namespace nuvri
