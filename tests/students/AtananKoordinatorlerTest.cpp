// The assigned coordinators' panel: adding, removing, closing into the coordinator combo.
#include "platform/grid/SpreadGrid.h"
#include "students/records/AtananKoordinatorler.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Names are compared without their outer blanks: " Hasan Kaya" counts as already assigned, and
// removing "Ayşe Demir" also takes the entry with a trailing blank. Of the four starting entries
// only Hasan Kaya is left, because removal drops the empty entry too.
TEST(AtananKoordinatorler, EkleCikarVeIpuclari)
{
    ui::ScriptedDialogs diyalog;
    ui::ScopedDialogs kapsam(diyalog);
    QStringList liste{QStringLiteral("Ayşe Demir"), QString(), QStringLiteral("Hasan Kaya"), QStringLiteral("Ayşe Demir ")};
    EXPECT_FALSE(KoordinatorEkle(liste, QStringLiteral(" Hasan Kaya")));
    EXPECT_EQ(diyalog.lastMessage().message.text,
              QStringLiteral("Bu öğretmen zaten atanmış, lütfen farklı bir öğretmen seçiniz!"));
    EXPECT_FALSE(KoordinatorEkle(liste, QStringLiteral("Al")));  // too short, no message
    EXPECT_EQ(diyalog.messages().size(), 1);
    KoordinatorCikar(liste, QStringLiteral("Ayşe Demir"));  // both rows of her, and the empty one
    EXPECT_EQ(liste, QStringList{QStringLiteral("Hasan Kaya")});
    EXPECT_TRUE(KoordinatorEkle(liste, QStringLiteral("Mehmet Yılmaz")));
    EXPECT_EQ(liste.size(), 2);

    EXPECT_EQ(KoordinatorIpucu(QString(), true), QStringLiteral("Lütfen eklemek için bir öğretmen seçin."));
    EXPECT_EQ(KoordinatorIpucu(QStringLiteral("Ali Er"), false),
              QStringLiteral("''Ali Er'' adlı öğretmeni silmek için tıklayın."));
}

class KoordinatorPaneliTesti : public OgrenciTesti {};

// Closing the panel moves the assigned list into the coordinator combo. One teacher appears by
// name and the combo stays enabled; with several, a fixed notice replaces the name and the combo
// is disabled.
TEST_F(KoordinatorPaneliTesti, KapatBirOgretmeniKomboyaUcunuNotaCevirir)
{
    for (const char* ad : {"Ayşe", "Hasan", "Mehmet"})
        koordinatorEkle(QString::fromUtf8(ad), QStringLiteral("Er"));
    ogrenci_bilgi_kayit w;
    kontrol<QPushButton>(w, "cmdAtananKoordinatorler")->click();
    // The window is never shown here, so isVisible() would be false in either state. isHidden()
    // reports the panel's own flag and does tell open from closed.
    EXPECT_FALSE(kontrol<QGroupBox>(w, "Picture1")->isHidden());
    auto* secim = kontrol<QComboBox>(w, "Combo9");
    secim->setCurrentText(QStringLiteral("Hasan Er"));
    kontrol<QPushButton>(w, "Command14")->click();
    kontrol<QPushButton>(w, "Command18")->click();
    EXPECT_TRUE(kontrol<QGroupBox>(w, "Picture1")->isHidden());
    auto* koordinator = kontrol<QComboBox>(w, "CMB_KOORDINATOR_OGRETMEN");
    EXPECT_EQ(koordinator->currentText(), QStringLiteral("Hasan Er"));
    EXPECT_TRUE(koordinator->isEnabled());

    // The panel is not reopened for the next two teachers. click() needs an enabled button, not a
    // visible one, so adding and closing still work, and the grid ends with three rows.
    for (const char* ad : {"Ayşe Er", "Mehmet Er"}) {
        secim->setCurrentText(QString::fromUtf8(ad));
        kontrol<QPushButton>(w, "Command14")->click();
    }
    kontrol<QPushButton>(w, "Command18")->click();
    EXPECT_EQ(koordinator->currentText(), QStringLiteral("birden fazla koord.öğr.atanmış."));
    EXPECT_FALSE(koordinator->isEnabled());
    EXPECT_EQ(kontrol<grid::SpreadGrid>(w, "spKoord")->maxRows(), 3);
}

}  // namespace
}  // namespace nuvri::test::ogrenci
