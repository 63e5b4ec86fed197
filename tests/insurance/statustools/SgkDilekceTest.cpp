// The petition and status certificate: the students they list, the one page per marked
// student with its fields (in the page model and in the PDF), and the two check lists.
#include "insurance/statustools/SgkDilekceListesi.h"
#include "insurance/statustools/SgkKontrolListeleri.h"
#include "insurance/statustools/SigortaPrimListesiRaporu.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "core/settings/KurumAyarlari.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "tests/insurance/SigortaTestOrtami.h"

#include <QProcess>

namespace nuvri::test {
namespace {

// Runs the external pdftotext, where the last "-" sends the text to standard output and UTF-8
// keeps the Turkish letters. A tool that cannot start, or needs more than 30 seconds, yields an
// empty string, so callers assert that the text is not empty before they search it.
QString pdfMetni(const QString& dosya)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), dosya, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A field missing from the page gives "<yok>" instead of an empty string. That keeps "present but
// blank" apart from "not there", which the check of the certificate's date depends on.
QString metin(const report::Page& sayfa, const char* alan)
{
    const report::PageItem* oge = sayfa.find(QString::fromLatin1(alan));
    return oge ? oge->text : QStringLiteral("<yok>");
}

// Builds the eight columns in the order the petition reads them. The number has leading spaces and
// the class a trailing one, so the expected texts also show that the report trims them. With a
// one-digit number the identity number comes to eleven digits.
DilekceSatiri satir(const QString& isaret, const QString& no, const QString& adi)
{
    return {isaret, QStringLiteral("1111111111") + no, QStringLiteral("  ") + no, adi, QStringLiteral("Işık"),
            QStringLiteral("Veli ") + adi, QStringLiteral("11-A "), QStringLiteral("Elektrik / Pano")};
}

class DilekceTesti : public SigortaTestOrtami {
protected:
    void SetUp() override
    {
        SigortaTestOrtami::SetUp();
        // This is a reference to shared state, so the assignments change the titles that the
        // report reads, not a copy. They must be in place before a report runs.
        OnayBasliklari& b = onayBasliklari();
        b.gBaslik[1] = QStringLiteral("T.C.");
        b.gBaslik[2] = QStringLiteral("ÇANKAYA KAYMAKAMLIĞI");
        b.gBaslik[3] = QStringLiteral("ATATÜRK MTAL MÜDÜRLÜĞÜNE");
        b.gBaslik[4] = QStringLiteral("DİLEKÇE");
    }
    void TearDown() override
    {
        // The titles outlive the test object; without this reset they would carry over into later
        // tests of the same process.
        onayBasliklari() = OnayBasliklari{};
        SigortaTestOrtami::TearDown();
    }

    // The handler gets 10.03.2025 as today, so results do not depend on the day of the run. It is
    // a local object that the report holds by pointer, so the run has to finish inside this
    // method; the document is returned by value.
    report::Document calistir(const QList<DilekceSatiri>& satirlar, bool belge, const QString& tarih)
    {
        DilekceFormu isleyici(satirlar, belge, tarih, QDate(2025, 3, 10));
        // The same flag picks the layout and sets up the handler. The two must agree, because the
        // handler fills the fields of that layout.
        report::Report rapor(SgkRaporDuzeni(DilekceFormu::duzenAdi(belge)), &isleyici);
        return rapor.run();
    }
};

TEST_F(DilekceTesti, IsaretliHerOgrenciyeBirSayfa)
{
    // A page is printed for a mark of exactly "1". The empty mark, "0" and " 1" with its leading
    // space are passed over, which leaves Ayşe and Ece out of five.
    const QList<DilekceSatiri> satirlar{satir(QString(), QStringLiteral("1"), QStringLiteral("Ali")),
                                        satir(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Ayşe")),
                                        satir(QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("Can")),
                                        satir(QStringLiteral(" 1"), QStringLiteral("4"), QStringLiteral("Deniz")),
                                        satir(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("Ece"))};
    const report::Document d = calistir(satirlar, false, QStringLiteral("01.03.2025"));
    ASSERT_EQ(d.pageCount(), 2);
    const report::Page& ilk = d.page(0);
    EXPECT_EQ(metin(ilk, "FldAdSoyad"), QStringLiteral("Ayşe Işık"));
    // The class "11-A " and the number "  2" are trimmed before they are joined with " - ".
    EXPECT_EQ(metin(ilk, "FldOgrNo"), QStringLiteral("11-A - 2"));
    EXPECT_EQ(metin(ilk, "FldTcNo"), QStringLiteral("11111111112"));
    EXPECT_EQ(metin(ilk, "FldVeli"), QStringLiteral("Veli Ayşe"));
    EXPECT_EQ(metin(ilk, "FldAlani"), QStringLiteral("Elektrik / Pano"));
    EXPECT_EQ(metin(ilk, "FldTarih"), QStringLiteral("01.03.2025"));
    EXPECT_EQ(metin(ilk, "WBASLIK4"), QStringLiteral("DİLEKÇE"));
    EXPECT_EQ(metin(d.page(1), "FldAdSoyad"), QStringLiteral("Ece Işık"));

    TempFolder klasor;
    const QString pdf = klasor.path() + QStringLiteral("/dilekce.pdf");
    ASSERT_TRUE(report::writePdf(d, pdf));
    const QString yazi = pdfMetni(pdf);
    ASSERT_FALSE(yazi.isEmpty()) << "pdftotext";
    // pdftotext ends a page with a form feed, so splitting there gives one text per page, and
    // skipping empty parts drops the piece after the last one.
    const QStringList sayfalar = yazi.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(sayfalar.size(), 2);
    EXPECT_TRUE(sayfalar.at(0).contains(QStringLiteral("Ayşe Işık")));
    EXPECT_TRUE(sayfalar.at(0).contains(QStringLiteral("Genel Sağlık Sigortası Hükümlerine tabi olması")));
    EXPECT_TRUE(sayfalar.at(0).contains(QStringLiteral("\"Bakmakla Yükümlü Olunmama\"")));
    EXPECT_TRUE(sayfalar.at(0).contains(QStringLiteral("ÇANKAYA KAYMAKAMLIĞI")));
    // The second student's name must not reach the first page, which shows that the pages do not
    // run into each other.
    EXPECT_FALSE(sayfalar.at(0).contains(QStringLiteral("Ece")));
    EXPECT_TRUE(sayfalar.at(1).contains(QStringLiteral("Ece Işık")));
}

TEST_F(DilekceTesti, TarihBossaBugunBelgedeHicTarihYok)
{
    const QList<DilekceSatiri> satirlar{satir(QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("Ali"))};
    // Two spaces count as no date, so the petition takes the today that calistir passes in.
    EXPECT_EQ(metin(calistir(satirlar, false, QStringLiteral("  ")).page(0), "FldTarih"), QStringLiteral("10.03.2025"));

    const report::Document belge = calistir(satirlar, true, QStringLiteral("01.03.2025"));
    ASSERT_EQ(belge.pageCount(), 1);
    // The date handed in is ignored on the certificate. The field must still exist on the page: a
    // missing one would read "<yok>" and fail here.
    EXPECT_EQ(metin(belge.page(0), "FldTarih"), QString());
    // The certificate puts its own title in the fourth heading, although SetUp stored "DİLEKÇE"
    // there.
    EXPECT_EQ(metin(belge.page(0), "WBASLIK4"), QStringLiteral("SOSYAL GÜVENCE DURUM BELGESİ"));
    EXPECT_EQ(metin(belge.page(0), "FldAdSoyad"), QStringLiteral("Ali Işık"));

    TempFolder klasor;
    const QString pdf = klasor.path() + QStringLiteral("/belge.pdf");
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString yazi = pdfMetni(pdf);
    ASSERT_FALSE(yazi.isEmpty()) << "pdftotext";
    for (const QString& parca : {QStringLiteral("SOSYAL GÜVENCE ÇEŞİTLERİ"), QStringLiteral("BAĞKUR"),
                                 QStringLiteral("EMEKLİ SANDIĞI"), QStringLiteral("\"X\""), QStringLiteral("Ali Işık")})
        EXPECT_TRUE(yazi.contains(parca)) << parca.toStdString();
}

// With no marked row the document has no pages at all, unlike the check lists further down, which
// still print their headings.
TEST_F(DilekceTesti, IsaretsizListeBosRapor)
{
    EXPECT_EQ(calistir({satir(QString(), QStringLiteral("1"), QStringLiteral("Ali"))}, false, QString()).pageCount(), 0);
}

TEST_F(DilekceTesti, SinifOgrencileriAyrilanlarVeAlanDal)
{
    OgrenciTanimi a;
    a.no = QStringLiteral("20");
    a.adi = QStringLiteral("Zeki");
    ogrenciEkle(a);
    OgrenciTanimi b;
    b.no = QStringLiteral("10");
    b.adi = QStringLiteral("Ali");
    // The date of leaving, written as ddMMyyyy, makes this student one of those who left; the
    // class list leaves him out unless the second argument is true.
    b.cikis = QStringLiteral("01022024");
    ogrenciEkle(b);
    OgrenciTanimi c;
    c.no = QStringLiteral("30");
    c.sinif = QStringLiteral("12-B");
    ogrenciEkle(c);
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET ogr_bolum_adi = 'Elektrik', ogr_dali = ?, "
                       "Ogr_Veli_Adi = 'Hasan', Ogr_Veli_Soyadi = 'Işık' WHERE trim(Ogr_Numarasi) = ?"),
        {QStringLiteral("Pano"), QStringLiteral("20")});
    // An empty branch next to a filled field is the case where a joined text could end in a stray
    // " / ".
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET ogr_bolum_adi = 'Elektrik', ogr_dali = '' "
                       "WHERE trim(Ogr_Numarasi) = '10'"));

    // 11-A has two students but appears once.
    EXPECT_EQ(DilekceSiniflari(), (QStringList{QStringLiteral("11-A"), QStringLiteral("12-B")}));

    QList<DilekceSatiri> liste = DilekceOgrencileri({QStringLiteral("11-A")}, false);
    ASSERT_EQ(liste.size(), 1);
    // The whole row is compared, so a shifted column would show. The mark starts empty, and the
    // number keeps its padding to ten characters: eight spaces and "20".
    EXPECT_EQ(liste.front(), (DilekceSatiri{QString(), QStringLiteral("12345678901"), QStringLiteral("        20"),
                                            QStringLiteral("Zeki"), QStringLiteral("Işık"), QStringLiteral("Hasan Işık"),
                                            QStringLiteral("11-A"), QStringLiteral("Elektrik / Pano")}));

    // The classes are asked for as 12-B, then 11-A, and the rows follow that order: 30 comes first
    // although it is the highest number. Inside 11-A, 10 stands before 20.
    liste = DilekceOgrencileri({QStringLiteral("12-B"), QStringLiteral("11-A")}, true);
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste.at(0).value(2).trimmed(), QStringLiteral("30"));
    EXPECT_EQ(liste.at(1).value(2).trimmed(), QStringLiteral("10"));
    EXPECT_EQ(liste.at(1).value(7), QStringLiteral("Elektrik"));

    // Sorts the list in place. Zeki was last before as well, so it is Ali's move from the second
    // place to the first that shows the new order.
    DilekceSirala(liste, DilekceSiralama::Ad);
    EXPECT_EQ(liste.at(0).value(3), QStringLiteral("Ali"));
    EXPECT_EQ(liste.at(2).value(3), QStringLiteral("Zeki"));
}

TEST(SgkKontrolListeleri, HesapListesiAyGunuVeSutunlar)
{
    // Each value carries its own column number, counted from 1, so an expected "k9" tells directly
    // which source column feeds the field.
    QStringList satir;
    for (int k = 1; k <= 14; ++k)
        satir.append(QStringLiteral("k") + QString::number(k));
    // The day total comes from the calendar and not from the row: February gives 29 days in 2024
    // and 28 in 2023.
    const struct {
        const char* yil;
        int gun;
    } subatlar[] = {{"2024", 29}, {"2023", 28}};
    for (const auto& s : subatlar) {
        SCOPED_TRACE(s.yil);
        Act_SSKHesapListesi isleyici({satir, satir}, QString::fromLatin1(s.yil), QStringLiteral("2"));
        report::Report rapor(SgkRaporDuzeni(QStringLiteral("Act_SSKHesapListesi")), &isleyici);
        const report::Document d = rapor.run();
        ASSERT_EQ(d.pageCount(), 1);
        const report::Page& p = d.page(0);
        EXPECT_EQ(metin(p, "FldSigDonem"), QString::fromLatin1(s.yil) + QStringLiteral(" Şubat"));
        EXPECT_EQ(metin(p, "wbaslik4"), QStringLiteral("HESAPLANAN SİGORTA GÜNLERİ LİSTESİ"));
        for (const report::PageItem* oge : p.findAll(QStringLiteral("FldToplamGun")))
            EXPECT_EQ(oge->text, QString::number(s.gun));
        // The loop above would also pass with no items, so the count of two, one per row, is what
        // gives it force.
        EXPECT_EQ(p.findAll(QStringLiteral("FldToplamGun")).size(), 2u);
        EXPECT_EQ(metin(p, "FldOgrNo"), QStringLiteral("k1  "));
        EXPECT_EQ(metin(p, "FldDevam"), QStringLiteral("k9"));
        // Leave comes from column 11 and report days from column 10, the reverse of what their
        // order here suggests.
        EXPECT_EQ(metin(p, "FldIzin"), QStringLiteral("k11"));
        EXPECT_EQ(metin(p, "FldRapor"), QStringLiteral("k10"));
        EXPECT_EQ(metin(p, "FldHesapGun"), QStringLiteral("k14"));
        EXPECT_EQ(p.findAll(QStringLiteral("FldSira")).back()->text, QStringLiteral("2"));
    }
}

TEST(SgkKontrolListeleri, DigerListesiSutunlari)
{
    const QStringList satir{QStringLiteral("42"), QStringLiteral("Ayşe"), QStringLiteral("Işık"), QStringLiteral("11-A"),
                            QStringLiteral("İşe giriş tarihi yok"), QStringLiteral("01.02.2024"), QStringLiteral("21.06.2024")};
    // This list takes its period as finished text and prints it unchanged, whereas the calculated
    // list builds "2024 Şubat" from a year and a month number.
    Act_SSKDigerListesi isleyici({satir}, QStringLiteral("2024/Mart"));
    report::Report rapor(SgkRaporDuzeni(QStringLiteral("Act_SSKDigerListesi")), &isleyici);
    const report::Document d = rapor.run();
    ASSERT_EQ(d.pageCount(), 1);
    const report::Page& p = d.page(0);
    EXPECT_EQ(metin(p, "wbaslik4"), QStringLiteral("SİGORTA GÜNÜ HESAPLANAMAYAN ÖĞRENCİLER LİSTESİ"));
    EXPECT_EQ(metin(p, "FldSigDonem"), QStringLiteral("2024/Mart"));
    EXPECT_EQ(metin(p, "FldOgrNo"), QStringLiteral("42  "));
    EXPECT_EQ(metin(p, "FldAciklama"), QStringLiteral("İşe giriş tarihi yok"));
    // The two dates differ on purpose of the check: swapped columns would fail.
    EXPECT_EQ(metin(p, "Fldisten_cikis_tarih"), QStringLiteral("01.02.2024"));
    EXPECT_EQ(metin(p, "Fldsgk_bitis_tarihi"), QStringLiteral("21.06.2024"));
}

TEST(SgkKontrolListeleri, BosListeBasliklariBasar)
{
    // An empty source grid still prints the title and the column headings, and no line.
    Act_SSKHesapListesi hesap({}, QStringLiteral("2024"), QStringLiteral("3"));
    Act_SSKDigerListesi diger({}, QStringLiteral("2024/Mart"));
    Act_IsyeriSigortaPrimListesi prim({});
    const struct {
        const char* duzen;
        // The table points at the three local handlers above, which therefore have to live until
        // the loop ends.
        report::ReportHandler* isleyici;
        const char* baslik;
        // Name of a field that a detail line would carry; finding none of it shows that no line
        // was printed.
        const char* satir;
    } listeler[] = {
        {"Act_SSKHesapListesi", &hesap, "Sıra No", "FldOgrNo"},
        {"Act_SSKDigerListesi", &diger, "Sıra No", "FldOgrNo"},
        {"Act_IsyeriSigortaPrimListesi", &prim, "İŞYERİ TOPLU SİGORTA LİSTESİ", "fldOgrAdSoyad"},
    };
    for (const auto& l : listeler) {
        SCOPED_TRACE(l.duzen);
        report::Report rapor(SgkRaporDuzeni(QString::fromLatin1(l.duzen)), l.isleyici);
        const report::Document d = rapor.run();
        ASSERT_EQ(d.pageCount(), 1);
        EXPECT_TRUE(d.page(0).texts().contains(QString::fromUtf8(l.baslik)));
        EXPECT_TRUE(d.page(0).findAll(QString::fromLatin1(l.satir)).empty());
    }
}

} // namespace
} // namespace nuvri::test
