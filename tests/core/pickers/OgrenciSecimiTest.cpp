// The student picker over a small students table.
#include "core/pickers/Frm_AdSoyadSec.h"
#include "core/pickers/OgrenciSecimi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/pickers/SecimTestDestegi.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>

using namespace nuvri;

namespace {

// Adds seven students to the databases that SecimTesti opens. The helpers fill the picker in
// letter mode and read a grid column back as a list, so a test can compare content and order in
// one step.
class OgrenciSecimiTest : public test::SecimTesti {
protected:
    void SetUp() override
    {
        // Has to run first: it opens the year database that ogrenciEkle writes to.
        SecimTesti::SetUp();
        const QStringList ogrenciler[] = {
            {QStringLiteral("0042"), QStringLiteral("Çağla"), QStringLiteral("KAYA"), QStringLiteral("11-A"), QStringLiteral("Bilişim")},
            {QStringLiteral("101"), QStringLiteral("Cemre"), QStringLiteral("Kara"), QStringLiteral("10-B"), QStringLiteral("Elektrik")},
            {QStringLiteral("7"), QStringLiteral("Ali"), QStringLiteral("KARTAL"), QStringLiteral("12-A"), QStringLiteral("Bilişim")},
            {QStringLiteral("0100"), QStringLiteral("ılgaz"), QStringLiteral("Demir"), QStringLiteral("11-B"), QStringLiteral("Elektrik")},
            {QStringLiteral("55"), QStringLiteral("İpek"), QStringLiteral("Öztürk"), QStringLiteral("10-A"), QStringLiteral("Bilişim")},
            {QStringLiteral("56"), QStringLiteral("Irmak"), QStringLiteral("Şen"), QStringLiteral("9-A"), QStringLiteral("Çocuk")},
            {QStringLiteral("60 "), QStringLiteral("Ayşe "), QStringLiteral("Yıldız "), QStringLiteral("9-B"), QStringLiteral("Çocuk")},
        };
        for (const QStringList& o : ogrenciler)
            ogrenciEkle(o);
        // The selected student is shared by the whole program, so a choice left by an earlier test
        // would still be there.
        seciliOgrenci().temizle();
    }

    // Expects five values in column order: number, first name, surname, class, field. A shorter
    // list would be read past its end by at().
    void ogrenciEkle(const QStringList& o)
    {
        yilaEkle(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                                "ogr_bolum_adi) VALUES (?, ?, ?, ?, ?)"),
                 {o.at(0), o.at(1), o.at(2), o.at(3), o.at(4)});
    }

    static QStringList kolon(const grid::SpreadGrid& g, int k)
    {
        QStringList metinler;
        // Grid rows count from 1, so the last row is maxRows() itself; an empty grid gives an
        // empty list.
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            metinler.append(g.text(satir, k));
        return metinler;
    }

    // The mode and the letter are set before the fill, which works from them. "*" lists everybody.
    static void harfleListele(Frm_AdSoyadSec& p, const QString& harf)
    {
        p.setOGR_BOLUM_OGRENCILER(false);
        p.setSearchStr(harf);
        p.FillOgrSpread();
    }
};

TEST_F(OgrenciSecimiTest, EverybodyIsListedByFirstNameOrBySurnameWithNumbersAsStored)
{
    Frm_AdSoyadSec p;
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Öğrenci Seçimi"));
    harfleListele(p, QStringLiteral("*"));
    const grid::SpreadGrid& g = *p.vaSpr_Ogr();
    // First names sort by the Turkish alphabet without regard to case: Çağla follows Cemre, and
    // both dotless names come before İpek, with ılgaz ahead of Irmak because l precedes r.
    EXPECT_EQ(kolon(g, 2), QStringList({QStringLiteral("Ali"), QStringLiteral("Ayşe"), QStringLiteral("Cemre"),
                                        QStringLiteral("Çağla"), QStringLiteral("ılgaz"), QStringLiteral("Irmak"),
                                        QStringLiteral("İpek")}));
    // The numbers follow their students and play no part in the order. Leading zeros stay, while
    // the stored "60 " comes back without its blank.
    EXPECT_EQ(kolon(g, 1), QStringList({QStringLiteral("7"), QStringLiteral("60"), QStringLiteral("101"),
                                        QStringLiteral("0042"), QStringLiteral("0100"), QStringLiteral("56"),
                                        QStringLiteral("55")}));
    EXPECT_EQ(g.text(2, 3), QStringLiteral("Yıldız"));
    EXPECT_EQ(g.text(4, 4), QStringLiteral("11-A"));

    // The click alone has to refill the list, as FillOgrSpread is not called here. `g` refers to
    // the picker's own grid and so sees the new rows: Kara, KARTAL and KAYA are ordered by their
    // third and fourth letters, whatever their case.
    p.Opt_Adi_Soyad(1)->click();
    EXPECT_EQ(kolon(g, 3), QStringList({QStringLiteral("Demir"), QStringLiteral("Kara"), QStringLiteral("KARTAL"),
                                        QStringLiteral("KAYA"), QStringLiteral("Öztürk"), QStringLiteral("Şen"),
                                        QStringLiteral("Yıldız")}));
}

TEST_F(OgrenciSecimiTest, ALetterOrAFieldListsOnlyItsStudents)
{
    Frm_AdSoyadSec p;
    // `bolum` decides whether `deger` is a field name or a first letter. Letters match either case
    // in Turkish pairs, so "I" finds ılgaz and Irmak but not İpek, and "i" finds İpek alone. The
    // last value holds quotes and must count as plain text, which no student has as a field.
    const struct {
        bool bolum;
        const char* deger;
        QStringList adlar;
    } durumlar[] = {
        {false, "Ç", {QStringLiteral("Çağla")}},
        {false, "c", {QStringLiteral("Cemre")}},
        {false, "I", {QStringLiteral("ılgaz"), QStringLiteral("Irmak")}},
        {false, "i", {QStringLiteral("İpek")}},
        {false, "Z", {}},
        {false, "%", {}},  // a wildcard is a letter like any other
        {true, "Bilişim", {QStringLiteral("Ali"), QStringLiteral("Çağla"), QStringLiteral("İpek")}},
        {true, "çocuk", {QStringLiteral("Ayşe"), QStringLiteral("Irmak")}},
        {true, "x' OR '1'='1", {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.deger);
        // One picker serves all the cases, so the mode is set again each time before the value
        // that goes with it.
        p.setOGR_BOLUM_OGRENCILER(d.bolum);
        (d.bolum ? p.setOgr_Bolumu(QString::fromUtf8(d.deger)) : p.setSearchStr(QString::fromUtf8(d.deger)));
        p.FillOgrSpread();
        EXPECT_EQ(kolon(*p.vaSpr_Ogr(), 2), d.adlar);
    }
}

TEST_F(OgrenciSecimiTest, AListThatCannotBeReadEndsQuietlyWithThePointerRestored)
{
    Frm_AdSoyadSec p;
    harfleListele(p, QStringLiteral("*"));
    ASSERT_EQ(p.vaSpr_Ogr()->maxRows(), 7);
    // Makes the next read fail while the picker still shows seven rows; those must go too, or the
    // old list would pass for a fresh one.
    VeritabaniKapat();
    harfleListele(p, QStringLiteral("*"));
    EXPECT_EQ(p.vaSpr_Ogr()->maxRows(), 0);
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    // The busy pointer is raised one level at most, and a depth of 0 shows that the failing fill
    // also lowered it again.
    EXPECT_EQ(m_dialoglar.maxBusyDepth(), 1);
    EXPECT_EQ(m_dialoglar.busyDepth(), 0);
}

TEST_F(OgrenciSecimiTest, SearchSelectsTheFirstRowThatBeginsWithTheTypedTextCaseCounting)
{
    Frm_AdSoyadSec p;
    // Surname order is chosen before the fill, which fixes the rows: Demir 1, Kara 2, KARTAL 3,
    // KAYA 4, Öztürk 5, Şen 6, Yıldız 7.
    p.Opt_Adi_Soyad(1)->setChecked(true);
    harfleListele(p, QStringLiteral("*"));
    // Box 0 searches first names and box 1 surnames, both over the surname order. "ıl" therefore
    // finds ılgaz on row 1, the row of Demir, and "İp" finds İpek on row 5, while "Il" finds
    // nothing because case counts here, unlike in the letter lists.
    const struct {
        int kutu;
        const char* yazilan;
        int satir;  // 0: no match, the active row stays on row 7
    } durumlar[] = {
        {1, "KA", 3},  // KARTAL; Kara does not match in capitals, KAYA comes later
        {1, "Ka", 2}, {1, "ka", 0}, {1, "Ş", 6}, {0, "ıl", 1}, {0, "Il", 0}, {0, "İp", 5},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        // Each case starts from row 7, which none of the texts matches, so a search without a
        // match can be told from one that moved the row.
        p.vaSpr_Ogr()->goToCell(7, 1);
        p.Txt_SearchAdi(d.kutu)->setText(QString::fromUtf8(d.yazilan));
        // setText() does not emit textEdited, which Qt keeps for typing by the user, so the signal
        // is sent by hand.
        Q_EMIT p.Txt_SearchAdi(d.kutu)->textEdited(p.Txt_SearchAdi(d.kutu)->text());
        EXPECT_EQ(p.vaSpr_Ogr()->activeRow(), d.satir == 0 ? 7 : d.satir);
    }
}

TEST_F(OgrenciSecimiTest, OkTakesTheActiveRowAndHidesThePicker)
{
    Frm_AdSoyadSec p;
    QStringList gosterilen;
    int fihrist = 0;
    QObject::connect(&p, &Frm_AdSoyadSec::ogrenciSecildi, [&](const QString& no) { gosterilen.append(no); });
    QObject::connect(&p, &Frm_AdSoyadSec::fihristKapandi, [&] { ++fihrist; });
    harfleListele(p, QStringLiteral("*"));
    // Enter on row 4 must do the same as OK. In first-name order that row is Çağla, after Ali,
    // Ayşe and Cemre.
    test::ModalIcinde<Frm_AdSoyadSec>([](Frm_AdSoyadSec& w) {
        w.vaSpr_Ogr()->goToCell(4, 2);
        Q_EMIT w.vaSpr_Ogr()->enterPressed(4, 2);
    });
    EXPECT_EQ(p.exec(), QDialog::Accepted);
    EXPECT_FALSE(p.isVisible());
    const SeciliOgrenci& s = seciliOgrenci();
    EXPECT_EQ(s.gSeciliOgrNo, QStringLiteral("0042"));
    EXPECT_EQ(s.gSeciliOgrAdi, QStringLiteral("Çağla"));
    EXPECT_EQ(s.gSeciliOgrSoyadi, QStringLiteral("KAYA"));
    EXPECT_EQ(p.Ogr_No(), QStringLiteral("0042"));
    EXPECT_EQ(gosterilen, QStringList({QStringLiteral("0042")}));
    EXPECT_EQ(fihrist, 1);

    // Hidden, not closed: the order choice and the search texts are still there.
    p.Opt_Adi_Soyad(1)->setChecked(true);
    p.Txt_SearchAdi(1)->setText(QStringLiteral("Ka"));
    test::ModalIcinde<Frm_AdSoyadSec>([](Frm_AdSoyadSec& w) { w.Command12()->click(); });
    p.exec();
    EXPECT_TRUE(p.Opt_Adi_Soyad(1)->isChecked());
    EXPECT_EQ(p.Txt_SearchAdi(1)->text(), QStringLiteral("Ka"));
}

TEST_F(OgrenciSecimiTest, OkOnAnEmptyListKeepsTheChoiceAndExitForgetsIt)
{
    // Sets the shared choice directly, so the picker itself has not chosen anybody yet.
    seciliOgrenci() = SeciliOgrenci{QStringLiteral("55"), QStringLiteral("İpek"), QStringLiteral("Öztürk")};
    Frm_AdSoyadSec p;
    harfleListele(p, QStringLiteral("Z"));
    ASSERT_EQ(p.vaSpr_Ogr()->maxRows(), 0);
    // With no rows there is nothing to take. The shared choice stays at 55, while the picker's own
    // values read "0" and empty: the two are kept apart.
    p.Command5()->click();
    EXPECT_EQ(seciliOgrenci().gSeciliOgrNo, QStringLiteral("55"));
    EXPECT_EQ(seciliOgrenci().gSeciliOgrSoyadi, QStringLiteral("Öztürk"));
    EXPECT_EQ(p.Ogr_No(), QStringLiteral("0"));
    EXPECT_TRUE(p.Ogr_Adi().isEmpty());

    harfleListele(p, QStringLiteral("*"));
    p.vaSpr_Ogr()->goToCell(1, 1);
    // Leaving by this button clears the shared choice even though row 1 is active.
    p.Command12()->click();
    EXPECT_FALSE(seciliOgrenci().secildi());
    EXPECT_TRUE(seciliOgrenci().gSeciliOgrAdi.isEmpty());
    EXPECT_EQ(p.Ogr_No(), QStringLiteral("0"));
}

TEST_F(OgrenciSecimiTest, TabStepsThroughTheRecordWindowsLetterTabsInLetterModeOnly)
{
    QTabBar sekmeler;
    for (const QString& harf : {QStringLiteral("*"), QStringLiteral("A"), QStringLiteral("Ç"), QStringLiteral("İ")})
        sekmeler.addTab(harf);
    int sekmeSinyali = 0;
    QObject::connect(&sekmeler, &QTabBar::currentChanged, [&] { ++sekmeSinyali; });
    sekmeler.setCurrentIndex(1);
    // Selecting the tab just above has already emitted the signal, so the count restarts here and
    // covers only the moves made by the picker.
    sekmeSinyali = 0;

    Frm_AdSoyadSec p;
    p.setHarfSekmeleri(&sekmeler);
    harfleListele(p, QStringLiteral("A"));

    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The key goes straight to the inner table, and sendEvent() returns after it is handled, so
    // the results can be checked at once and the event can live on the stack.
    QCoreApplication::sendEvent(p.vaSpr_Ogr()->table(), &tab);
    EXPECT_EQ(sekmeler.currentIndex(), 2);
    EXPECT_EQ(p.SearchStr(), QStringLiteral("Ç"));
    EXPECT_EQ(kolon(*p.vaSpr_Ogr(), 2), QStringList({QStringLiteral("Çağla")}));

    // `false` steps forward, here from tab 2 to tab 3; the return value tells whether the picker
    // is in letter mode and acted.
    EXPECT_TRUE(p.HarfSekmesiDegistir(false));
    EXPECT_EQ(sekmeler.currentIndex(), 3);
    // On the last tab the list is only filled again.
    ogrenciEkle({QStringLiteral("77"), QStringLiteral("İlker"), QStringLiteral("Tan"), QStringLiteral("9-A"), QString()});
    EXPECT_TRUE(p.HarfSekmesiDegistir(false));
    EXPECT_EQ(sekmeler.currentIndex(), 3);
    // İlker was inserted after the previous fill, so seeing that name proves the list was read
    // again although the tab did not move.
    EXPECT_EQ(kolon(*p.vaSpr_Ogr(), 2), QStringList({QStringLiteral("İlker"), QStringLiteral("İpek")}));

    // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with a modifier. It steps back from 3 to
    // 2.
    QKeyEvent geri(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::sendEvent(p.vaSpr_Ogr()->table(), &geri);
    EXPECT_EQ(sekmeler.currentIndex(), 2);
    // The record window's own tab handler is not run: it would open the picker again.
    EXPECT_EQ(sekmeSinyali, 0);

    p.setOGR_BOLUM_OGRENCILER(true);
    EXPECT_FALSE(p.HarfSekmesiDegistir(false));
    EXPECT_EQ(sekmeler.currentIndex(), 2);
}

TEST_F(OgrenciSecimiTest, RemovingAMatchClearsEveryRowOfThatNumberComparedAsNumbers)
{
    // The picker is handed only a pointer to this grid. Declared before the picker, the grid is
    // destroyed after it.
    grid::SpreadGrid aktarim;
    aktarim.setMaxCols(8);
    // Three spellings of 42, another number, an empty cell, two texts that are not numbers, and
    // 420, which merely begins with 42.
    const QStringList numaralar = {QStringLiteral("0042"),
                                   QStringLiteral("42"),
                                   QStringLiteral("0042 "),
                                   QStringLiteral("7"),
                                   QString(),
                                   QStringLiteral("12A"),
                                   QStringLiteral("012A"),
                                   QStringLiteral("420")};
    aktarim.setMaxRows(static_cast<int>(numaralar.size()));
    for (int satir = 1; satir <= numaralar.size(); ++satir) {
        aktarim.setText(satir, 1, QStringLiteral("1"));
        aktarim.setText(satir, 2, numaralar.at(satir - 1));
        aktarim.setText(satir, 7, QStringLiteral("Ad%1").arg(satir));
        aktarim.setText(satir, 8, QStringLiteral("Soyad%1").arg(satir));
    }
    Frm_AdSoyadSec p;

    // No grid, then a row without a number: nothing changes.
    p.cmd_temizle()->click();
    p.setAktarimIzgarasi(&aktarim);
    aktarim.goToCell(5, 1);
    // Set so that the refused click can be seen to leave the choice alone.
    seciliOgrenci().gSeciliOgrNo = QStringLiteral("0042");
    p.cmd_temizle()->click();
    ASSERT_EQ(m_dialoglar.messages().size(), 2);
    EXPECT_EQ(m_dialoglar.messages().at(0).message.text, QStringLiteral("Lütfen önce bir satır seçin."));
    EXPECT_EQ(m_dialoglar.messages().at(0).message.icon, ui::Icon::Warning);
    EXPECT_EQ(m_dialoglar.messages().at(1).message.text, QStringLiteral("Bu satırda öğrenci numarası yok."));
    EXPECT_EQ(aktarim.text(1, 7), QStringLiteral("Ad1"));
    EXPECT_EQ(seciliOgrenci().gSeciliOgrNo, QStringLiteral("0042"));

    // From the row of 42: the rows of "0042", "42" and "0042 "; 420 and the texts stay. From the
    // row of "12A": that text alone ("012A" is another text, not a number).
    const struct {
        // `temizlenen` adds up over the cases because they share one grid: rows 1 to 3 are still
        // clear when the second case adds row 6. Swapping the cases would break the expectations.
        int aktif;
        QList<int> temizlenen;
    } durumlar[] = {{2, {1, 2, 3}}, {6, {1, 2, 3, 6}}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.aktif);
        aktarim.goToCell(d.aktif, 3);
        p.cmd_temizle()->click();
        EXPECT_EQ(m_dialoglar.lastMessage().message.text,
                  QStringLiteral("Seçilen öğrencinin tüm satırları temizlendi."));
        EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Temizlendi"));
        for (int satir = 1; satir <= numaralar.size(); ++satir) {
            SCOPED_TRACE(satir);
            // A cleared row has its mark in column 1 set to "0" and both names emptied; the others
            // must keep "1" and their texts, which catches clearing too much as well as too
            // little.
            const bool temizlendi = d.temizlenen.contains(satir);
            EXPECT_EQ(aktarim.text(satir, 1),
                      temizlendi ? QStringLiteral("0") : QStringLiteral("1"));
            EXPECT_EQ(aktarim.text(satir, 7).isEmpty(), temizlendi);
            EXPECT_EQ(aktarim.text(satir, 8).isEmpty(), temizlendi);
        }
        EXPECT_FALSE(seciliOgrenci().secildi());
    }
}

}  // namespace
