// The general workplace list: the rows of its print grid and the printed pages.
#include "tests/settings/workplaces/IsletmeTestVerisi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "settings/workplaces/IsletmeListesiRaporu.h"

#include <QFile>

#include <gtest/gtest.h>

namespace nuvri::test::isletme {
namespace {

// Three workplaces chosen to differ in what the list prints. Beta Makine has a type, a full
// address and two students, Alfa Yapı has neither a district nor students, and Çınar Mobilya has
// no type and one student. The tests prepare the rows with IsletmeListesiHazirla, change the ticks
// if needed, and pass them through the handler to the report.
class IsletmeListesiTesti : public IsletmeTesti {
protected:
    void SetUp() override
    {
        IsletmeTesti::SetUp();
        isletmeEkle(QStringLiteral("Beta Makine"), QStringLiteral("Konak"), 1);
        isletmeEkle(QStringLiteral("Alfa Yapı"));
        isletmeEkle(QStringLiteral("Çınar Mobilya"), QStringLiteral("Alsancak"));
        // The type is emptied after the insert, to show what the report prints when the column is
        // NULL.
        ogrenciDb().execute(QStringLiteral("UPDATE isletme_Bilgisi SET K_isletme_Tipi = NULL WHERE K_Adi = 'Çınar Mobilya'"));
        ogrenciDb().execute(QStringLiteral("UPDATE isletme_Bilgisi SET K_egitim_Sorumlusu = 'Usta Hasan', "
                                           "K_Telefon = '0232 111', K_Cadde = 'Atatürk', K_il = 'İzmir' "
                                           "WHERE K_Adi = 'Beta Makine'"));
        ogrenciEkle(QStringLiteral("0001"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta Makine"),
                    QStringLiteral("K"));
        // No sex is given for this student. The report has to count him as a boy, which the totals
        // below rely on.
        ogrenciEkle(QStringLiteral("0002"), QStringLiteral("Ali"), QStringLiteral("Er"), QStringLiteral("Beta Makine"));
        ogrenciEkle(QStringLiteral("0003"), QStringLiteral("Can"), QStringLiteral("Su"), QStringLiteral("Çınar Mobilya"),
                    QStringLiteral("E"));
    }
};

QStringList adlar(const QList<IsletmeYazdirmaSatiri>& satirlar)
{
    QStringList sonuc;
    for (const IsletmeYazdirmaSatiri& s : satirlar)
        sonuc << s.ad;
    return sonuc;
}

// Collects the texts of one named field, page by page, so the result holds one entry for each
// printed row. Comparing the whole list checks the number of rows as well as their content.
QStringList alanMetinleri(const report::Document& belge, const QString& alan)
{
    QStringList sonuc;
    for (const report::Page& sayfa : belge.pages())
        for (const report::PageItem* oge : sayfa.findAll(alan))
            sonuc << oge->text;
    return sonuc;
}

TEST_F(IsletmeListesiTesti, SiralamaVeOgrencisizIsletmeler)
{
    // The first argument sorts by district, the second leaves out workplaces without students.
    // With both off, the order is by name.
    EXPECT_EQ(adlar(IsletmeListesiHazirla(false, false)),
              (QStringList{QStringLiteral("Alfa Yapı"), QStringLiteral("Beta Makine"), QStringLiteral("Çınar Mobilya")}));
    // Without a district first, then by district and name.
    EXPECT_EQ(adlar(IsletmeListesiHazirla(true, false)),
              (QStringList{QStringLiteral("Alfa Yapı"), QStringLiteral("Çınar Mobilya"), QStringLiteral("Beta Makine")}));
    const QList<IsletmeYazdirmaSatiri> ogrencili = IsletmeListesiHazirla(false, true);
    EXPECT_EQ(adlar(ogrencili), (QStringList{QStringLiteral("Beta Makine"), QStringLiteral("Çınar Mobilya")}));
    // Rows arrive already ticked, so without any action by the user the whole list is printed.
    EXPECT_TRUE(ogrencili.front().secili);
    EXPECT_EQ(ogrencili.front().semt, QStringLiteral("Konak"));
}

TEST_F(IsletmeListesiTesti, IsaretliSatirlarSiraNumarasiylaPdfeBasilir)
{
    QList<IsletmeYazdirmaSatiri> satirlar = IsletmeListesiHazirla(false, false);
    satirlar[0].secili = false;  // Alfa Yapı is left out; the running numbers stay consecutive
    // The report receives the address of the handler, so the handler is declared first and
    // outlives the report.
    Act_IsletmeListesi_Genel isleyici(satirlar);
    report::Report rapor(IsletmeListesiDuzeni(), &isleyici);
    const report::Document belge = rapor.run();

    // Fatal on failure, because the front page is used further down.
    ASSERT_EQ(belge.pages().size(), 1u);
    EXPECT_EQ(rapor.layout().paper().code, static_cast<int>(report::PaperCode::Letter));
    EXPECT_EQ(alanMetinleri(belge, QStringLiteral("FLD_SIRA")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(alanMetinleri(belge, QStringLiteral("FLD_ISLETME_ADI")),
              (QStringList{QStringLiteral("Beta Makine"), QStringLiteral("Çınar Mobilya")}));
    // Type 1 prints as Kamu, and the NULL type of Çınar Mobilya prints as Özel.
    EXPECT_EQ(alanMetinleri(belge, QStringLiteral("FLD_ISLETME_TIPI")),
              (QStringList{QStringLiteral("Kamu"), QStringLiteral("Özel")}));
    // Beta Makine has one girl and the student without a sex, so it prints 1, 1 and 2. Çınar
    // Mobilya has one boy and prints 0, 1 and 1; a zero is printed, not left blank.
    EXPECT_EQ(alanMetinleri(belge, QStringLiteral("FLD_OGR_KIZ")), (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(alanMetinleri(belge, QStringLiteral("FLD_OGR_ERKEK")), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(alanMetinleri(belge, QStringLiteral("FLD_OGR_TOPLAM")), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    // value(0) gives an empty text when the field is missing, so the check fails cleanly instead
    // of reading past the end of the list.
    EXPECT_EQ(alanMetinleri(belge, QStringLiteral("FLD_YETKILI")).value(0), QStringLiteral("Usta Hasan"));
    EXPECT_EQ(alanMetinleri(belge, QStringLiteral("FLD_TELEFON")).value(0), QStringLiteral("0232 111"));
    // The address is joined from the parts that are filled in: street and district carry a short
    // label, the province has none. Empty parts leave neither a label nor a gap.
    EXPECT_EQ(alanMetinleri(belge, QStringLiteral("FLD_ADRES")).value(0), QStringLiteral("Cd:Atatürk Smt:Konak İzmir"));
    EXPECT_EQ(alanMetinleri(belge, QStringLiteral("LBL_BASLIK")), QStringList{QStringLiteral(" İŞLETME LİSTESİ")});
    EXPECT_FALSE(belge.pages().front().texts().contains(QStringLiteral("Alfa Yapı")));

    // The same document is now written out as a file. The start of the file and a minimum size are
    // checked, not the drawing, since the texts were compared above.
    const QString pdf = m_tmp.file(QStringLiteral("liste.pdf"));
    QString hata;
    ASSERT_TRUE(report::writePdf(belge, pdf, &hata)) << hata.toStdString();
    QFile dosya(pdf);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dosya.read(5).startsWith("%PDF"));
    EXPECT_GT(dosya.size(), 1000);
}

// With nothing ticked the report has no pages at all, not one page with just the title. An empty
// row list must give the same result.
TEST_F(IsletmeListesiTesti, IsaretliSatirYoksaRaporBostur)
{
    QList<IsletmeYazdirmaSatiri> satirlar = IsletmeListesiHazirla(false, false);
    for (IsletmeYazdirmaSatiri& s : satirlar)
        s.secili = false;
    Act_IsletmeListesi_Genel isleyici(satirlar);
    report::Report rapor(IsletmeListesiDuzeni(), &isleyici);
    EXPECT_TRUE(rapor.run().pages().empty());

    Act_IsletmeListesi_Genel bos({});
    report::Report bosRapor(IsletmeListesiDuzeni(), &bos);
    EXPECT_TRUE(bosRapor.run().pages().empty());
}

}  // namespace
}  // namespace nuvri::test::isletme
