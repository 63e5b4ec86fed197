// The frame of the document windows on grids alone: the select-all toggle and the picture
// pair, the heading sort, the Enter row, and how a layout reads the ticked rows (grid walk and
// per-student printing).
#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/GridHelpers.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/core/report/OnizlemeYakalama.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace nuvri {
namespace {

using Metinler = std::initializer_list<const char*>;

// Decodes each literal as UTF-8, so the same helper builds a grid row for SatirEkle and the
// expected list that a column or the printed pages are compared with.
QStringList M(Metinler metinler)
{
    QStringList liste;
    for (const char* m : metinler)
        liste << QString::fromUtf8(m);
    return liste;
}

// A student grid of the standard columns and three of its own (columns 9 to 11), rows of
// (tick, number, first name).
std::unique_ptr<grid::SpreadGrid> ogrenciIzgarasi(std::initializer_list<Metinler> satirlar)
{
    // The grid gets no parent widget, so nothing else deletes it and the unique_ptr owns it. The
    // three extra columns reach up to column 11, which leaves column 10 free for the sort limit
    // test.
    std::unique_ptr<grid::SpreadGrid> g(OgrenciIzgarasi(
        nullptr, QStringLiteral("v1"),
        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {4, 4, 4}));
    for (const Metinler& s : satirlar)
        SatirEkle(*g, M(s));
    return g;
}

// Rows count from 1 up to and including maxRows(), so an empty grid gives an empty list. The texts
// come in the rows' present order, which is how the sort tests see rows move.
QStringList sutun(const grid::SpreadGrid& g, int sutun)
{
    QStringList metinler;
    for (int satir = 1; satir <= g.maxRows(); ++satir)
        metinler << g.text(satir, sutun);
    return metinler;
}

// Column 1 holds the tick as text, "1" or "0", so ticks compare like any other column.
QStringList isaretler(const grid::SpreadGrid& g)
{
    return sutun(g, 1);
}

// The reader goes to any row, ticked or not, forwards as the layouts go and back again; a row
// past the end leaves it at the end.
TEST(BelgeCercevesi, OkuyucuIstenenSatiraIleriVeGeriGider)
{
    const auto g = ogrenciIzgarasi({{"1", "10"}, {"0", "11"}, {"", "12"}, {"1", "13"}});
    IsaretliSatirOkuyucu okuyucu(*g);
    // One reader goes through all the steps, so each step starts from where the former left it:
    // forwards 1, 2, 4, back to 3, 3 again, past the end to 5, back to 1, then row 0, which does
    // not exist either, and on to 2.
    const struct {
        int satir;
        bool var;
        const char* numara;
    } adimlar[] = {{1, true, "10"}, {2, true, "11"}, {4, true, "13"},
                   {3, true, "12"}, {3, true, "12"}, {5, false, ""},
                   {1, true, "10"}, {0, false, ""},  {2, true, "11"}};
    for (const auto& a : adimlar) {
        SCOPED_TRACE(a.satir);
        EXPECT_EQ(okuyucu.satiraGit(a.satir), a.var);
        // After a failed move the cell has to read empty. If the former row's number stayed
        // readable, a caller that missed the false result would print the wrong student.
        EXPECT_EQ(okuyucu.hucre(2), QString::fromLatin1(a.numara));
        if (a.var)
            EXPECT_EQ(okuyucu.satir(), a.satir);
    }
    // After a row the ticked walk goes on from there.
    ASSERT_TRUE(okuyucu.satiraGit(2));
    // Row 3 has an empty mark, which is not a tick, so the walk from row 2 passes over it and
    // stops at row 4.
    ASSERT_TRUE(okuyucu.sonraki());
    EXPECT_EQ(okuyucu.satir(), 4);
}

TEST(BelgeCercevesi, IsaretDugmesiIsaretlerKaldirirVeBasligiDegistirir)
{
    // The two captions differ only in the place of the ampersand, and both must lead to ticking
    // first. The direction comes from the caption and not from the rows: row 2 is ticked already,
    // yet the first call ticks all three instead of clearing.
    for (const char* ilk : {"&Tümü İşaretli", "Tümü İş&aretli"}) {
        SCOPED_TRACE(ilk);
        auto g = ogrenciIzgarasi({{"0", "1"}, {"1", "2"}, {"0", "3"}});
        QPushButton d(QString::fromUtf8(ilk));
        TumunuIsaretleDegistir(*g, d, BelgeIsaretMetinleri());
        EXPECT_EQ(isaretler(*g), M({"1", "1", "1"}));
        EXPECT_EQ(d.text(), QStringLiteral("Tümü İş&aretsiz"));
        TumunuIsaretleDegistir(*g, d, BelgeIsaretMetinleri());
        EXPECT_EQ(isaretler(*g), M({"0", "0", "0"}));
        // The two blanks at the end belong to the caption. The third call shows that this form,
        // too, is read as the one that ticks.
        EXPECT_EQ(d.text(), QStringLiteral("Tümü İş&aretli  "));
        TumunuIsaretleDegistir(*g, d, BelgeIsaretMetinleri());
        EXPECT_EQ(isaretler(*g), M({"1", "1", "1"}));
    }
    // The other windows' toggle keeps its own reading of the design caption.
    auto g = ogrenciIzgarasi({{"0", "1"}});
    QPushButton d(QStringLiteral("&Tümü İşaretli"));
    TumunuIsaretleDegistir(*g, d);
    // With the default captions the same starting text goes straight to the form with two blanks,
    // where the document captions above give "İş&aretsiz" first. Giving both kinds of window one
    // default would turn the first click round in one of them.
    EXPECT_EQ(d.text(), QStringLiteral("Tümü İş&aretli  "));
}

TEST(BelgeCercevesi, BosIzgaradaIsaretDugmesiDegismezResimlerYineDeYerDegistirir)
{
    auto g = ogrenciIzgarasi({});
    QPushButton d(QStringLiteral("&Tümü İşaretli"));
    // With no row to mark the caption must stay. If it moved on, the first click after rows were
    // listed would clear them instead of ticking them.
    TumunuIsaretleDegistir(*g, d, BelgeIsaretMetinleri());
    EXPECT_EQ(d.text(), QStringLiteral("&Tümü İşaretli"));
    EXPECT_EQ(g->maxRows(), 0);

    IsaretResimCifti cift(*g, QStringLiteral("Image1"), QStringLiteral("Image2"));
    ASSERT_TRUE(cift.secOnde());
    cift.secResmi()->click();
    // Unlike the button, the pair swaps its pictures on each click even when there is no row to
    // write.
    EXPECT_FALSE(cift.secOnde());
    EXPECT_EQ(g->maxRows(), 0);
    cift.kaldirResmi()->click();
    EXPECT_TRUE(cift.secOnde());
}

TEST(BelgeCercevesi, ResimCiftiHerSatiriYazarVeOnundekiResmiDegistirir)
{
    auto g = ogrenciIzgarasi({{"0", "1"}, {"1", "2"}});
    IsaretResimCifti cift(*g, QStringLiteral("Image1"), QStringLiteral("Image2"));
    cift.secResmi()->click();
    // The rows start as "0" and "1" and both end as "1": the click writes one value to every row.
    // Flipping each row would give "1", "0".
    EXPECT_EQ(isaretler(*g), M({"1", "1"}));
    EXPECT_FALSE(cift.secOnde());
    cift.kaldirResmi()->click();
    EXPECT_EQ(isaretler(*g), M({"0", "0"}));
    EXPECT_TRUE(cift.secOnde());
    // Rows listed ticked: the picture that clears comes to the front.
    cift.eslestir(QStringLiteral("1"));
    // The argument alone decides which picture is in front: the rows were all "0" after the last
    // click, and still "1" brings the clearing picture forward.
    EXPECT_FALSE(cift.secOnde());
    cift.eslestir(QStringLiteral("0"));
    EXPECT_TRUE(cift.secOnde());
}

TEST(BelgeCercevesi, BaslikTiklamasiSinirAltindakiSutunaVeIsaretSirasinaGoreSiralar)
{
    // Equal names: the unticked row comes before the ticked one; numbers sort by value.
    auto g = ogrenciIzgarasi(
        {{"1", "10", "Ali"}, {"0", "9", "Ali"}, {"1", "2", "Cem"}, {"0", "11", "Bora"}});
    // Column 10 reads a, empty, empty, b, which is not in order wherever empty cells go. A sort by
    // it would therefore show up in the number column, and the next check can tell that none took
    // place.
    g->setText(1, 10, QStringLiteral("a"));
    g->setText(4, 10, QStringLiteral("b"));
    BaslikSiralamasiKur(*g, 10);
    QHeaderView* baslik = g->table()->horizontalHeader();

    // The header counts its sections from 0 and the grid its columns from 1, hence the minus one
    // here and below. Emitting the signal directly stands for the click, so the header needs no
    // mouse event.
    Q_EMIT baslik->sectionClicked(10 - 1); // column 10 is at the limit: nothing
    EXPECT_EQ(sutun(*g, 2), M({"10", "9", "2", "11"}));

    // A click on a data row does nothing.
    const QRect hucre = g->table()->visualRect(g->table()->model()->index(2, 1));
    // The grid is never shown in this test, so its viewport is given a size by hand before the
    // mouse events arrive.
    g->table()->viewport()->resize(800, 400);
    // A click is a press followed by a release. On the release Qt names the left button as the
    // cause but no longer lists it among the buttons held down.
    for (const QEvent::Type tur : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent olay(tur, hucre.center(), g->table()->viewport()->mapToGlobal(hucre.center()),
                         Qt::LeftButton,
                         tur == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(g->table()->viewport(), &olay);
    }
    EXPECT_EQ(sutun(*g, 2), M({"10", "9", "2", "11"}));

    Q_EMIT baslik->sectionClicked(3 - 1);
    // By name the order is Ali 9, Ali 10, Bora 11, Cem 2. Ali 9 stood below Ali 10 and moves up
    // because it is unticked. The marks checked next must travel with their rows.
    EXPECT_EQ(sutun(*g, 2), M({"9", "10", "11", "2"}));
    EXPECT_EQ(isaretler(*g), M({"0", "1", "0", "1"}));
    Q_EMIT baslik->sectionClicked(2 - 1);
    // As text the order would be 10, 11, 2, 9; only a comparison by value gives 2, 9, 10, 11.
    EXPECT_EQ(sutun(*g, 2), M({"2", "9", "10", "11"}));
    EXPECT_TRUE(g->table()->selectedRanges().isEmpty());
}

TEST(BelgeCercevesi, DonerSiralamaSecilenSutundanBaslarVeBasaDoner)
{
    const struct {
        int secilen;
        QList<int> beklenen;
    } durumlar[] = {{2, {2, 3, 4, 5}}, {4, {4, 5, 2, 3}}, {5, {5, 2, 3, 4}}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.secilen);
        // The columns run from the chosen one to the last, then wrap to the first and stop before
        // the chosen one. For 4 within 2 to 5 this gives 4, 5, 2, 3, so no column is left out or
        // named twice.
        EXPECT_EQ(DonerSiraSutunlari(d.secilen, 2, 5), d.beklenen);
    }
}

TEST(BelgeCercevesi, EnterIzgaraninSonunaBosIsaretsizSatirEkler)
{
    auto g = ogrenciIzgarasi({{"1", "1", "Ali"}});
    EnterIleSatirEklensin(*g);
    g->goToCell(1, 2);
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the new row can be counted on the next line
    // without running an event loop.
    QApplication::sendEvent(g->table(), &bas);
    ASSERT_EQ(g->maxRows(), 2);
    // The check takes "0" and an empty cell alike and rules out only "1", in every column. A
    // ticked new row would be printed as a document without a student.
    for (int s = 1; s <= g->maxCols(); ++s)
        EXPECT_NE(g->text(2, s), QStringLiteral("1")) << s;
    IsaretliSatirOkuyucu okuyucu(*g);
    ASSERT_TRUE(okuyucu.sonraki());
    EXPECT_EQ(okuyucu.satir(), 1);
    EXPECT_FALSE(okuyucu.sonraki());
}

TEST(BelgeCercevesi, KirpilmisBirYalnizcaKirpanPenceredeIsaretliSayilirBelgedeAsla)
{
    // A tick column of plain text, as some windows have, holding what a user typed.
    std::unique_ptr<grid::SpreadGrid> g(SutunluListeIzgarasi(
        nullptr, QStringLiteral("v1"), {QStringLiteral("SEÇ"), QStringLiteral("ADI")}, {4, 10}));
    // As a text column the first one can hold the padded marks below just as they are written.
    g->setColumnType(1, grid::CellType::Text);
    for (const char* isaret : {" 1", "1", "0", "", "1 "})
        SatirEkle(*g, {QString::fromLatin1(isaret), QStringLiteral("x")});
    // The default reading wants exactly "1", so only row 2 counts. The trimmed reading also takes
    // " 1" in row 1 and "1 " in row 5, but neither the "0" nor the empty mark.
    EXPECT_EQ(IsaretliSatirlar(*g), QList<int>({2}));
    EXPECT_EQ(IsaretliSatirlar(*g, IsaretOkuma::Kirpilmis), QList<int>({1, 2, 5}));
    IsaretliSatirOkuyucu okuyucu(*g);
    QList<int> okunan;
    while (okuyucu.sonraki())
        okunan << okuyucu.satir();
    // The reader behind the layouts keeps to the exact reading, so a padded mark never prints a
    // page, even where a window's own list counts the row as ticked.
    EXPECT_EQ(okunan, QList<int>({2}));
}

TEST(BelgeCercevesi, HucreSutunNumarasiylaOkunurBaslikRakamOlsaBile)
{
    // Column heads that are numbers themselves ("9" heads column 2) must not be taken for
    // the column asked for.
    std::unique_ptr<grid::SpreadGrid> g(SutunluListeIzgarasi(
        nullptr, QStringLiteral("v2"), {QStringLiteral("SEÇ"), QStringLiteral("9"), QStringLiteral("10"),
                                        QStringLiteral("11"), QStringLiteral("12")},
        {4, 4, 4, 4, 4}));
    g->setColumnType(1, grid::CellType::Text);
    SatirEkle(*g, {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                   QStringLiteral("d")});
    IsaretliSatirOkuyucu okuyucu(*g);
    ASSERT_TRUE(okuyucu.sonraki());
    EXPECT_EQ(okuyucu.hucre(2), QStringLiteral("a"));
    EXPECT_EQ(okuyucu.hucre(3), QStringLiteral("b"));
    EXPECT_EQ(okuyucu.hucre(5), QStringLiteral("d"));
    // The grid has five columns; asking for a sixth gives an empty text and no failure.
    EXPECT_EQ(okuyucu.hucre(6), QString());
}

// A layout of one line per record, the grid's number and first name.
report::Layout satirDuzeni()
{
    report::Layout duzen(QStringLiteral("Deneme"));
    duzen.detail().setHeight(300);
    // A page break after each record puts every printed row on a page of its own, so the list of
    // pages is also the list of rows in print order.
    duzen.detail().setNewPageAfter(true);
    duzen.detail().add(std::make_unique<report::Control>(
        report::ControlKind::Field, QStringLiteral("FLD_SATIR"), QRect(0, 0, 4000, 300)));
    return duzen;
}

// The base class walks the grid's ticked rows and calls satiriDoldur once the reader stands on a
// row, so the override only turns that row into field text. The row "1", "3", "Cem" prints as
// "3/Cem".
class SatirIsleyici : public IzgaraBelgeIsleyicisi {
public:
    using IzgaraBelgeIsleyicisi::IzgaraBelgeIsleyicisi;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override
    {
        // The field is found by its name, which has to match the control that satirDuzeni adds.
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_SATIR"), satir.hucre(2) + u'/' + satir.hucre(3));
    }
};

// Gives one string per page with its texts joined by a bar, so a single comparison covers the
// number of pages, their order and their content.
QStringList sayfaMetinleri(const report::Document& belge)
{
    QStringList metinler;
    for (const report::Page& sayfa : belge.pages())
        metinler << sayfa.texts().join(u'|');
    return metinler;
}

TEST(BelgeCercevesi, IzgaraYuruyusuIsaretliSatirlariIzgaraSirasiylaBasar)
{
    auto g = ogrenciIzgarasi(
        {{"1", "3", "Cem"}, {"0", "1", "Ali"}, {"1", "2", "Bora"}, {"0", "4", "Dal"}});
    SatirIsleyici isleyici(*g);
    report::Report rapor(satirDuzeni(), &isleyici);
    EXPECT_EQ(sayfaMetinleri(rapor.run()), M({"3/Cem", "2/Bora"}));
    // After a sort the layout follows the new order; a second run starts afresh.
    BaslikIleSirala(*g, 2, 10);
    // The same handler and report run again, so the walk has to return to the first row at the
    // start of each run. The ticks moved with their rows in the sort, and Bora now comes before
    // Cem.
    EXPECT_EQ(sayfaMetinleri(rapor.run()), M({"2/Bora", "3/Cem"}));
    // No ticked row, or no row: no page.
    for (int s = 1; s <= g->maxRows(); ++s)
        g->setText(s, 1, QStringLiteral("0"));
    EXPECT_TRUE(rapor.run().isEmpty());
    auto bos = ogrenciIzgarasi({});
    // A handler is tied to its grid when it is constructed, so the empty grid needs a handler and
    // a report of its own.
    SatirIsleyici bosIsleyici(*bos);
    report::Report bosRapor(satirDuzeni(), &bosIsleyici);
    EXPECT_TRUE(bosRapor.run().isEmpty());
}

class OgrenciBasinaBaski : public ::testing::Test {
protected:
    // The pages of the one preview the action shows, or nothing when it shows none.
    static std::optional<report::Document> onizleme(const std::function<void()>& eylem)
    {
        const QList<report::Document> belgeler = test::GosterilenOnizlemeler(eylem);
        // An empty optional means that no preview opened, which is not the same as a preview
        // without pages.
        if (belgeler.isEmpty())
            return std::nullopt;
        // This has to be EXPECT: the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_EQ(belgeler.size(), 1);
        return belgeler.first();
    }

    // m_kapsam is built from m_diyalog, so this order of the two members matters: they are
    // constructed from top to bottom and destroyed in reverse.
    ui::ScriptedDialogs m_diyalog;
    ui::ScopedDialogs m_kapsam{m_diyalog};
};

TEST_F(OgrenciBasinaBaski, HerIsaretliSatirIslemRowIleIzgaraSirasiylaBasilir)
{
    auto g = ogrenciIzgarasi(
        {{"1", "3", "Cem"}, {"0", "1", "Ali"}, {"0", "5", "Ece"}, {"1", "2", "Bora"}});
    QWidget cerceve;
    QLabel cubuk;
    QLabel durum;
    cubuk.resize(200, 20);
    QList<std::pair<int, QString>> gorulen;
    const auto sayfalar = onizleme([&] {
        EXPECT_TRUE(IsaretliSatirlaraBas(
            *g, ogrenci_sutunu::Numara,
            [&](int satir, report::Collector& toplayici) {
                // The frame is shown by the print itself, since nothing in the test shows it.
                // After the print it must be hidden again and the status text empty.
                EXPECT_TRUE(cerceve.isVisible());
                gorulen.append({satir, durum.text()});
                SatirIsleyici isleyici(*g);
                // Ties the handler to this one row. Without it each of the two calls would walk
                // both ticked rows, and the preview would have four pages instead of two.
                isleyici.setISLEM_ROW(satir);
                report::Report rapor(satirDuzeni(), &isleyici);
                toplayici.append(rapor);
            },
            {&cerceve, &cubuk, &durum}, nullptr));
    });
    ASSERT_TRUE(sayfalar.has_value());
    EXPECT_EQ(sayfaMetinleri(*sayfalar), M({"3/Cem", "2/Bora"}));
    // Each callback gets the grid's row number, 1 and 4, while the status label already shows the
    // text of the column passed in, here the student numbers 3 and 2.
    EXPECT_EQ(gorulen,
              (QList<std::pair<int, QString>>{{1, QStringLiteral("3")}, {4, QStringLiteral("2")}}));
    EXPECT_FALSE(cerceve.isVisible());
    EXPECT_TRUE(durum.text().isEmpty());

    // Nothing ticked: no preview, the callback never runs.
    for (int s = 1; s <= g->maxRows(); ++s)
        g->setText(s, 1, QStringLiteral("0"));
    bool cagrildi = false;
    EXPECT_FALSE(onizleme([&] {
                     // The indicator is passed empty, without any widgets; with nothing ticked the
                     // call returns false and opens no preview.
                     EXPECT_FALSE(IsaretliSatirlaraBas(
                         *g, 2, [&](int, report::Collector&) { cagrildi = true; }, {}, nullptr));
                 }).has_value());
    EXPECT_FALSE(cagrildi);
}

} // namespace
} // namespace nuvri
