// Remote writes: change statements from a remote record, the batch text, the code cache and
// the row copy, and the deletion of a programme's data, against the local stand-in.
#include "tests/core/remote/UzakServisOrtami.h"

#include "core/remote/UzakYazma.h"

namespace nuvri::test {
namespace {

using namespace nuvri::uzak;

// Writes go through state that outlives a single test: the code cache and the batch text. Both are
// emptied in SetUp, so neither the ids cached nor the statements gathered by one test can change
// what the next one sends.
class Yazma : public UzakServisTesti {
protected:
    void SetUp() override
    {
        UzakServisTesti::SetUp();
        WSR_ResetCodeCache();
        WSR_TopluMetin() = WsrTampon();
        webServis().gWebServis.Token = QStringLiteral("TKN-1");
        webServis().gWebServis.CalismaID = QStringLiteral("C2");
        webServis().gWebServis.OkulProgramID = QStringLiteral("P2");
    }
    // The SQL of the requests from index ilk on. A test notes the request count before a step and
    // passes it here to see just what that step sent.
    QStringList sqller(qsizetype ilk = 0) const
    {
        QStringList s;
        const QList<QJsonObject> r = istekler();
        for (qsizetype i = ilk; i < r.size(); ++i)
            s << r[i].value(QStringLiteral("sql")).toString();
        return s;
    }
    UzakKayitKumesi ogretmenler()
    {
        // rowid is named explicitly because SELECT * does not return it in SQLite, and the UPDATE
        // statements address their row by it.
        std::optional<UzakKayitKumesi> k =
            WSR_OpenRecordset(QStringLiteral("SELECT rowid, * FROM Ogretmenler ORDER BY rowid"), false, true);
        // EXPECT_ and not ASSERT_, since ASSERT_ can only be used in a function returning void. A
        // failed read gives an empty set.
        EXPECT_TRUE(k);
        return k ? *k : UzakKayitKumesi();
    }
};

TEST_F(Yazma, EditsBecomeUpdateAndInsertStatementsThatTheServiceRuns)
{
    UzakKayitKumesi k = ogretmenler();
    ASSERT_EQ(k.RecordCount(), 2);
    // Reading the teachers has already cost a request, so later checks compare against this count
    // and not against zero.
    const qsizetype once = istekler().size();

    // Nothing changed: no statement, nothing posted.
    EXPECT_EQ(WSR_ChangeSql(k), QString());
    EXPECT_TRUE(WSR_SaveRecord(k, false, true, false, false));
    EXPECT_EQ(istekler().size(), once);

    k.yaz(QStringLiteral("Adi"), QStringLiteral("O'Neil"));
    k.yaz(QStringLiteral("HaftalikSaat"), 22);
    // Only the changed fields are listed. Text is quoted with its quotes doubled (O'Neil becomes
    // 'O''Neil'), a number stands bare, and the row is found by the rowid read with it.
    EXPECT_EQ(WSR_ChangeSql(k), QStringLiteral("UPDATE Ogretmenler SET Adi='O''Neil',HaftalikSaat=22 WHERE rowid='1'"));
    EXPECT_TRUE(WSR_SaveRecord(k, false, true, false, false));
    // Reads the database file itself, so this proves that the service ran the statement and not
    // merely that the client sent it.
    EXPECT_EQ(sorgula(QStringLiteral("SELECT Adi, HaftalikSaat FROM Ogretmenler WHERE OgretmenID='T1'")),
              (QList<QStringList>{{QStringLiteral("O'Neil"), QStringLiteral("22")}}));
    // The pending edit is cancelled: the set keeps what it had read.
    EXPECT_EQ(k.deger(QStringLiteral("Adi")).toString(), QStringLiteral("Şükrü"));

    k.AddNew();
    k.yaz(QStringLiteral("Adi"), QStringLiteral("Yeni"));
    // A null value is left out of the INSERT altogether. CalismaID appears there although it was
    // not written here: it comes from the current work, C2.
    k.yaz(QStringLiteral("Fotograf"), QVariant());
    k.yaz(QStringLiteral("HaftalikSaat"), 5);
    EXPECT_TRUE(WSR_SaveRecord(k, false, true, false, false));
    EXPECT_EQ(sqller().last(),
              QStringLiteral("INSERT INTO Ogretmenler(CalismaID,Adi,HaftalikSaat)  VALUES ('C2','Yeni',5)"));
    EXPECT_EQ(sorgula(QStringLiteral("SELECT CalismaID, Adi FROM Ogretmenler WHERE Adi='Yeni'")),
              (QList<QStringList>{{QStringLiteral("C2"), QStringLiteral("Yeni")}}));
    // The new row went to the service only; after saving, the local set is back to the two rows it
    // had read.
    EXPECT_EQ(k.RecordCount(), 2);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

TEST_F(Yazma, ABatchGathersStatementsAndGrowsFiftyThousandAtATime)
{
    WsrTampon t;
    // Mode 1 starts the text and 2 adds to it. The buffer is longer than its content: 30001
    // characters are used with the separator, but the size is already 50000.
    WSR_AppendBuffer(t, QString(30000, u'a'), 1, QStringLiteral(";"));
    EXPECT_EQ(t.metin.size(), 50000);
    WSR_AppendBuffer(t, QString(30000, u'b'), 2, QStringLiteral(";"));
    // The second piece brings the use to 60002, beyond 50000, so the buffer grows by another
    // 50000.
    EXPECT_EQ(t.metin.size(), 100000);
    WSR_AppendBuffer(t, QString(60000, u'c'), 2, QStringLiteral(";"));
    // The third piece needs 60001 characters, more than the usual step, so the buffer grows by
    // just that: 100000 + 60001 = 160001. In use are 30001 + 30001 + 60001 = 120003.
    EXPECT_EQ(t.metin.size(), 160001);
    EXPECT_EQ(t.kullanilan, 120003);
    // Mode 3 finishes the batch: the text is cut to its used part without the last separator, and
    // the use count returns to 0. Until then the text has unused room at its end and must not be
    // sent.
    WSR_AppendBuffer(t, QString(), 3, QStringLiteral(";"));
    EXPECT_EQ(t.kullanilan, 0);
    EXPECT_EQ(t.metin, QString(30000, u'a') + u';' + QString(30000, u'b') + u';' + QString(60000, u'c'));

    UzakKayitKumesi k = ogretmenler();
    const qsizetype once = istekler().size();
    k.yaz(QStringLiteral("Soyadi"), QStringLiteral("Bir"));
    // With these flags the statement goes to the shared batch text and nothing is posted, hence
    // the unchanged request count below.
    WSR_SaveRecord(k, false, false, true, false);
    k.MoveNext();
    k.yaz(QStringLiteral("Soyadi"), QStringLiteral("İki"));
    WSR_SaveRecord(k, false, false, true, false);
    EXPECT_EQ(istekler().size(), once);
    WSR_AppendBuffer(WSR_TopluMetin(), QString(), 3, QStringLiteral(";"));
    EXPECT_EQ(WSR_TopluMetin().metin, QStringLiteral("UPDATE Ogretmenler SET Soyadi='Bir' WHERE rowid='1';"
                                                     "UPDATE Ogretmenler SET Soyadi='İki' WHERE rowid='2'"));
}

TEST_F(Yazma, ALocalRowIsCopiedWithItsCodesTurnedIntoTheServiceIds)
{
    std::optional<UzakKayitKumesi> k = WSR_OpenRecordsetPlain(QStringLiteral("SELECT * FROM Ogrenciler"), false, false);
    ASSERT_TRUE(k);
    // MAT, 10B and 101 exist in the service's tables and turn into D1, S2 and G1. YOK does not
    // exist there and must give a null id.
    const YerelKayit yerel{QStringLiteral("OgrenciSecmeliDersleri"),
                           {{QStringLiteral("Ders_Kod"), QStringLiteral("MAT")},
                            {QStringLiteral("Sinif_Kod"), QStringLiteral("10B")},
                            {QStringLiteral("Ogr_Kod"), QStringLiteral("YOK")},
                            {QStringLiteral("No"), QStringLiteral("101")},
                            {QStringLiteral("Nobet_Tarih"), QDate(2024, 3, 5)},
                            {QStringLiteral("Saat"), 3}}};
    const qsizetype once = istekler().size();
    WSR_CopyRecord(*k, yerel, true, false);
    EXPECT_EQ(k->deger(QStringLiteral("CalismaID")).toString(), QStringLiteral("C2"));
    EXPECT_EQ(k->deger(QStringLiteral("DersID")).toString(), QStringLiteral("D1"));
    EXPECT_EQ(k->deger(QStringLiteral("SinifID")).toString(), QStringLiteral("S2"));
    EXPECT_TRUE(k->deger(QStringLiteral("OgretmenID")).isNull());
    EXPECT_EQ(k->deger(QStringLiteral("OgrenciID")).toString(), QStringLiteral("G1"));
    // A date is copied as text in the form day.month.year, while the number in Saat stays usable
    // as a number.
    EXPECT_EQ(k->deger(QStringLiteral("Nobet_Tarih")).toString(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(k->deger(QStringLiteral("Saat")).toInt(), 3);
    EXPECT_TRUE(k->deger(QStringLiteral("Fotograf")).isNull());
    // Each code table is read once and whole for the work, not code by code. That is why the
    // unknown YOK costs one request, and why later codes can be answered without any.
    EXPECT_EQ(sqller(once), (QStringList{QStringLiteral("SELECT DersID, Ders_Kod FROM Dersler WHERE CalismaID='C2'"),
                                         QStringLiteral("SELECT SinifID, Sinif_Kod FROM Siniflar WHERE CalismaID='C2'"),
                                         QStringLiteral("SELECT OgretmenID, Ogr_Kod FROM Ogretmenler WHERE CalismaID='C2'"),
                                         QStringLiteral("SELECT OgrenciID, No FROM Ogrenciler WHERE CalismaID='C2'")}));

    // The cache answers the second time; a row of the code table itself gets a new id.
    const qsizetype sonra = istekler().size();
    // FIZ was not looked up before, but it arrived with the Dersler rows fetched for MAT, so no
    // request is needed.
    EXPECT_EQ(WSR_CodeToId(QStringLiteral("Dersler"), QStringLiteral("DersID"), QStringLiteral("Ders_Kod"),
                           QStringLiteral("FIZ"), QStringLiteral("C2")),
              QStringLiteral("D2"));
    // A table that is not one of the code tables gives an empty text, again without asking the
    // service.
    EXPECT_EQ(WSR_CodeToId(QStringLiteral("Baska"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("1"),
                           QStringLiteral("C2")),
              QString());
    EXPECT_EQ(istekler().size(), sonra);
    UzakKayitKumesi dersler = *k;
    WSR_CopyRecord(dersler, YerelKayit{QStringLiteral("Ogretmenler"), {{QStringLiteral("Ogr_Kod"), QStringLiteral("O7")}}},
                   false, false);
    // A GUID in braces: 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters. Ogr_Kod
    // is this table's own code here, so it is copied and not looked up.
    EXPECT_EQ(dersler.deger(QStringLiteral("OgretmenID")).toString().size(), 38);
    EXPECT_EQ(dersler.deger(QStringLiteral("Ogr_Kod")).toString(), QStringLiteral("O7"));
    EXPECT_EQ(dersler.deger(QStringLiteral("Fotograf")).toInt(), 1);
    EXPECT_EQ(istekler().size(), sonra);
}

TEST_F(Yazma, DeletingAProgrammeTouchesOnlyItsOwnRows)
{
    EXPECT_TRUE(WSR_DeleteProgramData(QStringLiteral("P2"), QStringLiteral("12"), QStringLiteral("2024-2025"), true));
    const QStringList s = sqller();
    ASSERT_EQ(s.size(), 28);
    EXPECT_EQ(s.first(), QStringLiteral("DELETE FROM OgrenciSecmeliDersleriYedek WHERE CalismaID IN (SELECT CalismaID "
                                        "FROM Calismalar WHERE OkulProgramID='P2')"));
    // The order matters: rows depending on a work are found through a subquery on Calismalar, so
    // they must go before the works do. With Calismalar emptied first, the subquery would find
    // nothing and those rows would stay behind.
    EXPECT_TRUE(s[22].startsWith(QStringLiteral("DELETE FROM OkulDersleri WHERE CalismaID IN")));
    EXPECT_TRUE(s[23].startsWith(QStringLiteral("DELETE FROM Calismalar WHERE CalismaID IN")));
    EXPECT_EQ(s[24], QStringLiteral("DELETE FROM Kullanicilar WHERE OkulProgramID='P2'"));
    // The last statement goes by school number and year, not by the programme id, which is why the
    // call needs all three values.
    EXPECT_EQ(s.last(), QStringLiteral("DELETE FROM OkulProgramlari WHERE OkulNo='12' AND EgitimYili='2024-2025'"));

    // Turns each row into one text, its columns joined by a bar, so the remaining rows can be
    // compared as a simple list.
    const auto satirlar = [this](const char* sql) {
        QStringList s;
        for (const QStringList& satir : sorgula(QString::fromLatin1(sql)))
            s << satir.join(u'|');
        return s;
    };
    // What must remain belongs to other works and programmes, such as C9 with teacher T3, and the
    // users of P9.
    EXPECT_EQ(satirlar("SELECT CalismaID FROM OkulDersleri"), QStringList{QStringLiteral("C9")});
    EXPECT_EQ(satirlar("SELECT OgretmenID FROM Ogretmenler"), QStringList{QStringLiteral("T3")});
    EXPECT_EQ(satirlar("SELECT CalismaID FROM Calismalar ORDER BY 1"),
              (QStringList{QStringLiteral("C1"), QStringLiteral("C9")}));
    EXPECT_EQ(satirlar("SELECT OkulProgramID FROM Kullanicilar"), QStringList{QStringLiteral("P9")});
    EXPECT_EQ(satirlar("SELECT OkulProgramID FROM OkulProgramlari ORDER BY 1"),
              (QStringList{QStringLiteral("P1"), QStringLiteral("P9")}));
}

TEST_F(Yazma, AFailedStatementIsToldUnlessQuiet)
{
    // The last argument silences the message; the result is false either way, so a quiet caller
    // must look at it.
    EXPECT_FALSE(WSR_ExecuteSql(QStringLiteral("DELETE FROM Olmayan"), false, false, true));
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    EXPECT_FALSE(WSR_ExecuteSql(QStringLiteral("DELETE FROM Olmayan"), false, false, false));
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Sql Komutu çalıştırılamadı."));
    const qsizetype once = istekler().size();
    // A blank statement counts as done: it returns true and sends nothing.
    EXPECT_TRUE(WSR_ExecuteSql(QStringLiteral("   "), false, false, false));
    EXPECT_EQ(istekler().size(), once);

    // Adding the work's condition to this statement involves Ogretmenler, yet the remembered table
    // must still be Dersler afterwards. A write must not change what an earlier query left there.
    webServis().hatirlananTablo = QStringLiteral("Dersler");
    EXPECT_TRUE(WSR_ExecuteSql(QStringLiteral("UPDATE Ogretmenler SET Fotograf=1"), false, true, false));
    EXPECT_EQ(sqller().last(), QStringLiteral("UPDATE Ogretmenler SET Fotograf=1 WHERE CalismaID='C2'  "));
    EXPECT_EQ(webServis().hatirlananTablo, QStringLiteral("Dersler"));
    // The teacher of C9 keeps 0, which shows that the added condition really limited the update to
    // C2.
    EXPECT_EQ(sorgula(QStringLiteral("SELECT Fotograf FROM Ogretmenler WHERE CalismaID='C9'")),
              (QList<QStringList>{{QStringLiteral("0")}}));

    EXPECT_TRUE(WSR_RecordExists(QStringLiteral("Dersler"), QStringLiteral("Ders_Kod='FIZ'"), false, true));
    EXPECT_FALSE(WSR_RecordExists(QStringLiteral("Dersler"), QStringLiteral("Ders_Kod='KIM'"), false, true));
    EXPECT_EQ(WSR_FieldValue(QStringLiteral("Dersler"), QStringLiteral("Adi"), QStringLiteral("Ders_Kod='MAT'"), false,
                             true),
              QStringLiteral("Matematik"));
    // The text form of a data set puts values in double quotes, so the quotes are part of what is
    // searched for.
    EXPECT_EQ(WSR_SQLReturnDataSet2String(QStringLiteral("TKN-1"), QStringLiteral("SELECT Adi FROM Dersler WHERE DersID='D2'"))
                  .contains(QStringLiteral("\"Fizik\"")),
              true);
}

TEST(Base64Metni, TextsTravelInTheOldCodePage)
{
    // "Şık" is DE FD 6B in Windows-1254, three bytes that give exactly the four characters 3v1r.
    // In UTF-8 it would be five bytes and eight characters.
    EXPECT_EQ(WSR_Base64EncodeText(QStringLiteral("Şık")), QStringLiteral("3v1r"));
    EXPECT_EQ(WSR_Base64DecodeText(QStringLiteral("3v1r")), QStringLiteral("Şık"));
}

}  // namespace
}  // namespace nuvri::test
