// The month check: which students and error rows it lists, in an unlocked and a locked month,
// how the grid shows them, and that it never writes without the right.
#include "core/startup/Yetkiler.h"
#include "insurance/SGKSatirlari.h"
#include "insurance/monthtools/AySigortaKontrolu.h"
#include "insurance/monthtools/ogrenci_sigorta_gunu_isleme.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/insurance/monthtools/AyAraclariOrtami.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace nuvri;
using namespace nuvri::test;

namespace {

class AySigortaKontroluTest : public AyAraclariOrtami {
protected:
    static QStringList hucreler(const SigortaKontrolSatiri& s, const AySigortaSonucu& sonuc)
    {
        return SigortaKontrolHucreleri(s, sonuc.yil, sonuc.ay);
    }
    static QStringList izgaraSatiri(const grid::SpreadGrid& g, int satir)
    {
        QStringList l;
        for (int k = 1; k <= g.maxCols(); ++k)
            l << g.text(satir, k);
        return l;
    }
};

// April 2024 is a month whose partial months raise the daily wage by one kuruş (666,76 for
// the amount), while the grid shows the month's daily wage.
// Full month with one absence: 29 days; entry in an earlier month: no date shown.
const QStringList kAyseSatiri = metinler({"42", "Ayşe", "Işık", "11-A", "", "", "BETA MAKİNA LTD",
                                          "", "1", "", "", "", "1", "29", "666,75", "19.336,04"});
// Only the earlier workplace is computed: days 1 to 10, exit shown, entry of 2023 not.
const QStringList kEceSatiri =
    metinler({"100", "Ece", "Şahin", "11-A", "", "10.04.2024", "ALFA OTOMOTİV", "", "", "", "", "",
              "", "10", "666,75", "6.667,60"});
// Entry on the 15th: 16 insured days, the entry date shown; days before the entry are no
// missing days.
const QStringList kDenizSatiri =
    metinler({"55", "Deniz", "Öz", "12-C", "15.04.2024", "", "BETA MAKİNA LTD", "", "", "", "", "",
              "", "16", "666,75", "10.668,16"});

} // namespace

TEST_F(AySigortaKontroluTest, UnlockedMonthListsComputedPeriodsAndStudentsWithoutResult)
{
    const AySigortaSonucu s = AySigortaHesapla(true, false, SigortaSiralama::Numara);
    ASSERT_TRUE(s.yapildi);
    EXPECT_FALSE(s.kilitli);
    ASSERT_EQ(s.satirlar.size(), 3u);
    EXPECT_EQ(hucreler(s.satirlar[0], s), kAyseSatiri);
    EXPECT_EQ(hucreler(s.satirlar[1], s), kDenizSatiri);
    EXPECT_EQ(hucreler(s.satirlar[2], s), kEceSatiri);
    EXPECT_EQ(s.ogrenciSayisi, 3);
    EXPECT_EQ(s.donemGunSayisi, 30);

    ASSERT_EQ(s.hatalar.size(), 2u);
    EXPECT_EQ(SigortaHataHucreleri(s.hatalar[0]),
              metinler({"0007", "Can", "Demir", "10-B", "İşletme Girilmemiş"}));
    EXPECT_EQ(SigortaHataHucreleri(s.hatalar[1]),
              metinler({"0100", "Ece", "Şahin", "11-A", "İşe Giriş Tarihi Girilmemiş"}));

    // The computed periods are stored: one row each.
    EXPECT_EQ(satirSayisi(m_ayse.tc, 2024, 4), 1);
    EXPECT_EQ(satirSayisi(m_ece.tc, 2024, 4), 1);
    EXPECT_EQ(satirSayisi(m_deniz.tc, 2024, 4), 1);
    EXPECT_EQ(satirSayisi(m_can.tc, 2024, 4), 0);
}

TEST_F(AySigortaKontroluTest, LockedMonthShowsStoredRowsAndWritesNothing)
{
    AySigortaHesapla(true, false, SigortaSiralama::Numara);
    ayiKilitle(2024, 4);
    // Attendance entered after the lock must not reach the locked month.
    devamYaz(m_ayse, 2024, 4, gunler({{2, QStringLiteral("X")}, {3, QStringLiteral("X")}}));
    const QStringList once = sgkSatirlari();

    const AySigortaSonucu s = AySigortaHesapla(false, false, SigortaSiralama::Numara);
    ASSERT_TRUE(s.yapildi) << "a locked month is only read, so it needs no write right";
    EXPECT_TRUE(s.kilitli);
    EXPECT_EQ(sgkSatirlari(), once);
    ASSERT_EQ(s.satirlar.size(), 3u);
    EXPECT_EQ(hucreler(s.satirlar[0], s), kAyseSatiri);
    EXPECT_EQ(hucreler(s.satirlar[1], s), kDenizSatiri);
    EXPECT_EQ(hucreler(s.satirlar[2], s), kEceSatiri);
    // Only the student without any stored row is an error, with no reason.
    ASSERT_EQ(s.hatalar.size(), 1u);
    EXPECT_EQ(SigortaHataHucreleri(s.hatalar[0]), metinler({"0007", "Can", "Demir", "10-B", ""}));
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

TEST_F(AySigortaKontroluTest, UnlockedMonthWithoutWriteRightIsRefused)
{
    const AySigortaSonucu s = AySigortaHesapla(false, false, SigortaSiralama::Numara);
    EXPECT_FALSE(s.yapildi);
    EXPECT_TRUE(s.satirlar.empty());
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, YazmaYetkisiYokMesaji());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toInt(), 0);
}

TEST_F(AySigortaKontroluTest, SortChoicesOrderStudentsAndGridKeys)
{
    struct Durum {
        bool sinif;
        SigortaSiralama siralama;
        QStringList numaralar;
        QList<int> kolonlar;
    };
    const Durum tablo[] = {
        {false, SigortaSiralama::Numara, metinler({"0042", "0055", "0100"}), {1, 2, 3, 4}},
        {false, SigortaSiralama::Adi, metinler({"0042", "0055", "0100"}), {2, 3, 1, 4}},
        {false, SigortaSiralama::Soyadi, metinler({"0042", "0055", "0100"}), {3, 2, 1, 4}},
        {true, SigortaSiralama::Numara, metinler({"0100", "0042", "0055"}), {4, 1, 2, 3}},
        {true, SigortaSiralama::Soyadi, metinler({"0100", "0042", "0055"}), {4, 3, 2, 1}},
    };
    // Surnames Işık < Öz < Şahin and names Ayşe < Deniz < Ece in Turkish order; " 11-A "
    // stored with a blank sorts before "11-A".
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.kolonlar.first());
        const AySigortaSonucu s = AySigortaHesapla(true, d.sinif, d.siralama);
        QStringList numaralar;
        for (const SigortaKontrolSatiri& r : s.satirlar)
            numaralar << r.ogrNo;
        EXPECT_EQ(numaralar, d.numaralar);
        EXPECT_EQ(SigortaSiralamaKolonlari(d.sinif, d.siralama), d.kolonlar);
    }
}

TEST_F(AySigortaKontroluTest, WindowFillsGridsAndResortsWithoutRecomputing)
{
    ogrenci_sigorta_gunu_isleme w;
    w.AySigortaHesapla();
    ASSERT_EQ(w.SpHesap()->maxRows(), 3);
    EXPECT_EQ(izgaraSatiri(*w.SpHesap(), 1), kAyseSatiri);
    EXPECT_EQ(izgaraSatiri(*w.SpHesap(), 3), kEceSatiri);
    ASSERT_EQ(w.SpHata()->maxRows(), 2);
    EXPECT_EQ(w.SpHata()->text(1, 5), QStringLiteral("İşletme Girilmemiş"));
    EXPECT_EQ(w.LBL_OGRENCI_SAYISI()->text(), QStringLiteral("3"));
    EXPECT_EQ(w.txtAygunSayisi()->text(), QStringLiteral("(Gün Sayısı : 30)"));
    EXPECT_EQ(w.secilen_ay()->text(), QStringLiteral("2024 Nisan"));

    // Re-sorting touches only the grid: a row deleted meanwhile stays on screen.
    sql(QStringLiteral("DELETE FROM Ogrenci_SGK"));
    w.OpSoyadi()->click();
    ASSERT_EQ(w.SpHesap()->maxRows(), 3);
    EXPECT_EQ(w.SpHesap()->text(1, 3), QStringLiteral("Işık"));
    EXPECT_EQ(w.SpHesap()->text(2, 3), QStringLiteral("Öz"));
    EXPECT_EQ(w.SpHesap()->text(3, 3), QStringLiteral("Şahin"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toInt(), 0);
}

TEST_F(AySigortaKontroluTest, NumberColumnSortsByValueAndKeepsTheStoredTexts)
{
    ogrenci_sigorta_gunu_isleme w;
    grid::SpreadGrid& g = *w.SpHesap();
    const QStringList numaralar = {QStringLiteral("100"), QStringLiteral("42"), QStringLiteral("10"),
                                   QStringLiteral("9")};
    g.setMaxRows(int(numaralar.size()));
    for (int r = 1; r <= numaralar.size(); ++r)
        g.setText(r, 1, numaralar[r - 1]);
    w.OpNumara()->click();
    w.SpreadSirala();
    QStringList sirali;
    for (int r = 1; r <= g.maxRows(); ++r)
        sirali << g.text(r, 1);
    EXPECT_EQ(sirali, (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("42"),
                                   QStringLiteral("100")}));
}

TEST_F(AySigortaKontroluTest, RepeatedWorkplacePeriodIsListedAndTheFirstStored)
{
    // An earlier workplace entered under Ayşe's current workplace and entry date.
    oncekiIsyeriEkle(m_ayse, m_ayse.isyeri, QStringLiteral("20230901"), QStringLiteral("20240410"));
    const AySigortaSonucu s = AySigortaHesapla(true, false, SigortaSiralama::Numara);

    ASSERT_FALSE(s.satirlar.empty());
    const SigortaKontrolSatiri& ayse = s.satirlar.front();
    EXPECT_EQ(ayse.ogrNo, QStringLiteral("0042"));
    EXPECT_EQ(ayse.istenCikisTarihi, QStringLiteral("20240410"));
    EXPECT_EQ(satirSayisi(m_ayse.tc, 2024, 4), 1);

    QStringList ayseHatalari;
    for (const SigortaHataSatiri& h : s.hatalar)
        if (h.ogrNo == QStringLiteral("0042"))
            ayseHatalari << h.aciklama;
    ASSERT_EQ(ayseHatalari.size(), 1);
    EXPECT_EQ(ayseHatalari.front(), AyniIsyeriMesaji(QStringLiteral("0042"), m_ayse.adi, m_ayse.soyadi));
    EXPECT_EQ(m_dialoglar.messages().size(), 1);
}

// The working month of a September selection, August, lies before the month table: the check
// says so once, names the month, and neither shows nor stores September's figures for it.
TEST_F(AySigortaKontroluTest, AMonthOutsideTheMonthTableIsNamedAndNothingIsComputed)
{
    calismaAyi(2023, 8);
    ASSERT_EQ(oturum().gIslemAySirasi, 1);
    const AySigortaSonucu s = AySigortaHesapla(true, false, SigortaSiralama::Numara);
    EXPECT_FALSE(s.yapildi);
    EXPECT_TRUE(s.ayHatasi.contains(QStringLiteral("Ağustos 2023"))) << qPrintable(s.ayHatasi);
    EXPECT_TRUE(s.satirlar.empty());
    EXPECT_TRUE(s.hatalar.empty());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toInt(), 0);

    ogrenci_sigorta_gunu_isleme w;
    m_dialoglar.clear();
    w.AySigortaHesapla();
    EXPECT_EQ(w.SpHesap()->maxRows(), 0);
    EXPECT_EQ(w.secilen_ay()->text(), QStringLiteral("2023 Ağustos"));
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, s.ayHatasi);
}
