// A notification test against the stand-in SGK site (tests/servers/sgk_site.py) on 127.0.0.1
// over HTTPS: one site per test suite, its authority trusted by the embedded browser, and the
// working context's Nuvri.ini pointing both SGK addresses (registration and e-Bildirge) at it.
#pragma once

#include "tests/jobnotice/BildirimTestOrtami.h"
#include "tests/servers/SgkSite.h"

#include <QTemporaryDir>

class QWidget;

namespace nuvri::test {

class SgkSiteliTest : public BildirimTesti {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The site's own folder: its config, logins and uploads.
    static QString siteKlasoru();
    // What the SGK login dialog leaves behind: the five values of a login when confirmed, none
    // when cancelled. Returns the confirmation.
    static bool girisYap(bool onayla);
    // NUVRI_EKRAN_GORUNTUSU=<file.png> keeps a picture of the window as it stands (the page
    // given a moment to be drawn).
    static void resimKaydet(QWidget* pencere);
    // Points both SGK addresses of Nuvri.ini at a port of 127.0.0.1 where nothing listens.
    static void siteyiKapat();
    // What the SGK windows say when one of SGK's pages cannot be opened.
    static QString baglantiHatasi();

    static inline QTemporaryDir* klasor = nullptr;
    static inline TestAuthority otorite;
    static inline QString guven;
    static inline LocalSgkSite* site = nullptr;
};

}  // namespace nuvri::test
