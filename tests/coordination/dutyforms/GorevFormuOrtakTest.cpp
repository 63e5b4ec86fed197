// The duty-form conventions: duty days in both models, PDF names, the field filter, the month
// choice and the per-teacher mail cycle.
#include "coordination/dutyforms/GorevFormuOrtak.h"
#include "platform/ui/ScriptedDialogs.h"

#include "core/settings/DonemAyTablosu.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/report/Layout.h"
#include "settings/teachers/OgretmenFoto.h"
#include "tests/coordination/charts/CizelgeTestOrtami.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Exercises the helpers the duty forms share against a test database and real files. Each test
// first stores its rows or files through helpers such as model(), haftalik(), takvim() and
// ziyaret(), then calls the function under test and compares the full result. The path runs from
// stored visits to duty days, and from a teacher's name to a PDF path that the mail cycle writes,
// deletes or offers for mailing. The session, the month table and the mail folder are shared
// state, so the order of steps within a test matters.
class GorevFormuOrtakTesti : public CizelgeTesti {};

// Flattens the days into one string such as "04.11 10:30-12:50", so a single comparison covers
// dates, hours, count and order. The year is dropped, and an empty list gives an empty string.
QString gunler(const std::vector<GorevGunu>& g)
{
    QStringList s;
    for (const GorevGunu& x : g)
        s << x.tarih.toString(QStringLiteral("dd.MM")) + u' ' + x.gidis + u'-' + x.donus;
    return s.join(QStringLiteral(", "));
}

// The week of Monday 4 November 2024 .. Sunday 10 November 2024.
const QDate kPazartesi(2024, 11, 4);

// Each mask holds one day, Monday first, and its nth character stands for period n. The expected
// hours run from the start of the first marked period to the end of the last: "11" on Friday gives
// 08:00 to 08:50 + 40 minutes = 09:30. Tuesday has periods 4-6 marked but gives no visit, because
// its mask is one character short of 15. Wednesday's afternoon periods fall away on a half day,
// while Thursday's morning ones stay. Sunday gives nothing even with period 1 marked.
TEST_F(GorevFormuOrtakTesti, WeeklyDutyDaysFollowTheMasksAndTheSchoolCalendar)
{
    model(GorevModeli::Haftalik);
    // Mon periods 4-6; Tue a 14-character mask; Wed only afternoon periods; Thu periods 4-6;
    // Fri periods 1-2; Sat period 1; Sun period 1.
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
             {QStringLiteral("000111000000000"), QStringLiteral("00011100000000"), QStringLiteral("000000111000000"),
              QStringLiteral("000111000000000"), QStringLiteral("110000000000000"), QStringLiteral("100000000000000"),
              QStringLiteral("100000000000000")});
    // Wednesday and Thursday are half days; the Saturday is a worked Saturday ("C" as the calendar has it).
    const QList<QPair<QDate, QChar>> yarimGunler{{kPazartesi.addDays(2), u'Y'}, {kPazartesi.addDays(3), u'Y'}};
    takvim(yarimGunler);
    // Queries afresh on each call, so the same week can be compared after every change to the
    // calendar.
    const auto bul = [&] {
        return gunler(OgretmenGorevGunleri(db(), QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                                           kPazartesi, kPazartesi.addDays(6)));
    };
    // Periods of 40 minutes from 08:00, 10 minutes apart: period 4 starts 10:30, 6 ends 12:50.
    EXPECT_EQ(bul().toStdString(), "04.11 10:30-12:50, 07.11 10:30-12:50, 08.11 08:00-09:30, 09.11 08:00-08:40");

    // Friday as each kind of day off: no visit.
    for (const QChar kod : QStringLiteral("PTISX")) {
        SCOPED_TRACE(QString(kod).toStdString());
        // The half days are passed again with each code because takvim() sets up the whole
        // calendar rather than adding to it: the later call without the Friday entry brings 08.11
        // back.
        takvim(yarimGunler + QList<QPair<QDate, QChar>>{{kPazartesi.addDays(4), kod}});
        EXPECT_EQ(bul(), QStringLiteral("04.11 10:30-12:50, 07.11 10:30-12:50, 09.11 08:00-08:40"));
    }

    // A day the calendar gives no weekday is no visit.
    takvim(yarimGunler);
    DonemAyTablosu& aylar = donemAyTablosu();
    // Positions in the month table start at 1, so the loop runs from 1 up to and including
    // kAySayisi. November is found by its year and month codes, not by a fixed position. The day
    // string inside an entry is zero-based, hence index 3 for the 4th.
    for (int p = 1; p <= DonemAyTablosu::kAySayisi; ++p)
        if (aylar.gYilKodu[static_cast<size_t>(p)] == 2024 && aylar.gAyKodu[static_cast<size_t>(p)] == 11)
            aylar.gTakvimGun[static_cast<size_t>(p)][3] = u'0';  // 4 November
    EXPECT_EQ(bul(), QStringLiteral("07.11 10:30-12:50, 08.11 08:00-09:30, 09.11 08:00-08:40"));
}

// The stored row has a Monday period, so the empty results come from the mismatch: once in the
// workplace, once in the first name. A teacher's row for one workplace must not produce visits for
// another.
TEST_F(GorevFormuOrtakTesti, WeeklyDutyDaysNeedTheTeachersRowForThatWorkplace)
{
    model(GorevModeli::Haftalik);
    takvim();
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), {QStringLiteral("100000000000000")});
    EXPECT_TRUE(OgretmenGorevGunleri(db(), QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Beta"),
                                     kPazartesi, kPazartesi.addDays(6))
                    .empty());
    EXPECT_TRUE(OgretmenGorevGunleri(db(), QStringLiteral("Can"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                                     kPazartesi, kPazartesi.addDays(6))
                    .empty());
}

TEST_F(GorevFormuOrtakTesti, DatedVisitsLieInTheRangeWithBothEndsIncludedWhateverTheSeparator)
{
    model(GorevModeli::Tarihli);
    for (const char* t : {"05.03.2024", "05/03/2024", "01.03.2024", "31.03.2024", "29.02.2024", "01.04.2024"})
        ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QString::fromLatin1(t));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Beta"), QStringLiteral("06.03.2024"));
    // Blanks around the stored names must not hide the visit. Its own hours show that they are
    // read from the row, unlike the 09:00-10:00 of the others.
    ziyaret(QStringLiteral(" Ali "), QStringLiteral("Kaya "), QStringLiteral("Alfa"), QStringLiteral("07.03.2024"),
            QStringLiteral("13:00"), QStringLiteral("15:00"));
    EXPECT_EQ(gunler(OgretmenGorevGunleri(db(), QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                                          QDate(2024, 3, 1), QDate(2024, 3, 31))),
              QStringLiteral("01.03 09:00-10:00, 05.03 09:00-10:00, 05.03 09:00-10:00, 07.03 13:00-15:00, "
                             "31.03 09:00-10:00"));
}

TEST_F(GorevFormuOrtakTesti, PdfNamesStayInsideTheMailFolder)
{
    struct Durum {
        GorevFormuTuru tur;
        const char16_t* ad;
        const char16_t* soyad;
        const char16_t* dosya;  // empty: no file
    };
    // The daily guidance form folds Turkish letters to ASCII (Şükrü becomes Sukru), while the
    // collective duty form keeps them. Dots, slashes and outer blanks are dropped, so "Ali/../x"
    // becomes "Alix" and cannot climb out of the folder. When nothing of the name is left there is
    // no file name at all. The weekly and monthly forms share one name, so for the same teacher
    // one takes the place of the other.
    const Durum durumlar[] = {
        {GorevFormuTuru::GunlukRehberlik, u"Şükrü", u"Öztürk", u"SukruOzturkGunlukRehberlikFormu.PDF"},
        {GorevFormuTuru::GunlukRehberlik, u"Ali/../x", u"Kaya", u"AlixKayaGunlukRehberlikFormu.PDF"},
        {GorevFormuTuru::GunlukRehberlik, u"..\\..", u"\\", u""},
        {GorevFormuTuru::GunlukRehberlik, u" Ali ", u" Kaya\n", u"AliKayaGunlukRehberlikFormu.PDF"},
        {GorevFormuTuru::TopluGorev, u"Şükrü", u"Öz", u"ŞükrüÖzGorevFormu.PDF"},
        {GorevFormuTuru::AylikGorev, u"Ali", u"Kaya", u"AliKayaAylikGorevFormu.PDF"},
        {GorevFormuTuru::HaftalikGorev, u"Ali", u"Kaya", u"AliKayaAylikGorevFormu.PDF"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QString::fromUtf16(d.ad).toStdString());
        const QString yol = GorevFormuPdfYolu(d.tur, QString::fromUtf16(d.ad), QString::fromUtf16(d.soyad));
        // An unusable name must give an empty path. It is checked apart because joining an empty
        // file name to the folder would yield the folder's own path.
        if (QString::fromUtf16(d.dosya).isEmpty()) {
            EXPECT_TRUE(yol.isEmpty());
            continue;
        }
        EXPECT_EQ(yol, QDir(EPostaKlasoru()).filePath(QString::fromUtf16(d.dosya)));
    }
    EXPECT_EQ(GorevFormuKonusu(GorevFormuTuru::GunlukRehberlik), QStringLiteral("Günlük Rehberlik Formu"));
}

// "Elektrik" is the beginning of a chosen field and still fails, so a substring search would be
// wrong here. Blanks around the field are ignored. A teacher without a field passes any choice,
// and an empty choice does not filter.
TEST_F(GorevFormuOrtakTesti, FieldFilterTakesWholeFieldsAndLetsEmptyOnesThrough)
{
    const QStringList secili{QStringLiteral("Elektrik-Elektronik"), QStringLiteral("Bilişim")};
    EXPECT_FALSE(AlanSuzgectenGecer(QStringLiteral("Elektrik"), secili));
    EXPECT_FALSE(AlanSuzgectenGecer(QStringLiteral("'"), secili));
    EXPECT_TRUE(AlanSuzgectenGecer(QStringLiteral(" Bilişim "), secili));
    EXPECT_TRUE(AlanSuzgectenGecer(QString(), secili));
    EXPECT_TRUE(AlanSuzgectenGecer(QStringLiteral("Elektrik"), {}));
}

TEST_F(GorevFormuOrtakTesti, ChoosingAMonthMovesTheWorkingMonth)
{
    const DonemAyTablosu& aylar = donemAyTablosu();
    // The argument is a position in the month table, not a calendar month, so the expected year
    // and month are read from entry 3.
    const SecilenAy s = GorevFormuAySec(3);
    EXPECT_EQ(oturum().gIslemAySirasi, 3);
    EXPECT_EQ(oturum().gIslemYili, aylar.gYilKodu[3]);
    EXPECT_EQ(oturum().gIslemAyi, aylar.gAyKodu[3]);
    EXPECT_EQ(s.ilkGun, QDate(aylar.gYilKodu[3], aylar.gAyKodu[3], 1));
    // The day after the last day must be a first, which checks the end of the month without
    // knowing its length.
    EXPECT_EQ(s.sonGun.addDays(1).day(), 1);
    // The empty entry chooses the first month.
    EXPECT_EQ(GorevFormuAySec(0).sira, 1);
    EXPECT_EQ(oturum().gIslemAySirasi, 1);
}

// The smallest document the mail cycle can write as a PDF, for tests where the content does not
// matter.
report::Document birSayfa()
{
    report::Document d;
    d.appendBlankPage(report::PaperSpec{});
    return d;
}

TEST_F(GorevFormuOrtakTesti, ATeachersDayCodesReadAtOnceAreWhatTheAllocatorGives)
{
    const QString okulNo = oturum().gOkulNo;
    oturum().gOkulNo = QStringLiteral("1");
    const QString tur = QString::fromUtf16(evrakturu::kGunlukRehberlik);
    const QString ali = QStringLiteral("Ali");
    const QString kaya = QStringLiteral("Kaya");
    const QDate bes(2024, 3, 5);
    const QString alfa5 = EvrakBarkodAl(tur, ali, kaya, QStringLiteral("Alfa"), bes);
    ASSERT_FALSE(alfa5.isEmpty());
    // A row of the same form for Beta whose code is not one of ours.
    ogrenciDb().execute(QStringLiteral("INSERT INTO EvrakTakibi (Barkod_Kodu, Belge_Turu, Belge_Adi, Ogretmen_Adi, "
                                       "Ogretmen_Soyadi, Isletme_Adi, Belge_Tarihi, Belge_Ayi, Belge_Durumu) "
                                       "SELECT 'X1', Belge_Turu, Belge_Adi, Ogretmen_Adi, Ogretmen_Soyadi, 'Beta', "
                                       "Belge_Tarihi, Belge_Ayi, 0 FROM EvrakTakibi WHERE Barkod_Kodu = ?"),
                        {alfa5});
    const QString sayim = QStringLiteral("SELECT COUNT(*) FROM EvrakTakibi");

    // Built only after both rows are stored, so the first cases ask for forms that are already in
    // the table.
    GunlukEvrakBarkodlari kodlar(tur, ali, kaya);
    const struct {
        const char* isletme;
        QDate tarih;
    } durumlar[] = {
        {"Alfa", bes},               // stored
        {"ALFA", bes},               // the table's collation decides, as for the allocator
        {"Beta", bes},               // a stored row without a valid code
        {"Gama", bes},               // new: allocated and recorded
        {"Alfa", bes.addDays(1)},    // new day
        {"Gama", bes},               // a second duty row of that day shares its code
        {"", bes},                   // no workplace: no code
    };
    // All codes are taken before the allocator is called for comparison. If the two were
    // interleaved, the allocator could record a missing form itself and hide that al() had not
    // done so.
    QStringList alinan;
    for (const auto& d : durumlar)
        alinan << kodlar.al(QString::fromUtf8(d.isletme), d.tarih);
    // Counted between the two rounds: a higher number at the end would mean that al() handed out a
    // code without recording it.
    const int satirlar = say(sayim);
    for (size_t i = 0; i < std::size(durumlar); ++i)
        EXPECT_EQ(alinan.at(static_cast<int>(i)),
                  EvrakBarkodAl(tur, ali, kaya, QString::fromUtf8(durumlar[i].isletme), durumlar[i].tarih))
            << durumlar[i].isletme << ' ' << durumlar[i].tarih.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(alinan.at(0), alfa5);
    // The unusable stored code is not replaced with a new one: Beta stays without a code, and the
    // allocator agrees.
    EXPECT_TRUE(alinan.at(2).isEmpty());
    EXPECT_FALSE(alinan.at(3).isEmpty());
    EXPECT_EQ(alinan.at(3), alinan.at(5));
    EXPECT_NE(alinan.at(4), alfa5);
    // Every form the list asked for was recorded by then: the allocator adds no row.
    EXPECT_EQ(say(sayim), satirlar);
    oturum().gOkulNo = okulNo;
}

TEST_F(GorevFormuOrtakTesti, MailCycleGivesRowsOnlyForFilesMadeInThisCycle)
{
    std::vector<GorevFormuOgretmeni> ogretmenler(4);
    // Sets the PDF path in advance, as the cycle works with the path stored in the teacher's
    // entry. The names differ, so each teacher has his own file.
    const auto kur = [&](size_t i, const QString& ad, bool isaretli, const QString& eposta) {
        ogretmenler[i].adi = ad;
        ogretmenler[i].soyadi = QStringLiteral("Kaya");
        ogretmenler[i].isaretli = isaretli;
        ogretmenler[i].eposta = eposta;
        ogretmenler[i].pdfYolu = GorevFormuPdfYolu(GorevFormuTuru::HaftalikGorev, ad, QStringLiteral("Kaya"));
    };
    kur(0, QStringLiteral("Ali"), true, QStringLiteral("ali@okul"));
    kur(1, QStringLiteral("Can"), false, QStringLiteral("can@okul"));   // unticked, with an old file
    kur(2, QStringLiteral("Ece"), true, QStringLiteral("ece@okul"));    // empty list
    kur(3, QStringLiteral("Naz"), true, QString());                     // no address
    ASSERT_TRUE(QDir().mkpath(EPostaKlasoru()));
    // Only Can and Ece get an old file. Can's shows what happens to an unticked teacher, Ece's
    // what happens to a ticked one whose list is empty.
    for (size_t i : {size_t(1), size_t(2)}) {
        QFile f(ogretmenler[i].pdfYolu);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    std::vector<int> istenen;
    // Records which rows the cycle asks pages for, counted from 1. No value means the form has no
    // lines. The return type is spelled out because the two returns have different types.
    const auto sayfalar = [&](const GorevFormuOgretmeni& o, int satir) -> std::optional<report::Document> {
        istenen.push_back(satir);
        if (o.adi == QStringLiteral("Ece"))
            return std::nullopt;
        return birSayfa();
    };

    GorevFormuPostaAyarlari ayarlar;
    ayarlar.konu = QStringLiteral("Haftalık Görev Formu");
    ayarlar.epostaGerekli = false;
    const GorevFormuPostaSonucu sonuc = GorevFormuPostaDongusu(ogretmenler, ayarlar, sayfalar);
    // Row 2 is missing because Can is unticked. Naz is asked for although she has no address,
    // since the address is not required in this run.
    EXPECT_EQ(istenen, (std::vector<int>{1, 3, 4}));
    ASSERT_EQ(sonuc.postalar.size(), 1);
    EXPECT_EQ(sonuc.postalar.at(0).ad, QStringLiteral("Ali Kaya"));
    EXPECT_EQ(sonuc.postalar.at(0).adres, QStringLiteral("ali@okul"));
    EXPECT_EQ(sonuc.postalar.at(0).dosya, ogretmenler[0].pdfYolu);
    EXPECT_EQ(sonuc.postalar.at(0).konu, QStringLiteral("Haftalık Görev Formu"));
    EXPECT_TRUE(sonuc.hatalar.isEmpty());
    // Can's old file stays but is not mailed; Ece's old file is gone; Naz has a file, no row.
    EXPECT_TRUE(QFileInfo::exists(ogretmenler[1].pdfYolu));
    EXPECT_FALSE(QFileInfo::exists(ogretmenler[2].pdfYolu));
    EXPECT_TRUE(QFileInfo::exists(ogretmenler[3].pdfYolu));

    // With the address required Naz gets nothing; with unticked rows cleaned Can's file goes.
    ayarlar.epostaGerekli = true;
    ayarlar.isaretsizEskisiSilinir = true;
    // Without clearing, the rows of the first run would stay in front and the list would read 1,
    // 3, 4, 1, 3.
    istenen.clear();
    GorevFormuPostaDongusu(ogretmenler, ayarlar, sayfalar);
    EXPECT_EQ(istenen, (std::vector<int>{1, 3}));
    EXPECT_FALSE(QFileInfo::exists(ogretmenler[1].pdfYolu));
    // This file was written by the first run, so its absence shows that a teacher skipped for a
    // missing address also loses an older file.
    EXPECT_FALSE(QFileInfo::exists(ogretmenler[3].pdfYolu));
}

TEST_F(GorevFormuOrtakTesti, AStoppedMailCycleKeepsTheFilesItWroteAndMailsNone)
{
    std::vector<GorevFormuOgretmeni> ogretmenler(3);
    for (size_t i = 0; i < ogretmenler.size(); ++i) {
        GorevFormuOgretmeni& o = ogretmenler[i];
        o.adi = QStringList{QStringLiteral("Ali"), QStringLiteral("Can"), QStringLiteral("Ece")}.at(
            int(i));
        o.soyadi = QStringLiteral("Kaya");
        o.isaretli = true;
        o.eposta = o.adi.toLower() + QStringLiteral("@okul");
        o.pdfYolu = GorevFormuPdfYolu(GorevFormuTuru::AylikGorev, o.adi, o.soyadi);
        // Other tests here use the same file names, and the checks below depend on which files
        // exist, so each test file is removed first.
        QFile::remove(o.pdfYolu);
    }
    ASSERT_TRUE(QDir().mkpath(EPostaKlasoru()));
    // Can's file of an earlier run: the stop comes before him, so it is neither deleted nor mailed.
    QFile eski(ogretmenler[1].pdfYolu);
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("eski");
    // Closing writes the content to disk before the cycle runs and lets the same object be
    // reopened for reading afterwards.
    eski.close();
    // The scripted dialogs are declared before the scope that uses them, so they are destroyed
    // after it. The stop is queued for the second of three teachers: Ali is finished, Can and Ece
    // are not reached.
    ui::ScriptedDialogs d;
    ui::ScopedDialogs kapsam(d);
    d.queueRunStop(2);
    const GorevFormuPostaSonucu sonuc =
        GorevFormuPostaDongusu(ogretmenler, {QStringLiteral("Aylık Görev Formu"), false, true},
                               [](const GorevFormuOgretmeni&,
                                  int) -> std::optional<report::Document> { return birSayfa(); });
    EXPECT_TRUE(sonuc.durduruldu);
    EXPECT_EQ(d.runTotal(), 3);
    EXPECT_TRUE(QFileInfo::exists(ogretmenler[0].pdfYolu));
    // Ali's mail row stays in the result. Mailing is held back later, when the result is shown, on
    // account of the stop.
    EXPECT_EQ(sonuc.postalar.size(), 1);
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    // Existence alone would not do, since a newly written PDF would also exist. The old content
    // proves that the file was not touched.
    EXPECT_EQ(eski.readAll(), QByteArray("eski"));
    EXPECT_FALSE(QFileInfo::exists(ogretmenler[2].pdfYolu));
    // The mail window is not opened for a stopped cycle.
    GorevFormuPostalariniGoster(nullptr, sonuc);
    EXPECT_TRUE(d.messages().isEmpty());
    for (const GorevFormuOgretmeni& o : ogretmenler)
        QFile::remove(o.pdfYolu);
}

// Covers two ways to fail: the first teacher's name leaves no usable file name and his path stays
// empty, the second has a path that cannot be written. Both must end up as errors, and neither may
// get a mail row.
TEST_F(GorevFormuOrtakTesti, MailCycleNamesTheTeachersWhosePdfWasNotWritten)
{
    std::vector<GorevFormuOgretmeni> ogretmenler(2);
    ogretmenler[0].isaretli = true;
    ogretmenler[0].adi = QStringLiteral("..");
    ogretmenler[0].soyadi = QStringLiteral("/");
    ogretmenler[0].eposta = QStringLiteral("a@okul");
    ogretmenler[1].isaretli = true;
    ogretmenler[1].adi = QStringLiteral("Ali");
    ogretmenler[1].soyadi = QStringLiteral("Kaya");
    ogretmenler[1].eposta = QStringLiteral("ali@okul");
    // A folder where the file should be: the file cannot be written.
    ogretmenler[1].pdfYolu = GorevFormuPdfYolu(GorevFormuTuru::AylikGorev, QStringLiteral("Ali"), QStringLiteral("Kaya"));
    ASSERT_TRUE(QDir().mkpath(ogretmenler[1].pdfYolu));
    const GorevFormuPostaSonucu sonuc = GorevFormuPostaDongusu(
        ogretmenler, {QStringLiteral("Aylık Görev Formu"), false, true},
        [](const GorevFormuOgretmeni&, int) -> std::optional<report::Document> { return birSayfa(); });
    EXPECT_TRUE(sonuc.postalar.isEmpty());
    ASSERT_EQ(sonuc.hatalar.size(), 2);
    // Without a path the message can only begin with the teacher's name; where there is a path, it
    // begins with that. The errors follow the order of the teachers.
    EXPECT_TRUE(sonuc.hatalar.at(0).startsWith(QStringLiteral(".. /:")));
    EXPECT_TRUE(sonuc.hatalar.at(1).startsWith(ogretmenler[1].pdfYolu));
}

}  // namespace
}  // namespace nuvri::test
