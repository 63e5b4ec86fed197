// Where the e-Okul transfer program lives and where its updates come from.
//
// The install folder is "Eokul_Aktarim/Zoduzar_Urazoroz" in the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share; Nuvri.ini [Uretici] EOkulAktarimKlasoru names another
// folder in place of "Eokul_Aktarim"); the update log "guncelleme.txt" lies beside it. The
// update mirrors are formed from three settings of [Uretici]: the scheme EOkulSunucuSemasi
// ("https", "http" for a mirror on this machine only, or "file"), the prefix EOkulSunucuOneki
// and the domain EOkulSunucuAlani. Mirror "bir" is https://<prefix>bir.<domain>/; with the
// file scheme the domain is a local folder and the mirror is its subfolder <prefix>bir/.
// Downloads wait in a temporary folder that only this user can write.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri::eokul {

struct AktarimOrtami {
    QString anaKlasor;       // .../Eokul_Aktarim: the log's folder
    QString kurulumKlasoru;  // .../Eokul_Aktarim/Zoduzar_Urazoroz
    QString geciciKlasor;    // downloads and expansions; only this user may write in it
    QString sema = QStringLiteral("https");
    QString onek;            // the mirrors' host names start with it
    QString alan;            // their domain (with the file scheme: a local folder)
    QByteArray anahtar;      // the publisher's public key (Base64)
    QString baslatmaBayragi = QStringLiteral("--nuvri");  // tells the program who started it
    QStringList programOrtami;  // "NAME=value" for the transfer program: data root, school, year
    // The least free space of the install folder's file system for a first installation.
    qint64 kurulumEsigi = 2LL * 1024 * 1024 * 1024;
    int baslamaSuresi = 60;      // seconds the start waits for the program's process
    int sonlandirmaSuresi = 10;  // seconds a restart waits for the old process to end
    // A pause of that many milliseconds during which the windows repaint.
    std::function<void(int ms)> bekle;
    // The clock of the log and the lock.
    std::function<QDateTime()> saat;

    QString kurulumDosyasi(const QString& ad) const { return kurulumKlasoru + u'/' + ad; }
    QString geciciDosya(const QString& ad) const { return geciciKlasor + u'/' + ad; }
    QString logDosyasi() const { return anaKlasor + QStringLiteral("/guncelleme.txt"); }
    QString kilitDosyasi() const { return kurulumDosyasi(QStringLiteral(".update.lock")); }
    QString surumDosyasi() const { return kurulumDosyasi(QStringLiteral("versions.json")); }
    QString programDosyasi() const { return kurulumDosyasi(QStringLiteral("UI.exe")); }
    QDateTime simdi() const { return saat ? saat() : QDateTime::currentDateTime(); }
    void duraklat(int ms) const
    {
        if (bekle)
            bekle(ms);
    }
};

// One line of the update log: "yyyy-mm-dd hh:nn:ss - " and the text; failures are ignored.
void GuncellemeLoguYaz(const AktarimOrtami& ortam, const QString& metin);

// The names of the settings in Nuvri.ini [Uretici].
inline QString AktarimKlasoruAyari() { return QStringLiteral("EOkulAktarimKlasoru"); }
inline QString SunucuSemasiAyari() { return QStringLiteral("EOkulSunucuSemasi"); }
inline QString SunucuOnekiAyari() { return QStringLiteral("EOkulSunucuOneki"); }
inline QString SunucuAlaniAyari() { return QStringLiteral("EOkulSunucuAlani"); }
inline QString BaslatmaBayragiAyari() { return QStringLiteral("EOkulBaslatmaBayragi"); }

// The places of the logged-in user, the settings, the working context's data root, school and
// year for the program, pauses that let the windows repaint.
AktarimOrtami VarsayilanAktarimOrtami();

// The temporary folder of the downloads: $TMPDIR (else /tmp) + "/nuvri-eokul-<uid>", made with
// access for this user only. A folder of that name that is a link, belongs to another user or
// cannot be made private gives "" (nothing may then be downloaded into it).
QString OzelGeciciKlasor(const QString& ust);

// A pause during which the windows repaint (user input waits).
void PencereyiBekle(int ms);

}  // namespace nuvri::eokul
