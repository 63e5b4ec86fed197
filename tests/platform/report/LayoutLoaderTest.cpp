// Layout files: what the loader builds, and how it reports a broken layout.
#include "platform/report/LayoutLoader.h"

#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace nuvri::report;

namespace {

// The name is appended as it stands after the slash, so it carries its extension and no leading
// slash.
QString fixture(const QString& name)
{
    return nuvri::test::sourceDir() + QStringLiteral("/tests/fixtures/report/") + name;
}

QByteArray wrap(const char* body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report name=\"R\" paper=\"9\">\n") + body
        + QByteArray("\n</report>\n");
}

}  // namespace

TEST(ReportLayoutLoader, BuildsSectionsGroupsAndControls)
{
    const Layout layout = loadLayout(fixture(QStringLiteral("GrupluListe.xml")));
    EXPECT_EQ(layout.name(), QStringLiteral("GrupluListe"));
    EXPECT_EQ(layout.paper().code, 9);
    EXPECT_EQ(layout.margins(), (Margins{1000, 1000, 1000, 1000}));
    EXPECT_EQ(layout.pageHeader().height(), 838);
    ASSERT_EQ(layout.groups().size(), 1u);
    const Group& g = *layout.groups()[0];
    EXPECT_EQ(g.field(), QStringLiteral("Isletme"));
    EXPECT_TRUE(g.newPageBefore());
    EXPECT_TRUE(g.resetPageNumber());
    EXPECT_EQ(g.keepTogether(), GroupKeepTogether::FirstDetail);
    EXPECT_EQ(g.footer().name(), QStringLiteral("GroupFooter1"));

    const Control* title = layout.control(QStringLiteral("lbl_baslik"));
    // A lookup that finds no control yields null; the test ends here instead of following the
    // pointer.
    ASSERT_NE(title, nullptr);
    // Letters such as Ö, Ğ and İ show that the text of the file was decoded with the right
    // encoding.
    EXPECT_EQ(title->text(), QStringLiteral("ÖĞRENCİ LİSTESİ"));
    EXPECT_TRUE(title->font().bold);
    EXPECT_DOUBLE_EQ(title->font().size, 12);
    const Control* amount = layout.control(QStringLiteral("FLD_TUTAR"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->kind(), ControlKind::Field);
    EXPECT_EQ(amount->format(), QStringLiteral("##,##0.00"));
    EXPECT_EQ(amount->hAlign(), HAlign::Right);
    EXPECT_EQ(amount->rect(), QRect(6000, 0, 3000, 400));
    const Control* pageSum = layout.control(QStringLiteral("FLD_SAYFA_TOPLAM"));
    EXPECT_EQ(pageSum->summary().func, SummaryFunc::Sum);
    EXPECT_EQ(pageSum->summary().scope, SummaryScope::Page);
    const Control* line = layout.control(QStringLiteral("LIN_UST"));
    EXPECT_EQ(line->kind(), ControlKind::Line);
    // A horizontal line is kept as a rectangle without height: it runs from x 0 to 9800 at y 800,
    // and its thickness of 20 is held apart in lineWidth.
    EXPECT_EQ(line->rect(), QRect(0, 800, 9800, 0));
    EXPECT_EQ(line->lineWidth(), 20);
    // The five blanks between the two spaced-out words must survive loading; a loader that
    // collapsed white space would fail here.
    EXPECT_EQ(layout.control(QStringLiteral("LBL_GENEL"))->text(), QStringLiteral("G E N E L     T O P L A M :"));
    EXPECT_EQ(layout.control(QStringLiteral("FLD_AD"))->border(), Border::all(10));
}

TEST(ReportLayoutLoader, ImagesBarcodesRichTextAndCustomPaper)
{
    nuvri::test::TempFolder dir;
    // The picture is 20 by 10 pixels while its control is 600 by 300, so the size checked further
    // down can only come from the picture file.
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The picture lies beside the layout, which names it as plain logo.png; finding it shows that
    // relative file names are resolved from the folder of the layout.
    ASSERT_TRUE(logo.save(dir.file(QStringLiteral("logo.png"))));
    QFile file(dir.file(QStringLiteral("Kart.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text has no XML declaration and is written as the UTF-8 bytes of the source, the
    // encoding XML assumes when none is declared.
    file.write(R"(<report name="Kart" paper="256" paperWidth="4800" paperHeight="3000" orientation="landscape">
  <detail height="2000">
    <image name="IMG_LOGO" x="0" y="0" width="600" height="300" file="logo.png" sizing="stretch"/>
    <image name="IMG_GOMULU" x="0" y="400" width="600" height="300">iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==</image>
    <barcode name="fldBarkodNo" x="700" y="0" width="3000" height="600" text="12345" symbology="code39" showText="true"/>
    <richText name="RTF_NOT" x="0" y="800" width="3000" height="400"><![CDATA[<b>Kalın</b> ve <i>eğik</i>]]></richText>
    <box name="BOX_CERCEVE" x="0" y="0" width="4000" height="1900" lineWidth="30" backColor="#f0f0f0"/>
  </detail>
</report>)");
    // Closing flushes what QFile still buffers; the loader opens the file again by its path and
    // could otherwise meet a shortened text.
    file.close();
    const Layout layout = loadLayout(file.fileName());
    EXPECT_EQ(layout.paper().code, 256);
    // Landscape swaps the two given sides whichever is longer: a width of 4800 and a height of
    // 3000 come out as 3000 by 4800.
    EXPECT_EQ(pageSizeTwips(layout.paper()), QSizeF(3000, 4800));
    EXPECT_EQ(layout.control(QStringLiteral("IMG_LOGO"))->image().size(), QSize(20, 10));
    EXPECT_EQ(layout.control(QStringLiteral("IMG_LOGO"))->imageSizing(), ImageSizing::Stretch);
    // This picture has no file attribute; it is decoded from the base64 text inside the element
    // and measures one pixel each way.
    EXPECT_EQ(layout.control(QStringLiteral("IMG_GOMULU"))->image().size(), QSize(1, 1));
    // The layout spells this name fldBarkodNo, so the lookup has to ignore case.
    const Control* barcode = layout.control(QStringLiteral("FLDBARKODNO"));
    EXPECT_EQ(barcode->symbology(), BarcodeSymbology::Code39);
    EXPECT_TRUE(barcode->showBarcodeText());
    EXPECT_EQ(barcode->text(), QStringLiteral("12345"));
    // The CDATA section keeps the tags as characters of the text; without it the parser would take
    // them for child elements.
    EXPECT_EQ(layout.control(QStringLiteral("RTF_NOT"))->text(), QStringLiteral("<b>Kalın</b> ve <i>eğik</i>"));
    EXPECT_EQ(layout.control(QStringLiteral("BOX_CERCEVE"))->backColor(), QColor(0xf0, 0xf0, 0xf0));
}

TEST(ReportLayoutLoader, BrokenLayoutsNameFileLineAndColumn)
{
    struct Case {
        const char* what;
        QByteArray xml;
        // Counted from 1 over the whole text handed to the loader, including the two lines wrap()
        // puts first.
        qint64 line;
        // A piece the error message has to contain. An empty one matches every message, which
        // leaves the wording of the XML parser's own errors open.
        const char* message;
    };
    const Case cases[] = {
        {"unclosed element", wrap("<detail height=\"300\">\n  <label name=\"A\" x=\"0\">\n</detail>"), 5, ""},
        {"unknown element", wrap("<detail height=\"300\">\n  <textbox name=\"A\"/>\n</detail>"), 4, "<textbox>"},
        {"unknown attribute", wrap("<detail height=\"300\">\n  <field name=\"A\" colour=\"red\"/>\n</detail>"), 4,
         "colour"},
        {"bad number", wrap("<detail height=\"3OO\"/>"), 3, "height"},
        {"bad paper", QByteArray("<report name=\"R\" paper=\"7\"/>"), 1, "7"},
        {"missing name", wrap("<pageHeader height=\"300\">\n\n  <label x=\"0\"/>\n</pageHeader>"), 5, "name"},
        {"duplicate name",
         wrap("<pageHeader height=\"300\"><label name=\"A\"/></pageHeader>\n<detail height=\"1\"><field name=\"a\"/></detail>"),
         4, "\"a\""},
        {"bad bool", wrap("<detail height=\"300\" canGrow=\"evet\"/>"), 3, "canGrow"},
        {"wrong root", QByteArray("<rapor/>"), 1, "<report>"},
        {"bad base64", wrap("<detail height=\"300\">\n<image name=\"I\">%%%</image>\n</detail>"), 4, "base64"},
        {"no columns", wrap("<detail height=\"300\" columns=\"0\"/>"), 3, "columns"},
        {"columns outside the detail", wrap("<pageHeader height=\"300\" columns=\"2\"/>"), 3, "columns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            loadLayoutFromXml(c.xml, QStringLiteral("/yol/Bozuk.xml"));
            // Reached only when the loader returns without throwing, so a fault that is silently
            // accepted fails the test.
            ADD_FAILURE() << "no error";
        } catch (const LayoutError& e) {
            // Nothing is read from this path; the loader gets the text directly and uses the path
            // to name the source in its errors.
            EXPECT_EQ(e.file(), QStringLiteral("/yol/Bozuk.xml"));
            EXPECT_EQ(e.line(), c.line);
            // Columns count from 1; the exact value is left open, so only a missing position
            // fails.
            EXPECT_GT(e.column(), 0);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
            // The text for the user shows the bare file name, while file() keeps the whole path.
            // For the bad number it has to start with "Rapor düzeni okunamadı: Bozuk.xml (satır 3,
            // sütun ".
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("Rapor düzeni okunamadı: Bozuk.xml (satır %1, sütun ").arg(c.line)))
                << e.text().toStdString();
        }
    }
    // A file that cannot be opened is reported through the same exception type, so callers need
    // one handler for both kinds of failure.
    try {
        loadLayout(QStringLiteral("/yok/Yok.xml"));
        ADD_FAILURE() << "no error";
    } catch (const LayoutError& e) {
        EXPECT_EQ(e.file(), QStringLiteral("/yok/Yok.xml"));
    }
}

TEST(ReportLayoutLoader, KeptLayoutsAreCopiesAndClearingTheCacheParsesAnew)
{
    const QString source = QStringLiteral("/yol/Kalan.xml");
    const QByteArray xml = wrap(R"(<detail height="300"><label name="LBL" text="Öğrenci İşleri"/></detail>)");
    const QByteArray changed = wrap(R"(<detail height="300"><label name="LBL" text="Değişen"/></detail>)");
    // Returns a QString by value, which still points at the same characters as the control's text
    // because QString shares its data until one side changes it. Equal constData() addresses
    // therefore mean that two layouts share one parsed text, and equal contents alone do not.
    const auto text = [](const Layout& layout) { return layout.control(QStringLiteral("LBL"))->text(); };

    // The same source and text again: a copy of the kept layout (its texts shared with it), which
    // a caller changes for itself alone.
    Layout first = loadLayoutFromXml(xml, source);
    const Layout kept = loadLayoutFromXml(xml, source);
    EXPECT_EQ(text(kept).constData(), text(first).constData());
    // Changes the caller's layout only; the next load of the same text must still give the caption
    // as parsed.
    first.control(QStringLiteral("LBL"))->setText(QStringLiteral("değişti"));
    EXPECT_EQ(text(loadLayoutFromXml(xml, source)), QStringLiteral("Öğrenci İşleri"));
    // Another text under the same source is read as it now is.
    const Layout other = loadLayoutFromXml(changed, source);
    EXPECT_EQ(text(other), QStringLiteral("Değişen"));
    // The changed text has been kept in its turn, so a second load of it shares the characters of
    // the first.
    EXPECT_EQ(text(loadLayoutFromXml(changed, source)).constData(), text(other).constData());

    // Cleared, the same text is parsed again (nothing shared with the earlier copy), and kept
    // from then on; the copies taken before stay whole.
    clearLayoutCache();
    const Layout fresh = loadLayoutFromXml(changed, source);
    EXPECT_EQ(text(fresh), QStringLiteral("Değişen"));
    // The address check is sound because other is still alive and holds its characters: a new
    // parse cannot be given the same memory by chance.
    EXPECT_NE(text(fresh).constData(), text(other).constData());
    EXPECT_EQ(text(loadLayoutFromXml(changed, source)).constData(), text(fresh).constData());
    // Layouts handed out earlier own their share of the data, so clearing the cache neither
    // empties them nor undoes the change made to first.
    EXPECT_EQ(text(kept), QStringLiteral("Öğrenci İşleri"));
    EXPECT_EQ(text(first), QStringLiteral("değişti"));
}

TEST(ReportLayoutLoader, LayoutPathsTakeOnlyPlainNames)
{
    // The path is the root, the folder and the name joined by slashes, with .xml added; letters
    // and underscores pass.
    EXPECT_EQ(layoutFilePath(QStringLiteral("/r"), QStringLiteral("students"), QStringLiteral("Act_OgrenciTanitim_Karti")),
              QStringLiteral("/r/students/Act_OgrenciTanitim_Karti.xml"));
    // A folder or name with a slash or a double dot yields an empty path instead of one that
    // leaves its folder, so callers have to check for empty.
    EXPECT_TRUE(layoutFilePath(QStringLiteral("/r"), QStringLiteral(".."), QStringLiteral("x")).isEmpty());
    EXPECT_TRUE(layoutFilePath(QStringLiteral("/r"), QStringLiteral("a"), QStringLiteral("../../etc/passwd")).isEmpty());
    EXPECT_TRUE(layoutFilePath(QStringLiteral("/r"), QStringLiteral("a/b"), QStringLiteral("x")).isEmpty());
}
