// ISATOGRTKONU.INI: two 500-byte records of a 2-byte little-endian length, Windows-1254 text and
// zero bytes. The expected bytes are written out by hand here, Turkish letters as their
// Windows-1254 codes, so the file is checked against the format and not against our own codec.
#include "coordination/teacherlists/KonuDosyasi.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

QByteArray kayit(const QByteArray& metin)
{
    QByteArray k(500, '\0');
    k[0] = static_cast<char>(metin.size() & 0xFF);
    k[1] = static_cast<char>(metin.size() >> 8);
    k.replace(2, metin.size(), metin);
    return k;
}

QByteArray oku(const QString& yol)
{
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
    return f.readAll();
}

void yaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

TEST(KonuDosyasi, FirstUseWritesTheTwoDefaultsByteForByte)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("ISATOGRTKONU.INI"));
    const QByteArray girinti(19, ' ');
    const QByteArray konu("\xDD\xFEletmelerde G\xF6rev Yapacak Koordinat\xF6r \xD6\xF0retmenler");
    const QByteArray aciklama =
        girinti + QByteArray("Nuvri say\xFDl\xFD Mesleki E\xF0itim Kanuna g\xF6re ") +
        QByteArray("\xDD\xFEletmenizde meslek e\xF0itimi yapmak i\xE7in gelen \xF6\xF0renciler ") +
        QByteArray("i\xE7in i\xFEletmenize gelecek Koordinat\xF6r \xD6\xF0retmen Bilgileri a\xFE"
                   "a\xF0\xFD"
                   "da g\xF6sterilmi\xFEtir.") +
        QByteArray("\r\n\r\n") + girinti + QByteArray("Bilgilerinizi ve gere\xF0ini arz/rica ederim.");

    const MektupKonusu okunan = KonuDosyasiOku(yol);

    EXPECT_EQ(oku(yol), kayit(konu) + kayit(aciklama));
    EXPECT_EQ(okunan.konu, QStringLiteral("İşletmelerde Görev Yapacak Koordinatör Öğretmenler"));
    EXPECT_TRUE(okunan.aciklama.startsWith(QString(19, u' ') + QStringLiteral("Nuvri sayılı Mesleki")));
    EXPECT_TRUE(okunan.aciklama.endsWith(QStringLiteral("\r\n\r\n") + QString(19, u' ') +
                                         QStringLiteral("Bilgilerinizi ve gereğini arz/rica ederim.")));
    // The existing file is read, not made again.
    EXPECT_TRUE(KonuDosyasiYaz(yol, {QStringLiteral("Konu"), QStringLiteral("Gövde")}));
    EXPECT_EQ(KonuDosyasiOku(yol).konu, QStringLiteral("Konu"));
}

TEST(KonuDosyasi, EditedTextsComeBackWithTheirLineBreaks)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("ISATOGRTKONU.INI"));
    const MektupKonusu yeni{QStringLiteral("Çağrı: ŞUBAT ayı ziyaretleri"), QStringLiteral("Birinci satır\r\nİkinci satır")};
    ASSERT_TRUE(KonuDosyasiYaz(yol, yeni));

    EXPECT_EQ(oku(yol), kayit(QByteArray("\xC7" "a\xF0r\xFD: \xDEUBAT ay\xFD ziyaretleri")) +
                            kayit(QByteArray("Birinci sat\xFDr\r\n\xDDkinci sat\xFDr")));
    const MektupKonusu okunan = KonuDosyasiOku(yol);
    EXPECT_EQ(okunan.konu, yeni.konu);
    EXPECT_EQ(okunan.aciklama, yeni.aciklama);
    // The box shows lines; what it gives back is stored with CR LF again.
    EXPECT_EQ(AciklamaGorunumu(okunan.aciklama), QStringLiteral("Birinci satır\nİkinci satır"));
    EXPECT_EQ(AciklamaSaklanan(QStringLiteral("a\nb\r\nc")), QStringLiteral("a\r\nb\r\nc"));
}

TEST(KonuDosyasi, TextsTheRecordsCannotHoldAreRefusedAndTheFileStays)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("ISATOGRTKONU.INI"));
    ASSERT_TRUE(KonuDosyasiYaz(yol, {QStringLiteral("Eski"), QStringLiteral("Eski gövde")}));
    const QByteArray once = oku(yol);

    struct Durum {
        const char* ad;
        MektupKonusu konu;
        bool yazilir;
        const char* mesajda;
    };
    const Durum durumlar[] = {
        {"498 characters fit", {QString(498, u'ş'), QString(498, u'x')}, true, ""},
        {"499 characters do not", {QString(499, u'a'), QString()}, false, "Konu en çok 498"},
        {"a line break counts twice", {QString(), QString(496, u'a') + QStringLiteral("\r\n") + QStringLiteral("b")},
         false, "Açıklama en çok 498"},
        {"no place in the code page", {QStringLiteral("Ziyaret ✓ tamam"), QString()}, false, "\"✓\""},
        {"a character outside the basic plane", {QString(), QStringLiteral("Gülen yüz 😀")}, false, "\"😀\""},
        {"the euro sign has a place", {QStringLiteral("Ücret 10 €"), QString()}, true, ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ASSERT_TRUE(KonuDosyasiYaz(yol, {QStringLiteral("Eski"), QStringLiteral("Eski gövde")}));
        QString hata;
        EXPECT_EQ(KonuDosyasiYaz(yol, d.konu, &hata), d.yazilir) << hata.toStdString();
        if (d.yazilir) {
            const MektupKonusu okunan = KonuDosyasiOku(yol);
            EXPECT_EQ(okunan.konu, d.konu.konu);
            EXPECT_EQ(okunan.aciklama, d.konu.aciklama);
            EXPECT_EQ(oku(yol).size(), 1000);
        } else {
            EXPECT_TRUE(hata.contains(QString::fromUtf8(d.mesajda))) << hata.toStdString();
            EXPECT_EQ(oku(yol), once);
        }
    }
}

TEST(KonuDosyasi, DamagedFilesAreReadAsFarAsTheyHoldText)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("ISATOGRTKONU.INI"));

    // A length beyond the record is read as the 498 characters a record can hold.
    QByteArray uzun = kayit(QByteArray(498, 'k'));
    uzun[0] = static_cast<char>(0x58);
    uzun[1] = static_cast<char>(0x02);  // 600
    yaz(yol, uzun + kayit(QByteArray("g\xF6vde")));
    MektupKonusu okunan = KonuDosyasiOku(yol);
    EXPECT_EQ(okunan.konu, QString(498, u'k'));
    EXPECT_EQ(okunan.aciklama, QStringLiteral("gövde"));

    // A file cut short: the subject as far as it goes, no body.
    yaz(yol, kayit(QByteArray("Konu metni")).left(2 + 4));
    okunan = KonuDosyasiOku(yol);
    EXPECT_EQ(okunan.konu, QStringLiteral("Konu"));
    EXPECT_EQ(okunan.aciklama, QString());

    // An empty file exists: it is read as empty texts and not replaced by the defaults.
    yaz(yol, QByteArray());
    okunan = KonuDosyasiOku(yol);
    EXPECT_TRUE(okunan.konu.isEmpty());
    EXPECT_TRUE(oku(yol).isEmpty());
}

TEST(KonuDosyasi, AFailedWriteSaysWhy)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("yok/ISATOGRTKONU.INI"));
    QString hata;
    EXPECT_FALSE(KonuDosyasiYaz(yol, VarsayilanMektupKonusu(), &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("yazılamadı"))) << hata.toStdString();
    // Reading a missing file in a missing folder still gives the defaults, and says why it
    // could not keep them.
    hata.clear();
    EXPECT_EQ(KonuDosyasiOku(yol, &hata).konu, VarsayilanMektupKonusu().konu);
    EXPECT_FALSE(hata.isEmpty());
}

}  // namespace
}  // namespace nuvri::test
