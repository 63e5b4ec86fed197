// "Meslek Eğitimi Staj Sözleşmesi": classes ticked, their students listed with the wage owed to
// each, students ticked (or typed in on a row added with Enter), and the contract of every
// ticked student printed into one preview: front page, back pages, approval page and, when
// asked, a blank page.
#pragma once

#include "contracts/contract/SozlesmeBilgileri.h"
#include "core/documents/BelgePenceresi.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace nuvri {

// The window's student grid "v1": the tick, then "ÖĞRENCİ NO" ... "İBAN NO" (14 columns, the
// seventh hidden), cells a clerk can type into.
grid::SpreadGrid* SozlesmeOgrenciIzgarasi(QWidget* ust);

class sozlesme : public BelgePenceresi {
    Q_OBJECT
public:
    explicit sozlesme(QWidget* parent = nullptr);

    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    grid::SpreadGrid* v2() const { return m_siniflar; }

    // "&Göster": the students of the ticked classes, with their wages.
    void OGRENCI_GOSTER();
    // "Liste Al": stores the social-rights text, then prints the ticked students' contracts.
    void ListeAl();
    // The options as the window shows them.
    SozlesmeSecenekleri secenekler() const;

protected:
    void cikisAdimlari() override;
    void okumaHatasi(const db::Error& hata) override;

private:
    void kur();
    void sosyalHaklariKaydet();

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QLineEdit* m_listeTarihi = nullptr;
    QLineEdit* m_sozlesmeTarihi = nullptr;
    QLineEdit* m_yuzde = nullptr;
    QPlainTextEdit* m_sosyalHaklar = nullptr;
    QRadioButton* m_onVeArka = nullptr;
    QRadioButton* m_on = nullptr;
    QRadioButton* m_arka = nullptr;
    QRadioButton* m_cokSayfa = nullptr;
    QRadioButton* m_tekSayfa = nullptr;
    QCheckBox* m_bosSayfa = nullptr;
    QPushButton* m_listeAl = nullptr;
    BaskiGostergesi m_gosterge;
};

} // namespace nuvri
