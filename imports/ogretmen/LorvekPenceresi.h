// The frame both timetable imports share: the edition choice, the web edition's login, school,
// school-year and works choice, the Windows edition's folder, school, school-year and work
// lists, the result grid with its tick-all pictures, and the import and close buttons. A
// window adds its grid's columns, its listing and its import.
#pragma once

#include "imports/ogretmen/LorvekKaynagi.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class IsaretResimCifti;

class LorvekPenceresi : public QDialog {
    Q_OBJECT
public:
    QRadioButton* OPT_Lorvek_TURU(int i) const { return m_surum[i]; }
    QGroupBox* FRA_WEB() const { return m_web; }
    QGroupBox* FRA_WINDOWS() const { return m_windows; }
    QLineEdit* txtMebKodu() const { return m_mebKodu; }
    QLineEdit* txtMebKoduSifresi() const { return m_sifre; }
    QPushButton* cmdTamamWeb() const { return m_tamamWeb; }
    QGroupBox* FraLorvek() const { return m_fraLorvek; }
    QComboBox* cboOkulKodu() const { return m_webOkul; }
    QComboBox* cboDersYili() const { return m_webYil; }
    grid::SpreadGrid* spOkul_Giris() const { return m_calismalar; }
    QPushButton* CMD_GOSTER_WEB() const { return m_gosterWeb; }
    QLineEdit* TxtPath() const { return m_yol; }
    QComboBox* CmbOkul() const { return m_okul; }
    QComboBox* CmbDersYili() const { return m_yil; }
    QComboBox* CmbCalismaAdi() const { return m_calismaAdi; }
    QComboBox* CmbCalismaKodu() const { return m_calismaKodu; }
    QPushButton* CmdGoster() const { return m_goster; }
    grid::SpreadGrid* SpAktarilan() const { return m_aktarilan; }
    QPushButton* CmdKaydet() const { return m_kaydet; }
    QPushButton* CmdCikis() const { return m_cikis; }

    void OPT_Lorvek_TURU_Click(int i);
    void TxtPath_Change(const QString& klasor);
    void CMD_YOL_SEC_Click();
    void CmbOkul_Click();
    void CmbDersYili_Click();
    void CmdGoster_Click();
    void cmdTamamWeb_Click();
    void CalismalariDoldur();
    void CMD_GOSTER_WEB_Click();
    void picSelect_Click();
    void picDeselect_Click();
    void CmdKaydet_Click();
    void CmdCikis_Click();

protected:
    LorvekPenceresi(QWidget* parent, const QString& ad, const QString& baslik,
                    const QStringList& basliklar, const QList<double>& genislikler);

    // Fills the grid from the source; false when it failed (already told).
    virtual bool listele(ogretmen::LorvekKaynagi& kaynak) = 0;
    // The question asked before the import.
    virtual QString onaySorusu() const = 0;
    // Writes the ticked rows. Throws db::Error.
    virtual void aktar() = 0;

private:
    void goster(ogretmen::LorvekKaynagi& kaynak);

    QRadioButton* m_surum[2] = {nullptr, nullptr};
    QGroupBox* m_web = nullptr;
    QGroupBox* m_windows = nullptr;
    QLineEdit* m_mebKodu = nullptr;
    QLineEdit* m_sifre = nullptr;
    QPushButton* m_tamamWeb = nullptr;
    QGroupBox* m_fraLorvek = nullptr;
    QComboBox* m_webOkul = nullptr;
    QComboBox* m_webYil = nullptr;
    grid::SpreadGrid* m_calismalar = nullptr;
    QPushButton* m_gosterWeb = nullptr;
    QLineEdit* m_yol = nullptr;
    QPushButton* m_yolSec = nullptr;
    QComboBox* m_okul = nullptr;
    QComboBox* m_yil = nullptr;
    QComboBox* m_calismaAdi = nullptr;
    QComboBox* m_calismaKodu = nullptr;
    QPushButton* m_goster = nullptr;
    grid::SpreadGrid* m_aktarilan = nullptr;
    IsaretResimCifti* m_secimler = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_cikis = nullptr;
};

} // namespace nuvri
