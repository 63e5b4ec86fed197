// The workplace premium list: the students of one workplace with insured days in the working
// month, their day counts, the deduction for leave and report days and the two premiums, read
// from the monthly insurance rows the engine stored; and the age step that the window runs
// when it opens and after every change of month. Listing never writes.
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace nuvri {

// The dashed form of the school's SGK registration number: 1-4-2-9-3-2-2 characters of the
// stored text; characters after the 23rd are not shown.
QString TireliSicilNo(const QString& kurumNumarasi);

// Completed years at the end of the month `ay` of `yil` for a ddmmyyyy birth date
// (February counts 29 days); empty when the birth date is not eight digits of a real day.
QString AySonuYasi(const QString& dogumTarihi, int yil, int ay);

struct YasAdimiSonucu {
    bool yazildi = false; // the step ran and its changes are stored
    int degisenOgrenci = 0;
    QString hata;         // why nothing was written, after a database failure
};

// The age step: with the write right, every student of OgrenciBilgisi gets `ogr_yasi` = his
// completed years at the end of month `ay` of `yil` (a student without a valid birth date
// keeps his age) and his number right-aligned in 10 characters (a longer one, an empty one,
// or one whose padded form another student already has, stays as it is); all in one
// transaction. Without the right nothing is written and nothing is said.
YasAdimiSonucu OgrenciYaslariniYaz(bool yazmaHakki, int yil, int ay);

// The same step with another age rule: `yas` gets the student's two stored birth dates (the
// identity register's, then the school's, trimmed) and gives his age, or empty text to keep
// the stored one.
using YasKurali = std::function<QString(const QString& nufusDogumTarihi, const QString& dogumTarihi)>;
YasAdimiSonucu OgrenciYaslariniYaz(bool yazmaHakki, const YasKurali& yas);

struct PrimOranlari {
    double meslek = 0;       // occupational-accident rate, percent
    double saglik = 0;       // health rate, percent
    bool raporDusumu = false; // report days are deducted from insured days
};

// The school's rates and report switch from its settings row.
PrimOranlari PrimOranlariniOku();

struct PrimListesiIstegi {
    QString isletme;          // the workplace as chosen; the school name in school-dates mode
    bool okulTarihleri = false; // entry and exit dates come from the school SGK dates
    int yil = 0;
    int ay = 0;
    double gunlukUcret = 0;   // daily minimum wage of the month
    PrimOranlari oranlar;
};

struct PrimListesiSatiri {
    QString numara;       // "ÖĞR.NO", as stored
    QString sgkNo;        // "TC Kimlik No" column: the student's SGK number
    QString adi;
    QString soyadi;
    QString yasi;         // the stored age (ogr_yasi), as the age step left it
    QString girisTarihi;  // dd.mm.yyyy when it falls in the month number, else empty
    int sgkGunu = 0;
    int izinGunu = 0;     // leave plus absence
    int raporGunu = 0;
    QString kesinti;      // "İ + Rp": empty when there is none
    double kesintiTutari = 0;
    double primeEsas = 0;
    QString cikisTarihi;
    qint64 meslekPrimi = 0;
    qint64 saglikPrimi = 0;
};

// The amount as the list shows it ("500", "666,75").
QString TutarMetni(double tutar);

// The rows of "&Liste Alımı için Öğrenci Göster", by first name.
QList<PrimListesiSatiri> SigortaPrimListesiHazirla(const PrimListesiIstegi& istek);

// The workplaces of the list: the school name alone in school-dates mode, otherwise an empty
// entry and every workplace by name.
QStringList PrimListesiIsletmeleri(bool okulTarihleri, const QString& okulAdi);

} // namespace nuvri
