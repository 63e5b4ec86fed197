#include "core/schema/Catalogue.h"
#include "core/schema/EskiDuzenGocu.h"
#include "core/schema/YilGuncelle.h"
#include "core/schema/YilGuncelleAdimlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/core/schema/VeritabaniDokumu.h"
#include "tests/core/schema/YilEskiDuzen.h"
#include "tests/core/schema/YilGuncelleOrtami.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

using namespace nuvri;
using namespace nuvri::schema;

namespace {

class YilGuncelleTest : public test::YilGuncelleOrtami {
protected:
    QString dokum()
    {
        db::Database vt = db::Database::open(yilYolu());
        return test::veritabaniDokumu(vt);
    }
    QStringList satirlar(const QString& sorgu)
    {
        db::Database vt = db::Database::open(yilYolu());
        QStringList sonuc;
        for (const QVariantList& r : vt.rows(sorgu)) {
            QStringList d;
            for (const QVariant& v : r)
                d << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            sonuc << d.join(QLatin1Char('|'));
        }
        return sonuc;
    }
    // A year database of the oldest layout, or one made new, in place of the one there.
    void yeniDosya(bool eski)
    {
        QFile::remove(yilYolu());
        if (eski)
            test::yilEskiDuzenOlustur(yilYolu());
        else
            guncelYilVeritabani();
    }
    static std::string metin(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }
    // The stamp, every statement of the catalogue and every row.
    static std::string katalogVeDokum(const QString& yol)
    {
        db::Database vt = db::Database::open(yol);
        QStringList satirlar{vt.scalar(QStringLiteral("PRAGMA user_version")).toString()};
        for (const QVariantList& r :
             vt.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name")))
            satirlar << r[0].toString() + u' ' + r[1].toString() + u' ' + r[2].toString();
        return (satirlar.join(u'\n') + u'\n' + test::veritabaniDokumu(vt)).toStdString();
    }
};

TEST_F(YilGuncelleTest, CurrentDatabasePassesUnchanged)
{
    guncelYilVeritabani();
    {
        db::Database vt = db::Database::open(yilYolu());
        vt.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, "
                                  "Ogr_Sinif, check_ktr) VALUES ('42', 'Ayşe', 'Işık', '12345678901', '10A', '1')"));
        vt.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_isletme_Tipi, K_KatkiPayiIstemiyor) "
                                  "VALUES ('Acme Ltd', '2', 0)"));
    }
    const QString once = dokum();
    for (int calisma = 0; calisma < 2; ++calisma) {
        const YilGuncellemeSonucu s = YilVeritabaniGuncelle();
        EXPECT_TRUE(s.tamam()) << metin(s.hatalar);
        EXPECT_TRUE(s.notlar.isEmpty()) << metin(s.notlar);
    }
    EXPECT_EQ(dokum().toStdString(), once.toStdString());
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    EXPECT_FALSE(acikVeritabanlari().gOgrenciDb.has_value());
}

TEST_F(YilGuncelleTest, OldestLayoutBecomesTheCurrentOneWithItsData)
{
    test::yilEskiDuzenOlustur(yilYolu());
    {
        db::Database vt = db::Database::open(yilYolu());
        test::yilEskiDuzenVerisiYaz(vt, 2, 2024);
        // 1003 repeats the earlier workplace of 1001; 1004 has no TC number; 1005 lost its class
        // to the side column of an unfinished resize.
        vt.execute(QStringLiteral(
            "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, Ogr_Sinif, Old_Ogr_Sinif, "
            "Ogr_onceki_isyeri, Ogr_onceki_ise_giris_tarihi) VALUES "
            "('1003', 'Can', 'Er', '10000000000', '10A', '10A', 'Eski İşyeri 0', '14092015'), "
            "('1004', 'Cem', 'Ak', '', '10A', '10A', 'Başka Yer', '01012016'), "
            "('1005', 'Ece', 'Su', '10000000009', '', '12C', '', '')"));
        vt.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, D_Ogr_Adi, D_Ogr_Soyadi, "
                                  "d_gunluk_prim_miktari, d_toplu_prim_miktari) VALUES "
                                  "('2024', '11', '1001', 'Ad0', 'Soyad0', 123, 70000)"));
    }

    YilGuncellemeSonucu s = YilVeritabaniGuncelle();
    ASSERT_TRUE(s.tamam()) << metin(s.hatalar);

    // the earlier workplaces: the repeated one is listed, the one without TC number is not
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("HATA"));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(
        QStringLiteral("1 - 2024-2025 - Deneme MTAL\nOKULU ÖĞRENCİLERİNİN ÖNCEKİ İŞYERLERİNİN,")));
    QFile liste(m_klasor.file(QStringLiteral("ONCEKI_ISYERI_HATA_1_2024.TXT")));
    ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(liste.readAll()), QStringLiteral("1003 - Can Er\n"));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT OGRENCI_NUMARASI, TC_KIMLIK_NO, ISLETME_ADI, ISE_GIRIS_TARIHI, "
                                      "ISTEN_CIKIS_TARIHI, ISTEN_CIKIS, KOORDINATOR_OGRETMEN FROM "
                                      "Ogrenci_OncekiIsyerleri ORDER BY OGRENCI_NUMARASI")),
              (QStringList{QStringLiteral("1001|10000000000|Eski İşyeri 0|20150914||false|"),
                           QStringLiteral("1002|10000000001|Eski İşyeri 1|20150914||false|")}));

    {
        db::Database vt = db::Database::open(yilYolu());
        // The older premium columns stay (older layouts keep them); without them the file is the
        // current layout exactly.
        for (const char* eski : {"d_gunluk_prim_miktari", "d_toplu_prim_miktari", "D_Prim_Gunu"})
            vt.dropField(QStringLiteral("Ogrenci_Devamsizlik"), QString::fromLatin1(eski));
        katalogaUyar(vt);
    }

    EXPECT_EQ(satirlar(QStringLiteral("SELECT D_Ay_Kod, D_GUNLUK_UCRET, D_AYLIK_UCRET FROM Ogrenci_Devamsizlik "
                                      "WHERE D_OgrNo = '1001' ORDER BY CAST(D_Ay_Kod AS INTEGER)")),
              (QStringList{QStringLiteral("9|12.34|500"), QStringLiteral("10|12.345|600"),
                           QStringLiteral("11|<null>|700")}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Sinif, Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi, "
                                      "Ogr_Isletme_Saatleri, Ogr_Isguvenligi_Egitimi_Var FROM OgrenciBilgisi "
                                      "WHERE Ogr_Numarasi IN ('1001', '1005') ORDER BY Ogr_Numarasi")),
              (QStringList{QStringLiteral("1001|Ad0|10A|Ali|Veli|08:30-17:30|0"),
                           QStringLiteral("1005|Ece|12C|<null>|<null>|08:30-17:30|0")}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Sinif_Kodu, Sinif_Seviye, Sinif_Sigorta_Kolu FROM Siniflar ORDER BY 1")),
              (QStringList{QStringLiteral("10A|L2|19"), QStringLiteral("11B|L4|7"), QStringLiteral("12C||<null>")}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Alan_Adi FROM Alanlar")), QStringList{QStringLiteral("Bilişim")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Dal_Adi FROM Dallar")), QStringList{QStringLiteral("Yazılım")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Semt_Adi FROM Semtler ORDER BY 1")),
              (QStringList{QStringLiteral("KADIKOY"), QStringLiteral("MERKEZ")}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Alan_Adi, Dal_Adi FROM Alan_Dallari")),
              QStringList{QStringLiteral("Bilişim|Yazılım")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT * FROM Gelisim_Tablosu")), QStringList{QStringLiteral("Bilişim|Yazılım|Kodlama")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT K_Adi, K_isletme_Tipi, K_KatkiPayiIstemiyor, K_HesapSahibi, "
                                      "K_SGK_Sicil_No, K_HesapTCKimlikNo FROM isletme_Bilgisi ORDER BY K_Adi")),
              (QStringList{QStringLiteral("Acme Ltd|0|0|Acme Ltd|123456789012345|"),
                           QStringLiteral("Beta AŞ|1|0|Beta AŞ|<null>|")}));
    EXPECT_EQ(satirlar(QStringLiteral("SELECT SB_Okul_Adres1, SB_IsyeriAraciNo, SB_MeslekKodu, SB_SGK_OGRENIM_KODU, "
                                      "SB_Sevk_Dusumu, SB_Izin_Dusumu, SB_StajSuresi1 FROM SABIT_BILGILER")),
              QStringList{QStringLiteral("Okul Cad. No 1|000|0000.00|4|true|false|0")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT AsgariUcret_Net, KucukIsletme_DevletKatkisi, AsgariUcret_Tutar "
                                      "FROM AsgariUcret WHERE AsgariUcret_Sira = 1")),
              QStringList{QStringLiteral("17002.12|3400.424|0")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT count(*) FROM ProgramHaklari")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT count(*) FROM EOkulDevam")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(satirlar(QStringLiteral("SELECT count(*), sum(AYLIK_UCRET) FROM Ogrenci_SGK")),
              QStringList{QStringLiteral("5|2900")});

    // a second run changes nothing
    const QString once = dokum();
    m_dialoglar.clear();
    s = YilVeritabaniGuncelle();
    EXPECT_TRUE(s.tamam()) << metin(s.hatalar);
    EXPECT_EQ(dokum().toStdString(), once.toStdString());
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

// A step that fails (here: two students with the same number and name, which the unique
// index of step 12 refuses) leaves the database as it was before that step, says what failed,
// and the next run finishes once the cause is gone.
TEST_F(YilGuncelleTest, FailingStepLeavesTheDatabaseAsItWasAndTheNextRunFinishes)
{
    guncelYilVeritabani();
    {
        db::Database vt = db::Database::open(yilYolu());
        const QString t = QStringLiteral("OgrenciBilgisi");
        vt.dropIndex(t, QStringLiteral("PK_OgrNumarasi"));
        vt.dropIndex(t, QStringLiteral("index1"));
        db::FieldDef f = *vt.field(t, QStringLiteral("Ogr_Adi"));
        f.size = 30;
        vt.alterField(t, QStringLiteral("Ogr_Adi"), f);
        vt.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES "
                                  "('7', 'Ali', 'Kara'), ('7', 'Ali', 'Kara'), ('8', 'Ada', 'Ak')"));
        vt.dropField(QStringLiteral("SABIT_BILGILER"), QStringLiteral("SB_Karantina_Dusumu")); // a later step
    }
    const QString once = dokum();

    YilGuncellemeSonucu s = TumOkullariGuncelle({QStringLiteral("1")});
    ASSERT_EQ(s.hatalar.size(), 1);
    EXPECT_TRUE(s.hatalar[0].startsWith(QStringLiteral("OG12024.MDB, 12. adım"))) << metin(s.hatalar);
    EXPECT_TRUE(s.hatalar[0].contains(QStringLiteral("Yinelenen anahtar"))) << metin(s.hatalar);
    EXPECT_EQ(dokum().toStdString(), once.toStdString());
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("12. adım")));
    // the working databases are open again for the selected school
    EXPECT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));

    VeritabaniKapat();
    {
        db::Database vt = db::Database::open(yilYolu());
        vt.execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE rowid = (SELECT max(rowid) FROM OgrenciBilgisi "
                                  "WHERE Ogr_Numarasi = '7')"));
    }
    s = YilVeritabaniGuncelle();
    ASSERT_TRUE(s.tamam()) << metin(s.hatalar);
    db::Database vt = db::Database::open(yilYolu());
    katalogaUyar(vt);
    EXPECT_EQ(vt.scalar(QStringLiteral("SELECT group_concat(Ogr_Numarasi || Ogr_Adi, ',') FROM "
                                       "(SELECT * FROM OgrenciBilgisi ORDER BY Ogr_Numarasi)"))
                  .toString(),
              QStringLiteral("7Ali,8Ada"));
}

// A run that did every step stamps the file; the stamp spares the next runs the steps' tests only
// while the file's tables are exactly those it vouched for, and the catalogue gains nothing.
TEST_F(YilGuncelleTest, TheLayoutStampVouchesOnlyForTheTablesItWasWrittenWith)
{
    guncelYilVeritabani();
    QStringList tablolar;
    {
        db::Database vt = db::Database::open(yilYolu());
        tablolar = vt.tableNames();
        EXPECT_FALSE(YilDuzeniGuncel(vt)) << "a new file has no stamp";
    }
    ASSERT_TRUE(YilVeritabaniGuncelle().tamam());
    const QString sabit = QStringLiteral("SABIT_BILGILER");
    const QString alan = QStringLiteral("SB_Karantina_Dusumu");
    {
        db::Database vt = db::Database::open(yilYolu());
        EXPECT_TRUE(YilDuzeniGuncel(vt));
        EXPECT_EQ(vt.tableNames(), tablolar);
        // Someone else takes away a column a step adds: the stamp no longer holds.
        vt.dropField(sabit, alan);
        EXPECT_FALSE(YilDuzeniGuncel(vt));
    }
    ASSERT_TRUE(YilVeritabaniGuncelle().tamam());
    {
        db::Database vt = db::Database::open(yilYolu());
        EXPECT_TRUE(vt.fieldExists(sabit, alan));
        EXPECT_TRUE(YilDuzeniGuncel(vt));
        // A stamp written by anything else is no stamp.
        const qint32 damga = YilDuzenDamgasi(vt);
        vt.dropField(sabit, alan);
        vt.execute(QStringLiteral("PRAGMA user_version = %1").arg(damga));
        EXPECT_FALSE(YilDuzeniGuncel(vt));
    }
    ASSERT_TRUE(YilVeritabaniGuncelle().tamam());
    db::Database vt = db::Database::open(yilYolu());
    EXPECT_TRUE(vt.fieldExists(sabit, alan));
    katalogaUyar(vt);
}

// The stamp as the first builds that wrote it made it: files stamped by them stay current.
qint32 ilkDamga(db::Database& vt)
{
    QCryptographicHash program(QCryptographicHash::Sha1);
    for (const YilAdimi& adim : yilGuncellemeAdimlari())
        program.addData(QByteArray::number(adim.no) + ' ' + adim.ad + '\n');
    for (const db::TableDef& t : yilVeritabaniKatalogu()) {
        program.addData(t.name.toUtf8() + '\n');
        for (const db::FieldDef& f : t.fields)
            program.addData(QStringLiteral(" %1 %2 %3 %4 %5 %6\n")
                                .arg(f.name)
                                .arg(int(f.type))
                                .arg(f.size)
                                .arg(f.allowZeroLength)
                                .arg(f.required)
                                .arg(f.autoIncrement)
                                .toUtf8());
        for (const db::IndexDef& x : t.indexes)
            program.addData(QStringLiteral(" %1 %2 %3 %4 %5\n")
                                .arg(x.name, x.fields.join(u','))
                                .arg(x.primary)
                                .arg(x.unique)
                                .arg(x.ignoreNulls)
                                .toUtf8());
    }
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(program.result());
    for (const QVariantList& r :
         vt.rows(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name")))
        for (const QVariant& v : r)
            h.addData(v.toString().toUtf8() + '\x1f');
    const QByteArray d = h.result();
    const quint32 n = (quint32(uchar(d[0])) << 24 | quint32(uchar(d[1])) << 16 | quint32(uchar(d[2])) << 8 |
                       quint32(uchar(d[3]))) &
                      0x7fffffffU;
    return n == 0 ? 1 : qint32(n);
}

TEST_F(YilGuncelleTest, TheLayoutStampIsTheOneEarlierRunsWrote)
{
    for (const bool eski : {false, true}) {
        SCOPED_TRACE(eski ? "oldest layout" : "new file");
        yeniDosya(eski);
        {
            db::Database vt = db::Database::open(yilYolu());
            EXPECT_EQ(YilDuzenDamgasi(vt), ilkDamga(vt));
        }
        ASSERT_TRUE(YilVeritabaniGuncelle().tamam());
        db::Database vt = db::Database::open(yilYolu());
        EXPECT_EQ(vt.scalar(QStringLiteral("PRAGMA user_version")).toLongLong(), ilkDamga(vt));
    }
}

// A run of a stamped file leaves the year database out of the older files' preparation: the run
// that stamped it did that part, and on its tables that part has nothing left to do. Once the
// stamp no longer holds, the part is done again.
TEST_F(YilGuncelleTest, TheOlderFilesPreparationLeavesAStampedYearDatabaseAsItIs)
{
    for (const bool eski : {false, true}) {
        SCOPED_TRACE(eski ? "oldest layout" : "new file");
        yeniDosya(eski);
        ASSERT_TRUE(YilVeritabaniGuncelle().tamam());
        const std::string damgali = katalogVeDokum(yilYolu());
        YilVeritabaniniAc();
        EskiDosyalariHazirla();
        VeritabaniKapat();
        EXPECT_EQ(katalogVeDokum(yilYolu()), damgali) << "the whole preparation finds nothing to do";

        {
            db::Database vt = db::Database::open(yilYolu());
            vt.dropField(QStringLiteral("OgrenciBilgisi"), QStringLiteral("check_ktr"));
            vt.dropField(QStringLiteral("EOkulOgrenci"), QStringLiteral("Ogr_Nufus_Ili"));
            EXPECT_FALSE(YilDuzeniGuncel(vt));
        }
        ASSERT_TRUE(YilVeritabaniGuncelle().tamam());
        db::Database vt = db::Database::open(yilYolu());
        EXPECT_TRUE(vt.fieldExists(QStringLiteral("OgrenciBilgisi"), QStringLiteral("check_ktr")));
        EXPECT_TRUE(vt.fieldExists(QStringLiteral("EOkulOgrenci"), QStringLiteral("Ogr_Nufus_Ili")));
        EXPECT_TRUE(YilDuzeniGuncel(vt));
    }
}

// The run adds the columns of later steps ahead of them, with their values. A step that fails
// after some of them were taken (here: two attendance rows of one student and month, which the
// unique index of step 21 refuses) takes the others away again, so the next run adds and fills
// them; once the cause is gone it ends with the very database an uninterrupted run leaves.
TEST_F(YilGuncelleTest, AFailedStepLeavesTheLaterColumnsToTheNextRunThatEndsAsAnUninterruptedOne)
{
    test::yilEskiDuzenOlustur(yilYolu());
    {
        db::Database vt = db::Database::open(yilYolu());
        test::yilEskiDuzenVerisiYaz(vt, 3, 2024);
    }
    const QString kesintisiz = m_klasor.file(QStringLiteral("kesintisiz.mdb"));
    ASSERT_TRUE(QFile::copy(yilYolu(), kesintisiz));
    const QString devamSatiri = QStringLiteral(
        "INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, D_Ogr_Adi, D_Ogr_Soyadi, d_gunluk_prim_miktari) "
        "SELECT D_Yil, D_Ay_Kod, D_OgrNo, D_Ogr_Adi, D_Ogr_Soyadi, d_gunluk_prim_miktari FROM Ogrenci_Devamsizlik "
        "ORDER BY rowid LIMIT 1");
    {
        db::Database vt = db::Database::open(yilYolu());
        vt.execute(devamSatiri);
    }

    YilGuncellemeSonucu s = YilVeritabaniGuncelle();
    ASSERT_EQ(s.hatalar.size(), 1);
    EXPECT_TRUE(s.hatalar[0].startsWith(QStringLiteral("OG12024.MDB, 21. adım"))) << metin(s.hatalar);
    {
        db::Database vt = db::Database::open(yilYolu());
        // the steps before it are kept, with the columns they added
        EXPECT_TRUE(vt.fieldExists(QStringLiteral("Ogrenci_Devamsizlik"), QStringLiteral("D_ISTEN_CIKIS_NEDENI")));
        EXPECT_TRUE(vt.tableExists(QStringLiteral("Siniflar")));
        // the columns of the later steps are not there
        for (const auto& [tablo, ilkEklenen] :
             {std::pair{QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_Ogretmen_Adi")},
              std::pair{QStringLiteral("SABIT_BILGILER"), QStringLiteral("SB_StajSuresi1")},
              std::pair{QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_VergiNo")}}) {
            const auto tanim = vt.table(tablo);
            ASSERT_TRUE(tanim.has_value()) << tablo.toStdString();
            EXPECT_FALSE(vt.fieldExists(tablo, ilkEklenen)) << tablo.toStdString();
        }
        vt.execute(QStringLiteral("DELETE FROM Ogrenci_Devamsizlik WHERE rowid = (SELECT max(rowid) FROM "
                                  "Ogrenci_Devamsizlik)"));
    }
    s = YilVeritabaniGuncelle();
    ASSERT_TRUE(s.tamam()) << metin(s.hatalar);

    const std::string sonra = katalogVeDokum(yilYolu());
    ASSERT_TRUE(QFile::remove(yilYolu()));
    ASSERT_TRUE(QFile::copy(kesintisiz, yilYolu()));
    ASSERT_TRUE(YilVeritabaniGuncelle().tamam());
    EXPECT_EQ(sonra, katalogVeDokum(yilYolu()));
    db::Database vt = db::Database::open(yilYolu());
    EXPECT_EQ(vt.scalar(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi WHERE Ogr_Isguvenligi_Belge_Sayi = 0 "
                                       "AND Ogr_StajSuresi4 = 0 AND Ogr_Isletme_Saatleri = '08:30-17:30'"))
                  .toInt(),
              3);
}

// Step 47 makes the earlier-workplace table with the columns later steps add to it, its rows
// carrying their values. When the step then fails (its error list cannot be written) the table
// goes with the step and the later columns elsewhere are taken away; the next run ends with the
// very database an uninterrupted run leaves.
TEST_F(YilGuncelleTest, AFailureOfTheStepThatMakesATableWithLaterColumnsResumesToTheUninterruptedFile)
{
    test::yilEskiDuzenOlustur(yilYolu());
    {
        db::Database vt = db::Database::open(yilYolu());
        test::yilEskiDuzenVerisiYaz(vt, 70, 2024);
        // a repeated earlier workplace: the step writes its error list
        vt.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Mernis = (SELECT Ogr_Mernis FROM OgrenciBilgisi "
                                  "ORDER BY rowid LIMIT 1), Ogr_onceki_isyeri = (SELECT Ogr_onceki_isyeri FROM "
                                  "OgrenciBilgisi ORDER BY rowid LIMIT 1), Ogr_onceki_ise_giris_tarihi = (SELECT "
                                  "Ogr_onceki_ise_giris_tarihi FROM OgrenciBilgisi ORDER BY rowid LIMIT 1) "
                                  "WHERE rowid = (SELECT rowid FROM OgrenciBilgisi ORDER BY rowid LIMIT 1 OFFSET 66)"));
    }
    const QString kesintisiz = m_klasor.file(QStringLiteral("kesintisiz.mdb"));
    ASSERT_TRUE(QFile::copy(yilYolu(), kesintisiz));
    const QString liste = m_klasor.file(QStringLiteral("ONCEKI_ISYERI_HATA_1_2024.TXT"));
    ASSERT_TRUE(QDir().mkpath(liste));

    YilGuncellemeSonucu s = YilVeritabaniGuncelle();
    ASSERT_EQ(s.hatalar.size(), 1);
    EXPECT_TRUE(s.hatalar[0].startsWith(QStringLiteral("OG12024.MDB, 47. adım"))) << metin(s.hatalar);
    {
        db::Database vt = db::Database::open(yilYolu());
        EXPECT_FALSE(vt.tableExists(QStringLiteral("Ogrenci_OncekiIsyerleri")));
        EXPECT_TRUE(vt.fieldExists(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_VergiNo")));
        EXPECT_FALSE(vt.fieldExists(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_EgitimSorumlusu")));
        EXPECT_FALSE(vt.fieldExists(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_Isletme_Saatleri")));
    }
    ASSERT_TRUE(QDir(liste).removeRecursively());
    s = YilVeritabaniGuncelle();
    ASSERT_TRUE(s.tamam()) << metin(s.hatalar);
    const std::string sonra = katalogVeDokum(yilYolu());
    {
        db::Database vt = db::Database::open(yilYolu());
        EXPECT_EQ(vt.scalar(QStringLiteral("SELECT count(*) FROM Ogrenci_OncekiIsyerleri WHERE ISTEN_CIKIS = 0 AND "
                                           "KOORDINATOR_OGRETMEN = ''"))
                      .toInt(),
                  69);
    }

    ASSERT_TRUE(QFile::remove(yilYolu()));
    ASSERT_TRUE(QFile::copy(kesintisiz, yilYolu()));
    ASSERT_TRUE(YilVeritabaniGuncelle().tamam());
    EXPECT_EQ(sonra, katalogVeDokum(yilYolu()));
}

// The selection's run goes on with the selected school's connection when no other school's run
// comes after it (the connection a selection opened is the one the main window gets), without
// the run's own settings; otherwise the selected school's file opens again.
TEST_F(YilGuncelleTest, TheSelectionRunEndsOnTheSelectedSchoolsConnection)
{
    guncelYilVeritabani(QStringLiteral("1"));
    guncelYilVeritabani(QStringLiteral("2"));
    VeritabaniAc();
    const db::DatabaseImpl* secimin = acikVeritabanlari().gOgrenciDb->impl();

    ASSERT_TRUE(TumOkullariGuncelle({QStringLiteral("1")}).tamam());
    AcikVeritabanlari& a = acikVeritabanlari();
    ASSERT_TRUE(a.gOgrenciDb.has_value());
    EXPECT_EQ(a.gOgrenciDb->impl(), secimin);
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("PRAGMA temp_store")).toInt(), 0);
    EXPECT_TRUE(a.gKurumDb.has_value());
    EXPECT_TRUE(a.gRsOgrenci.has_value());
    EXPECT_TRUE(a.gVeritabaniAcik);

    for (const QStringList& okullar : {QStringList{QStringLiteral("2"), QStringLiteral("1")},
                                       QStringList{QStringLiteral("1"), QStringLiteral("2")}}) {
        ASSERT_TRUE(TumOkullariGuncelle(okullar).tamam());
        EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
        EXPECT_EQ(ogrenciDb().path(), yilYolu(QStringLiteral("1")));
        EXPECT_EQ(ogrenciDb().transactionDepth(), 0);
        EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("PRAGMA temp_store")).toInt(), 0);
        EXPECT_TRUE(a.gKurumDb.has_value());
        EXPECT_TRUE(a.gRsOgrenci.has_value());
    }
}

TEST_F(YilGuncelleTest, MissingDatabaseIsReportedAndMissingSchoolFilesAreSkipped)
{
    const YilGuncellemeSonucu tek = YilVeritabaniGuncelle();
    ASSERT_EQ(tek.hatalar.size(), 1);
    EXPECT_TRUE(tek.hatalar[0].contains(QStringLiteral("açılamadığı"))) << metin(tek.hatalar);

    guncelYilVeritabani();
    const YilGuncellemeSonucu hepsi = TumOkullariGuncelle({QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_TRUE(hepsi.tamam()) << metin(hepsi.hatalar);
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

} // namespace

TEST_F(YilGuncelleTest, ContributionWorkplaceNameWidensToTheWorkplaceNameKeepingTheRows)
{
    guncelYilVeritabani();
    const QString yuzluk = QString(100, u'Ğ');
    {
        db::Database vt = db::Database::open(yilYolu());
        db::FieldDef dar = *vt.field(QStringLiteral("OgrenciKatkiPaylari"), QStringLiteral("IsletmeAdi"));
        dar.size = 100;
        vt.alterField(QStringLiteral("OgrenciKatkiPaylari"), QStringLiteral("IsletmeAdi"), dar);
        vt.execute(QStringLiteral("INSERT INTO OgrenciKatkiPaylari (IslemYili, IslemAyi, IsletmeAdi, TCKimlikNo, "
                                  "IslemGunSayisi, KatkiPayi) VALUES (2024, 11, ?, '12345678901', 30, 3000)"),
                   {yuzluk});
    }

    const YilGuncellemeSonucu s = YilVeritabaniGuncelle();
    ASSERT_TRUE(s.tamam()) << metin(s.hatalar);
    db::Database vt = db::Database::open(yilYolu());
    EXPECT_EQ(vt.field(QStringLiteral("OgrenciKatkiPaylari"), QStringLiteral("IsletmeAdi"))->size, 150);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT IsletmeAdi, TCKimlikNo, IslemGunSayisi, KatkiPayi FROM OgrenciKatkiPaylari")),
              QStringList{yuzluk + QStringLiteral("|12345678901|30|3000")});
    vt.execute(QStringLiteral("INSERT INTO OgrenciKatkiPaylari (IslemYili, IslemAyi, IsletmeAdi, TCKimlikNo) "
                              "VALUES (2024, 11, ?, '12345678902')"),
               {QString(150, u'Ü')});
    katalogaUyar(vt);
}

// A year database without the e-Okul staging tables (the upgrade once stopped at the first step
// that extends them), or with a student staging table older than the oldest layout, gets them as
// the transfer program first made them; the run then ends with the very file it leaves for the
// oldest layout, the staged rows gone.
TEST_F(YilGuncelleTest, MissingOrOlderEOkulStagingTablesAreMadeAndTheRunEndsAsForTheOldestLayout)
{
    const auto eskiDosya = [this] {
        QFile::remove(yilYolu());
        test::yilEskiDuzenOlustur(yilYolu());
        db::Database vt = db::Database::open(yilYolu());
        test::yilEskiDuzenVerisiYaz(vt, 3, 2024);
    };
    eskiDosya();
    ASSERT_TRUE(YilVeritabaniGuncelle().tamam());
    const std::string kesintisiz = katalogVeDokum(yilYolu());

    const struct {
        const char* ad;
        QStringList komutlar;
    } durumlar[] = {
        {"no staging tables",
         {QStringLiteral("DROP TABLE EOkulOgrenci"), QStringLiteral("DROP TABLE EOkulSinif"),
          QStringLiteral("DROP TABLE EOkulDevam")}},
        {"EOkulOgrenci without Ogr_Nufus_Ili",
         {QStringLiteral("INSERT INTO EOkulOgrenci (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_MernisNo) VALUES "
                         "('1001', 'Ad0', 'Soyad0', '10000000000')"),
          QStringLiteral("INSERT INTO EOkulSinif (SinifSube, OgrSinif) VALUES ('10. Sınıf / A Şubesi', '10A')")}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        eskiDosya();
        {
            db::Database vt = db::Database::open(yilYolu());
            for (const QString& k : d.komutlar)
                vt.execute(k);
            if (vt.fieldExists(QStringLiteral("EOkulOgrenci"), QStringLiteral("Ogr_Nufus_Ili")))
                vt.dropField(QStringLiteral("EOkulOgrenci"), QStringLiteral("Ogr_Nufus_Ili"));
        }
        m_dialoglar.clear();
        const YilGuncellemeSonucu s = YilVeritabaniGuncelle();
        ASSERT_TRUE(s.tamam()) << metin(s.hatalar);
        EXPECT_EQ(katalogVeDokum(yilYolu()), kesintisiz);
    }
}

// The insurance rows, the earlier workplaces and the tracked forms of an older file take a
// workplace's name whole after the upgrade; what they held stays.
TEST_F(YilGuncelleTest, WorkplaceNameColumnsWidenToTheWorkplaceNameKeepingTheRows)
{
    guncelYilVeritabani();
    const QString yuzluk = QString(100, u'Ş');
    const struct {
        const char* tablo;
        const char* alan;
        int eskiGenislik;
        const char* ekle; // a row with the name as its only parameter
    } sutunlar[] = {
        {"Ogrenci_SGK", "ISLETME_ADI", 100,
         "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, ISE_GIRIS_TARIHI, SGK_GUNU) "
         "VALUES ('      0042', '12345678901', 2024, 11, ?, '20240916', 30)"},
        {"Ogrenci_OncekiIsyerleri", "ISLETME_ADI", 100,
         "INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, ISLETME_ADI, ISE_GIRIS_TARIHI) "
         "VALUES ('      0042', '12345678901', ?, '20240916')"},
        {"EvrakTakibi", "Isletme_Adi", 50,
         "INSERT INTO EvrakTakibi (Barkod_Kodu, Belge_Turu, Belge_Adi, Ogretmen_Adi, Ogretmen_Soyadi, Isletme_Adi) "
         "VALUES ('0110000001', '01', 'Form', 'Ali', 'Veli', substr(?, 1, 50))"},
    };
    {
        db::Database vt = db::Database::open(yilYolu());
        for (const auto& s : sutunlar) {
            db::FieldDef dar = *vt.field(QString::fromLatin1(s.tablo), QString::fromLatin1(s.alan));
            dar.size = s.eskiGenislik;
            vt.alterField(QString::fromLatin1(s.tablo), QString::fromLatin1(s.alan), dar);
            vt.execute(QString::fromLatin1(s.ekle), {yuzluk});
        }
    }
    const auto satirDokumu = [&] {
        QStringList d;
        for (const auto& c : sutunlar)
            d << satirlar(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(c.tablo));
        return d;
    };
    const QStringList once = satirDokumu();

    const YilGuncellemeSonucu s = YilVeritabaniGuncelle();
    ASSERT_TRUE(s.tamam()) << metin(s.hatalar);
    EXPECT_EQ(satirDokumu(), once);
    db::Database vt = db::Database::open(yilYolu());
    katalogaUyar(vt);
    for (const auto& c : sutunlar) {
        SCOPED_TRACE(c.tablo);
        EXPECT_EQ(vt.field(QString::fromLatin1(c.tablo), QString::fromLatin1(c.alan))->size, 150);
        // a name of 150 characters now fits beside the one kept
        QString ekle = QString::fromLatin1(c.ekle).replace(QStringLiteral("substr(?, 1, 50)"), QStringLiteral("?"));
        ekle.replace(QStringLiteral("0110000001"), QStringLiteral("0110000002"));
        vt.execute(ekle, {QString(150, u'Ü')});
    }
}
