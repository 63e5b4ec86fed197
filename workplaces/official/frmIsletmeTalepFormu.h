// "İşletme Stajyer Öğrenci Talep Formu": a landscape form on which workplaces state how many
// interns they want and from when, its rows from the ticked coordinator teachers and
// workplaces; filled in by hand. Nothing is stored.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QComboBox;
class QDateEdit;

namespace nuvri {

class frmIsletmeTalepFormu : public BelgePenceresi {
    Q_OBJECT
public:
    explicit frmIsletmeTalepFormu(QWidget* parent = nullptr);

    grid::SpreadGrid* SprOgretmen() const { return m_ogretmenler; }
    grid::SpreadGrid* SprIsletme() const { return m_isletmeler; }
    grid::SpreadGrid* sprListe() const { return m_liste; }

    // Builds the print rows from the ticked teachers and workplaces.
    void ListeOlustur();
    // "Yazdır".
    void Yazdir();

private:
    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_liste = nullptr;
    QComboBox* m_ogretimYili = nullptr;
    QDateEdit* m_listeTarihi = nullptr;
};

} // namespace nuvri
