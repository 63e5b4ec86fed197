// The state contribution of a month over two schools of 1,000 students each, trained at 200
// workplaces that both schools list (1x; 5,000 students at 1,000 workplaces each at 5x), on year
// databases built once per size in a temporary folder.
//
// The engine's part is every student through the insurance-day engine in payroll mode once
// (each school visited once). The full run (the window's "KATKI PAYI HESAPLA", the month and
// its schools loaded) does that and more: collecting the workplaces, the amounts, and
// replacing the month's stored rows in both schools and Kurum.mdb in one change. It must stay
// within 1.5 times the engine's part as measured in the same run (the engine's benchmark runs
// first), else it reports an error. Its plain-way floor is the same run's SQL replayed on the
// bare engine (BM_KatkiAyiSqlTabani, at 1x and 5x).
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "bench/support/SqlTabani.h"
#include "core/schema/Templates.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "payroll/contribution/KatkiDonemi.h"
#include "payroll/contribution/KatkiKayitlari.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

#include <chrono>
#include <vector>

using namespace nuvri;

namespace {

constexpr int kOkulSayisi = 2;
constexpr int kOgrenciSayisi = 1000; // per school, at 1x
constexpr int kIsletmeSayisi = 200;  // at 1x

struct Ogrenci {
    QString no;
    QString adi;
    QString soyadi;
    QString tc;
};

QString okulNo(int okul)
{
    return QString::number(okul);
}

class Kurum {
public:
    explicit Kurum(int boyut) : m_boyut(boyut)
    {
        baglam();
        OturumBilgisi& o = oturum();
        schema::YeniKurumVeritabani(KurumVeritabaniYolu());
        db::Database kurum = db::Database::open(KurumVeritabaniYolu());
        for (int okul = 1; okul <= kOkulSayisi; ++okul) {
            kurum.execute(
                QStringLiteral(
                    "INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                {okulNo(okul), QStringLiteral("OKUL %1").arg(okul), o.gDersYili});
            schema::YeniYilVeritabani(YilVeritabaniYolu(okulNo(okul), o.gDersYili));
            db::Database yil = db::Database::open(YilVeritabaniYolu(okulNo(okul), o.gDersYili));
            doldur(yil, okul);
        }
        kurum.close();
        VeritabaniAc();
        SabitBilgileriYukle();
    }
    // Makes this size's schools the working ones again.
    void etkinlestir()
    {
        VeritabaniKapat();
        baglam();
        VeritabaniAc();
        SabitBilgileriYukle();
    }
    const std::vector<Ogrenci>& ogrenciler(int okul) const { return m_ogrenciler[okul - 1]; }
    int ogrenciSayisi() const { return kOgrenciSayisi * m_boyut; }
    int isletmeSayisi() const { return kIsletmeSayisi * m_boyut; }

private:
    void baglam()
    {
        CalismaBaglamiKur(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gOkulNo = QStringLiteral("1");
        o.gOkulAdi = QStringLiteral("OKUL 1");
        o.gDersYili = QStringLiteral("2023-2024");
        o.gYazmaHakki = true;
        o.gIslemYili = 2024;
        o.gIslemAyi = 3;
    }

    void doldur(db::Database& db, int okul)
    {
        db::Transaction islem(db);
        db.execute(QStringLiteral("DELETE FROM SABIT_BILGILER"));
        db.execute(
            QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Donem_Baslama_Tarihi, "
                           "SB_Donem_Bitis_Tarihi) VALUES (?, '20230911', '20240621')"),
            {okul});
        db.execute(QStringLiteral("DELETE FROM AsgariUcret"));
        QDate ay(2023, 9, 1);
        for (int sira = 1; sira <= 14; ++sira, ay = ay.addMonths(1))
            db.execute(
                QStringLiteral("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, "
                               "AsgariUcret_AyKodu, AsgariUcret_Tutar, AsgariUcret_Gunluk, "
                               "KucukIsletme_OdenecekUcret, KucukIsletme_DevletKatkisi, "
                               "BuyukIsletme_OdenecekUcret, BuyukIsletme_DevletKatkisi) "
                               "VALUES (?, ?, ?, 20002.5, 666.75, 5000, 1500, 8500, 2550)"),
                {sira, ay.year(), ay.month()});
        for (int i = 0; i < isletmeSayisi(); ++i)
            db.execute(
                QStringLiteral(
                    "INSERT INTO isletme_Bilgisi (K_Adi, K_isletme_Tipi, K_KatkiPayiIstemiyor, "
                    "K_Personel_Sayisi, K_BankaID) VALUES (?, '2', 0, ?, 1)"),
                {QStringLiteral("İŞLETME %1").arg(i), 5 + (i % 40)});
        const QString kodlar = QStringLiteral("XRİSKCFUY");
        std::vector<Ogrenci>& liste = m_ogrenciler[okul - 1];
        for (int i = 0; i < ogrenciSayisi(); ++i) {
            Ogrenci o{QString::number(1000 + i).rightJustified(10, u' '),
                      QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad%1").arg(i),
                      QStringLiteral("%1").arg(10000000000LL + okul * 100000 + i)};
            db.execute(
                QStringLiteral(
                    "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                    "Ogr_Mernis, ogr_calistigi_isyerinin_adi, ogr_calistigi_ise_giris_tarihi, "
                    "ogr_dogum_tarihi) VALUES (?, ?, ?, '11-A', ?, ?, '01092023', '15032007')"),
                {o.no, o.adi, o.soyadi, o.tc,
                 QStringLiteral("İŞLETME %1").arg(i % isletmeSayisi())});
            QString isletme(31, u' ');
            QString okulDizisi(31, u' ');
            isletme[i % 28] = kodlar.at(i % kodlar.size());
            okulDizisi[(i * 7) % 28] = kodlar.at((i + 2) % kodlar.size());
            db.execute(QStringLiteral(
                           "INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, "
                           "D_Ogr_Adi, D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik) "
                           "VALUES ('2024', '3', '', ?, ?, ?, ?, ?)"),
                       {o.no, o.adi, o.soyadi, isletme, okulDizisi});
            liste.push_back(o);
        }
        islem.commit();
    }

    int m_boyut;
    QTemporaryDir m_klasor;
    std::vector<Ogrenci> m_ogrenciler[kOkulSayisi];
};

const Kurum& kurum(int boyut = 1)
{
    return bench::BoyuttakiOkul<Kurum>(boyut);
}

// Seconds per iteration of the engine's part, as last measured.
double& motorSuresi()
{
    static double saniye = 0;
    return saniye;
}

void BM_MotorBordroKipi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    kurum();
    SigortaHesabi& h = sigortaHesabi();
    int donemler = 0;
    double toplam = 0;
    for (auto _ : state) {
        const auto basla = std::chrono::steady_clock::now();
        donemler = 0;
        h.gBordroHesabi = true;
        {
            OkulGecisi gecis;
            for (int okul = 1; okul <= kOkulSayisi; ++okul) {
                gecis.OkulaGec(okulNo(okul));
                SGKAyarlariniOku(QString());
                for (const Ogrenci& o : kurum().ogrenciler(okul)) {
                    h.gHesapOgrNo = o.no;
                    h.gHesapOgrAdi = o.adi;
                    h.gHesapOgrSoyadi = o.soyadi;
                    h.gHesapOgrSinif = QStringLiteral("11-A");
                    h.gHesapTcKimlikNo = o.tc;
                    h.gHesapYil = QStringLiteral("2024");
                    h.gHesapAy = QStringLiteral("3");
                    h.gHesapSurekliDevamsiz = 0;
                    donemler += static_cast<int>(OgrenciAyiniHesapla().donemler.size());
                }
            }
        }
        h.gBordroHesabi = false;
        toplam += std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count();
    }
    motorSuresi() = toplam / static_cast<double>(state.iterations());
    state.counters["periods"] = donemler;
}

void BM_KatkiAyiTamCalisma(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    kurum();
    // What the window holds once it has loaded: the month's state and its schools.
    const KatkiDonemi donem = KatkiDonemiOku();
    const std::vector<KatkiOkulu> okullar = KatkiOkullariniOku(donem);
    KatkiAyiSonucu sonuc;
    double toplam = 0;
    for (auto _ : state) {
        const auto basla = std::chrono::steady_clock::now();
        sonuc = KatkiPaylariniHesapla(donem, okullar, KatkiSecenekleri{});
        toplam += std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count();
    }
    const double sure = toplam / static_cast<double>(state.iterations());
    std::size_t ogrenci = 0;
    for (const KatkiIsletmeSonucu& s : sonuc.isletmeler)
        ogrenci += s.ogrenciler.size();
    state.counters["workplaces"] = static_cast<double>(sonuc.isletmeler.size());
    state.counters["paid_students"] = static_cast<double>(ogrenci);
    state.counters["unpaid"] = static_cast<double>(sonuc.hatalar.size());
    if (!sonuc.tamam || sonuc.isletmeler.size() != std::size_t(kurum().isletmeSayisi()))
        state.SkipWithError("the run did not store every workplace of the month");
    if (motorSuresi() > 0) {
        state.counters["engine_ratio"] = sure / motorSuresi();
        if (sure > 1.5 * motorSuresi())
            state.SkipWithError("the full run takes more than 1.5 times the engine's part");
    }
}

// The same full run against its plain-way floor, each from the month as it was made: the run's
// SQL over both schools and Kurum.mdb, recorded once, replayed on the bare engine on copies of
// the same files, which must leave the same rows as the run; within 1.5 times that floor, at 1x
// and at 5x.
void BM_KatkiAyiSqlTabani(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    const Kurum& k = kurum(static_cast<int>(state.range(0)));
    const KatkiDonemi donem = KatkiDonemiOku();
    const std::vector<KatkiOkulu> okullar = KatkiOkullariniOku(donem);
    const QString dersYili = oturum().gDersYili;
    bench::SqlTabani taban({YilVeritabaniYolu(okulNo(1), dersYili),
                            YilVeritabaniYolu(okulNo(2), dersYili), KurumVeritabaniYolu()});
    KatkiAyiSonucu sonuc;
    const auto calis = [&] { sonuc = KatkiPaylariniHesapla(donem, okullar, KatkiSecenekleri{}); };
    taban.kaydet(calis);
    bench::pairedRatio(
        state,
        [&] {
            taban.programiGeriAl();
            return bench::secondsOf(calis);
        },
        [&] { return taban.oynat(); });
    state.counters["size"] = static_cast<double>(state.range(0));
    if (!sonuc.tamam || sonuc.isletmeler.size() != std::size_t(k.isletmeSayisi()))
        state.SkipWithError("the run did not store every workplace of the month");
    else if (taban.denetle(state, true))
        bench::sinirDenetle(state, 1.5,
                            "the full run takes more than 1.5 times its SQL on the bare engine");
}

} // namespace

// The floor's benchmark first: its first state is the month as made, before any run stored it.
BENCHMARK(BM_KatkiAyiSqlTabani)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_MotorBordroKipi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KatkiAyiTamCalisma)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TumVeritabanlariniKapat();
    return 0;
}
