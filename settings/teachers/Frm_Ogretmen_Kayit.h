// The coordinator teacher record window: the teachers by first letter, the record of the
// teacher on screen with the photo, the teacher's workplaces and their students, the rename
// panel, the delete, the printed lists and the two teacher imports.
#pragma once

#include "core/lib/EskiAdDenetimi.h"
#include "core/lib/KayitPenceresi.h"
#include "core/lib/SatirBirlestirme.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <optional>

class QCheckBox;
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

struct OgretmenBilgisi;

class Frm_Ogretmen_Kayit : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Ogretmen_Kayit(QWidget* parent = nullptr);

    void OgretmenListesiDoldur();
    void OgretmenGoster();
    void IsletmeOgrencileriDoldur();
    void OgretmenKaydet();
    void OgretmenSil();
    // The save question; false when the user chose to stay (the caller then stops).
    bool DegisiklikSor();
    void OgretmenEkraniTemizle();
    // "&Tamam" of the rename panel.
    void Ogretmen_Bilgileri_Degistir();
    // Shows or hides the list panel.
    void liste_al();
    void FotoBul();
    void FotoGoster();
    // "Foto SİL" of the photo's menu.
    void FotoSilIslemi();

    QString degisiklik() const { return m_degisiklik; }
    const QImage& foto() const { return m_foto; }
    grid::SpreadGrid* sprOgretmen() const { return m_ogretmenler; }
    grid::SpreadGrid* sprIsletme() const { return m_isletmeler; }
    grid::SpreadGrid* sprOgrenci() const { return m_ogrenciler; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void arayuzuKur();
    QWidget* kayitBolumu();
    void renamePaneliKur();
    void listePaneliKur();
    void baglantilariKur();
    void listeleriDoldur();
    void sekmeDegisti(int sekme);
    void yeniKayit();
    void adSoyadPaneli();
    // A rename refused for its old names: the panel is hidden and the clerk told why.
    void eskiOgretmenReddi(EskiAdDurumu durum, const QString& eskiAd, const QString& eskiSoyad);
    void listeDevam();
    void aktarimAc(const QString& pencereAdi);
    void fotoMenusu(const QPoint& yer);
    void fotoyuGoster(const QImage& resim);
    void degistiIsaretle();
    void gridSatiriniYaz(int satir);
    void listeSecimi(QCheckBox* secilen);
    // The teacher as the boxes hold him.
    OgretmenBilgisi ekrandakiBilgi() const;

    QString m_degisiklik;
    // The teacher on screen as stored when shown, for the save to merge with what another
    // clerk may have changed since; none while a new teacher is typed.
    std::optional<SatirAnligi> m_anlik;
    QString m_ogretmenMetni;
    QImage m_foto;
    int m_sekme = 0;

    QLineEdit* m_ad = nullptr;
    QLineEdit* m_soyad = nullptr;
    QLineEdit* m_telefon = nullptr;
    QLineEdit* m_eposta = nullptr;
    QComboBox* m_alan = nullptr;
    QComboBox* m_dal = nullptr;
    QComboBox* m_semt = nullptr;
    QLabel* m_fotoKutusu = nullptr;
    QPushButton* m_fotoBul = nullptr;
    QTabBar* m_sekmeler = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    std::array<QPushButton*, 7> m_komut{};
    QPushButton* m_adDegistir = nullptr;

    DegistirmePaneli m_adPaneli;

    QGroupBox* m_listePaneli = nullptr;
    QCheckBox* m_topluListe = nullptr;
    QCheckBox* m_bolumListesi = nullptr;
    std::array<QRadioButton*, 4> m_sira{};
    KayitListesiSecimi m_secim;
};

}  // namespace nuvri
