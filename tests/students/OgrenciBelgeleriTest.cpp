// The student lists, the introduction card and the sick-visit paper, run from a small school
// into the page model and into a PDF read back with pdftotext.
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "students/extras/Act_OgrListesi_Genel.h"
#include "students/extras/Act_OgrenciTanitim_Karti_Baz.h"
#include "students/extras/Act_ViziteKagidiYeni.h"
#include "students/extras/OgrenciListeBaskisi.h"
#include "students/extras/OgrenciRaporlari.h"
#include "students/records/OgrenciFoto.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/core/documents/CetinOgrenciler.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Has to equal the Ogr_Mernis that SetUp gives student 12: the photo file is stored under it and
// the premium row in Ogrenci_SGK carries it.
const QString kTc = QStringLiteral("12345678901");

// A missing item comes back as "<yok>", not as an empty text. So a test that expects QString()
// also proves that the item is on the page and merely blank.
QString alan(const report::Page& sayfa, const QString& ad)
{
    const report::PageItem* oge = sayfa.find(ad);
    return oge ? oge->text : QStringLiteral("<yok>");
}

QString alan(const report::Page& sayfa, const char* ad)
{
    return alan(sayfa, QString::fromLatin1(ad));
}

// The PDF of the pages as pdftotext reads it.
QString pdfMetni(const report::Document& d)
{
    // The folder lives until the return expression has been evaluated, so the file is still there
    // while pdftotext reads it.
    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("belge.pdf"));
    // A failed write gives a marker text that holds none of the expected parts, so the caller's
    // checks fail instead of passing on stale output.
    if (!report::writePdf(d, pdf))
        return QStringLiteral("<pdf yazılamadı>");
    // The last "-" makes pdftotext write to standard output, and -enc UTF-8 keeps letters such as
    // Ş and İ intact for the comparison.
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

// A school of three students chosen as each other's counter-cases: 12 has a full record, 9 has no
// workplace and an empty coordinator, 20 names a workplace that is not in the workplace table. The
// expected counts, orders and filters below are worked out from these three, so a new student here
// changes them.
class OgrenciBelgeleriTesti : public OgrenciTesti {
protected:
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        isletmeEkle(QStringLiteral("Alfa Yapı"), QStringLiteral("Sanayi Sitesi 4. Blok No 7"));
        // There is no WHERE, so the phone goes to each workplace stored so far. One added above
        // this line would get it too.
        ogrenciDb().execute(
            QStringLiteral("UPDATE isletme_Bilgisi SET K_Telefon = '0312 444 55 66'"));
        // Numbers are padded with blanks on the left to ten characters, which makes text order
        // follow numeric order. Dates are eight digits, day first: "16122008" is printed as
        // 16.12.2008.
        ekle({{"Ogr_Numarasi", "        12"},
              {"Ogr_Adi", "Ayşe"},
              {"Ogr_Soyadi", "Işık"},
              {"Ogr_Sinif", "11A"},
              {"Ogr_Bolum_Adi", "Elektrik"},
              {"Ogr_Dali", "Pano"},
              {"ogr_cinsiyeti", "K"},
              {"ogr_yasi", "16"},
              {"Ogr_calistigi_isyerinin_adi", "Alfa Yapı"},
              {"Ogr_ise_baslama_durumu", "İ"},
              {"Ogr_Koordinator_Ogretmen", "Mehmet Yılmaz"},
              {"Ogr_SSK_No", "0601 2024 123456"},
              {"Ogr_Mernis", "12345678901"},
              {"ogr_nufus_baba_adi", "Hasan"},
              {"ogr_nufus_ana_adi", "Fatma"},
              {"ogr_nufus_dogum_yeri", "Konya"},
              {"ogr_nufus_dogum_tarihi", "16122008"},
              {"ogr_nufus_kangrubu", "3"},
              {"Ogr_Adresi1", "Kat 3"},
              {"Ogr_Adresi2", "Gül Sokak No 12"},
              {"ogr_veli_adi", "Hasan Işık"},
              {"ogr_veli_adresi1", "Gül Sokak No 12"},
              {"ogr_veli_adresi2", "Kat 3"},
              {"ogr_veli_ev_tel", "0312 111 22 33"},
              {"ogr_nufus_ili", "KONYA"},
              {"ogr_nufus_verilis_tarihi", "01022015"},
              {"Ogr_calistigi_ise_giris_tarihi", "16092024"},
              {"Ogr_Nufus_Cinsiyeti", "2"},
              {"ogr_nufus_uyrugu", "0"}});
        // The age "9" is here to tell numbers from text: compared as text it would be greater than
        // "16". The columns left out, such as Ogr_Dali and the workplace, are the missing-value
        // cases of the lists.
        ekle({{"Ogr_Numarasi", "         9"},
              {"Ogr_Adi", "Ali"},
              {"Ogr_Soyadi", "Demir"},
              {"Ogr_Sinif", "11A"},
              {"Ogr_Bolum_Adi", "Makine"},
              {"ogr_cinsiyeti", "E"},
              {"ogr_yasi", "9"},
              {"Ogr_Koordinator_Ogretmen", ""},
              {"ogr_nufus_kangrubu", "9"}});
        // Sex code 1 and nationality position 1 are the opposite of student 12's 2 and 0, so the
        // two students together cover both outcomes of those boxes.
        ekle({{"Ogr_Numarasi", "        20"},
              {"Ogr_Adi", "Zeki"},
              {"Ogr_Soyadi", "Ak"},
              {"Ogr_Sinif", "12B"},
              {"Ogr_Bolum_Adi", "Makine"},
              {"ogr_cinsiyeti", "E"},
              {"ogr_yasi", "17"},
              {"Ogr_calistigi_isyerinin_adi", "Beta Ltd"},
              {"Ogr_Koordinator_Ogretmen", "Ayşe Demir"},
              {"Ogr_Nufus_Cinsiyeti", "1"},
              {"ogr_nufus_uyrugu", "1"}});
    }
    void TearDown() override
    {
        // The settings and the month table outlive a single test. Without the reset, a school
        // number or head's name set in one test would still be printed in the next.
        kurumAyarlari() = KurumAyarlari{};
        donemAyTablosu().sifirla();
        OgrenciTesti::TearDown();
    }

    // Column names are plain ASCII, but the values hold Turkish letters and have to be read as
    // UTF-8. A column named twice keeps its last value, since the map overwrites.
    static void ekle(std::initializer_list<std::pair<const char*, const char*>> sutunlar)
    {
        QVariantMap m;
        for (const auto& [ad, deger] : sutunlar)
            m.insert(QString::fromLatin1(ad), QString::fromUtf8(deger));
        ogrenciEkle(m);
    }

    // The report works through a pointer to the handler, so the caller's handler must live for the
    // whole run. The document is returned by value and can be used after the report is gone. The
    // layout name and the handler are passed separately and have to belong together.
    template <typename Isleyici>
    static report::Document calistir(const char* duzen, Isleyici& isleyici)
    {
        report::Report rapor(OgrenciRaporDuzeni(QString::fromLatin1(duzen)), &isleyici);
        return rapor.run();
    }
};

// value() gives an empty text for a row shorter than k, so a short row shows up as a difference in
// the comparison and not as an out-of-range access.
QStringList sutun(const QList<QStringList>& satirlar, int k)
{
    QStringList l;
    for (const QStringList& s : satirlar)
        l << s.value(k);
    return l;
}

TEST_F(OgrenciBelgeleriTesti, ListeSatirlariSuzgecVeSira)
{
    // Makine is the field of both 9 and 20 but is listed once, and the names come sorted.
    EXPECT_EQ(OgrenciAlanlari(),
              (QStringList{QStringLiteral("Elektrik"), QStringLiteral("Makine")}));
    // Only workplaces and coordinators some student has; the empty one is left out.
    EXPECT_EQ(OgrenciIsyerleri(),
              (QStringList{QStringLiteral("Alfa Yapı"), QStringLiteral("Beta Ltd")}));
    EXPECT_EQ(OgrenciKoordinatorleri(),
              (QStringList{QStringLiteral("Ayşe Demir"), QStringLiteral("Mehmet Yılmaz")}));

    // By the stored padded number 9 comes before 12.
    EXPECT_EQ(sutun(OgrenciListesi1Hazirla({}, ListeSirasi::Numara), 0),
              (QStringList{QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("20")}));
    // Column 2 is the surname: Ak is student 20, Demir 9 and Işık 12, an order that neither the
    // numbers nor the insertion would give.
    EXPECT_EQ(sutun(OgrenciListesi1Hazirla({}, ListeSirasi::Soyad), 2),
              (QStringList{QStringLiteral("Ak"), QStringLiteral("Demir"), QStringLiteral("Işık")}));
    ListeSuzgeci suzgec;
    // The lower-case "makine" still finds the stored "Makine". Both conditions must hold: 9 and 20
    // are in that field, but only 9 is in 11A.
    suzgec.alan = QStringLiteral("makine");
    suzgec.sinif = QStringLiteral("11A");
    EXPECT_EQ(OgrenciListesi1Hazirla(suzgec, ListeSirasi::Ad),
              (QList<QStringList>{
                  {QStringLiteral("9"), QStringLiteral("Ali"), QStringLiteral("Demir")}}));
    // Ages are numbers: 9 is not above 16.
    suzgec = ListeSuzgeci{};
    // Of the ages 9, 16 and 17 only 17 is above the limit, which leaves student 20.
    suzgec.yas = YasGrubu::OnAltidanBuyuk;
    EXPECT_EQ(sutun(OgrenciListesi1Hazirla(suzgec, ListeSirasi::Numara), 0),
              QStringList{QStringLiteral("20")});
    // The limit itself belongs to this group: age 16 (student 12) is listed together with age 9
    // (student 9).
    suzgec.yas = YasGrubu::OnAltiVeKucuk;
    EXPECT_EQ(sutun(OgrenciListesi1Hazirla(suzgec, ListeSirasi::Numara), 0),
              (QStringList{QStringLiteral("9"), QStringLiteral("12")}));

    // The size is asserted before the rows are read, because at() must not be called past the end
    // of the list.
    const QList<QStringList> liste2 = OgrenciListesi2Hazirla(ListeSirasi::Isyeri);
    ASSERT_EQ(liste2.size(), 3);
    EXPECT_EQ(liste2.at(0).value(0), QStringLiteral("9")); // no workplace comes first
    EXPECT_EQ(liste2.at(1),
              (QStringList{QStringLiteral("12"), QStringLiteral("Ayşe"), QStringLiteral("Işık"),
                           QStringLiteral("11A"), QStringLiteral("Elektrik"),
                           QStringLiteral("0601 2024 123456"), QStringLiteral("Alfa Yapı"),
                           QStringLiteral("İ"), QStringLiteral("Mehmet Yılmaz")}));
}

TEST_F(OgrenciBelgeleriTesti, GenelListeSatirlariVeToplamlari)
{
    // The rows stand for what a grid hands over: number, first name, surname. Nobody in the
    // database has number 77.
    const QList<QStringList> satirlar{
        {QStringLiteral("9"), QStringLiteral("Ali"), QStringLiteral("Demir")},
        {QStringLiteral("12"), QStringLiteral("Ayşe"), QStringLiteral("Işık")},
        {QStringLiteral("77"), QStringLiteral("Yok"), QStringLiteral("Biri")}};
    // The second argument switches the footer totals on. The run with false further down leaves
    // them blank.
    Act_OgrListesi_Genel isleyici(satirlar, true);
    const report::Document d = calistir("Act_OgrListesi_Genel", isleyici);
    ASSERT_EQ(d.pageCount(), 1);
    const report::Page& p = d.page(0);
    // Each printed line repeats the same item names, so the index into findAll() is the line on
    // the page, counted from 0.
    const auto satir = [&p](const char* ad, size_t i) {
        const std::vector<const report::PageItem*> ogeler = p.findAll(QString::fromLatin1(ad));
        return i < ogeler.size() ? ogeler.at(i)->text : QStringLiteral("<yok>");
    };
    EXPECT_EQ(satir("TXT_SIRA", 2), QStringLiteral("3"));
    // Student 9 has no Ogr_Dali, so the field stands alone. Student 12 has one, and the two are
    // joined with " / ".
    EXPECT_EQ(satir("TXT_BOLUMU", 0), QStringLiteral("Makine"));
    EXPECT_EQ(satir("TXT_BOLUMU", 1), QStringLiteral("Elektrik / Pano"));
    // Only the stored "İ" of student 12 prints as "İlk". Student 9 has no value in
    // Ogr_ise_baslama_durumu and gets "Tekrar".
    EXPECT_EQ(satir("TXT_ISEBASLAMA", 0), QStringLiteral("Tekrar"));
    EXPECT_EQ(satir("TXT_ISEBASLAMA", 1), QStringLiteral("İlk"));
    EXPECT_EQ(satir("TXT_OGRETMEN", 1), QStringLiteral("Mehmet Yılmaz"));
    // A row whose student is gone prints its grid texts and nothing of a record.
    EXPECT_EQ(satir("TXT_OGRNO", 2), QStringLiteral("77"));
    EXPECT_EQ(satir("TXT_SOYADI", 2), QStringLiteral("Biri"));
    EXPECT_EQ(satir("TXT_SINIFI", 2), QString());
    // "Tekrar" is what remains when there is no "İ" to read, so it appears even on a line without
    // a record.
    EXPECT_EQ(satir("TXT_ISEBASLAMA", 2), QStringLiteral("Tekrar"));

    // The totals count the whole school; ages 9, 16 and 17 as numbers, 16 with the younger.
    EXPECT_EQ(alan(p, "LBL1"), QStringLiteral("Toplam Öğrenci Sayısı:3"));
    // The totals don't follow the printed rows: student 20 is counted though no row names him, and
    // 77 is printed but not counted. Student 9 has no Ogr_Nufus_Cinsiyeti and still counts among
    // the two boys, by his ogr_cinsiyeti "E".
    EXPECT_EQ(alan(p, "LBL2"), QStringLiteral("Toplam Kız Öğrenci Sayısı:1"));
    EXPECT_EQ(alan(p, "LBL3"), QStringLiteral("Toplam Erkek Öğrenci Sayısı:2"));
    EXPECT_EQ(alan(p, "LBL5"), QStringLiteral("16 yaşından büyük Öğrenci Sayısı:1"));
    EXPECT_EQ(alan(p, "LBL6"), QStringLiteral("16 yaşından küçük Öğrenci Sayısı:2"));

    const QString pdf = pdfMetni(d);
    for (const QString& parca :
         {QStringLiteral("ÖĞRENCİ LİSTESİ"), QStringLiteral("ÇALIŞTIĞI İŞLETME ADI"),
          QStringLiteral("Elektrik / Pano"), QStringLiteral("16 yaşından büyük Öğrenci Sayısı:1")})
        EXPECT_TRUE(pdf.contains(parca)) << parca.toStdString();

    // "Öğrenci Listesi -1" leaves the footer empty; an empty grid prints no line.
    Act_OgrListesi_Genel suzgecli(satirlar.mid(0, 1), false);
    // The page is copied out because the document is a temporary that ends with this statement. A
    // reference into it would dangle.
    const report::Page p1 = calistir("Act_OgrListesi_Genel", suzgecli).page(0);
    EXPECT_EQ(alan(p1, "LBL1"), QString());
    EXPECT_EQ(p1.findAll(QStringLiteral("TXT_SIRA")).size(), 1u);
    Act_OgrListesi_Genel bos({}, true);
    // With no rows there is no page at all, so page(0) must not be asked for here.
    EXPECT_EQ(calistir("Act_OgrListesi_Genel", bos).pageCount(), 0);
}

// Each row's student is worked out in two ways, by the report and by OgrenciKaydiAc, and both are
// held against the same table. Ogr_Sinif serves as a tag that tells which stored row was found, so
// students with equal numbers and names can be told apart.
TEST_F(OgrenciBelgeleriTesti, GenelListeHerSatirinOgrencisiniTekKayitSorgusununBulduguSatirdanBasar)
{
    // The students of SetUp would get in the way: a lookup for "9" without names, expected to find
    // r5, could find Ali Demir instead.
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
    CetinOgrencileriEkle();
    const struct {
        const char* no;
        const char* adi;
        const char* soyadi;
        const char* satir;
    } aramalar[] = {
        {"42 ", "ayşe", "ŞAHİN", "r1"},  // padding and case: the first of two
        {"42", "AYSE", "sahin", "r3"},   // s and ş are different letters
        {"42", "", "Şahin", "r1"},       // one name missing: by the number alone
        {"i7", "ILGIN", "ışık", "r4"},   // İ/i and I/ı are the case pairs
        {"I7", "ılgın", "Işık", ""},     // I is not İ
        {"9", "katip", "x", ""},         // an accent is not the plain letter
        {"9", "", " ", "r5"},
        {"", "Ali", "Veli", ""},         // a Null number matches nothing
        {"", "", "", "r7"},              // without names an empty number finds the blank one
        {" ", "boş", "NUMARA", "r7"},
        {"\t5", "Tab", "Lı", ""},        // trim() takes spaces, not the tab
        {"77", "", "Kaya", "r9"},
        {"77", "adsız", "KAYA", "r10"},
        {"999", "", "", ""},
    };
    QList<QStringList> satirlar;
    for (const auto& a : aramalar)
        satirlar << QStringList{QString::fromUtf8(a.no), QString::fromUtf8(a.adi),
                                QString::fromUtf8(a.soyadi)};
    // One handler serves both runs below. That is deliberate for the check: students remembered
    // from the first run would still give r1 in the second.
    Act_OgrListesi_Genel isleyici(satirlar, false);
    const auto siniflar = [&] {
        // The document is held in a variable so that the page and item pointers stay valid through
        // the loops. Collecting over all pages keeps the result independent of where a page
        // breaks.
        const report::Document d = calistir("Act_OgrListesi_Genel", isleyici);
        QStringList s;
        for (const report::Page& p : d.pages())
            for (const report::PageItem* o : p.findAll(QStringLiteral("TXT_SINIFI")))
                s << o->text;
        return s;
    };
    // Where no record is found the text is empty, which matches the "" entries of the table.
    const auto sorgudan = [&] {
        QStringList s;
        for (const QStringList& satir : satirlar)
            s << KayitMetni(OgrenciKaydiAc(satir.at(0), satir.at(1), satir.at(2)), "Ogr_Sinif");
        return s;
    };
    QStringList beklenen;
    for (const auto& a : aramalar)
        beklenen << QString::fromLatin1(a.satir);
    // The query is checked first. If it agrees with the table and the next check fails, the
    // difference lies in the report's own lookup.
    EXPECT_EQ(sorgudan(), beklenen);
    EXPECT_EQ(siniflar(), beklenen);

    // The next run reads the students again: the first row is now the second of its names.
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Sinif = 'r1'"));
    // Entries 0 and 2 both led to r1, the first by full names and the third by number alone
    // because a name is missing. With r1 gone, both move on to r2. Entry 1 had r3 and isn't
    // affected.
    beklenen[0] = QStringLiteral("r2");
    beklenen[2] = QStringLiteral("r2");
    EXPECT_EQ(sorgudan(), beklenen);
    EXPECT_EQ(siniflar(), beklenen);
}

TEST(TanitimKartiBaz, KanGrubuKodlari)
{
    const char* const gruplar[] = {"A(RH+)",  "A(RH-)",  "B(RH+)", "B(RH-)",
                                   "AB(RH+)", "AB(RH-)", "0(RH+)", "0(RH-)"};
    // The codes start at 1 while the array starts at 0: i = 2 asks for code "3" and expects
    // "B(RH+)", which is also the code of student 12.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Act_OgrenciTanitim_Karti_Baz::KanGrubu(QString::number(i + 1)),
                  QString::fromLatin1(gruplar[i]));
    // "0" and "9" lie just outside the range. "12" starts with a valid digit, so looking at the
    // first character alone would wrongly give "A(RH+)".
    for (const char* kod : {"", "0", "9", "A", "12"})
        EXPECT_EQ(Act_OgrenciTanitim_Karti_Baz::KanGrubu(QString::fromLatin1(kod)), QString())
            << kod;
}

TEST_F(OgrenciBelgeleriTesti, TanitimKartiKayitFotoVeIsyeri)
{
    kurumAyarlari().gKoordMudur = QStringLiteral("Selim Kara");
    // QImage::save() doesn't create folders, so the photo folder has to exist first.
    QDir().mkpath(OgrenciResimKlasoru());
    QImage foto(60, 80, QImage::Format_RGB32);
    foto.fill(Qt::darkRed);
    ASSERT_TRUE(foto.save(OgrenciFotoYolu(kTc), "JPG"));

    // The fields are filled by position. The notes keep their empty places: the first and fifth
    // entries must land in FLD_ACIKLAMA1 and FLD_ACIKLAMA5, which they would not if the blanks
    // between were dropped.
    TanitimKartiGirdileri g{QStringLiteral("12"),
                            QStringLiteral("Ayşe"),
                            QStringLiteral("Işık"),
                            kTc,
                            QStringLiteral("05.12.2024"),
                            {QStringLiteral("Birinci not"), QString(), QString(), QString(),
                             QStringLiteral("Beşinci not")}};
    Act_OgrenciTanitim_Karti_Baz isleyici(g);
    const report::Document d = calistir("Act_OgrenciTanitim_Karti_Baz", isleyici);
    ASSERT_EQ(d.pageCount(), 1);
    const report::Page& p = d.page(0);
    // Several fields are put together from more than one column. FLD_IKAMETGAH1 prints Ogr_Adresi2
    // before Ogr_Adresi1, giving "Gül Sokak No 12 Kat 3", and FLD_VELI_ADRES2 joins the second
    // address line and the home phone with " - ". The workplace address and phone come from the
    // workplace table, reached by the name stored in the student.
    const struct {
        const char* alan;
        const char* metin;
    } beklenen[] = {
        {"FLD_ADSOYAD", "Ayşe Işık"},
        {"FLD_BOLUM", "Elektrik / Pano"},
        {"FLD_NO", "12"},
        {"FLD_KIMLIKNO", "12345678901"},
        {"FLD_DOGUMYERI", "Konya / 16.12.2008"},
        {"FLD_KANGRUBU", "B(RH+)"},
        {"FLD_IKAMETGAH1", "Gül Sokak No 12 Kat 3"},
        {"FLD_VELI_ADRES2", "Kat 3 - 0312 111 22 33"},
        {"FLD_NUFUS_VERILISTAR", "01.02.2015"},
        {"FLD_ISLETMEADI", "Alfa Yapı"},
        {"FLD_ISLETME_ADRESTEL1", "Sanayi Sitesi 4. Blok No 7"},
        {"FLD_ISLETME_ADRESTEL2", "TEL:0312 444 55 66"},
        {"FLD_BASLAMATAR", "16.09.2024"},
        {"FLD_ACIKLAMA1", "Birinci not"},
        {"FLD_ACIKLAMA5", "Beşinci not"},
        {"LBL_TARIH", "05.12.2024"},
        {"LBL_KOORD_MUDUR", "Selim Kara"},
    };
    for (const auto& b : beklenen)
        EXPECT_EQ(alan(p, b.alan), QString::fromUtf8(b.metin)) << b.alan;
    const report::PageItem* resim = p.find(QStringLiteral("IMG"));
    // Stops the test here on a missing picture, because the next lines read through the pointer.
    ASSERT_NE(resim, nullptr);
    EXPECT_EQ(resim->kind, report::ItemKind::Image);
    EXPECT_FALSE(resim->image.isNull());

    const QString pdf = pdfMetni(d);
    for (const QString& parca :
         {QStringLiteral("FORM 5"), QStringLiteral("GÖREN ÖĞRENCİLER İÇİN TANITMA KARTI"),
          QStringLiteral("Ayşe Işık"), QStringLiteral("Kayıtlarımıza Uygundur."),
          QStringLiteral("iş dosyasında muhafaza edilecektir.")})
        EXPECT_TRUE(pdf.contains(parca)) << parca.toStdString();
}

TEST_F(OgrenciBelgeleriTesti, TanitimKartiBulunamayanVeSecilmemisOgrenci)
{
    // An unsaved first name finds no record: the boxes' name and no record field.
    Act_OgrenciTanitim_Karti_Baz degismis(
        {QStringLiteral("9"), QStringLiteral("Alp"), QStringLiteral("Demir"), {}, {}, {}});
    const report::Page p = calistir("Act_OgrenciTanitim_Karti_Baz", degismis).page(0);
    EXPECT_EQ(alan(p, "FLD_ADSOYAD"), QStringLiteral("Alp Demir"));
    EXPECT_EQ(alan(p, "FLD_BOLUM"), QString());
    // The prefix is printed even when there is no workplace to take a phone from.
    EXPECT_EQ(alan(p, "FLD_ISLETME_ADRESTEL2"), QStringLiteral("TEL:"));
    // Has to stand before the second card is run, since the later count of one message covers both
    // runs.
    EXPECT_TRUE(m_diyalog.messages().isEmpty());

    // A number without names isn't enough for this card: student 9 exists, yet the warning is
    // shown and the name stays blank. The sick-visit paper differs and finds a student by the
    // number alone.
    Act_OgrenciTanitim_Karti_Baz bos({QStringLiteral("9"), QString(), QString(), {}, {}, {}});
    const report::Page p2 = calistir("Act_OgrenciTanitim_Karti_Baz", bos).page(0);
    EXPECT_EQ(alan(p2, "FLD_ADSOYAD"), QString());
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Öğrenci seçilmemiş!"));
    EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Warning);
}

TEST(ViziteKagidi, KazancYaziyla)
{
    // Dots group thousands and the comma starts the decimals, so "1.250,50" is 1250 and 50:
    // "binikiyüzelli TL" and "elli Kr". Above one million the text ends in "TL." with a full stop,
    // and at exactly one million it does not. Zero is a word without a currency, while an empty or
    // non-numeric text gives nothing.
    const struct {
        const char* kazanc;
        const char* yazi;
    } durumlar[] = {
        {"1.250.000,00", "birmilyonikiyüzellibin TL."},
        {"1.250,50", "binikiyüzelli TL elli Kr"},
        {"1.000.000,00", "birmilyon TL"}, // not above one million
        {"0", "sıfır"},
        {"", ""},
        {"yok", ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Act_ViziteKagidiYeni::KazancYaziyla(QString::fromUtf8(d.kazanc)),
                  QString::fromUtf8(d.yazi))
            << d.kazanc;
}

TEST_F(OgrenciBelgeleriTesti, ViziteKagidiSicilKutulariKimlikVeKazanclar)
{
    KurumAyarlari& k = kurumAyarlari();
    // Twenty-six different letters, one for each box, so a letter in the wrong box can be seen.
    k.gKurumNumarasi = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    k.gOkulAdres1 = QStringLiteral("Okul Cd. No 1");
    k.gOkulAdres2 = QStringLiteral("Merkez");
    k.gIlIlceYazisi = QStringLiteral("ÇANKAYA / ANKARA");

    QList<QStringList> prim;
    // Fourteen months are given so that the list is longer than the twelve lines of the paper.
    // Column 3 holds the days and column 5 the earnings.
    for (int i = 1; i <= 14; ++i)
        prim.append({QStringLiteral("2024"), QString::number(i), QStringLiteral("Ay%1").arg(i),
                     QString(), QString(), QString()});
    prim[0] = {QStringLiteral("2024"), QStringLiteral("9"), QStringLiteral("Eylül"),
               QStringLiteral("30"),   QString(),           QStringLiteral("1.250.000,00")};
    prim[1] = {QStringLiteral("2024"),
               QStringLiteral("10"),
               QStringLiteral("Ekim"),
               QStringLiteral("2"),
               QString(),
               QStringLiteral("1.250,50")};
    prim[2][5] = QStringLiteral("0");
    prim[12][5] = QStringLiteral("9,99"); // the thirteenth month is not printed
    ViziteGirdileri g{QStringLiteral("12"),
                      QStringLiteral("Ayşe"),
                      QStringLiteral("Işık"),
                      prim,
                      QStringLiteral("540/17"),
                      QStringLiteral("05.12.2024"),
                      QStringLiteral("04.12.2024"),
                      QStringLiteral("10:30"),
                      QString()};
    Act_ViziteKagidiYeni isleyici(g);
    const report::Document d = calistir("Act_ViziteKagidiYeni", isleyici);
    ASSERT_EQ(d.pageCount(), 1);
    const report::Page& p = d.page(0);

    // 26 boxes in groups of 1, 4, 4, 7, 3, 2, 2 and 3.
    const QStringList& kutular = Act_ViziteKagidiYeni::SicilKutulari();
    // The count is asserted because the joined text below would also be complete if the letters
    // were spread over another number of boxes.
    ASSERT_EQ(kutular.size(), 26);
    QString okunan;
    for (const QString& kutu : kutular)
        okunan += alan(p, kutu);
    EXPECT_EQ(okunan, k.gKurumNumarasi);
    // The joined text can't show where a group ends, so first or last boxes of the groups are
    // checked by name. With sizes 1, 4, 4, 7 the letters run A, B to E, F to I, J to P, which puts
    // "E" in TXT_SICIL2_4 and "P" in TXT_SICIL4_7.
    const struct {
        const char* kutu;
        const char* harf;
    } sinirlar[] = {{"TXT_SICIL1", "A"},   {"TXT_SICIL2_4", "E"}, {"TXT_SICIL3_1", "F"},
                    {"TXT_SICIL4_7", "P"}, {"TXT_SICIL5_1", "Q"}, {"TXT_SICIL6_2", "U"},
                    {"TXT_SICIL7_1", "V"}, {"TXT_SICIL8_3", "Z"}};
    for (const auto& s : sinirlar)
        EXPECT_EQ(alan(p, s.kutu), QString::fromLatin1(s.harf)) << s.kutu;

    EXPECT_EQ(alan(p, "FldAdiveSoyadi"), QStringLiteral("Ayşe Işık"));
    EXPECT_EQ(alan(p, "FldBabaAnaAdi"), QStringLiteral("Hasan / Fatma"));
    // Ogr_Nufus_Cinsiyeti is 2 for this student and marks FldK. The value 1, as student 20 has,
    // marks FldE.
    EXPECT_EQ(alan(p, "FldE"), QString());
    EXPECT_EQ(alan(p, "FldK"), QStringLiteral("X"));
    EXPECT_EQ(alan(p, "FldTC"), QStringLiteral("X")); // position 0 is "TC-TÜRKİYE"
    EXPECT_EQ(alan(p, "FldDogumTarihi"), QStringLiteral("16.12.2008"));
    EXPECT_EQ(alan(p, "FldOgrenimDurumu"), QStringLiteral("Lise"));
    EXPECT_EQ(alan(p, "FldIseGirisTarihi"), QStringLiteral("16.09.2024"));
    // The first address line stands alone. The second shares its line with the district and
    // province text, joined with " / ".
    EXPECT_EQ(alan(p, "txt_isyerinin_adresi"),
              QStringLiteral("Okul Cd. No 1\nMerkez / ÇANKAYA / ANKARA"));
    EXPECT_EQ(alan(p, "FldYillar1"), QStringLiteral("2024"));
    EXPECT_EQ(alan(p, "FldAylar2"), QStringLiteral("Ekim"));
    EXPECT_EQ(alan(p, "FldGun1"), QStringLiteral("30"));
    EXPECT_EQ(alan(p, "FldRakamla1"), QStringLiteral("1.250.000,00"));
    EXPECT_EQ(alan(p, "FldYaziyla1"), QStringLiteral("birmilyonikiyüzellibin TL."));
    EXPECT_EQ(alan(p, "FldYaziyla2"), QStringLiteral("binikiyüzelli TL elli Kr"));
    EXPECT_EQ(alan(p, "FldRakamla3"), QString());
    EXPECT_EQ(alan(p, "FldYaziyla3"), QStringLiteral("sıfır"));
    EXPECT_EQ(alan(p, "FldYaziyla4"), QString());
    EXPECT_EQ(alan(p, "LblBelgeSayi"), QStringLiteral("540/17"));
    EXPECT_EQ(alan(p, "FldVCSaat"), QStringLiteral("10:30"));
    // Asks for the item itself, not its text: a thirteenth line must not exist on the page, not
    // even as a blank one.
    EXPECT_EQ(p.find(QStringLiteral("FldYillar13")), nullptr);

    const QString pdf = pdfMetni(d);
    for (const QString& parca :
         {QStringLiteral("VİZİTE KAĞIDI"), QStringLiteral("A- SİGORTALININ"),
          QStringLiteral("C- SİGORTALININ PRİM ÖDEME GÜN SAYISI VE KAZANÇLARI"),
          QStringLiteral("birmilyonikiyüzellibin TL."), QStringLiteral("Ayşe Işık")})
        EXPECT_TRUE(pdf.contains(parca)) << parca.toStdString();
}

TEST_F(OgrenciBelgeleriTesti, ViziteKagidiUyrukCinsiyetVeKisaSicil)
{
    // Nine characters, separators included, fill the boxes from the left: "2" in the first group,
    // "-123" in the second, "4-56" in the third. The fourth group and those after it stay empty.
    kurumAyarlari().gKurumNumarasi = QStringLiteral("2-1234-56");
    ViziteGirdileri g;
    g.numara = QStringLiteral("20");
    Act_ViziteKagidiYeni isleyici(g);
    const report::Page p = calistir("Act_ViziteKagidiYeni", isleyici).page(0);
    EXPECT_EQ(alan(p, "FldTC"), QString()); // position 1 is "SY-SURİYE"
    EXPECT_EQ(alan(p, "FldE"), QStringLiteral("X"));
    EXPECT_EQ(alan(p, "TXT_SICIL2_1"), QStringLiteral("-"));
    EXPECT_EQ(alan(p, "TXT_SICIL3_4"), QStringLiteral("6"));
    EXPECT_EQ(alan(p, "TXT_SICIL4_1"), QString());

    // A number nobody has: the school part and the document texts only.
    ViziteGirdileri yok;
    // No student means no nationality either, and FldTC must stay blank: a missing value must not
    // be taken for position 0.
    yok.numara = QStringLiteral("404");
    yok.belgeSayi = QStringLiteral("540/1");
    Act_ViziteKagidiYeni bos(yok);
    const report::Page p2 = calistir("Act_ViziteKagidiYeni", bos).page(0);
    EXPECT_EQ(alan(p2, "FldAdiveSoyadi"), QString());
    EXPECT_EQ(alan(p2, "FldTC"), QString());
    EXPECT_EQ(alan(p2, "LblBelgeSayi"), QStringLiteral("540/1"));
    EXPECT_EQ(alan(p2, "TXT_SICIL1"), QStringLiteral("2"));
}

// Two students share a number: the paper is of the one whose names the record window shows.
TEST_F(OgrenciBelgeleriTesti, ViziteKagidiNumarayiPaylasanlardanEkrandakiniBasar)
{
    // Added after Ayşe under the same padded number, so a search by number alone meets her first.
    ekle({{"Ogr_Numarasi", "        12"},
          {"Ogr_Adi", "Mehmet"},
          {"Ogr_Soyadi", "Kara"},
          {"Ogr_Mernis", "22222222222"},
          {"Ogr_Nufus_Cinsiyeti", "1"}});
    // The names count only when both are given, and then number and both names must fit one
    // student. "Mehmet" and "Işık" each occur under number 12 but not together, so the paper stays
    // blank and doesn't fall back to the number.
    const struct {
        const char* numara;
        const char* adi;
        const char* soyadi;
        const char* basilan;
        const char* tc;
    } durumlar[] = {
        {"12", "Mehmet", "Kara", "Mehmet Kara", "22222222222"},
        {" 12 ", "MEHMET", "kara", "Mehmet Kara", "22222222222"}, // letter case and blanks
        {"12", "Ayşe", "Işık", "Ayşe Işık", "12345678901"},
        {"12", "", "", "Ayşe Işık", "12345678901"},       // no names: by the number, the first
        {"12", "Mehmet", "", "Ayşe Işık", "12345678901"}, // one name only: likewise
        {"12", "Mehmet", "Işık", "", ""},                 // names of nobody with that number
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.numara) + " " + d.adi + " " + d.soyadi);
        ViziteGirdileri g;
        g.numara = QString::fromUtf8(d.numara);
        g.adi = QString::fromUtf8(d.adi);
        g.soyadi = QString::fromUtf8(d.soyadi);
        Act_ViziteKagidiYeni isleyici(g);
        const report::Page p = calistir("Act_ViziteKagidiYeni", isleyici).page(0);
        EXPECT_EQ(alan(p, "FldAdiveSoyadi"), QString::fromUtf8(d.basilan));
        EXPECT_EQ(alan(p, "FldTcKimlikNo"), QString::fromUtf8(d.tc));
    }
}

TEST_F(OgrenciBelgeleriTesti, KayitPenceresiVizitePrimTablosunuBasar)
{
    // The window's premium grid needs the months of the school year, and the row for October 2024
    // has to find its place among them. TearDown clears the month table again.
    okulYiliAylariniDoldur();
    ogrenciDb().execute(
        QStringLiteral(
            "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
            "ISE_GIRIS_TARIHI, SGK_GUNU, AYLIK_UCRET, GUNLUK_UCRET) "
            "VALUES ('        12', ?, 2024, 10, 'Alfa Yapı', '20240916', 15, 1250.5, 83.37)"),
        {kTc});
    ogrenci_bilgi_kayit w;
    w.show();
    yukle(w, QStringLiteral("12"), QStringLiteral("Ayşe"), QStringLiteral("Işık"));
    kontrol<QPushButton>(w, "Command1_7")->click();
    yaz(w, "txt_liste_tarihi", QStringLiteral("05.12.2024"));

    report::Document sayfalar;
    // Queued before the click because the click doesn't return while the modal preview is open.
    // The timer fires inside the preview's event loop, copies the document and closes the window,
    // which lets the click return. An ASSERT in here leaves only the lambda, so the page count is
    // asserted again after the click.
    QTimer::singleShot(0, [&sayfalar] {
        auto* onizleme = qobject_cast<report::PreviewWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(onizleme, nullptr);
        sayfalar = onizleme->document();
        onizleme->close();
    });
    kontrol<QPushButton>(w, "cmdViziteDevam")->click();
    ASSERT_EQ(sayfalar.pageCount(), 1);
    const report::Page& p = sayfalar.page(0);
    // The second month of the school year, as the record window's premium grid shows it.
    EXPECT_EQ(alan(p, "FldAylar2"), QStringLiteral("Ekim"));
    EXPECT_EQ(alan(p, "FldGun2"), QStringLiteral("15"));
    // The stored number 1250.5 has passed through the grid and arrives as the text "1.250,50", the
    // form that the conversion into words reads.
    EXPECT_EQ(alan(p, "FldRakamla2"), QStringLiteral("1.250,50"));
    EXPECT_EQ(alan(p, "FldYaziyla2"), QStringLiteral("binikiyüzelli TL elli Kr"));
    // September has no row in Ogrenci_SGK, so its line has no days.
    EXPECT_EQ(alan(p, "FldGun1"), QString());
    // No document number was typed in this test, so only the "540/" part is printed.
    EXPECT_EQ(alan(p, "LblBelgeSayi"), QStringLiteral("540/"));
    EXPECT_EQ(alan(p, "LblBelgeTarihi"), QStringLiteral("05.12.2024"));
    EXPECT_EQ(alan(p, "FldAdiveSoyadi"), QStringLiteral("Ayşe Işık"));
}

} // namespace
} // namespace nuvri::test::ogrenci
