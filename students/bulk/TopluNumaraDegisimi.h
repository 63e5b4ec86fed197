// The bulk number, first-name and surname change: the students listed in index order from a
// start value to an end value (optionally of one class), each with his old values beside the
// new ones the user types, and the save that carries every changed row through the record
// window's change cascade, one transaction per student.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

enum class NumaraListeSirasi { Numara, Ad, Soyad };

struct NumaraListesiIstegi {
    NumaraListeSirasi sira = NumaraListeSirasi::Numara;
    QString baslangic; // W_Baslangic
    QString bitis;     // W_Bitis
    QString sinif;     // CMB_SINIF
};

struct NumaraSatiri {
    QString eskiNo; // the stored number trimmed and padded to 10 characters
    QString eskiAdi;
    QString eskiSoyadi;
    QString yeniNo; // first the trimmed old number
    QString yeniAdi;
    QString yeniSoyadi;
    QString sinif;
};

// The listing: in the order's index (number, surname, first name / first name / surname, first
// name), from the first row whose key is not below the start value padded to 10 characters;
// up to the end value (in number order by the numbers' leading numbers, in name order by the
// name cut to the end value's length, letter case ignored); only the class when one is chosen.
QList<NumaraSatiri> NumaraDegisimListesi(const NumaraListesiIstegi& istek);

// A row whose new number, first name or surname differs from the old one (letter case counts).
bool SatirDegisti(const NumaraSatiri& satir);

struct TopluDegisimSonucu {
    int degisen = 0;
    QStringList
        kaydedilemeyenler; // "number first-name surname: reason", one per row left unchanged
};

// "<number> No'lu Kayıtlı Bir Öğrenci Var. Lütfen Başka Bir Numara Giriniz."
QString NumaraKayitliMesaji(const QString& numara);

// Carries every changed row; a row that cannot be carried (its student no longer found, a new
// number that another student would still hold once the save is done, under any names, as the
// record window's rule reads it, a database failure) is left unchanged with all its tables and
// the save goes on. Of two rows given one new number the first takes it. A number whose holder
// gives it up in the same save is free: two students may trade numbers (several in a cycle or a
// chain), and rows that so depend on each other are carried together in one transaction, all or
// none of them. The reasons come in the order of the rows.
TopluDegisimSonucu TopluBilgiDegistir(const QList<NumaraSatiri>& satirlar);

} // namespace nuvri
