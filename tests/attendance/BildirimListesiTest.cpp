// The student lines of the attendance notification form: who is listed, the half pages and
// filler lines, the quoted workplace list, the field rule and the form's barcodes.
#include "attendance/forms/BildirimListesi.h"
#include "tests/attendance/DevamTestOrtami.h"

#include <QRegularExpression>

namespace nuvri::test {
namespace {

QStringList metinler(std::initializer_list<const char*> liste)
{
    QStringList s;
    for (const char* m : liste)
        s << QString::fromUtf8(m);
    return s;
}

class BildirimListesiTesti : public DevamTestOrtami {
protected:
    // `sayi` students of the teacher at the workplace, numbered from `ilkNo`.
    void ogrencilerEkle(const QString& isletme, int sayi, int ilkNo, const QString& ogretmen = QStringLiteral("Ali Kaya"))
    {
        for (int i = 0; i < sayi; ++i) {
            OgrenciTanimi o = kisi(QString::number(ilkNo + i), QStringLiteral("Ad%1").arg(ilkNo + i),
                                   QStringLiteral("Soyad"), QStringLiteral("1000000%1").arg(ilkNo + i, 4, 10, QChar(u'0')));
            o.isyeri = isletme;
            ogrenciEkle(o);
            koordinatorYap(o, ogretmen);
        }
    }

    DevamsizlikBildirimListesi liste()
    {
        DevamsizlikBildirimListesi l;
        l.OGRETMEN_ADI_SOYADI = QStringLiteral("Ali Kaya");
        l.OGRETMEN_ADI = QStringLiteral("Ali");
        l.ogretmen_soyadi = QStringLiteral("Kaya");
        return l;
    }

    // The lines as "<number>/<half page>", "-/<half page>" for a filler line.
    static QStringList ozet(const DevamsizlikBildirimListesi& l)
    {
        QStringList s;
        for (const BildirimSatiri& r : l.satirlar)
            s << (r.dolguMu() ? QStringLiteral("-") : r.numara) + u'/' + QString::number(r.sayfaBolum);
        return s;
    }
};

TEST_F(BildirimListesiTesti, QuotedWorkplaceListRoundTrips)
{
    DevamsizlikBildirimListesi l;
    l.ISLETME_DOLDUR({{true, QStringLiteral("O'NEIL LTD")}, {false, QStringLiteral("KAPALI")}, {true, QString()},
                      {true, QStringLiteral("BETA, A.Ş.")}});
    EXPECT_EQ(l.Isletmeler, QStringLiteral("'O''NEIL LTD','BETA, A.Ş.',"));
    EXPECT_EQ(TirnakliListeAdlari(l.Isletmeler), (QStringList{QStringLiteral("O'NEIL LTD"), QStringLiteral("BETA, A.Ş.")}));
    EXPECT_EQ(TirnakliListeAdlari(QStringLiteral("'A', 'B'")), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(TirnakliListeAdlari(QString()).isEmpty());

    l.ISLETME_DOLDUR({{false, QStringLiteral("A")}});
    EXPECT_TRUE(l.Isletmeler.isEmpty());
}

TEST_F(BildirimListesiTesti, HalfPagesAndFillersFollowEachWorkplace)
{
    // 7, 5 and 10 students at three workplaces, listed one workplace at a time with fillers.
    ogrencilerEkle(QStringLiteral("A İŞLETME"), 7, 100);
    ogrencilerEkle(QStringLiteral("B İŞLETME"), 5, 200);
    ogrencilerEkle(QStringLiteral("C İŞLETME"), 10, 300);

    DevamsizlikBildirimListesi l = liste();
    QList<int> xsiralar;
    for (const QString& isletme : {QStringLiteral("A İŞLETME"), QStringLiteral("B İŞLETME"), QStringLiteral("C İŞLETME")}) {
        l.Isletmeler = TirnakliAd(isletme);
        l.ogrencileri_goster();
        xsiralar << l.XSIRA;
        l.DolguSatirlariEkle();
    }
    EXPECT_EQ(xsiralar, (QList<int>{2, 5, 5}));
    const QStringList beklenen = metinler({
        // A: 5 students on half 1, 2 students and 3 fillers on half 2
        "100/1", "101/1", "102/1", "103/1", "104/1", "105/2", "106/2", "-/2", "-/2", "-/2",
        // B: exactly five, no filler; C starts on the other half
        "200/1", "201/1", "202/1", "203/1", "204/1",
        "300/2", "301/2", "302/2", "303/2", "304/2", "305/1", "306/1", "307/1", "308/1", "309/1"});
    EXPECT_EQ(ozet(l), beklenen);
    EXPECT_EQ(l.SAYFA_BOLUM, 2);

    // All workplaces at once (the A4 and A5 forms): one run, no fillers, groups of five go on.
    DevamsizlikBildirimListesi hepsi = liste();
    hepsi.Isletmeler = QStringLiteral("'A İŞLETME','B İŞLETME',");
    EXPECT_EQ(hepsi.ogrencileri_goster(), 12);
    EXPECT_EQ(hepsi.XSIRA, 2);
    EXPECT_EQ(ozet(hepsi).mid(4, 2), metinler({"104/1", "105/2"}));
    EXPECT_EQ(hepsi.satirlar.back().isletme, QStringLiteral("B İŞLETME"));

    // A workplace without students leaves XSIRA at 0 and adds nothing, fillers included.
    DevamsizlikBildirimListesi bos = liste();
    bos.Isletmeler = TirnakliAd(QStringLiteral("YOK"));
    EXPECT_EQ(bos.ogrencileri_goster(), 0);
    bos.DolguSatirlariEkle();
    EXPECT_EQ(bos.XSIRA, 0);
    EXPECT_TRUE(bos.satirlar.empty());
    EXPECT_EQ(bos.SAYFA_BOLUM, 1);
}

TEST_F(BildirimListesiTesti, LineCarriesTheStudentAndTheFormBarcode)
{
    OgrenciTanimi o = kisi(QStringLiteral("42"), QStringLiteral("Ayşe"), QStringLiteral("Işık"), QStringLiteral("12345678901"));
    o.isyeri = QStringLiteral("O'NEIL LTD");
    ogrenciEkle(o);
    koordinatorYap(o, QStringLiteral("Ali Kaya"));
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Bolum_Adi = 'BİLİŞİM', Ogr_Dali = 'YAZILIM'"));
    ogrencilerEkle(QStringLiteral("O'NEIL LTD"), 1, 50);
    ogrencilerEkle(QStringLiteral("DİĞER"), 1, 60);

    DevamsizlikBildirimListesi l = liste();
    l.Isletmeler = QStringLiteral("'O''NEIL LTD','DİĞER'");
    ASSERT_EQ(l.ogrencileri_goster(), 3);
    // By workplace, then number: DİĞER's student, then 42 and 50 of O'NEIL.
    const BildirimSatiri& s = l.satirlar.at(1);
    EXPECT_EQ(s.numara, QStringLiteral("42"));
    EXPECT_EQ(s.adi, QStringLiteral("Ayşe"));
    EXPECT_EQ(s.soyadi, QStringLiteral("Işık"));
    EXPECT_EQ(s.sinif, QStringLiteral("11-A"));
    EXPECT_EQ(s.koordinator, QStringLiteral("Ali Kaya"));
    EXPECT_EQ(s.alan, QStringLiteral("BİLİŞİM / YAZILIM"));
    EXPECT_EQ(s.isletme, QStringLiteral("O'NEIL LTD"));
    EXPECT_EQ(s.ogretmenAdi, QStringLiteral("Ali"));
    EXPECT_EQ(s.ogretmenSoyadi, QStringLiteral("Kaya"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^04\\d{8}$")).match(s.barkod).hasMatch()) << s.barkod.toStdString();

    // One code per teacher, workplace and month, recorded once, the same on a later run.
    EXPECT_EQ(l.satirlar.at(2).barkod, s.barkod);
    EXPECT_NE(l.satirlar.at(0).barkod, s.barkod);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EvrakTakibi")).toInt(), 2);
    DevamsizlikBildirimListesi tekrar = liste();
    tekrar.Isletmeler = l.Isletmeler;
    tekrar.ogrencileri_goster();
    EXPECT_EQ(tekrar.satirlar.at(1).barkod, s.barkod);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM EvrakTakibi")).toInt(), 2);

    // Another month gets its own code.
    calismaAyi(2024, 4);
    DevamsizlikBildirimListesi nisan = liste();
    nisan.Isletmeler = l.Isletmeler;
    nisan.ogrencileri_goster();
    EXPECT_NE(nisan.satirlar.at(1).barkod, s.barkod);
}

TEST_F(BildirimListesiTesti, StudentsWhoLeftBeforeTheMonthNeedTheBox)
{
    struct Durum {
        const char* cikis;
        bool listelenir;
    };
    const Durum durumlar[] = {{"", true}, {"29022024", false}, {"01032024", true}, {"31032024", true},
                              {"15042024", true}, {"31122023", false}};
    int no = 10;
    for (const Durum& d : durumlar) {
        OgrenciTanimi o = kisi(QString::number(no), QStringLiteral("A"), QStringLiteral("B"), QString::number(no));
        o.cikis = QString::fromUtf8(d.cikis);
        ogrenciEkle(o);
        koordinatorYap(o, QStringLiteral("Ali Kaya"));
        ++no;
    }
    DevamsizlikBildirimListesi l = liste();
    l.Isletmeler = TirnakliAd(QStringLiteral("BETA MAKİNA LTD"));
    l.ogrencileri_goster();
    QStringList gelen;
    for (const BildirimSatiri& s : l.satirlar)
        gelen << s.numara;
    QStringList beklenen;
    for (int i = 0; i < 6; ++i)
        if (durumlar[i].listelenir)
            beklenen << QString::number(10 + i);
    EXPECT_EQ(gelen, beklenen);

    DevamsizlikBildirimListesi hepsi = liste();
    hepsi.ayrilanlarGosterilsin = true;
    hepsi.Isletmeler = l.Isletmeler;
    EXPECT_EQ(hepsi.ogrencileri_goster(), 6);
}

TEST_F(BildirimListesiTesti, OnlyTheTeachersOwnStudentsAreListed)
{
    ogrencilerEkle(QStringLiteral("A"), 2, 10);
    ogrencilerEkle(QStringLiteral("A"), 2, 20, QStringLiteral("Veli Can"));
    ogrencilerEkle(QStringLiteral("A"), 1, 30, QStringLiteral("Ali Kayalar"));
    DevamsizlikBildirimListesi l = liste();
    l.Isletmeler = QStringLiteral("'A',");
    EXPECT_EQ(l.ogrencileri_goster(), 2);
    // A name that would close the quoted list in SQL is only a value.
    l.Isletmeler = QStringLiteral("'A'') OR 1=1 --'");
    EXPECT_EQ(l.ogrencileri_goster(), 0);
}

TEST_F(BildirimListesiTesti, TheOneReadOfARunListsWhatEachQueryLists)
{
    // Teachers and workplaces spelled with other letter case and blanks, numbers whose text
    // order is not their numeric order, another teacher whose name starts alike, a student
    // who left before the month and one without a workplace.
    struct Ogrenci {
        const char* no;
        const char* isletme;
        const char* ogretmen;
        const char* cikis;
    };
    const Ogrenci ogrenciler[] = {
        {"9", "BETA MAKİNA LTD", "Ali Kaya", ""},      {"10", "beta makina ltd ", "ALİ KAYA", ""},
        {"11", "BETA MAKİNA LTD", " ali kaya ", ""},   {"12", "ÇINAR OTO", "Ali Kaya", ""},
        {"13", "ÇINAR OTO", "Ali Kayalar", ""},       {"14", "çınar oto", "Ali Kaya", "31122023"},
        {"15", "", "Ali Kaya", ""},                   {"16", "ÇINAR OTO", "Veli Can", ""},
    };
    for (const Ogrenci& g : ogrenciler) {
        OgrenciTanimi o = kisi(QString::fromUtf8(g.no), QStringLiteral("Ad"), QStringLiteral("Soyad"),
                               QStringLiteral("1000000%1").arg(QString::fromUtf8(g.no).rightJustified(4, u'0')));
        o.isyeri = QString::fromUtf8(g.isletme);
        o.cikis = QString::fromUtf8(g.cikis);
        ogrenciEkle(o);
        koordinatorYap(o, QString::fromUtf8(g.ogretmen));
    }
    const auto satirlar = [](const DevamsizlikBildirimListesi& l) {
        QStringList s;
        for (const BildirimSatiri& r : l.satirlar)
            s << r.numara + u'|' + r.isletme + u'|' + r.koordinator + u'|' + r.barkod + u'|' + QString::number(r.sayfaBolum);
        return s;
    };
    const QString isletmeListeleri[] = {QStringLiteral("'BETA MAKİNA LTD','ÇINAR OTO',"), QStringLiteral("'Çınar Oto'"),
                                        QStringLiteral("''"), QStringLiteral("'YOK'")};
    for (const char* ogretmen : {"Ali Kaya", "VELİ CAN", "Ali Kayalar", "Ayşe Yok"}) {
        DevamsizlikBildirimListesi sorgulu = liste();
        DevamsizlikBildirimListesi birKez = liste();
        birKez.OgrencileriBirKezOku();
        for (DevamsizlikBildirimListesi* l : {&sorgulu, &birKez})
            l->OGRETMEN_ADI_SOYADI = QString::fromUtf8(ogretmen);
        for (const QString& isletmeler : isletmeListeleri) {
            SCOPED_TRACE((QString::fromUtf8(ogretmen) + u' ' + isletmeler).toStdString());
            sorgulu.Isletmeler = birKez.Isletmeler = isletmeler;
            EXPECT_EQ(birKez.ogrencileri_goster(), sorgulu.ogrencileri_goster());
            EXPECT_EQ(birKez.XSIRA, sorgulu.XSIRA);
        }
        EXPECT_EQ(satirlar(birKez), satirlar(sorgulu)) << ogretmen;
    }
    DevamsizlikBildirimListesi l = liste();
    l.OgrencileriBirKezOku();
    l.Isletmeler = isletmeListeleri[0];
    l.ogrencileri_goster();
    QStringList numaralar;
    for (const BildirimSatiri& r : l.satirlar)
        numaralar << r.numara;
    // In the order of the workplace and the teacher as they are stored (a leading blank first, a
    // trailing one after), then the number.
    EXPECT_EQ(numaralar, metinler({"11", "9", "10", "12"}));
}

TEST(BildirimAlanSecimi, FieldMustBeOneOfTheChosen)
{
    const QStringList secilen{QStringLiteral("ELEKTRİK-ELEKTRONİK TEKNOLOJİSİ"), QStringLiteral("BİLİŞİM")};
    EXPECT_TRUE(OgretmenAlaniSecili(QStringLiteral("BİLİŞİM"), secilen));
    EXPECT_TRUE(OgretmenAlaniSecili(QStringLiteral(" bilişim "), secilen));
    EXPECT_FALSE(OgretmenAlaniSecili(QStringLiteral("ELEKTRİK"), secilen)); // part of a longer name
    EXPECT_FALSE(OgretmenAlaniSecili(QStringLiteral("MUHASEBE"), secilen));
    EXPECT_TRUE(OgretmenAlaniSecili(QString(), secilen));
    EXPECT_TRUE(OgretmenAlaniSecili(QString(), {}));
}

} // namespace
} // namespace nuvri::test
