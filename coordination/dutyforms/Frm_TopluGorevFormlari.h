// "TOPLU GÖREV FORMLARI E-POSTA GÖNDERME": the seven duty, guidance and attendance forms of the
// ticked coordinator teachers in one run, into one preview ("LİSTE AL") or as one PDF per teacher
// for the bulk mail window ("E-POSTA GÖNDER"). The run and its lists live in TopluGorevListesi.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"
#include "coordination/dutyforms/TopluGorevFormlari.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace nuvri {

class Frm_TopluGorevFormlari : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_TopluGorevFormlari(QWidget* parent = nullptr);

    TopluGorevListesi& liste() { return m_liste; }

    // "LİSTE AL" (false) or "E-POSTA GÖNDER" (true).
    void GorevFormlariniHazirla(bool eposta);
    // A click on teacher row `satir` (1-based): its workplaces.
    void OgretmenTiklandi(int satir);
    // The month chooser's entry `konum`.
    void AySecildi(int konum);
    // Whether a run is going on (its buttons are disabled meanwhile).
    bool calisiyor() const { return m_calisiyor; }

private:
    void oku();
    void ogretmenleriGoster();
    void isletmeleriGoster();
    void formlariGoster();
    void formSec(int satir);
    void tarihleriYukle(int satir);

    TopluGorevListesi m_liste;
    grid::SpreadGrid* m_ogretmenler = nullptr;  // SPR_OGRETMEN
    grid::SpreadGrid* m_isletmeler = nullptr;   // SPR_ISLETME
    grid::SpreadGrid* m_tarihler = nullptr;     // v1
    grid::SpreadGrid* m_formlar = nullptr;      // SPR_FORMLAR
    QLabel* m_secilen = nullptr;
    QLabel* m_isletme = nullptr;
    QDateEdit* m_tarih1 = nullptr;
    QDateEdit* m_tarih2 = nullptr;
    QComboBox* m_ay = nullptr;
    QCheckBox* m_barkod = nullptr;
    QCheckBox* m_ogrenciCiksin = nullptr;
    QCheckBox* m_degerlendirme = nullptr;
    QList<QRadioButton*> m_listeTipi;
    QFrame* m_mesaj = nullptr;  // FRA_MESAJ
    QLabel* m_mesajBaslik = nullptr;
    QLabel* m_mesajOgretmen = nullptr;
    QLabel* m_mesajForm = nullptr;
    QPushButton* m_mesajIptal = nullptr;
    QList<QPushButton*> m_dugmeler;
    int m_form = 0;  // the form row the date pickers show (0 none)
    bool m_yukleniyor = false;
    bool m_calisiyor = false;
};

}  // namespace nuvri
