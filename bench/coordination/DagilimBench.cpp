// The distribution letter's mail step for 60 teachers with 25 students each: a PDF per teacher
// (each teacher's list read on its own, as the window does), its text caches and layouts cold as
// at the first print of a session, against its floor: every teacher's same pages drawn the
// plainest way onto Qt's PDF writer, a file each (DuzSayfalar), in the same run. The school (and
// the mail folder the step writes into) lives in the memory folder, as the floor's files do, so
// the step's syncs of each file are not the disk's figure. The mail step
// must stay within 1.5 times the floor; the benchmark reports an error when it does not write 60
// files or the floor drew other pages than it wrote.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/PairedRatio.h"
#include "coordination/letters/DagilimPostasi.h"
#include "coordination/teacherlists/KoordinatorRaporlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/report/Collector.h"
#include "platform/report/Report.h"
#include "settings/teachers/OgretmenFoto.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <optional>

using namespace nuvri;

namespace {

constexpr int kOgretmen = 60;
constexpr int kOgrenci = 25; // per teacher

class Okul {
public:
    Okul()
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        for (int i = 0; i < 40; ++i)
            db.execute(
                QStringLiteral(
                    "INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Telefon) VALUES (?, ?, ?)"),
                {QStringLiteral("İŞLETME %1").arg(i),
                 QStringLiteral("Atatürk Bulvarı No: %1 Çankaya").arg(i),
                 QStringLiteral("312444%1").arg(i, 4, 10, QLatin1Char('0'))});
        for (int t = 0; t < kOgretmen; ++t) {
            const QString ad = QStringLiteral("Öğretmen%1").arg(t);
            const QString soyad = QStringLiteral("Soyadı%1").arg(t);
            db.execute(
                QStringLiteral(
                    "INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                    "KO_ogretmen_bolum_adi, KO_Ogretmen_EPosta) VALUES (?, ?, 'Elektrik', ?)"),
                {ad, soyad, QStringLiteral("ogretmen%1@okul.test").arg(t)});
            m_ogretmenler.push_back(
                {{ad, soyad, QStringLiteral("Elektrik"), QStringLiteral("o@okul.test")},
                 OgretmenEPostaDosyasi(ad, soyad, QStringLiteral("GorevFormu.PDF"))});
            for (int s = 0; s < kOgrenci; ++s)
                db.execute(
                    QStringLiteral(
                        "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                        "Ogr_Koordinator_Ogretmen, ogr_calistigi_isyerinin_adi, ogr_bolum_adi, "
                        "Ogr_Sinif, Ogr_CepTelAlanKodu, Ogr_CepTel) "
                        "VALUES (?, 'Ayşe', 'Yıldırım', ?, ?, 'Elektrik', '11-A', '532', "
                        "'1112233')"),
                    {QString::number(1000 + t * kOgrenci + s), ad + QStringLiteral(" ") + soyad,
                     QStringLiteral("İŞLETME %1").arg((t + s) % 40)});
        }
        islem.commit();
        QDir().mkpath(EPostaKlasoru());
    }

    std::vector<PdfOgretmeni> m_ogretmenler;
    QTemporaryDir m_klasor{bench::BellekKlasoruSablonu(QStringLiteral("dagilim"))};
};

Okul& okul()
{
    static Okul o;
    return o;
}

const QString kDuzen = QStringLiteral("Act_KoordinatorOgrt_Listesi_B_1");

// A teacher's pages, as the mail step makes them.
report::Document ogretmenSayfalari(const DagilimOgretmeni& ogretmen)
{
    DagilimMektubu isleyici({}, DagilimOgrencileri({1}, {ogretmen}, {}));
    report::Report rapor(KoordinatorRaporDuzeni(kDuzen), &isleyici);
    report::Collector toplayici;
    toplayici.append(rapor);
    return toplayici.take();
}

void BM_EPostaAdimi(benchmark::State& state)
{
    Okul& o = okul();
    std::optional<int> ilk;
    bool farkli = false;
    int duzSayfa = 0;
    bench::tabanaKarsi(state, [&] {
        return bench::SogukGonderimiOlc(
            [&] {
                return int(
                    DagilimPdfleriniYaz({1}, o.m_ogretmenler, {}, {}, kDuzen).postalar.size());
            },
            [&] {
                // The same pages, a file per teacher.
                QTemporaryDir duz(bench::BellekKlasoruSablonu(QStringLiteral("duz")));
                double saniye = 0;
                duzSayfa = 0;
                for (std::size_t i = 0; i < o.m_ogretmenler.size(); ++i) {
                    const report::Document d = ogretmenSayfalari(o.m_ogretmenler[i].ogretmen);
                    saniye +=
                        bench::DuzSayfalariYaz(d, duz.filePath(QStringLiteral("%1.pdf").arg(i)));
                    duzSayfa += d.pageCount();
                }
                return saniye;
            },
            ilk, farkli);
    });
    int sayfa = 0;
    for (const PdfOgretmeni& p : o.m_ogretmenler)
        sayfa += bench::PdfSayfaSayisi(p.pdf);
    state.counters["files"] = ilk.value_or(0);
    state.counters["pages"] = sayfa;
    if (farkli || ilk != kOgretmen)
        state.SkipWithError("the mail step did not write a PDF for every teacher");
    else if (sayfa != duzSayfa)
        state.SkipWithError("the floor drew other pages than the mail step wrote");
    else
        bench::sinirDenetle(state, 1.5,
                            "the mail step takes more than 1.5 times its pages drawn plainly");
}

} // namespace

BENCHMARK(BM_EPostaAdimi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char** argv)
{
    return bench::pencereliBenchmarklariCalistir(argc, argv);
}
