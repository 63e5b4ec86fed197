// The record window's list panel `Frame11` "Öğrenci Listeleri": the student lists (every
// student, or those of a class, field, workplace and coordinator) and the documents of the
// shown student (introduction card, leave petition, excuse-leave petition). It fills its grid
// with the students to print and shows the chosen layout over the record window. The two
// petitions belong to the attendance part of the program and are opened by name; their
// options stay disabled while nobody has registered them.
#pragma once

#include "students/extras/Act_OgrenciTanitim_Karti_Baz.h"
#include "students/extras/OgrenciListeBaskisi.h"

#include <QGroupBox>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class OgrenciListePaneli : public QGroupBox {
    Q_OBJECT
public:
    // The shown student as the documents take him (number, names, TC number); the panel adds
    // its own document date and notes.
    using GosterilenOgrenci = std::function<TanitimKartiGirdileri()>;

    // `pencere`: the record window; the panel lies over it, and the layouts are shown over it.
    OgrenciListePaneli(QWidget* pencere, GosterilenOgrenci ogrenci);

    // "Öğrenci &Listeleri": refills the filters and shows the panel with today's date.
    void liste_al();
    void Cmb_SinifYukle();
    void Cmb_BolumYukle();
    void Cmb_IsletmeYukle();
    void Cmb_OgretmenYukle();
    void Cmb_YasYukle();
    void OgrenciListesi1Hazirla();
    void OgrenciListesi2Hazirla();
    // "&Devam Et": prints what the chosen option asks for.
    void Yazdir();

    grid::SpreadGrid* vaSpread1() const { return m_liste; }

Q_SIGNALS:
    // Tab in the list grid: the record window moves on to its address tab.
    void adresSekmesiIstendi();

private:
    void secenekDegisti();
    void filtreleriGoster(bool goster);
    ListeSirasi siralama() const;
    void listeyiGoster(const QList<QStringList>& satirlar, int sutunSayisi);
    void listeyiBas(bool toplamlar);
    void kartiBas();
    void dilekceGoster(const QString& ad);

    QWidget* m_pencere;
    GosterilenOgrenci m_ogrenci;
    QButtonGroup* m_sira = nullptr;
    QRadioButton* m_liste1 = nullptr;
    QRadioButton* m_liste2 = nullptr;
    QRadioButton* m_kart = nullptr;
    QRadioButton* m_izin = nullptr;
    QRadioButton* m_mazeret = nullptr;
    QComboBox* m_sinif = nullptr;
    QComboBox* m_bolum = nullptr;
    QComboBox* m_isletme = nullptr;
    QComboBox* m_ogretmen = nullptr;
    QComboBox* m_yas = nullptr;
    QLineEdit* m_belgeTarihi = nullptr;
    QLineEdit* m_izinGunu = nullptr;
    QLineEdit* m_baslama = nullptr;
    QLineEdit* m_bitis = nullptr;
    QLineEdit* m_saat = nullptr;
    QGroupBox* m_aciklamaCercevesi = nullptr;
    grid::SpreadGrid* m_aciklama = nullptr;
    grid::SpreadGrid* m_liste = nullptr;
};

} // namespace nuvri
