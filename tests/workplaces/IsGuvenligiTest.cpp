// The work-safety certificates window: listing, numbering, storing, cancelling, the settings
// file and the certificate list, on a year database the tests fill.
#include "core/documents/IzgaraBelgesi.h"
#include "core/schema/Templates.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PageModel.h"
#include "platform/report/Collector.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/core/settings/AyarTestOrtami.h"
#include "workplaces/safety/Frm_IsGuvenligiEgitimBelgesi.h"
#include "workplaces/safety/IsGuvenligiBelgesi.h"
#include "workplaces/safety/IsGuvenligiRaporlari.h"

#include <QCheckBox>
#include <QColor>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

// Defined in the global namespace because GoogleTest finds a PrintTo by the namespace of its
// argument, and QString lives there. The quotes make empty texts and blanks at the ends visible in
// a failure message.
inline void PrintTo(const QString& metin, std::ostream* os)
{
    *os << '"' << metin.toStdString() << '"';
}

namespace nuvri::test {
namespace {

using W = Frm_IsGuvenligiEgitimBelgesi;

// Students are put into OgrenciBilgisi by SQL and read back from it with belge(), so a test
// compares what the window shows with what the table really holds. Widgets are reached by object
// name and pressed as a clerk would; m_dialoglar answers the questions and keeps the messages.
class IsGuvenligi : public AyarTestOrtami {
protected:
    void SetUp() override
    {
        AyarTestOrtami::SetUp();
        // The table is emptied first so that the row below is its only one, and the load comes
        // after both, so that it sees them. 'Zeynep Ak' is the principal a later test expects in
        // FLD_OKUL_MUDURU_2.
        yilSql(QStringLiteral("DELETE FROM SABIT_BILGILER"));
        yilSql(QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Mudur_Adi, SB_Koord_Mudur) "
                              "VALUES ('1', 'Zeynep Ak', 'Mehmet Yılmaz')"));
        SabitBilgileriYukle();
        // Most tests store something and need the right; those about its absence take it away
        // themselves.
        oturum().gYazmaHakki = true;
    }

    // A student of the class with the columns given besides.
    void ogrenci(const QString& no, const QString& adi, const QString& sinif, const QVariantMap& ek = {})
    {
        QVariantMap s{{QStringLiteral("Ogr_Numarasi"), no},
                      {QStringLiteral("Ogr_Adi"), adi},
                      {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Kaya")},
                      {QStringLiteral("Ogr_Sinif"), sinif}};
        // The extra columns go in after the four fixed ones, so a key given in `ek` under the same
        // spelling replaces the default.
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            s.insert(it.key(), it.value());
        // One placeholder per column, counted after the merge. A QVariantMap gives keys() and
        // values() in the same key order, which is what keeps each value with its column.
        const QStringList yerler(s.size(), QStringLiteral("?"));
        yilSql(QStringLiteral("INSERT INTO OgrenciBilgisi (%1) VALUES (%2)")
                   .arg(s.keys().join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
               s.values());
    }
    static QVariantMap belgeli(int sayi, const QDate& tarih)
    {
        // Meant as the `ek` of ogrenci(). The length is fixed at 8, so an untouched record made
        // with it reads back as "1 8 <date> <number>".
        return {{QStringLiteral("Ogr_Isguvenligi_Egitimi_Var"), 1},
                {QStringLiteral("Ogr_Isguvenligi_Belge_Sayi"), sayi},
                {QStringLiteral("Ogr_Isguvenligi_Belge_Tarihi"), tarih},
                {QStringLiteral("Ogr_Isguvenligi_Egitim_Suresi"), 8}};
    }
    // The certificate columns of the student: had, length, date (dd.mm.yyyy or "Null"), number.
    QString belge(const QString& no)
    {
        // The number is compared as text: "0042" and "42" are two students here.
        const auto satirlar = yil().rows(
            QStringLiteral("SELECT Ogr_Isguvenligi_Egitimi_Var, Ogr_Isguvenligi_Egitim_Suresi, "
                           "Ogr_Isguvenligi_Belge_Tarihi, Ogr_Isguvenligi_Belge_Sayi FROM OgrenciBilgisi "
                           "WHERE Ogr_Numarasi = ?"),
            {no});
        // Tells a student who is not in the table from one who is there without a certificate.
        if (satirlar.empty())
            return QStringLiteral("yok");
        const QVariantList& r = satirlar.front();
        const QString tarih =
            r[2].isNull() ? QStringLiteral("Null") : r[2].toDate().toString(QStringLiteral("dd.MM.yyyy"));
        // Null columns become empty texts, so a student who never had a certificate reads "  Null
        // ": two empty fields with their spaces, the date, and an empty number. A cancelled
        // certificate reads "0 0 Null 0" instead, so the two states are not confused.
        return QStringLiteral("%1 %2 %3 %4").arg(r[0].toString(), r[1].toString(), tarih, r[3].toString());
    }

    template <typename T>
    static T* k(const QWidget& w, const char* ad)
    {
        // The search needs both the type and the object name to match; the name is put in the
        // failure message since the caller's line is not.
        T* c = w.findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(c, nullptr) << ad;
        return c;
    }
    static QStringList sutun(const grid::SpreadGrid& g, int s)
    {
        QStringList m;
        // Rows and columns of the grid count from 1. A grid without rows gives an empty list.
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            m << g.text(satir, s);
        return m;
    }
    // Ticks the classes in the class grid and lists them.
    static void sinifSec(W& w, const QStringList& siniflar)
    {
        grid::SpreadGrid& g = *w.SPR_SINIF();
        // Every row is written, not only the wanted ones, so classes ticked by an earlier call are
        // unticked; an empty list unticks them all. Column 1 holds the tick and column 2 the
        // class.
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            g.setText(satir, 1, siniflar.contains(g.text(satir, 2)) ? QStringLiteral("1") : QStringLiteral("0"));
        w.siniflariOkuVeListele();
    }
    static void alanlar(W& w)
    {
        // Switches the listing to students who already have a certificate. click() is used because
        // setChecked() would not send the clicked signal.
        k<QRadioButton>(w, "OPT_EGITIME_KATILIM_BELGESI_0")->click();
    }
    void kapat(W& w)
    {
        // Closing is followed by VeritabaniAc() here; tests that close the window by its button or
        // the title bar make that call themselves.
        w.reject();
        VeritabaniAc();
    }
    QStringList basliklar() const
    {
        QStringList m;
        // Titles in the order the messages came. Tests compare the whole list, so one message too
        // many fails as well as a missing one.
        for (const auto& kayit : m_dialoglar.messages())
            m << kayit.message.title;
        return m;
    }
};

TEST_F(IsGuvenligi, SiniflarListelenirSecenegeGoreOgrencilerVeHucreleri)
{
    // Number and class carry leading blanks on purpose: the grids must show "0042" and a single
    // "11A", the same class as the next student's. The birth date is stored as the eight digits
    // ddmmyyyy.
    ogrenci(QStringLiteral("  0042"), QStringLiteral("Ali"), QStringLiteral(" 11A"),
            {{QStringLiteral("Ogr_Mernis"), QStringLiteral("12345678901")},
             {QStringLiteral("Ogr_Nufus_Dogum_Yeri"), QStringLiteral("Ankara")},
             {QStringLiteral("Ogr_Dogum_Tarihi"), QStringLiteral("05042008")},
             {QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Hasan")},
             {QStringLiteral("Ogr_Veli_Soyadi"), QStringLiteral("Kaya")},
             {QStringLiteral("ogr_nufus_ana_adi"), QStringLiteral("Fatma")}});
    // No birth place and only a year as the birth date, so the combined birth column of this row
    // must stay empty.
    ogrenci(QStringLiteral("12A"), QStringLiteral("Cem"), QStringLiteral("11A"),
            {{QStringLiteral("Ogr_Dogum_Tarihi"), QStringLiteral("2008")}});
    // Has a leaving date: listed at first, and dropped once the box for leavers is ticked.
    ogrenci(QStringLiteral("7"), QStringLiteral("Ayrılan"), QStringLiteral("11A"),
            {{QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), QStringLiteral("01022025")}});
    // Already has a certificate, so this student is missing from the first listing and is the only
    // one in the second.
    ogrenci(QStringLiteral("9"), QStringLiteral("Belgeli"), QStringLiteral("11A"), belgeli(27, QDate(2024, 3, 15)));
    ogrenci(QStringLiteral("5"), QStringLiteral("Başka"), QStringLiteral("10B"));
    ogrenci(QStringLiteral("6"), QStringLiteral("Boş"), QStringLiteral("   "));

    W w;
    // 10B was inserted after 11A but comes first, and the class made of blanks is not offered.
    EXPECT_EQ(sutun(*w.SPR_SINIF(), 2), (QStringList{QStringLiteral("10B"), QStringLiteral("11A")}));
    EXPECT_EQ(w.SPR_OGRENCI()->maxRows(), 0);
    sinifSec(w, {QStringLiteral("11A")});
    // The order does not follow the numeric value: "0042" stands before "7".
    EXPECT_EQ(sutun(*w.SPR_OGRENCI(), 2),
              (QStringList{QStringLiteral("0042"), QStringLiteral("12A"), QStringLiteral("7")}));
    // Listed students come ticked.
    EXPECT_EQ(sutun(*w.SPR_OGRENCI(), 1), QStringList(3, QStringLiteral("1")));
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 3), QStringLiteral("12345678901"));
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 4), QStringLiteral("Ali Kaya"));
    // From "05042008" this column takes only the year, while column 12 shows the whole date as
    // 05.04.2008.
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 6), QStringLiteral("Ankara / 2008"));
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 8), QStringLiteral("Hasan Kaya"));
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 12), QStringLiteral("Ankara / 05.04.2008"));
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 13), QStringLiteral("Fatma"));
    EXPECT_EQ(w.SPR_OGRENCI()->text(2, 6), QString());

    // The click alone renews the list; the ticked classes stay as they were.
    k<QCheckBox>(w, "CHK_ISTEN_AYRILAN_CIKMASIN")->click();
    EXPECT_EQ(sutun(*w.SPR_OGRENCI(), 2), (QStringList{QStringLiteral("0042"), QStringLiteral("12A")}));

    alanlar(w);
    EXPECT_EQ(sutun(*w.SPR_OGRENCI(), 2), QStringList{QStringLiteral("9")});
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 10), QStringLiteral("15.03.2024"));
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 11), QStringLiteral("27"));
    // Numbering is for students without a certificate and cancelling for those with one, so the
    // buttons follow the option chosen.
    EXPECT_FALSE(k<QPushButton>(w, "CMD_SIRA_ATAMA")->isEnabled());
    EXPECT_TRUE(k<QPushButton>(w, "CMD_EGITIMI_IPTAL_ET")->isEnabled());

    sinifSec(w, {});
    EXPECT_EQ(w.SPR_OGRENCI()->maxRows(), 0);
    kapat(w);
}

TEST_F(IsGuvenligi, NumaralamaEnYuksekKayitliSayidanDevamEder)
{
    {
        W bos;
        // With no certificate in the table the next number is 1, and the label shows the year of
        // today's date until another date is set.
        EXPECT_EQ(k<QLineEdit>(bos, "TXT_BELGE_SAYI")->text(), QStringLiteral("1"));
        EXPECT_EQ(k<QLabel>(bos, "LBL_YIL")->text(), QString::number(QDate::currentDate().year()) + QStringLiteral(" / "));
        kapat(bos);
    }
    // A certificate taken over from an earlier year counts with its old number.
    ogrenci(QStringLiteral("1"), QStringLiteral("Eski"), QStringLiteral("12C"), belgeli(40, QDate(2022, 5, 2)));
    // Four students without certificates in a class other than 12C. The 40 above counts although
    // 12C is never ticked and its date is of another year, so 41 is offered.
    for (const char* no : {"10", "11", "12", "13"})
        ogrenci(QString::fromLatin1(no), QStringLiteral("Öğr") + QString::fromLatin1(no), QStringLiteral("11A"));

    W w;
    EXPECT_EQ(k<QLineEdit>(w, "TXT_BELGE_SAYI")->text(), QStringLiteral("41"));
    k<QDateEdit>(w, "TXT_BELGE_TARIHI")->setDate(QDate(2025, 1, 6));
    EXPECT_EQ(k<QLabel>(w, "LBL_YIL")->text(), QStringLiteral("2025 / "));
    sinifSec(w, {QStringLiteral("11A")});
    // Row 2 is unticked and given a stale 99. Numbering must clear its number and date, and must
    // not use up a number for it: 41, empty, 42, 43.
    w.SPR_OGRENCI()->setText(2, 1, QStringLiteral("0"));
    w.SPR_OGRENCI()->setText(2, 11, QStringLiteral("99"));
    k<QPushButton>(w, "CMD_SIRA_ATAMA")->click();
    EXPECT_EQ(sutun(*w.SPR_OGRENCI(), 11),
              (QStringList{QStringLiteral("41"), QString(), QStringLiteral("42"), QStringLiteral("43")}));
    EXPECT_EQ(sutun(*w.SPR_OGRENCI(), 10),
              (QStringList{QStringLiteral("06.01.2025"), QString(), QStringLiteral("06.01.2025"),
                           QStringLiteral("06.01.2025")}));
    // 41 plus the three ticked rows.
    EXPECT_EQ(k<QLineEdit>(w, "TXT_BELGE_SAYI")->text(), QStringLiteral("44"));

    // With "Alan Öğrenciler" numbering changes nothing, even when reached.
    alanlar(w);
    const QStringList once = sutun(*w.SPR_OGRENCI(), 11);
    // Called directly because the button is disabled in this mode, so the method has to refuse by
    // itself. The next number stays 44 too.
    w.SiraAtamasiYap();
    EXPECT_EQ(sutun(*w.SPR_OGRENCI(), 11), once);
    EXPECT_EQ(k<QLineEdit>(w, "TXT_BELGE_SAYI")->text(), QStringLiteral("44"));
    kapat(w);
}

TEST_F(IsGuvenligi, BelgeMetinleri)
{
    // One row per case: date, security number and certificate number, then the plain and the
    // extended text expected from them.
    struct Durum {
        const char* tarih;
        const char* guvenlik;
        const char* sayi;
        const char* numara;
        const char* guvenlikNo;
    } const durumlar[] = {
        {"15.03.2024", "", "27", "2024/27", "2024/27"},
        {"15.03.2024", " 6543 ", "27", "2024/27", "20246543/27"},
        {"", "6543", "27", "", ""},
        {"2024", "6543", "27", "", ""},
        {"31.02.2024", "6543", "27", "", ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tarih);
        const QString tarih = QString::fromLatin1(d.tarih);
        const QString sayi = QString::fromLatin1(d.sayi);
        EXPECT_EQ(BelgeNumarasiMetni(tarih, sayi), QString::fromLatin1(d.numara));
        EXPECT_EQ(BelgeGuvenlikNumarasi(tarih, QString::fromLatin1(d.guvenlik), sayi),
                  QString::fromLatin1(d.guvenlikNo));
    }
    EXPECT_EQ(ListeBelgeNumarasi(QStringLiteral("15.03.2024"), QStringLiteral("27")), QStringLiteral("2024/27"));
    // A month of one digit is not accepted here, so the text is empty.
    EXPECT_EQ(ListeBelgeNumarasi(QStringLiteral("15.3.2024"), QStringLiteral("27")), QString());
    EXPECT_EQ(ListeBelgeNumarasi(QString(), QStringLiteral("27")), QString());

    // Blanks around the number are dropped and an empty text is 0. Whole numbers are accepted up
    // to 255; 256, a negative or a fraction gives nullopt, which callers can tell from a real 0.
    EXPECT_EQ(EgitimSuresiDegeri(QStringLiteral(" 8 ")), 8);
    EXPECT_EQ(EgitimSuresiDegeri(QString()), 0);
    EXPECT_EQ(EgitimSuresiDegeri(QStringLiteral("255")), 255);
    EXPECT_EQ(EgitimSuresiDegeri(QStringLiteral("256")), std::nullopt);
    EXPECT_EQ(EgitimSuresiDegeri(QStringLiteral("-1")), std::nullopt);
    EXPECT_EQ(EgitimSuresiDegeri(QStringLiteral("8,5")), std::nullopt);
}

TEST_F(IsGuvenligi, BelgelerKayitliNumarasiVeAdlariylaBirIslemdeYazilir)
{
    ogrenci(QStringLiteral("0042"), QStringLiteral("Ali"), QStringLiteral("11A"));
    ogrenci(QStringLiteral("12A"), QStringLiteral("Cem"), QStringLiteral("11A"));
    // Same digits as "0042" but another student, in a class that is not listed. His record must
    // stay untouched, which shows that the certificate is stored under the exact text of the
    // number.
    ogrenci(QStringLiteral("42"), QStringLiteral("Başkası"), QStringLiteral("10B"));
    W w;
    k<QDateEdit>(w, "TXT_BELGE_TARIHI")->setDate(QDate(2024, 3, 15));
    sinifSec(w, {QStringLiteral("11A")});
    // Gives 0042 the number 1 and 12A the number 2, both dated 15.03.2024.
    k<QPushButton>(w, "CMD_SIRA_ATAMA")->click();
    // Copies the rows of the class into SPR_LISTE and returns how many. BelgeleriKaydet() takes
    // row numbers of that grid, counted from 1, so the calls below rely on there being exactly
    // two.
    ASSERT_EQ(w.SinifSatirlariniKopyala(QStringLiteral("11A")), 2);

    // A training length that does not fit the column stores nothing.
    k<QLineEdit>(w, "TXT_EGITIM_SURESI")->setText(QStringLiteral("300"));
    // 300 is above the 255 limit: one warning, a false result and no change to the first student
    // either.
    EXPECT_FALSE(w.BelgeleriKaydet({1, 2}));
    EXPECT_EQ(basliklar(), QStringList{QStringLiteral("Uyarı")});
    EXPECT_EQ(belge(QStringLiteral("0042")), QStringLiteral("  Null "));

    // A student deleted since the listing stops it before anything is stored, naming him.
    yilSql(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Numarasi = '12A'"));
    k<QLineEdit>(w, "TXT_EGITIM_SURESI")->setText(QStringLiteral("8"));
    // Row 1 could have been stored, but row 2 has no record any more; either both are written or
    // none.
    EXPECT_FALSE(w.BelgeleriKaydet({1, 2}));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("Cem Kaya")));
    EXPECT_EQ(belge(QStringLiteral("0042")), QStringLiteral("  Null "));

    ogrenci(QStringLiteral("12A"), QStringLiteral("Cem"), QStringLiteral("11A"));
    // The rows are not copied again: the student put back is found by the number the list already
    // holds.
    EXPECT_TRUE(w.BelgeleriKaydet({1, 2}));
    EXPECT_EQ(belge(QStringLiteral("0042")), QStringLiteral("1 8 15.03.2024 1"));
    EXPECT_EQ(belge(QStringLiteral("12A")), QStringLiteral("1 8 15.03.2024 2"));
    EXPECT_EQ(belge(QStringLiteral("42")), QStringLiteral("  Null "));

    // A row never numbered stores the certificate with 0 and keeps the stored date; an empty
    // length is 0.
    w.SPR_LISTE()->setText(1, 10, QString());
    w.SPR_LISTE()->setText(1, 11, QString());
    k<QLineEdit>(w, "TXT_EGITIM_SURESI")->setText(QString());
    // Only row 1 is passed. Its date cell is empty, yet the stored 15.03.2024 remains, while the
    // length and the number become 0.
    EXPECT_TRUE(w.BelgeleriKaydet({1}));
    EXPECT_EQ(belge(QStringLiteral("0042")), QStringLiteral("1 0 15.03.2024 0"));
    kapat(w);
}

TEST_F(IsGuvenligi, IptalSorarEveteBelgeSilinirListeYenilenir)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("11A"), belgeli(5, QDate(2024, 3, 15)));
    ogrenci(QStringLiteral("2"), QStringLiteral("Cem"), QStringLiteral("11A"), belgeli(6, QDate(2024, 3, 15)));
    W w;
    alanlar(w);
    sinifSec(w, {QStringLiteral("11A")});
    // Student 2 is unticked, so the cancelling must leave that record alone.
    w.SPR_OGRENCI()->setText(2, 1, QStringLiteral("0"));

    // Queued answers are used by the next question asked, so they have to be queued before the
    // click.
    m_dialoglar.queueAnswer(ui::Answer::No);
    k<QPushButton>(w, "CMD_EGITIMI_IPTAL_ET")->click();
    const auto& soru = m_dialoglar.lastMessage().message;
    EXPECT_EQ(soru.title, QStringLiteral("DİKKAT"));
    EXPECT_EQ(soru.text, QStringLiteral("İşaretli Olan Öğrencilerin,\nİş Güvenliği Eğitimleri İptal "
                                        "Edilecektir.\n\nDevam Etmek İstiyormusunuz?\n\n"));
    EXPECT_EQ(soru.buttons, ui::Buttons::YesNoCancel);
    // "No" leaves even the ticked student's certificate as it was.
    EXPECT_EQ(belge(QStringLiteral("1")), QStringLiteral("1 8 15.03.2024 5"));

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    k<QPushButton>(w, "CMD_EGITIMI_IPTAL_ET")->click();
    // Cancelling writes zeros and a Null date, and does not touch the student's other columns
    // checked here.
    EXPECT_EQ(belge(QStringLiteral("1")), QStringLiteral("0 0 Null 0"));
    EXPECT_EQ(belge(QStringLiteral("2")), QStringLiteral("1 8 15.03.2024 6"));
    // The list is read again after the change: student 1 has no certificate now and disappears
    // from it.
    EXPECT_EQ(sutun(*w.SPR_OGRENCI(), 2), QStringList{QStringLiteral("2")});

    // Without the write right nothing is asked or changed.
    oturum().gYazmaHakki = false;
    // Clears the questions asked above, so that the single warning is the whole list of messages.
    m_dialoglar.clear();
    k<QPushButton>(w, "CMD_EGITIMI_IPTAL_ET")->click();
    EXPECT_EQ(basliklar(), QStringList{QStringLiteral("Uyarı")});
    EXPECT_EQ(belge(QStringLiteral("2")), QStringLiteral("1 8 15.03.2024 6"));
    kapat(w);
}

TEST_F(IsGuvenligi, GuvenlikNumarasiIlkAcilistaYazilirHerCikistaYenilenir)
{
    const QString yol = IsGuvenligiAyarDosyasi();
    // The test is about the first opening, so no settings file may be left from before.
    ASSERT_FALSE(QFile::exists(yol));
    const auto oku = [&yol] {
        QFile f(yol);
        // Read without the text flag, so the line ending is compared as the bytes really stored.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("yok");
    };
    {
        W w;
        // Opening the window is enough to create the file, even with an empty security number.
        EXPECT_TRUE(QFile::exists(yol));
        EXPECT_EQ(k<QLineEdit>(w, "TXT_BELGE_GUVENLIK_NO")->text(), QString());
        k<QLineEdit>(w, "TXT_BELGE_GUVENLIK_NO")->setText(QStringLiteral(" 6543 "));
        // Leaving writes the field without the blanks around it, as one line ending in CR and LF.
        k<QPushButton>(w, "CMD_CIKIS")->click();
        VeritabaniAc();
        EXPECT_EQ(oku(), QStringLiteral("6543\r\n"));
    }
    {
        // The title bar writes it too.
        W w;
        // The next window reads the number back without the line ending.
        EXPECT_EQ(k<QLineEdit>(w, "TXT_BELGE_GUVENLIK_NO")->text(), QStringLiteral("6543"));
        k<QLineEdit>(w, "TXT_BELGE_GUVENLIK_NO")->setText(QStringLiteral("77"));
        // Shown first, because QDialog's own close handling calls reject() only while the dialog
        // is visible.
        w.show();
        w.close();
        VeritabaniAc();
        EXPECT_EQ(oku(), QStringLiteral("77\r\n"));
    }
}

TEST_F(IsGuvenligi, ListeHerSatiriBelgeNumarasiylaBasar)
{
    // The report reads just a grid and a few texts, so it can be tested with a grid filled by hand
    // and no window.
    auto g = std::make_unique<grid::SpreadGrid>();
    g->setMaxCols(16);
    g->setMaxRows(2);
    const QStringList birinci{QStringLiteral("1"), QStringLiteral("0042"), QStringLiteral("123"),
                              QStringLiteral("Ali Kaya"), QStringLiteral("11A"), QStringLiteral("Ankara / 2008"),
                              QStringLiteral("Hasan"), QStringLiteral("Hasan Kaya"), QStringLiteral("Bilişim"),
                              QStringLiteral("15.03.2024"), QStringLiteral("27")};
    // The list counts from 0 and the grid from 1, hence the shift by one.
    for (int s = 1; s <= birinci.size(); ++s)
        g->setText(1, s, birinci.at(s - 1));
    // The second row is unticked and has a number but no date. It must still be printed, with its
    // certificate number left empty.
    g->setText(2, 1, QStringLiteral("0"));
    g->setText(2, 2, QStringLiteral("12A"));
    g->setText(2, 11, QStringLiteral("28"));

    // Both runs expect the same page; only the signature label comes or goes.
    for (const bool imza : {false, true}) {
        SCOPED_TRACE(imza);
        // The group name given here is put in capitals inside the title by Turkish rules, so the i
        // of "Öğrenciler" becomes İ.
        AR_IsGuvenligiBelgesiListesi isleyici(*g, {QStringLiteral("Almayan Öğrenciler"), QStringLiteral("8"),
                                                   QStringLiteral("Atölye"), imza});
        BaskiDuzenleri duzenler(QStringLiteral("workplaces"));
        const report::Document sayfalar = duzenler.calistir(AR_IsGuvenligiBelgesiListesi::raporAdi(), &isleyici);
        // An assertion that stops the test, since page 0 is read right after it.
        ASSERT_EQ(sayfalar.pageCount(), 1);
        const report::Page& sayfa = sayfalar.page(0);
        EXPECT_EQ(sayfa.paper.code, 9);
        // Collects each item of that name on the page: a heading field gives one text, a row field
        // one text per row.
        const auto metin = [&sayfa](const char* ad) {
            QStringList m;
            for (const report::PageItem* oge : sayfa.findAll(QString::fromLatin1(ad)))
                m << oge->text;
            return m;
        };
        EXPECT_EQ(metin("LBL_BASLIK2"),
                  QStringList{QStringLiteral("İŞ GÜVENLİĞİ EĞİTİM BELGESİ ALMAYAN ÖĞRENCİLER LİSTESİ")});
        EXPECT_EQ(sayfalar.displayTitle(), QStringLiteral("İŞ GÜVENLİĞİ EĞİTİM BELGESİ ALMAYAN ÖĞRENCİLER LİSTESİ"));
        // A running number and not the tick column, which holds "0" in the second row.
        EXPECT_EQ(metin("FLD_1"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        EXPECT_EQ(metin("FLD_2"), (QStringList{QStringLiteral("0042"), QStringLiteral("12A")}));
        // 2024 comes from the date 15.03.2024. The second row has 28 but no date to take a year
        // from, so nothing is printed.
        EXPECT_EQ(metin("FLD_11"), (QStringList{QStringLiteral("2024/27"), QString()}));
        EXPECT_EQ(metin("FLD_EGITIM_YERI"), QStringList{QStringLiteral("Atölye")});
        EXPECT_EQ(sayfa.findAll(QStringLiteral("LBL_IMZA")).size(), imza ? 1u : 0u);
    }
}

// Adds a school of two classes to the base set-up: five students in 11A and one in 10B, none with
// a certificate. Its helpers number them, press the print button and gather one field over all
// pages.
class Yazdirma : public IsGuvenligi {
protected:
    void SetUp() override
    {
        IsGuvenligi::SetUp();
        for (const char* no : {"0042", "12A", "3", "4", "5"})
            ogrenci(QString::fromLatin1(no), QStringLiteral("Öğr") + QString::fromLatin1(no), QStringLiteral("11A"));
        ogrenci(QStringLiteral("9"), QStringLiteral("Gül"), QStringLiteral("10B"));
    }
    // The window with both classes listed and numbered from 1 on 15.03.2024.
    static void hazirla(W& w, const QStringList& siniflar = {QStringLiteral("10B"), QStringLiteral("11A")})
    {
        // The date is set before numbering, because numbering copies it into the rows. With both
        // classes student 9 gets 1, 0042 gets 2 and 12A gets 3; with 11A alone 0042 starts at 1.
        k<QDateEdit>(w, "TXT_BELGE_TARIHI")->setDate(QDate(2024, 3, 15));
        sinifSec(w, siniflar);
        k<QPushButton>(w, "CMD_SIRA_ATAMA")->click();
    }
    static QList<report::Document> yazdir(W& w, int tip)
    {
        // `tip` chooses the layout: 0 is A4 upright, 1 is A5 and 2 is two students to a page. The
        // temporary byte array lives until k() has returned, so its pointer is valid for the
        // search.
        k<QRadioButton>(w, QStringLiteral("OPT_LISTE_TIPI_%1").arg(tip).toLatin1().constData())->setChecked(true);
        // Returns the previews shown while the click runs. An empty list means that nothing was
        // shown, because of a refusal, a "No" or a stop.
        return GosterilenOnizlemeler([&w] { k<QPushButton>(w, "CMD_BELGE_YAZDIR_1")->click(); });
    }
    static QStringList metinler(const report::Document& belge, const char* ad)
    {
        QStringList m;
        for (int i = 0; i < belge.pageCount(); ++i) {
            // One entry per page. "-" marks a page without such an item, so a page of another
            // layout is not mistaken for one whose field is empty.
            const report::PageItem* oge = belge.page(i).find(QString::fromLatin1(ad));
            m << (oge ? oge->text : QStringLiteral("-"));
        }
        return m;
    }
};

TEST_F(Yazdirma, A4DikeyOgrenciBasinaBelgeVeKurallarSayfasiSiniflarSirasiyla)
{
    W w;
    hazirla(w);
    k<QLineEdit>(w, "TXT_BELGE_GUVENLIK_NO")->setText(QStringLiteral("6543"));
    // Printing new certificates also stores them, so a question comes first; without a "Yes"
    // nothing is printed.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    const QList<report::Document> onizlemeler = yazdir(w, 0);
    ASSERT_EQ(onizlemeler.size(), 1);
    EXPECT_EQ(m_dialoglar.messages().first().message.text,
              QStringLiteral("İşaretli Olan Öğrencilerin,\nBelge Tarihi ve Sayısı Kaydedilecektir.\n\n"
                             "Devam Etmek İstiyormusunuz?\n\n"));
    const report::Document& sayfalar = onizlemeler.first();
    // Six students with two pages each, the certificate and then the rules. Even indexes are
    // therefore certificates and odd ones rules.
    ASSERT_EQ(sayfalar.pageCount(), 12);
    // 10B first (class grid order), then 11A by number.
    EXPECT_EQ(metinler(sayfalar, "FLD_OGR_N0"),
              (QStringList{QStringLiteral("9"), QStringLiteral("-"), QStringLiteral("0042"), QStringLiteral("-"),
                           QStringLiteral("12A"), QStringLiteral("-"), QStringLiteral("3"), QStringLiteral("-"),
                           QStringLiteral("4"), QStringLiteral("-"), QStringLiteral("5"), QStringLiteral("-")}));
    EXPECT_EQ(metinler(sayfalar, "FLD_SINIF_NO").at(3), QStringLiteral("11A / 0042"));
    // Index 2 is the certificate of 0042, whose number is 2 because the student of 10B took 1.
    EXPECT_EQ(metinler(sayfalar, "FLD_BELGE_SAYI").at(2), QStringLiteral("2024/2"));
    EXPECT_EQ(metinler(sayfalar, "FLD_BELGE_GUVENLIK_NO").at(2), QStringLiteral("20246543/2"));
    EXPECT_EQ(metinler(sayfalar, "FLD_ONAY_TARIHI_5").at(3), QStringLiteral("15.03.2024"));
    EXPECT_EQ(sayfalar.page(0).paper.code, 9);
    // The length was not set in this test; 8 is what the window offers by itself.
    EXPECT_EQ(belge(QStringLiteral("0042")), QStringLiteral("1 8 15.03.2024 2"));
    EXPECT_EQ(belge(QStringLiteral("12A")), QStringLiteral("1 8 15.03.2024 3"));
    EXPECT_EQ(belge(QStringLiteral("9")), QStringLiteral("1 8 15.03.2024 1"));
    kapat(w);
}

TEST_F(Yazdirma, A5KurallariKaliciKaldirirKagidiGeriKoyarHayirHicbirSeyYazmaz)
{
    W w;
    hazirla(w);
    // Kept for comparison: the layout needs another paper, and the collector must have this one
    // again afterwards, whatever the answer was.
    const report::PaperSpec once = w.toplayici().paper();
    m_dialoglar.queueAnswer(ui::Answer::No);
    EXPECT_TRUE(yazdir(w, 1).isEmpty());
    // Choosing this layout unticks the rules, and they stay unticked although the printing was
    // refused.
    EXPECT_FALSE(k<QCheckBox>(w, "CHK_IS_GUVENLIK_TALIMATI_1")->isChecked());
    EXPECT_EQ(w.toplayici().paper(), once);
    EXPECT_EQ(belge(QStringLiteral("9")), QStringLiteral("  Null "));

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    const QList<report::Document> onizlemeler = yazdir(w, 1);
    ASSERT_EQ(onizlemeler.size(), 1);
    // One page for each of the six students, as the rules pages are gone.
    ASSERT_EQ(onizlemeler.first().pageCount(), 6);
    // Code 11 lying on its side, against 9 in the A4 test.
    EXPECT_EQ(onizlemeler.first().page(0).paper.code, 11);
    EXPECT_EQ(onizlemeler.first().page(0).paper.orientation, report::Orientation::Landscape);
    EXPECT_EQ(w.toplayici().paper(), once);
    kapat(w);
}

TEST_F(Yazdirma, SayfadaIkiBesOgrenciUcSayfaSonYarisiOgrencisiz)
{
    W w;
    hazirla(w, {QStringLiteral("11A")});
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    const QList<report::Document> onizlemeler = yazdir(w, 2);
    ASSERT_EQ(onizlemeler.size(), 1);
    const report::Document& sayfalar = onizlemeler.first();
    // Five students in pairs need three pages, and the last page has one half over.
    ASSERT_EQ(sayfalar.pageCount(), 3);
    EXPECT_EQ(metinler(sayfalar, "FLD_OGR_N0_1"), (QStringList{QStringLiteral("0042"), QStringLiteral("3"), QStringLiteral("5")}));
    // The last entry is an empty text and not "-": the field is on the page, but no student fills
    // it.
    EXPECT_EQ(metinler(sayfalar, "FLD_OGR_N0_2"), (QStringList{QStringLiteral("12A"), QStringLiteral("4"), QString()}));
    EXPECT_EQ(metinler(sayfalar, "FLD_BELGE_SAYI_2").at(2), QString());
    // The principal and the training length do not belong to a student, so they are printed on the
    // unused half as well.
    EXPECT_EQ(metinler(sayfalar, "FLD_OKUL_MUDURU_2").at(2), QStringLiteral("Zeynep Ak"));
    EXPECT_EQ(metinler(sayfalar, "FLD_EGITIM_SURESI_2").at(2), QStringLiteral("8"));
    EXPECT_EQ(belge(QStringLiteral("5")), QStringLiteral("1 8 15.03.2024 5"));
    kapat(w);
}

TEST_F(Yazdirma, DurdurulanBaskiHicbirBelgeyiSaklamazVeGostermez)
{
    W w;
    hazirla(w);
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    // The clerk presses the frame's "İptal" at the third student.
    m_dialoglar.queueRunStop(3);
    // The stop comes at 12A, after the pages of 9 and 0042 were begun. No preview may appear for
    // the part already made.
    EXPECT_TRUE(yazdir(w, 0).isEmpty());
    EXPECT_FALSE(m_dialoglar.runWindow());
    EXPECT_EQ(m_dialoglar.runCaption(), QStringLiteral("LİSTE ÇEKİLİYOR"));
    EXPECT_FALSE(k<QWidget>(w, "FRA_YAZDIR")->isVisible());
    // Includes the two students before the stop: certificates are stored for a whole print or not
    // at all.
    for (const char* no : {"9", "0042", "12A"})
        EXPECT_EQ(belge(QString::fromLatin1(no)), QStringLiteral("  Null ")) << no;
    // Pages left in the collector would otherwise turn up in the next print.
    EXPECT_EQ(w.toplayici().pageCount(), 0);

    // The next print goes to its end and stores the certificates it printed.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    // The queued stop was for one run only. The numbers given before the stop are still in the
    // grid, so 12A is stored with 3.
    ASSERT_EQ(yazdir(w, 0).size(), 1);
    EXPECT_EQ(belge(QStringLiteral("12A")), QStringLiteral("1 8 15.03.2024 3"));
    kapat(w);
}

TEST_F(Yazdirma, AlanlarSormadanBasarYetkisizVeSilinmisOgrenciHicbirSeyYazmaz)
{
    {
        W w;
        hazirla(w, {QStringLiteral("11A")});
        // Deleted behind the window's back: the row is still listed and ticked, but has no record
        // to write to.
        yilSql(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Numarasi = '4'"));
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        EXPECT_TRUE(yazdir(w, 0).isEmpty());
        EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("Öğr4 Kaya")));
        // 0042 stands before the deleted student in the list and is still not stored.
        EXPECT_EQ(belge(QStringLiteral("0042")), QStringLiteral("  Null "));

        oturum().gYazmaHakki = false;
        m_dialoglar.clear();
        EXPECT_TRUE(yazdir(w, 0).isEmpty());
        // Without the write right the warning takes the place of the question.
        EXPECT_EQ(basliklar(), QStringList{QStringLiteral("Uyarı")});
        kapat(w);
    }
    oturum().gYazmaHakki = true;
    // The only student of 11A with a certificate, so the listing below has a single row.
    ogrenci(QStringLiteral("8"), QStringLiteral("Belgeli"), QStringLiteral("11A"), belgeli(27, QDate(2024, 3, 15)));
    W w;
    alanlar(w);
    sinifSec(w, {QStringLiteral("11A")});
    m_dialoglar.clear();
    const QList<report::Document> onizlemeler = yazdir(w, 0);
    // Nothing new is stored for existing certificates, so the clerk is not asked. Compare the
    // tests above, where a "Yes" is needed.
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    ASSERT_EQ(onizlemeler.size(), 1);
    // Printed with the stored number; the record is the same afterwards.
    EXPECT_EQ(metinler(onizlemeler.first(), "FLD_BELGE_SAYI").first(), QStringLiteral("2024/27"));
    EXPECT_EQ(belge(QStringLiteral("8")), QStringLiteral("1 8 15.03.2024 27"));
    kapat(w);
}

TEST_F(Yazdirma, EskiSetOgrenciBasinaUcSayfaSinifBasinaTutanakVeImzaListesi)
{
    W w;
    hazirla(w, {QStringLiteral("11A")});
    // A year other than the usual one shows that the heading of the minutes is taken from the
    // session.
    oturum().gDersYili = QStringLiteral("2023-2024");
    // Unticked students are left out of every document.
    w.SPR_OGRENCI()->setText(3, 1, QStringLiteral("0"));
    w.SPR_OGRENCI()->setText(4, 1, QStringLiteral("0"));
    w.SPR_OGRENCI()->setText(5, 1, QStringLiteral("0"));
    // Without the school's name the label falls back to the general wording checked below.
    k<QCheckBox>(w, "CHK_OKUL_ADI_CIKSIN")->setChecked(false);
    k<QLineEdit>(w, "TXT_EGITIM_YERI")->setText(QStringLiteral("Elektrik Atölyesi"));
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    // This older set has a button of its own, so yazdir() cannot be used.
    const QList<report::Document> onizlemeler =
        GosterilenOnizlemeler([&w] { k<QPushButton>(w, "CMD_BELGE_YAZDIR")->click(); });
    // Put back before the first assertion, which may leave the test early.
    oturum().gDersYili = QStringLiteral("2024-2025");
    ASSERT_EQ(onizlemeler.size(), 1);
    const report::Document& sayfalar = onizlemeler.first();
    // Two ticked students with three pages each are indexes 0 to 5; the class then adds two pages
    // of minutes, 6 and 7, and the signature list, 8.
    ASSERT_EQ(sayfalar.pageCount(), 9);
    EXPECT_EQ(metinler(sayfalar, "LBL_OKUL_ADI").first(),
              QStringLiteral("(Okul /Merkez İş Sağlığı ve Güvenliği Servisi)"));
    EXPECT_EQ(metinler(sayfalar, "FLD_BELGE_SAYI").first(), QStringLiteral("2024/1"));
    EXPECT_EQ(metinler(sayfalar, "FLD_EGITIM_YERI").at(1), QStringLiteral("Elektrik Atölyesi"));
    EXPECT_EQ(metinler(sayfalar, "LBL_1").at(6), QStringLiteral("2023-2024 EĞİTİM ÖĞRETİM YILI"));
    const report::Page& liste = sayfalar.page(8);
    EXPECT_EQ(liste.find(QStringLiteral("FLD_SINIFI"))->text, QStringLiteral("11A"));
    QStringList numaralar;
    for (const report::PageItem* oge : liste.findAll(QStringLiteral("FLD_OGRENCI_NO")))
        numaralar << oge->text;
    EXPECT_EQ(numaralar, (QStringList{QStringLiteral("0042"), QStringLiteral("12A")}));
    EXPECT_EQ(belge(QStringLiteral("12A")), QStringLiteral("1 8 15.03.2024 2"));
    // Numbered 3 in the grid but unticked, so nothing was written.
    EXPECT_EQ(belge(QStringLiteral("3")), QStringLiteral("  Null "));
    kapat(w);
}

TEST_F(Yazdirma, HerDuzenPdfMetnindeOkunur)
{
    W w;
    hazirla(w, {QStringLiteral("11A")});
    // Fills SPR_LISTE, which the handlers below read their students from.
    ASSERT_EQ(w.SinifSatirlariniKopyala(QStringLiteral("11A")), 5);
    const IsGuvenligiPencereBilgileri bilgiler{QStringLiteral("8"), QStringLiteral("Atölye"),
                                               QStringLiteral("Usta Öğretici"), QStringLiteral("Ayşe Demir"),
                                               QStringLiteral("6543"), true};
    // One handler can serve several layouts: this one serves three papers, and the two for the
    // rules and the minutes serve two pages each. The minutes take no grid, since they name no
    // student.
    AR_IsGuvenligiBelgesi_Ek1_2024 yeni(*w.SPR_LISTE(), bilgiler);
    AR_IsGuvenligiBelgesi_Ek1_2024_2Tane iki(*w.SPR_LISTE(), bilgiler);
    AR_IsGuvenligiTalimati_Ek2_1_2024 kurallar(*w.SPR_LISTE(), bilgiler);
    AR_IsGuvenligiBelgesi_Ek1 eski(*w.SPR_LISTE(), bilgiler);
    AR_IsGuvenligiTalimati_Ek2 talimat(*w.SPR_LISTE(), bilgiler);
    AR_IsGuvenligiTutanagi_Ek2 tutanak;
    AR_IsGuvenligiTutanagi_Ek2_3 imzalar(*w.SPR_LISTE(), QStringLiteral("11A"));
    AR_IsGuvenligiBelgesiListesi liste(*w.SPR_OGRENCI(), {QStringLiteral("Almayan Öğrenciler"), QStringLiteral("8"),
                                                          QStringLiteral("Atölye"), true});
    const std::pair<const char*, report::ReportHandler*> duzenler[] = {
        {"AR_IsGuvenligiBelgesi_Ek1_2024", &yeni},
        {"AR_IsGuvenligiBelgesi_Ek1_2024_A4Yatay", &yeni},
        {"AR_IsGuvenligiBelgesi_Ek1_2024_A5", &yeni},
        {"AR_IsGuvenligiBelgesi_Ek1_2024_2Tane", &iki},
        {"AR_IsGuvenligiTalimati_Ek2_1_2024", &kurallar},
        {"AR_IsGuvenligiBelgesi_Ek1", &eski},
        {"AR_IsGuvenligiTalimati_Ek2_1", &talimat},
        {"AR_IsGuvenligiTalimati_Ek2_2", &talimat},
        {"AR_IsGuvenligiTutanagi_Ek2_1", &tutanak},
        {"AR_IsGuvenligiTutanagi_Ek2_2", &tutanak},
        {"AR_IsGuvenligiTutanagi_Ek2_3", &imzalar},
        {"AR_IsGuvenligiBelgesiListesi", &liste},
    };
    // Goes with the table above by position: a layout added there needs its expected text at the
    // same index here, and the indexes exempted at the end of the loop may then have to move.
    const char* const beklenen[] = {
        "KATILIM BELGESİ", "KATILIM BELGESİ", "KATILIM BELGESİ", "KATILIM BELGESİ",
        "MESLEKÎ EĞİTİMDE İŞ SAĞLIĞI VE GÜVENLİĞİ KURALLARI", "EĞİTİM SERTİFİKASI",
        "ÖZEL ŞARTLAR", "Otuzüç", "DÜZEN VE TEMİZLİK", "SUN'İ SOLUNUM",
        "İş güvenliği talimatları öğretmenim tarafından okundu", "İŞ GÜVENLİĞİ EĞİTİM BELGESİ ALMAYAN"};
    BaskiDuzenleri baski(QStringLiteral("workplaces"));
    for (size_t i = 0; i < std::size(duzenler); ++i) {
        SCOPED_TRACE(duzenler[i].first);
        // A new collector each time, so that the file holds this layout alone and a text cannot be
        // found on another's page.
        report::Collector toplayici;
        toplayici.append(baski.calistir(QString::fromLatin1(duzenler[i].first), duzenler[i].second));
        const QString pdf = m_klasor.path() + QStringLiteral("/belge.pdf");
        ASSERT_TRUE(toplayici.writePdf(pdf));
        // Line breaks and runs of blanks become single spaces, so a phrase that is wrapped on the
        // page is still found.
        const QString metin = pdfText(pdf).simplified();
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen[i]))) << metin.left(300).toStdString();
        // Indexes 8 and 9 are the two pages of minutes, the layouts without a student's name.
        EXPECT_TRUE(metin.contains(QStringLiteral("Öğr0042 Kaya")) || (i >= 8 && i <= 9)) << metin.left(300).toStdString();
    }
    kapat(w);
}

// Adds databases of other school years for school 1, which the search for older certificates
// opens.
class OncekiYillar : public IsGuvenligi {
protected:
    // The year database of the school year beginning in `yil`, with the students given as
    // (number, first name, TC number, certificate number, date).
    void yilVeritabani(int yil, const QList<std::tuple<QString, QString, QString, int, QDate>>& ogrenciler)
    {
        // 2023 gives the school year "2023-2024".
        const QString yol = YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("%1-%2").arg(yil).arg(yil + 1));
        schema::YeniYilVeritabani(yol);
        db::Database db = db::Database::open(yol);
        for (const auto& [no, adi, tc, sayi, tarih] : ogrenciler)
            db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                                      "Ogr_Mernis, Ogr_Isguvenligi_Egitimi_Var, Ogr_Isguvenligi_Belge_Sayi, "
                                      "Ogr_Isguvenligi_Belge_Tarihi) VALUES (?, ?, 'Kaya', '10A', ?, 1, ?, ?)"),
                       {no, adi, tc, sayi, tarih});
    }
};

TEST_F(OncekiYillar, EnYeniBulguKazanirFarkliKayitIsaretsizKirmiziAranaOgrenciyeYazilir)
{
    // Three students of 11A whose TC numbers are searched for, and one of 12B who today has the
    // number 99.
    ogrenci(QStringLiteral("10"), QStringLiteral("Ali"), QStringLiteral("11A"), {{QStringLiteral("Ogr_Mernis"), QStringLiteral("111")}});
    ogrenci(QStringLiteral("11"), QStringLiteral("Cem"), QStringLiteral("11A"), {{QStringLiteral("Ogr_Mernis"), QStringLiteral("222")}});
    ogrenci(QStringLiteral("12"), QStringLiteral("Dara"), QStringLiteral("11A"), {{QStringLiteral("Ogr_Mernis"), QStringLiteral("333")}});
    ogrenci(QStringLiteral("99"), QStringLiteral("Başka"), QStringLiteral("12B"), {{QStringLiteral("Ogr_Mernis"), QStringLiteral("999")}});
    // Ali is in both years, with 5 in the newer and 3 in the older. Cem's TC number 222 stood
    // under the number 99 in 2022, while Cem is 11 today.
    yilVeritabani(2023, {{QStringLiteral("10"), QStringLiteral("Ali"), QStringLiteral("111"), 5, QDate(2023, 10, 10)}});
    yilVeritabani(2022, {{QStringLiteral("10"), QStringLiteral("Ali"), QStringLiteral("111"), 3, QDate(2022, 10, 3)},
                         {QStringLiteral("99"), QStringLiteral("Cem"), QStringLiteral("222"), 7, QDate(2022, 11, 7)}});
    // A year database that cannot be read is named while the others are searched.
    {
        QFile bozuk(YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2021-2022")));
        ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
        bozuk.write("bu bir veritabanı değil");
    }

    W w;
    sinifSec(w, {QStringLiteral("11A")});
    k<QPushButton>(w, "CMD_ESKI_BILGILERI_GETIR")->click();
    grid::SpreadGrid& g = *w.SPR_OGRENCI();
    // One row for each student found, with the number of the old record. Dara has no older
    // certificate and gets no row.
    EXPECT_EQ(sutun(g, 2), (QStringList{QStringLiteral("10"), QStringLiteral("99")}));
    // Ali's 5 of 2023 wins over his 3 of 2022.
    EXPECT_EQ(sutun(g, 11), (QStringList{QStringLiteral("5"), QStringLiteral("7")}));
    // The second record has another student number than today's, so it comes unticked and in red
    // and is stored only if the clerk ticks it.
    EXPECT_EQ(sutun(g, 1), (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(g.cellForeColor(2, 4), QColor(192, 0, 0));
    EXPECT_NE(g.cellForeColor(1, 4), QColor(192, 0, 0));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("OG12021")));
    // While found records wait in the grid, only storing them is offered; printing and numbering
    // would work on rows that are not today's listing.
    EXPECT_TRUE(k<QPushButton>(w, "CMD_ESKI_BILGILERI_KAYDET")->isEnabled());
    EXPECT_FALSE(k<QPushButton>(w, "CMD_BELGE_YAZDIR")->isEnabled());
    EXPECT_FALSE(k<QPushButton>(w, "CMD_SIRA_ATAMA")->isEnabled());

    g.setText(2, 1, QStringLiteral("1"));
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    k<QPushButton>(w, "CMD_ESKI_BILGILERI_KAYDET")->click();
    EXPECT_EQ(belge(QStringLiteral("10")), QStringLiteral("1 8 10.10.2023 5"));
    // Written to 11, the student searched for by TC number, and not to today's 99, who is somebody
    // else.
    EXPECT_EQ(belge(QStringLiteral("11")), QStringLiteral("1 8 07.11.2022 7"));
    EXPECT_EQ(belge(QStringLiteral("99")), QStringLiteral("  Null "));
    EXPECT_EQ(belge(QStringLiteral("12")), QStringLiteral("  Null "));
    EXPECT_FALSE(k<QPushButton>(w, "CMD_ESKI_BILGILERI_KAYDET")->isEnabled());
    EXPECT_TRUE(k<QPushButton>(w, "CMD_BELGE_YAZDIR")->isEnabled());
    // Taken-over numbers count for the next certificate.
    k<QPushButton>(w, "Command1")->click();
    // The highest number taken over is 7, so the next is 8.
    EXPECT_EQ(k<QLineEdit>(w, "TXT_BELGE_SAYI")->text(), QStringLiteral("8"));
    kapat(w);
}

TEST_F(OncekiYillar, AranacakYillar)
{
    ogrenci(QStringLiteral("10"), QStringLiteral("Ali"), QStringLiteral("11A"), {{QStringLiteral("Ogr_Mernis"), QStringLiteral("111")}});
    yilVeritabani(2015, {{QStringLiteral("10"), QStringLiteral("Ali"), QStringLiteral("111"), 2, QDate(2015, 10, 2)}});
    yilVeritabani(2014, {{QStringLiteral("10"), QStringLiteral("Ali"), QStringLiteral("111"), 1, QDate(2014, 10, 1)}});
    const QStringList siniflar{QStringLiteral("11A")};
    oturum().gDersYili = QStringLiteral("2016-2017");
    // From 2016-2017 the year 2015 is searched and its find is used; 2014 adds no second one.
    const OncekiYilSonucu sonuc = OncekiYilBelgeleriniAra(siniflar);
    ASSERT_EQ(sonuc.bulgular.size(), 1);
    // The cells count from 0, so index 10 is the grid's column 11, the certificate number.
    EXPECT_EQ(sonuc.bulgular.first().hucreler.at(10), QStringLiteral("2"));
    oturum().gDersYili = QStringLiteral("2015-2016");
    // The database of 2014 exists and holds a certificate for this student, yet it is not
    // searched: 2015 is the oldest year looked at.
    EXPECT_TRUE(OncekiYilBelgeleriniAra(siniflar).bulgular.isEmpty());
    oturum().gDersYili = QStringLiteral("2024-2025");
    // Nine years back is still within reach, and the years between need no database.
    EXPECT_EQ(OncekiYilBelgeleriniAra(siniflar).bulgular.size(), 1);
    EXPECT_TRUE(OncekiYilBelgeleriniAra({}).bulgular.isEmpty());
}

} // namespace
} // namespace nuvri::test
