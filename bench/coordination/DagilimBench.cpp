// The distribution letter's mail step for 60 teachers with 25 students each: a PDF per teacher
// (each teacher's list read on its own, as the window does) against one run of the same layout
// over all 1,500 rows into one PDF, in the same run. The mail step must stay within twice the
// single run; the benchmark reports an error when it does not write 60 files.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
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

using namespace nuvri;

namespace {

constexpr int kOgretmen = 60;
constexpr int kOgrenci = 25;  // per teacher

class Okul {
public:
    Okul()
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        for (int i = 0; i < 40; ++i)
            db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Telefon) VALUES (?, ?, ?)"),
                       {QStringLiteral("İŞLETME %1").arg(i), QStringLiteral("Atatürk Bulvarı No: %1 Çankaya").arg(i),
                        QStringLiteral("312444%1").arg(i, 4, 10, QLatin1Char('0'))});
        for (int t = 0; t < kOgretmen; ++t) {
            const QString ad = QStringLiteral("Öğretmen%1").arg(t);
            const QString soyad = QStringLiteral("Soyadı%1").arg(t);
            db.execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                      "KO_ogretmen_bolum_adi, KO_Ogretmen_EPosta) VALUES (?, ?, 'Elektrik', ?)"),
                       {ad, soyad, QStringLiteral("ogretmen%1@okul.test").arg(t)});
            m_ogretmenler.push_back({{ad, soyad, QStringLiteral("Elektrik"), QStringLiteral("o@okul.test")},
                                     OgretmenEPostaDosyasi(ad, soyad, QStringLiteral("GorevFormu.PDF"))});
            for (int s = 0; s < kOgrenci; ++s)
                db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                          "Ogr_Koordinator_Ogretmen, ogr_calistigi_isyerinin_adi, ogr_bolum_adi, "
                                          "Ogr_Sinif, Ogr_CepTelAlanKodu, Ogr_CepTel) "
                                          "VALUES (?, 'Ayşe', 'Yıldırım', ?, ?, 'Elektrik', '11-A', '532', '1112233')"),
                           {QString::number(1000 + t * kOgrenci + s), ad + QStringLiteral(" ") + soyad,
                            QStringLiteral("İŞLETME %1").arg((t + s) % 40)});
        }
        islem.commit();
        QDir().mkpath(EPostaKlasoru());
    }

    std::vector<PdfOgretmeni> m_ogretmenler;
    QTemporaryDir m_klasor;
};

Okul& okul()
{
    static Okul o;
    return o;
}

const QString kDuzen = QStringLiteral("Act_KoordinatorOgrt_Listesi_B_1");

void BM_EPostaAdimi(benchmark::State& state)
{
    Okul& o = okul();
    std::vector<DagilimOgretmeni> hepsi;
    for (const PdfOgretmeni& p : o.m_ogretmenler)
        hepsi.push_back(p.ogretmen);
    const QString tekPdf = QDir(o.m_klasor.path()).filePath(QStringLiteral("hepsi.pdf"));
    bool eksik = false;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                const DagilimPostalari sonuc = DagilimPdfleriniYaz({1}, o.m_ogretmenler, {}, {}, kDuzen);
                eksik = eksik || sonuc.postalar.size() != kOgretmen;
            });
        },
        [&] {
            return bench::secondsOf([&] {
                // The same students read once and printed as one document.
                std::vector<DagilimSatiri> satirlar;
                for (const DagilimOgretmeni& t : hepsi) {
                    std::vector<DagilimSatiri> s = OgretmeninDagilimi(ogrenciDb(), t, {});
                    satirlar.insert(satirlar.end(), s.begin(), s.end());
                }
                DagilimMektubu isleyici({}, std::move(satirlar));
                report::Report rapor(KoordinatorRaporDuzeni(kDuzen), &isleyici);
                report::Collector toplayici;
                toplayici.append(rapor);
                toplayici.writePdf(tekPdf);
            });
        });
    if (eksik)
        state.SkipWithError("the mail step did not write a PDF for every teacher");
    if (state.counters["ratio"] > 2.0)
        state.SkipWithError("the mail step takes more than twice one run of the layout over all rows");
}

}  // namespace

BENCHMARK(BM_EPostaAdimi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
