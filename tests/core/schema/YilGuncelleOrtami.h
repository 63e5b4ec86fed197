// A working context for the year-upgrade tests: school 1 of the school year 2024-2025 on a
// fresh data root, with Kurum.mdb listing it, scripted dialogs, and nothing open.
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

namespace nuvri::test {

class YilGuncelleOrtami : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString yilYolu(const QString& okulNo = QStringLiteral("1")) const;
    // A year database of the current layout with the fourteen wage rows from September 2024
    // (amounts 0) and the settings row.
    void guncelYilVeritabani(const QString& okulNo = QStringLiteral("1"));
    // The expectation of the current year layout.
    static void katalogaUyar(db::Database& vt);

    TempFolder m_klasor;
    ui::ScriptedDialogs m_dialoglar;
    std::unique_ptr<ui::ScopedDialogs> m_dialogKapsami;
};

// The wage rows of a school year from September of `ilkYil`, amounts 0.
void asgariUcretSatirlariYaz(db::Database& vt, int ilkYil);

} // namespace nuvri::test
