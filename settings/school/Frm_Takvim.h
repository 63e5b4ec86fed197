// The working-calendar window (" Çalışma Takvimi"): the fourteen months of the school year as
// a grid of day codes, edited with the keys of the legend, created afresh with
// "&Takvim Oluştur" and stored with "Ka&yıt".
#pragma once

#include "settings/school/TakvimIzgarasi.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_Takvim : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Takvim(QWidget* parent = nullptr);

    // The calendar as the grid holds it.
    const TakvimTablosu& takvim() const { return m_takvim; }

public Q_SLOTS:
    // "&Takvim Oluştur": a new calendar in the grid; nothing is stored.
    void cmd_Takvim_Click();
    // "Ka&yıt": stores the grid and reloads the settings.
    void CMD_KAYIT_Click();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void yukle();
    // The stored calendar in the grid (a new one when no month has a row).
    void takvimiGoster();
    void izgarayiDoldur();
    void hucreyiGoster(int satir, int gun);
    void toplamiGoster(int satir);
    void islemUygula(TakvimIslemi islem);
    void hucreyeGirildi(int eskiSatir, int eskiKolon, int satir, int kolon);

    grid::SpreadGrid* m_izgara = nullptr;
    QLabel* m_baslik = nullptr;
    QLineEdit* m_tarih = nullptr;
    QCheckBox* m_tatilOlustur = nullptr;
    QPushButton* m_olustur = nullptr;
    QPushButton* m_kayit = nullptr;
    QPushButton* m_cikis = nullptr;
    TakvimTablosu m_takvim{};
    // The calendar as stored when the grid was filled, for the save to merge with what another
    // clerk stores meanwhile.
    TakvimTablosu m_gosterilen{};
    bool m_geriDonuyor = false;
};

} // namespace nuvri
