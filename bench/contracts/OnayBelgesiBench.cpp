// The parent's permission two to a landscape page for 1,000 ticked students (500 pages) into
// one PDF, against the report benchmark's plain PDF loop over as many pages, taken in turn in
// the same run. Per page the permissions must stay within twice the plain loop, else the
// benchmark reports an error.
//
// The students are listed and their workplace cards loaded before the clock starts, as the
// window holds them in its student grid; the timing covers what "Liste Al" does: the print
// list, the run of the layout over it and the PDF.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzPdfDongusu.h"
#include "bench/support/OkulSatirlari.h"
#include "bench/support/PairedRatio.h"
#include "contracts/approval/OnayBelgeleri.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 1000;
constexpr int kIsletmeSayisi = 40;
constexpr int kSayfaSayisi = kOgrenciSayisi / 2;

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
                    {QStringLiteral("K_Adresi1"), QStringLiteral("Organize Sanayi Bölgesi %1. Cadde No 4").arg(i)},
                    {QStringLiteral("K_CepTel"), QStringLiteral("0532 000 00 00")},
                    {QStringLiteral("K_Fax"), QStringLiteral("0312 555 %1").arg(1000 + i)}};
            });
            bench::SatirlariEkle(db, QStringLiteral("OgrenciBilgisi"), kOgrenciSayisi, [](int i) {
                return bench::BelgeOgrencisi(i, kIsletmeSayisi) + bench::BenchSatiri{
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
        m_duzen = report::loadLayout(QStringLiteral(":/reports/contracts/") +
                                     OnayDuzeniAdi(OnayDuzeni::VeliIzinIkiTane) +
                                     QStringLiteral(".xml"));
    }
    const QList<QStringList>& ogrenciler() const { return m_ogrenciler; }
    const report::Layout& duzen() const { return m_duzen; }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }

private:
    QTemporaryDir m_klasor;
    QList<QStringList> m_ogrenciler;
    report::Layout m_duzen;
};

Okul& okul()
{
    static Okul o;
    return o;
}

void BM_VeliIzniIkiTaneSayfaBasina(benchmark::State& state)
{
    Okul& o = okul();
    int basilan = 0;
    std::size_t oge = 0;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                       const QList<QStringList> liste = OnayBaskiListesi(o.ogrenciler(), false, true);
                       OnayBelgesiIsleyicisi isleyici(OnayDuzeni::VeliIzinIkiTane, liste, {});
                       report::Report rapor(o.duzen().clone(), &isleyici);
                       const report::Document belge = rapor.run();
                       basilan = static_cast<int>(belge.pages().size());
                       oge = 0;
                       for (const report::Page& p : belge.pages())
                           oge += p.items.size();
                       QString hata;
                       if (!report::writePdf(belge, o.dosya("veli.pdf"), &hata))
                           state.SkipWithError(hata.toStdString().c_str());
                   }) /
                   kSayfaSayisi;
        },
        [&] {
            return bench::DuzPdfDongusu(o.dosya("duz.pdf"), kSayfaSayisi) / kSayfaSayisi;
        });
    bench::SayfaOgeSayaclari(state, basilan, oge);
    if (o.ogrenciler().size() != kOgrenciSayisi || basilan != kSayfaSayisi)
        state.SkipWithError("not two students per page");
    else if (state.counters["ratio"] > 2)
        state.SkipWithError("a permission page takes more than twice a plain PDF page");
}

} // namespace

BENCHMARK(BM_VeliIzniIkiTaneSayfaBasina)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    return bench::benchmarklariCalistir(argc, argv);
}
