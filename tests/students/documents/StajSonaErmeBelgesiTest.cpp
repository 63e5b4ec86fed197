// The internship end notice: the workplaces listed from the students, the place line and one
// letter per ticked workplace.
#include "students/documents/StajSonaErmeBelgesi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/documents/Frm_StajSonaErmeBelgesi.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/documents/BelgeTesti.h"

#include <QDateEdit>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Tests the internship end notice, from the place line of a workplace to the printed letters. The
// fixture stores workplaces in one table and students who name their workplace in another, and the
// two sets overlap only in part. The window lists its workplaces from the students, while the
// place line is looked up in the workplace table by name. A name without a record there can
// therefore still be ticked and printed, with an empty place. The second test prints twice from
// the same window, so its ticks and dates carry over to the second print.
class StajSonaErme : public BelgeTesti {
protected:
    void SetUp() override
    {
        BelgeTesti::SetUp();
        // The districts cover the cases of the place line: MERKEZ, a real district, a general word
        // in lower case with spaces around it, and none at all.
        const std::tuple<const char*, const char*, const char*> isletmeler[] = {
            {"Alfa Yapı", "Ankara", "MERKEZ"},
            {"Beta Ltd.", "İzmir", "Bornova"},
            {"Gama A.Ş.", "İstanbul", " büyükşehir "},
            {"Delta", "Bursa", ""},
        };
        for (const auto& [ad, il, ilce] : isletmeler)
            ogrenciDb().execute(
                QStringLiteral(
                    "INSERT INTO isletme_Bilgisi (K_Adi, K_il, K_ilce) VALUES (?, ?, ?)"),
                {QString::fromUtf8(ad), QString::fromUtf8(il), QString::fromUtf8(ilce)});
        // Beta Ltd. is named twice to show that it is listed once. The last name has no row in the
        // workplace table, and Gama and Delta have no student.
        const std::pair<const char*, const char*> ogrenciler[] = {
            {"1", "Beta Ltd."}, {"2", "Alfa Yapı"}, {"3", "Beta Ltd."}, {"4", "Silinmiş İşletme"}};
        for (const auto& [no, isletme] : ogrenciler) {
            QVariantMap m =
                ogrenci(QString::fromLatin1(no), QStringLiteral("Ali"), QStringLiteral("Kaya"));
            m.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), QString::fromUtf8(isletme));
            ogrenciEkle(m);
        }
    }
};

TEST_F(StajSonaErme, YerSatiriIlceyeGore)
{
    // The district follows a slash when it says something, as in İzmir/Bornova. MERKEZ, büyükşehir
    // (after trimming and regardless of case) and an empty district leave the province alone, and
    // an unknown workplace gives an empty text.
    const std::pair<const char*, const char*> durumlar[] = {
        {"Alfa Yapı", "Ankara"},   {"Beta Ltd.", "İzmir/Bornova"},
        {"Gama A.Ş.", "İstanbul"}, {"Delta", "Bursa"},
        {"Yok Böyle", ""},
    };
    for (const auto& [ad, beklenen] : durumlar)
        EXPECT_EQ(IsletmeIlIlceYazisi(QString::fromUtf8(ad)), QString::fromUtf8(beklenen)) << ad;
}

TEST_F(StajSonaErme, IsaretliIsletmeBasinaBirMektup)
{
    Frm_StajSonaErmeBelgesi w;
    w.show();
    grid::SpreadGrid& g = *w.isletmeler();
    // One row per workplace named by a student, in name order.
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("Alfa Yapı"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("Beta Ltd."));
    EXPECT_EQ(g.text(3, 2), QStringLiteral("Silinmiş İşletme"));
    // Column 1 holds the tick as the text "1". Row 1 stays unticked, so Alfa Yapı must get no
    // letter.
    g.setText(2, 1, QStringLiteral("1"));
    g.setText(3, 1, QStringLiteral("1"));
    kontrol<QDateEdit>(w, "TXT_BITIS_TARIHI")->setDate(QDate(2025, 6, 20));
    kontrol<QDateEdit>(w, "TXT_LISTE_TARIHI")->setDate(QDate(2025, 6, 2));

    QList<report::Document> onizleme = onizlemeler([&] { tikla(w, "CMD_LISTE"); });
    ASSERT_EQ(onizleme.size(), 1);
    const report::Document& belge = onizleme.at(0);
    ASSERT_EQ(belge.pageCount(), 2);
    // Reads the same field from page after page, so the list shows both the number of letters and
    // their order.
    EXPECT_EQ(alanlar(belge, "FLD_ISLETME_ADI"),
              (QStringList{QStringLiteral("Beta Ltd."), QStringLiteral("Silinmiş İşletme")}));
    EXPECT_EQ(alanlar(belge, "FLD_ISLETME_IL_ILCE"),
              (QStringList{QStringLiteral("İzmir/Bornova"), QString()}));
    // The number box is still empty here, and the label keeps its trailing space.
    EXPECT_EQ(alan(belge.page(0), "LBL_SAYI"), QStringLiteral("Sayı : "));
    EXPECT_EQ(alan(belge.page(0), "LBL_TARIH"), QStringLiteral("02.06.2025"));
    // The day name is worked out from the end date: 20 June 2025 is a Friday, Cuma.
    EXPECT_TRUE(alan(belge.page(1), "LBL_ACIKLAMA1")
                    .endsWith(QStringLiteral("stajı 20.06.2025 Cuma sona erecektir.")));
    EXPECT_TRUE(alan(belge.page(1), "LBL_ACIKLAMA1").contains(oturum().gDersYili));
    EXPECT_TRUE(alan(belge.page(1), "LBL_ACIKLAMA1")
                    .startsWith(QStringLiteral("          Nuvri Sayılı Mesleki Eğitim Kanunu gereği, ")));

    yaz(w, "TXT_SAYI", QStringLiteral("  E-12  "));
    // Replacing the list ends the life of the document that belge refers to, so from here on it is
    // read through onizleme again.
    onizleme = onizlemeler([&] { tikla(w, "CMD_LISTE"); });
    ASSERT_EQ(onizleme.size(), 1);
    EXPECT_EQ(alan(onizleme.at(0).page(0), "LBL_SAYI"), QStringLiteral("Sayı : E-12"));

    const QString pdf = oturum().gProgramYolu + QStringLiteral("/sona.pdf");
    ASSERT_TRUE(report::writePdf(onizleme.at(0), pdf));
    // simplified() turns line breaks and runs of spaces into single spaces, so a sentence wrapped
    // on the page is still found whole.
    const QString metin = pdfText(pdf).simplified();
    for (const char* parca : {"20.06.2025 Cuma sona erecektir.", "İzmir/Bornova",
                              "Bilgilerini ve gereğini arz/rica ederim.", "Okul Müdürü"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
}

} // namespace
} // namespace nuvri::test::ogrenci
