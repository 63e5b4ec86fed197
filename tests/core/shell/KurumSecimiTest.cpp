#include "core/startup/KurumSecimi.h"
#include "core/schema/KurumGuncelle.h"
#include "core/schema/Templates.h"
#include "core/startup/Form_Kurum_Secimi1.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/shell/ShellFixture.h"
#include "tests/platform/db/BaskaKopya.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>

#include <atomic>
#include <thread>

using namespace nuvri;

namespace {

class ShellKurumSecimi : public test::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        schema::KurumVeritabaniGuncelle();
    }

    void okulEkle(const QString& no, const QString& ad, const QString& yil)
    {
        kurumDb().execute(
            QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
            {no, ad, yil});
    }
};

} // namespace

TEST_F(ShellKurumSecimi, TheActiveYearFileIsCreatedWithTheYearOfToday)
{
    const QString dosya = AktifDersYiliDosyasi();
    ASSERT_FALSE(QFileInfo::exists(dosya));
    EXPECT_EQ(AktifDersYiliOku(), VarsayilanDersYili());
    EXPECT_TRUE(QFileInfo::exists(dosya));

    EXPECT_EQ(VarsayilanDersYili(QDate(2025, 8, 31)), QStringLiteral("2024-2025"));
    EXPECT_EQ(VarsayilanDersYili(QDate(2025, 9, 1)), QStringLiteral("2025-2026"));

    QFile bos(dosya);
    ASSERT_TRUE(bos.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bos.close();
    EXPECT_FALSE(AktifDersYiliOku().has_value());

    ASSERT_TRUE(AktifDersYiliYaz(QStringLiteral(" 2023-2024 ")));
    EXPECT_EQ(AktifDersYiliOku(), QStringLiteral("2023-2024"));
}

TEST_F(ShellKurumSecimi, TheYearListReachesTheYearAfterTheCurrentSchoolYear)
{
    const struct {
        QDate bugun;
        const char* son;
    } durumlar[] = {
        {QDate(2026, 12, 17), "2027-2028"},
        {QDate(2027, 8, 31), "2027-2028"},
        {QDate(2027, 9, 1), "2028-2029"},
        {QDate(2024, 3, 1), "2026-2027"}, // older dates keep the entries the list always had
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.bugun.toString(Qt::ISODate).toStdString());
        const QStringList yillar = DersYillari(d.bugun);
        EXPECT_EQ(yillar.first(), QStringLiteral("1990-1991"));
        EXPECT_EQ(yillar.last(), QString::fromLatin1(d.son));
        EXPECT_EQ(yillar.size(), yillar.last().left(4).toInt() - 1990 + 1);
    }
    // With the machine's date: the current school year and the next one can be chosen.
    const QString buYil = VarsayilanDersYili();
    const int ilk = buYil.left(4).toInt() + 1;
    EXPECT_TRUE(DersYillari().contains(buYil));
    EXPECT_TRUE(DersYillari().contains(QStringLiteral("%1-%2").arg(ilk).arg(ilk + 1)));

    Form_Kurum_Secimi1 pencere;
    EXPECT_GE(pencere.ders_yili()->findText(QStringLiteral("%1-%2").arg(ilk).arg(ilk + 1)), 0);
}

TEST_F(ShellKurumSecimi, DeletingASchoolKeepsItsYearDatabaseInTheBackupFolder)
{
    okulEkle(QStringLiteral("1"), QStringLiteral("Birinci"), QStringLiteral("2024-2025"));
    okulEkle(QStringLiteral("1"), QStringLiteral("Birinci"), QStringLiteral("2023-2024"));
    okulEkle(QStringLiteral("2"), QStringLiteral("İkinci"), QStringLiteral("2024-2025"));
    const QString yil = YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2024-2025"));
    const QString eskiYil = YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2023-2024"));
    schema::YeniYilVeritabani(yil);
    schema::YeniYilVeritabani(eskiYil);
    {
        db::Database vt = db::Database::open(yil);
        vt.execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi) VALUES ('iz')"));
    }

    const OkulSilmeSonucu sonuc = OkulSil(kurumDb(), 1, QStringLiteral("2024-2025"));
    ASSERT_TRUE(sonuc.tamam) << sonuc.hata.toStdString();
    EXPECT_FALSE(QFileInfo::exists(yil));
    EXPECT_TRUE(QFileInfo::exists(eskiYil));
    ASSERT_TRUE(sonuc.yedekDosyasi.startsWith(SilinenOkullarKlasoru()));
    db::Database yedek = db::Database::open(sonuc.yedekDosyasi);
    EXPECT_EQ(yedek.scalar(QStringLiteral("SELECT kullanici_adi FROM kullanici")).toString(),
              QStringLiteral("iz"));
    EXPECT_EQ(OkulListesi(kurumDb(), QStringLiteral("2024-2025")),
              (QMap<int, QString>{{2, QStringLiteral("İkinci")}}));
    EXPECT_EQ(OkulListesi(kurumDb(), QStringLiteral("2023-2024")).value(1),
              QStringLiteral("Birinci"));

    // The same school deleted again in the same second does not replace the first backup.
    okulEkle(QStringLiteral("1"), QStringLiteral("Yeni"), QStringLiteral("2024-2025"));
    schema::YeniYilVeritabani(yil);
    const OkulSilmeSonucu ikinci = OkulSil(kurumDb(), 1, QStringLiteral("2024-2025"));
    ASSERT_TRUE(ikinci.tamam);
    EXPECT_NE(ikinci.yedekDosyasi, sonuc.yedekDosyasi);
    EXPECT_TRUE(QFileInfo::exists(sonuc.yedekDosyasi));

    // A school without a database file loses only its row.
    const OkulSilmeSonucu dosyasiz = OkulSil(kurumDb(), 2, QStringLiteral("2024-2025"));
    EXPECT_TRUE(dosyasiz.tamam);
    EXPECT_TRUE(dosyasiz.yedekDosyasi.isEmpty());
    EXPECT_TRUE(OkulListesi(kurumDb(), QStringLiteral("2024-2025")).isEmpty());
}

TEST_F(ShellKurumSecimi, TheDeleteButtonAsksWithNoAsDefaultAndNoChangesNothing)
{
    okulEkle(QStringLiteral("1"), QStringLiteral("Birinci"), QStringLiteral("2024-2025"));
    AktifDersYiliYaz(QStringLiteral("2024-2025"));
    const QString yil = YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2024-2025"));
    schema::YeniYilVeritabani(yil);

    Form_Kurum_Secimi1 pencere;
    pencere.FormYukle();
    EXPECT_EQ(pencere.ders_yili()->currentText(), QStringLiteral("2024-2025"));
    EXPECT_EQ(pencere.spOkul()->text(1, 1), QStringLiteral("Birinci"));
    pencere.spOkul()->goToCell(1, 1);

    m_dialogs.queueAnswer(ui::Answer::No);
    pencere.cmdSil_Click();
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(
        m_dialogs.lastMessage().message.text,
        QStringLiteral("Birinci İle İlgili\n\n2024-2025 Yılına Ait Tüm Kayıtlar Silinecektir!\n\n"
                       "Devam Etmek İstiyor musunuz?"));
    EXPECT_EQ(m_dialogs.lastMessage().message.defaultButton, 2);
    EXPECT_TRUE(QFileInfo::exists(yil));
    EXPECT_EQ(pencere.spOkul()->text(1, 1), QStringLiteral("Birinci"));

    m_dialogs.queueAnswer(ui::Answer::Yes);
    pencere.cmdSil_Click();
    EXPECT_FALSE(QFileInfo::exists(yil));
    EXPECT_TRUE(pencere.spOkul()->text(1, 1).isEmpty());
    const QStringList yedekler = QDir(SilinenOkullarKlasoru()).entryList(QDir::Files);
    ASSERT_EQ(yedekler.size(), 1);
    // The question spoke of deleting all records: the user is told where the file went.
    ASSERT_EQ(m_dialogs.messages().size(), 3);
    const QString bilgi = m_dialogs.lastMessage().message.text;
    EXPECT_TRUE(bilgi.contains(QDir::toNativeSeparators(SilinenOkullarKlasoru())))
        << bilgi.toStdString();
    EXPECT_TRUE(bilgi.contains(yedekler.first())) << bilgi.toStdString();
    EXPECT_TRUE(bilgi.contains(QStringLiteral("taşındı")));
}

TEST_F(ShellKurumSecimi, AFailedDeleteThatCannotPutTheFileBackSaysWhereItIs)
{
    okulEkle(QStringLiteral("1"), QStringLiteral("Birinci"), QStringLiteral("2024-2025"));
    const QString yil = YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2024-2025"));
    schema::YeniYilVeritabani(yil);

    // Another copy holds the school list, so its delete fails after the busy wait; meanwhile a
    // file takes the emptied place of the year database, so it cannot go back there.
    db::Database baska = db::Database::open(KurumVeritabaniYolu());
    baska.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    std::atomic<bool> dur = false;
    std::thread yerTutucu([&] {
        while (!dur && QFileInfo::exists(yil))
            QThread::msleep(2);
        if (!dur) {
            QFile f(yil);
            if (f.open(QIODevice::WriteOnly))
                f.write("yer tutucu");
        }
    });
    const OkulSilmeSonucu sonuc = OkulSil(kurumDb(), 1, QStringLiteral("2024-2025"));
    dur = true;
    yerTutucu.join();
    baska.execute(QStringLiteral("ROLLBACK"));

    EXPECT_FALSE(sonuc.tamam);
    ASSERT_FALSE(sonuc.yedekDosyasi.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(sonuc.yedekDosyasi));
    EXPECT_TRUE(sonuc.hata.contains(QDir::toNativeSeparators(sonuc.yedekDosyasi)))
        << sonuc.hata.toStdString();
    EXPECT_FALSE(sonuc.hata.contains(QStringLiteral("Hiçbir şey silinmedi")))
        << "the file is not where it was";
    EXPECT_TRUE(OkulSilindiMesaji(sonuc).isEmpty());
    EXPECT_EQ(OkulListesi(kurumDb(), QStringLiteral("2024-2025")).value(1),
              QStringLiteral("Birinci"));

    // Put back when nothing is in its way: all as it was.
    QFile::remove(yil);
    QFile::rename(sonuc.yedekDosyasi, yil);
    baska.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    const OkulSilmeSonucu geriKondu = OkulSil(kurumDb(), 1, QStringLiteral("2024-2025"));
    baska.execute(QStringLiteral("ROLLBACK"));
    EXPECT_FALSE(geriKondu.tamam);
    EXPECT_TRUE(geriKondu.yedekDosyasi.isEmpty());
    EXPECT_TRUE(geriKondu.hata.contains(QStringLiteral("Hiçbir şey silinmedi")));
    EXPECT_TRUE(QFileInfo::exists(yil));
}

TEST_F(ShellKurumSecimi, OkOnAnEmptyRowAsksForASchoolAndStays)
{
    Form_Kurum_Secimi1 pencere;
    pencere.FormYukle();
    pencere.spOkul()->goToCell(2, 1);
    pencere.cmdTamam_Click();
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text,
              QStringLiteral("Programa Girebilmek İçin Lütfen Bir Kurum Seçiniz"));
    EXPECT_EQ(m_dialogs.lastMessage().message.title, QStringLiteral("AÇIKLAMA"));
    EXPECT_EQ(pencere.result(), 0);
    EXPECT_TRUE(oturum().gOkulNo.isEmpty());
}

TEST_F(ShellKurumSecimi, AYearDatabaseInAnUnknownFormatIsReportedAndNotEntered)
{
    QDir().mkpath(VeriKlasoru());
    const QString yol = YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2024-2025"));
    QFile bozuk(yol);
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write(QByteArray(4096, 'x'));
    bozuk.close();

    const KurumSecimiSonucu sonuc = KurumSecimiTamamla(
        QStringLiteral("2024-2025"), 1, QStringLiteral("Okul"), {QStringLiteral("1")});
    EXPECT_EQ(sonuc.durum, KurumSecimiSonucu::Durum::FormatHatasi);
    EXPECT_EQ(sonuc.mesaj, VeritabaniFormatHatasiMesaji());
    EXPECT_FALSE(acikVeritabanlari().gOgrenciDb.has_value());
    QFile kalan(yol);
    ASSERT_TRUE(kalan.open(QIODevice::ReadOnly));
    EXPECT_EQ(kalan.readAll(), QByteArray(4096, 'x'))
        << "the file is left for the maintenance window";
}

TEST_F(ShellKurumSecimi, AcceptingANewSchoolCreatesItsYearWithWagesAndCalendar)
{
    const KurumSecimiSonucu sonuc =
        KurumSecimiTamamla(QStringLiteral("2024-2025"), 3, QStringLiteral(" Üçüncü "),
                           {QStringLiteral("3")}, QDate(2025, 1, 10));
    ASSERT_TRUE(sonuc.tamam()) << sonuc.mesaj.toStdString();
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("3"));
    EXPECT_EQ(oturum().gOkulAdi, QStringLiteral("Üçüncü"));
    EXPECT_EQ(oturum().gIslemYili, 2024);
    EXPECT_EQ(oturum().gIslemAyi, 12);
    EXPECT_TRUE(QFileInfo::exists(m_tmp.file(QStringLiteral("Data/OG32024.MDB"))));
    ASSERT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());
    const auto ilk = ogrenciDb().rows(
        QStringLiteral("SELECT AsgariUcret_YilKodu, AsgariUcret_AyKodu, AsgariUcret_Tutar FROM "
                       "AsgariUcret ORDER BY AsgariUcret_Sira"));
    ASSERT_EQ(ilk.size(), 14u);
    EXPECT_EQ(ilk[0].value(0).toInt(), 2024);
    EXPECT_EQ(ilk[0].value(1).toInt(), 9);
    EXPECT_GT(ilk[0].value(2).toDouble(), 0);
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Sb_Takvim")).toInt(), 14);
    EXPECT_EQ(OkulListesi(kurumDb(), QStringLiteral("2024-2025")).value(3),
              QStringLiteral("Üçüncü"));

    // OK again with a new name renames the school for that year; the database stays.
    VeritabaniKapat();
    schema::KurumVeritabaniGuncelle();
    ASSERT_TRUE(KurumSecimiTamamla(QStringLiteral("2024-2025"), 3, QStringLiteral("Yeni Ad"),
                                   {QStringLiteral("3")}, QDate(2025, 1, 10))
                    .tamam());
    EXPECT_EQ(OkulListesi(kurumDb(), QStringLiteral("2024-2025")),
              (QMap<int, QString>{{3, QStringLiteral("Yeni Ad")}}));
}

// Choosing a school as its row and the year file already have it writes neither: the shared
// school list keeps its bytes and the year file its inode. A name that differs in letter case
// only, or a year file in another form, is written as before.
TEST_F(ShellKurumSecimi, ASelectionAsTheFilesHaveItWritesNeitherTheSchoolListNorTheYearFile)
{
    const QString yil = QStringLiteral("2024-2025");
    const auto sec = [&](const QString& ad) {
        VeritabaniKapat();
        schema::KurumVeritabaniGuncelle();
        const KurumSecimiSonucu sonuc = KurumSecimiTamamla(yil, 3, ad, {QStringLiteral("3")}, QDate(2025, 1, 10));
        ASSERT_TRUE(sonuc.tamam()) << sonuc.mesaj.toStdString();
    };
    const auto icerik = [](const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto dugum = [](const QString& yol) {
        struct stat st {};
        return ::stat(QFile::encodeName(yol).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    sec(QStringLiteral("Üçüncü"));
    const QByteArray liste = icerik(KurumVeritabaniYolu());
    const ino_t yilDosyasi = dugum(AktifDersYiliDosyasi());
    ASSERT_NE(yilDosyasi, ino_t(0));
    sec(QStringLiteral(" Üçüncü "));
    EXPECT_EQ(icerik(KurumVeritabaniYolu()), liste);
    EXPECT_EQ(dugum(AktifDersYiliDosyasi()), yilDosyasi);

    sec(QStringLiteral("ÜÇÜNCÜ"));
    EXPECT_EQ(OkulListesi(kurumDb(), yil).value(3), QStringLiteral("ÜÇÜNCÜ"));
    {
        QFile f(AktifDersYiliDosyasi());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("2024-2025\n");
    }
    sec(QStringLiteral("ÜÇÜNCÜ"));
    EXPECT_EQ(icerik(AktifDersYiliDosyasi()), QByteArray("2024-2025\r\n"));
}

// A new school's year database on a folder a group of clerks shares gets the mode of any new
// file there, 0666 less the umask (the engine alone made it 0644 whatever the umask).
TEST_F(ShellKurumSecimi, AnotherClerkOfTheGroupCanWriteANewYearDatabase)
{
    const struct {
        int okul;
        unsigned int maske;
        int kip;
    } durumlar[] = {{3, 002, 0664}, {4, 027, 0640}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.okul);
        VeritabaniKapat();
        schema::KurumVeritabaniGuncelle();
        const test::UmaskKapsami maske(d.maske);
        const KurumSecimiSonucu sonuc =
            KurumSecimiTamamla(QStringLiteral("2024-2025"), d.okul, QStringLiteral("Okul"),
                               {QString::number(d.okul)}, QDate(2025, 1, 10));
        ASSERT_TRUE(sonuc.tamam()) << sonuc.mesaj.toStdString();
        EXPECT_EQ(test::DosyaKipi(m_tmp.file(QStringLiteral("Data/OG") + QString::number(d.okul) +
                                             QStringLiteral("2024.MDB"))),
                  d.kip);
    }
}

// Two computers on one shared data root: a new school year another computer is making is left
// to it (this one is told to wait, and neither removes nor builds the half-made file), what a
// computer that went off left behind is removed, and a school's database another computer has
// open is not moved away.
TEST_F(ShellKurumSecimi, AnotherComputersNewYearAndOpenDatabaseAreLeftAlone)
{
    const QString yol = YilVeritabaniYolu(QStringLiteral("3"), QStringLiteral("2024-2025"));
    const QString gecici = m_tmp.file(QStringLiteral("Data/.OG32024.MDB.yeni"));
    QDir().mkpath(m_tmp.file(QStringLiteral("Data")));
    schema::YeniYilVeritabani(gecici);
    const auto icerik = [](const QString& dosya) {
        QFile f(dosya);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray yarim = icerik(gecici);
    {
        test::BaskaKopya yapan(QStringLiteral("tek"), gecici);
        ASSERT_EQ(yapan.satir(), QStringLiteral("tek"));
        const KurumSecimiSonucu sonuc =
            KurumSecimiTamamla(QStringLiteral("2024-2025"), 3, QStringLiteral("Üçüncü"),
                               {QStringLiteral("3")}, QDate(2025, 1, 10));
        EXPECT_FALSE(sonuc.tamam());
        EXPECT_TRUE(sonuc.mesaj.contains(QStringLiteral("başka bir bilgisayarda hazırlanıyor")))
            << sonuc.mesaj.toStdString();
        EXPECT_EQ(icerik(gecici), yarim);
        EXPECT_FALSE(QFileInfo::exists(yol));
    }
    // That computer went off: the next selection makes the year from a clean start.
    const KurumSecimiSonucu yeniden =
        KurumSecimiTamamla(QStringLiteral("2024-2025"), 3, QStringLiteral("Üçüncü"),
                           {QStringLiteral("3")}, QDate(2025, 1, 10));
    ASSERT_TRUE(yeniden.tamam()) << yeniden.mesaj.toStdString();
    EXPECT_TRUE(QFileInfo::exists(yol));
    EXPECT_FALSE(QFileInfo::exists(gecici));
    VeritabaniKapat();
    schema::KurumVeritabaniGuncelle();

    test::BaskaKopya acan(QStringLiteral("acik"), yol);
    ASSERT_EQ(acan.satir(), QStringLiteral("acik"));
    const OkulSilmeSonucu silme = OkulSil(kurumDb(), 3, QStringLiteral("2024-2025"));
    EXPECT_FALSE(silme.tamam);
    EXPECT_TRUE(silme.hata.contains(QStringLiteral("başka bir bilgisayarda ya da programda açık")))
        << silme.hata.toStdString();
    EXPECT_TRUE(QFileInfo::exists(yol));
    EXPECT_EQ(OkulListesi(kurumDb(), QStringLiteral("2024-2025")).value(3),
              QStringLiteral("Üçüncü"));
}

// The working month of a selection in September is August, before the month table: its
// position is 1, as every reader of the month table expects.
TEST_F(ShellKurumSecimi, ASeptemberSelectionGivesTheFirstMonthPosition)
{
    const KurumSecimiSonucu sonuc =
        KurumSecimiTamamla(QStringLiteral("2025-2026"), 1, QStringLiteral("Okul"),
                           {QStringLiteral("1")}, QDate(2025, 9, 15));
    ASSERT_TRUE(sonuc.tamam()) << sonuc.mesaj.toStdString();
    EXPECT_EQ(oturum().gIslemYili, 2025);
    EXPECT_EQ(oturum().gIslemAyi, 8);
    EXPECT_EQ(oturum().gIslemAySirasi, 1);
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Sb_Takvim")).toInt(), 14);
}

namespace {

// What a kill may leave at the year database's place: nothing, or a database that has all a
// new year has (the upgrade ran before the wages and the calendar, which come last).
void yilDosyasiTamamMi(const QString& yol, bool* tamam)
{
    *tamam = false;
    try {
        // Opened as the next selection opens it (a hot journal is rolled back).
        db::Database vt = db::Database::open(yol);
        const auto sayi = [&vt](const char* sql) {
            return vt.scalar(QString::fromLatin1(sql)).toInt();
        };
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM AsgariUcret"), 14);
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM AsgariUcret WHERE AsgariUcret_Tutar > 0 AND "
                       "AsgariUcret_Net > 0"),
                  14);
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Sb_Takvim"), 14);
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Sb_Takvim WHERE Takvim_AyKodu = 0"), 0);
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM Meb_Il_Tablo"), 81);
    } catch (const db::Error& e) {
        ADD_FAILURE() << e.message().toStdString();
    }
    *tamam = !::testing::Test::HasFailure();
}

// Starts the child on a data root and waits until it has begun the creation.
bool cocukBaslat(QProcess& cocuk, const QString& kok)
{
    return test::cocukBaslat(cocuk, QStringLiteral(NUVRI_YIL_OLUSTURMA_COCUGU),
                             {kok, QStringLiteral("2025-2026")});
}

} // namespace

// Cut off at any moment, the creation of a new school year leaves no year database or a
// complete one, and the next selection finishes the job from a clean start.
TEST_F(ShellKurumSecimi, AKillAtAnyMomentOfANewYearLeavesNoYearFileOrACompleteOne)
{
    // How long a whole creation takes here, to spread the kills over it.
    const test::TempFolder ilk;
    const qint64 sure =
        test::cocukSuresi([&](QProcess& cocuk) { return cocukBaslat(cocuk, ilk.path()); });
    ASSERT_FALSE(HasFailure());

    constexpr int kOldurmeSayisi = 24;
    int yariYolda = 0;
    for (int i = 0; i < kOldurmeSayisi; ++i) {
        SCOPED_TRACE(i);
        test::TempFolder kok;
        const QString yol = kok.file(QStringLiteral("Data/OG12025.MDB"));
        {
            QProcess cocuk;
            ASSERT_TRUE(cocukBaslat(cocuk, kok.path()));
            QThread::usleep(static_cast<unsigned long>(sure * i / kOldurmeSayisi));
            cocuk.kill();
            ASSERT_TRUE(cocuk.waitForFinished(20000));
        }
        if (QFileInfo::exists(yol)) {
            bool tamam = false;
            yilDosyasiTamamMi(yol, &tamam);
            ASSERT_TRUE(tamam) << "a year database was left half made";
        } else {
            ++yariYolda;
        }

        // The next selection discards what was left and ends with a complete year.
        QProcess tekrar;
        ASSERT_TRUE(cocukBaslat(tekrar, kok.path()));
        ASSERT_TRUE(tekrar.waitForFinished(120000));
        ASSERT_EQ(tekrar.exitCode(), 0) << tekrar.readAll().toStdString();
        bool tamam = false;
        yilDosyasiTamamMi(yol, &tamam);
        ASSERT_TRUE(tamam);
        EXPECT_EQ(QDir(kok.file(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("OG12025.MDB")});
    }
    // The kills did land inside the creation.
    EXPECT_GT(yariYolda, 0);
}
