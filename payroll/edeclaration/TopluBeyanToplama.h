// The gathering of the combined e-declaration (BeyannameVerileriniTopla): one detail row per paid
// staff member of the ticked payroll units and personnel types, with pay, taxes, days and codes
// summed over the ticked payment kinds, and one per insurance row of the month of every insured
// student of the ticked schools and document types; plus the tax totals of the staff.
//
// Every database is opened read-only for one step and closed again; nothing is written anywhere.
// A ticked school or unit whose database is not there for the declaration year is named in
// `eksikler`, so that the declaration is never taken for complete when it is not.
#pragma once

#include "insurance/BeyannameSabitleri.h"
#include "payroll/edeclaration/TopluBeyanKaynaklari.h"
#include "payroll/edeclaration/TopluBeyanSatiri.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

namespace nuvri {

// A row of the student document-type grid SPR_BELGE_TURU_Nuvri.
struct OgrenciBelgeTuru {
    bool isaretli = true;
    QString kod; // "07", "42", ...
    QString ad;
    QString kanun; // "00000"
};

// A row of the personnel-type grid SPR_BELGE_TURU_BORDRO.
struct PersonelTuru {
    bool isaretli = true;
    int kod = 0;
    QString ad;
    QString kanun;
    QString belgeTuruGirisi; // the drop-down entry "02-…"; its first two characters are the type
};

// The delivered rows of the two type grids.
QList<OgrenciBelgeTuru> VarsayilanOgrenciBelgeTurleri();
QList<PersonelTuru> VarsayilanPersonelTurleri();

struct OdemeTurleri {
    bool maas = false;          // "M"
    bool ekDers = false;        // "E"
    bool kistel = false;        // "K"
    bool fark = false;          // "F", once per selected difference month
    bool fazlaMesai = false;    // "FM"
    bool egitimOdenegi = false; // "EO"
};

// The window's choices at "E-BEYANNAME HAZIRLA".
struct TopluBeyanSecimi {
    bool nuvri = false;
    bool bordro = false;
    QString nuvriDizini;
    QString bordroDizini;
    QString dersYili; // CMB_EO_YILI
    QList<TopluKurumSatiri> okullar;
    QList<TopluKurumSatiri> birimler;
    QList<OgrenciBelgeTuru> belgeTurleri;
    QList<PersonelTuru> personelTurleri;
    OdemeTurleri odemeler;
    QSet<int> haricFarkAylari; // difference months the clerk unselected in Cmb_Fark
    int yil = 0;               // CMB_AY
    int ay = 0;
    bool oncekiAyAdi = false; // CHK_ONCEKI_AY_ADI_CIKSIN
};

struct TopluBeyanSonucu {
    QList<TopluBeyanSatiri> satirlar;
    // 0 all staff, 1 personnel type 11, 2 every other type.
    std::array<BeyanToplami, 3> toplamlar{};
    int oncekiYil = 0;
    int oncekiAy = 0;
    // The date pickers: the declaration month, or the 15th-to-14th range once a unit or school
    // working so contributes a row (donem1514).
    QDate baslama;
    QDate bitis;
    bool donem1514 = false;
    QList<TopluKurumSatiri> birimler; // the unit list with the declaration month's settings
    QList<FarkAyi> farkAylari;        // every unit's difference months, for Cmb_Fark
    QStringList eksikler;             // schools and units left out, and why
};

TopluBeyanSonucu BeyannameVerileriniTopla(const TopluBeyanSecimi& secim);

// The class codes of the insurance branch of a document type (SigortaKoluSiniflari): branch 7
// for "07" and "42", every other branch for the rest, by code.
QStringList SigortaKoluSiniflari(db::Database& okul, const QString& belgeTuru);

} // namespace nuvri
