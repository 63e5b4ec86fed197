// SMS.MDB: a new file, an older one, a second opening, the relation, the settings row and the
// account at rest; and the shifted text of the saved logins.
#include "tests/messaging/sms/SmsTestOrtami.h"

#include "core/startup/OturumBilgisi.h"
#include "messaging/sms/MetinGizle.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsSabitBilgileri.h"
#include "messaging/sms/SmsVeritabani.h"
#include "platform/db/Recordset.h"
#include "tests/core/schema/VeritabaniDokumu.h"
#include "tests/support/JetIkizi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace nuvri::test {

namespace {

using db::FieldType;

// SHA-256 of the whole file, used to show that its bytes did not change. A file that cannot be
// opened gives an empty array, which differs from any real 32-byte digest.
QByteArray dosyaOzeti(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// bosOlabilir governs the empty string, not Null: with false, a text column refuses '' as a value.
db::FieldDef alan(const char* ad, FieldType tip, int boyut = 0, bool bosOlabilir = true)
{
    db::FieldDef f;
    f.name = QString::fromLatin1(ad);
    f.type = tip;
    f.size = boyut;
    f.allowZeroLength = bosOlabilir;
    return f;
}

db::IndexDef tekil(const char* ad, const QStringList& alanlar)
{
    db::IndexDef i;
    i.name = QString::fromLatin1(ad);
    i.fields = alanlar;
    i.unique = true;
    return i;
}

// SMS.MDB as an earlier version left it: no late columns, the narrow account, school and
// detail columns, one settings row with a shifted account, one logged request with its detail
// and one message of the pool.
void eskiDosyaYaz(const QString& yol)
{
    db::Database d = db::Database::open(yol, db::OpenMode::Create);
    // The account columns are 15 wide. The shift keeps the length of a text, so the 13 characters
    // of the user name and the 10 of the password stored below both fit.
    d.createTable({QStringLiteral("SabitBilgiler"),
                   {alan("Ulke_Kodu", FieldType::Text, 6), alan("GSM_Number", FieldType::Integer),
                    alan("GSM_Prefix", FieldType::Integer), alan("SMSUser", FieldType::Text, 15),
                    alan("SMSPass", FieldType::Text, 15)},
                   {}});
    // The unique index on SessionID allows one log row per session. AktifKurum is one character
    // wide here, and the upgrade test expects it to end at 10.
    d.createTable({QStringLiteral("SMSLog"),
                   {alan("KayitID", FieldType::Text, 40, false), alan("SessionID", FieldType::Text, 20),
                    alan("MesajTuru", FieldType::Text, 5), alan("MesajMethod", FieldType::Byte),
                    alan("Tarih", FieldType::Date), alan("MesajSayisi", FieldType::Integer),
                    alan("ProgramKodu", FieldType::Byte), alan("AktifKurum", FieldType::Text, 1),
                    alan("AktifDonem", FieldType::Text, 10), alan("Sonuc", FieldType::Text, 1)},
                   {tekil("Index", {QStringLiteral("SessionID")})}});
    // The counter flag is set after alan(), which has no parameter for it. The detail row inserted
    // below gives no KayitID and so takes 1, which is why the Jet test expects 2 for the next one.
    db::FieldDef sayac = alan("KayitID", FieldType::Long);
    sayac.autoIncrement = true;
    d.createTable({QStringLiteral("SMSDetay"),
                   {sayac, alan("SessionID", FieldType::Text, 20), alan("OgrNo", FieldType::Long),
                    alan("Ad", FieldType::Text, 50), alan("Soyad", FieldType::Text, 50),
                    alan("Sinif", FieldType::Text, 10), alan("VeliStatu", FieldType::Text, 1),
                    alan("Telefon", FieldType::Text, 25), alan("Mesaj", FieldType::Text, 250),
                    alan("Sonuc", FieldType::Text, 1)},
                   {}});
    // This counter definition serves both SMSKaliplari and SMSSatis; each table counts on its own.
    db::FieldDef id = alan("MesajID", FieldType::Long);
    id.autoIncrement = true;
    d.createTable({QStringLiteral("SMSKaliplari"),
                   {id, alan("MesajKisaIsim", FieldType::Text, 50, false), alan("MesajBaslik", FieldType::Memo),
                    alan("MesajKalibi", FieldType::Memo)},
                   {tekil("Index", {QStringLiteral("MesajID")})}});
    d.createTable({QStringLiteral("SMSSatis"),
                   {id, alan("OgrNo", FieldType::Long), alan("Ad", FieldType::Text, 30, false),
                    alan("Soyad", FieldType::Text, 30, false), alan("AktifDonem", FieldType::Text, 10, false),
                    alan("Mesaj_Adedi", FieldType::Long), alan("Mesaj_Tarihi", FieldType::Date)},
                   {tekil("Idx_Satis", {QStringLiteral("AktifDonem"), QStringLiteral("OgrNo"), QStringLiteral("Ad"),
                                        QStringLiteral("Soyad"), QStringLiteral("Mesaj_Tarihi"), QStringLiteral("MesajID")}),
                    tekil("Idx_Satis2", {QStringLiteral("MesajID")})}});
    // The account goes in as parameters, so neither the apostrophe in the password nor any
    // character the shift yields can break the statement.
    d.execute(QStringLiteral("INSERT INTO SabitBilgiler VALUES ('90', 7, 3, ?, ?)"),
              {*MetinGizle(QStringLiteral("eskiKullanici")), *MetinGizle(QStringLiteral("eski'Sifre"))});
    // No relation is created in this file, yet the detail row below uses the same S1. The old data
    // therefore already satisfies the relation that is in force after the upgrade.
    d.execute(QStringLiteral("INSERT INTO SMSLog VALUES ('K1', 'S1', 'O', 3, '2024-10-01 10:00:00', 1, 0, '1', "
                             "'2024-2025', '0')"));
    d.execute(QStringLiteral("INSERT INTO SMSDetay (SessionID, OgrNo, Ad, Soyad, Sinif, VeliStatu, Telefon, Mesaj, "
                             "Sonuc) VALUES ('S1', 101, 'Ali', 'Kaya', '9-A', 'O', '5321112233', 'Merhaba', '0')"));
    // The counter column gets an explicit 4, leaving a gap after 0 rows. A conversion that counted
    // rows instead of keeping the counter would hand out the wrong next number; the Jet test
    // expects 5.
    d.execute(QStringLiteral("INSERT INTO SMSKaliplari (MesajID, MesajKisaIsim, MesajBaslik, MesajKalibi) VALUES "
                             "(4, 'Toplantı', '', 'Veli toplantısı cuma günü saat 14.00''te.')"));
    d.execute(QStringLiteral("INSERT INTO SMSSatis (OgrNo, Ad, Soyad, AktifDonem, Mesaj_Adedi, Mesaj_Tarihi) VALUES "
                             "(101, 'Ali', 'Kaya', '2024-2025', 50, '2024-09-20 14:05:00')"));
}

} // namespace

using SmsVeritabaniTesti = SmsTesti;

TEST_F(SmsVeritabaniTesti, NewFileHasTheFiveTablesTheirColumnsAndTheDefaults)
{
    db::Database& d = smsDb();
    EXPECT_EQ(d.tableNames().size(), 5);
    // The lists are compared in order, so a column added in another place fails the test even when
    // its name is right.
    const std::pair<const char*, QStringList> beklenen[] = {
        {"SabitBilgiler",
         metinler({"Ulke_Kodu", "GSM_Number", "GSM_Prefix", "SMSUser", "SMSPass", "SMS_Paket", "SMS_Long",
          "Kontoru_Bitenlere_Gonder", "KontorSayisi"})},
        {"SMSLog",
         metinler({"KayitID", "SessionID", "MesajTuru", "MesajMethod", "Tarih", "MesajSayisi", "ProgramKodu", "AktifKurum",
          "AktifDonem", "Sonuc", "Prg_Turu"})},
        {"SMSDetay",
         metinler({"KayitID", "SessionID", "OgrNo", "Ad", "Soyad", "Sinif", "VeliStatu", "Telefon", "Mesaj", "Sonuc",
          "MebsisNo", "Prg_Turu", "Isletme"})},
        {"SMSKaliplari", metinler({"MesajID", "MesajKisaIsim", "MesajBaslik", "MesajKalibi"})},
        {"SMSSatis", metinler({"MesajID", "OgrNo", "Ad", "Soyad", "AktifDonem", "Mesaj_Adedi", "Mesaj_Tarihi"})},
    };
    for (const auto& [tablo, alanlar] : beklenen) {
        SCOPED_TRACE(tablo);
        const std::optional<db::TableDef> t = d.table(QString::fromLatin1(tablo));
        // Stops here when the table is missing, since the loop below dereferences the optional.
        ASSERT_TRUE(t);
        QStringList adlar;
        for (const db::FieldDef& f : t->fields)
            adlar << f.name;
        EXPECT_EQ(adlar, alanlar);
    }
    EXPECT_TRUE(d.index(QStringLiteral("SMSLog"), QStringLiteral("Index"))->unique);
    EXPECT_EQ(d.index(QStringLiteral("SMSSatis"), QStringLiteral("Idx_Satis"))->fields.size(), 6);
    EXPECT_EQ(d.field(QStringLiteral("SMSLog"), QStringLiteral("AktifKurum"))->size, 10);
    EXPECT_FALSE(d.field(QStringLiteral("SMSLog"), QStringLiteral("KayitID"))->allowZeroLength);

    // No settings row yet: the defaults hold.
    SMSAyarlariYukle();
    // The two digit counts add up to the ten digits of a number such as 5321112233: 3 for the
    // prefix and 7 for the rest.
    const SmsAyarlari& s = smsAyarlari();
    EXPECT_EQ(s.gUlkeKodu, u"90");
    EXPECT_EQ(s.gGsmNoHane, 7);
    EXPECT_EQ(s.gGsmKodHane, 3);
    EXPECT_EQ(s.gSmsPaket, 100);
    EXPECT_EQ(s.gUzunMesaj, 0);
    EXPECT_EQ(s.gKontorSayisi, 10);
}

TEST_F(SmsVeritabaniTesti, RelationNeedsTheLogRowCarriesRenamesAndKeepsLogsWithDetails)
{
    db::Database& d = smsDb();
    // The session id is the one parameter, so the same statement serves for the refused row and
    // for the accepted one.
    const QString detay = QStringLiteral("INSERT INTO SMSDetay (SessionID, OgrNo, Ad) VALUES (?, 1, 'Ali')");
    EXPECT_THROW(d.execute(detay, {QStringLiteral("YOK")}), db::Error);
    // The refused insert must leave nothing behind, not just throw.
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT count(*) FROM SMSDetay")).toInt(), 0);

    d.execute(QStringLiteral("INSERT INTO SMSLog (KayitID, SessionID) VALUES ('K', 'S1')"));
    d.execute(detay, {QStringLiteral("S1")});
    // The detail row still names S1 when its log row is renamed. The relation has to carry the new
    // id over, or the detail would point to a session that no longer exists.
    d.execute(QStringLiteral("UPDATE SMSLog SET SessionID = 'S2' WHERE SessionID = 'S1'"));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT SessionID FROM SMSDetay")).toString(), u"S2");

    // Deletes do not cascade: while a detail row points to S2, the log row stays and the statement
    // fails. Once the details are gone, the same delete goes through.
    EXPECT_THROW(d.execute(QStringLiteral("DELETE FROM SMSLog")), db::Error);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT count(*) FROM SMSLog")).toInt(), 1);
    d.execute(QStringLiteral("DELETE FROM SMSDetay"));
    d.execute(QStringLiteral("DELETE FROM SMSLog"));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT count(*) FROM SMSLog")).toInt(), 0);
}

TEST_F(SmsVeritabaniTesti, OlderFileGainsTheLateColumnsAndWidthsAndKeepsItsRows)
{
    // SetUp has already created and opened a file of the current layout at this path, so it is
    // closed and removed before the older one is written in its place.
    SMSVeritabaniKapat(1);
    const QString yol = SMSVeritabaniYolu();
    ASSERT_TRUE(QFile::remove(yol));
    eskiDosyaYaz(yol);

    SMSVeritabaniAc(1);
    ASSERT_TRUE(smsAyarlari().gSmsDbAcik);
    // The upgrade has to run without a dialog; a message here would mean that opening reported
    // something to the user.
    ASSERT_TRUE(m_dialogs.messages().isEmpty()) << m_dialogs.lastMessage().message.text.toStdString();
    db::Database& d = smsDb();
    // Eight columns, which are just those the new file has and eskiDosyaYaz leaves out. The first
    // entry spells out std::pair because the bare braces after it take their type from it.
    for (const auto& [tablo, alan] : {std::pair{"SMSDetay", "MebsisNo"}, {"SabitBilgiler", "SMS_Paket"},
                                      {"SabitBilgiler", "SMS_Long"}, {"SMSDetay", "Prg_Turu"},
                                      {"SMSLog", "Prg_Turu"}, {"SabitBilgiler", "Kontoru_Bitenlere_Gonder"},
                                      {"SabitBilgiler", "KontorSayisi"}, {"SMSDetay", "Isletme"}})
        EXPECT_TRUE(d.fieldExists(QString::fromLatin1(tablo), QString::fromLatin1(alan))) << tablo << "." << alan;
    // The widths go from 1 to 10 and from 15 to 255, and the message column turns from a
    // 250-character text into a memo. The two values read below show that the contents survive
    // these changes.
    EXPECT_EQ(d.field(QStringLiteral("SMSLog"), QStringLiteral("AktifKurum"))->size, 10);
    EXPECT_EQ(d.field(QStringLiteral("SabitBilgiler"), QStringLiteral("SMSPass"))->size, 255);
    EXPECT_EQ(d.field(QStringLiteral("SMSDetay"), QStringLiteral("Mesaj"))->type, db::FieldType::Memo);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT Mesaj FROM SMSDetay")).toString(), u"Merhaba");
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT AktifKurum FROM SMSLog")).toString(), u"1");

    // The old rows read Null in the new columns: 100 messages per request, threshold 10; the
    // shifted account of the older form still reads.
    SMSAyarlariYukle();
    EXPECT_EQ(smsAyarlari().gSmsPaket, 100);
    EXPECT_EQ(smsAyarlari().gKontorSayisi, 10);
    EXPECT_EQ(smsAyarlari().gSmsKullanici, u"eskiKullanici");
    EXPECT_EQ(smsAyarlari().gSmsSifre, u"eski'Sifre");
}

// The same older file as an earlier installation's Jet file, encoded with its password: the
// first opening converts it (the original kept) and upgrades it to what the file of today's
// format gives, with the relation, the indexes and the counters in force.
TEST_F(SmsVeritabaniTesti, AnEncodedJetFileEndsAsItsTwinOfTodaysFormat)
{
    SMSVeritabaniKapat(1);
    const QString yol = SMSVeritabaniYolu();
    ASSERT_TRUE(QFile::remove(yol));
    TempFolder ikiz;
    // The twin is written once in today's format and serves twice: as the source of the Jet file
    // now, and as the file upgraded for comparison at the end.
    const QString bugunku = ikiz.file(QStringLiteral("SMS.MDB"));
    eskiDosyaYaz(bugunku);
    JetDosyaSecenekleri kodlu;
    kodlu.parola = QByteArrayLiteral("eskiParola");
    kodlu.sayfaAnahtari = 0x5a3c96e1u;
    jetIkiziYaz(bugunku, yol, kodlu);
    QFile jetDosyasi(yol);
    ASSERT_TRUE(jetDosyasi.open(QIODevice::ReadOnly));
    // Keeps the bytes of the Jet file before the opening replaces it, to compare them with the
    // copy set aside.
    const QByteArray jet = jetDosyasi.readAll();
    jetDosyasi.close();

    SMSVeritabaniAc(1);
    ASSERT_TRUE(smsAyarlari().gSmsDbAcik) << m_dialogs.lastMessage().message.text.toStdString();
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    // The dump is taken before the inserts below, which would otherwise make it differ from the
    // twin's.
    const QString donusen = veritabaniDokumu(smsDb());
    SMSAyarlariYukle();
    EXPECT_EQ(smsAyarlari().gSmsKullanici, u"eskiKullanici");
    db::Database& d = smsDb();
    EXPECT_THROW(d.execute(QStringLiteral("INSERT INTO SMSDetay (SessionID, OgrNo) VALUES ('YOK', 1)")), db::Error);
    d.execute(QStringLiteral("INSERT INTO SMSDetay (SessionID, OgrNo) VALUES ('S1', 102)"));
    // The converted table held one row with counter 1. The insert refused just above must not use
    // up a number either, so the next one is 2.
    EXPECT_EQ(d.lastInsertId(), 2);
    d.execute(QStringLiteral("INSERT INTO SMSKaliplari (MesajKisaIsim) VALUES ('Yeni')"));
    // The pool's one message had the id 4, so the counter goes on from there and not from the
    // number of rows.
    EXPECT_EQ(d.lastInsertId(), 5);
    // S2 is a new session, so the unique index has no objection; the empty KayitID is what gets
    // the row refused.
    EXPECT_THROW(d.execute(QStringLiteral("INSERT INTO SMSLog (KayitID, SessionID) VALUES ('', 'S2')")), db::Error);
    SMSVeritabaniKapat(1);

    const QDir oncesi(VeriKlasoru() + QStringLiteral("/JetOncesi"));
    // Hidden files are listed too, so a leftover working file would raise the count above 1 and
    // fail the test.
    const QStringList kopyalar = oncesi.entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(kopyalar.size(), 1);
    EXPECT_TRUE(kopyalar.front().startsWith(QStringLiteral("SMS_")));
    QFile kopya(oncesi.filePath(kopyalar.front()));
    ASSERT_TRUE(kopya.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopya.readAll(), jet);

    // bugunku has not been opened by SMSVeritabaniAc, so it still has the older layout. Put at the
    // same path and opened the same way, it goes through the upgrade alone, and its dump has to
    // equal that of the converted file.
    ASSERT_TRUE(QFile::remove(yol));
    ASSERT_TRUE(QFile::copy(bugunku, yol));
    SMSVeritabaniAc(1);
    ASSERT_TRUE(smsAyarlari().gSmsDbAcik);
    EXPECT_EQ(donusen.toStdString(), veritabaniDokumu(smsDb()).toStdString());
}

TEST_F(SmsVeritabaniTesti, SecondOpeningChangesNothingAndClosingTwiceIsHarmless)
{
    SMSVeritabaniKapat(1);
    // Taken after the close, so that the digest covers the file as it rests on disk and not while
    // a handle may still hold changes.
    const QByteArray once = dosyaOzeti(SMSVeritabaniYolu());
    SMSVeritabaniAc(1);
    SMSVeritabaniAc(1); // open again while open: the handle is replaced
    ASSERT_TRUE(smsAyarlari().gSmsDbAcik);
    EXPECT_EQ(smsDb().tableNames().size(), 5);
    SMSVeritabaniKapat(1);
    SMSVeritabaniKapat(1);
    // The file is closed at this point, so gSmsDbAcik staying false shows that mode 2 did not open
    // it.
    SMSVeritabaniAc(2); // any other mode does nothing
    EXPECT_FALSE(smsAyarlari().gSmsDbAcik);
    EXPECT_EQ(dosyaOzeti(SMSVeritabaniYolu()), once);
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
}

TEST_F(SmsVeritabaniTesti, AFileThatIsNoDatabaseIsReportedAndLeftAlone)
{
    SMSVeritabaniKapat(1);
    {
        QFile f(SMSVeritabaniYolu());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    SMSVeritabaniAc(1);
    EXPECT_FALSE(smsAyarlari().gSmsDbAcik);
    // Checked with ASSERT because lastMessage() below needs at least one recorded message.
    ASSERT_FALSE(m_dialogs.messages().isEmpty());
    const ui::Message& m = m_dialogs.lastMessage().message;
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Veri Dosyalarınız açılırken hata oluştu!\nHata:(")));
    EXPECT_EQ(m.icon, ui::Icon::Critical);
    QFile f(SMSVeritabaniYolu());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'x'));
}

TEST_F(SmsVeritabaniTesti, TheAccountIsEncryptedInTheFileAndReadsBackPlain)
{
    SmsSabitBilgiFormu form;
    form.kullanici = QStringLiteral("okulKullanici");
    form.sifre = QStringLiteral("Çok'Gizli42");
    ASSERT_EQ(SmsSabitBilgileriKaydet(form), SmsSabitKayitSonucu::Kaydedildi);
    // The raw bytes are read after the close, when the saved row is in the file.
    SMSVeritabaniKapat(1);

    QFile f(SMSVeritabaniYolu());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray icerik = f.readAll();
    f.close();
    for (const QString& acik : {form.kullanici, form.sifre}) {
        EXPECT_FALSE(icerik.contains(acik.toUtf8())) << acik.toStdString();
        // The shifted form is looked for as well: GizliMetinCoz turns it back without any key, so
        // finding it would give the account away as much as the plain text does.
        EXPECT_FALSE(icerik.contains(MetinGizle(acik)->toUtf8())) << acik.toStdString();
    }

    SMSVeritabaniAc(1);
    // The prefix marks the encrypted form. The shifted account of an older file lacks it, and the
    // upgrade test shows that such an account still loads.
    EXPECT_TRUE(smsDb().scalar(QStringLiteral("SELECT SMSPass FROM SabitBilgiler")).toString().startsWith(u"NVS1:"));
    // Emptied first, so that the values compared below can come from the file and not from what
    // memory still held after the save.
    smsAyarlari().gSmsKullanici.clear();
    smsAyarlari().gSmsSifre.clear();
    SMSAyarlariYukle();
    EXPECT_EQ(smsAyarlari().gSmsKullanici, form.kullanici);
    EXPECT_EQ(smsAyarlari().gSmsSifre, form.sifre);
}

// The shift is part of stored data (the saved SGK login): its constants must not move.
TEST(MetinGizle, ShiftsByPositionAndComesBack)
{
    // A is 65, so the three shifts give 84, 83 and 82, that is T, S and R. Equal letters come out
    // different because the shift falls by one with each position.
    EXPECT_EQ(*MetinGizle(QStringLiteral("AAA")), QStringLiteral("TSR")); // +19, +18, +17
    EXPECT_EQ(*MetinGizle(QString()), QString());

    QString yazdirilabilir;
    for (char16_t c = 32; c < 127; ++c)
        yazdirilabilir += QChar(c);
    // The 95 characters from 32 to 126 are taken in windows of 15, starting at 0 up to 80. Sliding
    // by one moves a character through different positions, so it meets different shifts.
    for (qsizetype bas = 0; bas + 15 <= yazdirilabilir.size(); ++bas) {
        const QString metin = yazdirilabilir.mid(bas, 15);
        const std::optional<QString> gizli = MetinGizle(metin);
        ASSERT_TRUE(gizli) << metin.toStdString();
        EXPECT_EQ(gizli->size(), metin.size());
        // GizliMetinCoz returns an optional; an empty one equals no text, so a failed decoding
        // fails here too.
        EXPECT_EQ(GizliMetinCoz(*gizli), metin);
    }
    // Letters outside ASCII survive the round trip as long as the code page holds them and the
    // shifted value stays within a byte.
    EXPECT_EQ(GizliMetinCoz(*MetinGizle(QStringLiteral("Ankara Çiğdem"))), QStringLiteral("Ankara Çiğdem"));

    EXPECT_FALSE(MetinGizle(QStringLiteral("中")));    // no place in the code page
    EXPECT_FALSE(MetinGizle(QStringLiteral("ÿ")));     // 255 + 19 leaves the byte range
    EXPECT_FALSE(GizliMetinCoz(QString(QChar(u'\x05')))); // 5 - 19 below 0
}

} // namespace nuvri::test
