// The monthly duty form's (Form 12) mail run for 60 teachers with 40 visits each in March (two
// workplaces, one visit at each on 20 days), A4, barcodes on, against the report benchmark's plain
// PDF loop in the same run, per page: the run lists each teacher's visits (a student at each
// workplace checked once, the month's barcode looked up), lays out the form (two page groups a
// teacher: 38 lines and 2) and writes one PDF per teacher. The target is twice the plain loop's
// time for a page ("ratio"); "ratio_per_item" sets the same times against the items a page draws.
// The barcodes are allocated before the measure.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzPdfDongusu.h"
#include "bench/support/OkulSatirlari.h"
#include "bench/support/PairedRatio.h"
#include "coordination/dutyforms/AylikGorevFormu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

using namespace nuvri;

namespace {

constexpr int kOgretmen = 60;
constexpr int kIsletme = 2;   // per teacher
constexpr int kGun = 20;      // visit days, one visit at each workplace

class Okul {
public:
    Okul() : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("aylikgorev")))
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
                db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                          "Ogr_Koordinator_Ogretmen, ogr_calistigi_isyerinin_adi, Ogr_Bolum_Adi) "
                                          "VALUES (?, 'Ayşe', 'Yıldırım', ?, ?, 'Elektrik')"),
                           {QString::number(no++), ad + u' ' + soyad, isletme});
                for (int g = 0; g < kGun; ++g)
                    db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, "
                                              "KG_Isletme_Adi, KG_Gittigi_Tarih, KG_Gittigi_Saat, KG_Dondugu_Saat) "
                                              "VALUES (?, ?, ?, ?, '09:00', '11:00')"),
                               {ad, soyad, isletme, QDate(2024, 3, 1 + g).toString(QStringLiteral("dd.MM.yyyy"))});
            }
        }
        islem.commit();
        SabitBilgileriYukle();
        kurumAyarlari().gIsletmeGunleriTarihBazinda = true;
        oturum().gIslemYili = 2024;
        oturum().gIslemAyi = 3;
    }

    AylikGorevListesi liste() const
    {
        AylikGorevListesi l(ogrenciDb());
        l.secenekler.barkod = true;
        l.secenekler.yardimci = QStringLiteral("Zehra Yardımcı");
        l.secenekler.listeTarihi = QStringLiteral("29.03.2024");
        l.secenekler.ayMetni = QStringLiteral("2024/Mart");
        l.ogretmen_yukle();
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

void BM_AylikGorevPdfGonderimi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    AylikGorevListesi liste = okul().liste();
    AylikGorevPdfleriniYaz(liste);  // the barcodes are allocated once, as any later run finds them

    int sayfa = 0;
    std::size_t oge = 0;
    for (int r = 1; r <= kOgretmen; ++r) {
        liste.BAS_ROW = liste.BIT_ROW = r;
        liste.Dolu_Liste();
        const report::Document d = AylikGorevSayfalari(liste);
        sayfa += d.pageCount();
        for (const report::Page& p : d.pages())
            oge += p.items.size();
    }
    QTemporaryDir duz(bench::BellekKlasoruSablonu(QStringLiteral("duz")));
    bool eksik = false;
    bench::pairedRatio(
        state,
        [&] {
            const double s = bench::secondsOf([&] {
                const GorevFormuPostaSonucu sonuc = AylikGorevPdfleriniYaz(liste);
                eksik = eksik || sonuc.postalar.size() != kOgretmen;
            });
            return s / sayfa;
        },
        [&] { return bench::DuzPdfDongusu(duz.filePath(QStringLiteral("duz.pdf")), sayfa) / sayfa; });
    if (eksik)
        state.SkipWithError("a teacher got no file");
    // The lists as the mail run builds them: the month's visits and codes read once, then each
    // teacher's list.
    const double listeSuresi = bench::secondsOf([&] {
        liste.AyZiyaretleriniOku();
        for (int r = 1; r <= kOgretmen; ++r) {
            liste.BAS_ROW = liste.BIT_ROW = r;
            liste.Dolu_Liste();
        }
        liste.AyZiyaretleriniBirak();
    });
    const double sayfalarSuresi = bench::secondsOf([&] {
        liste.AyZiyaretleriniOku();
        for (int r = 1; r <= kOgretmen; ++r) {
            liste.BAS_ROW = liste.BIT_ROW = r;
            liste.Dolu_Liste();
            AylikGorevSayfalari(liste);
        }
        liste.AyZiyaretleriniBirak();
    });
    state.counters["lists_ms_per_page"] = listeSuresi * 1000 / sayfa;
    state.counters["lists_and_layout_ms_per_page"] = sayfalarSuresi * 1000 / sayfa;
    bench::SayfaOgeSayaclari(state, sayfa, oge);
}

}  // namespace

BENCHMARK(BM_AylikGorevPdfGonderimi)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    return bench::benchmarklariCalistir(argc, argv);
}
