// "ÖĞRENCİ SAĞLIK RAPORU": the school's letter asking a health institution for a student's
// health report. The letter's number, subject, institution and reason are remembered in
// SAGLIK_RAPORU.INI.
#pragma once

#include "workplaces/forms/FormYardimcilari.h"
#include "workplaces/forms/OgrenciFormRaporlari.h"

namespace nuvri {

class Frm_SaglikRaporu : public OgrenciFormPenceresi {
    Q_OBJECT
public:
    explicit Frm_SaglikRaporu(QWidget* parent = nullptr);

    // Looks the typed number up. The student fields and the photo are emptied first, so a
    // number without a student, or a student without a photo, shows nothing of the previous
    // one.
    void RaporOgrenciBul();
    // "&Liste Al": the file written, then the letter's preview.
    void Yazdir();
    SaglikRaporuBilgisi bilgi() const;
    // The photo file shown, or empty.
    QString fotoYolu() const { return m_fotoYolu; }

protected:
    void cikisAdimlari() override;
    void ogrenciyiBul() override { RaporOgrenciBul(); }
    void yazdir() override { Yazdir(); }

private:
    void ayarYaz();
    void fotoGoster(const QString& yol);

    QLineEdit* m_adiSoyadi = nullptr;
    QLineEdit* m_dogumYeri = nullptr;
    QLineEdit* m_alani = nullptr;
    QLineEdit* m_adresi = nullptr;
    QLineEdit* m_sayi = nullptr;
    QLineEdit* m_konu = nullptr;
    QLineEdit* m_kurum = nullptr;
    QLineEdit* m_sebep = nullptr;
    QLabel* m_foto = nullptr;
    QString m_fotoYolu;
};

} // namespace nuvri
