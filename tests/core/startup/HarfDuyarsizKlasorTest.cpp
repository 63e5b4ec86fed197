// A folder looked up many times whatever the letter case of its names: the same path as
// DosyaYoluHarfDuyarsiz gives, also after others add, remove or rename files in the folder.
#include "core/startup/HarfDuyarsizKlasor.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nuvri;

namespace {

void dosya(const QString& yol)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(HarfDuyarsizKlasor, FindsWhatTheOneByOneLookUpFindsAsTheFolderChanges)
{
    test::TempFolder tmp;
    const QString klasor = tmp.file(QStringLiteral("Resimler"));
    const QStringList adlar{QStringLiteral("11111111110.jpg"), QStringLiteral("11111111110.JPG"),
                            QStringLiteral("22222222220.bmp"), QStringLiteral("ÇİĞDEM.jpg"),
                            QStringLiteral("yok.jpg")};
    HarfDuyarsizKlasor k(klasor);
    const auto ayni = [&](const char* ne) {
        for (const QString& ad : adlar)
            EXPECT_EQ(k.yol(ad), DosyaYoluHarfDuyarsiz(klasor, ad))
                << ne << " " << ad.toStdString();
    };
    ayni("no folder");
    QDir().mkpath(klasor);
    ayni("empty");
    dosya(klasor + QStringLiteral("/11111111110.JPG"));
    dosya(klasor + QStringLiteral("/22222222220.BMP"));
    dosya(klasor + QStringLiteral("/çiğdem.JPG"));
    ayni("three");
    ASSERT_TRUE(QFile::rename(klasor + QStringLiteral("/11111111110.JPG"),
                              klasor + QStringLiteral("/11111111110.Jpg")));
    ayni("renamed");
    ASSERT_TRUE(QFile::remove(klasor + QStringLiteral("/22222222220.BMP")));
    ayni("removed");
}

} // namespace
