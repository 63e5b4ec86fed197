// The student selection of the older single-window notification: one school of the current
// school year, its students narrowed by class, field and branch, registration type, a range of
// the job entry (or exit) date and, when asked, of an earlier notification's date; the ticked
// rows are handed to the older window's student list.
//
// The hand-over is a table of rows: each row is the texts of columns 1 to 11 of the selection
// list (AktarimSatiri), written into the student grid "SpOgrenci" of the open window named
// "Frm_IseGirisCikisIslemi" (the window that opened the selection), which is emptied first.
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace nuvri::grid {
class SpreadGrid;
}
namespace nuvri::db {
class Database;
}

namespace nuvri::eskisecim {

// The older window's mode: "G" job entry, anything else job exit (gGirisCikisKontrolTuru).
enum class SecimTuru { Giris, Cikis };
SecimTuru GecerliSecimTuru();

// Columns of the selection list.
namespace kolon {
enum Kolon {
    Sec = 1, Numara, Adi, Soyadi, Sinif, Alani, Dali, Tc, IsTarihi, OkulNo, DersYili, OncekiTarih,
    Sayisi = OncekiTarih
};
}
// Columns 1 to 11 of the selection list, in order: tick ("1"), number as stored, first name,
// surname, class, field, branch, identity number, job date "dd.mm.yyyy", school number, first
// four characters of the school year.
using AktarimSatiri = QStringList;
inline constexpr int kAktarimSutunu = 11;

struct OkulSatiri {
    QString okulNo;
    QString okulAdi;
    QString dersYili;
};

// The schools of the current school year in Kurum.mdb, ordered by number.
QList<OkulSatiri> OkulListesi();

// The year database of that school in the current school year.
QString OkulVeritabaniYolu(const QString& okulNo);
// The box shown when it is missing.
QString VeritabaniYokMesaji(const QString& okulNo);

// Adds the four notification columns the students' table lacks (Byte 0, Text 50 empty), each
// set on every row, all in one transaction: a failure leaves the table as it was and throws.
void BildirimAlanlariniEkle(db::Database& vt);

using AlanDal = QPair<QString, QString>;

struct OkulBilgileri {
    QStringList siniflar;         // distinct, trimmed, ascending
    QList<AlanDal> alanDallar;    // distinct (field, branch), trimmed, ascending
};

// Adds the notification columns, then reads the school's classes and field-branch pairs. The
// school's database must exist (OkulVeritabaniYolu).
OkulBilgileri SiniflarVeAlanDallar(const QString& okulNo);

struct SecimKosullari {
    SecimTuru tur = SecimTuru::Giris;
    QStringList siniflar;        // ticked classes; empty: no class check
    QList<AlanDal> alanDallar;   // ticked pairs; empty: no field-branch check
    bool tescil0722 = true;      // "07-22-49": students whose dependent flag is "1"
    bool tescil4243 = true;      // "42-43-50": students whose dependent flag is "0"
    QString ilkTarih, sonTarih;  // the job-date bounds as typed; a text that is no date: no bound
    bool oncekiler = false;      // list students notified earlier too, by notification date
    QString oncekiIlk, oncekiSon;
};

// The questions asked before listing, in order, each its two lines; empty when none applies.
QList<QPair<QString, QString>> DenetimSorulari(const SecimKosullari& k);
// One question's text: its two lines, an empty line and the question.
QString SoruMetni(const QPair<QString, QString>& satirlar);

// The students of the school that pass the conditions, ordered by class then number, each
// with the twelve columns of the list. Adds the notification columns first.
QList<QStringList> OgrencileriListele(const QString& okulNo, const SecimKosullari& k);

// The rows ticked in column 1, each cut to columns 1 to 11.
QList<AktarimSatiri> AktarilacakSatirlar(const QList<QStringList>& satirlar);

// Empties the grid and appends the rows (columns 1 to 11).
void ListeyeYaz(grid::SpreadGrid& hedef, const QList<AktarimSatiri>& satirlar);

// Sorts the rows by the keys of a clicked heading (columns 2 to 9); other columns leave the
// order as it was. The job date sorts as a date.
void Sirala(QList<QStringList>& satirlar, int baslik);

}  // namespace nuvri::eskisecim
