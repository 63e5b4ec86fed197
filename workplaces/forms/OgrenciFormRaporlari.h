// The layouts of the one-student forms: the work-accident notification (AR_IsKazasiFormu) and
// the health report request (AR_SaglikRaporu). Each prints one page from what the window holds.
#pragma once

#include "platform/report/ReportHandler.h"

#include <QDate>
#include <QImage>
#include <QString>

#include <array>

namespace nuvri {

// What the accident window hands to its layout.
struct IsKazasiFormBilgisi {
    QString ogrenciNo;
    QString adiSoyadi;
    QString sayi;
    QDate tarih;
    std::array<QString, 6> isciSayilari; // 0: the total, 1 to 5: the counts
};

// "E" for a sex code of 1, "K" for 2, neither box otherwise (an empty code ticks nothing).
struct CinsiyetKutulari {
    bool erkek = false;
    bool kadin = false;
};
CinsiyetKutulari CinsiyetIsaretleri(const QString& cinsiyetKodu);

class AR_IsKazasiFormu : public report::ReportHandler {
public:
    explicit AR_IsKazasiFormu(IsKazasiFormBilgisi bilgi) : m_bilgi(std::move(bilgi)) {}
    void reportStart(report::Report& rapor) override;

private:
    IsKazasiFormBilgisi m_bilgi;
};

// What the health letter's window hands to its layout.
struct SaglikRaporuBilgisi {
    QString ogrenciNo;
    QString adiSoyadi;
    QString dogumYeri;
    QString alani;
    QString adresi;
    QDate tarih;
    QString sayi;
    QString konu;
    QString saglikKurumu;
    QString muayeneSebebi;
    QString fotoYolu; // the photo file shown in the window, or empty
};

class AR_SaglikRaporu : public report::ReportHandler {
public:
    explicit AR_SaglikRaporu(SaglikRaporuBilgisi bilgi) : m_bilgi(std::move(bilgi)) {}
    void reportStart(report::Report& rapor) override;

private:
    SaglikRaporuBilgisi m_bilgi;
};

} // namespace nuvri
