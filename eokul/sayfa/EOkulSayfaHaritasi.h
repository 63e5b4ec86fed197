// The page map of the in-browser e-Okul client: the addresses of the ministry's e-Okul and
// MEBBİS pages and the ids of the elements on them, downloaded as a small "key|value;" text
// from the maker's host (Nuvri.ini [Uretici] EOkulHaritaAdresi, an https base address) at the
// first activation of the e-Okul browser window.
//
// The pages the client fills with a login (the e-Okul and MEBBİS login pages) are opened only
// at https addresses on the ministry's hosts (Nuvri.ini [Uretici] BakanlikSunuculari, a comma
// list of host names; a host also covers its sub-hosts), so that a map naming another host
// cannot collect a user's password.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri::eokul {

// The value of one key in a map text: entries separated by ";", key and value by "|" (only the
// first two parts count); keys compared trimmed and in Turkish upper case (dotted and dotless
// I alike), the first match wins, the value comes back trimmed. No match gives "".
QString EOkulSayfaDegeri(const QString& anahtar, const QString& metin);

// The keys the client reads from the map.
const QStringList& EOkulOkunanAnahtarlar();

// The loaded map: one text per key; a key the map lacks gives "".
class EOkulSayfaHaritasi {
public:
    // Fills the map from a downloaded text: every key the client reads, then the fixed class
    // list id of the student photo page.
    void doldur(const QString& metin);
    QString deger(const QString& anahtar) const { return degerler_.value(anahtar); }
    QString operator[](const QString& anahtar) const { return deger(anahtar); }
    void ayarla(const QString& anahtar, const QString& deger) { degerler_.insert(anahtar, deger); }
    bool bos() const { return degerler_.isEmpty(); }

private:
    QHash<QString, QString> degerler_;
};

// The map held by the program until it ends.
EOkulSayfaHaritasi& EOkulGenelHarita();

// Downloads the map text from the address and fills `harita`. A map that cannot be read is
// taken as empty (every key gives ""); `hata` then says why. `devam` is asked while the
// download waits (false stops it). Only https addresses are read.
bool EOkulSayfaHaritasiYukle(EOkulSayfaHaritasi& harita, const QString& adres,
                             QString* hata = nullptr, std::function<bool()> devam = {});
// The same for the program's map, from the configured address.
bool EOkulSayfaHaritasiYukle(QString* hata = nullptr);

// The map's address from the setting: "<EOkulHaritaAdresi>/Services/e-okul/eokulconstant2023.asp";
// "" when the setting is unset.
QString EOkulHaritaAdresi();
inline QString EOkulHaritaAdresiAyari() { return QStringLiteral("EOkulHaritaAdresi"); }
inline QString BakanlikSunuculariAyari() { return QStringLiteral("BakanlikSunuculari"); }
// The e-Okul server's host name (Nuvri.ini [Uretici] EOkulSunucusu), which the browser names
// in its page for a server it cannot reach.
inline QString EOkulSunucusuAyari() { return QStringLiteral("EOkulSunucusu"); }

// The ministry's host names from the setting, in lower case.
QStringList BakanlikSunuculari();
// True when the address is https and its host is one of `sunucular` or a sub-host of one.
bool BakanlikAdresiMi(const QString& adres, const QStringList& sunucular);
// The message for a login page the map places elsewhere.
QString YabanciGirisSayfasiMesaji(const QString& adres);

}  // namespace nuvri::eokul
