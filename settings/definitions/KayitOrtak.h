// What the record windows of the settings share: the write-right check, the save question,
// the report of a failed change, and small readers of the definition lists.
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// The outcome of a save: nothing to store, a new row, or a stored row changed.
enum class KayitSonucu { Bos, Yeni, Guncellendi };

// The outcome of a rename that is checked before anything changes.
enum class DegistirmeSonucu { Tamam, YeniAdBos, YeniAciklamaBos, YeniAdVar };

// True when the working context may write; otherwise the refusal is shown and false returned.
bool YazmaHakkiKontrol();
// The refusal text of a missing write right.
QString YazmaHakkiYokMetni();

// The program's title, used by the save question and other application-titled boxes.
QString UygulamaBasligi();

// "Bilgileriniz kayıt edilsin mi?" with Yes, No and Cancel.
ui::Answer KayitSorusu();

// A change the database refused: what was tried and why; nothing was changed.
void DegisiklikHatasiGoster(const QString& neYapilamadi, const db::Error& hata);

// The names of one column of a table, trimmed, in the column's order.
QStringList AdListesi(db::Database& db, const QString& tablo, const QString& alan);

// Makes every column of the grid read-only (the lists are filled by the program).
void IzgarayiKilitle(grid::SpreadGrid& izgara);

// Column headers from 1 on, and as many columns as there are headers.
void IzgaraBasliklari(grid::SpreadGrid& izgara, const QStringList& basliklar);

// Shows a floating panel of a window at a place given in twips, in front of the rest.
void PaneliGoster(QWidget* panel, int solTwip, int ustTwip);

// The rows of a grid whose column 1 text, trimmed, equals `metin` (Turkish case ignored);
// 0 when none.
int IzgaraSatiriBul(const grid::SpreadGrid& izgara, const QString& metin, int kolon = 1);

}  // namespace nuvri
