// Putting the kit's command files in place. The files carry the SGK passwords as the kit
// reads them, so the channel folders are made 0700 and every file 0600 (also one the kit
// left), and nothing of their content is ever logged or shown.
#pragma once

#include "jobnotice/kit/KitOrtami.h"
#include "jobnotice/sgk/KitKomutlari.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace nuvri::sigortakiti {

// Makes the folder (0700) when missing; false when it is not there afterwards.
bool KanalKlasoruHazirla(const QString& klasor);
// Writes the bytes as the whole file (0600), in place; the folder must exist.
bool KanalDosyasiYaz(const QString& yol, const QByteArray& bayt);
// Writes the bytes to `gecici` and renames it over `yol`.
bool KanalDosyasiTasiyarakYaz(const QString& gecici, const QString& yol, const QByteArray& bayt);

// The kit's program file `ad` in the kit folder, whatever the letter case of its name.
QString KitProgrami(const KitOrtami& ortam, const QString& ad);

// The query channel: modernkontrol/kontrolkomut.json and sonuclar.json.
class SorguKanali {
public:
    explicit SorguKanali(KitOrtami ortam);

    QString klasor() const;
    QString komutDosyasi() const;
    QString sonucDosyasi() const;
    QString sorguProgrami() const;

    bool AcilisYaz() const;   // through kontrolkomut.tmp
    bool AramaYaz(const SgkGirisBilgisi& giris) const;
    bool KapanisYaz() const;  // only when the channel folder exists
    bool SorguYaz(SorguYonu yon, const QStringList& tcler) const;

    // Ends the kit's query program and driver, pauses, starts the query program afresh (no
    // shell). False with a Turkish reason when it is missing or cannot be started.
    bool SorguProgramiBaslat(QString* hata) const;

    // Polls for sonuclar.json holding the end marker, every 500 ms through the environment's
    // pause, up to `limitMs`. The file's text (Windows-1254, lines joined), or nothing when
    // the limit passed or `birak` said to stop waiting (it is asked after every pause).
    std::optional<QString> SonucBekle(int limitMs, const std::function<bool()>& birak = {}) const;

private:
    KitOrtami m_ortam;
};

// The browser-automation channel: modernbw/command.json.
class TarayiciKanali {
public:
    explicit TarayiciKanali(KitOrtami ortam);

    QString klasor() const;
    QString komutDosyasi() const;

    bool AcilisYaz() const;   // through command.tmp
    bool AramaYaz(const SgkGirisBilgisi& giris) const;
    bool KomutYaz(const QByteArray& komut) const;  // an entry or exit command
    bool KapanisYaz() const;  // makes only the kit folder; fails when modernbw is missing

    // Ends a running automation program and driver of the kit, pauses and starts
    // SigortaliTescil.exe (else Pelvanor.exe) of the kit folder, then writes the open command.
    // False with the Turkish reason when no program is there.
    bool KitTarayiciBaslat(QString* hata) const;

private:
    KitOrtami m_ortam;
};

// The query's waiting limit in seconds: Nuvri.ini [Uretici] SigortaSorguSuresi, 300 when unset.
int SorguBeklemeSiniriMs();

} // namespace nuvri::sigortakiti
