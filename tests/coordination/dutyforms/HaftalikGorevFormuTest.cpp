// The weekly duty form: the default week, the lines per student in both models, the workplaces'
// order, the tracked form of a teacher with lines only, the layout as printed, and the mail run
// that offers only the files it wrote.
#include "tests/support/TestSupport.h"
#include "coordination/dutyforms/HaftalikGorevFormu.h"
#include "coordination/dutyforms/koordinator_ogretmen_haftalik_cizelgesi.h"

#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "settings/teachers/OgretmenFoto.h"
#include "tests/coordination/dutyforms/RehberlikTestOrtami.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/support/IsletmeAdiYazimlari.h"
#include <QMap>

#include <QDir>
#include <QFile>
#include <QDateEdit>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

namespace nuvri::test {
namespace {

class HaftalikGorevFormuTesti : public RehberlikTesti {
protected:
    void SetUp() override
    {
        RehberlikTesti::SetUp();
        koordinator(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Elektrik"), QStringLiteral("ali@okul"));
        koordinator(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Bilişim"), QStringLiteral("can@okul"));
        isletme(QStringLiteral("Alfa"), QString(), QString(), QStringLiteral("Sanayi Cad. 5"));
        // Three students at Alfa: two of Ali, one of Can.
        ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), 2, 1);
        ogrenciler(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Alfa"), 1, 3);
    }

    static HaftalikGorevListesi liste(const QDate& baslangic)
    {
        HaftalikGorevListesi l(db());
        l.OgretmenleriYukle();
        l.Tarih1 = baslangic;
        l.Tarih2 = baslangic.addDays(6);
        return l;
    }
    // The window's date pickers set to the week of 4 March 2024, then "HAZIRLA".
    static void hazirla(koordinator_ogretmen_haftalik_cizelgesi& w)
    {
        w.findChild<QDateEdit*>(QStringLiteral("Tarih1"))->setDate(QDate(2024, 3, 4));
        w.findChild<QDateEdit*>(QStringLiteral("Tarih2"))->setDate(QDate(2024, 3, 10));
        w.LISTE_HAZIRLA();
    }
    static void sadece(HaftalikGorevListesi& l, const QString& ad)
    {
        for (GorevFormuOgretmeni& o : l.ogretmenler)
            o.isaretli = o.adi == ad;
    }
};

TEST(HaftaBasiTest, MondayOfTheWeekWithSundayClosingIt)
{
    EXPECT_EQ(HaftaBasi(QDate(2024, 3, 4)), QDate(2024, 3, 4));   // Monday
    EXPECT_EQ(HaftaBasi(QDate(2024, 3, 7)), QDate(2024, 3, 4));   // Thursday
    EXPECT_EQ(HaftaBasi(QDate(2024, 3, 10)), QDate(2024, 3, 4));  // Sunday
    EXPECT_EQ(HaftaBasi(QDate(2024, 3, 11)), QDate(2024, 3, 11));
}

TEST_F(HaftalikGorevFormuTesti, DatedVisitListsEveryStudentOfTheWorkplaceOnePerLine)
{
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("06.03.2024"),
            QStringLiteral("09:30"), QStringLiteral("11:00"));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Beta"), QStringLiteral("05.03.2024"));  // nobody
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("12.03.2024"));  // next week
    HaftalikGorevListesi l = liste(QDate(2024, 3, 4));
    sadece(l, QStringLiteral("Ali"));
    l.LISTE_HAZIRLA();
    ASSERT_EQ(l.v1.size(), 3u);
    const HaftalikFormSatiri& ilk = l.v1[0];
    EXPECT_EQ(ilk.isletme, QStringLiteral("Alfa"));
    EXPECT_EQ(ilk.tarih, QStringLiteral("06.03.2024"));
    EXPECT_EQ(ilk.gidis, QStringLiteral("09:30"));
    EXPECT_TRUE(ilk.adres.contains(QStringLiteral("Sanayi Cad. 5")));
    QStringList ogrenciler;
    for (const HaftalikFormSatiri& s : l.v1) {
        ogrenciler << s.ogrenci;
        EXPECT_EQ(s.ogretmenAdi + u' ' + s.ogretmenSoyadi, QStringLiteral("Ali Kaya"));
        EXPECT_EQ(s.barkod, ilk.barkod);
        EXPECT_TRUE(s.isaretli);
    }
    EXPECT_EQ(ilk.barkod.size(), 10);
    // Continuation lines carry only the student, the teacher and the barcode.
    EXPECT_TRUE(l.v1[1].isletme.isEmpty() && l.v1[1].tarih.isEmpty() && l.v1[2].gidis.isEmpty());
    EXPECT_EQ(ogrenciler, (QStringList{QStringLiteral("Öğrenci0001 Demir"), QStringLiteral("Öğrenci0002 Demir"),
                                       QStringLiteral("Öğrenci0003 Demir")}));
}

TEST_F(HaftalikGorevFormuTesti, WeeklyModelListsOnlyTheTeachersStudents)
{
    model(GorevModeli::Haftalik);
    takvim();
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
             {QString(), QStringLiteral("110000000000000")});  // Tuesdays
    ogrenciler(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Gama"), 1, 9);
    haftalik(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Gama"),
             {QString(), QStringLiteral("110000000000000")});  // only Can's student there
    HaftalikGorevListesi l = liste(QDate(2025, 3, 3));
    sadece(l, QStringLiteral("Ali"));
    l.LISTE_HAZIRLA();
    ASSERT_EQ(l.v1.size(), 2u);
    EXPECT_EQ(l.v1[0].tarih, QStringLiteral("04.03.2025"));
    EXPECT_FALSE(l.v1[0].gidis.isEmpty());
    EXPECT_EQ(l.v1[0].ogrenci, QStringLiteral("Öğrenci0001 Demir"));
    EXPECT_EQ(l.v1[1].ogrenci, QStringLiteral("Öğrenci0002 Demir"));
}

TEST_F(HaftalikGorevFormuTesti, LayoutPrintsAPageGroupPerTeacher)
{
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("06.03.2024"),
            QStringLiteral("09:30"), QStringLiteral("11:00"));
    ziyaret(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Alfa"), QStringLiteral("07.03.2024"));
    HaftalikGorevListesi l = liste(QDate(2024, 3, 4));
    l.secenekler.barkod = true;
    l.secenekler.yardimci = QStringLiteral("Veli Yardımcı");
    l.LISTE_HAZIRLA();
    ASSERT_EQ(l.v1.size(), 6u);
    const report::Document belge = HaftalikGorevSayfalari(l);
    ASSERT_EQ(belge.pageCount(), 2);
    report::Collector c(QStringLiteral("haftalik"));
    c.append(belge);
    const TempFolder gecici; // its own folder: tests of this file run side by side
    const QString yol = gecici.file(QStringLiteral("haftalik_gorev_formu.pdf"));
    ASSERT_TRUE(c.writePdf(yol));
    const QString metin = pdfText(yol);
    QFile::remove(yol);
    EXPECT_EQ(metin.count(QStringLiteral("HAFTALIK GÖREV FORMU")), 2);
    // The term box left empty: the school year and " / ".
    EXPECT_TRUE(metin.contains(oturum().gDersYili + QStringLiteral(" /")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Alfa / ")));
    EXPECT_TRUE(metin.contains(QStringLiteral("09:30")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Veli Yardımcı")));
    const QString ali = l.v1.front().barkod;
    const QString can = l.v1.back().barkod;
    ASSERT_NE(ali, can);
    // Each page carries its own teacher's barcode.
    const qsizetype aliYeri = metin.indexOf(ali);
    const qsizetype canYeri = metin.indexOf(can);
    ASSERT_GE(aliYeri, 0);
    ASSERT_GE(canYeri, 0);
    EXPECT_LT(aliYeri, metin.indexOf(QStringLiteral("Can Demir")));
    EXPECT_EQ(metin.count(ali), 1);
}

TEST_F(HaftalikGorevFormuTesti, MailRunOffersOnlyTheFilesItWrote)
{
    koordinator(QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("Bilişim"), QStringLiteral("ece@okul"));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("06.03.2024"));
    HaftalikGorevListesi l = liste(QDate(2024, 3, 4));
    ASSERT_TRUE(QDir().mkpath(EPostaKlasoru()));
    // Can is unticked and has last month's monthly form under the shared name.
    GorevFormuOgretmeni& can = l.ogretmenler[1];
    ASSERT_EQ(can.adi, QStringLiteral("Can"));
    can.isaretli = false;
    {
        QFile eski(can.pdfYolu);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("aylik");
    }
    const GorevFormuPostaSonucu sonuc = HaftalikGorevPdfleriniYaz(l);
    EXPECT_TRUE(sonuc.hatalar.isEmpty());
    ASSERT_EQ(sonuc.postalar.size(), 1);
    EXPECT_EQ(sonuc.postalar.at(0).adres, QStringLiteral("ali@okul"));
    EXPECT_EQ(sonuc.postalar.at(0).konu, QStringLiteral("Haftalık Görev Formu"));
    EXPECT_TRUE(sonuc.postalar.at(0).dosya.endsWith(QStringLiteral("AliKayaAylikGorevFormu.PDF")));
    // Can's file is left alone and not offered; Ece's empty list gives no file.
    EXPECT_TRUE(QFileInfo::exists(can.pdfYolu));
    EXPECT_FALSE(QFileInfo::exists(l.ogretmenler[2].pdfYolu));
    QFile::remove(can.pdfYolu);
    QFile::remove(l.ogretmenler[0].pdfYolu);
}

TEST_F(HaftalikGorevFormuTesti, WindowShowsTheListFrameAfterPreparing)
{
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("06.03.2024"));
    koordinator_ogretmen_haftalik_cizelgesi w;
    EXPECT_EQ(w.liste().Tarih1, HaftaBasi(QDate::currentDate()));
    auto* tarih1 = w.findChild<QDateEdit*>(QStringLiteral("Tarih1"));
    ASSERT_NE(tarih1, nullptr);
    tarih1->setDate(QDate(2024, 3, 4));
    w.findChild<QDateEdit*>(QStringLiteral("Tarih2"))->setDate(QDate(2024, 3, 10));
    w.LISTE_HAZIRLA();
    auto* v1 = w.findChild<grid::SpreadGrid*>(QStringLiteral("v1"));
    ASSERT_NE(v1, nullptr);
    EXPECT_EQ(v1->maxRows(), 3);
    EXPECT_EQ(v1->text(1, 4), QStringLiteral("Alfa"));
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("FRA_LISTE"))->isVisibleTo(&w));
}

// A dated visit lists every student of the workplace, whichever letter case his copy of its name
// is typed in; a visit to "İNCE USTA" finds no student at "INCE USTA" and gives no line.
TEST_F(HaftalikGorevFormuTesti, AVisitListsTheStudentsOfEverySpellingOfTheWorkplace)
{
    int no = 10;
    int gun = 5;
    QMap<QString, QStringList> beklenen;
    for (const IsletmeAdiYazimi& y : kAyniIsletmeYazimlari) {
        const QString isletme = QString::fromUtf8(y.kayitli);
        ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), isletme,
                QStringLiteral("%1.03.2024").arg(gun++, 2, 10, QLatin1Char('0')));
        const std::pair<QString, const char*> kopyalar[] = {
            {QStringLiteral("Ali Kaya"), y.kayitli}, {QStringLiteral("Can Demir"), y.yazilan}};
        for (const auto& [ogretmen, kopya] : kopyalar) {
            Ogrenci o;
            o.no = QString::number(++no);
            o.ogretmenAdi = ogretmen.section(u' ', 0, 0);
            o.ogretmenSoyadi = ogretmen.section(u' ', 1, 1);
            o.isletme = QString::fromUtf8(kopya);
            ogrenciYaz(o);
            beklenen[isletme] << o.adi + o.no + QStringLiteral(" Demir");
        }
    }
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QString::fromUtf8(kBaskaIsletme.kayitli),
            QStringLiteral("08.03.2024"));
    ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"),
               QString::fromUtf8(kBaskaIsletme.yazilan), 1, 20);

    HaftalikGorevListesi l = liste(QDate(2024, 3, 4));
    sadece(l, QStringLiteral("Ali"));
    l.LISTE_HAZIRLA();
    // A visit's first line names the workplace; the lines of its further students follow it.
    QMap<QString, QStringList> listelenen;
    QString isletme;
    for (const HaftalikFormSatiri& s : l.v1) {
        if (!s.isletme.isEmpty())
            isletme = s.isletme;
        listelenen[isletme] << s.ogrenci;
    }
    EXPECT_EQ(listelenen, beklenen);
}

// A teacher takes the week's tracked form only when his form has lines: a teacher without a visit
// that week, or whose only visit has no student to list, is not waited for with a form that was
// never printed.
TEST_F(HaftalikGorevFormuTesti, OnlyATeacherWithLinesTakesTheWeeksTrackedForm)
{
    koordinator(QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("Bilişim"));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
            QStringLiteral("06.03.2024"));
    ziyaret(QStringLiteral("Can"), QStringLiteral("Demir"), QStringLiteral("Alfa"),
            QStringLiteral("12.03.2024"));
    ziyaret(QStringLiteral("Ece"), QStringLiteral("Tan"), QStringLiteral("Beta"),
            QStringLiteral("05.03.2024"));
    koordinator_ogretmen_haftalik_cizelgesi w;
    hazirla(w);
    ASSERT_EQ(w.liste().v1.size(), 3u);
    const QStringList formlar = evrakKodlari();
    ASSERT_EQ(formlar.size(), 1);
    EXPECT_EQ(formlar[0].section(u'|', 1, 3), QStringLiteral("Ali|Kaya|"));
    EXPECT_EQ(formlar[0].section(u'|', 0, 0), w.liste().v1.front().barkod);
    for (const HaftalikFormSatiri& s : w.liste().v1)
        EXPECT_EQ(s.barkod, w.liste().v1.front().barkod);
    // Preparing again takes no further form.
    w.LISTE_HAZIRLA();
    EXPECT_EQ(evrakKodlari(), formlar);
}

// A teacher's dated visits are those of both his names: one stored without a surname gets only
// the visits stored without one (blanks aside), never every visit of his first name.
TEST_F(HaftalikGorevFormuTesti, ADatedTeacherWithoutASurnameGetsOnlyHisOwnVisits)
{
    koordinator(QStringLiteral("Ali"), QString(), QStringLiteral("Elektrik"));
    ogrenciler(QStringLiteral("Ali"), QString(), QStringLiteral("Beta"), 1, 20);
    isletme(QStringLiteral("Beta"), QString(), QString(), QStringLiteral("Liman Sk. 2"));
    ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Alfa"), QStringLiteral("05.03.2024"));
    ziyaret(QStringLiteral(" Ali "), QStringLiteral("  "), QStringLiteral("Beta"), QStringLiteral("06.03.2024"));
    db().execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi, "
                                "KG_Gittigi_Tarih) VALUES ('Ali', NULL, 'Beta', '07.03.2024')"));
    struct Durum {
        const char* soyad;
        QStringList tarihler;
    };
    const Durum durumlar[] = {
        {"", {QStringLiteral("06.03.2024"), QStringLiteral("07.03.2024")}},
        {"Kaya", {QStringLiteral("05.03.2024")}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.soyad);
        HaftalikGorevListesi l = liste(QDate(2024, 3, 4));
        for (GorevFormuOgretmeni& o : l.ogretmenler)
            o.isaretli = o.adi == QStringLiteral("Ali") && o.soyadi == QString::fromUtf8(d.soyad);
        l.LISTE_HAZIRLA();
        QStringList tarihler;
        for (const HaftalikFormSatiri& s : l.v1)
            if (!s.tarih.isEmpty())
                tarihler << s.tarih;
        EXPECT_EQ(tarihler, d.tarihler);
    }
}

// The dated model lists a teacher's workplaces in Turkish order, as the table orders them: Ç after
// C, I before İ, Ö after O, Ş after S, Ü after U, whatever order the visits were stored in.
TEST_F(HaftalikGorevFormuTesti, DatedVisitsListTheWorkplacesInTurkishOrder)
{
    const QStringList sirali{
        QStringLiteral("Cem Oto"), QStringLiteral("Çınar Ltd"), QStringLiteral("Ilgaz"),
        QStringLiteral("Irmak"),   QStringLiteral("İnci Kuru"), QStringLiteral("Ordu Un"),
        QStringLiteral("Öztürk"),  QStringLiteral("Sarı Boya"), QStringLiteral("Şahin"),
        QStringLiteral("Uysal"),   QStringLiteral("Ülker"),     QStringLiteral("Zeki Usta")};
    // Stored in the order of their code points, which puts Ç, İ, Ö, Ş and Ü after Z.
    QStringList kayit = sirali;
    std::sort(kayit.begin(), kayit.end());
    ASSERT_NE(kayit, sirali);
    int no = 100;
    for (const QString& isletme : kayit) {
        ziyaret(QStringLiteral("Ali"), QStringLiteral("Kaya"), isletme,
                QStringLiteral("06.03.2024"));
        ogrenciler(QStringLiteral("Ali"), QStringLiteral("Kaya"), isletme, 1, ++no);
    }
    koordinator_ogretmen_haftalik_cizelgesi w;
    hazirla(w);
    auto* v1 = w.findChild<grid::SpreadGrid*>(QStringLiteral("v1"));
    ASSERT_NE(v1, nullptr);
    QStringList listelenen;
    for (int r = 1; r <= v1->maxRows(); ++r)
        listelenen << v1->text(r, 4);
    EXPECT_EQ(listelenen, sirali);
}

}  // namespace
}  // namespace nuvri::test
