// The writer of the files for the authorities and the banks, against golden files written by
// hand byte by byte, and the two Turkish single-byte code pages under it.
#include "core/lib/TextFileWriter.h"
#include "core/lib/Cp1254.h"
#include "core/lib/DosyaDenetimi.h"
#include "core/lib/Iso88599.h"
#include "core/lib/SingleByteCodec.h"
#include "core/lib/TextHelpers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

#include <QDir>
#include <QFile>

using namespace nuvri;

namespace {

QByteArray fixture(const QString& name)
{
    QFile f(test::sourceDir() + QStringLiteral("/tests/fixtures/textfile/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// One document: the declaration, an attribute with every character XML reserves, Turkish
// letters in an element, a fixed-layout line (padded, zero-filled and cut fields) and a last
// line without a line end holding a character only some code pages have.
void writeSample(TextFileWriter& w)
{
    w.writeXmlDeclaration();
    w.writeLine(QStringLiteral("<BILDIRGE ") +
                w.xmlAttribute(QStringLiteral("UNVAN"), QStringLiteral("Ç&Ş <Okul> \"A\" 'B'")) +
                QStringLiteral(" />"));
    w.writeLine(w.xmlElement(QStringLiteral("AD"), QStringLiteral("ĞÜŞİÖÇ ğüşıöç")), 1);
    w.writeLine(fixedRight(QStringLiteral("7"), 4, u'0') + fixedLeft(QStringLiteral("Işık"), 6) +
                    fixedRight(QStringLiteral("12.5"), 6, u'0') +
                    fixedLeft(QStringLiteral("Mesleki Eğitim"), 7) + u'|',
                2);
    w.write(QStringLiteral("€"));
}

TEST(TextFileWriter, BytesMatchTheGoldenFileOfEachFormat)
{
    const struct {
        const char* file;
        TextEncoding encoding;
        LineEnd lineEnd;
        bool mark;
        XmlEscapes escapes;
        const char* declared;
        int unmappable;
    } cases[] = {
        {"utf8_crlf.xml", TextEncoding::Utf8, LineEnd::CrLf, false, kXmlEscapeAll, "", 0},
        {"utf8_bom_lf.xml", TextEncoding::Utf8, LineEnd::Lf, true, kXmlEscapeAll, "", 0},
        {"latin5_crlf.xml", TextEncoding::Iso88599, LineEnd::CrLf, false, kXmlEscapeNoApostrophe,
         "iSO-8859-9", 1},
        {"latin5_lf.xml", TextEncoding::Iso88599, LineEnd::Lf, false, kXmlEscapeNoApostrophe,
         "iSO-8859-9", 1},
        {"cp1254_crlf.txt", TextEncoding::Cp1254, LineEnd::CrLf, false, kXmlEscapeAll, "", 0},
        // A byte-order mark is never written into a single-byte file.
        {"cp1254_lf.txt", TextEncoding::Cp1254, LineEnd::Lf, true, XmlEscapes(), "", 0},
    };
    test::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TextFileFormat format;
        format.encoding = c.encoding;
        format.lineEnd = c.lineEnd;
        format.byteOrderMark = c.mark;
        format.xmlEscapes = c.escapes;
        format.declaredEncoding = QString::fromLatin1(c.declared);
        TextFileWriter w(format);
        writeSample(w);
        const QByteArray golden = fixture(QString::fromLatin1(c.file));
        EXPECT_EQ(w.bytes(), golden);
        EXPECT_EQ(w.unmappableCharacters(), c.unmappable);

        const QString path = folder.file(QString::fromLatin1(c.file));
        ASSERT_TRUE(w.save(path));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), golden);
    }
    // Nothing but the files themselves is left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 6);
}

TEST(TextFileWriter, FailedSaveNamesTheFileAndLeavesTheOldOne)
{
    test::TempFolder folder;
    const QString existing = folder.file(QStringLiteral("EBILDIRGE_202405_07.XML"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    TextFileWriter w{TextFileFormat{}};
    w.writeLine(QStringLiteral("<A/>"));

    // A folder stands where the file should go.
    const QString blocked = folder.file(QStringLiteral("Beyanname.xml"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    QString error;
    EXPECT_FALSE(w.save(blocked, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Beyanname.xml"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("yazılamadı")));

    // A missing folder: nothing is created, the neighbouring file is untouched.
    EXPECT_FALSE(w.save(folder.file(QStringLiteral("yok/dosya.xml")), &error));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("eski"));

    // A successful save replaces the old file whole.
    ASSERT_TRUE(w.save(existing, &error));
    old.close();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("<A/>\r\n"));
}

TEST(TextFileWriter, EscapingTouchesOnlyTheNamedCharacters)
{
    const QString value = QStringLiteral("a&b<c>d\"e'f&amp;");
    EXPECT_EQ(xmlEscaped(value, kXmlEscapeAll),
              QStringLiteral("a&amp;b&lt;c&gt;d&quot;e&apos;f&amp;amp;"));
    EXPECT_EQ(xmlEscaped(value, kXmlEscapeNoApostrophe),
              QStringLiteral("a&amp;b&lt;c&gt;d&quot;e'f&amp;amp;"));
    EXPECT_EQ(xmlEscaped(value, XmlEscape::Ampersand), QStringLiteral("a&amp;b<c>d\"e'f&amp;amp;"));
    EXPECT_EQ(xmlEscaped(value, XmlEscapes()), value);
}

// A line composed piece by piece (the declaration writers' way) holds the bytes of the same
// line composed as one text and written whole: in every encoding and escape set, for values
// with every character XML reserves, Turkish letters (composed and not), signs and surrogate
// pairs a page lacks, lone surrogates, runs of ASCII longer and shorter than a block, control
// characters, the letters where UTF-8 goes from two bytes to three, and nothing at all.
TEST(TextFileWriter, LinesComposedPieceByPieceHoldTheBytesOfTheWholeLine)
{
    const QString lone = QString(QChar(0xD83D));
    // The last two hold decomposed letters, which both ways compose alike, one after an entity
    // and one after a lone surrogate.
    const QString values[] = {
        QString(),
        QStringLiteral("7"),
        QStringLiteral("Abdurrahman Muhammed Emin"),
        QStringLiteral("D'Ağ & Kızıl <\"Okul\">"),
        QStringLiteral("&&<<>>\"\"''"),
        QStringLiteral("ĞÜŞİÖÇ ğüşıöç âîû"),
        QStringLiteral("ə€‘’中😀x"),
        QStringLiteral("a") + lone + QStringLiteral("&b"),
        lone + QStringLiteral("<"),
        QStringLiteral("z") + lone,
        QString(QChar(0xDE00)) + QStringLiteral("'q"),
        QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz&0123456789ABCDEFGHIJ"),
        QString::fromUtf16(u"a\tb\x7F\u00FF\u07FF\u0800\uFFFD&\u00E7"),
        QString::fromUtf16(u"S\u0327I\u0307MS\u0327EK C\u0327O\u0308G\u0306U\u0308S\u0327"),
        QString::fromUtf16(u"&S\u0327 x\u0327 \u0327") + lone + QString::fromUtf16(u"u\u0308")};
    for (const TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Iso88599, TextEncoding::Cp1254}) {
        for (const XmlEscapes escapes : {kXmlEscapeAll, kXmlEscapeNoApostrophe, XmlEscapes()}) {
            for (const LineEnd lineEnd : {LineEnd::CrLf, LineEnd::Lf}) {
                TextFileFormat format;
                format.encoding = encoding;
                format.xmlEscapes = escapes;
                format.lineEnd = lineEnd;
                format.byteOrderMark = true;
                TextFileWriter whole(format);
                TextFileWriter pieces(format);
                for (int tabs = 0; tabs < 3; ++tabs) {
                    for (const QString& value : values) {
                        SCOPED_TRACE(::testing::Message() << int(encoding) << " " << int(escapes)
                                                          << " " << value.toStdString());
                        whole.writeLine(whole.xmlElement(QStringLiteral("hakEdilenUcret"), value),
                                        tabs);
                        pieces.writeElement("hakEdilenUcret", value, tabs);

                        whole.writeLine(QStringLiteral("<SIGORTALI ") +
                                            whole.xmlAttribute(QStringLiteral("AD"), value) + u' ' +
                                            value + QStringLiteral(" />"),
                                        tabs);
                        pieces.startLine(tabs);
                        pieces.writeAscii("<SIGORTALI AD=\"");
                        pieces.writeXml(value);
                        pieces.writeAscii("\" ");
                        pieces.writeText(value);
                        pieces.writeAscii(" />");
                        pieces.endLine();

                        const QStringList fields{value, QString(), QStringLiteral("Hayır"), value};
                        whole.writeLine(fields.join(u'\t'));
                        pieces.writeSeparated(fields, u'\t');
                        whole.writeLine(fields.join(u'\t') + u'\t' + QString::number(-42) + u'\t' +
                                        value);
                        pieces.startFields('\t');
                        for (const QString& field : fields)
                            pieces.writeField(field);
                        pieces.writeField(qint64(-42));
                        pieces.writeField(value);
                        pieces.endLine();
                        // A line composed by a writer of its own, copied in.
                        TextFileWriter piece(format);
                        piece.writeElement("ad", value, tabs);
                        whole.writeLine(whole.xmlElement(QStringLiteral("ad"), value), tabs);
                        pieces.append(piece);
                        ASSERT_EQ(pieces.bytes(), whole.bytes());
                        ASSERT_EQ(pieces.unmappableCharacters(), whole.unmappableCharacters());
                    }
                }
            }
        }
    }
}

// A name pasted as letters and combining marks is written as the composed letters in every
// encoding and by every way of writing a value: the single-byte pages hold "Ş", not the cedilla
// ("S?" before), and UTF-8 gets the same letters as typed. A fixed-width field is cut and filled
// by the characters the file writes, so it keeps its width in bytes: a decomposed letter is one
// byte, an emoji at the field's end is kept whole (one "?"), never half of it.
TEST(TextFileWriter, DecomposedLettersAreWrittenComposedAndFieldsKeepTheirWidth)
{
    const QString ayrik =
        QString::fromUtf16(u"S\u0327I\u0307MS\u0327EK C\u0327O\u0308G\u0306U\u0308S\u0327");
    const QString bilesik = QStringLiteral("ŞİMŞEK ÇÖĞÜŞ");
    for (const TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Iso88599, TextEncoding::Cp1254}) {
        SCOPED_TRACE(int(encoding));
        TextFileFormat format;
        format.encoding = encoding;
        TextFileWriter bundan(format);
        TextFileWriter bunun(format);
        for (TextFileWriter* w : {&bundan, &bunun}) {
            const QString& ad = w == &bundan ? ayrik : bilesik;
            w->writeLine(QStringLiteral("<A SOYAD=\"") + w->xml(ad) + QStringLiteral("\"/>"), 1);
            w->writeElement("soyad", ad, 2);
            w->startLine();
            w->writeXml(ad);
            w->writeText(ad);
            w->endLine();
            w->startFields('\t');
            w->writeField(ad);
            w->writeField(ad);
            w->endLine();
            w->writeSeparated({ad, ad}, u'\t');
            w->writeLine(fixedLeft(ad, 12) + u'|' + fixedRight(ad, 13) + u'|' + fixedLeft(ad, 6));
        }
        EXPECT_EQ(bundan.bytes(), bunun.bytes());
        EXPECT_EQ(bundan.unmappableCharacters(), 0);
    }
    TextFileFormat latin5;
    latin5.encoding = TextEncoding::Iso88599;
    TextFileWriter w(latin5);
    w.writeElement("soyad", ayrik);
    EXPECT_EQ(w.bytes(), QByteArray("<soyad>\xDE\xDDM\xDE"
                                    "EK \xC7\xD6\xD0\xDC\xDE</soyad>\r\n"));

    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString yirmiDokuz = QString(29, u'A');
    const struct {
        const char* ad;
        QString metin;
        int genislik;
        QString sol;
    } alanlar[] = {
        {"decomposed letters fill the field by the letters", ayrik, 14,
         bilesik + QStringLiteral("  ")},
        {"decomposed letters cut by the letters", ayrik, 8, QStringLiteral("ŞİMŞEK Ç")},
        // The emoji is the 30th character in the 30th and 31st units: a cut at 30 units left
        // its first half, which no file can carry.
        {"an emoji across the field's end is kept whole", yirmiDokuz + emoji + QStringLiteral("B"),
         30, yirmiDokuz + emoji},
        {"an emoji past the field is left out", yirmiDokuz + QStringLiteral("B") + emoji, 30,
         yirmiDokuz + QStringLiteral("B")},
        {"a field filled", QStringLiteral("Işık"), 6, QStringLiteral("Işık  ")},
    };
    for (const auto& a : alanlar) {
        SCOPED_TRACE(a.ad);
        EXPECT_EQ(fixedLeft(a.metin, a.genislik), a.sol);
        EXPECT_EQ(KarakterSayisi(fixedLeft(a.metin, a.genislik)), a.genislik);
        EXPECT_EQ(KarakterSayisi(fixedRight(a.metin, a.genislik, u'0')), a.genislik);
        EXPECT_TRUE(fixedRight(a.metin, a.genislik, u'0').endsWith(a.sol.trimmed()));
        QString kayit = QStringLiteral("D");
        appendFixedLeft(kayit, a.metin, a.genislik);
        EXPECT_EQ(kayit, u'D' + a.sol);
        EXPECT_EQ(encodeSingleByte(SingleByteCodePage::Cp1254, kayit).size(), a.genislik + 1);
    }
}

// Numbers, alone and as an element's value, are written digit by digit as QString::number writes
// them, at both ends of the range.
TEST(TextFileWriter, NumbersHoldTheDigitsOfTheirText)
{
    TextFileFormat format;
    format.encoding = TextEncoding::Iso88599;
    TextFileWriter pieces(format);
    QString whole;
    for (const qint64 number :
         {qint64(0), qint64(7), qint64(-5), qint64(10), qint64(1234567890123),
          std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}) {
        pieces.writeNumber(number);
        pieces.writeAscii(" ");
        pieces.writeElement("gun", number, 2);
        whole += QString::number(number) + QStringLiteral(" \t\t<gun>") + QString::number(number) +
                 QStringLiteral("</gun>\r\n");
    }
    EXPECT_EQ(pieces.bytes(), whole.toLatin1());
}

TEST(SingleByteCodePages, TurkishLettersRoundTripAndTheUpperHalfDiffers)
{
    const QString letters = QStringLiteral("ÇĞİÖŞÜçğıöşü âîû");
    for (const auto& [encode, decode] :
         {std::pair{&toCp1254, &fromCp1254}, std::pair{&toIso88599, &fromIso88599}}) {
        const QByteArray bytes = encode(letters);
        EXPECT_EQ(bytes.size(), letters.size());
        EXPECT_EQ(decode(bytes), letters);
    }
    // The two pages agree on the Turkish letters ...
    EXPECT_EQ(toIso88599(letters), toCp1254(letters));
    // ... and part in 0x80-0x9F: Windows-1254 puts printable signs there, Latin-5 controls.
    EXPECT_EQ(toCp1254(QStringLiteral("€‘’")), QByteArray("\x80\x91\x92"));
    EXPECT_EQ(toIso88599(QStringLiteral("€‘’")), QByteArray("???"));
    EXPECT_EQ(fromIso88599("\x80"), QString(QChar(0x80)));
    EXPECT_EQ(fromCp1254("\x80"), QStringLiteral("€"));
    // Characters outside both pages, a surrogate pair counting once.
    EXPECT_EQ(toIso88599(QStringLiteral("a中b😀c")), QByteArray("a?b?c"));
}

// Long runs of ASCII are copied a block at a time: a letter, a sign the page lacks or a surrogate
// pair at any place in or between blocks is met where it stands, and appending adds to what is
// there.
TEST(SingleByteCodePages, RunsOfAsciiAroundOtherCharactersEncodeAsCharacterByCharacter)
{
    for (const SingleByteCodePage page :
         {SingleByteCodePage::Cp1254, SingleByteCodePage::Iso88599}) {
        for (const QString& ozel :
             {QStringLiteral("Ş"), QStringLiteral("✓"), QStringLiteral("😀")}) {
            for (int yer = 0; yer < 20; ++yer) {
                SCOPED_TRACE(::testing::Message() << ozel.toStdString() << " at " << yer);
                const QString metin =
                    QString(yer, u'a') + ozel + QStringLiteral("0123456789 ABCDEFG") + ozel;
                QByteArray beklenen = "on";
                int beklenenEksik = 0;
                for (int i = 0; i < metin.size(); ++i) {
                    const int uzunluk = metin.at(i).isHighSurrogate() ? 2 : 1;
                    int eksik = 0;
                    beklenen += encodeSingleByte(page, metin.mid(i, uzunluk), &eksik);
                    beklenenEksik += eksik;
                    i += uzunluk - 1;
                }
                QByteArray yazilan = "on";
                EXPECT_EQ(appendSingleByte(page, metin, yazilan), beklenenEksik);
                EXPECT_EQ(yazilan, beklenen);
            }
        }
    }
}

} // namespace

// What a value may not bring into a file for the authorities, and which of its characters a
// code page lacks, as the writers name them.
TEST(DosyaDenetimi, ControlCharactersAndCharactersACodePageLacks)
{
    // The last row but one holds the C1 controls of text read in the wrong code page: U+0085 is
    // a line end to an XML 1.1 reader and "…" to a Windows-1254 one. The no-break space is a
    // letter.
    const struct {
        const char16_t* deger;
        const char* kod;
    } denetim[] = {
        {u"Ayşe Işık", ""},        {u"Ay\u0001şe", "U+0001"}, {u"\u001B[0m", "U+001B"},
        {u"Ay\tşe", "U+0009"},     {u"Ayşe\r\n", "U+000D"},   {u"Ay\u007Fşe", "U+007F"},
        {u"Ayşe\uFFFE", "U+FFFE"}, {u"\U0001F600 gül", ""},   {u"", ""},
        {u"Ay\u0085şe", "U+0085"}, {u"\u0080", "U+0080"},     {u"Işık\u009F", "U+009F"},
        {u"Ayşe\u00A0Işık", ""},
    };
    for (const auto& d : denetim) {
        const QString deger = QString::fromUtf16(d.deger);
        SCOPED_TRACE(deger.toStdString());
        EXPECT_EQ(DenetimKarakteri(deger), QString::fromLatin1(d.kod));
    }
    // A lone half of a surrogate pair is no character at all.
    EXPECT_EQ(DenetimKarakteri(QString(QChar(0xD83D)) + u'a'), QStringLiteral("U+D83D"));

    // Printable ASCII is passed over four units at a time: a character is found wherever it
    // stands in a long value, inside a block or in the units left at its end, and the printable
    // edges (U+0020, U+007E) and a letter or a whole pair beside ASCII pass.
    const struct {
        char16_t birim;
        const char* kod;
    } konumlu[] = {{0x0000, "U+0000"}, {0x001F, "U+001F"}, {0x007F, "U+007F"},
                   {0x0080, "U+0080"}, {0x0085, "U+0085"}, {0x009F, "U+009F"},
                   {0xDC00, "U+DC00"}, {0xFFFF, "U+FFFF"}, {0x0020, ""},
                   {0x007E, ""},       {0x015E, ""},       {0x00A0, ""}};
    for (const auto& k : konumlu) {
        for (int yer = 0; yer < 11; ++yer) {
            QString deger(11, u'a');
            deger[yer] = QChar(k.birim);
            SCOPED_TRACE(QStringLiteral("U+%1 at %2").arg(k.birim, 4, 16).arg(yer).toStdString());
            EXPECT_EQ(DenetimKarakteri(deger), QString::fromLatin1(k.kod));
            EXPECT_EQ(KarakterSayisi(deger), 11);
        }
    }
    for (int yer = 0; yer < 10; ++yer) {
        QString deger(10, u'a');
        deger.insert(yer, QStringLiteral("\U0001F600"));
        SCOPED_TRACE(yer);
        EXPECT_EQ(DenetimKarakteri(deger), QString());
        EXPECT_EQ(KarakterSayisi(deger), 11);
    }

    const struct {
        const char16_t* metin;
        const char16_t* latin5;
        const char16_t* windows;
    } eksik[] = {
        {u"Çağrı Şükrü İğdır", u"", u""},
        {u"O’Neil", u"’", u""},
        {u"“Kuzey” Ltd", u"“", u""},
        {u"Əliyev", u"Ə", u"Ə"},
        {u"Gül \U0001F339", u"\U0001F339", u"\U0001F339"},
    };
    for (const auto& e : eksik) {
        const QString metin = QString::fromUtf16(e.metin);
        SCOPED_TRACE(metin.toStdString());
        EXPECT_EQ(firstUnmappable(SingleByteCodePage::Iso88599, metin),
                  QString::fromUtf16(e.latin5));
        EXPECT_EQ(firstUnmappable(SingleByteCodePage::Cp1254, metin),
                  QString::fromUtf16(e.windows));
    }

    // The first control character refuses; every changed value is named once.
    DosyaDenetimi d(TextEncoding::Iso88599);
    d.sahip(
        OgrenciSahibi(QStringLiteral(" 42 "), QStringLiteral("Aysel"), QStringLiteral("Əliyeva")));
    d.denetle(QStringLiteral("Əliyeva"), QStringLiteral("Soyadı"));
    d.denetle(QStringLiteral("Əliyeva"), QStringLiteral("Soyadı"));
    EXPECT_FALSE(d.reddedildi());
    EXPECT_EQ(d.degisenler(),
              QStringList{QStringLiteral(
                  "42 numaralı Aysel Əliyeva öğrencisinin \"Soyadı\" bilgisi (\"Ə\")")});
    EXPECT_TRUE(d.degisenlerNotu().startsWith(QStringLiteral(
        "Dosyanın karakter kümesinde (ISO-8859-9) bulunmayan karakterler \"?\" olarak yazıldı:")));
    d.denetle(QStringLiteral("Ali\u0001"), QStringLiteral("Adı"));
    d.denetle(QStringLiteral("Veli\u0002"), QStringLiteral("Soyadı"));
    EXPECT_EQ(
        d.red(),
        QStringLiteral(
            "42 numaralı Aysel Əliyeva öğrencisinin \"Adı\" bilgisi dosyaya yazılamaz: dosyada "
            "bulunamayan bir denetim karakteri (U+0001) içeriyor.\nBilgiyi düzeltip yeniden "
            "deneyiniz; dosya oluşturulmadı."));

    // A student named by his parts gets the same texts; a later owner replaces him. A row's
    // cells are checked as written: trimmed and cut first, so what lies past the width or in
    // the blanks around a value refuses nothing.
    DosyaDenetimi satir(TextEncoding::Iso88599);
    satir.ogrenciSahip(QStringLiteral(" 42 "), QStringLiteral("Aysel"), QStringLiteral("Əliyeva"));
    const QStringList hucreler{QStringLiteral("  Əliyeva  "), QStringLiteral("Ali\u0001"),
                               QStringLiteral("Veli ")};
    const QStringList basliklar{QStringLiteral("Soyadı"), QStringLiteral("Adı"),
                                QStringLiteral("Baba Adı")};
    satir.satiriDenetle(hucreler, {{1}, {2, 3}, {3, 0, false}, {9}}, basliklar);
    EXPECT_FALSE(satir.reddedildi());
    EXPECT_EQ(satir.degisenler(), d.degisenler());
    satir.satiriDenetle(hucreler, {{2, 4}}, basliklar);
    EXPECT_EQ(satir.red(), d.red());
    DosyaDenetimi okul(TextEncoding::Cp1254);
    okul.ogrenciSahip(QStringLiteral("42"), QStringLiteral("Aysel"), QStringLiteral("Əliyeva"));
    okul.sahip(QStringLiteral("Okul bilgilerindeki"));
    okul.denetle(QStringLiteral("Ə"), QStringLiteral("Okul Adı"));
    EXPECT_EQ(okul.degisenler(),
              QStringList{QStringLiteral("Okul bilgilerindeki \"Okul Adı\" bilgisi (\"Ə\")")});

    // A value is checked as the file writes it, its letters composed: a surname pasted as
    // letters and combining marks is all in the page, and its C1 control is named.
    DosyaDenetimi ayrik(TextEncoding::Iso88599);
    ayrik.ogrenciSahip(QStringLiteral("42"), QStringLiteral("Ayşe"), QStringLiteral("Şimşek"));
    ayrik.denetle(
        QString::fromUtf16(u"S\u0327I\u0307MS\u0327EK C\u0327O\u0308G\u0306U\u0308S\u0327"),
        QStringLiteral("Soyadı"));
    EXPECT_FALSE(ayrik.reddedildi());
    EXPECT_TRUE(ayrik.degisenler().isEmpty()) << ayrik.degisenlerNotu().toStdString();
    ayrik.denetle(QString::fromUtf16(u"Ay\u0085s\u0327e"), QStringLiteral("Adı"));
    EXPECT_TRUE(ayrik.red().startsWith(QStringLiteral(
        "42 numaralı Ayşe Şimşek öğrencisinin \"Adı\" bilgisi dosyaya yazılamaz: dosyada "
        "bulunamayan bir denetim karakteri (U+0085)")))
        << ayrik.red().toStdString();

    DosyaDenetimi utf8(TextEncoding::Utf8);
    utf8.denetle(QStringLiteral("Əliyeva"), QStringLiteral("Soyadı"));
    EXPECT_TRUE(utf8.degisenler().isEmpty());
    EXPECT_TRUE(utf8.degisenlerNotu().isEmpty());
}

// The test suite's own check of the XML files: an XML parser that refuses a control character.
TEST(DosyaDenetimi, TheSuitesXmlCheckRefusesControlCharacters)
{
    EXPECT_EQ(test::XmlHatasi(
                  "<?xml version=\"1.0\" encoding=\"iSO-8859-9\"?>\r\n<A B=\"\xDE\xFD\"/>\r\n"),
              QString());
    EXPECT_FALSE(
        test::XmlHatasi("<?xml version=\"1.0\" encoding=\"iSO-8859-9\"?>\r\n<A B=\"A\x01\"/>\r\n")
            .isEmpty());
    EXPECT_FALSE(
        test::XmlHatasi("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<A>\x1B</A>\r\n").isEmpty());
    EXPECT_FALSE(test::XmlHatasi("<A>").isEmpty());
}
