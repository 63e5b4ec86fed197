// The Morvu absence window on a month of 2,000 students (1x) and of 10,000 (5x), against the same
// work the plain way, in one run: a school of as many students (in memory when /dev/shm is there)
// and a Morvu school folder with the same students and their half-day attendance, written with the
// test Jet writer; an identity decoder.
//
// - the listing: Morvu's rows read, every student's stored month computed (and rolled back),
//   the grid filled;
// - the save of the listed grid: each student's three strings and insurance rows;
// each against the same work done the plain way, measured in pairs within each iteration, every
// run from the school as it was made: the work's SQL on the school's files, recorded once,
// replayed on the bare engine on copies of them (which must leave the same rows as the window),
// with, for the listing, Morvu's two tables read by libmdb in this process (where the window's
// reader works in a helper process and reads its private copy) and the grid's cells put into a
// bare QTableWidget. Wall time, since the Jet reader works in a helper process. A median ratio
// above the limit is reported as an error: 1.5 for the save; twice the floor for the listing, as
// for every work that reads an outside Jet file, which the program reads in a helper process
// under limits into a private copy (the reader's own limit over libmdb, bench/imports/JetBench).
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzIzgara.h"
#include "bench/support/DuzJet.h"
#include "bench/support/PairedRatio.h"
#include "bench/support/SqlTabani.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/morvu/Frm_Morvu_Devamsizlik_Al.h"
#include "imports/morvu/MorvuKaynagi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/JetYazici.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <vector>

using namespace nuvri;
using namespace nuvri::test;

namespace {

constexpr int kOgrenci = 2000;
const QString kDersYili = QStringLiteral("2023-2024");

class KimlikCozucu : public morvu::MorvuAlanCozucu {
public:
    void coz(morvu::MorvuSatiri&) override {}
};

struct Ogrenci {
    QString no;
    QString adi;
    QString soyadi;
    QString sinif;
    QString tc;
};

// The school and its Morvu folder at a size: 1x is 2,000 students, 5x five times as many.
class Okul {
public:
    explicit Okul(int boyut)
        : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("morvu"))),
          m_ogrenci(kOgrenci * boyut)
    {
        bench::BenchOkuluAc(m_klasor.path());
        m_morvu = m_klasor.path() + QStringLiteral("/Morvu");
        doldur();
        etkinlestir();
        morvu::MorvuAlanCozucusunuKaydet(std::make_unique<KimlikCozucu>());
    }
    const QString& morvuKlasoru() const { return m_morvu; }
    const QString& kaynak() const { return m_kaynak; }
    int ogrenci() const { return m_ogrenci; }
    void etkinlestir() const
    {
        bench::BenchOkulunaGec(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gYazmaHakki = true;
        o.gIslemYili = 2024;
        o.gIslemAyi = 3;
        SabitBilgileriYukle();
    }

private:
    void doldur()
    {
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        db.execute(QStringLiteral(
            "INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
            "VALUES ('ÇCP', 'Çarşamba Perşembe Cuma', '0011100')"));
        JetTablosuYazimi ana;
        ana.ad = QStringLiteral("OgrenciMAin");
        ana.sutunlar = {{QStringLiteral("Ogr_Numarasi"), JetTuru::Uzun},
                        {QStringLiteral("Ogr_Adi"), JetTuru::Metin, 50},
                        {QStringLiteral("ogr_soyadi"), JetTuru::Metin, 50},
                        {QStringLiteral("ogr_sinif"), JetTuru::Metin, 10},
                        {QStringLiteral("Ogr_MernisNo"), JetTuru::Metin, 11}};
        JetTablosuYazimi devam;
        devam.ad = QStringLiteral("OgrenciDevam");
        devam.sutunlar = {{QStringLiteral("D_Ogr_Numarasi"), JetTuru::Uzun},
                          {QStringLiteral("D_Sabah"), JetTuru::Not},
                          {QStringLiteral("D_Ogle"), JetTuru::Not}};
        const QString kodlar = QStringLiteral("DdRİSFKY");
        for (int i = 0; i < m_ogrenci; ++i) {
            const int no = 1000 + i;
            const Ogrenci o{QString::number(no).rightJustified(10, u' '),
                            QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad%1").arg(i),
                            QStringLiteral("11-%1").arg(QChar(u'A' + i % 10)),
                            QString::number(10000000000LL + i)};
            db.execute(
                QStringLiteral(
                    "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                    "Ogr_Mernis, ogr_calistigi_isyerinin_adi, ogr_calistigi_ise_giris_tarihi, "
                    "ogr_dogum_tarihi, Ogr_IsletmeGunKodu) "
                    "VALUES (?, ?, ?, ?, ?, ?, '01092023', '15032007', 'ÇCP')"),
                {o.no, o.adi, o.soyadi, o.sinif, o.tc, QStringLiteral("İŞLETME %1").arg(i % 40)});
            QString okul(31, u' ');
            okul[4 + i % 20] = u'X';
            db.execute(QStringLiteral(
                           "INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, "
                           "D_Ogr_Adi, D_Ogr_Soyadi, d_okul_devamsizlik) "
                           "VALUES ('2024', '3', 'Mart', ?, ?, ?, ?)"),
                       {o.no, o.adi, o.soyadi, okul});
            ana.satirlar.push_back({no, o.adi, o.soyadi, o.sinif, o.tc});
            // Weekdays of March 2024 (Monday the 4th to Friday the 29th), a code on a few.
            QString sabah(372, u' ');
            QString ogle(372, u' ');
            const int mart = (7 - 1) * 31;
            sabah[mart + 4 + i % 3] = kodlar.at(i % kodlar.size());
            ogle[mart + 11 + i % 3] = kodlar.at((i + 1) % kodlar.size());
            devam.satirlar.push_back({no, sabah, ogle});
        }
        islem.commit();
        jet4DosyasiYaz(m_morvu + QStringLiteral("/STARTUP.MDB"),
                       {{QStringLiteral("sabitbilgiler"),
                         {{QStringLiteral("SB_Okul_Kodu"), JetTuru::Uzun},
                          {QStringLiteral("SB_OKUL_ADI"), JetTuru::Metin, 50},
                          {QStringLiteral("sb_ders_yili"), JetTuru::Metin, 9}},
                         {{5, QStringLiteral("Atatürk MTAL"), kDersYili}}}});
        m_kaynak = m_morvu + QStringLiteral("/5/") + kDersYili + QStringLiteral("/OGRENCI.MDB");
        jet4DosyasiYaz(m_kaynak, {ana, devam});
    }

    QTemporaryDir m_klasor;
    int m_ogrenci;
    QString m_morvu;
    QString m_kaynak;
};

const Okul& okul(int boyut)
{
    return bench::BoyuttakiOkul<Okul>(boyut);
}

// The window on the Morvu folder, its school chosen, with scripted dialogs; `olc` runs the
// paired measure on it.
void penceredeOlc(benchmark::State& state, const Okul& okul,
                  const std::function<void(Frm_Morvu_Devamsizlik_Al&, ui::ScriptedDialogs&)>& olc)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    Frm_Morvu_Devamsizlik_Al w;
    w.show();
    w.TxtPath_Change(okul.morvuKlasoru());
    olc(w, dialoglar);
}

// The listing against libmdb reading Morvu's two tables, the listing's SQL on the school's
// files replayed on the bare engine (its reads of the reader's private copy left to libmdb) and
// the grid's cells put into a bare QTableWidget.
void BM_MorvuListeleme(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    const Okul& o = okul(boyut);
    penceredeOlc(state, o, [&](Frm_Morvu_Devamsizlik_Al& w, ui::ScriptedDialogs&) {
        bench::SqlTabani taban(bench::BaglamDosyalari());
        taban.kaydet([&] { w.CmdGoster_Click(); });
        QTableWidget tablo;
        tablo.show();
        int jetSatiri = 0;
        bench::pairedRatio(
            state,
            [&] {
                taban.programiGeriAl();
                return bench::secondsOf([&] { w.CmdGoster_Click(); });
            },
            [&] {
                const std::vector<QStringList> hucreler =
                    bench::IzgaraMetinleri(*w.SPR_OGRENCILER());
                const double jet = bench::secondsOf([&] {
                    jetSatiri =
                        bench::JetTablolariniOku(o.kaynak(), {QStringLiteral("OgrenciMAin"),
                                                              QStringLiteral("OgrenciDevam")});
                });
                return jet + taban.oynat() + bench::DuzTabloyaYaz(tablo, hucreler);
            });
        state.counters["size"] = boyut;
        state.counters["students"] = w.SPR_OGRENCILER()->maxRows();
        if (w.SPR_OGRENCILER()->maxRows() != o.ogrenci() || jetSatiri != 2 * o.ogrenci())
            state.SkipWithError("the students were not listed");
        else if (taban.denetle(state, false, true))
            bench::sinirDenetle(
                state, 2, "more than twice libmdb, its SQL on the bare engine and a bare table");
    });
}

// The save of the listed grid against its SQL replayed on the bare engine.
void BM_MorvuKayit(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    const Okul& o = okul(boyut);
    penceredeOlc(state, o, [&](Frm_Morvu_Devamsizlik_Al& w, ui::ScriptedDialogs& dialoglar) {
        w.CmdGoster_Click();
        if (w.SPR_OGRENCILER()->maxRows() != o.ogrenci())
            state.SkipWithError("the students were not listed");
        const auto kaydet = [&] {
            dialoglar.queueAnswer(ui::Answer::Yes);
            w.CmdKaydet_Click();
        };
        bench::SqlTabani taban(bench::BaglamDosyalari());
        taban.kaydet(kaydet);
        bench::pairedRatio(
            state,
            [&] {
                taban.programiGeriAl();
                return bench::secondsOf(kaydet);
            },
            [&] { return taban.oynat(); });
        state.counters["size"] = boyut;
        if (!w.LBL_ACIKLAMA()->text().startsWith(QStringLiteral("Öğrencilerin Nuvri")))
            state.SkipWithError("the save did not finish");
        else if (taban.denetle(state, true))
            bench::sinirDenetle(state, 1.5, "more than 1.5 times its SQL on the bare engine");
    });
}

} // namespace

BENCHMARK(BM_MorvuListeleme)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK(BM_MorvuKayit)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    const int sonuc = bench::benchmarklariCalistir(argc, argv);
    morvu::MorvuAlanCozucusunuKaydet(nullptr);
    return sonuc;
}
