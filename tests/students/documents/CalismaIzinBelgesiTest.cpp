// The work-permit certificate: the one-query listing over classes and workplaces, the print
// list and the layout on the page model and through pdftotext.
#include "students/documents/CalismaIzinBelgesi.h"
#include "core/report/BelgeMetinleri.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/documents/Frm_OgrenciCalismaIzinBelgesi.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/documents/BelgeTesti.h"
#include "tests/support/IsletmeAdiYazimlari.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// The apostrophe would end a quoted SQL text early, so this name shows that workplace names travel
// as bound values or are escaped.
const QString kApostrof = QStringLiteral("Can'ın Fırını");

// Sets up two workplaces and four students, then opens the window. Zeki and Ali are in 11A, Cem
// and Banu in 12B; Ali works at the apostrophe workplace, the others at "Alfa Yapı", and Banu has
// left her job.
class CalismaIzinBelgesi : public BelgeTesti {
protected:
    void SetUp() override
    {
        BelgeTesti::SetUp();
        isletmeEkle(QStringLiteral("Alfa Yapı"), QString(), QStringLiteral("Mehmet Usta"));
        isletmeEkle(kApostrof);
        // With the mobile number emptied, this workplace has a landline alone, which is the case
        // where the contact number must fall back to K_Telefon.
        ogrenciDb().execute(QStringLiteral("UPDATE isletme_Bilgisi SET K_CepTel = '', "
                                           "K_Telefon = '0312 444 55 66' WHERE K_Adi = ?"),
                            {kApostrof});
        ogrenciDb().execute(QStringLiteral(
            "INSERT INTO IsletmeGunleri (IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay) "
            "VALUES ('3', 'Çarşamba, Perşembe, Cuma', '0011100')"));
        // The leading zeros are deliberate: the grid and the page are expected to show 123. Day
        // code 3 ties Zeki to the IsletmeGunleri row above.
        yaz(QStringLiteral("00123"), QStringLiteral("Zeki"), QStringLiteral("11A"),
            QStringLiteral("Alfa Yapı"),
            {{QStringLiteral("Ogr_Mernis"), QStringLiteral("12345678901")},
             {QStringLiteral("Ogr_CepTelAlanKodu"), QStringLiteral("0532")},
             {QStringLiteral("Ogr_CepTel"), QStringLiteral("111 22 33")},
             {QStringLiteral("Ogr_IsletmeGunKodu"), QStringLiteral("3")}});
        // Here 12A is the student number, not a class. Ali has a mobile number without an area
        // code, a landline with one, and working hours of his own.
        yaz(QStringLiteral("12A"), QStringLiteral("Ali"), QStringLiteral("11A"), kApostrof,
            {{QStringLiteral("Ogr_CepTel"), QStringLiteral("555 00 11")},
             {QStringLiteral("Ogr_TelAlanKodu"), QStringLiteral("0312")},
             {QStringLiteral("Ogr_Telefon"), QStringLiteral("222 33 44")},
             {QStringLiteral("Ogr_Isletme_Saatleri"), QStringLiteral("09:00 - 16:00")}});
        yaz(QStringLiteral("7"), QStringLiteral("Cem"), QStringLiteral("12B"),
            QStringLiteral("Alfa Yapı"));
        // The leaving date, stored as 01032025, keeps Banu out of the list until Chk_Ayrilan is
        // ticked.
        yaz(QStringLiteral("8"), QStringLiteral("Banu"), QStringLiteral("12B"),
            QStringLiteral("Alfa Yapı"),
            {{QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), QStringLiteral("01032025")}});
        // Opened after the rows are written because the window lists the classes at construction;
        // one added later does not appear until a new window is made.
        m_pencere = std::make_unique<Frm_OgrenciCalismaIzinBelgesi>();
        m_pencere->show();
    }
    void TearDown() override
    {
        // The window has to go before the base class takes down what it works on.
        m_pencere.reset();
        BelgeTesti::TearDown();
    }
    // Stores a student with the surname Kaya. The extra fields are inserted last, so they replace
    // a default that has the same key; keys are compared with their letter case.
    static void yaz(const QString& no, const QString& adi, const QString& sinif,
                    const QString& isletme, const QVariantMap& ek = {})
    {
        QVariantMap m = ogrenci(no, adi, QStringLiteral("Kaya"));
        m.insert(QStringLiteral("Ogr_Sinif"), sinif);
        m.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), isletme);
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            m.insert(it.key(), it.value());
        ogrenciEkle(m);
    }
    Frm_OgrenciCalismaIzinBelgesi& w() { return *m_pencere; }
    // Ticks the rows whose second column equals the key exactly. A key that is not listed ticks
    // nothing, and an empty tick set means no filter, so a misspelt key widens the result instead
    // of emptying it.
    static void isaretle(grid::SpreadGrid& g, const QString& anahtar)
    {
        for (int s = 1; s <= g.maxRows(); ++s)
            if (g.text(s, 2) == anahtar)
                g.setText(s, 1, QStringLiteral("1"));
    }
    // Reads a column of the student grid from top to bottom; comparing it with a list therefore
    // checks the row order as well as the texts.
    QStringList sutun(int no)
    {
        QStringList sonuc;
        for (int s = 1; s <= w().v1()->maxRows(); ++s)
            sonuc << w().v1()->text(s, no);
        return sonuc;
    }

    std::unique_ptr<Frm_OgrenciCalismaIzinBelgesi> m_pencere;
};

TEST_F(CalismaIzinBelgesi, SuzgeclerBirlikteDaraltirHicIsaretYoksaHerkesAdaGore)
{
    // In the third case class 11A holds Ali and Zeki while "Alfa Yapı" holds Zeki and Cem; both
    // filters apply together, so Zeki alone remains.
    const struct {
        QStringList siniflar;
        QStringList isletmeler;
        bool ayrilanlar;
        QStringList adlar;
    } durumlar[] = {
        {{},
         {},
         false,
         {QStringLiteral("Ali Kaya"), QStringLiteral("Cem Kaya"), QStringLiteral("Zeki Kaya")}},
        {{},
         {},
         true,
         {QStringLiteral("Ali Kaya"), QStringLiteral("Banu Kaya"), QStringLiteral("Cem Kaya"),
          QStringLiteral("Zeki Kaya")}},
        {{QStringLiteral("11A")},
         {QStringLiteral("Alfa Yapı")},
         false,
         {QStringLiteral("Zeki Kaya")}},
        {{}, {kApostrof}, false, {QStringLiteral("Ali Kaya")}},
        {{QStringLiteral("12B")},
         {},
         true,
         {QStringLiteral("Banu Kaya"), QStringLiteral("Cem Kaya")}},
    };
    for (const auto& d : durumlar) {
        // The same window serves all the cases, so the ticks of the previous case are cleared in
        // both the class grid v3 and the workplace grid v2.
        for (grid::SpreadGrid* g : {w().v3(), w().v2()})
            for (int s = 1; s <= g->maxRows(); ++s)
                g->setText(s, 1, QStringLiteral("0"));
        for (const QString& s : d.siniflar)
            isaretle(*w().v3(), s);
        for (const QString& i : d.isletmeler)
            isaretle(*w().v2(), i);
        w().Chk_Ayrilan()->setChecked(d.ayrilanlar);
        tikla(w(), "Command2");
        EXPECT_EQ(sutun(izin_sutunu::AdSoyad), d.adlar)
            << d.siniflar.join(u',').toStdString() << d.isletmeler.join(u',').toStdString();
    }
}

// A ticked workplace takes the students whose copy of its name is typed in another letter case
// too; "INCE USTA" is another workplace than "İNCE USTA".
TEST_F(CalismaIzinBelgesi, IsaretliIsletmeBaskaHarfleYazilmisOgrencileriDeAlir)
{
    // Asks the listing directly, without the window and without a class filter, and keeps just the
    // student numbers.
    const auto numaralar = [](const QString& isletme) {
        QStringList n;
        for (const QStringList& satir : CalismaIzniOgrencileri({}, {isletme}, true))
            n << satir.value(izin_sutunu::Numara - 1);
        return n;
    };
    int no = 100;
    for (const IsletmeAdiYazimi& y : kAyniIsletmeYazimlari) {
        // Taken before the two increments below: with no at 100 this expects 101 and 102, the
        // numbers the next two students get. The following spelling starts from 102 and uses 103
        // and 104.
        const QStringList beklenen{QString::number(no + 1), QString::number(no + 2)};
        yaz(QString::number(++no), QStringLiteral("Ali"), QStringLiteral("11A"),
            QString::fromUtf8(y.kayitli));
        // The second student's copy has the other spelling plus a trailing space, which must not
        // keep it from matching.
        yaz(QString::number(++no), QStringLiteral("Can"), QStringLiteral("11A"),
            QString::fromUtf8(y.yazilan) + u' ');
        // The match has to work both ways, so each of the two spellings is asked for in turn and
        // must find both students.
        for (const char* ad : {y.kayitli, y.yazilan})
            EXPECT_EQ(numaralar(QString::fromUtf8(ad)), beklenen) << ad;
    }
    yaz(QStringLiteral("200"), QStringLiteral("Nur"), QStringLiteral("11A"),
        QString::fromUtf8(kBaskaIsletme.yazilan));
    // Student 200 is stored under the other spelling of this pair, so a match that folds the
    // letters too far would return that number here.
    EXPECT_TRUE(numaralar(QString::fromUtf8(kBaskaIsletme.kayitli)).isEmpty());
}

// The number is listed and printed as a number; one that is not all digits, and none, stay as
// they are rather than naming another student's number or 0.
TEST_F(CalismaIzinBelgesi, NumaraSayiOlarakListelenirHarfliVeBosNumaraOlduguGibi)
{
    // Spaces around the number go, and leading zeros go when the rest is digits: "   0000042"
    // becomes 42 and "000" becomes 0. "012B" keeps its zero because of the letter. The names are
    // in alphabetical order, the order of the listing, so row i belongs to case i.
    const struct {
        const char* saklanan;
        const char* ad;
        const char* listelenen;
    } durumlar[] = {
        {"   0000042", "Can", "42"}, {"000", "Ece", "0"},   {"12", "Nur", "12"},
        {"012B", "Oya", "012B"},     {" 7B ", "Tan", "7B"}, {"", "Ufuk", ""},
    };
    for (const auto& d : durumlar)
        yaz(QString::fromLatin1(d.saklanan), QString::fromLatin1(d.ad), QStringLiteral("9Z"),
            QStringLiteral("Alfa Yapı"));
    // Class 9Z exists in this test alone, which keeps the fixture's own students out of the
    // result.
    const QList<QStringList> satirlar = CalismaIzniOgrencileri({QStringLiteral("9Z")}, {}, false);
    // Must stop the test on a mismatch, because the loop below uses the row index to read
    // durumlar.
    ASSERT_EQ(satirlar.size(), static_cast<qsizetype>(std::size(durumlar)));
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        SCOPED_TRACE(durumlar[i].saklanan);
        EXPECT_EQ(satirlar.at(i).value(izin_sutunu::AdSoyad - 1),
                  QString::fromLatin1(durumlar[i].ad) + QStringLiteral(" Kaya"));
        EXPECT_EQ(satirlar.at(i).value(izin_sutunu::Numara - 1),
                  QString::fromLatin1(durumlar[i].listelenen));
    }

    m_pencere = std::make_unique<Frm_OgrenciCalismaIzinBelgesi>(); // lists the new class
    m_pencere->show();
    isaretle(*w().v3(), QStringLiteral("9Z"));
    tikla(w(), "Command2");
    ASSERT_EQ(w().v1()->maxRows(), static_cast<int>(std::size(durumlar)));
    // Row 1 is Can, first by name, so the page must show the stored "   0000042" as 42.
    w().v1()->setText(1, 1, QStringLiteral("1"));
    const QList<report::Document> onizleme = onizlemeler([&] { tikla(w(), "devam"); });
    ASSERT_EQ(onizleme.size(), 1);
    EXPECT_EQ(alanlar(onizleme.at(0), "FLD_OGRENCI_SINIF_NO"),
              QStringList{QStringLiteral("9Z / 42")});
}

TEST_F(CalismaIzinBelgesi, SatirSaklananMetinleriVeTelefonlariTasir)
{
    // Nothing is ticked, so the three students who have not left are listed.
    tikla(w(), "Command2");
    ASSERT_EQ(sutun(izin_sutunu::AdSoyad).size(), 3);
    // Ali, Cem, Zeki.
    EXPECT_EQ(sutun(izin_sutunu::Numara),
              (QStringList{QStringLiteral("12A"), QStringLiteral("7"), QStringLiteral("123")}));
    EXPECT_EQ(sutun(izin_sutunu::Tc),
              (QStringList{QString(), QString(), QStringLiteral("12345678901")}));
    // The mobile number comes first, then the landline after a slash, each with its area code if
    // there is one. Zeki has one number and Cem none, and in both cases the slash is left out.
    EXPECT_EQ(sutun(izin_sutunu::Telefon),
              (QStringList{QStringLiteral("555 00 11 / 0312 222 33 44"), QString(),
                           QStringLiteral("0532 111 22 33")}));
    // Ali and Cem have no day code, so their cells stay empty.
    EXPECT_EQ(sutun(izin_sutunu::Gunler),
              (QStringList{QString(), QString(), QStringLiteral("Çarşamba, Perşembe, Cuma")}));
    EXPECT_EQ(sutun(izin_sutunu::Yetkili), (QStringList{QString(), QStringLiteral("Mehmet Usta"),
                                                        QStringLiteral("Mehmet Usta")}));
    // The workplace's mobile number is preferred. Ali's workplace had its mobile emptied in SetUp,
    // so its landline appears instead.
    EXPECT_EQ(sutun(izin_sutunu::YetkiliTelefonu),
              (QStringList{QStringLiteral("0312 444 55 66"), QStringLiteral("0532 111 22 33"),
                           QStringLiteral("0532 111 22 33")}));
}

TEST_F(CalismaIzinBelgesi, IsaretlilerIzgaraSirasiylaBirerSayfaVarsayilanSaatlerleBasilir)
{
    tikla(w(), "Command2");
    // Sorted by name, descending: the pages follow the grid at "Liste Al".
    w().v1()->sortRows({{izin_sutunu::AdSoyad, false}});
    // Ticked after the sort. All three rows are set, so the order of the pages can come from the
    // grid alone.
    for (int s = 1; s <= 3; ++s)
        w().v1()->setText(s, 1, QStringLiteral("1"));
    const QList<report::Document> onizleme = onizlemeler([&] { tikla(w(), "devam"); });
    ASSERT_EQ(onizleme.size(), 1);
    const report::Document& belge = onizleme.at(0);
    ASSERT_EQ(belge.pageCount(), 3);
    EXPECT_EQ(alanlar(belge, "FLD_OGRENCI_ADISOYADI"),
              (QStringList{QStringLiteral("Zeki Kaya"), QStringLiteral("Cem Kaya"),
                           QStringLiteral("Ali Kaya")}));
    EXPECT_EQ(alanlar(belge, "FLD_OGRENCI_SINIF_NO"),
              (QStringList{QStringLiteral("11A / 123"), QStringLiteral("12B / 7"),
                           QStringLiteral("11A / 12A")}));
    EXPECT_EQ(alanlar(belge, "FLD_OGRENCI_TCKIMLIKNO"),
              (QStringList{QStringLiteral("12345678901"), QString(), QString()}));
    // Cem and Zeki have no stored hours and get 08:30 - 17:30; Ali's own 09:00 - 16:00 must not be
    // replaced by that default.
    EXPECT_EQ(alanlar(belge, "FLD_OGRENCI_SAAT"),
              (QStringList{QStringLiteral("08:30 - 17:30"), QStringLiteral("08:30 - 17:30"),
                           QStringLiteral("09:00 - 16:00")}));
    EXPECT_EQ(alan(belge.page(0), "LBL_TARIH"),
              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

    const QString pdf = oturum().gProgramYolu + QStringLiteral("/izin.pdf");
    ASSERT_TRUE(report::writePdf(belge, pdf));
    // Wrapped lines become single spaces, so whole sentences can be searched for. The same step
    // closes the gap left by an empty day text, which is why "haftanın günleri" matches for Cem
    // and Ali.
    const QString metin = pdfText(pdf).simplified();
    for (const char* parca :
         {"ÇALIŞMA İZİN BELGESİ okulumuz tarafından haftanın Çarşamba, Perşembe, Cuma günleri ve "
          "08:30 - 17:30 saatleri için geçerli",
          "haftanın günleri ve 08:30 - 17:30 saatleri",
          "haftanın günleri ve 09:00 - 16:00 saatleri", "24.11.2020 tarih ve",
          "Gereğini bilgilerinize arz ederim.", "11A / 123", "Okul Müdürü"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
    EXPECT_EQ(pdfLayout(pdf).pages.size(), 3u);
    // The school's wording is not there yet: named once, ruled space in its place.
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    // One message covers the whole print of three pages, and it names the section that still has
    // to be written.
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(
        QStringLiteral("Çalışma izin belgesinin metni girilmemiş: AÇIKLAMA.\n")));
    EXPECT_TRUE(metin.contains(QStringLiteral("90757378-250.01.-E.17173289 sayılı ___")));
    // No square bracket may reach the paper.
    EXPECT_FALSE(metin.contains(u'['));

    // Once written, every later print carries it.
    QFile dosya(BelgeMetniDosyaYolu(QStringLiteral("CalismaIzinBelgesi")));
    // Append keeps what the file already holds and puts the new wording after it.
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly | QIODevice::Append));
    // The line break inside the sentence checks that wording spread over two lines still reads as
    // one sentence in the PDF.
    dosya.write(QStringLiteral("yazı gereği, okulumuz öğrencisine bu\nbelge verilmiştir;\n").toUtf8());
    // Closing writes out the buffered text; the next print could otherwise read the file without
    // it.
    dosya.close();
    // Drops the message of the first print, so that the emptiness check below speaks for the
    // second one alone.
    m_diyalog.clear();
    const QList<report::Document> yazili = onizlemeler([&] { tikla(w(), "devam"); });
    ASSERT_EQ(yazili.size(), 1);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    ASSERT_TRUE(report::writePdf(yazili.at(0), pdf));
    EXPECT_TRUE(pdfText(pdf).simplified().contains(
        QStringLiteral("E.17173289 sayılı yazı gereği, okulumuz öğrencisine bu belge verilmiştir; ÇALIŞMA İZİN "
                       "BELGESİ okulumuz tarafından haftanın Çarşamba")));

    // Nothing ticked: the preview opens with no page.
    for (int s = 1; s <= 3; ++s)
        w().v1()->setText(s, 1, QStringLiteral("0"));
    // An empty selection still shows one preview, so the size check guards the access to the first
    // document.
    const QList<report::Document> bos = onizlemeler([&] { tikla(w(), "devam"); });
    ASSERT_EQ(bos.size(), 1);
    EXPECT_EQ(bos.at(0).pageCount(), 0);
}

} // namespace
} // namespace nuvri::test::ogrenci
