// "(Form 1A) İşletme Meslek Eğitimi Öğrenci Talep Formu": for every ticked workplace the letter
// in which it asks the school for students per field, with the checklist of its suitability;
// or one blank form. Nothing is stored.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;

namespace nuvri {

class isletme_protokol_FORM1A : public BelgePenceresi {
    Q_OBJECT
public:
    explicit isletme_protokol_FORM1A(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_isletmeler; }
    grid::SpreadGrid* v3() const { return m_alanlar; }
    bool secimPaneliAcik() const;

    // A choice of the field combo: a non-blank field becomes a new row of the request list.
    void AlanSec(int sira);
    // "&Liste Al" of the chooser: the letters (or the blank form).
    void ListeAl();

private:
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    QComboBox* m_alanSecimi = nullptr;
    QCheckBox* m_bosListe = nullptr;
    QComboBox* m_ogretimYili = nullptr;
    QLineEdit* m_madde = nullptr;
    QLineEdit* m_listeTarihi = nullptr;
    QFrame* m_secimPaneli = nullptr;
};

} // namespace nuvri
