// The declaration desk's month run against the same work done the plain way, in one run: two
// schools of 1,000 students each (1x; 5,000 each at 5x), the second a summer-internship school,
// every student with a month of codes, run over the six document types, each time from the
// schools as they were made. Its floor is the same work the plain way: the run's SQL over both
// schools and Kurum.mdb, recorded once, replayed on the bare engine on copies of the same files,
// which must leave the same rows as the run. Each iteration times both in turn on the thread's
// processor time (the schools are in /dev/shm when it is there); a median ratio above 1.5 is
// reported as an error.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "bench/support/SqlTabani.h"
#include "core/schema/Templates.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/declaration/BeyannameHesabi.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace nuvri;

namespace {

constexpr int kOkulOgrencisi = 1000;

struct Ogrenci {
    QString no, adi, soyadi, sinif, tc;
};

class Okullar {
public:
    explicit Okullar(int boyut)
        : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("beyanname"))), m_boyut(boyut)
    {
        bench::BenchOkuluAc(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gYazmaHakki = true;
        o.gKullaniciAdi = QStringLiteral("mudur");
        kurumDb().execute(QStringLiteral(
            "INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES "
            "('1', 'ATATÜRK MTAL', '2023-2024'), ('2', 'CUMHURİYET MTAL', '2023-2024')"));
        doldur(ogrenciDb(), 1, false);
        VeritabaniKapat();
        schema::YeniYilVeritabani(YilVeritabaniYolu(QStringLiteral("2"), o.gDersYili));
        {
            db::Database ikinci =
                db::Database::open(YilVeritabaniYolu(QStringLiteral("2"), o.gDersYili));
            doldur(ikinci, 2, true);
        }
        VeritabaniAc();
        o.gIslemYili = 2024;
        o.gIslemAyi = 3;
        SabitBilgileriYukle();
        m_secim.okulNolari = {QStringLiteral("1"), QStringLiteral("2")};
        m_secim.siniflar = SigortaKoluSiniflariniListele(m_secim.okulNolari, true, true).satirlar;
    }
    const BeyannameSecimi& secim() const { return m_secim; }
    int ogrenciSayisi() const { return 2 * kOkulOgrencisi * m_boyut; }
    // The working context on this size's schools again (school 1, March 2024).
    void etkinlestir() const
    {
        bench::BenchOkulunaGec(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gIslemYili = 2024;
        o.gIslemAyi = 3;
        SabitBilgileriYukle();
    }

private:
    void doldur(db::Database& db, int okul, bool yazStaji)
    {
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        db.execute(
            QStringLiteral("UPDATE SABIT_BILGILER SET SB_Okul_Kodu = ?, SB_Sgk_Tescil_Turu = ?"),
            {okul, yazStaji ? 1 : 0});
        for (const auto& [kod, kol] :
             {std::pair{QStringLiteral("10-A"), 7}, std::pair{QStringLiteral("11-A"), 19}})
            db.execute(QStringLiteral(
                           "INSERT INTO Siniflar (Sinif_Kodu, Sinif_Sigorta_Kolu) VALUES (?, ?)"),
                       {kod, kol});
        const QString kodlar = QStringLiteral("XRİSKCF");
        for (int i = 0; i < kOkulOgrencisi * m_boyut; ++i) {
            const bool cirak = !yazStaji && i % 2 == 0;
            const bool yukumlu = i % 4 < 2;
            const Ogrenci o{QString::number(okul * 10000 + i).rightJustified(10, u' '),
                            QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad%1").arg(i),
                            cirak ? QStringLiteral("10-A") : QStringLiteral("11-A"),
                            QString::number(10000000000LL + okul * 100000 + i)};
            db.execute(
                QStringLiteral(
                    "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                    "Ogr_Mernis, check_ktr, ogr_calistigi_isyerinin_adi, "
                    "ogr_calistigi_ise_giris_tarihi, ogr_dogum_tarihi) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, '01092023', '15032007')"),
                {o.no, o.adi, o.soyadi, o.sinif, o.tc,
                 yukumlu ? QStringLiteral("1") : QStringLiteral("0"),
                 QStringLiteral("İŞLETME %1").arg(i % 40)});
            QString isletme(31, u' ');
            isletme[3 + i % 20] = kodlar.at(i % kodlar.size());
            db.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, "
                                      "D_OgrNo, D_Ogr_Adi, "
                                      "D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik) "
                                      "VALUES ('2024', '3', 'Mart', ?, ?, ?, ?, ?)"),
                       {o.no, o.adi, o.soyadi, isletme, QString(31, u' ')});
        }
        islem.commit();
    }

    QTemporaryDir m_klasor;
    int m_boyut;
    BeyannameSecimi m_secim;
};

const Okullar& okullar(int boyut)
{
    return bench::BoyuttakiOkul<Okullar>(boyut);
}

// The month run over the six types, the schools' connections kept for the run as the window
// keeps them; the rows it gave.
long beyannameCalistir(const Okullar& okullar)
{
    const ZiyaretBaglantilari ziyaretler;
    long satir = 0;
    SgkBelgeToplamlari& b = sgkBelgeler();
    b.sifirla();
    for (int t = 1; t <= 6; ++t) {
        b.SeciliBelgeSirasi = static_cast<quint8>(t);
        b.SeciliBelgeTuru = BelgeTurleri().at(static_cast<std::size_t>(t - 1)).kod;
        b.SeciliKanunNo = QStringLiteral("00000");
        satir += static_cast<long>(BelgeTuruHesapla(okullar.secim(), b).satirlar.size());
    }
    return satir;
}

void BM_AyCalismasi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    const int boyut = static_cast<int>(state.range(0));
    const Okullar& okul = okullar(boyut);
    const OturumBilgisi& o = oturum();
    bench::SqlTabani taban({YilVeritabaniYolu(QStringLiteral("1"), o.gDersYili),
                            YilVeritabaniYolu(QStringLiteral("2"), o.gDersYili),
                            KurumVeritabaniYolu()});
    long satir = 0;
    taban.kaydet([&] { satir = beyannameCalistir(okul); });
    bench::pairedRatio(
        state,
        [&] {
            taban.programiGeriAl();
            const double basla = bench::IslemciZamani();
            satir = beyannameCalistir(okul);
            return bench::IslemciZamani() - basla;
        },
        [&] { return taban.oynat(bench::IslemciZamani); });
    state.counters["size"] = boyut;
    state.counters["rows"] = static_cast<double>(satir);
    if (!dialoglar.messages().empty())
        state.SkipWithError(
            ("a message was shown: " + dialoglar.messages().front().message.text.toStdString())
                .c_str());
    else if (satir != okul.ogrenciSayisi())
        state.SkipWithError("not every student was declared once");
    else if (taban.denetle(state, true))
        bench::sinirDenetle(state, 1.5, "more than 1.5 times its SQL on the bare engine");
}

} // namespace

BENCHMARK(BM_AyCalismasi)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
