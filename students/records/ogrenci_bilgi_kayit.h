// The student record window: one student's school, civil-registry, parent, workplace and
// insurance data on tabs, found by number, name, letter tab or picker, and saved with its
// previous workplaces, extra coordinators and photo. Other windows and report layouts read
// the shown student straight from its controls, so they keep their established names.
//
// The window's handlers are split over five files: building the controls (this header's
// .cpp), finding and loading (…_yukleme.cpp), saving and the side features (…_kayit.cpp),
// keys and typed dates (…_klavye.cpp), and the extras (…_ekler.cpp: delete, number change,
// insurance summary, bulk age, address copy, attendance, lists and the sick-visit paper). The
// data work is in the logic files beside them and in students/extras.
#pragma once

#include "core/lib/SatirBirlestirme.h"
#include "students/records/OgrenciKaydet.h"
#include "students/records/OgrenciKaydi.h"
#include "students/records/OgrenciListeleri.h"
#include "students/records/OncekiIsyerleri.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_AdSoyadSec;
class OgrenciListePaneli;

class ogrenci_bilgi_kayit : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool Fihrist READ Fihrist WRITE setFihrist)
public:
    explicit ogrenci_bilgi_kayit(QWidget* parent = nullptr);

    // --- public members other windows use --------------------------------------------------
    // Loads the student whose trimmed number equals the number box (and whose names equal
    // the name boxes when both hold text). The argument is padded to 10 characters in place.
    void OgrencileriGoster(QString& numara);
    // Loads the student of that first name and surname.
    void goster(const QString& adi, const QString& soyadi);
    // Clears the student's fields except the number (every change of the number box).
    void ogrenci_temizle();
    // Clears the whole window for a new record.
    void ogrenci_temizle1();
    void ilk();
    void son();
    void onceki();
    void sonraki();
    // Refills the sub-branch list for the field.
    void detay_goster(const QString& alan);
    static QVariant NullToEmpty(const QVariant& deger);
    bool Fihrist() const { return m_fihrist; }
    void setFihrist(bool acik) { m_fihrist = acik; }

    // --- the window's own actions -------------------------------------------------------------
    void OgrenciKaydet();
    void Cikis();
    void reject() override;
    void OgrenciSec();            // "&Öğrenciler (F10)"
    void HarfSekmesi(int sekme);  // a letter tab
    void BolumOgrencileri();      // "BÖLÜM"
    void ViziteKagidi();          // "&Vizite Kağıdı"
    void BilgiDuzenle();          // "Bilgi Düzenle"
    // "Devamsızlık Bilgileri": the student's school year of attendance over this window, which
    // then loads the student again.
    void DevamsizlikBilgileri();

    // Previous workplaces.
    void OncekiIsyerleriYukle();
    void OncekiIsyeriSatiriniGoster();
    void OncekiIsyeriYeni();
    void OncekiIsyeriKaydet();
    void OncekiIsyeriSil();
    void OncekiIsyerineAktar();
    void Isletmeler();  // "İşletme": the workplace record window

    // Extra coordinators.
    void ogretmenleri();
    void KoordinatorEkleDugmesi();
    void KoordinatorCikarDugmesi();
    void KoordinatorPaneliKapat();
    void KoordinatorPaneliAc();
    void OgretmenSec();  // "..."

    // Photo.
    void FotografGoster();
    // Finds a stored photo under any accepted extension and shows it; with `kaydet` (the
    // button, not a load) it is stored again as the ".jpg" photo.
    void FotografBul(bool kaydet = false);
    void FotografSec();
    bool FotografKaydet();
    void FotografSil(const QString& tc);
    void FotoSilSor();

    // Record extras.
    void OgrenciKaydiniSil();             // "Kayıt &Sil"
    void NumaraPaneli();                  // "Numara, Ad, Soyad Değişikliği": opens or closes the panel
    void NumaraDegistir();                // the panel's "&Tamam": checks, then the change
    void Ogrenci_TumBilgileri_Degistir(); // the change from the panel's old values to its new ones
    void PrimTablosuHazirla();
    void ogrenci_prim_goster();
    void ogrenci_yas_hesapla();           // opens the bulk age panel
    void Basla_Click();                   // "&İşleme Devam": the bulk age
    void AdresGetir();                    // "Adresi, Öğrenci Adresinden Getir"
    void liste_al();                      // "Öğrenci &Listeleri"
    void ViziteKagidiBas();               // the sick-visit frame's "&Devam Et"
    // The list panel, built when it is first asked for (it stays hidden until "Öğrenci
    // &Listeleri").
    OgrenciListePaneli* listePaneli();

    // Lists.
    void IsletmeleriYukle();
    void SinifListesiniYukle();
    void IlceleriYukle();
    void IsletmeSecildi(bool yaziliyor);

    // --- state -------------------------------------------------------------------------------
    const QString& YukluTcKimlikNo() const { return m_yukluTc; }
    const QString& YukluIsletmeAdi() const { return m_yukluIsletme; }
    bool EksikBilgiSorulmasin() const { return m_eksikBilgiSorulmasin; }
    // The screen as the save reads it (the hidden teacher combos take the coordinator's
    // position first, as the save does).
    OgrenciEkrani kayitEkrani();
    // The same without moving the hidden combos.
    OgrenciEkrani ekranDegerleri() const;

protected:
    bool eventFilter(QObject* izlenen, QEvent* olay) override;
    // Enter presses the focused button; anywhere else it moves on in the tab order (the boxes
    // of the typing chain have their own targets), so it never presses a button by itself.
    void keyPressEvent(QKeyEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    // building
    void arayuzuKur();
    QWidget* ustAlaniKur();
    QWidget* sigortaSekmesi();
    QWidget* calistigiIsyeriSekmesi();
    QWidget* oncekiIsyerleriSekmesi();
    QWidget* primSekmesi();
    QWidget* adresSekmesi();
    QWidget* nufusSekmesi();
    QWidget* veliSekmesi();
    QWidget* yanAlaniKur();
    QWidget* komutlariKur();
    // A tab whose page is built now but put into the tab only when the tab is first shown:
    // until then it waits in a hidden holder, so that opening the window neither measures
    // nor lays out what is not on screen.
    void bekleyenSekme(QTabWidget* sekmeler, QWidget* sayfa, const QString& baslik);
    void sayfayiYerlestir(QWidget* yer);
    // Puts the waiting page that holds the control into its tab.
    void sayfasiniYerlestir(const QWidget* kontrol);
    void panelleriKur();
    void eklerKur();
    QGroupBox* numaraPaneliKur();
    QGroupBox* yasPaneliKur();
    void ortala(QWidget* panel);
    void baglantilariKur();
    QLineEdit* kutu(const QString& ad, QWidget* ust);
    QComboBox* liste(const QString& ad, QWidget* ust, bool yazilabilir);
    QPushButton* dugme(const QString& ad, const QString& baslik, QWidget* ust);
    void acilis();

    // loading
    void gorunumuUygula(const OgrenciGorunumu& g);
    void sinirlariKoy();
    void listeleriYukle();
    void koordinatorListeleriniYukle();
    void sayiyiGoster();
    void numaradanYukle();
    void bulunanNumarayiYukle(const std::optional<QString>& numara);
    void isletmeKutulari(bool kayitli, const QString& adres, const QString& sorumlu, bool bosalt);
    void resmiGoster(const QImage& resim);
    void oncekiSatiriYaz(int satir, const OncekiIsyeri& s);
    OncekiIsyeri oncekiAlanlari() const;
    void adSoyadSecildi(const QString& numara);
    void fihristKapandi();
    // The name picker, its choice and its closing connected to this window.
    Frm_AdSoyadSec& adSoyadSecici();
    void gez(OgrenciGezinti yon);
    // The text boxes' texts by control, and writing back the guardian's boxes from them.
    QHash<QString, QString> kutuMetinleri() const;
    void veliKutulariniYaz(const QHash<QString, QString>& kutular);
    void veliyeAktar(bool anne);

    // keys and dates
    void klavyeKur();
    bool tusIsle(QWidget* kontrol, int tus);
    void odakla(const QString& kontrol);
    void odakZinciri(const QString& kontrol, int tus);
    bool tarihKutusuBitti(QLineEdit* kutu, bool denetle);
    void adKutusuOdak(QLineEdit* kutu);

    int koordinatorSirasi() const;
    QLineEdit* metinKutusu(const QString& ad) const;

    // the pages of the tabs not shown yet
    struct BekleyenSayfa {
        QWidget* yer; // the tab's own page, empty until the page is put in
        QWidget* sayfa;
    };
    QWidget* m_bekleyenSayfalar = nullptr;
    std::vector<BekleyenSayfa> m_bekleyenler;

    // controls
    QLineEdit* m_numara = nullptr;
    QHash<QString, QLineEdit*> m_kutular;  // the boxes of OgrenciMetinAlanlari
    QLineEdit* m_dogum = nullptr;
    QLineEdit* m_nufusDogum = nullptr;
    QLineEdit* m_ssk[3] = {};
    QLineEdit* m_saatler = nullptr;
    QLineEdit* m_seviye = nullptr;
    QLineEdit* m_isyeriAdresi = nullptr;
    QLineEdit* m_egitimSorumlusu = nullptr;
    QLineEdit* m_primYas = nullptr;
    QLineEdit* m_toplamPrim = nullptr;
    QLineEdit* m_ilceGizli = nullptr;
    QPlainTextEdit* m_dusunceler = nullptr;
    QComboBox* m_sinif = nullptr;
    QComboBox* m_alan = nullptr;
    QComboBox* m_dal = nullptr;
    QComboBox* m_koordinator = nullptr;
    QComboBox* m_ogretmenAdi = nullptr;
    QComboBox* m_ogretmenSoyadi = nullptr;
    QComboBox* m_ogretmenAdiSakla = nullptr;
    QComboBox* m_ogretmenSoyadiSakla = nullptr;
    QComboBox* m_isletme = nullptr;
    QComboBox* m_altDal = nullptr;
    QComboBox* m_isletmeGunu = nullptr;
    QComboBox* m_ayrilis = nullptr;
    QComboBox* m_semt = nullptr;
    QComboBox* m_il = nullptr;
    QComboBox* m_ilce = nullptr;
    QComboBox* m_cinsiyet = nullptr;
    QComboBox* m_medeniHal = nullptr;
    QComboBox* m_kanGrubu = nullptr;
    QComboBox* m_uyruk = nullptr;
    QComboBox* m_din = nullptr;
    QCheckBox* m_cirak = nullptr;
    QCheckBox* m_surekli = nullptr;
    QCheckBox* m_isGuvenligi = nullptr;
    QCheckBox* m_ozurlu = nullptr;
    QCheckBox* m_sigorta = nullptr;
    QRadioButton* m_kiz = nullptr;
    QRadioButton* m_erkek = nullptr;
    QRadioButton* m_ilkDefa = nullptr;
    QRadioButton* m_tekrar = nullptr;
    QTabBar* m_harfler = nullptr;
    QTabWidget* m_sekmeler = nullptr;
    QTabWidget* m_icSekmeler = nullptr;
    QLabel* m_foto = nullptr;
    QPushButton* m_fotoBul = nullptr;
    QLabel* m_ogrenciSayisi = nullptr;
    QPushButton* m_kaydet = nullptr;

    // previous workplaces
    grid::SpreadGrid* m_oncekiIzgara = nullptr;
    QComboBox* m_oncekiIsyeri = nullptr;
    QLineEdit* m_oncekiAdres = nullptr;
    QLineEdit* m_oncekiGiris = nullptr;
    QLineEdit* m_oncekiCikis = nullptr;
    QLineEdit* m_oncekiKoordinator = nullptr;
    QRadioButton* m_istenCikisEvet = nullptr;
    QRadioButton* m_istenCikisHayir = nullptr;

    // panels
    QGroupBox* m_koordPaneli = nullptr;
    grid::SpreadGrid* m_koordIzgara = nullptr;
    QComboBox* m_koordSecim = nullptr;
    QPushButton* m_koordEkle = nullptr;
    QPushButton* m_koordCikar = nullptr;
    QGroupBox* m_vizite = nullptr;
    grid::SpreadGrid* m_primIzgara = nullptr;
    OgrenciListePaneli* m_listePaneli = nullptr;
    QGroupBox* m_numaraPaneli = nullptr;
    QLineEdit* m_eskiNo = nullptr;
    QLineEdit* m_eskiAdi = nullptr;
    QLineEdit* m_eskiSoyadi = nullptr;
    QLineEdit* m_yeniNo = nullptr;
    QLineEdit* m_yeniAdi = nullptr;
    QLineEdit* m_yeniSoyadi = nullptr;
    QGroupBox* m_yasPaneli = nullptr;
    QLineEdit* m_gununTarihi = nullptr;

    // state
    QImage m_resim;
    QString m_yukluTc;
    QString m_yukluIsletme;
    QString m_seciliAlan;
    bool m_eksikBilgiSorulmasin = false;
    bool m_fihrist = false;
    bool m_aynalaniyor = false;
    bool m_tarihDenetleniyor = false;
    QList<KoordinatorAdi> m_koordinatorler;
    QStringList m_isletmeGunuGirdileri;
    // The student on screen as stored when shown, for the save to merge with what another
    // clerk may have changed since; none for a new student.
    std::optional<SatirAnligi> m_anlik;
    // The previous workplaces listed, one per grid row, as read or last saved: what a save of
    // one of them merges with.
    QList<OncekiIsyeri> m_oncekiler;

    // The snapshot of the stored row just shown.
    void anligiAl(const OgrenciKayitSatiri& satir);
    // What the save's outcome asks of the screen: the stored student again after a conflict,
    // no snapshot any more after a deletion. True when the save went through.
    bool kayitSonucunuUygula(const OgrenciKayitSonucu& sonuc);
};

}  // namespace nuvri
