// A clerk's changed days merged into the stored month rows, and what a refused save says.
#include "attendance/entry/DevamsizlikBirlesimi.h"

#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QDate>

#include <algorithm>
#include <map>

namespace nuvri {

namespace {

QChar harf(const QString& kod)
{
    const QString k = KodHarfi(kod);
    return k.isEmpty() ? QChar(u' ') : k.at(0);
}

// A day of a row as the windows compare it: each code in capitals, empty for a blank.
GunKodu gunKodu(const DevamsizlikAyKaydi& ay, int gun)
{
    return {KodHarfi(ay.isletme.mid(gun - 1, 1)), KodHarfi(ay.okul.mid(gun - 1, 1)),
            KodHarfi(ay.toplam.mid(gun - 1, 1))};
}

// What a clerk enters on a day is its workplace and its school code; the combined code follows
// from them (by the window's rule, or the engine's when it computes the month).
bool ayniGirdi(const GunKodu& a, const GunKodu& b)
{
    return KodHarfi(a.isletme) == KodHarfi(b.isletme) && KodHarfi(a.okul) == KodHarfi(b.okul);
}

QDate ayinGunu(int aySirasi, int gun)
{
    if (aySirasi < 1 || aySirasi > DonemAyTablosu::kAySayisi)
        return {};
    const DonemAyTablosu& t = donemAyTablosu();
    return QDate(t.gYilKodu[aySirasi], t.gAyKodu[aySirasi], gun);
}

QString kodMetni(const GunKodu& k)
{
    QStringList parcalar;
    if (!k.isletme.isEmpty())
        parcalar << QStringLiteral("\"%1\" işletme").arg(k.isletme);
    if (!k.okul.isEmpty())
        parcalar << QStringLiteral("\"%1\" okul").arg(k.okul);
    return parcalar.isEmpty() ? QStringLiteral("boş") : parcalar.join(QStringLiteral(" ve "));
}

} // namespace

DevamYazimSonucu DevamGunleriniYaz(const DevamYazimi& yazim)
{
    db::Transaction islem(ogrenciDb());
    DevamYazimSonucu sonuc;
    // A month locked since the window read the month table is not written at all; the lock is
    // read inside this transaction, so nobody locks the month between the look and the write.
    for (int a : yazim.kilitAylari)
        if (AyYazilamazMi(a))
            sonuc.kilitlenenAylar.push_back(a);
    if (sonuc.kilitlendi()) {
        for (const DegisenGun& d : yazim.degisenler)
            if (std::find(sonuc.kilitlenenAylar.begin(), sonuc.kilitlenenAylar.end(), d.aySirasi) ==
                sonuc.kilitlenenAylar.end())
                sonuc.bekleyenler.push_back(d);
        return sonuc;
    }
    // The rows the changed days lie in (with a rule, every month of the save) as stored now,
    // read inside the transaction that writes them: no other save comes between.
    std::map<int, DevamsizlikAyKaydi> aylar;
    const auto ay = [&](int aySirasi) -> DevamsizlikAyKaydi& {
        auto bulunan = aylar.find(aySirasi);
        if (bulunan == aylar.end())
            bulunan = aylar.emplace(aySirasi, DevamsizlikAyiOku(aySirasi, yazim.anahtarNo)).first;
        return bulunan->second;
    };
    if (yazim.birlesikKurali)
        for (int a : yazim.aylar)
            ay(a);

    for (const DegisenGun& d : yazim.degisenler) {
        if (!ayinGunu(d.aySirasi, d.gun).isValid())
            continue;
        DevamsizlikAyKaydi& k = ay(d.aySirasi);
        const GunKodu kayitli = gunKodu(k, d.gun);
        if (!ayniGirdi(kayitli, d.okunan) && !ayniGirdi(kayitli, d.yeni)) {
            sonuc.cakisanlar.push_back({d.aySirasi, d.gun, kayitli, d.yeni});
            continue;
        }
        sonuc.bekleyenler.push_back(d);
        k.isletme[d.gun - 1] = harf(d.yeni.isletme);
        k.okul[d.gun - 1] = harf(d.yeni.okul);
        k.toplam[d.gun - 1] = harf(d.yeni.toplam);
    }
    if (!sonuc.yazildi())
        return sonuc;
    sonuc.bekleyenler.clear();

    const auto geldi = [&](int a) {
        return yazim.geldi && yazim.geldi->first == a ? std::optional<bool>(yazim.geldi->second)
                                                      : std::nullopt;
    };
    for (auto& [a, k] : aylar) {
        // A month rebuilt by the rule: its combined codes made anew, the days it lacks blank.
        if (yazim.birlesikKurali)
            for (int gun = 1; gun <= kDevamGunSayisi; ++gun) {
                const int i = gun - 1;
                if (!ayinGunu(a, gun).isValid())
                    k.isletme[i] = k.okul[i] = u' ';
                k.toplam[i] = yazim.birlesikKurali(k.isletme.at(i), k.okul.at(i));
            }
        AySatiriniYaz(a, yazim.anahtarNo, yazim.adi, yazim.soyadi, k.isletme, k.okul, k.toplam,
                      geldi(a));
    }
    // A month of the save without a changed day keeps its days: only made when it is missing,
    // and its arrival flag set when it was changed.
    for (int a : yazim.aylar)
        if (!aylar.contains(a))
            DevamsizlikAyiYaz(DonemParcasi{a, 1, 0}, yazim.anahtarNo, yazim.adi, yazim.soyadi,
                              DonemKodlari{}, geldi(a));
    islem.commit();
    return sonuc;
}

std::vector<DegisenGun> DonemDegisiklikleri(const DonemGunleri& gunler, const DonemKaydi& okunan,
                                            const DonemKodlari& yeni, DegisiklikOlcusu olcu)
{
    std::vector<DegisenGun> degisenler;
    for (int i = 1; i <= kDevamGunSayisi; ++i) {
        const DonemGunu& g = gunler[i];
        if (!g.tarih.isValid())
            continue;
        // Both sides hold codes as the windows keep them: one capital letter or empty.
        const GunKodu& once = okunan.gunler[i];
        const GunKodu& simdi = yeni[i];
        const bool degisti = olcu == DegisiklikOlcusu::BirlesikKod
                                 ? simdi.toplam != once.toplam
                                 : simdi.isletme != once.isletme || simdi.okul != once.okul;
        if (degisti)
            degisenler.push_back({g.aySirasi, g.gunNo, once, simdi});
    }
    return degisenler;
}

DevamYazimi DonemYazimi(const QString& anahtarNo, const QString& adi, const QString& soyadi,
                        std::vector<DegisenGun> degisenler, std::optional<bool> geldi,
                        bool okunanGeldi)
{
    DevamYazimi y{anahtarNo, adi, soyadi, {}, std::move(degisenler), std::nullopt, nullptr,
                  {oturum().gIslemAySirasi}};
    for (const DonemParcasi& p : DonemParcalari())
        y.aylar.push_back(p.aySirasi);
    if (geldi && *geldi != okunanGeldi)
        y.geldi = std::make_pair(oturum().gIslemAySirasi, *geldi);
    return y;
}

DonemKaydi BekleyenleriUygula(DonemKaydi kayitli, const std::vector<DegisenGun>& bekleyenler,
                              const DonemGunleri& gunler)
{
    for (const DegisenGun& d : bekleyenler)
        for (int i = 1; i <= kDevamGunSayisi; ++i)
            if (gunler[i].tarih.isValid() && gunler[i].aySirasi == d.aySirasi &&
                gunler[i].gunNo == d.gun)
                kayitli.gunler[i] = d.yeni;
    return kayitli;
}

QString CakisanGunMetni(const CakisanGun& gun)
{
    return QStringLiteral("%1 (kayıtlı %2, sizin girdiğiniz %3)")
        .arg(ayinGunu(gun.aySirasi, gun.gun).toString(QStringLiteral("dd.MM.yyyy")),
             kodMetni(gun.kayitli), kodMetni(gun.yeni));
}

QString CakismaNedeni(const std::vector<CakisanGun>& cakisanlar)
{
    QStringList gunler;
    for (const CakisanGun& c : cakisanlar)
        gunler << CakisanGunMetni(c);
    return (cakisanlar.size() == 1
                ? QStringLiteral(
                      "siz ekrana aldıktan sonra başka bir kullanıcı bu günü değiştirmiş: ")
                : QStringLiteral("siz ekrana aldıktan sonra başka bir kullanıcı bu günleri "
                                 "değiştirmiş: ")) +
           gunler.join(QStringLiteral("; "));
}

QString DevamCakismaMesaji(const QString& ogrenci, const std::vector<CakisanGun>& cakisanlar)
{
    return QStringLiteral("%1 öğrencisinin devamsızlıkları kaydedilmedi; %2.\n\nEkranda bu "
                          "günlerin kayıtlı kodları "
                          "gösteriliyor, öğrenciye yaptığınız diğer değişiklikler ekranda duruyor. "
                          "Kontrol edip "
                          "yeniden kaydediniz.")
        .arg(ogrenci, CakismaNedeni(cakisanlar));
}

void DevamCakismasiniGoster(const QString& ogrenci, const std::vector<CakisanGun>& cakisanlar)
{
    ui::messageBox(DevamCakismaMesaji(ogrenci, cakisanlar), ui::Buttons::Ok, ui::Icon::Warning,
                   QStringLiteral("Uyarı"));
}

QString DevamAyKilitlendiMesaji(const QString& ogrenci, const std::vector<int>& aylar)
{
    QStringList satirlar;
    for (int a : aylar)
        satirlar << AyKilitlendiMesaji(a);
    return satirlar.join(u'\n') +
           QStringLiteral("\n\n%1 öğrencisinin devamsızlıkları kaydedilmedi; ekranda %2 kayıtlı "
                          "devamsızlıkları kilitli olarak gösteriliyor.")
               .arg(ogrenci, aylar.size() == 1 ? QStringLiteral("ayın") : QStringLiteral("bu ayların"));
}

void DevamAyKilitlendiGoster(const QString& ogrenci, const std::vector<int>& aylar, const QString& ek)
{
    QString metin = DevamAyKilitlendiMesaji(ogrenci, aylar);
    if (!ek.isEmpty())
        metin += u' ' + ek;
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

} // namespace nuvri
