// The apprentice duty forms: the visits the weekly duty rows give, the forms of six and the lines
// of five students with their barcodes, the layouts as printed, and the two windows' checks.
#include "tests/support/TestSupport.h"
#include "coordination/dutyforms/CirakGorevFormu.h"
#include "coordination/dutyforms/Frm_OgretmenGorevFormu.h"

#include "core/lib/TextHelpers.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "tests/coordination/dutyforms/RehberlikTestOrtami.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/IsletmeAdiYazimlari.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Monday 4 November 2024 and the days after it, in the test school year.
const QDate kPazartesi(2024, 11, 4);

// Fixture for the tests that need a database. liste() builds a ticked and dated list, the test
// runs OgretmenGorevFormuListesi() on it itself, and ziyaretler(), oge() and pdfMetni() turn the
// results into plain strings to compare.
class CirakGorevFormuTesti : public RehberlikTesti {
protected:
    // The base SetUp runs first, because every later call works on the environment it prepares.
    // Alfa is the only workplace given a card here; a test that uses another name gets a workplace
    // without one.
    void SetUp() override
    {
        RehberlikTesti::SetUp();
        model(GorevModeli::Haftalik);
        takvim();
        isletme(QStringLiteral("Alfa"), QStringLiteral("0312 111"), QString(), QStringLiteral("Sanayi Cad. 5"));
        // The master's name goes in by a direct UPDATE keyed on the card's name, so the card must
        // already exist; otherwise the statement matches no row and the checks for Usta Veli fail.
        db().execute(QStringLiteral("UPDATE isletme_Bilgisi SET K_egitim_Sorumlusu = 'Usta Veli' WHERE K_Adi = 'Alfa'"));
    }

    // Ticks by first name only, so every row of that name is ticked, whatever its surname or
    // field. The listing is not run here, which lets a test change the ticks or dates first.
    // Without dates the range is the single Monday.
    static CirakGorevListesi liste(CirakFormTuru tur, const QStringList& isaretli, const QDate& bas = kPazartesi,
                                   const QDate& bit = kPazartesi)
    {
        CirakGorevListesi l(db(), tur);
        l.read_records();
        // Rows not named are set to false explicitly, so the result does not depend on the tick a
        // row has after loading.
        for (CirakOgretmeni& o : l.SpKoor)
            o.isaretli = isaretli.contains(o.adi);
        l.TxtBaslamaTarihi = bas;
        l.TxtBitisTarihi = bit;
        return l;
    }
    // "<teacher> | <date> | <start>-<end>" of every visit.
    static QStringList ziyaretler(const CirakGorevListesi& l)
    {
        QStringList s;
        for (const QStringList& z : l.sprListeTekSayfa)
            s << Hucre(z, cirak::kZiyaretOgretmen) + QStringLiteral(" | ") + Hucre(z, cirak::kZiyaretTarihi) +
                     QStringLiteral(" | ") + Hucre(z, cirak::kZiyaretBaslangic) + u'-' + Hucre(z, cirak::kZiyaretBitis);
        return s;
    }
    // Prints the document to a real PDF and reads its text back, so a check covers what reaches
    // the file and not just the page items in memory.
    static QString pdfMetni(const report::Document& belge)
    {
        report::Collector c(QStringLiteral("cirak"));
        c.append(belge);
        const TempFolder gecici; // its own folder: tests of this file run side by side
        const QString yol = gecici.file(QStringLiteral("cirak_gorev_testi.pdf"));
        // EXPECT and not ASSERT, since a fatal gtest assertion can only stand in a function
        // returning void.
        EXPECT_TRUE(c.writePdf(yol));
        const QString metin = pdfText(yol);
        QFile::remove(yol);
        return metin;
    }
    // A missing item gives a marker text instead of an empty one. A check against QString()
    // therefore proves that the item is on the page and blank, and fails when it is absent.
    static QString oge(const report::Page& sayfa, const QString& ad)
    {
        const report::PageItem* o = sayfa.find(ad);
        return o ? o->text : QStringLiteral("<yok>");
    }
};

TEST_F(CirakGorevFormuTesti, WeeklyMasksGiveVisitsOnWorkingDaysOnly)
{
    // Periods: 4 starts 10:30, 6 ends 12:50. Monday 4-6; Tuesday a 14-character mask; Wednesday
    // 4-6 but a holiday; Saturday 1-2, a working day for the form.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
             {maske({4, 5, 6}), maske({4}, 14), maske({4, 5, 6}), {}, {}, maske({1, 2})});
    // Marks Wednesday as a holiday before the listing runs; its mask equals Monday's, so only the
    // calendar can remove that visit.
    takvim({{kPazartesi.addDays(2), u'T'}});
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 1);
    CirakGorevListesi l = liste(CirakFormTuru::GorevFormu, {QStringLiteral("Ali")}, kPazartesi, kPazartesi.addDays(6));
    ASSERT_EQ(l.OgretmenGorevFormuListesi(), CirakGorevListesi::Sonuc::Hazir);
    // A visit runs from the start of the first marked period to the end of the last: Monday 4-6 is
    // 10:30-12:50 and Saturday 1-2 is 08:00-09:30. Tuesday's longer mask and the Wednesday holiday
    // give nothing.
    EXPECT_EQ(ziyaretler(l), (QStringList{QStringLiteral("Ali Kaya | 04.11.2024 | 10:30-12:50"),
                                          QStringLiteral("Ali Kaya | 09.11.2024 | 08:00-09:30")}));
    // The week grid shows the workplace in the marked periods of the first row's teacher.
    ASSERT_EQ(l.sprHaftalik.size(), 15);
    // Row index is the period less one, so row 3 is period 4. Column 1 holds the hours and the
    // days follow from Monday in column 2, which puts Tuesday in column 3 and Saturday in column
    // 7.
    EXPECT_EQ(Hucre(l.sprHaftalik[3], 1), QStringLiteral("10:30 11:10"));
    EXPECT_EQ(Hucre(l.sprHaftalik[3], 2), QStringLiteral("Alfa"));
    EXPECT_EQ(Hucre(l.sprHaftalik[3], 3), QString());  // the 14-character mask shows nothing
    EXPECT_EQ(Hucre(l.sprHaftalik[0], 7), QStringLiteral("Alfa"));
}

TEST_F(CirakGorevFormuTesti, AHalfDayVisitSpansTheWholeMask)
{
    // Monday periods 4-8, Wednesday 7-8, both half days. Period 7 starts 13:00, 8 ends 14:30.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
             {maske({4, 5, 6, 7, 8}), {}, maske({7, 8})});
    // Both visit days become half days. Wednesday is the sharper case, as its mask has afternoon
    // periods alone and would vanish if the half day cut them off.
    takvim({{kPazartesi, u'Y'}, {kPazartesi.addDays(2), u'Y'}});
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 1);
    // Both kinds of form must give the same visits; the trace tells which kind failed.
    for (const CirakFormTuru tur : {CirakFormTuru::GorevFormu, CirakFormTuru::IsletmeFormu}) {
        SCOPED_TRACE(static_cast<int>(tur));
        CirakGorevListesi l =
            liste(tur, {QStringLiteral("Ali")}, kPazartesi, kPazartesi.addDays(6));
        ASSERT_EQ(l.OgretmenGorevFormuListesi(), CirakGorevListesi::Sonuc::Hazir);
        // Monday keeps periods 7 and 8 and so ends at 14:30, and Wednesday still gives
        // 13:00-14:30.
        EXPECT_EQ(ziyaretler(l),
                  (QStringList{QStringLiteral("Ali Kaya | 04.11.2024 | 10:30-14:30"),
                               QStringLiteral("Ali Kaya | 06.11.2024 | 13:00-14:30")}));
    }
    // The other duty forms count only the half day's morning periods.
    QStringList digerleri;
    // The same data through the shared day function, to pin down the difference between the two
    // rules; a change that unifies them breaks one half of this test.
    for (const GorevGunu& g :
         OgretmenGorevGunleri(db(), QStringLiteral("Ali"), QStringLiteral("Kaya"),
                              QStringLiteral("Alfa"), kPazartesi, kPazartesi.addDays(6)))
        digerleri << g.tarih.toString(QStringLiteral("dd.MM")) + u' ' + g.gidis + u'-' + g.donus;
    // Monday 4-8 is cut to 4-6 and ends at 12:50. Wednesday 7-8 has no morning period left, so the
    // day drops out altogether.
    EXPECT_EQ(digerleri, QStringList{QStringLiteral("04.11 10:30-12:50")});
}

TEST_F(CirakGorevFormuTesti, EightStudentsOfOneVisitGiveFormsOfSixAndTwoWithOneBarcode)
{
    // Monday period 1 and Tuesday period 2, that is two visits for the same eight students.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), {maske({1}), maske({2})});
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 8);
    CirakGorevListesi l = liste(CirakFormTuru::GorevFormu, {QStringLiteral("Ali")}, kPazartesi, kPazartesi.addDays(1));
    ASSERT_EQ(l.OgretmenGorevFormuListesi(), CirakGorevListesi::Sonuc::Hazir);
    // SpListeIki has one row per student, however many visits there are; the forms below are built
    // from SpListeIki_2, which carries the visits.
    ASSERT_EQ(l.SpListeIki.size(), 8);
    EXPECT_EQ(Hucre(l.SpListeIki[7], cirak::kCirakSayisi), QStringLiteral("8"));
    EXPECT_EQ(Hucre(l.SpListeIki[0], cirak::kUsta), QStringLiteral("Usta Veli"));
    EXPECT_EQ(Hucre(l.SpListeIki[0], cirak::kMudurYardimcisi), Hucre(l.SpListeIki[7], cirak::kMudurYardimcisi));

    const std::vector<CirakFormu> formlar = CirakFormlari(l.SpListeIki_2);
    // Each visit splits its eight students into 6 and 2, so two visits give four forms: 0 and 1
    // for Monday, 2 and 3 for Tuesday. The size is asserted because the lines below index into the
    // vector.
    ASSERT_EQ(formlar.size(), 4u);
    EXPECT_EQ(formlar[0].ogrenciler.size(), 6u);
    EXPECT_EQ(formlar[1].ogrenciler.size(), 2u);
    // The code belongs to the visit and not to the sheet, so both sheets of one visit carry the
    // same ten characters.
    EXPECT_EQ(formlar[0].barkod, formlar[1].barkod);
    EXPECT_EQ(formlar[0].barkod.size(), 10);
    EXPECT_EQ(formlar[2].tarih, QStringLiteral("05.11.2024"));
    EXPECT_NE(formlar[2].barkod, formlar[0].barkod);  // another day, another code
    EXPECT_EQ(formlar[2].barkod, formlar[3].barkod);
    // Four forms but two visits, hence two rows in the register.
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM EvrakTakibi WHERE Belge_Turu = '07'")), 2);

    // Listing again finds the same codes and writes no new row.
    CirakGorevListesi tekrar = liste(CirakFormTuru::GorevFormu, {QStringLiteral("Ali")}, kPazartesi, kPazartesi.addDays(1));
    // A second list object over the same dates has to take its codes from the database, as it
    // shares no memory with the first.
    tekrar.OgretmenGorevFormuListesi();
    EXPECT_EQ(CirakFormlari(tekrar.SpListeIki_2)[2].barkod, formlar[2].barkod);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM EvrakTakibi WHERE Belge_Turu = '07'")), 2);
}

TEST_F(CirakGorevFormuTesti, TwoTeachersAtOneWorkplaceOnOneDayGetAFormEach)
{
    for (const QString& ad : {QStringLiteral("Ali"), QStringLiteral("Can")}) {
        haftalik(ad, QStringLiteral("Kaya"), QStringLiteral("Alfa"), {maske({1})});
        // The last argument is the first student number. Can's students start at 10 so that their
        // numbers do not collide with Ali's 1 and 2.
        ogrenciler(ad, QStringLiteral("Kaya"), QStringLiteral("Alfa"), 2, ad == u"Ali" ? 1 : 10);
    }
    CirakGorevListesi l = liste(CirakFormTuru::GorevFormu, {QStringLiteral("Ali"), QStringLiteral("Can")});
    ASSERT_EQ(l.OgretmenGorevFormuListesi(), CirakGorevListesi::Sonuc::Hazir);
    const std::vector<CirakFormu> formlar = CirakFormlari(l.SpListeIki_2);
    // Same workplace, same day, same period: the teacher is all that separates the two visits.
    // Grouping without the teacher would merge the four students into one form.
    ASSERT_EQ(formlar.size(), 2u);
    EXPECT_EQ(formlar[0].ogretmen, QStringLiteral("Ali Kaya"));
    EXPECT_EQ(formlar[1].ogretmen, QStringLiteral("Can Kaya"));
    EXPECT_NE(formlar[0].barkod, formlar[1].barkod);
    // Numbers are stored padded to four digits, so 10 is read back as 0010; it also shows that
    // Can's form holds his own student.
    EXPECT_EQ(formlar[1].ogrenciler.front().numara, QStringLiteral("0010"));
}

TEST_F(CirakGorevFormuTesti, ListingOutcomes)
{
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), {maske({1})});
    // Three students who differ only in number and field: Elektrik, Bilişim and none. The teacher
    // and workplace stay the same, so the field alone decides what each tick lists.
    Ogrenci elektrik{QStringLiteral("0001"), QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                     QStringLiteral("Elektrik")};
    ogrenciYaz(elektrik);
    Ogrenci bilisim = elektrik;
    bilisim.no = QStringLiteral("0002");
    bilisim.bolum = QStringLiteral("Bilişim");
    ogrenciYaz(bilisim);
    Ogrenci alansiz = elektrik;
    alansiz.no = QStringLiteral("0003");
    alansiz.bolum = QString();
    ogrenciYaz(alansiz);

    // No tick: the warning of both windows.
    CirakGorevListesi bos = liste(CirakFormTuru::GorevFormu, {});
    EXPECT_EQ(bos.OgretmenGorevFormuListesi(), CirakGorevListesi::Sonuc::IsaretliYok);
    EXPECT_EQ(CirakListeMesaji(CirakFormTuru::GorevFormu, CirakGorevListesi::Sonuc::IsaretliYok),
              QStringLiteral("Liste alınabilmesi için en az 1 koordinatör öğretmen işaretlenmiş olmalıdır."));

    // The teacher rows per field; the duty form's row with a field lists only that field, the
    // workplace list's row without one only the students without one.
    for (CirakFormTuru tur : {CirakFormTuru::GorevFormu, CirakFormTuru::IsletmeFormu}) {
        CirakGorevListesi l = liste(tur, {QStringLiteral("Ali")});
        // One teacher gives three rows here, one per field plus one without a field. The expected
        // set is the same for both kinds of form.
        ASSERT_EQ(l.SpKoor.size(), 3u);
        QStringList alanlar;
        for (const CirakOgretmeni& o : l.SpKoor)
            alanlar << o.alan;
        EXPECT_TRUE(alanlar.contains(QString()));
        // liste() has ticked all three rows, as they share the first name. This loop leaves just
        // one ticked: the Elektrik row for the duty form, the row without a field for the
        // workplace list.
        for (CirakOgretmeni& o : l.SpKoor)
            o.isaretli = o.alan == (tur == CirakFormTuru::GorevFormu ? QStringLiteral("Elektrik") : QString());
        ASSERT_EQ(l.OgretmenGorevFormuListesi(), CirakGorevListesi::Sonuc::Hazir);
        ASSERT_EQ(l.SpListeIki.size(), 1);
        // The duty form finds student 0001, the one in Elektrik; the workplace list finds 0003,
        // the one without a field.
        EXPECT_EQ(Hucre(l.SpListeIki[0], cirak::kOkulNo),
                  tur == CirakFormTuru::GorevFormu ? QStringLiteral("0001") : QStringLiteral("0003"));
    }
    // The duty form's row without a field lists every student of the teacher.
    CirakGorevListesi hepsi = liste(CirakFormTuru::GorevFormu, {});
    // The same row that gave one student in the workplace list gives all three here, so the
    // meaning of an empty field depends on the kind of form.
    for (CirakOgretmeni& o : hepsi.SpKoor)
        o.isaretli = o.alan.isEmpty();
    hepsi.OgretmenGorevFormuListesi();
    EXPECT_EQ(hepsi.SpListeIki.size(), 3);

    // The dated model: students but no visit, so no form and no message.
    model(GorevModeli::Tarihli);
    CirakGorevListesi tarihli = liste(CirakFormTuru::GorevFormu, {QStringLiteral("Ali")});
    // The weekly row written above is still stored, but the dated model takes no visit from it.
    // The outcome stays Hazir because students were found, so a caller must be ready for an empty
    // SpListeIki_2; the layout function then returns a document without pages.
    EXPECT_EQ(tarihli.OgretmenGorevFormuListesi(), CirakGorevListesi::Sonuc::Hazir);
    EXPECT_TRUE(tarihli.SpListeIki_2.empty());
    EXPECT_TRUE(CirakListeMesaji(CirakFormTuru::GorevFormu, CirakGorevListesi::Sonuc::Hazir).isEmpty());
    EXPECT_TRUE(CirakGorevFormuSayfalari(CirakDuzeni::A4, tarihli.SpListeIki_2).isEmpty());

    // Ticked teachers without students: the workplace list says so, the duty form says nothing.
    db().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
    CirakGorevListesi ogrencisiz(db(), CirakFormTuru::IsletmeFormu);
    // The ticked teacher is put in by hand instead of being loaded, so that a tick is still there
    // once the student table is empty. Without it the outcome would be IsaretliYok.
    ogrencisiz.SpKoor.push_back({true, QStringLiteral("Ali"), QStringLiteral("Kaya")});
    EXPECT_EQ(ogrencisiz.OgretmenGorevFormuListesi(), CirakGorevListesi::Sonuc::OgrenciYok);
    EXPECT_EQ(CirakListeMesaji(CirakFormTuru::IsletmeFormu, CirakGorevListesi::Sonuc::OgrenciYok),
              QStringLiteral("Seçili koordinatör öğretmenlerde kayıtlı işletme ve öğrenci bulunamadı."));
    // The outcome is the same for both kinds of form and only the message differs; an empty text
    // means that nothing is to be shown.
    EXPECT_TRUE(CirakListeMesaji(CirakFormTuru::GorevFormu, CirakGorevListesi::Sonuc::OgrenciYok).isEmpty());
}

TEST_F(CirakGorevFormuTesti, CountsAndNoteOfHesapla)
{
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 2);
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Beta"), 1, 5);
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QString(), 1, 7);
    Ogrenci ayrilan{QStringLiteral("0009"), QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Gama")};
    // With a leaving date this student must not count. Otherwise Ali would have five students and
    // Gama as a third workplace.
    ayrilan.cikis = QStringLiteral("01102024");
    ogrenciYaz(ayrilan);
    ogrenciler(QStringLiteral("Can"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 1, 20);
    CirakGorevListesi l = liste(CirakFormTuru::GorevFormu, {});
    // No row is ticked, and the counts are still expected on both teachers.
    l.Hesapla();
    ASSERT_EQ(l.SpKoor.size(), 2u);
    // Alfa and Beta make 2 workplaces; the student without a workplace adds none, but does count
    // among the students, 2 + 1 + 1 = 4, and is what brings the note.
    EXPECT_EQ(l.SpKoor[0].isletmeSayisi, QStringLiteral("2"));
    EXPECT_EQ(l.SpKoor[0].ogrenciSayisi, QStringLiteral("4"));
    EXPECT_EQ(l.SpKoor[0].not_, CirakIsletmesizNotu());
    EXPECT_EQ(l.SpKoor[1].ogrenciSayisi, QStringLiteral("1"));
    EXPECT_TRUE(l.SpKoor[1].not_.isEmpty());
}

TEST_F(CirakGorevFormuTesti, LayoutsPrintTheFormsAndLeaveAnEmptyHalfBlank)
{
    // Period 1 on Monday, Tuesday and Wednesday: an odd number of forms, so the layout with two
    // forms to a page ends with a half left over.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), {maske({1}), maske({1}), maske({1})});
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 2);
    CirakGorevListesi l = liste(CirakFormTuru::GorevFormu, {QStringLiteral("Ali")}, kPazartesi, kPazartesi.addDays(2));
    l.OgretmenGorevFormuListesi();
    ASSERT_EQ(CirakFormlari(l.SpListeIki_2).size(), 3u);

    const report::Document iki = CirakGorevFormuSayfalari(CirakDuzeni::IkiTane, l.SpListeIki_2);
    // Three forms, two to a page, need two pages. The digit after an item's name tells the half:
    // Monday and Tuesday fill page 0, and Wednesday takes the first half of page 1.
    ASSERT_EQ(iki.pageCount(), 2);
    EXPECT_EQ(oge(iki.page(0), QStringLiteral("txt_gorevtarih1")), QStringLiteral("04.11.2024"));
    EXPECT_EQ(oge(iki.page(0), QStringLiteral("txt_gorevtarih2")), QStringLiteral("05.11.2024"));
    EXPECT_EQ(oge(iki.page(1), QStringLiteral("txt_gorevtarih1")), QStringLiteral("06.11.2024"));
    // The heading and the barcode are in the list beside the data fields, because fixed text would
    // otherwise print a form without content. An absent item and an empty one are both accepted.
    for (const char* ad : {"txt_koorOgretmen2", "txt_gorevtarih2", "txt_ogrAdSoyad2_1", "lbl_baslik2", "fldBarkodNo2"}) {
        const report::PageItem* o = iki.page(1).find(QString::fromLatin1(ad));
        EXPECT_TRUE(!o || o->text.isEmpty()) << ad;
    }
    // The counterpart of the loop above: the second barcode is filled when the half has a form, so
    // the blank check cannot pass merely because the item is never filled.
    EXPECT_FALSE(oge(iki.page(0), QStringLiteral("fldBarkodNo2")).isEmpty());
    EXPECT_TRUE(oge(iki.page(0), QStringLiteral("lbl_baslik1")).endsWith(QStringLiteral(" MESLEKİ EĞİTİM MERKEZİ MÜDÜRLÜĞÜ")));

    // With one form to a page the three visits give three pages, in A4 and A5 alike.
    for (CirakDuzeni d : {CirakDuzeni::A4, CirakDuzeni::A5}) {
        const report::Document tek = CirakGorevFormuSayfalari(d, l.SpListeIki_2);
        ASSERT_EQ(tek.pageCount(), 3);
        EXPECT_EQ(oge(tek.page(2), QStringLiteral("txt_ogrAdSoyad1_2")), Hucre(l.SpListeIki[1], cirak::kOgrenciAdi));
        // The form has a third student line but the visit has two students. The line must exist
        // and be blank, since oge() would return its marker for a missing item.
        EXPECT_EQ(oge(tek.page(2), QStringLiteral("txt_ogrAdSoyad1_3")), QString());
        // LBL_ESASLAR_1 must be on the A4 page and must not be on the A5 page.
        EXPECT_EQ(tek.page(0).find(QStringLiteral("LBL_ESASLAR_1")) != nullptr, d == CirakDuzeni::A4);
    }

    // What a reader of the printed file finds.
    const QString metin = pdfMetni(CirakGorevFormuSayfalari(CirakDuzeni::A4, l.SpListeIki_2));
    // Line breaks and runs of spaces in the extracted text are collapsed first, so a phrase is
    // found even when the layout wraps it. The date 05.11.2024 belongs to the second form, so more
    // than the first page has to be readable.
    for (const QString& parca : {QStringLiteral("ÇIRAK ÖĞRENCİLER İÇİN ÖĞRETMEN GÖREV FORMU"), QStringLiteral("Ali Kaya"),
                                 QStringLiteral("Usta Veli"), QStringLiteral("Sanayi Cad. 5"), QStringLiteral("05.11.2024"),
                                 QStringLiteral("08:00"), QStringLiteral("Koordinatör Müdür Yrd.")})
        EXPECT_TRUE(metin.simplified().contains(parca)) << parca.toStdString();
}

TEST(CirakFormlariTest, AnyNumberOfFormsPrints)
{
    // 3,500 visits of one teacher: more forms than the old layouts had room for.
    CizelgeSatirlari satirlar;
    // Each row has its own date, one day after the last, so no two rows share a visit and each
    // becomes a form of a single student.
    for (int i = 0; i < 3500; ++i) {
        QStringList r = BosSatir(cirak::kBarkod);
        HucreYaz(r, cirak::kKoordinator, QStringLiteral("Ali Kaya"));
        HucreYaz(r, cirak::kIsletme, QStringLiteral("Alfa"));
        HucreYaz(r, cirak::kOgrenciAdi, QStringLiteral("Öğrenci %1").arg(i + 1));
        HucreYaz(r, cirak::kTarih, QDate(2024, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy")));
        satirlar << r;
    }
    ASSERT_EQ(CirakFormlari(satirlar).size(), 3500u);
    const report::Document d = CirakGorevFormuSayfalari(CirakDuzeni::IkiTane, satirlar);
    // 3500 forms at two to a page are 1750 pages. The last page has index 1749, and its second
    // half holds form 3500.
    ASSERT_EQ(d.pageCount(), 1750);
    EXPECT_EQ(d.page(1749).find(QStringLiteral("txt_ogrAdSoyad2_1"))->text, QStringLiteral("Öğrenci 3500"));
}

TEST(CirakIsletmeSatirlariTest, LinesOfFiveStudentsPerVisit)
{
    CizelgeSatirlari satirlar;
    // Appends n students of one visit, named 1 to n, so each call below stands for one group of
    // rows.
    const auto ekle = [&](const QString& ogretmen, const QString& isletme, const QString& tarih, int n) {
        for (int i = 0; i < n; ++i) {
            QStringList r = BosSatir(cirak::kBarkod);
            HucreYaz(r, cirak::kKoordinator, ogretmen);
            HucreYaz(r, cirak::kIsletme, isletme);
            HucreYaz(r, cirak::kTarih, tarih);
            HucreYaz(r, cirak::kOgrenciAdi, QString::number(i + 1));
            satirlar << r;
        }
    };
    ekle(QStringLiteral("Ali Kaya"), QStringLiteral("Alfa"), QStringLiteral("04.11.2024"), 7);
    ekle(QStringLiteral("ali kaya "), QStringLiteral("alfa"), QStringLiteral("04.11.2024"), 1);  // same key, case aside
    ekle(QString(), QString(), QString(), 1);                                                  // skipped
    ekle(QStringLiteral("Ali Kaya"), QStringLiteral("Alfa"), QStringLiteral("05.11.2024"), 2);
    const std::vector<CirakIsletmeSatiri> s = CirakIsletmeSatirlari(satirlar);
    // The first two calls share a visit and give 7 + 1 = 8 students, split into 5 and 3. The empty
    // row adds no line, and the other date starts a new one with 2. If case or the trailing space
    // counted, the lines would be 5, 2, 1 and 2.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].ogrenciler.size(), 5u);
    EXPECT_EQ(s[1].ogrenciler.size(), 3u);
    EXPECT_EQ(s[2].ogrenciler.size(), 2u);
    EXPECT_EQ(s[2].tarih, QStringLiteral("05.11.2024"));
}

TEST(CirakSaatTest, HoursFromNoneToTwentyFour)
{
    // Both limits are valid, and so is an empty field. The entry 100 guards against comparing as
    // text, where it would sort before 24.
    for (const auto& [metin, gecerli] : std::vector<std::pair<QString, bool>>{
             {QString(), true}, {QStringLiteral("0"), true}, {QStringLiteral("24"), true}, {QStringLiteral("25"), false},
             {QStringLiteral("100"), false}})
        EXPECT_EQ(CirakSaatGecerli(metin), gecerli) << metin.toStdString();
}

TEST_F(CirakGorevFormuTesti, WorkplaceListPagesPerTeacher)
{
    for (const QString& ad : {QStringLiteral("Ali"), QStringLiteral("Can")})
        haftalik(ad, QStringLiteral("Kaya"), QStringLiteral("Alfa"), {maske({1}), maske({1})});
    // Yok has a duty row and a student but no card, unlike Alfa. Its single Monday visit at period
    // 3 gives Ali a third visit.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Yok"), {maske({3})});
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 7);
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Yok"), 1, 30);  // no workplace card
    ogrenciler(QStringLiteral("Can"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 1, 40);
    CirakGorevListesi l = liste(CirakFormTuru::IsletmeFormu, {QStringLiteral("Ali"), QStringLiteral("Can")}, kPazartesi,
                                kPazartesi.addDays(1));
    ASSERT_EQ(l.OgretmenGorevFormuListesi(), CirakGorevListesi::Sonuc::Hazir);
    // Ali: two days at Alfa (lines of 5 and 2 each) and one at Yok; Can: two days at Alfa.
    // A student at a missing workplace keeps empty card columns after one at a found workplace.
    const QStringList& yok = l.SpListeIki.at(7);
    EXPECT_EQ(Hucre(yok, cirak::kIsletmeKirpik), QStringLiteral("Yok"));
    for (int k : {cirak::kAdres, cirak::kTelefon, cirak::kUsta})
        EXPECT_TRUE(Hucre(yok, k).isEmpty()) << k;
    // One code per teacher, workplace and day: Ali has 2 at Alfa and 1 at Yok, Can has 2 at Alfa.
    // The lines that continue a visit add none.
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM EvrakTakibi WHERE Belge_Turu = '07'")), 5);

    const report::Document d = CirakIsletmeFormuSayfalari(l, QStringLiteral("12"));
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_EQ(oge(d.page(0), QStringLiteral("lbl_koordinator")), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(oge(d.page(1), QStringLiteral("lbl_koordinator")), QStringLiteral("Can Kaya"));
    QStringList siralar;
    for (const report::PageItem* o : d.page(0).findAll(QStringLiteral("lbl_sira")))
        siralar << o->text;
    // Ali's seven students at Alfa take lines of 5 and 2 on each of two days, which makes 4, and
    // Yok adds 1. The numbers run through the teacher's page and start again at 1 for Can.
    EXPECT_EQ(siralar, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                    QStringLiteral("5")}));
    EXPECT_EQ(d.page(1).findAll(QStringLiteral("lbl_sira")).front()->text, QStringLiteral("1"));
    // The note carries the date range of the list and the hours passed as the second argument,
    // here 12.
    EXPECT_TRUE(oge(d.page(0), QStringLiteral("lbl_aciklama"))
                    .startsWith(QStringLiteral("04.11.2024 - 05.11.2024 tarihleri arasında 12 Saatlik")));
    EXPECT_EQ(oge(d.page(0), QStringLiteral("lbl_yardimci")), QString());

    const QString metin = pdfMetni(d).simplified();
    // Can's student 0040 is on the second page, so finding the name shows that both pages reach
    // the file.
    for (const QString& parca : {QStringLiteral("Hasan Müdür"), QStringLiteral("Koordinatör öğretmen"),
                                 QStringLiteral("Sanayi Cad. 5"), QStringLiteral("Öğrenci0040")})
        EXPECT_TRUE(metin.contains(parca)) << parca.toStdString();
}

TEST_F(CirakGorevFormuTesti, WindowsCheckHoursAndDates)
{
    Frm_OgretmenGorevFormu pencere(nullptr, CirakFormTuru::IsletmeFormu);
    pencere.Text1()->setText(QStringLiteral("25"));
    EXPECT_FALSE(pencere.SaatDenetle());
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Lütfen 0 ile 25 arasında bir saat girin."));
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Geçersiz Değer"));
    // A refused entry is also cleared from the box, and since an empty box is valid, the next
    // check passes.
    EXPECT_TRUE(pencere.Text1()->text().isEmpty());
    for (const QString& iyi : {QStringLiteral("24"), QString()}) {
        pencere.Text1()->setText(iyi);
        EXPECT_TRUE(pencere.SaatDenetle());
    }

    Frm_OgretmenGorevFormu gorev;
    gorev.TxtBaslamaTarihi()->setDate(kPazartesi);
    // An end date one day before the start. TarihDenetle() does not just warn: it moves the end
    // date up to the start, which leaves a valid range of one day.
    gorev.TxtBitisTarihi()->setDate(kPazartesi.addDays(-1));
    gorev.TarihDenetle();
    EXPECT_EQ(gorev.TxtBitisTarihi()->date(), kPazartesi);
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Bitiş tarihi, başlangıç tarihinden küçük olamaz!"));

    // "Listele" with nothing ticked: the warning, nothing shown.
    const int once = m_diyalog.messages().size();
    // No student is stored in this test, so the window has no teacher row that could be ticked.
    gorev.OgretmenGorevFormuListesi();
    ASSERT_EQ(m_diyalog.messages().size(), once + 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Critical);
}

TEST_F(CirakGorevFormuTesti, TeacherListButtons)
{
    {
        // This window lives in its own block and is gone before the student is written. The next
        // one is created afterwards, so that it loads the new row.
        Frm_OgretmenGorevFormu bos;
        bos.Hesapla();
        EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Hesaplama yapılacak kayıt bulunamadı."));
    }
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QString(), 1);
    Frm_OgretmenGorevFormu pencere;
    grid::SpreadGrid* ogretmenler = pencere.SpKoor();
    ASSERT_EQ(ogretmenler->maxRows(), 1);
    pencere.Hesapla();
    // Grid rows and columns count from 1. The student has no workplace, so the note sits on the
    // teacher's cell in column 2, while column 7 still counts the student.
    EXPECT_EQ(ogretmenler->cellNote(1, 2), CirakIsletmesizNotu());
    EXPECT_EQ(ogretmenler->text(1, 7).trimmed(), QStringLiteral("1"));
    // The tick-all button toggles: the first press clears every row, the next ticks them.
    auto* dugme = pencere.findChild<QPushButton*>(QStringLiteral("CmdKoorIsaret"));
    // Asserted, because the pointer is used straight away; the button is looked up by its object
    // name, so renaming it in the window breaks this test.
    ASSERT_NE(dugme, nullptr);
    dugme->click();
    EXPECT_EQ(ogretmenler->text(1, 1), QStringLiteral("0"));
    // The caption names what the next press will do, not the present state: after clearing it
    // offers to select all, and after ticking it offers to clear.
    EXPECT_EQ(dugme->text(), QStringLiteral("Tümünü Seç"));
    dugme->click();
    EXPECT_EQ(ogretmenler->text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(dugme->text(), QStringLiteral("Tümü İşaretsiz"));
}

TEST(CirakOnizlemeTest, ExcelToolOfTheWorkplaceListDoesNothing)
{
    // The handler can stay empty, as the answer depends on the tool alone. It is declared before
    // the report, which is given its address, and is therefore destroyed after it.
    CirakIsletmeFormuIsleyici isleyici({}, QDate(), QDate(), QString());
    report::Layout duzen;
    report::Report rapor(std::move(duzen), &isleyici);
    report::PreviewWindow onizleme;
    // True marks the click as dealt with, so nothing further happens for Excel; false leaves
    // printing to the preview's usual handling.
    EXPECT_TRUE(isleyici.previewToolClicked(rapor, onizleme, report::PreviewWindow::ToolExcel));
    EXPECT_FALSE(isleyici.previewToolClicked(rapor, onizleme, report::PreviewWindow::ToolPrint));
}

// A workplace typed in two letter cases is one choice of the workplace list, in Turkish order;
// choosing it by either spelling gives the teachers of both spellings' students, and a teacher's
// workplace count takes it once.
TEST_F(CirakGorevFormuTesti, AWorkplaceTypedInTwoLetterCasesIsOneChoiceAndCountsOnce)
{
    int no = 0;
    const auto ogrenci = [&](const QString& ad, const QString& soyad, const char* isletme) {
        Ogrenci o;
        // Each student gets a fresh number, so two spellings of a workplace never meet on the same
        // student.
        o.no = QString::number(++no);
        o.ogretmenAdi = ad;
        o.ogretmenSoyadi = soyad;
        o.isletme = QString::fromUtf8(isletme);
        ogrenciYaz(o);
    };
    // Ali gets one student under each spelling of every pair, so a comparison by exact letters
    // would give him two workplaces for each pair.
    for (const IsletmeAdiYazimi& y : kAyniIsletmeYazimlari) {
        ogrenci(QStringLiteral("Ali"), QStringLiteral("Kaya"), y.kayitli);
        ogrenci(QStringLiteral("Ali"), QStringLiteral("Kaya"), y.yazilan);
    }
    ogrenci(QStringLiteral("Ali"), QStringLiteral("Kaya"), kBaskaIsletme.yazilan);
    ogrenci(QStringLiteral("Can"), QStringLiteral("Demir"), kAyniIsletmeYazimlari[0].yazilan);

    CirakGorevListesi l = liste(CirakFormTuru::GorevFormu, {});
    QStringList secenekler;
    // The first entry of the choices is not one of the workplaces and is left out. Upper case
    // makes the check independent of which spelling the list keeps.
    for (const QString& s : l.isletmeSecenekleri.mid(1))
        secenekler << TurkceBuyukHarf(s);
    EXPECT_EQ(secenekler, (QStringList{QStringLiteral("INCE USTA"), QStringLiteral("IŞIK"),
                                       QStringLiteral("İPEK HALI"), QStringLiteral("YILDIZ OTO")}));

    l.Hesapla();
    ASSERT_EQ(l.SpKoor.size(), 2u);
    EXPECT_EQ(l.SpKoor[0].metin(), QStringLiteral("Ali Kaya"));
    // Seven students, two for each of three pairs and one at the other workplace, come down to
    // four workplaces. Only the workplaces are merged; the students all count.
    EXPECT_EQ(l.SpKoor[0].isletmeSayisi, QStringLiteral("4"));
    EXPECT_EQ(l.SpKoor[0].ogrenciSayisi, QStringLiteral("7"));

    for (const char* ad : {kAyniIsletmeYazimlari[0].kayitli, kAyniIsletmeYazimlari[0].yazilan}) {
        // Loading replaces the teacher rows instead of adding to them, so the second pass must
        // again give exactly two. Can has a student under just one of the spellings and must still
        // appear for both.
        l.OgretmenleriYukle(QString::fromUtf8(ad));
        QStringList ogretmenler;
        for (const CirakOgretmeni& o : l.SpKoor)
            ogretmenler << o.metin();
        EXPECT_EQ(ogretmenler,
                  (QStringList{QStringLiteral("Ali Kaya"), QStringLiteral("Can Demir")}))
            << ad;
    }
}

}  // namespace
}  // namespace nuvri::test
