// The routines that know individual e-Okul and MEBBİS pages: the MEBBİS and e-Okul logins, a
// student opened by identity or school number, the civil registry and parent pages, a student
// table read into rows. They work on the page of the shared browser object and leave their
// results in the records below, which the windows read right after the call.
//
// Page addresses and element ids come from the page map. The login pages are filled only at
// https addresses on the ministry's hosts; a map that places them elsewhere gets nothing typed.
#pragma once

#include "eokul/sayfa/EOkulSayfaHaritasi.h"
#include "platform/browser/clsEOkul.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri::eokul {

struct EOkulVeliBilgisi {
    QString TcKimlikNo, Adi, Soyadi, OgrenimDurumu, Meslegi, Eposta, EvTel, IsTel, CepTel;
};

struct EOkulNufusBilgisi {
    QString AnneAdi, BabaAdi, NufusIl, NufusIlce, Mahalle, DogumYeri, CiltNo, AileSiraNo, SiraNo,
        DogumTarihi, MedeniHali, Cinsiyet, Uyruk, KanGrubu, Dini;
};

struct EOkulTabloSatiri {
    QString Deger1, Adi, Soyadi;
    qint64 Numara = 0;
    QString Deger5;
};

class clsEOkulUserFunctions {
public:
    clsEOkulUserFunctions(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita);

    // Tries when a value is polled out of the page, 100 ms apart.
    int MAX_WAIT_TIME = 45;
    // Selects the preschool pages in the primary-school routines; nothing in the program sets it.
    bool isAnaOkulu = false;
    // The ministry's hosts; the setting's list unless a caller sets another.
    QStringList bakanlikSunuculari;
    // The reason of the last failed login, for the window's message ("" when none is known).
    QString sonHata;

    EOkulVeliBilgisi gEOkulVeli;
    EOkulNufusBilgisi gEOkulNufus;
    // Element 0 stays empty; a table's rows start at 1.
    QList<EOkulTabloSatiri> gEOkulOgrenciTablosu{EOkulTabloSatiri{}};

    bool Login_FromMebbisPage(const QString& kullanici, const QString& sifre, const QString& eokulMainPageURL);
    bool Login_FromEOkulPage(const QString& kullanici, const QString& sifre, const QString& captcha,
                             const QString& eokulMainPageURL);
    bool GetOgrenciFromEOkul_Lise(const QString& okulNo, const QString& tcKimlikNo, bool isUseTCKimlikNo);
    bool GetNufus_Lise(const QString& okulNo, const QString& tcKimlikNo, const QString& txtJS_Text);
    bool GetAnne_Lise(const QString& okulNo, const QString& tcKimlikNo);
    bool GetBaba_Lise(const QString& okulNo, const QString& tcKimlikNo);
    bool GetVeli_Lise(const QString& okulNo, const QString& tcKimlikNo);

    // The primary-school pages (the preschool ones with isAnaOkulu). The student's general and
    // civil registry pages lie at fixed paths of the e-Okul host (the host of webMainPageURL).
    bool GetOgrenciFromEOkul_IO(const QString& okulNo, const QString& tcKimlikNo);
    bool GetNufus_IO();
    bool GetAnne_IO();
    bool GetBaba_IO();
    // Opens the guardian page and hides it; it reads nothing.
    bool GetVeli_IO();

    // The relatives hooks of the student window's relatives step. `yakinOkuyucu` reads one
    // relative ("Anne", "Baba" or "Veli") of the student being worked on into gEOkulVeli and
    // gives who the student's guardian is as the student's general page names it; the window
    // sets it for its step. GetYakin_Lise reads through it (false for another relationship, or
    // when nothing was read); isYakinVeli tells whether the relative read last is the guardian
    // that value names.
    std::function<bool(const QString& yakinlik, QString& velisi)> yakinOkuyucu;
    bool GetYakin_Lise(const QString& yakinlik);
    bool isYakinVeli() const;
    static bool GetYakin_MebAjandaKey(const QString& anahtar) { return !anahtar.isEmpty(); }
    void HTML_GetOgrenciArrayFromTable(const QString& tabloId, const QString& columnStr,
                                       bool isSplitOgrAdiSoyadi);

    static QString SET_Kls_Din(const QString& din);
    static QString SET_Kls_KanGrubu(const QString& grup);
    // "Ali  Veli Can" → {"Ali Veli", "Can"}.
    static QPair<QString, QString> AdSoyadAyir(const QString& adSoyad);
    static bool MetniBol(const QString& metin, const QString& ayirac, QStringList& parcalar);
    static int DizideBul(const QStringList& dizi, const QString& metin);

    // The value of a script expression of the page, through the hidden input "VunekZARKU"
    // (added once); "" on any error.
    QString SayfaDegeriOku(const QString& ifade);
    QString KayitGetir(const QString& betik, const QString& ifade);

private:
    QString harita(const char* anahtar) const { return harita_.deger(QString::fromLatin1(anahtar)); }
    QString belgeAdresi() const;
    QString degerBekle(const QString& ifade);
    bool ogeDegeriniBekle(const QString& id, int saniye);
    bool veliSayfasi(const QString& adres, bool baba, bool ajax = true);
    // A page of the e-Okul host by its path (primary school or, with isAnaOkulu, preschool).
    QString ilkOgretimSayfasi(const char* ilkOgretim, const char* okulOncesi) const;
    // A parent page: the map's entry, or with isAnaOkulu the preschool page at its path.
    QString ilkOgretimVeliAdresi(const char* anahtar, const char* okulOncesi) const;
    bool girisSayfasiGuvenli(const QString& adres);
    void SayfaGovdesiniGizle();
    void TarayiciHazirla();
    void ajaxGonder();

    browser::clsEOkul& eokul_;
    const EOkulSayfaHaritasi& harita_;
    QString m_sonYakin;    // the relationship GetYakin_Lise read last
    QString m_yakinVelisi; // who the guardian is, as read with it
};

// The routines of the shared browser object, over the program's page map.
clsEOkulUserFunctions& EOkulIslevleri();

// A pause of that many milliseconds during which the windows stay responsive.
void SayfaBekle(int ms);

// Gives the shared browser object what the program's settings say of e-Okul: the e-Okul server
// for its lost-connection check and the downloads' key for the support scripts.
void EOkulTarayiciAyarla(browser::clsEOkul& eokul);
// Opens the e-Okul login page (only at a ministry host) and clicks its login picture. False,
// after saying why, when the page is elsewhere or shows no such picture.
bool EOkulGirisSayfasiAc(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita);
// Runs the ministry's support scripts of the login page in turn ("AlanKontrol.js" piece by
// piece before each "function", "logineokul.js", "eokullib.js"), each only when its signature
// is verified; stops at the first that does not run. Nothing when the map names no script folder.
bool EOkulDestekBetikleri(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita);
// The scripts of the relatives page in the same way: "eokullib.js", "AlanKontrol.js",
// "JsLoad.js", "mvue.js".
bool EOkulYakinBetikleri(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita);

}  // namespace nuvri::eokul
