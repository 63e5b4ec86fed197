// The student record's fields: which text box of the record window holds which column of
// OgrenciBilgisi, how a stored value is shown and how a typed value is stored, the fixed
// lists of the window's combos, and the rules of typed dates.
#pragma once

#include "core/lib/TextHelpers.h"  // AnahtarNumara, NumaraDegeri: the number as key and as value

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace nuvri {

// How a stored value is shown in its box.
enum class AlanGosterimi {
    Kirp,       // trimmed (Null as empty)
    Oldugu,     // as stored (Null as empty)
    Tarih,      // "ddmmyyyy" shown as "dd.mm.yyyy"; any other text as empty
};

// How a typed text is stored.
enum class AlanSaklama {
    Kirp,       // trimmed
    Yazildigi,  // as typed
    Tarih,      // "dd.mm.yyyy" stored as "ddmmyyyy"; empty text stays empty
};

// Which rule a date box follows while typing.
enum class TarihAilesi {
    Yok,
    Tamamlama,         // a short text is completed into a date, or emptied
    TamamlamaDenetim,  // completed, then refused with a message when it is no date
};

struct OgrenciMetinAlani {
    QString kontrol;  // the window's text box
    QString sutun;    // column of OgrenciBilgisi
    QString etiket;   // the caption of the box's label, as the user reads it in messages
    AlanGosterimi gosterim;
    AlanSaklama saklama;
    int azami;        // input limit in characters; 0 for none
    TarihAilesi tarih = TarihAilesi::Yok;
};

// The text boxes that map one-to-one onto a column, in the window's order. The number, the
// two birth dates, the S.S.K. parts, the hours and the remarks have rules of their own and
// are not in the list.
const std::vector<OgrenciMetinAlani>& OgrenciMetinAlanlari();
// The entry of a box, or nullptr.
const OgrenciMetinAlani* MetinAlaniBul(const QString& kontrol);

// Every date box of the record window with its family and label, the two birth dates
// included (the list frame's and the previous-workplace boxes are not here).
struct OgrenciTarihKutusu {
    QString kontrol;
    QString etiket;
    TarihAilesi aile;
};
const std::vector<OgrenciTarihKutusu>& OgrenciTarihKutulari();

QString AlanGoster(const QVariant& deger, AlanGosterimi gosterim);
// Saklama::Tarih of a text that is not "dd.mm.yyyy" gives empty text: the save refuses such
// a box before it stores anything (OgrenciTarihiGecerliMi).
QString AlanSakla(const QString& metin, AlanSaklama saklama);

// Date completion on Enter and when a date box is left: a trimmed text of 1 to 9 characters
// becomes "dd.mm.yyyy" when it reads as a date (eight digits as ddmmyyyy, otherwise two
// digits of day and month and the rest as year; a date typed with separators as it stands;
// a two-digit year completed as 00–29 → 2000s, 30–99 → 1900s), else empty in a box that is
// only completed and unchanged in a checked one (its check then refuses it); empty texts and
// texts of 10 or more characters stay.
QString OgrenciTarihTamamla(const QString& metin, TarihAilesi aile = TarihAilesi::Tamamlama);
// True for an empty (blank) box and for a valid "dd.mm.yyyy" date.
bool OgrenciTarihiGecerliMi(const QString& metin);

// Fixed lists of the window (position 0 first).
const QStringList& CinsiyetListesi();
const QStringList& MedeniHalListesi();
const QStringList& DinListesi();
const QStringList& KanGrubuListesi();
// The stored value is the position, so the order is part of the data.
const QStringList& UyrukListesi();
const QStringList& AyrilisNedenleri();
// The letter tabs: "*" and the letters, "W" twice as the window always had it.
const QStringList& OgrenciHarfSekmeleri();

// The coordinator combo's text for a student with several assigned coordinators.
QString BirdenFazlaKoordinatorMetni();

}  // namespace nuvri
