// What a declaration file writer hands the desk: the file composed and checked before the save
// dialog (or why it was refused), and once it is saved, what happened, with the messages the
// desk shows in their order. The writers themselves never talk to the user, so they run in a
// batch or a test as they run under the desk's buttons (BeyannameDosyaDugmeleri shows them).
#pragma once

#include "core/lib/TextFileWriter.h"
#include "platform/ui/Message.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvri {

enum class BeyannameDosyaDurumu {
    Vazgecildi, // the save dialog was cancelled
    Reddedildi, // refused before the save dialog (a control character, a setting to correct): nothing written
    YetkiYok,   // a school lacks the write right: nothing written
    Yazilamadi, // the header data, a reason or the file could not be read or written: no new file
    Yazildi,
};

// A database failure, for the general error box (GenelHataMesaji2 with the continue flag).
struct BeyannameVeritabaniHatasi {
    long kod = 0;
    QString aciklama;
    QString rutin;
};

struct BeyannameDosyaSonucu {
    BeyannameDosyaDurumu durum = BeyannameDosyaDurumu::Vazgecildi;
    QString yol;
    std::optional<BeyannameVeritabaniHatasi> hata; // shown first
    QList<ui::Message> mesajlar;                    // then these, in order

    static BeyannameDosyaSonucu uyari(BeyannameDosyaDurumu durum, const QString& metin);
};

// A file ready for the save dialog, or the refusal that keeps the dialog from being shown.
struct BeyannameTaslagi {
    std::optional<BeyannameDosyaSonucu> red;
    std::optional<TextFileWriter> dosya;
    QString kayitBasligi; // the save dialog: its title, the proposed name or path, the filter
    QString onerilenYol;
    QString filtre;
    QString tamamMetni;   // told when the file stands, the path for its %1
    QString degisenler;   // the values whose characters the code page lacked (DosyaDenetimi), told after it

    static BeyannameTaslagi reddet(BeyannameDosyaSonucu sonuc);
};

// Writes the composed file to `yol` through a temporary file renamed into place: Yazildi with
// the completion text and the note on changed characters, or Yazilamadi with why.
BeyannameDosyaSonucu BeyannameDosyasiniKaydet(const BeyannameTaslagi& taslak, const QString& yol);

} // namespace nuvri
