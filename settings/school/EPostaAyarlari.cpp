/*
 * Loads and stores the school's mail account as keys in one section of an ini file. Loading stops
 * early when no server name is stored; otherwise it decodes the password and fills in the default
 * port. Saving runs in a fixed order: write right, required boxes, password protection, then the
 * file. The new values go into a temporary copy that takes the file's place by a rename at the
 * very end, so a failure at an earlier step leaves the stored account untouched.
 */
#include "settings/school/EPostaAyarlari.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace nuvri {

namespace {

QString oku(const QString& anahtar)
{
    return INI_OkuYaz(QStringLiteral("GET"), EPostaAyarDosyasi(), EPostaAyarBolumu(), anahtar)
        .trimmed();
}

QString kutu(bool isaretli)
{
    return isaretli ? QStringLiteral("1") : QStringLiteral("0");
}

// Writes every key into a copy of the file and puts the copy in place of the file, so a
// failure leaves the stored settings as they were.
bool hepsiniYaz(const QList<std::pair<QString, QString>>& degerler, QString& hata)
{
    const QString dosya = EPostaAyarDosyasi();
    // The copy is made beside the target because a rename cannot cross file systems. Until
    // auto-removal is switched off below, each early return deletes it.
    QTemporaryFile gecici(dosya + QStringLiteral(".XXXXXX"));
    if (!gecici.open()) {
        hata = gecici.errorString();
        return false;
    }
    // The present content is copied first so that entries other than the keys written here are
    // carried over. With no file yet, the copy starts empty.
    if (QFile eski(dosya); eski.exists()) {
        if (!eski.open(QIODevice::ReadOnly) || gecici.write(eski.readAll()) < 0) {
            hata = eski.errorString();
            return false;
        }
    }
    // Closing flushes the copied content to disk before IniDegeriYaz works on the file by its
    // name.
    gecici.close();
    for (const auto& [anahtar, deger] : degerler) {
        if (!IniDegeriYaz(gecici.fileName(), EPostaAyarBolumu(), anahtar, deger)) {
            hata = QStringLiteral("\"%1\" yazılamadı").arg(anahtar);
            return false;
        }
    }
    // The POSIX rename replaces an existing target in one step, whereas QFile::rename refuses when
    // the target exists.
    if (std::rename(QFile::encodeName(gecici.fileName()).constData(),
                    QFile::encodeName(dosya).constData()) != 0) {
        hata = QStringLiteral("dosya yerine konamadı");
        return false;
    }
    gecici.setAutoRemove(false);
    return true;
}

} // namespace

QString EPostaAyarDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("emailsmtp.ini"));
}

QString EPostaAyarBolumu()
{
    return QStringLiteral("E-Mail Properties");
}

EPostaAyarlari EPostaAyarlariOku(SifreDurumu* sifreDurumu)
{
    EPostaAyarlari a;
    // Set before the first return, so an account without a server name reports Bos.
    if (sifreDurumu)
        *sifreDurumu = SifreDurumu::Bos;
    a.smtp = oku(QStringLiteral("SMTP"));
    if (a.smtp.isEmpty())
        return a;
    a.adSoyad = oku(QStringLiteral("AdSoyad"));
    a.eMail = oku(QStringLiteral("E-Mail"));
    a.kullaniciAdi = oku(QStringLiteral("UserName"));
    // A password that cannot be decoded leaves sifre empty; the state is what tells this apart
    // from an account with no password.
    const EPostaSifresi sifre = EPostaSifresiCoz(oku(QStringLiteral("UserPass")));
    a.sifre = sifre.sifre;
    if (sifreDurumu)
        *sifreDurumu = sifre.durum;
    a.port = oku(QStringLiteral("SMTPPort"));
    if (a.port.isEmpty())
        a.port = QString::fromUtf16(kVarsayilanSmtpPortu);
    // Exactly "1" means on; a missing key or another text reads as off, matching what kutu writes.
    a.smtpAuth = oku(QStringLiteral("SMTPAuth")) == QStringLiteral("1");
    a.ssl = oku(QStringLiteral("SSLkullan")) == QStringLiteral("1");
    a.kemruMail = oku(QStringLiteral("KemruEMAIL")) == QStringLiteral("1");
    return a;
}

QString EPostaEksikMesaji(EPostaKayitSonucu sonuc)
{
    switch (sonuc) {
    case EPostaKayitSonucu::SmtpBos:
        return QStringLiteral("E-Mail'inizin yerine ulaşması için SMTP Server adını doğru olarak "
                              "girmeniz gerekir.");
    case EPostaKayitSonucu::AdSoyadBos:
        return QStringLiteral("E-Mail'inizin yerine ulaşması için Adınız ve Soyadınızı giriniz.");
    case EPostaKayitSonucu::EMailBos:
        return QStringLiteral("E-Mail'inizin yerine ulaşması için E-Mail adresinizi giriniz.");
    default:
        return QString();
    }
}

EPostaKayitSonucu EPostaAyarlariKaydet(const EPostaAyarlari& a)
{
    if (!YazmaHakkiKontrol())
        return EPostaKayitSonucu::YetkiYok;
    // The array order decides which message appears when several boxes are empty. Text made of
    // spaces counts as empty.
    const std::pair<const QString*, EPostaKayitSonucu> gerekli[] = {
        {&a.smtp, EPostaKayitSonucu::SmtpBos},
        {&a.adSoyad, EPostaKayitSonucu::AdSoyadBos},
        {&a.eMail, EPostaKayitSonucu::EMailBos},
    };
    for (const auto& [deger, sonuc] : gerekli) {
        if (deger->trimmed().isEmpty()) {
            ui::messageBox(EPostaEksikMesaji(sonuc), ui::Buttons::Ok, ui::Icon::Information,
                           QStringLiteral("Kemru"));
            return sonuc;
        }
    }

    QString hata;
    // The password is protected before the file is touched. On failure there is no value, the
    // condition below stops before hepsiniYaz, and hata already holds the reason. An empty
    // password does yield a value, an empty text, so it can be saved.
    const std::optional<QString> sifre = EPostaSifresiKoru(a.sifre, &hata);
    const QString port =
        a.port.trimmed().isEmpty() ? QString::fromUtf16(kVarsayilanSmtpPortu) : a.port;
    if (!sifre || !hepsiniYaz(
                      {
                          {QStringLiteral("SMTP"), a.smtp},
                          {QStringLiteral("AdSoyad"), a.adSoyad},
                          {QStringLiteral("E-Mail"), a.eMail},
                          {QStringLiteral("UserName"), a.kullaniciAdi},
                          {QStringLiteral("UserPass"), *sifre},
                          {QStringLiteral("SMTPAuth"), kutu(a.smtpAuth)},
                          {QStringLiteral("SMTPPort"), port},
                          {QStringLiteral("SSLkullan"), kutu(a.ssl)},
                          {QStringLiteral("KemruEMAIL"), kutu(a.kemruMail)},
                      },
                      hata)) {
        ui::messageBox(
            QStringLiteral("E-posta ayarları kaydedilemedi: %1\nAyarlar değiştirilmedi.").arg(hata),
            ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
        return EPostaKayitSonucu::Yazilamadi;
    }
    return EPostaKayitSonucu::Kaydedildi;
}

} // namespace nuvri
