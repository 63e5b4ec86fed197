// Monthly absences from a spreadsheet through the window: lines expanded into days (also over
// a month end), matching by number and name and through the picker, the day codes by kind and
// weekday, the summary, the save with "delete the month's old entries", the insured days
// computed as the engine computes them, a locked month named, and a failing row that leaves
// the year database file as it was.
#include "tests/imports/ImportsTestSupport.h"
#include "tests/imports/tablo/TabloTestVerisi.h"

#include "core/pickers/OgrenciSecimi.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/tablo/DevamsizlikTablosu.h"
#include "imports/tablo/exceldenDevamsizlikAl.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <xlsxwriter.h>

#include <memory>
#include <ostream>
#include <variant>

namespace nuvri::test {
namespace {

using namespace nuvri::tablo;

// One absence line: number, name, first day (a date cell, or a text as typed), kind, count.
struct Satir {
    // An empty text leaves the cell out of the sheet altogether, since sayfaYaz writes no empty
    // strings. A line without a number is built that way.
    QString no;
    QString ad;
    // A QDate becomes a real date cell with the format dd.mm.yyyy, a QString goes in as plain
    // text. The reader has to cope with both, and with a text that is no date at all.
    std::variant<QDate, QString> tarih;
    QString tur;
    // Kept as text and written as a text cell, so that a decimal comma such as "1,5" reaches the
    // reader as a clerk would type it.
    QString gun;
};

// Every test starts from the school year 2023-2024 with no month locked and three students: Ayşe,
// whose workplace days come from the code "PS", and Mehmet and Ali, who have no day code. The
// helpers write a workbook, read it through the window and look at the stored rows afterwards.
class DevamsizlikTablosuTesti : public IceAktarimTesti {
protected:
    // The order counts: baglamKur sets up the school and year before yil() is used, and the
    // settings row has to be in place before ayTablosuYaz, which ends with SabitBilgileriYukle.
    void SetUp() override
    {
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"), QStringLiteral("2023-2024"));
        db::Database& y = yil();
        y.execute(QStringLiteral("DELETE FROM SABIT_BILGILER"));
        satirEkle(y, QStringLiteral("SABIT_BILGILER"),
                  {{QStringLiteral("SB_Okul_Kodu"), 1},
                   {QStringLiteral("SB_Donem_Baslama_Tarihi"), QStringLiteral("20230911")},
                   {QStringLiteral("SB_Donem_Bitis_Tarihi"), QStringLiteral("20240621")},
                   {QStringLiteral("SB_SGK_Meslek_Orani"), 2},
                   {QStringLiteral("SB_SGK_Saglik_Orani"), 7.5}});
        ayTablosuYaz({});
        // The pattern has one digit per weekday with Monday first, so the ones in "0001100" are at
        // the fourth and fifth places, Thursday and Friday.
        satirEkle(y, QStringLiteral("IsletmeGunleri"),
                  {{QStringLiteral("IsletmeGunKodu"), QStringLiteral("PS")},
                   {QStringLiteral("IsletmeGunAciklama"), QStringLiteral("Perşembe Cuma")},
                   {QStringLiteral("IsletmeGunDetay"), QStringLiteral("0001100")}});
        // The register holds "0042" while the sheets say "42", so each match of Ayşe also shows
        // that leading zeros don't matter. The two students without a day code have their absences
        // put into the school string.
        ogrenciEkle(QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Işık"), QStringLiteral("PS"));
        ogrenciEkle(QStringLiteral("43"), QStringLiteral("Mehmet"), QStringLiteral("Kaya"), QString());
        ogrenciEkle(QStringLiteral("50"), QStringLiteral("Ali"), QStringLiteral("Can"), QString());
        // The blank and the Turkish letters in the file name are part of the test: the path has to
        // survive both the workbook writer and the window's reader.
        m_dosya = m_tmp.file(QStringLiteral("devamsızlık listesi.xlsx"));
    }

    // These objects are shared by the whole process. They are put back to their defaults here, so
    // that a picked student, the engine's inputs or a month lock don't reach the next test. The
    // base class clears its own things last.
    void TearDown() override
    {
        seciliOgrenci().temizle();
        sigortaHesabi() = SigortaHesabi{};
        donemAyTablosu().sifirla();
        kurumAyarlari() = KurumAyarlari{};
        IceAktarimTesti::TearDown();
    }

    // The school year's fourteen months from September 2023, the listed ones locked.
    void ayTablosuYaz(const QList<int>& kilitliAylar)
    {
        // The old rows go first because the helper may run twice in one test: SetUp writes an open
        // year, and the locked-month test then writes the year again with December locked.
        db::Database& y = yil();
        y.execute(QStringLiteral("DELETE FROM AsgariUcret"));
        y.execute(QStringLiteral("DELETE FROM Sb_Takvim"));
        QDate ay(2023, 9, 1);
        // The rows run from September 2023 to October 2024, with numbers 1 to 14. The lock is
        // chosen by month number alone, so a 9 or 10 in the list would lock that month in both
        // years, while 12 occurs once.
        for (int i = 1; i <= 14; ++i, ay = ay.addMonths(1)) {
            satirEkle(y, QStringLiteral("AsgariUcret"),
                      {{QStringLiteral("AsgariUcret_Sira"), i},
                       {QStringLiteral("AsgariUcret_YilKodu"), ay.year()},
                       {QStringLiteral("AsgariUcret_AyKodu"), ay.month()},
                       {QStringLiteral("AsgariUcret_Tutar"), 20002.5},
                       {QStringLiteral("AsgariUcret_Gunluk"), 666.75},
                       {QStringLiteral("AsgariUcret_Kilit"), kilitliAylar.contains(ay.month())}});
            // One letter for each of 31 places: X for a day the month doesn't have, P for Sunday,
            // C for Saturday, a blank otherwise. In November 2023 the 4th gets C, the 5th P and
            // the 31st X.
            QString tatil;
            for (int g = 1; g <= 31; ++g) {
                const QDate d(ay.year(), ay.month(), g);
                tatil += !d.isValid() ? u'X' : d.dayOfWeek() == 7 ? u'P' : d.dayOfWeek() == 6 ? u'C' : u' ';
            }
            satirEkle(y, QStringLiteral("Sb_Takvim"),
                      {{QStringLiteral("Takvim_YilKodu"), ay.year()},
                       {QStringLiteral("Takvim_AyKodu"), ay.month()},
                       {QStringLiteral("Takvim_Gun"), QString(31, u' ')},
                       {QStringLiteral("Takvim_Tatil"), tatil}});
        }
        // The tables in memory are filled from the database, so they are loaded again after the
        // rows have changed. Without this a newly locked month would still look open to the
        // window.
        SabitBilgileriYukle();
    }

    // The number is stored right-justified in ten places, "43" as eight blanks and "43", and
    // queries on it need the same padding. The identity number ends in the student number's last
    // digit, so two students of one test must not share that digit.
    void ogrenciEkle(const QString& no, const QString& adi, const QString& soyadi, const QString& gunKodu)
    {
        satirEkle(yil(), QStringLiteral("OgrenciBilgisi"),
                  {{QStringLiteral("Ogr_Numarasi"), no.rightJustified(10, u' ')},
                   {QStringLiteral("Ogr_Adi"), adi},
                   {QStringLiteral("Ogr_Soyadi"), soyadi},
                   {QStringLiteral("Ogr_Sinif"), QStringLiteral("11-A")},
                   {QStringLiteral("Ogr_Mernis"), QStringLiteral("1234567890") + no.right(1)},
                   {QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("BETA MAKİNA LTD")},
                   {QStringLiteral("ogr_calistigi_ise_giris_tarihi"), QStringLiteral("01092023")},
                   {QStringLiteral("ogr_dogum_tarihi"), QStringLiteral("15032007")},
                   {QStringLiteral("Ogr_IsletmeGunKodu"), gunKodu}});
    }

    // Headings in row 1 over columns A to N; the lines below at C, D, I, L and N.
    void sayfaYaz(const std::vector<Satir>& satirlar, bool basliklar = true)
    {
        // The encoded path stays in a variable because workbook_new gets a bare pointer into it.
        // An ASSERT in this helper ends the helper only, and the test that called it goes on.
        const QByteArray yol = QFile::encodeName(m_dosya);
        lxw_workbook* wb = workbook_new(yol.constData());
        ASSERT_NE(wb, nullptr);
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        lxw_format* tarihBicimi = workbook_add_format(wb);
        format_set_num_format(tarihBicimi, "dd.mm.yyyy");
        // The row counts from 0 but the column from 1, so that column 3 is C as in the window's
        // column settings. An empty text writes no cell.
        const auto metin = [ws](int r, int c, const QString& m) {
            if (!m.isEmpty())
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c - 1), m.toUtf8().constData(), nullptr);
        };
        // The headings end at N, which makes N the last used column of row 1. The reading-error
        // test relies on this when it asks for column 15.
        if (basliklar)
            for (int c = 1; c <= 14; ++c)
                metin(0, c, QStringLiteral("Başlık %1").arg(c));
        for (size_t i = 0; i < satirlar.size(); ++i) {
            const Satir& s = satirlar[i];
            // Row 0 belongs to the headings, so the first line goes to row 1 of the library, which
            // is row 2 in Excel.
            const int r = int(i) + 1;
            metin(r, 3, s.no);
            metin(r, 4, s.ad);
            if (const QDate* d = std::get_if<QDate>(&s.tarih)) {
                lxw_datetime t = {d->year(), d->month(), d->day(), 0, 0, 0};
                // This call goes to the library directly and takes a zero-based column: 8 is I,
                // the same column metin reaches with 9 in the branch for texts.
                worksheet_write_datetime(ws, lxw_row_t(r), 8, &t, tarihBicimi);
            } else {
                metin(r, 9, std::get<QString>(s.tarih));
            }
            metin(r, 12, s.tur);
            metin(r, 14, s.gun);
        }
        // Closing the workbook is what writes the file to disk, so nothing can read the sheet
        // before this has succeeded.
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }

    // The sheet is written over the previous one and read by a new window. The window is handed
    // back still holding its grid, because saving, filtering and picking all work on those rows.
    std::unique_ptr<exceldenDevamsizlikAl> oku(const std::vector<Satir>& satirlar)
    {
        sayfaYaz(satirlar);
        auto p = std::make_unique<exceldenDevamsizlikAl>();
        p->DosyaYolu()->setText(m_dosya);
        p->veriAl();
        return p;
    }

    // Each row becomes one text of eight columns: tick, sheet number, sheet name, date, kind,
    // count, then the number and name of the student found. Both grid indexes start at 1, and a
    // row without a student ends in two empty fields.
    static QStringList izgara(const exceldenDevamsizlikAl& p)
    {
        QStringList satirlar;
        const grid::SpreadGrid& g = *p.vaSpread1();
        for (int r = 1; r <= g.maxRows(); ++r) {
            QStringList h;
            for (int c = 1; c <= 8; ++c)
                h << g.text(r, c);
            satirlar << h.join(u'|');
        }
        return satirlar;
    }

    // Saving takes two steps, as for the clerk: veriTabaninaKaydet opens the panel with the
    // summary, and the panel's button does the save. The tick for deleting old entries has to be
    // set before that button is pressed.
    void kaydet(exceldenDevamsizlikAl& p, bool eskileriSil = false)
    {
        p.Check1()->setChecked(eskileriSil);
        p.veriTabaninaKaydet();
        p.CMD_KAYDET_DEVAM_Click();
    }

    // The month's school | workplace | total strings, trimmed at the right.
    QStringList ay(const QString& no, int a)
    {
        // The names and the month's name follow the three strings in the same text. Because rtrim
        // cuts trailing blanks, expected values are built with dizi and not with gunler. An empty
        // list means the month has no row.
        QStringList s = satirlar(yil(), QStringLiteral("SELECT rtrim(d_okul_devamsizlik), rtrim(d_isletme_devamsizlik), "
                                                       "rtrim(D_toplam_devamsizlik), D_Ogr_Adi, D_Ogr_Soyadi, D_Ay_Adi "
                                                       "FROM Ogrenci_Devamsizlik WHERE D_OgrNo = ? AND D_Ay_Kod = ?"),
                                 {no.rightJustified(10, u' '), QString::number(a)});
        return s;
    }

    // All columns are taken, so comparing two results compares the whole insurance rows. The fixed
    // order keeps a student with several rows from looking different after a new calculation.
    QStringList sgkSatirlari(const QString& no, int a)
    {
        return satirlar(yil(), QStringLiteral("SELECT * FROM Ogrenci_SGK WHERE ORENCI_NUMARASI = ? AND AY = ? "
                                              "ORDER BY ISLETME_ADI, ISE_GIRIS_TARIHI"),
                        {no.rightJustified(10, u' '), QString::number(a)});
    }

    QString sonMesaj() const { return m_diyalog.lastMessage().message.text; }

    // The student's stored insurance rows of the month are those a direct run of the engine
    // gives.
    void motorlaAyni(const QString& no, const QString& adi, const QString& soyadi, int a)
    {
        // The saved rows are read first, then deleted, computed afresh and read again. The check
        // for emptiness is needed because two empty lists would also be equal and prove nothing.
        const QStringList kaydedilen = sgkSatirlari(no, a);
        ASSERT_FALSE(kaydedilen.isEmpty()) << no.toStdString();
        yil().execute(QStringLiteral("DELETE FROM Ogrenci_SGK WHERE ORENCI_NUMARASI = ? AND AY = ?"),
                      {no.rightJustified(10, u' '), a});
        // The session's month is set before SGKAyarlariniOku and the engine run, and it isn't put
        // back. A test that looks at the session's month has to do so before calling this helper.
        // The year is fixed, so it serves the months of 2023 only.
        oturum().gIslemYili = 2023;
        oturum().gIslemAyi = a;
        SGKAyarlariniOku(QString());
        SigortaHesabi& h = sigortaHesabi();
        // The student's inputs are filled by hand with the same class and identity number that
        // ogrenciEkle stored. If one of them differed, the two sets of rows could differ for a
        // reason that has nothing to do with the window.
        h.gBordroHesabi = false;
        h.gHesapOgrNo = no.rightJustified(10, u' ');
        h.gHesapOgrAdi = adi;
        h.gHesapOgrSoyadi = soyadi;
        h.gHesapOgrSinif = QStringLiteral("11-A");
        h.gHesapTcKimlikNo = QStringLiteral("1234567890") + no.right(1);
        h.gHesapYil = QStringLiteral("2023");
        h.gHesapAy = QString::number(a);
        ASSERT_TRUE(OgrenciAyiniHesapla().yazildi) << no.toStdString();
        EXPECT_EQ(kaydedilen, sgkSatirlari(no, a)) << no.toStdString();
    }

    // Mehmet's December row exists, empty, with a stale insurance row.
    void mehmetinAraligi()
    {
        satirEkle(yil(), QStringLiteral("Ogrenci_Devamsizlik"),
                  {{QStringLiteral("D_Yil"), QStringLiteral("2023")},
                   {QStringLiteral("D_Ay_Kod"), QStringLiteral("12")},
                   {QStringLiteral("D_OgrNo"), QStringLiteral("        43")},
                   {QStringLiteral("d_okul_devamsizlik"), QString(31, u' ')},
                   {QStringLiteral("d_isletme_devamsizlik"), QString(31, u' ')}});
        // No month has 99 insured days, so a row still showing 99 was left alone and a row without
        // it was computed again. Tests for both outcomes start from this row.
        satirEkle(yil(), QStringLiteral("Ogrenci_SGK"),
                  {{QStringLiteral("ORENCI_NUMARASI"), QStringLiteral("        43")},
                   {QStringLiteral("TC_KIMLIK_NO"), QStringLiteral("12345678903")},
                   {QStringLiteral("YIL"), 2023},
                   {QStringLiteral("AY"), 12},
                   {QStringLiteral("ISLETME_ADI"), QStringLiteral("BETA MAKİNA LTD")},
                   {QStringLiteral("ISE_GIRIS_TARIHI"), QStringLiteral("01092023")},
                   {QStringLiteral("SGK_GUNU"), 99}});
    }

    // Each sayfaYaz writes to this same path, so a test that needs a second file makes its own, as
    // the one for damaged workbooks does.
    QString m_dosya;
};

// Lets the expected rows be written as plain u"" literals and compared with a QStringList
// directly.
QStringList liste(std::initializer_list<QStringView> metinler)
{
    QStringList l;
    for (QStringView m : metinler)
        l << m.toString();
    return l;
}

// A day string with letters on the given days, and the same without its trailing blanks.
QString gunler(std::initializer_list<std::pair<int, QChar>> kodlar)
{
    // Day 1 is at index 0, so days must lie between 1 and 31. The string has 31 places in each
    // month, also in November, which uses 30 of them. A day listed twice keeps the later letter.
    QString s(31, u' ');
    for (const auto& [g, c] : kodlar)
        s[g - 1] = c;
    return s;
}
QString dizi(std::initializer_list<std::pair<int, QChar>> kodlar)
{
    // Cuts the same blanks as rtrim in the query of ay(): a month with its last mark on the 20th
    // gives 20 characters, and a month without marks gives an empty text.
    QString s = gunler(kodlar);
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

// Nine lines go in and ten rows come out. The counts 1,5 and 3,0 and 0,5 and 2,0 give 2, 3, 1 and
// 2 rows, and the last two lines give one each. The lines with number 0, with no number and with
// the date "yok" are dropped.
TEST_F(DevamsizlikTablosuTesti, LinesBecomeDayRowsMatchedByNumberAndName)
{
    const QDate gun(2023, 11, 16);
    auto p = oku({
        {QStringLiteral("42"), QStringLiteral(" ayşe  ışık "), gun, QStringLiteral("D"), QStringLiteral("1,5")},
        {QStringLiteral("43"), QStringLiteral("MEHMET KAYA"), QDate(2023, 11, 30), QStringLiteral("R"), QStringLiteral("3,0")},
        {QStringLiteral("43"), QStringLiteral("Mehmet Kaya"), QStringLiteral("20.11.2023"), QStringLiteral("İ"), QStringLiteral("0,5")},
        {QStringLiteral("0"), QStringLiteral("Sıfır"), gun, QStringLiteral("D"), QStringLiteral("1")},
        {QString(), QStringLiteral("Numarasız"), gun, QStringLiteral("D"), QStringLiteral("1")},
        {QStringLiteral("43"), QStringLiteral("Tarihsiz"), QStringLiteral("yok"), QStringLiteral("D"), QStringLiteral("1")},
        // The number is Ayşe's, the name Ali's: the student of the name.
        {QStringLiteral("42"), QStringLiteral("Ali Can"), gun, QStringLiteral("D"), QStringLiteral("2,0")},
        // A number nobody has; a known number with a name nobody has.
        {QStringLiteral("99"), QStringLiteral("Ali Can"), gun, QStringLiteral("D"), QStringLiteral("1")},
        {QStringLiteral("50"), QStringLiteral("Veli Can"), gun, QStringLiteral("D"), QStringLiteral("1")},
    });
    EXPECT_EQ(sonMesaj(), QStringLiteral("Öğrenci Devamsızlık Bilgileri Yüklendi."));
    // The days simply run on, over the month end and onto Saturday 2 December. Blanks in the
    // sheet's name are tidied but its letters kept, while the found student's name appears in
    // Turkish capitals. A known name doesn't help when the number is unknown, as the row of 99
    // shows.
    EXPECT_EQ(izgara(*p), liste({
                              u"1|42|ayşe ışık|16.11.2023|D|1|0042|AYŞE IŞIK",
                              u"1|42|ayşe ışık|17.11.2023|D|0,5|0042|AYŞE IŞIK",
                              u"1|43|MEHMET KAYA|30.11.2023|R|1|43|MEHMET KAYA",
                              u"1|43|MEHMET KAYA|01.12.2023|R|1|43|MEHMET KAYA",
                              u"1|43|MEHMET KAYA|02.12.2023|R|1|43|MEHMET KAYA",
                              u"1|43|Mehmet Kaya|20.11.2023|İ|0,5|43|MEHMET KAYA",
                              u"1|42|Ali Can|16.11.2023|D|1|50|ALİ CAN",
                              u"1|42|Ali Can|17.11.2023|D|1|50|ALİ CAN",
                              u"0|99|Ali Can|16.11.2023|D|1||",
                              u"0|50|Veli Can|16.11.2023|D|1||",
                          }));

    // The clerk drops one matched row: 10 rows, 7 ticked, 3 not, 2 without a student.
    p->vaSpread1()->setText(2, kDvSec, QStringLiteral("0"));
    // This only opens the panel with the counts. The dropped row 2 is among the three not ticked
    // but not among the two without a student, because its student is still there.
    p->veriTabaninaKaydet();
    // The test doesn't show the window, so isVisible would not do. isVisibleTo asks whether the
    // panel would be seen if its window were.
    EXPECT_TRUE(p->FRA_KAYDET()->isVisibleTo(p.get()));
    const grid::SpreadGrid& t = *p->SPR_TOPLAM();
    EXPECT_EQ(QStringList({t.text(1, 2), t.text(2, 2), t.text(3, 2), t.text(4, 2)}),
              liste({u"10", u"7", u"3", u"2"}));

    // The filter shows the rows without a student, and all again.
    p->CMD_BOS_GOSTER_Click();
    // The button's text tells which state the filter is in, so the same click turns it on and off.
    // Row 2, unticked but with a student, is hidden with the others, and the active row moves to
    // the first one left.
    EXPECT_EQ(p->CMD_BOS_GOSTER()->text(), QStringLiteral("TÜM ÖĞRENCİLERİ GÖSTER"));
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(p->vaSpread1()->isRowHidden(r), r < 9) << r;
    EXPECT_EQ(p->vaSpread1()->activeRow(), 9);
    p->CMD_BOS_GOSTER_Click();
    EXPECT_EQ(p->CMD_BOS_GOSTER()->text(), QStringLiteral("SADECE ÖĞR. NO BOŞ OLANLARI GÖSTER"));
    EXPECT_FALSE(p->vaSpread1()->isRowHidden(9));

    // The picker's choice goes to every row of the same sheet number.
    seciliOgrenci() = {QStringLiteral("43"), QStringLiteral("Mehmet"), QStringLiteral("Kaya")};
    // The argument is the grid row whose sheet number, 99, decides which rows are filled. The row
    // is ticked as well, and the name is written as the picker gives it, not in capitals. Row 10
    // has sheet number 50 and stays empty.
    p->SecilenOgrenciyiYaz(9);
    EXPECT_EQ(izgara(*p).at(8), QStringLiteral("1|99|Ali Can|16.11.2023|D|1|43|Mehmet Kaya"));
    EXPECT_EQ(izgara(*p).at(9), QStringLiteral("0|50|Veli Can|16.11.2023|D|1||"));
}

TEST_F(DevamsizlikTablosuTesti, ReadingErrorsStopWithTheirMessages)
{
    // The sheet itself is a good one, so the cases that use it fail on their column setting and on
    // nothing else.
    sayfaYaz({{QStringLiteral("42"), QStringLiteral("Ayşe Işık"), QDate(2023, 11, 16), QStringLiteral("D"),
               QStringLiteral("1")}});
    const QString bozuk = m_tmp.file(QStringLiteral("bozuk.xlsx"));
    {
        // An xlsx file is a zip archive with its directory at the end, so the first 300 bytes
        // can't be opened as one. The block closes both files, which puts the copy on disk before
        // the window reads it.
        QFile kaynak(m_dosya);
        ASSERT_TRUE(kaynak.open(QIODevice::ReadOnly));
        QFile hedef(bozuk);
        ASSERT_TRUE(hedef.open(QIODevice::WriteOnly));
        hedef.write(kaynak.readAll().left(300));
    }
    struct Durum {
        QString yol;
        int kolon5; // the day-count column
        // Only the beginning of the message is compared, so the text after "9 - " is left open.
        QString mesaj;
    };
    const Durum durumlar[] = {
        {QStringLiteral("  "), 14, QStringLiteral("Önce dosyayı seçiniz.")},
        {m_tmp.file(QStringLiteral("yok.xlsx")), 14, QStringLiteral("Dosya bulunamadı.")},
        {m_dosya, 0, QStringLiteral("Excel kolon ayarları eksik!")},
        {bozuk, 14, QStringLiteral("Excel okuma hatası : 1004 - Dosya okunamadı; bozuk ya da bir Excel dosyası değil.")},
        // Column O lies right of the last heading of row 1.
        {m_dosya, 15, QStringLiteral("Excel okuma hatası : 9 - ")},
    };
    // Each case gets a new window, so that zero rows in the grid means this reading left nothing
    // behind. Text1(4) is the day-count column: 14 is N, and 0 counts as a missing setting. A path
    // made of blanks counts as no file chosen.
    for (const Durum& d : durumlar) {
        exceldenDevamsizlikAl p;
        p.DosyaYolu()->setText(d.yol);
        p.Text1(4)->setText(QString::number(d.kolon5));
        p.veriAl();
        EXPECT_TRUE(sonMesaj().startsWith(d.mesaj)) << d.mesaj.toStdString() << " / " << sonMesaj().toStdString();
        EXPECT_EQ(p.vaSpread1()->maxRows(), 0) << d.mesaj.toStdString();
    }
}

// Calls the two functions directly, without window or database: DevamTuruKodu makes a code from
// kind and count, and GunKoduYaz puts its letters into the school or the workplace string by the
// weekday.
TEST_F(DevamsizlikTablosuTesti, KindsMarkTheirDaysByTheWorkplaceDays)
{
    // 16 November 2023 is a Thursday; the pattern makes Thursday and Friday workplace days.
    const QString desen = QStringLiteral("0001100");
    struct Durum {
        QStringView tur;
        QStringView sayi;
        QStringView desen;
        // The last day of the absence when the count is above one, since the letters go backwards
        // from it: S with 3 on the 17th marks the 15th, 16th and 17th. Rows from the window hold
        // at most one day each, so there only that day is marked.
        int gun;
        // Left empty, this and the field below mean a string of 31 blanks, not an empty string.
        QString okul;
        QString isletme;
    };
    // Kinds are taken in small and capital letters, also both Turkish forms of i, and a half may
    // have a comma or a point. Half an İ gives Y, a whole one İ. The S line is split by weekday:
    // Wednesday the 15th goes to school, the two days after it to the workplace.
    const Durum durumlar[] = {
        {u"D", u"1", desen, 16, {}, gunler({{16, u'X'}})},
        {u"D", u"1", {}, 16, gunler({{16, u'X'}}), {}},            // no pattern: school
        {u"d", u"1", u"0000000", 16, gunler({{16, u'X'}}), {}},
        {u"R", u"1", desen, 15, gunler({{15, u'R'}}), {}},         // Wednesday
        {u"İ", u"0,5", desen, 16, {}, gunler({{16, u'Y'}})},
        {u"i", u"1", desen, 16, {}, gunler({{16, u'İ'}})},
        {u"ı", u"0.5", desen, 16, {}, gunler({{16, u'Y'}})},
        {u"S", u"3", desen, 17, gunler({{15, u'S'}}), gunler({{16, u'S'}, {17, u'S'}})},
        {u"SH", u"1", desen, 15, gunler({{15, u'S'}}), {}},
        {u"K", u"3", desen, 2, gunler({{1, u'K'}}), gunler({{2, u'K'}})}, // Wed 1st, Thu 2nd; none before the 1st
        {u"C", u"0,5", desen, 16, {}, {}},                          // fewer than one whole day
        {u"F", u"2", {}, 16, gunler({{15, u'F'}, {16, u'F'}}), {}},
        {u"SY", u"1", desen, 16, gunler({{16, u'Y'}}), gunler({{16, u'Y'}})},
        {u"öy", u"1", {}, 15, gunler({{15, u'Y'}}), {}},
        {u"G", u"1", desen, 16, {}, {}},
    };
    for (const Durum& d : durumlar) {
        // Both strings start with 31 blanks because GunKoduYaz changes them in place, and a kind
        // that marks nothing, like G here, must leave them like that.
        QString okul(31, u' ');
        QString isletme(31, u' ');
        GunKoduYaz(DevamTuruKodu(d.tur.toString(), d.sayi.toString()), okul, isletme, d.desen.toString(), 2023,
                   11, d.gun);
        EXPECT_EQ(okul, d.okul.isEmpty() ? QString(31, u' ') : d.okul) << d.tur.toString().toStdString() << " " << d.sayi.toString().toStdString();
        EXPECT_EQ(isletme, d.isletme.isEmpty() ? QString(31, u' ') : d.isletme) << d.tur.toString().toStdString() << " " << d.sayi.toString().toStdString();
    }
    // The workplace's code wins a day both strings mark.
    EXPECT_EQ(tablo::GunDizileriniBirlestir(gunler({{1, u'X'}, {2, u'R'}}), gunler({{2, u'S'}, {3, u'İ'}})),
              gunler({{1, u'X'}, {2, u'S'}, {3, u'İ'}}));
}

// Covers an existing month row that is added to, month rows created on both sides of a month end,
// and a student with a single name. The checks on the stored rows and the session come before
// motorlaAyni, which replaces the insurance rows and moves the session's month.
TEST_F(DevamsizlikTablosuTesti, SaveWritesTheDaysAndComputesTheInsuredDaysAsTheEngineDoes)
{
    // November's row of Ayşe holds an older report and a stale insurance row.
    satirEkle(yil(), QStringLiteral("Ogrenci_Devamsizlik"),
              {{QStringLiteral("D_Yil"), QStringLiteral("2023")},
               {QStringLiteral("D_Ay_Kod"), QStringLiteral("11")},
               {QStringLiteral("D_Ay_Adi"), QStringLiteral("Kasım")},
               {QStringLiteral("D_OgrNo"), QStringLiteral("      0042")},
               {QStringLiteral("D_Ogr_Adi"), QStringLiteral("Ayşe")},
               {QStringLiteral("D_Ogr_Soyadi"), QStringLiteral("Işık")},
               {QStringLiteral("d_okul_devamsizlik"), gunler({{3, u'R'}})},
               {QStringLiteral("d_isletme_devamsizlik"), QString(31, u' ')}});
    // The values fit a month without absences, 0 days missed and 30 insured, so the count of 1
    // expected after the save can only come from a new calculation.
    satirEkle(yil(), QStringLiteral("Ogrenci_SGK"),
              {{QStringLiteral("ORENCI_NUMARASI"), QStringLiteral("      0042")},
               {QStringLiteral("TC_KIMLIK_NO"), QStringLiteral("12345678902")},
               {QStringLiteral("YIL"), 2023},
               {QStringLiteral("AY"), 11},
               {QStringLiteral("ISLETME_ADI"), QStringLiteral("BETA MAKİNA LTD")},
               {QStringLiteral("ISE_GIRIS_TARIHI"), QStringLiteral("01092023")},
               {QStringLiteral("DEVAMSIZLIK_SAYISI"), 0},
               {QStringLiteral("SGK_GUNU"), 30}});
    ogrenciEkle(QStringLiteral("61"), QStringLiteral("Cem"), QString(), QString());
    auto p = oku({
        {QStringLiteral("42"), QStringLiteral("Ayşe Işık"), QDate(2023, 11, 16), QStringLiteral("D"), QStringLiteral("1")},
        {QStringLiteral("43"), QStringLiteral("Mehmet Kaya"), QDate(2023, 11, 30), QStringLiteral("S"), QStringLiteral("3")},
        {QStringLiteral("42"), QStringLiteral("Ayşe Işık"), QDate(2023, 11, 20), QStringLiteral("İ"), QStringLiteral("1")},
        {QStringLiteral("61"), QStringLiteral("Cem"), QDate(2023, 11, 21), QStringLiteral("D"), QStringLiteral("1")},
    });
    // One row each for Ayşe's two lines and for Cem, and three for Mehmet's report. The save's
    // message is checked against the same six.
    ASSERT_EQ(p->vaSpread1()->maxRows(), 6);
    kaydet(*p);
    EXPECT_EQ(sonMesaj(), QStringLiteral("Devamsızlık Bilgileri Kaydedilmiştir.\n6 satır kaydedildi."));

    // Thursday the 16th at the workplace; the older report kept; Monday the 20th at school.
    EXPECT_EQ(ay(QStringLiteral("0042"), 11),
              QStringList({dizi({{3, u'R'}, {20, u'İ'}}) + QStringLiteral("|") + dizi({{16, u'X'}}) +
                           QStringLiteral("|") + dizi({{3, u'R'}, {16, u'X'}, {20, u'İ'}}) + QStringLiteral("|Ayşe|Işık|Kasım")}));
    // 30 November and 1 and 2 December, each marked as a one-day report in its own month row.
    EXPECT_EQ(ay(QStringLiteral("43"), 11), QStringList({dizi({{30, u'S'}}) + QStringLiteral("||") +
                                                         dizi({{30, u'S'}}) + QStringLiteral("|Mehmet|Kaya|Kasım")}));
    // The first two places are Friday the 1st and Saturday the 2nd. Mehmet has no day code, so the
    // Friday is a school day for him and the workplace field between the bars stays empty.
    EXPECT_EQ(ay(QStringLiteral("43"), 12), liste({u"SS||SS|Mehmet|Kaya|Aralık"}));
    // A one-word name: no first name, the word as surname.
    EXPECT_EQ(ay(QStringLiteral("61"), 11).value(0).section(u'|', 3), QStringLiteral("|Cem|Kasım"));
    // The working month is the one it was before the save.
    EXPECT_EQ(oturum().gIslemYili, 2023);
    EXPECT_EQ(oturum().gIslemAyi, 10);

    // The stale row is gone: the absence on the workplace day counts.
    EXPECT_EQ(satirlar(yil(), QStringLiteral("SELECT DEVAMSIZLIK_SAYISI FROM Ogrenci_SGK WHERE "
                                             "ORENCI_NUMARASI = '      0042' AND AY = 11")),
              liste({u"1"}));
    // The stored insurance rows are those a direct run of the engine gives.
    motorlaAyni(QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Işık"), 11);
    motorlaAyni(QStringLiteral("43"), QStringLiteral("Mehmet"), QStringLiteral("Kaya"), 12);
}

TEST_F(DevamsizlikTablosuTesti, AWorkingPeriodFromThe15thAlsoComputesTheNextMonth)
{
    // The setting is changed in the database and then loaded again, since the save works from the
    // loaded settings. With the value 1 the working period begins on the 15th.
    yil().execute(QStringLiteral("UPDATE SABIT_BILGILER SET SB_CALISMA_ARALIGI = 1"));
    SabitBilgileriYukle();
    // December has to exist beforehand: the line itself writes only a November row, and the 99 in
    // December's insurance row shows whether that month was computed again.
    mehmetinAraligi();
    // 20 November lies in December's working period.
    auto p = oku({{QStringLiteral("43"), QStringLiteral("Mehmet Kaya"), QDate(2023, 11, 20), QStringLiteral("D"),
                   QStringLiteral("1")}});
    kaydet(*p);
    EXPECT_EQ(sonMesaj(), QStringLiteral("Devamsızlık Bilgileri Kaydedilmiştir.\n1 satır kaydedildi."));
    // The month passed is December although the line is dated November. If the save computed only
    // the month of the line, the 99 would still be there and the comparison would fail.
    motorlaAyni(QStringLiteral("43"), QStringLiteral("Mehmet"), QStringLiteral("Kaya"), 12);
}

TEST_F(DevamsizlikTablosuTesti, DeletingTheMonthsOldEntriesStartsOverWhenAnotherLineCameBetween)
{
    // Gives a student a November row with an R on the 3rd. Whether that R is still there
    // afterwards tells if the month was emptied.
    const auto eskiSatir = [this](const QString& no) {
        satirEkle(yil(), QStringLiteral("Ogrenci_Devamsizlik"),
                  {{QStringLiteral("D_Yil"), QStringLiteral("2023")},
                   {QStringLiteral("D_Ay_Kod"), QStringLiteral("11")},
                   {QStringLiteral("D_OgrNo"), no.rightJustified(10, u' ')},
                   {QStringLiteral("d_okul_devamsizlik"), gunler({{3, u'R'}})},
                   {QStringLiteral("d_isletme_devamsizlik"), QString(31, u' ')}});
    };
    eskiSatir(QStringLiteral("43"));
    eskiSatir(QStringLiteral("50"));
    // A Monday, so the lines fall on the 13th to the 16th, all weekdays. Their order matters more
    // than their dates: two of Mehmet's, two of Ali's, then one more of Mehmet's.
    const QDate pzt(2023, 11, 13);
    const std::vector<Satir> satirlar = {
        {QStringLiteral("43"), QStringLiteral("Mehmet Kaya"), pzt, QStringLiteral("D"), QStringLiteral("1")},
        {QStringLiteral("43"), QStringLiteral("Mehmet Kaya"), pzt.addDays(1), QStringLiteral("D"), QStringLiteral("1")},
        {QStringLiteral("50"), QStringLiteral("Ali Can"), pzt, QStringLiteral("D"), QStringLiteral("1")},
        {QStringLiteral("50"), QStringLiteral("Ali Can"), pzt.addDays(2), QStringLiteral("D"), QStringLiteral("1")},
        {QStringLiteral("43"), QStringLiteral("Mehmet Kaya"), pzt.addDays(3), QStringLiteral("D"), QStringLiteral("1")},
    };
    auto p = oku(satirlar);
    kaydet(*p, true);
    // Ali's lines follow each other: the month is emptied once. Mehmet's come back after Ali's:
    // his month is emptied again at the last line.
    EXPECT_EQ(ay(QStringLiteral("50"), 11).value(0).section(u'|', 0, 0), dizi({{13, u'X'}, {15, u'X'}}));
    // The 13th and 14th were written and then lost when the last line emptied the month again, so
    // only the 16th is left.
    EXPECT_EQ(ay(QStringLiteral("43"), 11).value(0).section(u'|', 0, 0), dizi({{16, u'X'}}));

    // Without the tick the older days stay and every line adds to them.
    p = oku(satirlar);
    kaydet(*p, false);
    // This save works on what the first one left, the 16th. The 13th and 14th are added to it, and
    // the R of the 3rd doesn't come back because the first save deleted it.
    EXPECT_EQ(ay(QStringLiteral("43"), 11).value(0).section(u'|', 0, 0),
              dizi({{13, u'X'}, {14, u'X'}, {16, u'X'}}));
}

TEST_F(DevamsizlikTablosuTesti, ALockedMonthIsLeftAloneAndNamed)
{
    // Writes the month table again with December locked and loads it, before the sheet is read.
    // The window therefore knows the lock from the start, unlike in the tests with a second clerk.
    ayTablosuYaz({12});
    auto p = oku({{QStringLiteral("43"), QStringLiteral("Mehmet Kaya"), QDate(2023, 11, 29), QStringLiteral("D"),
                   QStringLiteral("4")}});
    kaydet(*p);
    // Four days from 29 November give two rows in each month. A locked month doesn't stop the
    // save: the open month's rows are stored and the others are counted under the month's name.
    EXPECT_EQ(sonMesaj(), QStringLiteral("2 satır kaydedildi.\n\nKaydedilmeyen satırlar:\n"
                                         "2023 Aralık (kilitli ay): 2 satır"));
    EXPECT_EQ(ay(QStringLiteral("43"), 11).value(0).section(u'|', 0, 0), dizi({{29, u'X'}, {30, u'X'}}));
    // Neither an attendance row nor an insurance row may be created for the locked month, while
    // November gets both.
    EXPECT_TRUE(ay(QStringLiteral("43"), 12).isEmpty());
    EXPECT_TRUE(sgkSatirlari(QStringLiteral("43"), 12).isEmpty());
    EXPECT_FALSE(sgkSatirlari(QStringLiteral("43"), 11).isEmpty());
}

TEST_F(DevamsizlikTablosuTesti, AFailingRowOrNoWriteRightLeavesTheYearFileAsItWas)
{
    // The year refuses any new month row of Ali.
    yil().execute(QStringLiteral("CREATE TRIGGER ali_yok BEFORE INSERT ON Ogrenci_Devamsizlik "
                                 "WHEN NEW.D_OgrNo = '        50' BEGIN SELECT RAISE(ABORT, 'kayıt reddedildi'); END"));
    // Mehmet's line comes first and is accepted, so the save has already done work when Ali's
    // insert fails. An unchanged file then shows that this work was taken back too.
    auto p = oku({
        {QStringLiteral("43"), QStringLiteral("Mehmet Kaya"), QDate(2023, 11, 13), QStringLiteral("D"), QStringLiteral("1")},
        {QStringLiteral("50"), QStringLiteral("Ali Can"), QDate(2023, 11, 14), QStringLiteral("D"), QStringLiteral("1")},
    });
    // The connections are closed before the file is read, here and before each later comparison,
    // so that the bytes compared are those of a database nobody has open.
    TumVeritabanlariniKapat();
    const auto dosya = [] {
        QFile f(YilVeritabaniYolu());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray once = dosya();
    // The lambda gives an empty array when the file can't be opened. Without this check two failed
    // readings would count as an unchanged file.
    ASSERT_FALSE(once.isEmpty());

    kaydet(*p);
    // The message names the grid row, the student as found in the register and the day, so the
    // clerk can find the line that failed.
    EXPECT_TRUE(sonMesaj().startsWith(QStringLiteral("Devamsızlıklar kaydedilemedi.\nSatır 2 (50 ALİ CAN, 14.11.2023): ")))
        << sonMesaj().toStdString();
    EXPECT_TRUE(sonMesaj().endsWith(QStringLiteral("Hiçbir devamsızlık kaydedilmedi."))) << sonMesaj().toStdString();
    TumVeritabanlariniKapat();
    EXPECT_EQ(dosya(), once);

    // The same window and rows are saved again, now without the right to write. The message about
    // the right comes instead of the one about Ali's row, so the save stops before it reaches that
    // row.
    oturum().gYazmaHakki = false;
    kaydet(*p);
    EXPECT_TRUE(sonMesaj().startsWith(QStringLiteral("Değişiklik yapma yetkiniz yok"))) << sonMesaj().toStdString();
    TumVeritabanlariniKapat();
    EXPECT_EQ(dosya(), once);
}

TEST_F(DevamsizlikTablosuTesti, AStoppedSaveLeavesTheYearFileAsItWas)
{
    auto p = oku({
        {QStringLiteral("43"), QStringLiteral("Mehmet Kaya"), QDate(2023, 11, 13),
         QStringLiteral("D"), QStringLiteral("1")},
        {QStringLiteral("50"), QStringLiteral("Ali Can"), QDate(2023, 11, 14), QStringLiteral("D"),
         QStringLiteral("1")},
    });
    TumVeritabanlariniKapat();
    const auto dosya = [] {
        QFile f(YilVeritabaniYolu());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray once = dosya();
    // The clerk presses "İptal" beside the bar at the second line.
    m_diyalog.queueRunStop(2);
    kaydet(*p);
    EXPECT_EQ(sonMesaj(),
              QStringLiteral("Kayıt işlemi iptal edildi. Hiçbir devamsızlık kaydedilmedi."));
    // The progress window must be gone after a stop too. Its total of 2 is the number of rows to
    // save, not the number reached.
    EXPECT_FALSE(m_diyalog.runWindow());
    EXPECT_EQ(m_diyalog.runTotal(), 2);
    TumVeritabanlariniKapat();
    EXPECT_EQ(dosya(), once);
}

// Two clerks: the sheet was read with December 2023 open, and another clerk, on a computer of his
// own, locks December before the save. The save reads each month's lock inside its transaction:
// December's attendance and insurance rows stay as they are, its rows are counted with the
// locked months' and the month is named first. With the working period from the 15th the
// November row that lies in December's period is written as for a month seen locked, and
// December's insured days are left as they are. Nobody locking, the same save stores every row.
struct BaskaKatipDurumu {
    // Also the last part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* ad;
    // Switches the working period to the one from the 15th, in the database and in the loaded
    // settings, before the sheet is read.
    bool onbestenOnDorde;
    // Whether the second connection locks December between reading and saving. If not, the test
    // expects December's insurance rows to have changed.
    bool kilitlenir;
    std::vector<Satir> satirlar;
    // The complete message, compared for equality, so the order of its parts is tested as well.
    QString mesaj;
};

// GoogleTest finds this by argument lookup and prints the case's name in its reports, where it
// would otherwise show the bytes of the struct.
void PrintTo(const BaskaKatipDurumu& d, std::ostream* os)
{
    *os << d.ad;
}

const QString kAralikKilitlendi =
    QStringLiteral("Aralık 2023 ayı, okul bilgileri yüklendikten sonra başka bir kullanıcı "
                   "tarafından kilitlenmiş; bu "
                   "ayın hiçbir SGK kaydı değiştirilmedi.");

class DevamsizlikTablosuBaskaKatip : public DevamsizlikTablosuTesti,
                                     public ::testing::WithParamInterface<BaskaKatipDurumu> {};

// December is filled with an empty attendance row and the insurance row of 99 days, copied after
// the sheet is read, and compared after the save. The lock is set through a connection of its own,
// so the tables loaded in memory know nothing of it.
TEST_P(DevamsizlikTablosuBaskaKatip, ABaskaKatibinSonradanKilitledigiAyYazilmazVeAdlandirilir)
{
    const BaskaKatipDurumu& d = GetParam();
    if (d.onbestenOnDorde) {
        yil().execute(QStringLiteral("UPDATE SABIT_BILGILER SET SB_CALISMA_ARALIGI = 1"));
        SabitBilgileriYukle();
    }
    mehmetinAraligi();
    auto p = oku(d.satirlar);
    const QStringList aralik = ay(QStringLiteral("43"), 12);
    const QStringList aralikSgk = sgkSatirlari(QStringLiteral("43"), 12);
    if (d.kilitlenir) {
        // The second connection lives only in this block. It is closed before the save starts, so
        // what the save meets is the changed lock and not a busy database.
        db::Database ikinci = db::Database::open(YilVeritabaniYolu());
        ikinci.execute(QStringLiteral(
            "UPDATE AsgariUcret SET AsgariUcret_Kilit = 1 WHERE AsgariUcret_YilKodu = 2023 "
            "AND AsgariUcret_AyKodu = 12"));
    }
    kaydet(*p);
    EXPECT_EQ(sonMesaj(), d.mesaj);
    // Takes the school and workplace fields and removes the bar between them, so a mark in either
    // is enough. It keeps the locked cases from passing just because nothing was saved at all.
    EXPECT_FALSE(ay(QStringLiteral("43"), 11).value(0).section(u'|', 0, 1).remove(u'|').isEmpty())
        << "November is written";
    if (!d.kilitlenir) {
        // Without a lock December has to be computed again, so the 99 must be gone. The checks
        // below hold only for a locked month, hence the return.
        EXPECT_NE(sgkSatirlari(QStringLiteral("43"), 12), aralikSgk);
        return;
    }
    EXPECT_EQ(ay(QStringLiteral("43"), 12), aralik);
    EXPECT_EQ(sgkSatirlari(QStringLiteral("43"), 12), aralikSgk);
    // The months are numbered from September as 1, which makes December 4. The lock found during
    // the save has to reach the table in memory too, not only the message.
    EXPECT_NE(donemAyTablosu().gAyKilit[4], 0) << "December counts as locked";
}

// Mehmet from Wednesday 29 November for four days: two in November, two in December.
const std::vector<Satir> kAyDonumu = {{QStringLiteral("43"), QStringLiteral("Mehmet Kaya"),
                                       QDate(2023, 11, 29), QStringLiteral("D"),
                                       QStringLiteral("4")}};
// Mehmet on Monday 20 November: in December's working period from the 15th.
const std::vector<Satir> kAralikDonemi = {{QStringLiteral("43"), QStringLiteral("Mehmet Kaya"),
                                           QDate(2023, 11, 20), QStringLiteral("D"),
                                           QStringLiteral("1")}};

// Both working periods, each with and without the lock. Over the month end the lock costs two of
// the four rows. With the period from the 15th the single November row is still saved, so the
// message has no list of unsaved rows and only names the locked month.
INSTANTIATE_TEST_SUITE_P(
    , DevamsizlikTablosuBaskaKatip,
    ::testing::Values(
        BaskaKatipDurumu{
            "KimseKilitlemez", false, false, kAyDonumu,
            QStringLiteral("Devamsızlık Bilgileri Kaydedilmiştir.\n4 satır kaydedildi.")},
        BaskaKatipDurumu{"AralikKilitlenir", false, true, kAyDonumu,
                         kAralikKilitlendi +
                             QStringLiteral("\n\n2 satır kaydedildi.\n\nKaydedilmeyen satırlar:\n"
                                            "2023 Aralık (kilitli ay): 2 satır")},
        BaskaKatipDurumu{
            "OnbesliDonemdeKimseKilitlemez", true, false, kAralikDonemi,
            QStringLiteral("Devamsızlık Bilgileri Kaydedilmiştir.\n1 satır kaydedildi.")},
        BaskaKatipDurumu{"OnbesliDonemdeAralikKilitlenir", true, true, kAralikDonemi,
                         kAralikKilitlendi + QStringLiteral("\n\n1 satır kaydedildi.")}),
    [](const ::testing::TestParamInfo<BaskaKatipDurumu>& i) { return std::string(i.param.ad); });

} // namespace
} // namespace nuvri::test
