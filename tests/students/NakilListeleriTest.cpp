// The transfer lists: rows joined by TC number with the school's students and painted by it,
// the job dates as stored or dotted, the counts, and the printed list of fifteen lines a page.
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/bulk/frm_NakilGelenGiden.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Feeds transfer rows into the school database, builds the form on them and compares its grids,
// labels and printed pages with fixed expectations. Each test writes its rows before it constructs
// frm_NakilGelenGiden, because nothing here asks the form to load again. gelen() supplies incoming
// rows that differ only in TC number, first name and class, and etiket() reads the count labels.
// Printing is driven by clicking the form's own buttons, and the resulting documents are captured
// for the checks.
class NakilTesti : public OgrenciTesti {
protected:
    // The school name is stored with a space at each end, so that the grid and the printed page
    // can both be checked for trimming. The surname is always Kaya, which lets a test tell the
    // transfer row's surname from the student's.
    static void gelen(const QString& tc, const QString& adi,
                      const QString& sinif = QStringLiteral("10A"))
    {
        ogrenciDb().execute(
            QStringLiteral(
                "INSERT INTO NakilGelen (TC_Kimlik_No, Sinifi, Adi, Soyadi, Kabul_Tarihi, "
                "Geldigi_Okul, Nakil_Durumu) VALUES (?, ?, ?, 'Kaya', '02.09.2024', "
                "' Cumhuriyet Lisesi ', 'Onaylandı')"),
            {tc, sinif, adi});
    }
    // The label must exist under that object name: findChild() returns null otherwise, and the
    // result is dereferenced at once.
    static QString etiket(const QWidget& w, const char* ad)
    {
        return w.findChild<QLabel*>(QString::fromLatin1(ad))->text();
    }
};

TEST_F(NakilTesti, SatirlarTcIleOgrenciyeBaglanirVeRenklenir)
{
    // The number is padded to ten characters as stored, while the grid is expected to show plain
    // 42.
    QVariantMap ali =
        ogrenci(QStringLiteral("        42"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"),
                QStringLiteral("11111111111"), QStringLiteral("12B"));
    // One date has eight bare digits and the other already has points. Only the first is
    // reformatted, 01092024 to 01.09.2024; 1.9.2024 must come through unchanged.
    ali.insert(QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("01092024"));
    ali.insert(QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), QStringLiteral("1.9.2024"));
    ogrenciEkle(ali);
    gelen(QStringLiteral("11111111111"), QStringLiteral("Ali"));
    // Ece has no student record, so her row covers the unmatched case.
    gelen(QStringLiteral("99999999999"), QStringLiteral("Ece"));
    // No class is given here, so the 12B expected in the outgoing grid can only come from Ali's
    // student record.
    ogrenciDb().execute(
        QStringLiteral("INSERT INTO NakilGiden (TC_Kimlik_No, Adi, Soyadi, Basvuru_Tarihi, "
                       "Gittigi_Okul, Nakil_Durumu) VALUES ('11111111111', 'Ali', 'Yılmaz', "
                       "'03.10.2024', 'Fen Lisesi', 'Beklemede')"));
    frm_NakilGelenGiden w;
    grid::SpreadGrid* g = w.spr_gelen();
    ASSERT_EQ(g->maxRows(), 2);
    // Surname and class are the transfer row's Kaya and 10A, although the matched student is
    // Yılmaz in 12B. Number and the two job dates come from the student record.
    const QStringList beklenen{QStringLiteral("42"),
                               QStringLiteral("Ali"),
                               QStringLiteral("Kaya"),
                               QStringLiteral("10A"),
                               QString(),
                               QStringLiteral("02.09.2024"),
                               QStringLiteral("Cumhuriyet Lisesi"),
                               QStringLiteral("Onaylandı"),
                               QStringLiteral("01.09.2024"),
                               QStringLiteral("1.9.2024")};
    // Grid columns count from 1 and the list from 0, hence k - 1.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(g->text(1, k), beklenen.at(k - 1)) << "column " << k;
        // The whole row is painted: bluish where the TC number matches a student, reddish where it
        // does not.
        EXPECT_EQ(g->cellBackColor(1, k), QColor(200, 220, 255));
        EXPECT_EQ(g->cellBackColor(2, k), QColor(255, 220, 220));
    }
    // Columns 1 and 9 are filled from the student record, so they stay blank without a match.
    EXPECT_TRUE(g->text(2, 1).isEmpty());
    EXPECT_TRUE(g->text(2, 9).isEmpty());
    // Outgoing: the class is the student's own.
    ASSERT_EQ(w.spr_giden()->maxRows(), 1);
    EXPECT_EQ(w.spr_giden()->text(1, 4), QStringLiteral("12B"));
    // Row 0 is the heading row.
    EXPECT_EQ(w.spr_giden()->text(0, 6), QStringLiteral("Başvuru Tarihi"));
    EXPECT_EQ(etiket(w, "lbl_gelen"), QStringLiteral("Gelen Nakil:2"));
    EXPECT_EQ(etiket(w, "lbl_giden"), QStringLiteral("Giden Nakil:1"));
}

TEST_F(NakilTesti, BosListelerSifirGosterirVeYazdirmaVeriYokDer)
{
    frm_NakilGelenGiden w;
    EXPECT_EQ(etiket(w, "lbl_gelen"), QStringLiteral("Gelen Nakil:0"));
    EXPECT_EQ(etiket(w, "lbl_giden"), QStringLiteral("Giden Nakil:0"));
    for (const char* dugme : {"btn_gelen", "Command1"}) {
        // Cleared on each round, so that the second button cannot pass on the message left by the
        // first.
        m_diyalog.clear();
        const QList<report::Document> belgeler = GosterilenOnizlemeler(
            [&] { w.findChild<QPushButton*>(QString::fromLatin1(dugme))->click(); });
        EXPECT_TRUE(belgeler.isEmpty());
        EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Listelenecek veri yok"))
            << dugme;
    }
}

TEST_F(NakilTesti, OnAltiSatirOnBesVeBirOlarakBasilir)
{
    // The two-digit padding makes eleven-digit, distinct TC numbers: 1 gives 10000000001 and 16
    // gives 10000000016.
    for (int i = 1; i <= 16; ++i)
        gelen(QStringLiteral("100000000%1").arg(i, 2, 10, QLatin1Char('0')),
              QStringLiteral("Öğrenci%1").arg(i));
    frm_NakilGelenGiden w;
    const QList<report::Document> belgeler = GosterilenOnizlemeler(
        [&] { w.findChild<QPushButton*>(QStringLiteral("btn_gelen"))->click(); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& d = belgeler.front();
    // Sixteen rows at fifteen a page leave one row for the second page.
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_EQ(d.page(0).findAll(QStringLiteral("fld_ad")).size(), 15u);
    // This has to stop the test on failure, since the next line dereferences the field it finds.
    ASSERT_EQ(d.page(1).findAll(QStringLiteral("fld_ad")).size(), 1u);
    EXPECT_EQ(d.page(1).find(QStringLiteral("fld_ad"))->text, QStringLiteral("Öğrenci16"));
    EXPECT_EQ(d.page(0).find(QStringLiteral("fld_geldigiokul"))->text,
              QStringLiteral("Cumhuriyet Lisesi"));

    // The document is also written out and read back as text, which checks that headings, Turkish
    // letters and both the first and the last row reach the PDF.
    const QString pdf = oturum().gProgramYolu + QStringLiteral("/nakil.pdf");
    ASSERT_TRUE(report::writePdf(d, pdf));
    const QString metin = pdfText(pdf);
    for (const char* parca :
         {"Nakil Gelen Öğrenciler", "Kabul Tarihi", "Geldiği Okul", "Öğrenci1", "Öğrenci16"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
    EXPECT_FALSE(metin.contains(QStringLiteral("Onaylandı"))); // the state is not printed
}

} // namespace
} // namespace nuvri::test::ogrenci
