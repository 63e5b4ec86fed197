// "VELİ VE İŞLETME STAJ ONAY BELGELERİ": classes ticked, their students listed, students ticked,
// and the parent's permission or the workplace's acceptance printed on A4, A5 or two to a
// landscape page, or one of the three Covid-19 documents.
#pragma once

#include "contracts/approval/OnayBelgeleri.h"
#include "core/documents/BelgePenceresi.h"

class QDateEdit;
class QLineEdit;
class QRadioButton;

namespace nuvri {

class Frm_StajOnayiVeliIsletme : public BelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_StajOnayiVeliIsletme(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_SINIF() const { return m_siniflar; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_ogrenciler; }
    // The print list the last print built.
    const QList<QStringList>& SPR_LISTE() const { return m_liste; }

    // The class grid: every class with its level, by level, then code.
    void SINIFLARI_LISTELE();
    // "&Göster": the students of the ticked classes.
    void OGRENCI_GOSTER();
    // "Liste Al": the parent's or the workplace's document on the chosen paper.
    void ListeAl();
    // "COVİD_19 YAZDIR": the parent's or the workplace's Covid document.
    void CovidYazdir();
    // "COVİD_19 YAZDIR (Veli İşletme Tek Sayfada)": both petitions, each student twice.
    void CovidTekSayfaYazdir();
    // The options as the window shows them.
    OnaySecenekleri secenekler() const;

protected:
    void okumaHatasi(const db::Error& hata) override;

private:
    void kur();
    // Fills the print list from the ticked students.
    void BASKI_LISTESI_OLUSTUR(bool ikiKopya, bool kapanisSatiri);
    void yazdir(OnayDuzeni duzen);

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QList<QStringList> m_liste;
    QRadioButton* m_veliIzni = nullptr;
    QRadioButton* m_a4 = nullptr;
    QRadioButton* m_a5 = nullptr;
    QRadioButton* m_ikiTane = nullptr;
    QRadioButton* m_mesleki = nullptr;
    QRadioButton* m_ogrenciden = nullptr;
    QLineEdit* m_baslama = nullptr;
    QLineEdit* m_bitis = nullptr;
    QDateEdit* m_listeTarihi = nullptr;
};

} // namespace nuvri
