// Coordinator teachers' weekly duty hours from the timetable product into
// OgretmenHaftalikZaman, opened from the duty-schedule window.
#pragma once

#include "imports/ogretmen/LorvekPenceresi.h"

namespace nuvri {

class Frm_Lorvek_Program_Al : public LorvekPenceresi {
    Q_OBJECT
public:
    explicit Frm_Lorvek_Program_Al(QWidget* parent = nullptr);

protected:
    bool listele(ogretmen::LorvekKaynagi& kaynak) override;
    QString onaySorusu() const override;
    void aktar() override;
};

} // namespace nuvri
