// The combined e-declaration, at 1x and 5x, in a folder in memory where the machine has one (so
// the figures are the work's and not the disk's syncs):
// - BM_TopluBeyanToplama/1 and /5: the gathering over 2 schools × 1,000 students and 2 payroll
//   units × 300 staff (5x: 5,000 and 1,500) with every payment kind ticked, against reading the
//   same rows with the same queries through the bare engine (statements prepared once, values
//   read into variants);
// - BM_TopluBeyanDosyalari/1 and /5: both files for 2,600 rows (5x: 13,000) as the window writes
//   them, against writing the same bytes line by line with a QFile, synced before it is closed as
//   the program's temporary file is before its rename;
// - BM_TopluBeyanToplamaBuyumesi and BM_TopluBeyanDosyalariBuyumesi: 1x and 5x in turn, "growth"
//   5x over 1x pair by pair, "floor_growth" the floor's.
// A median ratio above 1.5 is reported as an error, as are a gathering that misses rows and files
// whose bytes differ from the plain write's.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "core/lib/Cp1254.h"
#include "core/lib/Iso88599.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/edeclaration/TopluBeyanDosyalari.h"
#include "payroll/edeclaration/TopluBeyanToplama.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/payroll/edeclaration/BordroProgrami.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <unistd.h>

namespace nuvri {
namespace {

// Times two jobs of a payroll declaration: gathering its rows from school and payroll databases,
// and writing them out as an XML and a text file. A fixture struct builds the data for one size; a
// measuring function then times the program's work and a plain reference on that same fixture and
// raises a shared flag when the result is not as expected. The benchmark functions only pass these
// measuring functions to the support helpers. Paths are taken from the session, so a fixture must
// make its own folder the working one before it asks for any. Expected counts derive from the
// fixture's constants and fill patterns, which must change together.
constexpr int kOgrenci = 1000;     // per school at 1x
constexpr int kPersonel = 300;     // per unit at 1x
// Two units of 300 staff and two schools of 1,000 students give 2,600 rows at one row per person.
// At 5x the request has 13,000 rows but still 600 staff, so all the added rows are student rows.
constexpr int kDosyaSatiri = 2600; // at 1x, the first 600 staff
const QString kDersYili = QStringLiteral("2024-2025");

// --- the fixture -------------------------------------------------------------------------------

void okulKur(const QString& no, int ogrenci)
{
    // The school is registered through a connection that lives for this one statement. The path
    // depends on the session, so the working folder must already be set and the Kurum database
    // created.
    db::Database::open(KurumVeritabaniYolu())
        .execute(
            QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
            {no, QStringLiteral("OKUL ") + no, kDersYili});
    const QString yol = YilVeritabaniYolu(no, kDersYili);
    schema::YeniYilVeritabani(yol);
    db::Database vt = db::Database::open(yol);
    // One transaction covers the whole fill; without it SQLite would commit every insert
    // separately, which means thousands of commits for each school.
    vt.beginTransaction();
    vt.execute(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    vt.execute(
        QStringLiteral(
            "INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Kurum_Numarasi, SB_CALISMA_ARALIGI, "
            "SB_Sgk_Tescil_Turu) VALUES (?, '28519010111223340341234', 0, 0)"),
        {no.toInt()});
    vt.execute(QStringLiteral(
        "INSERT INTO Siniflar (Sinif_Kodu, Sinif_Sigorta_Kolu) VALUES ('11-A', 19)"));
    vt.execute(
        QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Sigorta_Kolu) VALUES ('12-B', 7)"));
    // Two patterns sort the students into groups: every fourth one is in 12-B (insurance branch
    // 7), and odd ones have check_ktr '1'. Of 1,000 students, 250 are in 12-B with '0', 250 in
    // 11-A with '0' and 500 in 11-A with '1'. Nobody is in 12-B with '1', because multiples of
    // four are even.
    for (int i = 0; i < ogrenci; ++i) {
        // Identity numbers must differ between the schools, since insurance rows are looked up by
        // them. At 5x the largest i is 4,999, which adds 34,993 and stays below the 100,000 step
        // from one school to the next.
        const QString tc = QString::number(10000000000LL + no.toInt() * 100000LL + i * 7LL);
        const QString numara = QString::number(i + 1);
        vt.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                  "Ogr_Sinif, Ogr_Mernis, "
                                  "check_ktr, ogr_ssk_no) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {numara, QStringLiteral("Ayşe %1").arg(i), QStringLiteral("Işık"),
                    i % 4 == 0 ? QStringLiteral("12-B") : QStringLiteral("11-A"), tc,
                    i % 2 ? QStringLiteral("1") : QStringLiteral("0"),
                    QStringLiteral("SSK") + numara});
        // Every tenth student has two insurance rows for the month, the second starting on 16
        // January, the day after the first ends. 1,000 students therefore make 1,100 rows, and
        // toplamaOlc counts on this ratio.
        const int donem = i % 10 == 0 ? 2 : 1;
        for (int d = 0; d < donem; ++d)
            vt.execute(
                QStringLiteral(
                    "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
                    "ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, AYLIK_UCRET, SGK_GUNU, "
                    "EKSIK_GUN_SAYISI, "
                    "EKSIK_GUN_NEDENI) VALUES (?, ?, 2025, 1, ?, ?, ?, 3900.5, 20, ?, ?)"),
                {numara, tc, QStringLiteral("İŞLETME %1").arg(d),
                 d ? QStringLiteral("20250116") : QStringLiteral("20240916"),
                 d ? QString() : QStringLiteral("20250115"), i % 7 ? 0 : 2,
                 i % 7 ? QString() : QStringLiteral("01")});
    }
    vt.commit();
}

// Fills one payroll unit for January 2025 so that every staff member has eight payment rows: three
// monthly, one kistel, two extra-lesson, one overtime and one education row. The inserts name no
// columns, so the number and order of the values must match the tables that BordroProgrami
// creates.
void birimKur(test::BordroProgrami& bordro, const QString& no, int personel)
{
    bordro.birimEkle(no, QStringLiteral("BİRİM ") + no, 2025);
    db::Database vt = bordro.baglanti(no, 2025);
    vt.beginTransaction();
    vt.execute(
        QStringLiteral("INSERT INTO Sabit_Bilgiler VALUES (1, '28519010155667780341234', 1)"));
    vt.execute(QStringLiteral("INSERT INTO Ekders_Donemleri VALUES (1, 1)"));
    vt.execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri VALUES (1, 3, 'Mart')"));
    vt.execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri VALUES (1, 4, 'Nisan')"));
    // The same value list serves Personel_Aylik_Hesap, Personel_Kistel and Ekders_Hesaplari, so a
    // change here reaches all three. Its placeholders take the month code, the staff number and a
    // value that varies by payment, such as 30 for the ordinary month and 0 for codes 15 and 16.
    const QString odeme =
        QStringLiteral(" VALUES (?, ?, 1000, 1000, 7.59, 0, 150, 1000, 1000, ?, 0, '', '', '')");
    for (int sira = 1; sira <= personel; ++sira) {
        // Every third member gets kind 11 and the others kind 2, so 300 staff split into 100 and
        // 200; these are the two kinds Ortam asks for when it lists the units. The identity
        // numbers start at 20000000000, apart from the students', but repeat in both units, and
        // the expected row count still takes each unit's staff separately.
        vt.execute(
            QStringLiteral(
                "INSERT INTO Personel_Genel VALUES (1, ?, ?, '01-Kadrolu', '2015-09-01', NULL, ?, "
                "'Mehmet', 'Kara', '', '1234567', '2320.01')"),
            {sira % 3 ? 2 : 11, sira, QString::number(20000000000LL + sira)});
        // Month codes 1, 15 and 16, and 1 and 99 for the extra lessons below, are the ones hamOku
        // looks up. A code added or dropped here must be matched there, or the reference reads a
        // different amount of data from what was stored.
        for (int ay : {1, 15, 16})
            vt.execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap") + odeme,
                       {ay, sira, ay == 1 ? 30 : 0});
        vt.execute(QStringLiteral("INSERT INTO Personel_Kistel") + odeme, {1, sira, 0});
        vt.execute(QStringLiteral("INSERT INTO Ekders_Hesaplari") + odeme, {1, sira, 5});
        vt.execute(QStringLiteral("INSERT INTO Ekders_Hesaplari") + odeme, {99, sira, 3});
        vt.execute(
            QStringLiteral("INSERT INTO Personel_FazlaMesai VALUES (1, ?, 300, 2.28, 45, 300)"),
            {sira});
        vt.execute(QStringLiteral("INSERT INTO Personel_Egitim_Odenegi VALUES (?, 200, 1.52)"),
                   {sira});
    }
    vt.commit();
}

// The two schools and the two payroll units at a size.
struct Ortam {
    // Declared first so that it is destroyed last: the temporary folder, which holds the files of
    // both programs, is removed after the other members are gone.
    QTemporaryDir klasor{bench::BellekKlasoruSablonu(QStringLiteral("toplu-beyan"))};
    test::BordroProgrami bordro{QString()};
    TopluBeyanSecimi secim;
    int boyut;

    // The order of the steps matters. The session is pointed at the folder before any path is
    // asked for, the Kurum database exists before okulKur inserts into it, and bordro receives its
    // real folder before units are added. The selection comes last because its lists are read from
    // the finished databases.
    explicit Ortam(int b) : boyut(b)
    {
        etkinlestir();
        schema::YeniKurumVeritabani(KurumVeritabaniYolu());
        okulKur(QStringLiteral("1"), kOgrenci * boyut);
        okulKur(QStringLiteral("2"), kOgrenci * boyut);
        bordro = test::BordroProgrami(klasor.filePath(QStringLiteral("bordro")));
        bordro.sabitYaz();
        birimKur(bordro, QStringLiteral("1"), kPersonel * boyut);
        birimKur(bordro, QStringLiteral("2"), kPersonel * boyut);

        secim.nuvri = secim.bordro = true;
        secim.nuvriDizini = oturum().gProgramYolu;
        secim.bordroDizini = bordro.klasor();
        secim.dersYili = kDersYili;
        secim.okullar = OkullariListele(secim.nuvriDizini, kDersYili, 2024).okullar;
        secim.birimler = BordroBirimleriniListele(secim.bordroDizini, 2025, 1, {2, 11}).birimler;
        // The listed schools and units are ticked explicitly, because the gathering is expected to
        // return the rows of all of them.
        for (TopluKurumSatiri& k : secim.okullar)
            k.isaretli = true;
        for (TopluKurumSatiri& k : secim.birimler)
            k.isaretli = true;
        secim.belgeTurleri = VarsayilanOgrenciBelgeTurleri();
        secim.personelTurleri = VarsayilanPersonelTurleri();
        secim.odemeler = {true, true, true, true, true, true};
        // Must agree with the year and month written by okulKur and birimKur.
        secim.yil = 2025;
        secim.ay = 1;
    }
    // Open connections are closed before the session moves to this size's folder, so none stays
    // open on the files of another size. Needed again whenever a different size has been in use.
    void etkinlestir()
    {
        TumVeritabanlariniKapat();
        CalismaBaglamiKur(klasor.filePath(QStringLiteral("nuvri")));
        oturum().gDersYili = kDersYili;
    }
};

// --- the reference: the same queries through the bare engine
// ----------------------------------------

class HamSorgu {
public:
    // A length of -1 makes SQLite read the SQL up to its terminating zero. The text is compiled
    // during this call, so a temporary string is enough.
    HamSorgu(sqlite3* vt, const char* sql) { sqlite3_prepare_v2(vt, sql, -1, &m_s, nullptr); }
    ~HamSorgu() { sqlite3_finalize(m_s); }
    // Each object owns its statement; a copy would finalize the same statement a second time.
    HamSorgu(const HamSorgu&) = delete;
    HamSorgu& operator=(const HamSorgu&) = delete;

    // Runs with the values bound and reads every column of every row into `hucreler`.
    int calistir(std::initializer_list<QVariant> degerler, QVariantList& hucreler)
    {
        // A statement that has been stepped must be reset before it accepts new bindings. Old
        // bindings survive a reset, so callers pass a value for every placeholder on each run.
        sqlite3_reset(m_s);
        int i = 1;
        for (const QVariant& d : degerler) {
            if (d.typeId() == QMetaType::QString) {
                const QByteArray b = d.toString().toUtf8();
                // SQLite parameters are numbered from 1. The byte array dies at the end of this
                // block, before the statement is stepped, so SQLite has to take its own copy.
                sqlite3_bind_text(m_s, i++, b.constData(), static_cast<int>(b.size()),
                                  SQLITE_TRANSIENT);
            } else {
                // Anything that is not a string is bound as an integer, which suits the numbers,
                // months and codes passed here but not fractions.
                sqlite3_bind_int64(m_s, i++, d.toLongLong());
            }
        }
        int satir = 0;
        while (sqlite3_step(m_s) == SQLITE_ROW) {
            ++satir;
            for (int k = 0; k < sqlite3_column_count(m_s); ++k) {
                // The type is asked for cell by cell, since SQLite stores it with the value and
                // not with the column. Cells are appended to one flat list without row marks, so a
                // caller that walks the rows must step by the query's column count.
                switch (sqlite3_column_type(m_s, k)) {
                case SQLITE_INTEGER:
                    hucreler << QVariant(sqlite3_column_int64(m_s, k));
                    break;
                case SQLITE_FLOAT:
                    hucreler << QVariant(sqlite3_column_double(m_s, k));
                    break;
                case SQLITE_NULL:
                    hucreler << QVariant();
                    break;
                default:
                    hucreler << QVariant(QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(m_s, k)),
                        sqlite3_column_bytes(m_s, k)));
                }
            }
        }
        return satir;
    }

private:
    sqlite3_stmt* m_s = nullptr;
};

// Read-only, so the reference cannot alter the files that the next gathering reads. The caller
// closes the connection.
sqlite3* hamAc(const QString& yol)
{
    sqlite3* vt = nullptr;
    sqlite3_open_v2(yol.toUtf8().constData(), &vt, SQLITE_OPEN_READONLY, nullptr);
    return vt;
}

// Reads the fixture the way a minimal program would and returns the number of cells, which gives
// the caller a result to hold on to. The cells are kept in a list, so the reference also pays for
// building the variants.
qsizetype hamOku(const Ortam& o)
{
    QVariantList hucreler;
    hucreler.reserve(200000);
    for (const TopluKurumSatiri& b : o.secim.birimler) {
        sqlite3* vt = hamAc(*BirimVeritabaniYolu(o.bordro.klasor(), b.no, 2025));
        {
            HamSorgu(vt, "SELECT Sb_SSK_Isyeri_Sicil_No, Sb_SSKAylikHesapla FROM Sabit_Bilgiler "
                         "WHERE Sb_Ay = 1")
                .calistir({}, hucreler);
            HamSorgu(vt, "SELECT Sb_Fark_Ay, Sb_Fark_Aciklama FROM Sabit_Fark_Bilgileri WHERE "
                         "Sb_Ay = 1 ORDER BY Sb_Fark_Ay")
                .calistir({}, hucreler);
            // Ten columns, with the staff number first; the loop over the staff relies on both.
            HamSorgu genel(
                vt, "SELECT Per_Sira_No, Per_Kadro_Durumu, Per_Kurulusa_Ilk_Giris_Tarihi, "
                    "Per_Islem_Tarihi, "
                    "Per_TckimlikNo, Per_Ad, Per_Soyad, Per_Sakatlik_Derece, Per_SSK_Sicil_No, "
                    "Per_ISKUR_MeslekKodu FROM Personel_Genel WHERE Per_Ay = ? AND Per_Ucretli = ? "
                    "ORDER BY Per_Sira_No");
            // A table name cannot be bound as a parameter, so it is formatted into the text,
            // giving one statement for each of the two tables that share these columns.
            const char* aylik =
                "SELECT Per_Sozlesme_Tutari, Per_DamgaVergisiMatrahi, Per_DamgaVergisi, "
                "Per_VergiIadesi, "
                "Per_GelirVergisi, Per_AylikGVmatrahi, Per_Emekli_Matrah, Per_SskGun, "
                "Per_EksikGun, "
                "Per_EksikGunNedeni, Per_IstirahatSuresindeCalismadi, Per_IstenCikisNedeni FROM %s "
                "WHERE Per_Sira_No = ? AND Per_Ay = ? LIMIT 1";
            HamSorgu maas(vt,
                          QString::asprintf(aylik, "Personel_Aylik_Hesap").toUtf8().constData());
            HamSorgu kistel(vt, QString::asprintf(aylik, "Personel_Kistel").toUtf8().constData());
            HamSorgu ekDers(
                vt, "SELECT UcretToplami, DamgaVergisiMatrahi, DamgaVergisi, AsgariGecimIndirimi, "
                    "GelirVergisi, "
                    "GelirVergisiMatrahi, SGK_Matrahi, SGK_Gunu, SGK_EksikGun, SGK_EksikGunNedeni, "
                    "SGK_IstirahatSuresindeCalismadi, SGK_IstenCikisNedeni FROM Ekders_Hesaplari "
                    "WHERE Per_Sira_No = ? AND Per_Ay = ? LIMIT 1");
            HamSorgu mesai(vt, "SELECT toplamUcret, damgaVergisi, gelirVergisi, vergiMatrahi FROM "
                               "Personel_FazlaMesai "
                               "WHERE Per_No = ? AND Per_Ay = ? LIMIT 1");
            HamSorgu egitim(vt,
                            "SELECT Per_Tutar, Per_DamgaVergisiTutari FROM Personel_Egitim_Odenegi "
                            "WHERE Per_Sira_No = ? LIMIT 1");
            for (const PersonelTuru& t : o.secim.personelTurleri) {
                // Kept apart from the other cells because the loop walks it in steps of ten; it
                // joins them afterwards.
                QVariantList personel;
                genel.calistir({1, t.kod}, personel);
                for (qsizetype i = 0; i < personel.size(); i += 10) {
                    const qint64 sira = personel.at(i).toLongLong();
                    // Eight lookups per person, matching the payment rows birimKur stores: six of
                    // 12 columns, one of 4 and one of 2. With the ten staff columns that makes 88
                    // cells per person.
                    maas.calistir({sira, 1}, hucreler);
                    ekDers.calistir({sira, 1}, hucreler);
                    ekDers.calistir({sira, 99}, hucreler);
                    kistel.calistir({sira, 1}, hucreler);
                    maas.calistir({sira, 15}, hucreler);
                    maas.calistir({sira, 16}, hucreler);
                    mesai.calistir({sira, 1}, hucreler);
                    egitim.calistir({sira}, hucreler);
                }
                hucreler << personel;
            }
        }
        // The inner block has ended by now and finalized its statements. With one still alive,
        // sqlite3_close would refuse and leave the connection open.
        sqlite3_close(vt);
    }
    // Each school's file opened once for every document type.
    std::map<QString, sqlite3*> okullar;
    for (const TopluKurumSatiri& okul : o.secim.okullar)
        okullar[okul.no] = hamAc(YilVeritabaniYolu(okul.no, kDersYili));
    for (const OgrenciBelgeTuru& t : o.secim.belgeTurleri) {
        for (const TopluKurumSatiri& okul : o.secim.okullar) {
            sqlite3* vt = okullar.at(okul.no);
            {
                HamSorgu(vt, "SELECT SB_Sgk_Tescil_Turu, SB_MeslekKodu FROM SABIT_BILGILER LIMIT 1")
                    .calistir({}, hucreler);
                QVariantList siniflar;
                // Codes 07 and 42 take the classes of insurance branch 7, the others the remaining
                // classes. In the fixture that means 12-B for the first group and 11-A for the
                // second.
                HamSorgu(vt, t.kod == u"07" || t.kod == u"42"
                                 ? "SELECT Sinif_Kodu FROM Siniflar WHERE Sinif_Sigorta_Kolu = 7 "
                                   "ORDER BY Sinif_Kodu"
                                 : "SELECT Sinif_Kodu FROM Siniflar WHERE Sinif_Sigorta_Kolu <> 7 "
                                   "ORDER BY Sinif_Kodu")
                    .calistir({}, siniflar);
                QVariantList ogrenciler;
                // The code also decides check_ktr: 49 looks for '1' in 11-A and finds 500 of 1,000
                // students, 42 looks for '0' in 12-B and finds 250, and 07 looks for '1' in 12-B
                // and finds none. The IS NULL test is needed because a NULL compared with 'E'
                // would drop the student. Only the first class is queried, as the fixture adds one
                // on each side of the branch test.
                HamSorgu(vt, "SELECT Ogr_Mernis, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, ogr_ssk_no "
                             "FROM OgrenciBilgisi "
                             "WHERE (Ogr_SigortaYatmayacak IS NULL OR Ogr_SigortaYatmayacak <> "
                             "'E') AND check_ktr = ? "
                             "AND trim(Ogr_Sinif) = ? ORDER BY Ogr_Adi, Ogr_Soyadi")
                    .calistir({QVariant(t.kod == u"07" || t.kod == u"49" || t.kod == u"22"
                                            ? QStringLiteral("1")
                                            : QStringLiteral("0")),
                               siniflar.value(0).toString()},
                              ogrenciler);
                HamSorgu sgk(vt, "SELECT TC_KIMLIK_NO, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, "
                                 "ISTEN_CIKIS_NEDENI, "
                                 "AYLIK_UCRET, SGK_GUNU, EKSIK_GUN_SAYISI, EKSIK_GUN_NEDENI, "
                                 "ISTIRAHAT_SURESINDE_CALISMADI FROM Ogrenci_SGK WHERE "
                                 "TC_KIMLIK_NO = ? AND YIL = ? "
                                 "AND AY = ? ORDER BY ISE_GIRIS_TARIHI, ISLETME_ADI");
                // Five columns per student, the identity number first. A student with two periods
                // returns two rows from this one lookup.
                for (qsizetype i = 0; i < ogrenciler.size(); i += 5)
                    sgk.calistir({ogrenciler.at(i).toString(), 2025, 1}, hucreler);
                hucreler << ogrenciler;
            }
        }
    }
    for (const auto& [no, vt] : okullar)
        sqlite3_close(vt);
    return hucreler.size();
}

// The fixture is fetched before either clock starts, so building it is not timed. Both parts then
// run on the same files within one call, which makes the two times a pair.
bench::IkiSure toplamaOlc(int boyut, bool& farkli)
{
    const Ortam& o = bench::BoyuttakiOkul<Ortam>(boyut);
    qsizetype satir = 0;
    bench::IkiSure sure;
    sure.konu =
        bench::secondsOf([&] { satir = BeyannameVerileriniTopla(o.secim).satirlar.size(); });
    sure.taban = bench::secondsOf([&] { benchmark::DoNotOptimize(hamOku(o)); });
    // One row per staff member, however many payments they have, and one per insurance period of a
    // student: 2 × 300 + 2 × 1,100 = 2,800 at 1x and 14,000 at 5x. The flag is only ever raised,
    // so a miss in one round is not hidden by later ones. Only the count is compared, not the
    // contents.
    farkli |= satir != boyut * (2 * kPersonel + 2 * (kOgrenci + kOgrenci / 10));
    return sure;
}

void BM_TopluBeyanToplama(benchmark::State& state)
{
    bench::boyuttaTabanaKarsi(state, toplamaOlc, "the gathering did not give every row", 1.5,
                              "more than 1.5 times the bare engine");
}

void BM_TopluBeyanToplamaBuyumesi(benchmark::State& state)
{
    // Uses the same measuring function as the comparison above, so a change in what is timed
    // affects both.
    bench::besKatBuyume(state, toplamaOlc, "the gathering did not give every row");
}

// --- the files
// ---------------------------------------------------------------------------------------

TopluBeyanDosyaIstegi dosyaIstegi(const QString& klasor, int satirSayisi)
{
    TopluBeyanDosyaIstegi istek;
    BeyannameBilgisi& b = istek.beyanname;
    b.VergiDairesiKodu = QStringLiteral("006");
    b.DonemTipiYazisi = QStringLiteral("aylik");
    b.BeyannameKodu = QStringLiteral("MUHSGK");
    b.EbynVersiyonNo = QStringLiteral("6");
    b.SonrakiAyBeyanVar = 2;
    b.VergiSorumlusuYazisi = QStringLiteral("kendisi");
    b.TahakkukNedeni = QStringLiteral("A");
    b.DataYolu = klasor;
    b.Mukellefler[0].TcKimlikNo = QStringLiteral("11111111110");
    b.Mukellefler[0].Soyadi = QStringLiteral("ATATÜRK MTAL");
    b.Mukellefler[1] = b.Mukellefler[0];
    BeyanToplami t;
    // The totals fit the 600 staff rows built below: 600 × 20,000 gives the 12,000,000 and 600 ×
    // 1,500 the 900,000. They hold at both sizes because the number of staff does not grow.
    t.Sayi = 600;
    t.BrutUcret = 12000000;
    t.GelirVergisi = 900000;
    t.DamgaVergisi = 91080;
    b.BelgeToplamlari = {t, BeyanToplami{}, t};
    istek.yil = 2025;
    istek.ay = 1;
    istek.baslama = QDate(2025, 1, 1);
    istek.bitis = QDate(2025, 1, 31);
    // The remainders vary the rows with different periods, so empty and filled fields, short and
    // long names, Turkish letters and characters special to XML such as & occur in many
    // combinations. Row 0 meets every condition; row 6 has the long first name and the leaving
    // reason but the plain surname.
    for (int i = 0; i < satirSayisi; ++i) {
        const bool personel = i < 600;
        // The values are given by position and nearly all are strings, so two swapped ones would
        // still compile. They must follow the order of the struct's fields.
        istek.satirlar << TopluBeyanSatiri{
            QStringLiteral("1"),
            QStringLiteral("1"),
            personel ? QStringLiteral("01") : QStringLiteral("49"),
            QString::number(i + 1),
            QString::number(10000000000LL + i * 7919LL),
            i % 3 ? QStringLiteral("Ayşe Gül") : QStringLiteral("Abdurrahman Muhammed Emin"),
            i % 5 ? QStringLiteral("Işıkoğlu") : QStringLiteral("D'Ağ & Kızıl"),
            i % 4 ? QString() : QStringLiteral("06.01"),
            i % 6 ? QString() : QStringLiteral("20.01"),
            i % 6 ? QString()
                  : QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"),
            QStringLiteral("20000,00"),
            QString(),
            QStringLiteral("30"),
            i % 7 ? QStringLiteral("0") : QStringLiteral("3"),
            i % 7 ? QString() : QStringLiteral("01-İstirahat"),
            i % 7 ? QString() : QStringLiteral("E-Evet"),
            personel ? QStringLiteral("17000,00") : QStringLiteral("0"),
            personel ? QStringLiteral("1500,00") : QStringLiteral("0"),
            QStringLiteral("0"),
            QString(),
            personel ? QStringLiteral("Ücretli Personel(Normal SSK)") : QStringLiteral("Öğrenci"),
            QStringLiteral("1234567"),
            QStringLiteral("9901.02"),
            QStringLiteral("28519010111223340341234000"),
            QStringLiteral("00000"),
            QStringLiteral("1"),
            QStringLiteral("2025")};
    }
    return istek;
}

void veriyeYaz(QFile& f)
{
    // fdatasync covers only what the system has already received, so QFile's own buffer has to be
    // emptied first. The file must still be open.
    f.flush();
    ::fdatasync(f.handle());
}

// Both files at a size: the request, the plain lines of each, the paths.
struct Dosyalar {
    QTemporaryDir klasor{bench::BellekKlasoruSablonu(QStringLiteral("toplu-beyan-dosya"))};
    TopluBeyanDosyaIstegi istek;
    QString xmlYolu;
    QString txtYolu;
    QStringList xmlSatirlari;
    QStringList txtSatirlari;
    QString duzXml;
    QString duzTxt;

    // The session is set first because the text file's path is built from gProgramYolu. The
    // reference lines are cut from the program's own output once, outside any timing, so the later
    // comparison shows that the files hold what the builders return, not that the content is
    // right.
    explicit Dosyalar(int boyut)
    {
        etkinlestir();
        istek = dosyaIstegi(klasor.filePath(QStringLiteral("ebyn")), kDosyaSatiri * boyut);
        xmlYolu = *TopluBeyanXmlYolu(istek, nullptr);
        // The plain reference and the program both write into existing folders; this one is made
        // from the path the program itself gives.
        QDir().mkpath(QFileInfo(xmlYolu).absolutePath());
        txtYolu = QDir(oturum().gProgramYolu).filePath(TopluBeyanTxtDosyaAdi(istek.baslama));
        const auto ayir = [](const QString& metin) {
            QStringList s = metin.split(QStringLiteral("\r\n"));
            // Text that ends in a line break leaves an empty piece after the split: "a\r\nb\r\n"
            // gives a, b and an empty string. Keeping it would make the reference write one line
            // break too many.
            s.removeLast();
            return s;
        };
        // Each file has its own encoding, and dosyaOlc must encode the lines with the same one
        // again. Decoding and encoding must lose nothing, or the bytes would differ.
        xmlSatirlari = ayir(fromIso88599(TopluBeyanXmlOlustur(istek).baytlar));
        txtSatirlari = ayir(fromCp1254(TopluBeyanTxtOlustur(istek).baytlar));
        duzXml = klasor.filePath(QStringLiteral("duz.xml"));
        duzTxt = klasor.filePath(QStringLiteral("duz.txt"));
    }
    void etkinlestir() { CalismaBaglamiKur(klasor.filePath(QStringLiteral("nuvri"))); }
};

bench::IkiSure dosyaOlc(int boyut, bool& farkli)
{
    // The success messages are answered by script, as a clerk would close them.
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    const Dosyalar& d = bench::BoyuttakiOkul<Dosyalar>(boyut);
    bool yazildi = true;
    bench::IkiSure sure;
    sure.konu = bench::secondsOf([&] {
        // &= evaluates its right side even when the flag is already false, so the second file is
        // written and timed after a failed first one.
        yazildi &= BeyannameXmlYaz(d.istek);
        yazildi &= BeyannameTxtYaz(d.istek);
    });
    sure.taban = bench::secondsOf([&] {
        QFile a(d.duzXml);
        // The same two paths are used in every round, so the old content is cut off first.
        a.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Each line is encoded and written separately, with the line break that the split removed.
        // The files close when the lambda ends, so closing falls within the measured time.
        for (const QString& s : d.xmlSatirlari)
            a.write(toIso88599(s + QStringLiteral("\r\n")));
        veriyeYaz(a);
        QFile b(d.duzTxt);
        b.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString& s : d.txtSatirlari)
            b.write(toCp1254(s + QStringLiteral("\r\n")));
        veriyeYaz(b);
    });
    const auto oku = [](const QString& yol) {
        QFile f(yol);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    // Read back after both clocks have stopped. A failed write counts as a difference by itself,
    // so files left by an earlier round cannot pass for new ones.
    farkli |= !yazildi || oku(d.xmlYolu) != oku(d.duzXml) || oku(d.txtYolu) != oku(d.duzTxt);
    return sure;
}

void BM_TopluBeyanDosyalari(benchmark::State& state)
{
    bench::boyuttaTabanaKarsi(state, dosyaOlc,
                              "a file was not written or differs from the plain writer's", 1.5,
                              "more than 1.5 times the plain line-by-line write");
    // Follows the fixture's row count: 2,600 at size 1 and 13,000 at size 5.
    state.counters["rows"] = kDosyaSatiri * static_cast<double>(state.range(0));
}

void BM_TopluBeyanDosyalariBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, dosyaOlc,
                        "a file was not written or differs from the plain writer's");
}

} // namespace
} // namespace nuvri

// The arguments are the sizes the function receives through state.range(0). With manual time the
// figure is what the helper reports for a round, which leaves fixture building and checking out of
// it.
BENCHMARK(nuvri::BM_TopluBeyanToplama)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();
// Takes no size argument, since each round covers both sizes.
BENCHMARK(nuvri::BM_TopluBeyanToplamaBuyumesi)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK(nuvri::BM_TopluBeyanDosyalari)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();
BENCHMARK(nuvri::BM_TopluBeyanDosyalariBuyumesi)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();

int main(int argc, char** argv)
{
    // Must outlive the benchmark run, and it keeps references to argc and argv, so both stay in
    // this scope until the run returns.
    QCoreApplication uygulama(argc, argv);
    return nuvri::bench::benchmarklariCalistir(argc, argv);
}
