// Two clerks with the same students in the grade grid, each in a window of his own on one data
// root: a save keeps the grades the other clerk stored since, refuses the row of a student
// whose grade both changed, and never writes back a student deleted meanwhile.
#include "core/schema/OgrenciSilmeDegistirme.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "students/grades/PuanHesabi.h"
#include "students/grades/puan_bildirim_formu.h"
#include "tests/students/grades/PuanTesti.h"

#include <memory>

namespace nuvri::test::puan {
namespace {

using namespace puan_sutunu;

const Ogr kAli{"101", "Ali", "Kaya", "11A", "Alfa Yapı", "Elektrik", "Tesisat", "Veli Can"};
const Ogr kAyse{"0042", "Ayşe", "Şen", "11A", "Beta Ltd", "Elektrik", "Pano", "Veli Can"};

class AnotherClerkPuan : public PuanTesti {
protected:
    // Rows of the grade grid, sorted by number.
    static constexpr int kAyseSatiri = 1;
    static constexpr int kAliSatiri = 2;

    void SetUp() override
    {
        PuanTesti::SetUp();
        ogrenciEkle(kAli);
        ogrenciEkle(kAyse);
        ogrenciDb().execute(QStringLiteral(
            "INSERT INTO Puanlar (Ogr_Numarasi, Beceri_Puani, Beceri_Puani_Sonuc, IsDosyasi_Puani, "
            "IsDosyasi_Puani_Sonuc, Toplam_Puan) VALUES ('101', '85', '68,00', '90', '18,00', "
            "'86,00')"));
        VeritabaniAc();
    }
    // A clerk's window with the class ticked and the grade grid filled.
    static std::unique_ptr<puan_bildirim_formu> katip()
    {
        auto w = std::make_unique<puan_bildirim_formu>();
        w->v2()->setChecked(1, 1, true);
        w->IsaretDegisti(w->v2());
        w->BeceriPuanlari();
        EXPECT_EQ(w->SprOgrenci()->text(kAliSatiri, Numara), QStringLiteral("101"));
        return w;
    }
    // Types a grade into the cell and leaves it, as the grid's keys do.
    static void yaz(puan_bildirim_formu& w, int satir, int sutun, const char* puan)
    {
        w.SprOgrenci()->setText(satir, sutun, QString::fromUtf8(puan));
        w.SprOgrenci()->goToCell(satir, sutun);
        w.SatirPuanlariniHesapla();
        Q_EMIT w.SprOgrenci()->cellChanged(satir, sutun);
    }
    // The stored grades of the number, "A|B|C|D|total|term 1|term 2|workplace year-end|year-end";
    // empty when it has no row.
    static QString kayitli(const char* numara)
    {
        const std::vector<QVariantList> r = ogrenciDb().rows(
            QStringLiteral(
                "SELECT Beceri_Puani, Beceri_Puani_Sonuc, IsDosyasi_Puani, "
                "IsDosyasi_Puani_Sonuc, Toplam_Puan, Isletme_Puani_1Donem, "
                "Isletme_Puani_2Donem, Isletme_Puani_YilSonu, YilSonu_Puani FROM Puanlar "
                "WHERE Ogr_Numarasi = ?"),
            {QString::fromUtf8(numara)});
        if (r.empty())
            return {};
        QStringList h;
        for (const QVariant& v : r.front())
            h << v.toString();
        return h.join(u'|');
    }
    static QString hucre(puan_bildirim_formu& w, int satir, int sutun)
    {
        return w.SprOgrenci()->text(satir, sutun);
    }
};

TEST_F(AnotherClerkPuan, GradesEachClerkChangedAreBothKeptAndTheResultsCountBoth)
{
    const auto a = katip();
    const auto b = katip();
    yaz(*a, kAliSatiri, Donem1, "80");
    yaz(*a, kAliSatiri, Donem2, "90");
    ASSERT_TRUE(a->PUANLARI_KAYDET());
    yaz(*b, kAliSatiri, BeceriA, "70");
    ASSERT_TRUE(b->PUANLARI_KAYDET());

    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    // B's skill grade with A's terms: the workplace year-end and the year-end grade are those of
    // the merged grades, (56 + 18) and 85 giving 79,50.
    EXPECT_EQ(kayitli("101"), QStringLiteral("70|56,00|90|18,00|74,00|80|90|85,00|79,50"));
    // Nobody changed Ayşe: her row is stored empty, as the grid showed it.
    EXPECT_EQ(kayitli("0042"), QStringLiteral("||||||||"));
    // B's grid shows the grades as stored now.
    EXPECT_EQ(hucre(*b, kAliSatiri, Donem1), QStringLiteral("80"));
    EXPECT_EQ(hucre(*b, kAliSatiri, YilSonu), QStringLiteral("79,50"));
    EXPECT_FALSE(b->degisti());
}

TEST_F(AnotherClerkPuan, AGradeBothChangedRefusesThatStudentOnlyNamingTheFieldAndBothValues)
{
    const auto a = katip();
    const auto b = katip();
    yaz(*a, kAliSatiri, BeceriA, "70");
    ASSERT_TRUE(a->PUANLARI_KAYDET());
    const QString aninKaydi = kayitli("101");
    yaz(*b, kAliSatiri, BeceriA, "60");
    yaz(*b, kAliSatiri, Donem1, "75");
    yaz(*b, kAyseSatiri, BeceriA, "95");
    EXPECT_FALSE(b->PUANLARI_KAYDET());

    EXPECT_EQ(kayitli("101"), aninKaydi);
    EXPECT_EQ(kayitli("0042"), QStringLiteral("95|76,00|||76,00||||"));
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const ui::Message& m = m_diyalog.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    for (const QString& parca :
         {QStringLiteral("- 101 Ali Kaya, Beceri Puanı (A): kayıtlı değer \"70\", sizin girdiğiniz "
                         "\"60\""),
          QStringLiteral("- 101 Ali Kaya, İşletme Puanı 1.D: \"75\""),
          QStringLiteral("Diğer öğrencilerin puanları kaydedildi.")})
        EXPECT_TRUE(m.text.contains(parca)) << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(QStringLiteral("Ayşe"))) << m.text.toStdString();
    // Ali's row shows what is stored, for the clerk to type again what he still wants.
    EXPECT_EQ(hucre(*b, kAliSatiri, BeceriA), QStringLiteral("70"));
    EXPECT_EQ(hucre(*b, kAliSatiri, Donem1), QString());
    EXPECT_EQ(hucre(*b, kAyseSatiri, BeceriA), QStringLiteral("95"));

    // Typed again on the row as now shown, the grade is stored.
    m_diyalog.clear();
    yaz(*b, kAliSatiri, BeceriA, "60");
    EXPECT_TRUE(b->PUANLARI_KAYDET());
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    EXPECT_EQ(kayitli("101").left(8), QStringLiteral("60|48,00"));
}

TEST_F(AnotherClerkPuan, AStudentDeletedMeanwhileIsNotWrittenBack)
{
    const auto b = katip();
    ASSERT_TRUE(OgrenciSil({QStringLiteral("101"), QStringLiteral("Ali"), QStringLiteral("Kaya")},
                           OgrenciEslesmesi::Kirpilmis)
                    .silindi);
    ASSERT_EQ(kayitli("101"), QString());
    yaz(*b, kAliSatiri, Donem1, "80");
    yaz(*b, kAyseSatiri, Donem1, "65");
    EXPECT_FALSE(b->PUANLARI_KAYDET());

    EXPECT_EQ(kayitli("101"), QString());
    EXPECT_EQ(kayitli("0042"), QStringLiteral("|||||65|||"));
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const ui::Message& m = m_diyalog.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    EXPECT_TRUE(m.text.contains(QStringLiteral("sildi ya da numarasını değiştirdi")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("- 101 Ali Kaya, İşletme Puanı 1.D: \"80\"")))
        << m.text.toStdString();
    // The typing of the student who is gone stays on screen; saving again still writes nothing.
    EXPECT_EQ(hucre(*b, kAliSatiri, Donem1), QStringLiteral("80"));
    b->PUANLARI_KAYDET();
    EXPECT_EQ(kayitli("101"), QString());
}

} // namespace
} // namespace nuvri::test::puan
