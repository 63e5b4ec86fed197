// The main window's two download-and-install buttons ("Eokul Tekrar Kur", "Sigorta Tekrar
// Kur"): download a helper program's setup archive, check it against the signature published
// beside it, expand it into a folder of the run's own (made atomically in the temporary folder,
// "<expansion folder>-XXXXXX", for this user alone) and run the setup program, waiting for it. The parts that own the helper programs register each button's action with
// its package; a button nobody registered stays disabled.
#pragma once

#include <QString>

#include <functional>

namespace nuvri {

// One row of the buttons' table, with the download address taken from the settings.
struct KurulumPaketi {
    QString ilkMesaj;           // shown before the download
    QString beklemeMetni;       // the please-wait window's text
    QString arsivAdi;           // the archive's name in the temporary folder
    QString cikarmaKlasoru;     // the expansion folder's name in the temporary folder
    QString kurulumProgrami;    // the setup program in the expansion folder
    QString bitisMesaji;        // after the setup program ended
    QString eksikKurulumMesaji; // when the archive holds no setup program
    QString adres;              // where the archive is downloaded from (a setting)
    QString adresAyari;         // the name of that setting, for the message when it is unset
};

// The whole procedure; every outcome is told to the user. True when the setup program ran
// to its end.
bool KurulumPaketiniIndirKur(const KurulumPaketi& paket);

// The button's action (by the button's object name); the main window enables the button
// when one is registered.
void KurulumDugmesiKaydet(const QString& dugmeAdi, std::function<void()> eylem);
std::function<void()> KurulumDugmesiEylemi(const QString& dugmeAdi);

}  // namespace nuvri
