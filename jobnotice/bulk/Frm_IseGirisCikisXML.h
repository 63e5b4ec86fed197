// The job entry and exit notification window "SGK İŞE GİRİŞ ÇIKIŞ İŞLEMLERİ": the clerk picks
// schools, document types, classes, the kind, the dates and the working month, lists the
// students due for a notification, ticks them and writes SGK's bulk-upload file, prints the
// list, or hands them to the one-by-one window. A file it wrote goes on to the e-Bildirge upload
// window, and the older single-window notification is offered beside the one-by-one step; both
// are opened by name through the registry. Its student grid is the hand-over record of the run,
// which the windows it opens read while it stays open under them.
//
// One instance lives for the whole run (registered with TekPencereKaydet): the public switch
// IsWindows11, set by main-menu item 55 without showing this window, tells every SGK window
// whether to work through the helper kit (True) or the embedded browser.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// The modern-browser action of the browser choice window: makes the helper kit ready and gives
// "Modern", "IE" or anything else when it is not ready. "TEK TEK SGK'YA GÖNDER" stays disabled
// until the part that owns the helper kit registers it.
void TarayiciSecimiKaydet(std::function<QString()> modernTarayiciEylemi);

class Frm_IseGirisCikisXML : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool IsWindows11 READ IsWindows11 WRITE setIsWindows11)
public:
    explicit Frm_IseGirisCikisXML(QWidget* parent = nullptr);

    bool IsWindows11() const { return m_isWindows11; }
    void setIsWindows11(bool deger) { m_isWindows11 = deger; }

    // Runs the load sequence (PencereyiHazirla), then shows the window modally.
    int exec() override;

    // --- the load sequence and its steps ---------------------------------------------------------
    void PencereyiHazirla();
    void KurumlariListele();
    void NedenListeleriniYukle();
    void SigortaKoluSiniflariniListele();
    void DosyaAyarlariniOku();
    void DosyaAyarlariniYaz();
    void IsyeriSgkBilgileriniGoster();
    void DonemEtiketleriniYaz();

    // --- the buttons ------------------------------------------------------------------------------
    void AySec();                 // "Sigorta Dönemi Seç"
    void OgrencileriGoster();     // "ÖĞRENCİLERİ GÖSTER"
    void XmlDosyasiHazirla();     // " XML DOSYASI HAZIRLA"
    void TekTekGonder();          // "TEK TEK SGK'YA GÖNDER"
    void EBildirgeyeYukle();      // "E-BİLDİRGE'YE YÜKLE": the file written last, into e-Bildirge
    void EskiBildirimAc();        // "ESKİ BİLDİRGE EKRANI": the older single-window notification
    void TarihIsle();             // "ÖĞRENCİLERE İŞE GİRİŞ TARİHİ İŞLE"
    void Yazdir();                // "YAZDIR"
    void SabitBilgilerdenDegistir();
    void DosyaYeriSec();          // "..." of the file panel
    void Cikis();                 // "ÇIKIŞ"

    // --- what the tests and the windows opened from here read -------------------------------------
    grid::SpreadGrid* SPR_KURUM() const { return m_kurum; }
    grid::SpreadGrid* SPR_SINIF() const { return m_sinif; }
    grid::SpreadGrid* SPR_DETAY() const { return m_detay; }
    grid::SpreadGrid* SPR_LISTE() const { return m_liste; }
    bool iseGirisSecili() const;
    bool siniflarTutarli() const { return m_siniflarTutarli; }
    int islenenSayi() const { return m_islenenSayi; }
    // The file " XML DOSYASI HAZIRLA" wrote last since the window was opened; empty before.
    QString yazilanDosya() const { return m_yazilanDosya; }

private:
    QWidget* birinciAdimKur();
    QWidget* ikinciAdimKur();
    QWidget* ucuncuAdimKur();
    void isyeriPaneliKur();
    void dosyaPaneliKur();
    void islemTuruDegisti();
    void ogrenciListesiniBosalt();
    void okulIsaretiDegisti(int satir, int kolon);
    void sinifCakismasiniBildir();
    void eBildirgeDugmesiniAyarla();
    void donemBasliklariniYerlestir();
    QList<QString> isaretliOkullar() const;

    bool m_isWindows11 = false;
    bool m_yukleniyor = false;
    bool m_siniflarTutarli = false;
    int m_islenenSayi = 0;
    QString m_yazilanDosya;

    grid::SpreadGrid* m_kurum = nullptr;
    grid::SpreadGrid* m_sinif = nullptr;
    grid::SpreadGrid* m_detay = nullptr;
    grid::SpreadGrid* m_liste = nullptr;
    std::array<QCheckBox*, 2> m_belgeTuru{};
    QRadioButton* m_giris = nullptr;
    QRadioButton* m_cikis = nullptr;
    QLabel* m_islemTuru = nullptr;
    QDateEdit* m_baslangic = nullptr;
    QDateEdit* m_bitis = nullptr;
    QComboBox* m_cikisNedeni = nullptr;
    QCheckBox* m_islemGorenler = nullptr;
    QLabel* m_secilenAy = nullptr;
    std::array<QLabel*, 2> m_donem{};
    QWidget* m_donemSeridi = nullptr;
    QLineEdit* m_ogrenciSayisi = nullptr;
    QPushButton* m_tekTek = nullptr;
    QPushButton* m_tarihIsle = nullptr;
    QPushButton* m_eBildirge = nullptr;
    QPushButton* m_eskiBildirim = nullptr;

    QGroupBox* m_isyeriPaneli = nullptr;
    QLineEdit* m_unvan = nullptr;
    QLineEdit* m_adres = nullptr;
    QLineEdit* m_sicilNo = nullptr;
    QLineEdit* m_araciNo = nullptr;
    QComboBox* m_isKolu = nullptr;
    QLineEdit* m_meslekKodu = nullptr;

    QGroupBox* m_dosyaPaneli = nullptr;
    QLineEdit* m_dosyaYeri = nullptr;
    QLineEdit* m_girisAdi = nullptr;
    QLineEdit* m_cikisAdi = nullptr;
};

}  // namespace nuvri
