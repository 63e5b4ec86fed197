// "BANKA TANIMLARI": the banks and their branches of Kurum.mdb. A bank is added or renamed
// through the panel "BANKA TANIMLAMA"; branch names are typed into the branch grid.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_BankaTanimlari : public QDialog {
    Q_OBJECT
public:
    explicit Frm_BankaTanimlari(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_BANKA() const { return m_bankalar; }
    grid::SpreadGrid* SPR_SUBE() const { return m_subeler; }
    QGroupBox* FRA_BANKA_TANIMLAMA() const { return m_panel; }
    QLineEdit* TXT_ESKI_BANKA() const { return m_eskiAd; }
    QLineEdit* TXT_YENI_BANKA() const { return m_yeniAd; }

    void BankalariDoldur();
    void SubeleriDoldur();
    // The buttons.
    void BankaEkle();
    void BankaAdiDegistir();
    void BankaKaydet();   // "TAMAM" of the panel
    void BankaSil();
    void SubeEkle();
    void SubeSil();
    void Cikis();
    // Closing the window in any way closes the databases as "ÇIKIŞ" does.
    void reject() override;

private:
    enum class PanelKipi { Ekle, Degistir };

    void paneliAc(PanelKipi kip);
    QString seciliBanka() const;
    void subeDegisti(int satir, int kolon);

    grid::SpreadGrid* m_bankalar = nullptr;
    grid::SpreadGrid* m_subeler = nullptr;
    QGroupBox* m_panel = nullptr;
    QLabel* m_eskiEtiket = nullptr;
    QLineEdit* m_eskiAd = nullptr;
    QLineEdit* m_yeniAd = nullptr;
    PanelKipi m_kip = PanelKipi::Ekle;
};

}  // namespace nuvri
