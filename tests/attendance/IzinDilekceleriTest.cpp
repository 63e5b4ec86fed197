// The two leave petitions on the page model and through pdftotext: addressee by option,
// parent block, date range, reason, the record window's boxes, students not found.
#include "attendance/lists/IzinDilekceleri.h"
#include "attendance/lists/KayitDilekcesi.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "attendance/DevamsizlikPencereleri.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "tests/attendance/DevamTestOrtami.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test {
namespace {

// Runs the two petition handlers over their embedded layouts and checks the text that lands on the
// page. The fixture stores the students, one workplace card and the school's names that the pages
// draw on. Pages are reached in three ways: from ticked rows of a student grid, from the boxes of
// a widget standing in for the record window, and from an inputs structure filled by hand. The
// checks then read page items by control name, and the last case also reads the text of the
// written PDF.
class IzinDilekceleri : public DevamTestOrtami {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        OgrenciTanimi ali = kisi(QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("Kaya"),
                                 QStringLiteral("11111111110"));
        ogrenciEkle(ali);
        // The parent's name is written straight into the row, so the student must be added first.
        // TRIM lets the number match whether or not the column is padded.
        sql(QStringLiteral("UPDATE OgrenciBilgisi SET ogr_veli_adi = 'Hasan', ogr_veli_soyadi = 'Kaya' "
                           "WHERE TRIM(Ogr_Numarasi) = '101'"));
        ogrenciEkle(kisi(QStringLiteral("102"), QStringLiteral("Cem"), QStringLiteral("Ak"),
                         QStringLiteral("22222222220"), QStringLiteral("12-B")));
        sql(QStringLiteral("UPDATE isletme_Bilgisi SET K_Telefon = '0312 444 55 66', K_EMail = 'beta@ornek.com', "
                           "K_isveren_vekili = 'Veli Usta', K_egitim_Sorumlusu = 'Ayten Eğitici' WHERE K_Adi = ?"),
            {ali.isyeri});
        // The update above changes nothing when the workplace has no card yet, so the count
        // decides whether one is inserted. Either way the card ends with the same phone, e-mail,
        // representative and trainer.
        if (deger(QStringLiteral("SELECT COUNT(*) FROM isletme_Bilgisi WHERE K_Adi = ?"), {ali.isyeri}).toInt() == 0)
            sql(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Telefon, K_EMail, K_isveren_vekili, "
                               "K_egitim_Sorumlusu) VALUES (?, '0312 444 55 66', 'beta@ornek.com', 'Veli Usta', "
                               "'Ayten Eğitici')"),
                {ali.isyeri});
        m_isyeri = ali.isyeri;
        oturum().gOkulAdi = QStringLiteral("Merkez MTAL");
        kurumAyarlari().gMudurAdi = QStringLiteral("Zeki Müdür");
        onayBasliklari().gOnayOkulAdi.clear();
    }

    // The report works on the caller's handler through a pointer, so handler and run share one
    // state. The handler only has to outlive this call, since the finished document is returned.
    static report::Document calistir(const QString& ad, report::ReportHandler& isleyici)
    {
        report::Report r(GomuluRaporDuzeni(QStringLiteral("attendance"), ad), &isleyici);
        return r.run();
    }
    // Gives an empty text both for an item that is not on the page and for one printed empty.
    // Where that difference matters, use gorunur.
    static QString alan(const report::Page& s, const char* ad)
    {
        const report::PageItem* o = s.find(QString::fromLatin1(ad));
        return o ? o->text : QString();
    }
    static bool gorunur(const report::Page& s, const char* ad) { return s.find(QString::fromLatin1(ad)) != nullptr; }

    QString m_isyeri;
};

// A row of the student grid: tick, number, names, class, workplace.
QStringList satir(const char* isaret, const char* no, const char* adi, const char* soyadi, const QString& isyeri)
{
    // Class and department are the same in each row, so Cem's row says 11-A although he is stored
    // in 12-B. His row is unticked, so that text reaches no page. The names need fromUtf8 because
    // they hold Turkish letters.
    return {QString::fromUtf8(isaret), QString::fromUtf8(no), QString::fromUtf8(adi), QString::fromUtf8(soyadi),
            QStringLiteral("11-A"), QString(), QStringLiteral("Bilişim"), isyeri};
}

// The grid is created without a parent, so the returned pointer is its only owner.
std::unique_ptr<grid::SpreadGrid> izgara(const QList<QStringList>& satirlar)
{
    std::unique_ptr<grid::SpreadGrid> g(OgrenciIzgarasi(nullptr, QStringLiteral("v1")));
    for (const QStringList& s : satirlar)
        SatirEkle(*g, s);
    return g;
}

TEST_F(IzinDilekceleri, MazeretDilekcesiSecenegeGoreHitapEderOgrenciBulunamazsaAlanlariBosBasar)
{
    // Two of the three rows are ticked, hence two pages: 101 on page 0 and 999 on page 1. Number
    // 999 was not stored in SetUp, and its workplace has no card.
    auto g = izgara({satir("1", "101", "Ali", "Kaya", m_isyeri), satir("0", "102", "Cem", "Ak", m_isyeri),
                     satir("1", "999", "Yok", "Kişi", QStringLiteral("TANIMSIZ İŞYERİ"))});
    // The first pass addresses the workplace by its bare name; the second addresses the school,
    // whose name gets the directorate suffix.
    for (const bool okula : {false, true}) {
        SCOPED_TRACE(okula);
        Act_Ogrenci_MazeretDilekcesi isleyici(
            *g, {okula, QStringLiteral("07.03.2024"), QDate(2024, 3, 5), QDate(2024, 3, 7), QStringLiteral("3"),
                 QStringLiteral("4")});
        const report::Document belge = calistir(Act_Ogrenci_MazeretDilekcesi::raporAdi(), isleyici);
        // Must be an ASSERT: pages 0 and 1 are read by index below.
        ASSERT_EQ(belge.pageCount(), 2);
        const report::Page& ali = belge.page(0);
        EXPECT_EQ(alan(ali, "LBL_KURUM"), okula ? QStringLiteral("Merkez MTAL MÜDÜRLÜĞÜNE") : m_isyeri);
        EXPECT_EQ(alan(ali, "FLD_TARIH_ARALIGI"), QStringLiteral("05.03.2024-07.03.2024"));
        EXPECT_EQ(alan(ali, "FLD_ADSOYAD"), QStringLiteral("Ali Kaya"));
        EXPECT_EQ(alan(ali, "FLD_SINIF"), QStringLiteral("11-A"));
        EXPECT_EQ(alan(ali, "FLD_NO"), QStringLiteral("101"));
        // First name and surname come from separate columns of the student's row and are joined
        // with a space.
        EXPECT_EQ(alan(ali, "lbl_veli"), QStringLiteral("Hasan Kaya"));
        EXPECT_EQ(alan(ali, "FLD_TEL"), QStringLiteral("0312 444 55 66"));
        EXPECT_EQ(alan(ali, "lbl_egitici_personel"), QStringLiteral("Ayten Eğitici"));
        EXPECT_EQ(alan(ali, "lbl_isletme_yetkilisi"), QStringLiteral("Veli Usta"));
        EXPECT_EQ(alan(ali, "lbl_okul_muduru"), QStringLiteral("Zeki Müdür"));
        EXPECT_EQ(alan(ali, "lbl_mudur_tarih"), QStringLiteral("07.03.2024"));
        // Stays a blank to fill in by hand, while lbl_mudur_tarih above gets the petition's date.
        EXPECT_EQ(alan(ali, "lbl_tarih"), QStringLiteral("__/__/____"));
        // The second page's student is gone: his fields print empty, not Ali's; an unknown
        // workplace prints its name with an empty card.
        const report::Page& yok = belge.page(1);
        for (const char* ad : {"FLD_ADSOYAD", "FLD_SINIF", "FLD_NO", "lbl_veli", "FLD_TEL", "lbl_isletme_yetkilisi"})
            EXPECT_EQ(alan(yok, ad), QString()) << ad;
        EXPECT_EQ(alan(yok, "FLD_ISLETME_ADI"), QStringLiteral("TANIMSIZ İŞYERİ"));
        // The day count belongs to the whole run, not to a student, so it prints even where the
        // lookup found nobody.
        EXPECT_EQ(alan(yok, "FLD_GUN"), QStringLiteral("3"));
        EXPECT_EQ(belge.page(0).paper.code, 1);
    }
}

TEST_F(IzinDilekceleri, KayitPenceresindenBasilanDilekcelerKutulariOkurVeHepOkulaHitapEder)
{
    // The registrations are shared beyond this test, so they are cleared here and again at the
    // end; otherwise one test's windows would be there for the next.
    PencereKayitlariniTemizle();
    DevamsizlikPencereleriniKaydet();
    QWidget kayit;
    // The object names tie these boxes to the petitions, so they must match exactly. Each box is a
    // child of kayit, which deletes it.
    const auto kutu = [&](const char* ad, const QString& metin) {
        auto* k = new QLineEdit(metin, &kayit);
        k->setObjectName(QString::fromLatin1(ad));
    };
    kutu("wogrenci_numarasi", QStringLiteral("101"));
    kutu("wogrenci_adi", QStringLiteral("Ali"));
    kutu("wogrenci_soyadi", QStringLiteral("Kaya"));
    auto* sinif = new QComboBox(&kayit);
    sinif->setObjectName(QStringLiteral("CMB_sinifi"));
    // The first item added to an empty combo box becomes the current one, so 11-A needs no
    // separate selection.
    sinif->addItem(QStringLiteral("11-A"));
    auto* isyeri = new QComboBox(&kayit);
    isyeri->setObjectName(QStringLiteral("Combo3"));
    // Must come before setEditText, which has no effect on a combo box that is not editable. The
    // workplace is thus plain text with no list entry behind it.
    isyeri->setEditable(true);
    isyeri->setEditText(m_isyeri);
    kutu("txt_belgetarihi", QStringLiteral("02.12.2024"));
    kutu("izin_gunu", QStringLiteral("5"));
    kutu("Text8", QStringLiteral("6"));
    kutu("baslama", QStringLiteral("02.12.2024"));
    kutu("bitis", QStringLiteral("06.12.2024"));

    // Opens the window registered under that name with kayit as parent, runs it, and returns the
    // document its preview showed. The size check is an EXPECT because ASSERT cannot be used in a
    // lambda that returns a value; with no preview, value(0) yields a default document and the
    // callers' page count check stops the test.
    const auto bas = [&](const char* ad) {
        std::unique_ptr<QWidget> d(PencereOlustur(QString::fromLatin1(ad), &kayit));
        const QList<report::Document> belgeler = GosterilenOnizlemeler([&] { static_cast<QDialog*>(d.get())->exec(); });
        EXPECT_EQ(belgeler.size(), 1);
        return belgeler.value(0);
    };
    const report::Document mazeret = bas("Act_Ogrenci_MazeretDilekcesi_OgrBaz");
    ASSERT_EQ(mazeret.pageCount(), 1);
    const report::Page& m = mazeret.page(0);
    EXPECT_EQ(alan(m, "LBL_KURUM"), QStringLiteral("Merkez MTAL MÜDÜRLÜĞÜNE"));
    EXPECT_EQ(alan(m, "FLD_ADSOYAD"), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(alan(m, "FLD_SAAT"), QStringLiteral("6"));
    EXPECT_EQ(alan(m, "lbl_yetkili_tarih"), QStringLiteral("02.12.2024"));
    // The start and end boxes are filled, yet this petition leaves the range off the page
    // altogether when printed from here. The leave petition below does print it.
    EXPECT_FALSE(gorunur(m, "FLD_TARIH_ARALIGI"));

    const report::Document izin = bas("Act_Ogrenci_IzinDilekcesi_Baz");
    ASSERT_EQ(izin.pageCount(), 1);
    const report::Page& i = izin.page(0);
    EXPECT_EQ(alan(i, "FLD_TARIHARASI"), QStringLiteral("02.12.2024-06.12.2024"));
    EXPECT_EQ(alan(i, "FLD_SINIF"), QStringLiteral("11-A"));
    // No box holds the parent or the trainer: they come from the student's row and the workplace
    // card.
    EXPECT_EQ(alan(i, "lbl_veli"), QStringLiteral("Hasan Kaya"));
    EXPECT_EQ(alan(i, "lbl_egitici_personel"), QStringLiteral("Ayten Eğitici"));

    // A surname that differs from the stored one: no student fields, the rest as ever.
    kayit.findChild<QLineEdit*>(QStringLiteral("wogrenci_soyadi"))->setText(QStringLiteral("Kara"));
    const report::Document yok = bas("Act_Ogrenci_IzinDilekcesi_Baz");
    ASSERT_EQ(yok.pageCount(), 1);
    // FLD_NO is empty too, although its box still holds 101: the number alone does not make a
    // match.
    for (const char* ad : {"FLD_NO", "FLD_ADSOYAD", "FLD_SINIF", "lbl_veli"})
        EXPECT_EQ(alan(yok.page(0), ad), QString()) << ad;
    EXPECT_EQ(alan(yok.page(0), "FLD_ISLETME_ADI"), m_isyeri);
    PencereKayitlariniTemizle();
}

TEST_F(IzinDilekceleri, IzinDilekcesiNedenVeVeliOnayiSecenekleriyleBasilirPdfMetni)
{
    // The values are positional and nearly all strings, so two swapped ones would still compile.
    // The single true switches the parent block on.
    Act_Ogrenci_IzinDilekcesi::Girdiler g{QStringLiteral("101"), QStringLiteral("Ali Kaya"), QStringLiteral("11-A"),
                                          QStringLiteral("Yazılan Usta"), true, m_isyeri, QStringLiteral("  Aile ziyareti "),
                                          QStringLiteral("10.01.2025"), QStringLiteral("10"),
                                          QStringLiteral("20.01.2025"), QStringLiteral("31.01.2025")};
    Act_Ogrenci_IzinDilekcesi isleyici(g);
    const report::Document belge = calistir(Act_Ogrenci_IzinDilekcesi::raporAdi(), isleyici);
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& s = belge.page(0);
    // The label is part of the field's own text, and the spaces around the typed reason are
    // trimmed off.
    EXPECT_EQ(alan(s, "FLD_IZIN_NEDENI"), QStringLiteral("İZİN NEDENİ : Aile ziyareti"));
    // A typed trainer takes precedence over the card's Ayten Eğitici; the representative on the
    // next line still comes from the card.
    EXPECT_EQ(alan(s, "lbl_egitici_personel"), QStringLiteral("Yazılan Usta"));
    EXPECT_EQ(alan(s, "lbl_isletme_yetkilisi"), QStringLiteral("Veli Usta"));
    EXPECT_EQ(alan(s, "LBL_KURUM"), QStringLiteral("Merkez MTAL MÜDÜRLÜĞÜNE"));
    EXPECT_TRUE(gorunur(s, "Label102"));

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("izin.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    // Mixes fixed layout texts with filled fields, so both kinds are shown to reach the PDF.
    for (const char* parca : {"YARI YIL / YAZ TATİLİ İZİN DİLEKÇESİ", "İZİN NEDENİ : Aile ziyareti",
                              "20.01.2025-31.01.2025", "Öğrenci Velisi", "Hasan Kaya", "İME-ÜCRETLİ"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;

    // No reason, no parent block, and an unknown number: nothing of them on the page.
    g.neden = QStringLiteral("   ");
    // Together with the blank reason and the unknown number this must be set before the second
    // handler is built from g.
    g.veliOnayi = false;
    g.numara = QStringLiteral("999");
    Act_Ogrenci_IzinDilekcesi ikinci(g);
    const report::Document bos = calistir(Act_Ogrenci_IzinDilekcesi::raporAdi(), ikinci);
    ASSERT_EQ(bos.pageCount(), 1);
    const report::Page& b = bos.page(0);
    EXPECT_EQ(alan(b, "FLD_IZIN_NEDENI"), QString());
    // With the parent block off, its items are absent rather than empty, which is why gorunur is
    // asked here and alan below.
    for (const char* ad : {"lbl_tarih", "Label102", "lbl_veli", "Label103"})
        EXPECT_FALSE(gorunur(b, ad)) << ad;
    // The trainer is empty as well, although g still carries the typed Yazılan Usta.
    for (const char* ad : {"FLD_NO", "FLD_ADSOYAD", "FLD_SINIF", "lbl_egitici_personel"})
        EXPECT_EQ(alan(b, ad), QString()) << ad;
    EXPECT_EQ(alan(b, "FLD_ISLETME_ADI"), m_isyeri);
    const QString pdf2 = klasor.file(QStringLiteral("izin2.pdf"));
    ASSERT_TRUE(report::writePdf(bos, pdf2));
    // Looks for the label in the whole PDF text, so it would also be caught if some other item
    // printed it.
    EXPECT_FALSE(pdfText(pdf2).contains(QStringLiteral("İZİN NEDENİ")));
    EXPECT_FALSE(pdfText(pdf2).contains(QStringLiteral("Öğrenci Velisi")));
}

}  // namespace
}  // namespace nuvri::test
