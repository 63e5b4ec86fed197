// The lists by workplace: the window's listing and sort table, a page group per workplace
// numbered from 1, the footer summary by field (totals in row 9, or row 10 from nine fields
// on) and the blank list.
#include "students/lists/IsletmeBazListe.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/documents/BelgeTesti.h"
#include "tests/students/lists/ListeTesti.h"
#include "tests/support/IsletmeAdiYazimlari.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// The tests follow the lists by workplace from the stored students, through the window's two
// grids, to pages with a summary by field. SetUp stores two workplaces and five students, one of
// whom has left. The listed rows and the summary have different sources: the rows come from the
// grid, while the summary counts the students stored for the workplace. The totals can therefore
// be larger than the number of rows above them. Two tests call the report handlers without the
// window, and one calls the counting function alone.
class IsletmeBazListe : public BelgeTesti {
protected:
    void SetUp() override
    {
        BelgeTesti::SetUp();
        isletmeEkle(QStringLiteral("Alfa Yapı"), QStringLiteral("Sanayi Sitesi 4. Blok"));
        isletmeEkle(QStringLiteral("Beta Ltd"), QStringLiteral("Liman Yolu 3"));
        // Alfa has two students in Bilişim, a girl and a boy, so that one field has both counts.
        // Beta repeats the field, which would show counts carried over from Alfa's page.
        yaz("5", "Ali", "Zor", "Alfa Yapı", "Bilişim", "K", "");
        yaz("3", "Can", "Ak", "Alfa Yapı", "Bilişim", "E", "01012025");
        yaz("4", "Cem", "Bal", "Alfa Yapı", "Elektrik", "E", "");
        yaz("6", "Ece", "Ay", "Alfa Yapı", "Muhasebe", "K", "");
        yaz("7", "Nur", "Er", "Beta Ltd", "Bilişim", "K", "");
    }
    static void yaz(const char* no, const char* adi, const char* soyadi, const char* isletme,
                    const char* alan, const char* cinsiyet, const char* ayrilis)
    {
        QVariantMap m = ogrenci(QString::fromUtf8(no), QString::fromUtf8(adi),
                                QString::fromUtf8(soyadi), QString(), QStringLiteral("11A"));
        m.insert(QStringLiteral("ogr_bolum_adi"), QString::fromUtf8(alan));
        m.insert(QStringLiteral("ogr_cinsiyeti"), QString::fromUtf8(cinsiyet));
        m.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), QString::fromUtf8(isletme));
        m.insert(QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi"), QString::fromUtf8(ayrilis));
        ogrenciEkle(m);
    }
    static QStringList numaralar(const grid::SpreadGrid& g)
    {
        QStringList s;
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            s << g.text(satir, liste_sutunu::Numara);
        return s;
    }
    // The summary fields are named by a letter and a row, so 'B' reads B1, B2 and so on, down to
    // B10 unless told otherwise.
    static QStringList ozetSutunu(const report::Page& sayfa, char harf, int satirlar = 10)
    {
        QStringList s;
        for (int satir = 1; satir <= satirlar; ++satir)
            s << alan(sayfa, QStringLiteral("%1%2").arg(QLatin1Char(harf)).arg(satir).toLatin1().constData());
        return s;
    }
};

TEST_F(IsletmeBazListe, PencereListelerSiralarVeIsletmeBasinaSayfaBasar)
{
    ogrenci_listesi_isletmebaz w;
    w.show();
    ASSERT_EQ(w.v2()->maxRows(), 2);
    EXPECT_EQ(w.v2()->text(1, 3), QStringLiteral("Sanayi Sitesi 4. Blok"));
    // Column 1 holds the mark. Only students of marked workplaces are listed, so both rows are
    // marked before the click.
    w.v2()->setText(1, 1, QStringLiteral("1"));
    w.v2()->setText(2, 1, QStringLiteral("1"));
    tikla(w, "Command2");
    // Student 3 has left and is not listed. The others come by number and not in the order they
    // were stored, which began with 5.
    EXPECT_EQ(numaralar(*w.v1()), metinler({"4", "5", "6", "7"}));
    EXPECT_EQ(w.v1()->text(1, IsletmeBazCinsiyetSutunu), QStringLiteral("E"));

    // Surname order, then with "İşletme Bazında" the workplace first.
    tikla(w, "op3");
    // The surnames are Ay, Bal, Er, Zor. Er works at Beta, so the Alfa students are split around
    // her.
    EXPECT_EQ(numaralar(*w.v1()), metinler({"6", "4", "7", "5"}));
    tikla(w, "isletbaz");
    // The sort is started again with the option on. Now Zor comes before Er, because Alfa goes
    // first as a whole, and each workplace forms one unbroken run for its page.
    tikla(w, "op3");
    EXPECT_EQ(numaralar(*w.v1()), metinler({"6", "4", "5", "7"}));

    const QList<report::Document> belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    ASSERT_EQ(belge.pageCount(), 2);
    // Alfa prints three rows and Beta starts again from 1.
    EXPECT_EQ(tumAlanlar(belge, "TXT_SIRA"), metinler({"1", "2", "3", "1"}));
    EXPECT_EQ(alanlar(belge, "TXT_ISLETME"), metinler({"Alfa Yapı", "Beta Ltd"}));
    EXPECT_EQ(alan(belge.page(0), "adres1"), QStringLiteral("Sanayi Sitesi 4. Blok"));
    // Three fields and the totals in row 9, the one who left counted too.
    EXPECT_EQ(ozetSutunu(belge.page(0), 'B'),
              metinler({"Bilişim", "Elektrik", "Muhasebe", "", "", "", "", "", "", ""}));
    // The girl is student 5. The boy who makes the field's total 2 is student 3, who has no row on
    // this page.
    EXPECT_EQ(alan(belge.page(0), "K1"), QStringLiteral("Kız:1"));
    EXPECT_EQ(alan(belge.page(0), "T1"), QStringLiteral("Toplam:2"));
    // The girls are students 5 and 6 and the boys 3 and 4. That gives four in all against three
    // printed rows.
    EXPECT_EQ(alan(belge.page(0), "K9"), QStringLiteral("TOPL.KIZ:2"));
    EXPECT_EQ(alan(belge.page(0), "E9"), QStringLiteral("TOPL.ERKEK:2"));
    EXPECT_EQ(alan(belge.page(0), "T9"), QStringLiteral("GENEL TOPL:4"));
    // The next workplace's page keeps nothing of the first one's rows.
    EXPECT_EQ(ozetSutunu(belge.page(1), 'B'),
              metinler({"Bilişim", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(alan(belge.page(1), "T9"), QStringLiteral("GENEL TOPL:1"));

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    for (const char* beklenen : {"İŞLETME ADRESİ", "Sanayi Sitesi 4. Blok", "TOPL.KIZ:2", "Zor"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;
}

// With nine fields, row 9 is needed for the ninth field and the totals move down to row 10. With
// eleven, the rows still end at the ninth field, but the totals count the students of all eleven.
TEST_F(IsletmeBazListe, DokuzVeUzeriAlandaToplamlarOnuncuSatirda)
{
    for (const int alanSayisi : {9, 11}) {
        SCOPED_TRACE(alanSayisi);
        // Removes the students from SetUp and from the round before, so the totals equal the
        // number of fields.
        ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
        for (int i = 1; i <= alanSayisi; ++i)
            yaz(QByteArray::number(i).constData(), "Ali", "Kaya", "Alfa Yapı",
                QByteArray("Alan ").append(QByteArray::number(10 + i)).constData(), "K", "");
        // One listed student is enough to make the page. The summary does not depend on the grid's
        // rows, only on the workplace set in the next line.
        auto g = listeIzgarasi({{QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("11A")}});
        g->setText(1, liste_sutunu::Isyeri, QStringLiteral("Alfa Yapı"));
        Act_IsletmeBaz isleyici(*g);
        const report::Document belge = calistir(Act_IsletmeBaz::raporAdi(), isleyici);
        ASSERT_EQ(belge.pageCount(), 1);
        const report::Page& sayfa = belge.page(0);
        EXPECT_EQ(alan(sayfa, "B9"), QStringLiteral("Alan 19"));
        EXPECT_EQ(alan(sayfa, "K9"), QStringLiteral("Kız:1"));
        EXPECT_EQ(alan(sayfa, "K10"), QStringLiteral("TOPL.KIZ:%1").arg(alanSayisi));
        EXPECT_EQ(alan(sayfa, "T10"), QStringLiteral("GENEL TOPL:%1").arg(alanSayisi));
    }
}

// The footer's fields count every student of the workplace, whichever letter case his copy of
// its name is typed in, the workplace chosen by either spelling; "INCE USTA" is not "İNCE USTA".
TEST_F(IsletmeBazListe, BaskaHarfleYazilanIsletmeninOgrencileriDeSayilir)
{
    // Writes each field as "name girls/boys", so that one comparison covers the fields, their
    // order and both counts.
    const auto ozet = [](const QString& isletme) {
        QStringList s;
        for (const AlanCinsiyetSayisi& a : IsletmeAlanSayilari(isletme))
            s << QStringLiteral("%1 %2/%3").arg(a.alan).arg(a.kiz).arg(a.erkek);
        return s;
    };
    int no = 100;
    for (const IsletmeAdiYazimi& y : kAyniIsletmeYazimlari) {
        // One student has the stored spelling and two have the typed one. Either spelling must
        // find all three; an exact comparison would find only the first for the stored one and
        // give "Bilişim 1/0".
        yaz(QByteArray::number(++no).constData(), "Ali", "Kaya", y.kayitli, "Bilişim", "K", "");
        yaz(QByteArray::number(++no).constData(), "Can", "Kaya", y.yazilan, "Bilişim", "E", "");
        yaz(QByteArray::number(++no).constData(), "Ece", "Kaya", y.yazilan, "Elektrik", "K", "");
        for (const char* ad : {y.kayitli, y.yazilan})
            EXPECT_EQ(ozet(QString::fromUtf8(ad)), (metinler({"Bilişim 1/1", "Elektrik 1/0"})))
                << ad;
    }
    // The student is stored under one spelling and the count is asked for the other. An empty
    // result shows that ignoring case does not merge the dotted and the dotless letter.
    yaz("200", "Nur", "Er", kBaskaIsletme.yazilan, "Bilişim", "K", "");
    EXPECT_TRUE(ozet(QString::fromUtf8(kBaskaIsletme.kayitli)).isEmpty());
}

TEST_F(IsletmeBazListe, BosListeOnDokuzSatirVeDokuzSatirlikOzet)
{
    Act_BosIsletmeBaz isleyici;
    const report::Document belge = calistir(Act_BosIsletmeBaz::raporAdi(), isleyici);
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& sayfa = belge.page(0);
    // The cells of a blank list have no text to compare, so the test looks for the items
    // themselves. Row 19 has an eighth cell and there is no row 20.
    EXPECT_EQ(sayfa.findAll(QStringLiteral("HUCRE_19_8")).size(), 1u);
    EXPECT_TRUE(sayfa.findAll(QStringLiteral("HUCRE_20_1")).empty());
    // The blank summary ends with row 9. Row 10 appears only when a workplace has nine or more
    // fields, and no workplace is given here.
    EXPECT_EQ(sayfa.findAll(QStringLiteral("T9")).size(), 1u);
    EXPECT_TRUE(sayfa.findAll(QStringLiteral("T10")).empty());
    EXPECT_TRUE(sayfa.texts().contains(QStringLiteral(" İŞLETME ADRESİ")));
}

} // namespace
} // namespace nuvri::test::ogrenci
