// The declaration desk's checks over the marked schools, their saves and the two deletions:
// the students each check lists, numbers shared under other names, dates, TC numbers, the
// write right of each school and what the deletions keep.
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/declaration/BeyannameKontrolleri.h"
#include "insurance/declaration/EksikBilgiRaporu.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "tests/insurance/declaration/BeyannameTestOrtami.h"

namespace nuvri::test {

// Fixture that fills two schools with four students picked so that each check kind from 0 to 7
// finds at least one of them. The tests list rows with EksikBilgileriListele, tick them, pass them
// to a save or a deletion, and then read the tables back or compare whole dumps. No student exists
// until ogrenciler() has run, so each test calls it first.
class BeyannameKontrolleriTest : public BeyannameTesti {
protected:
    // Two students share number 0042 in school 1; school 2 has one with the same number.
    void ogrenciler()
    {
        // Apart from the TC number this student keeps the struct's defaults, which the tests later
        // read back as Ayşe, number 0042, class 10-A. The other three are copies, so they differ
        // only in the fields changed below.
        BeyannameOgrencisi a;
        a.tc = QStringLiteral("11111111110");
        ogrenci(QStringLiteral("1"), a);
        BeyannameOgrencisi b = a;
        b.adi = QStringLiteral("Mehmet");
        b.soyadi = QStringLiteral("Öz");
        // Three characters put Mehmet in check 4, and the same value later ties his insurance and
        // earlier workplace rows to him.
        b.tc = QStringLiteral("123");
        // Mehmet alone has no workplace, which makes him the single result of check 0.
        b.isyeri.clear();
        b.sinif.clear();
        // Dates are stored as ddmmyyyy text. Day 31 of month 13 does not exist, so check 6 must
        // list it, shown as 31.13.2023, while check 5 must leave it out.
        b.cikis = QStringLiteral("31132023");
        ogrenci(QStringLiteral("1"), b);
        BeyannameOgrencisi c = a;
        c.no = QStringLiteral("7");
        c.adi = QStringLiteral("Zeynep");
        c.tc.clear();
        // A real exit date with no entry date puts Zeynep in checks 5 and 7 and keeps her out of
        // check 6.
        c.cikis = QStringLiteral("15102023");
        c.giris.clear();
        ogrenci(QStringLiteral("1"), c);
        BeyannameOgrencisi d = a;
        d.adi = QStringLiteral("Ali");
        d.tc = QStringLiteral("22222222220");
        // Ali has no class, so check 1 finds a student in both schools, each under number 0042.
        d.sinif.clear();
        ogrenci(QStringLiteral("2"), d);
    }

    // Turns rows into "school:first name" in list order, so comparing the result also pins the
    // sorting: in check 6 Ali of school 2 comes after Ayşe and Mehmet because the school goes
    // before the name.
    static QStringList adlar(const QList<BeyannameKontrolSatiri>& satirlar)
    {
        QStringList a;
        for (const BeyannameKontrolSatiri& s : satirlar)
            a << s.okulNo + u':' + s.adi;
        return a;
    }

    // Works on a copy, so a listed row can be reused with a new value for each case while the
    // original stays unticked.
    static BeyannameKontrolSatiri isaretli(BeyannameKontrolSatiri s, const QString& bilgi)
    {
        s.isaretli = true;
        s.bilgi = bilgi;
        return s;
    }

    const QStringList m_ikiOkul{QStringLiteral("1"), QStringLiteral("2")};
};

// Runs each check kind over both schools and compares the names found and the information shown
// beside them.
TEST_F(BeyannameKontrolleriTest, HerKontrolKendiOgrencileriniListeler)
{
    ogrenciler();
    // One flag is stored as the letter E and the other as the number 1, yet checks 2 and 3 must
    // both show "Evet".
    sql(QStringLiteral("1"), QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_SigortaYatmayacak = 'E', Ogr_SurekliDevamsiz = 1 "
                                            "WHERE Ogr_Adi = 'Zeynep'"));
    sql(QStringLiteral("2"), QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Mernis = NULL"));
    struct Durum {
        int tur;
        QStringList adlar;
        QStringList bilgiler;
    };
    const QList<Durum> tablo{
        {0, {QStringLiteral("1:Mehmet")}, {QString()}},
        {1, {QStringLiteral("1:Mehmet"), QStringLiteral("2:Ali")}, {QString(), QString()}},
        {2, {QStringLiteral("1:Zeynep")}, {QStringLiteral("Evet")}},
        {3, {QStringLiteral("1:Zeynep")}, {QStringLiteral("Evet")}},
        // An empty TC number is listed, a missing one (school 2) is not.
        {4, {QStringLiteral("1:Mehmet"), QStringLiteral("1:Zeynep")}, {QStringLiteral("123"), QString()}},
        {5, {QStringLiteral("1:Zeynep")}, {QStringLiteral("15.10.2023")}},
        {6, {QStringLiteral("1:Ayşe"), QStringLiteral("1:Mehmet"), QStringLiteral("2:Ali")},
         {QString(), QStringLiteral("31.13.2023"), QString()}},
        {7, {QStringLiteral("1:Zeynep")}, {QString()}},
    };
    for (const Durum& d : tablo) {
        // Names the check kind in a failure message, since all kinds share the same expectations
        // below.
        SCOPED_TRACE(d.tur);
        const QList<BeyannameKontrolSatiri> liste = EksikBilgileriListele(m_ikiOkul, d.tur, false);
        EXPECT_EQ(adlar(liste), d.adlar);
        QStringList bilgiler;
        for (const BeyannameKontrolSatiri& s : liste)
            bilgiler << s.bilgi;
        EXPECT_EQ(bilgiler, d.bilgiler);
    }
    // Listing school 2 must not leave the session there: afterwards gOkulNo is still 1.
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
}

// With the school's switch on, check 6 reads the school end dates unless its last argument asks
// for the job exit dates. Ayşe now has a school end date and drops out, while Zeynep comes in
// because her job exit date no longer counts.
TEST_F(BeyannameKontrolleriTest, TarihKontrolleriOkulTarihleriniKullanir)
{
    ogrenciler();
    sql(QStringLiteral("1"), QStringLiteral("UPDATE SABIT_BILGILER SET SB_SGK_ISLETME_OKUL = 1"));
    sql(QStringLiteral("1"), QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_OKUL_SGK_BITIS_TARIHI = '21062024' "
                                            "WHERE Ogr_Adi = 'Ayşe'"));
    EXPECT_EQ(adlar(EksikBilgileriListele({QStringLiteral("1")}, 6, false)),
              (QStringList{QStringLiteral("1:Mehmet"), QStringLiteral("1:Zeynep")}));
    // Ticked, the job exit dates are scanned instead.
    EXPECT_EQ(adlar(EksikBilgileriListele({QStringLiteral("1")}, 6, true)),
              (QStringList{QStringLiteral("1:Ayşe"), QStringLiteral("1:Mehmet")}));
}

// Number 0042 belongs to Ayşe and Mehmet in school 1 and to Ali in school 2, so a save that looked
// up the number alone would overwrite the wrong student.
TEST_F(BeyannameKontrolleriTest, KaydetmeNumaraVeAdlaBulur)
{
    ogrenciler();
    const QList<BeyannameKontrolSatiri> liste = EksikBilgileriListele(m_ikiOkul, 4, false);
    // Ali's TC number is left whole in this test, so only Mehmet and Zeynep are listed. The
    // assertion also guards the front() call further down.
    ASSERT_EQ(liste.size(), 2);
    struct Durum {
        const char* ad;
        int tur;
        QString bilgi;
        QString sutun;
        // Columns hold either text or numbers, so both sides are compared as strings: 0 matches
        // "0", and a cleared date passes whether it is stored as NULL or as empty text.
        QVariant beklenen;
    };
    // The cases run in order on the same student. The short TC number has to come first, because
    // it expects the original 123 that the next case replaces.
    const QList<Durum> tablo{
        {"üç karakterli TC yazılmaz", 4, QStringLiteral("456"), QStringLiteral("Ogr_Mernis"), QStringLiteral("123")},
        {"on bir karakterli TC", 4, QStringLiteral("33333333330"), QStringLiteral("Ogr_Mernis"), QStringLiteral("33333333330")},
        {"giriş tarihi", 7, QStringLiteral("12.03.2024"), QStringLiteral("ogr_calistigi_ise_giris_tarihi"), QStringLiteral("12032024")},
        {"boş tarih siler", 6, QString(), QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi"), QString()},
        {"sürekli devamsız hayır", 3, QStringLiteral("Hayır"), QStringLiteral("Ogr_SurekliDevamsiz"), 0},
        {"sürekli devamsız evet", 3, QStringLiteral("Evet"), QStringLiteral("Ogr_SurekliDevamsiz"), 1},
        {"sigorta yatmayacak", 2, QStringLiteral("Hayır"), QStringLiteral("Ogr_SigortaYatmayacak"), QStringLiteral("H")},
        {"sınıf", 1, QStringLiteral("10-A"), QStringLiteral("Ogr_Sinif"), QStringLiteral("10-A")},
    };
    // One row listed by check 4 serves all the kinds, since the kind passed to the save picks the
    // column. It is not listed again between cases, so it must still find Mehmet after his TC
    // number has changed.
    const BeyannameKontrolSatiri mehmet = liste.front();
    ASSERT_EQ(mehmet.adi, QStringLiteral("Mehmet"));
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.ad);
        // A TC number of the wrong length is not a rejection: the call succeeds and the old value
        // simply stays.
        const KontrolIslemSonucu s = IsaretlileriKaydet({isaretli(mehmet, d.bilgi)}, d.tur, false);
        EXPECT_FALSE(s.reddedildi());
        // SQL cannot bind a column name as a parameter, so it is put into the text, while the
        // student's name is bound.
        const QString sorgu = QStringLiteral("SELECT %1 FROM OgrenciBilgisi WHERE Ogr_Adi = ?").arg(d.sutun);
        EXPECT_EQ(deger(QStringLiteral("1"), sorgu, {QStringLiteral("Mehmet")}).toString(), d.beklenen.toString());
    }
    // The other students of number 0042, here and in school 2, kept their values.
    EXPECT_EQ(deger(QStringLiteral("1"), QStringLiteral("SELECT Ogr_Mernis FROM OgrenciBilgisi WHERE Ogr_Adi = 'Ayşe'")).toString(),
              QStringLiteral("11111111110"));
    EXPECT_EQ(deger(QStringLiteral("1"), QStringLiteral("SELECT Ogr_Sinif FROM OgrenciBilgisi WHERE Ogr_Adi = 'Ayşe'")).toString(),
              QStringLiteral("10-A"));
    EXPECT_EQ(deger(QStringLiteral("2"), QStringLiteral("SELECT Ogr_Sinif FROM OgrenciBilgisi")).toString(), QString());
}

// One bad date refuses the whole save. The first row's 01.02.2024 is valid, but the second row
// asks for 31 February, so neither is written and the dump stays equal to the one taken before.
TEST_F(BeyannameKontrolleriTest, YanlisTarihReddedilirVeSatiriAdlandirilir)
{
    ogrenciler();
    const QStringList once = tumDokum();
    QList<BeyannameKontrolSatiri> liste = EksikBilgileriListele(m_ikiOkul, 6, false);
    ASSERT_EQ(liste.size(), 3);
    liste[0] = isaretli(liste[0], QStringLiteral("01.02.2024"));
    liste[1] = isaretli(liste[1], QStringLiteral("31.02.2024"));
    const KontrolIslemSonucu s = IsaretlileriKaydet(liste, 6, false);
    ASSERT_TRUE(s.reddedildi());
    // The message counts rows from 1, so liste[1] is reported as row 2, along with the student's
    // name.
    EXPECT_TRUE(s.reddedilen.front().startsWith(QStringLiteral("2. satır")));
    EXPECT_TRUE(s.reddedilen.front().contains(QStringLiteral("Mehmet")));
    EXPECT_EQ(tumDokum(), once);

    // A value is the text to store, an empty string clears the date, and nullopt refuses it. An
    // unfilled input mask counts as empty, "12.3.2024" fails for its one-digit month, and
    // 31.04.2024 fails because April has 30 days.
    const std::pair<const char*, std::optional<QString>> tarihler[] = {
        {"12.03.2024", QStringLiteral("12032024")}, {"", QString()}, {"__.__.____", QString()},
        {"00.03.2024", std::nullopt}, {"12.3.2024", std::nullopt}, {"31.04.2024", std::nullopt}};
    for (const auto& [metin, beklenen] : tarihler) {
        SCOPED_TRACE(metin);
        EXPECT_EQ(KontrolTarihiMetni(QString::fromUtf8(metin)), beklenen);
    }
}

TEST_F(BeyannameKontrolleriTest, YetkisizOkulAtlanirVeAdlandirilir)
{
    ogrenciler();
    hakYaz(QStringLiteral("2"), false);
    // Taken after the right is withdrawn, so that change cannot show up as a difference later.
    const QStringList ikinci = dokum(QStringLiteral("2"));
    QList<BeyannameKontrolSatiri> liste = EksikBilgileriListele(m_ikiOkul, 1, false);
    ASSERT_EQ(liste.size(), 2);
    for (BeyannameKontrolSatiri& s : liste)
        s = isaretli(s, QStringLiteral("11-B"));
    KontrolIslemSonucu s = IsaretlileriKaydet(liste, 1, false);
    // Unlike a bad date, a school without the write right does not stop the save: Mehmet's row in
    // school 1 is written and only Ali's is skipped.
    EXPECT_EQ(s.islenen, 1);
    ASSERT_EQ(s.atlananOkullar.size(), 1);
    EXPECT_TRUE(s.atlananOkullar.front().contains(QStringLiteral("CUMHURİYET MTAL")));
    EXPECT_EQ(dokum(QStringLiteral("2")), ikinci);
    // The list still carries both ticked rows, and the deletion must skip school 2 in the same way
    // as the save.
    s = SinifsizlariSil(liste);
    EXPECT_EQ(s.atlananOkullar.size(), 1);
    EXPECT_EQ(dokum(QStringLiteral("2")), ikinci);
}

// Both deletions must tell a student's own rows from those that merely carry the same number. Here
// Mehmet goes first, then Ayşe, so 0042 passes from two holders to one and then to none.
TEST_F(BeyannameKontrolleriTest, SilmelerPaylasilanNumarayiKorur)
{
    ogrenciler();
    // Mehmet (no class) and Ayşe share 0042; grades of 0042 stay while Ayşe keeps the number.
    sql(QStringLiteral("1"), QStringLiteral("INSERT INTO Puanlar (Ogr_Numarasi) VALUES ('      0042')"));
    sgk(QStringLiteral("1"), QStringLiteral("123"), 2023, 10, 20);
    sql(QStringLiteral("1"), QStringLiteral("INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, ISLETME_ADI) "
                                            "VALUES ('0042', '123', 'ESKİ')"));
    QList<BeyannameKontrolSatiri> liste = EksikBilgileriListele({QStringLiteral("1")}, 1, false);
    ASSERT_EQ(liste.size(), 1);
    liste[0].isaretli = true;
    const KontrolIslemSonucu s = SinifsizlariSil(liste);
    EXPECT_EQ(s.islenen, 1);
    const auto say = [this](const QString& sorgu) { return deger(QStringLiteral("1"), sorgu).toInt(); };
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi WHERE Ogr_Adi = 'Mehmet'")), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi WHERE Ogr_Adi = 'Ayşe'")), 1);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Puanlar")), 1);
    // Insurance rows are tied to the TC number, which Mehmet does not share, so they go although
    // the grades stay.
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = '123'")), 0);
    // The check list's deletion keeps the earlier workplaces.
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Ogrenci_OncekiIsyerleri")), 1);

    // The error list's deletion: Ayşe goes with her grades and earlier workplaces; a ticked row
    // of a student the school does not hold (Ali of school 2) stays and deletes nothing.
    sql(QStringLiteral("1"), QStringLiteral("INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, ISLETME_ADI) "
                                            "VALUES ('0042', '11111111110', 'ESKİ')"));
    // Each row is plain text: number, first name, surname, and in the last of eight fields the
    // tick, "1" or "0". Only Ayşe is both ticked and held by school 1; Zeynep is there but not
    // ticked.
    const QList<QStringList> hatalar{
        {QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Işık"), QString(), QString(), QString(), QString(),
         QStringLiteral("1")},
        {QStringLiteral("0042"), QStringLiteral("Ali"), QStringLiteral("Işık"), QString(), QString(), QString(), QString(),
         QStringLiteral("1")},
        {QStringLiteral("7"), QStringLiteral("Zeynep"), QStringLiteral("Işık"), QString(), QString(), QString(), QString(),
         QStringLiteral("0")},
    };
    const KontrolIslemSonucu h = HesaplanamayanlariSil(hatalar);
    EXPECT_EQ(h.islenen, 1);
    // These are positions in the list passed in, counted from 0, and they include only rows whose
    // student was really deleted.
    EXPECT_EQ(h.silinenSatirlar, QList<int>{0});
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")), 1);
    // Ayşe was the last holder of 0042, so this time the grades go with her.
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Puanlar")), 0);
    EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Ogrenci_OncekiIsyerleri WHERE TC_KIMLIK_NO = '11111111110'")), 0);
    EXPECT_EQ(deger(QStringLiteral("2"), QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")).toInt(), 1);

    // Without the right nothing goes.
    oturum().gYazmaHakki = false;
    const QStringList once = dokum(QStringLiteral("1"));
    // This deletion is refused as a whole when the session lacks the write right, even though
    // Zeynep is ticked and present.
    EXPECT_TRUE(HesaplanamayanlariSil({{QStringLiteral("7"), QStringLiteral("Zeynep"), QStringLiteral("Işık"), QString(),
                                        QString(), QString(), QString(), QStringLiteral("1")}})
                    .reddedildi());
    EXPECT_EQ(dokum(QStringLiteral("1")), once);
}

// The two deletions treat attendance differently: the one for students without a class removes
// months by number once nobody else holds it, while the error list's one also compares the names.
TEST_F(BeyannameKontrolleriTest, SinifsizSilmeDevamSatirlariniNumarayaGoreSiler)
{
    ogrenciler();
    // Deniz has no class; one of his months carries an old spelling of his name, which the
    // months read by number would hand to the next student given 55.
    BeyannameOgrencisi deniz;
    deniz.no = QStringLiteral("55");
    deniz.adi = QStringLiteral("Deniz");
    deniz.soyadi = QStringLiteral("Ak");
    deniz.sinif.clear();
    deniz.tc = QStringLiteral("33333333330");
    ogrenci(QStringLiteral("1"), deniz);
    devam(QStringLiteral("1"), deniz, 2023, 10, QString(31, u'X'));
    BeyannameOgrencisi eskiAdi = deniz;
    // Only the dotless ı differs, so matching by name would leave November 2023 behind.
    eskiAdi.adi = QStringLiteral("Denız");
    devam(QStringLiteral("1"), eskiAdi, 2023, 11, QString(31, u'X'));
    // Ayşe keeps 0042 after Mehmet (no class) goes: her month stays.
    BeyannameOgrencisi ayse;
    devam(QStringLiteral("1"), ayse, 2023, 10, QString(31, u'X'));
    sgk(QStringLiteral("1"), deniz.tc, 2023, 10, 20);
    // Deniz has an insurance row for October 2023, and locking that month is what makes his
    // deletion worth a question.
    kilitle(QStringLiteral("1"), 2023, 10);

    QList<BeyannameKontrolSatiri> liste = EksikBilgileriListele({QStringLiteral("1")}, 1, false);
    ASSERT_EQ(adlar(liste), (QStringList{QStringLiteral("1:Deniz"), QStringLiteral("1:Mehmet")}));
    for (BeyannameKontrolSatiri& s : liste)
        s.isaretli = true;
    // The question before the deletion names Deniz and his declared month.
    const QList<KilitliSilme> kilitli = SinifsizSilmeKilitleri(liste);
    // Both students are ticked, but Mehmet is not reported: the October attendance under 0042 is
    // Ayşe's, and he has no insurance row of his own.
    ASSERT_EQ(kilitli.size(), 1);
    EXPECT_EQ(kilitli.front().ogrenci, QStringLiteral("55 numaralı Deniz Ak"));
    // Months are given as year times 100 plus month, so October 2023 is 202310.
    EXPECT_EQ(kilitli.front().kilitler.sigortaAylari, QList<int>{202310});

    // The lock does not stop the deletion itself; both students go. Asking first is up to the
    // caller, through SinifsizSilmeKilitleri.
    EXPECT_EQ(SinifsizlariSil(liste).islenen, 2);
    const auto say = [this](const QString& sorgu) {
        return deger(QStringLiteral("1"), sorgu).toInt();
    };
    EXPECT_EQ(
        say(QStringLiteral("SELECT count(*) FROM Ogrenci_Devamsizlik WHERE trim(D_OgrNo) = '55'")),
        0);
    EXPECT_EQ(say(QStringLiteral(
                  "SELECT count(*) FROM Ogrenci_Devamsizlik WHERE trim(D_OgrNo) = '0042'")),
              1);
    EXPECT_EQ(
        say(QStringLiteral("SELECT count(*) FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = '33333333330'")),
        0);

    // The next student given 55 starts with an empty month.
    BeyannameOgrencisi yeni = deniz;
    yeni.adi = QStringLiteral("Elif");
    yeni.sinif = QStringLiteral("10-A");
    ogrenci(QStringLiteral("1"), yeni);
    // November is the month that was stored under the old spelling. The query yields 1 if a row is
    // left, so a null value means there is none; the number is padded to ten characters to match
    // the column.
    EXPECT_TRUE(deger(QStringLiteral("1"),
                      QStringLiteral("SELECT 1 FROM Ogrenci_Devamsizlik WHERE D_Yil = '2023' AND "
                                     "D_Ay_Kod = '11' AND D_OgrNo = '        55'"))
                    .isNull());

    // The error list's deletion keeps matching the attendance rows by number and names.
    devam(QStringLiteral("1"), yeni, 2023, 10, QString(31, u'X'));
    // Same number and first name, but another surname, so the deletion below must take October and
    // leave this November row as the one still counted.
    BeyannameOgrencisi elifEski = yeni;
    elifEski.soyadi = QStringLiteral("Akk");
    devam(QStringLiteral("1"), elifEski, 2023, 11, QString(31, u'X'));
    const KontrolIslemSonucu h =
        HesaplanamayanlariSil({{QStringLiteral("55"), QStringLiteral("Elif"), QStringLiteral("Ak"),
                                QString(), QString(), QString(), QString(), QStringLiteral("1")}});
    EXPECT_EQ(h.islenen, 1);
    EXPECT_EQ(
        say(QStringLiteral("SELECT count(*) FROM Ogrenci_Devamsizlik WHERE trim(D_OgrNo) = '55'")),
        1);
}

TEST_F(BeyannameKontrolleriTest, EksikBilgiRaporuSecenegiBaslikYapar)
{
    ogrenciler();
    const QList<BeyannameKontrolSatiri> liste = EksikBilgileriListele(m_ikiOkul, 4, false);
    // The option at index 4 belongs to the check kind used for the list, and its text replaces the
    // layout's general title, as the expectations on the extracted text show.
    AR_OgrenciEksikBilgileri isleyici(liste, KontrolSecenekleri().at(4));
    report::Report rapor(SgkRaporDuzeni(QStringLiteral("AR_OgrenciEksikBilgileri")), &isleyici);
    const report::Document d = rapor.run();
    ASSERT_EQ(d.pageCount(), 1);
    const QString pdf = m_klasor.path() + QStringLiteral("/eksik.pdf");
    ASSERT_TRUE(report::writePdf(d, pdf));
    // The dash sends the text to standard output, and UTF-8 keeps the Turkish letters intact for
    // the comparisons.
    const QString metin = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                                 QStringLiteral("-")});
    EXPECT_TRUE(metin.contains(QStringLiteral("T.C.KİMLİK NOSU OLMAYAN ÖĞRENCİLER")));
    EXPECT_FALSE(metin.contains(QStringLiteral("ÖĞRENCİ EKSİK BİLGİ LİSTESİ")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Mehmet Öz")));
    EXPECT_TRUE(metin.contains(QStringLiteral("BİLGİ")));

    // A check that found nobody prints its title and headings.
    AR_OgrenciEksikBilgileri bos({}, KontrolSecenekleri().at(0));
    report::Report bosRapor(SgkRaporDuzeni(QStringLiteral("AR_OgrenciEksikBilgileri")), &bos);
    EXPECT_EQ(bosRapor.run().pageCount(), 1);
}

}  // namespace nuvri::test
