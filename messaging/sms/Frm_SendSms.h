// "SMS Gönder": the one window every SMS of the program goes through. A caller adds one
// message per recipient with SMSListesineEkle (the first call makes the window), then shows
// it with SMSGonderPenceresiAc, which says how to send and under which run id to log, and
// learns whether any request was accepted. The window lists the messages with their counters,
// runs the send (SmsGonderimi) on "SMS &Gönder", and shows and prints two side lists: the
// recipients whose phone number is not recorded and the students left out for lack of credit.
#pragma once

#include "messaging/sms/SmsGonderimi.h"
#include "messaging/sms/SmsListesi.h"

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QStatusBar;

namespace nuvri {

namespace grid {
class SpreadGrid;
}

class Frm_SendSms : public QDialog, private SmsGonderimGozlemcisi {
    Q_OBJECT
public:
    explicit Frm_SendSms(QWidget* parent = nullptr);
    ~Frm_SendSms() override;

    // The public properties SMSGonderPenceresiAc sets.
    int Method() const { return m_gonderim.Method; }
    void setMethod(int method) { m_gonderim.Method = method; }
    QString MesajTuru() const { return m_gonderim.MesajTuru; }
    void setMesajTuru(const QString& tur) { m_gonderim.MesajTuru = tur; }
    QString SMSKayitID() const { return m_gonderim.SMSKayitID; }
    void setSMSKayitID(const QString& id) { m_gonderim.SMSKayitID = id; }
    QWidget* ActiveSpread() const { return m_activeSpread; }
    void setActiveSpread(QWidget* izgara) { m_activeSpread = izgara; }

    // Adds one message (its parts) for one recipient.
    void ekle(const SmsAlicisi& alici);
    // Adds one ready row as it is (the resend of a logged message: no split, no check).
    void hazirSatirEkle(const SmsSatiri& satir);
    const SmsListesi& liste() const { return m_liste; }

    grid::SpreadGrid* vaSpread1() const { return m_spread1; }
    grid::SpreadGrid* vaSpread2() const { return m_spread2; }
    grid::SpreadGrid* vaSpread3() const { return m_spread3; }

    // The side frames' "Liste Al": the layout's report over the frame's list (also what the
    // window shows in its preview).
    void telefonsuzListeyiAl();
    void kontorsuzListeyiAl();
    // "Cmd_TelNoKayitsiz": the frame of the recipients without a number.
    void telefonsuzlariGoster();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int sonuc) override;

private:
    // SmsGonderimGozlemcisi
    void gonderDugmesi(bool etkin) override;
    void cikisDugmesi(bool etkin) override;
    void isaretleriGizle() override;
    void sonucIsareti(bool gonderildi) override;
    void beklemePaneli(bool goster) override;
    void durumYaz(const QString& metin) override;
    void satirIsaretlendi(int satir) override;
    void sayaclar(int gonderilen, int kalan) override;
    void yenile() override;

    void ilkEtkinlesme();
    void yanCerceveGoster(int sayfa);
    void anaCerceveyeDon();
    void kontorsuzlariGoster();
    void telefonsuzBasliklari();

    SmsListesi m_liste;
    SmsGonderimi m_gonderim;
    QPointer<QWidget> m_activeSpread;
    bool m_veritabaniniBuActi = false;
    bool m_etkinlesti = false;

    QStackedWidget* m_cerceveler = nullptr;
    QWidget* m_ana = nullptr;
    grid::SpreadGrid* m_spread1 = nullptr;
    grid::SpreadGrid* m_spread2 = nullptr;
    grid::SpreadGrid* m_spread3 = nullptr;
    QLabel* m_toplam = nullptr;
    QLabel* m_gonderilen = nullptr;
    QLabel* m_kalan = nullptr;
    QFrame* m_gonderildiIsareti = nullptr;
    QFrame* m_gonderilmediIsareti = nullptr;
    QFrame* m_bekleme = nullptr;
    QPushButton* m_gonder = nullptr;
    QPushButton* m_cikis = nullptr;
    QPushButton* m_telefonsuzDugmesi = nullptr;
    QPushButton* m_kontorsuzDugmesi = nullptr;
    QLabel* m_telefonsuzBaslik = nullptr;
    QLabel* m_kime = nullptr;
    QLabel* m_kontorsuzBaslik = nullptr;
    QStatusBar* m_durum = nullptr;
    QLabel* m_durumPaneli = nullptr;
};

// Adds one message for one recipient to the send window being filled, making it at the first
// call. The callers pass (see SmsAlicisi): students their number, names, class, "O", mobile
// number, choice 6; teachers the full name, "Öğretmen" as kind text; workplaces the name.
void SMSListesineEkle(const SmsAlicisi& alici);
void SMSListesineEkle(const QString& numara, const QString& adi, const QString& soyadi, const QString& ucuncuMetin,
                      const QString& turKodu, const QString& telefon, const QString& mesaj, bool gonderilebilir,
                      int secim, const QString& turMetni, const QString& isletmeAdi);

// Shows the window being filled (an empty one when nothing was added) modally with the method
// and message type; `kayitId` empty: a new send-run id (SMSKayitNumarasi). The window is
// dropped when it closes, so the next use starts empty. True when at least one request was
// accepted while it was open. `gonderilenler`, when given, receives the send-list rows (from
// 0, in the order added) that were accepted and logged.
bool SMSGonderPenceresiAc(int method, const QString& mesajTuru, const QString& kayitId = QString(),
                          QWidget* activeSpread = nullptr, QList<int>* gonderilenler = nullptr);

// Shows the send window being filled (an empty one when nothing was added) modally on its
// no-phone frame, for a send that has nothing to send; drops it afterwards.
void SMSTelefonsuzlariGoster();

// Adds one ready row to the send window being filled, making it at the first call.
void SMSListesineSatirEkle(const SmsSatiri& satir);

// The window being filled, null when none (tests and callers that show it directly).
Frm_SendSms* DolanSmsPenceresi();

} // namespace nuvri
