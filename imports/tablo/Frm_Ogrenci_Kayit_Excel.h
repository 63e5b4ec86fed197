// "Excel Dosyasından Öğrenci Kaydı": a sheet's students read into a grid by the column
// settings, checked and thinned by the clerk, then saved into the year in one transaction.
#pragma once

#include "imports/tablo/TabloPencereOrtak.h"

#include <QDialog>

class QFrame;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_Ogrenci_Kayit_Excel : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Ogrenci_Kayit_Excel(QWidget* parent = nullptr);

    QLineEdit* TXT_BILGI() const { return m_yol; }
    QLineEdit* TXT_CALISMA_SAYFASI() const { return m_sayfa; }
    QLineEdit* TXT_ACIKLAMA() const { return m_aciklama; }
    QFrame* FRA_EXCEL_DOSYASI() const { return m_ayarCercevesi; }
    grid::SpreadGrid* SPR_EXCEL_DOSYASI() const { return m_ayarlar; }
    grid::SpreadGrid* SPR_KONTROL() const { return m_kontrol; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_ogrenciler; }

    void CMD_DOSYA_SEC_Click();
    void CMD_KOLON_AYARLARI_Click();
    void CMD_EXCEL_DOSYASI_KAPAT_Click();
    void CMD_BILGILERI_GETIR_Click();
    void OgrenciSatiriSil();
    void OgrencileriKaydet();

private:
    void listeleriDoldur();

    QLineEdit* m_yol = nullptr;
    QLineEdit* m_sayfa = nullptr;
    QLineEdit* m_aciklama = nullptr;
    tablo::AyarCercevesi m_ayar;
    QFrame* m_ayarCercevesi = nullptr;
    grid::SpreadGrid* m_ayarlar = nullptr;
    grid::SpreadGrid* m_kontrol = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
};

} // namespace nuvri
