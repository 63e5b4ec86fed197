/*
 * Prints the premium document by answering the report engine's callbacks from rows held in memory.
 * The start callback resets the running state and writes the employer fields and the totals of all
 * pages, which takes a pass of its own over the rows. The fetch callback then hands out one row at
 * a time and adds it to the page being filled; when a page block ends, its sums are set aside for
 * the group footer. The format callback writes those sums and the page numbers as the sections
 * come up.
 */
#include "insurance/declaration/PrimHizmetBelgesi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/report/Report.h"

#include <QSet>

#include <utility>

namespace nuvri {

namespace k = beyanname::kolon;

namespace {

constexpr int kSicilKutusu = 24;

} // namespace

int IlkSayfaKacKisi(const QString& metin)
{
    bool tamam = false;
    const int deger = metin.trimmed().toInt(&tamam);
    return tamam && deger > 0 ? deger : 7;
}

// Uses the same block rule as the row fetch, so the printed count agrees with the pages produced.
// With 7 on the first page, 40 rows make 7 + 25 + 8, which is 3 pages.
int PrimBelgesiSayfaSayisi(int satirSayisi, int ilkSayfaKacKisi)
{
    return SayfaBloklari(ilkSayfaKacKisi, kPrimBelgesiSayfaKisi).sayfaSayisi(satirSayisi);
}

bool SaglikSatiriBasilir(const QString& belgeTuru)
{
    const QString t = belgeTuru.trimmed();
    return t == u"42" || t == u"43" || t == u"50";
}

QString MahiyetKutusu(const QString& mahiyet)
{
    const QString ilk = TurkceBuyukHarf(mahiyet.trimmed().left(1));
    if (ilk == u"E")
        return QStringLiteral("Field80");
    if (ilk == u"İ" || ilk == u"I")
        return QStringLiteral("Field81");
    return QStringLiteral("Field76");
}

// Students are counted by distinct TC number, but days, entries, exits and money are added for
// every row. A student with two rows therefore counts once in the first figure and twice in the
// others, and rows with a blank number count together as one student.
PrimBelgesiToplamlari PrimBelgesiToplamlariniHesapla(const QList<QStringList>& satirlar,
                                                     const PrimBelgesiSecimi& secim)
{
    PrimBelgesiToplamlari t;
    QSet<QString> tcler;
    for (const QStringList& s : satirlar) {
        tcler.insert(IzgaraKolonu(s, k::TcKimlikNo).trimmed());
        t.gunSayisi += IzgaraSayisi(IzgaraKolonu(s, k::SgkGun));
        if (!IzgaraKolonu(s, k::IseGiris).trimmed().isEmpty())
            ++t.iseGiren;
        if (!IzgaraKolonu(s, k::IstenCikis).trimmed().isEmpty())
            ++t.istenCikan;
        const double pek = IzgaraTutari(IzgaraKolonu(s, k::PrimeEsasKazanc));
        t.pekToplami = ParaDegeri(t.pekToplami + pek);
        t.kisaVadeliMatrahi =
            ParaDegeri(t.kisaVadeliMatrahi + pek - IzgaraTutari(IzgaraKolonu(s, k::UcretsizIzin)));
    }
    t.sigortaliSayisi = tcler.size();
    // The rates are percentages. Earnings of 1000 with 200 for unpaid leave give a base of 800,
    // and a rate of 2 gives a premium of 16. The rounding comes once, on the whole sum, not row by
    // row.
    t.kisaVadeliPrimi = IkiHaneYuvarla(t.kisaVadeliMatrahi * secim.kisaVadeliOrani / 100.0);
    if (SaglikSatiriBasilir(secim.belgeTuru))
        t.saglikPrimi = IkiHaneYuvarla(t.pekToplami * secim.saglikOrani / 100.0);
    return t;
}

// The block counter is built from the member `m_secim`, because the parameter has already been
// moved from. This relies on `m_secim` being declared before `m_bloklar` in the class.
actAylikPrimVeHizmet5510::actAylikPrimVeHizmet5510(QList<QStringList> satirlar, PrimBelgesiSecimi secim)
    : m_satirlar(std::move(satirlar)),
      m_secim(std::move(secim)),
      m_bloklar(m_secim.ilkSayfaKacKisi > 0 ? m_secim.ilkSayfaKacKisi : 7, kPrimBelgesiSayfaKisi)
{
    // The fallback to 7 is stored as well, since the start callback rebuilds the counter and the
    // page count from this field.
    if (m_secim.ilkSayfaKacKisi <= 0)
        m_secim.ilkSayfaKacKisi = 7;
}

void actAylikPrimVeHizmet5510::reportStart(report::Report& rapor)
{
    // All running state goes back to its start here, so a second run of the same object does not
    // continue from the sums or the row position of the first.
    m_satir = 0;
    m_bloklar = SayfaBloklari(m_secim.ilkSayfaKacKisi, kPrimBelgesiSayfaKisi);
    m_sayfa = m_kapanan = m_devir = m_genel = Toplam{};
    m_kapananSayfa = 1;

    const KurumAyarlari& kurum = kurumAyarlari();
    const QStringList kutular = SicilKutulari(kurum.gKurumNumarasi, kSicilKutusu);
    for (int i = 0; i < kSicilKutusu; ++i)
        RaporAlaniniYaz(rapor, QStringLiteral("Field%1").arg(i + 1), kutular.at(i));

    const QString isaretli = MahiyetKutusu(m_secim.mahiyet);
    // All three boxes are written, the unmarked ones as empty, so exactly one carries the X.
    for (const QString& kutu : {QStringLiteral("Field76"), QStringLiteral("Field80"), QStringLiteral("Field81")})
        RaporAlaniniYaz(rapor, kutu, kutu == isaretli ? QStringLiteral("X") : QString());

    // The name is cut over two fields of 45 characters. A name of 60 puts 45 in the first and 15
    // in the second; anything after the 90th character is not printed.
    const QString okulAdi = RaporOkulAdi();
    RaporAlaniniYaz(rapor, QStringLiteral("Field49"), okulAdi.left(45));
    RaporAlaniniYaz(rapor, QStringLiteral("Field50"), okulAdi.mid(45, 45));
    RaporAlaniniYaz(rapor, QStringLiteral("Field51"), kurum.gOkulAdres1);
    RaporAlaniniYaz(rapor, QStringLiteral("Field52"), kurum.gOkulAdres2);
    RaporAlaniniYaz(rapor, QStringLiteral("Field54"), kurum.gIlAdi);
    RaporAlaniniYaz(rapor, QStringLiteral("Field59"), kurum.gIlceAdi);
    RaporAlaniniYaz(rapor, QStringLiteral("Field58"), m_secim.isyeriNo);
    RaporAlaniniYaz(rapor, QStringLiteral("txt_isveren_araci1"), okulAdi.left(45));
    RaporAlaniniYaz(rapor, QStringLiteral("txt_isveren_araci2"), kurum.gMudurAdi);

    const BelgeDonemi donem = BelgeDonemiBul(oturum().gIslemYili, oturum().gIslemAyi, m_secim.oncekiAy);
    RaporAlaniniYaz(rapor, QStringLiteral("Field73"), QString::number(donem.yil));
    RaporAlaniniYaz(rapor, QStringLiteral("Field74"), QStringLiteral("%1").arg(donem.ay, 2, 10, QLatin1Char('0')));

    // The totals of all pages.
    const PrimBelgesiToplamlari t = PrimBelgesiToplamlariniHesapla(m_satirlar, m_secim);
    RaporAlaniniYaz(rapor, QStringLiteral("Field82"), static_cast<double>(t.sigortaliSayisi));
    RaporAlaniniYaz(rapor, QStringLiteral("Field83"), static_cast<double>(t.gunSayisi));
    RaporAlaniniYaz(rapor, QStringLiteral("Field84"), static_cast<double>(t.iseGiren));
    RaporAlaniniYaz(rapor, QStringLiteral("Field85"), static_cast<double>(t.istenCikan));
    RaporAlaniniYaz(rapor, QStringLiteral("Field99"), t.kisaVadeliMatrahi);
    RaporAlaniniYaz(rapor, QStringLiteral("Field106"), OranMetni(m_secim.kisaVadeliOrani));
    RaporAlaniniYaz(rapor, QStringLiteral("Field113"), t.kisaVadeliPrimi);
    // Types without the health row get empty fields here, not zeros. Their health premium stays 0,
    // so the grand total below needs no case of its own.
    const bool saglik = SaglikSatiriBasilir(m_secim.belgeTuru);
    RaporAlaniniYaz(rapor, QStringLiteral("Field102"), saglik ? QVariant(t.kisaVadeliMatrahi) : QVariant());
    RaporAlaniniYaz(rapor, QStringLiteral("Field109"), saglik ? OranMetni(m_secim.saglikOrani) : QString());
    RaporAlaniniYaz(rapor, QStringLiteral("Field116"), saglik ? QVariant(t.saglikPrimi) : QVariant());
    RaporAlaniniYaz(rapor, QStringLiteral("Field119"), IkiHaneYuvarla(t.kisaVadeliPrimi + t.saglikPrimi));

    m_toplamSayfa = PrimBelgesiSayfaSayisi(static_cast<int>(m_satirlar.size()), m_secim.ilkSayfaKacKisi);
    RaporAlaniniYaz(rapor, QStringLiteral("Field78"), QString::number(m_toplamSayfa));
    RaporAlaniniYaz(rapor, QStringLiteral("FldBelgeTuru"), m_secim.belgeTuru);
    RaporAlaniniYaz(rapor, QStringLiteral("FldKanunNo"), m_secim.kanunNo);
}

bool actAylikPrimVeHizmet5510::fetchData(report::Report& rapor)
{
    // Past the last row the open page still has to be closed, because no further row will do it.
    // Returning true tells the engine that the data has ended; false means a row was delivered.
    if (m_satir >= m_satirlar.size()) {
        sayfayiKapat(m_bloklar.sayfa());
        return true;
    }
    const QStringList& s = m_satirlar.at(m_satir++);
    // When this row opens a new block, the previous page is closed under its own number. This must
    // come before the row is added below, or its amounts would land in the page just finished.
    if (m_bloklar.ilerle())
        sayfayiKapat(m_bloklar.sayfa() - 1);
    rapor.setField(QStringLiteral("sayfano"), m_bloklar.sayfa());

    RaporAlaniniYaz(rapor, QStringLiteral("Field35"), QString::number(m_bloklar.satir()));
    RaporAlaniniYaz(rapor, QStringLiteral("Field37"), IzgaraKolonu(s, k::TcKimlikNo));
    RaporAlaniniYaz(rapor, QStringLiteral("Field39"), IzgaraKolonu(s, k::Adi));
    RaporAlaniniYaz(rapor, QStringLiteral("Field40"), IzgaraKolonu(s, k::Soyadi));
    RaporAlaniniYaz(rapor, QStringLiteral("Field41"), QString());
    RaporAlaniniYaz(rapor, QStringLiteral("Field43"), IzgaraKolonu(s, k::SgkGun));
    RaporAlaniniYaz(rapor, QStringLiteral("Field42"), IzgaraKolonu(s, k::PrimeEsasKazanc));
    RaporAlaniniYaz(rapor, QStringLiteral("Field45"), IzgaraKolonu(s, k::IseGiris));
    RaporAlaniniYaz(rapor, QStringLiteral("Field46"), IzgaraKolonu(s, k::IstenCikis));
    RaporAlaniniYaz(rapor, QStringLiteral("Field47"), IzgaraKolonu(s, k::EksikGunNedeni).trimmed());
    RaporAlaniniYaz(rapor, QStringLiteral("Field48"), IzgaraKolonu(s, k::IstenCikisNedeni).trimmed());

    m_sayfa.kazanc = ParaDegeri(m_sayfa.kazanc + IzgaraTutari(IzgaraKolonu(s, k::PrimeEsasKazanc)));
    m_sayfa.gun += IzgaraTutari(IzgaraKolonu(s, k::SgkGun));
    // Assigned, not added: the row's number within the block already is the count so far. It
    // counts rows, unlike the distinct students in the totals of all pages.
    m_sayfa.ogrenci = m_bloklar.satir();
    return false;
}

// The order matters: the carried sum is taken before the page is added to the running one, and the
// page is cleared last. If page 1 earned 700 and page 2 earned 2500, closing page 2 leaves 2500 as
// the page, 700 carried and 3200 running.
void actAylikPrimVeHizmet5510::sayfayiKapat(int sayfaNo)
{
    m_kapananSayfa = sayfaNo;
    m_kapanan = m_sayfa;
    m_devir = m_genel;
    m_genel.kazanc = ParaDegeri(m_genel.kazanc + m_sayfa.kazanc);
    m_genel.gun += m_sayfa.gun;
    m_genel.ogrenci += m_sayfa.ogrenci;
    m_sayfa = Toplam{};
}

void actAylikPrimVeHizmet5510::format(report::Report& rapor, report::Section& bolum)
{
    const QString& ad = bolum.name();
    if (ad == u"PageHeader") {
        const int no = rapor.pageNumber();
        RaporAlaniniYaz(rapor, QStringLiteral("Field128"), QString::number(no));
        BelgeAlaniniGoster(rapor, QStringLiteral("Label109"), no > 1);
    } else if (ad == u"GroupFooter1") {
        sayfaToplamlariniYaz(rapor);
    } else if (ad == u"PageFooter") {
        RaporAlaniniYaz(rapor, QStringLiteral("Field127"), QString::number(m_toplamSayfa));
    }
}

void actAylikPrimVeHizmet5510::sayfaToplamlariniYaz(report::Report& rapor)
{
    const auto yaz = [&rapor](const char* ogrenci, const char* gun, const char* kazanc, const Toplam& t) {
        RaporAlaniniYaz(rapor, QString::fromLatin1(ogrenci), t.ogrenci);
        RaporAlaniniYaz(rapor, QString::fromLatin1(gun), t.gun);
        RaporAlaniniYaz(rapor, QString::fromLatin1(kazanc), t.kazanc);
    };
    // The footer reads the set-aside sums and not `m_sayfa`, which is emptied on closing and may
    // already hold the first row of the next page.
    yaz("Field140", "Field29", "Field28", m_kapanan);
    yaz("Field141", "Field130", "Field129", m_devir);
    yaz("Field142", "Field121", "Field120", m_genel);

    // The first page shows its own totals alone; later pages also the carried and running ones.
    const bool sonraki = m_kapananSayfa > 1;
    // Visibility is set both ways each time, so what one page hid comes back on the next.
    // `Field143` is the opposite case and shows on the first page only.
    for (const char* ad : {"Label110", "Field141", "Field130", "Field129", "Field132", "Field133", "Field134",
                           "Field135", "Label108", "Field142", "Field121", "Field120", "Field123", "Field124",
                           "Field125", "Field126", "Label113"})
        BelgeAlaniniGoster(rapor, QString::fromLatin1(ad), sonraki);
    BelgeAlaniniGoster(rapor, QStringLiteral("Field143"), !sonraki);
}

} // namespace nuvri
