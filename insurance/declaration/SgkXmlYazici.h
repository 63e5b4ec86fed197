// The SGK monthly premium and service declaration (e-Bildirge XML) of the declaration desk, in
// the old layout (ISO-8859-9, declared "iSO-8859-9") and in version 2 (UTF-8 without a
// byte-order mark), composed line by line from the rows of the desk's student grids, and the
// clerk's reasons of every written row stored back on its own insurance row.
//
// Bytes: CR LF line ends, TAB indents, one element per line; each layout's attribute order and
// blanks; every quoted value cut to its width, then its five XML special characters written as
// entity references. A character the old layout's code page cannot hold is written as "?", and
// the students and columns so changed are named once the file stands; a control character in
// a written value refuses the file before anything is asked or written (DosyaDenetimi).
//
// The school's registration number may be stored with dashes: they are dropped before its
// pieces are cut, so a dashed number gives the undashed one's file.
//
// Writing (EBildirgeTaslagi, then EBildirgeKaydet): the whole file is composed first; the user's
// write right is checked in every school a written row comes from (the working context's in his own
// school, the stored right elsewhere) and the action is refused, writing nothing, when one lacks
// it; the reasons are stored, one transaction per school, in each row's own school (column 8); only
// then is the file written through a temporary file renamed into place. A failure leaves no new
// file and any earlier file of that name untouched.
#pragma once

#include "core/lib/TextFileWriter.h"
#include "insurance/declaration/BeyannameDosyaSonucu.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

enum class EBildirgeDuzeni { Eski, V2 };

// The declaring workplace: the user's school settings.
struct EBildirgeIsyeri {
    QString kurumNumarasi; // gKurumNumarasi as stored (dashes allowed)
    QString unvan;         // gOkulAdi
    QString adres1;
    QString adres2;
    QString vergiNo;
};

// One document type of the file: its code and law number (type grid columns 2 and 4) and the
// rows of its student grid, marked or not (33 cells each, column 1 at index 0).
struct EBildirgeBelgesi {
    QString belgeTuru;
    QString kanunNo;
    QList<QStringList> satirlar;
};

struct EBildirgeIstegi {
    EBildirgeIsyeri isyeri;
    int yil = 0; // the declared month (BeyanAyi)
    int ay = 0;
    QString belgeMahiyeti;  // first character of the document-nature combo: "A", "E" or "İ"
    QString tahakkukNedeni; // version 2: the accrual letter, or empty
    QList<EBildirgeBelgesi> belgeler; // in the type grid's order, each with at least one row
};

// The declared month: the window's month, or the month before when "İşlem Ayı Bir Önceki Ay
// Çıksın" is ticked (January going back to December of the year before).
struct BeyanAyi {
    int yil = 0;
    int ay = 0;
};
BeyanAyi BeyanAyiHesapla(int yil, int ay, bool oncekiAy);

// The registration number without its dashes; anything else stays as stored.
QString TiresizKurumNumarasi(const QString& kurumNumarasi);

// A money cell of the desk's grids ("1.234,56", "-822,40") as the XML files write it: two
// decimals after a point, no thousands separator ("1234.56"). A cell in another form is read
// through its value (Null, empty or non-numeric as 0).
QString XmlTutari(const QString& hucre);
// Whether the cell's amount is above 0, read as NullToZero reads it ("0,004" is; "0,00" and
// "-1,00" are not), without reading a cell of the desk's form through the locale.
bool TutarSifirdanBuyuk(const QString& hucre);
// The same cell as the e-declaration import shows it (BordroTutarFormatla): "0" for zero, else
// thousands "." and two decimals after ",". A cell already in that form is taken as it stands.
QString IthalatTutari(const QString& hucre);

// "EBILDIRGE_202405_07.XML": the working year and month (never the shifted one) and the type
// code, or "TUMU" for all types.
QString EBildirgeDosyaAdi(int islemYili, int islemAyi, const QString& turKodu);

class DosyaDenetimi;

// The composed file: its bytes are in the writer (bytes(), save()). With `denetim` every written
// value from the grids and the school settings is checked as it goes in.
TextFileWriter EBildirgeXmlOlustur(const EBildirgeIstegi& istek, EBildirgeDuzeni duzen,
                                   DosyaDenetimi* denetim = nullptr);

// The reasons of one written row, as they are stored back.
struct NedenKaydi {
    QString okulNo;           // column 8: the school whose insurance row it is (empty: the user's)
    QString tc;               // as written: trimmed, first 11 characters
    QString isletmeAdi;       // column 26
    QString iseGirisTarihi;   // column 29, "yyyymmdd"
    QString eksikGunNedeni;   // first two characters of column 23, trimmed
    QString istenCikisNedeni; // first two characters of column 24, trimmed
    QString istirahat;        // first character of column 25
};
QList<NedenKaydi> EBildirgeNedenleri(const EBildirgeIstegi& istek);

// Checks the write right in every school of the records and stores them there, one transaction
// per school, keyed by TC number, workplace, job entry date and the working month. Empty text
// when stored; the refusal (naming the school) when a school lacks the right, nothing then
// being written anywhere. Throws db::Error when a statement fails: that school keeps none of
// its records.
QString NedenleriKaydet(const QList<NedenKaydi>& kayitlar);

// The buttons' action after the rows are chosen, in two steps around the save dialog (the desk
// shows the dialog and the messages). First the whole file is composed and checked, proposing
// EBildirgeDosyaAdi of the working month.
BeyannameTaslagi EBildirgeTaslagi(const EBildirgeIstegi& istek, EBildirgeDuzeni duzen,
                                  const QString& turKodu);
// Then, for the path chosen: the rights checked and the reasons stored (NedenleriKaydet), then
// the file written.
BeyannameDosyaSonucu EBildirgeKaydet(const EBildirgeIstegi& istek, const BeyannameTaslagi& taslak,
                                     const QString& yol);

} // namespace nuvri
