// The grid's cell item against a plain QTableWidgetItem given the same values: what every role
// answers, what the table is told, copies, streams, sorting, and the cells a grid makes.
#include "platform/grid/SpreadCell.h"
#include "platform/grid/SpreadGrid.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QBuffer>
#include <QDataStream>
#include <QDate>
#include <QFont>
#include <QTableWidget>

#include <functional>

using namespace nuvri::grid;

namespace {

// Texts of every storage form: none, empty, in the item (up to seven one-byte letters), in a
// block of one byte a letter (the Turkish letters included) and of two (letters with no byte,
// among them the Latin-1 letters whose places the Turkish ones take).
const QList<QString> kTexts = {
    QString(),
    QStringLiteral(""),
    QStringLiteral("1"),
    QStringLiteral("1234567"),
    QStringLiteral("12345678"),
    QStringLiteral("ĞİŞğış"),
    QStringLiteral("Çorum / 05.03.2008"),
    QStringLiteral("IŞIK ÖZGÜR ÇİFTÇİOĞLU"),
    QStringLiteral("Ð Ý Þ ð ý þ"),
    QStringLiteral("Þış"),
    QStringLiteral("Ωμέγα"),
    QStringLiteral("😀 gülen"),
    QStringLiteral("iki\nsatır\t"),
    QString(1000, u'ş') + QStringLiteral("son"),
};

void expectSameRole(const QTableWidgetItem& cell, const QTableWidgetItem& plain, int role)
{
    SCOPED_TRACE(role);
    const QVariant a = cell.data(role);
    const QVariant b = plain.data(role);
    EXPECT_EQ(a.isValid(), b.isValid());
    EXPECT_EQ(a.metaType(), b.metaType());
    EXPECT_EQ(a, b);
    if (b.metaType() == QMetaType::fromType<QString>())
        EXPECT_EQ(a.toString().isNull(), b.toString().isNull());
}

const QList<int> kRoles = {Qt::DisplayRole,       Qt::EditRole,       Qt::CheckStateRole,
                           Qt::BackgroundRole,    Qt::ForegroundRole, Qt::ToolTipRole,
                           Qt::TextAlignmentRole, Qt::FontRole,       Qt::UserRole + 1};

void expectSameRoles(const QTableWidgetItem& cell, const QTableWidgetItem& plain)
{
    for (const int role : kRoles)
        expectSameRole(cell, plain, role);
    EXPECT_EQ(cell.text(), plain.text());
}

// A cell and a plain item side by side in two tables, with what each table told of them.
struct Pair {
    QTableWidget cells{1, 1};
    QTableWidget plains{1, 1};
    SpreadCell* cell = new SpreadCell;
    QTableWidgetItem* plain = new QTableWidgetItem;
    QList<QList<int>> cellChanges, plainChanges;
    int cellSignals = 0, plainSignals = 0;

    Pair()
    {
        cells.setItem(0, 0, cell);
        plains.setItem(0, 0, plain);
        QObject::connect(cells.model(), &QAbstractItemModel::dataChanged, &cells,
                         [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                             cellChanges << roles;
                         });
        QObject::connect(plains.model(), &QAbstractItemModel::dataChanged, &plains,
                         [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                             plainChanges << roles;
                         });
        QObject::connect(&cells, &QTableWidget::itemChanged, &cells, [this] { ++cellSignals; });
        QObject::connect(&plains, &QTableWidget::itemChanged, &plains, [this] { ++plainSignals; });
    }
    void set(int role, const QVariant& value)
    {
        cell->setData(role, value);
        plain->setData(role, value);
    }
    void expectSame()
    {
        expectSameRoles(*cell, *plain);
        EXPECT_EQ(cellChanges, plainChanges);
        EXPECT_EQ(cellSignals, plainSignals);
    }
};

} // namespace

TEST(SpreadCell, EveryTextReadsBackAsAPlainItemKeepsIt)
{
    for (const QString& text : kTexts) {
        SCOPED_TRACE(text.left(20).toStdString());
        for (const int role : {Qt::DisplayRole, Qt::EditRole}) {
            Pair p;
            p.set(role, text);
            p.expectSame();
            EXPECT_EQ(p.cell->text(), text);
            // A copy is a cell of its own with the same values.
            std::unique_ptr<QTableWidgetItem> copy(p.cell->clone());
            ASSERT_NE(dynamic_cast<SpreadCell*>(copy.get()), nullptr);
            expectSameRoles(*copy, *p.plain);
        }
    }
}

TEST(SpreadCell, ChangesAreToldOnceAndNotWhenNothingChanges)
{
    // Each step on both items: the values every role answers and every signal must agree.
    const QList<std::pair<int, QVariant>> steps = {
        {Qt::DisplayRole, QStringLiteral("Ali")},
        {Qt::EditRole, QStringLiteral("Ali")},           // the same text: nothing told
        {Qt::EditRole, QStringLiteral("Ali Veli Kaya")}, // into a block
        {Qt::DisplayRole, QStringLiteral("")},
        {Qt::DisplayRole, QString()}, // equal to the empty text
        {Qt::CheckStateRole, int(Qt::Checked)},
        {Qt::CheckStateRole, int(Qt::Checked)},
        {Qt::BackgroundRole, QColor(255, 200, 150)},
        {Qt::ForegroundRole, QBrush(Qt::red)},
        {Qt::ToolTipRole, QStringLiteral("not")},
        {Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignVCenter)},
        {Qt::FontRole, QFont(QStringLiteral("Sans"), 14)},
        {Qt::UserRole + 1, 3},
        {Qt::BackgroundRole, QVariant()}, // a set role cleared
        {Qt::UserRole + 2, QVariant()},   // a role never set, cleared
        {Qt::DisplayRole, 42},            // a display value that is no text
        {Qt::DisplayRole, 42},
        {Qt::EditRole, QDate(2024, 3, 15)},
        {Qt::DisplayRole, QStringLiteral("yine metin")},
        {Qt::DisplayRole, QVariant()},
        {Qt::DisplayRole, QStringLiteral("son")},
    };
    Pair p;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        p.set(steps[i].first, steps[i].second);
        p.expectSame();
    }
    // A text cleared without a display value of another kind, as a grid clears one.
    Pair q;
    q.set(Qt::EditRole, QStringLiteral("Hasan Kaya"));
    q.set(Qt::EditRole, QVariant());
    q.expectSame();
    EXPECT_FALSE(q.cell->data(Qt::DisplayRole).isValid());
}

TEST(SpreadCell, FlagsSortingAndHeadingsBehaveAsPlainItems)
{
    // Sorted by the table itself (the items' own comparison), the rows come out the same.
    const QStringList texts = {QStringLiteral("Şule"),   QStringLiteral("Ali"),
                               QStringLiteral("Çağrı"),  QStringLiteral("12345678"),
                               QStringLiteral("Zeynep"), QString(),
                               QStringLiteral("ıspanak")};
    QTableWidget cells(int(texts.size()), 1), plains(int(texts.size()), 1);
    for (int r = 0; r < texts.size(); ++r) {
        cells.setItem(r, 0, new SpreadCell(texts[r]));
        plains.setItem(r, 0, new QTableWidgetItem(texts[r]));
        cells.item(r, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        plains.item(r, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    }
    cells.sortItems(0, Qt::DescendingOrder);
    plains.sortItems(0, Qt::DescendingOrder);
    for (int r = 0; r < texts.size(); ++r) {
        EXPECT_EQ(cells.item(r, 0)->text(), plains.item(r, 0)->text()) << r;
        EXPECT_EQ(cells.item(r, 0)->flags(), plains.item(r, 0)->flags()) << r;
    }

    // A cell the table makes as a heading tells of its new text as a heading.
    QTableWidget table(1, 2);
    table.setItemPrototype(new SpreadCell);
    table.setHorizontalHeaderLabels({QStringLiteral("Adı"), QStringLiteral("Soyadı")});
    ASSERT_NE(dynamic_cast<SpreadCell*>(table.horizontalHeaderItem(1)), nullptr);
    QList<int> told;
    QObject::connect(table.model(), &QAbstractItemModel::headerDataChanged, &table,
                     [&](Qt::Orientation, int first, int) { told << first; });
    table.horizontalHeaderItem(1)->setText(QStringLiteral("Soyadı (büyük harf)"));
    EXPECT_EQ(told, QList<int>{1});
    EXPECT_EQ(table.model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Soyadı (büyük harf)"));
}

TEST(SpreadCell, StreamsTheValuesOfAPlainItemAndReadsThemBack)
{
    SpreadCell cell(QStringLiteral("Bilişim Teknolojileri"));
    cell.setData(Qt::CheckStateRole, int(Qt::Checked));
    cell.setData(Qt::ForegroundRole, QColor(192, 0, 0));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << cell;
    }
    QTableWidgetItem plain;
    {
        QDataStream in(bytes);
        in >> plain;
    }
    expectSameRoles(cell, plain);

    // Read into a cell: the same values, and the text can change and be cleared after.
    SpreadCell back;
    {
        QDataStream in(bytes);
        in >> back;
    }
    expectSameRoles(back, plain);
    back.setText(QStringLiteral("Elektrik"));
    EXPECT_EQ(back.text(), QStringLiteral("Elektrik"));
    back.setData(Qt::DisplayRole, QVariant());
    EXPECT_FALSE(back.data(Qt::DisplayRole).isValid());
    EXPECT_EQ(back.checkState(), Qt::Checked);
}

TEST(SpreadCell, TheGridsCellsAreCellsWhoeverMakesThem)
{
    SpreadGrid grid;
    grid.setMaxCols(3);
    grid.setMaxRows(3);
    grid.setColumnType(2, CellType::Check);
    grid.setText(1, 1, QStringLiteral("Ayşe Yılmaz"));
    grid.setChecked(1, 2, true);
    grid.setCellBackColor(2, 1, QColor(255, 255, 200));
    // The user writing into an empty cell: the table makes the item itself.
    grid.table()->model()->setData(grid.table()->model()->index(2, 2), QStringLiteral("yazılan"));
    for (const auto& [row, col] : {std::pair{1, 1}, {1, 2}, {2, 1}, {3, 3}})
        EXPECT_NE(dynamic_cast<SpreadCell*>(grid.table()->item(row - 1, col - 1)), nullptr)
            << row << ',' << col;
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(grid.table()->item(0, 0)->text(), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("1"));
    EXPECT_TRUE(grid.isChecked(1, 2));
    EXPECT_EQ(grid.cellBackColor(2, 1), QColor(255, 255, 200));
    EXPECT_EQ(grid.text(3, 3), QStringLiteral("yazılan"));

    // Whole cells move in a sort, their texts and colours with them.
    grid.setText(2, 1, QStringLiteral("Ahmet"));
    grid.setText(3, 1, QStringLiteral("Çınar Öztürk Karaağaçlı"));
    grid.sortByColumn(1, false);
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("Çınar Öztürk Karaağaçlı"));
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(grid.text(3, 1), QStringLiteral("Ahmet"));
    EXPECT_EQ(grid.cellBackColor(3, 1), QColor(255, 255, 200));
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("yazılan"));
}
