// "Sabit Bilgiler": the editor of the job-notification constants (SABIT.MDB). It loads every
// constant when it is shown and writes them all back, in one transaction, with "Kaydet".
#pragma once

#include "jobnotice/eski/IsBildirimSabitleri.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace nuvri {

class Frm_IseGirisCikisSabitler : public QDialog {
    Q_OBJECT
public:
    explicit Frm_IseGirisCikisSabitler(QWidget* parent = nullptr);

    // Loads the window (as its opening does), then shows it modally.
    int exec() override;
    // The opening: the code lists, the provinces, the stored constants; "Kaydet" disabled.
    bool FormuYukle();
    void KodListeleriniDoldur();
    void IlleriYukle();
    void SabitleriOku();
    // The action of "Kaydet": true when every row was written.
    bool SabitleriKaydet();
    void CmdCikis_Click();

    // The window's values as the save writes them.
    eski::IsBildirimSabitleri ekrandakiSabitler() const;
    bool kaydetAcik() const;

    // Escape and the close box ask as "Çıkış" does.
    void reject() override;

private:
    void degisti();
    void ekranaYaz(const eski::IsBildirimSabitleri& s);
    static void listeKonumu(QComboBox* liste, int konum);

    QCheckBox* m_turizm = nullptr;
    QLineEdit* m_meslek = nullptr;
    QCheckBox* m_hazirDoldur = nullptr;
    QComboBox* m_iller = nullptr;
    QCheckBox* m_ilIsareti = nullptr;
    QLineEdit* m_ilce = nullptr;
    QCheckBox* m_ilceIsareti = nullptr;
    std::array<QLineEdit*, eski::kAdresParcaSayisi> m_adres{};
    std::array<QCheckBox*, eski::kAdresParcaSayisi> m_adresIsareti{};
    QLineEdit* m_evTelKodu = nullptr;
    QLineEdit* m_evTel = nullptr;
    QCheckBox* m_evTelIsareti = nullptr;
    QLineEdit* m_cepTelKodu = nullptr;
    QLineEdit* m_cepTel = nullptr;
    QCheckBox* m_cepTelIsareti = nullptr;
    QCheckBox* m_oncekiAy = nullptr;
    QComboBox* m_sigortaTuru = nullptr;
    QComboBox* m_belgeTuru = nullptr;
    QComboBox* m_cikisNedeni = nullptr;
    QComboBox* m_eksikGunNedeni = nullptr;
    QButtonGroup* m_sektor = nullptr;
    QCheckBox* m_adresDevam = nullptr;
    QCheckBox* m_otoOnay = nullptr;
    QLineEdit* m_gorev = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_cikis = nullptr;
    bool m_yukleniyor = false;
};

}  // namespace nuvri
