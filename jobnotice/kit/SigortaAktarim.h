// Makes sure the SGK helper kit is installed for this user and current before an SGK window
// uses it. Installation downloads the kit's setup archive from the update server, checks its
// signature, expands it and runs its setup program. The update check compares the server's
// version manifest with the kit's own, member by member, downloads an archive for every file
// whose version differs and replaces that file in the kit folder, ending the kit's processes
// first and leaving a file in use for the next start. Every step goes into guncelleme.log.
//
// Two routes run it: main-menu item 55 (Yol::Menu: please-wait window, waits for the setup
// program) and the browser choice window's action (Yol::TarayiciSecimi: no please-wait window,
// the setup program is started and not waited for, the Chrome package through a size check).
//
// The local manifest records the server's version only for the members that were replaced
// (or left for the next start); a member that failed keeps its old version, or stays absent,
// so the next check fetches it again.
#pragma once

#include "jobnotice/kit/KitIslemleri.h"
#include "jobnotice/kit/KitOrtami.h"

#include <QList>
#include <QString>

#include <stdexcept>

namespace nuvri::sigortakiti {

// A failure that ends the whole preparation, with its description.
class KitHatasi : public std::runtime_error {
public:
    explicit KitHatasi(const QString& metin)
        : std::runtime_error(metin.toStdString())
        , m_metin(metin)
    {
    }
    const QString& metin() const { return m_metin; }

private:
    QString m_metin;
};

struct SurumUyesi {
    QString ad;     // "quenvira.py", "chromedriver.exe"
    QString surum;  // compared as text, for inequality only
    bool operator==(const SurumUyesi&) const = default;
};
using SurumListesi = QList<SurumUyesi>;

// The manifest reader: "{", "}", CR LF pairs and TABs removed, pieces split at ",", in each
// piece with a ":" the key before the first ":" and the value up to the second, trimmed and
// without double quotes; keys case-sensitive, in the order read. Throws KitHatasi when a key
// occurs twice.
SurumListesi BasitJsonOku(const QString& metin);

// The manifest a new installation gets: the query program's and the browser-automation
// program's scripts and the browser driver, each "1.0.0", CR LF lines.
QByteArray VarsayilanSurumMetni();

enum class Yol { Menu, TarayiciSecimi };

// How a replacement ended.
enum class Degisim { Yapildi, Planlandi, Yapilamadi };

class SigortaAktarim {
public:
    explicit SigortaAktarim(KitOrtami ortam, Yol yol = Yol::Menu);
    ~SigortaAktarim();

    // The menu route's whole preparation: true when the kit is installed and the update check
    // ran (with the message "Sigorta Sayfası açılacaktır. Lütfen bekleyiniz" when asked);
    // false after a failed installation or an error, which is shown.
    bool SigortaProgramiHazirla(bool mesajGoster);

    bool SigortaAktarimVarmi();
    void VarsayilanVersiyonYaz();
    // Throws KitHatasi when a manifest cannot be read (a key twice).
    void GuncellemeKontrol();
    void EnsureChromeWin32_Sigorta();
    // Downloads and expands one member's archive and finds the file it brings: the expected
    // name anywhere in it, else its first program (".exe").
    bool GuncellemeZipIndirCikar(const QString& adres, const QString& updatesKlasoru, const QString& beklenenDosya,
                                 QString& bulunan);
    Degisim DosyaDegistir(const QString& kaynak, const QString& hedef);
    void KapatPythonProcess();

    KitIslemleri& islemler() { return m_islemler; }

private:
    class Bekleme;

    void log(const QString& metin) const { m_islemler.GuncellemeLogYaz(metin); }
    bool menuYolu() const { return m_yol == Yol::Menu; }
    bool imzaDogru(const QString& dosya, const QString& adres, QString* neden = nullptr) const;
    bool kurulumuMenudenYap();
    bool kurulumuTarayicidanYap();

    KitOrtami m_ortam;
    Yol m_yol;
    KitIslemleri m_islemler;
    std::unique_ptr<Bekleme> m_bekleme;
};

}  // namespace nuvri::sigortakiti
