// "ÖĞRENCİ ÇALIŞMA İZİN BELGESİ": classes and workplaces ticked, their students listed by one
// query, and one work-permit certificate printed per ticked student.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QCheckBox;

namespace nuvri {

class Frm_OgrenciCalismaIzinBelgesi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_OgrenciCalismaIzinBelgesi(QWidget* parent = nullptr);

    grid::SpreadGrid* v3() const { return m_siniflar; }
    grid::SpreadGrid* v2() const { return m_isletmeler; }
    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* SPR_LISTE() const { return m_liste; }
    QCheckBox* Chk_Ayrilan() const { return m_ayrilan; }

    // "&Öğrenci Göster".
    void OgrenciGoster();
    // The print list: the ticked student rows, in grid order.
    void BASKI_LISTESI_OLUSTUR();
    // "&Liste Al": the print list, then the certificates in the preview.
    void ListeAl();

private:
    void kur();
    void siniflariListele();

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_liste = nullptr;
    QCheckBox* m_ayrilan = nullptr;
};

} // namespace nuvri
