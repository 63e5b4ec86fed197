// What the coordinator lists read, and the printed forms rendered to PDF and read back.
#include "coordination/teacherlists/KoordinatorListeleri.h"
#include "coordination/teacherlists/KoordinatorRaporlari.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/coordination/teacherlists/OgretmenListeTestOrtami.h"

#include <gtest/gtest.h>

#include <array>

namespace nuvri::test {
namespace {

// The suite has no members of its own. Its seeding helpers and the database come from
// OgretmenListeTesti; the derived class gives these tests their own suite name.
class KoordinatorListeleriTest : public OgretmenListeTesti {};

// Keeps the order of the query result, so comparing the returned list checks the sort order as
// well as which students were found. A student listed twice would show too.
QStringList numaralar(const std::vector<KoordinatorunOgrencisi>& liste)
{
    QStringList n;
    for (const KoordinatorunOgrencisi& o : liste)
        n << o.numara;
    return n;
}

// The count is taken from the coordinator text stored with the student, compared with the
// teacher's first name and surname. Extra coordinators are left out here, while the workplace
// query further down does accept them.
TEST_F(KoordinatorListeleriTest, TeacherCountsFollowTheStudentsOwnCoordinatorOnly)
{
    ogretmen(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"), QStringLiteral("Merkez"));
    ogretmen(QStringLiteral("Mehmet"), QStringLiteral("Kaya"), QStringLiteral("Bilişim"), QStringLiteral("Kuzey"));
    ogretmen(QString(), QString());
    ogrenciEkle(QStringLiteral("1"), QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("Ali Yılmaz"),
                 QStringLiteral("Demir A.Ş."));
    // Differs from the teacher's name in letter case and in the blanks at both ends, and is still
    // counted. Together with student 1 it makes Ali's count of 2.
    ogrenciEkle(QStringLiteral("2"), QStringLiteral("Ece"), QStringLiteral("Su"), QStringLiteral(" ali yılmaz "),
                 QStringLiteral("Demir A.Ş."));
    // Mehmet Kaya follows this student only as an extra coordinator.
    ogrenciEkle(QStringLiteral("3"), QStringLiteral("Efe"), QStringLiteral("Ok"), QStringLiteral("Ali  Yılmaz"),
                 QStringLiteral("Demir A.Ş."));
    // Gives Mehmet Kaya a link to a student without making him the student's own coordinator. If
    // the count followed this link, his expected 0 below would become 1.
    ekKoordinator(QStringLiteral("3"), QStringLiteral("Mehmet Kaya"));
    // A student without a coordinator belongs to no teacher, not even to a nameless one.
    ogrenciEkle(QStringLiteral("4"), QStringLiteral("Ela"), QStringLiteral("Ak"), QString(), QString());

    const auto liste = KoordinatorOgretmenleri(db(), true);
    // Stops the test here if the size is wrong, because the lines after it index the vector up to
    // 2.
    ASSERT_EQ(liste.size(), 3u);
    // The nameless teacher was added last but is listed first, since an empty first name sorts
    // before Ali. Student 4 has an empty coordinator text as well; if empty matched empty, the
    // count on the next line would be 1.
    EXPECT_EQ(liste[0].ad, QString());
    EXPECT_EQ(liste[0].ogrenciSayisi, 0);
    EXPECT_EQ(liste[1].ad, QStringLiteral("Ali"));
    EXPECT_EQ(liste[1].ogrenciSayisi, 2);  // the stored text trimmed; two blanks inside are another name
    EXPECT_EQ(liste[1].bolum, QStringLiteral("Elektrik"));
    EXPECT_EQ(liste[1].semt, QStringLiteral("Merkez"));
    EXPECT_EQ(liste[2].ad, QStringLiteral("Mehmet"));
    EXPECT_EQ(liste[2].ogrenciSayisi, 0);
}

// Five students are seeded: two current ones of Ali, one who has left, one whose coordinator text
// differs by a blank, and one who has Ali only as an extra coordinator. The last two must stay out
// of the lists asked for under Ali's name.
TEST_F(KoordinatorListeleriTest, StudentsOfAMainCoordinatorByExitDateTextAndOrder)
{
    const QString ali = QStringLiteral("Ali Yılmaz");
    ogrenciEkle(QStringLiteral("30"), QStringLiteral("Zehra"), QStringLiteral("Ak"), ali, QStringLiteral("Beta Ltd."),
                 QStringLiteral("Elektrik"), QStringLiteral("Pano"));
    // The blanks around this stored name are ignored when matching, so student 10 belongs to Ali
    // although the text is not equal to the one searched for.
    ogrenciEkle(QStringLiteral("10"), QStringLiteral("Ahmet"), QStringLiteral("Zorlu"), QStringLiteral(" Ali Yılmaz "),
                 QStringLiteral("Alfa A.Ş."), QStringLiteral("Bilişim"));
    // The last argument is the exit date. It makes Cem the leaver, who appears only when the third
    // argument of the query is true.
    ogrenciEkle(QStringLiteral("20"), QStringLiteral("Cem"), QStringLiteral("Bal"), ali, QStringLiteral("Çelik"),
                 QStringLiteral("Adalet"), QString(), QStringLiteral("15012025"));
    // Two blanks inside the stored name are kept as they are. A search for the single-blank name
    // misses this student, and a search with the same two blanks finds just this one row at the
    // end of the test.
    ogrenciEkle(QStringLiteral("40"), QStringLiteral("Dilek"), QStringLiteral("Er"), QStringLiteral("Ali  Yılmaz"),
                 QStringLiteral("Alfa A.Ş."));
    ogrenciEkle(QStringLiteral("50"), QStringLiteral("Eren"), QStringLiteral("Göç"), QStringLiteral("Veli Kaya"),
                 QStringLiteral("Alfa A.Ş."));
    ekKoordinator(QStringLiteral("50"), ali);

    // Database order without an option; the leaver only when asked for.
    EXPECT_EQ(numaralar(KoordinatorunOgrencileri(db(), ali, false, OgrenciSirasi::Yok)),
              (QStringList{QStringLiteral("30"), QStringLiteral("10")}));
    // Asking for leavers adds number 20 in its database place, after 30 and 10. It does not put
    // leavers in a group of their own, as the sorted cases below show.
    EXPECT_EQ(numaralar(KoordinatorunOgrencileri(db(), ali, true, OgrenciSirasi::Yok)),
              (QStringList{QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("20")}));

    // The seed data gives a different sequence for each option, and none equals the database order
    // 30, 10, 20. An option that is ignored or mixed up with another therefore fails. By surname,
    // for example, Ak, Bal, Zorlu gives 30, 20, 10, and by workplace Alfa, Beta, Çelik gives 10,
    // 30, 20.
    const struct {
        OgrenciSirasi sira;
        QStringList beklenen;
    } siralar[] = {
        {OgrenciSirasi::Ad, {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}},
        {OgrenciSirasi::Soyad, {QStringLiteral("30"), QStringLiteral("20"), QStringLiteral("10")}},
        {OgrenciSirasi::Bolum, {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("30")}},
        {OgrenciSirasi::Isletme, {QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("20")}},
    };
    for (const auto& s : siralar)
        EXPECT_EQ(numaralar(KoordinatorunOgrencileri(db(), ali, true, s.sira)), s.beklenen)
            << static_cast<int>(s.sira);

    const auto liste = KoordinatorunOgrencileri(db(), ali, false, OgrenciSirasi::Yok);
    EXPECT_EQ(liste[0].alanDal, QStringLiteral("Elektrik / Pano"));
    // Without a branch this query gives the field alone, with no separator. The list of teachers
    // at a workplace keeps the separator in the same case and gives "Bilişim / ", so the two texts
    // are not interchangeable.
    EXPECT_EQ(liste[1].alanDal, QStringLiteral("Bilişim"));
    EXPECT_EQ(liste[0].sinif, QStringLiteral("11-A"));
    EXPECT_EQ(liste[0].isletme, QStringLiteral("Beta Ltd."));

    // The text as the grid gives it: two blanks inside, or one at an end, match nobody.
    EXPECT_TRUE(KoordinatorunOgrencileri(db(), QStringLiteral("Ali  Yılmaz"), true, OgrenciSirasi::Yok).size() == 1);
    EXPECT_TRUE(KoordinatorunOgrencileri(db(), QStringLiteral(" "), true, OgrenciSirasi::Yok).empty());
}

// A line needs two things: a duty row of the teacher at the workplace, and a student there who has
// that teacher as own or extra coordinator. The seed data breaks one condition at a time.
TEST_F(KoordinatorListeleriTest, TeachersOfAWorkplaceAreThoseWhoStillFollowAStudentThere)
{
    ogretmen(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Elektrik"));
    ogretmenDali(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Pano"));
    ogretmen(QStringLiteral("Mehmet"), QStringLiteral("Kaya"), QStringLiteral("Bilişim"));
    ogretmen(QStringLiteral("Nur"), QStringLiteral("Tan"), QStringLiteral("Adalet"));
    const QString alfa = QStringLiteral("Alfa A.Ş.");
    ogrenciEkle(QStringLiteral("1"), QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("Ali Yılmaz"), alfa);
    // Veli Kaya is this student's own coordinator but has no teacher record and no duty row, so he
    // gives no line. The student is here to qualify Mehmet through the extra link on the next
    // line.
    ogrenciEkle(QStringLiteral("2"), QStringLiteral("Ece"), QStringLiteral("Su"), QStringLiteral("Veli Kaya"), alfa);
    ekKoordinator(QStringLiteral("2"), QStringLiteral("Mehmet Kaya"));
    // Nur Tan has duty rows at Alfa, but her student works elsewhere.
    ogrenciEkle(QStringLiteral("3"), QStringLiteral("Efe"), QStringLiteral("Ok"), QStringLiteral("Nur Tan"),
                 QStringLiteral("Beta Ltd."));

    gorev(QStringLiteral("Nur"), QStringLiteral("Tan"), alfa, {QStringLiteral("X")});
    gorev(QStringLiteral("Mehmet"), QStringLiteral("Kaya"), alfa, {});
    // The list fills the day columns from Monday on. X at positions 1, 3, 5 and 7 becomes Monday,
    // Wednesday, Friday and Sunday in the expected text.
    gorev(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), alfa,
          {QStringLiteral("X"), QString(), QStringLiteral("X"), QString(), QStringLiteral("X"), QString(),
           QStringLiteral("X")});
    // Two dated visits of Ali give two lines; a row without a first name none.
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), alfa, QStringLiteral("04.03.2025"));
    // Ticks Tuesday only on the visit row, picked out by its date, so that Ali's two lines can be
    // told apart by their days.
    db().execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET KG_Sali = 'X' WHERE KG_Gittigi_Tarih = ?"),
                 {QStringLiteral("04.03.2025")});
    gorev(QString(), QStringLiteral("Yılmaz"), alfa, {QStringLiteral("X")});
    gorev(QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("Beta Ltd."), {QStringLiteral("X")});

    const auto liste = IsletmeyeAtananOgretmenler(alfa);
    // Seven duty rows were not all at this workplace or not all valid: the three left are Ali's
    // two and Mehmet's one. Nur's row, the row without a first name and the Beta row drop out.
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].isletme, alfa);
    EXPECT_EQ(liste[0].ogretmen, QStringLiteral("Ali Yılmaz"));
    EXPECT_EQ(liste[0].alanDal, QStringLiteral("Elektrik / Pano"));
    EXPECT_EQ(liste[0].gunler, QStringLiteral("Pazartersi Çarşamba Cuma Pazar"));
    EXPECT_EQ(liste[1].ogretmen, QStringLiteral("Ali Yılmaz"));
    EXPECT_EQ(liste[1].gunler, QStringLiteral("Salı"));
    EXPECT_EQ(liste[2].ogretmen, QStringLiteral("Mehmet Kaya"));
    EXPECT_EQ(liste[2].alanDal, QStringLiteral("Bilişim / "));
    // Mehmet's duty row has no day ticked. He is still listed, with an empty day text.
    EXPECT_EQ(liste[2].gunler, QString());

    // The array has eight places but the week has seven names. With X in each place the text still
    // ends with Sunday, so the eighth place adds no word.
    std::array<QString, 8> hepsi;
    hepsi.fill(QStringLiteral("X"));
    EXPECT_EQ(GorevGunleriMetni(hepsi), QStringLiteral("Pazartersi Salı Çarşamba Perşembe Cuma Cumartesi Pazar"));
}

TEST_F(KoordinatorListeleriTest, ObservationFormsOnePerTickedTeacherWithTheApprovals)
{
    // The middle row is a ticked empty row: its form names nobody.
    Act_gozlem_formu isleyici({QStringLiteral("Ayşe Çelik"), QStringLiteral(" "), QStringLiteral("Ömer Işık")});
    // The layout name and the handler go in as a pair. DuzenAdi() is taken from the handler's own
    // class so that the fields the layout prints are the ones this handler fills.
    const report::Document belge = KoordinatorRaporSayfalari(Act_gozlem_formu::DuzenAdi(), isleyici);
    EXPECT_EQ(belge.title(), QStringLiteral("Aylık İşyeri Eğitimi Gözlem Formu"));
    const QString pdf = pdfMetni(belge, QStringLiteral("gozlem"));
    // Pages are separated by form feeds in the extracted text. Empty parts are skipped because a
    // form feed after the last page would otherwise count as one more page.
    const QStringList sayfalar = pdf.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(sayfalar.size(), 3) << pdf.toStdString();
    for (const QString& s : sayfalar) {
        // These texts are looked for on each page, the nameless one included. simplified() turns
        // line breaks and runs of blanks into single blanks, so a phrase is found however the
        // extraction spaced it.
        for (const char* metin : {"ÇANKAYA KAYMAKAMLIĞI", "Atatürk Mesleki ve Teknik Anadolu Lisesi Müdürlüğü",
                                  "AYLIK İŞYERİ EĞİTİMİ GÖZLEM FORMU", "BÖLÜMÜ :", "SINIFLAR :", "GÜNLER",
                                  "DERS SAATİ SAYISI", "ZİYARET EDİLEN İŞYERİ", "Koordinatör Öğretmen", "Müdür Yard.",
                                  "Gülşen Işık", "Okul Müdürü", "Şükrü Öztürk", "İncelenmiştir."})
            EXPECT_TRUE(s.simplified().contains(QString::fromUtf8(metin))) << metin << "\n" << s.toStdString();
    }
    EXPECT_TRUE(sayfalar[0].contains(QStringLiteral("Ayşe Çelik")));
    EXPECT_TRUE(sayfalar[2].contains(QStringLiteral("Ömer Işık")));
    // The blank record sits between two named ones on purpose: a name carried over from the record
    // before would show up here.
    EXPECT_FALSE(sayfalar[1].contains(QStringLiteral("Ayşe")) || sayfalar[1].contains(QStringLiteral("Ömer")));

    Act_gozlem_formu bos({});
    EXPECT_TRUE(KoordinatorRaporSayfalari(Act_gozlem_formu::DuzenAdi(), bos).isEmpty());
}

TEST_F(KoordinatorListeleriTest, StudentListGroupsByTeacherAndKeepsTheGapOfAStudentGoneSinceListing)
{
    const QString ali = QStringLiteral("Ali Yılmaz");
    const QString nur = QStringLiteral("Nur Tan");
    ogrenciEkle(QStringLiteral("101"), QStringLiteral("Çağla"), QStringLiteral("Öz"), ali, QStringLiteral("Alfa A.Ş."),
                 QStringLiteral("Elektrik"), QStringLiteral("Pano"));
    ogrenciEkle(QStringLiteral("102"), QStringLiteral("Emre"), QStringLiteral("Şahin"), ali,
                 QStringLiteral("Beta Ltd."));
    ogrenciEkle(QStringLiteral("103"), QStringLiteral("İpek"), QStringLiteral("Güneş"), ali,
                 QStringLiteral("Beta Ltd."));
    ogrenciEkle(QStringLiteral("201"), QStringLiteral("Oğuz"), QStringLiteral("Uğur"), nur, QStringLiteral("Gama"),
                 QStringLiteral("Adalet"));
    // The rows carry number, names and teacher only. Class, field and workplace are not in them,
    // so those printed values have to come from the database when the report is made.
    const std::vector<KoordinatorOgrenciSatiri> satirlar = {
        {QStringLiteral("101"), QStringLiteral("Çağla"), QStringLiteral("Öz"), ali},
        {QStringLiteral("102"), QStringLiteral("Emre"), QStringLiteral("Şahin"), ali},
        {QStringLiteral("103"), QStringLiteral("İpek"), QStringLiteral("Güneş"), ali},
        {QStringLiteral("201"), QStringLiteral("Oğuz"), QStringLiteral("Uğur"), nur},
    };
    // Emre was renamed after the list was made.
    db().execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Adi = 'Emrah' WHERE Ogr_Numarasi = '102'"));

    Act_KoordinatorOgrt_Listesi isleyici(db(), satirlar);
    const QString pdf = pdfMetni(KoordinatorRaporSayfalari(Act_KoordinatorOgrt_Listesi::DuzenAdi(), isleyici),
                                 QStringLiteral("ogrenciler"));
    const QStringList sayfalar = pdf.split(u'\f', Qt::SkipEmptyParts);
    // Four rows give two pages, because the page changes with the teacher and not with the
    // student.
    ASSERT_EQ(sayfalar.size(), 2) << pdf.toStdString();
    const QString& ilk = sayfalar[0];
    for (const char* metin : {"ÇANKAYA KAYMAKAMLIĞI", "Koordinatör Öğretmen :", "Ali Yılmaz", "SIRA NO", "NUMARASI",
                              "ADI SOYADI", "SINIFI", "ALANI", "ÇALIŞTIĞI İŞLETME ADI", "Çağla Öz", "İpek Güneş",
                              "Alfa A.Ş.", "11-A"})
        EXPECT_TRUE(ilk.simplified().contains(QString::fromUtf8(metin))) << metin << "\n" << ilk.toStdString();
    EXPECT_FALSE(ilk.contains(QStringLiteral("Emre")));
    // Numbers 1 and 3: the renamed student's 2 stays unused. Only the field prints, not the branch.
    const QStringList satirlarIlk = ilk.split(u'\n');
    // contains() on the split lines compares whole lines, so "101" or "11-A" cannot pass for the
    // row number 1. The same holds for the search for 2 below.
    EXPECT_TRUE(satirlarIlk.contains(QStringLiteral("1")) && satirlarIlk.contains(QStringLiteral("3")))
        << ilk.toStdString();
    EXPECT_FALSE(satirlarIlk.contains(QStringLiteral("2")));
    EXPECT_FALSE(ilk.contains(QStringLiteral("Pano")));
    // The second teacher's group starts again at 1 on its own page.
    const QString& ikinci = sayfalar[1];
    EXPECT_TRUE(ikinci.contains(QStringLiteral("Nur Tan")));
    EXPECT_TRUE(ikinci.contains(QStringLiteral("Oğuz Uğur")));
    EXPECT_TRUE(ikinci.split(u'\n').contains(QStringLiteral("1")));
    EXPECT_FALSE(ikinci.contains(QStringLiteral("Ali Yılmaz")));
}

TEST_F(KoordinatorListeleriTest, LettersOnePerWorkplaceNumberedFromOneWithTheComposedAddress)
{
    isletme(QStringLiteral("Alfa A.Ş."), QStringLiteral("Atatürk Bulvarı No: 12"), QStringLiteral("Çankaya / ANKARA"));
    isletme(QStringLiteral("Beta Ltd."), QStringLiteral("Gazi Mahallesi 4. Sokak"), QStringLiteral("Yenimahalle"));
    // The school year is not among the four letter fields. It is set in the session before the
    // handler is built, and each letter must print it.
    oturum().gDersYili = QStringLiteral("2024-2025");
    const MektupBilgileri mektup{QStringLiteral("E-12345678-10.06-99"), QStringLiteral("Görevli Öğretmenler"),
                                 QStringLiteral("Birinci paragraf.\r\n\r\nBilgilerinizi rica ederim."),
                                 QStringLiteral("14.03.2025")};
    // Rows of one workplace stand next to each other and share a letter: Alfa's two rows make the
    // first page, Beta's single row the second.
    const std::vector<AtananOgretmen> satirlar = {
        {QStringLiteral("Alfa A.Ş."), QStringLiteral("Ali Yılmaz"), QStringLiteral("Elektrik / Pano"),
         QStringLiteral("Pazartersi Cuma")},
        {QStringLiteral("Alfa A.Ş."), QStringLiteral("Mehmet Kaya"), QStringLiteral("Bilişim / "), QString()},
        {QStringLiteral("Beta Ltd."), QStringLiteral("Şule Güç"), QStringLiteral("Adalet / Zabıt"),
         QStringLiteral("Salı")},
    };
    AR_Isletmeye_Atanan_Ogretmenler isleyici(mektup, satirlar);
    const report::Document belge = KoordinatorRaporSayfalari(AR_Isletmeye_Atanan_Ogretmenler::DuzenAdi(), isleyici);
    EXPECT_EQ(belge.title(), QStringLiteral("İŞLETMEYE ATANAN ÖĞRETMENLER LİSTESİ"));
    const QString pdf = pdfMetni(belge, QStringLiteral("mektup"));
    const QStringList sayfalar = pdf.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(sayfalar.size(), 2) << pdf.toStdString();
    for (const QString& s : sayfalar) {
        for (const char* metin : {"ÇANKAYA KAYMAKAMLIĞI", "Eğitim Öğretim Yılı", "2024-2025", "Sayı",
                                  "E-12345678-10.06-99", "Konu", "Görevli Öğretmenler", "14.03.2025",
                                  "Birinci paragraf.", "Bilgilerinizi rica ederim.", "Sıra No", "Koordinatör Öğretmen",
                                  "Alanı / Dalı", "Öğretmenin İşletmeye Gittiği Günler", "Şükrü Öztürk",
                                  "OKUL MÜDÜRÜ"})
            EXPECT_TRUE(s.simplified().contains(QString::fromUtf8(metin))) << metin << "\n" << s.toStdString();
    }
    // The workplace was seeded with street and district as separate texts; the letter prints them
    // as one line joined by a blank.
    EXPECT_TRUE(sayfalar[0].contains(QStringLiteral("Atatürk Bulvarı No: 12 Çankaya / ANKARA")))
        << sayfalar[0].toStdString();
    EXPECT_TRUE(sayfalar[0].contains(QStringLiteral("Pazartersi Cuma")));
    EXPECT_TRUE(sayfalar[0].contains(QStringLiteral("Mehmet Kaya")));
    EXPECT_TRUE(sayfalar[0].split(u'\n').contains(QStringLiteral("2")));
    EXPECT_FALSE(sayfalar[0].contains(QStringLiteral("Şule")));
    EXPECT_TRUE(sayfalar[1].contains(QStringLiteral("Beta Ltd.")));
    EXPECT_TRUE(sayfalar[1].contains(QStringLiteral("Gazi Mahallesi 4. Sokak Yenimahalle")));
    EXPECT_TRUE(sayfalar[1].contains(QStringLiteral("Şule Güç")));
    EXPECT_TRUE(sayfalar[1].split(u'\n').contains(QStringLiteral("1")));
    // Beta has one teacher, so a 2 on this page would mean that the numbering ran on from Alfa's
    // rows.
    EXPECT_FALSE(sayfalar[1].split(u'\n').contains(QStringLiteral("2")));

    // No workplace listed: a report without records.
    AR_Isletmeye_Atanan_Ogretmenler bos(mektup, {});
    EXPECT_TRUE(KoordinatorRaporSayfalari(AR_Isletmeye_Atanan_Ogretmenler::DuzenAdi(), bos).isEmpty());
}

}  // namespace
}  // namespace nuvri::test
