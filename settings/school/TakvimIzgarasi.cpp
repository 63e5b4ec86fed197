/*
 * Turns key presses in the calendar grid into day codes held in memory, and stores the finished
 * calendar in one transaction. TakvimTusIslemi maps a key to an action and TakvimGunIsle applies
 * it to one day; nothing reaches the database before TakvimKaydetYetkili. Months and days count
 * from 1, and each day pairs a code with a lock flag that the key actions read but do not change.
 * A save that knows the calendar as first shown compares it with the grid and with the stored one,
 * and a single conflict holds back the whole calendar.
 */
#include "settings/school/TakvimIzgarasi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/SatirBirlestirme.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "settings/school/OkulAyarHatasi.h"

#include <QDate>

namespace nuvri {

namespace {

constexpr QChar kBos{};

// The weekend letter of a day, or a null character for a weekday or a day that is no date.
QChar haftaSonuHarfi(const TakvimAyi& ay, int gun)
{
    const QDate tarih(ay.yil, ay.ay, gun);
    if (!tarih.isValid())
        return kBos;
    if (tarih.dayOfWeek() == 6)
        return u'C';
    if (tarih.dayOfWeek() == 7)
        return u'P';
    return kBos;
}

// Enter, F7 and F8: a weekday toggles the letter, a weekend day still showing its weekend
// letter takes it, any other weekend day gets its weekend letter back.
void isaretleVeyaKaldir(TakvimAyi& ay, int gun, QChar harf)
{
    // A weekday that already holds a different letter stays as it is: Enter on a "Y" day changes
    // nothing until the day is emptied. On a Saturday, F8 turns "C" into "I" and a second F8
    // brings "C" back; Enter on that "I" also gives "C", not "T".
    QChar& kod = ay.kod[gun];
    const QChar haftaSonu = haftaSonuHarfi(ay, gun);
    if (haftaSonu.isNull()) {
        if (kod.isNull())
            kod = harf;
        else if (kod == harf)
            kod = kBos;
        return;
    }
    if (kod == u'C' || kod == u'P')
        kod = harf;
    else
        kod = haftaSonu;
}

} // namespace

std::optional<TakvimIslemi> TakvimTusIslemi(int tus, const QString& metin)
{
    // Key codes come first because Enter, the function keys and Space are recognised without
    // looking at the text; letters are then matched by the typed character.
    switch (tus) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TakvimIslemi::Tatil;
    case Qt::Key_F7:
        return TakvimIslemi::YarimGun;
    case Qt::Key_F8:
        return TakvimIslemi::Idari;
    case Qt::Key_F9:
        return TakvimIslemi::Somestir;
    case Qt::Key_Space:
        return TakvimIslemi::Sil;
    default:
        break;
    }
    if (metin.size() != 1)
        return std::nullopt;
    switch (metin.at(0).unicode()) {
    case u'T':
    case u't':
        return TakvimIslemi::Tatil;
    case u'Y':
    case u'y':
        return TakvimIslemi::YarimGun;
    // Both Turkish pairs, dotted and dotless, are accepted, so the action does not depend on
    // keyboard layout or Caps Lock.
    case u'I':
    case u'i':
    case u'ı':
    case u'İ':
        return TakvimIslemi::Idari;
    case u'S':
    case u's':
        return TakvimIslemi::Somestir;
    case u'B':
    case u'b':
        return TakvimIslemi::TamSil;
    case u'C':
    case u'c':
    case u'P':
    case u'p':
        return TakvimIslemi::HaftaSonu;
    default:
        return std::nullopt;
    }
}

bool TakvimYazilanKarakter(int tus, const QString& metin)
{
    return !metin.isEmpty() && metin.at(0).isPrint() && tus != Qt::Key_Tab;
}

void TakvimGunIsle(TakvimAyi& ay, int gun, TakvimIslemi islem)
{
    // Guards the indexing of the day arrays below, which are used from 1 to 31.
    if (gun < 1 || gun > 31)
        return;
    QChar& kod = ay.kod[gun];
    const bool kilitli = ay.kilitli[gun];
    switch (islem) {
    case TakvimIslemi::Tatil:
    case TakvimIslemi::Idari:
    case TakvimIslemi::YarimGun:
        if (!kilitli) {
            const QChar harf = islem == TakvimIslemi::Tatil   ? u'T'
                               : islem == TakvimIslemi::Idari ? u'I'
                                                              : u'Y';
            isaretleVeyaKaldir(ay, gun, harf);
        }
        break;
    case TakvimIslemi::Somestir:
        // Unlike the toggling letters, "S" replaces whatever the day holds, weekend letters
        // included, and pressing it again leaves it.
        if (!kilitli)
            kod = u'S';
        break;
    case TakvimIslemi::Sil:
        // Goes by the code "X", not by the lock flag. TamSil below clears "X" as well, but the day
        // stays locked.
        if (kod != u'X')
            kod = kBos;
        break;
    case TakvimIslemi::TamSil:
        kod = kBos;
        break;
    case TakvimIslemi::HaftaSonu:
        if (!kilitli) {
            // The letter comes from the date and not from the key typed: "C" on a Sunday writes
            // "P", and on a weekday neither key does anything.
            if (const QChar h = haftaSonuHarfi(ay, gun); !h.isNull())
                kod = h;
        }
        break;
    }
}

TakvimHucresi TakvimSonrakiGun(TakvimHucresi h, int satirSayisi)
{
    // Month lengths play no part, so day 30 of a 30-day month still moves on to cell 31. With 12
    // rows, (3, 31) goes to (4, 1) and (12, 31) to (1, 1).
    if (h.gun < 31)
        return {h.satir, h.gun + 1};
    return {h.satir >= satirSayisi ? 1 : h.satir + 1, 1};
}

QString TakvimTarihMetni(const TakvimAyi& ay, int gun)
{
    // The year is tested separately because QDate accepts negative years as valid.
    if (gun < 1 || gun > 31 || ay.kilitli[gun] || ay.yil <= 0)
        return QString();
    const QDate tarih(ay.yil, ay.ay, gun);
    if (!tarih.isValid())
        return QString();
    return tarih.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" / ") + GunAdi(tarih);
}

QColor TakvimKodRengi(QChar kod, bool kilitli)
{
    // The lock is tested before the code, so a locked day keeps the locked colour even after its
    // code has been cleared.
    if (kilitli)
        return kTakvimKilitRengi;
    switch (kod.unicode()) {
    case u'C':
    case u'P':
    case u'T':
        return QColor(255, 0, 0);
    case u'Y':
        return QColor(0, 0, 255);
    case u'I':
        return QColor(0, 255, 0);
    case u'S':
        return QColor(255, 0, 255);
    default:
        return QColor(255, 255, 255);
    }
}

QString TakvimBasligi(const QString& dersYili)
{
    return dersYili + QStringLiteral(" DERS YILI ÇALIŞMA TAKVİMİ ");
}

QString TakvimAyEtiketi(const DonemAyTablosu& aylar, int satir)
{
    return QString::number(aylar.gYilKodu[satir]) + QStringLiteral("-") + aylar.gAyAdi[satir];
}

namespace {

// A month's days as columns "1" to "31", each holding its code (empty for an empty day).
SutunDegerleri gunSutunlari(const TakvimAyi& ay)
{
    SutunDegerleri gunler;
    // A null character must become an empty string here; QString built from it would be one
    // character long and would not compare as empty.
    for (int g = 1; g <= 31; ++g)
        gunler.emplace_back(QString::number(g),
                            ay.kod[g].isNull() ? QString() : QString(ay.kod[g]));
    return gunler;
}

// The same columns in the shape of a stored row. Building both from gunSutunlari keeps day names
// and empty values alike on every side of the comparison.
KayitliSatir kayitliGunler(const TakvimAyi& ay)
{
    KayitliSatir gunler;
    for (const auto& [gun, kod] : gunSutunlari(ay))
        gunler.insert(gun, kod);
    return gunler;
}

AlanEtiketleri gunEtiketleri()
{
    return {[](const QString& gun) { return gun + QStringLiteral(". gün"); },
            [](const QString&, const QVariant& deger) -> QString {
                static const QHash<QString, QString> adlar{
                    {QStringLiteral("C"), QStringLiteral("Cumartesi")},
                    {QStringLiteral("P"), QStringLiteral("Pazar")},
                    {QStringLiteral("T"), QStringLiteral("Tatil")},
                    {QStringLiteral("Y"), QStringLiteral("Yarım Gün Tatil")},
                    {QStringLiteral("I"), QStringLiteral("İdari Tatil")},
                    {QStringLiteral("S"), QStringLiteral("Sömestir ve Yaz Tatili")},
                    {QStringLiteral("X"), QStringLiteral("ayda olmayan gün")},
                };
                const QString kod = deger.toString().trimmed();
                // A code without a name is shown as itself, for example "Q (Q)".
                return kod.isEmpty() ? QString()
                                     : kod + QStringLiteral(" (") + adlar.value(kod, kod) +
                                           QStringLiteral(")");
            }};
}

// The calendar to store: `takvim` with every day another clerk changed since `gosterilen` and
// this clerk did not taken from the calendar stored now; a conflict goes into `ozet`.
TakvimTablosu takvimiBirlestir(const TakvimTablosu& takvim, const TakvimTablosu& gosterilen,
                               BirlesmeOzeti& ozet)
{
    // The month table is rebuilt from the calendar as shown, so that row i of the fresh read is
    // the same month as row i of `gosterilen`.
    DonemAyTablosu aylar;
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
        aylar.gYilKodu[i] = gosterilen[i].yil;
        aylar.gAyKodu[i] = gosterilen[i].ay;
        aylar.gAyAdi[i] = AyAdi(gosterilen[i].ay);
    }
    const TakvimTablosu simdi = TakvimOku(aylar);
    const AlanEtiketleri etiketler = gunEtiketleri();
    TakvimTablosu birlesik = takvim;
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
        // A month the grid holds anew (another month table since) has nothing to compare with.
        if (takvim[i].yil != gosterilen[i].yil || takvim[i].ay != gosterilen[i].ay)
            continue;
        // Example: day 5 was shown empty and is still empty in the grid, but "T" is stored now, so
        // the day is among `korunanlar` and "T" is kept. If the grid holds "Y" instead, the day is
        // a conflict.
        const SatirBirlestirmeSonucu r =
            SatirBirlestir(SatirAnligiAl(kayitliGunler(gosterilen[i]), gunSutunlari(gosterilen[i])),
                           gunSutunlari(takvim[i]), kayitliGunler(simdi[i]));
        ozet.ekle(r, etiketler, TakvimAyEtiketi(aylar, i));
        for (const QString& gun : r.korunanlar) {
            const int g = gun.toInt();
            // Code and lock are copied together so that the pair stays consistent.
            birlesik[i].kod[g] = simdi[i].kod[g];
            birlesik[i].kilitli[g] = simdi[i].kilitli[g];
        }
    }
    return birlesik;
}

} // namespace

TakvimKayitSonucu TakvimKaydetYetkili(const TakvimTablosu& takvim,
                                      const std::optional<TakvimTablosu>& gosterilen)
{
    if (!YazmaHakkiKontrol())
        return TakvimKayitSonucu::Yapilmadi;
    // Declared outside the try block because the conflict is reported only after the transaction
    // and the busy cursor have ended; no transaction stays open while the message waits for the
    // user.
    BirlesmeOzeti ozet;
    try {
        ui::BusyCursor kum;
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        // Without `gosterilen` nothing is compared: the grid is stored whole, over any change made
        // meanwhile, and no conflict can arise.
        const TakvimTablosu birlesik =
            gosterilen ? takvimiBirlestir(takvim, *gosterilen, ozet) : takvim;
        // On a conflict the block is left without a commit, so not even the months that merged
        // cleanly are stored.
        if (!ozet.cakisti()) {
            TakvimKaydet(birlesik);
            islem.commit();
        }
    } catch (const std::exception& e) {
        OkulAyarHatasiGoster(QStringLiteral("Çalışma takviminin kaydı"), e);
        return TakvimKayitSonucu::Yapilmadi;
    }
    if (ozet.cakisti()) {
        ui::messageBox(CakismaMesaji(QStringLiteral("Çalışma Takvimi"), ozet));
        return TakvimKayitSonucu::Cakisti;
    }
    return TakvimKayitSonucu::Kaydedildi;
}

} // namespace nuvri
