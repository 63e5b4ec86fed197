/*
 * Produces and stores one day code per day for the months of the month table. A new calendar gets
 * its weekends first and the built-in holidays over them; a stored one is read back from the code
 * string in Sb_Takvim. Each month is written as two strings made from the same TakvimAyi, so
 * weekdays and codes stay aligned by day. Saving replaces rows, while the check at school
 * selection only adds the ones it finds absent, and both reload the settings after their
 * transaction has ended.
 */
#include "core/settings/CalismaTakvimi.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DiniBayramlar.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

#include <QDate>

#include <algorithm>
#include <set>
#include <utility>

namespace nuvri {

namespace {

constexpr QChar kCumartesi = u'C';
constexpr QChar kPazar = u'P';
constexpr QChar kTatil = u'T';
constexpr QChar kYarimGun = u'Y';
constexpr QChar kYok = u'X';

// Spans of holidays as published: (year or 0 for every year, month, half-day or 0, first and
// last full holiday or 0).
struct TatilAraligi {
    qint32 yil;
    qint16 ay;
    qint16 yarimGun;
    qint16 ilk;
    qint16 son;
};

// A span stays within one month, so a feast crossing a month end takes two rows: 2017 has the
// half-day of 30 August alone, then 1 to 4 September. Keep the year 0 rows on top, because the
// lists built from this table promise that order.
constexpr TatilAraligi kTatilAraliklari[] = {
    {0, 1, 0, 1, 1},       {0, 4, 0, 23, 23},     {0, 5, 0, 1, 1},       {0, 5, 0, 19, 19},
    {0, 7, 0, 15, 15},     {0, 8, 0, 30, 30},     {0, 10, 28, 29, 29},   {2014, 10, 3, 4, 7},
    {2015, 7, 16, 17, 19}, {2015, 9, 23, 24, 27}, {2016, 7, 4, 5, 7},    {2016, 9, 11, 12, 15},
    {2017, 6, 24, 25, 27}, {2017, 8, 30, 0, 0},   {2017, 9, 0, 1, 4},    {2018, 6, 14, 15, 17},
    {2019, 6, 3, 4, 6},    {2019, 8, 10, 11, 14}, {2020, 5, 23, 24, 26}, {2020, 7, 30, 31, 31},
    {2020, 8, 0, 1, 3},    {2021, 5, 12, 13, 15}, {2021, 7, 19, 20, 23}, {2022, 5, 1, 2, 4},
    {2022, 7, 8, 9, 12},   {2023, 4, 20, 21, 23}, {2023, 6, 27, 28, 30}, {2023, 7, 0, 1, 1},
    {2024, 4, 9, 10, 12},  {2024, 6, 15, 16, 19}, {2025, 3, 29, 30, 31}, {2025, 4, 0, 1, 1},
    {2025, 6, 5, 6, 9},
};

// The last year the table lists its own days; later years take the feasts from the Hijri
// calendar.
constexpr qint32 kSonTabloYili = [] {
    // Rows with year 0 never raise the maximum, which is 2025 with these rows. Adding even one row
    // for 2026 stops the computed feasts for that year, so a new year has to be entered
    // completely.
    qint32 son = 0;
    for (const TatilAraligi& a : kTatilAraliklari)
        son = std::max(son, a.yil);
    return son;
}();

bool tatilHarfi(QChar c)
{
    return c == kCumartesi || c == kPazar || c == kTatil || c == kYarimGun || c == u'I' ||
           c == u'S';
}

bool takvimSatiriVar(db::Database& db, qint32 yil, qint16 ay)
{
    return !db.rows(QStringLiteral("SELECT 1 FROM Sb_Takvim WHERE Takvim_YilKodu = ? AND "
                                   "Takvim_AyKodu = ? LIMIT 1"),
                    {yil, ay})
                .empty();
}

// Inserts without looking for an existing row, so the caller deletes it or tests for it first.
void takvimSatiriEkle(db::Database& db, const TakvimAyi& ay)
{
    db.execute(QStringLiteral("INSERT INTO Sb_Takvim (Takvim_YilKodu, Takvim_AyKodu, Takvim_Gun, "
                              "Takvim_Tatil) VALUES (?, ?, ?, ?)"),
               {ay.yil, ay.ay, TakvimGunMetni(ay), TakvimTatilMetni(ay)});
}

} // namespace

const std::vector<YerlesikTatil>& yerlesikTatiller()
{
    // Expanded to single days on the first call only; later calls share the same list.
    static const std::vector<YerlesikTatil> tatiller = [] {
        std::vector<YerlesikTatil> t;
        for (const TatilAraligi& a : kTatilAraliklari) {
            if (a.yarimGun > 0)
                t.push_back({a.yil, a.ay, a.yarimGun, true});
            // A first day of 0 ends the loop at once, leaving only the half-day. The row {0, 10,
            // 28, 29, 29} gives a half-day on the 28th and a full holiday on the 29th.
            for (qint16 g = a.ilk; g > 0 && g <= a.son; ++g)
                t.push_back({a.yil, a.ay, g, false});
        }
        return t;
    }();
    return tatiller;
}

std::vector<YerlesikTatil> YilinTatilleri(qint32 yil)
{
    std::vector<YerlesikTatil> t;
    for (const YerlesikTatil& tatil : yerlesikTatiller())
        if (tatil.yil == 0 || tatil.yil == yil)
            t.push_back(tatil);
    // For 2026 the table supplies just the every-year days and the feasts are appended behind
    // them, so the result is not in date order.
    if (yil > kSonTabloYili) {
        for (const BayramGunu& b : DiniBayramGunleri(yil))
            t.push_back({yil, static_cast<qint16>(b.tarih.month()),
                         static_cast<qint16>(b.tarih.day()), b.yarimGun});
    }
    return t;
}

void YerlesikTatilleriIsle(TakvimAyi& ay)
{
    // The every-year days come first, then the year's own; a full holiday wins over
    // whatever the day held, a half-day only takes an empty day.
    for (const YerlesikTatil& t : YilinTatilleri(ay.yil)) {
        if (t.ay != ay.ay || ay.kilitli[t.gun])
            continue;
        // In October 2023 the 28th is a Saturday and keeps C against the half-day, while the 29th,
        // a Sunday, changes from P to T.
        if (!t.yarimGun)
            ay.kod[t.gun] = kTatil;
        else if (ay.kod[t.gun].isNull())
            ay.kod[t.gun] = kYarimGun;
    }
}

TakvimTablosu TakvimOlustur(const DonemAyTablosu& aylar, bool tatilleriOlustur)
{
    TakvimTablosu takvim{};
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
        TakvimAyi& ay = takvim[i];
        ay.yil = aylar.gYilKodu[i];
        ay.ay = aylar.gAyKodu[i];
        const int gunSayisi = AyGunSayisi(ay.yil, ay.ay);
        for (int g = 1; g <= 31; ++g) {
            // Locking these slots keeps the holiday step and the weekday string from treating them
            // as real days.
            if (g > gunSayisi) {
                ay.kod[g] = kYok;
                ay.kilitli[g] = true;
                continue;
            }
            const int haftaGunu = QDate(ay.yil, ay.ay, g).dayOfWeek();
            if (haftaGunu == 6)
                ay.kod[g] = kCumartesi;
            else if (haftaGunu == 7)
                ay.kod[g] = kPazar;
        }
        // Has to follow the weekend loop: a half-day gives way only to a letter that is already
        // there.
        if (tatilleriOlustur)
            YerlesikTatilleriIsle(ay);
    }
    return takvim;
}

TakvimTablosu TakvimOku(const DonemAyTablosu& aylar, int* bulunanAy)
{
    db::Database& db = ogrenciDb();
    TakvimTablosu takvim{};
    int bulunan = 0;
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
        TakvimAyi& ay = takvim[i];
        ay.yil = aylar.gYilKodu[i];
        ay.ay = aylar.gAyKodu[i];
        const std::vector<QVariantList> satir = db.rows(
            QStringLiteral("SELECT Takvim_Tatil FROM Sb_Takvim WHERE Takvim_YilKodu = ? AND "
                           "Takvim_AyKodu = ? LIMIT 1"),
            {ay.yil, ay.ay});
        // A month without a row keeps its year and month, with all days empty and unlocked.
        if (satir.empty())
            continue;
        ++bulunan;
        const QString kodlar = NullTrim(satir.front().at(0));
        // Character g - 1 belongs to day g. A short string leaves the remaining days empty, as do
        // 0 and unknown characters.
        for (int g = 1; g <= 31 && g <= kodlar.size(); ++g) {
            const QChar c = kodlar.at(g - 1);
            if (c == kYok) {
                ay.kod[g] = kYok;
                ay.kilitli[g] = true;
            } else if (tatilHarfi(c)) {
                ay.kod[g] = c;
            }
        }
    }
    if (bulunanAy)
        *bulunanAy = bulunan;
    return takvim;
}

QString TakvimGunMetni(const TakvimAyi& ay)
{
    QString metin;
    metin.reserve(31);
    for (int g = 1; g <= 31; ++g) {
        const QDate tarih(ay.yil, ay.ay, g);
        // The validity test also covers nonexistent days of a month that was never locked.
        // February 2023 starts on a Wednesday and gives 3456712 four times, then XXX.
        if (ay.kilitli[g] || ay.yil <= 0 || !tarih.isValid())
            metin += kYok;
        else
            metin += QString::number(tarih.dayOfWeek());
    }
    return metin;
}

QString TakvimTatilMetni(const TakvimAyi& ay)
{
    QString metin;
    metin.reserve(31);
    // Writing 0 for an empty day keeps the string at 31 characters, so a position still names its
    // day when read back.
    for (int g = 1; g <= 31; ++g)
        metin += (ay.kod[g].isNull() || ay.kod[g] == u' ') ? QChar(u'0') : ay.kod[g];
    return metin;
}

int ToplamTatil(const TakvimAyi& ay)
{
    int toplam = 0;
    // A day holds one code, so a holiday on a Sunday counts once; a half-day counts as a whole
    // one.
    for (int g = 1; g <= 31; ++g)
        toplam += tatilHarfi(ay.kod[g]) ? 1 : 0;
    return toplam;
}

void TakvimKaydet(const TakvimTablosu& takvim)
{
    db::Database& db = ogrenciDb();
    {
        db::Transaction islem(db);
        // Only the months written are replaced: another clerk's months (a month table rebuilt
        // from another start month) keep their rows.
        std::set<std::pair<qint32, qint16>> yazilan;
        for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
            // When a month repeats, the first position is stored and later ones are ignored.
            if (!yazilan.insert({takvim[i].yil, takvim[i].ay}).second)
                continue;
            db.execute(QStringLiteral("DELETE FROM Sb_Takvim WHERE Takvim_YilKodu = ? AND "
                                      "Takvim_AyKodu = ?"),
                       {takvim[i].yil, takvim[i].ay});
            takvimSatiriEkle(db, takvim[i]);
        }
        islem.commit();
    }
    // Runs after the inner block, so the reload sees committed rows.
    SabitBilgileriYukle();
}

int TakvimKontrol()
{
    db::Database& db = ogrenciDb();
    const DonemAyTablosu& aylar = donemAyTablosu();
    const OturumBilgisi& o = oturum();
    const int sira = o.gIslemAySirasi;
    // A working month outside the month table has no row to test (its position points at the
    // first month): the year's missing months are added then.
    if (AyTablodaVarMi(o.gIslemYili, static_cast<qint16>(o.gIslemAyi), aylar) && sira >= 1 &&
        sira <= DonemAyTablosu::kAySayisi &&
        takvimSatiriVar(db, aylar.gYilKodu[sira], aylar.gAyKodu[sira]))
        return 0;

    // Builds all the months in memory; the loop below decides which are stored.
    const TakvimTablosu yeni = TakvimOlustur(aylar, true);
    int eklenen = 0;
    {
        db::Transaction islem(db);
        for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
            // Tested inside the transaction, so a month added earlier in this loop is found and
            // not inserted twice.
            if (takvimSatiriVar(db, yeni[i].yil, yeni[i].ay))
                continue;
            takvimSatiriEkle(db, yeni[i]);
            ++eklenen;
        }
        islem.commit();
    }
    // Nothing may have been added if the working month lies outside the table and all its months
    // already have rows.
    if (eklenen > 0)
        SabitBilgileriYukle();
    return eklenen;
}

} // namespace nuvri
