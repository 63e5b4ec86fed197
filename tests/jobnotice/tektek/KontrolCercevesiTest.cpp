// The check frame both embedded-browser notification windows use, offscreen without a site:
// opening it for a kind, and its "Yazdır", which prints the grid's rows under the two filter
// boxes with the kind of the window. (Its start against the site is tested with each window.)
#include "jobnotice/bulk/BildirimRaporlari.h"
#include "jobnotice/tektek/KontrolCercevesi.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/jobnotice/BildirimTestOrtami.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri::test {
namespace {

class KontrolCercevesiTesti : public BildirimTesti {};

TEST_F(KontrolCercevesiTesti, OpensForTheKindAndPrintsTheRowsItsBoxesChoose)
{
    QDialog pencere;
    auto* cerceve = new tektek::KontrolCercevesi(&pencere, QStringLiteral("Frame2"), QStringLiteral("Çıkış"));
    (new QVBoxLayout(&pencere))->addWidget(cerceve);
    // The window prints with its own kind, as the windows wire it.
    QObject::connect(cerceve, &tektek::KontrolCercevesi::yazdirIstendi, cerceve,
                     [cerceve] { cerceve->Yazdir(QStringLiteral("C")); });
    pencere.show();
    EXPECT_FALSE(cerceve->isVisible());
    EXPECT_EQ(pencere.findChild<QWidget*>(QStringLiteral("Frame2")), cerceve);
    auto* kapat = cerceve->findChild<QPushButton*>(QStringLiteral("Command4"));
    ASSERT_NE(kapat, nullptr);
    EXPECT_EQ(kapat->text(), u"Çıkış");

    grid::SpreadGrid& g = *cerceve->izgara();
    g.setMaxRows(1);
    cerceve->Ac(false);
    EXPECT_TRUE(cerceve->isVisible());
    EXPECT_EQ(g.maxRows(), 0) << "a new check starts empty";
    EXPECT_EQ(g.text(0, 8), u"İşten Çıkış Tarihi");
    EXPECT_EQ(cerceve->findChild<QLabel*>(QStringLiteral("LBL_ACIKLAMA1"))->text(), u"Çıkış Kaydı Var");
    EXPECT_EQ(cerceve->findChild<QLabel*>(QStringLiteral("LBL_ACIKLAMA2"))->text(), u"Çıkış Kaydı Yok");

    // One student SGK shows with a date, one it does not.
    const QList<QStringList> satirlar{
        {QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Işık"), QStringLiteral("12-A"),
         QStringLiteral("Bilişim"), QStringLiteral("Yazılım"), QStringLiteral("11111111110"),
         QStringLiteral("05.09.2024"), QStringLiteral("06.09.2024"), QStringLiteral("EVR-17")},
        {QStringLiteral("0043"), QStringLiteral("Ömer"), QStringLiteral("Kaya"), QStringLiteral("11-B"), QString(),
         QString(), QStringLiteral("33333333330"), QString(), QString(), QString()}};
    g.setMaxRows(2);
    for (int r = 1; r <= 2; ++r)
        for (int k = 1; k <= 10; ++k)
            g.setText(r, k, satirlar.at(r - 1).at(k - 1));
    cerceve->findChild<QCheckBox*>(QStringLiteral("CHK_ISLEM_OLMAYAN"))->setChecked(true);

    const QList<report::Document> onizlemeler = GosterilenOnizlemeler(
        [&] { cerceve->findChild<QPushButton*>(QStringLiteral("CMD_LISTE"))->click(); });
    ASSERT_EQ(onizlemeler.size(), 1);
    EXPECT_EQ(gGirisCikisKontrolTuru(), u"C");
    const QStringList yazilar = onizlemeler.at(0).page(0).texts();
    EXPECT_TRUE(yazilar.contains(QStringLiteral("İŞTEN ÇIKIŞ KONTROL LİSTESİ")));
    EXPECT_TRUE(yazilar.contains(QStringLiteral("0043")));
    EXPECT_FALSE(yazilar.contains(QStringLiteral("0042"))) << "only the rows without a date from SGK";

    kapat->click();
    EXPECT_FALSE(cerceve->isVisible());
}

}  // namespace
}  // namespace nuvri::test
