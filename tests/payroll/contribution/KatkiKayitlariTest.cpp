// The month's stored rows: the lock and its states, the locked month read back, the receipt
// marks, one change over every school and Kurum.mdb, and the write right.
#include "payroll/contribution/KatkiKayitlari.h"
#include "core/pickers/AySecimi.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/FileUse.h"
#include "tests/payroll/contribution/KatkiAyiOrtami.h"

#include <QFileInfo>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Drives the stored life of a contribution month against test databases: a run computes and stores
// it, a lock freezes it, receipt marks are saved on it, and an unlock opens it for the next run.
// Rows live in two places, a workplace row in Kurum and student rows in the year database of the
// school concerned, so many checks read both sides. Questions are answered from a queue filled
// before the call that asks them. Where nothing may change, a text dump taken before the action is
// compared with one taken after it.
const QString kYetkiYok =
    QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");

class KatkiKayitlariTest : public KatkiAyiOrtami {
protected:
    // Returns whether the month was locked. The Yes has to be queued before the call, because the
    // lock asks its question while it runs. The schools come from okullar(), so the codes stored
    // are those of the schools ticked there.
    bool kilitle(const KatkiSecenekleri& s = {})
    {
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        return DonemiKilitle(okullar(), s).tamam;
    }
    // The locked month's read-back, as the full run gives it.
    KatkiAyiSonucu kilitliAy()
    {
        // The period is read from the database again instead of being kept from the lock, so the
        // locked state under test is the stored one. KatkiPaylariniHesapla is the same entry for
        // open and locked months; the period passed in decides that the rows are read back.
        const KatkiDonemi d = KatkiDonemiOku();
        EXPECT_TRUE(d.kilitli);
        return KatkiPaylariniHesapla(d, okullar(), KatkiSecenekleri{});
    }
    std::vector<QVariantList> isaretler(int okul)
    {
        // Sorted by _rowid_, so the positions used by the tests follow the order of storing. In
        // school 1 they are 0 kucuk, 1 tam, 2 ikiGunYok, 3 ikiDonem; in school 3 they are 0
        // ucuncuOrtak, 1 fabrika.
        return okulSatirlari(
            okul, QStringLiteral("SELECT TCKimlikNo, OdemeYapildi FROM OgrenciKatkiPaylari "
                                 "WHERE IslemAyi = 3 ORDER BY _rowid_"));
    }
    QVariantList isletmeIsareti(const QString& ad)
    {
        // Gives the workplace's mark and paid amount for March. The mark is 0 for not brought, 1
        // for brought and 2 for part paid. The at(0) throws when the workplace has no row, so a
        // missing row fails the test and is not taken for a zero.
        return kurumSatirlari(
                   QStringLiteral("SELECT OdemeYapildi, OdenenKatkiPayi FROM IsletmeKatkiPaylari "
                                  "WHERE IslemAyi = 3 AND IsletmeAdi = ?"),
                   {ad})
            .at(0);
    }
};

// Answers No first and Yes second on the same month, so the empty table after the No shows that
// the question comes before the write. The second half checks that the lock row is understood by
// the core, by the month picker and by the school list.
TEST_F(KatkiKayitlariTest, LockStoresTheTickedSchoolsAndOptionsAndOnlyYesChangesAnything)
{
    ASSERT_TRUE(ayiHesapla().tamam);
    m_dialoglar.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(DonemiKilitle(okullar(), KatkiSecenekleri{}));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("DİKKAT"));
    EXPECT_EQ(m_dialoglar.lastMessage().message.buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("DÖNEM KİLİTLENECEKTİR.\r\n\r\nDEVAM ETMEK İSTİYORMUSUNUZ ?\r\n\r\n"));
    EXPECT_TRUE(kurumSatirlari(QStringLiteral("SELECT * FROM KatkiPaylariKurumlari")).empty());

    KatkiSecenekleri s;
    // Two of the three options are set and faaliyetDahil stays off, so the stored 1, 0, 1 would
    // show two option columns being swapped with the one that is off.
    s.ay30Gun = true;
    s.okulDevamDahil = true;
    ASSERT_TRUE(kilitle(s));
    // KurumKodlari is a text of nine places in which school n puts its digit at place n and the
    // other places stay blank. Schools 1 and 3 therefore give a 1, a blank, a 3 and six blanks.
    // The trailing blanks are part of the value and of the comparison.
    EXPECT_EQ(kurumSatirlari(QStringLiteral(
                  "SELECT IslemYili, IslemAyi, KurumKodlari, OdemeYapildi, KatkiAyi30Gun, "
                  "KatkiFaaliyetDahil, KatkiOkulDevamDahil FROM KatkiPaylariKurumlari")),
              (std::vector<QVariantList>{{2023, 3, QStringLiteral("1 3      "), 0, 1, 0, 1}}));
    // Locked for the core and for the month picker alike.
    const KatkiDonemi d = KatkiDonemiOku();
    EXPECT_TRUE(d.kilitli);
    EXPECT_EQ(d.kurumKodlari, QStringLiteral("1 3      "));
    EXPECT_TRUE(d.secenekler.ay30Gun && d.secenekler.okulDevamDahil && !d.secenekler.faaliyetDahil);
    // The check inside the loop passes unseen when no month is marked, so the count is needed as
    // well: together they demand one marked month, and that it is March.
    int isaretliAy = 0;
    for (const AySatiri& a : AyListesiOku(donemAyTablosu(), AyIsaretTuru::KurumKayitli, &kurumDb()))
        if (a.isaretli) {
            ++isaretliAy;
            EXPECT_EQ(a.ay, 3);
        }
    EXPECT_EQ(isaretliAy, 1);

    // The schools of a locked month are those it was locked with.
    kurumBaglantisi().execute(
        QStringLiteral("UPDATE KatkiPaylariKurumlari SET KurumKodlari = '  3      '"));
    // The stored text was changed behind the core's back to hold school 3 alone. Reading the
    // schools again must follow it: the first entry, school 1, loses its tick and the second,
    // school 3, keeps it.
    const std::vector<KatkiOkulu> o = okullar();
    EXPECT_FALSE(o[0].isaretli);
    EXPECT_TRUE(o[1].isaretli);
}

// A lock with no school ticked is accepted and writes a row, but its nine places are all blank and
// the month still reads as open. The existence of a row is therefore not enough to call a month
// locked; the codes in it count.
TEST_F(KatkiKayitlariTest, LockWithNoSchoolTickedLeavesTheMonthOpen)
{
    std::vector<KatkiOkulu> o = okullar();
    for (KatkiOkulu& k : o)
        k.isaretli = false;
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(DonemiKilitle(o, KatkiSecenekleri{}));
    EXPECT_EQ(kurumSatirlari(QStringLiteral("SELECT KurumKodlari FROM KatkiPaylariKurumlari"))
                  .at(0)
                  .at(0),
              QString(9, u' '));
    EXPECT_FALSE(KatkiDonemiOku().kilitli);
}

// Changes the live data between the run and the lock, then reads the month back. Whatever still
// shows the old figures comes from the stored rows, and whatever turns blank comes from the
// school's current records.
TEST_F(KatkiKayitlariTest, LockedMonthReadsTheStoredRowsBack)
{
    ASSERT_TRUE(ayiHesapla().tamam);
    // After the run the workplace declines, a student leaves the school and another workplace
    // that never had a row declines too.
    okulSql(
        1, QStringLiteral(
               "UPDATE isletme_Bilgisi SET K_KatkiPayiIstemiyor = 1 WHERE K_Adi = 'KÜÇÜK ATÖLYE'"));
    okulSql(1, QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Mernis = ?"), {ikiGunYok.tc});
    // Marks all students left in school 1 as permanently absent. The stored rows were written
    // before this, so the counts and amounts expected below must not react to it.
    okulSql(1, QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_SurekliDevamsiz = 1"));
    ASSERT_TRUE(kilitle());
    const QString once = katkiDokumu();

    const KatkiAyiSonucu s = kilitliAy();
    ASSERT_TRUE(s.tamam);
    EXPECT_TRUE(s.kilitli);
    EXPECT_EQ(katkiDokumu(), once) << "a locked month is read, never computed again";
    ASSERT_EQ(s.isletmeler.size(), 3u);
    EXPECT_EQ(s.isletmeler[0].isletme.ad, QStringLiteral("KÜÇÜK ATÖLYE"))
        << "declined, but the month holds its row";
    // Stored order puts KÜÇÜK ATÖLYE first and ORTAK OTOMOTİV second. The latter has students in
    // both schools, which makes it the row on which adding up across schools can be checked.
    const KatkiIsletmeSonucu& ortak = s.isletmeler[1];
    EXPECT_TRUE(ortak.kayitVar);
    EXPECT_EQ(ortak.ogrenciSayisi, 4);
    EXPECT_DOUBLE_EQ(ortak.ucretToplami, 34166.67);
    EXPECT_DOUBLE_EQ(ortak.katkiToplami, 10200);
    EXPECT_EQ(ortak.kurumKodlari, QStringLiteral("1 3      "));
    // The days of the four students are written out as 31, 29, 12 and 31, together 103. The
    // missing days below come to 2, from the student with 29 days; the one with 12 days adds none,
    // so a short month of work is not counted as absence.
    EXPECT_EQ(ortak.gunToplami, 31 + 29 + 12 + 31);
    EXPECT_EQ(ortak.eksikGunToplami, 2);
    EXPECT_EQ(ortak.odemeYapildi, 0);

    // The month's read-back gives the workplace totals; the students of one workplace are fetched
    // by this second call, which goes through the schools and lists school 1's three before school
    // 3's one.
    const KatkiIsletmeSonucu ogrenciler = KilitliOgrencileriOku(ortak.isletme, okullar());
    ASSERT_EQ(ogrenciler.ogrenciler.size(), 4u);
    const KatkiOgrenciSatiri& silinen = ogrenciler.ogrenciler[1];
    EXPECT_EQ(silinen.tcKimlikNo, ikiGunYok.tc);
    EXPECT_EQ(silinen.gun, 29);
    EXPECT_EQ(silinen.eksikGun, 2);
    EXPECT_DOUBLE_EQ(silinen.ucret, 9666.67);
    // Number, class, coordinator and name belong to the deleted student record, so they are empty,
    // while the identity number, days and wage survive in the stored row. The name is trimmed
    // before comparing, so blanks left from joining its parts do not matter.
    EXPECT_TRUE(silinen.ogrNo.isEmpty() && silinen.sinif.isEmpty() &&
                silinen.koordinator.isEmpty());
    EXPECT_EQ(silinen.adSoyad.trimmed(), QString());
    EXPECT_EQ(ogrenciler.ogrenciler[0].adSoyad, QStringLiteral("Öğrenci101 Işık"));
    EXPECT_EQ(ogrenciler.ogrenciler[3].kurumAdi,
              QStringLiteral("3-CUMHURİYET MESLEKİ EĞİTİM MERKEZİ"));
    EXPECT_DOUBLE_EQ(ogrenciler.ucretToplami, 34166.67);
    EXPECT_EQ(ogrenciler.kayitliPersonelSayisi, 20);

    // A workplace without a row of the month has no students.
    KatkiIsletmesi yok;
    yok.ad = QStringLiteral("YOK LTD");
    EXPECT_FALSE(KilitliOgrencileriOku(yok, okullar()).kayitVar);
}

// Saves the same workplace three times, with marks 2, 1 and 0, and looks at its students after
// each save. Marks 1 and 0 are copied to the students in the schools named by the codes, while 2
// leaves the students alone because only some of them brought a receipt.
TEST_F(KatkiKayitlariTest, WorkplaceMarksPassToItsStudentsInEachSchoolUnlessPartPaid)
{
    ASSERT_TRUE(ayiHesapla().tamam);
    ASSERT_TRUE(kilitle());
    // One student is marked directly in the database beforehand. Without this all marks would be
    // 0, and a part-paid save that wrongly cleared them would go unnoticed.
    okulSql(1,
            QStringLiteral("UPDATE OgrenciKatkiPaylari SET OdemeYapildi = 1 WHERE TCKimlikNo = ?"),
            {tam.tc});

    // Part paid: the workplace row takes 2 and the amount, its students keep their own marks.
    ASSERT_TRUE(IsletmeDekontlariniKaydet(
        {{QStringLiteral("ORTAK OTOMOTİV"), 2, 3000, QStringLiteral("1 3      ")}}));
    EXPECT_EQ(isletmeIsareti(QStringLiteral("ORTAK OTOMOTİV")), (QVariantList{2, 3000}));
    EXPECT_EQ(isaretler(1).at(1), (QVariantList{tam.tc, 1}));
    EXPECT_EQ(isaretler(1).at(2), (QVariantList{ikiGunYok.tc, 0}));

    // Brought: every stored student of the workplace in both schools.
    ASSERT_TRUE(IsletmeDekontlariniKaydet(
        {{QStringLiteral("ORTAK OTOMOTİV"), 1, 10200, QStringLiteral("1 3      ")},
         {QStringLiteral("KÜÇÜK ATÖLYE"), 0, 0, QStringLiteral("1        ")}}));
    EXPECT_EQ(isletmeIsareti(QStringLiteral("ORTAK OTOMOTİV")), (QVariantList{1, 10200}));
    // KÜÇÜK ATÖLYE was saved in the same call with mark 0, so its student stays at 0 beside three
    // marked ones. In school 3 the student of BÜYÜK FABRİKA stays 0 too: the mark goes by
    // workplace, not by school.
    EXPECT_EQ(isaretler(1), (std::vector<QVariantList>{
                                {kucuk.tc, 0}, {tam.tc, 1}, {ikiGunYok.tc, 1}, {ikiDonem.tc, 1}}));
    EXPECT_EQ(isaretler(3), (std::vector<QVariantList>{{ucuncuOrtak.tc, 1}, {fabrika.tc, 0}}));

    // Not brought: all of them back to 0.
    ASSERT_TRUE(IsletmeDekontlariniKaydet(
        {{QStringLiteral("ORTAK OTOMOTİV"), 0, 0, QStringLiteral("1 3      ")}}));
    EXPECT_EQ(isaretler(3).at(0), (QVariantList{ucuncuOrtak.tc, 0}));
}

// Goes the other way from the workplace marks: the students' marks decide the workplace's state
// and the amount to pay. The rule is first checked by itself on plain values, then through the
// save that writes it to both schools and to Kurum.
TEST_F(KatkiKayitlariTest, StudentMarksGiveTheWorkplacesStatusAndAmount)
{
    // Each entry holds the identity number, the mark, the school number and the contribution. The
    // four contributions 3000, 2900, 1200 and 3100 add up to 10200, the workplace's whole
    // contribution.
    const std::vector<OgrenciDekontu> hepsi = {{tam.tc, 1, 1, 3000},
                                               {ikiGunYok.tc, 1, 1, 2900},
                                               {ikiDonem.tc, 1, 1, 1200},
                                               {ucuncuOrtak.tc, 1, 3, 3100}};
    // The list holds positions in hepsi, not student numbers. Nobody marked gives state 0 and
    // nothing to pay; positions 0 and 3 give state 2 and 3000 + 3100 = 6100; all four give state 1
    // and the full 10200.
    const struct {
        QList<int> isaretliler;
        int durum;
        double odenecek;
    } durumlar[] = {{{}, 0, 0}, {{0, 3}, 2, 6100}, {{0, 1, 2, 3}, 1, 10200}};
    for (const auto& d : durumlar) {
        std::vector<OgrenciDekontu> o = hepsi;
        for (std::size_t i = 0; i < o.size(); ++i)
            o[i].isaret = d.isaretliler.contains(static_cast<int>(i)) ? 1 : 0;
        const IsletmeOdemeDurumu durum = IsletmeOdemeDurumuBul(o, 10200);
        EXPECT_EQ(durum.durum, d.durum);
        EXPECT_DOUBLE_EQ(durum.odenecek, d.odenecek);
    }

    ASSERT_TRUE(ayiHesapla().tamam);
    ASSERT_TRUE(kilitle());
    std::vector<OgrenciDekontu> bazilari = hepsi;
    bazilari[1].isaret = 0;
    bazilari[2].isaret = 0;
    // The students keep their school numbers in the entries, so one call reaches school 1 and
    // school 3. The result carries the workplace state it derived, which must agree with the row
    // read from Kurum below.
    const OgrenciDekontSonucu kayit =
        OgrenciDekontlariniKaydet(QStringLiteral("ORTAK OTOMOTİV"), bazilari);
    ASSERT_TRUE(kayit.tamam);
    const IsletmeOdemeDurumu* durum = &kayit.odeme;
    EXPECT_EQ(durum->durum, 2);
    EXPECT_DOUBLE_EQ(durum->odenecek, 6100);
    EXPECT_EQ(isletmeIsareti(QStringLiteral("ORTAK OTOMOTİV")), (QVariantList{2, 6100}));
    EXPECT_EQ(isaretler(1).at(1), (QVariantList{tam.tc, 1}));
    EXPECT_EQ(isaretler(1).at(2), (QVariantList{ikiGunYok.tc, 0}));
    EXPECT_EQ(isaretler(3).at(0), (QVariantList{ucuncuOrtak.tc, 1}));

    // The first count takes the students with a receipt, two of 31 days, so 62. The second takes
    // all four students whatever their marks, so 103. Both need the marks just saved and the list
    // of schools to visit.
    const KatkiGunToplami dekontlu =
        DekontluOgrenciSayisi(QStringLiteral("ORTAK OTOMOTİV"), okullar());
    EXPECT_EQ(dekontlu.ogrenciSayisi, 2);
    EXPECT_EQ(dekontlu.gun, 62);
    const KatkiGunToplami tum = IsletmeGunToplami(QStringLiteral("ORTAK OTOMOTİV"), okullar());
    EXPECT_EQ(tum.ogrenciSayisi, 4);
    EXPECT_EQ(tum.gun, 103);
}

// Follows the marks through unlock, a second lock and a new run. Unlocking removes the lock row
// and leaves the marks where they are; the run that computes the month again is what sets them
// back to 0.
TEST_F(KatkiKayitlariTest, UnlockKeepsTheMarksUntilTheNextRun)
{
    ASSERT_TRUE(ayiHesapla().tamam);
    ASSERT_TRUE(kilitle());
    ASSERT_TRUE(IsletmeDekontlariniKaydet(
        {{QStringLiteral("ORTAK OTOMOTİV"), 1, 10200, QStringLiteral("1 3      ")}}));

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(DonemKilidiniAc());
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral(
                  "DÖNEMİN KİLİTİ AÇILACAKTIR.\r\n\r\n\r\n\r\nDÖNEMİN KİLİTİNİ AÇARSANIZ,\r\n\r\n"
                  "Ödeme Dekontu Geldi\r\n\r\nİŞARETLERİ İPTAL EDİLECEKTİR.\r\n\r\n\r\n\r\n"
                  "DEVAM ETMEK İSTİYORMUSUNUZ ?\r\n\r\n"));
    EXPECT_FALSE(KatkiDonemiOku().kilitli);
    EXPECT_TRUE(kurumSatirlari(QStringLiteral("SELECT * FROM KatkiPaylariKurumlari")).empty());
    EXPECT_EQ(isletmeIsareti(QStringLiteral("ORTAK OTOMOTİV")), (QVariantList{1, 10200}));
    EXPECT_EQ(isaretler(3).at(0), (QVariantList{ucuncuOrtak.tc, 1}));

    // Locked again without a new run, the marks are still there.
    ASSERT_TRUE(kilitle());
    EXPECT_EQ(kilitliAy().isletmeler.at(1).odemeYapildi, 1);
    // The month has to be opened once more here, because a run on a locked month reads the rows
    // back and would leave the marks standing.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(DonemKilidiniAc());

    // The next run computes the month again: no marks.
    ASSERT_TRUE(ayiHesapla().tamam);
    EXPECT_EQ(isletmeIsareti(QStringLiteral("ORTAK OTOMOTİV")), (QVariantList{0, 0}));
    EXPECT_EQ(isaretler(3).at(0), (QVariantList{ucuncuOrtak.tc, 0}));
}

// Checks that a change covering several databases is kept whole or not at all. School 3 is made to
// fail by an SQLite trigger that aborts the statement, after school 1 has been given different
// data, so a part of the change that stayed behind would show in the dump.
TEST_F(KatkiKayitlariTest, FailureInOneSchoolLeavesEverySchoolAndKurumAsTheyWere)
{
    ASSERT_TRUE(ayiHesapla().tamam);
    const QString once = katkiDokumu();
    // New figures for the month, and a store that fails in school 3.
    okulSql(1, QStringLiteral("DELETE FROM Ogrenci_Devamsizlik"));
    okulSql(3, QStringLiteral("CREATE TRIGGER ariza BEFORE INSERT ON OgrenciKatkiPaylari "
                              "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    // Drops earlier messages, so the count of one below belongs to the failing run alone and
    // proves that the failure is told once.
    m_dialoglar.clear();

    const KatkiAyiSonucu s = ayiHesapla();
    EXPECT_FALSE(s.tamam);
    EXPECT_TRUE(s.isletmeler.empty());
    EXPECT_EQ(katkiDokumu(), once);
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    const QString mesaj = m_dialoglar.lastMessage().message.text;
    EXPECT_TRUE(mesaj.startsWith(QStringLiteral("KATKI PAYLARI KAYDEDİLEMEDİ.")))
        << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(QStringLiteral("3 numaralı okulun yıl veri tabanı")))
        << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(QStringLiteral("disk dolu"))) << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(QStringLiteral("hiçbiri değiştirilmedi"))) << mesaj.toStdString();
    // The working school is open again.
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    EXPECT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());
    EXPECT_TRUE(acikVeritabanlari().gKurumDb.has_value());

    // A failing mark save changes nothing either.
    okulSql(3, QStringLiteral("DROP TRIGGER ariza"));
    ASSERT_TRUE(kilitle());
    // Mark saves update rows that exist, so the trigger now fires on UPDATE where the earlier one
    // fired on INSERT. The first had to be dropped because both carry the same name. The dump is
    // taken after the lock, since the lock writes a row itself.
    okulSql(3, QStringLiteral("CREATE TRIGGER ariza BEFORE UPDATE ON OgrenciKatkiPaylari "
                              "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    const QString kilitliHali = katkiDokumu();
    EXPECT_FALSE(IsletmeDekontlariniKaydet(
        {{QStringLiteral("ORTAK OTOMOTİV"), 1, 10200, QStringLiteral("1 3      ")}}));
    EXPECT_FALSE(OgrenciDekontlariniKaydet(QStringLiteral("ORTAK OTOMOTİV"),
                                           {{ucuncuOrtak.tc, 1, 3, 3100}}));
    EXPECT_EQ(katkiDokumu(), kilitliHali);
}

// The working school as a message of the run finds it: the run switches schools for the
// computation and the store and brings the user's school back before it tells of a failure.
class OkuluGorenDialoglar : public ui::ScriptedDialogs {
public:
    // Records the working school before handing the message on, so the entry shows the state at
    // the moment the user would read it, not the state after the answer.
    ui::Answer message(const ui::Message& m) override
    {
        gorulen << durum();
        return ScriptedDialogs::message(m);
    }
    // Joins school number, school name, path of the student database, and words for the open Kurum
    // and the two open record sets. A part that is closed leaves its place empty, so two equal
    // texts mean that the same things are open.
    static QString durum()
    {
        const AcikVeritabanlari& a = acikVeritabanlari();
        return oturum().gOkulNo + u'|' + oturum().gOkulAdi + u'|' +
               (a.gOgrenciDb ? a.gOgrenciDb->path() : QString()) + u'|' +
               (a.gKurumDb ? QStringLiteral("kurum") : QString()) + u'|' +
               (a.gRsIsletme && a.gRsOgrenci ? QStringLiteral("kayit kumeleri") : QString());
    }
    QStringList gorulen;
};

// Compares the working state before the run with the state at each message and after each run,
// once for a run that succeeds and once for each of two failures: one while storing, one for
// missing amounts.
TEST_F(KatkiKayitlariTest, TheWorkingSchoolIsBackBeforeAFailureIsToldAndWhenTheRunEnds)
{
    OkuluGorenDialoglar dialoglar;
    // Messages go to dialoglar for as long as this scope lives. It is declared after dialoglar
    // because locals are destroyed in reverse order, so the dialogs outlive the scope that points
    // to them.
    ui::ScopedDialogs kapsam(dialoglar);
    const QString calisilan = OkuluGorenDialoglar::durum();
    ASSERT_TRUE(calisilan.endsWith(QStringLiteral("|kurum|kayit kumeleri")))
        << calisilan.toStdString();

    ASSERT_TRUE(ayiHesapla().tamam);
    EXPECT_EQ(OkuluGorenDialoglar::durum(), calisilan);
    // A store that fails in the last school visited.
    okulSql(3, QStringLiteral("CREATE TRIGGER ariza BEFORE INSERT ON OgrenciKatkiPaylari "
                              "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    EXPECT_FALSE(ayiHesapla().tamam);
    EXPECT_EQ(OkuluGorenDialoglar::durum(), calisilan);
    okulSql(3, QStringLiteral("DROP TRIGGER ariza"));
    // A month the last school cannot pay.
    okulSql(3, QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Net = 0, "
                              "KucukIsletme_OdenecekUcret = 0, KucukIsletme_DevletKatkisi = 0, "
                              "BuyukIsletme_OdenecekUcret = 0, BuyukIsletme_DevletKatkisi = 0"));
    EXPECT_FALSE(ayiHesapla().tamam);
    EXPECT_EQ(OkuluGorenDialoglar::durum(), calisilan);
    // Three runs but two entries: the successful run said nothing, and each failure spoke once,
    // with the user's school already back.
    ASSERT_EQ(dialoglar.gorulen.size(), 2);
    EXPECT_EQ(dialoglar.gorulen, (QStringList{calisilan, calisilan}));
    EXPECT_TRUE(dialoglar.messages().at(0).message.text.startsWith(
        QStringLiteral("KATKI PAYLARI KAYDEDİLEMEDİ.")));
    EXPECT_TRUE(dialoglar.messages().at(1).message.text.startsWith(
        QStringLiteral("KATKI PAYLARI HESAPLANAMADI.")));
}

// The run and the mark saves make their change on the working connection to Kurum.mdb and give
// it back with no school's file attached, after a store that failed too; the schools visited
// are let go when the run ends, and a later run stores again.
TEST_F(KatkiKayitlariTest, TheChangeGivesTheWorkingKurumConnectionBackAsItWasTaken)
{
    // Lists the databases of the Kurum connection as SQLite itself sees them. An attached school
    // file would appear as a further name after main, so the single name main shows that none is
    // left attached.
    const auto ekliDosyalar = [] {
        QStringList adlar;
        for (const QVariantList& r :
             kurumDb().rows(QStringLiteral("SELECT name FROM pragma_database_list ORDER BY seq")))
            adlar << r.at(0).toString();
        return adlar;
    };
    // Tells whether a school's year database is in use by the presence of its use-lock file,
    // without opening the database, which would change the answer.
    const auto okulAcik = [](int no) {
        return QFileInfo::exists(
            db::useLockPath(YilVeritabaniYolu(QString::number(no), dersYili())));
    };
    // The pointer identifies the connection object. Comparing it after each step shows that the
    // run works on the connection it was given and does not put another one in its place.
    const db::DatabaseImpl* kurum = acikVeritabanlari().gKurumDb->impl();
    const QStringList yalnizKurum{QStringLiteral("main")};
    ASSERT_EQ(ekliDosyalar(), yalnizKurum);

    ASSERT_TRUE(ayiHesapla().tamam);
    EXPECT_EQ(acikVeritabanlari().gKurumDb->impl(), kurum);
    EXPECT_EQ(ekliDosyalar(), yalnizKurum);
    // School 1 is the working school and stays open after the run; school 3 was opened for the run
    // and must have been let go.
    EXPECT_TRUE(okulAcik(1));
    EXPECT_FALSE(okulAcik(3));

    okulSql(3, QStringLiteral("CREATE TRIGGER ariza BEFORE INSERT ON OgrenciKatkiPaylari "
                              "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    m_dialoglar.clear();
    EXPECT_FALSE(ayiHesapla().tamam);
    EXPECT_EQ(acikVeritabanlari().gKurumDb->impl(), kurum);
    // A depth other than 0 would mean that the failed store left its transaction open, and later
    // writes on this connection would fall into it.
    EXPECT_EQ(kurumDb().transactionDepth(), 0);
    EXPECT_EQ(ekliDosyalar(), yalnizKurum);
    EXPECT_FALSE(okulAcik(3));
    okulSql(3, QStringLiteral("DROP TRIGGER ariza"));

    const KatkiAyiSonucu s = ayiHesapla();
    ASSERT_TRUE(s.tamam);
    std::size_t ogrenci = 0;
    for (const KatkiIsletmeSonucu& is : s.isletmeler)
        ogrenci += is.ogrenciler.size();
    // Adds up the student counts stored in Kurum and compares them with the students in the
    // result, so the run after a failure is shown to have really stored the month and not just
    // reported success.
    EXPECT_EQ(
        kurumSatirlari(QStringLiteral("SELECT sum(OgrenciSayisi) FROM IsletmeKatkiPaylari WHERE "
                                      "IslemAyi = 3"))
            .at(0)
            .at(0)
            .toInt(),
        static_cast<int>(ogrenci));

    ASSERT_TRUE(kilitle());
    EXPECT_TRUE(IsletmeDekontlariniKaydet(
        {{QStringLiteral("ORTAK OTOMOTİV"), 1, 10200, QStringLiteral("1 3      ")}}));
    EXPECT_EQ(acikVeritabanlari().gKurumDb->impl(), kurum);
    EXPECT_EQ(ekliDosyalar(), yalnizKurum);
    EXPECT_EQ(isletmeIsareti(QStringLiteral("ORTAK OTOMOTİV")), (QVariantList{1, 10200}));
}

// The right is taken away after the month has been computed and locked, since both of those write.
// The locked month tries the unlock and the two mark saves; after the right is lent back for an
// unlock, the open month tries the run and the lock.
TEST_F(KatkiKayitlariTest, WithoutTheWriteRightNothingIsWritten)
{
    ASSERT_TRUE(ayiHesapla().tamam);
    ASSERT_TRUE(kilitle());
    const QString kilitli = katkiDokumu();
    oturum().gYazmaHakki = false;
    m_dialoglar.clear();

    // Checks one refused call and then clears the messages, so the next refusal has to bring its
    // own. The emptiness check comes first because lastMessage() needs a message; as an ASSERT
    // inside a lambda it leaves the lambda, not the whole test.
    const auto reddedildi = [&](bool sonuc) {
        EXPECT_FALSE(sonuc);
        ASSERT_FALSE(m_dialoglar.messages().isEmpty());
        EXPECT_EQ(m_dialoglar.lastMessage().message.text, kYetkiYok);
        m_dialoglar.clear();
    };
    reddedildi(DonemKilidiniAc().tamam);
    reddedildi(IsletmeDekontlariniKaydet(
                   {{QStringLiteral("ORTAK OTOMOTİV"), 1, 1, QStringLiteral("1 3      ")}})
                   .tamam);
    reddedildi(
        OgrenciDekontlariniKaydet(QStringLiteral("ORTAK OTOMOTİV"), {{tam.tc, 1, 1, 1}}).tamam);
    // A locked month is only read: that needs no right.
    EXPECT_TRUE(kilitliAy().tamam);
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    EXPECT_EQ(katkiDokumu(), kilitli);

    oturum().gYazmaHakki = true;
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(DonemKilidiniAc());
    const QString acik = katkiDokumu();
    oturum().gYazmaHakki = false;
    m_dialoglar.clear();
    reddedildi(ayiHesapla().tamam);
    reddedildi(DonemiKilitle(okullar(), KatkiSecenekleri{}).tamam);
    EXPECT_EQ(katkiDokumu(), acik);
}

} // namespace

// A school year past the built-in figures starts with zeros in its 2027 months: a payroll run
// would store a month that pays nothing. The run is refused whole, naming the school, the
// month and where its amounts are typed, and what was stored for the month stays; the
// computation for the lists lists that school's students with the reason and pays the others.
TEST_F(KatkiKayitlariTest, AMonthWithoutContributionFiguresIsRefusedAndStoresNothing)
{
    // Both schools' tables moved to the school year 2026-2027, March 2027 the working month.
    for (const int okul : {1, 3}) {
        okulSql(okul, QStringLiteral(
                          "UPDATE AsgariUcret SET AsgariUcret_YilKodu = AsgariUcret_YilKodu + 4"));
        okulSql(okul, QStringLiteral("UPDATE Sb_Takvim SET Takvim_YilKodu = Takvim_YilKodu + 4"));
    }
    // The absences must move to 2027 as well, or they would lie outside the working month. The
    // student number is compared in its stored form, filled with blanks on the left to ten places:
    // 301 becomes seven blanks and 301.
    for (const KatkiOgrencisi* o : {&ikiGunYok, &hicGitmedi})
        okulSql(1,
                QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_Yil = '2027' WHERE D_OgrNo = ?"),
                {o->no.rightJustified(10, u' ')});
    calismaAyi(2027, 3);
    ASSERT_TRUE(ayiHesapla().tamam);
    const QString once = katkiDokumu();
    // An empty dump would make the later comparison pass without proving anything, so the first
    // run must have stored something.
    ASSERT_NE(once, QString());

    // School 3's 2027 figures as the standard writer leaves a year it has none for.
    okulSql(3, QStringLiteral(
                   "UPDATE AsgariUcret SET AsgariUcret_Net = 0, KucukIsletme_OdenecekUcret = 0, "
                   "KucukIsletme_DevletKatkisi = 0, BuyukIsletme_OdenecekUcret = 0, "
                   "BuyukIsletme_DevletKatkisi = 0 WHERE AsgariUcret_YilKodu = 2027"));
    m_dialoglar.clear();
    const KatkiAyiSonucu s = ayiHesapla();
    EXPECT_FALSE(s.tamam);
    EXPECT_TRUE(s.isletmeler.empty());
    EXPECT_EQ(katkiDokumu(), once);
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    const QString mesaj = m_dialoglar.lastMessage().message.text;
    EXPECT_TRUE(mesaj.startsWith(
        QStringLiteral("KATKI PAYLARI HESAPLANAMADI.\n\n3-CUMHURİYET MESLEKİ EĞİTİM "
                       "MERKEZİ: Mart 2027 ayının öğrenciye ödenecek ücret veya devlet "
                       "katkısı tutarları 0 görünüyor")))
        << mesaj.toStdString();
    EXPECT_TRUE(
        mesaj.contains(QStringLiteral("\"Asgari Ücret Ödeme Ve Devlet Katkıları\" sekmesindeki")));
    EXPECT_FALSE(mesaj.contains(QStringLiteral("ATATÜRK"))) << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(QStringLiteral("hiçbiri değiştirilmedi")));
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));

    // The lists' computation: school 3's students with the reason, school 1's paid.
    const KatkiHesapSonucu h = hesapla();
    ASSERT_EQ(h.odenemeyenOkullar.size(), 1);
    EXPECT_TRUE(h.odenemeyenOkullar.first().startsWith(QStringLiteral("3-CUMHURİYET")));
    // Takes everything after the first colon and blank, which cuts off the school's name and
    // leaves the reason. The same reason is expected below for each student of that school.
    const QString neden = h.odenemeyenOkullar.first().section(QStringLiteral(": "), 1);
    EXPECT_TRUE(neden.startsWith(QStringLiteral("Mart 2027 ayının"))) << neden.toStdString();
    QStringList nedenler;
    for (const HesaplanamayanOgrenci& e : h.hatalar)
        if (e.kurumAdi.startsWith(u'3'))
            nedenler << e.ogrNo + u':' + e.aciklama;
    // Sorted so that the test does not depend on the order in which the students were met. As
    // texts, 0042 comes before 301.
    nedenler.sort();
    EXPECT_EQ(nedenler,
              (QStringList{QStringLiteral("0042:") + neden, QStringLiteral("301:") + neden}));
    int odenen = 0;
    for (const KatkiIsletmeSonucu& is : h.isletmeler)
        for (const KatkiOgrenciSatiri& o : is.ogrenciler) {
            EXPECT_EQ(o.okulNo, 1);
            ++odenen;
        }
    // The loop above would also pass with no student at all, so at least one paid student is
    // required to show that school 1 was not dropped along with school 3.
    EXPECT_GT(odenen, 0);
}
