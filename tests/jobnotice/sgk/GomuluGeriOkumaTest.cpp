// The read-back window asking SGK in its own browser: the reading of one answer page against
// the record, and the window against the stand-in SGK site over HTTPS (the login, the colours,
// HTML.ini).
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "jobnotice/bulk/IseGirisCikisPencereleri.h"
#include "jobnotice/sgk/Frm_IseGirisTarihiAl_SGK.h"
#include "jobnotice/sgk/GeriOkuma.h"
#include "jobnotice/sgk/GomuluSorgu.h"
#include "jobnotice/sgk/SgkGirisBilgisi.h"
#include "platform/browser/WebBrowser.h"
#include "platform/grid/SpreadGrid.h"
#include "jobnotice/tektek/Frm_IseGirisCikisTekTek.h"
#include "platform/browser/clsEOkul.h"
#include "tests/core/shell/ShellFixture.h"
#include "tests/jobnotice/SgkSiteliTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>

namespace nuvri::test {
namespace {

using namespace sigortakiti;

// A result line as SGK's page shows it: the 13-character registration number, the date, the
// document's date and its number.
const QString kSatir = QStringLiteral("2061234567890 05.09.202406.09.2024EVR-17");
// The last four characters of the 13 in kSatir stand first here: 2061234567890 is 206123456
// followed by 7890, and the reading turns it into 7890206123456. The record holds the number in
// this turned form, so the comparison must come after the turn.
const QString kSicil = QStringLiteral("7890206123456");

// Runs the page reading alone, without a window or a site. Each row pairs one page with one
// recorded date and number and names the colour that must come out.
TEST(GomuluCevap, TheColourSaysWhatIsNewAndWhatDiffers)
{
    // One case: the page text, the date and number already on record, then the expected colour and
    // whether an answer was read at all. The name is printed when a check fails, since the cases
    // share one loop.
    struct Durum {
        const char* ad;
        QString sayfa;
        QString kayitliTarih, kayitliSicil;
        CevapRengi renk;
        bool okundu;
    };
    const QString bas = QStringLiteral("Sorgu Sonucu\n");
    // Red outranks blue: as soon as one value differs the result is red, even when the other is
    // merely new. A recorded number of blanks counts as missing, so it gives blue. "Kayıt
    // bulunamadı." puts its full stop at character 30 of the page, exactly where a date starting
    // at character 28 has its first point, and is expected red; the shorter "1.Sıra" page has
    // nothing there and stays black.
    const Durum durumlar[] = {
        {"both equal", bas + kSatir, QStringLiteral("05.09.2024"), kSicil, CevapRengi::Siyah, true},
        {"a new date", bas + kSatir, QString(), kSicil, CevapRengi::Mavi, true},
        {"a new number", bas + kSatir, QStringLiteral("05.09.2024"), QStringLiteral("  "), CevapRengi::Mavi, true},
        {"a differing date", bas + kSatir, QStringLiteral("01.09.2024"), kSicil, CevapRengi::Kirmizi, true},
        {"a differing date beside a new number", bas + kSatir, QStringLiteral("01.09.2024"), QString(),
         CevapRengi::Kirmizi, true},
        {"a new date beside a differing number", bas + kSatir, QString(), QStringLiteral("1"), CevapRengi::Kirmizi, true},
        {"no answer", bas + QStringLiteral("Kayıt bulunamadı."), QStringLiteral("05.09.2024"), kSicil,
         CevapRengi::Kirmizi, false},
        {"no point where the date should be", bas + QStringLiteral("1.Sıra"), QString(), QString(), CevapRengi::Siyah, false},
    };
    for (const Durum& d : durumlar) {
        // The heading with its line break takes 13 characters, the number 13 and the blank one, so
        // the date of kSatir starts at character 28.
        const GomuluCevap c = GomuluCevabiOku(d.sayfa, 28, d.kayitliTarih, d.kayitliSicil);
        EXPECT_EQ(c.renk, d.renk) << d.ad;
        EXPECT_EQ(c.okundu, d.okundu) << d.ad;
    }
    // An empty record keeps the comparison out of it and leaves the cutting to be checked. The two
    // dates touch, so they can only be told apart by width: 05.09.2024, then 06.09.2024, and the
    // rest, EVR-17, is the document number.
    const GomuluCevap c = GomuluCevabiOku(bas + kSatir, 28, QString(), QString());
    EXPECT_EQ(c.sicilNo, kSicil);
    EXPECT_EQ(c.tarih, QStringLiteral("05.09.2024"));
    EXPECT_EQ(c.evrakTarihi, QStringLiteral("06.09.2024"));
    EXPECT_EQ(c.evrakSayisi, QStringLiteral("EVR-17"));
    EXPECT_EQ(CevapRengiRengi(CevapRengi::Mavi), QColor(0, 0, 255));
    EXPECT_EQ(CevapRengiRengi(CevapRengi::Kirmizi), QColor(255, 0, 0));
}

// Sets up one class of five students whose records differ in just the ways the window has to tell
// apart. The tests drive the window by calling its click methods directly and then read its grid,
// its browser, the logins the site received and HTML.ini.
class GomuluGeriOkuma : public SgkSiteliTest {
protected:
    void SetUp() override
    {
        // The base goes first: the site configured below and the database the students go into are
        // used right after it.
        SgkSiteliTest::SetUp();
        // Three students get the very same page, so a difference in colour between them can come
        // only from their records.
        const QString sayfa = QStringLiteral("Sorgu Sonucu\n") + kSatir + u'\n';
        // The fourth and fifth numbers are left out on purpose. Asking for one of them brings the
        // page without a record.
        site->setConfig({{QStringLiteral("results"), QJsonObject{{QStringLiteral("11111111110"), sayfa},
                                                                 {QStringLiteral("22222222220"), sayfa},
                                                                 {QStringLiteral("33333333330"), sayfa}}}});
        // The notification window's switch is off: the read-back works in its own browser.
        IseGirisCikisPencereleriniKaydet();
        sinif(QStringLiteral("1"), QStringLiteral("12-A"), 19);
        // The dates are typed without points, while the page shows them with points: 05092024
        // matches 05.09.2024 and 01092024 does not. The order matters, because grid row r is
        // checked against entry r of this table.
        const struct {
            const char* tc;
            const char* giris;
            const char* sicil;
        } ogrenciler[] = {
            {"11111111110", "05092024", ""},             // new number: blue
            {"22222222220", "01092024", ""},             // differing date beside a new number: red
            {"33333333330", "05092024", "7890206123456"},  // equal: black
            {"44444444440", "05092024", ""},             // no answer: red
            {"55555555550", "05092024", ""},             // not ticked: not asked
        };
        int no = 1;
        for (const auto& o : ogrenciler) {
            Ogrenci s;
            s.no = QString::number(no++);
            s.tc = QString::fromLatin1(o.tc);
            s.giris = QString::fromLatin1(o.giris);
            ogrenci(QStringLiteral("1"), s);
            // The registration number is set by a separate UPDATE that finds the student by s.tc,
            // so it has to run after ogrenci() has added the row.
            sql(QStringLiteral("1"), QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_SSK_No = ? WHERE Ogr_Mernis = ?"),
                {QString::fromLatin1(o.sicil), s.tc});
        }
    }

    // Gives a shown window whose login step is answered by girisYap instead of a dialog waiting
    // for a clerk; onayla says whether that login is confirmed. The caller owns the window and
    // must keep it while using its grid or browser pointers.
    std::unique_ptr<Frm_IseGirisTarihiAl_SGK> pencere(bool onayla)
    {
        auto p = std::make_unique<Frm_IseGirisTarihiAl_SGK>();
        // onayla is captured by value because the window calls this later, after pencere() has
        // returned. It must be in place before a click that leads to a login.
        p->girisGoster = [onayla](Frm_IseGirisTarihiAl_SGK&) { return girisYap(onayla); };
        p->resize(1200, 800);
        p->show();
        return p;
    }
};

// Declining the login leaves the browser standing on the login page, and the site must not have
// received a form.
TEST_F(GomuluGeriOkuma, AnUnconfirmedLoginSendsNothing)
{
    auto p = pencere(false);
    // Embedded mode follows from the settings SetUp saved. Without it the browser checks below
    // would be testing a different path.
    ASSERT_TRUE(p->gomuluMod());
    // The count is taken before the click, so the check is about this click alone and not about a
    // total.
    const auto once = site->logins().size();
    p->CmdAnaSayfa_Click();
    ASSERT_NE(p->WebBrowser1(), nullptr);
    EXPECT_TRUE(p->WebBrowser1()->LocationURL().endsWith(QStringLiteral("/SigortaliTescil/amp/loginldap")));
    EXPECT_EQ(site->logins().size(), once);
}

// Goes the whole way: log in, list the students, tick four of five, start, then compare colours,
// cells and the saved page.
TEST_F(GomuluGeriOkuma, TicksAreAskedOneByOneAndColouredByWhatSgkHolds)
{
    auto p = pencere(true);
    const auto once = site->logins().size();
    p->CmdAnaSayfa_Click();
    // Exactly one login may arrive. This has to be an ASSERT, since last() on an empty list is not
    // allowed.
    ASSERT_EQ(site->logins().size(), once + 1);
    const QJsonObject giris = site->logins().last();
    EXPECT_EQ(giris.value(QStringLiteral("j_username")).toString(), QStringLiteral("12345678901"));
    EXPECT_EQ(giris.value(QStringLiteral("isyeri_sifre")).toString(), QStringLiteral("işyeri"));
    EXPECT_EQ(giris.value(QStringLiteral("isyeri_guvenlik")).toString(), QStringLiteral("K3Y"));

    // The grid is filled by this click, so ticks and cell texts can be set only afterwards.
    p->CMD_GOSTER_Click();
    grid::SpreadGrid* g = p->ogrenciIzgarasi();
    ASSERT_EQ(g->maxRows(), 5);
    for (int r = 1; r <= 4; ++r)
        g->setChecked(r, 1, true);
    // A leftover value in the row that stays unticked. It shows that the start empties old answers
    // there too, not just in the rows it asks about.
    g->setText(5, geri::SgkTarih, QStringLiteral("eski"));
    p->CMD_BASLAT_Click();

    resimKaydet(p.get());
    const QColor siyah(0, 0, 0), mavi(0, 0, 255), kirmizi(255, 0, 0);
    // Entry r - 1 belongs to grid row r. Row 2 is red because 01.09.2024 is on record and the page
    // says 05.09.2024, although its missing number alone would have been blue.
    const QColor beklenen[] = {mavi, kirmizi, siyah, kirmizi};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(g->cellForeColor(r, geri::Adi), beklenen[r - 1]) << r;
        EXPECT_EQ(g->cellForeColor(r, geri::Soyadi), beklenen[r - 1]) << r;
    }
    // Row 1 had no number on record; its SGK column shows the turned form, not the order printed
    // on the page.
    EXPECT_EQ(g->text(1, geri::SgkSicil), QStringLiteral("7890206123456"));
    EXPECT_EQ(g->text(1, geri::SgkTarih), QStringLiteral("05.09.2024"));
    EXPECT_EQ(g->text(1, geri::EvrakTarihi), QStringLiteral("06.09.2024"));
    EXPECT_EQ(g->text(1, geri::EvrakSayisi), QStringLiteral("EVR-17"));
    // Row 4 was asked but got no record, so its date cell stays empty while its name turns red.
    EXPECT_EQ(g->text(4, geri::SgkTarih), QString());
    // Every row's SGK values are emptied first; the unticked row is not asked.
    EXPECT_EQ(g->text(5, geri::SgkTarih), QString());
    // Row 5 has no page on the site either, so asking for it would have made it red like row 4.
    // Not being red is the sign that it was skipped.
    EXPECT_NE(g->cellForeColor(5, geri::Adi), kirmizi);

    // HTML.ini holds the page of the last student asked.
    QFile html(QDir(oturum().gProgramYolu).filePath(QStringLiteral("HTML.ini")));
    // Row 4 was the last one asked, so its page must have replaced the earlier ones: the text
    // about no record is there and the result line of rows 1 to 3 is not.
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(metin.contains(QStringLiteral("Kayıt bulunamadı."))) << metin.toStdString();
    EXPECT_FALSE(metin.contains(kSatir));
}

// A link on the site's main page opens a second window. That must lead to a one-by-one window with
// a browser of its own, and closing it must close the read-back window as well.
TEST_F(GomuluGeriOkuma, AWindowThePageOpensShowsInAOneByOneWindowAndThisWindowCloses)
{
    auto p = pencere(true);
    p->CmdAnaSayfa_Click();
    browser::WebBrowser* web = p->WebBrowser1();
    const QString anaSayfa = site->url(QStringLiteral("/SigortaliTescil/jsp/anasayfa.jsp"));
    // The link is on this page, so the script below may run only once loading is over and the
    // address is confirmed.
    web->Navigate(QUrl(anaSayfa));
    web->WaitUntilNotBusy();
    ASSERT_EQ(web->LocationURL(), anaSayfa);

    // The one-by-one window that shows the page's window logs in like any instance: its login
    // is left, then the clerk closes it.
    QString eylem;
    // Filled in by the handler while the one-by-one window is open, because after its exit button
    // the window can no longer be asked.
    bool baskaTarayici = false;
    // The handlers must be registered before the link is clicked: both windows open as a result of
    // it and wait for someone to press a button.
    PencereSurucusu surucu;
    surucu.ekle(QStringLiteral("Frm_IseGirisCikisLogin"), [](QWidget* w) { PencereSurucusu::tikla(w, QStringLiteral("cmdIptal")); });
    surucu.ekle(QStringLiteral("Frm_IseGirisCikisTekTek"), [&](QWidget* w) {
        auto* t = qobject_cast<Frm_IseGirisCikisTekTek*>(w);
        ASSERT_NE(t, nullptr);
        eylem = t->Action;
        // Three things at once: the new window has a browser, it is not the read-back window's
        // browser, and the read-back window is its parent.
        baskaTarayici = t->WebBrowser1() && t->WebBrowser1() != web && t->parentWidget() == p.get();
        PencereSurucusu::tikla(w, QStringLiteral("CmdCikis"));
    });
    // The click is made by script inside the page, so the new window is requested by the page
    // itself and not by the test.
    web->RunScript(QStringLiteral("var a = document.getElementById('belge'); a.focus(); a.click(); true;"));
    QElapsedTimer saat;
    saat.start();
    // Opening and closing both go through the event loop, so it has to be kept running here. The
    // limit of 60 seconds turns a window that never closes into a failed check instead of a hang.
    while (p->isVisible() && saat.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The order counts: the login appears first and is cancelled, and the one-by-one window still
    // comes up after it.
    EXPECT_EQ(surucu.yapilanlar(), (QStringList{QStringLiteral("Frm_IseGirisCikisLogin"), QStringLiteral("Frm_IseGirisCikisTekTek")}));
    EXPECT_EQ(eylem, QStringLiteral("PELVANOR"));
    EXPECT_TRUE(baskaTarayici);
    EXPECT_FALSE(p->isVisible()) << "the read-back window closes after the page's window";
    // Once the second window is gone, the shared EOkul object must point to the read-back window's
    // browser, not to the one that was closed.
    EXPECT_EQ(browser::EOkul().webBrowser(), web);
}

// Two rows are ticked so that a round which wrongly went on would show a second message.
TEST_F(GomuluGeriOkuma, AnUnreachableSiteIsSaidOnceAndNoStudentIsAsked)
{
    auto p = pencere(true);
    p->CMD_GOSTER_Click();
    grid::SpreadGrid* g = p->ogrenciIzgarasi();
    ASSERT_EQ(g->maxRows(), 5);
    g->setChecked(1, 1, true);
    g->setChecked(2, 1, true);
    // Removed beforehand, so that a file found at the end could only have been written by this
    // round.
    QFile::remove(QDir(oturum().gProgramYolu).filePath(QStringLiteral("HTML.ini")));
    // The site goes down after the list is filled and before the start, which makes the login page
    // the first thing to fail.
    siteyiKapat();

    p->CMD_BASLAT_Click();
    // The first student's login page stops the round: one message, no colour, no HTML.ini.
    EXPECT_EQ(mesajlar(), QStringList{baglantiHatasi()});
    for (int r = 1; r <= 2; ++r)
        EXPECT_NE(g->cellForeColor(r, geri::Adi), QColor(255, 0, 0)) << r;
    EXPECT_FALSE(QFile::exists(QDir(oturum().gProgramYolu).filePath(QStringLiteral("HTML.ini"))));
}

}  // namespace
}  // namespace nuvri::test
