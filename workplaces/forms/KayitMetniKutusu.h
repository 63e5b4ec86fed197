// The explanation box of the workplace forms whose texts live in a record file: a multi-line
// box of at most 3000 characters, and the store of its texts with the check that refuses what
// a record cannot hold (the clerk is told why and the window stays open).
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri {

class KayitMetniKutusu : public QPlainTextEdit {
public:
    // `tasarimMetni` is what the box shows until a stored text replaces it (line breaks "\n").
    KayitMetniKutusu(const QString& tasarimMetni, QWidget* ust);
    // The text with CR LF line breaks, as it is stored.
    QString kayitMetni() const;
    // Shows a stored text (CR LF line breaks).
    void kayitMetniGoster(const QString& metin);
};

// Opens the record file: when it exists, the texts of records 1..n (nothing when it cannot
// be read); when it does not, it is created holding `ilkKayitlar` and nothing is returned, so
// the boxes keep their design texts.
std::optional<QStringList> KayitDosyasiniAc(const QString& yol, const QStringList& ilkKayitlar);

// Stores the texts as records 1..n. A text a record cannot hold is refused with a message
// naming it and the limit, and false comes back; a file that cannot be written is told.
bool KayitMetinleriniSakla(const QString& yol, const QStringList& metinler, const QStringList& adlar);

} // namespace nuvri
