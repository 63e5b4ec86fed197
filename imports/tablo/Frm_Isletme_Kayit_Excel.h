// "Excel Dosyasından İşletme Kaydı": a sheet's workplaces read into a grid by the column
// settings, each row checked in a panel of boxes, the file's banks mapped to the defined
// ones, then saved into the year in one transaction.
#pragma once

#include "imports/tablo/TabloPencereOrtak.h"

#include <QDialog>
#include <QHash>

#include <vector>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_Isletme_Kayit_Excel : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Isletme_Kayit_Excel(QWidget* parent = nullptr);

    // Box 0 is the path, boxes 1 to 24 the panel.
    QLineEdit* TXT_BILGI(int i) const { return m_kutular.at(size_t(i)); }
    QComboBox* CMB_ISLETME_TIPI() const { return m_tip; }
    QComboBox* CMB_IL() const { return m_il; }
    QComboBox* CMB_ILCE() const { return m_ilce; }
    grid::SpreadGrid* SPR_EXCEL_DOSYASI() const { return m_ayarlar; }
    grid::SpreadGrid* SPR_ISLETME() const { return m_isletmeler; }
    grid::SpreadGrid* SPR_BANKALAR() const { return m_bankalar; }
    QFrame* FRA_KAYIT() const { return m_kayitCercevesi; }

    void CMD_DOSYA_SEC_Click();
    void CMD_KOLON_AYARLARI_Click();
    void CMD_ISLETME_LISTESI_KAPAT_Click();
    void CMD_BILGILERI_GETIR_Click();
    void SatiriKutularaYaz();
    void IsletmeSatiriSil();
    void CMD_KAYIT_EKRANI_Click();
    void IsletmeleriKaydet();

private:
    void listeleriDoldur();
    void ilceleriDoldur();
    void kutuDegisti(int k);

    std::vector<QLineEdit*> m_kutular;
    QComboBox* m_tip = nullptr;
    QComboBox* m_semt = nullptr;
    QComboBox* m_il = nullptr;
    QComboBox* m_ilce = nullptr;
    tablo::AyarCercevesi m_ayar;
    QFrame* m_ayarCercevesi = nullptr;
    QFrame* m_onay = nullptr;
    QFrame* m_kayitCercevesi = nullptr;
    grid::SpreadGrid* m_ayarlar = nullptr;
    grid::SpreadGrid* m_kontrol = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_bankalar = nullptr;
    QHash<QString, int> m_bankaKimlikleri; // list entry -> Banka_ID
    bool m_dolduruluyor = false;
};

} // namespace nuvri
