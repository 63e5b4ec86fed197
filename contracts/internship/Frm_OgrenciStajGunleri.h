// "ÖĞRENCİ STAJ GÜNLERİ": the internship days of the students of the ticked classes, typed,
// saved, taken over from the previous school year and printed.
#pragma once

#include "core/documents/BelgePenceresi.h"

#include <memory>

class QResizeEvent;
class QShowEvent;

namespace nuvri {

class IsaretResimCifti;
class UzunIslem;

class Frm_OgrenciStajGunleri : public BelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_OgrenciStajGunleri(QWidget* parent = nullptr);

    grid::SpreadGrid* siniflar() const { return m_siniflar; }
    grid::SpreadGrid* ogrenciler() const { return m_ogrenciler; }
    grid::SpreadGrid* liste() const { return m_liste; }

    void SiniflariYukle();
    void StajSuresiBasliklariniYaz();
    // "Öğrencileri Göster".
    void StajOgrencileriniListele();
    // "DEĞİŞTİRİLEN BİLGİLERİ KAYDET".
    void StajSureleriniKaydet();
    // "Seçili Öğrencilerin Bir Önceki Yıldan Bilgilerini Güncelle".
    void OncekiYildanGuncelle();
    // "Yazdır".
    void Yazdir();

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void kur();
    // Places the two group captions over their columns.
    void grupBasliklariniYerlestir();
    void hucreDegisti(int satir, int sutun);
    // The progress of a run over the ticked rows in the window's frame, started at its first row:
    // the k-th of n rows for the student named; false once the clerk stopped it.
    bool ilerle(std::unique_ptr<UzunIslem>& islem, int k, int n, const QString& ad);

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_liste = nullptr;
    IsaretResimCifti* m_ogrenciResimleri = nullptr;
    QLineEdit* m_listeTarihi = nullptr;
    QLabel* m_kayitli = nullptr;
    QLabel* m_degisen = nullptr;
    BaskiGostergesi m_gosterge;
    bool m_yukleniyor = false;
};

} // namespace nuvri
