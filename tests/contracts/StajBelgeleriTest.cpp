// The internship letter, check and evaluation family: the students of the ticked workplaces,
// the sort keys, the criteria file, and the five documents on the page model and in a PDF.
#include "contracts/internship/StajBelgeleri.h"
#include "contracts/internship/StajBelgePenceresi.h"
#include "contracts/internship/StajBelgeRaporlari.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/records/OgrenciFoto.h"
#include "tests/contracts/StajTesti.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// Decodes as UTF-8 because the literals hold Turkish letters such as ş and ğ, which Latin-1
// decoding would garble.
QString s(const char* metin)
{
    return QString::fromUtf8(metin);
}

QStringList L(std::initializer_list<const char*> metinler)
{
    QStringList l;
    for (const char* m : metinler)
        l << QString::fromUtf8(m);
    return l;
}

// Collects one column from row 1 to the last row. Row 0 is left out because it holds the captions.
QStringList sutun(const grid::SpreadGrid& g, int c)
{
    QStringList metinler;
    for (int r = 1; r <= g.maxRows(); ++r)
        metinler << g.text(r, c);
    return metinler;
}

// ASSERT_NE returns from this helper only, so after a missing button the calling test still goes
// on, with the failure recorded.
void tikla(const QWidget& w, const char* ad)
{
    auto* d = w.findChild<QPushButton*>(QString::fromLatin1(ad));
    ASSERT_NE(d, nullptr) << ad;
    d->click();
}

// Finds a control by object name and type. ASSERT_NE needs a void function, so a miss is recorded
// with EXPECT_NE and the null pointer is returned.
template <typename T> T* kontrol(const QWidget& w, const char* ad)
{
    T* k = w.findChild<T*>(QString::fromLatin1(ad));
    EXPECT_NE(k, nullptr) << ad;
    return k;
}

// Ticks the workplace rows of these names.
void isletmeIsaretle(grid::SpreadGrid& g, const QStringList& adlar)
{
    for (int r = 1; r <= g.maxRows(); ++r)
        if (adlar.contains(g.text(r, 2)))
            g.setText(r, 1, QStringLiteral("1"));
}

// Column 1 is the tick in both the workplace grid and the student grid; "1" means ticked and "0"
// unticked.
void hepsiniIsaretle(grid::SpreadGrid& g)
{
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, 1, QStringLiteral("1"));
}

// Three workplaces and six students shared by the tests below. A test may add students of its own,
// but must do so before it calls pencere(), which lists them; yazdir() then ticks the listed rows
// and returns the previewed document.
class StajBelgeleri : public StajTesti {
protected:
    void SetUp() override
    {
        StajTesti::SetUp();
        // Beta goes in before Alfa on purpose: a grid in insertion order would then fail the tests
        // that expect the workplaces by name.
        isletme(s("Beta Ltd."), {{QStringLiteral("K_Adresi1"), s("Atatürk Cad. No 5 Çankaya")}});
        isletme(s("Alfa Yapı"), {{QStringLiteral("K_Adresi1"), s("İnönü Blv. No 12 Yenimahalle")}});
        isletme(s("Gama A.Ş."));
        // The blanks around the name are deliberate. Student 7 is still expected under "Beta
        // Ltd.", so the match must not depend on the exact stored spacing.
        const QVariantMap beta{{QStringLiteral("ogr_calistigi_isyerinin_adi"), s(" Beta Ltd. ")}};
        ogrenci(QStringLiteral("7"), s("Ece"), beta);
        // The one student here with all details filled in, so the checks on field texts mostly
        // read his row or page. Dates are stored as eight digits, day first: 01092024 is
        // 01.09.2024.
        ogrenci(QStringLiteral("3"), s("Can"),
                {{QStringLiteral("ogr_calistigi_isyerinin_adi"), s("Beta Ltd.")},
                 {QStringLiteral("Ogr_Mernis"), QStringLiteral("12345678901")},
                 {QStringLiteral("ogr_bolum_adi"), s("Bilişim Teknolojileri")},
                 {QStringLiteral("ogr_dali"), s("Yazılım")},
                 {QStringLiteral("ogr_cinsiyeti"), QStringLiteral("E")},
                 {QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("01092024")},
                 {QStringLiteral("Ogr_Koordinator_Ogretmen"), s("Ayşe Demir")}});
        // The entry date is one digit short, to show what a malformed date turns into. No
        // workplace is given, and the tests expect such students at "Alfa Yapı".
        ogrenci(QStringLiteral("5"), s("Ali"),
                {{QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("0109202")}});
        ogrenci(QStringLiteral("1"), s("Nur"));
        // The exit date makes this student a leaver, who is listed when the Chk_Ayrilan box is
        // ticked.
        ogrenci(
            QStringLiteral("9"), s("Efe"),
            {{QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), QStringLiteral("15012025")}});
        ogrenci(QStringLiteral("2"), s("Su"),
                {{QStringLiteral("ogr_calistigi_isyerinin_adi"), s("Gama A.Ş.")}});
    }

    // A window of the member with the students of the ticked workplaces listed.
    std::unique_ptr<StajBelgePenceresi> pencere(StajBelgesi belge, const QStringList& isletmeler,
                                                bool ayrilanlar = false)
    {
        auto w = std::make_unique<StajBelgePenceresi>(belge);
        // Workplaces and the leaver option are set before the click, because Command2 builds the
        // student list from them.
        isletmeIsaretle(*w->isletmeler(), isletmeler);
        kontrol<QCheckBox>(*w, "Chk_Ayrilan")->setChecked(ayrilanlar);
        tikla(*w, "Command2");
        return w;
    }

    // The pages the member's "&Liste Al" shows for every listed student, ticked.
    report::Document yazdir(StajBelgePenceresi& w)
    {
        // Listed rows start unticked, so each print ticks them first. Rows that a test adds by
        // hand are ticked as well.
        hepsiniIsaretle(*w.ogrenciler());
        const QList<report::Document> onizlemeler =
            GosterilenOnizlemeler([&] { tikla(w, "devam"); });
        EXPECT_EQ(onizlemeler.size(), 1);
        // value(0) gives an empty document when no preview was shown, so the failure above is
        // reported without reading past the end of the list.
        return onizlemeler.value(0);
    }
};

TEST_F(StajBelgeleri, IsaretliIsletmelerinOgrencileriIzgaraSirasiylaNumarayaGore)
{
    auto w = pencere(StajBelgesi::Mektup, {s("Beta Ltd."), s("Alfa Yapı")});
    // The workplace grid lists every workplace by name; the groups follow it, each by number.
    EXPECT_EQ(sutun(*w->isletmeler(), 2), (L({"Alfa Yapı", "Beta Ltd.", "Gama A.Ş."})));
    const grid::SpreadGrid& g = *w->ogrenciler();
    // The workplaces were passed as Beta, then Alfa, and the students inserted as 7, 3, 5, 1. The
    // expected order follows neither: Alfa gives 1, 5 and Beta gives 3, 7.
    EXPECT_EQ(sutun(g, 2), (L({"1", "5", "3", "7"})));
    EXPECT_EQ(sutun(g, 8), (L({"Alfa Yapı", "Alfa Yapı", "Beta Ltd.", "Beta Ltd."})));
    EXPECT_EQ(sutun(g, 1), (L({"0", "0", "0", "0"}))) << "listed rows stay unticked";

    // The leaver appears only with the option.
    w = pencere(StajBelgesi::Mektup, {s("Beta Ltd."), s("Alfa Yapı")}, true);
    // Student 9 closes the Alfa group instead of the whole list, so leavers are sorted in among
    // the others.
    EXPECT_EQ(sutun(*w->ogrenciler(), 2), (L({"1", "5", "9", "3", "7"})));

    // Nothing ticked: nothing listed, and the document has no page.
    w = pencere(StajBelgesi::Mektup, {});
    EXPECT_EQ(w->ogrenciler()->maxRows(), 0);
}

TEST_F(StajBelgeleri, UyelerinSutunlari)
{
    const int can = 3; // the row of student 3 (Alfa: 1, 5; Beta: 3, 7)
    auto mektup = pencere(StajBelgesi::Mektup, {s("Beta Ltd."), s("Alfa Yapı")});
    const grid::SpreadGrid& m = *mektup->ogrenciler();
    EXPECT_EQ(m.text(can, 6), QStringLiteral("12345678901"));
    // Field and branch are stored in two columns and shown in one cell, joined by " / ".
    EXPECT_EQ(m.text(can, 7), s("Bilişim Teknolojileri / Yazılım"));
    EXPECT_EQ(m.text(can, 9), QStringLiteral("E"));
    EXPECT_EQ(m.text(can, 10), s("Atatürk Cad. No 5 Çankaya"));
    // The stored digits 01092024 appear here with dots. The check document's grid below keeps the
    // bare digits, in column 10.
    EXPECT_EQ(m.text(can, 12), QStringLiteral("01.09.2024"));
    // Row 2 is student 5, whose stored date is 0109202.
    EXPECT_EQ(m.text(2, 12), QString()) << "a stored date of 7 characters gives no date";

    auto kontrolP = pencere(StajBelgesi::Kontrol, {s("Beta Ltd."), s("Alfa Yapı")});
    const grid::SpreadGrid& k = *kontrolP->ogrenciler();
    // The same student has a number in this column of the letter's grid. Column meanings differ
    // between the documents, so an index from one must not be reused for another.
    EXPECT_EQ(k.text(can, 6), QString());
    EXPECT_EQ(k.text(can, 10), QStringLiteral("01092024"));
    EXPECT_EQ(k.text(can, 11), s("Ayşe Demir"));

    auto deg = pencere(StajBelgesi::Degerlendirme, {s("Beta Ltd.")});
    // With Beta alone ticked, student 3 moves up from row 3 to row 1.
    EXPECT_EQ(deg->ogrenciler()->text(1, 9), s("Ayşe Demir"));
    EXPECT_EQ(deg->ogrenciler()->text(0, 2), s("ÖĞR. NO"));
}

TEST_F(StajBelgeleri, SiralamaAnahtarlari)
{
    struct Durum {
        int secilen;
        bool isletmeBazinda;
        QList<int> anahtarlar;
    };
    // Seven keys run upwards from the chosen column and wrap from 8 to 1: 4 gives 4, 5, 6, 7, 8,
    // 1, 2. Grouping by workplace puts 8 first and skips it afterwards, so 7 gives 8, 7, 1, 2, 3,
    // 4, 5.
    const Durum durumlar[] = {
        {2, true, {8, 2, 3, 4, 5, 6, 7}},  {4, false, {4, 5, 6, 7, 8, 1, 2}},
        {2, false, {2, 3, 4, 5, 6, 7, 8}}, {7, true, {8, 7, 1, 2, 3, 4, 5}},
        {3, true, {8, 3, 4, 5, 6, 7, 1}},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(StajSiraSutunlari(d.secilen, d.isletmeBazinda), d.anahtarlar)
            << d.secilen << " " << d.isletmeBazinda;

    // "Bölüm'e göre" with "İşletme Bazında": grouped by workplace, then by field and branch.
    ogrenci(QStringLiteral("4"), s("Deniz"), {{QStringLiteral("ogr_bolum_adi"), s("Elektrik")}});
    ogrenci(QStringLiteral("6"), s("Umut"),
            {{QStringLiteral("ogr_calistigi_isyerinin_adi"), s("Beta Ltd.")},
             {QStringLiteral("ogr_bolum_adi"), s("Adalet")}});
    auto w = pencere(StajBelgesi::Kontrol, {s("Beta Ltd."), s("Alfa Yapı")});
    // The grouping box is set before the sort option is clicked, so that the sort takes it into
    // account.
    kontrol<QCheckBox>(*w, "isletbaz")->setChecked(true);
    // click() emits the clicked signal, which setChecked() does not. The list is expected in its
    // new order without a second press of Command2.
    kontrol<QRadioButton>(*w, "op4")->click();
    // An empty field sorts first. Alfa gives 1 and 5 without a field, then 4 (Elektrik); Beta
    // gives 7 without one, then 6 (Adalet) and 3 (Bilişim Teknolojileri).
    EXPECT_EQ(sutun(*w->ogrenciler(), 2), (L({"1", "5", "4", "7", "6", "3"})));
}

TEST_F(StajBelgeleri, KriterDosyasiGidipGeliyorBosSatirBosYaziliyor)
{
    {
        StajBelgePenceresi w(StajBelgesi::Degerlendirme);
        grid::SpreadGrid& k = *w.kriterler();
        EXPECT_EQ(k.text(1, 1), s("1. Kavrama yeteneği"));
        EXPECT_EQ(k.text(10, 1), s("10. Güvenirliği"));
        // Three blanks are typed so that the checks below can tell a normalised row from one
        // stored as typed: the file must hold a single blank.
        k.setText(3, 1, QStringLiteral("   "));
        k.setText(11, 1, s("11. İş güvenliği kurallarına uyma"));
        k.setText(12, 1, s("12. Zamanı iyi kullanma"));
        w.reject(); // the exit writes the file
    }
    QFile dosya(BeceriDosyasi());
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each line, which is why the
    // expected lines end in \r.
    const QList<QByteArray> satirlar = dosya.readAll().split('\n');
    ASSERT_GE(satirlar.size(), 12);
    // The list counts from 0 and the grid from 1: index 2 is the emptied row 3, and index 21 is
    // row 22, which was not touched.
    EXPECT_EQ(satirlar.at(2), QByteArray(" \r")) << "an emptied row is one blank";
    EXPECT_EQ(satirlar.at(21), QByteArray(" \r"));

    // A second window has to take the criteria from the file, since the first one is already
    // destroyed. Row 4 shows that an unedited criterion survives the round trip.
    StajBelgePenceresi w(StajBelgesi::Degerlendirme);
    grid::SpreadGrid& k = *w.kriterler();
    EXPECT_EQ(k.text(3, 1), QStringLiteral(" "));
    EXPECT_EQ(k.text(12, 1), s("12. Zamanı iyi kullanma"));
    EXPECT_EQ(k.text(4, 1), s("4. Tertip, düzen, tasarruf, temizlik durumu"));

    // The skill sheet: the emptied row and rows 13 .. 22 print as empty lines.
    isletmeIsaretle(*w.isletmeler(), {s("Beta Ltd.")});
    tikla(w, "Command2");
    kontrol<QRadioButton>(w, "OPT_LISTE_TIPI_1")->setChecked(true);
    const report::Document belge = yazdir(w);
    // One page for each of Beta's two students, 3 and 7.
    ASSERT_EQ(belge.pageCount(), 2);
    const report::Page& p = belge.page(0);
    EXPECT_EQ(p.reportName, QStringLiteral("AR_S_STAJDEG_BECERI"));
    // A criterion prints with a blank in front of its text, as rows 11 and 12 show. An emptied one
    // prints as one blank, not two.
    EXPECT_EQ(alan(p, "FLD_3"), QStringLiteral(" "));
    EXPECT_EQ(alan(p, "FLD_11"), s(" 11. İş güvenliği kurallarına uyma"));
    EXPECT_EQ(alan(p, "FLD_12"), s(" 12. Zamanı iyi kullanma"));
    for (int i = 13; i <= 22; ++i)
        EXPECT_EQ(alan(p, QStringLiteral("FLD_%1").arg(i).toLatin1().constData()),
                  QStringLiteral(" "))
            << i;
}

TEST_F(StajBelgeleri, BeceriBelgesiYariyilVeDegerlendirmeTablosu)
{
    auto w = pencere(StajBelgesi::Degerlendirme, {s("Beta Ltd.")});
    kontrol<QRadioButton>(*w, "OPT_LISTE_TIPI_1")->setChecked(true);
    kontrol<QLineEdit>(*w, "TXT_LISTE_TARIHI")->setText(QStringLiteral("20.06.2025"));
    for (const auto& [secenek, donem] : {std::pair{"OPT_YARIYIL_0", "1"}, {"OPT_YARIYIL_1", "2"}}) {
        kontrol<QRadioButton>(*w, secenek)->setChecked(true);
        // The same window is printed for both terms, so the choice must be read at printing and
        // not when the students are listed.
        const report::Document belge = yazdir(*w);
        ASSERT_EQ(belge.pageCount(), 2);
        const report::Page& p = belge.page(0);
        EXPECT_EQ(alan(p, "LBL_DONEM"), QStringLiteral("2024-2025 EĞİTİM ÖĞRETİM YILI %1 .YARIYIL")
                                            .arg(QString::fromLatin1(donem)));
        EXPECT_EQ(p.paper.code, 9);
        EXPECT_EQ(alan(p, "Field_No"), QStringLiteral(" 3"));
        EXPECT_EQ(alan(p, "Field_Bolum"), s(" Bilişim Teknolojileri / Yazılım"));
        EXPECT_EQ(alan(p, "Field_Ogretmen"), s(" Ayşe Demir"));
        EXPECT_EQ(alan(p, "TXT_TARIH"), QStringLiteral("20.06.2025"));
        EXPECT_EQ(alan(p, "FLD_1"), s(" 1. Kavrama yeteneği"));
    }
    const QString pdf = m_klasor.path() + QStringLiteral("/beceri.pdf");
    kontrol<QRadioButton>(*w, "OPT_YARIYIL_0")->setChecked(true);
    ASSERT_TRUE(report::writePdf(yazdir(*w), pdf));
    // simplified() turns each run of blanks and line breaks into one blank, so the phrases below
    // match however the PDF spaces them.
    const QString metin = pdfText(pdf).simplified();
    for (const char* parca :
         {"Pekiyi 85,00 - 100", "İyi 70,00 - 84,99", "Orta 60,00 - 69,99", "Geçer 50,00 - 59,99",
          "Geçmez 0 - 49,99", "PUAN", "Dönem Puanı", "Toplam Puan", "1 .YARIYIL"})
        EXPECT_TRUE(metin.contains(s(parca))) << parca;

    // The plain evaluation sheet on Letter paper.
    kontrol<QRadioButton>(*w, "OPT_LISTE_TIPI_0")->setChecked(true);
    const report::Document duz = yazdir(*w);
    ASSERT_EQ(duz.pageCount(), 2);
    EXPECT_EQ(duz.page(0).reportName, QStringLiteral("AR_S_STAJDEG"));
    EXPECT_EQ(duz.page(0).paper.code, 1);
    // This sheet puts " : " in front of the name, where the skill sheet above puts a single blank
    // before its values.
    EXPECT_EQ(alan(duz.page(0), "Field_Ad"), s(" : Can Kaya"));
    EXPECT_EQ(alan(duz.page(0), "Label58"), QStringLiteral("ANKARA"));
    ASSERT_TRUE(report::writePdf(duz, pdf));
    const QString duzMetin = pdfText(pdf).simplified();
    for (const char* parca :
         {"( İŞYERİ YETKİLİLERİNCE DOLDURULACAK )", "( Pekiyi ) ,", "İLGİLİ ATELYE ŞEFLERİNİ,",
          "Belgeyi Dolduranın Adı,Soyadı,İmzası,Mühürü"})
        EXPECT_TRUE(duzMetin.contains(s(parca))) << parca;
}

TEST_F(StajBelgeleri, DilekcedeAlaniBirKezYazilir)
{
    // The word "Alanı" is added when the field's name lacks it. "Bilişim Teknolojileri" gains it,
    // while names that already end in it stay as they are, whatever the case: "ELEKTRİK ALANI" and
    // "Makine alanı".
    const std::pair<const char*, const char*> durumlar[] = {
        {"Bilişim Teknolojileri", " Bilişim Teknolojileri Alanı 21 Numaralı"},
        {"Bilişim Teknolojileri Alanı", " Bilişim Teknolojileri Alanı 22 Numaralı"},
        {"ELEKTRİK ALANI", " ELEKTRİK ALANI 23 Numaralı"},
        {"Makine alanı", " Makine alanı 24 Numaralı"},
    };
    // Numbers rise in the order of the table, so the sorted pages keep that order. They also
    // appear in the expected texts, so 21 must stay in step with the table.
    int no = 21;
    for (const auto& [bolum, beklenen] : durumlar)
        ogrenci(QString::number(no++), s("Ada"),
                {{QStringLiteral("ogr_calistigi_isyerinin_adi"), s("Gama A.Ş.")},
                 {QStringLiteral("ogr_bolum_adi"), s(bolum)}});
    auto w = pencere(StajBelgesi::Mektup, {s("Gama A.Ş.")});
    kontrol<QLineEdit>(*w, "Spr_Saat")->setText(QStringLiteral("20"));
    const report::Document belge = yazdir(*w);
    // Student 2 from the set-up also works at Gama and takes page 0, so case i is read from page i
    // + 1.
    ASSERT_EQ(belge.pageCount(), 5);
    for (int i = 0; i < 4; ++i) {
        const QString dilekce = alan(belge.page(i + 1), "Field11");
        EXPECT_TRUE(dilekce.contains(s(durumlar[i].second))) << dilekce.toStdString();
        EXPECT_TRUE(
            dilekce.contains(s("Ada Kaya adlı öğrencinizin yapmaya mecbur olduğu 20 günlük")));
        EXPECT_TRUE(dilekce.startsWith(QStringLiteral("          Velisi bulunduğum 11A Sınıfı ")));
    }
}

TEST_F(StajBelgeleri, MektubunAntetiVeYerSatiri)
{
    struct Durum {
        const char* il;
        const char* ilce;
        const char* makam;
        const char* yer;
    };
    // "Merkez", an empty district and "Büyükşehir" all lead to the province's heading and name
    // alone. Another district gives its own heading and "BORNOVA/İZMİR". Capitals follow Turkish
    // rules: the second i of "İzmir" becomes İ, not I.
    const Durum durumlar[] = {
        {"Ankara", "Merkez", "ANKARA VALİLİĞİ", "ANKARA"},
        {"Ankara", "", "ANKARA VALİLİĞİ", "ANKARA"},
        {"İstanbul", "Büyükşehir", "İSTANBUL VALİLİĞİ", "İSTANBUL"},
        {"İzmir", "Bornova", "BORNOVA KAMAKAMLIĞI", "BORNOVA/İZMİR"},
    };
    auto w = pencere(StajBelgesi::Mektup, {s("Beta Ltd.")});
    for (const Durum& d : durumlar) {
        // The school moves while the window stays open, so each letter must take the place as it
        // is at printing.
        okulYeri(s(d.il), s(d.ilce));
        const report::Document belge = yazdir(*w);
        ASSERT_EQ(belge.pageCount(), 2);
        const report::Page& p = belge.page(0);
        EXPECT_EQ(alan(p, "Field13"), QStringLiteral("T.C.\r\n") + s(d.makam) +
                                          QStringLiteral("\r\n") + oturum().gOkulAdi +
                                          QStringLiteral("\r\n"))
            << d.ilce;
        EXPECT_EQ(alan(p, "Label42"), s(d.yer) + QStringLiteral("\r\n")) << d.ilce;
        EXPECT_EQ(alan(p, "Label44"), s(d.yer) + QStringLiteral("\r\n")) << d.ilce;
        EXPECT_EQ(p.paper.code, 1);
    }
}

TEST_F(StajBelgeleri, MektubunTarihleriVeIsyeriOnayi)
{
    auto w = pencere(StajBelgesi::Mektup, {s("Beta Ltd.")});
    kontrol<QLineEdit>(*w, "Spr_Date")->setText(QStringLiteral("02.06.2025"));
    kontrol<QLineEdit>(*w, "Spr_Sayi")->setText(QStringLiteral("E-145"));
    report::Document belge = yazdir(*w);
    ASSERT_EQ(belge.pageCount(), 2);
    // No period has been entered yet, so two dotted runs stand for the dates, joined by a bare
    // hyphen. Real dates, further below, have a blank on each side of the hyphen.
    const QString bosTarihler =
        s("Staj yapacağı tarihler : ....................-") + QString(20, u'.');
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(alan(belge.page(i), "Field14").endsWith(bosTarihler));
    // Student 3 started on 01.09.2024; student 7 has no entry date.
    EXPECT_EQ(alan(belge.page(0), "Field18"),
              s("          Yukarıda yazılı öğrencinizin  01.09.2024  tarihinde "
                "kurumumuzda/işletmemizde işe başladığını bildiririz."));
    EXPECT_TRUE(alan(belge.page(1), "Field18")
                    .contains(s("öğrencinizin .......................... tarihinde")));
    EXPECT_EQ(alan(belge.page(0), "Field23"), s("Beta Ltd.,"));
    EXPECT_EQ(alan(belge.page(0), "Field12"),
              s("Staj yapacağı işyeri adresi : Atatürk Cad. No 5 Çankaya"));
    EXPECT_EQ(alan(belge.page(0), "Field24"), QStringLiteral("E-145"));
    EXPECT_TRUE(alan(belge.page(0), "Field10")
                    .startsWith(QStringLiteral("02.06.2025\r\nVelisinin adresi,")));
    EXPECT_EQ(alan(belge.page(0), "Field9"), s("Zeynep Ak"));

    // Only the period changes between the two prints; the letter's date and number stay as typed
    // above.
    kontrol<QLineEdit>(*w, "Spr_Bas_Tarih")->setText(QStringLiteral("01.07.2025"));
    kontrol<QLineEdit>(*w, "Spr_Bit_Tarih")->setText(QStringLiteral("29.08.2025"));
    belge = yazdir(*w);
    EXPECT_TRUE(alan(belge.page(0), "Field14")
                    .endsWith(s("Staj yapacağı tarihler : 01.07.2025 - 29.08.2025")));

    const QString pdf = m_klasor.path() + QStringLiteral("/mektup.pdf");
    // The PDF is printed after the move to Bornova, as the first phrase looked for is that
    // district's heading.
    okulYeri(s("İzmir"), s("Bornova"));
    ASSERT_TRUE(report::writePdf(yazdir(*w), pdf));
    const QString metin = pdfText(pdf).simplified();
    for (const char* parca :
         {"BORNOVA KAMAKAMLIĞI", "VELİ FİŞ DİLEKÇESİ İLE İŞYERİNE YAZILAN STAJ MEKTUBU",
          "Durumu saygılarımla arzederim.", "01.07.2025 - 29.08.2025", "OKUL MÜDÜRÜ",
          "Bu belge iki tane düzenlenerek"})
        EXPECT_TRUE(metin.contains(s(parca))) << parca;
}

TEST_F(StajBelgeleri, KontrolBelgesiVeStajSonuBosluklari)
{
    auto k = pencere(StajBelgesi::Kontrol, {s("Beta Ltd.")});
    kontrol<QLineEdit>(*k, "TXT_LISTE_TARIHI")->setText(QStringLiteral("10.06.2025"));
    const report::Document kontrolBelgesi = yazdir(*k);
    ASSERT_EQ(kontrolBelgesi.pageCount(), 2);
    EXPECT_EQ(alan(kontrolBelgesi.page(0), "Field6"), QStringLiteral("01.09.2024"));
    // Student 7 has no entry date, so only the two dots between day, month and year remain. The
    // end-of-internship document below prints a dotted line for the same gap.
    EXPECT_EQ(alan(kontrolBelgesi.page(1), "Field6"), QStringLiteral(".."));
    EXPECT_EQ(alan(kontrolBelgesi.page(0), "Field8"),
              s("10.06.2025\r\n\r\nÖğretmenin\r\nAyşe Demir"));
    EXPECT_EQ(alan(kontrolBelgesi.page(0), "Field7"), QString(34, u'.'));

    // Eda has both an entry and an exit date, so she counts as a leaver; the window below is
    // opened with the leaver option for her to be listed.
    ogrenci(QStringLiteral("8"), s("Eda"),
            {{QStringLiteral("ogr_calistigi_isyerinin_adi"), s("Gama A.Ş.")},
             {QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("02092024")},
             {QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), QStringLiteral("30062025")}});
    auto son = pencere(StajBelgesi::StajSonu, {s("Beta Ltd."), s("Gama A.Ş.")}, true);
    // The date box is emptied explicitly, so that Field8 has to fall back to the "__/__/____"
    // blank.
    kontrol<QLineEdit>(*son, "Spr_Date")->clear();
    kontrol<QLineEdit>(*son, "Spr_Saat")->setText(QStringLiteral("160"));
    const report::Document belge = yazdir(*son);
    ASSERT_EQ(belge.pageCount(), 4); // 3, 7 at Beta; 2, 8 at Gama
    const QString noktali = QStringLiteral(" : ") + QString(39, u'.');
    const report::Page& can = belge.page(0);
    EXPECT_EQ(alan(can, "Field6"), QStringLiteral(" : 01.09.2024"));
    EXPECT_EQ(alan(can, "Field10"), noktali) << "no exit date";
    EXPECT_EQ(alan(can, "Field3"), noktali);
    EXPECT_EQ(alan(can, "Field8"), QStringLiteral("__/__/____"));
    EXPECT_EQ(alan(can, "Field12"), s("Ayşe Demir"));
    EXPECT_EQ(alan(can, "Field13"), QString(46, u'.'));
    EXPECT_TRUE(
        alan(can, "Label1").contains(s("=160= SAAT STAJ ÇALIŞMALARINI OKULDA YAPANLAR İÇİN,")));
    EXPECT_EQ(alan(can, "Label33"),
              QString(10, u' ') + s("160 saatlik çalışmasını atelyemizde yapan öğrencinin,staj "
                                    "sonu değerlendirmesi yukarıda gösterildiği gibi "
                                    "kararlaştırılmıştır."));
    const report::Page& eda = belge.page(3);
    EXPECT_EQ(alan(eda, "Field1"), QStringLiteral(" : 8"));
    EXPECT_EQ(alan(eda, "Field10"), QStringLiteral(" : 30.06.2025"));
    // Page 1 is student 7, with neither date, so the entry date also becomes a dotted line.
    EXPECT_EQ(alan(belge.page(1), "Field6"), noktali) << "no entry date either";

    const QString pdf = m_klasor.path() + QStringLiteral("/kontrol.pdf");
    ASSERT_TRUE(report::writePdf(kontrolBelgesi, pdf));
    QString metin = pdfText(pdf).simplified();
    for (const char* parca :
         {"OKUL DIŞI STAJ ÇALIŞMALARININ KONTROLÜNÜ GÖSTERİR BELGE", "KONTROLLERLE İLGİLİ HUSUSLAR",
          "İLGİLİ ATELYE ŞEFLERİNE,", "Verildiyse Günlük Tutarı", "01.09.2024", "Ayşe Demir"})
        EXPECT_TRUE(metin.contains(s(parca))) << parca;
    // The same path is used for the second document, so the text has to be read again after this
    // write.
    ASSERT_TRUE(report::writePdf(belge, pdf));
    metin = pdfText(pdf).simplified();
    for (const char* parca : {"STAJ SONU DEĞERLENDİRME BELGESİDİR.", "GÖREVLİ ÖĞRETMENLER",
                              "İlgili Atelye Şefi", "UYGUNDUR", "saklanması rica olunur."})
        EXPECT_TRUE(metin.contains(s(parca))) << parca;
}

TEST_F(StajBelgeleri, LogoVeFotograf)
{
    // The photo folder holds the 11-digit TC number's picture, and a file one folder up that a
    // typed "../x" would name.
    const QString klasor = OgrenciResimKlasoru();
    resimYaz(klasor + QStringLiteral("/12345678901.png"));
    // This picture must really exist: otherwise the missing image on the last page would prove
    // nothing about how "../x" is handled.
    resimYaz(QDir(klasor).absoluteFilePath(QStringLiteral("../x.png")));
    const QString logo = m_klasor.path() + QStringLiteral("/okul_logo.png");
    resimYaz(logo);

    auto w = pencere(StajBelgesi::Mektup, {s("Beta Ltd.")});
    grid::SpreadGrid& g = *w->ogrenciler();
    // A row typed in by hand with a path for a TC number.
    const int elle = SatirEkle(g, {QString(), QStringLiteral("99"), s("Elle"), s("Yazılan"),
                                   QString(), QStringLiteral("../x")});
    ASSERT_EQ(elle, 3);
    report::Document belge = yazdir(*w);
    ASSERT_EQ(belge.pageCount(), 3);
    EXPECT_FALSE(resimVar(belge.page(0), "logoKurum")) << "no logo.ini";
    EXPECT_TRUE(resimVar(belge.page(0), "Image1"));
    EXPECT_FALSE(resimVar(belge.page(1), "Image1")) << "no TC number";
    EXPECT_FALSE(resimVar(belge.page(2), "Image1")) << "a typed path reaches no file";

    QFile ini(m_klasor.path() + QStringLiteral("/logo.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[logo]\r\n1=" + logo.toUtf8() + "\r\n");
    // Closing writes out the buffered bytes, so the next print finds the complete file.
    ini.close();
    // The window is not reopened, so logo.ini must be looked up at each print. The hand-typed row
    // gets the logo too, as it does not depend on the student.
    belge = yazdir(*w);
    EXPECT_TRUE(resimVar(belge.page(0), "logoKurum"));
    EXPECT_TRUE(resimVar(belge.page(2), "logoKurum"));

    // logo.ini still names the picture, so this covers an entry whose file is missing: the page
    // prints without a logo.
    QFile::remove(logo);
    belge = yazdir(*w);
    EXPECT_FALSE(resimVar(belge.page(0), "logoKurum")) << "the file named is gone";
}

} // namespace
} // namespace nuvri::test
