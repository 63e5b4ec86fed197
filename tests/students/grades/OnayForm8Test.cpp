// ONAY_FORM8.INI: written in Windows-1254 as the golden file and read back, a UTF-8 file of
// the program's own earlier versions, no file, a file of twelve lines, and a text the code page
// cannot hold, which leaves the old file.
#include "students/grades/OnayForm8.h"

#include "core/lib/Cp1254.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

OnayBilgileri ornek()
{
    return {QStringLiteral(" Ahmet Güneş "), QStringLiteral("Bölüm Şefi"), QStringLiteral("İsmail Işık"),
            QStringLiteral("Öğretmen"),      QString(),                    QString(),
            QStringLiteral("Zeynep Dağ"),    QStringLiteral("Üye"),        QStringLiteral("Mehmet Ak"),
            QStringLiteral("Üye"),           QStringLiteral("Hasan Çelik"), QStringLiteral("Usta Öğretici"),
            QStringLiteral("Elektrik Tesisatları ğ ş İ ı")};
}

TEST(OnayForm8, TheFileIsThirteenTrimmedLinesInWindows1254WithCrLf)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("ONAY_FORM8.INI"));
    ASSERT_TRUE(OnayBilgileriniYaz(ornek(), yol).yazildi);
    EXPECT_EQ(oku(yol), oku(sourceDir() + QStringLiteral("/tests/fixtures/grades/onay_form8_cp1254_iki_bos_satir.INI")));
    const std::optional<OnayBilgileri> geri = OnayBilgileriniOku(yol);
    ASSERT_TRUE(geri);
    OnayBilgileri beklenen = ornek();
    beklenen[Uye1] = QStringLiteral("Ahmet Güneş");
    EXPECT_EQ(*geri, beklenen);
}

TEST(OnayForm8, OlderFilesAndMissingLinesRead)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("ONAY_FORM8.INI"));
    EXPECT_FALSE(OnayBilgileriniOku(yol)) << "no file: the boxes stay empty";

    // An older installation's file in Windows-1254, twelve lines: no lesson name.
    QByteArray eski;
    const OnayBilgileri o = ornek();
    for (int i = 0; i < 12; ++i)
        eski += toCp1254(o[static_cast<size_t>(i)]) + "\r\n";
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(eski);
    f.close();
    const std::optional<OnayBilgileri> geri = OnayBilgileriniOku(yol);
    ASSERT_TRUE(geri);
    EXPECT_EQ((*geri)[Uye2], QStringLiteral("İsmail Işık"));
    EXPECT_EQ((*geri)[IsyeriTemsilcisiGorev], QStringLiteral("Usta Öğretici"));
    EXPECT_EQ((*geri)[DersAdi], QString());

    // The file as this program wrote it for a while, in UTF-8.
    QByteArray utf8;
    for (const QString& d : o)
        utf8 += d.trimmed().toUtf8() + "\r\n";
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(utf8);
    f.close();
    const std::optional<OnayBilgileri> yeni = OnayBilgileriniOku(yol);
    ASSERT_TRUE(yeni);
    EXPECT_EQ((*yeni)[DersAdi], QStringLiteral("Elektrik Tesisatları ğ ş İ ı"));
}

TEST(OnayForm8, ATextTheCodePageCannotHoldLeavesTheOldFile)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("ONAY_FORM8.INI"));
    ASSERT_TRUE(OnayBilgileriniYaz(ornek(), yol).yazildi);
    const QByteArray once = oku(yol);
    OnayBilgileri degerler = ornek();
    degerler[Uye3Gorev] = QStringLiteral("Üye Ж");
    const OnayYazimSonucu sonuc = OnayBilgileriniYaz(degerler, yol);
    EXPECT_FALSE(sonuc.yazildi);
    ASSERT_TRUE(sonuc.yazilamayanAlan);
    EXPECT_EQ(*sonuc.yazilamayanAlan, Uye3Gorev);
    EXPECT_EQ(oku(yol), once);
}

} // namespace
} // namespace nuvri::test
