// The working context: which school, school year, user and working month every action
// works on. One instance for the whole run, reached through oturum().
#pragma once

#include <QString>

namespace nuvri {

struct OturumBilgisi {
    QString gProgramYolu;        // the data root that stands for the old program folder
    QString gOkulNo;             // "1", "2", ...: the school's row in the school list of the year
    QString gOkulAdi;
    QString gDersYili;           // "2024-2025"
    QString gKullaniciAdi;
    bool gGirisHakki = false;    // rights of the last rights lookup
    bool gYazmaHakki = false;
    int gIslemYili = 0;          // calendar year and month of the working month
    int gIslemAyi = 0;
    int gIslemAySirasi = 0;      // 1..14: position of the working month in the school year
    bool gGirisIptal = false;
    QString gOgrenciResimYolu;
    QString gOgretmenResimYolu;
    int gSonMenuSirasi = 146;
};

OturumBilgisi& oturum();

// File locations derived from the context.
QString VeriKlasoru();                 // <root>/Data
QString YilVeritabaniYolu();           // <root>/Data/OG<okul no><first year>.MDB
QString YilVeritabaniYolu(const QString& okulNo, const QString& dersYili);
QString KurumVeritabaniYolu();         // <root>/Kurum.mdb

// While it lives, the context's year database (YilVeritabaniYolu() and so every open of the
// working databases) is the file at `yol`: a new year database is built complete under a
// temporary name, by the same upgrade, wage and calendar code, before it is moved into place.
class GeciciYilVeritabani {
public:
    explicit GeciciYilVeritabani(const QString& yol);
    ~GeciciYilVeritabani();
    GeciciYilVeritabani(const GeciciYilVeritabani&) = delete;
    GeciciYilVeritabani& operator=(const GeciciYilVeritabani&) = delete;

private:
    QString m_onceki;
};

// The path of `name` inside `folder`, matching an existing entry whatever the letter case of
// its name (files from older installations were named in either case); when none exists, the
// path with `name` as given.
QString DosyaYoluHarfDuyarsiz(const QString& folder, const QString& name);

}  // namespace nuvri
