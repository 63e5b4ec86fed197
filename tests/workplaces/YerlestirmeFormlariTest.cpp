// The forms that place students at workplaces: the Form 4 letters, the Form 3 department-board
// minutes, the Form 1A request and the intern request form.
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/support/IsletmeAdiYazimlari.h"
#include "tests/workplaces/ResmiFormTestOrtami.h"
#include "workplaces/official/ResmiFormlar.h"
#include "workplaces/official/frmIsletmeTalepFormu.h"
#include "workplaces/official/isletme_protokol_FORM1A.h"
#include "workplaces/official/isletmeye_gonderilen_ogrenci_listesi.h"
#include "workplaces/official/zumre_tutanagi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace nuvri::test {
namespace {

// Tests the forms that assign students to workplaces, from database rows to printed pages.
// Workplaces, students and settings are inserted first, since the windows fill their selection
// grids when built; then rows are ticked in column 1, a button or call gathers the matching
// students, and the captured preview is read by control name. The base fixture holds the shared
// ticking and reading helpers, and a fixture for each larger form adds its data and print steps.
// Some tests delete a student between listing and printing, which shows that the pages read the
// students anew.
class YerlestirmeFormlari : public ResmiFormTestOrtami {
protected:
    // A student at a workplace, with field, branch, class, coordinator and more columns.
    void yerlesen(const QString& no, const QString& adi, const QString& soyadi,
                  const QString& isletmeAdi, const QVariantMap& ek = {})
    {
        // The extra columns are copied so that the caller's map can serve several students. The
        // workplace name is inserted last and replaces an entry of that key in the map.
        QVariantMap s = ek;
        s.insert(QStringLiteral("Ogr_calistigi_isyerinin_adi"), isletmeAdi);
        ogrenci(no, adi, soyadi, s);
    }
    // Ticks each row whose text in the given column is among the keys. Rows count from 1 up to and
    // including maxRows(). It adds ticks and removes none, so a test that needs a fresh choice has
    // to write "0" into column 1 itself.
    static void isaretle(grid::SpreadGrid& g, int sutun, const QStringList& anahtarlar)
    {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (anahtarlar.contains(g.text(r, sutun)))
                g.setText(r, 1, QStringLiteral("1"));
    }
    // Reads one column from top to bottom, so that a single comparison covers the number of rows,
    // their content and their order.
    static QStringList sutun(const grid::SpreadGrid& g, int c)
    {
        QStringList s;
        for (int r = 1; r <= g.maxRows(); ++r)
            s << g.text(r, c);
        return s;
    }
    // The texts of every item of the control on the page, top to bottom.
    static QStringList hepsi(const report::Page& sayfa, const QString& ad)
    {
        // The rows of a printed table repeat the same control name; findAll() collects all of
        // them, where metin() serves for a single control.
        QStringList s;
        for (const report::PageItem* oge : sayfa.findAll(ad))
            s << oge->text;
        return s;
    }
};

// A student whose copy of the workplace's name is typed in another letter case is the
// workplace's student in the letters, the board minutes and the request form, chosen by either
// spelling; "INCE USTA" is another workplace than "İNCE USTA".
TEST_F(YerlestirmeFormlari, BaskaHarfleYazilanIsletmeAdiKayitliIsletmeninOgrencisidir)
{
    // The coordinator is needed for the third query: TalepFormuSatirlari selects by teacher as
    // well as by workplace.
    const QVariantMap koordinator{
        {QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Ayşe Er")}};
    // A generic lambda, because the two queries may return different row types; it needs nothing
    // of them but a numara member.
    const auto numaralar = [](const auto& ogrenciler) {
        QStringList n;
        for (const auto& o : ogrenciler)
            n << o.numara;
        return n;
    };
    // Counts on across the spellings, so each round adds two new students while those of earlier
    // rounds stay in the database.
    int no = 0;
    for (const IsletmeAdiYazimi& y : kAyniIsletmeYazimlari) {
        const QStringList adlar{QString::fromUtf8(y.kayitli), QString::fromUtf8(y.yazilan)};
        // Worked out before the counter moves: the first round expects "1" and "2", the second "3"
        // and "4". Students of another round turning up here would mean that two different
        // workplaces were taken for one.
        const QStringList beklenen{QString::number(no + 1), QString::number(no + 2)};
        yerlesen(QString::number(++no), QStringLiteral("Ali"), QStringLiteral("Kaya"), adlar[0],
                 koordinator);
        // The second student carries the other spelling plus a trailing space, so letter case and
        // outer spaces have to be ignored together.
        yerlesen(QString::number(++no), QStringLiteral("Can"), QStringLiteral("Kaya"),
                 adlar[1] + u' ', koordinator);
        for (const QString& ad : adlar) {
            SCOPED_TRACE(ad.toStdString());
            EXPECT_EQ(numaralar(GonderilenOgrenciler({ad}, true)), beklenen);
            EXPECT_EQ(numaralar(ZumreOgrencileri({ad}, {}, true)), beklenen);
            // Two students but one row: the request form lists the workplace once for the teacher,
            // not once per student.
            EXPECT_EQ(TalepFormuSatirlari({QStringLiteral("Ayşe Er")}, {TalepIsletmesi{ad, {}, {}}})
                          .size(),
                      1u);
        }
    }
    // The counter-example: this student's workplace differs from the registered one by more than
    // letter case, so asking for the registered name must find nobody.
    yerlesen(QString::number(++no), QStringLiteral("Nur"), QStringLiteral("Ak"),
             QString::fromUtf8(kBaskaIsletme.yazilan), koordinator);
    const QString baska = QString::fromUtf8(kBaskaIsletme.kayitli);
    EXPECT_TRUE(GonderilenOgrenciler({baska}, true).empty());
    EXPECT_TRUE(ZumreOgrencileri({baska}, {}, true).empty());
    EXPECT_TRUE(
        TalepFormuSatirlari({QStringLiteral("Ayşe Er")}, {TalepIsletmesi{baska, {}, {}}}).empty());
}

// --- Form 4 ----------------------------------------------------------------------------------

class GonderilenListe : public YerlestirmeFormlari {
protected:
    // Sets up three students at ALFA, one at BETA and one who has left ALFA. The numbers are
    // inserted out of order, so sorted results cannot come from the order of insertion.
    void SetUp() override
    {
        YerlestirmeFormlari::SetUp();
        for (const char* ad : {"ALFA", "BETA", "KAYA LTD", "KUZEY", "ZİRVE"})
            isletme(QString::fromUtf8(ad));
        const QVariantMap elektrik{{QStringLiteral("Ogr_Bolum_Adi"), QStringLiteral("ELEKTRİK")},
                                   {QStringLiteral("Ogr_Dali"), QStringLiteral("TESİSAT")},
                                   {QStringLiteral("Ogr_Sinif"), QStringLiteral("11-A")},
                                   {QStringLiteral("ogr_mernis"), QStringLiteral("12345678901")}};
        // Three copies of the same base row: two differ by coordinator, the third has an empty
        // branch to test how field and branch are joined.
        QVariantMap ali = elektrik, can = elektrik, dal = elektrik;
        ali.insert(QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Ali Veli"));
        can.insert(QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Can Er"));
        dal.insert(QStringLiteral("Ogr_Dali"), QString());
        dal.insert(QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Ali Veli"));
        yerlesen(QStringLiteral("12"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                 QStringLiteral("ALFA"), can);
        // The spaces around " ALFA " are deliberate: the student must still be listed and printed
        // under ALFA.
        yerlesen(QStringLiteral("10"), QStringLiteral("Mehmet"), QStringLiteral("Öz"),
                 QStringLiteral(" ALFA "), ali);
        yerlesen(QStringLiteral("11"), QStringLiteral("Zeynep"), QStringLiteral("Ak"),
                 QStringLiteral("ALFA"), ali);
        yerlesen(QStringLiteral("20"), QStringLiteral("Ece"), QStringLiteral("Su"),
                 QStringLiteral("BETA"), dal);
        // A leaving date is what sets this student apart; he appears in the list once Chk_Ayrilan
        // is ticked.
        QVariantMap ayrilan = ali;
        ayrilan.insert(QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"),
                       QStringLiteral("01022025"));
        yerlesen(QStringLiteral("13"), QStringLiteral("Ayrılan"), QStringLiteral("Öğrenci"),
                 QStringLiteral("ALFA"), ayrilan);
    }
    // Clicks print and expects exactly one preview, even when it has no pages. The fallback
    // document keeps front() from being called on an empty list.
    static report::Document yazdir(isletmeye_gonderilen_ogrenci_listesi& w)
    {
        const auto belgeler =
            GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("Command4"))->click(); });
        EXPECT_EQ(belgeler.size(), 1);
        return belgeler.isEmpty() ? report::Document() : belgeler.front();
    }
};

// Takes one window from an empty choice to two letters, with the leaver switched on midway.
TEST_F(GonderilenListe, IkiIsletmeIkiMektupBirdenNumaralanirBossaSayfaYok)
{
    ayarlar(QStringLiteral("Okul Müdürü Bey"), QString(), QString());
    isletmeye_gonderilen_ogrenci_listesi w;
    // Nothing ticked: no student, no page.
    k<QPushButton>(w, QStringLiteral("Command1"))->click();
    EXPECT_EQ(w.v2()->maxRows(), 0);
    // The preview still opens, but its document has 0 pages.
    EXPECT_EQ(yazdir(w).pageCount(), 0);

    isaretle(*w.v1(), 2, {QStringLiteral("BETA"), QStringLiteral("ALFA")});
    k<QPushButton>(w, QStringLiteral("Command1"))->click();
    // Student 13 has left and is not listed. The order follows workplace and coordinator before
    // the number: 10 and 11 with Ali Veli, 12 with Can Er, then 20 at BETA.
    EXPECT_EQ(sutun(*w.v2(), 1), (QStringList{QStringLiteral("10"), QStringLiteral("11"),
                                              QStringLiteral("12"), QStringLiteral("20")}));
    // Column 6 joins workplace and coordinator. The name comes from " ALFA " and is shown trimmed.
    EXPECT_EQ(w.v2()->text(1, 6), QStringLiteral("ALFA Ali Veli"));
    k<QCheckBox>(w, QStringLiteral("Chk_Ayrilan"))->setChecked(true);
    // The list has to be gathered again after the option is ticked; the four students become five.
    k<QPushButton>(w, QStringLiteral("Command1"))->click();
    EXPECT_EQ(w.v2()->maxRows(), 5);

    k<QLineEdit>(w, QStringLiteral("Text1"))->setText(QStringLiteral("300/45"));
    w.konu()->setText(3, 1, QStringLiteral("Dağılımı hk."));
    const report::Document belge = yazdir(w);
    ASSERT_EQ(belge.pageCount(), 2);
    const report::Page& alfa = belge.page(0);
    EXPECT_EQ(metin(alfa, QStringLiteral("TXT_ISLETME1")), QStringLiteral("ALFA"));
    // Row numbers run from 1 to 4 within this letter and start at 1 again in the letter to BETA.
    EXPECT_EQ(hepsi(alfa, QStringLiteral("TXT_SIRA")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4")}));
    // Sorted by workplace, coordinator and number.
    EXPECT_EQ(hepsi(alfa, QStringLiteral("TXT_OGRNO")),
              (QStringList{QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("13"),
                           QStringLiteral("12")}));
    EXPECT_EQ(metin(alfa, QStringLiteral("TXT_BOLUMU")), QStringLiteral("ELEKTRİK/TESİSAT"));
    EXPECT_EQ(metin(alfa, QStringLiteral("TXT_SICILNO")), QStringLiteral("12345678901"));
    EXPECT_EQ(metin(alfa, QStringLiteral("TXT_OGRETMEN")), QStringLiteral("-"))
        << "hidden without the option";
    const report::Page& beta = belge.page(1);
    EXPECT_EQ(hepsi(beta, QStringLiteral("TXT_SIRA")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(metin(beta, QStringLiteral("TXT_BOLUMU")), QStringLiteral("ELEKTRİK"))
        << "no \"/\" without a branch";

    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase that wraps
    // on the page is still found.
    const QString pdf = pdfMetni(belge).simplified();
    for (const QString& parca :
         {QStringLiteral("300/45"), QStringLiteral("Dağılımı hk."), QStringLiteral("Nuvri Sayılı"),
          QStringLiteral("2024-2025 ders yılında"),
          QStringLiteral("T.C. Kimlik No (Sigorta Sicil No)"), QStringLiteral("OKUL MÜDÜRÜ"),
          QStringLiteral("Okul Müdürü Bey"), QStringLiteral("Zeynep")})
        EXPECT_TRUE(pdf.contains(parca)) << parca.toStdString();
    w.reject();
}

TEST_F(GonderilenListe, OgretmenSecenegiIleHerKoordinatoreAyriMektup)
{
    isletmeye_gonderilen_ogrenci_listesi w;
    // A single workplace is ticked, so the two letters expected below can come from nothing but
    // its two coordinators.
    isaretle(*w.v1(), 2, {QStringLiteral("ALFA")});
    k<QPushButton>(w, QStringLiteral("Command1"))->click();
    k<QCheckBox>(w, QStringLiteral("chk_Ogretmen"))->setChecked(true);
    // A student deleted after the listing is left out and takes no number.
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Numarasi = '10'"));
    // Of the listed 10, 11 and 12, number 10 is now gone. Ali Veli's letter holds 11 alone, as row
    // 1, and Can Er's letter starts at 1 with student 12.
    const report::Document belge = yazdir(w);
    ASSERT_EQ(belge.pageCount(), 2);
    EXPECT_EQ(metin(belge.page(0), QStringLiteral("TXT_OGRETMEN")),
              QStringLiteral("Koordinatör Öğretmen : Ali Veli"));
    EXPECT_EQ(hepsi(belge.page(0), QStringLiteral("TXT_OGRNO")), QStringList{QStringLiteral("11")});
    EXPECT_EQ(hepsi(belge.page(0), QStringLiteral("TXT_SIRA")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(metin(belge.page(1), QStringLiteral("TXT_OGRETMEN")),
              QStringLiteral("Koordinatör Öğretmen : Can Er"));
    EXPECT_EQ(hepsi(belge.page(1), QStringLiteral("TXT_SIRA")), QStringList{QStringLiteral("1")});
    w.reject();
}

TEST_F(GonderilenListe, HarfYazinIlkUyanIsletmeyeGider)
{
    // Thirty more workplaces named MERKEZ 01 to MERKEZ 30 make the grid long enough to scroll,
    // without which the check of the top row would mean nothing.
    for (int i = 1; i <= 30; ++i)
        isletme(QStringLiteral("MERKEZ %1").arg(i, 2, 10, QLatin1Char('0')));
    isletmeye_gonderilen_ogrenci_listesi w;
    w.show();
    grid::SpreadGrid& g = *w.v1();
    // Starting from the last row shows that the search is not limited to the rows below the active
    // one.
    g.goToCell(g.maxRows(), 2);
    tus(g.table(), Qt::Key_K, QStringLiteral("k"));
    // The names are sorted ALFA, BETA, KAYA LTD, KUZEY, so the first one with K is in row 3 and
    // KUZEY is passed over.
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.text(g.activeRow(), 2), QStringLiteral("KAYA LTD"));
    // The Qt table counts rows from 0 and the grid from 1, so table row 2 is grid row 3.
    EXPECT_EQ(g.table()->rowAt(0), 2) << "the row is scrolled to the top";
    tus(g.table(), Qt::Key_Z, QStringLiteral("z"));
    EXPECT_EQ(g.text(g.activeRow(), 2), QStringLiteral("ZİRVE"));
    // A letter without a match leaves the active row where it was.
    tus(g.table(), Qt::Key_Q, QStringLiteral("q"));
    EXPECT_EQ(g.text(g.activeRow(), 2), QStringLiteral("ZİRVE")) << "no workplace starts with Q";
    w.reject();
}

// --- Form 3 ----------------------------------------------------------------------------------

class ZumreTutanagi : public YerlestirmeFormlari {
protected:
    // Adds students numbered from 101 with names such as Ad01 and Ad02. The leading zero makes
    // sorting by name agree with sorting by number beyond the ninth student.
    void ogrenciler(int sayi, const QString& isletmeAdi)
    {
        for (int i = 1; i <= sayi; ++i)
            yerlesen(QString::number(100 + i),
                     QStringLiteral("Ad%1").arg(i, 2, 10, QLatin1Char('0')),
                     QStringLiteral("Soyad"), isletmeAdi,
                     {{QStringLiteral("Ogr_Bolum_Adi"), QStringLiteral("BİLİŞİM")},
                      {QStringLiteral("Ogr_Dali"), QStringLiteral("YAZILIM")},
                      {QStringLiteral("Ogr_Sinif"), QStringLiteral("12-B")}});
    }
    static report::Document yazdir(zumre_tutanagi& w)
    {
        // Printing takes two steps in this form: devam is clicked first, then Command3 inside the
        // preview capture.
        k<QPushButton>(w, QStringLiteral("devam"))->click();
        const auto belgeler =
            GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("Command3"))->click(); });
        EXPECT_EQ(belgeler.size(), 1);
        return belgeler.isEmpty() ? report::Document() : belgeler.front();
    }
};

// Walks through the choices of one window: by workplace, with leavers, in each sort order, and by
// field and branch. Later steps build on the state left by earlier ones, so their order matters.
TEST_F(ZumreTutanagi, SecimlerOgrencileriSiralamaTablosuylaDizer)
{
    isletme(QStringLiteral("ALFA"));
    isletme(QStringLiteral("BETA"));
    yerlesen(QStringLiteral("3"), QStringLiteral("Can"), QStringLiteral("Ak"),
             QStringLiteral("BETA"),
             {{QStringLiteral("Ogr_Bolum_Adi"), QStringLiteral("ELEKTRİK")}});
    yerlesen(QStringLiteral("2"), QStringLiteral("Ali"), QStringLiteral("Zor"),
             QStringLiteral("BETA"),
             {{QStringLiteral("Ogr_Bolum_Adi"), QStringLiteral("BİLİŞİM")},
              {QStringLiteral("Ogr_Dali"), QStringLiteral("AĞ")}});
    yerlesen(QStringLiteral("1"), QStringLiteral("Deniz"), QStringLiteral("Bal"),
             QStringLiteral(" ALFA"),
             {{QStringLiteral("Ogr_Bolum_Adi"), QStringLiteral("BİLİŞİM")},
              {QStringLiteral("Ogr_Dali"), QStringLiteral("AĞ")}});
    yerlesen(QStringLiteral("4"), QStringLiteral("Ayrılan"), QStringLiteral("Kişi"),
             QStringLiteral("ALFA"),
             {{QStringLiteral("Ogr_Bolum_Adi"), QStringLiteral("BİLİŞİM")},
              {QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), QStringLiteral("01022025")}});
    // This student has neither workplace nor field. He adds the bare "/" to the list of pairs but
    // is not listed by the workplaces ticked below.
    ogrenci(QStringLiteral("5"), QStringLiteral("İşsiz"), QStringLiteral("Öğrenci"));

    zumre_tutanagi w;
    // Each pair appears once, although two students share BİLİŞİM/AĞ, and the slash is kept when
    // the branch or even both parts are empty.
    EXPECT_EQ(sutun(*w.v3(), 3),
              (QStringList{QStringLiteral("/"), QStringLiteral("BİLİŞİM/"),
                           QStringLiteral("BİLİŞİM/AĞ"), QStringLiteral("ELEKTRİK/")}));
    // Nothing ticked: nothing listed.
    k<QPushButton>(w, QStringLiteral("Command2"))->click();
    EXPECT_EQ(w.v1()->maxRows(), 0);

    isaretle(*w.v2(), 2, {QStringLiteral("ALFA"), QStringLiteral("BETA")});
    k<QPushButton>(w, QStringLiteral("Command2"))->click();
    // Student 4 has left and 5 has no workplace, so three remain, ordered with ALFA before BETA.
    EXPECT_EQ(sutun(*w.v1(), 2),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // Listed students arrive already ticked for printing.
    EXPECT_EQ(sutun(*w.v1(), 1), (QStringList(3, QStringLiteral("1"))));
    EXPECT_EQ(w.v1()->text(3, 7), QStringLiteral("ELEKTRİK / "))
        << "the separator also without a branch";
    EXPECT_EQ(w.v1()->text(1, 8), QStringLiteral("ALFA"));
    k<QCheckBox>(w, QStringLiteral("Chk_Ayrilan"))->setChecked(true);
    k<QPushButton>(w, QStringLiteral("Command2"))->click();
    EXPECT_EQ(sutun(*w.v1(), 2), (QStringList{QStringLiteral("1"), QStringLiteral("4"),
                                              QStringLiteral("2"), QStringLiteral("3")}));

    // Each row names the sort button, the workplace option and the expected key columns. Column 6
    // decides nothing among these four students, so the second key shows: op3 sorts by column 4,
    // giving Ak, Bal, Kişi, Zor, that is 3, 1, 4, 2. With the workplace option, column 8 takes the
    // first place instead, so 1 and 4 of ALFA precede 3 and 2 of BETA.
    const struct {
        const char* secenek;
        bool isletmeBaz;
        QList<int> anahtarlar;
        QStringList numaralar;
    } durumlar[] = {
        {"op1",
         false,
         {6, 2, 3, 4, 7},
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}},
        {"op2",
         false,
         {6, 3, 4, 7, 2},
         {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("1")}},
        {"op3",
         false,
         {6, 4, 3, 7, 2},
         {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2")}},
        {"op4",
         false,
         {6, 7, 3, 4, 2},
         {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}},
        {"op1",
         true,
         {8, 2, 3, 4, 7},
         {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("3")}},
        {"op3",
         true,
         {8, 4, 3, 7, 2},
         {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2")}},
    };
    for (const auto& d : durumlar) {
        // setChecked() emits no clicked signal, so the option is merely prepared here; the click
        // on the sort button is what brings the list into order.
        k<QCheckBox>(w, QStringLiteral("isletbaz"))->setChecked(d.isletmeBaz);
        k<QRadioButton>(w, QString::fromLatin1(d.secenek))->click();
        EXPECT_EQ(w.SiraSutunlari(), d.anahtarlar) << d.secenek << d.isletmeBaz;
        EXPECT_EQ(sutun(*w.v1(), 2), d.numaralar) << d.secenek << d.isletmeBaz;
    }
    // "İşletme Baz" chooses "Adı" and sorts at once.
    k<QCheckBox>(w, QStringLiteral("isletbaz"))->setChecked(false);
    // This time a real click. The last row of the table left op3 chosen, so op2 being checked
    // afterwards is the work of this click: by name, Ayrılan and Deniz at ALFA, then Ali and Can
    // at BETA.
    k<QCheckBox>(w, QStringLiteral("isletbaz"))->click();
    EXPECT_TRUE(k<QRadioButton>(w, QStringLiteral("op2"))->isChecked());
    EXPECT_EQ(sutun(*w.v1(), 2), (QStringList{QStringLiteral("4"), QStringLiteral("1"),
                                              QStringLiteral("2"), QStringLiteral("3")}));

    // Only the ticked field/branch pair: its students.
    w.v2()->setText(1, 1, QStringLiteral("0"));
    // The workplace ticks have to be cleared by hand; otherwise the pair would be combined with
    // them and not tested alone.
    w.v2()->setText(2, 1, QStringLiteral("0"));
    isaretle(*w.v3(), 3, {QStringLiteral("BİLİŞİM/AĞ")});
    k<QPushButton>(w, QStringLiteral("Command2"))->click();
    // Student 4 has the same field but no branch, "BİLİŞİM/", and does not match "BİLİŞİM/AĞ" even
    // though leavers are still switched on.
    EXPECT_EQ(sutun(*w.v1(), 2), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    w.reject();
}

// Tests the page size from both sides: sixteen students need a second page padded with empty rows,
// fifteen fill exactly one.
TEST_F(ZumreTutanagi, OnBesSatirlikSayfalarSonSayfaBosSatirlarlaDolar)
{
    isletme(QStringLiteral("ALFA"));
    ogrenciler(16, QStringLiteral("ALFA"));
    // This student is not meant to be listed. He exists to put a second pair, ADALET/, into the
    // field list for the last part of the test.
    yerlesen(QStringLiteral("200"), QStringLiteral("Başka"), QStringLiteral("Alan"),
             QStringLiteral("BETA"), {{QStringLiteral("Ogr_Bolum_Adi"), QStringLiteral("ADALET")}});
    ayarlar(QStringLiteral("Müdür Hanım"), QStringLiteral("Koord Bey"), QString());
    zumre_tutanagi w;
    isaretle(*w.v2(), 2, {QStringLiteral("ALFA")});
    isaretle(*w.v3(), 3, {QStringLiteral("BİLİŞİM/YAZILIM")});
    k<QPushButton>(w, QStringLiteral("Command2"))->click();
    ASSERT_EQ(w.v1()->maxRows(), 16);
    // An emptied date box must print as a blank pattern to be filled in by hand, not as an empty
    // text.
    k<QLineEdit>(w, QStringLiteral("wtarih"))->clear();
    k<QLineEdit>(w, QStringLiteral("meslek_alan_ogrt2"))->setText(QStringLiteral("Öğretmen İki"));
    const report::Document belge = yazdir(w);
    ASSERT_EQ(belge.pageCount(), 2);
    QStringList beklenen;
    for (int i = 1; i <= 15; ++i)
        beklenen << QString::number(i);
    EXPECT_EQ(hepsi(belge.page(0), QStringLiteral("FLD_SIRA")), beklenen);
    // Row 16 moves to the second page and 14 empty rows follow it, so this page also has 15 rows.
    // The numbering goes on and does not restart.
    EXPECT_EQ(hepsi(belge.page(1), QStringLiteral("FLD_SIRA")),
              QStringList{QStringLiteral("16")} + QStringList(14, QString()));
    EXPECT_EQ(hepsi(belge.page(1), QStringLiteral("FLD_ADISOYADI")),
              QStringList{QStringLiteral("Ad16 Soyad")} + QStringList(14, QString()));
    EXPECT_EQ(metin(belge.page(1), QStringLiteral("LBL_TARIH")), QStringLiteral("__/__/____"));
    EXPECT_EQ(metin(belge.page(0), QStringLiteral("FLD_koord_muduryrd")),
              QStringLiteral("Koord Bey"));
    EXPECT_EQ(metin(belge.page(0), QStringLiteral("FLD_MESLEKALAN2")),
              QStringLiteral("Öğretmen İki"));
    EXPECT_EQ(metin(belge.page(0), QStringLiteral("lbl_mudur")), QStringLiteral("Müdür Hanım"));
    const QString pdf = pdfMetni(belge).simplified();
    for (const QString& parca :
         {QStringLiteral("ÖĞRENCİLERİNİN MESLEKİ EĞİTİMİ GÖRECEKLERİ İŞLETMELERE YERLEŞTİRİLMESİNE "
                         "AİT ZÜMRE TUTANAĞI"),
          QStringLiteral("BİLİŞİM/YAZILIM alan/dalındaki öğrencilerimizin"),
          QStringLiteral("Olurlarınıza arz ederiz."), QStringLiteral("SINIF / ŞUBESİ"),
          QStringLiteral("142. Maddesine göre yapılır."), QStringLiteral("Uygundur")})
        EXPECT_TRUE(pdf.contains(parca)) << parca.toStdString();

    // Fifteen students: one page, no empty row. Two pairs ticked: no field in the decision.
    w.v1()->setText(16, 1, QStringLiteral("0"));
    // The next step ticks row 1 by its position, so the test stops here if that row is not
    // ADALET/. The pair sorts before BİLİŞİM/YAZILIM, which is still ticked.
    ASSERT_EQ(w.v3()->text(1, 3), QStringLiteral("ADALET/"));
    w.v3()->setText(1, 1, QStringLiteral("1"));
    k<QPushButton>(w, QStringLiteral("Command4"))->click();
    k<QLineEdit>(w, QStringLiteral("wtarih"))->setText(QStringLiteral("15.09.2025"));
    const report::Document tek = yazdir(w);
    // With row 16 unticked, 15 students remain and no second page of empty rows may follow.
    ASSERT_EQ(tek.pageCount(), 1);
    EXPECT_EQ(hepsi(tek.page(0), QStringLiteral("FLD_SIRA")), beklenen);
    EXPECT_EQ(metin(tek.page(0), QStringLiteral("LBL_TARIH")), QStringLiteral("15.09.2025"));
    // With two pairs ticked no single field can be named. The sentence keeps its wording, as the
    // next check shows, but without the field before it.
    EXPECT_FALSE(tek.page(0)
                     .texts()
                     .join(QLatin1Char(' '))
                     .contains(QStringLiteral("YAZILIM alan/dalındaki")));
    EXPECT_TRUE(tek.page(0)
                    .texts()
                    .join(QLatin1Char(' '))
                    .contains(QStringLiteral(" alan/dalındaki öğrencilerimizin")));
    w.reject();
}

// A student deleted after the listing keeps his row here, unlike in the letters of Form 4, where
// he is dropped and takes no number.
TEST_F(ZumreTutanagi, OgrencisiSilinenSatirBosBasilirOncekininAlanlariKalmaz)
{
    isletme(QStringLiteral("ALFA"));
    ogrenciler(2, QStringLiteral("ALFA"));
    zumre_tutanagi w;
    isaretle(*w.v2(), 2, {QStringLiteral("ALFA")});
    k<QPushButton>(w, QStringLiteral("Command2"))->click();
    // Numbers start at 101, so this removes the second of the two listed students.
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Numarasi = '102'"));
    const report::Document belge = yazdir(w);
    ASSERT_EQ(belge.pageCount(), 1);
    // Row 2 must be blank and not repeat "Ad01 Soyad" from the row above; the third value is the
    // first padding row.
    EXPECT_EQ(hepsi(belge.page(0), QStringLiteral("FLD_ADISOYADI")).mid(0, 3),
              (QStringList{QStringLiteral("Ad01 Soyad"), QString(), QString()}));
    EXPECT_EQ(hepsi(belge.page(0), QStringLiteral("FLD_OGRNO")).mid(0, 2),
              (QStringList{QStringLiteral("101"), QString()}));
    // The row number and the workplace remain for the deleted student while his name and number
    // are blank; the padding row after him has no number at all.
    EXPECT_EQ(hepsi(belge.page(0), QStringLiteral("FLD_SIRA")).mid(0, 3),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QString()}));
    EXPECT_EQ(hepsi(belge.page(0), QStringLiteral("FLD_ISLETME")).mid(0, 2),
              (QStringList{QStringLiteral("ALFA"), QStringLiteral("ALFA")}));
    w.reject();
}

// --- Form 1A ---------------------------------------------------------------------------------

TEST_F(YerlestirmeFormlari, TalepMektubuIsaretliIsletmelerIcinOnAlanaKadarBosFormTekSayfa)
{
    // Set before the window is built, because the year box is filled from it: the session's year
    // first, then the following one.
    oturum().gDersYili = QStringLiteral("2024-2025");
    // ALFA has a staff of 0 and BETA one of 25, to tell a count that prints empty from one that
    // prints as a number.
    isletme(QStringLiteral("ALFA"),
            {{QStringLiteral("K_Personel_Sayisi"), 0},
             {QStringLiteral("K_isveren_vekili"), QStringLiteral("Veli Demir")},
             {QStringLiteral("K_Isveren_Unvan"), QStringLiteral("Genel Müdür")},
             {QStringLiteral("K_Telefon"), QStringLiteral("0312 111")}});
    isletme(QStringLiteral("BETA"), {{QStringLiteral("K_Personel_Sayisi"), 25}});
    // Eleven fields are one more than the form prints, so the limit of ten is reached and passed.
    for (int i = 1; i <= 11; ++i)
        alan(QStringLiteral("ALAN %1").arg(i, 2, 10, QLatin1Char('0')));
    isletme_protokol_FORM1A w;
    auto* yil = k<QComboBox>(w, QStringLiteral("CMB_OGRETIM_YILI"));
    ASSERT_EQ(yil->count(), 2);
    EXPECT_EQ(yil->itemText(0), QStringLiteral("2024-2025"));
    EXPECT_EQ(yil->itemText(1), QStringLiteral("2025-2026"));
    EXPECT_EQ(yil->currentIndex(), 0);

    k<QPushButton>(w, QStringLiteral("devam"))->click();
    EXPECT_TRUE(w.secimPaneliAcik());
    auto* combo = k<QComboBox>(w, QStringLiteral("Combo1"));
    // Eleven fields plus the empty entry at index 0, so entry i of the box is field i.
    ASSERT_EQ(combo->count(), 12);
    w.AlanSec(0); // the empty entry adds nothing
    for (int i = 1; i <= 11; ++i)
        w.AlanSec(i);
    ASSERT_EQ(w.v3()->maxRows(), 11);
    // Counts go into the first and the tenth row, the two ends of what fits on the page.
    w.v3()->setText(1, 2, QStringLiteral("4"));
    w.v3()->setText(10, 2, QStringLiteral("2"));

    // No workplace ticked and no blank form: no page.
    const auto bos =
        GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("Command3"))->click(); });
    ASSERT_EQ(bos.size(), 1);
    // The preview opens with a document of 0 pages; the fields chosen above do not make a page by
    // themselves.
    EXPECT_EQ(bos.front().pageCount(), 0);

    isaretle(*w.v1(), 2, {QStringLiteral("ALFA"), QStringLiteral("BETA")});
    // Index 1 is the following year, so the letter must speak of 2025-2026 and not of the
    // session's 2024-2025.
    yil->setCurrentIndex(1);
    k<QLineEdit>(w, QStringLiteral("TXT_MADDE"))->setText(QStringLiteral("8"));
    const auto belgeler =
        GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("Command3"))->click(); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.front();
    ASSERT_EQ(belge.pageCount(), 2);
    const report::Page& alfa = belge.page(0);
    EXPECT_EQ(metin(alfa, QStringLiteral("TXT_ISYERI")), QStringLiteral("ALFA"));
    EXPECT_EQ(metin(alfa, QStringLiteral("TXT_PERSONEL_SAYI")), QString())
        << "a staff of 0 prints empty";
    EXPECT_EQ(metin(alfa, QStringLiteral("TXT_TELEFON")), QStringLiteral("0312 111"));
    EXPECT_EQ(metin(alfa, QStringLiteral("TXT_ISLETME_YETKILISI")), QStringLiteral("Veli Demir"));
    EXPECT_EQ(metin(alfa, QStringLiteral("TXT_ISLETME_YETKILISI_UNVAN")),
              QStringLiteral("Genel Müdür"));
    // The page's controls are numbered with an offset: field n prints in Label(12 + n) and its
    // count in Field(1 + n). Field 1 is Label13 with Field2, and field 10 is Label22 with Field11.
    EXPECT_EQ(metin(alfa, QStringLiteral("Label13")), QStringLiteral("ALAN 01"));
    EXPECT_EQ(metin(alfa, QStringLiteral("Field2")), QStringLiteral("4"));
    EXPECT_EQ(metin(alfa, QStringLiteral("Label22")), QStringLiteral("ALAN 10"));
    EXPECT_EQ(metin(alfa, QStringLiteral("Field11")), QStringLiteral("2"));
    EXPECT_EQ(metin(belge.page(1), QStringLiteral("TXT_PERSONEL_SAYI")), QStringLiteral("25"));
    const QString pdf = pdfMetni(belge).simplified();
    // The eleventh field is in the grid but must not reach the page.
    EXPECT_FALSE(pdf.contains(QStringLiteral("ALAN 11"))) << "only ten fields print";
    for (const QString& parca :
         {QStringLiteral("İŞLETME MESLEK EĞİTİMİ ÖĞRENCİ TALEP FORMU"),
          QStringLiteral("Nuvri Sayılı"),
          QStringLiteral("8 Maddesi gereğince 2025-2026 Öğretim yılı başından itibaren"),
          QStringLiteral("İŞLETMENİN UYGUNLUK KRİTERLERİ"), QStringLiteral("EVET"),
          QStringLiteral("HAYIR"),
          QStringLiteral("İşletmenin iş sağlığı ve güvenliği uzmanı var mı ?"),
          QStringLiteral("MÜDÜRLÜĞÜNE")})
        EXPECT_TRUE(pdf.contains(parca)) << parca.toStdString();

    // The blank form: one page, the fields and counts, no workplace.
    k<QCheckBox>(w, QStringLiteral("Chk_BosListe"))->setChecked(true);
    // Both workplaces are still ticked, yet one page is expected: the blank form takes the place
    // of the letters and is not added to them.
    const auto bosForm =
        GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("Command3"))->click(); });
    ASSERT_EQ(bosForm.size(), 1);
    ASSERT_EQ(bosForm.front().pageCount(), 1);
    const report::Page& sayfa = bosForm.front().page(0);
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_ISYERI")), QString());
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_ISLETME_YETKILISI")), QString());
    // Fields and counts still come from the grid, so the blank form is blank in its workplace part
    // alone.
    EXPECT_EQ(metin(sayfa, QStringLiteral("Label13")), QStringLiteral("ALAN 01"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("Field2")), QStringLiteral("4"));
    w.reject();
}

// --- intern request form -----------------------------------------------------------------------

class StajyerTalebi : public YerlestirmeFormlari {
protected:
    // Both students belong to Ali Veli and Can Er has none, which the tests use to tell a matching
    // teacher from one without students. The stray spaces in " Ali Veli" and "BETA " must not
    // break the match.
    void SetUp() override
    {
        YerlestirmeFormlari::SetUp();
        koordinator(QStringLiteral("Ali"), QStringLiteral("Veli"));
        koordinator(QStringLiteral("Can"), QStringLiteral("Er"));
        isletme(QStringLiteral("ALFA"),
                {{QStringLiteral("K_Adresi1"), QStringLiteral("Sanayi Cd. 5")},
                 {QStringLiteral("K_Telefon"), QStringLiteral("0312 111")}});
        isletme(QStringLiteral("BETA"),
                {{QStringLiteral("K_Telefon"), QStringLiteral("0312 222")}});
        yerlesen(QStringLiteral("1"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                 QStringLiteral("ALFA"),
                 {{QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral(" Ali Veli")}});
        yerlesen(QStringLiteral("2"), QStringLiteral("Ece"), QStringLiteral("Su"),
                 QStringLiteral("BETA "),
                 {{QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Ali Veli")}});
    }
    // Joins the four columns of each row with bars, so an empty cell stays visible: a workplace
    // without an address reads "|BETA||0312 222".
    static QStringList satirlar(const grid::SpreadGrid& g)
    {
        QStringList s;
        for (int r = 1; r <= g.maxRows(); ++r)
            s << QStringLiteral("%1|%2|%3|%4")
                     .arg(g.text(r, 1), g.text(r, 2), g.text(r, 3), g.text(r, 4));
        return s;
    }
};

// Teachers and workplaces can each be ticked or not, which gives four cases; the table below holds
// one row for each.
TEST_F(StajyerTalebi, DortDurumunSatirlari)
{
    frmIsletmeTalepFormu w;
    // The cases tick teachers by name, so the test stops here if the grid does not hold exactly
    // these two.
    ASSERT_EQ(sutun(*w.SprOgretmen(), 2),
              (QStringList{QStringLiteral("Ali Veli"), QStringLiteral("Can Er")}));
    ASSERT_EQ(w.SprIsletme()->maxRows(), 2);
    EXPECT_EQ(w.SprIsletme()->text(1, 3), QStringLiteral("Sanayi Cd. 5"));
    const QString bos = QStringLiteral("|||");
    // A teacher without chosen workplaces gets seven rows that carry the name and are otherwise
    // empty, to be filled in by hand.
    const auto ogretmenBos = [](const QString& ad) {
        return QStringList(7, ad + QStringLiteral("|||"));
    };
    // Nothing ticked gives seven empty rows, teachers alone seven rows each, workplaces alone one
    // row each without a teacher. With both ticked, a row needs a student linking the two, so Can
    // Er drops out and two rows remain.
    const struct {
        QStringList ogretmenler;
        QStringList isletmeler;
        QStringList beklenen;
    } durumlar[] = {
        {{}, {}, QStringList(7, bos)},
        {{QStringLiteral("Ali Veli"), QStringLiteral("Can Er")},
         {},
         ogretmenBos(QStringLiteral("Ali Veli")) + ogretmenBos(QStringLiteral("Can Er"))},
        {{},
         {QStringLiteral("ALFA"), QStringLiteral("BETA")},
         {QStringLiteral("|ALFA|Sanayi Cd. 5|0312 111"), QStringLiteral("|BETA||0312 222")}},
        {{QStringLiteral("Ali Veli"), QStringLiteral("Can Er")},
         {QStringLiteral("ALFA"), QStringLiteral("BETA")},
         {QStringLiteral("Ali Veli|ALFA|Sanayi Cd. 5|0312 111"),
          QStringLiteral("Ali Veli|BETA||0312 222")}},
    };
    for (const auto& d : durumlar) {
        // Both grids are cleared before each case because isaretle() adds ticks and removes none.
        for (grid::SpreadGrid* g : {w.SprOgretmen(), w.SprIsletme()})
            for (int r = 1; r <= g->maxRows(); ++r)
                g->setText(r, 1, QStringLiteral("0"));
        isaretle(*w.SprOgretmen(), 2, d.ogretmenler);
        isaretle(*w.SprIsletme(), 2, d.isletmeler);
        w.ListeOlustur();
        EXPECT_EQ(satirlar(*w.sprListe()), d.beklenen)
            << d.ogretmenler.join(QLatin1Char(',')).toStdString() << " / "
            << d.isletmeler.join(QLatin1Char(',')).toStdString();
    }
    w.reject();
}

// Prints three choices from one window: teachers alone, teachers with workplaces, and nothing. The
// teachers' ticks from the first part are still in force in the second.
TEST_F(StajyerTalebi, HerOgretmeneSayfaAdresiOlmayanIsletmeAdiylaYalniz)
{
    frmIsletmeTalepFormu w;
    isaretle(*w.SprOgretmen(), 2, {QStringLiteral("Ali Veli"), QStringLiteral("Can Er")});
    const auto iki =
        GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("cmdYazdir"))->click(); });
    ASSERT_EQ(iki.size(), 1) << mesajlar().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(iki.front().pageCount(), 2);
    EXPECT_EQ(metin(iki.front().page(0), QStringLiteral("TXT_OGRETMEN")),
              QStringLiteral("Koordinatör Öğretmen : Ali Veli"));
    // Each teacher's page holds the seven empty rows made for that teacher, so two teachers give
    // two pages.
    EXPECT_EQ(hepsi(iki.front().page(0), QStringLiteral("TXT_ISLETME")).size(), 7);
    EXPECT_EQ(metin(iki.front().page(1), QStringLiteral("TXT_OGRETMEN")),
              QStringLiteral("Koordinatör Öğretmen : Can Er"));

    isaretle(*w.SprIsletme(), 2, {QStringLiteral("ALFA"), QStringLiteral("BETA")});
    k<QComboBox>(w, QStringLiteral("CMB_OGRETIM_YILI"))->setCurrentIndex(1);
    const auto ikisi =
        GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("cmdYazdir"))->click(); });
    ASSERT_EQ(ikisi.size(), 1);
    const report::Document& belge = ikisi.front();
    ASSERT_EQ(belge.pageCount(), 1) << "Can Er has no student at a ticked workplace: no group";
    // Name and address share one cell with a line break between them. BETA has no address and must
    // print without a trailing break.
    EXPECT_EQ(hepsi(belge.page(0), QStringLiteral("TXT_ISLETME")),
              (QStringList{QStringLiteral("ALFA\nSanayi Cd. 5"), QStringLiteral("BETA")}));
    EXPECT_EQ(belge.page(0).paper.orientation, report::Orientation::Landscape);
    const QString pdf = pdfMetni(belge).simplified();
    for (const QString& parca :
         {QStringLiteral("İŞYERİ STAJYER ÖĞRENCİ TALEP FORMU"), QStringLiteral("2025-2026"),
          QStringLiteral("Koordinatör Öğretmen : Ali Veli"),
          QStringLiteral("YAZDAN ÖĞRENCİYİ BAŞLATMAK İSTİYOR"), QStringLiteral("KIZ"),
          QStringLiteral("ERKEK"), QStringLiteral("İŞYERİ YETKİLİSİNİN ADI SOYADI, İMZASI")})
        EXPECT_TRUE(pdf.contains(parca)) << parca.toStdString();
    // The name must be absent from the whole document, not merely from a heading, although Can Er
    // is still ticked.
    EXPECT_FALSE(pdf.contains(QStringLiteral("Can Er")));

    // Nothing ticked: one page of seven empty rows headed without a name.
    for (grid::SpreadGrid* g : {w.SprOgretmen(), w.SprIsletme()})
        for (int r = 1; r <= g->maxRows(); ++r)
            g->setText(r, 1, QStringLiteral("0"));
    const auto hic =
        GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("cmdYazdir"))->click(); });
    ASSERT_EQ(hic.size(), 1);
    ASSERT_EQ(hic.front().pageCount(), 1);
    // The heading keeps its label and the space after the colon when there is no teacher to name.
    EXPECT_EQ(metin(hic.front().page(0), QStringLiteral("TXT_OGRETMEN")),
              QStringLiteral("Koordinatör Öğretmen : "));
    EXPECT_EQ(hepsi(hic.front().page(0), QStringLiteral("TXT_ISLETME")), QStringList(7, QString()));
    w.reject();
}

} // namespace
} // namespace nuvri::test
