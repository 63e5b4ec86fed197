// "(Form 9) Mazeret İzin Dilekçesi": classes, fields and workplaces ticked, their students
// listed and ticked, and one excuse leave petition printed per ticked student, addressed to
// the workplace or to the school.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace nuvri {

class mazeret_izin_dilekcesi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit mazeret_izin_dilekcesi(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* v2() const { return m_siniflar; }
    grid::SpreadGrid* v3() const { return m_alanlar; }
    grid::SpreadGrid* v4() const { return m_isletmeler; }
    QGroupBox* Frame3() const { return m_baskiPaneli; }

    // "&Göster": the students of every ticked class, field and workplace.
    void Goster();
    // "&Liste Al": the principal and today's date again, then the print panel shown or hidden.
    void ListeAl();
    // "&Devam Et": the petitions of the ticked students in the preview.
    void Yazdir();

private:
    void kur();

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QLineEdit* m_unvan = nullptr;
    QRadioButton* m_isletmeye = nullptr;
    QRadioButton* m_okula = nullptr;
    QGroupBox* m_baskiPaneli = nullptr;
    QLineEdit* m_mudur = nullptr;
    QLineEdit* m_tarih = nullptr;
    QDateEdit* m_baslama = nullptr;
    QDateEdit* m_bitis = nullptr;
    QLineEdit* m_gun = nullptr;
    QLineEdit* m_saat = nullptr;
};

}  // namespace nuvri
