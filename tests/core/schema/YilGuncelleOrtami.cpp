/*
 * Prepares and clears the state the year-upgrade tests run on, and makes current-layout files for
 * them. SetUp lists two schools in the institution database but makes no year file, so a test
 * creates its own, usually through guncelYilVeritabani.
 */
#include "tests/core/schema/YilGuncelleOrtami.h"

#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/core/schema/KatalogBeklentisi.h"
#include "tests/core/schema/YilEskiDuzen.h"

namespace nuvri::test {

void YilGuncelleOrtami::SetUp()
{
    m_dialogKapsami = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
    yilGuncelleBaglamiKur(m_klasor.path());

    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    db::Database k = db::Database::open(KurumVeritabaniYolu());
    k.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES "
                             "('1', 'Deneme MTAL', '2024-2025'), ('2', 'İkinci MTAL', '2024-2025')"));
}

// Open databases and the session outlive the fixture object; left alone, they would carry this
// test's school and connections into the next.
void YilGuncelleOrtami::TearDown()
{
    VeritabaniKapat();
    oturum() = OturumBilgisi{};
    m_dialogKapsami.reset();
}

QString YilGuncelleOrtami::yilYolu(const QString& okulNo) const
{
    // School \"2\" gives Data/OG22024.MDB: the school number, then the starting year.
    return m_klasor.path() + QStringLiteral("/Data/OG%1%2.MDB").arg(okulNo, QStringLiteral("2024"));
}

void YilGuncelleOrtami::guncelYilVeritabani(const QString& okulNo)
{
    schema::YeniYilVeritabani(yilYolu(okulNo));
    db::Database vt = db::Database::open(yilYolu(okulNo));
    vt.execute(QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Sgk_Tescil_Turu) VALUES (?, 0)"),
               {okulNo.toInt()});
    asgariUcretSatirlariYaz(vt, 2024);
}

void YilGuncelleOrtami::katalogaUyar(db::Database& vt)
{
    // Static, so the expectation file is read once, at the first call.
    static const std::vector<BeklenenTablo> beklenen =
        katalogBeklentisiOku(sourceDir() + QStringLiteral("/tests/fixtures/schema/yil_katalogu.txt"));
    katalogaUyarMi(vt, beklenen);
}

void asgariUcretSatirlariYaz(db::Database& vt, int ilkYil)
{
    // Starts at 8 because the loop advances first: row 1 is September, row 5 January of the next
    // year.
    int ay = 8;
    int yil = ilkYil;
    for (int sira = 1; sira <= 14; ++sira) {
        if (++ay > 12) {
            ay = 1;
            ++yil;
        }
        vt.execute(QStringLiteral("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, AsgariUcret_AyKodu, "
                                  "AsgariUcret_Tutar, AsgariUcret_Gunluk) VALUES (?, ?, ?, 0, 0)"),
                   {sira, yil, ay});
    }
}

} // namespace nuvri::test
