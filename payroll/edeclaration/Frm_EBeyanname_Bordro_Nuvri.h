// "TOPLU EBEYANNAME HAZIRLAMA (BORDRO VE Nuvri BERABER)": one monthly MUHSGK e-declaration that
// joins this program's insured students with the paid staff of the separate payroll program.
// The clerk ticks the sides, schools, units, document and personnel types, payment kinds and the
// month; "E-BEYANNAME HAZIRLA" gathers the detail rows (TopluBeyanToplama) into SPR_DETAY for
// on-screen correction, from where the file buttons write them (TopluBeyanDosyalari).
#pragma once

#include "payroll/edeclaration/TopluBeyanDosyalari.h"
#include "payroll/edeclaration/TopluBeyanToplama.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_EBeyanname_Bordro_Nuvri : public QDialog {
    Q_OBJECT
public:
    // Takes its public properties from the working context, as the menu gives them, and fills
    // its lists (ListeleriHazirla).
    explicit Frm_EBeyanname_Bordro_Nuvri(QWidget* parent = nullptr);
    ~Frm_EBeyanname_Bordro_Nuvri() override;

    // The opener's properties.
    bool PRG_Nuvri = true;
    QString EO_YILI;
    int BORDRO_YIL = 0;
    int BORDRO_AY = 0;

    // Opening: settings file, empty lists, the nature combo and the grid's drop-downs.
    void ListeleriHazirla();
    // A click on CHK_Nuvri, CHK_BORDRO or CMB_EO_YILI: the school, unit and month lists anew.
    void KurumListeleriniYenile();
    // "E-BEYANNAME HAZIRLA".
    void BeyannameVerileriniTopla();
    void AyarlariOku();
    void AyarlariYaz() const;

    // The rows of SPR_DETAY as the clerk left them, columns 1 to 27.
    QList<TopluBeyanSatiri> DetaySatirlari() const;
    // What the last gathering left besides the rows.
    const TopluBeyanSonucu& sonSonuc() const { return m_sonuc; }
    // The choices as the controls hold them.
    TopluBeyanSecimi secim() const;
    // What the file buttons write: the rows of SPR_DETAY, the header data with the totals of the
    // last gathering, the nature, the declaration month and the date pickers.
    TopluBeyanDosyaIstegi dosyaIstegi() const;

    grid::SpreadGrid* SPR_KURUM_Nuvri() const { return m_sprOkul; }
    grid::SpreadGrid* SPR_BELGE_TURU_Nuvri() const { return m_sprBelge; }
    grid::SpreadGrid* SPR_KURUM_BORDRO() const { return m_sprBirim; }
    grid::SpreadGrid* SPR_BELGE_TURU_BORDRO() const { return m_sprPersonel; }
    grid::SpreadGrid* SPR_DETAY() const { return m_sprDetay; }
    QLineEdit* TXT_DIZIN_Nuvri() const { return m_txtNuvri; }
    QLineEdit* TXT_DIZIN_BORDRO() const { return m_txtBordro; }
    QCheckBox* CHK_Nuvri() const { return m_chkNuvri; }
    QCheckBox* CHK_BORDRO() const { return m_chkBordro; }
    QComboBox* CMB_EO_YILI() const { return m_cmbEoYili; }
    QComboBox* CMB_AY() const { return m_cmbAy; }
    QComboBox* CMB_BELGE_MAHIYETI() const { return m_cmbMahiyet; }
    QCheckBox* CHK_ONCEKI_AY_ADI_CIKSIN() const { return m_chkOncekiAy; }
    QCheckBox* CHK_BEYANNAME_DONEMI() const { return m_chkDonem; }
    QDateEdit* TXT_BASLAMA_TARIHI() const { return m_txtBaslama; }
    QDateEdit* TXT_BITIS_TARIHI() const { return m_txtBitis; }
    QListWidget* Cmb_Fark() const { return m_cmbFark; }
    QCheckBox* odemeKutusu(const QString& ad) const;
    QGroupBox* FRA_DETAY() const { return m_fraDetay; }
    QPushButton* dugme(const QString& ad) const;

protected:
    // Escape and the close box act as "ÇIKIŞ": the settings file is written first.
    void reject() override;

private:
    void arayuzuKur();
    void baglantilariKur();
    QGroupBox* nuvriCercevesi();
    QGroupBox* bordroCercevesi();
    QGroupBox* detayCercevesi();
    void OkullariListele();
    void BordroBirimleriniListele();
    void aylariYaz(const AyListesi& aylar);
    void kurumSatirlariniYaz(grid::SpreadGrid* izgara, const QList<TopluKurumSatiri>& satirlar);
    QList<TopluKurumSatiri> kurumSatirlari(const grid::SpreadGrid* izgara) const;
    void hepsiniIsaretle(grid::SpreadGrid* izgara, bool isaretli);
    void kurumBilgileriniGoster();
    void detayiKapat();
    void klasorSec(bool bordro);
    // The institution database for the header data, opened here when the program has it closed.
    void kurumuAc();

    bool m_yukleniyor = false;
    bool m_aylarDolu = false;
    bool m_veritabaniniActi = false;
    int m_yil = 0;
    int m_ay = 0;
    TopluBeyanSonucu m_sonuc;

    QStackedWidget* m_yigin = nullptr;
    QGroupBox* m_fraNuvri = nullptr;
    QGroupBox* m_fraBordro = nullptr;
    QGroupBox* m_fraDetay = nullptr;
    QLineEdit* m_txtNuvri = nullptr;
    QLineEdit* m_txtBordro = nullptr;
    QCheckBox* m_chkNuvri = nullptr;
    QCheckBox* m_chkBordro = nullptr;
    QComboBox* m_cmbEoYili = nullptr;
    QComboBox* m_cmbAy = nullptr;
    QComboBox* m_cmbMahiyet = nullptr;
    QCheckBox* m_chkOncekiAy = nullptr;
    QCheckBox* m_chkDonem = nullptr;
    QDateEdit* m_txtBaslama = nullptr;
    QDateEdit* m_txtBitis = nullptr;
    QListWidget* m_cmbFark = nullptr;
    grid::SpreadGrid* m_sprOkul = nullptr;
    grid::SpreadGrid* m_sprBelge = nullptr;
    grid::SpreadGrid* m_sprBirim = nullptr;
    grid::SpreadGrid* m_sprPersonel = nullptr;
    grid::SpreadGrid* m_sprDetay = nullptr;
};

} // namespace nuvri
