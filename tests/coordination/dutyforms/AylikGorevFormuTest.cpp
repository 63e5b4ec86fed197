// The monthly duty form (Form 12): the filled and the empty list, its page groups, both duty
// models, the tracked forms of printed forms only, the two layouts as printed, the mail run and
// the window's refusal without a teacher.
#include "tests/support/TestSupport.h"
#include "coordination/dutyforms/AylikGorevFormu.h"
#include "coordination/dutyforms/koordinator_ogretmen_aylik_form.h"

#include "settings/teachers/OgretmenFoto.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "tests/coordination/dutyforms/RehberlikTestOrtami.h"
#include "tests/platform/report/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// The fixture holds the three cases the tests play against each other: Ali has students at two
// workplaces, Can at one, and Ece has neither a student nor a visit. Visits are left to each test,
// since they decide how many lines and page groups a list gets. The teacher list comes back in
// name order, so Ali, Can and Ece are rows 1, 2 and 3, which several tests use as fixed positions.
class AylikGorevFormuTesti : public RehberlikTesti {
protected:
    void SetUp() override
    {
        RehberlikTesti::SetUp();
        // The list takes its month from the session, which is shared state reached through
        // oturum() and outlives the test object. The old values are therefore kept before they are
        // overwritten and put back in TearDown.
        m_eskiYil = oturum().gIslemYili;
        m_eskiAy = oturum().gIslemAyi;
        // March 2024 has 31 days, so one visit a day at a single workplace already gives 31 lines,
        // and a few more at a second one push the list past one page group.
        oturum().gIslemYili = 2024;
        oturum().gIslemAyi = 3;
        koordinator(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Elektrik"), QStringLiteral("ali@okul"));
        koordinator(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Bilişim"), QStringLiteral("can@okul"));
        // Ece gets no student here. She has an address and can be ticked, yet her filled list
        // stays empty, which is what the tests on printed forms and on the mail run need.
        koordinator(QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("Bilişim"), QStringLiteral("ece@okul"));
        ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 1, 1);
        ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Beta"), 1, 2);
        ogrenciler(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), 1, 3);
    }
    void TearDown() override
    {
        oturum().gIslemYili = m_eskiYil;
        oturum().gIslemAyi = m_eskiAy;
        RehberlikTesti::TearDown();
    }

    // Ali: 31 visits at Alfa and 9 at Beta in March, one in April, one at Gama (no student of
    // his there); Can: two visits at Gama.
    static void kirkZiyaret()
    {
        // The days go in from the last to the first, so the ascending dates the tests expect must
        // come from the list's own sorting and not from the order of the rows.
        for (int gun = 31; gun >= 1; --gun)
            ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                    QDate(2024, 3, gun).toString(QStringLiteral("dd.MM.yyyy")));
        // Beta shares the days 1 to 9 with Alfa, which makes the workplace decide the order within
        // one day. The total in March for Ali is 31 + 9 = 40 lines. The times are given here so
        // that a test can tell that they reach the line.
        for (int gun = 1; gun <= 9; ++gun)
            ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Beta"),
                    QDate(2024, 3, gun).toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("13:00"),
                    QStringLiteral("14:30"));
        ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("02.04.2024"));
        ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Gama"), QStringLiteral("04.03.2024"));
        // The later date is stored first, again to show that the list sorts: the 5th must come out
        // ahead of the 12th.
        ziyaret(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), QStringLiteral("12.03.2024"));
        ziyaret(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), QStringLiteral("05.03.2024"));
    }

    // Builds the teacher list from the test database and ticks by first name alone, so two
    // teachers called Ali would both be ticked. Tests with such pairs pass an empty list and set
    // the ticks themselves by both names.
    static AylikGorevListesi liste(std::initializer_list<const char*> isaretliler)
    {
        AylikGorevListesi l(db());
        l.ogretmen_yukle();
        for (GorevFormuOgretmeni& o : l.ogretmenler)
            for (const char* ad : isaretliler)
                if (o.adi == QString::fromUtf8(ad))
                    o.isaretli = true;
        // The rows count from 1 and both ends belong to the range, so row r is ogretmenler[r - 1].
        // The range spans the whole list here, which leaves the ticks to decide who is listed.
        l.BAS_ROW = 1;
        l.BIT_ROW = static_cast<int>(l.ogretmenler.size());
        // These three texts are looked for later in the lines and on the printed page. The flags
        // for A5, the empty list and the barcode keep their defaults until a test sets them.
        l.secenekler.yardimci = QStringLiteral("Veli Yardımcı");
        l.secenekler.listeTarihi = QStringLiteral("29.03.2024");
        l.secenekler.ayMetni = QStringLiteral("2024/MART");
        return l;
    }

    // How many lines each page-group key holds, in order.
    static QList<QPair<QString, int>> gruplar(const std::vector<AylikGorevSatiri>& spr)
    {
        // A line is compared with the group before it and with no earlier one, so a key that
        // returns after another opens a new entry: keys A, A, B, A give A 2, B 1, A 1. Comparing
        // the whole result thus also proves that the lines of a group stand together.
        QList<QPair<QString, int>> g;
        for (const AylikGorevSatiri& s : spr) {
            if (g.isEmpty() || g.last().first != s.anahtar)
                g.append({s.anahtar, 0});
            ++g.last().second;
        }
        return g;
    }

    // Sends the pages through the collector into a real PDF and reads the text back, so the tests
    // check what is printed and not what the document object holds.
    static QString pdfMetni(const report::Document& belge, const QString& ad)
    {
        report::Collector c(ad);
        c.append(belge);
        const TempFolder gecici; // its own folder: tests of this file run side by side
        const QString yol = gecici.file(ad + QStringLiteral(".pdf"));
        // A fatal ASSERT can't be used in a function that returns a value, so a failed write is
        // recorded as a plain failure and the function goes on.
        EXPECT_TRUE(c.writePdf(yol));
        const QString metin = pdfText(yol);
        QFile::remove(yol);
        return metin;
    }

    int m_eskiYil = 0;
    int m_eskiAy = 0;
};

// Follows 40 lines of Ali and 2 of Can through the grouping. An A4 group takes 38 lines, so Ali's
// split into 38 + 2; an A5 group takes 20, so they split into 20 + 20. The number at the end of
// the key starts again at 001 for each teacher.
TEST_F(AylikGorevFormuTesti, FilledListGroupsLinesByTeacherDateAndWorkplace)
{
    kirkZiyaret();
    AylikGorevListesi l = liste({"Ali", "Can"});
    l.Dolu_Liste();
    EXPECT_EQ(l.Tarih1, QDate(2024, 3, 1));
    EXPECT_EQ(l.Tarih2, QDate(2024, 3, 31));
    EXPECT_EQ(gruplar(l.Spr), (QList<QPair<QString, int>>{{QStringLiteral("Ali Kaya 001"), 38},
                                                         {QStringLiteral("Ali Kaya 002"), 2},
                                                         {QStringLiteral("Can Demir 001"), 2}}));
    // The first day has both workplaces, Alfa first; April and Gama (no student of Ali) are out.
    EXPECT_EQ(l.Spr[0].tarih, QStringLiteral("01.03.2024"));
    EXPECT_EQ(l.Spr[0].isletme, QStringLiteral("Alfa"));
    EXPECT_EQ(l.Spr[1].isletme, QStringLiteral("Beta"));
    EXPECT_EQ(l.Spr[1].gidis, QStringLiteral("13:00"));
    EXPECT_EQ(l.Spr[1].donus, QStringLiteral("14:30"));
    // Days 1 to 9 give two lines each and days 10 to 31 one each, 18 + 22 = 40, so index 39 is
    // Ali's last line and index 40 is Can's first.
    EXPECT_EQ(l.Spr[39].tarih, QStringLiteral("31.03.2024"));
    for (const AylikGorevSatiri& s : l.Spr) {
        if (s.ogretmen == QStringLiteral("Ali Kaya"))
            EXPECT_NE(s.isletme, QStringLiteral("Gama"));
        EXPECT_EQ(s.yardimci, QStringLiteral("Veli Yardımcı"));
    }
    EXPECT_EQ(l.Spr[40].tarih, QStringLiteral("05.03.2024"));
    // One type "03" code per teacher and month, asked again with the same code.
    EXPECT_EQ(l.Spr[0].barkod.size(), 10);
    EXPECT_EQ(l.Spr[0].barkod, l.Spr[39].barkod);
    EXPECT_NE(l.Spr[0].barkod, l.Spr[40].barkod);
    const QString ilk = l.Spr[0].barkod;
    // Runs the same list object again with another paper size. The counts below also show that the
    // second run replaces the lines of the first, and the unchanged code shows that changing the
    // layout does not take a new tracked form.
    l.secenekler.a5 = true;
    l.Dolu_Liste();
    EXPECT_EQ(l.Spr[0].barkod, ilk);
    EXPECT_EQ(gruplar(l.Spr), (QList<QPair<QString, int>>{{QStringLiteral("Ali Kaya 001"), 20},
                                                         {QStringLiteral("Ali Kaya 002"), 20},
                                                         {QStringLiteral("Can Demir 001"), 2}}));
    // The range narrows the list to one teacher.
    l.BAS_ROW = l.BIT_ROW = 2;
    // Ali is still ticked but lies outside the range, so a teacher needs both the tick and a row
    // within BAS_ROW to BIT_ROW to be listed.
    l.Dolu_Liste();
    // This one is fatal because the next line reads the first element, which an empty list does
    // not have.
    ASSERT_EQ(l.Spr.size(), 2u);
    EXPECT_EQ(l.Spr[0].ogretmen, QStringLiteral("Can Demir"));
}

// By plain character codes Ç comes after Z, which would put Çetin behind Ece and Çamlık behind
// Defne. The rows are stored in the wrong order on purpose, and Ece has the earliest date of all,
// so her last place shows that the teacher's name counts before the date.
TEST_F(AylikGorevFormuTesti, LinesSortTeachersAndWorkplacesInTurkishOrder)
{
    koordinator(QStringLiteral("Çetin"), QStringLiteral("Ak"));
    ogrenciler(QStringLiteral("Çetin"), QStringLiteral("Ak"), QStringLiteral("Defne"), 1, 4);
    ogrenciler(QStringLiteral("Çetin"), QStringLiteral("Ak"), QStringLiteral("Çamlık"), 1, 5);
    ogrenciler(QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("Zeta"), 1, 6);
    for (const char* isletme : {"Defne", "Çamlık"})
        ziyaret(QStringLiteral("Çetin"), QStringLiteral("Ak"), QString::fromUtf8(isletme),
                QStringLiteral("05.03.2024"));
    ziyaret(QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("Zeta"),
            QStringLiteral("01.03.2024"));
    ziyaret(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"),
            QStringLiteral("12.03.2024"));
    AylikGorevListesi l = liste({"Can", "Çetin", "Ece"});
    l.Dolu_Liste();
    QStringList satirlar;
    for (const AylikGorevSatiri& s : l.Spr)
        satirlar << s.ogretmen + QStringLiteral(" | ") + s.tarih + QStringLiteral(" | ") +
                        s.isletme;
    // Ç after C and before E; Çamlık before Defne on one day.
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("Can Demir | 12.03.2024 | Gama"),
                                     QStringLiteral("Çetin Ak | 05.03.2024 | Çamlık"),
                                     QStringLiteral("Çetin Ak | 05.03.2024 | Defne"),
                                     QStringLiteral("Ece Tan | 01.03.2024 | Zeta")}));
    EXPECT_EQ(gruplar(l.Spr), (QList<QPair<QString, int>>{{QStringLiteral("Can Demir 001"), 1},
                                                          {QStringLiteral("Çetin Ak 001"), 2},
                                                          {QStringLiteral("Ece Tan 001"), 1}}));
}

// The empty list does not depend on visits: Ece has none and still gets her 20 lines. Each
// teacher's lines stay in a single group, so one sheet per teacher comes out.
TEST_F(AylikGorevFormuTesti, EmptyFormHasTwentyLinesPerTeacherInOneGroup)
{
    AylikGorevListesi l = liste({"Ali", "Ece"});
    l.secenekler.bosListe = true;
    l.secenekler.a5 = true;
    // ListeHazirla follows the bosListe flag to the empty or the filled list, so the flag has to
    // be set before the call.
    l.ListeHazirla();
    EXPECT_EQ(gruplar(l.Spr), (QList<QPair<QString, int>>{{QStringLiteral("Ali Kaya 001"), 20},
                                                         {QStringLiteral("Ece Tan 001"), 20}}));
    for (const AylikGorevSatiri& s : l.Spr) {
        EXPECT_TRUE(s.tarih.isEmpty() && s.isletme.isEmpty() && s.gidis.isEmpty());
        // The blank lines carry a code all the same, because a form filled in by hand is tracked
        // like a filled one.
        EXPECT_EQ(s.barkod.size(), 10);
    }
    // Nobody ticked: nothing.
    AylikGorevListesi bos = liste({});
    // Calls the builder of the empty list directly, past the flag. The range covers all teachers
    // here, so the missing ticks alone keep the list empty.
    bos.BosListeHazirla();
    EXPECT_TRUE(bos.Spr.empty());
}

// The filled form takes a teacher's tracked form only when it lists a visit (Ece has none this
// month): a form that is not printed is not waited for. The empty form for handwriting prints for
// every ticked teacher and takes a form for each.
TEST_F(AylikGorevFormuTesti, OnlyAPrintedFormTakesTheMonthsTrackedForm)
{
    kirkZiyaret();
    struct Durum {
        const char* ad;
        bool bos;
        QStringList ogretmenler;
    };
    // The same three teachers are ticked in both cases. The difference in the expected names is
    // Ece, who has no visit in the month.
    const Durum durumlar[] = {
        {"Dolu Liste", false, {QStringLiteral("Ali|Kaya"), QStringLiteral("Can|Demir")}},
        {"Boş Liste",
         true,
         {QStringLiteral("Ali|Kaya"), QStringLiteral("Can|Demir"), QStringLiteral("Ece|Tan")}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The forms given out in one case would still be in the table in the next and be counted
        // again, so each case starts with none.
        db().execute(QStringLiteral("DELETE FROM EvrakTakibi"));
        AylikGorevListesi l = liste({"Ali", "Can", "Ece"});
        l.secenekler.bosListe = d.bos;
        l.ListeHazirla();
        QStringList ogretmenler;
        for (const QString& f : evrakKodlari())
            ogretmenler << f.section(u'|', 1, 2);
        EXPECT_EQ(ogretmenler, d.ogretmenler);
        for (const AylikGorevSatiri& s : l.Spr)
            EXPECT_EQ(s.barkod.size(), 10) << s.ogretmen.toStdString();
    }
}

TEST_F(AylikGorevFormuTesti, WeeklyModelListsEachDutyDayWithItsPeriods)
{
    model(GorevModeli::Haftalik);
    takvim();
    // The month stays at 3 from SetUp, so the list covers March 2025. It begins on a Saturday,
    // which makes the 3rd its first Monday and gives five Mondays up to the 31st.
    oturum().gIslemYili = 2025;
    // Mondays, periods 2 and 3.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
             {QStringLiteral("011000000000000")});
    // A workplace without a student of his.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Gama"),
             {QStringLiteral("111111111111111")});
    AylikGorevListesi l = liste({"Ali"});
    l.Dolu_Liste();
    QStringList tarihler;
    for (const AylikGorevSatiri& s : l.Spr) {
        tarihler << s.tarih;
        EXPECT_EQ(s.isletme, QStringLiteral("Alfa"));
        EXPECT_FALSE(s.gidis.isEmpty());
        // The times are compared as text, which gives the order of the clock as long as hours and
        // minutes have two digits, as in 09:40 before 10:20.
        EXPECT_LT(s.gidis, s.donus);
    }
    EXPECT_EQ(tarihler, (QStringList{QStringLiteral("03.03.2025"), QStringLiteral("10.03.2025"),
                                     QStringLiteral("17.03.2025"), QStringLiteral("24.03.2025"),
                                     QStringLiteral("31.03.2025")}));
}

// A teacher's form lists the visits whose first name and surname both equal his, trimmed: a teacher
// stored without a surname (or without a first name) gets only his own visits, not those of every
// teacher sharing his other name. The same whether he is built alone (the look-up by teacher), with
// other teachers (the month read once) or in the mail run (the month read for the run).
TEST_F(AylikGorevFormuTesti, EachTeacherGetsOnlyTheVisitsOfBothHisNames)
{
    koordinator(QStringLiteral("Ali"), QString());
    koordinator(QString(), QStringLiteral("Tan"));
    // Stored with blanks around both names, while his students and the look-up below use the bare
    // names. The teacher list must therefore hold the names trimmed.
    koordinator(QStringLiteral("  Oya "), QStringLiteral(" Er  "));
    // A visit is listed where the teacher has a student, so each of these teachers needs one at
    // Alfa. Without it the list would be empty for that reason and prove nothing about the names.
    ogrenciler(QStringLiteral("Ali"), QString(), QStringLiteral("Alfa"), 1, 10);
    ogrenciler(QString(), QStringLiteral("Tan"), QStringLiteral("Alfa"), 1, 11);
    ogrenciler(QStringLiteral("Oya"), QStringLiteral("Er"), QStringLiteral("Alfa"), 1, 12);
    ogrenciler(QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("Alfa"), 1, 13);
    // All visits are at Alfa and each has a day of its own, so a date in the result tells exactly
    // which row it came from.
    const auto alfa = [](const QString& ad, const QString& soyad, const char* tarih) {
        ziyaret(ad, soyad, QStringLiteral("Alfa"), QString::fromLatin1(tarih));
    };
    alfa(QStringLiteral("Ali"), QStringLiteral("Kaya"), "01.03.2024");
    alfa(QStringLiteral("Ali"), QString(), "02.03.2024");
    // Written by direct SQL to store a real NULL. With the empty text on the 2nd and the blanks on
    // the 4th, the three ways of having no surname must all lead to the same teacher.
    db().execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi, "
                                "KG_Gittigi_Tarih) VALUES ('Ali', NULL, 'Alfa', '03.03.2024')"));
    alfa(QStringLiteral(" Ali "), QStringLiteral("  "), "04.03.2024");
    alfa(QStringLiteral("Oya "), QStringLiteral(" Er"), "05.03.2024");
    alfa(QString(), QStringLiteral("Tan"), "06.03.2024");
    alfa(QStringLiteral("Ece"), QStringLiteral("Tan "), "07.03.2024");
    // Kayalı begins with Kaya, so a comparison by the start of the name would hand this visit to
    // Ali Kaya. No teacher bears the name, so the 8th must not appear anywhere.
    alfa(QStringLiteral("Ali"), QStringLiteral("Kayalı"), "08.03.2024");

    struct Durum {
        const char* ad;
        const char* soyad;
        QStringList tarihler;
    };
    const Durum durumlar[] = {
        {"Ali", "", {QStringLiteral("02.03.2024"), QStringLiteral("03.03.2024"), QStringLiteral("04.03.2024")}},
        {"Ali", "Kaya", {QStringLiteral("01.03.2024")}},
        {"", "Tan", {QStringLiteral("06.03.2024")}},
        {"Ece", "Tan", {QStringLiteral("07.03.2024")}},
        {"Oya", "Er", {QStringLiteral("05.03.2024")}},
    };
    const auto tarihleri = [](const std::vector<AylikGorevSatiri>& spr, const QString& ogretmen) {
        QStringList t;
        for (const AylikGorevSatiri& s : spr)
            if (s.ogretmen == ogretmen)
                t << s.tarih;
        return t.join(u' ');
    };
    AylikGorevListesi l = liste({});
    // Finds the row by both names, since two teachers are called Ali. The result counts from 1,
    // ready for BAS_ROW and BIT_ROW, and one is taken off where it indexes the vector.
    const auto sira = [&](const Durum& d) {
        for (int r = 1; r <= static_cast<int>(l.ogretmenler.size()); ++r) {
            const GorevFormuOgretmeni& o = l.ogretmenler[static_cast<size_t>(r - 1)];
            if (o.adi == QString::fromUtf8(d.ad) && o.soyadi == QString::fromUtf8(d.soyad))
                return r;
        }
        ADD_FAILURE() << d.ad << ' ' << d.soyad;
        return 0;
    };
    for (const Durum& d : durumlar)
        l.ogretmenler[static_cast<size_t>(sira(d) - 1)].isaretli = true;

    // All ticked teachers at once.
    l.Dolu_Liste();
    for (const Durum& d : durumlar) {
        // The line's teacher text keeps the blank between the names even when one is missing, so
        // the teacher without a surname is "Ali " and the one without a first name " Tan".
        const QString ogretmen = QString::fromUtf8(d.ad) + u' ' + QString::fromUtf8(d.soyad);
        SCOPED_TRACE("hepsi birden: " + ogretmen.toStdString());
        EXPECT_EQ(tarihleri(l.Spr, ogretmen), d.tarihler.join(u' '));
    }
    // Eight visits are stored and the one of Kayalı belongs to nobody, which leaves 3 + 1 + 1 + 1
    // + 1 = 7.
    EXPECT_EQ(l.Spr.size(), 7u);
    // Each alone, then each alone after the month was read for a run.
    for (const bool okundu : {false, true}) {
        if (okundu)
            l.AyZiyaretleriniOku();
        for (const Durum& d : durumlar) {
            const QString ogretmen = QString::fromUtf8(d.ad) + u' ' + QString::fromUtf8(d.soyad);
            SCOPED_TRACE((okundu ? "ay okunmuş, tek: " : "tek: ") + ogretmen.toStdString());
            l.BAS_ROW = l.BIT_ROW = sira(d);
            l.Dolu_Liste();
            EXPECT_EQ(tarihleri(l.Spr, ogretmen), d.tarihler.join(u' '));
            // The dates above are filtered by teacher, so the size is needed to catch lines listed
            // under some other name.
            EXPECT_EQ(l.Spr.size(), static_cast<size_t>(d.tarihler.size()));
        }
    }
    l.AyZiyaretleriniBirak();

    // The printed form of the teacher without a surname.
    l.BAS_ROW = l.BIT_ROW = sira(durumlar[0]);
    l.Dolu_Liste();
    const QString metin = pdfMetni(AylikGorevSayfalari(l), QStringLiteral("soyadsiz"));
    EXPECT_TRUE(metin.contains(QStringLiteral("04.03.2024")));
    // These days belong to Ali Kaya, to Tan without a first name and to Ali Kayalı, the three
    // whose names overlap with his or come near to it.
    for (const char* baskasinin : {"01.03.2024", "06.03.2024", "08.03.2024"})
        EXPECT_FALSE(metin.contains(QString::fromLatin1(baskasinin))) << baskasinin;
}

TEST_F(AylikGorevFormuTesti, WeeklyModelTeacherWithoutASurnameGetsOnlyHisRows)
{
    model(GorevModeli::Haftalik);
    takvim();
    oturum().gIslemYili = 2025;
    koordinator(QStringLiteral("Ali"), QString());
    ogrenciler(QStringLiteral("Ali"), QString(), QStringLiteral("Alfa"), 1, 10);
    // Ali Kaya on Mondays, Ali without a surname on Tuesdays, both at Alfa.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
             {QStringLiteral("011000000000000")});
    // Each text stands for one weekday from Monday on, so the zeros leave Monday free and the
    // second text sets Tuesday. The Tuesdays of March 2025 are the 4th, 11th, 18th and 25th, and a
    // Monday in the result would come from Ali Kaya's row.
    haftalik(QStringLiteral("Ali"), QString(), QStringLiteral("Alfa"),
             {QStringLiteral("000000000000000"), QStringLiteral("011000000000000")});
    AylikGorevListesi l = liste({});
    for (GorevFormuOgretmeni& o : l.ogretmenler)
        o.isaretli = o.adi == QStringLiteral("Ali") && o.soyadi.isEmpty();
    l.Dolu_Liste();
    QStringList tarihler;
    for (const AylikGorevSatiri& s : l.Spr)
        tarihler << s.tarih;
    EXPECT_EQ(tarihler, (QStringList{QStringLiteral("04.03.2025"), QStringLiteral("11.03.2025"),
                                     QStringLiteral("18.03.2025"), QStringLiteral("25.03.2025")}));
}

TEST_F(AylikGorevFormuTesti, LayoutsPrintEachGroupWithItsApprovalBlock)
{
    kirkZiyaret();
    for (const bool a5 : {false, true}) {
        SCOPED_TRACE(a5 ? "A5" : "A4");
        AylikGorevListesi l = liste({"Ali", "Can"});
        l.secenekler.a5 = a5;
        l.secenekler.barkod = true;
        l.Dolu_Liste();
        const report::Document belge = AylikGorevSayfalari(l);
        // Both sizes give three groups, 38 + 2 + 2 lines on A4 and 20 + 20 + 2 on A5, and each
        // group is a page. The approval block must then appear three times as well.
        ASSERT_EQ(belge.pageCount(), 3);
        const QString metin = pdfMetni(belge, AylikGorevDuzenAdi(a5));
        EXPECT_EQ(metin.count(QStringLiteral("Olur")), 3);
        EXPECT_EQ(metin.count(QStringLiteral("Öğretmenin Adı ve Soyadı")), 3);
        EXPECT_TRUE(metin.contains(QStringLiteral("2024/MART")));
        EXPECT_TRUE(metin.contains(QStringLiteral("Veli Yardımcı")));
        EXPECT_TRUE(metin.contains(QStringLiteral("29.03.2024")));
        EXPECT_TRUE(metin.contains(QStringLiteral("(Yön.Mad.22/f)")));
        // The first line is Ali's and the last is Can's, so both teachers' codes are looked for.
        EXPECT_TRUE(metin.contains(l.Spr.front().barkod));
        EXPECT_TRUE(metin.contains(l.Spr.back().barkod));
        // The two layouts shorten the column heading differently, which shows that the chosen
        // layout was really the one printed.
        EXPECT_EQ(metin.contains(QStringLiteral("Git. Saat")), !a5);
        EXPECT_EQ(metin.contains(QStringLiteral("G.Saat")), a5);
        // The teacher prints without the group number.
        EXPECT_TRUE(metin.contains(QStringLiteral("Can Demir")));
        EXPECT_FALSE(metin.contains(QStringLiteral("Kaya 00")));
        EXPECT_TRUE(metin.contains(QStringLiteral("12.03.2024")));
    }
    // Without the barcode box, no code prints.
    AylikGorevListesi l = liste({"Can"});
    // The line has its code even though the box is not ticked; the option decides about printing
    // and not about giving out the code.
    l.Dolu_Liste();
    const QString metin = pdfMetni(AylikGorevSayfalari(l), QStringLiteral("barkodsuz"));
    EXPECT_FALSE(metin.contains(l.Spr.front().barkod));
}

// Each teacher stands for one case: Ali is ticked and has visits, Ece is ticked but has none, and
// Can has visits and an address but no tick.
TEST_F(AylikGorevFormuTesti, MailRunWritesOnlyTickedTeachersWithAListAndAnAddress)
{
    kirkZiyaret();
    AylikGorevListesi l = liste({"Ali", "Ece"});
    ASSERT_TRUE(QDir().mkpath(EPostaKlasoru()));
    // An old file of an unticked teacher goes too.
    const QString canPdf = l.ogretmenler[1].pdfYolu;
    ASSERT_TRUE(canPdf.endsWith(QStringLiteral("CanDemirAylikGorevFormu.PDF")));
    {
        QFile eski(canPdf);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
    }
    const GorevFormuPostaSonucu sonuc = AylikGorevPdfleriniYaz(l);
    EXPECT_TRUE(sonuc.hatalar.isEmpty());
    ASSERT_EQ(sonuc.postalar.size(), 1);
    EXPECT_EQ(sonuc.postalar.at(0).konu, QStringLiteral("Aylık Görev Formu"));
    EXPECT_FALSE(QFileInfo::exists(canPdf));
    // Ece has no visit: no file.
    EXPECT_FALSE(QFileInfo::exists(l.ogretmenler[2].pdfYolu));
    const QString ali = pdfText(l.ogretmenler[0].pdfYolu);
    // Ali's 40 lines fill two A4 groups, so his file has two pages with one approval block each.
    EXPECT_EQ(ali.count(QStringLiteral("Olur")), 2);
    EXPECT_FALSE(ali.contains(QStringLiteral("Can Demir")));
    QFile::remove(l.ogretmenler[0].pdfYolu);

    // The run gave the forms the codes each teacher's own list gets form by form, in the same order.
    const QStringList verilen = evrakKodlari();
    ASSERT_FALSE(verilen.isEmpty());
    // Empties the table so that the codes can be given out afresh. The loop then builds one list
    // per teacher, with the run's own conditions of a tick and an address, and must arrive at the
    // same forms in the same order.
    db().execute(QStringLiteral("DELETE FROM EvrakTakibi"));
    for (int r = 1; r <= static_cast<int>(l.ogretmenler.size()); ++r) {
        const GorevFormuOgretmeni& o = l.ogretmenler[static_cast<size_t>(r - 1)];
        if (!o.isaretli || o.eposta.trimmed().isEmpty())
            continue;
        l.BAS_ROW = r;
        l.BIT_ROW = r;
        l.ListeHazirla();
    }
    EXPECT_EQ(evrakKodlari(), verilen);
}

TEST_F(AylikGorevFormuTesti, WindowAsksForATeacherBeforeTheOptions)
{
    koordinator_ogretmen_aylik_form w;
    w.ListeAl();
    // The dialog double records the message, so the test can count messages. The count must still
    // be 1 after the second call, which shows that a ticked teacher brings up the panel without
    // another message.
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.messages().at(0).message.text, QStringLiteral("Lütfen koordinatör öğretmen seçiniz."));
    QWidget* panel = w.findChild<QWidget*>(QStringLiteral("Frame3"));
    ASSERT_NE(panel, nullptr);
    // The window is not shown in the test, so isVisible would be false in any case. isVisibleTo
    // asks whether the panel would appear if the window did.
    EXPECT_FALSE(panel->isVisibleTo(&w));
    auto* izgara = w.findChild<grid::SpreadGrid*>(QStringLiteral("v1"));
    ASSERT_NE(izgara, nullptr);
    ASSERT_EQ(izgara->maxRows(), 3);
    // Column 1 holds the tick and the text 1 sets it. Row 1 is Ali, whom the checks below follow
    // through both sortings.
    izgara->setText(1, 1, QStringLiteral("1"));
    w.ListeAl();
    EXPECT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(panel->isVisibleTo(&w));
    // Sorting by surname keeps the tick with its teacher.
    w.spread_sort(3);
    EXPECT_EQ(izgara->text(1, 3), QStringLiteral("Demir"));
    EXPECT_EQ(izgara->text(2, 3), QStringLiteral("Kaya"));
    EXPECT_TRUE(izgara->isChecked(2, 1));
    // Sorting by the field heading: Bilişim (Can, Ece) before Elektrik (Ali), then by the tick.
    w.basligaGoreSirala(5);
    EXPECT_EQ(izgara->text(3, 2), QStringLiteral("Ali"));
    EXPECT_TRUE(izgara->isChecked(3, 1));
}

}  // namespace
}  // namespace nuvri::test
