// The steps on SGK's registration pages that the one-by-one window and our kit's programs both
// take: fill the entry or exit form of one person, and read a query result page. Each opens its
// page without the cache and ends silently (with the reason) when the browser is not on exactly
// that page afterwards or the page does not show the person; the caller decides what to say (the
// windows say SgkBaglantiHatasiGoster's message for a page that did not load). `sgk` is the site's address (scheme and host, see SgkAdresi).
#pragma once

#include "jobnotice/tektek/TekTekIslemleri.h"

#include <QString>

namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri::tektek {

enum class AdimSonucu {
    Dolduruldu,     // the form was filled (or, with neither entry form, the person was found)
    Yuklenemedi,    // the page did not load (no connection, an untrusted certificate)
    BaskaSayfa,     // the browser is at another address (the login was lost)
    KisiYok,        // the page does not show the identity number
};

// The entry page for the row's person: nationality, identity number, the first or repeated
// registration, then the form shown (either variant) in its filling order.
AdimSonucu IseGirisFormunuDoldur(browser::WebBrowser& web, const QString& sgk, const TekTekListeSatiri& satir,
                                 const BildirimPencereDegerleri& pencere);
// The exit page for the row's person: identity number and exit date, then the exit form.
AdimSonucu IstenAyrilisFormunuDoldur(browser::WebBrowser& web, const QString& sgk, const TekTekListeSatiri& satir,
                                     const BildirimPencereDegerleri& pencere, const QString& meslekAciklamasi);

// Opens the entry (giris) or exit query page, asks for the identity number and reads the
// result page (its text in `metin` when given).
AdimSonucu SorguSayfasiniOku(browser::WebBrowser& web, const QString& sgk, bool giris, const QString& tc, KontrolSonucu& sonuc,
                             QString* metin = nullptr);

// "Program İle SGK E-Bildirge Bağlantısı Kurulamıyor." ...: what the SGK windows say when one of
// SGK's pages (registration or e-Bildirge) could not be opened.
void SgkBaglantiHatasiGoster();

}  // namespace nuvri::tektek
