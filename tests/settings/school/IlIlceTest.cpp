// Provinces and districts on a fresh installation: the first school selection brings the 81
// provinces and their districts, and the settings window picks them for the letterheads.
#include "core/schema/IlIlceVerisi.h"
#include "core/schema/KurumGuncelle.h"
#include "core/settings/Aramalar.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/ui/ScriptedDialogs.h"
#include "settings/school/SabitBilgilerKaydi.h"
#include "settings/school/sabit_bilgiler.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

namespace nuvri::test {
namespace {

// sendEvent delivers the double click before it returns, so the list is already filled when the
// caller goes on. It does not take ownership, which is why the event can live on the stack.
void ciftTikla(QWidget* w)
{
    QMouseEvent olay(QEvent::MouseButtonDblClick, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &olay);
}

// Picks the entry of the window's pick list that begins with `kod` and a point.
void listedenSec(QListWidget* liste, const QString& kod)
{
    // The point belongs to the search text: 6. finds 6.ANKARA, while a bare 6 would also match the
    // entries 60 to 69.
    const QList<QListWidgetItem*> bulunan = liste->findItems(kod + u'.', Qt::MatchStartsWith);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(bulunan.size(), 1) << kod.toStdString();
    liste->setCurrentItem(bulunan.front());
    // Setting the current item does not emit itemClicked, so the signal the window waits for is
    // sent by hand.
    Q_EMIT liste->itemClicked(bulunan.front());
}

// Gives each test an empty data root and a fresh session. Session and school settings are global
// to the process, so they are reset here; otherwise one test's values would reach the next.
class IlIlceTesti : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_kapsam = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
        oturum() = OturumBilgisi();
        CalismaBaglamiKur(m_kok.path());
    }
    void TearDown() override
    {
        // The databases lie in the temporary folder, so they are closed before the members are
        // destroyed and the folder goes with them.
        TumVeritabanlariniKapat();
        oturum() = OturumBilgisi();
        kurumAyarlari() = KurumAyarlari();
        m_kapsam.reset();
    }

    TempFolder m_kok;
    ui::ScriptedDialogs m_dialoglar;
    // Declared after the dialogs it installs, and so destroyed before them even when TearDown has
    // not released it.
    std::unique_ptr<ui::ScopedDialogs> m_kapsam;
};

TEST(IlIlceVerisi, TheBuiltInListsHoldTheProvincesByPlateCodeAndFixedDistrictCodes)
{
    const auto& iller = schema::yerlesikIller();
    ASSERT_EQ(iller.size(), 81u);
    // The list index is the plate code minus one, so code 6, ANKARA, is found at index 5 below.
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(iller[static_cast<std::size_t>(i)].kod, i + 1);
    EXPECT_EQ(iller[5].ad, QStringLiteral("ANKARA"));
    EXPECT_EQ(iller[33].ad, QStringLiteral("İSTANBUL"));
    EXPECT_EQ(iller[75].ad, QStringLiteral("IĞDIR"));
    EXPECT_EQ(iller[80].ad, QStringLiteral("DÜZCE"));

    // Every province has districts; codes run without a gap or a repeat within a province.
    QHash<int, QList<int>> kodlar;
    // The codes are collected in list order and compared by position, so the districts of a
    // province must also stand in ascending order: a list 1, 3, 2 would fail although no code is
    // missing.
    for (const schema::IlceKaydi& ilce : schema::yerlesikIlceler()) {
        EXPECT_FALSE(ilce.ad.isEmpty());
        EXPECT_EQ(ilce.ad, ilce.ad.trimmed());
        kodlar[ilce.ilKodu] << ilce.ilceKodu;
    }
    // A province without districts would have no key here, so 81 keys show that none is left out.
    EXPECT_EQ(kodlar.size(), 81);
    for (auto it = kodlar.cbegin(); it != kodlar.cend(); ++it) {
        SCOPED_TRACE(it.key());
        for (int i = 0; i < it.value().size(); ++i)
            EXPECT_EQ(it.value()[i], i + 1);
    }
    // Codes the schools store: these must never change.
    const auto kod = [](int il, const QString& ad) {
        for (const schema::IlceKaydi& ilce : schema::yerlesikIlceler())
            if (ilce.ilKodu == il && ilce.ad == ad)
                return ilce.ilceKodu;
        // District codes start at 1, so 0 can stand for not found and makes the comparisons below
        // fail.
        return 0;
    };
    EXPECT_EQ(kod(6, QStringLiteral("ÇANKAYA")), 7);
    EXPECT_EQ(kod(34, QStringLiteral("KADIKÖY")), 23);
    EXPECT_EQ(kod(81, QStringLiteral("MERKEZ")), 7);
}

TEST_F(IlIlceTesti, AFreshInstallationGetsTheProvincesAndDistrictsAtTheFirstSelection)
{
    // The order is that of a first start: school database, choice of school and year, the steps
    // after the choice, and then opening the databases, which the queries below depend on.
    schema::KurumVeritabaniGuncelle();
    const KurumSecimiSonucu sonuc = KurumSecimiTamamla(QStringLiteral("2025-2026"), 1, QStringLiteral("Okul"),
                                                       {QStringLiteral("1")}, QDate(2025, 11, 3));
    ASSERT_TRUE(sonuc.tamam()) << sonuc.mesaj.toStdString();
    EXPECT_EQ(SecimSonrasiIslemler(), QStringList());
    VeritabaniAc();

    const QStringList iller = IlSecimListesi();
    ASSERT_EQ(iller.size(), 81);
    EXPECT_EQ(iller.at(5), QStringLiteral("6.ANKARA"));
    EXPECT_EQ(IlAdiBul(6), QStringLiteral("ANKARA"));
    EXPECT_TRUE(IlceSecimListesi(QStringLiteral("6")).contains(QStringLiteral("7.ÇANKAYA")));
    EXPECT_EQ(IlceAdiBul(6, 7), QStringLiteral("ÇANKAYA"));
    // Compared with the built-in list and not with a fixed number, so that added districts do not
    // break the test.
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Meb_Ilce_Tablo")).toInt(),
              static_cast<int>(schema::yerlesikIlceler().size()));

    // The session was reset in SetUp, so the write right is given here for the save at the end.
    oturum().gYazmaHakki = true;
    sabit_bilgiler pencere;
    auto* ilKodu = pencere.findChild<QLineEdit*>(QStringLiteral("il_kodu"));
    auto* ilceKodu = pencere.findChild<QLineEdit*>(QStringLiteral("ilce_kodu"));
    auto* liste = pencere.findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_TRUE(ilKodu && ilceKodu && liste);
    // Both code fields share one pick list: a double click on the province field fills it with
    // provinces, and one on the district field with the districts of the chosen province. The
    // province therefore has to be picked first.
    ciftTikla(ilKodu);
    EXPECT_EQ(liste->count(), 81);
    listedenSec(liste, QStringLiteral("6"));
    EXPECT_EQ(pencere.findChild<QLineEdit*>(QStringLiteral("il_adi"))->text(), QStringLiteral("ANKARA"));
    ciftTikla(ilceKodu);
    listedenSec(liste, QStringLiteral("7"));
    EXPECT_EQ(pencere.findChild<QLineEdit*>(QStringLiteral("ilce_adi"))->text(), QStringLiteral("ÇANKAYA"));

    ASSERT_TRUE(pencere.kayit());
    // Saving also refreshes the letterhead texts in memory, which are made from the names just
    // picked, district before province.
    EXPECT_EQ(kurumAyarlari().gIlIlceYazisi, QStringLiteral("ÇANKAYA/ANKARA"));
    EXPECT_EQ(kurumAyarlari().gMakamYazisi, QStringLiteral("KAYMAKAMLIĞI"));
}

TEST_F(IlIlceTesti, AYearMadeFromTheOldEmptyTemplateGetsTheMissingProvincesOnce)
{
    schema::KurumVeritabaniGuncelle();
    ASSERT_TRUE(KurumSecimiTamamla(QStringLiteral("2025-2026"), 1, QStringLiteral("Okul"), {QStringLiteral("1")},
                                   QDate(2025, 11, 3))
                    .tamam());
    // As the empty template left it, with one province a school typed in itself.
    ogrenciDb().execute(QStringLiteral("DELETE FROM Meb_Il_Tablo"));
    // The name differs from the built-in ANKARA on purpose, so that overwriting it would show.
    ogrenciDb().execute(QStringLiteral("INSERT INTO Meb_Il_Tablo (Meb_Il_Kodu, Meb_Il_Adi) VALUES (6, 'Ankara İli')"));

    IlIlceGuncellemeDosyasiHazirla();
    IlIlceGuncelle();
    // One province was there and 80 were missing; adding just those gives 81.
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Meb_Il_Tablo")).toInt(), 81);
    EXPECT_EQ(IlAdiBul(6), QStringLiteral("Ankara İli")) << "a province the database has stays as it is";
    EXPECT_EQ(IlAdiBul(34), QStringLiteral("İSTANBUL"));
    // Taken after the first run as the mark for the second, which must find nothing left to add in
    // either table.
    const int ilceler = ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Meb_Ilce_Tablo")).toInt();

    IlIlceGuncelle();
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Meb_Il_Tablo")).toInt(), 81);
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Meb_Ilce_Tablo")).toInt(), ilceler);
}

}  // namespace
}  // namespace nuvri::test
