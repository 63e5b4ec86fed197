#include "core/schema/Templates.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/Kullanicilar.h"
#include "core/startup/MenuCalistir.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/Yetkiler.h"
#include "tests/core/shell/ShellFixture.h"

#include <QDialog>
#include <QPointer>

using namespace nuvri;

namespace {

// What a window saw when the dispatcher made and showed it.
struct Gorulen {
    // Counts constructions, not showings, so a window that is made but stays hidden still adds
    // one.
    int olusturulan = 0;
    bool yazmaHakki = false;
    bool veritabaniAcik = false;
    // Filled at show time only; an empty map therefore means that no window with listed properties
    // was shown.
    QVariantMap ozellikler;
};

// Closes itself right after it is shown, so a modal call returns without a user. It keeps only a
// reference to the record, which must outlive the window and stays readable once the window is
// gone.
class DenemePenceresi : public QDialog {
public:
    DenemePenceresi(QWidget* sahip, Gorulen& g, QStringList ozellikAdlari)
        : QDialog(sahip)
        , m_g(g)
        , m_adlar(std::move(ozellikAdlari))
    {
        ++m_g.olusturulan;
        // Read in the constructor, so the dispatcher must have set the right before it calls the
        // factory, not just before the show.
        m_g.yazmaHakki = oturum().gYazmaHakki;
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        m_g.veritabaniAcik = acikVeritabanlari().gOgrenciDb.has_value();
        // A listed property that was never set is stored as an invalid QVariant. A second window's
        // values replace the first one's, so an old value cannot pass for a new one.
        for (const QString& ad : m_adlar)
            m_g.ozellikler.insert(ad, property(ad.toUtf8().constData()));
        // Queued because the show event comes before the modal event loop runs; accepting here
        // directly would hide the dialog before there is a loop to end.
        QTimer::singleShot(0, this, &QDialog::accept);
    }

private:
    Gorulen& m_g;
    QStringList m_adlar;
};

class ShellMenuCalistir : public test::ShellTest {
protected:
    // The year and school go into the session before the path is asked for without arguments. The
    // user added here has the name that the session holds and that hakYaz writes.
    void SetUp() override
    {
        ShellTest::SetUp();
        oturum().gDersYili = QStringLiteral("2024-2025");
        oturum().gOkulNo = QStringLiteral("1");
        oturum().gKullaniciAdi = QStringLiteral("mudur");
        oturum().gIslemYili = 2025;
        oturum().gIslemAyi = 3;
        schema::YeniYilVeritabani(YilVeritabaniYolu());
        VeritabaniAc();
        KullaniciEkle(ogrenciDb(), QStringLiteral("mudur"), QStringLiteral("1"));
        VeritabaniKapat();
    }

    // Every window made by this factory writes to the same m_gorulen, so counts add up over
    // several runs within one test.
    void kaydet(const QString& pencere, QStringList ozellikler = {})
    {
        PencereKaydet(pencere, [this, ozellikler](QWidget* sahip) {
            return new DenemePenceresi(sahip, m_gorulen, ozellikler);
        });
    }

    // Adds a row under the item's title and replaces none; a test that changes a right must delete
    // or update the earlier row. The number must exist in the menu table, as the lookup result is
    // used unchecked.
    void hakYaz(int sira, bool giris, bool yazma)
    {
        VeritabaniAc();
        ogrenciDb().execute(QStringLiteral("INSERT INTO ProgramHaklari VALUES ('mudur', ?, ?, ?)"),
                            {menuOgesi(sira)->baslik, giris, yazma});
        VeritabaniKapat();
    }

    Gorulen m_gorulen;
};

}  // namespace

TEST_F(ShellMenuCalistir, WithoutTheEntryRightNothingOpensAndTheDatabasesClose)
{
    kaydet(QStringLiteral("Frm_Takvim"));
    // Write right without entry right: the first must not open the window by itself.
    hakYaz(1, false, true);
    EXPECT_EQ(MenuCalistir(1, nullptr), MenuSonucu::YetkiYok);
    EXPECT_EQ(m_gorulen.olusturulan, 0);
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    const ui::Message& m = m_dialogs.lastMessage().message;
    EXPECT_EQ(m.text, QStringLiteral("Programa Giriş Hakkınız Yok. Lütfen Sistem Yetkilisi İle Görüşünüz."));
    EXPECT_EQ(m.title, QStringLiteral("Programa Giriş Yetki Kontrolü"));
    EXPECT_EQ(m.icon, ui::Icon::Critical);
    EXPECT_FALSE(acikVeritabanlari().gVeritabaniAcik);
    EXPECT_FALSE(acikVeritabanlari().gOgrenciDb.has_value());
}

TEST_F(ShellMenuCalistir, TheWriteRightOfTheLookupReachesTheOpenedWindow)
{
    kaydet(QStringLiteral("Frm_Takvim"));
    for (bool yazma : {false, true}) {
        SCOPED_TRACE(yazma);
        VeritabaniAc();
        // hakYaz only inserts, so the row of the previous round has to go first.
        ogrenciDb().execute(QStringLiteral("DELETE FROM ProgramHaklari"));
        VeritabaniKapat();
        hakYaz(1, true, yazma);
        // Starts from the opposite value. In the first round the session says true and the row
        // false; the window sees false only if the dispatcher copied the row.
        oturum().gYazmaHakki = !yazma;
        EXPECT_EQ(MenuCalistir(1, nullptr), MenuSonucu::Acildi);
        EXPECT_EQ(m_gorulen.yazmaHakki, yazma);
        EXPECT_TRUE(m_gorulen.veritabaniAcik) << "the window may use the databases the dispatcher opened";
        EXPECT_FALSE(acikVeritabanlari().gVeritabaniAcik) << "closed once the modal window has closed";
    }
    EXPECT_EQ(m_gorulen.olusturulan, 2);
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
}

TEST_F(ShellMenuCalistir, AFirstUseCreatesThePairAndOpens)
{
    kaydet(QStringLiteral("frm_ogrenciBelgesi"));
    // No rights row exists yet, so both rights seen afterwards come from the first use itself.
    EXPECT_EQ(MenuCalistir(153, nullptr), MenuSonucu::Acildi);
    EXPECT_TRUE(m_gorulen.yazmaHakki);
    VeritabaniAc();
    EXPECT_TRUE(HakOku(ogrenciDb(), QStringLiteral("mudur"), QStringLiteral("Öğrenci Belgesi")).giris);
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ProgramHaklari")).toInt(), 1);
}

TEST_F(ShellMenuCalistir, AnItemWhoseWindowIsNotRegisteredCannotBeUsed)
{
    EXPECT_FALSE(MenuKullanilabilir(1));
    EXPECT_EQ(MenuCalistir(1, nullptr), MenuSonucu::Kullanilamaz);
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    VeritabaniAc();
    // Still no row: an item that cannot be used is refused without the first-use rights being
    // created.
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ProgramHaklari")).toInt(), 0);
    EXPECT_FALSE(MenuKullanilabilir(149));
    EXPECT_FALSE(MenuKullanilabilir(kAktarimProgramiMenuSirasi));
}

TEST_F(ShellMenuCalistir, PresetPropertiesAreSetBeforeTheWindowShows)
{
    kaydet(QStringLiteral("Frm_Tanimlama"), {QStringLiteral("Tanimlama_Turu")});
    // Three items open the same window and differ only in the preset value.
    const std::pair<int, const char*> turler[] = {{4, "ALAN"}, {109, "DAL"}, {110, "SEMT"}};
    for (const auto& [sira, tur] : turler) {
        SCOPED_TRACE(sira);
        ASSERT_EQ(MenuCalistir(sira, nullptr), MenuSonucu::Acildi);
        EXPECT_EQ(m_gorulen.ozellikler.value(QStringLiteral("Tanimlama_Turu")).toString(), QString::fromLatin1(tur));
    }

    kaydet(QStringLiteral("Frm_EBeyanname_Bordro_Nuvri"),
           {QStringLiteral("PRG_Nuvri"), QStringLiteral("EO_YILI"), QStringLiteral("BORDRO_YIL"), QStringLiteral("BORDRO_AY")});
    ASSERT_EQ(MenuCalistir(145, nullptr), MenuSonucu::Acildi);
    EXPECT_EQ(m_gorulen.ozellikler.value(QStringLiteral("PRG_Nuvri")), QVariant(true));
    // This and the next two values are those SetUp put into the session.
    EXPECT_EQ(m_gorulen.ozellikler.value(QStringLiteral("EO_YILI")).toString(), QStringLiteral("2024-2025"));
    EXPECT_EQ(m_gorulen.ozellikler.value(QStringLiteral("BORDRO_YIL")).toInt(), 2025);
    EXPECT_EQ(m_gorulen.ozellikler.value(QStringLiteral("BORDRO_AY")).toInt(), 3);
}

TEST_F(ShellMenuCalistir, ItemsSevenAndFortySixFollowTheDateBasedSetting)
{
    kurumAyarlari().gIsletmeGunleriTarihBazinda = false;
    EXPECT_EQ(MenuPenceresi(7), QStringLiteral("GorevCizelgesi"));
    EXPECT_EQ(MenuPenceresi(46), QStringLiteral("koordinator_ogretmenler"));
    // Only the date-based window of item 7 is registered, so the item's usability flips with the
    // setting: off leads to GorevCizelgesi, which has no factory here.
    kaydet(QStringLiteral("gorev_cizelgesi_giris_yeni2"));
    EXPECT_FALSE(MenuKullanilabilir(7));
    kurumAyarlari().gIsletmeGunleriTarihBazinda = true;
    EXPECT_EQ(MenuPenceresi(46), QStringLiteral("koordinator_ogretmenler_1"));
    EXPECT_TRUE(MenuKullanilabilir(7));
    EXPECT_EQ(MenuCalistir(7, nullptr), MenuSonucu::Acildi);
    // The setting is shared state outside the fixture, so it is put back by hand.
    kurumAyarlari().gIsletmeGunleriTarihBazinda = false;
}

TEST_F(ShellMenuCalistir, TheMaolWindowStaysOpenModelessAndTheDatabasesCloseAtOnce)
{
    // Becomes null if the window is deleted, so the check after the call also proves that it is
    // still alive.
    QPointer<QWidget> acilan;
    PencereKaydet(QStringLiteral("FrmMAOLInternet"), [&acilan](QWidget* sahip) {
        acilan = new QWidget(sahip);
        return acilan.data();
    });
    QWidget anaForm;
    EXPECT_EQ(MenuCalistir(kModelsizMenuSirasi, &anaForm), MenuSonucu::Acildi);
    ASSERT_TRUE(acilan);
    EXPECT_TRUE(acilan->isVisible());
    EXPECT_FALSE(acilan->isModal());
    EXPECT_FALSE(acikVeritabanlari().gVeritabaniAcik);
    acilan->close();
}

TEST_F(ShellMenuCalistir, TheTransferProgramStartsOnlyWithTheEntryRight)
{
    QStringList sayfalar;
    AktarimProgramiAcKaydet([&sayfalar](const QString& sayfa) { sayfalar << sayfa; });
    ASSERT_TRUE(MenuKullanilabilir(31));
    hakYaz(31, false, false);
    EXPECT_EQ(MenuCalistir(31, nullptr), MenuSonucu::YetkiYok);
    EXPECT_TRUE(sayfalar.isEmpty());
    VeritabaniAc();
    // Raises the entry right alone; the write right stays false and the program must start all the
    // same.
    ogrenciDb().execute(QStringLiteral("UPDATE ProgramHaklari SET GirisHakki = 1"));
    VeritabaniKapat();
    EXPECT_EQ(MenuCalistir(31, nullptr), MenuSonucu::Acildi);
    EXPECT_EQ(sayfalar, QStringList{QStringLiteral("pageone")});
}

TEST_F(ShellMenuCalistir, AYearDatabaseThatCannotBeOpenedIsReported)
{
    kaydet(QStringLiteral("Frm_Takvim"));
    // With the file gone, opening has to fail before the window is built, not create an empty
    // year.
    QFile::remove(YilVeritabaniYolu());
    EXPECT_EQ(MenuCalistir(1, nullptr), MenuSonucu::VeritabaniAcilamadi);
    EXPECT_EQ(m_gorulen.olusturulan, 0);
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.contains(QStringLiteral("Çalışma Takvimi")));
    EXPECT_FALSE(acikVeritabanlari().gVeritabaniAcik);
}

// Item 55 writes IsWindows11 onto the one job entry and exit window (without showing it) and
// shows the job-date window; item 127 later shows that same instance with the switch set.
TEST_F(ShellMenuCalistir, ItemFiftyFiveSetsTheSwitchOnTheSharedWindowThatItem127Shows)
{
    bool kitHazir = false;
    // Captured by reference, so changing kitHazir below changes the answer without registering
    // again.
    SigortaProgramiHazirlaKaydet([&kitHazir](bool) { return kitHazir; });
    kaydet(QStringLiteral("Frm_IseGirisTarihiAl_SGK"), {QStringLiteral("IsWindows11")});
    // A record of its own keeps this window's count apart from that of the job-date window.
    Gorulen xml;
    TekPencereKaydet(QStringLiteral("Frm_IseGirisCikisXML"), [&xml](QWidget* sahip) {
        return new DenemePenceresi(sahip, xml, {QStringLiteral("IsWindows11")});
    });
    QWidget anaForm;

    // A kit that is not ready stops the item before anything is set.
    EXPECT_EQ(MenuCalistir(kSigortaKitiMenuSirasi, &anaForm), MenuSonucu::Durduruldu);
    EXPECT_EQ(xml.olusturulan, 0);

    kitHazir = true;
    ASSERT_EQ(MenuCalistir(kSigortaKitiMenuSirasi, &anaForm), MenuSonucu::Acildi);
    EXPECT_EQ(m_gorulen.olusturulan, 1) << "the job-date window was shown";
    // The name is listed for this window too, so the map does hold an entry; only its validity
    // tells whether the switch was set.
    EXPECT_FALSE(m_gorulen.ozellikler.value(QStringLiteral("IsWindows11")).isValid())
        << "the switch belongs to the job entry and exit window";
    EXPECT_EQ(xml.olusturulan, 1);
    EXPECT_TRUE(xml.ozellikler.isEmpty()) << "item 55 does not show the job entry and exit window";

    ASSERT_EQ(MenuCalistir(127, &anaForm), MenuSonucu::Acildi);
    EXPECT_EQ(xml.olusturulan, 1) << "item 127 shows the instance item 55 set";
    // Read at the first show, so the value written while the window was hidden has lasted until
    // now.
    EXPECT_EQ(xml.ozellikler.value(QStringLiteral("IsWindows11")), QVariant(true));
    ASSERT_EQ(MenuCalistir(127, &anaForm), MenuSonucu::Acildi);
    EXPECT_EQ(xml.olusturulan, 1) << "one instance for the whole run";
    EXPECT_FALSE(acikVeritabanlari().gVeritabaniAcik);
}
