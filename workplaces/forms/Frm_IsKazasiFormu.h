// "İŞ KAZASI VE MESLEK HASTALIĞI BİLDİRİM FORMU": the social security notification of a work
// accident or occupational disease for one student, the school as employer. The document
// number and the worker counts are remembered in ISKAZASI_FORMU.INI.
#pragma once

#include "workplaces/forms/FormYardimcilari.h"
#include "workplaces/forms/OgrenciFormRaporlari.h"

#include <array>

namespace nuvri {

class Frm_IsKazasiFormu : public OgrenciFormPenceresi {
    Q_OBJECT
public:
    explicit Frm_IsKazasiFormu(QWidget* parent = nullptr);

    // Looks the typed number up: the name box takes the student's name; a number without a
    // student changes nothing.
    void KazaOgrenciBul();
    // "&Liste Al": the file written, then the form's preview.
    void Yazdir();
    // What the layout reads of the window.
    IsKazasiFormBilgisi bilgi() const;

protected:
    void cikisAdimlari() override;
    void ogrenciyiBul() override { KazaOgrenciBul(); }
    void yazdir() override { Yazdir(); }

private:
    void toplamiHesapla();
    void ayarYaz();

    QLineEdit* m_adiSoyadi = nullptr;
    QLineEdit* m_sayi = nullptr;
    std::array<QLineEdit*, 6> m_sayilar{};
};

} // namespace nuvri
