// e-Okul's staged absences merged into the stored day strings, on the insurance engine's test
// school: the merge and typed-cell rules, the listing (nothing written, locked month refused,
// a number with leading zeros meeting its rows), the save (codes routed by colour or into the
// workplace string, the insurance rows as the engine computes them) and the first month of a
// mid-month school year.
#include "tests/attendance/DevamTestOrtami.h"

#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "eokul/aktarim/DevamsizlikAktarimi.h"
#include "eokul/aktarim/frmInternetDevamsizlikAktar.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>

#include <array>

namespace nuvri::test {
namespace {

using namespace nuvri::eokul;

QString gunde(int gun, QChar c)
{
    QString s(31, u' ');
    s[gun - 1] = c;
    return s;
}

TEST(EOkulDevamKurallari, BirlestirmeKurallari)
{
    struct Durum {
        char16_t sabah, ogle, kayitli;
        bool eskiSil;
        char16_t sonuc;
    };
    const Durum durumlar[] = {
        {u'D', u' ', u' ', false, u'X'}, {u' ', u'C', u' ', false, u'X'},
        {u'x', u' ', u'R', false, u'X'}, {u'D', u'R', u' ', false, u'X'},
        {u'd', u'y', u' ', false, u'X'}, {u'c', u'Y', u' ', false, u'X'},
        {u'd', u' ', u'S', false, u'S'}, // half a day alone keeps the stored code
        {u'H', u' ', u' ', false, u'R'}, // e-Okul's report letter
        {u'h', u'd', u'İ', false, u'İ'}, // a small h is a small r: nothing of its own
        {u'R', u'I', u' ', false, u'R'}, {u'I', u'S', u' ', false, u'İ'},
        {u'İ', u' ', u' ', false, u'İ'}, {u'S', u'K', u' ', false, u'S'},
        {u'F', u'K', u'X', false, u'X'}, // F is tested before K: the stored code stays
        {u' ', u'K', u' ', false, u'K'}, {u'z', u' ', u'R', false, u'R'},
        {u' ', u' ', u'X', true, u' '}, // cancelled: a day e-Okul leaves blank is empty
        {u'F', u' ', u'X', true, u' '},  {u' ', u' ', u'X', false, u'X'},
    };
    for (const Durum& d : durumlar) {
        const QString sonuc = EOkulDevamBirlestir(gunde(5, d.kayitli), gunde(5, d.sabah),
                                                  gunde(5, d.ogle), d.eskiSil);
        SCOPED_TRACE(std::string(1, char(d.sabah)) + "/" + char(d.ogle) + " " + char(d.kayitli));
        ASSERT_EQ(sonuc.size(), 31);
        EXPECT_EQ(sonuc.at(4), QChar(d.sonuc));
        EXPECT_EQ(QString(sonuc).remove(4, 1).trimmed(), QString());
    }
    // Short or missing strings read as blanks; the stored string keeps its other days.
    EXPECT_EQ(EOkulDevamBirlestir(QStringLiteral("X"), QStringLiteral("  D"), QString(), false),
              QStringLiteral("X X") + QString(28, u' '));
}

TEST(EOkulDevamKurallari, YazilanHucre)
{
    const std::pair<const char16_t*, const char16_t*> durumlar[] = {
        {u"x", u"X"}, {u"r", u"R"}, {u"ı", u"İ"}, {u"i", u"İ"},   {u"I", u"İ"},
        {u"s", u"S"}, {u"k", u"K"}, {u"c", u"C"}, {u" C ", u"C"}, {u"F", u""},
        {u"Y", u""},  {u"XX", u""}, {u"", u""},
    };
    for (const auto& [yazi, beklenen] : durumlar)
        EXPECT_EQ(EOkulGunHucresi(QString::fromUtf16(yazi)), QString::fromUtf16(beklenen))
            << QString::fromUtf16(yazi).toStdString();
}

class EOkulDevamTesti : public DevamTestOrtami {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        isletmeGunuEkle(QStringLiteral("ÇCP"), QStringLiteral("0011100"));
        m_a = kisi(QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                   QStringLiteral("11111111110"));
        m_a.gunKodu = QStringLiteral("ÇCP");
        m_b = kisi(QStringLiteral("102"), QStringLiteral("Bora"), QStringLiteral("Tan"),
                   QStringLiteral("22222222220"));
        m_b.gunKodu = QStringLiteral("ÇCP");
        ogrenciEkle(m_a);
        ogrenciEkle(m_b);
        // Stored: Ayşe absent on Tuesday the 12th, a report on Thursday the 14th.
        devamYaz(m_a, 2024, 3, QString(),
                 gunler({{12, QStringLiteral("X")}, {14, QStringLiteral("R")}}));
        // e-Okul: Ayşe absent Monday the 4th (a school day) and, in two halves, Wednesday the
        // 6th (a workplace day), a report ("H") on Thursday the 14th in the morning only.
        QString sabah = gunde(4, u'D');
        sabah[5] = u'd';
        sabah[13] = u'H';
        asamaYaz(m_a.tc, 2024, 3, sabah, gunde(6, u'y'));
        // Another month of e-Okul for Bora: nothing of it reaches March.
        asamaYaz(m_b.tc, 2024, 2, gunde(5, u'D'), QString());
    }

    void asamaYaz(const QString& tc, int y, int a, const QString& sabah, const QString& ogle)
    {
        sql(QStringLiteral("INSERT INTO EOkulDevam (D_Ogr_Numarasi, D_Ogr_Adi, D_OGR_SOYADI, "
                           "D_Sabah, D_Ogle, D_YIL, D_AY, D_Ogr_MernisNo) VALUES "
                           "('1', 'a', 'b', ?, ?, ?, ?, ?)"),
            {sabah, ogle, y, a, tc});
    }

    const EOkulDevamSatiri* satiri(const EOkulDevamListesi& l, const QString& no)
    {
        for (const EOkulDevamSatiri& s : l.satirlar)
            if (s.ogrenci.numara == no)
                return &s;
        return nullptr;
    }

    std::vector<EOkulKayitSatiri> kayitSatirlari(const EOkulDevamListesi& l)
    {
        std::vector<EOkulKayitSatiri> sonuc;
        for (const EOkulDevamSatiri& s : l.satirlar)
            sonuc.push_back({s.ogrenci, s.geldi, s.kodlar, s.renkler});
        return sonuc;
    }

    QByteArray dosyaOzeti()
    {
        QFile f(YilVeritabaniYolu());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    OgrenciTanimi m_a, m_b;
};

TEST_F(EOkulDevamTesti, ListelemeBirlestirirVeHicbirSeyYazmaz)
{
    const QByteArray once = dosyaOzeti();
    const EOkulDevamListesi l = EOkulDevamsizliklariniListele(false);
    EXPECT_EQ(dosyaOzeti(), once);
    ASSERT_TRUE(l.red.isEmpty());
    ASSERT_EQ(l.satirlar.size(), 2u);
    const EOkulDevamSatiri* a = satiri(l, QStringLiteral("0042"));
    ASSERT_NE(a, nullptr);
    // The number with its leading zeros met its stored row: the 12th and the 14th.
    EXPECT_EQ(a->kodlar[12], QStringLiteral("X"));
    EXPECT_EQ(a->kodlar[14], QStringLiteral("R"));
    EXPECT_EQ(a->kodlar[4], QStringLiteral("X"));
    EXPECT_EQ(a->kodlar[6], QStringLiteral("X"));
    EXPECT_EQ(a->kodlar[5], QString());
    EXPECT_EQ(a->renkler[4], GunRengi::Okul);
    EXPECT_EQ(a->renkler[6], GunRengi::Isletme);
    EXPECT_EQ(a->renkler[2], GunRengi::Gri); // Saturday
    EXPECT_GT(a->sgk.devamsizlik, 0);
    const EOkulDevamSatiri* b = satiri(l, QStringLiteral("102"));
    ASSERT_NE(b, nullptr);
    for (int i = 1; i <= 31; ++i)
        EXPECT_EQ(b->kodlar[i], QString()) << i;

    // Cancelling the stored codes: only e-Okul's remain.
    const EOkulDevamListesi yeni = EOkulDevamsizliklariniListele(true);
    a = satiri(yeni, QStringLiteral("0042"));
    EXPECT_EQ(a->kodlar[12], QString());
    EXPECT_EQ(a->kodlar[14], QStringLiteral("R"));
}

// The listing hands the engine each student's row as it read it with the students. The totals
// must be those the engine gives reading every row itself: for the rows it may take (a padded
// number, as stored here) and those it must not (a number stored without its padding, a surname
// with a trailing blank), among students whose dates set their months apart, so that a column
// read otherwise than the engine reads it would show.
TEST_F(EOkulDevamTesti, ListelemeninVerdigiSatirlaMotorAyniToplamlariBulur)
{
    // Each: number, names, TC number, then entry date, exit date and workplace where they differ.
    const std::array<std::array<const char16_t*, 7>, 4> tanimlar{{
        {u"7", u"Cem", u"Ak", u"33333333330", u"15032024", u"", u""},
        {u"8", u"Deniz", u"Su", u"44444444440", u"", u"20032024", u""},
        {u"9", u"Ece", u"Er", u"55555555550", u"", u"", u"GAMA LTD"},
        {u"10", u"Fatma", u"Öz", u"66666666660", u"05032024", u"", u""},
    }};
    for (const auto& t : tanimlar) {
        OgrenciTanimi o = kisi(QString::fromUtf16(t[0]), QString::fromUtf16(t[1]),
                               QString::fromUtf16(t[2]), QString::fromUtf16(t[3]));
        if (*t[4])
            o.giris = QString::fromUtf16(t[4]);
        o.cikis = QString::fromUtf16(t[5]);
        if (*t[6])
            o.isyeri = QString::fromUtf16(t[6]);
        o.gunKodu = QStringLiteral("ÇCP");
        ogrenciEkle(o);
        devamYaz(o, 2024, 3, gunler({{21, QStringLiteral("X")}}),
                 gunler({{19, QStringLiteral("R")}}));
    }
    // Ece's number stored without its padding, Fatma's surname with a trailing blank.
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Numarasi = '9' "
                       "WHERE Ogr_Mernis = '55555555550'"));
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Soyadi = 'Öz ' "
                       "WHERE Ogr_Mernis = '66666666660'"));

    const EOkulDevamListesi l = EOkulDevamsizliklariniListele(false);
    ASSERT_EQ(l.satirlar.size(), 6u);
    QStringList gorulen;
    for (const EOkulDevamSatiri& r : l.satirlar) {
        SgkAyToplamlari beklenen;
        {
            db::Transaction deneme(ogrenciDb());
            beklenen = OgrenciSgkAyiniYenile(r.ogrenci, true);
        }
        SCOPED_TRACE(r.ogrenci.numara.toStdString());
        EXPECT_EQ(r.sgk.sgkGunu, beklenen.sgkGunu);
        EXPECT_EQ(r.sgk.eksikGun, beklenen.eksikGun);
        EXPECT_EQ(r.sgk.devamsizlik, beklenen.devamsizlik);
        EXPECT_EQ(r.sgk.izin, beklenen.izin);
        EXPECT_EQ(r.sgk.rapor, beklenen.rapor);
        EXPECT_EQ(r.sgk.neden, beklenen.neden);
        gorulen << QStringLiteral("%1/%2").arg(r.sgk.sgkGunu).arg(r.sgk.eksikGun);
    }
    // The students' months differ: the dates the engine took were each student's own.
    gorulen.removeDuplicates();
    EXPECT_GE(gorulen.size(), 4) << gorulen.join(u' ').toStdString();
}

TEST_F(EOkulDevamTesti, KayitRenkleGoreYazarVeMotorlaAyniSonucuVerir)
{
    const EOkulDevamListesi l = EOkulDevamsizliklariniListele(false);
    const EOkulDevamKayitSonucu sonuc = EOkulDevamsizliklariniKaydet(kayitSatirlari(l), false);
    ASSERT_TRUE(sonuc.red.isEmpty() && sonuc.hata.isEmpty()) << sonuc.hata.toStdString();
    EXPECT_EQ(sonuc.kaydedilen, 2);
    const std::optional<DevamSatiri> a = devamSatiri(m_a.no, 2024, 3);
    ASSERT_TRUE(a);
    // The 6th and the 14th are workplace days; the 4th and the 12th school days.
    QString isletme = gunde(6, u'X');
    isletme[13] = u'R';
    EXPECT_EQ(a->isletme, isletme);
    QString okul = gunde(4, u'X');
    okul[11] = u'X';
    EXPECT_EQ(a->okul, okul);
    QString toplam = okul;
    toplam[5] = u'X';
    toplam[13] = u'R';
    EXPECT_EQ(a->toplam, toplam);
    EXPECT_EQ(a->geldimi, QStringLiteral("H"));
    // Bora had no row: now he has one of blanks.
    ASSERT_TRUE(devamSatiri(m_b.no, 2024, 3));

    // The insurance rows are those of the engine run straight on the saved strings.
    const QStringList kaydedilen = sgkSatirlari();
    EXPECT_FALSE(kaydedilen.isEmpty());
    sql(QStringLiteral("DELETE FROM Ogrenci_SGK"));
    hesapla(m_a);
    hesapla(m_b);
    EXPECT_EQ(sgkSatirlari(), kaydedilen);

    // In workplace mode every code goes into the workplace string.
    EOkulDevamsizliklariniKaydet(kayitSatirlari(EOkulDevamsizliklariniListele(false)), true);
    const std::optional<DevamSatiri> isl = devamSatiri(m_a.no, 2024, 3);
    EXPECT_EQ(isl->isletme, toplam);
    EXPECT_EQ(isl->okul, QString(31, u' '));
}

TEST_F(EOkulDevamTesti, DurdurulanKayitOncekiOgrencileriTutarSonrakileriYazmaz)
{
    const EOkulDevamListesi l = EOkulDevamsizliklariniListele(false);
    const std::vector<EOkulKayitSatiri> satirlar = kayitSatirlari(l);
    ASSERT_EQ(satirlar.size(), 2u);
    const QString ikinci = satirlar[1].ogrenci.numara.trimmed();
    const auto dokum = [](const std::optional<DevamSatiri>& d) {
        return d ? d->okul + u'|' + d->isletme + u'|' + d->toplam : QString();
    };
    const QString ikincininOncesi = dokum(devamSatiri(ikinci, 2024, 3));
    const EOkulDevamKayitSonucu sonuc =
        EOkulDevamsizliklariniKaydet(satirlar, false, [](int sira, int toplam) {
            EXPECT_EQ(toplam, 2);
            return sira < 2;
        });
    EXPECT_TRUE(sonuc.durduruldu);
    EXPECT_EQ(sonuc.kaydedilen, 1);
    EXPECT_TRUE(devamSatiri(satirlar[0].ogrenci.numara.trimmed(), 2024, 3));
    EXPECT_EQ(dokum(devamSatiri(ikinci, 2024, 3)), ikincininOncesi);
}

TEST_F(EOkulDevamTesti, KilitliAyReddedilir)
{
    ayiKilitle(2024, 3);
    const EOkulDevamListesi l = EOkulDevamsizliklariniListele(false);
    EXPECT_TRUE(l.red.startsWith(QStringLiteral("SEÇTİĞİNİZ AY KİLİTLİ.")));
    EXPECT_TRUE(l.satirlar.empty());
    const QStringList once = dokum(QStringLiteral("Ogrenci_Devamsizlik"));
    EOkulKayitSatiri s;
    s.ogrenci.numara = m_a.no;
    s.kodlar[3] = QStringLiteral("X");
    EXPECT_FALSE(EOkulDevamsizliklariniKaydet({s}, false).red.isEmpty());
    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), once);

    frmInternetDevamsizlikAktar pencere;
    EXPECT_EQ(pencere.sprOgrenci()->maxRows(), 0);
    ASSERT_FALSE(m_dialoglar.messages().isEmpty());
    EXPECT_EQ(m_dialoglar.messages().last().message.title, QStringLiteral("Uyarı"));
}

TEST_F(EOkulDevamTesti, OndortGunlukIlkAyYalnizIlkOnDortGunuYazar)
{
    onbestenOnDorde(true);
    calismaAyi(2023, 9);
    asamaYaz(m_b.tc, 2023, 9, gunde(4, u'D').replace(19, 1, u'D'), QString());
    const EOkulDevamListesi l = EOkulDevamsizliklariniListele(false);
    const EOkulDevamSatiri* b = satiri(l, QStringLiteral("102"));
    ASSERT_NE(b, nullptr);
    for (int i = 1; i <= 17; ++i)
        EXPECT_EQ(b->renkler[i], GunRengi::Gri) << i;
    EXPECT_EQ(b->kodlar[17 + 4], QStringLiteral("X"));
    EOkulDevamsizliklariniKaydet(kayitSatirlari(l), false);
    // Only days 1 to 14 of September are written: the 20th stays out.
    const std::optional<DevamSatiri> eylul = devamSatiri(m_b.no, 2023, 9);
    ASSERT_TRUE(eylul);
    EXPECT_EQ(eylul->toplam, gunde(4, u'X'));
}

TEST_F(EOkulDevamTesti, PencereListelerVeYazilanHucreyiDuzeltir)
{
    frmInternetDevamsizlikAktar pencere;
    grid::SpreadGrid& g = *pencere.sprOgrenci();
    ASSERT_EQ(g.maxRows(), 2);
    // By the stored, right-aligned number: 102 before 0042.
    EXPECT_EQ(g.text(1, frmInternetDevamsizlikAktar::NoSutunu), QStringLiteral("102"));
    EXPECT_EQ(g.text(2, frmInternetDevamsizlikAktar::NoSutunu), QStringLiteral("0042"));
    EXPECT_EQ(g.text(2, frmInternetDevamsizlikAktar::IlkGunSutunu + 3), QStringLiteral("X"));
    EXPECT_EQ(pencere.LBL_OGRENCI_SAYISI()->text(), QStringLiteral("2"));
    g.setText(1, frmInternetDevamsizlikAktar::IlkGunSutunu + 4, QStringLiteral("ı"));
    pencere.GunHucresiDegisti(1, frmInternetDevamsizlikAktar::IlkGunSutunu + 4);
    EXPECT_EQ(g.text(1, frmInternetDevamsizlikAktar::IlkGunSutunu + 4), QStringLiteral("İ"));
    g.setText(1, frmInternetDevamsizlikAktar::IlkGunSutunu + 4, QStringLiteral("F"));
    pencere.GunHucresiDegisti(1, frmInternetDevamsizlikAktar::IlkGunSutunu + 4);
    EXPECT_EQ(g.text(1, frmInternetDevamsizlikAktar::IlkGunSutunu + 4), QString());

    oturum().gYazmaHakki = false;
    const QStringList once = dokum(QStringLiteral("Ogrenci_Devamsizlik"));
    pencere.Kaydet();
    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), once);
}

// Two clerks: the staged attendance was listed with March open, and another clerk, on a
// computer of his own, locks March before the save. The save reads the lock inside each
// student's transaction: nothing of March is written, the month is named with how many students
// were brought in, and the list is emptied as a locked month's listing is. With nobody locking
// the same save stores both students.
class EOkulDevamBaskaKatip : public EOkulDevamTesti, public ::testing::WithParamInterface<bool> {};

TEST_P(EOkulDevamBaskaKatip, KayitBaskaKatibinSonradanKilitledigiAyaHicbirSeyYazmaz)
{
    const bool kilitlenir = GetParam();
    frmInternetDevamsizlikAktar pencere;
    ASSERT_EQ(pencere.sprOgrenci()->maxRows(), 2);
    const QStringList once = devamVeSgk();
    m_dialoglar.clear();
    if (kilitlenir)
        BaskaKatipAyiKilitler(2024, 3);
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    pencere.Kaydet();

    if (!kilitlenir) {
        EXPECT_EQ(devamSatiri(m_a.no, 2024, 3)->okul.at(3), u'X') << "e-Okul's absence of the 4th";
        EXPECT_EQ(pencere.sprOgrenci()->maxRows(), 2);
        EXPECT_EQ(m_dialoglar.messages().size(), 1) << "the question alone";
        EXPECT_EQ(donemAyTablosu().gAyKilit[7], 0);
        return;
    }
    aktarimHicbirOgrenciyiYazmadi(once);
    EXPECT_EQ(pencere.sprOgrenci()->maxRows(), 0);
    EXPECT_EQ(pencere.LBL_OGRENCI_SAYISI()->text(), QStringLiteral("0"));
    EXPECT_NE(donemAyTablosu().gAyKilit[7], 0);
    // Listed again, the month is the locked month it is.
    pencere.Listele();
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(
        QStringLiteral("SEÇTİĞİNİZ AY KİLİTLİ.")));
    EXPECT_EQ(pencere.sprOgrenci()->maxRows(), 0);
}

INSTANTIATE_TEST_SUITE_P(, EOkulDevamBaskaKatip, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Kilitlenir" : "KimseKilitlemez");
                         });

// A listing that meets the month locked since (its recompute reads the lock) is refused with
// the month named, and leaves the year database as it was.
TEST_F(EOkulDevamTesti, ListelemeBaskaKatibinKilitledigiAyiAdlandirirVeHicbirSeyYazmaz)
{
    frmInternetDevamsizlikAktar pencere;
    ASSERT_EQ(pencere.sprOgrenci()->maxRows(), 2);
    BaskaKatipAyiKilitler(2024, 3);
    const QByteArray once = dosyaOzeti();
    pencere.Listele();
    ASSERT_FALSE(m_dialoglar.messages().isEmpty());
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, martKilitlendiMesaji());
    EXPECT_EQ(pencere.sprOgrenci()->maxRows(), 0);
    EXPECT_NE(donemAyTablosu().gAyKilit[7], 0);
    EXPECT_EQ(dosyaOzeti(), once);
}

} // namespace
} // namespace nuvri::test
