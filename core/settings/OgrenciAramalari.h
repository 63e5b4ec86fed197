// Lookups of one student's facts for attendance, duty and document forms: workplace-day code,
// coordinator at a workplace, job exit before a month, job dates and printable address.
#pragma once

#include <QString>
#include <QVariant>

namespace nuvri::db {
class Recordset;
}

namespace nuvri {

// Ogr_IsletmeGunKodu of the student whose trimmed number is `ogrNo`; empty text when absent
// or on any error.
QString OgrenciIsletmeGunKodu(const QString& ogrNo);

// Whether the coordinator ("first name surname") has a student at the workplace, as main or
// as assigned coordinator. False for a blank coordinator.
bool KoordIsletmeVarmi(const QString& koordinator, const QString& isletmeAdi);

// Whether the student had left the job before the first day of the month (the stored exit
// date "ddmmyyyy"). False for a non-numeric year or month, an unknown student, or no exit date.
bool IstenCikmisMi(const QString& ogrNo, const QVariant& yil, const QVariant& ay);

// Sets gOgrIseGirisTarihi and gOgrIstenCikisTarihi (YardimciSonuclar) to the student's job
// entry and exit dates as "dd.mm.yyyy" (stored texts of another length as they are), empty
// when the student is not found. Seeks the shared student recordset on index1 with the
// number as given and the trimmed names.
void OgrenciIsTarihleriOku(const QString& ogrNo, const QString& soyadi, const QString& adi);

// The printable address of the student row the recordset stands on; empty text at its end.
QString OgrenciAdresi(const db::Recordset& rs);

} // namespace nuvri
