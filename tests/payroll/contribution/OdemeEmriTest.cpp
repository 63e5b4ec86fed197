// The contribution payment order: its settings file, the amount of the ticked workplaces, and
// the printed order on the page model.
#include "payroll/contribution/OdemeEmri.h"
#include "core/lib/Cp1254.h"
#include "payroll/contribution/KatkiRaporlari.h"
#include "payroll/contribution/OdemeEmriRaporu.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/core/report/RaporTestDestegi.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Gives the raw bytes, so line ends and encoding can be compared exactly. A file that cannot be
// opened gives "<yok>" and not an empty array, which would look like an empty file.
QByteArray dosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// The twenty boxes in the file's order.
QStringList yirmiDeger()
{
    // The tests rely on two odd values: the first has a space at both ends, to show trimming, and
    // the fifteenth is empty, to show that a blank box keeps its place. The printed-order test
    // also expects particular positions, so a value moved here changes what it must find.
    return {QStringLiteral(" MİLLÎ EĞİTİM BAKANLIĞI "), QStringLiteral("ÇANKAYA MALMÜDÜRLÜĞÜ"),
            QStringLiteral("06.01.02"),                  QStringLiteral("ATATÜRK MTAL"),
            QStringLiteral("1234567890"),                QStringLiteral("ZİRAAT BANKASI KIZILAY"),
            QStringLiteral("TR330006100519786457841326"), QStringLiteral("KAVAKLIDERE"),
            QStringLiteral("13"),                        QStringLiteral("Bordro"),
            QStringLiteral("Ayşe Işık"),                 QStringLiteral("01"),
            QStringLiteral("Banka listesi"),             QStringLiteral("Memur"),
            QString(),                                   QStringLiteral("Hasan Kaya"),
            QStringLiteral("Okul Müdürü"),               QStringLiteral("Zeynep Acar"),
            QStringLiteral("Muhasebe Müdürü"),           QStringLiteral("04")};
}

// An absent control gives "<yok>", while a control with no text gives an empty string. Expecting
// QString() therefore also proves that the control is on the page.
QString metin(const report::Page& sayfa, const QString& kontrol)
{
    const report::PageItem* i = sayfa.find(kontrol);
    return i ? i->text : QStringLiteral("<yok>");
}

report::Document yazdir(const OdemeEmriBelgesi& belge)
{
    // The report is handed a pointer to this handler, so the handler is declared first and
    // outlives the report and its run.
    AR_DevletKatkisiOdemeEmri isleyici(belge);
    report::Report rapor(KatkiRaporDuzeni(QStringLiteral("AR_DevletKatkisiOdemeEmri")), &isleyici);
    return rapor.run();
}

OdemeEmriBelgesi belge(const QList<QStringList>& satirlar)
{
    OdemeEmriBelgesi b;
    // The values go in untrimmed, so the heading expected without its outer spaces shows that
    // trimming also happens on the way to the page.
    b.alanlar = yirmiDeger();
    b.okulAdi = QStringLiteral("ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ");
    b.butceYili = 2023;
    b.tarih = QStringLiteral("05.04.2023");
    b.satirlar = satirlar;
    return b;
}

class OdemeEmriTest : public ::testing::Test {
protected:
    GeciciVeriKoku m_kok;
    ui::ScriptedDialogs m_dialoglar;
    // Takes m_dialoglar by reference and so must be declared after it; destruction runs in
    // reverse, ending the scope while the dialogs still exist.
    ui::ScopedDialogs m_kapsam{m_dialoglar};
};

// The steps share one file and depend on their order: write and compare the bytes, read them back,
// overwrite with a short file, then remove it.
TEST_F(OdemeEmriTest, SettingsFileIsTwentyTrimmedLinesWithCrLf)
{
    QString hata;
    ASSERT_TRUE(OdemeEmriAyarlariniYaz(yirmiDeger(), &hata)) << hata.toStdString();
    // The empty fifteenth value is a line of its own (the doubled CR LF after "Memur"), so the
    // five values after it keep their line numbers. The last line ends in CR LF too.
    const QByteArray beklenen =
        "MİLLÎ EĞİTİM BAKANLIĞI\r\nÇANKAYA MALMÜDÜRLÜĞÜ\r\n06.01.02\r\nATATÜRK MTAL\r\n"
        "1234567890\r\nZİRAAT BANKASI KIZILAY\r\nTR330006100519786457841326\r\nKAVAKLIDERE\r\n"
        "13\r\nBordro\r\nAyşe Işık\r\n01\r\nBanka listesi\r\nMemur\r\n\r\nHasan Kaya\r\n"
        "Okul Müdürü\r\nZeynep Acar\r\nMuhasebe Müdürü\r\n04\r\n";
    EXPECT_EQ(dosyaIcerigi(m_kok.dosya(QStringLiteral("ODEME_EMRI_KATKI_PAYI.INI"))), beklenen);

    QStringList okunan = yirmiDeger();
    okunan[0] = okunan[0].trimmed();
    EXPECT_EQ(OdemeEmriAyarlariniOku(), okunan);
    // The accounting unit's name for the bank list is the second line.
    EXPECT_EQ(MuhasebeBirimAdi(), QStringLiteral("ÇANKAYA MALMÜDÜRLÜĞÜ"));

    // A short file fills only the boxes up to its last line; a missing one none.
    QFile kisa(m_kok.dosya(QStringLiteral("ODEME_EMRI_KATKI_PAYI.INI")));
    ASSERT_TRUE(kisa.open(QIODevice::WriteOnly));
    // The second line has no line end and still counts as a value. The result has two entries and
    // is not padded to twenty.
    kisa.write("KURUM\r\nBİRİM");
    kisa.close();
    EXPECT_EQ(OdemeEmriAyarlariniOku(), (QStringList{QStringLiteral("KURUM"), QStringLiteral("BİRİM")}));
    QFile::remove(kisa.fileName());
    EXPECT_TRUE(OdemeEmriAyarlariniOku().isEmpty());
    EXPECT_EQ(MuhasebeBirimAdi(), QString());
}

TEST_F(OdemeEmriTest, AWindows1254FileOfAnEarlierInstallationReadsRight)
{
    QByteArray eski;
    // In Windows-1254 "İ" is the single byte DD. Followed by the "L" of "MİLLÎ" it is no valid
    // UTF-8, so this content cannot be read as the UTF-8 text that the settings writer produces.
    for (const QString& d : yirmiDeger())
        eski += toCp1254(d.trimmed()) + "\r\n";
    QFile f(m_kok.dosya(QStringLiteral("ODEME_EMRI_KATKI_PAYI.INI")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(eski);
    f.close();
    QStringList okunan = yirmiDeger();
    okunan[0] = okunan[0].trimmed();
    EXPECT_EQ(OdemeEmriAyarlariniOku(), okunan);
    EXPECT_EQ(MuhasebeBirimAdi(), QStringLiteral("ÇANKAYA MALMÜDÜRLÜĞÜ"));
}

TEST_F(OdemeEmriTest, TheOrdersAmountIsThatOfTheTickedWorkplacesToBePaid)
{
    // A workplace-grid row of 18 cells with only the two that matter here: the tick in the first
    // and the amount to pay, as Turkish text, in the fourteenth.
    const auto satir = [](const char* isaret, const char* odenecek) {
        QStringList h(18);
        h[0] = QString::fromLatin1(isaret);
        h[13] = QString::fromLatin1(odenecek);
        return h;
    };
    const QList<QStringList> isletmeler = {satir("1", "1.234,56"), satir("0", "500,00"),
                                           satir("1", ""), satir("1", "10.000,00")};
    // 1.234,56 + 10.000,00 = 11.234,56: the unticked 500,00 is left out, and the ticked row with
    // an empty amount adds nothing.
    EXPECT_DOUBLE_EQ(OdemeEmriTutari(isletmeler), 11234.56);

    QList<QStringList> satirlar = OdemeEmriVarsayilanSatirlari();
    // A leftover amount on a line that the fill does not use, to show that it is cleared. The
    // column constants count from 1, hence the - 1 for the list index.
    satirlar[2][kBorcKolonu - 1] = QStringLiteral("99,00");
    OdemeEmriTutariniDoldur(satirlar, true, 11234.56);
    // The same amount goes to the debit of the first line and to the credit of the second, each
    // leaving its other side empty.
    EXPECT_EQ(satirlar[0][kBorcKolonu - 1], QStringLiteral("11.234,56"));
    EXPECT_EQ(satirlar[0][kAlacakKolonu - 1], QString());
    EXPECT_EQ(satirlar[1][kAlacakKolonu - 1], QStringLiteral("11.234,56"));
    EXPECT_EQ(satirlar[2][kBorcKolonu - 1], QString()) << "every line's amounts start afresh";
    EXPECT_EQ(satirlar[0][16],
              QStringLiteral("İşletmelerde Mesleki Eğitim Gören Öğrenci Ücretlerine Devlet Katkısı"));

    // No ticked workplace with an amount: the lines stay empty.
    OdemeEmriTutariniDoldur(satirlar, true, OdemeEmriTutari({satir("0", "500,00")}));
    EXPECT_EQ(satirlar[0][kBorcKolonu - 1], QString());
    EXPECT_EQ(satirlar[1][kAlacakKolonu - 1], QString());
}

TEST_F(OdemeEmriTest, PrintedOrderShowsTheLinesWithAnAmountOneAfterAnother)
{
    QList<QStringList> satirlar = OdemeEmriVarsayilanSatirlari();
    OdemeEmriTutariniDoldur(satirlar, true, 11234.56);
    // Line 1's codes, and a third line typed by the user with an amount after an empty one.
    for (int k = 0; k < 14; ++k)
        satirlar[0][k] = QStringLiteral("A%1").arg(k + 1);
    // A fifth line of 17 empty cells. The third and fourth lines have no amount, so this one must
    // move up into the third printed place.
    satirlar[4] = QStringList(17);
    for (int k = 0; k < 14; ++k)
        satirlar[4][k] = QStringLiteral("C%1").arg(k + 1);
    // Typed without decimals; it must come out as 100,00.
    satirlar[4][kBorcKolonu - 1] = QStringLiteral("100");
    satirlar[4][16] = QStringLiteral("Banka Masrafı");
    OdemeEmriBelgesi b = belge(satirlar);

    const report::Document d = yazdir(b);
    ASSERT_EQ(d.pageCount(), 1);
    const report::Page& s = d.page(0);
    EXPECT_EQ(metin(s, QStringLiteral("lblListName")), QStringLiteral("ÖDEME EMRİ BELGESİ"));
    EXPECT_EQ(metin(s, QStringLiteral("fldKurumAdi")), QStringLiteral("MİLLÎ EĞİTİM BAKANLIĞI"));
    EXPECT_EQ(metin(s, QStringLiteral("fldSaymanlikAdi")), QStringLiteral("ÇANKAYA MALMÜDÜRLÜĞÜ"));
    // The three codes are not neighbours in the settings: they are the ninth, twelfth and
    // twentieth values.
    EXPECT_EQ(metin(s, QStringLiteral("fldKurumKodu1")), QStringLiteral("13"));
    EXPECT_EQ(metin(s, QStringLiteral("fldKurumKodu2")), QStringLiteral("01"));
    EXPECT_EQ(metin(s, QStringLiteral("fldBirimKodu")), QStringLiteral("04"));
    EXPECT_EQ(metin(s, QStringLiteral("lblAdiSoyadi")), QStringLiteral("ATATÜRK MTAL"));
    EXPECT_EQ(metin(s, QStringLiteral("fldEk3")), QString());
    EXPECT_EQ(metin(s, QStringLiteral("fldItaAmiriAdi")), QStringLiteral("Hasan Kaya"));
    EXPECT_EQ(metin(s, QStringLiteral("fldSaymanUnvani")), QStringLiteral("Muhasebe Müdürü"));
    // The unit's name comes from the document's okulAdi, not from the shorter school name among
    // the twenty values.
    EXPECT_EQ(metin(s, QStringLiteral("fldBirimAdi")),
              QStringLiteral("ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ"));
    EXPECT_EQ(metin(s, QStringLiteral("fldButceYili")), QStringLiteral("2023"));
    EXPECT_EQ(metin(s, QStringLiteral("fldYevmiyeTarihi")), QStringLiteral("05.04.2023"));

    // Line 1 in Field1 to Field18 less Field6, line 2 from Field19, the third in Field37 to
    // Field54 less Field42.
    const QList<int> ilk = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(metin(s, QStringLiteral("Field%1").arg(ilk[k])), QStringLiteral("A%1").arg(k + 1));
    EXPECT_EQ(metin(s, QStringLiteral("Field16")), QStringLiteral("11.234,56"));
    // Second line, credit column 16: 18 + 16 + 1 = 35.
    EXPECT_EQ(metin(s, QStringLiteral("Field35")), QStringLiteral("11.234,56"));
    EXPECT_EQ(metin(s, QStringLiteral("Field36")), QStringLiteral("Verilen Gönderme Emirleri Hesabı"));
    const QList<int> ucuncu = {37, 38, 39, 40, 41, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(metin(s, QStringLiteral("Field%1").arg(ucuncu[k])), QStringLiteral("C%1").arg(k + 1));
    EXPECT_EQ(metin(s, QStringLiteral("Field52")), QStringLiteral("100,00"));
    EXPECT_EQ(metin(s, QStringLiteral("Field53")), QString());
    EXPECT_EQ(metin(s, QStringLiteral("Field54")), QStringLiteral("Banka Masrafı"));
    // 36 + 6 = 42 is the unused number of the third line, so there is no such control at all,
    // unlike Field55 below, which exists but is empty.
    EXPECT_EQ(metin(s, QStringLiteral("Field42")), QStringLiteral("<yok>"));
    EXPECT_EQ(metin(s, QStringLiteral("Field55")), QString()) << "no fourth line";
    // Third line, column 6: 2 × 18 + 6 + 1 = 43, the one added for the skipped number.
    EXPECT_EQ(OdemeEmriAlanNumarasi(3, 6), 43);

    // The sums and the amounts in words.
    EXPECT_EQ(metin(s, QStringLiteral("fldToplamBorc")), QStringLiteral("11.334,56"));
    EXPECT_EQ(metin(s, QStringLiteral("fldBGideriToplamBorc")), QStringLiteral("11.334,56"));
    EXPECT_EQ(metin(s, QStringLiteral("fldTahakkukEden")), QStringLiteral("11.334,56"));
    EXPECT_EQ(metin(s, QStringLiteral("fldToplamAlacak")), QStringLiteral("11.234,56"));
    EXPECT_EQ(metin(s, QStringLiteral("fldOdenmesiGereken")), QStringLiteral("11.234,56"));
    EXPECT_EQ(metin(s, QStringLiteral("fldYaziIleBrut")),
              QStringLiteral("#ONBİRBİNÜÇYÜZOTUZDÖRT#TL#ELLİALTI#Krş"));
    EXPECT_EQ(metin(s, QStringLiteral("fldYaziIleEleGecen")),
              QStringLiteral("#ONBİRBİNİKİYÜZOTUZDÖRT#TL#ELLİALTI#Krş"));

    // The heading on request.
    b.islemFisi = true;
    EXPECT_EQ(metin(yazdir(b).page(0), QStringLiteral("lblListName")),
              QStringLiteral("MUHASEBE İŞLEM FİŞİ"));
}

TEST_F(OdemeEmriTest, WithoutAnAmountNoAccountingLineIsPrinted)
{
    QList<QStringList> satirlar = OdemeEmriVarsayilanSatirlari();
    OdemeEmriTutariniDoldur(satirlar, false, 0);
    // Copied, not held by reference: the document is a temporary that ends with this statement.
    const report::Page s = yazdir(belge(satirlar)).page(0);
    // Eight printed lines of 18 numbers make 144. The skipped 6, 24, 42 and so on have no control
    // and would give "<yok>"; the other 136 must exist and be empty.
    for (int n = 1; n <= 144; ++n) {
        if (n % 18 == 6)
            continue;
        EXPECT_EQ(metin(s, QStringLiteral("Field%1").arg(n)), QString()) << n;
    }
    // A zero sum prints as blank, not as 0,00, and gives no amount in words.
    EXPECT_EQ(metin(s, QStringLiteral("fldToplamBorc")), QString());
    EXPECT_EQ(metin(s, QStringLiteral("fldYaziIleBrut")), QString());
}

} // namespace
