// Bulk district coding of workplaces and coordinator teachers.
#include "tests/settings/workplaces/IsletmeTestVerisi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/TopluSemtKodu.h"
#include "settings/workplaces/toplu_isletmesemtkodu_isle.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test::isletme {
namespace {

// Each test starts with three workplaces and two teachers. The data covers the awkward cases: a
// district with blanks around it, a workplace without one, a name with Turkish letters and an
// apostrophe, and a teacher without a district. Rows are inserted out of name order so that
// sorting by the reader can be seen.
class TopluSemtKoduTesti : public IsletmeTesti {
protected:
    void SetUp() override
    {
        IsletmeTesti::SetUp();
        isletmeEkle(QStringLiteral("Beta"), QStringLiteral(" Konak "));
        isletmeEkle(QStringLiteral("Alfa"));
        isletmeEkle(QStringLiteral("Öz Şahin'in Yeri"), QStringLiteral("Bornova"));
        ogretmenEkle(QStringLiteral("Mehmet"), QStringLiteral("Yılmaz"), QStringLiteral("Buca"));
        ogretmenEkle(QStringLiteral("Ayşe"), QStringLiteral("Demir"), QString());
    }

    static void ogretmenEkle(const QString& ad, const QString& soyad, const QString& semt)
    {
        ogrenciDb().execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, "
                                           "KO_Ogretmen_Soyadi, KO_ogretmen_semt) "
                                           "VALUES (?, ?, ?)"),
                            {ad, soyad, semt});
    }

    static QString isletmeSemti(const QString& ad)
    {
        return deger(QStringLiteral("SELECT K_Semt FROM isletme_Bilgisi WHERE K_Adi = ?"), {ad})
            .toString();
    }

    static QString ogretmenSemti(const QString& ad)
    {
        return deger(
                   QStringLiteral(
                       "SELECT KO_ogretmen_semt FROM KoordinatorBilgisi WHERE KO_Ogretmen_Adi = ?"),
                   {ad})
            .toString();
    }
};

TEST_F(TopluSemtKoduTesti, IsaretliIsletmelerSecilenYaDaMevcutSemtiAlir)
{
    // The workplace list comes back by name, so index 0 is Alfa, 1 is Beta and 2 is Öz Şahin'in
    // Yeri, although Beta was inserted first. The later index-based edits depend on this order.
    QList<IsletmeSemtSatiri> satirlar = IsletmeSemtleriOku();
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(satirlar.at(0).ad, QStringLiteral("Alfa"));
    EXPECT_EQ(satirlar.at(1).semt, QStringLiteral("Konak"));
    satirlar[0].yeniSemt = QStringLiteral("Karşıyaka"); // chosen
    satirlar[2].yeniSemt = QStringLiteral("Buca");      // chosen, then unticked
    // Clearing the tick must outweigh the chosen district: Buca was set on this row, yet Bornova
    // has to remain stored.
    satirlar[2].secili = false;
    // A ticked row whose workplace is not in the table must not be inserted by the save. The
    // closing count of 3 proves this, and the single message shows that the row is passed over
    // without a notice.
    satirlar.append(
        {true, QStringLiteral("Artık Yok"), QString(), QStringLiteral("Buca")}); // no longer stored

    m_diyalog.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(IsletmeSemtleriniKaydet(satirlar));
    EXPECT_EQ(m_diyalog.messages().at(0).message.text,
              QStringLiteral("İşletmelere semt kodları kayıt edilecek. Devam edilsin mi?..."));
    EXPECT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(isletmeSemti(QStringLiteral("Alfa")), QStringLiteral("Karşıyaka"));
    EXPECT_EQ(isletmeSemti(QStringLiteral("Beta")),
              QStringLiteral("Konak")); // written back trimmed
    EXPECT_EQ(isletmeSemti(QStringLiteral("Öz Şahin'in Yeri")), QStringLiteral("Bornova"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM isletme_Bilgisi")).toInt(), 3);
}

TEST_F(TopluSemtKoduTesti, OgretmenSemtiSutununBoyunaKadarKabulEdilir)
{
    // Teachers are not sorted by first name or surname here: Mehmet Yılmaz precedes Ayşe Demir,
    // which is the order of insertion. Index 0 is therefore Mehmet in the edits that follow.
    QList<OgretmenSemtSatiri> satirlar = OgretmenSemtleriOku();
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar.at(0).ad, QStringLiteral("Mehmet"));
    const QString altiHarf = QStringLiteral("Karşıyaka Merkez"); // longer than the old limit of 5
    // QString counts UTF-16 units and Ş is one unit, so this is 51 long, one over the limit of 50.
    // It would take more bytes in UTF-8, so the test also shows that characters are counted and
    // not bytes.
    const QString sigmayan = QString(51, QChar(u'Ş'));
    satirlar[0].yeniSemt = altiHarf;
    satirlar[1].yeniSemt = sigmayan;

    m_diyalog.queueAnswer(ui::Answer::Yes);
    // One refused row does not fail the whole save: the call still returns true, Mehmet's
    // 16-character district is written and Ayşe's stays empty. The messages are the opening
    // question followed by the refusal.
    ASSERT_TRUE(OgretmenSemtleriniKaydet(satirlar));
    EXPECT_EQ(m_diyalog.messages().at(0).message.text,
              QStringLiteral("Öğretmenlere semt kodları kayıt edilecek.Devam edilsin mi?..."));
    EXPECT_EQ(ogretmenSemti(QStringLiteral("Mehmet")), altiHarf);
    EXPECT_EQ(ogretmenSemti(QStringLiteral("Ayşe")), QString());
    ASSERT_EQ(m_diyalog.messages().size(), 2);
    EXPECT_EQ(
        m_diyalog.lastMessage().message.text,
        QStringLiteral("Girdiğiniz bilgi 50 karakterden fazla olduğu için kayıt edilemiyor."));

    // Exactly the column's size fits.
    satirlar[1].yeniSemt = QString(50, QChar(u'Ş'));
    // Mehmet is unticked so that this second save concerns only the 50-character value at the
    // limit.
    satirlar[0].secili = false;
    m_diyalog.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(OgretmenSemtleriniKaydet(satirlar));
    EXPECT_EQ(ogretmenSemti(QStringLiteral("Ayşe")), QString(50, QChar(u'Ş')));
}

TEST_F(TopluSemtKoduTesti, HayirVeYazmaHakkiYoklugundaHicbirSeyYazilmaz)
{
    QList<IsletmeSemtSatiri> isletmeler = IsletmeSemtleriOku();
    QList<OgretmenSemtSatiri> ogretmenler = OgretmenSemtleriOku();
    for (IsletmeSemtSatiri& s : isletmeler)
        s.yeniSemt = QStringLiteral("Gaziemir");
    for (OgretmenSemtSatiri& s : ogretmenler)
        s.yeniSemt = QStringLiteral("Gaziemir");
    // The dump does not include KoordinatorBilgisi, so it can only prove that the workplaces are
    // untouched. That is why the teacher's district is checked separately at the end.
    const QStringList once = dokum();

    m_diyalog.queueAnswer(ui::Answer::No);
    m_diyalog.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(IsletmeSemtleriniKaydet(isletmeler));
    EXPECT_FALSE(OgretmenSemtleriniKaydet(ogretmenler));

    // Without the write right no answer is queued, since neither save should get as far as its
    // question. Each gives one warning instead, which makes two messages after the clear.
    oturum().gYazmaHakki = false;
    m_diyalog.clear();
    EXPECT_FALSE(IsletmeSemtleriniKaydet(isletmeler));
    EXPECT_FALSE(OgretmenSemtleriniKaydet(ogretmenler));
    ASSERT_EQ(m_diyalog.messages().size(), 2);
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_EQ(dokum(), once);
    EXPECT_EQ(ogretmenSemti(QStringLiteral("Mehmet")), QStringLiteral("Buca"));
}

// Two clerks with the window open, each from a list read before the other's save.
using AnotherClerkTopluSemtKodu = TopluSemtKoduTesti;

// The alias gives this scenario a test suite name of its own while reusing the same fixture and
// its data.
TEST_F(AnotherClerkTopluSemtKodu, AListedDistrictNeverUndoesAnotherClerksAndAClashIsNamed)
{
    // Both windows must be built before either one saves. Each then holds the districts as they
    // were at the start, which is what makes the list in b stale once a has saved.
    const auto pencere = [] { return std::make_unique<toplu_isletmesemtkodu_isle>(); };
    const auto a = pencere();
    const auto b = pencere();
    const auto izgara = [](toplu_isletmesemtkodu_isle& w, const char* ad) {
        return w.findChild<grid::SpreadGrid*>(QString::fromLatin1(ad));
    };
    // The answer is queued before the click because click() runs the save synchronously, and the
    // question is asked inside it.
    const auto kaydet = [this](toplu_isletmesemtkodu_isle& w, const char* dugme) {
        m_diyalog.queueAnswer(ui::Answer::Yes);
        w.findChild<QPushButton*>(QString::fromLatin1(dugme))->click();
    };
    // Rows in name order: Alfa, Beta, Öz Şahin'in Yeri; teachers Mehmet, Ayşe.
    izgara(*a, "v1")->setText(1, 4, QStringLiteral("Karşıyaka"));
    // In grid v1 column 4 takes the chosen district and column 3 shows the stored one; in v2 these
    // are columns 5 and 4. Rows are counted from 1.
    izgara(*a, "v1")->setText(2, 4, QStringLiteral("Buca"));
    izgara(*a, "v2")->setText(1, 5, QStringLiteral("Konak"));
    kaydet(*a, "Command3");
    kaydet(*a, "devam");

    // B chooses nothing for Alfa and Mehmet, another district for Beta, one for Öz Şahin.
    izgara(*b, "v1")->setText(2, 4, QStringLiteral("Bornova"));
    izgara(*b, "v1")->setText(3, 4, QStringLiteral("Gaziemir"));
    izgara(*b, "v2")->setText(2, 5, QStringLiteral("Çiğli"));
    m_diyalog.clear();
    kaydet(*b, "Command3");
    // Three outcomes from one save: Alfa had no choice in b, so the older blank it lists must not
    // overwrite Karşıyaka. Beta was chosen in both windows, so the first save stands and is
    // reported. Öz Şahin was changed only in b, so it is written normally.
    EXPECT_EQ(isletmeSemti(QStringLiteral("Alfa")), QStringLiteral("Karşıyaka"));
    EXPECT_EQ(isletmeSemti(QStringLiteral("Beta")), QStringLiteral("Buca"));
    EXPECT_EQ(isletmeSemti(QStringLiteral("Öz Şahin'in Yeri")), QStringLiteral("Gaziemir"));
    ASSERT_EQ(m_diyalog.messages().size(), 2);
    const QString metin = m_diyalog.lastMessage().message.text;
    EXPECT_TRUE(metin.contains(QStringLiteral(
        "başka bir kullanıcı değiştirdi; semtleri yazılmadı, listede kayıtlı semtleri "
        "gösteriliyor:\r\nBeta: Semt: kayıtlı değer \"Buca\", sizin girdiğiniz \"Bornova\"")))
        << metin.toStdString();
    // The list shows what is stored now; saving Bornova again, having seen Buca, writes it.
    EXPECT_EQ(izgara(*b, "v1")->text(1, 3), QStringLiteral("Karşıyaka"));
    EXPECT_EQ(izgara(*b, "v1")->text(2, 3), QStringLiteral("Buca"));
    // Nothing is typed again before this save, so Bornova must still be in the choice column after
    // the clash. It goes through now because the list has been refreshed to Buca, which matches
    // the stored value.
    kaydet(*b, "Command3");
    EXPECT_EQ(isletmeSemti(QStringLiteral("Beta")), QStringLiteral("Bornova"));

    // In b the list for Mehmet was read as Buca and no choice was made, so the Konak saved from a
    // must survive. Ayşe's choice is written in the same save, and the grid then shows Konak for
    // Mehmet.
    kaydet(*b, "devam");
    EXPECT_EQ(ogretmenSemti(QStringLiteral("Mehmet")), QStringLiteral("Konak"));
    EXPECT_EQ(ogretmenSemti(QStringLiteral("Ayşe")), QStringLiteral("Çiğli"));
    EXPECT_EQ(izgara(*b, "v2")->text(1, 4), QStringLiteral("Konak"));
}

} // namespace
} // namespace nuvri::test::isletme
