// The work-safety training certificate of a student, without widgets: the rows the window
// lists, the certificate number and security number texts, the next free sequence number,
// and the stores and cancels of one command (one transaction each), and the settings file.
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nuvri {

// Columns of the student grid and of the working grid of the window.
namespace belge_sutunu {
inline constexpr int Isaret = 1;
inline constexpr int Numara = 2;       // the stored number, trimmed
inline constexpr int TcKimlik = 3;
inline constexpr int AdiSoyadi = 4;
inline constexpr int Sinif = 5;
inline constexpr int DogumYeriYili = 6;
inline constexpr int BabaAdi = 7;
inline constexpr int Veli = 8;
inline constexpr int Alan = 9;
inline constexpr int BelgeTarihi = 10; // dd.mm.yyyy or empty
inline constexpr int BelgeSayi = 11;   // empty when none
inline constexpr int DogumYeriTarihi = 12;
inline constexpr int AnaAdi = 13;
// Hidden: the student the row stands for, as stored (number, first name, surname).
inline constexpr int KayitNumarasi = 14;
inline constexpr int KayitAdi = 15;
inline constexpr int KayitSoyadi = 16;
inline constexpr int Sayi = 16;
} // namespace belge_sutunu

// The cells of one grid row from a student record, ticked "1" (columns 1 to 16).
QStringList IsGuvenligiOgrenciHucreleri(const db::Recordset& rs);

// "2024/27" for a dd.mm.yyyy date and the sequence number; empty when the date is not one.
QString BelgeNumarasiMetni(const QString& tarih, const QString& sayi);
// The year, the school's security number (trimmed), "/" and the sequence number; empty when
// the date is not one.
QString BelgeGuvenlikNumarasi(const QString& tarih, const QString& guvenlikNo, const QString& sayi);
// The list's certificate column: the last four characters of a 10-character date, "/" and the
// number; empty otherwise.
QString ListeBelgeNumarasi(const QString& tarih, const QString& sayi);
// A dd.mm.yyyy text as a date; invalid for anything else.
QDate BelgeTarihi(const QString& metin);

// The highest stored sequence number of the year database plus 1.
int IsGuvenligiBaslangicSayisi();

// The training length as the Byte column takes it: empty is 0, else a whole number 0 to 255;
// none for anything else.
std::optional<int> EgitimSuresiDegeri(const QString& metin);

// What the window lists: the ticked classes (trimmed codes), the option and the leaving box.
struct IsGuvenligiListesi {
    QStringList siniflar;
    bool alanlar = false;          // "Alan Öğrenciler": the students with a certificate
    bool istenAyrilanHaric = false; // "Almayan" only: leave out students who left their workplace
};
// The rows of the listed students (their cells), in the list's order.
QList<QStringList> IsGuvenligiOgrencileri(const IsGuvenligiListesi& liste);

// One certificate to store: the student as stored and the grid's date and number.
struct BelgeKaydi {
    QString numara; // as stored
    QString adi;
    QString soyadi;
    QString adiSoyadi; // for the message
    QString tarih;     // dd.mm.yyyy or anything else (the stored date stays)
    QString sayi;      // empty: 0
};
// The certificate of a grid row.
BelgeKaydi BelgeKaydiOku(const QStringList& hucreler);

// Stores every certificate in one transaction, after making sure each student still exists.
// Returns the name of the first student no longer found (nothing stored then), or an empty
// text when all were stored.
QString IsGuvenligiBelgeleriniYaz(const QList<BelgeKaydi>& belgeler, int egitimSuresi);
// Clears the certificates (0, 0, Null, 0) in one transaction; a student no longer found is
// passed over.
void IsGuvenligiBelgeleriniSil(const QList<BelgeKaydi>& belgeler);

// Certificates of earlier school years: each student of the ticked classes without a
// certificate is looked up by TC number in the same school's year databases of the years
// before the current one, down to the year beginning in 2015, newest first; the first match
// is the finding.
struct OncekiYilBulgusu {
    // The grid row: columns 2 to 11 from the earlier record, the hidden columns naming the
    // current student it was searched for.
    QStringList hucreler;
    // The earlier record has the same number and names as the current one.
    bool ayniOgrenci = false;
};
struct OncekiYilSonucu {
    QList<OncekiYilBulgusu> bulgular;
    // The year databases that exist but could not be read (damaged, locked).
    QStringList okunamayanlar;
    bool durduruldu = false;
};
// `ilerleme(k, n, name)` is called before the k-th of n students is searched; false stops the
// search, which then gives what it found so far and `durduruldu`.
OncekiYilSonucu
OncekiYilBelgeleriniAra(const QStringList& siniflar,
                        const std::function<bool(int, int, const QString&)>& ilerleme = {});

// IS_GUVENLIGI.INI in the program folder: one line, the school's certificate security number.
QString IsGuvenligiAyarDosyasi();
// Reads the first line, trimmed, creating the file with an empty line when it is missing.
QString GuvenlikNumarasiOku();
void GuvenlikNumarasiYaz(const QString& numara);

} // namespace nuvri
