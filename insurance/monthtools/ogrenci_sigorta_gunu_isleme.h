// "Öğrenci Sigorta Gün ve Hesap Kontrolü": the working month of every student through the
// insurance-day engine, with the computed periods and the students without a result.
#pragma once

#include "insurance/monthtools/AySigortaKontrolu.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class ogrenci_sigorta_gunu_isleme : public QDialog {
    Q_OBJECT
public:
    explicit ogrenci_sigorta_gunu_isleme(QWidget* parent = nullptr);
    ~ogrenci_sigorta_gunu_isleme() override;

    grid::SpreadGrid* SpHesap() const { return m_hesap; }
    grid::SpreadGrid* SpHata() const { return m_hata; }
    QLabel* secilen_ay() const { return m_secilenAy; }
    QLabel* LBL_OGRENCI_SAYISI() const { return m_ogrenciSayisi; }
    QLineEdit* txtAygunSayisi() const { return m_gunSayisi; }
    QCheckBox* ChkSinif() const { return m_sinif; }
    QRadioButton* OpNumara() const { return m_numara; }
    QRadioButton* OpAdi() const { return m_adi; }
    QRadioButton* OpSoyadi() const { return m_soyadi; }
    QGroupBox* FraHesap() const { return m_fraHesap; }
    QGroupBox* FraHata() const { return m_fraHata; }

    // The month computation into the two grids.
    void AySigortaHesapla();
    // Sorts the result grid by the current sort choice.
    void SpreadSirala();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ayEtiketi();
    void cmdAySec_Click();
    void cmdHesapListe_Click();
    void cmdHataListe_Click();
    SigortaSiralama siralama() const;

    grid::SpreadGrid* m_hesap = nullptr;
    grid::SpreadGrid* m_hata = nullptr;
    QLabel* m_secilenAy = nullptr;
    QLabel* m_ogrenciSayisi = nullptr;
    QLineEdit* m_wyil = nullptr;
    QLineEdit* m_aykod = nullptr;
    QLineEdit* m_gunSayisi = nullptr;
    QCheckBox* m_sinif = nullptr;
    QRadioButton* m_numara = nullptr;
    QRadioButton* m_adi = nullptr;
    QRadioButton* m_soyadi = nullptr;
    QGroupBox* m_fraHesap = nullptr;
    QGroupBox* m_fraHata = nullptr;
    bool m_etkinlesti = false;
};

} // namespace nuvri
