// The whole-year import from another program's folder on a school of 2,000 students (1x) and of
// 10,000 (5x), against the same work done the plain way, in one run: a source year database with
// as many students, each in a class and at one of 40 workplaces, with a year of dated attendance
// records (about forty a student), written with the test Jet writer; the school's year database in
// memory when /dev/shm is there.
//
// The import (every step, the twelve months' insurance rows included, one transaction), each
// time from the school as it was made, is measured against the same work done the plain way, in
// pairs within each iteration: the source's tables read by libmdb in this process (where the
// import's reader works in a helper process and reads its private copy), then the import's SQL
// on the school's files, recorded once, replayed on the bare engine on copies of them, which
// must leave the same rows as the import. Wall time, since the Jet reader works in a helper
// process. A median ratio above 2 is reported as an error: twice the floor, as for every work that
// reads an outside Jet file, which the program reads in a helper process under limits into a
// private copy (the reader's own limit over libmdb, bench/imports/JetBench).
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzJet.h"
#include "bench/support/PairedRatio.h"
#include "bench/support/SqlTabani.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/digerprogram/DigerProgramAktarimi.h"
#include "platform/db/Database.h"
#include "tests/imports/digerprogram/DigerProgramTestVerisi.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include <vector>

using namespace nuvri;
using namespace nuvri::test;

namespace {

constexpr int kOgrenci = 2000;

// The school and the other program's folder at a size: 1x is 2,000 students, 5x five times as many.
class Okul {
public:
    explicit Okul(int boyut)
        : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("digerprogram"))),
          m_ogrenci(kOgrenci * boyut)
    {
        bench::BenchOkuluAc(m_klasor.path());
        {
            db::Database& db = ogrenciDb();
            db::Transaction islem(db);
            bench::BenchOkulYiliniYaz(db);
            islem.commit();
        }
        etkinlestir();
        m_kaynak = m_klasor.path() + QStringLiteral("/Diger");
        kaynakYaz();
    }
    void etkinlestir() const
    {
        bench::BenchOkulunaGec(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gYazmaHakki = true;
        o.gOgrenciResimYolu = m_klasor.path() + QStringLiteral("/Resimler");
        o.gIslemYili = 2023;
        o.gIslemAyi = 10;
        SabitBilgileriYukle();
    }
    int ogrenci() const { return m_ogrenci; }
    const QString& kaynak() const { return m_kaynak; }
    QString dosya() const { return m_kaynak + QStringLiteral("/D0072324.MDB"); }

private:
    void kaynakYaz()
    {
        KaynakYil y;
        y.ekle(QStringLiteral("SigortaSabit"),
               {{QStringLiteral("BaslamaTarihi"), QDate(2023, 9, 11)},
                {QStringLiteral("BitisTarihi"), QDate(2024, 6, 21)}});
        for (int i = 0; i < 10; ++i)
            y.ekle(QStringLiteral("Siniflar"),
                   {{QStringLiteral("SinifKodu"), QStringLiteral("12-%1").arg(QChar(u'A' + i))},
                    {QStringLiteral("SeviyeNo"), 4},
                    {QStringLiteral("Gun03"), 1},
                    {QStringLiteral("Gun04"), 1},
                    {QStringLiteral("Gun05"), 1}});
        for (int i = 0; i < 40; ++i)
            y.ekle(QStringLiteral("Isletmeler"),
                   {{QStringLiteral("IsletmeGuid"), QStringLiteral("i%1").arg(i)},
                    {QStringLiteral("IsletmeAdi"), QStringLiteral("İŞLETME %1").arg(i)}});
        const QStringList kodlar{QStringLiteral("D"), QStringLiteral("SV"), QStringLiteral("İ"),
                                 QStringLiteral("ÖY"), QStringLiteral("F")};
        for (int i = 0; i < m_ogrenci; ++i) {
            const QString g = QStringLiteral("g%1").arg(i);
            y.ekle(QStringLiteral("Ogrenciler"),
                   {{QStringLiteral("OgrenciGuid"), g},
                    {QStringLiteral("OgrenciNumarasi"), QString::number(1000 + i)},
                    {QStringLiteral("OgrenciAdi"), QStringLiteral("Ad%1").arg(i)},
                    {QStringLiteral("OgrenciSoyadi"), QStringLiteral("Soyad%1").arg(i)},
                    {QStringLiteral("KimlikNumarasi"), QString::number(10000000000LL + i)},
                    {QStringLiteral("DogumTarihi"), QDate(2007, 3, 15)},
                    {QStringLiteral("Cinsiyeti"), i % 2},
                    {QStringLiteral("SigortaGirisTarihi"), QDate(2023, 9, 11)}});
            y.ekle(
                QStringLiteral("OgrenciSinif"),
                {{QStringLiteral("OgrenciGuid"), g},
                 {QStringLiteral("SinifKodu"), QStringLiteral("12-%1").arg(QChar(u'A' + i % 10))}});
            y.ekle(QStringLiteral("OgrenciIsletme"),
                   {{QStringLiteral("OgrenciGuid"), g},
                    {QStringLiteral("IsletmeGuid"), QStringLiteral("i%1").arg(i % 40)},
                    {QStringLiteral("GirisTarihi"), QDate(2023, 9, 11)}});
            // Four records a month, ten months, on weekdays; school and workplace records.
            for (int ay = 0; ay < 10; ++ay)
                for (int k = 0; k < 4; ++k) {
                    const QDate gun = QDate(2023, 9, 1).addMonths(ay).addDays(2 + (i + k * 7) % 26);
                    y.ekle(QStringLiteral("OgrenciDevam"),
                           {{QStringLiteral("OgrenciGuid"), g},
                            {QStringLiteral("DevamTarih"), gun},
                            {QStringLiteral("DevamOkulIsletme"),
                             k % 2 ? QStringLiteral("1") : QStringLiteral("0")},
                            {QStringLiteral("DevamKodu"), kodlar.at((i + k) % kodlar.size())}});
                }
        }
        digerSabitYaz(m_kaynak, {{QStringLiteral("2023-2024"), QStringLiteral("007")}},
                      {{QStringLiteral("007"), QStringLiteral("Atatürk MTAL")}});
        y.yaz(dosya());
    }

    QTemporaryDir m_klasor;
    int m_ogrenci;
    QString m_kaynak;
};

const Okul& okul(int boyut)
{
    return bench::BoyuttakiOkul<Okul>(boyut);
}

void BM_DigerProgramdanAktarim(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    const Okul& o = okul(boyut);
    digerprogram::AktarimSonucu sonuc;
    const auto aktar = [&] {
        sonuc = digerprogram::DigerProgramdanAktar(o.kaynak(), QStringLiteral("007"));
    };
    bench::SqlTabani taban(bench::BaglamDosyalari());
    taban.kaydet(aktar);
    if (!sonuc.tamam()) {
        state.SkipWithError((sonuc.red + sonuc.hata).toStdString().c_str());
        return;
    }
    int jetSatiri = 0;
    bench::pairedRatio(
        state,
        [&] {
            taban.programiGeriAl();
            return bench::secondsOf(aktar);
        },
        [&] {
            const double jet = bench::secondsOf([&] {
                jetSatiri = bench::JetTablolariniOku(o.dosya(), digerprogram::KaynakTablolari());
            });
            return jet + taban.oynat();
        });
    state.counters["size"] = boyut;
    state.counters["students"] = sonuc.ogrenci;
    state.counters["sgk_rows"] =
        ogrenciDb().scalar(QStringLiteral("SELECT count(*) FROM Ogrenci_SGK")).toDouble();
    state.counters["source_rows"] = jetSatiri;
    if (!sonuc.tamam() || sonuc.ogrenci != o.ogrenci())
        state.SkipWithError("the import did not finish");
    else if (jetSatiri < o.ogrenci() * 40)
        state.SkipWithError("libmdb did not read the source's rows");
    else if (taban.denetle(state, true, true))
        bench::sinirDenetle(state, 2, "more than twice libmdb and its SQL on the bare engine");
}

} // namespace

BENCHMARK(BM_DigerProgramdanAktarim)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
