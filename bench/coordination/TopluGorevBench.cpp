// The bulk duty-forms run in list mode, all seven forms ticked, A4, barcodes on, in March 2024
// under the weekly duty model, at two sizes: 30 teachers (1x) and 150 (5x). Each teacher has two
// workplaces (three students at each, on a Monday-to-Friday work-day pattern), visits the first
// on Mondays and Wednesdays and the second on Tuesdays; the weekly form covers the first week of
// March. The subject is what a clerk waits for: the run gathering every page into one collector
// and the collector written as one PDF by the program's writer, its text caches empty as at the
// first print of a session. The barcodes are allocated by a first run before the measure, as
// they are after the first print of a month.
//
// - BM_TopluGorevListesi/1 and /5: the subject against its floor, the same pages drawn the
//   plainest way onto Qt's PDF writer ("ratio"); above one and a half times the floor is
//   reported as an error.
// - BM_TopluGorevBuyumesi: the 1x and the 5x run in turn, "growth" the 5x time over the 1x time
//   pair by pair (5x the teachers, students and pages), "floor_growth" the floor's.
// - BM_TopluGorevBellegi/1 and /5: the program's own peak memory for one run with its PDF, the
//   maximum resident size of a process that builds the school and runs the forms once less that
//   of a process that only builds the school (the bench keeps no document of its own), and its
//   growth from 1x.
#include "bench/support/Bellek.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/OkulSatirlari.h"
#include "bench/support/PairedRatio.h"
#include "coordination/dutyforms/TopluGorevFormlari.h"
#include "core/settings/CalismaTakvimi.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/report/PagePainter.h"
#include "platform/report/TextMetrics.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>
#include <map>
#include <memory>

using namespace nuvri;

namespace {

constexpr int kOgretmen = 30; // at 1x
constexpr int kIsletme = 2;  // per teacher
constexpr int kOgrenci = 3;  // per workplace

class Okul {
public:
    explicit Okul(int boyut) : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("toplugorev")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        {
            db::Transaction islem(db);
            bench::BenchOkulYiliniYaz(db);
            db.execute(QStringLiteral("INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
                                      "VALUES ('G1', 'Hafta içi', '1111100')"));
            const QString sabah = QStringLiteral("111100000000000");
            const QString bos = QString(15, u'0');
            int no = 1000;
            for (int t = 0; t < kOgretmen * boyut; ++t) {
                const auto [ad, soyad] = bench::KoordinatorOgretmeniYaz(db, t);
                for (int i = 0; i < kIsletme; ++i) {
                    const QString isletme = bench::OgretmenIsletmesi(t, i);
                    db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Telefon, "
                                              "K_egitim_Sorumlusu) VALUES (?, 'Sanayi Cad. 5', '0312 111', 'Usta')"),
                               {isletme});
                    for (int s = 0; s < kOgrenci; ++s)
                        db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                                  "Ogr_Sinif, Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi, "
                                                  "Ogr_Koordinator_Ogretmen, ogr_calistigi_isyerinin_adi, "
                                                  "Ogr_Bolum_Adi, ogr_calistigi_ise_giris_tarihi, Ogr_IsletmeGunKodu) "
                                                  "VALUES (?, 'Ayşe', 'Yıldırım', '11-A', ?, ?, ?, ?, 'Elektrik', "
                                                  "'01092023', 'G1')"),
                                   {QString::number(no++), ad, soyad, ad + u' ' + soyad, isletme});
                    const QStringList maskeler = i == 0 ? QStringList{sabah, bos, sabah, bos, bos, bos, bos}
                                                        : QStringList{bos, sabah, bos, bos, bos, bos, bos};
                    QVariantList p{ad, soyad, isletme};
                    for (const QString& m : maskeler)
                        p << m;
                    db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, "
                                              "KG_Isletme_Adi, KG_Program_Saati1, KG_Program_Saati2, "
                                              "KG_Program_Saati3, KG_Program_Saati4, KG_Program_Saati5, "
                                              "KG_Program_Saati6, KG_Program_Saati7) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               p);
                }
            }
            islem.commit();
        }
        SabitBilgileriYukle();
        TakvimKaydet(TakvimOlustur(donemAyTablosu(), false));
        calismaAyi();
    }

    // Makes this school the working one again.
    void etkinlestir() const
    {
        bench::BenchOkulunaGec(m_klasor.path());
        calismaAyi();
    }

    TopluGorevListesi liste() const
    {
        TopluGorevListesi l(ogrenciDb());
        l.Yukle(QDate(2024, 3, 6));
        l.AySec(7, QStringLiteral("2024/Mart"));
        for (GorevFormuOgretmeni& o : l.gorev.ogretmenler)
            o.isaretli = true;
        for (TopluForm& f : l.formlar)
            f.isaretli = true;
        l.secenekler.barkod = true;
        return l;
    }

private:
    static void calismaAyi()
    {
        kurumAyarlari().gIsletmeGunleriTarihBazinda = false;
        oturum().gIslemAySirasi = 7;
        oturum().gIslemYili = 2024;
        oturum().gIslemAyi = 3;
    }

    QTemporaryDir m_klasor;
};

const Okul& okul(int boyut)
{
    return bench::BoyuttakiOkul<Okul>(boyut);
}

// The run as the clerk starts it: the pages and their PDF.
report::Document calistir(TopluGorevListesi& liste, const QString& pdf)
{
    report::Document belge = liste.ListeAl();
    if (!report::writePdf(belge, pdf))
        belge.clear();
    return belge;
}

// The pages of the first run at each size, which every later run must give again.
std::map<int, int> sayfalar;

// One timed run at the size with its floor; the barcodes are allocated by a first run.
bench::IkiSure olc(int boyut, bool& farkli)
{
    const Okul& o = okul(boyut);
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    TopluGorevListesi liste = o.liste();
    QTemporaryDir klasor(bench::BellekKlasoruSablonu(QStringLiteral("toplugorevpdf")));
    const QString pdf = klasor.filePath(QStringLiteral("program.pdf"));
    if (!sayfalar.count(boyut))
        sayfalar[boyut] = calistir(liste, pdf).pageCount();
    // The text caches emptied, as the month's first print meets them.
    int sayfa = 0;
    const bench::IkiSure s = bench::SogukBaskiyiOlc([&] { return liste.ListeAl(); }, pdf,
                                                    klasor.filePath(QStringLiteral("duz.pdf")), sayfa);
    farkli = farkli || sayfa <= 0 || sayfa != sayfalar[boyut];
    return s;
}

void BM_TopluGorevListesi(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    bench::boyuttaTabanaKarsi(
        state, olc, "the runs gave different pages", 1.5,
        "the forms take more than one and a half times the plain drawing of their pages");
    state.counters["pages"] = sayfalar[boyut];
}

void BM_TopluGorevBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc, "the runs gave different pages");
}

void BM_TopluGorevBellegi(benchmark::State& state)
{
    bench::BellekOlc(state, "toplu_gorev", QStringLiteral("calisma"),
                     static_cast<int>(state.range(0)));
}

// The two works of the measuring children: the school and the window's lists alone, and the
// same with one run and its PDF.
void kurulum(int boyut)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    TopluGorevListesi liste = okul(boyut).liste();
    benchmark::DoNotOptimize(liste.gorev.ogretmenler.size());
}

void birCalisma(int boyut)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    TopluGorevListesi liste = okul(boyut).liste();
    QTemporaryDir klasor(bench::BellekKlasoruSablonu(QStringLiteral("toplugorevpdf")));
    const report::Document belge = calistir(liste, klasor.filePath(QStringLiteral("program.pdf")));
    if (belge.isEmpty())
        std::exit(3);
}

}  // namespace

BENCHMARK(BM_TopluGorevListesi)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();
BENCHMARK(BM_TopluGorevBuyumesi)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_TopluGorevBellegi)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    if (const auto cocuk = bench::BellekCocuguysaCalistir(
            argc, argv, {{"kurulum", kurulum}, {"calisma", birCalisma}})) {
        TumVeritabanlariniKapat();
        return *cocuk;
    }
    return bench::benchmarklariCalistir(argc, argv);
}
