// The workplace and student statistics: the result grid of both windows, the tick limit, the
// on-screen totals and the two layouts.
#include "workplaces/lists/IsletmeIstatistigi.h"

#include "tests/workplaces/lists/ListeTestOrtami.h"

#include <QLineEdit>
#include <QToolButton>

namespace nuvri::test {
namespace {

// Runs the statistics from seeded records through to report pages. The fixture's SetUp stores
// fields, branches, workplaces and students; the window tests tick grid rows, then fill the result
// grid directly or press a button, and compare cells with figures counted by hand. Two layout
// tests bypass the windows and give the report a grid built by sonucIzgarasi in the shape the fill
// produces. Grid rows and columns count from 1, and row 1 of the result grid is its header. Many
// expected counts rest on the same few students, so changing one in SetUp shifts numbers in
// several tests.
const QDate kBugun(2025, 3, 10);

// Seeds one workplace of each kind and nine students, seven of them at Alfa Yapı, which carries
// most of the special cases. The helper sec ticks the grids before a window is filled or totalled.
class IsletmeIstatistigi : public ListeTestOrtami {
protected:
    void SetUp() override
    {
        ListeTestOrtami::SetUp();
        for (const char* a : {"Bilişim", "Elektrik", "Muhasebe"})
            alanEkle(QString::fromUtf8(a));
        // Stored in reverse of alphabetical order, so the branch grid's expected "Güç", "Yazılım"
        // shows that the list is sorted.
        dalEkle(QStringLiteral("Yazılım"));
        dalEkle(QStringLiteral("Güç"));
        // The second argument is the kind code: "0" comes out as "Ö" (private), "1" as "K"
        // (public) and "2" as "?", which the totals leave out. The third is the staff count, where
        // 0 is shown as an empty cell.
        isletme(QStringLiteral("Alfa Yapı"), QStringLiteral("0"), 25);
        isletme(QStringLiteral("Beta Ltd"), QStringLiteral("1"), 0);
        isletme(QStringLiteral("Gama AŞ"), QStringLiteral("2"), 4);
        const QString alfa = QStringLiteral("Alfa Yapı");
        // The two dated students sit either side of the limit for kBugun: the girl leaves on that
        // very day and still counts, the boy left the day before and drops out. Where no date
        // condition applies, both count.
        ogrenci(alfa, QStringLiteral("Bilişim"), QStringLiteral("K"), QStringLiteral("10032025"));
        ogrenci(alfa, QStringLiteral("Bilişim"), QStringLiteral("E"), QStringLiteral("09032025"));
        ogrenci(alfa, QStringLiteral("Bilişim"), QStringLiteral("E"));
        ogrenci(alfa, QStringLiteral("Bilişim"), QString());
        // The spaces around both names are deliberate. This girl is the second in Alfa's "2:1"
        // only if names are trimmed before they are compared.
        ogrenci(QStringLiteral(" Alfa Yapı "), QStringLiteral(" Bilişim "), QStringLiteral("K"));
        ogrenci(alfa, QStringLiteral("Elektrik"), QStringLiteral("K"), {}, QStringLiteral("Yazılım"));
        // A student with no field at all. She is what separates the two forms when an empty field
        // name is ticked: the narrow one counts her among all students, the wide one counts her
        // alone.
        ogrenci(alfa, QString(), QStringLiteral("K"));
        ogrenci(QStringLiteral("Beta Ltd"), QStringLiteral("Elektrik"), QStringLiteral("E"), {},
                QStringLiteral("Güç"));
        ogrenci(QStringLiteral("Gama AŞ"), QStringLiteral("Bilişim"), QStringLiteral("K"));
    }

    // Ticks the fields (an empty name adds a row of its own) and every workplace.
    static void sec(IsletmeIstatistikPenceresi& w, const QStringList& alanlar)
    {
        // A null QString equals an empty one in Qt, so either spelling in the list leads here. The
        // row has to exist before the ticking below, which finds rows by the name in column 3.
        if (alanlar.contains(QString()))
            SatirEkle(*w.v3(), {QStringLiteral("0"), QString(), QString()});
        isaretle(*w.v3(), 3, alanlar);
        // Passing the grid's own name column back as the list of names is what ticks all the
        // workplaces.
        isaretle(*w.v1(), 2, sutun(*w.v1(), 2));
    }
};

TEST_F(IsletmeIstatistigi, PencerelerIzgaralariDoldurur)
{
    isletme_ogrenci_istatistik1 dar;
    EXPECT_EQ(sutun(*dar.v3(), 3), L({"Bilişim", "Elektrik", "Muhasebe"}));
    EXPECT_EQ(sutun(*dar.vaSprDal(), 3), L({"Güç", "Yazılım"}));
    EXPECT_EQ(sutun(*dar.v1(), 2), L({"Alfa Yapı", "Beta Ltd", "Gama AŞ"}));
    // Column 3 holds the raw kind code; the letters "Ö", "K" and "?" appear only in the result
    // grid.
    EXPECT_EQ(sutun(*dar.v1(), 3), L({"0", "1", "2"}));
    EXPECT_EQ(sutun(*dar.v1(), 4), L({"25", "", "4"}));
    // Column 1 is the tick column, and a freshly opened window starts with nothing ticked.
    EXPECT_EQ(sutun(*dar.v1(), 1), L({"0", "0", "0"}));
    EXPECT_FALSE(dar.v1()->isColHidden(4));
    isletme_ogrenci_istatistik2 genis;
    // The wide form only hides the staff column in its selection grid. Its result grid still
    // carries the staff count in column 3, as the next test checks for both forms.
    EXPECT_TRUE(genis.v1()->isColHidden(4));
    EXPECT_EQ(genis.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(),
              QStringLiteral(" NOT: En çok 14 Alan Seçilebilir."));
}

TEST_F(IsletmeIstatistigi, SonucIzgarasiKosullariUygular)
{
    // One selection and the cells it should give. Each list holds a workplace's "girls:boys" cells
    // in the order of alanlar, which must follow the order of the field grid because the result
    // columns are compared position by position.
    struct Durum {
        const char* ad;
        IstatistikBicimi bicim;
        QStringList alanlar;
        QString dal;
        QStringList alfa, beta, gama;
    };
    const QString bos;
    // Worked for Alfa and Bilişim: two girls count (one leaving today, one stored with spaces) and
    // one boy, giving "2:1". In the narrow form the empty name takes in the Elektrik girl and the
    // girl without a field too, so it gives "4:1"; in the wide form only the latter remains,
    // "1:0".
    const Durum durumlar[] = {
        // Leaving today counts, yesterday not; an empty leaving date counts; a student without
        // a gender code is in neither count; names compared trimmed.
        {"dar", IstatistikBicimi::Dar, {QStringLiteral("Bilişim"), QStringLiteral("Elektrik")}, {},
         L({"2:1", "1:0"}), L({"0:0", "0:1"}), L({"1:0", "0:0"})},
        // An empty field name: any field in the narrow form, an empty field in the wide one.
        {"dar boş alan", IstatistikBicimi::Dar, {QStringLiteral("Bilişim"), bos}, {},
         L({"2:1", "4:1"}), L({"0:0", "0:1"}), L({"1:0", "1:0"})},
        {"geniş boş alan", IstatistikBicimi::Genis, {QStringLiteral("Bilişim"), bos}, {},
         L({"2:1", "1:0"}), L({"0:0", "0:0"}), L({"1:0", "0:0"})},
        // A ticked branch limits every field to it.
        {"dal", IstatistikBicimi::Genis, {QStringLiteral("Bilişim"), QStringLiteral("Elektrik")},
         QStringLiteral("Yazılım"), L({"0:0", "1:0"}), L({"0:0", "0:0"}), L({"0:0", "0:0"})},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        std::unique_ptr<IsletmeIstatistikPenceresi> w;
        if (d.bicim == IstatistikBicimi::Dar)
            w = std::make_unique<isletme_ogrenci_istatistik1>();
        else
            w = std::make_unique<isletme_ogrenci_istatistik2>();
        sec(*w, d.alanlar);
        // In the cases without a branch the name is empty and matches neither stored branch, so no
        // branch limit is set.
        isaretle(*w->vaSprDal(), 3, {d.dal});
        // The day is passed in, so the leaving-date results do not change with the date on which
        // the test runs.
        ASSERT_TRUE(w->SonucuDoldur(kBugun));
        const grid::SpreadGrid& s = *w->Spr1();
        // Four rows are the header and three workplaces; five columns are name, kind and staff
        // followed by the two ticked fields. Asserting the size first stops the test before cells
        // outside the grid are read.
        ASSERT_EQ(s.maxRows(), 4);
        ASSERT_EQ(s.maxCols(), 5);
        EXPECT_EQ(s.text(1, 4), d.alanlar.at(0));
        EXPECT_EQ(s.text(1, 5), d.alanlar.at(1));
        EXPECT_EQ(sutun(s, 1), L({"", "Alfa Yapı", "Beta Ltd", "Gama AŞ"}));
        EXPECT_EQ(sutun(s, 2), L({"", "Ö", "K", "?"}));
        EXPECT_EQ(sutun(s, 3), L({"", "25", "", "4"}));
        EXPECT_EQ((QStringList{s.text(2, 4), s.text(2, 5)}), d.alfa);
        EXPECT_EQ((QStringList{s.text(3, 4), s.text(3, 5)}), d.beta);
        EXPECT_EQ((QStringList{s.text(4, 4), s.text(4, 5)}), d.gama);
    }
}

// With a workplace ticked but no field, the button ends quietly: no preview, no message, and a
// result grid still at its bare header of one row and three columns. Exceeding the tick limit, by
// contrast, does bring up a message.
TEST_F(IsletmeIstatistigi, AlanYokkenHicbirSeyYapilmaz)
{
    isletme_ogrenci_istatistik1 w;
    isaretle(*w.v1(), 2, {QStringLiteral("Alfa Yapı")});
    const auto belgeler = onizlemeler([&] { tikla(w, "devam"); });
    EXPECT_TRUE(belgeler.isEmpty());
    EXPECT_EQ(w.Spr1()->maxRows(), 1);
    EXPECT_EQ(w.Spr1()->maxCols(), 3);
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

TEST_F(IsletmeIstatistigi, IsaretSiniriVeTumunuSecme)
{
    // Seven more fields join the three from SetUp, making ten, one above the narrow form's limit
    // of nine. Padding the number to two digits keeps "Alan 10" after "Alan 09" in the sorted
    // list.
    for (int i = 4; i <= 10; ++i)
        alanEkle(QStringLiteral("Alan %1").arg(i, 2, 10, QLatin1Char('0')));
    isletme_ogrenci_istatistik1 w;
    grid::SpreadGrid& v3 = *w.v3();
    ASSERT_EQ(v3.maxRows(), 10);
    for (int satir = 1; satir <= 9; ++satir)
        v3.setText(satir, 1, QStringLiteral("1"));
    // A tenth click keeps the clicked row and clears the last of the others.
    v3.setText(10, 1, QStringLiteral("1"));
    // The cell is set before the signal is sent, so the handler finds ten ticks. Row 10 was
    // clicked and stays, so row 9, the last of the others, goes back to "0" and nine remain.
    Q_EMIT v3.buttonClicked(10, 1);
    EXPECT_EQ(sutun(v3, 1), L({"1", "1", "1", "1", "1", "1", "1", "1", "0", "1"}));
    // A click on another column is no tick.
    v3.setText(9, 1, QStringLiteral("1"));
    // Row 9 is ticked again by hand, but the signal names column 3, so no limit is applied and ten
    // ticks stand.
    Q_EMIT v3.buttonClicked(9, 3);
    EXPECT_EQ(sutun(v3, 1).count(QStringLiteral("1")), 10);

    // The select-all picture ticks all ten; the list is refused, naming the limit.
    w.findChild<QToolButton*>(QStringLiteral("SelectAlan"))->click();
    EXPECT_EQ(sutun(v3, 1).count(QStringLiteral("1")), 10);
    isaretle(*w.v1(), 2, {QStringLiteral("Alfa Yapı")});
    const auto belgeler = onizlemeler([&] { tikla(w, "devam"); });
    EXPECT_TRUE(belgeler.isEmpty());
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("En çok 9 alan")));
    // The refusal comes before the result grid is built, which therefore still has only its header
    // row.
    EXPECT_EQ(w.Spr1()->maxRows(), 1);

    // The narrow double click toggles; the type-ahead finds the first row by its letter.
    Q_EMIT v3.doubleClicked(2, 3);
    EXPECT_EQ(v3.text(2, 1), QStringLiteral("0"));
    Q_EMIT v3.doubleClicked(2, 3);
    EXPECT_EQ(v3.text(2, 1), QStringLiteral("1"));
    Q_EMIT v3.characterTyped(1, 3, QStringLiteral("m"));
    EXPECT_EQ(v3.activeRow(), 10); // "Muhasebe" after "Alan 04" .. "Alan 10", "Bilişim", "Elektrik"
}

// Checks the total grid of both forms. Rows 1 to 3 are private, public and both together; each
// field takes three columns for girls, boys and all, and columns 52 to 54 hold the totals across
// fields.
TEST_F(IsletmeIstatistigi, ToplamlarTuruneGoreSayar)
{
    for (const bool dar : {true, false}) {
        SCOPED_TRACE(dar);
        std::unique_ptr<IsletmeIstatistikPenceresi> w;
        if (dar)
            w = std::make_unique<isletme_ogrenci_istatistik1>();
        else
            w = std::make_unique<isletme_ogrenci_istatistik2>();
        // For private Bilişim the five students at Alfa give 2 girls, 2 boys and 5 in all: the boy
        // who left yesterday is back in, and the one without a gender code shows only in the third
        // figure. Adding Elektrik's 1, 0, 1 gives the 3, 2, 6 in columns 52 to 54.
        sec(*w, {QStringLiteral("Bilişim"), QStringLiteral("Elektrik")});
        tikla(*w, "Command2");
        const grid::SpreadGrid& t = *w->toplam();
        const auto satir = [&t](int r, int ilk, int son) {
            QStringList s;
            for (int c = ilk; c <= son; ++c)
                s << t.text(r, c);
            return s;
        };
        // No leaving-date condition; "all" counts the student without a gender code; the
        // "?" workplace stays out.
        EXPECT_EQ(satir(1, 1, 7), L({"2", "2", "5", "1", "0", "1", ""}));
        EXPECT_EQ(satir(2, 1, 7), L({"0", "0", "0", "0", "1", "1", ""}));
        EXPECT_EQ(satir(3, 1, 7), L({"2", "2", "5", "1", "1", "2", "0"}));
        EXPECT_EQ(satir(1, 52, 54), L({"3", "2", "6"}));
        EXPECT_EQ(satir(2, 52, 54), L({"0", "1", "1"}));
        EXPECT_EQ(satir(3, 52, 54), L({"3", "3", "7"}));
        // Column 51 is the last before the totals. In the summed row a column with no field behind
        // it reads "0", while column 7 shows that the two rows above leave it empty.
        EXPECT_EQ(t.text(3, 51), QStringLiteral("0"));
    }
}

TEST_F(IsletmeIstatistigi, AdlarTurkceHarfKuraliylaEslesir)
{
    // Names equal in the database's Turkish order are one: i/İ and ı/I are case pairs, and a
    // dotted capital is no plain I.
    ogrenci(QStringLiteral("alfa yapı"), QStringLiteral("BİLİŞİM"), QStringLiteral("E"));
    // "BILISIM" has plain capitals, which lower to dotless ı in Turkish, so it is a field apart
    // from "Bilişim" and matches "Bılısım" below.
    ogrenci(QStringLiteral("Alfa Yapı"), QStringLiteral("BILISIM"), QStringLiteral("E"));
    const IsletmeAlanSayimlari s = IsletmeAlanSayimlari::say({});
    const AlanSayimi bilisim = s.sayim(QStringLiteral("ALFA YAPI"), QStringLiteral("bilişim"));
    // SetUp gives 2 girls, 2 boys and 5 in all with no leaving-date condition. The boy stored
    // under "alfa yapı" and "BİLİŞİM" joins them, for 3 boys and 6 in all; the "BILISIM" boy does
    // not.
    EXPECT_EQ(bilisim.kiz, 2);
    EXPECT_EQ(bilisim.erkek, 3);
    EXPECT_EQ(bilisim.hepsi, 6);
    EXPECT_EQ(s.sayim(QStringLiteral("Alfa Yapı"), QStringLiteral("Bılısım")).erkek, 1);
    // The distribution's field rows: one per field, in Turkish order, under one of its spellings.
    std::vector<QString> alanlar;
    for (const auto& [ad, sayim] : s.alanlar(QStringLiteral("Alfa Yapı")))
        alanlar.push_back(ad);
    // The student without a field gets a row of her own, first because the empty name sorts first.
    // "BILISIM" precedes "Bilişim" since ı comes before i in the Turkish alphabet.
    EXPECT_EQ(alanlar, (std::vector<QString>{QString(), QStringLiteral("BILISIM"),
                                             QStringLiteral("Bilişim"), QStringLiteral("Elektrik")}));
}

// The cell text is the link between the result grid and the layout, so writing and reading must
// agree. An empty cell reads as 0:0, and an unreadable side becomes 0 without spoiling the other,
// so "x:2" gives 0 and 2.
TEST_F(IsletmeIstatistigi, KizErkekHucresi)
{
    EXPECT_EQ((KizErkek{3, 0}.metin()), QStringLiteral("3:0"));
    EXPECT_EQ(KizErkek::oku(QStringLiteral("3:1")), (KizErkek{3, 1}));
    EXPECT_EQ(KizErkek::oku(QStringLiteral("0:12")), (KizErkek{0, 12}));
    EXPECT_EQ(KizErkek::oku(QString()), (KizErkek{0, 0}));
    EXPECT_EQ(KizErkek::oku(QStringLiteral("x:2")), (KizErkek{0, 2}));
}

// A result grid as the window leaves it: the header row, then (name, kind, staff, cells...).
std::unique_ptr<grid::SpreadGrid> sonucIzgarasi(const QStringList& alanlar,
                                                const QList<QStringList>& satirlar)
{
    auto g = std::make_unique<grid::SpreadGrid>();
    g->setMaxCols(3 + static_cast<int>(alanlar.size()));
    g->setMaxRows(1 + static_cast<int>(satirlar.size()));
    // Field names start at column 4, after name, kind and staff, so a row's list must give those
    // three first and then one cell per field. An empty list of rows leaves just the header.
    for (int k = 0; k < alanlar.size(); ++k)
        g->setText(1, 4 + k, alanlar.at(k));
    for (int r = 0; r < satirlar.size(); ++r)
        for (int c = 0; c < satirlar.at(r).size(); ++c)
            g->setText(2 + r, 1 + c, satirlar.at(r).at(c));
    return g;
}

TEST_F(IsletmeIstatistigi, DuzenSatirlariVeAltToplamlar)
{
    const auto g = sonucIzgarasi({QStringLiteral("Bilişim"), QStringLiteral("Elektrik")},
                                 {L({"Alfa Yapı", "Ö", "25", "2:1", "0:0"}),
                                  L({"Beta Ltd", "K", "", "0:3", "1:1"}),
                                  L({"Delta", "Ö", "", "1:0", "4:2"}),
                                  L({"Gama AŞ", "?", "4", "7:7", "0:0"})});
    for (const IstatistikBicimi bicim : {IstatistikBicimi::Dar, IstatistikBicimi::Genis}) {
        const bool dar = bicim == IstatistikBicimi::Dar;
        SCOPED_TRACE(dar);
        IstatistikRaporu isleyici(*g, bicim);
        const report::Document belge = calistir(IstatistikRaporu::raporAdi(bicim), isleyici);
        ASSERT_EQ(belge.pageCount(), 1);
        const report::Page& p = belge.page(0);
        EXPECT_EQ(alan(p, QStringLiteral("LBL1")), QStringLiteral("Bilişim"));
        EXPECT_EQ(alan(p, QStringLiteral("LBL2")), QStringLiteral("Elektrik"));
        EXPECT_EQ(alan(p, QStringLiteral("LBL3")), QString());
        EXPECT_EQ(alan(p, dar ? QStringLiteral("LBL10") : QStringLiteral("lbl15")), QStringLiteral("TOPLAM"));
        // The line totals follow the last field group. Groups of three start at Field4, so nine
        // fields in the narrow form put them at 4 + 9 * 3 = 31 and fourteen in the wide form at 4
        // + 14 * 3 = 46. The heading "TOPLAM" likewise sits one label past the last field.
        const int t = dar ? 31 : 46;
        const auto satirlar = [&](int n) { return tumAlanlar(belge, QStringLiteral("Field%1").arg(n)); };
        EXPECT_EQ(satirlar(1), L({"Alfa Yapı", "Beta Ltd", "Delta", "Gama AŞ"}));
        EXPECT_EQ(satirlar(2), L({"Ö", "K", "Ö", "?"}));
        // Field groups and line totals: empty at 0.
        EXPECT_EQ(satirlar(4), L({"2", "", "1", "7"}));
        EXPECT_EQ(satirlar(5), L({"1", "3", "", "7"}));
        EXPECT_EQ(satirlar(6), L({"3", "3", "1", "14"}));
        EXPECT_EQ(satirlar(7), L({"", "1", "4", ""}));
        EXPECT_EQ(satirlar(10), L({"", "", "", ""}));
        // Girls summed across the fields of each line: Delta has 1 + 4 = 5. The "?" workplace
        // keeps its own line total of 7 here, though it is left out of the totals at the foot.
        EXPECT_EQ(satirlar(t), L({"2", "1", "5", "7"}));
        EXPECT_EQ(satirlar(t + 1), L({"1", "4", "2", "7"}));
        EXPECT_EQ(satirlar(t + 2), L({"3", "5", "7", "14"}));

        // The "?" workplace counts nowhere; the all line is private plus public column by
        // column; each line's total group sums its groups.
        EXPECT_EQ(alan(p, QStringLiteral("ozel")), QStringLiteral("Özel İşl. Sayısı : 2"));
        EXPECT_EQ(alan(p, QStringLiteral("kurum")), QStringLiteral("Kamu İşl. Sayısı : 1"));
        EXPECT_EQ(alan(p, QStringLiteral("toplam")), QStringLiteral("Topl İşl. Sayısı : 3"));
        const auto alt = [&](const char* onek, std::initializer_list<int> alanlar) {
            QStringList s;
            for (int n : alanlar)
                s << alan(p, QString::fromLatin1(onek) + QString::number(n));
            return s;
        };
        const std::initializer_list<int> sutunlar = {4, 5, 6, 7, 8, 9, 10, t, t + 1, t + 2};
        // Private adds Alfa and Delta: 2:1 and 1:0 give 3, 1, 4 for Bilişim, and 0:0 and 4:2 give
        // 4, 2, 6 for Elektrik, so 7, 3, 10 overall. With Beta's public figures the last line ends
        // at 8, 7, 15; Gama's 7:7 would show at once if it were counted.
        EXPECT_EQ(alt("tp", sutunlar), L({"3", "1", "4", "4", "2", "6", "", "7", "3", "10"}));
        EXPECT_EQ(alt("tpK", sutunlar), L({"", "3", "3", "1", "1", "2", "", "1", "4", "5"}));
        EXPECT_EQ(alt("tpT", sutunlar), L({"3", "4", "7", "5", "3", "8", "", "8", "7", "15"}));

        const QString metin = pdfMetni(belge);
        for (const char* beklenen : {"İŞLETME ve ÖĞRENCİ İSTATİSTİĞİ", "Bilişim", "Gama AŞ",
                                     "Topl İşl. Sayısı : 3", "TOPLAM"})
            EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;
    }
}

// A grid with a header and no workplaces still prints one page. The workplace counts are written
// out as 0, while the grand total tpT48, the third field of the group starting at 46, is empty
// like the other zero figures.
TEST_F(IsletmeIstatistigi, IsletmesizDuzenBasliklarVeSifirlarBasar)
{
    const auto g = sonucIzgarasi({QStringLiteral("Bilişim")}, {});
    IstatistikRaporu isleyici(*g, IstatistikBicimi::Genis);
    const report::Document belge =
        calistir(IstatistikRaporu::raporAdi(IstatistikBicimi::Genis), isleyici);
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& p = belge.page(0);
    EXPECT_TRUE(tumAlanlar(belge, QStringLiteral("Field1")).isEmpty());
    EXPECT_EQ(alan(p, QStringLiteral("LBL1")), QStringLiteral("Bilişim"));
    EXPECT_EQ(alan(p, QStringLiteral("ozel")), QStringLiteral("Özel İşl. Sayısı : 0"));
    EXPECT_EQ(alan(p, QStringLiteral("kurum")), QStringLiteral("Kamu İşl. Sayısı : 0"));
    EXPECT_EQ(alan(p, QStringLiteral("toplam")), QStringLiteral("Topl İşl. Sayısı : 0"));
    EXPECT_EQ(alan(p, QStringLiteral("tpT48")), QString());
    // A4 landscape.
    QString yol;
    // The second argument receives the path of the PDF, which pdfinfo then measures. A4 on its
    // side is 297 by 210 mm, or 842 by 595 points at 72 to the inch.
    pdfMetni(belge, &yol);
    const QString bilgi = runPdfTool(QStringLiteral("pdfinfo"), {yol});
    EXPECT_TRUE(bilgi.contains(QStringLiteral("842 x 595 pts"))) << bilgi.toStdString();
}

// Follows the whole path from ticks through the button to a single preview. Beta has no student in
// Bilişim and is listed all the same, because the lines come from the ticked workplaces and not
// from the counts.
TEST_F(IsletmeIstatistigi, ListeAlDuzeniGosterir)
{
    isletme_ogrenci_istatistik2 w;
    sec(w, {QStringLiteral("Bilişim")});
    const auto belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    EXPECT_EQ(tumAlanlar(belgeler.at(0), QStringLiteral("Field1")),
              L({"Alfa Yapı", "Beta Ltd", "Gama AŞ"}));
    EXPECT_EQ(w.Spr1()->maxRows(), 4);
}

} // namespace
} // namespace nuvri::test
