// A student's previous workplaces: save, overwrite, delete, and the move of the current
// workplace into them, through the record window.
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "students/records/OncekiIsyerleri.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test::ogrenci {
namespace {

// Exercises saving, overwriting, deleting and moving previous workplaces through real record
// windows, then reads the result back from the database, the list and the recorded dialogs. The
// first fixture stores one student with a current workplace and opens a window on him; the second
// adds a stored previous workplace and a second window on the same data. Tests fill the form, call
// the window's method and compare. Dialog answers have to be queued before the call that asks for
// them, and messages are cleared between steps because several checks compare the exact list.
const QString kTc = QStringLiteral("12345678901");
// Expected both for a missing exit date and for a missing TC number. An exit date that is filled
// in but impossible gets a different message.
const QString kEksikKayit =
    QStringLiteral("UYARI: EKSİK BİLGİLER VAR...\n\nDÜZELTME YAPARAK TEKRAR KAYDEDEBİLİRSİNİZ...");

class OncekiIsyeriTesti : public OgrenciTesti {
protected:
    // The base set-up runs first because the inserts need its database, and the student is stored
    // before the window looks him up. His number is stored padded to ten characters, while the
    // window is given plain "21". Messages from loading are cleared at the end so that each test
    // starts with an empty list.
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        isletmeEkle(QStringLiteral("Alfa Yapı"), QStringLiteral("Kemeraltı Cd. 5"));
        isletmeEkle(QStringLiteral("Beta Ltd"));
        koordinatorEkle(QStringLiteral("Mehmet"), QStringLiteral("Yılmaz"));
        QVariantMap o = ogrenci(QStringLiteral("        21"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
        o.insert(QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("Beta Ltd"));
        o.insert(QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("01022024"));
        o.insert(QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), QStringLiteral("30062024"));
        o.insert(QStringLiteral("Ogr_Ogretmen_Adi"), QStringLiteral("Mehmet"));
        o.insert(QStringLiteral("Ogr_Ogretmen_Soyadi"), QStringLiteral("Yılmaz"));
        ogrenciEkle(o);
        m_pencere = std::make_unique<ogrenci_bilgi_kayit>();
        yaz(*m_pencere, "wogrenci_numarasi", QStringLiteral("21"));
        QString numara = QStringLiteral("21");
        m_pencere->OgrencileriGoster(numara);
        m_diyalog.clear();
    }
    // The window goes before the base fixture is taken down, the reverse of the order in which
    // they were set up.
    void TearDown() override
    {
        m_pencere.reset();
        OgrenciTesti::TearDown();
    }

    // Fills the form without saving; the caller then runs the save or the delete on what the
    // fields hold. The coordinator is the same on each call, so two saves differ just in what the
    // arguments change.
    void alanlar(const QString& isletme, const QString& giris, const QString& cikis, bool cikti)
    {
        ogrenci_bilgi_kayit& w = *m_pencere;
        kontrol<QComboBox>(w, "CMB_onceki_isyeri")->setCurrentText(isletme);
        yaz(w, "onceki_ise_giris_tarihi", giris);
        yaz(w, "onceki_isden_ayrilis_tarihi", cikis);
        yaz(w, "OncekiKoordinatorOgretmen", QStringLiteral("Mehmet Yılmaz"));
        kontrol<QRadioButton>(w, cikti ? "opt_yes" : "opt_no")->setChecked(true);
    }
    grid::SpreadGrid* izgara() { return kontrol<grid::SpreadGrid>(*m_pencere, "SPR_ONCEKI_ISYERI"); }
    // Counts without filtering by student, which is exact here because the fixture stores a single
    // one.
    int satirSayisi() { return sayi(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_OncekiIsyerleri")); }

    std::unique_ptr<ogrenci_bilgi_kayit> m_pencere;
};

// A row is identified by workplace and start date together. The second save changes the exit date
// and the exit flag and so overwrites; the third moves the start by one day, from 01.09.2023 to
// 02.09.2023, and so adds a row.
TEST_F(OncekiIsyeriTesti, AyniAnahtarUzerineYazarFarkliGirisYeniSatirEkler)
{
    alanlar(QStringLiteral("Alfa Yapı"), QStringLiteral("01.09.2023"), QStringLiteral("31.01.2024"), true);
    m_pencere->OncekiIsyeriKaydet();
    ASSERT_EQ(satirSayisi(), 1);
    // Dates typed as 01.09.2023 are stored as 20230901, and the number typed as "21" is stored
    // with its eight leading spaces.
    EXPECT_EQ(deger(QStringLiteral("SELECT ISE_GIRIS_TARIHI || '-' || ISTEN_CIKIS_TARIHI || '-' || ISTEN_CIKIS || '-' "
                                   "|| OGRENCI_NUMARASI FROM Ogrenci_OncekiIsyerleri")),
              QStringLiteral("20230901-20240131-1-        21"));
    // Asserted rather than expected, so the test stops before reading a list row that is not
    // there.
    ASSERT_EQ(izgara()->maxRows(), 1);
    EXPECT_EQ(izgara()->text(1, 5), QStringLiteral("VAR"));

    alanlar(QStringLiteral("Alfa Yapı"), QStringLiteral("01.09.2023"), QStringLiteral("15.01.2024"), false);
    m_pencere->OncekiIsyeriKaydet();
    EXPECT_EQ(satirSayisi(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT ISTEN_CIKIS_TARIHI FROM Ogrenci_OncekiIsyerleri")), QStringLiteral("20240115"));
    EXPECT_EQ(izgara()->maxRows(), 1);
    EXPECT_EQ(izgara()->text(1, 3), QStringLiteral("15.01.2024"));
    EXPECT_EQ(izgara()->text(1, 5), QStringLiteral("YOK"));

    alanlar(QStringLiteral("Alfa Yapı"), QStringLiteral("02.09.2023"), QStringLiteral("15.01.2024"), false);
    m_pencere->OncekiIsyeriKaydet();
    EXPECT_EQ(satirSayisi(), 2);
    EXPECT_EQ(izgara()->maxRows(), 2);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

TEST_F(OncekiIsyeriTesti, IsyeriAdiAnahtardakiGibiTurkceVeHarfBuyukluguGozetmedenKarsilastirilir)
{
    // The key INX compares the name in Turkish without regard to letter case (ı/I): another
    // spelling of the name is the same row, to overwrite and to delete.
    alanlar(QStringLiteral("Alfa Yapı"), QStringLiteral("01.09.2023"), QStringLiteral("31.01.2024"),
            true);
    m_pencere->OncekiIsyeriKaydet();
    alanlar(QStringLiteral("ALFA YAPI"), QStringLiteral("01.09.2023"), QStringLiteral("15.01.2024"),
            false);
    m_pencere->OncekiIsyeriKaydet();
    EXPECT_TRUE(m_diyalog.messages().isEmpty()) << mesajlar().join(u'\n').toStdString();
    ASSERT_EQ(satirSayisi(), 1);
    // The count of one would also hold if the second save had been dropped; the new exit date
    // shows that it reached the row.
    EXPECT_EQ(deger(QStringLiteral("SELECT ISTEN_CIKIS_TARIHI FROM Ogrenci_OncekiIsyerleri")),
              QStringLiteral("20240115"));

    alanlar(QStringLiteral(" alfa yapı "), QStringLiteral("01.09.2023"), QString(), false);
    m_pencere->OncekiIsyeriSil();
    EXPECT_EQ(satirSayisi(), 0);
}

TEST_F(OncekiIsyeriTesti, EksikVeHataliBilgiReddedilir)
{
    alanlar(QStringLiteral("Alfa Yapı"), QStringLiteral("01.09.2023"), QString(), true);
    m_pencere->OncekiIsyeriKaydet();
    EXPECT_EQ(mesajlar(), QStringList{kEksikKayit});
    m_diyalog.clear();
    // Complete but impossible, since February has no 31st day. The refusal names the field and
    // repeats the typed value.
    alanlar(QStringLiteral("Alfa Yapı"), QStringLiteral("01.09.2023"), QStringLiteral("31.02.2024"), true);
    m_pencere->OncekiIsyeriKaydet();
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("HATALI TARİH GİRİŞİ YAPTINIZ.\n\nÇıkış Tarihi: 31.02.2024"));
    m_diyalog.clear();
    yaz(*m_pencere, "wmernis_no", QString());  // without a TC number there are no previous workplaces
    alanlar(QStringLiteral("Alfa Yapı"), QStringLiteral("01.09.2023"), QStringLiteral("31.01.2024"), true);
    m_pencere->OncekiIsyeriKaydet();
    EXPECT_EQ(mesajlar(), QStringList{kEksikKayit});
    // Checked once at the end, which covers the three refused saves together.
    EXPECT_EQ(satirSayisi(), 0);
}

TEST_F(OncekiIsyeriTesti, SilmeVeBozukTarihliSatir)
{
    // Written straight to the table to get an exit date of seven characters. The student number is
    // stored unpadded as well, and the row is still expected in the list.
    ogrenciDb().execute(QStringLiteral("INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, "
                                       "ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI) VALUES "
                                       "('21', ?, 'Alfa Yapı', '20230901', '2024013')"),
                        {kTc});
    // The list was loaded during set-up, before this row existed, so it has to be read again.
    m_pencere->OncekiIsyerleriYukle();
    ASSERT_EQ(izgara()->maxRows(), 1);
    EXPECT_EQ(izgara()->text(1, 2), QStringLiteral("01.09.2023"));
    EXPECT_TRUE(izgara()->text(1, 3).isEmpty());  // a stored date that is not 8 characters

    // One day off the stored start date: the delete finds no such row, leaves the stored one alone
    // and shows no message.
    alanlar(QStringLiteral("Alfa Yapı"), QStringLiteral("02.09.2023"), QString(), false);
    m_pencere->OncekiIsyeriSil();
    EXPECT_EQ(satirSayisi(), 1);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    // With the right start date the row goes, whatever its damaged exit date, and the list is
    // emptied without a separate reload.
    alanlar(QStringLiteral("Alfa Yapı"), QStringLiteral("01.09.2023"), QString(), false);
    m_pencere->OncekiIsyeriSil();
    EXPECT_EQ(satirSayisi(), 0);
    EXPECT_EQ(izgara()->maxRows(), 0);
}

TEST_F(OncekiIsyeriTesti, MevcutIsyeriOncekilereAktarilir)
{
    m_diyalog.queueAnswer(ui::Answer::Yes);  // go on
    m_diyalog.queueAnswer(ui::Answer::No);   // not taken out of the job
    m_pencere->OncekiIsyerineAktar();
    ASSERT_EQ(satirSayisi(), 1);
    // The student record holds its dates as day, month, year, so 01022024 has to arrive here as
    // 20240201. The coordinator is joined from the separate first name and surname, and the answer
    // No gives the exit flag 0.
    EXPECT_EQ(deger(QStringLiteral("SELECT ISLETME_ADI || '|' || ISE_GIRIS_TARIHI || '|' || ISTEN_CIKIS_TARIHI || '|' "
                                   "|| ISTEN_CIKIS || '|' || KOORDINATOR_OGRETMEN FROM Ogrenci_OncekiIsyerleri")),
              QStringLiteral("Beta Ltd|20240201|20240630|0|Mehmet Yılmaz"));
    // The emptied fields must be empty strings: in SQL, joining a NULL with || would make the
    // whole result NULL instead of "||Beta Ltd|30062024".
    EXPECT_EQ(deger(QStringLiteral("SELECT ogr_calistigi_isyerinin_adi || '|' || ogr_calistigi_ise_giris_tarihi || '|' "
                                   "|| Ogr_onceki_isyeri || '|' || Ogr_onceki_isden_ayrilis_tarihi FROM OgrenciBilgisi")),
              QStringLiteral("||Beta Ltd|30062024"));
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Kayıt Başarılı"));
    EXPECT_EQ(izgara()->text(1, 5), QStringLiteral("YOK"));
    EXPECT_TRUE(metin(*m_pencere, "Combo3").isEmpty());
    EXPECT_TRUE(m_pencere->EksikBilgiSorulmasin());

    // Later saves of this window ask no missing-information question.
    m_diyalog.clear();
    kontrol<QPushButton>(*m_pencere, "Command1_9")->click();
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Kayıt Başarılı: Öğrenci kaydı başarılı bir şekilde tamamlandı.")});
}

TEST_F(OncekiIsyeriTesti, AktarmaCikisTarihsizReddedilirOgrenciKaydiBasarisizsaIzBirakmaz)
{
    // Cleared in the window alone. The student's stored record still has 30062024, so the refusal
    // shows that the move goes by the field on screen.
    yaz(*m_pencere, "wogrenci_isden_ayrilis_tarihi", QString());
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_pencere->OncekiIsyerineAktar();
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("UYARI"));
    EXPECT_EQ(satirSayisi(), 0);

    yaz(*m_pencere, "wogrenci_isden_ayrilis_tarihi", QStringLiteral("30.06.2024"));
    // The trigger aborts updates of the student table but leaves the previous workplaces writable.
    // The move therefore fails in its student half, and the unchanged dump shows that no previous
    // workplace row stays behind.
    ogrenciDb().execute(QStringLiteral("CREATE TRIGGER ogrenci_reddi BEFORE UPDATE ON OgrenciBilgisi "
                                       "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    const QStringList once = dokum();
    m_diyalog.clear();
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_pencere->OncekiIsyerineAktar();
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Genel HATA"));
    EXPECT_EQ(dokum(), once);
    // The window still shows the workplace that was not moved.
    EXPECT_EQ(metin(*m_pencere, "Combo3"), QStringLiteral("Beta Ltd"));
    EXPECT_FALSE(m_pencere->EksikBilgiSorulmasin());
}

// Two clerks with the student's previous workplaces on screen, each in a record window of his
// own on one data root: a save of a listed row merges it column by column with the row stored.
class AnotherClerkOncekiIsyeri : public OncekiIsyeriTesti {
protected:
    // The first window was opened before this row was inserted, so its list is reloaded; the
    // second reads the row when it shows the student. Both then start from the same stored values,
    // with exit date 20240131.
    void SetUp() override
    {
        OncekiIsyeriTesti::SetUp();
        ogrenciDb().execute(
            QStringLiteral(
                "INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, "
                "ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, ISTEN_CIKIS, "
                "KOORDINATOR_OGRETMEN) VALUES ('        21', ?, 'Alfa Yapı', '20230901', "
                "'20240131', 1, 'Mehmet Yılmaz')"),
            {kTc});
        m_pencere->OncekiIsyerleriYukle();
        m_b = std::make_unique<ogrenci_bilgi_kayit>();
        yaz(*m_b, "wogrenci_numarasi", QStringLiteral("21"));
        QString numara = QStringLiteral("21");
        m_b->OgrencileriGoster(numara);
        // Showing the student also fills the form from the listed row. The tests below depend on
        // this, as they change one or two fields and save the rest as loaded.
        EXPECT_EQ(metin(*m_b, "onceki_isden_ayrilis_tarihi"), QStringLiteral("31.01.2024"));
        m_diyalog.clear();
    }
    void TearDown() override
    {
        m_b.reset();
        OncekiIsyeriTesti::TearDown();
    }
    // Has no WHERE clause, so it is meant for moments when the table holds a single row.
    static QString kayitliSatir()
    {
        return deger(QStringLiteral("SELECT ISLETME_ADI || '|' || ISE_GIRIS_TARIHI || '|' || "
                                    "ISTEN_CIKIS_TARIHI || '|' || ISTEN_CIKIS || '|' || "
                                    "KOORDINATOR_OGRETMEN FROM Ogrenci_OncekiIsyerleri"))
            .toString();
    }
    std::unique_ptr<ogrenci_bilgi_kayit> m_b;
};

// The second window still shows the exit date 31.01.2024 when it saves. Since it changed just the
// coordinator, the stored 20240115 must survive; writing the whole form would bring back 20240131.
TEST_F(AnotherClerkOncekiIsyeri, ColumnsEachClerkChangedAreBothKept)
{
    yaz(*m_pencere, "onceki_isden_ayrilis_tarihi", QStringLiteral("15.01.2024"));
    m_pencere->OncekiIsyeriKaydet();
    yaz(*m_b, "OncekiKoordinatorOgretmen", QStringLiteral("Ayşe Kaya"));
    m_b->OncekiIsyeriKaydet();
    EXPECT_TRUE(m_diyalog.messages().isEmpty()) << mesajlar().join(u'\n').toStdString();
    EXPECT_EQ(satirSayisi(), 1);
    EXPECT_EQ(kayitliSatir(), QStringLiteral("Alfa Yapı|20230901|20240115|1|Ayşe Kaya"));
    // B's list shows the row as stored.
    EXPECT_EQ(kontrol<grid::SpreadGrid>(*m_b, "SPR_ONCEKI_ISYERI")->text(1, 3),
              QStringLiteral("15.01.2024"));
}

TEST_F(AnotherClerkOncekiIsyeri, AColumnBothChangedIsRefusedAndTheRowShownAsStored)
{
    yaz(*m_pencere, "onceki_isden_ayrilis_tarihi", QStringLiteral("15.01.2024"));
    m_pencere->OncekiIsyeriKaydet();
    const QStringList once = dokum();
    yaz(*m_b, "onceki_isden_ayrilis_tarihi", QStringLiteral("20.01.2024"));
    // Changed by the second clerk alone, so it would not conflict by itself. The exit date does,
    // being 15.01 in one window and 20.01 in the other after both loaded 31.01, and the save is
    // refused as a whole. The message therefore lists this entry too, and the form returns to the
    // stored "yes".
    kontrol<QRadioButton>(*m_b, "opt_no")->setChecked(true);
    m_b->OncekiIsyeriKaydet();

    EXPECT_EQ(dokum(), once);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const ui::Message& m = m_diyalog.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    for (const QString& parca :
         {QStringLiteral("Öğrenci: 21 Ali Veli\nÖnceki İşyeri: Alfa Yapı, Giriş Tarihi 01.09.2023"),
          QStringLiteral("- Çıkış Tarihi: kayıtlı değer \"15.01.2024\", sizin girdiğiniz "
                         "\"20.01.2024\""),
          QStringLiteral("- İşten Çıkış: \"Hayır\"")})
        EXPECT_TRUE(m.text.contains(parca)) << m.text.toStdString();
    EXPECT_EQ(metin(*m_b, "onceki_isden_ayrilis_tarihi"), QStringLiteral("15.01.2024"));
    EXPECT_TRUE(kontrol<QRadioButton>(*m_b, "opt_yes")->isChecked());
}

TEST_F(AnotherClerkOncekiIsyeri, ARowDeletedMeanwhileIsNotWrittenBack)
{
    m_pencere->OncekiIsyeriSil();
    ASSERT_EQ(satirSayisi(), 0);
    yaz(*m_b, "onceki_isden_ayrilis_tarihi", QStringLiteral("20.01.2024"));
    m_b->OncekiIsyeriKaydet();
    EXPECT_EQ(satirSayisi(), 0);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(
        QStringLiteral("Önceki İşyeri: Alfa Yapı, Giriş Tarihi 01.09.2023\n\nBu kaydı siz ekrana "
                       "getirdikten sonra başka bir kullanıcı sildi")))
        << m_diyalog.lastMessage().message.text.toStdString();
    // Unlike a conflict, which puts the stored values back on screen, a deleted row leaves the
    // typing in place so that it can be saved again.
    EXPECT_EQ(metin(*m_b, "onceki_isden_ayrilis_tarihi"), QStringLiteral("20.01.2024"));

    // Saved again, the typing is recorded as a new row.
    m_diyalog.clear();
    m_b->OncekiIsyeriKaydet();
    EXPECT_TRUE(m_diyalog.messages().isEmpty()) << mesajlar().join(u'\n').toStdString();
    EXPECT_EQ(kayitliSatir(), QStringLiteral("Alfa Yapı|20230901|20240120|1|Mehmet Yılmaz"));
}

TEST_F(AnotherClerkOncekiIsyeri, AMoveOntoARowAnotherClerkChangedStoresNothing)
{
    // B lists a row of the current workplace's period, which another clerk then changes.
    ogrenciDb().execute(
        QStringLiteral("INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, "
                       "ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, ISTEN_CIKIS) VALUES "
                       "('        21', ?, 'Beta Ltd', '20240201', '20240315', 0)"),
        {kTc});
    // Must come between the insert and the update, so that this window knows the exit date as
    // 20240315. The table then holds 20240401 and the move brings 20240630: both sides differ from
    // the loaded value, which makes it a conflict.
    m_b->OncekiIsyerleriYukle();
    ogrenciDb().execute(QStringLiteral("UPDATE Ogrenci_OncekiIsyerleri SET ISTEN_CIKIS_TARIHI = "
                                       "'20240401' WHERE ISLETME_ADI = 'Beta Ltd'"));
    const QStringList once = dokum();
    m_diyalog.queueAnswer(ui::Answer::Yes); // go on
    m_diyalog.queueAnswer(ui::Answer::No);  // not taken out of the job
    m_b->OncekiIsyerineAktar();

    // The dump also covers the student's record, so the current workplace must not have been
    // emptied in the database either.
    EXPECT_EQ(dokum(), once);
    ASSERT_FALSE(m_diyalog.messages().isEmpty());
    const ui::Message& m = m_diyalog.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    EXPECT_TRUE(m.text.contains(QStringLiteral(
        "- Çıkış Tarihi: kayıtlı değer \"01.04.2024\", sizin girdiğiniz \"30.06.2024\"")))
        << m.text.toStdString();
    // The student keeps his current workplace on screen; the list shows the row as stored.
    EXPECT_EQ(metin(*m_b, "Combo3"), QStringLiteral("Beta Ltd"));
    EXPECT_FALSE(m_b->EksikBilgiSorulmasin());
    // Row 1 is the Beta Ltd row, listed ahead of the Alfa Yapı row from set-up.
    EXPECT_EQ(kontrol<grid::SpreadGrid>(*m_b, "SPR_ONCEKI_ISYERI")->text(1, 3),
              QStringLiteral("01.04.2024"));
}

}  // namespace
}  // namespace nuvri::test::ogrenci
