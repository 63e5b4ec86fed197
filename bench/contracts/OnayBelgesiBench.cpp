// The parent's permission two to a landscape page into one PDF at two sizes, 1,000 ticked
// students (1x, 500 pages) and 5,000 (5x, 2,500 pages).
//
// The students are listed and their workplace cards loaded before the clock starts, as the
// window holds them in its student grid; the timing covers what "Liste Al" does: the print
// list, the layout read as a first print reads it, its run over the list and the PDF by the
// program's writer, its text caches empty as at the first print of a session.
// - BM_VeliIzniIkiTane/1 and /5: the permissions against their floor, the same pages drawn the
//   plainest way onto Qt's PDF writer ("ratio"); above one and a half times the floor is
//   reported as an error;
// - BM_VeliIzniIkiTaneBuyumesi: the 1x and the 5x run in turn, "growth" the 5x time over the
//   1x time pair by pair, "floor_growth" the floor's.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/OkulSatirlari.h"
#include "bench/support/PairedRatio.h"
#include "contracts/approval/OnayBelgeleri.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"

#include <QTemporaryDir>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 1000; // at 1x
constexpr int kIsletmeSayisi = 40;

class Okul {
public:
    explicit Okul(int boyut) : m_boyut(boyut)
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        {
            db::Transaction islem(db);
            bench::BenchOkulYiliniYaz(db, 2024);
            const int isletmeler = kIsletmeSayisi * boyut;
            bench::SatirlariEkle(db, QStringLiteral("isletme_Bilgisi"), isletmeler, [](int i) {
                return bench::BelgeIsletmesi(i) + bench::BenchSatiri{
                    {QStringLiteral("K_Adresi1"), QStringLiteral("Organize Sanayi Bölgesi %1. Cadde No 4").arg(i)},
                    {QStringLiteral("K_CepTel"), QStringLiteral("0532 000 00 00")},
                    {QStringLiteral("K_Fax"), QStringLiteral("0312 555 %1").arg(1000 + i)}};
            });
            bench::SatirlariEkle(db, QStringLiteral("OgrenciBilgisi"), kOgrenciSayisi * boyut, [&](int i) {
                return bench::BelgeOgrencisi(i, isletmeler) + bench::BenchSatiri{
                    {QStringLiteral("Ogr_Veli_Adresi1"), QStringLiteral("Gül Sokak No 3")},
                    {QStringLiteral("Ogr_ilce"), QStringLiteral("Çankaya")},
                    {QStringLiteral("Ogr_ili"), QStringLiteral("Ankara")},
                    {QStringLiteral("Ogr_Veli_is_tel"), QStringLiteral("0312 111 22 33")},
                    {QStringLiteral("Ogr_Veli_CepTelefon"), QStringLiteral("0555 444 33 22")},
                    {QStringLiteral("Ogr_Telefon"), QStringLiteral("0312 222 33 44")},
                    {QStringLiteral("Ogr_CepTel"), QStringLiteral("0533 777 66 55")},
                    {QStringLiteral("ogr_calistigi_ise_giris_tarihi"), QStringLiteral("02092024")}};
            });
            islem.commit();
        }
        SabitBilgileriYukle();
        OnaySinifOgrencileriniOku(QStringLiteral("11-A"), QStringLiteral("L4"),
                                  [this](const QStringList& satir) {
                                      QStringList isaretli = satir;
                                      isaretli[0] = QStringLiteral("1");
                                      m_ogrenciler << isaretli;
                                  });
    }
    const QList<QStringList>& ogrenciler() const { return m_ogrenciler; }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }
    int sayfaSayisi() const { return kOgrenciSayisi * m_boyut / 2; }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

private:
    int m_boyut;
    QTemporaryDir m_klasor;
    QList<QStringList> m_ogrenciler;
};

// One "Liste Al" at the size, cold, and its floor.
bench::IkiSure olc(int boyut, bool& farkli)
{
    const Okul& o = bench::BoyuttakiOkul<Okul>(boyut);
    int sayfa = 0;
    const bench::IkiSure s = bench::SogukBaskiyiOlc(
        [&] {
            const QList<QStringList> liste = OnayBaskiListesi(o.ogrenciler(), false, true);
            OnayBelgesiIsleyicisi isleyici(OnayDuzeni::VeliIzinIkiTane, liste, {});
            report::Report rapor(report::loadLayout(QStringLiteral(":/reports/contracts/") +
                                                    OnayDuzeniAdi(OnayDuzeni::VeliIzinIkiTane) +
                                                    QStringLiteral(".xml")),
                                 &isleyici);
            return rapor.run();
        },
        o.dosya("veli.pdf"), o.dosya("duz.pdf"), sayfa);
    farkli = farkli || o.ogrenciler().size() != kOgrenciSayisi * boyut || sayfa != o.sayfaSayisi();
    return s;
}

void BM_VeliIzniIkiTane(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    bench::boyuttaTabanaKarsi(state, olc, "not two students per page", 1.5,
                              "the permissions take more than one and a half times the plain "
                              "drawing of their pages");
    state.counters["pages"] = kOgrenciSayisi * boyut / 2;
}

void BM_VeliIzniIkiTaneBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc, "not two students per page");
}

} // namespace

BENCHMARK(BM_VeliIzniIkiTane)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_VeliIzniIkiTaneBuyumesi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    return bench::pencereliBenchmarklariCalistir(argc, argv);
}
