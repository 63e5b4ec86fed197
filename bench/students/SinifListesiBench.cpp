// The class list at two sizes, 2,000 students in 20 classes (1x) and 10,000 in 100 (5x), on a
// year database built once per size in a temporary folder:
// - BM_SinifListesiPdf/1 and /5: the filled list over the window's grid, with its PDF written
//   by the program's writer and its text caches empty (as a clerk meets it), against its floor:
//   the same pages drawn the plainest way onto Qt's PDF writer ("ratio"), within one and a
//   half times;
// - BM_SinifListesiBuyumesi: the 1x and the 5x list in turn, "growth" the 5x time over the 1x
//   time pair by pair (5x the students, classes and pages), "floor_growth" the floor's;
// - BM_SinifListesiBellegi/1 and /5: the program's own peak memory for the list and its PDF
//   (the peak of a process that builds the school, its grid and the list, less that of one
//   that builds only the school and its grid), and its growth from 1x;
// - BM_SinifListesiXlsx/1 and /5: its spreadsheet (the sheet built with a lookup per student,
//   then written), against bare libxlsxwriter writing the same cells and formats from one query,
//   within one and a half times.
#include "bench/support/Bellek.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/PairedRatio.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/report/TextMetrics.h"
#include "students/lists/SinifListesi.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 2000; // at 1x
constexpr int kSinifSayisi = 20;

class Okul {
public:
    explicit Okul(int boyut)
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        {
            db::Transaction islem(db);
            bench::BenchOkulYiliniYaz(db);
            for (int i = 0; i < kOgrenciSayisi * boyut; ++i)
                db.execute(
                    QStringLiteral(
                        "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                        "ogr_bolum_adi, ogr_calistigi_isyerinin_adi, Ogr_cinsiyeti, "
                        "Ogr_Dogum_Tarihi, Ogr_Sigorta_Giris_Tarihi, Ogr_SSK_No, "
                        "Ogr_Koordinator_Ogretmen) VALUES (?, ?, ?, ?, 'Bilişim', ?, ?, "
                        "'05032008', '16092024', ?, 'Ayşe Demir')"),
                    {QString::number(1000 + i), QStringLiteral("Ad%1").arg(i),
                     QStringLiteral("Soyad%1").arg(i),
                     QStringLiteral("11-%1").arg(i % (kSinifSayisi * boyut)),
                     QStringLiteral("İŞLETME %1").arg(i % 100),
                     i % 2 ? QStringLiteral("K") : QStringLiteral("E"),
                     QString::number(900000 + i)});
            islem.commit();
        }
        m_izgara.reset(ListeOgrenciIzgarasi(nullptr, QStringLiteral("v1")));
        for (const QVariantList& s : db.rows(QStringLiteral(
                 "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, ogr_bolum_adi, "
                 "ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi ORDER BY Ogr_Sinif, Ogr_Numarasi")))
            SatirEkle(*m_izgara, {s.at(0).toString(), s.at(1).toString(), s.at(2).toString(),
                                  s.at(3).toString(), QString(), s.at(4).toString(),
                                  s.at(5).toString()});
    }
    const grid::SpreadGrid& izgara() const { return *m_izgara; }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

private:
    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_izgara;
};

const Okul& okul(int boyut)
{
    return bench::BoyuttakiOkul<Okul>(boyut);
}

// The filled list as the preview makes it.
report::Document doldur(const Okul& o)
{
    Act_SinifBaz isleyici(o.izgara(), QStringLiteral("01.10.2024"));
    report::Report rapor(GomuluRaporDuzeni(QStringLiteral("students"), Act_SinifBaz::raporAdi()),
                         &isleyici);
    return rapor.run();
}

// The filled list and its PDF.
report::Document liste(const Okul& o, const QString& pdf)
{
    report::Document belge = doldur(o);
    if (!report::writePdf(belge, pdf))
        belge.clear();
    return belge;
}

std::map<int, int> sayfalar;

// One list with its PDF at the size, cold, and its floor.
bench::IkiSure olc(int boyut, bool& farkli)
{
    const Okul& o = okul(boyut);
    int sayfa = 0;
    const bench::IkiSure s =
        bench::SogukBaskiyiOlc([&] { return doldur(o); }, o.dosya("liste.pdf"), o.dosya("duz.pdf"), sayfa);
    if (!sayfalar.count(boyut))
        sayfalar[boyut] = sayfa;
    farkli = farkli || sayfa <= 0 || sayfa != sayfalar[boyut];
    return s;
}

void BM_SinifListesiPdf(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    bench::boyuttaTabanaKarsi(
        state, olc, "the lists gave different pages", 1.5,
        "the list takes more than one and a half times the plain drawing of its pages");
    state.counters["pages"] = sayfalar[boyut];
}
BENCHMARK(BM_SinifListesiPdf)
    ->Arg(1)
    ->Arg(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_SinifListesiBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc, "the lists gave different pages");
}
BENCHMARK(BM_SinifListesiBuyumesi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);

void BM_SinifListesiBellegi(benchmark::State& state)
{
    bench::BellekOlc(state, "sinif_listesi", QStringLiteral("liste"),
                     static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SinifListesiBellegi)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same cells and formats as the export, written straight with libxlsxwriter.
void yalinXlsx(const grid::SpreadGrid& g, const QString& yol)
{
    QHash<QString, QVariantList> kayitlar;
    for (const QVariantList& s : ogrenciDb().rows(QStringLiteral(
             "SELECT trim(Ogr_Numarasi), Ogr_cinsiyeti, Ogr_Dogum_Tarihi, "
             "Ogr_Sigorta_Giris_Tarihi, Ogr_SSK_No, Ogr_Koordinator_Ogretmen FROM OgrenciBilgisi")))
        kayitlar.insert(s.at(0).toString(), s);
    lxw_workbook* kitap = workbook_new(QFile::encodeName(yol).constData());
    lxw_worksheet* sayfa = workbook_add_worksheet(kitap, nullptr);
    lxw_format* baslik = workbook_add_format(kitap);
    format_set_bold(baslik);
    format_set_pattern(baslik, LXW_PATTERN_SOLID);
    format_set_bg_color(baslik, 0xC0C0C0);
    format_set_border(baslik, LXW_BORDER_THIN);
    format_set_align(baslik, LXW_ALIGN_LEFT);
    format_set_align(baslik, LXW_ALIGN_VERTICAL_TOP);
    lxw_format* hucre = workbook_add_format(kitap);
    format_set_border(hucre, LXW_BORDER_THIN);
    format_set_align(hucre, LXW_ALIGN_LEFT);
    format_set_align(hucre, LXW_ALIGN_VERTICAL_TOP);
    lxw_format* metin = workbook_add_format(kitap);
    format_set_border(metin, LXW_BORDER_THIN);
    format_set_align(metin, LXW_ALIGN_LEFT);
    format_set_align(metin, LXW_ALIGN_VERTICAL_TOP);
    format_set_num_format(metin, "@");
    for (int s = 0; s < 12; ++s)
        worksheet_write_string(sayfa, 0, static_cast<lxw_col_t>(s), "Başlık", baslik);
    for (int satir = 1; satir <= g.maxRows(); ++satir) {
        const QString numara = g.text(satir, 1).trimmed();
        const QVariantList k = kayitlar.value(numara);
        const QStringList degerler{numara, g.text(satir, 2), g.text(satir, 3),
                                   k.value(1).toString(), k.value(2).toString(),
                                   k.value(3).toString(), k.value(4).toString(),
                                   g.text(satir, 4), g.text(satir, 6), g.text(satir, 7),
                                   k.value(5).toString()};
        worksheet_write_number(sayfa, static_cast<lxw_row_t>(satir), 0, satir, hucre);
        for (int s = 1; s < 12; ++s)
            worksheet_write_string(sayfa, static_cast<lxw_row_t>(satir), static_cast<lxw_col_t>(s),
                                   degerler.at(s - 1).toUtf8().constData(),
                                   s == 1 || (s >= 5 && s <= 7) ? metin : hucre);
    }
    worksheet_freeze_panes(sayfa, 1, 0);
    workbook_close(kitap);
}

void BM_SinifListesiXlsx(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    bench::pairedRatio(
        state,
        [&] {
            const Okul& o = okul(boyut);
            return bench::secondsOf(
                [&] { office::writeXlsx(SinifListesiTablosu(o.izgara()), o.dosya("liste.xlsx")); });
        },
        [&] {
            const Okul& o = okul(boyut);
            return bench::secondsOf([&] { yalinXlsx(o.izgara(), o.dosya("yalin.xlsx")); });
        });
    state.counters["size"] = boyut;
    bench::sinirDenetle(state, 1.5,
                        "the spreadsheet takes more than one and a half times bare libxlsxwriter");
}
BENCHMARK(BM_SinifListesiXlsx)
    ->Arg(1)
    ->Arg(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    // The works of the measuring children: the school and its grid, and the same with the list.
    const std::map<std::string, bench::BellekIsi> isler{
        {"kurulum", [](int boyut) { benchmark::DoNotOptimize(okul(boyut).izgara().maxRows()); }},
        {"liste", [](int boyut) {
             const Okul& o = okul(boyut);
             if (liste(o, o.dosya("liste.pdf")).isEmpty())
                 std::exit(3);
         }}};
    if (const auto cocuk = bench::BellekCocuguysaCalistir(argc, argv, isler))
        return *cocuk;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
