// "Sayfa Ayarları": the older page setup of a free list, stored per list name, which hands the
// list to the page renderer; asks to fit or change the paper when the table is wider than the
// paper. Nothing in the menus opens it. Copies 1 and 2 serve the student window's list, copy 3
// the workplace window's.
#pragma once

#include "freelists/SerbestListeSayfalari.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::freelists {

class Form_Serbest_Listeleme;
class Form_Serbest_Liste;

class Form_Serbest_Liste_Sayfa_Ayarlari : public QDialog {
    Q_OBJECT
public:
    // `kopya` 1, 2 or 3; `form` the free list window whose definition file keeps the settings.
    Form_Serbest_Liste_Sayfa_Ayarlari(int kopya, Form_Serbest_Listeleme* form, const grid::SpreadGrid* Sp_Ismi,
                                      QWidget* parent = nullptr);

    // The settings as the controls hold them.
    SayfaAyarlari ayarlar() const;
    void ayarlariGoster(const SayfaAyarlari& ayar);
    QString tarih() const;
    double Sig_Orn = 1;

    // "Hazırla": stores the settings, asks the fit question when needed and returns the
    // renderer prepared on page 1 (not shown).
    Form_Serbest_Liste* Hazirla();
    // The fit question: true = "Sığdır", false = change the paper to the returned kind.
    std::function<std::pair<bool, QString>(const QString& kagit)> sigdirmaSorusu;

private:
    QString listeAdi() const;

    int m_kopya;
    Form_Serbest_Listeleme* m_form;
    const grid::SpreadGrid* m_izgara;
    QLineEdit* m_ustBaslik = nullptr;
    QLineEdit* m_altBaslik = nullptr;
    QLineEdit* m_tarih = nullptr;
    QCheckBox* m_ustHer = nullptr;
    QCheckBox* m_altHer = nullptr;
    QCheckBox* m_tarihHer = nullptr;
    QComboBox* m_kagit = nullptr;
    QLineEdit* m_kenar[4] = {};
    QCheckBox* m_ortala = nullptr;
    QCheckBox* m_siraNo = nullptr;
    QCheckBox* m_basliklar = nullptr;
    QCheckBox* m_basliklarHer = nullptr;
    QCheckBox* m_sayfaNo = nullptr;
    QCheckBox* m_sayfaNoUst = nullptr;
    QCheckBox* m_sayfaNoAlt = nullptr;
    QPushButton* m_hazirla = nullptr;
};

}  // namespace nuvri::freelists
