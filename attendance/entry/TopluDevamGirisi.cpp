// Bulk attendance entry by class: classes, listing, day range and the save of a student.
#include "attendance/entry/TopluDevamGirisi.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

namespace nuvri {

namespace {

// A typed day: its number, 0 for an empty box or one that holds no number.
int gunSayisi(const QString& metin)
{
    bool sayi = false;
    const int n = metin.trimmed().toInt(&sayi);
    return sayi ? n : 0;
}

int pozisyon(int gun)
{
    if (kurumAyarlari().gCalismaAraligi == 0)
        return gun;
    for (int i = 1; i <= kDevamGunSayisi; ++i)
        if (kurumAyarlari().gGunSirasi[i] == gun)
            return i;
    return 0;
}

} // namespace

QStringList TopluSiniflar()
{
    QStringList siniflar;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT DISTINCT trim(Ogr_Sinif) COLLATE TR AS sinif FROM OgrenciBilgisi "
                            "WHERE trim(coalesce(Ogr_Sinif, '')) <> '' ORDER BY sinif")))
        siniflar << NullTrim(s.at(0));
    return siniflar;
}

void TopluKodlariSay(const GunMetinleri& kodlar, int& devamsiz, int& izin, int& rapor)
{
    devamsiz = izin = rapor = 0;
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const QString& k = kodlar[i];
        if (k == u"X" || k == u"C")
            ++devamsiz;
        else if (k == u"İ")
            ++izin;
        else if (k == u"R")
            ++rapor;
    }
}

std::vector<DevamOgrencisi> SinifOgrencileri(const QStringList& siniflar)
{
    if (siniflar.isEmpty())
        return {};
    QStringList yerler;
    QVariantList parametreler;
    for (const QString& s : siniflar) {
        yerler << QStringLiteral("?");
        parametreler << s.trimmed();
    }
    return DevamOgrencileriniOku(QStringLiteral("trim(o.Ogr_Sinif) COLLATE TR IN (") + yerler.join(u',') + u')',
                                 parametreler);
}

std::vector<TopluOgrenciSatiri> TopluOgrencileriListele(const std::vector<DevamOgrencisi>& ogrenciler, bool yazmaHakki,
                                                         const QHash<QString, KaydedilenOgrenci>& kaydedilenler)
{
    std::vector<TopluOgrenciSatiri> liste;
    const DonemGunleri gunler = DonemGunleriniHazirla();
    liste.reserve(ogrenciler.size());
    QStringList okunacaklar;
    for (const DevamOgrencisi& o : ogrenciler) {
        TopluOgrenciSatiri satir;
        satir.ogrenci = o;
        if (const auto k = kaydedilenler.constFind(o.numara); k != kaydedilenler.cend()) {
            satir.sgk = k->sgk;
        } else {
            satir.sgk = OgrenciSgkAyiniYenile(o, yazmaHakki);
            okunacaklar << DevamsizlikAnahtarNo(o.numara);
        }
        liste.push_back(std::move(satir));
    }
    // The periods as the refresh left them, read together.
    const QHash<QString, DonemKaydi> donemler = DonemleriOku(okunacaklar, gunler);
    for (TopluOgrenciSatiri& satir : liste) {
        DonemKaydi kayit;
        if (const auto k = kaydedilenler.constFind(satir.ogrenci.numara); k != kaydedilenler.cend()) {
            // Stored as typed; positions that are no day of the period were not stored.
            for (int i = 1; i <= kDevamGunSayisi; ++i)
                if (gunler[i].tarih.isValid())
                    kayit.gunler[i].toplam = KodHarfi(k->kodlar[i]);
        } else {
            kayit = donemler.value(DevamsizlikAnahtarNo(satir.ogrenci.numara));
        }
        satir.hucreler = DonemHucreleriniHazirla(gunler, kayit, satir.ogrenci.isletmeGunDeseni);
        TopluKodlariSay(satir.hucreler.kodlar, satir.devamsiz, satir.izin, satir.rapor);
    }
    return liste;
}

std::optional<std::pair<int, int>> GunAraligiPozisyonlari(const QString& ilkGun, const QString& sonGun)
{
    const int ilk = pozisyon(gunSayisi(ilkGun));
    const int son = pozisyon(gunSayisi(sonGun));
    if (ilk < 1 || ilk > kDevamGunSayisi || son < 1 || son > kDevamGunSayisi || son < ilk)
        return std::nullopt;
    return std::make_pair(ilk, son);
}

QString GunAraligiHataMesaji()
{
    return QStringLiteral("Başlangıç Ve Bitiş Günleri İle İlgili Problem Var.\n\nLütfen Kontrol Ediniz...");
}

TopluKayitSonucu TopluOgrenciyiKaydet(const DevamOgrencisi& ogrenci, const GunMetinleri& kodlar,
                                      const GunRenkleri& renkler)
{
    TopluKayitSonucu sonuc;
    try {
        db::Transaction islem(ogrenciDb());
        DonemiYaz(DevamsizlikAnahtarNo(ogrenci.numara), ogrenci.adi, ogrenci.soyadi, IzgaraKodlari(kodlar, renkler));
        sonuc.sgk = OgrenciSgkAyiniYenile(ogrenci, true);
        if (sonuc.sgk.kayitHatasi) {
            sonuc.hata = sonuc.sgk.neden;
            return sonuc;
        }
        islem.commit();
    } catch (const db::Error& e) {
        sonuc.hata = e.message();
    }
    return sonuc;
}

QString TopluKayitHatalariMesaji(const QStringList& satirlar)
{
    return QStringLiteral("Aşağıdaki öğrencilerin devamsızlıkları kaydedilemedi; bu öğrencilerin "
                          "kayıtları değiştirilmedi:\n\n")
        + satirlar.join(u'\n');
}

} // namespace nuvri
