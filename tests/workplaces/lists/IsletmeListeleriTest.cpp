// The workplace list, the general information list (Form 2A) and the two distribution forms.
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "workplaces/lists/DagilimFormlari.h"
#include "workplaces/lists/GenelBilgiListesi.h"
#include "workplaces/lists/IsletmeIstatistigi.h"
#include "workplaces/lists/IsletmeListesi.h"
#include "workplaces/lists/ListeYardimcilari.h"

#include "tests/workplaces/lists/ListeTestOrtami.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nuvri::test {
namespace {

// Each test writes workplaces and students through the fixture's helpers, opens a window on them,
// clicks its buttons by object name, and compares both the grid columns and the fields of the
// document the preview receives. The data has to be written before the window is built, because
// several tests read a grid straight after construction. Grid cells are compared as text, so a
// count of zero and a blank cell are different results. The distribution tests build on the same
// fixture with a fixed set of workplaces around a staff count of 20, and the last of them compares
// the windows with rows computed independently by loading one workplace at a time.
class IsletmeListeleri : public ListeTestOrtami {
protected:
    // Runs the pdfinfo tool on a finished PDF. The tests use it for the page size, which the
    // extracted text does not show.
    static QString pdfBilgisi(const QString& yol) { return runPdfTool(QStringLiteral("pdfinfo"), {yol}); }
};

// ---- the workplace list ----

TEST_F(IsletmeListeleri, ListeKamuyuOnceGosterirVeSiralar)
{
    // The district codes are chosen to give another order than the names: by name the order is
    // Alfa, Vali, Zeta, by district Zeta, Vali, Alfa. A sort by the wrong key therefore cannot
    // pass.
    isletme(QStringLiteral("Zeta Ltd"), QStringLiteral("0"), 12, {{QStringLiteral("K_Semt"), QStringLiteral("A01")}});
    isletme(QStringLiteral("Alfa Yapı"), QStringLiteral("0"), 0, {{QStringLiteral("K_Semt"), QStringLiteral("C03")}});
    isletme(QStringLiteral("Vali Konağı"), QStringLiteral("1"), 40, {{QStringLiteral("K_Semt"), QStringLiteral("B02")}});
    // Kind 3 is neither public (1) nor private (0), so this workplace appears in no row below,
    // although both kinds are ticked.
    isletme(QStringLiteral("Belirsiz"), QStringLiteral("3"), 5);
    ogrenci(QStringLiteral("Zeta Ltd"), QStringLiteral("Bilişim"), QStringLiteral("K"));
    // A student who left still counts; one without a gender code counts among the boys.
    ogrenci(QStringLiteral("Zeta Ltd"), QStringLiteral("Bilişim"), QStringLiteral("E"), QStringLiteral("01012025"));
    ogrenci(QStringLiteral("Zeta Ltd"), QStringLiteral("Bilişim"), QString());
    ogrenci(QStringLiteral("Vali Konağı"), QStringLiteral("Bilişim"), QStringLiteral("K"));

    isletme_listesi w;
    const grid::SpreadGrid& v1 = *w.v1();
    // The kind grid has the public line first and the private one second; later code that ticks a
    // kind by row number relies on this order.
    EXPECT_EQ(sutun(*w.v2(), 2), L({"KAMU", "ÖZEL"}));
    EXPECT_EQ(sutun(*w.v2(), 1), L({"1", "1"}));
    // On opening, public workplaces come first and names are sorted within each kind, which puts
    // Vali Konağı ahead of Alfa Yapı.
    EXPECT_EQ(sutun(v1, 1), L({"Vali Konağı", "Alfa Yapı", "Zeta Ltd"}));
    EXPECT_EQ(sutun(v1, 2), L({"KAMU", "ÖZEL", "ÖZEL"}));
    EXPECT_EQ(sutun(v1, 3), L({"40", "", "12"}));
    // Columns 4, 5 and 6 hold the total, the girls and the boys. Zeta has one girl, one boy who
    // left and one student without a code, giving 3, 1 and 2. Zero counts are blank in this grid,
    // as is the staff count of 0 for Alfa.
    EXPECT_EQ(sutun(v1, 4), L({"1", "", "3"}));
    EXPECT_EQ(sutun(v1, 5), L({"1", "", "1"}));
    EXPECT_EQ(sutun(v1, 6), L({"", "", "2"}));
    EXPECT_EQ(sutun(v1, 7), L({"B02", "C03", "A01"}));

    // The district option sorts at once; "&Liste Al" sorts by the chosen option.
    tikla(w, "op3");
    EXPECT_EQ(sutun(v1, 1), L({"Zeta Ltd", "Vali Konağı", "Alfa Yapı"}));
    // Only the option's state is set here, without a click, so the new order has to come from the
    // print button.
    w.findChild<QRadioButton*>(QStringLiteral("op1"))->setChecked(true);
    const auto belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    // The chosen sort by name runs across both kinds: the public workplace now stands between the
    // two private ones, unlike the order on opening. The row numbers follow the printed order.
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("FLD_ISLETME_ADI")), L({"Alfa Yapı", "Vali Konağı", "Zeta Ltd"}));
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("FLD_SIRA")), L({"1", "2", "3"}));
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("FLD_OGR_TOPLAM")), L({"", "1", "3"}));
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("FLD_OGR_ERKEK")), L({"", "", "2"}));
    const report::Page& p = belge.page(0);
    EXPECT_EQ(alan(p, QStringLiteral("fldYil")), QStringLiteral("2024-2025"));
    // Collects one footer line in the order workplaces, boys, girls, total. The count field has
    // its own full name, while the other three share a prefix.
    const auto satir = [&p](const char* sayi, const char* onek) {
        const QString o = QString::fromLatin1(onek);
        return QStringList{alan(p, QString::fromLatin1(sayi)), alan(p, o + QStringLiteral("ERKEK_SAYISI")),
                           alan(p, o + QStringLiteral("KIZ_SAYISI")), alan(p, o + QStringLiteral("TOPLAM"))};
    };
    // The private line adds Alfa, with no students, to Zeta with 2 boys and 1 girl: 2, 2, 1, 3.
    // The public line is Vali Konağı with one girl. The grand totals are their sums, 3 workplaces
    // and 4 students, with a zero again printed blank.
    EXPECT_EQ(satir("FLD_OI_SAYISI", "FLD_OI_"), L({"2", "2", "1", "3"}));
    EXPECT_EQ(satir("FLD_KI_SAYISI", "FLD_KI_"), L({"1", "", "1", "1"}));
    EXPECT_EQ((QStringList{alan(p, QStringLiteral("FLD_TOPLAM_I_SAYISI")),
                           alan(p, QStringLiteral("FLD_TOPLAM_ERKEK_SAYISI")),
                           alan(p, QStringLiteral("FLD_TOPLAM_KIZ_SAYISI")),
                           alan(p, QStringLiteral("FLD_GENEL_TOPLAM"))}),
              L({"3", "2", "2", "4"}));
    const QString metin = pdfMetni(belge);
    for (const char* beklenen : {"İŞLETME LİSTESİ", "Vali Konağı", "Kamu İşletme Sayısı", "SEMT KODU"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;
}

TEST_F(IsletmeListeleri, ListeTurSecimiVeBosAltSatir)
{
    isletme(QStringLiteral("Zeta Ltd"), QStringLiteral("0"), 12);
    isletme_listesi w;
    auto* dugme = w.findChild<QPushButton*>(QStringLiteral("Command3"));
    // Both kinds are ticked when the window opens, yet the first click ticks them again instead of
    // clearing them. It changes the caption to the untick wording, and the second click then
    // clears both.
    tikla(w, "Command3");
    EXPECT_EQ(sutun(*w.v2(), 1), L({"1", "1"}));
    EXPECT_EQ(dugme->text(), QStringLiteral("Tümü İş&aretsiz"));
    tikla(w, "Command3");
    EXPECT_EQ(sutun(*w.v2(), 1), L({"0", "0"}));
    // Only the private kind: no public line, which prints empty cells.
    w.v2()->setText(2, 1, QStringLiteral("1"));
    tikla(w, "Command2");
    EXPECT_EQ(sutun(*w.v1(), 1), L({"Zeta Ltd"}));
    const auto belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Page& p = belgeler.at(0).page(0);
    EXPECT_EQ(alan(p, QStringLiteral("FLD_KI_SAYISI")), QString());
    EXPECT_EQ(alan(p, QStringLiteral("FLD_KI_TOPLAM")), QString());
    // The private line is printed because one workplace was listed. Its student total is blank
    // since Zeta has no students here, so a blank total does not mean that the line is absent.
    EXPECT_EQ(alan(p, QStringLiteral("FLD_OI_SAYISI")), QStringLiteral("1"));
    EXPECT_EQ(alan(p, QStringLiteral("FLD_OI_TOPLAM")), QString());
}

// ---- Form 2A ----

// The staff count is the card's as it stands: 0 is shown and printed as 0, none as 0 too.
TEST_F(IsletmeListeleri, Form2APersonelSayisiniSifirDahilOlduguGibiBasar)
{
    // The cases cover a stored zero, a number, a missing value and a number stored as text. Their
    // names are deliberately out of alphabetical order at the end (Gama, Delta), so the comparison
    // also depends on the window keeping the order in which they were written.
    const struct {
        const char* ad;
        QVariant personel;
        const char* basilan;
    } durumlar[] = {
        {"Alfa", QVariant(0), "0"},
        {"Beta", QVariant(12), "12"},
        {"Gama", QVariant(), "0"},
        {"Delta", QVariant(QStringLiteral("7")), "7"},
    };
    for (const auto& d : durumlar)
        isletme(QString::fromUtf8(d.ad), QStringLiteral("2"), d.personel);
    isletme_listesi_genelbilgi w;
    QStringList beklenen;
    for (const auto& d : durumlar)
        beklenen << QString::fromLatin1(d.basilan);
    // The same expected list serves the grid and the printed form, so the two must agree on how a
    // missing count is shown.
    EXPECT_EQ(sutun(*w.v1(), 7), beklenen);
    const auto belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    EXPECT_EQ(tumAlanlar(belgeler.at(0), QStringLiteral("TXT_PERSONELSAYI")), beklenen);
}

TEST_F(IsletmeListeleri, Form2AIsaretliIsletmeleriBasar)
{
    isletme(QStringLiteral("Beta Ltd"), QStringLiteral("1"), 30,
            {{QStringLiteral("K_isveren_vekili"), QStringLiteral("Can Ak")},
             {QStringLiteral("K_uretim_alani"), QStringLiteral("Yazılım")},
             {QStringLiteral("K_Telefon"), QStringLiteral("0312 111 22 33")},
             {QStringLiteral("K_Adresi1"), QStringLiteral("Kızılay Mah. 5. Sokak")}});
    isletme(QStringLiteral("Alfa Yapı"), QStringLiteral("0"), 0);
    // A workplace without a kind is treated as private: column 8 shows Özel and the printed X
    // falls in the private column.
    isletme(QStringLiteral("Gama AŞ"), QVariant(), 7);

    isletme_listesi_genelbilgi w;
    // The settings change after the window has been built, and the district and the head's name
    // must still reach the form. Printing therefore has to read them at that moment, not keep
    // values from construction.
    kurumAyarlari().gIlAdi = QStringLiteral("ANKARA");
    kurumAyarlari().gIlceAdi = QStringLiteral("ÇANKAYA");
    kurumAyarlari().gMudurAdi = QStringLiteral("Ayşe Yılmaz");
    // The planning year is the one after the current school year: 2024-2025 gives 2025-2026.
    EXPECT_EQ(w.txt_planlama_yili()->text(), QStringLiteral("2025-2026"));
    EXPECT_EQ(w.txt_liste_tarihi()->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // The table's own order, every row ticked.
    EXPECT_EQ(sutun(*w.v1(), 2), L({"Beta Ltd", "Alfa Yapı", "Gama AŞ"}));
    EXPECT_EQ(sutun(*w.v1(), 1), L({"1", "1", "1"}));
    EXPECT_EQ(sutun(*w.v1(), 8), L({"Kamu", "Özel", "Özel"}));

    // Unticking closes the numbers up; the boxes as changed reach the form.
    w.v1()->setText(2, 1, QStringLiteral("0"));
    w.txt_liste_tarihi()->setText(QStringLiteral("15.05.2025"));
    w.txt_planlama_yili()->setText(QStringLiteral("2026-2027"));
    const auto belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("TXT_SIRA")), L({"1", "2"}));
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("TXT_ISLETME")), L({"Beta Ltd", "Gama AŞ"}));
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("TXT_KAMU")), L({"X", ""}));
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("TXT_OZEL")), L({"", "X"}));
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("TXT_PERSONELSAYI")), L({"30", "7"}));
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("TXT_VEKIL")), L({"Can Ak", ""}));
    const report::Page& p = belge.page(0);
    EXPECT_EQ(alan(p, QStringLiteral("TXT_PLANLAMA_YILI")), QStringLiteral("2026-2027"));
    EXPECT_EQ(alan(p, QStringLiteral("LBL_tarih")), QStringLiteral("15.05.2025"));
    EXPECT_EQ(alan(p, QStringLiteral("TXT_ILCESI")), QStringLiteral("ÇANKAYA"));
    EXPECT_EQ(alan(p, QStringLiteral("txt_onay1")), QStringLiteral("Ayşe Yılmaz"));
    QString yol;
    // The path filled in here names the PDF whose text was read, so the page size below is checked
    // on the same file.
    const QString metin = pdfMetni(belge, &yol);
    for (const char* beklenen : {"EK-2A", "MESLEKİ EĞİTİME GÖNDERİLECEK İŞLETMELER HAKKINDA GENEL BİLGİLER",
                                 "Kızılay Mah. 5. Sokak", "OKUL MÜDÜRÜ", "2026-2027"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;
    // At 72 points to the inch, 792 by 612 is 11 by 8.5 inches, a Letter page in landscape.
    EXPECT_TRUE(pdfBilgisi(yol).contains(QStringLiteral("792 x 612 pts"))) << pdfBilgisi(yol).toStdString();
}

TEST_F(IsletmeListeleri, SonrakiDersYili)
{
    // Both halves of the year move on by one. The second case checks that the step works across a
    // century, where more than the last two digits change.
    EXPECT_EQ(SonrakiDersYili(QStringLiteral("2024-2025")), QStringLiteral("2025-2026"));
    EXPECT_EQ(SonrakiDersYili(QStringLiteral("2099-2100")), QStringLiteral("2100-2101"));
}

// ---- distribution forms ----

class DagilimFormlari : public IsletmeListeleri {
protected:
    // The staff counts 19, 20 and 21 lie on both sides of the limit and on it. PBos has no count,
    // and PGiden has 50 staff but only a student who left, which separates the student list from
    // the staff list. P20 has two fields, and its Bilişim group mixes a girl, a boy and a boy who
    // left. Changing these rows alters the expected values of the tests built on this fixture.
    void SetUp() override
    {
        IsletmeListeleri::SetUp();
        isletme(QStringLiteral("P19"), QStringLiteral("0"), 19, {{QStringLiteral("K_Adresi1"), QStringLiteral("Adres 19 Sokak")}});
        isletme(QStringLiteral("P20"), QStringLiteral("0"), 20);
        isletme(QStringLiteral("P21"), QStringLiteral("1"), 21);
        isletme(QStringLiteral("PBos"), QStringLiteral("0"), QVariant());
        isletme(QStringLiteral("PGiden"), QStringLiteral("0"), 50);
        for (const char* ad : {"P19", "P20", "P21", "PBos"})
            ogrenci(QString::fromLatin1(ad), QStringLiteral("Bilişim"), QStringLiteral("K"));
        ogrenci(QStringLiteral("P20"), QStringLiteral("Elektrik"), QStringLiteral("E"));
        ogrenci(QStringLiteral("P20"), QStringLiteral("Bilişim"), QStringLiteral("E"));
        ogrenci(QStringLiteral("P20"), QStringLiteral("Bilişim"), QStringLiteral("E"), QStringLiteral("01012025"));
        ogrenci(QStringLiteral("PGiden"), QStringLiteral("Bilişim"), QStringLiteral("K"), QStringLiteral("01012025"));
    }

    // Lists the workplaces named in column 1. A workplace with several fields has its name only on
    // its first row, so blank cells are skipped: P20, blank, P21 becomes P20, P21. The single
    // blank row of an empty search gives an empty list.
    static QStringList isletmeler(const grid::SpreadGrid& g)
    {
        QStringList s;
        for (const QString& ad : sutun(g, 1))
            if (!ad.isEmpty())
                s << ad;
        return s;
    }
};

TEST_F(DagilimFormlari, SinirTablosu)
{
    struct Durum {
        DagilimTuru tur;
        bool opt1;
        QStringList beklenen;
    };
    // No limit is typed, so these results rest on the box opening with 20. PGiden appears among
    // the staff rows because that list does not look at students.
    const Durum durumlar[] = {
        // Students: ">=" and "<"; an empty staff count is 0; one whose students all left is
        // in no list.
        {DagilimTuru::Ogrenci, true, L({"P20", "P21"})},
        {DagilimTuru::Ogrenci, false, L({"P19", "PBos"})},
        // Staff: ">" and "<"; 20 is in neither.
        {DagilimTuru::Personel, true, L({"P21", "PGiden"})},
        {DagilimTuru::Personel, false, L({"P19", "PBos"})},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(testing::Message() << (d.tur == DagilimTuru::Ogrenci ? "öğrenci " : "personel ") << d.opt1);
        // A new window for each case keeps the option and rows of one case out of the next. The
        // base pointer lets both kinds share the steps that follow.
        std::unique_ptr<DagilimPenceresi> w;
        if (d.tur == DagilimTuru::Ogrenci)
            w = std::make_unique<isletme_listesi_dagilim>();
        else
            w = std::make_unique<isletme_listesi_dagilim_personel>();
        (d.opt1 ? w->Opt1() : w->Opt2())->setChecked(true);
        tikla(*w, "Command2");
        EXPECT_EQ(isletmeler(*w->v1()), d.beklenen);
    }
}

TEST_F(DagilimFormlari, OgrenciFormuAlanSatirlariVeBaslik)
{
    isletme_listesi_dagilim w;
    // The student window starts with no rows and prints no lines, whereas the staff window prints
    // one numbered empty line before its first search.
    EXPECT_EQ(w.v1()->maxRows(), 0);
    // Before a search: no line.
    auto belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    EXPECT_TRUE(tumAlanlar(belgeler.at(0), QStringLiteral("fldSira")).isEmpty());

    // Enter in the limit box searches.
    QLineEdit* sinir = w.txt_sinirlama();
    // Emitting the signal directly tests its connection to the search without needing keyboard
    // focus.
    Q_EMIT sinir->returnPressed();
    const grid::SpreadGrid& v1 = *w.v1();
    ASSERT_EQ(v1.maxRows(), 3);
    EXPECT_EQ(sutun(v1, 1), L({"P20", "", "P21"}));
    EXPECT_EQ(sutun(v1, 4), L({"Bilişim", "Elektrik", "Bilişim"}));
    // P20 takes two rows. Bilişim counts one girl and one boy, leaving out the boy who left, so
    // its total is 2 and not 3; Elektrik has one boy.
    EXPECT_EQ(sutun(v1, 5), L({"2", "1", "1"}));
    EXPECT_EQ(sutun(v1, 6), L({"1", "0", "1"}));
    EXPECT_EQ(sutun(v1, 7), L({"1", "1", "0"}));

    belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    // Row numbers count field rows.
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("fldSira")), L({"1", "2", "3"}));
    // The grid shows a zero as 0, but the form prints it blank. Elektrik therefore has an empty
    // girls' field and P21 an empty boys' field.
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("fldKiz")), L({"1", "", "1"}));
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("fldErkek")), L({"1", "1", ""}));
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("fldToplam")), L({"2", "1", "1"}));
    const report::Page& p = belge.page(0);
    // The limit and the word for more or fewer are built into the heading, so it has to match the
    // option and limit of the search.
    EXPECT_EQ(alan(p, QStringLiteral("lblbaslik")),
              QStringLiteral("Nuvri SAYILI YASA GEREĞİ MESLEK - TEKNİK ÖĞRETİM OKUL ÖĞRENCİLERİNİN "
                             "20'DEN ÇOK İŞÇİ ÇALIŞTIRAN İŞLETMELERİN DAĞILIM FORMU"));
    EXPECT_EQ(alan(p, QStringLiteral("lblOrgYil")), QStringLiteral("2024-2025 ÖĞRETİM YILI"));
    QString yol;
    const QString metin = pdfMetni(belge, &yol);
    for (const char* beklenen : {"20'DEN ÇOK", "ÖĞRENCİ DURUMU", "Elektrik"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;
    EXPECT_TRUE(pdfBilgisi(yol).contains(QStringLiteral("792 x 612 pts")));

    // The heading follows the option at once, without another search.
    w.Opt2()->setChecked(true);
    EXPECT_TRUE(w.baslik().contains(QStringLiteral("20'DEN AZ İŞÇİ")));
}

TEST_F(DagilimFormlari, BosAramaVeGecersizSinir)
{
    for (const DagilimTuru tur : {DagilimTuru::Ogrenci, DagilimTuru::Personel}) {
        const bool ogrenci = tur == DagilimTuru::Ogrenci;
        SCOPED_TRACE(ogrenci);
        std::unique_ptr<DagilimPenceresi> w;
        if (ogrenci)
            w = std::make_unique<isletme_listesi_dagilim>();
        else
            w = std::make_unique<isletme_listesi_dagilim_personel>();
        // A limit that is no whole number is refused and changes nothing.
        w->txt_sinirlama()->setText(QStringLiteral("2O"));
        // The row count is taken from the window instead of being assumed, because the two windows
        // need not start with the same number of rows.
        const int onceki = w->v1()->maxRows();
        // The dialog record is shared by both passes of the loop, so the test checks for exactly
        // one further message, not a fixed count.
        const qsizetype mesajlar = m_dialoglar.messages().size();
        tikla(*w, "Command2");
        ASSERT_EQ(m_dialoglar.messages().size(), mesajlar + 1);
        EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("tam sayı")));
        EXPECT_EQ(w->v1()->maxRows(), onceki);

        // Nothing found: one empty row, printed as one line numbered 1.
        w->txt_sinirlama()->setText(QStringLiteral("1000"));
        tikla(*w, "Command2");
        ASSERT_EQ(w->v1()->maxRows(), 1);
        const auto belgeler = onizlemeler([&] { tikla(*w, "devam"); });
        ASSERT_EQ(belgeler.size(), 1);
        const report::Document& belge = belgeler.at(0);
        EXPECT_EQ(tumAlanlar(belge, QStringLiteral("fldSira")), L({"1"}));
        // The blank row prints differently on the two forms: the student form gives a total of 0,
        // while the staff form leaves its count empty.
        if (ogrenci)
            EXPECT_EQ(tumAlanlar(belge, QStringLiteral("fldToplam")), L({"0"}));
        else
            EXPECT_EQ(tumAlanlar(belge, QStringLiteral("fldPersonel")), L({""}));
    }
}

TEST_F(DagilimFormlari, PersonelFormu)
{
    isletme_listesi_dagilim_personel w;
    // The second grid names the workplaces before a search, including PBos without a count and
    // PGiden without current students.
    EXPECT_EQ(sutun(*w.V2(), 1), L({"P19", "P20", "P21", "PBos", "PGiden"}));
    // Before a search: one empty numbered line.
    auto belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    EXPECT_EQ(tumAlanlar(belgeler.at(0), QStringLiteral("fldSira")), L({"1"}));

    w.Opt2()->setChecked(true);
    tikla(w, "Command2");
    // P19 and PBos are below 20. The missing count is compared as 0 but shown blank, so the reason
    // PBos is listed is not visible in its cell.
    EXPECT_EQ(sutun(*w.v1(), 5), L({"19", ""}));
    EXPECT_EQ(sutun(*w.v1(), 2), L({"Adres 19 Sokak", ""}));
    belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    EXPECT_EQ(tumAlanlar(belge, QStringLiteral("fldPersonel")), L({"19", ""}));
    // This form's heading field is lblBaslik; the student form spells it lblbaslik. The two names
    // must be kept apart when a field is looked up.
    EXPECT_EQ(alan(belge.page(0), QStringLiteral("lblBaslik")),
              QStringLiteral("Nuvri SAYILI YASA GEREĞİ MESLEK - TEKNİK ÖĞRETİM OKUL ÖĞRENCİLERİNİN "
                             "20'DEN AZ İŞÇİ ÇALIŞTIRAN İŞLETMELERİN DAĞILIM FORMU"));
    QString yol;
    const QString metin = pdfMetni(belge, &yol);
    EXPECT_TRUE(metin.contains(QStringLiteral("PERSONEL DURUMU")));
    EXPECT_TRUE(pdfBilgisi(yol).contains(QStringLiteral("792 x 612 pts")));
}

// The rows as the windows made them while each workplace was loaded by name on its own
// (IsletmeBilgileriYukle), every column of every row.
std::vector<QStringList> tekTekYuklenmisSatirlar(DagilimTuru tur, qint64 sinir, bool opt1)
{
    const bool ogrenci = tur == DagilimTuru::Ogrenci;
    // The two windows differ only at the limit itself. With 20 staff and a limit of 20, opt1
    // accepts the workplace for students and rejects it for staff; the other option is strictly
    // below for both.
    const auto alinir = [&](qint64 personel) {
        if (opt1)
            return ogrenci ? personel >= sinir : personel > sinir;
        return personel < sinir;
    };
    SayimKosulu kosul;
    // Students who left are not counted. A workplace with only such students then has no fields
    // and adds no row to the student list.
    kosul.ayrilmamis = true;
    const IsletmeAlanSayimlari sayimlar = IsletmeAlanSayimlari::say(kosul);
    std::vector<QStringList> satirlar;
    QString onceki;
    for (const QString& ad : IsletmeAdlari()) {
        IsletmeBilgileriYukle(ad);
        // The reference is to the card shared by these loads, so its values must be copied into a
        // row before the next name is loaded.
        const IsletmeKarti& k = isletmeKarti();
        // A missing count becomes 0 before the comparison. With a limit of 0, such a workplace
        // passes the student test, fails the strict staff test, and is never below the limit.
        if (!alinir(static_cast<qint64>(NullToZero(k.gIsletmePersonelSayisi))))
            continue;
        if (!ogrenci) {
            // Names are compared after trimming and only with the row before, so a repeated name
            // leaves its name, address and phone blank but still shows its staff count. An empty
            // first name also equals the initial null string and gives blank cells.
            const bool ayni = ad.trimmed() == onceki;
            satirlar.push_back({ayni ? QString() : ad, ayni ? QString() : k.gIsletmeAdresi,
                                ayni ? QString() : k.gIsletmeTelefon, QString(),
                                SifirsizSayi(k.gIsletmePersonelSayisi)});
            onceki = ad.trimmed();
            continue;
        }
        if (ad.trimmed().isEmpty())
            continue;
        bool ilk = true;
        // One row is made for each field, in the order the counter gives them. Name, address and
        // phone stand only on the first, followed by field, total, girls and boys.
        for (const auto& [alan, say] : sayimlar.alanlar(ad)) {
            satirlar.push_back({ilk ? ad : QString(), ilk ? k.gIsletmeAdresi : QString(),
                                ilk ? k.gIsletmeTelefon : QString(), alan,
                                QString::number(say.hepsi), QString::number(say.kiz),
                                QString::number(say.erkek)});
            ilk = false;
        }
    }
    return satirlar;
}

// Copies the whole grid for comparison. Grid rows and columns start at 1 but the lists start at 0,
// so column 1 is found at index 0 and the field in column 4 at index 3.
std::vector<QStringList> izgaraSatirlari(const grid::SpreadGrid& g)
{
    std::vector<QStringList> satirlar;
    for (int satir = 1; satir <= g.maxRows(); ++satir) {
        QStringList s;
        for (int sutun = 1; sutun <= g.maxCols(); ++sutun)
            s << g.text(satir, sutun);
        satirlar.push_back(s);
    }
    return satirlar;
}

// Both windows read every card in one pass and find each as a load by name did: letter case
// and Turkish i's in the students' copies of a name, a stored name with blanks (which the load
// by its trimmed name never found: staff 0, no address), an address made of its parts, a name
// that differs only by its case from another's students, a search that finds nothing.
TEST_F(DagilimFormlari, TekOkumaTekTekYuklemeninSatirlariniVerir)
{
    isletme(QStringLiteral("Yıldız Oto"), QStringLiteral("0"), 25,
            {{QStringLiteral("K_Adresi1"), QStringLiteral("Sanayi Sitesi 4. Blok")},
             {QStringLiteral("K_Telefon"), QStringLiteral("0312 444 10 10")}});
    // The stored count of 30 would pass a limit of 20, so whether the card is found decides which
    // option lists this workplace.
    isletme(QStringLiteral("  Boşluklu Ltd  "), QStringLiteral("0"), 30,
            {{QStringLiteral("K_Adresi1"), QStringLiteral("Boşluk Sokak 1")}});
    isletme(QStringLiteral("İnci Ltd"), QStringLiteral("1"), QVariant(),
            {{QStringLiteral("K_Cadde"), QStringLiteral("Gazi")},
             {QStringLiteral("K_DisKapi"), QStringLiteral("12")},
             {QStringLiteral("K_ilce"), QStringLiteral("Çankaya")}});
    ogrenci(QStringLiteral("YILDIZ OTO"), QStringLiteral("Bilişim"), QStringLiteral("K"));
    ogrenci(QStringLiteral(" yıldız oto "), QStringLiteral("bilişim "), QStringLiteral("E"));
    ogrenci(QStringLiteral("Yıldız Oto"), QStringLiteral("Makine"), QStringLiteral("k"));
    ogrenci(QStringLiteral("Boşluklu Ltd"), QStringLiteral("Muhasebe"), QStringLiteral("E"));
    // These two spellings belong to İnci Ltd and differ in case and in dotted i. They must be
    // counted together, as one girl and one boy.
    ogrenci(QStringLiteral("İNCİ LTD"), QStringLiteral("Bilişim"), QStringLiteral("K"));
    ogrenci(QStringLiteral("inci ltd"), QStringLiteral("Bilişim"), QStringLiteral("E"));

    for (const DagilimTuru tur : {DagilimTuru::Ogrenci, DagilimTuru::Personel}) {
        // The limits cover a normal split and both extremes: nothing is below 0, and no workplace
        // here reaches 1000. Together with the two options they exercise filled and empty results
        // in both windows.
        for (const char* sinir : {"20", "0", "1000"}) {
            for (const bool opt1 : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << (tur == DagilimTuru::Ogrenci ? "öğrenci " : "personel ") << sinir
                             << ' ' << opt1);
                std::unique_ptr<DagilimPenceresi> w;
                if (tur == DagilimTuru::Ogrenci)
                    w = std::make_unique<isletme_listesi_dagilim>();
                else
                    w = std::make_unique<isletme_listesi_dagilim_personel>();
                w->txt_sinirlama()->setText(QString::fromLatin1(sinir));
                (opt1 ? w->Opt1() : w->Opt2())->setChecked(true);
                // Twice: a second search replaces the rows of the first.
                tikla(*w, "Command2");
                tikla(*w, "Command2");
                std::vector<QStringList> beklenen =
                    tekTekYuklenmisSatirlar(tur, QByteArray(sinir).toLongLong(), opt1);
                // The window shows one blank row when nothing is found, while the reference simply
                // has no rows. The blank row is added as wide as the grid so that the two can be
                // compared cell by cell.
                if (beklenen.empty())
                    beklenen.push_back(QStringList(w->v1()->maxCols(), QString()));
                EXPECT_EQ(izgaraSatirlari(*w->v1()), beklenen);
            }
        }
    }

    // What the old loads gave, written out: the blanks-named workplace has no card (staff 0).
    isletme_listesi_dagilim w;
    w.Opt2()->setChecked(true);
    tikla(w, "Command2");
    const std::vector<QStringList> satirlar = izgaraSatirlari(*w.v1());
    // Finds the first row bearing the name. If there is none it returns an empty list, which makes
    // the comparison fail instead of reading a row that does not exist.
    const auto satir = [&](const QString& ad) {
        for (const QStringList& s : satirlar)
            if (s.at(0) == ad)
                return s;
        return QStringList();
    };
    // It is listed below 20 despite its stored 30, with address and phone blank, because its card
    // was not found. The student is still matched by the trimmed name.
    EXPECT_EQ(satir(QStringLiteral("Boşluklu Ltd")),
              L({"Boşluklu Ltd", "", "", "Muhasebe", "1", "0", "1"}));
    // Without a ready address line, the street, door number and district are joined, with labels
    // before the first two.
    EXPECT_EQ(satir(QStringLiteral("İnci Ltd")).mid(0, 2),
              L({"İnci Ltd", "Cd:Gazi DKNo:12 Çankaya"}));
    // Skipping to index 3 leaves the phone out of the comparison and starts at the field.
    EXPECT_EQ(satir(QStringLiteral("İnci Ltd")).mid(3), L({"Bilişim", "2", "1", "1"}));
    w.Opt1()->setChecked(true);
    tikla(w, "Command2");
    // P20 is the first name to reach the limit, since P19 has 19 staff. Its Bilişim row again
    // leaves out the boy who left.
    EXPECT_EQ(izgaraSatirlari(*w.v1()).front(), L({"P20", "", "", "Bilişim", "2", "1", "1"}));
    const QStringList adlar = isletmeler(*w.v1());
    // With the other option the two outcomes separate: Yıldız Oto qualifies with its 25 staff,
    // while Boşluklu Ltd is absent because it counts as 0.
    EXPECT_TRUE(adlar.contains(QStringLiteral("Yıldız Oto")));
    EXPECT_FALSE(adlar.contains(QStringLiteral("Boşluklu Ltd")));
}

} // namespace
} // namespace nuvri::test
