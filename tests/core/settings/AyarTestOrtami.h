// A working context on a fresh temporary folder for the settings tests: school 1, school year
// 2024-2025, a new year database and institution database from the catalogue, both open.
#pragma once

#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariantList>

#include <memory>

namespace nuvri::db {
class Database;
}

namespace nuvri::test {

class AyarTestOrtami : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& yil();
    db::Database& kurum();
    // Runs a statement on the year database.
    void yilSql(const QString& sql, const QVariantList& parametreler = {});
    // Sets the working month and reloads the settings.
    void calismaAyi(int yil, int ay);
    // Creates and opens the year database of another school number of the same year.
    void okulSec(const QString& okulNo);

    TempFolder m_klasor;
    ui::ScriptedDialogs m_dialoglar;
    std::unique_ptr<ui::ScopedDialogs> m_dialogKapsami;
};

} // namespace nuvri::test
