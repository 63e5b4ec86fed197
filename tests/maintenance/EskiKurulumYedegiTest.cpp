// Backups across the move from an earlier installation: that installation's own slot backup
// (Jet files) restored on a fresh data root opens through the school selection, and a root
// converted from Jet files is backed up and restored, originals and unconverted years included.
#include "tests/maintenance/YedekTestOrtami.h"

#include "core/schema/JetDonusumu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/ArjBasliklari.h"
#include "maintenance/YedekArsivi.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nuvri::test {
namespace {

const QString kDersYili = QStringLiteral("2024-2025");

class EskiKurulumYedegi : public YedekTesti {
protected:
    // A fresh data root, as a new installation has it before its first start.
    QString yeniKok(const QString& ad)
    {
        const QString kok = m_tmp.file(ad);
        QDir().mkpath(kok);
        return kok;
    }

    // Restores the archive on the root as the restore window does, keeping the question.
    GeriYuklemeSonucu geriYukle(const QString& kok, const QString& arsiv)
    {
        TumVeritabanlariniKapat();
        CalismaBaglamiKur(kok);
        m_soru = {};
        return GeriYukle(kok, arsiv, [this](const GeriYuklemeSorusu& s) {
            m_soru = s;
            return true;
        });
    }

    // The names and surnames of the open year's students, in number order.
    static QStringList ogrenciler()
    {
        QStringList adlar;
        for (const QVariantList& r : ogrenciDb().rows(QStringLiteral(
                 "SELECT Ogr_Adi, Ogr_Soyadi FROM OgrenciBilgisi ORDER BY Ogr_Numarasi")))
            adlar << r[0].toString() + u' ' + r[1].toString();
        return adlar;
    }

    // The files of the root's Data/JetOncesi (name → content).
    static QMap<QString, QByteArray> jetOncesi(const QString& kok)
    {
        QMap<QString, QByteArray> dosyalar;
        const QDir klasor(kok + QStringLiteral("/Data/JetOncesi"));
        for (const QString& ad : klasor.entryList(QDir::Files))
            dosyalar.insert(ad, oku(klasor.filePath(ad)));
        return dosyalar;
    }

    GeriYuklemeSorusu m_soru;
};

const QStringList kOgrenciler = {QStringLiteral("Öğrenci 0 Işık"), QStringLiteral("Öğrenci 1 Işık"),
                                 QStringLiteral("Öğrenci 2 Işık")};

TEST_F(EskiKurulumYedegi, TheEarlierInstallationsBackupRestoresOnAFreshRootAndItsYearOpens)
{
    const QByteArray kurum = eskiKurulumDosyasi(QStringLiteral("Kurum.mdb"));
    const QByteArray yil = eskiKurulumDosyasi(QStringLiteral("Data/OG12024.MDB"));
    ASSERT_TRUE(kurum.startsWith(QByteArray("\0\1\0\0Standard Jet DB", 19)));

    const QString kok = yeniKok(QStringLiteral("yeni kurulum"));
    const GeriYuklemeSonucu s = geriYukle(kok, eskiKurulumYedegi());
    ASSERT_EQ(s.durum, GeriYuklemeDurumu::Tamam) << s.mesaj.toStdString();
    // Asked about as what they are, put in place as they are.
    QStringList jet = m_soru.jetDosyalari;
    jet.sort();
    EXPECT_EQ(jet, (QStringList{QStringLiteral("Data/OG12024.MDB"), QStringLiteral("Kurum.mdb")}));
    EXPECT_TRUE(m_soru.degisecekler.isEmpty());
    EXPECT_EQ(oku(kok + QStringLiteral("/Kurum.mdb")), kurum);
    EXPECT_EQ(oku(kok + QStringLiteral("/Data/OG12024.MDB")), yil);

    // The start converts both and opens the year with its students; the originals are kept.
    const std::optional<QString> hata = secimleAc(kok, kDersYili, 1);
    ASSERT_FALSE(hata) << hata->toStdString();
    EXPECT_EQ(oturum().gOkulAdi, QStringLiteral("ATATÜRK MTAL"));
    EXPECT_EQ(ogrenciler(), kOgrenciler);
    EXPECT_FALSE(schema::JetDosyasiMi(kok + QStringLiteral("/Kurum.mdb")));
    EXPECT_FALSE(schema::JetDosyasiMi(kok + QStringLiteral("/Data/OG12024.MDB")));
    QList<QByteArray> saklananlar;
    for (const QByteArray& icerik : jetOncesi(kok))
        saklananlar << icerik;
    EXPECT_EQ(saklananlar.size(), 2);
    EXPECT_TRUE(saklananlar.contains(kurum));
    EXPECT_TRUE(saklananlar.contains(yil));
}

TEST_F(EskiKurulumYedegi, ABackupOfAConvertedRootRestoresByteForByteAndOpens)
{
    const QByteArray yil = eskiKurulumDosyasi(QStringLiteral("Data/OG12024.MDB"));
    const QString eski = yeniKok(QStringLiteral("donusturulmus"));
    ASSERT_EQ(geriYukle(eski, eskiKurulumYedegi()).durum, GeriYuklemeDurumu::Tamam);
    ASSERT_FALSE(secimleAc(eski, kDersYili, 1));
    // Another year the school never opened here is still a Jet file; a kept original the
    // reader would refuse, with its note, is a kept file all the same.
    yaz(eski + QStringLiteral("/Data/OG12023.MDB"), yil);
    const QString kesikAd = QStringLiteral("Data/JetOncesi/OG12019_20190910-081500.MDB");
    yaz(eski + u'/' + kesikAd, kesikJet(yil));
    yaz(eski + QStringLiteral("/Data/JetOncesi/OG12019_20190910-081500.txt"), "not");
    TumVeritabanlariniKapat();

    const YedekSonucu alinan = YedekAl(eski, YedekKlasoru(eski), 1);
    ASSERT_TRUE(alinan.basarili) << alinan.hata.toStdString();
    const QString arsiv = YedekKlasoru(eski) + QStringLiteral("/yedek1.arj");
    const QMap<QString, QByteArray> yedekteki = icerik(arjIleAc(arsiv));
    const QMap<QString, QByteArray> saklananlar = jetOncesi(eski);
    ASSERT_TRUE(saklananlar.contains(QFileInfo(kesikAd).fileName()));
    ASSERT_TRUE(saklananlar.contains(QStringLiteral("OG12019_20190910-081500.txt")));
    for (auto it = saklananlar.cbegin(); it != saklananlar.cend(); ++it)
        EXPECT_EQ(yedekteki.value(QStringLiteral("Data/JetOncesi/") + it.key()), it.value())
            << it.key().toStdString();
    EXPECT_EQ(yedekteki.value(QStringLiteral("Data/OG12023.MDB")), yil);

    const QString yeni = yeniKok(QStringLiteral("disk degisti"));
    const GeriYuklemeSonucu s = geriYukle(yeni, arsiv);
    ASSERT_EQ(s.durum, GeriYuklemeDurumu::Tamam) << s.mesaj.toStdString();
    EXPECT_EQ(m_soru.jetDosyalari, QStringList{QStringLiteral("Data/OG12023.MDB")});
    const QMap<QString, QByteArray> geriYuklenen = icerik(yeni);
    for (auto it = yedekteki.cbegin(); it != yedekteki.cend(); ++it)
        EXPECT_EQ(geriYuklenen.value(it.key()), it.value()) << it.key().toStdString();

    // Both years open: the converted one as it is, the Jet one converted at its first choice.
    const std::optional<QString> hata = secimleAc(yeni, kDersYili, 1);
    ASSERT_FALSE(hata) << hata->toStdString();
    EXPECT_EQ(ogrenciler(), kOgrenciler);
    EXPECT_EQ(jetOncesi(yeni), saklananlar);
    const std::optional<QString> oncekiYil =
        secimleAc(yeni, QStringLiteral("2023-2024"), 1, QStringLiteral("ATATÜRK MTAL"));
    ASSERT_FALSE(oncekiYil) << oncekiYil->toStdString();
    EXPECT_EQ(ogrenciler(), kOgrenciler);
    QMap<QString, QByteArray> eklenen = jetOncesi(yeni);
    for (const QString& ad : saklananlar.keys())
        eklenen.remove(ad);
    ASSERT_EQ(eklenen.size(), 1);
    EXPECT_TRUE(eklenen.firstKey().startsWith(QStringLiteral("OG12023_")));
    EXPECT_EQ(eklenen.first(), yil);
}

// The earlier installation's archive lists its members -rw-r--r--: restored over the files of
// a root, Kurum.mdb and the year file take the mode and group of the files they replace, and
// those are kept with theirs.
TEST_F(EskiKurulumYedegi, ItsFilesTakeTheModeAndGroupOfTheFilesTheyReplace)
{
    const QStringList dosyalar = {QStringLiteral("Kurum.mdb"), QStringLiteral("Data/OG12024.MDB")};
    for (const KipVeGrup& once : OzelVeGrubunKipleri()) {
        SCOPED_TRACE(testing::PrintToString(once));
        for (const QString& d : dosyalar)
            KipVeGrupVer(yol(d), once);
        const UmaskKapsami maske(022);
        const GeriYuklemeSonucu s = geriYukle(kok(), eskiKurulumYedegi());
        ASSERT_EQ(s.durum, GeriYuklemeDurumu::Tamam) << s.mesaj.toStdString();
        for (const QString& d : dosyalar) {
            EXPECT_EQ(oku(yol(d)), eskiKurulumDosyasi(d)) << d.toStdString();
            EXPECT_EQ(DosyaKipVeGrubu(yol(d)), once) << d.toStdString();
            EXPECT_EQ(DosyaKipVeGrubu(s.oncekiKlasor + u'/' + d), once) << "kept " << d.toStdString();
        }
    }
}

} // namespace
} // namespace nuvri::test
