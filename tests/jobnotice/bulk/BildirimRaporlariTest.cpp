// The printed lists: the list of notified students from the ticked rows, by kind, and the check
// list of a control grid under its two filter boxes; in the page model and through pdftotext.
#include "jobnotice/bulk/BildirimRaporlari.h"
#include "jobnotice/bulk/BildirimSatiri.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "tests/jobnotice/BildirimTestOrtami.h"

namespace nuvri::test {
namespace {

using namespace isegiris;

// Checks the printed lists in two ways: the item texts of the page model that Report::run returns,
// and the text pdftotext reads from a PDF written from the same document. A handler takes the
// rows, is given to a Report together with the layout named by its duzenAdi, and must live until
// run has finished. The list of notified students gets its kind as a constructor argument. The
// check list takes it from gGirisCikisKontrolTuru, a global that has to be set before the handler
// is built and run.
QString pdfMetni(const report::Document& belge)
{
    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("liste.pdf"));
    // A failed write returns an empty text, so the searches that follow fail and show which part
    // was missing.
    if (!report::writePdf(belge, pdf))
        return QString();
    // The layout option keeps the cells of a row side by side, UTF-8 keeps the Turkish letters
    // readable, and the final dash sends the text to standard output.
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                 QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

QStringList bildirimSatiri(const QString& isaret, const QString& no, const QString& ad, const QString& giris,
                           const QString& cikis, const QString& neden)
{
    BildirimSatiri s;
    s.setHucre(kolon::Isaret, isaret);
    // Padded on the left to ten places, "0042" gets six blanks, which gives the trimming in
    // IsaretliSatirlar something to remove.
    s.setHucre(kolon::OgrenciNo, no.rightJustified(10, u' '));
    // Ten fixed digits plus the last one of the student number make eleven: "0042" gives
    // 10000000142, the number looked for in the PDF.
    s.setHucre(kolon::TcKimlikNo, QStringLiteral("1000000014") + no.right(1));
    s.setHucre(kolon::Adi, ad);
    s.setHucre(kolon::Soyadi, QStringLiteral("Işık"));
    s.setHucre(kolon::IseGirisTarihi, giris);
    s.setHucre(kolon::IstenCikisTarihi, cikis);
    s.setHucre(kolon::IstenCikisNedeni, neden);
    s.setHucre(kolon::BelgeTuru, QStringLiteral("42"));
    // The row comes back as a report would receive it. Were it unticked, IsaretliSatirlar would
    // return no row and value() would fall back to the cells as they were set.
    return IsaretliSatirlar({s}).value(0, s.hucreler);
}

class BildirimRaporlariTesti : public BildirimTesti {};

TEST_F(BildirimRaporlariTesti, TheListOfTickedRowsByKind)
{
    BildirimSatiri a;
    a.hucreler = bildirimSatiri(QStringLiteral("1"), QStringLiteral("0042"), QStringLiteral("Ayşe"),
                                QStringLiteral("05.09.2024"), QStringLiteral("31.10.2024"),
                                QStringLiteral("05-Belirli iş süresinin sona ermesi"));
    // A copy of the first row that differs in tick and name, so the name Veli turning up in a
    // report can only mean that an unticked row was printed.
    BildirimSatiri b = a;
    b.setHucre(kolon::Isaret, QStringLiteral("0"));
    b.setHucre(kolon::Adi, QStringLiteral("Veli"));
    const QList<QStringList> isaretli = IsaretliSatirlar({a, b});
    ASSERT_EQ(isaretli.size(), 1);
    // Column constants count from 1 and the handed-over list from 0, hence the minus one.
    EXPECT_EQ(isaretli.at(0).at(kolon::OgrenciNo - 1), QStringLiteral("0042")) << "cells are handed over trimmed";

    struct Durum {
        const char* tur;
        const char* baslik;
        const char* tarihBasligi;
        const char* tarih;
    };
    // The row carries both dates, so each kind must pick its own: "G" prints 05.09.2024 and "Ç"
    // prints 31.10.2024.
    for (const Durum& d : {Durum{"G", "SGK'DA İŞE GİRİŞİ YAPILAN ÖĞRENCİLER LİSTESİ", "İşe Giriş Tarihi", "05.09.2024"},
                           Durum{"Ç", "SGK'DA İŞTEN ÇIKIŞI YAPILAN ÖĞRENCİLER LİSTESİ", "İşten Çıkış Tarihi",
                                 "31.10.2024"}}) {
        SCOPED_TRACE(d.tur);
        // The date given here is the one printed on the page, 04.11.2024. It is fixed so the
        // expected text does not depend on the day of the run.
        AR_IseGirisCikisXML isleyici(isaretli, QString::fromUtf8(d.tur), QDate(2024, 11, 4));
        report::Report rapor(BildirimRaporDuzeni(AR_IseGirisCikisXML::duzenAdi()), &isleyici);
        const report::Document belge = rapor.run();
        ASSERT_EQ(belge.pageCount(), 1);
        const QStringList basliklar = belge.page(0).texts();
        for (const char* parca : {d.baslik, d.tarihBasligi, "04.11.2024", "Öğretmen \"Ali & Ayşe\" MTAL'si",
                                  "Sıra No", "Öğrenci Numarası", "T.C. KİMLİK NO", "ADI SOYADI", "Belge Türü",
                                  "İşten Çıkış Nedeni"})
            EXPECT_TRUE(basliklar.contains(QString::fromUtf8(parca))) << parca;
        const QString yazi = pdfMetni(belge);
        // The row's own values are looked for in the PDF. Just the start of the reason is
        // searched, since a long cell text can break onto a second line.
        for (const char* parca : {d.baslik, d.tarih, "04.11.2024", "Öğretmen \"Ali & Ayşe\" MTAL'si", "Ayşe Işık",
                                  "0042", "10000000142", "05-Belirli iş süresinin"})
            EXPECT_TRUE(yazi.contains(QString::fromUtf8(parca))) << parca << "\n" << yazi.toStdString();
        EXPECT_FALSE(yazi.contains(QStringLiteral("Veli")));
    }
}

TEST_F(BildirimRaporlariTesti, TheCheckListFiltersRowsByTheDateSgkShowed)
{
    // The two rows differ in the date at index 7: Ayşe has one, while Mehmet has two blanks there,
    // which count as no date. His field and branch are empty for the separator check further down.
    const QList<QStringList> kontrol{
        {QStringLiteral("42"), QStringLiteral("Ayşe"), QStringLiteral("Işık"), QStringLiteral("12-A"),
         QStringLiteral("Bilişim"), QStringLiteral("Yazılım"), QStringLiteral("11111111110"),
         QStringLiteral("05.09.2024"), QStringLiteral("06.09.2024"), QStringLiteral("E-123")},
        {QStringLiteral("43"), QStringLiteral("Mehmet"), QStringLiteral("Öz"), QStringLiteral("11-B"), QString(),
         QString(), QStringLiteral("22222222220"), QStringLiteral("  "), QString(), QString()},
    };
    struct Durum {
        bool olan, olmayan;
        QStringList adlar;
    };
    // All four settings of the two boxes: the first lets rows with a date through, the second rows
    // without one. With both off nothing is printed.
    const Durum durumlar[] = {
        {true, true, {QStringLiteral("Ayşe Işık"), QStringLiteral("Mehmet Öz")}},
        {true, false, {QStringLiteral("Ayşe Işık")}},
        {false, true, {QStringLiteral("Mehmet Öz")}},
        {false, false, {}},
    };
    for (const Durum& d : durumlar) {
        QStringList adlar;
        for (const QStringList& s : kontrol)
            if (Act_GirisCikisKontrolListesi::SatirYazilir(s, d.olan, d.olmayan))
                adlar << s.at(1) + u' ' + s.at(2);
        EXPECT_EQ(adlar, d.adlar);
    }

    gGirisCikisKontrolTuru() = QStringLiteral("Ç");
    // With the first box off and the second on, Mehmet's row alone is printed, so Ayşe must be
    // absent from the PDF.
    Act_GirisCikisKontrolListesi isleyici(kontrol, false, true);
    report::Report rapor(BildirimRaporDuzeni(Act_GirisCikisKontrolListesi::duzenAdi()), &isleyici);
    const report::Document belge = rapor.run();
    ASSERT_EQ(belge.pageCount(), 1);
    EXPECT_GT(belge.page(0).sizeTwips().width(), belge.page(0).sizeTwips().height()) << "landscape";
    const QStringList basliklar = belge.page(0).texts();
    for (const char* parca : {"İŞTEN ÇIKIŞ KONTROL LİSTESİ", "İşten Çıkış Tarihi", "Öğrenci Numarası", "Adı Soyadı",
                              "T.C. Kimlik No", "Sınıfı", "Alanı / Dalı", "Evrak Tarihi", "Evrak Sayısı"})
        EXPECT_TRUE(basliklar.contains(QString::fromUtf8(parca))) << parca;
    const QString yazi = pdfMetni(belge);
    for (const char* parca : {"İŞTEN ÇIKIŞ KONTROL LİSTESİ", "43", "Mehmet Öz", "22222222220", "11-B", "Alanı / Dalı"})
        EXPECT_TRUE(yazi.contains(QString::fromUtf8(parca))) << parca << "\n" << yazi.toStdString();
    EXPECT_FALSE(yazi.contains(QStringLiteral("Ayşe")));
    // A row without field and branch prints the bare separator.
    const report::PageItem* alanDal = belge.page(0).find(QStringLiteral("TXT_ALAN_DAL"));
    ASSERT_NE(alanDal, nullptr);
    EXPECT_EQ(alanDal->text, QStringLiteral("/"));

    // The global still holds the exit kind from the first report. It is changed before the second
    // handler is built, and the title and the date heading follow it.
    gGirisCikisKontrolTuru() = QStringLiteral("G");
    Act_GirisCikisKontrolListesi giris(kontrol, true, true);
    report::Report girisRaporu(BildirimRaporDuzeni(Act_GirisCikisKontrolListesi::duzenAdi()), &giris);
    const report::Document girisBelgesi = girisRaporu.run();
    EXPECT_TRUE(girisBelgesi.page(0).texts().contains(QStringLiteral("İşe Giriş Tarihi")));
    const QString girisYazi = pdfMetni(girisBelgesi);
    for (const char* parca : {"İŞE GİRİŞ KONTROL LİSTESİ", "Ayşe Işık", "Bilişim/Yazılım", "05.09.2024",
                              "06.09.2024", "E-123", "Mehmet Öz"})
        EXPECT_TRUE(girisYazi.contains(QString::fromUtf8(parca))) << parca << "\n" << girisYazi.toStdString();
}

}  // namespace
}  // namespace nuvri::test
