// The student certificate: the window's listing, search and messages, and the layout on the
// page model and through pdftotext.
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/documents/OgrenciBelgesiRaporu.h"
#include "students/documents/frm_ogrenciBelgesi.h"
#include "students/records/OgrenciFoto.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/documents/BelgeTesti.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Tests the student certificate window from listing to print. The fixture stores four students,
// opens the window and leaves the rest to each test: tick a class, list its students, tick some of
// them, then print. Two routes lead to a document: clicking the window's print button and catching
// the preview, or running the report handler straight on the student grid. Both read the same
// grid, so a class has to be listed before anything can be ticked or printed. The identity number
// below ties the database row, the grid cell, the printed field and the photo path together.
const QString kTc = QStringLiteral("12345678901");

class OgrenciBelgesi : public BelgeTesti {
protected:
    // The base class goes first because the inserts need its database, and the window comes last
    // so that whatever it reads while opening already finds the students. The numbers 101 to 103
    // are deliberately out of name order (Şule, Ayşe, IŞIK), so a listing sorted by number would
    // not pass for one sorted by name. Student 104 sits in another class and must stay out of the
    // 11A listing.
    void SetUp() override
    {
        BelgeTesti::SetUp();
        yaz(QStringLiteral("101"), QStringLiteral("Şule"), QStringLiteral("Öz"),
            QStringLiteral("11A"),
            {{QStringLiteral("Ogr_Mernis"), kTc},
             {QStringLiteral("Ogr_Nufus_Baba_Adi"), QStringLiteral("Hasan")},
             {QStringLiteral("Ogr_Nufus_Ana_Adi"), QStringLiteral("Fatma")},
             {QStringLiteral("Ogr_Nufus_Dogum_Yeri"), QStringLiteral("Çorum")},
             {QStringLiteral("Ogr_Dogum_Tarihi"), QStringLiteral("05032008")},
             {QStringLiteral("Ogr_Bolum_Adi"), QStringLiteral("Bilişim")},
             {QStringLiteral("Ogr_Dali"), QStringLiteral("Web Programcılığı")}});
        yaz(QStringLiteral("102"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
            QStringLiteral("11A"));
        yaz(QStringLiteral("103"), QStringLiteral("IŞIK"), QStringLiteral("Tan"),
            QStringLiteral("11A"));
        yaz(QStringLiteral("104"), QStringLiteral("Ali"), QStringLiteral("Er"),
            QStringLiteral("12B"));
        m_pencere = std::make_unique<frm_ogrenciBelgesi>();
        m_pencere->show();
    }
    // Destroys the window before the base class takes its own setup down, the reverse of the order
    // in SetUp.
    void TearDown() override
    {
        m_pencere.reset();
        BelgeTesti::TearDown();
    }
    // Starts from the default record of ogrenci(), sets the class, then lays the extra columns
    // over it. QVariantMap::insert replaces an existing key, so an entry in ek wins over a default
    // and even over the class passed in.
    static void yaz(const QString& no, const QString& adi, const QString& soyadi,
                    const QString& sinif, const QVariantMap& ek = {})
    {
        QVariantMap m = ogrenci(no, adi, soyadi);
        m.insert(QStringLiteral("Ogr_Sinif"), sinif);
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            m.insert(it.key(), it.value());
        ogrenciEkle(m);
    }
    // Creates the folder first, since QImage::save does not make one. A failed ASSERT here returns
    // from this helper alone; the calling test goes on and fails at its own photo checks.
    static void resimYaz(const QString& yol)
    {
        QDir().mkpath(QFileInfo(yol).path());
        QImage resim(30, 40, QImage::Format_RGB32);
        resim.fill(Qt::darkBlue);
        ASSERT_TRUE(resim.save(yol, "JPG"));
    }
    frm_ogrenciBelgesi& w() { return *m_pencere; }
    grid::SpreadGrid& siniflar() { return *w().spr_sinif(); }
    grid::SpreadGrid& ogrenciler() { return *w().spr_ogrenci(); }
    // Ticks the class of that code and lists its students.
    void sinifGetir(const QString& sinif)
    {
        // Each row is set to the result of the comparison, so ticks left from an earlier call are
        // cleared. A code that matches no row leaves the grid without a tick, and the click then
        // lists nothing.
        for (int s = 1; s <= siniflar().maxRows(); ++s)
            siniflar().setChecked(s, 1, siniflar().text(s, 2) == sinif);
        tikla(w(), "Command1");
    }
    // Names in grid order, with rows hidden by a search included; gorunenler() is the counterpart
    // that leaves those out.
    QStringList adlar()
    {
        QStringList sonuc;
        for (int s = 1; s <= ogrenciler().maxRows(); ++s)
            sonuc << ogrenciler().text(s, 2);
        return sonuc;
    }
    QStringList gorunenler()
    {
        QStringList sonuc;
        for (int s = 1; s <= ogrenciler().maxRows(); ++s)
            if (!ogrenciler().isRowHidden(s))
                sonuc << ogrenciler().text(s, 2);
        return sonuc;
    }
    // Runs the report with a fresh handler on the grid as it stands now, bypassing the print
    // button and its check for ticked students. Calling it again therefore shows what changed
    // since the previous run.
    report::Document belgeler()
    {
        Ar_OgrenciBelgesi isleyici(ogrenciler());
        return calistir(Ar_OgrenciBelgesi::raporAdi(), isleyici);
    }

    // Held by pointer so that SetUp can create it after the data and TearDown can destroy it at a
    // chosen moment.
    std::unique_ptr<frm_ogrenciBelgesi> m_pencere;
};

TEST_F(OgrenciBelgesi, IsaretsizSinifVeOgrenciUyariVerirBaskiYok)
{
    tikla(w(), "Command1");
    EXPECT_EQ(ogrenciler().maxRows(), 0);
    sinifGetir(QStringLiteral("11A"));
    // 11A is listed by now but no student is ticked, so the click must end in a message instead of
    // a preview.
    const QList<report::Document> onizleme = onizlemeler([&] { tikla(w(), "btn_list"); });
    EXPECT_TRUE(onizleme.isEmpty());
    const QStringList m = mesajlar();
    // Exactly two messages: one from the first click without a class, one from the print without a
    // student. The successful listing between them adds none. The texts are compared by their
    // ending, which leaves room for a prefix.
    ASSERT_EQ(m.size(), 2);
    EXPECT_TRUE(m.at(0).endsWith(QStringLiteral("Lütfen en az bir sınıf seçiniz.")))
        << m.at(0).toStdString();
    EXPECT_TRUE(
        m.at(1).endsWith(QStringLiteral("Lütfen yazdırmak için en az bir öğrenci seçiniz.")))
        << m.at(1).toStdString();
}

TEST_F(OgrenciBelgesi, SinifinOgrencileriAdaGoreGelirTumuKutusuIsaretler)
{
    sinifGetir(QStringLiteral("11A"));
    EXPECT_EQ(adlar(), (QStringList{QStringLiteral("Ayşe Kaya"), QStringLiteral("IŞIK Tan"),
                                    QStringLiteral("Şule Öz")}));
    // Rows count from 1 and follow the name order checked above, which puts Şule third although
    // she was stored first.
    const int sule = 3;
    EXPECT_EQ(ogrenciler().text(sule, 3), kTc);
    // The date stays in its stored form of eight digits, without dots; the printed page shows it
    // the same way.
    EXPECT_EQ(ogrenciler().text(sule, 7), QStringLiteral("05032008"));
    EXPECT_EQ(ogrenciler().text(sule, 11), QStringLiteral("101"));
    EXPECT_EQ(ogrenciler().text(sule, 12),
              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(ogrenciler().text(sule, 13), QString()); // no photo file
    for (int s = 1; s <= 3; ++s)
        EXPECT_FALSE(ogrenciler().isChecked(s, 1));

    // click() emits clicked as a user's click would, whereas setChecked() on the box would emit
    // toggled alone.
    w().findChild<QCheckBox*>(QStringLiteral("chk_ogrenciler"))->click();
    for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(ogrenciler().isChecked(s, 1));
}

TEST_F(OgrenciBelgesi, AramaTurkceKucukHarfleKarsilastirirGizliIsaretliBasilir)
{
    sinifGetir(QStringLiteral("11A"));
    // The search text is trimmed and both sides are lowered by Turkish rules before a substring
    // match. "  Ş " becomes "ş" and finds all three names. IŞIK becomes "ışık", so "i" finds
    // nobody and "ı" finds that one row; plain lowering would give the opposite. The empty text
    // comes after a narrow search, so it also shows that hidden rows return.
    const struct {
        const char* aranan;
        QStringList gorunen;
    } durumlar[] = {
        {"ş", {QStringLiteral("Ayşe Kaya"), QStringLiteral("IŞIK Tan"), QStringLiteral("Şule Öz")}},
        {"  Ş ",
         {QStringLiteral("Ayşe Kaya"), QStringLiteral("IŞIK Tan"), QStringLiteral("Şule Öz")}},
        {"i", {}}, // the capital I of IŞIK lowers to ı
        {"ı", {QStringLiteral("IŞIK Tan")}},
        {"ÖZ", {QStringLiteral("Şule Öz")}},
        {"", {QStringLiteral("Ayşe Kaya"), QStringLiteral("IŞIK Tan"), QStringLiteral("Şule Öz")}},
    };
    for (const auto& d : durumlar) {
        w().txt_personelara()->setText(QString::fromUtf8(d.aranan));
        EXPECT_EQ(gorunenler(), d.gorunen) << d.aranan;
    }

    // Şule ticked, then hidden by a search: she still prints, Ayşe (shown, unticked) does not.
    ogrenciler().setChecked(3, 1, true);
    w().txt_personelara()->setText(QStringLiteral("ayş"));
    // Guards the premise of the check below: if the search had not hidden row 3, the print would
    // prove nothing about hidden rows.
    ASSERT_TRUE(ogrenciler().isRowHidden(3));
    const QList<report::Document> onizleme = onizlemeler([&] { tikla(w(), "btn_list"); });
    ASSERT_EQ(onizleme.size(), 1);
    ASSERT_EQ(onizleme.at(0).pageCount(), 1);
    EXPECT_EQ(alan(onizleme.at(0).page(0), "fld_adsoyad"), QStringLiteral("Şule Öz"));
}

TEST_F(OgrenciBelgesi, SayfaOgrencininSatiriFotografiVeValiligiBasar)
{
    ogrenciDb().execute(QStringLiteral("UPDATE SABIT_BILGILER SET SB_il_adi = 'Ankara'"));
    // The photo must exist before the class is listed, because the listing puts its path in column
    // 13 and leaves that cell empty when there is no file.
    resimYaz(OgrenciFotoYolu(kTc));
    sinifGetir(QStringLiteral("11A"));
    EXPECT_EQ(ogrenciler().text(3, 13), OgrenciFotoYolu(kTc));
    ogrenciler().setChecked(1, 1, true);
    ogrenciler().setChecked(3, 1, true);

    const report::Document belge = belgeler();
    ASSERT_EQ(belge.pageCount(), 2);
    // Pages count from 0 and follow the grid order of the ticked rows: row 1, Ayşe, is page 0 and
    // row 3, Şule, is page 1.
    const report::Page& sule = belge.page(1);
    const std::pair<const char*, QString> beklenen[] = {
        {"lbl_il", QStringLiteral("Ankara Valiliği")},
        {"fld_adsoyad", QStringLiteral("Şule Öz")},
        {"fld_tc", kTc},
        {"fld_babaadi", QStringLiteral("Hasan")},
        {"fld_anaadi", QStringLiteral("Fatma")},
        {"fld_dogumyeri", QStringLiteral("Çorum")},
        {"fld_dogumtarih", QStringLiteral("05032008")},
        {"fld_alan", QStringLiteral("Bilişim")},
        {"fld_dal", QStringLiteral("Web Programcılığı")},
        {"fld_sinif", QStringLiteral("11A")},
        {"fld_ogrencino", QStringLiteral("101")},
        {"lbl_aciklama1",
         QStringLiteral("Yukarıda açık kimliği yazılı Şule Öz okulumuzun devamlı öğrencisidir.")},
    };
    for (const auto& [ad, deger] : beklenen)
        EXPECT_EQ(alan(sule, ad), deger) << ad;
    // A missing item and an item without an image both count as no picture.
    const auto resimVar = [](const report::Page& sayfa) {
        const report::PageItem* oge = sayfa.find(QStringLiteral("Image1"));
        return oge && !oge->image.isNull();
    };
    EXPECT_TRUE(resimVar(sule));
    EXPECT_FALSE(resimVar(belge.page(0))); // Ayşe has no photo, and Şule's does not stay

    // A photo removed after the listing leaves the page without a picture.
    QFile::remove(OgrenciFotoYolu(kTc));
    // The grid still holds the old path in column 13, so this shows that the picture is loaded at
    // print time. The temporary document lives until the end of the full expression, long enough
    // for its page to be examined.
    EXPECT_FALSE(resimVar(belgeler().page(1)));

    const QString pdf = oturum().gProgramYolu + QStringLiteral("/belge.pdf");
    // Writes the document built earlier, while the photo still existed, and then looks for the
    // Turkish text in the file's extracted text.
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    for (const char* parca :
         {"ÖĞRENCİ BELGESİ", "Ankara Valiliği", "05032008", "Şule Öz",
          "Bu belge öğrencinin isteği üzerine düzenlenerek kendisine verilmiştir"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
}

TEST_F(OgrenciBelgesi, AyarSatiriYoksaValilikYalnizEkiyle)
{
    ogrenciDb().execute(QStringLiteral("UPDATE SABIT_BILGILER SET SB_il_adi = 'Ankara'"));
    EXPECT_EQ(ValilikMetni(), QStringLiteral("Ankara Valiliği"));
    ogrenciDb().execute(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    // With no settings row the province is empty and the suffix keeps its leading space.
    EXPECT_EQ(ValilikMetni(), QStringLiteral(" Valiliği"));
}

} // namespace
} // namespace nuvri::test::ogrenci
