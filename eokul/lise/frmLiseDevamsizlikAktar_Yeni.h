// "eOkul'a Devamsızlık Aktar": reads the school's absences (or, in workplace mode, the daily
// workplace attendance) of the ticked classes for a date range from e-Okul's pages into a list
// and saves the list into the staging table EOkulDevam, from which the staged-attendance window
// it opens moves them into the monthly day strings. Unticking "Devamsizliklari eOkul'dan
// Morvu'ya Aktar" turns "Kaydet" into the sending of the send list to e-Okul.
//
// The opener sets isIsletme and chkEokuldanMorvuya (as properties) before the window shows; the
// window loads at its first showing.
#pragma once

#include "eokul/lise/LiseDevamsizlikSayfasi.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::eokul {

class frmLiseDevamsizlikAktar_Yeni : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool isIsletme READ isIsletme WRITE setIsIsletme)
    Q_PROPERTY(bool chkEokuldanMorvuya READ okumaModu WRITE setOkumaModu)
public:
    // Columns of the read list and of the send list.
    enum OkunanSutun { OSinif = 1, ONumara, OTc, OAd, OSoyad, OTarih, OSabah, OOgle };
    enum GonderimSutun { GSec = 1, GKontrol, GTarih, GTc, GNumara, GSinif, GAdSoyad, GSabah, GOgle, GAdi, GSoyadi, GAkt };

    explicit frmLiseDevamsizlikAktar_Yeni(QWidget* ust = nullptr);
    ~frmLiseDevamsizlikAktar_Yeni() override;

    bool isIsletme() const { return m_isIsletme; }
    void setIsIsletme(bool isletme) { m_isIsletme = isletme; }
    bool okumaModu() const;
    void setOkumaModu(bool okuma);

    QCheckBox* chkEokuldanMorvuya() const { return m_okuma; }
    QCheckBox* Check1() const { return m_iptal; }
    QComboBox* eOkulCombo() const { return m_kurum; }
    QDateEdit* Txt_Devamsizlik_Bas() const { return m_bas; }
    QDateEdit* Txt_Devamsizlik_Bit() const { return m_bit; }
    grid::SpreadGrid* vaSpreadSiniflar() const { return m_siniflar; }
    grid::SpreadGrid* vaSpreadDevamsizlik() const { return m_okunan; }
    grid::SpreadGrid* spDevamOgrenci() const { return m_gonderim; }
    QTabBar* devamsizlikTab() const { return m_sekme; }
    QPushButton* CmdOgrenciGoster() const { return m_goster; }
    QPushButton* CmdAktar() const { return m_aktar; }
    QLabel* AciklamaLbl() const { return m_aciklama; }

    // The loading steps (run at the first showing).
    void Yukle();
    // Fills the institutions from the page (only while the box is empty).
    void KurumlariDoldur();
    // Lists the classes paired with e-Okul classes.
    void SiniflariListele();
    // Reads the ticked classes (CmdOgrenciGoster).
    void Oku();
    // Saves the read list (read mode) or sends the send list (CmdAktar).
    void Kaydet();
    // Checks the end date (on leaving its picker).
    void BitisTarihiKontrol();

protected:
    void showEvent(QShowEvent* olay) override;
    void changeEvent(QEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void okumaGorunumu();
    void gonderimGorunumu();
    void sinifIsaretle();
    void gonder();
    void ozsOzlSirala();
    void aktarimPenceresi();
    void kapat();
    void bekleyin(bool goster, const QString& metin = QString());
    QList<DevamOkunanSatir> okunanlar() const;
    QList<DevamGonderimSatiri> gonderimSatirlari() const;

    bool m_isIsletme = false;
    bool m_yuklendi = false;
    bool m_sinifIsaretle = true;
    bool m_gonderimIsaret = false;
    QStringList m_kurumDegerleri;

    QCheckBox* m_okuma = nullptr;
    QCheckBox* m_iptal = nullptr;
    QComboBox* m_kurum = nullptr;
    QDateEdit* m_bas = nullptr;
    QDateEdit* m_bit = nullptr;
    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_okunan = nullptr;
    grid::SpreadGrid* m_gonderim = nullptr;
    QFrame* m_gonderimCercevesi = nullptr;
    QTabBar* m_sekme = nullptr;
    QPushButton* m_sinifDugme = nullptr;
    QPushButton* m_goster = nullptr;
    QPushButton* m_aktar = nullptr;
    QPushButton* m_nuvri = nullptr;
    QPushButton* m_kapat = nullptr;
    QFrame* m_bekleyin = nullptr;
    QLabel* m_aciklama = nullptr;
};

}  // namespace nuvri::eokul
