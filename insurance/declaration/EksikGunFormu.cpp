/*
 * Picks the rows of the missing-days form out of the desk's grid and feeds them to the report page
 * by page. The start fills the employer's head and the period and works out the page count in
 * advance. Each fetch then prints one student and adds his wage to a running sum, which is moved
 * to a second total when the page changes. The format step writes that closed total and the page
 * numbers, so it depends on the fetches before it.
 */
#include "insurance/declaration/EksikGunFormu.h"

#include "core/lib/MoneyHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/report/Report.h"

#include <utility>

namespace nuvri {

namespace k = beyanname::kolon;

QList<QStringList> EksikGunSatirlari(const QList<QStringList>& tumSatirlar)
{
    QList<QStringList> satirlar;
    for (const QStringList& s : tumSatirlar) {
        // All three conditions must hold: a marked row with 3 missing and 27 insured days is
        // taken, one with 30 insured days is not, whatever its missing days say.
        if (IzgaraKolonu(s, k::Isaret).trimmed() == u"1" && IzgaraSayisi(IzgaraKolonu(s, k::EksikGun)) > 0
            && IzgaraSayisi(IzgaraKolonu(s, k::SgkGun)) < 30)
            satirlar << s;
    }
    return satirlar;
}

int EksikGunSayfaSayisi(int satirSayisi)
{
    // With twenty rows a page, 20 rows give 1 page and 21 give 2.
    return SayfaBloklari(kEksikGunSayfaKisi, kEksikGunSayfaKisi).sayfaSayisi(satirSayisi);
}

Act_EksikGun_Formu5510::Act_EksikGun_Formu5510(QList<QStringList> satirlar, bool oncekiAy)
    : m_satirlar(std::move(satirlar)), m_oncekiAy(oncekiAy)
{
}

void Act_EksikGun_Formu5510::reportStart(report::Report& rapor)
{
    // Counter, page blocks and both sums start afresh, so that a second run does not carry on from
    // the first.
    m_satir = 0;
    m_bloklar = SayfaBloklari(kEksikGunSayfaKisi, kEksikGunSayfaKisi);
    m_sayfaToplami = m_kapananToplam = 0;

    const KurumAyarlari& kurum = kurumAyarlari();
    const QStringList sicil = SicilKutulari(kurum.gKurumNumarasi, 24);
    // The layout's numbering is offset by four: box 0 goes to Field4, box 1 to Field5.
    for (int i = 0; i < sicil.size(); ++i)
        RaporAlaniniYaz(rapor, QStringLiteral("Field%1").arg(i + 4), sicil.at(i));
    const QStringList vergi = SicilKutulari(kurum.gVergiNo.left(11), 11);
    for (int i = 0; i < vergi.size(); ++i)
        RaporAlaniniYaz(rapor, QStringLiteral("K%1").arg(i + 1), vergi.at(i));

    const QString okulAdi = RaporOkulAdi();
    // The name is cut into two pieces of 45 characters: one of 60 prints 45, the slash and the
    // other 15. What lies beyond 90 is dropped.
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_ISVEREN_AD"), okulAdi.left(45) + QStringLiteral(" / ") + okulAdi.mid(45, 45));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_ISYERI_ADRES1"), kurum.gOkulAdres1);
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_ISYERI_ADRES2"), kurum.gOkulAdres2);
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_ILCE"), kurum.gIlceAdi);
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_SEHIR"), kurum.gIlAdi);
    RaporAlaniniYaz(rapor, QStringLiteral("txt_isveren_araci1"), okulAdi.left(45));
    RaporAlaniniYaz(rapor, QStringLiteral("txt_isveren_araci2"), kurum.gMudurAdi);

    const BelgeDonemi donem = BelgeDonemiBul(oturum().gIslemYili, oturum().gIslemAyi, m_oncekiAy);
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_YIL"), QString::number(donem.yil));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_AY"), AyAdi(donem.ay));
    // Counted before the first row, since every page footer prints the total number of pages.
    m_toplamSayfa = EksikGunSayfaSayisi(static_cast<int>(m_satirlar.size()));
}

bool Act_EksikGun_Formu5510::fetchData(report::Report& rapor)
{
    // No further row comes to close the last page, so its sum is handed over here.
    if (m_satir >= m_satirlar.size()) {
        m_kapananToplam = m_sayfaToplami;
        return true;
    }
    const QStringList& s = m_satirlar.at(m_satir++);
    // On a change of page the sum belongs to the page just left and must be put aside before this
    // row is added: at row 21 the total of rows 1 to 20 is closed and a new sum begins.
    if (m_bloklar.ilerle()) {
        m_kapananToplam = m_sayfaToplami;
        m_sayfaToplami = 0;
    }
    rapor.setField(QStringLiteral("sayfano"), m_bloklar.sayfa());
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_SIRA"), QString::number(m_bloklar.satir()));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_SICILNO"), IzgaraKolonu(s, k::TcKimlikNo));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_ADSOYAD"), IzgaraKolonu(s, k::Adi) + u' ' + IzgaraKolonu(s, k::Soyadi));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_PRIMEESAS_KAZANC"), IzgaraKolonu(s, k::GunlukUcret));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_EKSIKGUN"), IzgaraKolonu(s, k::EksikGun));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_EKSIKGUN_NEDEN"), IzgaraKolonu(s, k::EksikGunNedeni));
    m_sayfaToplami = ParaDegeri(m_sayfaToplami + IzgaraTutari(IzgaraKolonu(s, k::GunlukUcret)));
    return false;
}

void Act_EksikGun_Formu5510::format(report::Report& rapor, report::Section& bolum)
{
    const QString& ad = bolum.name();
    if (ad == u"PageHeader")
        RaporAlaniniYaz(rapor, QStringLiteral("fld_sayfa"), QString::number(rapor.pageNumber()));
    else if (ad == u"GroupFooter2")
        RaporAlaniniYaz(rapor, QStringLiteral("FLD_TOPLAM"), m_kapananToplam);
    else if (ad == u"PageFooter")
        RaporAlaniniYaz(rapor, QStringLiteral("Field127"), QString::number(m_toplamSayfa));
}

} // namespace nuvri
