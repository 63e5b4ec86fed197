// "BEYANNAME BİLGİLERİ": the institution's e-declaration header data — tax office, period
// type, declaration code and version, branch, activity code, accrual reason, the folder of the
// e-declaration program — and the three parties of the declaration. Opened modally from the
// declaration desk's "E-Beyanname Kurum Bilgileri" and from the payroll's combined
// e-declaration (registered as "Frm_BeyannameBilgileri").
#pragma once

#include "insurance/declaration/BeyannameBilgileri.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri {

class Frm_BeyannameBilgileri : public QDialog {
    Q_OBJECT
public:
    explicit Frm_BeyannameBilgileri(QWidget* parent = nullptr);

    // Fills the boxes from the stored rows ("Aylık" and "MUHSGK" when nothing is stored).
    void BeyannameBilgileriniYukle();
    // "KAYDET": refuses an empty tax office code, a value longer than its column or a missing
    // write right, each with its message and nothing stored; else replaces the stored rows.
    // True when stored.
    bool BeyannameBilgileriniKaydet();
    // "...": the folder picker; a cancelled picker leaves the box as it was.
    void DosyaYeriSec();

    // The form as the boxes hold it.
    BeyannameBilgileriKaydi kayit() const;

    QLineEdit* TXT_VERGI_DAIRESI_KODU() const { return m_vergiDairesi; }
    QComboBox* CMB_DONEM_TIPI() const { return m_donemTipi; }
    QLineEdit* TXT_BEYANNAME_KODU() const { return m_beyannameKodu; }
    QLineEdit* TXT_SUBE_NO() const { return m_subeNo; }
    QLineEdit* TXT_NACE_FAALIYET_KODU() const { return m_nace; }
    QCheckBox* CHK_SONRAKI_AY_BEYAN_VAR() const { return m_sonrakiAy; }
    QLineEdit* TXT_EBYN_VERSIYON_NO() const { return m_versiyon; }
    QLineEdit* TXT_TAHAKKUK_NEDENI() const { return m_tahakkuk; }
    QLineEdit* TXT_DOSYA_YERI() const { return m_dosyaYeri; }
    QRadioButton* OPT_VERGI_SORUMLUSU(int i) const { return m_sorumlu.at(static_cast<std::size_t>(i)); }
    // The eight boxes of a party (0 to 2), in the order of BeyannameTarafi.
    QLineEdit* tarafKutusu(int taraf, int alan) const
    {
        return m_taraf.at(static_cast<std::size_t>(taraf)).at(static_cast<std::size_t>(alan));
    }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QWidget* idariKur();
    QWidget* tarafKur(int tur);

    QLineEdit* m_vergiDairesi = nullptr;
    QComboBox* m_donemTipi = nullptr;
    QLineEdit* m_beyannameKodu = nullptr;
    QLineEdit* m_subeNo = nullptr;
    QLineEdit* m_nace = nullptr;
    QCheckBox* m_sonrakiAy = nullptr;
    QLineEdit* m_versiyon = nullptr;
    QLineEdit* m_tahakkuk = nullptr;
    QLineEdit* m_dosyaYeri = nullptr;
    std::array<QRadioButton*, 2> m_sorumlu{};
    std::array<std::array<QLineEdit*, 8>, 3> m_taraf{};
    bool m_ilkGosterim = true;
};

} // namespace nuvri
