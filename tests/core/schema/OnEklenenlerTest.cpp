// A column the upgrade run gives, ahead of its step, a value computed from each row: the step's own
// fill writes again exactly the rows changed since, and a step that does not fill it is caught.
#include "tests/core/schema/GocOrtami.h"

#include "core/schema/YilGuncelleAraclari.h"

namespace nuvri::test {
namespace {

using namespace nuvri::schema::yil;

const QString devam = QStringLiteral("Ogrenci_Devamsizlik");
const QString aylik = QStringLiteral("D_AYLIK_UCRET");
const QString ifade = QStringLiteral("d_toplu_prim_miktari / 100.0");

class OnEklenenlerTest : public GocOrtami {
protected:
    void SetUp() override
    {
        GocOrtami::SetUp();
        tabloKur();
    }
    // The attendance table of an older file, with its older monthly premium.
    void tabloKur()
    {
        yil().dropTable(devam);
        tabloYap(yil(), devam,
                 {QStringLiteral("D_OgrNo:t10"), QStringLiteral("d_toplu_prim_miktari:l")});
        sql(QStringLiteral(
            "INSERT INTO Ogrenci_Devamsizlik VALUES ('1', 50000), ('2', 123), ('3', NULL)"));
    }
    static std::vector<PlanliEkleme> plan()
    {
        return {
            {7, devam, {{aylik, {}}}, {}, {}, {}, ifade, QStringLiteral("d_toplu_prim_miktari")}};
    }
    // The step as it fills the column.
    void adim()
    {
        sql(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_AYLIK_UCRET = %1 WHERE 1").arg(ifade) +
            onceHesaplanan(yil(), devam, aylik, ifade));
    }
};

TEST_F(OnEklenenlerTest, TheStepWritesAgainOnlyTheRowsChangedSinceTheValuesWereComputed)
{
    struct Durum {
        const char* ad;
        QString sonra; // what changes between the pass ahead and the step
        QStringList beklenen;
    };
    for (const Durum& d :
         {Durum{"nothing changed",
                QString(),
                {QStringLiteral("500"), QStringLiteral("1.23"), QString()}},
          Durum{"a row changed",
                QStringLiteral("UPDATE Ogrenci_Devamsizlik SET d_toplu_prim_miktari = 70000 WHERE "
                               "D_OgrNo = '2'"),
                {QStringLiteral("500"), QStringLiteral("700"), QString()}},
          Durum{"a row added",
                QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_OgrNo, d_toplu_prim_miktari) "
                               "VALUES ('4', 900)"),
                {QStringLiteral("500"), QStringLiteral("1.23"), QString(), QStringLiteral("9")}}}) {
        SCOPED_TRACE(d.ad);
        tabloKur();
        OnEklenenler on(plan(), {7});
        on.adimBasliyor(yil(), 7);
        // the column is there with its values, but the step finds it missing and adds it
        EXPECT_EQ(sutun(QStringLiteral(
                      "SELECT D_AYLIK_UCRET FROM Ogrenci_Devamsizlik ORDER BY rowid LIMIT 3")),
                  (QStringList{QStringLiteral("500"), QStringLiteral("1.23"), QString()}));
        if (!d.sonra.isEmpty())
            sql(d.sonra);
        ASSERT_TRUE(alanEkle(yil(), devam, aylik));
        adim();
        EXPECT_NO_THROW(on.adimBitti());
        EXPECT_EQ(
            sutun(QStringLiteral("SELECT D_AYLIK_UCRET FROM Ogrenci_Devamsizlik ORDER BY rowid")),
            d.beklenen);
    }
}

TEST_F(OnEklenenlerTest, AStepThatDoesNotFillAColumnComputedForItFails)
{
    OnEklenenler on(plan(), {7});
    on.adimBasliyor(yil(), 7);
    ASSERT_TRUE(alanEkle(yil(), devam, aylik));
    EXPECT_THROW(on.adimBitti(), db::Error);
}

} // namespace
} // namespace nuvri::test
