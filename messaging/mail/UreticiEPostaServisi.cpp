/*
 * Sends a message through a SOAP mail service that is set up in Nuvri.ini. WSR_SendEMail reads the
 * settings, loads the file as Base64, wraps the values in XML elements and passes the envelope to
 * PostWebserviceWS_RS, whose answer text decides the result. The settings are read anew on each
 * call, so a changed file takes effect with the next message.
 */
#include "messaging/mail/UreticiEPostaServisi.h"

#include "core/lib/IniFiles.h"
#include "core/remote/WebServisBilgisi.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/net/Soap.h"
#include "platform/ui/Dialogs.h"
#include "settings/school/EPostaSifresi.h"

#include <QFile>

namespace nuvri {

namespace {

// A missing file or key and a blank value all come back as empty text, which tanimli() then treats
// as unset.
QString ayar(const QString& anahtar)
{
    return IniDegeriOku(DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini")),
                        QStringLiteral("Uretici"), anahtar)
        .value_or(QString())
        .trimmed();
}

// Expects the raw value, as ServisDegeri does the escaping here. Both texts go into one arg()
// call, so a "%1" inside the value is not replaced.
QString oge(const char* ad, const QString& deger)
{
    const QString etiket = QString::fromLatin1(ad);
    return QStringLiteral("<%1>%2</%1>").arg(etiket, ServisDegeri(deger));
}

} // namespace

// One empty field is enough to make the service count as unset. After UreticiEPostaServisiOku()
// the user name cannot be that field, as it has a default.
bool UreticiEPostaServisi::tanimli() const
{
    return !adres.isEmpty() && !adAlani.isEmpty() && !kullaniciAdi.isEmpty() && !sifre.isEmpty()
           && !gonderen.isEmpty();
}

UreticiEPostaServisi UreticiEPostaServisiOku()
{
    UreticiEPostaServisi s;
    s.adres = ayar(QStringLiteral("EPostaServisAdresi"));
    s.adAlani = ayar(QStringLiteral("EPostaServisAdAlani"));
    s.kullaniciAdi = ayar(QStringLiteral("EPostaServisKullanici"));
    if (s.kullaniciAdi.isEmpty())
        s.kullaniciAdi = QStringLiteral("mailNuvri");
    s.sifre = EPostaSifresiCoz(ayar(QStringLiteral("EPostaServisSifresi"))).sifre;
    s.gonderen = ayar(QStringLiteral("EPostaServisGonderen"));
    return s;
}

QString UreticiServisiTanimsizMetni()
{
    return QStringLiteral("Program üreticisinin e-posta servisi bu kurulumda tanımlanmamış "
                          "(Nuvri.ini, [Uretici] bölümü).");
}

std::optional<QString> DosyaBase64Oku(const QString& yol)
{
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromLatin1(dosya.readAll().toBase64());
}

QString ServisDegeri(const QString& deger)
{
    return net::xmlEscape(uzak::DegerDegisiklikleri(deger, true));
}

QString PostWebserviceWS_RS(const UreticiEPostaServisi& servis, const QString& yontem, const QByteArray& zarf)
{
    const net::HttpResponse yanit =
        net::soapCall(servis.adres, net::soapAction(servis.adAlani, yontem), zarf,
                      {{"POST", "/// HTTP/1.1"}, {"Accept", "text/html"}});
    // The empty text returned here is what WSR_SendEMail reports as an unreachable service.
    if (!yanit.ok) {
        ui::messageBox(QStringLiteral("WebService Hatası: ") + yanit.error, ui::Buttons::Ok, ui::Icon::Critical);
        return QString();
    }
    return net::soapResultText(yanit.body, yontem);
}

bool WSR_SendEMail(const QString& userName, const QString& password, const QString& fromAddress,
                   const QString& toAddress, const QString& subject, const QString& body,
                   const QString& filePath, QString* neden)
{
    // Returns false so that each failing check can end the function in one statement; goster
    // decides whether the user also sees a box.
    const auto hata = [neden](const QString& metin, bool goster) {
        if (goster)
            ui::messageBox(QStringLiteral("WSR(WSR_SendEMail): ") + metin, ui::Buttons::Ok, ui::Icon::Critical);
        if (neden)
            *neden = metin;
        return false;
    };
    const UreticiEPostaServisi servis = UreticiEPostaServisiOku();
    if (!servis.tanimli())
        return hata(UreticiServisiTanimsizMetni(), false);

    QString dosya, dosyaAdi;
    // Without a path both file elements are still sent, but empty.
    if (!filePath.isEmpty()) {
        const qsizetype bolu = filePath.lastIndexOf(u'/');
        if (bolu < 0)
            return hata(QStringLiteral("Dosya yolu geçersiz: %1").arg(filePath), true);
        const std::optional<QString> icerik = DosyaBase64Oku(filePath);
        if (!icerik)
            return hata(QStringLiteral("Dosya okunamadı: %1").arg(filePath), true);
        dosya = *icerik;
        // For "/a/b.pdf" the last slash is at 2, so the name sent is "b.pdf".
        dosyaAdi = filePath.mid(bolu + 1);
    }
    const QString govde = oge("userName", userName) + oge("password", password) + oge("fromAddress", fromAddress)
                          + oge("toAddress", toAddress) + oge("subject", subject) + oge("body", body)
                          + oge("file", dosya) + oge("filename", dosyaAdi);
    // The same name goes into the SOAP action, the envelope and the search for the result element,
    // so the three cannot drift apart.
    const QString yontem = QStringLiteral("SendEmail");
    const QString sonuc = PostWebserviceWS_RS(servis, yontem, net::soapEnvelope(yontem, servis.adAlani, govde));
    if (sonuc == u"1")
        return true;
    if (neden)
        *neden = sonuc.isEmpty() ? QStringLiteral("Servise ulaşılamadı.")
                                 : QStringLiteral("Servis iletiyi kabul etmedi.");
    return false;
}

} // namespace nuvri
