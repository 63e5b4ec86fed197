// The monthly duty form's (Form 12) mail run, A4, barcodes on, at two sizes: 60 teachers (1x)
// and 300 (5x), with 40 visits each in March (two workplaces, one visit at each on 20 days). The
// run lists each teacher's visits (a student at each workplace checked once, the month's barcode
// looked up), lays out the form (two page groups a teacher: 38 lines and 2) and writes one PDF
// per teacher by the program's writer, its text caches empty as at the first print of a session.
// The barcodes are allocated by a first run before the measure, as after the month's first
// mailing.
// - BM_AylikGorevPdfGonderimi/1 and /5: the run against its floor, every teacher's same pages
//   drawn the plainest way onto Qt's PDF writer, a file per teacher ("ratio"); above one and a
//   half times the floor is reported as an error. Beside it, where the time goes: the lists
//   alone and the lists with the layout, per page;
// - BM_AylikGorevBuyumesi: the 1x and the 5x run in turn, "growth" the 5x time over the 1x time
//   pair by pair, "floor_growth" the floor's.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/OkulSatirlari.h"
#include "bench/support/PairedRatio.h"
#include "coordination/dutyforms/AylikGorevFormu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

using namespace nuvri;

namespace {

constexpr int kOgretmen = 60;  // at 1x
constexpr int kIsletme = 2;   // per teacher
constexpr int kGun = 20;      // visit days, one visit at each workplace

class Okul {
public:
    explicit Okul(int boyut) : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("aylikgorev")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        int no = 1000;
        for (int t = 0; t < kOgretmen * boyut; ++t) {
            const auto [ad, soyad] = bench::KoordinatorOgretmeniYaz(db, t);
            for (int i = 0; i < kIsletme; ++i) {
                const QString isletme = bench::OgretmenIsletmesi(t, i);
                db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                          "Ogr_Koordinator_Ogretmen, ogr_calistigi_isyerinin_adi, Ogr_Bolum_Adi) "
                                          "VALUES (?, 'Ayşe', 'Yıldırım', ?, ?, 'Elektrik')"),
                           {QString::number(no++), ad + u' ' + soyad, isletme});
                for (int g = 0; g < kGun; ++g)
                    db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, "
                                              "KG_Isletme_Adi, KG_Gittigi_Tarih, KG_Gittigi_Saat, KG_Dondugu_Saat) "
                                              "VALUES (?, ?, ?, ?, '09:00', '11:00')"),
                               {ad, soyad, isletme, QDate(2024, 3, 1 + g).toString(QStringLiteral("dd.MM.yyyy"))});
            }
        }
        islem.commit();
        SabitBilgileriYukle();
        calismaAyi();
    }

    void etkinlestir() const
    {
        bench::BenchOkulunaGec(m_klasor.path());
        calismaAyi();
    }

    AylikGorevListesi liste() const
    {
        AylikGorevListesi l(ogrenciDb());
        l.secenekler.barkod = true;
        l.secenekler.yardimci = QStringLiteral("Zehra Yardımcı");
        l.secenekler.listeTarihi = QStringLiteral("29.03.2024");
        l.secenekler.ayMetni = QStringLiteral("2024/Mart");
        l.ogretmen_yukle();
        for (GorevFormuOgretmeni& o : l.ogretmenler)
            o.isaretli = true;
        return l;
    }

private:
    static void calismaAyi()
    {
        kurumAyarlari().gIsletmeGunleriTarihBazinda = true;
        oturum().gIslemYili = 2024;
        oturum().gIslemAyi = 3;
    }

    QTemporaryDir m_klasor;
};

// The teachers whose run made files at each size in the first run, which every later run must
// give again.
std::map<int, std::optional<int>> postalar;

// Every teacher's pages as the run lays them out, a file per teacher drawn plainly: the floor.
double duzSayfalar(AylikGorevListesi& liste, int ogretmen)
{
    QTemporaryDir duz(bench::BellekKlasoruSablonu(QStringLiteral("duz")));
    double saniye = 0;
    liste.AyZiyaretleriniOku();
    for (int r = 1; r <= ogretmen; ++r) {
        liste.BAS_ROW = liste.BIT_ROW = r;
        liste.Dolu_Liste();
        saniye += bench::DuzSayfalariYaz(AylikGorevSayfalari(liste), duz.filePath(QStringLiteral("%1.pdf").arg(r)));
    }
    liste.AyZiyaretleriniBirak();
    return saniye;
}

// One timed mail run at the size with its floor; the barcodes are allocated by a first run.
bench::IkiSure olc(int boyut, bool& farkli)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    AylikGorevListesi liste = bench::BoyuttakiOkul<Okul>(boyut).liste();
    return bench::SogukGonderimiOlc(
        [&] { return static_cast<int>(AylikGorevPdfleriniYaz(liste).postalar.size()); },
        [&] { return duzSayfalar(liste, kOgretmen * boyut); }, postalar[boyut], farkli);
}

void BM_AylikGorevPdfGonderimi(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    const int ogretmen = kOgretmen * boyut;
    const bool ayni = bench::boyuttaTabanaKarsi(
        state, olc, "a teacher got no file", 1.5,
        "the mail run takes more than one and a half times the plain drawing of its pages");
    if (ayni && postalar[boyut] != ogretmen)
        state.SkipWithError("a teacher got no file");
    // The lists as the mail run builds them: the month's visits and codes read once, then each
    // teacher's list; and the same with the layout.
    AylikGorevListesi liste = bench::BoyuttakiOkul<Okul>(boyut).liste();
    const double listeSuresi = bench::secondsOf([&] {
        liste.AyZiyaretleriniOku();
        for (int r = 1; r <= ogretmen; ++r) {
            liste.BAS_ROW = liste.BIT_ROW = r;
            liste.Dolu_Liste();
        }
        liste.AyZiyaretleriniBirak();
    });
    int sayfa = 0;
    const double sayfalarSuresi = bench::secondsOf([&] {
        liste.AyZiyaretleriniOku();
        for (int r = 1; r <= ogretmen; ++r) {
            liste.BAS_ROW = liste.BIT_ROW = r;
            liste.Dolu_Liste();
            sayfa += AylikGorevSayfalari(liste).pageCount();
        }
        liste.AyZiyaretleriniBirak();
    });
    state.counters["pages"] = sayfa;
    state.counters["lists_ms_per_page"] = listeSuresi * 1000 / std::max(sayfa, 1);
    state.counters["lists_and_layout_ms_per_page"] = sayfalarSuresi * 1000 / std::max(sayfa, 1);
}

void BM_AylikGorevBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc, "a teacher got no file");
}

}  // namespace

BENCHMARK(BM_AylikGorevPdfGonderimi)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_AylikGorevBuyumesi)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    return bench::benchmarklariCalistir(argc, argv);
}
