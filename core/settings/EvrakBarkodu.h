// The barcodes of the tracked forms that coordinator teachers take to workplaces and bring
// back signed: the allocator that gives a printed form its code (the same code every time the
// same form is printed) and records it in EvrakTakibi, and the reader of scanned codes.
//
// A code is 10 digits: the form type (2 digits) and then
//   - schools 1 to 9:   the school number (1 digit) and a 7-digit counter ("0430000001");
//   - schools 10 to 99: "0", the school number (2 digits) and a 5-digit counter
//                       ("0401200001").
// A one-digit school number is never "0", so the two layouts cannot meet, and codes of
// different schools never repeat. The counter runs per form type within the year database.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace nuvri {

// A code read back into its parts.
struct EvrakBarkodu {
    QString kod;       // the 10 digits
    QString belgeTuru; // "01" to "07"
    int okulNo = 0;
    qint32 sayac = 0;
};

// The parts of a scanned or stored code (blanks around it are ignored); nothing when the
// text is not a code of either layout.
std::optional<EvrakBarkodu> EvrakBarkodCoz(const QString& metin);

// The code of a form type, school and counter; empty text when the school number or the
// counter does not fit the layout.
QString EvrakBarkodKodu(const QString& belgeTuru, int okulNo, qint32 sayac);

// The highest counter a school can reach in one form type.
qint32 EvrakBarkodEnBuyukSayac(int okulNo);

// The form's name stored with its row ("Günlük Rehberlik Görev Formu", ...); empty text for a
// type outside "01" to "07".
QString EvrakBelgeAdi(const QString& belgeTuru);

// The code of the form of this type, teacher, workplace and date (types "01", "06", "07") or
// month (the others), allocating and recording the next free code when the form has none.
// Empty text, with nothing read or written, when the input is incomplete (type, first name,
// surname, a valid date; the workplace too except for types "03" and "06") or the type is
// not one of "01" to "07"; empty text also when the matched row holds no valid code. When
// the school number (gOkulNo) or the type's counter leaves no room for a code, says so and
// gives empty text. Works on the open year database.
QString EvrakBarkodAl(const QString& belgeTuru, const QString& ogretmenAdi,
                      const QString& ogretmenSoyadi, const QString& isletmeAdi, const QDate& tarih);

// While one lives (a run that prints many tracked forms), EvrakBarkodAl finds the forms' rows
// in a lookup read once from EvrakTakibi, which it keeps up to date with the codes it gives,
// instead of searching the whole table for every form and again for a new code (the table is
// indexed by code only). The codes and rows are the same as without it: the run is the only
// writer of the table while it lasts. A run inside another shares the outer one's lookup; a
// code given inside an open write transaction drops the lookup (the transaction may still be
// undone), and it is read again at the next form.
class EvrakBarkodCalismasi {
public:
    EvrakBarkodCalismasi();
    ~EvrakBarkodCalismasi();
    EvrakBarkodCalismasi(const EvrakBarkodCalismasi&) = delete;
    EvrakBarkodCalismasi& operator=(const EvrakBarkodCalismasi&) = delete;

    // True while a run lives.
    static bool etkin();
};

} // namespace nuvri
