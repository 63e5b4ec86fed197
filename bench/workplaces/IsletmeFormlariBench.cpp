// The introduction forms of 300 ticked workplaces into one PDF, against the report benchmark's
// plain PDF loop over as many pages, taken in turn in the same run. Per page the forms must
// stay within twice the plain loop, else the benchmark reports an error.
//
// The forms run as the window prints them: one run of the layout over the workplace grid, the
// workplaces' cards (record, bank, student count) read once at its start.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzPdfDongusu.h"
#include "bench/support/PairedRatio.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/ui/ScriptedDialogs.h"
#include "workplaces/forms/IsletmeFormRaporlari.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <memory>

using namespace nuvri;

namespace {

constexpr int kIsletmeSayisi = 300;

class Okul {
public:
    Okul()
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        {
            db::Transaction islem(db);
            bench::BenchOkulYiliniYaz(db, 2024);
            for (int i = 0; i < kIsletmeSayisi; ++i) {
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
        for (int i = 0; i < kIsletmeSayisi; ++i)
            SatirEkle(*m_izgara, {QStringLiteral("1"), QStringLiteral("İŞLETME %1").arg(i, 3, 10, QLatin1Char('0')),
                                  QStringLiteral("3")});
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

void BM_TanitimFormuSayfaBasina(benchmark::State& state)
{
    Okul& o = okul();
    int basilan = 0;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                       AR_IsletmeTanitimFormu isleyici(
                           o.izgara(), QStringLiteral("Bu form, işletme hakkında bilgi vermek amaçlıdır.\r\n"
                                                      "Bilgilerde yanlışlık veya değişiklik varsa, okul "
                                                      "yetkililerine bilgi veriniz. \r\n"));
                       const report::Document belge = BaskiDuzenleri(QStringLiteral("workplaces"))
                                                          .calistir(QStringLiteral("AR_IsletmeTanitimFormu"), &isleyici);
                       basilan = belge.pageCount();
                       QString hata;
                       if (!report::writePdf(belge, o.dosya("tanitim.pdf"), &hata))
                           state.SkipWithError(hata.toStdString().c_str());
                   }) /
                   kIsletmeSayisi;
        },
        [&] { return bench::DuzPdfDongusu(o.dosya("duz.pdf"), kIsletmeSayisi) / kIsletmeSayisi; });
    state.counters["pages"] = basilan;
    if (basilan != kIsletmeSayisi)
        state.SkipWithError("not one page per ticked workplace");
    else if (state.counters["ratio"] > 2)
        state.SkipWithError("an introduction page takes more than twice a plain PDF page");
}

} // namespace

BENCHMARK(BM_TanitimFormuSayfaBasina)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    return bench::benchmarklariCalistir(argc, argv);
}
