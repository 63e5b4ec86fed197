/*
 * Tests the rights each user has on the menu items, kept as ProgramHaklari rows of user, caption,
 * entry right and write right. Rows are seeded with hakYaz, then a lookup, the start-up
 * registration, a grid save or the rights window works on them, and the result is read back
 * through HakOku, row counts or the session's two flags. A missing pair stands for both rights;
 * YetkiKontrol and MenuHaklariniKaydet also store it, while HakOku and opening the window leave
 * the table alone.
 */
#include "core/lib/TextHelpers.h"
#include "core/schema/Templates.h"
#include "core/startup/Form_Kullanici1.h"
#include "core/startup/Kullanicilar.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/shell/ShellFixture.h"

#include <QListWidget>

using namespace nuvri;

namespace {

class ShellYetkiler : public test::ShellTest {
protected:
    // The base SetUp has to run first because it resets the session, which would wipe the year,
    // school and user set here. The year's database is created before VeritabaniAc opens it, and
    // the user is added last, through the open connection.
    void SetUp() override
    {
        ShellTest::SetUp();
        oturum().gDersYili = QStringLiteral("2024-2025");
        oturum().gOkulNo = QStringLiteral("1");
        oturum().gKullaniciAdi = QStringLiteral("mudur");
        schema::YeniYilVeritabani(YilVeritabaniYolu());
        VeritabaniAc();
        KullaniciEkle(ogrenciDb(), QStringLiteral("mudur"), QStringLiteral("1"));
    }

    // The condition goes into the SQL text as written, with p filling its question marks. The
    // default "1" is true for every row and so counts the whole table.
    int hakSayisi(const QString& kosul = QStringLiteral("1"), const QVariantList& p = {})
    {
        return ogrenciDb()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM ProgramHaklari WHERE ") + kosul, p)
            .toInt();
    }
    // The values go in by column position, and nothing looks for an existing pair first, which
    // lets a test store the same caption twice.
    void hakYaz(const QString& kullanici, const QString& baslik, bool giris, bool yazma)
    {
        ogrenciDb().execute(QStringLiteral("INSERT INTO ProgramHaklari VALUES (?, ?, ?, ?)"),
                            {kullanici, baslik, giris, yazma});
    }
};

}  // namespace

TEST_F(ShellYetkiler, AMissingPairIsCreatedWithBothRightsAndAStoredPairIsRead)
{
    // Both flags start false, so finding them true proves that the call set them.
    oturum().gGirisHakki = false;
    oturum().gYazmaHakki = false;
    YetkiKontrol(QStringLiteral("mudur"), QStringLiteral("Sabit Bilgiler"));
    EXPECT_TRUE(oturum().gGirisHakki);
    EXPECT_TRUE(oturum().gYazmaHakki);
    const auto satirlar = ogrenciDb().rows(QStringLiteral("SELECT KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki FROM ProgramHaklari"));
    ASSERT_EQ(satirlar.size(), 1u);
    EXPECT_EQ(satirlar[0], (QVariantList{QStringLiteral("mudur"), QStringLiteral("Sabit Bilgiler"), 1, 1}));

    struct Durum {
        bool giris, yazma;
    };
    // Both rights true is left out, as the created pair above already covers it.
    for (const Durum d : {Durum{false, false}, Durum{true, false}, Durum{false, true}}) {
        SCOPED_TRACE(testing::Message() << d.giris << d.yazma);
        ogrenciDb().execute(QStringLiteral("DELETE FROM ProgramHaklari"));
        hakYaz(QStringLiteral("mudur"), QStringLiteral("Çalışma Takvimi"), d.giris, d.yazma);
        // The caption is the key as typed in the menu: names match without regard to case.
        YetkiKontrol(QStringLiteral("MUDUR"), QStringLiteral("Çalışma Takvimi"));
        EXPECT_EQ(oturum().gGirisHakki, d.giris);
        EXPECT_EQ(oturum().gYazmaHakki, d.yazma);
        // Still one row: the lookup found the stored pair and did not create a second one for
        // "MUDUR".
        EXPECT_EQ(hakSayisi(), 1);
    }
}

TEST_F(ShellYetkiler, StartUpRegistersItemsUpTo146Only)
{
    hakYaz(QStringLiteral("mudur"), QStringLiteral("Sabit Bilgiler"), false, false);
    MenuHaklariniKaydet();
    // Positions 0 to 146 make 147 rows, the one stored beforehand among them.
    EXPECT_EQ(hakSayisi(QStringLiteral("KullaniciAdi = 'mudur'")), 147);
    EXPECT_EQ(hakSayisi(QStringLiteral("GirisHakki = 0")), 1) << "a stored pair keeps its rights";
    for (int sira : {147, 148, 150, 151, 152, 153}) {
        SCOPED_TRACE(sira);
        EXPECT_EQ(hakSayisi(QStringLiteral("ProgramAdi = ?"), {menuOgesi(sira)->baslik}), 0);
    }
    MenuHaklariniKaydet();
    EXPECT_EQ(hakSayisi(), 147) << "a second run adds nothing";
}

// The start reads the user's rows once: each item gets what its own lookup would give, whatever
// the rows hold (a caption twice, in other letters' case, for another user, stored as bytes).
TEST_F(ShellYetkiler, StartUpFindsEachItemsRightsAsItsOwnLookupDoes)
{
    const QString son = menuOgesi(kSonKayitliMenuSirasi)->baslik;
    hakYaz(QStringLiteral("mudur"), menuOgesi(1)->baslik, false, false);
    hakYaz(QStringLiteral("MÜDÜR"), menuOgesi(2)->baslik, false, false); // another user
    hakYaz(QStringLiteral("Mudur"), TurkceKucukHarf(menuOgesi(3)->baslik), true, false); // case differs
    ogrenciDb().execute(QStringLiteral("INSERT INTO ProgramHaklari VALUES ('mudur', CAST(? AS BLOB), 0, 0)"),
                        {menuOgesi(4)->baslik}); // bytes, never a caption
    hakYaz(QStringLiteral("mudur"), TurkceBuyukHarf(son), false, true);
    hakYaz(QStringLiteral("mudur"), son, true, false); // a later row of the same caption
    std::vector<Haklar> beklenen;
    int eksik = 0;
    // Expected values are taken before the registration runs. HakOku stores nothing, or the count
    // of missing pairs after it would stay at zero.
    for (int sira = 0; sira <= kSonKayitliMenuSirasi; ++sira) {
        const QString baslik = menuOgesi(sira)->baslik;
        beklenen.push_back(HakOku(ogrenciDb(), QStringLiteral("mudur"), baslik));
        eksik += ogrenciDb()
                     .rows(QStringLiteral("SELECT 1 FROM ProgramHaklari WHERE KullaniciAdi = 'mudur' AND ProgramAdi = ?"),
                           {baslik})
                     .empty();
    }
    // Of the 147 items three already have a row: item 1, item 3 despite its different case, and
    // the last one. That leaves 144, which is 146 - 2. The other user's row and the bytes row do
    // not count.
    ASSERT_EQ(eksik, kSonKayitliMenuSirasi - 2);
    const int once = hakSayisi();
    // Set to true so that the false entry right expected at the end must come from the call.
    oturum().gGirisHakki = true;
    oturum().gYazmaHakki = true;
    MenuHaklariniKaydet();
    // Six seeded rows and 144 new ones make 150.
    EXPECT_EQ(hakSayisi(), once + eksik);
    for (int sira = 0; sira <= kSonKayitliMenuSirasi; ++sira) {
        SCOPED_TRACE(sira);
        const Haklar h = HakOku(ogrenciDb(), QStringLiteral("mudur"), menuOgesi(sira)->baslik);
        EXPECT_EQ(h.giris, beklenen[sira].giris);
        EXPECT_EQ(h.yazma, beklenen[sira].yazma);
    }
    // The bytes row stays as it was, and item 4 got a text row of its own beside it.
    EXPECT_EQ(hakSayisi(QStringLiteral("typeof(ProgramAdi) = 'blob'")), 1);
    // The session keeps the rights of the last item registered as its lookup finds them: the
    // first of its rows.
    EXPECT_FALSE(oturum().gGirisHakki);
    EXPECT_TRUE(oturum().gYazmaHakki);
}

TEST_F(ShellYetkiler, SavingTheRightsGridKeepsTheRightsOfLaterItems)
{
    MenuHaklariniKaydet();
    const QList<int> sonrakiler = {147, 148, 150, 151, 152, 153};
    // Both rights are refused here because a missing pair reads as both granted; if the save
    // dropped these rows, the lookups at the end would return true.
    for (int sira : sonrakiler)
        hakYaz(QStringLiteral("mudur"), menuOgesi(sira)->baslik, false, false);
    hakYaz(QStringLiteral("baska"), menuOgesi(0)->baslik, false, false);

    QList<HakSatiri> satirlar;
    for (const MenuOgesi& oge : menuOgeleri()) {
        // Item 0 gets write but no entry, item 1 entry but no write, item 2 both, so a mix-up of
        // the two columns would show.
        if (oge.sira <= kSonKayitliMenuSirasi)
            satirlar.append({oge.baslik, oge.sira != 0, oge.sira % 2 == 0});
    }
    HaklariKaydet(ogrenciDb(), QStringLiteral("mudur"), satirlar);

    // The 147 registered rows were replaced, not doubled, and the six later ones are still there.
    EXPECT_EQ(hakSayisi(QStringLiteral("KullaniciAdi = 'mudur'")), 147 + 6);
    EXPECT_EQ(HakOku(ogrenciDb(), QStringLiteral("mudur"), menuOgesi(0)->baslik).giris, false);
    EXPECT_EQ(HakOku(ogrenciDb(), QStringLiteral("mudur"), menuOgesi(1)->baslik).yazma, false);
    EXPECT_EQ(HakOku(ogrenciDb(), QStringLiteral("mudur"), menuOgesi(2)->baslik).yazma, true);
    for (int sira : sonrakiler) {
        SCOPED_TRACE(sira);
        const Haklar h = HakOku(ogrenciDb(), QStringLiteral("mudur"), menuOgesi(sira)->baslik);
        EXPECT_FALSE(h.giris);
        EXPECT_FALSE(h.yazma);
    }
    EXPECT_EQ(hakSayisi(QStringLiteral("KullaniciAdi = 'baska'")), 1) << "other users are untouched";
}

TEST_F(ShellYetkiler, TheRightsWindowListsWithoutWritingAndRefusesChangesWithoutTheWriteRight)
{
    hakYaz(QStringLiteral("mudur"), menuOgesi(5)->baslik, false, true);
    oturum().gYazmaHakki = false;
    Form_Kullanici1 pencere;
    pencere.FormYukle();
    EXPECT_EQ(hakSayisi(), 1) << "listing creates no pairs";
    // Grid rows count from 1 and items from 0, so item 5 stands in row 6. Column 1 holds the
    // caption, 2 the entry right and 3 the write right.
    ASSERT_EQ(pencere.Sp1()->maxRows(), 147);
    EXPECT_EQ(pencere.Sp1()->text(6, 1), menuOgesi(5)->baslik);
    EXPECT_FALSE(pencere.Sp1()->isChecked(6, 2));
    EXPECT_TRUE(pencere.Sp1()->isChecked(6, 3));
    EXPECT_TRUE(pencere.Sp1()->isChecked(1, 2)) << "a missing pair shows both rights";

    // Without the write right the boxes can still be changed in the grid and saving is still
    // offered; the refusal comes only at the save, which returns false and leaves the single
    // stored row.
    pencere.cmdTumGiris_Click();
    EXPECT_EQ(pencere.cmdTumGiris()->text(), QStringLiteral("Giriş Haklarını Al"));
    EXPECT_TRUE(pencere.CmdKaydet()->isEnabled());
    EXPECT_FALSE(pencere.CmdKaydet_Click());
    ASSERT_FALSE(m_dialogs.messages().isEmpty());
    EXPECT_EQ(m_dialogs.lastMessage().message.text,
              QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    EXPECT_EQ(m_dialogs.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_EQ(hakSayisi(), 1);

    // Deleting, adding and password changes are refused the same way, before any question.
    m_dialogs.clear();
    pencere.Cmd_Sil_Click();
    pencere.cmdYeniKullanici_Click();
    pencere.cmSifreDegistir_Click();
    // Exactly three equal warnings and nothing else, so no question was asked before any refusal.
    EXPECT_EQ(mesajlar(), QStringList(3, QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz")));
    EXPECT_EQ(KullaniciSayisi(ogrenciDb()), 1);
}

TEST_F(ShellYetkiler, TheRightsWindowSavesWithTheWriteRightAndNeverDeletesTheLastUser)
{
    oturum().gYazmaHakki = true;
    Form_Kullanici1 pencere;
    pencere.FormYukle();
    // The first click grants all write rights, and the caption then offers to take them away,
    // which the second click does.
    pencere.cmdTumDegisiklik_Click();
    EXPECT_EQ(pencere.cmdTumDegisiklik()->text(), QStringLiteral("Değiştirme Haklarını Al"));
    pencere.cmdTumDegisiklik_Click();  // every write right off
    EXPECT_EQ(pencere.cmdTumDegisiklik()->text(), QStringLiteral("Değiştirme Haklarını Ver"));
    ASSERT_TRUE(pencere.CmdKaydet_Click());
    // The table was empty before, so the save wrote a row for each listed item, including those
    // without a stored pair.
    EXPECT_EQ(hakSayisi(QStringLiteral("YazmaHakki = 0")), 147);
    EXPECT_FALSE(pencere.CmdKaydet()->isEnabled());

    // The answer must be queued before the click, because the question is asked and answered
    // within that call.
    m_dialogs.queueAnswer(ui::Answer::Yes);
    pencere.Cmd_Sil_Click();
    // The question comes first, and the check for the last user only after the Yes. The count of
    // two also shows that the save above gave no message.
    ASSERT_EQ(m_dialogs.messages().size(), 2);
    EXPECT_EQ(m_dialogs.messages()[0].message.text,
              QStringLiteral(" ' mudur '  isimli kullanıcıyı silmek istediğinizde eminmisiniz ?"));
    EXPECT_EQ(m_dialogs.messages()[0].message.defaultButton, 2);
    EXPECT_EQ(m_dialogs.lastMessage().message.text, QStringLiteral("Sadece bir kullanıcı var. Silinemez."));
    EXPECT_EQ(m_dialogs.lastMessage().message.title, QStringLiteral("UYARI"));
    EXPECT_EQ(KullaniciSayisi(ogrenciDb()), 1);
}
