// Named text slots: their names, the school's text put into labels and rich texts (paragraphs,
// bold, escaping), an empty slot printed as rules that fill the control and never wrap, and the
// layout attribute that names the family.
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/TextSlots.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace nuvri::report;

namespace {

Layout maddeSayfasi()
{
    Layout layout(QStringLiteral("Madde"));
    layout.setMargins({850, 600, 850, 500});
    Section& d = layout.detail();
    d.setHeight(6000);
    Control& rtf = d.add(ControlKind::RichText, QStringLiteral("RTF_MADDE"), QRect(0, 0, 9000, 3000));
    rtf.font().size = 8.5;
    rtf.setText(QStringLiteral("<p><b>MADDE 5 – (İş kazası)</b><br/>{{slot: MADDE  5 }}</p>"
                               "<p><b>MADDE 6 –</b><br/>{{slot:MADDE 6}}</p>"));
    Control& label = d.add(ControlKind::Label, QStringLiteral("Label310"), QRect(0, 3100, 9000, 900));
    label.font().size = 8.5;
    label.setText(QStringLiteral("    (1) Ücret, başlangıçta ({{UCRET}}) TL'dir. {{slot:MADDE 8}}"));
    return layout;
}

QString metin(const Page& page, const char* ad)
{
    const PageItem* item = page.find(QString::fromLatin1(ad));
    return item ? item->text : QString();
}

TEST(TextSlots, NamesComeOnceInOrderWithTheirBlanksEvened)
{
    const Layout layout = maddeSayfasi();
    EXPECT_EQ(textSlotNames(layout), QStringList({QStringLiteral("MADDE 5"), QStringLiteral("MADDE 6"),
                                                  QStringLiteral("MADDE 8")}));
    EXPECT_EQ(textSlotNames(QStringLiteral("{{slot:A}} {{slot:B}} {{slot: A}} {{UCRET}} {{slot:}}")),
              QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(normalizedSlotName(QStringLiteral("  TEK   SAYFA\tMADDE 1 ")), QStringLiteral("TEK SAYFA MADDE 1"));
}

TEST(TextSlots, TheSchoolsTextKeepsItsParagraphsAndBoldAndPrintsAsText)
{
    Layout layout = maddeSayfasi();
    layout.setSlotTexts({{QStringLiteral("MADDE 5"),
                          QStringLiteral("(1) Öğrenci <işletmede> iş kazası\ngeçirirse **işveren** bildirir.\n\n"
                                         "(2) Sigorta primi {{UCRET}} & ödenir.")},
                         {QStringLiteral("MADDE 6"), QStringLiteral("Programa uyulur.")},
                         {QStringLiteral("MADDE 8"), QStringLiteral("Ücret **her ay**\n\nbaşında ödenir.")}});
    Report report(std::move(layout));
    report.setField(QStringLiteral("UCRET"), QStringLiteral("1.234,56"));
    const Document doc = report.run();
    ASSERT_EQ(doc.pageCount(), 1);
    const QString rtf = metin(doc.page(0), "RTF_MADDE");
    // Lines of one paragraph run on; paragraphs start new lines; the school's text is escaped,
    // its bold kept, a field token in it is text.
    EXPECT_TRUE(rtf.contains(QStringLiteral("<br/>(1) Öğrenci &lt;işletmede&gt; iş kazası geçirirse <b>işveren</b> "
                                            "bildirir.<br/>(2) Sigorta primi {{UCRET}} &amp; ödenir.</p>")))
        << rtf.toStdString();
    EXPECT_TRUE(rtf.contains(QStringLiteral("<br/>Programa uyulur.</p>")));
    // In a label the paragraphs are lines and the bold marks go; the layout's own field prints.
    EXPECT_EQ(metin(doc.page(0), "Label310"),
              QStringLiteral("    (1) Ücret, başlangıçta (1.234,56) TL'dir. Ücret her ay\nbaşında ödenir."));
    EXPECT_FALSE(doc.page(0).texts().join(u' ').contains(QStringLiteral("{{slot")));
}

TEST(TextSlots, AnEmptySlotIsRuledSpaceThatFitsTheControlWithoutWrapping)
{
    Layout layout = maddeSayfasi();
    // MADDE 6 has a text of blanks only: as empty as no text at all.
    layout.setSlotTexts({{QStringLiteral("MADDE 6"), QStringLiteral("  \n  ")}});
    const Control& rtf = *layout.control(QStringLiteral("RTF_MADDE"));
    const Control& label = *layout.control(QStringLiteral("Label310"));
    Report report(layout.clone());
    const Document doc = report.run();
    ASSERT_EQ(doc.pageCount(), 1);

    const QRegularExpression rule(QStringLiteral("_{8,}"));
    for (const auto& [control, slots] : {std::pair{&rtf, 2}, std::pair{&label, 1}}) {
        SCOPED_TRACE(control->name().toStdString());
        const bool html = control->kind() == ControlKind::RichText;
        const QString shown = metin(doc.page(0), control->name().toLatin1().constData());
        EXPECT_FALSE(shown.contains(u'[') || shown.contains(QStringLiteral("{{slot")));
        int rules = 0;
        for (auto m = rule.globalMatch(shown); m.hasNext(); m.next())
            ++rules;
        ASSERT_GT(rules, 0);
        // Each line of rules fits the width: its underscores are no wider than the control.
        const QString line = rule.match(shown).captured(0);
        EXPECT_LE(QFontMetricsF(toQFont(control->font())).horizontalAdvance(line), control->rect().width());
        // As many lines in each slot as the designed height holds, three at most.
        EXPECT_EQ(rules % slots, 0);
        const int lines = rules / slots;
        EXPECT_LE(lines, 3);
        const auto height = [&](const QString& text) {
            return html ? richTextHeight(text, control->font(), control->rect().width(), control->hAlign())
                        : textHeight(text, control->font(), control->rect().width(), true);
        };
        EXPECT_LE(height(shown), control->rect().height() + 0.5);
        const QString oneMore = html ? QString(shown).replace(QStringLiteral("</p>"), QStringLiteral("<br/>") + line + QStringLiteral("</p>"))
                                     : shown + u'\n' + line;
        if (lines < 3)
            EXPECT_GT(height(oneMore), control->rect().height());
    }
    // Both empty articles of the rich text get ruled space; rules after words start a line of
    // their own, so the justified line before them is not spread out.
    const QString shown = metin(doc.page(0), "RTF_MADDE");
    EXPECT_EQ(shown.count(QStringLiteral("</b><br/>__")), 2);
    EXPECT_TRUE(metin(doc.page(0), "Label310").contains(QStringLiteral("TL'dir. \n________")));
    EXPECT_EQ(fillTextSlots(QStringLiteral("<p>Öğrenciler, {{slot:A}} staj süresi {{slot:B}}</p>"), rtf, {})
                  .count(QRegularExpression(QStringLiteral("Öğrenciler, <br/>_+(<br/>_+)*<br/> staj süresi <br/>_+(<br/>_+)*</p>"))),
              1);
}

TEST(TextSlots, ALongTextGrowsItsControlAndThePageRunsOn)
{
    // One band per page, as the contract's pages are: the article grows, and the initial boxes
    // at the foot of the page go on to a new page rather than off the paper.
    Layout layout = maddeSayfasi();
    layout.detail().setHeight(15000);
    layout.detail().setKeepTogether(false);
    layout.control(QStringLiteral("Label310"))->setCanGrow(true);
    layout.detail().add(ControlKind::Box, QStringLiteral("BOX_PARAF"), QRect(0, 14000, 3000, 500));
    QString uzun;
    for (int i = 0; i < 100; ++i)
        uzun += QStringLiteral("Ücret her ayın başında öğrencinin hesabına yatırılır. ");
    layout.setSlotTexts({{QStringLiteral("MADDE 8"), uzun}});
    Report report(std::move(layout));
    const Document doc = report.run();
    ASSERT_EQ(doc.pageCount(), 2);
    const PageItem* madde = doc.page(0).find(QStringLiteral("Label310"));
    ASSERT_NE(madde, nullptr);
    EXPECT_GT(madde->rect.height(), 900 * 2.0);
    EXPECT_EQ(doc.page(0).find(QStringLiteral("BOX_PARAF")), nullptr);
    const PageItem* kutu = doc.page(1).find(QStringLiteral("BOX_PARAF"));
    ASSERT_NE(kutu, nullptr);
    EXPECT_LT(kutu->rect.bottom(), 16838 - 500);
}

TEST(TextSlots, TheLayoutNamesItsFamily)
{
    const Layout layout = loadLayoutFromXml(
        QByteArray("<report name=\"Madde\" texts=\"Sozlesme\"><detail height=\"500\">"
                   "<label name=\"L\" x=\"0\" y=\"0\" width=\"5000\" height=\"400\" text=\"{{slot:MADDE 1}}\"/>"
                   "</detail></report>"),
        QStringLiteral("Madde.xml"));
    EXPECT_EQ(layout.textFamily(), QStringLiteral("Sozlesme"));
    EXPECT_EQ(layout.clone().textFamily(), QStringLiteral("Sozlesme"));
    // The family names a file: no path in it.
    for (const char* ad : {"../Sozlesme", "Metin/Sozlesme", "Söz leşme"}) {
        SCOPED_TRACE(ad);
        EXPECT_THROW(loadLayoutFromXml(QByteArray("<report name=\"Madde\" texts=\"") + ad + "\"/>",
                                       QStringLiteral("Madde.xml")),
                     LayoutError);
    }
}

}  // namespace
