// The data check of 2,000 students and the search over ten year databases, each against the same
// work done the plain way in the same run.
//
// The data check (BM_BilgiKontrolu) is the check the window runs when it opens and after each
// save: every student read with the columns the grid shows, field, branch, class, workplace and
// entry date checked against the definitions, and the grid filled with fifteen cells a row, the
// failed checks painted. Its floor does the same the plain way: the same rows read on the bare
// engine (the Turkish collation registered, as the query orders by text columns), the same cells
// made from them with plain string work, the definitions looked up in plain maps of the
// database's text order, each row's stored values kept for the save, and the cells put into a
// bare QTableWidget with the same five cells a row painted; its table must show the program's
// grid cell by cell, colours included. The definitions themselves are read once by each side
// before the clock, as the window reads them when it opens. It must stay within one and a half
// times its floor.
//
// The search (BM_OkullardaArama/1 and /5) visits ten schools of one school year of 2,000
// students each (1x) or 10,000 (5x), switching the working school to each in turn, looks for a
// surname that a tenth of the students of each school carry, and brings the user's school back
// (its databases and settings). Its plain read opens the ten files one after the other on the
// bare layer and runs the same condition, then opens the user's year database and
// Kurum.mdb again and reads the settings row. It must stay within one and a half times its
// plain read, at either size.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzIzgara.h"
#include "bench/support/PairedRatio.h"
#include "bench/support/SqlKaydi.h"
#include "core/schema/Templates.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/ScriptedDialogs.h"
#include "students/bulk/Frm_ogrencibilgi_kontrol.h"
#include "students/bulk/OgrenciArama.h"
#include "students/bulk/OgrenciBilgiKontrol.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QTableWidget>
#include <QTemporaryDir>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 2000; // at 1x
constexpr int kOkulSayisi = 10;
constexpr double kSinir = 1.5;
constexpr double kAramaSiniri = 1.5;

void ogrencileriYaz(db::Database& db, int okul, int ogrenciSayisi)
{
    db::Transaction islem(db);
    for (int i = 0; i < 40; ++i)
        db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi) VALUES (?)"),
                   {QStringLiteral("İŞLETME %1").arg(i)});
    db.execute(QStringLiteral(
        "INSERT INTO Alanlar (Alan_Adi) VALUES ('Bilişim'), ('Makine'), ('Elektrik')"));
    db.execute(QStringLiteral("INSERT INTO Dallar (Dal_Adi) VALUES ('Web'), ('Torna'), ('Pano')"));
    db.execute(QStringLiteral(
        "INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye) VALUES ('11A', '11'), ('12A', '12')"));
    for (int i = 0; i < ogrenciSayisi; ++i)
        db.execute(
            QStringLiteral(
                "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, "
                "Ogr_Sinif, Ogr_Bolum_Adi, Ogr_Dali, Ogr_calistigi_isyerinin_adi, "
                "Ogr_calistigi_ise_giris_tarihi, Ogr_Cinsiyeti, Ogr_Yasi) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E', '16')"),
            {QString::number(1000 + i).rightJustified(10, u' '), QStringLiteral("Ad%1").arg(i),
             i % 10 == 0 ? QStringLiteral("IŞIK") : QStringLiteral("Soyad%1").arg(i),
             QString::number(20000000000LL + okul * 100000 + i),
             i % 7 ? QStringLiteral("11A") : QStringLiteral("99"),
             i % 5 ? QStringLiteral("Bilişim") : QStringLiteral("Tarih"), QStringLiteral("Web"),
             i % 9 ? QStringLiteral("İŞLETME %1").arg(i % 40) : QString(),
             i % 11 ? QStringLiteral("16092024") : QString()});
    islem.commit();
}

// Ten schools of one school year, each of 2,000 students times the size.
class Kurulum {
public:
    explicit Kurulum(int boyut)
        : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("toplu-bakim")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        const QString yil = oturum().gDersYili;
        VeritabaniKapat();
        for (int okul = 1; okul <= kOkulSayisi; ++okul) {
            const QString yol = YilVeritabaniYolu(QString::number(okul), yil);
            if (okul > 1)
                schema::YeniYilVeritabani(yol);
            db::Database d = db::Database::open(yol);
            ogrencileriYaz(d, okul, kOgrenciSayisi * boyut);
        }
        VeritabaniAc();
        kurumDb().execute(QStringLiteral("DELETE FROM Okullar"));
        for (int okul = 1; okul <= kOkulSayisi; ++okul)
            kurumDb().execute(
                QStringLiteral(
                    "INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                {QString::number(okul), QStringLiteral("OKUL %1").arg(okul), yil});
        SabitBilgileriYukle();
    }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

private:
    QTemporaryDir m_klasor;
};

const Kurulum& kurulum(int boyut = 1)
{
    return bench::BoyuttakiOkul<Kurulum>(boyut);
}

// The check the plain way (see the top of the file).
class DuzKontrol {
public:
    DuzKontrol() : m_baglanti(YilVeritabaniYolu())
    {
        for (const auto& r : satirlar("SELECT K_Adi FROM isletme_Bilgisi"))
            m_isletmeler.emplace(r.at(0), QString());
        for (const auto& r : satirlar("SELECT Alan_Adi FROM Alanlar"))
            m_alanlar.emplace(r.at(0), QString());
        for (const auto& r : satirlar("SELECT Dal_Adi FROM Dallar"))
            m_dallar.emplace(r.at(0), QString());
        for (const auto& r : satirlar("SELECT Sinif_Kodu, Sinif_Seviye FROM Siniflar"))
            m_siniflar.emplace(r.at(0), r.at(1));
    }

    // The students checked into `tablo`; `hucreler` the cells it shows, `hatalar` the painted
    // cells of each row (as bits of the checked columns).
    double calistir(QTableWidget& tablo, std::vector<QStringList>& hucreler,
                    std::vector<int>& hatalar)
    {
        return bench::secondsOf([&] {
            hucreler.clear();
            hatalar.clear();
            m_kayitli.clear();
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(
                m_baglanti.get(),
                "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Yasi, Ogr_Cinsiyeti, Ogr_Bolum_Adi, "
                "Ogr_Dali, Ogr_Sinif, Ogr_calistigi_isyerinin_adi, "
                "Ogr_calistigi_ise_giris_tarihi, Ogr_calistigi_isden_ayrilis_tarihi, "
                "Ogr_Koordinator_Ogretmen FROM OgrenciBilgisi "
                "ORDER BY Ogr_Sinif, Ogr_Numarasi, _rowid_",
                -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                std::array<QString, 12> d;
                for (int c = 0; c < 12; ++c)
                    d[std::size_t(c)] = metin(st, c);
                // The key and the seven saved columns, as stored, for the save.
                m_kayitli.push_back({d[0], d[1], d[2], d[3], d[5], d[6], d[7], d[8], d[9], d[10]});
                for (QString& v : d)
                    v = v.trimmed();
                const auto sinif = bul(m_siniflar, d[7]);
                int hata = 0;
                if (d[5].isEmpty() || !bul(m_alanlar, d[5]))
                    hata |= 1;
                if (d[6].isEmpty() || !bul(m_dallar, d[6]))
                    hata |= 2;
                if (d[7].isEmpty() || !sinif)
                    hata |= 4;
                if (d[8].isEmpty() || !bul(m_isletmeler, d[8]))
                    hata |= 8;
                if (d[9].isEmpty())
                    hata |= 16;
                hucreler.push_back({d[0], d[1] + QLatin1Char(' ') + d[2], d[1], d[2], d[3], d[4],
                                    d[5], d[6], d[7], sinif.value_or(QString()), d[8],
                                    hata ? QStringLiteral("X") : QString(), noktali(d[9]),
                                    noktali(d[10]), d[11]});
                hatalar.push_back(hata);
            }
            sqlite3_finalize(st);
            // Each cell made whole, its paint with it, before it joins the table.
            const QColor hataRengi(0, 255, 255);
            const QColor dogruRengi(255, 255, 255);
            tablo.setRowCount(0);
            tablo.setColumnCount(kontrol::SutunSayisi);
            tablo.setRowCount(int(hucreler.size()));
            for (int r = 0; r < int(hucreler.size()); ++r) {
                const QStringList& h = hucreler[std::size_t(r)];
                int b = 0;
                for (int c = 0; c < h.size(); ++c) {
                    auto* hucre = new QTableWidgetItem(h[c]);
                    if (b < 5 && c == kDenetlenen[b] - 1)
                        hucre->setBackground(hatalar[std::size_t(r)] & (1 << b++) ? hataRengi
                                                                                  : dogruRengi);
                    tablo.setItem(r, c, hucre);
                }
            }
        });
    }

    // The checked columns, in the order of the bits of a row's faults.
    static constexpr int kDenetlenen[] = {kontrol::Alan, kontrol::Dal, kontrol::Sinif,
                                          kontrol::Isletme, kontrol::Giris};

private:
    struct Sira {
        bool operator()(const QString& a, const QString& b) const
        {
            return db::compareTurkish(a, b) < 0;
        }
    };
    using Tanimlar = std::map<QString, QString, Sira>;

    static QString metin(sqlite3_stmt* st, int c)
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                 sqlite3_column_bytes(st, c));
    }
    std::vector<QStringList> satirlar(const char* sql)
    {
        std::vector<QStringList> l;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(m_baglanti.get(), sql, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList r;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                r << metin(st, c).trimmed();
            l.push_back(r);
        }
        sqlite3_finalize(st);
        return l;
    }
    static std::optional<QString> bul(const Tanimlar& t, const QString& ad)
    {
        const auto it = t.find(ad);
        return it == t.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    // ddmmyyyy shown as dd.mm.yyyy when it is a date, anything else as it stands.
    static QString noktali(const QString& t)
    {
        if (t.size() != 8)
            return t;
        bool g = false, a = false, y = false;
        const QDate d(t.mid(4).toInt(&y), t.mid(2, 2).toInt(&a), t.left(2).toInt(&g));
        if (!g || !a || !y || !d.isValid() || d.year() < 1000)
            return t;
        return t.left(2) + QLatin1Char('.') + t.mid(2, 2) + QLatin1Char('.') + t.mid(4);
    }

    bench::HamBaglanti m_baglanti;
    Tanimlar m_isletmeler, m_alanlar, m_dallar, m_siniflar;
    std::vector<std::array<QString, 10>> m_kayitli;
};

// Whether the bare table shows the program's grid: every cell's text, and the paint of the
// checked cells.
bool ayniIzgara(const grid::SpreadGrid& izgara, const std::vector<QStringList>& hucreler,
                const std::vector<int>& hatalar)
{
    if (bench::IzgaraMetinleri(izgara) != hucreler)
        return false;
    for (int r = 0; r < int(hatalar.size()); ++r)
        for (int b = 0; b < 5; ++b)
            if (izgara.cellBackColor(r + 1, DuzKontrol::kDenetlenen[b]) !=
                (hatalar[std::size_t(r)] & (1 << b) ? Frm_ogrencibilgi_kontrol::hataRengi()
                                                    : Frm_ogrencibilgi_kontrol::dogruRengi()))
                return false;
    return true;
}

void BM_BilgiKontrolu(benchmark::State& state)
{
    kurulum();
    Frm_ogrencibilgi_kontrol pencere;
    DuzKontrol duz;
    QTableWidget tablo;
    std::vector<QStringList> hucreler;
    std::vector<int> hatalar;
    bench::pairedRatio(
        state, [&] { return bench::secondsOf([&] { pencere.OgrencileriKontrolEt(); }); },
        [&] { return duz.calistir(tablo, hucreler, hatalar); });
    const grid::SpreadGrid& izgara = *pencere.vaSpread1();
    state.counters["rows"] = izgara.maxRows();
    if (izgara.maxRows() != kOgrenciSayisi)
        state.SkipWithError("the check did not list every student");
    else if (!ayniIzgara(izgara, hucreler, hatalar))
        state.SkipWithError("the bare table does not show the check's grid");
    else
        bench::sinirDenetle(state, kSinir,
                            "the check takes more than one and a half times its plain way");
}
BENCHMARK(BM_BilgiKontrolu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The plain way of the search: the ten files read in turn with the same condition, then the
// user's school opened again with its settings row read, as the search ends.
double duzArama(int& bulunan)
{
    bulunan = 0;
    return bench::secondsOf([&] {
        QStringList degerler;
        for (int okul = 1; okul <= kOkulSayisi; ++okul) {
            db::Database d =
                db::Database::open(YilVeritabaniYolu(QString::number(okul), oturum().gDersYili),
                                   db::OpenMode::ReadOnly);
            for (const QVariantList& r :
                 d.rows(QStringLiteral(
                            "SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif FROM "
                            "OgrenciBilgisi WHERE trim(coalesce(Ogr_Soyadi, '')) COLLATE TR = ? "
                            "ORDER BY rowid"),
                        {QStringLiteral("ışık")})) {
                for (const QVariant& v : r)
                    degerler << v.toString().trimmed();
                ++bulunan;
            }
        }
        db::Database yil = db::Database::open(YilVeritabaniYolu(), db::OpenMode::ReadOnly);
        db::Database kurum = db::Database::open(KurumVeritabaniYolu(), db::OpenMode::ReadOnly);
        for (const QVariantList& r : yil.rows(QStringLiteral("SELECT * FROM SABIT_BILGILER")))
            for (const QVariant& v : r)
                degerler << v.toString();
        benchmark::DoNotOptimize(degerler);
    });
}

bench::IkiSure arama(int boyut, bool& farkli)
{
    kurulum(boyut);
    AramaIstegi istek;
    istek.soyadi = QStringLiteral("ışık");
    int bulunan = 0;
    int duzBulunan = 0;
    bench::IkiSure s;
    s.konu =
        bench::secondsOf([&] { bulunan = static_cast<int>(OgrenciAra(istek).ogrenciler.size()); });
    s.taban = duzArama(duzBulunan);
    const int beklenen = kOkulSayisi * kOgrenciSayisi * boyut / 10;
    farkli = farkli || bulunan != beklenen || duzBulunan != beklenen ||
             oturum().gOkulNo != QStringLiteral("1");
    return s;
}

void BM_OkullardaArama(benchmark::State& state)
{
    bench::boyuttaTabanaKarsi(state, arama,
                              "the search did not find every student, or did not come back",
                              kAramaSiniri, "more than one and a half times the plain read");
}
BENCHMARK(BM_OkullardaArama)
    ->Arg(1)
    ->Arg(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ScriptedDialogs diyaloglar;
    ui::ScopedDialogs kapsam(diyaloglar);
    return bench::benchmarklariCalistir(argc, argv);
}
