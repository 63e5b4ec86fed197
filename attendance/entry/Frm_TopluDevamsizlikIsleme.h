// "TOPLU DEVAMSIZLIK GİRİŞİ": the students of the ticked classes for the working period, one
// row per student and one cell per day. Codes are typed or put on a day range of the ticked
// students and stay on screen until "SEÇİLİ ÖĞRENCİLERİ KAYDET" saves the ticked students,
// each student's period and insurance rows as one change.
#pragma once

#include "attendance/entry/TopluDevamGirisi.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_TopluDevamsizlikIsleme : public QDialog {
    Q_OBJECT
public:
    // Columns of the student grid.
    enum Sutun {
        IsaretSutunu = 1,
        NoSutunu = 2,
        AdSoyadSutunu = 3,
        SinifSutunu = 4,
        GunleriSutunu = 5,
        SgkSutunu = 6, // six to ten: absence, leave, report, missing and insured days
        TpDvSutunu = 9,
        SgkGunSutunu = 10,
        IlkGunSutunu = 11,
        SonGunSutunu = 41,
        AdiSutunu = 42,
        SoyadiSutunu = 43,
        IsletmeSutunu = 44,
        OgretmenSutunu = 45,
        DesenSutunu = 46,
        SurekliSutunu = 47,
        TcSutunu = 48,
    };

    explicit Frm_TopluDevamsizlikIsleme(QWidget* parent = nullptr);
    ~Frm_TopluDevamsizlikIsleme() override;

    grid::SpreadGrid* SPR_SINIF() const { return m_siniflar; }
    grid::SpreadGrid* sprOgrenci() const { return m_ogrenciler; }

    // --- the window's actions -------------------------------------------------------------
    void SiniflariIsaretle(bool isaretli);   // picSelect1 / picDeselect1
    void OgrencileriIsaretle(bool isaretli); // picSelect2 / picDeselect2
    void OgrencileriGoster();                // "ÖĞRENCİLERİ GÖSTER"
    void GunAraliginaAktar();                // the code onto the day range of the ticked students
    void SeciliOgrencileriKaydet();          // "SEÇİLİ ÖĞRENCİLERİ KAYDET"
    void AySec();                            // "Ay Seç"
    void OgrenciHucresiDegisti(int satir, int sutun);
    void Cikis(); // "ÇIKIŞ"
    void reject() override;

    const DevamOgrencisi* satirOgrencisi(int satir) const;

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* izlenen, QEvent* olay) override;

private:
    void arayuzuKur();
    void baglantilariKur();
    void siniflariYukle();
    // Lists the ticked classes' students; after a save, the same students again (`kaydedilenler`
    // holds what the save stored, `bekleyenler` the changes of the students it refused, which
    // stay on their rows, ticked).
    void listele(const std::vector<DevamOgrencisi>* ayniOgrenciler = nullptr,
                 const QHash<QString, KaydedilenOgrenci>& kaydedilenler = {},
                 const QHash<QString, std::vector<DegisenGun>>& bekleyenler = {});
    void ogrenciGridiniBosalt();

    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QPushButton* m_sinifSec = nullptr;
    QPushButton* m_sinifBirak = nullptr;
    QPushButton* m_ogrenciSec = nullptr;
    QPushButton* m_ogrenciBirak = nullptr;
    QComboBox* m_kodListesi = nullptr;
    QLineEdit* m_baslangic = nullptr;
    QLineEdit* m_bitis = nullptr;
    QLabel* m_yilAy = nullptr;
    QLabel* m_calismaAraligi = nullptr;

    std::vector<DevamOgrencisi> m_satirlar; // the student of each grid row
    std::vector<DonemKaydi> m_okunanlar; // each row's period as listed: what a save compares with
    bool m_yuklendi = false;
};

} // namespace nuvri
