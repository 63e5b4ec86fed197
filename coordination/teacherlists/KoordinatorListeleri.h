// What the coordinator lists and forms read: the teachers with their main-coordinator student
// counts, the students of one main coordinator, a listed student looked up again for printing,
// and the teachers assigned to a workplace with the weekdays of their visits. Nothing here
// writes. Names and workplaces are bound as parameters; database errors reach the caller as
// db::Error.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace nuvri {

// One row of KoordinatorBilgisi, every text trimmed.
struct KoordinatorOgretmeni {
    QString ad;
    QString soyad;
    QString bolum;
    QString dal;
    QString semt;
    // Students whose own coordinator (Ogr_Koordinator_Ogretmen) is this teacher; teachers
    // assigned as extra coordinators (TblAtananKoord) are not counted here.
    int ogrenciSayisi = 0;
};

// Every teacher, ordered by first name. With `sayilarla` each row carries its count of
// students whose trimmed Ogr_Koordinator_Ogretmen is "<first name> <surname>" trimmed (a
// student without a coordinator is nobody's).
std::vector<KoordinatorOgretmeni> KoordinatorOgretmenleri(db::Database& db, bool sayilarla = false);

// The order of a coordinator's student list; Yok keeps the order the rows were stored in.
enum class OgrenciSirasi { Yok, Ad, Soyad, Bolum, Isletme };

// One student of a main coordinator as the student grid shows it.
struct KoordinatorunOgrencisi {
    QString numara;  // trimmed
    QString ad;
    QString soyad;
    QString sinif;
    QString alanDal;  // the field, or "<field> / <branch>" when the branch is not empty
    QString isletme;
};

// The students whose trimmed Ogr_Koordinator_Ogretmen equals the teacher text exactly as given
// (two blanks between the names do not match one; a text with a blank at either end matches
// nobody); without `ayrilanlarDahil` only those whose
// job-exit date is empty.
std::vector<KoordinatorunOgrencisi> KoordinatorunOgrencileri(db::Database& db, const QString& ogretmenMetni,
                                                            bool ayrilanlarDahil, OgrenciSirasi sira);

// A listed student looked up again when the list prints: number, first name and surname
// compared trimmed.
struct ListedekiOgrenci {
    QString sinif;
    QString bolum;
    QString isletme;
};
std::optional<ListedekiOgrenci> ListedekiOgrenciyiBul(db::Database& db, const QString& numara, const QString& ad,
                                                      const QString& soyad);

// Every workplace name (K_Adi as stored), in name order.
QStringList IsletmeAdlari(db::Database& db);

// One line of the letter to a workplace: the teacher, field and branch, visit days.
struct AtananOgretmen {
    QString isletme;   // the workplace as listed
    QString ogretmen;  // "<first name> <surname>", both trimmed
    QString alanDal;   // "<field> / <branch>"
    QString gunler;    // the weekdays with a flag, e.g. "Pazartersi Cuma"
};

// The weekday names of a duty row's flags (index 1 Monday ... 7 Sunday, 0 unused) whose value
// is not blank, Monday first, joined by blanks: "Pazartersi", "Salı", "Çarşamba", "Perşembe",
// "Cuma", "Cumartesi", "Pazar" (the first as the letter has always printed it).
QString GorevGunleriMetni(const std::array<QString, 8>& bayraklar);

// The duty rows of the workplace (KG_Isletme_Adi equal to it) with a first name, by first name
// and surname, each with the field and branch of the teacher of the same names; a row is kept
// only when the teacher still follows a student there, as main or as extra coordinator
// (KoordIsletmeVarmi). One line per duty row: a teacher with several dated visits has several.
// Reads the working year database.
std::vector<AtananOgretmen> IsletmeyeAtananOgretmenler(const QString& isletme);

}  // namespace nuvri
