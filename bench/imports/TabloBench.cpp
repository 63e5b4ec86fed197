// Reading and saving 2,000 students × 36 columns from an .xlsx file: the sheet reader, the scan
// with its splits and the one-transaction save, against the bare work under it in the same run —
// libzip opening the package, one QXmlStreamReader pass over its shared texts and one over the
// sheet's cells (each put in its row and column by its reference), and raw prepared inserts of
// 23 of each row's cells on the engine. Each iteration starts from a copy of an empty year; the
// save must stay within two times the reference, else it reports an error.
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/tablo/KolonAyarlari.h"
#include "imports/tablo/OgrenciTablosu.h"
#include "platform/db/Database.h"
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
    QTemporaryDir klasor;
    QString kitap;
    QString bosYil;
    QString yil;
    std::vector<int> kolonlar;

    explicit Ortam(int boyut) : ogrenci(kOgrenci * boyut)
    {
        CalismaBaglamiKur(klasor.path());
        bosYil = klasor.filePath(QStringLiteral("bos.MDB"));
        schema::YeniYilVeritabani(bosYil);
        yil = klasor.filePath(QStringLiteral("yil.MDB"));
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

    void bosKopya() const
    {
        QFile::remove(yil);
        QFile::copy(bosYil, yil);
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
    o.bosKopya();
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
    o.bosKopya();
    const QByteArray yol = QFile::encodeName(o.yil);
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
        // Raw prepared inserts of the same number of texts.
        sqlite3* db = nullptr;
        sqlite3_open(yol.constData(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        QString sql = QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi");
        const char* alanlar[] = {"MesemID", "Ogr_Mernis", "Ogr_Adi", "Ogr_Soyadi", "Ogr_Bolum_Adi",
                                 "Ogr_Nufus_Dogum_Yeri", "Ogr_Telefon", "Ogr_CepTel", "Ogr_EPosta",
                                 "Ogr_Mezun_Oldugu_okul", "Ogr_Nufus_Baba_Adi", "Ogr_Baba_Soyadi",
                                 "Ogr_Baba_Cep_Telefon", "Ogr_Nufus_Ana_Adi", "Ogr_Anne_Soyadi",
                                 "Ogr_Anne_Cep_Telefon", "Ogr_Veli_Adi", "Ogr_Veli_Soyadi",
                                 "Ogr_Veli_is_tel", "Ogr_Veli_Ev_Tel", "Ogr_Veli_CepTelefon",
                                 "Ogr_VeliEMail"};
        for (const char* a : alanlar)
            sql += QStringLiteral(", ") + QLatin1String(a);
        sql += QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(std::size(alanlar)) +
               QStringLiteral(")");
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
        // Row 1 holds the headings; the number is the second column, the other fields the
        // columns after it in turn, each cell's whole text.
        for (std::size_t r = 1; r < satirlar.size(); ++r) {
            const QStringList& satir = satirlar[r];
            const QByteArray no = satir[1].toUtf8().rightJustified(10, ' ');
            sqlite3_bind_text(st, 1, no.constData(), int(no.size()), SQLITE_TRANSIENT);
            for (int c = 0; c < int(std::size(alanlar)); ++c) {
                const QByteArray v = satir[c == 0 ? 0 : c + 1].toUtf8();
                sqlite3_bind_text(st, c + 2, v.constData(), int(v.size()), SQLITE_TRANSIENT);
            }
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
}

void BM_OgrenciTablosuAktarimi(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    bench::pairedRatio(state, [boyut] { return ice(boyut); }, [boyut] { return cipla(boyut); });
    state.counters["students"] = ortam(boyut).ogrenci;
    if (state.counters["ratio"] > 2.0)
        state.SkipWithError("the import takes more than two times the bare read and inserts");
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
