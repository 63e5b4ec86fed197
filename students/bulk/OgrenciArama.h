// The student search across every school and school year of the installation, and the copy of
// a found student into the current school.
//
// The search visits each school's year database through one OkulGecisi, so the user's school,
// year, databases, settings and photo folder are back whatever happens; a database that cannot
// be read is named in the result and the search goes on. A student's photo is looked for in
// the folder of the school he was found in, and only under an 11-digit TC number.
//
// The copy reads the student from the database he was found in (number and names), checks that
// no other student here holds his TC number, and writes him into the current year database in
// one transaction, with what placed him in his old school cleared. Every outcome is told.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// The school years of the school list (Okullar of Kurum.mdb), each once, in ascending order.
QStringList AramaDonemleri();

struct AramaIstegi {
    QString numara;
    QString tc;
    QString adi;
    QString soyadi;
    QStringList donemler; // the school years to search; none: the working school year
    bool bos() const;
};

struct BulunanOgrenci {
    QString okulAdi;
    QString numara;   // trimmed
    QString tc;       // trimmed
    QString adi;      // trimmed
    QString soyadi;   // trimmed
    QString sinif;    // trimmed
    QString fotoYolu; // the photo file, empty when he has none
    QString okulNo;   // the school number of the database he was found in, as decimal digits
    QString yil;      // the first year of that database's school year ("2024")
};

struct AramaSonucu {
    QList<BulunanOgrenci> ogrenciler; // by school number, then school year
    QStringList okunamayanlar;        // "school (school year): reason"
};

// Every student whose every given value matches: the trimmed number, the trimmed TC number,
// first name and surname (trimmed, Turkish letter case ignored). All four empty: nothing.
AramaSonucu OgrenciAra(const AramaIstegi& istek);

enum class AktarimDurumu {
    Aktarildi,
    Vazgecildi,
    YetkiYok,
    KaynakYok,
    OgrenciYok,
    TcKullanilmis,
    Hata
};

// The columns the copy empties, so that the student is placed again in this school.
const QStringList& AktarimdaBosaltilanSutunlar();

// Copies the found student into the current school's year database after the user's Yes (and a
// second Yes when a student with his number is here already, who is then overwritten). Tells
// the user what happened.
AktarimDurumu OgrenciyiBuKurumaAktar(const BulunanOgrenci& ogrenci);

} // namespace nuvri
