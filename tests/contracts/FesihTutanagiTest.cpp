// The contract termination minutes: the students of the ticked workplaces, the six tools with
// their question, the sort options and the printed page.
#include "contracts/termination/FesihTutanagi.h"
#include "contracts/termination/frmSozlesmeFesihTutanagi.h"
#include "core/settings/SabitBilgiler.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/contracts/PencereTestYardimcilari.h"
#include "tests/contracts/StajTesti.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

using namespace pencere;

// Drives the termination minutes window from a small set of students to the printed page. SetUp
// stores five students at three workplaces, and pencere() opens the window, ticks every workplace
// but Gama A.Ş. and lists the students. By default the rows are 1 Ece (7), 2 Ali (5) and 3 Can
// (30), and the tests address them by these row numbers. The tools change only the grid, and the
// page prints what the grid holds, so a test can type into cells and look for the text on paper.
class FesihTutanagi : public StajTesti {
protected:
    void SetUp() override
    {
        StajTesti::SetUp();
        const auto isyeri = [](const char* ad) {
            return QVariantMap{{QStringLiteral("ogr_calistigi_isyerinin_adi"), s(ad)}};
        };
        QVariantMap can = isyeri("Beta Ltd.");
        // Can is the one student with all the details filled in, so the filled date, teacher and
        // parent cells are checked on his row. His start date is stored as the digits 01092024 and
        // shown as 01.09.2024.
        can.insert({{QStringLiteral("ogr_bolum_adi"), s("Bilişim")},
                    {QStringLiteral("ogr_dali"), s("Yazılım")},
                    {QStringLiteral("ogr_calistigi_ise_giris_tarihi"), QStringLiteral("01092024")},
                    {QStringLiteral("Ogr_Koordinator_Ogretmen"), s("Ayşe Demir")},
                    {QStringLiteral("Ogr_Veli_Adi"), s("Hasan")},
                    {QStringLiteral("Ogr_Veli_soyadi"), s("Kaya")}});
        ogrenci(QStringLiteral("30"), s("Can"), can);
        QVariantMap ece = isyeri("Alfa Yapı");
        // Ece has a department but no branch, which gives "Muhasebe / " with the separator left at
        // the end.
        ece.insert(QStringLiteral("ogr_bolum_adi"), s("Muhasebe"));
        ogrenci(QStringLiteral("7"), s("Ece"), ece);
        // Ali has no start date, so his contract date cell must stay empty. He shares Beta Ltd.
        // with Can, which lets the tests see the order by first name within one workplace.
        ogrenci(QStringLiteral("5"), s("Ali"), isyeri("Beta Ltd."));
        QVariantMap efe = isyeri("Beta Ltd.");
        // A leaving date alone keeps Efe out of the default list; his workplace is ticked like
        // Can's.
        efe.insert(QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), QStringLiteral("15012025"));
        ogrenci(QStringLiteral("9"), s("Efe"), efe);
        ogrenci(QStringLiteral("2"), s("Su"), isyeri("Gama A.Ş."));
    }

    // The workplaces are already in v2 once the window is built, so the students must be stored
    // before this is called. Chk_Ayrilan is set before Command2 is clicked because that click
    // makes the list.
    std::unique_ptr<frmSozlesmeFesihTutanagi> pencere(bool ayrilanlar = false)
    {
        auto w = std::make_unique<frmSozlesmeFesihTutanagi>();
        grid::SpreadGrid& g = *w->v2();
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, 2) != s("Gama A.Ş."))
                g.setText(r, 1, QStringLiteral("1"));
        kontrol<QCheckBox>(*w, "Chk_Ayrilan")->setChecked(ayrilanlar);
        kontrol<QPushButton>(*w, "Command2")->click();
        return w;
    }
};

TEST_F(FesihTutanagi, IsaretliIsletmelerinOgrencileriIsaretliListelenir)
{
    auto w = pencere();
    // Gama A.Ş. is offered although it is not ticked, so Su's absence from the student list comes
    // from the tick and not from a missing workplace.
    EXPECT_EQ(sutun(*w->v2(), 2), QStringList({s("Alfa Yapı"), s("Beta Ltd."), s("Gama A.Ş.")}));
    const grid::SpreadGrid& g = *w->v1();
    // By workplace, then first name; the student who left stays out.
    EXPECT_EQ(sutun(g, fesih_sutunu::Numara),
              QStringList({QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("30")}));
    EXPECT_EQ(sutun(g, fesih_sutunu::Isaret), QStringList(3, QStringLiteral("1")));
    EXPECT_EQ(g.text(3, fesih_sutunu::SozlesmeTarihi), QStringLiteral("01.09.2024"));
    EXPECT_EQ(g.text(2, fesih_sutunu::SozlesmeTarihi), QString());
    EXPECT_EQ(g.text(3, fesih_sutunu::AlanDal), s("Bilişim / Yazılım"));
    EXPECT_EQ(g.text(1, fesih_sutunu::AlanDal), s("Muhasebe / "));
    EXPECT_EQ(g.text(3, fesih_sutunu::Veli), s("Hasan Kaya"));
    // The teacher and workplace cells carry their text as a note as well.
    EXPECT_EQ(g.cellNote(3, fesih_sutunu::Ogretmen), s("Ayşe Demir"));
    EXPECT_EQ(g.cellNote(3, fesih_sutunu::Isletme), s("Beta Ltd."));

    // A second window lists with the leavers included. Only Efe's presence is checked, not his
    // place in the order.
    auto hepsi = pencere(true);
    EXPECT_TRUE(sutun(*hepsi->v1(), fesih_sutunu::Numara).contains(QStringLiteral("9")));
}

TEST_F(FesihTutanagi, AraclarSorarVeYalnizIsaretliSatirlariDoldurur)
{
    auto w = pencere();
    grid::SpreadGrid& g = *w->v1();
    // Row 2, Ali, is unticked for the whole test. Each tool must therefore change rows 1 and 3 and
    // leave row 2 alone.
    g.setText(2, 1, QStringLiteral("0"));
    kontrol<QDateEdit>(*w, "txtSozlesmeTarihi")->setDate(QDate(2024, 9, 2));
    kontrol<QDateEdit>(*w, "txtFesihTarihi")->setDate(QDate(2025, 3, 7));
    kontrol<QLineEdit>(*w, "txtFesihNedenleri")->setText(s("Devamsızlık"));

    struct Durum {
        const char* dugme;
        int sutun;
        QString beklenen;
        const char* soru;
    };
    // The tools come in pairs, one that fills a column and one that empties it. The two date
    // fillers name the date from the box in their question, while the reasons filler does not
    // repeat the reason.
    const Durum durumlar[] = {
        {"cmdSozlesmeTarihiTasi", fesih_sutunu::SozlesmeTarihi, QStringLiteral("02.09.2024"),
         "İşaretli olan tüm öğrencilerin\nSözleşme Tarihlerinin olduğu\nhücrelere 02.09.2024\n"
         "tarihi taşınacaktır.\nİşleme Devam Etmek İstiyor musunuz?"},
        {"cmdSozlesmeTarihiBosalt", fesih_sutunu::SozlesmeTarihi, QString(),
         "İşaretli olan tüm öğrencilerin\nSözleşme Tarihlerinin olduğu\nhücreler "
         "boşaltılacaktır.\nİşleme Devam Etmek İstiyor musunuz?"},
        {"cmdFesihTarihiTasi", fesih_sutunu::FesihTarihi, QStringLiteral("07.03.2025"),
         "İşaretli olan tüm öğrencilerin\nSözleşme Fesih Tarihlerinin olduğu\nhücrelere "
         "07.03.2025\ntarihi taşınacaktır.\nİşleme Devam Etmek İstiyor musunuz?"},
        {"cmdFesihTarihiBosalt", fesih_sutunu::FesihTarihi, QString(),
         "İşaretli olan tüm öğrencilerin\nSözleşme Fesih Tarihlerinin olduğu\nhücreler "
         "boşaltılacaktır.\nİşleme Devam Etmek İstiyor musunuz?"},
        {"cmdFesihNedenleriTasi", fesih_sutunu::FesihNedenleri, s("Devamsızlık"),
         "İşaretli olan tüm öğrencilerin\nFesih Nedenlerinin olduğu hücrelere\nyazılan açıklama "
         "taşınacaktır.\nİşleme Devam Etmek İstiyor musunuz?"},
        {"cmdFesihNedenleriBosalt", fesih_sutunu::FesihNedenleri, QString(),
         "İşaretli olan tüm öğrencilerin\nFesih Nedenlerinin olduğu\nhücreler "
         "boşaltılacaktır.\nİşleme Devam Etmek İstiyor musunuz?"},
    };
    const QString elle = s("elle yazılan");
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.dugme);
        // Every row gets the same hand-typed text before each tool runs. Without it an emptying
        // tool would meet cells that are already empty, and neither a refused question nor a
        // skipped row could be told from a change.
        for (int r = 1; r <= g.maxRows(); ++r)
            g.setText(r, d.sutun, elle);
        // Unanswered, the question takes its default button: No, and nothing changes.
        m_dialoglar.clear();
        kontrol<QPushButton>(*w, d.dugme)->click();
        ASSERT_EQ(m_dialoglar.messages().size(), 1);
        const ui::Message& soru = m_dialoglar.lastMessage().message;
        EXPECT_EQ(soru.text, s(d.soru));
        EXPECT_EQ(soru.title, s("DİKKAT"));
        EXPECT_EQ(soru.icon, ui::Icon::Question);
        EXPECT_EQ(ui::defaultAnswer(soru), ui::Answer::No);
        EXPECT_EQ(sutun(g, d.sutun), QStringList(3, elle));

        // The same button is clicked again, now with a Yes waiting. The answer must be queued
        // before the click, because the question is asked during it.
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        kontrol<QPushButton>(*w, d.dugme)->click();
        // Rows 1 and 3 take the new value and row 2 keeps the typed text. For the contract date
        // filler that is 02.09.2024, the typed text, 02.09.2024.
        EXPECT_EQ(sutun(g, d.sutun), QStringList({d.beklenen, elle, d.beklenen}));
        // The reasons column keeps its note in step with its text, so filling sets the note and
        // emptying clears it.
        if (d.sutun == fesih_sutunu::FesihNedenleri)
            EXPECT_EQ(g.cellNote(1, d.sutun), d.beklenen);
    }

    // An empty reasons box empties the column.
    kontrol<QLineEdit>(*w, "txtFesihNedenleri")->clear();
    // The last tool of the loop left this cell empty, so it is filled again to make the change
    // visible.
    g.setText(1, fesih_sutunu::FesihNedenleri, elle);
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    kontrol<QPushButton>(*w, "cmdFesihNedenleriTasi")->click();
    EXPECT_EQ(g.text(1, fesih_sutunu::FesihNedenleri), QString());
    EXPECT_EQ(g.cellNote(1, fesih_sutunu::FesihNedenleri), QString());
}

TEST_F(FesihTutanagi, SiralamaSecenekleri)
{
    // The lists are sort columns, most important first, and column 10 closes each of them.
    // Grouping by workplace puts column 6 in front, as in 6, 4, 3, 2, 10.
    EXPECT_EQ(FesihSiraSutunlari(2, false), QList<int>({2, 3, 4, 10}));
    EXPECT_EQ(FesihSiraSutunlari(3, false), QList<int>({3, 4, 2, 10}));
    EXPECT_EQ(FesihSiraSutunlari(4, true), QList<int>({6, 4, 3, 2, 10}));

    auto w = pencere();
    // Numbers sort by value: as text, 30 would come before 5 and 7. This order also differs from
    // the one the list opens with, so the check after the grouping click proves that the click
    // sorted again.
    w->Sirala(2);
    EXPECT_EQ(sutun(*w->v1(), fesih_sutunu::Numara),
              QStringList({QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("30")}));
    // "İşletme Bazında" picks "Adı" and groups by workplace.
    kontrol<QCheckBox>(*w, "isletbaz")->click();
    EXPECT_TRUE(kontrol<QAbstractButton>(*w, "op2")->isChecked());
    EXPECT_EQ(sutun(*w->v1(), fesih_sutunu::Numara),
              QStringList({QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("30")}));
}

TEST_F(FesihTutanagi, HerIsaretliOgrenciyeBirSayfa)
{
    auto w = pencere();
    grid::SpreadGrid& g = *w->v1();
    // With Ali unticked, two of the three listed students are left, which makes two pages in grid
    // order: Ece, then Can.
    g.setText(2, 1, QStringLiteral("0"));
    // These two values are typed into the grid and never stored, so finding them on Can's page
    // shows that the page is filled from the grid.
    g.setText(3, fesih_sutunu::FesihTarihi, QStringLiteral("07.03.2025"));
    g.setText(3, fesih_sutunu::FesihNedenleri, s("İşyeri kapandı."));
    const QList<report::Document> onizlemeler =
        GosterilenOnizlemeler([&] { kontrol<QPushButton>(*w, "devam")->click(); });
    // There is one preview with a page for each student, not one preview per student.
    ASSERT_EQ(onizlemeler.size(), 1);
    const report::Document& belge = onizlemeler.first();
    ASSERT_EQ(belge.pages().size(), 2u);
    const report::Page& ece = belge.pages().at(0);
    EXPECT_EQ(alan(ece, "LBL_OKULADI"), RaporOkulAdi());
    EXPECT_EQ(alan(ece, "FLD_ADSOYAD"), s("Ece Kaya"));
    EXPECT_EQ(alan(ece, "FLD_BOLUMU"), s("Muhasebe / "));
    // An empty date prints as a dotted line, whereas an empty reason prints as nothing. Ece has
    // neither date, so both of her date fields show the dots.
    EXPECT_EQ(alan(ece, "FLD_SOZLESMETARIHI"), s("........./........./.................."));
    EXPECT_EQ(alan(ece, "FLD_FESIHTARIHI"), s("........./........./.................."));
    EXPECT_EQ(alan(ece, "FLD_FESIHNEDENI"), QString());
    EXPECT_EQ(alan(ece, "FLD_MUDUR"), s("Zeynep Ak"));
    const report::Page& can = belge.pages().at(1);
    EXPECT_EQ(alan(can, "FLD_OGRNO"), QStringLiteral("30"));
    EXPECT_EQ(alan(can, "FLD_SOZLESMETARIHI"), QStringLiteral("01.09.2024"));
    EXPECT_EQ(alan(can, "FLD_FESIHTARIHI"), QStringLiteral("07.03.2025"));
    EXPECT_EQ(alan(can, "FLD_ISLETMESI"), s("Beta Ltd."));
    EXPECT_EQ(alan(can, "FLD_OGRETMEN"), s("Ayşe Demir"));
    EXPECT_EQ(alan(can, "FLD_VELI"), s("Hasan Kaya"));

    const QString pdf = m_klasor.path() + QStringLiteral("/fesih.pdf");
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    // The fixed headings and the typed reason are looked for in the text read back from the PDF,
    // so the Turkish letters must survive the writing as well.
    for (const char* parca : {"SÖZLEŞME FESİH TUTANAĞI", "İşyeri kapandı.", "Koordinatör Öğretmen",
                              "Okul Müdürü", "Veli Adı Soyadı", "İŞLETMENİN ADI"})
        EXPECT_TRUE(metin.contains(s(parca))) << parca;
}

} // namespace
} // namespace nuvri::test
