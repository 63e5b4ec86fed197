// The payroll window's grid rows and the rows of its printed lists and spreadsheets: the
// workplace, student and error grid rows made from the month's results, the rows the student
// lists and the bank list take, and the texts the layouts share.
#pragma once

#include "payroll/contribution/KatkiPayi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri {

// Column counts of the grids.
inline constexpr int kIsletmeKolonSayisi = 18;
inline constexpr int kOgrenciKolonSayisi = 13;
inline constexpr int kOgrenciListesiKolonSayisi = 14;

// An amount as the grids and lists show it: "1.234,50", empty for 0.
QString KatkiTutarMetni(double tutar);
// An amount read back from a grid cell ("1.234,50"); 0 for an empty or unreadable text.
double KatkiTutarOku(const QString& metin);

// The workplace grid row (SPR_ISLETME, 18 columns): in an open month the computed totals, in a
// locked month the stored row with its receipt mark, amount to pay and day sums.
QStringList IsletmeSatiri(const KatkiIsletmeSonucu& s);
// The student grid row (SPR_OGRENCI, 13 columns).
QStringList OgrenciSatiri(const KatkiOgrenciSatiri& o);
// The error grid row (SpHata, 6 columns).
QStringList HataSatiri(const HesaplanamayanOgrenci& h);

// The headings of the grids.
QStringList IsletmeBasliklari();
QStringList OgrenciBasliklari();
QStringList HataBasliklari();
// The hidden list grids' headings; the columns beyond the named ones get the workplace
// grid's (SPR_LISTE) or stay unnamed and hidden (SPR_LISTE_OGRENCI columns 12 and 14).
QStringList IsletmeListesiBasliklari();
QStringList OgrenciListesiBasliklari();

// The columns (from 1) of a list that hold amounts and counts: its spreadsheet holds them as
// numbers an accountant can add, shown as the list shows them.
struct SayiKolonlari {
    QList<int> tutarlar; // two decimals
    QList<int> sayilar;  // whole numbers
};
SayiKolonlari IsletmeListesiSayiKolonlari();
SayiKolonlari OgrenciListesiSayiKolonlari();

// Which student list is being built.
enum class OgrenciListesi {
    Bordro,     // the student payroll and its spreadsheet
    UcretTakip, // the students' monthly wage follow-up form
    Dekont,     // the receipt list
};
struct OgrenciListesiSecenekleri {
    bool isletmeToplami = false; // a total row after each workplace's students (payroll only)
    bool getirenler = true; // receipt list: those who brought the receipt, or those who did not
};

// The text of the total row that follows a workplace's students in the student payroll.
QString IsletmeToplamiMetni(); // "İŞLETME TOPLAMI"

// The rows of SPR_LISTE_OGRENCI (14 columns) for these workplaces, in their order: each
// student row with column 9 the workplace, 10 its personnel count, 12 the missing days; the
// follow-up form adds the sort key (coordinator, a blank, workplace) in column 14 and sorts by
// it; the receipt list keeps the students with the chosen mark.
QList<QStringList> OgrenciListesiSatirlari(const std::vector<KatkiIsletmeSonucu>& isletmeler,
                                           OgrenciListesi tur,
                                           const OgrenciListesiSecenekleri& secenekler = {});

// A workplace grid row with whether its receipt cell shows the part-paid mark (red).
struct IsletmeIzgaraSatiri {
    QStringList hucreler;
    bool kismiOdeme = false;
};
// The bank list rows (SPR_LISTE) from the workplace grid's rows in their (bank) order: the
// ticked ones with an amount to pay; a part-paid row takes the count and day sums of its
// students whose receipts are marked.
QList<QStringList> BankaListesiSatirlari(const QList<IsletmeIzgaraSatiri>& satirlar,
                                         const std::vector<KatkiOkulu>& okullar);

} // namespace nuvri
