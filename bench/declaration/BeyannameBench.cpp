// The declaration desk's month run against the insurance-day engine on the same students, in
// one run: two schools of 1,000 students each (the second a summer-internship school), every
// student with a month of codes, run over the six document types; the reference is
// OgrenciAyiniHesapla alone on the same students (one transaction per school, as the run keeps
// it). Each iteration times both in turn on the thread's processor time (the schools are in
// /dev/shm when it is there); a median ratio above 1.5 is reported as an error.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "core/schema/Templates.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "insurance/declaration/BeyannameHesabi.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

using namespace nuvri;

namespace {

constexpr int kOkulOgrencisi = 1000;

struct Ogrenci {
    QString no, adi, soyadi, sinif, tc, belgeTuru;
};

class Okullar {
public:
    Okullar() : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("beyanname")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gYazmaHakki = true;
        o.gKullaniciAdi = QStringLiteral("mudur");
        kurumDb().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES "
                                         "('1', 'ATATÜRK MTAL', '2023-2024'), ('2', 'CUMHURİYET MTAL', '2023-2024')"));
        doldur(ogrenciDb(), 1, false);
        VeritabaniKapat();
        schema::YeniYilVeritabani(YilVeritabaniYolu(QStringLiteral("2"), o.gDersYili));
        {
            db::Database ikinci = db::Database::open(YilVeritabaniYolu(QStringLiteral("2"), o.gDersYili));
            doldur(ikinci, 2, true);
        }
        VeritabaniAc();
        o.gIslemYili = 2024;
        o.gIslemAyi = 3;
        SabitBilgileriYukle();
        m_secim.okulNolari = {QStringLiteral("1"), QStringLiteral("2")};
        m_secim.siniflar = SigortaKoluSiniflariniListele(m_secim.okulNolari, true, true).satirlar;
    }
    const std::vector<Ogrenci>& ogrenciler(int okul) const { return m_ogrenciler[okul - 1]; }
    const BeyannameSecimi& secim() const { return m_secim; }

private:
    void doldur(db::Database& db, int okul, bool yazStaji)
    {
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        db.execute(QStringLiteral("UPDATE SABIT_BILGILER SET SB_Okul_Kodu = ?, SB_Sgk_Tescil_Turu = ?"),
                   {okul, yazStaji ? 1 : 0});
        for (const auto& [kod, kol] : {std::pair{QStringLiteral("10-A"), 7}, std::pair{QStringLiteral("11-A"), 19}})
            db.execute(QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Sigorta_Kolu) VALUES (?, ?)"), {kod, kol});
        const QString kodlar = QStringLiteral("XRİSKCF");
        for (int i = 0; i < kOkulOgrencisi; ++i) {
            const bool cirak = !yazStaji && i % 2 == 0;
            const bool yukumlu = i % 4 < 2;
            Ogrenci o{QString::number(okul * 10000 + i).rightJustified(10, u' '), QStringLiteral("Ad%1").arg(i),
                      QStringLiteral("Soyad%1").arg(i), cirak ? QStringLiteral("10-A") : QStringLiteral("11-A"),
                      QString::number(10000000000LL + okul * 100000 + i), QString()};
            o.belgeTuru = yazStaji ? (yukumlu ? QStringLiteral("22") : QStringLiteral("43"))
                          : cirak  ? (yukumlu ? QStringLiteral("07") : QStringLiteral("42"))
                                   : (yukumlu ? QStringLiteral("49") : QStringLiteral("50"));
            db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                                      "Ogr_Mernis, check_ktr, ogr_calistigi_isyerinin_adi, "
                                      "ogr_calistigi_ise_giris_tarihi, ogr_dogum_tarihi) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, '01092023', '15032007')"),
                       {o.no, o.adi, o.soyadi, o.sinif, o.tc, yukumlu ? QStringLiteral("1") : QStringLiteral("0"),
                        QStringLiteral("İŞLETME %1").arg(i % 40)});
            QString isletme(31, u' ');
            isletme[3 + i % 20] = kodlar.at(i % kodlar.size());
            db.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, D_Ogr_Adi, "
                                      "D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik) "
                                      "VALUES ('2024', '3', 'Mart', ?, ?, ?, ?, ?)"),
                       {o.no, o.adi, o.soyadi, isletme, QString(31, u' ')});
            m_ogrenciler[okul - 1].push_back(o);
        }
        islem.commit();
    }

    QTemporaryDir m_klasor;
    std::vector<Ogrenci> m_ogrenciler[2];
    BeyannameSecimi m_secim;
};

Okullar& okullar()
{
    static Okullar o;
    return o;
}

// The month run over the six types; the rows it gave.
long beyannameCalistir()
{
    long satir = 0;
    SgkBelgeToplamlari& b = sgkBelgeler();
    b.sifirla();
    for (int t = 1; t <= 6; ++t) {
        b.SeciliBelgeSirasi = static_cast<quint8>(t);
        b.SeciliBelgeTuru = BelgeTurleri().at(static_cast<std::size_t>(t - 1)).kod;
        b.SeciliKanunNo = QStringLiteral("00000");
        satir += static_cast<long>(BelgeTuruHesapla(okullar().secim(), b).satirlar.size());
    }
    return satir;
}

// The engine alone on the same students: each school visited once, one transaction, the
// settings read per document type as the run reads them.
void motoruCalistir()
{
    OkulGecisi gecis;
    for (int okul = 1; okul <= 2; ++okul) {
        gecis.OkulaGec(QString::number(okul));
        db::Transaction islem(ogrenciDb());
        QString okunanTur;
        SigortaHesabi& h = sigortaHesabi();
        for (const Ogrenci& o : okullar().ogrenciler(okul)) {
            if (o.belgeTuru != okunanTur) {
                SGKAyarlariniOku(o.belgeTuru);
                okunanTur = o.belgeTuru;
            }
            h.gBordroHesabi = false;
            h.gHesapOgrNo = o.no;
            h.gHesapOgrAdi = o.adi;
            h.gHesapOgrSoyadi = o.soyadi;
            h.gHesapOgrSinif = o.sinif;
            h.gHesapTcKimlikNo = o.tc;
            h.gHesapYil = QStringLiteral("2024");
            h.gHesapAy = QStringLiteral("3");
            h.gHesapSurekliDevamsiz = 0;
            benchmark::DoNotOptimize(OgrenciAyiniHesapla());
        }
        islem.commit();
    }
}

void BM_AyCalismasi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    okullar();
    std::vector<double> oranlar;
    double motorToplam = 0;
    long satir = 0;
    for (auto _ : state) {
        double basla = bench::IslemciZamani();
        satir = beyannameCalistir();
        const double calisma = bench::IslemciZamani() - basla;
        basla = bench::IslemciZamani();
        motoruCalistir();
        const double motor = bench::IslemciZamani() - basla;
        state.SetIterationTime(calisma);
        oranlar.push_back(calisma / motor);
        motorToplam += motor;
    }
    std::sort(oranlar.begin(), oranlar.end());
    const double oran = oranlar.empty() ? 0 : oranlar[oranlar.size() / 2];
    state.counters["rows"] = static_cast<double>(satir);
    state.counters["engine_ms"] = 1000 * motorToplam / static_cast<double>(std::max<std::size_t>(1, oranlar.size()));
    state.counters["engine_ratio"] = oran;
    if (!dialoglar.messages().empty())
        state.SkipWithError(("a message was shown: " + dialoglar.messages().front().message.text.toStdString()).c_str());
    else if (satir != 2 * kOkulOgrencisi)
        state.SkipWithError("not every student was declared once");
    else if (oran > 1.5)
        state.SkipWithError(("more than 1.5 times the engine alone on the same students: " + std::to_string(oran)).c_str());
}

} // namespace

BENCHMARK(BM_AyCalismasi)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
