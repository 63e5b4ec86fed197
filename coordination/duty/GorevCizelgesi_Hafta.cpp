// The weekly duty schedule window: the week grid, its marked cells and their operations.
#include "coordination/duty/GorevCizelgesi.h"

#include "platform/grid/SpreadGrid.h"

#include <QMenu>
#include <QTableWidget>

#include <set>

namespace nuvri {

// Shows the week table m_tablo in the grid and runs the cell operations on it. An operation
// gathers the marked cells as (period, weekday) pairs, lets a free function change m_tablo, then
// redraws the whole grid; assigning or removing a workplace also rewrites the hour counts in the
// workplace list. Grid columns count from 1 and the first is no weekday, so weekday 1 stands in
// column 2.
void GorevCizelgesi::haftaGoster()
{
    // A free cell has the window's own background, a busy one the busy colour.
    const QColor bos = m_haftalik->table()->palette().color(QPalette::Base);
    for (int p = 1; p <= HaftaTablosu::kDonemSayisi; ++p) {
        for (int gun = 1; gun <= kHaftaGunSayisi; ++gun) {
            const HaftaHucresi& h = m_tablo.hucre(p, gun);
            m_haftalik->setText(p, gun + 1, h.isletme);
            m_haftalik->setCellBackColor(p, gun + 1, h.mesgul ? MesgulRengi() : bos);
        }
    }
}

void GorevCizelgesi::isletmeSaatleriniYaz()
{
    for (int r = 1; r <= m_isletmeler->maxRows(); ++r) {
        const int sayi = m_tablo.isletmeHucreSayisi(m_isletmeler->text(r, 1));
        m_isletmeler->setText(r, 4, sayi > 0 ? QString::number(sayi) : QString());
    }
}

// The set drops cells shared by overlapping blocks and sorts by period, then weekday. With one
// marked cell or none the active cell counts instead, and the list stays empty when that cell lies
// outside the week table.
HucreListesi GorevCizelgesi::IsaretliHucreler() const
{
    std::set<std::pair<int, int>> hucreler;
    for (const QTableWidgetSelectionRange& blok : m_haftalik->table()->selectedRanges())
        for (int r = blok.topRow(); r <= blok.bottomRow(); ++r)
            for (int c = std::max(1, blok.leftColumn()); c <= blok.rightColumn(); ++c)
                hucreler.insert({r + 1, c});  // table column c is weekday c
    if (hucreler.size() <= 1) {
        hucreler.clear();
        const int p = m_haftalik->activeRow();
        const int gun = m_haftalik->activeCol() - 1;
        if (HaftaTablosu::icinde(p, gun))
            hucreler.insert({p, gun});
    }
    return {hucreler.begin(), hucreler.end()};
}

void GorevCizelgesi::blokIsaretiniKaldir()
{
    // Read before the selection is cleared, so that the cursor can go back to the same cell.
    const int r = m_haftalik->activeRow();
    const int c = m_haftalik->activeCol();
    m_haftalik->table()->clearSelection();
    if (r > 0 && c > 0)
        m_haftalik->goToCell(r, c);
}

template <typename Islem>
void GorevCizelgesi::hucrelereUygula(Islem&& islem, bool blokKalsin)
{
    islem(m_tablo, IsaretliHucreler());
    haftaGoster();
    if (!blokKalsin)
        blokIsaretiniKaldir();
}

void GorevCizelgesi::IsletmeyiAta()
{
    if (m_seciliIsletme.trimmed().isEmpty())
        return;
    // The nuvri:: prefix is needed: inside the class the bare name finds the member function of
    // the same name.
    hucrelereUygula([this](HaftaTablosu& h, const HucreListesi& l) { nuvri::IsletmeyiAta(h, l, m_seciliIsletme); },
                    false);
    isletmeSaatleriniYaz();
}

void GorevCizelgesi::IsletmeyiKaldir()
{
    hucrelereUygula([](HaftaTablosu& h, const HucreListesi& l) { nuvri::IsletmeyiKaldir(h, l); }, false);
    isletmeSaatleriniYaz();
}

void GorevCizelgesi::HucreleriKapat()
{
    hucrelereUygula([](HaftaTablosu& h, const HucreListesi& l) { nuvri::HucreleriKapat(h, l); }, true);
}

void GorevCizelgesi::HucreleriAc()
{
    hucrelereUygula([](HaftaTablosu& h, const HucreListesi& l) { nuvri::HucreleriAc(h, l); }, false);
}

// The active cell alone decides between opening and closing, but the operation then covers the
// whole marked block. A cell that is not busy and holds a workplace is left alone.
void GorevCizelgesi::HucreyiAcKapa()
{
    const int p = m_haftalik->activeRow();
    const int gun = m_haftalik->activeCol() - 1;
    if (!HaftaTablosu::icinde(p, gun))
        return;
    const HaftaHucresi& h = m_tablo.hucre(p, gun);
    if (h.mesgul)
        HucreleriAc();
    else if (h.isletme.trimmed().isEmpty())
        HucreleriKapat();
}

void GorevCizelgesi::MenudenIsletmeAta(int sira)
{
    if (sira < 1 || sira > m_isletmeler->maxRows())
        return;
    // IsletmeyiAta takes its workplace from m_seciliIsletme and not from sira, so the row is
    // selected before it runs.
    m_isletmeler->goToCell(sira, 1);
    m_isletmeler->setRowMode(true);
    IsletmeOgrencileriDoldur();
    IsletmeyiAta();
}

void GorevCizelgesi::menuAc(const QPoint& yer)
{
    // The grid has made the clicked cell active; a marked block it lies in stays marked.
    if (!m_menu->actions().isEmpty())
        m_menu->exec(yer);
}

}  // namespace nuvri
