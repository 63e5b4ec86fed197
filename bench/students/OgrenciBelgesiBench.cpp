// The student certificate with photo into one PDF at two sizes, 1,000 ticked students (1x) and
// 5,000 (5x), one page each. The grid is filled as the window lists it (photo path in column
// 13); the run reads the layout as a first print reads it, lays the certificates out with their
// photos and writes the PDF by the program's writer, its text caches empty as at the first print
// of a session.
// - BM_OgrenciBelgesi/1 and /5: the certificates against their floor, the same pages (texts,
//   frames and photos) drawn the plainest way onto Qt's PDF writer ("ratio"); above one and a
//   half times the floor is reported as an error;
// - BM_OgrenciBelgesiBuyumesi: the 1x and the 5x run in turn, "growth" the 5x time over the 1x
//   time pair by pair, "floor_growth" the floor's.
#include "bench/support/Bellek.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/PairedRatio.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "students/documents/BelgeFotograflari.h"
#include "students/documents/OgrenciBelgesiRaporu.h"
#include "students/records/OgrenciFoto.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 1000; // at 1x

class Okul {
public:
    explicit Okul(int boyut)
    {
        bench::BenchOkuluAc(m_klasor.path());
        SabitBilgileriYukle();
        QDir().mkpath(OgrenciResimKlasoru());
        m_izgara.reset(IsaretIzgarasi(nullptr, QStringLiteral("spr_ogrenci"),
                                      QStringList(13, QString()), QList<double>(13, 10)));
        for (int i = 0; i < kOgrenciSayisi * boyut; ++i) {
            const QString tc = QString::number(20000000000LL + i);
            QImage foto(240, 320, QImage::Format_RGB32);
            foto.fill(QColor::fromHsv(i % 360, 120, 200));
            foto.save(OgrenciFotoYolu(tc), "JPG");
            SatirEkle(*m_izgara,
                      {QStringLiteral("1"), QStringLiteral("Ad%1 Soyad%1").arg(i), tc,
                       QStringLiteral("Hasan"), QStringLiteral("Fatma"), QStringLiteral("Çorum"),
                       QStringLiteral("05032008"), QStringLiteral("Bilişim Teknolojileri"),
                       QStringLiteral("Web Programcılığı"), QStringLiteral("11-A"),
                       QString::number(1000 + i), QStringLiteral("18.12.2026"),
                       OgrenciFotoJpg(tc)});
        }
    }
    const grid::SpreadGrid& izgara() const { return *m_izgara; }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

private:
    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_izgara;
};

// The certificates of every ticked student, as the window's print lays them out.
report::Document belgeler(const Okul& o)
{
    Ar_OgrenciBelgesi isleyici(o.izgara());
    report::Report rapor(
        GomuluRaporDuzeni(QStringLiteral("students"), Ar_OgrenciBelgesi::raporAdi()), &isleyici);
    return rapor.run();
}

// One run of the certificates at the size, cold, and its floor.
bench::IkiSure olc(int boyut, bool& farkli)
{
    const Okul& o = bench::BoyuttakiOkul<Okul>(boyut);
    int sayfa = 0;
    const bench::IkiSure s = bench::SogukBaskiyiOlc(
        [&] { return belgeler(o); }, o.dosya("belge.pdf"), o.dosya("duz.pdf"), sayfa);
    farkli = farkli || sayfa != kOgrenciSayisi * boyut;
    return s;
}

void BM_OgrenciBelgesi(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    bench::boyuttaTabanaKarsi(state, olc, "not one certificate per ticked student", 1.5,
                              "the certificates take more than one and a half times the plain "
                              "drawing of their pages");
    state.counters["pages"] = kOgrenciSayisi * boyut;
}

void BM_OgrenciBelgesiBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc, "not one certificate per ticked student");
}

// The peak memory of the print at 2,000 and 10,000 students (sizes 2 and 10): the certificates
// laid out and written to their PDF, in a process of its own, against the school and its grid
// alone.
void BM_OgrenciBelgesiBellegi(benchmark::State& state)
{
    bench::BellekOlc(state, "ogrenci_belgesi", QStringLiteral("belgeler"),
                     static_cast<int>(state.range(0)));
}

} // namespace

BENCHMARK(BM_OgrenciBelgesi)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_OgrenciBelgesiBuyumesi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_OgrenciBelgesiBellegi)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    // The works of the measuring children: the school and its grid, and the same with the print.
    const std::map<std::string, bench::BellekIsi> isler{
        {"kurulum",
         [](int boyut) {
             benchmark::DoNotOptimize(bench::BoyuttakiOkul<Okul>(boyut).izgara().maxRows());
         }},
        {"belgeler", [](int boyut) {
             const Okul& o = bench::BoyuttakiOkul<Okul>(boyut);
             if (!report::writePdf(belgeler(o), o.dosya("belge.pdf")))
                 std::exit(3);
         }}};
    return bench::pencereliBenchmarklariCalistir(argc, argv, isler);
}
