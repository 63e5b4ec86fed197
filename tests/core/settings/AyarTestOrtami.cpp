/*
 * Gives each settings test a school year of its own to work in. SetUp fills the session, creates
 * both databases on disk and opens them; TearDown closes them and puts the shared settings, month
 * table and session back to their defaults. The session is filled before the database paths are
 * asked for, an order okulSec keeps as well.
 */
#include "tests/core/settings/AyarTestOrtami.h"

#include "core/schema/Templates.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

#include <QFileInfo>

namespace nuvri::test {

void AyarTestOrtami::SetUp()
{
    m_dialogKapsami = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
    CalismaBaglamiKur(m_klasor.path());
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("1");
    o.gOkulAdi = QStringLiteral("Deneme Mesleki ve Teknik Anadolu Lisesi");
    o.gDersYili = QStringLiteral("2024-2025");
    o.gIslemYili = 2024;
    o.gIslemAyi = 10;
    o.gIslemAySirasi = 0;
    schema::YeniYilVeritabani(YilVeritabaniYolu());
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    VeritabaniAc();
    ASSERT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());
    ASSERT_TRUE(acikVeritabanlari().gKurumDb.has_value());
}

void AyarTestOrtami::TearDown()
{
    VeritabaniKapat();
    // These objects outlive a single test, so values left in them would reach the next one.
    kurumAyarlari() = KurumAyarlari{};
    onayBasliklari() = OnayBasliklari{};
    donemAyTablosu().sifirla();
    oturum() = OturumBilgisi{};
    m_dialogKapsami.reset();
}

db::Database& AyarTestOrtami::yil()
{
    return ogrenciDb();
}

db::Database& AyarTestOrtami::kurum()
{
    return kurumDb();
}

void AyarTestOrtami::yilSql(const QString& sql, const QVariantList& parametreler)
{
    ogrenciDb().execute(sql, parametreler);
}

void AyarTestOrtami::calismaAyi(int yil, int ay)
{
    oturum().gIslemYili = yil;
    oturum().gIslemAyi = ay;
    SabitBilgileriYukle();
}

void AyarTestOrtami::okulSec(const QString& okulNo)
{
    VeritabaniKapat();
    oturum().gOkulNo = okulNo;
    // Going back to a school used earlier in the test finds its file and keeps its rows.
    if (!QFileInfo::exists(YilVeritabaniYolu()))
        schema::YeniYilVeritabani(YilVeritabaniYolu());
    VeritabaniAc();
}

} // namespace nuvri::test
