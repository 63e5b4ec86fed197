// The contract's wording as the school brings it: the file made on the first print with every
// slot of the contract, the typed articles on the printed pages (the wage sentence of article 8
// kept), the empty slots named once per print with the offer to open the file, ruled space in
// their place, and a file that cannot be read stopping the print.
#include "contracts/contract/SozlesmeRaporlari.h"
#include "contracts/contract/sozlesme.h"
#include "core/report/BelgeMetinleri.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/contracts/SozlesmeTesti.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/core/report/RaporTestDestegi.h"
#include "tests/platform/report/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Works on the contract's text file in the test's own folder. A test writes the file with
// dosyaYaz, or lets the check create it, then runs a layout or the whole window and looks at the
// messages, the page model or the text of the PDF. The file has to be in place before the check or
// the print, since both take their wording from it.
class Metinler : public SozlesmeTesti {
protected:
    QString dosya() const { return BelgeMetniDosyaYolu(QStringLiteral("Sozlesme")); }
    // Takes raw bytes so that a test can also write text that is not UTF-8. The folder is made
    // first because QFile creates none, and the content is flushed when the file object goes out
    // of scope. A failed assertion leaves only this helper, not the test that called it.
    void dosyaYaz(const QByteArray& icerik) const
    {
        QDir().mkpath(QFileInfo(dosya()).absolutePath());
        QFile f(dosya());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
    }
    // A file that cannot be opened gives an empty text, which then fails the caller's content
    // checks.
    QString dosyaMetni() const
    {
        QFile f(dosya());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Splits the PDF text at form feeds. Each page ends with one, so the list has one entry more
    // than the document has pages. Every call overwrites the same PDF.
    QStringList pdfSayfalari(const report::Document& belge) const
    {
        const QString pdf = m_klasor.file(QStringLiteral("sozlesme.pdf"));
        QString hata;
        EXPECT_TRUE(report::writePdf(belge, pdf, &hata)) << hata.toStdString();
        return pdfText(pdf).split(u'\f');
    }
    // Turns each run of white space into one space, so that a sentence can be found however the
    // page wrapped it.
    static QString tekSatir(QString metin) { return metin.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }
};

TEST_F(Metinler, IlkBaskidaDosyaHerYerleOlusurBosYerlerBirKezAdlanir)
{
    m_dialoglar.queueAnswer(ui::Answer::No);
    // The check returns true although the texts are empty and the answer is No: empty slots do not
    // stop a print.
    EXPECT_TRUE(BelgeMetinleriniDenetle(QStringLiteral("contracts"), {QStringLiteral("Ar_Sozlesme_ArkaYuz_2")}));
    EXPECT_EQ(dosya(), QDir(m_klasor.path()).filePath(QStringLiteral("Belgeler/Metinler/Sozlesme.txt")));
    // Every slot of the contract, empty, whichever pages the first print had.
    const QString metin = dosyaMetni();
    const QStringList yerler = BelgeMetniYerleri(*BelgeMetniAilesiBul(QStringLiteral("Sozlesme")));
    // Keeps the loop below from passing on an empty or shortened list of slots.
    ASSERT_GT(yerler.size(), 80);
    for (const QString& y : yerler)
        EXPECT_TRUE(metin.contains(u'[' + y + QStringLiteral("]\n"))) << y.toStdString();
    EXPECT_TRUE(metin.startsWith(QStringLiteral("# Sözleşme maddelerinin metni\n")));
    // The created file must be readable by the program's own reader. A section with no text under
    // it counts as present, so none is reported as missing.
    const auto okunan = BelgeMetinleriniOku(metin.toUtf8(), yerler, nullptr);
    ASSERT_TRUE(okunan.has_value());
    EXPECT_TRUE(okunan->eksikYerler.isEmpty());

    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    const ui::Message& m = m_dialoglar.lastMessage().message;
    // The file holds every slot of the contract, but the message names only the empty ones that
    // the requested page uses.
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Sözleşme maddelerinin metni girilmemiş: MADDE 5, MADDE 6, "
                                                 "MADDE 7, MADDE 8, MADDE 8 (1/a), MADDE 9.")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QDir::toNativeSeparators(dosya())));
    EXPECT_TRUE(m.text.endsWith(QStringLiteral("Dosya şimdi açılsın mı?")));
    EXPECT_EQ(m.buttons, ui::Buttons::YesNo);

    // "Evet" hands the file to the desktop's program; "Hayır" opens nothing.
    AcilanDosyalar acilanlar;
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(BelgeMetinleriniDenetle(QStringLiteral("contracts"), {QStringLiteral("Ar_Sozlesme_ArkaYuz_2")}));
    EXPECT_EQ(acilanlar.yollar(), QStringList{dosya()});
    m_dialoglar.queueAnswer(ui::Answer::No);
    EXPECT_TRUE(BelgeMetinleriniDenetle(QStringLiteral("contracts"), {QStringLiteral("Ar_Sozlesme_ArkaYuz_2")}));
    EXPECT_EQ(acilanlar.yollar().size(), 1);
}

TEST_F(Metinler, YazilanMaddelerArkaSayfaIkideUcretCumlesiyleBasilir)
{
    // Covers the rules of the typed text: a single line break continues the paragraph, an empty
    // line starts a new one, and double asterisks make text bold. The file has just the six
    // sections of this page; the contract's other slots are absent, and that brings no message.
    dosyaYaz(QStringLiteral("[MADDE 5]\n(1) Öğrencinin iş kazası ve meslek hastalığı\nhâllerinde işveren "
                            "bildirimde bulunur.\n\n**Bildirim** süresi üç gündür.\n\n"
                            "[MADDE 6]\nEğitim programa uygun yapılır.\n[MADDE 7]\nİzinler okulca verilir.\n"
                            "[MADDE 8]\nÜcret her ayın onuncu gününe kadar ödenir.\n\n(2) Ücretten kesinti "
                            "yapılmaz.\n[MADDE 8 (1/a)]\nBu ücret vergiden muaftır.\n"
                            "[MADDE 9]\nDevamsızlık kesintisi formüle göre yapılır.\n")
                 .toUtf8());
    ayUcretleri(1234.56);
    EXPECT_TRUE(BelgeMetinleriniDenetle(QStringLiteral("contracts"), {QStringLiteral("Ar_Sozlesme_ArkaYuz_2")}));
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());

    Ar_Sozlesme_Ucret isleyici(20);
    const report::Document belge = calistir(QStringLiteral("Ar_Sozlesme_ArkaYuz_2"), &isleyici);
    ASSERT_EQ(belge.pageCount(), 1);
    const QString sayfa = tekSatir(pdfSayfalari(belge).value(0));
    // The first two strings show the wage sentence in two places. The layout supplies the sentence
    // with the amount, 1234.56 printed as 1.234,56, and the typed text of article 8 or of 8 (1/a)
    // follows it directly.
    for (const char* beklenen :
         {"(1) Öğrenciye, Nuvri sayılı Mesleki Eğitim Kanunu hükümlerine göre ücret ödenir. Ücret, başlangıçta "
          "(1.234,56) TL'dir. Ücret her ayın onuncu gününe kadar ödenir. (2) Ücretten kesinti yapılmaz.",
          "başlangıçta (1.234,56) TL'dir. Bu ücret vergiden muaftır.",
          "MADDE 5 – (İş kazası ve meslek hastalığı) (1) Öğrencinin iş kazası ve meslek hastalığı hâllerinde "
          "işveren bildirimde bulunur. Bildirim süresi üç gündür.",
          "kesintinin formülleri: Devamsızlık kesintisi formüle göre yapılır."}) {
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(beklenen))) << beklenen << "\n" << sayfa.toStdString();
    }
    EXPECT_FALSE(sayfa.contains(u'['));
    // Ruled space would mean that one of the six slots had been treated as empty.
    EXPECT_FALSE(sayfa.contains(QStringLiteral("___")));
    // The heading of a paragraph the school marked stays bold in the rich text.
    EXPECT_TRUE(alan(belge.page(0), "RTF_MADDE5_7").contains(QStringLiteral("<b>Bildirim</b> süresi")));
}

TEST_F(Metinler, BosYerPenceredeBirKezAdlanirVeCizgiliBasilir)
{
    ogrenci(QStringLiteral("101"), QStringLiteral("Ali"));
    ogrenci(QStringLiteral("102"), QStringLiteral("Cem"));
    // Everything of the contract written but article 9.
    QString metin;
    // Each slot's text repeats the slot's name, so the page checks can tell which text ended up
    // where.
    for (const QString& y : BelgeMetniYerleri(*BelgeMetniAilesiBul(QStringLiteral("Sozlesme"))))
        if (y != QLatin1String("MADDE 9"))
            metin += u'[' + y + QStringLiteral("]\nYazılan metin: ") + y + u'\n';
    dosyaYaz(metin.toUtf8());

    sozlesme w;
    // Row 1 of v2 has to be ticked before the students are listed, and the students in v1 before
    // the print.
    w.v2()->setText(1, 1, QStringLiteral("1"));
    w.OGRENCI_GOSTER();
    ASSERT_EQ(w.v1()->maxRows(), 2);
    w.v1()->setText(1, 1, QStringLiteral("1"));
    w.v1()->setText(2, 1, QStringLiteral("1"));
    const QList<report::Document> onizlemeler = GosterilenOnizlemeler([&] { w.ListeAl(); });
    ASSERT_EQ(onizlemeler.size(), 1);
    // Both students go into one preview with eight pages each, 2 x 8 = 16.
    ASSERT_EQ(onizlemeler.first().pageCount(), 16);
    // Once for the print, not once per student or page.
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(
        QStringLiteral("Sözleşme maddelerinin metni girilmemiş: MADDE 9.\n")));

    const QStringList sayfalar = pdfSayfalari(onizlemeler.first());
    ASSERT_EQ(sayfalar.size(), 17);  // the text after the last page break
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // Neither a section name in brackets nor an unfilled placeholder may reach the paper.
        EXPECT_FALSE(sayfalar.at(i).contains(u'['));
        EXPECT_FALSE(sayfalar.at(i).contains(QStringLiteral("{{")));
    }
    EXPECT_TRUE(tekSatir(sayfalar.at(1)).contains(QStringLiteral("Yazılan metin: MADDE 1")));
    EXPECT_TRUE(tekSatir(sayfalar.at(2)).contains(QStringLiteral("kesintinin formülleri: _____")));
    // The second student's set starts at index 8, so the page with article 9 is at 8 + 2 = 10,
    // matching index 2 for the first student. Both copies must have the ruled space.
    EXPECT_TRUE(tekSatir(sayfalar.at(10)).contains(QStringLiteral("kesintinin formülleri: _____")));
}

TEST_F(Metinler, OkunamayanDosyaBaskiyiDurdurur)
{
    ogrenci(QStringLiteral("101"), QStringLiteral("Ali"));
    dosyaYaz(QStringLiteral("[MADDE 1]\nÖğrenci\n[MADDE 2]\n").toUtf8() + "M\xFD" + "lli E\xF0itim\n");
    sozlesme w;
    w.v2()->setText(1, 1, QStringLiteral("1"));
    w.OGRENCI_GOSTER();
    w.v1()->setText(1, 1, QStringLiteral("1"));
    m_dialoglar.queueAnswer(ui::Answer::No);
    // No preview at all, and just the one critical message: the print ends before any empty slots
    // are listed.
    EXPECT_TRUE(GosterilenOnizlemeler([&] { w.ListeAl(); }).isEmpty());
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    const ui::Message& m = m_dialoglar.lastMessage().message;
    EXPECT_EQ(m.icon, ui::Icon::Critical);
    EXPECT_TRUE(m.text.contains(QStringLiteral("4. satır bozuk"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("Belge basılmadı")));
    // The file is left as the school wrote it.
    QFile f(dosya());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing the raw bytes shows that the file was neither converted nor extended with the
    // missing sections.
    EXPECT_TRUE(f.readAll().endsWith("lli E\xF0itim\n"));
}

TEST_F(Metinler, EksikYerlerDosyaninSonunaEklenir)
{
    // A file of another school, in Windows-1254, with article 8 only.
    dosyaYaz(QByteArray("# Kom\xFE") + "u okulun metni\n[MADDE 8]\n\xDC" + "cret her ay \xF6" + "denir.\n");
    m_dialoglar.queueAnswer(ui::Answer::No);
    EXPECT_TRUE(BelgeMetinleriniDenetle(QStringLiteral("contracts"), {QStringLiteral("Ar_Sozlesme_ArkaYuz_2")}));
    const QString metin = dosyaMetni();
    // The helper decodes as UTF-8, so finding Komşu and Ücret intact shows that the file was
    // converted. The school's own lines stay at the top, and the missing sections follow after an
    // empty line.
    EXPECT_TRUE(metin.startsWith(QStringLiteral("# Komşu okulun metni\n[MADDE 8]\nÜcret her ay ödenir.\n\n[VELİ İZNİ]\n")))
        << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("\n[MADDE 9]\n")));
    // The section that was already there must not be added again. The search includes the closing
    // bracket, so MADDE 8 (1/a) is not counted.
    EXPECT_EQ(metin.count(QStringLiteral("[MADDE 8]\n")), 1);
    // Article 8 is not among the empty ones.
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(
        QStringLiteral("Sözleşme maddelerinin metni girilmemiş: MADDE 5, MADDE 6, MADDE 7, MADDE 8 (1/a), MADDE 9.")));
    Ar_Sozlesme_Ucret isleyici(20);
    // The text kept from the Windows-1254 file follows the fixed wage sentence in the same label.
    EXPECT_TRUE(alan(calistir(QStringLiteral("Ar_Sozlesme_ArkaYuz_2"), &isleyici).page(0), "Label310")
                    .endsWith(QStringLiteral("TL'dir. Ücret her ay ödenir.")));
}

}  // namespace
}  // namespace nuvri::test

namespace nuvri::test {
namespace {

// Every page of the families keeps to one page, with its places empty (ruled space) and with a
// short text in each: ruled space fills a place's room and never pushes the page over.
TEST_F(Metinler, HerSayfaBosVeKisaMetinleTekSayfa)
{
    // The first round writes the sections with nothing under them, the second puts the same short
    // sentence into each.
    for (const bool dolu : {false, true}) {
        for (const char* aile : {"Sozlesme", "SaglikTurizmSozlesmesi", "VeliIsletmeOnayBelgeleri"}) {
            const BelgeMetniAilesi& a = *BelgeMetniAilesiBul(QString::fromLatin1(aile));
            QString metin;
            for (const QString& y : BelgeMetniYerleri(a))
                metin += u'[' + y + QStringLiteral("]\n") + (dolu ? QStringLiteral("Kısa bir cümle.\n") : QString());
            QDir().mkpath(QFileInfo(BelgeMetniDosyaYolu(a.ad)).absolutePath());
            QFile f(BelgeMetniDosyaYolu(a.ad));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(metin.toUtf8());
            // Closed before the layouts run, so that they read the complete text of this round.
            f.close();
            for (const QString& duzen : a.duzenler) {
                SCOPED_TRACE((duzen + (dolu ? QStringLiteral(" dolu") : QStringLiteral(" boş"))).toStdString());
                const report::Document belge = calistir(duzen, nullptr);
                EXPECT_EQ(belge.pageCount(), 1);
                QString yazi;
                // The count check above does not end the test, so a document without pages falls
                // back to an empty list here and page(0) is not touched.
                for (const report::PageItem& oge : belge.pageCount() ? belge.page(0).items : std::vector<report::PageItem>{})
                    yazi += oge.text + u' ';
                EXPECT_FALSE(yazi.contains(QStringLiteral("{{")));
                // The sentence must appear exactly in the filled round. This also requires every
                // layout of the three families to have at least one slot of its own.
                EXPECT_EQ(yazi.contains(QStringLiteral("Kısa bir cümle.")), dolu);
            }
        }
    }
}

}  // namespace
}  // namespace nuvri::test
