// The monthly guidance report (Form 13-A): the PDF names, the workplaces and visits of a teacher,
// the barcodes after a change of month, the two layouts as printed and the mail run.
#include "tests/support/TestSupport.h"
#include "coordination/dutyforms/AylikRehberlikRaporlari.h"
#include "coordination/dutyforms/rehberlik_formu_A.h"

#include "core/settings/DonemAyTablosu.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "settings/teachers/OgretmenFoto.h"
#include "tests/coordination/dutyforms/RehberlikTestOrtami.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/IsletmeAdiYazimlari.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <array>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// The names end up in a file path, so Turkish letters become plain ones and blanks, tabs, hyphens,
// dots and slashes drop out. The underscores between the parts stay even where a name leaves
// nothing: "../.." with Kaya gives _Kaya_, and two empty names give two underscores.
TEST(AylikRehberlikAdlariTest, PdfNamesKeepOnlyPlainLettersAndDigits)
{
    struct Durum {
        const char* ad;
        const char* soyad;
        const char* dosya;
    };
    const Durum durumlar[] = {
        {"Ağaç  Ev", "Göl-Ürün", "AgacEv_GolUrun_AylikRehberlikFormu.pdf"},
        {" Çiğdem\t", "Şık\u00A0Işık", "Cigdem_SikIsik_AylikRehberlikFormu.pdf"},
        {"../..", "Kaya", "_Kaya_AylikRehberlikFormu.pdf"},
        {"", "", "__AylikRehberlikFormu.pdf"},
    };
    for (const Durum& d : durumlar) {
        const QString yol = AylikRehberlikPdfYolu(QString::fromUtf8(d.ad), QString::fromUtf8(d.soyad));
        EXPECT_EQ(QFileInfo(yol).fileName(), QString::fromUtf8(d.dosya)) << d.ad;
        // The folder is checked apart from the file name, to show that a name written like a path
        // does not lead out of the mail folder.
        EXPECT_EQ(QFileInfo(yol).absolutePath(), QDir(EPostaKlasoru()).absolutePath());
    }
    // Line breaks and the separator U+2028 count as blanks: a run of them inside the text shrinks
    // to one blank and those at the ends disappear.
    EXPECT_EQ(HardTrim(QStringLiteral("  a \r\n  b\u2028  ")), QStringLiteral("a b"));
    EXPECT_EQ(CleanStringFull(QStringLiteral("\u00A0 a\u2029 ")), QStringLiteral("a"));
    // Each letter keeps its case, so the dotless ı becomes i and the dotted İ becomes I.
    EXPECT_EQ(CleanFileName(QStringLiteral("ıİşŞğĞüÜöÖçÇ")), QStringLiteral("iIsSgGuUoOcC"));
}

// The word is added in capitals after trimming. A field that already ends in it, in either
// spelling, is returned as typed, so the form does not print it twice.
TEST(AylikRehberlikAdlariTest, FieldGetsAlaniOnce)
{
    EXPECT_EQ(AylikRehberlikAlanMetni(QStringLiteral(" Elektrik ")), QStringLiteral("Elektrik ALANI"));
    EXPECT_EQ(AylikRehberlikAlanMetni(QStringLiteral("Bilişim Alanı")), QStringLiteral("Bilişim Alanı"));
    EXPECT_EQ(AylikRehberlikAlanMetni(QStringLiteral("MUHASEBE ALANI")), QStringLiteral("MUHASEBE ALANI"));
}

// The fixture works with two neighbouring months of the term's table, so tests can change the
// month and compare codes and dates. Ali has students at Alfa, Beta and Delta and duty rows at
// these and at Gama; Can has a student but no duty row. The chosen month lives in the session, so
// it is saved and put back around each test.
class AylikRehberlikTesti : public RehberlikTesti {
protected:
    void SetUp() override
    {
        RehberlikTesti::SetUp();
        // The places in the array are the month's position, the year and the month. TearDown reads
        // them back in this order.
        m_eski = {oturum().gIslemAySirasi, oturum().gIslemYili, oturum().gIslemAyi};
        takvim();
        model(GorevModeli::Tarihli);
        const DonemAyTablosu& aylar = donemAyTablosu();
        m_ay1 = QDate(aylar.gYilKodu[3], aylar.gAyKodu[3], 1);
        m_ay2 = QDate(aylar.gYilKodu[4], aylar.gAyKodu[4], 1);
        // Entry 3 of the table is also the source of m_ay1, so the session's month and the dates
        // of the stored visits agree. AySec(4) later moves on to m_ay2.
        GorevFormuAySec(3);
        koordinator(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Elektrik"), QStringLiteral("ali@okul"));
        // Can has no address, which keeps him out of the mail run even when he is ticked. His
        // field already carries the word that the form would otherwise add.
        koordinator(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Bilişim Alanı"));
        db().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('Elektrik'), ('Bilişim Alanı')"));
        ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 2, 1);
        ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Beta"), 1, 3);
        ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Delta"), 1, 4);
        ogrenciler(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), 1, 5);
        // Gama is among Ali's visits although the student there is Can's, so a list made from the
        // duty rows alone would show one workplace too many.
        for (const char* w : {"Alfa", "Beta", "Delta", "Gama"})
            ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QString::fromUtf8(w), gun(m_ay1, 5));
        // Day 2 is stored after day 5, so the dates come out in order only if the list sorts them.
        ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), gun(m_ay1, 2));
        ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), gun(m_ay2, 7));
    }
    void TearDown() override
    {
        oturum().gIslemAySirasi = m_eski[0];
        oturum().gIslemYili = m_eski[1];
        oturum().gIslemAyi = m_eski[2];
        RehberlikTesti::TearDown();
    }
    // Writes the date in the form the visits are stored in. The day must exist in the month, as an
    // invalid date gives an empty text; the tests stay at day 20 or below.
    static QString gun(const QDate& ay, int g) { return QDate(ay.year(), ay.month(), g).toString(QStringLiteral("dd.MM.yyyy")); }
    static QString kod(const QString& isletme, const QDate& ay)
    {
        // Asking again for the same type, teacher, workplace and month returns the code already
        // given, so the tests can fetch the expected code after the list was built.
        return EvrakBarkodAl(QStringLiteral("02"), QStringLiteral("Ali"), QStringLiteral("Kaya"), isletme, ay);
    }
    // Loads in the order of dependence: the fields and teachers first, then the workplaces of the
    // current teacher, which is the first one as long as nobody else is chosen.
    static AylikRehberlikListesi yeni()
    {
        AylikRehberlikListesi l(db());
        l.AlanlariYukle();
        l.OgretmenleriYukle();
        l.isletmeyi_yukle();
        return l;
    }
    static QStringList adlar(const std::vector<AylikRehberlikIsletmesi>& l)
    {
        QStringList s;
        for (const AylikRehberlikIsletmesi& i : l)
            s << i.ad;
        return s;
    }
    std::array<int, 3> m_eski{};
    QDate m_ay1;
    QDate m_ay2;
};

TEST_F(AylikRehberlikTesti, WorkplacesWithTheTeachersStudentsAndTheirVisitsOfTheMonth)
{
    AylikRehberlikListesi l = yeni();
    EXPECT_EQ(l.Secilen_Ogretmen, QStringLiteral("Ali Kaya"));
    // Gama is in Ali's duty rows but none of his students works there.
    EXPECT_EQ(adlar(l.isletmeler), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Delta")}));
    EXPECT_EQ(l.isletmeler[0].ogrenciSayisi, QStringLiteral("2"));
    EXPECT_EQ(l.isletmeler[0].barkod, kod(QStringLiteral("Alfa"), m_ay1));
    EXPECT_EQ(l.isletmeler[0].barkod.size(), 10);
    // Loading also picks the first workplace and fills v1 with its visits, without a click or a
    // further call.
    EXPECT_EQ(l.lblIsletmeAdi, QStringLiteral("Alfa"));
    EXPECT_EQ(l.v1, (QStringList{gun(m_ay1, 2), gun(m_ay1, 5)}));
    EXPECT_EQ(l.Tarih1, m_ay1);
    // A field filter without the teacher's field: no visit dates.
    l.alanlar[0].isaretli = true;  // "Bilişim Alanı"
    // No field was ticked until now and the dates were listed, so no tick means no filter. Ali
    // belongs to Elektrik, which the tick on the other field shuts out.
    l.tarihyukle(QStringLiteral("Alfa"));
    EXPECT_TRUE(l.v1.isEmpty());
}

TEST_F(AylikRehberlikTesti, MonthChangeGivesTheListedWorkplacesTheNewMonthsBarcodes)
{
    AylikRehberlikListesi l = yeni();
    // Workplaces start out ticked. This one is cleared to show that a change of month renews the
    // codes and keeps the user's choice.
    l.isletmeler[1].isaretli = false;
    const QString subat = l.isletmeler[0].barkod;
    // The change refreshes the codes of the listed workplaces and the dates of the chosen one. In
    // the new month Alfa has the single visit of day 7.
    l.AySec(4);
    EXPECT_EQ(adlar(l.isletmeler), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Delta")}));
    EXPECT_FALSE(l.isletmeler[1].isaretli);
    EXPECT_EQ(l.isletmeler[0].barkod, kod(QStringLiteral("Alfa"), m_ay2));
    EXPECT_NE(l.isletmeler[0].barkod, subat);
    EXPECT_EQ(l.v1, QStringList{gun(m_ay2, 7)});
    // The report of the one ticked teacher carries the new month's code.
    l.ogretmenler[0].isaretli = true;
    l.secenekler.barkod = true;
    const report::Document belge = AylikRehberlikYazdirmaSayfalari(l);
    // Beta is not ticked, so Alfa and Delta remain with a page each, and page 0 is Alfa's.
    ASSERT_EQ(belge.pageCount(), 2);
    EXPECT_EQ(belge.page(0).find(QStringLiteral("fldBarkodNo"))->text, kod(QStringLiteral("Alfa"), m_ay2));
}

TEST_F(AylikRehberlikTesti, FormPrintsAtMostTenDatesOnA4AndNineOnTwoPerPage)
{
    // Together with days 2 and 5 this makes 17 visits at Alfa, more than either layout has room
    // for.
    for (int g = 6; g <= 20; ++g)
        ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), gun(m_ay1, g));
    AylikRehberlikListesi l = yeni();
    l.isletmeler[1].isaretli = false;
    l.isletmeler[2].isaretli = false;
    l.secenekler.degerlendirme = true;
    report::Document a4 = AylikRehberlikFormuSayfalari(l);
    ASSERT_EQ(a4.pageCount(), 1);
    const report::Page& p = a4.page(0);
    EXPECT_EQ(p.find(QStringLiteral("FLD_TARIH_1"))->text, gun(m_ay1, 2));
    // The dates run 2, 5, 6, 7 and on, so the tenth is day 13 and the ninth, the last one on the
    // smaller form below, is day 12.
    EXPECT_EQ(p.find(QStringLiteral("FLD_TARIH_10"))->text, gun(m_ay1, 13));
    EXPECT_EQ(p.find(QStringLiteral("FLD_DALI"))->text,
              QStringLiteral("Elektrik ALANI  öğrencilerinin, meslek eğitimi gördüğü işletmede yapmış"));
    EXPECT_EQ(p.find(QStringLiteral("fldBarkodNo")), nullptr);  // barcode box not ticked
    ASSERT_NE(p.find(QStringLiteral("Line1")), nullptr);

    l.secenekler.listeTipi = AylikRehberlikListeTipi::Sayfada2;
    const report::Document iki = AylikRehberlikFormuSayfalari(l);
    ASSERT_EQ(iki.pageCount(), 1);
    // With two forms on a page the last digit of the field name is the form: 91 is the ninth date
    // of form 1, and 101 would be its tenth, which this layout does not have.
    EXPECT_EQ(iki.page(0).find(QStringLiteral("FLD_TARIH_91"))->text, gun(m_ay1, 12));
    EXPECT_EQ(iki.page(0).find(QStringLiteral("FLD_TARIH_101")), nullptr);
}

// Three workplaces fill the first page with Alfa and Beta and leave Delta alone on the second. The
// fields of the free half must be emptied, or Beta's workplace, dates and code could show again
// there.
TEST_F(AylikRehberlikTesti, TwoPerPageWithThreeWorkplacesLeavesTheLastHalfBlank)
{
    AylikRehberlikListesi l = yeni();
    l.secenekler.listeTipi = AylikRehberlikListeTipi::Sayfada2;
    l.secenekler.barkod = true;
    const report::Document belge = AylikRehberlikFormuSayfalari(l);
    ASSERT_EQ(belge.pageCount(), 2);
    const report::Page& son = belge.page(1);
    EXPECT_EQ(son.find(QStringLiteral("FLD_ISLETME1"))->text, QStringLiteral("Delta"));
    EXPECT_EQ(son.find(QStringLiteral("FLD_KRD_OGRETMEN2"))->text, QStringLiteral("Ali Kaya"));
    EXPECT_TRUE(son.find(QStringLiteral("FLD_ISLETME2"))->text.isEmpty());
    EXPECT_TRUE(son.find(QStringLiteral("FLD_TARIH_12"))->text.isEmpty());
    // The free half may either lack the barcode field or hold it empty; both print nothing.
    EXPECT_TRUE(son.find(QStringLiteral("fldBarkodNo2")) == nullptr || son.find(QStringLiteral("fldBarkodNo2"))->text.isEmpty());
    EXPECT_EQ(belge.page(0).find(QStringLiteral("fldBarkodNo2"))->text, kod(QStringLiteral("Beta"), m_ay1));

    // A5: one form a page, the second copy out of it.
    l.secenekler.listeTipi = AylikRehberlikListeTipi::A5;
    const report::Document a5 = AylikRehberlikFormuSayfalari(l);
    ASSERT_EQ(a5.pageCount(), 3);
    // On A5 the fields of the second form are absent altogether and not just empty, unlike the
    // blank half above.
    EXPECT_EQ(a5.page(0).find(QStringLiteral("FLD_ISLETME2")), nullptr);
}

TEST_F(AylikRehberlikTesti, LayoutsPrintTheirTextsThroughPdf)
{
    AylikRehberlikListesi l = yeni();
    for (const auto tip : {AylikRehberlikListeTipi::A4, AylikRehberlikListeTipi::Sayfada2}) {
        l.secenekler.listeTipi = tip;
        l.secenekler.degerlendirme = true;
        report::Collector c(QStringLiteral("aylik"));
        c.append(AylikRehberlikFormuSayfalari(l));
        const TempFolder gecici; // its own folder: tests of this file run side by side
        const QString yol = gecici.file(QStringLiteral("aylik_rehberlik.pdf"));
        ASSERT_TRUE(c.writePdf(yol));
        const QString metin = pdfText(yol);
        QFile::remove(yol);
        SCOPED_TRACE(AylikRehberlikDuzenAdi(tip).toStdString());
        EXPECT_TRUE(metin.contains(QStringLiteral("REHBERLİK RAPOR FORMU")));
        EXPECT_TRUE(metin.contains(QStringLiteral("GÖREV TARİHLERİ")));
        EXPECT_TRUE(metin.contains(QStringLiteral("D. Açıklanması gereken diğer hususlar")));
        EXPECT_TRUE(metin.contains(QStringLiteral("EVET")));
        EXPECT_TRUE(metin.contains(QStringLiteral("Elektrik ALANI")));
        EXPECT_TRUE(metin.contains(gun(m_ay1, 5)));
        // This wording occurs in the two-per-page layout and not in the A4 one, so it tells which
        // of them was printed.
        EXPECT_EQ(metin.contains(QStringLiteral("planlanmışmı?")), tip != AylikRehberlikListeTipi::A4);
    }
}

TEST_F(AylikRehberlikTesti, MailRunMakesFilesOnlyForTickedTeachersWithAnAddress)
{
    // Ece has an address, a student and a visit, so the missing tick is the one thing that keeps
    // her out of the run.
    koordinator(QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("Elektrik"), QStringLiteral("ece@okul"));
    ogrenciler(QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("Alfa"), 1, 9);
    ziyaret(QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("Alfa"), gun(m_ay1, 9));
    AylikRehberlikListesi l = yeni();
    ASSERT_TRUE(QDir().mkpath(EPostaKlasoru()));
    l.ogretmenler[0].isaretli = true;  // Ali
    l.ogretmenler[1].isaretli = true;  // Can: no address
    // Ece is not ticked: her old file stays and is not offered.
    const QString ece = l.ogretmenler[2].pdfYolu;
    {
        QFile eski(ece);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    }
    const GorevFormuPostaSonucu sonuc = AylikRehberlikPdfleriniYaz(l);
    ASSERT_EQ(sonuc.postalar.size(), 1);
    EXPECT_EQ(sonuc.postalar.at(0).ad, QStringLiteral("Ali Kaya"));
    EXPECT_EQ(sonuc.postalar.at(0).konu, QStringLiteral("Aylık Rehberlik Formu"));
    EXPECT_EQ(QFileInfo(sonuc.postalar.at(0).dosya).fileName(), QStringLiteral("Ali_Kaya_AylikRehberlikFormu.pdf"));
    // The form's title prints once for each workplace, so Ali's file holds three forms: Alfa, Beta
    // and Delta.
    EXPECT_EQ(pdfText(sonuc.postalar.at(0).dosya).count(QStringLiteral("REHBERLİK RAPOR FORMU")), 3);
    EXPECT_FALSE(QFileInfo::exists(l.ogretmenler[1].pdfYolu));
    EXPECT_TRUE(QFileInfo::exists(ece));
    // The current teacher and its workplaces are back.
    EXPECT_EQ(l.guncelOgretmen, 1);
    EXPECT_EQ(l.isletmeler.size(), 3u);
    // The files lie in the mail folder and not in a temporary one, so the test removes them
    // itself.
    QFile::remove(ece);
    QFile::remove(sonuc.postalar.at(0).dosya);
}

TEST_F(AylikRehberlikTesti, WindowLoadsTheFirstTeacherAndFollowsClicks)
{
    rehberlik_formu_A w;
    auto* isletmeler = w.findChild<grid::SpreadGrid*>(QStringLiteral("SPR_ISLETME"));
    auto* tarihler = w.findChild<grid::SpreadGrid*>(QStringLiteral("v1"));
    ASSERT_NE(isletmeler, nullptr);
    ASSERT_NE(tarihler, nullptr);
    // The window has loaded Ali on its own: three workplaces, and the two dates of Alfa in the
    // month.
    EXPECT_EQ(isletmeler->maxRows(), 3);
    EXPECT_EQ(tarihler->maxRows(), 2);
    w.OgretmenTiklandi(2);  // Can: no duty rows
    // Can has a student at Gama, but the workplaces are taken from the teacher's duty rows and he
    // has none. The name above the grid must change even so.
    EXPECT_EQ(isletmeler->maxRows(), 0);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Secilen_Ogretmen"))->text(), QStringLiteral("Can Demir"));
}

// The teacher's students at a workplace of his duty rows are counted whichever letter case their
// copy of its name is typed in, by either way of finding his students; a student at "INCE USTA"
// is not one of "İNCE USTA".
TEST_F(AylikRehberlikTesti, StudentsOfAWorkplaceTypedInAnotherLetterCaseAreCounted)
{
    // The count goes up before it is used, so the first number is 11 and stays clear of the
    // fixture's students 1 to 5.
    int no = 10;
    const auto ogrenci = [&](const char* isletme) {
        Ogrenci o;
        o.no = QString::number(++no);
        o.ogretmenAdi = QStringLiteral("Ali");
        o.ogretmenSoyadi = QStringLiteral("Kaya");
        o.isletme = QString::fromUtf8(isletme);
        ogrenciYaz(o);
    };
    for (const IsletmeAdiYazimi& y : kAyniIsletmeYazimlari) {
        ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QString::fromUtf8(y.kayitli),
                gun(m_ay1, 6));
        // One student has the name as in the duty row and two have it in the other spelling. A
        // comparison that minds the letter case would count 1 where 3 is expected.
        ogrenci(y.kayitli);
        ogrenci(y.yazilan);
        ogrenci(y.yazilan);
    }
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QString::fromUtf8(kBaskaIsletme.kayitli),
            gun(m_ay1, 6));
    // The only student stands under the other name, so the workplace of this duty row has no
    // student of Ali and must be missing from the list entirely.
    ogrenci(kBaskaIsletme.yazilan);

    for (const IsletmeSayimi sayim :
         {IsletmeSayimi::KoordinatorMetni, IsletmeSayimi::OgretmenAdlari}) {
        SCOPED_TRACE(static_cast<int>(sayim));
        AylikRehberlikListesi l(db());
        // The way of counting has to be set before the workplaces are loaded, so the list is built
        // step by step here and not with yeni().
        l.sayim = sayim;
        l.AlanlariYukle();
        l.OgretmenleriYukle();
        l.isletmeyi_yukle();
        QStringList sayilar;
        for (const AylikRehberlikIsletmesi& i : l.isletmeler)
            sayilar << i.ad + u':' + i.ogrenciSayisi;
        // Both ways must give the same counts and the same Turkish order, in which ı comes before
        // i: ışık stands ahead of İPEK HALI.
        EXPECT_EQ(sayilar,
                  (QStringList{QStringLiteral("Alfa:2"), QStringLiteral("Beta:1"),
                               QStringLiteral("Delta:1"), QStringLiteral("ışık:3"),
                               QStringLiteral("İPEK HALI:3"), QStringLiteral("YILDIZ OTO:3")}));
    }
}

}  // namespace
}  // namespace nuvri::test
