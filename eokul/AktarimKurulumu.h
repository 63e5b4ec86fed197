// Installs the e-Okul transfer program when it is missing and brings an installed one up to
// the version list of the first update mirror that answers, before every start of it.
//
// A missing installation is fetched as the setup archive from the first mirror, checked
// against its signature, expanded into a fresh folder and its setup program run. An installed
// one is compared, name by name, with the mirror's "versions.json"; every file whose version
// differs comes as an archive (tried under a few candidate names) that is checked, expanded
// into a staging folder, must hold the file, and is copied over the install folder. Every step
// goes into the update log; a lock file keeps two runs apart.
//
// Every archive is checked against the detached signature published beside it (its address +
// ".sig") with the publisher's key before it is expanded or anything in it runs; a file that
// fails counts as a failed download and is deleted. Only plain names of the version list (no
// folder separator, "..", or control character) become file names.
//
// The local version list records the server's version only for files replaced or found
// current; a file that failed keeps its old version (or stays absent) and is fetched again at
// the next run.
#pragma once

#include "eokul/AktarimOrtami.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace nuvri::eokul {

// Name and version pairs in the order of the list.
using VersiyonListesi = QList<std::pair<QString, QString>>;

// The mirrors' number words, in the order they are tried.
const QStringList& SunucuAdlari();

// Every double-quoted name, a colon and a double-quoted non-empty value, in order; a later
// equal name replaces the earlier value in its place. Logs each pair taken.
VersiyonListesi VersiyonListesiOku(const AktarimOrtami& ortam, const QString& metin);
// "{", one line per pair ("    \"name\": \"version\"", commas between), "}".
QByteArray VersiyonListesiMetni(const VersiyonListesi& liste);
// The archive names tried for a name of the version list, in order.
QStringList ArsivAdayAdlari(const QString& ad);
// Whether the name may become a file name (no separator, "..", or control character).
bool DuzDosyaAdiMi(const QString& ad);

class AktarimKurulumu {
public:
    explicit AktarimKurulumu(AktarimOrtami ortam);

    // True when the program is installed (after installing it when needed) and the update
    // run has been tried; false when the first installation failed or was refused (told).
    bool AktarimProgramiHazirla();
    // One update run; every outcome is told and logged.
    void AktarimProgramiGuncelle();
    // The base address (ending in "/") of the first mirror that answers 200, else "".
    QString GuncellemeSunucusuBul();
    // The portable browser "chrome-win32" in the install folder, from the mirror.
    void TasinabilirTarayiciKur(const QString& taban);
    // The main window's "Eokul Tekrar Kur": download, check, expand and run the setup program,
    // then delete the archive. True when the setup program ran.
    bool EOkulTekrarKur();

    // The base address of mirror n (0 for "bir"); "" when the domain is not set.
    QString SunucuTabanAdresi(int sira) const;
    const AktarimOrtami& ortam() const { return m_ortam; }

private:
    enum class KurulumSonucu { Calisti, Basarisiz };

    void log(const QString& metin) const { GuncellemeLoguYaz(m_ortam, metin); }
    KurulumSonucu kurulumuIndirCalistir();
    bool KurulumIcinYerVarMi() const;
    bool GuncellemeKilidiAl() const;
    QString MetinIndir(const QString& adres);
    QString MetinDosyasiOku(const QString& yol) const;
    bool VersiyonListesiYaz(const QString& yol, const VersiyonListesi& liste) const;
    bool YeterliAlanVarMi(const QString& yol, qint64 boyut) const;
    bool DosyaIndir(const QString& adres, const QString& yol, qint64 beklenen);
    bool ImzaDogru(const QString& dosya, const QString& adres) const;
    void ArsivSil(const QString& yol) const;
    bool ArsiviKlasoreAc(const QString& arsiv, const QString& hedef, const QString& kontrolDosyasi);
    bool dosyaGuncelle(const QString& taban, const QString& ad);
    void calistir();

    AktarimOrtami m_ortam;
};

// The folder holds a file of that name (letter case ignored) somewhere below it.
bool KlasordeDosyaVarMi(const QString& klasor, const QString& ad);

}  // namespace nuvri::eokul
