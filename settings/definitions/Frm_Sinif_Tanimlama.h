// The classes window: class code, level and insurance branch, the code rename, the delete of
// one class or of the marked ones, and the bulk change of the insurance branch of a level.
#pragma once

#include "core/lib/KayitPenceresi.h"
#include "core/lib/SatirBirlestirme.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_Sinif_Tanimlama : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Sinif_Tanimlama(QWidget* parent = nullptr);

    void SinifListesiDoldur();
    void SinifGoster();
    void SinifKaydet();
    void SinifKaydiSil();
    void SeciliSiniflariSil();
    // "KAYDET" of the bulk insurance-branch panel.
    void TopluSigortaKoluDegistir();
    bool DegisiklikSor();
    // "&Tamam" of the code rename panel.
    void Detay_Degistir();

    grid::SpreadGrid* SPR_DETAY() const { return m_izgara; }
    QString degisiklik() const { return m_degisiklik; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void girisiTemizle();
    int seciliKolu(const std::array<QRadioButton*, 3>& secenekler) const;
    void koluSec(std::array<QRadioButton*, 3>& secenekler, int kolu);
    void satiriYaz(int satir, const QString& kod, const QString& seviye, int kolu);
    void kodDegistirPaneli();
    void yeniKayit();

    QString m_degisiklik;
    // The row shown, for the save to merge with what another clerk stores meanwhile; none for a
    // new entry.
    std::optional<SatirAnligi> m_anlik;
    grid::SpreadGrid* m_izgara = nullptr;
    QLineEdit* m_kod = nullptr;
    QComboBox* m_seviye = nullptr;
    std::array<QRadioButton*, 3> m_kolu{};
    std::array<QPushButton*, 5> m_komut{};
    DegistirmePaneli m_kodPaneli;
    QGroupBox* m_sgkPaneli = nullptr;
    QComboBox* m_sgkSeviye = nullptr;
    std::array<QRadioButton*, 3> m_sgkKolu{};
    KayitListesiSecimi m_secim;
};

} // namespace nuvri
