// Stored page margins (PrMargins.ini) and the margin window.
#include "core/lib/IniFiles.h"
#include "core/report/KenarBosluklari.h"
#include "core/report/RaporOnizleme.h"
#include "core/report/frmBosluklar.h"
#include "tests/core/report/RaporTestDestegi.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <gtest/gtest.h>

#include <limits>

namespace nuvri {
namespace {

// Margins are followed between PrMargins.ini, the shared kenarBoslukAyari(), the preview and the
// margin window. The unit tests check conversion, reading and fit without files; the others use a
// preview already run in a temporary data root. They write this section, apply it or drive the
// window, then compare the file, the setting and the pages. The file holds whole millimetres and
// the report twips, so a round trip can lose a fraction.
const QString kBolum = QStringLiteral("Act_DenemeListesi");

class RaporKenarBosluklariTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The preview has pages before a test starts, so a later change of margins shows on them;
        // messages of this first run are dropped.
        o = std::make_unique<RaporOnizleme>(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
        o->calistir();
        d.clear();
    }
    // The setting is shared by the whole process and may still point at this test's preview, which
    // is destroyed after this.
    void TearDown() override { kenarBoslukAyari() = KenarBoslukAyari(); }

    // A missing key reads as an empty string, not as 0.
    QString oku(const QString& anahtar, const QString& bolum = kBolum) const
    {
        return INI_Oku(kok.dosya(QStringLiteral("PrMargins.ini")), bolum, anahtar);
    }
    QStringList dortAnahtar() const
    {
        // Left, top, right, bottom, as in the margin structures; the window's boxes run left,
        // right, top, bottom.
        return {oku(QStringLiteral("Left")), oku(QStringLiteral("Top")), oku(QStringLiteral("Right")),
                oku(QStringLiteral("Bottom"))};
    }
    void yaz(const QString& anahtar, const QString& deger)
    {
        // A failed ASSERT leaves only this helper; the test itself goes on.
        ASSERT_TRUE(INI_Yaz(kok.dosya(QStringLiteral("PrMargins.ini")), kBolum, anahtar, deger));
    }
    static QPushButton* dugme(const frmBosluklar& w, const char* ad)
    {
        return w.findChild<QPushButton*>(QString::fromLatin1(ad));
    }
    // Boxes in the window's order: left, right, top, bottom.
    static void kutular(frmBosluklar& w, const QStringList& degerler)
    {
        for (int i = 0; i < 4; ++i)
            w.txt(i)->setText(degerler.at(i));
    }

    test::GeciciVeriKoku kok;
    ui::ScriptedDialogs d;
    ui::ScopedDialogs kullan{d};
    test::ListeRaporu liste;
    // Declared last, so it is destroyed before the report and handler it was built from.
    std::unique_ptr<RaporOnizleme> o;
};

TEST(RaporKenarBirimleri, MillimetresAndTwipsCutTowardZero)
{
    struct Durum {
        MilimetreBosluklar mm;
        report::Margins twips;
    };
    // The figures follow 56.7 twips to the millimetre: 15 mm is 850.5 and becomes 850, 7 mm is
    // 396.9 and becomes 396, where rounding would give 397.
    const Durum tablo[] = {
        {{10, 15, 0, 1}, {567, 850, 0, 56}},
        {{25, 20, 12, 7}, {1417, 1134, 680, 396}},
    };
    for (const Durum& t : tablo) {
        SCOPED_TRACE(t.mm.sol);
        EXPECT_EQ(TwipBosluklar(t.mm), t.twips);
    }
    // 567 twips read back as 10 mm, 850 as 14 (not 15): both ways cut the fraction.
    EXPECT_EQ(MilimetreBosluklari(report::Margins{567, 850, 566, 0}), (MilimetreBosluklar{10, 14, 9, 0}));
}

TEST(RaporKenarBirimleri, TypedAndStoredValuesReadAsWholeMillimetres)
{
    // Reading stops at the first character that is no digit, after blanks and a sign, so both
    // separators cut the fraction. A minus is kept for the fit check to refuse, and a number too
    // large stops at the top of the range instead of wrapping.
    const std::pair<const char*, int> tablo[] = {
        {"12", 12}, {" 7 ", 7}, {"12,9", 12}, {"12.9", 12}, {"", 0}, {"abc", 0}, {",5", 0}, {"8mm", 8},
        {"-3", -3}, {"99999999999", std::numeric_limits<qint32>::max()},
    };
    for (const auto& [metin, beklenen] : tablo) {
        SCOPED_TRACE(metin);
        EXPECT_EQ(MilimetreDegeri(QString::fromUtf8(metin)), beklenen);
    }
}

TEST(RaporKenarBirimleri, MarginsMustLeaveRoomOnThePaper)
{
    const report::PaperSpec a4;  // 210 x 297 mm portrait
    EXPECT_TRUE(KenarBosluklariSigar({10, 10, 10, 10}, a4));
    // 100 + 99 leaves 11 of the 210 mm; 110 + 100 in the next check leaves nothing and is refused.
    EXPECT_TRUE(KenarBosluklariSigar({100, 0, 99, 0}, a4));
    EXPECT_FALSE(KenarBosluklariSigar({110, 0, 100, 0}, a4));
    EXPECT_FALSE(KenarBosluklariSigar({10, 150, 10, 150}, a4));
    EXPECT_FALSE(KenarBosluklariSigar({-1, 10, 10, 10}, a4));
    report::PaperSpec yatay;
    // Turned, the paper is 297 wide and 210 high: 140 + 140 = 280 is too much for the height but
    // leaves 17 mm of the width.
    yatay.orientation = report::Orientation::Landscape;
    EXPECT_FALSE(KenarBosluklariSigar({10, 140, 10, 140}, yatay));
    EXPECT_TRUE(KenarBosluklariSigar({140, 10, 140, 10}, yatay));
}

TEST_F(RaporKenarBosluklariTest, ReportWithoutASectionWritesItsCurrentMargins)
{
    // The run in SetUp must not have written the file.
    ASSERT_FALSE(QFile::exists(kok.dosya(QStringLiteral("PrMargins.ini"))));
    // At 56.7 twips to the millimetre, 500 is 8.8, 700 is 12.3 and 400 is 7.05, each cut to the
    // whole number.
    AR_KenarBosluklariUygula(*o);
    // 500, 700, 500 and 400 twips of the layout.
    EXPECT_EQ(dortAnahtar(), (QStringList{QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("8"),
                                         QStringLiteral("7")}));
    EXPECT_EQ(kenarBoslukAyari().bosluklar(), (MilimetreBosluklar{8, 12, 8, 7}));
}

TEST_F(RaporKenarBosluklariTest, LeftAndTopZeroCountAsNoStoredMargins)
{
    yaz(QStringLiteral("Left"), QStringLiteral("0"));
    yaz(QStringLiteral("Top"), QStringLiteral("0"));
    // Right and Bottom do not make the section count: their 30 is overwritten with the layout's
    // own 8 and 7.
    yaz(QStringLiteral("Right"), QStringLiteral("30"));
    yaz(QStringLiteral("Bottom"), QStringLiteral("30"));
    AR_KenarBosluklariUygula(*o);
    EXPECT_EQ(dortAnahtar(), (QStringList{QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("8"),
                                         QStringLiteral("7")}));
}

TEST_F(RaporKenarBosluklariTest, StoredMarginsAreAppliedAsTwips)
{
    // Either Left or Top other than 0 makes the section count.
    struct Durum {
        const char* sol;
        const char* ust;
        MilimetreBosluklar mm;
        report::Margins twips;
    };
    const Durum tablo[] = {
        {"10", "0", {10, 0, 15, 0}, {567, 0, 850, 0}},
        {"0", "15", {0, 15, 15, 0}, {0, 850, 850, 0}},
    };
    for (const Durum& t : tablo) {
        SCOPED_TRACE(t.sol);
        yaz(QStringLiteral("Left"), QString::fromLatin1(t.sol));
        yaz(QStringLiteral("Top"), QString::fromLatin1(t.ust));
        // Bottom is left out of the file: it is applied as 0, yet must still read as missing
        // afterwards. The second row runs on the same preview, so it also shows that new margins
        // replace the earlier ones.
        yaz(QStringLiteral("Right"), QStringLiteral("15"));
        AR_KenarBosluklariUygula(*o);
        EXPECT_EQ(kenarBoslukAyari().bosluklar(), t.mm);
        EXPECT_EQ(o->kenarBosluklari(), t.twips);
        EXPECT_EQ(oku(QStringLiteral("Left")), QString::fromLatin1(t.sol));  // the file stays as it was
        EXPECT_EQ(oku(QStringLiteral("Bottom")), QString());
    }
}

TEST_F(RaporKenarBosluklariTest, StoredMarginsThatDoNotFitAreShownButNotApplied)
{
    yaz(QStringLiteral("Left"), QStringLiteral("500"));
    AR_KenarBosluklariUygula(*o);
    // This 500 is millimetres, wider than the paper; the 500 in the next check is the layout's own
    // twips.
    EXPECT_EQ(kenarBoslukAyari().gSolBosluk, 500);
    EXPECT_EQ(o->kenarBosluklari(), (report::Margins{500, 700, 500, 400}));
}

TEST_F(RaporKenarBosluklariTest, WindowLoadsShowsAndRestoresUnsavedMargins)
{
    // Must be set before the window is built, because building it loads this report's margins.
    kenarBoslukAyari().gAyarlananRapor = o.get();
    frmBosluklar w;
    EXPECT_EQ(w.objectName(), QStringLiteral("frmBosluklar"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sayfa Boşluk Ayarları"));
    QStringList etiketler;
    for (const QLabel* l : w.findChildren<QLabel*>())
        etiketler.append(l->text());
    for (const char* e : {"Sol Boşluk", "Sağ Boşluk", "Üst Boşluk", "Alt Boşluk", "mm."})
        EXPECT_TRUE(etiketler.contains(QString::fromUtf8(e))) << e;
    EXPECT_EQ(dugme(w, "cmdGoster")->text(), QStringLiteral("Göster"));
    EXPECT_EQ(dugme(w, "cmdKaydet")->text(), QStringLiteral("Kaydet"));
    EXPECT_EQ(dugme(w, "cmdCikis")->text(), QStringLiteral("Çıkış"));

    // Left, right, top, bottom; the report had no section, so loading wrote one.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.txt(i)->objectName(), QStringLiteral("txt_%1").arg(i));
    EXPECT_EQ(w.txt(0)->text(), QStringLiteral("8"));
    EXPECT_EQ(w.txt(1)->text(), QStringLiteral("8"));
    EXPECT_EQ(w.txt(2)->text(), QStringLiteral("12"));
    EXPECT_EQ(w.txt(3)->text(), QStringLiteral("7"));
    EXPECT_EQ(oku(QStringLiteral("Top")), QStringLiteral("12"));

    // In box order, so the file gets 10, 15, 5 and 9; "9,5" loses its half.
    kutular(w, {QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("15"), QStringLiteral("9,5")});
    dugme(w, "cmdGoster")->click();
    EXPECT_EQ(dortAnahtar(), (QStringList{QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("5"),
                                         QStringLiteral("9")}));
    // The rerun shows the typed margins at once.
    EXPECT_EQ(o->sayfalar().page(0).margins, (report::Margins{567, 850, 283, 510}));
    // The first field starts at the left margin, which makes its position a measure of the margin
    // used: 10 mm is 567 twips.
    EXPECT_DOUBLE_EQ(test::ilkAlanSolu(o->sayfalar()), 567);

    // Shown but not kept: closing puts the starting margins back, in the file and the report.
    w.show();
    dugme(w, "cmdCikis")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(dortAnahtar(), (QStringList{QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("8"),
                                         QStringLiteral("7")}));
    // Not the layout's 500: the starting margins were kept as whole millimetres, and 8 * 56.7 is
    // 453.6.
    EXPECT_DOUBLE_EQ(test::ilkAlanSolu(o->sayfalar()), 453);  // 8 mm
    EXPECT_TRUE(d.messages().isEmpty());
}

TEST_F(RaporKenarBosluklariTest, SavedMarginsStayAfterClosing)
{
    kenarBoslukAyari().gAyarlananRapor = o.get();
    frmBosluklar w;
    kutular(w, {QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("25")});
    dugme(w, "cmdKaydet")->click();
    // Saving makes the typed margins the new starting ones, so closing has nothing older to put
    // back.
    EXPECT_EQ(w.baslangic(), (MilimetreBosluklar{20, 25, 20, 25}));
    w.show();
    w.close();
    EXPECT_EQ(dortAnahtar(), (QStringList{QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("20"),
                                         QStringLiteral("25")}));
    EXPECT_DOUBLE_EQ(test::ilkAlanSolu(o->sayfalar()), 1134);

    // The next preview of the layout starts with them.
    test::ListeRaporu yine;
    // A fresh report with the layout's 500 twips; nothing here applies the margins by hand, so the
    // preview has to find the saved section itself.
    RaporOnizleme sonraki(*yine.rapor, &yine.isleyici, QStringLiteral("Deneme"));
    sonraki.calistir();
    EXPECT_DOUBLE_EQ(test::ilkAlanSolu(sonraki.sayfalar()), 1134);
}

TEST_F(RaporKenarBosluklariTest, MarginsThatDoNotFitAreRefusedAndNothingChanges)
{
    kenarBoslukAyari().gAyarlananRapor = o.get();
    frmBosluklar w;
    // Taken after the window is built, since loading writes the section when there is none.
    const QStringList once = dortAnahtar();
    // Left 150 and right 100 make 250 mm, more than the 210 of the paper.
    kutular(w, {QStringLiteral("150"), QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("10")});
    dugme(w, "cmdGoster")->click();
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_EQ(d.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_TRUE(d.lastMessage().message.text.contains(QStringLiteral("sığmıyor")));
    EXPECT_EQ(dortAnahtar(), once);
    // Still the layout's exact 500: loading wrote 8 mm to the file but left the pages alone.
    EXPECT_DOUBLE_EQ(test::ilkAlanSolu(o->sayfalar()), 500);
}

TEST_F(RaporKenarBosluklariTest, BoxesTakeOnlyDigitsAndSeparators)
{
    kenarBoslukAyari().gAyarlananRapor = o.get();
    frmBosluklar w;
    QLineEdit* kutu = w.txt(0);
    for (const char* metin : {"12", "1,5", "2.5", ""}) {
        QString s = QString::fromLatin1(metin);
        int konum = 0;
        // Only Invalid blocks typing; an empty or half-typed box may count as intermediate.
        EXPECT_NE(kutu->validator()->validate(s, konum), QValidator::Invalid) << metin;
    }
    for (const char* metin : {"1a", "-3", "5 "}) {
        QString s = QString::fromLatin1(metin);
        int konum = 0;
        // Stricter than MilimetreDegeri, which would read "-3" and "5 " as numbers.
        EXPECT_EQ(kutu->validator()->validate(s, konum), QValidator::Invalid) << metin;
    }
}

TEST_F(RaporKenarBosluklariTest, WithoutAReportTheWindowChangesNothing)
{
    frmBosluklar w;
    EXPECT_FALSE(dugme(w, "cmdGoster")->isEnabled());
    EXPECT_FALSE(dugme(w, "cmdKaydet")->isEnabled());
    w.show();
    w.close();
    // With no report there is no section to restore on closing, so not even an empty file may
    // appear.
    EXPECT_FALSE(QFile::exists(kok.dosya(QStringLiteral("PrMargins.ini"))));
}

}  // namespace
}  // namespace nuvri
