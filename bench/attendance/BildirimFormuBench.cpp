// The PDF mailing run of the attendance notification form (Form 10), one A4 monthly form per
// workplace, at two sizes: 30 teachers and 3,000 students (1x) and 150 teachers and 15,000
// students (5x), 100 students each at five workplaces of 20. The run lists the students, reads
// their month rows, lays out and writes one PDF per teacher by the program's writer, its text
// caches empty as at the first print of a session. Each school is built once (in memory when
// /dev/shm is there); the barcodes are allocated by a first run before the measure.
// - BM_PdfGonderimi/1 and /5: the run against its floor, every teacher's same pages drawn the
//   plainest way onto Qt's PDF writer, a file per teacher ("ratio"); above one and a half
//   times the floor is reported as an error;
// - BM_PdfGonderimiBuyumesi: the 1x and the 5x run in turn, "growth" the 5x time over the 1x
//   time pair by pair, "floor_growth" the floor's.
#include "attendance/forms/BildirimCalismasi.h"
#include "attendance/forms/BildirimDosyalari.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/PairedRatio.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <map>

using namespace nuvri;

namespace {

constexpr int kOgretmenSayisi = 30; // at 1x
constexpr int kIsletmeBasina = 5;
constexpr int kIsletmeOgrencisi = 20;

class Okul {
public:
    explicit Okul(int boyut)
        : m_ogretmenSayisi(kOgretmenSayisi * boyut), m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("form10")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        doldur();
        calismaAyi();
        SabitBilgileriYukle();
    }

    void etkinlestir() const
    {
        bench::BenchOkulunaGec(m_klasor.path());
        calismaAyi();
    }

    BildirimSecimleri secim() const
    {
        BildirimSecimleri s;
        for (int t = 0; t < m_ogretmenSayisi; ++t) {
            BildirimOgretmeni o;
            o.isaretli = true;
            o.adi = QStringLiteral("Öğretmen%1").arg(t);
            o.soyadi = QStringLiteral("Yıldız");
            o.adSoyad = o.adi + u' ' + o.soyadi;
            o.eposta = QStringLiteral("ogretmen%1@okul.tr").arg(t);
            o.pdfYolu = BildirimPdfYolu(o.adi, o.soyadi);
            s.ogretmenler.push_back(o);
            for (int i = 0; i < kIsletmeBasina; ++i)
                s.isletmeler.push_back({true, isletme(t, i)});
        }
        s.alanlar = QStringList{QStringLiteral("BİLİŞİM")};
        s.listeTipi = 0;
        s.girdi.ayMetni = QStringLiteral("2024/Mart");
        s.girdi.belgeTarihi = QDate(2024, 4, 1);
        s.girdi.devamsizliklar = true;
        s.girdi.yarimGunler = true;
        s.girdi.barkod = true;
        return s;
    }

private:
    static void calismaAyi()
    {
        OturumBilgisi& o = oturum();
        o.gIslemYili = 2024;
        o.gIslemAyi = 3;
        o.gIslemAySirasi = 7;
    }

    static QString isletme(int t, int i) { return QStringLiteral("İŞLETME %1-%2 LTD").arg(t).arg(i); }

    void doldur()
    {
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        const QString kodlar = QStringLiteral("XRİSYCF");
        int no = 1000;
        for (int t = 0; t < m_ogretmenSayisi; ++t) {
            const QString adi = QStringLiteral("Öğretmen%1").arg(t);
            db.execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                      "KO_Ogretmen_EPosta) VALUES (?, 'Yıldız', ?)"),
                       {adi, QStringLiteral("ogretmen%1@okul.tr").arg(t)});
            for (int i = 0; i < kIsletmeBasina; ++i)
                for (int k = 0; k < kIsletmeOgrencisi; ++k, ++no) {
                    const QString numara = QString::number(no).rightJustified(10, u' ');
                    db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                              "Ogr_Sinif, Ogr_Mernis, ogr_calistigi_isyerinin_adi, "
                                              "ogr_calistigi_ise_giris_tarihi, Ogr_Koordinator_Ogretmen, Ogr_Bolum_Adi) "
                                              "VALUES (?, ?, ?, '11-A', ?, ?, '01092023', ?, 'BİLİŞİM')"),
                               {numara, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad%1").arg(no),
                                QString::number(10000000000LL + no), isletme(t, i), adi + QStringLiteral(" Yıldız")});
                    QString gunler(31, u' ');
                    gunler[no % 28] = kodlar.at(no % kodlar.size());
                    gunler[(no + 9) % 28] = kodlar.at((no + 3) % kodlar.size());
                    db.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, "
                                              "D_Ogr_Adi, D_Ogr_Soyadi, D_toplam_devamsizlik) "
                                              "VALUES ('2024', '3', 'Mart', ?, ?, ?, ?)"),
                               {numara, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad%1").arg(no), gunler});
                }
        }
        islem.commit();
    }

    int m_ogretmenSayisi;
    QTemporaryDir m_klasor;
};

// The teachers whose run made files at each size in the first run, which every later run must
// give again, and the pages of their files.
std::map<int, std::optional<int>> postalar;
std::map<int, int> sayfalar;

// One timed mailing at the size with its floor; the barcodes are allocated by a first run.
bench::IkiSure olc(int boyut, bool& farkli)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    const BildirimSecimleri secim = bench::BoyuttakiOkul<Okul>(boyut).secim();
    std::vector<BildirimSatiri> satirlar;
    return bench::SogukGonderimiOlc(
        [&] { return static_cast<int>(BildirimPdfleriniYaz(secim, satirlar).postalar.size()); },
        [&] {
            // The same pages, a file per teacher.
            QTemporaryDir duz(bench::BellekKlasoruSablonu(QStringLiteral("duz")));
            double saniye = 0;
            int sayfa = 0;
            for (const BildirimOgretmeni& o : secim.ogretmenler) {
                DevamsizlikBildirimListesi liste;
                OgretmenSatirlariniEkle(liste, o, secim);
                BildirimFormuGirdisi g = secim.girdi;
                g.satirlar = liste.satirlar;
                const report::Document d = BildirimFormuSayfalari(BildirimYerlesimi::AylikA4, g);
                sayfa += d.pageCount();
                saniye += bench::DuzSayfalariYaz(d, duz.filePath(o.adi + QStringLiteral(".pdf")));
            }
            sayfalar[boyut] = sayfa;
            return saniye;
        },
        postalar[boyut], farkli);
}

void BM_PdfGonderimi(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    const bool ayni = bench::boyuttaTabanaKarsi(
        state, olc, "a teacher got no file", 1.5,
        "the mail run takes more than one and a half times the plain drawing of its pages");
    state.counters["pages"] = sayfalar[boyut];
    if (ayni && postalar[boyut] != kOgretmenSayisi * boyut)
        state.SkipWithError("a teacher got no file");
}

void BM_PdfGonderimiBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc, "a teacher got no file");
}

} // namespace

BENCHMARK(BM_PdfGonderimi)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_PdfGonderimiBuyumesi)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    return bench::benchmarklariCalistir(argc, argv);
}
