// Remote SELECT queries: the SQL rewrites, the packing and unpacking of queries and answers,
// the data-set format, and whole queries against the local stand-in of the services.
#include "tests/core/remote/UzakServisOrtami.h"

#include "core/remote/UzakSorgu.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>

namespace nuvri::test {
namespace {

using namespace nuvri::uzak;

// An answer of the service: the declared length, a colon and the Base64 of the zlib stream.
QString cevap(const QByteArray& veri, qsizetype beyan)
{
    // qCompress puts a four-byte length before the zlib stream. The service format carries the
    // length as decimal text instead, so mid(4) drops those bytes. beyan may differ from the real
    // size, which lets a test declare a wrong length.
    return QString::number(beyan) + u':' + QString::fromLatin1(qCompress(veri).mid(4).toBase64());
}
QString cevap(const QByteArray& veri)
{
    return cevap(veri, veri.size());
}

// Wraps ready-made z:row elements in a rowset document whose schema has one string column, Ad. The
// rows go in as they stand, so the caller must escape any XML characters in them.
QByteArray kume(const QString& satirlar)
{
    return (QStringLiteral("<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
                           "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' "
                           "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'><s:Schema "
                           "id='RowsetSchema'><s:ElementType name='row' content='eltOnly'><s:AttributeType "
                           "name='Ad'><s:datatype dt:type='string'/></s:AttributeType></s:ElementType></s:Schema>"
                           "<rs:data>")
            + satirlar + QStringLiteral("</rs:data></xml>"))
        .toUtf8();
}

TEST(SqlYeniden, TrimBecomesLeftAndRightTrimAndSemicolonsGo)
{
    // The edge cases matter here: a semicolon goes even from inside a string literal ('a;b'
    // becomes 'ab'), the TRIM inside an existing LTRIM is not wrapped again, and a TRIM( with no
    // closing bracket leaves the text unchanged.
    const QList<std::pair<QString, QString>> durumlar = {
        {QStringLiteral("SELECT * FROM T WHERE TRIM(Ad)='x';"), QStringLiteral("SELECT * FROM T WHERE LTRIM(RTRIM(Ad))='x'")},
        {QStringLiteral("SELECT * FROM T WHERE Kod=trim(x) AND trim(y)=1"),
         QStringLiteral("SELECT * FROM T WHERE Kod=LTRIM(RTRIM(x)) AND LTRIM(RTRIM(y))=1")},
        {QStringLiteral("SELECT * FROM T WHERE Ad='a;b'"), QStringLiteral("SELECT * FROM T WHERE Ad='ab'")},
        {QStringLiteral("SELECT LTRIM(Ad) FROM T"), QStringLiteral("SELECT LTRIM(Ad) FROM T")},
        {QStringLiteral("SELECT * FROM T WHERE TRIM(Ad"), QStringLiteral("SELECT * FROM T WHERE TRIM(Ad")},
    };
    for (const auto& [once, sonra] : durumlar)
        EXPECT_EQ(WSR_FixTrim(once), sonra) << once.toStdString();
}

TEST(SqlYeniden, ConditionsOfTheWorkAndProgrammeGoWhereTheQueryAllows)
{
    // webServis() is shared by the whole process, so the test starts from a reset state and resets
    // it again at the end. Otherwise the ids set here would reach later tests.
    WebServisSifirla();
    webServis().gWebServis.CalismaID = QStringLiteral("C2");
    // The quote in the id must be doubled in the SQL: P'2 becomes OkulProgramID='P''2'.
    webServis().gWebServis.OkulProgramID = QStringLiteral("P'2");
    struct Durum {
        QString sql;
        // program asks for the OkulProgramID condition and calisma for the CalismaID condition.
        // When both are set, the programme comes first and the two are joined with AND.
        bool program, calisma;
        QString sonuc;
        QString tablo;
    };
    // Without a WHERE, the condition goes before GROUP BY or ORDER BY, or at the end. With one, it
    // goes right after the keyword and the old condition follows AND. A subquery with its own
    // WHERE gets the condition as well. With several tables the column is qualified by the first
    // table's alias, or by its name if it has none, since a bare CalismaID would be ambiguous. The
    // comparison is exact, so the runs of spaces in the expected texts count too.
    const QList<Durum> durumlar = {
        {QStringLiteral("Select * From Calismalar"), true, false,
         QStringLiteral("Select * From Calismalar WHERE OkulProgramID='P''2'  "), QStringLiteral("Calismalar")},
        {QStringLiteral("SELECT * FROM Ogretmenler ORDER BY Adi, Soyadi"), false, true,
         QStringLiteral("SELECT * FROM Ogretmenler WHERE CalismaID='C2'   ORDER BY Adi, Soyadi"), QStringLiteral("Ogretmenler")},
        {QStringLiteral("SELECT Ders_Kod, Count(*) FROM Dersler GROUP BY Ders_Kod ORDER BY Ders_Kod"), false, true,
         QStringLiteral("SELECT Ders_Kod, Count(*) FROM Dersler WHERE CalismaID='C2'   GROUP BY Ders_Kod ORDER BY Ders_Kod"),
         QStringLiteral("Dersler")},
        {QStringLiteral("SELECT Adi FROM Ogretmenler where Adi='x'"), false, true,
         QStringLiteral("SELECT Adi FROM Ogretmenler WHERE CalismaID='C2' AND  Adi='x'"), QStringLiteral("Ogretmenler")},
        {QStringLiteral("SELECT * FROM Dersler"), true, true,
         QStringLiteral("SELECT * FROM Dersler WHERE OkulProgramID='P''2' AND CalismaID='C2'  "), QStringLiteral("Dersler")},
        {QStringLiteral("SELECT * FROM Dersler WHERE DersID IN (SELECT DersID FROM OkulDersleri WHERE Ders_Kod='MAT')"),
         false, true,
         QStringLiteral("SELECT * FROM Dersler WHERE CalismaID='C2' AND  DersID IN (SELECT DersID FROM OkulDersleri "
                        "WHERE CalismaID='C2' AND Ders_Kod='MAT')"),
         QStringLiteral("OkulDersleri")},
        {QStringLiteral("SELECT X.Adi FROM Ogretmenler X, Siniflar Y WHERE X.CalismaID=Y.CalismaID"), false, true,
         QStringLiteral("SELECT X.Adi FROM Ogretmenler X, Siniflar Y WHERE X.CalismaID='C2' AND  X.CalismaID=Y.CalismaID"),
         QStringLiteral("Ogretmenler")},
        {QStringLiteral("SELECT * FROM Ogretmenler, Siniflar"), false, true,
         QStringLiteral("SELECT * FROM Ogretmenler, Siniflar WHERE Ogretmenler.CalismaID='C2'  "), QStringLiteral("Ogretmenler")},
        {QStringLiteral("SELECT O.Adi FROM Ogretmenler O INNER JOIN Siniflar S ON S.CalismaID=O.CalismaID"), false, true,
         QStringLiteral("SELECT O.Adi FROM Ogretmenler O INNER JOIN Siniflar S ON S.CalismaID=O.CalismaID WHERE "
                        "O.CalismaID='C2'  "),
         QStringLiteral("Ogretmenler")},
        {QStringLiteral("SELECT O.Adi FROM Ogretmenler AS O LEFT JOIN Siniflar S ON S.CalismaID=O.CalismaID"), false, true,
         QStringLiteral("SELECT O.Adi FROM Ogretmenler AS O LEFT JOIN Siniflar S ON S.CalismaID=O.CalismaID WHERE "
                        "O.CalismaID='C2'  "),
         QStringLiteral("Ogretmenler")},
        {QStringLiteral("SELECT Adi FROM Ogretmenler INNER JOIN Siniflar ON Siniflar.CalismaID=Ogretmenler.CalismaID"),
         false, true,
         QStringLiteral("SELECT Adi FROM Ogretmenler INNER JOIN Siniflar ON Siniflar.CalismaID=Ogretmenler.CalismaID "
                        "WHERE Ogretmenler.CalismaID='C2'  "),
         QStringLiteral("Ogretmenler")},
    };
    for (const Durum& d : durumlar) {
        const QString sonuc = WSR_AddFilters(d.sql, d.program, d.calisma);
        EXPECT_EQ(sonuc, d.sonuc) << d.sql.toStdString();
        // No input holds the text [1=1], so finding it in the result would mean the rewrite had
        // left it there.
        EXPECT_FALSE(sonuc.contains(QStringLiteral("[1=1]"))) << d.sql.toStdString();
        // The rewrite also remembers a table name as a side effect: the first one of a join or a
        // table list, but the inner one (OkulDersleri) when the query has a subquery.
        EXPECT_EQ(webServis().hatirlananTablo, d.tablo) << d.sql.toStdString();
    }
    WebServisSifirla();
}

TEST(Paketleme, TheDeclaredLengthIsTheBufferWhateverTheStreamHolds)
{
    const QByteArray on = "0123456789";
    const QByteArray z = qCompress(on).mid(4);
    QString hata;
    // The stream holds 10 bytes and 12 are declared, so the result is 12 bytes long, with two
    // spaces filling the rest. The whole-answer reader on the next line must pad in the same way.
    EXPECT_EQ(UncompressString(12, z, &hata), std::optional<QByteArray>("0123456789  "));
    EXPECT_EQ(WSR_CevapCoz(cevap(on, 12)), std::optional<QString>(QStringLiteral("0123456789  ")));

    struct Durum {
        QString cevap;
        QString hata;
    };
    // Three ways to fail, each with its own text: 8 bytes declared for a stream of 10, valid
    // Base64 that is not a zlib stream, and a declared length far too large to allocate. In the
    // last case the length is refused before the meaningless data matters.
    const QList<Durum> durumlar = {
        {cevap(on, 8), QStringLiteral("Insufficient space in output buffer to uncompress string")},
        {QStringLiteral("10:") + QString::fromLatin1(QByteArray("bozuk veri burada").toBase64()),
         QStringLiteral("Cannot uncompress corrupt data")},
        {QStringLiteral("99999999999999:AAAA"), QStringLiteral("Insufficient memory to uncompress string")},
    };
    for (const Durum& d : durumlar) {
        // A fresh text for each case, so a reason left by the case before cannot pass for this
        // one.
        QString metin;
        EXPECT_EQ(WSR_CevapCoz(d.cevap, &metin), std::nullopt) << d.cevap.toStdString();
        EXPECT_EQ(metin, d.hata);
    }

    // With true, the length and a colon precede the stream, which here is raw and not Base64. The
    // length counts bytes of the old code page: "Şık" is 3 there, while UTF-8 would need 5.
    const std::optional<QByteArray> onekli = CompressString(QStringLiteral("Şık"), true);
    ASSERT_TRUE(onekli);
    EXPECT_TRUE(onekli->startsWith("3:"));
    // qUncompress expects a four-byte big-endian length before the stream, so 00 00 00 03 takes
    // the place of the "3:" that mid(2) cuts off. The explicit size 4 is needed because the
    // literal holds zero bytes. DE FD 6B is "Şık" in Windows-1254.
    EXPECT_EQ(qUncompress(QByteArray("\0\0\0\3", 4) + onekli->mid(2)), QByteArray("\xDE\xFDk"));
}

TEST(Paketleme, Utf8IsReadAsUtf8AndOtherBuffersAsTheOldCodePageWithItsRepair)
{
    // Even in valid UTF-8 the letters â and î lose their circumflex ("milî" style spellings become
    // plain), while é stays. In the fallback only the pairs of Turkish letters are joined again:
    // C3 A7 becomes ç, but C3 A9 stays as the two characters Ã©. The byte 9E has no letter in
    // Windows-1254 and is kept as U+009E.
    const QList<std::pair<QByteArray, QString>> durumlar = {
        {QByteArray("Caf\xC3\xA9"), QStringLiteral("Café")},
        {QByteArray("\xC3\xA7\xC4\xB1\xC5\x9F\xC3\xB6\xC3\xBC\xC4\x9F\xC4\xB0\xC4\x9E\xC3\x9C\xC5\x9E\xC3\x96\xC3\x87"),
         QStringLiteral("çışöüğİĞÜŞÖÇ")},
        {QByteArray("K\xC3\xA2z\xC4\xB1m, mill\xC3\xAE"), QStringLiteral("Kazım, milli")},
        // Not UTF-8 (the lone FE): every byte in Windows-1254, the UTF-8 pairs repaired.
        {QByteArray("\xFE \xC3\xA7\xC4\xB1 \xC3\xA9"), QStringLiteral("ş çı Ã©")},
        {QByteArray("\xFE\x9E"), QStringLiteral("ş") + QChar(0x9E)},
    };
    for (const auto& [baytlar, metin] : durumlar)
        EXPECT_EQ(WSR_VeriMetniCoz(baytlar), metin) << baytlar.toHex().toStdString();
}

TEST(VeriKumesi, EveryTypeOfTheFormatAndAMissingAttributeAsNull)
{
    QFile f(sourceDir() + QStringLiteral("/tests/fixtures/remote/tum_turler.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString hata;
    std::optional<UzakKayitKumesi> k = UzakKayitKumesi::xmldenOku(QString::fromUtf8(f.readAll()), &hata);
    ASSERT_TRUE(k) << hata.toStdString();
    ASSERT_EQ(k->RecordCount(), 2);
    struct Beklenen {
        const char* alan;
        QVariant deger;
        UzakAlanTuru tur;
    };
    // Every integer width comes back as qlonglong, and only tur() tells them apart.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through floating point
    // would show. A plain date becomes midnight of that day, and fixed-width text keeps its
    // trailing spaces ("AB  ").
    const QList<Beklenen> ilk = {
        {"Sayi", qlonglong(42), UzakAlanTuru::TamSayi4},
        {"Kisa", qlonglong(-7), UzakAlanTuru::TamSayi2},
        {"Buyuk", qlonglong(9007199254740993LL), UzakAlanTuru::TamSayi8},
        {"Bayt", qlonglong(255), UzakAlanTuru::IsaretsizBayt},
        {"Ondalik", 1.5, UzakAlanTuru::Cift},
        {"Para", 12.3456, UzakAlanTuru::Para},
        {"Evet", true, UzakAlanTuru::Mantiksal},
        {"Zaman", QDateTime(QDate(2024, 3, 5), QTime(8, 30)), UzakAlanTuru::VtZamanDamgasi},
        {"Gun", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), UzakAlanTuru::Tarih},
        {"Kimlik", QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"), UzakAlanTuru::Guid},
        {"Ad", QStringLiteral("Çağrı & Şule"), UzakAlanTuru::DegiskenGenisKarakter},
        {"Kod", QStringLiteral("AB  "), UzakAlanTuru::SabitKarakter},
        {"Not", QStringLiteral("satır\r\niki"), UzakAlanTuru::UzunGenisKarakter},
        {"Resim", QByteArray("\xCA\xFE"), UzakAlanTuru::UzunIkili},
        {"Doğum Yeri", QStringLiteral("İzmir"), UzakAlanTuru::DegiskenGenisKarakter},
    };
    for (const Beklenen& b : ilk) {
        // The names are UTF-8 literals, so "Doğum Yeri" must be decoded as such. It also checks a
        // field name with a space in it.
        const QString ad = QString::fromUtf8(b.alan);
        EXPECT_EQ(k->deger(ad), b.deger) << b.alan;
        EXPECT_EQ(k->tur(ad), b.tur) << b.alan;
    }
    k->MoveNext();
    EXPECT_EQ(k->deger(QStringLiteral("Evet")), QVariant(false));
    // The second row leaves these attributes out. They must read as null, not as an empty text or
    // empty bytes.
    for (const char* bos : {"Ad", "Not", "Resim", "Doğum Yeri"})
        EXPECT_TRUE(k->deger(QString::fromUtf8(bos)).isNull()) << bos;
    // The set has two rows: after the first MoveNext it stands on the last one, and only the
    // second MoveNext passes the end.
    EXPECT_FALSE(k->EOF_());
    k->MoveNext();
    EXPECT_TRUE(k->EOF_());

    // Well-formed XML that is no data set and a document that breaks off are both refused, so a
    // half-read set is not returned.
    EXPECT_FALSE(UzakKayitKumesi::xmldenOku(QStringLiteral("<html>hata</html>"), &hata));
    EXPECT_FALSE(UzakKayitKumesi::xmldenOku(QStringLiteral("<xml><rs:data>"), &hata));
}

// Queries by a client that already has a token, a work and a programme. The rewrites take the ids
// C2 and P2 from this shared state.
class Sorgu : public UzakServisTesti {
protected:
    void SetUp() override
    {
        // The base set-up resets the shared client state, so it must run before the ids are filled
        // in.
        UzakServisTesti::SetUp();
        webServis().gWebServis.Token = QStringLiteral("TKN-1");
        webServis().gWebServis.CalismaID = QStringLiteral("C2");
        webServis().gWebServis.OkulProgramID = QStringLiteral("P2");
    }
    // Needs at least one request in this test, because last() may not be called on an empty list.
    QString sonSql() const { return istekler().last().value(QStringLiteral("sql")).toString(); }
};

TEST_F(Sorgu, AQueryOfTheWorkReachesTheServiceAndComesBackAsADataSet)
{
    // The last argument asks for the condition of the work, so only the two teachers of C2 come
    // back although the query names no work.
    std::optional<UzakKayitKumesi> k =
        WSR_OpenRecordset(QStringLiteral("SELECT Adi, Soyadi, HaftalikSaat FROM Ogretmenler ORDER BY Adi"), false, true);
    EXPECT_EQ(sonSql(), QStringLiteral("SELECT Adi, Soyadi, HaftalikSaat FROM Ogretmenler WHERE CalismaID='C2'   ORDER BY Adi"));
    ASSERT_TRUE(k);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    ASSERT_EQ(k->RecordCount(), 2);
    // A set opened this way carries the table name as its source. Update and insert statements
    // need that name later.
    EXPECT_EQ(k->kaynak, QStringLiteral("Ogretmenler"));
    EXPECT_EQ(k->deger(QStringLiteral("Adi")).toString(), QStringLiteral("İpek"));
    EXPECT_EQ(k->deger(QStringLiteral("Soyadi")).toString(), QStringLiteral("Öztürk"));
    k->MoveNext();
    EXPECT_EQ(k->deger(QStringLiteral("Adi")).toString(), QStringLiteral("Şükrü"));
    // Field names are matched without regard to case: "soyadi" finds Soyadi.
    EXPECT_EQ(k->deger(QStringLiteral("soyadi")).toString(), QStringLiteral("Çağlar"));
    EXPECT_EQ(k->deger(QStringLiteral("HaftalikSaat")), QVariant(qlonglong(20)));
    // The decoded text of the last answer stays readable in the shared state after the set has
    // been built.
    EXPECT_TRUE(webServis().gWebServis.SonVeriMetni.contains(QStringLiteral("Şükrü")));
}

TEST_F(Sorgu, ABareTableNameReadsAllRowsOrOnlyTheFirst)
{
    // The spaces around the name are trimmed before it is turned into a SELECT; otherwise the
    // expected SQL would contain them.
    std::optional<UzakKayitKumesi> k = WSR_OpenRecordset(QStringLiteral(" Siniflar "), false, false);
    EXPECT_EQ(sonSql(), QStringLiteral("SELECT * FROM Siniflar"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->RecordCount(), 2);
    // Opened as writable, a bare table name fetches just one row (TOP 1), so the count drops from
    // 2 to 1. Code that needs all rows must not open the table this way.
    k = WSR_OpenRecordset(QStringLiteral("Siniflar"), false, false, UzakKilit::Yazilabilir);
    EXPECT_EQ(sonSql(), QStringLiteral("SELECT TOP 1 * FROM Siniflar"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->RecordCount(), 1);
    EXPECT_EQ(webServis().hatirlananTablo, QStringLiteral("Siniflar"));
}

TEST_F(Sorgu, AnSqlErrorIsToldAndGivesNoDataSet)
{
    EXPECT_EQ(WSR_OpenRecordset(QStringLiteral("SELECT * FROM Olmayan"), false, false), std::nullopt);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const QString metin = m_diyalog.lastMessage().message.text;
    // The message is a fixed introduction followed by the service's own error text, so the two
    // ends are checked separately.
    EXPECT_TRUE(metin.startsWith(QStringLiteral("SQL Komutu Çalıştırılamadı.\nPrograma tekrar girdiğinizde hata devam "
                                                "ediyorsa yetkili bayinize başvurunuz.\n\n")));
    EXPECT_TRUE(metin.endsWith(QStringLiteral("no such table: Olmayan"))) << metin.toStdString();
}

TEST_F(Sorgu, AnAnswerOutOfFormAsksWhetherToTryAgain)
{
    const QJsonObject sayfa{{QStringLiteral("status"), 200}, {QStringLiteral("body"), QStringLiteral("<html>bakim</html>")}};
    // The scripted answer has status 200, so the transport succeeds and only the body is wrong. It
    // serves one request; the repeated one gets the server's real answer.
    arizalar({sayfa});
    // The answer must be queued before the call, because the question is asked while
    // WSR_OpenRecordset is still running.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    std::optional<UzakKayitKumesi> k = WSR_OpenRecordset(QStringLiteral("Siniflar"), false, false);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->RecordCount(), 2);
    // One request for the bad page and one for the retry. After the No below there is a single
    // further request, which makes 3.
    EXPECT_EQ(istekler().size(), 2);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Server'a Ulaşılamadı.Tekrar Denemek İster misiniz ?"));
    EXPECT_EQ(m_diyalog.lastMessage().message.buttons, ui::Buttons::YesNo);

    arizalar({sayfa});
    m_diyalog.queueAnswer(ui::Answer::No);
    EXPECT_EQ(WSR_OpenRecordset(QStringLiteral("Siniflar"), false, false), std::nullopt);
    EXPECT_EQ(istekler().size(), 3);
}

TEST_F(Sorgu, BrokenAnswersAreToldWithTheirReason)
{
    struct Durum {
        QString cevap;
        QString mesaj;
    };
    // The cases fail at successive stages: unpacking (4 bytes declared for 10), reading the XML,
    // and recognising the text as XML at all. The last one gives the connection message instead of
    // a reason.
    const QList<Durum> durumlar = {
        {cevap("0123456789", 4),
         QStringLiteral("WSR(WSR_SQLReturnDataSet): Insufficient space in output buffer to uncompress string")},
        {cevap("<xml><rs:data>"), QStringLiteral("WSR(WSR_SQLReturnDataSet): ")},
        {cevap("Servis kapali"), QStringLiteral("Bağlantı Problemi !!")},
    };
    for (const Durum& d : durumlar) {
        sonuclar({{QStringLiteral("SQL_ReturnDataSET"), d.cevap}});
        // Clears the messages of the case before, so that each case can expect exactly one.
        m_diyalog.clear();
        EXPECT_EQ(WSR_OpenRecordset(QStringLiteral("Siniflar"), false, false), std::nullopt);
        ASSERT_EQ(m_diyalog.messages().size(), 1);
        // Only the beginning is compared, as the second case leaves the XML reader's own wording
        // open.
        EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(d.mesaj))
            << m_diyalog.lastMessage().message.text.toStdString();
        EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Critical);
    }
}

TEST_F(Sorgu, AMultiPartAnswerGivesItsFirstSet)
{
    // The sets are separated by <{M-A}>. Line breaks and spaces around the separator must not
    // disturb the reading, and the separator at the end must not produce a third, empty set.
    const QByteArray veri = "\r\n" + kume(QStringLiteral("<z:row Ad='bir'/>")) + "<{M-A}>  "
                            + kume(QStringLiteral("<z:row Ad='iki'/><z:row Ad='üç'/>")) + "<{M-A}>\r\n";
    sonuclar({{QStringLiteral("SQL_ReturnDataSET"), cevap(veri)}});
    std::optional<UzakKayitKumesi> k = WSR_SQLReturnDataSet(QStringLiteral("TKN-1"), QStringLiteral("SELECT Ad FROM X"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->RecordCount(), 1);
    EXPECT_EQ(k->deger(QStringLiteral("Ad")).toString(), QStringLiteral("bir"));
    // Called directly, without WSR_OpenRecordset, the set has the SQL text as its source and not a
    // table name.
    EXPECT_EQ(k->kaynak, QStringLiteral("SELECT Ad FROM X"));

    QString hata;
    // The same text read in full gives both sets; the call above keeps only the first of them.
    const auto hepsi = WSR_VeriKumeleriOku(QString::fromUtf8(veri), QString(), &hata, nullptr);
    ASSERT_TRUE(hepsi);
    ASSERT_EQ(hepsi->size(), 2);
    EXPECT_EQ(hepsi->at(1).RecordCount(), 2);
}

TEST_F(Sorgu, SchoolsAndTheirYearsFillTheLists)
{
    QComboBox okullar, yillar;
    // An entry from an earlier filling must disappear, hence the count of 2 and not 3 below.
    okullar.addItem(QStringLiteral("eski"));
    ASSERT_TRUE(LoadOkullarFromServer(&okullar));
    EXPECT_EQ(sonSql(), QStringLiteral("select DISTINCT OkulNo  from OkulProgramlari Order By OkulNo"));
    ASSERT_EQ(okullar.count(), 2);
    // School numbers sort as numbers: 5 comes before 12, while as text "12" would come first.
    EXPECT_EQ(okullar.itemText(0), QStringLiteral("5"));
    EXPECT_EQ(okullar.itemText(1), QStringLiteral("12"));
    EXPECT_EQ(okullar.currentIndex(), 0);

    okullar.setCurrentIndex(1);
    ASSERT_TRUE(LoadOkulProgramlariFromServer(&yillar, &okullar));
    // The space after 12 belongs to the check: without it, a number such as 121 would match too.
    EXPECT_TRUE(sonSql().contains(QStringLiteral("OkulNo=12 ")));
    // Two works of code 1 list their programme's year twice; a programme without such a work
    // is listed too.
    QStringList metinler;
    for (int i = 0; i < yillar.count(); ++i)
        metinler << yillar.itemText(i);
    EXPECT_EQ(metinler, (QStringList{QStringLiteral("2023-2024"), QStringLiteral("2024-2025"),
                                     QStringLiteral("2024-2025"), QStringLiteral("2024-2025")}));
    // gOkulProgramId has one id for each entry of the list. Three entries share the year 2024-2025
    // and their order among themselves is not fixed, so only the first id is checked by position
    // and the rest after sorting a copy.
    QStringList kimlikler = webServis().gOkulProgramId;
    EXPECT_EQ(kimlikler.first(), QStringLiteral("P1"));
    std::sort(kimlikler.begin(), kimlikler.end());
    EXPECT_EQ(kimlikler, (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P2"), QStringLiteral("P3")}));
    EXPECT_EQ(yillar.currentIndex(), 3);
}

}  // namespace
}  // namespace nuvri::test
