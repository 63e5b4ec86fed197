// The title each layout gives its pages (the PDF's Title, the preview's caption): laid out with
// no records, as a run with empty data prints them, every layout must come out with a real
// document title, never the state's heading "T.C." nor a contract's article heading.
#include "platform/report/Layout.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>

namespace nuvri::test {
namespace {

// The title a layout's pages carry when it runs without records.
QString turetilenBaslik(const QString& yol)
{
    report::Layout duzen = report::loadLayout(yol);
    duzen.setPrintWhenEmpty(true);
    report::Report rapor(std::move(duzen));
    return rapor.run().title();
}

// A heading that names no document: the state's line, an article or clause heading, the caption
// over a signature ("Okul/Kurum Müdürünün").
bool belgeAdiDegil(const QString& baslik)
{
    static const QRegularExpression madde(
        QStringLiteral("^(MADDE|Madde)\\s*\\d+|^[IVX]+\\s*[-.]|^\\d+\\s*[-.)]|^[A-ZÇĞİÖŞÜ]\\)\\s"));
    static const QRegularExpression imzaBasligi(QStringLiteral("(nün|nin|nın|nun)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QString b = baslik.simplified();
    return b.isEmpty() || b == QStringLiteral("T.C.") || b == QStringLiteral("T.C") || madde.match(b).hasMatch() ||
           imzaBasligi.match(b).hasMatch();
}

TEST(DuzenBasliklari, HerDuzenGercekBirBelgeAdiTasir)
{
    int duzenSayisi = 0;
    QDirIterator it(sourceDir() + QStringLiteral("/reports"), {QStringLiteral("*.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    const bool dok = qEnvironmentVariableIsSet("NUVRI_DUZEN_BASLIKLARI");
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString baslik = turetilenBaslik(yol);
        ++duzenSayisi;
        if (dok)
            std::printf("%s\t%s\n", qPrintable(QFileInfo(yol).completeBaseName()), qPrintable(baslik));
        EXPECT_FALSE(belgeAdiDegil(baslik)) << QFileInfo(yol).fileName().toStdString() << ": \""
                                             << baslik.toStdString() << '"';
    }
    EXPECT_GT(duzenSayisi, 150);
}

}  // namespace
}  // namespace nuvri::test
