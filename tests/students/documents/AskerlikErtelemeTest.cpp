// The military deferment form: the grid row, the side panel's reading of a row, and the form
// printed for the current row's student.
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/documents/AskerlikErtelemeBelgesi.h"
#include "students/documents/frm_AskerlikDurumBelgesi.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/documents/BelgeTesti.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

using namespace askerlik_sutunu;

// Builds a grid row as plain text: 30 cells, all empty except the given (column, text) pairs. Grid
// columns count from 1 and the list from 0, hence the minus one: column 1 lands in s[0]. A column
// outside 1 to 30 would index past the list.
QStringList satir(std::initializer_list<std::pair<int, const char*>> hucreler)
{
    QStringList s(30);
    for (const auto& [sutun, deger] : hucreler)
        s[sutun - 1] = QString::fromUtf8(deger);
    return s;
}

TEST(AskerlikPaneli, BelgeVeSeviyeSutunlari)
{
    // One case per row text with the whole panel reading it must give. ayrilma is the index of the
    // leaving option, -1 when the row names no leaving document, and a default QDate stands for no
    // date.
    const struct {
        QStringList satir;
        QString durum;
        bool devam;
        QString ogrenim;
        int ayrilma;
        QDate tarih;
    } durumlar[] = {
        {satir({{GittigiBelge, "Kalfalık Belgesi"}, {AyrilmaTarihi, "15.06.2025"}}), QString(),
         true, QString(), 0, QDate(2025, 6, 15)},
        {satir({{GittigiBelge, "Ustalık Belgesi"}}), QString(), true, QString(), 0, QDate()},
        {satir({{GittigiBelge, "Nakil Belgesi"}, {AyrilmaTarihi, "01.02.2025"}}), QString(), true,
         QString(), 3, QDate(2025, 2, 1)},
        {satir({{GittigiBelge, "Ayrılma Belgesi"}}), QString(), true, QString(), 2, QDate()},
        {satir({{Seviyesi, "2. DÖNEM"}}), QStringLiteral("Aktif Öğrenci"), true,
         QStringLiteral("Öğrenime Devam Ediyor"), -1, QDate()},
        {satir({{Seviyesi, "DIŞARDAN"}}), QStringLiteral("Aktif Öğrenci"), false,
         QStringLiteral("DIŞARDAN"), -1, QDate()},
        {satir({{Seviyesi, " BİTİRME "}}), QStringLiteral("Aktif Öğrenci"), false,
         QStringLiteral("BİTİRME"), -1, QDate()},
    };
    for (const auto& d : durumlar) {
        const AskerlikPaneli p = AskerlikPaneliHesapla(d.satir);
        // The row's cells joined by bars label a failing case; the empty cells show up as runs of
        // bars.
        const std::string ad = d.satir.join(u'|').toStdString();
        EXPECT_EQ(p.durum, d.durum) << ad;
        EXPECT_EQ(p.devamMecburiyeti, d.devam) << ad;
        EXPECT_EQ(p.ogrenim, d.ogrenim) << ad;
        EXPECT_EQ(p.ayrilmaSecenegi, d.ayrilma) << ad;
        // The date's visibility hangs on the leaving option and not on the date itself: "Ustalık
        // Belgesi" without a date gives option 0, so the date is shown although ayrilmaTarihi is
        // invalid.
        EXPECT_EQ(p.ayrilmaTarihiGorunur, d.ayrilma >= 0) << ad;
        EXPECT_EQ(p.ayrilmaTarihi, d.tarih) << ad;
    }
}

// Stores two students for the form: Ali with identity, address and work details, and Cem with
// little more than a number and a name, so that his form shows what is printed when the optional
// values are absent.
class AskerlikErteleme : public BelgeTesti {
protected:
    void SetUp() override
    {
        // Has to come first: the base step leaves the single SABIT_BILGILER row that the UPDATE at
        // the end changes.
        BelgeTesti::SetUp();
        QVariantMap ali =
            ogrenci(QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("Kaya"));
        ali.insert(QStringLiteral("Ogr_Mernis"), QStringLiteral("12345678901"));
        // Dates are stored as eight digits, day, month, year, without separators: 05032008 is
        // expected in the grid as 05.03.2008.
        ali.insert(QStringLiteral("Ogr_Dogum_Tarihi"), QStringLiteral("05032008"));
        ali.insert(QStringLiteral("Ogr_Nufus_Dogum_Yeri"), QStringLiteral("Çorum"));
        ali.insert(QStringLiteral("Ogr_Nufus_ili"), QStringLiteral("Çorum"));
        ali.insert(QStringLiteral("Ogr_Adresi1"), QStringLiteral("Gül Sk. 3"));
        ali.insert(QStringLiteral("Ogr_ili"), QStringLiteral("Ankara"));
        ali.insert(QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa Yapı"));
        ali.insert(QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("16092024"));
        ogrenciEkle(ali);
        ogrenciEkle(ogrenci(QStringLiteral("102"), QStringLiteral("Cem"), QStringLiteral("Er")));
        // No WHERE is needed because the table holds one row here. The base SetUp loaded the
        // settings before this change, yet the form is expected to print this director's name.
        ogrenciDb().execute(QStringLiteral(
            "UPDATE SABIT_BILGILER SET SB_Mudur_Adi = 'Ayşe Yılmaz', SB_Okul_Adres1 = 'Okul Cd.', "
            "SB_Okul_Adres2 = 'Ankara'"));
    }
};

TEST_F(AskerlikErteleme, PanelVeGecerliSatirinFormu)
{
    frm_AskerlikDurumBelgesi w;
    w.show();
    grid::SpreadGrid& g = *w.vaSpread1();
    // The grid is filled by opening the window alone; no list button is pressed before this check.
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, DogumTarihi), QStringLiteral("05.03.2008"));
    EXPECT_EQ(g.text(1, Adres), QStringLiteral("Gül Sk. 3   Ankara"));
    EXPECT_EQ(g.text(1, IseGiris), QStringLiteral("16.09.2024"));
    EXPECT_EQ(g.text(1, 8), QStringLiteral("4 YIL"));
    EXPECT_FALSE(kontrol<QPushButton>(w, "CMD_YAZDIR1")->isEnabled());

    // The clerk types the leaving document and date into Ali's row and clicks it.
    g.setText(1, GittigiBelge, QStringLiteral("Kalfalık Belgesi"));
    // Typed with dots, the way the grid shows dates, unlike the bare digits in the database.
    g.setText(1, AyrilmaTarihi, QStringLiteral("15.06.2025"));
    g.setText(1, Seviyesi, QStringLiteral("1. DÖNEM"));
    // The arguments are row, then column. Going to Cem's row and back to Ali's enters row 1 anew,
    // so the panel is read from the texts just set.
    g.goToCell(2, 2);
    g.goToCell(1, 2);
    // The suffix is the option index: "Kalfalık Belgesi" gives leaving option 0, as in the panel
    // test above.
    EXPECT_TRUE(kontrol<QRadioButton>(w, "Option2_0")->isChecked());
    EXPECT_TRUE(kontrol<QDateEdit>(w, "DTPicker3")->isVisible());
    EXPECT_EQ(kontrol<QDateEdit>(w, "DTPicker3")->date(), QDate(2025, 6, 15));
    // Follows from the level "1. DÖNEM": a term means the student still attends, which also leaves
    // the attendance box ticked.
    EXPECT_EQ(metin(w, "Text5"), QStringLiteral("Öğrenime Devam Ediyor"));
    EXPECT_TRUE(kontrol<QCheckBox>(w, "Check1")->isChecked());
    EXPECT_EQ(metin(w, "Text1"), QStringLiteral("Çorum"));

    // Both cells change after the row was entered and no cell move follows, yet the print below
    // must carry them.
    g.setText(1, AskerlikSubesi, QStringLiteral("Çankaya"));
    g.setText(1, IsyeriAdresi, QStringLiteral("Sanayi Sit. 4"));
    // The end date of the form comes from this picker and not from a grid cell; it is printed as
    // 30.06.2026.
    kontrol<QDateEdit>(w, "DtpickerBitirmeTarih")->setDate(QDate(2026, 6, 30));
    QList<report::Document> onizleme = onizlemeler([&] { tikla(w, "CMD_YAZDIR2"); });
    ASSERT_EQ(onizleme.size(), 1);
    ASSERT_EQ(onizleme.at(0).pageCount(), 1);
    // This reference may point into onizleme, which is assigned again for Cem, so the checks of
    // Ali's page must stay above that assignment.
    const report::Page& sayfa = onizleme.at(0).page(0);
    // Several controls join two sources: TXT_DOGUMU is the birth date and the birth place, and
    // TXT_ISYERI is the stored workplace followed by the address typed into the grid.
    const std::pair<const char*, QString> beklenen[] = {
        {"TXT_ADI", QStringLiteral("Ali")},
        {"TXT_SOYADI", QStringLiteral("Kaya")},
        {"TXT_TC_KIMLIK_NO", QStringLiteral("12345678901")},
        {"TXT_DOGUMU", QStringLiteral("05.03.2008 Çorum")},
        {"TXT_BASLAMA_TARIHI", QStringLiteral("16.09.2024")},
        {"TXT_BITIS_TARIHI", QStringLiteral("30.06.2026")},
        {"TXT_ISYERI", QStringLiteral("Alfa Yapı Sanayi Sit. 4")},
        {"LBL_ASKERLIK_SUBESI", QStringLiteral("Çankaya ASKERLİK ŞUBE BAŞKANLIĞINA")},
        {"LBL_ONAY_ADI", QStringLiteral("Ayşe Yılmaz")},
        // The signer is the director the second footnote (**) names, not a school principal.
        {"LBL_ONAY_UNVANI", QStringLiteral("Çıraklık ve Mesleki Eğitim Merkezi Müdürü")},
    };
    for (const auto& [ad, deger] : beklenen)
        EXPECT_EQ(alan(sayfa, ad), deger) << ad;
    // Just the tail is compared: a line break, then the two address settings joined by one space.
    EXPECT_TRUE(alan(sayfa, "TXT_ISLETME").endsWith(QStringLiteral("\r\nOkul Cd. Ankara")));

    // The current cell moved to Cem: his form, with the addressee alone.
    g.goToCell(2, 3);
    onizleme = onizlemeler([&] { tikla(w, "CMD_YAZDIR2"); });
    ASSERT_EQ(onizleme.size(), 1);
    const report::Page& cem = onizleme.at(0).page(0);
    EXPECT_EQ(alan(cem, "TXT_ADI"), QStringLiteral("Cem"));
    // Cem's row has no recruiting office, so the fixed wording follows an empty name and its
    // leading space stays.
    EXPECT_EQ(alan(cem, "LBL_ASKERLIK_SUBESI"), QStringLiteral(" ASKERLİK ŞUBE BAŞKANLIĞINA"));
    // His row names no leaving document, which hides the date that Ali's row had brought up.
    EXPECT_FALSE(kontrol<QDateEdit>(w, "DTPicker3")->isVisible());

    const QString pdf = oturum().gProgramYolu + QStringLiteral("/form16.pdf");
    ASSERT_TRUE(report::writePdf(onizleme.at(0), pdf));
    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase that wraps
    // on the paper still matches. From here on this variable hides the metin() helper.
    const QString metin = pdfText(pdf).simplified();
    for (const char* parca : {"ASKERLİK ERTELEME BELGESİ", "HİZMETE ÖZEL", "MSY 70-1 (Ç)",
                              "ASKERLİK ŞUBE BAŞKANLIĞINA", "7179 sayılı yasanın 20.maddesi"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
}

} // namespace
} // namespace nuvri::test::ogrenci
