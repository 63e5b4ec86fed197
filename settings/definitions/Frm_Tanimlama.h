// The definitions window for fields, branches and districts. The dispatcher sets the kind
// (the property Tanimlama_Turu: "ALAN", "DAL" or "SEMT") before showing it; the kind fixes
// the captions, the table and the cascades for the window's life.
#pragma once

#include "settings/definitions/Tanimlar.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_Tanimlama : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString Tanimlama_Turu READ Tanimlama_Turu WRITE setTanimlama_Turu)
public:
    explicit Frm_Tanimlama(QWidget* parent = nullptr);

    QString Tanimlama_Turu() const { return m_turKodu; }
    // Sets the kind and fills the window for it; an unknown kind leaves the window unusable.
    void setTanimlama_Turu(const QString& tur);

    void TanimListesiDoldur();
    void TanimGoster();
    void TanimKaydet();
    void TanimSil();
    // The save question; false when the user chose to stay (the caller then stops).
    bool DegisiklikSor();
    // "&Tamam" of the rename panel.
    void Detay_Degistir();

    grid::SpreadGrid* SPR_DETAY() const { return m_izgara; }
    QString degisiklik() const { return m_degisiklik; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void yeniKayit();
    void kullanilabilir(bool acik);
    void listeAl();
    void adDegistirPaneli();

    std::optional<TanimTuru> m_tur;
    QString m_turKodu;
    QString m_degisiklik;
    grid::SpreadGrid* m_izgara = nullptr;
    QLabel* m_etiket = nullptr;
    QLineEdit* m_kod = nullptr;
    std::array<QPushButton*, 5> m_komut{};
    QPushButton* m_adDegistir = nullptr;
    DegistirmePaneli m_panel;
    KayitListesiSecimi m_secim;
};

}  // namespace nuvri
