// The four coordinator list windows offscreen: their orders, heading sorts, Enter rows and tick
// toggle as a clerk uses them, the lists they build, and the letter's stored subject and body.
#include "coordination/teacherlists/Frm_Isletmeye_Atanan_Ogretmenler.h"
#include "coordination/teacherlists/KonuDosyasi.h"
#include "coordination/teacherlists/OgretmenSecimIzgarasi.h"
#include "coordination/teacherlists/koordinator_ogretmen_gozlemformu.h"
#include "coordination/teacherlists/koordinator_ogretmen_listesi.h"
#include "coordination/teacherlists/koordinatorogr_ogrenci_listesi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/coordination/teacherlists/OgretmenListeTestOrtami.h"
#include "tests/platform/report/PdfTools.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace nuvri::test {
namespace {

// Enter on a cell of the grid, as the keyboard gives it.
void enter(grid::SpreadGrid& g, int satir, int kolon)
{
    // The key acts on the current cell, so the cell has to be chosen before the event is sent.
    g.goToCell(satir, kolon);
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent handles the key before it returns, so callers can check the new row at once. It
    // does not take ownership of the event, which is why the event can live on the stack.
    QApplication::sendEvent(g.table(), &bas);
}

void baslikTikla(grid::SpreadGrid& g, int kolon)
{
    // Grid columns count from 1 and header sections from 0, hence the subtraction. The signal is
    // emitted directly, so no mouse position or visible header is needed.
    Q_EMIT g.table()->horizontalHeader()->sectionClicked(kolon - 1);
}

// Starts at row 1 because row 0 holds the headings. The column comes back top to bottom, so
// comparing it checks the order of the rows.
QStringList sutun(const grid::SpreadGrid& g, int kolon)
{
    QStringList metinler;
    for (int r = 1; r <= g.maxRows(); ++r)
        metinler << g.text(r, kolon);
    return metinler;
}

class OgretmenListePencereTest : public OgretmenListeTesti {
protected:
    // Five teachers; Ali has two students, Can ten, Mehmet follows one only as an extra coordinator.
    void ogretmenler()
    {
        // The values contain ties on purpose: three teachers share the surname Demir, two the
        // field Bilişim and two the district Batı. The second and third sort keys decide between
        // them. Tests call this before they build a window, because the windows load the teachers
        // when they are constructed.
        ogretmen(QStringLiteral("Zeynep"), QStringLiteral("Demir"), QStringLiteral("Bilişim"), QStringLiteral("Kuzey"));
        ogretmen(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"), QStringLiteral("Merkez"));
        ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Demir"), QStringLiteral("Bilişim"), QStringLiteral("Batı"));
        ogretmen(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Adalet"), QStringLiteral("Güney"));
        ogretmen(QStringLiteral("Mehmet"), QStringLiteral("Kaya"), QStringLiteral("Muhasebe"), QStringLiteral("Batı"));
        for (int i = 1; i <= 2; ++i)
            ogrenciEkle(QStringLiteral("1%1").arg(i), QStringLiteral("Öğrenci"), QStringLiteral("A%1").arg(i),
                         QStringLiteral("Ali Yılmaz"), QStringLiteral("Alfa A.Ş."));
        // Ten students make a two-digit count. Compared as text "10" comes before "2", so a sort
        // of the count column by text would put Can ahead of Ali. The student numbers run from 21
        // to 29 and then 210.
        for (int i = 1; i <= 10; ++i)
            ogrenciEkle(QStringLiteral("2%1").arg(i), QStringLiteral("Öğrenci"), QStringLiteral("C%1").arg(i),
                         QStringLiteral("Can Demir"), QStringLiteral("Beta Ltd."), QStringLiteral("Adalet"));
        ekKoordinator(QStringLiteral("11"), QStringLiteral("Mehmet Kaya"));
    }
};

// Goes from the option buttons to the heading clicks and then to an added row that is printed.
// Each step works on the grid as the step before left it.
TEST_F(OgretmenListePencereTest, TeacherListSortsByItsOptionsAndHeadingsAndPrintsEnterRows)
{
    ogretmenler();
    koordinator_ogretmen_listesi w;
    grid::SpreadGrid& g = *w.v1();
    using K = koordinator_ogretmen_listesi;
    EXPECT_TRUE(w.secenek(1)->isChecked());
    EXPECT_EQ(sutun(g, K::kAd), (QStringList{QStringLiteral("Ali"), QStringLiteral("Ayşe"), QStringLiteral("Can"),
                                             QStringLiteral("Mehmet"), QStringLiteral("Zeynep")}));
    // The extra coordinator's students are not his here: an empty count, as a count of none.
    EXPECT_EQ(sutun(g, K::kOgrenciSayisi),
              (QStringList{QStringLiteral("2"), QString(), QStringLiteral("10"), QString(), QString()}));

    // Option 1 is already chosen when the window opens, so it is tried last, when clicking it has
    // to bring the first order back.
    const struct {
        int secenek;
        QStringList adlar;
    } siralar[] = {
        // Surname, then field, then district: the three Demirs by field and district.
        {2, {QStringLiteral("Can"), QStringLiteral("Ayşe"), QStringLiteral("Zeynep"), QStringLiteral("Mehmet"),
             QStringLiteral("Ali")}},
        {3, {QStringLiteral("Can"), QStringLiteral("Ayşe"), QStringLiteral("Zeynep"), QStringLiteral("Ali"),
             QStringLiteral("Mehmet")}},
        // District, then count, then first name.
        {4, {QStringLiteral("Ayşe"), QStringLiteral("Mehmet"), QStringLiteral("Can"), QStringLiteral("Zeynep"),
             QStringLiteral("Ali")}},
        {1, {QStringLiteral("Ali"), QStringLiteral("Ayşe"), QStringLiteral("Can"), QStringLiteral("Mehmet"),
             QStringLiteral("Zeynep")}},
    };
    for (const auto& s : siralar) {
        w.secenek(s.secenek)->click();
        EXPECT_EQ(sutun(g, K::kAd), s.adlar) << "option " << s.secenek;
    }

    // A heading sorts by its column, then by the first name; counts by their value.
    baslikTikla(g, K::kSoyad);
    // The three Demirs now stand by first name: Ayşe, Can, Zeynep. Option 2 sorted the same
    // surname by field and put Can first, so the heading and the option are separate orders.
    EXPECT_EQ(sutun(g, K::kAd), (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Can"), QStringLiteral("Zeynep"),
                                             QStringLiteral("Mehmet"), QStringLiteral("Ali")}));
    baslikTikla(g, K::kOgrenciSayisi);
    // Empty counts come first, by first name among themselves, then 2, then 10.
    EXPECT_EQ(sutun(g, K::kAd), (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Mehmet"), QStringLiteral("Zeynep"),
                                             QStringLiteral("Ali"), QStringLiteral("Can")}));

    // Enter adds an empty row at the end; it prints as a numbered empty line.
    enter(g, 2, K::kAd);
    // Enter was pressed on row 2, yet the new row is number 6: it is added after the last row and
    // not below the current one.
    ASSERT_EQ(g.maxRows(), 6);
    EXPECT_EQ(g.text(6, K::kAd), QString());
    Act_KoordinatorOgretmenler isleyici(w.ListeSatirlari());
    const report::Document belge = KoordinatorRaporSayfalari(Act_KoordinatorOgretmenler::DuzenAdi(), isleyici);
    const QString pdf = m_tmp.file(QStringLiteral("liste.pdf"));
    // The PDF is written to a named file because it is read twice, once for its text and once for
    // the positions of its words.
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    for (const char* beklenen : {"KOORDİNATÖR ÖĞRETMENLER LİSTESİ", "SIRA NO", "KOORDİNATÖR ÖĞRETMEN ADI SOYADI",
                                 "ALANI", "SEMT KODU", "ÖĞRENCİ SAYISI", "Ayşe Demir", "Mehmet Kaya", "Muhasebe",
                                 "Güney", "10"})
        EXPECT_TRUE(metin.simplified().contains(QString::fromUtf8(beklenen))) << beklenen << "\n" << metin.toStdString();
    const PdfLayout duzen = pdfLayout(pdf);
    const PdfWord* alti = nullptr;
    for (const PdfWord& k : duzen.words)
        if (k.text == QStringLiteral("6"))
            alti = &k;
    // The pointer is dereferenced in the loop below, so the test has to stop here if no 6 was
    // printed.
    ASSERT_NE(alti, nullptr) << metin.toStdString();
    for (const PdfWord& k : duzen.words) {
        // Comparing addresses leaves out the 6 itself. This works because the pointer refers into
        // the same list that is walked here, and the list is not changed in between. Any other
        // word on that page whose centre lies within 4 units of its height would be text on the
        // empty row.
        if (&k != alti && k.page == alti->page) {
            EXPECT_GT(std::abs(k.box.center().y() - alti->box.center().y()), 4.0) << k.text.toStdString();
        }
    }
}

TEST_F(OgretmenListePencereTest, ObservationFormTogglesTicksAndFormsFollowTheGrid)
{
    ogretmenler();
    koordinator_ogretmen_gozlemformu w;
    OgretmenSecimIzgarasi& secim = *w.ogretmenler();
    grid::SpreadGrid& g = *secim.izgara();
    QPushButton& dugme = *secim.isaretDugmesi();
    // The selection grid is shared with the student list window, which shows other headings for
    // the same columns. Each window sets its own.
    EXPECT_EQ(g.text(0, OgretmenSecimIzgarasi::kSoyad), QStringLiteral("SOYADI"));
    EXPECT_EQ(g.text(0, OgretmenSecimIzgarasi::kAlan), QStringLiteral("ALANI/DALI"));
    // Column 1 holds the tick as text, "0" for not ticked and "1" for ticked.
    EXPECT_EQ(sutun(g, 1), QStringList(5, QStringLiteral("0")));
    EXPECT_TRUE(w.FormOgretmenleri().empty());

    // The caption says what the next press does.
    const struct {
        // Three presses show that the button alternates. The caption after unticking ends in two
        // blanks that the first caption does not have, and the comparison is exact.
        QString isaret;
        QString baslik;
    } basislar[] = {
        {QStringLiteral("1"), QStringLiteral("Tümü İş&aretsiz")},
        {QStringLiteral("0"), QStringLiteral("Tümü İş&aretli  ")},
        {QStringLiteral("1"), QStringLiteral("Tümü İş&aretsiz")},
    };
    EXPECT_EQ(dugme.text(), QStringLiteral("Tümü İş&aretli"));
    for (const auto& b : basislar) {
        dugme.click();
        EXPECT_EQ(sutun(g, 1), QStringList(5, b.isaret));
        EXPECT_EQ(dugme.text(), b.baslik);
    }

    // Ticks travel with their rows when the grid is sorted.
    g.setText(3, 1, QStringLiteral("0"));  // Can
    w.secenek(2)->click();                 // by surname: Can, Ayşe, Zeynep, Mehmet, Ali
    EXPECT_EQ(sutun(g, OgretmenSecimIzgarasi::kAd).first(), QStringLiteral("Can"));
    EXPECT_EQ(g.text(1, 1), QStringLiteral("0"));
    // Names come out in the present grid order with Can left out, so the forms are printed in the
    // order the clerk sees.
    EXPECT_EQ(w.FormOgretmenleri(), (std::vector<QString>{QStringLiteral("Ayşe Demir"), QStringLiteral("Zeynep Demir"),
                                                         QStringLiteral("Mehmet Kaya"), QStringLiteral("Ali Yılmaz")}));
    baslikTikla(g, OgretmenSecimIzgarasi::kSemt);  // Batı (Ayşe, Mehmet), Güney, Kuzey, Merkez
    EXPECT_EQ(sutun(g, OgretmenSecimIzgarasi::kAd),
              (QStringList{QStringLiteral("Ayşe"), QStringLiteral("Mehmet"), QStringLiteral("Can"),
                           QStringLiteral("Zeynep"), QStringLiteral("Ali")}));
    EXPECT_EQ(g.text(3, 1), QStringLiteral("0"));

    // An Enter row is never printed unless ticked; ticked, its form names nobody.
    enter(g, 1, OgretmenSecimIzgarasi::kAd);
    ASSERT_EQ(g.maxRows(), 6);
    // The grid has six rows now, but the count stays at the four ticked teachers because the new
    // row starts without a tick.
    EXPECT_EQ(w.FormOgretmenleri().size(), 4u);
    g.setChecked(6, 1, true);
    // First name and surname are both empty, and the blank that joins them is what remains. The
    // list ends with it because the added row is the last one in the grid.
    EXPECT_EQ(w.FormOgretmenleri().back(), QStringLiteral(" "));
}

// Two grids work together: ticks and row order in the teacher grid decide whose students come and
// in which sequence, and the options decide the order within each teacher.
TEST_F(OgretmenListePencereTest, StudentListFollowsTheTickedTeachersInGridOrder)
{
    ogretmenler();
    // An eleventh field, exit date, makes this student a leaver of Ali's who stays hidden until
    // the box is ticked. The surname Zor sorts after A1 and A2, so the student becomes the last
    // row.
    ogrenciEkle(QStringLiteral("30"), QStringLiteral("Ayla"), QStringLiteral("Zor"), QStringLiteral("Ali Yılmaz"),
                 QStringLiteral("Gama"), QStringLiteral("Elektrik"), QStringLiteral("Pano"), QStringLiteral("01022025"));
    koordinatorogr_ogrenci_listesi w;
    grid::SpreadGrid& v1 = *w.ogretmenler()->izgara();
    grid::SpreadGrid& ogrenciler = *w.vaSpread1();
    EXPECT_EQ(v1.text(0, OgretmenSecimIzgarasi::kAd), QStringLiteral("Adı"));
    EXPECT_EQ(v1.text(0, OgretmenSecimIzgarasi::kSoyad), QStringLiteral("Soyadı"));
    EXPECT_EQ(v1.text(0, OgretmenSecimIzgarasi::kAlan), QStringLiteral("Alanı"));
    EXPECT_EQ(v1.text(0, OgretmenSecimIzgarasi::kSemt), QStringLiteral("Semt Kodu"));
    EXPECT_EQ(w.secenek(4)->objectName(), QStringLiteral("Op4"));

    // Rows: Ali, Ayşe, Can, Mehmet, Zeynep. Can first in the grid, then Ali.
    baslikTikla(v1, OgretmenSecimIzgarasi::kSoyad);  // Ayşe, Can, Zeynep (Demir), Mehmet, Ali
    // After the heading click Can is in row 2, Mehmet in row 4 and Ali in row 5. The ticks have to
    // be set after the sort, since they are given by row number.
    v1.setChecked(2, 1, true);
    v1.setChecked(4, 1, true);                        // Mehmet: an extra coordinator only
    v1.setChecked(5, 1, true);
    w.secenek(2)->click();  // chooses the query's order and sorts nothing
    EXPECT_EQ(v1.text(2, OgretmenSecimIzgarasi::kAd), QStringLiteral("Can"));
    w.OgrencileriGoster();
    // Ten students of Can and two of Ali. Mehmet is ticked but adds none, because his only link to
    // a student is as an extra coordinator.
    ASSERT_EQ(ogrenciler.maxRows(), 12);
    EXPECT_EQ(ogrenciler.text(1, koordinatorogr_ogrenci_listesi::kSoyad), QStringLiteral("C1"));
    // Option 2 orders by surname as text, so C10 follows C1 directly. Database order would have C2
    // here.
    EXPECT_EQ(ogrenciler.text(2, koordinatorogr_ogrenci_listesi::kSoyad), QStringLiteral("C10"));
    EXPECT_EQ(ogrenciler.text(1, koordinatorogr_ogrenci_listesi::kOgretmen), QStringLiteral("Can Demir"));
    EXPECT_EQ(ogrenciler.text(1, koordinatorogr_ogrenci_listesi::kAlanDal), QStringLiteral("Adalet"));
    // Can's ten students fill rows 1 to 10, so row 11 is the first of Ali's. The teacher groups
    // follow the grid and are not mixed by the surname order.
    EXPECT_EQ(ogrenciler.text(11, koordinatorogr_ogrenci_listesi::kOgretmen), QStringLiteral("Ali Yılmaz"));
    EXPECT_EQ(ogrenciler.text(12, koordinatorogr_ogrenci_listesi::kNumara), QStringLiteral("12"));

    // The leaver comes with the box ticked, with field and branch.
    w.chkAyrilan()->setChecked(true);
    w.OgrencileriGoster();
    // The second call fills the grid anew. Had it added to the old rows, there would be 25 of
    // them.
    ASSERT_EQ(ogrenciler.maxRows(), 13);
    EXPECT_EQ(ogrenciler.text(13, koordinatorogr_ogrenci_listesi::kAlanDal), QStringLiteral("Elektrik / Pano"));
    EXPECT_EQ(ogrenciler.text(13, koordinatorogr_ogrenci_listesi::kIsletme), QStringLiteral("Gama"));

    const std::vector<KoordinatorOgrenciSatiri> satirlar = w.ListeSatirlari();
    ASSERT_EQ(satirlar.size(), 13u);
    EXPECT_EQ(satirlar.back().numara, QStringLiteral("30"));
    EXPECT_EQ(satirlar.back().ad, QStringLiteral("Ayla"));
    EXPECT_EQ(satirlar.back().soyad, QStringLiteral("Zor"));
    EXPECT_EQ(satirlar.back().ogretmen, QStringLiteral("Ali Yılmaz"));
}

// The first window is closed before the second opens, so the second can know the edited texts only
// from the file. The same window is then used for refused input and for building the list.
TEST_F(OgretmenListePencereTest, LetterWindowKeepsSubjectAndBodyAndListsTheTickedWorkplaces)
{
    const QString yol = KonuDosyasiYolu();
    // The first-use check below means something only if no file is there yet.
    ASSERT_FALSE(QFile::exists(yol));
    {
        Frm_Isletmeye_Atanan_Ogretmenler w;
        // First use: the file is made and its defaults show.
        ASSERT_TRUE(QFile::exists(yol));
        EXPECT_EQ(w.txtKonu()->text(), VarsayilanMektupKonusu().konu);
        EXPECT_EQ(w.txtAciklama()->toPlainText(), AciklamaGorunumu(VarsayilanMektupKonusu().aciklama));
        EXPECT_EQ(w.txtTarih()->date(), QDate::currentDate());

        w.txtKonu()->setText(QStringLiteral("Mart Ayı Görevlendirmesi"));
        w.txtAciklama()->setPlainText(QStringLiteral("İlk satır\nİkinci satır"));
        w.reject();
    }
    // The editor separates lines with LF alone, and the file must hold CR LF. Reading the file
    // directly shows the stored form, which the window would convert back.
    EXPECT_EQ(KonuDosyasiOku(yol).aciklama, QStringLiteral("İlk satır\r\nİkinci satır"));
    Frm_Isletmeye_Atanan_Ogretmenler w;
    EXPECT_EQ(w.txtKonu()->text(), QStringLiteral("Mart Ayı Görevlendirmesi"));
    EXPECT_EQ(w.txtAciklama()->toPlainText(), QStringLiteral("İlk satır\nİkinci satır"));

    // What the file cannot hold is refused as it is typed, with a message; the text stays.
    m_diyalog.clear();
    w.txtKonu()->setCursorPosition(4);
    w.txtKonu()->insert(QStringLiteral("✓"));
    EXPECT_EQ(w.txtKonu()->text(), QStringLiteral("Mart Ayı Görevlendirmesi"));
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("\"✓\"")));
    w.txtAciklama()->moveCursor(QTextCursor::End);
    // The body now takes 23 characters as stored: 9, then 2 for CR LF, then 12. With 490 more it
    // would be 513, above the limit of 498, so the whole insertion is undone and not cut to fit.
    w.txtAciklama()->insertPlainText(QString(490, u'a'));
    EXPECT_EQ(w.txtAciklama()->toPlainText(), QStringLiteral("İlk satır\nİkinci satır"));
    ASSERT_EQ(m_diyalog.messages().size(), 2);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("498")));
    // 23 and 100 make 123, which fits, and ğ has a place in the code page. The edit is accepted,
    // so a refusal does not block later typing.
    w.txtAciklama()->insertPlainText(QString(100, u'ğ'));
    EXPECT_TRUE(w.txtAciklama()->toPlainText().endsWith(QString(100, u'ğ')));

    // Workplaces by name; the ticked ones are listed top to bottom.
    isletme(QStringLiteral("Çelik Döküm"));
    isletme(QStringLiteral("Alfa A.Ş."));
    isletme(QStringLiteral("Beta Ltd."));
    ogretmen(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"));
    ogrenciEkle(QStringLiteral("1"), QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("Ali Yılmaz"),
                 QStringLiteral("Alfa A.Ş."));
    ogrenciEkle(QStringLiteral("2"), QStringLiteral("Ece"), QStringLiteral("Su"), QStringLiteral("Ali Yılmaz"),
                 QStringLiteral("Çelik Döküm"));
    gorev(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Alfa A.Ş."), {QStringLiteral("X")});
    // Ali has a duty row at Beta but no student there. Beta can be ticked, yet it gives no line in
    // the list.
    gorev(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Beta Ltd."), {QStringLiteral("X")});
    gorev(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Çelik Döküm"),
          {QString(), QString(), QString(), QString(), QStringLiteral("X")});
    // The window was opened before these records were added, so its workplace list has to be read
    // again.
    w.read_records();
    grid::SpreadGrid& v1 = *w.v1();
    EXPECT_EQ(sutun(v1, 2), (QStringList{QStringLiteral("Alfa A.Ş."), QStringLiteral("Beta Ltd."),
                                         QStringLiteral("Çelik Döküm")}));
    EXPECT_EQ(sutun(v1, 1), QStringList(3, QStringLiteral("0")));
    for (int r = 1; r <= 3; ++r)
        v1.setChecked(r, 1, true);
    w.ogretmenleri_goster();
    const std::vector<AtananOgretmen> satirlar = w.ListeSatirlari();
    ASSERT_EQ(satirlar.size(), 2u);  // nobody of Ali's at Beta
    EXPECT_EQ(satirlar[0].isletme, QStringLiteral("Alfa A.Ş."));
    EXPECT_EQ(satirlar[0].gunler, QStringLiteral("Pazartersi"));
    EXPECT_EQ(satirlar[0].alanDal, QStringLiteral("Elektrik / "));
    EXPECT_EQ(satirlar[1].isletme, QStringLiteral("Çelik Döküm"));
    // The X stands in the fifth place of the seeded days, which is Friday.
    EXPECT_EQ(satirlar[1].gunler, QStringLiteral("Cuma"));

    w.txtSayi()->setText(QStringLiteral("E-1234"));
    w.txtTarih()->setDate(QDate(2025, 3, 14));
    // Gathers the letter from the window's fields: the date becomes text as day, month and year,
    // and the body gets its CR LF back. The body is checked by its beginning only, because the 100
    // letters typed above still follow.
    const MektupBilgileri mektup = w.Mektup();
    EXPECT_EQ(mektup.sayi, QStringLiteral("E-1234"));
    EXPECT_EQ(mektup.tarih, QStringLiteral("14.03.2025"));
    EXPECT_TRUE(mektup.aciklama.startsWith(QStringLiteral("İlk satır\r\nİkinci satır")));
}

}  // namespace
}  // namespace nuvri::test
