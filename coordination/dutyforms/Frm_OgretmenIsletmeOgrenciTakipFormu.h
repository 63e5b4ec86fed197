// The teacher-workplace-student follow-up form window: the month and week, the teachers,
// workplaces and work-day patterns to tick, the student list and its printing. The lists live
// in OgrenciTakipListesi.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"
#include "coordination/dutyforms/OgrenciTakipFormu.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace nuvri {

class Frm_OgretmenIsletmeOgrenciTakipFormu : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_OgretmenIsletmeOgrenciTakipFormu(QWidget* parent = nullptr);

    OgrenciTakipListesi& liste() { return m_liste; }
    // "ÖĞRENCİLERİ GÖSTER".
    void OGRENCI_GOSTER();
    // "YAZDIR": the listed students in the preview.
    void Yazdir();
    // After the month picker: the weeks of the new working month.
    void HaftalariYenile();

private:
    void oku();
    void gunleriGoster();
    void ogrencileriGoster();

    OgrenciTakipListesi m_liste;
    grid::SpreadGrid* m_ogretmenler = nullptr;  // SPR_OGRETMEN
    grid::SpreadGrid* m_isletmeler = nullptr;   // SPR_ISLETME
    grid::SpreadGrid* m_desenler = nullptr;     // SPR_GUNLER
    grid::SpreadGrid* m_baslangiclar = nullptr; // SPR_BASLANGIC_TARIHLERI
    grid::SpreadGrid* m_ogrenciler = nullptr;   // SPR_OGRENCI
    QComboBox* m_hafta = nullptr;
    QLabel* m_ay = nullptr;
    QCheckBox* m_barkod = nullptr;
    bool m_yukleniyor = false;
};

}  // namespace nuvri
