// The monthly SGK declaration desk "SGK XML OLUŞTURMA": the clerk marks schools, document types
// and classes, has every student's insured days of the working month computed per type with
// default reasons and totals, checks and corrects the students' data across the schools,
// deletes students who do not belong, and compares the monthly counts over the school year.
// What the buttons do to data is in the logic beside this file; the grids are the declaration
// the files and printouts read (their buttons stand disabled until those parts are built).
#pragma once

#include "insurance/declaration/BeyannameHesabi.h"
#include "insurance/declaration/BeyannameKontrolleri.h"

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_SGK_XML_Olusturma : public QDialog {
    Q_OBJECT
public:
    explicit Frm_SGK_XML_Olusturma(QWidget* parent = nullptr);

    // --- the opening and its steps ------------------------------------------------------------
    void Form_Load();
    void SecimListeleriniDoldur();
    void SiniflariListele();
    void SekmeleriTemizle();

    // --- the main buttons -------------------------------------------------------------------------
    void AySec();                    // "Ay Seç"
    void OgrencileriGoster();        // "ÖĞRENCİLERİ GÖSTER"
    void SayilariKontrolEt();        // "SGK ÖĞRENCİ SAYILARI KONTROLÜ"
    void OgrenciSayilariniHesapla(); // "TEKRAR HESAPLAT"
    void Cikis();                    // "ÇIKIŞ"

    // --- the frame of students that could not be computed --------------------------------------
    void HataGoster();               // "SGK Hesabı Yapılamayan Öğrenciler"
    void HataKapat();                // "Kapat"
    void TumunuSec();                // "Tümünü Seç"
    void HataListe();                // "Liste Al"
    void HataSil();                  // "Sil"

    // --- the missing-data check frame --------------------------------------------------------------
    void EksikKontrolAc();           // "SGK ÖĞRENCİ EKSİK BİLGİLER KONTROLÜ"
    void KontrolTuruSec(int tur);    // an option of " İŞLEM TÜRÜ "
    void BilgiAlaniniHazirla();
    void EksikBilgileriListele();    // "GÖSTER"
    void IsaretlilereAktar();        // "İŞARETLİ ÖĞRENCİLERE AKTAR"
    void IsaretlileriKaydet();       // "İŞARETLİ ÖĞRENCİLERİ KAYDET"
    void SinifsizlariSil();          // "İŞARETLİ ÖĞRENCİLERİ SİL"
    void EksikBilgiYazdir();         // "YAZDIR"

    // --- what the tests and the later parts read -----------------------------------------------
    grid::SpreadGrid* SP_Kurum() const { return m_kurum; }
    grid::SpreadGrid* SPR_BELGE_TURU() const { return m_belgeTuru; }
    grid::SpreadGrid* SPR_SINIF() const { return m_sinif; }
    grid::SpreadGrid* SprOgrenci(int i) const { return m_ogrenci.at(static_cast<std::size_t>(i)); }
    grid::SpreadGrid* SpHata() const { return m_hata; }
    grid::SpreadGrid* SPR_KONTROL() const { return m_sayim; }
    grid::SpreadGrid* SPR_KONTROL1() const { return m_kontrol; }
    grid::SpreadGrid* SPR_LISTE() const { return m_liste; }
    grid::SpreadGrid* sprEksikGun() const { return m_eksikGunListesi; }
    const QString& HesapModu() const { return m_hesapModu; }
    bool SinifKontrolTamam() const { return m_sinifKontrolTamam; }
    int KontrolTuru() const { return m_kontrolTuru; }
    QComboBox* cmbIstenCikisNedeni() const { return m_cikisNedeni; }
    QComboBox* cmbEksikGunNedeni() const { return m_eksikGunNedeni; }
    QComboBox* CMB_TAHAKKUK_NEDENI() const { return m_tahakkuk; }
    QLineEdit* TxtIlkKisiSayisi() const { return m_ilkKisi; }
    QCheckBox* CHK_EKSIK_GUN() const { return m_sadeceIzinli; }
    QLineEdit* BILGI_TEXT() const { return m_bilgiMetin; }
    QLineEdit* BILGI_DATE() const { return m_bilgiTarih; }
    QComboBox* BILGI_COMBO() const { return m_bilgiSecim; }
    QCheckBox* CHK_KATKI_PAYI_ICIN() const { return m_katkiPayi; }
    QLineEdit* TXT_KISAVADELI_ORANI(int i) const { return m_kisaVadeli.at(static_cast<std::size_t>(i)); }
    QLineEdit* TXT_SAGLIK_ORANI(int i) const { return m_saglik.at(static_cast<std::size_t>(i)); }
    QGroupBox* FraHata() const { return m_hataCercevesi; }
    QGroupBox* FRA_KONTROL() const { return m_sayimCercevesi; }
    QGroupBox* FRA_KONTROL1() const { return m_kontrolCercevesi; }
    QTabWidget* SSTab1() const { return m_sekmeler; }
    QLabel* LBL_OGRENCI_SAYISI1() const { return m_hataSayisi; }

    // The window's choices as the month run takes them.
    BeyannameSecimi secim() const;
    // The rows of the check grid, with the names kept beside it.
    QList<BeyannameKontrolSatiri> kontrolSatirlari() const;

    // Saves BTKN.SS3 and EBILDIRGE.INI (BelgeAyarlariniKaydet).
    void BelgeAyarlariniKaydet();

    // Leaving by Esc or the close box writes nothing; the databases are closed.
    void reject() override;

private:
    QWidget* secimAlaniKur();
    QWidget* sekmeleriKur();
    void hataCercevesiKur();
    void kontrolCercevesiKur();
    void sayimCercevesiKur();
    void aciklamaCercevesiKur();
    void belgeTuruHesapla(int sira);
    void satirlariEkle(grid::SpreadGrid& izgara, const QList<QStringList>& satirlar);
    void hatalariEkle(const QList<QStringList>& satirlar);
    void sinifCakismasiniBildir(const QString& ilkSatir);
    void mesajlariGoster(const QStringList& atlanan, const QStringList& hatalar);
    void kontrolSatirlariniYaz(const QList<BeyannameKontrolSatiri>& satirlar);
    void sekmeBasligi(int i);
    QStringList isaretliOkullar() const;

    QString m_hesapModu;
    bool m_sinifKontrolTamam = false;
    bool m_yukleniyor = false;
    bool m_sayimYapiliyor = false;
    int m_kontrolTuru = 0;
    QList<QStringList> m_sinifCakismalari;

    QWidget* m_anaAlan = nullptr; // FraHizmetBalgesi
    grid::SpreadGrid* m_kurum = nullptr;
    grid::SpreadGrid* m_belgeTuru = nullptr;
    grid::SpreadGrid* m_sinif = nullptr;
    std::array<grid::SpreadGrid*, 7> m_ogrenci{};
    std::array<QLineEdit*, 7> m_kisaVadeli{};
    std::array<QLineEdit*, 7> m_saglik{};
    grid::SpreadGrid* m_hata = nullptr;
    grid::SpreadGrid* m_sayim = nullptr;
    grid::SpreadGrid* m_kontrol = nullptr;
    grid::SpreadGrid* m_liste = nullptr;
    grid::SpreadGrid* m_eksikGunListesi = nullptr;
    QTabWidget* m_sekmeler = nullptr;
    QLabel* m_secilenAy = nullptr;
    QLineEdit* m_ayKod = nullptr;
    QLineEdit* m_yil = nullptr;
    QComboBox* m_mahiyet = nullptr;
    QComboBox* m_tahakkuk = nullptr;
    QComboBox* m_cikisNedeni = nullptr;
    QComboBox* m_eksikGunNedeni = nullptr;
    QLabel* m_eksikGunEtiketi = nullptr;
    QCheckBox* m_sadeceIzinli = nullptr;
    QCheckBox* m_oncekiAy = nullptr;
    QCheckBox* m_toplamPek = nullptr;
    QLineEdit* m_ilkKisi = nullptr;
    QLineEdit* m_isyeriNo = nullptr;

    QGroupBox* m_hataCercevesi = nullptr;
    QLabel* m_hataSayisi = nullptr;
    QPushButton* m_tumunuSec = nullptr;

    QGroupBox* m_kontrolCercevesi = nullptr;
    std::array<QRadioButton*, 8> m_kontrolSecenekleri{};
    QLineEdit* m_bilgiMetin = nullptr;
    QLineEdit* m_bilgiTarih = nullptr;
    QComboBox* m_bilgiSecim = nullptr;
    QCheckBox* m_katkiPayi = nullptr;
    QPushButton* m_sinifsizSil = nullptr;

    QGroupBox* m_sayimCercevesi = nullptr;
    QLabel* m_bekleyin = nullptr;
    QGroupBox* m_aciklamaCercevesi = nullptr;
};

} // namespace nuvri
