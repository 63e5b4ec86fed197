// "İŞLETME DEVLET KATKISI ÖDEME BORDROSU": for a month that the workplace payroll has computed,
// stored and locked, the clerk records what each workplace paid its trainees; the window derives
// the contribution earned and what remains, stores the payments, locks or opens the month's
// payments, lists a workplace's students and prints the payment payroll and a bank list. Opened
// by a button of the workplace payroll window. What it does to data is in KatkiOdemeleri.
#pragma once

#include "payroll/contribution/KatkiRaporlari.h"
#include "payroll/payment/KatkiOdemeleri.h"

#include <QDialog>
#include <QHash>

#include <vector>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_DevletKatkisiOdemeBordrosu : public QDialog {
    Q_OBJECT
public:
    explicit Frm_DevletKatkisiOdemeBordrosu(QWidget* parent = nullptr);
    ~Frm_DevletKatkisiOdemeBordrosu() override;

    // --- controls, by their established names ------------------------------------------------
    grid::SpreadGrid* SPR_KURUM() const { return m_sprKurum; }
    grid::SpreadGrid* SPR_ISLETME() const { return m_sprIsletme; }
    grid::SpreadGrid* SPR_LISTE() const { return m_sprListe; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_sprOgrenci; }
    QLabel* LBL_ISLEM_AYI() const { return m_lblIslemAyi; }
    QLabel* LBL_KILIT() const { return m_lblKilit; }
    QLabel* LBL_MESAJ() const { return m_lblMesaj; }
    QLineEdit* TXT_MESAJ() const { return m_txtMesaj; }
    QDateEdit* TXT_LISTE_TARIHI() const { return m_txtListeTarihi; }
    QLineEdit* TXT_AKTARILACAK_TUTAR() const { return m_txtTutar; }
    QCheckBox* CHK_AY_KILITLE() const { return m_chkAyKilitle; }
    QLineEdit* TXT_ISLETME_SAYISI_TOPLAM() const { return m_txtIsletmeSayisi; }
    QLineEdit* TXT_OGRENCI_SAYISI_TOPLAM() const { return m_txtOgrenciSayisiToplam; }
    QLineEdit* TXT_KATKI_TOPLAM() const { return m_txtKatkiToplam; }
    QLineEdit* TXT_ODENEN_TOPLAM() const { return m_txtOdenenToplam; }
    QLineEdit* TXT_KALAN_TOPLAM() const { return m_txtKalanToplam; }
    QLineEdit* TXT_OGRENCI_SAYISI() const { return m_txtOgrenciSayisi; }
    QLineEdit* TXT_OGRENCI_UCRETI() const { return m_txtOgrenciUcreti; }
    QLineEdit* TXT_OGRENCI_KATKI() const { return m_txtOgrenciKatki; }
    QGroupBox* FRA_ISLETME() const { return m_fraIsletme; }
    QGroupBox* FRA_OGRENCI() const { return m_fraOgrenci; }
    QGroupBox* FRA_MESAJ() const { return m_fraMesaj; }
    QPushButton* dugme(const QString& ad) const; // any button or picture button by its name

    // --- what the window does (each click handler is one of these) ---------------------------
    // The month's payment state and the school list (load, month picked, lock opened).
    void DonemiYukle();
    // "KATKI PAYI ÖDEMELERİNİ GÖSTER".
    void KatkiPayiOdemeleriniGoster();
    // The earned contribution and the remainder of a row from its paid amount; false (columns 11
    // and 12 empty) when the month's rates for its size are not known. The totals stay.
    bool SatiriYenidenHesapla(int satir);
    void ToplamlariHesapla();
    // "Girilen Tutarı İşaretli İşletmelere Aktar", "İşletme Ödemelerini Sıfırla".
    void TutariAktar();
    void OdemeleriSifirla();
    // "KAYDET", "ÖDEMELER İÇİN DÖNEMİN KİLİTİNİ AÇ".
    void OdemeleriKaydet();
    void OdemeKilidiniAc();
    // "KATKI PAYI ÖDEME BORDROSU YAZDIR", "BANKA LİSTESİ".
    void OdemeBordrosuYazdir();
    void BankaListesiYazdir();
    // The students of the active workplace row in the student frame.
    void IsletmeOgrencileriniGoster();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzuKur();
    void baglantilariKur();
    void ustteGoster(QGroupBox* cerceve, bool goster);
    std::vector<KatkiOkulu> okullar() const;
    std::vector<OdemeKaydi> odemeKayitlari() const;
    // The ticked rows for printing: with the lock box ticked the payments and the lock are
    // stored first. Nothing (and nothing locked) without a ticked row or when the store failed.
    bool listeyiHazirla(bool bankaSirasi, bool& kilitlendi);
    KatkiRaporBasligi raporBasligi() const;
    void kilitlendiktenSonra();
    // After another clerk's change: his message, then the month and its payments as stored now.
    void cakismayiGoster(const ui::Message& mesaj);
    // Tells the user that the month's rates are not known, so some rows earned nothing yet.
    void oranUyarisi();

    grid::SpreadGrid* m_sprKurum = nullptr;
    grid::SpreadGrid* m_sprIsletme = nullptr;
    grid::SpreadGrid* m_sprListe = nullptr;
    grid::SpreadGrid* m_sprOgrenci = nullptr;
    QLabel* m_lblIslemAyi = nullptr;
    QLabel* m_lblKilit = nullptr;
    QLabel* m_lblMesaj = nullptr;
    QLineEdit* m_txtMesaj = nullptr;
    QDateEdit* m_txtListeTarihi = nullptr;
    QLineEdit* m_txtTutar = nullptr;
    QCheckBox* m_chkAyKilitle = nullptr;
    QLineEdit* m_txtIsletmeSayisi = nullptr;
    QLineEdit* m_txtOgrenciSayisiToplam = nullptr;
    QLineEdit* m_txtKatkiToplam = nullptr;
    QLineEdit* m_txtOdenenToplam = nullptr;
    QLineEdit* m_txtKalanToplam = nullptr;
    QLineEdit* m_txtOgrenciSayisi = nullptr;
    QLineEdit* m_txtOgrenciUcreti = nullptr;
    QLineEdit* m_txtOgrenciKatki = nullptr;
    QGroupBox* m_fraIsletme = nullptr;
    QGroupBox* m_fraOgrenci = nullptr;
    QGroupBox* m_fraMesaj = nullptr;

    OdemeDonemi m_donem;
    // The stored row of each workplace shown, by name, as the grid was filled: what the saves
    // compare with.
    QHash<QString, KatkiIsletmeKaydi> m_anliklar;
    bool m_yukleniyor = false;
    bool m_yuklendi = false;
};

} // namespace nuvri
