// The carry-over window over the logic: registration, what it shows of the source, the
// toggle buttons, what it asks the run for, and the marks of a run with a failing step.
#include "tests/imports/pastyear/GecmisYilTestVerisi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/PencereKaydi.h"
#include "imports/pastyear/Frm_Gecmis_Yildan_Veri_Aktarimi.h"
#include "imports/pastyear/GecmisYilPencereleri.h"
#include "imports/pastyear/secilenyildan_ogrenci_aktarim.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace nuvri::test::gecmisyil {
namespace {

using namespace nuvri::gecmisyil;

// Adds to the base data what the window shows: two source students in 9A and 9B, the source's
// switch set to 1 for school 12, and the classes 10A and 10B in the current year.
class GecmisYilPencereTesti : public GecmisYilTesti {
protected:
    void SetUp() override
    {
        // The base goes first: it makes the source file and stores the path that kaynak() opens
        // below.
        GecmisYilTesti::SetUp();
        // Registrations outlive a single window, so they are cleared before and after each test;
        // one test's registration would otherwise be visible to the next.
        PencereKayitlariniTemizle();
        db::Database k = kaynak();
        // The last digit of the number completes the identity number: 101 gives 10000000001 and
        // 102 gives 10000000002.
        for (const auto& [no, sinif] : {std::pair{"       101", "9A"}, std::pair{"       102", "9B"}})
            satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                      ogrenci(QString::fromLatin1(no), QStringLiteral("Ad"), QStringLiteral("Soyad"),
                              QStringLiteral("1000000000") + QString::fromLatin1(no).right(1), QString::fromLatin1(sinif)));
        satirEkle(k, QStringLiteral("SABIT_BILGILER"),
                  {{QStringLiteral("SB_Okul_Kodu"), 12}, {QStringLiteral("SB_SGK_ISLETME_OKUL"), 1}});
        for (const char* sinif : {"10A", "10B"})
            satirEkle(ogrenciDb(), QStringLiteral("Siniflar"), {{QStringLiteral("Sinif_Kodu"), QString::fromLatin1(sinif)}});
    }
    void TearDown() override
    {
        PencereKayitlariniTemizle();
        GecmisYilTesti::TearDown();
    }

    static QStringList ogeler(const QComboBox& kutu)
    {
        QStringList liste;
        for (int i = 0; i < kutu.count(); ++i)
            liste << kutu.itemText(i);
        return liste;
    }
    // Grid rows count from 1 up to and including maxRows(), while the list returned counts from 0:
    // row 3 is at index 2. An empty grid gives an empty list.
    static QStringList sutun(const grid::SpreadGrid& g, int kolon)
    {
        QStringList liste;
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            liste << g.text(satir, kolon);
        return liste;
    }
};

TEST_F(GecmisYilPencereTesti, MenuyeYalnizAktarimPenceresiKaydedilir)
{
    GecmisYilPencereleriniKaydet();
    // Created without a parent, so the test owns the window and the unique_ptr deletes it.
    const std::unique_ptr<QWidget> pencere(PencereOlustur(QStringLiteral("Frm_Gecmis_Yildan_Veri_Aktarimi"), nullptr));
    ASSERT_NE(pencere, nullptr);
    EXPECT_EQ(pencere->objectName(), QStringLiteral("Frm_Gecmis_Yildan_Veri_Aktarimi"));
    EXPECT_EQ(pencere->windowTitle(), QStringLiteral("Geçmiş Yıl Bilgilerinin Yeni Yıla Aktarımı"));
    EXPECT_FALSE(PencereKayitliMi(QStringLiteral("secilenyildan_ogrenci_aktarim")));
}

TEST_F(GecmisYilPencereTesti, AcilistaYillarOkullarVeKaynakGosterilir)
{
    {
        // The block destroys this window before a further year is listed; the second window below
        // then has to read the lists afresh.
        Frm_Gecmis_Yildan_Veri_Aktarimi w;
        // The current year is the newest: it is preselected itself.
        EXPECT_EQ(ogeler(*w.CMB_ESKI_OGRETIM_YILI()), (QStringList{kYeniYil, kEskiYil, QStringLiteral("2023-2024")}));
        EXPECT_EQ(w.CMB_ESKI_OGRETIM_YILI()->currentText(), kYeniYil);
        EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("TXT_YENI_KURUM"))->text(), QStringLiteral("12-") + kOkulAdi);
        EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("TXT_YENI_OGRETIM_YILI"))->text(), kYeniYil);
        // Base and group rows start unticked, every done mark "0".
        EXPECT_EQ(sutun(*w.SPR_TEMEL_BILGILER(), 1), QStringList(kTemelAdimSayisi, QStringLiteral("0")));
        // The expected list is one value repeated kTemelAdimSayisi times, so the comparison checks
        // the number of rows as well as their content.
        EXPECT_EQ(sutun(*w.SPR_TEMEL_BILGILER(), 3), QStringList(kTemelAdimSayisi, QStringLiteral("0")));
        EXPECT_EQ(sutun(*w.SPR_TEMEL_BILGILER(), 2).first(), QStringLiteral("SABİT BİLGİLER"));
        EXPECT_EQ(sutun(*w.SPR_OGRENCI_BILGILERI(), 1), QStringList(kOgrenciGrubuSayisi, QStringLiteral("0")));

        // The earlier year: school 12 preselected, its classes ticked, the caption by its switch.
        w.CMB_ESKI_OGRETIM_YILI()->setCurrentText(kEskiYil);
        // Changing the year alone is enough: the school list, the class grid and the caption
        // follow without another call from the test.
        EXPECT_EQ(ogeler(*w.CMB_ESKI_KURUM()),
                  (QStringList{QStringLiteral("1-Gazi MTAL"), QStringLiteral("3-Cumhuriyet MTAL"), QStringLiteral("12-") + kOkulAdi}));
        EXPECT_EQ(w.CMB_ESKI_KURUM()->currentIndex(), 2);
        EXPECT_EQ(sutun(*w.SPR_SINIFLAR(), 2), (QStringList{QStringLiteral("9A"), QStringLiteral("9B")}));
        EXPECT_EQ(sutun(*w.SPR_SINIFLAR(), 1), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
        // The blank entry comes first and stands for keeping the old class; the others are the
        // current year's classes.
        EXPECT_EQ(w.SPR_SINIFLAR()->comboItems(1, 3), (QStringList{QString(), QStringLiteral("10A"), QStringLiteral("10B")}));
        EXPECT_EQ(w.kaynakSgkIsletmeOkul(), 1);
        EXPECT_EQ(w.CHK_AYRILANLAR_AKTARILMASIN()->text(),
                  QStringLiteral("OKUL SGK ÇIKIŞ TARİHİ OLAN ÖĞRENCİLER AKTARILMASIN"));

        // A school without a file of that year: an empty class grid, and AKTAR says so.
        w.CMB_ESKI_KURUM()->setCurrentIndex(1);
        // Index 1 is school 3, which is listed for the year but has no database file, so the rows
        // of school 12 must be gone from the grid.
        EXPECT_EQ(w.SPR_SINIFLAR()->maxRows(), 0);
        w.Cmd_Aktar_Click();
        EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("DATA BULUNAMADI..."));
    }
    // With a later year listed, that one is preselected.
    satirEkle(kurumDb(), QStringLiteral("Okullar"),
              {{QStringLiteral("OkulNo"), QStringLiteral("12")}, {QStringLiteral("OkulAdi"), kOkulAdi},
               {QStringLiteral("OkulDersYili"), QStringLiteral("2026-2027")}});
    VeritabaniAc();
    Frm_Gecmis_Yildan_Veri_Aktarimi w;
    // The session is in 2025-2026, so the year after it is now in the list and is preferred to the
    // current one.
    EXPECT_EQ(w.CMB_ESKI_OGRETIM_YILI()->currentText(), QStringLiteral("2026-2027"));
}

TEST_F(GecmisYilPencereTesti, DugmelerButunSatirlariIsaretlerVeKaldirir)
{
    Frm_Gecmis_Yildan_Veri_Aktarimi w;
    // The icon tells what the next press does: with an icon it ticks the rows, without one it
    // clears them. Each press does its work and turns the icon round.
    EXPECT_FALSE(w.CMD_CHK_TEMEL()->icon().isNull());
    w.CMD_CHK_TEMEL()->click();
    EXPECT_EQ(sutun(*w.SPR_TEMEL_BILGILER(), 1), QStringList(kTemelAdimSayisi, QStringLiteral("1")));
    EXPECT_TRUE(w.CMD_CHK_TEMEL()->icon().isNull());
    w.CMD_CHK_TEMEL()->click();
    EXPECT_EQ(sutun(*w.SPR_TEMEL_BILGILER(), 1), QStringList(kTemelAdimSayisi, QStringLiteral("0")));
    EXPECT_FALSE(w.CMD_CHK_TEMEL()->icon().isNull());

    w.CMB_ESKI_OGRETIM_YILI()->setCurrentText(kEskiYil);
    // The class rows start ticked, so the first press leaves them ticked and the second clears.
    w.CMD_CHK_SINIF()->click();
    // The button goes by its own state and not by the ticks in the grid, so rows that were ticked
    // on loading need two presses to be cleared.
    EXPECT_EQ(sutun(*w.SPR_SINIFLAR(), 1), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    w.CMD_CHK_SINIF()->click();
    EXPECT_EQ(sutun(*w.SPR_SINIFLAR(), 1), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(GecmisYilPencereTesti, IstekIzgaralardanKurulur)
{
    Frm_Gecmis_Yildan_Veri_Aktarimi w;
    w.CMB_ESKI_OGRETIM_YILI()->setCurrentText(kEskiYil);
    // Column 1 holds the tick in each of the three grids and column 3 of the class grid the new
    // class. This leaves base step 4 ticked, 9A mapped to 10A, 9B unticked and the second student
    // group ticked.
    w.SPR_TEMEL_BILGILER()->setText(4, 1, QStringLiteral("1"));
    w.SPR_SINIFLAR()->setText(1, 3, QStringLiteral("10A"));
    w.SPR_SINIFLAR()->setText(2, 1, QStringLiteral("0"));
    w.SPR_OGRENCI_BILGILERI()->setText(2, 1, QStringLiteral("1"));
    w.CHK_AYRILANLAR_AKTARILMASIN()->setChecked(true);

    const GecmisYilAktarimIstegi i = w.aktarimIstegi();
    EXPECT_EQ(i.kaynakOkulNo, QStringLiteral("12"));
    EXPECT_EQ(i.kaynakDersYili, kEskiYil);
    // Step numbers are the grid's row numbers, counted from 1; the loop shows that row 4 set its
    // own step and no neighbour's.
    for (int satir = 1; satir <= kTemelAdimSayisi; ++satir)
        EXPECT_EQ(i.temelAdim(satir), satir == 4) << satir;
    EXPECT_EQ(i.ogrenci.isaretliSiniflar, QStringList{QStringLiteral("9A")});
    // 9A gets the class chosen in the grid. For 9B none was chosen, so the lookup gives the old
    // class back instead of an empty one.
    EXPECT_EQ(YeniSinifBul(i.ogrenci.siniflar, QStringLiteral("9A")), QStringLiteral("10A"));
    EXPECT_EQ(YeniSinifBul(i.ogrenci.siniflar, QStringLiteral("9B")), QStringLiteral("9B"));
    EXPECT_TRUE(i.ogrenci.ayrilanlarAktarilmasin);
    EXPECT_EQ(i.ogrenci.sgkIsletmeOkul, 1);
    // Row 2 of the group grid is the class group. The general group in row 1 was not touched and
    // must stay off.
    EXPECT_TRUE(i.ogrenci.grup(OgrenciGrubu::Sinif));
    EXPECT_FALSE(i.ogrenci.grup(OgrenciGrubu::Genel));
}

// A failed step keeps its mark "0"; with No the window closes and its databases with it.
TEST_F(GecmisYilPencereTesti, HataliAdiminIsaretiSifirKalir)
{
    {
        db::Database k = kaynak();
        // The source's column is widened so that it can hold 150 characters, a value the current
        // year's Dal_Adi does not take. That is what makes step 4 fail while its neighbours can
        // succeed.
        db::FieldDef genis;
        genis.name = QStringLiteral("Dal_Adi");
        genis.size = 200;
        k.alterField(QStringLiteral("Dallar"), genis.name, genis);
        satirEkle(k, QStringLiteral("Dallar"), {{QStringLiteral("Dal_Adi"), QString(150, u'D')}});
    }
    for (ui::Answer cevap : {ui::Answer::Yes, ui::Answer::No}) {
        SCOPED_TRACE(cevap == ui::Answer::Yes ? "evet" : "hayir");
        VeritabaniAc();
        Frm_Gecmis_Yildan_Veri_Aktarimi w;
        w.CMB_ESKI_OGRETIM_YILI()->setCurrentText(kEskiYil);
        // Step 3 succeeds, step 4 fails, and step 5 shows whether the run went on after the
        // question.
        for (int satir : {3, 4, 5})
            w.SPR_TEMEL_BILGILER()->setText(satir, 1, QStringLiteral("1"));
        bool kapandi = false;
        // QDialog emits rejected when it is dismissed, which serves here as the sign that the
        // window closed itself.
        QObject::connect(&w, &QDialog::rejected, [&kapandi] { kapandi = true; });
        m_diyalog.clear();
        // The answers are used in the order of the questions: the first confirms the run, the
        // second replies to the question after the failed step.
        m_diyalog.queueAnswer(ui::Answer::Yes);
        m_diyalog.queueAnswer(cevap);
        w.Cmd_Aktar_Click();

        // Index 2 is row 3, so this reads the done marks of rows 3 to 5: 1, 0, 1 after Yes and 1,
        // 0, 0 after No.
        EXPECT_EQ(sutun(*w.SPR_TEMEL_BILGILER(), 3).mid(2, 3),
                  (QStringList{QStringLiteral("1"), QStringLiteral("0"),
                               cevap == ui::Answer::Yes ? QStringLiteral("1") : QStringLiteral("0")}));
        // The failed step's name turns red, and the finished step's name gets a pale yellow
        // background.
        EXPECT_EQ(w.SPR_TEMEL_BILGILER()->cellForeColor(4, 2), QColor(Qt::red));
        EXPECT_EQ(w.SPR_TEMEL_BILGILER()->cellBackColor(3, 2), QColor(255, 255, 200));
        // The closing message names the failed step by its grid caption, after Yes as well as
        // after No.
        EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("   - DAL BİLGİLERİ\n")));
        EXPECT_EQ(kapandi, cevap == ui::Answer::No);
        EXPECT_EQ(acikVeritabanlari().gVeritabaniAcik, cevap == ui::Answer::Yes);
    }
}

// The clerk's "İptal" once the first step is done: that step stays, the step at hand rolls back
// and the later ones are not run; the window stays open and says what was not carried over.
TEST_F(GecmisYilPencereTesti, IptalEdilenAktarimdaYapilanAdimKalirGerisiDegismez)
{
    {
        db::Database k = kaynak();
        satirEkle(k, QStringLiteral("Dallar"),
                  {{QStringLiteral("Dal_Adi"), QStringLiteral("Yazılım")}});
        satirEkle(k, QStringLiteral("Semtler"),
                  {{QStringLiteral("Semt_Adi"), QStringLiteral("Konak")}});
    }
    // The current year has a row of its own here, so a step that had emptied or replaced the table
    // without rolling back would show in the comparison with this snapshot.
    satirEkle(ogrenciDb(), QStringLiteral("Dallar"),
              {{QStringLiteral("Dal_Adi"), QStringLiteral("Ağ")}});
    const QStringList dallar = satirlar(ogrenciDb(), QStringLiteral("SELECT Dal_Adi FROM Dallar"));
    const QStringList semtler =
        satirlar(ogrenciDb(), QStringLiteral("SELECT Semt_Adi FROM Semtler"));
    VeritabaniAc();
    Frm_Gecmis_Yildan_Veri_Aktarimi w;
    w.show();
    w.CMB_ESKI_OGRETIM_YILI()->setCurrentText(kEskiYil);
    // Step 3 is there to finish, step 4 to be interrupted, and step 7 to show that nothing starts
    // after the cancel.
    for (int satir : {3, 4, 7})
        w.SPR_TEMEL_BILGILER()->setText(satir, 1, QStringLiteral("1"));
    auto* iptal = w.findChild<QPushButton*>(QStringLiteral("Cmd_Iptal"));
    ASSERT_NE(iptal, nullptr);
    // The cancel button works only during a run; it is checked again as disabled at the end.
    EXPECT_FALSE(iptal->isEnabled());
    bool kapandi = false;
    QObject::connect(&w, &QDialog::rejected, [&kapandi] { kapandi = true; });
    // Cmd_Aktar_Click returns only when the run is over, so the click has to come from inside it.
    // A timer of interval 0 fires whenever events are processed, and it waits for the done mark of
    // step 3 before it clicks.
    QTimer bekci;
    QObject::connect(&bekci, &QTimer::timeout, [&] {
        if (w.SPR_TEMEL_BILGILER()->text(3, 3) == QLatin1String("1") && iptal->isEnabled())
            iptal->click();
    });
    bekci.start(0);
    m_diyalog.clear();
    // Only the confirmation is answered.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    w.Cmd_Aktar_Click();

    // Rows 3 to 7: step 3 keeps its mark, the interrupted step 4 has none, and neither have the
    // rows after it, ticked or not.
    EXPECT_EQ(sutun(*w.SPR_TEMEL_BILGILER(), 3).mid(2, 5),
              (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT Dal_Adi FROM Dallar")), dallar);
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT Semt_Adi FROM Semtler")), semtler);
    const QString kapanis = m_diyalog.lastMessage().message.text;
    // The text compared ends after the second bullet: the interrupted step is named first, and at
    // least one more section follows it.
    EXPECT_TRUE(kapanis.startsWith(
        QStringLiteral("AKTARMA İŞLEMİ TAMAMLANAMADI...\n\nİŞLEM DURDURULDUĞU İÇİN "
                       "AKTARILMAYAN BÖLÜMLER:\n   - DAL BİLGİLERİ\n   - ")))
        << kapanis.toStdString();
    EXPECT_FALSE(kapandi);
    EXPECT_FALSE(iptal->isEnabled());
    EXPECT_FALSE(m_diyalog.runWindow());
}

TEST_F(GecmisYilPencereTesti, SecilenYilPenceresiYalnizListeler)
{
    // Number 7 is stored before number 3, while the list is expected to begin with Ahmet. The
    // surnames run the other way, so sorting by column 4 visibly reverses the two rows.
    satirEkle(ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
              ogrenci(QStringLiteral("         7"), QStringLiteral("Zeynep"), QStringLiteral("Ak"), QString(), QString()));
    satirEkle(ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
              ogrenci(QStringLiteral("         3"), QStringLiteral("Ahmet"), QStringLiteral("Er"), QString(), QString()));
    satirEkle(ogrenciDb(), QStringLiteral("isletme_Bilgisi"), {{QStringLiteral("K_Adi"), QStringLiteral("Alfa Yapı")}});
    satirEkle(ogrenciDb(), QStringLiteral("KoordinatorBilgisi"),
              {{QStringLiteral("KO_Ogretmen_Adi"), QStringLiteral("Mehmet")},
               {QStringLiteral("KO_Ogretmen_Soyadi"), QStringLiteral("Yılmaz")}});
    // A snapshot of every column of the student table; comparing it at the end shows that loading,
    // sorting and ticking never wrote to the database.
    const QString once = satirlar(ogrenciDb(), QStringLiteral("SELECT * FROM OgrenciBilgisi")).join(u'\n');

    secilenyildan_ogrenci_aktarim w;
    EXPECT_EQ(w.Combo1()->currentText(), QStringLiteral("ders yili"));
    // Index 20, checked next, is the last of these 21 entries.
    EXPECT_EQ(w.Combo1()->count(), 21);
    EXPECT_EQ(w.Combo1()->itemText(20), QStringLiteral("2010-2011"));
    EXPECT_EQ(w.Combo2()->currentText(), QStringLiteral("kurum seçimi"));
    EXPECT_EQ(w.Combo2()->count(), 10);

    w.OGRENCI_YUKLE();
    w.ISLETME_YUKLE();
    w.ogretmen_yukle();
    EXPECT_EQ(sutun(*w.ogrenci(), 3), (QStringList{QStringLiteral("Ahmet"), QStringLiteral("Zeynep")}));
    // Loaded students start ticked.
    EXPECT_EQ(sutun(*w.ogrenci(), 1), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(sutun(*w.isletme(), 2), QStringList{QStringLiteral("Alfa Yapı")});
    EXPECT_EQ(sutun(*w.ogretmen(), 3), QStringList{QStringLiteral("Yılmaz")});
    w.spread_sort(4);
    EXPECT_EQ(sutun(*w.ogrenci(), 4), (QStringList{QStringLiteral("Ak"), QStringLiteral("Er")}));

    // The initial caption matches neither text: the first press writes an empty tick, which
    // a tick cell shows as unticked.
    w.Command5()->click();
    EXPECT_EQ(sutun(*w.ogrenci(), 1), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(w.Command5()->text(), QStringLiteral("Tümü İş&aretli  "));
    // The caption decides what a press does, so its exact text matters, trailing blanks included.
    // With this one the press ticks every row and puts the other caption in place.
    w.Command5()->click();
    EXPECT_EQ(sutun(*w.ogrenci(), 1), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(w.Command5()->text(), QStringLiteral("Tümü İş&aretsiz"));

    // No year was picked, so the chosen year is still the text the box started with, and the
    // student table is unchanged.
    w.Command4_Click();
    EXPECT_EQ(w.secilenYil(), QStringLiteral("ders yili"));
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT * FROM OgrenciBilgisi")).join(u'\n'), once);
}

}  // namespace
}  // namespace nuvri::test::gecmisyil
