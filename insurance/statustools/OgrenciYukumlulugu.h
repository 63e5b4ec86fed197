// The dependent flag of the students (check_ktr): "1" while a student is a dependent on a
// parent's social insurance, "0" when not. Proposed from the age, changed by hand, saved in
// one transaction.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace nuvri {

struct AlanDal {
    QString alan;
    QString dal;
};

// Every field and branch pair of the students, by field and branch.
QList<AlanDal> OgrenciAlanDallari();

struct YukumlulukSatiri {
    QString isaret;     // "1" dependent, "0" not
    QString numara;     // as stored
    QString adi;
    QString soyadi;
    QString sinif;
    QString dogumTarihi; // dd.mm.yyyy
    int yas = 0;
    QString alan;
};

// The age by which the flag is proposed: completed years on `bugun`, except that a student
// who turns 20 in the current month counts 19 until it ends. A birth year of 1950 or earlier
// (or no birth date) starts from 0.
int YukumlulukYasi(const QString& dogumTarihi, const QDate& bugun);

// "1" below 20 years, "0" from 20 on.
QString YukumlulukOnerisi(int yas);

// The students of the given field and branch pairs, pair by pair, with their stored flags.
QList<YukumlulukSatiri> YukumlulukOgrencileri(const QList<AlanDal>& secilenler, const QDate& bugun);

// Every mark proposed from the age.
void YukumlulukHesapla(QList<YukumlulukSatiri>& satirlar);

// Writes the marks into check_ktr, all or none. Without the write right it refuses with the
// program's message and writes nothing; a failure is reported and nothing is kept. Returns
// true when the marks were written.
bool YukumlulukKaydet(const QList<YukumlulukSatiri>& satirlar);

} // namespace nuvri
