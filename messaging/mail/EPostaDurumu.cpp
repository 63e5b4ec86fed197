/*
 * Turns the mail class's English status and error texts into the Turkish ones the windows show.
 * Matching is by contained phrase, so extra text around a phrase does not matter, but that extra
 * text is lost in the result. The failure entry is built by translating first and then trimming
 * line ends.
 */
#include "messaging/mail/EPostaDurumu.h"

#include <utility>

namespace nuvri {

QString EPostaDurumMetni(const QString& durum)
{
    return durum.contains(QStringLiteral("Transmission Complete...")) ? QStringLiteral("Gönderme Tamamlandı...")
                                                                       : durum;
}

QString EPostaHatasiniCevir(const QString& aciklama)
{
    // Order matters when an explanation holds several phrases: the earliest entry wins, not the
    // phrase that comes first in the text.
    static const std::pair<const char16_t*, const char16_t*> ceviriler[] = {
        {u"Invalid Host Name", u"Geçersiz Sunucu Adı"},
        {u"Invalid Remote Port", u"Geçersiz Giriş"},
        {u"Missing or Invalid Recipient E-mail Address", u"Eksik veya Geçersiz E-mail Adresi"},
        {u"No Recipient E-mail Address Specified", u"Bir E-mail Adresi Belirtilmedi"},
        {u"Invalid Cc: Recipient E-mail Address", u"Geçersiz Cc: Alıcı E-mail Adresi"},
        {u"Invalid Bcc: Recipient E-mail Address", u"Geçersiz Bcc: Alıcı E-mail Adresi"},
        {u"Missing or Invalid Sender E-mail Address", u"Eksik veya Geçersiz Gönderen E-mail Adresi"},
        {u"Timeout occurred: The SMTP Host did not respond to the request", u"Zaman Aşımı. SMTP Yanıt Vermedi"},
        {u"The file you tried to attach does not exist", u"Eklemeye Çalıştığınız Dosya Bulunamadı"},
        {u"Too many recipients", u"Çok Fazla Alıcı"},
        {u"Sending HTML requires MIME encoding", u"HTML Olarak Göndermek İçin MIME Kodlaması Gerekir"},
    };
    for (const auto& [ifade, turkce] : ceviriler)
        if (aciklama.contains(QString::fromUtf16(ifade)))
            return QString::fromUtf16(turkce);
    return aciklama;
}

QString EPostaGonderilemediMetni(const QString& aciklama)
{
    QString neden = EPostaHatasiniCevir(aciklama);
    // An untranslated explanation can still end in line breaks. From "abc\r\n" the loop takes the
    // LF, then the CR, and leaves "abc"; several breaks in a row go too.
    while (neden.endsWith(u'\n') || neden.endsWith(u'\r'))
        neden.chop(1);
    return QStringLiteral("E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:\r\n") + neden;
}

} // namespace nuvri
