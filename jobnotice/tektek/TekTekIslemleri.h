// What the one-by-one notification window puts into SGK's pages and reads from them, apart from
// the window: the fields of the two entry forms and of the exit form in the order they are
// filled, and the reading of a query result page of the control check.
#pragma once

#include "jobnotice/sgk/KitKomutlari.h"

#include <QList>
#include <QString>

namespace nuvri::tektek {

using sigortakiti::BildirimPencereDegerleri;
using sigortakiti::TekTekListeSatiri;

// The occupation description sent with a job exit; it keeps its value after the window closes.
QString& gMeslekAciklamasi();

// The SGK registration site's address: Nuvri.ini [Uretici] SgkTescilAdresi (scheme and host),
// "https://uyg.sgk.gov.tr" when unset, always over HTTPS; a page's address is this followed by
// its path.
QString SgkAdresi();
// The setting's address as SGK's pages are opened: always HTTPS (another scheme is replaced),
// no "/" at the end, the default when empty.
QString HttpsAdresi(const QString& ayar);
QString SgkSayfasi(const QString& yol);

namespace sayfa {
inline const QString Giris = QStringLiteral("/SigortaliTescil/amp/loginldap");
inline const QString IseGiris = QStringLiteral("/SigortaliTescil/jsp/sigortaliTescil.jsp");
inline const QString IstenAyrilis = QStringLiteral("/SigortaliTescil/jsp/istenAyrilis.jsp");
inline const QString GirisSorgu = QStringLiteral("/SigortaliTescil/amp/sigortaliTescilAction?jobid=sorgulama");
inline const QString CikisSorgu = QStringLiteral("/SigortaliTescil/amp/sigortaliTescilAction?jobid=ayrilissorgula");
}  // namespace sayfa

// One field to set on a page: its id or name, the value and the element kind (1 text, 5 select).
struct SayfaAlani {
    QString ad;
    QString deger;
    int tur = 1;
    bool operator==(const SayfaAlani&) const = default;
};

enum class GirisFormu { Tek, Eski };  // "tx_TekIsGirTarGG" or the older "tx_IsGirTarGG"

// VB's Val of a text's start: "01-İstirahat" gives 1, "" gives 0.
int BastakiSayi(const QString& metin);

QList<SayfaAlani> GirisFormuAlanlari(GirisFormu form, const TekTekListeSatiri& satir,
                                     const BildirimPencereDegerleri& pencere);
// The exit form; the working month is pencere.islemAyi/islemYili.
QList<SayfaAlani> CikisFormuAlanlari(const TekTekListeSatiri& satir, const BildirimPencereDegerleri& pencere,
                                     const QString& meslekAciklamasi);

// What the control check takes from a query result page.
struct KontrolSonucu {
    bool kayitVar = false;  // a result line was found
    bool okundu = false;    // the line had its date where the reading looks; the three below
    QString tarih;          // the entry or exit date
    QString evrakTarihi;
    QString evrakSayisi;
    QString satir;          // the result line read (when okundu)
};

// The page's text read as the check reads it: the first `satirSiniri` lines, the result lines
// among them (beginning with 1, 2 or 3), the latest date winning.
KontrolSonucu KontrolSonucunuOku(const QString& sayfaMetni, int satirSiniri);

}  // namespace nuvri::tektek
