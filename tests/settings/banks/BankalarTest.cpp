// Banks and branches in Kurum.mdb, their definitions window and the bank picker.
#include "settings/banks/Bankalar.h"
#include "core/lib/EskiAdDenetimi.h"
#include "core/settings/Aramalar.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/ScriptedDialogs.h"
#include "settings/banks/BankaPencereleri.h"
#include "settings/banks/Frm_BankaSec.h"
#include "settings/banks/Frm_BankaTanimlari.h"
#include "tests/settings/SettingsTestSupport.h"

#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test {
namespace {

// Questions raised by the bank functions take their answers from the queue in m_diyalog, and what
// they showed is kept there, so a test can check the wording as well as the outcome.
class BankaTesti : public AyarTesti {
protected:
    // Counts branch rows, not banks: a bank with two branches counts twice.
    int satirSayisi()
    {
        return kurumDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Bankalar")).toInt();
    }
    // Gives one "id|name|branch" line per row in id order. Two dumps compare equal only if no row
    // was added, removed or altered, which is how the refusal tests prove that nothing was
    // written.
    QStringList dokum()
    {
        QStringList satirlar;
        for (const QVariantList& s : kurumDb().rows(
                 QStringLiteral("SELECT Banka_ID, Banka_Adi, Banka_Subesi FROM Bankalar ORDER BY Banka_ID")))
            satirlar << s.at(0).toString() + QStringLiteral("|") + s.at(1).toString() + QStringLiteral("|") +
                            s.at(2).toString();
        return satirlar;
    }

    ui::ScriptedDialogs m_diyalog;
    // Declared after m_diyalog on purpose: members are destroyed in reverse order, so the dialogs
    // object outlives the scope that was built on it.
    ui::ScopedDialogs m_kapsam{m_diyalog};
};

// A bank has no record of its own. It exists as the rows that share its name, and a new one starts
// with a single row whose branch name is empty.
TEST_F(BankaTesti, YeniTablodaYediBankaVeBirerBosSubeVardir)
{
    const QStringList adlar = BankaAdlari();
    ASSERT_EQ(adlar.size(), 7);
    EXPECT_EQ(adlar.front(), QStringLiteral("Akbank"));
    for (const QString& ad : adlar) {
        SCOPED_TRACE(ad.toStdString());
        const QList<BankaSubesi> subeler = BankaSubeleri(ad);
        // Stops the test here if the list is empty, since front() needs at least one element.
        ASSERT_EQ(subeler.size(), 1);
        EXPECT_TRUE(subeler.front().sube.isEmpty());
        EXPECT_GT(subeler.front().id, 0);
    }
}

TEST_F(BankaTesti, BankaVeSubeEklenirSubeAdiYazilir)
{
    // The outer spaces must be gone from the stored name. The apostrophe would end a quoted text
    // early if the name were joined into the SQL instead of bound.
    const std::optional<qint64> banka = BankaEkle(QStringLiteral(" Öz Şahin'in Bankası "));
    ASSERT_TRUE(banka);
    EXPECT_TRUE(BankaAdlari().contains(QStringLiteral("Öz Şahin'in Bankası")));
    // Adding a branch creates another row under the same bank name with an id of its own. Its
    // branch name is filled in afterwards through that id.
    const std::optional<qint64> sube = SubeEkle(QStringLiteral("Öz Şahin'in Bankası"));
    ASSERT_TRUE(sube);
    EXPECT_NE(*sube, *banka);
    ASSERT_TRUE(SubeAdiDegistir(*sube, QStringLiteral("  Konak Şubesi ")));
    const QList<BankaSubesi> subeler = BankaSubeleri(QStringLiteral("Öz Şahin'in Bankası"));
    ASSERT_EQ(subeler.size(), 2);
    EXPECT_EQ(subeler.at(0).id, *banka);  // the empty branch first
    EXPECT_EQ(subeler.at(1).sube, QStringLiteral("Konak Şubesi"));

    // Adding a name that is listed already adds a second empty-branch row to that bank.
    ASSERT_TRUE(BankaEkle(QStringLiteral("Akbank")));
    EXPECT_EQ(BankaAdlari().count(QStringLiteral("Akbank")), 1);
    EXPECT_EQ(BankaSubeleri(QStringLiteral("Akbank")).size(), 2);
    // Only spaces leave nothing after trimming, so no bank is added. The refusal is silent, as the
    // next check shows.
    EXPECT_FALSE(BankaEkle(QStringLiteral("   ")));
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

TEST_F(BankaTesti, BankaAdiDegisinceTumSubelerVeIsletmelerYeniAdiGorur)
{
    const qint64 sube = *SubeEkle(QStringLiteral("Akbank"));
    ASSERT_TRUE(SubeAdiDegistir(sube, QStringLiteral("Alsancak")));
    // The workplace keeps the id of the branch row, not the bank's name. That is why a rename in
    // Bankalar reaches it without any change to this record.
    ogrenciDb().execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_BankaID) VALUES ('Beta', ?)"), {sube});

    // The answer has to be queued before the call, because the question is asked and answered
    // inside it.
    m_diyalog.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(BankaAdiDegistir(QStringLiteral("Akbank"), QStringLiteral("Ak Bank")));
    // Still two rows under the old name: the empty branch the bank started with and Alsancak.
    EXPECT_EQ(BankaSubeleri(QStringLiteral("Akbank")).size(), 2);
    const ui::Message& soru = m_diyalog.lastMessage().message;
    EXPECT_EQ(soru.text, QStringLiteral("Akbank (Kayıtlı Olan Tüm Şubeleri)\r\n\r\nAk Bank Olacaktır. Değiştirirseniz,\r\n\r\n"
                                        "İşletmelerde Kayıtlı İse, Bu Bilgilerde Değişecektir.\r\n\r\n"
                                        "Devam Etmek İstiyormusunuz?\r\n"));
    EXPECT_EQ(soru.title, QStringLiteral("DİKKAT"));
    EXPECT_EQ(soru.buttons, ui::Buttons::YesNoCancel);

    m_diyalog.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(BankaAdiDegistir(QStringLiteral("Akbank"), QStringLiteral("Ak Bank")));
    EXPECT_TRUE(BankaSubeleri(QStringLiteral("Akbank")).isEmpty());
    EXPECT_EQ(BankaSubeleri(QStringLiteral("Ak Bank")).size(), 2);
    // The card is loaded after the rename, so it picks up the new name through the stored id: "Ak
    // Bank", a space, then "Alsancak".
    IsletmeBilgileriYukle(QStringLiteral("Beta"));
    EXPECT_EQ(isletmeKarti().gBankaAdiSubesi, QStringLiteral("Ak Bank Alsancak"));
}

TEST_F(BankaTesti, BankaSilinceTumSubeleriGiderSubeTekTekSilinir)
{
    SubeEkle(QStringLiteral("Halkbank"));
    // Halkbank now has three rows: the one from the new table and the two added here.
    const qint64 ucuncu = *SubeEkle(QStringLiteral("Halkbank"));
    ASSERT_EQ(BankaSubeleri(QStringLiteral("Halkbank")).size(), 3);

    m_diyalog.queueAnswer(ui::Answer::Yes);
    // The id decides which row goes. "Merkez" was never stored for this branch; it only supplies
    // the text shown in the question.
    ASSERT_TRUE(SubeSil(QStringLiteral("Halkbank"), QStringLiteral("Merkez"), ucuncu));
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Halkbank Merkez\r\n\r\nİptal Edilecektir. İptal Ederseniz,\r\n\r\n"
                             "İşletmelerde Kayıtlı İse, Bu Bilgiler Boşaltılacaktır.\r\n\r\nDevam Etmek İstiyormusunuz?\r\n"));
    EXPECT_EQ(BankaSubeleri(QStringLiteral("Halkbank")).size(), 2);

    // Cancel counts as a refusal just like No, so both remaining rows stay.
    m_diyalog.queueAnswer(ui::Answer::Cancel);
    EXPECT_FALSE(BankaSil(QStringLiteral("Halkbank")));
    EXPECT_EQ(BankaSubeleri(QStringLiteral("Halkbank")).size(), 2);

    m_diyalog.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(BankaSil(QStringLiteral("Halkbank")));
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Halkbank (Kayıtlı Olan Tüm Şubeleri)\r\n\r\nİptal Edilecektir. İptal Ederseniz,\r\n\r\n"
                             "İşletmelerde Kayıtlı İse, Bu Bilgiler Boşaltılacaktır.\r\n\r\nDevam Etmek İstiyormusunuz?\r\n"));
    EXPECT_FALSE(BankaAdlari().contains(QStringLiteral("Halkbank")));
    // Seven rows at the start, plus two added, less one branch and then the last two of the bank,
    // leaves six.
    EXPECT_EQ(satirSayisi(), 6);
}

// Each changing function checks the write right before anything else it might ask, so a user
// without it sees the refusal and no confirmation question.
TEST_F(BankaTesti, YazmaHakkiYoksaHicbirDegisiklikYapilmaz)
{
    oturum().gYazmaHakki = false;
    const QStringList once = dokum();
    // A real id and listed names are used below, so the missing right is what stops the calls
    // rather than an unknown row.
    const qint64 id = BankaSubeleri(QStringLiteral("Akbank")).front().id;
    EXPECT_FALSE(BankaEkle(QStringLiteral("Yeni Banka")));
    EXPECT_FALSE(SubeEkle(QStringLiteral("Akbank")));
    EXPECT_FALSE(SubeAdiDegistir(id, QStringLiteral("Konak")));
    EXPECT_FALSE(BankaAdiDegistir(QStringLiteral("Akbank"), QStringLiteral("Ak")));
    EXPECT_FALSE(BankaSil(QStringLiteral("Akbank")));
    EXPECT_FALSE(SubeSil(QStringLiteral("Akbank"), QString(), id));
    EXPECT_EQ(dokum(), once);
    // Six calls, six messages. No answers are queued, and the loop finds the same refusal text in
    // every message.
    ASSERT_EQ(m_diyalog.messages().size(), 6);
    for (const auto& m : m_diyalog.messages()) {
        EXPECT_EQ(m.message.text, QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
        EXPECT_EQ(m.message.title, QStringLiteral("Uyarı"));
    }
}

// The picker lists one line per branch row, and the search returns a position in that list.
TEST_F(BankaTesti, SecicininAramasiBuyukKucukHarfeDuyarlidir)
{
    const qint64 sube = *SubeEkle(QStringLiteral("Ziraat Bankası"));
    SubeAdiDegistir(sube, QStringLiteral("Bornova"));
    const QList<BankaSecimSatiri> satirlar = BankaSecimListesi();
    // Seven banks with one row each, plus the new Bornova row.
    ASSERT_EQ(satirlar.size(), 8);
    // The shown text is name, space, branch, so a bank with an empty branch name ends in a space.
    EXPECT_EQ(satirlar.front().adSubesi, QStringLiteral("Akbank "));
    EXPECT_EQ(satirlar.back().adSubesi, QStringLiteral("Ziraat Bankası Bornova"));
    EXPECT_EQ(satirlar.back().ad, QStringLiteral("Ziraat Bankası"));
    EXPECT_EQ(satirlar.back().sube, QStringLiteral("Bornova"));

    // Positions count from 0, and -1 means not found. "Ziraat" stops at 6, the first of the two
    // Ziraat rows, while "Ziraat Bankası B" fits only "Ziraat Bankası Bornova" at 7. Leading
    // spaces in the search are ignored, and an empty search gives the first row.
    const std::pair<const char*, int> durumlar[] = {
        {"", 0}, {"ziraat", -1}, {"Ziraat", 6}, {"Ziraat Bankası B", 7}, {"  Türkiye", 3}, {"Yok", -1},
    };
    for (const auto& [aranan, beklenen] : durumlar) {
        SCOPED_TRACE(aranan);
        EXPECT_EQ(BankaAra(satirlar, QString::fromUtf8(aranan)), beklenen);
    }
}

TEST_F(BankaTesti, SeciciPencereSecimiIsletmeKartinaBirakir)
{
    Frm_BankaSec secici;
    grid::SpreadGrid* izgara = secici.SPR_BANKA();
    ASSERT_EQ(izgara->maxRows(), 7);
    // Setting the text is enough to run the search and move the active row. Column 2 holds the
    // name with its branch, column 1 the row id.
    secici.TXT_ARAMA()->setText(QStringLiteral("Türkiye"));
    EXPECT_EQ(izgara->text(izgara->activeRow(), 2), QStringLiteral("Türkiye İş Bankası "));
    secici.TXT_ARAMA()->setText(QStringLiteral("türkiye"));
    EXPECT_EQ(izgara->text(izgara->activeRow(), 2), QStringLiteral("Türkiye İş Bankası "));  // not found: stays
    secici.Sec();
    EXPECT_EQ(secici.result(), QDialog::Accepted);
    // The choice is handed over through the shared workplace card, so a caller reads it from there
    // once the window is accepted.
    const IsletmeKarti& k = isletmeKarti();
    EXPECT_EQ(k.gBankaAdi, QStringLiteral("Türkiye İş Bankası"));
    EXPECT_EQ(k.gBankaAdiSubesi, QStringLiteral("Türkiye İş Bankası "));
    EXPECT_EQ(k.gBankaId, izgara->text(izgara->activeRow(), 1).toInt());
    // Guards the check above, which would also pass if the cell and the card both gave 0.
    EXPECT_GT(k.gBankaId, 0);
}

TEST_F(BankaTesti, BosVeyaKayitsizEskiAdaDegisiklikSorulmadanReddedilir)
{
    // A branch row without a bank name, listed as a bank of its own (older data): a rename from
    // the empty name is refused too.
    kurumDb().execute(
        QStringLiteral("INSERT INTO Bankalar (Banka_Adi, Banka_Subesi) VALUES ('', 'Sahipsiz')"));
    enum class Nasil { BaskasiSildi, AdsizBanka, BosListe };
    const struct {
        const char* ad;
        Nasil nasil;
    } durumlar[] = {
        {"the bank on screen deleted by another clerk since", Nasil::BaskasiSildi},
        {"the bank without a name", Nasil::AdsizBanka},
        {"an empty list", Nasil::BosListe},
    };
    // The order of the cases matters: all three work on the same database, and the last one
    // empties the table.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.nasil == Nasil::BosListe)
            kurumDb().execute(QStringLiteral("DELETE FROM Bankalar"));
        Frm_BankaTanimlari w;
        w.show();
        // The last row is Ziraat Bankası, which the assertion further down confirms before the row
        // is deleted.
        if (d.nasil == Nasil::BaskasiSildi)
            w.SPR_BANKA()->goToCell(w.SPR_BANKA()->maxRows(), 1);
        w.SubeleriDoldur();
        // Opens the rename panel, which takes its old name from the bank selected in the list.
        w.BankaAdiDegistir();
        const QString eski = w.TXT_ESKI_BANKA()->text();
        if (d.nasil == Nasil::BaskasiSildi) {
            ASSERT_EQ(eski, QStringLiteral("Ziraat Bankası"));
            // Deleted directly in the database after the window has read the name, so the panel
            // still holds a bank that no longer exists.
            kurumDb().execute(QStringLiteral("DELETE FROM Bankalar WHERE Banka_Adi = ?"), {eski});
        }
        w.TXT_YENI_BANKA()->setText(QStringLiteral("Yeni Banka"));
        const QStringList once = dokum();
        // The dialogs object lives through all three passes, so the new message is counted from
        // this point rather than from zero.
        const qsizetype mesajlar = m_diyalog.messages().size();

        w.BankaKaydet();

        // Told at once, without the question.
        ASSERT_EQ(m_diyalog.messages().size(), mesajlar + 1);
        // "Ziraat Bankası" is expected to be reported as not listed, an empty old name as empty.
        EXPECT_EQ(
            m_diyalog.lastMessage().message.text,
            EskiAdRedMetni(eski.isEmpty() ? EskiAdDurumu::Bos : EskiAdDurumu::Kayitsiz, eski));
        EXPECT_EQ(dokum(), once);
        EXPECT_NE(w.SPR_BANKA()->text(w.SPR_BANKA()->activeRow(), 1), QStringLiteral("Yeni Banka"));
    }
}

TEST_F(BankaTesti, TanimPenceresiBankalariVeSubeleriListelerPencerelerKaydedilir)
{
    {
        // The inner block destroys the window before the branches are read back from the database.
        Frm_BankaTanimlari w;
        EXPECT_EQ(w.SPR_BANKA()->maxRows(), 7);
        EXPECT_EQ(w.SPR_BANKA()->text(1, 1), QStringLiteral("Akbank"));
        EXPECT_EQ(w.SPR_SUBE()->maxRows(), 1);
        w.BankaEkle();
        // isHidden() is asked instead of isVisible(), because this window is never shown and a
        // child of an unshown window is never visible in Qt.
        EXPECT_FALSE(w.FRA_BANKA_TANIMLAMA()->isHidden());
        w.TXT_YENI_BANKA()->setText(QStringLiteral("Deneme Bankası"));
        // The row is created here; BankaEkle on the window only opened the panel for typing.
        w.BankaKaydet();
        EXPECT_TRUE(w.FRA_BANKA_TANIMLAMA()->isHidden());
        EXPECT_EQ(w.SPR_BANKA()->maxRows(), 8);
        EXPECT_EQ(w.SPR_BANKA()->text(8, 1), QStringLiteral("Deneme Bankası"));
        EXPECT_EQ(w.SPR_SUBE()->maxRows(), 1);
        // The branch goes to the bank just added, which shows that saving also made it the
        // selected one.
        w.SubeEkle();
        EXPECT_EQ(w.SPR_SUBE()->maxRows(), 2);
    }
    EXPECT_EQ(BankaSubeleri(QStringLiteral("Deneme Bankası")).size(), 2);

    // Cleared first so that both windows found below come from the registration call, and cleared
    // again at the end so nothing carries over to other tests.
    PencereKayitlariniTemizle();
    BankaPencereleriniKaydet();
    for (const char* ad : {"Frm_BankaTanimlari", "Frm_BankaSec"}) {
        SCOPED_TRACE(ad);
        // Created without a parent, so the unique_ptr is the sole owner.
        const std::unique_ptr<QWidget> pencere(PencereOlustur(QString::fromLatin1(ad), nullptr));
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(pencere->objectName(), QString::fromLatin1(ad));
    }
    PencereKayitlariniTemizle();
}

}  // namespace
}  // namespace nuvri::test
