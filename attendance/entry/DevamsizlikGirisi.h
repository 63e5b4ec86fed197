// "DEVAMSIZLIK GİRİŞİ": the working period's absences of a coordinator teacher's students at
// one workplace, one row per student and one cell per day. A changed cell is saved at once;
// the insurance totals of a row are refreshed when the student list fills and when the
// detail frame of a student closes. Rows whose stored days contradict the calendar or the
// student's workplace days are red and closed; they are corrected in the detail frame.
#pragma once

#include "attendance/entry/OgretmenDevamGirisi.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class DevamsizlikGirisi : public QDialog {
    Q_OBJECT
public:
    // Columns of the student grid.
    enum Sutun {
        NoSutunu = 1,
        AdSoyadSutunu = 2,
        SinifSutunu = 3,
        GunleriSutunu = 4,
        GeldiSutunu = 5,
        SgkSutunu = 6, // six to ten: absence, leave, report, missing and insured days
        IlkGunSutunu = 11,
        SonGunSutunu = 41,
        AdiSutunu = 42,
        SoyadiSutunu = 43,
        TcSutunu = 44,
        SurekliSutunu = 45,
        DesenSutunu = 46,
    };

    explicit DevamsizlikGirisi(QWidget* parent = nullptr);
    ~DevamsizlikGirisi() override;

    grid::SpreadGrid* sprOgretmen() const { return m_ogretmenler; }
    grid::SpreadGrid* sprIsletme() const { return m_isletmeler; }
    grid::SpreadGrid* sprOgrenci() const { return m_ogrenciler; }
    grid::SpreadGrid* spr_DevamDetay() const { return m_detay; }

    // --- the window's actions -------------------------------------------------------------
    void SekmeSecildi(int sekme); // a letter tab: its teachers, the first one's workplaces
    void IsletmeleriGoster();     // the workplaces of the active teacher
    void OgrencileriGoster();     // the students of the active workplace
    void AySec();                 // "AY SEÇ"
    void OgrenciHucresiDegisti(int satir, int sutun);
    void DetayiAc(int satir); // a double click on the number, names, class or days
    void DetayHucresiDegisti(int satir, int sutun);
    void TumGunlereAktar(); // "Tüm Günlere Aktar"
    void DetayiKaydet();    // "Kaydet" of the detail frame
    void DetayiKapat();     // "Kapat" of the detail frame
    void Cikis();           // "ÇIKIŞ"
    void reject() override;

    const DevamOgrencisi* satirOgrencisi(int satir) const;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void arayuzuKur();
    QWidget* detayCercevesiniKur();
    void baglantilariKur();
    void gunSutunlariniHazirla();
    void ogrenciSatiriniYenile(int satir);
    void satiriGoster(int satir, const OgretmenSatirSonucu& sonuc);
    void gorunumuYaz(int satir, const OgretmenSatirGorunumu& gorunum);
    // The row's day cells and locks (not its totals) from the period as stored after a save.
    void gunleriGoster(int satir, const DevamKayitSonucu& kayit);
    // A save found the working month locked by another clerk since: every row closed.
    void kilitliAyiGoster();
    void detayiGoster(const DonemKaydi& kayit);
    void ogrenciSatiriniKaydet(int satir);
    GirisTuru girisTuru() const;

    QTabBar* m_sekmeler = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QRadioButton* m_isletmeGirisi = nullptr;
    QRadioButton* m_okulGirisi = nullptr;
    QLabel* m_yilAy = nullptr;
    QLabel* m_calismaAraligi = nullptr;
    QPushButton* m_aySec = nullptr;
    QGroupBox* m_anaCerceve = nullptr;
    QGroupBox* m_detayCercevesi = nullptr;
    grid::SpreadGrid* m_detay = nullptr;
    QComboBox* m_kodListesi = nullptr;
    QLineEdit* m_detayNo = nullptr;
    QLineEdit* m_detayAdi = nullptr;
    QLineEdit* m_detaySoyadi = nullptr;
    QLineEdit* m_detaySinifi = nullptr;
    QLineEdit* m_detayGunleri = nullptr;
    QLineEdit* m_detayOgretmeni = nullptr;
    QLineEdit* m_detayIsletmesi = nullptr;

    QString m_ogretmen;                     // "first name surname" of the chosen teacher
    QString m_isletme;                      // the chosen workplace
    std::vector<DevamOgrencisi> m_satirlar; // the student of each grid row
    std::vector<DonemKaydi>
        m_okunanlar;          // each row's period as last read: what a save compares with
    DonemKaydi m_detayOkunan; // the detail frame's period as read
    DonemGunleri m_gunler{};  // the working period's positions
    int m_detaySatiri = 0;
    bool m_yuklendi = false;
};

} // namespace nuvri
