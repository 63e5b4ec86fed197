// "(Form 3) Zümre Tutanağı": the minutes in which the field teachers' board records which
// students go to which workplace, fifteen students a page. Nothing is stored.
#pragma once

#include "core/documents/BelgePenceresi.h"

#include <array>

class QCheckBox;
class QFrame;
class QLineEdit;
class QRadioButton;

namespace nuvri {

class IsaretResimCifti;

class zumre_tutanagi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit zumre_tutanagi(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* v2() const { return m_isletmeler; }
    grid::SpreadGrid* v3() const { return m_ciftler; }
    grid::SpreadGrid* v11() const { return m_baski; }
    bool baskiPaneliAcik() const;

    // "&Öğrenci Göster": the students of the ticked workplaces and field/branch pairs, ticked.
    void OgrenciGoster();
    // Sorts the students by the chosen option (and the workplace first with "İşletme Baz").
    void Sirala();
    // The sort keys the options give now.
    QList<int> SiraSutunlari() const;
    // "&Liste Al": the ticked students copied for printing, then the print panel shown or hidden.
    void ListeAl();
    // "&Devam Et".
    void DevamEt();

private:
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ciftler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_baski = nullptr;
    IsaretResimCifti* m_ogrenciResimleri = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QCheckBox* m_isletmeBaz = nullptr;
    std::array<QRadioButton*, 4> m_siralar{}; // No, Adı, Soyadı, Alan/Dal
    QFrame* m_baskiPaneli = nullptr;
    QLineEdit* m_tarih = nullptr;
    QLineEdit* m_koordinator = nullptr;
    QLineEdit* m_alanSefi = nullptr;
    std::array<QLineEdit*, 3> m_ogretmenler{};
};

} // namespace nuvri
