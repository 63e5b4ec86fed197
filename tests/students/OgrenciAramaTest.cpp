// The search across schools and years on an installation of two schools and two school years
// (one year database of the second school broken, one missing), and the copy of a found
// student into the working school.
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/ResimKlasorleri.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "students/bulk/Frm_OgrenciArama.h"
#include "students/records/OgrenciFoto.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

using W = Frm_OgrenciArama;

// Builds a small installation of several schools and years, then drives the search form through
// its own boxes and buttons and checks what it lists, shows and copies. SetUp() fills the working
// school through the open connection, while yaz() opens another school's year database for a
// single insert. ara() runs a search and satirlar() turns the grid into comparable text. Since a
// search visits other databases, baglamGeriGeldi() then confirms that the session again points at
// the user's school, year, photo folder and student database.
class AramaTesti : public OgrenciTesti {
protected:
    // The base goes first because the body already uses its databases and session; the working
    // database of school 1 for 2024-2025 is filled below without being created here.
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        // Any schools already listed would add rows and periods to the results, so the table
        // starts empty.
        kurumDb().execute(QStringLiteral("DELETE FROM Okullar"));
        // Two schools times two years give four rows; the broken school added below makes five.
        for (const auto& [no, ad] :
             {std::pair{"1", "Atatürk MTAL"}, std::pair{"2", "Cumhuriyet MTAL"}})
            for (const char* yil : {"2023-2024", "2024-2025"})
                kurumDb().execute(
                    QStringLiteral(
                        "INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                    {QString::fromLatin1(no), QString::fromUtf8(ad), QString::fromLatin1(yil)});
        // School 3 is listed for 2024-2025 but its file is no database; school 2 of 2023-2024
        // has no file at all.
        kurumDb().execute(
            QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES "
                           "('3', 'Bozuk Okul', '2024-2025')"));
        // Plain text stands where a database is expected, so the file exists but cannot be read as
        // one.
        QFile bozuk(YilVeritabaniYolu(QStringLiteral("3"), QStringLiteral("2024-2025")));
        ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
        bozuk.write("bu bir veritabani degil");
        bozuk.close();
        schema::YeniYilVeritabani(
            YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2023-2024")));
        schema::YeniYilVeritabani(
            YilVeritabaniYolu(QStringLiteral("2"), QStringLiteral("2024-2025")));

        // The working school 1 of 2024-2025.
        ogrenciEkle(ogrenci(QStringLiteral("       123"), QStringLiteral("İsmail"),
                            QStringLiteral("Işık"), QStringLiteral("11111111111")));
        // Ayşe's 0123 has the same numeric value as İsmail's 123 but a different text. A search
        // for 123 that compared values would wrongly list her too.
        ogrenciEkle(
            ogrenci(QStringLiteral("      0123"), QStringLiteral("Ayşe"), QStringLiteral("Kaya")));
        // The same İsmail a year earlier, under number 77 and with other letter case, so that one
        // name search has to find both spellings.
        yaz(QStringLiteral("1"), QStringLiteral("2023-2024"),
            ogrenci(QStringLiteral("        77"), QStringLiteral("ismail"), QStringLiteral("IŞIK"),
                    QStringLiteral("11111111111")));
        // Ece has İsmail's number 123 in another school, which makes her transfer run into his
        // record.
        QVariantMap ece =
            ogrenci(QStringLiteral("       123"), QStringLiteral("Ece"), QStringLiteral("Işık"),
                    QStringLiteral("22222222222"), QStringLiteral("12B"));
        ece.insert(QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("Beta Ltd"));
        ece.insert(QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Ahmet Kara"));
        ece.insert(QStringLiteral("Ogr_AltBolum"), QStringLiteral("3"));
        // The father's name and the address are checked after the transfer as columns that must
        // survive the copy.
        ece.insert(QStringLiteral("ogr_nufus_baba_adi"), QStringLiteral("Mehmet"));
        ece.insert(QStringLiteral("Ogr_Adresi1"), QStringLiteral("Atatürk Cd. 5"));
        yaz(QStringLiteral("2"), QStringLiteral("2024-2025"), ece);
        // The user's photo folder, as the login sets it.
        oturum().gOgrenciResimYolu =
            OgrenciResimYolu(QStringLiteral("1"), QStringLiteral("2024-2025"));
        // Kept for baglamGeriGeldi(), which compares the session's folder with it after a search.
        m_oncekiResim = oturum().gOgrenciResimYolu;
    }

    // A student written straight into another school's year database.
    static void yaz(const QString& okul, const QString& yil, const QVariantMap& sutunlar)
    {
        db::Database d = db::Database::open(YilVeritabaniYolu(okul, yil));
        // keys() and values() of one map run in the same key order, so each placeholder lines up
        // with its column. Column names become part of the SQL text, while the values are bound.
        d.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (") +
                      QStringList(sutunlar.keys()).join(u',') + QStringLiteral(") VALUES (") +
                      QStringList(sutunlar.size(), QStringLiteral("?")).join(u',') + u')',
                  QVariantList(sutunlar.values()));
    }

    // All four boxes are set on every call, so that no criterion is left over from an earlier
    // search on the same form. An empty string leaves that box out of the search.
    void ara(W& w, const QString& no, const QString& tc, const QString& adi, const QString& soyadi)
    {
        kontrol<QLineEdit>(w, "TXT_OGRENCI_NO")->setText(no);
        kontrol<QLineEdit>(w, "TXT_KIMLIK_NO")->setText(tc);
        kontrol<QLineEdit>(w, "TXT_ADI")->setText(adi);
        kontrol<QLineEdit>(w, "TXT_SOYADI")->setText(soyadi);
        kontrol<QPushButton>(w, "CMD_ARA")->click();
    }

    // Gives one string per row, such as 1|2024|123|İsmail|Işık. Rows stay in grid order, so
    // comparing the lists also checks the sorting.
    static QStringList satirlar(const W& w)
    {
        QStringList l;
        for (int r = 1; r <= w.SPR_OGRENCI()->maxRows(); ++r) {
            QStringList h;
            for (int k : {W::KurumKodu, W::Yil, W::Numara, W::Adi, W::Soyadi})
                h << w.SPR_OGRENCI()->text(r, k);
            l << h.join(u'|');
        }
        return l;
    }

    // The working context is the user's own again.
    void baglamGeriGeldi()
    {
        EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
        EXPECT_EQ(oturum().gDersYili, QStringLiteral("2024-2025"));
        EXPECT_EQ(oturum().gOgrenciResimYolu, m_oncekiResim);
        // Upper-cased before comparing, so the letter case of the file name on disk does not
        // matter.
        EXPECT_EQ(QFileInfo(ogrenciDb().path()).fileName().toUpper(),
                  QStringLiteral("OG12024.MDB"));
        // Holds only while the working school has two students. The transfer test can still call
        // this because Ece replaces İsmail there instead of adding a third.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi")), 2);
    }

    QString m_oncekiResim;
};

TEST_F(AramaTesti, DonemlerOkulListesindenBirerKezGelir)
{
    W w;
    // Five school rows carry only two different years, and each year must appear once.
    ASSERT_EQ(w.spr_donem()->maxRows(), 2);
    EXPECT_EQ(w.spr_donem()->text(1, 2), QStringLiteral("2023-2024"));
    EXPECT_EQ(w.spr_donem()->text(2, 2), QStringLiteral("2024-2025"));
    EXPECT_TRUE(w.SeciliDonemler().isEmpty());
    // This one box ticks every period, and without it none is selected.
    kontrol<QCheckBox>(w, "picSelect")->setChecked(true);
    EXPECT_EQ(w.SeciliDonemler(),
              (QStringList{QStringLiteral("2023-2024"), QStringLiteral("2024-2025")}));
}

TEST_F(AramaTesti, AdlarTurkceHarfDuyarsizBulunurOkulVeYilSirasiylaListelenir)
{
    W w;
    kontrol<QCheckBox>(w, "picSelect")->setChecked(true);
    ara(w, QString(), QString(), QStringLiteral("İSMAİL"), QStringLiteral("ışık"));
    // Within school 1 the earlier year comes first, and the year column shows only the starting
    // year.
    EXPECT_EQ(satirlar(w), (QStringList{QStringLiteral("1|2023|77|ismail|IŞIK"),
                                        QStringLiteral("1|2024|123|İsmail|Işık")}));
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, W::KurumAdi), QStringLiteral("Atatürk MTAL"));
    // The broken database is named; the search went on and the user's school came back.
    EXPECT_TRUE(
        m_diyalog.lastMessage().message.text.contains(QStringLiteral("Bozuk Okul (2024-2025)")))
        << m_diyalog.lastMessage().message.text.toStdString();
    baglamGeriGeldi();

    // A part of a name finds nothing; a dotless I is no dotted one.
    ara(w, QString(), QString(), QStringLiteral("İsma"), QString());
    EXPECT_EQ(w.SPR_OGRENCI()->maxRows(), 0);
    ara(w, QString(), QString(), QString(), QStringLiteral("İŞİK"));
    EXPECT_EQ(w.SPR_OGRENCI()->maxRows(), 0);
    baglamGeriGeldi();
}

TEST_F(AramaTesti, YilSecilmezseCalisilanYilAranirNumaraTamEslesir)
{
    W w;
    // No period is ticked, so only 2024-2025 is searched, in both schools. The spaces around the
    // typed number must be ignored, and Ayşe's 0123 must not appear.
    ara(w, QStringLiteral(" 123 "), QString(), QString(), QString());
    EXPECT_EQ(satirlar(w), (QStringList{QStringLiteral("1|2024|123|İsmail|Işık"),
                                        QStringLiteral("2|2024|123|Ece|Işık")}));
    ara(w, QString(), QStringLiteral("22222222222"), QString(), QString());
    EXPECT_EQ(satirlar(w), QStringList{QStringLiteral("2|2024|123|Ece|Işık")});
    baglamGeriGeldi();

    // All boxes empty: the grid is emptied and nothing else happens.
    m_diyalog.clear();
    ara(w, QString(), QString(), QString(), QString());
    EXPECT_EQ(w.SPR_OGRENCI()->maxRows(), 0);
    // The message list was cleared just before this search, because the earlier ones also covered
    // the year of the broken database and could have left a warning.
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

TEST_F(AramaTesti, FotografAranilanOkulunKlasorundenVeYalnizGecerliTcIle)
{
    const QString klasor2 = OgrenciResimYolu(QStringLiteral("2"), QStringLiteral("2024-2025"));
    QDir().mkpath(klasor2);
    QImage resim(8, 8, QImage::Format_RGB32);
    resim.fill(Qt::red);
    // Red marks the photo in the folder of school 2, and blue marks those in the user's own
    // folder, so the colour tells which folder a picture was read from.
    ASSERT_TRUE(resim.save(klasor2 + QStringLiteral("/22222222222.png")));
    // The same number in the user's own folder must not be taken for Ece.
    QDir().mkpath(OgrenciResimKlasoru());
    QImage mavi(8, 8, QImage::Format_RGB32);
    mavi.fill(Qt::blue);
    ASSERT_TRUE(mavi.save(OgrenciResimKlasoru() + QStringLiteral("/22222222222.png")));
    // İsmail belongs to the working school, so his blue picture is the right one.
    ASSERT_TRUE(mavi.save(OgrenciResimKlasoru() + QStringLiteral("/11111111111.png")));
    // A TC text that is no number never reaches a path.
    yaz(QStringLiteral("2"), QStringLiteral("2024-2025"),
        ogrenci(QStringLiteral("9"), QStringLiteral("Kötü"), QStringLiteral("Işık"),
                QStringLiteral("*")));

    W w;
    ara(w, QString(), QString(), QString(), QStringLiteral("IŞIK"));
    // İsmail, Ece and Kötü share the surname in the working year; İsmail's record of 2023-2024
    // stays out because no period is ticked.
    ASSERT_EQ(w.SPR_OGRENCI()->maxRows(), 3);
    for (int r = 1; r <= 3; ++r) {
        const QString adi = w.SPR_OGRENCI()->text(r, W::Adi);
        const QImage foto = w.SPR_OGRENCI()->picture(r, W::Resim);
        SCOPED_TRACE(adi.toStdString());
        if (adi == u"Kötü") {
            // An asterisk as the TC number could act as a wildcard in a file lookup and pick up
            // someone else's photo, so the cell must stay without a picture.
            EXPECT_TRUE(foto.isNull());
        } else {
            // Must end the test on failure, as a null image has no pixel to read.
            ASSERT_FALSE(foto.isNull());
            // PNG keeps colours exactly, so a strict comparison works.
            EXPECT_EQ(QColor(foto.pixel(4, 4)), adi == u"Ece" ? QColor(Qt::red) : QColor(Qt::blue));
        }
    }
    baglamGeriGeldi();
}

TEST_F(AramaTesti, AktarimOnikiSutunuBosaltirGerisiniKopyalar)
{
    W w;
    ara(w, QString(), QStringLiteral("22222222222"), QString(), QString());
    ASSERT_EQ(w.SPR_OGRENCI()->maxRows(), 1);
    // The transfer takes the student of the current row, so the cell has to be chosen before the
    // click.
    w.SPR_OGRENCI()->goToCell(1, W::Adi);
    m_diyalog.clear();
    // Same number here (İsmail): both questions answered Yes, his record is replaced.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    kontrol<QPushButton>(w, "CMD_AKTAR")->click();
    // Two questions and the closing message make three. The second question, at index 1, must name
    // the student about to be replaced.
    const QStringList m = mesajlar();
    ASSERT_EQ(m.size(), 3) << m.join(u'|').toStdString();
    EXPECT_TRUE(m.at(1).contains(QStringLiteral("BU KURUMDA AYNI NUMARALI\r\n\r\nİsmail Işık")));
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("AKTARIM İŞLEMİ TAMAMLANDI"));

    // Still two students: İsmail is gone, Ece took his place and Ayşe was left alone.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi")), 2);
    // Reads a column of Ece's new record by her TC number. A null is returned as a visible marker,
    // so that the blanked columns pass only if they hold an empty string.
    const auto sutun = [](const QString& s) {
        const QVariant v =
            deger(QStringLiteral("SELECT ") + s +
                  QStringLiteral(" FROM OgrenciBilgisi WHERE Ogr_Mernis = '22222222222'"));
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    };
    EXPECT_EQ(sutun(QStringLiteral("Ogr_Adi")), QStringLiteral("Ece"));
    EXPECT_EQ(sutun(QStringLiteral("ogr_nufus_baba_adi")), QStringLiteral("Mehmet"));
    EXPECT_EQ(sutun(QStringLiteral("Ogr_Adresi1")), QStringLiteral("Atatürk Cd. 5"));
    // The number arrives in its padded ten-character form.
    EXPECT_EQ(sutun(QStringLiteral("Ogr_Numarasi")), QStringLiteral("       123"));
    // The column names come from the form's own list, so the check follows it if that list
    // changes.
    for (const QString& s : AktarimdaBosaltilanSutunlar())
        EXPECT_EQ(sutun(s), QString()) << s.toStdString();
    baglamGeriGeldi();
}

TEST_F(AramaTesti, AktarimBaskasininTcsiniVeyaYokOlaniYazmazNedenSoyler)
{
    // Ece's TC number is İsmail's here; she would come in under a new number.
    yaz(QStringLiteral("2"), QStringLiteral("2024-2025"),
        ogrenci(QStringLiteral("5"), QStringLiteral("Efe"), QStringLiteral("Işık"),
                QStringLiteral("11111111111")));
    W w;
    // Efe's number 5 is free in the working school, so only his TC number, which İsmail already
    // has there, can stop the transfer.
    ara(w, QStringLiteral("5"), QString(), QString(), QString());
    ASSERT_EQ(w.SPR_OGRENCI()->maxRows(), 1);
    w.SPR_OGRENCI()->goToCell(1, 1);
    // Taken before the first attempt and compared after each of the three, to show that a refused
    // transfer changes nothing.
    const QStringList once = dokum();
    m_diyalog.queueAnswer(ui::Answer::Yes);
    kontrol<QPushButton>(w, "CMD_AKTAR")->click();
    EXPECT_EQ(dokum(), once);
    // The refusal must say who holds the TC number, giving both number and name.
    EXPECT_TRUE(
        m_diyalog.lastMessage().message.text.contains(QStringLiteral("123 numaralı İsmail Işık")))
        << m_diyalog.lastMessage().message.text.toStdString();

    // The student left the source since the search: nothing written, and said so.
    db::Database::open(YilVeritabaniYolu(QStringLiteral("2"), QStringLiteral("2024-2025")))
        .execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Adi = 'Efe'"));
    // The grid still shows Efe from the earlier search, so the transfer starts from a row whose
    // record no longer exists.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    kontrol<QPushButton>(w, "CMD_AKTAR")->click();
    EXPECT_EQ(dokum(), once);
    EXPECT_NE(m_diyalog.lastMessage().message.text, QStringLiteral("AKTARIM İŞLEMİ TAMAMLANDI"));

    // An empty grid: no database of school 0.
    w.SPR_OGRENCI()->setMaxRows(0);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    kontrol<QPushButton>(w, "CMD_AKTAR")->click();
    EXPECT_EQ(dokum(), once);
    EXPECT_NE(m_diyalog.lastMessage().message.text, QStringLiteral("AKTARIM İŞLEMİ TAMAMLANDI"));
}

} // namespace
} // namespace nuvri::test::ogrenci
