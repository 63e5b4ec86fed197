// "Toplu Devam Devamsızlık Dökümleri": workplaces ticked, their students listed and ticked, and
// one school-year attendance sheet printed per ticked student.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QRadioButton;

namespace nuvri {

class devamsizlik_bildirme_formu1_toplu : public BelgePenceresi {
    Q_OBJECT
public:
    explicit devamsizlik_bildirme_formu1_toplu(QWidget* parent = nullptr);

    grid::SpreadGrid* v3() const { return m_isletmeler; }
    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    QRadioButton* Opt1() const { return m_okul; }

    // "&Öğrenci Göster": the students of the ticked workplaces, ticked.
    void OgrenciGoster();
    // "&Liste Al".
    void ListeAl();

private:
    void kur();

    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QRadioButton* m_okul = nullptr;
    QRadioButton* m_isletme = nullptr;
};

}  // namespace nuvri
