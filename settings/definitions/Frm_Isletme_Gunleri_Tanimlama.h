// The window of the workplace training day patterns: code, description and the seven day
// marks, the code rename, the delete, and the load of the standard patterns.
#pragma once

#include "core/lib/KayitPenceresi.h"
#include "core/lib/SatirBirlestirme.h"
#include "settings/definitions/IsletmeGunleri.h"

#include <QDialog>

#include <array>
#include <optional>

class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_Isletme_Gunleri_Tanimlama : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Isletme_Gunleri_Tanimlama(QWidget* parent = nullptr);

    void GunListesiDoldur();
    void GunGoster();
    void GunKaydet();
    void GunSil();
    void StandartYukle();
    bool DegisiklikSor();
    // "&Tamam" of the code rename panel.
    void Detay_Degistir();

    grid::SpreadGrid* SPR_DETAY() const { return m_izgara; }
    grid::SpreadGrid* SPR_GUNLER() const { return m_gunler; }
    QString degisiklik() const { return m_degisiklik; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void girisiTemizle();
    // A pattern into a row of the list.
    void satiriYaz(int satir, const GunDeseni& d);
    // The day marks of the boxes as the pattern the save stores.
    QString ekrandakiDesen() const;
    void yeniKayit();
    void kodDegistirPaneli();

    QString m_degisiklik;
    // The row shown, for the save to merge with what another clerk stores meanwhile; none for a
    // new entry.
    std::optional<SatirAnligi> m_anlik;
    grid::SpreadGrid* m_izgara = nullptr;
    grid::SpreadGrid* m_gunler = nullptr;
    QLineEdit* m_kod = nullptr;
    QLineEdit* m_aciklama = nullptr;
    std::array<QPushButton*, 5> m_komut{};
    DegistirmePaneli m_panel;
    KayitListesiSecimi m_secim;
};

} // namespace nuvri
