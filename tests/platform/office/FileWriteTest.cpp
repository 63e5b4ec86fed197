// Whole-file writes: readers see the old file or the complete new one, never a part.
#include "platform/office/FileWrite.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using nuvri::office::writeFileAtomically;
using nuvri::test::FileSizeLimit;
using nuvri::test::TempFolder;

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

TEST(FileWrite, ADiskThatFillsUpPartWayLeavesTheOldFileAndNamesTheNewOne)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("Ödeme.txt"));
    QString error;
    ASSERT_TRUE(writeFileAtomically(path, QByteArray("eski"), &error)) << error.toStdString();
    for (int size : {1400, 20000}) {
        SCOPED_TRACE(size);
        {
            // The kernel takes the first 600 bytes of the write and refuses the rest.
            FileSizeLimit limit(600);
            EXPECT_FALSE(writeFileAtomically(path, QByteArray(size, 'x'), &error));
        }
        EXPECT_TRUE(error.contains(QStringLiteral("Ödeme.txt"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("yazılamadı")));
        EXPECT_EQ(contents(path), QByteArray("eski"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Ödeme.txt")});
    }
    ASSERT_TRUE(writeFileAtomically(path, QByteArray(1400, 'y'), &error));
    EXPECT_EQ(contents(path), QByteArray(1400, 'y'));
}

}  // namespace
