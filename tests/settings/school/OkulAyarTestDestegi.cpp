/*
 * Sets up the shared state in order, base context, then scripted dialogs, then month table, and
 * releases the dialogs before the base is torn down.
 */
#include "tests/settings/school/OkulAyarTestDestegi.h"

#include "core/settings/AsgariUcret.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"

namespace nuvri::test {

void OkulAyarTesti::SetUp()
{
    AyarTesti::SetUp();
    m_dialogsScope = std::make_unique<ui::ScopedDialogs>(m_dialogs);
    aylariKur();
}

void OkulAyarTesti::TearDown()
{
    m_dialogsScope.reset();
    AyarTesti::TearDown();
}

void OkulAyarTesti::aylariKur(int baslangicAyi)
{
    AsgariUcretTablosuOlustur(static_cast<quint8>(baslangicAyi));
    SabitBilgileriYukle();
}

QVariant OkulAyarTesti::deger(const QString& sql, const QVariantList& parametreler)
{
    // Opens the databases if needed, so a query also works before a window has done so.
    if (!acikVeritabanlari().gOgrenciDb)
        VeritabaniAc();
    return ogrenciDb().scalar(sql, parametreler);
}

} // namespace nuvri::test
