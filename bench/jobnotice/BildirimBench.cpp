// A job exit run over two schools of 2,000 students each (1x) or 10,000 (5x), every student with
// insurance rows in the working month and the month before, on year databases built once per
// size in a folder in memory (/dev/shm, when the machine has it), so that both sides measure the
// program's work rather than the disk's syncs.
//
// BM_CikisListesiVeDosyasi/1 and /5: what the clerk's two buttons do: the listing over both
// schools (switching school, reading each student's two months) and the exit file of all rows
// with the students' marks in their schools, against its plain way, in turn in each iteration
// (processor time of the thread, so that a busy machine's other work does not decide the
// comparison): per school one raw SQL pass over the same rows and monthly sums on the engine's
// C API, the file's elements composed from those rows with plain appends, encoded by iconv and
// written through a QSaveFile, then the same marks as a prepared UPDATE per student in one
// transaction per school. It must stay within 1.5 times its plain way at either size.
// BM_GeriOkumaHam / BM_GeriOkumaListeVeKayit: the read-back window's student list of both
// schools and the save of an SGK date and number for every student, against the raw API
// listing the same rows and writing the same updates (one transaction per school); within
// 1.5 times the raw pass. Each side counts the processor time of its fastest iteration.
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "core/schema/Templates.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/bulk/BildirimDosyasi.h"
#include "jobnotice/bulk/BildirimListesi.h"
#include "jobnotice/sgk/GeriOkuma.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <iconv.h>
#include <string>
#include <vector>

using namespace nuvri;

namespace {

// Times the program's job notice listing, exit file and read-back save beside plain SQLite passes
// over the same two schools' year files. Okullar writes those files and points the process-wide
// session at them; okullar() fetches it by size, before a clock is started. The exit comparison
// runs its two sides inside one call of cikisListesiVeDosyasi, while the read-back pair are
// separate benchmarks joined only by hamGeriOkumaSuresi(), so the raw one has to run first. Both
// sides update the files they read, so marks and dates left by one pass are there for the next.
constexpr int kOgrenciSayisi = 2000;
// Together with a school number this gives the path of a year file, so the institution's rows, the
// session and hamAc must share the one value.
const QString kDersYili = QStringLiteral("2024-2025");
// These must stay numeric: doldur turns them into the school code and into part of each identity
// number. The first one is the school the session starts in.
const QStringList kOkullar{QStringLiteral("1"), QStringLiteral("2")};

QString bellekKlasoru()
{
    // QTemporaryDir replaces the XXXXXX with random letters, so each size gets a folder of its
    // own. A null template makes it fall back on the system's temporary folder.
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable()
               ? QStringLiteral("/dev/shm/nuvri-bildirim-bench-XXXXXX")
               : QString();
}

// Two schools in one temporary folder, which lasts as long as the object. Building one changes the
// global session, so the size built last is the one the session points at until etkinlestir() is
// called on another.
class Okullar {
public:
    explicit Okullar(int boyut) : m_klasor(bellekKlasoru()), m_ogrenciSayisi(kOgrenciSayisi * boyut)
    {
        // The context comes first because the database paths below take no folder and follow from
        // it.
        CalismaBaglamiKur(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gDersYili = kDersYili;
        // The institution's database has to exist before the loop, as doldur adds each school's
        // row to it.
        schema::YeniKurumVeritabani(KurumVeritabaniYolu());
        for (const QString& no : kOkullar)
            doldur(no);
        // Done after both year files are filled, so that the working databases are opened on
        // finished data.
        etkinlestir();
        // QSaveFile does not create missing folders, so duzCikis needs this one in place.
        QDir().mkpath(cikti());
    }
    // The working context on this folder: school 1, October 2024, a user with the write right.
    void etkinlestir() const
    {
        // Databases open from another size's folder are closed before the paths change under them.
        VeritabaniKapat();
        CalismaBaglamiKur(m_klasor.path());
        OturumBilgisi& o = oturum();
        // The session's fields are filled before VeritabaniAc(), which takes no argument and so
        // has only the session to tell it which school and year to open.
        o.gDersYili = kDersYili;
        o.gKullaniciAdi = QStringLiteral("mudur");
        o.gYazmaHakki = true;
        o.gOkulNo = kOkullar.first();
        o.gOkulAdi = QStringLiteral("OKUL 1");
        o.gIslemYili = 2024;
        o.gIslemAyi = 10;
        VeritabaniAc();
        // Comes after the opening, since the settings are those doldur wrote into SABIT_BILGILER
        // of the year file.
        SabitBilgileriYukle();
    }
    QString cikti() const { return m_klasor.path() + QStringLiteral("/cikti"); }
    // The count per school; totals over both schools are twice this.
    int ogrenciSayisi() const { return m_ogrenciSayisi; }

private:
    // Writes one school: its row in the institution's database, then a new year file with
    // settings, wages, two classes and the students. The values depend only on the school number
    // and the student's index, so each run measures the same data.
    void doldur(const QString& no)
    {
        // This goes to the institution's file, so it stands outside the transaction below, which
        // covers the year file alone.
        db::Database::open(KurumVeritabaniYolu())
            .execute(QStringLiteral(
                         "INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                     {no, QStringLiteral("OKUL ") + no, kDersYili});
        schema::YeniYilVeritabani(YilVeritabaniYolu(no, kDersYili));
        db::Database db = db::Database::open(YilVeritabaniYolu(no, kDersYili));
        // One transaction for the whole year file. At 5x a school has 10,000 students and 20,000
        // insurance rows, and committing each insert by itself would make the setup far longer.
        db::Transaction islem(db);
        db.execute(QStringLiteral(
                       "INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Donem_Baslama_Tarihi, "
                       "SB_Donem_Bitis_Tarihi, SB_Kurum_Numarasi, SB_MeslekKodu) "
                       "VALUES (?, '20240909', '20250627', '123456789012345678901', '9901.02')"),
                   {no.toInt()});
        // Fourteen months, from September 2024 (sira 1) to October 2025 (sira 14). The monthly
        // wage is thirty daily ones: 666.75 × 30 = 20002.5.
        QDate ay(2024, 9, 1);
        for (int sira = 1; sira <= 14; ++sira, ay = ay.addMonths(1))
            db.execute(
                QStringLiteral("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, "
                               "AsgariUcret_AyKodu, AsgariUcret_Tutar, AsgariUcret_Gunluk) "
                               "VALUES (?, ?, ?, 20002.5, 666.75)"),
                {sira, ay.year(), ay.month()});
        // The two classes have different insurance branches, 7 and 19, so that both arms of the
        // document type choice in ogrenciEkle are taken.
        db.execute(QStringLiteral(
            "INSERT INTO Siniflar (Sinif_Kodu, Sinif_Sigorta_Kolu) VALUES ('12-A', 7)"));
        db.execute(QStringLiteral(
            "INSERT INTO Siniflar (Sinif_Kodu, Sinif_Sigorta_Kolu) VALUES ('11-B', 19)"));
        for (int i = 0; i < m_ogrenciSayisi; ++i) {
            // Eleven digits, and different in the two schools: index 5 gives 10001000005 in school
            // 1 and 10002000005 in school 2. The ranges stay apart while a school has fewer than
            // 1,000,000 students.
            const QString tc = QString::number(10000000000LL + no.toInt() * 1000000 + i);
            // The number is padded to ten places, so that text order is also number order when 5x
            // passes from 9999 to 10000. The leaving date is ddMMyyyy with day 1 to 28: index 27
            // gives 28102024 and index 28 gives 01102024. All fall in October 2024, the range the
            // listing asks for. Each third student is in 11-B.
            db.execute(
                QStringLiteral(
                    "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                    "Ogr_Mernis, Ogr_calistigi_isyerinin_adi, Ogr_calistigi_ise_giris_tarihi, "
                    "Ogr_calistigi_isden_ayrilis_tarihi, check_ktr) "
                    "VALUES (?, ?, ?, ?, ?, ?, '16092024', ?, ?)"),
                {QString::number(1000 + i).rightJustified(10, u' '), QStringLiteral("Ad%1").arg(i),
                 QStringLiteral("Soyadı%1").arg(i),
                 i % 3 ? QStringLiteral("12-A") : QStringLiteral("11-B"), tc,
                 QStringLiteral("İŞLETME %1").arg(i % 150),
                 QString::number(1 + i % 28).rightJustified(2, u'0') + QStringLiteral("102024"),
                 QString::number(i % 2)});
            // Index 7 has 7 % 5 = 2 missing days, so 28 days, a wage of 666.75 × 28 = 18669 and
            // reason 15; with no missing days the reason stays null. Only October carries a
            // leaving reason, for each fourth student. The student number is '0' in these rows, so
            // the raw query ties them to a student by TC_KIMLIK_NO.
            for (int ayi : {9, 10})
                db.execute(
                    QStringLiteral(
                        "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, "
                        "ISLETME_ADI, ISE_GIRIS_TARIHI, SGK_GUNU, EKSIK_GUN_SAYISI, AYLIK_UCRET, "
                        "EKSIK_GUN_NEDENI, ISTEN_CIKIS_NEDENI) "
                        "VALUES ('0', ?, 2024, ?, 'İŞLETME', '20240916', ?, ?, ?, ?, ?)"),
                    {tc, ayi, 30 - i % 5, i % 5, 666.75 * (30 - i % 5),
                     i % 5 ? QStringLiteral("15") : QString(),
                     ayi == 10 && i % 4 == 0 ? QStringLiteral("04") : QString()});
        }
        islem.commit();
    }

    // Owns the folder: the databases and the exit files in it are removed when this object is
    // destroyed.
    QTemporaryDir m_klasor;
    int m_ogrenciSayisi;
};

// With no size given this is the 1x pair, so the read-back benchmarks work on the files that the
// exit benchmark has already marked at 1x.
Okullar& okullar(int boyut = 1)
{
    return const_cast<Okullar&>(bench::BoyuttakiOkul<Okullar>(boyut));
}

// Processor time of this thread, in seconds.
double islemciSuresi()
{
    // This clock stands still while the thread sleeps or waits and leaves out work done on other
    // threads. Only the difference between two readings means anything.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A school's year database on the bare engine, with the Turkish functions.
sqlite3* hamAc(const QString& no)
{
    sqlite3* db = nullptr;
    // Without the create flag a wrong path is an error rather than a new, empty database. The
    // caller closes the handle.
    sqlite3_open_v2(YilVeritabaniYolu(no, kDersYili).toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE, nullptr);
    // Registered on each connection, because SQLite keeps functions and collations per connection
    // and the year's triggers use the Turkish collation.
    db::registerTurkishFunctions(db);
    return db;
}

// Steps through the query reading every column as text; the second column of each row is kept
// when asked. The number of rows.
long hamOku(sqlite3* db, const char* sorgu, benchmark::State& state,
            std::vector<std::string>* ikinci = nullptr)
{
    sqlite3_stmt* st = nullptr;
    // On failure SQLite leaves st null, so the loop below is skipped and the count is 0.
    if (sqlite3_prepare_v2(db, sorgu, -1, &st, nullptr) != SQLITE_OK)
        state.SkipWithError(sqlite3_errmsg(db));
    long satir = 0;
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        // Asking for the text makes SQLite convert numbers too, and DoNotOptimize keeps the
        // compiler from dropping reads whose result is not used.
        for (int k = 0; k < sqlite3_column_count(st); ++k)
            benchmark::DoNotOptimize(sqlite3_column_text(st, k));
        // Copied at once, since the pointer is valid only until the next step. Columns count from
        // 0, so 1 is the second; in the read-back list that is the identity number.
        if (ikinci)
            ikinci->emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        ++satir;
    }
    sqlite3_finalize(st);
    return satir;
}

// The exit file the plain way: the header, a SIGORTALI element with its two periods per row of
// the raw pass (columns as in kCikisSorgusu), the footer; CRLF lines.
struct DuzDosya {
    // The document as UTF-16 text, without the XML declaration, which duzCikis writes itself.
    QString metin;
    int ogrenci = 0;

    // The ampersand must be replaced first: if it came last, the &lt; made from a < would turn
    // into &amp;lt;. The argument is taken by value because replace() edits the string in place.
    static QString kacisli(QString t)
    {
        return t.replace(u'&', QStringLiteral("&amp;"))
            .replace(u'"', QStringLiteral("&quot;"))
            .replace(u'<', QStringLiteral("&lt;"))
            .replace(u'>', QStringLiteral("&gt;"));
    }
    void satir(const QString& s, int girinti)
    {
        metin += QString(girinti, u'\t') + s + QStringLiteral("\r\n");
    }
    // One period element. The caller's bas holds the tag's opening and its spacing. Missing days
    // are written only above 0 and their reason only when there is one: index 7 gives
    // HAKEDILENUCRET="18669.00" EKSIKGUNSAYISI="2" EKSIKGUNNEDENI="15", while index 5 gives the
    // wage alone.
    void donem(const char* bas, const QString& belgeTuru, double ucret, int eksik,
               const QString& neden)
    {
        QString e = QString::fromLatin1(bas) + QStringLiteral("BELGETURU=\"") + belgeTuru +
                    QStringLiteral("\"   HAKEDILENUCRET=\"") + QString::number(ucret, 'f', 2) +
                    QStringLiteral("\"     ");
        if (eksik > 0)
            e += QStringLiteral("EKSIKGUNSAYISI=\"") + QString::number(eksik) +
                 QStringLiteral("\" ");
        if (!neden.isEmpty())
            e += QStringLiteral("EKSIKGUNNEDENI=\"") + neden + QStringLiteral("\" ");
        satir(e + QStringLiteral("/>"), 3);
    }
    // One student from a row of the raw pass, its text columns read as UTF-8.
    void ogrenciEkle(sqlite3_stmt* st)
    {
        // A NULL column comes back as a null pointer, which fromUtf8 turns into an empty string,
        // so the isEmpty() test below also covers students with no reason.
        const auto m = [st](int k) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, k)))
                .trimmed();
        };
        const QString cikis = m(6);
        // Chosen by the class's branch, then by check_ktr. Index 7 is in 12-A (branch 7) with
        // check_ktr 1 and gets 7; index 6 is in 11-B (branch 19) with check_ktr 0 and gets 50.
        const QString belgeTuru =
            sqlite3_column_int(st, 22) == 7
                ? (m(7) == u"1" ? QStringLiteral("7") : QStringLiteral("42"))
                : (m(7) == u"1" ? QStringLiteral("49") : QStringLiteral("50"));
        // October's leaving reason, with 05 where it is empty: index 8 keeps its 04, index 7 gets
        // 05.
        const QString neden = m(17).isEmpty() ? QStringLiteral("05") : m(17);
        // The leaving date is turned from ddMMyyyy to yyyy-MM-dd by position: 08102024 becomes
        // 2024-10-08. Only the names are escaped, being the free text in this element.
        satir(QStringLiteral("<SIGORTALI TCKNO=\"") + m(1).left(11) + QStringLiteral("\" AD=\"") +
                  kacisli(m(2)) + QStringLiteral("\" SOYAD=\"") + kacisli(m(3)) +
                  QStringLiteral("\"     ISTENCIKISTARIHI=\"") + cikis.mid(4, 4) + u'-' +
                  cikis.mid(2, 2) + u'-' + cikis.left(2) +
                  QStringLiteral("\"  MESLEKKODU=\"9901.02\"  ISTENAYRILISNEDENI=\"") + neden +
                  QStringLiteral("\" UCRETYUZDEUSULU=\"H\">"),
              2);
        // The earlier month comes first in the file, though its columns (19 to 21, alias a) stand
        // after October's (14 to 16, alias b) in the query. A change to the select list shifts
        // these numbers.
        donem("<ONCEKIDONEM  ", belgeTuru, sqlite3_column_double(st, 20),
              sqlite3_column_int(st, 19), m(21));
        donem("<BULUNDUGUMUZDONEM  ", belgeTuru, sqlite3_column_double(st, 15),
              sqlite3_column_int(st, 14), m(16));
        satir(QStringLiteral("</SIGORTALI>"), 2);
        ++ogrenci;
    }
};

// The raw pass of one school: the listed students with their two months' sums and their class's
// insurance branch.
const char* kCikisSorgusu =
    "SELECT o.Ogr_Numarasi, o.Ogr_Mernis, o.Ogr_Adi, o.Ogr_Soyadi, o.Ogr_Sinif, "
    "o.Ogr_calistigi_ise_giris_tarihi, o.Ogr_calistigi_isden_ayrilis_tarihi, o.check_ktr, "
    "o.ogr_istenayrilis_nedeni, o.ogr_nufus_uyrugu, o.Ogr_OzurluKodu, o.Ogr_WebIstenCikisVar, "
    "o.Ogr_WebIstenCikisTarihi, b.gun, b.eksik, b.ucret, b.neden, b.cikis, a.gun, a.eksik, "
    "a.ucret, a.neden, "
    "s.Sinif_Sigorta_Kolu "
    "FROM OgrenciBilgisi o "
    "LEFT JOIN Siniflar s ON s.Sinif_Kodu = o.Ogr_Sinif "
    "LEFT JOIN (SELECT TC_KIMLIK_NO tc, SUM(SGK_GUNU) gun, SUM(EKSIK_GUN_SAYISI) eksik, "
    "SUM(AYLIK_UCRET) ucret, "
    "  MAX(EKSIK_GUN_NEDENI) neden, MAX(ISTEN_CIKIS_NEDENI) cikis FROM Ogrenci_SGK WHERE YIL = "
    "2024 AND AY = 10 "
    "  GROUP BY TC_KIMLIK_NO) b ON b.tc = o.Ogr_Mernis "
    "LEFT JOIN (SELECT TC_KIMLIK_NO tc, SUM(SGK_GUNU) gun, SUM(EKSIK_GUN_SAYISI) eksik, "
    "SUM(AYLIK_UCRET) ucret, "
    "  MAX(EKSIK_GUN_NEDENI) neden FROM Ogrenci_SGK WHERE YIL = 2024 AND AY = 9 GROUP BY "
    "TC_KIMLIK_NO) a "
    "  ON a.tc = o.Ogr_Mernis "
    "WHERE trim(coalesce(o.Ogr_calistigi_isyerinin_adi, '')) <> '' AND "
    "coalesce(o.Ogr_SigortaYatmayacak, '') <> 'E' "
    "AND o.Ogr_Sinif IN ('12-A', '11-B') ORDER BY o.Ogr_Numarasi";

// Encodes the text in one iconv call, as the exit file's header declares ISO-8859-9.
QByteArray iso88599(const QString& metin)
{
    const QByteArray utf8 = metin.toUtf8();
    // As long as the input, which is enough: a character of this encoding takes one byte, and at
    // least one in UTF-8.
    QByteArray cikti(utf8.size(), '\0');
    iconv_t cd = iconv_open("ISO-8859-9", "UTF-8");
    // iconv takes a non-const pointer for historical reasons but does not write to the input.
    char* girdi = const_cast<char*>(utf8.constData());
    size_t girdiKalan = static_cast<size_t>(utf8.size());
    char* yer = cikti.data();
    size_t yerKalan = static_cast<size_t>(cikti.size());
    iconv(cd, &girdi, &girdiKalan, &yer, &yerKalan);
    iconv_close(cd);
    // Cuts off what iconv left unused: "Soyadı7" is 8 bytes in UTF-8, leaves 1 over and ends as 7.
    cikti.resize(cikti.size() - static_cast<qsizetype>(yerKalan));
    return cikti;
}

// The plain way of the listing, the file and the marks; the number of students written.
int duzCikis(const Okullar& o)
{
    DuzDosya dosya;
    dosya.satir(QStringLiteral("<SGK4AISTENCIKIS>"), 0);
    dosya.satir(
        QStringLiteral("<ISYERI ISYERISICIL=\"123456789012345678901\"   ISYERIARACINO=\"000\" "
                       "ISYERIUNVAN=\"OKUL 1\" ISYERIADRES=\"ADRES\" >"),
        1);
    dosya.satir(QStringLiteral("<SIGORTALILAR>"), 1);
    // The numbers are kept per school, so that the marks can be written after the file is
    // finished, and only to students who are in it.
    std::vector<std::pair<QString, std::vector<std::string>>> okulNumaralari;
    for (const QString& no : kOkullar) {
        sqlite3* db = hamAc(no);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, kCikisSorgusu, -1, &st, nullptr);
        std::vector<std::string> numaralar;
        while (sqlite3_step(st) == SQLITE_ROW) {
            dosya.ogrenciEkle(st);
            // Kept with its leading spaces, unlike the trimmed texts in ogrenciEkle, because the
            // UPDATE compares the whole stored number.
            numaralar.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        okulNumaralari.emplace_back(no, std::move(numaralar));
    }
    dosya.satir(QStringLiteral("</SIGORTALILAR>"), 1);
    dosya.satir(QStringLiteral("</SGK4AISTENCIKIS>"), 0);
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a file from the
    // iteration before is replaced as a whole.
    QSaveFile f(o.cikti() + QStringLiteral("/duzCikis.XML"));
    f.open(QIODevice::WriteOnly);
    f.write("<?xml version=\"1.0\" encoding=\"iSO-8859-9\"?>\r\n");
    f.write(iso88599(dosya.metin));
    f.commit();
    for (const auto& [no, numaralar] : okulNumaralari) {
        sqlite3* db = hamAc(no);
        sqlite3_stmt* st = nullptr;
        // Without this each UPDATE would be a transaction of its own, and the plain way would no
        // longer be a fair floor.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db,
                           "UPDATE OgrenciBilgisi SET Ogr_WebIstenCikisVar = 1, "
                           "Ogr_WebIstenCikisTarihi = '2024.11.04' "
                           "WHERE Ogr_Numarasi = ?",
                           -1, &st, nullptr);
        for (const std::string& numara : numaralar) {
            // SQLITE_STATIC spares a copy; it is allowed because numaralar is not changed while
            // the statement runs.
            sqlite3_bind_text(st, 1, numara.c_str(), static_cast<int>(numara.size()),
                              SQLITE_STATIC);
            sqlite3_step(st);
            // The statement has to be reset before the next number can be bound to it.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    return dosya.ogrenci;
}

// Runs the program's side and then the plain side once, and returns both times. A mismatch is kept
// in farkli: once true it stays true through later calls, so a good last iteration cannot hide a
// bad earlier one.
bench::IkiSure cikisListesiVeDosyasi(int boyut, bool& farkli)
{
    Okullar& o = okullar(boyut);
    isegiris::ListeIstegi istek;
    istek.okulNolari = kOkullar;
    istek.siniflar = {QStringLiteral("12-A"), QStringLiteral("11-B")};
    istek.iseGiris = false;
    istek.baslangic = QDate(2024, 10, 1);
    istek.bitis = QDate(2024, 10, 31);
    istek.islemGorenleriGoster = true; // every iteration lists the students the one before marked
    isegiris::DosyaSonucu sonuc;
    bench::IkiSure s;
    // The clock starts after okullar() and the request are ready, so building a size for the first
    // time is not counted.
    double basla = islemciSuresi();
    {
        // The inner block destroys the request and its rows before the clock is read, so freeing
        // them counts as the program's work. sonuc is outside it because the check below needs it.
        isegiris::DosyaIstegi dosya;
        dosya.satirlar = isegiris::BildirimOgrencileriniListele(istek).satirlar;
        // Each listed row is marked, since the check expects a file with all the students.
        for (isegiris::BildirimSatiri& satir : dosya.satirlar)
            satir.setHucre(isegiris::kolon::Isaret, QStringLiteral("1"));
        dosya.ayarlar = {o.cikti(), QStringLiteral("iseGiris"), QStringLiteral("istenCikis")};
        dosya.isyeri = {QStringLiteral("123456789012345678901"),
                        QStringLiteral("000"),
                        QStringLiteral("OKUL 1"),
                        QStringLiteral("ADRES"),
                        QStringLiteral("9901.02"),
                        QString(),
                        0};
        // The same day as the '2024.11.04' in duzCikis, so both sides store the same kind of mark.
        dosya.tarih = QDate(2024, 11, 4);
        sonuc = isegiris::IstenCikisDosyasiYaz(dosya);
    }
    s.konu = islemciSuresi() - basla;
    basla = islemciSuresi();
    const int duzOgrenci = duzCikis(o);
    s.taban = islemciSuresi() - basla;
    // Two schools: 4,000 students at 1x and 20,000 at 5x.
    const int beklenen = 2 * o.ogrenciSayisi();
    farkli = farkli || sonuc.durum != isegiris::DosyaDurumu::Yazildi ||
             sonuc.ogrenciSayisi != beklenen || !sonuc.isaretlenemeyenler.isEmpty() ||
             duzOgrenci != beklenen;
    return s;
}

void BM_CikisListesiVeDosyasi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    // Declared after dialoglar, so that it is destroyed first, while the object it was given still
    // exists.
    ui::ScopedDialogs kapsam(dialoglar);
    bench::boyuttaTabanaKarsi(state, cikisListesiVeDosyasi,
                              "the exit file was not written for every student", 1.5,
                              "the listing and the file take more than 1.5 times their plain way");
    state.counters["rows"] = 2 * kOgrenciSayisi * state.range(0);
}

// The raw pass's fastest time, handed from BM_GeriOkumaHam to BM_GeriOkumaListeVeKayit. It stays 0
// when the raw benchmark has not run, for example under a filter.
double& hamGeriOkumaSuresi()
{
    static double saniye = 0;
    return saniye;
}

void BM_GeriOkumaHam(benchmark::State& state)
{
    // Called for its effect: the 1x schools are built here, outside the timed loop.
    okullar();
    // The identity number must stay the second column, as that is the one hamOku keeps for the
    // updates.
    const char* liste = "SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                        "Ogr_SSK_No, Ogr_calistigi_ise_giris_tarihi "
                        "FROM OgrenciBilgisi WHERE coalesce(Ogr_SigortaYatmayacak, '') <> 'E' "
                        "AND coalesce(Ogr_Sinif, '') IN ('12-A', '11-B') ORDER BY Ogr_Numarasi";
    const char* kayit = "UPDATE OgrenciBilgisi SET Ogr_calistigi_ise_giris_tarihi = ?, Ogr_SSK_No "
                        "= ? WHERE Ogr_Mernis = ?";
    // Zero stands for "no iteration yet"; the first time replaces it and later ones only lower it.
    double enKisa = 0;
    long satir = 0;
    for (auto _ : state) {
        const double basla = islemciSuresi();
        // Set back each time, so that "rows" reports one pass and not the sum of ten.
        satir = 0;
        for (const QString& no : kOkullar) {
            sqlite3* db = hamAc(no);
            std::vector<std::string> tcler;
            // The list is read to its end before the updates begin, so no row is changed under an
            // open query.
            satir += hamOku(db, liste, state, &tcler);
            sqlite3_stmt* st = nullptr;
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_prepare_v2(db, kayit, -1, &st, nullptr);
            for (const std::string& tc : tcler) {
                // Written in the stored form, ddMMyyyy; the program's side is given the same day
                // as 02.09.2024.
                sqlite3_bind_text(st, 1, "02092024", -1, SQLITE_STATIC);
                sqlite3_bind_text(st, 2, "0123123456789", -1, SQLITE_STATIC);
                sqlite3_bind_text(st, 3, tc.c_str(), -1, SQLITE_STATIC);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        const double sure = islemciSuresi() - basla;
        enKisa = enKisa == 0 ? sure : std::min(enKisa, sure);
    }
    hamGeriOkumaSuresi() = enKisa;
    state.counters["rows"] = static_cast<double>(satir);
}

void BM_GeriOkumaListeVeKayit(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    okullar();
    std::vector<sigortakiti::KurumSatiri> kurumlar;
    for (const QString& no : kOkullar)
        kurumlar.push_back({true, QStringLiteral("OKUL ") + no, no});
    double enKisa = 0;
    sigortakiti::KayitSonucu sonuc;
    for (auto _ : state) {
        const double basla = islemciSuresi();
        // The list is made anew in each iteration inside the timed part, as the raw pass also
        // reads its rows each time.
        auto satirlar = sigortakiti::OgrenciListesi(
            kurumlar, {QStringLiteral("12-A"), QStringLiteral("11-B")}, sigortakiti::Yon::Giris);
        for (auto& s : satirlar) {
            s.setHucre(sigortakiti::geri::Isaret, QStringLiteral("1"));
            s.setHucre(sigortakiti::geri::SgkTarih, QStringLiteral("02.09.2024"));
            s.setHucre(sigortakiti::geri::SgkSicil, QStringLiteral("0123123456789"));
        }
        sonuc = sigortakiti::SgkDegerleriniKaydet(satirlar, sigortakiti::Yon::Giris);
        const double sure = islemciSuresi() - basla;
        enKisa = enKisa == 0 ? sure : std::min(enKisa, sure);
    }
    // Looks at the last iteration's result, as sonuc is overwritten each time; 4,000 saves are
    // expected at 1x.
    if (sonuc.kaydedilen != 2 * kOgrenciSayisi || !sonuc.hatalar.isEmpty())
        state.SkipWithError("not every student was saved");
    // With no raw time there is nothing to divide by, so the ratio and its limit are left out
    // rather than failed.
    if (hamGeriOkumaSuresi() > 0) {
        state.counters["raw_pass_ratio"] = enKisa / hamGeriOkumaSuresi();
        if (enKisa > 1.5 * hamGeriOkumaSuresi()) {
            const std::string hata = "the read-back list and save take " +
                                     std::to_string(enKisa / hamGeriOkumaSuresi()) +
                                     " times the raw pass, more than 1.5";
            state.SkipWithError(hata.c_str());
        }
    }
}

} // namespace

// The argument is the size given to okullar(). Manual time is used because each iteration yields
// two times of its own, which the loop's clock would mix.
BENCHMARK(BM_CikisListesiVeDosyasi)
    ->Arg(1)
    ->Arg(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
// Registered before the program's side: benchmarks run in this order by default, and the other
// needs this one's time for its ratio.
BENCHMARK(BM_GeriOkumaHam)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GeriOkumaListeVeKayit)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    // A mistyped option ends the run with 1 instead of being ignored.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closes the databases while the application object still exists, rather than leaving them to
    // the destruction of statics after main.
    TumVeritabanlariniKapat();
    return 0;
}
