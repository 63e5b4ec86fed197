// "Devam - Devamsızlık Defteri": the students still at their workplace, ticked, and one book
// page printed per ticked student.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QCheckBox;

namespace nuvri {

class devamsizlik_defteri : public BelgePenceresi {
    Q_OBJECT
public:
    explicit devamsizlik_defteri(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    QCheckBox* Chk_ciksin() const { return m_devamsizliklar; }

    // The students whose job exit date is empty (or not stored at all), by first name.
    void ogrencileriListele();
    // "&Liste Al": the book pages of the ticked students in the preview.
    void Yazdir();

private:
    void kur();

    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_devamsizliklar = nullptr;
};

}  // namespace nuvri
