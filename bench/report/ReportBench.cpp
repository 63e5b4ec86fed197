// A 1,000-page report to PDF through the engine, against a plain QPdfWriter loop that
// draws the same 30,000 texts and boxes, in turn in one run ("ratio"); above one and a half
// times the loop is reported as an error.
// Beside it, our PDF writer against Qt's writer on the same pages: one file of 1,000 pages,
// and a mail run's 50 files of 20 pages each (where each file embeds its faces anew).
#include "bench/support/PairedRatio.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/report/RowSource.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/Units.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace nuvri::report;

namespace {

constexpr int kPages = 1000;
constexpr int kFields = 30;  // a page: three columns of ten framed texts

// Where field `f` (from 0) of a page lies, in twips from the top-left margin (700 twips).
QRect fieldRect(int f)
{
    return QRect((f % 3) * 3300, (f / 3) * 1300, 3200, 400);
}

// The text of field `f` on page `page` (from 0).
QString fieldText(int page, int f)
{
    return QStringLiteral("Öğrenci %1 / alan %2: İŞLETME").arg(page + 1).arg(f + 1);
}

// The floor: the same texts and frames drawn straight onto a QPdfWriter, the texts made before
// the clock starts. Returns the seconds the drawing took.
double plainPdfLoop(const QString& path, int pages)
{
    QStringList texts;
    for (int p = 0; p < pages; ++p)
        for (int f = 0; f < kFields; ++f)
            texts << fieldText(p, f);
    const QFont font = toQFont(FontSpec{});
    return nuvri::bench::secondsOf([&] {
        QPdfWriter writer(path);
        writer.setResolution(kTwipsPerInch);
        writer.setPageLayout(toQPageLayout(PaperSpec{}));
        QPainter painter(&writer);
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, 15));
        int i = 0;
        for (int p = 0; p < pages; ++p) {
            if (p > 0)
                writer.newPage();
            for (int f = 0; f < kFields; ++f) {
                const QRectF r = QRectF(fieldRect(f)).translated(700, 700);
                painter.drawRect(r);
                painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, texts.at(i++));
            }
        }
        painter.end();
    });
}

Layout benchLayout()
{
    Layout layout(QStringLiteral("Bench"));
    layout.setMargins({700, 700, 700, 700});
    Section& detail = layout.detail();
    detail.setHeight(16838 - 1400);  // one band fills one page
    for (int f = 0; f < kFields; ++f) {
        Control& c = detail.add(ControlKind::Field, QStringLiteral("FLD_%1").arg(f + 1), fieldRect(f));
        c.setDataField(QStringLiteral("F%1").arg(f + 1));
        c.setBorder(Border::all(15));
        c.setVAlign(VAlign::Middle);
    }
    return layout;
}

MemoryTable& benchData()
{
    static MemoryTable table = [] {
        QStringList columns;
        for (int f = 0; f < kFields; ++f)
            columns << QStringLiteral("F%1").arg(f + 1);
        MemoryTable t(columns);
        for (int p = 0; p < kPages; ++p) {
            QVariantList row;
            for (int f = 0; f < kFields; ++f)
                row << fieldText(p, f);
            t.addRow(row);
        }
        return t;
    }();
    return table;
}

void BM_EngineToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    MemoryTable& data = benchData();
    bool allPages = true;
    QString error;
    nuvri::bench::pairedRatio(
        state,
        [&] {
            return nuvri::bench::secondsOf([&] {
                Report report(benchLayout());
                report.setRowSource(&data);
                const Document doc = report.run();
                allPages = allPages && doc.pageCount() == kPages;
                if (!writePdf(doc, dir.filePath(QStringLiteral("engine.pdf")), &error) &&
                    error.isEmpty())
                    error = QStringLiteral("not written");
            });
        },
        [&] { return plainPdfLoop(dir.filePath(QStringLiteral("plain.pdf")), kPages); });
    state.counters["pages"] = kPages;
    if (!allPages)
        state.SkipWithError("wrong page count");
    else if (!error.isEmpty())
        state.SkipWithError(error.toUtf8().constData());
    else
        nuvri::bench::sinirDenetle(state, 1.5,
                                   "the engine takes more than 1.5 times the plain loop");
}

// The layout alone (no drawing), to see where the engine's time goes.
void BM_EngineLayoutOnly(benchmark::State& state)
{
    MemoryTable& data = benchData();
    for (auto _ : state) {
        Report report(benchLayout());
        report.setRowSource(&data);
        benchmark::DoNotOptimize(report.run().pageCount());
    }
}

// Our writer ("subject") against Qt's ("reference") on the same pages, per page.
void writersOnPages(benchmark::State& state, int files)
{
    QTemporaryDir dir;
    MemoryTable& data = benchData();
    Report report(benchLayout());
    report.setRowSource(&data);
    const Document all = report.run();
    std::vector<Document> parts(static_cast<size_t>(files));
    for (int p = 0; p < all.pageCount(); ++p)
        parts[static_cast<size_t>(p * files / all.pageCount())].appendPage(all.page(p));
    auto writeAll = [&](bool own) {
        return nuvri::bench::secondsOf([&] {
            for (size_t i = 0; i < parts.size(); ++i) {
                const QString path = dir.filePath(QStringLiteral("%1%2.pdf").arg(own ? QStringLiteral("own") : QStringLiteral("qt")).arg(i));
                if (!(own ? writePdf(parts[i], path) : writeQtPdf(parts[i], path)))
                    state.SkipWithError("not written");
            }
        }) / all.pageCount();
    };
    nuvri::bench::pairedRatio(state, [&] { return writeAll(true); }, [&] { return writeAll(false); });
    state.counters["pages"] = all.pageCount();
    state.counters["files"] = files;
}

void BM_OwnWriterOneFile(benchmark::State& state)
{
    writersOnPages(state, 1);
}

void BM_OwnWriterFiftyFiles(benchmark::State& state)
{
    writersOnPages(state, 50);
}

}  // namespace

BENCHMARK(BM_OwnWriterOneFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_OwnWriterFiftyFiles)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_EngineToPdf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_EngineLayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
