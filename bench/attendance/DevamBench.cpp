// The attendance entry windows against the same work done the plain way, in one
// run: five classes of 40 students, one teacher with 30 of them at one workplace, each with a
// month of codes, on a school built once (in memory when /dev/shm is there, so that the
// measure is the program's work and not the disk's).
//
// - the bulk window listing the five classes (every student's month refreshed and shown),
// - the bulk window saving all 200 ticked students after a clerk's typing (letters on three
//   days of every other student, listed from the stored rows first; each student's period and
//   insurance rows as one change) and showing the list again,
// - the teacher window filling the workplace of 30 students,
// each against its plain-way floor in pairs within each iteration, every run from the school as
// it was made: the same work's SQL, recorded once, replayed on the bare engine on a copy of the
// same files (which must leave the same rows as the window), and the cells the window showed put
// into a bare QTableWidget; a median ratio above 1.5 is reported as an error. Times are the
// thread's processor time (the school is in memory: there is no disk to wait for), so that other
// work on a shared machine does not decide them.
#include "attendance/entry/DevamsizlikGirisi.h"
#include "attendance/entry/Frm_TopluDevamsizlikIsleme.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzIzgara.h"
#include "bench/support/PairedRatio.h"
#include "bench/support/SqlTabani.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <vector>

using namespace nuvri;

namespace {

constexpr int kSinifSayisi = 5;
constexpr int kSinifMevcudu = 40;
constexpr int kIsletmeOgrencisi = 30;
const QString kOgretmen = QStringLiteral("Ahmet Yıldız");
const QString kIsletme = QStringLiteral("BETA MAKİNA LTD");

struct Ogrenci {
    QString no;
    QString adi;
    QString soyadi;
    QString sinif;
    QString tc;
};

QString gecici()
{
    return bench::BellekKlasoruSablonu(QStringLiteral("devam"));
}

class Okul {
public:
    Okul() : m_klasor(gecici())
    {
        bench::BenchOkuluAc(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gYazmaHakki = true;
        doldur();
        o.gIslemYili = 2024;
        o.gIslemAyi = 3;
        SabitBilgileriYukle();
    }
    const std::vector<Ogrenci>& ogrenciler() const { return m_ogrenciler; }
    // The teacher's students at the workplace.
    std::vector<Ogrenci> isletmeOgrencileri() const
    {
        return {m_ogrenciler.begin(), m_ogrenciler.begin() + kIsletmeOgrencisi};
    }

private:
    void doldur()
    {
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        db.execute(QStringLiteral(
            "INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
            "VALUES ('PZT-SAL', 'Pazartesi Salı', '1100000')"));
        db.execute(
            QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi) "
                           "VALUES ('Ahmet', 'Yıldız')"));
        const QString kodlar = QStringLiteral("XRİSKCF");
        for (int i = 0; i < kSinifSayisi * kSinifMevcudu; ++i) {
            const Ogrenci o{QString::number(1000 + i).rightJustified(10, u' '),
                            QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad%1").arg(i),
                            QStringLiteral("11-%1").arg(QChar(u'A' + i / kSinifMevcudu)),
                            QStringLiteral("%1").arg(10000000000LL + i)};
            const bool isletmede = i < kIsletmeOgrencisi;
            db.execute(
                QStringLiteral(
                    "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                    "Ogr_Mernis, ogr_calistigi_isyerinin_adi, ogr_calistigi_ise_giris_tarihi, "
                    "ogr_dogum_tarihi, Ogr_IsletmeGunKodu, Ogr_Koordinator_Ogretmen) "
                    "VALUES (?, ?, ?, ?, ?, ?, '01092023', '15032007', 'PZT-SAL', ?)"),
                {o.no, o.adi, o.soyadi, o.sinif, o.tc,
                 isletmede ? kIsletme : QStringLiteral("İŞLETME %1").arg(i % 20),
                 isletmede ? kOgretmen : QStringLiteral("Başka Öğretmen")});
            QString isletme(31, u' ');
            QString okul(31, u' ');
            isletme[3 + i % 20] = kodlar.at(i % kodlar.size());
            okul[5 + i % 20] = kodlar.at((i + 3) % kodlar.size());
            db.execute(QStringLiteral(
                           "INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, "
                           "D_Ogr_Adi, D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik) "
                           "VALUES ('2024', '3', 'Mart', ?, ?, ?, ?, ?)"),
                       {o.no, o.adi, o.soyadi, isletme, okul});
            m_ogrenciler.push_back(o);
        }
        islem.commit();
    }

    QTemporaryDir m_klasor;
    std::vector<Ogrenci> m_ogrenciler;
};

Okul& okul()
{
    static Okul o;
    return o;
}

// Measures a window's work against its floor in pairs, each iteration from the school as it was
// made: the work (`hazirla` readies the window, untimed and left out of the record), then the
// floor: the work's SQL, recorded once, replayed on the bare engine on a copy of the same files, and the cells the
// window's grid showed put into a bare QTableWidget. The iteration time is the window's; the
// ratio is the median of the pairs'. The floor must leave the same rows as the window (which,
// where it writes, `yazar`, must change some), and a median ratio above 1.5 is reported as an
// error.
void tabanaKarsiOlc(benchmark::State& state, bool yazar, const grid::SpreadGrid& izgara,
                    const std::function<void()>& hazirla, const std::function<void()>& pencere)
{
    bench::SqlTabani taban(bench::BaglamDosyalari());
    taban.kaydet(hazirla, pencere);
    QTableWidget tablo;
    tablo.show();
    double sql = 0;
    double hucre = 0;
    bench::pairedRatio(
        state,
        [&] {
            taban.programiGeriAl();
            hazirla();
            const double basla = bench::IslemciZamani();
            pencere();
            return bench::IslemciZamani() - basla;
        },
        [&] {
            const std::vector<QStringList> hucreler = bench::IzgaraMetinleri(izgara);
            const double s = taban.oynat(bench::IslemciZamani);
            const double h = bench::DuzTabloyaYaz(tablo, hucreler, bench::IslemciZamani);
            sql += s;
            hucre += h;
            return s + h;
        });
    state.counters["floor_sql_ms"] = 1000 * sql / double(state.iterations());
    state.counters["floor_cells_ms"] = 1000 * hucre / double(state.iterations());
    if (taban.denetle(state, yazar))
        bench::sinirDenetle(
            state, 1.5,
            "more than 1.5 times its SQL on the bare engine and its cells in a bare table");
}

void BM_TopluListeleme(benchmark::State& state)
{
    okul();
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    Frm_TopluDevamsizlikIsleme w;
    w.show();
    w.SiniflariIsaretle(true);
    // Each listing fills an empty grid, as the first listing of the classes does.
    tabanaKarsiOlc(
        state, true, *w.sprOgrenci(), [&] { w.sprOgrenci()->setMaxRows(0); },
        [&] { w.OgrencileriGoster(); });
    state.counters["students"] = w.sprOgrenci()->maxRows();
    if (w.sprOgrenci()->maxRows() != kSinifSayisi * kSinifMevcudu)
        state.SkipWithError("the five classes were not listed");
}

// What a clerk types before the save: on every other student three open days of the period,
// each a letter as typed ("x", "r", "i"), which the grid turns into its code; other days stay
// as listed.
int harfleriYaz(Frm_TopluDevamsizlikIsleme& w)
{
    const DonemGunleri gunler = DonemGunleriniHazirla();
    std::vector<int> acik;
    for (int i = 1; i <= kDevamGunSayisi; ++i)
        if (gunler[i].tarih.isValid() && !gunler[i].kapali)
            acik.push_back(i);
    const QString harfler[] = {QStringLiteral("x"), QStringLiteral("r"), QStringLiteral("i")};
    int yazilan = 0;
    for (int r = 1; r <= w.sprOgrenci()->maxRows(); r += 2)
        for (int k = 0; k < 3; ++k) {
            const int gun = acik[(std::size_t(r) * 5 + std::size_t(k) * 7) % acik.size()];
            w.sprOgrenci()->setText(r, Frm_TopluDevamsizlikIsleme::IlkGunSutunu + gun - 1,
                                    harfler[k]);
            ++yazilan;
        }
    return yazilan;
}

void BM_TopluKayit(benchmark::State& state)
{
    okul();
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    Frm_TopluDevamsizlikIsleme w;
    w.show();
    w.SiniflariIsaretle(true);
    w.OgrencileriGoster();
    int yazilan = 0;
    // Each run from the school as made: the clerk lists the classes, types, ticks every student
    // and saves.
    tabanaKarsiOlc(
        state, true, *w.sprOgrenci(),
        [&] {
            w.OgrencileriGoster();
            yazilan = harfleriYaz(w);
            w.OgrencileriIsaretle(true);
            dialoglar.queueAnswer(ui::Answer::Yes);
        },
        [&] { w.SeciliOgrencileriKaydet(); });
    state.counters["typed_days"] = yazilan;
    // A save that refused or failed a student says so in a box: then not every typed day was
    // stored, and the figure would be of less work.
    for (const ui::ScriptedDialogs::RecordedMessage& m : dialoglar.messages())
        if (m.message.title != u"DİKKAT") {
            state.SkipWithError(("the save did not store every student: " +
                                 m.message.text.toStdString())
                                    .c_str());
            return;
        }
    if (w.sprOgrenci()->maxRows() != kSinifSayisi * kSinifMevcudu)
        state.SkipWithError("the list was not shown again");
}

void BM_OgretmenIsletmesi(benchmark::State& state)
{
    okul();
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    DevamsizlikGirisi w;
    w.show();
    // The teacher's list writes nothing: the floor replays its reads.
    tabanaKarsiOlc(
        state, false, *w.sprOgrenci(), [] {}, [&] { w.OgrencileriGoster(); });
    state.counters["students"] = w.sprOgrenci()->maxRows();
    if (w.sprOgrenci()->maxRows() != kIsletmeOgrencisi)
        state.SkipWithError("the workplace's students were not listed");
}

} // namespace

BENCHMARK(BM_TopluListeleme)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_TopluKayit)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_OgretmenIsletmesi)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TumVeritabanlariniKapat();
    return 0;
}
