// Paying the month's contributions through Ziraat Bankası: the bank grid built from the payroll
// window's workplace grid, the bank's bulk-payment text files (type 2: to an IBAN, 289-character
// details; type 3: by bank, branch and account, 315-character details) and the three payment
// spreadsheets.
//
// The text files are Windows-1254 with CR LF line ends and always a "." before the kuruş. A
// field the bank reads by position must keep its width, so a file is refused whole, naming the
// row and the column, when the part of a text that goes into a record holds a control
// character (a line feed would split the record) or a character the code page lacks, a number
// shorter than ten characters is empty or not all digits, or an amount
// or the total does not fit its 16 characters (9.999.999.999.999,99 at most). A file is
// written whole through a temporary file: a failure leaves any earlier file of that name as it
// was. The spreadsheets are refused the same way, by the same check, when a text they take from
// the stored data holds a control character; nothing is written then.
#pragma once

#include "payroll/contribution/KatkiListeleri.h"
#include "payroll/contribution/KatkiPayi.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace nuvri {

// Whose name and number a bank row carries (OPT_HESAP_SAHIBI).
enum class HesapSahibiSecimi {
    IsletmeAdi = 0,       // "İşletme Adı Çıksın": the workplace and its tax number
    HesapSahibi = 1,      // "Hesap Sahibi Çıksın": the account holder and the holder's number
    IsletmedeSecilen = 2, // "İşletmede Seçilen Çıksın": as the workplace's own account choice says
};

// One row of the bank grid SPR_BANKA.
struct ZiraatSatiri {
    int sira = 0;          // 1 "SIRA"
    QString ad;            // 2 "İŞLETME ADI": the chosen name
    QString numara;        // 3 "VERGİ NO/TC KİMLİK NO": the chosen number
    QString iban;          // 4 "İŞLETME IBAN NUMARASI"
    QString calisanSayisi; // 5 "ÇALIŞAN SAYISI"
    QString ogrenciSayisi; // 6 "ÖĞRENCİ SAYISI"
    QString okulGunu;      // 7 "OKUL GÜNÜ": payment days
    double tutar = 0;      // 8 "ÖDENMESİ GEREKEN"
    QString adAlani;       // 9 the first name, or the whole name of a workplace
    QString soyadAlani;    // 10 "SOYADI"
};

// The bank grid's headings and a row as the grid shows it (the amount "1.234,56").
QStringList ZiraatBasliklari();
QStringList ZiraatIzgaraSatiri(const ZiraatSatiri& s);

// "ALİ VELİ KAYA" → ("ALİ VELİ", "KAYA"): the text split at its last separator; a text without
// one is all first part.
std::pair<QString, QString> AdSoyadAyir(const QString& metin, QChar ayirici = u' ');

// The bank rows (CMD_ZIRAAT): every workplace-grid row ticked "1" with an amount to pay above 0,
// in grid order. A workplace whose students brought only some receipts counts those students and
// their payment days (DekontluOgrenciSayisi over the schools); reading them may throw db::Error.
std::vector<ZiraatSatiri> ZiraatSatirlari(const QList<IsletmeIzgaraSatiri>& isletmeSatirlari,
                                          HesapSahibiSecimi secim,
                                          const std::vector<KatkiOkulu>& okullar);

// The paying institution (SPR_BANKA_BILGILERI) and the payment (SPR_ODEME_BILGILERI).
struct ZiraatBankaBilgileri {
    QString kurumAdi;
    QString kurumKodu;
    QString kurumAltKodu;
    QString kurumHesapNo; // kept with the settings, written into no file
};
struct ZiraatOdemeBilgileri {
    QString bordroAciklamasi;
    QString odemeTarihi; // "dd.MM.yyyy"; anything that is no date leaves the field blank
};

// The payroll description of a month: "2023 Mart DEVLET KATKISI İADE".
QString ZiraatBordroAciklamasi(int yil, const QString& ayAdi);

enum class ZiraatDosyaTipi { Tip2Iban = 2, Tip3HesapNo = 3 };

// A text file as it will be written, or why it cannot be.
struct ZiraatDosyasi {
    QString yol; // <data root>/Ziraat_yymmddhhmmss_<code><sub-code>_<name>.Txt
    QByteArray baytlar;
    QString hata; // not empty: refused, nothing is written
};

// The file of the bank rows, all dates and times from the one clock reading `saat`.
ZiraatDosyasi ZiraatDosyasiHazirla(ZiraatDosyaTipi tip, const ZiraatBankaBilgileri& banka,
                                   const ZiraatOdemeBilgileri& odeme,
                                   const std::vector<ZiraatSatiri>& satirlar,
                                   const QDateTime& saat);

// Prepares and writes the file, then tells the user its full name, why it was refused, or why it
// could not be written. The path on success.
std::optional<QString> ZiraatDosyasiOlustur(ZiraatDosyaTipi tip, const ZiraatBankaBilgileri& banka,
                                            const ZiraatOdemeBilgileri& odeme,
                                            const std::vector<ZiraatSatiri>& satirlar,
                                            const QDateTime& saat);

// Tells the user why a file (`dosya`: "ZİRAAT BANKASI DOSYASI") was not made.
void ZiraatRedGoster(const QString& dosya, const QString& hata);

// A payment spreadsheet: its file name in the data root, headings and rows.
struct ZiraatTablosu {
    QString dosyaAdi;
    QStringList basliklar;
    QList<QStringList> satirlar;
    SayiKolonlari sayiKolonlari; // the amounts and counts, written as numbers
    QString hata;                // not empty: refused, no rows, nothing is to be written
};
// Type 1 is the bank grid's first eight columns as shown; types 2 and 3 the bank's import columns
// (both "ZIRAAT_IBAN.xls", so the later one replaces the earlier). A control character in a text
// taken from the bank rows or in the payroll description refuses the table, naming the bank
// grid's row and column as the text files do.
ZiraatTablosu ZiraatExcelTablosu(int tip, const std::vector<ZiraatSatiri>& satirlar,
                                 const QString& bordroAciklamasi);

} // namespace nuvri
