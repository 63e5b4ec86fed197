// RTF documents: escaping, structure, text read back by a small RTF reader, page images.
#include "platform/office/RtfWriter.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <cctype>

using namespace nuvri::office;
using nuvri::test::TempFolder;

namespace {

struct Parsed {
    bool balanced = true;
    QString text;             // \par, \line → "\n"; \tab → "\t"; \page → "\f"
    QList<QByteArray> pictures;  // hex-decoded picture data
    QList<QByteArray> pictureKinds;  // "pngblip" / "jpegblip"
    QList<QSize> goals;
};

// Reads back the subset of RTF the writer produces; unknown control words are ignored.
Parsed parseRtf(const QByteArray& rtf)
{
    Parsed p;
    int depth = 0;
    int skipFrom = -1;  // depth of a group whose content is not text
    int pictFrom = -1;
    QByteArray hex;
    QSize goal;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            continue;
        }
        if (c == '}') {
            if (pictFrom == depth) {
                p.pictures.append(QByteArray::fromHex(hex));
                p.goals.append(goal);
                hex.clear();
                pictFrom = -1;
            }
            if (skipFrom == depth)
                skipFrom = -1;
            if (--depth < 0)
                p.balanced = false;
            continue;
        }
        if (c == '\\') {
            const char n = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
            if (n == '\\' || n == '{' || n == '}') {
                if (skipFrom < 0)
                    p.text += QLatin1Char(n);
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            QByteArray word;
            while (j < rtf.size() && std::isalpha(uchar(rtf[j])))
                word += rtf[j++];
            QByteArray num;
            if (j < rtf.size() && (rtf[j] == '-' || std::isdigit(uchar(rtf[j]))))
                num += rtf[j++];
            while (j < rtf.size() && std::isdigit(uchar(rtf[j])))
                num += rtf[j++];
            if (j < rtf.size() && rtf[j] == ' ')
                ++j;
            i = j - 1;
            if (word == "fonttbl" && skipFrom < 0)
                skipFrom = depth;
            else if (word == "pict") {
                skipFrom = depth;
                pictFrom = depth;
            } else if (word == "pngblip" || word == "jpegblip")
                p.pictureKinds.append(word);
            else if (word == "picwgoal")
                goal.setWidth(num.toInt());
            else if (word == "pichgoal")
                goal.setHeight(num.toInt());
            else if (skipFrom >= 0)
                continue;
            else if (word == "u") {
                int v = num.toInt();
                p.text += QChar(ushort(v < 0 ? v + 65536 : v));
                ++i;  // the one stand-in character
            } else if (word == "par" || word == "line")
                p.text += u'\n';
            else if (word == "tab")
                p.text += u'\t';
            else if (word == "page")
                p.text += u'\f';
            continue;
        }
        if (c == '\n' || c == '\r')
            continue;
        if (pictFrom >= 0)
            hex += c;
        else if (skipFrom < 0)
            p.text += QLatin1Char(c);
    }
    if (depth != 0)
        p.balanced = false;
    return p;
}

QImage pageImage(int w, int h, QColor colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.fillRect(10, 10, w / 2, h / 3, colour);
    return img;
}

}  // namespace

TEST(RtfWriter, EscapesTurkishLettersAndSpecialCharacters)
{
    const struct {
        QString text;
        QByteArray rtf;
    } cases[] = {
        {QStringLiteral("Çığ"), "\\u199C\\u305i\\u287g"},
        {QStringLiteral("İŞÖÜ öşü"), "\\u304I\\u350S\\u214O\\u220U \\u246o\\u351s\\u252u"},
        {QStringLiteral("{a}\\b"), "\\{a\\}\\\\b"},
        {QStringLiteral("a\tb\nc\r\nd"), "a\\tab b\\line c\\line d"},
        {QStringLiteral("€²"), "\\u8364?\\u178?"},  // no Latin base letter: "?"
        {QStringLiteral("\uFFFD"), "\\u-3?"},          // above 32767: signed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(rtfEscape(c.text), c.rtf);
    }
}

TEST(RtfWriter, DocumentReadsBackWithItsTurkishText)
{
    RtfDocument doc;
    RtfParagraphFormat title;
    title.bold = true;
    title.pointSize = 14;
    title.alignment = RtfAlignment::Center;
    const QString first = QStringLiteral("ÖĞRENCİ DEVAMSIZLIK ÇİZELGESİ");
    const QString second = QStringLiteral("Işık İnci, Çınar Şahin ve Ümit Güneş {2024}\\Ocak");
    doc.addParagraph(first, title);
    doc.addParagraph(second);
    doc.addPageBreak();
    doc.addParagraph(QStringLiteral("çğıöşü\tson"));
    const QByteArray rtf = doc.toRtf();

    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    for (char c : rtf)
        ASSERT_LT(uchar(c), 0x80) << "RTF is plain ASCII";
    const Parsed p = parseRtf(rtf);
    EXPECT_TRUE(p.balanced);
    EXPECT_EQ(p.text, first + u'\n' + second + u'\n' + u'\f' + QStringLiteral("çğıöşü\tson\n"));
    EXPECT_TRUE(rtf.contains("\\qc\\fs28\\b "));
}

TEST(RtfWriter, PageImagesOnePerPageScaledIntoThePrintableArea)
{
    RtfDocument doc;
    RtfPageSetup setup;
    setup.landscape = true;
    setup.marginLeftTwips = setup.marginRightTwips = 500;
    setup.marginTopTwips = setup.marginBottomTwips = 400;
    doc.setPageSetup(setup);
    const QList<QImage> pages = {pageImage(1754, 1240, Qt::red), pageImage(1754, 1240, Qt::green),
                                 pageImage(877, 1240, Qt::blue)};
    doc.addPageImages(pages);
    const QByteArray rtf = doc.toRtf();
    EXPECT_TRUE(rtf.contains("\\paperw16838\\paperh11906"));
    EXPECT_TRUE(rtf.contains("\\landscape"));

    const Parsed p = parseRtf(rtf);
    ASSERT_TRUE(p.balanced);
    ASSERT_EQ(p.pictures.size(), 3);
    EXPECT_EQ(p.text.count(u'\f'), 2);  // breaks between pages only
    const QSize room(16838 - 1000, 11906 - 800);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.pictureKinds[i], "pngblip");
        QImage back;
        ASSERT_TRUE(back.loadFromData(p.pictures[i], "PNG"));
        EXPECT_EQ(back.size(), pages[i].size());
        EXPECT_EQ(back.pixel(20, 20), pages[i].pixel(20, 20));
        const QSize goal = p.goals[i];
        EXPECT_LE(goal.width(), room.width());
        EXPECT_LE(goal.height(), room.height());
        EXPECT_NEAR(double(goal.width()) / goal.height(),
                    double(pages[i].width()) / pages[i].height(), 0.01);
    }
    EXPECT_GT(p.goals[0].height(), room.height() - 100);  // as large as the page allows
}

TEST(RtfWriter, PictureDataMustBePngOrJpeg)
{
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(pageImage(96, 48, Qt::red).save(&b, "JPEG"));
    }
    RtfDocument doc;
    QString error;
    EXPECT_TRUE(doc.addPicture(jpeg, QSize(), &error));
    EXPECT_FALSE(doc.addPicture(QByteArray("GIF89a....."), QSize(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("PNG ya da JPEG")));
    EXPECT_FALSE(doc.addPicture(QByteArray::fromHex("FFD8FF00"), QSize(), &error));  // broken
    const Parsed p = parseRtf(doc.toRtf());
    ASSERT_EQ(p.pictures.size(), 1);
    EXPECT_EQ(p.pictureKinds[0], "jpegblip");
    EXPECT_EQ(p.pictures[0], jpeg);
    EXPECT_EQ(p.goals[0], QSize(96 * 15, 48 * 15));  // 96 dpi: 15 twips a pixel
}

TEST(RtfWriter, SavesThroughTemporaryFileAndReportsFailure)
{
    TempFolder dir;
    RtfDocument doc;
    doc.addParagraph(QStringLiteral("Öğretmen Listesi"));
    const QString path = dir.file(QStringLiteral("Ögretmen Listesi.doc"));
    QString error;
    ASSERT_TRUE(doc.save(path, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), doc.toRtf());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary left over

    EXPECT_FALSE(doc.save(dir.file(QStringLiteral("yok/rapor.doc")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("rapor.doc")));
}

// When a word processor is installed, it must read the text back.
TEST(RtfWriter, WordProcessorConvertsItToTheSameText)
{
    QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "no word processor installed";
    TempFolder dir;
    RtfDocument doc;
    const QString text = QStringLiteral("Çınar Işık İnci Ömer Şule Ümit ğ");
    doc.addParagraph(text);
    const QString path = dir.file(QStringLiteral("belge.doc"));
    ASSERT_TRUE(doc.save(path));
    QProcess p;
    p.start(office, {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                     QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                     dir.path(), path});
    ASSERT_TRUE(p.waitForFinished(120000));
    QFile out(dir.file(QStringLiteral("belge.txt")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(out.readAll()).contains(text));
}
