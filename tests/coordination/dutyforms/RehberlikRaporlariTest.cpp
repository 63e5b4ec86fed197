// The six daily guidance form layouts: pages per choice, the fields of a form, the approval and
// barcode switches, the student block, and the mail run's files.
#include "coordination/dutyforms/RehberlikRaporlari.h"

#include "core/settings/KurumAyarlari.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "settings/teachers/OgretmenFoto.h"
#include "tests/coordination/dutyforms/RehberlikTestOrtami.h"
#include "tests/platform/report/PdfTools.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Builds form input in memory and checks the pages that come out, item by item through the control
// names. Layout tests go from satir() through girdi() to RehberlikFormuSayfalari(); tests of whole
// runs seed the database, take a list from yeniListe() and tick its teachers. Items are read with
// metin(), which tells an empty item from a missing one.
class RehberlikRaporlariTesti : public RehberlikTesti {
protected:
    // Makes row i with a value of its own in most fields, so a form on the wrong page shows up.
    // For i = 1 the workplace is Alfa1, the date 05.03.2024 (4 March plus one day) and the code
    // 0100000001. Keep i to one digit, or the code grows past ten characters.
    static RehberlikSatiri satir(int i, const QString& isletme = QStringLiteral("Alfa"))
    {
        RehberlikSatiri s;
        s.ogretmen = QStringLiteral("Ali Kaya");
        s.isletme = isletme + QString::number(i);
        s.gorevTarihi = QDate(2024, 3, 4).addDays(i).toString(QStringLiteral("dd.MM.yyyy"));
        s.barkod = QStringLiteral("010000000") + QString::number(i);
        s.toplamOgrenci = QString::number(i);
        s.alan = QStringLiteral("Elektrik");
        s.adres = QStringLiteral("Sanayi Cad. ") + QString::number(i);
        s.egitimSorumlusu = QStringLiteral("Usta ") + QString::number(i);
        return s;
    }
    // The input the window hands over for `n` ticked rows and the list type.
    static RehberlikBaskiGirdisi girdi(int n, RehberlikListeTipi tip, RehberlikDuzeni duzen)
    {
        // Rows go in as 1 to n, so row i sits at index i - 1 of the returned satirlar. They print
        // unless a test clears isaretli on one of them.
        RehberlikListesi l(db());
        for (int i = 1; i <= n; ++i)
            l.liste.push_back(satir(i));
        l.secenekler.listeTipi = tip;
        l.IsaretliTasi();
        return RehberlikGirdisi(l, duzen);
    }
    // A missing item reads as <yok>, not as empty text. An expectation of QString() therefore
    // proves that the item is on the page and blank.
    static QString metin(const report::Page& p, const QString& ad)
    {
        const report::PageItem* i = p.find(ad);
        return i ? i->text : QStringLiteral("<yok>");
    }
};

// Page count is the number of rows divided by the forms per page, rounded up: 5 rows two a page
// give 3 pages, and 5 rows four a page give 2. Full last pages (4 rows) are there to catch an
// extra blank page.
TEST_F(RehberlikRaporlariTesti, PagesPerChoice)
{
    struct Durum {
        RehberlikListeTipi tip;
        RehberlikDuzeni duzen;
        int satir;
        int sayfa;
    };
    // The A5 case uses the same IkiTane layout as the two-a-page case but puts one form on a page,
    // so 3 rows make 3 pages and not 2. No rows make a document without pages.
    const Durum durumlar[] = {
        {RehberlikListeTipi::Sayfada2, RehberlikDuzeni::IkiTane, 3, 2},
        {RehberlikListeTipi::Sayfada2, RehberlikDuzeni::IkiTane, 4, 2},
        {RehberlikListeTipi::Sayfada2, RehberlikDuzeni::IkiTane, 5, 3},
        {RehberlikListeTipi::Sayfada4, RehberlikDuzeni::DortTane, 5, 2},
        {RehberlikListeTipi::Sayfada4, RehberlikDuzeni::DortTane, 4, 1},
        {RehberlikListeTipi::A5, RehberlikDuzeni::IkiTane, 3, 3},
        {RehberlikListeTipi::A4, RehberlikDuzeni::Gunluk, 3, 3},
        {RehberlikListeTipi::A4, RehberlikDuzeni::Gunluk2, 2, 2},
        {RehberlikListeTipi::A4, RehberlikDuzeni::Gunluk, 0, 0},
    };
    for (const Durum& d : durumlar) {
        // Puts the layout name and row count into a failure message, as the checks in the loop are
        // the same for each case.
        SCOPED_TRACE(RehberlikDuzenAdi(d.duzen).toStdString() + " " + std::to_string(d.satir));
        const report::Document belge = RehberlikFormuSayfalari(d.duzen, girdi(d.satir, d.tip, d.duzen));
        ASSERT_EQ(belge.pageCount(), d.sayfa);
        // A document without pages has no front(), so the paper checks are skipped for it.
        if (d.sayfa == 0)
            continue;
        const report::PaperSpec& k = belge.pages().front().paper;
        // The list type is tested before the layout, because the A5 case also has IkiTane and
        // would otherwise be held to landscape A4.
        if (d.tip == RehberlikListeTipi::A5) {
            EXPECT_EQ(k.code, static_cast<int>(report::PaperCode::A5));
            EXPECT_EQ(k.orientation, report::Orientation::Portrait);
            // On A5 the second form's items are gone altogether, unlike the unused second half of
            // a landscape page, whose items stay with empty text.
            EXPECT_EQ(belge.pages().front().find(QStringLiteral("FLD_KRD_OGRETMEN2")), nullptr);
        } else if (d.duzen == RehberlikDuzeni::IkiTane) {
            EXPECT_EQ(k.code, static_cast<int>(report::PaperCode::A4));
            EXPECT_EQ(k.orientation, report::Orientation::Landscape);
        }
    }
    // The last page of three forms two a page: one filled form and one empty.
    const report::Document iki =
        RehberlikFormuSayfalari(RehberlikDuzeni::IkiTane, girdi(3, RehberlikListeTipi::Sayfada2, RehberlikDuzeni::IkiTane));
    // The text joins the workplace name and the row's total, here Alfa3 and 3. Index 1 is the
    // second page, which starts with the third row.
    EXPECT_EQ(metin(iki.pages()[1], QStringLiteral("FLD_ISLETMEADI1")), QStringLiteral("Alfa3 / 3"));
    EXPECT_EQ(metin(iki.pages()[1], QStringLiteral("FLD_ISLETMEADI2")), QString());
    EXPECT_EQ(metin(iki.pages()[1], QStringLiteral("FLD_ISLETMEADRESI1")), QStringLiteral("Sanayi Cad. 3"));
}

TEST_F(RehberlikRaporlariTesti, UntickedRowsPrintNoForm)
{
    RehberlikBaskiGirdisi g = girdi(3, RehberlikListeTipi::A4, RehberlikDuzeni::Gunluk);
    // Index 1 is row 2. Its form must vanish without a blank page in its place, so Alfa3 moves up
    // to the second page.
    g.satirlar[1].isaretli = false;
    const report::Document belge = RehberlikFormuSayfalari(RehberlikDuzeni::Gunluk, g);
    ASSERT_EQ(belge.pageCount(), 2);
    EXPECT_EQ(metin(belge.pages()[1], QStringLiteral("FLD_ISLETMEADI")), QStringLiteral("Alfa3 / 3"));
}

TEST_F(RehberlikRaporlariTesti, FormFieldsApprovalAndBarcodeSwitches)
{
    RehberlikBaskiGirdisi g = girdi(1, RehberlikListeTipi::A4, RehberlikDuzeni::Gunluk);
    // A total of 0 drops the suffix, so the name prints as Alfa1 and not as Alfa1 / 0. The student
    // count field takes the separate ogrenciSayisi, 4, which shows that the two values are not
    // mixed up.
    g.satirlar[0].toplamOgrenci = QStringLiteral("0");
    g.satirlar[0].ogrenciSayisi = QStringLiteral("4");
    // The blanks at both ends are there to show that the note is trimmed before it is printed.
    g.aciklama = QStringLiteral("  Son söz.  ");
    report::Document belge = RehberlikFormuSayfalari(RehberlikDuzeni::Gunluk, g);
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& p = belge.pages()[0];
    EXPECT_EQ(metin(p, QStringLiteral("FLD_ISLETMEADI")), QStringLiteral("Alfa1"));
    EXPECT_EQ(metin(p, QStringLiteral("FLD_OGRENCISAYISI")), QStringLiteral("4"));
    EXPECT_EQ(metin(p, QStringLiteral("FLD_GOREVTARIHI")), QStringLiteral("05.03.2024"));
    EXPECT_EQ(metin(p, QStringLiteral("FLD_ISLETMEEGITIM_YETKILISI")), QStringLiteral("Usta 1"));
    EXPECT_EQ(metin(p, QStringLiteral("FLD_KRD_OGRETMEN")), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(metin(p, QStringLiteral("FLD_DALI")), QStringLiteral("Elektrik"));
    EXPECT_EQ(metin(p, QStringLiteral("FLD_ISLETMEADRESI")), QStringLiteral("Sanayi Cad. 1"));
    EXPECT_EQ(metin(p, QStringLiteral("LBL_ACIKLAMA")), QStringLiteral("Son söz."));
    // With mudur off, label and name are those of the deputy head. The two have to change
    // together, so both are checked again after the switch.
    EXPECT_EQ(metin(p, QStringLiteral("LBL_KRDMD_YRD")), QStringLiteral("Koordinatör Müdür Yardımcısı"));
    EXPECT_EQ(metin(p, QStringLiteral("FLD_KRDMD_YRD")), kurumAyarlari().gKoordMudur);
    // With the switch off the barcode item is taken off the page rather than left blank.
    EXPECT_EQ(p.find(QStringLiteral("fldBarkodNo")), nullptr);

    // The same input is used again with only the two switches changed, so any difference in these
    // fields comes from them.
    g.mudur = true;
    g.barkod = true;
    belge = RehberlikFormuSayfalari(RehberlikDuzeni::Gunluk, g);
    EXPECT_EQ(metin(belge.pages()[0], QStringLiteral("LBL_KRDMD_YRD")), QStringLiteral("Okul Müdürü"));
    EXPECT_EQ(metin(belge.pages()[0], QStringLiteral("FLD_KRDMD_YRD")), kurumAyarlari().gMudurAdi);
    EXPECT_EQ(metin(belge.pages()[0], QStringLiteral("fldBarkodNo")), QStringLiteral("0100000001"));

    // Every copy of the four-a-page form follows the boxes.
    for (bool barkod : {false, true}) {
        // Four rows fill one page exactly, so each of the four copies has data. Their items carry
        // the suffixes 1 to 4.
        RehberlikBaskiGirdisi d = girdi(4, RehberlikListeTipi::Sayfada4, RehberlikDuzeni::DortTane);
        d.barkod = barkod;
        d.mudur = true;
        const report::Document dort = RehberlikFormuSayfalari(RehberlikDuzeni::DortTane, d);
        ASSERT_EQ(dort.pageCount(), 1);
        for (int k = 1; k <= 4; ++k) {
            const QString ek = QString::number(k);
            // One comparison covers both passes: the item must exist when barkod is true and be
            // missing when it is false.
            EXPECT_EQ(dort.pages()[0].find(QStringLiteral("fldBarkodNo") + ek) != nullptr, barkod);
            EXPECT_EQ(metin(dort.pages()[0], QStringLiteral("LBL_KRDMD_YRD") + ek), QStringLiteral("Okul Müdürü"));
            EXPECT_EQ(metin(dort.pages()[0], QStringLiteral("FLD_KRD_OGRETMEN") + ek), QStringLiteral("Ali Kaya"));
        }
    }
}

TEST_F(RehberlikRaporlariTesti, TheFormPdfReadsAsTheFormAndTheA5FormFillsAnA5Page)
{
    // The folder and the PDFs in it are removed when the test ends.
    QTemporaryDir klasor;
    for (RehberlikDuzeni duzen : {RehberlikDuzeni::Gunluk, RehberlikDuzeni::IkiTane}) {
        SCOPED_TRACE(RehberlikDuzenAdi(duzen).toStdString());
        // IkiTane is paired with A5 here, so both passes print one form a page and two rows give
        // two pages.
        const RehberlikListeTipi tip = duzen == RehberlikDuzeni::Gunluk ? RehberlikListeTipi::A4 : RehberlikListeTipi::A5;
        report::Collector c;
        c.append(RehberlikFormuSayfalari(duzen, girdi(2, tip, duzen)));
        const QString pdf = klasor.filePath(RehberlikDuzenAdi(duzen) + QStringLiteral(".pdf"));
        // The file must be written before pdfLayout() reads it back. From here on the checks see
        // the finished PDF and not the page items.
        ASSERT_TRUE(c.writePdf(pdf));
        const PdfLayout yerlesim = pdfLayout(pdf);
        ASSERT_EQ(yerlesim.pages.size(), 2u);
        const QString ilk = yerlesim.pageText(0);
        EXPECT_TRUE(ilk.contains(QStringLiteral("GÜNLÜK REHBERLİK FORMU"))) << ilk.toStdString();
        EXPECT_TRUE(ilk.contains(QStringLiteral("Alfa1 / 1")));
        // The second row's workplace must be absent from the first page, which shows that the two
        // forms did not land on one sheet.
        EXPECT_FALSE(ilk.contains(QStringLiteral("Alfa2")));
        EXPECT_TRUE(ilk.contains(QStringLiteral("İME-GÖREV REHBERLİK")));
        // Page sizes are in points, 72 to the inch: 148 / 25.4 * 72 is about 419.5 and 210 / 25.4
        // * 72 about 595.3. The margin of 2 points allows for rounding.
        if (tip == RehberlikListeTipi::A5) {
            // A5: 148 x 210 mm.
            EXPECT_NEAR(yerlesim.pages[0].width(), 419.5, 2);
            EXPECT_NEAR(yerlesim.pages[0].height(), 595.3, 2);
        }
    }
}

TEST_F(RehberlikRaporlariTesti, StudentBlockListsTheStudentsOfTheVisitsWeekday)
{
    // A pattern has one digit per weekday, Monday first: H covers Monday to Friday and P only
    // Sunday. The visits below fall on Sunday 10 and Monday 11 March 2024, so each picks a
    // different group.
    gunKodu(QStringLiteral("H"), QStringLiteral("1111100"));
    gunKodu(QStringLiteral("P"), QStringLiteral("0000001"));
    gunKodu(QStringLiteral("T"), QStringLiteral("1111111"));
    Ogrenci o;
    o.ogretmenAdi = QStringLiteral("Ali");
    o.ogretmenSoyadi = QStringLiteral("Kaya");
    o.isletme = QStringLiteral("Alfa");
    o.bolum = QStringLiteral("Bilişim");
    // One Ogrenci is reused for all the calls, so each call sets all five varying fields. The
    // empty defaults clear what the last call left; without them 0005 would inherit the leaving
    // date of 0004. Dates are stored here as ddMMyyyy, while the visit dates have dots.
    const auto ekle = [&](const QString& no, const QString& kod, const QString& giris = QString(),
                          const QString& cikis = QString(), const QString& sgk = QString()) {
        o.no = no;
        o.gunKodu = kod;
        o.giris = giris;
        o.cikis = cikis;
        o.sgkBitis = sgk;
        ogrenciYaz(o);
    };
    // The only student whose pattern holds a Monday, so the only one on the second form.
    ekle(QStringLiteral("0001"), QStringLiteral("H"));
    ekle(QStringLiteral("0002"), QStringLiteral("P"));
    ekle(QStringLiteral("0003"), QStringLiteral("P"), QStringLiteral("11032024"));  // starts after Sunday 10 March
    ekle(QStringLiteral("0004"), QStringLiteral("P"), QString(), QStringLiteral("20032024"));  // leaver
    // An end date in sgkBitis alone also makes a leaver: this student is hidden and shown together
    // with 0004.
    ekle(QStringLiteral("0005"), QStringLiteral("P"), QString(), QString(), QStringLiteral("20032024"));
    ekle(QStringLiteral("0006"), QStringLiteral("P"), QString(), QStringLiteral("09032024"));  // left before the visit
    // A code without a pattern matches no weekday, so this student is on none of the forms.
    ekle(QStringLiteral("0007"), QStringLiteral("ZZ"));  // no pattern row

    RehberlikBaskiGirdisi g;
    RehberlikSatiri pazar = satir(1);
    // satir(1) names the workplace Alfa1. It has to be the students' own Alfa, or no student would
    // match the visit.
    pazar.isletme = QStringLiteral("Alfa");
    pazar.gorevTarihi = QStringLiteral("10.03.2024");
    RehberlikSatiri pazartesi = pazar;
    pazartesi.gorevTarihi = QStringLiteral("11.03.2024");
    // A visit without a date still prints its form, but no weekday can be found, so the block
    // stays empty and the count is blank rather than 0.
    RehberlikSatiri tarihsiz = pazar;
    tarihsiz.gorevTarihi.clear();
    g.satirlar = {pazar, pazartesi, tarihsiz};
    // Collects the filled student numbers in slot order, skipping blank and missing slots, so one
    // comparison checks both who is listed and in what order.
    const auto listelenen = [](const report::Page& p) {
        QStringList no;
        for (int i = 1; i <= 30; ++i) {
            // The 0 belongs to the name and is not padding: slot 1 is FLD_OGRENCI_N01 and slot 30
            // is FLD_OGRENCI_N030.
            const report::PageItem* it = p.find(QStringLiteral("FLD_OGRENCI_N0") + QString::number(i));
            if (it && !it->text.isEmpty())
                no << it->text;
        }
        return no;
    };
    for (RehberlikDuzeni duzen : {RehberlikDuzeni::Ogrencili, RehberlikDuzeni::OgrenciliA5}) {
        SCOPED_TRACE(RehberlikDuzenAdi(duzen).toStdString());
        // The first pass leaves this switch on, so it is reset before the second layout.
        g.ayrilanlar = false;
        report::Document belge = RehberlikFormuSayfalari(duzen, g);
        ASSERT_EQ(belge.pageCount(), 3);
        // Without leavers only 0002 remains. 0004 and 0005 are dropped although their end dates,
        // 20 March, lie after the visit.
        EXPECT_EQ(listelenen(belge.pages()[0]), QStringList{QStringLiteral("0002")});
        EXPECT_EQ(metin(belge.pages()[0], QStringLiteral("FLD_OGRENCISAYISI")), QStringLiteral("1"));
        EXPECT_EQ(metin(belge.pages()[0], QStringLiteral("FLD_ADI_SOYADI1")), QStringLiteral("Öğrenci0002 Demir"));
        EXPECT_EQ(metin(belge.pages()[0], QStringLiteral("FLD_ALAN1")), QStringLiteral("Bilişim"));
        EXPECT_EQ(metin(belge.pages()[0], QStringLiteral("FLD_SINIF1")), QStringLiteral("11-A"));
        // 0003 has started by Monday 11 March but works Sundays only, so it is missing here as
        // well.
        EXPECT_EQ(listelenen(belge.pages()[1]), QStringList{QStringLiteral("0001")});
        EXPECT_TRUE(listelenen(belge.pages()[2]).isEmpty());
        EXPECT_EQ(metin(belge.pages()[2], QStringLiteral("FLD_OGRENCISAYISI")), QString());
        // With the leavers: those whose job dates hold the visit.
        g.ayrilanlar = true;
        belge = RehberlikFormuSayfalari(duzen, g);
        // Showing leavers adds 0004 and 0005, whose jobs still run on 10 March. 0003, not yet
        // started, and 0006, gone on the 9th, stay out.
        EXPECT_EQ(listelenen(belge.pages()[0]),
                  (QStringList{QStringLiteral("0002"), QStringLiteral("0004"), QStringLiteral("0005")}));
    }
}

TEST_F(RehberlikRaporlariTesti, ThirtyStudentsAFormAndTheMarkedFormLeftForHandwriting)
{
    // T covers all seven days, so the weekday of the visit cannot shorten the list.
    gunKodu(QStringLiteral("T"), QStringLiteral("1111111"));
    // 32 students numbered out of order: the first 30 by number are listed.
    for (int i = 32; i >= 1; --i) {
        Ogrenci o;
        // Padding to four digits makes text order agree with number order, for example 7 becomes
        // 0007. Writing from 32 down to 1 means that insertion order would give the wrong list.
        o.no = QString::number(i).rightJustified(4, u'0');
        o.ogretmenAdi = QStringLiteral("Ali");
        o.ogretmenSoyadi = QStringLiteral("Kaya");
        o.isletme = QStringLiteral("Alfa");
        o.gunKodu = QStringLiteral("T");
        ogrenciYaz(o);
    }
    RehberlikSatiri s = satir(1);
    s.isletme = QStringLiteral("Alfa");
    RehberlikSatiri isaretli = s;
    // The second form differs from the first only in this mark, so the empty block on its page is
    // due to the mark alone.
    isaretli.devam = 1;
    RehberlikBaskiGirdisi g;
    g.satirlar = {s, isaretli};
    const report::Document belge = RehberlikFormuSayfalari(RehberlikDuzeni::Ogrencili, g);
    ASSERT_EQ(belge.pageCount(), 2);
    // The count is the number of students listed, 30, and not the 32 stored. 0031 and 0032 are cut
    // off.
    EXPECT_EQ(metin(belge.pages()[0], QStringLiteral("FLD_OGRENCISAYISI")), QStringLiteral("30"));
    EXPECT_EQ(metin(belge.pages()[0], QStringLiteral("FLD_OGRENCI_N01")), QStringLiteral("0001"));
    EXPECT_EQ(metin(belge.pages()[0], QStringLiteral("FLD_OGRENCI_N030")), QStringLiteral("0030"));
    // The marked form keeps a count but leaves the student slots blank to be written in.
    EXPECT_EQ(metin(belge.pages()[1], QStringLiteral("FLD_OGRENCISAYISI")), QStringLiteral("1"));
    EXPECT_EQ(metin(belge.pages()[1], QStringLiteral("FLD_OGRENCI_N01")), QString());
}

// --- the mail run -------------------------------------------------------------------------------

TEST_F(RehberlikRaporlariTesti, MailRunWritesAPdfPerTickedTeacherAndHandsOverOnlyThose)
{
    // Each teacher stands for one case: Ali is the plain one, the second has path characters in
    // the name, Can will be unticked, Ece has no visits and Naz has no address.
    koordinator(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Elektrik"), QStringLiteral("ali@okul"));
    koordinator(QStringLiteral("Ali/../x"), QStringLiteral("Öz"), QStringLiteral("Elektrik"), QStringLiteral("x@okul"));
    koordinator(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Bilişim"), QStringLiteral("can@okul"));
    koordinator(QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("Bilişim"), QStringLiteral("ece@okul"));
    koordinator(QStringLiteral("Naz"), QStringLiteral("Su"), QStringLiteral("Bilişim"));
    int no = 0;
    // The names hold letters outside ASCII, so the tuples' char texts are turned into QString as
    // UTF-8. Ece is left out on purpose, and ++no gives each student a different number.
    for (const auto& [ad, soyad, isletme] : {std::tuple{"Ali", "Kaya", "Alfa"}, std::tuple{"Ali/../x", "Öz", "Beta"},
                                             std::tuple{"Can", "Demir", "Gama"}, std::tuple{"Naz", "Su", "Delta"}}) {
        ogrenciler(QString::fromUtf8(ad), QString::fromUtf8(soyad), QString::fromUtf8(isletme), 1, ++no);
        ziyaret(QString::fromUtf8(ad), QString::fromUtf8(soyad), QString::fromUtf8(isletme), QStringLiteral("05.03.2024"));
    }
    QList<QStringList> verilen;
    // Registers a plain dialog under the mail window's name, so the rows handed over can be read
    // without the real window. It needs a grid called vaSpread1 with six columns, since the rows
    // are looked for there.
    PencereKaydet(QStringLiteral("Frm_TopluEMail"), [&verilen](QWidget* ust) {
        auto* d = new QDialog(ust);
        auto* izgara = new grid::SpreadGrid(d);
        izgara->setObjectName(QStringLiteral("vaSpread1"));
        izgara->setMaxCols(6);
        // The grid is still empty while the dialog is being made. The zero timer fires only when
        // the event loop runs, by which time the rows are in; columns 3 to 6 are kept, the path
        // cut down to its file name. reject() then closes the dialog so that the call below can
        // return.
        QTimer::singleShot(0, d, [d, izgara, &verilen] {
            for (int r = 1; r <= izgara->maxRows(); ++r)
                verilen << QStringList{izgara->text(r, 3), izgara->text(r, 4), QFileInfo(izgara->text(r, 5)).fileName(),
                                       izgara->text(r, 6)};
            d->reject();
        });
        return d;
    });

    // The list is taken after the seeding, since it has to hold the teachers and visits stored
    // above.
    RehberlikListesi l = yeniListe();
    l.secenekler.listeTipi = RehberlikListeTipi::Sayfada2;
    for (GorevFormuOgretmeni& o : l.ogretmenler)
        o.isaretli = o.adi != QStringLiteral("Can");
    // Can (unticked) has an old file: it is deleted and not mailed.
    ASSERT_TRUE(QDir().mkpath(EPostaKlasoru()));
    // The base class is named because the fixture's own satir() hides its function of the same
    // name. That one returns a row counted from 1, hence the - 1 for the vector index.
    const QString canPdf = l.ogretmenler[static_cast<size_t>(RehberlikTesti::satir(l, QStringLiteral("Can")) - 1)].pdfYolu;
    {
        // The inner block closes the file before the run, so the old text is on disk and no open
        // handle stands in the way of deleting it.
        QFile f(canPdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    // Writing and mailing are two steps: this one makes the files and returns the result, and the
    // next passes that result to the mail window.
    const GorevFormuPostaSonucu sonuc = RehberlikPdfleriniYaz(l);
    EXPECT_TRUE(sonuc.hatalar.isEmpty());
    GorevFormuPostalariniGoster(nullptr, sonuc);
    // The registered function holds a reference to verilen, so it must be removed before that list
    // goes out of scope.
    PencereKayitlariniTemizle();

    EXPECT_EQ(verilen, (QList<QStringList>{
                           {QStringLiteral("Ali Kaya"), QStringLiteral("ali@okul"),
                            QStringLiteral("AliKayaGunlukRehberlikFormu.PDF"), QStringLiteral("Günlük Rehberlik Formu")},
                           {QStringLiteral("Ali/../x Öz"), QStringLiteral("x@okul"),
                            QStringLiteral("AlixOzGunlukRehberlikFormu.PDF"), QStringLiteral("Günlük Rehberlik Formu")}}));
    // Ece has no list and gets no file; Naz has no address: a file, no row.
    EXPECT_EQ(QDir(EPostaKlasoru()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("AliKayaGunlukRehberlikFormu.PDF"), QStringLiteral("AlixOzGunlukRehberlikFormu.PDF"),
                           QStringLiteral("NazSuGunlukRehberlikFormu.PDF")}));
    // The expected name AlixOz shows that slashes and dots are dropped and that Ö becomes O.
    // Reading the PDF back shows that a file holds its own teacher's workplaces and not another's.
    const QString ali = pdfText(QDir(EPostaKlasoru()).filePath(QStringLiteral("AliKayaGunlukRehberlikFormu.PDF")));
    EXPECT_TRUE(ali.contains(QStringLiteral("Alfa")));
    EXPECT_FALSE(ali.contains(QStringLiteral("Beta")));
    EXPECT_FALSE(QFileInfo::exists(canPdf));
    // entryList() above sees only the mail folder, so a file written one level up through the ../x
    // in the name needs this check of its own.
    EXPECT_FALSE(QFileInfo::exists(QDir(EPostaKlasoru()).filePath(QStringLiteral("../x"))));
}

}  // namespace
}  // namespace nuvri::test

namespace nuvri::test {
namespace {

TEST_F(RehberlikRaporlariTesti, PageChangePerTeacherStartsEachTeachersFormsOnANewPage)
{
    koordinator(QStringLiteral("Ali"), QStringLiteral("Kaya"));
    koordinator(QStringLiteral("Can"), QStringLiteral("Demir"));
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 1, 1);
    ogrenciler(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), 1, 2);
    // Three visits, an odd number, leave half a page free after Ali's last form. That is what
    // makes the two page settings differ.
    for (const char* t : {"05.03.2024", "12.03.2024", "19.03.2024"})
        ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QString::fromLatin1(t));
    ziyaret(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), QStringLiteral("06.03.2024"));
    RehberlikListesi l = yeniListe();
    for (GorevFormuOgretmeni& o : l.ogretmenler)
        o.isaretli = true;
    l.secenekler.listeTipi = RehberlikListeTipi::Sayfada2;
    // The range is in teacher rows, counted from 1 with both ends included, so 1 to 2 takes both
    // teachers. It is set before BilgileriHazirla(), which prepares the visits of that range.
    l.BAS_ROW = 1;
    l.BIT_ROW = 2;
    l.BilgileriHazirla();
    // All four forms two a page: two pages, Can's form beside Ali's third.
    report::Document belge = RehberlikYazdirmaSayfalari(l);
    ASSERT_EQ(belge.pageCount(), 2);
    // Four forms two a page put the third and fourth on page 2, so Ali and Can share it.
    EXPECT_EQ(metin(belge.pages()[1], QStringLiteral("FLD_KRD_OGRETMEN2")), QStringLiteral("Can Demir"));
    // Each teacher on pages of his own: Ali two, Can one.
    l.secenekler.sayfaBasi = true;
    // Only the option has changed since the first call. The pages are now counted per teacher:
    // three forms need 2 pages and one form needs 1, which makes 3.
    belge = RehberlikYazdirmaSayfalari(l);
    ASSERT_EQ(belge.pageCount(), 3);
    EXPECT_EQ(metin(belge.pages()[1], QStringLiteral("FLD_KRD_OGRETMEN1")), QStringLiteral("Ali Kaya"));
    // The free half stays blank instead of taking the next teacher's form.
    EXPECT_EQ(metin(belge.pages()[1], QStringLiteral("FLD_KRD_OGRETMEN2")), QString());
    EXPECT_EQ(metin(belge.pages()[2], QStringLiteral("FLD_KRD_OGRETMEN1")), QStringLiteral("Can Demir"));
}

}  // namespace
}  // namespace nuvri::test

namespace nuvri::test {
namespace {

TEST_F(RehberlikRaporlariTesti, RunsOverTheTeachersGiveTheCodesAndPagesOfEachTeachersOwnList)
{
    // Ali at two workplaces, one visit stored with blanks around his name and one after the
    // period; Can at one; Ece without visits.
    koordinator(QStringLiteral("Ali"), QStringLiteral("Kaya"), QString(), QStringLiteral("ali@okul"));
    koordinator(QStringLiteral("Can"), QStringLiteral("Demir"), QString(), QStringLiteral("can@okul"));
    koordinator(QStringLiteral("Ece"), QStringLiteral("Tan"), QString(), QStringLiteral("ece@okul"));
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 1, 1);
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Beta"), 1, 2);
    ogrenciler(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), 1, 3);
    // Visits are stored out of order by teacher, workplace and date, so equal results cannot come
    // from the insertion order alone.
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Beta"), QStringLiteral("06.03.2024"));
    ziyaret(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), QStringLiteral("19.03.2024"));
    ziyaret(QStringLiteral(" Ali "), QStringLiteral("Kaya "), QStringLiteral("Alfa"), QStringLiteral("12.03.2024"));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("05.03.2024"));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("05.04.2024"));
    ziyaret(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), QStringLiteral("05.03.2024"));
    // Flattens a document into name=text entries in page order, so two runs can be compared whole,
    // barcodes included.
    const auto dokum = [](const report::Document& d) {
        QStringList s;
        for (const report::Page& p : d.pages())
            for (const report::PageItem& i : p.items)
                s << i.controlName + u'=' + i.text;
        return s;
    };
    RehberlikListesi l = yeniListe();
    for (GorevFormuOgretmeni& o : l.ogretmenler)
        o.isaretli = true;
    l.secenekler.listeTipi = RehberlikListeTipi::Sayfada2;
    // The print run must start each teacher on a new page. Otherwise two teachers could share a
    // page, and its pages would not match the separate lists in kendi.
    l.secenekler.sayfaBasi = true;
    l.secenekler.barkod = true;

    // Each teacher's list on its own, its codes given form by form.
    QStringList kendi;
    // A teacher with nothing to print, such as Ece, gives no document and adds nothing to kendi.
    for (int r = 1; r <= static_cast<int>(l.ogretmenler.size()); ++r)
        if (std::optional<report::Document> d = RehberlikOgretmenSayfalari(l, r))
            kendi << dokum(*d);
    const QStringList verilen = evrakKodlari();
    // Six visits are stored but the one on 5 April is outside the period, so five forms get a
    // code. The visit with blanks around the name counts as Ali's.
    ASSERT_EQ(verilen.size(), 5);

    // The mail run gives the same forms the same codes in the same order, and the print run
    // then finds them and prints the same pages.
    db().execute(QStringLiteral("DELETE FROM EvrakTakibi"));
    // The stored codes were deleted just above, so the mail run has to give them afresh. Equal
    // codes afterwards show that it goes through the forms in the same order.
    ASSERT_TRUE(QDir().mkpath(EPostaKlasoru()));
    EXPECT_TRUE(RehberlikPdfleriniYaz(l).hatalar.isEmpty());
    EXPECT_EQ(evrakKodlari(), verilen);
    // The order of calls matters: the print run comes after the mail run and must find its codes.
    // The barcode texts are part of the comparison, so a newly made code would show here.
    EXPECT_EQ(dokum(RehberlikYazdirmaSayfalari(l)), kendi);
    // The list of codes is unchanged, so printing added none.
    EXPECT_EQ(evrakKodlari(), verilen);
}

}  // namespace
}  // namespace nuvri::test

namespace nuvri::test {
namespace {

// The forms of a run take every teacher's students, student blocks and visits from the run's one
// read, over teacher names that differ only in İ/i or I/ı or in blanks, a teacher without a name
// and students whose teacher fields spell them otherwise: the pages are each teacher's own.
TEST_F(RehberlikTesti, ARunsFormsWithItsOneReadOfTheStudentsAreEachTeachersOwn)
{
    // Stores the mixed spellings of teachers and students, and so comes before the list is read.
    karisikAdlar();
    RehberlikListesi l = yeniListe();
    for (GorevFormuOgretmeni& o : l.ogretmenler)
        o.isaretli = true;
    l.secenekler.barkod = true;
    // Lists the filled items of all the teachers' pages, with a == line and the report name at the
    // start of each page so that a shifted page break also shows. It reads l by reference and
    // therefore follows the list type set in the loop.
    const auto sayfalar = [&] {
        QStringList s;
        for (int r = 1; r <= static_cast<int>(l.ogretmenler.size()); ++r)
            if (std::optional<report::Document> d = RehberlikOgretmenSayfalari(l, r))
                for (const report::Page& p : d->pages()) {
                    s << QStringLiteral("== ") + p.reportName;
                    for (const report::PageItem& i : p.items)
                        if (!i.text.isEmpty())
                            s << i.controlName + u'=' + i.text;
                }
        return s;
    };
    // Both list types print a student block, A4 through the option set below, so the shared read
    // is tried on two layouts.
    for (const RehberlikListeTipi tip : {RehberlikListeTipi::A4, RehberlikListeTipi::A5Ogrencili}) {
        SCOPED_TRACE(static_cast<int>(tip));
        l.secenekler.listeTipi = tip;
        l.secenekler.ogrenciCiksin = true;
        // This is the yardstick: it is taken before the shared read is loaded, so each teacher's
        // data is read for that teacher alone.
        const QStringList kendi = sayfalar();
        // İsmail's students at Çelik A.Ş. in number order, two of one number by surname and then
        // first name (as the number index orders them), his coordinator text spelled three ways.
        const qsizetype celik = kendi.indexOf(QStringLiteral("FLD_ISLETMEADI=Çelik A.Ş. / 2"));
        // indexOf() gives -1 when the form is not found, and mid() would then cut out the wrong
        // part, so the test stops first.
        ASSERT_GE(celik, 0);
        // Forty entries from the workplace line on are enough to reach the first student slots of
        // that form.
        const QStringList blok = kendi.mid(celik, 40);
        EXPECT_TRUE(blok.contains(QStringLiteral("FLD_ADI_SOYADI1=Öğrenci0 Demir")));
        EXPECT_TRUE(blok.contains(QStringLiteral("FLD_ADI_SOYADI2=Öğrenci1 Demir")));
        EXPECT_TRUE(blok.contains(QStringLiteral("FLD_OGRENCI_N02=501")));

        // Loads the students and visits of all the teachers at once. The forms built from now
        // until the release below take their rows from it.
        l.TopluOkumalariOku();
        // The same pages are built again, now from the shared read. A name matched too loosely or
        // too strictly would move students between teachers and break the equality.
        EXPECT_EQ(sayfalar(), kendi);
        // The shared read is let go before the next list type; otherwise the next yardstick would
        // be built from it, and the comparison would prove nothing.
        l.TopluOkumalariBirak();
    }
}

}  // namespace
}  // namespace nuvri::test
