// Page margins kept per report layout in PrMargins.ini of the data root: one section per
// layout name, keys Left, Top, Right and Bottom in whole millimetres. A section whose Left
// and Top are both 0 counts as no stored margins.
#pragma once

#include "platform/report/Units.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace nuvri {

class RaporOnizleme;

// Margins in whole millimetres.
struct MilimetreBosluklar {
    qint32 sol = 0;
    qint32 ust = 0;
    qint32 sag = 0;
    qint32 alt = 0;
    bool operator==(const MilimetreBosluklar&) const = default;
};

// The margin set-up shared by the margin routines and the margin window.
struct KenarBoslukAyari {
    QPointer<RaporOnizleme> gAyarlananRapor;  // the report whose margins are being set
    qint32 gSolBosluk = 0;
    qint32 gUstBosluk = 0;
    qint32 gSagBosluk = 0;
    qint32 gAltBosluk = 0;

    MilimetreBosluklar bosluklar() const { return {gSolBosluk, gUstBosluk, gSagBosluk, gAltBosluk}; }
    void setBosluklar(const MilimetreBosluklar& mm);
};

// The one set-up of the program's run.
KenarBoslukAyari& kenarBoslukAyari();

// <data root>/PrMargins.ini (an existing file found whatever the letter case of its name).
QString KenarBoslukDosyasi();

// Writes one key of the layout's section; false when it could not be written.
bool AR_KenarBosluguYaz(const QString& bolum, const QString& anahtar, const QString& deger);
// Writes all four keys of the layout's section.
bool KenarBosluklariniYaz(const QString& bolum, const MilimetreBosluklar& mm);
// The four keys of the section; missing keys and values that are not numbers read as 0.
MilimetreBosluklar KenarBosluklariniOku(const QString& bolum);
// The stored margins in twips, or nothing when Left and Top are both 0.
std::optional<report::Margins> AR_KayitliKenarBosluklari(const QString& bolum);

// Whole millimetres of a typed or stored value: the leading number ("," or "." as the
// decimal point), fraction cut; 0 when the text does not begin with a number.
qint32 MilimetreDegeri(const QString& metin);

report::Margins TwipBosluklar(const MilimetreBosluklar& mm);
MilimetreBosluklar MilimetreBosluklari(const report::Margins& twips);

// True when the margins leave room for content on the paper.
bool KenarBosluklariSigar(const MilimetreBosluklar& mm, const report::PaperSpec& kagit);

// Reads the report's stored margins into the set-up and applies them to the report; when
// none are stored, puts the report's current margins into the set-up and writes them into
// its section.
void AR_KenarBosluklariUygula(RaporOnizleme& rapor);

// Writes the set-up's four margins into the report's section and reruns the report with them.
bool KenarBosluklariniGoster(RaporOnizleme& rapor);

// What closing the margin window does: when the set-up's margins differ from the window's
// starting ones, the starting ones go back into the set-up and the report's section, and the
// report reruns with them. True when anything was put back.
bool KenarBosluklariniGeriAl(RaporOnizleme& rapor, const MilimetreBosluklar& baslangic);

}  // namespace nuvri
