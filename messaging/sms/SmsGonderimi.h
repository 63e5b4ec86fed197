// The send run of the send window: the pending rows of the send list are cut into requests to
// the gateway, each accepted request is logged into SMSLog and SMSDetay and its rows marked,
// so that a retry sends only what was not accepted.
//
// The run works on the list and tells its window what to show through SmsGonderimGozlemcisi.
// The log of one request is one transaction. Its rows are marked sent as soon as the gateway
// has accepted them, also when the log cannot be written (the failure is then reported under
// "SMSSession_Kayit"), because a retry would send them a second time.
#pragma once

#include "messaging/sms/SmsListesi.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// What the window shows while a run goes on. Every member has a do-nothing default.
class SmsGonderimGozlemcisi {
public:
    virtual ~SmsGonderimGozlemcisi();
    virtual void gonderDugmesi(bool etkin) {} // "SMS &Gönder"
    virtual void cikisDugmesi(bool etkin) {}  // "Çı&kış"
    virtual void isaretleriGizle() {}         // Frame1 and Frame2
    virtual void sonucIsareti(bool gonderildi) {} // Frame1 (sent) or Frame2 (not sent)
    virtual void beklemePaneli(bool goster) {}    // "Mesajınız Gönderiliyor"
    virtual void durumYaz(const QString& metin) {} // first panel of the status bar
    virtual void satirIsaretlendi(int satir) {}    // row (from 1) marked sent
    virtual void sayaclar(int gonderilen, int kalan) {}
    virtual void yenile() {} // let the window repaint
};

class SmsGonderimi {
public:
    SmsGonderimi(QList<SmsSatiri>& liste, SmsGonderimGozlemcisi& gozlemci);

    // The window's properties; Method becomes 3 during a run over more than one row.
    int Method = 3;
    QString MesajTuru;
    QString SMSKayitID;

    // "SMS &Gönder": sends every row not yet marked; nothing for an empty list, and nothing,
    // with a message, while the SMS database is not open.
    void gonder();

    // Rows accepted by the gateway in this window so far.
    int gonderilen() const { return m_gonderilen; }
    // Batch size of a starting method: 1 for 1, twice gSmsPaket for 5, gSmsPaket otherwise.
    static int paketBoyu(int method);

private:
    bool PaketGonder(const QStringList& numaralar, const QStringList& mesajlar, const QList<int>& satirlar);
    void GonderimKaydet(const QString& oturumNo, const QList<int>& satirlar);

    QList<SmsSatiri>& m_liste;
    SmsGonderimGozlemcisi& m_g;
    int m_gonderilen = 0;
};

} // namespace nuvri
