// Reading and saving 2,000 students × 36 columns from an .xlsx file: the sheet reader, the scan
// with its splits and the one-transaction save, against the bare work under it in the same run —
// libzip opening the package and one QXmlStreamReader pass over its members, and raw prepared
// inserts of the rows on the engine. Each iteration starts from a copy of an empty year; the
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

using namespace nuvri;

namespace {

constexpr int kOgrenci = 2000;
constexpr int kSutun = 36;

struct Ortam {
    QTemporaryDir klasor;
    QString kitap;
    QString bosYil;
    QString yil;
    std::vector<int> kolonlar;

    Ortam()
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
        for (int r = 1; r <= kOgrenci; ++r) {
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

Ortam& ortam()
{
    static Ortam o;
    return o;
}

double ice()
{
    Ortam& o = ortam();
    o.bosKopya();
    db::Database db = db::Database::open(o.yil);
    return bench::secondsOf([&] {
        const office::SheetData s = office::readSheet(o.kitap);
        tablo::TaramaSonucu t = tablo::SayfaTara(s, o.kolonlar, 3, 9);
        for (QStringList& satir : t.satirlar)
            tablo::OgrenciSatiriniBol(satir, o.kolonlar);
        const tablo::OgrenciKayitSonucu k = tablo::OgrencileriKaydet(db, o.kolonlar, t.satirlar, 0);
        if (k.kaydedilen != kOgrenci || !k.hata.isEmpty())
            std::abort();
    });
}

double cipla()
{
    Ortam& o = ortam();
    o.bosKopya();
    const QByteArray yol = QFile::encodeName(o.yil);
    const QByteArray kitap = QFile::encodeName(o.kitap);
    return bench::secondsOf([&] {
        // The package: every member read and parsed once.
        int hata = 0;
        zip_t* z = zip_open(kitap.constData(), ZIP_RDONLY, &hata);
        std::vector<QStringList> satirlar;
        QStringList paylasilan;
        for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(z, zip_uint64_t(i), 0, &st);
            QByteArray b(qsizetype(st.size), Qt::Uninitialized);
            zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
            zip_fread(f, b.data(), st.size);
            zip_fclose(f);
            QXmlStreamReader x(b);
            while (!x.atEnd())
                if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"t")
                    paylasilan << x.readElementText();
        }
        zip_close(z);
        for (int r = 0; r < kOgrenci; ++r)
            satirlar.push_back(paylasilan.mid(r % 100, kSutun));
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
        for (int r = 0; r < kOgrenci; ++r) {
            const QByteArray no = QByteArray::number(1000 + r).rightJustified(10, ' ');
            sqlite3_bind_text(st, 1, no.constData(), int(no.size()), SQLITE_TRANSIENT);
            for (int c = 0; c < int(std::size(alanlar)); ++c) {
                const QByteArray v = satirlar[size_t(r)].value(c).left(8).toUtf8();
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
    bench::pairedRatio(state, ice, cipla);
    if (state.counters["ratio"] > 2.0)
        state.SkipWithError("the import takes more than two times the bare read and inserts");
}

} // namespace

BENCHMARK(BM_OgrenciTablosuAktarimi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
