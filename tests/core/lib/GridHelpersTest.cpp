// The windows' helpers over the spread grid.
#include "core/lib/GridHelpers.h"

#include "platform/grid/SpreadGrid.h"
#include "tests/core/report/RaporTestDestegi.h"
#include "tests/platform/office/XlsReadBack.h"

#include <QDir>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace nuvri {
namespace {

using grid::SpreadGrid;

// Base for the grid tests: each one starts from a fresh grid of 3 columns and 4 data rows, with
// row 0 as header. Some cells carry outer blanks on purpose, so a test can tell raw reading from
// trimmed reading.
class GridHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.setMaxCols(3);
        g.setMaxRows(4);
        g.setText(0, 1, QStringLiteral(" Öğrenci No "));
        g.setText(0, 2, QStringLiteral("Adı Soyadı"));
        g.setText(0, 3, QStringLiteral("Ücret"));
        // The numbers are text with leading zeros, so a conversion to a number would show. Row 3
        // equals row 1 only once its trailing blank is trimmed.
        const QStringList no = {QStringLiteral("0042"), QStringLiteral("0007"), QStringLiteral("0042 "),
                                QStringLiteral("0100")};
        const QStringList ad = {QStringLiteral("Şule Ünal"), QStringLiteral("Çınar Işık"), QStringLiteral("Ali Can"),
                                QStringLiteral("İnci Öğüt")};
        const QStringList ucret = {QStringLiteral(" 1.234,50 "), QStringLiteral("12,5"), QStringLiteral("7"),
                                   QStringLiteral("0,25")};
        // Grid rows count from 1 and the lists from 0, hence r - 1.
        for (int r = 1; r <= 4; ++r) {
            g.setText(r, 1, no[r - 1]);
            g.setText(r, 2, ad[r - 1]);
            g.setText(r, 3, ucret[r - 1]);
        }
        // The user's cursor and the addressed cell are somewhere else than what is read.
        g.goToCell(2, 2);
    }

    // Checks both pairs, since a helper that restored one position and left the other moved would
    // otherwise pass.
    void yerindeMi(int row, int col)
    {
        EXPECT_EQ(g.row(), row);
        EXPECT_EQ(g.col(), col);
        EXPECT_EQ(g.activeRow(), row);
        EXPECT_EQ(g.activeCol(), col);
    }

    // Reads the raw texts of rows 1 to maxRows, blanks included and header left out, so item 0 of
    // the list is grid row 1.
    QStringList sutun(int col) const
    {
        QStringList s;
        for (int r = 1; r <= g.maxRows(); ++r)
            s.append(g.text(r, col));
        return s;
    }

    SpreadGrid g;
};

TEST_F(GridHelpersTest, ReadingLeavesTheCurrentCellAndAppliesTheFlags)
{
    struct Durum {
        int row, col;
        // nullopt stands for a flag the caller left out, so the table can tell that apart from an
        // explicit false.
        std::optional<bool> kirp, virgul;
        QString beklenen;
    };
    // With both flags " 1.234,50 " is trimmed to "1.234,50" and then only the comma becomes a
    // point. The thousands point stays, which gives "1.234.50". Leaving out the trim flag gives
    // the same text as false.
    const Durum tablo[] = {
        {1, 3, std::nullopt, std::nullopt, QStringLiteral(" 1.234,50 ")},
        {1, 3, true, std::nullopt, QStringLiteral("1.234,50")},
        {1, 3, false, std::nullopt, QStringLiteral(" 1.234,50 ")},
        {1, 3, true, true, QStringLiteral("1.234.50")},
        {2, 3, std::nullopt, true, QStringLiteral("12.5")},
        {2, 3, std::nullopt, false, QStringLiteral("12,5")},
        {0, 1, true, std::nullopt, QStringLiteral("Öğrenci No")},
        {9, 1, true, true, QString()},   // below the last row
        {1, 9, std::nullopt, std::nullopt, QString()},
    };
    for (const Durum& t : tablo) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(t.row).arg(t.col).toStdString());
        EXPECT_EQ(GETSPRTEXT(g, t.row, t.col, t.kirp, t.virgul).toString(), t.beklenen);
        // Repeated after each read, so the reads outside the grid must leave the position alone
        // too.
        yerindeMi(2, 2);
    }
}

TEST_F(GridHelpersTest, WritingLeavesTheCurrentCellAndNullIsEmpty)
{
    PutSprText(g, 4, 1, QStringLiteral("0200"));
    EXPECT_EQ(g.text(4, 1), QStringLiteral("0200"));
    PutSprText(g, 4, 2, QVariant());
    EXPECT_EQ(g.text(4, 2), QString());
    // A double is written with a decimal comma: 12.5 becomes "12,5".
    PutSprText(g, 4, 3, 12.5);
    EXPECT_EQ(g.text(4, 3), QStringLiteral("12,5"));
    PutSprText(g, 9, 1, QStringLiteral("dışarıda"));  // ignored outside the grid
    // Writing to row 9 must not make the grid grow to hold it.
    EXPECT_EQ(g.maxRows(), 4);
    yerindeMi(2, 2);

    // -1: every row of the column, every column of the row.
    PutSprText(g, -1, 2, QStringLiteral("s"));
    for (int r = 1; r <= g.maxRows(); ++r)
        EXPECT_EQ(g.text(r, 2), QStringLiteral("s")) << r;
    PutSprText(g, 3, -1, QStringLiteral("k"));
    for (int c = 1; c <= g.maxCols(); ++c)
        EXPECT_EQ(g.text(3, c), QStringLiteral("k")) << c;
    // Row 4 still has the value from the first write, so filling row 3 stayed in its row and
    // filling column 2 in its column.
    EXPECT_EQ(g.text(4, 1), QStringLiteral("0200"));
    yerindeMi(2, 2);
}

TEST_F(GridHelpersTest, GoingToACellMovesItAndSetsTheModesAsked)
{
    SprHucreyeGit(g, 3, 1);
    yerindeMi(3, 1);
    EXPECT_FALSE(g.rowMode());
    // The row mode is the last argument; nullopt fills the optional one before it.
    SprHucreyeGit(g, 4, 2, std::nullopt, true);
    yerindeMi(4, 2);
    EXPECT_TRUE(g.rowMode());
    SprHucreyeGit(g, 1, 1, std::nullopt, false);
    EXPECT_FALSE(g.rowMode());
    SprHucreyeGit(g, 2, 3);  // without the flag the mode stays
    // Row mode is switched on directly before going again, because only from true can "unchanged"
    // be told from "reset to false".
    g.setRowMode(true);
    SprHucreyeGit(g, 2, 3);
    EXPECT_TRUE(g.rowMode());
}

TEST_F(GridHelpersTest, SortsByOneColumnOrSeveral)
{
    // The last argument gives the direction: 1 sorts upwards, 2 downwards.
    SpreadKolonSirala(g, 2, 1);
    EXPECT_EQ(sutun(2), (QStringList{QStringLiteral("Ali Can"), QStringLiteral("Çınar Işık"),
                                     QStringLiteral("İnci Öğüt"), QStringLiteral("Şule Ünal")}));
    EXPECT_EQ(g.text(0, 2), QStringLiteral("Adı Soyadı"));
    SpreadKolonSirala(g, 2, 2);
    EXPECT_EQ(sutun(2).first(), QStringLiteral("Şule Ünal"));

    // Two rows share the number; the name decides between them, although Şule now stands first.
    g.setText(SpreadSatirBul(g, QStringLiteral("Ali Can"), 2, 0), 1, QStringLiteral("0042"));
    SpreadCokluSirala(g, {1, 2});
    EXPECT_EQ(sutun(1), (QStringList{QStringLiteral("0007"), QStringLiteral("0042"), QStringLiteral("0042"),
                                     QStringLiteral("0100")}));
    // mid(1, 2) takes rows 2 and 3, the two that share "0042". A sort by number alone that kept
    // equal rows in order would leave Şule first.
    EXPECT_EQ(sutun(2).mid(1, 2), (QStringList{QStringLiteral("Ali Can"), QStringLiteral("Şule Ünal")}));
    EXPECT_EQ(g.text(0, 1), QStringLiteral(" Öğrenci No "));  // the header row never moves
    // An empty column list is accepted and leaves the first row where it was.
    SpreadCokluSirala(g, {});
    EXPECT_EQ(sutun(1).first(), QStringLiteral("0007"));
}

TEST_F(GridHelpersTest, FindsTheFirstMatchingRowOtherThanTheSkippedOne)
{
    // The last argument is the row to skip; 0 skips none, as data rows start at 1. A result of 0
    // means not found.
    EXPECT_EQ(SpreadSatirBul(g, QStringLiteral("0042"), 1, 0), 1);
    EXPECT_EQ(SpreadSatirBul(g, QStringLiteral(" 0042"), 1, 1), 3);  // trimmed both sides
    EXPECT_EQ(SpreadSatirBul(g, QStringLiteral("0042"), 1, 3), 1);
    EXPECT_EQ(SpreadSatirBul(g, QStringLiteral("42"), 1, 0), 0);      // exact, text stays text
    EXPECT_EQ(SpreadSatirBul(g, QStringLiteral("ali can"), 2, 0), 0);  // case matters
    EXPECT_EQ(SpreadSatirBul(g, QStringLiteral("0100"), 1, 4), 0);    // the only match is skipped
    g.setMaxRows(0);
    // With no data rows even an empty search text must give 0.
    EXPECT_EQ(SpreadSatirBul(g, QString(), 1, 0), 0);
}

TEST_F(GridHelpersTest, FillsABlockFromColumnOneWhenTheFirstColumnIsZero)
{
    // The first two numbers are the last row and last column, the third is the first column. Here
    // rows 1 to 2 of columns 1 to 2 are filled.
    SprBlokDoldur(g, 2, 2, 0, QStringLiteral("x"));
    EXPECT_EQ(sutun(1), (QStringList{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("0042 "),
                                     QStringLiteral("0100")}));
    EXPECT_EQ(sutun(2).mid(0, 3), (QStringList{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("Ali Can")}));
    EXPECT_EQ(g.text(1, 3), QStringLiteral(" 1.234,50 "));

    // The closing 3 is the first row, which was 1 when left out above. So rows 3 to 4 of column 3
    // are emptied.
    SprBlokDoldur(g, 4, 3, 3, QString(), 3);
    EXPECT_EQ(sutun(3), (QStringList{QStringLiteral(" 1.234,50 "), QStringLiteral("12,5"), QString(), QString()}));
    yerindeMi(2, 2);
}

TEST_F(GridHelpersTest, ColoursOfACellAndThePresets)
{
    // Colour numbers hold red in the lowest byte: 255 is red, 65280 green and 16711680 blue.
    SpreadHucreRengi(g, 1, 2, 255);
    EXPECT_EQ(g.cellBackColor(1, 2), QColor(255, 0, 0));
    SpreadHucreRengi(g, 1, 2, 65280, false);  // the flag's presence picks the text colour
    EXPECT_EQ(g.cellForeColor(1, 2), QColor(0, 255, 0));
    EXPECT_EQ(g.cellBackColor(1, 2), QColor(255, 0, 0));
    yerindeMi(2, 2);

    SpreadRenkleri(g);
    EXPECT_EQ(g.shadowColor(), QColor(255, 200, 150));
    EXPECT_EQ(g.selBackColor(), QColor(255, 255, 200));
    EXPECT_EQ(g.selForeColor(), QColor(0, 0, 0));
    // A colour passed in replaces the preset's selection background.
    SpreadRenkleri(g, 16711680);
    EXPECT_EQ(g.selBackColor(), QColor(0, 0, 255));
    SpreadRenkleriKoyu(g);
    EXPECT_EQ(g.shadowColor(), QColor(192, 192, 192));
    EXPECT_EQ(g.selBackColor(), QColor(0, 0, 0));
    EXPECT_EQ(g.selForeColor(), QColor(255, 255, 255));
}

// Adds a data root, scripted dialogs and a record of opened files to the filled grid, so an export
// can be checked by its file, its message and what it opened.
class GridExcelAktarTest : public GridHelpersTest {
protected:
    test::GeciciVeriKoku kok;
    ui::ScriptedDialogs d;
    // Built from d, so it must be declared after it; members are destroyed in reverse order, which
    // ends this scope before d goes.
    ui::ScopedDialogs kullan{d};
    test::AcilanDosyalar acilan;
};

TEST_F(GridExcelAktarTest, WritesUnderTheDataRootWithTheHeaderRowAndTellsTheUser)
{
    ASSERT_TRUE(SpreadExcelAktar(g, QStringLiteral("Devamsızlik.xls"), true, 16711680, 16777215));
    const QString hedef = kok.yol() + QStringLiteral("/Devamsızlik.xls");
    // The header row belongs in the book only: the grid must come back with its 4 rows and the
    // same first row.
    EXPECT_EQ(g.maxRows(), 4);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("0042"));

    const test::ReadBook book = test::readXls(hedef);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    ASSERT_EQ(book.sheets.size(), 1);
    const test::ReadSheet& s = book.sheets.first();
    EXPECT_EQ(s.name, QStringLiteral("Sayfa1"));
    // The header plus 4 data rows. Book rows and columns count from 0, so at(4, 1) is grid row 4,
    // column 2.
    EXPECT_EQ(s.rows, 5u);
    EXPECT_EQ(s.at(0, 0).toString(), QStringLiteral("Öğrenci No"));  // the header copy, trimmed
    EXPECT_EQ(s.at(0, 2).toString(), QStringLiteral("Ücret"));
    EXPECT_EQ(s.at(1, 0).toString(), QStringLiteral("0042"));
    EXPECT_EQ(s.at(4, 1).toString(), QStringLiteral("İnci Öğüt"));

    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_EQ(d.lastMessage().message.text,
              QStringLiteral("Bilgileriniz ") + hedef + QStringLiteral(" Dosyasına kaydedilmiştir"));
    EXPECT_EQ(d.lastMessage().message.title, QString());
    EXPECT_EQ(acilan.yollar(), QStringList{hedef});
    // The target must be the only file in the root, so a leftover working file would fail here.
    EXPECT_EQ(QDir(kok.yol()).entryList(QDir::Files), QStringList{QStringLiteral("Devamsızlik.xls")});

    // Without the header flag the cells start at once.
    ASSERT_TRUE(SpreadExcelAktar(g, QStringLiteral("liste.xls"), false, 0, 0));
    const test::ReadBook duz = test::readXls(kok.yol() + QStringLiteral("/liste.xls"));
    ASSERT_EQ(duz.sheets.size(), 1);
    EXPECT_EQ(duz.sheets.first().rows, 4u);
    EXPECT_EQ(duz.sheets.first().at(0, 0).toString(), QStringLiteral("0042"));
}

TEST_F(GridExcelAktarTest, FailureIsToldWithoutTheSuccessMessage)
{
    struct Durum {
        QString ad;
        const char* parca;
    };
    // A subfolder, a step up out of the root and a name of blanks are all refused as file names.
    const Durum tablo[] = {
        {QStringLiteral("yok/liste.xls"), "geçerli bir dosya adı değil"},
        {QStringLiteral("../liste.xls"), "geçerli bir dosya adı değil"},
        {QStringLiteral("  "), "geçerli bir dosya adı değil"},
    };
    for (const Durum& t : tablo) {
        SCOPED_TRACE(t.ad.toStdString());
        // Cleared for each case, so that the count of one message below belongs to this call
        // alone.
        d.clear();
        EXPECT_FALSE(SpreadExcelAktar(g, t.ad, true, 0, 0));
        ASSERT_EQ(d.messages().size(), 1);
        EXPECT_TRUE(d.lastMessage().message.text.contains(QString::fromUtf8(t.parca)));
    }
    // A data root that cannot be written to.
    d.clear();
    QDir(kok.yol()).mkdir(QStringLiteral("kilitli.xls"));  // a folder stands where the file should go
    // The name itself is valid here, so the failure comes from saving and has a different text.
    EXPECT_FALSE(SpreadExcelAktar(g, QStringLiteral("kilitli.xls"), true, 0, 0));
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_TRUE(d.lastMessage().message.text.contains(QStringLiteral("kaydedilemedi")));
    EXPECT_FALSE(d.lastMessage().message.text.contains(QStringLiteral("kaydedilmiştir")));
    // The record is not cleared in between, so this covers the refused names as well as the failed
    // save.
    EXPECT_TRUE(acilan.yollar().isEmpty());
    EXPECT_EQ(g.maxRows(), 4);
}

}  // namespace
}  // namespace nuvri
