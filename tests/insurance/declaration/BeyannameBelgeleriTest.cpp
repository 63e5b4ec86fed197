// The desk's printed documents on the page model and through PDF: the premium and service document
// (paging, the page totals, the header boxes and the totals of all pages from the printed rows),
// the missing-day form and the premium list, and the desk's print buttons.
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/GunDizileri.h"
#include "insurance/declaration/BeyannameCiktiDugmeleri.h"
#include "insurance/declaration/EksikGunFormu.h"
#include "insurance/declaration/Frm_SGK_XML_Olusturma.h"
#include "insurance/declaration/PrimHizmetBelgesi.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/declaration/SigortaPrimleriDetay.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/insurance/declaration/BeyannameTestOrtami.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace nuvri::test {
namespace {

namespace k = beyanname::kolon;

// A control that was not printed gives "<yok>", so expecting an empty text proves that the control
// is on the page and blank. For controls repeated in the detail rows the tests use this to read
// the first row.
QString metin(const report::Page& sayfa, const QString& kontrol)
{
    const report::PageItem* i = sayfa.find(kontrol);
    return i ? i->text : QStringLiteral("<yok>");
}

// One text per printed occurrence, so for a detail control the size of the list is the number of
// rows on the page.
QStringList metinler(const report::Page& sayfa, const QString& kontrol)
{
    QStringList m;
    for (const report::PageItem* i : sayfa.findAll(kontrol))
        m << i->text;
    return m;
}

// A student grid row: TC, names, premium days, earnings and the other columns the documents read.
struct Ogrenci {
    // Left empty, satir makes up a number from the row number; set it to give several rows the
    // same person.
    QString tc;
    int gun = 30;
    double kazanc = 0;
    QString giris;
    QString cikis;
    QString yas = QStringLiteral("17");
    // An amount of money, not a number of days.
    double izin = 0;
    // Zero leaves both the missing-day cell and its reason cell empty.
    int eksik = 0;
    // Already formatted text such as "12,50", copied as it is, whereas kazanc is a number that
    // satir formats.
    QString gunluk;
    // "1" marks the row for printing, "0" leaves it out of the documents that go by the mark.
    QString isaret = QStringLiteral("1");
};

// Zero becomes an empty text, as blank amount cells are expected; 5125 becomes "5.125,00" with
// Turkish separators.
QString tutarMetni(double t)
{
    return t == 0 ? QString() : QLocale(QLocale::Turkish, QLocale::Turkey).toString(t, 'f', 2);
}

// Builds a full grid row as the documents receive it. The caller's row number also makes the names
// and, without a given TC, an eleven-digit number: row 33 gets 10000000033.
QStringList satir(const Ogrenci& o, int no)
{
    QStringList s;
    // Every column gets an empty cell first, so yaz can assign by position and columns not set
    // below read as blank.
    for (int i = 0; i < k::Sayi; ++i)
        s << QString();
    // Column constants count from 1 and the list from 0, hence the subtraction.
    const auto yaz = [&s](int kolon, const QString& deger) { s[kolon - 1] = deger; };
    yaz(k::OgrenciNo, QString::number(no));
    yaz(k::TcKimlikNo, o.tc.isEmpty() ? QString::number(10000000000LL + no) : o.tc);
    yaz(k::Adi, QStringLiteral("Ad%1").arg(no));
    yaz(k::Soyadi, QStringLiteral("Soyad%1").arg(no));
    yaz(k::Yas, o.yas);
    yaz(k::IseGiris, o.giris);
    yaz(k::IstenCikis, o.cikis);
    yaz(k::Isaret, o.isaret);
    yaz(k::EksikGun, o.eksik ? QString::number(o.eksik) : QString());
    yaz(k::SgkGun, QString::number(o.gun));
    yaz(k::GunlukUcret, o.gunluk);
    // Zero earnings are written as "0.00" with a point, not as the empty text tutarMetni would
    // give. The test with blank totals relies on the document reading this form as zero too.
    yaz(k::PrimeEsasKazanc, o.kazanc == 0 ? QStringLiteral("0.00") : tutarMetni(o.kazanc));
    yaz(k::UcretsizIzin, tutarMetni(o.izin));
    yaz(k::EksikGunNedeni, o.eksik ? QStringLiteral("01-İstirahat") : QString());
    return s;
}

// `adet` students; student n has n × 10,25 earnings and 30 days.
QList<QStringList> satirlar(int adet)
{
    QList<QStringList> s;
    for (int n = 1; n <= adet; ++n) {
        Ogrenci o;
        // The total of n rows is 10.25 × n(n + 1) / 2, which gives the expected sums: 287.00 for 7
        // rows, 5,412.00 for 32 and 5,750.25 for 33.
        o.kazanc = n * 10.25;
        s << satir(o, n);
    }
    return s;
}

// Runs the documents directly on prepared rows, without a window or database. The header texts
// come from global settings and the session, so the fixture saves those values, sets known ones
// and puts the old ones back.
class BelgeTesti : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old values are copied before any is overwritten below; TearDown depends on these
        // copies.
        m_kurum = kurumAyarlari();
        m_yil = oturum().gIslemYili;
        m_ay = oturum().gIslemAyi;
        // Set-up does not change this field itself, but saving it means a test may do so and still
        // have it restored.
        m_okulAdi = oturum().gOkulAdi;
        m_onayAdi = onayBasliklari().gOnayOkulAdi;
        KurumAyarlari& k = kurumAyarlari();
        // Without the dashes this has 23 digits, one fewer than the 24 boxes, so the last box is
        // expected to be blank.
        k.gKurumNumarasi = QStringLiteral("1-2345-67-89-1234567-123-45-67");
        // Ten digits, which leaves the eleventh tax number box of the missing-day form empty.
        k.gVergiNo = QStringLiteral("1234567890");
        k.gOkulAdres1 = QStringLiteral("Cumhuriyet Cad. No: 5");
        k.gOkulAdres2 = QStringLiteral("Merkez");
        k.gIlAdi = QStringLiteral("ANKARA");
        k.gIlceAdi = QStringLiteral("Çankaya");
        k.gMudurAdi = QStringLiteral("Hasan Kaya");
        // March 2025 gives "03" and "2025/Mart" in the headers, and February for a document
        // printed for the month before.
        oturum().gIslemYili = 2025;
        oturum().gIslemAyi = 3;
        // Longer than the 45 characters of the first name box, so the documents have to carry the
        // rest into a second one.
        onayBasliklari().gOnayOkulAdi = QStringLiteral("ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ ÇANKAYA İLÇESİ ANKARA İLİ");
    }
    void TearDown() override
    {
        kurumAyarlari() = m_kurum;
        oturum().gIslemYili = m_yil;
        oturum().gIslemAyi = m_ay;
        oturum().gOkulAdi = m_okulAdi;
        onayBasliklari().gOnayOkulAdi = m_onayAdi;
    }

    // A selection with the usual header values. The first-page count is left at its default, with
    // which the tests expect seven rows on the first page.
    static PrimBelgesiSecimi secim(const QString& tur = QStringLiteral("07"))
    {
        PrimBelgesiSecimi s;
        s.belgeTuru = tur;
        s.kanunNo = QStringLiteral("05510");
        s.mahiyet = QStringLiteral("ASIL");
        s.isyeriNo = QStringLiteral("9876543210");
        s.kisaVadeliOrani = 2.25;
        // The health rate follows the document type: 7.5 where the type prints a health row,
        // otherwise 0.
        s.saglikOrani = SaglikSatiriBasilir(tur) ? 7.5 : 0;
        return s;
    }

    // The report keeps a pointer to the handler, so the handler is declared first and lives until
    // run() has returned the finished document.
    static report::Document primBelgesi(const QList<QStringList>& s, const PrimBelgesiSecimi& sec)
    {
        actAylikPrimVeHizmet5510 isleyici(s, sec);
        report::Report rapor(SgkRaporDuzeni(QStringLiteral("actAylikPrimVeHizmet5510")), &isleyici);
        return rapor.run();
    }

private:
    KurumAyarlari m_kurum;
    int m_yil = 0;
    int m_ay = 0;
    QString m_okulAdi;
    QString m_onayAdi;
};

// The first page holds a chosen number of rows and each later one 25; an empty document still has
// one page. With 7 on the first page, 32 rows (7 + 25) fill two pages and the 33rd opens a third.
TEST(BeyannameBelgeleri, SayfaSayilari)
{
    // Each case gives the row count, the first-page count and the expected pages. They sit on both
    // sides of a page break: 57 = 7 + 50 gives three pages, 58 gives four, and with 10 on the
    // first page the step comes between 35 and 36.
    const struct {
        int satir, ilk, sayfa;
    } prim[] = {{0, 7, 1}, {7, 7, 1}, {8, 7, 2}, {32, 7, 2}, {33, 7, 3}, {57, 7, 3}, {58, 7, 4}, {10, 10, 1}, {35, 10, 2}, {36, 10, 3}};
    for (const auto& d : prim)
        EXPECT_EQ(PrimBelgesiSayfaSayisi(d.satir, d.ilk), d.sayfa) << d.satir << " / " << d.ilk;
    // Text that is empty, blank, not a number, zero or negative falls back to seven.
    for (const char* bos : {"", "0", "-3", "yedi", "  "})
        EXPECT_EQ(IlkSayfaKacKisi(QString::fromUtf8(bos)), 7) << bos;
    // Blanks around a valid number are ignored.
    EXPECT_EQ(IlkSayfaKacKisi(QStringLiteral(" 12 ")), 12);
    // The missing-day form takes 20 rows on every page, the first included, and never has fewer
    // than one page.
    EXPECT_EQ(EksikGunSayfaSayisi(0), 1);
    EXPECT_EQ(EksikGunSayfaSayisi(20), 1);
    EXPECT_EQ(EksikGunSayfaSayisi(21), 2);
    EXPECT_EQ(EksikGunSayfaSayisi(41), 3);
}

TEST(BeyannameBelgeleri, DonemMahiyetVeSicilKutulari)
{
    // With the prior-month option January steps back to December and takes the year with it; other
    // months keep the year.
    EXPECT_EQ(BelgeDonemiBul(2025, 1, true).yil, 2024);
    EXPECT_EQ(BelgeDonemiBul(2025, 1, true).ay, 12);
    EXPECT_EQ(BelgeDonemiBul(2025, 6, true).ay, 5);
    EXPECT_EQ(BelgeDonemiBul(2025, 1, false).ay, 1);

    const struct {
        const char* mahiyet;
        const char* kutu;
    } mahiyetler[] = {{"Asıl", "Field76"}, {"ASIL", "Field76"}, {"", "Field76"}, {"EK", "Field80"}, {"ek", "Field80"},
                      {"İptal", "Field81"}, {"iptal", "Field81"}, {"IPTAL", "Field81"}, {"Bilinmez", "Field76"}};
    for (const auto& m : mahiyetler)
        EXPECT_EQ(MahiyetKutusu(QString::fromUtf8(m.mahiyet)), QString::fromLatin1(m.kutu)) << m.mahiyet;

    // Dashes are skipped; 23 characters leave the last box empty, more than 24 lose their tail.
    const QStringList kutular = SicilKutulari(QStringLiteral("1-2345-67-89-1234567-123-45-67"), 24);
    EXPECT_EQ(kutular.mid(0, 6).join(u'|'), QStringLiteral("1|2|3|4|5|6"));
    // Index 22 is the 23rd and last digit; the box after it exists but holds an empty text.
    EXPECT_EQ(kutular.at(22), QStringLiteral("7"));
    EXPECT_EQ(kutular.at(23), QString());
    EXPECT_EQ(SicilKutulari(QStringLiteral("1234567890123456789012345678"), 24).join(QString()),
              QStringLiteral("123456789012345678901234"));
    // Rates are written with a decimal comma and without trailing zeros. Both values are exact as
    // floats, so no rounding error can show in the text.
    EXPECT_EQ(OranMetni(2.25f), QStringLiteral("2,25"));
    EXPECT_EQ(OranMetni(7.5f), QStringLiteral("7,5"));
    EXPECT_EQ(OranMetni(0), QStringLiteral("0"));
}

// Follows the running totals from page to page. A page prints its own totals, and from the second
// page on also the sum carried from earlier pages and the sum including itself.
TEST_F(BelgeTesti, PrimBelgesiSayfaBloklariVeToplamlari)
{
    // 33 rows with 7 on the first page: pages of 7, 25 and 1 rows.
    const report::Document d = primBelgesi(satirlar(33), secim());
    ASSERT_EQ(d.pageCount(), 3);
    const QList<int> satirSayisi{7, 25, 1};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const report::Page& s = d.page(p);
        const QStringList sira = metinler(s, QStringLiteral("Field35"));
        ASSERT_EQ(sira.size(), satirSayisi.at(p));
        EXPECT_EQ(sira.first(), QStringLiteral("1")) << "line numbers restart on every page";
        EXPECT_EQ(sira.last(), QString::number(satirSayisi.at(p)));
        // Field78 and Field127 both hold the number of pages in the document, and Field128 the
        // number of the page itself.
        EXPECT_EQ(metin(s, QStringLiteral("Field78")), QStringLiteral("3"));
        EXPECT_EQ(metin(s, QStringLiteral("Field127")), QStringLiteral("3"));
        EXPECT_EQ(metin(s, QStringLiteral("Field128")), QString::number(p + 1));
        EXPECT_EQ(s.find(QStringLiteral("Label109")) != nullptr, p > 0) << "DEVAM SAYFASI from page 2 on";
        EXPECT_EQ(s.find(QStringLiteral("Label79")) != nullptr, p == 0) << "totals of all pages once";
        EXPECT_EQ(s.find(QStringLiteral("Label18")) != nullptr, true) << "column headings on every page";
    }
    const report::Page& ilk = d.page(0);
    // Page 1: students 1..7, 28 × 10,25 = 287,00; only its own totals.
    EXPECT_EQ(metin(ilk, QStringLiteral("Field28")), QStringLiteral("287,00"));
    // Seven students with 30 days each.
    EXPECT_EQ(metin(ilk, QStringLiteral("Field29")), QStringLiteral("210"));
    EXPECT_EQ(metin(ilk, QStringLiteral("Field140")), QStringLiteral("7"));
    EXPECT_EQ(metin(ilk, QStringLiteral("Field143")), QStringLiteral("Sigortalı S."));
    // On the first page nothing is carried over, so the carried and cumulative controls must be
    // absent altogether, not just blank.
    for (const char* gizli : {"Label110", "Field129", "Label108", "Field120", "Label113"})
        EXPECT_EQ(ilk.find(QString::fromLatin1(gizli)), nullptr) << gizli;
    // Page 2: students 8..32, (8 + ... + 32) × 10,25 = 500 × 10,25 = 5.125,00.
    const report::Page& iki = d.page(1);
    EXPECT_EQ(metin(iki, QStringLiteral("Field28")), QStringLiteral("5.125,00"));
    // The amount carried into page 2 is compared with the total printed on page 1, so the two
    // pages must agree with each other as well as with the figures.
    EXPECT_EQ(metin(iki, QStringLiteral("Field129")), metin(ilk, QStringLiteral("Field28")));
    EXPECT_EQ(metin(iki, QStringLiteral("Field130")), QStringLiteral("210"));
    EXPECT_EQ(metin(iki, QStringLiteral("Field141")), QStringLiteral("7"));
    // Carried 287.00 plus this page's 5,125.00.
    EXPECT_EQ(metin(iki, QStringLiteral("Field120")), QStringLiteral("5.412,00"));
    // All 32 students so far with 30 days each.
    EXPECT_EQ(metin(iki, QStringLiteral("Field121")), QStringLiteral("960"));
    EXPECT_EQ(metin(iki, QStringLiteral("Field142")), QStringLiteral("32"));
    EXPECT_EQ(metin(iki, QStringLiteral("Label113")), QStringLiteral("Sigortalı Sayısı"));
    // The short caption belongs to the first page; later pages use Label113 for the student count.
    EXPECT_EQ(iki.find(QStringLiteral("Field143")), nullptr);
    // Page 3 holds a single row and carries the first two pages.
    const report::Page& uc = d.page(2);
    // The sum carried into page 3 is the cumulative total of page 2, not the total page 2 made on
    // its own.
    EXPECT_EQ(metin(uc, QStringLiteral("Field129")), QStringLiteral("5.412,00"));
    // The single row is student 33: 33 × 10.25 = 338.25, which brings the cumulative total to
    // 5,750.25.
    EXPECT_EQ(metin(uc, QStringLiteral("Field28")), QStringLiteral("338,25"));
    EXPECT_EQ(metin(uc, QStringLiteral("Field120")), QStringLiteral("5.750,25"));
    EXPECT_EQ(metin(uc, QStringLiteral("Field37")), QStringLiteral("10000000033"));

    // 7 rows: one page with its own totals only; 32 rows: two pages.
    const report::Document yedi = primBelgesi(satirlar(7), secim());
    ASSERT_EQ(yedi.pageCount(), 1);
    EXPECT_EQ(metin(yedi.page(0), QStringLiteral("Field78")), QStringLiteral("1"));
    EXPECT_EQ(yedi.page(0).find(QStringLiteral("Label109")), nullptr);
    EXPECT_EQ(primBelgesi(satirlar(32), secim()).pageCount(), 2);
    // An empty first-page count gives 7.
    PrimBelgesiSecimi sifir = secim();
    sifir.ilkSayfaKacKisi = 0;
    EXPECT_EQ(metinler(primBelgesi(satirlar(8), sifir).page(0), QStringLiteral("Field35")).size(), 7);
}

// Checks the header boxes and the summary over all pages, which is printed on page 1 although it
// includes rows from page 2.
TEST_F(BelgeTesti, PrimBelgesiBasligiVeTumSayfalarinToplamlari)
{
    // A student with two periods (one TC, two rows), an entry and an exit, unpaid leave.
    QList<QStringList> s;
    // Entry and exit dates are day and month as text; an empty one means no entry or exit in the
    // month.
    const auto ogrenci = [](const char* tc, int gun, double kazanc, const char* giris = "", const char* cikis = "") {
        Ogrenci o;
        o.tc = QString::fromLatin1(tc);
        o.gun = gun;
        o.kazanc = kazanc;
        o.giris = QString::fromLatin1(giris);
        o.cikis = QString::fromLatin1(cikis);
        return o;
    };
    // Both periods carry the same TC number. They print as two rows and count twice as entries,
    // but once as a person.
    const Ogrenci a = ogrenci("11111111110", 10, 300, "10.03", "19.03");
    const Ogrenci b = ogrenci("11111111110", 12, 360, "20.03");
    Ogrenci c = ogrenci("22222222220", 30, 900);
    c.izin = 100;
    s << satir(a, 1) << satir(b, 2) << satir(c, 3);
    // Five more rows of 0.50 bring the earnings to 300 + 360 + 900 + 2.50 = 1,562.50 and push the
    // document past the seven rows of the first page.
    for (int n = 4; n <= 8; ++n) {
        Ogrenci o;
        o.kazanc = 0.5;
        s << satir(o, n);
    }
    // Type 42 prints the health row, so both premiums appear in the summary.
    PrimBelgesiSecimi sec = secim(QStringLiteral("42"));
    sec.mahiyet = QStringLiteral("Ek");
    const report::Document d = primBelgesi(s, sec);
    ASSERT_EQ(d.pageCount(), 2) << "eight rows printed make two pages, whatever the student count";
    const report::Page& p = d.page(0);
    EXPECT_EQ(metin(p, QStringLiteral("Field78")), QStringLiteral("2"));
    // Eight rows, but rows 1 and 2 are the same person.
    EXPECT_EQ(metin(p, QStringLiteral("Field82")), QStringLiteral("7")) << "distinct TC numbers";
    // 10 + 12 + 30 + 5 × 30 = 202 days.
    EXPECT_EQ(metin(p, QStringLiteral("Field83")), QStringLiteral("202"));
    // Two entries, on 10.03 and 20.03, and in the next box one exit, on 19.03.
    EXPECT_EQ(metin(p, QStringLiteral("Field84")), QStringLiteral("2"));
    EXPECT_EQ(metin(p, QStringLiteral("Field85")), QStringLiteral("1"));
    // Earnings 1.562,50, less 100 of unpaid leave: 1.462,50; 2,25 % = 32,91 (32,90625);
    // health 7,5 % of 1.562,50 = 117,19 (117,1875).
    EXPECT_EQ(metin(p, QStringLiteral("Field99")), QStringLiteral("1.462,50"));
    EXPECT_EQ(metin(p, QStringLiteral("Field102")), QStringLiteral("1.462,50"));
    EXPECT_EQ(metin(p, QStringLiteral("Field106")), QStringLiteral("2,25"));
    EXPECT_EQ(metin(p, QStringLiteral("Field109")), QStringLiteral("7,5"));
    EXPECT_EQ(metin(p, QStringLiteral("Field113")), QStringLiteral("32,91"));
    EXPECT_EQ(metin(p, QStringLiteral("Field116")), QStringLiteral("117,19"));
    // The sum of the two rounded premiums, 32.91 + 117.19. Adding the unrounded values, 32.90625 +
    // 117.1875, would print 150,09 instead.
    EXPECT_EQ(metin(p, QStringLiteral("Field119")), QStringLiteral("150,10"));
    // The kind "Ek" puts the cross in Field80; the box for the original document is still printed,
    // but blank.
    EXPECT_EQ(metin(p, QStringLiteral("Field80")), QStringLiteral("X"));
    EXPECT_EQ(metin(p, QStringLiteral("Field76")), QString());
    EXPECT_EQ(metin(p, QStringLiteral("FldBelgeTuru")), QStringLiteral("42"));
    EXPECT_EQ(metin(p, QStringLiteral("FldKanunNo")), QStringLiteral("05510"));
    EXPECT_EQ(metin(p, QStringLiteral("Field58")), QStringLiteral("9876543210"));
    // Field1 to Field24 are the registration number boxes, one digit each: the first digit is 1
    // and the 23rd is 7.
    EXPECT_EQ(metin(p, QStringLiteral("Field1")), QStringLiteral("1"));
    EXPECT_EQ(metin(p, QStringLiteral("Field23")), QStringLiteral("7"));
    EXPECT_EQ(metin(p, QStringLiteral("Field24")), QString()) << "ALT İŞV stays empty for 23 characters";
    // The name is cut after 45 characters even in the middle of a word, and the next box continues
    // with the following letter.
    EXPECT_EQ(metin(p, QStringLiteral("Field49")), QStringLiteral("ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ ÇANK"));
    EXPECT_EQ(metin(p, QStringLiteral("Field50")), QStringLiteral("AYA İLÇESİ ANKARA İLİ"));
    EXPECT_EQ(metin(p, QStringLiteral("Field73")), QStringLiteral("2025"));
    // The month is always two digits.
    EXPECT_EQ(metin(p, QStringLiteral("Field74")), QStringLiteral("03"));
    EXPECT_EQ(metin(p, QStringLiteral("txt_isveren_araci2")), QStringLiteral("Hasan Kaya"));
    EXPECT_EQ(metinler(p, QStringLiteral("Field45")).at(0), QStringLiteral("10.03"));

    // Type 07 leaves the health row empty; zero amounts and counts print empty; the prior-month
    // option names December of the year before in January.
    oturum().gIslemAyi = 1;
    PrimBelgesiSecimi cirak = secim(QStringLiteral("07"));
    cirak.oncekiAy = true;
    cirak.mahiyet = QStringLiteral("iptal");
    Ogrenci bos;
    bos.gun = 0;
    // The page is copied because the document it belongs to is a temporary that ends with this
    // statement.
    const report::Page z = primBelgesi({satir(bos, 1)}, cirak).page(0);
    // All of these controls are printed and blank. The row has no days, no earnings and no dates,
    // and type 07 has neither health rate nor health amount.
    for (const char* alan : {"Field102", "Field109", "Field116", "Field99", "Field113", "Field119", "Field83", "Field84",
                             "Field85"})
        EXPECT_EQ(metin(z, QString::fromLatin1(alan)), QString()) << alan;
    // A row without days or earnings still counts as a person.
    EXPECT_EQ(metin(z, QStringLiteral("Field82")), QStringLiteral("1"));
    EXPECT_EQ(metin(z, QStringLiteral("Field73")), QStringLiteral("2024"));
    EXPECT_EQ(metin(z, QStringLiteral("Field74")), QStringLiteral("12"));
    EXPECT_EQ(metin(z, QStringLiteral("Field81")), QStringLiteral("X"));
    // Types 43 and 50 print the health rate, while types 22 and 49 in the next loop leave the
    // health amount blank even though their row has earnings.
    for (const QString& tur : {QStringLiteral("43"), QStringLiteral("50")})
        EXPECT_EQ(metin(primBelgesi(satirlar(1), secim(tur)).page(0), QStringLiteral("Field109")), QStringLiteral("7,5"))
            << tur.toStdString();
    for (const QString& tur : {QStringLiteral("22"), QStringLiteral("49")})
        EXPECT_EQ(metin(primBelgesi(satirlar(1), secim(tur)).page(0), QStringLiteral("Field116")), QString())
            << tur.toStdString();
}

// Checks first which rows the form picks, then its paging and page totals, and last the form with
// exactly one full page and with no students.
TEST_F(BelgeTesti, EksikGunFormu)
{
    // Which rows of the all-types grid the form takes.
    QList<QStringList> tum;
    // A row is taken if it has missing days, fewer than 30 premium days and the mark. Cases 2 to 4
    // each break one of these conditions, so rows 1 and 5 remain.
    const struct {
        int eksik, gun;
        const char* isaret;
        bool alinir;
    } durumlar[] = {{3, 27, "1", true}, {3, 30, "1", false}, {0, 27, "1", false}, {3, 27, "0", false}, {5, 25, "1", true}};
    QStringList beklenen;
    int no = 0;
    for (const auto& d : durumlar) {
        Ogrenci o;
        o.eksik = d.eksik;
        o.gun = d.gun;
        o.isaret = QString::fromLatin1(d.isaret);
        tum << satir(o, ++no);
        if (d.alinir)
            beklenen << QString::number(no);
    }
    QStringList alinan;
    for (const QStringList& s : EksikGunSatirlari(tum))
        alinan << s.at(k::OgrenciNo - 1);
    EXPECT_EQ(alinan, beklenen);

    // 21 students: pages of 20 and 1, each with its own total of the daily wages.
    QList<QStringList> s;
    for (int n = 1; n <= 21; ++n) {
        Ogrenci o;
        o.eksik = 2;
        o.gun = 28;
        // Earnings of 350.00 differ from the daily wage of 12.50, so the checks below show which
        // of the two columns the form prints and adds up.
        o.kazanc = 28 * 12.5;
        o.gunluk = QStringLiteral("12,50");
        s << satir(o, n);
    }
    // The second argument selects the month before: the session stands at March and the form is
    // expected to say February. The PDF test passes false and looks for March.
    Act_EksikGun_Formu5510 isleyici(s, true);
    report::Report rapor(SgkRaporDuzeni(QStringLiteral("Act_EksikGun_Formu5510")), &isleyici);
    const report::Document d = rapor.run();
    ASSERT_EQ(d.pageCount(), 2);
    const report::Page& ilk = d.page(0);
    EXPECT_EQ(metinler(ilk, QStringLiteral("FLD_SIRA")).size(), 20);
    // Twenty daily wages of 12.50; the total covers this page only.
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_TOPLAM")), QStringLiteral("250,00"));
    // Despite the control's name, the daily wage is printed here and not the month's earnings.
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_PRIMEESAS_KAZANC")), QStringLiteral("12,50"));
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_EKSIKGUN")), QStringLiteral("2"));
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_ADSOYAD")), QStringLiteral("Ad1 Soyad1"));
    EXPECT_EQ(metin(ilk, QStringLiteral("fld_sayfa")), QStringLiteral("1"));
    EXPECT_EQ(metin(ilk, QStringLiteral("Field127")), QStringLiteral("2"));
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_YIL")), QStringLiteral("2025"));
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_AY")), QStringLiteral("Şubat"));
    // The tax number is spread one digit per box, and its tenth digit is 0.
    EXPECT_EQ(metin(ilk, QStringLiteral("K10")), QStringLiteral("0"));
    EXPECT_EQ(metin(ilk, QStringLiteral("K11")), QString()) << "a ten-digit tax number leaves the last box empty";
    // On this form the registration boxes run from Field4 to Field27, so Field27 is the 24th and
    // stays empty for 23 digits.
    EXPECT_EQ(metin(ilk, QStringLiteral("Field4")), QStringLiteral("1"));
    EXPECT_EQ(metin(ilk, QStringLiteral("Field27")), QString());
    // Both parts of the long name share one control here, joined by " / " at the same 45-character
    // cut.
    EXPECT_EQ(metin(ilk, QStringLiteral("FLD_ISVEREN_AD")),
              QStringLiteral("ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ ÇANK / AYA İLÇESİ ANKARA İLİ"));
    EXPECT_NE(ilk.find(QStringLiteral("FLD_ISYERI_ADRES1")), nullptr);
    const report::Page& son = d.page(1);
    // Line numbers start again at 1 on the second page, unlike in the premium list, where they run
    // on.
    EXPECT_EQ(metinler(son, QStringLiteral("FLD_SIRA")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(metin(son, QStringLiteral("FLD_TOPLAM")), QStringLiteral("12,50"));
    EXPECT_EQ(metin(son, QStringLiteral("fld_sayfa")), QStringLiteral("2"));
    EXPECT_EQ(son.find(QStringLiteral("FLD_ISYERI_ADRES1")), nullptr) << "the address once";
    EXPECT_EQ(metin(son, QStringLiteral("Label65")), QStringLiteral("Prime Esas Günlük Kazancı"));

    // Twenty students make one page; none still prints the form.
    Act_EksikGun_Formu5510 yirmi(s.mid(0, 20), false);
    report::Report r20(SgkRaporDuzeni(QStringLiteral("Act_EksikGun_Formu5510")), &yirmi);
    EXPECT_EQ(r20.run().pageCount(), 1);
    Act_EksikGun_Formu5510 hic({}, false);
    report::Report r0(SgkRaporDuzeni(QStringLiteral("Act_EksikGun_Formu5510")), &hic);
    const report::Document bos = r0.run();
    ASSERT_EQ(bos.pageCount(), 1);
    // Without students the detail controls are absent, yet the page count still reads 1.
    EXPECT_EQ(bos.page(0).find(QStringLiteral("FLD_SIRA")), nullptr);
    EXPECT_EQ(metin(bos.page(0), QStringLiteral("Field127")), QStringLiteral("1"));
}

// Adds rows for the premium list to the document fixture. Unlike plain rows from satir, these
// carry their own premium amounts, which the list adds up when it does not work from the totals.
class PrimListesiTesti : public BelgeTesti {
protected:
    // `adet` students: odd ones 16 years old, even ones 17; student n earns n × 100, has 2 % and
    // 7,5 % premiums of it, and every fifth 20 of unpaid leave.
    static QList<QStringList> liste(int adet)
    {
        QList<QStringList> s;
        for (int n = 1; n <= adet; ++n) {
            Ogrenci o;
            o.kazanc = n * 100.0;
            o.yas = n % 2 ? QStringLiteral("16") : QStringLiteral("17");
            o.izin = n % 5 == 0 ? 20 : 0;
            QStringList r = satir(o, n);
            // Leave is taken off the short-term base but not off the health base. Student 5 earns
            // 500 with 20 of leave: 2 % of 480 is 9.60, 7.5 % of 500 is 37.50, together 47.10.
            const double kisa = KurusYuvarla((o.kazanc - o.izin) * 2.0 / 100);
            const double saglik = KurusYuvarla(o.kazanc * 7.5 / 100);
            r[k::KisaVadeli - 1] = tutarMetni(kisa);
            r[k::GenelSaglik - 1] = tutarMetni(saglik);
            r[k::ToplamPrim - 1] = tutarMetni(kisa + saglik);
            s << r;
        }
        return s;
    }
    // With toplamPek the premiums in the totals are the rates applied to the summed earnings;
    // without it they are the sum of the rows' premium columns.
    static report::Document calistir(const QList<QStringList>& s, bool toplamPek)
    {
        Ar_SigortaPrimleri_Detay isleyici(s, {toplamPek, false, 2, 7.5});
        report::Report rapor(SgkRaporDuzeni(QStringLiteral("Ar_SigortaPrimleri_Detay")), &isleyici);
        return rapor.run();
    }
};

// Does not assume how many rows fit on a page. It reads the count from each page and works out the
// expected totals for the rows printed up to there.
TEST_F(PrimListesiTesti, AraVeGenelToplamlar)
{
    const QList<QStringList> s = liste(60);
    const report::Document d = calistir(s, false);
    ASSERT_GE(d.pageCount(), 2);
    const report::Page& ilk = d.page(0);
    EXPECT_EQ(metin(ilk, QStringLiteral("Label29")), QStringLiteral("% 2"));
    EXPECT_EQ(metin(ilk, QStringLiteral("Label30")), QStringLiteral("% 7,5"));
    EXPECT_EQ(metin(ilk, QStringLiteral("Lbl_IsKAzasi")), QStringLiteral("Kısa Vadeli Sigorta Kolları Primi "));
    EXPECT_EQ(metin(ilk, QStringLiteral("Fld_AitOlduguAy")), QStringLiteral("2025/Mart"));
    // Ages are shown by a letter in one of two columns: student 1 is 16 and has K in the first,
    // student 2 is 17 and has B in the second.
    EXPECT_EQ(metinler(ilk, QStringLiteral("Fld_16K")).mid(0, 2), (QStringList{QStringLiteral("K"), QString()}));
    EXPECT_EQ(metinler(ilk, QStringLiteral("Fld_16B")).mid(0, 2), (QStringList{QString(), QStringLiteral("B")}));

    // Every page but the last closes with the totals of the rows printed so far.
    int onceki = 0;
    for (int p = 0; p < d.pageCount(); ++p) {
        SCOPED_TRACE(p);
        const report::Page& sayfa = d.page(p);
        const QStringList sira = metinler(sayfa, QStringLiteral("Fld_Sira"));
        ASSERT_FALSE(sira.isEmpty());
        EXPECT_EQ(sira.first(), QString::number(onceki + 1)) << "line numbers run on across pages";
        // All rows printed up to the end of this page; every expected total below is built on this
        // number.
        const int n = onceki + static_cast<int>(sira.size());
        // The premiums were rounded row by row, so their total has no simple formula and is summed
        // from the same rows with the program's own total type.
        SigortaPrimleriToplami t;
        for (int i = 0; i < n; ++i)
            t.ekle(s.at(i));
        // The last page swaps the running totals for the grand totals. They are separate controls
        // with different names, and only one set may appear on a page.
        const bool son = p == d.pageCount() - 1;
        EXPECT_EQ(sayfa.find(QStringLiteral("Fld_SonucBaslik")) == nullptr, son);
        EXPECT_EQ(sayfa.find(QStringLiteral("Field1")) != nullptr, son);
        const QString ek = son ? QStringLiteral("_GToplam") : QStringLiteral("_Toplam");
        // Odd students are 16, so they are the larger half when n is odd: 7 rows give 4 and 3.
        EXPECT_EQ(metin(sayfa, QStringLiteral("Fld_16K") + ek), QString::number((n + 1) / 2));
        EXPECT_EQ(metin(sayfa, QStringLiteral("Fld_16B") + ek), QString::number(n / 2));
        EXPECT_EQ(metin(sayfa, QStringLiteral("Fld_GunSayisi") + ek), QString::number(30 * n));
        // The sum of 100 + 200 + ... up to n × 100; all 60 rows make 183.000,00.
        EXPECT_EQ(metin(sayfa, QStringLiteral("Fld_PrimeEsasKazanc") + ek), tutarMetni(100.0 * n * (n + 1) / 2));
        // Whole division counts the fifth students so far: 12 rows have two of them, so 40,00.
        // With none, the text is empty.
        EXPECT_EQ(metin(sayfa, QStringLiteral("Fld_IzinRapor") + ek), tutarMetni(20.0 * (n / 5)));
        EXPECT_EQ(metin(sayfa, QStringLiteral("Fld_IsKaza") + ek), tutarMetni(t.kisaVadeli));
        // The health total does not follow the naming of the others: it is Field4 among the grand
        // totals and Field3 among the running ones.
        EXPECT_EQ(metin(sayfa, son ? QStringLiteral("Field4") : QStringLiteral("Field3")), tutarMetni(t.saglik));
        EXPECT_EQ(metin(sayfa, QStringLiteral("Fld_ToplamKesinti") + ek), tutarMetni(t.kisaVadeli + t.saglik));
        onceki = n;
    }
    // Together with the first line number checked on each page, this shows that no row is lost or
    // printed twice at a page break.
    EXPECT_EQ(onceki, 60);
    EXPECT_EQ(metin(d.page(d.pageCount() - 1), QStringLiteral("Fld_Mudur")), QStringLiteral("Hasan Kaya"));

    // With "Toplam PEK" the premiums are the rates on the totals: earnings 3.333,33 and 0,01 of
    // unpaid leave give 2 % of 3.333,32 = 66,6664 → 66,67 and 7,5 % of 3.333,33 = 249,99975 → 250,00.
    QList<QStringList> uc;
    for (int n = 1; n <= 3; ++n) {
        Ogrenci a;
        a.kazanc = 1111.11;
        a.izin = n == 1 ? 0.01 : 0;
        // These rows leave the premium columns empty, so the amounts below can come only from the
        // rates. Rounding by row would also give other results: 3 × 22.22 = 66.66 and 3 × 83.33 =
        // 249.99.
        uc << satir(a, n);
    }
    const report::Page pek = calistir(uc, true).page(0);
    EXPECT_EQ(metin(pek, QStringLiteral("Fld_PrimeEsasKazanc_GToplam")), QStringLiteral("3.333,33"));
    EXPECT_EQ(metin(pek, QStringLiteral("Fld_IzinRapor_GToplam")), QStringLiteral("0,01"));
    EXPECT_EQ(metin(pek, QStringLiteral("Fld_IsKaza_GToplam")), QStringLiteral("66,67"));
    EXPECT_EQ(metin(pek, QStringLiteral("Field4")), QStringLiteral("250,00"));
    // The sum of the two rounded premiums, 66.67 + 250.00.
    EXPECT_EQ(metin(pek, QStringLiteral("Fld_ToplamKesinti_GToplam")), QStringLiteral("316,67"));
    // Without unpaid leave the leave totals stay empty.
    EXPECT_EQ(metin(calistir(liste(4), false).page(0), QStringLiteral("Fld_IzinRapor_GToplam")), QString());
}

// Writes the three documents as PDF and reads their text back with the pdftotext program, which
// must be installed. This covers fixed captions and Turkish letters that the page model tests do
// not look at.
TEST_F(BelgeTesti, PdfMetinleri)
{
    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("belge.pdf"));
    ASSERT_TRUE(report::writePdf(primBelgesi(satirlar(33), secim(QStringLiteral("42"))), pdf));
    // The last argument sends the extracted text to standard output, where runTool picks it up.
    const QString yazi = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so the parts of the split are the pages in order.
    const QStringList sayfalar = yazi.split(u'\f');
    ASSERT_GE(sayfalar.size(), 3);
    for (const char* beklenen : {"Aylık Prim ve Hizmet Belgesi", "Bu Sayfanın Toplamları", "Genel Sağlık Sigortası Primi",
                                 "287,00", "GENEL TOPLAM", "Hasan Kaya", "Okul Müdürü"})
        EXPECT_TRUE(sayfalar.at(0).contains(QString::fromUtf8(beklenen))) << beklenen;
    // The caption for continued pages and the carried-over line belong to later pages and must not
    // show on the first.
    EXPECT_FALSE(sayfalar.at(0).contains(QStringLiteral("DEVAM SAYFASI")));
    EXPECT_FALSE(sayfalar.at(0).contains(QStringLiteral("Önceki Sayfadan Devir")));
    for (const char* beklenen : {"DEVAM SAYFASI", "Önceki Sayfadan Devir", "Bu Sayfa Dahil Toplamlar", "5.125,00", "5.412,00"})
        EXPECT_TRUE(sayfalar.at(1).contains(QString::fromUtf8(beklenen))) << beklenen;

    Act_EksikGun_Formu5510 ek8(satirlar(3), false);
    report::Report r(SgkRaporDuzeni(QStringLiteral("Act_EksikGun_Formu5510")), &ek8);
    // The same file is written again; the text of the first document was read before this point.
    ASSERT_TRUE(report::writePdf(r.run(), pdf));
    const QString ek8Yazi = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* beklenen : {"SİGORTALILARIN EKSİK GÜN BİLDİRİM FORMU", "SAYFA TOPLAMI", "Prime Esas Günlük",
                                 "BEYAN VE TAAHHÜTLER", "10000000003", "Mart"})
        EXPECT_TRUE(ek8Yazi.contains(QString::fromUtf8(beklenen))) << beklenen;

    // A health rate of 0 has to print as well: the loop below looks for it as "%0", next to total
    // earnings of 61,50, which is (1 + 2 + 3) × 10.25.
    Ar_SigortaPrimleri_Detay liste(satirlar(3), {false, false, 2, 0});
    report::Report rl(SgkRaporDuzeni(QStringLiteral("Ar_SigortaPrimleri_Detay")), &liste);
    ASSERT_TRUE(report::writePdf(rl.run(), pdf));
    const QString listeYazi = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* beklenen : {"Öğrencilerin Listesi", "GENEL", "%0", "61,50", "Okul Müdürü"})
        EXPECT_TRUE(listeYazi.contains(QString::fromUtf8(beklenen))) << beklenen;
}

// The desk's buttons on a window whose grids hold computed rows.
class BelgeDugmeleriTesti : public BeyannameTesti {
protected:
    // Fills one tab's grid, tab 0 being the one for all types and 1 to 6 the single types. The row
    // count is set before the cells are written; grid rows and columns count from 1, the lists
    // from 0.
    static void doldur(Frm_SGK_XML_Olusturma& p, int sekme, const QList<QStringList>& s)
    {
        grid::SpreadGrid* g = p.SprOgrenci(sekme);
        g->setMaxRows(static_cast<int>(s.size()));
        for (int r = 0; r < s.size(); ++r)
            for (int c = 0; c < s.at(r).size(); ++c)
                g->setText(r + 1, c + 1, s.at(r).at(c));
    }
};

// Prints from the all-types tab, then from two single tabs, and checks which rows, rates and page
// counts each button uses.
TEST_F(BelgeDugmeleriTesti, TumuSekmesiBelgeTurleriniSirayiBasar)
{
    Frm_SGK_XML_Olusturma p;
    QList<QStringList> tum;
    for (int t = 1; t <= 6; ++t) {
        // The third type gets nine rows with the ninth unmarked, so eight are printed: one more
        // than fits on the first page. The other types stay on a single page.
        QList<QStringList> s = satirlar(t == 3 ? 9 : 2);
        if (t == 3)
            s[8][k::Isaret - 1] = QStringLiteral("0"); // unmarked: neither printed nor counted
        doldur(p, t, s);
        tum << s;
        p.TXT_KISAVADELI_ORANI(t)->setText(QStringLiteral("2,25"));
        // The type list counts from 0 and the tabs from 1. Types without a health row get the rate
        // 0.
        p.TXT_SAGLIK_ORANI(t)->setText(SaglikSatiriBasilir(BelgeTurleri().at(t - 1).kod) ? QStringLiteral("7,5")
                                                                                      : QStringLiteral("0"));
    }
    doldur(p, 0, tum);
    // An empty field means the default of seven rows on the first page.
    p.TxtIlkKisiSayisi()->setText(QString());
    // The click runs inside the capture, which returns the documents previewed meanwhile. Buttons
    // are found by object name, and the number at the end of the name is the tab.
    const QList<report::Document> belgeler = GosterilenOnizlemeler(
        [&p] { p.findChild<QPushButton*>(QStringLiteral("cmdAylikPrim_0"))->click(); });
    ASSERT_EQ(belgeler.size(), 1) << "one preview for all types";
    QStringList turler;
    QStringList sayfaSayilari;
    for (const report::Page& s : belgeler.at(0).pages()) {
        turler << metin(s, QStringLiteral("FldBelgeTuru"));
        sayfaSayilari << metin(s, QStringLiteral("Field78"));
    }
    // One page per type in the order of the tabs, with two for type 49 because of its eight marked
    // rows.
    EXPECT_EQ(turler.join(u' '), QStringLiteral("07 42 49 49 50 22 43"));
    // The page count starts afresh for each type: the pages of type 49 say 2, although the joined
    // document has seven.
    EXPECT_EQ(sayfaSayilari.join(u' '), QStringLiteral("1 1 2 2 1 1 1"));
    // Page index 2 is the first page of type 49, where the unmarked ninth row is missing from the
    // count.
    EXPECT_EQ(metin(belgeler.at(0).page(2), QStringLiteral("Field82")), QStringLiteral("8"));
    EXPECT_EQ(metin(belgeler.at(0).page(1), QStringLiteral("Field109")), QStringLiteral("7,5"));
    EXPECT_EQ(p.SPR_LISTE()->maxRows(), 2) << "the last type's rows";
    // The types are processed one after another through shared state, which is left at the last
    // one.
    EXPECT_EQ(sgkBelgeler().SeciliBelgeTuru, QStringLiteral("43"));

    // A type tab prints its own type; the premium list prints the tab's marked students.
    const QList<report::Document> tek = GosterilenOnizlemeler(
        [&p] { p.findChild<QPushButton*>(QStringLiteral("cmdAylikPrim_3"))->click(); });
    ASSERT_EQ(tek.size(), 1);
    EXPECT_EQ(tek.at(0).pageCount(), 2);
    // The rows come from satir without premium amounts, so the totals checked below need the
    // premiums worked out from the rates.
    p.findChild<QCheckBox*>(QStringLiteral("ChkToplamPek"))->setChecked(true);
    const QList<report::Document> liste = GosterilenOnizlemeler(
        [&p] { p.findChild<QPushButton*>(QStringLiteral("CmdSigortaPrimleri_2"))->click(); });
    ASSERT_EQ(liste.size(), 1);
    const report::Page& lp = liste.at(0).page(liste.at(0).pageCount() - 1);
    EXPECT_EQ(metinler(lp, QStringLiteral("Fld_Sira")).size(), 2);
    // The rate comes from the text field of tab 2, filled above for type 42.
    EXPECT_EQ(metin(lp, QStringLiteral("Label30")), QStringLiteral("% 7,5"));
    // 30,75 of earnings: 2,25 % = 0,69 (0,691875), 7,5 % = 2,31 (2,30625).
    EXPECT_EQ(metin(lp, QStringLiteral("Fld_IsKaza_GToplam")), QStringLiteral("0,69"));
    EXPECT_EQ(metin(lp, QStringLiteral("Field4")), QStringLiteral("2,31"));
}

// Of four students the second has no missing days and the fourth is unmarked, so the form should
// print the first and third.
TEST_F(BelgeDugmeleriTesti, EksikGunFormuSecilenOgrencileriBasar)
{
    Frm_SGK_XML_Olusturma p;
    QList<QStringList> s;
    for (int n = 1; n <= 4; ++n) {
        Ogrenci o;
        o.eksik = n == 2 ? 0 : 3;
        o.gun = 27;
        o.gunluk = QStringLiteral("10,00");
        o.isaret = n == 4 ? QStringLiteral("0") : QStringLiteral("1");
        s << satir(o, n);
    }
    // Filling tab 0 is enough, as this form takes its rows from the grid of all types.
    doldur(p, 0, s);
    const QList<report::Document> belgeler = GosterilenOnizlemeler(
        [&p] { p.findChild<QPushButton*>(QStringLiteral("cmdEksikGunFormu"))->click(); });
    ASSERT_EQ(belgeler.size(), 1);
    EXPECT_EQ(metinler(belgeler.at(0).page(0), QStringLiteral("FLD_SICILNO")),
              (QStringList{QStringLiteral("10000000001"), QStringLiteral("10000000003")}));
    // Two printed students with a daily wage of 10.00 each.
    EXPECT_EQ(metin(belgeler.at(0).page(0), QStringLiteral("FLD_TOPLAM")), QStringLiteral("20,00"));
    // The chosen rows are also left in the form's own grid on the window.
    EXPECT_EQ(p.sprEksikGun()->maxRows(), 2);
}

} // namespace
} // namespace nuvri::test
