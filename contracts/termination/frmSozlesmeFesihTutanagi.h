// "Sözleşme Fesih Tutanağı": workplaces ticked, their students listed (all ticked), the contract
// date, the termination date and the reasons typed into the grid or copied into the ticked rows
// with the six tools, and one page of minutes printed per ticked student.
#pragma once

#include "contracts/termination/FesihTutanagi.h"
#include "core/documents/BelgePenceresi.h"

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace nuvri {

class IsaretResimCifti;

class frmSozlesmeFesihTutanagi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit frmSozlesmeFesihTutanagi(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* v2() const { return m_isletmeler; }

    // "&Öğrenci Göster": the students of the ticked workplaces, every one ticked.
    void OgrenciGoster();
    // Sorts by the option (2 "No", 3 "Adı", 4 "Soyadı").
    void Sirala(int secenek);
    // Asks, then fills or empties the tool's column of the ticked rows.
    void AraciCalistir(FesihAraci arac);
    // "&Liste Al": the minutes of the ticked students.
    void ListeAl();

protected:
    void okumaHatasi(const db::Error& hata) override;

private:
    void kur();

    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    IsaretResimCifti* m_ogrenciResimleri = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QCheckBox* m_isletmeBazinda = nullptr;
    QButtonGroup* m_siralama = nullptr;
    QDateEdit* m_sozlesmeTarihi = nullptr;
    QDateEdit* m_fesihTarihi = nullptr;
    QLineEdit* m_nedenler = nullptr;
};

} // namespace nuvri
