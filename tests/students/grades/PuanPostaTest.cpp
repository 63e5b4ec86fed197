// Mailing the term sheets: one PDF per teacher with an address and sheets, the bulk mail
// window's rows (caught by a test registration of Frm_TopluEMail), names that try to leave the
// "e_mail" folder, and the full selection listed again afterwards.
#include "students/grades/PuanPostalama.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/PencereKaydi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "settings/teachers/OgretmenFoto.h"
#include "students/grades/puan_bildirim_formu.h"
#include "tests/students/grades/PuanTesti.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace nuvri::test::puan {
namespace {

// The bulk mail window as the mailing sees it: a grid vaSpread1; its rows are noted when it shows.
class SahtePostaPenceresi : public QDialog {
public:
    // The object names are what the mailing can find the window and its grid by, so they must
    // match exactly. Six columns are needed because the rows are written up to column 6.
    explicit SahtePostaPenceresi(QWidget* ust) : QDialog(ust)
    {
        setObjectName(QStringLiteral("Frm_TopluEMail"));
        m_izgara = new grid::SpreadGrid(this);
        m_izgara->setObjectName(QStringLiteral("vaSpread1"));
        m_izgara->setMaxCols(6);
    }
    // Static, because the mailing creates the window through the registration and the test never
    // holds it; what was seen must outlive the dialog. The fixture resets both before each test.
    static inline QStringList satirlar;
    static inline int gosterim = 0;

protected:
    // Notes the rows at the moment of showing, so the mailing must have filled the grid by then.
    // Each showing replaces the rows of the one before, while the counter keeps adding up.
    void showEvent(QShowEvent* olay) override
    {
        QDialog::showEvent(olay);
        ++gosterim;
        satirlar.clear();
        // Grid rows count from 1. Columns 3 to 6 hold the teacher's name, the address, the path of
        // the PDF and the subject, as the expected rows further down show.
        for (int r = 1; r <= m_izgara->maxRows(); ++r)
            satirlar << QStringList{m_izgara->text(r, 3), m_izgara->text(r, 4), m_izgara->text(r, 5), m_izgara->text(r, 6)}.join(u'|');
        // Closes the dialog from the event loop once it is up, so a modal window ends by itself
        // instead of holding the test for a click.
        QTimer::singleShot(0, this, &QDialog::accept);
    }

private:
    grid::SpreadGrid* m_izgara;
};

class PuanPostasi : public PuanTesti {
protected:
    void SetUp() override
    {
        PuanTesti::SetUp();
        PencereKaydet(QStringLiteral("Frm_TopluEMail"), [](QWidget* ust) { return new SahtePostaPenceresi(ust); });
        SahtePostaPenceresi::satirlar.clear();
        SahtePostaPenceresi::gosterim = 0;
    }
    void TearDown() override
    {
        // The registry outlives a single test, so the entry is removed here; left in place, it
        // would be found by tests that follow.
        PencereKayitlariniTemizle();
        PuanTesti::TearDown();
    }
    // Adds a teacher. His name must equal the students' coordinator text once first name and
    // surname are joined by a blank. An empty address stands for a teacher who cannot be mailed.
    static void ogretmen(const char* adi, const char* soyadi, const char* eposta)
    {
        ogrenciDb().execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                           "KO_Ogretmen_EPosta) VALUES (?, ?, ?)"),
                            {QString::fromUtf8(adi), QString::fromUtf8(soyadi), QString::fromUtf8(eposta)});
    }
};

TEST_F(PuanPostasi, EachTeacherWithAnAddressAndSheetsGetsOnePdfAndOneRow)
{
    ogrenciEkle({"1", "Ali", "Ak", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    ogrenciEkle({"2", "Can", "Su", "11A", "Beta", "Elektrik", "Pano", "Veli Can"});
    ogrenciEkle({"3", "Ece", "Öz", "12B", "Alfa", "Bilişim", "Ağ", "Ali Kaya"});
    ogrenciEkle({"4", "Efe", "Ün", "12B", "Gama", "Bilişim", "Ağ", "Ali/.. x"});
    // Three teachers for three outcomes: Veli has students and an address, Ali Kaya has a student
    // but no address, and the third has a name with a slash and dots that must not work as a path.
    ogretmen("Veli", "Can", "veli@okul.com.tr");
    ogretmen("Ali", "Kaya", "");
    ogretmen("Ali/..", "x", "kotu@okul.com.tr");
    // A file of an earlier run under a teacher who now has no address is left alone; Veli's
    // earlier file is replaced.
    QDir().mkpath(EPostaKlasoru());
    // The path is asked for under the same name as in the mailing, so the old file below lies
    // exactly where the new one goes. The folder is made first because opening a file for writing
    // does not create it.
    const QString veli = DonemNotFisiPdfYolu(QStringLiteral("Veli"), QStringLiteral("Can"));
    {
        // Plain text under a PDF name: pdfinfo and pdftotext can read the file later only if the
        // mailing has really replaced it. The inner block closes it before the mailing writes
        // there.
        QFile eski(veli);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
    }

    VeritabaniAc();
    puan_bildirim_formu w;
    for (int r = 1; r <= w.v2()->maxRows(); ++r)
        w.v2()->setChecked(r, 1, true);
    w.IsaretDegisti(w.v2());
    w.findChild<QRadioButton*>(QStringLiteral("op8a_A5"))->click();
    // Notes the numbers in the order the query gave them, before anything re-sorts the list.
    const QStringList sorgu = [&] {
        QStringList s;
        for (const QStringList& l : w.liste())
            s << l.value(0);
        return s;
    }();
    // Puts the list into the order of mode 4, here 3, 1, 2, 4. The last check expects the order
    // noted above, so the mailing has to list the selection again and not merely leave the sorted
    // list standing.
    w.OgrenciListesiniSirala(4);
    w.findChild<QPushButton*>(QStringLiteral("CMD_EPOSTA_GONDER"))->click();

    ASSERT_EQ(SahtePostaPenceresi::gosterim, 1);
    const QString kotu = DonemNotFisiPdfYolu(QStringLiteral("Ali/.."), QStringLiteral("x"));
    ASSERT_FALSE(kotu.isEmpty());
    // A slash kept in the name would place the file in a folder below or beside this one, and the
    // two paths would differ.
    EXPECT_EQ(QFileInfo(kotu).absolutePath(), QFileInfo(EPostaKlasoru()).absoluteFilePath());
    // Two rows for three teachers: the one without an address gets none.
    EXPECT_EQ(SahtePostaPenceresi::satirlar,
              (QStringList{QStringLiteral("Veli Can|veli@okul.com.tr|") + veli + QStringLiteral("|FORM 8/A"),
                           QStringLiteral("Ali/.. x|kotu@okul.com.tr|") + kotu + QStringLiteral("|FORM 8/A")}));
    const QString bilgi = runTool(QStringLiteral("pdfinfo"), {veli});
    EXPECT_TRUE(bilgi.contains(QStringLiteral("(A5)"))) << bilgi.toStdString();
    const QString metin = runTool(QStringLiteral("pdftotext"), {veli, QStringLiteral("-")});
    // Both of Veli's students must be in his one file, although their workplaces differ, and the
    // student at Gama, who has another coordinator, must not.
    EXPECT_TRUE(metin.contains(QStringLiteral("Alfa")) && metin.contains(QStringLiteral("Beta"))) << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("Gama"))) << metin.toStdString();
    EXPECT_FALSE(QFile::exists(DonemNotFisiPdfYolu(QStringLiteral("Ali"), QStringLiteral("Kaya"))));
    // The whole selection again, in the query's order.
    QStringList sonra;
    for (const QStringList& l : w.liste())
        sonra << l.value(0);
    EXPECT_EQ(sonra, sorgu);
}

TEST_F(PuanPostasi, AStoppedMailingKeepsTheFilesWrittenAndOpensNoMailWindow)
{
    ogrenciEkle({"1", "Ali", "Ak", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    ogrenciEkle({"2", "Ece", "Öz", "12B", "Beta", "Bilişim", "Ağ", "Ali Kaya"});
    // Both teachers have an address, so the run has two steps and the stop at the second falls
    // between their files.
    ogretmen("Veli", "Can", "veli@okul.com.tr");
    ogretmen("Ali", "Kaya", "ali@okul.com.tr");
    VeritabaniAc();
    puan_bildirim_formu w;
    for (int r = 1; r <= w.v2()->maxRows(); ++r)
        w.v2()->setChecked(r, 1, true);
    w.IsaretDegisti(w.v2());
    w.findChild<QRadioButton*>(QStringLiteral("op8a"))->click();
    // The progress run is told beforehand to report a stop at step 2, so the first file is
    // finished and the second one not started.
    m_diyalog.queueRunStop(2);
    w.EPostaGonder();
    EXPECT_EQ(m_diyalog.runTotal(), 2);
    EXPECT_EQ(SahtePostaPenceresi::gosterim, 0);
    // The first teacher's file is whole, the second's never begun.
    const bool veli =
        QFile::exists(DonemNotFisiPdfYolu(QStringLiteral("Veli"), QStringLiteral("Can")));
    const bool ali =
        QFile::exists(DonemNotFisiPdfYolu(QStringLiteral("Ali"), QStringLiteral("Kaya")));
    // The test does not fix which teacher comes first. Exactly one of the two files must exist, so
    // the two answers have to differ.
    EXPECT_NE(veli, ali);
}

TEST_F(PuanPostasi, WithoutTheBulkMailWindowTheFilesAreMadeAndTheClerkTold)
{
    // Takes back the registration SetUp has just made, so the mailing finds no window under that
    // name.
    PencereKayitlariniTemizle();
    ogrenciEkle({"1", "Ali", "Ak", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    ogretmen("Veli", "Can", "veli@okul.com.tr");
    VeritabaniAc();
    puan_bildirim_formu w;
    w.v2()->setChecked(1, 1, true);
    w.IsaretDegisti(w.v2());
    w.findChild<QRadioButton*>(QStringLiteral("op8a"))->click();
    m_diyalog.clear();
    w.EPostaGonder();
    const QString veli = DonemNotFisiPdfYolu(QStringLiteral("Veli"), QStringLiteral("Can"));
    EXPECT_TRUE(QFile::exists(veli));
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    // The message must name the path, since with no mail window it is how the clerk learns where
    // the file lies.
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(veli)) << m_diyalog.lastMessage().message.text.toStdString();
}

// The mailing reads the selection once; every teacher's file must still hold exactly what a
// listing of his students alone prints: his rows in sort mode 4, each number matched to its
// own workplace and field, a student who left only when asked for, each workplace's card.
TEST_F(PuanPostasi, EachTeachersFileHoldsWhatHisOwnListingPrints)
{
    // The number 7 is used twice, for students of different teachers, workplaces and fields.
    // Matching by number alone would print one student's workplace or field on the other's sheet.
    ogrenciEkle({"7", "Ali", "Ak", "11A", "Beta", "Elektrik", "Pano", "Veli Can"});
    ogrenciEkle({"7", "Aras", "Er", "12B", "Alfa", "Bilişim", "Ağ", "Ali Kaya"});
    ogrenciEkle({"2", "Can", "Su", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    ogrenciEkle({"3", "Ece", "Öz", "12B", "Alfa", "Bilişim", "Ağ", "Ali Kaya"});
    ogrenciEkle({"4", "Efe", "Ün", "11A", "Beta", "Elektrik", "Pano", "Veli Can", "01022025"});
    ogrenciEkle({"5", "Işıl", "Şen", "11A", "Alfa", "Elektrik", "Pano", "Veli Can"});
    // Each workplace has its own person on the card, so a card mixed up between Alfa and Beta
    // shows in the printed text.
    ogrenci::isletmeEkle(QStringLiteral("Alfa"), QString(), QStringLiteral("Usta Rıza"));
    ogrenci::isletmeEkle(QStringLiteral("Beta"), QString(), QStringLiteral("Usta Nur"));
    ogretmen("Veli", "Can", "veli@okul.com.tr");
    ogretmen("Ali", "Kaya", "ali@okul.com.tr");
    VeritabaniAc();
    PuanBaskiSecenekleri secenek;
    secenek.dersYili = QStringLiteral("2024-2025");
    PuanBaskiGirdisi metinler;
    metinler.dersAdi = QStringLiteral("Meslek Dersi");

    // Both turns write to the same paths, so the second also proves that files of the first are
    // replaced, with Efe Ün added.
    for (const bool ayrilanlar : {false, true}) {
        SCOPED_TRACE(ayrilanlar ? "with those who left" : "without those who left");
        PuanSuzgeci suzgec = herkes();
        suzgec.ayrilanlar = ayrilanlar;
        // The filter and the print options each carry this setting, one for the listing and one
        // for preparing the sheets, so both have to be changed together.
        secenek.ayrilanlar = ayrilanlar;
        // The false picks the sheets that are compared below with the Form8a layout, not the A5
        // one.
        const PuanPostaSonucu sonuc = DonemNotFisleriniYaz(suzgec, false, secenek, metinler);
        ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join(u'\n').toStdString();
        ASSERT_EQ(sonuc.satirlar.size(), 2);
        for (const char* koordinator : {"Veli Can", "Ali Kaya"}) {
            SCOPED_TRACE(koordinator);
            const QString ogretmen = QString::fromUtf8(koordinator);
            // Splits the name at its last blank, so a second first name would stay with the first:
            // "Veli Can" has it at 4, giving "Veli" and "Can". The halves must be those the
            // mailing used, or the path differs.
            const qsizetype bosluk = ogretmen.lastIndexOf(u' ');
            const QString yol = DonemNotFisiPdfYolu(ogretmen.left(bosluk), ogretmen.mid(bosluk + 1));
            PuanBaskiGirdisi kendi = metinler;
            // Rebuilds what the teacher's own listing would print, from a query for him alone. The
            // order counts: the sheets are prepared from the list, so it has to be sorted before
            // that step.
            kendi.liste = OgrenciListesiniYukle(suzgec, ogretmen);
            OgrenciListesiniSirala(kendi.liste, 4);
            kendi.spr1 = DonemNotFisiListesiniHazirla(kendi.liste, secenek);
            const QString beklenen = m_tmp.file(QStringLiteral("kendi.pdf"));
            ASSERT_TRUE(report::writePdf(PuanBelgesiSayfalari(PuanBelgesi::Form8a, kendi), beklenen));
            const QString metin = runTool(QStringLiteral("pdftotext"), {yol, QStringLiteral("-")});
            // Compares the extracted text and not the bytes, since a PDF can also carry data such
            // as its creation time that differs between two equal prints.
            EXPECT_EQ(metin, runTool(QStringLiteral("pdftotext"), {beklenen, QStringLiteral("-")}));
            if (ogretmen == QStringLiteral("Veli Can")) {
                EXPECT_TRUE(metin.contains(QStringLiteral("Ali Ak")) && metin.contains(QStringLiteral("Işıl Şen")) &&
                            metin.contains(QStringLiteral("Usta Nur")) && metin.contains(QStringLiteral("Usta Rıza")))
                    << metin.toStdString();
                // Aras Er shares the number 7 with Ali Ak, so his name here would mean that rows
                // were matched by number only.
                EXPECT_FALSE(metin.contains(QStringLiteral("Aras Er")) || metin.contains(QStringLiteral("Ece Öz")))
                    << metin.toStdString();
                // Efe Ün has a leaving date and must appear exactly in the turn that asks for
                // those who left.
                EXPECT_EQ(metin.contains(QStringLiteral("Efe Ün")), ayrilanlar) << metin.toStdString();
            }
        }
    }
}

} // namespace
} // namespace nuvri::test::puan
