// "Öğrenci için Toplu Alan İşleme": students collected by their numbers, or all of them, get one
// field of study and one sub-field (the development-table number) at once.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class ogrenci_toplu_altbolum_isleme : public QDialog {
    Q_OBJECT
public:
    // Columns of the grid; 5 to 7 hold the found student's number and names as stored, hidden.
    enum Sutun {
        Numara = 1,
        Adi,
        Soyadi,
        Sinif,
        KayitliNo,
        KayitliAdi,
        KayitliSoyadi,
        SutunSayisi = KayitliSoyadi
    };

    explicit ogrenci_toplu_altbolum_isleme(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_izgara; }

    // Choosing a field: its sub-fields become the choices of the second box.
    void AlanSecildi();
    // "Tüm Öğrenciler Ekrana Gelsin mi?" ticked: every student into the grid.
    void TumOgrencileriGetir();
    // The number of the row looked up, the row filled with its student; false when not found.
    bool SatiriDoldur(int satir);
    void SatirEkle(); // "&Satır Ekle"
    void SatirSil();  // "Satır S&il"
    void Kaydet();    // "&Kaydet"
    void reject() override;

private:
    void satiriBosalt(int satir);
    void enterBasildi(int satir);

    grid::SpreadGrid* m_izgara = nullptr;
    QComboBox* m_alan = nullptr;
    QComboBox* m_altBolum = nullptr;
    QCheckBox* m_tumu = nullptr;
    QPushButton* m_kaydet = nullptr;
};

} // namespace nuvri
