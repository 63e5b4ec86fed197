// The school and school-year selection without its window: the active school year file, the
// school list of a year, deleting a school's year, and what accepting a choice does (the
// working context, the year database created and upgraded, the settings, the calendar).
#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri {

// The entries of the year list: "1990-1991" up to the school year after the one `bugun` falls
// in, and never fewer than up to "2026-2027".
QStringList DersYillari(const QDate& bugun = QDate::currentDate());
// The school year a date falls in: from September on the year that begins then.
QString VarsayilanDersYili(const QDate& bugun = QDate::currentDate());
// "yyyy-yyyy" with consecutive years.
bool DersYiliGecerliMi(const QString& dersYili);

// <data root>/AKTIF_DERS_YILI.INI: its first line is the active school year.
QString AktifDersYiliDosyasi();
// The active year, creating the file with the year of today when it is missing. Nothing when
// the file is empty (or unreadable).
std::optional<QString> AktifDersYiliOku();
// Writes the year as the file's only line and makes it the context's year. False when the
// file could not be written (the context's year is set all the same).
bool AktifDersYiliYaz(const QString& dersYili);

// The schools of a year in Kurum.mdb: school number -> trimmed name.
QMap<int, QString> OkulListesi(db::Database& kurum, const QString& dersYili);

// <data root>/Data/SilinenOkullar: where the year database of a deleted school is kept.
QString SilinenOkullarKlasoru();

struct OkulSilmeSonucu {
    bool tamam = false;
    // Where the year database went; empty when it had none. Also set when the delete failed
    // and the file could not be put back: it is then still there.
    QString yedekDosyasi;
    QString hata;  // what failed and where the school's data stands
};
// Deletes the school's rows of that year from Okullar and moves its year database of that
// year into SilinenOkullarKlasoru() under a name that never replaces an earlier one. When
// either step fails, both are put back as they were; a file that cannot be put back stays
// in the backup folder, and `hata` says where.
OkulSilmeSonucu OkulSil(db::Database& kurum, int okulNo, const QString& dersYili);

// The message after a delete: where the year database was moved to (nothing to say when the
// school had no database of that year).
QString OkulSilindiMesaji(const OkulSilmeSonucu& sonuc);

struct KurumSecimiSonucu {
    enum class Durum {
        Tamam,
        FormatHatasi,       // the year database is not a database file (or a damaged one)
        Hata,               // any other failure; `mesaj` names it
    };
    Durum durum = Durum::Hata;
    QString mesaj;
    bool tamam() const { return durum == Durum::Tamam; }
};

// The message of a year database whose format the engine does not recognise.
QString VeritabaniFormatHatasiMesaji();

// Accepting the choice: the school and year become the working context, the school's row of
// Okullar is written, the working month becomes the month before `bugun`, a missing year
// database is created (with its wage table from September), every listed school's year
// database of the year is upgraded (`okulNolari`: the numbers of the schools in the list),
// the context's databases are opened, the settings are loaded and a missing calendar is
// built. Needs the institution database open (kurumDb()). On success the context's
// databases are open; on failure they are closed and the message says what failed.
KurumSecimiSonucu KurumSecimiTamamla(const QString& dersYili, int okulNo, const QString& okulAdi,
                                     const QStringList& okulNolari,
                                     const QDate& bugun = QDate::currentDate());

// The province and district update file Guncel_il_ilce.mdb that ships with the program,
// written into the program folder when it is not there. Throws db::Error.
void IlIlceGuncellemeDosyasiHazirla();

// What follows once the selection window has closed: the province and district update (with
// the update file put in place first) and the selection-time data repairs. Each failure is
// returned as a line; the failed step left its data as it was, and the others still ran.
QStringList SecimSonrasiIslemler();

}  // namespace nuvri
