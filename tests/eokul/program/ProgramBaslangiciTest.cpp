// The transfer program's start: the page, data root, school and year it is started with, and
// the year database it opens from them.
#include "eokul/program/AktarimUygulamasi.h"

#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

namespace nuvri::eokul {
namespace {

using test::TempFolder;

// Starts from an empty environment, so variables of the machine running the tests can't slip in. A
// null kok leaves NUVRI_ROOT out altogether, while the school and the year are set even when
// empty: the "no school" case is an empty value, not an absent one.
QProcessEnvironment ortam(const QString& kok, const char* okul, const char* yil)
{
    QProcessEnvironment e;
    if (!kok.isNull())
        e.insert(QStringLiteral("NUVRI_ROOT"), kok);
    e.insert(QStringLiteral("NUVRI_OKUL_NO"), QString::fromUtf8(okul));
    e.insert(QStringLiteral("NUVRI_DERS_YILI"), QString::fromUtf8(yil));
    return e;
}

TEST(ProgramBaslangici, ThePageAndTheContextComeFromTheArgumentsAndTheEnvironment)
{
    TempFolder tmp;
    const QString kok = tmp.path();
    // Arguments that accompany the page in a normal start; the rows using them show that they
    // don't disturb reading it.
    const QStringList baslatan = {QStringLiteral("--app-dir=") + kok, QStringLiteral("--nuvri")};
    struct Durum {
        const char* ad;
        QStringList argumanlar;
        QProcessEnvironment ortam;
        // The page and school number are compared just for rows that start; in failing rows they
        // are fillers.
        AktarimSayfasi sayfa;
        const char* okulNo;
        QString hata;  // a part of the message; empty: it starts
    };
    // Each failing row breaks one thing and keeps the rest valid, so the expected fragment points
    // at that cause. " 03" is accepted and comes back as "3", without the blank and the leading
    // zero; "3;x" and "0" are refused. 2024-2025 passes because the second year is the first plus
    // one, which 2024-2026 is not.
    const QList<Durum> durumlar = {
        {"students", baslatan + QStringList{QStringLiteral("--open=pageone")}, ortam(kok, "3", "2024-2025"),
         AktarimSayfasi::Ogrenci, "3", {}},
        {"workplace attendance", baslatan + QStringList{QStringLiteral("--open=pagethree")},
         ortam(kok, "3", "2024-2025"), AktarimSayfasi::IsletmeDevamsizligi, "3", {}},
        {"school attendance, any letter case", baslatan + QStringList{QStringLiteral("--open=PageFour")},
         ortam(kok, "3", "2024-2025"), AktarimSayfasi::OkulDevamsizligi, "3", {}},
        {"no page: the students", baslatan, ortam(kok, "3", "2024-2025"), AktarimSayfasi::Ogrenci, "3", {}},
        {"the school as the list holds it", baslatan, ortam(kok, " 03", "2024-2025"), AktarimSayfasi::Ogrenci, "3", {}},
        {"an unknown page", {QStringLiteral("--open=pagetwo")}, ortam(kok, "3", "2024-2025"), AktarimSayfasi::Ogrenci,
         "", QStringLiteral("bilinmeyen bir sayfa ile başlatıldı: pagetwo")},
        {"no data root", {}, ortam(QString(), "3", "2024-2025"), AktarimSayfasi::Ogrenci, "",
         QStringLiteral("NUVRI_ROOT")},
        {"a relative data root", {}, ortam(QStringLiteral("veri"), "3", "2024-2025"), AktarimSayfasi::Ogrenci, "",
         QStringLiteral("NUVRI_ROOT")},
        {"a data root that is not there", {}, ortam(kok + QStringLiteral("/yok"), "3", "2024-2025"),
         AktarimSayfasi::Ogrenci, "", QStringLiteral("NUVRI_ROOT")},
        {"no school", {}, ortam(kok, "", "2024-2025"), AktarimSayfasi::Ogrenci, "", QStringLiteral("NUVRI_OKUL_NO")},
        {"a school that is not a number", {}, ortam(kok, "3;x", "2024-2025"), AktarimSayfasi::Ogrenci, "",
         QStringLiteral("NUVRI_OKUL_NO) geçersiz: 3;x")},
        {"school zero", {}, ortam(kok, "0", "2024-2025"), AktarimSayfasi::Ogrenci, "", QStringLiteral("NUVRI_OKUL_NO")},
        {"years that do not follow", {}, ortam(kok, "3", "2024-2026"), AktarimSayfasi::Ogrenci, "",
         QStringLiteral("NUVRI_DERS_YILI) geçersiz: 2024-2026")},
        {"a year that names a path", {}, ortam(kok, "3", "../../x"), AktarimSayfasi::Ogrenci, "",
         QStringLiteral("NUVRI_DERS_YILI")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const AktarimBaslangici b = BaslangicOku(d.argumanlar, d.ortam);
        if (d.hata.isEmpty()) {
            EXPECT_TRUE(b.hata.isEmpty()) << b.hata.toStdString();
            EXPECT_EQ(b.sayfa, d.sayfa);
            EXPECT_EQ(b.okulNo, QString::fromUtf8(d.okulNo));
            EXPECT_EQ(b.veriKoku, kok);
            EXPECT_EQ(b.dersYili, QStringLiteral("2024-2025"));
        } else {
            // A fragment is enough: most rows name the variable at fault, and some also include
            // the refused value, such as "geçersiz: 3;x".
            EXPECT_TRUE(b.hata.contains(d.hata)) << b.hata.toStdString();
        }
    }
}

// Keeps a data root of its own for each test. The open databases and the session are shared by the
// whole process, so TearDown closes and resets them before the next test.
class YilVeritabani : public ::testing::Test {
protected:
    void TearDown() override
    {
        TumVeritabanlariniKapat();
        oturum() = OturumBilgisi();
    }
    // Without arguments the page falls back to the students. School 3 and 2024-2025 have to match
    // the row and the year path that okul() prepares.
    AktarimBaslangici baslangic() const
    {
        return BaslangicOku({}, ortam(m_tmp.path(), "3", "2024-2025"));
    }
    // Kurum.mdb with the school's row and, when asked, its year database.
    void okul(bool yilVeritabani)
    {
        // The context comes first because the path functions below are given no root. Both files
        // are created before VeritabaniAc, and with false the school is still listed but its year
        // file is absent.
        CalismaBaglamiKur(m_tmp.path());
        schema::YeniKurumVeritabani(KurumVeritabaniYolu());
        if (yilVeritabani)
            schema::YeniYilVeritabani(YilVeritabaniYolu(QStringLiteral("3"), QStringLiteral("2024-2025")));
        VeritabaniAc();
        kurumDb().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('3', ?, '2024-2025')"),
                          {QStringLiteral("Çınar Mesleki ve Teknik Anadolu Lisesi")});
        // Closing and resetting here means that whatever the tests later find in the session was
        // put there by YilVeritabaniniAc, not left over from this preparation.
        TumVeritabanlariniKapat();
        oturum() = OturumBilgisi();
    }
    TempFolder m_tmp;
};

TEST_F(YilVeritabani, OpensTheSchoolsYearAsTheMainProgramDoes)
{
    okul(true);
    QString hata;
    ASSERT_TRUE(YilVeritabaniniAc(baslangic(), &hata)) << hata.toStdString();
    const OturumBilgisi& o = oturum();
    EXPECT_EQ(o.gOkulNo, QStringLiteral("3"));
    EXPECT_EQ(o.gDersYili, QStringLiteral("2024-2025"));
    EXPECT_EQ(o.gOkulAdi, QStringLiteral("Çınar Mesleki ve Teknik Anadolu Lisesi"));
    // The picture folder must lie below the data root the program was started with.
    EXPECT_TRUE(o.gOgrenciResimYolu.startsWith(m_tmp.path())) << o.gOgrenciResimYolu.toStdString();
    // A fresh year has no students to return, so the check is that the query runs: the year
    // database is open and has this table.
    EXPECT_NO_THROW(ogrenciDb().rows(QStringLiteral("SELECT * FROM EOkulOgrenci")));
}

TEST_F(YilVeritabani, AMissingOrDamagedYearIsNamedAndNothingStaysOpen)
{
    okul(false);
    QString hata;
    EXPECT_FALSE(YilVeritabaniniAc(baslangic(), &hata));
    // The institution database has the school, so the message is about the missing year file and
    // names both school and year.
    EXPECT_EQ(hata, QStringLiteral("3 numaralı okulun 2024-2025 ders yılı veritabanı bulunamadı."));
    EXPECT_FALSE(acikVeritabanlari().gOgrenciDb.has_value());

    // 4096 bytes of 'x' at the year's path: the file now exists, so opening gets past the
    // missing-file case and fails on the content.
    QFile bozuk(YilVeritabaniYolu(QStringLiteral("3"), QStringLiteral("2024-2025")));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write(QByteArray(4096, 'x'));
    bozuk.close();
    // Cleared because the earlier message also contains the school and year, and would satisfy the
    // next check by itself.
    hata.clear();
    EXPECT_FALSE(YilVeritabaniniAc(baslangic(), &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("3 numaralı okulun 2024-2025"))) << hata.toStdString();
    EXPECT_FALSE(acikVeritabanlari().gOgrenciDb.has_value());
    // The institution database is checked too: a failure at the year file must not leave it open.
    EXPECT_FALSE(acikVeritabanlari().gKurumDb.has_value());
}

// Runs the built program itself. The year database is missing in both rows, yet the second expects
// the page error, which shows that the arguments are judged before the year is opened.
TEST_F(YilVeritabani, TheProgramThatCannotStartSaysWhyAndEnds)
{
    okul(false);
    const struct {
        const char* ad;
        QStringList argumanlar;
        QString satir;
    } durumlar[] = {
        {"no year database", {QStringLiteral("--open=pageone")},
         QStringLiteral("hata 3 numaralı okulun 2024-2025 ders yılı veritabanı bulunamadı.")},
        {"an unknown page", {QStringLiteral("--open=pagefive")},
         QStringLiteral("hata Aktarım Programı bilinmeyen bir sayfa ile başlatıldı: pagefive")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString kayit = m_tmp.file(QStringLiteral("kayit.txt"));
        // Removed for each row, so that the line read below was written by this run.
        QFile::remove(kayit);
        QProcess program;
        // A real process needs the system's variables to run, so they form the base here, unlike
        // in ortam(). The test's values are inserted afterwards and replace any of the same name.
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(ortam(m_tmp.path(), "3", "2024-2025"));
        e.insert(QStringLiteral("NUVRI_EOKUL_UI_KAYDI"), kayit);
        program.setProcessEnvironment(e);
        program.start(QStringLiteral(NUVRI_EOKUL_UI), d.argumanlar);
        // False when the program couldn't be started or is still running after 60 seconds, for
        // instance because it opened a window instead of ending.
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 2);
        QFile f(kayit);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The whole record is compared, not a part of it, so an additional line such as "pencere
        // ..." from an opened window would fail the test.
        EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), d.satir);
    }
}

}  // namespace
}  // namespace nuvri::eokul
