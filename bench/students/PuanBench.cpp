// Two figures of the grade entry window, each a ratio taken in one run (pairedRatio):
//
// - Grades of 2,000 students: the grade grid filled from Puanlar for the list and every row
//   saved again (checks, then one transaction of updates and adds through the database layer),
//   against a raw read of the same rows and prepared upserts of the same values in one
//   transaction on the bare engine; within 1.5 times, else the benchmark reports an error.
// - Mailing the term sheets to 60 teachers of 30 students each (60 lists and PDFs), its text
//   caches and layouts cold as at the first print of a session, against every teacher's same
//   pages drawn the plainest way onto Qt's PDF writer, a file each (DuzSayfalar). Target 1.5x.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/PairedRatio.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/ui/ScriptedDialogs.h"
#include "settings/teachers/OgretmenFoto.h"
#include "students/grades/PuanHesabi.h"
#include "students/grades/PuanKayitlari.h"
#include "students/grades/PuanPostalama.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

using namespace nuvri;

namespace {

// Also the number of files the mailing must report: BM_DonemNotFisiPostasi fails on any other
// count.
constexpr int kOgretmen = 60;
constexpr int kOgretmenOgrencisi = 30;
constexpr int kOgrenci = kOgretmen * kOgretmenOgrencisi; // 1,800 for the mailing
// Must stay at least kOgrenci. The 200 students above 1,800 go to class 12B, which the mailing's
// filter leaves out, so its teachers keep exactly 30 students each.
constexpr int kPuanOgrencisi = 2000;

// The school both benchmarks share, built in a temporary folder that lasts as long as the object.
class Kurulum {
public:
    Kurulum()
    {
        bench::BenchOkuluAc(m_klasor.path());
        oturum().gYazmaHakki = true;
        db::Database& db = ogrenciDb();
        // One transaction around the 2,060 inserts spares a commit for each of them.
        db::Transaction islem(db);
        for (int t = 0; t < kOgretmen; ++t)
            db.execute(QStringLiteral(
                           "INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                           "KO_Ogretmen_EPosta) VALUES (?, ?, ?)"),
                       {QStringLiteral("Öğretmen%1").arg(t), QStringLiteral("Soyad"),
                        QStringLiteral("ogretmen%1@okul.com.tr").arg(t)});
        for (int i = 0; i < kPuanOgrencisi; ++i) {
            // Dealing the students out in turn gives each teacher the same number. Student 61 gets
            // teacher 1, class 11A and workplace 61; student 1861 gets the same teacher and
            // workplace (1861 % 120 = 61) but class 12B.
            const int t = i % kOgretmen;
            db.execute(
                QStringLiteral(
                    "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                    "ogr_calistigi_isyerinin_adi, Ogr_Bolum_Adi, Ogr_Dali, "
                    "Ogr_Koordinator_Ogretmen, "
                    "Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {QString::number(1000 + i), QStringLiteral("Ad%1").arg(i),
                 QStringLiteral("Soyad%1").arg(i),
                 i < kOgrenci ? QStringLiteral("11A") : QStringLiteral("12B"),
                 QStringLiteral("İşletme %1").arg(i % 120), QStringLiteral("Elektrik"),
                 QStringLiteral("Pano"), QStringLiteral("Öğretmen%1 Soyad").arg(t),
                 QStringLiteral("Öğretmen%1").arg(t), QStringLiteral("Soyad")});
        }
        islem.commit();
    }
    // Built from the session's current school and year, so it holds only while this school is the
    // open one. The floor uses it to open a connection of its own.
    QString yol() const { return YilVeritabaniYolu(oturum().gOkulNo, oturum().gDersYili); }

private:
    QTemporaryDir m_klasor{bench::BellekKlasoruSablonu(QStringLiteral("puan"))};
};

// Built at the first call, which both benchmarks make before they start measuring. The database is
// kept between them, so grades saved by the one are there for the other.
Kurulum& kurulum()
{
    static Kurulum k;
    return k;
}

PuanSuzgeci onbirA()
{
    PuanSuzgeci s;
    s.siniflar = {QStringLiteral("11A")};
    return s;
}

PuanSuzgeci hepsi()
{
    PuanSuzgeci s;
    s.siniflar = {QStringLiteral("11A"), QStringLiteral("12B")};
    return s;
}

// The reference: a raw read of Puanlar and prepared upserts of the grades in one transaction.
double hamPuanlar(const QString& yol, const ListeSatirlari& satirlar)
{
    sqlite3* db = nullptr;
    sqlite3_open(yol.toUtf8().constData(), &db);
    // SQLite keeps custom functions and collations per connection, so this one needs its own
    // registration.
    db::registerTurkishFunctions(db);
    // Opening and closing the connection stay outside the timing; reading, preparing, writing and
    // the commit are inside.
    const double sure = bench::secondsOf([&] {
        sqlite3_stmt* oku = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM Puanlar", -1, &oku, nullptr);
        std::vector<QStringList> okunan;
        while (sqlite3_step(oku) == SQLITE_ROW) {
            QStringList s;
            // Each of the ten columns becomes a QString, so the read pays for the conversion too.
            // A NULL column gives a null string.
            for (int c = 0; c < 10; ++c)
                s << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(oku, c)));
            okunan.push_back(s);
        }
        sqlite3_finalize(oku);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* guncelle = nullptr;
        sqlite3_stmt* ekle = nullptr;
        sqlite3_prepare_v2(
            db,
            "UPDATE Puanlar SET Beceri_Puani=?, Beceri_Puani_Sonuc=?, IsDosyasi_Puani=?, "
            "IsDosyasi_Puani_Sonuc=?, Toplam_Puan=?, Isletme_Puani_1Donem=?, "
            "Isletme_Puani_2Donem=?, "
            "Isletme_Puani_YilSonu=?, YilSonu_Puani=? WHERE Ogr_Numarasi=?",
            -1, &guncelle, nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO Puanlar VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1,
                           &ekle, nullptr);
        for (const QStringList& s : satirlar) {
            std::vector<QByteArray> d;
            // The column constants count from 1 and the list from 0, hence c - 1. The range must
            // span nine columns, since the bind loops below read d[0] to d[8]. A row that is too
            // short gives empty texts.
            for (int c = puan_sutunu::IlkPuan; c <= puan_sutunu::SonPuan; ++c)
                d.push_back(s.value(c - 1).trimmed().toUtf8());
            const QByteArray no = s.value(0).toUtf8();
            // Parameters count from 1, so the nine grades take 1 to 9 and the student number in
            // the WHERE clause takes 10.
            for (int i = 0; i < 9; ++i)
                sqlite3_bind_text(guncelle, i + 1, d[static_cast<size_t>(i)].constData(), -1,
                                  SQLITE_TRANSIENT);
            sqlite3_bind_text(guncelle, 10, no.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(guncelle);
            sqlite3_reset(guncelle);
            // SQLite counts a matched row as changed even when its values stay the same, so 0
            // means the student has no row yet and one is inserted.
            if (sqlite3_changes(db) == 0) {
                // The INSERT names no columns and relies on the table's order: the number first,
                // then the nine grades at 2 to 10.
                sqlite3_bind_text(ekle, 1, no.constData(), -1, SQLITE_TRANSIENT);
                for (int i = 0; i < 9; ++i)
                    sqlite3_bind_text(ekle, i + 2, d[static_cast<size_t>(i)].constData(), -1,
                                      SQLITE_TRANSIENT);
                sqlite3_step(ekle);
                sqlite3_reset(ekle);
            }
        }
        // Both statements must be finalized before sqlite3_close, which refuses to close a
        // connection that still has open ones.
        sqlite3_finalize(guncelle);
        sqlite3_finalize(ekle);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
    sqlite3_close(db);
    return sure;
}

void BM_PuanlariDoldurVeKaydet(benchmark::State& state)
{
    Kurulum& k = kurulum();
    // Loaded once, outside the timing; a round measures only filling the grades for this list and
    // saving them.
    const ListeSatirlari liste = OgrenciListesiniYukle(hepsi());
    int tur = 0;
    // The rows of the latest save, handed to the floor so that both sides write the same values.
    ListeSatirlari son;
    bench::pairedRatio(
        state,
        [&] {
            ++tur;
            ListeSatirlari satirlar;
            const double doldurma =
                bench::secondsOf([&] { satirlar = PuanTablosunuDoldur(liste); });
            // The clerk's typing is not part of the figure.
            for (QStringList& s : satirlar) {
                // The round number shifts the grades, so each save has new values, all within 0 to
                // 100. Student 1000 gets 1007 % 101 = 98 here and 1003 % 101 = 94 below in round
                // 1, then 4 and 97 in round 2.
                s[puan_sutunu::BeceriA - 1] = QString::number((tur * 7 + s[0].toInt()) % 101);
                s[puan_sutunu::DosyaC - 1] = QString::number((tur * 3 + s[0].toInt()) % 101);
                // Has to follow both edits, as it works out the row's results from them before the
                // save.
                SatirPuanlariniHesapla(s);
            }
            son = satirlar;
            // The sum of two separately timed parts, which leaves out the edits and the copy
            // between them. A failed save marks the benchmark as failed but still returns a time.
            return doldurma + bench::secondsOf([&] {
                       if (PUANLARI_KAYDET(satirlar) != PuanKaydiSonucu::Kaydedildi)
                           state.SkipWithError("the grades were not saved");
                   });
        },
        [&] { return hamPuanlar(k.yol(), son); });
    bench::sinirDenetle(state, 1.5,
                        "filling and saving the grades take more than 1.5 times the raw read and "
                        "upserts");
}
BENCHMARK(BM_PuanlariDoldurVeKaydet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// A teacher's term sheets, as the mailing makes them: his rows of the listing, sorted in mode 4,
// prepared and laid out.
report::Document ogretmenSayfalari(const ListeSatirlari& tumu, const QString& koordinator,
                                   const PuanBaskiSecenekleri& secenek)
{
    // Matches the coordinator's full name exactly, as in "Öğretmen5 Soyad"; a name without rows
    // leaves the list empty.
    PuanBaskiGirdisi girdi;
    for (const QStringList& l : tumu)
        if (l.value(puan_liste_sutunu::Ogretmen - 1) == koordinator)
            girdi.liste << l;
    // Sorting comes first because spr1 is prepared from the sorted list.
    OgrenciListesiniSirala(girdi.liste, 4);
    girdi.spr1 = DonemNotFisiListesiniHazirla(girdi.liste, secenek);
    return PuanBelgesiSayfalari(PuanBelgesi::Form8a, girdi);
}

void BM_DonemNotFisiPostasi(benchmark::State& state)
{
    // Called for its effect: the school must be open before the session's year and the lists are
    // read.
    kurulum();
    PuanBaskiSecenekleri secenek;
    secenek.dersYili = oturum().gDersYili;
    // Gives the floor the teachers to draw and, after the runs, the paths of the mailed files
    // whose pages are counted.
    const QList<PuanPostaOgretmeni> ogretmenler = PostaOgretmenleri(onbirA());
    const ListeSatirlari tumu = OgrenciListesiniYukle(onbirA());
    std::optional<int> ilk;
    bool farkli = false;
    int duzSayfa = 0;
    bench::tabanaKarsi(state, [&] {
        return bench::SogukGonderimiOlc(
            [&] {
                return int(DonemNotFisleriniYaz(onbirA(), false, secenek, PuanBaskiGirdisi())
                               .satirlar.size());
            },
            [&] {
                // The same pages, a file per teacher.
                QTemporaryDir duz(bench::BellekKlasoruSablonu(QStringLiteral("duz")));
                double saniye = 0;
                // Reset in each floor run, or the pages would add up over the runs and no longer
                // match the mailing's.
                duzSayfa = 0;
                for (int i = 0; i < ogretmenler.size(); ++i) {
                    const report::Document d =
                        ogretmenSayfalari(tumu, ogretmenler[i].koordinator, secenek);
                    // Only the time returned by the plain writer is added; laying out the pages is
                    // left out of the floor.
                    saniye +=
                        bench::DuzSayfalariYaz(d, duz.filePath(QStringLiteral("%1.pdf").arg(i)));
                    duzSayfa += d.pageCount();
                }
                return saniye;
            },
            ilk, farkli);
    });
    int sayfa = 0;
    // Counted from the PDFs on disk once the measuring is over, so reading them costs the figure
    // nothing.
    for (const PuanPostaOgretmeni& o : ogretmenler)
        sayfa += bench::PdfSayfaSayisi(o.yol);
    state.counters["files"] = ilk.value_or(0);
    state.counters["pages"] = sayfa;
    // An empty ilk also counts as a mismatch. The ratio is judged only when the files and the
    // pages agree, since otherwise the two sides did different work.
    if (farkli || ilk != kOgretmen)
        state.SkipWithError("not every teacher's file was written");
    else if (sayfa != duzSayfa)
        state.SkipWithError("the floor drew other pages than the mailing wrote");
    else
        bench::sinirDenetle(state, 1.5,
                            "the mailing takes more than 1.5 times its pages drawn plainly");
}
BENCHMARK(BM_DonemNotFisiPostasi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt picks its platform plugin;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared before the scope that refers to it, so it is destroyed after that scope has ended.
    ui::ScriptedDialogs diyaloglar;
    ui::ScopedDialogs kapsam(diyaloglar);
    return bench::benchmarklariCalistir(argc, argv);
}
