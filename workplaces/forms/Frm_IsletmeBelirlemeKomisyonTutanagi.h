// "İŞLETME BELİRLEME KOMİSYON TUTANAĞI": the minutes of the commission that chose the
// workplaces for skills training — the ticked workplaces with their addresses, numbered, and
// up to twelve members' signature blocks. The members are kept in
// IsletmeBelirleme_KomisyonOnayi.ss3 (the grid's own save format), saved by "Ç&ıkış".
#pragma once

#include "core/documents/BelgePenceresi.h"

namespace nuvri {

class Frm_IsletmeBelirlemeKomisyonTutanagi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_IsletmeBelirlemeKomisyonTutanagi(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_ISLETME() const { return m_isletmeler; }
    grid::SpreadGrid* SPR_ONAYLAR() const { return m_onaylar; }
    // "&Liste Al".
    void Yazdir();

protected:
    void cikisAdimlari() override;

private:
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_onaylar = nullptr;
};

QString KomisyonUyeleriDosyasi();

} // namespace nuvri
