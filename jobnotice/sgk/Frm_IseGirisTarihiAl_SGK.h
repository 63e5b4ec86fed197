// "SGK İŞE GİRİŞ VE İŞTEN ÇIKIŞ TARİHLERİ ALMA": asks SGK, through the helper kit's query
// channel, for the job entry or exit dates and registration numbers of the students of the
// ticked schools and classes, colours the rows by the answer, saves the ticked rows' SGK
// values and exports the list. The mode is read once at load from the job-notification
// window's IsWindows11: the helper kit's query channel, or (switch off) the window's own
// browser, which logs in to SGK's registration site and reads each ticked student's answer
// page. The browser is made when the window is first shown through exec().
#pragma once

#include "jobnotice/kit/KitOrtami.h"
#include "jobnotice/sgk/GeriOkuma.h"

#include <QDialog>

#include <functional>
#include <optional>

class QGroupBox;
class QProgressBar;
class QLabel;
class QPushButton;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}
namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri {

class Frm_IseGirisTarihiAl_SGK : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool win11_kontrol READ win11_kontrol)
public:
    explicit Frm_IseGirisTarihiAl_SGK(QWidget* parent = nullptr, std::optional<sigortakiti::KitOrtami> ortam = {});

    bool win11_kontrol() const { return m_win11Kontrol; }
    // True when the window asks SGK in its own browser (the switch was off at load).
    bool gomuluMod() const { return m_gomulu; }

    // Shows the window modally; in the browser mode the SGK main page runs first, as the
    // first activation does in kit mode.
    int exec() override;

    // Shows the login dialog; true when it was confirmed. Tests replace it.
    std::function<bool(Frm_IseGirisTarihiAl_SGK&)> girisGoster;

    void FormLoad();
    void CMD_GOSTER_Click();
    void CMD_BASLAT_Click();
    void CMD_KAYDET_Click();
    void CMD_EXCEL_Click();
    void CmdAnaSayfa_Click();
    void CmdCikis_Click();
    void YonDegisti();
    void SiniflariDoldur();

    grid::SpreadGrid* kurumIzgarasi() const { return m_kurum; }
    grid::SpreadGrid* sinifIzgarasi() const { return m_sinif; }
    grid::SpreadGrid* ogrenciIzgarasi() const { return m_ogrenci; }
    // The window's browser in the browser mode (made at its first use), else nullptr.
    browser::WebBrowser* WebBrowser1();
    sigortakiti::Yon yon() const;

protected:
    void showEvent(QShowEvent* olay) override;
    void reject() override;

private:
    sigortakiti::KitOrtami ortam() const;
    std::vector<sigortakiti::KurumSatiri> kurumlar() const;
    std::vector<sigortakiti::OgrenciSatiri> ogrenciSatirlari() const;
    void tumunu(grid::SpreadGrid* g, bool isaretli);
    void kurumlariDoldur();
    void yonMetinleri();
    void sorgula();
    void gomuluSorgula();
    bool girisSayfasiAc();
    void baglantiHatasi();

    grid::SpreadGrid* m_kurum = nullptr;
    grid::SpreadGrid* m_sinif = nullptr;
    grid::SpreadGrid* m_ogrenci = nullptr;
    QGroupBox* m_ogrenciCercevesi = nullptr;
    QGroupBox* m_webCercevesi = nullptr;
    QProgressBar* m_ilerleme = nullptr;
    browser::WebBrowser* m_web = nullptr;
    QRadioButton* m_giris = nullptr;
    QRadioButton* m_cikis = nullptr;
    QPushButton* m_goster = nullptr;
    QPushButton* m_baslat = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_excel = nullptr;
    QLabel* m_aciklama1 = nullptr;
    QLabel* m_aciklama2 = nullptr;
    QLabel* m_aciklama3 = nullptr;
    std::optional<sigortakiti::KitOrtami> m_ortam;
    bool m_yukleniyor = false;
    bool m_ilkAktivasyon = false;
    bool m_win11Kontrol = false;
    bool m_gomulu = false;
    bool m_sorguSuruyor = false;
    bool m_birakildi = false;  // the window was closed while a query waited
    QPushButton* m_cikisDugmesi = nullptr;
};

} // namespace nuvri
