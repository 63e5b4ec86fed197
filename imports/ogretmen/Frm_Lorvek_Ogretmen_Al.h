// Teachers of the timetable product into KoordinatorBilgisi (new ones added, known ones given
// the source's e-mail), opened from the teacher record window.
#pragma once

#include "imports/ogretmen/LorvekPenceresi.h"

namespace nuvri {

class Frm_Lorvek_Ogretmen_Al : public LorvekPenceresi {
    Q_OBJECT
public:
    explicit Frm_Lorvek_Ogretmen_Al(QWidget* parent = nullptr);

protected:
    bool listele(ogretmen::LorvekKaynagi& kaynak) override;
    QString onaySorusu() const override;
    void aktar() override;
};

} // namespace nuvri
