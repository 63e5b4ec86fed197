// The monthly guidance report window (Form 13-A): teachers, their workplaces with the month's
// barcodes, the visits of the current workplace, the field filter, the month and the print and
// mail choices. The lists and their rules live in AylikRehberlikListesi; the window hands the
// ticks back before each step.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"
#include "coordination/dutyforms/AylikRehberlikListesi.h"

#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;

namespace nuvri {

class rehberlik_formu_A : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit rehberlik_formu_A(QWidget* parent = nullptr);

    AylikRehberlikListesi& liste() { return m_liste; }
    // "LİSTE AL" (false) or "E-POSTA GÖNDER" (true).
    void FormlariYazdir(bool eposta);
    // A click on teacher row `satir` (1-based).
    void OgretmenTiklandi(int satir);
    // The month chooser's entry `konum`.
    void AySecildi(int konum);

private:
    void oku();
    void ogretmenleriGoster();
    void isletmeleriGoster();
    void tarihleriGoster();
    void tarihleriYukle(int satir);
    void alanSeciminiAl();
    bool dbHatasi(const std::function<void()>& is, const QString& rutin);

    AylikRehberlikListesi m_liste;
    grid::SpreadGrid* m_ogretmenler = nullptr;  // SPR_OGRETMEN
    grid::SpreadGrid* m_isletmeler = nullptr;   // SPR_ISLETME
    grid::SpreadGrid* m_tarihler = nullptr;     // v1
    grid::SpreadGrid* m_alanlar = nullptr;      // vaSprAlan
    QLabel* m_secilen = nullptr;
    QLabel* m_alan = nullptr;
    QLabel* m_isletme = nullptr;
    QDateEdit* m_tarih1 = nullptr;
    QDateEdit* m_tarih2 = nullptr;
    QComboBox* m_ay = nullptr;
    QCheckBox* m_barkod = nullptr;
    QCheckBox* m_degerlendirme = nullptr;
    QList<QRadioButton*> m_listeTipi;
    bool m_yukleniyor = false;
};

}  // namespace nuvri
