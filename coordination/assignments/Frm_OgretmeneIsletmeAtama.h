// "ÖĞRETMENLERE İŞLETME ATAMA": gives coordinator teachers workplaces and takes them away, with
// the student count of every workplace, a filter that leaves out workplaces without students
// and a search over the free workplaces.
#pragma once

#include "coordination/assignments/IsletmeAtamaPenceresi.h"

class QCheckBox;
class QLineEdit;

namespace nuvri {

class Frm_OgretmeneIsletmeAtama : public IsletmeAtamaPenceresi {
    Q_OBJECT
public:
    explicit Frm_OgretmeneIsletmeAtama(QWidget* parent = nullptr);

    // Hides the free workplaces whose name does not hold the search text (harf_sadelestir on
    // both); the teacher's own workplaces are never hidden.
    void isletme_ara();

protected:
    bool serbestListelensin(const AtamaIsletmesi& isletme) const override;

private:
    QCheckBox* m_ogrencisizler = nullptr;
    QLineEdit* m_arama = nullptr;
};

}  // namespace nuvri
