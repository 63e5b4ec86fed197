// Large documents: pictures held as their files and decoded where they are drawn, pages kept in
// the document's file and read back as they were laid out, and writes and prints the user stops
// that leave nothing behind.
#include "platform/report/Collector.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Picture.h"
#include "platform/report/Report.h"
#include "platform/report/ReportHandler.h"

#include "tests/platform/report/PageDump.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

using namespace nuvri::report;

namespace {

// A picture with something to tell its pixels apart: a gradient and a mark in one corner.
QImage drawing(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, c);
    g.setColorAt(1, Qt::white);
    p.fillRect(image.rect(), g);
    p.fillRect(0, 0, w / 4, h / 5, Qt::black);
    return image;
}

// What the engine made of a picture file before pages held files: the file read whole, turned
// by its orientation.
QImage readWhole(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

// A JPEG's bytes with an EXIF block saying the picture is stored turned a quarter to the left
// (orientation 6: shown, it is turned a quarter to the right), as a camera held upright stores it.
QByteArray withOrientationSix(const QByteArray& jpeg)
{
    const QByteArray tiff = QByteArray::fromHex("4d4d002a00000008"
                                                "0001"
                                                "011200030000000100060000"
                                                "00000000");
    QByteArray app1 = QByteArray::fromHex("ffe1");
    const int length = 2 + 6 + tiff.size();
    app1.append(char(length >> 8)).append(char(length & 0xff)).append("Exif\0\0", 6).append(tiff);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

class Pictures : public ::testing::Test {
protected:
    QString save(const char* name, const QImage& image, const char* format, bool turned = false)
    {
        const QString path = m_dir.file(QString::fromLatin1(name));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(image.save(&buffer, format));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(turned ? withOrientationSix(bytes) : bytes);
        return path;
    }
    nuvri::test::TempFolder m_dir;
};

} // namespace

TEST_F(Pictures, AFileIsDecodedOnlyWhereDrawnAndAsTheEngineReadIt)
{
    struct Case {
        const char* name;
        const char* format;
        bool turned;
    };
    const Case cases[] = {
        {"foto.jpg", "JPEG", false},
        {"foto.png", "PNG", false},
        {"foto.bmp", "BMP", false},
        // A camera's photo stored on its side: shown upright, so wider than high.
        {"yan.jpg", "JPEG", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = save(c.name, drawing(60, 80, Qt::darkGreen), c.format, c.turned);
        const QImage whole = readWhole(path);
        ASSERT_FALSE(whole.isNull());
        EXPECT_EQ(whole.size(), c.turned ? QSize(80, 60) : QSize(60, 80));
        const Picture picture = Picture::fromFile(path);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), whole.size());
        EXPECT_EQ(nuvri::test::pixelSum(picture.toImage()), nuvri::test::pixelSum(whole));
        // For a preview a quarter as large, no more pixels than it shows.
        const QImage small = picture.toImage(whole.size() / 4);
        EXPECT_LE(small.width(), whole.width() / 4 + 1);
        EXPECT_LE(small.height(), whole.height() / 4 + 1);
        EXPECT_GT(small.width(), 0);
        // Only a file that shows as it is stored can be embedded as it is.
        EXPECT_EQ(picture.embeddableData().isEmpty(), c.turned);
    }
}

TEST_F(Pictures, EveryPictureOfOneUnchangedFileIsOnePicture)
{
    const QString path = save("foto.jpg", drawing(40, 50, Qt::red), "JPEG");
    const Picture a = Picture::fromFile(path);
    EXPECT_EQ(Picture::fromFile(path).cacheKey(), a.cacheKey());
    // Another photo under the same name is another picture.
    save("foto.jpg", drawing(44, 50, Qt::blue), "JPEG");
    const Picture b = Picture::fromFile(path);
    EXPECT_NE(b.cacheKey(), a.cacheKey());
    EXPECT_EQ(b.size(), QSize(44, 50));
}

TEST_F(Pictures, NoFileAndNoPictureGiveNoPicture)
{
    QFile text(m_dir.file(QStringLiteral("metin.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("bu bir resim değil");
    text.close();
    EXPECT_TRUE(Picture::fromFile(text.fileName()).isNull());
    EXPECT_TRUE(Picture::fromFile(m_dir.file(QStringLiteral("yok.jpg"))).isNull());
    EXPECT_TRUE(Picture::fromFile(QString()).isNull());
    EXPECT_TRUE(Picture::fromData("resim değil").isNull());
}

TEST_F(Pictures, BytesDecodeAsQImageReadsThem)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    drawing(30, 20, Qt::magenta).save(&buffer, "PNG");
    const Picture picture = Picture::fromData(bytes);
    EXPECT_EQ(picture.size(), QSize(30, 20));
    EXPECT_EQ(nuvri::test::pixelSum(picture.toImage()),
              nuvri::test::pixelSum(QImage::fromData(bytes)));
    EXPECT_EQ(picture.embeddableData(), bytes);
}

namespace {

// One record a page: a name, a page number line, a photo file (two photos taking turns, one
// record without), a fixed picture of the layout's own, a bar code, a tick and a framed fill.
class Cards : public ReportHandler {
public:
    Cards(int records, QStringList photos) : m_records(records), m_photos(std::move(photos)) {}
    bool fetchData(Report& report) override
    {
        if (++m_at > m_records)
            return true;
        report.control(QStringLiteral("FLD_AD"))
            ->setValue(QStringLiteral("Öğrenci %1 Şahin").arg(m_at));
        Control* photo = report.control(QStringLiteral("IMG"));
        photo->clearImage();
        if (m_at % 5 != 0)
            photo->setImageFile(m_photos.at(m_at % m_photos.size()));
        report.control(QStringLiteral("BAR"))->setText(QStringLiteral("%1").arg(1000 + m_at));
        report.control(QStringLiteral("CHK"))->setChecked(m_at % 2 == 0);
        return false;
    }

private:
    int m_records;
    QStringList m_photos;
    int m_at = 0;
};

Layout cardLayout(const QByteArray& fixedPicture)
{
    Layout layout(QStringLiteral("Kartlar"));
    layout.setMargins({700, 500, 500, 500});
    Section& header = layout.pageHeader();
    header.setHeight(600);
    header.add(ControlKind::Label, QStringLiteral("LBL_SAYFA"), QRect(0, 0, 4000, 400))
        .setText(QStringLiteral("Sayfa [Page] / [Pages]"));
    header.add(ControlKind::Image, QStringLiteral("IMG_SABIT"), QRect(6000, 0, 800, 500))
        .setImageData(fixedPicture);
    Section& detail = layout.detail();
    detail.setHeight(14000);
    detail.setNewPageAfter(true);
    Control& name =
        detail.add(ControlKind::Field, QStringLiteral("FLD_AD"), QRect(0, 0, 5000, 400));
    name.setFont({defaultFontFamily(), 12, true, false, false});
    name.setBorder(Border::all(15));
    name.setBackColor(QColor(230, 240, 255));
    detail.add(ControlKind::Image, QStringLiteral("IMG"), QRect(6000, 0, 1559, 1843));
    detail.add(ControlKind::Barcode, QStringLiteral("BAR"), QRect(0, 600, 3000, 500));
    detail.add(ControlKind::CheckBox, QStringLiteral("CHK"), QRect(0, 1300, 3000, 300))
        .setText(QStringLiteral("Evet"));
    detail.add(ControlKind::Line, QStringLiteral("CIZGI"), QRect(0, 1800, 9000, 0));
    return layout;
}

// The residency limit for a scope.
class ResidentLimit {
public:
    explicit ResidentLimit(int pages) : m_before(Document::residentPageLimit())
    {
        Document::setResidentPageLimit(pages);
    }
    ~ResidentLimit() { Document::setResidentPageLimit(m_before); }

private:
    int m_before;
};

class KeptPages : public Pictures {
protected:
    void SetUp() override
    {
        m_photos = {save("a.jpg", drawing(240, 320, Qt::darkCyan), "JPEG"),
                    save("b.bmp", drawing(200, 260, Qt::darkRed), "BMP")};
        QBuffer buffer(&m_fixed);
        buffer.open(QIODevice::WriteOnly);
        drawing(40, 25, Qt::darkYellow).save(&buffer, "PNG");
    }
    Document cards(int records) const
    {
        Cards handler(records, m_photos);
        Report report(cardLayout(m_fixed), &handler);
        return report.run();
    }
    QStringList m_photos;
    QByteArray m_fixed;
};

} // namespace

TEST_F(KeptPages, PagesKeptInTheFileComeBackAsTheyWereLaidOut)
{
    const Document inMemory = cards(30);
    ASSERT_EQ(inMemory.pageCount(), 30);
    const QStringList expected = nuvri::test::documentDump(inMemory);
    ASSERT_TRUE(expected.join(u'\n').contains(QStringLiteral("[Sayfa 30 / 30]")));

    const ResidentLimit limit(3);
    const Document kept = cards(30);
    EXPECT_EQ(nuvri::test::documentDump(kept), expected);
    // Read back in any order, and again once they went out of memory.
    for (const int i : {29, 0, 17, 3, 29})
        EXPECT_EQ(nuvri::test::pageDump(kept.page(i)), nuvri::test::pageDump(inMemory.page(i)));
    EXPECT_EQ(kept.findText(QStringLiteral("öğrenci 27 şahin")), 26);

    // Gathered into a collector, copied or taken over, onto its paper or not, and the pages a
    // printer's range picks: the same pages.
    Collector collector;
    collector.append(kept, Collector::Placement::KeepOwnPaper);
    collector.append(cards(30));
    ASSERT_EQ(collector.pageCount(), 60);
    for (const int i : {0, 12, 29})
        EXPECT_EQ(nuvri::test::pageDump(collector.document().page(30 + i)),
                  nuvri::test::pageDump(inMemory.page(i)));
    QPrinter printer;
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2,29")));
    const Document chosen = pagesToPrint(kept, printer);
    ASSERT_EQ(chosen.pageCount(), 2);
    EXPECT_EQ(nuvri::test::pageDump(chosen.page(1)), nuvri::test::pageDump(inMemory.page(28)));
    // Whole-vector access reads every page back.
    EXPECT_EQ(kept.pages().at(21).items.size(), inMemory.page(21).items.size());
}

TEST_F(KeptPages, AKeptDocumentWritesTheSamePdf)
{
    const Document inMemory = cards(12);
    const ResidentLimit limit(2);
    const Document kept = cards(12);
    const QString a = m_dir.file(QStringLiteral("a.pdf"));
    const QString b = m_dir.file(QStringLiteral("b.pdf"));
    ASSERT_TRUE(writePdf(inMemory, a));
    ASSERT_TRUE(writePdf(kept, b));
    EXPECT_EQ(nuvri::test::pdfText(b), nuvri::test::pdfText(a));
    EXPECT_EQ(nuvri::test::runPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), b}),
              nuvri::test::runPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), a}));
}

TEST_F(KeptPages, AStoppedWriteLeavesNoFileAndAnOlderOneAsItWas)
{
    const Document doc = cards(8);
    const QString path = m_dir.file(QStringLiteral("Kartlar.pdf"));
    int asked = 0;
    const PageProgress stopAtThird = [&](int done, int total) {
        EXPECT_EQ(total, 8);
        asked = done;
        return done < 3;
    };
    EXPECT_EQ(writePdf(doc, path, stopAtThird), WriteOutcome::Stopped);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(QFile::exists(path));

    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("önceki dosya");
    older.close();
    EXPECT_EQ(writePdf(doc, path, stopAtThird), WriteOutcome::Stopped);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("önceki dosya"));
    older.close();

    // Qt's writer (what our writer leaves to it) stops the same way.
    EXPECT_EQ(writeQtPdf(doc, path, stopAtThird), WriteOutcome::Stopped);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("önceki dosya"));

    // Told every page when it goes on to the end.
    QString error;
    EXPECT_EQ(writePdf(
                  doc, path, [&](int done, int) { return (asked = done) > 0; }, &error),
              WriteOutcome::Written)
        << error.toStdString();
    EXPECT_EQ(asked, 8);
    EXPECT_TRUE(nuvri::test::pdfText(path).contains(QStringLiteral("Öğrenci 8 Şahin")));
}

TEST_F(KeptPages, AStoppedPrintSendsNothing)
{
    const Document doc = cards(6);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = m_dir.file(QStringLiteral("yazici.pdf"));
    printer.setOutputFileName(path);
    EXPECT_EQ(printDocument(doc, printer, [](int done, int) { return done < 2; }),
              WriteOutcome::Stopped);
    EXPECT_FALSE(QFile::exists(path));
}
