/*
 * Checks how the data folder is chosen: the --root argument wins, then NUVRI_ROOT, then a folder
 * under the home.
 */
#include "core/lib/DataRoot.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace nuvri;

TEST(DataRoot, CommandLineWinsOverEnvironment)
{
    qputenv("NUVRI_ROOT", "/tmp/from-env");
    EXPECT_EQ(resolveDataRoot({QStringLiteral("nuvri"), QStringLiteral("--root"), QStringLiteral("/tmp/a/")}),
              QStringLiteral("/tmp/a"));
    EXPECT_EQ(resolveDataRoot({QStringLiteral("nuvri"), QStringLiteral("--root=/tmp/b")}), QStringLiteral("/tmp/b"));
    EXPECT_EQ(resolveDataRoot({QStringLiteral("nuvri")}), QStringLiteral("/tmp/from-env"));
    // The variable must go before the last check, or the home default would not be reached.
    qunsetenv("NUVRI_ROOT");
    EXPECT_EQ(resolveDataRoot({QStringLiteral("nuvri")}), QDir::homePath() + QStringLiteral("/.local/share/nuvri"));
}
