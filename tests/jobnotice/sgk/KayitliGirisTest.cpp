// The SGK login dialog and the saved login of Kurum.mdb.
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/sgk/Frm_IseGirisCikisLogin.h"
#include "jobnotice/sgk/KitKomutlari.h"
#include "jobnotice/sgk/SgkGirisBilgisi.h"
#include "settings/school/EPostaSifresi.h"
#include "tests/jobnotice/BildirimTestOrtami.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <sys/stat.h>

namespace nuvri::test {
namespace {

using sigortakiti::KitOrtami;

// Opens the login dialog again and again over one database. What a dialog shows at opening is
// compared with what an earlier one left in table BYN_SBT, in sgkGiris() and in the kit folders.
class KayitliGirisTesti : public BildirimTesti {
protected:
    void SetUp() override
    {
        BildirimTesti::SetUp();
        // sgkGiris() outlives a single test, so it is emptied here; otherwise a login confirmed
        // earlier could make a later check pass.
        sgkGiris() = SgkGirisBilgisi{};
        m_ortam.kitKoku = m_klasor.file(QStringLiteral("zerumbo_kit"));
        m_ortam.kitKlasoru = m_ortam.kitKoku + QStringLiteral("/zerumbo");
        // Waiting does nothing here, so writing to a kit channel costs the tests no time.
        m_ortam.bekle = [](int) {};
    }

    // A new dialog stands for a new opening. The saved login is already in the boxes when this
    // returns, without the dialog being shown.
    std::unique_ptr<Frm_IseGirisCikisLogin> pencere()
    {
        auto p = std::make_unique<Frm_IseGirisCikisLogin>();
        p->setKitOrtami(m_ortam);
        return p;
    }
    // Boxes are found by object name. An unknown name gives null, and the helpers use the pointer
    // at once, so the names must follow the dialog.
    static QLineEdit* kutu(QWidget* p, const char* ad) { return p->findChild<QLineEdit*>(QString::fromLatin1(ad)); }
    static QCheckBox* tik(QWidget* p) { return p->findChild<QCheckBox*>(QStringLiteral("ChkHatirla")); }

    // Types the four values and the key, sets the tick and presses TAMAM.
    void gir(Frm_IseGirisCikisLogin& p, const std::array<QString, 4>& d, bool hatirla,
             const QString& anahtar = QStringLiteral("K9"))
    {
        // The order of d is that of m_giris and of columns BYN_KRM1 to BYN_KRM4. The security key
        // is a separate argument because it is not among the saved values.
        kutu(&p, "txtKullaniciAdi1")->setText(d[0]);
        kutu(&p, "txtKullaniciAdi2")->setText(d[1]);
        kutu(&p, "txtSistemSifresi")->setText(d[2]);
        kutu(&p, "txtIsyeriSifresi")->setText(d[3]);
        kutu(&p, "txtGuvenlikAnahtari")->setText(anahtar);
        tik(&p)->setChecked(hatirla);
        p.cmdOk_Click();
    }

    // Returns the four boxes in the order of m_giris, so a whole login can be compared at once.
    // The key box is left out and checked by itself.
    static std::array<QString, 4> kutular(QWidget* p)
    {
        return {kutu(p, "txtKullaniciAdi1")->text(), kutu(p, "txtKullaniciAdi2")->text(),
                kutu(p, "txtSistemSifresi")->text(), kutu(p, "txtIsyeriSifresi")->text()};
    }

    // Position 0 is the row number, 1 to 4 are the login values and 5 is the tick, so column i
    // belongs to m_giris[i - 1].
    std::vector<QVariantList> satirlar()
    {
        return kurumDb().rows(
            QStringLiteral("SELECT SIRA_NO, BYN_KRM1, BYN_KRM2, BYN_KRM3, BYN_KRM4, BYN_KRM5 FROM BYN_SBT"));
    }

    KitOrtami m_ortam;
    // The quote in the third value and the Turkish letters make sealing and the JSON files work
    // with more than plain ASCII.
    const std::array<QString, 4> m_giris = {QStringLiteral("12345678901"), QStringLiteral("ISK-77"),
                                            QStringLiteral("Gizli\"Şifre"), QStringLiteral("İşyeri-99")};
};

// Four openings in a row, each building on the row the previous one left, so the blocks cannot be
// reordered.
TEST_F(KayitliGirisTesti, TheSavedLoginFollowsTheTick)
{
    // First use, tick off: row 1 with the tick alone.
    {
        auto p = pencere();
        EXPECT_EQ(kutular(p.get()), (std::array<QString, 4>{}));
        gir(*p, m_giris, false);
        // Must hold before front() is called. The row is written even with the tick off, since the
        // tick itself is remembered.
        ASSERT_EQ(satirlar().size(), 1u);
        const QVariantList s = satirlar().front();
        EXPECT_EQ(s.value(0).toInt(), 1);
        // Null and empty text are both accepted as "nothing saved".
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(NullTrim(s.value(i)).isEmpty());
        EXPECT_EQ(s.value(5).toString(), QStringLiteral("0"));
        // Not saving does not mean not logging in: the typed values are still taken for the
        // session.
        EXPECT_TRUE(sgkGiris().gSgkGirisTamam);
        EXPECT_EQ(sgkGiris().gSgkSistemSifresi, m_giris[2]);
    }
    // Tick on: the values are sealed and come back at the next opening, the key never does.
    QVariantList muhurlu;
    {
        auto p = pencere();
        gir(*p, m_giris, true);
        // Kept outside the block, because the next opening has to find these same sealed texts.
        muhurlu = satirlar().front();
        EXPECT_EQ(muhurlu.value(5).toString(), QStringLiteral("1"));
        for (int i = 1; i <= 4; ++i) {
            // The prefix marks a sealed value. The next check makes sure the plain text does not
            // simply follow it.
            EXPECT_TRUE(muhurlu.value(i).toString().startsWith(QStringLiteral("NVS1:")));
            EXPECT_FALSE(muhurlu.value(i).toString().contains(m_giris[static_cast<size_t>(i - 1)]));
        }
    }
    {
        auto p = pencere();
        EXPECT_EQ(kutular(p.get()), m_giris);
        EXPECT_TRUE(tik(p.get())->isChecked());
        EXPECT_TRUE(kutu(p.get(), "txtGuvenlikAnahtari")->text().isEmpty());
        // Opening the dialog withdraws the earlier confirmation: the flag goes back to false until
        // OK is pressed again.
        EXPECT_FALSE(sgkGiris().gSgkGirisTamam);
        // Tick off with other values: the saved ones stay.
        gir(*p, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("w")}, false);
        const QVariantList s = satirlar().front();
        // The sealed texts are compared, not the opened ones, so sealing the old values afresh
        // would be noticed too. Only the tick may change, from 1 to 0.
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(s.value(i), muhurlu.value(i));
        EXPECT_EQ(s.value(5).toString(), QStringLiteral("0"));
        EXPECT_EQ(sgkGiris().gSgkKullaniciAdi1, QStringLiteral("x"));
    }
    {
        auto p = pencere();
        // The saved values come back although the tick is off; x, y, z and w were good for one
        // session only.
        EXPECT_EQ(kutular(p.get()), m_giris);
        EXPECT_FALSE(tik(p.get())->isChecked());
    }
    // No login value lies in the file in the clear.
    TumVeritabanlariniKapat();
    // The raw bytes are read after the databases are closed, so what was saved is in the file and
    // not still held by an open connection.
    QFile dosya(KurumVeritabaniYolu());
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    const QByteArray icerik = dosya.readAll();
    for (const QString& deger : m_giris)
        EXPECT_FALSE(icerik.contains(deger.toUtf8())) << deger.toStdString();
}

TEST_F(KayitliGirisTesti, AValueThisUserCannotOpenLeavesItsBoxEmpty)
{
    // Creates the row, because the UPDATE below would otherwise have nothing to change.
    pencere()->cmdOk_Click();
    // Sealed with the present key, which is about to be removed. The value is valid in form and
    // will fail for the key alone.
    const std::optional<QString> muhur = EPostaSifresiKoru(QStringLiteral("sifre"));
    ASSERT_TRUE(muhur);
    // Three kinds of unusable value: text without the prefix, the prefix followed by something
    // that is not a seal, and twice a proper seal whose key will be gone. There is no WHERE
    // because the table holds a single row.
    kurumDb().execute(QStringLiteral("UPDATE BYN_SBT SET BYN_KRM1 = 'acik', BYN_KRM2 = 'NVS1:bozuk', "
                                     "BYN_KRM3 = ?, BYN_KRM4 = ?, BYN_KRM5 = '1'"),
                      {*muhur, *muhur});
    // Another user's key: the sealed values no longer open.
    QFile::remove(EPostaAnahtarDosyasi());
    // Called for its effect, not its result: with the key file gone, sealing has to use a new key,
    // and the old seals do not fit it.
    EPostaSifresiKoru(QStringLiteral("yeni anahtar"));
    auto p = pencere();
    EXPECT_EQ(kutular(p.get()), (std::array<QString, 4>{}));
    // The tick is stored unsealed, so it survives even when none of the values can be opened.
    EXPECT_TRUE(tik(p.get())->isChecked());
}

TEST_F(KayitliGirisTesti, AnOverlongValueIsRefusedAndTheRowIsKept)
{
    // A good login is saved first, so there is a row that a refused attempt could damage.
    gir(*pencere(), m_giris, true);
    const auto once = satirlar();
    // Clears the confirmation of the first login. Without this the flag checked below could be
    // left over from it.
    sgkGiris() = SgkGirisBilgisi{};
    auto p = pencere();
    // 31 characters is one more than the 30 the message allows. The other three values are fine,
    // so one overlong value is enough to refuse the whole login.
    gir(*p, {QString(31, u'a'), m_giris[1], m_giris[2], m_giris[3]}, true);
    EXPECT_EQ(satirlar(), once);
    EXPECT_FALSE(sgkGiris().gSgkGirisTamam);
    ASSERT_FALSE(mesajlar().isEmpty());
    EXPECT_TRUE(mesajlar().last().contains(QStringLiteral("30 karakter")));
}

TEST_F(KayitliGirisTesti, CancellingTheSavedLoginsDeletesOnlyOnYes)
{
    gir(*pencere(), m_giris, true);
    auto p = pencere();
    // Set after the dialog is opened, since opening resets the flag. It plays a session that is
    // already logged in.
    sgkGiris().gSgkGirisTamam = true;
    sgkGiris().gSgkKullaniciAdi1 = QStringLiteral("u");
    // Both ways of declining must leave the row and the boxes as they were. The answer is queued
    // before the click because the question is asked inside it.
    for (ui::Answer cevap : {ui::Answer::No, ui::Answer::Cancel}) {
        m_dialoglar.queueAnswer(cevap);
        p->cmdKayitIptal_Click();
        EXPECT_EQ(satirlar().size(), 1u);
        EXPECT_EQ(kutular(p.get()), m_giris);
    }
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    p->cmdKayitIptal_Click();
    EXPECT_TRUE(satirlar().empty());
    EXPECT_EQ(kutular(p.get()), (std::array<QString, 4>{}));
    EXPECT_FALSE(tik(p.get())->isChecked());
    // The session's values go with the saved ones, while the flag checked next stays set.
    EXPECT_TRUE(sgkGiris().gSgkKullaniciAdi1.isEmpty());
    EXPECT_TRUE(sgkGiris().gSgkGirisTamam);
    EXPECT_EQ(mesajlar().last(),
              QStringLiteral("ŞİFRELER İPTAL EDİLECEKTİR.\r\n\r\nDEVAM ETMEK İSTİYORMUSUNUZ?\r\n\r\n"));
}

TEST_F(KayitliGirisTesti, TheLoginReachesOnlyTheOpenChannelsPrivately)
{
    const QString sorgu = m_ortam.kitKlasoru + QStringLiteral("/modernkontrol");
    const QString tarayici = m_ortam.kitKlasoru + QStringLiteral("/modernbw");
    // No channel is switched on, so pressing OK must not even create the channel folders.
    gir(*pencere(), m_giris, false);
    EXPECT_FALSE(QFileInfo::exists(sorgu));
    EXPECT_FALSE(QFileInfo::exists(tarayici));

    auto p = pencere();
    // A channel is switched on for one dialog, which is why the second half of this test uses a
    // new one.
    p->setSorguKanali(true);
    gir(*p, m_giris, false);
    const QString dosya = sorgu + QStringLiteral("/kontrolkomut.json");
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte for byte with the command built from sgkGiris(), which gir() has just filled.
    EXPECT_EQ(f.readAll(), sigortakiti::AramaKomutu(sgkGiris()));
    EXPECT_FALSE(QFileInfo::exists(tarayici));
    struct stat bilgi {};
    ASSERT_EQ(::stat(QFile::encodeName(dosya).constData(), &bilgi), 0);
    // The mask drops the file type bits and leaves the permissions: the owner may read and write,
    // nobody else anything. The folder needs 0700, because entering it takes the execute bit.
    EXPECT_EQ(bilgi.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(sorgu).constData(), &bilgi), 0);
    EXPECT_EQ(bilgi.st_mode & 0777, 0700u);

    auto q = pencere();
    q->setTarayiciKanali(true);
    gir(*q, m_giris, false);
    // The same login now goes to the other channel, since this dialog has only the browser channel
    // switched on.
    EXPECT_TRUE(QFileInfo::exists(tarayici + QStringLiteral("/command.json")));
    // No message carried a value.
    for (const QString& m : mesajlar())
        EXPECT_FALSE(m.contains(m_giris[2]));
}

} // namespace
} // namespace nuvri::test
