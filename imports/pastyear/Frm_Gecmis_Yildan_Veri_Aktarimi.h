// "Geçmiş Yıl Bilgilerinin Yeni Yıla Aktarımı": the school and year to carry from, the base
// data, classes and groups of student fields to carry, and the run with its progress.
#pragma once

#include "imports/pastyear/GecmisYilAktarimi.h"

#include <QDialog>
#include <QIcon>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_Gecmis_Yildan_Veri_Aktarimi : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Gecmis_Yildan_Veri_Aktarimi(QWidget* parent = nullptr);

    QComboBox* CMB_ESKI_OGRETIM_YILI() const { return m_yillar; }
    QComboBox* CMB_ESKI_KURUM() const { return m_okullar; }
    QCheckBox* CHK_AYRILANLAR_AKTARILMASIN() const { return m_ayrilanlar; }
    grid::SpreadGrid* SPR_TEMEL_BILGILER() const { return m_temel; }
    grid::SpreadGrid* SPR_SINIFLAR() const { return m_siniflar; }
    grid::SpreadGrid* SPR_OGRENCI_BILGILERI() const { return m_ogrenci; }
    QPushButton* CMD_CHK_TEMEL() const { return m_temelDugmesi; }
    QPushButton* CMD_CHK_SINIF() const { return m_sinifDugmesi; }
    QPushButton* CMD_CHK_OGRENCI() const { return m_ogrenciDugmesi; }
    int kaynakSgkIsletmeOkul() const { return m_sgkIsletmeOkul; }

    // The controls' events.
    void CMB_ESKI_OGRETIM_YILI_Click();
    void CMB_ESKI_KURUM_Click();
    void CMD_CHK_TEMEL_Click();
    void CMD_CHK_SINIF_Click();
    void CMD_CHK_OGRENCI_Click();
    void Cmd_Aktar_Click();
    void Cmd_Cikis_Click();
    // Esc and the title bar close as "ÇIKIŞ" does.
    void reject() override;

    // What the controls ask for.
    gecmisyil::GecmisYilAktarimIstegi aktarimIstegi() const;

private:
    void yillariDoldur();
    void isaretleriDegistir(grid::SpreadGrid& grid, QPushButton& dugme, bool& isaretli);
    void hucreRengi(grid::SpreadGrid& grid, int satir, const QColor& arka, const QColor& yazi);
    void durumYaz(const QString& metin);

    QComboBox* m_yillar = nullptr;
    QComboBox* m_okullar = nullptr;
    QLineEdit* m_yeniKurum = nullptr;
    QLineEdit* m_yeniYil = nullptr;
    QCheckBox* m_ayrilanlar = nullptr;
    grid::SpreadGrid* m_temel = nullptr;
    grid::SpreadGrid* m_siniflar = nullptr;
    grid::SpreadGrid* m_ogrenci = nullptr;
    QPushButton* m_temelDugmesi = nullptr;
    QPushButton* m_sinifDugmesi = nullptr;
    QPushButton* m_ogrenciDugmesi = nullptr;
    QLabel* m_ilerleme = nullptr;
    QLabel* m_aciklama = nullptr;
    QPushButton* m_iptal = nullptr;
    QIcon m_isaret;
    // The toggle state of each grid's button: false while it shows the check picture.
    bool m_temelIsaretli = false;
    bool m_sinifIsaretli = false;
    bool m_ogrenciIsaretli = false;
    int m_sgkIsletmeOkul = 0;
};

}  // namespace nuvri
