// The daily guidance form window (Form 13): teachers, their workplaces and visits on the selection
// screen, the visit list with the print and mail choices on the list screen. The lists and their
// rules live in RehberlikListesi; the window shows them and hands the ticks back before each step.
#pragma once

#include "coordination/charts/CizelgePencereOrtak.h"
#include "coordination/dutyforms/RehberlikListesi.h"

#include <QList>

#include <functional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QWidget;

namespace nuvri {

class rehberlik_formu : public CizelgePenceresi {
    Q_OBJECT
public:
    explicit rehberlik_formu(QWidget* parent = nullptr);

    // The working store the bulk run and the layouts read.
    RehberlikListesi& liste() { return m_liste; }
    // "Bilgileri Göster": the list of every ticked teacher, then the list screen.
    void BilgileriGoster();
    // Print (false) or mail (true) the list as the options choose.
    void FormlariYazdir(bool eposta);
    // The selection screen again, after the options file is saved.
    void GeriDon();

private:
    void arayuzuKur();
    void yukle();
    // Window -> list: the ticks of the grids and the options.
    void izgaralariOku();
    // List -> window.
    void ogretmenleriGoster();
    void isletmeleriGoster();
    void tarihleriGoster();
    void listeyiGoster();
    void isletmeleriYukle();
    void alanSeciminiAl();
    void listeTipiDegisti();
    void ayarlariKaydet();
    bool dbHatasi(const std::function<void()>& is, const QString& rutin);

    RehberlikListesi m_liste;
    QStackedWidget* m_ekranlar = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;  // V2
    grid::SpreadGrid* m_isletmeler = nullptr;   // V1
    grid::SpreadGrid* m_alanlar = nullptr;      // vaSprAlan
    grid::SpreadGrid* m_tarihler = nullptr;     // spGorevTarihi
    grid::SpreadGrid* m_listeIzgarasi = nullptr; // sprListe
    QCheckBox* m_ayrilanlar = nullptr;
    QRadioButton* m_ogrenciAlani = nullptr;
    QRadioButton* m_tarihSirali = nullptr;
    QCheckBox* m_tarihsizler = nullptr;
    QDateEdit* m_baslangic = nullptr;
    QDateEdit* m_bitis = nullptr;
    QCheckBox* m_mudur = nullptr;
    QCheckBox* m_barkod = nullptr;
    QRadioButton* m_form1 = nullptr;
    QRadioButton* m_form2 = nullptr;
    QGroupBox* m_listeSecimi = nullptr;
    QList<QRadioButton*> m_listeTipi;
    QCheckBox* m_ogrenciCiksin = nullptr;
    QCheckBox* m_sayfaBasi2 = nullptr;
    QCheckBox* m_sayfaBasi4 = nullptr;
    QGroupBox* m_aciklamaPaneli = nullptr;
    QPlainTextEdit* m_aciklama = nullptr;
    QStackedWidget* m_listeIsaretleri = nullptr; // picSelect1 / picDeselect1
    bool m_yukleniyor = false;
};

}  // namespace nuvri
