// The student certificate with photo for 1,000 ticked students into one PDF, against the
// report benchmark's plain PDF loop over as many pages with the same photos drawn on them,
// taken in turn in the same run. Per page the certificates must stay within twice the plain
// loop, else the benchmark reports an error. The grid is filled as the window lists it (photo
// path in column 13).
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzPdfDongusu.h"
#include "bench/support/PairedRatio.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedDialogs.h"
#include "students/documents/BelgeFotograflari.h"
#include "students/documents/OgrenciBelgesiRaporu.h"
#include "students/records/OgrenciFoto.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 1000;

class Okul {
public:
    Okul()
    {
        bench::BenchOkuluAc(m_klasor.path());
        SabitBilgileriYukle();
        QDir().mkpath(OgrenciResimKlasoru());
        m_izgara.reset(IsaretIzgarasi(nullptr, QStringLiteral("spr_ogrenci"),
                                      QStringList(13, QString()), QList<double>(13, 10)));
        for (int i = 0; i < kOgrenciSayisi; ++i) {
            const QString tc = QString::number(20000000000LL + i);
            QImage foto(240, 320, QImage::Format_RGB32);
            foto.fill(QColor::fromHsv(i % 360, 120, 200));
            foto.save(OgrenciFotoYolu(tc), "JPG");
            SatirEkle(*m_izgara,
                      {QStringLiteral("1"), QStringLiteral("Ad%1 Soyad%1").arg(i), tc,
                       QStringLiteral("Hasan"), QStringLiteral("Fatma"), QStringLiteral("Çorum"),
                       QStringLiteral("05032008"), QStringLiteral("Bilişim Teknolojileri"),
                       QStringLiteral("Web Programcılığı"), QStringLiteral("11-A"),
                       QString::number(1000 + i), QStringLiteral("18.12.2026"),
                       OgrenciFotoJpg(tc)});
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

// The plain loop: the shared loop's 30 framed texts per page, and the student's photo read
// from its file and drawn where the certificate has it.
double FotografliDuzDongu(const grid::SpreadGrid& izgara, const QString& yol)
{
    const QRectF fotoYeri(850 + 8226, 600 + 2520, 1960, 2460);
    return bench::DuzPdfDongusu(yol, kOgrenciSayisi, [&](QPainter& ressam, int sayfa) {
        ressam.drawImage(fotoYeri, QImage(izgara.text(sayfa + 1, 13)));
    });
}

void BM_OgrenciBelgesiSayfaBasina(benchmark::State& state)
{
    Okul& o = okul();
    int basilan = 0;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                       Ar_OgrenciBelgesi isleyici(o.izgara());
                       report::Report rapor(GomuluRaporDuzeni(QStringLiteral("students"),
                                                              Ar_OgrenciBelgesi::raporAdi()),
                                            &isleyici);
                       const report::Document belge = rapor.run();
                       basilan = belge.pageCount();
                       QString hata;
                       if (!report::writePdf(belge, o.dosya("belge.pdf"), &hata))
                           state.SkipWithError(hata.toStdString().c_str());
                   }) /
                   kOgrenciSayisi;
        },
        [&] { return FotografliDuzDongu(o.izgara(), o.dosya("duz.pdf")) / kOgrenciSayisi; });
    state.counters["pages"] = basilan;
    // The same figure against the shared loop's text-only page, which draws no photo.
    const double metinDongusuMs = bench::DuzPdfDongusu(o.dosya("duz_metin.pdf"), kOgrenciSayisi) / kOgrenciSayisi * 1000;
    state.counters["text_loop_ms"] = metinDongusuMs;
    state.counters["ratio_text_loop"] = state.counters["subject_ms"] / metinDongusuMs;
    if (basilan != kOgrenciSayisi)
        state.SkipWithError("not one certificate per ticked student");
    else if (state.counters["ratio"] > 2 || state.counters["ratio_text_loop"] > 2)
        state.SkipWithError("a certificate page takes more than twice a plain PDF page");
}

} // namespace

BENCHMARK(BM_OgrenciBelgesiSayfaBasina)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    return bench::benchmarklariCalistir(argc, argv);
}
