// The workplace introduction and information forms: their record files against bytes written
// out by hand, the texts' limits, the workplace grid and the pages.
#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/Cp1254.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/workplaces/IsletmeFormTestOrtami.h"
#include "workplaces/forms/Frm_IsletmeBilgiFormu.h"
#include "workplaces/forms/Frm_IsletmeTanitimFormu.h"
#include "workplaces/forms/HatirlananMetinler.h"
#include "workplaces/forms/IsletmeFormRaporlari.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace nuvri::test {
namespace {

// One record as the file holds it: the count, low byte first, the text, zero bytes to 3000.
QByteArray kayit(const QByteArray& metin)
{
    // The count takes two bytes, so 2998 (0x0BB6) is written as B6 0B and "1" as 01 00 31 followed
    // by 2997 zero bytes. The text must not exceed 2998 bytes, because with the two count bytes
    // that already fills the 3000 of a record.
    QByteArray k;
    k.append(char(metin.size() & 0xFF)).append(char(metin.size() >> 8)).append(metin);
    return k + QByteArray(3000 - k.size(), '\0');
}

// The fixture the form tests share: it adds students tied to a workplace, the note box of a window
// and the texts of the messages shown so far to the year database and file helpers of its base.
class IsletmeFormlari : public IsletmeFormTestOrtami {
protected:
    // A student belongs to a workplace through the workplace's name alone, so the name given here
    // has to match the one passed to isletme(). The students differ only in their number.
    void calisan(const QString& no, const QString& isletmeAdi)
    {
        ogrenci(no, QStringLiteral("Ali"), QStringLiteral("Kaya"),
                {{QStringLiteral("Ogr_calistigi_isyerinin_adi"), isletmeAdi}});
    }
    static QPlainTextEdit* aciklama(const QWidget& w)
    {
        return k<QPlainTextEdit>(w, QStringLiteral("TXT_ACIKLAMA"));
    }
    // Gives the message texts in the order they were recorded, so last() is the newest. Inside the
    // loop the name kayit means a recorded message and hides the function that builds a file
    // record.
    QStringList uyarilar() const
    {
        QStringList m;
        for (const auto& kayit : m_dialoglar.messages())
            m << kayit.message.text;
        return m;
    }
};

// Takes the record functions without a window: first the longest text that fits, written and read
// back, then one byte too many, then characters with and without a place in the code page.
TEST_F(IsletmeFormlari, KayitDosyasiSinirdakiMetniTutarFazlasiniVeYabanciKarakteriReddeder)
{
    const QString yol = ProgramDosyasi(QStringLiteral("kayit.ini"));
    // 2998 bytes of Turkish letters: one byte each in Windows-1254.
    const QString uzun = QStringLiteral("ğşİıÇö").repeated(500).left(2996) + QStringLiteral("\r\n");
    // Six letters repeated 500 times make 3000, cut to 2996, and the line break adds two: 2998,
    // the most a record holds. The limit checks below mean nothing if this length is off, so the
    // test stops here.
    ASSERT_EQ(toCp1254(uzun).size(), 2998);
    // An empty string means that every text fits. The second list names the texts, in the same
    // order, for use in the error message.
    EXPECT_EQ(KayitMetinleriHatasi({QStringLiteral("3"), uzun}, {QStringLiteral("a"), QStringLiteral("b")}), QString());
    ASSERT_TRUE(KayitlariYaz(yol, {QStringLiteral("3"), uzun}));
    // The records stand one after another without a separator, so the second one begins at byte
    // 3000 and the file is 6000 bytes long.
    EXPECT_EQ(dosya(yol), kayit("3") + kayit(toCp1254(uzun)));
    EXPECT_EQ(KayitOku(yol, 1), QStringLiteral("3"));
    EXPECT_EQ(KayitOku(yol, 2), uzun);
    // Records are counted from 1. The third would start at the end of this two-record file, and
    // reading it gives an empty text.
    EXPECT_EQ(KayitOku(yol, 3), QString());

    // One more letter makes 2999 bytes. The message has to tell the user both which text is too
    // long and what the limit is.
    const QString hata = KayitMetinleriHatasi({uzun + QStringLiteral("x")}, {QStringLiteral("Açıklama")});
    EXPECT_TRUE(hata.contains(QStringLiteral("Açıklama"))) << hata.toStdString();
    EXPECT_TRUE(hata.contains(QStringLiteral("2998"))) << hata.toStdString();
    // The euro sign has a byte in Windows-1254 but the sum sign has none. The next check, with the
    // euro sign alone, shows that only the sum sign causes the refusal.
    EXPECT_FALSE(KayitMetinleriHatasi({QStringLiteral("€ ve ∑")}, {QStringLiteral("Açıklama")}).isEmpty());
    EXPECT_EQ(KayitMetinleriHatasi({QStringLiteral("€ tamam")}, {QStringLiteral("Açıklama")}), QString());
}

// Follows one record file through three windows in turn. Each of the first two is closed and
// destroyed before the next opens, so what a later window shows can only come from the file.
TEST_F(IsletmeFormlari, BilgiFormuIlkAcilistaBosKayitlarVeTasarimMetniSonraSaklanani)
{
    const QString yol = IsletmeBilgiDosyasi();
    QString tasarim;
    {
        Frm_IsletmeBilgiFormu w;
        // Opening the form is enough to create the file, with page count 1 and an empty text,
        // although the box already shows the design text. That text reaches the file only when the
        // window is left.
        EXPECT_EQ(dosya(yol), kayit("1") + kayit(""));
        EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("TXT_SAYFA_SAYISI"))->text(), QStringLiteral("1"));
        tasarim = aciklama(w)->toPlainText();
        EXPECT_TRUE(tasarim.startsWith(QStringLiteral("\n       6764 Sayılı Kanun gereği:")));
        EXPECT_TRUE(tasarim.endsWith(QStringLiteral("olarak doldurulması gerekmektedir.\n")));
        EXPECT_EQ(tasarim.count(QLatin1Char('\n')), 9);
        k<QPushButton>(w, QStringLiteral("CMD_CIKIS"))->click();
        EXPECT_FALSE(w.isVisible());
    }
    // The edit box separates lines with a bare line feed while the file holds CR LF. The
    // conversion works on a copy, since replace() changes the string in place and the design text
    // is compared again below.
    QString crlf = tasarim;
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    EXPECT_EQ(dosya(yol), kayit("1") + kayit(toCp1254(crlf)));
    {
        Frm_IsletmeBilgiFormu w;
        EXPECT_EQ(aciklama(w)->toPlainText(), tasarim);
        aciklama(w)->clear();
        k<QLineEdit>(w, QStringLiteral("TXT_SAYFA_SAYISI"))->setText(QStringLiteral("3"));
        // Leaving through reject() saves just as the exit button does, and an emptied note is
        // saved as an empty record.
        w.reject();
    }
    EXPECT_EQ(dosya(yol), kayit("3") + kayit(""));
    Frm_IsletmeBilgiFormu w;
    // An empty text in a file that was already there stays empty. The design text comes back only
    // when there was no file, otherwise a user could never remove the note.
    EXPECT_EQ(aciklama(w)->toPlainText(), QString());
    EXPECT_EQ(k<QLineEdit>(w, QStringLiteral("TXT_SAYFA_SAYISI"))->text(), QStringLiteral("3"));

    // A text a record cannot hold: told, the window stays and the file keeps the old text.
    w.show();
    aciklama(w)->setPlainText(QStringLiteral("Toplam 5 € değil ∑"));
    w.reject();
    // This says something only because the window was shown first: a window that was never shown
    // is not visible whether or not closing was refused.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(dosya(yol), kayit("3") + kayit(""));
    ASSERT_FALSE(uyarilar().isEmpty());
    EXPECT_TRUE(uyarilar().last().contains(QStringLiteral("Sayfa sonu açıklaması")));
    // 2999 one-byte letters are one over the limit. Printing checks the text too, so no preview
    // may appear and the newest message names the limit.
    aciklama(w)->setPlainText(QString(2999, QLatin1Char('a')));
    EXPECT_TRUE(GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("CMD_YAZDIR"))->click(); }).isEmpty());
    EXPECT_TRUE(uyarilar().last().contains(QStringLiteral("2998")));
    // The text has to fit again before the last reject(), which would otherwise be refused like
    // the one above.
    aciklama(w)->clear();
    w.reject();
}

TEST_F(IsletmeFormlari, BilgiFormuSayfaSayisiKadarAyniSayfa)
{
    // An empty count is treated like zero and gives a document without pages, not an error.
    const struct {
        const char* sayfa;
        int beklenen;
    } durumlar[] = {{"0", 0}, {"", 0}, {"3", 3}, {"1", 1}};
    for (const auto& d : durumlar) {
        // Each case gets its own handler and its own run of the layout, so no page counter carries
        // over from the case before.
        AR_IsletmeBilgiFormu isleyici(QString::fromLatin1(d.sayfa), QStringLiteral("Satır 1\r\nSatır 2"));
        const report::Document belge =
            BaskiDuzenleri(QStringLiteral("workplaces")).calistir(QStringLiteral("AR_IsletmeBilgiFormu"), &isleyici);
        ASSERT_EQ(belge.pageCount(), d.beklenen) << d.sayfa;
        for (int i = 0; i < belge.pageCount(); ++i) {
            EXPECT_EQ(metin(belge.page(i), QStringLiteral("LBL_ACIKLAMA")), QStringLiteral("Satır 1\r\nSatır 2"));
            // Every page is compared with the first, so a text that changed from page to page
            // would show up here.
            EXPECT_EQ(belge.page(i).texts(), belge.page(0).texts());
        }
    }
    // The page count box takes digits only.
    Frm_IsletmeBilgiFormu w;
    auto* sayi = k<QLineEdit>(w, QStringLiteral("TXT_SAYFA_SAYISI"));
    sayi->clear();
    // The text goes in as single key events, because setText() would bypass the handling of typed
    // keys. The letter and the comma are dropped, and "1a2,34" leaves "1234".
    yaz(sayi, QStringLiteral("1a2,34"));
    EXPECT_EQ(sayi->text(), QStringLiteral("1234"));
    w.reject();
}

TEST_F(IsletmeFormlari, TanitimFormuIsletmeleriTipveKatkiIleBasar)
{
    // BETA is stored before ALFA, so the grid order checked below has to come from sorting. Its
    // type "0" and contribution flag 0 are the opposite of ALFA's, which lets the pages show both
    // sides of each pair of boxes.
    isletme(QStringLiteral("BETA LTD"),
            {{QStringLiteral("K_isletme_Tipi"), QStringLiteral("0")},
             {QStringLiteral("K_KatkiPayiIstemiyor"), 0},
             {QStringLiteral("K_isveren_vekili"), QStringLiteral("Veli Demir")},
             {QStringLiteral("K_Telefon"), QStringLiteral("0312 111 22 33")},
             {QStringLiteral("K_BankaID"), 9907}});
    kurum().execute(QStringLiteral("INSERT INTO Bankalar (Banka_ID, Banka_Adi, Banka_Subesi) "
                                   "VALUES (9907, 'ZİRAAT', 'KIZILAY')"));
    isletme(QStringLiteral("ALFA AŞ"),
            {{QStringLiteral("K_isletme_Tipi"), QStringLiteral("1")},
             {QStringLiteral("K_KatkiPayiIstemiyor"), 1}});
    // GAMA gets no student and no other column, so it stays out of the grid until workplaces
    // without students are asked for.
    isletme(QStringLiteral("GAMA"));
    calisan(QStringLiteral("1"), QStringLiteral("BETA LTD"));
    calisan(QStringLiteral("2"), QStringLiteral("BETA LTD"));
    calisan(QStringLiteral("3"), QStringLiteral("ALFA AŞ"));

    const QString yol = IsletmeTanitimDosyasi();
    Frm_IsletmeTanitimFormu w;
    // This form's file holds a single record, the note; there is no page count in front of it as
    // in the information form.
    EXPECT_EQ(dosya(yol), kayit(""));
    grid::SpreadGrid& g = *w.SPR_ISLETME();
    // Two of the three workplaces have students. Column 1 is the print mark, set to begin with,
    // column 2 the name and column 3 the number of students, two for BETA.
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("ALFA AŞ"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("BETA LTD"));
    EXPECT_EQ(g.text(2, 3), QStringLiteral("2"));
    EXPECT_EQ(g.text(1, 1), QStringLiteral("1"));
    k<QCheckBox>(w, QStringLiteral("CHK_OGRENCI_OLMAYAN_ISLETMELER"))->click();
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(3, 2), QStringLiteral("GAMA"));
    // Takes the mark off GAMA again. The grid keeps three rows but only two pages may be printed.
    g.setText(3, 1, QStringLiteral("0"));

    aciklama(w)->setPlainText(QStringLiteral("Değişen açıklama\nikinci satır"));
    const auto belgeler =
        GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("CMD_YAZDIR"))->click(); });
    // Printing stores the changed note before the window is closed, with the line feed of the box
    // turned into CR LF.
    EXPECT_EQ(dosya(yol), kayit(toCp1254(QStringLiteral("Değişen açıklama\r\nikinci satır"))));
    ASSERT_EQ(belgeler.size(), 1);
    // This is a reference into the list of captured documents, as the pages below are into the
    // document, so the list must stay alive to the end of the test.
    const report::Document& belge = belgeler.front();
    ASSERT_EQ(belge.pageCount(), 2);
    const report::Page& alfa = belge.page(0);
    const report::Page& beta = belge.page(1);
    EXPECT_EQ(metin(alfa, QStringLiteral("FLD_ISYERI_ADI")), QStringLiteral("ALFA AŞ"));
    // Type "1" ticks the public box and "0" the private one. Both boxes are checked on each page,
    // so a page with both or neither ticked fails.
    EXPECT_TRUE(isaretli(alfa, QStringLiteral("CHK_KAMU")));
    EXPECT_FALSE(isaretli(alfa, QStringLiteral("CHK_OZEL")));
    EXPECT_TRUE(isaretli(alfa, QStringLiteral("CHK_KATKI_PAYI_ISTEMIYOR")));
    EXPECT_FALSE(isaretli(alfa, QStringLiteral("CHK_KATKI_PAYI_ISTIYOR")));
    EXPECT_EQ(metin(beta, QStringLiteral("FLD_ISYERI_ADI")), QStringLiteral("BETA LTD"));
    EXPECT_TRUE(isaretli(beta, QStringLiteral("CHK_OZEL")));
    EXPECT_FALSE(isaretli(beta, QStringLiteral("CHK_KAMU")));
    EXPECT_TRUE(isaretli(beta, QStringLiteral("CHK_KATKI_PAYI_ISTIYOR")));
    EXPECT_EQ(metin(beta, QStringLiteral("FLD_ISVEREN_VEKILI")), QStringLiteral("Veli Demir"));
    EXPECT_EQ(metin(beta, QStringLiteral("FLD_OGRENCI_SAYISI")), QStringLiteral("2"));
    EXPECT_EQ(metin(beta, QStringLiteral("FLD_TELEFON")), QStringLiteral("0312 111 22 33"));
    // The workplace stores only the bank's number, 9907. Name and branch come from the bank row
    // with that number in the institution database.
    EXPECT_EQ(metin(beta, QStringLiteral("FLD_BANKA_ADI")), QStringLiteral("ZİRAAT"));
    EXPECT_EQ(metin(beta, QStringLiteral("FLD_BANKA_SUBESI")), QStringLiteral("KIZILAY"));
    EXPECT_EQ(metin(alfa, QStringLiteral("FLD_OGRENCI_SAYISI")), QStringLiteral("1"));
    // Without a bank the item is still on the page with an empty text. A missing item would give
    // "-" and fail here.
    EXPECT_EQ(metin(alfa, QStringLiteral("FLD_BANKA_ADI")), QString());
    EXPECT_TRUE(metin(beta, QStringLiteral("LBL_ACIKLAMA")).contains(QStringLiteral("ikinci satır")));

    const QString pdf = QDir(m_klasor.path()).filePath(QStringLiteral("tanitim.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString yazi = pdfText(pdf);
    // The document is also read back from a written PDF, which shows that the texts are really
    // drawn and not just present in the page model.
    for (const char* beklenen : {"İŞLETME TANITIM FORMU", "BETA LTD", "Veli Demir", "DEVLET KATKI PAYI", "ikinci satır"})
        EXPECT_TRUE(yazi.contains(QString::fromUtf8(beklenen))) << beklenen;
    w.reject();
    Frm_IsletmeTanitimFormu sonraki;
    EXPECT_EQ(aciklama(sonraki)->toPlainText(), QStringLiteral("Değişen açıklama\nikinci satır"));
    sonraki.reject();
}

} // namespace
} // namespace nuvri::test

#include "workplaces/forms/Frm_IsletmeBelirlemeKomisyonTutanagi.h"

namespace nuvri::test {
namespace {

// Covers the member list of the commission form: what happens to files left under two older names,
// when the list is saved, and what an unreadable file leads to.
TEST_F(IsletmeFormlari, KomisyonUyeleriCikistaSaklanirEskiDosyalarSilinir)
{
    const QString eski1 = ProgramDosyasi(QStringLiteral("IsletmeBelirlemeKomisyonOnay.ss3"));
    const QString eski2 = ProgramDosyasi(QStringLiteral("IsletmeBelirlemeKomisyonOnayi.ss3"));
    {
        // An older file: deleted, its members not taken over.
        grid::SpreadGrid eski;
        // This file is a valid grid with a member in it, while the other one is unreadable. Both
        // must go, so deletion cannot depend on being able to load the file.
        eski.setMaxCols(12);
        eski.setMaxRows(2);
        eski.setText(1, 1, QStringLiteral("Eski Üye"));
        ASSERT_TRUE(eski.saveToFile(eski2));
        dosyaYaz(eski1, "bozuk");
    }
    {
        Frm_IsletmeBelirlemeKomisyonTutanagi w;
        EXPECT_FALSE(QFile::exists(eski1));
        EXPECT_FALSE(QFile::exists(eski2));
        EXPECT_EQ(w.SPR_ONAYLAR()->text(1, 1), QString());
        w.SPR_ONAYLAR()->setText(1, 1, QStringLiteral("Ayşe Öztürk"));
        w.SPR_ONAYLAR()->setText(2, 1, QStringLiteral("Müdür Yardımcısı"));
        // The trailing space is deliberate: the list is saved and loaded exactly as typed, and
        // only printing trims it. The twelfth column is the last one, so the far edge of the grid
        // is covered too.
        w.SPR_ONAYLAR()->setText(1, 12, QStringLiteral("Can Er "));
        // Printing does not save them.
        GosterilenOnizlemeler([&w] { w.Yazdir(); });
        // The new list file must not exist yet. It appears only through the exit button below,
        // which the next window then depends on.
        EXPECT_FALSE(QFile::exists(KomisyonUyeleriDosyasi()));
        k<QPushButton>(w, QStringLiteral("CMD_CIKIS"))->click();
    }
    {
        Frm_IsletmeBelirlemeKomisyonTutanagi w;
        EXPECT_EQ(w.SPR_ONAYLAR()->text(1, 1), QStringLiteral("Ayşe Öztürk"));
        EXPECT_EQ(w.SPR_ONAYLAR()->text(2, 1), QStringLiteral("Müdür Yardımcısı"));
        EXPECT_EQ(w.SPR_ONAYLAR()->text(1, 12), QStringLiteral("Can Er "));
        w.reject();
    }
    // A file that cannot be read as a grid leaves the members empty.
    dosyaYaz(KomisyonUyeleriDosyasi(), "bu bir tablo değil");
    Frm_IsletmeBelirlemeKomisyonTutanagi w;
    for (int sutun = 1; sutun <= 12; ++sutun)
        EXPECT_EQ(w.SPR_ONAYLAR()->text(1, sutun), QString());
    w.reject();
}

// Prints three workplaces with the middle one unmarked and compares the rows, the twelve members
// and the decision text with what was entered.
TEST_F(IsletmeFormlari, KomisyonTutanagiIsaretliIsletmeleriBosluksuzNumaralar)
{
    oturum().gDersYili = QStringLiteral("2024-2025");
    isletme(QStringLiteral("ALFA"), {{QStringLiteral("K_Adresi1"), QStringLiteral("Kızılay Cd. 5")}});
    isletme(QStringLiteral("BETA"));
    isletme(QStringLiteral("GAMA"), {{QStringLiteral("K_Adresi1"), QStringLiteral("Sanayi Sit. 9")}});
    Frm_IsletmeBelirlemeKomisyonTutanagi w;
    grid::SpreadGrid& g = *w.SPR_ISLETME();
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("1"));
    // With BETA unmarked, GAMA stands in grid row 3 but is printed as number 2. The numbers count
    // printed rows, not grid rows.
    g.setText(2, 1, QStringLiteral("0"));
    // Row 1 holds the names and row 2 the titles, one member to a column. The spaces around each
    // name must be gone on the page: " Üye 3 " prints as "Üye 3".
    for (int i = 1; i <= 12; ++i) {
        w.SPR_ONAYLAR()->setText(1, i, QStringLiteral(" Üye %1 ").arg(i));
        w.SPR_ONAYLAR()->setText(2, i, QStringLiteral("Ünvan %1").arg(i));
    }
    const auto belgeler = GosterilenOnizlemeler([&w] { w.Yazdir(); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.front();
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& sayfa = belge.page(0);
    QStringList satirlar;
    for (const report::PageItem* sira : sayfa.findAll(QStringLiteral("FLD_SIRA")))
        satirlar << sira->text;
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    QStringList adlar;
    for (const report::PageItem* ad : sayfa.findAll(QStringLiteral("FLD_ISLETME_ADI")))
        adlar << ad->text;
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("ALFA"), QStringLiteral("GAMA")}));
    EXPECT_TRUE(sayfa.findAll(QStringLiteral("FLD_ISLETME_ADRESI")).back()->text.contains(QStringLiteral("Sanayi Sit. 9")));
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(metin(sayfa, QStringLiteral("FLD_ONAY_ADI_%1").arg(i)), QStringLiteral("Üye %1").arg(i));
        EXPECT_EQ(metin(sayfa, QStringLiteral("FLD_ONAY_UNVANI_%1").arg(i)), QStringLiteral("Ünvan %1").arg(i));
    }
    EXPECT_EQ(metin(sayfa, QStringLiteral("LBL_KRITER_2")), metin(sayfa, QStringLiteral("LBL_KRITER_1")));
    // The school year comes from the session value set at the start of the test and lands in the
    // middle of the decision sentence.
    EXPECT_TRUE(metin(sayfa, QStringLiteral("LBL_KARAR")).contains(QStringLiteral("işletmelerde 2024-2025 Eğitim Öğretim yılı")));

    const QString pdf = QDir(m_klasor.path()).filePath(QStringLiteral("komisyon.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString yazi = pdfText(pdf);
    for (const char* beklenen : {"İŞLETME BELİRLEME KOMİSYON TUTANAĞI", "Sıra No", "GAMA", "Üye 12", "Ünvan 7"})
        EXPECT_TRUE(yazi.contains(QString::fromUtf8(beklenen))) << beklenen;
    EXPECT_FALSE(yazi.contains(QStringLiteral("BETA")));
    w.reject();
}

} // namespace
} // namespace nuvri::test

#include "workplaces/forms/frm_isletmeuygunluk.h"

namespace nuvri::test {
namespace {

// Adds students with a coordinator and a way to capture the printed reports. Tests of this form
// use it because the grid takes its coordinator column from the students.
class UygunlukTutanagi : public IsletmeFormlari {
protected:
    void koordinatorlu(const QString& no, const QString& isletmeAdi, const QString& koordinator)
    {
        ogrenci(no, QStringLiteral("Ali"), QStringLiteral("Kaya"),
                {{QStringLiteral("Ogr_calistigi_isyerinin_adi"), isletmeAdi},
                 {QStringLiteral("Ogr_Koordinator_Ogretmen"), koordinator}});
    }
    // Prints and returns the one document shown. ASSERT_EQ cannot be used in a function that
    // returns a value, so a wrong count is only recorded, and value(0) then gives an empty
    // document where front() would read past an empty list.
    static report::Document tutanaklar(frm_isletmeuygunluk& w)
    {
        const auto belgeler = GosterilenOnizlemeler([&w] { w.TutanakListe(); });
        EXPECT_EQ(belgeler.size(), 1);
        return belgeler.value(0);
    }
};

// Joins students to workplaces by name although the spelling differs, then follows the joined rows
// from the grid to the pages and the PDF.
TEST_F(UygunlukTutanagi, OgrencileriOlanIsletmelerBuyukKucukVeBosluktanBagimsizBirlesir)
{
    isletme(QStringLiteral("ŞAHİN LTD"),
            {{QStringLiteral("K_isveren_vekili"), QStringLiteral("Veli Şahin")},
             {QStringLiteral("K_Adresi1"), QStringLiteral("Organize Sanayi")},
             {QStringLiteral("K_Telefon"), QStringLiteral("0312 000 00 00")}});
    isletme(QStringLiteral("ARI AŞ"));
    isletme(QStringLiteral("BOŞ İŞLETME"));
    // The student's entry differs from "ŞAHİN LTD" in case and by a trailing space. Matching them
    // needs Turkish case rules, where İ pairs with i. The grid shows the student's spelling
    // without the space.
    koordinatorlu(QStringLiteral("1"), QStringLiteral("şahin ltd "), QStringLiteral("Ayşe Demir"));
    // The coordinator who must win is neither the first nor the last one stored. Ordered by plain
    // character codes Ömer would come after Zeki, since Ö has a higher code than Z, so the result
    // also depends on the alphabet used.
    koordinatorlu(QStringLiteral("2"), QStringLiteral("şahin ltd "), QStringLiteral("Zeki Çelik"));
    koordinatorlu(QStringLiteral("3"), QStringLiteral("şahin ltd "), QStringLiteral("Ömer Ak"));
    koordinatorlu(QStringLiteral("4"), QStringLiteral("ARI AŞ"), QStringLiteral("Can Er"));
    // A blank workplace name and a name without a workplace record must add no row. Six students
    // and three workplaces therefore come down to two rows.
    koordinatorlu(QStringLiteral("5"), QStringLiteral("  "), QStringLiteral("Kimse"));
    koordinatorlu(QStringLiteral("6"), QStringLiteral("KAYITSIZ YER"), QStringLiteral("Kimse"));
    // The settings table is emptied first, so the row inserted next is the only one that can
    // supply the district name. Its outer spaces must not reach the heading.
    yilSql(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    yilSql(QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_ilce_adi) VALUES (1, ' ÇANKAYA ')"));

    frm_isletmeuygunluk w;
    grid::SpreadGrid& g = *w.spr_tutanak();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("ARI AŞ"));
    EXPECT_EQ(g.text(2, 1), QStringLiteral("şahin ltd"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("Veli Şahin"));
    // The coordinator that sorts last in the Turkish alphabet.
    EXPECT_EQ(g.text(2, 3), QStringLiteral("Zeki Çelik"));
    EXPECT_EQ(g.text(2, 4), QStringLiteral("Organize Sanayi"));
    EXPECT_EQ(g.text(2, 5), QStringLiteral("0312 000 00 00"));

    const report::Document belge = tutanaklar(w);
    // One page is printed for each grid row, in grid order, so page 0 is ARI AŞ and page 1 şahin
    // ltd.
    ASSERT_EQ(belge.pageCount(), 2);
    EXPECT_EQ(metin(belge.page(0), QStringLiteral("fld_isyeri")), QStringLiteral("ARI AŞ"));
    EXPECT_EQ(metin(belge.page(0), QStringLiteral("fld_koor")), QStringLiteral("Can Er"));
    EXPECT_EQ(metin(belge.page(1), QStringLiteral("fld_isveren")), QStringLiteral("Veli Şahin"));
    EXPECT_EQ(metin(belge.page(1), QStringLiteral("lbl_kaymakam")), QStringLiteral("ÇANKAYA KAYMAKAMLIĞI"));
    EXPECT_EQ(metin(belge.page(1), QStringLiteral("LBL_SORU_8")),
              QStringLiteral("İşletmede sağlık ve güvenlik koşulları tam olarak sağlanıyor mu?"));
    const QString pdf = QDir(m_klasor.path()).filePath(QStringLiteral("tutanak.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString yazi = pdfText(pdf);
    for (const char* beklenen : {"EĞİTİME UYGUNLUĞU TUTANAĞI", "ÇANKAYA KAYMAKAMLIĞI", "şahin ltd", "Zeki Çelik", "HAYIR"})
        EXPECT_TRUE(yazi.contains(QString::fromUtf8(beklenen))) << beklenen;
}

// Covers the two empty cases together: no workplace has a student, and the settings table has no
// row.
TEST_F(UygunlukTutanagi, IsletmeYokkenBosSayfaAyarSatiriYokkenYalnizKaymakamlik)
{
    isletme(QStringLiteral("ÖĞRENCİSİZ"));
    yilSql(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    frm_isletmeuygunluk w;
    // The grid keeps one blank row when nothing is listed, and that row is printed as a single
    // page with empty fields.
    ASSERT_EQ(w.spr_tutanak()->maxRows(), 1);
    const report::Document belge = tutanaklar(w);
    ASSERT_EQ(belge.pageCount(), 1);
    for (const char* ad : {"fld_isyeri", "fld_isveren", "fld_koor", "fld_adres", "fld_telefon"})
        EXPECT_EQ(metin(belge.page(0), QString::fromLatin1(ad)), QString()) << ad;
    // The heading is the district, a space and the office. With no district the space in front
    // remains, and the expected text includes it.
    EXPECT_EQ(metin(belge.page(0), QStringLiteral("lbl_kaymakam")), QStringLiteral(" KAYMAKAMLIĞI"));
}

} // namespace
} // namespace nuvri::test

namespace nuvri::test {
namespace {

// The design text must be saved by the first print even if the user never touches the box.
TEST_F(IsletmeFormlari, TanitimFormuTasarimMetniIlkBaskidaSaklanir)
{
    QString tasarim;
    {
        Frm_IsletmeTanitimFormu w;
        tasarim = aciklama(w)->toPlainText();
        // The space before the last line break belongs to the text. It is compared exactly here
        // and goes into the file as well.
        EXPECT_EQ(tasarim, QStringLiteral("Bu form, işletme hakkında bilgi vermek amaçlıdır.\n"
                                          "Bilgilerde yanlışlık veya değişiklik varsa, okul yetkililerine bilgi veriniz. \n"));
        GosterilenOnizlemeler([&w] { k<QPushButton>(w, QStringLiteral("CMD_YAZDIR"))->click(); });
        // replace() changes the string it is called on, so a copy is converted and the design text
        // stays as it was for the comparison with the second window.
        QString crlf = tasarim;
        EXPECT_EQ(dosya(IsletmeTanitimDosyasi()), kayit(toCp1254(crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n")))));
        w.reject();
    }
    Frm_IsletmeTanitimFormu w;
    EXPECT_EQ(aciklama(w)->toPlainText(), tasarim);
    w.reject();
}

// Without the workplace table the list query fails while the window is being built. The window
// must still open, with one row, and report the failure.
TEST_F(UygunlukTutanagi, OkunamayanListeHataIleBildirilir)
{
    yilSql(QStringLiteral("DROP TABLE isletme_Bilgisi"));
    frm_isletmeuygunluk w;
    EXPECT_EQ(w.spr_tutanak()->maxRows(), 1);
    ASSERT_FALSE(m_dialoglar.messages().empty());
    // Only the start of the message is fixed; the rest is left open, so the test does not depend
    // on the wording of the database error.
    EXPECT_TRUE(m_dialoglar.messages().back().message.text.startsWith(QStringLiteral("Hata oluştu: ")));
    EXPECT_EQ(m_dialoglar.messages().back().message.icon, ui::Icon::Critical);
}

} // namespace
} // namespace nuvri::test
