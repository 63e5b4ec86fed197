// "(Form 9/a) İzin Dilekçesi": one student chosen by number or from the student picker, the
// leave typed, and the paid holiday leave petition printed.
#pragma once

#include "core/documents/BelgePenceresi.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace nuvri {

class izin_dilekcesi : public BelgePenceresi {
    Q_OBJECT
public:
    explicit izin_dilekcesi(QWidget* parent = nullptr);

    QGroupBox* Frame3() const { return m_baskiPaneli; }

    // Shows the student of that number; a number no student has changes nothing.
    void OgrencileriGoster(const QString& numara);
    // The school's name, address and place line.
    void sabit_goster();
    // "Öğrenci Seçimi": the student picker, then the chosen student.
    void OgrenciSec();
    // "&Liste Al": the panel's names and date again, then the panel shown or hidden.
    void ListeAl();
    // "&Devam Et": the petition in the preview.
    void Yazdir();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void kur();
    QLineEdit* kutu(QWidget* ust, const char* ad, int azami = 0);

    QLineEdit* m_no = nullptr;
    QLineEdit* m_adSoyad = nullptr;
    QLineEdit* m_bolum = nullptr;
    QLineEdit* m_dal = nullptr;
    QLineEdit* m_sinif = nullptr;
    QLineEdit* m_unvan = nullptr;
    QLineEdit* m_adres = nullptr;
    QLineEdit* m_vilayet = nullptr;
    QLineEdit* m_isletme = nullptr;
    QLineEdit* m_gun = nullptr;
    QLineEdit* m_baslama = nullptr;
    QLineEdit* m_bitis = nullptr;
    QPlainTextEdit* m_neden = nullptr;
    QGroupBox* m_baskiPaneli = nullptr;
    QCheckBox* m_veliOnayi = nullptr;
    QLineEdit* m_mudur = nullptr;
    QLineEdit* m_usta = nullptr;
    QLineEdit* m_yetkili = nullptr;
    QLineEdit* m_tarih = nullptr;
};

}  // namespace nuvri
