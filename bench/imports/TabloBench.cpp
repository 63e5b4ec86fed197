// Reading and saving 2,000 students × 36 columns from an .xlsx file: the sheet reader, the scan
// with its splits and the one-transaction save, against the bare work under it in the same run —
// libzip opening the package, one QXmlStreamReader pass over its shared texts and one over the
// sheet's cells (each put in its row and column by its reference), and raw prepared inserts of
// 23 of each row's cells on the engine (with the program's Turkish collation, which the year's
// triggers use). Each iteration starts each side from its own copy of an empty year (in memory
// where the machine has it); both must leave the same student rows, and the import must stay
// within 1.5 times the reference, else it reports an error.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "bench/support/VeriOzeti.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/tablo/KolonAyarlari.h"
#include "imports/tablo/OgrenciTablosu.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/office/SheetReader.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <memory>

using namespace nuvri;

namespace {

constexpr int kOgrenci = 2000; // at 1x
constexpr int kSutun = 36;

struct Ortam {
    int ogrenci;
    QTemporaryDir klasor{bench::BellekKlasoruSablonu(QStringLiteral("tablo"))};
    QString kitap;
    QString bosYil;
    QString yil;
    QString duzYil;
    std::vector<int> kolonlar;

    explicit Ortam(int boyut) : ogrenci(kOgrenci * boyut)
    {
        CalismaBaglamiKur(klasor.path());
        bosYil = klasor.filePath(QStringLiteral("bos.MDB"));
        schema::YeniYilVeritabani(bosYil);
        yil = klasor.filePath(QStringLiteral("yil.MDB"));
        duzYil = klasor.filePath(QStringLiteral("duz.MDB"));
        kitap = klasor.filePath(QStringLiteral("ogrenciler.xlsx"));
        const QByteArray yol = QFile::encodeName(kitap);
        lxw_workbook* wb = workbook_new(yol.constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        for (int c = 0; c < kSutun; ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), "Başlık", nullptr);
        for (int r = 1; r <= ogrenci; ++r) {
            worksheet_write_number(ws, lxw_row_t(r), 0, r, nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 1, QByteArray::number(1000 + r).constData(), nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 2,
                                   QByteArray::number(10000000000LL + r).constData(), nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 3, "Ayşe Nur", nullptr);
            worksheet_write_string(ws, lxw_row_t(r), 4, QStringLiteral("Öz%1").arg(r).toUtf8().constData(), nullptr);
            for (int c = 5; c < kSutun; ++c)
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c),
                                       QStringLiteral("değer %1-%2").arg(r).arg(c).toUtf8().constData(), nullptr);
        }
        workbook_close(wb);
        // Sheet columns 1..36 in the grid's order; dates, classes and definitions left unset so
        // that both sides write the same 36 texts.
        kolonlar.assign(size_t(tablo::kOgrenciAyarSatiri + 1), 0);
        kolonlar[1] = 2;
        for (int k = 2; k <= 29; ++k)
            kolonlar[size_t(k)] = k - 1;
        for (int k : {7, 8, 9, 10, 16, 29, 30, 31, 32, 33, 34, 35, 36, 37})
            kolonlar[size_t(k)] = 0;
    }

    static void bosKopya(const QString& bos, const QString& hedef)
    {
        QFile::remove(hedef);
        QFile::copy(bos, hedef);
    }
};

Ortam& ortam(int boyut)
{
    static std::map<int, std::unique_ptr<Ortam>> ortamlar;
    std::unique_ptr<Ortam>& o = ortamlar[boyut];
    if (!o)
        o = std::make_unique<Ortam>(boyut);
    return *o;
}

double ice(int boyut)
{
    Ortam& o = ortam(boyut);
    Ortam::bosKopya(o.bosYil, o.yil);
    db::Database db = db::Database::open(o.yil);
    return bench::secondsOf([&] {
        const office::SheetData s = office::readSheet(o.kitap);
        tablo::TaramaSonucu t = tablo::SayfaTara(s, o.kolonlar, 3, 9);
        for (QStringList& satir : t.satirlar)
            tablo::OgrenciSatiriniBol(satir, o.kolonlar);
        const tablo::OgrenciKayitSonucu k = tablo::OgrencileriKaydet(db, o.kolonlar, t.satirlar, 0);
        if (k.kaydedilen != o.ogrenci || !k.hata.isEmpty())
            std::abort();
    });
}

double cipla(int boyut)
{
    Ortam& o = ortam(boyut);
    Ortam::bosKopya(o.bosYil, o.duzYil);
    const QByteArray yol = QFile::encodeName(o.duzYil);
    const QByteArray kitap = QFile::encodeName(o.kitap);
    return bench::secondsOf([&] {
        // The package: the shared texts, then the sheet's cells, each row's cells put in their
        // columns by their references, a text cell's value taken from the shared texts.
        int hata = 0;
        zip_t* z = zip_open(kitap.constData(), ZIP_RDONLY, &hata);
        const auto oku = [z](const char* ad) {
            zip_stat_t st;
            zip_stat(z, ad, 0, &st);
            QByteArray b(qsizetype(st.size), Qt::Uninitialized);
            zip_file_t* f = zip_fopen(z, ad, 0);
            zip_fread(f, b.data(), st.size);
            zip_fclose(f);
            return b;
        };
        std::vector<QString> paylasilan;
        {
            QXmlStreamReader x(oku("xl/sharedStrings.xml"));
            while (!x.atEnd())
                if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"t")
                    paylasilan.push_back(x.readElementText());
        }
        std::vector<QStringList> satirlar;
        {
            QXmlStreamReader x(oku("xl/worksheets/sheet1.xml"));
            QStringList* satir = nullptr;
            int sutun = 0;
            bool metin = false;
            while (!x.atEnd()) {
                const QXmlStreamReader::TokenType t = x.readNext();
                if (t != QXmlStreamReader::StartElement)
                    continue;
                if (x.name() == u"row") {
                    satir = &satirlar.emplace_back(kSutun, QString());
                } else if (x.name() == u"c") {
                    const QStringView r = x.attributes().value(QLatin1String("r"));
                    sutun = 0;
                    for (QChar h : r) {
                        if (!h.isUpper())
                            break;
                        sutun = sutun * 26 + (h.unicode() - u'A' + 1);
                    }
                    metin = x.attributes().value(QLatin1String("t")) == u"s";
                } else if (x.name() == u"v" && satir && sutun >= 1 && sutun <= kSutun) {
                    const QString v = x.readElementText();
                    (*satir)[sutun - 1] = metin ? paylasilan.at(std::size_t(v.toInt())) : v;
                }
            }
        }
        zip_close(z);
        if (satirlar.size() != std::size_t(o.ogrenci) + 1)
            std::abort();
        // Raw prepared inserts of the same texts.
        sqlite3* db = nullptr;
        sqlite3_open(yol.constData(), &db);
        db::registerTurkishFunctions(db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // Each field and the sheet's column (from 0) it takes, as the import's column settings
        // place them; the number is the second column.
        const std::pair<const char*, int> alanlar[] = {
            {"MesemID", 0},
            {"Ogr_Mernis", 2},
            {"Ogr_Adi", 3},
            {"Ogr_Soyadi", 4},
            {"Ogr_Nufus_Dogum_Yeri", 9},
            {"Ogr_Telefon", 10},
            {"Ogr_CepTel", 11},
            {"Ogr_EPosta", 12},
            {"Ogr_Mezun_Oldugu_okul", 13},
            {"Ogr_Nufus_Baba_Adi", 15},
            {"Ogr_Baba_Soyadi", 16},
            {"Ogr_Baba_Cep_Telefon", 17},
            {"Ogr_Nufus_Ana_Adi", 18},
            {"Ogr_Anne_Soyadi", 19},
            {"Ogr_Anne_Cep_Telefon", 20},
            {"Ogr_Veli_Adi", 21},
            {"Ogr_Veli_Soyadi", 22},
            {"Ogr_Veli_is_tel", 23},
            {"Ogr_Veli_Ev_Tel", 24},
            {"Ogr_Veli_CepTelefon", 25},
            {"Ogr_VeliEMail", 26}};
        QString sql = QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi");
        for (const auto& [alan, sutun] : alanlar)
            sql += QStringLiteral(", ") + QLatin1String(alan);
        sql += QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(std::size(alanlar)) +
               QStringLiteral(")");
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            std::abort();
        // Row 1 holds the headings; each cell's whole text.
        for (std::size_t r = 1; r < satirlar.size(); ++r) {
            const QStringList& satir = satirlar[r];
            const QByteArray no = satir[1].toUtf8().rightJustified(10, ' ');
            sqlite3_bind_text(st, 1, no.constData(), int(no.size()), SQLITE_TRANSIENT);
            for (int c = 0; c < int(std::size(alanlar)); ++c) {
                const QByteArray v = satir[alanlar[c].second].toUtf8();
                sqlite3_bind_text(st, c + 2, v.constData(), int(v.size()), SQLITE_TRANSIENT);
            }
            if (sqlite3_step(st) != SQLITE_DONE)
                std::abort();
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_close(db);
    });
}

void BM_OgrenciTablosuAktarimi(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    bench::pairedRatio(state, [boyut] { return ice(boyut); }, [boyut] { return cipla(boyut); });
    const Ortam& o = ortam(boyut);
    state.counters["students"] = o.ogrenci;
    const bench::VeriOzeti program = bench::VeritabaniOzeti(o.yil);
    const bench::VeriOzeti taban = bench::VeritabaniOzeti(o.duzYil);
    if (program.tablolar.at(QStringLiteral("OgrenciBilgisi")).satir != o.ogrenci)
        state.SkipWithError("the import did not save every student");
    else if (!(program == taban))
        state.SkipWithError(("the bare inserts left other rows: " +
                             bench::OzetFarki(program, taban).toStdString())
                                .c_str());
    else
        bench::sinirDenetle(state, 1.5, "the import takes more than 1.5 times the bare read and inserts");
}

// The 1x and the 5x import in turn: "growth" the 5x time over the 1x pair by pair,
// "floor_growth" the bare work's.
void BM_OgrenciTablosuBuyumesi(benchmark::State& state)
{
    bench::buyumeOlc(state, 5, [](int boyut) { return bench::IkiSure{ice(boyut), cipla(boyut)}; });
}

} // namespace

BENCHMARK(BM_OgrenciTablosuAktarimi)->Arg(1)->Arg(5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OgrenciTablosuBuyumesi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
