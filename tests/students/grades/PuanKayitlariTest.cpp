// Saving and loading the grades of Puanlar: the round trip, the checks that refuse a save as a
// whole, an injected failure, the write right, and the question before the grid is refilled.
#include "students/grades/PuanKayitlari.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "students/grades/PuanHesabi.h"
#include "students/grades/puan_bildirim_formu.h"
#include "tests/students/grades/PuanTesti.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableWidget>

namespace nuvri::test::puan {
namespace {

// The students' numbers are texts: the leading zeros of 0042 below must survive saving and
// loading, which a number type would lose.
const Ogr kAli{"101", "Ali", "Kaya", "11A", "Alfa Yapı", "Elektrik", "Tesisat", "Veli Can"};
const Ogr kAyse{"0042", "Ayşe", "Şen", "11A", "Beta Ltd", "Elektrik", "Pano", "Veli Can"};

// Makes a row as the grid would hand it to the save: the typed cells are set first and the
// calculated ones derived from them, so both kinds reach the table. The name cells stay blank.
QStringList puanSatiri(const char* no, const char* a, const char* c, const char* d1, const char* d2)
{
    QStringList s(puan_sutunu::Sayi);
    s[puan_sutunu::Numara - 1] = QString::fromUtf8(no);
    s[puan_sutunu::BeceriA - 1] = QString::fromUtf8(a);
    s[puan_sutunu::DosyaC - 1] = QString::fromUtf8(c);
    s[puan_sutunu::Donem1 - 1] = QString::fromUtf8(d1);
    s[puan_sutunu::Donem2 - 1] = QString::fromUtf8(d2);
    SatirPuanlariniHesapla(s);
    return s;
}

// Takes a picture of the table as one text per row, cells joined by bars in the order of the
// SELECT. Null and empty cells look alike in it. The fixed ORDER BY makes two pictures comparable,
// which the tests of refused and failed saves rely on.
QStringList tablo()
{
    QStringList s;
    for (const QVariantList& r : ogrenciDb().rows(QStringLiteral(
             "SELECT Ogr_Numarasi, Beceri_Puani, Beceri_Puani_Sonuc, IsDosyasi_Puani, IsDosyasi_Puani_Sonuc, "
             "Toplam_Puan, Isletme_Puani_1Donem, Isletme_Puani_2Donem, Isletme_Puani_YilSonu, YilSonu_Puani "
             "FROM Puanlar ORDER BY Ogr_Numarasi"))) {
        QStringList h;
        for (const QVariant& v : r)
            h << v.toString();
        s << h.join(u'|');
    }
    return s;
}

class PuanKaydi : public PuanTesti {};

TEST_F(PuanKaydi, GradesRoundTripThroughTheTableByTheStoredNumber)
{
    ogrenciEkle(kAli);
    ogrenciEkle(kAyse);
    ASSERT_EQ(PUANLARI_KAYDET({puanSatiri("101", "85", "90", "80", "90"), puanSatiri("0042", "", "", "", "90")}),
              PuanKaydiSonucu::Kaydedildi);
    // 0042 has only a second term grade, so its mean and its year-end are both 90,00 and the six
    // cells between number and term 2 stay empty.
    EXPECT_EQ(tablo(), (QStringList{QStringLiteral("0042|||||||90|90,00|90,00"),
                                    QStringLiteral("101|85|68,00|90|18,00|86,00|80|90|85,00|85,50")}));
    // A second save updates the row of the number; it does not add one.
    ASSERT_EQ(PUANLARI_KAYDET({puanSatiri("101", "70", "", "", "")}), PuanKaydiSonucu::Kaydedildi);
    // Blank cells overwrite what was stored: the C grade, both terms and the year-end of 101 are
    // gone, and B is 80 percent of 70, so 56,00. The row of 0042 was not part of this save and is
    // unchanged.
    EXPECT_EQ(tablo(), (QStringList{QStringLiteral("0042|||||||90|90,00|90,00"),
                                    QStringLiteral("101|70|56,00|||56,00||||")}));

    // The rows come back in the order of the list passed in. Grades are found by number, while the
    // full name and the joined field and branch are made from the list row.
    const ListeSatirlari geri = PuanTablosunuDoldur({listeSatiri(kAyse), listeSatiri(kAli)});
    ASSERT_EQ(geri.size(), 2);
    EXPECT_EQ(geri[0][puan_sutunu::Numara - 1], QStringLiteral("0042"));
    EXPECT_EQ(geri[0][puan_sutunu::YilSonu - 1], QStringLiteral("90,00"));
    EXPECT_EQ(geri[1][puan_sutunu::BeceriA - 1], QStringLiteral("70"));
    EXPECT_EQ(geri[1][puan_sutunu::AdSoyad - 1], QStringLiteral("Ali Kaya"));
    EXPECT_EQ(geri[1][puan_sutunu::AlanDal - 1], QStringLiteral("Elektrik/Tesisat"));
}

TEST_F(PuanKaydi, AGradeThatDoesNotFitItsColumnRefusesTheWholeSaveNamingRowAndColumn)
{
    ogrenciEkle(kAli);
    ogrenciEkle(kAyse);
    ASSERT_EQ(PUANLARI_KAYDET({puanSatiri("101", "50", "", "", "")}), PuanKaydiSonucu::Kaydedildi);
    // Holds the grade 50 for number 101. Each case below tries to save 99 for that student, so a
    // partly stored save would show as a difference from this picture.
    const QStringList once = tablo();
    // 85,5 lies between 0 and 100 and AyrilanHucre lets it stand, but the save still refuses it
    // for the A column. The save therefore needs its own check and cannot lean on the grid's.
    const std::pair<QStringList, const char*> durumlar[] = {
        {puanSatiri("0042", "85,5", "", "", ""), "Beceri Puanı (A)"},
        {puanSatiri("0042", "", "abc", "", ""), "İş Dos Puanı (C)"},
        {puanSatiri("0042", "", "", "120", ""), "İşletme Puanı 1.D"},
    };
    for (const auto& [hatali, sutun] : durumlar) {
        SCOPED_TRACE(sutun);
        // Drops the messages of the turn before, so the count below covers this save alone.
        m_diyalog.clear();
        // The first row is fine and comes first: it must not be stored either.
        EXPECT_EQ(PUANLARI_KAYDET({puanSatiri("101", "99", "", "", ""), hatali}), PuanKaydiSonucu::Reddedildi);
        ASSERT_EQ(m_diyalog.messages().size(), 1);
        const QString metin = m_diyalog.lastMessage().message.text;
        // The row number in the message is the position in the saved list counted from 1; the
        // faulty row is second here.
        EXPECT_TRUE(metin.startsWith(QStringLiteral("2. satır (0042 "))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QString::fromUtf8(sutun))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("Hiçbir puan kaydedilmedi"))) << metin.toStdString();
        EXPECT_EQ(tablo(), once);
    }
}

TEST_F(PuanKaydi, AFailureHalfWayLeavesTheTableAsItWas)
{
    ogrenciEkle(kAli);
    ASSERT_EQ(PUANLARI_KAYDET({puanSatiri("101", "50", "", "", "")}), PuanKaydiSonucu::Kaydedildi);
    const QStringList once = tablo();
    // Makes the database itself fail in the middle of a save. ABORT undoes only the failing
    // statement, so the 99 of the row ahead of it can vanish only if the save rolls back as a
    // whole. The trigger fires on inserts, and 0042 has no row yet, so it has to be inserted.
    ogrenciDb().execute(QStringLiteral("CREATE TRIGGER puan_bozuk BEFORE INSERT ON Puanlar "
                                       "WHEN NEW.Ogr_Numarasi = '0042' BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    m_diyalog.clear();
    EXPECT_EQ(PUANLARI_KAYDET({puanSatiri("101", "99", "", "", ""), puanSatiri("0042", "70", "", "", "")}),
              PuanKaydiSonucu::Hata);
    // 101 must still have 50, not 99.
    EXPECT_EQ(tablo(), once);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(QStringLiteral("Puanlar kaydedilemedi; hiçbir puan değiştirilmedi.")));
}

TEST_F(PuanKaydi, WithoutTheWriteRightNothingIsStored)
{
    // The right is taken away in the session before the save, and the save itself must refuse with
    // its own result, distinct from a rejected grade or a database error.
    oturum().gYazmaHakki = false;
    EXPECT_EQ(PUANLARI_KAYDET({puanSatiri("101", "99", "", "", "")}), PuanKaydiSonucu::YetkiYok);
    EXPECT_TRUE(tablo().isEmpty());
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
}

// Typing through the grid's keys: the first row's skill grade, then Enter.
void notYaz(puan_bildirim_formu& w, const QString& rakamlar)
{
    // Keys go to the table inside the grid, not through setText, so the digits take the same path
    // as a clerk's typing: each one is checked, the row recalculated and the window marked as
    // changed.
    grid::SpreadGrid* g = w.SprOgrenci();
    w.findChild<QCheckBox*>(QStringLiteral("CHK_PUAN_0"))->click();
    g->goToCell(1, puan_sutunu::BeceriA);
    for (QChar c : rakamlar) {
        // The digit keys follow one another in Qt, so '8' minus '0' added to Key_0 gives Key_8.
        // This holds for digits alone; other characters must not be passed in.
        QKeyEvent tus(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - '0'), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(g->table(), &tus);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers at once, so the grid's state can be checked as soon as this returns, with
    // no event loop running.
    QCoreApplication::sendEvent(g->table(), &enter);
}

TEST_F(PuanKaydi, ARefillAfterTypingAsksFirst)
{
    ogrenciEkle(kAli);
    // One answer to the question, with the A grade then expected in the grid and in the table.
    struct Durum {
        ui::Answer cevap;
        const char* izgarada;
        const char* tabloda;
    };
    // Yes stores the 85 and the refill reads it back. No refills from the empty table, so the
    // typing is lost. Cancel does neither: the grid keeps 85 and the table stays empty.
    const Durum durumlar[] = {
        {ui::Answer::Yes, "85", "85"},
        {ui::Answer::No, "", ""},
        {ui::Answer::Cancel, "85", ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(static_cast<int>(d.cevap));
        // Each answer starts from an empty table and a new window; otherwise the 85 stored under
        // Yes would come back in the No case.
        ogrenciDb().execute(QStringLiteral("DELETE FROM Puanlar"));
        VeritabaniAc();
        puan_bildirim_formu w;
        w.v2()->setChecked(1, 1, true);
        w.IsaretDegisti(w.v2());
        // The first call fills the grid with nothing typed yet. The same call further down finds
        // typed grades and therefore asks.
        w.BeceriPuanlari();
        notYaz(w, QStringLiteral("85"));
        ASSERT_EQ(w.SprOgrenci()->text(1, puan_sutunu::BeceriA), QStringLiteral("85"));
        EXPECT_EQ(w.SprOgrenci()->text(1, puan_sutunu::BeceriB), QStringLiteral("68,00"));
        ASSERT_TRUE(w.degisti());
        m_diyalog.clear();
        // The answer has to be queued before the call, because the question is asked and answered
        // inside it.
        m_diyalog.queueAnswer(d.cevap);
        w.BeceriPuanlari();
        ASSERT_EQ(m_diyalog.messages().size(), 1);
        EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("BECERİ PUANLARI KAYIT"));
        EXPECT_EQ(w.SprOgrenci()->text(1, puan_sutunu::BeceriA), QString::fromUtf8(d.izgarada));
        // max over an empty table gives one row holding NULL, which coalesce turns into an empty
        // text, so the query yields a value in all three cases.
        EXPECT_EQ(ogrenci::deger(QStringLiteral("SELECT coalesce(max(Beceri_Puani), '') FROM Puanlar")).toString(),
                  QString::fromUtf8(d.tabloda));
        // Only Cancel leaves unsaved typing behind; saving and discarding both clear the mark.
        EXPECT_EQ(w.degisti(), d.cevap == ui::Answer::Cancel);
        m_diyalog.clear();
    }
}

} // namespace
} // namespace nuvri::test::puan
