// The timetable imports over the web edition, against the local stand-in of the remote
// services: the login with the product's programme number and its refusals, the works grid,
// the work's teachers and lessons (a teacher code with an apostrophe), and the writing.
#include "tests/core/remote/UzakServisOrtami.h"
#include "tests/imports/ImportsTestSupport.h"

#include "core/remote/WebServisBilgisi.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/ogretmen/Frm_Lorvek_Ogretmen_Al.h"
#include "imports/ogretmen/Frm_Lorvek_Program_Al.h"
#include "imports/ogretmen/LorvekKaynagi.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nuvri::test {
namespace {

using namespace nuvri::ogretmen;

// Runs both import windows through login, choice of a work and save, with the requests they send
// recorded and the answers taken from a local service database. girisYap has to come first: until
// it succeeds, the frame with the works stays disabled. CMD_GOSTER_WEB_Click then loads the work
// in the current row of the works grid, and CmdKaydet_Click writes it to the year's database.
// istek and sqller read the recorded requests, so a test can check what was sent as well as what
// came back.
class LorvekWebTesti : public UzakServisTesti {
protected:
    // The base class prepares the remote side, then the local side follows. The session's values
    // are filled before the databases are created, since KurumVeritabaniYolu and YilVeritabaniYolu
    // take no arguments and so rest on state set earlier. VeritabaniAc comes once both files
    // exist.
    void SetUp() override
    {
        UzakServisTesti::SetUp();
        // The service's tables of this test in place of the client's own fixture.
        servisVeritabaniniKur(QStringLiteral("tests/imports/ogretmen/lorvek_web.sql"));
        const QString kok = m_tmp.file(QStringLiteral("Veriler"));
        QDir().mkpath(kok);
        CalismaBaglamiKur(kok);
        OturumBilgisi& o = oturum();
        o.gOkulNo = QStringLiteral("1");
        o.gDersYili = QStringLiteral("2024-2025");
        o.gIslemYili = 2024;
        o.gYazmaHakki = true;
        schema::YeniKurumVeritabani(KurumVeritabaniYolu());
        schema::YeniYilVeritabani(YilVeritabaniYolu());
        VeritabaniAc();
        // Zeki, whom the service also knows, gets no row here, so the programme import drops him
        // and the teacher import marks him as new. The names are plain char literals in UTF-8,
        // hence fromUtf8.
        for (const auto& [adi, soyadi] : {std::pair{"Ali", "Yılmaz"}, std::pair{"Ayşe", "Demir"}})
            satirEkle(ogrenciDb(), QStringLiteral("KoordinatorBilgisi"),
                      {{QStringLiteral("KO_Ogretmen_Adi"), QString::fromUtf8(adi)},
                       {QStringLiteral("KO_Ogretmen_Soyadi"), QString::fromUtf8(soyadi)}});
        LorvekAyariYaz({LorvekSurumu::Web, kok});
    }

    // Closes the databases while their folder still exists, as m_tmp is destroyed only after
    // TearDown and Windows does not delete a file that is held open. The session is global, so it
    // is reset for the next test. The base class goes last, in reverse of SetUp.
    void TearDown() override
    {
        TumVeritabanlariniKapat();
        oturum() = OturumBilgisi();
        UzakServisTesti::TearDown();
    }

    // Serves either window through their common base. The code is typed with blanks around it, and
    // the token request must carry "123456" without them.
    void girisYap(LorvekPenceresi& w)
    {
        w.txtMebKodu()->setText(QStringLiteral(" 123456 "));
        w.txtMebKoduSifresi()->setText(QStringLiteral("gizli"));
        w.cmdTamamWeb_Click();
    }

    // Returns the first recorded request of that method. If there is none, lookups in the empty
    // object yield empty strings, so a test fails on a comparison instead of crashing.
    QJsonObject istek(const QString& yontem) const
    {
        for (const QJsonObject& i : istekler())
            if (i.value(QStringLiteral("method")).toString() == yontem)
                return i;
        return {};
    }

    // Keeps the order of the recorded requests and skips those without an SQL text, so last() is
    // the latest query.
    QStringList sqller() const
    {
        QStringList s;
        for (const QJsonObject& i : istekler())
            if (i.contains(QStringLiteral("sql")))
                s << i.value(QStringLiteral("sql")).toString();
        return s;
    }

    TempFolder m_tmp;
};

// The programme number is 4 just for the login: the test finds it in the recorded token request,
// while gProgramNo is 15 again once the login has ended.
TEST_F(LorvekWebTesti, GirisProgramNumarasiylaYapilirCalismalarKodununSatirinaYazilir)
{
    Frm_Lorvek_Program_Al w;
    EXPECT_TRUE(w.OPT_Lorvek_TURU(0)->isChecked());
    EXPECT_FALSE(w.FraLorvek()->isEnabled());

    // With both fields empty the click must stop at the message; the empty request list shows that
    // nothing was sent.
    w.cmdTamamWeb_Click();
    EXPECT_EQ(m_diyalog.messages().last().message.text,
              QStringLiteral("Lütfen Kurum Meb Kodu ve Şifrenizi Giriniz."));
    EXPECT_TRUE(istekler().isEmpty());

    girisYap(w);
    const QJsonObject token = istek(QStringLiteral("GetTokenRingForUser"));
    EXPECT_EQ(token.value(QStringLiteral("params")).toObject().value(QStringLiteral("programNo")).toString(),
              QStringLiteral("4"));
    EXPECT_EQ(token.value(QStringLiteral("params")).toObject().value(QStringLiteral("username")).toString(),
              QStringLiteral("123456"));
    // Slot position 5 stands for one of the production slots 2 to 7.
    EXPECT_GE(uzak::webServis().gWebServis.SunucuNo, 2);
    EXPECT_EQ(uzak::webServis().gProgramNo, QStringLiteral("15"));
    EXPECT_TRUE(w.FraLorvek()->isEnabled());
    // After a good login the states swap: the works frame opens and the login button is locked.
    EXPECT_FALSE(w.cmdTamamWeb()->isEnabled());
    EXPECT_EQ(w.cboOkulKodu()->currentText(), QStringLiteral("12"));
    // The later year is preselected although the earlier one is at index 0.
    EXPECT_EQ(w.cboDersYili()->currentText(), QStringLiteral("2024-2025"));

    // Two works of codes 1 and 7: seven rows, each work in the row of its code.
    grid::SpreadGrid* c = w.spOkul_Giris();
    ASSERT_EQ(c->maxRows(), 7);
    // The columns are name, date and the service's ID of the work. The row number is the work's
    // code, so code 7 sits in row 7 and the rows between stay blank.
    EXPECT_EQ(c->text(1, 1) + u'|' + c->text(1, 2) + u'|' + c->text(1, 3),
              QStringLiteral("Güz Programı|09.09.2024|C21"));
    EXPECT_EQ(c->text(7, 1) + u'|' + c->text(7, 3), QStringLiteral("Yedinci|C27"));
    EXPECT_TRUE(c->text(2, 1).isEmpty());
    EXPECT_TRUE(sqller().last().contains(QStringLiteral("OkulProgramID='P2'")));

    // The earlier year: three works still make five rows; an unreadable date stays empty.
    w.cboDersYili()->setCurrentIndex(0);
    // The refill is called by hand after the year is changed. Row 7 held a work a moment ago, so
    // its empty text below shows that the old content is gone.
    w.CalismalariDoldur();
    ASSERT_EQ(c->maxRows(), 5);
    EXPECT_EQ(c->text(3, 1) + u'|' + c->text(3, 2) + u'|' + c->text(3, 3), QStringLiteral("Yaz||C13"));
    EXPECT_TRUE(c->text(7, 1).isEmpty());
}

// A refused login must leave the window ready for another try, which is why the same window logs
// in twice.
TEST_F(LorvekWebTesti, GecersizTokenVeKullanilamayanVeriMesajVerirProgramNumarasiGeriGelir)
{
    sonuclar({{QStringLiteral("isValidTokenRing"), QStringLiteral("FALSE")}});
    Frm_Lorvek_Program_Al w;
    girisYap(w);
    EXPECT_EQ(m_diyalog.messages().last().message.text,
              QStringLiteral("Girdiğiniz Kurum Meb Kodu / Şifresi Hatalıdır."));
    // The number has to be put back on the refusal paths too, or the session would be left with
    // the one meant for the login.
    EXPECT_EQ(uzak::webServis().gProgramNo, QStringLiteral("15"));
    EXPECT_TRUE(w.cmdTamamWeb()->isEnabled());
    EXPECT_FALSE(w.FraLorvek()->isEnabled());

    sonuclar({{QStringLiteral("GetGlobalProperties"), QStringLiteral("{\"isDBExist\":\"0\"}")}});
    girisYap(w);
    EXPECT_EQ(m_diyalog.messages().last().message.text,
              QStringLiteral("Bu Kuruma Ait Data şu anda kullanılamaz."));
    EXPECT_EQ(uzak::webServis().gProgramNo, QStringLiteral("15"));
    EXPECT_TRUE(w.cmdTamamWeb()->isEnabled());
    EXPECT_FALSE(w.FraLorvek()->isEnabled());
}

TEST_F(LorvekWebTesti, SecilenCalismaninOgretmenleriVeDersleriOkunurYazilir)
{
    Frm_Lorvek_Program_Al w;
    girisYap(w);
    // An empty row of the works grid is no work.
    w.spOkul_Giris()->goToCell(3, 1);
    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.CMD_GOSTER_WEB_Click();
    EXPECT_EQ(m_diyalog.messages().last().message.text, QStringLiteral("Lütfen varolan bir Çalışma seçiniz."));

    // Row 1 holds C21. The handler takes the work from the grid's current row, so goToCell has to
    // precede it.
    w.spOkul_Giris()->goToCell(1, 1);
    w.CMD_GOSTER_WEB_Click();
    EXPECT_EQ(uzak::webServis().gWebServis.CalismaID, QStringLiteral("C21"));
    grid::SpreadGrid* g = w.SpAktarilan();
    ASSERT_EQ(g->maxRows(), 2); // Zeki Bora is no coordinator teacher
    EXPECT_EQ(g->text(1, 2) + u'|' + g->text(1, 4), QStringLiteral("Ali|O1"));
    // Ali's 0 at index 1 is lesson 2 of day 1. In the same way "111101" in column 7 below puts
    // Ayşe's lesson at slot 5 of day 3.
    EXPECT_EQ(g->text(1, 5).left(4), QStringLiteral("1011"));
    EXPECT_EQ(g->text(1, 6).left(4), QStringLiteral("1111"));
    EXPECT_EQ(g->text(2, 4), QStringLiteral("O'2"));
    EXPECT_EQ(g->text(2, 7).left(6), QStringLiteral("111101"));
    // The code went as an SQL text with its apostrophe doubled, within the chosen work.
    bool bulundu = false;
    // Both conditions must hold in the same query: the code O'2 is written as 'O''2', and C21
    // limits the lessons to the chosen work.
    for (const QString& s : sqller())
        bulundu = bulundu || (s.contains(QStringLiteral("TXTOGRETMENKODU='O''2'")) &&
                              s.contains(QStringLiteral("CalismaID='C21'")));
    EXPECT_TRUE(bulundu) << sqller().join(u'\n').toStdString();

    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.CmdKaydet_Click();
    // The stored patterns have 20 characters, with each 0 where the grid had it: index 1 for Ali
    // on day 1, index 4 for Ayşe on day 3.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT Ogretmen_Adi, Program_Saati1, Program_Saati3 "
                                                   "FROM OgretmenHaftalikZaman ORDER BY Ogretmen_Adi")),
              (QStringList{QStringLiteral("Ali|10111111111111111111|11111111111111111111"),
                           QStringLiteral("Ayşe|11111111111111111111|11110111111111111111")}));
}

TEST_F(LorvekWebTesti, OgretmenAktarimiWebdenEPostalariylaAlir)
{
    Frm_Lorvek_Ogretmen_Al w;
    girisYap(w);
    w.spOkul_Giris()->goToCell(1, 1);
    w.CMD_GOSTER_WEB_Click();
    grid::SpreadGrid* g = w.SpAktarilan();
    // All three teachers are offered here, while the programme import over the same work kept only
    // two.
    ASSERT_EQ(g->maxRows(), 3);
    EXPECT_EQ(g->text(1, 2) + u'|' + g->text(1, 4) + u'|' + g->text(1, 5),
              QStringLiteral("Ali|0|ali@okul.tr"));
    EXPECT_EQ(g->text(3, 2) + u'|' + g->text(3, 4) + u'|' + g->text(3, 5),
              QStringLiteral("Zeki|1|zeki@okul.tr"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.CmdKaydet_Click();
    // Ayşe ends with no address, and Zeki, being new, comes last by rowid.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_EPosta FROM "
                                                   "KoordinatorBilgisi ORDER BY rowid")),
              (QStringList{QStringLiteral("Ali|ali@okul.tr"), QStringLiteral("Ayşe|"),
                           QStringLiteral("Zeki|zeki@okul.tr")}));
}

} // namespace
} // namespace nuvri::test
