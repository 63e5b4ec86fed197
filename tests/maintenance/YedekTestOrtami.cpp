/*
 * Builds the data root that the backup tests run on, starts the program's databases on it, and
 * reads or makes archives with the arj command. The session and the open databases are global
 * state: SetUp fills them, secimleAc replaces them, and TearDown closes and empties them, so no
 * test depends on the one before. Helpers that unpack or pack take a new numbered folder below the
 * temporary folder for each call. The archiver and the locking script run as separate processes
 * and are waited for, with a time limit.
 */
#include "tests/maintenance/YedekTestOrtami.h"

#include "core/schema/KurumGuncelle.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Kullanicilar.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/YedekArsivi.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>

namespace nuvri::test {

// The result has 9192 bytes. A shorter input would come back whole, since left() gives no more
// than there is, so the source must be longer than that.
QByteArray kesikJet(const QByteArray& jet)
{
    // Two whole pages and a part of the third: no whole number of pages.
    return jet.left(2 * 4096 + 1000);
}

std::optional<QString> secimleAc(const QString& kok, const QString& dersYili, int okulNo, const QString& okulAdi)
{
    // The order matters: the databases of the old session are closed before the session that
    // describes them is emptied, and the root is set before anything asks for a path.
    TumVeritabanlariniKapat();
    oturum() = OturumBilgisi{};
    CalismaBaglamiKur(kok);
    try {
        const schema::KurumGuncellemeSonucu kurum = schema::KurumVeritabaniGuncelle();
        if (!kurum.hatalar.isEmpty())
            return kurum.hatalar.join(u'\n');
        // A number the year's list does not hold gives an empty name, which is passed on as it is.
        const QString ad = okulAdi.isEmpty() ? OkulListesi(kurumDb(), dersYili).value(okulNo) : okulAdi;
        // The date is a day within the chosen year instead of today: "2024-2025" gives 2024 + 1,
        // so 15 March 2025.
        const KurumSecimiSonucu sonuc = KurumSecimiTamamla(dersYili, okulNo, ad, {QString::number(okulNo)},
                                                           QDate(dersYili.left(4).toInt() + 1, 3, 15));
        if (!sonuc.tamam())
            return sonuc.mesaj;
        const QStringList sonraki = SecimSonrasiIslemler();
        if (!sonraki.isEmpty())
            return sonraki.join(u'\n');
    } catch (const db::Error& e) {
        // The failure paths close nothing themselves. The next call starts by closing what is
        // open, and TearDown does the same.
        return e.message();
    }
    return std::nullopt;
}

// Replaces an existing file. The ASSERT leaves only this function, so a caller goes on after a
// failed open, with the test already marked as failed.
void yaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// BEGIN IMMEDIATE takes the write lock at once instead of at the first write, and the line is
// printed only after that. Waiting for output therefore means waiting for the lock. The script
// then blocks on its input, which keeps the transaction open.
BaskaSurecKilidi::BaskaSurecKilidi(const QString& yol)
{
    m_surec.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-c"),
                   QStringLiteral("import sqlite3, sys\n"
                                  "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                  "c.execute('BEGIN IMMEDIATE')\n"
                                  "print('tutuluyor', flush=True)\n"
                                  "sys.stdin.read()\n"),
                   yol});
    EXPECT_TRUE(m_surec.waitForReadyRead(10000)) << "the locking process did not start";
}

// Closing the input ends the script's read, and the process exits without a commit, which drops
// the lock. The wait makes sure it is gone before the test goes on.
BaskaSurecKilidi::~BaskaSurecKilidi()
{
    m_surec.closeWriteChannel();
    m_surec.waitForFinished(10000);
}

namespace {

// The seed sets the colour, so each picture has its own bytes and a mix-up of files shows: seed 1
// gives (40, 90, 199), seed 5 gives (200, 90, 195).
QByteArray resim(int tohum, const char* bicim)
{
    QImage im(40, 30, QImage::Format_RGB32);
    im.fill(QColor(tohum * 40 % 256, 90, 200 - tohum));
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    im.save(&tampon, bicim);
    return b;
}

}  // namespace

void YedekTesti::SetUp()
{
    // The space and the Turkish letter put every path of the tests through quoting and encoding.
    m_kok = m_tmp.file(QStringLiteral("Okul Verileri Şube"));
    QDir().mkpath(m_kok);
    CalismaBaglamiKur(m_kok);
    OturumBilgisi& o = oturum();
    o.gDersYili = QStringLiteral("2024-2025");
    o.gKullaniciAdi = QStringLiteral("yonetici");
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    // Two schools; the second's file is named in lower case, as older installations did.
    schema::YeniYilVeritabani(YilVeritabaniYolu(QStringLiteral("2"), o.gDersYili));
    QFile::rename(YilVeritabaniYolu(QStringLiteral("2"), o.gDersYili), yol(QStringLiteral("Data/og22024.mdb")));
    // Set before the call without arguments, which has to take the school and year from the
    // session.
    o.gOkulNo = QStringLiteral("1");
    schema::YeniYilVeritabani(YilVeritabaniYolu());
    VeritabaniAc();
    // The user exists only in school 1's database for 2024-2025, so a password check needs the
    // session to point there. It is closed again, so tests start with no year database open.
    KullaniciEkle(ogrenciDb(), o.gKullaniciAdi, kSifre);
    VeritabaniKapat();
    yaz(yol(QStringLiteral("Data/Resim/1/2024/101.jpg")), resim(1, "JPG"));
    yaz(yol(QStringLiteral("Data/Resim/1/2024/102.JPG")), resim(2, "JPG"));
    yaz(yol(QStringLiteral("Data/Resim/2/2024/7.jpg")), resim(3, "JPG"));
    yaz(yol(QStringLiteral("Logo.BMP")), resim(4, "BMP"));
    yaz(yol(QStringLiteral("Data/Resim/2/logo.bmp")), resim(5, "BMP"));
    // Not data files, and earlier backups: never packed.
    yaz(yol(QStringLiteral("Notlar.txt")), "not");
    yaz(yol(QStringLiteral("Yedek/eski.MDB")), "eski");
    // The folder name is spelled in both cases, so leaving it out must not depend on case.
    yaz(yol(QStringLiteral("yedek/Alt/resim.jpg")), "eski");
    ArsivciPrograminiAyarla(QStringLiteral("arj"));
}

void YedekTesti::TearDown()
{
    // Closed here, while the folder still exists: the temporary folder is a member and goes only
    // after TearDown.
    TumVeritabanlariniKapat();
    ArsivciPrograminiAyarla(QStringLiteral("arj"));
    oturum() = OturumBilgisi();
    oturum().gProgramYolu = m_kok;
}

QMap<QString, QByteArray> YedekTesti::icerik(const QString& klasor)
{
    QMap<QString, QByteArray> sonuc;
    QDirIterator it(klasor, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir kokKlasor(klasor);
    while (it.hasNext()) {
        const QString dosya = it.next();
        const QString goreli = kokKlasor.relativeFilePath(dosya);
        // Only the first part of the path counts: "Yedek/eski.MDB" is left out, while a folder of
        // that name deeper down would be included.
        if (goreli.section(QLatin1Char('/'), 0, 0).compare(QStringLiteral("yedek"), Qt::CaseInsensitive) == 0)
            continue;
        // Who has a database open (the hidden ".<file>-kilit" beside it) is no data: one left
        // by a copy that was killed means nothing.
        if (it.fileName().startsWith(u'.') && it.fileName().endsWith(QStringLiteral("-kilit")))
            continue;
        QFile f(dosya);
        f.open(QIODevice::ReadOnly);
        sonuc.insert(goreli, f.readAll());
    }
    return sonuc;
}

QString YedekTesti::arjIleAc(const QString& arsiv)
{
    const QString klasor = m_tmp.file(QStringLiteral("acilan%1").arg(++m_sayac));
    QDir().mkpath(klasor);
    QProcess p;
    p.setWorkingDirectory(klasor);
    // The archiver unpacks into its working folder. The -y switch answers its prompts, so it does
    // not wait for input.
    p.start(QStringLiteral("arj"), {QStringLiteral("x"), QStringLiteral("-y"), arsiv});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    return klasor;
}

QString YedekTesti::eskiKurulumYedegi()
{
    return sourceDir() + QStringLiteral("/tests/fixtures/maintenance/old_install_yedek1.arj");
}

QByteArray YedekTesti::eskiKurulumDosyasi(const QString& goreli)
{
    // Unpacks the archive again at each call. The path must be spelled as in the archive; a wrong
    // one gives an empty array, not an error.
    return oku(arjIleAc(eskiKurulumYedegi()) + u'/' + goreli);
}

QString YedekTesti::arjIleYap(const QMap<QString, QByteArray>& dosyalar)
{
    const QString klasor = m_tmp.file(QStringLiteral("kaynak%1").arg(++m_sayac));
    QStringList adlar;
    for (auto it = dosyalar.cbegin(); it != dosyalar.cend(); ++it) {
        yaz(klasor + QLatin1Char('/') + it.key(), it.value());
        adlar << it.key();
    }
    // The counter is not raised again, so kaynak3 belongs to yapilan3.arj. The archive lies
    // outside the folder it is made from.
    const QString arsiv = m_tmp.file(QStringLiteral("yapilan%1.arj").arg(m_sayac));
    QProcess p;
    p.setWorkingDirectory(klasor);
    p.start(QStringLiteral("arj"), QStringList{QStringLiteral("a"), QStringLiteral("-y"), arsiv} + adlar);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    return arsiv;
}

}  // namespace nuvri::test
