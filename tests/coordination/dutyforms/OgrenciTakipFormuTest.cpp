// The follow-up form: the weeks of a month, the pattern days of a week, which students a week
// lists, the page groups and the barcodes of the printed form, and the window.
#include "tests/support/TestSupport.h"
#include "coordination/dutyforms/OgrenciTakipFormu.h"
#include "coordination/dutyforms/Frm_OgretmenIsletmeOgrenciTakipFormu.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "tests/coordination/dutyforms/RehberlikTestOrtami.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/IsletmeAdiYazimlari.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <array>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// The weekday digits of a month, with "X" on the given days.
QString takvimMetni(int yil, int ay, const QList<int>& sayilmayan = {})
{
    // One character per day of the month, so day g sits at index g - 1. Qt counts Monday as 1 and
    // Sunday as 7: October 2017 starts on a Sunday, and its text begins "71234567".
    QString s;
    for (int g = 1; g <= QDate(yil, ay, 1).daysInMonth(); ++g)
        s += sayilmayan.contains(g) ? QStringLiteral("X") : QString::number(QDate(yil, ay, g).dayOfWeek());
    return s;
}

// 1 October 2017 is a Sunday, so week 1 opens on Monday the 2nd. The Mondays 2, 9, 16, 23 and 30
// give the five weeks expected here.
TEST(TakipHaftalariTest, FirstWeekdayOpensWeekOneAndEachMondayTheNext)
{
    std::vector<TakipHaftasi> h = TakipHaftalari(2017, 10, takvimMetni(2017, 10));
    ASSERT_EQ(h.size(), 5u);
    EXPECT_EQ(h[0].metin, QStringLiteral("1.Hafta (02.10.2017)"));
    EXPECT_EQ(h[1].metin, QStringLiteral("2.Hafta (09.10.2017)"));
    EXPECT_EQ(h[1].baslangic, QDate(2017, 10, 9));
    // A first Monday that does not count moves week 1 to the Tuesday.
    h = TakipHaftalari(2017, 10, takvimMetni(2017, 10, {2}));
    EXPECT_EQ(h[0].metin, QStringLiteral("1.Hafta (03.10.2017)"));
    EXPECT_EQ(h[1].metin, QStringLiteral("2.Hafta (09.10.2017)"));
    // A month without weekdays (or without calendar) has no week.
    EXPECT_TRUE(TakipHaftalari(2017, 10, QString(31, u'X')).empty());
    EXPECT_TRUE(TakipHaftalari(2017, 10, QString()).empty());
}

// Puts the session on January 2025 with one holiday and two day patterns, the ground for all the
// expected dates below. The tests add their own students before they load a list.
class OgrenciTakipTesti : public RehberlikTesti {
protected:
    void SetUp() override
    {
        RehberlikTesti::SetUp();
        // Taken before GorevFormuAySec picks another month. TearDown writes the values back by
        // index, so the order here must stay month row, year, month.
        m_eski = {oturum().gIslemAySirasi, oturum().gIslemYili, oturum().gIslemAyi};
        // 8 January 2025 is a Wednesday. It stays among the pattern days, but its text gains a
        // third line, TATİL.
        takvim({{QDate(2025, 1, 8), u'T'}});
        const DonemAyTablosu& aylar = donemAyTablosu();
        // The month table is read from index 1, so 0 can stand for "not found" in m_ocak. In that
        // case the assertion below ends SetUp and GoogleTest skips the test body, while TearDown
        // still runs with m_eski already filled.
        for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
            if (aylar.gYilKodu[static_cast<size_t>(i)] == 2025 && aylar.gAyKodu[static_cast<size_t>(i)] == 1)
                m_ocak = i;
        }
        ASSERT_GT(m_ocak, 0);
        GorevFormuAySec(m_ocak);
        gunKodu(QStringLiteral("K1"), QStringLiteral("1010100"));  // Monday, Wednesday, Friday
        gunKodu(QStringLiteral("K5"), QStringLiteral("1111100"));  // every weekday
    }
    void TearDown() override
    {
        oturum().gIslemAySirasi = m_eski[0];
        oturum().gIslemYili = m_eski[1];
        oturum().gIslemAyi = m_eski[2];
        RehberlikTesti::TearDown();
    }
    // Writes one student. The dates are ddMMyyyy without separators, and an empty cikis means no
    // leaving date. ad is the teacher's first name, not the student's; the surname is fixed to
    // Kaya.
    static void ogrenci(const QString& no, const QString& isletme, const QString& kod, const QString& giris,
                        const QString& cikis = QString(), const QString& ad = QStringLiteral("Ali"))
    {
        Ogrenci o;
        o.no = no;
        o.ogretmenAdi = ad;
        o.ogretmenSoyadi = QStringLiteral("Kaya");
        o.isletme = isletme;
        o.gunKodu = kod;
        o.giris = giris;
        o.cikis = cikis;
        ogrenciYaz(o);
    }
    // Returns a reference into the list's own patterns, so read it before the list changes. An
    // unknown code throws, which fails the test instead of comparing against nothing.
    static const TakipDeseni& desen(const OgrenciTakipListesi& l, const QString& kod)
    {
        for (const TakipDeseni& d : l.desenler)
            if (d.kod == kod)
                return d;
        throw std::runtime_error("desen yok");
    }
    std::array<int, 3> m_eski{};
    int m_ocak = 0;
};

// The first block reads the patterns with no week chosen, which shows that ListeleriYukle starts
// on week 1. K1 has no Monday in that week, so Wednesday and Friday move up to the first two
// places and the third stays empty.
TEST_F(OgrenciTakipTesti, PatternDaysOfTheChosenWeek)
{
    OgrenciTakipListesi l(db());
    l.ListeleriYukle();
    ASSERT_GE(l.haftalar.size(), 2u);
    EXPECT_EQ(l.haftalar[0].metin, QStringLiteral("1.Hafta (01.01.2025)"));
    EXPECT_EQ(l.haftalar[1].metin, QStringLiteral("2.Hafta (06.01.2025)"));
    // Week 1 starts on a Wednesday: Wednesday to Friday only.
    EXPECT_EQ(desen(l, QStringLiteral("K1")).tarihler,
              (std::array<QString, 3>{QStringLiteral("01.01.2025\nÇARŞAMBA"), QStringLiteral("03.01.2025\nCUMA"),
                                      QString()}));
    // The index counts from 0, so this is the week of 6 January. The pattern dates must follow
    // without loading the lists again.
    l.HaftaSec(1);
    EXPECT_EQ(desen(l, QStringLiteral("K1")).tarihler,
              (std::array<QString, 3>{QStringLiteral("06.01.2025\nPAZARTESİ"), QStringLiteral("08.01.2025\nÇARŞAMBA\nTATİL"),
                                      QStringLiteral("10.01.2025\nCUMA")}));
    // Five workplace days keep the first three.
    EXPECT_EQ(desen(l, QStringLiteral("K5")).tarihler[2], QStringLiteral("08.01.2025\nÇARŞAMBA\nTATİL"));
}

// The day that decides is the first day of the chosen week, 6 January. Student 2 enters on the 7th
// and is left out, student 4 leaves on the 8th and is kept, and student 5 is left out for lack of
// an entry date.
TEST_F(OgrenciTakipTesti, StudentsAtWorkOnTheWeeksStartAreListed)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("Alfa"), QStringLiteral("K1"), QStringLiteral("01092024"));
    ogrenci(QStringLiteral("2"), QStringLiteral("Alfa"), QStringLiteral("K1"), QStringLiteral("07012025"));  // starts Tuesday
    ogrenci(QStringLiteral("3"), QStringLiteral("Alfa"), QStringLiteral("K1"), QStringLiteral("01092024"),
            QStringLiteral("03012025"));  // left the Friday before
    ogrenci(QStringLiteral("4"), QStringLiteral("Alfa"), QStringLiteral("K1"), QStringLiteral("01092024"),
            QStringLiteral("08012025"));  // leaves during the week
    ogrenci(QStringLiteral("5"), QStringLiteral("Alfa"), QStringLiteral("K1"), QString());  // no entry date
    ogrenci(QStringLiteral("6"), QStringLiteral("Beta"), QStringLiteral("K5"), QStringLiteral("01092024"));
    OgrenciTakipListesi l(db());
    l.ListeleriYukle();
    l.HaftaSec(1);
    l.OGRENCI_GOSTER();
    QStringList numaralar;
    for (const TakipOgrencisi& o : l.ogrenciler)
        numaralar << o.numara;
    EXPECT_EQ(numaralar, (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("6")}));
    // The page key joins teacher, workplace and pattern code. Students who share all three share a
    // page of the printed form.
    EXPECT_EQ(l.ogrenciler[0].sayfaAnahtari, QStringLiteral("Ali Kaya Alfa K1"));
    EXPECT_EQ(l.ogrenciler[0].tarihler, desen(l, QStringLiteral("K1")).tarihler);
    // Nothing ticked in one of the lists: the list stays as it was.
    for (TakipSecimi& i : l.isletmeler)
        i.isaretli = false;
    l.OGRENCI_GOSTER();
    EXPECT_EQ(l.ogrenciler.size(), 3u);
}

TEST_F(OgrenciTakipTesti, PageGroupsAndTheMonthsBarcode)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("Alfa"), QStringLiteral("K1"), QStringLiteral("01092024"));
    ogrenci(QStringLiteral("2"), QStringLiteral("Alfa"), QStringLiteral("K1"), QStringLiteral("01092024"));
    ogrenci(QStringLiteral("3"), QStringLiteral("Beta"), QStringLiteral("K1"), QStringLiteral("01092024"));
    OgrenciTakipListesi l(db());
    l.ListeleriYukle();
    l.HaftaSec(1);
    l.OGRENCI_GOSTER();
    const report::Document belge = OgrenciTakipSayfalari(l, true);
    // Three students make two pages, because the two at Alfa have the same page key.
    ASSERT_EQ(belge.pageCount(), 2);
    EXPECT_EQ(belge.page(0).find(QStringLiteral("FLD_ISLETME"))->text, QStringLiteral("Alfa"));
    EXPECT_EQ(belge.page(1).find(QStringLiteral("FLD_ISLETME"))->text, QStringLiteral("Beta"));
    // Row numbers start again on each page: this student is third in the list but first at Beta.
    EXPECT_EQ(belge.page(1).find(QStringLiteral("FLD_SIRA"))->text, QStringLiteral("1"));
    const QString alfa = belge.page(0).find(QStringLiteral("fldBarkodNo"))->text;
    const QString beta = belge.page(1).find(QStringLiteral("fldBarkodNo"))->text;
    EXPECT_EQ(alfa.size(), 10);
    EXPECT_NE(alfa, beta);
    // Another week of the month: the same code; the next month: another.
    l.HaftaSec(2);
    l.OGRENCI_GOSTER();
    // belge was built for the week of 6 January and this one for the week after, so an equal code
    // shows that the week plays no part in it.
    EXPECT_EQ(OgrenciTakipSayfalari(l, true).page(0).find(QStringLiteral("fldBarkodNo"))->text, alfa);
    GorevFormuAySec(m_ocak + 1);
    // The weeks are loaded again after the month changes, so that the students are chosen by a
    // week of the new month.
    l.HaftalariYukle();
    l.OGRENCI_GOSTER();
    EXPECT_NE(OgrenciTakipSayfalari(l, true).page(0).find(QStringLiteral("fldBarkodNo"))->text, alfa);

    report::Collector c(QStringLiteral("takip"));
    // belge still holds the pages of the week of 6 January, although the list has moved on to the
    // next month. That is why the PDF is expected to show PAZARTESİ and TATİL.
    c.append(belge);
    const TempFolder gecici; // its own folder: tests of this file run side by side
    const QString yol = gecici.file(QStringLiteral("ogrenci_takip.pdf"));
    ASSERT_TRUE(c.writePdf(yol));
    const QString metin = pdfText(yol);
    QFile::remove(yol);
    // The title appears once per page, so two pages give two.
    EXPECT_EQ(metin.count(QStringLiteral("İŞLETMELERDE BECERİ EĞİTİMİ ÖĞRENCİ TAKİP FORMU")), 2);
    EXPECT_TRUE(metin.contains(QStringLiteral("PAZARTESİ")));
    EXPECT_TRUE(metin.contains(QStringLiteral("TATİL")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Eğitim Sorumlusu / İşletme Yetkilisi")));
    EXPECT_TRUE(metin.contains(alfa));
}

TEST_F(OgrenciTakipTesti, WindowOpensWithTheWeeksAndListsOnRequest)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("Alfa"), QStringLiteral("K1"), QStringLiteral("01092024"));
    Frm_OgretmenIsletmeOgrenciTakipFormu w;
    auto* hafta = w.findChild<QComboBox*>(QStringLiteral("CMB_HAFTA"));
    ASSERT_NE(hafta, nullptr);
    EXPECT_EQ(hafta->itemText(1), QStringLiteral("2.Hafta (06.01.2025)"));
    // Changing the index in code has to reach the window's list just as a choice by the user
    // would.
    hafta->setCurrentIndex(1);
    EXPECT_EQ(w.liste().hafta, 1);
    w.OGRENCI_GOSTER();
    auto* ogrenciler = w.findChild<grid::SpreadGrid*>(QStringLiteral("SPR_OGRENCI"));
    ASSERT_NE(ogrenciler, nullptr);
    EXPECT_EQ(ogrenciler->maxRows(), 1);
    // Column 9 of the student's row holds the first pattern day, which for K1 in this week is the
    // Monday.
    EXPECT_EQ(ogrenciler->text(1, 9), QStringLiteral("06.01.2025\nPAZARTESİ"));
}

// A workplace typed in two letter cases is one row of the workplace list, in Turkish order, and
// ticking it lists the students of both spellings; "INCE USTA" is another workplace.
TEST_F(OgrenciTakipTesti, AWorkplaceTypedInTwoLetterCasesIsOneRowWithAllItsStudents)
{
    // Numbers run on in the order of writing, so the two spellings of a pair get neighbouring
    // numbers: 1 and 2, 3 and 4, 5 and 6. The separate workplace gets 7.
    int no = 0;
    for (const IsletmeAdiYazimi& y : kAyniIsletmeYazimlari)
        for (const char* ad : {y.kayitli, y.yazilan})
            ogrenci(QString::number(++no), QString::fromUtf8(ad), QStringLiteral("K1"),
                    QStringLiteral("01092024"));
    ogrenci(QString::number(++no), QString::fromUtf8(kBaskaIsletme.yazilan), QStringLiteral("K1"),
            QStringLiteral("01092024"));
    OgrenciTakipListesi l(db());
    l.ListeleriYukle();
    l.HaftaSec(1);
    QStringList satirlar;
    for (size_t i = 0; i < l.isletmeler.size(); ++i) {
        // Exactly one workplace is ticked per round, so the numbers collected belong to that row
        // alone.
        for (size_t j = 0; j < l.isletmeler.size(); ++j)
            l.isletmeler[j].isaretli = j == i;
        l.OGRENCI_GOSTER();
        QStringList numaralar;
        for (const TakipOgrencisi& o : l.ogrenciler)
            numaralar << o.numara;
        // Upper case by Turkish rules makes the result independent of which spelling the row
        // shows.
        satirlar << TurkceBuyukHarf(l.isletmeler[i].ad) + u':' + numaralar.join(u',');
    }
    EXPECT_EQ(satirlar,
              (QStringList{QStringLiteral("INCE USTA:7"), QStringLiteral("IŞIK:5,6"),
                           QStringLiteral("İPEK HALI:3,4"), QStringLiteral("YILDIZ OTO:1,2")}));
}

}  // namespace
}  // namespace nuvri::test
