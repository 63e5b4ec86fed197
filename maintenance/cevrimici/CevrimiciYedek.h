// The online backup at the maker's data-backup service: a school year's databases packed into
// an AES-256 zip under the work password (in-process, the password never reaches a command
// line), sent Base64-encoded in a SOAP request; the list of the stored works, the download of
// one over the data files and the deletion of one at the service.
//
// A download replaces nothing until every file of the work has been unpacked and read cleanly
// into a staging folder; then they replace the data files through the restore journal
// (core/startup/GeriYuklemeGunlugu), like a restore of the slot archives, and a work
// holding files of another school or year is named to the user before anything changes.
#pragma once

#include "platform/proc/Process.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>
#include <utility>

namespace nuvri {

// Settings of the data-backup service, section [CevrimiciYedek] of Nuvri.ini.
struct CevrimiciYedekAyarlari {
    QString adres;     // "Adres": the service's address (its path ends in "Service1.asmx")
    QString adAlani;   // "AdAlani": the service's XML namespace
    QString sifre;     // "Sifre": the access password, stored sealed like the mail password
    QString okulKodu;  // "OkulKodu": the school's code at the service when no login set one
};

// Reads the settings and unseals the password; nothing (and `hata` says why) when the address
// is missing or not allowed (https, or http to this machine only) or the password cannot be
// unsealed by this user.
std::optional<CevrimiciYedekAyarlari> CevrimiciYedekAyarlariniOku(QString* hata = nullptr);
// Writes the settings, the password sealed; false (and `hata`) when the key cannot be had.
bool CevrimiciYedekAyarlariniYaz(const CevrimiciYedekAyarlari& ayarlar, QString* hata = nullptr);
// Writes the access password alone, sealed.
bool CevrimiciYedekSifresiniYaz(const QString& sifre, QString* hata = nullptr);

// The sealed way in for the access password: `nuvri [--root DIR] --cevrimici-sifre` reads one
// line from `giris` (typed without echo when `terminal`) and stores it sealed in the data root's
// Nuvri.ini, so it is never typed into the file in the clear. The exit code (0 stored).
int CevrimiciSifreGirisi(const QStringList& argumanlar, QTextStream& giris, QTextStream& cikti, bool terminal);

// The two identifiers of the sending computer.
struct MakineKimligi {
    QString ipAdresi;    // the first address of an interface that is not the loopback
    QString diskSeriNo;  // the first 16 hexadecimal digits of the SHA-256 of the machine id
};
MakineKimligi MakineKimligiBul();
// Tests fix the identifiers (nullopt: found from the machine again).
void MakineKimliginiAyarla(const std::optional<MakineKimligi>& kimlik);

// "YDK" + school number + the first four characters of the school year: "YDK32024".
QString CevrimiciCalismaAdi(const QString& okulNo, const QString& dersYili);
// The local archive of the current work: <data folder>/<work name>.zip.
QString CevrimiciArsivYolu();
// The files of the data folder (not its subfolders) whose name is two characters followed by
// the school number, the first four characters of the year and ".mdb" (any letter case),
// sorted by name. School 12 never takes school 1's "OG12024.MDB" for 2024.
QStringList CevrimiciGonderilecekDosyalar(const QString& veriKlasoru, const QString& okulNo,
                                          const QString& dersYili);

// Packs the files (by their bare names) into an AES-256 zip under the password, written to a
// temporary file renamed over `arsiv` only when complete.
bool CalismaPaketle(const QStringList& dosyalar, const QString& arsiv, const QString& sifre,
                    QString* hata);

// Unpacks a work into `klasor`: refuses, before writing anything, an archive that is neither a
// zip nor an older installation's RAR work (rarCalismasiniAc), and any entry that is not a plain
// database file name ("OG12024.MDB"); every file must read cleanly with the password.
struct CalismaAcmaSonucu {
    bool basarili = false;
    QString hata;
    QStringList dosyalar;  // bare names, archive order
};
// `calismaAdi` names the work in the messages (empty: the archive's name).
CalismaAcmaSonucu CalismaAc(const QString& arsiv, const QString& sifre, const QString& klasor,
                            const QString& calismaAdi = QString());
// An earlier installation's work, a password RAR archive, opened by unar (package "unar"),
// the password typed at its terminal prompt, never on its command line; its files are judged
// like a zip's before they reach `klasor`. A missing unar is named. unar runs under the limits
// of the other helpers that read outside files (platform/proc: address space, time, output; it
// dies with the program); a run a limit ended is named with the work.
CalismaAcmaSonucu rarCalismasiniAc(const QString& arsiv, const QString& sifre,
                                   const QString& klasor, const QString& calismaAdi = QString());
// Tests fix unar's limits (nullopt: the time from the archive's size).
void RarAcmaSinirlariniAyarla(const std::optional<proc::HelperLimits>& sinir);

// The request pieces. Values are XML character data (&, < and > escaped); numbers are the
// text's leading number written as digits ("" gives 0).
QString CevrimiciXmlMetni(const QString& metin);
QString CevrimiciSayi(const QString& metin);
QString CevrimiciZarf(const QString& yontem, const QString& adAlani,
                      const QList<std::pair<QString, QString>>& alanlar);
// The school's code at the services: the login's, else the setting's.
QString CevrimiciOkulKodu(const CevrimiciYedekAyarlari& ayarlar);
// The address download and delete post to: the current remote-services slot's
// "Service1.asmx" address once the client has chosen one in this run, else the setting's.
QString CevrimiciSecilenServisAdresi(const CevrimiciYedekAyarlari& ayarlar);

// The envelope of ReceiveDataFromUser (the work name's quotes written as "`").
QString ReceiveDataFromUserZarfi(const CevrimiciYedekAyarlari& ayarlar, const QString& calismaNo,
                                 const QString& calismaAdi, const MakineKimligi& kimlik,
                                 const QString& dataPassword, const QByteArray& arsivBase64);

struct CevrimiciSonuc {
    bool basarili = false;
    QString mesaj;  // Turkish: the failure, or empty
};

// Sends the current work: closes the databases, packs the mask's files under the trimmed
// password into the local archive (kept in the data folder) and posts it. `durum` is told
// each stage's text. An "Error:" answer is a failure.
CevrimiciSonuc CalismaGonder(const QString& sifre, const std::function<void(const QString&)>& durum = {});

// One stored work as the list gives it.
struct CevrimiciCalisma {
    QString tarih;
    QString no;
    QString ad;
    QString sifre;  // kept for the password check; never displayed
};

struct CevrimiciListe {
    bool basarili = false;       // false: `mesaj` names the failure; `calismalar` the rows read
    bool veriYok = false;        // the answer held no "{®®}"
    QString mesaj;
    QList<CevrimiciCalisma> calismalar;
};
// Splits a list answer: works at "{®®}", fields at "{®}"; blank pieces are skipped and
// entities are read back as the characters they stand for.
CevrimiciListe CevrimiciListeCoz(const QString& cevap);
// Posts ReceiveDataListFromUser and splits its answer.
CevrimiciListe CevrimiciListeAl();

// Whether the typed password is the work's: the typed text goes to the service with each
// apostrophe as a double quote, so it is compared after the same change.
bool CevrimiciSifreUyar(const QString& yazilan, const QString& kayitli);

enum class IndirmeDurumu { Tamam, Vazgecildi, Reddedildi, Hata };
struct IndirmeSonucu {
    IndirmeDurumu durum = IndirmeDurumu::Hata;
    QString mesaj;               // Turkish: the refusal or the failure
    QStringList yerineKonanlar;  // bare names of the data files written
    QString oncekiKlasor;        // where the replaced files were kept ("" when none)
};
// Downloads the work (the password already checked, the first question answered), unpacks
// it apart and, when every file read cleanly, asks `digerleriOnayla` with the files of
// another school or year (not asked when there are none; false: nothing changes), closes the
// databases, keeps the files to be replaced and moves the new ones in.
IndirmeSonucu CalismaIndir(const CevrimiciCalisma& calisma, const QString& sifre,
                           const std::function<bool(const QStringList& digerDosyalar)>& digerleriOnayla,
                           const std::function<void(const QString&)>& durum = {});

// Posts DeleteUserData; done when the service answered "1". `mesaj` is set only when the
// request could not be made (the settings); a refusal of the service leaves it empty.
CevrimiciSonuc CalismaSil(const CevrimiciCalisma& calisma, const QString& sifre);

}  // namespace nuvri
