// The read-back window offscreen over two schools, with a fake kit that answers the query.
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/sgk/Frm_IseGirisTarihiAl_SGK.h"
#include "jobnotice/sgk/KitKanali.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/office/SheetReader.h"
#include "tests/jobnotice/BildirimTestOrtami.h"
#include "tests/platform/office/XlsReadBack.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

namespace nuvri::test {
namespace {

using namespace sigortakiti;

// Drives the read-back window by calling its click handlers directly, from listing the students
// through the query, the save and the export to closing. Window and kit talk through two files of
// SorguKanali: the window writes commands to one and polls the other for the answer. The tests
// play the kit's part by placing the answer themselves, or by leaving it out. m_ortam.bekle is the
// pause between polls, so replacing it decides what happens while the window waits. Ticked schools
// give the classes, and these give the students, so the lists are filled in that order.
class GeriOkumaPenceresiTesti : public BildirimTesti {
protected:
    void SetUp() override
    {
        BildirimTesti::SetUp();
        m_ortam.kitKoku = m_klasor.file(QStringLiteral("zerumbo_kit"));
        m_ortam.kitKlasoru = m_ortam.kitKoku + QStringLiteral("/zerumbo");
        m_ortam.geciciKlasor = m_klasor.path();
        m_ortam.bekle = [](int) {};
        QDir().mkpath(m_ortam.kitKlasoru);
        sinif(QStringLiteral("1"), QStringLiteral("12-A"), 19);
        sinif(QStringLiteral("3"), QStringLiteral("11-B"), 7);
        Ogrenci a;
        ogrenci(QStringLiteral("1"), a);
        Ogrenci b;
        b.no = QStringLiteral("0101");
        b.tc = QStringLiteral("33333333330");
        b.sinif = QStringLiteral("11-B");
        ogrenci(QStringLiteral("3"), b);
    }

    // A kit whose query program writes a ready answer (a script that ends at once: the
    // answers are put in place by the test).
    void kitKur()
    {
        // The window needs the query program to be there and to start. The script ends at once and
        // writes nothing, so whatever appears in the answer file comes from the test.
        QFile f(m_ortam.kitDosyasi(QStringLiteral("quenvira.exe")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }

    std::unique_ptr<Frm_IseGirisTarihiAl_SGK> pencere()
    {
        auto p = std::make_unique<Frm_IseGirisTarihiAl_SGK>(nullptr, m_ortam);
        // Returns false at once, so that the test goes on without anyone to answer a login.
        p->girisGoster = [](Frm_IseGirisTarihiAl_SGK&) { return false; };
        return p;
    }

    KitOrtami m_ortam;
};

TEST_F(GeriOkumaPenceresiTesti, WithoutTheQueryProgramTheWindowStaysEmpty)
{
    // kitKur is not called, so quenvira.exe is missing from an otherwise present kit folder.
    auto p = pencere();
    EXPECT_FALSE(p->win11_kontrol());
    EXPECT_EQ(p->kurumIzgarasi()->maxRows(), 0);
    // Has to be an ASSERT, because front() on an empty list is undefined.
    ASSERT_FALSE(m_dialoglar.messages().empty());
    EXPECT_EQ(m_dialoglar.messages().front().message.title, QStringLiteral("Eksik Dosya"));
}

TEST_F(GeriOkumaPenceresiTesti, QueryColourSaveAndExportOverTwoSchools)
{
    kitKur();
    auto p = pencere();
    ASSERT_TRUE(p->win11_kontrol());
    const SorguKanali kanal(m_ortam);
    QFile komut(kanal.komutDosyasi());
    ASSERT_TRUE(komut.open(QIODevice::ReadOnly));
    EXPECT_EQ(komut.readAll(), altinDosya(QStringLiteral("kit_open.json")));
    // QFile refuses to open a file object that is already open, and the same object is used again
    // at the end to read the close command.
    komut.close();

    grid::SpreadGrid* kurum = p->kurumIzgarasi();
    ASSERT_EQ(kurum->maxRows(), 2);
    // The working school, number 1, is ticked from the start; the other is left to the user.
    EXPECT_TRUE(kurum->isChecked(1, 1));
    EXPECT_FALSE(kurum->isChecked(2, 1));
    kurum->setChecked(2, 1, true);
    // The class list follows the ticked schools, so it is refilled after the tick. Class 11-B
    // comes from school 3, and without it the student there would not be listed.
    p->SiniflariDoldur();
    EXPECT_EQ(p->sinifIzgarasi()->maxRows(), 2);
    p->CMD_GOSTER_Click();
    grid::SpreadGrid* g = p->ogrenciIzgarasi();
    ASSERT_EQ(g->maxRows(), 2);

    // The fake kit's answer appears while the window polls.
    const QByteArray cevap =
        "[{\"tc\":\"11111111110\",\"giris_tarihi\":\"02.09.2024\",\"evrak_tarihi\":\"01.09.2024\","
        "\"kod\":\"7\","
        "\"sicil_no\":\"1234567890123\"},{\"tc\":\"33333333330\",\"sicil_no\":\"\"}]\"end\"";
    // Written complete under another name first. The rename later makes the whole answer appear in
    // one step, so a poll cannot read half of it.
    const QString hazir = kanal.sonucDosyasi() + QStringLiteral(".hazir");
    ASSERT_TRUE(KanalDosyasiYaz(hazir, cevap));
    bool sorguda = false;
    // The flag holds the answer back until the query is started. The first pause after that moves
    // the file; later pauses find nothing left to move and change nothing.
    m_ortam.bekle = [&](int) {
        if (sorguda)
            QFile::rename(hazir, kanal.sonucDosyasi());
    };
    // Built after the pause was replaced, so that its environment carries the answering one. Its
    // lists start afresh, and the second school has to be ticked again.
    auto q = std::make_unique<Frm_IseGirisTarihiAl_SGK>(nullptr, m_ortam);
    q->girisGoster = [](Frm_IseGirisTarihiAl_SGK&) { return false; };
    q->kurumIzgarasi()->setChecked(2, 1, true);
    q->SiniflariDoldur();
    q->CMD_GOSTER_Click();
    g = q->ogrenciIzgarasi();
    g->setChecked(1, 1, true);
    g->setChecked(2, 1, true);
    m_dialoglar.queueAnswer(ui::Answer::Ok);
    sorguda = true;
    q->CMD_BASLAT_Click();
    // The last four digits of the answer's number move to the front: 1234567890123 is 123456789
    // followed by 0123 and becomes 0123123456789.
    EXPECT_EQ(g->text(1, geri::SgkSicil), QStringLiteral("0123123456789"));
    EXPECT_EQ(g->text(1, geri::SgkTarih), QStringLiteral("02.09.2024"));
    // The student with an entry date turns light blue and gets colour rank 1; the one whose answer
    // has no date and an empty number turns red and gets rank 2.
    EXPECT_EQ(g->cellBackColor(1, 4), QColor(173, 216, 230));
    EXPECT_EQ(g->cellBackColor(2, 4), QColor(255, 77, 77));
    EXPECT_EQ(g->text(1, geri::RenkSirasi), QStringLiteral("1"));
    EXPECT_EQ(g->text(2, geri::RenkSirasi), QStringLiteral("2"));
    // The answer is removed once taken, so a later query cannot read it as its own.
    EXPECT_FALSE(QFileInfo::exists(kanal.sonucDosyasi()));

    // Save: the row without a date is named; the working school is the user's afterwards.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    q->CMD_KAYDET_Click();
    const QString mesaj = mesajlar().last();
    EXPECT_TRUE(mesaj.startsWith(QStringLiteral("KAYIT İŞLEMİ TAMAMLANDI.")));
    EXPECT_TRUE(mesaj.contains(QStringLiteral("0101")));
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    // The grid's 02.09.2024 is stored without its dots, as 02092024.
    EXPECT_EQ(deger(QStringLiteral("1"),
                    QStringLiteral("SELECT Ogr_calistigi_ise_giris_tarihi || '/' || Ogr_SSK_No "
                                   "FROM OgrenciBilgisi WHERE Ogr_Mernis = '11111111110'"))
                  .toString(),
              QStringLiteral("02092024/0123123456789"));

    // The export: header white on blue, read back by an independent reader.
    q->CMD_EXCEL_Click();
    const QString xls = oturum().gProgramYolu + QStringLiteral("/ISE_GIRIS_TARIHLERI.xls");
    const ReadBook kitap = readXls(xls);
    ASSERT_TRUE(kitap.error.isEmpty()) << kitap.error.toStdString();
    ASSERT_FALSE(kitap.sheets.isEmpty());
    // This reader counts rows and columns from 0, so row 0 is the header and row 1 the first
    // student. The office reader used below counts from 1.
    EXPECT_EQ(kitap.sheets.first().at(0, 2).toString(), QStringLiteral("TC Kimlik No"));
    EXPECT_EQ(kitap.sheets.first().at(1, 2).toString(), QStringLiteral("11111111110"));
    const XlsCellColours renk = xlsCellColours(xlsRecords(xls), 0, 2);
    EXPECT_EQ(renk.font, 9);
    EXPECT_EQ(renk.fill, 12);
    // Cell for cell what the earlier export of this grid held (the fixture), but the three date
    // columns as dates and every text without the blanks that padded the student number.
    const office::SheetData yeni = office::readSheet(xls);
    const office::SheetData eski = office::readSheet(
        sourceDir() +
        QStringLiteral("/tests/fixtures/jobnotice/ise_giris_tarihleri_dates_as_text.xls"));
    ASSERT_EQ(yeni.error, 0) << yeni.errorText.toStdString();
    ASSERT_EQ(eski.error, 0) << eski.errorText.toStdString();
    ASSERT_EQ(yeni.lastUsedRow(), 3);
    ASSERT_EQ(eski.lastUsedRow(), 3);
    int tarihler = 0;
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= geri::KolonSayisi; ++c) {
            SCOPED_TRACE(::testing::Message() << r << "/" << c);
            const QString once = eski.cell(r, c);
            EXPECT_EQ(yeni.cell(r, c), once.trimmed());
            // The header row is left out, since its titles are text in both files, and an empty
            // cell has no date to convert.
            const bool tarih =
                r > 1 && !once.isEmpty() &&
                (c == geri::KayitliTarih || c == geri::SgkTarih || c == geri::EvrakTarihi);
            if (tarih) {
                ++tarihler;
                EXPECT_EQ(eski.kind(r, c), office::SheetCellKind::Text);
                EXPECT_EQ(yeni.kind(r, c), office::SheetCellKind::Date);
            } else {
                EXPECT_EQ(yeni.kind(r, c), eski.kind(r, c));
            }
        }
    }
    // Row 2 has all three dates and row 3 only the stored one, because its answer brought none.
    // The count also keeps the loop from passing without having met a date.
    EXPECT_EQ(tarihler, 4);
    EXPECT_EQ(eski.cell(2, geri::OgrenciNo), QStringLiteral("      0042"));
    EXPECT_EQ(yeni.cell(2, geri::OgrenciNo), QStringLiteral("0042"));
    EXPECT_EQ(g->text(1, geri::OgrenciNo), QStringLiteral("      0042")); // the grid keeps its key

    // Closing writes the close command.
    q->CmdCikis_Click();
    ASSERT_TRUE(komut.open(QIODevice::ReadOnly));
    EXPECT_EQ(komut.readAll(), altinDosya(QStringLiteral("kit_close.json")));
}

TEST_F(GeriOkumaPenceresiTesti, AKitThatNeverAnswersLeavesTheWindowClosableAtOnceAndTakesNothing)
{
    kitKur();
    // The window's own pause, events and input let through; the kit never writes its answer.
    m_ortam.bekle = GirdiyleBekle;
    auto p = pencere();
    p->CMD_GOSTER_Click();
    grid::SpreadGrid* g = p->ogrenciIzgarasi();
    ASSERT_EQ(g->maxRows(), 1);
    g->setChecked(1, 1, true);
    auto* goster = p->findChild<QPushButton*>(QStringLiteral("CMD_GOSTER"));
    auto* kaydet = p->findChild<QPushButton*>(QStringLiteral("CMD_KAYDET"));
    auto* cikis = p->findChild<QPushButton*>(QStringLiteral("CmdCikis"));
    ASSERT_TRUE(goster && kaydet && cikis);
    // Shown first, so that isVisible() being false at the end means that leaving the window hid
    // it.
    p->show();

    // While it waits only ÇIKIŞ is offered; the clerk presses it.
    bool beklerkenKapaliydi = false;
    // Set before the click on CMD_BASLAT, which does not return while it waits. The timer can fire
    // inside that call because GirdiyleBekle lets events through. The button states are taken
    // before the press, as leaving changes them.
    QTimer::singleShot(700, cikis, [&] {
        beklerkenKapaliydi =
            !goster->isEnabled() && !kaydet->isEnabled() && !g->isEnabled() && cikis->isEnabled();
        cikis->click();
    });
    // Answers the "Lütfen Bekleyiniz..." message shown at the start of the query.
    m_dialoglar.queueAnswer(ui::Answer::Ok);
    QElapsedTimer saat;
    saat.start();
    p->CMD_BASLAT_Click();
    EXPECT_LT(saat.elapsed(), 5000) << "the 300 s wait ended when the window was left";
    EXPECT_TRUE(beklerkenKapaliydi);
    EXPECT_FALSE(p->isVisible());
    // The controls are released again even though the wait was broken off.
    EXPECT_TRUE(goster->isEnabled());
    // No timeout message, no values taken, the close command written.
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Lütfen Bekleyiniz...")});
    EXPECT_EQ(g->text(1, geri::SgkSicil), QString());
    EXPECT_EQ(g->text(1, geri::SgkTarih), QString());
    const SorguKanali kanal(m_ortam);
    QFile komut(kanal.komutDosyasi());
    ASSERT_TRUE(komut.open(QIODevice::ReadOnly));
    EXPECT_EQ(komut.readAll(), altinDosya(QStringLiteral("kit_close.json")));
    // A number that is NULL is not counted either, since NULL <> '' is not true in SQL.
    EXPECT_EQ(deger(QStringLiteral("1"),
                    QStringLiteral("SELECT count(*) FROM OgrenciBilgisi WHERE Ogr_SSK_No <> ''"))
                  .toInt(),
              0);
}

TEST_F(GeriOkumaPenceresiTesti, AnEntryQueryWithAShortTcWritesNothing)
{
    kitKur();
    auto p = pencere();
    p->CMD_GOSTER_Click();
    grid::SpreadGrid* g = p->ogrenciIzgarasi();
    ASSERT_EQ(g->maxRows(), 1);
    // Ten digits, one short of a TC number's eleven.
    g->setText(1, geri::Tc, QStringLiteral("1234567890"));
    g->setChecked(1, 1, true);
    const SorguKanali kanal(m_ortam);
    m_dialoglar.queueAnswer(ui::Answer::Ok);
    p->CMD_BASLAT_Click();
    EXPECT_EQ(m_dialoglar.messages().back().message.title, QStringLiteral("Hatalı TC"));
    EXPECT_EQ(
        mesajlar().last(),
        QStringLiteral("Geçersiz TC Kimlik Numarası bulundu!\r\nSatır: 1\r\nGirilen: 1234567890"
                       "\r\n\r\nTüm işlem iptal edildi."));
    QFile komut(kanal.komutDosyasi());
    ASSERT_TRUE(komut.open(QIODevice::ReadOnly));
    // The file still holds the open command, so the bad row stopped the whole query before a
    // command was written.
    EXPECT_EQ(komut.readAll(), altinDosya(QStringLiteral("kit_open.json")));
}

} // namespace
} // namespace nuvri::test
