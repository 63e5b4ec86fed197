// The month's students gathered as they are computed, school by school: the rows, amounts and
// reasons must be those of a walk over every student once all schools have named their
// workplaces.
#include "payroll/contribution/KatkiToplami.h"

#include <gtest/gtest.h>

using namespace nuvri;
using namespace Qt::StringLiterals;

namespace {

KatkiIsletmesi isletme(const char* ad, qint64 personel)
{
    KatkiIsletmesi i;
    i.ad = QString::fromUtf8(ad);
    i.personelSayisi = personel;
    return i;
}

KatkiOkulu okul(int no)
{
    KatkiOkulu o;
    o.okulNo = no;
    o.okulAdi = QStringLiteral("OKUL %1").arg(no);
    return o;
}

KatkiOgrencisi ogrenci(const char* no, int surekliDevamsiz = 0)
{
    KatkiOgrencisi o;
    o.ogrNo = QString::fromLatin1(no);
    o.adi = QStringLiteral("Ad") + o.ogrNo;
    o.soyadi = QStringLiteral("Soyad");
    o.sinif = QStringLiteral("11-A");
    o.tc = QStringLiteral("T") + o.ogrNo;
    o.surekliDevamsiz = surekliDevamsiz;
    return o;
}

IsletmeDonemi donem(const char* isletme, int gun, bool hesapYapildi = true, const char* hata = "")
{
    return {QString::fromUtf8(isletme), hesapYapildi, gun, 31 - gun, QString::fromUtf8(hata)};
}

QStringList satirlar(const KatkiIsletmeSonucu& is)
{
    QStringList s;
    for (const KatkiOgrenciSatiri& r : is.ogrenciler)
        s << QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(r.kurumAdi, r.ogrNo, r.adSoyad)
                 .arg(r.gun)
                 .arg(r.ucret, 0, 'f', 2)
                 .arg(r.personelSayisi);
    return s;
}

QStringList nedenler(const KatkiHesapSonucu& s)
{
    QStringList n;
    for (const HesaplanamayanOgrenci& h : s.hatalar)
        n << h.kurumAdi + u' ' + h.ogrNo + u' ' + h.aciklama;
    return n;
}

// Two schools with their own amounts; the second names a workplace the first's students work
// at, and makes another one large. Their students come in between, as the full run gives them.
TEST(KatkiToplami, RowsAndReasonsAsAWalkOverAllStudentsAtTheEndGivesThem)
{
    const KatkiTutari kucuk1{3000, 900}, buyuk1{6000, 1800};
    const KatkiTutari kucuk2{4500, 1200}, buyuk2{9000, 2400};
    std::vector<KatkiIsletmesi> liste{isletme("ATÖLYE", 5), isletme("FIRIN", 3)};
    const KatkiOkulu birinci = okul(1), ikinci = okul(2);

    KatkiToplami t;
    t.isletmeleriEkle(liste);
    t.okulaGec(birinci, kucuk1, buyuk1);
    // At a workplace listed later, at one listed now, and at one never listed.
    t.ogrenciEkle(ogrenci("101"), {donem("OTO", 31), donem("ATÖLYE", 15), donem("YOK", 20)}, {});
    t.ogrenciEkle(ogrenci("102"), {}, QStringLiteral("Giriş tarihi yok"));
    t.ogrenciEkle(ogrenci("103", 1), {donem("FIRIN", 20), donem("OTO", 20)}, {});
    t.ogrenciEkle(ogrenci("104"), {donem("OTO", 0)}, {});
    t.ogrenciEkle(ogrenci("105"), {donem("FIRIN", 10, false, "HATA YOK")}, {});
    t.ogrenciEkle(ogrenci("106"), {donem("FIRIN", 30)}, {});

    // The second school names OTO and the larger staff of FIRIN.
    liste.push_back(isletme("OTO", 8));
    t.isletmeleriEkle(liste);
    liste[1].personelSayisi = 25;
    t.okulaGec(ikinci, kucuk2, buyuk2);
    t.ogrenciEkle(ogrenci("201"), {donem("OTO", 30), donem("FIRIN", 15)}, {});
    t.ogrenciEkle(ogrenci("202"), {donem("ATÖLYE", 12, false, "Tarih hatalı")}, {});

    const KatkiHesapSonucu s = t.bitir(liste, {u"2-OKUL 2: örnek"_s});
    ASSERT_EQ(s.isletmeler.size(), 3u);
    EXPECT_EQ(satirlar(s.isletmeler[0]), QStringList{u"1-OKUL 1 101 Ad101 Soyad 15 1500.00 5"_s});
    // Large from the second school's list on: both schools' rows at the large amounts.
    EXPECT_EQ(satirlar(s.isletmeler[1]),
              (QStringList{u"1-OKUL 1 106 Ad106 Soyad 30 6000.00 25"_s,
                           u"2-OKUL 2 201 Ad201 Soyad 15 4500.00 25"_s}));
    // The first school's student comes before the second's, though OTO was listed after it.
    EXPECT_EQ(satirlar(s.isletmeler[2]), (QStringList{u"1-OKUL 1 101 Ad101 Soyad 31 3000.00 8"_s,
                                                      u"2-OKUL 2 201 Ad201 Soyad 30 4500.00 8"_s}));
    EXPECT_EQ(s.isletmeler[0].kurumKodlari, u"1        "_s);
    EXPECT_EQ(s.isletmeler[1].kurumKodlari, u"12       "_s);
    EXPECT_DOUBLE_EQ(s.isletmeler[1].ucretToplami, 10500);
    EXPECT_DOUBLE_EQ(s.isletmeler[1].katkiToplami, 1800 + 1200);
    EXPECT_EQ(s.isletmeler[2].ogrenciSayisi, 2);
    EXPECT_EQ(s.isletmeler[1].isletme.personelSayisi, 25);

    // Workplace by workplace, the students' order within one.
    EXPECT_EQ(nedenler(s),
              (QStringList{u"1-OKUL 1 102 Giriş tarihi yok"_s, u"2-OKUL 2 202 Tarih hatalı"_s,
                           u"1-OKUL 1 103 "_s + SurekliDevamsizNedeni(),
                           u"1-OKUL 1 103 "_s + SurekliDevamsizNedeni(),
                           u"1-OKUL 1 104 "_s + HicGitmemisNedeni()}));
    EXPECT_EQ(s.odenemeyenOkullar, QStringList{u"2-OKUL 2: örnek"_s});
}

TEST(KatkiToplami, WithoutWorkplacesNothingIsListed)
{
    KatkiToplami t;
    t.isletmeleriEkle({});
    t.okulaGec(okul(1), {3000, 900}, {6000, 1800});
    t.ogrenciEkle(ogrenci("101"), {}, QStringLiteral("Giriş tarihi yok"));
    t.ogrenciEkle(ogrenci("102"), {donem("OTO", 31)}, {});
    const KatkiHesapSonucu s = t.bitir({}, {});
    EXPECT_TRUE(s.isletmeler.empty());
    EXPECT_TRUE(s.hatalar.empty());
}

} // namespace
