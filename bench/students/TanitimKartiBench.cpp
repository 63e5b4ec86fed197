// The introduction card (Form 5) for 2,000 ticked students with photos, against a plain PDF
// loop that draws the same texts and photos, on a year database built once in a temporary
// folder.
//
// The plain loop reads the students with one query, loads each photo and draws the card's
// texts and the photo onto a page of a PDF. The card runs the layout over the window's grid
// (one lookup of the student and of his workplace per page, as the window prints) and writes
// the pages to a PDF. It must stay within twice the plain loop as measured in the same run (the
// plain loop runs first), else it reports an error.
#include "core/documents/BelgeIzgaralari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/schema/Templates.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedDialogs.h"
#include "students/documents/TanitimKartiRaporu.h"
#include "students/records/OgrenciFoto.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 2000;
constexpr int kIsletmeSayisi = 100;

class Okul {
public:
    Okul()
    {
        CalismaBaglamiKur(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gOkulNo = QStringLiteral("1");
        o.gOkulAdi = QStringLiteral("OKUL 1");
        o.gDersYili = QStringLiteral("2024-2025");
        schema::YeniKurumVeritabani(KurumVeritabaniYolu());
        schema::YeniYilVeritabani(YilVeritabaniYolu());
        VeritabaniAc();
        doldur();
        SabitBilgileriYukle();
        m_izgara.reset(OgrenciIzgarasi(nullptr, QStringLiteral("SpOgrenci")));
        for (const QVariantList& s :
             ogrenciDb().rows(QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi FROM "
                                             "OgrenciBilgisi ORDER BY Ogr_Numarasi")))
            SatirEkle(*m_izgara, {QStringLiteral("1"), s.at(0).toString().trimmed(),
                                  s.at(1).toString(), s.at(2).toString()});
    }
    const grid::SpreadGrid& izgara() const { return *m_izgara; }
    QString pdf(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }

private:
    void doldur()
    {
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        for (int i = 0; i < kIsletmeSayisi; ++i)
            db.execute(
                QStringLiteral(
                    "INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Telefon) VALUES (?, ?, ?)"),
                {QStringLiteral("İŞLETME %1").arg(i),
                 QStringLiteral("Sanayi Sitesi %1. Blok No:%2").arg(i).arg(i + 3),
                 QStringLiteral("0312 444 %1").arg(1000 + i)});
        QDir().mkpath(OgrenciResimKlasoru());
        for (int i = 0; i < kOgrenciSayisi; ++i) {
            const QString tc = QString::number(20000000000LL + i);
            db.execute(
                QStringLiteral(
                    "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                    "Ogr_Mernis, "
                    "ogr_bolum_adi, ogr_dali, ogr_calistigi_isyerinin_adi, ogr_nufus_baba_adi, "
                    "ogr_nufus_ana_adi, ogr_nufus_dogum_yeri, ogr_nufus_dogum_tarihi, "
                    "ogr_nufus_kangrubu, "
                    "Ogr_Adresi2, ogr_adresi1, Ogr_Veli_Adi, ogr_nufus_ili, ogr_nufus_ilcesi, "
                    "ogr_calistigi_ise_giris_tarihi, ogr_ssk_no) VALUES (?, ?, ?, '11-A', ?, "
                    "'Bilişim', "
                    "'Web', ?, 'Hasan', 'Fatma', 'Çorum', '05032008', ?, 'Gül Sk. No:3', "
                    "'Çankaya / ANKARA', 'Hasan Kaya', 'ÇORUM', 'MERKEZ', '16092024', ?)"),
                {QString::number(1000 + i).rightJustified(10, u' '), QStringLiteral("Ad%1").arg(i),
                 QStringLiteral("Soyad%1").arg(i), tc,
                 QStringLiteral("İŞLETME %1").arg(i % kIsletmeSayisi), QString::number(1 + i % 8),
                 QString::number(900000 + i)});
            QImage foto(240, 320, QImage::Format_RGB32);
            foto.fill(QColor::fromHsv(i % 360, 120, 200));
            foto.save(OgrenciFotoYolu(tc), "JPG");
        }
        islem.commit();
    }

    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_izgara;
};

Okul& okul()
{
    static Okul o;
    return o;
}

double& duzDonguSuresi()
{
    static double saniye = 0;
    return saniye;
}

// The plain loop: the card's texts, frames and photo drawn straight onto the pages of a PDF
// at the layout's places, the students read with one query.
void BM_DuzPdfDongusu(benchmark::State& state)
{
    okul();
    const report::Layout duzen =
        GomuluRaporDuzeni(QStringLiteral("students"), Act_OgrenciTanitim_Karti::raporAdi());
    // Field control -> column of the query below.
    const QHash<QString, int> sutunlar{{QStringLiteral("FLD_NO"), 0},
                                       {QStringLiteral("FLD_ADSOYAD"), 1},
                                       {QStringLiteral("FLD_SINIF"), 3},
                                       {QStringLiteral("FLD_KIMLIKNO"), 4},
                                       {QStringLiteral("FLD_BOLUM"), 5},
                                       {QStringLiteral("FLD_ISLETMEADI"), 7},
                                       {QStringLiteral("FLD_BABA"), 8},
                                       {QStringLiteral("FLD_ANA"), 9},
                                       {QStringLiteral("FLD_DOGUMYERI"), 10},
                                       {QStringLiteral("FLD_KANGRUBU"), 12},
                                       {QStringLiteral("FLD_IKAMETGAH1"), 13},
                                       {QStringLiteral("FLD_VELIADI"), 15},
                                       {QStringLiteral("FLD_NUFUS_IL"), 16},
                                       {QStringLiteral("FLD_NUFUS_ILCE"), 17},
                                       {QStringLiteral("FLD_BASLAMATAR"), 18},
                                       {QStringLiteral("FLD_SSKNO"), 19},
                                       {QStringLiteral("FLD_ISLETME_ADRESTEL1"), 20},
                                       {QStringLiteral("FLD_ISLETME_ADRESTEL2"), 21}};
    double toplam = 0;
    int sayfa = 0;
    for (auto _ : state) {
        const auto basla = std::chrono::steady_clock::now();
        QPdfWriter pdf(okul().pdf("duz.pdf"));
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(1440);
        QPainter p(&pdf);
        p.translate(700, 100);
        sayfa = 0;
        for (const QVariantList& s : ogrenciDb().rows(QStringLiteral(
                 "SELECT o.Ogr_Numarasi, o.Ogr_Adi, o.Ogr_Soyadi, o.Ogr_Sinif, o.Ogr_Mernis, "
                 "o.ogr_bolum_adi, "
                 "o.ogr_dali, o.ogr_calistigi_isyerinin_adi, o.ogr_nufus_baba_adi, "
                 "o.ogr_nufus_ana_adi, "
                 "o.ogr_nufus_dogum_yeri, o.ogr_nufus_dogum_tarihi, o.ogr_nufus_kangrubu, "
                 "o.Ogr_Adresi2, "
                 "o.ogr_adresi1, o.Ogr_Veli_Adi, o.ogr_nufus_ili, o.ogr_nufus_ilcesi, "
                 "o.ogr_calistigi_ise_giris_tarihi, o.ogr_ssk_no, i.K_Adresi1, i.K_Telefon "
                 "FROM OgrenciBilgisi o LEFT JOIN isletme_Bilgisi i ON i.K_Adi = "
                 "o.ogr_calistigi_isyerinin_adi "
                 "ORDER BY o.Ogr_Numarasi"))) {
            if (sayfa++ > 0)
                pdf.newPage();
            for (const auto& kontrol : duzen.detail().controls()) {
                QFont yazi(kontrol->font().family);
                yazi.setPointSizeF(kontrol->font().size);
                yazi.setBold(kontrol->font().bold);
                p.setFont(yazi);
                switch (kontrol->kind()) {
                case report::ControlKind::Label:
                    p.drawText(kontrol->rect(), Qt::AlignVCenter | Qt::TextWordWrap,
                               kontrol->text());
                    break;
                case report::ControlKind::Field:
                    p.drawText(kontrol->rect(), Qt::AlignVCenter | Qt::TextWordWrap,
                               s.value(sutunlar.value(kontrol->name(), -1)).toString());
                    break;
                case report::ControlKind::Box:
                    p.drawRect(kontrol->rect());
                    break;
                case report::ControlKind::Image:
                    p.drawImage(kontrol->rect(), QImage(OgrenciFotoYolu(s.at(4).toString())));
                    break;
                default:
                    break;
                }
                if (kontrol->border().any())
                    p.drawRect(kontrol->rect());
            }
        }
        p.end();
        toplam += std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count();
    }
    duzDonguSuresi() = toplam / static_cast<double>(state.iterations());
    state.counters["pages"] = sayfa;
}

// The card as the window prints it: the layout over the ticked grid, then the PDF.
void BM_TanitimKarti(benchmark::State& state)
{
    okul();
    double toplam = 0;
    int sayfa = 0;
    for (auto _ : state) {
        const auto basla = std::chrono::steady_clock::now();
        Act_OgrenciTanitim_Karti isleyici(okul().izgara(), {QStringLiteral("Mehmet Yılmaz"),
                                                            QStringLiteral("01.10.2024"),
                                                            {QStringLiteral("Not")}});
        report::Report rapor(
            GomuluRaporDuzeni(QStringLiteral("students"), Act_OgrenciTanitim_Karti::raporAdi()),
            &isleyici);
        const report::Document belge = rapor.run();
        sayfa = belge.pageCount();
        QString hata;
        if (!report::writePdf(belge, okul().pdf("kart.pdf"), &hata))
            state.SkipWithError(hata.toStdString().c_str());
        toplam += std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count();
    }
    const double sure = toplam / static_cast<double>(state.iterations());
    state.counters["pages"] = sayfa;
    if (sayfa != kOgrenciSayisi)
        state.SkipWithError("not one card per ticked student");
    if (duzDonguSuresi() > 0) {
        state.counters["plain_ratio"] = sure / duzDonguSuresi();
        if (sure > 2 * duzDonguSuresi())
            state.SkipWithError("the card takes more than twice the plain PDF loop");
    }
}

} // namespace

BENCHMARK(BM_DuzPdfDongusu)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TanitimKarti)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TumVeritabanlariniKapat();
    return 0;
}
