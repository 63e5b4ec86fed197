// Two schools of the school year 2022-2023 for the payroll's tests: a fresh data root with
// Kurum.mdb listing schools 1 and 3, each with its own year database, settings row and month
// table (its own wages owed and contributions), the working context on school 1 in March 2023,
// and helpers that add workplaces, students, attendance and earlier workplaces to a school.
#pragma once

#include "payroll/contribution/KatkiPayi.h"
#include "platform/db/Database.h"
#include "platform/report/PageModel.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

// Readable failure output for the texts the tests compare.
inline void PrintTo(const QString& metin, std::ostream* os)
{
    *os << '"' << metin.toStdString() << '"';
}

namespace nuvri::test {

// A school's wages owed and contributions of every month.
struct OkulTutarlari {
    double kucukUcret = 0;
    double kucukKatki = 0;
    double buyukUcret = 0;
    double buyukKatki = 0;
};

struct KatkiOgrencisi {
    QString no;
    QString adi = QStringLiteral("Ali");
    QString soyadi = QStringLiteral("Yılmaz");
    QString sinif = QStringLiteral("11-A");
    QString tc;
    QString isyeri;
    QString giris = QStringLiteral("01092022"); // ddmmyyyy
    QString cikis;
    QString koordinator = QStringLiteral("Ayşe Demir");
    int surekliDevamsiz = 0;
};

// Runs the action and gives the pages of the preview it shows (closing it), or nothing when it
// shows none.
std::optional<report::Document> OnizlemeSayfalari(const std::function<void()>& eylem);

class KatkiTestOrtami : public ::testing::Test {
public:
    static QString dersYili() { return QStringLiteral("2022-2023"); }
    // School 1: small 6.000 / 1.500, large 10.000 / 3.000; school 3: small 6.500 / 1.600,
    // large 10.500 / 3.100.
    static OkulTutarlari birinciOkul() { return {6000, 1500, 10000, 3000}; }
    static OkulTutarlari ucuncuOkul() { return {6500, 1600, 10500, 3100}; }
    // A day string with the letter on the given days (1-based), blanks elsewhere.
    static QString gunler(const QList<int>& gunler, QChar harf = u'X');

protected:
    void SetUp() override;
    void TearDown() override;

    // Lists the school for the school year and gives it a new year database with its settings
    // row and the fourteen months from September 2022 at these amounts.
    void okulEkle(int no, const QString& ad, const OkulTutarlari& tutarlar);
    // Connections of their own, for setting up and checking.
    db::Database okulDb(int no) const;
    db::Database kurumBaglantisi() const;
    void okulSql(int no, const QString& komut, const QVariantList& parametreler = {}) const;
    std::vector<QVariantList> okulSatirlari(int no, const QString& sorgu,
                                            const QVariantList& parametreler = {}) const;
    std::vector<QVariantList> kurumSatirlari(const QString& sorgu,
                                             const QVariantList& parametreler = {}) const;

    void isletmeEkle(int okul, const QString& ad, int personel,
                     const QString& tip = QStringLiteral("2"), int istemiyor = 0,
                     const QString& sgkNo = QString());
    void ogrenciEkle(int okul, const KatkiOgrencisi& o);
    void devamYaz(int okul, const KatkiOgrencisi& o, int yil, int ay, const QString& isletme,
                  const QString& okulDizisi = QString());
    void oncekiIsyeriEkle(int okul, const KatkiOgrencisi& o, const QString& isletme,
                          const QString& giris, const QString& cikis);

    // Sets the working month and reloads the working school's settings.
    void calismaAyi(int yil, int ay);
    // The schools as the window lists them for the working month.
    std::vector<KatkiOkulu> okullar() const;
    // Every row of the three contribution tables of Kurum.mdb and of both schools, as text:
    // what "nothing changed" compares.
    QString katkiDokumu() const;

    TempFolder m_klasor;
    ui::ScriptedDialogs m_dialoglar;
    std::unique_ptr<ui::ScopedDialogs> m_dialogKapsami;
};

} // namespace nuvri::test
