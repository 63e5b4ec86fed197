// The restore journal: the files of a backup replace the data files, the replaced ones kept
// aside; a restore cut off is finished or undone at the next start, unless another computer
// still holds it; the school selection never creates a year database such a restore holds.
// The kill test of a whole restore is in the maintenance tests.
#include "core/startup/GeriYuklemeGunlugu.h"
#include "core/lib/GeciciIsKlasoru.h"
#include "core/schema/KurumGuncelle.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/KurumSecimi.h"
#include "platform/db/Database.h"
#include "tests/core/shell/ShellFixture.h"
#include "tests/platform/db/BaskaKopya.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSysInfo>

#include <chrono>
#include <filesystem>
#include <stdexcept>

using namespace nuvri;

namespace {

struct Kesinti : std::runtime_error {
    Kesinti() : std::runtime_error("kesildi") {}
};

class GeriYuklemeGunlugu : public test::ShellTest {
protected:
    void TearDown() override
    {
        GeriYuklemeAdimKancasiKur({});
        ShellTest::TearDown();
    }

    QString kok() const { return m_tmp.path(); }
    QString yol(const QString& goreli) const { return m_tmp.file(goreli); }

    static void yaz(const QString& yol, const QByteArray& icerik)
    {
        QDir().mkpath(QFileInfo(yol).absolutePath());
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
    }
    static QByteArray oku(const QString& yol)
    {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
    }

    // Three data files, two there now: the year database (with an engine journal left beside
    // it), a photo, and a database the backup brings anew.
    const QStringList m_hedefler{QStringLiteral("Data/OG12024.MDB"), QStringLiteral("Data/ResimOgrenci/1/2024-2025/1.jpg"),
                                 QStringLiteral("Data/OG22024.MDB")};

    void eskiDosyalariYaz()
    {
        yaz(yol(m_hedefler[0]), "eski-0");
        yaz(yol(m_hedefler[0] + QStringLiteral("-journal")), "eski-gunluk");
        yaz(yol(m_hedefler[1]), "eski-1");
    }

    QList<YerineKonacakDosya> yenileriHazirla()
    {
        QList<YerineKonacakDosya> dosyalar;
        for (qsizetype i = 0; i < m_hedefler.size(); ++i) {
            const QString yeni = yol(QStringLiteral("Yedek/.acilis/") + m_hedefler[i]);
            yaz(yeni, "yeni-" + QByteArray::number(i));
            dosyalar.append({yeni, yol(m_hedefler[i])});
        }
        return dosyalar;
    }

    // "eski", "yeni", or what is mixed.
    QString durum() const
    {
        QStringList eski;
        QStringList yeni;
        for (qsizetype i = 0; i < m_hedefler.size(); ++i) {
            const QByteArray b = oku(yol(m_hedefler[i]));
            (b == "yeni-" + QByteArray::number(i) ? yeni : eski) << QString::fromUtf8(b);
        }
        if (yeni.size() == m_hedefler.size() && !QFileInfo::exists(yol(m_hedefler[0] + QStringLiteral("-journal"))))
            return QStringLiteral("yeni");
        if (eski == QStringList({QStringLiteral("eski-0"), QStringLiteral("eski-1"), QStringLiteral("<yok>")}) &&
            oku(yol(m_hedefler[0] + QStringLiteral("-journal"))) == "eski-gunluk")
            return QStringLiteral("eski");
        return QStringLiteral("karışık: ") + (eski + yeni).join(u',');
    }

    QString islemKlasoru() const
    {
        const QStringList l = QDir(yol(QStringLiteral("Yedek/GeriYukleme"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return l.size() == 1 ? yol(QStringLiteral("Yedek/GeriYukleme/") + l.first()) : QString();
    }

    // A restore cut off at the step, as if this computer had stopped there.
    void kesikGeriYukleme(int adim)
    {
        GeriYuklemeAdimKancasiKur([adim](int n) {
            if (n == adim)
                throw Kesinti();
        });
        EXPECT_THROW(GunlukleYerineKoy(kok(), QStringLiteral("yedek3.arj"), yenileriHazirla()), Kesinti);
        GeriYuklemeAdimKancasiKur({});
    }

    // Makes the cut-off restore another computer's, holding its lock `yas` seconds ago.
    void baskaBilgisayarinYap(int yas)
    {
        const QString klasor = islemKlasoru();
        ASSERT_FALSE(klasor.isEmpty());
        QFile g(klasor + QStringLiteral("/gunluk.json"));
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        QJsonObject o = QJsonDocument::fromJson(g.readAll()).object();
        g.close();
        o[QStringLiteral("bilgisayar")] = QStringLiteral("muhasebe-pc");
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(QJsonDocument(o).toJson());
        g.close();
        QFile kilit(klasor + QStringLiteral("/kilit"));
        ASSERT_TRUE(kilit.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kilit.write("4242\nnuvri\nmuhasebe-pc-" + QSysInfo::machineHostName().toUtf8() + "\nx\ny\n");
        ASSERT_TRUE(kilit.flush());
        ASSERT_TRUE(kilit.setFileTime(QDateTime::currentDateTime().addSecs(-yas), QFileDevice::FileModificationTime));
    }
};

}  // namespace

TEST_F(GeriYuklemeGunlugu, TheBackupsFilesReplaceTheDataFilesAndTheReplacedOnesAreKept)
{
    eskiDosyalariYaz();
    const GunlukluDegisimSonucu s = GunlukleYerineKoy(kok(), QStringLiteral("yedek3.arj"), yenileriHazirla());
    ASSERT_TRUE(s.tamam) << s.hata.toStdString();
    EXPECT_EQ(durum(), QStringLiteral("yeni"));
    ASSERT_TRUE(s.oncekiKlasor.startsWith(yol(QStringLiteral("Yedek/GeriAlmaOncesi/"))));
    EXPECT_EQ(oku(s.oncekiKlasor + u'/' + m_hedefler[0]), "eski-0");
    // The engine's journal of the old file went aside with it, never to be played into the new.
    EXPECT_EQ(oku(s.oncekiKlasor + u'/' + m_hedefler[0] + QStringLiteral("-journal")), "eski-gunluk");
    EXPECT_EQ(oku(s.oncekiKlasor + u'/' + m_hedefler[1]), "eski-1");
    EXPECT_FALSE(QFileInfo::exists(s.oncekiKlasor + u'/' + m_hedefler[2]));
    EXPECT_FALSE(QFileInfo::exists(yol(QStringLiteral("Yedek/GeriYukleme"))));
    EXPECT_TRUE(YarimKalanGeriYuklemeleriBitir(kok()).isEmpty());

    // A second restore within the same second keeps its own folder of replaced files.
    const GunlukluDegisimSonucu ikinci = GunlukleYerineKoy(kok(), QStringLiteral("yedek4.arj"), yenileriHazirla());
    ASSERT_TRUE(ikinci.tamam) << ikinci.hata.toStdString();
    EXPECT_NE(ikinci.oncekiKlasor, s.oncekiKlasor);
    EXPECT_EQ(oku(s.oncekiKlasor + u'/' + m_hedefler[0]), "eski-0");
}

TEST_F(GeriYuklemeGunlugu, AMoveThatFailsPutsEveryFileBack)
{
    eskiDosyalariYaz();
    // The new database cannot be placed: a file stands where its folder would go.
    QList<YerineKonacakDosya> dosyalar = yenileriHazirla();
    yaz(yol(QStringLiteral("Data/Yeni")), "bir dosya");
    const QString engelli = yol(QStringLiteral("Yedek/.acilis/engel.MDB"));
    yaz(engelli, "yeni-engel");
    dosyalar.append({engelli, yol(QStringLiteral("Data/Yeni/OG32024.MDB"))});
    const GunlukluDegisimSonucu s = GunlukleYerineKoy(kok(), QStringLiteral("yedek3.arj"), dosyalar);
    EXPECT_FALSE(s.tamam);
    EXPECT_TRUE(s.dosyalarOncekiGibi);
    EXPECT_TRUE(s.hata.contains(QStringLiteral("Data/Yeni"))) << s.hata.toStdString();
    EXPECT_EQ(durum(), QStringLiteral("eski"));
    EXPECT_FALSE(QFileInfo::exists(yol(QStringLiteral("Yedek/GeriYukleme"))));
    EXPECT_TRUE(YarimKalanGeriYuklemeleriBitir(kok()).isEmpty());
}

TEST_F(GeriYuklemeGunlugu, AnotherComputersRestoreIsLeftToItWhileItHoldsItsLock)
{
    // The restore was cut off after the year database had been set aside.
    eskiDosyalariYaz();
    kesikGeriYukleme(6);
    ASSERT_FALSE(QFileInfo::exists(yol(m_hedefler[0])));
    baskaBilgisayarinYap(60);
    TumVeritabanlariniKapat();

    const QList<YarimGeriYukleme> suruyor = YarimKalanGeriYuklemeleriBitir(kok());
    ASSERT_EQ(suruyor.size(), 1);
    EXPECT_EQ(suruyor[0].sonuc, YarimGeriYukleme::Sonuc::BaskasiSuruyor);
    EXPECT_TRUE(suruyor[0].mesaj.contains(QStringLiteral("muhasebe-pc bilgisayarında"))) << suruyor[0].mesaj.toStdString();
    EXPECT_TRUE(suruyor[0].mesaj.contains(QStringLiteral("yedek3.arj")));
    EXPECT_FALSE(QFileInfo::exists(yol(m_hedefler[0])));

    // Meanwhile the selection never makes an empty year database in the held one's place.
    const std::optional<QString> tutulan = GeriYuklemeninBekledigiDosya(kok(), yol(m_hedefler[0]));
    ASSERT_TRUE(tutulan.has_value());
    EXPECT_TRUE(tutulan->contains(QStringLiteral("muhasebe-pc"))) << tutulan->toStdString();
    EXPECT_FALSE(GeriYuklemeninBekledigiDosya(kok(), yol(m_hedefler[1])).has_value()) << "it is there";
    schema::KurumVeritabaniGuncelle();
    const KurumSecimiSonucu secim =
        KurumSecimiTamamla(QStringLiteral("2024-2025"), 1, QStringLiteral("Okul"), {QStringLiteral("1")});
    EXPECT_FALSE(secim.tamam());
    EXPECT_TRUE(secim.mesaj.contains(QStringLiteral("muhasebe-pc"))) << secim.mesaj.toStdString();
    EXPECT_FALSE(QFileInfo::exists(yol(m_hedefler[0])));
    TumVeritabanlariniKapat();

    // A lock no one has renewed for longer than any restore takes: that computer stopped, and
    // this one finishes its restore.
    baskaBilgisayarinYap(11 * 60);
    const QList<YarimGeriYukleme> biten = YarimKalanGeriYuklemeleriBitir(kok());
    ASSERT_EQ(biten.size(), 1);
    EXPECT_EQ(biten[0].sonuc, YarimGeriYukleme::Sonuc::Tamamlandi) << biten[0].mesaj.toStdString();
    EXPECT_TRUE(biten[0].mesaj.startsWith(QStringLiteral("Yarım kalan geri yükleme tamamlandı")));
    EXPECT_EQ(durum(), QStringLiteral("yeni"));
    EXPECT_FALSE(QFileInfo::exists(yol(QStringLiteral("Yedek/GeriYukleme"))));
    EXPECT_FALSE(GeriYuklemeninBekledigiDosya(kok(), yol(QStringLiteral("Data/OG92024.MDB"))).has_value());
}

TEST_F(GeriYuklemeGunlugu, ARestoreCutOffBeforeItChangedAFileIsUndoneAndSaysSo)
{
    eskiDosyalariYaz();
    // Steps 0 to 2 move the backup's files into the restore's folder, step 3 writes the
    // journal, step 4 would set the first file aside.
    kesikGeriYukleme(4);
    const QList<YarimGeriYukleme> sonuclar = YarimKalanGeriYuklemeleriBitir(kok());
    ASSERT_EQ(sonuclar.size(), 1);
    EXPECT_EQ(sonuclar[0].sonuc, YarimGeriYukleme::Sonuc::GeriAlindi);
    EXPECT_TRUE(sonuclar[0].mesaj.contains(QStringLiteral("henüz hiçbir veri dosyasını değiştirmemişti")));
    EXPECT_EQ(durum(), QStringLiteral("eski"));

    // Cut off before its journal: nothing to say, and nothing of it stays.
    kesikGeriYukleme(1);
    EXPECT_TRUE(YarimKalanGeriYuklemeleriBitir(kok()).isEmpty());
    EXPECT_EQ(durum(), QStringLiteral("eski"));
    EXPECT_FALSE(QFileInfo::exists(yol(QStringLiteral("Yedek/GeriYukleme"))));
}

TEST_F(GeriYuklemeGunlugu, ADatabaseAnotherCopyHasOpenIsNotReplacedUntilItIsClosed)
{
    // The year database is a real one, open in another copy of the program.
    eskiDosyalariYaz();
    QFile::remove(yol(m_hedefler[0]));
    QFile::remove(yol(m_hedefler[0] + QStringLiteral("-journal")));
    {
        db::Database vt = db::Database::open(yol(m_hedefler[0]), db::OpenMode::Create);
        vt.execute(QStringLiteral("CREATE TABLE kullanici (ad TEXT)"));
    }
    const QByteArray once = oku(yol(m_hedefler[0]));
    const QList<YerineKonacakDosya> dosyalar = yenileriHazirla();
    test::BaskaKopya kopya(QStringLiteral("acik"), yol(m_hedefler[0]));
    ASSERT_EQ(kopya.satir(), QStringLiteral("acik"));

    const GunlukluDegisimSonucu s = GunlukleYerineKoy(kok(), QStringLiteral("yedek3.arj"), dosyalar);
    EXPECT_FALSE(s.tamam);
    EXPECT_TRUE(s.baskaYerdeAcik);
    EXPECT_TRUE(s.dosyalarOncekiGibi);
    EXPECT_TRUE(s.hata.startsWith(BaskaYerdeAcikDosyaMetni())) << s.hata.toStdString();
    EXPECT_TRUE(s.hata.contains(QStringLiteral("OG12024.MDB dosyası başka bir bilgisayarda ya da programda açık")))
        << s.hata.toStdString();
    // Nothing changed: the data files, the backup's files where they were, no journal.
    EXPECT_EQ(oku(yol(m_hedefler[0])), once);
    EXPECT_EQ(oku(yol(m_hedefler[1])), "eski-1");
    EXPECT_FALSE(QFileInfo::exists(yol(m_hedefler[2])));
    for (const YerineKonacakDosya& d : dosyalar)
        EXPECT_TRUE(QFileInfo::exists(d.yeni)) << d.yeni.toStdString();
    EXPECT_FALSE(QFileInfo::exists(yol(QStringLiteral("Yedek/GeriYukleme"))));
    EXPECT_FALSE(QFileInfo::exists(yol(QStringLiteral("Yedek/GeriAlmaOncesi"))));

    // Closed there, the restore runs.
    kopya.birak();
    const GunlukluDegisimSonucu sonra = GunlukleYerineKoy(kok(), QStringLiteral("yedek3.arj"), dosyalar);
    ASSERT_TRUE(sonra.tamam) << sonra.hata.toStdString();
    EXPECT_EQ(oku(yol(m_hedefler[0])), "yeni-0");
    EXPECT_EQ(oku(yol(m_hedefler[2])), "yeni-2");
}

TEST_F(GeriYuklemeGunlugu, AStartFinishesACutOffRestoreOnlyWhileNoOtherCopyHoldsItsDatabases)
{
    // Cut off after the year database was replaced, before the photo was: another copy holds the
    // new year database alone (its maintenance, on another computer).
    eskiDosyalariYaz();
    kesikGeriYukleme(8);
    ASSERT_EQ(oku(yol(m_hedefler[0])), "yeni-0");
    ASSERT_FALSE(QFileInfo::exists(yol(m_hedefler[1])));
    const QString islem = islemKlasoru();
    ASSERT_FALSE(islem.isEmpty());
    test::BaskaKopya kopya(QStringLiteral("tek"), yol(m_hedefler[0]));
    ASSERT_EQ(kopya.satir(), QStringLiteral("tek"));

    const QList<YarimGeriYukleme> bekleyen = YarimKalanGeriYuklemeleriBitir(kok());
    ASSERT_EQ(bekleyen.size(), 1);
    EXPECT_EQ(bekleyen[0].sonuc, YarimGeriYukleme::Sonuc::Basarisiz);
    EXPECT_TRUE(bekleyen[0].mesaj.contains(BaskaYerdeAcikDosyaMetni())) << bekleyen[0].mesaj.toStdString();
    EXPECT_TRUE(bekleyen[0].mesaj.contains(QStringLiteral("OG12024.MDB"))) << bekleyen[0].mesaj.toStdString();
    EXPECT_EQ(oku(yol(m_hedefler[0])), "yeni-0");
    EXPECT_FALSE(QFileInfo::exists(yol(m_hedefler[1])));
    EXPECT_TRUE(QFileInfo::exists(islem + QStringLiteral("/gunluk.json")));

    kopya.birak();
    const QList<YarimGeriYukleme> biten = YarimKalanGeriYuklemeleriBitir(kok());
    ASSERT_EQ(biten.size(), 1);
    EXPECT_EQ(biten[0].sonuc, YarimGeriYukleme::Sonuc::Tamamlandi) << biten[0].mesaj.toStdString();
    EXPECT_EQ(durum(), QStringLiteral("yeni"));
}

// The work folders a backup, a restore or the online backup leaves when its program is killed
// (each a whole copy of the data) go at the next start; a live one's stays, on this computer or
// another, and so does whatever is not such a folder.
TEST_F(GeriYuklemeGunlugu, AStartRemovesTheWorkFoldersOfKilledBackupsAndRestoresButNotLiveOnes)
{
    const auto sirali = [](QStringList adlar) {
        adlar.sort();
        return adlar;
    };
    const auto gizliler = [&](const QString& klasor) {
        return sirali(QDir(yol(klasor))
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                          .filter(QRegularExpression(QStringLiteral("^\\."))));
    };
    // Left by programs that are gone: folders with their lock files (nobody holds them), a lock
    // file whose folder was never made, and a folder of an earlier version without a lock that
    // has not changed for two days.
    for (const char* birakilan :
         {"Yedek/.acilis-a1B2c3", "Yedek/.hazirlik-zz9900", "Data/.cevrimici-Qw3rty"}) {
        yaz(yol(QString::fromLatin1(birakilan)) + QStringLiteral("/Data/OG12024.MDB"), "kopya");
        yaz(yol(QString::fromLatin1(birakilan)) + QStringLiteral("-kilit"), "");
    }
    yaz(yol(QStringLiteral("Yedek/.acilis-k0k0k0-kilit")), "");
    const QString eski = yol(QStringLiteral("Data/.cevrimici-eski00"));
    yaz(eski + QStringLiteral("/OG12024.MDB"), "kopya");
    std::filesystem::last_write_time(
        eski.toStdString(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));

    // Live: a restore's and a download's folders whose programs still work (their locks held);
    // an earlier version's folder of today, which may still be at work; names of no work folder.
    {
        const GeciciIsKlasoru acilis(yol(QStringLiteral("Yedek")), QStringLiteral(".acilis"));
        const GeciciIsKlasoru indirme(yol(QStringLiteral("Data")), QStringLiteral(".cevrimici"));
        ASSERT_TRUE(acilis.isValid()) << acilis.errorString().toStdString();
        ASSERT_TRUE(indirme.isValid()) << indirme.errorString().toStdString();
        yaz(acilis.filePath(QStringLiteral("Data/OG12024.MDB")), "canlı");
        yaz(indirme.filePath(QStringLiteral("acilan/OG12024.MDB")), "canlı");
        const QString acilisAdi = QFileInfo(acilis.path()).fileName();
        const QString indirmeAdi = QFileInfo(indirme.path()).fileName();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\.acilis-[A-Za-z0-9]{6}$"))
                        .match(acilisAdi)
                        .hasMatch())
            << acilisAdi.toStdString();
        for (const char* baska :
             {"Yedek/.acilis-bugun1/x.mdb", "Yedek/.acilis-uzunad12/x", "Yedek/acilis-abc123/x",
              "Yedek/.acilis/x", "Data/.baska-abc123/x"})
            yaz(yol(QString::fromLatin1(baska)), "kalır");

        EXPECT_TRUE(YarimKalanGeriYuklemeleriBitir(kok()).isEmpty());
        EXPECT_EQ(
            gizliler(QStringLiteral("Yedek")),
            sirali({QStringLiteral(".acilis"), acilisAdi, acilisAdi + QStringLiteral("-kilit"),
                    QStringLiteral(".acilis-bugun1"), QStringLiteral(".acilis-uzunad12")}));
        EXPECT_EQ(gizliler(QStringLiteral("Data")),
                  sirali({QStringLiteral(".baska-abc123"), indirmeAdi,
                          indirmeAdi + QStringLiteral("-kilit")}));
        EXPECT_TRUE(QFileInfo::exists(yol(QStringLiteral("Yedek/acilis-abc123/x"))));
        EXPECT_EQ(oku(acilis.filePath(QStringLiteral("Data/OG12024.MDB"))), "canlı");
        EXPECT_EQ(oku(indirme.filePath(QStringLiteral("acilan/OG12024.MDB"))), "canlı");
    }
    // Ended, each takes its folder and its lock with it.
    EXPECT_EQ(gizliler(QStringLiteral("Yedek")),
              (QStringList{QStringLiteral(".acilis"), QStringLiteral(".acilis-bugun1"),
                           QStringLiteral(".acilis-uzunad12")}));
    EXPECT_EQ(gizliler(QStringLiteral("Data")), QStringList{QStringLiteral(".baska-abc123")});
}
