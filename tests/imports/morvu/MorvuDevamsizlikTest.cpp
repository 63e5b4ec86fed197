// The Morvu absence import on the insurance engine's test school: Morvu's month positions and
// day codes, the listing (refusals, colours, locked rows, nothing written), typed cells, and
// the save: the three strings, the insurance rows as the engine computes them, a locked or
// changed month refused, and a failing student stopping the save.
#include "tests/attendance/DevamTestOrtami.h"

#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/morvu/Frm_Morvu_Devamsizlik_Al.h"
#include "imports/morvu/MorvuDevamsizlikAktarimi.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/imports/morvu/MorvuTestVerisi.h"

#include <QLabel>

#include <memory>

namespace nuvri::test {
namespace {

using namespace nuvri::morvu;
using Izgara = Frm_Morvu_Devamsizlik_Al;

TEST(MorvuGunleri, AySirasiOkulYilininSirasidir)
{
    const int beklenen[13] = {0, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4};
    for (int ay = 1; ay <= 12; ++ay)
        EXPECT_EQ(MorvuAySirasi(ay), beklenen[ay]) << ay;
}

TEST(MorvuGunleri, GunKodlariKuralKural)
{
    struct Durum {
        const char16_t* sabah;
        const char16_t* ogle;
        QChar kod;
    };
    const Durum durumlar[] = {
        {u"d", u" ", u'Y'}, {u" ", u"y", u'Y'}, {u"d", u"d", u'X'}, {u"c", u"Y", u'X'},
        {u"D", u" ", u'X'}, {u" ", u"C", u'X'}, {u"D", u"R", u'X'}, {u"d", u"R", u'Y'},
        {u"R", u"İ", u'R'}, {u"r", u" ", u'r'}, {u"I", u" ", u'İ'}, {u"İ", u"S", u'İ'},
        {u"ı", u" ", u'i'}, {u"i", u"F", u'i'}, {u"S", u"F", u'S'}, {u" ", u"F", u'F'},
        {u"K", u" ", u'K'}, {u"x", u"z", u' '}, {u"k", u"s", u' '}, {u" ", u" ", u' '},
    };
    for (const Durum& d : durumlar) {
        const QString sabah = morvuYili(3, {{5, QString::fromUtf16(d.sabah).at(0)}});
        const QString ogle = morvuYili(3, {{5, QString::fromUtf16(d.ogle).at(0)}});
        const QString ay = MorvuGunKodlari(3, sabah, ogle);
        SCOPED_TRACE(QString::fromUtf16(d.sabah).toStdString() + "/" +
                     QString::fromUtf16(d.ogle).toStdString());
        ASSERT_EQ(ay.size(), 31);
        EXPECT_EQ(ay.at(4), d.kod);
        EXPECT_EQ(QString(ay).remove(4, 1).trimmed(), QString());
    }
    // October is the second month: characters 32 to 62.
    QString sabah(372, u' ');
    sabah[31] = u'D';
    sabah[61] = u'R';
    sabah[30] = u'S';
    sabah[62] = u'F';
    const QString ekim = MorvuGunKodlari(MorvuAySirasi(10), sabah, QString());
    EXPECT_EQ(ekim, QStringLiteral("X") + QString(29, u' ') + QStringLiteral("R"));
    // Texts shorter than the month read as blanks.
    EXPECT_EQ(MorvuGunKodlari(12, QStringLiteral("DDD"), QString()), QString(31, u' '));
}

TEST(MorvuGunleri, YazilanHucreNormalBicimineDoner)
{
    const std::pair<const char16_t*, const char16_t*> durumlar[] = {
        {u"x", u"X"}, {u"X", u"X"}, {u"y", u"Y"},   {u"r", u"R"}, {u"ı", u"İ"}, {u"i", u"İ"},
        {u"I", u"İ"}, {u"İ", u"İ"}, {u"s", u"S"},   {u"f", u"F"}, {u"k", u"K"}, {u"Z", u""},
        {u"C", u""},  {u"XX", u""}, {u" x ", u"X"}, {u"", u""},
    };
    for (const auto& [yazi, beklenen] : durumlar)
        EXPECT_EQ(MorvuGunHucresi(QString::fromUtf16(yazi)), QString::fromUtf16(beklenen))
            << QString::fromUtf16(yazi).toStdString();
}

class MorvuDevamsizlikTesti : public DevamTestOrtami {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        isletmeGunuEkle(QStringLiteral("ÇCP"), QStringLiteral("0011100"));
        m_a = kisi(QStringLiteral("101"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                   QStringLiteral("11111111110"));
        m_a.gunKodu = QStringLiteral("ÇCP");
        m_b = kisi(QStringLiteral("102"), QStringLiteral("Bora"), QStringLiteral("Tan"),
                   QStringLiteral("22222222220"));
        m_b.gunKodu = QStringLiteral("ÇCP");
        m_c = kisi(QStringLiteral("103"), QStringLiteral("Cem"), QStringLiteral("Ak"),
                   QStringLiteral("33333333330"));
        for (const OgrenciTanimi& o : {m_a, m_b, m_c})
            ogrenciEkle(o);
        // Stored before the import: a day of absence for Ayşe.
        devamYaz(m_a, 2024, 3, QString(), gunler({{12, QStringLiteral("X")}}));

        m_morvu = m_klasor.file(QStringLiteral("Morvu"));
        morvuStartupYaz(m_morvu,
                        {{5, QStringLiteral("Atatürk MTAL"), QStringLiteral("2023-2024")}});
        const int mart = MorvuAySirasi(3);
        const int haziran = MorvuAySirasi(6);
        // Ayşe: Monday the 4th a half day (Y), Wednesday the 6th a whole day (X, a workplace
        // day), Friday the 8th a report; June the 3rd absent. Bora: a report on Saturday the
        // 2nd. Cem: not in Morvu's attendance. 999 is not a student of the year.
        m_dosya =
            morvuOgrenciDosyasiYaz(m_morvu, 5, QStringLiteral("2023-2024"),
                                   {{101, {{QStringLiteral("ogr_sinif"), QStringLiteral("11A")}}},
                                    {102, {{QStringLiteral("ogr_sinif"), QStringLiteral("11A")}}},
                                    {103, {{QStringLiteral("ogr_sinif"), QStringLiteral("11B")}}},
                                    {999, {{QStringLiteral("ogr_sinif"), QStringLiteral("11A")}}}},
                                   {{101,
                                     morvuYili(mart, {{4, u'd'}, {6, u'D'}, {8, u'R'}})
                                         .replace((haziran - 1) * 31 + 2, 1, u'D'),
                                     morvuYili(mart, {{6, u'd'}})},
                                    {102, morvuYili(mart, {{2, u'R'}}), QString(372, u' ')},
                                    {999, morvuYili(mart, {{4, u'D'}}), QString()}});
    }

    std::unique_ptr<Frm_Morvu_Devamsizlik_Al> pencere()
    {
        auto p = std::make_unique<Frm_Morvu_Devamsizlik_Al>();
        p->TxtPath_Change(m_morvu);
        return p;
    }

    // The day cells of a row as one text: the code or "." for an empty cell.
    static QString gunMetni(const grid::SpreadGrid& g, int satir, int gunSayisi)
    {
        QString t;
        for (int d = 1; d <= gunSayisi; ++d) {
            const QString k = g.text(satir, Izgara::IlkGunSutunu + d - 1);
            t += k.isEmpty() ? QStringLiteral(".") : k;
        }
        return t;
    }

    void kaydet(Frm_Morvu_Devamsizlik_Al& p)
    {
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        p.CmdKaydet_Click();
    }

    OgrenciTanimi m_a, m_b, m_c;
    QString m_morvu;
    QString m_dosya;
    CozucuKapsami m_cozucu;
};

TEST_F(MorvuDevamsizlikTesti, ListeGunleriRenkleriVeKilitliSatiriGosterirVeHicbirSeyYazmaz)
{
    sql(QStringLiteral(
            "UPDATE Ogrenci_Devamsizlik SET D_Devamsizlik_Geldimi = 'E' WHERE D_OgrNo = ?"),
        {noktasiz(m_a.no)});
    const QByteArray once = dosyaOku(YilVeritabaniYolu());
    auto p = pencere();
    EXPECT_EQ(p->LBL_YIL_AY()->text(), QStringLiteral("2024/Mart"));
    p->CmdGoster_Click();
    EXPECT_EQ(dosyaOku(YilVeritabaniYolu()), once);

    grid::SpreadGrid& g = *p->SPR_OGRENCILER();
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, Izgara::NoSutunu), QStringLiteral("101"));
    EXPECT_EQ(g.text(1, Izgara::AdSoyadSutunu), QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(g.text(1, Izgara::SinifSutunu), QStringLiteral("11-A"));
    EXPECT_EQ(g.text(1, Izgara::DesenSutunu), QStringLiteral("0011100"));
    EXPECT_EQ(g.text(1, Izgara::TcSutunu), QStringLiteral("11111111110"));
    EXPECT_EQ(g.text(1, Izgara::GeldiSutunu), QStringLiteral("1"));
    EXPECT_EQ(g.text(3, Izgara::GeldiSutunu), QStringLiteral("0"));
    // The totals of the month as stored, in dark red until a save.
    EXPECT_FALSE(g.text(1, Izgara::SgkGunSutunu).isEmpty());
    EXPECT_EQ(g.cellForeColor(1, Izgara::DvSutunu), QColor(192, 0, 0));

    EXPECT_EQ(gunMetni(g, 1, 31), QStringLiteral("...Y.X.R......................."));
    EXPECT_EQ(gunMetni(g, 3, 31), QString(31, u'.'));
    const auto renk = [&](int satir, int gun) {
        return g.cellBackColor(satir, Izgara::IlkGunSutunu + gun - 1);
    };
    EXPECT_EQ(renk(1, 2), GunRengiRenk(GunRengi::Gri));     // Saturday
    EXPECT_EQ(renk(1, 4), GunRengiRenk(GunRengi::Okul));    // Monday
    EXPECT_EQ(renk(1, 6), GunRengiRenk(GunRengi::Isletme)); // Wednesday to Friday
    EXPECT_EQ(renk(1, 8), GunRengiRenk(GunRengi::Isletme));
    EXPECT_EQ(renk(1, 9), GunRengiRenk(GunRengi::Gri));
    EXPECT_EQ(renk(3, 6), GunRengiRenk(GunRengi::Okul)); // Cem has no workplace days
    EXPECT_FALSE(g.isLocked(1, Izgara::IlkGunSutunu + 3));
    EXPECT_TRUE(g.isLocked(1, Izgara::IlkGunSutunu + 1));

    // Bora's report lies on a Saturday: red, and his whole row locked.
    EXPECT_EQ(g.text(2, Izgara::IlkGunSutunu + 1), QStringLiteral("R"));
    EXPECT_EQ(g.cellForeColor(2, Izgara::IlkGunSutunu + 1), QColor(192, 0, 0));
    EXPECT_EQ(g.cellForeColor(2, Izgara::NoSutunu), QColor(192, 0, 0));
    EXPECT_TRUE(g.isLocked(2, Izgara::IlkGunSutunu + 3));
    EXPECT_TRUE(g.isLocked(2, Izgara::GeldiSutunu));
    EXPECT_FALSE(g.isLocked(1, Izgara::GeldiSutunu));
}

TEST_F(MorvuDevamsizlikTesti, KayitUcDiziyiYazarVeSgkMotorunDogrudanHesabinaEsittir)
{
    auto p = pencere();
    p->CmdGoster_Click();
    grid::SpreadGrid& g = *p->SPR_OGRENCILER();
    // The clerk types: Tuesday the 5th "ı" (İ), Thursday the 7th "Z" (cleared), the arrival flag.
    const int sali = Izgara::IlkGunSutunu + 4;
    g.setText(3, sali, QStringLiteral("ı"));
    Q_EMIT g.cellChanged(3, sali);
    EXPECT_EQ(g.text(3, sali), QStringLiteral("İ"));
    g.setText(1, Izgara::IlkGunSutunu + 6, QStringLiteral("Z"));
    Q_EMIT g.cellChanged(1, Izgara::IlkGunSutunu + 6);
    EXPECT_EQ(g.text(1, Izgara::IlkGunSutunu + 6), QString());
    g.setText(1, Izgara::GeldiSutunu, QStringLiteral("1"));

    kaydet(*p);
    EXPECT_EQ(p->LBL_ACIKLAMA()->text(),
              QStringLiteral("Öğrencilerin Nuvri Programına Aktarma İşlemi Tamamlandı..."));

    const auto a = devamSatiri(m_a.no, 2024, 3);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->isletme, gunler({{6, QStringLiteral("X")}, {8, QStringLiteral("R")}}));
    EXPECT_EQ(a->okul, gunler({{4, QStringLiteral("Y")}}));
    EXPECT_EQ(
        a->toplam,
        gunler({{4, QStringLiteral("Y")}, {6, QStringLiteral("X")}, {8, QStringLiteral("R")}}));
    EXPECT_EQ(a->geldimi, QStringLiteral("E"));
    // The holiday's report is kept, in the school string.
    const auto b = devamSatiri(m_b.no, 2024, 3);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->okul, gunler({{2, QStringLiteral("R")}}));
    EXPECT_EQ(b->isletme, QString(31, u' '));
    EXPECT_EQ(b->geldimi, QStringLiteral("H"));
    const auto c = devamSatiri(m_c.no, 2024, 3);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->okul, gunler({{5, QStringLiteral("İ")}}));
    EXPECT_EQ(c->adi, QStringLiteral("Cem"));

    const QStringList kaydedilen = sgkSatirlari();
    EXPECT_FALSE(kaydedilen.isEmpty());
    EXPECT_EQ(
        g.text(1, Izgara::SgkGunSutunu),
        deger(QStringLiteral("SELECT SGK_GUNU FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ?"), {m_a.tc})
            .toString());
    sql(QStringLiteral("DELETE FROM Ogrenci_SGK"));
    for (const OgrenciTanimi& o : {m_a, m_b, m_c})
        hesapla(o);
    EXPECT_EQ(sgkSatirlari(), kaydedilen);
}

TEST_F(MorvuDevamsizlikTesti, HaziranListelenirTemmuzHaziranMesajiylaReddedilir)
{
    calismaAyi(2024, 6);
    auto p = pencere();
    p->CmdGoster_Click();
    ASSERT_EQ(p->SPR_OGRENCILER()->maxRows(), 3);
    EXPECT_EQ(p->SPR_OGRENCILER()->text(1, Izgara::IlkGunSutunu + 2), QStringLiteral("X"));

    calismaAyi(2024, 7);
    p->CmdGoster_Click();
    EXPECT_EQ(p->LBL_YIL_AY()->text(), QStringLiteral("2024/Temmuz"));
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, MorvuHaziranSonrasiMesaji(2024));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_EQ(p->SPR_OGRENCILER()->maxRows(), 0);
}

TEST_F(MorvuDevamsizlikTesti, KilitliAyReddedilirSonrakiKayitHicbirSeyDegistirmez)
{
    auto p = pencere();
    p->CmdGoster_Click();
    ASSERT_EQ(p->SPR_OGRENCILER()->maxRows(), 3);
    const QStringList devam = dokum(QStringLiteral("Ogrenci_Devamsizlik"));
    const QStringList sgk = sgkSatirlari();

    // Without the write right nothing is asked or written.
    oturum().gYazmaHakki = false;
    p->CmdKaydet_Click();
    EXPECT_EQ(
        m_dialoglar.lastMessage().message.text,
        QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), devam);
    oturum().gYazmaHakki = true;

    // Locked after the listing: the save refuses with the listing's message.
    ayiKilitle(2024, 3);
    p->CmdKaydet_Click();
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, MorvuKilitliAyMesaji());
    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), devam);

    // Listing the locked month is refused and leaves nothing to save.
    p->CmdGoster_Click();
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, MorvuKilitliAyMesaji());
    EXPECT_EQ(p->SPR_OGRENCILER()->maxRows(), 0);
    const int mesajlar = int(m_dialoglar.messages().size());
    p->CmdKaydet_Click();
    EXPECT_EQ(int(m_dialoglar.messages().size()), mesajlar);
    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), devam);
    EXPECT_EQ(sgkSatirlari(), sgk);
}

TEST_F(MorvuDevamsizlikTesti, KayitYalnizcaListelenenAyaYazar)
{
    auto p = pencere();
    p->CmdGoster_Click();
    ASSERT_EQ(p->SPR_OGRENCILER()->maxRows(), 3);
    const QStringList devam = dokum(QStringLiteral("Ogrenci_Devamsizlik"));
    calismaAyi(2024, 4);
    kaydet(*p);
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("2024/Mart")));
    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), devam);

    // A month choice that is refused empties the grid: March's codes cannot reach April.
    ayiKilitle(2024, 4);
    p->CmdGoster_Click();
    EXPECT_EQ(p->SPR_OGRENCILER()->maxRows(), 0);
}

TEST_F(MorvuDevamsizlikTesti, KayitIlkHatadaDururVeOgrenciyiAdlandirir)
{
    sql(QStringLiteral(
        "CREATE TRIGGER engel BEFORE INSERT ON Ogrenci_Devamsizlik WHEN NEW.D_OgrNo = '       102' "
        "BEGIN SELECT RAISE(ABORT, 'engellendi'); END"));
    auto p = pencere();
    p->CmdGoster_Click();
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    m_dialoglar.queueAnswer(ui::Answer::Ok);
    p->CmdKaydet_Click();
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Genel HATA"));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("102 Bora Tan")));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("OGRENCI_KAYDET")));
    ASSERT_TRUE(devamSatiri(m_a.no, 2024, 3));
    EXPECT_EQ(devamSatiri(m_a.no, 2024, 3)->toplam.trimmed(), QStringLiteral("Y X R"));
    EXPECT_FALSE(devamSatiri(m_b.no, 2024, 3));
    EXPECT_FALSE(devamSatiri(m_c.no, 2024, 3));
}

// The clerk's "İptal" at the second student: each student is saved on his own, so the first
// stays saved and the others are left as they were.
TEST_F(MorvuDevamsizlikTesti, DurdurulanKayitOncekiOgrencileriTutarSonrakileriYazmaz)
{
    auto p = pencere();
    p->CmdGoster_Click();
    m_dialoglar.queueRunStop(2);
    kaydet(*p);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral(
                  "İşlem durduruldu. Önceki 1 öğrencinin devamsızlıkları aktarıldı; bu öğrenci ve "
                  "sonrakiler aktarılmadı."));
    EXPECT_TRUE(m_dialoglar.runWindow());
    EXPECT_TRUE(devamSatiri(m_a.no, 2024, 3));
    EXPECT_FALSE(devamSatiri(m_b.no, 2024, 3));
    EXPECT_FALSE(devamSatiri(m_c.no, 2024, 3));
}

TEST_F(MorvuDevamsizlikTesti, CozucuYokkenHicbirSeyOkunmazYazilmaz)
{
    auto p = pencere();
    p->CmdGoster_Click();
    ASSERT_EQ(p->SPR_OGRENCILER()->maxRows(), 3);
    const QStringList devam = dokum(QStringLiteral("Ogrenci_Devamsizlik"));
    MorvuAlanCozucusunuKaydet(nullptr);
    p->CmdGoster_Click();
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, MorvuCozucuYokMesaji());
    EXPECT_EQ(p->SPR_OGRENCILER()->maxRows(), 0);
    p->CmdKaydet_Click();
    EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), devam);
}

// Two clerks: Morvu's month was listed with March open, and another clerk, on a computer of his
// own, locks March before the save. The save reads the lock inside each student's transaction:
// nothing of March is written, the month is named with how many students were brought in, and
// the list is emptied as a locked month's listing is. With nobody locking the same save stores
// the students.
class MorvuDevamBaskaKatip : public MorvuDevamsizlikTesti,
                             public ::testing::WithParamInterface<bool> {};

TEST_P(MorvuDevamBaskaKatip, KayitBaskaKatibinSonradanKilitledigiAyaHicbirSeyYazmaz)
{
    const bool kilitlenir = GetParam();
    auto p = pencere();
    p->CmdGoster_Click();
    ASSERT_EQ(p->SPR_OGRENCILER()->maxRows(), 3);
    const QStringList once = devamVeSgk();
    m_dialoglar.clear();
    if (kilitlenir)
        BaskaKatipAyiKilitler(2024, 3);
    kaydet(*p);

    if (!kilitlenir) {
        EXPECT_EQ(devamSatiri(m_a.no, 2024, 3)->isletme,
                  gunler({{6, QStringLiteral("X")}, {8, QStringLiteral("R")}}));
        EXPECT_EQ(p->SPR_OGRENCILER()->maxRows(), 3);
        EXPECT_EQ(m_dialoglar.messages().size(), 1) << "the question alone";
        return;
    }
    aktarimHicbirOgrenciyiYazmadi(once);
    EXPECT_EQ(p->SPR_OGRENCILER()->maxRows(), 0);
    // Listed again, the month is the locked month it is; nothing is left to save.
    p->CmdGoster_Click();
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, MorvuKilitliAyMesaji());
    EXPECT_EQ(p->SPR_OGRENCILER()->maxRows(), 0);
}

INSTANTIATE_TEST_SUITE_P(, MorvuDevamBaskaKatip, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Kilitlenir" : "KimseKilitlemez");
                         });

// A listing that meets the month locked since (its recompute reads the lock) is refused with
// the month named and writes nothing.
TEST_F(MorvuDevamsizlikTesti, ListelemeBaskaKatibinKilitledigiAyiAdlandirir)
{
    auto p = pencere();
    const QStringList once = devamVeSgk();
    BaskaKatipAyiKilitler(2024, 3);
    p->CmdGoster_Click();
    ASSERT_FALSE(m_dialoglar.messages().isEmpty());
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, martKilitlendiMesaji());
    EXPECT_EQ(p->SPR_OGRENCILER()->maxRows(), 0);
    EXPECT_EQ(devamVeSgk(), once);
}

} // namespace
} // namespace nuvri::test
