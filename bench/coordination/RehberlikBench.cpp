// The daily guidance form's mail run, two forms a page, at two sizes: 40 teachers (1x) and 200
// (5x), with 20 visits each (four workplaces, five dated visits at each in March). The run lists
// each teacher's visits (barcodes looked up, presence checked, workplace cards read), lays out
// the two-per-page layout and writes one PDF per teacher by the program's writer, its text
// caches empty as at the first print of a session. The barcodes are allocated by a first run
// before the measure, as they are after the first mailing of a month.
// - BM_RehberlikPdfGonderimi/1 and /5: the run against its floor, every teacher's same pages
//   drawn the plainest way onto Qt's PDF writer, a file per teacher ("ratio"); above one and a
//   half times the floor is reported as an error. Beside it, where the time goes: the lists
//   alone and the lists with the layout, per page, each with the run's reads;
// - BM_RehberlikBuyumesi: the 1x and the 5x run in turn, "growth" the 5x time over the 1x time
//   pair by pair, "floor_growth" the floor's.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/OkulSatirlari.h"
#include "bench/support/PairedRatio.h"
#include "coordination/dutyforms/RehberlikRaporlari.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <optional>

using namespace nuvri;

namespace {

constexpr int kOgretmen = 40; // at 1x
constexpr int kIsletme = 4;      // per teacher
constexpr int kZiyaret = 5;      // per workplace
constexpr int kOgrenci = 3;      // per workplace

class Okul {
public:
    explicit Okul(int boyut) : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("rehberlik")))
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
                db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_egitim_Sorumlusu) "
                                          "VALUES (?, ?, 'Usta Öğretici')"),
                           {isletme, QStringLiteral("Atatürk Bulvarı No: %1 Çankaya").arg(t * 10 + i)});
                for (int s = 0; s < kOgrenci; ++s, ++no)
                    db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                              "Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi, Ogr_Koordinator_Ogretmen, "
                                              "ogr_calistigi_isyerinin_adi, Ogr_Bolum_Adi, Ogr_Sinif) "
                                              "VALUES (?, 'Ayşe', 'Yıldırım', ?, ?, ?, ?, 'Elektrik', '11-A')"),
                               {QString::number(no), ad, soyad, ad + u' ' + soyad, isletme});
                for (int z = 0; z < kZiyaret; ++z)
                    db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, "
                                              "KG_Isletme_Adi, KG_Gittigi_Tarih, KG_Gittigi_Saat, KG_Dondugu_Saat) "
                                              "VALUES (?, ?, ?, ?, '09:00', '11:00')"),
                               {ad, soyad, isletme,
                                QDate(2024, 3, 4 + z * 5 + i).toString(QStringLiteral("dd.MM.yyyy"))});
            }
        }
        islem.commit();
        SabitBilgileriYukle();
        kurumAyarlari().gIsletmeGunleriTarihBazinda = true;
    }

    void etkinlestir() const
    {
        bench::BenchOkulunaGec(m_klasor.path());
        kurumAyarlari().gIsletmeGunleriTarihBazinda = true;
    }

    RehberlikListesi liste() const
    {
        RehberlikListesi l(ogrenciDb());
        l.secenekler.baslangic = QDate(2024, 3, 1);
        l.secenekler.bitis = QDate(2024, 3, 31);
        l.secenekler.listeTipi = RehberlikListeTipi::Sayfada2;
        l.secenekler.barkod = true;
        l.secenekler.aciklama = RehberlikVarsayilanAciklama();
        l.OgretmenleriYukle();
        for (GorevFormuOgretmeni& o : l.ogretmenler)
            o.isaretli = true;
        return l;
    }

private:
    QTemporaryDir m_klasor;
};

// The teachers whose run made files at each size in the first run, which every later run must
// give again.
std::map<int, std::optional<int>> postalar;

// One timed mail run at the size with its floor; the barcodes are allocated by a first run.
bench::IkiSure olc(int boyut, bool& farkli)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    RehberlikListesi liste = bench::BoyuttakiOkul<Okul>(boyut).liste();
    return bench::SogukGonderimiOlc(
        [&] { return static_cast<int>(RehberlikPdfleriniYaz(liste).postalar.size()); },
        [&] {
            // The same pages, a file per teacher.
            QTemporaryDir duz(bench::BellekKlasoruSablonu(QStringLiteral("duz")));
            double saniye = 0;
            for (int r = 1; r <= kOgretmen * boyut; ++r)
                if (const std::optional<report::Document> d = RehberlikOgretmenSayfalari(liste, r))
                    saniye += bench::DuzSayfalariYaz(*d, duz.filePath(QStringLiteral("%1.pdf").arg(r)));
            return saniye;
        },
        postalar[boyut], farkli);
}

void BM_RehberlikPdfGonderimi(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    const bool ayni = bench::boyuttaTabanaKarsi(
        state, olc, "a teacher got no file", 1.5,
        "the mail run takes more than one and a half times the plain drawing of its pages");
    if (ayni && postalar[boyut] != kOgretmen * boyut)
        state.SkipWithError("a teacher got no file");
    // Where the time goes: the lists and the layout alone, and the lists alone, per page, with the
    // run's one barcode lookup and one read of the students and visits.
    RehberlikListesi liste = bench::BoyuttakiOkul<Okul>(boyut).liste();
    EvrakBarkodCalismasi barkodlar;
    liste.TopluOkumalariOku();
    int sayfa = 0;
    const double sayfalarSuresi = bench::secondsOf([&] {
        for (int r = 1; r <= kOgretmen * boyut; ++r)
            if (const std::optional<report::Document> d = RehberlikOgretmenSayfalari(liste, r))
                sayfa += d->pageCount();
    });
    const double listeSuresi = bench::secondsOf([&] {
        for (int r = 1; r <= kOgretmen * boyut; ++r) {
            liste.BAS_ROW = liste.BIT_ROW = r;
            liste.BilgileriHazirla();
        }
    });
    state.counters["pages"] = sayfa;
    state.counters["lists_ms_per_page"] = listeSuresi * 1000 / std::max(sayfa, 1);
    state.counters["lists_and_layout_ms_per_page"] = sayfalarSuresi * 1000 / std::max(sayfa, 1);
}

void BM_RehberlikBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc, "a teacher got no file");
}

}  // namespace

BENCHMARK(BM_RehberlikPdfGonderimi)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_RehberlikBuyumesi)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    return bench::benchmarklariCalistir(argc, argv);
}
