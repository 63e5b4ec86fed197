// RTF documents: escaping, structure, text read back by a small RTF reader, page images,
// laid-out pages.
#include "platform/office/RtfWriter.h"
#include "tests/platform/office/RtfReadBack.h"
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
using nuvri::test::RtfRead;
using nuvri::test::TempFolder;
using nuvri::test::readRtf;

namespace {

// A white page with a coloured block from (10, 10), half the width and a third of the height. On
// the large pages the pixel (20, 20) lies inside the block, which is where the page image test
// compares colours.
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

// Writes a document and reads it back with readRtf(), so the escapes and the structure are checked
// together and not only as bytes.
TEST(RtfWriter, DocumentReadsBackWithItsTurkishText)
{
    RtfDocument doc;
    RtfParagraphFormat title;
    title.bold = true;
    title.pointSize = 14;
    title.alignment = RtfAlignment::Center;
    const QString first = QStringLiteral("ÖĞRENCİ DEVAMSIZLIK ÇİZELGESİ");
    // Unescaped, the braces would open and close a group and the backslash would start a control
    // word.
    const QString second = QStringLiteral("Işık İnci, Çınar Şahin ve Ümit Güneş {2024}\\Ocak");
    doc.addParagraph(first, title);
    doc.addParagraph(second);
    doc.addPageBreak();
    doc.addParagraph(QStringLiteral("çğıöşü\tson"));
    const QByteArray rtf = doc.toRtf();

    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    // The cast matters: where char is signed, a byte of 0x80 or more is negative and would pass
    // the comparison.
    for (char c : rtf)
        ASSERT_LT(uchar(c), 0x80) << "RTF is plain ASCII";
    const RtfRead p = readRtf(rtf);
    EXPECT_TRUE(p.balanced);
    // Each paragraph ends in "\n", and the page break adds "\f" between the second and the third.
    EXPECT_EQ(p.text, first + u'\n' + second + u'\n' + u'\f' + QStringLiteral("çğıöşü\tson\n"));
    // \fs counts half points, so 14 points are written as 28.
    EXPECT_TRUE(rtf.contains("\\qc\\fs28\\b "));
}

TEST(RtfWriter, PageImagesOnePerPageScaledIntoThePrintableArea)
{
    RtfDocument doc;
    RtfPageSetup setup;
    setup.landscape = true;
    // The margins take 1000 twips from the width and 800 from the height, which leaves the room of
    // 15838 by 11106 used below.
    setup.marginLeftTwips = setup.marginRightTwips = 500;
    setup.marginTopTwips = setup.marginBottomTwips = 400;
    doc.setPageSetup(setup);
    // Two pages in landscape and one in portrait, so the scaling has to keep different proportions
    // within the same room.
    const QList<QImage> pages = {pageImage(1754, 1240, Qt::red), pageImage(1754, 1240, Qt::green),
                                 pageImage(877, 1240, Qt::blue)};
    doc.addPageImages(pages);
    const QByteArray rtf = doc.toRtf();
    EXPECT_TRUE(rtf.contains("\\paperw16838\\paperh11906"));
    EXPECT_TRUE(rtf.contains("\\landscape"));

    const RtfRead p = readRtf(rtf);
    ASSERT_TRUE(p.balanced);
    ASSERT_EQ(p.pictures.size(), 3);
    EXPECT_EQ(p.text.count(u'\f'), 2);  // breaks between pages only
    const QSize room(16838 - 1000, 11906 - 800);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.pictureKinds[i], "pngblip");
        // PNG loses nothing, so size and colour must come back exactly.
        QImage back;
        ASSERT_TRUE(back.loadFromData(p.pictures[i], "PNG"));
        EXPECT_EQ(back.size(), pages[i].size());
        EXPECT_EQ(back.pixel(20, 20), pages[i].pixel(20, 20));
        const QSize goal = p.goals[i];
        EXPECT_LE(goal.width(), room.width());
        EXPECT_LE(goal.height(), room.height());
        // Width and height must be scaled by the same factor; the tolerance is for rounding to
        // whole twips.
        EXPECT_NEAR(double(goal.width()) / goal.height(),
                    double(pages[i].width()) / pages[i].height(), 0.01);
    }
    // The height is the limit here: 1754 by 1240 scaled to a height of 11106 is about 15710 wide,
    // which still fits into 15838.
    EXPECT_GT(p.goals[0].height(), room.height() - 100);  // as large as the page allows
}

// Two pictures are refused and one is accepted; the refused ones must leave nothing in the
// document.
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
    // With an empty size, the goal comes from the picture's own pixels and resolution, as checked
    // at the end.
    EXPECT_TRUE(doc.addPicture(jpeg, QSize(), &error));
    EXPECT_FALSE(doc.addPicture(QByteArray("GIF89a....."), QSize(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("PNG ya da JPEG")));
    // These bytes begin like a JPEG but hold no image, so looking at the signature alone is not
    // enough.
    EXPECT_FALSE(doc.addPicture(QByteArray::fromHex("FFD8FF00"), QSize(), &error));  // broken
    const RtfRead p = readRtf(doc.toRtf());
    ASSERT_EQ(p.pictures.size(), 1);
    EXPECT_EQ(p.pictureKinds[0], "jpegblip");
    // The JPEG goes in byte for byte; encoding it again would lose quality.
    EXPECT_EQ(p.pictures[0], jpeg);
    // An inch has 1440 twips, so 96 pixels make 1440 and 48 make 720.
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
    // Also shows that toRtf() gives the same bytes when called again on an unchanged document.
    EXPECT_EQ(f.readAll(), doc.toRtf());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary left over

    // The folder "yok" does not exist, so the save has to fail, and the message must name the
    // file.
    EXPECT_FALSE(doc.save(dir.file(QStringLiteral("yok/rapor.doc")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("rapor.doc")));
}

// When a word processor is installed, it must read the text back.
TEST(RtfWriter, WordProcessorConvertsItToTheSameText)
{
    // Without a word processor the test is skipped, not failed.
    const QString office = nuvri::test::wordProcessor();
    if (office.isEmpty())
        GTEST_SKIP() << "no word processor installed";
    TempFolder dir;
    RtfDocument doc;
    const QString text = QStringLiteral("Çınar Işık İnci Ömer Şule Ümit ğ");
    doc.addParagraph(text);
    const QString path = dir.file(QStringLiteral("belge.doc"));
    ASSERT_TRUE(doc.save(path));
    QProcess p;
    // A profile of its own: a word processor already running elsewhere must not take the job.
    p.start(office, {QStringLiteral("-env:UserInstallation=file://") + dir.file(QStringLiteral("profil")),
                     QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                     QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                     dir.path(), path});
    // Waits up to two minutes, as the first start with an empty profile can be slow.
    ASSERT_TRUE(p.waitForFinished(120000));
    QFile out(dir.file(QStringLiteral("belge.txt")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // Looks for the text within the output, so whatever the converter puts around it does not
    // matter.
    EXPECT_TRUE(QString::fromUtf8(out.readAll()).contains(text));
}

// Two pages go through the writer and back through readRtf(). Texts have to return as frames,
// rules and fills as shapes and the image as a picture, each at the place it was given.
TEST(RtfWriter, LaidOutPagesKeepTextsRulesAndPicturesInTheirPlaces)
{
    RtfPage first;
    first.setup.marginLeftTwips = 700;
    RtfPlacedText title;
    title.rectTwips = QRect(1000, 800, 6000, 400);
    title.runs = {RtfRun{QStringLiteral("ÖĞRENCİ LİSTESİ"), true}};
    title.fontFamily = QStringLiteral("DejaVu Sans");
    title.pointSize = 12;
    title.alignment = RtfAlignment::Center;
    RtfPlacedText name;
    name.rectTwips = QRect(1000, 1400, 3000, 300);
    // Two runs in one text: they must come back joined in a single frame, with only the second in
    // italics.
    name.runs = {RtfRun{QStringLiteral("Şule ")}, RtfRun{QStringLiteral("Ünal"), false, true}};
    name.color = QColor(200, 0, 0);
    first.texts = {title, name};
    // The second line runs from lower left to upper right, as y grows downwards. The rectangle has
    // a line width of 0, so it is a fill without an outline.
    first.shapes = {
        RtfShape{RtfShape::Kind::Line, QPoint(1000, 1300), QPoint(7000, 1300), 15, Qt::black},
        RtfShape{RtfShape::Kind::Line, QPoint(1000, 3000), QPoint(2000, 2000), 30, Qt::black},
        RtfShape{RtfShape::Kind::Rectangle, QPoint(900, 700), QPoint(7100, 1800), 0, Qt::black, QColor(230, 230, 230)},
    };
    first.addPicture(QRect(8000, 800, 1500, 750), pageImage(60, 30, Qt::blue));
    RtfPage second;
    // The second page has no content; it must still get a section with its own paper.
    second.setup.landscape = true;

    RtfDocument doc;
    doc.addPage(first);
    doc.addPage(second);
    const QByteArray rtf = doc.toRtf();
    for (char c : rtf)
        ASSERT_LT(uchar(c), 0x80) << "RTF is plain ASCII";
    // Character set 162 is the Turkish one.
    EXPECT_TRUE(rtf.contains("\\fcharset162 DejaVu Sans;"));

    const RtfRead p = readRtf(rtf);
    ASSERT_TRUE(p.balanced);
    // Only the two texts: readRtf() does not count the paragraph that holds the picture as a
    // frame.
    ASSERT_EQ(p.frames.size(), 2);
    EXPECT_EQ(p.frames[0].rect, title.rectTwips);
    EXPECT_EQ(p.frames[0].text, QStringLiteral("ÖĞRENCİ LİSTESİ"));
    EXPECT_TRUE(p.frames[0].bold);
    EXPECT_EQ(p.frames[0].alignment, 'c');
    // 12 points are 24 half points.
    EXPECT_EQ(p.frames[0].halfPoints, 24);
    EXPECT_EQ(p.frames[1].rect, name.rectTwips);
    EXPECT_EQ(p.frames[1].text, QStringLiteral("Şule Ünal"));
    EXPECT_FALSE(p.frames[1].bold);
    EXPECT_TRUE(rtf.contains("{\\i \\u220U"));  // the second run is italic
    // Texts are text boxes without line or fill: a rule or a fill under them stays visible.
    EXPECT_EQ(rtf.count("{\\sp{\\sn shapeType}{\\sv 202}}{\\sp{\\sn fLine}{\\sv 0}}{\\sp{\\sn fFilled}{\\sv 0}}"), 2);
    EXPECT_TRUE(rtf.contains("\\red200\\green0\\blue0;"));

    // The two text boxes are shapes in the file as well, but readRtf() has moved them to the
    // frames.
    ASSERT_EQ(p.shapes.size(), 3);
    // In the Office drawing format type 20 is a line, 1 a rectangle and 202 a text box.
    EXPECT_EQ(p.shapes[0].type(), 20);
    EXPECT_EQ(p.shapes[0].box, QRect(QPoint(1000, 1300), QPoint(7000, 1300)));
    // Drawing properties are measured in EMU, 635 to a twip: 15 × 635 = 9525.
    EXPECT_EQ(p.shapes[0].properties.value(QStringLiteral("lineWidth")), QStringLiteral("9525"));  // 15 twips
    EXPECT_FALSE(p.shapes[0].properties.contains(QStringLiteral("fFlipV")));
    // A line rising to the right is drawn from the box's lower-left corner.
    EXPECT_EQ(p.shapes[1].box, QRect(QPoint(1000, 2000), QPoint(2000, 3000)));
    // A box has no direction of its own, so its corners are put in order and the flip tells which
    // diagonal is drawn.
    EXPECT_EQ(p.shapes[1].properties.value(QStringLiteral("fFlipV")), QStringLiteral("1"));
    EXPECT_EQ(p.shapes[2].type(), 1);
    EXPECT_EQ(p.shapes[2].properties.value(QStringLiteral("fFilled")), QStringLiteral("1"));
    // Red is the lowest byte, then green, then blue: together 15132390.
    EXPECT_EQ(p.shapes[2].properties.value(QStringLiteral("fillColor")), QString::number(230 + 230 * 256 + 230 * 65536));
    EXPECT_EQ(p.shapes[2].properties.value(QStringLiteral("fLine")), QStringLiteral("0"));
    EXPECT_TRUE(rtf.contains("\\shpfblwtxt1"));  // the filled box lies behind the text

    ASSERT_EQ(p.pictures.size(), 1);
    EXPECT_EQ(p.pictureFrames[0], QRect(8000, 800, 1500, 750));
    EXPECT_EQ(p.goals[0], QSize(1500, 750));
    QImage back;
    ASSERT_TRUE(back.loadFromData(p.pictures[0], "PNG"));
    EXPECT_EQ(back.size(), QSize(60, 30));

    // Each page is a section of its own paper; the text never came as a picture.
    ASSERT_EQ(p.sections.size(), 2);
    EXPECT_EQ(p.sections[0].paper, QSize(11906, 16838));
    EXPECT_FALSE(p.sections[0].landscape);
    EXPECT_EQ(p.sections[1].paper, QSize(16838, 11906));
    EXPECT_TRUE(p.sections[1].landscape);
    // The two sections are parted by one break, and none follows the last page.
    EXPECT_EQ(p.text.count(u'\f'), 1);
}
