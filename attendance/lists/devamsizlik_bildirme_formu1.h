// "İşletme - Okul Devam Devamsızlık Dökümleri": coordinator teachers ticked, their students'
// workplaces listed, and the month's day grid printed per workplace (or mailed to each
// workplace as a PDF), or for every student with a row for the month.
#pragma once

#include "attendance/lists/IsletmeOkulListesi.h"
#include "core/documents/BelgePenceresi.h"

#include <array>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri {

class devamsizlik_bildirme_formu1 : public BelgePenceresi {
    Q_OBJECT
public:
    explicit devamsizlik_bildirme_formu1(QWidget* parent = nullptr);

    grid::SpreadGrid* spr_koordinatorOgr() const { return m_ogretmenler; }
    grid::SpreadGrid* v3() const { return m_isletmeler; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_ogrenciler; }
    // Option1 to Option6.
    QRadioButton* Option(int i) const { return m_secenekler.at(static_cast<size_t>(i - 1)); }
    QRadioButton* OPT_SIRALAMA(int i) const { return i == 0 ? m_numaraSirasi : m_adSirasi; }
    QCheckBox* Check1() const { return m_olanlar; }
    QCheckBox* Check2() const { return m_olmayanlar; }
    QCheckBox* chk_yarim_faaliyet() const { return m_yarimGunler; }
    QLineEdit* TXT_ISARET() const { return m_isletmeIsareti; }
    QLineEdit* TXT_ISARET_O() const { return m_okulIsareti; }
    QLabel* LBL_YIL_AY() const { return m_ay; }

    // "İşletmeleri Göster".
    void IsletmeleriGoster();
    // "&Liste Al".
    void ListeAl();
    // "İşletmelere E-Posta Gönder".
    void EPostaGonder();
    // "Ç&ıkış (Esc)": the marks are saved, then the window closes.
    void Cikis();

    // The choices of the boxes as they stand.
    DevamListesiSecimi Secim() const;
    // The workplace grid's rows.
    QList<DevamIsletmesi> Isletmeler() const;
    // The list by workplace as the boxes and the ticks stand; SPR_OGRENCI shows it.
    QList<IsletmeListesiOgrencisi> IsletmeListesi();

protected:
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void kur();
    void ogretmenleriDoldur();
    void ayiGoster();
    bool isletmeListesiSecili() const;

    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_hepsi = nullptr;
    std::array<QRadioButton*, 6> m_secenekler{};
    QCheckBox* m_olanlar = nullptr;
    QCheckBox* m_olmayanlar = nullptr;
    QCheckBox* m_yarimGunler = nullptr;
    QRadioButton* m_numaraSirasi = nullptr;
    QRadioButton* m_adSirasi = nullptr;
    QLineEdit* m_isletmeIsareti = nullptr;
    QLineEdit* m_okulIsareti = nullptr;
    QLabel* m_ay = nullptr;
    QLineEdit* m_tarih = nullptr;
};

}  // namespace nuvri
