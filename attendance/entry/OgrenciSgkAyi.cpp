// A student's insurance rows of the working month, refreshed or read back.
#include "attendance/entry/OgrenciSgkAyi.h"

#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/settings/AsgariUcret.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/IsyeriDonemleri.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKSatirlari.h"
#include "insurance/SigortaHesabi.h"
#include "platform/db/Database.h"

#include <QStringList>

#include <optional>

namespace nuvri {

namespace {

void cerceveyiDoldur(const DevamOgrencisi& o)
{
    SigortaHesabi& h = sigortaHesabi();
    const OturumBilgisi& oturumBilgisi = oturum();
    h.gBordroHesabi = false;
    h.gHesapAy = QString::number(oturumBilgisi.gIslemAyi);
    h.gHesapYil = QString::number(oturumBilgisi.gIslemYili);
    h.gHesapOgrNo = DevamsizlikAnahtarNo(o.numara);
    h.gHesapOgrAdi = o.adi;
    h.gHesapOgrSoyadi = o.soyadi;
    h.gHesapOgrSinif = o.sinif;
    h.gHesapTcKimlikNo = o.tcKimlikNo.trimmed();
    h.gHesapSurekliDevamsiz = o.surekliDevamsiz;
}

void ekle(SgkAyToplamlari& t, const SGKDonemSonucu& d)
{
    t.devamsizlik += d.devamsizlikSayisi;
    t.izin += d.izinSayisi;
    t.rapor += d.raporSayisi;
    t.eksikGun += d.eksikGunSayisi;
    t.sgkGunu += d.sgkGunu;
}

// The stored results of the student's periods: nothing is deleted or written.
std::vector<SGKDonemSonucu> kayitliSonuclar()
{
    SigortaHesabi& h = sigortaHesabi();
    std::vector<SGKDonemSonucu> sonuclar;
    KayitliIsyeriDonemleriniOku();
    for (int i = 1; i <= h.donemSayisi(); ++i) {
        const SigortaHesabi::CalismaDonemi& d = h.donem(i);
        h.gDonemSirasi = i;
        h.gHesapIsletmeAdi = d.IsletmeAdi;
        h.gOncekiIsyeri = d.SonDonem == 0;
        KayitliSGKSonucuOku();
        sonuclar.push_back(SGKDonemSonucuAl());
    }
    return sonuclar;
}

void nedenEkle(QStringList& nedenler, const QString& metin)
{
    const QString m = metin.trimmed();
    if (!m.isEmpty() && !nedenler.contains(m))
        nedenler << m;
}

} // namespace

QString KayitliSgkHesabiYokMesaji()
{
    return QStringLiteral("Bu aya ait kayıtlı SGK hesabı yok.");
}

SgkAyToplamlari OgrenciSgkAyiniYenile(const DevamOgrencisi& ogrenci, bool yazmaHakki,
                                      const OkunanOgrenciSatiri* okunan)
{
    SgkAyToplamlari t;
    const OturumBilgisi& o = oturum();
    cerceveyiDoldur(ogrenci);
    if (!AyTablodaVarMi(o.gIslemYili, static_cast<qint16>(o.gIslemAyi))) {
        t.neden = AyTablodaYokMesaji(o.gIslemYili, static_cast<qint16>(o.gIslemAyi));
        return t;
    }

    QStringList nedenler;
    const auto kayitliOku = [&] {
        try {
            const std::vector<SGKDonemSonucu> sonuclar = kayitliSonuclar();
            for (const SGKDonemSonucu& d : sonuclar)
                if (d.hesapYapildi)
                    ekle(t, d);
            if (sonuclar.empty())
                nedenEkle(nedenler, KayitliSgkHesabiYokMesaji());
        } catch (const db::Error& e) {
            nedenEkle(nedenler, e.message());
        }
        t.neden = nedenler.join(u'\n');
        return t;
    };
    if (CalismaAyiKilitliMi() || !yazmaHakki)
        return kayitliOku();

    // The lock is read inside the transaction the month is rewritten in: a month another clerk
    // locked since is left as it is, however long ago this window read the month table.
    // A failure around the engine's work is told as the engine tells its own.
    const auto kayitHatasi = [&t](const db::Error& e) {
        t.kayitHatasi = true;
        t.neden = QStringLiteral("SGK hesabı yapılamadı: ") + e.message() +
                  QStringLiteral("\nÖğrencinin bu ayki SGK ve devamsızlık kayıtları değiştirilmedi.");
        return t;
    };
    std::optional<db::Transaction> islem;
    try {
        islem.emplace(ogrenciDb());
        if (AyBaskasincaKilitlendi(ogrenciDb(), o.gIslemYili, static_cast<qint16>(o.gIslemAyi))) {
            t.ayKilitlendi = true;
            return kayitliOku();
        }
    } catch (const db::Error& e) {
        return kayitHatasi(e);
    }
    const SGKOgrenciAySonucu ay = okunan ? OgrenciAyiniHesapla(*okunan) : OgrenciAyiniHesapla();
    try {
        // A month the engine failed to store it has taken back itself: nothing is left to keep.
        islem->commit();
    } catch (const db::Error& e) {
        return kayitHatasi(e);
    }
    t.yazildi = ay.yazildi;
    // The engine finds the student by the padded number and the names; a row it cannot find
    // gets no period and no text of its own.
    if (ay.donemler.empty())
        nedenEkle(nedenler, ay.donemHatasi.isEmpty() && ay.kayitHatalari.empty()
                                ? QStringLiteral("Öğrenci kaydı bulunamadı.")
                                : ay.donemHatasi);
    for (const SGKDonemSonucu& d : ay.donemler) {
        if (d.hesapYapildi)
            ekle(t, d);
        else if (!d.reddedildi)
            nedenEkle(nedenler, d.hataMesaji);
    }
    for (const SGKKayitHatasi& k : ay.kayitHatalari) {
        nedenEkle(nedenler, k.mesaj);
        t.kayitHatasi = t.kayitHatasi || !k.reddedildi;
    }
    t.neden = nedenler.join(u'\n');
    return t;
}

AktarilanAyKaydi AktarilanAyiKaydet(const DevamOgrencisi& ogrenci, int aySirasi,
                                    const std::function<void()>& yaz)
{
    AktarilanAyKaydi k;
    try {
        db::Transaction islem(ogrenciDb());
        // Looked at before anything is written, inside the transaction that writes.
        if (AyYazilamazMi(aySirasi)) {
            k.kilitlendi = true;
            return k;
        }
        yaz();
        k.sgk = OgrenciSgkAyiniYenile(ogrenci, true);
        if (k.sgk.kayitHatasi) {
            k.hata = k.sgk.neden;
            return k;
        }
        islem.commit();
    } catch (const db::Error& e) {
        k.hata = e.message();
    }
    return k;
}

QString AktarimAyKilitlendiMesaji(int aySirasi, int aktarilan, int aktarilmayan)
{
    return AyKilitlendiMesaji(aySirasi) + QStringLiteral("\n\n") +
           (aktarilan == 0
                ? QStringLiteral("Hiçbir öğrencinin devamsızlıkları aktarılmadı.")
                : QStringLiteral("Önceki %1 öğrencinin devamsızlıkları aktarıldı; sonraki %2 öğrencinin "
                                 "devamsızlıkları aktarılmadı.")
                      .arg(aktarilan)
                      .arg(aktarilmayan));
}

} // namespace nuvri
