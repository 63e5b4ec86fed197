// One student's school year of attendance: the window reads the student from the record
// window's boxes, checks each typed code, refuses workplace codes outside the job dates, and
// saves every unlocked month with the combined codes; the record window opens it.
#include "attendance/DevamsizlikPencereleri.h"
#include "attendance/entry/frmOgrenciDevamsizlikIsleme.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/attendance/DevamTestOrtami.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace nuvri;
using namespace nuvri::test;

namespace {

using F = frmOgrenciDevamsizlikIsleme;

class OgrenciDevamsizlikIslemeTest : public DevamTestOrtami {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        m_ayse = kisi(QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Işık"),
                      QStringLiteral("12345678901"));
        m_ayse.giris = QStringLiteral("05032024");
        m_ayse.cikis = QStringLiteral("20052024");
        ogrenciEkle(m_ayse);
        m_kayit = std::make_unique<KayitPenceresi>(QStringLiteral("0042"), m_ayse.adi,
                                                   m_ayse.soyadi, m_ayse.isyeri);
    }

    // Types into the cell of month position `sira` (its workplace or school row) on day `gun`.
    static void yaz(F& w, int sira, bool okul, int gun, const QString& metin)
    {
        const int satir = 2 * sira - (okul ? 0 : 1);
        w.v1()->setText(satir, F::IlkGunSutunu + gun - 1, metin);
        w.HucreDegisti(satir, F::IlkGunSutunu + gun - 1);
    }
    static QString hucre(F& w, int sira, bool okul, int gun)
    {
        return w.v1()->text(2 * sira - (okul ? 0 : 1), F::IlkGunSutunu + gun - 1);
    }

    OgrenciTanimi m_ayse;
    std::unique_ptr<KayitPenceresi> m_kayit;
};

constexpr int kMart = 7; // March 2024 in the month table
constexpr int kNisan = 8;

} // namespace

TEST_F(OgrenciDevamsizlikIslemeTest, TheWindowShowsTheStudentAndHisYear)
{
    devamYaz(m_ayse, 2024, 3, gunler({{3, QStringLiteral("X")}, {12, QStringLiteral("R")}}),
             gunler({{3, QStringLiteral("F")}, {4, QStringLiteral("C")}}));
    ayiKilitle(2024, 4);
    F w(m_kayit.get());
    w.show();
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("txtOgrNo"))->text(), QStringLiteral("0042"));
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("txtOgrIsletmesi"))->text(), m_ayse.isyeri);
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("wfoto"))->pixmap().isNull());
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("cmdKayit"))->isEnabled());

    grid::SpreadGrid& g = *w.v1();
    EXPECT_EQ(g.text(2 * kMart - 1, F::AySutunu), QStringLiteral("2024/Mart"));
    EXPECT_EQ(g.text(2 * kMart, F::TurSutunu), QStringLiteral("Okul"));
    EXPECT_EQ(hucre(w, kMart, false, 3), QStringLiteral("X"));
    EXPECT_EQ(hucre(w, kMart, true, 4), QStringLiteral("C"));
    // X and C count; R only when reports are deducted; F never.
    EXPECT_EQ(g.text(2 * kMart - 1, F::TopDevSutunu), QStringLiteral("1"));
    EXPECT_EQ(g.text(2 * kMart, F::TopDevSutunu), QStringLiteral("1"));
    EXPECT_EQ(g.text(2 * kMart, F::AyTopSutunu), QStringLiteral("2"));
    EXPECT_EQ(g.text(2 * kNisan, F::AySutunu), QStringLiteral("(Ay Kilitli)"));
    EXPECT_TRUE(g.isLocked(2 * kNisan - 1, F::IlkGunSutunu));
    EXPECT_FALSE(g.isLocked(2 * kMart - 1, F::IlkGunSutunu));
    EXPECT_TRUE(F::cift(2));
    EXPECT_FALSE(F::cift(3));

    sql(QStringLiteral("UPDATE SABIT_BILGILER SET SB_Rapor_Dusumu = 1"));
    F raporlu(m_kayit.get());
    raporlu.show();
    EXPECT_EQ(raporlu.v1()->text(2 * kMart - 1, F::TopDevSutunu), QStringLiteral("2"));
}

TEST_F(OgrenciDevamsizlikIslemeTest, TypedCodesAreCheckedAgainstTheCodesThePartnerRowAndTheJobDates)
{
    devamYaz(m_ayse, 2024, 3, gunler({{11, QStringLiteral("R")}}));
    F w(m_kayit.get());
    w.show();
    auto* not_ = w.findChild<QLabel*>(QStringLiteral("Label2"));
    auto* zamanlayici = w.findChild<QTimer*>(QStringLiteral("Timer1"));

    const std::pair<const char*, const char*> kodlar[] = {{"x", "X"}, {"i", "İ"}, {"I", ""},
                                                          {"ı", ""},  {"u", "U"}, {"q", ""}};
    for (const auto& [yazi, kod] : kodlar) {
        yaz(w, kMart, false, 12, QString::fromUtf8(yazi));
        EXPECT_EQ(hucre(w, kMart, false, 12), QString::fromUtf8(kod)) << yazi;
    }
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("cmdKayit"))->isEnabled());

    // A school code where the workplace row holds R is refused.
    yaz(w, kMart, true, 11, QStringLiteral("x"));
    EXPECT_TRUE(hucre(w, kMart, true, 11).isEmpty());

    // The job began on 5 March and ended on 20 May: the 4th is refused with the note.
    EXPECT_FALSE(not_->isVisible());
    yaz(w, kMart, false, 4, QStringLiteral("x"));
    EXPECT_TRUE(hucre(w, kMart, false, 4).isEmpty());
    EXPECT_TRUE(not_->isVisible());
    EXPECT_TRUE(zamanlayici->isActive());
    EXPECT_EQ(zamanlayici->interval(), 3000);
    QMetaObject::invokeMethod(zamanlayici, "timeout"); // three seconds later
    EXPECT_FALSE(not_->isVisible());
    yaz(w, kMart, false, 5, QStringLiteral("x"));
    EXPECT_EQ(hucre(w, kMart, false, 5), QStringLiteral("X"));
    // School codes are not bound to the job.
    yaz(w, kMart, true, 1, QStringLiteral("x"));
    EXPECT_EQ(hucre(w, kMart, true, 1), QStringLiteral("X"));

    // Without an exit date workplace codes go on any day.
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET ogr_calistigi_isden_ayrilis_tarihi = ''"));
    yaz(w, kMart, false, 2, QStringLiteral("x"));
    EXPECT_EQ(hucre(w, kMart, false, 2), QStringLiteral("X"));
}

TEST_F(OgrenciDevamsizlikIslemeTest, SavingWritesWholeUnlockedMonthsWithTheCombinedCodes)
{
    // Stored by another window: workplace X and school F on the 3rd.
    devamYaz(m_ayse, 2024, 3, gunler({{3, QStringLiteral("X")}}),
             gunler({{3, QStringLiteral("F")}}));
    sql(QStringLiteral(
        "UPDATE Ogrenci_Devamsizlik SET D_Devamsizlik_Geldimi = 'E', D_Ogr_Adi = 'İlk'"));
    devamYaz(m_ayse, 2024, 4, gunler({{8, QStringLiteral("R")}}));
    ayiKilitle(2024, 4);
    F w(m_kayit.get());
    w.show();
    yaz(w, kMart, false, 6, QStringLiteral("s"));
    yaz(w, kMart, true, 7, QStringLiteral("y"));
    w.v1()->setText(2 * kNisan - 1, F::IlkGunSutunu + 8,
                    QStringLiteral("X")); // a locked month on screen
    ASSERT_TRUE(w.Kaydet());

    const DevamSatiri mart = *devamSatiri(m_ayse.no, 2024, 3);
    EXPECT_EQ(mart.isletme.left(7), QStringLiteral("  X  S "));
    EXPECT_EQ(mart.okul.left(7), QStringLiteral("  F   Y"));
    EXPECT_EQ(mart.toplam.left(7), QStringLiteral("  X  SY"));
    EXPECT_EQ(mart.geldimi, QStringLiteral("E"));
    EXPECT_EQ(mart.adi, QStringLiteral("İlk"));
    EXPECT_EQ(devamSatiri(m_ayse.no, 2024, 4)->isletme, gunler({{8, QStringLiteral("R")}}))
        << "locked: skipped";
    // Every unlocked month of the year has its row now; 31 February does not exist.
    EXPECT_EQ(devamSatiriSayisi(), 14);
    EXPECT_EQ(devamSatiri(m_ayse.no, 2023, 9)->adi, QStringLiteral("Ayşe"));
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("cmdKayit"))->isEnabled());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toInt(), 0)
        << "insurance rows are left alone";

    // Codes on days the month does not have are not saved.
    w.v1()->setText(2 * 6 - 1, F::IlkGunSutunu + 30, QStringLiteral("X")); // 31 February
    ASSERT_TRUE(w.Kaydet());
    EXPECT_EQ(devamSatiri(m_ayse.no, 2024, 2)->isletme, QString(31, u' '));
}

TEST_F(OgrenciDevamsizlikIslemeTest, ClosingAsksAboutUnsavedChangesAndNoKeepsTheRows)
{
    oturum().gYazmaHakki = true;
    F w(m_kayit.get());
    w.show();
    yaz(w, kMart, false, 6, QStringLiteral("x"));
    m_dialoglar.clear();
    m_dialoglar.queueAnswer(ui::Answer::No);
    w.findChild<QPushButton*>(QStringLiteral("cmdCikis"))->click();
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("Bilgileriniz kayıt edilsin mi?"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(devamSatiriSayisi(), 0);

    // Without the write right a Yes cannot store: the window stays with the changes.
    oturum().gYazmaHakki = false;
    F baska(m_kayit.get());
    baska.show();
    yaz(baska, kMart, false, 6, QStringLiteral("x"));
    m_dialoglar.clear();
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    baska.reject();
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, YazmaYetkisiYokMesaji());
    EXPECT_TRUE(baska.isVisible());
    EXPECT_EQ(hucre(baska, kMart, false, 6), QStringLiteral("X"));
    EXPECT_EQ(devamSatiriSayisi(), 0);
}

TEST_F(OgrenciDevamsizlikIslemeTest, TheRecordWindowOpensItForTheStudentOnScreen)
{
    PencereKayitlariniTemizle();
    DevamsizlikPencereleriniKaydet();
    for (const char* ad :
         {"DevamsizlikGirisi", "Frm_TopluDevamsizlikIsleme", "frmOgrenciDevamsizlikIsleme"})
        EXPECT_TRUE(PencereKayitliMi(QString::fromLatin1(ad))) << ad;
    ogrenci_bilgi_kayit kayit;
    auto* dugme = kayit.findChild<QPushButton*>(QStringLiteral("cmdDevamsizlik"));
    ASSERT_TRUE(dugme->isEnabled());
    kayit.show();
    kayit.findChild<QLineEdit*>(QStringLiteral("wogrenci_numarasi"))
        ->setText(QStringLiteral("0042"));
    QString no = QStringLiteral("0042");
    kayit.OgrencileriGoster(no);
    ASSERT_EQ(kayit.findChild<QLineEdit*>(QStringLiteral("wogrenci_adi"))->text(), m_ayse.adi);

    QString acilanNo;
    QTimer::singleShot(0, [&] {
        auto* acilan = qobject_cast<F*>(QApplication::activeModalWidget());
        if (!acilan)
            return;
        acilanNo = acilan->findChild<QLineEdit*>(QStringLiteral("txtOgrNo"))->text();
        acilan->Cikis();
    });
    dugme->click();
    EXPECT_EQ(acilanNo, QStringLiteral("0042"));
    EXPECT_EQ(kayit.findChild<QLineEdit*>(QStringLiteral("wogrenci_adi"))->text(), m_ayse.adi)
        << "loaded again";
    PencereKayitlariniTemizle();
}

// Two clerks with the student's year open, B's window opened before A's save. A saves a
// workplace absence on 12 March; B, whose grid does not show it, a school report on the 13th
// and a referral in April: the whole months are written again from what is stored now, so A's
// day stays and the combined codes cover both.
TEST_F(OgrenciDevamsizlikIslemeTest, AnotherClerksDaySavedMeanwhileStays)
{
    F b(m_kayit.get());
    b.show();
    F a(m_kayit.get());
    a.show();
    yaz(a, kMart, false, 12, QStringLiteral("x"));
    ASSERT_TRUE(a.Kaydet());
    yaz(b, kMart, true, 13, QStringLiteral("r"));
    yaz(b, kNisan, false, 2, QStringLiteral("s"));
    ASSERT_TRUE(b.Kaydet());

    const DevamSatiri mart = *devamSatiri(m_ayse.no, 2024, 3);
    EXPECT_EQ(mart.isletme, gunler({{12, QStringLiteral("X")}}));
    EXPECT_EQ(mart.okul, gunler({{13, QStringLiteral("R")}}));
    EXPECT_EQ(mart.toplam, gunler({{12, QStringLiteral("X")}, {13, QStringLiteral("R")}}));
    EXPECT_EQ(devamSatiri(m_ayse.no, 2024, 4)->isletme, gunler({{2, QStringLiteral("S")}}));
    EXPECT_EQ(hucre(b, kMart, false, 12), QStringLiteral("X"))
        << "B's grid shows what is stored now";
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

// A day both changed to different codes refuses B's whole save with the message; the stored
// rows stay as A left them, B's grid shows A's code on that day and keeps his other change,
// and saving again stores that one.
TEST_F(OgrenciDevamsizlikIslemeTest, ADayAnotherClerkChangedToAnotherCodeRefusesTheSave)
{
    F b(m_kayit.get());
    b.show();
    F a(m_kayit.get());
    a.show();
    yaz(a, kMart, false, 14, QStringLiteral("x"));
    ASSERT_TRUE(a.Kaydet());
    const QStringList once = dokum(QStringLiteral("Ogrenci_Devamsizlik"));

    yaz(b, kMart, false, 14, QStringLiteral("r"));
    yaz(b, kNisan, true, 2, QStringLiteral("f"));
    m_dialoglar.clear();
    EXPECT_FALSE(b.Kaydet());
    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), once);
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(
        m_dialoglar.lastMessage().message.text,
        QStringLiteral(
            "0042 Ayşe Işık öğrencisinin devamsızlıkları kaydedilmedi; siz ekrana aldıktan sonra "
            "başka bir kullanıcı bu günü değiştirmiş: 14.03.2024 (kayıtlı \"X\" işletme, sizin "
            "girdiğiniz \"R\" işletme).\n\nEkranda bu günlerin kayıtlı kodları gösteriliyor, "
            "öğrenciye "
            "yaptığınız diğer değişiklikler ekranda duruyor. Kontrol edip yeniden kaydediniz."));
    EXPECT_EQ(hucre(b, kMart, false, 14), QStringLiteral("X"));
    EXPECT_EQ(hucre(b, kNisan, true, 2), QStringLiteral("F"));
    EXPECT_TRUE(b.findChild<QPushButton*>(QStringLiteral("cmdKayit"))->isEnabled());

    m_dialoglar.clear();
    ASSERT_TRUE(b.Kaydet());
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    EXPECT_EQ(devamSatiri(m_ayse.no, 2024, 3)->isletme, gunler({{14, QStringLiteral("X")}}));
    EXPECT_EQ(devamSatiri(m_ayse.no, 2024, 4)->okul, gunler({{2, QStringLiteral("F")}}));
}
