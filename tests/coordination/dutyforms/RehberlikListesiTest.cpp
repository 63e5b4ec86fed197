// The daily guidance form's list builder: which teachers and workplaces, which visits, the
// barcodes, the rows per visit, the copies for several forms a page, and the options file.
#include "coordination/dutyforms/RehberlikListesi.h"

#include "core/startup/OturumBilgisi.h"
#include "tests/coordination/dutyforms/RehberlikTestOrtami.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

class RehberlikListesiTesti : public RehberlikTesti {
protected:
    void SetUp() override
    {
        RehberlikTesti::SetUp();
        koordinator(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Elektrik"));
        koordinator(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Bilişim"));
        ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 2, 1);
        ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Beta"), 1, 10);
        ogrenciler(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), 1, 20);
        const QString ali = QStringLiteral("Ali"), kaya = QStringLiteral("Kaya");
        ziyaret(ali, kaya, QStringLiteral("Alfa"), QStringLiteral("12.03.2024"));
        ziyaret(ali, kaya, QStringLiteral("Alfa"), QStringLiteral("05.03.2024"));
        ziyaret(ali, kaya, QStringLiteral("Beta"), QStringLiteral("07.03.2024"));
        ziyaret(ali, kaya, QStringLiteral("Alfa"), QStringLiteral("05.04.2024"));  // outside the period
        ziyaret(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), QStringLiteral("06.03.2024"));
        ziyaret(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Alfa"), QStringLiteral("08.03.2024"));
    }

    static void hazirla(RehberlikListesi& l)
    {
        l.BAS_ROW = 1;
        l.BIT_ROW = static_cast<int>(l.ogretmenler.size());
        l.BilgileriHazirla();
    }
};

TEST_F(RehberlikListesiTesti, WindowLoadsTeachersWorkplacesAndTheFirstWorkplacesVisits)
{
    RehberlikListesi l = yeniListe();
    ASSERT_EQ(l.ogretmenler.size(), 2u);
    EXPECT_EQ(l.ogretmenMetni, QStringLiteral("Ali Kaya"));
    ASSERT_EQ(l.isletmeler.size(), 2u);
    EXPECT_EQ(l.isletmeler[0].ad, QStringLiteral("Alfa"));
    EXPECT_EQ(l.isletmeler[0].ogrenciSayisi, QStringLiteral("2"));
    EXPECT_TRUE(l.isletmeler[0].isaretli);
    ASSERT_EQ(l.gorevTarihleri.size(), 2u);
    EXPECT_EQ(l.gorevTarihleri[0].tarih, QDate(2024, 3, 5));
    EXPECT_TRUE(l.gorevTarihleri[0].isaretli);
    EXPECT_FALSE(l.gorevTarihleri[1].isaretli);
}

TEST_F(RehberlikListesiTesti, TickedTeachersChooseWhoseWorkplacesAreListed)
{
    RehberlikListesi l = yeniListe();
    // Can has no student at Alfa: his visit there is listed only with the leavers' box.
    l.secenekler.ayrilanlar = true;
    // Nobody ticked: the teacher on screen with the workplaces ticked on screen.
    l.isletmeler[1].isaretli = false;
    hazirla(l);
    EXPECT_EQ(ozet(l.liste), (QStringList{QStringLiteral("Ali Kaya | Alfa | 05.03.2024 | #"),
                                          QStringLiteral("Ali Kaya | Alfa | 12.03.2024 | #")}));

    // One ticked teacher who is not on screen: the workplaces on screen, under the ticked name.
    l.ogretmenler[static_cast<size_t>(satir(l, QStringLiteral("Can")) - 1)].isaretli = true;
    hazirla(l);
    EXPECT_EQ(ozet(l.liste), (QStringList{QStringLiteral("Can Demir | Alfa | 08.03.2024 | #")}));

    // Two ticked: each teacher's own workplaces, all of them.
    l.ogretmenler[static_cast<size_t>(satir(l, QStringLiteral("Ali")) - 1)].isaretli = true;
    l.OgretmenSec(satir(l, QStringLiteral("Ali")));
    l.IsletmeleriYukle();
    l.isletmeler[1].isaretli = false;
    hazirla(l);
    EXPECT_EQ(ozet(l.liste), (QStringList{QStringLiteral("Ali Kaya | Alfa | 05.03.2024 | #"),
                                          QStringLiteral("Ali Kaya | Alfa | 12.03.2024 | #"),
                                          QStringLiteral("Ali Kaya | Beta | 07.03.2024 | #"),
                                          QStringLiteral("Can Demir | Gama | 06.03.2024 | #")}));
    // The teacher range narrows the list to one row of V2.
    l.BAS_ROW = l.BIT_ROW = satir(l, QStringLiteral("Can"));
    l.BilgileriHazirla();
    EXPECT_EQ(ozet(l.liste), (QStringList{QStringLiteral("Can Demir | Gama | 06.03.2024 | #")}));
}

TEST_F(RehberlikListesiTesti, EveryVisitDateHasOneTrackedFormCodeOfItsOwn)
{
    // A second duty row on 5 March shares the date's form.
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("05/03/2024"));
    RehberlikListesi l = yeniListe();
    hazirla(l);
    ASSERT_EQ(l.liste.size(), 4u);
    EXPECT_EQ(l.liste[0].gorevTarihi, l.liste[1].gorevTarihi);
    EXPECT_EQ(l.liste[0].barkod, l.liste[1].barkod);
    EXPECT_NE(l.liste[0].barkod, l.liste[2].barkod);
    EXPECT_NE(l.liste[2].barkod, l.liste[3].barkod);
    for (const RehberlikSatiri& s : l.liste) {
        EXPECT_EQ(s.barkod.size(), 10);
        EXPECT_TRUE(s.barkod.startsWith(QStringLiteral("01")));
    }
    const QString tur = QStringLiteral("SELECT COUNT(*) FROM EvrakTakibi WHERE Belge_Turu = '01'");
    const int satirlar = say(tur);
    EXPECT_EQ(satirlar, 3);  // Alfa 5 and 12 March, Beta 7 March

    const std::vector<RehberlikSatiri> once = l.liste;
    hazirla(l);
    l.IsletmeleriYukle();
    EXPECT_EQ(say(tur), satirlar);
    for (size_t i = 0; i < once.size(); ++i)
        EXPECT_EQ(l.liste[i].barkod, once[i].barkod);
}

TEST_F(RehberlikListesiTesti, LeaversAndVisitsAfterEveryoneLeft)
{
    // Delta: one student who left the job on 10 March.
    Ogrenci o;
    o.no = QStringLiteral("0030");
    o.ogretmenAdi = QStringLiteral("Ali");
    o.ogretmenSoyadi = QStringLiteral("Kaya");
    o.isletme = QStringLiteral("Delta");
    o.cikis = QStringLiteral("10032024");
    ogrenciYaz(o);
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Delta"), QStringLiteral("10.03.2024"));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Delta"), QStringLiteral("11.03.2024"));

    RehberlikListesi l = yeniListe();
    ASSERT_EQ(l.isletmeler.size(), 3u);
    EXPECT_EQ(l.isletmeler[2].ad, QStringLiteral("Delta"));
    EXPECT_EQ(l.isletmeler[2].ogrenciSayisi, QString());
    l.isletmeler[0].isaretli = l.isletmeler[1].isaretli = false;
    hazirla(l);
    // The visit on the day of leaving still counts; the day after nobody is there.
    EXPECT_EQ(ozet(l.liste), (QStringList{QStringLiteral("Ali Kaya | Delta | 10.03.2024 | #")}));
    EXPECT_EQ(l.liste[0].toplamOgrenci, QStringLiteral("0"));

    l.secenekler.ayrilanlar = true;
    l.IsletmeleriYukle();
    EXPECT_EQ(l.isletmeler[2].ogrenciSayisi, QStringLiteral("1"));
    l.isletmeler[0].isaretli = l.isletmeler[1].isaretli = false;
    hazirla(l);
    EXPECT_EQ(l.liste.size(), 2u);
}

TEST_F(RehberlikListesiTesti, WorkplacesWithoutVisitsGetARowOnlyWhenAsked)
{
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Epsilon"), 1, 40);
    RehberlikListesi l = yeniListe();
    hazirla(l);
    EXPECT_FALSE(ozet(l.liste).join(u'\n').contains(QStringLiteral("Epsilon")));
    l.secenekler.tarihsizler = true;
    hazirla(l);
    EXPECT_TRUE(ozet(l.liste).contains(QStringLiteral("Ali Kaya | Epsilon |  | ")));
}

TEST_F(RehberlikListesiTesti, MoreThanThirtyStudentsGiveASecondMarkedFormWithTheStudentForm)
{
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Zeta"), 31, 100);
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Eta"), 30, 200);
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Zeta"), QStringLiteral("14.03.2024"));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Eta"), QStringLiteral("15.03.2024"));
    RehberlikListesi l = yeniListe();
    for (RehberlikIsletmesi& i : l.isletmeler)
        i.isaretli = i.ad == QStringLiteral("Zeta") || i.ad == QStringLiteral("Eta");
    const auto devamlar = [&] {
        QStringList s;
        for (const RehberlikSatiri& r : l.liste)
            s << r.isletme + u' ' + r.toplamOgrenci + u' ' + QString::number(r.devam);
        return s;
    };
    hazirla(l);
    EXPECT_EQ(devamlar(), (QStringList{QStringLiteral("Eta 30 0"), QStringLiteral("Zeta 31 0")}));
    l.secenekler.ogrenciCiksin = true;
    hazirla(l);
    EXPECT_EQ(devamlar(), (QStringList{QStringLiteral("Eta 30 0"), QStringLiteral("Zeta 31 0"), QStringLiteral("Zeta 31 1")}));
    // Only the A4 form lists students.
    l.secenekler.listeTipi = RehberlikListeTipi::A5Ogrencili;
    hazirla(l);
    EXPECT_EQ(l.liste.size(), 2u);
}

TEST_F(RehberlikListesiTesti, CopiesForSeveralFormsAPageArePaddedToWholePages)
{
    RehberlikListesi l = yeniListe();
    hazirla(l);
    ASSERT_EQ(l.liste.size(), 3u);
    struct Durum {
        RehberlikListeTipi tip;
        int isaretli;
        size_t satir;
    };
    RehberlikSatiri ek = l.liste[0];
    l.liste.push_back(ek);
    l.liste.push_back(ek);
    l.liste.push_back(ek);  // six rows
    for (const Durum& d : {Durum{RehberlikListeTipi::Sayfada2, 3, 4}, Durum{RehberlikListeTipi::Sayfada4, 5, 8},
                           Durum{RehberlikListeTipi::A5, 3, 3}, Durum{RehberlikListeTipi::Sayfada2, 0, 1}}) {
        SCOPED_TRACE(d.isaretli);
        for (size_t i = 0; i < l.liste.size(); ++i)
            l.liste[i].isaretli = static_cast<int>(i) < d.isaretli;
        l.secenekler.listeTipi = d.tip;
        l.IsaretliTasi();
        ASSERT_EQ(l.tekSayfa.size(), d.satir);
        for (size_t i = static_cast<size_t>(d.isaretli); i < d.satir; ++i)
            EXPECT_TRUE(l.tekSayfa[i].ogretmen.isEmpty() && l.tekSayfa[i].gorevTarihi.isEmpty());
    }
}

TEST_F(RehberlikListesiTesti, BothSortOrders)
{
    RehberlikListesi l = yeniListe();
    hazirla(l);
    EXPECT_EQ(ozet(l.liste), (QStringList{QStringLiteral("Ali Kaya | Alfa | 05.03.2024 | #"),
                                          QStringLiteral("Ali Kaya | Alfa | 12.03.2024 | #"),
                                          QStringLiteral("Ali Kaya | Beta | 07.03.2024 | #")}));
    l.secenekler.tarihSirali = true;
    hazirla(l);
    EXPECT_EQ(ozet(l.liste), (QStringList{QStringLiteral("Ali Kaya | Alfa | 05.03.2024 | #"),
                                          QStringLiteral("Ali Kaya | Beta | 07.03.2024 | #"),
                                          QStringLiteral("Ali Kaya | Alfa | 12.03.2024 | #")}));
}

TEST_F(RehberlikListesiTesti, FieldOfTheFormAndTheFieldFilter)
{
    db().execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Bolum_Adi = 'Elektrik-Elektronik' "
                                "WHERE ogr_calistigi_isyerinin_adi = 'Alfa'"));
    for (const char* a : {"Elektrik", "Elektrik-Elektronik", "Bilişim"})
        db().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES (?)"), {QString::fromUtf8(a)});
    RehberlikListesi l = yeniListe();
    ASSERT_EQ(l.alanlar.size(), 3u);
    hazirla(l);
    EXPECT_EQ(l.liste.front().alan, QStringLiteral("Elektrik"));
    l.secenekler.ogrenciAlani = true;
    hazirla(l);
    EXPECT_EQ(l.liste.front().alan, QStringLiteral("Elektrik-Elektronik"));
    EXPECT_EQ(l.liste.back().alan, QString());  // Beta's student has no field

    // Only "Elektrik-Elektronik" ticked: the teacher's "Elektrik" is not one of them.
    for (RehberlikAlani& a : l.alanlar)
        a.isaretli = a.ad == QStringLiteral("Elektrik-Elektronik");
    l.secenekler.ogrenciAlani = false;
    hazirla(l);
    EXPECT_TRUE(l.liste.empty());
    // With the students' field Alfa passes, and Beta's student without a field passes as well.
    l.secenekler.ogrenciAlani = true;
    hazirla(l);
    EXPECT_EQ(l.liste.size(), 3u);
    // "Elektrik" ticked: the teacher passes.
    for (RehberlikAlani& a : l.alanlar)
        a.isaretli = a.ad == QStringLiteral("Elektrik");
    l.secenekler.ogrenciAlani = false;
    hazirla(l);
    EXPECT_EQ(l.liste.size(), 3u);
}

TEST_F(RehberlikListesiTesti, OptionsFile)
{
    const QString yol = RehberlikAyarDosyasi();
    QFile::remove(yol);
    // Missing: written with the box's first text, which then comes back.
    RehberlikAyarlari a = AyarlariOku();
    EXPECT_FALSE(a.mudur);
    EXPECT_EQ(a.aciklama, RehberlikIlkAciklama());
    ASSERT_TRUE(QFile::exists(yol));

    const auto yaz = [&](const QByteArray& icerik) {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
    };
    const auto oku = [&] {
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    };
    yaz(" 1 \n\n");
    a = AyarlariOku();
    EXPECT_TRUE(a.mudur);
    EXPECT_EQ(a.aciklama, RehberlikVarsayilanAciklama());
    EXPECT_TRUE(a.aciklama.startsWith(QStringLiteral("AÇIKLAMALAR : Bu form koordinatör öğretmen tarafından her görev haftası")));
    yaz("0");
    EXPECT_EQ(AyarlariOku().aciklama, RehberlikVarsayilanAciklama());

    // A text of two lines is kept whole, on one line: the file stays two lines.
    ASSERT_TRUE(AyarlariKaydet({true, QStringLiteral("Birinci satır\r\nikinci satır\n")}));
    EXPECT_EQ(oku(), QStringLiteral("1\nBirinci satır ikinci satır\n"));
    a = AyarlariOku();
    EXPECT_TRUE(a.mudur);
    EXPECT_EQ(a.aciklama, QStringLiteral("Birinci satır ikinci satır"));
}

}  // namespace
}  // namespace nuvri::test

namespace nuvri::test {
namespace {

TEST_F(RehberlikTesti, WeeklyModelListsEveryDutyDayOfThePeriodWithItsOwnCode)
{
    model(GorevModeli::Haftalik);
    takvim({{QDate(2024, 11, 12), u'T'}});
    koordinator(QStringLiteral("Ali"), QStringLiteral("Kaya"));
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 1, 1);
    // Tuesdays, periods 2 and 3.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
             {QStringLiteral("000000000000000"), QStringLiteral("011000000000000")});
    RehberlikListesi l(db());
    l.secenekler.baslangic = QDate(2024, 11, 1);
    l.secenekler.bitis = QDate(2024, 11, 30);
    l.OgretmenleriYukle();
    l.IsletmeleriYukle();
    l.BAS_ROW = 1;
    l.BIT_ROW = 1;
    l.BilgileriHazirla();
    QStringList tarihler;
    QStringList kodlar;
    for (const RehberlikSatiri& s : l.liste) {
        tarihler << s.gorevTarihi;
        kodlar << s.barkod;
    }
    // 12 November is a holiday.
    EXPECT_EQ(tarihler, (QStringList{QStringLiteral("05.11.2024"), QStringLiteral("19.11.2024"),
                                     QStringLiteral("26.11.2024")}));
    kodlar.removeDuplicates();
    EXPECT_EQ(kodlar.size(), 3);
}

}  // namespace
}  // namespace nuvri::test

namespace nuvri::test {
namespace {

// Every teacher's workplaces (V1) and rows as the list builds them one teacher at a time, all
// teachers ticked, one block per teacher.
QStringList ogretmenListeleri(RehberlikListesi& l)
{
    QStringList s;
    for (int r = 1; r <= static_cast<int>(l.ogretmenler.size()); ++r) {
        l.BAS_ROW = l.BIT_ROW = r;
        l.BilgileriHazirla();
        s << QStringLiteral("-- ") + l.ogretmenMetni;
        for (const RehberlikIsletmesi& i : l.isletmeler)
            s << QStringLiteral("V1 ") + i.ad + u'|' + i.ogrenciSayisi;
        for (const RehberlikSatiri& r : l.liste)
            s << r.hucreler().join(u'|');
    }
    return s;
}

// A run's one read of the students and visits gives every teacher the workplaces and rows of his
// own list, and so does the window's build of all teachers at once: over teacher names that differ
// only in İ/i or I/ı or in blanks, a teacher without a name, students whose teacher and
// coordinator fields spell them otherwise (one matching two teachers' spellings), and workplaces
// spelled several ways.
TEST_F(RehberlikTesti, ARunsOneReadOfTheStudentsGivesEachTeacherTheListOfHisOwn)
{
    karisikAdlar();
    RehberlikListesi l = yeniListe();
    ASSERT_EQ(l.ogretmenler.size(), 5u);
    for (GorevFormuOgretmeni& o : l.ogretmenler)
        o.isaretli = true;
    const auto ogretmeninki = [&](const QString& ad) {
        l.BAS_ROW = l.BIT_ROW = satir(l, ad);
        l.BilgileriHazirla();
        QStringList s;
        for (const RehberlikIsletmesi& i : l.isletmeler)
            s << i.ad + u'|' + i.ogrenciSayisi;
        for (const RehberlikSatiri& r : l.liste)
            s << QStringList{r.isletme, r.ogrenciSayisi, r.gorevTarihi, r.toplamOgrenci}.join(u'|');
        return s;
    };
    // Each teacher's own list: a workplace under the spelling of its first student, counted over
    // every spelling; blanks around a name or workplace are dropped, a blank inside the joined name
    // is another teacher; a student without dates, or with blank ones, is still there.
    const QStringList ismail{QStringLiteral("Beta|1"),
                             QStringLiteral("Çelik A.Ş.|2"),
                             QStringLiteral("Beta|1|07.03.2024|1"),
                             QStringLiteral("Beta|1|25.03.2024|1"),
                             QStringLiteral("Çelik A.Ş.|2|05.03.2024|2"),
                             QStringLiteral("Çelik A.Ş.|2|12.03.2024|2")};
    EXPECT_EQ(ogretmeninki(QStringLiteral("İsmail")), ismail);
    EXPECT_EQ(ogretmeninki(QStringLiteral("ismail")), ismail);
    EXPECT_EQ(ogretmeninki(QStringLiteral("Ismail")),
              (QStringList{QStringLiteral("Çelik A.Ş.|1"), QStringLiteral("Çelik A.Ş.|1|06.03.2024|1")}));
    // Ali's Alfa student is İsmail's by the coordinator: the visit there finds nobody.
    EXPECT_EQ(ogretmeninki(QStringLiteral("Ali")),
              (QStringList{QStringLiteral("Alfa|1"), QStringLiteral("Gama|"), QStringLiteral("Gama||08.03.2024|2"),
                           QStringLiteral("Gama||22.03.2024|2")}));
    // The teacher without a name: the students without teacher names and an empty coordinator.
    EXPECT_EQ(ogretmeninki(QString()), (QStringList{QStringLiteral("Delta|2"), QStringLiteral("Delta|2|11.03.2024|1")}));

    struct Secenek {
        bool ayrilanlar, ogrenciAlani, tarihsizler, tarihSirali;
    };
    for (const Secenek& k : {Secenek{false, false, false, false}, Secenek{true, true, true, false},
                             Secenek{false, true, true, true}}) {
        SCOPED_TRACE(k.ayrilanlar);
        l.secenekler.ayrilanlar = k.ayrilanlar;
        l.secenekler.ogrenciAlani = k.ogrenciAlani;
        l.secenekler.tarihsizler = k.tarihsizler;
        l.secenekler.tarihSirali = k.tarihSirali;
        const QStringList kendi = ogretmenListeleri(l);
        QStringList satirlar;
        for (const QString& s : kendi)
            if (!s.startsWith(QStringLiteral("-- ")) && !s.startsWith(QStringLiteral("V1 ")))
                satirlar << s;
        ASSERT_GT(satirlar.size(), 10);

        l.TopluOkumalariOku();
        EXPECT_EQ(ogretmenListeleri(l), kendi);
        l.TopluOkumalariBirak();

        l.BAS_ROW = 1;
        l.BIT_ROW = static_cast<int>(l.ogretmenler.size());
        l.BilgileriHazirla();
        QStringList hepsi;
        for (const RehberlikSatiri& r : l.liste)
            hepsi << r.hucreler().join(u'|');
        EXPECT_EQ(hepsi, satirlar);
    }
}

}  // namespace
}  // namespace nuvri::test
