// Attendance entry by teacher and workplace: students, rows, saves and the detail frame.
#include "attendance/entry/OgretmenDevamGirisi.h"

#include "core/lib/TextHelpers.h"
#include "platform/db/Database.h"

namespace nuvri {

// Prepares the attendance rows of the students one teacher has at one workplace, and saves them
// from the grid row or from the detail frame. A student matches through the coordinator on the
// student record or through TblAtananKoord, and EXISTS keeps several assignments from repeating
// the student. Refreshing a row recomputes or reads back the insurance month, then reads the
// period and derives colours, codes and locks from it. Both saves compare the screen with the
// `okunan` the caller kept from that refresh, and both end in donemiKaydet.
std::vector<DevamOgrencisi> OgretmenIsletmeOgrencileri(const QString& ogretmen,
                                                       const QString& isletme)
{
    const QString t = ogretmen.trimmed();
    return DevamOgrencileriniOku(
        QStringLiteral("(trim(o.Ogr_Koordinator_Ogretmen) COLLATE TR = ?1 OR EXISTS (SELECT 1 FROM "
                       "TblAtananKoord a WHERE trim(a.OgrNo) = trim(o.Ogr_Numarasi) AND "
                       "trim(a.KoordAdSoy) COLLATE TR = ?1)) "
                       "AND trim(o.Ogr_calistigi_isyerinin_adi) COLLATE TR = ?2"),
        {t, isletme.trimmed()});
}

DonemHucreleri DonemHucreleriniHazirla(const DonemGunleri& gunler, const DonemKaydi& kayit,
                                       const QString& desen)
{
    DonemHucreleri h;
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const DonemGunu& g = gunler[i];
        // A position without a valid date gets only this colour and keeps a blank code. A closed
        // day still receives its stored code below, which lets OgretmenSatiriHazirla detect it.
        h.renkler[i] = g.kapali ? GunRengi::Gri : GunRengi::Pencere;
        if (!g.tarih.isValid())
            continue;
        h.kodlar[i] = kayit.gunler[i].toplam;
        if (!g.kapali)
            h.renkler[i] = IsletmeGunuMu(desen, g.haftaGunu) ? GunRengi::Isletme : GunRengi::Okul;
    }
    return h;
}

// Checks each day for a code that does not belong there, and locks the cells the entry type may
// not edit. For example, a workplace code X on a school day marks that day in `hataliGun` and
// locks the whole row, even in an open month.
OgretmenSatirGorunumu OgretmenSatiriHazirla(const DonemGunleri& gunler, const DonemKaydi& kayit,
                                            const QString& desen, GirisTuru tur, bool ayKilitli)
{
    OgretmenSatirGorunumu s;
    s.hucreler = DonemHucreleriniHazirla(gunler, kayit, desen);
    s.geldi = kayit.geldi;
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const GunKodu& kod = kayit.gunler[i];
        QString denetlenen;
        // The colour decides what is checked: on a closed day the combined code, on a school day
        // the workplace code, on a workplace day the school code. Entry for one side locks the
        // days of the other.
        switch (s.hucreler.renkler[i]) {
        case GunRengi::Gri:
            s.kilitli[i] = true;
            denetlenen = s.hucreler.kodlar[i];
            break;
        case GunRengi::Okul:
            s.kilitli[i] = tur == GirisTuru::Isletme;
            denetlenen = kod.isletme;
            break;
        case GunRengi::Isletme:
            s.kilitli[i] = tur == GirisTuru::Okul;
            denetlenen = kod.okul;
            break;
        case GunRengi::Pencere:
            break;
        }
        if (!denetlenen.trimmed().isEmpty()) {
            s.hataliGun[i] = true;
            s.hatali = true;
        }
    }
    s.satirKilitli = s.hatali || ayKilitli;
    // Overrides the per-day locks set above; `hataliGun` still tells which days caused it.
    if (s.satirKilitli)
        s.kilitli.fill(true);
    return s;
}

OgretmenSatirSonucu OgretmenSatiriniYenile(const DevamOgrencisi& ogrenci, GirisTuru tur,
                                           bool yazmaHakki, const DonemGunleri& gunler)
{
    OgretmenSatirSonucu satir;
    // The refresh comes first because it can discover that another clerk locked the month; the
    // CalismaAyiKilitliMi call below then already sees that lock.
    satir.sgk = OgrenciSgkAyiniYenile(ogrenci, yazmaHakki);
    satir.okunan = DonemiOku(DevamsizlikAnahtarNo(ogrenci.numara), gunler);
    satir.gorunum = OgretmenSatiriHazirla(gunler, satir.okunan, ogrenci.isletmeGunDeseni, tur,
                                          CalismaAyiKilitliMi());
    return satir;
}

std::vector<OgretmenSatirSonucu>
OgretmenSatirlariniYenile(const std::vector<DevamOgrencisi>& ogrenciler, GirisTuru tur,
                          bool yazmaHakki, const DonemGunleri& gunler)
{
    std::vector<OgretmenSatirSonucu> satirlar(ogrenciler.size());
    QStringList anahtarlar;
    for (std::size_t i = 0; i < ogrenciler.size(); ++i) {
        satirlar[i].sgk = OgrenciSgkAyiniYenile(ogrenciler[i], yazmaHakki);
        anahtarlar << DevamsizlikAnahtarNo(ogrenciler[i].numara);
    }
    // One read for all students, after the last refresh. The lock is also asked only now, so a
    // lock met at any student applies to every row, including those refreshed before it.
    const QHash<QString, DonemKaydi> donemler = DonemleriOku(anahtarlar, gunler);
    const bool kilitli = CalismaAyiKilitliMi();
    for (std::size_t i = 0; i < ogrenciler.size(); ++i) {
        // `anahtarlar` runs parallel to `ogrenciler`, so the same index finds the student's key. A
        // key absent from the hash yields a default DonemKaydi.
        satirlar[i].okunan = donemler.value(anahtarlar.at(static_cast<qsizetype>(i)));
        satirlar[i].gorunum = OgretmenSatiriHazirla(gunler, satirlar[i].okunan,
                                                    ogrenciler[i].isletmeGunDeseni, tur, kilitli);
    }
    return satirlar;
}

namespace {

// The save of a student's period over what is stored now, and the period read again: stored,
// or refused for a month another clerk locked since or with the days another clerk changed
// (shown), or failed (shown, nothing read).
DevamKayitSonucu donemiKaydet(const QString& numara, const DevamYazimi& yazim)
{
    DevamKayitSonucu sonuc;
    try {
        sonuc.birlesim = DevamGunleriniYaz(yazim);
        sonuc.yazildi = sonuc.birlesim.yazildi();
        // Read again after a refusal too, so that `kayitli` holds what the database has now, not
        // what the clerk typed.
        sonuc.kayitli = DonemiOku(yazim.anahtarNo);
        // Reached only when the read succeeded; check it before using `kayitli`. If the read
        // throws, `yazildi` already holds the outcome of the write.
        sonuc.okundu = true;
    } catch (const db::Error& e) {
        DevamKayitHatasiGoster(e.message());
        return sonuc;
    }
    const QString ogrenci =
        numara.trimmed() + u' ' + yazim.adi.trimmed() + u' ' + yazim.soyadi.trimmed();
    if (sonuc.birlesim.kilitlendi()) {
        // The locked month is shown as stored: the clerk's changes of it cannot be saved.
        sonuc.birlesim.bekleyenler.clear();
        DevamAyKilitlendiGoster(ogrenci, sonuc.birlesim.kilitlenenAylar);
    } else if (!sonuc.yazildi) {
        DevamCakismasiniGoster(ogrenci, sonuc.birlesim.cakisanlar);
    }
    return sonuc;
}

} // namespace

// The grid has a single code per day, so changes are measured by the combined code, unlike
// DetayiKaydet, which has both codes at hand. When saving is not allowed, a default result comes
// back and nothing is written.
DevamKayitSonucu OgretmenSatiriniKaydet(const DevamOgrencisi& ogrenci, const DonemKaydi& okunan,
                                        const GunMetinleri& kodlar, const GunRenkleri& renkler,
                                        bool geldi, bool yazmaHakki)
{
    if (!DevamKaydiYapilabilir(yazmaHakki))
        return {};
    const DonemGunleri gunler = DonemGunleriniHazirla();
    return donemiKaydet(
        ogrenci.numara,
        DonemYazimi(DevamsizlikAnahtarNo(ogrenci.numara), ogrenci.adi, ogrenci.soyadi,
                    DonemDegisiklikleri(gunler, okunan, IzgaraKodlari(kodlar, renkler),
                                        DegisiklikOlcusu::BirlesikKod),
                    geldi, okunan.geldi));
}

// The workplace code wins: X with R gives X, empty with R gives R. Nothing is trimmed here, so a
// lone space would count as a code.
QString DetayToplamKodu(const QString& isletme, const QString& okul)
{
    return isletme.isEmpty() ? okul : isletme;
}

DetaySatirlari DetaySatirlariniHazirla(const DonemKaydi& kayit)
{
    DetaySatirlari d;
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        d.isletme[i] = kayit.gunler[i].isletme;
        d.okul[i] = kayit.gunler[i].okul;
        // Derived from the two codes rather than copied from the stored `toplam`, so the frame's
        // total follows the same rule as its save.
        d.toplam[i] = DetayToplamKodu(d.isletme[i], d.okul[i]);
    }
    return d;
}

// Starts from blank rows, so earlier codes of both rows are dropped. Each day gets the code in
// exactly one row: the workplace row for workplace-coloured days, the school row for the rest,
// closed and dateless ones included.
DetaySatirlari TumGunlereAktar(const QString& kod, const GunRenkleri& isletmeRenkleri)
{
    DetaySatirlari d;
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        (isletmeRenkleri[i] == GunRengi::Isletme ? d.isletme : d.okul)[i] = kod;
        d.toplam[i] = kod;
    }
    return d;
}

DevamKayitSonucu DetayiKaydet(const QString& numara, const QString& adi, const QString& soyadi,
                              const DonemKaydi& okunan, const DetaySatirlari& satirlar,
                              bool yazmaHakki)
{
    if (!DevamKaydiYapilabilir(yazmaHakki))
        return {};
    DonemKodlari kodlar;
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const QString isletme = KodHarfi(satirlar.isletme[i]);
        const QString okul = KodHarfi(satirlar.okul[i]);
        // The total is rebuilt from the cleaned codes and `satirlar.toplam` is ignored. Clearing
        // the school code of a day with X and R leaves the total at X, which is why the changes
        // are measured by both codes and not by the total.
        kodlar[i] = {isletme, okul, DetayToplamKodu(isletme, okul)};
    }
    return donemiKaydet(numara,
                        DonemYazimi(DevamsizlikAnahtarNo(numara), adi, soyadi,
                                    DonemDegisiklikleri(DonemGunleriniHazirla(), okunan, kodlar,
                                                        DegisiklikOlcusu::IsletmeVeOkul)));
}

} // namespace nuvri
