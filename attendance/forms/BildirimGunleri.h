// The days of the attendance notification form: the weeks of a month and the day columns of
// a week (weekly layouts), and what each day code of a student's month prints in each layout
// and mode, with the excused and unexcused totals it adds.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace nuvri {

// The six layouts of the form.
enum class BildirimYerlesimi { AylikA4, AylikA5, Aylik2Tane, HaftalikA4, HaftalikA5, Haftalik2Tane };

// Which absences the day cells show: B both boxes ticked ("Devamsızlıklar Çıksın" and its
// half-day twin), D only the first, H only the half-day box, N neither.
enum class BildirimModu { B, D, H, N };
BildirimModu BildirimModuSec(bool devamsizliklar, bool yarimGunler);

bool HaftalikMi(BildirimYerlesimi y);

// What one day's code prints: the cell's text and what it adds to the totals.
struct GunSembolu {
    QString metin;
    double ozurlu = 0;
    double ozursuz = 0;
};
GunSembolu GunSembolunuBul(BildirimYerlesimi yerlesim, BildirimModu mod, QChar kod);

// The totals as the layout writes them: the monthly A4 and A5 forms write the plain number
// with a decimal comma ("2,5", "1"), the others always one decimal ("0,0", "1,0").
QString ToplamMetni(BildirimYerlesimi yerlesim, double toplam);

// A slot's day cells and totals for the codes of its days, in order (the month's 31 positions,
// or the days of the week). Mode N paints nothing and leaves the totals empty; without a
// month row (`kodlar` absent) the cells stay empty and the totals are "0" on the monthly A4
// and A5 forms, empty on the others.
struct BoyaliGunler {
    QStringList hucreler;
    QString ozurlu;
    QString ozursuz;
};
BoyaliGunler GunleriBoya(BildirimYerlesimi yerlesim, BildirimModu mod, const std::optional<QString>& kodlar,
                         int gunSayisi);

// The first day of each week of a month: week 1 starts on the first Monday-to-Friday day, each
// later Monday starts the next one. `takvimGun` holds one weekday digit per day ("1" Monday to
// "7" Sunday, "X" not a day); a month without weekday digits has no week.
std::vector<QDate> HaftaBaslangiclari(int yil, int ay, const QString& takvimGun);
// "1.Hafta (01.03.2024)".
QString HaftaMetni(int haftaNo, const QDate& baslangic);

// The day columns "1.Gün" to "7.Gün" of a week: each "dd.mm.yyyy", a line break and the
// weekday in capitals, and a further line break and "TATİL" on a non-working day (Saturdays
// counted). Week 1 starts at its first day's weekday, so it may have fewer than seven columns;
// a week stops at Sunday or at the month's last day. Unused columns are empty.
using HaftaSutunlari = std::array<QString, 7>;
HaftaSutunlari HaftaGunSutunlari(int haftaNo, const QDate& baslangic, const QString& takvimGun,
                                 const QString& takvimTatil);

// The first and last date of the week in the day columns (the first `sutunSayisi` columns
// looked at), as dates; invalid when no column has one.
struct HaftaAraligi {
    QDate ilk;
    QDate son;
    QString metin() const; // "dd.mm.yyyy-dd.mm.yyyy", "-" for a week without days
};
HaftaAraligi HaftaAraligiBul(const HaftaSutunlari& sutunlar, int sutunSayisi);

} // namespace nuvri
