// "Öğrenci Seçimi": picks, from any school of the current school year, the students for whom
// the older single-window notification files job entry or exit notifications, and hands the
// ticked ones to that window's student list (see OgrenciSecimi.h for the hand-over). The mode
// comes from gGirisCikisKontrolTuru, read when the window opens, or from the property
// "islemTuru" ("G" job entry, anything else job exit) that an opener sets.
#pragma once

#include "jobnotice/eskisecim/OgrenciSecimi.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class Frm_IseGirisCikisOgrenciSecimi : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString islemTuru READ islemTuru WRITE setIslemTuru)
public:
    explicit Frm_IseGirisCikisOgrenciSecimi(QWidget* parent = nullptr);

    void Form_Load();
    void OkullariYukle();
    void SinifVeAlanDalYukle();      // "Okul Bilgileri Göster"
    bool OgrenciSecimKosullariniDenetle();
    void OgrencileriListele();       // "Öğrencileri Göster"
    void OgrenciListesiniSirala(int baslik);
    void SecilenOgrencileriAktar();  // "Öğrencileri Önceki Ekrana Aktar"

    // The three tick-all buttons: class, field-branch, student.
    void CmdSinifIsaret_Click();
    void CmdAlanIsaret_Click();
    void CmdOgrIsaret_Click();

    eskisecim::SecimTuru tur() const { return m_tur; }
    QString islemTuru() const { return m_tur == eskisecim::SecimTuru::Giris ? QStringLiteral("G") : QStringLiteral("C"); }
    // Another mode: its captions, and the student list emptied.
    void setIslemTuru(const QString& tur);
    eskisecim::SecimKosullari kosullar() const;

    grid::SpreadGrid* SpKurum() const { return m_kurum; }
    grid::SpreadGrid* SpSinif() const { return m_sinif; }
    grid::SpreadGrid* SpAlanDal() const { return m_alanDal; }
    grid::SpreadGrid* SpOgrenci() const { return m_ogrenci; }
    QCheckBox* tescil0722() const { return m_tescil0722; }
    QCheckBox* tescil4243() const { return m_tescil4243; }
    QCheckBox* ChkOnce() const { return m_once; }
    QLineEdit* TxtBaslamaTarihi() const { return m_ilk; }
    QLineEdit* TxtBitisTarihi() const { return m_son; }
    QLineEdit* TxtBaslamaOncekiTarih() const { return m_oncekiIlk; }
    QLineEdit* TxtBitisOncekiTarih() const { return m_oncekiSon; }
    QPushButton* CmdSinifIsaret() const { return m_sinifIsaret; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QString seciliOkul() const;
    void listeleriBosalt();
    void isaretDegistir(grid::SpreadGrid* g, QPushButton* dugme, bool& durum);
    void onceDegisti();
    void turMetinleri();

    eskisecim::SecimTuru m_tur = eskisecim::SecimTuru::Giris;
    grid::SpreadGrid* m_kurum = nullptr;
    grid::SpreadGrid* m_sinif = nullptr;
    grid::SpreadGrid* m_alanDal = nullptr;
    grid::SpreadGrid* m_ogrenci = nullptr;
    QPushButton* m_okulGoster = nullptr;
    QPushButton* m_sinifIsaret = nullptr;
    QPushButton* m_alanIsaret = nullptr;
    QPushButton* m_ogrIsaret = nullptr;
    QPushButton* m_ogrGoster = nullptr;
    QPushButton* m_aktar = nullptr;
    QPushButton* m_cikis = nullptr;
    QCheckBox* m_tescil0722 = nullptr;
    QCheckBox* m_tescil4243 = nullptr;
    QGroupBox* m_tarihCercevesi = nullptr;
    QLineEdit* m_ilk = nullptr;
    QLineEdit* m_son = nullptr;
    QCheckBox* m_once = nullptr;
    QLabel* m_oncekiIlkEtiket = nullptr;
    QLabel* m_oncekiSonEtiket = nullptr;
    QLineEdit* m_oncekiIlk = nullptr;
    QLineEdit* m_oncekiSon = nullptr;
    bool m_sinifDurumu = false;
    bool m_alanDurumu = false;
    bool m_ogrDurumu = false;
};

}  // namespace nuvri
