/*
 * Wraps single requests to the web service and the local work around them. Most service functions
 * build a parameter text, pass it to WSR_Cagir and turn the text answer into a bool or a trimmed
 * string; files travel inside it as base64. WSR_SendKurumData first has WSR_ArchiveLocalData pack
 * the databases into a 7z file and only then sets the mark at the service. WSR_IsOnline repeats
 * WSR_IcmpEcho over the configured addresses and keeps the last result in sonYankiSuresi, the one
 * piece of changing state shared here. The remaining functions are independent file and text
 * helpers.
 */
#include "core/remote/UzakCagrilar.h"

#include "core/lib/Cp1254.h"
#include "core/startup/OturumBilgisi.h"
#include "core/remote/WebServisBilgisi.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QThread>

#include <archive.h>
#include <archive_entry.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nuvri::uzak {

namespace {

// Calls with further parameters append them to this text.
QString jeton(const QString& token)
{
    return WSR_Param(QStringLiteral("token"), token);
}

// An empty file and an unreadable one both give an empty text; only `tamam` tells them apart.
QString dosyaBase64(const QString& yol, bool* tamam)
{
    QFile f(yol);
    *tamam = f.open(QIODevice::ReadOnly);
    return *tamam ? QString::fromLatin1(f.readAll().toBase64()) : QString();
}

// Writes the files into a 7z archive; false (and the archive removed) on any failure.
bool yediZYaz(const QString& arsiv, const QString& kok, const QStringList& dosyalar, QString* hata)
{
    struct archive* a = archive_write_new();
    // The common way out once the archive object exists. The error text belongs to that object, so
    // it is copied before the object is freed, and a half-written file is deleted after the close.
    const auto bitir = [&](bool basarili) {
        if (!basarili && hata)
            *hata = QString::fromLocal8Bit(archive_error_string(a));
        archive_write_close(a);
        archive_write_free(a);
        if (!basarili)
            QFile::remove(arsiv);
        return basarili;
    };
    if (archive_write_set_format_7zip(a) != ARCHIVE_OK
        || archive_write_open_filename(a, QFile::encodeName(arsiv).constData()) != ARCHIVE_OK)
        return bitir(false);
    const QDir kokKlasor(kok);
    for (const QString& dosya : dosyalar) {
        QFile f(dosya);
        if (!f.open(QIODevice::ReadOnly)) {
            // This path does not use bitir(false): libarchive knows nothing of a failed QFile
            // open, and its error text would replace the message set here.
            if (hata)
                *hata = QStringLiteral("%1 okunamadı.").arg(dosya);
            archive_write_close(a);
            archive_write_free(a);
            QFile::remove(arsiv);
            return false;
        }
        const QFileInfo bilgi(dosya);
        struct archive_entry* e = archive_entry_new();
        // Names are stored relative to `kok`, so a file in its subfolder "2010" becomes
        // "2010/KURUM.MDB" and unpacks into the same tree.
        archive_entry_set_pathname_utf8(e, kokKlasor.relativeFilePath(dosya).toUtf8().constData());
        // The entry has to be complete, size included, before archive_write_header takes it; the
        // data follows the header.
        archive_entry_set_size(e, f.size());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_entry_set_mtime(e, bilgi.lastModified().toSecsSinceEpoch(), 0);
        bool yazildi = archive_write_header(a, e) == ARCHIVE_OK;
        archive_entry_free(e);
        while (yazildi && !f.atEnd()) {
            // Read in pieces of 1,048,576 bytes, so a large database is never in memory as a
            // whole. A piece counts as written only if libarchive took all its bytes.
            const QByteArray parca = f.read(1 << 20);
            yazildi = archive_write_data(a, parca.constData(), size_t(parca.size())) == parca.size();
        }
        if (!yazildi)
            return bitir(false);
    }
    return bitir(true);
}

// Strict UTF-8 is tried first, and one invalid sequence sends the whole text to Windows-1254. The
// "ı" of that code page is byte 0xFD, which cannot occur in UTF-8, so such a text is recognised.
// Plain ASCII reads the same either way.
QString metinOku(const QByteArray& baytlar)
{
    // Stateless makes a sequence cut off at the end of the bytes count as an error too, instead of
    // waiting for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString metin = utf8.decode(baytlar);
    return utf8.hasError() ? fromCp1254(baytlar) : metin;
}

// Written by WSR_IsOnline only; a direct WSR_IcmpEcho call leaves it alone. It is -1 before the
// first test as well.
int sonYankiSuresi = -1;

}  // namespace

bool WSR_CreateKurumDatabase(const QString& token)
{
    return WSR_MetinMantiksal(WSR_Cagir(QStringLiteral("CreateKurumDatabase"), jeton(token)));
}

bool SetKurumProperties_isDataServeraAlindi(const QString& token)
{
    return WSR_MetinMantiksal(WSR_Cagir(QStringLiteral("SetKurumProperties_isDataServeraAlindi"), jeton(token)));
}

bool SetKurumProperties_isDataCevrimiTamam(const QString& token)
{
    return WSR_MetinMantiksal(WSR_Cagir(QStringLiteral("SetKurumProperties_isDataCevrimiTamam"), jeton(token)));
}

QString WSR_backupKurumDatabase(const QString& token)
{
    return WSR_Cagir(QStringLiteral("backupKurumDatabase"), jeton(token)).trimmed();
}

// The request name "ChangeKurumPassword" differs in spelling from this function's name; the
// request name is the one sent to the service.
QString WSR_ChanceKurumPassword(const QString& token, const QString& eskiSifre, const QString& yeniSifre)
{
    return WSR_Cagir(QStringLiteral("ChangeKurumPassword"),
                     jeton(token) + WSR_Param(QStringLiteral("oldPassword"), eskiSifre)
                         + WSR_Param(QStringLiteral("newPassword"), yeniSifre))
        .trimmed();
}

bool WSR_ConvertPdfToXls(const QString& token, const QString& pdfDosyasi, const QString& hedefDosya)
{
    bool okundu = false;
    const QString pdf = dosyaBase64(pdfDosyasi, &okundu);
    if (!okundu) {
        WSR_HataGoster(QStringLiteral("WSR_ConvertPdfToXls"), QStringLiteral("%1 okunamadı.").arg(pdfDosyasi));
        return false;
    }
    const QString cevap = WSR_Cagir(QStringLiteral("convertPDFToXLS"),
                                    WSR_Param(QStringLiteral("token"), token, true)
                                        + WSR_Param(QStringLiteral("pdfFile"), pdf, true));
    // No message is shown here for an empty answer, and the target file has not been touched yet.
    if (cevap.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed write
    // leaves an existing target as it was.
    QSaveFile hedef(hedefDosya);
    if (!hedef.open(QIODevice::WriteOnly) || hedef.write(QByteArray::fromBase64(cevap.toLatin1())) < 0
        || !hedef.commit()) {
        WSR_HataGoster(QStringLiteral("WSR_ConvertPdfToXls"), QStringLiteral("%1 yazılamadı.").arg(hedefDosya));
        return false;
    }
    return true;
}

bool WSR_SendEMail(const QString& userName, const QString& password, const QString& fromAddress,
                   const QString& toAddress, const QString& subject, const QString& body, const QString& dosyaYolu)
{
    // Without an attachment both texts stay empty, and the request still carries the file and
    // filename parameters.
    QString dosya, dosyaAdi;
    if (!dosyaYolu.isEmpty()) {
        bool okundu = false;
        dosya = dosyaBase64(dosyaYolu, &okundu);
        if (!okundu) {
            WSR_HataGoster(QStringLiteral("WSR_SendEMail"), QStringLiteral("%1 okunamadı.").arg(dosyaYolu));
            return false;
        }
        dosyaAdi = QFileInfo(dosyaYolu).fileName();
    }
    const auto p = [](const char* ad, const QString& deger) { return WSR_Param(QString::fromLatin1(ad), deger, true); };
    // The comparison is exact: any other answer, an empty one included, counts as not sent.
    return WSR_Cagir(QStringLiteral("SendEmail"), p("userName", userName) + p("password", password)
                                                      + p("fromAddress", fromAddress) + p("toAddress", toAddress)
                                                      + p("subject", subject) + p("body", body) + p("file", dosya)
                                                      + p("filename", dosyaAdi))
           == u"1";
}

std::optional<QString> WSR_ArchiveLocalData()
{
    const QString kok = oturum().gProgramYolu;
    QString veri = DosyaYoluHarfDuyarsiz(kok, QStringLiteral("Data"));
    QDir().mkpath(veri);
    const QString arsiv = DosyaYoluHarfDuyarsiz(veri, QStringLiteral("LorvekALLDB.7z"));
    // An archive of an earlier run is removed first, so the existence check further down can only
    // find the one made now.
    if (QFileInfo::exists(arsiv))
        QFile::remove(arsiv);

    // The dot after "Tivren0" stands for exactly one character: "tivren01.mdb" matches,
    // "Tivren010.mdb" does not. The archive's own name does not match, so it cannot pack itself.
    static const QRegularExpression maske(QStringLiteral("^(Tivren0.\\.Mdb|KURUM\\.MDB)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList dosyalar;
    QDirIterator gez(veri, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (gez.hasNext()) {
        const QString yol = gez.next();
        if (maske.match(gez.fileName()).hasMatch())
            dosyalar << yol;
    }
    // QDirIterator promises no order; sorting gives the same entry order for the same files.
    dosyalar.sort();
    QString hata;
    // No database found counts like a failed archive: both lead to the question below.
    if (!dosyalar.isEmpty() && yediZYaz(arsiv, veri, dosyalar, &hata) && QFileInfo::exists(arsiv))
        return arsiv;

    QString cevap;
    // Only "EVET" in capitals is accepted; cancelling or typing anything else gives nullopt.
    if (!ui::dialogs().input(QStringLiteral("Yedekleriniz otomatik olarak alınamadı. Lütfen yedeklerinizi aldıktan "
                                            "sonra 'EVET' yazarak işleme devam ediniz."),
                             QString(), cevap)
        || cevap != u"EVET")
        return std::nullopt;
    return QString();
}

bool WSR_SendKurumData(const QString& token)
{
    const std::optional<QString> arsiv = WSR_ArchiveLocalData();
    // An empty path means the user backed up by hand; the mark is not set then either.
    if (!arsiv || arsiv->isEmpty())
        return false;
    // The mark is tried three times at most; each failure is told.
    for (int deneme = 0; deneme < 3; ++deneme) {
        if (SetKurumProperties_isDataServeraAlindi(token))
            return true;
        WSR_HataGoster(QStringLiteral("WSR_CreateKurumDatabase"),
                       QStringLiteral("Servis verilerin alındığını kaydetmedi."));
    }
    return false;
}

// The path comes back unchanged.
QString WSR_ShortPath(const QString& yol)
{
    return yol;
}

// There is nothing to start for sockets on this platform, so this and WSR_WinsockCleanup just
// report success; WSR_IcmpEcho still calls them as a pair.
bool WinsockBaslat()
{
    return true;
}

bool WSR_WinsockCleanup()
{
    return true;
}

// Opens the same kind of socket as WSR_IcmpEcho and closes it at once, sending nothing. `neden` is
// written only on failure.
bool WSR_IcmpKullanilabilir(QString* neden)
{
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s < 0) {
        if (neden)
            *neden = QStringLiteral("ICMP yankı soketi açılamadı (%1); net.ipv4.ping_group_range bu kullanıcıya "
                                    "izin vermiyor olabilir.")
                         .arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    ::close(s);
    return true;
}

// Sends one echo request and waits up to about 200 ms for the reply. A reply within the same
// millisecond gives 0, so success is `>= 0`, while a time-out gives -11010 and a socket or send
// failure -11050.
int WSR_IcmpEcho(const QString& adres, IcmpCevabi& cevap)
{
    cevap = IcmpCevabi();
    WinsockBaslat();
    const auto bitir = [&](int durum) {
        cevap.durum = durum;
        WSR_WinsockCleanup();
        // Pending events run before the result is returned, so the window stays alive between
        // attempts; their handlers may run in the middle of a caller's loop.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        return durum == 0 ? cevap.sureMs : -durum;
    };
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s < 0)
        return bitir(kIcmpGenelHata);
    sockaddr_in hedef{};
    hedef.sin_family = AF_INET;
    hedef.sin_addr.s_addr = in_addr_t(quint32(WSR_IpToLong(adres)));
    // Identifier and checksum stay zero: on a datagram ICMP socket the Linux kernel fills in both.
    QByteArray paket(int(sizeof(icmphdr)), '\0');
    paket += QByteArrayLiteral("Echo This");
    auto* baslik = reinterpret_cast<icmphdr*>(paket.data());
    baslik->type = ICMP_ECHO;
    baslik->un.echo.sequence = htons(1);
    QElapsedTimer sure;
    sure.start();
    if (::sendto(s, paket.constData(), size_t(paket.size()), 0, reinterpret_cast<sockaddr*>(&hedef), sizeof hedef) < 0) {
        ::close(s);
        return bitir(kIcmpGenelHata);
    }
    int durum = kIcmpZamanAsimi;
    char tampon[278];
    for (;;) {
        // The limit covers the whole wait, not each packet: if something else arrives after 150
        // ms, the next poll gets only the remaining 50.
        const int kalan = 200 - int(sure.elapsed());
        pollfd p{s, POLLIN, 0};
        if (kalan <= 0 || ::poll(&p, 1, kalan) <= 0)
            break;
        sockaddr_in kimden{};
        socklen_t boy = sizeof kimden;
        const ssize_t n = ::recvfrom(s, tampon, sizeof tampon, 0, reinterpret_cast<sockaddr*>(&kimden), &boy);
        // This socket type delivers the ICMP header first, without an IP header. The length is
        // checked before the type is read, and any other message is passed over.
        if (n >= ssize_t(sizeof(icmphdr)) && reinterpret_cast<icmphdr*>(tampon)->type == ICMP_ECHOREPLY) {
            cevap.sureMs = int(sure.elapsed());
            char metin[INET_ADDRSTRLEN] = {};
            ::inet_ntop(AF_INET, &kimden.sin_addr, metin, sizeof metin);
            cevap.adres = QString::fromLatin1(metin);
            durum = 0;
            break;
        }
    }
    ::close(s);
    return bitir(durum);
}

bool WSR_IsOnline()
{
    const QStringList adresler = WebServisAyarlariHazirla().yankiAdresleri;
    for (int tur = 0; tur < 3; ++tur)
        for (const QString& adres : adresler) {
            IcmpCevabi cevap;
            const int sonuc = WSR_IcmpEcho(adres, cevap);
            if (sonuc >= 0) {
                sonYankiSuresi = sonuc;
                return true;
            }
        }
    sonYankiSuresi = -1;
    return false;
}

int WSR_SonYankiSuresi()
{
    return sonYankiSuresi;
}

qint32 WSR_IpToLong(const QString& adres)
{
    const QStringList parcalar = adres.split(u'.');
    // A text without exactly four parts, such as a host name, gives 0; it is not resolved.
    if (parcalar.size() != 4)
        return 0;
    quint32 sayi = 0;
    // A part that is not a number counts as 0, and only the low eight bits are kept.
    for (int i = 3; i >= 0; --i)
        sayi = (sayi << 8) | (quint32(parcalar[i].trimmed().toUInt()) & 0xFF);
    return qint32(sayi);
}

// A file that cannot be opened reads as an empty text.
QString WSR_ReadTextFile(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? metinOku(f.readAll()) : QString();
}

// The success flag is dropped, so callers see an empty text for an unreadable file as well as for
// an empty one.
QString WSR_FileToBase64(const QString& yol)
{
    bool okundu = false;
    return dosyaBase64(yol, &okundu);
}

int WSR_WriteResourceFile(const QString& kaynakId, const QString& kaynakTuru, const QString& yol)
{
    QFile kaynak(QStringLiteral(":/%1/%2").arg(kaynakTuru, kaynakId));
    if (!kaynak.open(QIODevice::ReadOnly))
        return int(QFileDevice::OpenError);
    QSaveFile hedef(yol);
    // When the failure left no error code in the file object, WriteError stands in, so that 0
    // keeps meaning success.
    if (!hedef.open(QIODevice::WriteOnly) || hedef.write(kaynak.readAll()) < 0 || !hedef.commit())
        return int(hedef.error() == QFileDevice::NoError ? QFileDevice::WriteError : hedef.error());
    return 0;
}

// Works on bytes, so text in any encoding around the matches is kept. A match needs exactly one
// blank between the two parts, and its line break stays, leaving an empty line.
bool WSR_CleanHostsFile(const QString& yol, const QStringList& a, const QStringList& b)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray metin = f.readAll();
    f.close();
    // Stops at the seventh pair or at the end of the shorter list.
    for (int i = 0; i < 7 && i < a.size() && i < b.size(); ++i)
        metin.replace(b[i].toUtf8() + ' ' + a[i].toUtf8(), QByteArray());
    metin.replace(QByteArrayLiteral("--- Kemru Lorvek Server Adresleri ---"), QByteArray());
    if (!metin.endsWith('\n'))
        metin += '\n';
    QSaveFile yaz(yol);
    return yaz.open(QIODevice::WriteOnly) && yaz.write(metin) == metin.size() && yaz.commit();
}

// Decides by the type of the file system holding the path: every type outside the network list
// counts as fixed. Network-style and relative paths are refused before the disk is asked.
bool WSR_IsFixedDrive(const QString& yol)
{
    if (yol.startsWith(QStringLiteral("\\\\")) || yol.startsWith(QStringLiteral("//")) || !yol.startsWith(u'/'))
        return false;
    // The file may not exist yet, so the nearest existing folder above it is asked: for
    // "/veri/a/b.mdb" with only "/veri" present, that is "/veri". The walk ends at the root at the
    // latest.
    QFileInfo bilgi(yol);
    while (!bilgi.exists() && !bilgi.isRoot())
        bilgi = QFileInfo(bilgi.absolutePath());
    const QStorageInfo depo(bilgi.absoluteFilePath());
    if (!depo.isValid())
        return false;
    static const char* const agTurleri[] = {"nfs",  "nfs4", "cifs",       "smb3", "smbfs",     "ncpfs", "afs",
                                            "9p",   "ceph", "fuse.sshfs", "davfs", "glusterfs", "fuse.davfs2"};
    const QByteArray tur = depo.fileSystemType();
    return std::none_of(std::begin(agTurleri), std::end(agTurleri), [&](const char* ag) { return tur == ag; });
}

QString WSR_StripUrl(const QString& metin)
{
    QString s = metin.trimmed();
    // The scheme goes before the slashes; the other way round "http:" would be left behind.
    s.remove(QStringLiteral("http://"));
    s.remove(u'/');
    return s;
}

// Replaces named references only, with upper and lower case told apart; a numeric one such as
// "&#39;" stays as written. Every asterisk is removed as well, even from a text without
// references.
QString WSR_DecodeHtmlEntities(const QString& metin)
{
    struct Varlik {
        const char* ad;
        char16_t harf;  // 0: the reference is removed
    };
    // Built once, on the first call. The replacements below run in the order of this list.
    static const QList<Varlik> varliklar = [] {
        QList<Varlik> v = {{"quot", u'"'}, {"amp", u'&'}, {"apos", u'\''}, {"lt", u'<'}, {"gt", u'>'}};
        static const char* const latin1[96] = {
            "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy", "ordf", "laquo",
            "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot",
            "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",
            "Atilde", "Auml", "Aring", "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute",
            "Icirc", "Iuml", "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times", "Oslash",
            "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde",
            "auml", "aring", "aelig", "ccedil", "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc",
            "iuml", "eth", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave",
            "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml"};
        // The position in the table gives the character code: "eacute" is entry 73, and 160 + 73 =
        // 233 is "é". An entry added or moved shifts every name after it.
        for (int i = 0; i < 96; ++i) {
            char16_t harf = char16_t(160 + i);
            // The Turkish letters of ISO 8859-9 stand at these places.
            switch (160 + i) {
            // Thus "&ETH;" becomes "Ğ" and "&thorn;" becomes "ş", not the Icelandic letters the
            // names stand for in HTML.
            case 0xD0: harf = u'Ğ'; break;
            case 0xF0: harf = u'ğ'; break;
            case 0xDD: harf = u'İ'; break;
            case 0xFD: harf = u'ı'; break;
            case 0xDE: harf = u'Ş'; break;
            case 0xFE: harf = u'ş'; break;
            case 0xA0: case 0xAD: harf = 0; break;  // no-break space and soft hyphen: removed
            }
            v.append({latin1[i], harf});
        }
        v += QList<Varlik>{{"ndash", u'–'},  {"mdash", u'—'},  {"lsquo", u'‘'},  {"rsquo", u'’'},   {"sbquo", u'‚'},
                           {"ldquo", u'“'},  {"rdquo", u'”'},  {"bdquo", u'„'},  {"dagger", u'†'},  {"Dagger", u'‡'},
                           {"bull", u'•'},   {"hellip", u'…'}, {"permil", u'‰'}, {"lsaquo", u'‹'},  {"rsaquo", u'›'},
                           {"euro", u'€'},   {"trade", u'™'},  {"fnof", u'ƒ'},   {"circ", u'ˆ'},    {"tilde", u'˜'},
                           {"OElig", u'Œ'},  {"oelig", u'œ'},  {"Scaron", u'Š'}, {"scaron", u'š'},  {"Yuml", u'Ÿ'},
                           {"thinsp", 0},    {"zwnj", 0},      {"zwj", 0},       {"lrm", 0},        {"rlm", 0}};
        return v;
    }();
    QString s = metin;
    if (s.contains(u'&'))
        for (const Varlik& v : varliklar)
            s.replace(u'&' + QString::fromLatin1(v.ad) + u';', v.harf ? QString(QChar(v.harf)) : QString());
    s.remove(u'*');
    return s;
}

}  // namespace nuvri::uzak
