// Field and branch links.
#include "platform/grid/SpreadGrid.h"
#include "settings/definitions/AlanDallari.h"
#include "settings/definitions/Frm_AlanDallariTanimlama.h"
#include "tests/settings/definitions/TanimTestVerisi.h"

#include <QPushButton>

namespace nuvri::test {
namespace {

// Starts each test with Web linked to Bilişim, Ağ and Yazılım not linked to it, and Muhasebe
// without branches.
class AlanDallariTest : public TanimTesti {
protected:
    void SetUp() override
    {
        // Must run first: the inserts below need the database that the base fixture prepares.
        TanimTesti::SetUp();
        db().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('Bilişim'), ('Muhasebe')"));
        db().execute(QStringLiteral("INSERT INTO Dallar (Dal_Adi) VALUES ('Ağ'), ('Web'), ('Yazılım')"));
        db().execute(QStringLiteral("INSERT INTO Alan_Dallari (Alan_Adi, Dal_Adi) VALUES ('Bilişim', 'Web')"));
    }
};

TEST_F(AlanDallariTest, UnlinkQuestionNamesWhereThePairIsUsed)
{
    struct Durum {
        bool ogrenci, gelisim;
        QString beklenen;
    };
    // The case with neither use is left out because an unused pair is unlinked without a question,
    // as the window test shows.
    const Durum durumlar[] = {
        {true, false, QStringLiteral("Web, Öğrenci Bilgilerinde Kullanılmış.\n\nKaldırmak İstediğinize Emin misiniz?")},
        {false, true, QStringLiteral("Web, Gelişim Tablosunda Kullanılmış.\n\nKaldırmak İstediğinize Emin misiniz?")},
        {true, true,
         QStringLiteral("Web, Öğrenci Bilgilerinde ve Gelişim Tablosunda Kullanılmış.\n\nKaldırmak İstediğinize Emin misiniz?")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.beklenen.toStdString());
        // The text is built from the two flags alone, so no rows are needed here.
        DalKullanimi k;
        k.ogrenci = d.ogrenci;
        k.gelisim = d.gelisim;
        EXPECT_EQ(DalCikarSorusu(QStringLiteral("Web"), k), d.beklenen);
    }
}

TEST_F(AlanDallariTest, UnlinkClearsOnlyTheFieldsStudentsAndThePairsRows)
{
    // Both students have the branch Web but in different fields. Matching on the branch name alone
    // would clear the second one too.
    ogrenci(QStringLiteral("1"), {{QStringLiteral("ogr_bolum_adi"), QStringLiteral("Bilişim")},
                                  {QStringLiteral("ogr_altbolum"), QStringLiteral("Web")}});
    ogrenci(QStringLiteral("2"), {{QStringLiteral("ogr_bolum_adi"), QStringLiteral("Muhasebe")},
                                  {QStringLiteral("ogr_altbolum"), QStringLiteral("Web")}});
    db().execute(QStringLiteral("INSERT INTO Gelisim_Tablosu (Alan_Adi, Dal_Adi, Gelisim_Calismasi) "
                                "VALUES ('Bilişim', 'Web', 'Sayfa'), ('Muhasebe', 'Web', 'Defter')"));
    const DalKullanimi k = DalKullanimiBul(db(), QStringLiteral("Bilişim"), QStringLiteral("Web"));
    EXPECT_TRUE(k.ogrenci);
    EXPECT_TRUE(k.gelisim);

    // Removes the link, the pair's development rows and the branch of the field's students in one
    // call. It asks nothing itself; the question belongs to the window.
    DalCikar(db(), QStringLiteral("Bilişim"), QStringLiteral("Web"));
    // An empty field compares equal to QString(), so this accepts both a blank and a null value.
    EXPECT_EQ(ogrenciAlani(QStringLiteral("1"), QStringLiteral("ogr_altbolum")), QString());
    EXPECT_EQ(ogrenciAlani(QStringLiteral("2"), QStringLiteral("ogr_altbolum")), QStringLiteral("Web"));
    // The row left is Muhasebe with Web.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Gelisim_Tablosu")), 1);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Alan_Dallari")), 0);
}

TEST_F(AlanDallariTest, WindowMovesBranchesBetweenTheLists)
{
    Frm_AlanDallariTanimlama w;
    EXPECT_EQ(w.gecerliAlan(), QStringLiteral("Bilişim"));
    ASSERT_EQ(w.SPR_ALAN_DALLARI()->maxRows(), 1);
    // Three branches less the linked Web leaves Ağ and Yazılım, so row 2 below is Yazılım.
    ASSERT_EQ(w.SPR_DAL()->maxRows(), 2);

    // Linking and unlinking an unused branch asks nothing and leaves the links as they were.
    w.SPR_DAL()->goToCell(2, 1);
    denetim<QPushButton>(w, "CMD_DAL_EKLE")->click();
    EXPECT_EQ(w.SPR_ALAN_DALLARI()->text(2, 1), QStringLiteral("Yazılım"));
    EXPECT_EQ(w.SPR_DAL()->maxRows(), 1);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Alan_Dallari")), 2);
    // No row is picked before this click: linking left Yazılım selected, so it is the one taken
    // out again and Web stays.
    denetim<QPushButton>(w, "CMD_DAL_CIKAR")->click();
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Alan_Dallari")), 1);
    EXPECT_EQ(w.SPR_DAL()->maxRows(), 2);
    EXPECT_TRUE(m_dialogs.messages().isEmpty());

    // A used pair is unlinked only after the question, and No keeps it.
    ogrenci(QStringLiteral("1"), {{QStringLiteral("ogr_bolum_adi"), QStringLiteral("Bilişim")},
                                  {QStringLiteral("ogr_altbolum"), QStringLiteral("Web")}});
    // Back to Web, the remaining link, now held by a student of this field.
    w.SPR_ALAN_DALLARI()->goToCell(1, 1);
    // Queued before the click, since the question is answered while the click is being handled.
    m_dialogs.queueAnswer(ui::Answer::No);
    denetim<QPushButton>(w, "CMD_DAL_CIKAR")->click();
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.title, QStringLiteral("DİKKAT"));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Alan_Dallari WHERE Dal_Adi = 'Web'")), 1);
}

}  // namespace
}  // namespace nuvri::test
