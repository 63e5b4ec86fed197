// The internship end notice's layout.
#include "students/documents/StajSonaErmeBelgesi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"

#include <utility>

namespace nuvri {

namespace {

// Fills the internship end notice from two sides. reportStart writes what does not depend on the
// workplace: headings, number, dates and the sentence built by StajSonaErmeAciklamasi.
// satiriDoldur then writes the name and place line of one grid row, looking the place up by name
// in the student database. Both dates go through the one format below, so they look alike on the
// page.
const QString kTarihBicimi = QStringLiteral("dd.MM.yyyy");

} // namespace

QString IsletmeIlIlceYazisi(const QString& isletmeAdi)
{
    // The name is bound as a parameter, so quotes in it do no harm to the SQL. Where several
    // workplaces share the name, LIMIT 1 takes a single row and the query sets no order among
    // them.
    const std::vector<QVariantList> satir = ogrenciDb().rows(
        QStringLiteral("SELECT K_il, K_ilce FROM isletme_Bilgisi WHERE K_Adi = ? LIMIT 1"),
        {isletmeAdi});
    if (satir.empty())
        return {};
    const QString il = NullTrim(satir.front().at(0));
    const QString ilce = NullTrim(satir.front().at(1));
    // The upper-case copy serves the comparison alone: "Merkez" and "MERKEZ" both drop the
    // district, while "Ankara" with "Çankaya" prints as "Ankara/Çankaya" in its stored spelling.
    const QString buyuk = TurkceBuyukHarf(ilce);
    if (buyuk.isEmpty() || buyuk == QStringLiteral("MERKEZ") ||
        buyuk == QStringLiteral("BÜYÜKŞEHİR"))
        return il;
    return il + QLatin1Char('/') + ilce;
}

QString StajSonaErmeAciklamasi(const QString& ogretimYili, const QDate& bitis)
{
    return QStringLiteral("          Nuvri Sayılı Mesleki Eğitim Kanunu gereği, ") +
           ogretimYili + QStringLiteral(" Eğitim Öğretim yılında iş yerinizde staj gören") +
           QStringLiteral(" okulumuz öğrencilerinin stajı ") + bitis.toString(kTarihBicimi) +
           QLatin1Char(' ') + GunAdi(bitis) + QStringLiteral(" sona erecektir.");
}

Act_StajSonaErmeBelgesi::Act_StajSonaErmeBelgesi(const grid::SpreadGrid& isletmeler,
                                                 Girdiler girdiler)
    : IzgaraBelgeIsleyicisi(isletmeler), m_girdiler(std::move(girdiler))
{
}

void Act_StajSonaErmeBelgesi::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    const OnayBasliklari& b = onayBasliklari();
    for (int i = 1; i <= 3; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("WBASLIK%1").arg(i), b.gBaslik.at(i));
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_SAYI"),
                  QStringLiteral("Sayı : ") + m_girdiler.sayi.trimmed());
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_TARIH"),
                  m_girdiler.listeTarihi.toString(kTarihBicimi));
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_ACIKLAMA1"),
                  StajSonaErmeAciklamasi(oturum().gDersYili, m_girdiler.bitisTarihi));
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ONAY1"), kurumAyarlari().gMudurAdi);
}

void Act_StajSonaErmeBelgesi::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    // The cell text is both printed and used as the lookup key, so it has to equal K_Adi for a
    // place to be found.
    const QString ad = satir.hucre(2);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ISLETME_ADI"), ad);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ISLETME_IL_ILCE"), IsletmeIlIlceYazisi(ad));
}

} // namespace nuvri
