// The combined e-declaration's files, written from the detail rows as the clerk left them and the
// staff totals of the gathering: the MUHSGK XML for the e-declaration program's folder of
// declarations (ISO-8859-9, declared "iSO-8859-9"; the tax part, one SGK entry per row, the
// annex) and the 33-field TAB-separated text file of that program's spreadsheet import
// (Windows-1254), both with CR LF line ends.
//
// Values are escaped with the five XML entities and cut before escaping, as the declaration
// desk's file does. A control character, or a character the code page lacks, refuses the file,
// naming the row and the column (or the header box). Both files are composed whole and written
// through a temporary file renamed into place, so a failure leaves an earlier file of the same name
// whole.
#pragma once

#include "insurance/BeyannameSabitleri.h"
#include "payroll/edeclaration/TopluBeyanSatiri.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nuvri {

struct TopluBeyanDosyaIstegi {
    BeyannameBilgisi beyanname;       // gBeyanname() with the gathering's totals
    QList<TopluBeyanSatiri> satirlar; // every row of SPR_DETAY, ticked or not
    int belgeMahiyetiSirasi = 0;      // CMB_BELGE_MAHIYETI: 0 "1- ASIL", 1 "2- EK", 2 "3- İPTAL"
    int yil = 0;                      // the declaration month of the gathering
    int ay = 0;
    bool donemBaslangictan = false; // CHK_BEYANNAME_DONEMI
    QDate baslama;                  // TXT_BASLAMA_TARIHI
    QDate bitis;                    // TXT_BITIS_TARIHI
};

// The composed file, or the reason it is refused.
struct TopluBeyanDosyasi {
    QByteArray baytlar;
    QString hata;
};

TopluBeyanDosyasi TopluBeyanXmlOlustur(const TopluBeyanDosyaIstegi& istek);
// One line of 33 TAB-separated fields per row.
TopluBeyanDosyasi TopluBeyanTxtOlustur(const TopluBeyanDosyaIstegi& istek);

// "<DATA_YOLU>/beyannameler/<identity>/<tax office>_<identity>_<code>_<version>_<start>-<end>.xml";
// nothing, with the reason naming the box to correct, when the identity is not all digits or
// another part holds a separator or "..".
std::optional<QString> TopluBeyanXmlYolu(const TopluBeyanDosyaIstegi& istek, QString* hata);
// "EBYANNAME_EXCEL_03.TXT" for a start date in March.
QString TopluBeyanTxtDosyaAdi(const QDate& baslama);

// Writes the bytes whole or leaves the file as it was; false with the reason.
using DosyaYazici =
    std::function<bool(const QString& yol, const QByteArray& baytlar, QString* hata)>;

// "E-Beyanname XML Dosya Hazırla" and "E-Beyanname TXT Dosya Hazırla": compose, write, tell the
// user. False when nothing was written (warned, refused or failed); the program goes on.
bool BeyannameXmlYaz(const TopluBeyanDosyaIstegi& istek, const DosyaYazici& yazici = {});
// The text file goes to the program folder.
bool BeyannameTxtYaz(const TopluBeyanDosyaIstegi& istek, const DosyaYazici& yazici = {});

} // namespace nuvri
