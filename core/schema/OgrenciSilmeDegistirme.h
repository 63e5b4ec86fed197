// Deleting a student and changing his number or names. A student is keyed by texts: his number
// and names in the year database, his TC identity number in the insurance, contribution and
// earlier-workplace rows. Both cascades carry the change into every table that holds those
// texts, in one transaction per student: a failure leaves every table (and the photo) as it was.
//
// Numbers repeat under other names, so the rows that hold only a number (grades `Puanlar`, one
// row per number, and the extra coordinators `TblAtananKoord`) follow the student only when no
// other student keeps that number; the TC-keyed rows follow his TC number, never his number.
// Texts are compared trimmed and without regard to letter case, as the database compares them.
#pragma once

#include <QString>
#include <QStringList>

namespace nuvri {

struct OgrenciAnahtari {
    QString numara;
    QString adi;
    QString soyadi;
};

// How the student row is found.
enum class OgrenciEslesmesi {
    Kirpilmis, // trimmed number and names (the record window's boxes)
    Kayitli,   // the number and names exactly as stored (Null as empty), as a list read them
};

struct OgrenciSilmeSonucu {
    bool silindi = false;     // his student row went, and his other rows with it
    QString hata;             // a database failure: nothing was deleted
    QStringList silinenTcler; // the TC numbers whose rows and photo went
};

// Deletes the student rows that match, then his attendance rows (trimmed number and names),
// the Ogrenci_SGK, Ogrenci_OncekiIsyerleri and OgrenciKatkiPaylari rows of each of their TC
// numbers that no remaining student holds, and the Puanlar and TblAtananKoord rows of the
// number when no remaining student keeps it; after the commit the ".jpg" photo of each such TC
// number. A student row that is not found deletes nothing at all. With `oncekiIsyerleriKalsin`
// the Ogrenci_OncekiIsyerleri rows stay (the declaration's deletion of students without a class
// keeps a student's earlier workplaces).
OgrenciSilmeSonucu OgrenciSil(const OgrenciAnahtari& ogrenci, OgrenciEslesmesi eslesme,
                              bool oncekiIsyerleriKalsin = false);

struct NumaraDegisimiSonucu {
    enum class Durum { Degisti, Bulunamadi, Hata };
    Durum durum = Durum::Bulunamadi;
    QString hata; // Hata: why nothing changed
    bool degisti() const { return durum == Durum::Degisti; }
};

// Rewrites the first student row whose trimmed number and names equal `eski` with the new
// number (padded to 10 characters in front; a longer one as typed) and names (trimmed), every
// attendance row of the old number and names with the same three values (one statement, so a
// change of letter case alone is carried too), the number copy of the Ogrenci_SGK and
// Ogrenci_OncekiIsyerleri rows of his TC number, and the number of his Puanlar and
// TblAtananKoord rows when no other student keeps the old number. All or nothing.
NumaraDegisimiSonucu OgrenciBilgileriniDegistir(const OgrenciAnahtari& eski,
                                                const OgrenciAnahtari& yeni);

// Whether a student other than `kendisi` (trimmed number and names) has the number: the
// trimmed text as typed, or, for a text that starts with a digit, its leading number written
// plainly (so 007 is taken when 7 exists).
bool NumaraBaskaOgrencide(const QString& numara, const OgrenciAnahtari& kendisi);

} // namespace nuvri
