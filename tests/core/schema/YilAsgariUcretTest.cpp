#include "core/lib/IniFiles.h"
#include "core/schema/YilAsgariUcretYenile.h"
#include "core/schema/YilGuncelle.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/core/schema/YilGuncelleOrtami.h"

#include <QDir>
#include <QFile>

using namespace nuvri;
using namespace nuvri::schema;

namespace {

class YilAsgariUcretTest : public test::YilGuncelleOrtami {
protected:
    // "tutar/günlük" of the wage row at `sira` of school `okulNo`.
    QString satir(int sira, const QString& okulNo = QStringLiteral("1"))
    {
        db::Database vt = db::Database::open(yilYolu(okulNo));
        const auto r = vt.rows(QStringLiteral("SELECT AsgariUcret_Tutar, AsgariUcret_Gunluk FROM AsgariUcret "
                                              "WHERE AsgariUcret_Sira = ?"),
                               {sira});
        return r.at(0).at(0).toString() + QLatin1Char('/') + r.at(0).at(1).toString();
    }
    void duzelt(int sira, double tutar, double gunluk, const QString& okulNo = QStringLiteral("1"))
    {
        db::Database vt = db::Database::open(yilYolu(okulNo));
        vt.execute(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Tutar = ?, AsgariUcret_Gunluk = ? "
                                  "WHERE AsgariUcret_Sira = ?"),
                   {tutar, gunluk, sira});
    }
    int sorular() const
    {
        int n = 0;
        for (const auto& m : m_dialoglar.messages())
            n += m.message.title == QStringLiteral("Asgari Ücret");
        return n;
    }
    QString isaret(int yil, int ay) const { return AsgariUcretIsaretDosyasi(m_klasor.path(), yil, ay); }
    void isaretYaz(const QString& yol, const QByteArray& metin)
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(metin);
    }
};

TEST(YilAsgariUcretIsareti, NameFollowsTheHalfYearOfTheWorkingMonth)
{
    EXPECT_EQ(AsgariUcretIsaretDosyasi(QStringLiteral("/k"), 2025, 7), QStringLiteral("/k/ASGARI_UCRET_KONTROL_202507.INI"));
    EXPECT_EQ(AsgariUcretIsaretDosyasi(QStringLiteral("/k"), 2025, 12), QStringLiteral("/k/ASGARI_UCRET_KONTROL_202601.INI"));
    for (int ay : {1, 3, 6, 8, 11})
        EXPECT_TRUE(AsgariUcretIsaretDosyasi(QStringLiteral("/k"), 2025, ay).isEmpty()) << ay;
}

TEST_F(YilAsgariUcretTest, MarkerIsStaleWhenMissingUnreadableOrNotWrittenByThisRule)
{
    const struct {
        const char* icerik; // nullptr: no file
        bool gerekli;
    } durumlar[] = {{nullptr, true}, {"2022\n", true}, {"", true}, {" 2023 \r\nx", false}, {"2023", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.icerik ? d.icerik : "(yok)");
        QFile::remove(isaret(2025, 7));
        if (d.icerik)
            isaretYaz(isaret(2025, 7), d.icerik);
        EXPECT_EQ(AsgariUcretYenilemesiGerekli(m_klasor.path(), 2025, 7), d.gerekli);
    }
    // a folder in the marker's place cannot be read: stale
    QFile::remove(isaret(2025, 12));
    QDir().mkpath(isaret(2025, 12));
    EXPECT_TRUE(AsgariUcretYenilemesiGerekli(m_klasor.path(), 2025, 12));
    // other months keep no marker
    EXPECT_FALSE(AsgariUcretYenilemesiGerekli(m_klasor.path(), 2025, 3));
}

// In the working years 2023 and 2024 the refresh runs at every selection; a row the user
// corrected is kept unless the user agrees, and is not asked about again while the built-in
// figures stay the same.
TEST_F(YilAsgariUcretTest, UserCorrectionsAreKeptUnlessTheUserAgrees)
{
    oturum().gIslemYili = 2024;
    oturum().gIslemAyi = 3;
    guncelYilVeritabani();

    YilGuncellemeSonucu s = YilVeritabaniGuncelle();
    ASSERT_TRUE(s.tamam());
    EXPECT_TRUE(s.asgariUcretYenilendi);
    EXPECT_EQ(satir(1), QStringLiteral("20002.5/333.375"));  // 2024/9
    EXPECT_EQ(satir(5), QStringLiteral("26005.5/433.425"));  // 2025/1
    EXPECT_EQ(sorular(), 0);

    duzelt(2, 21000, 350);
    m_dialoglar.queueAnswer(ui::Answer::No);
    s = YilVeritabaniGuncelle();
    ASSERT_TRUE(s.tamam());
    ASSERT_EQ(sorular(), 1);
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("Ekim 2024")))
        << m_dialoglar.lastMessage().message.text.toStdString();
    EXPECT_EQ(m_dialoglar.lastMessage().answer, ui::Answer::No);
    EXPECT_EQ(satir(2), QStringLiteral("21000/350"));
    EXPECT_EQ(s.notlar.size(), 1);

    // kept figures are not asked about again
    s = YilVeritabaniGuncelle();
    EXPECT_EQ(sorular(), 1);
    EXPECT_EQ(satir(2), QStringLiteral("21000/350"));

    // a row that still holds what the program wrote before its figures were corrected is
    // refreshed without a question
    duzelt(3, 19000, 300);
    const QString dosya = AsgariUcretKayitDosyasi(m_klasor.path());
    QStringList kayit = IniDegeriOku(dosya, QStringLiteral("OG12024"), QStringLiteral("Satirlar"))->split(QLatin1Char(';'));
    for (QString& k : kayit)
        if (k.startsWith(QStringLiteral("3:")))
            k = QStringLiteral("3:2024:11:190000000:3000000:190000000:3000000");
    ASSERT_TRUE(IniDegeriYaz(dosya, QStringLiteral("OG12024"), QStringLiteral("Satirlar"), kayit.join(QLatin1Char(';'))));
    s = YilVeritabaniGuncelle();
    EXPECT_EQ(sorular(), 1);
    EXPECT_EQ(satir(3), QStringLiteral("20002.5/333.375"));
    EXPECT_EQ(satir(2), QStringLiteral("21000/350"));

    // a new correction, and this time the user wants the built-in figures
    duzelt(4, 22000, 360);
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    s = YilVeritabaniGuncelle();
    EXPECT_EQ(sorular(), 2);
    EXPECT_EQ(satir(4), QStringLiteral("20002.5/333.375"));
    EXPECT_EQ(satir(2), QStringLiteral("21000/350")); // kept earlier, not asked about again
}

TEST_F(YilAsgariUcretTest, HalfYearRefreshRunsOnceForEverySchoolAndWritesTheMarker)
{
    oturum().gIslemYili = 2025;
    oturum().gIslemAyi = 7;
    guncelYilVeritabani(QStringLiteral("1"));
    guncelYilVeritabani(QStringLiteral("2"));

    YilGuncellemeSonucu s = TumOkullariGuncelle({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ASSERT_TRUE(s.tamam()) << s.hatalar.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(s.isaretDosyasiYazildi);
    EXPECT_EQ(satir(1, QStringLiteral("1")), QStringLiteral("20002.5/333.375"));
    EXPECT_EQ(satir(14, QStringLiteral("2")), QStringLiteral("26005.5/433.425"));
    QFile f(isaret(2025, 7));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().trimmed(), QByteArray("2023"));
    f.close();
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    EXPECT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());

    // the same half-year again: nothing is rewritten, nothing asked
    VeritabaniKapat();
    duzelt(1, 21000, 350);
    s = TumOkullariGuncelle({QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_FALSE(s.isaretDosyasiYazildi);
    EXPECT_EQ(satir(1), QStringLiteral("21000/350"));
    EXPECT_EQ(sorular(), 0);

    // a stale marker: the refresh runs again, asks about the correction, rewrites the marker
    VeritabaniKapat();
    isaretYaz(isaret(2025, 7), "2022\n");
    m_dialoglar.queueAnswer(ui::Answer::No);
    s = TumOkullariGuncelle({QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_TRUE(s.isaretDosyasiYazildi);
    EXPECT_EQ(sorular(), 1);
    EXPECT_EQ(satir(1), QStringLiteral("21000/350"));
    EXPECT_FALSE(AsgariUcretYenilemesiGerekli(m_klasor.path(), 2025, 7));
}

} // namespace
