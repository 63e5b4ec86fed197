// The introduction card (Form 5) for the ticked students with photos at two sizes, 2,000
// students at 100 workplaces (1x) and 10,000 at 500 (5x), on a year database built once per size
// in a temporary folder.
//
// The card runs as the window prints it: the layout read as a first print reads it, its run over
// the window's grid (one lookup of the student and of his workplace per page) and the pages
// written to a PDF by the program's writer, its text caches empty as at the first print of a
// session.
// - BM_TanitimKarti/1 and /5: the cards against their floor, the same pages (texts, frames and
//   photos) drawn the plainest way onto Qt's PDF writer ("ratio"); above one and a half times the
//   floor is reported as an error;
// - BM_TanitimKartiBuyumesi: the 1x and the 5x run in turn, "growth" the 5x time over the 1x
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
#include "platform/ui/ScriptedDialogs.h"
#include "students/documents/TanitimKartiRaporu.h"
#include "students/records/OgrenciFoto.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 2000; // at 1x
constexpr int kIsletmeSayisi = 100;

class Okul {
public:
    explicit Okul(int boyut)
    {
        bench::BenchOkuluAc(m_klasor.path());
        doldur(kOgrenciSayisi * boyut, kIsletmeSayisi * boyut);
        SabitBilgileriYukle();
        m_izgara.reset(OgrenciIzgarasi(nullptr, QStringLiteral("SpOgrenci")));
        for (const QVariantList& s :
             ogrenciDb().rows(QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi FROM "
                                             "OgrenciBilgisi ORDER BY Ogr_Numarasi")))
            SatirEkle(*m_izgara, {QStringLiteral("1"), s.at(0).toString().trimmed(),
                                  s.at(1).toString(), s.at(2).toString()});
    }
    const grid::SpreadGrid& izgara() const { return *m_izgara; }
    QString pdf(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

private:
    void doldur(int ogrenciler, int isletmeler)
    {
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        for (int i = 0; i < isletmeler; ++i)
            db.execute(
                QStringLiteral(
                    "INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Telefon) VALUES (?, ?, ?)"),
                {QStringLiteral("İŞLETME %1").arg(i),
                 QStringLiteral("Sanayi Sitesi %1. Blok No:%2").arg(i).arg(i + 3),
                 QStringLiteral("0312 444 %1").arg(1000 + i)});
        QDir().mkpath(OgrenciResimKlasoru());
        for (int i = 0; i < ogrenciler; ++i) {
            const QString tc = QString::number(20000000000LL + i);
            db.execute(
                QStringLiteral(
                    "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                    "Ogr_Mernis, "
                    "ogr_bolum_adi, ogr_dali, ogr_calistigi_isyerinin_adi, ogr_nufus_baba_adi, "
                    "ogr_nufus_ana_adi, ogr_nufus_dogum_yeri, ogr_nufus_dogum_tarihi, "
                    "ogr_nufus_kangrubu, "
                    "Ogr_Adresi2, ogr_adresi1, Ogr_Veli_Adi, ogr_nufus_ili, ogr_nufus_ilcesi, "
                    "ogr_calistigi_ise_giris_tarihi, ogr_ssk_no) VALUES (?, ?, ?, '11-A', ?, "
                    "'Bilişim', "
                    "'Web', ?, 'Hasan', 'Fatma', 'Çorum', '05032008', ?, 'Gül Sk. No:3', "
                    "'Çankaya / ANKARA', 'Hasan Kaya', 'ÇORUM', 'MERKEZ', '16092024', ?)"),
                {QString::number(1000 + i).rightJustified(10, u' '), QStringLiteral("Ad%1").arg(i),
                 QStringLiteral("Soyad%1").arg(i), tc,
                 QStringLiteral("İŞLETME %1").arg(i % isletmeler), QString::number(1 + i % 8),
                 QString::number(900000 + i)});
            QImage foto(240, 320, QImage::Format_RGB32);
            foto.fill(QColor::fromHsv(i % 360, 120, 200));
            foto.save(OgrenciFotoYolu(tc), "JPG");
        }
        islem.commit();
    }

    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_izgara;
};

// The cards of every ticked student, as the window's print lays them out.
report::Document kartlar(const Okul& o)
{
    Act_OgrenciTanitim_Karti isleyici(
        o.izgara(),
        {QStringLiteral("Mehmet Yılmaz"), QStringLiteral("01.10.2024"), {QStringLiteral("Not")}});
    report::Report rapor(
        GomuluRaporDuzeni(QStringLiteral("students"), Act_OgrenciTanitim_Karti::raporAdi()),
        &isleyici);
    return rapor.run();
}

// One run of the cards at the size, cold, and its floor.
bench::IkiSure olc(int boyut, bool& farkli)
{
    const Okul& o = bench::BoyuttakiOkul<Okul>(boyut);
    int sayfa = 0;
    const bench::IkiSure s = bench::SogukBaskiyiOlc([&] { return kartlar(o); }, o.pdf("kart.pdf"),
                                                    o.pdf("duz.pdf"), sayfa);
    farkli = farkli || sayfa != kOgrenciSayisi * boyut; // one card per ticked student
    return s;
}

void BM_TanitimKarti(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    bench::boyuttaTabanaKarsi(state, olc, "not one card per ticked student", 1.5,
                              "the cards take more than one and a half times the plain drawing "
                              "of their pages");
    state.counters["pages"] = kOgrenciSayisi * boyut;
}

void BM_TanitimKartiBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc, "not one card per ticked student");
}

// The peak memory of the print at 2,000 and 10,000 students: the cards laid out and written to
// their PDF, in a process of its own, against the school and its grid alone.
void BM_TanitimKartiBellegi(benchmark::State& state)
{
    bench::BellekOlc(state, "tanitim_karti", QStringLiteral("kartlar"),
                     static_cast<int>(state.range(0)));
}

} // namespace

BENCHMARK(BM_TanitimKarti)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_TanitimKartiBuyumesi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_TanitimKartiBellegi)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    // The works of the measuring children: the school and its grid, and the same with the print.
    const std::map<std::string, bench::BellekIsi> isler{
        {"kurulum",
         [](int boyut) {
             benchmark::DoNotOptimize(bench::BoyuttakiOkul<Okul>(boyut).izgara().maxRows());
         }},
        {"kartlar", [](int boyut) {
             const Okul& o = bench::BoyuttakiOkul<Okul>(boyut);
             if (!report::writePdf(kartlar(o), o.pdf("kart.pdf")))
                 std::exit(3);
         }}};
    if (const auto cocuk = bench::BellekCocuguysaCalistir(argc, argv, isler))
        return *cocuk;
    return bench::benchmarklariCalistir(argc, argv);
}
