// The Ziraat Bankası type 3 payment file (bank, branch and account) of 2,000 workplaces, written
// as the panel writes it (the records built and checked, encoded, written whole through a
// temporary file, the user told), against writing the same bytes with a QFile in the same run (a
// figure taken as a ratio). The program's writer puts the file on the disk before it renames it
// into place, so the reference does too (QFile, then fdatasync on its handle): what the ratio
// weighs is what the program adds to writing the bytes. The subject must stay within two and a
// half times that, else the benchmark reports an error. The counter "unsynced_ms" is the same
// QFile write left in the page cache, for comparison.
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/ZiraatDosyalari.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <unistd.h>

using namespace nuvri;

namespace {

constexpr int kSatirSayisi = 2000;

// A month's bank rows: workplaces under their own names and tax numbers, and account holders of
// two and three words under their identity numbers, with Turkish letters throughout.
std::vector<ZiraatSatiri> bankaSatirlari()
{
    std::vector<ZiraatSatiri> satirlar;
    for (int i = 1; i <= kSatirSayisi; ++i) {
        ZiraatSatiri s;
        s.sira = i;
        s.iban =
            QStringLiteral("TR%1000610051978645%2").arg(10 + i % 90).arg(i, 7, 10, QChar(u'0'));
        s.calisanSayisi = QString::number(3 + i % 40);
        s.ogrenciSayisi = QString::number(1 + i % 6);
        s.okulGunu = QString::number(20 * (1 + i % 6));
        s.tutar = 1234.56 + i;
        if (i % 3 == 0) {
            s.ad = QStringLiteral("ŞÜKRÜ ÇAĞLAR GÜNEŞ %1").arg(i);
            s.numara = QString::number(10000000000LL + i);
            const auto [ad, soyad] = AdSoyadAyir(s.ad);
            s.adAlani = ad.leftJustified(30, u' ', true);
            s.soyadAlani = soyad.leftJustified(60, u' ', true);
        } else {
            s.ad = QStringLiteral("ÖZGÜR İŞLETME SANAYİ VE TİCARET LİMİTED ŞİRKETİ %1").arg(i);
            s.numara = QString::number(1000000000LL + i);
            s.adAlani = s.ad;
            s.soyadAlani = QString(60, u' ');
        }
        satirlar.push_back(s);
    }
    return satirlar;
}

// The month's payment: its rows, the paying institution, the payment and the clock reading.
struct Ay {
    std::vector<ZiraatSatiri> satirlar = bankaSatirlari();
    ZiraatBankaBilgileri banka{QStringLiteral("ATATÜRK MTAL"), QStringLiteral("123"),
                               QStringLiteral("7"), QString()};
    ZiraatOdemeBilgileri odeme{QStringLiteral("2024 Mart DEVLET KATKISI İADE"),
                               QStringLiteral("05.04.2024")};
    QDateTime saat{QDate(2024, 4, 5), QTime(14, 7, 9)};

    ZiraatDosyasi hazirla() const
    {
        return ZiraatDosyasiHazirla(ZiraatDosyaTipi::Tip3HesapNo, banka, odeme, satirlar, saat);
    }
    bool olustur() const
    {
        return ZiraatDosyasiOlustur(ZiraatDosyaTipi::Tip3HesapNo, banka, odeme, satirlar, saat)
            .has_value();
    }
};

void BM_ZiraatTip3Dosyasi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    QTemporaryDir klasor;
    oturum().gProgramYolu = klasor.path();
    const Ay ay;

    // The reference writes exactly the bytes of the panel's file, prepared beforehand.
    const ZiraatDosyasi hazir = ay.hazirla();
    if (!hazir.hata.isEmpty()) {
        static std::string hata;
        hata = hazir.hata.toStdString();
        state.SkipWithError(hata.c_str());
        return;
    }
    // The synced write replaces its own earlier file, as the panel's write replaces the file of
    // the last round; the write left in the page cache has a file of its own, so the synced one
    // never finds its blocks not yet written (which would spare it the freeing of the old ones).
    const QString duzYol = klasor.filePath(QStringLiteral("duz.Txt"));
    const QString senkronsuzYol = klasor.filePath(QStringLiteral("senkronsuz.Txt"));

    bool tamam = true;
    std::vector<double> senkronsuz;
    bench::pairedRatio(
        state, [&] { return bench::secondsOf([&] { tamam = ay.olustur() && tamam; }); },
        [&] {
            senkronsuz.push_back(bench::secondsOf([&] {
                QFile f(senkronsuzYol);
                tamam = f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        f.write(hazir.baytlar) == hazir.baytlar.size() && tamam;
                f.close();
            }));
            return bench::secondsOf([&] {
                QFile f(duzYol);
                tamam = f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        f.write(hazir.baytlar) == hazir.baytlar.size() && f.flush() &&
                        ::fdatasync(f.handle()) == 0 && tamam;
                f.close();
            });
        });
    state.counters["unsynced_ms"] = bench::median(senkronsuz) * 1000;

    QFile yazilan(hazir.yol);
    if (!tamam || !yazilan.open(QIODevice::ReadOnly) || yazilan.readAll() != hazir.baytlar)
        state.SkipWithError("the file was not written as prepared");
    else if (state.counters["ratio"] > 2.5) {
        static std::string hata;
        hata = "the type 3 file takes " + std::to_string(state.counters["ratio"].value) +
               " times the QFile write (" + std::to_string(state.counters["subject_ms"].value) +
               " ms against " + std::to_string(state.counters["reference_ms"].value) +
               " ms), more than two and a half";
        state.SkipWithError(hata.c_str());
    }
    state.counters["bytes"] = static_cast<double>(hazir.baytlar.size());
    state.SetItemsProcessed(state.iterations() * kSatirSayisi);
}

// The records alone, composed and encoded in memory: the program's own share of the figure above.
void BM_ZiraatTip3Kayitlari(benchmark::State& state)
{
    const Ay ay;
    for (auto _ : state) {
        const ZiraatDosyasi d = ay.hazirla();
        benchmark::DoNotOptimize(d.baytlar.constData());
    }
    state.SetItemsProcessed(state.iterations() * kSatirSayisi);
}

} // namespace

BENCHMARK(BM_ZiraatTip3Kayitlari)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZiraatTip3Dosyasi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
