// The rules of the e-Okul class and student reading on a year database the tests write: class
// rows out of e-Okul's cells, the pairs and students saved into the staging tables, the texts
// the pages give turned into staged values, and the photo file.
#include "eokul/lise/LiseOgrenciAktarimi.h"
#include "eokul/lise/LiseOkumaOrtak.h"
#include "eokul/lise/LiseSinifAktarimi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "platform/db/Error.h"
#include "tests/imports/ImportsTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

namespace nuvri::test {
namespace {

using namespace nuvri::eokul;

// LiseSinifSatiriOlustur finds grade and branch inside the class text, even behind a programme
// name or before Şubesi, and joins them into the code. A known field puts its letters between the
// two, 11 and A becoming 11BLA; an unknown or empty one adds nothing, hence 12C and 9B.
TEST(LiseSinifSatiri, SinifMetnindenKodSeviyeVeGosterimOlur)
{
    // Grades 9 to 12 become L1 to L4, the grade less 8, so 11 gives L3. Lower ones keep their
    // number behind an I, and Hazırlık counts as grade 0. The display text keeps the class text
    // whole and appends the field in brackets, with "- " when it is empty.
    const struct {
        const char *sinif, *alan, *sube, *kod, *seviye;
    } durumlar[] = {
        {"11/A", "BİLİŞİM TEKNOLOJİLERİ ALANI", "11/A (BİLİŞİM TEKNOLOJİLERİ ALANI)", "11BLA", "L3"},
        {"9/B", "", "9/B (- )", "9B", "L1"},
        {"Anadolu Teknik Programı - 12/C Şubesi", "Bilinmeyen Alan", "Anadolu Teknik Programı - 12/C Şubesi (Bilinmeyen Alan)",
         "12C", "L4"},
        {"8/D", "", "8/D (- )", "8D", "I8"},
        {"Hazırlık/E", "", "Hazırlık/E (- )", "0E", "I0"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sinif);
        // The third argument is the assistant principal and the fourth the class teacher. Both
        // arrive with a bracketed addition, and one with a leading space, that must not reach the
        // stored names.
        const LiseSinifSatiri s = LiseSinifSatiriOlustur(QString::fromUtf8(d.sinif), QString::fromUtf8(d.alan),
                                                         QStringLiteral("Ali Veli (Müdür Yrd.)"),
                                                         QStringLiteral(" Ayşe Kaya (Türkçe)"));
        EXPECT_EQ(s.sinifSube, QString::fromUtf8(d.sube));
        EXPECT_EQ(s.sinifKodu, QString::fromUtf8(d.kod));
        EXPECT_EQ(s.seviye, QString::fromUtf8(d.seviye));
        EXPECT_EQ(s.sinifOgretmeni, QStringLiteral("Ayşe Kaya"));
        EXPECT_EQ(s.mudurYardimcisi, QStringLiteral("Ali Veli"));
    }
}

// This fixture serves the class tests directly and the student tests through LiseOgrenciKaydi, so
// both work on the same kind of year database.
class LiseKayitTesti : public IceAktarimTesti {
protected:
    void SetUp() override
    {
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"), QStringLiteral("2023-2024"));
    }

    db::Database& yil() { return ogrenciDb(); }

    // An empty ogrSinif is deliberate input: the save has to replace it with the class code. The
    // tick is left at its default, with which a row gets saved. The level is the same for each
    // class, since the queries below do not read it.
    static LiseSinifSatiri sinif(const QString& sube, const QString& kod, const QString& ogrSinif = {})
    {
        LiseSinifSatiri s;
        s.sinifSube = sube;
        s.sinifKodu = kod;
        s.ogrSinif = ogrSinif;
        s.seviye = QStringLiteral("L3");
        return s;
    }

    // SinifKodu is left unset, so an old pair shows an empty field between two bars in ciftler()
    // until a save writes the code.
    void eskiCift(int kurum, const QString& sube, const QString& ogrSinif)
    {
        satirEkle(yil(), QStringLiteral("EOkulSinif"),
                  {{QStringLiteral("SinifSube"), sube},
                   {QStringLiteral("OgrSinif"), ogrSinif},
                   {QStringLiteral("EOKUL_KURUM_KODU"), kurum}});
    }

    QStringList ciftler()
    {
        return satirlar(yil(), QStringLiteral("SELECT EOKUL_KURUM_KODU, SinifSube, SinifKodu, OgrSinif FROM EOkulSinif "
                                              "ORDER BY EOKUL_KURUM_KODU, SinifSube"));
    }
};

// An institution's code is its place in the list counted from 1, so 2 means Merkez AL here. Even
// without the requested deletion the save drops pairs whose institution is outside the list, which
// are codes 3 and 0, while the pair of institution 1 stays.
TEST_F(LiseKayitTesti, SiniflarKurumunCiftleriOlarakKaydedilirBosOkulSinifiKodOlur)
{
    const QStringList ikiKurum{QStringLiteral("Merkez MTAL"), QStringLiteral("Merkez AL")};
    eskiCift(3, QStringLiteral("10/A (- )"), QStringLiteral("10A"));   // a third institution of an earlier list
    eskiCift(0, QStringLiteral("10/B (- )"), QStringLiteral("10B"));   // no institution
    eskiCift(1, QStringLiteral("12/C (- )"), QStringLiteral("12C"));   // stays without the deletion
    eskiCift(2, QStringLiteral("11/A (- )"), QStringLiteral("11-A"));  // edited in place
    // The institution table is rewritten from the list on each save, so the entry with code 9 must
    // be gone afterwards.
    satirEkle(yil(), QStringLiteral("EOkulKurum"),
              {{QStringLiteral("EOKUL_KURUM_KODU"), 9}, {QStringLiteral("EOKUL_KURUM_ADI"), QStringLiteral("Eski Kurum")}});

    std::vector<LiseSinifSatiri> satirlar{sinif(QStringLiteral("11/A (- )"), QStringLiteral("11A")),
                                          sinif(QStringLiteral("11/B (- )"), QStringLiteral("11B"), QStringLiteral("11-B")),
                                          sinif(QStringLiteral("11/C (- )"), QStringLiteral("11C"))};
    // The third class is passed but not ticked, and so must not appear among the stored pairs.
    satirlar[2].isaretli = false;
    LiseSiniflariniKaydet(yil(), ikiKurum, 2, false, satirlar);

    // The name is qualified because the local vector satirlar hides the helper function of the
    // same name.
    EXPECT_EQ(nuvri::test::satirlar(yil(), QStringLiteral("SELECT EOKUL_KURUM_KODU, EOKUL_KURUM_ADI FROM EOkulKurum "
                                                          "ORDER BY EOKUL_KURUM_KODU")),
              (QStringList{QStringLiteral("1|Merkez MTAL"), QStringLiteral("2|Merkez AL")}));
    // The pair of 11/A was stored with 11-A and now holds 11A: the row arrived with an empty
    // school class, which took the code. 11/B brought its own value, 11-B, and keeps it.
    EXPECT_EQ(ciftler(), (QStringList{QStringLiteral("1|12/C (- )||12C"), QStringLiteral("2|11/A (- )|11A|11A"),
                                      QStringLiteral("2|11/B (- )|11B|11-B")}));

    // Ticked, the institution's earlier pairs go first.
    LiseSiniflariniKaydet(yil(), ikiKurum, 1, true, {sinif(QStringLiteral("9/A (- )"), QStringLiteral("9A"))});
    // Only the pairs of institution 1 were deleted. 12/C is gone and 9/A has taken its place,
    // while the two pairs of institution 2 are unchanged.
    EXPECT_EQ(ciftler(), (QStringList{QStringLiteral("1|9/A (- )|9A|9A"), QStringLiteral("2|11/A (- )|11A|11A"),
                                      QStringLiteral("2|11/B (- )|11B|11-B")}));
    // The lookup goes by the displayed class text and returns the stored school class, 11-B and
    // not the code 11B. A class without a stored pair gives an empty text.
    EXPECT_EQ(KayitliOgrSinif(yil(), QStringLiteral("11/B (- )")), QStringLiteral("11-B"));
    EXPECT_EQ(KayitliOgrSinif(yil(), QStringLiteral("11/Z (- )")), QString());
}

// The save runs with deletion on, so by the time the second class fails, the old pair may be
// deleted and the first class written. Both have to be undone, and the error must begin with the
// class that caused it.
TEST_F(LiseKayitTesti, SinifKaydiHatasiSinifiAdlandirirHicbirSeyYazilmaz)
{
    eskiCift(1, QStringLiteral("9/A (- )"), QStringLiteral("9A"));
    const QStringList once = ciftler();
    // The second row's school class has 32 characters, more than the 20 its column takes; the
    // first row is valid, so the failure belongs to 10/B alone.
    const std::vector<LiseSinifSatiri> satirlar{
        sinif(QStringLiteral("10/A (- )"), QStringLiteral("10A")),
        sinif(QStringLiteral("10/B (- )"), QStringLiteral("10B"), QStringLiteral("Yirmi karakterden uzun bir sınıf"))};
    try {
        LiseSiniflariniKaydet(yil(), {QStringLiteral("Merkez MTAL")}, 1, true, satirlar);
        // If nothing is thrown, the test must fail here; without this line a save that accepted
        // the long text would skip the catch block unnoticed.
        FAIL() << "kayıt hatasız bitti";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("10/B (- )"))) << e.message().toStdString();
    }
    EXPECT_EQ(ciftler(), once);
    // The institution list belongs to the same transaction, so Merkez MTAL must not remain after
    // the failure either.
    EXPECT_TRUE(nuvri::test::satirlar(yil(), QStringLiteral("SELECT * FROM EOkulKurum")).isEmpty());
}

// Three small translations from page text to staged values are checked here, each with an input
// that falls outside the expected words.
TEST(LiseOgrenciMetinleri, CinsiyetAlanDalVeVeli)
{
    const struct {
        const char *metin, *kod;
    } cinsiyetler[] = {{"KIZ", "K"}, {"Kız", "K"}, {" kız ", "K"}, {"", ""}, {"ERKEK", "E"}, {"Erkek", "E"}, {"?", "E"}};
    for (const auto& c : cinsiyetler)
        EXPECT_EQ(LiseCinsiyetKodu(QString::fromUtf8(c.metin)), QString::fromUtf8(c.kod)) << c.metin;

    // The field is the text in brackets without its closing ALANI, and the branch is what follows
    // the brackets without Dalı. The second heading has only a space after the bracket, which must
    // give an empty branch; a heading without brackets gives neither.
    const struct {
        const char *baslik, *alan, *dal;
    } basliklar[] = {
        {"11. Sınıf / A Şubesi (BİLİŞİM TEKNOLOJİLERİ ALANI) YAZILIM GELİŞTİRME Dalı", "BİLİŞİM TEKNOLOJİLERİ",
         "YAZILIM GELİŞTİRME"},
        {"10/B (MUHASEBE VE FİNANSMAN ALANI) ", "MUHASEBE VE FİNANSMAN", ""},
        {"9/A Şubesi", "", ""},
    };
    for (const auto& b : basliklar) {
        const AlanDal ad = LiseAlanDalAyir(QString::fromUtf8(b.baslik));
        EXPECT_EQ(ad.alan, QString::fromUtf8(b.alan)) << b.baslik;
        EXPECT_EQ(ad.dal, QString::fromUtf8(b.dal)) << b.baslik;
    }

    EXPECT_EQ(LiseVeliYakinligi(QStringLiteral("Anne")), QStringLiteral("Annesi"));
    EXPECT_EQ(LiseVeliYakinligi(QStringLiteral("Baba")), QStringLiteral("Babası"));
    // A relation that is neither Anne nor Baba passes through unchanged.
    EXPECT_EQ(LiseVeliYakinligi(QStringLiteral("Dedesi")), QStringLiteral("Dedesi"));
}

// The answer is trimmed before its length is judged: 5 and 7 characters lead to another question,
// and " 654321 " is accepted with 6. An answer that is empty after trimming ends the questions
// with false, so "  " is asked only once.
TEST(LiseMebAjanda, AltiKarakterOlanaKadarSorarBosCevapBitirir)
{
    const struct {
        QStringList cevaplar;
        bool kabul;
    } durumlar[] = {
        {{QStringLiteral("12345"), QStringLiteral("1234567"), QStringLiteral(" 654321 ")}, true},
        {{QStringLiteral("12"), QString()}, false},
        {{QStringLiteral("  ")}, false},
    };
    for (const auto& d : durumlar) {
        // The scripted dialogs are created anew for each case, so no queued answer carries over.
        // They are declared before the scope that installs them and therefore outlive it.
        ui::ScriptedDialogs diyalog;
        ui::ScopedDialogs kapsam(diyalog);
        for (const QString& c : d.cevaplar)
            diyalog.queueInput(c);
        EXPECT_EQ(LiseMebAjandaNumarasi(), d.kabul) << d.cevaplar.join(u',').toStdString();
        // The number of questions must equal the number of answers, which shows that the function
        // neither stops early nor asks again after it has its result.
        EXPECT_EQ(diyalog.calls().filter(QStringLiteral("input: ")).size(), d.cevaplar.size());
    }
    ui::ScriptedDialogs diyalog;
    ui::ScopedDialogs kapsam(diyalog);
    // Cancelling the input is a separate path from an empty answer but must end the same way, with
    // false.
    diyalog.queueInputCancel();
    EXPECT_FALSE(LiseMebAjandaNumarasi());
}

// The picture is built in memory, so the test needs no image file; the result is Base64 text, the
// form in which LiseFotografKaydet takes the photo.
QByteArray pngBase64(const QSize& boyut)
{
    QImage resim(boyut, QImage::Format_RGB32);
    resim.fill(QColor(30, 120, 200));
    QByteArray baytlar;
    QBuffer tampon(&baytlar);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return baytlar.toBase64();
}

// The identity number becomes the file name, so it is accepted only as eleven digits. The target
// folder is nested and the test does not create it; the first save has to.
TEST(LiseFotografi, YalnizOnBirHaneliKimlikBitmapAdlandirir)
{
    TempFolder tmp;
    const QString klasor = tmp.file(QStringLiteral("ResimEOkul/1/2023-2024"));
    QString hata;
    ASSERT_TRUE(LiseFotografKaydet(klasor, QStringLiteral("12345678901"), pngBase64({30, 40}), &hata))
        << hata.toStdString();
    const QString dosya = klasor + QStringLiteral("/12345678901.bmp");
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A bitmap file begins with the letters BM, so this proves that the PNG was converted and not
    // merely stored under another extension. The size check after it shows that the picture itself
    // survived.
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    EXPECT_EQ(QImage(dosya).size(), QSize(30, 40));

    // Each value breaks the rule differently: two climb out of the folder, one has ten digits, one
    // has eleven characters but ends in a letter, and one is empty.
    for (const QString& kimlik : {QStringLiteral("../1"), QStringLiteral("../../12345678"), QStringLiteral("1234567890"),
                                  QStringLiteral("1234567890a"), QString()}) {
        // Clearing the text first ensures that the message checked below comes from this call and
        // not from the one before.
        hata.clear();
        EXPECT_FALSE(LiseFotografKaydet(klasor, kimlik, pngBase64({4, 4}), &hata)) << kimlik.toStdString();
        EXPECT_FALSE(hata.isEmpty());
    }
    // The identity has its eleven digits here, so it is the picture data that gets refused.
    EXPECT_FALSE(LiseFotografKaydet(klasor, QStringLiteral("10987654321"), QByteArray("bm90IGEgcGljdHVyZQ=="), &hata));
    QStringList dosyalar;
    // The whole temporary folder is searched, not just the target. Written literally, ../1 would
    // land in ResimEOkul/1 and ../../12345678 in ResimEOkul, both still inside it, so a stray file
    // would show up in the list.
    for (QDirIterator it(tmp.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        dosyalar << it.next().mid(tmp.path().size());
    EXPECT_EQ(dosyalar, QStringList{QStringLiteral("/ResimEOkul/1/2023-2024/12345678901.bmp")});
}

class LiseOgrenciKaydi : public LiseKayitTesti {
protected:
    // The row is ticked and carries one fixed identity number, so a test that saves several
    // students gives the others their own. Cells not set here stay empty, which the save treats as
    // not read.
    static LiseOgrenciSatiri ogrenci(const QString& numara, const QString& adi, const QString& soyadi)
    {
        LiseOgrenciSatiri s;
        s[ogr::Isaret] = QStringLiteral("1");
        s[ogr::TcKimlikNo] = QStringLiteral("12345678901");
        s[ogr::Numara] = numara;
        s[ogr::Adi] = adi;
        s[ogr::Soyadi] = soyadi;
        s[ogr::Sinif] = QStringLiteral("11-A");
        return s;
    }

    // The column name is placed into the SQL because a column cannot be bound, which also lets a
    // caller pass an expression; the number is bound. Two rows with the same number would come
    // back joined by a semicolon and fail the comparison.
    QString alan(const QString& ad, const QString& numara)
    {
        return nuvri::test::satirlar(yil(), QStringLiteral("SELECT %1 FROM EOkulOgrenci WHERE Ogr_Numarasi = ?").arg(ad),
                                     {numara})
            .join(u';');
    }
};

TEST_F(LiseOgrenciKaydi, NumaraSayiOlarakSaklanirBosHucreEskiDegeriEzmez)
{
    // The stored number is 123 while the page gives 0123. The leading zero has to be dropped
    // before the search, otherwise a second row would be added instead of this one being edited.
    satirEkle(yil(), QStringLiteral("EOkulOgrenci"),
              {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("123")},
               {QStringLiteral("Ogr_Adi"), QStringLiteral("Ayşe Nur")},
               {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Çınar")},
               {QStringLiteral("Ogr_Nufus_Dogum_Yeri"), QStringLiteral("Konak")},
               {QStringLiteral("Ogr_Nufus_Cinsiyet"), QStringLiteral("K")},
               {QStringLiteral("Ogr_Veli_Yakinlik"), QStringLiteral("Annesi")}});
    // Birthplace, sex and relation are left unset for this student, so the stored Konak, K and
    // Annesi must still be there after the save.
    LiseOgrenciSatiri ayse = ogrenci(QStringLiteral("0123"), QStringLiteral("Ayşe Nur"), QStringLiteral("Çınar"));
    ayse[ogr::YabanciDil] = QStringLiteral("İngilizce");
    ayse[ogr::DogumTarihi] = QStringLiteral("05.04.2008");
    ayse[ogr::MedeniHali] = QStringLiteral("Bekar");
    ayse[ogr::Il] = QStringLiteral("İZMİR BÜYÜKŞEHİR BELEDİYESİ MERKEZ");
    ayse[ogr::Alan] = QStringLiteral("BİLİŞİM TEKNOLOJİLERİ");
    LiseOgrenciSatiri omer = ogrenci(QStringLiteral("57"), QStringLiteral("Ömer"), QStringLiteral("Işık"));
    omer[ogr::TcKimlikNo] = QStringLiteral("10987654321");
    omer[ogr::Cinsiyet] = LiseCinsiyetKodu(QStringLiteral("ERKEK"));
    LiseOgrenciSatiri isaretsiz = ogrenci(QStringLiteral("58"), QStringLiteral("Can"), QStringLiteral("Ak"));
    isaretsiz[ogr::Isaret] = QStringLiteral("0");

    LiseOgrencileriniKaydet(yil(), {QStringLiteral("Merkez MTAL"), QStringLiteral("Merkez AL")}, 2, false,
                            {ayse, omer, isaretsiz});

    // Sorting by rowid shows the edit in place: 123 keeps its first position with the new class,
    // identity and institution, 57 follows as a new row, and the unticked 58 is missing.
    EXPECT_EQ(nuvri::test::satirlar(
                  yil(), QStringLiteral(
                             "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                             "Ogr_MernisNo, EOKUL_KURUM_KODU FROM EOkulOgrenci ORDER BY rowid")),
              (QStringList{QStringLiteral("123|Ayşe Nur|Çınar|11-A|12345678901|2"),
                           QStringLiteral("57|Ömer|Işık|11-A|10987654321|2")}));
    EXPECT_EQ(alan(QStringLiteral("Ogr_Nufus_Dogum_Yeri"), QStringLiteral("123")),
              QStringLiteral("Konak"));
    EXPECT_EQ(alan(QStringLiteral("Ogr_Veli_Yakinlik"), QStringLiteral("123")),
              QStringLiteral("Annesi"));
    EXPECT_EQ(alan(QStringLiteral("Ogr_Nufus_Cinsiyet"), QStringLiteral("123")),
              QStringLiteral("K"));
    // The date is turned from day, month, year into year, month, day without separators, so
    // 05.04.2008 becomes 20080405, which sorts correctly as text.
    EXPECT_EQ(alan(QStringLiteral("Ogr_Nufus_Dogum_Tarih"), QStringLiteral("123")),
              QStringLiteral("20080405"));
    EXPECT_EQ(alan(QStringLiteral("Ogr_Nufus_Medeni_Hali"), QStringLiteral("123")),
              QStringLiteral("B"));
    // The province is cut to its first 20 characters: 5 for İZMİR, 10 for BÜYÜKŞEHİR, 3 for BEL
    // and two spaces. Unlike an overlong identity number, it does not make the save fail.
    EXPECT_EQ(alan(QStringLiteral("Ogr_Nufus_Ili"), QStringLiteral("123")),
              QStringLiteral("İZMİR BÜYÜKŞEHİR BEL"));
    EXPECT_EQ(alan(QStringLiteral("ogr_bolumu"), QStringLiteral("123")),
              QStringLiteral("BİLİŞİM TEKNOLOJİLERİ"));
    EXPECT_EQ(alan(QStringLiteral("Ogr_YabanciDil"), QStringLiteral("123")),
              QStringLiteral("İngilizce"));
    EXPECT_EQ(alan(QStringLiteral("Ogr_Nufus_Cinsiyet"), QStringLiteral("57")), QStringLiteral("E"));
    // Nothing read, nothing written: no relative block, no sex for an empty text.
    EXPECT_EQ(alan(QStringLiteral("coalesce(Ogr_Anne_Adi, '') || coalesce(Ogr_Baba_Adi, '') || "
                                  "coalesce(Ogr_Veli_Adi, '') || coalesce(Ogr_Veli_Yakinlik, '')"),
                   QStringLiteral("57")),
              QString());
    EXPECT_EQ(nuvri::test::satirlar(yil(), QStringLiteral("SELECT EOKUL_KURUM_KODU, EOKUL_KURUM_ADI FROM EOkulKurum "
                                                          "ORDER BY EOKUL_KURUM_KODU")),
              (QStringList{QStringLiteral("1|Merkez MTAL"), QStringLiteral("2|Merkez AL")}));

    // A second save edits the same rows; with the staging table emptied first only the ticked remain.
    LiseOgrencileriniKaydet(yil(), {QStringLiteral("Merkez MTAL")}, 1, true, {omer});
    // 123 was stored under institution 2 and goes too, although this save is for institution 1. 57
    // is written again and now carries 1.
    EXPECT_EQ(nuvri::test::satirlar(yil(), QStringLiteral("SELECT Ogr_Numarasi, EOKUL_KURUM_KODU FROM EOkulOgrenci")),
              QStringList{QStringLiteral("57|1")});
}

// The first student is valid and comes before the faulty one, so an empty table afterwards means
// that a good row was undone too. The error has to begin with number, name and surname, which lets
// the user find the student in the list.
TEST_F(LiseOgrenciKaydi, OgrenciKaydiHatasiOgrenciyiAdlandirirHicbirSeyYazilmaz)
{
    LiseOgrenciSatiri iyi = ogrenci(QStringLiteral("57"), QStringLiteral("Ömer"), QStringLiteral("Işık"));
    LiseOgrenciSatiri kotu = ogrenci(QStringLiteral("58"), QStringLiteral("Can"), QStringLiteral("Ak"));
    kotu[ogr::TcKimlikNo] = QStringLiteral("123456789012345678901234");  // longer than the column
    try {
        LiseOgrencileriniKaydet(yil(), {QStringLiteral("Merkez MTAL")}, 1, true, {iyi, kotu});
        FAIL() << "kayıt hatasız bitti";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("58 Can Ak"))) << e.message().toStdString();
    }
    EXPECT_TRUE(nuvri::test::satirlar(yil(), QStringLiteral("SELECT * FROM EOkulOgrenci")).isEmpty());
    EXPECT_TRUE(nuvri::test::satirlar(yil(), QStringLiteral("SELECT * FROM EOkulKurum")).isEmpty());
}

}  // namespace
}  // namespace nuvri::test
