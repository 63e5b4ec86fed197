// "KEMRU MORVU Programından Devamsızlık Bilgileri Alma": the working month of a Morvu school's
// attendance in a day grid (workplace days green, school days blue, holidays grey), corrected
// by the clerk, then stored with the month's insurance rows recomputed.
#pragma once

#include "attendance/entry/AktarilanDevamIzgarasi.h"
#include "attendance/entry/DevamOgrencileri.h"
#include "imports/morvu/MorvuDevamsizlikAktarimi.h"
#include "imports/morvu/MorvuPenceresi.h"

#include <optional>
#include <vector>

class QFrame;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_Morvu_Devamsizlik_Al : public MorvuPenceresi {
    Q_OBJECT
public:
    // Grid columns: those of every attendance import, then the earlier workplace.
    using enum AktarilanDevamSutunlari::Sutun;
    enum { OncekiIsletmeSutunu = TcSutunu + 1 };

    explicit Frm_Morvu_Devamsizlik_Al(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_OGRENCILER() const { return m_ogrenciler; }
    QLabel* LBL_YIL_AY() const { return m_yilAy; }
    QPushButton* CMD_AY_SEC() const { return m_aySec; }

    // The day columns of the working month (at load and after a month choice).
    void GunSutunlariniHazirla();
    void CMD_AY_SEC_Click();
    void CmdGoster_Click();
    void CmdKaydet_Click();
    // A day cell typed into: its normal form.
    void GunHucresiDegisti(int satir, int sutun);

private:
    void bosalt();

    grid::SpreadGrid* m_ogrenciler = nullptr;
    QLabel* m_yilAy = nullptr;
    QPushButton* m_aySec = nullptr;
    std::vector<DevamOgrencisi> m_satirlar;
    // The month the grid holds; none when the grid is empty.
    std::optional<morvu::MorvuDevamAyi> m_ay;
    // The month the day columns are laid out for.
    morvu::MorvuDevamAyi m_sutunAyi;
};

} // namespace nuvri
