// The message routines: cleaning, numbers, code captions, the header, the key filters and
// counter, the credit note; the splitting of long messages, the rows of the send list and the
// send-run id.
#include "tests/messaging/sms/SmsTestOrtami.h"

#include "core/startup/OturumBilgisi.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsListesi.h"
#include "messaging/sms/SmsMetinleri.h"
#include "messaging/sms/SmsVeritabani.h"

#include <QFile>

namespace nuvri::test {

// SMSMetniDuzelt takes its text by reference, writes the cleaned form back into it and also
// returns it. Both results are compared, because a caller that still needs the raw text has to
// keep its own copy.
TEST(SmsMetni, CleaningFollowsTheTableAndChangesTheCallersText)
{
    QString metin = QStringLiteral("Şubat ayı ödevi'nin teslimi & not");
    // The apostrophe and the ampersand each turn into one blank, and blanks are not merged. The
    // ampersand already had a blank on both sides, so three blanks in a row are expected before
    // "not".
    EXPECT_EQ(SMSMetniDuzelt(metin), QStringLiteral("Subat ayi odevi nin teslimi   not"));
    EXPECT_EQ(metin, QStringLiteral("Subat ayi odevi nin teslimi   not"));

    // Each pair is input and expected output. A carriage return with its line feed shrinks to one
    // blank, a tilde becomes a blank, a backslash becomes a slash, and characters outside the
    // table, such as Â and the angle brackets, pass unchanged.
    const std::pair<const char16_t*, const char16_t*> ornekler[] = {
        {u"ŞşĞğÜüİıçÇÖö", u"SsGgUuIicCOo"},
        {u"a\r\nb", u"a b"},
        {u"a\nb~c\\d", u"a\nb c/d"}, // a lone line feed stays
        {u"Â<>", u"Â<>"},
    };
    for (const auto& [girdi, beklenen] : ornekler) {
        // A named variable is needed for each row, since the function changes its argument.
        QString m = QString::fromUtf16(girdi);
        EXPECT_EQ(SMSMetniDuzelt(m), QString::fromUtf16(beklenen));
    }
}

// Punctuation is dropped, and an optional leading 0 or +90 gives the same result as none. The
// output is 00, the country code 90 and the last ten digits, 14 characters in all. Input that
// doesn't fit gives an empty string instead of a partly repaired number.
TEST(SmsMetni, NumbersNormaliseToTheInternationalForm)
{
    // The settings are one shared object and this test has no fixture to prepare them, so it
    // starts from the default values itself.
    smsAyarlari() = SmsAyarlari();
    const std::pair<const char*, const char*> ornekler[] = {
        {"0 (532) 123 45 67", "00905321234567"},
        {"+90 532 123 45 67", "00905321234567"},
        {"5321234567", "00905321234567"},
        {"(0532)-1234567", "00905321234567"},
        {"12345678", ""},            // eight digits
        {"*05321234567", ""},        // a leading star
        {"", ""},
    };
    for (const auto& [girdi, beklenen] : ornekler)
        EXPECT_EQ(GsmNumarasiDuzelt(QString::fromUtf8(girdi)), QString::fromUtf8(beklenen)) << girdi;
    // With the code length set to 0 even a number with the same digits as the fourth table row is
    // refused, so the result depends on the settings as well as on the text.
    smsAyarlari().gGsmKodHane = 0;
    EXPECT_EQ(GsmNumarasiDuzelt(QStringLiteral("05321234567")), QString());
    // Puts the defaults back for whatever test runs next in the same process. The checks above are
    // EXPECT and not ASSERT, so this line is reached even when one of them fails.
    smsAyarlari() = SmsAyarlari();
}

// The second argument picks the caption table: 1 for the kind of message, 2 for the person. The
// same code can stand in both, as "G" does, so a code means nothing without that number. An
// unknown code or an unknown table gives an empty string.
TEST(SmsMetni, CodeCaptions)
{
    EXPECT_EQ(SMSKodAdi(QStringLiteral("dp"), 1), QStringLiteral("Okul Durum Puanı Bildirimi"));
    EXPECT_EQ(SMSKodAdi(QStringLiteral("G"), 1), QStringLiteral("Doğum Günü Bildirimi"));
    EXPECT_EQ(SMSKodAdi(QStringLiteral("og"), 1), QStringLiteral("Özel Öğretmen Mesajı"));
    EXPECT_EQ(SMSKodAdi(QStringLiteral("G"), 2), QStringLiteral("Öğretmen"));
    EXPECT_EQ(SMSKodAdi(QStringLiteral("o"), 2), QStringLiteral("Öğrenci"));
    EXPECT_EQ(SMSKodAdi(QStringLiteral("XY"), 1), QString());
    EXPECT_EQ(SMSKodAdi(QStringLiteral("N"), 3), QString());
}

TEST(SmsMetni, KeyFiltersAndCounter)
{
    smsAyarlari() = SmsAyarlari();
    // Short mode counts down from the limit: 159 - 100 - 20 = 39 characters left.
    EXPECT_EQ(SMSSayacDegeri(0, 159, 100, 20), 39);
    // Long mode counts up and shows the characters used: 300 + 20 = 320.
    EXPECT_EQ(SMSSayacDegeri(1, 0, 300, 20), 320);
    // Short mode at 0 left: only Backspace and "." pass.
    EXPECT_EQ(SMSTusSuzgeci(0, 'a'), 0);
    EXPECT_EQ(SMSTusSuzgeci(0, kTusGeri), kTusGeri);
    EXPECT_EQ(SMSTusSuzgeci(0, '.'), '.');
    EXPECT_EQ(SMSTusSuzgeci(1, 'a'), 'a');
    smsAyarlari().gUzunMesaj = 1;
    // In long mode the first argument no longer blocks typing, so a letter passes even at -5. The
    // filter reads the mode from the shared settings, not from a parameter.
    EXPECT_EQ(SMSTusSuzgeci(-5, 'a'), 'a');
    smsAyarlari() = SmsAyarlari();
    for (const int tus : {int('0'), int('9'), kTusGeri, kTusEnter, int('.')})
        EXPECT_EQ(RakamTusSuzgeci(tus), tus);
    for (const int tus : {int('a'), int('-'), int(' '), 0x15E})
        EXPECT_EQ(RakamTusSuzgeci(tus), 0);
}

// Leading zeros and blanks are skipped, the digits are read as decimal, and reading stops at the
// first other character, so " 12A" gives 12. Text without digits gives 0, which a caller can't
// tell from a real "0".
TEST(SmsMetni, NumberValueOfAStudentNumberText)
{
    EXPECT_EQ(BasamakDegeri(QStringLiteral("0042")), 42);
    EXPECT_EQ(BasamakDegeri(QStringLiteral(" 12A")), 12);
    EXPECT_EQ(BasamakDegeri(QString()), 0);
    EXPECT_EQ(BasamakDegeri(QStringLiteral("--")), 0);
}

TEST(SmsListesi, LongMessagesSplitIntoNumberedParts)
{
    // 160 characters is the longest text that still goes out whole and without a part number; one
    // more, as below, starts the splitting.
    EXPECT_EQ(SMSMesajiBol(QString(160, u'a'), true), QStringList{QString(160, u'a')});
    // With the second argument false the length doesn't matter and the text stays in one piece.
    EXPECT_EQ(SMSMesajiBol(QString(400, u'a'), false), QStringList{QString(400, u'a')});

    // A part holds at most 155 characters of text, which leaves room for the " 1/2" mark within
    // 160. Here 161 = 155 + 6.
    const QStringList iki = SMSMesajiBol(QString(161, u'a'), true);
    ASSERT_EQ(iki.size(), 2);
    EXPECT_EQ(iki[0], QString(155, u'a') + QStringLiteral(" 1/2"));
    EXPECT_EQ(iki[1], QString(6, u'a') + QStringLiteral(" 2/2"));

    // 311 = 155 + 155 + 1, so a third part is made for a single character.
    const QStringList uc = SMSMesajiBol(QString(311, u'x'), true);
    ASSERT_EQ(uc.size(), 3);
    EXPECT_EQ(uc[0], QString(155, u'x') + QStringLiteral(" 1/3"));
    EXPECT_EQ(uc[1], QString(155, u'x') + QStringLiteral(" 2/3"));
    EXPECT_EQ(uc[2], QStringLiteral("x 3/3"));

    // A blank among a part's last ten characters ends the part there; the rest fits whole.
    QString kelimeli;
    for (int i = 0; i < 40; ++i)
        kelimeli += QStringLiteral("kelime%1 ").arg(i, 2, 10, QChar(u'0')); // 9 characters each
    const QStringList parcalar = SMSMesajiBol(kelimeli, true);
    ASSERT_EQ(parcalar.size(), 3);
    // 17 words of 9 characters make 153, so the last blank falls at character 153, inside the last
    // ten of the 155. The part ends there, the blank is trimmed, and the next part opens with word
    // 17, counted from 0.
    EXPECT_EQ(parcalar[0], kelimeli.left(153).trimmed() + QStringLiteral(" 1/3"));
    EXPECT_TRUE(parcalar[1].startsWith(QStringLiteral("kelime17 ")));
    for (const QString& p : parcalar)
        EXPECT_LE(p.size(), 160);
}

TEST(SmsListesi, RowsOfStudentsTeachersWorkplacesAndMissingPhones)
{
    smsAyarlari() = SmsAyarlari();
    SmsListesi liste;
    // A list of the test's own is passed in, so nothing is left behind in the list the send window
    // uses.
    SMSListesineEkle(liste, {QStringLiteral("0042"), QStringLiteral("Ali"), QStringLiteral("Kaya"),
                             QStringLiteral("11-A"), QStringLiteral("O"), QStringLiteral("5321112233"),
                             QStringLiteral("Yarın toplantı var"), true, 6, {}, {}});
    // A teacher has no class, so the title is expected in the class column, and the full name
    // stays in the first name column with the surname empty.
    SMSListesineEkle(liste, {{}, QStringLiteral("Ayşe Demir"), {}, {}, {}, QStringLiteral("05321112244"),
                             QStringLiteral("Nöbet"), true, 0, QStringLiteral("Öğretmen"), {}});
    SMSListesineEkle(liste, {{}, {}, {}, {}, {}, QStringLiteral("5321112255"), QStringLiteral("Ziyaret"), true, 0, {},
                             QStringLiteral("Yıldız Otomotiv Sanayi ve Ticaret Anonim Şirketi Ankara Şubesi")});
    // This row has no number and carries false, so it belongs in telefonsuzlar, which has five
    // columns instead of eight. The class "<->" is reduced to "-".
    SMSListesineEkle(liste, {QStringLiteral("77"), QStringLiteral("Veli"), QStringLiteral("Can"),
                             QStringLiteral("<->"), {}, {}, QStringLiteral("Bilgi"), false, 1, {}, {}});
    // ASSERT stops the test here if the count is wrong, before the lines below index into the
    // list.
    ASSERT_EQ(liste.gonderilecekler.size(), 3);
    const auto sutunlar = [](const SmsSatiri& s) { return QStringList(s.sutunlar.begin(), s.sutunlar.end()); };
    EXPECT_EQ(sutunlar(liste.gonderilecekler[0]),
              (metinler({"0042", "Ali", "Kaya", "11-A", "O", "5321112233", "Yarın toplantı var", ""})));
    EXPECT_EQ(sutunlar(liste.gonderilecekler[1]),
              (metinler({"", "Ayşe Demir", "", "Öğretmen", "", "05321112244", "Nöbet", ""})));
    EXPECT_EQ(liste.gonderilecekler[2][1], QString());
    EXPECT_EQ(liste.gonderilecekler[2][2],
              QStringLiteral("Yıldız Otomotiv Sanayi ve Ticaret Anonim Şirketi Ankara Şubesi"));
    ASSERT_EQ(liste.telefonsuzlar.size(), 1);
    EXPECT_EQ(QStringList(liste.telefonsuzlar[0].begin(), liste.telefonsuzlar[0].end()),
              (metinler({"77", "Veli", "Can", "-", "Bilgi"})));
    // One flag serves the whole list: it is true at the end although the last two rows added are
    // not teachers.
    EXPECT_TRUE(liste.ogretmenler);
    EXPECT_EQ(liste.kime, QStringLiteral("Veli Cep Telefonuna"));
}

TEST(SmsListesi, SendRunIdIsDateTimeAndSignedTickCount)
{
    const QDateTime zaman(QDate(2025, 3, 7), QTime(9, 5, 3));
    EXPECT_EQ(SMSKayitNumarasi(zaman, 123456), QStringLiteral("20250307090503123456"));
    // The tick count is written as a signed 32-bit number, so 0xFFFFFFFF becomes -1. An id can
    // therefore contain a minus sign, and its length varies.
    EXPECT_EQ(SMSKayitNumarasi(zaman, 0xFFFFFFFFLL), QStringLiteral("20250307090503-1"));
    EXPECT_EQ(SMSKayitNumarasi(zaman, 0x80000000LL), QStringLiteral("20250307090503-2147483648"));
    const QString simdi = SMSKayitNumarasi();
    // Fourteen characters of date and time plus at least one for the tick count.
    EXPECT_GE(simdi.size(), 15);
    EXPECT_TRUE(QDateTime::fromString(simdi.left(14), QStringLiteral("yyyyMMddHHmmss")).isValid());
}

using SmsKontorTesti = SmsTesti;

TEST_F(SmsKontorTesti, RemainingCreditNote)
{
    db::Database& d = smsDb();
    const auto satis = [&d](const QString& donem, int adet, const QVariant& tarih) {
        d.execute(QStringLiteral("INSERT INTO SMSSatis (OgrNo, Ad, Soyad, AktifDonem, Mesaj_Adedi, Mesaj_Tarihi) "
                                 "VALUES (101, 'Ali', 'Kaya', ?, ?, ?)"),
                  {donem, adet, tarih});
    };
    int oturumNo = 0;
    // `parca` message parts to Ali in one request of that school, year, date and type.
    const auto gonderim = [&](int parca, const QString& okul, const QString& donem, const QString& tarih,
                              const QString& tur) {
        // Each request gets its own SessionID, which ties the SMSLog row to its SMSDetay rows. One
        // detail row is written per message part, and those rows are what uses up credit.
        const QString sid = QStringLiteral("S%1").arg(++oturumNo);
        d.execute(QStringLiteral("INSERT INTO SMSLog (KayitID, SessionID, MesajTuru, Tarih, AktifKurum, AktifDonem) "
                                 "VALUES ('K', ?, ?, ?, ?, ?)"),
                  {sid, tur, tarih, okul, donem});
        for (int i = 0; i < parca; ++i)
            d.execute(QStringLiteral("INSERT INTO SMSDetay (SessionID, OgrNo, Ad, Soyad) VALUES (?, 101, 'Ali', 'Kaya')"),
                      {sid});
    };
    QString kalan;
    // Without any purchase there is no note, and kalan stays empty instead of becoming "0".
    EXPECT_EQ(KalanKontor(d, 101, QStringLiteral("Ali"), QStringLiteral("Kaya"), kalan), QString());
    EXPECT_EQ(kalan, QString());

    satis(QStringLiteral("2024-2025"), 20, QDate(2024, 10, 1));
    satis(QStringLiteral("2024-2025"), 10, QDate(2025, 1, 6));
    satis(QStringLiteral("2023-2024"), 50, QDate(2023, 10, 1)); // another year
    gonderim(20, QStringLiteral("12"), QStringLiteral("2024-2025"), QStringLiteral("2024-11-01 10:00:00"),
             QStringLiteral("O"));
    gonderim(5, QStringLiteral("12"), QStringLiteral("2024-2025"), QStringLiteral("2025-02-01 10:00:00"),
             QStringLiteral("D"));
    // Not counted: greetings, another school, another year, before the first purchase.
    gonderim(3, QStringLiteral("12"), QStringLiteral("2024-2025"), QStringLiteral("2025-02-02 10:00:00"),
             QStringLiteral("G"));
    gonderim(3, QStringLiteral("1"), QStringLiteral("2024-2025"), QStringLiteral("2025-02-02 10:00:00"),
             QStringLiteral("O"));
    gonderim(3, QStringLiteral("12"), QStringLiteral("2023-2024"), QStringLiteral("2025-02-02 10:00:00"),
             QStringLiteral("O"));
    gonderim(3, QStringLiteral("12"), QStringLiteral("2024-2025"), QStringLiteral("2024-09-20 10:00:00"),
             QStringLiteral("O"));

    // Purchases of the year are 20 + 10 = 30 and counted parts 20 + 5 = 25, so kalan is 5. The
    // note shows one less, 4.
    EXPECT_EQ(KalanKontor(d, 101, QStringLiteral("Ali"), QStringLiteral("Kaya"), kalan),
              QStringLiteral("(Kalan Kontör:4)"));
    EXPECT_EQ(kalan, QStringLiteral("5"));
    smsAyarlari().gKontorSayisi = 3;
    // With gKontorSayisi at 3 the note disappears while kalan is still filled, so an empty note
    // doesn't mean that no credit was found.
    EXPECT_EQ(KalanKontor(d, 101, QStringLiteral("Ali"), QStringLiteral("Kaya"), kalan), QString());
    EXPECT_EQ(kalan, QStringLiteral("5"));

    // Purchase rows of 0 credits: the note with 0.
    d.execute(QStringLiteral("INSERT INTO SMSSatis (OgrNo, Ad, Soyad, AktifDonem, Mesaj_Adedi, Mesaj_Tarihi) "
                             "VALUES (202, 'Can', 'Er', '2024-2025', 0, '2024-10-01')"));
    // At 0 the note isn't lowered by one, so it doesn't go negative.
    EXPECT_EQ(KalanKontor(d, 202, QStringLiteral("Can"), QStringLiteral("Er"), kalan), QStringLiteral("(Kalan Kontör:0)"));
    EXPECT_EQ(kalan, QStringLiteral("0"));
    // A purchase stored with a time of day has no date in the day form: no note.
    d.execute(QStringLiteral("INSERT INTO SMSSatis (OgrNo, Ad, Soyad, AktifDonem, Mesaj_Adedi, Mesaj_Tarihi) "
                             "VALUES (303, 'Ece', 'Ak', '2024-2025', 9, '2024-10-01 14:30:00')"));
    EXPECT_EQ(KalanKontor(d, 303, QStringLiteral("Ece"), QStringLiteral("Ak"), kalan), QString());
}

TEST_F(SmsKontorTesti, HeaderLineDefaultsToTheSchoolAndKeepsACleared)
{
    // Nothing has been saved yet, so the school's name is returned.
    EXPECT_EQ(SMSBaslikOku(), oturum().gOkulAdi);
    EXPECT_TRUE(SMSBaslikYaz(QStringLiteral("  Müdürlük  ")));
    EXPECT_EQ(SMSBaslikOku(), QStringLiteral("Müdürlük"));
    EXPECT_TRUE(SMSBaslikYaz(QString()));
    // A cleared header reads back as ".", which keeps it apart from one that was never saved;
    // otherwise the school's name would come back. Saving also trims the text, as the step before
    // shows.
    EXPECT_EQ(SMSBaslikOku(), QStringLiteral("."));
}

} // namespace nuvri::test
