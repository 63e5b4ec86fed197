// "ÖĞRETMENLERE İŞLETME ÖĞTRNCİ ATAMA": for one coordinator teacher at a time, gives and takes
// away workplaces, and assigns the students of one of the teacher's workplaces to the teacher
// or releases them.
#pragma once

#include "coordination/assignments/IsletmeAtamaPenceresi.h"

class QCheckBox;

namespace nuvri {

class Frm_OgretmeneIsletmeOgrenciAtama : public IsletmeAtamaPenceresi {
    Q_OBJECT
public:
    explicit Frm_OgretmeneIsletmeOgrenciAtama(QWidget* parent = nullptr);

    // The candidates and the teacher's students at the current workplace.
    void ogrenci_listesi_yukle();
    // "Öğrenci Ekle" / "Öğrenci Çıkar".
    void ogrenci_ekle();
    void ogrenci_cikar();

    grid::SpreadGrid* sprOgrenci() const { return m_ogrenciler; }
    grid::SpreadGrid* sprOgrenciAtanan() const { return m_atananlar; }

protected:
    void ogretmenTiklandi() override;
    void isletmeKaldirildi() override;

private:
    void arayuzuKur();

    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_atananlar = nullptr;
    QCheckBox* m_isletmesizler = nullptr;
    QCheckBox* m_baskalarininki = nullptr;
    QCheckBox* m_isletmeyiBosalt = nullptr;
};

}  // namespace nuvri
