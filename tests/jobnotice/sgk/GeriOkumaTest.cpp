// The read-back of SGK dates over two schools: lists, the save and the restored school.
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/settings/SabitBilgiler.h"
#include "jobnotice/sgk/GeriOkuma.h"
#include "tests/jobnotice/BildirimTestOrtami.h"

namespace nuvri::test {
namespace {

using namespace sigortakiti;

// Checks the read-back's functions without a window: which schools, classes and students are
// listed, and where the save puts their values. Each function gets what the one before it
// returned: ticked schools give classes, ticked classes give student rows, and edited rows go to
// the save. Listing and saving visit other schools' databases, so okulBizde checks afterwards that
// the session and its settings are back at school 1. Schools 1 and 3 differ in isletmeOkul, which
// decides the column an entry date is read from and saved to.
class GeriOkumaTesti : public BildirimTesti {
protected:
    void SetUp() override
    {
        BildirimTesti::SetUp();
        OkulAyari okul1;
        okul1.isletmeOkul = 1;
        ayarYaz(QStringLiteral("1"), okul1);
        sinif(QStringLiteral("1"), QStringLiteral("12-A"), 19);
        sinif(QStringLiteral("3"), QStringLiteral("11-B"), 7);
        // 12-A is in both schools with the same branch number, so the class list has to show it
        // once: three class records, two lines.
        sinif(QStringLiteral("3"), QStringLiteral("12-A"), 19);
        Ogrenci a;
        a.okulGiris = QStringLiteral("05092024");
        ogrenci(QStringLiteral("1"), a);
        Ogrenci b;
        b.no = QStringLiteral("7");
        b.tc = QStringLiteral("22222222220");
        // A student without a class, listed only when no class is ticked.
        b.sinif = QString();
        ogrenci(QStringLiteral("1"), b);
        Ogrenci c;
        c.no = QStringLiteral("0101");
        c.tc = QStringLiteral("33333333330");
        c.sinif = QStringLiteral("11-B");
        c.giris = QStringLiteral("0509202");  // 7 characters: no date shown
        ogrenci(QStringLiteral("3"), c);
        // Copies of c, so d and e share its class and its short date and differ in number and TC.
        // e also has "E" in sigortaYok, which keeps it out of the student lists.
        Ogrenci d = c;
        d.no = QStringLiteral("0102");
        d.tc = QStringLiteral("44444444440");
        ogrenci(QStringLiteral("3"), d);
        Ogrenci e = c;
        e.no = QStringLiteral("0103");
        e.tc = QStringLiteral("55555555550");
        e.sigortaYok = QStringLiteral("E");
        ogrenci(QStringLiteral("3"), e);
        SabitBilgileriYukle();
    }

    // Ticks both schools; KurumListesi by itself ticks just the working one.
    std::vector<KurumSatiri> ikiOkul()
    {
        auto k = KurumListesi();
        for (auto& s : k)
            s.isaretli = true;
        return k;
    }

    // The setting is checked along with the number, because a school number put back without its
    // settings would send the next save to the wrong column.
    void okulBizde()
    {
        EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
        EXPECT_EQ(kurumAyarlari().gSgkIsletmeOkul, 1);
    }
};

TEST_F(GeriOkumaTesti, TheWorkingSchoolIsTickedByItsNumber)
{
    oturum().gOkulNo = QStringLiteral("3");
    const auto kurumlar = KurumListesi();
    ASSERT_EQ(kurumlar.size(), 2u);
    EXPECT_FALSE(kurumlar[0].isaretli);
    EXPECT_TRUE(kurumlar[1].isaretli);
    EXPECT_EQ(kurumlar[1].okulNo, QStringLiteral("3"));
    // The session is shared by the process, so the school is put back by hand.
    oturum().gOkulNo = QStringLiteral("1");
}

TEST_F(GeriOkumaTesti, ListsCoverTheTickedSchools)
{
    const auto siniflar = SinifListesi(ikiOkul());
    ASSERT_EQ(siniflar.size(), 2u);
    EXPECT_EQ(siniflar[0].kod, QStringLiteral("12-A"));
    EXPECT_EQ(siniflar[0].kolMetni, QStringLiteral("19-Stajyer"));
    EXPECT_EQ(siniflar[1].kolMetni, QStringLiteral("7-Cirak"));
    okulBizde();

    // No ticked class: only the students whose class is empty.
    auto bos = OgrenciListesi(ikiOkul(), {}, Yon::Giris);
    ASSERT_EQ(bos.size(), 1u);
    EXPECT_EQ(bos[0].hucre(geri::Tc), QStringLiteral("22222222220"));

    auto liste = OgrenciListesi(ikiOkul(), {QStringLiteral("12-A"), QStringLiteral("11-B")}, Yon::Giris);
    // Four students have one of these classes, but 0103 is left out by its sigortaYok, which
    // leaves 0042, 0101 and 0102.
    ASSERT_EQ(liste.size(), 3u);
    // The number is padded with blanks on the left to ten characters, here six blanks and four
    // digits.
    EXPECT_EQ(liste[0].hucre(geri::OgrenciNo), QStringLiteral("      0042"));
    EXPECT_EQ(liste[0].hucre(geri::KayitliTarih), QStringLiteral("05.09.2024"));  // the school's SGK date
    EXPECT_EQ(liste[1].hucre(geri::KurumKodu), QStringLiteral("3"));
    // The stored 0509202 is one digit short of ddmmyyyy, so the cell stays empty instead of
    // showing a wrong date.
    EXPECT_EQ(liste[1].hucre(geri::KayitliTarih), QString());
    okulBizde();
}

TEST_F(GeriOkumaTesti, TheSaveWritesEachSchoolsFieldAndNamesRowsNotSaved)
{
    auto liste = OgrenciListesi(ikiOkul(), {QStringLiteral("12-A"), QStringLiteral("11-B")}, Yon::Giris);
    for (auto& s : liste) {
        s.setHucre(geri::Isaret, QStringLiteral("1"));
        s.setHucre(geri::SgkSicil, QStringLiteral("0123123456789"));
        s.setHucre(geri::SgkTarih, QStringLiteral("02.09.2024"));
    }
    // Row 2 is student 0102. It keeps its tick and its registry number, so the missing date alone
    // is what stops it from being saved.
    liste[2].setHucre(geri::SgkTarih, QString());
    const KayitSonucu sonuc = SgkDegerleriniKaydet(liste, Yon::Giris);
    EXPECT_EQ(sonuc.kaydedilen, 2);
    ASSERT_EQ(sonuc.kaydedilmeyenler.size(), 1);
    EXPECT_TRUE(sonuc.kaydedilmeyenler.first().contains(QStringLiteral("0102")));
    EXPECT_TRUE(KayitMesaji(sonuc).startsWith(QStringLiteral("KAYIT İŞLEMİ TAMAMLANDI.")));
    EXPECT_TRUE(KayitMesaji(sonuc).contains(QStringLiteral("0102")));
    okulBizde();

    const QString tc1 = QStringLiteral("11111111110");
    // In school 1 the new date goes to the school's own SGK column, and the workplace entry date
    // keeps its earlier 05092024. School 3 has no such setting, and there the workplace column
    // takes the date.
    EXPECT_EQ(deger(QStringLiteral("1"), QStringLiteral("SELECT Ogr_OKUL_SGK_BASLAMA_TARIHI FROM OgrenciBilgisi WHERE Ogr_Mernis = ?"), {tc1}).toString(),
              QStringLiteral("02092024"));
    EXPECT_EQ(deger(QStringLiteral("1"), QStringLiteral("SELECT Ogr_calistigi_ise_giris_tarihi FROM OgrenciBilgisi WHERE Ogr_Mernis = ?"), {tc1}).toString(),
              QStringLiteral("05092024"));
    EXPECT_EQ(deger(QStringLiteral("3"), QStringLiteral("SELECT Ogr_calistigi_ise_giris_tarihi || '/' || Ogr_SSK_No FROM OgrenciBilgisi WHERE Ogr_Mernis = '33333333330'")).toString(),
              QStringLiteral("02092024/0123123456789"));
    // The registry number of the row that was refused is not written either. coalesce lets NULL
    // and an empty text both count as no number.
    EXPECT_EQ(deger(QStringLiteral("3"), QStringLiteral("SELECT coalesce(Ogr_SSK_No, '') FROM OgrenciBilgisi WHERE Ogr_Mernis = '44444444440'")).toString(),
              QString());
}

TEST_F(GeriOkumaTesti, AFailingSchoolKeepsNoRowAndTheWorkingSchoolComesBack)
{
    auto liste = OgrenciListesi(ikiOkul(), {QStringLiteral("11-B")}, Yon::Cikis);
    ASSERT_EQ(liste.size(), 2u);
    for (auto& s : liste) {
        s.setHucre(geri::Isaret, QStringLiteral("1"));
        s.setHucre(geri::SgkTarih, QStringLiteral("31.01.2025"));
    }
    // The trigger refuses one of the school's two students. RAISE(ABORT) undoes only the failing
    // statement, so the other student's row stays unchanged only if the school is saved as one
    // transaction.
    sql(QStringLiteral("3"), QStringLiteral("CREATE TRIGGER red BEFORE UPDATE ON OgrenciBilgisi "
                                            "WHEN NEW.Ogr_Mernis = '44444444440' BEGIN SELECT RAISE(ABORT, 'red'); END"));
    const KayitSonucu sonuc = SgkDegerleriniKaydet(liste, Yon::Cikis);
    EXPECT_EQ(sonuc.kaydedilen, 0);
    ASSERT_EQ(sonuc.hatalar.size(), 1);
    EXPECT_TRUE(sonuc.hatalar.first().startsWith(QStringLiteral("Okul 3")));
    // Searched by the stored form of 31.01.2025. A count of 0 shows that 33333333330, whose own
    // update is allowed, was not kept.
    EXPECT_EQ(deger(QStringLiteral("3"), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi WHERE Ogr_calistigi_isden_ayrilis_tarihi = '31012025'")).toInt(), 0);
    okulBizde();
}

} // namespace
} // namespace nuvri::test
