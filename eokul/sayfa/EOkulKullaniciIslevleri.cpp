/*
 * Drives the e-Okul pages in the built-in browser: it logs in, opens a student by a search, and
 * reads that student's registry and family data into result fields. The data pages are opened by
 * address without a student number, so a search has to come first. Values come from form fields or
 * from script expressions that are polled until the page's request is answered. Waiting keeps the
 * event loop running and ends early when mCancelInternetConn is set. EOkulIslevleri gives out one
 * shared object, so each reading replaces the last, and after a failed one the old result may
 * still be there.
 */
#include "eokul/sayfa/EOkulKullaniciIslevleri.h"

#include "core/lib/ImzaliIndirme.h"

#include "platform/ui/Dialogs.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUrl>

namespace nuvri::eokul {

using browser::FieldKind;

namespace {

// A script text literal: JSON quoting is valid JavaScript.
QString jsMetni(const QString& metin)
{
    // The text is put in a one-element array and the outer brackets are cut off: a"b becomes
    // ["a\"b"] and then "a\"b", quotes included.
    const QByteArray dizi = QJsonDocument(QJsonArray{metin}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(dizi.mid(1, dizi.size() - 2));
}

}  // namespace

// Runs a nested event loop, so the page goes on loading and the user can press a button meanwhile.
// Code after a call must therefore expect that flags such as mCancelInternetConn have changed.
void SayfaBekle(int ms)
{
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

clsEOkulUserFunctions::clsEOkulUserFunctions(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita)
    : bakanlikSunuculari(BakanlikSunuculari())
    , eokul_(eokul)
    , harita_(harita)
{
}

// The address the browser itself reports, used to notice a redirect. Without a browser it is empty
// and matches no expected page.
QString clsEOkulUserFunctions::belgeAdresi() const
{
    return eokul_.webBrowser() ? eokul_.webBrowser()->LocationURL() : QString();
}

// Passes the value through a hidden input, which turns it into text: 5 becomes "5", null and
// undefined become empty. An expression that throws, such as a variable the page has not defined
// yet, also gives an empty text, which lets degerBekle poll it. The expression goes into the
// script unescaped, so it must be valid JavaScript written by the program.
QString clsEOkulUserFunctions::SayfaDegeriOku(const QString& ifade)
{
    browser::WebBrowser* tarayici = eokul_.webBrowser();
    if (!tarayici)
        return {};
    const QString betik = QStringLiteral(
        "(function(){try{var e=document.getElementById('VunekZARKU');"
        "if(!e){e=document.createElement('input');e.setAttribute('type','hidden');"
        "e.setAttribute('name','VunekZARKU');e.setAttribute('id','VunekZARKU');"
        "document.body.appendChild(e);}"
        "var v=(%1);e.value=(v===undefined||v===null)?'':v;return String(e.value);}"
        "catch(x){return '';}})()")
                              .arg(ifade);
    return tarayici->RunScript(betik).toString().trimmed();
}

// Tries up to MAX_WAIT_TIME times with 100 ms between tries. A value that is really empty cannot
// be told from one that has not arrived, so it costs the whole wait and returns empty, as a
// cancelled wait does.
QString clsEOkulUserFunctions::degerBekle(const QString& ifade)
{
    QString deger;
    for (int i = 0; i < MAX_WAIT_TIME && !eokul_.mCancelInternetConn; ++i) {
        deger = SayfaDegeriOku(ifade);
        if (!deger.isEmpty())
            break;
        SayfaBekle(100);
    }
    return deger;
}

// AjaxGonder belongs to the page. The name 'ReturngetVeri' comes back to the page's answer
// handler, and the handler installed by GetNufus_IO tests for exactly that name.
void clsEOkulUserFunctions::ajaxGonder()
{
    eokul_.ExecJS(QStringLiteral("AjaxGonder(['state'], ['-1'], '-1', 'getVeri', 'ReturngetVeri', 'json');"));
    eokul_.WaitUntilHTMLPageLoaded(false);
}

// The script has to run before the request, because it installs the handler that catches the
// answer; then the variable it fills is polled.
QString clsEOkulUserFunctions::KayitGetir(const QString& betik, const QString& ifade)
{
    SayfaGovdesiniGizle();
    eokul_.ExecJS(betik);
    ajaxGonder();
    return degerBekle(ifade);
}

// Only hides the body. The elements stay in the document, so fields and scripts can still be read.
void clsEOkulUserFunctions::SayfaGovdesiniGizle()
{
    eokul_.ExecJS(QStringLiteral("document.body.style.display = 'none';"));
}

void clsEOkulUserFunctions::TarayiciHazirla()
{
    // The engine needs no emulation settings (isWebBrowser_IE9 is always true here), so the
    // restart message of the old settings fix never shows.
    if (eokul_.webBrowser())
        eokul_.webBrowser()->ClearCache();
}

// Sets sonHata only when it refuses the address, so both logins clear it first; after a failure
// with sonHata empty, the cause was something else.
bool clsEOkulUserFunctions::girisSayfasiGuvenli(const QString& adres)
{
    if (BakanlikAdresiMi(adres, bakanlikSunuculari))
        return true;
    sonHata = YabanciGirisSayfasiMesaji(adres);
    return false;
}

// Logs in through MEBBİS, lets the user choose among the institutions offered, and succeeds only
// when the browser ends on the e-Okul main page. The address is checked twice: as the map gives
// it, before opening, and as the browser reports it, before typing.
bool clsEOkulUserFunctions::Login_FromMebbisPage(const QString& kullanici, const QString& sifre,
                                                 const QString& eokulMainPageURL)
{
    sonHata.clear();
    const QString girisAdresi = harita("webLoginURLMebbis");
    if (!girisSayfasiGuvenli(girisAdresi))
        return false;
    TarayiciHazirla();
    if (!eokul_.WebSayfasiAc(girisAdresi))
        return false;
    // The page may have sent us elsewhere; nothing is typed outside the ministry's hosts.
    if (!girisSayfasiGuvenli(belgeAdresi()))
        return false;
    eokul_.HTML_SetFormFieldValue(QStringLiteral("txtKullaniciAd"), kullanici, browser::kText);
    eokul_.HTML_SetFormFieldValue(QStringLiteral("txtSifre"), sifre, browser::kText);
    eokul_.HTML_SetFormFieldValue(QStringLiteral("btnGiris"), QString(), browser::kButton);
    eokul_.WaitUntilHTMLPageLoaded(false);

    // Each institution is an element whose title starts with "E-OKUL-". That prefix has 7
    // characters, so substring(7) leaves the institution's name, paired here with its link.
    const QVariant liste = eokul_.webBrowser()->RunScript(QStringLiteral(
        "(function(){var r=[];var t=document.getElementsByTagName('*');"
        "for(var i=0;i<t.length;i++){var b=t[i].getAttribute('title');"
        "if(b&&b.indexOf('E-OKUL-')===0)r.push([b.substring(7),t[i].getAttribute('href')||'']);}"
        "return JSON.stringify(r);})()"));
    QStringList adlar;
    QStringList adresler;
    const QJsonArray bulunan = QJsonDocument::fromJson(liste.toString().toUtf8()).array();
    for (const QJsonValue& oge : bulunan) {
        const QString ad = oge.toArray().at(0).toString();
        // A name found again is skipped, so the first link of each institution counts and the two
        // lists stay aligned.
        if (adlar.contains(ad))
            continue;
        adlar << ad;
        adresler << oge.toArray().at(1).toString();
    }
    if (adlar.isEmpty())
        return false;

    int secim = 0;
    if (adlar.size() > 1) {
        QString soru = QStringLiteral("Giriş yapılacak kurumu seçiniz\n\n");
        for (int i = 0; i < adlar.size(); ++i)
            soru += QStringLiteral("%1. %2\n").arg(i + 1).arg(adlar.at(i));
        const QString baslik = QStringLiteral("Kurum Seçimi");
        // The user sees numbers from 1, while secim counts from 0. A cancelled box, a text, or a
        // number out of range leaves secim at 0, the first institution.
        QString cevap = QStringLiteral("1");
        if (!ui::dialogs().input(soru, baslik, cevap))
            cevap.clear();
        bool sayi = false;
        const int n = cevap.trimmed().toInt(&sayi);
        if (sayi && n >= 1 && n <= adlar.size())
            secim = n - 1;
    }
    // The link may be relative, so it is completed with the address of the page it was found on.
    const QString secilen = QUrl(belgeAdresi()).resolved(QUrl(adresler.at(secim))).toString();
    if (!eokul_.WebSayfasiAc(secilen, QStringLiteral("https://")))
        return false;
    // When the link leads to another page, the main page is asked for once; the address reached
    // then decides.
    if (eokul_.mWURL != eokulMainPageURL)
        eokul_.WebSayfasiAc(eokulMainPageURL);
    return eokul_.mWURL == eokulMainPageURL;
}

// Does not open the login page itself: the captcha text belongs to the page already shown, and
// loading it again would bring a new one. EOkulGirisSayfasiAc has to come before.
bool clsEOkulUserFunctions::Login_FromEOkulPage(const QString& kullanici, const QString& sifre,
                                                const QString& captcha, const QString& eokulMainPageURL)
{
    sonHata.clear();
    TarayiciHazirla();
    const QString girisAdresi = harita("webLoginURLEOkul");
    // Both the address noted in eokul_ and the one the browser reports must fit before the
    // password is typed.
    if (eokul_.mWURL != girisAdresi || !girisSayfasiGuvenli(belgeAdresi()))
        return false;
    eokul_.HTML_SetFormFieldValue(QStringLiteral("txtKullaniciAd"), kullanici, browser::kText);
    eokul_.HTML_SetFormFieldValue(QStringLiteral("txtSifre"), sifre, browser::kText);
    eokul_.HTML_SetFormFieldValue(QStringLiteral("guvenlikKontrol"), captcha, browser::kText);
    eokul_.HTML_SetFormFieldValue(QStringLiteral("btnEokulGiris"), QString(), browser::kButton);
    eokul_.WaitUntilHTMLPageLoaded(false);
    if (eokul_.mWURL != eokulMainPageURL)
        eokul_.WebSayfasiAc(eokulMainPageURL);
    return eokul_.mWURL == eokulMainPageURL;
}

// Waits for an element that a script adds later, so there is no page load to wait for. It counts
// as present once it has a value that is not empty. The caller must have checked that there is a
// browser.
bool clsEOkulUserFunctions::ogeDegeriniBekle(const QString& id, int saniye)
{
    const QString betik = QStringLiteral(
                              "(function(){var e=document.getElementById(%1);"
                              "return !!(e&&e.value!==undefined&&String(e.value)!=='');})()")
                              .arg(jsMetni(id));
    const QDeadlineTimer son(saniye * 1000);
    while (!son.hasExpired() && !eokul_.mCancelInternetConn) {
        if (eokul_.webBrowser()->RunScript(betik).toBool())
            return true;
        SayfaBekle(100);
    }
    return false;
}

// Finds a high-school student by identity number or by school number and leaves the browser on
// that student's general page. The result is judged by the final address, not by the page's
// content.
bool clsEOkulUserFunctions::GetOgrenciFromEOkul_Lise(const QString& okulNo, const QString& tcKimlikNo,
                                                     bool isUseTCKimlikNo)
{
    if (!eokul_.webBrowser())
        return false;
    // The open button in the result list is named after both numbers: identity 111 and school
    // number 25 give "btnOpen_111@25". Both must therefore be right, even in a search by identity
    // number.
    const QString acButonu = QStringLiteral("btnOpen_") + tcKimlikNo.trimmed() + u'@' + okulNo.trimmed();
    const QString araSayfasi = harita("webLiseOgrenciAra_PageURL");
    eokul_.WebSayfasiAc(araSayfasi);
    // The search page gets a second try when the browser ends up elsewhere. If that fails too, the
    // cancel flag is set, which also stops later waits that look at it.
    if (belgeAdresi() != araSayfasi && (!eokul_.WebSayfasiAc(araSayfasi) || belgeAdresi() != araSayfasi)) {
        eokul_.mCancelInternetConn = true;
        return false;
    }
    eokul_.mNoClearWebCache = true;
    eokul_.mConnOk = false;
    if (isUseTCKimlikNo) {
        eokul_.HTML_SetFormFieldValue(harita("webLiseOgrenciAra_NumarayaTxt"), tcKimlikNo.trimmed(), browser::kText);
        eokul_.HTML_SetFormFieldValue(harita("webLiseOgrenciAra_Buton"), QString(), browser::kButton);
        // The result list is filled without a new page, so the button is polled, for at most 45
        // seconds, before it is pressed.
        if (!ogeDegeriniBekle(acButonu, 45)) {
            eokul_.mNoClearWebCache = false;
            return false;
        }
        eokul_.HTML_SetFormFieldValue(acButonu, QString(), browser::kButton);
        eokul_.WaitUntilHTMLPageLoaded(true);
        eokul_.mNoClearWebCache = false;
    } else {
        eokul_.HTML_SetFormFieldValue(harita("webLiseOgrenciAra_NumarayaTxt0"), okulNo.trimmed(), browser::kText);
        eokul_.HTML_SetFormFieldValue(harita("webLiseOgrenciAra_Buton0"), QString(), browser::kButton);
        eokul_.WaitUntilHTMLPageLoaded(true);
    }
    return belgeAdresi() == harita("webLiseOgrenciGenel_PageURL");
}

// The two unnamed numbers are not used: the page shows the student opened last. The script passed
// in has to make the page's answer available as `ogr`, with its parts joined by "@".
bool clsEOkulUserFunctions::GetNufus_Lise(const QString&, const QString&, const QString& txtJS_Text)
{
    if (!eokul_.webBrowser() || !eokul_.WebSayfasiAc(harita("webLiseOgrenciNufus_PageURL")))
        return false;
    eokul_.ExecJS(txtJS_Text);
    ajaxGonder();
    // A value without "@" is not a record; an empty one after a timeout is refused here as well.
    QString deger = degerBekle(QStringLiteral("ogr"));
    if (!deger.contains(u'@'))
        return false;
    // Blood group and religion are read from the page's lists and added at the end, so thirteen
    // parts from the script make the fifteen needed below.
    deger += u'@' + eokul_.HTML_GetFormFieldValue(QStringLiteral("kanGrubu"), browser::kSelectText);
    deger += u'@' + eokul_.HTML_GetFormFieldValue(QStringLiteral("din"), browser::kSelectText);
    QStringList p;
    MetniBol(deger, QStringLiteral("@"), p);
    if (p.size() < 15)
        return false;
    gEOkulNufus = {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7],
                   p[8], p[9], p[10], p[11], p[12], p[13], p[14]};
    return true;
}

// Shared by the mother and father pages of both school types. The person is collected in a local
// record and stored at the end, so when the page does not open, gEOkulVeli still holds the person
// read before and the return value must be checked.
bool clsEOkulUserFunctions::veliSayfasi(const QString& adres, bool baba, bool ajax)
{
    if (!eokul_.webBrowser() || !eokul_.WebSayfasiAc(adres))
        return false;
    if (ajax)
        ajaxGonder();
    SayfaGovdesiniGizle();
    // The father's page keeps its data in a list, of which the first entry is read; the mother's
    // page keeps a single object.
    const QString kok = baba ? QStringLiteral("app.veliBilgileri[0].") : QStringLiteral("app.veliBilgileri.");
    EOkulVeliBilgisi v;
    v.TcKimlikNo = SayfaDegeriOku(kok + QStringLiteral("tc"));
    v.Adi = SayfaDegeriOku(kok + QStringLiteral("ad"));
    v.Soyadi = SayfaDegeriOku(kok + QStringLiteral("soyad"));
    v.OgrenimDurumu = eokul_.HTML_GetFormFieldValue(QStringLiteral("ogrenimDurumu"), browser::kSelectText);
    v.Meslegi = eokul_.HTML_GetFormFieldValue(QStringLiteral("cmbMeslek"), browser::kSelectText);
    v.Eposta = SayfaDegeriOku(kok + QStringLiteral("eposta"));
    v.EvTel = SayfaDegeriOku(kok + QStringLiteral("evTel"));
    v.IsTel = SayfaDegeriOku(kok + QStringLiteral("isTel"));
    v.CepTel = SayfaDegeriOku(kok + QStringLiteral("cepTel"));
    gEOkulVeli = v;
    return true;
}

bool clsEOkulUserFunctions::GetAnne_Lise(const QString&, const QString&)
{
    return veliSayfasi(harita("webLiseOgrenciAnne_PageURL"), false);
}

bool clsEOkulUserFunctions::GetBaba_Lise(const QString&, const QString&)
{
    return veliSayfasi(harita("webLiseOgrenciBaba_PageURL"), true);
}

// Reads form fields instead of script values, and does not load the page again when it is already
// shown.
bool clsEOkulUserFunctions::GetVeli_Lise(const QString&, const QString&)
{
    if (!eokul_.webBrowser())
        return false;
    const QString adres = harita("webLiseOgrenciVeli_PageURL");
    if (belgeAdresi() != adres && !eokul_.WebSayfasiAc(adres))
        return false;
    // The field names are taken from the mother's entries of the page map, so changing those
    // entries changes this reading too.
    auto metin = [&](const char* anahtar) {
        return eokul_.HTML_GetFormFieldValue(harita(anahtar), browser::kText).trimmed();
    };
    auto secili = [&](const char* anahtar) {
        return eokul_.HTML_GetFormFieldValue(harita(anahtar), browser::kSelectText).trimmed();
    };
    gEOkulVeli = {metin("webLiseOgrenciAnne_TcKimlikNo"), metin("webLiseOgrenciAnne_Adi"),
                  metin("webLiseOgrenciAnne_Soyadi"),     secili("webLiseOgrenciAnne_OgrenimDurumu"),
                  secili("webLiseOgrenciAnne_Meslegi"),   metin("webLiseOgrenciAnne_Email"),
                  metin("webLiseOgrenciAnne_EvTel"),      metin("webLiseOgrenciAnne_Is"),
                  metin("webLiseOgrenciAnne_Cep")};
    return true;
}

// The reading itself is done by the yakinOkuyucu callback, which must be set beforehand. The
// remembered state is cleared first, so after a failure isYakinVeli answers false and not for the
// relative read before.
bool clsEOkulUserFunctions::GetYakin_Lise(const QString& yakinlik)
{
    m_sonYakin.clear();
    m_yakinVelisi.clear();
    if (yakinlik != u"Anne" && yakinlik != u"Baba" && yakinlik != u"Veli")
        return false;
    QString velisi;
    if (!yakinOkuyucu || !yakinOkuyucu(yakinlik, velisi))
        return false;
    m_sonYakin = yakinlik;
    m_yakinVelisi = velisi.trimmed();
    return true;
}

// Tells whether the relative read last is also the guardian: after "Anne", a guardian text of
// "Annesi" gives true and "Babası" gives false. "Veli" is true by itself. The comparison is exact
// in case.
bool clsEOkulUserFunctions::isYakinVeli() const
{
    if (m_sonYakin == u"Veli")
        return true;
    if (m_sonYakin == u"Anne")
        return m_yakinVelisi == u"Anne" || m_yakinVelisi == u"Annesi";
    if (m_sonYakin == u"Baba")
        return m_yakinVelisi == u"Baba" || m_yakinVelisi == u"Babası";
    return false;
}

// The paths start with "/", so only the scheme and host of the main page's address are kept. The
// preschool path is used when isAnaOkulu is set and one is given; ilkOgretim may be null only in
// that case.
QString clsEOkulUserFunctions::ilkOgretimSayfasi(const char* ilkOgretim, const char* okulOncesi) const
{
    const QString yol = QString::fromLatin1(isAnaOkulu && okulOncesi ? okulOncesi : ilkOgretim);
    return QUrl(harita("webMainPageURL")).resolved(QUrl(yol)).toString();
}

// Searches by school number; the second number is not used. The expected page has no preschool
// path here, so the primary-school address is compared even when isAnaOkulu is set.
bool clsEOkulUserFunctions::GetOgrenciFromEOkul_IO(const QString& okulNo, const QString&)
{
    if (!eokul_.webBrowser() || !eokul_.WebSayfasiAc(harita("webOgrenciAra_PageURL")))
        return false;
    eokul_.mNoClearWebCache = true;
    eokul_.mConnOk = false;
    eokul_.HTML_SetFormFieldValue(harita("webOgrenciAra_NumarayaTxt"), okulNo.trimmed(), browser::kText);
    eokul_.HTML_SetFormFieldValue(harita("webOgrenciAra_Buton"), QString(), browser::kButton);
    eokul_.WaitUntilHTMLPageLoaded(true);
    return belgeAdresi() == ilkOgretimSayfasi("/IlkOgretim/OGR/IOG02001.aspx", nullptr);
}

// Fills gEOkulNufus from the page's own data request. The page is reused when it is already shown,
// and gEOkulNufus changes only after a complete record has arrived.
bool clsEOkulUserFunctions::GetNufus_IO()
{
    if (!eokul_.webBrowser())
        return false;
    const QString sayfa = ilkOgretimSayfasi("/IlkOgretim/OGR/iog02003.aspx", "/OkulOncesi/OGR/AOG02003.aspx");
    if (belgeAdresi() != sayfa && !eokul_.WebSayfasiAc(sayfa))
        return false;
    // The page's answer handler, wrapped: the first record of the 'getVeri' answer lands in
    // `maogr`; other answers keep the page's own handling. Written with single quotes, which
    // are turned into double quotes before it runs.
    QString betik = QStringLiteral(
        "var maogr='';"
        "(function(){var onceki=window.ReturnRecord;"
        "window.ReturnRecord=function(msg, funcparameter) {"
        "if(funcparameter==='ReturngetVeri'){var r=(msg&&msg.length!==undefined)?msg[0]:msg;"
        "if(r){maogr=[r.anneAdi,r.babaAdi,r.nufusIl,r.nufusIlce,r.siraNo,r.mahalle,r.dogumYeri,r.ciltNo,"
        "r.aileSiraNo,r.dogumTarihi,'',r.cinsiyet,r.uyruk,r.kanGrubu,r.dini]"
        ".map(function(x){return (x===undefined||x===null)?'':String(x);}).join('@');}return;}"
        "if(onceki)return onceki(msg, funcparameter);};})();");
    // The replacement hits every single quote, so the script above must not use one inside a text.
    betik.replace(u'\'', u'"');
    const QString deger = KayitGetir(betik, QStringLiteral("maogr"));
    QStringList p;
    // Thirteen parts are needed because p[12] is the highest one used below. Without a record
    // maogr stays empty, has no "@" and fails here.
    if (!MetniBol(deger, QStringLiteral("@"), p) || p.size() < 13)
        return false;
    // The page's order: the registry line number comes fifth, the marital status is not given.
    gEOkulNufus = {p[0], p[1], p[2], p[3], p[5], p[6], p[7], p[8], p[4], p[9], p[10], p[11], p[12], {}, {}};
    // The last two places were left empty above: blood group and religion are taken from the texts
    // chosen in the page's lists, not from the answer.
    EOkulNufusBilgisi& n = gEOkulNufus;
    n.KanGrubu = eokul_.HTML_GetFormFieldValue(QStringLiteral("kanGrubu"), browser::kSelectText);
    n.Dini = eokul_.HTML_GetFormFieldValue(QStringLiteral("din"), browser::kSelectText);
    return true;
}

// In a preschool the address is built from the fixed path; otherwise it comes from the page map.
QString clsEOkulUserFunctions::ilkOgretimVeliAdresi(const char* anahtar, const char* okulOncesi) const
{
    return isAnaOkulu ? ilkOgretimSayfasi(nullptr, okulOncesi) : harita(anahtar);
}

// The last argument leaves out the data request, so the values the page has after loading are
// read.
bool clsEOkulUserFunctions::GetAnne_IO()
{
    return veliSayfasi(ilkOgretimVeliAdresi("webOgrenciAnne_PageURL", "/OkulOncesi/OGR/AOG02006.aspx"), false, false);
}

bool clsEOkulUserFunctions::GetBaba_IO()
{
    return veliSayfasi(ilkOgretimVeliAdresi("webOgrenciBaba_PageURL", "/OkulOncesi/OGR/AOG02005.aspx"), true, false);
}

// Only opens the page and hides its body. It does not fill gEOkulVeli, so true means no more than
// that the page opened.
bool clsEOkulUserFunctions::GetVeli_IO()
{
    const QString adres = ilkOgretimVeliAdresi("webOgrenciVeli_PageURL", "/OkulOncesi/OGR/AOG02004.aspx");
    if (!eokul_.webBrowser() || !eokul_.WebSayfasiAc(adres))
        return false;
    SayfaGovdesiniGizle();
    return true;
}

// Reads a page table into rows. columnStr says which table column fills each field, in the order
// Deger1, Adi, Soyadi, Numara, Deger5. With "2,3,4,1" the number comes from column 1, and Deger5
// stays empty because no fifth column is named.
void clsEOkulUserFunctions::HTML_GetOgrenciArrayFromTable(const QString& tabloId, const QString& columnStr,
                                                          bool isSplitOgrAdiSoyadi)
{
    // Starts with one blank row, so the data rows begin at index 1 and a list of size 1 means that
    // nothing was read.
    gEOkulOgrenciTablosu = {EOkulTabloSatiri{}};
    if (!eokul_.webBrowser())
        return;
    const int satirlar = eokul_.HTML_GetTableRowCount(tabloId);
    if (satirlar <= 0)
        return;
    QList<int> sutunlar;
    // An entry that is not a number counts as column 0.
    for (const QString& s : columnStr.split(u','))
        sutunlar << s.trimmed().toInt();
    // Row 0 is skipped as the heading.
    for (int r = 1; r < satirlar; ++r) {
        EOkulTabloSatiri satir;
        auto hucre = [&](int sira) {
            return sira < sutunlar.size() ? eokul_.HTML_GetTableCellValue(tabloId, r, sutunlar.at(sira)) : QString();
        };
        satir.Deger1 = hucre(0);
        satir.Adi = hucre(1);
        satir.Soyadi = hucre(2);
        // A cell that is not a number gives 0, and a fraction is cut off.
        satir.Numara = static_cast<qint64>(hucre(3).trimmed().toDouble());
        satir.Deger5 = hucre(4);
        // For tables with the whole name in one cell: the name is read into Adi and then divided,
        // which replaces whatever was read into Soyadi.
        if (isSplitOgrAdiSoyadi) {
            const auto [ad, soyad] = AdSoyadAyir(satir.Adi);
            satir.Adi = ad;
            satir.Soyadi = soyad;
        }
        gEOkulOgrenciTablosu << satir;
    }
}

// An empty text stays empty, while a text that matches none of the three names becomes "4". The
// comparison is exact, including case and Turkish letters.
QString clsEOkulUserFunctions::SET_Kls_Din(const QString& din)
{
    if (din.isEmpty())
        return {};
    if (din == u"İslam")
        return QStringLiteral("1");
    if (din == u"Hıristiyan")
        return QStringLiteral("2");
    if (din == u"Musevi")
        return QStringLiteral("3");
    return QStringLiteral("4");
}

// The code is the place in the list counted from 1, so the order must not change: "B Rh(-)" is at
// index 3 and gives "4". A text written differently gives an empty code.
QString clsEOkulUserFunctions::SET_Kls_KanGrubu(const QString& grup)
{
    static const QStringList gruplar = {QStringLiteral("A Rh(+)"),  QStringLiteral("A Rh(-)"),
                                        QStringLiteral("B Rh(+)"),  QStringLiteral("B Rh(-)"),
                                        QStringLiteral("AB Rh(+)"), QStringLiteral("AB Rh(-)"),
                                        QStringLiteral("0 Rh(+)"),  QStringLiteral("0 Rh(-)")};
    const int sira = DizideBul(gruplar, grup);
    return sira < 0 ? QString() : QString::number(sira + 1);
}

// The last word is taken as the surname: "A B C" gives "A B" and "C". A single word counts as the
// first name, and repeated spaces do not matter.
QPair<QString, QString> clsEOkulUserFunctions::AdSoyadAyir(const QString& adSoyad)
{
    QStringList kelimeler = adSoyad.simplified().split(u' ', Qt::SkipEmptyParts);
    if (kelimeler.isEmpty())
        return {};
    if (kelimeler.size() == 1)
        return {kelimeler.first(), QString()};
    const QString soyad = kelimeler.takeLast();
    return {kelimeler.join(u' '), soyad};
}

// Without the separator it returns false and leaves `parcalar` as it was. Empty parts are kept, so
// "a@@b" gives three parts and each value stays at its place, which the readers above depend on.
bool clsEOkulUserFunctions::MetniBol(const QString& metin, const QString& ayirac, QStringList& parcalar)
{
    if (!metin.contains(ayirac))
        return false;
    parcalar = metin.split(ayirac);
    for (QString& p : parcalar)
        p = p.trimmed();
    return true;
}

// An empty text is never found, even when the list has an empty entry.
int clsEOkulUserFunctions::DizideBul(const QStringList& dizi, const QString& metin)
{
    return metin.isEmpty() ? -1 : static_cast<int>(dizi.indexOf(metin));
}

// The key for script signatures is the same setting as the download key, so changing it affects
// both.
void EOkulTarayiciAyarla(browser::clsEOkul& eokul)
{
    eokul.mEOkulSunucusu = UreticiAyari(EOkulSunucusuAyari());
    eokul.mBetikAnahtari = UreticiAyari(IndirmeAnahtariAyari()).toLatin1();
}

bool EOkulGirisSayfasiAc(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita)
{
    const QString adres = harita.deger(QStringLiteral("webLoginURLEOkul"));
    // Checked before the browser goes there. The host list is that of the shared object, also when
    // another clsEOkul is passed in.
    if (!BakanlikAdresiMi(adres, EOkulIslevleri().bakanlikSunuculari)) {
        ui::messageBox(YabanciGirisSayfasiMesaji(adres), ui::Buttons::Ok, ui::Icon::Critical);
        return false;
    }
    eokul.WebConn(adres);
    const QString resim = QStringLiteral("theme/able/assets/images/butonsol.png");
    // This image serves as proof that the login page really loaded; an error page would not have
    // it.
    if (eokul.HTML_GetObject(resim, browser::kImage).isEmpty()) {
        ui::messageBox(QStringLiteral("E-Okul Giriş sayfasına bağlanılamadı."), ui::Buttons::Ok, ui::Icon::Critical);
        return false;
    }
    eokul.HTML_SetFormFieldTitle(resim, QString(), browser::kImage);
    return true;
}

namespace {

// Runs the named scripts of the map's script folder in turn, each only when its signature is
// verified; "AlanKontrol.js" piece by piece before each "function". False at the first that
// does not run, or when the map names no folder.
bool betikleriCalistir(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita,
                       std::initializer_list<const char*> adlar)
{
    // Folder and file name are simply joined, so the map's value has to end with its separator.
    const QString klasor = harita.deger(QStringLiteral("webEOkulUrl2"));
    if (klasor.isEmpty())
        return false;
    for (const char* ad : adlar) {
        const QString dosya = QString::fromLatin1(ad);
        const QString bolen = dosya == u"AlanKontrol.js" ? QStringLiteral("function") : QString();
        if (!eokul.ExecJSFile(klasor + dosya, bolen))
            return false;
    }
    return true;
}

}  // namespace

// The order is part of the call, since the scripts run one after another in the same page. When
// one fails, those before it have already run and stay in effect.
bool EOkulDestekBetikleri(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita)
{
    return betikleriCalistir(eokul, harita, {"AlanKontrol.js", "logineokul.js", "eokullib.js"});
}

// Runs eokullib.js first, unlike EOkulDestekBetikleri, where it comes last.
bool EOkulYakinBetikleri(browser::clsEOkul& eokul, const EOkulSayfaHaritasi& harita)
{
    return betikleriCalistir(eokul, harita, {"eokullib.js", "AlanKontrol.js", "JsLoad.js", "mvue.js"});
}

clsEOkulUserFunctions& EOkulIslevleri()
{
    // Made at the first call and kept until the program ends. Settings such as isAnaOkulu and
    // yakinOkuyucu therefore stay in force for all callers until someone changes them.
    static clsEOkulUserFunctions islevler(browser::EOkul(), EOkulGenelHarita());
    return islevler;
}

}  // namespace nuvri::eokul
