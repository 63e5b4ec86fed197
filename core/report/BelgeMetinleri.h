// The wording a school brings for the documents whose legal text the program does not ship:
// the articles of the contracts, the statements of the parent and workplace permissions and
// of the work permit. It changes with the regulation, so each school keeps it in the data
// root, one UTF-8 file per family of documents, Belgeler/Metinler/<family>.txt:
//
//   # Lines starting with "#" are notes and never print.
//   [MADDE 5]
//   The text of the slot "MADDE 5". Paragraphs are separated by a blank line; **bold**.
//
//   [MADDE 6]
//   ...
//
// Layouts mark the places with "{{slot:NAME}}" and name their family (texts="Sozlesme"); every
// built-in layout is filled from its family's file when it is read (GomuluRaporDuzeni). Before
// a print the window calls BelgeMetinleriniDenetle: it makes a missing file with every slot of
// the family named and empty, refuses a file it cannot read, and names the empty slots of the
// print once, offering to open the file; empty slots print as ruled blank space.
#pragma once

#include "platform/report/Layout.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri {

// A family of documents that shares one wording file.
struct BelgeMetniAilesi {
    QString ad;            // the file's name without ".txt"; the layouts' texts="..."
    QString konu;          // the message's subject: "<konu> girilmemiş: ..."
    QString klasor;        // reports/<klasor>
    QStringList duzenler;  // every layout of the family, in the order of their slots in the file
};

// The families of the program's layouts.
const QList<BelgeMetniAilesi>& BelgeMetniAileleri();
const BelgeMetniAilesi* BelgeMetniAilesiBul(const QString& ad);

// The slots of the family, each once, in the order of its layouts.
QStringList BelgeMetniYerleri(const BelgeMetniAilesi& aile);

// The family's file in the data root (it may not exist yet).
QString BelgeMetniDosyaYolu(const QString& aile);

// A wording file as read: the text of each slot it holds (by the slot's name as the family
// has it), and the slots of the family the file lacks.
struct BelgeMetinleri {
    QHash<QString, QString> metinler;
    QStringList eksikYerler;
};

// Reads the bytes of a wording file for a family with these slots. UTF-8 (with or without a
// byte-order mark), UTF-16 with its mark, and Windows-1254 (a file with no UTF-8 sequence in
// it, as older editors save) are read; a file that is UTF-8 in places and broken in others, a
// "[" line that is not a slot's name, a slot the family does not have or one named twice, and
// text before the first slot are refused: nullopt, with the line and the reason in `hata`.
std::optional<BelgeMetinleri> BelgeMetinleriniOku(const QByteArray& dosya, const QStringList& yerler,
                                                  QString* hata);

// The text of a new file of the family: notes on how to fill it, then every slot, empty.
QByteArray BosBelgeMetniDosyasi(const BelgeMetniAilesi& aile);

// Before a print of these built-in layouts of reports/<klasor>: for each family they name, the
// file is made when missing and read. A file that cannot be read is told (with the offer to
// open it) and the print must not go on: false. Otherwise the slots of these layouts that have
// no text are named once per family with the file's place, and the user may open the file
// with the desktop's program; true: the print goes on, the empty slots ruled blank space.
bool BelgeMetinleriniDenetle(const QString& klasor, const QStringList& duzenler);

// Fills the layout's slots from its family's file, when it names a family and the file can
// be read; otherwise its slots stay empty.
void BelgeMetinleriniDoldur(report::Layout& duzen);

}  // namespace nuvri
