/*
 * Encodes and decodes Base64 with clsB64, alone and through files, and converts Turkish text to
 * and from Windows-1254 bytes. The groups of three bytes and four characters are checked against
 * fixed values, by round trips and against Qt's own encoder. File tests work in a temporary folder
 * and expect DosyaHatasi on failure. The last test covers the text form of GUIDs.
 */
#include "core/lib/Base64.h"

#include "core/lib/Cp1254.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace nuvri {
namespace {

TEST(clsB64, EncodesWithPadding)
{
    // One byte left over gives two "=" and two bytes give one. The bytes FF FE FD split into the
    // values 63, 63, 59 and 61, which reach the end of the alphabet: "//79".
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},        {"M", "TQ=="},        {"Ma", "TWE="},
        {"Man", "TWFu"}, {"Mana", "TWFuYQ=="}, {"\xff\xfe\xfd", "//79"},
    };
    clsB64 b;
    for (const auto& [giris, beklenen] : cases) {
        SCOPED_TRACE(beklenen);
        EXPECT_EQ(b.Encode(QByteArray(giris)), QByteArray(beklenen));
    }
}

TEST(clsB64, DecodesPaddedGroupsAndReversesEncode)
{
    clsB64 b;
    EXPECT_EQ(b.Decode("TQ=="), QByteArray("M"));
    EXPECT_EQ(b.Decode("TWE="), QByteArray("Ma"));
    EXPECT_EQ(b.Decode("TWFu"), QByteArray("Man"));
    EXPECT_EQ(b.Decode(""), QByteArray());

    // All 256 byte values, zero included, so nothing in the round trip may treat the data as text
    // that ends at a zero.
    QByteArray tum;
    for (int i = 0; i < 256; ++i)
        tum.append(static_cast<char>(i));
    // Lengths 0 to 7 cover each remainder of a division by three more than once. The slices start
    // at 250, 220 and so on down to 40, so they hold different bytes.
    for (int n = 0; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const QByteArray parca = tum.mid(250 - n * 30, n);
        EXPECT_EQ(b.Decode(b.Encode(parca)), parca);
    }
    EXPECT_EQ(b.Decode(b.Encode(tum)), tum);
    // 256 bytes become 344 characters, and equality with Qt's output also rules out line breaks in
    // long results.
    EXPECT_EQ(b.Encode(tum), tum.toBase64());
}

TEST(clsB64, DecodeIsLenient)
{
    clsB64 b;
    // A character outside the alphabet counts as "A" (value 0).
    EXPECT_EQ(b.Decode("T!Fu"), b.Decode("TAFu"));
    // A short last group gives what it holds.
    EXPECT_EQ(b.Decode("TWFuTWE"), QByteArray("ManMa"));
    // Two characters hold 12 bits, enough for one whole byte.
    EXPECT_EQ(b.Decode("TWFuTQ"), QByteArray("ManM"));
}

TEST(clsB64, SaveReplacesTheWholeFileAndLoadReadsIt)
{
    test::TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("okul.dat"));
    {
        // The old file is longer than the new content, so a save that only wrote over its start
        // would leave 1000 bytes.
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 'x'));
    }
    clsB64 b;
    // The length is given because the data starts with a zero byte; ı takes two of the seven
    // bytes.
    const QByteArray yeni("\x00\x01kısa", 7);
    b.Save(yeni, yol);
    EXPECT_EQ(QFileInfo(yol).size(), yeni.size());
    EXPECT_EQ(b.Load(yol), yeni);
}

TEST(clsB64, FileErrorsReachTheCaller)
{
    test::TempFolder tmp;
    clsB64 b;
    // The folder "yok" is never made, so both opening calls must fail.
    const QString yok = tmp.file(QStringLiteral("yok/okul.dat"));
    EXPECT_THROW(b.Load(yok), DosyaHatasi);
    try {
        b.Save("abc", yok);
        FAIL() << "no error";
    } catch (const DosyaHatasi& e) {
        EXPECT_TRUE(e.mesaj().contains(yok));
    }
    EXPECT_FALSE(QFile::exists(yok));
}

TEST(clsB64, TextsTravelInWindows1254)
{
    clsB64 b;
    const QString turkce = QStringLiteral("ĞÜŞİÖÇğüşıöç€");
    const QByteArray bayt = b.StringToByteArray(turkce);
    EXPECT_EQ(bayt, QByteArray("\xD0\xDC\xDE\xDD\xD6\xC7\xF0\xFC\xFE\xFD\xF6\xE7\x80"));
    EXPECT_EQ(b.ByteArrayToString(bayt), turkce);
    // Base64 of a Turkish text, as a peer that reads 1254 expects it.
    EXPECT_EQ(b.Encode(b.StringToByteArray(QStringLiteral("Şık"))), QByteArray("3v1r"));
    EXPECT_EQ(b.ByteArrayToString(b.Decode("3v1r")), QStringLiteral("Şık"));

    // The emoji is two UTF-16 units but gives a single "?".
    EXPECT_EQ(toCp1254(QStringLiteral("a中b😀c")), QByteArray("a?b?c"));
    // 1254 assigns no character to byte 81.
    EXPECT_EQ(fromCp1254("\x81"), QString(QChar(0xFFFD)));
}

TEST(YeniGUID, RegistryFormUpperCaseWithLeadingZeros)
{
    const QUuid g(0x0000000C, 0x000A, 0x00F1, 0x0C, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x0F);
    EXPECT_EQ(GuidMetni(g), QStringLiteral("{0000000C-000A-00F1-0C01-02030405060F}"));
    // A null GUID gives empty text, not a row of zeros.
    EXPECT_EQ(GuidMetni(QUuid()), QString());

    const QRegularExpression bicim(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    const QString a = YeniGUID(), b = YeniGUID();
    EXPECT_TRUE(bicim.match(a).hasMatch()) << a.toStdString();
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace nuvri
