// "Turizm/Sağlık Meslek Staj Sözleşmesi": classes ticked, their students listed and ticked, and
// the health contract (type I or II) or the tourism contract (front and back) of every ticked
// student printed into one preview.
#pragma once

#include "contracts/healthtourism/TipSozlesme.h"
#include "core/documents/BelgePenceresi.h"

class QLabel;
class QLineEdit;

namespace nuvri {

class IsaretResimCifti;

class ogrenci_tip_sozlesme : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogrenci_tip_sozlesme(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* v2() const { return m_siniflar; }

    // "Tümünü İşaretli": ticks every class, then clears them all, and so on.
    void TumSiniflar();
    // "&Öğrenci Göster": the students of the ticked classes, by first name.
    void OgrenciGoster();
    // The health contracts and the tourism contract of the ticked students.
    void Yazdir(TipSozlesmeDuzeni duzen);

protected:
    void okumaHatasi(const db::Error& hata) override;

private:
    void kur();
    TipSozlesmeGirdileri girdiler() const;

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    IsaretResimCifti* m_ogrenciResimleri = nullptr;
    QPushButton* m_tumSiniflar = nullptr;
    bool m_tumuSecili = false;
    QLineEdit* m_baslangic = nullptr;
    QLineEdit* m_bitis = nullptr;
    QLineEdit* m_ucret = nullptr;
    QLabel* m_numara = nullptr; // Label2
    QLabel* m_veli = nullptr;   // Label4
};

} // namespace nuvri
