// The SGK login dialog ("Kayıtlı Şifre Girişi"): fills sgkGiris(), keeps the last login sealed
// in Kurum.mdb when asked, and in kit mode hands the login to the kit's channels. The caller
// says which channels are open (the one-by-one window's browser channel, the read-back
// window's query channel).
#pragma once

#include "jobnotice/kit/KitOrtami.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace nuvri {

class Frm_IseGirisCikisLogin : public QDialog {
    Q_OBJECT
public:
    explicit Frm_IseGirisCikisLogin(QWidget* parent = nullptr);

    void setTarayiciKanali(bool acik) { m_tarayiciKanali = acik; }
    void setSorguKanali(bool acik) { m_sorguKanali = acik; }
    void setKitOrtami(sigortakiti::KitOrtami ortam) { m_ortam = std::move(ortam); }

    void KayitliGirisYukle();
    void cmdOk_Click();
    void cmdIptal_Click();
    void cmdKayitIptal_Click();

protected:
    void showEvent(QShowEvent* olay) override;
    void reject() override;

private:
    QLineEdit* kutu(const char* ad, bool gizli);
    sigortakiti::KitOrtami ortam() const;

    QLineEdit* m_kullanici1 = nullptr;
    QLineEdit* m_kullanici2 = nullptr;
    QLineEdit* m_sistemSifresi = nullptr;
    QLineEdit* m_isyeriSifresi = nullptr;
    QLineEdit* m_guvenlik = nullptr;
    QCheckBox* m_hatirla = nullptr;
    QPushButton* m_tamam = nullptr;
    QPushButton* m_iptal = nullptr;
    QPushButton* m_kayitIptal = nullptr;
    bool m_tarayiciKanali = false;
    bool m_sorguKanali = false;
    std::optional<sigortakiti::KitOrtami> m_ortam;
};

} // namespace nuvri
