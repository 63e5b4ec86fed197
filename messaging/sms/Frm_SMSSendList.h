// "Gönderilen SMS Listesi": the sending runs of the school and school year with their
// messages; the delivery check on the gateway's web site, the resend of what did not go out,
// and the sending report's selection window.
#pragma once

#include "messaging/sms/GonderilenSmsler.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace nuvri {

namespace grid {
class SpreadGrid;
}

class Frm_SMSSendList : public QDialog {
    Q_OBJECT
public:
    explicit Frm_SMSSendList(QWidget* parent = nullptr);

    grid::SpreadGrid* vaSpread1() const { return m_paketler; }
    grid::SpreadGrid* vaSpread2() const { return m_mesajlar; }
    QLineEdit* Txt_MesajSayisi() const { return m_toplam; }
    QPlainTextEdit* Txt_SMSBoard() const { return m_pano; }
    QPushButton* Command4() const { return m_iptal; }

    // The batches as the grid holds them (the selection window of the report copies them).
    const QList<SmsGonderimPaketi>& paketler() const { return m_paketListesi; }
    int etkinPaket() const; // row of vaSpread1, 0 when none

    void Gonderilen_Mesajlar();
    void Gonderilen_MesajlarDetay(const QString& kayitId);
    // "Gönderilemeyen Mesajları Tekrar Gönder".
    void tekrarGonder();
    // "Mesajları Internet'ten Kontrol Et". True when the results were stored.
    bool internettenKontrolEt();
    // "İptal" of the check.
    void iptalEt() { m_iptal_ = true; }
    // "Kısa Mesaj Gönderim Raporu".
    void raporSecimi();

protected:
    void done(int sonuc) override;

private:
    void panoyaYaz(const QString& metin);
    QString etkinKayitId() const;

    QList<SmsGonderimPaketi> m_paketListesi;
    QList<SmsGonderilenMesaj> m_mesajListesi;
    QStringList m_oturumlar; // vaSpread3
    bool m_veritabaniniBuActi = false;
    bool m_iptal_ = false;
    bool m_dolduruluyor = false;

    QWidget* m_alan = nullptr;
    grid::SpreadGrid* m_paketler = nullptr;
    grid::SpreadGrid* m_mesajlar = nullptr;
    QLineEdit* m_toplam = nullptr;
    QWidget* m_panel = nullptr; // Frame4
    QPlainTextEdit* m_pano = nullptr;
    QPushButton* m_iptal = nullptr;
};

} // namespace nuvri
