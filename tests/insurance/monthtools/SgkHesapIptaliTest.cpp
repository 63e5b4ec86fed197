// Cancelling students' monthly rows: the marked students' rows of the working month go, a
// locked month's too; a month chosen after the listing is the one cancelled and the grid stays;
// a missing right or a No changes nothing.
#include "insurance/monthtools/SgkHesapIptali.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "insurance/monthtools/Frm_SGK_Hesap_Iptali.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/pickers/SecimTestDestegi.h"
#include "tests/insurance/monthtools/AyAraclariOrtami.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <iterator>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Stores rows for both March and April 2024, so that a cancellation in one month can be seen to
// spare the other.
class SgkHesapIptaliTest : public AyAraclariOrtami {
protected:
    void SetUp() override
    {
        AyAraclariOrtami::SetUp();
        ayiHesapla(2024, 3);
        ayiHesapla(2024, 4);
        // The tests count messages from zero, so those left by the two computations must not
        // remain.
        m_dialoglar.clear();
    }

    // The window listing class "11-A" of the working month.
    void listele(Frm_SGK_Hesap_Iptali& w)
    {
        // Column 1 holds the mark as the text "1", column 2 the class as stored. Trimming makes
        // both " 11-A " and "11-A" match, so two class rows are marked and both Ece and Ayşe are
        // listed.
        for (int r = 1; r <= w.SPR_SINIF()->maxRows(); ++r)
            if (w.SPR_SINIF()->text(r, 2).trimmed() == QStringLiteral("11-A"))
                w.SPR_SINIF()->setText(r, 1, QStringLiteral("1"));
        w.SinifOgrencileriniGoster();
    }

    // Here no is the number as the grid shows it, "42", not the stored "0042".
    static void isaretle(Frm_SGK_Hesap_Iptali& w, const QString& no)
    {
        for (int r = 1; r <= w.SPR_OGRENCI()->maxRows(); ++r)
            if (w.SPR_OGRENCI()->text(r, 2) == no)
                w.SPR_OGRENCI()->setText(r, 1, QStringLiteral("1"));
    }

    // Flattens the grid row by row, marks included, so that two snapshots compare equal only if no
    // cell changed.
    static QStringList izgara(const grid::SpreadGrid& g)
    {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int k = 1; k <= g.maxCols(); ++k)
                l << g.text(r, k);
        return l;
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
    // The amounts are days times 666,76: 10 days give 6.667,60 for Ece and 29 days give 19.336,04
    // for Ayşe.
    EXPECT_EQ(satir(1),
              metinler({"0", "100", "33333333333", "Ece Şahin", " 11-A ", "10", "6.667,60"}));
    EXPECT_EQ(satir(2),
              metinler({"0", "42", "12345678901", "Ayşe Işık", "11-A", "29", "19.336,04"}));

    // No class marked: the whole school, by class as stored (" 11-A " first); a student without
    // rows shows 0 days and no amount.
    const IptalListesi hepsi = SinifOgrencileriniOku({});
    QStringList numaralar;
    for (const IptalOgrenciSatiri& o : hepsi.ogrenciler)
        numaralar << o.ogrNo;
    EXPECT_EQ(numaralar, metinler({"100", "7", "42", "55"}));
    // Index 1 is number 7 in the order just checked, the student for whom no period could be
    // computed.
    const IptalOgrenciSatiri& can = hepsi.ogrenciler[1];
    EXPECT_EQ(can.sgkGunu, 0);
    EXPECT_EQ(can.aylikUcret, 0);
}

TEST_F(SgkHesapIptaliTest, NumbersAreListedAsNumbers)
{
    const struct {
        QVariant kayitli;
        const char* gosterilen;
    } tablo[] = {
        {QVariant(), "0"}, // no number reads as 0
        {QStringLiteral(""), "0"},
        {QStringLiteral("      0009"), "9"},
        {QStringLiteral("000"), "0"},
        {QStringLiteral("12A"), "12A"}, // not a number: the text as it stands
    };
    // The expected text is stored as the surname, so each row carries its own expectation and the
    // check does not depend on the order of the list. Class 9-Z is used to read back just these
    // rows.
    for (const auto& d : tablo)
        ogrenciDb().execute(
            QStringLiteral(
                "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                "VALUES (?, 'Ad', ?, '9-Z')"),
            {d.kayitli, QString::fromUtf8(d.gosterilen)});
    const IptalListesi liste = SinifOgrencileriniOku({QStringLiteral("9-Z")});
    ASSERT_EQ(liste.ogrenciler.size(), std::size(tablo));
    for (const IptalOgrenciSatiri& o : liste.ogrenciler) {
        SCOPED_TRACE(o.adSoyad.toStdString());
        // adSoyad is "Ad " plus the surname, so dropping three characters leaves the expected
        // number: "Ad 12A" gives "12A".
        EXPECT_EQ(o.ogrNo, o.adSoyad.mid(3));
    }
}

TEST_F(SgkHesapIptaliTest, MonthChosenAfterListingIsCancelledAndTheGridStays)
{
    Frm_SGK_Hesap_Iptali w;
    listele(w);
    isaretle(w, QStringLiteral("42"));
    const QStringList liste = izgara(*w.SPR_OGRENCI());

    // "Ay Seç" to March (row 7 of the school year's months).
    test::ModalIcinde<FrmAySecimi>([](FrmAySecimi& p) {
        p.sprAylar()->goToCell(7, 1);
        p.cmdSecim()->click();
    });
    // The choice inside the picker has to be set up before this call, because the picker opens
    // during it.
    w.cmdAySec_Click();
    EXPECT_EQ(oturum().gIslemYili, 2024);
    EXPECT_EQ(oturum().gIslemAyi, 3);
    EXPECT_EQ(w.LBL_AY_YIL()->text(), QStringLiteral("2024/Mart"));
    EXPECT_EQ(izgara(*w.SPR_OGRENCI()), liste);

    // Everything except the one row that should go. Comparing the whole table with this afterwards
    // shows both that the row is gone and that no other row was touched.
    const QStringList digerleri =
        sgkSatirlari(QStringLiteral("NOT (TC_KIMLIK_NO = ? AND YIL = 2024 AND AY = 3)"), {m_ayse.tc});
    // The row must exist beforehand, or finding none after the cancellation would prove nothing.
    ASSERT_EQ(satirSayisi(m_ayse.tc, 2024, 3), 1);
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.SGKHesabiIptalEt();

    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, SGKIptalSorusu());
    EXPECT_EQ(m_dialoglar.lastMessage().message.defaultButton, 2);
    EXPECT_EQ(satirSayisi(m_ayse.tc, 2024, 3), 0);
    EXPECT_EQ(sgkSatirlari(), digerleri);
    // The grid still shows April's figures.
    EXPECT_EQ(izgara(*w.SPR_OGRENCI()), liste);
}

TEST_F(SgkHesapIptaliTest, LockedMonthIsCancelledLikeAnyOther)
{
    // The lock is set before the window is built, and the usual question is then the only message:
    // a month already known to be locked brings no extra warning.
    ayiKilitle(2024, 4);
    Frm_SGK_Hesap_Iptali w;
    listele(w);
    isaretle(w, QStringLiteral("42"));
    const QStringList digerleri =
        sgkSatirlari(QStringLiteral("NOT (TC_KIMLIK_NO = ? AND YIL = 2024 AND AY = 4)"), {m_ayse.tc});
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.SGKHesabiIptalEt();
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, SGKIptalSorusu());
    EXPECT_EQ(satirSayisi(m_ayse.tc, 2024, 4), 0);
    EXPECT_EQ(sgkSatirlari(), digerleri);
}

TEST_F(SgkHesapIptaliTest, SelectPairsToggleEveryMark)
{
    Frm_SGK_Hesap_Iptali w;
    // With no class marked the whole school is listed, which gives the student grid four rows to
    // toggle.
    w.SinifOgrencileriniGoster();
    ASSERT_EQ(w.SPR_OGRENCI()->maxRows(), 4);
    for (const auto& [izgaraAdi, sec, kaldir] :
         {std::tuple{w.SPR_SINIF(), "picSelect1", "picDeselect1"},
          std::tuple{w.SPR_OGRENCI(), "picSelect5", "picDeselect5"}}) {
        SCOPED_TRACE(sec);
        auto* secDugmesi = w.findChild<QPushButton*>(QString::fromUtf8(sec));
        auto* kaldirDugmesi = w.findChild<QPushButton*>(QString::fromUtf8(kaldir));
        ASSERT_TRUE(secDugmesi && kaldirDugmesi);
        // Both buttons of a pair are pages of one stacked widget, so only one shows at a time.
        // Each click must set or clear the whole column and also bring the opposite button to the
        // front.
        auto* cift = qobject_cast<QStackedWidget*>(secDugmesi->parentWidget());
        ASSERT_TRUE(cift);
        EXPECT_EQ(cift->currentWidget(), secDugmesi);
        secDugmesi->click();
        for (int r = 1; r <= izgaraAdi->maxRows(); ++r)
            EXPECT_EQ(izgaraAdi->text(r, 1), QStringLiteral("1"));
        EXPECT_EQ(cift->currentWidget(), kaldirDugmesi);
        kaldirDugmesi->click();
        for (int r = 1; r <= izgaraAdi->maxRows(); ++r)
            EXPECT_EQ(izgaraAdi->text(r, 1), QStringLiteral("0"));
        EXPECT_EQ(cift->currentWidget(), secDugmesi);
    }
}

TEST_F(SgkHesapIptaliTest, RefusalsChangeNothing)
{
    struct Durum {
        const char* ad;
        bool yazmaHakki;
        ui::Answer yanit;
        QString mesaj;
    };
    // The case without the right has a Yes queued as well, so it is the missing right and not the
    // answer that stops the cancellation.
    const Durum tablo[] = {
        {"answer No", true, ui::Answer::No, SGKIptalSorusu()},
        {"no write right", false, ui::Answer::Yes, YazmaYetkisiYokMesaji()},
    };
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.ad);
        const QStringList once = sgkSatirlari();
        // Both cases share one dialog recorder, so it is emptied for the count of one message to
        // hold in each.
        m_dialoglar.clear();
        m_dialoglar.queueAnswer(d.yanit);
        // The free function takes the right, the month and the students as arguments, so no window
        // is needed. Both students have an April row that a cancellation would remove.
        const IptalSonucu s = SGKHesabiIptalEt(d.yazmaHakki, 2024, 4, {m_ayse.tc, m_ece.tc});
        EXPECT_FALSE(s.yapildi);
        ASSERT_EQ(m_dialoglar.messages().size(), 1);
        EXPECT_EQ(m_dialoglar.lastMessage().message.text, d.mesaj);
        EXPECT_EQ(sgkSatirlari(), once);
    }
}

TEST_F(SgkHesapIptaliTest, MarkedStudentWithoutTcNumberDeletesNothing)
{
    const QStringList once = sgkSatirlari();
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    // A blank number must match no row. The run still counts as done, unlike a refusal, and
    // reports zero deleted rows.
    const IptalSonucu s = SGKHesabiIptalEt(true, 2024, 4, {QStringLiteral("  ")});
    EXPECT_TRUE(s.yapildi);
    EXPECT_EQ(s.silinenSatir, 0);
    EXPECT_EQ(sgkSatirlari(), once);
}
