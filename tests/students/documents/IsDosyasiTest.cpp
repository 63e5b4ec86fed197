// The work file layouts (Form 7, 7/a-1, 7/a, the class-line sheet, 7/b) and their windows:
// what each page holds, how many pages, the paper, and every way out of the windows.
#include "core/documents/BelgeIzgaralari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/ReportHandler.h"
#include "students/documents/IsDosyasiRaporlari.h"
#include "students/documents/TanitimKartiRaporu.h"
#include "students/documents/ogrenci_is_gunlugu.h"
#include "students/documents/ogrenci_isdosyasi.h"
#include "students/documents/ogrenci_tanitim_karti.h"
#include "tests/students/documents/BelgeTesti.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace nuvri::test::ogrenci {
namespace {

// Stores Ali with a branch and a workplace that has a card, and Cem without a branch at "Kapanan
// Yer", which has no card. The tests compare what comes from the grid, the student record and the
// workplace card.
class IsDosyasi : public BelgeTesti {
protected:
    void SetUp() override
    {
        BelgeTesti::SetUp();
        isletmeEkle(QStringLiteral("Alfa Yapı"), QStringLiteral("Sanayi Sitesi 4. Blok No:12"),
                    QStringLiteral("Usta Kemal"));
        ogrenciYaz(QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("Alfa Yapı"),
                   QStringLiteral("Web"));
        ogrenciYaz(QStringLiteral("102"), QStringLiteral("Cem"), QStringLiteral("Kapanan Yer"),
                   QString());
    }
    static void ogrenciYaz(const QString& no, const QString& adi, const QString& isyeri,
                           const QString& dal)
    {
        // The class is stored with a leading space on purpose; the tests check where it is kept
        // and where it is trimmed.
        QVariantMap m = ogrenci(no, adi, QStringLiteral("Kaya"), QString(), QStringLiteral(" 11A"));
        m.insert(QStringLiteral("ogr_bolum_adi"), QStringLiteral("Bilişim"));
        m.insert(QStringLiteral("ogr_dali"), dal);
        m.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), isyeri);
        m.insert(QStringLiteral("ogr_koordinator_ogretmen"), QStringLiteral("Ayşe Demir"));
        m.insert(QStringLiteral("ogr_sigorta_giris_tarihi"), QStringLiteral("16092024"));
        ogrenciEkle(m);
    }
    // Gives the eight cells of a ticked row in the order izgara expects. It is grid text alone and
    // writes nothing to the database, so a row can name a student who is not stored or differ from
    // the stored record.
    static QStringList satir(const QString& no, const QString& adi, const QString& alanDal,
                             const QString& isyeri)
    {
        return {QStringLiteral("1"),   no,        adi,     QStringLiteral("Kaya"),
                QStringLiteral("11A"), QString(), alanDal, isyeri};
    }
};

TEST_F(IsDosyasi, HerBelgeLetterKagidinaVeKenarBosluklarinaBasilir)
{
    auto g = izgara({satir(QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("Bilişim"),
                           QStringLiteral("Alfa Yapı"))});
    // The field grid has another shape than the student grid: tick, an empty cell, then the field
    // name in column 3.
    auto alanlarIzgarasi = izgara({{QStringLiteral("1"), QString(), QStringLiteral("Bilişim")}});
    Act_OgrenciTanitim_Karti kart(*g, {});
    Act_Ogrenci_IsDosyasi kapak(*g);
    Act_Ogrenci_IsGunluk_1 gunluk(*alanlarIzgarasi, QString());
    Act_GunlukTakip_Formu takip(*g);
    // The plain base handler is enough for the two project forms, which are run here without a
    // grid.
    report::ReportHandler bos;
    // Holds bare pointers to the handlers above, so these must stay alive until the loop ends.
    const std::pair<QString, report::ReportHandler*> raporlar[] = {
        {Act_OgrenciTanitim_Karti::raporAdi(), &kart}, {Act_Ogrenci_IsDosyasi::raporAdi(), &kapak},
        {Act_Ogrenci_IsGunluk_1::raporAdi(), &gunluk}, {ProjeFormuRaporAdi(), &bos},
        {SinifliProjeFormuRaporAdi(), &bos},           {Act_GunlukTakip_Formu::raporAdi(), &takip}};
    for (const auto& [ad, isleyici] : raporlar) {
        SCOPED_TRACE(ad.toStdString());
        const report::Document belge = calistir(ad, *isleyici);
        ASSERT_EQ(belge.pageCount(), 1);
        // Paper code 1 is Letter in the Windows numbering.
        EXPECT_EQ(belge.page(0).paper.code, 1);
        EXPECT_EQ(belge.page(0).margins, (report::Margins{700, 100, 0, 500}));
        EXPECT_EQ(belge.page(0).reportName, ad);
    }
}

TEST_F(IsDosyasi, KapakIsyeriniIsletmeKartindanBilinmeyenIsyeriniBosBasar)
{
    // Number 103 is in the grid but was never stored, and the field cells are left empty, so a
    // printed department must come from the student record.
    auto g = izgara({satir(QStringLiteral("101"), QStringLiteral("Ali"), QString(),
                           QStringLiteral("Alfa Yapı")),
                     satir(QStringLiteral("102"), QStringLiteral("Cem"), QString(),
                           QStringLiteral("Kapanan Yer")),
                     satir(QStringLiteral("103"), QStringLiteral("Silinen"), QString(),
                           QStringLiteral("Alfa Yapı"))});
    Act_Ogrenci_IsDosyasi kapak(*g);
    const report::Document belge = calistir(Act_Ogrenci_IsDosyasi::raporAdi(), kapak);
    ASSERT_EQ(belge.pageCount(), 3);
    const report::Page& ali = belge.page(0);
    EXPECT_EQ(alan(ali, "FLD_ADSOYAD"), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(alan(ali, "FLD_OKULU"), QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi"));
    // Stored as " 11A" and printed without the space.
    EXPECT_EQ(alan(ali, "FLD_SINIF"), QStringLiteral("11A"));
    EXPECT_EQ(alan(ali, "FLD_BOLUMU"), QStringLiteral("Bilişim"));
    EXPECT_EQ(alan(ali, "FLD_ISLETMESI"), QStringLiteral("Alfa Yapı"));
    EXPECT_EQ(alan(ali, "FLD_ISLETMEADRESI1"), QStringLiteral("Sanayi Sitesi 4. Blok No:12"));
    EXPECT_EQ(alan(ali, "FLD_USTAOGRETICI"), QStringLiteral("Usta Kemal"));
    EXPECT_EQ(alan(ali, "FLD_KRD_OGRETMEN"), QStringLiteral("Ayşe Demir"));
    EXPECT_EQ(alan(ali, "LBL_DERSYILI"), QStringLiteral("2024-2025 ÖĞRETİM YILI"));
    const report::Page& cem = belge.page(1);
    // The workplace name is in Cem's own record and is printed as it stands. Address and master
    // come from the workplace card, and without a card both stay empty.
    EXPECT_EQ(alan(cem, "FLD_ISLETMESI"), QStringLiteral("Kapanan Yer"));
    EXPECT_EQ(alan(cem, "FLD_ISLETMEADRESI1"), QString());
    EXPECT_EQ(alan(cem, "FLD_USTAOGRETICI"), QString());
    // A row whose student is not in the database: nothing of a student, not Cem's leftovers.
    const report::Page& silinen = belge.page(2);
    // The grid row does hold a name, a class and a workplace for 103, yet none may appear: the
    // cover takes these from the database, and the values of the page before must be cleared.
    for (const char* ad : {"FLD_ADSOYAD", "FLD_OGRNO", "FLD_SINIF", "FLD_BOLUMU", "FLD_ISLETMESI",
                           "FLD_ISLETMEADRESI1", "FLD_USTAOGRETICI", "FLD_KRD_OGRETMEN"})
        EXPECT_EQ(alan(silinen, ad), QString()) << ad;
    // The school name does not depend on the student, so it stays even on this page.
    EXPECT_EQ(alan(silinen, "FLD_OKULU"),
              QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi"));
}

TEST_F(IsDosyasi, TakipFormuSilinenOgrencideIzgaraninIsyeriniBasarAlanlariBosKalir)
{
    auto g = izgara({satir(QStringLiteral("101"), QStringLiteral("Ali"),
                           QStringLiteral("Bilişim / Web"), QStringLiteral("Alfa Yapı")),
                     satir(QStringLiteral("102"), QStringLiteral("Cem"), QStringLiteral("Bilişim"),
                           QStringLiteral("Kapanan Yer"))});
    // Deleted after the grid was filled, so Cem's row remains while his record is gone.
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Numarasi = '102'"));
    Act_GunlukTakip_Formu takip(*g);
    const report::Document belge = calistir(Act_GunlukTakip_Formu::raporAdi(), takip);
    ASSERT_EQ(belge.pageCount(), 2);
    EXPECT_EQ(alan(belge.page(0), "FLD_ADISOYADI"), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(alan(belge.page(0), "FLD_SINIFI"), QStringLiteral("11A"));
    EXPECT_EQ(alan(belge.page(0), "FLD_NUMARASI"), QStringLiteral("101"));
    EXPECT_EQ(alan(belge.page(0), "FLD_BOLUMU"), QStringLiteral("Bilişim / Web"));
    EXPECT_EQ(alan(belge.page(0), "LBL_ISLETME"), QStringLiteral("Alfa Yapı"));
    const report::Page& cem = belge.page(1);
    // The tracking form takes the workplace from the grid row, so it survives the deletion, while
    // the four student fields below come from the record and go empty. The cover differs here, as
    // it leaves the workplace empty too.
    EXPECT_EQ(alan(cem, "LBL_ISLETME"), QStringLiteral("Kapanan Yer"));
    for (const char* ad : {"FLD_ADISOYADI", "FLD_SINIFI", "FLD_NUMARASI", "FLD_BOLUMU"})
        EXPECT_EQ(alan(cem, ad), QString()) << ad;
    // 22 rows of six empty cells under the headings.
    EXPECT_EQ(belge.page(0).findAll(QStringLiteral("HUCRE_22_6")).size(), 1u);
}

TEST_F(IsDosyasi, SinifliPencereListelerSiralarVeTakipFormunuBasar)
{
    // The one window takes the whole path: tick a class, list, tick all, sort by clicking
    // headings, untick one, print.
    islem_takip_formu w;
    w.show();
    // The untrimmed class list keeps " 11A" as it is stored; the trimmed tick still lists.
    ASSERT_EQ(w.v2()->maxRows(), 1);
    EXPECT_EQ(w.v2()->text(1, 2), QStringLiteral(" 11A"));
    w.v2()->setText(1, 1, QStringLiteral("1"));
    tikla(w, "Command5");
    ASSERT_EQ(w.v1()->maxRows(), 2);
    // The insurance start date, stored as 16092024, is shown with dots.
    EXPECT_EQ(w.v1()->text(1, 9), QStringLiteral("16.09.2024"));
    // Field and branch are joined with a slash; Cem has no branch, so in the next row the field
    // stands alone without one.
    EXPECT_EQ(w.v1()->text(1, 7), QStringLiteral("Bilişim / Web"));
    EXPECT_EQ(w.v1()->text(2, 7), QStringLiteral("Bilişim"));
    tikla(w, "Command3"); // the student grid's select-all in this window
    EXPECT_EQ(IsaretliSatirlar(*w.v1()), QList<int>({1, 2}));
    // The header counts sections from 0 and the grid columns from 1, so column 8 is section 7.
    // Sorting by workplace puts "Alfa Yapı" before "Kapanan Yer".
    Q_EMIT w.v1()->table()->horizontalHeader()->sectionClicked(8 - 1);
    EXPECT_EQ(w.v1()->text(1, 8), QStringLiteral("Alfa Yapı"));
    // Sorting by first name makes sure that row 1 is Ali before it is unticked, which leaves Cem
    // as the one page.
    Q_EMIT w.v1()->table()->horizontalHeader()->sectionClicked(3 - 1);
    EXPECT_EQ(w.v1()->text(1, 3), QStringLiteral("Ali"));
    w.v1()->setText(1, 1, QStringLiteral("0"));
    const QList<report::Document> belgeler = onizlemeler([&] { tikla(w, "Command2"); });
    ASSERT_EQ(belgeler.size(), 1);
    EXPECT_EQ(alanlar(belgeler.at(0), "FLD_ADISOYADI"), QStringList{QStringLiteral("Cem Kaya")});
}

TEST_F(IsDosyasi, GunlukIsaretliAlanBasinaSayfaProjeFormuTekSayfaSinifSecenegiYalnizSinifliForm)
{
    // The loop variable hides the alan() helper inside this loop. The three fields must be stored
    // before the window opens, as its grid is checked right after show().
    for (const char* alan : {"Bilişim", "Muhasebe", "Tekstil"})
        ogrenciDb().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES (?)"),
                            {QString::fromUtf8(alan)});
    ogrenci_is_gunlugu w;
    w.show();
    grid::SpreadGrid& g = *w.v1();
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(w.wokul_adi()->text(), QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi"));
    // The date is free text and not a parsed date, so a form with blanks to fill in by hand is
    // printed as typed.
    w.wtarih()->setText(QStringLiteral("__.__.2025"));

    // No field ticked: a preview without pages.
    QList<report::Document> belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    EXPECT_TRUE(belgeler.at(0).isEmpty());

    // Enter adds an empty, unticked row; ticked, it gives a page with an empty department.
    g.goToCell(3, 3);
    // sendEvent delivers the key at once, so the new row can be counted on the next line without
    // running the event loop.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(g.table(), &enter);
    ASSERT_EQ(g.maxRows(), 4);
    EXPECT_FALSE(IsaretliMi(g, 4));
    // Row 2, "Muhasebe", stays unticked, so the pages skip from "Bilişim" to "Tekstil" and then to
    // the added row.
    g.setText(1, 1, QStringLiteral("1"));
    g.setText(3, 1, QStringLiteral("1"));
    g.setText(4, 1, QStringLiteral("1"));
    belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    EXPECT_EQ(alanlar(belgeler.at(0), "FLD_BOLUM"),
              QStringList({QStringLiteral("Bilişim"), QStringLiteral("Tekstil"), QString()}));
    // QStringList(3, text) is the same text three times, one for each page.
    EXPECT_EQ(alanlar(belgeler.at(0), "FLD_TARIH"), QStringList(3, QStringLiteral("__.__.2025")));
    EXPECT_EQ(alanlar(belgeler.at(0), "LBL_KURUM"),
              QStringList(3, QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi")));

    // Form 7/a: one page whatever is ticked; the class option then prints its sheet alone.
    EXPECT_TRUE(w.Check1()->isHidden());
    w.Option2()->click();
    EXPECT_FALSE(w.Check1()->isHidden());
    belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    // Three rows are still ticked from the diary part, so a single page shows that this form
    // ignores the grid.
    ASSERT_EQ(belgeler.at(0).pageCount(), 1);
    EXPECT_EQ(belgeler.at(0).page(0).reportName, ProjeFormuRaporAdi());
    w.Check1()->click();
    // Ticking the class box also releases the option that made it appear, which is how its own
    // sheet is chosen for the print.
    EXPECT_FALSE(w.Option2()->isChecked());
    belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    ASSERT_EQ(belgeler.at(0).pageCount(), 1);
    EXPECT_EQ(belgeler.at(0).page(0).reportName, SinifliProjeFormuRaporAdi());
    EXPECT_TRUE(belgeler.at(0).page(0).texts().contains(QStringLiteral(" Sınıfı :")));
    // Back to the diary: the class option is cleared and hidden.
    w.Option1()->click();
    // Hiding alone would not do: a box left ticked out of sight could still select the class
    // sheet.
    EXPECT_FALSE(w.Check1()->isChecked());
    EXPECT_TRUE(w.Check1()->isHidden());
}

TEST_F(IsDosyasi, HerCikisYoluVeritabanlariniKapatir)
{
    using Fabrika = std::function<QDialog*()>;
    // Factories and not ready windows, because a window can be left just once: four windows and
    // three ways out take twelve new ones. The name is that of the window's own close button.
    const std::pair<const char*, Fabrika> pencereler[] = {
        {"Command1", [] { return new ogrenci_tanitim_karti; }},
        {"Command1", [] { return new ogrenci_isdosyasi; }},
        {"Command1", [] { return new islem_takip_formu; }},
        {"Command1_0", [] { return new ogrenci_is_gunlugu; }},
    };
    // The ways out are the close button, the Escape key and closing the window itself. They share
    // one signature, so the last two ignore the button name.
    const std::function<void(QDialog&, const char*)> yollar[] = {
        [](QDialog& w, const char* dugme) { tikla(w, dugme); },
        [](QDialog& w, const char*) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &esc);
        },
        [](QDialog& w, const char*) { w.close(); },
    };
    for (const auto& [dugme, fabrika] : pencereler) {
        for (int yol = 0; yol < 3; ++yol) {
            // The test owns the window, so it must still exist after closing for the checks below
            // and must not delete itself.
            std::unique_ptr<QDialog> w(fabrika());
            // Names the window and the way, 0 to 2, in a failure message.
            SCOPED_TRACE(w->objectName().toStdString() + " " + std::to_string(yol));
            w->show();
            // Without this check a database that was closed beforehand would make the test pass
            // for the wrong reason.
            ASSERT_TRUE(acikVeritabanlari().gVeritabaniAcik);
            yollar[yol](*w, dugme);
            EXPECT_FALSE(w->isVisible());
            EXPECT_FALSE(acikVeritabanlari().gVeritabaniAcik);
            // The way out has just closed the databases, and the next round needs them open again.
            VeritabaniAc();
        }
    }
}

} // namespace
} // namespace nuvri::test::ogrenci
