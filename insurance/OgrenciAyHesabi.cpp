// One student's month through the engine, written all or nothing.
#include "insurance/OgrenciAyHesabi.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/IsyeriDonemleri.h"
#include "insurance/MotorYardimcilari.h"
#include "insurance/SGKSatirlari.h"
#include "insurance/SigortaGunu.h"

namespace nuvri {

namespace {

// Puts entry `sira` of the list into the frame as the period in work.
void donemiSec(SigortaHesabi& h, int sira)
{
    const SigortaHesabi::CalismaDonemi& d = h.donem(sira);
    h.gDonemSirasi = sira;
    h.gHesapIsletmeAdi = d.IsletmeAdi;
    // The flag is true exactly when SonDonem is 0, so it has to be set again for each period the
    // loops below pick.
    h.gOncekiIsyeri = d.SonDonem == 0;
}

// Hands the caller's read of the student's row to the month's scope when it is surely the row
// the engine's own lookup finds.
void okunaniVer(const OkunanOgrenciSatiri& o)
{
    const SigortaHesabi& h = sigortaHesabi();
    // A Null key column ends the hand-over before the comparison, because toString() would turn it
    // into an empty text that could equal an empty name in the frame.
    if (o.numara.isNull() || o.soyadi.isNull() || o.adi.isNull())
        return;
    const QString no = o.numara.toString();
    const QString soyadi = o.soyadi.toString();
    const QString adi = o.adi.toString();
    // The comparison is exact and untrimmed, so a stored "0042" does not pass for a frame number
    // "42". The uniqueness of the key is asked last, once the three texts agree. On any mismatch
    // nothing is handed over and the engine reads the row itself.
    if (no != h.gHesapOgrNo || soyadi != h.gHesapOgrSoyadi || adi != h.gHesapOgrAdi ||
        !sigortamotoru::ogrenciAnahtariTek(ogrenciDb()))
        return;
    // The values are positional and must keep this order. Both callers create their
    // OgrenciAyiKapsami before coming here, since the row is handed to that scope.
    sigortamotoru::ogrenciKaydiniVer(no, soyadi, adi,
                                     {NullTrim(o.isyeriAdi), NullTrim(o.iseGiris),
                                      NullTrim(o.istenCikis), NullTrim(o.okulSgkBaslama),
                                      NullTrim(o.okulSgkBitis), NullTrim(o.dogum),
                                      NullTrim(o.sigortaYatmayacak), NullTrim(o.isletmeGunKodu)});
}

// Declared ahead because both public entry points call it while its body stands further down, in
// the reopened unnamed namespace.
SGKOgrenciAySonucu ayiHesapla(const OkunanOgrenciSatiri* okunan);

} // namespace

SGKOgrenciAySonucu OgrenciAyiniHesapla()
{
    return ayiHesapla(nullptr);
}

SGKOgrenciAySonucu OgrenciAyiniHesapla(const OkunanOgrenciSatiri& okunan)
{
    return ayiHesapla(&okunan);
}

SGKDonemSonucu SGKDonemSonucuAl()
{
    // Copies the frame as it stands now, so it has to be called before the next period overwrites
    // these fields. `reddedildi` is not filled here; ayiHesapla sets it from the failure list.
    const SigortaHesabi& h = sigortaHesabi();
    SGKDonemSonucu s;
    s.sira = h.gDonemSirasi;
    s.isletmeAdi = h.gHesapIsletmeAdi;
    s.oncekiIsyeri = h.gOncekiIsyeri;
    s.hesapYapildi = h.gHesapYapildi;
    s.hataMesaji = h.gHesapHataMesaji;
    s.iseGirisTarihi = h.gIseGirisTarihi;
    s.istenCikisTarihi = h.gIstenCikisTarihi;
    s.donemGunSayisi = h.gDonemGunSayisi;
    s.sgkGunu = h.gSgkGunu;
    s.eksikGunSayisi = h.gEksikGunSayisi;
    s.girisOncesiGun = h.gGirisOncesiGun;
    s.cikisSonrasiGun = h.gCikisSonrasiGun;
    s.devamsizlikSayisi = h.gDevamsizlikSayisi;
    s.raporSayisi = h.gRaporSayisi;
    s.izinSayisi = h.gIzinSayisi;
    s.karantinaSayisi = h.gKarantinaSayisi;
    s.takvimSGunSayisi = h.gTakvimSGunSayisi;
    s.ogrenciYasi = h.gOgrenciYasi;
    s.gunlukUcret = h.gGunlukUcret;
    s.aylikUcret = h.gAylikUcret;
    s.meslekPrimi = h.gMeslekPrimi;
    s.saglikPrimi = h.gSaglikPrimi;
    s.eksikGunNedeni = h.gEksikGunNedeni;
    s.istenCikisNedeni = h.gIstenCikisNedeni;
    s.istirahatSuresindeCalismadi = h.gIstirahatSuresindeCalismadi;
    return s;
}

namespace {

SGKOgrenciAySonucu ayiHesapla(const OkunanOgrenciSatiri* okunan)
{
    SigortaHesabi& h = sigortaHesabi();
    const OturumBilgisi& o = oturum();
    SGKOgrenciAySonucu sonuc;
    // Cleared before the first possible return, so that a refused month does not show the period
    // of the student computed before.
    h.gDonemSirasi = 0;
    h.gHesapIsletmeAdi.clear();
    h.gOncekiIsyeri = false;

    // A month outside the month table, or one whose wage is 0, is refused before anything is
    // read or deleted.
    if (const std::optional<QString> neden =
            sigortamotoru::ayHesaplanamazsa(o.gIslemYili, o.gIslemAyi, h.gBordroHesabi)) {
        h.gHesapYapildi = false;
        h.gHesapHataMesaji = *neden;
        sonuc.donemHatasi = *neden;
        return sonuc;
    }
    const int sira = sigortamotoru::aySirasi(o.gIslemYili, o.gIslemAyi);
    // Payroll mode ignores the lock, as it stores nothing in the month.
    sonuc.kilitli = donemAyTablosu().gAyKilit[sira] != 0 && !h.gBordroHesabi;
    if (sonuc.kilitli) {
        // The list is built from stored rows here. donemiSec must come before KayitliSGKSonucuOku,
        // which finds its row through gDonemSirasi.
        KayitliIsyeriDonemleriniOku();
        sonuc.donemHatasi = h.gHesapHataMesaji;
        for (int i = 1; i <= h.donemSayisi(); ++i) {
            donemiSec(h, i);
            KayitliSGKSonucuOku();
            sonuc.donemler.push_back(SGKDonemSonucuAl());
        }
        return sonuc;
    }
    if (h.gBordroHesabi) {
        const sigortamotoru::OgrenciAyiKapsami kapsam;
        if (okunan)
            okunaniVer(*okunan);
        IsyeriDonemleriniHazirla();
        sonuc.donemHatasi = h.gHesapHataMesaji;
        for (int i = 1; i <= h.donemSayisi(); ++i) {
            donemiSec(h, i);
            SigortaGunuHesapla();
            sonuc.donemler.push_back(SGKDonemSonucuAl());
        }
        return sonuc;
    }

    // A refused period (a repeated key) is listed but keeps the month; any other store
    // failure undoes the student's whole month.
    const std::size_t ilkHata = h.gKayitHatalari.size();
    // Looks at the entries added from index `ilk` on and skips refused periods. With `ilk` 2 and
    // four entries, entries 2 and 3 decide; if both are refusals the answer is false and the month
    // can still be committed.
    const auto yeniHataVar = [&h](std::size_t ilk) {
        for (std::size_t i = ilk; i < h.gKayitHatalari.size(); ++i)
            if (!h.gKayitHatalari[i].reddedildi)
                return true;
        return false;
    };
    bool basarili = true;
    const sigortamotoru::OgrenciAyiKapsami kapsam;
    try {
        if (okunan)
            okunaniVer(*okunan);
        db::Transaction islem(ogrenciDb());
        // The old rows go first, inside the transaction; otherwise a recomputed period would
        // repeat the key of its own earlier row and be refused.
        SGKAySatirlariniSil(h.gHesapTcKimlikNo, o.gIslemYili, o.gIslemAyi);
        IsyeriDonemleriniHazirla();
        // Taken before the loop, because computing a period can put its own message into the same
        // frame field.
        sonuc.donemHatasi = h.gHesapHataMesaji;
        // The loop stops at the first real store failure, so `donemler` may hold fewer entries
        // than the list has periods.
        for (int i = 1; i <= h.donemSayisi() && basarili; ++i) {
            donemiSec(h, i);
            const std::size_t donemOncesi = h.gKayitHatalari.size();
            SigortaGunuHesapla();
            sonuc.donemler.push_back(SGKDonemSonucuAl());
            // A refusal belongs to this period only if the list grew during its computation: from
            // 1 entry to 2, with the last one marked refused, sets the flag.
            sonuc.donemler.back().reddedildi =
                h.gKayitHatalari.size() > donemOncesi && h.gKayitHatalari.back().reddedildi;
            basarili = !yeniHataVar(ilkHata);
        }
        // With no periods at all `basarili` is still true, so the deletion of the old rows is
        // committed by itself.
        if (basarili)
            islem.commit();
    } catch (const db::Error& e) {
        basarili = false;
        sigortamotoru::kayitHatasiEkle(QStringLiteral("SGK hesabı yapılamadı: ") + e.message());
    }

    sonuc.yazildi = basarili;
    // Periods computed before the failure were already marked as done, but their rows are undone
    // with the transaction, so the marks are taken back here.
    if (!basarili) {
        for (SGKDonemSonucu& d : sonuc.donemler)
            d.hesapYapildi = false;
        h.gHesapYapildi = false;
        // Starts at `ilkHata`, so messages of students handled earlier in the run keep their text.
        for (std::size_t i = ilkHata; i < h.gKayitHatalari.size(); ++i)
            h.gKayitHatalari[i].mesaj +=
                QStringLiteral("\nÖğrencinin bu ayki SGK ve devamsızlık kayıtları değiştirilmedi.");
    }
    sonuc.kayitHatalari.assign(h.gKayitHatalari.begin() + static_cast<std::ptrdiff_t>(ilkHata),
                               h.gKayitHatalari.end());
    return sonuc;
}

} // namespace

} // namespace nuvri
