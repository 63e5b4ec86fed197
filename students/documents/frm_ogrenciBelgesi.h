// "Öğrenci Belgesi": classes ticked, their students listed by first name, a search that hides
// the names that do not match, and one certificate with photo per ticked student.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QCheckBox;
class QLineEdit;

namespace nuvri {

class frm_ogrenciBelgesi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit frm_ogrenciBelgesi(QWidget* parent = nullptr);

    grid::SpreadGrid* spr_sinif() const { return m_siniflar; }
    grid::SpreadGrid* spr_ogrenci() const { return m_ogrenciler; }
    QLineEdit* txt_personelara() const { return m_ara; }

    // "Öğrencileri Getir": the students of every ticked class, in grid order, by first name.
    void OgrencileriGetir();
    // Hides the students whose name does not contain the search text.
    void Ara();
    // "Liste Al": the certificates of the ticked students (hidden or not) in the preview.
    void ListeAl();

private:
    void kur();

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_tumSiniflar = nullptr;
    QCheckBox* m_tumOgrenciler = nullptr;
    QLineEdit* m_ara = nullptr;
};

} // namespace nuvri
