// What the older single-window notification puts into SGK's registration pages: a student's
// address with the constants in place of its flagged parts, the telephones as the pages take
// them, the insured days and earnings of the two months of an exit, and the filling of the two
// entry forms and the exit form. Loading a student's data for a page marks the student as
// notified in the year database of the student's own school.
#pragma once

#include "jobnotice/eski/IsBildirimSabitleri.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>

namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri::eski {

// One row of the older window's list (its columns 2, 3, 4, 8, 9, 10 and 11).
struct EskiListeSatiri {
    QString numara;  // as stored
    QString adi;
    QString soyadi;
    QString tc;
    QString tarih;   // job entry (entry mode) or job exit (exit mode) date, dd.mm.yyyy
    QString okulNo;
    QString yil;     // first four characters of the school year
};

struct OgrenciAdresi {
    std::array<QString, kAdresParcaSayisi> parcalar;  // in the order of AdresParcasi
    QString telAlanKodu;
    QString telefon;
    QString cepAlanKodu;
    QString cepTel;
    QString il;
    QString ilce;
    int ilKodu = 0;
};

// A telephone as the notification page takes it: ten characters are a three-character area
// code and a seven-character number; seven characters are the number with the student's own
// area code; any other length is left off the page (var false).
struct SayfaTelefonu {
    QString alan;
    QString numara;
    bool var = false;
};
SayfaTelefonu TelefonParcala(const QString& telefon, const QString& ogrenciAlanKodu);

// The constants in place of the student's own values: with the master switch on, every part
// whose flag is on (also an empty one); the home and mobile telephones as code and number
// joined; the province (code and name) and the district by their flags.
void SabitleriUygula(OgrenciAdresi& adres, const IsBildirimSabitleri& s);

// The figures of one month of an exit notification.
struct AyDegerleri {
    QString gun;           // premium days
    QString ucret;         // earnings
    QString girisGun;      // entry day and month, when the entry lies in the month
    QString girisAy;
    bool eksikVar = false; // a month with missing days
    QString eksikGun;
    QString eksikNeden;
    QString cikisNedeni;   // the working month's only
};

struct OgrenciSgkBilgisi {
    bool bulundu = false;  // the school's database holds the student
    OgrenciAdresi adres;
    AyDegerleri oncekiAy;  // the month before the working month
    AyDegerleri islemAyi;
};

struct IslemAyi {
    int yil = 0;
    int ay = 0;
};
// The month before (December of the year before for January).
IslemAyi OncekiAy(IslemAyi ay);

// Reads the row's student from the year database of the row's school and year (nothing when
// that file or the student is missing): the address with the constants applied, the province
// code looked up by name when the constants gave none; in exit mode the two months' figures;
// then marks the student as notified (entry or exit) with today's date, yyyy.mm.dd.
OgrenciSgkBilgisi OgrenciSgkBilgileriYukle(const EskiListeSatiri& satir, const IsBildirimSabitleri& s, bool giris,
                                           IslemAyi islemAyi, const QDate& bugun);

// --- the pages ---------------------------------------------------------------------------------

namespace eskisayfa {
inline const QString BelgeHazirla = QStringLiteral("javascript:do_belgeHazirla();");
inline const QString Devam = QStringLiteral("javascript:devam();");
inline const QString FormHedefi = QStringLiteral("/SigortaliTescil/amp/sigortaliTescilAction");
}  // namespace eskisayfa

enum class EskiAdimSonucu {
    Dolduruldu,
    Yuklenemedi,   // the page did not load
    BaskaSayfa,    // the browser is at another address (the login was lost)
    KisiYok,       // the page does not show the identity number
    IlIlceYok,     // filled, but the address has no province or no district
};

// What the fillers need besides the page: the constants and the student's data, loaded when
// the form is shown.
struct EskiDoldurma {
    IsBildirimSabitleri sabitler;
    std::function<OgrenciSgkBilgisi()> yukle;
};

// The job entry page for the row: identity number, the first or repeated registration, then
// the form shown (either variant), and with row 9 on the page's next step.
EskiAdimSonucu EskiGirisFormuDoldur(browser::WebBrowser& web, const QString& sgk, const EskiListeSatiri& satir,
                                    const EskiDoldurma& d);
// The job exit page for the row: identity number and exit date, then the two months, the
// address and the codes, and with row 9 on the page's next step.
EskiAdimSonucu EskiCikisFormuDoldur(browser::WebBrowser& web, const QString& sgk, const EskiListeSatiri& satir,
                                    const EskiDoldurma& d);

}  // namespace nuvri::eski
