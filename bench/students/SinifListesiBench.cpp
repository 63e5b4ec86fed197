// The class list of 2,000 students in 20 classes, on a year database built once in a temporary
// folder, measured in pairs within one run:
// - the filled list over the window's grid into a PDF, against the plain PDF loop drawing as
//   many pages of 30 texts read with one query (per page, within 2x);
// - its spreadsheet (the sheet built with a lookup per student, then written), against bare
//   libxlsxwriter writing the same cells and formats from one query (within 2x).
// A ratio above 2 is reported as an error.
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzPdfDongusu.h"
#include "bench/support/PairedRatio.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "students/lists/SinifListesi.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <memory>
#include <string>
#include <vector>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 2000;
constexpr int kSinifSayisi = 20;

class Okul {
public:
    Okul()
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        {
            db::Transaction islem(db);
            bench::BenchOkulYiliniYaz(db);
            for (int i = 0; i < kOgrenciSayisi; ++i)
                db.execute(
                    QStringLiteral(
                        "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                        "ogr_bolum_adi, ogr_calistigi_isyerinin_adi, Ogr_cinsiyeti, "
                        "Ogr_Dogum_Tarihi, Ogr_Sigorta_Giris_Tarihi, Ogr_SSK_No, "
                        "Ogr_Koordinator_Ogretmen) VALUES (?, ?, ?, ?, 'Bilişim', ?, ?, "
                        "'05032008', '16092024', ?, 'Ayşe Demir')"),
                    {QString::number(1000 + i), QStringLiteral("Ad%1").arg(i),
                     QStringLiteral("Soyad%1").arg(i),
                     QStringLiteral("11-%1").arg(i % kSinifSayisi),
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

private:
    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_izgara;
};

Okul& okul()
{
    static Okul o;
    return o;
}

void hataVer(benchmark::State& state)
{
    if (state.counters["ratio"] > 2) {
        const std::string tani = "more than twice the reference: ratio " +
                                 std::to_string(double(state.counters["ratio"])) + ", " +
                                 std::to_string(double(state.counters["subject_ms"])) + " ms against " +
                                 std::to_string(double(state.counters["reference_ms"])) + " ms";
        state.SkipWithError(tani.c_str());
    }
}

void BM_SinifListesiPdf(benchmark::State& state)
{
    int sayfa = 0;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                Act_SinifBaz isleyici(okul().izgara(), QStringLiteral("01.10.2024"));
                report::Report rapor(
                    GomuluRaporDuzeni(QStringLiteral("students"), Act_SinifBaz::raporAdi()),
                    &isleyici);
                const report::Document belge = rapor.run();
                sayfa = belge.pageCount();
                report::writePdf(belge, okul().dosya("liste.pdf"));
            });
        },
        [&] {
            return bench::DuzPdfDongusu(okul().dosya("duz.pdf"), sayfa);
        });
    state.counters["pages"] = sayfa;
    hataVer(state);
}
BENCHMARK(BM_SinifListesiPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The same cells and formats as the export, written straight with libxlsxwriter.
void yalinXlsx(const QString& yol)
{
    const grid::SpreadGrid& g = okul().izgara();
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
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                office::writeXlsx(SinifListesiTablosu(okul().izgara()), okul().dosya("liste.xlsx"));
            });
        },
        [&] { return bench::secondsOf([&] { yalinXlsx(okul().dosya("yalin.xlsx")); }); });
    hataVer(state);
}
BENCHMARK(BM_SinifListesiXlsx)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
