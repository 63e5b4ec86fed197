// " Devamsızlık Bildirme Formu (Form 10)": prints the monthly or weekly attendance notification
// form for chosen teachers, workplaces and fields, and mails each teacher his forms as one PDF
// file or one workbook.
//
// The bulk duty-forms run loads the window without showing it and drives it through its
// public members: the list builder `liste` (Isletmeler, OGRETMEN_ADI_SOYADI, OGRETMEN_ADI,
// ogretmen_soyadi, SAYFA_BOLUM, XSIRA), ISLETME_DOLDUR, ogrencileri_goster and
// DolguSatirlariEkle, the controls CMB_AY, chkBarkod, OPT_LISTE_TIPI, the grids vaSprOgretmen,
// vaSprIsletme and SPR_OGRENCI (spr_ogrenci), and the monthly layouts through
// BildirimSayfalari.
#pragma once

#include "attendance/forms/BildirimCalismasi.h"
#include "attendance/forms/BildirimListesi.h"
#include "attendance/forms/BildirimRaporlari.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace nuvri {

namespace grid {
class SpreadGrid;
}

class devamsizlik_bildirme_formu : public QDialog {
    Q_OBJECT
public:
    explicit devamsizlik_bildirme_formu(QWidget* parent = nullptr);
    ~devamsizlik_bildirme_formu() override;

    // The student lines' builder and its public members.
    DevamsizlikBildirimListesi liste;

    // Isletmeler := the ticked workplaces of vaSprIsletme, quoted, each followed by a comma.
    void ISLETME_DOLDUR();
    // Appends the teacher's students at the workplaces of Isletmeler to SPR_OGRENCI.
    void ogrencileri_goster();
    // Completes the last group of five with filler lines (SPR_OGRENCI too).
    void DolguSatirlariEkle();
    // Empties SPR_OGRENCI.
    void OgrenciListesiniTemizle();

    // The pages of the list type's layout over SPR_OGRENCI as it stands, with the window's
    // month, date and boxes.
    report::Document BildirimSayfalari() const;
    BildirimFormuGirdisi Girdi() const;
    BildirimSecimleri Secimler() const;

    // "YAZDIR", "ÖĞRETMENE E-POSTA GÖNDER (PDF FORMATINDA)", "(EXCEL FORMATINDA)".
    void BildirimFormuYazdir(bool epostaGonder);
    void BildirimExcelGonder();

    QComboBox* CMB_AY() const { return m_ay; }
    QComboBox* CMB_HAFTA() const { return m_hafta; }
    QDateEdit* wtarih() const { return m_tarih; }
    QRadioButton* OPT_LISTE_TIPI(int i) const { return m_listeTipi.value(i); }
    int listeTipi() const;
    QCheckBox* chkBarkod() const { return m_barkod; }
    grid::SpreadGrid* vaSprOgretmen() const { return m_ogretmenler; }
    grid::SpreadGrid* vaSprIsletme() const { return m_isletmeler; }
    grid::SpreadGrid* vaSprAlan() const { return m_alanlar; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_ogrenciler; }
    grid::SpreadGrid* spr_ogrenci() const { return m_ogrenciler; }
    grid::SpreadGrid* SPR_GUNLER() const { return m_gunler; }

    void reject() override;

private:
    void arayuzuKur();
    void yukle();
    void ayDegisti();
    void haftalariKur();
    void haftaGunleriniDoldur();
    void ayIzgarasiniDoldur();
    void satirlariEkle(const std::vector<BildirimSatiri>& satirlar);
    void postalariGoster(const BildirimGonderimSonucu& sonuc);

    QComboBox* m_ay = nullptr;
    QComboBox* m_hafta = nullptr;
    QDateEdit* m_tarih = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    QGroupBox* m_alanCercevesi = nullptr;
    QList<QRadioButton*> m_listeTipi;
    QCheckBox* m_devamsizliklar = nullptr;
    QCheckBox* m_yarimGunler = nullptr;
    QCheckBox* m_koordinatorOnayi = nullptr;
    QCheckBox* m_barkod = nullptr;
    QCheckBox* m_ayrilanlar = nullptr;
    QCheckBox* m_ogretmenSayfasi = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_gunler = nullptr;
    grid::SpreadGrid* m_baslangiclar = nullptr;
    QHash<QString, QString> m_ayIzgarasi; // spr_ogrenci_dev: number -> work-day code
    bool m_yukleniyor = false;
};

} // namespace nuvri
