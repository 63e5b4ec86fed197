// The daily guidance form's mail run for 40 teachers with 20 visits each (four workplaces, five
// dated visits at each in March), two forms a page, against the report benchmark's plain PDF loop
// in the same run, per page: the run lists each teacher's visits (barcodes looked up, presence
// checked, workplace cards read), lays out the two-per-page layout and writes one PDF per teacher.
// The target is twice the plain loop's time for a page ("ratio"); "ratio_per_item" sets the same
// times against the number of items each page draws. The barcodes are allocated before the measure.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzPdfDongusu.h"
#include "bench/support/OkulSatirlari.h"
#include "bench/support/PairedRatio.h"
#include "coordination/dutyforms/RehberlikRaporlari.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

using namespace nuvri;

namespace {

constexpr int kOgretmen = 40;
constexpr int kIsletme = 4;      // per teacher
constexpr int kZiyaret = 5;      // per workplace
constexpr int kOgrenci = 3;      // per workplace

class Okul {
public:
    Okul() : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("rehberlik")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        int no = 1000;
        for (int t = 0; t < kOgretmen; ++t) {
            const auto [ad, soyad] = bench::KoordinatorOgretmeniYaz(db, t);
            for (int i = 0; i < kIsletme; ++i) {
                const QString isletme = bench::OgretmenIsletmesi(t, i);
                db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_egitim_Sorumlusu) "
                                          "VALUES (?, ?, 'Usta Öğretici')"),
                           {isletme, QStringLiteral("Atatürk Bulvarı No: %1 Çankaya").arg(t * 10 + i)});
                for (int s = 0; s < kOgrenci; ++s, ++no)
                    db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                              "Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi, Ogr_Koordinator_Ogretmen, "
                                              "ogr_calistigi_isyerinin_adi, Ogr_Bolum_Adi, Ogr_Sinif) "
                                              "VALUES (?, 'Ayşe', 'Yıldırım', ?, ?, ?, ?, 'Elektrik', '11-A')"),
                               {QString::number(no), ad, soyad, ad + u' ' + soyad, isletme});
                for (int z = 0; z < kZiyaret; ++z)
                    db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, "
                                              "KG_Isletme_Adi, KG_Gittigi_Tarih, KG_Gittigi_Saat, KG_Dondugu_Saat) "
                                              "VALUES (?, ?, ?, ?, '09:00', '11:00')"),
                               {ad, soyad, isletme,
                                QDate(2024, 3, 4 + z * 5 + i).toString(QStringLiteral("dd.MM.yyyy"))});
            }
        }
        islem.commit();
        SabitBilgileriYukle();
        kurumAyarlari().gIsletmeGunleriTarihBazinda = true;
    }

    RehberlikListesi liste() const
    {
        RehberlikListesi l(ogrenciDb());
        l.secenekler.baslangic = QDate(2024, 3, 1);
        l.secenekler.bitis = QDate(2024, 3, 31);
        l.secenekler.listeTipi = RehberlikListeTipi::Sayfada2;
        l.secenekler.barkod = true;
        l.secenekler.aciklama = RehberlikVarsayilanAciklama();
        l.OgretmenleriYukle();
        for (GorevFormuOgretmeni& o : l.ogretmenler)
            o.isaretli = true;
        return l;
    }

private:
    QTemporaryDir m_klasor;
};

Okul& okul()
{
    static Okul o;
    return o;
}

void BM_RehberlikPdfGonderimi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    RehberlikListesi liste = okul().liste();
    RehberlikPdfleriniYaz(liste);  // the barcodes are allocated once, as any later run finds them

    // Pages per run and the items they draw.
    int sayfa = 0;
    std::size_t oge = 0;
    for (int r = 1; r <= kOgretmen; ++r)
        if (std::optional<report::Document> d = RehberlikOgretmenSayfalari(liste, r)) {
            sayfa += d->pageCount();
            for (const report::Page& p : d->pages())
                oge += p.items.size();
        }
    QTemporaryDir duz(bench::BellekKlasoruSablonu(QStringLiteral("duz")));
    bool eksik = false;
    bench::pairedRatio(
        state,
        [&] {
            const double s = bench::secondsOf([&] {
                const GorevFormuPostaSonucu sonuc = RehberlikPdfleriniYaz(liste);
                eksik = eksik || sonuc.postalar.size() != kOgretmen;
            });
            return s / sayfa;
        },
        [&] { return bench::DuzPdfDongusu(duz.filePath(QStringLiteral("duz.pdf")), sayfa) / sayfa; });
    if (eksik)
        state.SkipWithError("a teacher got no file");
    // Where the time goes: the lists and the layout alone, and the lists alone, per page.
    const double sayfalarSuresi = bench::secondsOf([&] {
        for (int r = 1; r <= kOgretmen; ++r)
            RehberlikOgretmenSayfalari(liste, r);
    });
    const double listeSuresi = bench::secondsOf([&] {
        for (int r = 1; r <= kOgretmen; ++r) {
            liste.BAS_ROW = liste.BIT_ROW = r;
            liste.BilgileriHazirla();
        }
    });
    state.counters["lists_ms_per_page"] = listeSuresi * 1000 / sayfa;
    state.counters["lists_and_layout_ms_per_page"] = sayfalarSuresi * 1000 / sayfa;
    bench::SayfaOgeSayaclari(state, sayfa, oge);
}

}  // namespace

BENCHMARK(BM_RehberlikPdfGonderimi)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    return bench::benchmarklariCalistir(argc, argv);
}
