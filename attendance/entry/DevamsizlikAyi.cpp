// A student's month rows: read one, write one, and the working period over its segments.
#include "attendance/entry/DevamsizlikAyi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"

namespace nuvri {

namespace {

// A stored day string as 31 characters: blanks for Null and for missing days.
QString gunDizisi(const QVariant& deger)
{
    return NullTrim(deger, kirpmadan).toString().leftJustified(kDevamGunSayisi, u' ', true);
}

// One letter in capitals, or a blank.
QChar gunHarfi(const QString& kod)
{
    const QString m = TurkceBuyukHarf(kod.trimmed());
    return m.isEmpty() ? QChar(u' ') : m.at(0);
}

QString harfMetni(QChar c)
{
    return TurkceBuyukHarf(QString(c).trimmed());
}

struct AyAnahtari {
    QString yil;
    QString ay;
    int yilSayi = 0;
    int aySayi = 0;
};

AyAnahtari ayAnahtari(int aySirasi)
{
    const DonemAyTablosu& t = donemAyTablosu();
    const bool gecerli = aySirasi >= 1 && aySirasi <= DonemAyTablosu::kAySayisi;
    const int yil = gecerli ? t.gYilKodu[aySirasi] : 0;
    const int ay = gecerli ? t.gAyKodu[aySirasi] : 0;
    return {QString::number(yil), QString::number(ay), yil, ay};
}

} // namespace

DevamsizlikAyKaydi DevamsizlikAyiOku(int aySirasi, const QString& anahtarNo)
{
    const AyAnahtari a = ayAnahtari(aySirasi);
    const std::vector<QVariantList> satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT d_isletme_devamsizlik, d_okul_devamsizlik, D_toplam_devamsizlik, "
                       "D_Devamsizlik_Geldimi FROM Ogrenci_Devamsizlik "
                       "WHERE D_Yil = ?1 AND D_Ay_Kod = ?2 AND D_OgrNo = ?3 LIMIT 1"),
        {a.yil, a.ay, anahtarNo});
    DevamsizlikAyKaydi k;
    if (satirlar.empty()) {
        k.isletme = k.okul = k.toplam = QString(kDevamGunSayisi, u' ');
        return k;
    }
    const QVariantList& s = satirlar.front();
    k.bulundu = true;
    k.isletme = gunDizisi(s.at(0));
    k.okul = gunDizisi(s.at(1));
    k.toplam = gunDizisi(s.at(2));
    k.geldimi = NullTrim(s.at(3));
    return k;
}

void AySatiriniYaz(int aySirasi, const QString& anahtarNo, const QString& adi, const QString& soyadi,
                   const QString& isletme, const QString& okul, const QString& toplam, std::optional<bool> geldi)
{
    const AyAnahtari a = ayAnahtari(aySirasi);
    db::Database& db = ogrenciDb();
    const QVariant bayrak = geldi ? QVariant(*geldi ? QStringLiteral("E") : QStringLiteral("H")) : QVariant();
    db::Transaction islem(db);
    const int degisen = db.execute(
        QStringLiteral("UPDATE Ogrenci_Devamsizlik SET d_isletme_devamsizlik = ?1, d_okul_devamsizlik = ?2, "
                       "D_toplam_devamsizlik = ?3, D_Devamsizlik_Geldimi = coalesce(?4, D_Devamsizlik_Geldimi) "
                       "WHERE D_Yil = ?5 AND D_Ay_Kod = ?6 AND D_OgrNo = ?7"),
        {isletme, okul, toplam, bayrak, a.yil, a.ay, anahtarNo});
    if (degisen == 0)
        db.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, D_Ogr_Adi, "
                                  "D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik, D_toplam_devamsizlik, "
                                  "D_Devamsizlik_Geldimi) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"),
                   {a.yil, a.ay, AyAdi(a.aySayi), anahtarNo, adi.trimmed(), soyadi.trimmed(), isletme, okul, toplam,
                    bayrak});
    islem.commit();
}

void DevamsizlikAyiYaz(const DonemParcasi& parca, const QString& anahtarNo, const QString& adi,
                       const QString& soyadi, const DonemKodlari& kodlar, std::optional<bool> geldi)
{
    const AyAnahtari a = ayAnahtari(parca.aySirasi);
    DevamsizlikAyKaydi k = DevamsizlikAyiOku(parca.aySirasi, anahtarNo);
    const KurumAyarlari& ayarlar = kurumAyarlari();
    for (int i = std::max(parca.ilk, 1); i <= std::min(parca.son, kDevamGunSayisi); ++i) {
        const int gun = ayarlar.gGunSirasi[i];
        if (!QDate(a.yilSayi, a.aySayi, gun).isValid())
            continue;
        k.isletme[gun - 1] = gunHarfi(kodlar[i].isletme);
        k.okul[gun - 1] = gunHarfi(kodlar[i].okul);
        k.toplam[gun - 1] = gunHarfi(kodlar[i].toplam);
    }
    AySatiriniYaz(parca.aySirasi, anahtarNo, adi, soyadi, k.isletme, k.okul, k.toplam, geldi);
}

DonemKaydi DonemiOku(const QString& anahtarNo)
{
    DonemKaydi d;
    const DonemGunleri gunler = DonemGunleriniHazirla();
    const int calismaSirasi = oturum().gIslemAySirasi;
    for (const DonemParcasi& p : DonemParcalari()) {
        const DevamsizlikAyKaydi k = DevamsizlikAyiOku(p.aySirasi, anahtarNo);
        if (p.aySirasi == calismaSirasi)
            d.geldi = k.geldimi == u"E";
        for (int i = p.ilk; i <= p.son; ++i) {
            if (!gunler[i].tarih.isValid())
                continue;
            const int gun = gunler[i].gunNo - 1;
            d.gunler[i] = {harfMetni(k.isletme.at(gun)), harfMetni(k.okul.at(gun)), harfMetni(k.toplam.at(gun))};
        }
    }
    return d;
}

void DonemiYaz(const QString& anahtarNo, const QString& adi, const QString& soyadi,
               const DonemKodlari& kodlar, std::optional<bool> geldi)
{
    const int calismaSirasi = oturum().gIslemAySirasi;
    db::Transaction islem(ogrenciDb());
    for (const DonemParcasi& p : DonemParcalari())
        DevamsizlikAyiYaz(p, anahtarNo, adi, soyadi, kodlar,
                          p.aySirasi == calismaSirasi ? geldi : std::nullopt);
    islem.commit();
}

DonemKodlari IzgaraKodlari(const std::array<QString, kDevamGunSayisi + 1>& kodlar,
                           const std::array<GunRengi, kDevamGunSayisi + 1>& renkler)
{
    DonemKodlari sonuc;
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const QString kod = TurkceBuyukHarf(kodlar[i].trimmed());
        if (renkler[i] == GunRengi::Isletme)
            sonuc[i] = {kod, QString(), kod};
        else
            sonuc[i] = {QString(), kod, kod};
    }
    return sonuc;
}

} // namespace nuvri
