// The SGK bulk-upload files of the job entry (root SGK4AISEGIRIS) and job exit (root
// SGK4AISTENCIKIS) notifications, written for the ticked rows of the notification grid, and
// the notified marks of the written students.
//
// Bytes: ISO-8859-9, CR LF, no byte-order mark, TAB indents, one element per line; inside
// values "&", "<", ">" and the double quote become entity references, an apostrophe stays.
// Attribute order and the blanks between attributes are the receiver's. A value the code page
// or XML cannot carry (a character outside ISO-8859-9, a control character), a date that is no
// date or an amount that is no amount is refused before anything is written, naming the
// student and the column.
//
// A run writes the whole file under a temporary name and renames it into place; only then
// are the students marked, in the year database of the school each row came from, one
// transaction per school. A refusal or a failed write leaves no file and no mark; a school
// whose marks fail keeps none of them and is named to the user, the file standing.
#pragma once

#include "jobnotice/bulk/BildirimSatiri.h"
#include "jobnotice/bulk/DosyaAyarlari.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri::isegiris {

// The declaring workplace (the school) as the window's panels hold it.
struct IsyeriBilgileri {
    QString sicilNo;     // TXT_ISYERI_SICIL_NO
    QString araciNo;     // TXT_ISYERI_ARACI_NO
    QString unvan;       // TXT_ISYERI_UNVANI
    QString adres;       // TXT_ISYERI_ADRESI
    QString meslekKodu;  // TXT_MESLEK_KODU
    QString isKolu;      // the text of CMB_CSGB_ISKOLU ("09-BANKA, ..." or empty)
    int ogrenimKodu = 0; // the school's SB_SGK_OGRENIM_KODU
};

// The checks of " XML DOSYASI HAZIRLA" before either file: the registration number must be 21
// characters, the occupation code not empty. Empty text when both pass, else the message
// (shown with the title "UYARI" and an error icon).
QString XmlBilgiKontrolu(const IsyeriBilgileri& isyeri);

// A composed file: its bytes and the number of students in it, or the refusal that stopped it.
struct XmlIcerigi {
    QByteArray baytlar;
    int ogrenciSayisi = 0;
    QString red;  // empty when the file could be composed
};

// The files' contents for the ticked rows, in grid order.
XmlIcerigi IseGirisXmlOlustur(const QList<BildirimSatiri>& satirlar, const IsyeriBilgileri& isyeri);
XmlIcerigi IstenCikisXmlOlustur(const QList<BildirimSatiri>& satirlar, const IsyeriBilgileri& isyeri);

struct DosyaIstegi {
    DosyaAyarlari ayarlar;  // folder and the two names, as the boxes hold them
    IsyeriBilgileri isyeri;
    QList<BildirimSatiri> satirlar;
    QDate tarih;  // the day the file is written: the marks' date
};

enum class DosyaDurumu {
    Eksik,        // an empty file name or folder: warned, nothing written
    Reddedildi,   // a value the file cannot carry: nothing written
    YetkiYok,     // no write right in a school of a ticked row: nothing written
    Yazilamadi,   // the file could not be written: no file, no mark
    Yazildi,      // the file stands (isaretlenemeyenler names schools whose marks failed)
};

struct DosyaSonucu {
    DosyaDurumu durum = DosyaDurumu::Eksik;
    QString yol;
    int ogrenciSayisi = 0;
    QStringList isaretlenemeyenler;  // "<school>: <reason>"
};

// The writers of the window's " XML DOSYASI HAZIRLA" (after XmlBilgiKontrolu passed). They tell
// the user through the dialogs what happened and give the outcome. The write right is the
// working context's in the user's school and the user's right for the notification item in
// the database of any other school.
DosyaSonucu IseGirisDosyasiYaz(const DosyaIstegi& istek);
DosyaSonucu IstenCikisDosyasiYaz(const DosyaIstegi& istek);

// The file's path: the trimmed folder, "/", the trimmed name and ".XML".
QString BildirimDosyasiYolu(const QString& klasor, const QString& ad);

}  // namespace nuvri::isegiris
