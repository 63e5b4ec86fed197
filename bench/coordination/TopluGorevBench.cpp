// The bulk duty-forms run in list mode for 30 teachers, all seven forms ticked, A4, barcodes on,
// in March 2024 under the weekly duty model: each teacher has two workplaces (three students at
// each, on a Monday-to-Friday work-day pattern), visits the first on Mondays and Wednesdays and
// the second on Tuesdays; the weekly form covers the first week of March. The run gathers every
// page into one collector (the preview's pages); it is set per page against the report
// benchmark's plain PDF loop in the same run ("ratio", target 2x); "ratio_per_item" sets the same
// times against the items a page draws. The barcodes are allocated before the measure.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzPdfDongusu.h"
#include "bench/support/OkulSatirlari.h"
#include "bench/support/PairedRatio.h"
#include "coordination/dutyforms/TopluGorevFormlari.h"
#include "core/settings/CalismaTakvimi.h"
#include "core/settings/DonemAyTablosu.h"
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

constexpr int kOgretmen = 30;
constexpr int kIsletme = 2;  // per teacher
constexpr int kOgrenci = 3;  // per workplace

class Okul {
public:
    Okul() : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("toplugorev")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        {
            db::Transaction islem(db);
            bench::BenchOkulYiliniYaz(db);
            db.execute(QStringLiteral("INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
                                      "VALUES ('G1', 'Hafta içi', '1111100')"));
            const QString sabah = QStringLiteral("111100000000000");
            const QString bos = QString(15, u'0');
            int no = 1000;
            for (int t = 0; t < kOgretmen; ++t) {
                const auto [ad, soyad] = bench::KoordinatorOgretmeniYaz(db, t);
                for (int i = 0; i < kIsletme; ++i) {
                    const QString isletme = bench::OgretmenIsletmesi(t, i);
                    db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Telefon, "
                                              "K_egitim_Sorumlusu) VALUES (?, 'Sanayi Cad. 5', '0312 111', 'Usta')"),
                               {isletme});
                    for (int s = 0; s < kOgrenci; ++s)
                        db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                                  "Ogr_Sinif, Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi, "
                                                  "Ogr_Koordinator_Ogretmen, ogr_calistigi_isyerinin_adi, "
                                                  "Ogr_Bolum_Adi, ogr_calistigi_ise_giris_tarihi, Ogr_IsletmeGunKodu) "
                                                  "VALUES (?, 'Ayşe', 'Yıldırım', '11-A', ?, ?, ?, ?, 'Elektrik', "
                                                  "'01092023', 'G1')"),
                                   {QString::number(no++), ad, soyad, ad + u' ' + soyad, isletme});
                    const QStringList maskeler = i == 0 ? QStringList{sabah, bos, sabah, bos, bos, bos, bos}
                                                        : QStringList{bos, sabah, bos, bos, bos, bos, bos};
                    QVariantList p{ad, soyad, isletme};
                    for (const QString& m : maskeler)
                        p << m;
                    db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, "
                                              "KG_Isletme_Adi, KG_Program_Saati1, KG_Program_Saati2, "
                                              "KG_Program_Saati3, KG_Program_Saati4, KG_Program_Saati5, "
                                              "KG_Program_Saati6, KG_Program_Saati7) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               p);
                }
            }
            islem.commit();
        }
        SabitBilgileriYukle();
        TakvimKaydet(TakvimOlustur(donemAyTablosu(), false));
        kurumAyarlari().gIsletmeGunleriTarihBazinda = false;
        oturum().gIslemAySirasi = 7;
        oturum().gIslemYili = 2024;
        oturum().gIslemAyi = 3;
    }

    TopluGorevListesi liste() const
    {
        TopluGorevListesi l(ogrenciDb());
        l.Yukle(QDate(2024, 3, 6));
        l.AySec(7, QStringLiteral("2024/Mart"));
        for (GorevFormuOgretmeni& o : l.gorev.ogretmenler)
            o.isaretli = true;
        for (TopluForm& f : l.formlar)
            f.isaretli = true;
        l.secenekler.barkod = true;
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

void BM_TopluGorevListesi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    TopluGorevListesi liste = okul().liste();
    const report::Document ilk = liste.ListeAl();  // the barcodes are allocated once
    const int sayfa = ilk.pageCount();
    std::size_t oge = 0;
    for (const report::Page& p : ilk.pages())
        oge += p.items.size();
    QTemporaryDir duz(bench::BellekKlasoruSablonu(QStringLiteral("duz")));
    bool eksik = false;
    bench::pairedRatio(
        state,
        [&] {
            const double s = bench::secondsOf([&] { eksik = eksik || liste.ListeAl().pageCount() != sayfa; });
            return s / sayfa;
        },
        [&] { return bench::DuzPdfDongusu(duz.filePath(QStringLiteral("duz.pdf")), sayfa) / sayfa; });
    if (eksik || sayfa == 0)
        state.SkipWithError("the runs gave different pages");
    bench::SayfaOgeSayaclari(state, sayfa, oge);
}

}  // namespace

BENCHMARK(BM_TopluGorevListesi)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    return bench::benchmarklariCalistir(argc, argv);
}
