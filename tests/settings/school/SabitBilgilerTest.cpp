// The settings window's constants and headings: what it shows of a stored row, what it
// stores, a new school, the write right and the headings.
#include "tests/settings/school/OkulAyarTestDestegi.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/school/BaslikOnayKaydi.h"
#include "settings/school/OkulAyarPencereleri.h"
#include "settings/school/SabitBilgilerKaydi.h"
#include "settings/school/sabit_bilgiler.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace nuvri::test {
namespace {

using SabitBilgilerTesti = OkulAyarTesti;

// Compared whole with the message of a refused save, so a single changed word or dot in the
// window's text fails the test.
const QString kYetkiYok =
    QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");

// Stores a row under school code 1, the code the window itself writes on a save. The manager's
// name and the other columns are left out, so a later test can take a name that is still null as
// proof that nothing was written.
void satirEkle(const QString& baslangic, const QString& bitis, const QString& numara = QString())
{
    ogrenciDb().execute(
        QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Donem_Baslama_Tarihi, "
                       "SB_Donem_Bitis_Tarihi, SB_Kurum_Numarasi) VALUES (1, ?, ?, ?)"),
        {baslangic, bitis, numara});
}

TEST(DonemTarihi, StoredTextToBoxAndBack)
{
    struct Durum {
        const char* kayitli;
        bool baslangic;
        const char* gosterim;
    };
    // Text that is no date falls back to a day worked out from the school year: 14 September of
    // 2024 for a start, 25 January of 2025 for an end. Empty or blank text gets no such day, its
    // box stays empty, so "abc" and "" must come out differently.
    const Durum durumlar[] = {
        {"20240914", true, "14.09.2024"},
        {"20250620", false, "20.06.2025"},
        {"20250231", false, "25.01.2025"}, // not a date: 25 January of the second year
        {"abc", true, "14.09.2024"},
        {"", true, ""},
        {"  ", false, ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kayitli);
        const QString g = DonemTarihiGosterim(QString::fromLatin1(d.kayitli),
                                              QStringLiteral("2024-2025"), d.baslangic);
        EXPECT_EQ(g, QString::fromLatin1(d.gosterim));
    }
    // The way back turns day, month, year into year, month, day without dots, the form the column
    // holds. QString counts a null and an empty text as equal, so the blank case accepts either.
    EXPECT_EQ(DonemTarihiKayit(QStringLiteral("14.09.2024")), QStringLiteral("20240914"));
    EXPECT_EQ(DonemTarihiKayit(QStringLiteral("   ")), QString());
    // An empty box counts as valid because a date may be left out. 31 February has the right shape
    // but is no day, and "1409202" is one digit short.
    EXPECT_TRUE(DonemTarihiGecerli(QString()));
    EXPECT_FALSE(DonemTarihiGecerli(QStringLiteral("31.02.2024")));
    EXPECT_FALSE(DonemTarihiGecerli(QStringLiteral("1409202")));
}

TEST(KurumNumarasi, SevenBoxesJoinAndCutAtFixedPositions)
{
    // The widths are 1, 4, 2, 9, 3, 2 and 2, together 23 characters. The digits simply run on from
    // box to box, so a cut made one place off shows up in the comparison.
    const std::array<QString, 7> kutular{QStringLiteral("1"),   QStringLiteral("2345"),
                                         QStringLiteral("67"),  QStringLiteral("890123456"),
                                         QStringLiteral("789"), QStringLiteral("01"),
                                         QStringLiteral("23")};
    const QString numara = KurumNumarasiBirlestir(kutular);
    EXPECT_EQ(numara, QStringLiteral("12345678901234567890123"));
    EXPECT_EQ(KurumNumarasiBol(numara), kutular);

    // Short boxes save a short number; reading cuts it at the fixed positions again.
    std::array<QString, 7> kisa = kutular;
    // Two digits are missing here, so the number starts 1, 23, 67. Box 2 takes the four characters
    // after the first and reads "2367": it swallows box 3, and every later part moves two places
    // forward. Nothing in the joined text tells where a box ended.
    kisa[1] = QStringLiteral("23");
    const QString kisaNumara = KurumNumarasiBirlestir(kisa);
    EXPECT_EQ(kisaNumara.size(), 21);
    EXPECT_EQ(KurumNumarasiBol(kisaNumara)[1], QStringLiteral("2367"));
}

// Each box full, or empty together with every box after it; otherwise the first box that
// would shift the later parts is named.
TEST(KurumNumarasi, ABoxShorterThanItsWidthIsNamed)
{
    const std::array<QString, 7> tam{QStringLiteral("1"),   QStringLiteral("2345"),
                                     QStringLiteral("67"),  QStringLiteral("890123456"),
                                     QStringLiteral("789"), QStringLiteral("01"),
                                     QStringLiteral("23")};
    EXPECT_EQ(KurumNumarasiHatasi(tam), QString());
    EXPECT_EQ(KurumNumarasiHatasi({}), QString());
    // Blanks count as empty. With the last two boxes empty the number has 19 characters, and the
    // first five boxes are still cut at their own places, so nothing shifts.
    std::array<QString, 7> sondanBos = tam;
    sondanBos[5].clear();
    sondanBos[6] = QStringLiteral("  ");
    EXPECT_EQ(KurumNumarasiHatasi(sondanBos), QString());  // reads back as typed

    // kutu is the index in the array and starts at 0, while the message counts boxes from 1: index
    // 3 is reported as "4. kutusu". The empty and the blank case get a wording of their own
    // instead of "0 karakter".
    const struct {
        int kutu;
        const char* metin;
        const char* beklenen;
    } kisalar[] = {
        {3, "8901234", "4. kutusu 9 karakter olmalıdır, 7 karakter girilmiş"},
        {1, "234", "2. kutusu 4 karakter olmalıdır, 3 karakter girilmiş"},
        {1, "", "2. kutusu 4 karakter olmalıdır, boş bırakılmış"},
        {6, "2", "7. kutusu 2 karakter olmalıdır, 1 karakter girilmiş"},
        {0, " ", "1. kutusu 1 karakter olmalıdır, boş bırakılmış"},
    };
    for (const auto& k : kisalar) {
        SCOPED_TRACE(k.beklenen);
        // Each case starts again from the full number, so exactly one box is short and the message
        // can name no other.
        std::array<QString, 7> kutular = tam;
        kutular[static_cast<size_t>(k.kutu)] = QString::fromLatin1(k.metin);
        // The typed digits are plain ASCII, but the expected text holds Turkish letters and has to
        // be read as UTF-8; fromLatin1 would garble it.
        const QString hata = KurumNumarasiHatasi(kutular);
        EXPECT_TRUE(hata.startsWith(QStringLiteral("SGK İşyeri Sicil No'nun ") + QString::fromUtf8(k.beklenen)))
            << hata.toStdString();
        EXPECT_TRUE(hata.contains(QStringLiteral("kaydedilmedi")));
    }
}

TEST(SgkOrani, RateShownAndReadBack)
{
    EXPECT_EQ(SgkOraniGosterim(QVariant()), QString());
    EXPECT_EQ(SgkOraniGosterim(QVariant(2.5)), QStringLiteral("2,5"));
    // 14.7 as a float, widened to double, is about 14.6999998. The text must still be "14,7", so
    // the rate is rounded for display and not printed with all its digits.
    EXPECT_EQ(SgkOraniGosterim(QVariant(static_cast<double>(14.7f))), QStringLiteral("14,7"));
    // Comma and dot are both read as the decimal sign, though only the comma is ever shown in
    // these cases. An empty box reads as a rate of 0.
    EXPECT_EQ(SgkOraniOku(QStringLiteral("2,5")), 2.5);
    EXPECT_EQ(SgkOraniOku(QStringLiteral("2.5")), 2.5);
    EXPECT_EQ(SgkOraniOku(QString()), 0.0);
    EXPECT_FALSE(SgkOraniOku(QStringLiteral("iki")));
}

TEST_F(SabitBilgilerTesti, StoredTermDatesAreShownAndStoredBack)
{
    // The end date has month 13. The window therefore shows the fallback for an end date, and the
    // save further down has to cope with a row whose stored text was no date.
    satirEkle(QStringLiteral("20240914"), QStringLiteral("20251399"),
              QStringLiteral("12345678901234567890123"));
    sabit_bilgiler pencere;
    EXPECT_EQ(bul<QLineEdit>(pencere, "wbaslangic")->text(), QStringLiteral("14.09.2024"));
    EXPECT_EQ(bul<QLineEdit>(pencere, "wbitis")->text(), QStringLiteral("25.01.2025"));
    EXPECT_EQ(bul<QLineEdit>(pencere, "wsabit_okul_adi")->text(), oturum().gOkulAdi);
    EXPECT_EQ(bul<QLineEdit>(pencere, "ders_yili")->text(), QStringLiteral("2024-2025"));
    // Boxes 1 to 3 take 1 + 4 + 2 = 7 characters, so box 4 holds the eighth to the sixteenth.
    EXPECT_EQ(bul<QLineEdit>(pencere, "numara4")->text(), QStringLiteral("890123456"));

    bul<QRadioButton>(pencere, "OPT_CALISMA_ARALIGI_1")->setChecked(true);
    // The checks below read what this save stored, so the test stops here if it fails.
    ASSERT_TRUE(pencere.kayit());
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SB_Donem_Baslama_Tarihi FROM SABIT_BILGILER")).toString(),
        QStringLiteral("20240914"));
    // The save stores what the box shows, not what the row held: "20251399" is replaced by the
    // fallback date 25.01.2025.
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_Donem_Bitis_Tarihi FROM SABIT_BILGILER")).toString(),
              QStringLiteral("20250125"));
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_Kurum_Numarasi FROM SABIT_BILGILER")).toString(),
              QStringLiteral("12345678901234567890123"));
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_CALISMA_ARALIGI FROM SABIT_BILGILER")).toInt(), 1);
    // The settings in memory follow the save.
    EXPECT_EQ(kurumAyarlari().gCalismaAraligi, 1);
    EXPECT_EQ(kurumAyarlari().gKurumNumarasi, QStringLiteral("12345678901234567890123"));
}

TEST_F(SabitBilgilerTesti, TypedDigitsBecomeADateAndTheBoxesMakeTheNumber)
{
    sabit_bilgiler pencere;
    auto* baslangic = bul<QLineEdit>(pencere, "wbaslangic");
    baslangic->setText(QStringLiteral("14092024"));
    // setText() does not emit editingFinished, so the signal is sent by hand. The dots are put in
    // when the box is left, not while typing.
    Q_EMIT baslangic->editingFinished();
    EXPECT_EQ(baslangic->text(), QStringLiteral("14.09.2024"));

    // Some parts begin with 0 ("01", "034"). They must stay text all the way to the column, since
    // a number would lose the zeros and shift the parts after them.
    const char* parcalar[] = {"2", "1234", "01", "123456789", "034", "12", "45"};
    // The boxes are named from numara1 on, the array starts at 0. The byte array made for the name
    // lives until the whole statement ends, long enough for bul to read it.
    for (int i = 0; i < 7; ++i)
        bul<QLineEdit>(pencere, QStringLiteral("numara%1").arg(i + 1).toLatin1().constData())
            ->setText(QString::fromLatin1(parcalar[i]));
    ASSERT_TRUE(pencere.kayit());
    const QString numara =
        deger(QStringLiteral("SELECT SB_Kurum_Numarasi FROM SABIT_BILGILER")).toString();
    EXPECT_EQ(numara, QStringLiteral("21234011234567890341245"));
    EXPECT_EQ(numara.size(), 23);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT SB_Donem_Baslama_Tarihi FROM SABIT_BILGILER")).toString(),
        QStringLiteral("20240914"));
}

// A new school opened with the write right gets its settings row at once, with the four
// deductions it starts with and nothing else written: the headings and the wage table wait for
// "&Kaydet", and the settings in memory count the deductions from then on.
TEST_F(SabitBilgilerTesti, NewSchoolOpenedWithTheWriteRightGetsItsRowWithTheFourDeductions)
{
    // Reads the fourteen months as text, to be compared before and after opening. In SQL a null
    // joined with || makes the whole text null, so a missing amount is turned into an empty one to
    // keep the year and month visible.
    const auto ucretler = [this] {
        QStringList d;
        for (int sira = 1; sira <= 14; ++sira)
            d << deger(QStringLiteral("SELECT AsgariUcret_YilKodu || '/' || AsgariUcret_AyKodu || ' ' || "
                                      "coalesce(AsgariUcret_Tutar, '') FROM AsgariUcret WHERE AsgariUcret_Sira = ?"),
                       {sira})
                     .toString();
        return d;
    };
    const QStringList onceUcretler = ucretler();
    // The deduction must not be set in memory yet, or the check after opening would pass without
    // the window having done anything.
    ASSERT_FALSE(NullToFalse(kurumAyarlari().gRaporDusumu));

    sabit_bilgiler pencere;
    pencere.show();
    for (const char* ad :
         {"CHK_RAPOR_DUSULSUN", "CHK_IZIN_DUSULSUN", "CHK_SEVK_DUSULSUN", "CHK_KARANTINA_DUSULSUN"})
        EXPECT_TRUE(bul<QCheckBox>(pencere, ad)->isChecked()) << ad;
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    // Counted before any button is pressed, so the row can only come from opening the window.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SABIT_BILGILER")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_Okul_Kodu FROM SABIT_BILGILER")).toInt(), 1);
    // One null among the four columns makes the whole sum null, which toInt() turns into 0. A
    // forgotten column therefore fails here just like a wrong value.
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_Rapor_Dusumu + SB_Izin_Dusumu + SB_Sevk_Dusumu + "
                                   "SB_Karantina_Dusumu FROM SABIT_BILGILER"))
                  .toInt(),
              4);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BaslikOnay")).toInt(), 0);
    EXPECT_EQ(ucretler(), onceUcretler) << "no wage reload at opening";
    const KurumAyarlari& k = kurumAyarlari();
    EXPECT_TRUE(NullToFalse(k.gRaporDusumu) && NullToFalse(k.gIzinDusumu) && NullToFalse(k.gSevkDusumu) &&
                NullToFalse(k.gKarantinaDusumu));

    auto* kaydet = bul<QPushButton>(pencere, "Command2_3");
    EXPECT_EQ(kaydet->text(), QStringLiteral("&Kaydet"));
    // click() does nothing on a disabled button. Without this check a disabled button would only
    // show up later, as missing rows. The save has to be possible although nothing was edited.
    ASSERT_TRUE(kaydet->isEnabled());
    kaydet->click();
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    // Still one row: the save works on the row that opening made and adds no second one.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SABIT_BILGILER")).toInt(), 1);
    // The headings row and the fourteen months are stored with it.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BaslikOnay")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM AsgariUcret")).toInt(), 14);
    pencere.hide();
}

// Opening never rewrites a stored row (the deductions the school chose stay as they are), and
// without the write right it writes nothing and says nothing.
TEST_F(SabitBilgilerTesti, OpeningLeavesAStoredRowAndWithoutTheWriteRightWritesNothing)
{
    {
        oturum().gYazmaHakki = false;
        sabit_bilgiler pencere;
        pencere.show();
        // The starting ticks are shown even when they may not be stored, so the screen alone does
        // not tell whether a row exists.
        EXPECT_TRUE(bul<QCheckBox>(pencere, "CHK_RAPOR_DUSULSUN")->isChecked());
        EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SABIT_BILGILER")).toInt(), 0);
        EXPECT_TRUE(m_dialogs.messages().isEmpty());
        pencere.hide();
    }
    oturum().gYazmaHakki = true;
    // The row belongs to school 7, not to the school that is open, and its deductions differ from
    // the starting ones: 0 for the first where a new school gets 1.
    ogrenciDb().execute(QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Mudur_Adi, SB_Rapor_Dusumu, "
                                       "SB_Izin_Dusumu) VALUES (7, 'Başka Okul', 0, 1)"));
    // The row is read as one text, so one comparison covers all its columns. Without the coalesce
    // a null last column would make both texts null, and they would compare equal whatever had
    // changed.
    const QVariant once = deger(QStringLiteral("SELECT SB_Okul_Kodu || '|' || SB_Mudur_Adi || '|' || SB_Rapor_Dusumu "
                                               "|| '|' || SB_Izin_Dusumu || '|' || coalesce(SB_Sevk_Dusumu, '-') "
                                               "FROM SABIT_BILGILER"));
    sabit_bilgiler pencere;
    pencere.show();
    // The same box was ticked when the table was empty. A row of any school is enough to keep the
    // starting deductions from being applied.
    EXPECT_FALSE(bul<QCheckBox>(pencere, "CHK_RAPOR_DUSULSUN")->isChecked());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SABIT_BILGILER")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_Okul_Kodu || '|' || SB_Mudur_Adi || '|' || SB_Rapor_Dusumu || '|' || "
                                   "SB_Izin_Dusumu || '|' || coalesce(SB_Sevk_Dusumu, '-') FROM SABIT_BILGILER")),
              once);
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    pencere.hide();
}

TEST_F(SabitBilgilerTesti, WithoutTheWriteRightNothingIsStored)
{
    oturum().gYazmaHakki = false;
    sabit_bilgiler pencere;
    // A valid edit, so the missing write right is the only thing that can stop this save.
    bul<QLineEdit>(pencere, "wokul_muduru")->setText(QStringLiteral("Ayşe Yılmaz"));
    EXPECT_FALSE(pencere.kayit());
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text, kYetkiYok);
    EXPECT_EQ(m_dialogs.lastMessage().message.title, QStringLiteral("Uyarı"));
    // The headings are stored by the same save, so both tables must stay empty.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SABIT_BILGILER")).toInt(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BaslikOnay")).toInt(), 0);
}

TEST_F(SabitBilgilerTesti, BadInputIsToldAndNothingChanges)
{
    satirEkle(QStringLiteral("20240914"), QStringLiteral("20250620"));
    sabit_bilgiler pencere;
    // This name is valid and serves as a marker: if it turns up in the table, a refused save has
    // written part of its data.
    bul<QLineEdit>(pencere, "wokul_muduru")->setText(QStringLiteral("Yeni Müdür"));

    // A date that is no date stays as typed and the save names it.
    auto* bitis = bul<QLineEdit>(pencere, "wbitis");
    bitis->setText(QStringLiteral("31022025"));
    Q_EMIT bitis->editingFinished();
    // 31 February gets no dots and no fallback date. The fallback is for stored text only; typed
    // text is left for the user to correct.
    EXPECT_EQ(bitis->text(), QStringLiteral("31022025"));
    EXPECT_FALSE(pencere.kayit());
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.contains(QStringLiteral("Okul Bitiş Tarihi")));

    // A province code out of the column's range is refused by the database as a whole.
    bitis->setText(QStringLiteral("20.06.2025"));
    bul<QLineEdit>(pencere, "il_kodu")->setText(QStringLiteral("300"));
    EXPECT_FALSE(pencere.kayit());
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.contains(QStringLiteral("değiştirilmedi")));
    // Covers both refused saves: satirEkle left the name null, and neither attempt may have filled
    // it. The headings must not be stored without the settings row either.
    EXPECT_TRUE(deger(QStringLiteral("SELECT SB_Mudur_Adi FROM SABIT_BILGILER")).isNull());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BaslikOnay")).toInt(), 0);
}

// A serial number of seven digits typed into the nine-character box: the save refuses and
// names the box, the stored number stays whole.
TEST_F(SabitBilgilerTesti, AShortRegistrationBoxIsRefusedAndNothingIsSaved)
{
    satirEkle(QStringLiteral("20240914"), QStringLiteral("20250620"), QStringLiteral("12345678901234567890123"));
    sabit_bilgiler pencere;
    pencere.show();
    bul<QLineEdit>(pencere, "wokul_muduru")->setText(QStringLiteral("Yeni Müdür"));
    auto* sira = bul<QLineEdit>(pencere, "numara4");
    sira->setFocus();
    // Nine characters are already in the box. With all of them selected the first key replaces the
    // lot, and the rest are added one by one.
    sira->selectAll();
    // The digits arrive as key events, the way a user types them, so the box's own input handling
    // takes part; setText() would go past a validator. The codes Key_0 to Key_9 follow each other,
    // so '7' gives Key_0 + 7, which is Key_7.
    for (const QChar c : QStringLiteral("1234567")) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(sira, &bas);
    }
    // Had the box dropped or changed a key, the message below would speak of another length.
    ASSERT_EQ(sira->text(), QStringLiteral("1234567"));

    bul<QPushButton>(pencere, "Command2_3")->click();
    ASSERT_FALSE(m_dialogs.messages().isEmpty());
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.startsWith(
        QStringLiteral("SGK İşyeri Sicil No'nun 4. kutusu 9 karakter olmalıdır, 7 karakter girilmiş.")))
        << m_dialogs.lastMessage().message.text.toStdString();
    // Joined, these boxes would make 21 characters, and the next reading would show "123456778" in
    // box 4, with two digits of box 5 in it.
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_Kurum_Numarasi FROM SABIT_BILGILER")).toString(),
              QStringLiteral("12345678901234567890123"));
    EXPECT_TRUE(deger(QStringLiteral("SELECT SB_Mudur_Adi FROM SABIT_BILGILER")).isNull());
    EXPECT_EQ(sira->text(), QStringLiteral("1234567"));  // what was typed stays to be corrected

    // Emptying every box is allowed: the school has no number yet.
    for (int i = 1; i <= 7; ++i)
        bul<QLineEdit>(pencere, QStringLiteral("numara%1").arg(i).toLatin1().constData())->clear();
    // The same save that refused one short box accepts seven empty ones, and the old number is
    // cleared, not kept.
    ASSERT_TRUE(pencere.kayit());
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_Kurum_Numarasi FROM SABIT_BILGILER")).toString(), QString());
    pencere.hide();
}

TEST_F(SabitBilgilerTesti, ARowOfAnotherSchoolIsNotShownButTakenOverBySave)
{
    ogrenciDb().execute(QStringLiteral(
        "INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Mudur_Adi) VALUES (7, 'Başka Okul')"));
    sabit_bilgiler pencere;
    // The stored name belongs to school 7 and must not appear as this school's own, or the next
    // save would store it under the wrong code.
    EXPECT_EQ(bul<QLineEdit>(pencere, "wokul_muduru")->text(), QString());
    bul<QLineEdit>(pencere, "wokul_muduru")->setText(QStringLiteral("  Ali Veli  "));
    ASSERT_TRUE(pencere.kayit());
    // The table keeps a single row: the save turns the row of school 7 into one of school 1 and
    // does not add a second. The blanks around the typed name are cut off on the way.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SABIT_BILGILER")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_Okul_Kodu FROM SABIT_BILGILER")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_Mudur_Adi FROM SABIT_BILGILER")).toString(),
              QStringLiteral("Ali Veli"));
}

TEST(StandartBaslik, ProvinceAndSchoolLinesLineFourKept)
{
    // The first three lines are filled so that the test sees them replaced, and only the fourth
    // carried over.
    const std::array<QString, 4> mevcut{QStringLiteral("a"), QStringLiteral("b"),
                                        QStringLiteral("c"), QStringLiteral("Dördüncü")};
    const auto b = StandartBaslik(mevcut, QStringLiteral("ANKARA"), QStringLiteral("Atatürk MTAL"));
    EXPECT_EQ(b[0], QStringLiteral("T.C."));
    EXPECT_EQ(b[1], QStringLiteral("ANKARA VALİLİĞİ"));
    EXPECT_EQ(b[2], QStringLiteral("Atatürk MTAL MÜDÜRLÜĞÜ"));
    EXPECT_EQ(b[3], QStringLiteral("Dördüncü"));
    // Without a province name the fixed ending remains, with the blank in front of it.
    EXPECT_EQ(StandartBaslik(mevcut, QString(), QString())[1], QStringLiteral(" VALİLİĞİ"));
}

TEST_F(SabitBilgilerTesti, StandardHeadingButtonFillsTheBoxesAndTheSaveKeepsOneRow)
{
    // Two rows, one of another school, so that the save has something to reduce to a single row.
    ogrenciDb().execute(
        QStringLiteral("INSERT INTO BaslikOnay (OkulKodu, Baslik1) VALUES (1, 'x')"));
    ogrenciDb().execute(
        QStringLiteral("INSERT INTO BaslikOnay (OkulKodu, Baslik1) VALUES (2, 'y')"));
    sabit_bilgiler pencere;
    // The province is typed but not saved. The button must build its lines from what stands in the
    // boxes, not from the stored row.
    bul<QLineEdit>(pencere, "il_adi")->setText(QStringLiteral("İZMİR"));
    bul<QLineEdit>(pencere, "WBASLIK_3")->setText(QStringLiteral("Satır 4"));
    bul<QPushButton>(pencere, "Command1_0")->click();
    EXPECT_EQ(bul<QLineEdit>(pencere, "WBASLIK_0")->text(), QStringLiteral("T.C."));
    EXPECT_EQ(bul<QLineEdit>(pencere, "WBASLIK_1")->text(), QStringLiteral("İZMİR VALİLİĞİ"));
    EXPECT_EQ(bul<QLineEdit>(pencere, "WBASLIK_2")->text(),
              oturum().gOkulAdi + QStringLiteral(" MÜDÜRLÜĞÜ"));
    EXPECT_EQ(bul<QLineEdit>(pencere, "WBASLIK_3")->text(), QStringLiteral("Satır 4"));
    EXPECT_TRUE(bul<QPushButton>(pencere, "Command2_3")->isEnabled());

    // The box numbered 4 is stored in column Onay22 and comes back as onay[4]. Box, column and
    // array index have to agree, or texts change places between a save and the next opening.
    bul<QLineEdit>(pencere, "wonay1_4")->setText(QStringLiteral("  Müdür Yardımcısı "));
    bul<QLineEdit>(pencere, "txt_OkuladiRapor")->setText(QStringLiteral(" Rapor Okulu "));
    ASSERT_TRUE(pencere.kayit());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM BaslikOnay")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Onay22 FROM BaslikOnay")).toString(),
              QStringLiteral("Müdür Yardımcısı"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Baslik2 FROM BaslikOnay")).toString(),
              QStringLiteral("İZMİR VALİLİĞİ"));
    // The name in memory is the trimmed one and is there right after the save, without opening the
    // headings again.
    EXPECT_EQ(onayBasliklari().gOnayOkulAdi, QStringLiteral("Rapor Okulu"));

    // Reads the headings again from the database, so this also checks the mapping of columns to
    // indexes in the reading direction.
    const BaslikOnayFormu okunan = BaslikOnayOku();
    EXPECT_EQ(okunan.onay[4], QStringLiteral("Müdür Yardımcısı"));
    EXPECT_EQ(okunan.baslik[3], QStringLiteral("Satır 4"));
}

} // namespace
} // namespace nuvri::test

namespace nuvri::test {
namespace {

TEST_F(SabitBilgilerTesti, RateGridTakesDigitsOnlyAlsoInItsEditor)
{
    sabit_bilgiler pencere;
    auto* oranlar = bul<grid::SpreadGrid>(pencere, "v1");
    oranlar->goToCell(1, 2);
    // sendEvent() delivers the event before it returns, so an event on the stack is enough. The
    // target is passed in because the keys go to the table first and later to the editor.
    const auto bas = [](QObject* hedef, int tusKodu, const QString& metin) {
        QKeyEvent olay(QEvent::KeyPress, tusKodu, Qt::NoModifier, metin);
        QCoreApplication::sendEvent(hedef, &olay);
    };
    bas(oranlar->table(), Qt::Key_A, QStringLiteral("a"));
    // The letter must not even open the editor, while the digit below opens it and becomes its
    // first character.
    EXPECT_FALSE(oranlar->editMode());
    bas(oranlar->table(), Qt::Key_5, QStringLiteral("5"));
    ASSERT_TRUE(oranlar->editMode());
    // Qt places a cell editor on the viewport of the table, so it is looked for there and exists
    // only while the cell is being edited.
    auto* duzenleyici = oranlar->table()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(duzenleyici, nullptr);
    // Once the editor is open it receives the keys itself, and a filter on the table alone would
    // not see them. The result "57" shows the 5 that opened it, the comma dropped and the 7 taken.
    bas(duzenleyici, Qt::Key_Comma, QStringLiteral(","));
    bas(duzenleyici, Qt::Key_7, QStringLiteral("7"));
    EXPECT_EQ(duzenleyici->text(), QStringLiteral("57"));
}

TEST_F(SabitBilgilerTesti, WindowsAreOfferedToTheDispatcher)
{
    // The dispatcher makes windows by name, so they have to be registered before the first one is
    // asked for.
    OkulAyarPencereleriniKaydet();
    for (const char* ad : {"sabit_bilgiler", "Frm_Takvim", "Frm_EMailProperties"}) {
        SCOPED_TRACE(ad);
        // The window gets no parent, so the test owns it and deletes it at the end of each round.
        std::unique_ptr<QWidget> pencere(PencereOlustur(QString::fromLatin1(ad), nullptr));
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(pencere->objectName(), QString::fromLatin1(ad));
        VeritabaniAc(); // the settings window's exit closes the databases
    }
}

} // namespace
} // namespace nuvri::test
