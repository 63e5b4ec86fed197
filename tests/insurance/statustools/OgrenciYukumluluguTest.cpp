// The dependent flag: the age by which it is proposed, the students of the marked fields and
// branches, the window's proposal, and the save with and without the write right.
#include "insurance/statustools/OgrenciYukumlulugu.h"
#include "insurance/statustools/toplu_ogrenciyukumluluk.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/insurance/SigortaTestOrtami.h"

#include "core/startup/OturumBilgisi.h"

namespace nuvri::test {
namespace {

// The rows fit an age counted from years and months alone: the year difference, less one unless
// the current month is later than the birth month. Born 09.03.2005 and asked on 10.03.2025 gives
// 19, and 20 comes from 1 April on. The rows with 1950 and with no birth date show a difference of
// 75 or more replaced by 1 before the month step: June 1950 ends at 0, January 1950 at 1, while
// January 1951 stays 74.
TEST(YukumlulukYasi, YirmiyeGirilenAyOnDokuzSayilir)
{
    const struct {
        const char* bugun;
        const char* dogum;
        int yas;
        // "1" proposes the dependent flag and "0" does not; the change lies between 19 and 20.
        const char* oneri;
    } durumlar[] = {
        {"10.03.2025", "15032005", 19, "1"}, // birthday still to come
        {"20.03.2025", "15032005", 19, "1"}, // turned 20 this month: still 19
        {"01.04.2025", "15032005", 20, "0"},
        {"10.03.2025", "01012006", 19, "1"},
        {"10.03.2025", "09022005", 20, "0"},
        {"10.03.2025", "09032005", 19, "1"},
        {"10.03.2025", "10032005", 19, "1"}, // the birthday itself does not count yet
        {"10.03.2025", "", 1, "1"},          // no birth date counts as year 0
        {"10.03.2025", "15061950", 0, "1"},
        {"10.03.2025", "15011950", 1, "1"},
        {"10.03.2025", "15011951", 74, "0"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.bugun << " " << d.dogum);
        const QDate bugun = QDate::fromString(QString::fromLatin1(d.bugun), QStringLiteral("dd.MM.yyyy"));
        const int yas = YukumlulukYasi(QString::fromLatin1(d.dogum), bugun);
        EXPECT_EQ(yas, d.yas);
        EXPECT_EQ(YukumlulukOnerisi(yas), QString::fromLatin1(d.oneri));
    }
}

class YukumlulukTesti : public SigortaTestOrtami {
protected:
    // The field, branch and flag are written by a separate UPDATE after the insert. trim() lets
    // the plain number match however the insert padded it, and the branch is a QVariant so that a
    // NULL can be stored.
    void ogrenci(const QString& no, const QString& alan, const QVariant& dal, const QString& dogum, const QString& bayrak)
    {
        OgrenciTanimi o;
        o.no = no;
        o.adi = QStringLiteral("Ad") + no;
        o.dogum = dogum;
        ogrenciEkle(o);
        sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Bolum_Adi = ?, Ogr_Dali = ?, check_ktr = ? "
                           "WHERE trim(Ogr_Numarasi) = ?"),
            {alan, dal, bayrak, no});
    }

    // Students 1 and 3 share Elektrik/Pano, 2 stands alone in Bilişim/Ağ and 4 has a NULL branch.
    // Student 2 is stored with "1" although 20 years old, so the proposal has a flag to take away
    // as well as flags to set.
    void SetUp() override
    {
        SigortaTestOrtami::SetUp();
        ogrenci(QStringLiteral("1"), QStringLiteral("Elektrik"), QStringLiteral("Pano"), QStringLiteral("15032005"),
                QStringLiteral("0"));
        ogrenci(QStringLiteral("2"), QStringLiteral("Bilişim"), QStringLiteral("Ağ"), QStringLiteral("09022005"),
                QStringLiteral("1"));
        ogrenci(QStringLiteral("3"), QStringLiteral("Elektrik"), QStringLiteral("Pano"), QStringLiteral("01012006"),
                QStringLiteral("0"));
        ogrenci(QStringLiteral("4"), QStringLiteral("Elektrik"), QVariant(), QStringLiteral("01012006"),
                QStringLiteral("0"));
    }

    QStringList bayraklar()
    {
        QStringList l;
        for (const QVariantList& s : satirlar(QStringLiteral("SELECT check_ktr FROM OgrenciBilgisi ORDER BY Ogr_Numarasi")))
            l.append(s.value(0).toString());
        return l;
    }
};

TEST_F(YukumlulukTesti, PencereAlanDalSecimiVeOneri)
{
    toplu_ogrenciyukumluluk pencere;
    pencere.setBugun(QDate(2025, 3, 20));
    grid::SpreadGrid& v3 = *pencere.v3();
    ASSERT_EQ(v3.maxRows(), 3); // Bilişim/Ağ, Elektrik/"", Elektrik/Pano
    EXPECT_EQ(v3.text(1, 3), QStringLiteral("Bilişim/Ağ"));
    EXPECT_EQ(v3.text(3, 3), QStringLiteral("Elektrik/Pano"));

    pencere.OgrenciGoster(); // nothing marked
    EXPECT_EQ(pencere.v1()->maxRows(), 0);

    // The marks are set from the bottom up, yet the students must come in the order of the pair
    // list. Row 2 stays unmarked, which keeps student 4 out.
    v3.setText(3, 1, QStringLiteral("1"));
    v3.setText(1, 1, QStringLiteral("1"));
    pencere.OgrenciGoster();
    grid::SpreadGrid& v1 = *pencere.v1();
    ASSERT_EQ(v1.maxRows(), 3);
    // Pair by pair in list order, with the stored flags.
    EXPECT_EQ(v1.text(1, 2).trimmed(), QStringLiteral("2"));
    EXPECT_EQ(v1.text(2, 2).trimmed(), QStringLiteral("1"));
    // Still the stored flag: at 19 the proposal would be "1", so showing the students must not
    // calculate anything.
    EXPECT_EQ(v1.text(2, 1), QStringLiteral("0"));
    EXPECT_EQ(v1.text(2, 6), QStringLiteral("15.03.2005"));
    EXPECT_EQ(v1.text(2, 7), QStringLiteral("19"));
    EXPECT_EQ(v1.text(1, 7), QStringLiteral("20"));

    m_dialoglar.clear();
    pencere.YukumlulukHesapla();
    EXPECT_EQ(v1.text(1, 1), QStringLiteral("0"));
    EXPECT_EQ(v1.text(2, 1), QStringLiteral("1"));
    EXPECT_EQ(v1.text(3, 1), QStringLiteral("1"));
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.messages().front().message.text, QStringLiteral("Öğrencilerin Yükümlülük Hesabı Tamamlanmıştır."));
}

TEST_F(YukumlulukTesti, KayitYazmaHakkiIleYazarHakkiYoksaReddeder)
{
    QList<YukumlulukSatiri> liste = YukumlulukOgrencileri({{QStringLiteral("Elektrik"), QStringLiteral("Pano")}},
                                                          QDate(2025, 4, 1));
    ASSERT_EQ(liste.size(), 2);
    // Student 3 now has "1" in the list and "0" in the table. Without that difference a refused
    // save would look the same as a performed one.
    YukumlulukHesapla(liste); // 20 and 19
    const QStringList once = bayraklar();

    oturum().gYazmaHakki = false;
    m_dialoglar.clear();
    EXPECT_FALSE(YukumlulukKaydet(liste));
    EXPECT_EQ(bayraklar(), once);
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.messages().front().message.text,
              QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    EXPECT_EQ(m_dialoglar.messages().front().message.title, QStringLiteral("Uyarı"));

    oturum().gYazmaHakki = true;
    EXPECT_TRUE(YukumlulukKaydet(liste));
    // Student 3 alone changes. Student 1 is 20 in April and keeps "0"; 2 and 4 were not in the
    // list, so their flags must survive the save.
    EXPECT_EQ(bayraklar(), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                                        QStringLiteral("0")}));
}

} // namespace
} // namespace nuvri::test
