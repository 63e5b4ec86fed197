// Students sharing a school number or an identity number: the two scans, the save (by number
// and names, keeping a stored identity number, all or nothing), the window's refusal without
// the write right, the printed list on the page model and in the PDF, and the collision a
// transfer from e-Okul leaves.
#include "tests/imports/ImportsTestSupport.h"

#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "eokul/aktarim/AR_CiftOlanNumaralar.h"
#include "eokul/aktarim/CiftNumaralar.h"
#include "eokul/aktarim/Frm_CiftOlanNumaralar.h"
#include "eokul/aktarim/OgrenciAktarimi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "tests/platform/report/PdfTools.h"

namespace nuvri::test {
namespace {

using namespace nuvri::eokul;

// Collects across all pages in page order; a name that occurs nowhere gives an empty list, which
// is how a report without detail rows is recognised.
QStringList metinler(const report::Document& belge, const char* ad)
{
    QStringList m;
    for (const report::Page& sayfa : belge.pages())
        for (const report::PageItem* o : sayfa.findAll(QString::fromLatin1(ad)))
            m << o->text;
    return m;
}

// Puts one row into one string: first name, surname, old number, old identity number, new number,
// new identity number. A closing bar, as in "Ali|Kaya|100|11111111110|990000001|", means there is
// no new identity number.
QStringList satirMetinleri(const std::vector<CiftNumaraSatiri>& satirlar)
{
    QStringList m;
    for (const CiftNumaraSatiri& s : satirlar)
        m << QStringList{s.adi, s.soyadi, s.eskiNo, s.eskiTc, s.yeniNo, s.yeniTc}.join(u'|');
    return m;
}

class CiftNumaraTesti : public IceAktarimTesti {
protected:
    // Sets up one case for each scan: Ali and Veli share number 100 under different names, while
    // Cem and Nur have different numbers but no identity number. The two rows of number 300 are
    // the counterexample, being one person written in two ways.
    void SetUp() override
    {
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"),
                  QStringLiteral("2023-2024"));
        ogrenci(QStringLiteral("100"), QStringLiteral("Ali"), QStringLiteral("Kaya"),
                QStringLiteral("11111111110"));
        ogrenci(QStringLiteral("100"), QStringLiteral("Veli"), QStringLiteral("Can"),
                QStringLiteral("22222222220"));
        ogrenci(QStringLiteral("99"), QStringLiteral("Cem"), QStringLiteral("Ak"), QString());
        ogrenci(QStringLiteral("98"), QStringLiteral("Nur"), QStringLiteral("Ay"), QString());
        // One combination of its number (written without the blanks in front): not listed.
        satirEkle(ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
                  {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("300")},
                   {QStringLiteral("Ogr_Adi"), QStringLiteral("Tek")},
                   {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Kişi")},
                   {QStringLiteral("Ogr_Mernis"), QStringLiteral("33333333330")}});
        // The same person again, now with the padded number and a blank after the surname. Both
        // rows also carry one identity number, so 300 has to stay out of the identity scan as well
        // as the number scan.
        ogrenci(QStringLiteral("300"), QStringLiteral("Tek"), QStringLiteral("Kişi "),
                QStringLiteral("33333333330"));
        // e-Okul knows Veli of number 100.
        satirEkle(ogrenciDb(), QStringLiteral("EOkulOgrenci"),
                  {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("100")},
                   {QStringLiteral("Ogr_Adi"), QStringLiteral("Veli")},
                   {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Can ")},
                   {QStringLiteral("Ogr_MernisNo"), QStringLiteral("44444444440")}});
    }

    // Stores the number right-aligned in ten characters, so "100" gets seven blanks in front. Rows
    // meant to have another form, like the first one of number 300, are inserted directly.
    void ogrenci(const QString& no, const QString& adi, const QString& soyadi, const QString& tc)
    {
        satirEkle(ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
                  {{QStringLiteral("Ogr_Numarasi"), OgrenciNumarasi10(no)},
                   {QStringLiteral("Ogr_Adi"), adi},
                   {QStringLiteral("Ogr_Soyadi"), soyadi},
                   {QStringLiteral("Ogr_Mernis"), tc}});
    }

    void devam(const QString& no, const QString& adi, const QString& soyadi)
    {
        satirEkle(ogrenciDb(), QStringLiteral("Ogrenci_Devamsizlik"),
                  {{QStringLiteral("D_Yil"), QStringLiteral("2024")},
                   {QStringLiteral("D_Ay_Kod"), QStringLiteral("3")},
                   {QStringLiteral("D_OgrNo"), OgrenciNumarasi10(no)},
                   {QStringLiteral("D_Ogr_Adi"), adi},
                   {QStringLiteral("D_Ogr_Soyadi"), soyadi}});
    }

    // Ordering by rowid keeps the order of insertion, so Ali and Veli are the first two entries,
    // and the numbers come back with their leading blanks.
    QStringList ogrenciler()
    {
        return satirlar(ogrenciDb(), QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Mernis "
                                                    "FROM OgrenciBilgisi ORDER BY rowid"));
    }
};

TEST_F(CiftNumaraTesti, TaramalarCiftleriListeler)
{
    // New numbers count up from 990000001 in list order. Veli's new identity number comes from the
    // e-Okul row, which matches although its surname is stored as "Can " with a blank; Ali has no
    // such row, so his stays empty.
    EXPECT_EQ(satirMetinleri(NumarasiAyniOlanlar(ogrenciDb())),
              (QStringList{QStringLiteral("Ali|Kaya|100|11111111110|990000001|"),
                           QStringLiteral("Veli|Can|100|22222222220|990000002|44444444440")}));
    // Without an identity number the two students share the empty one.
    EXPECT_EQ(satirMetinleri(TcKimlikNoAyniOlanlar(ogrenciDb())),
              (QStringList{QStringLiteral("Cem|Ak|99||99|"), QStringLiteral("Nur|Ay|98||98|")}));
}

// Number 100 belongs to two students, so the number alone cannot say whose related rows to change.
// The test gives each related table a row that needs a second key: the names for absences, the
// identity number for the other two.
TEST_F(CiftNumaraTesti, KayitNumaraVeAdlaYeniNumaralarVerir)
{
    devam(QStringLiteral("100"), QStringLiteral("Ali"), QStringLiteral("Kaya"));
    // Another student of that number, in another month.
    satirEkle(ogrenciDb(), QStringLiteral("Ogrenci_Devamsizlik"),
              {{QStringLiteral("D_Yil"), QStringLiteral("2024")},
               {QStringLiteral("D_Ay_Kod"), QStringLiteral("4")},
               {QStringLiteral("D_OgrNo"), OgrenciNumarasi10(QStringLiteral("100"))},
               {QStringLiteral("D_Ogr_Adi"), QStringLiteral("Zeki")},
               {QStringLiteral("D_Ogr_Soyadi"), QStringLiteral("Er")}});
    // This row carries no name; its identity number is what ties it to Ali.
    satirEkle(ogrenciDb(), QStringLiteral("Ogrenci_SGK"),
              {{QStringLiteral("ORENCI_NUMARASI"), OgrenciNumarasi10(QStringLiteral("100"))},
               {QStringLiteral("TC_KIMLIK_NO"), QStringLiteral("11111111110")},
               {QStringLiteral("YIL"), 2024}, {QStringLiteral("AY"), 3}});
    // Tied to Veli by his old identity number, which the same save replaces with 44444444440 in
    // his student row. The match therefore has to work with the old value.
    satirEkle(ogrenciDb(), QStringLiteral("Ogrenci_OncekiIsyerleri"),
              {{QStringLiteral("OGRENCI_NUMARASI"), OgrenciNumarasi10(QStringLiteral("100"))},
               {QStringLiteral("TC_KIMLIK_NO"), QStringLiteral("22222222220")}});

    const CiftNumaraKayitSonucu sonuc =
        CiftNumaralariKaydet(ogrenciDb(), NumarasiAyniOlanlar(ogrenciDb()));
    EXPECT_TRUE(sonuc.hata.isEmpty()) << sonuc.hata.toStdString();
    EXPECT_EQ(sonuc.degisen, 2);
    const QStringList sonra = ogrenciler();
    // Ali keeps his stored identity number: e-Okul has none for him.
    EXPECT_EQ(sonra.mid(0, 2),
              (QStringList{QStringLiteral(" 990000001|Ali|11111111110"),
                           QStringLiteral(" 990000002|Veli|44444444440")}));
    // Zeki's row has number 100 too, but his names match neither student, so it keeps its old
    // number.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT D_OgrNo, D_Ogr_Adi FROM "
                                                   "Ogrenci_Devamsizlik ORDER BY rowid")),
              (QStringList{QStringLiteral(" 990000001|Ali"), QStringLiteral("       100|Zeki")}));
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT ORENCI_NUMARASI FROM Ogrenci_SGK")),
              QStringList{QStringLiteral(" 990000001")});
    EXPECT_EQ(satirlar(ogrenciDb(),
                       QStringLiteral("SELECT OGRENCI_NUMARASI FROM Ogrenci_OncekiIsyerleri")),
              QStringList{QStringLiteral(" 990000002")});
    // Nothing shares a number now; a row left as it stands changes nothing.
    EXPECT_TRUE(NumarasiAyniOlanlar(ogrenciDb()).empty());
    // The identity scan still lists Cem and Nur, but proposes their own numbers (99 and 98) and no
    // identity number. With nothing to change, neither is counted.
    EXPECT_EQ(CiftNumaralariKaydet(ogrenciDb(), TcKimlikNoAyniOlanlar(ogrenciDb())).degisen, 0);
}

// The save goes through Ali first and fails at Veli, the only one with an absence row for the
// trigger to stop. RAISE(ABORT) undoes just the failing statement, so Ali's finished change
// disappears only if the whole save is one transaction.
TEST_F(CiftNumaraTesti, HataHicbirSeyiDegistirmez)
{
    devam(QStringLiteral("100"), QStringLiteral("Veli"), QStringLiteral("Can"));
    const QStringList once = ogrenciler();
    ogrenciDb().execute(QStringLiteral(
        "CREATE TRIGGER engel BEFORE UPDATE ON Ogrenci_Devamsizlik "
        "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    const CiftNumaraKayitSonucu sonuc =
        CiftNumaralariKaydet(ogrenciDb(), NumarasiAyniOlanlar(ogrenciDb()));
    // The error has to name the student at whom the save stopped.
    EXPECT_TRUE(sonuc.hata.contains(QStringLiteral("Veli"))) << sonuc.hata.toStdString();
    EXPECT_EQ(ogrenciler(), once);
}

TEST_F(CiftNumaraTesti, PencereYetkisizYazmazVeRaporuBasar)
{
    // The constructor already runs the number scan: the grid holds Ali and Veli without any
    // further call.
    Frm_CiftOlanNumaralar pencere;
    grid::SpreadGrid& g = *pencere.SPR_OGRENCI();
    ASSERT_EQ(g.maxRows(), 2);
    // Row 2 is Veli and column 6 the new identity number, the last of the six values in
    // satirMetinleri's order.
    EXPECT_EQ(g.text(2, 6), QStringLiteral("44444444440"));
    pencere.grab().save(m_tmp.file(QStringLiteral("Frm_CiftOlanNumaralar.png")));

    // The right is withdrawn only after the window has opened, so the refusal has to come from the
    // save itself.
    oturum().gYazmaHakki = false;
    const QStringList once = ogrenciler();
    pencere.kaydet_Click();
    EXPECT_EQ(ogrenciler(), once);
    EXPECT_TRUE(m_diyalog.messages().last().message.text.contains(
        QStringLiteral("Değişiklik yapma yetkiniz yok")));

    // Runs the report with the open window as its source. `tur` picks the heading: 0 for shared
    // school numbers, 1 for shared identity numbers.
    auto calistir = [&](int tur) {
        AR_CiftOlanNumaralar isleyici;
        isleyici.OBJ_FORM = &pencere;
        isleyici.TARAMA_TURU = tur;
        report::Report r(GomuluRaporDuzeni(QStringLiteral("eokul"), AR_CiftOlanNumaralar::raporAdi()),
                         &isleyici);
        return r.run();
    };
    const report::Document belge = calistir(0);
    EXPECT_EQ(metinler(belge, "LBL_BASLIK2"),
              QStringList{QStringLiteral("ÖĞRENCİ NUMARASI ÇİFT OLANLAR LİSTESİ")});
    EXPECT_EQ(metinler(belge, "FLD_1"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(metinler(belge, "FLD_2"),
              (QStringList{QStringLiteral("Ali Kaya"), QStringLiteral("Veli Can")}));
    EXPECT_EQ(metinler(belge, "FLD_5"),
              (QStringList{QStringLiteral("990000001"), QStringLiteral("990000002")}));
    const QString pdf = m_tmp.file(QStringLiteral("cift.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    // Reading the text back from the file shows that the Turkish capitals survive the PDF's fonts
    // as searchable text, which the page model alone cannot show.
    const QString metin = pdfText(pdf);
    EXPECT_TRUE(metin.contains(QStringLiteral("ÖĞRENCİ NUMARASI ÇİFT OLANLAR LİSTESİ")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Veli Can")));
    EXPECT_TRUE(metin.contains(QStringLiteral("44444444440")));

    // The database still holds Cem and Nur for the identity scan, yet no detail line may appear:
    // the report prints the rows of the grid, not a scan of its own. The heading is printed even
    // so.
    g.setMaxRows(0);
    const report::Document bos = calistir(1);
    EXPECT_EQ(metinler(bos, "LBL_BASLIK2"),
              QStringList{QStringLiteral("T.C. KİMLİK NUMARASI ÇİFT OLANLAR LİSTESİ")});
    EXPECT_TRUE(metinler(bos, "FLD_1").isEmpty());
}

TEST_F(CiftNumaraTesti, EOkuldanAktarimCakismayiBirakir)
{
    // Clears the fixture's students so that number 12 is the only one in play.
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
    ogrenciDb().execute(QStringLiteral("DELETE FROM EOkulOgrenci"));
    ogrenci(QStringLiteral("12"), QStringLiteral("Eski"), QStringLiteral("Öğrenci"),
            QStringLiteral("55555555550"));
    satirEkle(ogrenciDb(), QStringLiteral("EOkulKurum"),
              {{QStringLiteral("EOKUL_KURUM_KODU"), 1},
               {QStringLiteral("EOKUL_KURUM_ADI"), QStringLiteral("Okul")}});
    // The same number as the stored student but other names and another identity number, so the
    // transfer has to add a second student instead of updating the first. The institution code
    // refers to the row inserted just before.
    satirEkle(ogrenciDb(), QStringLiteral("EOkulOgrenci"),
              {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("12")},
               {QStringLiteral("Ogr_Adi"), QStringLiteral("Yeni")},
               {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Gelen")},
               {QStringLiteral("Ogr_MernisNo"), QStringLiteral("66666666660")},
               {QStringLiteral("EOKUL_KURUM_KODU"), 1}});
    EOkulOgrencileriniAktar(ogrenciDb(), EOkulOgrencileriniListele(ogrenciDb(), {}),
                            EOkulResimKlasoru(), m_tmp.file(QStringLiteral("Resimler")));
    // Both students now stand under 12. Yeni is known to e-Okul, so the proposed identity number
    // equals the stored one; Eski matches no e-Okul row by name and gets none.
    EXPECT_EQ(satirMetinleri(NumarasiAyniOlanlar(ogrenciDb())),
              (QStringList{QStringLiteral("Eski|Öğrenci|12|55555555550|990000001|"),
                           QStringLiteral("Yeni|Gelen|12|66666666660|990000002|66666666660")}));
}

} // namespace
} // namespace nuvri::test
