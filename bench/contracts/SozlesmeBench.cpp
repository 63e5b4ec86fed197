// The contract of 200 ticked students, front and six back pages with the approval page (eight
// pages each), into one PDF, against the report benchmark's plain PDF loop over as many pages,
// taken in turn in the same run. Per page the contracts must stay within twice the plain loop,
// else the benchmark reports an error.
//
// The contracts run as the window prints them: the back pages the same for everyone once, then
// per student the front page, the last back page and the approval page, each a fresh run of its
// layout that looks the student and the workplace up.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzPdfDongusu.h"
#include "bench/support/OkulSatirlari.h"
#include "bench/support/PairedRatio.h"
#include "contracts/contract/SozlesmeBaskisi.h"
#include "contracts/contract/sozlesme.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/PagePainter.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <memory>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 200;
constexpr int kIsletmeSayisi = 20;
constexpr int kOgrenciBasinaSayfa = 8;

class Okul {
public:
    Okul()
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        {
            db::Transaction islem(db);
            bench::BenchOkulYiliniYaz(db, 2024);
            bench::SatirlariEkle(db, QStringLiteral("isletme_Bilgisi"), kIsletmeSayisi, [](int i) {
                return bench::BelgeIsletmesi(i) + bench::BenchSatiri{
                    {QStringLiteral("K_Adresi1"), QStringLiteral("Sanayi Sitesi %1. Blok").arg(i)},
                    {QStringLiteral("K_Isveren_Unvan"), QStringLiteral("Müdür")},
                    {QStringLiteral("K_Personel_Sayisi"), 25}};
            });
            bench::SatirlariEkle(db, QStringLiteral("OgrenciBilgisi"), kOgrenciSayisi, [](int i) {
                return bench::BelgeOgrencisi(i, kIsletmeSayisi) + bench::BenchSatiri{
                    {QStringLiteral("ogr_yasi"), QStringLiteral("17")},
                    {QStringLiteral("Ogr_Veli_Yakinlik"), QStringLiteral("BABASI")},
                    {QStringLiteral("Ogr_Veli_Ev_Tel"), QStringLiteral("0312 111 22 33")},
                    {QStringLiteral("Ogr_Ibanno"),
                     QStringLiteral("TR%1").arg(120006200000000LL + i, 24, 10, QLatin1Char('0'))},
                    {QStringLiteral("Ogr_nufus_Dogum_tarihi"), QStringLiteral("05032008")}};
            });
            islem.commit();
        }
        SabitBilgileriYukle();
        oturum().gIslemAySirasi = 1;
        m_izgara.reset(SozlesmeOgrenciIzgarasi(nullptr));
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT * FROM OgrenciBilgisi ORDER BY Ogr_Numarasi"),
            db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList hucreler = SozlesmeOgrenciHucreleri(rs, 20002.5, QStringLiteral("30"));
            hucreler[0] = QStringLiteral("1");
            SatirEkle(*m_izgara, hucreler);
        }
    }
    const grid::SpreadGrid& izgara() const { return *m_izgara; }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }

private:
    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_izgara;
};

Okul& okul()
{
    static Okul o;
    return o;
}

void BM_SozlesmeSayfaBasina(benchmark::State& state)
{
    Okul& o = okul();
    const int sayfaSayisi = kOgrenciSayisi * kOgrenciBasinaSayfa;
    int basilan = 0;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                       SozlesmeBaskisi baski(o.izgara(), {QStringLiteral("14.09.2025"),
                                                         QStringLiteral("16.09.2025"),
                                                         SozlesmeSecenekleri{}});
                       report::Collector toplayici;
                       baski.tumunuEkle(toplayici);
                       basilan = toplayici.pageCount();
                       QString hata;
                       if (!toplayici.writePdf(o.dosya("sozlesme.pdf"), &hata))
                           state.SkipWithError(hata.toStdString().c_str());
                   }) /
                   sayfaSayisi;
        },
        [&] {
            return bench::DuzPdfDongusu(o.dosya("duz.pdf"), sayfaSayisi) / sayfaSayisi;
        });
    state.counters["pages"] = basilan;
    if (basilan != sayfaSayisi)
        state.SkipWithError("not eight pages per ticked student");
    else if (state.counters["ratio"] > 2)
        state.SkipWithError("a contract page takes more than twice a plain PDF page");
}

} // namespace

BENCHMARK(BM_SozlesmeSayfaBasina)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    return bench::benchmarklariCalistir(argc, argv);
}
