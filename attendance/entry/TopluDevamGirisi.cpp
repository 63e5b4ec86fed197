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
    // An empty box and text such as "5a" both fail toInt, and both come out as 0, the same as a
    // typed "0".
    bool sayi = false;
    const int n = metin.trimmed().toInt(&sayi);
    return sayi ? n : 0;
}

// With gCalismaAraligi at 0 the day is its own position and comes back unchecked, so 45 stays 45
// until the caller's range test rejects it. Otherwise gGunSirasi is searched: when position 1
// holds day 15, day 20 gives 6. The 0 for a day that is not found lies outside the valid
// positions, which start at 1.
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
    // SinifOgrencileri matches with the same trim and the same TR collation, so a class picked
    // from this list finds its students even when their stored class has blanks around it. The
    // coalesce makes a NULL class fall out with the blank ones.
    for (const QVariantList& s : ogrenciDb().rows(QStringLiteral(
             "SELECT DISTINCT trim(Ogr_Sinif) COLLATE TR AS sinif FROM OgrenciBilgisi "
             "WHERE trim(coalesce(Ogr_Sinif, '')) <> '' ORDER BY sinif")))
        siniflar << NullTrim(s.at(0));
    return siniflar;
}

void TopluKodlariSay(const GunMetinleri& kodlar, int& devamsiz, int& izin, int& rapor)
{
    // The counters are cleared here, so a caller may pass counts left over from an earlier
    // listing.
    devamsiz = izin = rapor = 0;
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const QString& k = kodlar[i];
        // A code outside the three groups is not counted: X, C, İ, R and Y give 2, 1 and 1, with Y
        // in none of them.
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
    // Without this return an empty selection would build the condition "IN ()" with nothing to
    // match.
    if (siniflar.isEmpty())
        return {};
    QStringList yerler;
    QVariantList parametreler;
    for (const QString& s : siniflar) {
        // One placeholder per class, so two classes give "IN (?,?)", and the names travel as bound
        // values in the same order.
        yerler << QStringLiteral("?");
        parametreler << s.trimmed();
    }
    return DevamOgrencileriniOku(QStringLiteral("trim(o.Ogr_Sinif) COLLATE TR IN (") +
                                     yerler.join(u',') + u')',
                                 parametreler);
}

std::vector<TopluOgrenciSatiri>
TopluOgrencileriListele(const std::vector<DevamOgrencisi>& ogrenciler, bool yazmaHakki,
                        const QHash<QString, KaydedilenOgrenci>& kaydedilenler)
{
    std::vector<TopluOgrenciSatiri> liste;
    // Built once and used both for reading the periods and for laying out the cells, so that every
    // row speaks of the same days.
    const DonemGunleri gunler = DonemGunleriniHazirla();
    liste.reserve(ogrenciler.size());
    QStringList anahtarlar;
    for (const DevamOgrencisi& o : ogrenciler) {
        TopluOgrenciSatiri satir;
        satir.ogrenci = o;
        const auto k = kaydedilenler.constFind(o.numara);
        // The totals of the save are reused for a student just stored. The others are refreshed in
        // this loop, which has to finish before DonemleriOku reads the periods the refresh may
        // touch.
        satir.sgk = k != kaydedilenler.cend() ? k->sgk : OgrenciSgkAyiniYenile(o, yazmaHakki);
        anahtarlar << DevamsizlikAnahtarNo(o.numara);
        liste.push_back(std::move(satir));
    }
    // The periods as stored, read together: a saved student's too, since the engine that went
    // with his save may have changed its combined codes, and another clerk's days are in it.
    const QHash<QString, DonemKaydi> donemler = DonemleriOku(anahtarlar, gunler);
    for (TopluOgrenciSatiri& satir : liste) {
        // The lookup must go through the same DevamsizlikAnahtarNo as the list of keys above. A
        // student without an entry gets a default DonemKaydi.
        satir.okunan = donemler.value(DevamsizlikAnahtarNo(satir.ogrenci.numara));
        satir.hucreler =
            DonemHucreleriniHazirla(gunler, satir.okunan, satir.ogrenci.isletmeGunDeseni);
        TopluKodlariSay(satir.hucreler.kodlar, satir.devamsiz, satir.izin, satir.rapor);
    }
    return liste;
}

std::optional<std::pair<int, int>> GunAraligiPozisyonlari(const QString& ilkGun,
                                                          const QString& sonGun)
{
    // The ends are compared as positions, not as day numbers. With the calendar month "20" to "5"
    // stays 20 and 5 and is refused, while "7" to "7" is a valid range of one day.
    const int ilk = pozisyon(gunSayisi(ilkGun));
    const int son = pozisyon(gunSayisi(sonGun));
    if (ilk < 1 || ilk > kDevamGunSayisi || son < 1 || son > kDevamGunSayisi || son < ilk)
        return std::nullopt;
    return std::make_pair(ilk, son);
}

QString GunAraligiHataMesaji()
{
    return QStringLiteral(
        "Başlangıç Ve Bitiş Günleri İle İlgili Problem Var.\n\nLütfen Kontrol Ediniz...");
}

TopluKayitSonucu TopluOgrenciyiKaydet(const DevamOgrencisi& ogrenci, const DonemGunleri& gunler,
                                      const DonemKaydi& okunan, const GunMetinleri& kodlar,
                                      const GunRenkleri& renkler)
{
    TopluKayitSonucu sonuc;
    try {
        // The days and the insurance rows share this transaction: each return before the commit
        // leaves both behind unstored.
        db::Transaction islem(ogrenciDb());
        sonuc.birlesim = DevamGunleriniYaz(
            DonemYazimi(DevamsizlikAnahtarNo(ogrenci.numara), ogrenci.adi, ogrenci.soyadi,
                        DonemDegisiklikleri(gunler, okunan, IzgaraKodlari(kodlar, renkler),
                                            DegisiklikOlcusu::BirlesikKod)));
        if (!sonuc.birlesim.yazildi())
            return sonuc;
        // The recompute works from the stored strings, so it has to follow the writing of the
        // days.
        sonuc.sgk = OgrenciSgkAyiniYenile(ogrenci, true);
        // This failure comes back as a flag and not as an exception. Copying its reason to `hata`
        // is what makes yazildi() false, since `birlesim` already reports the days as written.
        if (sonuc.sgk.kayitHatasi) {
            sonuc.hata = sonuc.sgk.neden;
            return sonuc;
        }
        // The commit stays inside the try, so that its own failure also reaches `hata`.
        islem.commit();
    } catch (const db::Error& e) {
        sonuc.hata = e.message();
    }
    return sonuc;
}

QString TopluKayitHatalariMesaji(const QStringList& satirlar, const QStringList& kaydedilenler,
                                 bool cakismaVar, int kilitliAy)
{
    // A `kilitliAy` of 0 means no month was met locked, and the message then starts with the list
    // of students.
    QString metin =
        (kilitliAy != 0 ? AyKilitlendiMesaji(kilitliAy) + QStringLiteral("\n\n") : QString()) +
        QStringLiteral("Aşağıdaki öğrencilerin devamsızlıkları kaydedilemedi; bu öğrencilerin "
                       "kayıtları değiştirilmedi:\n\n") +
        satirlar.join(u'\n');
    if (cakismaVar)
        metin += QStringLiteral(
            "\n\nBaşka bir kullanıcının değiştirdiği günlerde ekranda kayıtlı kodlar gösteriliyor; "
            "bu öğrencilere yaptığınız diğer değişiklikler ekranda ve işaretli duruyor. Kontrol "
            "edip yeniden kaydediniz.");
    if (!kaydedilenler.isEmpty())
        metin += QStringLiteral("\n\nKaydedilen öğrenciler: ") +
                 kaydedilenler.join(QStringLiteral(", "));
    return metin;
}

} // namespace nuvri
