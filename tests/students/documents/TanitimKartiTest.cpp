// The introduction card (Form 5): its layout on the page model and through pdftotext, its
// photo lookup, and the window that lists, ticks and prints.
#include "core/documents/BelgeIzgaralari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PreviewWindow.h"
#include "students/documents/BelgeFotograflari.h"
#include "students/documents/TanitimKartiRaporu.h"
#include "students/documents/ogrenci_tanitim_karti.h"
#include "students/records/OgrenciFoto.h"
#include "tests/core/report/RaporTestDestegi.h"
#include "tests/platform/report/PageDump.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/documents/BelgeTesti.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Runs the card report over ticked student rows and compares the resulting pages, and the PDF
// written from them, with known records. A grid row decides which student gets a card and in what
// place, while the card's fields are read from that student's database record, so tests set up the
// two separately. The first fixture hands a self-made grid straight to the report. The second
// opens the window over the same kind of records and takes the clerk's path: tick the filters,
// list, tick students, open the print panel, preview. Records must be in the database before that
// window is created, because it fills its grids as it opens.
const QString kTc = QStringLiteral("12345678901");

class TanitimKarti : public BelgeTesti {
protected:
    void SetUp() override
    {
        // Comes first, as the insert below goes into the database the base fixture provides.
        BelgeTesti::SetUp();
        // The address and phone end up on the card as two lines: the address as it stands, and the
        // phone behind "TEL:".
        ogrenciDb().execute(
            QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Telefon) "
                           "VALUES ('Alfa Yapı', 'Atatürk Cd. No:5 Merkez', '0312 444 55 66')"));
    }

    // A student of class 11A in Bilişim at Alfa Yapı, with the columns given besides.
    static void ogrenciYaz(const QString& no, const QString& adi, QVariantMap ek = {})
    {
        // The surname is the same for each student, so tests tell them apart by number and first
        // name.
        QVariantMap m = ogrenci(no, adi, QStringLiteral("Kaya"));
        m.insert(QStringLiteral("ogr_bolum_adi"), QStringLiteral("Bilişim"));
        m.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa Yapı"));
        // Inserted after the defaults, so a column given in ek replaces the default of the same
        // name: a student with no workplace passes an empty ogr_calistigi_isyerinin_adi and "Alfa
        // Yapı" is gone.
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            m.insert(it.key(), it.value());
        ogrenciEkle(m);
    }
    // The cells stand in the order of the student grid's columns, counted from 1: tick, number,
    // first name, surname, class, an empty one, field, workplace. The values are fixed here and
    // not read from the record, so a row can name a student whose record says otherwise or no
    // longer exists.
    static QStringList satir(const QString& isaret, const QString& no, const QString& adi)
    {
        return {isaret,
                no,
                adi,
                QStringLiteral("Kaya"),
                QStringLiteral("11A"),
                QString(),
                QStringLiteral("Bilişim"),
                QStringLiteral("Alfa Yapı")};
    }
    // Lays the cards out without a window. With no girdiler given, the signer, the date and the
    // notes stay at their defaults.
    static report::Document kartlar(const grid::SpreadGrid& g,
                                    const Act_OgrenciTanitim_Karti::Girdiler& girdiler = {})
    {
        Act_OgrenciTanitim_Karti isleyici(g, girdiler);
        return calistir(Act_OgrenciTanitim_Karti::raporAdi(), isleyici);
    }
    // The ASSERT in here ends only this helper: a failed save marks the test as failed, but the
    // calling test goes on.
    static void resimYaz(const QString& yol)
    {
        // QImage::save does not create folders, so the path up to the file is made first.
        QDir().mkpath(QFileInfo(yol).path());
        QImage resim(30, 40, QImage::Format_RGB32);
        resim.fill(Qt::darkBlue);
        // A bmp name gets BMP data and any other suffix PNG data, so the "x.jpg" used below holds
        // a PNG.
        ASSERT_TRUE(
            resim.save(yol, QFileInfo(yol).suffix() == QLatin1String("bmp") ? "BMP" : "PNG"));
    }
    // A page without an IMG item and one whose IMG item is empty both count as having no photo.
    static bool resimVar(const report::Page& sayfa)
    {
        const report::PageItem* oge = sayfa.find(QStringLiteral("IMG"));
        return oge && !oge->image.isNull();
    }
};

TEST_F(TanitimKarti, KanGrubuKodlariBilinmeyenKodBilinendenSonraBosBasar)
{
    // The code at each position belongs to the text at the same position in beklenen. " 8 " shows
    // that blanks around a code are ignored, and "11" that the first digit alone does not decide.
    // "9", "A" and the empty code each follow a known code, so a text left over from the card
    // before would show up as a wrong group.
    const QStringList kodlar{QStringLiteral("1"), QStringLiteral("2"),   QStringLiteral("3"),
                             QStringLiteral("4"), QStringLiteral("5"),   QStringLiteral("6"),
                             QStringLiteral("7"), QStringLiteral(" 8 "), QStringLiteral("9"),
                             QStringLiteral("1"), QStringLiteral("A"),   QStringLiteral("1"),
                             QString(),           QStringLiteral("11")};
    auto g = izgara({});
    for (int i = 0; i < kodlar.size(); ++i) {
        // Numbers 100 to 113 give each code its own student. The code is stored in the record
        // only; the grid row does not carry it.
        const QString no = QString::number(100 + i);
        ogrenciYaz(no, QStringLiteral("Öğrenci"),
                   {{QStringLiteral("ogr_nufus_kangrubu"), kodlar.at(i)}});
        SatirEkle(*g, satir(QStringLiteral("1"), no, QStringLiteral("Öğrenci")));
    }
    const QStringList beklenen{QStringLiteral("A(RH+)"),
                               QStringLiteral("A(RH-)"),
                               QStringLiteral("B(RH+)"),
                               QStringLiteral("B(RH-)"),
                               QStringLiteral("AB(RH+)"),
                               QStringLiteral("AB(RH-)"),
                               QStringLiteral("0(RH+)"),
                               QStringLiteral("0(RH-)"),
                               QString(),
                               QStringLiteral("A(RH+)"),
                               QString(),
                               QStringLiteral("A(RH+)"),
                               QString(),
                               QString()};
    // One value per page in grid order, so a difference in the lists points at the code that
    // caused it.
    EXPECT_EQ(alanlar(kartlar(*g), "FLD_KANGRUBU"), beklenen);
}

TEST_F(TanitimKarti, KartinAlanlariOgrencininSatirindanDolar)
{
    // Dates are stored as bare digits, day and month before the year: "05032008" prints as
    // 05.03.2008 and "16092024" as 16.09.2024. The issue date "1012020" has seven digits and must
    // print as nothing, not as a date guessed from it.
    ogrenciYaz(QStringLiteral("101"), QStringLiteral("Ali"),
               {{QStringLiteral("ogr_dali"), QStringLiteral("Web Programcılığı")},
                {QStringLiteral("ogr_mernis"), kTc},
                {QStringLiteral("ogr_nufus_baba_adi"), QStringLiteral("Hasan")},
                {QStringLiteral("ogr_nufus_ana_adi"), QStringLiteral("Fatma")},
                {QStringLiteral("ogr_nufus_dogum_yeri"), QStringLiteral("Çorum")},
                {QStringLiteral("ogr_nufus_dogum_tarihi"), QStringLiteral("05032008")},
                {QStringLiteral("Ogr_Adresi2"), QStringLiteral("Gül Sk. No:3")},
                {QStringLiteral("ogr_adresi1"), QStringLiteral("Çankaya / Ankara")},
                {QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Hasan Kaya")},
                {QStringLiteral("Ogr_Veli_Adresi1"), QStringLiteral("Gül Sk.")},
                {QStringLiteral("Ogr_Veli_Adresi2"), QStringLiteral("Ankara")},
                {QStringLiteral("Ogr_Veli_Ev_Tel"), QStringLiteral("0312 111 22 33")},
                {QStringLiteral("ogr_nufus_verilis_tarihi"), QStringLiteral("1012020")},
                {QStringLiteral("ogr_calistigi_ise_giris_tarihi"), QStringLiteral("16092024")},
                {QStringLiteral("ogr_ssk_no"), QStringLiteral("998877")}});
    // The sparse counterpart: no branch, no birth data, and a workplace emptied over the default.
    ogrenciYaz(QStringLiteral("102"), QStringLiteral("Cem"),
               {{QStringLiteral("ogr_calistigi_isyerinin_adi"), QString()}});
    auto g = izgara({satir(QStringLiteral("1"), QStringLiteral("101"), QStringLiteral("Ali")),
                     satir(QStringLiteral("1"), QStringLiteral("102"), QStringLiteral("Cem"))});
    const report::Document belge = kartlar(*g);
    // An ASSERT, because the pages are taken by index below.
    ASSERT_EQ(belge.pageCount(), 2);
    const report::Page& ali = belge.page(0);
    // Several fields are put together from two columns. The home address takes Ogr_Adresi2 before
    // ogr_adresi1, "Gül Sk. No:3" and then "Çankaya / Ankara"; the guardian's second line joins
    // the address and the home phone with " - ".
    const std::pair<const char*, QString> beklenen[] = {
        {"FLD_ADSOYAD", QStringLiteral("Ali Kaya")},
        {"FLD_BOLUM", QStringLiteral("Bilişim / Web Programcılığı")},
        {"FLD_NO", QStringLiteral("101")},
        {"FLD_KIMLIKNO", kTc},
        {"FLD_DOGUMYERI", QStringLiteral("Çorum / 05.03.2008")},
        {"FLD_IKAMETGAH1", QStringLiteral("Gül Sk. No:3 Çankaya / Ankara")},
        {"FLD_VELI_ADRES2", QStringLiteral("Ankara - 0312 111 22 33")},
        {"FLD_NUFUS_VERILISTAR", QString()},
        {"FLD_ISLETMEADI", QStringLiteral("Alfa Yapı")},
        {"FLD_ISLETME_ADRESTEL1", QStringLiteral("Atatürk Cd. No:5 Merkez")},
        {"FLD_ISLETME_ADRESTEL2", QStringLiteral("TEL:0312 444 55 66")},
        {"FLD_BASLAMATAR", QStringLiteral("16.09.2024")},
        {"FLD_SSKNO", QStringLiteral("998877")},
    };
    for (const auto& [ad, metin] : beklenen)
        EXPECT_EQ(alan(ali, ad), metin) << ad;
    // No branch: the field alone; no workplace: an empty address and "TEL:" alone.
    const report::Page& cem = belge.page(1);
    EXPECT_EQ(alan(cem, "FLD_BOLUM"), QStringLiteral("Bilişim"));
    EXPECT_EQ(alan(cem, "FLD_ISLETME_ADRESTEL1"), QString());
    EXPECT_EQ(alan(cem, "FLD_ISLETME_ADRESTEL2"), QStringLiteral("TEL:"));
    // The separator of birth place and date is printed even when both are empty.
    EXPECT_EQ(alan(cem, "FLD_DOGUMYERI"), QStringLiteral(" / "));
    for (const report::Page& sayfa : belge.pages()) {
        EXPECT_EQ(sayfa.paper.code, 1);
        EXPECT_EQ(sayfa.margins, (report::Margins{700, 100, 0, 500}));
    }
}

// The cards with photos of several kinds, laid out and written as a large print does it (the
// pages kept in the document's file, each photo read from its file only where it is drawn),
// hold and show what they held and showed when every photo was decoded as the card was laid
// out and kept with its page.
TEST_F(TanitimKarti, FotografliKartlarOncekiGibiBasilir)
{
    // A null uzanti marks a student without a photo file; bicim and renk are then not used.
    struct Ogrenci {
        const char* tc;
        const char* uzanti;
        const char* bicim;
        QColor renk;
    };
    const Ogrenci ogrenciler[] = {{"20000000001", "jpg", "JPEG", Qt::darkCyan},
                                  {"20000000002", "png", "PNG", Qt::darkRed},
                                  {"20000000003", "bmp", "BMP", Qt::darkGreen},
                                  {"20000000004", nullptr, nullptr, {}},
                                  {"20000000005", "jpg", "JPEG", Qt::darkMagenta}};
    auto g = izgara({});
    int i = 0;
    for (const Ogrenci& o : ogrenciler) {
        // The five students get the numbers 201 to 205.
        const QString no = QString::number(201 + i++);
        ogrenciYaz(no, QStringLiteral("Öğrenci%1").arg(no),
                   {{QStringLiteral("ogr_mernis"), QString::fromLatin1(o.tc)}});
        SatirEkle(*g, satir(QStringLiteral("1"), no, QStringLiteral("Öğrenci%1").arg(no)));
        // The student without a photo already has a record and a grid row, so there are five cards
        // but four photos.
        if (!o.uzanti)
            continue;
        // A gradient with a dark box, in a colour of its own for each student, so that a swapped,
        // turned or badly scaled photo changes the drawn page.
        QImage foto(240, 320, QImage::Format_RGB32);
        QPainter boya(&foto);
        QLinearGradient renkler(0, 0, 240, 320);
        renkler.setColorAt(0, o.renk);
        renkler.setColorAt(1, Qt::white);
        boya.fillRect(foto.rect(), renkler);
        boya.fillRect(20, 20, 60, 40, Qt::black);
        // Painting has to be finished before the image is written out.
        boya.end();
        QDir().mkpath(OgrenciResimKlasoru());
        // The file is named after the TC number, which is how the layout finds a student's photo.
        ASSERT_TRUE(foto.save(OgrenciResimKlasoru() + QLatin1Char('/') + QString::fromLatin1(o.tc) +
                                  QLatin1Char('.') + QString::fromLatin1(o.uzanti),
                              o.bicim));
    }

    // As the cards were held before: each photo decoded whole, as the layout read it, in its page.
    report::Document onceki = kartlar(*g);
    ASSERT_EQ(onceki.pageCount(), 5);
    int fotograf = 0;
    for (report::Page& sayfa : onceki.pages()) {
        for (report::PageItem& oge : sayfa.items) {
            // Only images that still refer to a file are decoded; other items stay as the layout
            // made them.
            if (oge.kind != report::ItemKind::Image || oge.image.filePath().isEmpty())
                continue;
            QImageReader okuyucu(oge.image.filePath());
            // QImageReader ignores an orientation stored in the file unless told to apply it.
            okuyucu.setAutoTransform(true);
            oge.image = okuyucu.read();
            ASSERT_FALSE(oge.image.isNull());
            ++fotograf;
        }
    }
    // Guards the comparison below: had the loop replaced no photo, both documents would be of the
    // same kind and would agree without proving anything.
    EXPECT_EQ(fotograf, 4);

    // The limit is shared by all documents, so the old value is kept and put back straight after
    // the layout. No ASSERT stands between the two calls, so a failed check cannot leave later
    // tests with a limit of 1. Five cards are well past that limit.
    const int sinir = report::Document::residentPageLimit();
    report::Document::setResidentPageLimit(1);
    const report::Document simdiki = kartlar(*g);
    report::Document::setResidentPageLimit(sinir);
    EXPECT_EQ(test::documentDump(simdiki), test::documentDump(onceki));

    // The PDFs go beside the photo folder, not among the photos.
    const QString yeni = QDir(OgrenciResimKlasoru()).filePath(QStringLiteral("../yeni.pdf"));
    const QString eski = QDir(OgrenciResimKlasoru()).filePath(QStringLiteral("../eski.pdf"));
    ASSERT_TRUE(report::writePdf(simdiki, yeni));
    ASSERT_TRUE(report::writePdf(onceki, eski));
    EXPECT_EQ(test::pdfText(yeni), test::pdfText(eski));
    // The PDF tools count pages from 1, unlike Document::page, which counts from 0.
    for (int sayfa = 1; sayfa <= 5; ++sayfa) {
        SCOPED_TRACE(sayfa);
        const QImage a = test::pdfPageImage(yeni, sayfa, 100);
        const QImage b = test::pdfPageImage(eski, sayfa, 100);
        ASSERT_FALSE(a.isNull());
        // Up to one pixel in ten thousand may differ: a page image of 800 by 1200 has 960000
        // pixels and may have 96 that differ. The product is taken in 64 bits.
        EXPECT_LE(test::differingPixels(a, b, 2),
                  static_cast<qint64>(a.width()) * a.height() / 10000);
    }
    // The JPEG photos go in as their files are, the others packed from their pixels.
    const QString resimler =
        test::runPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), yeni});
    // Two students have a jpg photo, hence two. The blanks around the word make it match the
    // encoding column of the listing.
    EXPECT_EQ(resimler.count(QStringLiteral(" jpeg ")), 2) << resimler.toStdString();
}

TEST_F(TanitimKarti, SilinenOgrenciOncekininAlanlariylaDegilBosBasilir)
{
    // Ali comes first with a blood group, a TC number and a photo, so anything carried over to the
    // next card would be seen there.
    ogrenciYaz(QStringLiteral("101"), QStringLiteral("Ali"),
               {{QStringLiteral("ogr_nufus_kangrubu"), QStringLiteral("3")},
                {QStringLiteral("ogr_mernis"), kTc}});
    ogrenciYaz(QStringLiteral("102"), QStringLiteral("Cem"));
    resimYaz(OgrenciFotoYolu(kTc));
    auto g = izgara({satir(QStringLiteral("1"), QStringLiteral("101"), QStringLiteral("Ali")),
                     satir(QStringLiteral("1"), QStringLiteral("102"), QStringLiteral("Cem"))});
    // Cem's row stays ticked in the grid while his record is gone.
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Numarasi = '102'"));
    const report::Document belge =
        kartlar(*g, {QStringLiteral("Mehmet Yılmaz"), QStringLiteral("01.10.2024"), {}});
    // The missing student still takes up a page.
    ASSERT_EQ(belge.pageCount(), 2);
    const report::Page& cem = belge.page(1);
    // Name and class must be blank although the grid row holds them, since the card takes them
    // from the record. The phone line is empty too, without the "TEL:" that a student with a
    // record but no workplace gets.
    for (const char* ad :
         {"FLD_ADSOYAD", "FLD_SINIF", "FLD_BOLUM", "FLD_NO", "FLD_KIMLIKNO", "FLD_DOGUMYERI",
          "FLD_KANGRUBU", "FLD_ISLETMEADI", "FLD_ISLETME_ADRESTEL1", "FLD_ISLETME_ADRESTEL2"})
        EXPECT_EQ(alan(cem, ad), QString()) << ad;
    EXPECT_FALSE(resimVar(cem));
    // What the window gives every card still prints.
    EXPECT_EQ(alan(cem, "LBL_KOORD_MUDUR"), QStringLiteral("Mehmet Yılmaz"));
    EXPECT_EQ(alan(cem, "LBL_TARIH"), QStringLiteral("01.10.2024"));
    // Shows that the photo was found at all; without this, its absence on the second card would
    // prove little.
    EXPECT_TRUE(resimVar(belge.page(0)));
}

TEST_F(TanitimKarti, FotografHerUzantiylaBulunurTcOlmadanYokYolDisinaCikmaz)
{
    // kTc gets a bmp and tc2 a png, while tc3 has the form of a TC number but no file.
    const QString tc2 = QStringLiteral("10987654321");
    const QString tc3 = QStringLiteral("11111111110");
    resimYaz(OgrenciResimKlasoru() + QLatin1Char('/') + kTc + QStringLiteral(".bmp"));
    resimYaz(OgrenciResimKlasoru() + QLatin1Char('/') + tc2 + QStringLiteral(".png"));
    // A picture beside the photo folder that a TC number "../x" would reach.
    resimYaz(QDir::cleanPath(OgrenciResimKlasoru() + QStringLiteral("/../x.jpg")));
    EXPECT_EQ(OgrenciFotoHerUzanti(kTc),
              OgrenciResimKlasoru() + QLatin1Char('/') + kTc + QStringLiteral(".bmp"));
    EXPECT_EQ(OgrenciFotoHerUzanti(tc2),
              OgrenciResimKlasoru() + QLatin1Char('/') + tc2 + QStringLiteral(".png"));
    // The jpg lookup must not answer with the bmp that exists for this number.
    EXPECT_TRUE(OgrenciFotoJpg(kTc).isEmpty());
    // "../x" leads to the picture written above, "*" would match any photo if taken as a pattern,
    // and "1234567890" is the beginning of kTc, whose photo exists, so a match on the first digits
    // would show.
    for (const char* tc : {"", "../x", "../../x", "*", "1234567890"})
        EXPECT_TRUE(OgrenciFotoHerUzanti(QString::fromLatin1(tc)).isEmpty()) << tc;

    // In page order: a photo, no TC number, a path in place of a number, and a number without a
    // file. Only the first card may show a picture.
    const QStringList tcler{kTc, QString(), QStringLiteral("../x"), tc3};
    auto g = izgara({});
    for (int i = 0; i < tcler.size(); ++i) {
        const QString no = QString::number(101 + i);
        ogrenciYaz(no, QStringLiteral("Ali"), {{QStringLiteral("ogr_mernis"), tcler.at(i)}});
        SatirEkle(*g, satir(QStringLiteral("1"), no, QStringLiteral("Ali")));
    }
    // The file names under the program folder are taken before and after the layout; the layout
    // may neither leave a file behind nor remove one.
    QStringList once;
    for (QDirIterator it(oturum().gProgramYolu, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        once << it.next();
    const report::Document belge = kartlar(*g);
    ASSERT_EQ(belge.pageCount(), 4);
    EXPECT_TRUE(resimVar(belge.page(0)));
    EXPECT_FALSE(resimVar(belge.page(1)));
    EXPECT_FALSE(resimVar(belge.page(2)));
    EXPECT_FALSE(resimVar(belge.page(3)));
    QStringList sonra;
    for (QDirIterator it(oturum().gProgramYolu, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        sonra << it.next();
    // QDirIterator promises no order, so both lists are sorted before they are compared.
    once.sort();
    sonra.sort();
    EXPECT_EQ(sonra, once);
}

// The window: three tick grids, the listing, the panels and the preview.
class TanitimKartiPenceresi : public TanitimKarti {
protected:
    void SetUp() override
    {
        TanitimKarti::SetUp();
        ogrenciDb().execute(
            QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi) VALUES ('Beta Ltd.')"));
        ogrenciDb().execute(
            QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('Bilişim'), ('Muhasebe')"));
        ogrenciDb().execute(
            QStringLiteral("INSERT INTO Dallar (Dal_Adi) VALUES ('Web Programcılığı')"));
        // Ece is stored before Ali although her number is higher, so a listing that starts with
        // 101 has been sorted and does not just follow the order of insertion.
        ogrenciYaz(QStringLiteral("103"), QStringLiteral("Ece"));
        ogrenciYaz(QStringLiteral("101"), QStringLiteral("Ali"),
                   {{QStringLiteral("ogr_dali"), QStringLiteral("Web Programcılığı")}});
        // Cem differs from the other two in class and in workplace, so either filter can leave him
        // out.
        ogrenciYaz(QStringLiteral("102"), QStringLiteral("Cem"),
                   {{QStringLiteral("Ogr_Sinif"), QStringLiteral("12B")},
                    {QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Beta Ltd.")}});
        // Created last, so that the grids it fills on opening contain the records above.
        m_pencere = std::make_unique<ogrenci_tanitim_karti>();
        m_pencere->show();
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down what the window works on.
        m_pencere.reset();
        TanitimKarti::TearDown();
    }
    // Valid only between SetUp and TearDown, while m_pencere holds a window.
    ogrenci_tanitim_karti& w() { return *m_pencere; }
    // Rows count from 1, as row 0 holds the headings, and column 1 is the tick. On a grid with no
    // rows nothing happens.
    static void hepsiniIsaretle(grid::SpreadGrid& g)
    {
        for (int s = 1; s <= g.maxRows(); ++s)
            g.setText(s, 1, QStringLiteral("1"));
    }

    std::unique_ptr<ogrenci_tanitim_karti> m_pencere;
};

TEST_F(TanitimKartiPenceresi, AcilistaIzgaralarVeImzaciDoluBaskiPanelleriGizli)
{
    // The two classes, 11A and 12B, come from the students' records; no class is inserted
    // separately.
    EXPECT_EQ(w().SpSinif()->maxRows(), 2);
    EXPECT_EQ(w().SpAlan()->text(0, 3), QStringLiteral("ALAN ADI"));
    EXPECT_EQ(w().SpAlan()->text(2, 3), QStringLiteral("Muhasebe"));
    EXPECT_EQ(w().SpIsletme()->text(1, 2), QStringLiteral("Alfa Yapı"));
    EXPECT_EQ(w().Text1()->text(), QStringLiteral("Mehmet Yılmaz"));
    EXPECT_EQ(w().wtarih()->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(w().Frame3()->isHidden());
    EXPECT_TRUE(w().Frame2()->isHidden());
    // Choosing branches refills the same grid: the heading changes, and the two fields give way to
    // the one branch.
    kontrol<QRadioButton>(w(), "OpDal")->click();
    EXPECT_EQ(w().SpAlan()->text(0, 3), QStringLiteral("DAL ADI"));
    EXPECT_EQ(w().SpAlan()->maxRows(), 1);
}

TEST_F(TanitimKartiPenceresi, GosterIsaretliSiniflarinAlanlarinVeIsyerlerininOgrencileriniListeler)
{
    // The row is looked up by the class name in column 2, so the test does not depend on where 11A
    // stands.
    w().SpSinif()->setText(w().SpSinif()->findRow(QStringLiteral("11A"), 2), 1,
                           QStringLiteral("1"));
    // With every field and workplace ticked, the class alone decides: Cem of 12B drops out, and
    // 101 and 103 remain.
    hepsiniIsaretle(*w().SpAlan());
    hepsiniIsaretle(*w().SpIsletme());
    tikla(w(), "Command5");
    grid::SpreadGrid& g = *w().SpOgrenci();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("101"));
    EXPECT_EQ(g.text(1, 7), QStringLiteral("Bilişim / Web Programcılığı"));
    // Students are listed unticked; the clerk picks them afterwards.
    EXPECT_EQ(g.text(1, 1), QStringLiteral("0"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("103"));

    // By branch: only the student of the ticked branch.
    kontrol<QRadioButton>(w(), "OpDal")->click();
    // The grid now holds branches in place of the fields ticked before, so it is ticked afresh.
    // Ece has no branch and drops out, which leaves Ali.
    hepsiniIsaretle(*w().SpAlan());
    tikla(w(), "Command5");
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 3), QStringLiteral("Ali"));
}

TEST_F(TanitimKartiPenceresi, DevamEtIsaretliOgrencilereIzgaraSirasiylaKartBasarNotlarinIlkBesi)
{
    hepsiniIsaretle(*w().SpSinif());
    hepsiniIsaretle(*w().SpAlan());
    hepsiniIsaretle(*w().SpIsletme());
    tikla(w(), "Command5");
    grid::SpreadGrid& g = *w().SpOgrenci();
    ASSERT_EQ(g.maxRows(), 3);
    // One note more than the card has lines for, to see that the sixth is left out and does not
    // run over.
    for (int satir = 1; satir <= 6; ++satir)
        w().aciklama()->setText(satir, 1, QStringLiteral("Not satırı %1").arg(satir));
    // An emptied signer must print as empty, and the date must print as typed: "7.10.2024" gets no
    // leading zero.
    w().Text1()->setText(QString());
    w().wtarih()->setText(QStringLiteral("7.10.2024"));

    tikla(w(), "Command2");
    EXPECT_TRUE(w().Frame3()->isVisible());
    // Nothing ticked: the preview has no page.
    QList<report::Document> belgeler = onizlemeler([&] { tikla(w(), "Command11"); });
    ASSERT_EQ(belgeler.size(), 1);
    EXPECT_TRUE(belgeler.at(0).isEmpty());

    // Sorted by first name, the cards follow the grid: Ali, Ece (Cem unticked).
    BaslikIleSirala(g, 3, 10);
    g.setText(g.findRow(QStringLiteral("Ali"), 3), 1, QStringLiteral("1"));
    g.setText(g.findRow(QStringLiteral("Ece"), 3), 1, QStringLiteral("1"));
    belgeler = onizlemeler([&] { tikla(w(), "Command11"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& kart = belgeler.at(0);
    EXPECT_EQ(alanlar(kart, "FLD_ADSOYAD"),
              QStringList({QStringLiteral("Ali Kaya"), QStringLiteral("Ece Kaya")}));
    // Read from the second card, which shows that the notes are not used up by the first. The
    // field name is a temporary that lives until the end of the full expression, long enough for
    // alan to read it.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(
            alan(kart.page(1), QStringLiteral("FLD_ACIKLAMA%1").arg(i).toLatin1().constData()),
            QStringLiteral("Not satırı %1").arg(i));
    EXPECT_EQ(alan(kart.page(0), "LBL_KOORD_MUDUR"), QString());
    EXPECT_EQ(alan(kart.page(0), "LBL_TARIH"), QStringLiteral("7.10.2024"));

    // Through the PDF as a reader gets it.
    const QString pdf = oturum().gProgramYolu + QStringLiteral("/kart.pdf");
    ASSERT_TRUE(report::writePdf(kart, pdf));
    const QString metin = pdfText(pdf);
    for (const char* parca : {"Ali Kaya", "Ece Kaya", "Bilişim / Web Programcılığı",
                              "GÖREN ÖĞRENCİLER İÇİN TANITMA KARTI", "Not satırı 5",
                              "Atatürk Cd. No:5 Merkez", "Kayıtlarımıza Uygundur."})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
    EXPECT_FALSE(metin.contains(QStringLiteral("Not satırı 6")));
    EXPECT_FALSE(metin.contains(QStringLiteral("Cem Kaya")));
    EXPECT_EQ(pdfLayout(pdf).pages.size(), 2u);

    tikla(w(), "Command10");
    EXPECT_TRUE(w().Frame3()->isHidden());
}

// A print of every listed card shows the progress dialog with its count; the clerk's "İptal" there
// shows no preview, and in the preview's PDF export leaves no file under the chosen name.
TEST_F(TanitimKartiPenceresi, BaskiIlerlemesiniGosterirIptalDosyaBirakmaz)
{
    hepsiniIsaretle(*w().SpSinif());
    hepsiniIsaretle(*w().SpAlan());
    hepsiniIsaretle(*w().SpIsletme());
    tikla(w(), "Command5");
    // Three students are listed and ticked, which is where the total of 3 in both progress runs
    // comes from.
    hepsiniIsaretle(*w().SpOgrenci());
    tikla(w(), "Command2");

    // Stopped at the second card: no preview.
    m_diyalog.queueRunStop(2);
    EXPECT_TRUE(onizlemeler([&] { tikla(w(), "Command11"); }).isEmpty());
    EXPECT_TRUE(m_diyalog.runWindow());
    EXPECT_EQ(m_diyalog.runCaption(), QStringLiteral("Sayfalar hazırlanıyor..."));
    EXPECT_EQ(m_diyalog.runTotal(), 3);
    // The run ends with the step at which it was stopped, so there is no third one. An ASSERT,
    // because the second step is read by index next.
    ASSERT_EQ(m_diyalog.runSteps().size(), 2);
    EXPECT_EQ(m_diyalog.runSteps().at(1).value, 2);

    // To its end, then the preview's PDF tool: the export stopped at its second page leaves the
    // file the name held as it was.
    AcilanDosyalar acilanlar;
    // The file exists with known content before the export and is also the name given to the save
    // dialog, so a partly written export would show as changed bytes.
    const QString pdf = oturum().gProgramYolu + QStringLiteral("/Ogrenci Tanitim Karti.pdf");
    QFile eski(pdf);
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("önceki kartlar");
    eski.close();
    // The modal preview keeps the click from returning, so a timer works it from inside its event
    // loop. It fires every 20 ms and does nothing until the active modal widget is a preview, then
    // exports and closes it, which lets the click return. The timer is local and stops when the
    // lambda ends.
    const auto pdfeAktar = [&] {
        QTimer bekci;
        QObject::connect(&bekci, &QTimer::timeout, [] {
            if (auto* p = qobject_cast<report::PreviewWindow*>(QApplication::activeModalWidget())) {
                p->tool(report::PreviewWindow::ToolPdf)->trigger();
                p->close();
            }
        });
        bekci.start(20);
        tikla(w(), "Command11");
    };
    // The queued answers are used in order: -1 lets the page layout run to its end, and 2 stops
    // the run after it, the export, at its second page. Swapped, the layout would stop and no
    // preview would open.
    m_diyalog.queueRunStop(-1);
    m_diyalog.queueRunStop(2);
    m_diyalog.queueSaveFile(pdf);
    pdfeAktar();
    // The caption and total are now those of the export, the later of the two runs.
    EXPECT_EQ(m_diyalog.runCaption(), QStringLiteral("Rapor dosyaya yazılıyor..."));
    EXPECT_EQ(m_diyalog.runTotal(), 3);
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    EXPECT_EQ(eski.readAll(), QByteArray("önceki kartlar"));
    eski.close();
    // A stopped export opens nothing on the desktop and, as the next check shows, gives no message
    // either.
    EXPECT_TRUE(acilanlar.yollar().isEmpty());
    EXPECT_TRUE(m_diyalog.messages().isEmpty());

    // Not stopped: the cards in their file, which the desktop opens.
    m_diyalog.queueSaveFile(pdf);
    pdfeAktar();
    EXPECT_EQ(acilanlar.yollar(), QStringList{pdf});
    // The old text has been replaced by a PDF with one page for each ticked student, Cem included.
    EXPECT_EQ(pdfLayout(pdf).pages.size(), 3u);
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Cem Kaya")));
}

} // namespace
} // namespace nuvri::test::ogrenci
