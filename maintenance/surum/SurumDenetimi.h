// The new-version notice: the maker's version page names the packages of the program
// ("Nuvri_5_4_21.rar"); the newest of them is compared with this program's version. The
// page is read with a short time limit of its own, on a thread of its own, so the main
// window never waits for it.
#pragma once

#include <QString>

#include <chrono>
#include <optional>

class QLabel;

namespace nuvri::surum {

// Nuvri.ini [Uretici]: VersiyonSayfasi is the page's whole address (".../yeniversiyon/
// yeniversiyon.html"; https, http only to this machine), VersiyonSuresi the seconds the
// page may take (default 5).
struct SurumAyarlari {
    QString sayfaAdresi;
    std::chrono::seconds sure{5};
};
SurumAyarlari SurumAyarlariniOku();

// A version text's number: from 0, for each dotted part from the left, times 100 plus the
// part's leading number ("5.4.20" gives 50420, "" gives 0). A part of 100 or more runs into
// the next higher one, as it always did; versions compare by these numbers only. The number
// is a signed 32-bit one: nothing when it does not fit ("99999999999999999").
std::optional<qint32> VersiyonSayisi(const QString& surum);
// Whether version `a` is older than `b`; false when either has no number.
bool VersiyonEskiMi(const QString& a, const QString& b);

// The body of a 200 answer to a GET of the address within the time limit; "" otherwise (and
// for an address that is neither https nor http to this machine).
QString SayfaMetniAl(const QString& adres, std::chrono::seconds sure);

// The newest package the page names: every "Nuvri_<a>_<b>_<c>.rar" in page order, the
// first of the highest number kept. False when the page cannot be read or names none.
struct BulunanSurum {
    QString dosyaAdi;  // "Nuvri_5_4_21.rar"
    QString surum;     // "5.4.21"
};
bool SonVersiyonBul(const SurumAyarlari& ayarlar, BulunanSurum& bulunan);

// The notice's text for the program of version `guncelSurum`: "Sunucuya ulaşılamıyor",
// "Yeni versiyon: <found>" or "Program güncel (<current>)". Waits for the page.
QString VersiyonNotu(const SurumAyarlari& ayarlar, const QString& guncelSurum);

// The main window's notice: returns at once and writes the notice into the label when the
// page has answered or its time is up (a label gone meanwhile is left alone). With no page
// address set the label stays empty and nothing is requested.
void VersiyonEtiketiYaz(QLabel* etiket, const QString& guncelSurum);

// The newest version the page names, "?" when none can be found.
QString SonVersiyonMetni(const SurumAyarlari& ayarlar);
// "123" → "1.2.3" (the first three characters with dots); a shorter text gives "0.0.0".
QString VersiyonNoktala(const QString& metin);

}  // namespace nuvri::surum
