// "Excelden Devamsızlık Aktar": absence lines of a spreadsheet read into one grid row per day,
// matched to the year's students (by number and name, or by hand through the student
// picker), summed up, and the ticked rows written into the students' monthly day strings.
#pragma once

#include "imports/tablo/DevamsizlikTablosu.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class exceldenDevamsizlikAl : public QDialog {
    Q_OBJECT
public:
    explicit exceldenDevamsizlikAl(QWidget* parent = nullptr);

    QLineEdit* DosyaYolu() const { return m_dosyaYolu; }
    QLineEdit* Text1(int i) const { return m_ayarKutulari.at(size_t(i)); }
    QPushButton* ayarKaydet() const { return m_ayarKaydet; }
    grid::SpreadGrid* vaSpread1() const { return m_satirlar; }
    grid::SpreadGrid* SPR_TOPLAM() const { return m_toplam; }
    QCheckBox* Check1() const { return m_eskileriSil; }
    QPushButton* CMD_BOS_GOSTER() const { return m_bosGoster; }
    QFrame* Frame1() const { return m_ayarCercevesi; }
    QFrame* Frame2() const { return m_ikinciAdim; }
    QFrame* FRA_KAYDET() const { return m_kayitCercevesi; }
    QFrame* FRA_ORNEK() const { return m_ornekCercevesi; }

    // The settings: from ayarlar.txt (the defaults without it), the defaults, saved.
    void dosyadanAyarlariAl();
    void VarsayilanlariYukle();
    void kaydet();

    void DosyaSec();
    void veriAl();
    void CMD_BOS_GOSTER_Click();
    void veriTabaninaKaydet();
    void CMD_KAYDET_DEVAM_Click();
    // The picker for the row's student; the choice goes to every row of the same sheet number.
    void ElleEslestir(int satir);
    // Writes the picker's last choice into every row whose sheet number is that of `satir`.
    void SecilenOgrenciyiYaz(int satir);
    void Command4_Click();
    // "ÇIKIŞ", like every other way out, forgets the picker's last choice and lets it go.
    void kapat_Click();
    void done(int sonuc) override;

private:
    void satirlariGoster(const std::vector<tablo::DevamsizlikSatiri>& satirlar);
    std::vector<tablo::DevamsizlikSatiri> satirlariAl() const;
    void BosNumaralariSuz();

    QLineEdit* m_dosyaYolu = nullptr;
    std::vector<QLineEdit*> m_ayarKutulari;
    QPushButton* m_ayarKaydet = nullptr;
    QFrame* m_birinciAdim = nullptr;
    QFrame* m_ayarCercevesi = nullptr;
    QFrame* m_ornekCercevesi = nullptr;
    QFrame* m_ikinciAdim = nullptr;
    QFrame* m_kayitCercevesi = nullptr;
    grid::SpreadGrid* m_satirlar = nullptr;
    grid::SpreadGrid* m_toplam = nullptr;
    QCheckBox* m_eskileriSil = nullptr;
    QPushButton* m_bosGoster = nullptr;
    QProgressBar* m_ilerleme = nullptr;
    QPushButton* m_iptal = nullptr;
    QLabel* m_tamamlandi = nullptr;
    std::vector<tablo::AktarimOgrencisi> m_ogrenciler;
    bool m_sadeceBoslar = false;
    bool m_ayarYukleniyor = false;
    bool m_seciciAcildi = false;
};

} // namespace nuvri
