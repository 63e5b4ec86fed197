#include "tests/platform/report/PdfTools.h"

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace nuvri::test {

QString runPdfTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is not installed (scripts/setup installs poppler-utils)";
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& pdf)
{
    return runPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                    QStringLiteral("-")});
}

QString PdfLayout::pageText(int page) const
{
    QStringList list;
    for (const PdfWord& w : words) {
        if (w.page == page)
            list << w.text;
    }
    return list.join(QLatin1Char(' '));
}

PdfLayout pdfLayout(const QString& pdf)
{
    PdfLayout layout;
    const QString xhtml = runPdfTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                      QStringLiteral("-")});
    QXmlStreamReader xml(xhtml);
    auto number = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            layout.pages.emplace_back(number("width"), number("height"));
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord w;
            w.page = static_cast<int>(layout.pages.size()) - 1;
            w.box = QRectF(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            w.text = xml.readElementText();
            layout.words.push_back(w);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return layout;
}

}  // namespace nuvri::test
