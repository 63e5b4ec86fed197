// The summer-internship request letter: its remembered settings file, the school years, and
// one letter per ticked workplace with the ticked fields.
#include "students/documents/StajTalepFormu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/documents/Frm_Isletme_StajTalepFormu.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/documents/BelgeTesti.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Tests the internship request letter, whose six input boxes are remembered in a settings file
// between openings. The window fills its boxes from that file when it opens, falls back to
// defaults for what is missing or unreadable, and writes the file again before a print. The tests
// prepare the file or its absence first, open a window, and then compare the boxes, the raw bytes
// or the printed pages. Workplaces and fields come from the database, where the fixture stores
// them beforehand. Since the file outlives a window, each test has to start without one.
class StajTalepFormu : public BelgeTesti {
protected:
    void SetUp() override
    {
        BelgeTesti::SetUp();
        // Both calls are needed for a clean start: one test puts a folder at this path, which
        // QFile::remove does not delete, and removeRecursively handles that case.
        QFile::remove(StajTalepDosyasi());
        QDir(StajTalepDosyasi()).removeRecursively();
        isletmeEkle(QStringLiteral("Alfa Yapı"), QStringLiteral("Atatürk Cd. No:5"));
        isletmeEkle(QStringLiteral("Beta Ltd."), QStringLiteral("Gül Sk. 3"));
        // The apostrophe in the name checks that it passes through storage and printing unharmed.
        isletmeEkle(QStringLiteral("Can'ın Fırını"));
        // Sixteen fields, one more than the letter has places for. The number is padded to two
        // digits, so Alan 02 sorts before Alan 10 and the row number equals the field number.
        for (int i = 1; i <= 16; ++i)
            ogrenciDb().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES (?)"),
                                {QStringLiteral("Alan %1").arg(i, 2, 10, QLatin1Char('0'))});
    }
    // By the time this returns, the settings file has been read and its values are in the boxes.
    // The caller owns the window and can end it by leaving the scope.
    static std::unique_ptr<Frm_Isletme_StajTalepFormu> ac()
    {
        auto w = std::make_unique<Frm_Isletme_StajTalepFormu>();
        w->show();
        return w;
    }
    // Returns the raw bytes, so line ends and encoding can be compared exactly. A file that cannot
    // be opened gives the same empty result as an empty one.
    static QByteArray dosya()
    {
        QFile f(StajTalepDosyasi());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opened without the Text flag, so the line ends in icerik reach the disk unchanged; WriteOnly
    // also cuts off earlier content. It has to run before ac(), which reads the file.
    static void dosyaYaz(const QByteArray& icerik)
    {
        QFile f(StajTalepDosyasi());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    static QString bugun() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
    // The order matches the lines of the settings file: start, end and last date, then article,
    // number and subject. Tests rely on these positions, for example index 2 for the last date and
    // 5 for the subject.
    static QStringList kutular(const QWidget& w)
    {
        QStringList sonuc;
        for (const char* ad : {"TXT_BASLAMA_TARIHI", "TXT_BITIS_TARIHI", "TXT_SON_TARIH"})
            sonuc << kontrol<QDateEdit>(w, ad)->date().toString(QStringLiteral("dd.MM.yyyy"));
        for (const char* ad : {"TXT_KANUN_MADDESI", "TXT_SAYI", "TXT_KONU"})
            sonuc << metin(w, ad);
        return sonuc;
    }
};

TEST_F(StajTalepFormu, IlkAcilistaVarsayilanlarGosterilirVeDosyaYazilir)
{
    auto w = ac();
    EXPECT_EQ(kutular(*w), (QStringList{bugun(), bugun(), bugun(), QStringLiteral("126"), QString(),
                                        QStringLiteral("Staj Kontenjanı")}));
    // Written at once, before anything is printed: six lines, CR LF, Windows-1254.
    EXPECT_EQ(dosya(), (bugun() + QStringLiteral("\r\n") + bugun() + QStringLiteral("\r\n") +
                        bugun() + QStringLiteral("\r\n126\r\n\r\nStaj Kontenjan"))
                               .toLatin1() +
                           QByteArray("\xFD\r\n"));
    EXPECT_TRUE(mesajlar().isEmpty());
    EXPECT_EQ(w->CMB_OGRETIM_YILI()->count(), 2);
    EXPECT_EQ(w->CMB_OGRETIM_YILI()->itemText(0), QStringLiteral("2024-2025"));
    EXPECT_EQ(w->CMB_OGRETIM_YILI()->itemText(1), QStringLiteral("2025-2026"));
}

TEST_F(StajTalepFormu, DegisenKonuYenidenAcilistaGelir)
{
    {
        // The inner scope destroys this window before the next one opens, so the values seen later
        // have been through the file.
        auto w = ac();
        yaz(*w, "TXT_KONU", QStringLiteral("  Yaz Stajı Kontenjanı  "));
        yaz(*w, "TXT_SAYI", QStringLiteral("E-123"));
        kontrol<QDateEdit>(*w, "TXT_SON_TARIH")->setDate(QDate(2025, 5, 30));
        w->reject();
    }
    auto w = ac();
    const QStringList k = kutular(*w);
    EXPECT_EQ(k.at(2), QStringLiteral("30.05.2025"));
    EXPECT_EQ(k.at(4), QStringLiteral("E-123"));
    // The spaces typed around the subject are gone after the round trip.
    EXPECT_EQ(k.at(5), QStringLiteral("Yaz Stajı Kontenjanı"));
}

TEST_F(StajTalepFormu, BozukVeEksikSatirlar)
{
    const struct {
        QByteArray icerik;
        QStringList beklenen;
    } durumlar[] = {
        // A date line that is no date leaves its picker at the day it showed (today).
        {"01.07.2025\r\nyok\r\n15.06.2025\r\n 127 \r\n 45 \r\n Konu \r\n",
         {QStringLiteral("01.07.2025"), bugun(), QStringLiteral("15.06.2025"),
          QStringLiteral("127"), QStringLiteral("45"), QStringLiteral("Konu")}},
        // A short file: the missing lines take the defaults of a first use.
        {"01.07.2025\r\n31.08.2025\r\n15.06.2025\r\n",
         {QStringLiteral("01.07.2025"), QStringLiteral("31.08.2025"), QStringLiteral("15.06.2025"),
          QStringLiteral("126"), QString(), QStringLiteral("Staj Kontenjanı")}},
    };
    // The file is written before each opening, and the window of one pass is destroyed before the
    // next pass replaces the file. In the first case " 127 " also shows that lines are trimmed.
    for (const auto& d : durumlar) {
        dosyaYaz(d.icerik);
        auto w = ac();
        EXPECT_EQ(kutular(*w), d.beklenen) << d.icerik.constData();
    }
}

TEST_F(StajTalepFormu, DosyaOkunupYazilamazsaSessizceVarsayilanlarlaBasilir)
{
    // A folder where the file should be: neither read nor written, and nothing is said.
    ASSERT_TRUE(QDir().mkpath(StajTalepDosyasi()));
    auto w = ac();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" İŞLETME TALEP FORMU"));
    EXPECT_EQ(kutular(*w), (QStringList{bugun(), bugun(), bugun(), QStringLiteral("126"), QString(),
                                        QStringLiteral("Staj Kontenjanı")}));
    w->SprIsletme()->setText(1, 1, QStringLiteral("1"));
    // Changed after opening and impossible to save, so the page can show it only if printing takes
    // the values from the boxes, not from the file.
    yaz(*w, "TXT_KONU", QStringLiteral("Yeni Konu"));
    const QList<report::Document> onizleme = onizlemeler([&] { tikla(*w, "cmdYazdir"); });
    ASSERT_EQ(onizleme.size(), 1);
    ASSERT_EQ(onizleme.at(0).pageCount(), 1);
    EXPECT_EQ(alan(onizleme.at(0).page(0), "TXT_KONU"), QStringLiteral("Yeni Konu"));
    w->reject();
    EXPECT_TRUE(mesajlar().isEmpty());
    // The folder is still in place: the failed write did not replace it.
    EXPECT_TRUE(QFileInfo(StajTalepDosyasi()).isDir());
}

TEST_F(StajTalepFormu, IsaretliIsletmeBasinaBirMektupIlkOnBesAlanla)
{
    auto w = ac();
    grid::SpreadGrid& isletmeler = *w->SprIsletme();
    grid::SpreadGrid& alanlar = *w->SprAlan();
    ASSERT_EQ(isletmeler.maxRows(), 3);
    EXPECT_EQ(isletmeler.text(1, 3), QStringLiteral("Atatürk Cd. No:5"));
    isletmeler.setText(1, 1, QStringLiteral("1"));
    isletmeler.setText(3, 1, QStringLiteral("1"));
    // Rows with gaps between them, to show that the letter closes the gaps: fields 02, 05 and 09
    // take places 1, 2 and 3, and place 4 stays empty.
    for (const int s : {2, 5, 9})
        alanlar.setText(s, 1, QStringLiteral("1"));
    w->CMB_OGRETIM_YILI()->setCurrentIndex(1);
    yaz(*w, "TXT_SAYI", QStringLiteral("E-77"));

    QList<report::Document> onizleme = onizlemeler([&] { tikla(*w, "cmdYazdir"); });
    ASSERT_EQ(onizleme.size(), 1);
    const report::Document& belge = onizleme.at(0);
    ASSERT_EQ(belge.pageCount(), 2);
    // Qualified because the local grid alanlar hides the function of that name. Beta Ltd. was not
    // ticked and gets no page.
    EXPECT_EQ(BelgeTesti::alanlar(belge, "TXT_ISYERI"),
              (QStringList{QStringLiteral("Alfa Yapı"), QStringLiteral("Can'ın Fırını")}));
    for (const report::Page& sayfa : belge.pages()) {
        EXPECT_EQ(alan(sayfa, "TXT_SIRA_1"), QStringLiteral("1"));
        EXPECT_EQ(alan(sayfa, "TXT_SIRA_3"), QStringLiteral("3"));
        EXPECT_EQ(alan(sayfa, "TXT_SIRA_4"), QString());
        EXPECT_EQ(alan(sayfa, "TXT_ALAN_1"), QStringLiteral("Alan 02"));
        EXPECT_EQ(alan(sayfa, "TXT_ALAN_3"), QStringLiteral("Alan 09"));
        // The article is typed as 126 and printed with a full stop after it.
        EXPECT_EQ(alan(sayfa, "TXT_MADDE"), QStringLiteral("126."));
        EXPECT_EQ(alan(sayfa, "TXT_OGRETIM_YILI"), QStringLiteral("2025-2026"));
        // Start and end are joined by a hyphen; both are today, as neither date was changed after
        // the first opening.
        EXPECT_EQ(alan(sayfa, "TXT_BASLANGIC_BITIS_TARIHI"), bugun() + u'-' + bugun());
    }
    // The number typed was written before the print.
    EXPECT_TRUE(dosya().contains("\r\nE-77\r\n"));

    const QString pdf = oturum().gProgramYolu + QStringLiteral("/talep.pdf");
    // Has to come before the second print, which replaces the list that belge refers into.
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf).simplified();
    for (const char* parca : {"126.", "2025-2026", "Yaz Staj Çalışması", "KONTENJAN",
                              "bildirilmesini arz ederim.", "E-77", "Staj Kontenjanı"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;

    // Sixteen fields ticked: the first fifteen are listed.
    for (int s = 1; s <= alanlar.maxRows(); ++s)
        alanlar.setText(s, 1, QStringLiteral("1"));
    // Prints again from the same window with the two workplaces still ticked, and the surplus
    // field must not stop the print.
    onizleme = onizlemeler([&] { tikla(*w, "cmdYazdir"); });
    ASSERT_EQ(onizleme.size(), 1);
    EXPECT_EQ(alan(onizleme.at(0).page(0), "TXT_ALAN_15"), QStringLiteral("Alan 15"));
    // Searches every item on every page instead of one named place, so the sixteenth field would
    // be found wherever it landed.
    for (const report::Page& sayfa : onizleme.at(0).pages())
        for (const report::PageItem& oge : sayfa.items)
            EXPECT_NE(oge.text, QStringLiteral("Alan 16"));
}

} // namespace
} // namespace nuvri::test::ogrenci
