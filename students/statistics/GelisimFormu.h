// Form 15, the development table: per workplace, teacher (as the student records hold the
// teacher), field and branch, the work items of the field and branch as rows against the
// teacher's students there as columns, blank cells for the workplace to mark. Reads and the
// paging, without widgets; database failures reach the caller as db::Error.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// A teacher as the student records hold one (first name and surname, trimmed).
struct GelisimOgretmeni {
    QString adi;
    QString soyadi;
    QString adSoyad() const { return adi + QLatin1Char(' ') + soyadi; }
    bool operator==(const GelisimOgretmeni&) const = default;
};

// One student column: number, first name, surname (trimmed).
struct GelisimOgrencisi {
    QString numara;
    QString adi;
    QString soyadi;
};

// The workplaces of students whose field and branch are filled, trimmed, in name order.
QStringList GelisimIsletmeleri();
// The teachers of the workplace's students with a field, each once, in the order of the
// alphabetically first field in which they have students.
QList<GelisimOgretmeni> GelisimOgretmenleri(const QString& isletme);
// The fields (field and branch filled) of the workplace's students of the teacher, in order.
QStringList GelisimFormuAlanlari(const QString& isletme, const GelisimOgretmeni& ogretmen);
// The branches of the workplace, teacher and field, in order.
QStringList GelisimFormuDallari(const QString& isletme, const GelisimOgretmeni& ogretmen,
                                const QString& alan);
// The rows of the window's student list for the teacher's students at the workplace, field and
// branch: number, class, first name and surname, workplace, the coordinator teacher (with
// `koordinator`, else empty), field, branch; by first name and surname (the coordinator first
// with `koordinator`).
QList<QStringList> GelisimOgrenciSatirlari(const QString& isletme, const GelisimOgretmeni& ogretmen,
                                           const QString& alan, const QString& dal,
                                           bool koordinator);
// The work items of the field (and of the branch when it is not empty), trimmed, in the
// table's order; every one of them, however many.
QStringList GelisimFormuCalismalari(const QString& alan, const QString& dal);

// One set of pages: a workplace, teacher, field and branch with its students and items.
struct GelisimGrubu {
    QString isletme;
    GelisimOgretmeni ogretmen;
    QString alan;
    QString dal;
    QList<GelisimOgrencisi> ogrenciler;
    QStringList calismalar;
    // The workplace's training officer (empty when the workplace is not on record).
    QString egitici;
};
// The sets of the ticked workplaces, in their order: teacher by teacher, field by field,
// branch by branch.
QList<GelisimGrubu> GelisimGruplari(const QStringList& isletmeler);

// The rows and columns a page holds.
inline constexpr int GelisimSayfaSatiri = 31;
inline constexpr int GelisimSayfaSutunu = 11;

// Where a page starts: the index of its first item and of its first student (from 0).
struct GelisimSayfasi {
    int ilkCalisma = 0;
    int ilkOgrenci = 0;
    bool operator==(const GelisimSayfasi&) const = default;
};
// The pages of a set: item page by item page, and within one through all students eleven at
// a time. No item still gives one item page; no student still gives one page per item page.
QList<GelisimSayfasi> GelisimSayfalari(int calismaSayisi, int ogrenciSayisi);

} // namespace nuvri
