// The photo sheets (windows, page turning, the sheet layouts on the page model) and the cards
// with photo (the introduction card with photo, the interns' identity card).
#include "core/documents/BelgeIzgaralari.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/teachers/OgretmenFoto.h"
#include "students/photos/FotografBasimi.h"
#include "students/photos/FotografliKartlar.h"
#include "students/records/OgrenciFoto.h"
#include "tests/students/documents/BelgeTesti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace nuvri::test::ogrenci {
namespace {

// Tests the photo sheet windows and the photo cards from input to print: students or coordinators
// are added, image files are written where the windows look for them, a window is filled in
// through its own controls, and the report is run and measured. The index given to tcNo ties the
// steps together, because the same number identifies the student, names the photo file and appears
// in the expected list. In the sheet tests a count has to be applied before totals, pages or the
// report mean anything. The page-turning test stands apart and drives the page counter alone, with
// no window and no fixture.
QString tcNo(int i)
{
    // Seven fixed digits and the index padded to four make eleven: tcNo(5) is 10000000005. An
    // index above 9999 would make the number longer.
    return QStringLiteral("1000000%1").arg(i, 4, 10, QLatin1Char('0'));
}

// Shared by the sheet and the card tests. Its helpers write the photos and turn a finished report
// back into counts and rows that can be compared.
class FotografBasimi : public BelgeTesti {
protected:
    // The format is given to save() explicitly, so the bytes follow `bicim` and not the file's
    // extension. ASSERT_TRUE leaves only this helper; the calling test goes on after a failed
    // save.
    static void fotoYaz(const QString& yol, const char* bicim = "JPG")
    {
        // QImage::save does not create missing folders, so the photo folder is made first.
        QDir().mkpath(QFileInfo(yol).path());
        QImage r(60, 80, QImage::Format_RGB32);
        r.fill(Qt::darkGreen);
        ASSERT_TRUE(r.save(yol, bicim));
    }
    // `adet` students with photos, each with the count.
    void ogrencilerVeFotograflar(int adet)
    {
        // Counting starts at 1: five students get the numbers 101 to 105, and the last photo is
        // that of tcNo(5).
        for (int i = 1; i <= adet; ++i) {
            ogrenciEkle(ogrenci(QString::number(100 + i), QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad"), tcNo(i)));
            fotoYaz(OgrenciFotoYolu(tcNo(i)));
        }
    }
    // Photos per page and the rows (from 1) and columns they stand in, page by page.
    struct Yerlesim {
        std::vector<int> sayfadaki;
        std::vector<std::set<int>> satirlar;
    };
    // Blank cells carry the same control name as photos, so an item counts only if it holds an
    // image. `bantYuksekligi` must be the row height of the layout in use, or the rows come out
    // wrong while the counts stay right.
    static Yerlesim yerlesim(const report::Document& belge, int bantYuksekligi)
    {
        Yerlesim y;
        for (const report::Page& sayfa : belge.pages()) {
            int n = 0;
            std::set<int> satirlar;
            for (const report::PageItem& oge : sayfa.items)
                if (oge.controlName.compare(QLatin1String("Image1"), Qt::CaseInsensitive) == 0 && !oge.image.isNull()) {
                    ++n;
                    // The row comes from the top edge, less the 500 at which the first row starts.
                    // With a height of 1890, a top of 500 gives row 1 and a top of 2390 gives
                    // (2390 - 500) / 1890 + 1 = 2. Photos side by side give the same row, which
                    // the set keeps once.
                    satirlar.insert(static_cast<int>((oge.rect.top() - 500) / bantYuksekligi) + 1);
                }
            y.sayfadaki.push_back(n);
            y.satirlar.push_back(satirlar);
        }
        return y;
    }
    // A new handler is taken from the window on each call, so a test can change something, call
    // this again and compare the two reports.
    static report::Document sayfa(FotografBasimiPenceresi& w)
    {
        FotografBasimiIsleyicisi isleyici = w.Isleyici();
        return calistir(QStringLiteral("act_FotografBasimi"), isleyici);
    }
    // The count is typed first and then applied, since it is Uygula that the tests rely on to
    // build the list.
    static void adetYaz(FotografBasimiPenceresi& w, const QString& adet)
    {
        w.Text1()->setText(adet);
        w.Uygula();
    }
};

TEST(FotoSayfalari, SayfaGezintisi)
{
    // One case is a counter, a string of steps replayed on it, and the range and page number it
    // must end on.
    struct Durum {
        int n;
        int toplam;
        const char* adimlar;  // f first, p previous, n next, l last
        SayfaAraligi beklenen;
        int sayfa;
    };
    // The first number is the side of the sheet, so a page holds its square. 4 gives 16 a page,
    // and 20 photos split into 1 to 16 and 17 to 20; 8 gives 64, which leaves 65 to 70 of 70 for
    // the last page.
    const QList<Durum> durumlar{
        {4, 20, "f", {1, 16}, 1},
        {4, 20, "n", {17, 20}, 2},
        {4, 20, "nn", {17, 20}, 2},     // next on the last page does nothing
        {4, 20, "p", {1, 16}, 1},       // previous on page 1 does nothing
        {4, 20, "l", {17, 20}, 2},
        {4, 32, "l", {17, 32}, 2},      // an exact multiple: the last page is full
        {4, 32, "lp", {1, 16}, 1},
        {8, 70, "l", {65, 70}, 2},
        {6, 36, "n", {1, 36}, 1},
    };
    for (const Durum& d : durumlar) {
        FotoSayfalari s(d.n, d.toplam);
        // Going to the first page before the replay gives `son` a valid range even if the first
        // step yields none.
        SayfaAraligi son = s.ilk();
        for (const char* c = d.adimlar; *c; ++c) {
            std::optional<SayfaAraligi> a;
            switch (*c) {
            case 'f': a = s.ilk(); break;
            case 'p': a = s.onceki(); break;
            case 'n': a = s.sonraki(); break;
            case 'l': a = s.son(); break;
            }
            // An empty result leaves the last range standing. In "nn" over 20 photos the second
            // step must still end on 17 to 20.
            if (a)
                son = *a;
        }
        EXPECT_EQ(son, d.beklenen) << d.n << " " << d.toplam << " " << d.adimlar;
        EXPECT_EQ(s.sayfa(), d.sayfa) << d.adimlar;
    }
    // No photos means no pages, not one blank page. 17 photos at 16 a page are rounded up to two.
    EXPECT_EQ(FotoSayfalari(4, 0).sayfaSayisi(), 0);
    EXPECT_EQ(FotoSayfalari(4, 17).sayfaSayisi(), 2);
    // The number is read from the start of the text: blanks before it are skipped and letters
    // after it end it. Empty text, or text that starts with a letter, gives 0.
    EXPECT_EQ(AdetDegeri(QStringLiteral(" 12ab")), 12);
    EXPECT_EQ(AdetDegeri(QString()), 0);
    EXPECT_EQ(AdetDegeri(QStringLiteral("x3")), 0);
}

TEST_F(FotografBasimi, BesOgrenciDorderAdet16likSayfa)
{
    ogrencilerVeFotograflar(5);
    ogrenci_Fotograf_Basimi w;
    adetYaz(w, QStringLiteral("4"));
    // Five photos four times each are 20 prints, so the 4 × 4 sheet needs a second page for the
    // last four.
    EXPECT_EQ(w.Toplam(), 20);
    EXPECT_EQ(w.Label4()->text(), QStringLiteral("2"));
    EXPECT_EQ(w.Label2()->text(), QStringLiteral("1"));
    EXPECT_TRUE(w.Command2()->isEnabled());
    EXPECT_EQ(w.SayfadakiFoto(), 16);
    w.SonrakiSayfa();
    EXPECT_EQ(w.SayfadakiFoto(), 4);
    // The prints of one student stand together. The first four students use up the 16 places of
    // page 1, so page 2 holds the fifth student alone.
    EXPECT_EQ(w.GosterilenSayfa(), QStringList(4, tcNo(5)));

    // The window is showing page 2 by now, yet the report must hold both pages: it prints the
    // whole list, not the page on view.
    const Yerlesim y = yerlesim(sayfa(w), 1890);
    EXPECT_EQ(y.sayfadaki, (std::vector<int>{16, 4}));
    EXPECT_EQ(y.satirlar.at(0), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(y.satirlar.at(1), (std::set<int>{1}));
}

TEST_F(FotografBasimi, DurdurulanListeBosKalirBaskiKapanir)
{
    ogrencilerVeFotograflar(5);
    ogrenci_Fotograf_Basimi w;
    // Every photo of the list is read through, its count shown; the clerk stops at the third.
    m_diyalog.queueRunStop(3);
    adetYaz(w, QStringLiteral("4"));
    EXPECT_EQ(m_diyalog.runCaption(), QStringLiteral("Fotoğraflar okunuyor..."));
    // The progress total counts the photos to be read, one for each of the five students, and not
    // the 20 prints they would give.
    EXPECT_EQ(m_diyalog.runTotal(), 5);
    // A stopped read keeps nothing, not even the photos read before the stop, so a part of the
    // list cannot be printed by mistake.
    EXPECT_EQ(w.Toplam(), 0);
    EXPECT_FALSE(w.Command2()->isEnabled());
    EXPECT_EQ(w.Label4()->text(), QStringLiteral("0"));
    // Applied again, the whole list.
    adetYaz(w, QStringLiteral("4"));
    EXPECT_EQ(w.Toplam(), 20);
}

TEST_F(FotografBasimi, SayfaSiniriVeBosHucreler)
{
    struct Durum {
        int secenek;  // 0, 1, 2: 16, 36, 64 a page
        int adet;
        std::vector<int> sayfadaki;
    };
    // 20 photos at 16 a page leave 4 over, and 70 at 64 leave 6. 36 at 36 fill one page exactly
    // and must not start an empty second one.
    const QList<Durum> durumlar{{0, 20, {16, 4}}, {2, 70, {64, 6}}, {1, 36, {36}}};
    // With a single student the total equals the count typed in.
    ogrencilerVeFotograflar(1);
    for (const Durum& d : durumlar) {
        ogrenci_Fotograf_Basimi w;
        (d.secenek == 0 ? w.Option1() : d.secenek == 1 ? w.Option2() : w.Option3())->setChecked(true);
        adetYaz(w, QString::number(d.adet));
        const int n = w.N();
        FotografBasimiIsleyicisi isleyici = w.Isleyici();
        const report::Document belge = calistir(QStringLiteral("act_FotografBasimi"), isleyici);
        // Only the counts are compared here, so one row height serves all three layouts.
        EXPECT_EQ(yerlesim(belge, 1890).sayfadaki, d.sayfadaki) << d.adet;
        // The first page's cells: N × N photos, then N × 8 - N × N blank cells.
        const auto hucreler = belge.page(0).findAll(QStringLiteral("Image1"));
        // With N = 4 the page has 32 cells, 16 photos and 16 blanks; with N = 8 all 64 are photos.
        // The 6 × 6 case has a single page and is left out of this check.
        if (belge.pageCount() > 1)
            EXPECT_EQ(static_cast<int>(hucreler.size()), n * 8) << d.adet;
    }
}

TEST_F(FotografBasimi, EksikFotografBildirilirAdetSifirlanir_BmpBasilir)
{
    ogrencilerVeFotograflar(2);
    ogrenciEkle(ogrenci(QStringLiteral("200"), QStringLiteral("Fotosuz"), QStringLiteral("Öğrenci"), tcNo(9)));
    ogrenciEkle(ogrenci(QStringLiteral("201"), QStringLiteral("Bmp"), QStringLiteral("Öğrenci"), tcNo(8)));
    // This student gets a .bmp and no .jpg, and the sheets must find it all the same.
    fotoYaz(QDir(OgrenciResimKlasoru()).filePath(tcNo(8) + QStringLiteral(".bmp")), "BMP");
    ogrenci_Fotograf_Basimi w;
    adetYaz(w, QStringLiteral("3"));
    EXPECT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              tcNo(9) + QStringLiteral(" 'nolu Öğrencinin Fotoğrafı Bulunamadı Veya Yüklenemiyor."));
    // Three of the four students have a photo, at three prints each. The one without adds nothing
    // to the total.
    EXPECT_EQ(w.Toplam(), 9);
    int satir = 0;
    // The row is looked up by number, so the check does not depend on how the grid is sorted.
    for (int r = 1; r <= w.vaSpread2()->maxRows(); ++r)
        if (w.vaSpread2()->text(r, 1) == tcNo(9))
            satir = r;
    // 0 means that no row matched; the test stops here instead of reading the count from a row
    // that is not the student's.
    ASSERT_GT(satir, 0);
    EXPECT_EQ(w.vaSpread2()->text(satir, 5), QStringLiteral("0"));
    EXPECT_EQ(yerlesim(sayfa(w), 1890).sayfadaki, (std::vector<int>{9}));
    // A photo deleted after the list was built: its row prints nothing, and nothing is said.
    m_diyalog.clear();
    ASSERT_TRUE(QFile::remove(OgrenciFotoYolu(tcNo(1))));
    // Nine less the three prints of the deleted photo. The other two students are not affected.
    EXPECT_EQ(yerlesim(sayfa(w), 1890).sayfadaki, (std::vector<int>{6}));
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

TEST_F(FotografBasimi, SoyadaGoreSiralamaBaskiyaGecer)
{
    ogrenciEkle(ogrenci(QStringLiteral("1"), QStringLiteral("Zeki"), QStringLiteral("Akın"), tcNo(1)));
    ogrenciEkle(ogrenci(QStringLiteral("2"), QStringLiteral("Ayşe"), QStringLiteral("Zorlu"), tcNo(2)));
    ogrenciEkle(ogrenci(QStringLiteral("3"), QStringLiteral("Can"), QStringLiteral("Bal"), tcNo(3)));
    for (int i = 1; i <= 3; ++i)
        fotoYaz(OgrenciFotoYolu(tcNo(i)));
    ogrenci_Fotograf_Basimi w;
    // click() is used because it emits clicked(), which setChecked() does not.
    w.opSoyad()->click();
    adetYaz(w, QStringLiteral("1"));
    // By surname the order is Akın, Bal, Zorlu, which is students 1, 3, 2. The order of entry
    // would give 1, 2, 3 and the first names 2, 3, 1, so neither can pass for it.
    EXPECT_EQ(w.FotoListesi(), (QStringList{tcNo(1), tcNo(3), tcNo(2)}));
    w.Text2(1)->setText(QStringLiteral("Can"));
    w.Ara();
    // A search fills the grid anew with counts of 0, so a count has to be applied again before
    // anything can be printed.
    EXPECT_EQ(w.vaSpread2()->maxRows(), 1);
    EXPECT_EQ(w.vaSpread2()->text(1, 5), QStringLiteral("0"));
    EXPECT_FALSE(w.Command2()->isEnabled());
}

TEST_F(FotografBasimi, OgretmenSayfasiAdSoyadIleAranir)
{
    koordinatorEkle(QStringLiteral("Ali"), QStringLiteral("Can"));
    koordinatorEkle(QStringLiteral("Veli"), QStringLiteral("Ak"));
    // A teacher's photo is named by first name and surname run together, without a blank.
    fotoYaz(QDir(OgretmenResimKlasoru()).filePath(QStringLiteral("AliCan.jpg")));
    ogretmen_Fotograf_Basimi w;
    ASSERT_EQ(w.vaSpread2()->maxRows(), 2);
    adetYaz(w, QStringLiteral("2"));
    // Veli Ak has no photo: the message starts with the surname.
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Ak 'nolu Öğrencinin Fotoğrafı Bulunamadı Veya Yüklenemiyor."));
    // Two prints of the one teacher who has a photo. The missing one is reported but does not stop
    // the list.
    EXPECT_EQ(w.FotoListesi(), QStringList(2, QStringLiteral("AliCan")));
    w.Text2(2)->setText(QStringLiteral("Ak"));
    w.Ara();
    ASSERT_EQ(w.vaSpread2()->maxRows(), 1);
    EXPECT_EQ(w.vaSpread2()->text(1, 2), QStringLiteral("Veli"));
}

// ---- cards ----------------------------------------------------------------------------------

TEST_F(FotografBasimi, FotografliTanitimKartiImzacisi)
{
    kurumAyarlari().gMudurAdi = QStringLiteral("Ayla Demir");
    ogrenciEkle(ogrenci(QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("Kaya"), tcNo(1)));
    // This student has no class and must still be listed, hence the two rows expected below.
    ogrenciEkle(ogrenci(QStringLiteral("102"), QStringLiteral("Sınıfsız"), QStringLiteral("Öğrenci"), tcNo(2), QString()));
    ogrenci_tanitim_karti_fotografli w;
    ASSERT_EQ(w.v1()->maxRows(), 2);
    // Only the first of the two rows is ticked, so each report below has one page.
    w.v1()->setText(1, 1, QStringLiteral("1"));
    w.TXT_ACIKLAMA()->setText(QStringLiteral("Staj dosyası teslim edildi."));
    struct Durum {
        int secenek;  // -1 none
        const char* unvan;
        QString imzaci;
    };
    for (const Durum& d : {Durum{0, "Okul Müdürü", QStringLiteral("Ayla Demir")},
                           Durum{1, "Koordinatör Müdür Yrd.", QStringLiteral("Mehmet Yılmaz")},
                           Durum{-1, "Koordinatör Müdür Yrd.", QStringLiteral("Mehmet Yılmaz")}}) {
        // The flag is true for the first option alone. No choice at all (-1) therefore gives the
        // same signer as option 1.
        Act_OgrenciTanitim_Karti2 isleyici(*w.v1(), w.TXT_ACIKLAMA()->text(), d.secenek == 0);
        const report::Document belge = calistir(Act_OgrenciTanitim_Karti2::raporAdi(), isleyici);
        ASSERT_EQ(belge.pageCount(), 1);
        EXPECT_EQ(alan(belge.page(0), "LBL_KOORD_UNVAN"), QString::fromUtf8(d.unvan));
        EXPECT_EQ(alan(belge.page(0), "LBL_KOORD_MUDUR"), d.imzaci);
        EXPECT_EQ(alan(belge.page(0), "FLD_ACIKLAMA1"), QStringLiteral("Staj dosyası teslim edildi."));
        EXPECT_EQ(alan(belge.page(0), "LBL_TARIH"), QStringLiteral("__ / __ / ____"));
        EXPECT_EQ(alan(belge.page(0), "FLD_ADSOYAD"), QStringLiteral("Ali Kaya"));
    }
}

TEST_F(FotografBasimi, KimlikKartiSiniflarNumaraVeJpgFotograf)
{
    // The students are added in the reverse of the order expected in the grid, so the order of
    // entry cannot pass for sorting.
    ogrenciEkle(ogrenci(QStringLiteral("12A"), QStringLiteral("Harfli"), QStringLiteral("No"), tcNo(1), QStringLiteral("11B")));
    ogrenciEkle(ogrenci(QStringLiteral("7"), QStringLiteral("Bmp"), QStringLiteral("Foto"), tcNo(2), QStringLiteral("11A")));
    ogrenciEkle(ogrenci(QStringLiteral("5"), QStringLiteral("Jpg"), QStringLiteral("Foto"), tcNo(3), QStringLiteral("11A")));
    // A .bmp is enough for the photo sheets but not for this card, whose picture stays empty.
    fotoYaz(QDir(OgrenciResimKlasoru()).filePath(tcNo(2) + QStringLiteral(".bmp")), "BMP");
    fotoYaz(OgrenciFotoYolu(tcNo(3)));
    Frm_Kimlik_Karti w;
    // Each class is listed once, although 11A has two students.
    ASSERT_EQ(w.SPR_SINIF()->maxRows(), 2);
    // No class ticked: every student, by class and number.
    w.Goster();
    auto* g = w.SPR_OGRENCI();
    ASSERT_EQ(g->maxRows(), 3);
    EXPECT_EQ(g->text(1, 2), QStringLiteral("5"));
    EXPECT_EQ(g->text(2, 2), QStringLiteral("7"));
    // A number with a letter in it is kept as written.
    EXPECT_EQ(g->text(3, 2), QStringLiteral("12A"));
    EXPECT_EQ(g->text(3, 4), QStringLiteral("Harfli No"));
    // One class ticked.
    w.SPR_SINIF()->setText(2, 1, QStringLiteral("1"));
    w.Goster();
    ASSERT_EQ(g->maxRows(), 1);
    EXPECT_EQ(g->text(1, 5), QStringLiteral("11B"));

    // The class is unticked so that all three students come back; then each of them is ticked for
    // printing.
    w.SPR_SINIF()->setText(2, 1, QStringLiteral("0"));
    w.Goster();
    for (int r = 1; r <= 3; ++r)
        g->setText(r, 1, QStringLiteral("1"));
    for (bool isletmeli : {false, true}) {
        AR_Kimlik_Karti_6 isleyici(*g, isletmeli);
        const report::Document belge = calistir(isleyici.raporAdi(), isleyici);
        ASSERT_EQ(belge.pageCount(), 1);
        const auto resimler = belge.page(0).findAll(QStringLiteral("IMG_RESIM"));
        int dolu = 0;
        for (const report::PageItem* o : resimler)
            dolu += o->image.isNull() ? 0 : 1;
        EXPECT_EQ(dolu, 1) << isletmeli;  // the ".jpg" one only
        const auto gorevler = belge.page(0).findAll(QStringLiteral("TXT_GOREVI"));
        // Stops the test before front() is called on an empty or short list.
        ASSERT_EQ(gorevler.size(), 3u);
        EXPECT_EQ(gorevler.front()->text, QStringLiteral("STAJYER"));
        // Side by side as many as the page holds: one of the wide cards, two of the narrow.
        std::set<int> sutunlar;
        // Cards in one column share their left edge, so the number of different edges is the
        // number of columns.
        for (const report::PageItem* o : gorevler)
            sutunlar.insert(static_cast<int>(o->rect.left()));
        EXPECT_EQ(sutunlar.size(), isletmeli ? 2u : 1u);
    }
}

}  // namespace
}  // namespace nuvri::test::ogrenci
