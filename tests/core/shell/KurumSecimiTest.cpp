#include "core/schema/KurumGuncelle.h"
#include "core/schema/Templates.h"
#include "core/startup/Form_Kurum_Secimi1.h"
#include "core/startup/KurumSecimi.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/shell/ShellFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
        kurumDb().execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                          {no, ad, yil});
    }
};

}  // namespace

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
    EXPECT_EQ(yedek.scalar(QStringLiteral("SELECT kullanici_adi FROM kullanici")).toString(), QStringLiteral("iz"));
    EXPECT_EQ(OkulListesi(kurumDb(), QStringLiteral("2024-2025")), (QMap<int, QString>{{2, QStringLiteral("İkinci")}}));
    EXPECT_EQ(OkulListesi(kurumDb(), QStringLiteral("2023-2024")).value(1), QStringLiteral("Birinci"));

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
    EXPECT_EQ(m_dialogs.lastMessage().message.text,
              QStringLiteral("Birinci İle İlgili\n\n2024-2025 Yılına Ait Tüm Kayıtlar Silinecektir!\n\n"
                             "Devam Etmek İstiyor musunuz?"));
    EXPECT_EQ(m_dialogs.lastMessage().message.defaultButton, 2);
    EXPECT_TRUE(QFileInfo::exists(yil));
    EXPECT_EQ(pencere.spOkul()->text(1, 1), QStringLiteral("Birinci"));

    m_dialogs.queueAnswer(ui::Answer::Yes);
    pencere.cmdSil_Click();
    EXPECT_FALSE(QFileInfo::exists(yil));
    EXPECT_TRUE(pencere.spOkul()->text(1, 1).isEmpty());
    EXPECT_EQ(QDir(SilinenOkullarKlasoru()).entryList(QDir::Files).size(), 1);
}

TEST_F(ShellKurumSecimi, OkOnAnEmptyRowAsksForASchoolAndStays)
{
    Form_Kurum_Secimi1 pencere;
    pencere.FormYukle();
    pencere.spOkul()->goToCell(2, 1);
    pencere.cmdTamam_Click();
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text, QStringLiteral("Programa Girebilmek İçin Lütfen Bir Kurum Seçiniz"));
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

    const KurumSecimiSonucu sonuc =
        KurumSecimiTamamla(QStringLiteral("2024-2025"), 1, QStringLiteral("Okul"), {QStringLiteral("1")});
    EXPECT_EQ(sonuc.durum, KurumSecimiSonucu::Durum::FormatHatasi);
    EXPECT_EQ(sonuc.mesaj, VeritabaniFormatHatasiMesaji());
    EXPECT_FALSE(acikVeritabanlari().gOgrenciDb.has_value());
    QFile kalan(yol);
    ASSERT_TRUE(kalan.open(QIODevice::ReadOnly));
    EXPECT_EQ(kalan.readAll(), QByteArray(4096, 'x')) << "the file is left for the maintenance window";
}

TEST_F(ShellKurumSecimi, AcceptingANewSchoolCreatesItsYearWithWagesAndCalendar)
{
    const KurumSecimiSonucu sonuc = KurumSecimiTamamla(QStringLiteral("2024-2025"), 3, QStringLiteral(" Üçüncü "),
                                                       {QStringLiteral("3")}, QDate(2025, 1, 10));
    ASSERT_TRUE(sonuc.tamam()) << sonuc.mesaj.toStdString();
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("3"));
    EXPECT_EQ(oturum().gOkulAdi, QStringLiteral("Üçüncü"));
    EXPECT_EQ(oturum().gIslemYili, 2024);
    EXPECT_EQ(oturum().gIslemAyi, 12);
    EXPECT_TRUE(QFileInfo::exists(m_tmp.file(QStringLiteral("Data/OG32024.MDB"))));
    ASSERT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());
    const auto ilk = ogrenciDb().rows(QStringLiteral(
        "SELECT AsgariUcret_YilKodu, AsgariUcret_AyKodu, AsgariUcret_Tutar FROM AsgariUcret ORDER BY AsgariUcret_Sira"));
    ASSERT_EQ(ilk.size(), 14u);
    EXPECT_EQ(ilk[0].value(0).toInt(), 2024);
    EXPECT_EQ(ilk[0].value(1).toInt(), 9);
    EXPECT_GT(ilk[0].value(2).toDouble(), 0);
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Sb_Takvim")).toInt(), 14);
    EXPECT_EQ(OkulListesi(kurumDb(), QStringLiteral("2024-2025")).value(3), QStringLiteral("Üçüncü"));

    // OK again with a new name renames the school for that year; the database stays.
    VeritabaniKapat();
    schema::KurumVeritabaniGuncelle();
    ASSERT_TRUE(KurumSecimiTamamla(QStringLiteral("2024-2025"), 3, QStringLiteral("Yeni Ad"), {QStringLiteral("3")},
                                   QDate(2025, 1, 10))
                    .tamam());
    EXPECT_EQ(OkulListesi(kurumDb(), QStringLiteral("2024-2025")), (QMap<int, QString>{{3, QStringLiteral("Yeni Ad")}}));
}
