// What the three teacher imports do with the year database: the listing of coordinator
// teachers with their weekly hour patterns (OgretmenHaftalikZaman), the listing of the
// timetable's teachers as new or known, and the writes into OgretmenHaftalikZaman and
// KoordinatorBilgisi. Every write runs in one transaction: a failure leaves the tables as
// they were.
#pragma once

#include "imports/ogretmen/LorvekKaynagi.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace nuvri::ogretmen {

// The window builds each weekday's pattern with this many periods; the table keeps the first
// kSaklananSaat.
inline constexpr int kKalipUzunlugu = 50;
inline constexpr int kSaklananSaat = 20;

// The seven patterns (weekdays 1 to 7) of a teacher's type-6 lessons: "0" in a period with such
// a lesson, "1" otherwise. Lessons outside weekdays 1 to 7 or periods 1 to 50 are left out.
QStringList HaftalikKaliplar(const std::vector<LorvekDersi>& dersler);

// A row of the duty-hours grid.
struct HaftalikSaatSatiri {
    bool isaretli = true;
    QString adi;
    QString soyadi;
    QString kod;
    QStringList kaliplar; // seven
};

// The teachers of the source who are coordinator teachers of the year, with their patterns;
// nullopt when the web source failed (already told).
std::optional<std::vector<HaftalikSaatSatiri>> HaftalikSaatleriListele(db::Database& yil,
                                                                        LorvekKaynagi& kaynak);
// Adds or replaces the OgretmenHaftalikZaman row of every ticked teacher: each pattern trimmed,
// cut to 20 characters and filled up with blanks to 20. The number of rows written.
int HaftalikSaatleriYaz(db::Database& yil, const std::vector<HaftalikSaatSatiri>& satirlar);

// A row of the teacher grid of the timetable import.
struct LorvekOgretmenSatiri {
    bool isaretli = true;
    QString adi;
    QString soyadi;
    bool yeni = false; // not yet in KoordinatorBilgisi
    QString eposta;
};

std::optional<std::vector<LorvekOgretmenSatiri>> LorvekOgretmenleriListele(db::Database& yil,
                                                                          LorvekKaynagi& kaynak);
// Adds the new ticked teachers (0 students, empty branch, phone and district) and gives the
// known ones the source's names and e-mail, whatever else they hold. The number written.
int LorvekOgretmenleriniYaz(db::Database& yil, const std::vector<LorvekOgretmenSatiri>& satirlar);

// A row of the teacher-attendance import.
struct DevamOgretmenSatiri {
    bool isaretli = true;
    QString adi;
    QString soyadi;
    QString brans;
};

// Adds or edits the KoordinatorBilgisi row of every ticked teacher: names and branch
// (KO_ogretmen_bolum_adi); a new row gets nothing else. The number written.
int DevamOgretmenleriniYaz(db::Database& yil, const std::vector<DevamOgretmenSatiri>& satirlar);

// Whether the year knows a coordinator teacher of that first name and surname.
bool KoordinatorVar(db::Database& yil, const QString& adi, const QString& soyadi);

} // namespace nuvri::ogretmen
