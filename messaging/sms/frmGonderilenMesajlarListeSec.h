// "Gönderilen Mesajlar Listesi Seçimi": the batches of the sent SMS list to print, optionally
// narrowed to single messages, printed as AR_SMSRapor (one line per message, grouped by the
// sending's date and message type).
#pragma once

#include "messaging/sms/GonderilenSmsler.h"
#include "platform/report/ReportHandler.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace nuvri {

namespace grid {
class SpreadGrid;
}

// One printed line: the message with its batch's date and type (columns 2 to 15 of the
// selection's message grid).
struct SmsRaporSatiri {
    QString sonuc;
    QString numara;
    QString ad;
    QString soyad;
    QString sinif;
    QString kime;
    QString telefon;
    QString mesaj;
    QString tarihSaat;
    QString mesajTuru;
};

// AR_SMSRapor's events.
class SmsGonderimRaporu : public report::ReportHandler {
public:
    explicit SmsGonderimRaporu(QList<SmsRaporSatiri> satirlar);

    void initialize(report::Report& rapor) override;
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    static QString disaAktarmaAdi() { return QStringLiteral("Kisa_Mesaj_Gonderim_Raporu"); }

private:
    QList<SmsRaporSatiri> m_satirlar;
    int m_sayac = 0;
};

class frmGonderilenMesajlarListeSec : public QDialog {
    Q_OBJECT
public:
    // The batches are those of the sent SMS list window; `etkinSatir` the one under its cursor.
    frmGonderilenMesajlarListeSec(const QList<SmsGonderimPaketi>& paketler, int etkinSatir, QWidget* parent = nullptr);

    grid::SpreadGrid* spSMS() const { return m_paketler; }
    grid::SpreadGrid* vaSpread2() const { return m_mesajlar; }
    QCheckBox* chkAyrinti() const { return m_ayrinti; }
    QGroupBox* FraAyrinti() const { return m_cerceve; }

    // "&Liste Al": the first press reads the messages of the ticked batches (and, with
    // "Ayrıntıları da seç", shows them to be ticked); the print then follows.
    void listeAl();
    // "Tümü İş&aretli" / "Tümü İş&aretsiz".
    void tumunuIsaretle();

    // The lines the report prints: the message rows (only the ticked ones after the second step).
    QList<SmsRaporSatiri> raporSatirlari() const { return m_basilacaklar; }

private:
    void Gonderilen_MesajlarDetay(const SmsGonderimPaketi& paket);
    void yazdir();

    QList<SmsGonderimPaketi> m_paketListesi;
    QList<SmsRaporSatiri> m_basilacaklar;
    QStringList m_oturumlar; // vaSpread3
    grid::SpreadGrid* m_paketler = nullptr;
    grid::SpreadGrid* m_mesajlar = nullptr;
    QCheckBox* m_ayrinti = nullptr;
    QGroupBox* m_cerceve = nullptr;
    QPushButton* m_tumu = nullptr;
};

} // namespace nuvri
