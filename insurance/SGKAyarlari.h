// The settings that steer the insurance-day engine for a run: the school's SGK rates, the
// deduction switches and options of SABIT_BILGILER, the working period of the working month
// and the month's daily minimum wage.
#pragma once

#include <QString>

namespace nuvri {

// Reads the school's settings row (index INX, school gOkulNo) into KurumAyarlari, sets
// gIslemAySirasi, the frame's two daily wages and the working period, and starts a new run
// (empties the frame's list of store failures). `belgeTuru` is the SGK document type of the
// run ("42", "43", "50" keep the school's health rate; any other, or empty, makes it 0).
// Outside payroll mode, missing term dates bring a warning; the caller goes on computing.
void SGKAyarlariniOku(const QString& belgeTuru);

// The warning shown when the settings lack the term dates.
QString DonemTarihleriEksikMesaji();

} // namespace nuvri
