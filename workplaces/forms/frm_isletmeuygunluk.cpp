// The workplace suitability minutes window.
#include "workplaces/forms/frm_isletmeuygunluk.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "workplaces/forms/IsletmeFormRaporlari.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Lists the workplaces that students are placed in and previews suitability minutes from that
// list. Opening the window runs the query and copies its rows into the grid. The print then works
// from the grid and does not query again here, so the grid's column order has to suit both the
// filling and the layout.
std::vector<UygunlukSatiri> UygunlukSatirlariOku()
{
    // The inner join drops a workplace name that has no card. Grouping also covers the card's own
    // columns, so two cards with one name but different addresses give two rows. Coordinators do
    // not split a group: students with AYŞE and MEHMET at one workplace give one row, with MEHMET.
    const auto satirlar = ogrenciDb().rows(QStringLiteral(
        "SELECT trim(O.Ogr_calistigi_isyerinin_adi) COLLATE TR AS ad, I.K_isveren_vekili, "
        "MAX(O.Ogr_Koordinator_Ogretmen), I.K_Adresi1, I.K_Telefon "
        "FROM OgrenciBilgisi AS O INNER JOIN isletme_Bilgisi AS I "
        "ON trim(O.Ogr_calistigi_isyerinin_adi) = trim(I.K_Adi) COLLATE TR "
        "WHERE trim(O.Ogr_calistigi_isyerinin_adi) <> '' "
        "GROUP BY ad, I.K_isveren_vekili, I.K_Adresi1, I.K_Telefon "
        "ORDER BY ad"));
    std::vector<UygunlukSatiri> sonuc;
    sonuc.reserve(satirlar.size());
    // The values are placed by position, so the query's columns 0 to 4 must stay in the order of
    // the fields of UygunlukSatiri.
    for (const QVariantList& r : satirlar)
        sonuc.push_back({NullTrim(r.value(0)), NullTrim(r.value(1)), NullTrim(r.value(2)), NullTrim(r.value(3)),
                         NullTrim(r.value(4))});
    return sonuc;
}

frm_isletmeuygunluk::frm_isletmeuygunluk(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_isletmeuygunluk"));
    setWindowTitle(QStringLiteral("İşletme Listesi"));
    auto* ana = new QVBoxLayout(this);
    m_tutanaklar = SutunluListeIzgarasi(this, QStringLiteral("spr_tutanak"),
                                        {QStringLiteral("İşletme Adı"), QStringLiteral("İşletme Yetkili"),
                                         QStringLiteral("Koordinatör Öğretmen"), QStringLiteral("Adres"),
                                         QStringLiteral("Telefon")},
                                        {30, 20, 22, 36, 14});
    ana->addWidget(m_tutanaklar, 1);
    auto* alt = new QHBoxLayout;
    auto* tutanak = new QPushButton(QStringLiteral("TUTANAK LİSTE"), this);
    tutanak->setObjectName(QStringLiteral("cmd_tutanak"));
    alt->addStretch();
    alt->addWidget(tutanak);
    ana->addLayout(alt);
    resize(900, 480);
    connect(tutanak, &QPushButton::clicked, this, &frm_isletmeuygunluk::TutanakListe);
    FormuOrtala(this);
    // Comes after the grid is created, because Listele writes through m_tutanaklar.
    Listele();
}

void frm_isletmeuygunluk::Listele()
{
    // Cleared first so that a repeated call does not add its rows below the old ones.
    m_tutanaklar->setMaxRows(0);
    try {
        for (const UygunlukSatiri& s : UygunlukSatirlariOku())
            SatirEkle(*m_tutanaklar, {s.isletmeAdi, s.yetkili, s.koordinator, s.adres, s.telefon});
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Hata oluştu: ") + hata.message(), ui::Buttons::Ok, ui::Icon::Critical);
    }
    // Reached after a failed read too: the query finishes before the first row is added, so a
    // failure there leaves the grid empty and it gets one blank row.
    if (m_tutanaklar->maxRows() == 0)
        m_tutanaklar->setMaxRows(1);
}

void frm_isletmeuygunluk::TutanakListe()
{
    // The handler refers to the grid and does not copy it, so the pages show the rows as they
    // stand when the report reads them.
    AR_isletmetutanak isleyici(*m_tutanaklar);
    BelgeyiOnizle(QStringLiteral("workplaces"), QStringLiteral("AR_isletmetutanak"), isleyici,
                  QStringLiteral("Tutanak"), this);
}

} // namespace nuvri
