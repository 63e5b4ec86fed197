/*
 * Walks the send list, collects the unsent rows into batches and posts each batch as one gateway
 * request. gonder does the walk, PaketGonder sends a batch and shows the outcome, and
 * GonderimKaydet marks the accepted rows and logs them. The three share the caller's list, the
 * running count of accepted rows and Method, which is also written to the log. A refused batch
 * ends the walk, leaving its rows and the later ones unmarked.
 */
#include "messaging/sms/SmsGonderimi.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsGecidi.h"
#include "messaging/sms/SmsMetinleri.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QDateTime>

#include <exception>

namespace nuvri {

SmsGonderimGozlemcisi::~SmsGonderimGozlemcisi() = default;

// List and observer are held by reference, so both must outlive this object.
SmsGonderimi::SmsGonderimi(QList<SmsSatiri>& liste, SmsGonderimGozlemcisi& gozlemci)
    : m_liste(liste), m_g(gozlemci)
{
}

// A package size of zero or less falls back to 100; gonder divides by the result, so it must never
// be zero.
int SmsGonderimi::paketBoyu(int method)
{
    const int paket = smsAyarlari().gSmsPaket > 0 ? smsAyarlari().gSmsPaket : 100;
    switch (method) {
    case 1: return 1;
    case 5: return 2 * paket;
    default: return paket;
    }
}

void SmsGonderimi::gonder()
{
    if (m_liste.isEmpty())
        return;
    // Every accepted message is logged (the credits are counted from the log): without the SMS
    // database nothing is sent.
    if (!smsAyarlari().gSmsDbAcik) {
        ui::messageBox(QStringLiteral("SMS veri dosyası (SMS.MDB) açık olmadığı için mesajlar gönderilmedi."),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("SMS Gönder"));
        return;
    }
    // Taken before the loop can change Method: with gSmsPaket at 100, a run starting with method 5
    // keeps batches of 200 even after Method has become 3.
    const int paket = paketBoyu(Method);
    m_g.gonderDugmesi(false);
    m_g.cikisDugmesi(false);
    m_g.isaretleriGizle();
    m_g.beklemePaneli(true);
    m_g.yenile();

    QStringList numaralar;
    QStringList mesajlar;
    QList<int> satirlar;
    int alinan = 0;
    bool bitti = true; // the walk reached the end of the list
    for (int i = 0; i < m_liste.size(); ++i) {
        const SmsSatiri& satir = m_liste[i];
        // Rows accepted by an earlier attempt are passed over and not counted, so a retry fills
        // its batches with pending rows only.
        if (satir.gonderildi())
            continue;
        ++alinan;
        // The collected batch goes out when the first row of the next one turns up: with 100 per
        // batch, pending row 101 (101 % 100 == 1) sends rows 1 to 100 and then starts the new
        // batch itself.
        if (alinan > 1 && alinan % paket == 1) {
            if (!PaketGonder(numaralar, mesajlar, satirlar)) {
                m_g.gonderDugmesi(true);
                bitti = false;
                break;
            }
            numaralar.clear();
            mesajlar.clear();
            satirlar.clear();
            m_g.beklemePaneli(true);
            m_g.yenile();
        }
        // Decided by the length of the whole list, not by the pending rows: a retry with one row
        // left out of many still goes as method 3.
        if (m_liste.size() > 1)
            Method = 3;
        const std::optional<QString> numara = SmsNumarasiHazirla(satir[6]);
        // One unusable number stops the run. Batches accepted before it stay marked; the rows
        // collected since then are not sent.
        if (!numara) {
            m_g.beklemePaneli(false);
            ui::messageBox(QStringLiteral("Girilen Telefon Numarası Yanlış  !!!"), ui::Buttons::Ok);
            bitti = false;
            break;
        }
        // Under method 3 the three lists grow together, so number, message and row index at one
        // position belong to the same recipient.
        numaralar << *numara;
        if (Method == 3 || mesajlar.isEmpty())
            mesajlar << satir[7];
        satirlar << i;
    }
    if (bitti) {
        // Sends the last, possibly partial batch, for example rows 201 to 250 of 250. With no
        // pending row the list is empty and only the waiting panel is closed.
        if (!numaralar.isEmpty() && !PaketGonder(numaralar, mesajlar, satirlar))
            m_g.gonderDugmesi(true);
        else
            m_g.beklemePaneli(false);
    }
    m_g.cikisDugmesi(true);
}

// Returns true only for an accepted batch; refusals and exceptions give false, which makes gonder
// stop and enable the send button again.
bool SmsGonderimi::PaketGonder(const QStringList& numaralar, const QStringList& mesajlar, const QList<int>& satirlar)
{
    m_g.isaretleriGizle();
    try {
        const SmsAyarlari& s = smsAyarlari();
        const QString yanit =
            ReceiveSMSCagir(s.gSmsKullanici, s.gSmsSifre, SmsMethodAdi(Method), MesajTuru,
                            numaralar.join(kSmsAyirici), mesajlar.join(kSmsAyirici));
        m_g.beklemePaneli(false);
        m_g.yenile();
        const SmsYaniti anlam = SmsYanitiCoz(yanit);
        m_g.durumYaz(SmsYanitDurumMetni(anlam));
        if (anlam == SmsYaniti::Kabul) {
            m_g.sonucIsareti(true);
            GonderimKaydet(SmsOturumNo(yanit), satirlar);
            smsAyarlari().gSmsGonderildi = true;
            return true;
        }
        m_g.sonucIsareti(false);
        // The known refusals are explained in the status bar alone; the message box asking for
        // another try is kept for unrecognised replies, which include connection errors.
        if (anlam == SmsYaniti::Diger)
            ui::messageBox(QStringLiteral(" Mesaj Gönderilemedi.\nLütfen birkaç saniye bekleyip tekrar 'SMS Gönder' "
                                          "butonuna tıklayınız."),
                           ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Mesaj Gönderilemedi"));
        return false;
    } catch (const std::exception& e) {
        m_g.durumYaz(QStringLiteral("0-") + QString::fromUtf8(e.what()));
        m_g.beklemePaneli(false);
        m_g.sonucIsareti(false);
        return false;
    }
}

// The indices in satirlar must still be valid for m_liste, so the list may not be reordered or
// shortened between collecting and logging.
void SmsGonderimi::GonderimKaydet(const QString& oturumNo, const QList<int>& satirlar)
{
    if (satirlar.isEmpty())
        return;
    // Accepted means sent: the rows are marked before anything is written, so that neither a
    // failed log nor a retry sends them again.
    for (const int i : satirlar) {
        m_liste[i][8] = QStringLiteral("1");
        m_g.satirIsaretlendi(i + 1);
    }
    m_gonderilen += int(satirlar.size());
    // The count runs over all batches: with 250 rows, the first 100 accepted show 100 and 150, the
    // next 100 show 200 and 50.
    m_g.sayaclar(m_gonderilen, int(m_liste.size()) - m_gonderilen);
    m_g.yenile();

    const SmsAyarlari& s = smsAyarlari();
    // Decides how column 1 of a row is logged. For teacher messages up to 15 characters of it go
    // to MebsisNo and OgrNo is 0; for the others its first 9 characters become the number in OgrNo
    // and MebsisNo is a blank.
    const bool ogretmenMesaji = TurkceBuyukHarf(MesajTuru) == u"OG";
    try {
        db::Database& d = smsDb();
        db::Transaction t(d);
        d.execute(QStringLiteral("INSERT INTO SMSLog (KayitID, SessionID, MesajTuru, MesajMethod, Tarih, MesajSayisi, "
                                 "ProgramKodu, AktifKurum, AktifDonem, Sonuc, Prg_Turu) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '0', ?)"),
                  {SMSKayitID, oturumNo, MesajTuru, Method, QDateTime::currentDateTime(), int(satirlar.size()),
                   s.gProgramKodu, oturum().gOkulNo.trimmed(), oturum().gDersYili.trimmed(), s.gPrgTuru});
        // One statement for the batch's rows: the log of a hundred messages is one round through
        // the database layer, not a hundred.
        QString detay = QStringLiteral("INSERT INTO SMSDetay (SessionID, OgrNo, MebsisNo, Ad, Soyad, Sinif, VeliStatu, "
                                       "Telefon, Mesaj, Sonuc, Prg_Turu) VALUES ");
        QVariantList degerler;
        degerler.reserve(satirlar.size() * 10);
        for (const int i : satirlar) {
            const SmsSatiri& r = m_liste[i];
            // An empty value list marks the first row, so this test must stay ahead of the
            // appending below. Each row binds ten values in column order, with the fixed '0'
            // between the ninth and tenth; 100 rows bind 1000.
            detay += degerler.isEmpty() ? QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, '0', ?)")
                                        : QStringLiteral(", (?, ?, ?, ?, ?, ?, ?, ?, ?, '0', ?)");
            degerler << oturumNo << (ogretmenMesaji ? qint64(0) : BasamakDegeri(r[1].left(9)))
                     << (ogretmenMesaji ? r[1].left(15) : QStringLiteral(" ")) << r[2] << r[3] << r[4]
                     << r[5].left(1) << r[6] << r[7] << s.gPrgTuru;
        }
        d.execute(detay, degerler);
        t.commit();
    } catch (const db::Error& e) {
        // The session id and the error text are filled in by one arg call, so a "%3" inside the id
        // is not replaced by the error text.
        GenelHataMesaji2(e.primaryCode(),
                         QStringLiteral("SMS servisi %1 mesajı kabul etti (oturum %2), ancak gönderim kaydı "
                                        "yazılamadı: %3 Mesajlar gönderildi olarak işaretlendi; yeniden "
                                        "gönderilmeyecek.")
                             .arg(satirlar.size())
                             .arg(oturumNo, e.message()),
                         QStringLiteral("SMSSession_Kayit"), true);
    }
}

} // namespace nuvri
