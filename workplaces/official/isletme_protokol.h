// "(Form 1) İşletme ve Meslek Alanlarını Tespit Protokolu": one protocol page per ticked
// workplace with the three values the records do not hold, five signatories and the quotas
// stored by the Form 2 window.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QFrame;
class QLineEdit;

namespace nuvri {

class isletme_protokol : public BelgePenceresi {
    Q_OBJECT
public:
    explicit isletme_protokol(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_isletmeler; }
    grid::SpreadGrid* sprBilgi() const { return m_bilgi; }
    bool baskiPaneliAcik() const;

    // "&Devam Et": the print grid from the ticked rows, then the protocol (or the warning when
    // nothing is ticked).
    void Yazdir();
    // Fills the print grid from the ticked rows; false when none is ticked.
    bool BilgileriTopla();

private:
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_bilgi = nullptr;
    QFrame* m_baskiPaneli = nullptr;
    QLineEdit* m_onay[5] = {}; // text1, txt_koord_mdyrd, txt_sektor_sef, text2, text3
};

} // namespace nuvri
