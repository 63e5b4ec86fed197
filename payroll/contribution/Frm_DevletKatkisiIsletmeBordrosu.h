// "İŞLETME DEVLET KATKISI BORDROSU": the state contribution of a month over the schools of the
// school year. The clerk picks the month and ticks the schools; the window computes and stores
// the month (or reads back a locked one), locks and opens it, takes the receipt marks of
// workplaces and students, and prints the payrolls and lists. What it does to data is in the
// logic beside it (KatkiDonemi, KatkiHesabi, KatkiKayitlari, KatkiListeleri, KatkiRaporlari).
#pragma once

#include "payroll/contribution/KatkiKayitlari.h"
#include "payroll/contribution/KatkiListeleri.h"
#include "payroll/contribution/KatkiPayi.h"
#include "payroll/contribution/KatkiRaporlari.h"
#include "payroll/contribution/OdemeEmriPaneli.h"
#include "payroll/contribution/ZiraatPaneli.h"

#include <QDialog>
#include <QHash>

#include <optional>
#include <vector>

class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::report {
class ReportHandler;
}

namespace nuvri {

class Frm_DevletKatkisiIsletmeBordrosu : public QDialog {
    Q_OBJECT
public:
    explicit Frm_DevletKatkisiIsletmeBordrosu(QWidget* parent = nullptr);
    ~Frm_DevletKatkisiIsletmeBordrosu() override;

    // --- controls, by their established names ------------------------------------------------
    grid::SpreadGrid* SPR_KURUM() const { return m_sprKurum; }
    grid::SpreadGrid* SPR_ISLETME() const { return m_sprIsletme; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_sprOgrenci; }
    grid::SpreadGrid* SpHata() const { return m_spHata; }
    grid::SpreadGrid* SPR_LISTE() const { return m_sprListe; }
    grid::SpreadGrid* SPR_LISTE_OGRENCI() const { return m_sprListeOgrenci; }
    QLabel* LBL_ISLEM_AYI() const { return m_lblIslemAyi; }
    QLabel* LBL_KILIT() const { return m_lblKilit; }
    QLabel* LBL_MESAJ() const { return m_lblMesaj; }
    QLineEdit* TXT_MESAJ() const { return m_txtMesaj; }
    QLabel* LBL_HATALI_OGRENCI_SAYISI() const { return m_lblHataSayisi; }
    QCheckBox* CHK_AY_30_GUN() const { return m_chkAy30Gun; }
    QCheckBox* CHK_FAALIYET_DAHIL() const { return m_chkFaaliyet; }
    QCheckBox* CHK_OKUL_DEVAMSIZLIKLARI_DAHIL() const { return m_chkOkulDevam; }
    QCheckBox* CHK_KUCUK_ISLETME_CIKSIN() const { return m_chkKucuk; }
    QCheckBox* CHK_BUYUK_ISLETME_CIKSIN() const { return m_chkBuyuk; }
    QCheckBox* CHK_ISLETME_TOPLAMI_CIKSIN() const { return m_chkIsletmeToplami; }
    QCheckBox* CHK_ISLETMELER_AYRI_AYRI_CIKSIN() const { return m_chkAyriAyri; }
    QCheckBox* CHK_ONAY_MUDUR_YARDIMCISI() const { return m_chkMudurYardimcisi; }
    QRadioButton* OPT_DEKONT_TURU(int index) const
    {
        return index == 0 ? m_optGetirenler : m_optGetirmeyenler;
    }
    QDateEdit* TXT_LISTE_TARIHI() const { return m_txtListeTarihi; }
    QLineEdit* TXT_ISLETME_SAYISI_TOPLAM() const { return m_txtIsletmeSayisi; }
    QLineEdit* TXT_ISLETME_OGRENCI_SAYISI_TOPLAM() const { return m_txtOgrenciSayisiToplam; }
    QLineEdit* TXT_ISLETME_KATKI_TOPLAM() const { return m_txtKatkiToplam; }
    QLineEdit* TXT_AKTARILAN_KATKI_TOPLAM() const { return m_txtAktarilan; }
    QLineEdit* TXT_ISTENECEK_KATKI_TOPLAM() const { return m_txtIstenecek; }
    QLineEdit* TXT_OGRENCI_SAYISI() const { return m_txtOgrenciSayisi; }
    QLineEdit* TXT_OGRENCI_UCRETI() const { return m_txtOgrenciUcreti; }
    QLineEdit* TXT_OGRENCI_KATKI() const { return m_txtOgrenciKatki; }
    QGroupBox* FRA_ISLETME() const { return m_fraIsletme; }
    QGroupBox* FRA_OGRENCI() const { return m_fraOgrenci; }
    QGroupBox* FRA_MESAJ() const { return m_fraMesaj; }
    QGroupBox* FraHata() const { return m_fraHata; }
    QGroupBox* FRA_LISTELER() const { return m_fraListeler; }
    ZiraatPaneli* FRA_ZIRAAT() const { return m_ziraat; }
    OdemeEmriPaneli* FRA_ODEME_EMRI() const { return m_odemeEmri; }
    QPushButton* dugme(const QString& ad) const; // any button or picture button by its name

    // --- what the window does (each click handler is one of these) ---------------------------
    // The month's state and the school grid (window load, month picked, lock changed).
    void KatkiDonemiHazirla();
    // "KATKI PAYI HESAPLA": the full run into the workplace and error grids.
    void KatkiPayiHesapla();
    // "DÖNEMİ KİLİTLE" / "DÖNEMİN KİLİTİNİ AÇ".
    void KilitDegistir();
    // The students of the active workplace row in the student frame.
    void IsletmeOgrencileriniGoster();
    void IsletmeDekontlariniKaydet();
    void OgrenciDekontlariniKaydet();
    void KatkiToplamlariniGoster();
    // The lists: shown in their preview, or saved as spreadsheets in the data root.
    void IsletmeBordrosuYazdir(bool excel = false);
    void BankaListesiYazdir(bool excel = false);
    void OgrenciBordrosuYazdir(bool excel = false);
    void OgrenciUcretTakipFormuYazdir();
    void OgrenciDekontListesiYazdir();
    // "ZİRAAT BANKASI ÖDEME DOSYASI OLUŞTUR": the bank grid of the ticked workplaces in its panel.
    void ZiraatPaneliniAc();
    // "KATKI PAYI ÖDEME EMRİ YAZDIR": the payment-order panel with the month's amount; its
    // "ÖDEME EMRİNİ YAZDIR" and "KAPAT".
    void OdemeEmriPaneliniAc();
    void OdemeEmriniYazdir();
    void OdemeEmriPaneliniKapat();
    // "KATKI PAYI ÖDEME BORDROSU": the payment payroll of the working month, modally.
    void OdemeBordrosunuAc();

    // The schools as the school grid holds them now (ticks included).
    std::vector<KatkiOkulu> okullar() const;
    KatkiSecenekleri secenekler() const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void arayuzuKur();
    void baglantilariKur();
    void ustteGoster(QGroupBox* cerceve, bool goster);
    void ayEtiketiniYaz();
    KatkiIlerlemesi ilerleme();
    void isletmeSatiriEkle(const KatkiIsletmeSonucu& s);
    // The workplace grid from a run or a locked month's read-back, and what it shows of each
    // stored row kept for the receipt saves.
    void isletmeleriGoster(const KatkiAyiSonucu& sonuc);
    // A workplace row's receipt mark as a save reads it from the grid.
    IsletmeDekontu isletmeDekontu(int satir) const;
    // The students of that workplace row in the student frame, as stored or computed now.
    void ogrencileriGoster(int satir);
    // After another clerk's change: his message, then the month as stored now (a locked month's
    // rows read back, an open month's grid empty until it is computed), the student frame of the
    // same workplace open again when it was.
    void cakismayiGoster(const ui::Message& mesaj);
    // `donemOkundu`: the month's state was read just now (KatkiDonemiHazirla), not read again.
    void ayiYenidenGoster(bool donemOkundu = false);
    void dekontHucresiniYaz(int satir, int isaret, const QString& tutar);
    void hatalariEkle(const std::vector<HesaplanamayanOgrenci>& hatalar);
    void isletmeDekontuTiklandi(int satir, int kolon);
    void okulIsaretiDegisti(int satir, int kolon);
    void isaretleriYaz(grid::SpreadGrid* izgara, int kolon, const QString& deger);
    std::vector<KatkiIsletmesi> isaretliIsletmeler() const;
    // Every workplace-grid row with whether its receipt cell shows the part-paid mark.
    QList<IsletmeIzgaraSatiri> isletmeIzgaraSatirlari() const;
    // The students of the ticked workplaces for the lists: stored rows of a locked month, a
    // computation of an open one (nothing stored); unpaid students go to the error grid.
    std::vector<KatkiIsletmeSonucu> listeOgrencileri();
    KatkiRaporBasligi raporBasligi() const;
    void raporuGoster(const QString& duzen, report::ReportHandler& isleyici,
                      const QString& disaAktarmaAdi);
    void excelAktar(grid::SpreadGrid* izgara, const QString& dosyaAdi);
    // Fills the hidden list grid; with rows, saves it as that spreadsheet (when named) or shows
    // the layout in its preview.
    void listeyiSun(grid::SpreadGrid* izgara, const QList<QStringList>& satirlar,
                    const QString& excelDosyasi, const QString& duzen,
                    report::ReportHandler& isleyici, const QString& disaAktarmaAdi);
    // The progress frame over the main one, the student frame closed.
    void mesajCercevesiniAc();

    grid::SpreadGrid* m_sprKurum = nullptr;
    grid::SpreadGrid* m_sprIsletme = nullptr;
    grid::SpreadGrid* m_sprOgrenci = nullptr;
    grid::SpreadGrid* m_spHata = nullptr;
    grid::SpreadGrid* m_sprListe = nullptr;
    grid::SpreadGrid* m_sprListeOgrenci = nullptr;
    QLabel* m_lblIslemAyi = nullptr;
    QLabel* m_lblKilit = nullptr;
    QLabel* m_lblMesaj = nullptr;
    QLineEdit* m_txtMesaj = nullptr;
    QLabel* m_lblHataSayisi = nullptr;
    QCheckBox* m_chkAy30Gun = nullptr;
    QCheckBox* m_chkFaaliyet = nullptr;
    QCheckBox* m_chkOkulDevam = nullptr;
    QCheckBox* m_chkKucuk = nullptr;
    QCheckBox* m_chkBuyuk = nullptr;
    QCheckBox* m_chkIsletmeToplami = nullptr;
    QCheckBox* m_chkAyriAyri = nullptr;
    QCheckBox* m_chkMudurYardimcisi = nullptr;
    QRadioButton* m_optGetirenler = nullptr;
    QRadioButton* m_optGetirmeyenler = nullptr;
    QDateEdit* m_txtListeTarihi = nullptr;
    QLineEdit* m_txtIsletmeSayisi = nullptr;
    QLineEdit* m_txtOgrenciSayisiToplam = nullptr;
    QLineEdit* m_txtKatkiToplam = nullptr;
    QLineEdit* m_txtAktarilan = nullptr;
    QLineEdit* m_txtIstenecek = nullptr;
    QLineEdit* m_txtOgrenciSayisi = nullptr;
    QLineEdit* m_txtOgrenciUcreti = nullptr;
    QLineEdit* m_txtOgrenciKatki = nullptr;
    QGroupBox* m_fraIsletme = nullptr;
    QGroupBox* m_fraOgrenci = nullptr;
    QGroupBox* m_fraMesaj = nullptr;
    QGroupBox* m_fraHata = nullptr;
    QGroupBox* m_fraListeler = nullptr;
    QGroupBox* m_fraToplamlar = nullptr;
    ZiraatPaneli* m_ziraat = nullptr;
    OdemeEmriPaneli* m_odemeEmri = nullptr;
    QPushButton* m_picSelect2 = nullptr;
    QPushButton* m_picDeselect2 = nullptr;
    QPushButton* m_picSelect4 = nullptr;
    QPushButton* m_picDeselect4 = nullptr;
    QPushButton* m_cmdKilitKaldir = nullptr;
    QPushButton* m_cmdKaydet = nullptr;
    QPushButton* m_cmdOgrenciKaydet = nullptr;

    KatkiDonemi m_donem;
    std::vector<KatkiOkulu> m_okullar;
    int m_ogrenciIsletmeSatiri = 0; // the workplace row whose students are shown
    // What the grids showed when they were filled, for the receipt saves to compare: the lock
    // the workplace grid was filled under, its stored rows by workplace name, the stored row of
    // the workplace whose students are shown and those students by school and identity number.
    KatkiKilidi m_isletmeKilidi;
    QHash<QString, IsletmeDekontu::Anlik> m_isletmeAnliklari;
    std::optional<KatkiIsletmeKaydi> m_ogrenciIsletmeKaydi;
    QHash<QString, KatkiOgrenciKaydi> m_ogrenciAnliklari;
    bool m_yukleniyor = false;      // grid events do nothing while the window fills its grids
    bool m_yuklendi = false;
};

} // namespace nuvri
