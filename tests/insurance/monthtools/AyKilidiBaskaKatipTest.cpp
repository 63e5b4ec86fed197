// Two clerks on one data folder: this program loaded the school's month table with April 2024
// open, and another clerk, on a computer of his own (a connection of its own to the year
// database), locks it afterwards. The month tools read the lock inside the transaction that
// writes: a month locked since is left as it is, the clerk is told, and this program treats the
// month as locked from then on.
#include "core/settings/DonemAyTablosu.h"
#include "insurance/monthtools/AySigortaKontrolu.h"
#include "insurance/monthtools/Frm_SGK_Hesap_Iptali.h"
#include "insurance/monthtools/SgkHesapIptali.h"
#include "insurance/monthtools/SgkSatirYenileme.h"
#include "insurance/monthtools/ogrenci_sigorta_gunu_isleme.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/insurance/monthtools/AyAraclariOrtami.h"

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Positions of the school year 2023-2024 from September.
constexpr int kMartSirasi = 7;
constexpr int kNisanSirasi = 8;

const QString kNisanKilitlendi = QStringLiteral(
    "Nisan 2024 ayı, okul bilgileri yüklendikten sonra başka bir kullanıcı tarafından kilitlenmiş; bu "
    "ayın hiçbir SGK kaydı değiştirilmedi.");

class AnotherClerkAyKilidi : public AyAraclariOrtami {
protected:
    void SetUp() override
    {
        AyAraclariOrtami::SetUp();
        ayiHesapla(2024, 4);
        // Attendance typed since: a recompute of April would store other days.
        devamYaz(m_ayse, 2024, 4, gunler({{2, QStringLiteral("X")}, {3, QStringLiteral("X")}}));
        m_dialoglar.clear();
    }
    // The other computer's settings window locks the month.
    static void baskaKatipKilitler(int yil, int ay)
    {
        BaskaKatipAyiKilitler(yil, ay);
        ASSERT_EQ(donemAyTablosu().gAyKilit[ay == 4 ? kNisanSirasi : kMartSirasi], 0);
    }
    int sgkGunu(const OgrenciTanimi& o, int yil, int ay)
    {
        return deger(QStringLiteral("SELECT SGK_GUNU FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ? AND YIL = ? AND AY = ?"),
                     {o.tc, yil, ay})
            .toInt();
    }
};

} // namespace

TEST_F(AnotherClerkAyKilidi, TheMonthCheckLeavesAMonthLockedSinceAndThenShowsItsStoredRows)
{
    ogrenci_sigorta_gunu_isleme w;
    const QStringList once = sgkSatirlari();
    baskaKatipKilitler(2024, 4);
    w.show();
    EXPECT_EQ(sgkSatirlari(), once);
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(kNisanKilitlendi))
        << m_dialoglar.lastMessage().message.text.toStdString();
    EXPECT_EQ(w.SpHesap()->maxRows(), 0);
    EXPECT_NE(donemAyTablosu().gAyKilit[kNisanSirasi], 0);

    // The next run reads the locked month back: the days stored before the lock.
    const AySigortaSonucu s = AySigortaHesapla(true, false, SigortaSiralama::Numara);
    EXPECT_TRUE(s.yapildi);
    EXPECT_TRUE(s.kilitli);
    ASSERT_EQ(s.satirlar.size(), 3u);
    EXPECT_EQ(s.satirlar[0].sgkGunu, 29);
    EXPECT_EQ(sgkSatirlari(), once);
    w.reject();
}

TEST_F(AnotherClerkAyKilidi, TheRebuildKeepsAMonthLockedSinceAndRebuildsTheOthers)
{
    ayiHesapla(2024, 3);
    devamYaz(m_ayse, 2024, 3, gunler({{4, QStringLiteral("X")}}));
    sql(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 1"));
    calismaAyi(2024, 4);
    const QStringList mart = sgkSatirlari(QStringLiteral("AY = 3"));
    baskaKatipKilitler(2024, 3);

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    const SgkYenilemeSonucu s = SgkSatirlariniMotorlaYenile(true);
    EXPECT_TRUE(s.yapildi);
    EXPECT_EQ(s.aySayisi, 8);
    // Ece's April, without an entry date, is listed as ever.
    ASSERT_EQ(s.hatalar.size(), 2);
    EXPECT_EQ(s.hatalar.first(), QStringLiteral("Mart 2024 ayı, okul bilgileri yüklendikten sonra başka bir "
                                                "kullanıcı tarafından kilitlenmiş; bu ayın hiçbir SGK kaydı "
                                                "değiştirilmedi."));
    EXPECT_EQ(sgkSatirlari(QStringLiteral("AY = 3")), mart);
    EXPECT_EQ(sgkGunu(m_ayse, 2024, 4), 28);
    // Ayşe's and Deniz's April are rebuilt; Ayşe's March stayed as it was, so only Deniz
    // counts as a student rebuilt.
    EXPECT_EQ(s.yenilenenAy, 2);
    EXPECT_EQ(s.ogrenciSayisi, 1);
    EXPECT_NE(donemAyTablosu().gAyKilit[kMartSirasi], 0);

    // A second rebuild takes March for the locked month it is.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    const SgkYenilemeSonucu ikinci = SgkSatirlariniMotorlaYenile(true);
    EXPECT_EQ(ikinci.aySayisi, 7);
    EXPECT_EQ(ikinci.hatalar.size(), 1);
    EXPECT_FALSE(ikinci.hatalar.join(u'\n').contains(QStringLiteral("Mart 2024")));
    EXPECT_EQ(sgkSatirlari(QStringLiteral("AY = 3")), mart);
}

TEST_F(AnotherClerkAyKilidi, TheCancellationOfAMonthLockedSinceIsRefusedOnceToldAndThenDone)
{
    Frm_SGK_Hesap_Iptali w;
    for (int r = 1; r <= w.SPR_SINIF()->maxRows(); ++r)
        w.SPR_SINIF()->setText(r, 1, QStringLiteral("1"));
    w.SinifOgrencileriniGoster();
    for (int r = 1; r <= w.SPR_OGRENCI()->maxRows(); ++r)
        if (w.SPR_OGRENCI()->text(r, 2) == QStringLiteral("42"))
            w.SPR_OGRENCI()->setText(r, 1, QStringLiteral("1"));
    const QStringList once = sgkSatirlari();
    ASSERT_EQ(satirSayisi(m_ayse.tc, 2024, 4), 1);
    baskaKatipKilitler(2024, 4);

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.SGKHesabiIptalEt();
    ASSERT_EQ(m_dialoglar.messages().size(), 2);
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(kNisanKilitlendi))
        << m_dialoglar.lastMessage().message.text.toStdString();
    EXPECT_EQ(sgkSatirlari(), once);

    // Told, the clerk may still cancel the locked month, as one seen locked always could be.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.SGKHesabiIptalEt();
    EXPECT_EQ(m_dialoglar.messages().size(), 3);
    EXPECT_EQ(satirSayisi(m_ayse.tc, 2024, 4), 0);
    w.reject();
}
