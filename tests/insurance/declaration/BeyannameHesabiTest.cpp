// The month run of the declaration desk over two schools: which students each document type
// takes, the default reasons and the totals, the school-period adjustment, the write right of
// each school, and the user's school coming back after every run.
#include "insurance/declaration/BeyannameHesabi.h"
#include "core/lib/MoneyHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SgkKodlari.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/declaration/SgkXmlYazici.h"
#include "insurance/declaration/SigortaPrimleriDetay.h"
#include "tests/insurance/declaration/BeyannameTestOrtami.h"

namespace nuvri::test {

namespace {

using namespace beyanname::kolon;

// Whose rows a type gives in the two-school fixture below.
struct TurBeklentisi {
    // One-based place of the document type: BelgeToplamlari is indexed with it directly, since
    // slot 0 there is not a type, while BelgeTurleri() needs sira - 1.
    int sira;
    // Expected student numbers in row order; the lists are compared as they stand, so a changed
    // order fails as well as a wrong student.
    QStringList numaralar;
};

} // namespace

// Adds the two-school data to the base fixture. Nothing is filled in automatically: a test calls
// ikiOkul() first, or builds a smaller school of its own with sinif() and ogrenci().
class BeyannameHesabiTest : public BeyannameTesti {
protected:
    // School 1: classes 10-A (branch 7) and 11-B (19); school 2 is a summer-internship school
    // with 10-A (7) and 12-C (37). check_ktr '1' dependants, '0' not, '2' neither.
    void ikiOkul()
    {
        // This value makes school 2 the summer-internship school, which takes part in types 5 and
        // 6 and not in 1 to 4. Tests that need it in type 1 set the column back to 0 after this
        // call.
        sql(QStringLiteral("2"),
            QStringLiteral("UPDATE SABIT_BILGILER SET SB_Sgk_Tescil_Turu = 1"));
        // Class and dependants code together pick the type: in school 1 branch 7 leads to types 1
        // and 2, branch 19 to 3 and 4. A new class here can move students between the expected
        // lists.
        sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
        sinif(QStringLiteral("1"), QStringLiteral("11-B"), 19);
        sinif(QStringLiteral("2"), QStringLiteral("10-A"), 7);
        sinif(QStringLiteral("2"), QStringLiteral("12-C"), 37);
        // Only what decides the type varies between the students; the workplace, dates and other
        // fields keep the defaults of BeyannameOgrencisi.
        const auto ekle = [this](const QString& okul, const QString& no, const QString& sinifKodu,
                                 const QString& ktr, const QString& sigortaYok = QString()) {
            BeyannameOgrencisi o;
            o.no = no;
            o.adi = QStringLiteral("Ad") + no;
            o.sinif = sinifKodu;
            o.ktr = ktr;
            // The number is padded to four digits so that the identity number has eleven: 101
            // gives 10000000101. Other tests write these numbers out when they store or look up
            // SGK rows, so the pattern must stay.
            o.tc = QStringLiteral("1000000%1").arg(no.toInt(), 4, 10, QLatin1Char('0'));
            o.sigortaYok = sigortaYok;
            ogrenci(okul, o);
        };
        ekle(QStringLiteral("1"), QStringLiteral("101"), QStringLiteral("10-A"),
             QStringLiteral("1"));
        ekle(QStringLiteral("1"), QStringLiteral("102"), QStringLiteral("10-A"),
             QStringLiteral("0"));
        ekle(QStringLiteral("1"), QStringLiteral("103"), QStringLiteral("11-B"),
             QStringLiteral("1"));
        ekle(QStringLiteral("1"), QStringLiteral("104"), QStringLiteral("11-B"),
             QStringLiteral("0"));
        // Same class as 101 and 102; only the code '2' keeps this student out of types 1 and 2.
        ekle(QStringLiteral("1"), QStringLiteral("105"), QStringLiteral("10-A"),
             QStringLiteral("2"));
        // Class and code are those of 101, so the "E" alone is what leaves this student out of
        // type 1.
        ekle(QStringLiteral("1"), QStringLiteral("106"), QStringLiteral("10-A"),
             QStringLiteral("1"), QStringLiteral("E"));
        ekle(QStringLiteral("2"), QStringLiteral("201"), QStringLiteral("12-C"),
             QStringLiteral("1"));
        ekle(QStringLiteral("2"), QStringLiteral("202"), QStringLiteral("12-C"),
             QStringLiteral("0"));
        // Branch 7 in the summer school fits none of the six types, so 203 is in no expected list
        // although nothing else excludes him.
        ekle(QStringLiteral("2"), QStringLiteral("203"), QStringLiteral("10-A"),
             QStringLiteral("1"));
    }
};

TEST_F(BeyannameHesabiTest, TurTablosuBakmaKoluVeTescilTuruneGore)
{
    ikiOkul();
    // 22 and 43 come only from the summer school, and only from classes of other branches
    // than 7; 07 to 50 only from school 1. '2' and "E" never appear.
    const QList<TurBeklentisi> tablo{
        {1, {QStringLiteral("101")}}, {2, {QStringLiteral("102")}}, {3, {QStringLiteral("103")}},
        {4, {QStringLiteral("104")}}, {5, {QStringLiteral("201")}}, {6, {QStringLiteral("202")}},
    };
    for (const TurBeklentisi& b : tablo) {
        SCOPED_TRACE(b.sira);
        // Fresh totals for each type, so that slot 0 compared below holds the figures of this run
        // alone.
        sgkBelgeler() = SgkBelgeToplamlari{};
        const BelgeTuruSonucu s = calistir(b.sira);
        // Types 1 to 4 must not pick up students of school 2, nor 5 and 6 those of school 1,
        // although each run is given both schools.
        EXPECT_EQ(numaralar(s.satirlar), b.numaralar);
        EXPECT_TRUE(s.hatalar.isEmpty());
        const BelgeToplami& t = sgkBelgeler().BelgeToplamlari[static_cast<std::size_t>(b.sira)];
        EXPECT_EQ(t.SigortaliOgrenciSayisi, b.numaralar.size());
        // Slot 0 is the sum over the types; after a single run from empty totals it must equal the
        // slot of that type in every figure.
        EXPECT_EQ(t, sgkBelgeler().BelgeToplamlari[0]);
        for (const QStringList& satir : s.satirlar) {
            // The kolon constants count columns from one and the row list from zero, hence the - 1
            // at each access.
            EXPECT_EQ(satir.value(BelgeTuru - 1),
                      BelgeTurleri().at(static_cast<std::size_t>(b.sira - 1)).kod);
            // October has 31 days, yet a full month without absence counts as 30.
            EXPECT_EQ(satir.value(SgkGun - 1), QStringLiteral("30"));
            EXPECT_EQ(satir.value(Isaret - 1), QStringLiteral("1"));
            EXPECT_EQ(satir.value(KurumSgkNo - 1).left(7), QStringLiteral("1234567"));
        }
    }
    // The school that was visited last is not the one the user works in.
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    // The session's number could be right while the connection still points elsewhere; six
    // students prove the open database is that of school 1, as school 2 has three.
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")).toInt(), 6);
    // Only the computed students of school 1 have rows; 105 and 106 none.
    EXPECT_EQ(deger(QStringLiteral("1"),
                    QStringLiteral("SELECT count(*) FROM Ogrenci_SGK WHERE YIL = 2023 AND AY = 10"))
                  .toInt(),
              4);
}

// The six types over both schools while the run keeps the schools' databases open (as the
// window runs them) give the rows, reasons, totals and stored months of the same run with every
// visit opening its school afresh: students with absence codes and a leaving date in both
// schools, a school whose write right is read from its own users table.
TEST_F(BeyannameHesabiTest, AcikKalanOkullarlaAyCalismasiAyniSonucuVerir)
{
    // Students are added on top of the shared six and three so that both schools have absences to
    // deduct.
    ikiOkul();
    // Report days ('R') are to reduce the insured days in school 1, so that the absences of 101
    // given below matter to the result.
    sql(QStringLiteral("1"), QStringLiteral("UPDATE SABIT_BILGILER SET SB_Rapor_Dusumu = 1"));
    // For 101 the name, class and identity number must repeat what ikiOkul() stored, because the
    // absence below belongs to that student and no new one is added for him.
    const auto kisi = [](const char* no, const char* adi, const char* sinifKodu) {
        BeyannameOgrencisi k;
        k.no = QLatin1String(no);
        k.adi = QLatin1String(adi);
        k.sinif = QLatin1String(sinifKodu);
        k.tc = QStringLiteral("10000000") + k.no;
        return k;
    };
    devam(QStringLiteral("1"), kisi("101", "Ad101", "10-A"), 2023, 10, gunler({2, 3}, u'R'));
    BeyannameOgrencisi cikan = kisi("107", "Can", "11-B");
    // Dates of a student are written day, month, year without separators: this is 20 October 2023,
    // inside the month that is run.
    cikan.cikis = QStringLiteral("20102023");
    ogrenci(QStringLiteral("1"), cikan);
    ogrenci(QStringLiteral("2"), kisi("204", "Ece", "12-C"));
    devam(QStringLiteral("2"), kisi("204", "Ece", "12-C"), 2023, 10, gunler({4, 5, 6}, u'F'));
    // Grants the right explicitly in school 2's own users table, so that the run reads it there in
    // both ways of opening the school.
    hakYaz(QStringLiteral("2"), true);

    // Everything a month run leaves behind, flattened into values that can be compared as a whole:
    // returned lists, totals and database contents.
    struct Sonuc {
        QStringList satirlar;
        std::vector<BelgeToplami> toplamlar;
        QStringList dokum;
    };
    // Totals are cleared once and then collected over the six types, as in a real month. The type
    // number goes before each row, so a student who turns up under another type is a difference
    // even if his row is the same.
    const auto ayCalismasi = [this] {
        Sonuc r;
        sgkBelgeler() = SgkBelgeToplamlari{};
        for (int sira = 1; sira <= 6; ++sira) {
            const BelgeTuruSonucu s = calistir(sira);
            for (const QList<QStringList>* liste : {&s.satirlar, &s.hatalar})
                for (const QStringList& satir : *liste)
                    r.satirlar << QString::number(sira) + u':' + satir.join(u'|');
            r.satirlar << s.atlananOkullar;
        }
        for (const BelgeToplami& t : sgkBelgeler().BelgeToplamlari)
            r.toplamlar.push_back(t);
        // Taken after the last type, so it holds the stored rows of all six runs together.
        r.dokum = tumDokum();
        return r;
    };
    // No ZiyaretBaglantilari exists yet, so this is the reference run in which each visit opens
    // its school anew.
    const Sonuc tekTek = ayCalismasi();
    // Keeps the comparison from passing on two empty results. The eight rows are 101 to 104 and
    // 107 from school 1, and 201, 202 and 204 from school 2.
    ASSERT_GE(tekTek.satirlar.size(), 8);
    Sonuc acikKalan;
    {
        // The schools stay open for as long as this object lives, so the run and the checks on the
        // session have to stay inside the block.
        const ZiyaretBaglantilari ziyaretler;
        acikKalan = ayCalismasi();
        EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
        // Visiting kept-open schools must still leave the user's own student record set open,
        // before the guard ends.
        EXPECT_TRUE(acikVeritabanlari().gRsOgrenci.has_value());
    }
    EXPECT_EQ(acikKalan.satirlar, tekTek.satirlar);
    EXPECT_TRUE(acikKalan.toplamlar == tekTek.toplamlar);
    EXPECT_EQ(acikKalan.dokum, tekTek.dokum);
    // One more run after the guard is gone: closing the kept connections lost nothing, and
    // computing a month again leaves the stored rows unchanged.
    EXPECT_EQ(ayCalismasi().dokum, tekTek.dokum);
}

TEST_F(BeyannameHesabiTest, IsaretsizSinifYalnizSinifsizlariAlir)
{
    ikiOkul();
    BeyannameOgrencisi sinifsiz;
    sinifsiz.no = QStringLiteral("107");
    // Blanks alone count as no class; the student is found below as if the field were empty.
    sinifsiz.sinif = QStringLiteral("  ");
    sinifsiz.tc = QStringLiteral("10000000107");
    ogrenci(QStringLiteral("1"), sinifsiz);
    BeyannameSecimi s = secim({QStringLiteral("1")});
    // With all classes unticked the run must narrow to students without a class, not widen to
    // everyone.
    for (SigortaSinifSatiri& sinifSatiri : s.siniflar)
        sinifSatiri.isaretli = false;
    // The condition is a list with one empty entry, which stands for "no class"; it is not an
    // empty list.
    EXPECT_EQ(SinifKosulu(s.siniflar, QStringLiteral("07")), QStringList{QString()});
    SgkBelgeToplamlari& b = sgkBelgeler();
    // BelgeTuruHesapla is called directly here because the selection was changed, so the chosen
    // type has to be set by hand; place and code must name the same type, as 1 and "07" do.
    b.SeciliBelgeSirasi = 1;
    b.SeciliBelgeTuru = QStringLiteral("07");
    EXPECT_EQ(numaralar(BelgeTuruHesapla(s, b).satirlar), QStringList{QStringLiteral("107")});
    // The separate listing of classless students must agree with the run on who has no class,
    // blanks included.
    EXPECT_EQ(numaralar(SinifsizOgrenciler()), QStringList{QStringLiteral("107")});
}

TEST_F(BeyannameHesabiTest, YetkisizOkulAdiylaAtlanirVeDegismez)
{
    ikiOkul();
    // School 2 has to take part in type 1, otherwise it would be passed over for its kind and the
    // write right would never be tested.
    sql(QStringLiteral("2"), QStringLiteral("UPDATE SABIT_BILGILER SET SB_Sgk_Tescil_Turu = 0"));
    // A stored row of 12 days for the one student of school 2 that type 1 would take; a computed
    // month would give another figure, so any write shows up in the dump.
    sgk(QStringLiteral("2"), QStringLiteral("10000000203"), 2023, 10, 12);
    hakYaz(QStringLiteral("2"), false);
    const QStringList once = dokum(QStringLiteral("2"));
    const BelgeTuruSonucu s = calistir(1);
    // A school without the right does not stop the run: school 1 is still computed and returned.
    EXPECT_EQ(numaralar(s.satirlar), QStringList{QStringLiteral("101")});
    ASSERT_EQ(s.atlananOkullar.size(), 1);
    // The notice must carry both the school's name and the reason, since the user sees it for
    // several schools at once.
    EXPECT_TRUE(s.atlananOkullar.front().contains(QStringLiteral("CUMHURİYET MTAL")));
    EXPECT_TRUE(s.atlananOkullar.front().contains(QStringLiteral("Değişiklik yapma yetkiniz yok")));
    EXPECT_EQ(dokum(QStringLiteral("2")), once);

    // Without the right in his own school nothing of it is written either.
    oturum().gYazmaHakki = false;
    // The right in the user's own school comes from the session and not from the users table, so
    // clearing the flag is enough; both schools are then skipped and the count below is 2.
    const QStringList bir = dokum(QStringLiteral("1"));
    EXPECT_EQ(calistir(1).atlananOkullar.size(), 2);
    EXPECT_EQ(dokum(QStringLiteral("1")), bir);
}

TEST_F(BeyannameHesabiTest, HataOlsaDaKullanicininOkuluGeriGelir)
{
    ikiOkul();
    // Again school 2 must belong to type 1, so that the run opens it and meets the broken table
    // there.
    sql(QStringLiteral("2"), QStringLiteral("UPDATE SABIT_BILGILER SET SB_Sgk_Tescil_Turu = 0"));
    // Without the column check_ktr the student query fails in school 2 only, at the moment when
    // the session has been moved away from the user's school.
    sql(QStringLiteral("2"),
        QStringLiteral("ALTER TABLE OgrenciBilgisi RENAME COLUMN check_ktr TO eski_ktr"));
    // The error must reach the caller; the restoring checked below happens while it passes
    // through, not by swallowing it.
    EXPECT_THROW(calistir(1), db::Error);
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    EXPECT_EQ(oturum().gOkulAdi, QStringLiteral("ATATÜRK MTAL"));
    EXPECT_EQ(oturum().gIslemAyi, 10);
    // Number, name and month in the session are restored, and the student database is connected to
    // school 1 again, shown by its six students.
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")).toInt(), 6);
}

TEST_F(BeyannameHesabiTest, KilitliAyVeKayitliOkumaHicbirSeyYazmaz)
{
    ikiOkul();
    // 25 days differ from the 30 that computing 101 would give, so the result tells whether the
    // row was read or recomputed.
    sgk(QStringLiteral("1"), QStringLiteral("10000000101"), 2023, 10, 25);
    const QStringList once = tumDokum();
    // Reading (the count control) takes the stored row and writes nothing.
    BelgeTuruSonucu s = calistir(1, {QStringLiteral("1"), QStringLiteral("2")}, true);
    // Only 101 has a stored row; a student of the type without one gives no row when reading. The
    // check also guards front() below.
    ASSERT_EQ(s.satirlar.size(), 1);
    EXPECT_EQ(s.satirlar.front().value(SgkGun - 1), QStringLiteral("25"));
    // The table holds bare codes; a read row must show the same full list texts as a computed one.
    EXPECT_EQ(s.satirlar.front().value(EksikGunNedeni - 1), QStringLiteral("01-İstirahat"));
    EXPECT_EQ(s.satirlar.front().value(IstenCikisNedeni - 1),
              QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"));
    EXPECT_EQ(s.satirlar.front().value(IstirahatCalismadi - 1), QStringLiteral("E-Evet"));
    EXPECT_EQ(tumDokum(), once);
    // Slot 2 is October's, as the end of this test shows: reading must not leave the month marked
    // as locked.
    EXPECT_EQ(donemAyTablosu().gAyKilit[2], 0);

    // A locked month the same, and the lock is the school's own again afterwards.
    kilitle(QStringLiteral("1"), 2023, 10);
    const QStringList kilitli = tumDokum();
    // Type 2 has no stored rows at all, so a run that ignored the lock would have to insert one
    // for 102 and change the dump.
    s = calistir(2);
    EXPECT_EQ(tumDokum(), kilitli);
    EXPECT_NE(donemAyTablosu().gAyKilit[2], 0);
}

// A student of the type without any employment period is one of the month's students in an
// open month, in a locked one and in the count control's reading alike; only the open month
// lists him among those that could not be computed.
TEST_F(BeyannameHesabiTest, DonemsizOgrenciHerAydaSayilirYalnizAcikAydaListelenir)
{
    sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
    BeyannameOgrencisi calisan;
    calisan.no = QStringLiteral("1");
    calisan.tc = QStringLiteral("10000000001");
    ogrenci(QStringLiteral("1"), calisan);
    // A copy keeps everything equal except identity and workplace, so the missing employment is
    // the only reason for a different outcome.
    BeyannameOgrencisi isletmesiz = calisan;
    isletmesiz.no = QStringLiteral("2");
    isletmesiz.adi = QStringLiteral("Bora");
    isletmesiz.tc = QStringLiteral("10000000002");
    // Without a workplace name the student gets no employment period.
    isletmesiz.isyeri.clear();
    ogrenci(QStringLiteral("1"), isletmesiz);

    // The order of the cases matters. The open month stores the row of student 1 that the two
    // others read back, and the locked case is last because nothing here unlocks the month again.
    const struct {
        const char* ay;
        bool kilitle;
        bool kayitliOku;
        QStringList listelenen;
    } durumlar[] = {
        {"açık ay", false, false, {QStringLiteral("2")}},
        {"sayım kontrolü", false, true, {}},
        {"kilitli ay", true, false, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ay);
        if (d.kilitle)
            kilitle(QStringLiteral("1"), 2023, 10);
        // Each case starts from empty totals; otherwise the counts of 2 and 1 could include those
        // of the case before.
        sgkBelgeler() = SgkBelgeToplamlari{};
        const BelgeTuruSonucu s = calistir(1, {QStringLiteral("1")}, d.kayitliOku);
        EXPECT_EQ(numaralar(s.satirlar), QStringList{QStringLiteral("1")});
        EXPECT_EQ(numaralar(s.hatalar), d.listelenen);
        const BelgeToplami& t = sgkBelgeler().BelgeToplamlari[1];
        // The total counts both students, the insured count only the one with a row, in all three
        // cases.
        EXPECT_EQ(t.ToplamOgrenciSayisi, 2);
        EXPECT_EQ(t.SigortaliOgrenciSayisi, 1);
        EXPECT_EQ(sgkBelgeler().BelgeToplamlari[0].ToplamOgrenciSayisi, 2);
    }
}

TEST_F(BeyannameHesabiTest, VarsayilanNedenlerKaydaYazilir)
{
    // Report days must be deducted, because a reason is given only when days are missing.
    sql(QStringLiteral("1"), QStringLiteral("UPDATE SABIT_BILGILER SET SB_Rapor_Dusumu = 1"));
    sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
    BeyannameOgrencisi rapor;
    rapor.no = QStringLiteral("1");
    rapor.tc = QStringLiteral("10000000001");
    ogrenci(QStringLiteral("1"), rapor);
    devam(QStringLiteral("1"), rapor, 2023, 10, gunler({2, 3}, u'R'));
    BeyannameOgrencisi yabanci = rapor;
    yabanci.no = QStringLiteral("2");
    yabanci.adi = QStringLiteral("Bob");
    yabanci.tc = QStringLiteral("10000000002");
    // Same absence as student 1; the nationality alone must turn the reason from 01 into 10.
    yabanci.uyruk = 1;
    ogrenci(QStringLiteral("1"), yabanci);
    devam(QStringLiteral("1"), yabanci, 2023, 10, gunler({2, 3}, u'R'));
    // Copies the student but gets no absence, so his row has a leaving reason and no missing-day
    // reason.
    BeyannameOgrencisi cikan = rapor;
    cikan.no = QStringLiteral("3");
    cikan.adi = QStringLiteral("Can");
    cikan.tc = QStringLiteral("10000000003");
    cikan.cikis = QStringLiteral("20102023");
    ogrenci(QStringLiteral("1"), cikan);

    BeyannameSecimi s = secim({QStringLiteral("1")});
    // Position 5 in the list of leaving reasons, which is the text beginning with "05" expected
    // below.
    s.istenCikisNedeniSirasi = 5;
    SgkBelgeToplamlari& b = sgkBelgeler();
    b.SeciliBelgeSirasi = 1;
    b.SeciliBelgeTuru = QStringLiteral("07");
    const BelgeTuruSonucu sonuc = BelgeTuruHesapla(s, b);
    ASSERT_EQ(sonuc.satirlar.size(), 3);
    // Finds a row by student number, so the checks do not depend on the order. An unknown number
    // gives an empty list, whose value() is an empty string, and the check fails without reading
    // out of range.
    const auto satir = [&](const QString& no) {
        for (const QStringList& r : sonuc.satirlar)
            if (r.value(0) == no)
                return r;
        return QStringList();
    };
    EXPECT_EQ(satir(QStringLiteral("1")).value(EksikGunNedeni - 1), QStringLiteral("01-İstirahat"));
    EXPECT_EQ(satir(QStringLiteral("1")).value(IstirahatCalismadi - 1), QStringLiteral("E-Evet"));
    EXPECT_EQ(satir(QStringLiteral("2")).value(EksikGunNedeni - 1),
              QStringLiteral("10-Genel hayatı etkileyen olaylar"));
    // The row shows day and month of the leaving date 20102023, without the year.
    EXPECT_EQ(satir(QStringLiteral("3")).value(IstenCikis - 1), QStringLiteral("20.10"));
    EXPECT_EQ(satir(QStringLiteral("3")).value(IstenCikisNedeni - 1),
              QStringLiteral("05-Belirli iş süresinin sona ermesi"));
    // Reads what was stored rather than what was returned; at(0) expects that the run has written
    // a row for the student.
    const auto kayit = [this](const QString& tc) {
        return okulDb(QStringLiteral("1"))
            .rows(QStringLiteral(
                      "SELECT EKSIK_GUN_NEDENI, ISTEN_CIKIS_NEDENI, ISTIRAHAT_SURESINDE_CALISMADI "
                      "FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ? AND YIL = 2023 AND AY = 10"),
                  {tc})
            .at(0);
    };
    // The record takes the code in front of the dash, "01" and "E", while the returned row has the
    // whole text. A reason that does not apply stays empty.
    EXPECT_EQ(kayit(QStringLiteral("10000000001")),
              (QVariantList{QStringLiteral("01"), QString(), QStringLiteral("E")}));
    EXPECT_EQ(kayit(QStringLiteral("10000000002")).at(0), QStringLiteral("10"));
    EXPECT_EQ(kayit(QStringLiteral("10000000003")),
              (QVariantList{QString(), QStringLiteral("05"), QString()}));
    const BelgeToplami& t = b.BelgeToplamlari[1];
    EXPECT_EQ(t.IstenCikanSayisi, 1);
    EXPECT_EQ(t.IseGirenSayisi, 0);
}

TEST_F(BeyannameHesabiTest, ToplamlarVePrimYuvarlamasi)
{
    // Leave days must be deducted too, so that the leave of student 3 takes part in the totals.
    sql(QStringLiteral("1"), QStringLiteral("UPDATE SABIT_BILGILER SET SB_Izin_Dusumu = 1"));
    sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
    for (int i = 1; i <= 3; ++i) {
        BeyannameOgrencisi o;
        o.no = QString::number(i);
        o.adi = QStringLiteral("Ad%1").arg(i);
        o.ktr = QStringLiteral("0");
        o.tc = QStringLiteral("1000000000%1").arg(i);
        ogrenci(QStringLiteral("1"), o);
        // Three different months: student 1 without absence, student 2 with three days 'X',
        // student 3 with one leave day 'İ'.
        if (i == 2)
            devam(QStringLiteral("1"), o, 2023, 10, gunler({2, 3, 4}, u'X'));
        if (i == 3)
            devam(QStringLiteral("1"), o, 2023, 10, gunler({5}, u'İ'));
    }
    const BelgeTuruSonucu s = calistir(2, {QStringLiteral("1")});
    ASSERT_EQ(s.satirlar.size(), 3);
    const BelgeToplami& t = sgkBelgeler().BelgeToplamlari[2];
    // The sums are built again from the returned rows, so the totals are checked against what the
    // user sees and not against fixed amounts.
    long gun = 0;
    double pek = 0;
    for (const QStringList& r : s.satirlar) {
        gun += r.value(SgkGun - 1).toLong();
        // Amounts in the rows are Turkish text, with a comma before the kuruş, and have to be read
        // with that locale.
        pek += QLocale(QLocale::Turkish).toDouble(r.value(PrimeEsasKazanc - 1));
    }
    EXPECT_EQ(t.SgkGunToplami, gun);
    // Half a kuruş of tolerance absorbs the floating-point error of the sum, but not a difference
    // of one kuruş.
    EXPECT_NEAR(t.PekToplami, pek, 0.005);
    EXPECT_EQ(t.ToplamOgrenciSayisi, 3);
    EXPECT_EQ(t.SigortaliOgrenciSayisi, 3);
    // One student with one day: the three 'X' days of student 2 must not count as leave.
    EXPECT_EQ(t.IzinliOgrenciSayisi, 1);
    EXPECT_EQ(t.IzinGunToplami, 1);
    // 42 keeps the health rate; both premium totals are rounded to the kuruş.
    EXPECT_FLOAT_EQ(s.saglikOrani, 7.5f);
    // Multiplying by the percentage gives the premium in kuruş, which is rounded and then divided:
    // a base of 1234.56 gives 9259.2, then 9259, then 92.59.
    EXPECT_NEAR(t.SaglikPrimToplami, std::round(t.PekToplami * 7.5) / 100.0, 1e-9);
    // The short-term premium is 2 percent of its own base, KisaVadeliMatrahi, and not of
    // PekToplami.
    EXPECT_NEAR(t.KisaVadeliPrimToplami, std::round(t.KisaVadeliMatrahi * 2) / 100.0, 1e-9);
    EXPECT_EQ(sgkBelgeler().BelgeToplamlari[0], t);
}

// Each row's counts and amounts are its own period's, however the rows before it ran: the same
// figures over and over, a change, and the first figures again.
TEST_F(BeyannameHesabiTest, HerSatirinSayilariVeTutarlariKendiDonemininkidir)
{
    sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
    // One entry per student, in number order: equal neighbours, a change, a return to none,
    // another change and an earlier pattern again. A figure carried over from a previous row shows
    // up at one of these steps.
    const QList<QList<int>> devamsizliklar{{}, {}, {2, 3, 4}, {}, {9, 10}, {2, 3, 4}};
    for (int i = 0; i < devamsizliklar.size(); ++i) {
        BeyannameOgrencisi o;
        o.no = QString::number(i + 1);
        o.adi = QStringLiteral("Ad%1").arg(i + 1);
        o.ktr = QStringLiteral("0");
        o.tc = QStringLiteral("1000000000%1").arg(i + 1);
        // The birth year alternates, so students 1 and 2 have equal absences but different ages;
        // reusing a whole row for equal days would be noticed.
        o.dogum = i % 2 ? QStringLiteral("15032007") : QStringLiteral("15032008");
        ogrenci(QStringLiteral("1"), o);
        if (!devamsizliklar[i].isEmpty())
            devam(QStringLiteral("1"), o, 2023, 10, gunler(devamsizliklar[i], u'X'));
    }
    const BelgeTuruSonucu s = calistir(2, {QStringLiteral("1")});
    ASSERT_EQ(s.satirlar.size(), devamsizliklar.size());
    // From here on this name hides the fixture's gunler(), so absences have to be created above
    // this line.
    QStringList gunler;
    for (const QStringList& r : s.satirlar) {
        SCOPED_TRACE(r.value(OgrenciNo - 1).toStdString());
        const QString tc = r.value(TcKimlikNo - 1);
        // A column name cannot be bound as a parameter, so it is put into the text; the identity
        // number is bound. No month is needed in the condition, since each student has a single
        // stored row here.
        const auto sayi = [&](const char* sutun) {
            return deger(QStringLiteral("1"),
                         QStringLiteral("SELECT %1 FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ?")
                             .arg(QString::fromLatin1(sutun)),
                         {tc});
        };
        const double aylik = sayi("AYLIK_UCRET").toDouble();
        const double gunluk = sayi("GUNLUK_UCRET").toDouble();
        EXPECT_EQ(r.value(SgkGun - 1), sayi("SGK_GUNU").toString());
        // Zero missing days are shown as an empty cell, not as "0".
        EXPECT_EQ(r.value(EksikGun - 1), sayi("EKSIK_GUN_SAYISI").toInt()
                                             ? sayi("EKSIK_GUN_SAYISI").toString()
                                             : QString());
        // Odd student numbers were born in March 2008 and are 15 in October 2023, even ones in
        // March 2007 and are 16.
        EXPECT_EQ(r.value(Yas - 1),
                  r.value(OgrenciNo - 1).toInt() % 2 ? QStringLiteral("15") : QStringLiteral("16"));
        EXPECT_EQ(r.value(PrimeEsasKazanc - 1), TutarFormatla(aylik));
        EXPECT_EQ(r.value(GunlukUcret - 1), TutarFormatlaBos3(gunluk));
        // The health premium of a row is 7.5 percent of its own monthly amount, rounded to two
        // decimals for each student before it is shown.
        EXPECT_EQ(r.value(GenelSaglik - 1), TutarFormatlaBos(IkiHaneYuvarla(aylik * 7.5 / 100.0)));
        gunler << r.value(SgkGun - 1);
    }
    // No absence gives 30, any absence is taken from the 31 days of October: 31 - 3 = 28 and 31 -
    // 2 = 29. The order is that of the student numbers.
    EXPECT_EQ(gunler,
              (QStringList{QStringLiteral("30"), QStringLiteral("30"), QStringLiteral("28"),
                           QStringLiteral("30"), QStringLiteral("29"), QStringLiteral("28")}));
}

TEST(BeyannameKurallari, EksikGunNedeni)
{
    struct Durum {
        const char* ad;
        EksikGunGirdisi g;
        int sira;
    };
    // Fills EksikGunGirdisi by position, so the argument order has to follow its fields. The last
    // three have defaults because few cases change them.
    const auto g = [](int eksik, int r, int i, int d, int k, int s, int sgk, bool sadece = false,
                      int secilen = 12, bool yabanci = false) {
        return EksikGunGirdisi{eksik, r, i, d, k, s, sgk, sadece, secilen, yabanci};
    };
    // The results are positions in the reason list, 0 being no reason. Without missing days it is
    // 0 whatever else is set, even for a foreigner. Report days alone give 1, but 9 for a
    // foreigner with the same figures. Absence alone gives 13 when no insured day is left and 12
    // otherwise; two kinds together give 11. Leave gives the chosen reason, 18 here, when the box
    // is ticked.
    const Durum tablo[] = {
        {"eksik yok", g(0, 2, 0, 0, 0, 0, 31), 0},
        {"yalnız rapor", g(2, 2, 0, 0, 0, 0, 29), 1},
        {"yalnız sömestr", g(5, 0, 0, 5, 0, 5, 26), 12},
        {"izin, kutu boş", g(3, 0, 2, 0, 1, 0, 28), 12},
        {"izin, kutu işaretli", g(3, 0, 2, 0, 1, 0, 28, true, 18), 18},
        {"devamsız, sıfır gün", g(31, 0, 0, 31, 0, 0, 0), 13},
        {"devamsız, gün var", g(3, 0, 0, 3, 0, 0, 28), 12},
        {"birden fazla", g(4, 2, 0, 2, 0, 0, 27), 11},
        {"yabancı", g(2, 2, 0, 0, 0, 0, 29, false, 12, true), 9},
        {"yabancı, eksik yok", g(0, 0, 0, 0, 0, 0, 31, false, 12, true), 0},
    };
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(VarsayilanEksikGunNedeniSirasi(d.g), d.sira);
    }
    // Position and code are not the same number: position 9 holds code 10 and position 13 holds
    // code 15. A result must be looked up in the list and not be used as a code.
    EXPECT_EQ(EksikGunNedenleri().at(9), QStringLiteral("10-Genel hayatı etkileyen olaylar"));
    EXPECT_EQ(EksikGunNedenleri().at(13), QStringLiteral("15-Devamsızlık"));
}

TEST(BeyannameKurallari, IstenCikisNedeniAyVeYilKarsilastirir)
{
    // The reason chosen in the window, which applies when the record has none that belongs to this
    // exit.
    const QString secilen = QStringLiteral("05-Belirli iş süresinin sona ermesi");
    struct Durum {
        bool donemde;
        const char* tarih;
        const char* neden;
        const char* beklenen;
    };
    // A stored reason wins only when its date is a complete one in October 2023 and the reason is
    // not blank, whether or not the student leaves in the period. Otherwise the chosen reason is
    // used for one who leaves, and nothing for one who does not. The seven-digit date counts as no
    // date.
    const Durum tablo[] = {
        {true, "", "", "05-Belirli iş süresinin sona ermesi"},
        {false, "", "", ""},
        {true, "20102023", "04", "04"},
        {false, "20102023", "04", "04"},
        // Same month of another year: the record's reason is for another exit.
        {true, "20102022", "04", "05-Belirli iş süresinin sona ermesi"},
        {true, "20112023", "04", "05-Belirli iş süresinin sona ermesi"},
        {true, "2010202", "04", "05-Belirli iş süresinin sona ermesi"},
        {true, "20102023", " ", "05-Belirli iş süresinin sona ermesi"},
    };
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.tarih);
        // The tables hold UTF-8 text; fromUtf8 is needed for the Turkish letters to compare equal.
        EXPECT_EQ(VarsayilanIstenCikisNedeni(d.donemde, secilen, QString::fromUtf8(d.tarih),
                                             QString::fromUtf8(d.neden), 2023, 10),
                  QString::fromUtf8(d.beklenen));
    }
}

TEST(BeyannameKurallari, OkulDonemiSgkGunu)
{
    const QString okul = QStringLiteral("ATATÜRK MTAL");
    struct Durum {
        const char* ad;
        const char* bas;
        const char* bit;
        int eksik;
        QList<OkulDonemi> donemler;
        int gun;
    };
    // Periods write their dates as year, month, day, unlike the bas and bit fields of the cases,
    // which start with the day. An empty end means the period is still open.
    const QList<OkulDonemi> sadeceOkul{{QStringLiteral("20230901"), QString(), okul}};
    // A full month is 30, but with 2 days missing it is 31 - 2 = 29. From the 16th on there are 16
    // days; up to the 10th less one missing day there are 9. BETA from the 25th takes 7 days off
    // 30, leaving 23, whereas BETA ending on the 10th costs nothing to a stay from the 15th, 17
    // days. From the 30th, 2 days less 5 stops at 0.
    const Durum tablo[] = {
        {"bütün ay, eksik yok", "01092023", "", 0, sadeceOkul, 30},
        {"bütün ay, eksik var", "01092023", "", 2, sadeceOkul, 29},
        {"ayın ortasından", "16102023", "", 0, sadeceOkul, 16},
        {"ayın ortasına kadar", "", "10102023", 1, sadeceOkul, 9},
        {"bitiş başlangıçtan önce", "20102023", "10102023", 0, sadeceOkul, 0},
        {"işletme dönemi düşülür",
         "01092023",
         "",
         0,
         {{QStringLiteral("20231025"), QString(), QStringLiteral("BETA")}, sadeceOkul.front()},
         23},
        {"önceden biten işletme düşülmez",
         "15102023",
         "",
         0,
         {{QStringLiteral("20231001"), QStringLiteral("20231010"), QStringLiteral("BETA")},
          sadeceOkul.front()},
         17},
        {"eksik gün sıfırın altına inmez", "30102023", "", 5, sadeceOkul, 0},
    };
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(OkulDonemiSgkGunu(2023, 10, QString::fromUtf8(d.bas), QString::fromUtf8(d.bit),
                                    d.eksik, okul, d.donemler),
                  d.gun);
    }
}

// A workplace named with all 150 characters a workplace name takes: the month run stores the
// student's insured days under the whole name, the SGK file declares him, and the reasons the
// file stores back find his row.
TEST_F(BeyannameHesabiTest, AStudentAtAWorkplaceWithAFullLengthNameIsComputedAndDeclared)
{
    sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
    BeyannameOgrencisi o;
    // Six characters and 144 more. Each Ş takes two bytes in UTF-8, so the name has 294 bytes, and
    // a limit counted in bytes would cut it although the 150 characters are allowed.
    o.isyeri = QStringLiteral("KUZEY ") + QString(144, u'Ş');
    ASSERT_EQ(o.isyeri.size(), 150);
    ogrenci(QStringLiteral("1"), o);

    const BelgeTuruSonucu s = calistir(1, {QStringLiteral("1")});
    // A hard stop, because the checks below read the first row.
    ASSERT_EQ(numaralar(s.satirlar), QStringList{o.no});
    EXPECT_TRUE(s.hatalar.isEmpty());
    EXPECT_EQ(s.satirlar.front().value(SgkGun - 1), QStringLiteral("30"));
    EXPECT_EQ(s.satirlar.front().value(IsYeri - 1), o.isyeri);
    // The whole name is part of the search, so a row stored under a shortened name would not be
    // found and the value would not be 30.
    EXPECT_EQ(deger(QStringLiteral("1"),
                    QStringLiteral("SELECT SGK_GUNU FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ? AND "
                                   "YIL = 2023 AND AY = 10 AND ISLETME_ADI = ?"),
                    {o.tc, o.isyeri})
                  .toInt(),
              30);

    EBildirgeIstegi istek;
    istek.isyeri = {QStringLiteral("28520010112345670341245"), QStringLiteral("ATATÜRK MTAL"),
                    QString(), QString(), QString()};
    istek.yil = 2023;
    istek.ay = 10;
    istek.belgeMahiyeti = QStringLiteral("A");
    // The rows of the month run go into the file request unchanged, so both sides must agree on
    // the columns.
    istek.belgeler = {{QStringLiteral("07"), QStringLiteral("00000"), s.satirlar}};
    const QString xml = QString::fromUtf8(EBildirgeXmlOlustur(istek, EBildirgeDuzeni::V2).bytes());
    EXPECT_TRUE(xml.contains(QStringLiteral("TCKNO=\"12345678901\" AD=\"Ayşe\" SOYAD=\"Işık\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("GUN=\"30\""))) << xml.toStdString();
    const QList<NedenKaydi> nedenler = EBildirgeNedenleri(istek);
    ASSERT_EQ(nedenler.size(), 1);
    // The workplace name is part of what finds the row when reasons are written back, so it has to
    // come through uncut.
    EXPECT_EQ(nedenler.front().isletmeAdi, o.isyeri);
}

// A stored row holds no age, and the premium list counts an empty age under "16 K": after the
// lock every student would print as 16 K on the list attached to the declaration. A month read
// back (locked, or the count control's reading) counts the age from the birth date as the
// engine does, so the age column and the list's groups are those of the computed month.
TEST_F(BeyannameHesabiTest, OkunanAydaYasDogumTarihindenHesaplanir)
{
    sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
    // October 2023: born March 2007 is 16, December 2006 still 16, May 2006 17.
    const struct {
        const char* no;
        const char* dogum;
        const char* yas;
    } ogrenciler[] = {{"1", "15032007", "16"}, {"2", "01122006", "16"}, {"3", "20052006", "17"}};
    for (const auto& d : ogrenciler) {
        BeyannameOgrencisi o;
        o.no = QString::fromLatin1(d.no);
        o.adi = QStringLiteral("Ad") + o.no;
        o.tc = QStringLiteral("1000000000") + o.no;
        o.dogum = QString::fromLatin1(d.dogum);
        ogrenci(QStringLiteral("1"), o);
    }
    // Reduces a result to "number:age" entries and sorts them, so the three ways of reading are
    // compared without regard to row order.
    const auto yaslar = [](const BelgeTuruSonucu& s) {
        QStringList l;
        for (const QStringList& r : s.satirlar)
            l << r.value(OgrenciNo - 1) + u':' + r.value(Yas - 1);
        l.sort();
        return l;
    };
    const QStringList beklenen{QStringLiteral("1:16"), QStringLiteral("2:16"),
                               QStringLiteral("3:17")};
    // The open month has to run first: it computes the reference ages and also stores the rows
    // that both later readings depend on.
    ASSERT_EQ(yaslar(calistir(1, {QStringLiteral("1")})), beklenen);

    const BelgeTuruSonucu sayim = calistir(1, {QStringLiteral("1")}, true);
    EXPECT_EQ(yaslar(sayim), beklenen);
    // Locking comes after the count control's reading, so that reading is tested on a month that
    // is still open.
    kilitle(QStringLiteral("1"), 2023, 10);
    const BelgeTuruSonucu kilitli = calistir(1, {QStringLiteral("1")});
    EXPECT_EQ(yaslar(kilitli), beklenen);

    // Uses the rows of the locked month, the case in which the age has to be worked out again
    // before the list can group by it.
    SigortaPrimleriToplami t;
    for (const QStringList& r : kilitli.satirlar)
        t.ekle(r);
    // The two students aged 16 fall in the first group and the one aged 17 in the other; with
    // empty ages all three would be counted in the first.
    EXPECT_EQ(t.onAltiK, 2);
    EXPECT_EQ(t.onAltiB, 1);
}

// A student whose month cannot be stored is listed with the reason and keeps his rows as they
// were; the students read after him are computed and stored all the same.
TEST_F(BeyannameHesabiTest, KaydedilemeyenOgrenciListelenirSonrakilerYazilir)
{
    ikiOkul();
    // All three match type 1 like 101, and are read after it in number order, so 109 shows that
    // the run goes on after two failures in a row.
    for (const char* no : {"107", "108", "109"}) {
        BeyannameOgrencisi o;
        o.no = QLatin1String(no);
        o.adi = QStringLiteral("Ad") + o.no;
        o.sinif = QStringLiteral("10-A");
        o.ktr = QStringLiteral("1");
        o.tc = QStringLiteral("1000000%1").arg(o.no.toInt(), 4, 10, QLatin1Char('0'));
        ogrenci(QStringLiteral("1"), o);
    }
    // Must be stored before the trigger below exists, since that refuses inserts for this identity
    // number. The 12 days are the old value that has to survive.
    sgk(QStringLiteral("1"), QStringLiteral("10000000107"), 2023, 10, 12);
    // 107's row cannot be stored by the engine; 108's reasons cannot be written by the run.
    sql(QStringLiteral("1"),
        QStringLiteral("CREATE TRIGGER deneme_engeli BEFORE INSERT ON Ogrenci_SGK "
                       "WHEN NEW.TC_KIMLIK_NO = '10000000107' "
                       "BEGIN SELECT RAISE(ABORT, 'deneme engeli'); END"));
    // Refuses only updates, so the computed row of 108 can still be inserted; the failure comes
    // one step later, when his reasons are added to it.
    sql(QStringLiteral("1"),
        QStringLiteral("CREATE TRIGGER neden_engeli BEFORE UPDATE ON Ogrenci_SGK "
                       "WHEN NEW.TC_KIMLIK_NO = '10000000108' "
                       "BEGIN SELECT RAISE(ABORT, 'neden engeli'); END"));
    const BelgeTuruSonucu s = calistir(1);
    EXPECT_EQ(numaralar(s.satirlar), (QStringList{QStringLiteral("101"), QStringLiteral("109")}));
    // Two entries are required before the loop reads them by position.
    ASSERT_EQ(s.hatalar.size(), 2);
    // The position in the list goes with the message: 107 fails when its row is stored, 108 when
    // the reasons are, and each step reports in its own words.
    for (const auto& [satir, metin] :
         {std::pair{0, QStringLiteral("SGK satırı kaydedilemedi")},
          std::pair{1, QStringLiteral("SGK hesabı kaydedilemedi")}}) {
        const QString hata = s.hatalar.at(satir).join(u'|');
        EXPECT_TRUE(hata.startsWith(satir == 0 ? QStringLiteral("107") : QStringLiteral("108")))
            << hata.toStdString();
        EXPECT_TRUE(hata.contains(metin)) << hata.toStdString();
    }
    // 107 keeps its old 12 days. 108 has no row at all: the one inserted before the reasons failed
    // was taken back, so no half-finished month remains. 101 and 109 have their computed 30. The
    // inner ordering fixes the sequence of the joined text.
    EXPECT_EQ(deger(QStringLiteral("1"),
                    QStringLiteral("SELECT group_concat(TC_KIMLIK_NO || ':' || SGK_GUNU) "
                                   "FROM (SELECT * FROM Ogrenci_SGK WHERE YIL = 2023 AND AY = 10 "
                                   "ORDER BY TC_KIMLIK_NO)"))
                  .toString(),
              QStringLiteral("10000000101:30,10000000107:12,10000000109:30"));
}

} // namespace nuvri::test
