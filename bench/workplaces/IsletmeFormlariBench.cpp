// The introduction forms of the ticked workplaces into one PDF at two sizes, 300 workplaces (1x)
// and 1,500 (5x), run as the window prints them: the layout read as a first print reads it, one
// run of it over the workplace grid (the workplaces' cards, record, bank and student count, read
// once at its start) and the PDF by the program's writer, its text caches empty as at the first
// print of a session.
// - BM_TanitimFormu/1 and /5: the forms against their floor, the same pages drawn the plainest
//   way onto Qt's PDF writer ("ratio"); above one and a half times the floor is
//   reported as an error;
// - BM_TanitimFormuBuyumesi: the 1x and the 5x run in turn, "growth" the 5x time over the 1x
//   time pair by pair, "floor_growth" the floor's.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/PairedRatio.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "workplaces/forms/IsletmeFormRaporlari.h"

#include <QTemporaryDir>

#include <memory>

using namespace nuvri;

namespace {

constexpr int kIsletmeSayisi = 300; // at 1x

class Okul {
public:
    explicit Okul(int boyut) : m_sayi(kIsletmeSayisi * boyut)
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        {
            db::Transaction islem(db);
            bench::BenchOkulYiliniYaz(db, 2024);
            for (int i = 0; i < m_sayi; ++i) {
                db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Telefon, "
                                          "K_isveren_vekili, K_Isveren_Unvan, K_Personel_Sayisi, "
                                          "K_isletme_Tipi, K_EMail, K_VergiNo, K_SGK_Sicil_No) "
                                          "VALUES (?, ?, ?, ?, 'Müdür', 25, ?, 'bilgi@ornek.com.tr', "
                                          "'1234567890', '41234010112345670340112')"),
                           {QStringLiteral("İŞLETME %1").arg(i, 3, 10, QLatin1Char('0')),
                            QStringLiteral("Sanayi Sitesi %1. Blok").arg(i),
                            QStringLiteral("0312 444 %1").arg(1000 + i), QStringLiteral("Temsilci %1").arg(i),
                            QString::number(i % 2)});
                for (int o = 0; o < 3; ++o)
                    db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                              "ogr_calistigi_isyerinin_adi) VALUES (?, 'Ad', 'Soyad', ?)"),
                               {QString::number(1000 + i * 3 + o),
                                QStringLiteral("İŞLETME %1").arg(i, 3, 10, QLatin1Char('0'))});
            }
            islem.commit();
        }
        SabitBilgileriYukle();
        m_izgara.reset(SutunluListeIzgarasi(nullptr, QStringLiteral("SPR_ISLETME"),
                                            {QString(), QStringLiteral("İŞLETME ADI"), QStringLiteral("ÖĞRENCİ SAYISI")},
                                            {3, 40, 14}, true));
        for (int i = 0; i < m_sayi; ++i)
            SatirEkle(*m_izgara, {QStringLiteral("1"), QStringLiteral("İŞLETME %1").arg(i, 3, 10, QLatin1Char('0')),
                                  QStringLiteral("3")});
    }
    const grid::SpreadGrid& izgara() const { return *m_izgara; }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }
    int sayi() const { return m_sayi; }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

private:
    int m_sayi;
    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_izgara;
};

// One run of the forms at the size, cold, and its floor.
bench::IkiSure olc(int boyut, bool& farkli)
{
    const Okul& o = bench::BoyuttakiOkul<Okul>(boyut);
    int sayfa = 0;
    const bench::IkiSure s = bench::SogukBaskiyiOlc(
        [&] {
            AR_IsletmeTanitimFormu isleyici(
                o.izgara(), QStringLiteral("Bu form, işletme hakkında bilgi vermek amaçlıdır.\r\n"
                                           "Bilgilerde yanlışlık veya değişiklik varsa, okul "
                                           "yetkililerine bilgi veriniz. \r\n"));
            return BaskiDuzenleri(QStringLiteral("workplaces"))
                .calistir(QStringLiteral("AR_IsletmeTanitimFormu"), &isleyici);
        },
        o.dosya("tanitim.pdf"), o.dosya("duz.pdf"), sayfa);
    farkli = farkli || sayfa != o.sayi(); // one page per ticked workplace
    return s;
}

void BM_TanitimFormu(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    bench::boyuttaTabanaKarsi(state, olc, "not one page per ticked workplace", 1.5,
                              "the introduction forms take more than one and a half times the "
                              "plain drawing of their pages");
    state.counters["pages"] = kIsletmeSayisi * boyut;
}

void BM_TanitimFormuBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc, "not one page per ticked workplace");
}

} // namespace

BENCHMARK(BM_TanitimFormu)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_TanitimFormuBuyumesi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    return bench::pencereliBenchmarklariCalistir(argc, argv);
}
