// The other remote calls and the utility routines of the client.
#include "tests/core/remote/UzakServisOrtami.h"

#include "core/remote/UzakCagrilar.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>
#include <QFile>

#include <archive.h>
#include <archive_entry.h>

namespace nuvri::test {
namespace {

using namespace nuvri::uzak;

// Tests the archive, password, conversion and mail calls, then the client's text, file, drive and
// echo helpers. Tests on the Cagrilar fixture talk to a local service: they set its answers with
// sonuclar() and the user's replies on m_diyalog, make the call, and inspect what arrived through
// istekler(). The Yardimcilar tests need no service, but the echo test changes the shared
// webServis() state and resets it around its checks. Input files are written by dosyaYaz, and
// arsivIcerigi unpacks a finished archive for comparison.
void dosyaYaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    // ASSERT_TRUE leaves just this helper: the failure is recorded, but the calling test goes on
    // without the file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is closed, and its buffer written out, when f goes out of scope, so the content is
    // on disk once the helper returns.
    f.write(icerik);
}

// name -> content of every entry of an archive, read back with libarchive.
QMap<QString, QByteArray> arsivIcerigi(const QString& yol)
{
    QMap<QString, QByteArray> icerik;
    struct archive* a = archive_read_new();
    archive_read_support_format_all(a);
    archive_read_support_filter_all(a);
    // An archive that cannot be opened gives an empty map, which then fails the comparison in the
    // test.
    if (archive_read_open_filename(a, QFile::encodeName(yol).constData(), 1 << 16) == ARCHIVE_OK) {
        struct archive_entry* e = nullptr;
        // Stops at the end of the archive and equally at a header that does not read as
        // ARCHIVE_OK, so a damaged archive shows up as missing entries.
        while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
            QByteArray veri;
            char tampon[4096];
            la_ssize_t n = 0;
            // Returns 0 at the end of an entry and a negative value on an error, both of which end
            // the loop. An entry of 10000 bytes arrives as 4096, 4096 and 1808.
            while ((n = archive_read_data(a, tampon, sizeof tampon)) > 0)
                veri.append(tampon, qsizetype(n));
            icerik.insert(QString::fromUtf8(archive_entry_pathname_utf8(e)), veri);
        }
    }
    // Needed after a failed open too; it closes the archive as well as freeing the reader.
    archive_read_free(a);
    return icerik;
}

class Cagrilar : public UzakServisTesti {
protected:
    void SetUp() override
    {
        UzakServisTesti::SetUp();
        // oturum() is shared between tests, so the old program path is kept here and put back in
        // TearDown. Without that, later tests would look in a temporary folder that is gone.
        m_eskiYol = oturum().gProgramYolu;
        oturum().gProgramYolu = m_klasor.path();
    }
    void TearDown() override
    {
        oturum().gProgramYolu = m_eskiYol;
        UzakServisTesti::TearDown();
    }
    // Needs at least one request to have arrived, since last() must not be called on an empty
    // list.
    QJsonObject sonParametreler() const { return istekler().last().value(QStringLiteral("params")).toObject(); }

    TempFolder m_klasor;
    QString m_eskiYol;
};

TEST_F(Cagrilar, TheTimetableDatabasesArePackedIntoASevenZipArchive)
{
    const QString veri = m_klasor.file(QStringLiteral("Data"));
    dosyaYaz(veri + QStringLiteral("/Tivren01.Mdb"), "birinci");
    dosyaYaz(veri + QStringLiteral("/alt/TIVREN02.MDB"), "ikinci");
    dosyaYaz(veri + QStringLiteral("/Kurum.mdb"), "kurum");
    dosyaYaz(veri + QStringLiteral("/Tivren10.Mdb"), "degil");
    dosyaYaz(veri + QStringLiteral("/notlar.txt"), "degil");
    // Stands at the very path the new archive gets. The comparison below shows that its old
    // content is replaced and that the archive does not pack itself.
    dosyaYaz(veri + QStringLiteral("/LorvekALLDB.7z"), "eski arsiv");

    // The result has three forms: a path when the archive was made, an empty string when the user
    // confirmed a backup of their own, and nullopt when the caller has to stop.
    const std::optional<QString> arsiv = WSR_ArchiveLocalData();
    ASSERT_TRUE(arsiv && !arsiv->isEmpty());
    EXPECT_EQ(*arsiv, veri + QStringLiteral("/LorvekALLDB.7z"));
    const QMap<QString, QByteArray> icerik = arsivIcerigi(*arsiv);
    // The whole map is compared, so an extra entry fails as surely as a missing one. Names match
    // without regard to case, subfolders are searched and kept in the entry name, and Tivren10.Mdb
    // is left out.
    EXPECT_EQ(icerik, (QMap<QString, QByteArray>{{QStringLiteral("Kurum.mdb"), "kurum"},
                                                 {QStringLiteral("Tivren01.Mdb"), "birinci"},
                                                 {QStringLiteral("alt/TIVREN02.MDB"), "ikinci"}}));

    EXPECT_TRUE(WSR_SendKurumData(QStringLiteral("TKN")));
    EXPECT_EQ(istekler().last().value(QStringLiteral("method")).toString(),
              QStringLiteral("SetKurumProperties_isDataServeraAlindi"));
}

TEST_F(Cagrilar, WithoutAnArchiveTheUserMustTypeEvetOrTheCallerStops)
{
    // This test makes no Data folder, so there is nothing to pack and the routine falls back to
    // asking. The word must be typed in capitals: "evet" counts as a refusal, just like
    // cancelling.
    m_diyalog.queueInput(QStringLiteral("EVET"));
    EXPECT_EQ(WSR_ArchiveLocalData(), std::optional<QString>(QString()));
    m_diyalog.queueInput(QStringLiteral("evet"));
    EXPECT_EQ(WSR_ArchiveLocalData(), std::nullopt);
    m_diyalog.queueInputCancel();
    EXPECT_FALSE(WSR_SendKurumData(QStringLiteral("TKN")));
    // The refusal comes before any sending: not even the call made through WSR_SendKurumData
    // reached the service.
    EXPECT_TRUE(istekler().isEmpty());
    EXPECT_TRUE(m_diyalog.calls().first().startsWith(
        QStringLiteral("input: Yedekleriniz otomatik olarak alınamadı. Lütfen yedeklerinizi aldıktan sonra 'EVET' "
                       "yazarak işleme devam ediniz.")));
}

TEST_F(Cagrilar, RemoteCallsSendTheirElementsAndReadTheirAnswers)
{
    // Answers are looked up by method name, so one table serves the calls below. The blanks around
    // "tamam" are trimmed by the client, and the last answer carries the file as base64.
    sonuclar({{QStringLiteral("ChangeKurumPassword"), QStringLiteral("  tamam ")},
              {QStringLiteral("CreateKurumDatabase"), QStringLiteral("True")},
              {QStringLiteral("SetKurumProperties_isDataCevrimiTamam"), QStringLiteral("0")},
              {QStringLiteral("convertPDFToXLS"), QString::fromLatin1(QByteArray("XLS\x01\x02").toBase64())}});
    EXPECT_EQ(WSR_ChanceKurumPassword(QStringLiteral("TKN"), QStringLiteral("e<ski"), QStringLiteral("y&eni")),
              QStringLiteral("tamam"));
    EXPECT_EQ(sonParametreler(), (QJsonObject{{QStringLiteral("token"), QStringLiteral("TKN")},
                                              {QStringLiteral("oldPassword"), QStringLiteral("e<ski")},
                                              {QStringLiteral("newPassword"), QStringLiteral("y&eni")}}));
    EXPECT_TRUE(WSR_CreateKurumDatabase(QStringLiteral("TKN")));
    EXPECT_FALSE(SetKurumProperties_isDataCevrimiTamam(QStringLiteral("TKN")));

    const QString pdf = m_klasor.file(QStringLiteral("a.pdf"));
    const QString xls = m_klasor.file(QStringLiteral("a.xls"));
    dosyaYaz(pdf, "%PDF-1.4 deneme");
    EXPECT_TRUE(WSR_ConvertPdfToXls(QStringLiteral("TKN"), pdf, xls));
    // The PDF travels as base64 text inside the request, and the answer is decoded back to raw
    // bytes; the bytes 01 and 02 would not survive handling as text.
    EXPECT_EQ(sonParametreler().value(QStringLiteral("pdfFile")).toString(),
              QString::fromLatin1(QByteArray("%PDF-1.4 deneme").toBase64()));
    QFile sonuc(xls);
    ASSERT_TRUE(sonuc.open(QIODevice::ReadOnly));
    EXPECT_EQ(sonuc.readAll(), QByteArray("XLS\x01\x02"));
}

TEST_F(Cagrilar, TheMailCallSendsTheBulkMailRequest)
{
    const QString dosya = m_klasor.file(QStringLiteral("liste.pdf"));
    dosyaYaz(dosya, "icerik");
    EXPECT_TRUE(WSR_SendEMail(QStringLiteral("mailNuvri"), QStringLiteral("s&<"), QStringLiteral("okul@ornek.tr"),
                              QStringLiteral("veli@ornek.tr"), QStringLiteral("Ali'nin ®karnesi & notu"), QString(),
                              dosya));
    EXPECT_EQ(istekler().last().value(QStringLiteral("method")).toString(), QStringLiteral("SendEmail"));
    // The apostrophe becomes a double quote first, and ® becomes an apostrophe after that; the
    // other way round, ® would end up as a double quote too. The attachment goes as base64 under
    // its bare file name, without the folder.
    EXPECT_EQ(sonParametreler(), (QJsonObject{{QStringLiteral("userName"), QStringLiteral("mailNuvri")},
                                              {QStringLiteral("password"), QStringLiteral("s&<")},
                                              {QStringLiteral("fromAddress"), QStringLiteral("okul@ornek.tr")},
                                              {QStringLiteral("toAddress"), QStringLiteral("veli@ornek.tr")},
                                              {QStringLiteral("subject"), QStringLiteral("Ali\"nin 'karnesi & notu")},
                                              {QStringLiteral("body"), QString()},
                                              {QStringLiteral("file"), QStringLiteral("aWNlcmlr")},
                                              {QStringLiteral("filename"), QStringLiteral("liste.pdf")}}));

    sonuclar({{QStringLiteral("SendEmail"), QStringLiteral("0")}});
    EXPECT_FALSE(WSR_SendEMail(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("a@b.tr"),
                               QStringLiteral("c@d.tr"), QStringLiteral("konu"), QString(), QString()));
    // A missing attachment makes the call fail with a message that names the routine.
    EXPECT_FALSE(WSR_SendEMail(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("a@b.tr"),
                               QStringLiteral("c@d.tr"), QStringLiteral("konu"), QString(),
                               m_klasor.file(QStringLiteral("yok.pdf"))));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(QStringLiteral("WSR(WSR_SendEMail): ")));
}

TEST(Yardimcilar, DottedAddressesBecomeNumbersWithTheFirstPartLowest)
{
    // Each part fills one byte, the first the lowest: 192, 168, 1, 10 gives 0A 01 A8 C0. A last
    // part of 128 or more sets the sign bit, so the one ending in 200 is -939524086. Text without
    // exactly four parts gives 0.
    const QList<std::pair<QString, qint32>> durumlar = {
        {QStringLiteral("127.0.0.1"), 0x0100007F},     {QStringLiteral("192.168.1.10"), 0x0A01A8C0},
        {QStringLiteral("10.0.0.200"), qint32(0xC800000Au)}, {QStringLiteral("1.2.3"), 0},
        {QStringLiteral("1.2.3.4.5"), 0},              {QString(), 0},
    };
    for (const auto& [adres, sayi] : durumlar)
        EXPECT_EQ(WSR_IpToLong(adres), sayi) << adres.toStdString();
}

TEST(Yardimcilar, EntitiesAreDecodedOneAfterTheOtherWithTheTurkishLetters)
{
    // "&amp;" is decoded before "&lt;", so "&amp;lt;" first turns into "&lt;" and then into "<".
    // The Icelandic names give Ğ, İ and Ş because Windows-1254 has those letters at the same
    // codes. Blank and joiner entities vanish, "**" is dropped and unknown entities stay.
    const QList<std::pair<QString, QString>> durumlar = {
        {QStringLiteral("a &amp;lt; b"), QStringLiteral("a < b")},
        {QStringLiteral("&ETH;&eth;&Yacute;&yacute;&THORN;&thorn;"), QStringLiteral("ĞğİıŞş")},
        {QStringLiteral("&Ccedil;&ouml;&uuml;&eacute;&euro;&hellip;&ndash;&trade;"), QStringLiteral("Çöüé€…–™")},
        {QStringLiteral("a&nbsp;b&zwj;c&lrm;d&thinsp;e"), QStringLiteral("abcde")},
        {QStringLiteral("&quot;x&quot; &apos;y&apos; &gt;"), QStringLiteral("\"x\" 'y' >")},
        {QStringLiteral("**Not**: &bilinmeyen;"), QStringLiteral("Not: &bilinmeyen;")},
    };
    for (const auto& [once, sonra] : durumlar)
        EXPECT_EQ(WSR_DecodeHtmlEntities(once), sonra) << once.toStdString();
}

TEST(Yardimcilar, FilesTextsAndDrives)
{
    TempFolder klasor;
    // Besides the scheme and the outer blanks, every slash goes, including the one between host
    // and path, which is why "a" ends up joined to the host.
    EXPECT_EQ(WSR_StripUrl(QStringLiteral("  http://servis.example/a/  ")), QStringLiteral("servis.examplea"));

    const QString hosts = klasor.file(QStringLiteral("hosts"));
    dosyaYaz(hosts, "127.0.0.1 localhost\n--- Kemru Lorvek Server Adresleri ---\n10.0.0.1 s1.example\n"
                    "10.0.0.2 s2.example\n");
    ASSERT_TRUE(WSR_CleanHostsFile(hosts, {QStringLiteral("s1.example"), QStringLiteral("s2.example")},
                                   {QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")}));
    // The marker, the addresses and the names are cut out, but line breaks stay: four lines went
    // in, so four breaks remain, three of them after emptied lines.
    EXPECT_EQ(WSR_ReadTextFile(hosts), QStringLiteral("127.0.0.1 localhost\n\n\n\n"));

    dosyaYaz(klasor.file(QStringLiteral("eski.txt")), "\xDE\xFDk");
    // The bytes DE FD are not valid UTF-8 and are read as Windows-1254, giving "Ş" and "ı". A
    // missing file reads as empty text.
    EXPECT_EQ(WSR_ReadTextFile(klasor.file(QStringLiteral("eski.txt"))), QStringLiteral("Şık"));
    EXPECT_EQ(WSR_ReadTextFile(klasor.file(QStringLiteral("yok.txt"))), QString());
    EXPECT_EQ(WSR_FileToBase64(klasor.file(QStringLiteral("eski.txt"))), QStringLiteral("3v1r"));
    EXPECT_NE(WSR_WriteResourceFile(QStringLiteral("101"), QStringLiteral("YOK"), klasor.file(QStringLiteral("r"))), 0);

    EXPECT_TRUE(WSR_IsFixedDrive(klasor.path()));
    // A path that does not exist yet is judged by the folder it would lie in. Network shares, in
    // either slash style, and relative paths are not fixed drives.
    EXPECT_TRUE(WSR_IsFixedDrive(klasor.file(QStringLiteral("daha/yok"))));
    EXPECT_FALSE(WSR_IsFixedDrive(QStringLiteral("//sunucu/pay")));
    EXPECT_FALSE(WSR_IsFixedDrive(QStringLiteral("\\\\sunucu\\pay")));
    EXPECT_FALSE(WSR_IsFixedDrive(QStringLiteral("goreli/yol")));
    EXPECT_EQ(WSR_ShortPath(QStringLiteral("/a/Uzun Klasör/b")), QStringLiteral("/a/Uzun Klasör/b"));
}

TEST(Yardimcilar, AnEchoToThisMachineComesBack)
{
    QString neden;
    // Some systems do not let an ordinary process send echoes. The skip comes before webServis()
    // is touched, so nothing needs resetting.
    if (!WSR_IcmpKullanilabilir(&neden))
        GTEST_SKIP() << neden.toStdString();
    IcmpCevabi cevap;
    EXPECT_GE(WSR_IcmpEcho(QStringLiteral("127.0.0.1"), cevap), 0);
    EXPECT_EQ(cevap.durum, 0);
    EXPECT_EQ(cevap.adres, QStringLiteral("127.0.0.1"));

    WebServisSifirla();
    webServis().ayarlarHazir = true;
    webServis().ayarlar.yankiAdresleri = {QStringLiteral("127.0.0.1")};
    EXPECT_TRUE(WSR_IsOnline());
    EXPECT_GE(WSR_SonYankiSuresi(), 0);
    // With no address to try, the machine counts as offline, and the last echo time falls back to
    // -1 instead of keeping the value measured above.
    webServis().ayarlar.yankiAdresleri.clear();
    EXPECT_FALSE(WSR_IsOnline());
    EXPECT_EQ(WSR_SonYankiSuresi(), -1);
    WebServisSifirla();
}

}  // namespace
}  // namespace nuvri::test
