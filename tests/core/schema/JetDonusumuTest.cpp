// An earlier installation's folder of Jet files: Kurum.mdb of an older layout, a year database
// of the current layout and a school year in the four-file layout. Started on, it ends with the
// very databases the same data gives as files of today's format, the originals kept. A file the
// reader refuses keeps its year closed and is left as it was.
#include "tests/core/schema/GocOrtami.h"
#include "tests/core/schema/VeritabaniDokumu.h"

#include "core/schema/JetDonusumu.h"
#include "core/schema/KurumGuncelle.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/jet/JetKaynagi.h"
#include "tests/platform/db/BaskaKopya.h"
#include "tests/support/JetIkizi.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <optional>

namespace nuvri::test {
namespace {

const QString kDersYili = QStringLiteral("2015-2016");

QByteArray dosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool sqliteDosyasi(const QString& yol)
{
    return dosyaIcerigi(yol).startsWith("SQLite format 3");
}

// The start on a data root as the program makes it: the institution database at the selection
// window's load, school 1 of the year at its OK (every school of the year upgraded), then the
// repairs after the selection. The messages shown, if any.
QStringList baslat(const QString& kok, ui::ScriptedDialogs& dialoglar)
{
    TumVeritabanlariniKapat();
    oturum() = OturumBilgisi{};
    CalismaBaglamiKur(kok);
    const int once = int(dialoglar.messages().size());
    schema::KurumVeritabaniGuncelle();
    const KurumSecimiSonucu sonuc =
        KurumSecimiTamamla(kDersYili, 1, QStringLiteral("Deneme MTAL"),
                           {QStringLiteral("1"), QStringLiteral("2")}, QDate(2016, 3, 15));
    QStringList mesajlar;
    if (!sonuc.tamam())
        mesajlar << sonuc.mesaj;
    else
        mesajlar << SecimSonrasiIslemler();
    for (int i = once; i < int(dialoglar.messages().size()); ++i)
        mesajlar << dialoglar.messages()[size_t(i)].message.text;
    TumVeritabanlariniKapat();
    return mesajlar;
}

QString dokum(const QString& yol)
{
    db::Database vt = db::Database::open(yol, db::OpenMode::ReadOnly);
    return veritabaniDokumu(vt);
}

// The lines of one dump the other lacks, each marked with the side that has it.
std::string farklar(const QString& jet, const QString& bugunku)
{
    const QStringList a = jet.split(QLatin1Char('\n'));
    const QStringList b = bugunku.split(QLatin1Char('\n'));
    QString metin;
    for (const QString& s : a)
        if (!b.contains(s))
            metin += QStringLiteral("jet:     ") + s + QLatin1Char('\n');
    for (const QString& s : b)
        if (!a.contains(s))
            metin += QStringLiteral("bugünkü: ") + s + QLatin1Char('\n');
    return metin.toStdString();
}

class JetDonusumuTest : public GocOrtami {
protected:
    // The Jet file the database at `yol` would be, made from it.
    static QByteArray jetHali(const QString& yol)
    {
        db::Database vt = db::Database::open(yol);
        return jet4Dosyasi(jetIkizi(vt));
    }
    // School 1's year database of the year replaced by its Jet file, the databases closed: what
    // the earlier installation left. The Jet file's bytes.
    QByteArray yilDosyasiniJetYap()
    {
        TumVeritabanlariniKapat();
        const QString yol = YilVeritabaniYolu(QStringLiteral("1"), kDersYili);
        const QByteArray jet = jetHali(yol);
        EXPECT_TRUE(QFile::remove(yol));
        dosyayaYaz(yol, jet);
        return jet;
    }
    // Writes `icerik` as the whole file at `yol`.
    static void dosyayaYaz(const QString& yol, const QByteArray& icerik)
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
    }

    // School 1 of 2015-2016 in the four-file layout, school 2 in the current layout with values
    // of every kind, and Kurum.mdb of an older layout: the folder an earlier installation leaves,
    // as files of today's format.
    void eskiKurulumKur()
    {
        dortDosyaDuzeniKur();
        db::Database& kurum = kurumDb();
        for (const char* t : {"BYN_SBT", "BEYANNAME_MUKELLEF"})
            kurum.dropTable(QString::fromLatin1(t));
        // The bank list with gaps: the counter goes on after the highest number.
        kurum.execute(QStringLiteral("DELETE FROM Bankalar WHERE Banka_ID IN (3, 4)"));
        kurum.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES "
                                     "('1', 'Deneme MTAL', ?), "
                                     "('2', 'İkinci Okul', ?)"),
                      {kDersYili, kDersYili});
        TumVeritabanlariniKapat();

        const QString ikinci = YilVeritabaniYolu(QStringLiteral("2"), kDersYili);
        schema::YeniYilVeritabani(ikinci);
        db::Database vt = db::Database::open(ikinci);
        vt.execute(QStringLiteral(
            "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, ogr_dogum_tarihi, "
            "ogr_ili, Ogr_Adresi2, "
            "Ogr_Isguvenligi_Belge_Tarihi, Ogr_Isguvenligi_Belge_Sayi, "
            "Ogr_Isguvenligi_Egitimi_Var, "
            "Ogr_calistigi_isyerinin_adi) VALUES "
            "('101', 'Çağla', 'Işık', '01022000', 'İZMİR', '', '2015-09-14', 12, 1, 'ACME'), "
            "('102', 'Ömer', 'Ünal', '31121999', NULL, NULL, NULL, 0, 0, 'BETA')"));
        vt.execute(QStringLiteral(
            "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
            "ISE_GIRIS_TARIHI, AYLIK_UCRET, GUNLUK_UCRET, SGK_GUNU) VALUES "
            "('101', '12345678901', 2015, 10, 'ACME', '20150914', 1234.5678, 54.9, 21), "
            "('102', '12345678902', 2015, 10, 'BETA', '', 0, NULL, 0)"));
        vt.execute(QStringLiteral(
            "INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, ISLETME_ADI, "
            "ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, ISTEN_CIKIS, KOORDINATOR_OGRETMEN) VALUES "
            "('101', '12345678901', 'ESKİ İŞYERİ', '20140901', '20150601', 1, ''), "
            "('102', '12345678902', 'DİĞER', '20140901', NULL, 0, NULL)"));
        vt.execute(QStringLiteral(
            "INSERT INTO EvrakTakibi (Barkod_Kodu, Belge_Turu, Belge_Adi, Ogretmen_Adi, "
            "Ogretmen_Soyadi, Belge_Tarihi, Belge_Ayi, Belge_Durumu) VALUES "
            "('0120000001', '01', 'Görev Formu', 'AYŞE', 'KAYA', '2015-10-05 10:30:15', 10, 1)"));
        vt.execute(
            QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_il_adi, SB_Rapor_Dusumu, "
                           "SB_SGK_Saglik_Orani, SB_SGK_Meslek_Orani, SB_Sevk_Dusumu) VALUES "
                           "(2, 'İZMİR', 1, 5.5, 1.25, 0)"));
        vt.execute(
            QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Telefon, K_HesapSecimi) VALUES "
                           "('ACME', '111', 1), ('BETA', NULL, 0)"));
        vt.close();
    }

    // The same folder of Jet files under `kok`: every database as its Jet twin, the other files
    // as they are; the workplace file carries a logo column the reader does not copy. The Jet
    // files by their paths under the root.
    std::map<QString, QByteArray> jetKopyasiYaz(const QString& kok)
    {
        std::map<QString, QByteArray> jetler;
        QDirIterator it(m_klasor.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            const QString goreli = QDir(m_klasor.path()).relativeFilePath(yol);
            const QString hedef = kok + QLatin1Char('/') + goreli;
            QDir().mkpath(QFileInfo(hedef).absolutePath());
            if (!sqliteDosyasi(yol)) {
                EXPECT_TRUE(QFile::copy(yol, hedef)) << goreli.toStdString();
                continue;
            }
            std::vector<JetTablosuYazimi> tablolar;
            {
                db::Database vt = db::Database::open(yol, db::OpenMode::ReadOnly);
                tablolar = jetIkizi(vt);
            }
            if (goreli.startsWith(QStringLiteral("Data/IS"))) {
                for (JetTablosuYazimi& t : tablolar) {
                    if (t.ad != QStringLiteral("isletme_Bilgisi"))
                        continue;
                    t.sutunlar.push_back({QStringLiteral("K_Logo"), JetTuru::Ole});
                    for (QVariantList& satir : t.satirlar)
                        satir << QByteArray("\x89PNG\r\n\x1a\n", 8);
                }
            }
            jet4DosyasiYaz(hedef, tablolar);
            jetler[goreli] = dosyaIcerigi(hedef);
        }
        return jetler;
    }
};

TEST_F(JetDonusumuTest, EarlierInstallationsJetFolderEndsAsTheSameDataInTodaysFiles)
{
    eskiKurulumKur();
    TempFolder jetKok;
    const std::map<QString, QByteArray> jetler = jetKopyasiYaz(jetKok.path());
    ASSERT_EQ(jetler.size(), 6u); // Kurum.mdb, OG1, IS1, KO1, SB1, OG2
    for (const auto& [goreli, icerik] : jetler)
        EXPECT_EQ(icerik.mid(4, 15), QByteArrayLiteral("Standard Jet DB")) << goreli.toStdString();

    const QStringList bugunku = baslat(m_klasor.path(), m_dialoglar);
    EXPECT_TRUE(bugunku.isEmpty()) << bugunku.join(QLatin1Char('\n')).toStdString();
    const QStringList jet = baslat(jetKok.path(), m_dialoglar);
    EXPECT_TRUE(jet.isEmpty()) << jet.join(QLatin1Char('\n')).toStdString();

    for (const char* goreli : {"Kurum.mdb", "Data/OG12015.MDB", "Data/OG22015.MDB"}) {
        SCOPED_TRACE(goreli);
        const QString dosya = QString::fromLatin1(goreli);
        ASSERT_TRUE(sqliteDosyasi(jetKok.file(dosya)));
        const QString jetDokumu = dokum(jetKok.file(dosya));
        const QString bugunkuDokum = dokum(m_klasor.file(dosya));
        EXPECT_TRUE(jetDokumu == bugunkuDokum) << farklar(jetDokumu, bugunkuDokum);
    }
    // The older files were merged into the year database in both.
    for (const char* onEk : {"IS", "KO", "SB"}) {
        EXPECT_FALSE(QFileInfo::exists(
            jetKok.file(QStringLiteral("Data/%112015.MDB").arg(QLatin1String(onEk)))));
        EXPECT_FALSE(QFileInfo::exists(
            m_klasor.file(QStringLiteral("Data/%112015.MDB").arg(QLatin1String(onEk)))));
    }

    // Values of every kind as the layer keeps them, Null apart from the empty text.
    {
        db::Database vt = db::Database::open(jetKok.file(QStringLiteral("Data/OG22015.MDB")),
                                             db::OpenMode::ReadOnly);
        const auto satir =
            vt.rows(QStringLiteral("SELECT Ogr_Isguvenligi_Belge_Tarihi, ogr_ili, Ogr_Adresi2, "
                                   "typeof(Ogr_Adresi2) FROM OgrenciBilgisi "
                                   "ORDER BY Ogr_Numarasi"));
        ASSERT_EQ(satir.size(), 2u);
        EXPECT_EQ(satir[0][0].toDateTime(), QDateTime(QDate(2015, 9, 14), QTime(0, 0)));
        EXPECT_TRUE(satir[1][0].isNull());
        EXPECT_TRUE(satir[1][1].isNull());
        EXPECT_EQ(satir[0][3].toString(), QStringLiteral("text"));
        EXPECT_EQ(satir[1][3].toString(), QStringLiteral("null"));
        EXPECT_DOUBLE_EQ(
            vt.scalar(QStringLiteral(
                          "SELECT AYLIK_UCRET FROM Ogrenci_SGK WHERE ORENCI_NUMARASI = '101'"))
                .toDouble(),
            1234.5678);
        EXPECT_EQ(
            vt.scalar(QStringLiteral("SELECT Belge_Tarihi || '' FROM EvrakTakibi")).toString(),
            QStringLiteral("2015-10-05 10:30:15"));
        EXPECT_EQ(vt.scalar(QStringLiteral(
                                "SELECT group_concat(ISTEN_CIKIS) FROM Ogrenci_OncekiIsyerleri"))
                      .toString(),
                  QStringLiteral("1,0"));
    }

    // The originals, byte for byte, in Data/JetOncesi; the workplace file's note names the logo.
    const QDir oncesi(jetKok.file(QStringLiteral("Data/JetOncesi")));
    const QStringList kopyalar =
        oncesi.entryList({QStringLiteral("*.mdb"), QStringLiteral("*.MDB")}, QDir::Files);
    ASSERT_EQ(kopyalar.size(), 6) << kopyalar.join(QLatin1Char(' ')).toStdString();
    for (const auto& [goreli, icerik] : jetler) {
        const QString ad = QFileInfo(goreli).completeBaseName() + QLatin1Char('_');
        const auto kopya = std::find_if(kopyalar.begin(), kopyalar.end(),
                                        [&](const QString& k) { return k.startsWith(ad); });
        ASSERT_NE(kopya, kopyalar.end()) << goreli.toStdString();
        EXPECT_EQ(dosyaIcerigi(oncesi.filePath(*kopya)), icerik) << goreli.toStdString();
    }
    const QStringList notlar = oncesi.entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_EQ(notlar.size(), 1) << notlar.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(notlar.front().startsWith(QStringLiteral("IS12015_")));
    EXPECT_TRUE(QString::fromUtf8(dosyaIcerigi(oncesi.filePath(notlar.front())))
                    .contains(QStringLiteral("K_Logo")));
    EXPECT_TRUE(oncesi.entryList(QDir::Files | QDir::Hidden).size() == 7);
    EXPECT_FALSE(QFileInfo::exists(m_klasor.file(QStringLiteral("Data/JetOncesi"))));

    // The counter of the bank list goes on after its highest number.
    for (const QString& kok : {m_klasor.path(), jetKok.path()}) {
        db::Database kurum = db::Database::open(kok + QStringLiteral("/Kurum.mdb"));
        kurum.execute(QStringLiteral(
            "INSERT INTO Bankalar (Banka_Adi, Banka_Subesi) VALUES ('Yeni Banka', '')"));
        EXPECT_EQ(kurum.lastInsertId(), 8);
    }

    // A second start converts nothing again and changes nothing.
    const QString once = dokum(jetKok.file(QStringLiteral("Data/OG22015.MDB")));
    EXPECT_TRUE(baslat(jetKok.path(), m_dialoglar).isEmpty());
    EXPECT_EQ(oncesi.entryList(QDir::Files).size(), 7);
    EXPECT_EQ(dokum(jetKok.file(QStringLiteral("Data/OG22015.MDB"))), once);
}

TEST_F(JetDonusumuTest, AYearFileTheReaderRefusesKeepsTheYearClosedAndIsLeftAsItWas)
{
    TumVeritabanlariniKapat();
    const QString yol = YilVeritabaniYolu(QStringLiteral("1"), kDersYili);
    const QByteArray jet = jetHali(yol);
    ASSERT_TRUE(QFile::remove(yol));
    // A file cut short: no whole number of pages.
    dosyayaYaz(yol, jet.left(jet.size() - 1000));
    const QByteArray kesik = dosyaIcerigi(yol);
    CalismaBaglamiKur(m_klasor.path());
    schema::KurumVeritabaniGuncelle();
    const KurumSecimiSonucu sonuc = KurumSecimiTamamla(kDersYili, 1, QStringLiteral("Deneme MTAL"),
                                                       {QStringLiteral("1")}, QDate(2016, 3, 15));
    EXPECT_FALSE(sonuc.tamam());
    EXPECT_TRUE(sonuc.mesaj.startsWith(jet::okunamadiMesaji(yol))) << sonuc.mesaj.toStdString();
    EXPECT_TRUE(sonuc.mesaj.contains(QStringLiteral("1 numaralı okulun 2015-2016 ders yılına ait")))
        << sonuc.mesaj.toStdString();
    EXPECT_FALSE(acikVeritabanlari().gOgrenciDb.has_value());
    EXPECT_EQ(dosyaIcerigi(yol), kesik);
    EXPECT_FALSE(QFileInfo::exists(schema::JetOncesiKlasoru()));
    EXPECT_EQ(QDir(VeriKlasoru()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(yol).fileName()});

    // Opened anywhere else, it fails with the same message and stays as it is.
    try {
        db::Database::open(yol, db::OpenMode::ReadOnly);
        ADD_FAILURE() << "a refused Jet file opened";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::FormatCorrupt);
        EXPECT_TRUE(e.message().startsWith(jet::okunamadiMesaji(yol)));
    }
    EXPECT_EQ(dosyaIcerigi(yol), kesik);
}

TEST_F(JetDonusumuTest, AJetFileAnotherCopyHoldsIsLeftAsItWasUntilItLetsGo)
{
    const QByteArray jet = yilDosyasiniJetYap();
    const QString yol = YilVeritabaniYolu(QStringLiteral("1"), kDersYili);
    CalismaBaglamiKur(m_klasor.path());
    schema::KurumVeritabaniGuncelle();
    // Another computer holds the file alone (it is converting it, or repairing it).
    {
        BaskaKopya kopya(QStringLiteral("tek"), yol);
        ASSERT_EQ(kopya.satir(), QStringLiteral("tek"));
        const KurumSecimiSonucu sonuc = KurumSecimiTamamla(
            kDersYili, 1, QStringLiteral("Deneme MTAL"), {QStringLiteral("1")}, QDate(2016, 3, 15));
        EXPECT_FALSE(sonuc.tamam());
        EXPECT_TRUE(sonuc.mesaj.contains(
            QStringLiteral("başka bir bilgisayarda ya da programda açık ya da dönüştürülüyor")))
            << sonuc.mesaj.toStdString();
        EXPECT_EQ(dosyaIcerigi(yol), jet);
        EXPECT_FALSE(QFileInfo::exists(schema::JetOncesiKlasoru()));
        EXPECT_FALSE(acikVeritabanlari().gOgrenciDb.has_value());
    }
    // Let go, the next selection converts it.
    const KurumSecimiSonucu sonuc = KurumSecimiTamamla(kDersYili, 1, QStringLiteral("Deneme MTAL"),
                                                       {QStringLiteral("1")}, QDate(2016, 3, 15));
    EXPECT_TRUE(sonuc.tamam()) << sonuc.mesaj.toStdString();
    EXPECT_TRUE(sqliteDosyasi(yol));
    EXPECT_EQ(QDir(schema::JetOncesiKlasoru()).entryList(QDir::Files).size(), 1);
}

// A year database a group of clerks shares (0660) comes from the earlier installation as a Jet
// file: converted under a umask that makes new files 0644, it and the original kept in
// Data/JetOncesi stay 0660, so every clerk of the group still reads and writes them.
TEST_F(JetDonusumuTest, AnotherClerkOfTheGroupKeepsReadAndWriteOnTheConvertedFileAndItsOriginal)
{
    const QByteArray jet = yilDosyasiniJetYap();
    const QString yol = YilVeritabaniYolu(QStringLiteral("1"), kDersYili);
    ASSERT_EQ(::chmod(QFile::encodeName(yol).constData(), 0660), 0);
    const UmaskKapsami maske(022);
    CalismaBaglamiKur(m_klasor.path());
    schema::KurumVeritabaniGuncelle();
    const KurumSecimiSonucu sonuc = KurumSecimiTamamla(kDersYili, 1, QStringLiteral("Deneme MTAL"),
                                                       {QStringLiteral("1")}, QDate(2016, 3, 15));
    ASSERT_TRUE(sonuc.tamam()) << sonuc.mesaj.toStdString();
    ASSERT_TRUE(sqliteDosyasi(yol));
    EXPECT_EQ(DosyaKipi(yol), 0660);
    const QDir oncesi(schema::JetOncesiKlasoru());
    const QStringList kopyalar = oncesi.entryList({QStringLiteral("*.MDB")}, QDir::Files);
    ASSERT_EQ(kopyalar.size(), 1);
    EXPECT_EQ(dosyaIcerigi(oncesi.filePath(kopyalar.front())), jet);
    EXPECT_EQ(DosyaKipi(oncesi.filePath(kopyalar.front())), 0660);
}

// The conversion's working copy holds every student's record while it is written: a year
// file of its owner alone (0600), or of the school's group (0660), converted under a umask that
// makes new files 0644, has a working copy and a journal of its own mode (the copy of its
// group) from the first byte; seen with the conversion held where it adds what the caller
// gives, inside the transaction of the indexes. The finished file and the original kept in
// Data/JetOncesi have them too. (The engine gives the journal the file's group where it may,
// running as root; a user's journal gets the folder's group, as the database's own do.)
TEST_F(JetDonusumuTest, TheWorkingCopyAndItsJournalAreAsPrivateAsTheYearFileWhileWritten)
{
    const QString yol = YilVeritabaniYolu(QStringLiteral("1"), kDersYili);
    const struct {
        int kip;
        gid_t grup;
    } durumlar[] = {{0600, gid_t(-1)}, {0660, VerilebilirGrup()}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QString::number(d.kip, 8).toStdString());
        yilDosyasiniJetYap();
        const QByteArray dosya = QFile::encodeName(yol);
        ASSERT_EQ(::chmod(dosya.constData(), mode_t(d.kip)), 0);
        const gid_t grup = d.grup == gid_t(-1) ? DosyaGrubu(yol) : d.grup;
        ASSERT_EQ(::chown(dosya.constData(), uid_t(-1), grup), 0);
        QDir(schema::JetOncesiKlasoru()).removeRecursively();
        const UmaskKapsami maske(022);
        CalismaBaglamiKur(m_klasor.path());
        std::optional<schema::JetDonusumBilgisi> bilgi = schema::KendiJetDosyasi(yol);
        ASSERT_TRUE(bilgi.has_value());
        const QString calisma = VeriKlasoru() + QStringLiteral("/.OG12015.MDB.jetdonusum");
        bool goruldu = false;
        bilgi->tamamla = [&](db::Database& yeni) {
            goruldu = true;
            EXPECT_EQ(yeni.path(), calisma);
            // A write of this transaction's own: the journal stands whatever wrote before.
            yeni.execute(QStringLiteral("CREATE TABLE Gozlem (a)"));
            yeni.execute(QStringLiteral("DROP TABLE Gozlem"));
            const QString gunluk = calisma + QStringLiteral("-journal");
            EXPECT_EQ(DosyaKipi(calisma), d.kip);
            EXPECT_EQ(DosyaGrubu(calisma), grup);
            EXPECT_EQ(DosyaKipi(gunluk), d.kip);
            if (::geteuid() == 0) {
                EXPECT_EQ(DosyaGrubu(gunluk), grup);
            }
        };
        ASSERT_TRUE(schema::JetIseDonustur(yol, *bilgi));
        EXPECT_TRUE(goruldu);
        ASSERT_TRUE(sqliteDosyasi(yol));
        EXPECT_EQ(DosyaKipi(yol), d.kip);
        EXPECT_EQ(DosyaGrubu(yol), grup);
        const QDir oncesi(schema::JetOncesiKlasoru());
        const QStringList kopyalar = oncesi.entryList({QStringLiteral("*.MDB")}, QDir::Files);
        ASSERT_EQ(kopyalar.size(), 1);
        EXPECT_EQ(DosyaKipi(oncesi.filePath(kopyalar.front())), d.kip);
        EXPECT_EQ(DosyaGrubu(oncesi.filePath(kopyalar.front())), grup);
        EXPECT_EQ(oncesi.entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden),
                  QStringList());
        EXPECT_FALSE(QFileInfo::exists(calisma));
    }
}

TEST_F(JetDonusumuTest, AnInstitutionFileTheReaderRefusesIsReportedWithItsName)
{
    TumVeritabanlariniKapat();
    const QString yol = KurumVeritabaniYolu();
    QByteArray jet = jetHali(yol);
    // A damaged table definition page.
    jet[3 * 4096] = 0x7f;
    dosyayaYaz(yol, jet);
    CalismaBaglamiKur(m_klasor.path());
    schema::KurumVeritabaniGuncelle();
    ASSERT_FALSE(m_dialoglar.messages().empty());
    const QString mesaj = m_dialoglar.lastMessage().message.text;
    EXPECT_TRUE(mesaj.contains(jet::okunamadiMesaji(yol))) << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(QStringLiteral("Kurum veri tabanı açılmadı")))
        << mesaj.toStdString();
    EXPECT_EQ(dosyaIcerigi(yol), jet);
}

// What the catalogue says of a column stands only where the rows allow it; the rest is left
// off and named in the note beside the original, with the columns the reader does not copy.
TEST_F(JetDonusumuTest, SettingsTheRowsDoNotAllowAreLeftOffAndNoted)
{
    const auto metin = [](const char* ad, int boy, bool bos, bool zorunlu) {
        db::FieldDef f{QString::fromLatin1(ad), db::FieldType::Text, boy};
        f.allowZeroLength = bos;
        f.required = zorunlu;
        return f;
    };
    db::FieldDef sayac{QStringLiteral("No"), db::FieldType::Long};
    sayac.autoIncrement = true;
    db::FieldDef ikinciSayac = sayac;
    ikinciSayac.name = QStringLiteral("Id");
    schema::JetDonusumBilgisi bilgi;
    bilgi.katalog = {{QStringLiteral("Liste"),
                      {sayac, metin("Ad", 20, false, true), metin("Kod", 5, false, false)},
                      {{QStringLiteral("IX"), {QStringLiteral("Ad")}, false, true, false}}},
                     {QStringLiteral("Sayac"), {ikinciSayac}, {}}};
    bilgi.tamamla = [](db::Database& d) { d.execute(QStringLiteral("CREATE TABLE Eklenen (a)")); };

    const QString yol = VeriKlasoru() + QStringLiteral("/Deneme.mdb");
    jet4DosyasiYaz(
        yol, {{QStringLiteral("Liste"),
               {{QStringLiteral("No"), JetTuru::Uzun},
                {QStringLiteral("Ad"), JetTuru::Metin, 20},
                {QStringLiteral("Kod"), JetTuru::Metin, 5},
                {QStringLiteral("Resim"), JetTuru::Ole}},
               {{1, QStringLiteral("Işık"), QStringLiteral(""), QByteArray("GIF89a")},
                {5, QStringLiteral("ışık"), QStringLiteral("A"), QVariant()},
                {7, QStringLiteral("Ali"), QVariant(), QVariant()}}},
              {QStringLiteral("Sayac"), {{QStringLiteral("Id"), JetTuru::Uzun}}, {{1}, {1}}}});
    ASSERT_TRUE(schema::JetIseDonustur(yol, bilgi));
    EXPECT_FALSE(schema::JetIseDonustur(yol, bilgi)); // once converted, never again

    db::Database vt = db::Database::open(yol);
    const auto liste = vt.table(QStringLiteral("Liste"));
    ASSERT_TRUE(liste.has_value());
    ASSERT_EQ(liste->fields.size(), 3u);
    EXPECT_TRUE(liste->fields[0].autoIncrement);
    EXPECT_TRUE(liste->fields[1].required);
    EXPECT_FALSE(liste->fields[1].allowZeroLength);
    EXPECT_TRUE(liste->fields[2].allowZeroLength);
    ASSERT_EQ(liste->indexes.size(), 1u);
    EXPECT_FALSE(liste->indexes[0].unique);
    EXPECT_FALSE(vt.field(QStringLiteral("Sayac"), QStringLiteral("Id"))->autoIncrement);
    EXPECT_TRUE(vt.tableExists(QStringLiteral("Eklenen")));
    vt.execute(QStringLiteral("INSERT INTO Liste (Ad) VALUES ('Veli')"));
    EXPECT_EQ(vt.lastInsertId(), 8);
    EXPECT_THROW(vt.execute(QStringLiteral("INSERT INTO Liste (Ad) VALUES ('')")), db::Error);
    EXPECT_EQ(
        vt.scalar(QStringLiteral("SELECT group_concat(coalesce(Kod, '<null>'), '|') FROM Liste"))
            .toString(),
        QStringLiteral("|A|<null>|<null>"));
    vt.close();

    const QDir oncesi(schema::JetOncesiKlasoru());
    const QStringList notlar = oncesi.entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_EQ(notlar.size(), 1);
    const QStringList satirlar = QString::fromUtf8(dosyaIcerigi(oncesi.filePath(notlar.front())))
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 5) << satirlar.join(QLatin1Char('\n')).toStdString();
    for (const char* iz : {"Resim", "Kod", "IX", "Id"})
        EXPECT_EQ(satirlar.filter(QLatin1String(iz)).size(), 1) << iz;
}

// Another program's Jet file of the same name outside the data root is never converted.
TEST_F(JetDonusumuTest, OtherProgramsFilesAreNotConverted)
{
    TempFolder baska;
    const QString yol = baska.file(QStringLiteral("Data/OG12015.MDB"));
    jet4DosyasiYaz(yol, {{QStringLiteral("Ogrenci"),
                          {{QStringLiteral("No"), JetTuru::Metin, 10}},
                          {{QStringLiteral("1")}}}});
    const QByteArray once = dosyaIcerigi(yol);
    EXPECT_FALSE(schema::KendiJetDosyasi(yol).has_value());
    EXPECT_THROW(db::Database::open(yol, db::OpenMode::ReadOnly), db::Error);
    EXPECT_EQ(dosyaIcerigi(yol), once);
    EXPECT_TRUE(schema::KendiJetDosyasi(YilVeritabaniYolu()).has_value());
}

} // namespace
} // namespace nuvri::test
