// "GELİŞİM TABLOSU BİLGİLERİ": the work items of every field and branch, typed straight into
// the item grid; every change of a cell stores what the clerk changed of the field and branch's
// items, merged with the items stored then (GelisimCalismalariniKaydet).
#pragma once

#include "core/documents/BelgePenceresi.h"

namespace nuvri {

class Frm_GelisimTablosuBilgileri : public BelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_GelisimTablosuBilgileri(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_ALAN() const { return m_alanlar; }
    grid::SpreadGrid* SPR_ALAN_DALLARI() const { return m_dallar; }
    grid::SpreadGrid* SPR_GELISIM() const { return m_gelisim; }

    // The branches of the active field, then the items of the first branch.
    void alanSecildi(int satir);
    // The items of the branch in that row.
    void dalSecildi(int satir);
    // Stores the item grid for the current field and branch. Refused without the write right
    // (the grid shows the stored items again), or for a text too long or a failed store (the
    // typing stays for the clerk to mend); the stored items stay as they were either way. An
    // item another clerk changed too is refused with the message and the grid shows the items
    // as stored; after a save that kept another clerk's items the grid shows them too.
    bool Kaydet();
    // "Gelişim Satırı Sil": removes the active item row and stores the rest.
    void SatirSil();

private:
    QString gecerliAlan() const;
    QString gecerliDal() const;
    void calismalariYukle();
    // Shows the items, with the active row kept where it was when it still exists.
    void calismalariGoster(const QStringList& calismalar, int etkinSatir = 1);

    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_dallar = nullptr;
    grid::SpreadGrid* m_gelisim = nullptr;
    // Per item row, the stored item it showed when filled or last saved (empty for a row added
    // since), and the items of rows deleted since the last save: what the save merges by.
    QStringList m_okunanlar;
    QStringList m_silinenler;
};

} // namespace nuvri
