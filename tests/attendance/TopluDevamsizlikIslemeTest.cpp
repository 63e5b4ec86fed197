// The bulk attendance entry window by class, driven offscreen: the listing and what refuses
// it, typed codes, the day range, and the save of the ticked students, each student as one
// change whose insurance rows are what the engine computes.
#include "attendance/entry/Frm_TopluDevamsizlikIsleme.h"
#include "core/startup/Yetkiler.h"
#include "insurance/SGKAyarlari.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/attendance/DevamTestOrtami.h"

#include <QComboBox>
#include <QLineEdit>

using namespace nuvri;
using namespace nuvri::test;

namespace {

using F = Frm_TopluDevamsizlikIsleme;
constexpr int kIlkGun = F::IlkGunSutunu;

class TopluDevamsizlikIslemeTest : public DevamTestOrtami {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        isletmeGunuEkle(QStringLiteral("PZT-SAL"), QStringLiteral("1100000"));
        m_ayse = kisi(QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Işık"),
                      QStringLiteral("12345678901"));
        m_can = kisi(QStringLiteral("0007"), QStringLiteral("Can"), QStringLiteral("Er"),
                     QStringLiteral("22222222222"));
        m_ece =
            kisi(QStringLiteral("0100"), QStringLiteral("Ece"), QStringLiteral("Su"), QString());
        m_deniz = kisi(QStringLiteral("0055"), QStringLiteral("Deniz"), QStringLiteral("Öz"),
                       QStringLiteral("33333333333"), QStringLiteral("12-B"));
        for (OgrenciTanimi* o : {&m_ayse, &m_can, &m_ece, &m_deniz}) {
            o->gunKodu = QStringLiteral("PZT-SAL");
            ogrenciEkle(*o);
        }
    }

    // The window with class 11-A listed: Can, Ayşe and Ece in rows 1 to 3.
    void listele(F& w)
    {
        w.show();
        ASSERT_EQ(w.SPR_SINIF()->text(1, 2), QStringLiteral("11-A"));
        w.SPR_SINIF()->setChecked(1, 1, true);
        w.OgrencileriGoster();
        ASSERT_EQ(w.sprOgrenci()->maxRows(), 3);
    }

    static void yaz(F& w, int satir, int pozisyon, const QString& metin)
    {
        w.sprOgrenci()->setText(satir, kIlkGun + pozisyon - 1, metin);
        w.OgrenciHucresiDegisti(satir, kIlkGun + pozisyon - 1);
    }

    static void isaretle(F& w, std::initializer_list<int> satirlar)
    {
        for (int r : satirlar)
            w.sprOgrenci()->setChecked(r, F::IsaretSutunu, true);
    }

    // Every student's working month through the engine, as the declaration computes it.
    void hepsiniHesapla()
    {
        for (const OgrenciTanimi* o : {&m_ayse, &m_can, &m_ece, &m_deniz})
            hesapla(*o);
    }

    OgrenciTanimi m_ayse;
    OgrenciTanimi m_can;
    OgrenciTanimi m_ece;
    OgrenciTanimi m_deniz;
};

} // namespace

TEST_F(TopluDevamsizlikIslemeTest, ListingShowsTheTickedClassesWithTheirCodesAndInsuredDays)
{
    devamYaz(m_ayse, 2024, 3, gunler({{4, QStringLiteral("X")}, {5, QStringLiteral("C")}}),
             gunler({{6, QStringLiteral("İ")}, {7, QStringLiteral("R")}}));
    F w;
    w.show();
    w.OgrencileriGoster();
    EXPECT_EQ(w.sprOgrenci()->maxRows(), 0) << "no class ticked";
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());

    listele(w);
    grid::SpreadGrid& g = *w.sprOgrenci();
    EXPECT_EQ(g.text(1, F::NoSutunu), QStringLiteral("0007"));
    EXPECT_EQ(g.text(2, F::NoSutunu), QStringLiteral("0042"));
    EXPECT_EQ(g.text(3, F::NoSutunu), QStringLiteral("0100"));
    EXPECT_FALSE(g.isChecked(2, F::IsaretSutunu));
    // Ayşe: the codes on screen counted, the insured days of the engine beside them.
    EXPECT_EQ(g.text(2, F::SgkSutunu), QStringLiteral("2"));
    EXPECT_EQ(g.text(2, F::SgkSutunu + 1), QStringLiteral("1"));
    EXPECT_EQ(g.text(2, F::SgkSutunu + 2), QStringLiteral("1"));
    EXPECT_EQ(g.text(2, F::TpDvSutunu), QStringLiteral("4"));
    EXPECT_EQ(g.text(2, F::SgkGunSutunu), QStringLiteral("29"))
        << "reports and leave are not deducted";
    EXPECT_EQ(g.text(2, kIlkGun + 3), QStringLiteral("X"));
    EXPECT_EQ(RenktenGunRengi(g.cellBackColor(2, kIlkGun + 3)), GunRengi::Isletme);
    EXPECT_EQ(RenktenGunRengi(g.cellBackColor(2, kIlkGun + 5)), GunRengi::Okul);
    EXPECT_EQ(RenktenGunRengi(g.cellBackColor(2, kIlkGun + 1)), GunRengi::Gri);
    EXPECT_FALSE(g.isLocked(2, kIlkGun + 1)) << "grey is only a mark here";
    EXPECT_EQ(g.cellNote(3, F::SgkGunSutunu), QStringLiteral("TC Kimlik Numarası Girilmemiş"));
    EXPECT_EQ(g.text(2, F::TcSutunu), QStringLiteral("12345678901"));
    EXPECT_TRUE(g.text(3, F::TcSutunu).isEmpty());

    // Ticking a class drops the list.
    Q_EMIT w.SPR_SINIF()->cellChanged(2, 1);
    EXPECT_EQ(g.maxRows(), 0);
}

TEST_F(TopluDevamsizlikIslemeTest, ALockedMonthIsNotListed)
{
    ayiKilitle(2024, 3);
    F w;
    w.show();
    w.SPR_SINIF()->setChecked(1, 1, true);
    w.OgrencileriGoster();
    EXPECT_EQ(w.sprOgrenci()->maxRows(), 0);
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(
        m_dialoglar.lastMessage().message.text,
        QStringLiteral("SEÇTİĞİNİZ AY KİLİTLİ.\n\nİŞLEM YAPABİLMENİZ İÇİN KİLİDİ AÇILMALIDIR..."));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Uyarı"));
}

TEST_F(TopluDevamsizlikIslemeTest, TypedCodesAreReplacedAndNothingIsSaved)
{
    F w;
    listele(w);
    const QStringList devam = dokum(QStringLiteral("Ogrenci_Devamsizlik"));
    const std::pair<const char*, const char*> durumlar[] = {
        {"u", "U"}, {"y", "Y"}, {"f", "F"}, {"ı", "İ"}, {"q", ""}};
    for (const auto& [yazi, kod] : durumlar) {
        yaz(w, 1, 4, QString::fromUtf8(yazi));
        EXPECT_EQ(w.sprOgrenci()->text(1, kIlkGun + 3), QString::fromUtf8(kod)) << yazi;
    }
    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), devam);
}

TEST_F(TopluDevamsizlikIslemeTest, ACodeGoesOnTheDayRangeOfTheTickedStudents)
{
    onbestenOnDorde(true);
    F w;
    listele(w);
    isaretle(w, {1, 3});
    w.findChild<QComboBox*>(QStringLiteral("CMB_DEVAMSIZLIK_KODU"))->setCurrentIndex(1);
    auto* baslangic = w.findChild<QLineEdit*>(QStringLiteral("TXT_BASLANGIC_GUNU"));
    auto* bitis = w.findChild<QLineEdit*>(QStringLiteral("TXT_BITIS_GUNU"));

    baslangic->setText(QStringLiteral("5"));
    bitis->setText(QStringLiteral("20"));
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.GunAraliginaAktar();
    EXPECT_EQ(
        m_dialoglar.lastMessage().message.text,
        QStringLiteral(
            "Başlangıç Ve Bitiş Günleri İle İlgili Problem Var.\n\nLütfen Kontrol Ediniz..."));
    for (int i = 1; i <= 31; ++i)
        EXPECT_TRUE(w.sprOgrenci()->text(1, kIlkGun + i - 1).isEmpty()) << i;

    // From the 20th of February to the 5th of March: positions 6 to 22.
    baslangic->setText(QStringLiteral("20"));
    bitis->setText(QStringLiteral("5"));
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.GunAraliginaAktar();
    for (int r = 1; r <= 3; ++r)
        for (int i = 1; i <= 31; ++i)
            EXPECT_EQ(w.sprOgrenci()->text(r, kIlkGun + i - 1),
                      r != 2 && i >= 6 && i <= 22 ? QStringLiteral("X") : QString())
                << r << ' ' << i;
}

TEST(TopluDevamGirisiAraligi, TypedDaysBecomePositions)
{
    // Without a loaded school the calendar month is the setting; the 15th-to-14th cases run in
    // the window test above and below.
    EXPECT_EQ(GunAraligiPozisyonlari(QStringLiteral("1"), QStringLiteral("31")),
              std::make_pair(1, 31));
    EXPECT_EQ(GunAraligiPozisyonlari(QStringLiteral(" 3 "), QStringLiteral("3")),
              std::make_pair(3, 3));
    for (const auto& [ilk, son] :
         {std::pair{"", "5"}, {"0", "5"}, {"5", "32"}, {"9", "8"}, {"a", "5"}})
        EXPECT_FALSE(GunAraligiPozisyonlari(QString::fromUtf8(ilk), QString::fromUtf8(son)))
            << ilk << '-' << son;
}

TEST_F(TopluDevamsizlikIslemeTest, SavingStoresTheTickedStudentsAndTheirInsuredDaysAsTheEngineDoes)
{
    onbestenOnDorde(true);
    F w;
    listele(w);
    isaretle(w, {1, 2, 3});
    yaz(w, 2, 21, QStringLiteral("x")); // Monday 4 March, a workplace day: workplace string
    yaz(w, 2, 23, QStringLiteral("r")); // Wednesday 6 March, a school day: school string
    yaz(w, 1, 1, QStringLiteral("s"));  // Thursday 15 February
    yaz(w, 3, 16, QStringLiteral("x")); // 30 February: no day, not saved
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.SeciliOgrencileriKaydet();

    const DevamSatiri ayse = *devamSatiri(m_ayse.no, 2024, 3);
    EXPECT_EQ(ayse.isletme.left(6), QStringLiteral("   X  "));
    EXPECT_EQ(ayse.okul.left(6), QStringLiteral("     R"));
    EXPECT_EQ(devamSatiri(m_can.no, 2024, 2)->okul.mid(14, 1), QStringLiteral("S"));
    EXPECT_EQ(devamSatiri(m_ece.no, 2024, 2)->isletme, QString(31, u' '));
    EXPECT_FALSE(devamSatiri(m_deniz.no, 2024, 3)) << "12-B was not listed";

    // The stored insurance rows are those the engine computes from the stored attendance.
    const QStringList kaydedilen = sgkSatirlari();
    EXPECT_EQ(
        deger(QStringLiteral(
                  "SELECT COUNT(*) FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = '' OR TC_KIMLIK_NO = '0'"))
            .toInt(),
        0);
    hepsiniHesapla();
    sql(QStringLiteral("DELETE FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ?"), {m_deniz.tc});
    EXPECT_EQ(sgkSatirlari(), kaydedilen);

    // Listed again: nothing ticked, the saved codes on screen.
    grid::SpreadGrid& g = *w.sprOgrenci();
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_FALSE(g.isChecked(2, F::IsaretSutunu));
    EXPECT_EQ(g.text(2, kIlkGun + 20), QStringLiteral("X"));
    EXPECT_EQ(g.text(2, F::SgkSutunu), QStringLiteral("1"));
}

TEST_F(TopluDevamsizlikIslemeTest, AStudentWhoseSaveFailsIsNamedAndKeepsHisRowsTheOthersAreSaved)
{
    F w;
    listele(w);
    // Can's insurance row cannot be stored.
    sql(QStringLiteral(
        "CREATE TRIGGER can_yok BEFORE INSERT ON Ogrenci_SGK WHEN NEW.TC_KIMLIK_NO = '22222222222' "
        "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    const auto canSatiri = [this] {
        return satirlar(QStringLiteral("SELECT * FROM Ogrenci_Devamsizlik WHERE D_OgrNo = ?"),
                        {noktasiz(m_can.no)});
    };
    const std::vector<QVariantList> canOnce = canSatiri();
    isaretle(w, {1, 2});
    yaz(w, 1, 4, QStringLiteral("x"));
    yaz(w, 2, 4, QStringLiteral("x"));
    m_dialoglar.clear();
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.SeciliOgrencileriKaydet();

    EXPECT_EQ(canSatiri(), canOnce) << "Can's month stays as it was";
    EXPECT_EQ(devamSatiri(m_ayse.no, 2024, 3)->isletme.at(3), u'X');
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ?"),
                    {m_ayse.tc})
                  .toInt(),
              1);
    const ui::Message& m = m_dialoglar.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Uyarı"));
    EXPECT_TRUE(m.text.contains(QStringLiteral("0007 Can Er: "))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("disk dolu")));
    // Ayşe is named among the students stored, not among those that were not.
    EXPECT_TRUE(m.text.endsWith(QStringLiteral("\n\nKaydedilen öğrenciler: 0042 Ayşe Işık")))
        << m.text.toStdString();
    EXPECT_EQ(m.text.count(QStringLiteral("0042")), 1);
}

TEST_F(TopluDevamsizlikIslemeTest, SavingWithNoTickedStudentWritesNothingAndListsAgain)
{
    F w;
    listele(w);
    yaz(w, 1, 4, QStringLiteral("x"));
    const QStringList devam = dokum(QStringLiteral("Ogrenci_Devamsizlik"));
    const QStringList sgk = sgkSatirlari();
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.SeciliOgrencileriKaydet();
    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), devam);
    EXPECT_EQ(sgkSatirlari(), sgk);
    EXPECT_EQ(w.sprOgrenci()->maxRows(), 3);
    EXPECT_TRUE(w.sprOgrenci()->text(1, kIlkGun + 3).isEmpty()) << "the typed code was dropped";
}

TEST_F(TopluDevamsizlikIslemeTest, WithoutTheWriteRightListingOnlyReadsAndSavingIsRefused)
{
    oturum().gYazmaHakki = false;
    F w;
    listele(w);
    EXPECT_EQ(devamSatiriSayisi(), 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toInt(), 0);
    EXPECT_EQ(w.sprOgrenci()->cellNote(2, F::SgkGunSutunu), KayitliSgkHesabiYokMesaji());
    isaretle(w, {2});
    yaz(w, 2, 4, QStringLiteral("x"));
    m_dialoglar.clear();
    w.SeciliOgrencileriKaydet();
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, YazmaYetkisiYokMesaji());
    EXPECT_EQ(devamSatiriSayisi(), 0);
}

// After a save the list shows the letters as the save and the engine stored them, not as they
// were typed: where the school insures only the workplace days the engine leaves a school day
// out of the combined string, and the grid now shows that (it kept the typed "R").
TEST_F(TopluDevamsizlikIslemeTest, AfterASaveTheGridShowsTheStoredLettersNotTheTypedOnes)
{
    sql(QStringLiteral("UPDATE SABIT_BILGILER SET SB_ISLETME_GUNLERINDE_SIGORTA_VAR = 1"));
    calismaAyi(2024, 3);
    F w;
    listele(w);
    isaretle(w, {2});
    yaz(w, 2, 4, QStringLiteral("x")); // Monday 4 March, a workplace day
    yaz(w, 2, 6, QStringLiteral("r")); // Wednesday 6 March, a school day
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.SeciliOgrencileriKaydet();

    const DevamSatiri s = *devamSatiri(m_ayse.no, 2024, 3);
    EXPECT_EQ(s.okul.at(5), u'R');
    ASSERT_EQ(s.toplam.at(5), u' ') << "the engine left the school day out";
    grid::SpreadGrid& g = *w.sprOgrenci();
    for (int i = 1; i <= 31; ++i)
        EXPECT_EQ(g.text(2, kIlkGun + i - 1), s.toplam.mid(i - 1, 1).trimmed()) << i;
    EXPECT_EQ(g.text(2, kIlkGun + 3), QStringLiteral("X"));
}

// Two clerks list the class, B before A's save: A enters an absence on Wednesday 24 April, B,
// whose grid still shows no 24th, one on the 25th. Both days are stored, and the insured days
// computed with B's save count both.
TEST_F(TopluDevamsizlikIslemeTest, AnotherClerksDaySavedMeanwhileStaysAndTheInsuredDaysCountBoth)
{
    calismaAyi(2024, 4);
    F b;
    listele(b);
    F a;
    listele(a);
    const auto kaydet = [this](F& w, int gun) {
        isaretle(w, {2});
        yaz(w, 2, gun, QStringLiteral("x"));
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        w.SeciliOgrencileriKaydet();
    };
    kaydet(a, 24);
    kaydet(b, 25);

    EXPECT_EQ(devamSatiri(m_ayse.no, 2024, 4)->okul,
              gunler({{24, QStringLiteral("X")}, {25, QStringLiteral("X")}}));
    EXPECT_EQ(deger(QStringLiteral("SELECT SGK_GUNU FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ?"),
                    {m_ayse.tc})
                  .toInt(),
              28);
    const QStringList kaydedilen = sgkSatirlari();
    hepsiniHesapla();
    sql(QStringLiteral("DELETE FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ?"), {m_deniz.tc});
    EXPECT_EQ(sgkSatirlari(), kaydedilen)
        << "the stored rows are the engine's from the merged strings";
    grid::SpreadGrid& g = *b.sprOgrenci();
    EXPECT_EQ(g.text(2, kIlkGun + 23), QStringLiteral("X")) << "B's list shows A's day";
    EXPECT_EQ(g.text(2, kIlkGun + 24), QStringLiteral("X"));
    EXPECT_EQ(g.text(2, F::SgkSutunu), QStringLiteral("2"));
    EXPECT_TRUE(m_dialoglar.messages().size() == 2) << "only the two questions";
}

// B's save meets a day A changed to another code: that student is refused, his month and
// insurance rows stay as A left them, the others of the same save are stored, and the message
// says which were and which were not. His row keeps the tick and B's other change, the refused
// day shows A's code, and a second save stores what is left.
TEST_F(TopluDevamsizlikIslemeTest, ADayAnotherClerkChangedToAnotherCodeRefusesThatStudentOnly)
{
    calismaAyi(2024, 4);
    F b;
    listele(b);
    F a;
    listele(a);
    isaretle(a, {2});
    yaz(a, 2, 24, QStringLiteral("x"));
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    a.SeciliOgrencileriKaydet();
    const auto ayse = [this] {
        return satirlar(QStringLiteral("SELECT * FROM Ogrenci_Devamsizlik WHERE D_OgrNo = ?"),
                        {noktasiz(m_ayse.no)});
    };
    const std::vector<QVariantList> ayseOnce = ayse();
    const QVariant sgkOnce = deger(
        QStringLiteral("SELECT group_concat(SGK_GUNU) FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ?"),
        {m_ayse.tc});

    isaretle(b, {1, 2});
    yaz(b, 2, 24, QStringLiteral("r"));
    yaz(b, 2, 26, QStringLiteral("x"));
    yaz(b, 1, 24, QStringLiteral("x"));
    m_dialoglar.clear();
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    b.SeciliOgrencileriKaydet();

    EXPECT_EQ(ayse(), ayseOnce);
    EXPECT_EQ(deger(QStringLiteral(
                        "SELECT group_concat(SGK_GUNU) FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ?"),
                    {m_ayse.tc}),
              sgkOnce);
    EXPECT_EQ(devamSatiri(m_can.no, 2024, 4)->okul.at(23), u'X');
    const ui::Message& m = m_dialoglar.lastMessage().message;
    EXPECT_EQ(
        m.text,
        QStringLiteral(
            "Aşağıdaki öğrencilerin devamsızlıkları kaydedilemedi; bu öğrencilerin kayıtları "
            "değiştirilmedi:\n\n0042 Ayşe Işık: siz ekrana aldıktan sonra başka bir kullanıcı "
            "bu günü değiştirmiş: 24.04.2024 (kayıtlı \"X\" okul, sizin girdiğiniz \"R\" okul)"
            "\n\nBaşka bir kullanıcının değiştirdiği günlerde ekranda kayıtlı kodlar "
            "gösteriliyor; bu öğrencilere yaptığınız diğer değişiklikler ekranda ve işaretli "
            "duruyor. Kontrol edip yeniden kaydediniz.\n\nKaydedilen öğrenciler: 0007 Can Er"));
    grid::SpreadGrid& g = *b.sprOgrenci();
    EXPECT_TRUE(g.isChecked(2, F::IsaretSutunu));
    EXPECT_FALSE(g.isChecked(1, F::IsaretSutunu));
    EXPECT_EQ(g.text(2, kIlkGun + 23), QStringLiteral("X"));
    EXPECT_EQ(g.text(2, kIlkGun + 25), QStringLiteral("X"))
        << "B's other change is still on screen";

    m_dialoglar.clear();
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    b.SeciliOgrencileriKaydet();
    EXPECT_EQ(m_dialoglar.messages().size(), 1) << "the question only";
    EXPECT_EQ(devamSatiri(m_ayse.no, 2024, 4)->okul,
              gunler({{24, QStringLiteral("X")}, {26, QStringLiteral("X")}}));
}
