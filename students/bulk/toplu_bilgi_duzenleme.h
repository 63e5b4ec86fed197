// "Hızlı Öğrenci Adres Düzenleme": the addresses of many students in one grid, workplace by
// workplace, checked and corrected without opening each student record.
#pragma once

#include <QDialog>

class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

struct TopluBilgiKayitSonucu;

class toplu_bilgi_duzenleme : public QDialog {
    Q_OBJECT
public:
    // Columns of the student grid; 15 to 18 hold the four address columns as listed, 19 "1" on a
    // listed row, hidden.
    enum Sutun {
        Sec = 1,
        Numara,
        Adi,
        Soyadi,
        Sinif,
        Seviye,
        Bos,
        Bolum,
        Isyeri,
        Cinsiyet,
        Adres1,
        Adres2,
        Semt,
        Il,
        ListelenenAdres1,
        ListelenenIl = ListelenenAdres1 + 3,
        Listelendi,
        SutunSayisi = Listelendi
    };

    explicit toplu_bilgi_duzenleme(QWidget* parent = nullptr);

    grid::SpreadGrid* vaSpread1() const { return m_isletmeler; }
    grid::SpreadGrid* v1() const { return m_ogrenciler; }

    void IsletmeleriListele();
    void OgrencileriListele(); // "Öğrenci Göster"
    void AdresKayit();         // "Adres Kayıt"
    void reject() override;

private:
    void sirala(int kolon);
    // After a save: each saved row compares next time with the addresses stored now, and what
    // was not stored as the clerk typed it (another clerk's kept, or both changed) shows the
    // stored address.
    void kayitliAdresleriGoster(const TopluBilgiKayitSonucu& sonuc);

    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QPushButton* m_kaydet = nullptr;
};

} // namespace nuvri
