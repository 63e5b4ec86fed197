// The two single-school distribution windows: the teacher grid v2 of the current school's
// coordinators, the student grid v1 of the ticked teachers' own students (teacher by teacher,
// by number), the frame "Sıralama" with "Öğretmen Bazında" and its order options, and
// "&Liste Al". They differ in their grids' columns, their boxes and what they print:
// - ogretmen_ogrenci_dagilimi (item 105): the distribution list Act_KoordinatorOgrt_Listesi_A;
// - ogretmen_ogrenci_dagilimi_ustyazili_foto (item 42): the letter with a photo frame, one per
//   teacher ("Öğretmen Bazında") or one combined list.
#pragma once

#include "coordination/letters/DagilimRaporlari.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class TekOkulDagilimPenceresi : public QDialog {
    Q_OBJECT
public:
    // Columns of the student grid v1.
    enum OgrenciKolonu { kNo = 1, kAd, kSoyad, kKoordinator, kSinif, kAltinci, kAlan, kIsletme, kOgretmenBolumu };

    // v2: one row per teacher, ordered by first name.
    void ogretmen_yukle();
    // "&Öğrenci Göster".
    void OGRENCI_GOSTER();
    // An order option: its key list with or without the teacher first.
    void spread_sort(int kod);
    virtual void ListeAl() = 0;

    grid::SpreadGrid* v2() const { return m_ogretmenler; }
    grid::SpreadGrid* v1() const { return m_ogrenciler; }
    QCheckBox* ogrbaz() const { return m_ogrbaz; }
    QRadioButton* secenek(int no) const { return m_siralar.value(no - 1); }

    void reject() override;

protected:
    struct Ayarlar {
        QString ad;
        QStringList ogretmenBasliklari;  // columns 2 to 5 of v2
        QStringList siraBasliklari;
        QList<int> siraKodlari;
        bool ayrilanSecimi = false;  // "Ayrılan Öğrenciler de çıksın." offered
        bool fotografli = false;      // the photo letter's grid contents and pictures
    };
    TekOkulDagilimPenceresi(const Ayarlar& ayarlar, QWidget* parent);
    // Puts the window's own boxes above the order frame; then the window is opened.
    void kur(QLayout* kutular);

    // Rows of the student grid as the letters take them (column 6 and 9 as the window fills).
    std::vector<DagilimSatiri> izgaraSatirlari() const;
    bool isaretliOgretmenVar() const;

    Ayarlar m_ayarlar;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_ayrilan = nullptr;
    QCheckBox* m_ogrbaz = nullptr;
    QList<QRadioButton*> m_siralar;
    QWidget* m_resimler = nullptr;
};

// "Koordinatör Öğretmen Öğrenci Dağılımı" (item 105).
class ogretmen_ogrenci_dagilimi : public TekOkulDagilimPenceresi {
    Q_OBJECT
public:
    explicit ogretmen_ogrenci_dagilimi(QWidget* parent = nullptr);
    QCheckBox* Chk_Ayrilan() const { return m_ayrilan; }
    // The grid's rows as the distribution list takes them.
    std::vector<DagilimListesiSatiri> ListeSatirlari() const;
    void ListeAl() override;
};

// "Fotoğraflı Üst Yazılı Koordinatör Öğretmen Öğrenci Dağılımı" (item 42).
class ogretmen_ogrenci_dagilimi_ustyazili_foto : public TekOkulDagilimPenceresi {
    Q_OBJECT
public:
    explicit ogretmen_ogrenci_dagilimi_ustyazili_foto(QWidget* parent = nullptr);
    QCheckBox* CHK_OGRETMEN_ONAYI() const { return m_onay; }
    QLineEdit* wsayi() const { return m_sayi; }
    QLineEdit* wkonu() const { return m_konu; }
    QLineEdit* yariyil() const { return m_yariyil; }
    QDateEdit* TXT_GOREV_TARIHI() const { return m_gorevTarihi; }
    QDateEdit* TXT_LISTE_TARIHI() const { return m_listeTarihi; }
    // The chosen layout and its handler over the grid.
    QString SeciliDuzen() const;
    FotografliDagilim Isleyici() const;
    void ListeAl() override;

private:
    QCheckBox* m_onay = nullptr;
    QLineEdit* m_sayi = nullptr;
    QLineEdit* m_konu = nullptr;
    QLineEdit* m_yariyil = nullptr;
    QDateEdit* m_gorevTarihi = nullptr;
    QDateEdit* m_listeTarihi = nullptr;
};

}  // namespace nuvri
