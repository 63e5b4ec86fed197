// A working context for the migration and repair tests: school 1 of the school year 2015-2016
// on a fresh folder, with a current year database and Kurum.mdb (both open), and small tools
// to turn the year database or new files into the older layouts.
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace nuvri::test {

class GocOrtami : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& yil();
    void sql(const QString& komut, const QVariantList& parametreler = {});
    QVariant deger(const QString& sorgu, const QVariantList& parametreler = {});
    QStringList sutun(const QString& sorgu, const QVariantList& parametreler = {});

    // A table made of "name:type" pairs (type: t<n> text of n, m memo, b byte, l long,
    // c currency, y yes/no), without indexes.
    static void tabloYap(db::Database& db, const QString& tablo, const QStringList& alanlar);
    // A table of the year catalogue as an older file held it: the older columns `eskiAlanlar`
    // ("name:type" as above) and the template columns of the catalogue (less `haric`), with
    // the catalogue's indexes named in `indeksler`. Columns the upgrade or the migration
    // create are left out.
    static void eskiKatalogTablosu(db::Database& db, const QString& tablo, const QStringList& eskiAlanlar,
                                   const QStringList& haric = {}, const QStringList& indeksler = {});
    // Replaces the context's year database with an empty one in the oldest layout the upgrade
    // takes over, and opens it again.
    void eskiYilVeritabaniKur();
    // The context's school year in the four-file layout: the student file (the oldest
    // single-file layout less what the other files hold), the IS, KO and SB files with a few
    // rows each, the year's calendar row in Kurum.mdb, and the marker aovtml.txt.
    void dortDosyaDuzeniKur();
    // Data/<prefix><school><first year>.MDB of the context.
    static QString eskiDosyaYolu(const QString& onEk);

    TempFolder m_klasor;
    ui::ScriptedDialogs m_dialoglar;
    std::unique_ptr<ui::ScopedDialogs> m_dialogKapsami;
};

} // namespace nuvri::test
