/*
 * Turns a message and its recipient into rows for sending or for the no-phone list.
 * SMSListesineEkle splits the text with SMSMesajiBol, reading the long-message switch from
 * smsAyarlari() on each call, and appends one row per part to the list the caller owns. The run id
 * is built separately from a clock time and a tick count.
 */
#include "messaging/sms/SmsListesi.h"

#include "messaging/sms/SmsAyarlari.h"

#include <chrono>

namespace nuvri {

namespace {

constexpr qsizetype kTekMesaj = 160;
// A full part plus a counter such as " 1/2" makes 159 characters, which stays under kTekMesaj.
constexpr qsizetype kParca = 155;
constexpr qsizetype kBoslukAraligi = 10;

// Blanks (only) cut from both ends.
QString bosluklariKirp(const QString& metin)
{
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && metin[bas] == u' ')
        ++bas;
    while (son > bas && metin[son - 1] == u' ')
        --son;
    return metin.mid(bas, son - bas);
}

} // namespace

QStringList SMSMesajiBol(const QString& mesaj, bool uzunMesaj)
{
    if (!uzunMesaj || mesaj.size() <= kTekMesaj)
        return {mesaj};
    QStringList parcalar;
    qsizetype bas = 0;
    while (bas < mesaj.size()) {
        qsizetype boy = std::min(kParca, mesaj.size() - bas);
        // The rest of the message fits: it is the last part, whatever blanks it holds.
        if (bas + boy < mesaj.size()) {
            // For a full part j runs from 154 down to 145. A blank at 150 makes the part 151 long,
            // so the blank stays with this part and the next one starts on the following
            // character; with no blank in that range the text is cut at 155.
            for (qsizetype j = boy - 1; j >= std::max<qsizetype>(0, boy - kBoslukAraligi); --j) {
                if (mesaj[bas + j] == u' ') {
                    boy = j + 1;
                    break;
                }
            }
        }
        parcalar << mesaj.mid(bas, boy);
        bas += boy;
    }
    QStringList satirlar;
    for (qsizetype i = 0; i < parcalar.size(); ++i) {
        QString metin = bosluklariKirp(parcalar[i]);
        if (parcalar.size() > 1)
            metin += QStringLiteral(" %1/%2").arg(i + 1).arg(parcalar.size());
        satirlar << metin;
    }
    return satirlar;
}

QString SmsKimeBasligi(int secim)
{
    switch (secim) {
    case 1: return QStringLiteral("Veli Cep Telefonuna");
    case 2: return QStringLiteral("Anne Cep Telefonuna");
    case 3: return QStringLiteral("Baba Cep Telefonuna");
    case 4: return QStringLiteral("Telefon numarası kayıtlı olan herhangi birisi");
    case 5: return QStringLiteral("Telefon numarası kayıtlı olan herkese");
    case 6: return QStringLiteral("Öğrenci Cep Telefonuna");
    default: return QString();
    }
}

void SMSListesineEkle(SmsListesi& liste, const SmsAlicisi& a)
{
    const bool isletme = !a.isletmeAdi.isEmpty();
    const bool tur = !a.turMetni.isEmpty();
    // An empty message still gives one row, since SMSMesajiBol returns it as it is.
    for (const QString& metin : SMSMesajiBol(a.mesaj, smsAyarlari().gUzunMesaj == 1)) {
        if (a.gonderilebilir) {
            SmsSatiri s;
            s[1] = (tur || isletme) ? QString() : a.numara;
            // When both a workplace name and a kind text are given, the workplace decides the name
            // and the third text.
            s[2] = isletme ? a.isletmeAdi : a.adi;
            s[3] = a.soyadi;
            s[4] = (tur && !isletme) ? a.turMetni : a.ucuncuMetin;
            s[5] = a.turKodu;
            s[6] = a.telefon;
            s[7] = metin;
            liste.gonderilecekler << s;
            continue;
        }
        TelefonsuzSatir t;
        t[0] = isletme ? QString() : (tur ? a.turMetni : a.numara);
        t[1] = isletme ? a.isletmeAdi : a.adi;
        t[2] = a.soyadi;
        t[3] = a.ucuncuMetin;
        if (a.ucuncuMetin == u"<->") {
            t[3] = QStringLiteral("-");
            liste.ogretmenler = true;
        }
        t[4] = metin;
        liste.telefonsuzlar << t;
        liste.kime = SmsKimeBasligi(a.secim);
    }
}

QString SMSKayitNumarasi(const QDateTime& zaman, qint64 tik)
{
    // The tick count keeps its low 32 bits and is then read as signed, so 3000000000 becomes
    // -1294967296 and the id can hold a minus sign.
    return zaman.toString(QStringLiteral("yyyyMMddHHmmss")) +
           QString::number(static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(tik))));
}

QString SMSKayitNumarasi()
{
    const auto tik = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    return SMSKayitNumarasi(QDateTime::currentDateTime(), tik);
}

} // namespace nuvri
