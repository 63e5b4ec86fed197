// "Serbest Liste Önizleme": a free list's result grid as printed pages, with a settings panel
// (header, footer, page number, lines, row numbers, headings, margins) and a toolbar carrying
// the window's commands and the zoom of the pages.
#pragma once

#include <QDialog>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::freelists {

class Frm_Serbest_Liste_Preview : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Serbest_Liste_Preview(QWidget* parent = nullptr);

    // The source grid: copied into the window's own grid and laid out.
    void setMySpread(const grid::SpreadGrid* kaynak);

    // The window's commands by key: "Cmd_Print", "Cmd_SinglePage", "Cmd_MultiPage",
    // "Cmd_Properties", "Cmd_Previous", "Cmd_Next", "Cmd_Close".
    void OnizlemeKomutu(const QString& anahtar);
    void Tamam();   // "&Tamam": apply the settings, hide the panel
    void Iptal();   // "İ&ptal"
    void SayfaAyarlari();  // "&Sayfa Ayarları"
    void SayfayaGit(const QString& metin);  // Enter in the page box

    grid::SpreadGrid* Spr_Temp() const { return m_kopya; }
    int sayfa() const { return m_sayfa; }
    int sayfaSayisi() const;
    QString sayfaMetni() const;  // Txt_Sayfa
    // The zoom of the pages (1 = real size at 72 dpi), kept for every new layout; the clerk
    // changes it with "Yakınlaştır" / "Uzaklaştır" (Ctrl + / Ctrl -) or Ctrl and the wheel.
    double yakinlik() const { return m_yakinlik; }
    void setYakinlik(double oran);
    void yakinlastir(bool yakin);  // one step in (true) or out
    bool cokSayfa() const { return m_cokSayfa; }
    double kenarTwips(int kutu) const;  // the applied margin of box 0..3 in twips
    QGroupBox* ayarPaneli() const { return m_panel; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void duzenle();
    void goster();

    grid::SpreadGrid* m_kopya = nullptr;
    QLabel* m_sayfaResmi = nullptr;
    QLineEdit* m_sayfaKutusu = nullptr;
    QLabel* m_yakinlikYazisi = nullptr;
    QGroupBox* m_panel = nullptr;
    QLineEdit* m_ustBaslik = nullptr;
    QLineEdit* m_altBaslik = nullptr;
    QCheckBox* m_sayfaNo = nullptr;
    QRadioButton* m_ust = nullptr;
    QRadioButton* m_alt = nullptr;
    QCheckBox* m_izgara = nullptr;
    QCheckBox* m_cerceve = nullptr;
    QCheckBox* m_siraNo = nullptr;
    QCheckBox* m_baslik = nullptr;
    QLineEdit* m_kenar[4] = {};
    double m_kenarTwips[4] = {567, 567, 567, 567};
    int m_sayfa = 1;
    bool m_cokSayfa = false;
    double m_yakinlik = 1.0;
};

}  // namespace nuvri::freelists
