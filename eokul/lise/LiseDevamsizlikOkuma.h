// The rules of the attendance window, apart from the pages: the default date range, the codes
// the school's and the workplace's absences become, the days an excused absence covers, the
// save of the read list into the staging table EOkulDevam (one transaction), and what the
// sending to e-Okul writes and leaves behind (the reasons, the tick box chosen on the class
// page, the DVMAKTAR.ini log in a folder named after the e-Okul user).
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

namespace nuvri::eokul {

// One row of the read list: a student's codes of one day.
struct DevamOkunanSatir {
    QString sinif;      // class of this system
    QString numara;     // school number, as read
    QString tcKimlikNo;
    QString adi;
    QString soyadi;
    QString tarih;      // dd.mm.yyyy
    QString sabah;      // morning code
    QString ogle;       // afternoon code
};

struct DevamTarihAraligi {
    QDate bas;
    QDate bit;
};

// The default range of the working month: with the 15th-to-14th period the 15th of the
// previous month of the table (the 1st of the working month when it is the table's first) to
// the 14th; otherwise the working month's first to last day. Read from the working context.
DevamTarihAraligi VarsayilanDevamAraligi();
// The same from given values; `oncekiYil`/`oncekiAy` are 0 when the month is the table's first.
DevamTarihAraligi VarsayilanDevamAraligi(int yil, int ay, int oncekiYil, int oncekiAy, bool onbestenOnDorde);

// An unexcused absence of the page's kind (Turkish upper case, trimmed): the morning and
// afternoon codes ("D" full day, "Y" half day); an unknown kind gives two empty codes.
std::pair<QString, QString> OzursuzDevamKodu(const QString& tur);

// The letter of an excused absence's reason text ("RAPORLU" → "R", ...; anything else the
// text itself, trimmed and in Turkish upper case).
QString OzurluNedenHarfi(const QString& neden);

struct OzurluGun {
    QDate tarih;
    QString kod;
};

// The days and the code an excused absence gives: "Yarım Gün" the start day only, with the
// reason letter in lower case ("s" and leaves written "Y"); any other duration the start day
// and the days after it, as many days in all as the duration gives (at least the start day),
// Saturdays and Sundays left out.
QList<OzurluGun> OzurluDevamGunleri(const QDate& bas, const QString& neden, const QString& sure);

// Places an excused code of the student for the day: into the listed row of that student and
// day ("Sabah" when empty, else "Öğle"), or a new row made like the unexcused ones.
void OzurluKoduYerlestir(QList<DevamOkunanSatir>& liste, const DevamOkunanSatir& ogrenci,
                         const QDate& gun, const QString& kod);

// The workplace code of a day's boxes: "X" full day, else "R", "N", "İ", "g" for the report,
// on-duty, leave and late boxes in this order; empty when none is ticked.
QString IsletmeDevamKodu(bool tamGun, bool raporlu, bool nobetci, bool izinli, bool gec);

struct DevamKayitSonucu {
    QString hata;       // the failure; nothing was written
    int yazilanGun = 0; // list rows written
};

// Writes the list rows whose date is valid into EOkulDevam, all in one transaction: the row of
// the identity, year and month (or a new one with 31 blanks per string), the day's character
// of D_Sabah from the "Sabah" code, else of D_Ogle from the "Öğle" code. With
// `oncekileriIptal` the strings of exactly the identity, year and month combinations about to
// be written are first set to blanks. Needs the write right.
DevamKayitSonucu DevamsizliklariAraTabloyaKaydet(const QList<DevamOkunanSatir>& liste, bool oncekileriIptal);

// --- sending to e-Okul --------------------------------------------------------------------

// The folder of the sending log for a typed e-Okul user name, inside the data root: the name
// made safe as a file name part (separators, ".." and control characters dropped); the data
// root itself when nothing usable remains.
QString DevamGonderimKlasoru(const QString& kullaniciAdi);

// One excused entry to send: e-Okul's reason and the duration in days.
struct OzurluGonderim {
    QString neden;
    double sure = 0;
};

// The entries of a day's morning and afternoon codes: one entry when both halves hold codes
// of the same reason (İ/I and S/R counting as one), with the morning's reason and the summed
// duration, else one per known half.
QList<OzurluGonderim> OzurluGonderimleri(const QString& sabah, const QString& ogle);

// The ending of the class page's box for an unexcused day ("_chkGec", "_chkNobet",
// "_chkTamGun", "_chkYarimGun", "_chkYarimGunSabah", "_chkYarimGunOglen"); empty when the
// codes tick none.
QString OzursuzKutuSonu(const QString& sabah, const QString& ogle, bool yarimGunVar, bool sabahKapali,
                        bool ogleKapali);

// A row of the sending log.
struct GonderimKaydi {
    QString tarih;
    QString sinif;
    QString tcKimlikNo;
    bool gonderildi = false;
};

// Writes one line per row into "DVMAKTAR.ini" of the folder, section "DEVMASIZLIKLAR":
// "<date> - <class> - <identity>" = "Aktarıldı" / "Aktarılmadı". False when it could not be
// written (`hata` says why).
bool DevamGonderimKaydiYaz(const QString& klasor, const QList<GonderimKaydi>& kayitlar, QString* hata = nullptr);

}  // namespace nuvri::eokul
