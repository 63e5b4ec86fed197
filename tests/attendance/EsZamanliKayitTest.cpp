// Two clerks on two computers save attendance into one year database at the same moment: each
// copy in a process of its own (DevamKayitCocugu), as the engine's locks are per process.
#include "tests/attendance/DevamTestOrtami.h"

#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <map>
#include <memory>
#include <optional>

using namespace nuvri;
using namespace nuvri::test;

namespace {

class EsZamanliKayit : public DevamTestOrtami {};

class Katip {
public:
    // With `kayma`, the clerk's day moves on by that many days and his screens are read before
    // the start.
    Katip(const QString& kok, int ilk, int son, std::optional<int> kayma = std::nullopt)
    {
        m_surec.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList argumanlar{kok, QString::number(ilk), QString::number(son)};
        if (kayma)
            argumanlar << QString::number(*kayma);
        m_surec.start(QStringLiteral(NUVRI_DEVAM_KAYIT_COCUGU), argumanlar);
    }
    ~Katip()
    {
        m_surec.kill();
        m_surec.waitForFinished(10000);
    }
    QString satir()
    {
        const QDeadlineTimer sinir(60000);
        while (!m_surec.canReadLine() && !sinir.hasExpired()) {
            if (m_surec.state() == QProcess::NotRunning && !m_surec.canReadLine())
                return {};
            m_surec.waitForReadyRead(200);
        }
        return QString::fromUtf8(m_surec.readLine()).trimmed();
    }
    void basla()
    {
        m_surec.write("basla\n");
        m_surec.waitForBytesWritten(10000);
    }

private:
    QProcess m_surec;
};

} // namespace

// Every save either lands whole or is reported with the locked-database message and leaves the
// student's rows as they were; nothing else happens and no row is lost.
TEST_F(EsZamanliKayit, TwoCopiesSavingAttendanceAtOnceLoseNoRow)
{
    constexpr int kOgrenci = 120;
    for (int no = 1; no <= kOgrenci; ++no)
        ogrenciEkle(kisi(QString::number(no), QStringLiteral("Ad%1").arg(no),
                         QStringLiteral("Soyad"),
                         QStringLiteral("1%1").arg(no, 10, 10, QLatin1Char('0'))));
    // This copy stays open on the file too, idle, as a third computer would.
    Katip birinci(m_klasor.path(), 1, kOgrenci / 2);
    Katip ikinci(m_klasor.path(), kOgrenci / 2 + 1, kOgrenci);
    ASSERT_EQ(birinci.satir(), QStringLiteral("hazir"));
    ASSERT_EQ(ikinci.satir(), QStringLiteral("hazir"));
    birinci.basla();
    ikinci.basla();

    std::map<int, QString> sonuclar;
    for (Katip* k : {&birinci, &ikinci}) {
        for (QString s = k->satir(); s != QStringLiteral("bitti"); s = k->satir()) {
            ASSERT_FALSE(s.isEmpty()) << "a copy stopped before its end";
            const QString tur = s.section(u' ', 0, 0);
            const int no = s.section(u' ', 1, 1).section(u':', 0, 0).toInt();
            EXPECT_NE(tur, QStringLiteral("hata")) << s.toStdString();
            sonuclar[no] = tur;
        }
    }
    ASSERT_EQ(int(sonuclar.size()), kOgrenci);

    const int aySayisi =
        deger(QStringLiteral("SELECT COUNT(*) FROM AsgariUcret WHERE AsgariUcret_AyKodu > 0"))
            .toInt();
    ASSERT_GT(aySayisi, 0);
    int inen = 0;
    for (const auto& [no, tur] : sonuclar) {
        SCOPED_TRACE(no);
        const std::vector<QVariantList> satirlar =
            yil().rows(QStringLiteral("SELECT d_isletme_devamsizlik, D_toplam_devamsizlik FROM "
                                      "Ogrenci_Devamsizlik WHERE D_OgrNo = ?"),
                       {DevamsizlikAnahtarNo(QString::number(no))});
        if (tur == QStringLiteral("kilit")) {
            EXPECT_TRUE(satirlar.empty()) << "a save reported as failed left rows";
            continue;
        }
        ++inen;
        ASSERT_EQ(int(satirlar.size()), aySayisi);
        for (const QVariantList& s : satirlar) {
            EXPECT_EQ(s.at(0).toString().at(no % 28), u'X');
            EXPECT_EQ(s.at(1).toString().at(no % 28), u'X');
        }
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_Devamsizlik")).toInt(),
              inen * aySayisi);
    EXPECT_TRUE(yil().integrityOk());
    // With the busy wait, two clerks' saves wait for each other rather than fail.
    EXPECT_EQ(inen, kOgrenci);
}

// Two clerks on two computers, each with the same students' years read before the other saves
// anything, save them at the same moment, each one workplace absence a month on a day of his
// own: every month ends with both clerks' days, whichever save came first.
TEST_F(EsZamanliKayit, AnotherClerkSavingTheSameStudentsAtOnceKeepsBothClerksDays)
{
    constexpr int kOgrenci = 40;
    for (int no = 1; no <= kOgrenci; ++no)
        ogrenciEkle(kisi(QString::number(no), QStringLiteral("Ad%1").arg(no),
                         QStringLiteral("Soyad"),
                         QStringLiteral("1%1").arg(no, 10, 10, QLatin1Char('0'))));
    Katip birinci(m_klasor.path(), 1, kOgrenci, 0);
    Katip ikinci(m_klasor.path(), 1, kOgrenci, 7);
    ASSERT_EQ(birinci.satir(), QStringLiteral("hazir"));
    ASSERT_EQ(ikinci.satir(), QStringLiteral("hazir"));
    birinci.basla();
    ikinci.basla();
    for (Katip* k : {&birinci, &ikinci})
        for (QString s = k->satir(); s != QStringLiteral("bitti"); s = k->satir()) {
            ASSERT_FALSE(s.isEmpty()) << "a copy stopped before its end";
            EXPECT_TRUE(s.startsWith(QStringLiteral("tamam "))) << s.toStdString();
        }

    const int aySayisi =
        deger(QStringLiteral("SELECT COUNT(*) FROM AsgariUcret WHERE AsgariUcret_AyKodu > 0"))
            .toInt();
    for (int no = 1; no <= kOgrenci; ++no) {
        SCOPED_TRACE(no);
        const std::vector<QVariantList> aylar = yil().rows(
            QStringLiteral(
                "SELECT D_Yil, D_Ay_Kod, d_isletme_devamsizlik, D_toplam_devamsizlik FROM "
                "Ogrenci_Devamsizlik WHERE D_OgrNo = ?"),
            {DevamsizlikAnahtarNo(QString::number(no))});
        ASSERT_EQ(int(aylar.size()), aySayisi);
        for (const QVariantList& a : aylar) {
            QString beklenen(31, u' ');
            for (int gun : {no % 28 + 1, (no + 7) % 28 + 1})
                beklenen[gun - 1] = u'X';
            EXPECT_EQ(a.at(2).toString(), beklenen)
                << a.at(0).toString().toStdString() << '/' << a.at(1).toInt();
            EXPECT_EQ(a.at(3).toString(), beklenen);
        }
    }
}
