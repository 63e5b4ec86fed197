/*
 * Fills a printed list of insurance premiums, one detail line per grid row, with a subtotal on the
 * page footers and a grand total at the end. The report engine drives it: reportStart resets the
 * state, fetchData moves m_satir on and fills the fields, and afterPrint adds the printed row to
 * m_basilan. The grand total is summed anew from all rows, but through the same ekle and
 * toplamlariYaz, so both kinds of total follow the same rules.
 */
#include "insurance/declaration/SigortaPrimleriDetay.h"

#include "core/lib/MoneyHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/GunDizileri.h"
#include "insurance/declaration/BelgeCiktiOrtak.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/report/NumberFormat.h"
#include "platform/report/Report.h"

#include <utility>

namespace nuvri {

namespace k = beyanname::kolon;

namespace {

QString tutar(double deger)
{
    return report::formatNumber(deger, QStringLiteral("#,###,###,###,##0.00"));
}

} // namespace

// Adds one grid row to the totals. Each money sum passes through ParaDegeri after every row, not
// once at the end.
void SigortaPrimleriToplami::ekle(const QStringList& satir)
{
    // Exactly 16 counts in onAltiK, and an age of 17 in onAltiB. fetchData uses the same limit for
    // its "B" and "K" marks, so the two must be changed together.
    if (IzgaraTutari(IzgaraKolonu(satir, k::Yas)) > 16)
        ++onAltiB;
    else
        ++onAltiK;
    gun += IzgaraSayisi(IzgaraKolonu(satir, k::SgkGun));
    izin = ParaDegeri(izin + IzgaraTutari(IzgaraKolonu(satir, k::UcretsizIzin)));
    kazanc = ParaDegeri(kazanc + IzgaraTutari(IzgaraKolonu(satir, k::PrimeEsasKazanc)));
    kisaVadeli = ParaDegeri(kisaVadeli + IzgaraTutari(IzgaraKolonu(satir, k::KisaVadeli)));
    saglik = ParaDegeri(saglik + IzgaraTutari(IzgaraKolonu(satir, k::GenelSaglik)));
}

double SigortaPrimleriToplami::basilanKisaVadeli(const SigortaPrimleriSecimi& secim) const
{
    return secim.toplamPek ? KurusYuvarla(secim.kisaVadeliOrani * (kazanc - izin) / 100.0) : kisaVadeli;
}

// Here the leave amount is not taken off: a rate of 5 on 10000 gives 500 whatever izin holds.
double SigortaPrimleriToplami::basilanSaglik(const SigortaPrimleriSecimi& secim) const
{
    return secim.toplamPek ? KurusYuvarla(secim.saglikOrani * kazanc / 100.0) : saglik;
}

Ar_SigortaPrimleri_Detay::Ar_SigortaPrimleri_Detay(QList<QStringList> satirlar, SigortaPrimleriSecimi secim)
    : m_satirlar(std::move(satirlar)), m_secim(secim)
{
}

void Ar_SigortaPrimleri_Detay::reportStart(report::Report& rapor)
{
    // The counters start afresh so that a second run of the same object does not go on from the
    // first one's end.
    m_satir = 0;
    m_basilan = SigortaPrimleriToplami{};
    m_sonSayfa = false;
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_IsyeriUnvani"), RaporOkulAdi());
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_MeslekKodu"), kurumAyarlari().gKurumNumarasi);
    const BelgeDonemi donem = BelgeDonemiBul(oturum().gIslemYili, oturum().gIslemAyi, m_secim.oncekiAy);
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_AitOlduguAy"), QStringLiteral("%1/%2").arg(donem.yil).arg(AyAdi(donem.ay)));
    RaporAlaniniYaz(rapor, QStringLiteral("Lbl_IsKAzasi"), QStringLiteral("Kısa Vadeli Sigorta Kolları Primi "));
    RaporAlaniniYaz(rapor, QStringLiteral("Label29"), QStringLiteral("% ") + OranMetni(m_secim.kisaVadeliOrani));
    RaporAlaniniYaz(rapor, QStringLiteral("Label30"), QStringLiteral("% ") + OranMetni(m_secim.saglikOrani));
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_Mudur"), kurumAyarlari().gMudurAdi);
    // Writes empty totals, so the subtotal fields hold defined values before the first row is
    // printed.
    toplamlariYaz(rapor, m_basilan, false);
}

// Returns true when no row is left and false after filling the fields for one, so an empty list
// ends at the first call.
bool Ar_SigortaPrimleri_Detay::fetchData(report::Report& rapor)
{
    if (m_satir >= m_satirlar.size())
        return true;
    // After the increment m_satir is the current row's number counted from 1: it is printed as
    // Fld_Sira, and afterPrint finds the same row at m_satir - 1.
    const QStringList& s = m_satirlar.at(m_satir++);
    const bool b = IzgaraTutari(IzgaraKolonu(s, k::Yas)) > 16;
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_Sira"), QString::number(m_satir));
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_SigortaScilNo"), IzgaraKolonu(s, k::TcKimlikNo).trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_AdiSoyadi"),
                    IzgaraKolonu(s, k::Adi).trimmed() + u' ' + IzgaraKolonu(s, k::Soyadi).trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_16B"), b ? QStringLiteral("B") : QString());
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_16K"), b ? QString() : QStringLiteral("K"));
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_GunSayisi"), IzgaraKolonu(s, k::SgkGun).trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_IzinRapor"), IzgaraKolonu(s, k::UcretsizIzin).trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_PrimeEsasKazanc"), IzgaraKolonu(s, k::PrimeEsasKazanc).trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_IsKaza"), IzgaraKolonu(s, k::KisaVadeli).trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("Field2"), IzgaraKolonu(s, k::GenelSaglik).trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_ToplamKesinti"), IzgaraKolonu(s, k::ToplamPrim).trimmed());
    return false;
}

void Ar_SigortaPrimleri_Detay::afterPrint(report::Report& rapor, report::Section& bolum)
{
    // The row is added once its line is printed, not when it is fetched, so a row fetched but
    // moved to the next page stays out of this page's subtotal. This needs m_satir to still point
    // just past the printed row.
    if (bolum.kind() == report::SectionKind::Detail) {
        // The page footer shows what has been printed, whichever page it closes.
        m_basilan.ekle(m_satirlar.at(m_satir - 1));
        toplamlariYaz(rapor, m_basilan, false);
    } else if (bolum.kind() == report::SectionKind::ReportFooter) {
        // Set after the report footer is printed, so a page footer formatted from then on is
        // hidden.
        m_sonSayfa = true;
    }
}

void Ar_SigortaPrimleri_Detay::format(report::Report& rapor, report::Section& bolum)
{
    switch (bolum.kind()) {
    case report::SectionKind::PageHeader:
        RaporAlaniniYaz(rapor, QStringLiteral("Fld_Sayfa"), QString::number(rapor.pageNumber()));
        break;
    // Summed from the full list and not taken from m_basilan, so the grand total does not depend
    // on how far printing has come.
    case report::SectionKind::ReportFooter: {
        SigortaPrimleriToplami genel;
        for (const QStringList& s : m_satirlar)
            genel.ekle(s);
        toplamlariYaz(rapor, genel, true);
        break;
    }
    case report::SectionKind::PageFooter:
        // The last page ends with the grand total instead of the subtotal.
        bolum.setVisible(!m_sonSayfa);
        break;
    default:
        break;
    }
}

// Writes one set of totals to the fields with the matching suffix; the health premium alone has
// unsuffixed fields, Field4 for the grand total and Field3 for the subtotal. Zero head counts and
// a leave amount not above 0 are left blank, while days and the other amounts are printed even at
// zero.
void Ar_SigortaPrimleri_Detay::toplamlariYaz(report::Report& rapor, const SigortaPrimleriToplami& t, bool genel)
{
    const QString ek = genel ? QStringLiteral("_GToplam") : QStringLiteral("_Toplam");
    const double kisa = t.basilanKisaVadeli(m_secim);
    const double saglik = t.basilanSaglik(m_secim);
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_16B") + ek, t.onAltiB ? QString::number(t.onAltiB) : QString());
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_16K") + ek, t.onAltiK ? QString::number(t.onAltiK) : QString());
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_GunSayisi") + ek, QString::number(t.gun));
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_IzinRapor") + ek, t.izin > 0 ? tutar(t.izin) : QString());
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_PrimeEsasKazanc") + ek, tutar(t.kazanc));
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_IsKaza") + ek, tutar(kisa));
    RaporAlaniniYaz(rapor, genel ? QStringLiteral("Field4") : QStringLiteral("Field3"), tutar(saglik));
    // Adds the two premiums as printed above rather than summing the rows' ToplamPrim cells, so
    // the total agrees with them also when toplamPek recalculates them.
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_ToplamKesinti") + ek, tutar(ParaDegeri(kisa + saglik)));
}

} // namespace nuvri
