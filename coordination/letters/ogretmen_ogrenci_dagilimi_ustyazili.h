// "Üst Yazılı Koordinatör Öğretmen Öğrenci Dağılımı": the cover letter each coordinator teacher
// gets with the students entrusted to him. The students may come from several schools' year
// databases of the installation; the working school is switched school by school and always
// brought back. "&Liste Al" prints one letter per teacher through the chosen member of the
// letter family; "E_POSTA GÖNDER" writes a PDF per ticked teacher with an address into the
// "e_mail" folder and hands them to the bulk mail window.
#pragma once

#include "coordination/letters/DagilimListeleri.h"
#include "coordination/letters/DagilimRaporlari.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class ogretmen_ogrenci_dagilimi_ustyazili : public QDialog {
    Q_OBJECT
public:
    // Columns of the teacher grid v2.
    enum OgretmenKolonu { kIsaret = 1, kAd, kSoyad, kOgretmenMetni, kAlan, kEPosta, kPdf };
    // Columns of the student grid v1.
    enum OgrenciKolonu {
        kNo = 1, kOgrAd, kOgrSoyad, kKoordinator, kSinif, kCepTel, kOgrAlan, kIsletme, kOgretmenBolumu, kGun, kSaat
    };

    explicit ogretmen_ogrenci_dagilimi_ustyazili(QWidget* parent = nullptr);

    // The schools of the school year into SPR_KURUM, the current school ticked.
    void KurumListesiniYukle();
    // Teachers and fields of the ticked schools; the student grid emptied.
    void OgretmenVeAlanlariYukle();
    // The student grid from the ticked schools, teachers and fields.
    void DagilimOgrencileriniListele();
    // A heading click on the student grid.
    void spread_sort(int kolon);
    // "&Liste Al": the chosen member over the student grid.
    void ListeAl();
    // "E_POSTA GÖNDER".
    void EPostaGonder();

    // The member "&Liste Al" prints for the boxes' choices.
    QString SeciliDuzen() const;
    // What the letter takes from the window's boxes.
    DagilimMektubuBilgileri MektupBilgileri() const;
    // The student grid's rows as the letters take them.
    std::vector<DagilimSatiri> ListeSatirlari() const;

    grid::SpreadGrid* SPR_KURUM() const { return m_kurumlar; }
    grid::SpreadGrid* vaSprAlan() const { return m_alanlar; }
    grid::SpreadGrid* v2() const { return m_ogretmenler; }
    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    QCheckBox* Chk_Ayrilan() const { return m_ayrilan; }
    QRadioButton* Opt_Ogretmen() const { return m_optOgretmen; }
    QRadioButton* Opt_Ogrenci() const { return m_optOgrenci; }
    QCheckBox* chk_egitimsorumlusu() const { return m_egitimSorumlusu; }
    QCheckBox* chk_a5() const { return m_a5; }
    QCheckBox* CHK_OGRETMEN_ONAYI() const { return m_onay; }
    QLineEdit* wsayi() const { return m_sayi; }
    QLineEdit* wkonu() const { return m_konu; }
    QLineEdit* yariyil() const { return m_yariyil; }
    QDateEdit* wtarih() const { return m_gorevTarihi; }
    QDateEdit* wListeTarihi() const { return m_listeTarihi; }
    QRadioButton* secenek(int no) const { return m_siralar.value(no - 1); }

    void reject() override;

private:
    QList<int> isaretliOkullar() const;
    DagilimSecenekleri secenekler() const;
    std::vector<DagilimOgretmeni> isaretliOgretmenler() const;
    // Fills the student grid with the rows and sorts them by teacher, workplace and names.
    void ogrencileriYaz(const std::vector<DagilimSatiri>& satirlar);
    void gunBasligi();

    grid::SpreadGrid* m_kurumlar = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QRadioButton* m_optOgretmen = nullptr;
    QRadioButton* m_optOgrenci = nullptr;
    QCheckBox* m_egitimSorumlusu = nullptr;
    QCheckBox* m_a5 = nullptr;
    QCheckBox* m_onay = nullptr;
    QLineEdit* m_sayi = nullptr;
    QLineEdit* m_konu = nullptr;
    QLineEdit* m_yariyil = nullptr;
    QDateEdit* m_gorevTarihi = nullptr;
    QDateEdit* m_listeTarihi = nullptr;
    QList<QRadioButton*> m_siralar;
    bool m_yukleniyor = false;
};

}  // namespace nuvri
