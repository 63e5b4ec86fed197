// The arrival status by coordinator teacher: the flag rule, who is listed for a teacher, the
// print list of those whose notification came back or did not, and its pages per teacher.
#include "attendance/lists/OgretmenDevamDurumu.h"
#include "attendance/lists/ogretmen_ogrenci_devamsizlik.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "tests/attendance/DevamTestOrtami.h"
#include "tests/attendance/ListeTestDestegi.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

TEST(BildirimBayragi, YalnizKirpilmisEGeldiSayilir)
{
    const std::pair<QVariant, bool> durumlar[] = {
        {QStringLiteral("E"), true}, {QStringLiteral(" E"), true}, {QStringLiteral("E "), true},
        {QStringLiteral("H"), false}, {QString(), false},          {QVariant(), false},
        {QStringLiteral("e"), false}, {QStringLiteral("EH"), false},
    };
    for (const auto& [bayrak, geldi] : durumlar)
        EXPECT_EQ(BildirimGeldiMi(bayrak), geldi) << bayrak.toString().toStdString();
}

class OgretmenDevamDurumuTesti : public DevamTestOrtami {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        ogretmenEkle(QStringLiteral("Ahmet"), QStringLiteral("Yıldız"));
        ogretmenEkle(QStringLiteral("Zehra"), QStringLiteral("Kaya"));
        const struct {
            const char* no;
            const char* adi;
            const char* ogretmen;
            const char* bayrak;  // nullptr: no month row
            const char* isyeri;
        } ogrenciler[] = {{"11", "Ali", "Ahmet Yıldız", "E", "ZETA"},   {"12", "Can", "Ahmet Yıldız", nullptr, "ALFA"},
                          {"13", "Ece", "Ahmet Yıldız", "H", "ALFA"},    {"21", "Oya", "Zehra Kaya", "E", "BETA"},
                          {"30", "Tan", "Başka Hoca", nullptr, "ALFA"}};
        int i = 0;
        for (const auto& o : ogrenciler) {
            OgrenciTanimi t = kisi(QString::fromLatin1(o.no), QString::fromUtf8(o.adi), QStringLiteral("Su"),
                                   QStringLiteral("1234567890%1").arg(i++));
            t.isyeri = QString::fromLatin1(o.isyeri);
            ogrenciEkle(t);
            koordinatorYap(t, QString::fromUtf8(o.ogretmen));
            if (o.bayrak) {
                devamYaz(t, 2024, 3, QString());
                sql(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_Devamsizlik_Geldimi = ? WHERE D_OgrNo = ?"),
                    {QString::fromLatin1(o.bayrak), noktasiz(t.no)});
            }
        }
        // Tan is Ahmet's only through an assignment: not his student here.
        atananEkle(noktasiz(QStringLiteral("30")), QStringLiteral("Ahmet Yıldız"));
    }

};

TEST_F(OgretmenDevamDurumuTesti, OgretmeninKendiOgrencileriDurumlarıylaListelenirGelmeyenlerBasilir)
{
    ogretmen_ogrenci_devamsizlik w;
    grid::SpreadGrid& ogretmenler = *w.v2();
    ASSERT_EQ(ogretmenler.maxRows(), 2);
    w.OgrenciGoster();  // nobody ticked: empty
    EXPECT_EQ(w.v1()->maxRows(), 0);
    ogretmenler.setText(1, 1, QStringLiteral("1"));
    ogretmenler.setText(2, 1, QStringLiteral("1"));
    w.OgrenciGoster();
    EXPECT_EQ(sutun(*w.v1(), 1), (QStringList{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"),
                                              QStringLiteral("21")}));
    EXPECT_EQ(sutun(*w.v1(), 9), (QStringList{kBildirimGeldi, kBildirimGelmedi, kBildirimGelmedi, kBildirimGeldi}));

    // Those whose notification did not come back, per teacher, by workplace then number.
    const QList<report::Document> gelmeyen = GosterilenOnizlemeler([&] { w.ListeAl(); });
    ASSERT_EQ(gelmeyen.size(), 1);
    EXPECT_EQ(metinler(gelmeyen.at(0), "Field3"), (QStringList{QStringLiteral("Can Su"), QStringLiteral("Ece Su")}));

    // Those whose did: one per teacher, the serial starting again, each teacher on a page with
    // the option.
    w.findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
    w.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    const QList<report::Document> gelen = GosterilenOnizlemeler([&] { w.ListeAl(); });
    ASSERT_EQ(gelen.size(), 1);
    const report::Document& d = gelen.at(0);
    EXPECT_EQ(metinler(d, "Field1"), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(metinler(d, "fldOgretmen"), (QStringList{QStringLiteral("Ahmet Yıldız"), QStringLiteral("Zehra Kaya")}));
    EXPECT_EQ(d.pageCount(), 2);
    EXPECT_EQ(d.page(0).paper.code, 9);

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("durum.pdf"));
    ASSERT_TRUE(report::writePdf(d, pdf));
    const QString metin = pdfText(pdf);
    for (const char* parca : {"Koordinatör Öğretmen", "Ahmet Yıldız", "Ali Su", "Oya Su", "Çalıştığı İşletme Adı"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
}

TEST_F(OgretmenDevamDurumuTesti, AyniSayfadaGruplarArkaArkayaGelenYoksaHicbirSeyGosterilmez)
{
    const QList<KoordinatorOgretmen> ikisi{{QStringLiteral("Ahmet"), QStringLiteral("Yıldız")},
                                           {QStringLiteral("Zehra"), QStringLiteral("Kaya")},
                                           {QStringLiteral("Başka"), QStringLiteral("Hoca")}};
    ar_ogrenciIsletmeDevam isleyici(DurumListesi(ikisi, false), false);
    report::Report r(GomuluRaporDuzeni(QStringLiteral("attendance"), ar_ogrenciIsletmeDevam::raporAdi()), &isleyici);
    const report::Document d = r.run();
    EXPECT_EQ(d.pageCount(), 1);
    EXPECT_EQ(metinler(d, "Field2"), (QStringList{QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("30")}));
    EXPECT_EQ(metinler(d, "Field1"), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}));

    sql(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_Devamsizlik_Geldimi = 'H'"));
    ogretmen_ogrenci_devamsizlik w;
    w.v2()->setText(1, 1, QStringLiteral("1"));
    w.findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
    EXPECT_TRUE(GosterilenOnizlemeler([&] { w.ListeAl(); }).isEmpty());
}

}  // namespace
}  // namespace nuvri::test
