// A working context for the import tests: a temporary data root with Kurum.mdb, the current
// school's year database open, the write right and scripted dialogs; and small helpers to
// write and read rows of any database by column name.
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <ostream>

namespace nuvri::test {

class IceAktarimTesti : public ::testing::Test {
protected:
    // The current school and year are set before the databases are made.
    void baglamKur(const QString& okulNo, const QString& okulAdi, const QString& dersYili);
    void TearDown() override;

    TempFolder m_tmp;
    ui::ScriptedDialogs m_diyalog;
    ui::ScopedDialogs m_kapsam{m_diyalog};
};

// Adds a row with the named values; the other columns get their defaults.
void satirEkle(db::Database& db, const QString& tablo, const QVariantMap& degerler);
// The rows of the query with each value as text ("" for Null), the values of a row joined by "|".
QStringList satirlar(db::Database& db, const QString& sorgu, const QVariantList& parametreler = {});

}  // namespace nuvri::test

// Texts in test failures as text.
void PrintTo(const QString& metin, std::ostream* os);
