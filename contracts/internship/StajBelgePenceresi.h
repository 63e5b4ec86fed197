// The internship letter, check and evaluation windows: one family over the workplace list and
// the student list of the ticked workplaces; each member adds its inputs and its document.
#pragma once

#include "contracts/internship/StajBelgeleri.h"
#include "core/documents/BelgePenceresi.h"

#include <QList>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace nuvri {

class IsaretResimCifti;

class StajBelgePenceresi : public BelgePenceresi {
    Q_OBJECT
public:
    StajBelgePenceresi(StajBelgesi belge, QWidget* parent = nullptr);

    StajBelgesi belge() const { return m_belge; }
    grid::SpreadGrid* isletmeler() const { return m_isletmeler; }
    grid::SpreadGrid* ogrenciler() const { return m_ogrenciler; }
    // The skill criteria (the evaluation window only; null otherwise).
    grid::SpreadGrid* kriterler() const { return m_kriterler; }

    // Fills the workplace grid with every workplace, unticked.
    void ISLETME_YUKLE();
    // "&Öğrenci Göster": the students of the ticked workplaces.
    void OgrenciGoster();
    // Sorts the student grid by the option's column (2, 3, 4 or 7).
    void spread_sort(int sutun);
    // "&Liste Al": the member's document for the ticked students.
    void ListeAl();
    // Writes the criteria grid to its file (blank rows as one blank); the evaluation window.
    void BeceriKriterleriniKaydet();

protected:
    void cikisAdimlari() override;

private:
    void kur();
    QWidget* girdiler();
    QLineEdit* kutu(const char* ad, const QString& metin = QString());
    void kriterleriYukle();

    StajBelgesi m_belge;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_kriterler = nullptr;
    IsaretResimCifti* m_ogrenciResimleri = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QCheckBox* m_isletmeBazinda = nullptr;
    QButtonGroup* m_siralama = nullptr;
    // The inputs: date (list date), days or hours, number, start and end dates.
    QLineEdit* m_tarih = nullptr;
    QLineEdit* m_sure = nullptr;
    QLineEdit* m_sayi = nullptr;
    QLineEdit* m_baslama = nullptr;
    QLineEdit* m_bitis = nullptr;
    QRadioButton* m_yariyil1 = nullptr;
    QRadioButton* m_beceriNotu = nullptr;
};

} // namespace nuvri
