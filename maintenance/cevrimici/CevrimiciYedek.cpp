// Settings, requests, and the send, list, download and delete of the online backup.
#include "maintenance/cevrimici/CevrimiciYedek.h"

#include "core/lib/DataRoot.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GeciciIsKlasoru.h"
#include "core/lib/IniFiles.h"
#include "core/remote/WebServisBilgisi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/GeriYuklemeGunlugu.h"
#include "core/startup/OturumBilgisi.h"
#include "eokul/aktarim/WebModule.h"
#include "maintenance/YedekArsivi.h"
#include "platform/db/Backup.h"
#include "platform/db/Error.h"
#include "platform/db/FileMode.h"
#include "platform/db/TurkishCollation.h"
#include "platform/net/Soap.h"
#include "settings/school/EPostaSifresi.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ifaddrs.h>
#include <termios.h>
#include <unistd.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/socket.h>

#include <system_error>

namespace nuvri {

namespace {

// Reading and writing share this section name, so changing it would leave the settings already
// stored in Nuvri.ini unread. The message about a missing address in CevrimiciYedekAyarlariniOku
// spells the name out itself and would have to change with it.
const QString kBolum = QStringLiteral("CevrimiciYedek");

// Holds the identity set through MakineKimliginiAyarla. While it is empty, MakineKimligiBul works
// the identity out from the machine; once filled, that value is returned as it stands until it is
// set again.
std::optional<MakineKimligi>& sabitKimlik()
{
    static std::optional<MakineKimligi> kimlik;
    return kimlik;
}

// Worked out anew on each call from gProgramYolu, so a data root set during the run, as
// CevrimiciSifreGirisi does, takes effect for the reads and writes after it.
QString iniDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini"));
}

void bildir(const std::function<void(const QString&)>& durum, const QString& metin)
{
    if (durum)
        durum(metin);
}

// Walks the interfaces that are up and not loopback, keeps the first IPv4 and the first IPv6
// address in numeric form, and prefers the IPv4 one even when an IPv6 address comes earlier in the
// list. Empty when the list cannot be read or holds neither.
QString ilkAdres()
{
    ifaddrs* liste = nullptr;
    if (getifaddrs(&liste) != 0)
        return QString();
    QString ipv4;
    QString ipv6;
    for (ifaddrs* a = liste; a; a = a->ifa_next) {
        // An interface may be listed without an address, so the null test has to come before
        // sa_family is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP))
            continue;
        const int aile = a->ifa_addr->sa_family;
        if (aile != AF_INET && aile != AF_INET6)
            continue;
        char metin[NI_MAXHOST] = {};
        // getnameinfo wants the length of the structure that belongs to the family; NI_NUMERICHOST
        // makes it write out the number itself instead of looking up a host name.
        const socklen_t boy = aile == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        if (getnameinfo(a->ifa_addr, boy, metin, sizeof metin, nullptr, 0, NI_NUMERICHOST) != 0)
            continue;
        if (aile == AF_INET && ipv4.isEmpty())
            ipv4 = QString::fromLatin1(metin);
        else if (aile == AF_INET6 && ipv6.isEmpty())
            ipv6 = QString::fromLatin1(metin);
    }
    freeifaddrs(liste);
    return !ipv4.isEmpty() ? ipv4 : ipv6;
}

// Takes the first of the two files that opens and is not blank. The trimming matters because
// MakineKimligiBul hashes the text: a line end left on it would give another serial for the same
// machine.
QString makineNumarasi()
{
    for (const char* yol : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile f(QString::fromLatin1(yol));
        if (f.open(QIODevice::ReadOnly))
            if (const QByteArray kimlik = f.readAll().trimmed(); !kimlik.isEmpty())
                return QString::fromLatin1(kimlik);
    }
    return QString();
}

// The XML entities a list answer may carry, read back (the answer comes as it stands).
QString varliklariCoz(QString metin)
{
    if (!metin.contains(u'&'))
        return metin;
    // The ampersand entity is decoded last, so that each text is decoded once only. The text
    // &amp;lt; thus ends as &lt;; with the ampersand first it would go on to become a bare
    // less-than sign.
    metin.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    metin.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    metin.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    metin.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    metin.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return metin;
}

// Tells a failed call by the prefix Error: and hands back the whole answer as the reason; empty
// means no error was reported. The refusal made in cagir carries the same prefix, so callers
// handle both in one place.
QString sonucHatasi(const QString& cevap)
{
    return cevap.startsWith(QStringLiteral("Error:")) ? cevap : QString();
}

// Posts one call of the data-backup service.
QString cagir(const QString& adres, const CevrimiciYedekAyarlari& ayarlar, const QString& yontem,
              const QList<std::pair<QString, QString>>& alanlar)
{
    // The address is checked here as well as when the settings are read, because
    // CevrimiciSecilenServisAdresi may supply one that did not come from the settings file.
    // Nothing is posted to a refused address, which matters as the fields carry passwords.
    if (!uzak::UzakAdresKabulEdilir(adres))
        return QStringLiteral("Error: 0 - Servis adresi kabul edilmedi: ") + adres;
    return eokul::SoapIstekGonder(adres, ayarlar.adAlani + yontem, CevrimiciZarf(yontem, ayarlar.adAlani, alanlar),
                                  yontem);
}

// What is packed of one file: a database through the engine's backup into the staging folder,
// so that a transaction another terminal has half written is never sent; a file of another
// engine as it stands. Empty (and `hata`) when the database cannot be read.
QString anlikKopya(const QString& dosya, const QString& alan, QString* hata)
{
    const QString kopya = alan + u'/' + QFileInfo(dosya).fileName();
    try {
        db::backupFile(dosya, kopya);
        return kopya;
    } catch (const db::Error& e) {
        // The engine did not recognise the format, so the path of the original is returned and
        // that file is packed directly. Other database errors end the copy with a message, and
        // CalismaGonder then stops.
        if (e.kind() == db::ErrorKind::FormatCorrupt)
            return dosya;
        *hata = QStringLiteral("%1 okunamadı: %2").arg(QFileInfo(dosya).fileName(), e.message());
        return QString();
    }
}

}  // namespace

// Reads the section, checks the address and opens the password, in that order, and stops at the
// first failure with nullopt and the reason in hata. Only a missing address is refused: an empty
// AdAlani or OkulKodu passes through. The call can also write to the ini file, when it finds the
// password in the clear.
std::optional<CevrimiciYedekAyarlari> CevrimiciYedekAyarlariniOku(QString* hata)
{
    const QString ini = iniDosyasi();
    // A missing key and a blank value both come back as empty text, so the checks below need not
    // tell them apart.
    const auto oku = [&](const QString& anahtar) {
        return IniDegeriOku(ini, kBolum, anahtar).value_or(QString()).trimmed();
    };
    CevrimiciYedekAyarlari a;
    a.adres = oku(QStringLiteral("Adres"));
    a.adAlani = oku(QStringLiteral("AdAlani"));
    a.okulKodu = oku(QStringLiteral("OkulKodu"));
    const auto reddet = [&](const QString& metin) -> std::optional<CevrimiciYedekAyarlari> {
        if (hata)
            *hata = metin;
        return std::nullopt;
    };
    if (a.adres.isEmpty())
        return reddet(QStringLiteral("Veri yedekleme servisinin adresi ayarlanmamış (Nuvri.ini, [CevrimiciYedek] Adres)."));
    if (!uzak::UzakAdresKabulEdilir(a.adres))
        return reddet(QStringLiteral("Veri yedekleme servisinin adresi kabul edilmedi (yalnız https): %1").arg(a.adres));
    // Three outcomes matter here: a sealed password that cannot be opened ends the reading, a
    // clear one is used and also written back sealed, and the rest are used as they come. The
    // result of writing it back is not looked at, so an ini file that cannot be written does not
    // stop the call.
    const EPostaSifresi sifre = EPostaSifresiCoz(oku(QStringLiteral("Sifre")));
    if (sifre.durum == SifreDurumu::Cozulemedi)
        return reddet(QStringLiteral("Veri yedekleme servisinin erişim şifresi bu kullanıcının anahtarıyla çözülemedi; "
                                     "şifre yeniden kaydedilmelidir."));
    // A password typed into the file in the clear is sealed at its first use.
    if (sifre.durum == SifreDurumu::AcikMetin)
        CevrimiciYedekSifresiniYaz(sifre.sifre);
    a.sifre = sifre.sifre;
    return a;
}

bool CevrimiciYedekSifresiniYaz(const QString& sifre, QString* hata)
{
    // Sealing comes before the file is touched, so when it fails the password stored earlier stays
    // in place.
    const std::optional<QString> muhurlu = EPostaSifresiKoru(sifre, hata);
    if (!muhurlu)
        return false;
    const QString ini = iniDosyasi();
    if (IniDegeriYaz(ini, kBolum, QStringLiteral("Sifre"), *muhurlu))
        return true;
    if (hata)
        *hata = QStringLiteral("Ayarlar yazılamadı: %1").arg(ini);
    return false;
}

bool CevrimiciYedekAyarlariniYaz(const CevrimiciYedekAyarlari& ayarlar, QString* hata)
{
    // The password goes first because sealing it can fail; in that case the address, namespace and
    // school code are left as they were.
    if (!CevrimiciYedekSifresiniYaz(ayarlar.sifre, hata))
        return false;
    const QString ini = iniDosyasi();
    // The writes stop at the first one that fails. Those before it, and the password, are already
    // in the file, so a false result does not mean that the old settings are intact.
    const bool tamam = IniDegeriYaz(ini, kBolum, QStringLiteral("Adres"), ayarlar.adres) &&
                       IniDegeriYaz(ini, kBolum, QStringLiteral("AdAlani"), ayarlar.adAlani) &&
                       IniDegeriYaz(ini, kBolum, QStringLiteral("OkulKodu"), ayarlar.okulKodu);
    if (!tamam && hata)
        *hata = QStringLiteral("Ayarlar yazılamadı: %1").arg(ini);
    return tamam;
}

// Sets the service password from a prompt or from piped input and returns an exit code: 0 when it
// was saved, 1 when the data folder is missing, the line is empty or saving fails.
int CevrimiciSifreGirisi(const QStringList& argumanlar, QTextStream& giris, QTextStream& cikti, bool terminal)
{
    const QString kok = resolveDataRoot(argumanlar);
    if (!QFileInfo(kok).isDir()) {
        cikti << QStringLiteral("Veri klasörü bulunamadı: %1\n").arg(kok);
        return 1;
    }
    // Has to be set before the password is written, since iniDosyasi finds Nuvri.ini through this
    // path.
    oturum().gProgramYolu = kok;
    if (terminal)
        cikti << QStringLiteral("Veri yedekleme servisinin erişim şifresi: ") << Qt::flush;
    termios eski{};
    // Echo is switched off only when the current terminal state could be read, because that state
    // is what gets restored. With piped input the terminal is left alone.
    const bool yankiKapali = terminal && ::tcgetattr(STDIN_FILENO, &eski) == 0;
    if (yankiKapali) {
        termios yeni = eski;
        yeni.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &yeni);
    }
    // No return may come between switching echo off and restoring it below, or the user's shell
    // would be left not showing what is typed.
    const QString sifre = giris.readLine();
    if (yankiKapali) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &eski);
        // The user's Enter was not echoed either, so the line is ended here to keep the next
        // message off the prompt.
        cikti << '\n';
    }
    if (sifre.isEmpty()) {
        cikti << QStringLiteral("Şifre girilmedi; hiçbir şey değiştirilmedi.\n");
        return 1;
    }
    QString hata;
    if (!CevrimiciYedekSifresiniYaz(sifre, &hata)) {
        cikti << hata << '\n';
        return 1;
    }
    cikti << QStringLiteral("Erişim şifresi mühürlenerek kaydedildi: %1 [%2] Sifre\n").arg(iniDosyasi(), kBolum);
    return 0;
}

MakineKimligi MakineKimligiBul()
{
    // A fixed identity wins as a whole; its address and serial are not mixed with measured ones.
    if (sabitKimlik())
        return *sabitKimlik();
    MakineKimligi k;
    k.ipAdresi = ilkAdres();
    const QByteArray ozet = QCryptographicHash::hash(makineNumarasi().toUtf8(), QCryptographicHash::Sha256);
    // The serial is the first 16 hex digits, 8 of the 32 bytes of the SHA-256 digest, in capitals.
    // It stays the same as long as the machine id does, and the id itself is not sent.
    k.diskSeriNo = QString::fromLatin1(ozet.toHex().left(16).toUpper());
    return k;
}

void MakineKimliginiAyarla(const std::optional<MakineKimligi>& kimlik)
{
    sabitKimlik() = kimlik;
}

// The name comes from the school number and year of the session, so another year gets its own
// archive and sending the same year again replaces the earlier one. CalismaIndir borrows only the
// file name, for its staging folder.
QString CevrimiciArsivYolu()
{
    const OturumBilgisi& o = oturum();
    return VeriKlasoru() + u'/' + CevrimiciCalismaAdi(o.gOkulNo, o.gDersYili) + QStringLiteral(".zip");
}

QString CevrimiciXmlMetni(const QString& metin)
{
    if (!metin.contains(u'&') && !metin.contains(u'<') && !metin.contains(u'>'))
        return metin;
    // The ampersand is replaced first; done last, it would escape the entities just written, and a
    // less-than sign would arrive as &amp;lt;. Quotes stay as they are because the values are
    // placed between tags, not in attributes.
    return QString(metin)
        .replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

// Brings a code held as text into plain number form with up to 15 significant digits and no
// trailing zeros. A whole number of up to 15 digits is written out in full; from 16 digits on, the
// format may switch to an exponent.
QString CevrimiciSayi(const QString& metin)
{
    return QString::number(db::leadingNumber(metin), 'g', 15);
}

QString CevrimiciZarf(const QString& yontem, const QString& adAlani, const QList<std::pair<QString, QString>>& alanlar)
{
    qsizetype boy = 0;
    // An opening and a closing tag hold the name twice plus five signs. The field okulKodu with
    // the value 123 takes 2 * 8 + 3 + 5 = 24 characters. Escaping can make a value longer, so this
    // is an estimate for reserve, not a limit; it spares repeated copying when the archive is
    // among the fields.
    for (const auto& [ad, deger] : alanlar)
        boy += 2 * ad.size() + deger.size() + 5;
    QString govde;
    govde.reserve(boy + 64);
    for (const auto& [ad, deger] : alanlar)
        govde += u'<' + ad + u'>' + CevrimiciXmlMetni(deger) + QStringLiteral("</") + ad + u'>';
    return QString::fromUtf8(net::soapEnvelope(yontem, adAlani, govde));
}

// The code from the web service session goes before the one in the settings, which is used only
// when the former is blank. Sending, listing, downloading and deleting all take it from here, so
// they name the same school.
QString CevrimiciOkulKodu(const CevrimiciYedekAyarlari& ayarlar)
{
    const QString giris = uzak::webServis().gServisOkulKodu.trimmed();
    return CevrimiciSayi(giris.isEmpty() ? ayarlar.okulKodu : giris);
}

// Used for download and delete; sending and listing use the address of the settings. The chosen
// address has not passed the check made on reading the settings, so it has to go through cagir.
QString CevrimiciSecilenServisAdresi(const CevrimiciYedekAyarlari& ayarlar)
{
    const QString secilen = uzak::webServis().gWebServis.Service1Adresi;
    return secilen.isEmpty() ? ayarlar.adres : secilen;
}

QString ReceiveDataFromUserZarfi(const CevrimiciYedekAyarlari& ayarlar, const QString& calismaNo,
                                 const QString& calismaAdi, const MakineKimligi& kimlik,
                                 const QString& dataPassword, const QByteArray& arsivBase64)
{
    QString ad = calismaAdi;
    // Both kinds of quote in the work name become a backtick: A'B is sent as A`B.
    ad.replace(u'"', u'`').replace(u'\'', u'`');
    return CevrimiciZarf(QStringLiteral("ReceiveDataFromUser"), ayarlar.adAlani,
                         {{QStringLiteral("password"), ayarlar.sifre},
                          {QStringLiteral("programID"), CevrimiciSayi(uzak::webServis().gProgramNo)},
                          {QStringLiteral("calismaNo"), calismaNo},
                          {QStringLiteral("calismaAdi"), ad},
                          {QStringLiteral("ipAddress"), kimlik.ipAdresi},
                          {QStringLiteral("hardDiskSerial"), kimlik.diskSeriNo},
                          {QStringLiteral("okulKodu"), CevrimiciOkulKodu(ayarlar)},
                          {QStringLiteral("dataPassword"), dataPassword},
                          {QStringLiteral("data"), QString::fromLatin1(arsivBase64)}});
}

// Reads the settings, copies the databases into a staging folder, packs them with the user's
// password, keeps the archive in the data folder and then posts it. Each failing step returns at
// once with basarili left unset and the reason in mesaj.
CevrimiciSonuc CalismaGonder(const QString& sifre, const std::function<void(const QString&)>& durum)
{
    CevrimiciSonuc s;
    QString hata;
    const auto ayarlar = CevrimiciYedekAyarlariniOku(&hata);
    if (!ayarlar) {
        s.mesaj = hata;
        return s;
    }
    const OturumBilgisi& o = oturum();
    // Download and delete trim the password in the same way, so spaces typed around it do not make
    // the same password differ between the calls.
    const QString parola = sifre.trimmed();
    // Closed only once the settings are known to be usable, so a missing address does not cost the
    // user the open database.
    VeritabaniKapat();
    const QString arsiv = CevrimiciArsivYolu();
    const QStringList dosyalar = CevrimiciGonderilecekDosyalar(VeriKlasoru(), o.gOkulNo, o.gDersYili);
    if (dosyalar.isEmpty()) {
        s.mesaj = QStringLiteral("Gönderilecek veritabanı bulunamadı (%1).")
                      .arg(QStringLiteral("??") + o.gOkulNo + o.gDersYili.left(4) + QStringLiteral(".Mdb"));
        return s;
    }
    bildir(durum, QStringLiteral("Bilgileriniz Şifreleniyor."));
    GeciciIsKlasoru alan(VeriKlasoru(), QStringLiteral(".cevrimici"));
    if (!alan.isValid()) {
        s.mesaj = QStringLiteral("Geçici klasör oluşturulamadı: %1.").arg(alan.errorString());
        return s;
    }
    QStringList kopyalar;
    // One file that cannot be copied ends the sending, so an archive lacking one of the chosen
    // databases is not sent.
    for (const QString& dosya : dosyalar) {
        const QString kopya = anlikKopya(dosya, alan.path(), &hata);
        if (kopya.isEmpty()) {
            s.mesaj = hata;
            return s;
        }
        kopyalar << kopya;
    }
    // Packed and read in the private work folder, then kept under its name: another computer
    // sending the same year at the same moment (with its own password) never hands this one its
    // archive.
    const QString paket = alan.filePath(QFileInfo(arsiv).fileName());
    if (!CalismaPaketle(kopyalar, paket, parola, &hata)) {
        s.mesaj = hata;
        return s;
    }
    QFile f(paket);
    if (!f.open(QIODevice::ReadOnly)) {
        s.mesaj = QStringLiteral("Arşiv dosyası okunamadı: %1").arg(f.errorString());
        return s;
    }
    // The whole archive is held in memory, and as text it is a third larger: 3 bytes become 4
    // characters, so 30 MB turn into 40 MB before the envelope is built around them.
    const QByteArray base64 = f.readAll().toBase64();
    // With the mode of the archive it replaces (a new file's where none stands).
    const bool kipVerildi = db::giveModeOf(f.handle(), arsiv);
    f.close();
    // placeFile reports failure with a true value, hence the missing negation. The archive is put
    // in place before the sending, so a failed post still leaves the new local copy.
    if (!kipVerildi || db::placeFile(paket, arsiv)) {
        s.mesaj = QStringLiteral("Arşiv dosyası yazılamadı: %1").arg(QDir::toNativeSeparators(arsiv));
        return s;
    }
    bildir(durum, QStringLiteral("Bilgileriniz Gönderiliyor."));
    const QString yontem = QStringLiteral("ReceiveDataFromUser");
    const QString cevap = eokul::SoapIstekGonder(
        ayarlar->adres, ayarlar->adAlani + yontem,
        ReceiveDataFromUserZarfi(*ayarlar, o.gOkulNo, CevrimiciCalismaAdi(o.gOkulNo, o.gDersYili), MakineKimligiBul(),
                                 parola, base64),
        yontem);
    if (const QString h = sonucHatasi(cevap); !h.isEmpty()) {
        s.mesaj = QStringLiteral("Bilgileriniz internet üzerine gönderilemedi: %1").arg(h);
        return s;
    }
    s.basarili = true;
    return s;
}

// Splits the answer into records at {®®} and each record into fields at {®}. The answer
// 1{®}A{®}B{®}C{®®} gives one work with the four fields 1, A, B and C; the empty piece after the
// last separator is skipped. The caller has to sort out error answers first.
CevrimiciListe CevrimiciListeCoz(const QString& cevap)
{
    CevrimiciListe l;
    const QString ayrac = QStringLiteral("{®®}");
    // An answer without a record separator counts as a successful call with nothing stored, which
    // veriYok tells apart from a failure.
    if (!cevap.contains(ayrac)) {
        l.basarili = true;
        l.veriYok = true;
        return l;
    }
    for (const QString& parca : cevap.split(ayrac)) {
        if (parca.trimmed().isEmpty())
            continue;
        const QStringList alanlar = parca.split(QStringLiteral("{®}"));
        // A record with fewer than four fields fails the whole list instead of being dropped, so
        // basarili must be checked before calismalar is used: records read earlier are still in
        // it. Fields after the fourth are ignored.
        if (alanlar.size() < 4) {
            l.mesaj = QStringLiteral("İnternet üzerindeki çalışma listesi okunamadı: eksik alanlı kayıt (%1).")
                          .arg(varliklariCoz(parca.trimmed()));
            return l;
        }
        l.calismalar.append({varliklariCoz(alanlar[0]), varliklariCoz(alanlar[1]), varliklariCoz(alanlar[2]),
                             varliklariCoz(alanlar[3])});
    }
    l.basarili = true;
    return l;
}

CevrimiciListe CevrimiciListeAl()
{
    QString hata;
    const auto ayarlar = CevrimiciYedekAyarlariniOku(&hata);
    if (!ayarlar) {
        CevrimiciListe l;
        l.mesaj = hata;
        return l;
    }
    const QString cevap = cagir(ayarlar->adres, *ayarlar, QStringLiteral("ReceiveDataListFromUser"),
                                {{QStringLiteral("password"), ayarlar->sifre},
                                 {QStringLiteral("programID"), CevrimiciSayi(uzak::webServis().gProgramNo)},
                                 {QStringLiteral("okulKodu"), CevrimiciOkulKodu(*ayarlar)}});
    if (const QString h = sonucHatasi(cevap); !h.isEmpty()) {
        CevrimiciListe l;
        l.mesaj = QStringLiteral("İnternet üzerindeki çalışmalarınız okunamadı: %1").arg(h);
        return l;
    }
    return CevrimiciListeCoz(cevap);
}

// Only the typed text is trimmed and has its single quotes turned into double ones; the stored
// text is compared as it stands, with case counting. Typing ab'c therefore matches a stored ab"c.
bool CevrimiciSifreUyar(const QString& yazilan, const QString& kayitli)
{
    return QString(yazilan.trimmed()).replace(u'\'', u'"') == kayitli;
}

// Downloads, decodes and unpacks into a staging folder, asks about files of other years or
// schools, and only then closes the databases and swaps the files in. Until that swap the user's
// files are not replaced, which is why the earlier failures can add that nothing was changed.
// digerleriOnayla must be callable, as it is called without a test.
IndirmeSonucu CalismaIndir(const CevrimiciCalisma& calisma, const QString& sifre,
                           const std::function<bool(const QStringList&)>& digerleriOnayla,
                           const std::function<void(const QString&)>& durum)
{
    const QString dokunulmadi = QStringLiteral(" Hiçbir dosya değiştirilmedi.");
    const auto sonuc = [](IndirmeDurumu d, const QString& mesaj) {
        IndirmeSonucu s;
        s.durum = d;
        s.mesaj = mesaj;
        return s;
    };
    QString hata;
    const auto ayarlar = CevrimiciYedekAyarlariniOku(&hata);
    if (!ayarlar)
        return sonuc(IndirmeDurumu::Hata, hata + dokunulmadi);
    const QString parola = sifre.trimmed();
    bildir(durum, QStringLiteral("Verileriniz Alınıyor...."));
    const QString cevap = cagir(CevrimiciSecilenServisAdresi(*ayarlar), *ayarlar, QStringLiteral("SendDataToUser"),
                                {{QStringLiteral("password"), ayarlar->sifre},
                                 {QStringLiteral("programID"), CevrimiciSayi(uzak::webServis().gProgramNo)},
                                 {QStringLiteral("calismaNo"), calisma.no},
                                 {QStringLiteral("dataPassword"), parola},
                                 {QStringLiteral("data"), QStringLiteral("VunekZARKU")},
                                 {QStringLiteral("okulKodu"), CevrimiciOkulKodu(*ayarlar)}});
    if (const QString h = sonucHatasi(cevap); !h.isEmpty())
        return sonuc(IndirmeDurumu::Hata, QStringLiteral("Bilgileriniz İnternet'den alınamadı: %1.").arg(h) + dokunulmadi);
    // Strict decoding rejects an answer with stray characters, such as a plain message, instead of
    // skipping them and yielding rubbish. Empty text decodes without error, so it needs the
    // separate test.
    const auto cozum = QByteArray::fromBase64Encoding(cevap.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!cozum || cozum.decoded.isEmpty())
        return sonuc(IndirmeDurumu::Reddedildi, QStringLiteral("İnternetten gelen veri bir çalışma arşivi değil.") + dokunulmadi);

    // The download and its files stay in a staging folder of the data folder (the same file
    // system, so the files move in by renaming) until every one of them has been read.
    const QString veri = VeriKlasoru();
    GeciciIsKlasoru alanKlasoru(veri, QStringLiteral(".cevrimici"));
    if (!alanKlasoru.isValid())
        return sonuc(IndirmeDurumu::Hata,
                     QStringLiteral("Geçici klasör oluşturulamadı: %1.").arg(alanKlasoru.errorString()) + dokunulmadi);
    const QString arsiv = alanKlasoru.filePath(QFileInfo(CevrimiciArsivYolu()).fileName());
    // Unpacked into a subfolder of its own, so the archive file does not lie among the files taken
    // from it.
    const QDir alan(alanKlasoru.filePath(QStringLiteral("acilan")));
    try {
        clsB64().Save(cozum.decoded, arsiv);
    } catch (const DosyaHatasi& e) {
        return sonuc(IndirmeDurumu::Hata, e.mesaj() + dokunulmadi);
    }
    const CalismaAcmaSonucu acilan = CalismaAc(arsiv, parola, alan.path(), calisma.ad);
    if (!acilan.basarili)
        return sonuc(IndirmeDurumu::Reddedildi, acilan.hata + dokunulmadi);
    const OturumBilgisi& o = oturum();
    // Names are compared without their first two characters and without regard to case. With
    // school number 1234 and a year starting 2023, ab12342023.MDB is one of ours, while
    // ab12342022.mdb goes on the list to be confirmed.
    const QString bizim = o.gOkulNo + o.gDersYili.left(4) + QStringLiteral(".mdb");
    QStringList digerleri;
    for (const QString& ad : acilan.dosyalar)
        if (ad.mid(2).compare(bizim, Qt::CaseInsensitive) != 0)
            digerleri << ad;
    // Asked before the databases are closed, so a refusal leaves the session as it was. It comes
    // back as Vazgecildi with no message, since the user made the choice.
    if (!digerleri.isEmpty() && !digerleriOnayla(digerleri))
        return sonuc(IndirmeDurumu::Vazgecildi, QString());

    TumVeritabanlariniKapat();
    QList<YerineKonacakDosya> dosyalar;
    IndirmeSonucu s = sonuc(IndirmeDurumu::Tamam, QString());
    for (const QString& ad : acilan.dosyalar) {
        // The target is looked up without regard to case, so a file already there under another
        // spelling is replaced instead of getting a second one beside it. The list for the user
        // takes its name from this target.
        dosyalar.append({alan.filePath(ad), DosyaYoluHarfDuyarsiz(veri, ad)});
        s.yerineKonanlar << QFileInfo(dosyalar.last().hedef).fileName();
    }
    const GunlukluDegisimSonucu degisim = GunlukleYerineKoy(o.gProgramYolu, calisma.ad, dosyalar);
    // A file open elsewhere is a refusal with nothing changed, kept apart from a real failure. For
    // the latter, the words that nothing was changed are added only when the result says the files
    // are as before.
    if (degisim.baskaYerdeAcik)
        return sonuc(IndirmeDurumu::Reddedildi, degisim.hata + dokunulmadi);
    if (!degisim.tamam)
        return sonuc(IndirmeDurumu::Hata, QStringLiteral("Bilgileriniz yerine konamadı: %1.").arg(degisim.hata) +
                                              (degisim.dosyalarOncekiGibi ? dokunulmadi : QString()));
    s.oncekiKlasor = degisim.oncekiKlasor;
    return s;
}

CevrimiciSonuc CalismaSil(const CevrimiciCalisma& calisma, const QString& sifre)
{
    CevrimiciSonuc s;
    // The reason for unusable settings goes straight into the result's message, so it can be
    // returned at once.
    const auto ayarlar = CevrimiciYedekAyarlariniOku(&s.mesaj);
    if (!ayarlar)
        return s;
    const QString cevap = cagir(CevrimiciSecilenServisAdresi(*ayarlar), *ayarlar, QStringLiteral("DeleteUserData"),
                                {{QStringLiteral("password"), ayarlar->sifre},
                                 {QStringLiteral("programID"), CevrimiciSayi(uzak::webServis().gProgramNo)},
                                 {QStringLiteral("calismaNo"), calisma.no},
                                 {QStringLiteral("okulKodu"), CevrimiciOkulKodu(*ayarlar)},
                                 {QStringLiteral("dataPassword"), sifre.trimmed()}});
    // Only the exact answer 1 means deleted; error texts, an empty answer and a 1 with spaces
    // around it all count as not deleted.
    s.basarili = cevap == u"1";
    return s;
}

}  // namespace nuvri
