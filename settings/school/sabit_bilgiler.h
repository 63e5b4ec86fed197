// The school settings window ("Sabit Bilgiler"): identity, address, province and district,
// term dates, SGK registration and options, premium rates, internship days, the wage and
// contribution grids, the document headings, the logo and the way to the mail settings. What
// it stores goes through the logic beside it (SabitBilgilerKaydet and the wage-grid actions).
#pragma once

#include "settings/school/AsgariUcretIzgarasi.h"
#include "settings/school/BaslikOnayKaydi.h"
#include "settings/school/SabitBilgilerKaydet.h"
#include "settings/school/SabitBilgilerKaydi.h"

#include <QDialog>
#include <QHash>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class sabit_bilgiler : public QDialog {
    Q_OBJECT
public:
    explicit sabit_bilgiler(QWidget* parent = nullptr);

public Q_SLOTS:
    // Fills the controls from the database (the school's settings row and headings).
    void goster();
    // "&Kaydet": stores the settings row, the headings and the wage grids.
    bool kayit();
    // "&Çıkış (Esc)": closes the databases and the window without saving.
    void cikis();
    // Fills the pick list with the districts of the typed province.
    void Listeye_Ilceleri_Yukle();

public:
    void reject() override;

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // construction (sabit_bilgiler.cpp and sabit_bilgiler_sekmeler.cpp)
    QWidget* ustAlaniKur();
    QWidget* genelSekmesiKur();
    QWidget* sigortaSekmesiKur();
    QWidget* asgariUcretAlaniKur(QWidget* ust);
    QWidget* katkiSekmesiKur();
    QWidget* baslikSekmesiKur();
    void logoPaneliKur();
    void odakZinciriKur();
    void degisiklikleriIzle();

    // values
    SabitBilgilerFormu formuOku() const;
    void formuYaz(const SabitBilgilerFormu& f);
    BaslikOnayFormu basliklariOku() const;
    void basliklariYaz(const BaslikOnayFormu& f);
    AsgariUcretIzgaralari izgaralariOku() const;
    // Fills the grids from the month table and takes their snapshot.
    void izgaralariDoldur();
    // The snapshot of the settings row and the headings as shown.
    void anligiAl();
    void stajToplaminiGoster();

    // events
    void degisti();
    void etkinlestir();
    void tarihKutusuTamamla(QLineEdit* kutu);
    void ilKoduDegisti();
    void ilceKoduDegisti();
    void listeyiAcKapat(bool ilce);
    void listedenSec();
    void standartBaslik();
    void standartYukle(int indeks);
    void baslangicAyinaGoreDuzenle();
    void logoSecimi();
    void logoGozat();
    void logoSil();
    void logoKapat();
    void odakTasi(QWidget* hedef);
    bool izgaraTusu(grid::SpreadGrid* izgara, QObject* nesne, QEvent* olay);

    bool m_yuklendi = false;
    bool m_etkinlestirildi = false;
    // The settings, headings and wage months as stored when shown, for the save to merge with
    // what another clerk may have changed since.
    SabitBilgilerAnligi m_anlik;
    bool m_ilceListesi = false;

    QWidget* m_ana = nullptr;
    QTabWidget* m_sekmeler = nullptr;
    QPushButton* m_kaydet = nullptr;
    QPushButton* m_cikis = nullptr;
    QPushButton* m_eposta = nullptr;
    QPushButton* m_logoSecimi = nullptr;

    QLineEdit* m_okulAdi = nullptr;
    QLineEdit* m_mudur = nullptr;
    QLineEdit* m_adres1 = nullptr;
    QLineEdit* m_adres2 = nullptr;
    QLineEdit* m_postaKodu = nullptr;

    QLineEdit* m_ilKodu = nullptr;
    QLineEdit* m_ilAdi = nullptr;
    QLineEdit* m_ilceKodu = nullptr;
    QLineEdit* m_ilceAdi = nullptr;
    QListWidget* m_liste = nullptr;
    QLineEdit* m_dersYili = nullptr;
    QLineEdit* m_baslangic = nullptr;
    QLineEdit* m_bitis = nullptr;
    QLineEdit* m_telefon = nullptr;
    QLineEdit* m_faks = nullptr;
    QLineEdit* m_vergiNo = nullptr;
    QLineEdit* m_eposta_ = nullptr;
    QLineEdit* m_koordMudur = nullptr;
    QLineEdit* m_koordMudurTel = nullptr;
    QCheckBox* m_tarihBazinda = nullptr;
    QCheckBox* m_yazStaji = nullptr;
    grid::SpreadGrid* m_stajSureleri = nullptr;

    std::array<QLineEdit*, 7> m_numara{};
    QLineEdit* m_araciNo = nullptr;
    QLineEdit* m_meslekKodu = nullptr;
    QComboBox* m_isKolu = nullptr;
    QComboBox* m_ogrenimKodu = nullptr;
    std::array<QRadioButton*, 2> m_calismaAraligi{};
    QCheckBox* m_sgkOkulIsletme = nullptr;
    QCheckBox* m_rapor = nullptr;
    QCheckBox* m_izin = nullptr;
    QCheckBox* m_sevk = nullptr;
    QCheckBox* m_karantina = nullptr;
    QCheckBox* m_isletmeGunlerinde = nullptr;
    QLabel* m_isletmeGunlerindeEtiketi = nullptr;
    grid::SpreadGrid* m_primOranlari = nullptr;
    grid::SpreadGrid* m_asgariUcretler = nullptr;
    QLineEdit* m_baslamaAyi = nullptr;

    grid::SpreadGrid* m_ogrenciUcretleri = nullptr;

    QLineEdit* m_raporOkulAdi = nullptr;
    std::array<QLineEdit*, 4> m_baslik{};
    std::array<QLineEdit*, 12> m_onay{};

    QFrame* m_logoPaneli = nullptr;
    QLabel* m_logo = nullptr;

    QHash<QWidget*, QWidget*> m_sonraki;
    QHash<QWidget*, QWidget*> m_onceki;
};

} // namespace nuvri
