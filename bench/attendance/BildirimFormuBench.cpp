// The PDF mailing run of the attendance notification form (Form 10) for 30 teachers and 3,000
// students (100 students each, at five workplaces of 20), one A4 monthly form per workplace,
// against the report benchmark's plain PDF loop in the same run, per page: the run lists the
// students, reads their month rows, lays out and writes one PDF per teacher; the target is
// twice the plain loop's time for a page ("ratio"). "ratio_per_item" sets the same times
// against the number of items each page draws. The school is built once (in memory
// when /dev/shm is there); the barcodes are allocated before the measure.
#include "attendance/forms/BildirimCalismasi.h"
#include "attendance/forms/BildirimDosyalari.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzPdfDongusu.h"
#include "bench/support/PairedRatio.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>


using namespace nuvri;

namespace {

constexpr int kOgretmenSayisi = 30;
constexpr int kIsletmeBasina = 5;
constexpr int kIsletmeOgrencisi = 20;

QString gecici()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/nuvri-form10-XXXXXX")
                                                     : QDir::tempPath() + QStringLiteral("/nuvri-form10-XXXXXX");
}

class Okul {
public:
    Okul() : m_klasor(gecici())
    {
        bench::BenchOkuluAc(m_klasor.path());
        doldur();
        OturumBilgisi& o = oturum();
        o.gIslemYili = 2024;
        o.gIslemAyi = 3;
        o.gIslemAySirasi = 7;
        SabitBilgileriYukle();
    }

    BildirimSecimleri secim() const
    {
        BildirimSecimleri s;
        for (int t = 0; t < kOgretmenSayisi; ++t) {
            BildirimOgretmeni o;
            o.isaretli = true;
            o.adi = QStringLiteral("Öğretmen%1").arg(t);
            o.soyadi = QStringLiteral("Yıldız");
            o.adSoyad = o.adi + u' ' + o.soyadi;
            o.eposta = QStringLiteral("ogretmen%1@okul.tr").arg(t);
            o.pdfYolu = BildirimPdfYolu(o.adi, o.soyadi);
            s.ogretmenler.push_back(o);
            for (int i = 0; i < kIsletmeBasina; ++i)
                s.isletmeler.push_back({true, isletme(t, i)});
        }
        s.alanlar = QStringList{QStringLiteral("BİLİŞİM")};
        s.listeTipi = 0;
        s.girdi.ayMetni = QStringLiteral("2024/Mart");
        s.girdi.belgeTarihi = QDate(2024, 4, 1);
        s.girdi.devamsizliklar = true;
        s.girdi.yarimGunler = true;
        s.girdi.barkod = true;
        return s;
    }

private:
    static QString isletme(int t, int i) { return QStringLiteral("İŞLETME %1-%2 LTD").arg(t).arg(i); }

    void doldur()
    {
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        const QString kodlar = QStringLiteral("XRİSYCF");
        int no = 1000;
        for (int t = 0; t < kOgretmenSayisi; ++t) {
            const QString adi = QStringLiteral("Öğretmen%1").arg(t);
            db.execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                      "KO_Ogretmen_EPosta) VALUES (?, 'Yıldız', ?)"),
                       {adi, QStringLiteral("ogretmen%1@okul.tr").arg(t)});
            for (int i = 0; i < kIsletmeBasina; ++i)
                for (int k = 0; k < kIsletmeOgrencisi; ++k, ++no) {
                    const QString numara = QString::number(no).rightJustified(10, u' ');
                    db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                              "Ogr_Sinif, Ogr_Mernis, ogr_calistigi_isyerinin_adi, "
                                              "ogr_calistigi_ise_giris_tarihi, Ogr_Koordinator_Ogretmen, Ogr_Bolum_Adi) "
                                              "VALUES (?, ?, ?, '11-A', ?, ?, '01092023', ?, 'BİLİŞİM')"),
                               {numara, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad%1").arg(no),
                                QString::number(10000000000LL + no), isletme(t, i), adi + QStringLiteral(" Yıldız")});
                    QString gunler(31, u' ');
                    gunler[no % 28] = kodlar.at(no % kodlar.size());
                    gunler[(no + 9) % 28] = kodlar.at((no + 3) % kodlar.size());
                    db.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, "
                                              "D_Ogr_Adi, D_Ogr_Soyadi, D_toplam_devamsizlik) "
                                              "VALUES ('2024', '3', 'Mart', ?, ?, ?, ?)"),
                               {numara, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad%1").arg(no), gunler});
                }
        }
        islem.commit();
    }

    QTemporaryDir m_klasor;
};

Okul& okul()
{
    static Okul o;
    return o;
}

void BM_PdfGonderimi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    const BildirimSecimleri secim = okul().secim();
    std::vector<BildirimSatiri> satirlar;
    BildirimPdfleriniYaz(secim, satirlar); // the barcodes are allocated once, as any later run finds them

    // Pages per run: one A4 form per workplace of 20 students.
    int sayfa = 0;
    std::size_t oge = 0;
    for (const BildirimOgretmeni& o : secim.ogretmenler) {
        DevamsizlikBildirimListesi liste;
        OgretmenSatirlariniEkle(liste, o, secim);
        BildirimFormuGirdisi g = secim.girdi;
        g.satirlar = liste.satirlar;
        const report::Document d = BildirimFormuSayfalari(BildirimYerlesimi::AylikA4, g);
        sayfa += d.pageCount();
        for (const report::Page& p : d.pages())
            oge += p.items.size();
    }
    QTemporaryDir duz;
    bench::pairedRatio(
        state,
        [&] {
            const double s = bench::secondsOf([&] {
                const BildirimGonderimSonucu sonuc = BildirimPdfleriniYaz(secim, satirlar);
                if (sonuc.postalar.size() != kOgretmenSayisi)
                    state.SkipWithError("a teacher got no file");
            });
            return s / sayfa;
        },
        [&] { return bench::DuzPdfDongusu(duz.filePath(QStringLiteral("duz.pdf")), sayfa) / sayfa; });
    // A form page draws many more framed texts than a page of the loop (30 texts, 30 boxes), so
    // the figure per drawn item is given beside the one per page.
    bench::SayfaOgeSayaclari(state, sayfa, oge);
}

} // namespace

BENCHMARK(BM_PdfGonderimi)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
