// "ÖĞRENCİ TOPLU BİLGİ ATAMA": one piece of student information gets a new value for many
// students at once. The clerk picks the kind, narrows the students by class, teacher,
// workplace, field and branch, lists them with their current value, puts new values into the
// rows to change (one value for all checked rows, or typed per row) and saves the checked rows.
//
// Other windows may set the text of CMB_BILGI_TURU (choosing the kind fills BILGI_COMBO) and of
// BILGI_COMBO, press CMD_GOSTER (or call Cmd_Goster_Click) and show the window.
#pragma once

#include "students/bulk/TopluBilgiAtama.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_OgrenciTopluBilgiAtama : public QDialog {
    Q_OBJECT
public:
    // Columns of the student grid; 14 to 16 hold the number and names as stored, 17 the kind's
    // column as stored when listed, hidden.
    enum Sutun {
        Isaret = 1,
        Numara,
        Tc,
        AdSoyad,
        Sinif,
        Koordinator,
        Isletme,
        Alan,
        Dal,
        Mevcut,
        YeniMetin,
        YeniTarih,
        YeniSecim,
        KayitliNo,
        KayitliAdi,
        KayitliSoyadi,
        KayitliDeger,
        SutunSayisi = KayitliDeger
    };

    explicit Frm_OgrenciTopluBilgiAtama(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_OGRENCI() const { return m_ogrenciler; }
    grid::SpreadGrid* SPR_SINIF() const { return m_siniflar; }
    grid::SpreadGrid* SPR_ISLETME() const { return m_isletmeler; }
    grid::SpreadGrid* SPR_ALAN() const { return m_alanlar; }
    grid::SpreadGrid* SPR_DAL() const { return m_dallar; }
    grid::SpreadGrid* SPR_OGRETMEN() const { return m_ogretmenler; }

    // The listing of the chosen kind's students ("Öğrencileri Göster").
    void Cmd_Goster_Click();
    // "Girilen Bilgileri İşaretli ÖğrencilereAktar": the entered value into every checked row.
    void BilgiyiAktar();
    // "İşaretli Öğrencileri Kaydet".
    void Kaydet();
    void reject() override;

private:
    void tanimlariDoldur();
    void turSecildi(int sira);
    void surekliDevamsizDegisti(bool isaretli);
    std::optional<BilgiTuru> seciliTur() const;
    int yeniDegerSutunu() const;
    // The student of a grid row, by the number and names stored when listed.
    OgrenciAnahtari satirAnahtari(int satir) const;
    // After a save: each saved row compares next time with the value stored now, and a row
    // whose value was not stored (another clerk's kept, or both changed) shows the stored one.
    void kayitliDegerleriGoster(const BilgiTuru& tur, const TopluBilgiKayitSonucu& sonuc);

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_dallar = nullptr;
    grid::SpreadGrid* m_isletmeGunleri = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QComboBox* m_tur = nullptr;
    QComboBox* m_tip = nullptr;
    QComboBox* m_alan = nullptr;
    QLineEdit* m_metin = nullptr;
    QLineEdit* m_tarih = nullptr;
    QComboBox* m_secim = nullptr;
    QCheckBox* m_devamsizlikAktar = nullptr;
    QCheckBox* m_surekliDevamsiz = nullptr;
    AtamaTanimlari m_tanimlar;
    bool m_okulSgkTarihleri = false;
    bool m_geriAliniyor = false; // the window itself resets "Sürekli Devamsız"
};

} // namespace nuvri
