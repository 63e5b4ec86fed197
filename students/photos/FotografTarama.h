// "Fotoğraf Tarama": a picture is loaded from a BMP or JPEG file or scanned, fitted into the
// display area, a rectangle is dragged over it, two tone sliders are set, and the selection is
// cut from the full-size source and saved as a JPEG photo: the student's under his TC number
// (Frm_resimtarama), a coordinator teacher's under his first name and surname
// (Frm_resimtarama_ogrt). The working files "tarafile.jpg" (the last scan) and
// "Temp_file.jpg" (the last fitted picture, without tones) lie in a private temporary folder
// of this copy of the program, never in the data root that other computers share.
#pragma once

#include "platform/scan/Scanner.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace nuvri {

class ResimKutusu;

class ResimTaramaPenceresi : public QDialog {
    Q_OBJECT
public:
    // The display area (Picture1) in pixels, and the preview box (Picture3).
    static QSize GosterimAlani() { return {392, 438}; }
    static QSize OnizlemeKutusu() { return {102, 111}; }
    // What acquires the picture (SANE by default); tests put their own outcomes in its place.
    static std::function<scan::ScanResult(const QString&)>& TaramaIslevi();

    QWidget* Picture2() const;
    QLabel* Picture3() const { return m_onizleme; }
    QPushButton* Command2() const { return m_resimAl; }
    QCheckBox* Check1() const { return m_izle; }
    QSlider* Slider1() const { return m_slider1; }
    QSlider* Slider2() const { return m_slider2; }
    QLineEdit* Text1() const { return m_text1; }
    QWidget* Picture6() const { return m_taramaPaneli; }

    // The pictures of the three roles: the fitted working picture as shown (Photo1), the
    // full-size source (Photo2) and the cropped, toned photo that is saved (Photo3).
    const QImage& Photo1() const { return m_calisma; }
    const QImage& Photo2() const { return m_kaynak; }
    const QImage& Photo3() const { return m_foto; }
    QPoint SecimBasi() const { return m_bas; }
    QPoint SecimSonu() const { return m_son; }
    bool ResimYuklu() const { return m_yuklu; }

    // The working files of this copy.
    static QString TaramaDosyasi();
    static QString GeciciDosya();

    // "&Resim Çağır" after the dialog: a new picture from the file.
    void DosyaYukle(const QString& yol);
    // The scan panel's "Taramaya Başla"; the device chosen with "Tarayıcı Seç" (or set here)
    // is used, the first one SANE finds when none was chosen.
    void Taramaya_Basla();
    void setTarayici(const QString& cihaz) { m_cihaz = cihaz; }
    void TarayiciSec();
    // The selection with the mouse, in the display box's coordinates.
    void SecimBaslat(const QPoint& nokta);
    void SecimSurukle(const QPoint& nokta);
    void SecimBitir();
    // "Resim &Al": the selection cut from the source, toned, into the preview.
    void Resim_Kes();
    // Fits the picture file into the display area (algorithm of "Resim_Oranla").
    void Resim_Oranla(const QString& yol);
    // Everything cleared and disabled ("Duzelt").
    void Duzelt();
    // Saves the cropped photo under the typed name.
    virtual void Kaydet() = 0;

protected:
    explicit ResimTaramaPenceresi(const QString& ad, QWidget* ust);
    // Builds the window; `adKutulari` are the name boxes and their caption for this window.
    void kur(QWidget* adPaneli);
    // After a crop: the name box enabled, emptied and focused.
    void adKutusunuAc();
    // The common steps of a save: something cropped, the write right, the question when the
    // file exists, the write through a temporary file. False when nothing was written.
    bool fotoyuYaz(const QString& yol, const std::function<bool(QString*)>& yaz);

    QLineEdit* m_text1 = nullptr;

private:
    void tonDegisti(int hangi, int deger);
    void yenidenCiz();

    QFrame* m_alan = nullptr;
    ResimKutusu* m_kutu = nullptr;
    QLabel* m_onizleme = nullptr;
    QPushButton* m_resimAl = nullptr;
    QCheckBox* m_izle = nullptr;
    QSlider* m_slider1 = nullptr;
    QSlider* m_slider2 = nullptr;
    QWidget* m_taramaPaneli = nullptr;
    QString m_cihaz;

    QImage m_calisma;
    QImage m_kaynak;
    QImage m_foto;
    QPoint m_bas;
    QPoint m_son;
    bool m_surukleniyor = false;
    bool m_yuklu = false;
    int m_ton1 = 0;
    int m_ton2 = 0;
    bool m_programSlider = false;

    friend class ResimKutusu;
};

class Frm_resimtarama : public ResimTaramaPenceresi {
    Q_OBJECT
public:
    explicit Frm_resimtarama(QWidget* ust = nullptr);
    // Enter in "TC Kimlik No".
    void Kaydet() override;
};

class Frm_resimtarama_ogrt : public ResimTaramaPenceresi {
    Q_OBJECT
public:
    explicit Frm_resimtarama_ogrt(QWidget* ust = nullptr);
    QLineEdit* Text2() const { return m_text2; }
    QPushButton* CMD_KAYDET() const { return m_kaydet; }
    // "Ad Soyad Girilen Öğretmeni Kaydet".
    void Kaydet() override;

private:
    QLineEdit* m_text2 = nullptr;
    QPushButton* m_kaydet = nullptr;
};

}  // namespace nuvri
