// "(Form 7/a-1) Öğrenci İş Günlüğü": the blank pages of a student's work file — a diary page
// per ticked field (Form 7/a-1), the project sheet (Form 7/a), or the project sheet with a
// class line.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace nuvri {

class ogrenci_is_gunlugu : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogrenci_is_gunlugu(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_alanlar; }
    QLineEdit* wokul_adi() const { return m_okulAdi; }
    QLineEdit* wtarih() const { return m_tarih; }
    QRadioButton* Option1() const { return m_gunluk; }
    QRadioButton* Option2() const { return m_proje; }
    QCheckBox* Check1() const { return m_sinifli; }

    // "&Liste Al": the chosen pages, each in its preview.
    void devam();
    // The exit.
    void cikis() { reject(); }

private:
    grid::SpreadGrid* m_alanlar = nullptr;
    QLineEdit* m_okulAdi = nullptr;
    QLineEdit* m_tarih = nullptr;
    QRadioButton* m_gunluk = nullptr;
    QRadioButton* m_proje = nullptr;
    QCheckBox* m_sinifli = nullptr;
};

} // namespace nuvri
