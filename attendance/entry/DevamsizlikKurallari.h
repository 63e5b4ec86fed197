// The rules of the monthly attendance row that every entry window shares: the key of a
// student's month, the day codes and what typed letters become, the working period and how
// its days lie on the 31 day positions of an entry grid, the period's labels, the colours of
// the day cells and the month lock.
#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace nuvri {

inline constexpr int kDevamGunSayisi = 31;

// The key of a student's month rows: the stored number text, trimmed and right-aligned with
// blanks in 10 characters, as the student rows and the insurance engine key it ("123" gives
// seven blanks and "123", "0042" six blanks and "0042").
QString DevamsizlikAnahtarNo(const QString& ogrNo);

// --- day codes ---------------------------------------------------------------------------------

// The teacher window offers X, R, İ, S, F, K, C; the bulk window adds U and takes Y when typed.
enum class DevamKodKumesi { Ogretmen, Toplu };

// The entries of a window's code list, the blank entry " " first.
QStringList DevamsizlikKodListesi(DevamKodKumesi kume);
// The code a code-list entry puts on the days: its first character (a blank for " "), the
// empty text when nothing is chosen.
QString ListeKodu(const QString& listeMetni);
// A stored or typed code as it is written into a day string: trimmed, in Turkish capitals
// ("i" → "İ"); the empty text for a blank. Codes are single capitals already almost always,
// which need no conversion.
QString KodHarfi(const QString& kod);

// What a typed cell becomes in the teacher and bulk windows: its code (x → X, i ı I İ → İ ...),
// or the empty text for anything else.
QString YazilanKod(const QString& yazi, DevamKodKumesi kume);
// What a typed cell becomes in the one-student window: the trimmed text in Turkish capitals
// when it is one of the nine codes "XYRİSFKCU", else the empty text (so "i" gives İ, while
// "I" and "ı" are cleared).
QString TekOgrenciKodu(const QString& yazi);
// The combined code of a day in the one-student window: the first of X, R, İ (also I, ı, i),
// S, F, K, C, Y, U that the workplace or the school code holds, in either case; a blank when
// neither holds one.
QChar TekOgrenciBirlesikKodu(QChar isletme, QChar okul);

// --- cell colours ------------------------------------------------------------------------------

// What the background of a day cell says; the colour also decides which day string a typed
// code goes to (a workplace cell to the workplace string, any other to the school string).
enum class GunRengi { Gri, Pencere, Isletme, Okul };
QColor GunRengiRenk(GunRengi renk);        // grey 128, window background, 192/255/192, 192/192/255
GunRengi RenktenGunRengi(const QColor& c); // an unknown or unset colour counts as the window's
QColor HataliKodRengi();                   // dark red text: 192, 0, 0

// --- the month table -----------------------------------------------------------------------------

// Whether the month at this position of the month table is locked.
bool AyKilitliMi(int aySirasi);
// Whether the working month is one of the school year's months of the month table.
bool CalismaAyiTablodaMi();
// The working month is in the table and locked.
bool CalismaAyiKilitliMi();
// The message shown where a locked month cannot be worked on.
QString AyKilitliMesaji();
// Whether a save may no longer write the month at this position, asked inside the save's write
// transaction: the loaded month table shows it locked (marked so during this window's run), or
// another clerk locked it in the year database since the table was loaded (AyBaskasincaKilitlendi,
// which marks it locked in the table: the windows show it locked from then on). The windows have
// refused a month seen locked before they write, so a month this finds locked was locked since.
bool AyYazilamazMi(int aySirasi);
// AyBaskasincaKilitlendiMesaji of the month at this position.
QString AyKilitlendiMesaji(int aySirasi);

// Checks before a save of the working period: the write right (its refusal shown), then that
// the working month is in the month table and not locked (the reason shown). True when the save may go on.
bool DevamKaydiYapilabilir(bool yazmaHakki);
// Tells the user that a save failed and that the student's rows were left as they were.
void DevamKayitHatasiGoster(const QString& neden);

// --- the working period --------------------------------------------------------------------------

// One month row that the working period touches: the month's position in the month table and
// the first and last day positions (1 to 31) that lie in it.
struct DonemParcasi {
    int aySirasi = 0;
    int ilk = 0;
    int son = 0;
    bool operator==(const DonemParcasi&) const = default;
};

// The segments of the working period, the previous month first: the calendar month alone, or
// with the 15th-to-14th setting the previous month's days 15 to its end (positions 1 to 14–17)
// and the working month's days 1 to 14 (positions 18 to 31); in the table's first month only
// the latter. Nothing when the working month is not in the month table.
std::vector<DonemParcasi> DonemParcalari();

// One day position of an entry grid.
struct DonemGunu {
    int gunNo = 0;    // the day number shown in the column header (gGunSirasi)
    int aySirasi = 0; // month position of the segment the position lies in; 0 for none
    QDate tarih;      // the day; invalid when the position is not a day of the period
    int haftaGunu = 0; // its weekday (HaftaGunNo: 1 Monday to 7 Sunday), 0 for no day
    bool kapali = true; // grey and locked: not a day of the period, or a non-working day
};
using DonemGunleri = std::array<DonemGunu, kDevamGunSayisi + 1>; // element 0 is not used

// The 31 positions of the working period with their days and calendar closures.
DonemGunleri DonemGunleriniHazirla();

// The texts of the labels LBL_YIL_AY ("2024/Mart") and LBL_CALISMA_ARALIGI
// ("01.Mart.2024 - 31.Mart.2024", "15.Şubat.2024 - 14.Mart.2024").
struct DonemEtiketleri {
    QString yilAy;
    QString calismaAraligi;
};
DonemEtiketleri DonemEtiketleriniHazirla();

// Whether the date is a workplace day of a weekly pattern (7 characters, Monday to Sunday):
// "0" is a school day, any other character a workplace day ("0000000", the pattern of an
// unknown code, makes every day a school day).
bool IsletmeGunuMu(const QString& desen, const QDate& tarih);
// The same for a weekday number (1 Monday to 7 Sunday).
bool IsletmeGunuMu(const QString& desen, int haftaGunu);

// Whether the character is one of `harfler`.
bool HarflerdenBiri(QChar c, std::u16string_view harfler);

// The letters a clerk may type in a day cell for one code.
struct YazilanGunKodu {
    std::u16string_view harfler;
    char16_t kod;
};
// The code a typed day cell stands for: one letter (blanks around it ignored) of one of
// `kodlar`; anything else gives empty text.
QString YazilanGunKodunuOku(const QString& yazi, std::span<const YazilanGunKodu> kodlar);

} // namespace nuvri
