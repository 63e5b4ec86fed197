// The dated visit entry window: a coordinator teacher's visits to workplaces, one grid row per
// visit (workplace, date, departure, return, duration), added one by one with a duplicate
// check, deleted one by one, copied from an earlier month or edited and saved together.
#pragma once

#include "coordination/duty/TarihliZiyaretler.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class gorev_cizelgesi_giris_yeni2 : public QDialog {
    Q_OBJECT
public:
    // Columns of the visit grid.
    enum Kolon { kIsletme = 1, kTarih = 16, kGidis = 17, kDonus = 18, kSure = 19, kKolonSayisi = 19 };

    explicit gorev_cizelgesi_giris_yeni2(QWidget* parent = nullptr);

    // Loads the teacher of the teacher list's active row: workplaces and visits.
    void OgretmenYukle();
    void ZiyaretleriYukle();
    // "+", "-", "Aktar" and "&Kayıt". The save gives true when the visits were stored.
    void cmdEkle();
    void cmdSil();
    void Aktar();
    bool devam();
    // The duration of a visit row from its departure and return.
    void fark_hesapla(int satir);
    // The year list of the copy frame: the years of the stored visits.
    void combo_dose();
    // Makes column 1 of every row a list of "<Satırı Sil>" and the teacher's workplaces.
    void sirketekle();
    // A double click in the slot list: its start (column 1) or end (column 2) time into the
    // active visit row.
    void SaatSec(int satir, int kolon);

    // The visit grid's rows as they stand.
    std::vector<ZiyaretGirisi> Ziyaretler() const;
    bool kayitGerekli() const;
    QString ogretmenAdi() const { return m_ad; }
    QString ogretmenSoyadi() const { return m_soyad; }
    grid::SpreadGrid* v1() const { return m_ogretmenler; }
    grid::SpreadGrid* v2() const { return m_ziyaretler; }
    grid::SpreadGrid* v3() const { return m_saatler; }
    grid::SpreadGrid* spIsletme() const { return m_isletmeler; }
    QDateEdit* dtIsletmeTarihi() const { return m_tarih; }
    QComboBox* Combo1() const { return m_ay; }
    QComboBox* Combo2() const { return m_yil; }

    void reject() override;

private:
    void arayuzuKur();
    void baglantilariKur();
    void saatleriYukle();
    void hucreDegisti(int satir, int kolon);
    void enterBasildi(int satir, int kolon);
    int bosSatirEkle();
    void degisti();

    QString m_ad;
    QString m_soyad;
    QStringList m_isletmeSecenekleri;
    bool m_dolduruluyor = false;

    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ziyaretler = nullptr;
    grid::SpreadGrid* m_saatler = nullptr;
    QLineEdit* m_ogretmen = nullptr;
    QDateEdit* m_tarih = nullptr;
    QPushButton* m_ekle = nullptr;
    QPushButton* m_sil = nullptr;
    QGroupBox* m_aktarCercevesi = nullptr;
    QComboBox* m_ay = nullptr;
    QComboBox* m_yil = nullptr;
    QPushButton* m_aktar = nullptr;
    QPushButton* m_kayit = nullptr;
    QPushButton* m_cikis = nullptr;
};

}  // namespace nuvri
