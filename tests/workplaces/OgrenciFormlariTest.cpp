// The work-accident notification and the health report request: their remembered lines, the
// student look-up, the keys, and the pages they print.
#include "core/pickers/OgrenciSecimi.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/PencereKaydi.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/workplaces/IsletmeFormTestOrtami.h"
#include "platform/report/PagePainter.h"
#include "students/records/OgrenciFoto.h"
#include "workplaces/forms/Frm_IsKazasiFormu.h"
#include "workplaces/forms/Frm_SaglikRaporu.h"
#include "workplaces/forms/HatirlananMetinler.h"

#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace nuvri::test {
namespace {

class OgrenciFormlari : public IsletmeFormTestOrtami {
protected:
    // Clears the window registrations before the base fixture goes down. A picker left registered
    // would reach the next test, and the number look-up test needs CMD_SEC disabled while no
    // picker is known.
    void TearDown() override
    {
        PencereKayitlariniTemizle();
        IsletmeFormTestOrtami::TearDown();
    }
    // A picker that chooses the student at once.
    static void seciciKaydet(const QString& no)
    {
        // The factory runs later, when a window asks for the picker by this name, so it captures
        // the number by value. A reference to the caller's temporary string would be dangling by
        // then.
        PencereKaydet(QStringLiteral("ogrenci_Listesi_Formu"), [no](QWidget* ust) {
            auto* d = new QDialog(ust);
            QObject::connect(d, &QDialog::finished, [] {});
            // A zero timer fires once an event loop runs, so the factory has already returned the
            // dialog when it is accepted. With d as context object, the timer's call is dropped if
            // the dialog is destroyed first.
            QTimer::singleShot(0, d, [d, no] {
                // The chosen number travels through the shared selection, not through the dialog's
                // result, so it has to be set before accept() wakes the caller.
                seciliOgrenci().gSeciliOgrNo = no;
                d->accept();
            });
            return d;
        });
    }
    // Runs a print action and reduces it to its one page. The checks are EXPECT because ASSERT
    // cannot be used in a function that returns a value; value(0) yields a default document when
    // no preview came up.
    static report::Page tekSayfa(const std::function<void()>& eylem)
    {
        const auto belgeler = GosterilenOnizlemeler(eylem);
        EXPECT_EQ(belgeler.size(), 1);
        EXPECT_EQ(belgeler.value(0).pageCount(), 1);
        // An empty document has no page 0, so a blank page is returned and the caller's own checks
        // report what is absent from it.
        return belgeler.value(0).isEmpty() ? report::Page{} : belgeler.value(0).page(0);
    }
};

// Follows the remembered lines through three states of the file: not there yet, saved by a closed
// window, and left in a legacy code page with fewer lines.
TEST_F(OgrenciFormlari, KazaDosyasiIlkKullanimdaYazilirOkunurVeEskiKodSayfasiOkunur)
{
    const QString yol = IsKazasiAyarDosyasi();
    {
        Frm_IsKazasiFormu w;
        // Building the window is enough to create the file. It holds six lines ended by CRLF: the
        // empty reference number, then counts 1 to 5 as 0. The total in TXT_ISCI_SAYISI0 is
        // derived and has no line.
        EXPECT_EQ(dosya(yol), QByteArray("\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"));
        EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("TXT_SAYI"))->text(), QString());
        for (int i = 0; i <= 5; ++i)
            EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("TXT_ISCI_SAYISI%1").arg(i))->text(), QStringLiteral("0"));
        // Three saving rules are prepared here: outer spaces are trimmed from the number, a
        // decimal comma is kept as typed in "1,5", and an emptied count is stored as 0.
        k<QLineEdit>(w, QStringLiteral("TXT_SAYI"))->setText(QStringLiteral("  Sayı-ğ/7 "));
        k<QLineEdit>(w, QStringLiteral("TXT_ISCI_SAYISI1"))->setText(QStringLiteral("12"));
        k<QLineEdit>(w, QStringLiteral("TXT_ISCI_SAYISI2"))->setText(QStringLiteral("1,5"));
        k<QLineEdit>(w, QStringLiteral("TXT_ISCI_SAYISI3"))->setText(QString());
        // Closing through reject() has to save the lines; the block then destroys the window
        // before the file is compared.
        w.reject();
    }
    EXPECT_EQ(dosya(yol), QStringLiteral("Sayı-ğ/7\r\n12\r\n1,5\r\n0\r\n0\r\n0\r\n").toUtf8());

    // A file of an older installation, in Windows-1254.
    dosyaYaz(yol, QByteArray("\xDE\xFD\xF0 9\r\n3\r\nabc\r\n"));
    // The bytes DE FD F0 are Ş, ı and ğ in Windows-1254 but do not form valid UTF-8, so the reader
    // has to fall back to the old code page. The file also ends after three of its six lines.
    Frm_IsKazasiFormu w;
    EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("TXT_SAYI"))->text(), QStringLiteral("Şığ 9"));
    EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("TXT_ISCI_SAYISI1"))->text(), QStringLiteral("3"));
    // "abc" is no number and is shown as 0, so the total below is 3 + 0, with nothing added by the
    // counts that have no line.
    EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("TXT_ISCI_SAYISI2"))->text(), QStringLiteral("0"));
    EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("TXT_ISCI_SAYISI0"))->text(), QStringLiteral("3"));
    w.reject();
}

// Checks that the total is owned by the five counts, then which keys the count boxes accept and
// where Enter and Down lead.
TEST_F(OgrenciFormlari, KazaToplamiSayilardanTutulurVeTuslarSuzulur)
{
    Frm_IsKazasiFormu w;
    // Index 0 is the total and 1 to 5 are the counts, which is why the list of values below is
    // read at i - 1.
    const auto sayi = [&w](int i) { return k<QLineEdit>(w, QStringLiteral("TXT_ISCI_SAYISI%1").arg(i)); };
    const QStringList degerler{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")};
    for (int i = 1; i <= 5; ++i)
        sayi(i)->setText(degerler.at(i - 1));
    EXPECT_EQ(sayi(0)->text(), QStringLiteral("6"));
    // Text put into the total from outside does not stay: it returns to 3 + 2 + 0 + 0 + 1 = 6.
    sayi(0)->setText(QStringLiteral("99"));
    EXPECT_EQ(sayi(0)->text(), QStringLiteral("6"));
    // The comma is read as a decimal point, giving 3 + 2 + 0 + 0 + 1.5 = 6.5. The expected 7 means
    // halves go up; rounding to the nearest even number would give 6.
    sayi(5)->setText(QStringLiteral("1,5"));
    EXPECT_EQ(sayi(0)->text(), QStringLiteral("7")); // 6.5 rounded

    // Typing: digits and the comma pass, letters do not; Enter moves on to the next count,
    // count 5 leads to the total.
    w.show();
    sayi(2)->clear();
    sayi(2)->setFocus();
    // Key events are needed here because the filter works on typing. Of "4a,x5" the letters a and
    // x are dropped and "4,5" remains.
    yaz(sayi(2), QStringLiteral("4a,x5"));
    EXPECT_EQ(sayi(2)->text(), QStringLiteral("4,5"));
    tus(sayi(2), Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), sayi(3));
    sayi(5)->setFocus();
    tus(sayi(5), Qt::Key_Down);
    EXPECT_EQ(w.focusWidget(), sayi(0));
    // The second chain enters the counts from above: the name leads to the reference number, and
    // that leads to count 1.
    k<QLineEdit>(w, QStringLiteral("TXT_ADI_SOYADI"))->setFocus();
    tus(k<QLineEdit>(w, QStringLiteral("TXT_ADI_SOYADI")), Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), k<QLineEdit>(w, QStringLiteral("TXT_SAYI")));
    tus(k<QLineEdit>(w, QStringLiteral("TXT_SAYI")), Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), sayi(1));
    w.reject();
}

TEST_F(OgrenciFormlari, KazaOgrenciNumarasiYazilarakVeSeciciyleBulunur)
{
    // Both name parts carry stray spaces in the database. The expected "Ali Kaya" shows that each
    // part is trimmed before they are joined by one space.
    ogrenci(QStringLiteral("0042"), QStringLiteral(" Ali "), QStringLiteral("Kaya "));
    {
        Frm_IsKazasiFormu w;
        // No picker is registered at this point, so the button that would open it is disabled and
        // typing the number is the way to a student.
        EXPECT_FALSE(k<QPushButton>(w, QStringLiteral("CMD_SEC"))->isEnabled());
        auto* no = k<QLineEdit>(w, QStringLiteral("TXT_OGRENCI_NO"));
        no->setText(QStringLiteral("0042"));
        tus(no, Qt::Key_Return);
        EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("TXT_ADI_SOYADI"))->text(), QStringLiteral("Ali Kaya"));
        // A number without a student leaves the name.
        no->setText(QStringLiteral("42"));
        // Numbers are compared as text: "42" does not find "0042", because the leading zeros
        // belong to the number. The name box keeps its old text, unlike the boxes of the health
        // report form.
        w.KazaOgrenciBul();
        EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("TXT_ADI_SOYADI"))->text(), QStringLiteral("Ali Kaya"));
        w.reject();
    }
    seciciKaydet(QStringLiteral("0042"));
    // The window is built after the picker has been registered, and this time the button is
    // enabled.
    Frm_IsKazasiFormu w;
    auto* sec = k<QPushButton>(w, QStringLiteral("CMD_SEC"));
    ASSERT_TRUE(sec->isEnabled());
    // The picker runs and accepts itself inside this click, so both the number and the looked-up
    // name can be checked right after it.
    sec->click();
    EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("TXT_OGRENCI_NO"))->text(), QStringLiteral("0042"));
    EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("TXT_ADI_SOYADI"))->text(), QStringLiteral("Ali Kaya"));
    w.reject();
}

// Prints one fully filled student, switches the source of the start date, reads the page back
// through a PDF, and finally prints a number that belongs to nobody.
TEST_F(OgrenciFormlari, KazaFormuOkulOgrenciVeSayilarlaBasilir)
{
    kurumAyarlari().gIlIlceYazisi = QStringLiteral("ÇANKAYA / ANKARA");
    kurumAyarlari().gKurumNumarasi = QStringLiteral("2852201");
    kurumAyarlari().gOkulAdres1 = QStringLiteral("Okul Cd. 1");
    kurumAyarlari().gOkulAdres2 = QStringLiteral("Çankaya");
    // Dates are stored as eight digits, day first: "05042008" has to print as 05.04.2008. The two
    // start dates differ on purpose, so that the page shows which of them was used.
    ogrenci(QStringLiteral("0042"), QStringLiteral("Ali"), QStringLiteral("Kaya"),
            {{QStringLiteral("Ogr_Mernis"), QStringLiteral("12345678901")},
             {QStringLiteral("Ogr_Nufus_Cinsiyeti"), QStringLiteral("1")},
             {QStringLiteral("Ogr_nufus_Dogum_tarihi"), QStringLiteral("05042008")},
             {QStringLiteral("Ogr_SSK_No"), QStringLiteral("777")},
             {QStringLiteral("Ogr_OKUL_SGK_BASLAMA_TARIHI"), QStringLiteral("01102024")},
             {QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("15092024")},
             {QStringLiteral("ogr_nufus_uyrugu"), QStringLiteral("1")},
             {QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Hasan")},
             {QStringLiteral("Ogr_Veli_soyadi"), QStringLiteral("Kaya")},
             {QStringLiteral("Ogr_Veli_Adresi1"), QStringLiteral("Gül Sk. 3")},
             {QStringLiteral("Ogr_Veli_Adresi2"), QStringLiteral("Ankara")}});
    Frm_IsKazasiFormu w;
    k<QLineEdit>(w, QStringLiteral("TXT_OGRENCI_NO"))->setText(QStringLiteral("0042"));
    w.KazaOgrenciBul();
    k<QLineEdit>(w, QStringLiteral("TXT_SAYI"))->setText(QStringLiteral("2024/5"));
    k<QDateEdit>(w, QStringLiteral("TXT_TARIH"))->setDate(QDate(2024, 11, 3));
    k<QLineEdit>(w, QStringLiteral("TXT_ISCI_SAYISI1"))->setText(QStringLiteral("3"));
    k<QLineEdit>(w, QStringLiteral("TXT_ISCI_SAYISI5"))->setText(QStringLiteral("1"));
    // Each call clicks print again and returns a new page, so a changed setting or box shows up in
    // the next call without building a new window.
    const auto bas = [&w] { return tekSayfa([&w] { k<QPushButton>(w, QStringLiteral("CMD_YAZDIR"))->click(); }); };

    // With 0 the start date comes from Ogr_calistigi_ise_giris_tarihi, 15.09.2024; with 1, further
    // down, it comes from Ogr_OKUL_SGK_BASLAMA_TARIHI, 01.10.2024.
    kurumAyarlari().gSgkIsletmeOkul = 0;
    report::Page sayfa = bas();
    // section() from index 1 drops the first line of the school box, so this check covers just the
    // address, whose two parts are joined by a space.
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_OKUL_ADI")).section(QLatin1Char('\n'), 1),
              QStringLiteral("Okul Cd. 1 Çankaya"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_IL_ADI")), QStringLiteral("ÇANKAYA / ANKARA"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_ISYERI_SGK_NO")), QStringLiteral("2852201"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_TARIH")), QStringLiteral("03.11.2024"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_DUZENLEME_TARIHI")), QStringLiteral("03.11.2024"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_SAYI")), QStringLiteral("2024/5"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_ISCI_SAYISI1")), QStringLiteral("3"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_ISCI_SAYISI5")), QStringLiteral("1"));
    // The printed total is the sum of the counts set above, 3 + 1 = 4.
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_ISCI_SAYISI0")), QStringLiteral("4"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_ADI_SOYADI")), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_TCKIMLIK_NO")), QStringLiteral("12345678901"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_DOGUM_TARIHI")), QStringLiteral("05.04.2008"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_SGK_SICIL_NO")), QStringLiteral("777"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_ISE_GIRIS_TARIHI")), QStringLiteral("15.09.2024"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_UYRUK")), QStringLiteral("SY-SURİYE"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_YAKINI")),
              QStringLiteral("Adı Soyadı:Hasan Kaya / Açık Adresi:Gül Sk. 3 Ankara"));
    EXPECT_TRUE(isaretli(sayfa, QStringLiteral("TXT_ERKEK")));
    EXPECT_FALSE(isaretli(sayfa, QStringLiteral("TXT_KADIN")));
    // The window is still open, so printing itself has saved the lines. The total of 4 is again
    // not among them.
    EXPECT_EQ(dosya(IsKazasiAyarDosyasi()), QByteArray("2024/5\r\n3\r\n0\r\n0\r\n0\r\n1\r\n"));

    kurumAyarlari().gSgkIsletmeOkul = 1;
    EXPECT_EQ(metin(bas(), QStringLiteral("TXT_ISE_GIRIS_TARIHI")), QStringLiteral("01.10.2024"));

    // Through the PDF, as a reader gets it.
    const QString pdf = QDir(m_klasor.path()).filePath(QStringLiteral("kaza.pdf"));
    report::Document belge;
    belge.appendPage(bas());
    // ASSERT, because the text checks below need a written PDF to read.
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString yazi = pdfText(pdf);
    for (const char* beklenen : {"İŞ KAZASI VE MESLEK HASTALIĞI BİLDİRİM FORMU", "12345678901", "SY-SURİYE", "Ali Kaya"})
        EXPECT_TRUE(yazi.contains(QString::fromUtf8(beklenen))) << beklenen;

    // An unknown number: the student's fields empty, the typed name kept.
    k<QLineEdit>(w, QStringLiteral("TXT_OGRENCI_NO"))->setText(QStringLiteral("9999"));
    // The name is typed after the number and no look-up is called, so the page has to combine the
    // boxes as they stand with whatever student the number finds at printing.
    k<QLineEdit>(w, QStringLiteral("TXT_ADI_SOYADI"))->setText(QStringLiteral("Elle Yazılan"));
    sayfa = bas();
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_ADI_SOYADI")), QStringLiteral("Elle Yazılan"));
    for (const char* ad : {"TXT_TCKIMLIK_NO", "TXT_DOGUM_TARIHI", "TXT_SGK_SICIL_NO", "TXT_ISE_GIRIS_TARIHI",
                           "TXT_UYRUK", "TXT_YAKINI"})
        EXPECT_EQ(metin(sayfa, QString::fromLatin1(ad)), QString()) << ad;
    EXPECT_FALSE(isaretli(sayfa, QStringLiteral("TXT_ERKEK")));
    EXPECT_FALSE(isaretli(sayfa, QStringLiteral("TXT_KADIN")));
    w.reject();
}

// Tests the rule first on the bare function and then on a printed page, where the two check boxes
// must follow the student's stored code.
TEST_F(OgrenciFormlari, CinsiyetKutulariYalniz1ve2IleIsaretlenir)
{
    // Code 1 marks the male box and 2 the female one; "0", an empty text and "x" mark neither. " 2
    // " counts as 2, so spaces around the code do not matter.
    const struct {
        const char* kod;
        bool erkek, kadin;
    } durumlar[] = {{"1", true, false}, {"2", false, true}, {"0", false, false}, {"", false, false},
                    {" 2 ", false, true}, {"x", false, false}};
    for (const auto& d : durumlar) {
        const CinsiyetKutulari c = CinsiyetIsaretleri(QString::fromLatin1(d.kod));
        EXPECT_EQ(c.erkek, d.erkek) << d.kod;
        EXPECT_EQ(c.kadin, d.kadin) << d.kod;
    }
    // On the page: a student with sex code 2, then one with none.
    ogrenci(QStringLiteral("5"), QStringLiteral("Ayşe"), QStringLiteral("Er"),
            {{QStringLiteral("Ogr_Nufus_Cinsiyeti"), QStringLiteral("2")}});
    ogrenci(QStringLiteral("6"), QStringLiteral("Can"), QStringLiteral("Er"));
    Frm_IsKazasiFormu w;
    // Just the number is entered, without Enter and without a look-up call; the page still has to
    // show the data of that student, not of the one printed before.
    const auto bas = [&w](const char* no) {
        k<QLineEdit>(w, QStringLiteral("TXT_OGRENCI_NO"))->setText(QString::fromLatin1(no));
        return tekSayfa([&w] { k<QPushButton>(w, QStringLiteral("CMD_YAZDIR"))->click(); });
    };
    report::Page sayfa = bas("5");
    EXPECT_FALSE(isaretli(sayfa, QStringLiteral("TXT_ERKEK")));
    EXPECT_TRUE(isaretli(sayfa, QStringLiteral("TXT_KADIN")));
    sayfa = bas("6");
    EXPECT_FALSE(isaretli(sayfa, QStringLiteral("TXT_ERKEK")));
    EXPECT_FALSE(isaretli(sayfa, QStringLiteral("TXT_KADIN")));
    // This student has no nationality code and prints as TC-TÜRKİYE, while code 1 gave SY-SURİYE
    // in the print test above.
    EXPECT_EQ(metin(sayfa, QStringLiteral("TXT_UYRUK")), QStringLiteral("TC-TÜRKİYE"));
    w.reject();
}

// Adds a photo folder to the student fixture and inherits its clean-up, so a picker registered
// here would be removed as well.
class SaglikRaporu : public OgrenciFormlari {
protected:
    void SetUp() override
    {
        OgrenciFormlari::SetUp();
        // The photo path points into the test's own folder. It has to exist before foto() is
        // called, since QImage::save() does not create directories.
        oturum().gOgrenciResimYolu = QDir(m_klasor.path()).filePath(QStringLiteral("foto"));
        QDir().mkpath(oturum().gOgrenciResimYolu);
    }
    // Writes a small one-coloured picture under the name the program itself derives from the TC
    // number. save() picks the image format from the extension. A failing ASSERT leaves this
    // helper, not the calling test.
    void foto(const QString& tc, const char* uzanti, QColor renk)
    {
        QImage resim(30, 40, QImage::Format_RGB32);
        resim.fill(renk);
        ASSERT_TRUE(resim.save(OgrenciFotoYolu(tc, QString::fromLatin1(uzanti))));
    }
    static QString alan(const QWidget& w, const char* ad)
    {
        return k<QLineEdit>(w, QString::fromLatin1(ad))->text();
    }
};

TEST_F(SaglikRaporu, IlkKullanimMetinleriVeDosyasi)
{
    Frm_SaglikRaporu w;
    EXPECT_EQ(alan(w, "TXT_SAYI"), QString());
    EXPECT_EQ(alan(w, "TXT_KONU"), QStringLiteral("Sağlık Raporu"));
    EXPECT_EQ(alan(w, "TXT_SAGLIK_KURUMU"), QStringLiteral("..... NO'LU ASM"));
    EXPECT_EQ(alan(w, "TXT_MUAYENE_SEBEBI"), QStringLiteral("Sağlık Raporu"));
    // First use writes four lines ended by CRLF in UTF-8, beginning with the empty number; the
    // three others are the preset texts also shown in the boxes.
    EXPECT_EQ(dosya(SaglikRaporuAyarDosyasi()),
              QStringLiteral("\r\nSağlık Raporu\r\n..... NO'LU ASM\r\nSağlık Raporu\r\n").toUtf8());
    k<QLineEdit>(w, QStringLiteral("TXT_SAYI"))->setText(QStringLiteral(" 12/3 "));
    w.reject();
    // The first window still exists here, so its lines must have been saved by reject() and not by
    // its destructor. The number comes back trimmed.
    Frm_SaglikRaporu sonraki;
    EXPECT_EQ(alan(sonraki, "TXT_SAYI"), QStringLiteral("12/3"));
    sonraki.reject();
}

// Looks up several numbers in one window. After each of them the boxes and the photo must belong
// to that number alone.
TEST_F(SaglikRaporu, OgrenciAramasiOncekiOgrenciyiVeFotoyuBirakmaz)
{
    ogrenci(QStringLiteral("123"), QStringLiteral("Ali"), QStringLiteral("Kaya"),
            {{QStringLiteral("Ogr_Mernis"), QStringLiteral("12345678901")},
             {QStringLiteral("Ogr_Nufus_Dogum_Yeri"), QStringLiteral("Ankara")},
             {QStringLiteral("ogr_dogum_tarihi"), QStringLiteral("05042008")},
             {QStringLiteral("ogr_bolum_adi"), QStringLiteral("Bilişim")},
             {QStringLiteral("Ogr_Adresi1"), QStringLiteral("Gül Sokak No 3")}});
    ogrenci(QStringLiteral("77"), QStringLiteral("Can"), QStringLiteral("Er"));
    foto(QStringLiteral("12345678901"), "bmp", Qt::red);
    Frm_SaglikRaporu w;
    auto* no = k<QLineEdit>(w, QStringLiteral("TXT_OGRENCI_NO"));
    // Enters a number and presses Enter, so the look-up runs through the key handling and not by a
    // direct call.
    const auto ara = [&](const char* n) {
        no->setText(QString::fromLatin1(n));
        tus(no, Qt::Key_Return);
    };
    // "12" is the beginning of the existing "123". It must find nobody, so the number is matched
    // as a whole.
    ara("12");
    EXPECT_EQ(alan(w, "TXT_ADI_SOYADI"), QString());
    ara("123");
    EXPECT_EQ(alan(w, "TXT_ADI_SOYADI"), QStringLiteral("Ali Kaya"));
    // Birthplace and date share one box: "Ankara" and the digits 05042008 become "Ankara /
    // 05.04.2008".
    EXPECT_EQ(alan(w, "TXT_DOGUM_YERI"), QStringLiteral("Ankara / 05.04.2008"));
    EXPECT_EQ(alan(w, "TXT_ALANI"), QStringLiteral("Bilişim"));
    EXPECT_TRUE(alan(w, "TXT_ADRESI").contains(QStringLiteral("Gül Sokak No 3")));
    EXPECT_TRUE(w.fotoYolu().endsWith(QStringLiteral(".bmp")));
    EXPECT_FALSE(k<QLabel>(w, QStringLiteral("wfoto"))->pixmap().isNull());

    ara("999"); // no such student: nothing of Ali stays
    for (const char* ad : {"TXT_ADI_SOYADI", "TXT_DOGUM_YERI", "TXT_ALANI", "TXT_ADRESI"})
        EXPECT_EQ(alan(w, ad), QString()) << ad;
    EXPECT_TRUE(k<QLabel>(w, QStringLiteral("wfoto"))->pixmap().isNull());

    // Ali is loaded again so that there is a photo to remove; after the empty search above, the
    // next check would prove nothing.
    ara("123");
    ara("77"); // a student without a TC number shows no photo
    EXPECT_EQ(alan(w, "TXT_ADI_SOYADI"), QStringLiteral("Can Er"));
    EXPECT_EQ(w.fotoYolu(), QString());
    EXPECT_TRUE(k<QLabel>(w, QStringLiteral("wfoto"))->pixmap().isNull());
    w.reject();
}

// The photo is the TC number's file under any extension, the program's own ones first.
TEST_F(SaglikRaporu, FotoHerUzantiylaBulunur)
{
    const QString tc = QStringLiteral("12345678901");
    ogrenci(QStringLiteral("123"), QStringLiteral("Ali"), QStringLiteral("Kaya"),
            {{QStringLiteral("Ogr_Mernis"), tc}});
    const QDir klasor(oturum().gOgrenciResimYolu);
    // Each row lists the extensions put on disk and the one that must win. With png beside bmp the
    // bmp is taken, and with png beside jpg the jpg; "PNG" shows that the letter case of the
    // extension does not hide a file.
    const struct {
        QStringList dosyalar;
        const char* bulunan; // empty: no photo
    } durumlar[] = {
        {{QStringLiteral("png")}, "png"},
        {{QStringLiteral("PNG")}, "PNG"},
        {{QStringLiteral("jpeg")}, "jpeg"},
        {{QStringLiteral("png"), QStringLiteral("bmp")}, "bmp"},
        {{QStringLiteral("jpg"), QStringLiteral("png")}, "jpg"},
        {{}, ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dosyalar.join(u',').toStdString());
        // The folder is emptied before each row, or a bmp from an earlier row would win over the
        // files of the next one.
        for (const QString& f : klasor.entryList(QDir::Files))
            QFile::remove(klasor.filePath(f));
        for (const QString& uzanti : d.dosyalar) {
            QImage resim(30, 40, QImage::Format_RGB32);
            resim.fill(Qt::green);
            ASSERT_TRUE(resim.save(klasor.filePath(tc + u'.' + uzanti)));
        }
        Frm_SaglikRaporu w;
        k<QLineEdit>(w, QStringLiteral("TXT_OGRENCI_NO"))->setText(QStringLiteral("123"));
        w.RaporOgrenciBul();
        const QString bulunan = QString::fromLatin1(d.bulunan);
        // The path is compared exactly, so for "PNG" the extension must come back in the letter
        // case of the file on disk.
        EXPECT_EQ(w.fotoYolu(),
                  bulunan.isEmpty() ? QString() : klasor.filePath(tc + u'.' + bulunan));
        EXPECT_EQ(k<QLabel>(w, QStringLiteral("wfoto"))->pixmap().isNull(), bulunan.isEmpty());
        w.reject();
    }
}

// Follows the key chains through the boxes in both directions. Focus is set anew before each key,
// so one broken step does not disturb the checks after it.
TEST_F(SaglikRaporu, EnterAsagiVeYukariZincirleri)
{
    Frm_SaglikRaporu w;
    w.show();
    const QStringList ileri{QStringLiteral("TXT_ADI_SOYADI"), QStringLiteral("TXT_DOGUM_YERI"), QStringLiteral("TXT_ALANI"), QStringLiteral("TXT_ADRESI"), QStringLiteral("TXT_TARIH")};
    const QStringList mektup{QStringLiteral("TXT_SAYI"), QStringLiteral("TXT_KONU"), QStringLiteral("TXT_SAGLIK_KURUMU"), QStringLiteral("TXT_MUAYENE_SEBEBI")};
    // Searches for QWidget because TXT_TARIH is a date box and not a line edit like the others.
    const auto bul = [&w](const QString& ad) { return w.findChild<QWidget*>(ad); };
    for (int i = 0; i + 1 < ileri.size(); ++i) {
        bul(ileri.at(i))->setFocus();
        // The keys alternate: steps 0 and 2 use Enter, steps 1 and 3 use Down, so both keys are
        // covered by one pass over the chain.
        tus(bul(ileri.at(i)), i % 2 ? Qt::Key_Down : Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), bul(ileri.at(i + 1))) << ileri.at(i).toStdString();
    }
    for (int i = 0; i + 1 < mektup.size(); ++i) {
        bul(mektup.at(i))->setFocus();
        tus(bul(mektup.at(i)), Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), bul(mektup.at(i + 1))) << mektup.at(i).toStdString();
    }
    // Up runs back through the letter's boxes to the date; the second list starts anew at the
    // address and ends at the name.
    const QStringList geri{QStringLiteral("TXT_MUAYENE_SEBEBI"), QStringLiteral("TXT_SAGLIK_KURUMU"), QStringLiteral("TXT_KONU"), QStringLiteral("TXT_SAYI"), QStringLiteral("TXT_TARIH")};
    for (int i = 0; i + 1 < geri.size(); ++i) {
        bul(geri.at(i))->setFocus();
        tus(bul(geri.at(i)), Qt::Key_Up);
        EXPECT_EQ(w.focusWidget(), bul(geri.at(i + 1))) << geri.at(i).toStdString();
    }
    const QStringList geri2{QStringLiteral("TXT_ADRESI"), QStringLiteral("TXT_ALANI"), QStringLiteral("TXT_DOGUM_YERI"), QStringLiteral("TXT_ADI_SOYADI")};
    for (int i = 0; i + 1 < geri2.size(); ++i) {
        bul(geri2.at(i))->setFocus();
        tus(bul(geri2.at(i)), Qt::Key_Up);
        EXPECT_EQ(w.focusWidget(), bul(geri2.at(i + 1))) << geri2.at(i).toStdString();
    }
    w.reject();
}

TEST_F(SaglikRaporu, MektupPencereninDuzenlenmisMetinleriyleBasilir)
{
    // The heading lines are numbered as their labels on the page: entry 1 prints in LBL_BASLIK1
    // and entry 4 in LBL_BASLIK4.
    onayBasliklari().gBaslik[1] = QStringLiteral("T.C.");
    onayBasliklari().gBaslik[4] = QStringLiteral("Müdürlüğü");
    kurumAyarlari().gMudurAdi = QStringLiteral("Zeynep Ak");
    oturum().gDersYili = QStringLiteral("2024-2025");
    ogrenci(QStringLiteral("123"), QStringLiteral("Ali"), QStringLiteral("Kaya"),
            {{QStringLiteral("Ogr_Mernis"), QStringLiteral("12345678901")},
             {QStringLiteral("ogr_bolum_adi"), QStringLiteral("Bilişim")}});
    foto(QStringLiteral("12345678901"), "jpg", Qt::blue);
    Frm_SaglikRaporu w;
    k<QLineEdit>(w, QStringLiteral("TXT_OGRENCI_NO"))->setText(QStringLiteral("123"));
    w.RaporOgrenciBul();
    // The boxes are edited after the look-up because the look-up fills them. The letter must then
    // print "Ali Rıza Kaya" and "Elektrik", not the stored "Ali Kaya" and "Bilişim".
    k<QLineEdit>(w, QStringLiteral("TXT_ADI_SOYADI"))->setText(QStringLiteral("Ali Rıza Kaya"));
    k<QLineEdit>(w, QStringLiteral("TXT_ALANI"))->setText(QStringLiteral("Elektrik"));
    k<QLineEdit>(w, QStringLiteral("TXT_SAGLIK_KURUMU"))->setText(QStringLiteral("5 NO'LU ASM"));
    k<QLineEdit>(w, QStringLiteral("TXT_SAYI"))->setText(QStringLiteral("E-41"));
    k<QDateEdit>(w, QStringLiteral("TXT_TARIH"))->setDate(QDate(2024, 10, 1));
    const report::Page sayfa =
        tekSayfa([&w] { k<QPushButton>(w, QStringLiteral("CMD_YAZDIR"))->click(); });
    EXPECT_EQ(metin(sayfa, QStringLiteral("LBL_BASLIK1")), QStringLiteral("T.C."));
    EXPECT_EQ(metin(sayfa, QStringLiteral("LBL_BASLIK4")), QStringLiteral("Müdürlüğü"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("FLD_ADI_SOYADI")), QStringLiteral("Ali Rıza Kaya"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("LBL_SAGLIK_KURUMU")), QStringLiteral("5 NO'LU ASM"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("FLD_SAYI")), QStringLiteral("E-41"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("FLD_KONU")), QStringLiteral("Sağlık Raporu"));
    EXPECT_EQ(metin(sayfa, QStringLiteral("FLD_TARIH")), QStringLiteral("01.10.2024"));
    // The sentence draws on two sources: the school year comes from the session, the field from
    // the edited box.
    EXPECT_TRUE(metin(sayfa, QStringLiteral("LBL_GOVDE"))
                    .contains(QStringLiteral("2024-2025 öğretim yılında İş Güvenliği açısından Az Tehlikeli "
                                             "Sınıfta Elektrik Alanında")));
    EXPECT_EQ(metin(sayfa, QStringLiteral("lbl_okul_muduru")), QStringLiteral("Zeynep Ak\nOkul Müdürü"));
    const report::PageItem* resim = sayfa.find(QStringLiteral("IMG"));
    // find() hands back a pointer, so the test stops here if the page has no such item, before the
    // image is read through it.
    ASSERT_NE(resim, nullptr);
    EXPECT_FALSE(resim->image.isNull());
    // Saved by the print while the window is still open; the edited health institution is
    // remembered, the student's data is not.
    EXPECT_EQ(dosya(SaglikRaporuAyarDosyasi()),
              QStringLiteral("E-41\r\nSağlık Raporu\r\n5 NO'LU ASM\r\nSağlık Raporu\r\n").toUtf8());
    w.reject();
}

} // namespace
} // namespace nuvri::test

namespace nuvri::test {
namespace {

TEST_F(SaglikRaporu, TabFormunSirasiniIzler)
{
    Frm_SaglikRaporu w;
    // The full Tab order of the form. Each neighbouring pair is checked, so a widget slipped in
    // between two of them shows up under the name of the first.
    const QStringList sira{QStringLiteral("TXT_OGRENCI_NO"), QStringLiteral("CMD_SEC"), QStringLiteral("TXT_ADI_SOYADI"),
                           QStringLiteral("TXT_DOGUM_YERI"), QStringLiteral("TXT_ALANI"), QStringLiteral("TXT_ADRESI"),
                           QStringLiteral("TXT_TARIH"), QStringLiteral("TXT_SAYI"), QStringLiteral("TXT_KONU"),
                           QStringLiteral("TXT_SAGLIK_KURUMU"), QStringLiteral("TXT_MUAYENE_SEBEBI"),
                           QStringLiteral("CMD_YAZDIR"), QStringLiteral("CMD_CIKIS")};
    for (int i = 0; i + 1 < sira.size(); ++i) {
        QWidget* kutu = w.findChild<QWidget*>(sira.at(i));
        // Qt's focus chain also holds widgets that Tab passes over, such as labels. Those with
        // NoFocus and the inner parts of the current box are skipped until the next real stop is
        // reached.
        QWidget* sonraki = kutu->nextInFocusChain();
        // The date box's own line edit lies inside it.
        while (sonraki && (sonraki->focusPolicy() == Qt::NoFocus || kutu->isAncestorOf(sonraki)))
            sonraki = sonraki->nextInFocusChain();
        EXPECT_EQ(sonraki, w.findChild<QWidget*>(sira.at(i + 1))) << sira.at(i).toStdString();
    }
    w.reject();
}

} // namespace
} // namespace nuvri::test
