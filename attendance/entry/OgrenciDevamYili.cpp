// One student's school year of attendance.
#include "attendance/entry/OgrenciDevamYili.h"

#include "attendance/entry/DevamsizlikAyi.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"

#include <QDate>

namespace nuvri {

// Loads one student's school year into month rows, counts the absences of such a row and saves the
// edited rows. The caller keeps the rows from OgrenciYiliniOku as `okunan` and passes them with
// the edited `ekrandaki` to OgrenciYiliniKaydet, which pairs the two lists by `sira` and lists
// only the differing days as changes for DevamGunleriniYaz. Months run from 1 to kAySayisi and
// days from 1 to kDevamGunSayisi, so element 0 of a row is never filled here.
std::vector<OgrenciYiliAyi> OgrenciYiliniOku(const QString& anahtarNo)
{
    const DonemAyTablosu& t = donemAyTablosu();
    std::vector<OgrenciYiliAyi> aylar;
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
        OgrenciYiliAyi a;
        a.sira = i;
        a.yil = t.gYilKodu[i];
        a.ay = t.gAyKodu[i];
        a.adi = t.gAyAdi[i];
        a.kilitli = AyKilitliMi(i);
        const DevamsizlikAyKaydi k = DevamsizlikAyiOku(i, anahtarNo);
        for (int gun = 1; gun <= kDevamGunSayisi; ++gun) {
            // The stored text holds one character per day, so day 1 is at index 0. From "X R" day
            // 1 reads X, day 2 is trimmed to empty and day 3 reads R; past the end of a shorter
            // text mid gives an empty string.
            a.isletme[gun] = k.isletme.mid(gun - 1, 1).trimmed();
            a.okul[gun] = k.okul.mid(gun - 1, 1).trimmed();
        }
        aylar.push_back(std::move(a));
    }
    return aylar;
}

int TekOgrenciDevamSayisi(const AyGunleri& gunler)
{
    const KurumAyarlari& k = kurumAyarlari();
    // A deduction setting that is null counts as off. Days X, R and F give 1 with the report
    // deduction off and 2 with it on.
    const bool rapor = NullToFalse(k.gRaporDusumu);
    const bool sevk = NullToFalse(k.gSevkDusumu);
    const bool izin = NullToFalse(k.gIzinDusumu);
    const bool karantina = NullToFalse(k.gKarantinaDusumu);
    int sayi = 0;
    for (int gun = 1; gun <= kDevamGunSayisi; ++gun) {
        // The match is exact, so a cell must hold the bare capital letter: a code with a space
        // around it is not counted.
        const QString& kod = gunler[gun];
        if (kod == u"X" || kod == u"C" || (rapor && kod == u"R") || (sevk && kod == u"S") ||
            (izin && kod == u"İ") || (karantina && kod == u"K"))
            ++sayi;
    }
    return sayi;
}

bool IsTarihleriDisinda(int yil, int ay, int gun, const QString& iseGiris,
                        const QString& istenCikis)
{
    const QDate giris = TarihOku(iseGiris);
    const QDate cikis = TarihOku(istenCikis);
    if (!giris.isValid() || !cikis.isValid())
        return false;
    // Compared as "yyyymmdd" texts, so that day 31 of a 30-day month still lies in its month.
    const QString tarih = QStringLiteral("%1%2%3")
                              .arg(yil, 4, 10, QLatin1Char('0'))
                              .arg(ay, 2, 10, QLatin1Char('0'))
                              .arg(gun, 2, 10, QLatin1Char('0'));
    const QString format = QStringLiteral("yyyyMMdd");
    // The entry and exit days themselves lie inside the job. Zero-padded texts of equal width sort
    // like dates: with an exit on 30.04.2024, day 31 gives "20240431", which is after "20240430"
    // and so outside.
    return tarih < giris.toString(format) || tarih > cikis.toString(format);
}

OgrenciYiliKayitSonucu OgrenciYiliniKaydet(const QString& anahtarNo, const QString& adi,
                                           const QString& soyadi,
                                           const std::vector<OgrenciYiliAyi>& okunan,
                                           const std::vector<OgrenciYiliAyi>& ekrandaki,
                                           bool yazmaHakki)
{
    OgrenciYiliKayitSonucu sonuc;
    if (!YazmaHakkiKontrol(yazmaHakki))
        return sonuc;
    const DonemAyTablosu& t = donemAyTablosu();
    DevamYazimi yazim{anahtarNo, adi, soyadi, {}, {}, std::nullopt, &TekOgrenciBirlesikKodu, {}};
    // Gives null for a month that `okunan` lacks; its days then compare against blank codes, so
    // each code on screen counts as a change.
    const auto okunanAy = [&okunan](int sira) -> const OgrenciYiliAyi* {
        for (const OgrenciYiliAyi& a : okunan)
            if (a.sira == sira)
                return &a;
        return nullptr;
    };
    for (const OgrenciYiliAyi& a : ekrandaki) {
        // The month and its lock are those of the month table, whatever the grid holds.
        if (a.sira < 1 || a.sira > DonemAyTablosu::kAySayisi || t.gAyKodu[a.sira] == 0 ||
            AyKilitliMi(a.sira))
            continue;
        // Each calendar month answers to its own lock: the save rewrites it whole.
        yazim.aylar.push_back(a.sira);
        yazim.kilitAylari.push_back(a.sira);
        const OgrenciYiliAyi* once = okunanAy(a.sira);
        for (int gun = 1; gun <= kDevamGunSayisi; ++gun) {
            // Keeps a cell such as 30 February out of the changes, whatever it holds.
            if (!QDate(t.gYilKodu[a.sira], t.gAyKodu[a.sira], gun).isValid())
                continue;
            const GunKodu okunanGun{once ? KodHarfi(once->isletme[gun]) : QString(),
                                    once ? KodHarfi(once->okul[gun]) : QString(), QString()};
            // Both sides pass through KodHarfi, so the comparison is between like forms. The
            // combined code stays empty on both, as the write derives it with
            // TekOgrenciBirlesikKodu.
            const GunKodu yeni{KodHarfi(a.isletme[gun]), KodHarfi(a.okul[gun]), QString()};
            if (yeni.isletme != okunanGun.isletme || yeni.okul != okunanGun.okul)
                yazim.degisenler.push_back({a.sira, gun, okunanGun, yeni});
        }
    }
    try {
        sonuc.birlesim = DevamGunleriniYaz(yazim);
    } catch (const db::Error& e) {
        DevamKayitHatasiGoster(e.message());
        return sonuc;
    }
    sonuc.yazildi = sonuc.birlesim.yazildi();
    const QString ogrenci = anahtarNo.trimmed() + u' ' + adi.trimmed() + u' ' + soyadi.trimmed();
    // Tested before `yazildi`, because a save refused for a lock is also unwritten and would
    // otherwise be reported as a conflict of days.
    if (sonuc.birlesim.kilitlendi())
        DevamAyKilitlendiGoster(ogrenci, sonuc.birlesim.kilitlenenAylar,
                                sonuc.birlesim.bekleyenler.empty()
                                    ? QString()
                                    : QStringLiteral("Diğer aylara yaptığınız değişiklikler ekranda "
                                                     "duruyor; yeniden kaydediniz."));
    else if (!sonuc.yazildi)
        DevamCakismasiniGoster(ogrenci, sonuc.birlesim.cakisanlar);
    return sonuc;
}

} // namespace nuvri
