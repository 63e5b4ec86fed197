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

// The flag is trimmed and then compared exactly: " E" counts, while a small e, a longer text such
// as "EH", a null string and an invalid QVariant do not.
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

// Five students under three coordinators, with each state of the flag: E, H and no month row at
// all. "Başka Hoca" is not added as a teacher, so the window has no row for him and his student
// Tan must not turn up in its list.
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
            // The workplaces run against the order of the numbers for Ahmet: Ali, number 11, is at
            // ZETA, while 12 and 13 are at ALFA. An order by workplace and one by number therefore
            // differ.
            t.isyeri = QString::fromLatin1(o.isyeri);
            ogrenciEkle(t);
            koordinatorYap(t, QString::fromUtf8(o.ogretmen));
            if (o.bayrak) {
                // The month row has to exist before its flag can be set, since an UPDATE without a
                // matching row changes nothing. The condition names the student alone, which is
                // enough while each has one month row.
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
    // Stops the test before rows 1 and 2 are ticked. Grid rows and columns count from 1, and
    // column 1 holds the tick as the text "1".
    ASSERT_EQ(ogretmenler.maxRows(), 2);
    w.OgrenciGoster();  // nobody ticked: empty
    EXPECT_EQ(w.v1()->maxRows(), 0);
    ogretmenler.setText(1, 1, QStringLiteral("1"));
    ogretmenler.setText(2, 1, QStringLiteral("1"));
    w.OgrenciGoster();
    EXPECT_EQ(sutun(*w.v1(), 1), (QStringList{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"),
                                              QStringLiteral("21")}));
    // Can has no month row and Ece has an H; both read as not come back, so a missing row is
    // treated like a negative flag.
    EXPECT_EQ(sutun(*w.v1(), 9), (QStringList{kBildirimGeldi, kBildirimGelmedi, kBildirimGelmedi, kBildirimGeldi}));

    // Those whose notification did not come back, per teacher, by workplace then number.
    const QList<report::Document> gelmeyen = GosterilenOnizlemeler([&] { w.ListeAl(); });
    ASSERT_EQ(gelmeyen.size(), 1);
    // Both work at ALFA, so the number decides and 12 comes before 13. Zehra adds nothing, because
    // her one student's notification came back.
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
    // One student is left per teacher, Ali for Ahmet and Oya for Zehra, so the two pages come from
    // the page option and not from the number of rows.
    EXPECT_EQ(d.pageCount(), 2);
    EXPECT_EQ(d.page(0).paper.code, 9);

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("durum.pdf"));
    // The text check below needs the written file, so a failed write ends the test here.
    ASSERT_TRUE(report::writePdf(d, pdf));
    const QString metin = pdfText(pdf);
    // The samples are headings and data with Turkish letters such as ğ, ş, ı and İ, so letters
    // lost on the way into the PDF text would be noticed. Oya Su stands on the second page.
    for (const char* parca : {"Koordinatör Öğretmen", "Ahmet Yıldız", "Ali Su", "Oya Su", "Çalıştığı İşletme Adı"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
}

// An older program kept the months of "0042" under "        42": the flag of such a row counts
// as it does in the entry window, while it is plainly the student's and no row of his own key
// stands beside it.
TEST_F(OgretmenDevamDurumuTesti, EskiAnahtarliAySatirininBayragiGirisPenceresindekiGibiOkunur)
{
    // Clears the students and month rows that SetUp made, so the grid holds just the cases below.
    // The teachers stay, since the window needs Ahmet's row.
    sql(QStringLiteral("DELETE FROM OgrenciBilgisi"));
    sql(QStringLiteral("DELETE FROM Ogrenci_Devamsizlik"));
    const struct {
        const char* no;
        const char* adi;
        const char* eskiBayrak;   // the flag of the row under the older key, nullptr: none
        const char* satirinAdi;   // the name copy on that row
        const char* kendiBayragi; // the flag under his own key, nullptr: no such row
        bool geldi;
    } durumlar[] = {
        {"0042", "Ali", "E", "Ali", nullptr, true},
        {"0043", "Can", "E", "Başkası", nullptr, false}, // names of someone else: not his
        {"0044", "Ece", "E", "Ece", "H", false},         // his own key's row holds
        {"0045", "Oya", "H", "Oya", nullptr, false},
        {"0046", "Tan", nullptr, nullptr, "E", true},
    };
    int i = 0;
    for (const auto& d : durumlar) {
        OgrenciTanimi t = kisi(QString::fromLatin1(d.no), QString::fromUtf8(d.adi),
                               QStringLiteral("Su"), QStringLiteral("2234567890%1").arg(i++));
        ogrenciEkle(t);
        koordinatorYap(t, QStringLiteral("Ahmet Yıldız"));
        // Writes the row directly, because the key and the name copy must be free to differ from
        // the student's own. The surname is the same Su throughout, so in the second case the
        // first name alone marks the row as someone else's.
        const auto satir = [&](const QString& anahtar, const char* ad, const char* bayrak) {
            sql(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, "
                               "D_OgrNo, D_Ogr_Adi, D_Ogr_Soyadi, D_Devamsizlik_Geldimi) "
                               "VALUES ('2024', '3', 'Mart', ?, ?, 'Su', ?)"),
                {anahtar, QString::fromUtf8(ad), QString::fromLatin1(bayrak)});
        };
        if (d.eskiBayrak)
            satir(noktasiz(QString::number(QString::fromLatin1(d.no).toInt())), d.satirinAdi,
                  d.eskiBayrak);
        if (d.kendiBayragi)
            satir(noktasiz(t.no), d.adi, d.kendiBayragi);
    }
    // Taken before the window is opened, so that a row moved to the newer key at any point of the
    // listing would be noticed.
    const QStringList once = dokum(QStringLiteral("Ogrenci_Devamsizlik"));

    ogretmen_ogrenci_devamsizlik w;
    w.v2()->setText(1, 1, QStringLiteral("1"));
    w.OgrenciGoster();
    // The loop uses the grid row as an index into durumlar, so a grid with more rows than cases
    // would read past the end of the array.
    ASSERT_EQ(w.v1()->maxRows(), static_cast<int>(std::size(durumlar)));
    for (int r = 1; r <= w.v1()->maxRows(); ++r) {
        // The cases stand in ascending number order, which is also the order of the grid; a new
        // case has to keep to it.
        const auto& d = durumlar[r - 1];
        SCOPED_TRACE(d.no);
        EXPECT_EQ(w.v1()->text(r, 2), QString::fromUtf8(d.adi));
        EXPECT_EQ(w.v1()->text(r, 9), d.geldi ? kBildirimGeldi : kBildirimGelmedi);
    }
    QStringList gelenler;
    // The print list is asked directly as well, so that window and print agree on rows under older
    // keys. The two names are the cases whose geldi is true.
    for (const DurumListesiSatiri& s :
         DurumListesi({{QStringLiteral("Ahmet"), QStringLiteral("Yıldız")}}, true))
        gelenler << s.adi;
    EXPECT_EQ(gelenler, (QStringList{QStringLiteral("Ali"), QStringLiteral("Tan")}));
    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), once) << "listing moves no row";
}

TEST_F(OgretmenDevamDurumuTesti, AyniSayfadaGruplarArkaArkayaGelenYoksaHicbirSeyGosterilmez)
{
    // Teachers are passed by name here, not picked from the grid, so "Başka Hoca" can be asked for
    // although he was never added as a teacher.
    const QList<KoordinatorOgretmen> ikisi{{QStringLiteral("Ahmet"), QStringLiteral("Yıldız")},
                                           {QStringLiteral("Zehra"), QStringLiteral("Kaya")},
                                           {QStringLiteral("Başka"), QStringLiteral("Hoca")}};
    // The first false selects those whose notification did not come back, the second turns off the
    // page per teacher.
    ar_ogrenciIsletmeDevam isleyici(DurumListesi(ikisi, false), false);
    report::Report r(GomuluRaporDuzeni(QStringLiteral("attendance"), ar_ogrenciIsletmeDevam::raporAdi()), &isleyici);
    const report::Document d = r.run();
    EXPECT_EQ(d.pageCount(), 1);
    EXPECT_EQ(metinler(d, "Field2"), (QStringList{QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("30")}));
    // Ahmet's two students get 1 and 2, and Tan starts again at 1 under the next teacher, although
    // all stand on one page. Zehra has nobody to list and leaves no group behind.
    EXPECT_EQ(metinler(d, "Field1"), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}));

    // With every flag at H, a list of those that came back has no rows, and the window must then
    // open no preview at all, not an empty one.
    sql(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_Devamsizlik_Geldimi = 'H'"));
    ogretmen_ogrenci_devamsizlik w;
    w.v2()->setText(1, 1, QStringLiteral("1"));
    w.findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
    EXPECT_TRUE(GosterilenOnizlemeler([&] { w.ListeAl(); }).isEmpty());
}

}  // namespace
}  // namespace nuvri::test
