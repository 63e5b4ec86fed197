// Cancelling the stored monthly insurance rows of chosen students: the class list, the
// students of the marked classes with their stored figures of the working month, and the
// deletion of the marked students' rows of a month.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri {

struct IptalOgrenciSatiri {
    QString ogrNo; // the number as the list shows it, a number: 0042 as 42, none as 0
    QString tcKimlikNo;
    QString adSoyad;
    QString sinif;
    int sgkGunu = 0;
    double aylikUcret = 0;
};

// The month a student list was read for.
struct IptalListesi {
    int yil = 0;
    int ay = 0;
    std::vector<IptalOgrenciSatiri> ogrenciler;
};

// The distinct classes of the school that are not blank, as stored.
QStringList SiniflariYukle();

// The students of the given classes (matched on the trimmed class; all students when the
// list is empty), ordered by class and number, with their stored insured days and wage base
// of the working month.
IptalListesi SinifOgrencileriniOku(const QStringList& siniflar);

struct IptalSonucu {
    bool yapildi = false; // the rows were deleted (false: refused, declined or failed)
    int silinenSatir = 0;
};

// Deletes the Ogrenci_SGK rows of month `yil`/`ay` of the given TC numbers (blank ones are
// skipped) after the write right and the user's confirmation; all rows or none. A month the
// loaded month table shows locked goes like any other. One another clerk locked since the table
// was loaded (read from the year database inside the deletion's transaction) is refused with a
// message, nothing deleted, and counts as locked afterwards, so that a second try deletes. A
// database failure is reported and leaves every row in place.
IptalSonucu SGKHesabiIptalEt(bool yazmaHakki, int yil, int ay, const QStringList& tcKimlikNolari);

// The question asked before the deletion.
QString SGKIptalSorusu();

} // namespace nuvri
