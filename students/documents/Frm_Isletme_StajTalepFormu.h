// "İŞLETME STAJYER ÖĞRENCİ TALEP FORMU": workplaces and fields ticked, the letter's number,
// subject, article and dates typed (remembered in STAJ_TALEP.TXT), and one request letter
// printed per ticked workplace.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "students/documents/StajTalepFormu.h"

class QComboBox;
class QDateEdit;

namespace nuvri {

class Frm_Isletme_StajTalepFormu : public BelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_Isletme_StajTalepFormu(QWidget* parent = nullptr);

    grid::SpreadGrid* SprIsletme() const { return m_isletmeler; }
    grid::SpreadGrid* SprAlan() const { return m_alanlar; }
    QComboBox* CMB_OGRETIM_YILI() const { return m_ogretimYili; }

    // The settings as the window's boxes hold them.
    StajTalepAyarlari ayarlar() const;
    // "Yazdır": the settings written, then the letters in the preview.
    void Yazdir();

protected:
    void cikisAdimlari() override;

private:
    void kur();
    void isletmeleriListele();
    void ayarlariGoster(const StajTalepAyarlari& ayar);

    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    QComboBox* m_ogretimYili = nullptr;
    QDateEdit* m_listeTarihi = nullptr;
    QDateEdit* m_baslama = nullptr;
    QDateEdit* m_bitis = nullptr;
    QDateEdit* m_sonTarih = nullptr;
    QLineEdit* m_madde = nullptr;
    QLineEdit* m_sayi = nullptr;
    QLineEdit* m_konu = nullptr;
};

} // namespace nuvri
