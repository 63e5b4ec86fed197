// The month's students gathered school by school as the engine gives them.
#include "payroll/contribution/KatkiToplami.h"

#include "core/lib/MoneyHelpers.h"

#include <algorithm>
#include <tuple>

namespace nuvri {

namespace {

// Collects students' work periods under their workplaces and prices them at the end. okulaGec
// opens a school, and ogrenciEkle files the periods of its students under the school opened last.
// A period whose workplace is not listed yet waits in m_bekleyenler until isletmeleriEkle brings
// that name. Rows stay without amounts until bitir, because the price depends on the workplace's
// final size class. Errors are gathered along the way with their workplace and student positions
// and are sorted by these in the result.
bool listelenir(const QString& neden)
{
    return !neden.isEmpty() && neden != u"HATA YOK";
}

} // namespace

// Computes an amount on first use and keeps it per size class and day count; 30 and 31 days share
// entry 30. The day count must not be negative, which donemiIsle ensures by turning away periods
// of 0 days or less.
const KatkiTutari& KatkiToplami::Okul::tutar(bool buyuk, int gun)
{
    // From 30 days on the month is paid whole: one entry serves them all.
    const std::size_t sira = static_cast<std::size_t>(std::min(gun, 30));
    std::optional<KatkiTutari>& t = tutarlar[buyuk ? 1 : 0][sira];
    if (!t) {
        const KatkiTutari& a = aylik[buyuk ? 1 : 0];
        t = KatkiTutariHesapla(gun, a.ucret, a.katki);
    }
    return *t;
}

void KatkiToplami::isletmeleriEkle(const std::vector<KatkiIsletmesi>& isletmeler)
{
    // The list passed in is the whole list so far, not just the additions: with 3 known and 5
    // passed, only indexes 3 and 4 are new. Earlier entries must keep their places, since rows and
    // errors refer to them by index.
    const std::size_t ilk = m_isletmeler.size();
    if (isletmeler.size() <= ilk)
        return;
    m_isletmeler.reserve(isletmeler.size());
    for (std::size_t i = ilk; i < isletmeler.size(); ++i) {
        KatkiIsletmeSonucu s;
        s.isletme = isletmeler[i];
        // When a name occurs twice, the first index keeps it and receives the periods.
        if (!m_sira.contains(s.isletme.ad))
            m_sira.insert(s.isletme.ad, i);
        m_isletmeler.push_back(std::move(s));
    }
    // The earlier students' periods at the workplaces just listed, in the students' order.
    std::vector<Bekleyen> kalanlar;
    for (Bekleyen& b : m_bekleyenler) {
        m_donemler.clear();
        std::vector<IsletmeDonemi> bilinmeyenler;
        for (IsletmeDonemi& d : b.donemler) {
            if (const auto it = m_sira.constFind(d.isletmeAdi); it != m_sira.cend())
                m_donemler.emplace_back(*it, &d);
            else
                bilinmeyenler.push_back(d);
        }
        // Orders by workplace index. The pointers lead into b.donemler, so that vector may be
        // replaced only after the loop below has used them.
        std::sort(m_donemler.begin(), m_donemler.end());
        for (const auto& [isletme, d] : m_donemler)
            donemiIsle(b.ogrenci, b.okul, b.sira, b.adSoyad, isletme, *d);
        if (!bilinmeyenler.empty()) {
            b.donemler = std::move(bilinmeyenler);
            kalanlar.push_back(std::move(b));
        }
    }
    m_bekleyenler = std::move(kalanlar);
}

// Must come before the school's first student. Index 0 holds the small class's monthly amounts and
// 1 the large one's, as tutar reads them.
void KatkiToplami::okulaGec(const KatkiOkulu& okul, const KatkiTutari& kucuk,
                            const KatkiTutari& buyuk)
{
    Okul o;
    o.okulNo = okul.okulNo;
    o.kurumAdi = okul.kurumAdi();
    o.aylik[0] = kucuk;
    o.aylik[1] = buyuk;
    m_okullar.push_back(std::move(o));
}

void KatkiToplami::ogrenciEkle(const KatkiOgrencisi& ogrenci, std::vector<IsletmeDonemi> donemler,
                               const QString& donemHatasi)
{
    const std::size_t okul = m_okullar.size() - 1;
    // Numbered across all schools, and also for a student without periods, so errors can be put
    // back in the students' order later.
    const std::size_t sira = m_ogrenciSayisi++;
    if (donemler.empty()) {
        // No period at all: the builder's reason, once for the run.
        hata(ogrenci, okul, sira, 0, donemHatasi);
        return;
    }
    m_donemler.clear();
    bool bekleyenVar = false;
    for (const IsletmeDonemi& d : donemler) {
        if (const auto it = m_sira.constFind(d.isletmeAdi); it != m_sira.cend())
            m_donemler.emplace_back(*it, &d);
        else
            bekleyenVar = true;
    }
    std::sort(m_donemler.begin(), m_donemler.end());
    QString adSoyad;
    for (const auto& [isletme, d] : m_donemler)
        donemiIsle(ogrenci, okul, sira, adSoyad, isletme, *d);
    if (!bekleyenVar)
        return;
    Bekleyen b{ogrenci, okul, sira, adSoyad, {}};
    // Moves the waiting periods only now, after the known ones were handled through pointers into
    // the same vector.
    for (IsletmeDonemi& d : donemler)
        if (!m_sira.contains(d.isletmeAdi))
            b.donemler.push_back(std::move(d));
    m_bekleyenler.push_back(std::move(b));
}

// An empty reason or "HATA YOK" adds no entry.
void KatkiToplami::hata(const KatkiOgrencisi& o, std::size_t okul, std::size_t sira,
                        std::size_t isletme, const QString& neden)
{
    if (listelenir(neden))
        m_hatalar.push_back(
            {isletme, sira, {m_okullar[okul].kurumAdi, o.ogrNo, o.adi, o.soyadi, o.sinif, neden}});
}

void KatkiToplami::donemiIsle(const KatkiOgrencisi& o, std::size_t okul, std::size_t sira,
                              QString& adSoyad, std::size_t isletme, const IsletmeDonemi& d)
{
    // Checked first, so this reason wins whatever the days say, and it is recorded for each of the
    // student's periods.
    if (o.surekliDevamsiz == 1) {
        hata(o, okul, sira, isletme, SurekliDevamsizNedeni());
        return;
    }
    // With no days worked the reason is HicGitmemisNedeni even if the calculation failed too;
    // hataMesaji is used only when there are days.
    if (!d.hesapYapildi || d.gun <= 0) {
        hata(o, okul, sira, isletme, d.gun <= 0 ? HicGitmemisNedeni() : d.hataMesaji);
        return;
    }
    // Built with the first accepted period and reused for the student's others through the
    // reference.
    if (adSoyad.isNull()) {
        adSoyad.reserve(o.adi.size() + 1 + o.soyadi.size());
        adSoyad.append(o.adi).append(u' ').append(o.soyadi);
    }
    const Okul& ogrencininOkulu = m_okullar[okul];
    KatkiOgrenciSatiri satir;
    satir.okulNo = ogrencininOkulu.okulNo;
    satir.kurumAdi = ogrencininOkulu.kurumAdi;
    satir.sinif = o.sinif;
    satir.tcKimlikNo = o.tc;
    satir.ogrNo = o.ogrNo;
    satir.adSoyad = adSoyad;
    satir.gun = d.gun;
    satir.eksikGun = d.eksikGun;
    satir.koordinator = o.koordinator;
    KatkiIsletmeSonucu& is = m_isletmeler[isletme];
    // One position per school, so school 3 puts '3' at index 2, and further students of that
    // school write the same character again. A single digit holds school numbers up to 9.
    is.kurumKodlari[satir.okulNo - 1] = QChar(u'0' + satir.okulNo);
    is.ogrenciler.push_back(std::move(satir));
}

KatkiHesapSonucu KatkiToplami::bitir(const std::vector<KatkiIsletmesi>& isletmeler,
                                     const QStringList& odenemeyenOkullar)
{
    // Lets the periods still waiting find their workplaces before anything is priced.
    isletmeleriEkle(isletmeler);
    KatkiHesapSonucu sonuc;
    sonuc.odenemeyenOkullar = odenemeyenOkullar;
    // Without workplaces the result carries only odenemeyenOkullar.
    if (isletmeler.empty())
        return sonuc;
    for (std::size_t i = 0; i < m_isletmeler.size(); ++i) {
        KatkiIsletmeSonucu& is = m_isletmeler[i];
        // The workplace as merged over every school: its size class prices its rows.
        is.isletme = isletmeler[i];
        const bool buyuk = is.isletme.buyuk();
        for (KatkiOgrenciSatiri& r : is.ogrenciler) {
            // The search finds a school because donemiIsle took the row's okulNo from an entry of
            // m_okullar.
            Okul& okul = *std::find_if(m_okullar.begin(), m_okullar.end(),
                                       [&](const Okul& o) { return o.okulNo == r.okulNo; });
            const KatkiTutari& tutar = okul.tutar(buyuk, r.gun);
            r.ucret = tutar.ucret;
            r.katki = tutar.katki;
            r.personelSayisi = is.isletme.personelSayisi;
            is.ucretToplami = IkiHaneYuvarla(is.ucretToplami + tutar.ucret);
            is.katkiToplami = IkiHaneYuvarla(is.katkiToplami + tutar.katki);
        }
        // Counts rows, so a student with two accepted periods at one workplace counts twice.
        is.ogrenciSayisi = static_cast<int>(is.ogrenciler.size());
    }
    // Moves the gathered workplaces out, so bitir is the last call of a run.
    sonuc.isletmeler = std::move(m_isletmeler);

    // Waiting periods can report their errors late: student 0's error at workplace 5 may be added
    // after student 1's at workplace 2. Sorting goes by workplace, then student; equal pairs keep
    // the order in which they were added.
    std::stable_sort(m_hatalar.begin(), m_hatalar.end(),
                     [](const SiraliHata& a, const SiraliHata& b) {
                         return std::tie(a.isletme, a.ogrenci) < std::tie(b.isletme, b.ogrenci);
                     });
    sonuc.hatalar.reserve(m_hatalar.size());
    for (SiraliHata& h : m_hatalar)
        sonuc.hatalar.push_back(std::move(h.hata));
    return sonuc;
}

} // namespace nuvri
