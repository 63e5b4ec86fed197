// The definition picker and the field picker over a small year database.
#include "core/pickers/BolumSecimi.h"
#include "core/pickers/Frm_BolumSec.h"
#include "core/pickers/Frm_Secim.h"
#include "core/pickers/TanimSecimi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/pickers/SecimTestDestegi.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

using namespace nuvri;

namespace {

// Seeds teachers and workplaces into the year database, then drives two pickers over them. The
// definition picker works through the shared record gTanimSecimi(): a test writes the kind into
// Tur, loads or shows the form, and reads the choice back from the same record. The field picker
// keeps its choice in its own Ogr_Bolum(). Most checks fill a form with FormuYukle() and drive its
// widgets directly; a showing that blocks needs its action queued with ModalIcinde beforehand.
class TanimSecimiTest : public test::SecimTesti {
protected:
    void SetUp() override
    {
        // Must come first: yilaEkle below writes into the year database that the base fixture
        // opens.
        SecimTesti::SetUp();
        // The rows go in exactly backwards to the expected order, so an unsorted list cannot pass.
        // The blanks in "Ahmet " and " Kaya" must be trimmed before joining, or the full name
        // would not come out as "Ahmet Kaya".
        const QList<QPair<QString, QString>> ogretmenler = {
            {QStringLiteral("Ömer"), QStringLiteral("Şahin")},   {QStringLiteral("İsmail"), QStringLiteral("Öz")},
            {QStringLiteral("Irmak"), QStringLiteral("Uslu")},   {QStringLiteral("Çiğdem"), QStringLiteral("Kaya")},
            {QStringLiteral("Cem"), QStringLiteral("Aksoy")},    {QStringLiteral("ayşe"), QStringLiteral("Demir")},
            {QStringLiteral("Ali"), QStringLiteral("Yılmaz")},   {QStringLiteral("Ahmet "), QStringLiteral(" Kaya")},
        };
        for (const auto& [adi, soyadi] : ogretmenler)
            yilaEkle(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi) VALUES (?, ?)"),
                     {adi, soyadi});
        for (const QString& ad : {QStringLiteral("İstanbul Cam"), QStringLiteral("Isparta Un"), QStringLiteral("Çiftçi Tarım"),
                                  QStringLiteral("AYDIN MOTOR"), QStringLiteral("aybars ltd")})
            yilaEkle(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi) VALUES (?)"), {ad});
        // The record outlives a single test, so a kind or choice left by an earlier one would
        // otherwise still be set here.
        gTanimSecimi() = TanimSecimSonucu();
    }

    // Grid rows count from 1, with the headings in row 0, so the loop starts at 1 and includes
    // maxRows() itself. A grid without rows gives an empty list.
    static QStringList kolon(const grid::SpreadGrid& g, int k)
    {
        QStringList metinler;
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            metinler.append(g.text(satir, k));
        return metinler;
    }

    // The letter must be one of TanimSekmeleri(): indexOf gives -1 for another one, QTabBar
    // ignores that index, and the caller would go on reading the previous tab.
    static void sekmeSec(Frm_Secim& p, const QString& harf)
    {
        p.TabStrip1()->setCurrentIndex(TanimSekmeleri().indexOf(harf));
    }
};

TEST_F(TanimSecimiTest, TeachersAreListedUnderTheirLetterInTurkishOrder)
{
    gTanimSecimi().Tur = QStringLiteral("Öğretmen");
    Frm_Secim p;
    ASSERT_TRUE(p.FormuYukle());
    EXPECT_EQ(p.windowTitle(), QStringLiteral("ÖĞRETMEN SEÇİMİ"));
    EXPECT_EQ(p.SPR_TANIM()->maxCols(), 3);
    EXPECT_EQ(p.TabStrip1()->tabText(0), QStringLiteral("*"));
    // Turkish order ignores case and gives Ç, I, İ and Ö their own places. Sorting by character
    // code would put "ayşe" after "Irmak", and İsmail after Ömer.
    EXPECT_EQ(kolon(*p.SPR_TANIM(), 1),
              QStringList({QStringLiteral("Ahmet Kaya"), QStringLiteral("Ali Yılmaz"), QStringLiteral("ayşe Demir"),
                           QStringLiteral("Cem Aksoy"), QStringLiteral("Çiğdem Kaya"), QStringLiteral("Irmak Uslu"),
                           QStringLiteral("İsmail Öz"), QStringLiteral("Ömer Şahin")}));

    const struct {
        const char* harf;
        QStringList adlar;
    } durumlar[] = {
        {"A", {QStringLiteral("Ahmet"), QStringLiteral("Ali"), QStringLiteral("ayşe")}},
        {"C", {QStringLiteral("Cem")}},
        {"Ç", {QStringLiteral("Çiğdem")}},
        {"I", {QStringLiteral("Irmak")}},
        {"İ", {QStringLiteral("İsmail")}},
        {"Q", {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.harf);
        sekmeSec(p, QString::fromUtf8(d.harf));
        EXPECT_EQ(kolon(*p.SPR_TANIM(), 2), d.adlar);
    }
}

TEST_F(TanimSecimiTest, ChoosingATeacherGivesFullNameFirstNameAndSurname)
{
    gTanimSecimi().Tur = QStringLiteral("Öğretmen");
    Frm_Secim p;
    ASSERT_TRUE(p.FormuYukle());
    sekmeSec(p, QStringLiteral("A"));
    // Under "A" the rows are Ahmet, Ali, ayşe, so row 2 is Ali. The choice is read from the active
    // row when the button is clicked.
    p.SPR_TANIM()->goToCell(2, 1);
    p.cmdSecim()->click();
    const TanimSecimSonucu& s = gTanimSecimi();
    EXPECT_TRUE(s.Secildi);
    EXPECT_EQ(s.Deger1, QStringLiteral("Ali Yılmaz"));
    EXPECT_EQ(s.Deger2, QStringLiteral("Ali"));
    EXPECT_EQ(s.Deger3, QStringLiteral("Yılmaz"));
    EXPECT_EQ(p.result(), QDialog::Accepted);
}

TEST_F(TanimSecimiTest, ShownModallyADoubleClickChoosesAndExitChoosesNothing)
{
    // Queued before TanimSec, which does not return until the window closes. The table widget
    // counts from 0, so its row 0 is the first data row, Ahmet Kaya.
    test::ModalIcinde<Frm_Secim>([](Frm_Secim& p) { Q_EMIT p.SPR_TANIM()->table()->cellDoubleClicked(0, 0); });
    const TanimSecimSonucu& secilen = TanimSec(QStringLiteral("Öğretmen"));
    EXPECT_TRUE(secilen.Secildi);
    EXPECT_EQ(secilen.Deger1, QStringLiteral("Ahmet Kaya"));
    EXPECT_EQ(secilen.Deger3, QStringLiteral("Kaya"));

    // The earlier choice does not survive a showing closed with "ÇIKIŞ".
    test::ModalIcinde<Frm_Secim>([](Frm_Secim& p) { p.cmdCikis()->click(); });
    const TanimSecimSonucu& bos = TanimSec(QStringLiteral("Öğretmen"));
    EXPECT_FALSE(bos.Secildi);
    EXPECT_TRUE(bos.Deger1.isEmpty());
    EXPECT_TRUE(bos.Deger2.isEmpty());
    EXPECT_TRUE(bos.Deger3.isEmpty());
    // The kind stays set after an exit; the chosen flag and the three values are what get cleared.
    EXPECT_EQ(bos.Tur, QStringLiteral("Öğretmen"));
}

TEST_F(TanimSecimiTest, AnUnknownKindClosesAtOnceWithNothingChosen)
{
    // A leftover choice is planted first, so the checks below show that opening the form clears it
    // even when it cannot list anything.
    gTanimSecimi().Secildi = true;
    gTanimSecimi().Deger1 = QStringLiteral("eski");
    gTanimSecimi().Tur = QStringLiteral("Sınıf");
    Frm_Secim p;
    // No action is queued for this showing: if the form did not close itself, exec() would wait
    // here and the test would hang.
    EXPECT_EQ(p.exec(), QDialog::Rejected);
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(gTanimSecimi().Secildi);
    EXPECT_TRUE(gTanimSecimi().Deger1.isEmpty());
}

TEST_F(TanimSecimiTest, WorkplaceSearchMatchesTheBeginningInTurkishCapitals)
{
    gTanimSecimi().Tur = QStringLiteral("İşletme");
    Frm_Secim p;
    ASSERT_TRUE(p.FormuYukle());
    EXPECT_EQ(p.windowTitle(), QStringLiteral("İŞLETME SEÇİMİ"));
    EXPECT_EQ(p.SPR_TANIM()->maxCols(), 1);
    ASSERT_EQ(kolon(*p.SPR_TANIM(), 1),
              QStringList({QStringLiteral("aybars ltd"), QStringLiteral("AYDIN MOTOR"), QStringLiteral("Çiftçi Tarım"),
                           QStringLiteral("Isparta Un"), QStringLiteral("İstanbul Cam")}));

    // Both the typed text and the names are compared in Turkish capitals: "ıs" becomes "IS" and
    // finds Isparta, while "is" becomes "İS" and finds İstanbul.
    const struct {
        int kutu;
        const char* yazilan;
        int satir;  // expected active row; 0: the cursor stays on row 4
    } durumlar[] = {
        {1, "ay", 1},   // the first match wins; the later AYDIN is not looked at
        {1, "AYD", 2}, {1, "çi", 3}, {1, "ıs", 4}, {1, "is", 5}, {1, "xyz", 0},
        {0, "3", 3},    // box 0 searches the row numbers
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        // Puts the cursor back on row 4 before each case, so that a search without a match can be
        // told by the cursor not having moved.
        p.SPR_TANIM()->goToCell(4, 1);
        p.TXT_SEARCH(d.kutu)->setText(QString::fromUtf8(d.yazilan));
        // QLineEdit emits textEdited for typing but not for setText, so the signal the search
        // listens to is sent by hand.
        Q_EMIT p.TXT_SEARCH(d.kutu)->textEdited(p.TXT_SEARCH(d.kutu)->text());
        EXPECT_EQ(p.SPR_TANIM()->activeRow(), d.satir == 0 ? 4 : d.satir);
    }
}

TEST_F(TanimSecimiTest, NamesWithWildcardsAreMatchedAsText)
{
    yilaEkle(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi) VALUES (?)"), {QStringLiteral("%100 Doğal")});
    // Taken as LIKE wildcards, either sign would return all six workplaces. As plain text, "%"
    // finds the one name that begins with it and "_" finds none.
    for (const QString& harf : {QStringLiteral("%"), QStringLiteral("_")}) {
        SCOPED_TRACE(harf.toStdString());
        const std::vector<TanimSatiri> satirlar = TanimListesiOku(ogrenciDb(), QStringLiteral("İşletme"), harf);
        ASSERT_EQ(satirlar.size(), harf == QLatin1String("%") ? 1u : 0u);
    }
}

TEST_F(TanimSecimiTest, FieldPickerListsEachFieldOnceAndAClickChoosesIt)
{
    for (const QVariant& bolum : {QVariant(QStringLiteral("Elektrik")), QVariant(QStringLiteral("Bilişim")),
                                  QVariant(QStringLiteral("Çocuk Gelişimi")), QVariant(QStringLiteral("Bilişim")),
                                  QVariant(QStringLiteral("Cilt Bakımı"))})
        yilaEkle(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, ogr_bolum_adi) VALUES (?, ?)"),
                 {QStringLiteral("1"), bolum});
    // Five rows hold four different fields, as Bilişim stands in two of them, and the reader gives
    // each once in Turkish order, with Cilt before Çocuk.
    EXPECT_EQ(BolumListesiOku(ogrenciDb()),
              QStringList({QStringLiteral("Bilişim"), QStringLiteral("Cilt Bakımı"), QStringLiteral("Çocuk Gelişimi"),
                           QStringLiteral("Elektrik")}));

    Frm_BolumSec p;
    p.FormuYukle();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("ALAN BİLGİLERİ"));
    EXPECT_EQ(p.vaSpread1()->text(0, 1), QStringLiteral("BÖLÜM ADI"));
    ASSERT_EQ(p.vaSpread1()->maxRows(), 4);
    // Table row 1 is grid row 2, which is "Cilt Bakımı". A single click is enough to choose and
    // close here.
    Q_EMIT p.vaSpread1()->table()->cellClicked(1, 0);
    EXPECT_EQ(p.Ogr_Bolum(), QStringLiteral("Cilt Bakımı"));
    EXPECT_EQ(p.result(), QDialog::Accepted);
}

TEST_F(TanimSecimiTest, FieldPickerClosedWithExitAfterAChoiceGivesNothing)
{
    yilaEkle(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, ogr_bolum_adi) VALUES (?, ?)"),
             {QStringLiteral("1"), QStringLiteral("Bilişim")});
    Frm_BolumSec p;
    test::ModalIcinde<Frm_BolumSec>([](Frm_BolumSec& w) { Q_EMIT w.vaSpread1()->table()->cellClicked(0, 0); });
    p.exec();
    ASSERT_EQ(p.Ogr_Bolum(), QStringLiteral("Bilişim"));
    // Integer division, so the frame must be at least 266 wide.
    EXPECT_GE(p.Frame1()->width(), 4000 / 15);

    // The same form object is shown again, so the field chosen in the first showing has to be
    // dropped by the form itself.
    test::ModalIcinde<Frm_BolumSec>([](Frm_BolumSec& w) { w.Command1()->click(); });
    p.exec();
    EXPECT_TRUE(p.Ogr_Bolum().isEmpty());
}

}  // namespace
