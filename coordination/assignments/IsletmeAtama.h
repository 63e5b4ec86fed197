// Giving coordinator teachers their workplaces and students: what the two assignment windows
// read and write.
//
// A teacher has a workplace exactly when the duty table Koord_GorevGiris_Cizelgesi holds at
// least one row of the teacher and that workplace, whatever the school's duty model. Giving a
// workplace adds a link row (the teacher, the workplace, seven masks of fifteen zeros, no day
// flag, no visit date); taking it away releases the teacher's students there and deletes every
// row of the pair, dated visits included, in one transaction.
//
// A student's coordinator is the teacher text "<first name> <surname>" (OgretmenMetni) in
// Ogr_Koordinator_Ogretmen, with the two parts in Ogr_Ogretmen_Adi and Ogr_Ogretmen_Soyadi.
// Names, workplaces and student numbers are compared trimmed (a student number is text, stored
// right-aligned in ten characters) and bound as parameters. Database errors reach the caller
// as db::Error, with nothing changed.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <vector>

namespace nuvri {

struct AtamaOgretmeni {
    QString metin;  // OgretmenMetni of the two parts
    QString ad;
    QString soyad;
};

// Every teacher with a first name, ordered by first name and surname.
std::vector<AtamaOgretmeni> AtamaOgretmenleri(db::Database& db);

struct AtamaIsletmesi {
    QString ad;             // K_Adi, trimmed
    int ogrenciSayisi = 0;  // students whose workplace is this one
    bool ogretmeninki = false;
};

// Every workplace with a name, in K_Adi order, with its student count and whether the teacher
// (first name, surname) has it.
std::vector<AtamaIsletmesi> AtamaIsletmeleri(db::Database& db, const QString& ad, const QString& soyad);

// The link row of a workplace given to a teacher.
void IsletmeBaglantisiEkle(db::Database& db, const QString& ad, const QString& soyad, const QString& isletme);

// How many students have the teacher as their coordinator at the workplace.
int IsletmedekiOgrenciSayisi(db::Database& db, const QString& ogretmenMetni, const QString& isletme);

// Takes the workplace away from the teacher in one transaction: the teacher's students there
// lose their coordinator (their workplace stays), then every duty row of the pair goes.
// Returns the number of students released.
int IsletmeBaglantisiniKaldir(db::Database& db, const QString& ad, const QString& soyad, const QString& isletme);

struct AtamaOgrencisi {
    QString metin;  // trimmed first name, a blank, trimmed surname
    QString ad;
    QString soyad;
    QString numara;       // trimmed
    QString koordinator;  // the student's coordinator text, trimmed
    QString isletme;      // the student's workplace, trimmed
    bool ogretmeninki = false;  // the coordinator is the teacher given
};

// The students at the workplace (and, with `isletmesizlerDe`, those without a workplace),
// ordered by first name and surname, each flagged when the teacher text is its coordinator.
// Nothing for an empty teacher text or workplace.
std::vector<AtamaOgrencisi> AtamaOgrencileri(db::Database& db, const QString& ogretmenMetni, const QString& isletme,
                                             bool isletmesizlerDe);

// Makes the teacher the student's coordinator at the workplace; the student's earlier
// coordinator and workplace are overwritten. Returns the number of student rows changed.
int OgrenciyeAta(db::Database& db, const QString& numara, const QString& ad, const QString& soyad,
                 const QString& isletme);

// Takes the coordinator from the student, and with `isletmeyiBosalt` the workplace too.
int OgrenciyiBirak(db::Database& db, const QString& numara, bool isletmeyiBosalt);

// The text folded for the workplace search: lower case by the Turkish rules, then ç, ğ, ı, ö,
// ş, ü written as c, g, i, o, s, u; "ÇİFTÇİ" and "ciftci" fold alike.
QString harf_sadelestir(const QString& metin);

// Whether the folded search text occurs in the folded name; an empty search text matches all.
bool IsletmeAramaUyar(const QString& isletme, const QString& aranan);

}  // namespace nuvri
