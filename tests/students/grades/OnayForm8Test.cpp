// ONAY_FORM8.INI: written as the golden file, read back, an old Windows-1254 file, no file,
// a file of twelve lines.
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

TEST(OnayForm8, TheFileIsThirteenTrimmedLinesInUtf8WithCrLf)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("ONAY_FORM8.INI"));
    ASSERT_TRUE(OnayBilgileriniYaz(ornek(), yol));
    EXPECT_EQ(oku(yol), oku(sourceDir() + QStringLiteral("/tests/fixtures/grades/ONAY_FORM8.INI")));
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
}

} // namespace
} // namespace nuvri::test
