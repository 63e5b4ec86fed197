// Cancelling students' monthly rows: only the listed students' rows of the listed month go;
// a locked month, a missing right or a No changes nothing.
#include "core/startup/Yetkiler.h"
#include "insurance/monthtools/Frm_SGK_Hesap_Iptali.h"
#include "insurance/monthtools/SgkHesapIptali.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/insurance/monthtools/AyAraclariOrtami.h"

using namespace nuvri;
using namespace nuvri::test;

namespace {

class SgkHesapIptaliTest : public AyAraclariOrtami {
protected:
    void SetUp() override
    {
        AyAraclariOrtami::SetUp();
        ayiHesapla(2024, 3);
        ayiHesapla(2024, 4);
        m_dialoglar.clear();
    }

    // The window listing class "11-A" of the working month.
    void listele(Frm_SGK_Hesap_Iptali& w)
    {
        for (int r = 1; r <= w.SPR_SINIF()->maxRows(); ++r)
            if (w.SPR_SINIF()->text(r, 2).trimmed() == QStringLiteral("11-A"))
                w.SPR_SINIF()->setText(r, 1, QStringLiteral("1"));
        w.SinifOgrencileriniGoster();
    }

    static void isaretle(Frm_SGK_Hesap_Iptali& w, const QString& no)
    {
        for (int r = 1; r <= w.SPR_OGRENCI()->maxRows(); ++r)
            if (w.SPR_OGRENCI()->text(r, 2) == no)
                w.SPR_OGRENCI()->setText(r, 1, QStringLiteral("1"));
    }
};

} // namespace

TEST_F(SgkHesapIptaliTest, ListsMarkedClassesWithStoredFigures)
{
    Frm_SGK_Hesap_Iptali w;
    // Classes as stored, blank-only ones left out; " 11-A " and "11-A" are two entries.
    EXPECT_EQ(w.SPR_SINIF()->maxRows(), 4);
    listele(w);
    ASSERT_EQ(w.SPR_OGRENCI()->maxRows(), 2);
    const auto satir = [&w](int r) {
        QStringList l;
        for (int k = 1; k <= 7; ++k)
            l << w.SPR_OGRENCI()->text(r, k);
        return l;
    };
    EXPECT_EQ(satir(1), metinler({"0", "0100", "33333333333", "Ece Şahin", " 11-A ", "10", "6.667,60"}));
    EXPECT_EQ(satir(2), metinler({"0", "0042", "12345678901", "Ayşe Işık", "11-A", "29", "19.336,04"}));

    // No class marked: the whole school, by class as stored (" 11-A " first); a student without
    // rows shows 0 days and no amount.
    const IptalListesi hepsi = SinifOgrencileriniOku({});
    QStringList numaralar;
    for (const IptalOgrenciSatiri& o : hepsi.ogrenciler)
        numaralar << o.ogrNo;
    EXPECT_EQ(numaralar, metinler({"0100", "0007", "0042", "0055"}));
    const IptalOgrenciSatiri& can = hepsi.ogrenciler[1];
    EXPECT_EQ(can.sgkGunu, 0);
    EXPECT_EQ(can.aylikUcret, 0);
}

TEST_F(SgkHesapIptaliTest, CancelDeletesOnlyMarkedStudentsRowsOfTheListedMonth)
{
    Frm_SGK_Hesap_Iptali w;
    listele(w);
    isaretle(w, QStringLiteral("0042"));
    // The working month moves on after the listing: the list's month is what goes.
    calismaAyi(2024, 3);
    const QStringList digerleri = sgkSatirlari(QStringLiteral("NOT (TC_KIMLIK_NO = ? AND YIL = 2024 AND AY = 4)"),
                                               {m_ayse.tc});
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.SGKHesabiIptalEt();

    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, SGKIptalSorusu());
    EXPECT_EQ(m_dialoglar.lastMessage().message.defaultButton, 2);
    EXPECT_EQ(satirSayisi(m_ayse.tc, 2024, 4), 0);
    EXPECT_EQ(sgkSatirlari(), digerleri);
    EXPECT_EQ(satirSayisi(m_ayse.tc, 2024, 3), 1);
}

TEST_F(SgkHesapIptaliTest, RefusalsChangeNothing)
{
    struct Durum {
        const char* ad;
        bool yazmaHakki;
        bool kilitli;
        ui::Answer yanit;
        QString mesaj;
    };
    const Durum tablo[] = {
        {"answer No", true, false, ui::Answer::No, SGKIptalSorusu()},
        {"no write right", false, false, ui::Answer::Yes, YazmaYetkisiYokMesaji()},
        {"locked month", true, true, ui::Answer::Yes, SGKIptalKilitliAyMesaji(2024, 4)},
    };
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.ad);
        if (d.kilitli)
            ayiKilitle(2024, 4);
        const QStringList once = sgkSatirlari();
        m_dialoglar.clear();
        m_dialoglar.queueAnswer(d.yanit);
        const IptalSonucu s = SGKHesabiIptalEt(d.yazmaHakki, 2024, 4, {m_ayse.tc, m_ece.tc});
        EXPECT_FALSE(s.yapildi);
        ASSERT_EQ(m_dialoglar.messages().size(), 1);
        EXPECT_EQ(m_dialoglar.lastMessage().message.text, d.mesaj);
        EXPECT_EQ(sgkSatirlari(), once);
    }
    EXPECT_TRUE(SGKIptalKilitliAyMesaji(2024, 4).contains(QStringLiteral("2024 Nisan")));
}

TEST_F(SgkHesapIptaliTest, MarkedStudentWithoutTcNumberDeletesNothing)
{
    const QStringList once = sgkSatirlari();
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    const IptalSonucu s = SGKHesabiIptalEt(true, 2024, 4, {QStringLiteral("  ")});
    EXPECT_TRUE(s.yapildi);
    EXPECT_EQ(s.silinenSatir, 0);
    EXPECT_EQ(sgkSatirlari(), once);
}
