// "İŞLETME TANITIM FORMU": one introduction page per ticked workplace with every detail of its
// record, under an explanation text the clerk edits and ISLETMETANITIMFORMU.INI keeps.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QCheckBox;

namespace nuvri {

class KayitMetniKutusu;

class Frm_IsletmeTanitimFormu : public BelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_IsletmeTanitimFormu(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_ISLETME() const { return m_isletmeler; }
    // Fills the workplace grid (all ticked); without students left out while the option is on.
    void IsletmeleriListele();
    // "YAZDIR": the text stored, then the pages.
    void Yazdir();
    // The exit, unless the text cannot be stored.
    void reject() override;

private:
    bool metniSakla();

    grid::SpreadGrid* m_isletmeler = nullptr;
    QCheckBox* m_ogrencisizOlmasin = nullptr;
    KayitMetniKutusu* m_aciklama = nullptr;
};

QString IsletmeTanitimDosyasi();

} // namespace nuvri
