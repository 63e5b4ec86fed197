// The attendance entry window by teacher and workplace, driven offscreen: the lists, the open
// and closed day cells, saving at once, the arrival flag, red rows and the detail frame, the
// month lock and the write right.
#include "attendance/entry/DevamsizlikGirisi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/attendance/DevamTestOrtami.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace nuvri;
using namespace nuvri::test;

namespace {

constexpr int kIlkGun = DevamsizlikGirisi::IlkGunSutunu;

class DevamsizlikGirisiTest : public DevamTestOrtami {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        ogretmenEkle(QStringLiteral("Ahmet"), QStringLiteral("Yıldız"));
        ogretmenEkle(QStringLiteral("Çağla"), QStringLiteral("Kaya"));
        isletmeGunuEkle(QStringLiteral("PZT-SAL"), QStringLiteral("1100000"));
        m_ayse = kisi(QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Işık"),
                      QStringLiteral("12345678901"));
        m_can = kisi(QStringLiteral("0007"), QStringLiteral("Can"), QStringLiteral("Er"),
                     QStringLiteral("22222222222"));
        m_deniz = kisi(QStringLiteral("0055"), QStringLiteral("Deniz"), QStringLiteral("Öz"),
                       QStringLiteral("33333333333"));
        m_deniz.isyeri = QStringLiteral("GAMA GIDA");
        for (OgrenciTanimi* o : {&m_ayse, &m_can, &m_deniz}) {
            o->gunKodu = QStringLiteral("PZT-SAL");
            ogrenciEkle(*o);
        }
        koordinatorYap(m_ayse, kAhmet);
        koordinatorYap(m_can, kAhmet);
        // Can is also assigned to his own coordinator, twice; Deniz only through an assignment.
        atananEkle(m_can.no, kAhmet);
        atananEkle(QStringLiteral("  ") + m_can.no, kAhmet);
        atananEkle(m_deniz.no, kAhmet);
    }

    // The window on Ahmet Yıldız's students at BETA MAKİNA LTD (Can in row 1, Ayşe in row 2).
    void ahmetBeta(DevamsizlikGirisi& w)
    {
        w.show();
        ASSERT_EQ(w.sprOgretmen()->text(1, 1), QStringLiteral("Ahmet"));
        ASSERT_EQ(w.sprIsletme()->text(1, 1), QStringLiteral("BETA MAKİNA LTD"));
        ASSERT_EQ(w.sprOgrenci()->maxRows(), 2);
    }

    // Types into a day cell as the clerk does: the text, then the window's change handler.
    static void yaz(DevamsizlikGirisi& w, int satir, int pozisyon, const QString& metin)
    {
        w.sprOgrenci()->setText(satir, kIlkGun + pozisyon - 1, metin);
        w.OgrenciHucresiDegisti(satir, kIlkGun + pozisyon - 1);
    }

    static GunRengi renk(const grid::SpreadGrid& g, int satir, int sutun)
    {
        return RenktenGunRengi(g.cellBackColor(satir, sutun));
    }

    const QString kAhmet = QStringLiteral("Ahmet Yıldız");
    OgrenciTanimi m_ayse;
    OgrenciTanimi m_can;
    OgrenciTanimi m_deniz;
};

} // namespace

TEST_F(DevamsizlikGirisiTest, TeachersWorkplacesAndStudentsEachStudentOnce)
{
    DevamsizlikGirisi w;
    ahmetBeta(w);
    grid::SpreadGrid& ogretmenler = *w.sprOgretmen();
    EXPECT_EQ(ogretmenler.maxRows(), 2);
    EXPECT_EQ(ogretmenler.text(1, 3), QStringLiteral("3")) << "Can counts once";
    EXPECT_EQ(w.sprIsletme()->maxRows(), 2);
    EXPECT_EQ(w.sprIsletme()->text(1, 2), QStringLiteral("2"));
    EXPECT_EQ(w.sprOgrenci()->text(1, DevamsizlikGirisi::NoSutunu), QStringLiteral("0007"));
    EXPECT_EQ(w.sprOgrenci()->text(2, DevamsizlikGirisi::NoSutunu), QStringLiteral("0042"));
    EXPECT_EQ(w.sprOgrenci()->text(2, DevamsizlikGirisi::AdSoyadSutunu),
              QStringLiteral("Ayşe Işık"));
    EXPECT_EQ(w.sprOgrenci()->text(2, DevamsizlikGirisi::GunleriSutunu), QStringLiteral("PZT-SAL"));
    EXPECT_EQ(w.sprOgrenci()->text(2, DevamsizlikGirisi::TcSutunu), QStringLiteral("12345678901"));

    w.sprIsletme()->goToCell(2, 1);
    w.OgrencileriGoster();
    ASSERT_EQ(w.sprOgrenci()->maxRows(), 1);
    EXPECT_EQ(w.sprOgrenci()->text(1, DevamsizlikGirisi::NoSutunu), QStringLiteral("0055"));

    w.SekmeSecildi(static_cast<int>(QStringLiteral("*,A,B,C,Ç").split(u',').size()) - 1);
    ASSERT_EQ(ogretmenler.maxRows(), 1);
    EXPECT_EQ(ogretmenler.text(1, 1), QStringLiteral("Çağla"));
    EXPECT_EQ(w.sprIsletme()->maxRows(), 0) << "no students, no workplaces";
    EXPECT_EQ(w.sprOgrenci()->maxRows(), 0);
}

TEST_F(DevamsizlikGirisiTest, TheChosenEntryOpensWorkplaceOrSchoolDaysAndTypedCodesAreSavedAtOnce)
{
    DevamsizlikGirisi w;
    ahmetBeta(w);
    grid::SpreadGrid& g = *w.sprOgrenci();
    // March 2024: the 2nd is a Saturday, the 4th a Monday (workplace day), the 6th a Wednesday.
    EXPECT_EQ(renk(g, 2, kIlkGun + 1), GunRengi::Gri);
    EXPECT_TRUE(g.isLocked(2, kIlkGun + 1));
    EXPECT_EQ(renk(g, 2, kIlkGun + 3), GunRengi::Isletme);
    EXPECT_FALSE(g.isLocked(2, kIlkGun + 3));
    EXPECT_EQ(renk(g, 2, kIlkGun + 5), GunRengi::Okul);
    EXPECT_TRUE(g.isLocked(2, kIlkGun + 5));
    EXPECT_TRUE(g.isLocked(2, DevamsizlikGirisi::NoSutunu));
    EXPECT_FALSE(g.isLocked(2, DevamsizlikGirisi::GeldiSutunu));
    const QStringList sgk = sgkSatirlari();
    ASSERT_FALSE(sgk.isEmpty()) << "listing computed the month";

    yaz(w, 2, 4, QStringLiteral("x"));
    yaz(w, 2, 5, QStringLiteral("f"));
    EXPECT_EQ(g.text(2, kIlkGun + 3), QStringLiteral("X"));
    DevamSatiri s = *devamSatiri(m_ayse.no, 2024, 3);
    EXPECT_EQ(s.isletme.mid(3, 2), QStringLiteral("XF"));
    EXPECT_EQ(s.okul.mid(3, 2), QStringLiteral("  "));
    EXPECT_EQ(s.toplam.mid(3, 2), QStringLiteral("XF"));
    EXPECT_EQ(sgkSatirlari(), sgk) << "a save does not recompute";

    yaz(w, 2, 4, QStringLiteral("5"));
    EXPECT_TRUE(g.text(2, kIlkGun + 3).isEmpty());
    EXPECT_EQ(devamSatiri(m_ayse.no, 2024, 3)->isletme.mid(3, 2), QStringLiteral(" F"));

    w.findChild<QRadioButton*>(QStringLiteral("OPT_OKUL"))->click();
    EXPECT_TRUE(g.isLocked(2, kIlkGun + 3));
    EXPECT_FALSE(g.isLocked(2, kIlkGun + 5));
    yaz(w, 2, 6, QStringLiteral("ı"));
    s = *devamSatiri(m_ayse.no, 2024, 3);
    EXPECT_EQ(s.okul.at(5), u'İ') << "a school day goes to the school string";
    EXPECT_EQ(s.isletme.at(5), u' ');
}

TEST_F(DevamsizlikGirisiTest, ArrivalFlagIsSavedWithTheWorkingMonth)
{
    DevamsizlikGirisi w;
    ahmetBeta(w);
    grid::SpreadGrid& g = *w.sprOgrenci();
    g.setChecked(1, DevamsizlikGirisi::GeldiSutunu, true);
    w.OgrenciHucresiDegisti(1, DevamsizlikGirisi::GeldiSutunu);
    EXPECT_EQ(devamSatiri(m_can.no, 2024, 3)->geldimi, QStringLiteral("E"));
    g.setChecked(1, DevamsizlikGirisi::GeldiSutunu, false);
    w.OgrenciHucresiDegisti(1, DevamsizlikGirisi::GeldiSutunu);
    EXPECT_EQ(devamSatiri(m_can.no, 2024, 3)->geldimi, QStringLiteral("H"));

    sql(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_Devamsizlik_Geldimi = 'E'"));
    w.OgrencileriGoster();
    EXPECT_TRUE(g.isChecked(1, DevamsizlikGirisi::GeldiSutunu));
}

TEST_F(DevamsizlikGirisiTest, AContradictingStoredCodeTurnsTheRowRedAndClosesIt)
{
    // A school code on Monday the 4th, a workplace day of Can.
    devamYaz(m_can, 2024, 3, QString(), gunler({{4, QStringLiteral("X")}}));
    DevamsizlikGirisi w;
    ahmetBeta(w);
    grid::SpreadGrid& g = *w.sprOgrenci();
    EXPECT_EQ(g.cellForeColor(1, kIlkGun + 3), HataliKodRengi());
    EXPECT_EQ(g.cellForeColor(1, DevamsizlikGirisi::NoSutunu), HataliKodRengi());
    for (int c = 1; c <= DevamsizlikGirisi::SonGunSutunu; ++c)
        EXPECT_TRUE(g.isLocked(1, c)) << c;
    EXPECT_FALSE(g.isLocked(2, kIlkGun + 3)) << "Ayşe's row stays open";
    EXPECT_NE(g.cellForeColor(2, DevamsizlikGirisi::NoSutunu), HataliKodRengi());
}

TEST_F(DevamsizlikGirisiTest, DetailFillsEveryDayAndItsCloseRefreshesTheRow)
{
    onbestenOnDorde(true);
    DevamsizlikGirisi w;
    ahmetBeta(w);
    const QStringList sgkOnce = sgkSatirlari();
    w.DetayiAc(2);
    ASSERT_TRUE(w.findChild<QGroupBox*>(QStringLiteral("Fra_DevamDetay"))->isVisible());
    EXPECT_FALSE(w.findChild<QGroupBox*>(QStringLiteral("Fra_AnaForm"))->isEnabled());
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("TXT_OGRENCI_NO"))->text(),
              QStringLiteral("0042"));

    auto* liste = w.findChild<QComboBox*>(QStringLiteral("CMB_DEVAMSIZLIK_KODU"));
    liste->setCurrentIndex(1); // X-Devamsızlık
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.TumGunlereAktar();
    grid::SpreadGrid& d = *w.spr_DevamDetay();
    // Position 1 is Thursday 15 February (school), position 21 Monday 4 March (workplace).
    EXPECT_EQ(d.text(2, 2), QStringLiteral("X"));
    EXPECT_TRUE(d.text(1, 2).isEmpty());
    EXPECT_EQ(d.text(1, 22), QStringLiteral("X"));
    EXPECT_TRUE(d.text(2, 22).isEmpty());
    for (int c = 2; c <= 32; ++c)
        EXPECT_EQ(d.text(3, c), QStringLiteral("X")) << c;

    w.DetayiKaydet();
    const DevamSatiri subat = *devamSatiri(m_ayse.no, 2024, 2);
    const DevamSatiri mart = *devamSatiri(m_ayse.no, 2024, 3);
    EXPECT_EQ(subat.toplam, QString(14, u' ') + QString(15, u'X') + QStringLiteral("  "));
    EXPECT_EQ(mart.toplam.left(14), QString(14, u'X'));
    EXPECT_EQ(mart.isletme.at(3), u'X');
    EXPECT_EQ(mart.okul.at(3), u' ');
    EXPECT_EQ(sgkSatirlari(), sgkOnce) << "the detail's save does not recompute";

    w.DetayiKapat();
    EXPECT_FALSE(w.findChild<QGroupBox*>(QStringLiteral("Fra_DevamDetay"))->isVisible());
    grid::SpreadGrid& g = *w.sprOgrenci();
    // Saturday 17 February (position 3) holds X: a code on a day off is shown red.
    EXPECT_EQ(g.cellForeColor(2, kIlkGun + 2), HataliKodRengi());
    EXPECT_TRUE(g.isLocked(2, kIlkGun + 18));
    EXPECT_NE(sgkSatirlari(), sgkOnce) << "closing the detail recomputes the student";

    // Nothing chosen in the list clears the detail.
    liste->setCurrentIndex(-1);
    w.DetayiAc(2);
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.TumGunlereAktar();
    for (int r = 1; r <= 3; ++r)
        for (int c = 2; c <= 32; ++c)
            EXPECT_TRUE(d.text(r, c).isEmpty());
}

TEST_F(DevamsizlikGirisiTest, ALockedMonthIsClosedAndItsDetailCannotBeSaved)
{
    ayiKilitle(2024, 3);
    DevamsizlikGirisi w;
    ahmetBeta(w);
    grid::SpreadGrid& g = *w.sprOgrenci();
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= DevamsizlikGirisi::SonGunSutunu; ++c)
            EXPECT_TRUE(g.isLocked(r, c)) << r << ' ' << c;
    const QStringList devam = dokum(QStringLiteral("Ogrenci_Devamsizlik"));
    const QStringList sgk = sgkSatirlari();

    w.DetayiAc(2);
    w.spr_DevamDetay()->setText(1, 5, QStringLiteral("X"));
    m_dialoglar.clear();
    w.DetayiKaydet();
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, AyKilitliMesaji());
    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), devam);
    w.DetayiKapat();
    EXPECT_EQ(sgkSatirlari(), sgk);
}

TEST_F(DevamsizlikGirisiTest, WithoutTheWriteRightListingWritesNothingAndSavesAreRefused)
{
    sql(QStringLiteral(
        "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
        "ISE_GIRIS_TARIHI, SGK_GUNU) VALUES ('x', '22222222222', 2024, 3, 'BETA MAKİNA LTD', "
        "'20230901', 17)"));
    oturum().gYazmaHakki = false;
    const QStringList sgk = sgkSatirlari();
    DevamsizlikGirisi w;
    ahmetBeta(w);
    EXPECT_EQ(sgkSatirlari(), sgk);
    EXPECT_EQ(devamSatiriSayisi(), 0);
    EXPECT_EQ(w.sprOgrenci()->text(1, DevamsizlikGirisi::SgkSutunu + 4), QStringLiteral("17"))
        << "the stored result";

    m_dialoglar.clear();
    yaz(w, 1, 4, QStringLiteral("x"));
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, YazmaYetkisiYokMesaji());
    EXPECT_EQ(devamSatiriSayisi(), 0);
}

TEST_F(DevamsizlikGirisiTest, ARowWithoutAResultSaysWhyOnItsInsuredDays)
{
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Mernis = NULL WHERE Ogr_Numarasi = ?"),
        {noktasiz(m_can.no)});
    DevamsizlikGirisi w;
    ahmetBeta(w);
    grid::SpreadGrid& g = *w.sprOgrenci();
    EXPECT_EQ(g.text(1, DevamsizlikGirisi::SgkSutunu + 4), QStringLiteral("0"));
    EXPECT_EQ(g.cellNote(1, DevamsizlikGirisi::SgkSutunu + 4),
              QStringLiteral("TC Kimlik Numarası Girilmemiş"));
    EXPECT_TRUE(g.cellNote(2, DevamsizlikGirisi::SgkSutunu + 4).isEmpty());
    EXPECT_EQ(g.text(2, DevamsizlikGirisi::SgkSutunu + 4), QStringLiteral("30"));
}

// Ayşe's March as an older program keyed it, by her number read as a whole number: the window
// shows it, and a save keeps it one row, now under her own key.
TEST_F(DevamsizlikGirisiTest, AMonthUnderTheOlderNumericKeyIsShownAndASaveKeepsItOneRow)
{
    sql(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, "
                       "D_Ogr_Adi, D_Ogr_Soyadi, "
                       "d_isletme_devamsizlik, d_okul_devamsizlik, D_toplam_devamsizlik) "
                       "VALUES ('2024', '3', 'Mart', '        42', ?, ?, ?, ?, ?)"),
        {m_ayse.adi, m_ayse.soyadi, gunler({{4, QStringLiteral("X")}}), QString(31, u' '),
         gunler({{4, QStringLiteral("X")}})});
    DevamsizlikGirisi w;
    ahmetBeta(w);
    grid::SpreadGrid& g = *w.sprOgrenci();
    EXPECT_EQ(g.text(2, kIlkGun + 3), QStringLiteral("X"));
    EXPECT_EQ(g.text(2, DevamsizlikGirisi::SgkSutunu), QStringLiteral("1"))
        << "the insurance days count it";

    yaz(w, 2, 5, QStringLiteral("f"));
    EXPECT_EQ(
        deger(
            QStringLiteral(
                "SELECT COUNT(*) FROM Ogrenci_Devamsizlik WHERE D_Yil = '2024' AND D_Ay_Kod = '3' "
                "AND trim(D_OgrNo) IN ('42', '0042')"))
            .toInt(),
        1);
    EXPECT_EQ(devamSatiri(m_ayse.no, 2024, 3)->isletme.mid(3, 2), QStringLiteral("XF"));
}

// Two clerks with the same students on screen, B's window listed before A's save: in April 2024
// clerk A types a school absence on Friday the 19th, clerk B, whose row still shows no 19th, a
// workplace absence on Tuesday the 23rd, then a report on the 22nd in the detail frame while a
// third change comes in meanwhile. Each save writes only its own days over what is stored.
TEST_F(DevamsizlikGirisiTest, AnotherClerksDaySavedMeanwhileStaysAndTheInsuredDaysCountBoth)
{
    calismaAyi(2024, 4);
    DevamsizlikGirisi b;
    ahmetBeta(b);
    DevamsizlikGirisi a;
    ahmetBeta(a);
    a.findChild<QRadioButton*>(QStringLiteral("OPT_OKUL"))->click();
    yaz(a, 2, 19, QStringLiteral("x"));
    yaz(b, 2, 23, QStringLiteral("x"));

    DevamSatiri s = *devamSatiri(m_ayse.no, 2024, 4);
    EXPECT_EQ(s.okul, gunler({{19, QStringLiteral("X")}}));
    EXPECT_EQ(s.isletme, gunler({{23, QStringLiteral("X")}}));
    EXPECT_EQ(s.toplam, gunler({{19, QStringLiteral("X")}, {23, QStringLiteral("X")}}));
    EXPECT_EQ(b.sprOgrenci()->text(2, kIlkGun + 18), QStringLiteral("X"))
        << "B's row shows what is stored now";

    // A report on the 25th comes in while B's detail frame is open; B's 22nd keeps it.
    b.DetayiAc(2);
    sql(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET d_okul_devamsizlik = ? WHERE D_OgrNo = ?"),
        {gunler({{19, QStringLiteral("X")}, {25, QStringLiteral("R")}}), noktasiz(m_ayse.no)});
    b.spr_DevamDetay()->setText(1, 1 + 22, QStringLiteral("R"));
    b.DetayHucresiDegisti(1, 1 + 22);
    b.DetayiKaydet();
    s = *devamSatiri(m_ayse.no, 2024, 4);
    EXPECT_EQ(s.isletme, gunler({{22, QStringLiteral("R")}, {23, QStringLiteral("X")}}));
    EXPECT_EQ(s.okul, gunler({{19, QStringLiteral("X")}, {25, QStringLiteral("R")}}));
    EXPECT_EQ(b.spr_DevamDetay()->text(2, 1 + 25), QStringLiteral("R"))
        << "the frame shows what is stored now";
    b.DetayiKapat();
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());

    // The insured days of the refreshed row come from the merged strings: both absences (the
    // reports are not deducted in this school).
    grid::SpreadGrid& g = *b.sprOgrenci();
    EXPECT_EQ(g.text(2, DevamsizlikGirisi::SgkSutunu), QStringLiteral("2"));
    EXPECT_EQ(g.text(2, DevamsizlikGirisi::SgkSutunu + 4), QStringLiteral("28"));
}

// A day both clerks changed, to different codes: the later save is refused with a message that
// names the student, the day and both codes; nothing of the student is written and the row
// shows the stored code.
TEST_F(DevamsizlikGirisiTest, ADayAnotherClerkChangedToAnotherCodeIsRefusedAndNothingIsWritten)
{
    DevamsizlikGirisi b;
    ahmetBeta(b);
    DevamsizlikGirisi a;
    ahmetBeta(a);
    yaz(a, 2, 4, QStringLiteral("x"));
    const QStringList once = dokum(QStringLiteral("Ogrenci_Devamsizlik"));
    m_dialoglar.clear();
    yaz(b, 2, 4, QStringLiteral("r"));

    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), once);
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    const ui::Message& m = m_dialoglar.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Uyarı"));
    EXPECT_EQ(
        m.text,
        QStringLiteral(
            "0042 Ayşe Işık öğrencisinin devamsızlıkları kaydedilmedi; siz ekrana aldıktan "
            "sonra başka bir kullanıcı bu günü değiştirmiş: 04.03.2024 (kayıtlı \"X\" işletme, "
            "sizin girdiğiniz \"R\" işletme).\n\nEkranda bu günlerin kayıtlı kodları "
            "gösteriliyor, öğrenciye yaptığınız diğer değişiklikler ekranda duruyor. Kontrol "
            "edip yeniden kaydediniz."));
    EXPECT_EQ(b.sprOgrenci()->text(2, kIlkGun + 3), QStringLiteral("X"));

    // Typed again over the stored code, it is the clerk's own change of what he now sees.
    m_dialoglar.clear();
    yaz(b, 2, 4, QStringLiteral("r"));
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    EXPECT_EQ(devamSatiri(m_ayse.no, 2024, 3)->isletme.at(3), u'R');
}
