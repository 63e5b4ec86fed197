// The contract window: classes listed and their students shown with the wage owed, the
// select-all captions, the heading sort below column 8, a row typed in after Enter, the print
// (nothing ticked: nothing happens; a second print starts afresh) and the social-rights text.
#include "contracts/contract/sozlesme.h"
#include "core/documents/BelgeIzgaralari.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/contracts/SozlesmeTesti.h"
#include "tests/core/report/OnizlemeYakalama.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Opens the real contract window on four students and one workplace. Ticking a class in grid v2
// and calling OGRENCI_GOSTER fills the student grid v1; the rows ticked there are what ListeAl
// prints. Previews and messages are captured rather than shown, so the tests can count them.
class Pencere : public SozlesmeTesti {
protected:
    void SetUp() override
    {
        SozlesmeTesti::SetUp();
        // The direct wage is 0, so the window has to work the wage out: 20002.50 x 30 / 100 =
        // 6000.75.
        ayUcretleri(0, 30, 20002.50);
        isletme(QStringLiteral("Alfa Yapı"));
        // The class carries a trailing space, while student 03 has the same class without it; the
        // two must merge into one class row. The apostrophe has to survive the class lookup too.
        ogrenci(QStringLiteral("12"), QStringLiteral("Ece"),
                {{QStringLiteral("Ogr_Sinif"), QStringLiteral("11'A ")},
                 {QStringLiteral("ogr_yasi"), QStringLiteral("17")},
                 {QStringLiteral("ogr_bolum_adi"), QStringLiteral("Bilişim")},
                 {QStringLiteral("ogr_dali"), QStringLiteral("Web")},
                 {QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Hasan")},
                 {QStringLiteral("Ogr_Veli_Soyadi"), QStringLiteral("Kaya")},
                 {QStringLiteral("Ogr_Ibanno"), QStringLiteral("TR12")}});
        // The null age is what leaves this student's wage cell empty.
        ogrenci(QStringLiteral("03"), QStringLiteral("Ali"),
                {{QStringLiteral("Ogr_Sinif"), QStringLiteral("11'A")},
                 {QStringLiteral("ogr_yasi"), QVariant()}});
        ogrenci(QStringLiteral("7"), QStringLiteral("Bora"),
                {{QStringLiteral("Ogr_Sinif"), QStringLiteral("10B")},
                 {QStringLiteral("ogr_yasi"), QStringLiteral("16")}});
        // A class made of spaces must not become a row in the class grid.
        ogrenci(QStringLiteral("8"), QStringLiteral("Boş"), {{QStringLiteral("Ogr_Sinif"), QStringLiteral("  ")}});
    }

    // Looks a child up by its object name. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value; the name goes into the failure text.
    template <typename T>
    static T* k(const QWidget& w, const char* ad)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(c, nullptr) << ad;
        return c;
    }
    // Reads one column from top to bottom. Grid rows start at 1, so an empty grid gives an empty
    // list.
    static QStringList sutun(const grid::SpreadGrid& g, int s)
    {
        QStringList m;
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            m << g.text(satir, s);
        return m;
    }
    // Column 1 holds the tick as text: "1" is ticked, "0" is not.
    static void hepsiniIsaretle(grid::SpreadGrid& g, const char* isaret)
    {
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            g.setText(satir, 1, QString::fromLatin1(isaret));
    }
};

// Two classes come out of four students, and the student grid stays empty until OGRENCI_GOSTER
// runs.
TEST_F(Pencere, SiniflarVeOgrencileriUcretleriyleListelenir)
{
    sozlesme w;
    const QString bugun = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(k<QLineEdit>(w, "TXT_LISTE_TARIHI")->text(), bugun);
    EXPECT_EQ(k<QLineEdit>(w, "TXT_SOZLESME_TARIHI")->text(), bugun);
    EXPECT_EQ(k<QLineEdit>(w, "txt_yuzde")->text(), QStringLiteral("30"));
    EXPECT_EQ(sutun(*w.v2(), 2), QStringList({QStringLiteral("10B"), QStringLiteral("11'A")}));
    EXPECT_EQ(w.v1()->maxRows(), 0);

    k<QLineEdit>(w, "TXT_LISTE_TARIHI")->setText(QStringLiteral("14.09.2025"));
    // Row 2 is 11'A, the class of students 03 and 12.
    w.v2()->setText(2, 1, QStringLiteral("1"));
    w.OGRENCI_GOSTER();
    ASSERT_EQ(w.v1()->maxRows(), 2);
    EXPECT_EQ(sutun(*w.v1(), 2), QStringList({QStringLiteral("03"), QStringLiteral("12")}));
    // The expected cells of columns 1 to 14, so column s is compared with index s - 1. The
    // untrimmed class reads 11'A here as well.
    const QStringList ece{QStringLiteral("0"),
                          QStringLiteral("12"),
                          QStringLiteral("Ece"),
                          QStringLiteral("Kaya"),
                          QStringLiteral("17"),
                          QStringLiteral("11'A"),
                          QString(),
                          QStringLiteral("Bilişim / Web"),
                          QStringLiteral("Alfa Yapı"),
                          QString(),
                          QStringLiteral("6.000,75"),
                          QStringLiteral("altıbin TL yetmişbeş Kr"),
                          QStringLiteral("Hasan Kaya"),
                          QStringLiteral("TR12")};
    for (int s = 1; s <= 14; ++s)
        EXPECT_EQ(w.v1()->text(2, s), ece.at(s - 1)) << s;
    // No age on record: no wage.
    EXPECT_EQ(w.v1()->text(1, 11), QString());

    // A list date that is not 10 characters long: the wage is 0.
    k<QLineEdit>(w, "TXT_LISTE_TARIHI")->setText(QStringLiteral("4.09.2025"));
    // "4.09.2025" has 9 characters. The cell then reads "0,00", which differs from the empty cell
    // of a student without an age.
    w.OGRENCI_GOSTER();
    EXPECT_EQ(w.v1()->text(2, 11), QStringLiteral("0,00"));
}

// Grid columns count from 1 and header sections from 0, hence the "- 1" in the emitted signals.
// The starting order is not alphabetical, so the later sort by name shows a real change.
TEST_F(Pencere, BaslikTiklamasiSekizinciSutundanOncekileriSiralarDugmeBasliklari)
{
    sozlesme w;
    hepsiniIsaretle(*w.v2(), "1");
    w.OGRENCI_GOSTER();
    ASSERT_EQ(sutun(*w.v1(), 3),
              QStringList({QStringLiteral("Bora"), QStringLiteral("Ali"), QStringLiteral("Ece")}));
    QHeaderView* baslik = w.v1()->table()->horizontalHeader();
    Q_EMIT baslik->sectionClicked(8 - 1); // at the limit: nothing
    Q_EMIT baslik->sectionClicked(9 - 1);
    EXPECT_EQ(sutun(*w.v1(), 3),
              QStringList({QStringLiteral("Bora"), QStringLiteral("Ali"), QStringLiteral("Ece")}));
    Q_EMIT baslik->sectionClicked(3 - 1);
    EXPECT_EQ(sutun(*w.v1(), 3),
              QStringList({QStringLiteral("Ali"), QStringLiteral("Bora"), QStringLiteral("Ece")}));
    // Sorted as text, the order would be 03, 12, 7; by value it is 3, 7, 12.
    Q_EMIT baslik->sectionClicked(2 - 1); // numbers by value
    EXPECT_EQ(sutun(*w.v1(), 2),
              QStringList({QStringLiteral("03"), QStringLiteral("7"), QStringLiteral("12")}));

    QPushButton* ogrenciler = k<QPushButton>(w, "Command4");
    QPushButton* siniflar = k<QPushButton>(w, "Command6");
    // The two buttons place the mnemonic mark differently, and one caption ends in two spaces;
    // both are compared exactly.
    const struct {
        QPushButton* dugme;
        grid::SpreadGrid* izgara;
        QStringList basliklar; // after each of three presses
    } durumlar[] = {
        {ogrenciler, w.v1(),
         {QStringLiteral("&Tümü İşaretsiz"), QStringLiteral("&Tümü İşaretli  "),
          QStringLiteral("&Tümü İşaretsiz")}},
        {siniflar, w.v2(),
         {QStringLiteral("Tümü İş&aretsiz"), QStringLiteral("Tümü İş&aretli  "),
          QStringLiteral("Tümü İş&aretsiz")}},
    };
    for (const auto& d : durumlar) {
        for (int i = 0; i < 3; ++i) {
            // Read before the click, because the caption tells what the coming press will do.
            // Trimming removes the two trailing spaces that would defeat endsWith.
            const QString once = d.dugme->text().trimmed();
            d.dugme->click();
            // The second ending is needed for Command6, whose "&" sits inside the word.
            const QString isaret =
                once.endsWith(QStringLiteral("İşaretli")) || once.endsWith(QStringLiteral("İş&aretli"))
                    ? QStringLiteral("1")
                    : QStringLiteral("0");
            // Comparing the whole column also proves that no row was skipped.
            EXPECT_EQ(sutun(*d.izgara, 1), QStringList(d.izgara->maxRows(), isaret)) << i;
            EXPECT_EQ(d.dugme->text(), d.basliklar.at(i)) << i;
        }
    }
}

// Covers ListeAl with nothing ticked, then a print that mixes a recorded student with a typed row,
// run twice.
TEST_F(Pencere, EnterIleEklenenSatirBosAlanlarlaBasilirIkinciBaskiBostanBaslar)
{
    sozlesme w;
    w.v2()->setText(1, 1, QStringLiteral("1"));
    w.OGRENCI_GOSTER();
    ASSERT_EQ(w.v1()->maxRows(), 1);

    // Nothing ticked: no preview, no message; the social-rights text is stored all the same.
    k<QPlainTextEdit>(w, "txtSosyalHaklar")->setPlainText(QStringLiteral("Öğle yemeği\nServis"));
    EXPECT_TRUE(GosterilenOnizlemeler([&] { w.ListeAl(); }).isEmpty());
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    // The line break is stored as a space.
    EXPECT_EQ(SosyalHaklariOku(), QStringLiteral("Öğle yemeği Servis"));

    // The cursor stands on the last row, where Enter appends a new one.
    w.v1()->goToCell(1, 2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.v1()->table(), &enter);
    ASSERT_EQ(w.v1()->maxRows(), 2);
    w.v1()->setText(2, 1, QStringLiteral("1"));
    // No student has number 555, so this row's pages must print with empty fields.
    w.v1()->setText(2, 2, QStringLiteral("555"));
    w.v1()->setText(1, 1, QStringLiteral("1"));

    k<QRadioButton>(w, "Opt_TekSayfa")->setChecked(true);
    k<QCheckBox>(w, "CHK_BOS_SAYFA")->setChecked(true);
    for (int baski = 1; baski <= 2; ++baski) {
        SCOPED_TRACE(baski);
        const QList<report::Document> onizlemeler = GosterilenOnizlemeler([&] { w.ListeAl(); });
        ASSERT_EQ(onizlemeler.size(), 1);
        const report::Document& belge = onizlemeler.first();
        // Two ticked rows times four pages: front, single back page, signature page and blank
        // page. Pages 0 to 3 belong to the first row, 4 to 7 to the typed one. A second print that
        // kept the first would give 16.
        ASSERT_EQ(belge.pageCount(), 8);
        EXPECT_EQ(alan(belge.page(0), "TXT_ADI_SOYADI"), QStringLiteral("Bora Kaya"));
        EXPECT_EQ(alan(belge.page(4), "TXT_OKUL_NUMARASI"), QString());
        EXPECT_EQ(alan(belge.page(4), "TXT_ADI_SOYADI"), QString());
        // Index 6 is the third page of the second set; the label counts within the student's set,
        // not through the document.
        EXPECT_EQ(alan(belge.page(6), "LBL_SAYFA"), QStringLiteral("Sayfa 3"));
        EXPECT_TRUE(k<QWidget>(w, "FRA_YAZDIR")->isHidden());
    }
    // No wording was brought yet: each print names the empty places of its pages once.
    ASSERT_EQ(m_dialoglar.messages().size(), 2);
    // Two prints of two students gave two messages, so the warning is per print and not per
    // student. Just the beginning is compared.
    for (const auto& m : m_dialoglar.messages())
        EXPECT_TRUE(m.message.text.startsWith(QStringLiteral("Sözleşme maddelerinin metni girilmemiş: VELİ İZNİ, "
                                                             "TEK SAYFA MADDE 1, TEK SAYFA MADDE 2,")))
            << m.message.text.toStdString();
}

// Follows the date box and the closing button through to the stored text.
TEST_F(Pencere, TarihKutusundaEnterVeCikistaSosyalHaklar)
{
    auto* w = new sozlesme;
    w->show();
    // A widget reports focus only in the active window, so the window is shown and activated
    // before the focus checks.
    QApplication::setActiveWindow(w);
    QLineEdit* tarih = k<QLineEdit>(*w, "TXT_LISTE_TARIHI");
    tarih->setText(QStringLiteral("14092025"));
    tarih->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter puts the dots into the eight digits and passes the focus on to Command5.
    QApplication::sendEvent(tarih, &enter);
    EXPECT_EQ(tarih->text(), QStringLiteral("14.09.2025"));
    EXPECT_TRUE(k<QPushButton>(*w, "Command5")->hasFocus());

    k<QPlainTextEdit>(*w, "txtSosyalHaklar")->setPlainText(QStringLiteral("  Barınma  "));
    k<QPushButton>(*w, "Command1")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(SosyalHaklariOku(), QStringLiteral("Barınma"));
    // Closing leaves the object alive, so the test deletes it. The next window must therefore read
    // the text from storage.
    delete w;

    // The text comes back at the next opening.
    sozlesme yeni;
    EXPECT_EQ(k<QPlainTextEdit>(yeni, "txtSosyalHaklar")->toPlainText(), QStringLiteral("Barınma"));
}

} // namespace
} // namespace nuvri::test
