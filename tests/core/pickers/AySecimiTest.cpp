// The month picker over a loaded month table and the contribution rows of Kurum.mdb.
#include "core/pickers/AySecimi.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/pickers/SecimTestDestegi.h"

#include <QPushButton>

using namespace nuvri;

namespace {

// Shares one fixed school calendar among the tests: fourteen consecutive months from September
// 2024 to October 2025, with November 2024 as the working month. The table and the session are
// global state that the picker reads, so they must be filled before a form is loaded.
class AySecimiTest : public test::SecimTesti {
protected:
    void SetUp() override
    {
        SecimTesti::SetUp();
        const QStringList adlar = {QStringLiteral("Eylül"), QStringLiteral("Ekim"),   QStringLiteral("Kasım"),
                                   QStringLiteral("Aralık"), QStringLiteral("Ocak"),  QStringLiteral("Şubat"),
                                   QStringLiteral("Mart"),  QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),
                                   QStringLiteral("Haziran"), QStringLiteral("Temmuz"), QStringLiteral("Ağustos"),
                                   QStringLiteral("Eylül"), QStringLiteral("Ekim")};
        DonemAyTablosu& t = donemAyTablosu();
        t.sifirla();
        for (int i = 1; i <= 14; ++i) {
            // Wraps the calendar month back into 1..12: i = 1 gives 8 % 12 + 1 = 9, i = 4 gives
            // 12, i = 5 gives 12 % 12 + 1 = 1, and i = 14 gives 10. The year on the next line
            // changes at the same step, from i = 5.
            const int ay = (8 + i - 1) % 12 + 1;
            t.gYilKodu[i] = i <= 4 ? 2024 : 2025;
            t.gAyKodu[i] = static_cast<qint16>(ay);
            t.gAyAdi[i] = adlar.at(i - 1);
            // The table holds a lock as -1, while the grid shows it as the text "1"; only the
            // first three months are locked.
            t.gAyKilit[i] = i <= 3 ? -1 : 0;
        }
        OturumBilgisi& o = oturum();
        o.gIslemYili = 2024;
        o.gIslemAyi = 11;
        // Must agree with the year and month above: entry 3 of the table is 11/2024.
        o.gIslemAySirasi = 3;
    }
    void TearDown() override
    {
        // The table outlives the test, so it is emptied before the base fixture is torn down.
        donemAyTablosu().sifirla();
        SecimTesti::TearDown();
    }

    // Returns the 1-based rows whose fourth column reads "1", in ascending order. It works for
    // both the check cells and the static cells of that column.
    static QList<int> isaretliSatirlar(const grid::SpreadGrid& g)
    {
        QList<int> satirlar;
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            if (g.text(satir, 4) == QLatin1String("1"))
                satirlar.append(satir);
        return satirlar;
    }
};

TEST_F(AySecimiTest, ListsTheFourteenMonthsWithTheirLocksAndTheWorkingMonthActive)
{
    FrmAySecimi p;
    p.FormuYukle();
    const grid::SpreadGrid& g = *p.sprAylar();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("AY SEÇİMİ"));
    ASSERT_EQ(g.maxRows(), 14);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("2024"));
    EXPECT_EQ(g.text(1, 2), QStringLiteral("9"));
    EXPECT_EQ(g.text(1, 3), QStringLiteral("Eylül"));
    EXPECT_EQ(g.text(14, 1), QStringLiteral("2025"));
    EXPECT_EQ(g.text(14, 3), QStringLiteral("Ekim"));
    EXPECT_EQ(g.cellType(1, 4), grid::CellType::Check);
    EXPECT_EQ(isaretliSatirlar(g), QList<int>({1, 2, 3}));
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.activeCol(), 2);
}

TEST_F(AySecimiTest, ThePayrollKindsMarkTheMonthsOfTheContributionRows)
{
    const QString ekle = QStringLiteral(
        "INSERT INTO KatkiPaylariKurumlari (IslemYili, IslemAyi, KurumKodlari, OdemeYapildi) VALUES (?, ?, ?, ?)");
    // Unpaid but with a non-zero code, so only kind 1 marks it (row 2). The next insert is the
    // reverse: an all-zero code that is paid, marked only by kind 2 (row 3). The 2025/1 row
    // satisfies both and gives row 5 in each list.
    kurumaEkle(ekle, {2024, 10, QStringLiteral("000000001"), 0});
    kurumaEkle(ekle, {2024, 11, QStringLiteral("000000000"), 1});
    kurumaEkle(ekle, {2025, 1, QStringLiteral("5"), 1});
    // Matching on the month alone would let this row mark both Octobers, rows 2 and 14.
    kurumaEkle(ekle, {2023, 10, QStringLiteral("7"), 1});  // another school year

    const struct {
        int tur;
        QList<int> satirlar;
    } durumlar[] = {{1, {2, 5}}, {2, {3, 5}}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tur);
        FrmAySecimi p;
        p.setISLEM_TURU(d.tur);
        p.FormuYukle();
        EXPECT_EQ(p.sprAylar()->cellType(1, 4), grid::CellType::Static);
        EXPECT_EQ(isaretliSatirlar(*p.sprAylar()), d.satirlar);
    }
}

TEST_F(AySecimiTest, ChoosingRowFiveMakesItTheWorkingMonth)
{
    // The callback is handed over first because AySec() runs the picker modally and returns only
    // once it has closed.
    test::ModalIcinde<FrmAySecimi>([](FrmAySecimi& p) {
        p.sprAylar()->goToCell(5, 1);
        p.cmdSecim()->click();
    });
    EXPECT_TRUE(AySec());
    EXPECT_EQ(oturum().gIslemYili, 2025);
    EXPECT_EQ(oturum().gIslemAyi, 1);
    EXPECT_EQ(oturum().gIslemAySirasi, 5);
}

TEST_F(AySecimiTest, ExitLeavesTheWorkingMonthAndTheKindHoldsForOneShowing)
{
    FrmAySecimi p;
    p.setISLEM_TURU(2);
    test::ModalIcinde<FrmAySecimi>([](FrmAySecimi& w) {
        w.sprAylar()->goToCell(7, 1);
        w.cmdCikis()->click();
    });
    EXPECT_EQ(p.exec(), QDialog::Rejected);
    EXPECT_EQ(oturum().gIslemYili, 2024);
    EXPECT_EQ(oturum().gIslemAyi, 11);
    EXPECT_EQ(oturum().gIslemAySirasi, 3);

    // The next caller did not set the kind: the lock column again.
    EXPECT_EQ(p.ISLEM_TURU(), 0);
    // Loading the same object again shows that the kind really went back to 0 with the closing of
    // the dialog.
    p.FormuYukle();
    EXPECT_EQ(p.sprAylar()->cellType(1, 4), grid::CellType::Check);
    EXPECT_EQ(isaretliSatirlar(*p.sprAylar()), QList<int>({1, 2, 3}));
}

TEST_F(AySecimiTest, AMonthOutsideTheTableIsRefusedAndNothingChanges)
{
    FrmAySecimi p;
    p.FormuYukle();
    // The grid keeps its rows, so row 5 still reads 2025/1 while the lookup at selection time
    // finds no such month.
    donemAyTablosu().sifirla();  // the table went away after the list was made
    p.sprAylar()->goToCell(5, 1);
    p.Secim();
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, AyTablodaYokMesaji(2025, 1));
    EXPECT_NE(p.result(), QDialog::Accepted);
    EXPECT_EQ(oturum().gIslemYili, 2024);
    EXPECT_EQ(oturum().gIslemAyi, 11);
    EXPECT_EQ(oturum().gIslemAySirasi, 3);
}

}  // namespace
