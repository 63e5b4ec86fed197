// The pages of the Form 8 family on a small school: groups and their numbering, per-student
// pages, titles, paper, the rows each exam paper is filled up to, the stored grades of Form 8/c
// and the count of the exam-paper minutes.
#include "students/grades/PuanRaporlari.h"

#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/report/PagePainter.h"
#include "students/grades/PuanHesabi.h"
#include "students/grades/PuanKayitlari.h"
#include "tests/students/grades/PuanTesti.h"
#include "tests/students/lists/ListeTesti.h"

namespace nuvri::test::puan {
namespace {

using ogrenci::tumAlanlar;

// Each test stores students, reads them back as a sorted list, hands that list to
// PuanBelgesiSayfalari in a PuanBaskiGirdisi and compares the fields of the resulting pages by
// name. The order of the calls matters: students first, then listele(), then the table built from
// that list (spr1 or puanlar), then the pages. The expected values follow page order, then row
// order, so one comparison covers both grouping and numbering. The term sheets are also written to
// a PDF and read back with external tools.
class PuanSayfalari : public PuanTesti {
protected:
    ListeSatirlari listele(int mod)
    {
        // herkes() asks for the classes at this moment, so students have to be stored before the
        // call. A student added later is not in the list.
        ListeSatirlari l = OgrenciListesiniYukle(herkes());
        OgrenciListesiniSirala(l, mod);
        return l;
    }
    PuanBaskiSecenekleri secenek()
    {
        PuanBaskiSecenekleri s;
        s.dersYili = QStringLiteral("2024-2025");
        s.mudur = QStringLiteral("Hüseyin Müdür");
        s.koordMudur = QStringLiteral("Kemal Yardımcı");
        return s;
    }
};

// A new page starts when the workplace or the coordinator changes. Alfa has two coordinators and
// Beta one, which makes three pages, although only two coordinators exist in all.
TEST_F(PuanSayfalari, Form8GroupsByWorkplaceAndCoordinatorEachNumberedFromOne)
{
    ogrenciEkle({"1", "Ali", "Ak", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    ogrenciEkle({"2", "Can", "Su", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    ogrenciEkle({"3", "Ece", "Öz", "11A", "Alfa", "Elektrik", "Pano", "Ali Kaya"});
    ogrenciEkle({"4", "Efe", "Ün", "12B", "Beta", "Bilişim", "Ağ", "Ali Kaya"});
    ogrenci::isletmeEkle(QStringLiteral("Alfa"), QString(), QStringLiteral("Usta Rıza"));
    PuanBaskiGirdisi g;
    g.liste = listele(1);
    // A student deleted after the listing prints as an empty row, not as the one before it.
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Numarasi = '2'"));
    // The list still holds four rows, but the fields of student 2 can no longer be read. His row
    // keeps its number 2 and has a blank number and name, so the numbering on the first page stays
    // 1, 2.
    const report::Document belge = PuanBelgesiSayfalari(PuanBelgesi::PuanBildirimFormu, g);
    EXPECT_EQ(belge.pageCount(), 3);
    EXPECT_EQ(tumAlanlar(belge, "FLD_SIRA"), ogrenci::metinler({"1", "2", "1", "1"}));
    EXPECT_EQ(tumAlanlar(belge, "FLD_NO"), ogrenci::metinler({"1", "", "3", "4"}));
    EXPECT_EQ(tumAlanlar(belge, "FLD_ADI"), ogrenci::metinler({"Ali", "", "Ece", "Efe"}));
    EXPECT_EQ(tumAlanlar(belge, "FLD_OGRETMEN"), ogrenci::metinler({"Veli Can", "Ali Kaya", "Ali Kaya"}));
    // The trainer comes from the workplace record. Only Alfa was stored with one, so the Beta page
    // prints an empty name.
    EXPECT_EQ(tumAlanlar(belge, "FLD_EGITICI"), ogrenci::metinler({"Usta Rıza", "Usta Rıza", ""}));
    EXPECT_EQ(tumAlanlar(belge, "FLD_ISLETME"), ogrenci::metinler({"Alfa", "Alfa", "Beta"}));
    EXPECT_EQ(tumAlanlar(belge, "LBL_BASLIK2").value(0),
              QStringLiteral("2024-2025 MESLEK EĞİTİMİ UYGULAMASI PUAN ÇİZELGESİ"));

    // With ogrenciBaz the grouping gives way to one page for each list row. The deleted student's
    // row counts too, hence four pages and not three.
    g.ogrenciBaz = true;
    EXPECT_EQ(PuanBelgesiSayfalari(PuanBelgesi::PuanBildirimFormu, g).pageCount(), 4);
}

TEST_F(PuanSayfalari, TheCombinedForm8TitlesItsTermAndPrintsOnlyARealDate)
{
    ogrenciEkle({"1", "Ali", "Ak", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    ogrenciEkle({"2", "Can", "Su", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    ogrenciEkle({"3", "Ece", "Öz", "11A", "Beta", "Elektrik", "Pano", "Ali Kaya"});
    PuanBaskiGirdisi g;
    g.liste = listele(1);
    // The combined form prints from spr1, which is built from the list, so g.liste must be filled
    // and sorted before this line.
    g.spr1 = BirlesikListeyiHazirla(g.liste, secenek());
    // This text is not a date. Both pages must then leave the date field blank instead of printing
    // the text.
    g.tarih = QStringLiteral("yarın");
    report::Document belge = PuanBelgesiSayfalari(PuanBelgesi::Birlesik, g);
    EXPECT_EQ(belge.pageCount(), 2);
    EXPECT_EQ(tumAlanlar(belge, "LBL_BASLIK2").value(0),
              QStringLiteral("2024-2025 Öğretim Yılı İşletmelerde Meslek Eğitimi  1. Kanaat Dönemi Not Fişi"));
    EXPECT_EQ(tumAlanlar(belge, "FldSiraNo"), ogrenci::metinler({"1", "2", "1"}));
    EXPECT_EQ(tumAlanlar(belge, "FldKoorOgretmen"),
              ogrenci::metinler({"Koordinatör Öğretmen: Veli Can", "Koordinatör Öğretmen: Ali Kaya"}));
    EXPECT_EQ(tumAlanlar(belge, "FLD_TARIH"), ogrenci::metinler({"", ""}));

    g.tarih = QStringLiteral("14.06.2025");
    // The same spr1 is printed again, now by student. The two students who shared a page as 1 and
    // 2 get a page each, so the number is 1 on all three.
    g.ogrenciBaz = true;
    belge = PuanBelgesiSayfalari(PuanBelgesi::Birlesik, g);
    EXPECT_EQ(belge.pageCount(), 3);
    EXPECT_EQ(tumAlanlar(belge, "FldSiraNo"), ogrenci::metinler({"1", "1", "1"}));
    EXPECT_EQ(tumAlanlar(belge, "FLD_TARIH").value(0), QStringLiteral("14.06.2025"));
}

TEST_F(PuanSayfalari, TermSheetsPrintOnA4AndA5LandscapeWithEachGroupsSigners)
{
    ogrenciEkle({"1", "Ali", "Ak", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    ogrenciEkle({"2", "Can", "Su", "11A", "Alfa", "Elektrik", "Pano", "Ali Kaya"});
    ogrenci::isletmeEkle(QStringLiteral("Alfa"), QString(), QStringLiteral("Usta Rıza"));
    PuanBaskiGirdisi g;
    g.liste = listele(4);
    // The sheet rows take the signers from the options here, at preparation. The print input g is
    // not given the principal's name itself, yet FLD_MUDUR prints it.
    g.spr1 = DonemNotFisiListesiniHazirla(g.liste, secenek());
    ASSERT_EQ(g.spr1.size(), 2);
    // Index 16 holds the workplace and the coordinator joined by a blank. Student 2 comes first
    // although he was stored second, because listing mode 4 has put Ali Kaya before Veli Can.
    EXPECT_EQ(g.spr1[0][16], QStringLiteral("Alfa Ali Kaya"));
    // The second value is the paper name as pdfinfo prints it beside the page size. It also labels
    // the failing round in the trace.
    const std::pair<PuanBelgesi, const char*> kagitlar[] = {{PuanBelgesi::Form8a, "(A4)"},
                                                             {PuanBelgesi::Form8aA5, "(A5)"}};
    for (const auto& [belge, kagit] : kagitlar) {
        SCOPED_TRACE(kagit);
        const report::Document d = PuanBelgesiSayfalari(belge, g);
        EXPECT_EQ(tumAlanlar(d, "FLD_KOORD"), ogrenci::metinler({"Ali Kaya", "Veli Can"}));
        EXPECT_EQ(tumAlanlar(d, "FLD_MUDUR"), ogrenci::metinler({"Hüseyin Müdür", "Hüseyin Müdür"}));
        EXPECT_EQ(tumAlanlar(d, "FLD_USTA"), ogrenci::metinler({"Usta Rıza", "Usta Rıza"}));
        EXPECT_EQ(tumAlanlar(d, "FLD_DONEM").value(0), QStringLiteral("1. Dönem"));
        const QString pdf = m_tmp.file(QStringLiteral("8a.pdf"));
        // The tools below read the file from disk, so a failed write ends the test here instead of
        // showing up as missing text.
        ASSERT_TRUE(report::writePdf(d, pdf));
        const QString bilgi = runTool(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(bilgi.contains(QString::fromLatin1(kagit))) << bilgi.toStdString();
        const QString metin = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(metin.contains(QStringLiteral("DÖNEM NOT FİŞİ"))) << metin.toStdString();
    }
}

// The two class sizes cover both sides of the fill rule: 12 students leave rows to be filled,
// while 35 need no filling on any of the four forms.
TEST_F(PuanSayfalari, ExamPapersFillEachGroupUpToItsRows)
{
    // Ogr keeps only pointers. The temporary QByteArray lives until the end of the full statement,
    // and ogrenciEkle copies the text into QStrings before that. Storing the Ogr for later use
    // would leave its number dangling.
    for (int i = 1; i <= 12; ++i)
        ogrenciEkle({QByteArray::number(100 + i).constData(), "Ali", "Ak", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    for (int i = 1; i <= 35; ++i)
        ogrenciEkle({QByteArray::number(200 + i).constData(), "Can", "Su", "12B", "Alfa", "Bilişim", "Ağ", "Veli Can"});
    PuanBaskiGirdisi g;
    g.liste = listele(3);
    g.puanlar = PuanTablosunuDoldur(g.liste);
    const PuanBelgesi belgeler[] = {PuanBelgesi::Form8b, PuanBelgesi::Form8c, PuanBelgesi::Form8d,
                                    PuanBelgesi::SinavSarfTutanagi};
    for (PuanBelgesi b : belgeler) {
        // The row count differs by form, so the expected list is built from it rather than written
        // out.
        const int satir = SinavGrubuSatiri(b);
        SCOPED_TRACE(satir);
        const QStringList sira = tumAlanlar(PuanBelgesiSayfalari(b, g), "FLD_SIRA");
        // Class 11A: 12 numbered rows and the empty rest; 12B: 35 numbered rows and none empty.
        QStringList beklenen;
        for (int i = 1; i <= 12; ++i)
            beklenen << QString::number(i);
        // Counting from 12 up to satir adds satir - 12 blanks. They stand before the numbers of
        // 12B because the fill belongs to the end of the first group, not to the end of the
        // document.
        for (int i = 12; i < satir; ++i)
            beklenen << QString();
        for (int i = 1; i <= 35; ++i)
            beklenen << QString::number(i);
        EXPECT_EQ(sira, beklenen);
    }
    // The sentence counts students and not printed rows: 11A gives 12 in spite of its filled-up
    // rows, and 12B starts its own count at 35.
    const QStringList katilim = tumAlanlar(PuanBelgesiSayfalari(PuanBelgesi::SinavSarfTutanagi, g), "FLD_KATILIM");
    EXPECT_EQ(katilim.value(0),
              QStringLiteral("Yapılan Sınava (12) öğrenci katılmış ve (...............) adet kağıt alınmıştır."));
    EXPECT_TRUE(katilim.last().startsWith(QStringLiteral("Yapılan Sınava (35) ")));
}

TEST_F(PuanSayfalari, Form8cPrintsTheStoredGrades)
{
    ogrenciEkle({"1", "Ali", "Ak", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    QStringList s(puan_sutunu::Sayi);
    s[0] = QStringLiteral("1");
    // The column constants count from 1 and the list from 0, hence the - 1. Without it the grade
    // would land in the next column.
    s[puan_sutunu::BeceriA - 1] = QStringLiteral("85");
    s[puan_sutunu::DosyaC - 1] = QStringLiteral("90");
    // The totals must be worked out before saving, since the saved row is what is printed later.
    // The expected 86,00 agrees with 80% of 85 (68) plus 20% of 90 (18).
    SatirPuanlariniHesapla(s);
    ASSERT_EQ(PUANLARI_KAYDET({s}), PuanKaydiSonucu::Kaydedildi);
    PuanBaskiGirdisi g;
    g.liste = listele(3);
    // The grades are read back from the database for the listed students, so the checks below
    // cover saving and loading as well as printing.
    g.puanlar = PuanTablosunuDoldur(g.liste);
    g.komisyonBaskani = QStringLiteral("Hüseyin Müdür");
    g.onay[Uye1] = QStringLiteral("Zeki Şef");
    const report::Document d = PuanBelgesiSayfalari(PuanBelgesi::Form8c, g);
    EXPECT_EQ(tumAlanlar(d, "FLD_A").value(0), QStringLiteral("85"));
    EXPECT_EQ(tumAlanlar(d, "FLD_TOPLAM").value(0), QStringLiteral("86,00"));
    EXPECT_EQ(tumAlanlar(d, "FLD_RAKAM").value(0), QStringLiteral("86,00"));
    // The second row is one of the blank rows after the only student and must not repeat his 85.
    EXPECT_EQ(tumAlanlar(d, "FLD_A").value(1), QString());
    EXPECT_EQ(tumAlanlar(d, "FLD_UYE1").value(0), QStringLiteral("Zeki Şef"));
    EXPECT_EQ(tumAlanlar(d, "FLD_ALANDAL").value(0), QStringLiteral("Elektrik / Pano"));
}

} // namespace
} // namespace nuvri::test::puan
