/*
 * Drives SGK's pages in a browser the caller supplies: it opens a page, types the student's data,
 * presses the page's buttons and waits after each press. The entry and exit steps look the person
 * up first and fill the form only if the page then shows the TC number. The outcome goes back as
 * an AdimSonucu, so the calling window decides about messages and marking. Nothing is kept between
 * calls.
 */
#include "jobnotice/tektek/SgkSayfaAdimlari.h"

#include "platform/browser/WebBrowser.h"
#include "platform/ui/Dialogs.h"

#include <optional>

namespace nuvri::tektek {

namespace {

// Here Dolduruldu only means that the wanted page is open, which callers take as leave to go on.
// The address must match exactly, so a redirect counts as BaskaSayfa even though it loaded.
AdimSonucu git(browser::WebBrowser& web, const QString& adres)
{
    web.Navigate(QUrl(adres));
    web.WaitUntilNotBusy();
    if (!web.LastLoadOk())
        return AdimSonucu::Yuklenemedi;
    return web.LocationURL() == adres ? AdimSonucu::Dolduruldu : AdimSonucu::BaskaSayfa;
}

// Fields are set in the order of the list, with a single wait after the last one.
void doldur(browser::WebBrowser& web, const QList<SayfaAlani>& alanlar)
{
    for (const SayfaAlani& a : alanlar)
        web.SetFieldValue(a.ad, a.deger, a.tur);
    web.WaitUntilNotBusy();
}

}  // namespace

// Takes two presses: button1 looks the person up, then button2 or button3 opens the form. Each
// wait is needed because the next line examines the page that the press brought.
AdimSonucu IseGirisFormunuDoldur(browser::WebBrowser& web, const QString& sgk, const TekTekListeSatiri& satir,
                                 const BildirimPencereDegerleri& pencere)
{
    const QString tc = satir.hucre(3);
    if (const AdimSonucu s = git(web, sgk + sayfa::IseGiris); s != AdimSonucu::Dolduruldu)
        return s;
    // Drops the first three characters of the cell and trims the rest, so "AB-CDE" selects "CDE".
    web.SetFieldValue(QStringLiteral("cmb_uyruk"), satir.hucre(21).mid(3).trimmed(), browser::kSelect);
    web.SetFieldValue(QStringLiteral("tckno"), tc, browser::kText);
    web.SetFieldValue(QStringLiteral("button1"), QString(), browser::kButton);
    web.WaitUntilNotBusy();
    if (!web.BodyText().contains(tc))
        return AdimSonucu::KisiYok;
    // The page itself tells the case: if button2 exists it is a first registration, so jobid
    // becomes ilktescil and button2 is pressed; otherwise it is tekrarTescil with button3. jobid
    // has to be set before the press.
    const bool ilk = web.HasElement(QStringLiteral("button2"), browser::kText);
    web.SetFieldValue(QStringLiteral("jobid"), ilk ? QStringLiteral("ilktescil") : QStringLiteral("tekrarTescil"),
                      browser::kText);
    web.SetFieldValue(ilk ? QStringLiteral("button2") : QStringLiteral("button3"), QString(), browser::kButton);
    web.WaitUntilNotBusy();
    // The form comes in two layouts, told apart by the name of their day field; the layout found
    // decides which fields GirisFormuAlanlari returns.
    std::optional<GirisFormu> form;
    if (web.HasElement(QStringLiteral("tx_TekIsGirTarGG"), browser::kText))
        form = GirisFormu::Tek;
    else if (web.HasElement(QStringLiteral("tx_IsGirTarGG"), browser::kText))
        form = GirisFormu::Eski;
    if (form)
        doldur(web, GirisFormuAlanlari(*form, satir, pencere));
    return AdimSonucu::Dolduruldu;
}

AdimSonucu IstenAyrilisFormunuDoldur(browser::WebBrowser& web, const QString& sgk, const TekTekListeSatiri& satir,
                                     const BildirimPencereDegerleri& pencere, const QString& meslekAciklamasi)
{
    const QString tc = satir.hucre(3);
    const QString cikis = satir.hucre(7);
    if (const AdimSonucu s = git(web, sgk + sayfa::IstenAyrilis); s != AdimSonucu::Dolduruldu)
        return s;
    web.SetFieldValue(QStringLiteral("tckno"), tc, browser::kText);
    // The date is cut by position: "15.06.2024" gives "15", "06" and "2024". It must have
    // two-digit days and months with one separator after each.
    web.SetFieldValue(QStringLiteral("tx_TekIsCikTarGG"), cikis.mid(0, 2), browser::kText);
    web.SetFieldValue(QStringLiteral("tx_TekIsCikTarAA"), cikis.mid(3, 2), browser::kText);
    web.SetFieldValue(QStringLiteral("tx_TekIsCikTarYY"), cikis.mid(6, 4), browser::kText);
    web.SetFieldValue(QStringLiteral("button1"), QString(), browser::kButton);
    web.WaitUntilNotBusy();
    if (!web.BodyText().contains(tc))
        return AdimSonucu::KisiYok;
    doldur(web, CikisFormuAlanlari(satir, pencere, meslekAciklamasi));
    return AdimSonucu::Dolduruldu;
}

// Dolduruldu means the answer was read, not that a record exists; that is in `sonuc`. `sonuc` is
// emptied first, so a failed load leaves no earlier result, and `metin` may be null.
AdimSonucu SorguSayfasiniOku(browser::WebBrowser& web, const QString& sgk, bool giris, const QString& tc, KontrolSonucu& sonuc,
                             QString* metin)
{
    sonuc = {};
    // The query page's address carries its query; the browser reports it as asked.
    web.Navigate(QUrl(sgk + (giris ? sayfa::GirisSorgu : sayfa::CikisSorgu)));
    web.WaitUntilNotBusy();
    if (!web.LastLoadOk())
        return AdimSonucu::Yuklenemedi;
    web.SetFieldValue(QStringLiteral("kimlikno"), tc, browser::kText);
    web.SetFieldValue(QStringLiteral("sorgulabtn"), QString(), browser::kButton);
    web.WaitUntilNotBusy();
    const QString sayfaMetni = web.OuterText();
    if (metin)
        *metin = sayfaMetni;
    // The limit on the lines read depends on the page: 28 for the entry query, 33 for the exit
    // query.
    sonuc = KontrolSonucunuOku(sayfaMetni, giris ? 28 : 33);
    return AdimSonucu::Dolduruldu;
}

// One shared text, so the window and the check frame report a lost connection in the same words.
void SgkBaglantiHatasiGoster()
{
    ui::messageBox(QStringLiteral("Program İle SGK E-Bildirge Bağlantısı Kurulamıyor.\r\n"
                                  "Programı Kapatıp Yeniden Başlatmanız Gerekmektedir."),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Açıklama"));
}

}  // namespace nuvri::tektek
