/*
 * Gives each settings test a working session on its own temporary folder, with entry and write
 * rights and two newly created databases, then closes them and resets the session.
 */
#include "tests/settings/SettingsTestSupport.h"

#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

namespace nuvri::test {

void AyarTesti::SetUp()
{
    CalismaBaglamiKur(m_tmp.path());
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("1");
    o.gOkulAdi = QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi");
    o.gDersYili = QStringLiteral("2024-2025");
    o.gIslemYili = 2024;
    o.gIslemAyi = 10;
    o.gKullaniciAdi = QStringLiteral("yonetici");
    o.gGirisHakki = true;
    o.gYazmaHakki = true;
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    schema::YeniYilVeritabani(YilVeritabaniYolu());
    VeritabaniAc();
}

void AyarTesti::TearDown()
{
    TumVeritabanlariniKapat();
    // The program path is copied out first, because assigning a fresh session object would
    // otherwise lose it.
    const QString kok = oturum().gProgramYolu;
    oturum() = OturumBilgisi();
    oturum().gProgramYolu = kok;
}

}  // namespace nuvri::test
