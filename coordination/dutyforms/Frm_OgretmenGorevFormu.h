// "ÇIRAK ÖĞRENCİLER İÇİN ÖĞRETMEN GÖREV FORMU": the apprentice duty form (one form per visit of a
// ticked teacher, up to six students a form, on the chosen layout) and its twin, the apprentice
// workplace list (one list per teacher of all the period's visits, under the weekly hours in
// "Saat"). Both work on CirakGorevListesi; the bulk duty-forms run drives the list without the
// window.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"
#include "coordination/dutyforms/CirakGorevFormu.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nuvri {

// True while the bulk duty-forms run produces the apprentice duty forms: a listing then shows
// no layout and no message.
extern bool gTopluCalistirma;

class Frm_OgretmenGorevFormu : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit Frm_OgretmenGorevFormu(QWidget* parent = nullptr, CirakFormTuru tur = CirakFormTuru::GorevFormu);

    CirakGorevListesi& liste() { return m_liste; }

    // Fills the workplace filter and the teacher list for "Tümü".
    void read_records();
    // "Listele": the lists of the ticked teachers, then (unless gTopluCalistirma) the layout or
    // the message.
    void OgretmenGorevFormuListesi();
    // "Hesapla".
    void Hesapla();
    // The layout the option buttons choose.
    CirakDuzeni secilenDuzen() const;
    // The "Saat" check as the box loses the focus: false (message shown, box emptied) for a
    // value above 24.
    bool SaatDenetle();
    // The end-date check as its picker loses the focus.
    void TarihDenetle();

    QDateEdit* TxtBaslamaTarihi() const { return m_baslangic; }
    QDateEdit* TxtBitisTarihi() const { return m_bitis; }
    QComboBox* CmbKoorBrans() const { return m_isletme; }
    QLineEdit* Text1() const { return m_saat; }
    grid::SpreadGrid* SpKoor() const { return m_ogretmenler; }

private:
    void ogretmenleriGoster();
    void listeleriGoster();
    void oku();

    CirakGorevListesi m_liste;
    QDateEdit* m_baslangic = nullptr;
    QDateEdit* m_bitis = nullptr;
    QComboBox* m_isletme = nullptr;
    QLineEdit* m_saat = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    grid::SpreadGrid* m_haftalik = nullptr;
    QRadioButton* m_a4 = nullptr;
    QRadioButton* m_a5 = nullptr;
    QRadioButton* m_cift = nullptr;
    bool m_yukleniyor = false;
};

}  // namespace nuvri
