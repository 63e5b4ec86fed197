// The main window's menu bar of tools and the actions of its toolbar and link labels.
#include "core/startup/ANA_FORM.h"
#include "core/startup/MenuCalistir.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/ImzaliIndirme.h"
#include "core/pickers/KullanimHaritasi.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/VersiyonNotlari.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>
#include <QUrlQuery>

namespace nuvri {

namespace {

// Adds an item to the menu and gives it an object name, so code can find it by a name that stays
// the same when the caption changes. The menu owns the returned action; the caller connects or
// disables it but must not delete it.
QAction* eylem(QMenu* menu, const QString& ad, const QString& yazi)
{
    QAction* a = menu->addAction(yazi);
    a->setObjectName(ad);
    return a;
}

// A window some later part of the program registers, shown modally without a rights lookup.
void kayitliPencereyiGoster(const QString& ad, QWidget* sahip)
{
    // The window is asked for anew on each call. A null result ends the matter without a message,
    // so a name with no window behind it does nothing here.
    if (QWidget* pencere = PencereOlustur(ad, sahip))
        MenuPenceresiniGoster(pencere, true);
}

}  // namespace

// The order decides which panel wins: on a machine with both GNOME and KDE the GNOME entry comes
// first. Each entry pairs a program with its arguments; time-admin opens its panel without one.
QList<MasaustuAraci> TarihSaatAraclari()
{
    return {{QStringLiteral("gnome-control-center"), {QStringLiteral("datetime")}},
            {QStringLiteral("kcmshell5"), {QStringLiteral("kcm_clock")}},
            {QStringLiteral("time-admin"), {}}};
}

QList<MasaustuAraci> BolgeselAyarAraclari()
{
    return {{QStringLiteral("gnome-control-center"), {QStringLiteral("region")}},
            {QStringLiteral("kcmshell5"), {QStringLiteral("kcm_formats")}}};
}

// Builds the menu bar. The enabled states of the restore, update and mail items are worked out
// once, while this runs, so their windows and the update question must be registered before it for
// those items to come up enabled. The handlers read the session when clicked, not now, and so
// follow a later change of the data folder.
void ANA_FORM::menuCubugu()
{
    QMenuBar* cubuk = menuBar();

    // This entry sits on the bar itself without a submenu, so a click on it triggers the action
    // directly.
    QAction* kemru = cubuk->addAction(QStringLiteral("&KEMRU"));
    kemru->setObjectName(QStringLiteral("menu_kemrumenu"));
    connect(kemru, &QAction::triggered, this, [] {
        // The maker's launcher, when the installation has one; nothing otherwise.
        const QString yol = DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("kemru"));
        // isExecutable is also false for a file that does not exist, so this one test covers both
        // a missing launcher and one without execute permission.
        if (QFileInfo(yol).isExecutable())
            ProgramBaslat(yol, {}, oturum().gProgramYolu);
    });

    QMenu* ozel = cubuk->addMenu(QStringLiteral("&Özel İşlemler"));
    ozel->setObjectName(QStringLiteral("m_ozel"));

    QAction* geriYukle = eylem(ozel, QStringLiteral("m_geriyukle"), QStringLiteral("Yedekleri Geri Yükle"));
    geriYukle->setEnabled(PencereKayitliMi(QStringLiteral("frmyedekac")));
    connect(geriYukle, &QAction::triggered, this, [this] { kayitliPencereyiGoster(QStringLiteral("frmyedekac"), this); });

    QAction* guncelle = eylem(ozel, QStringLiteral("menu_internet"), QStringLiteral("Versiyon Güncelle(INTERNET'ten)"));
    guncelle->setEnabled(GuncellemeSorusuKayitli());
    connect(guncelle, &QAction::triggered, this, [] { GuncellemeSorusunuSor(); });

    QAction* gezgin = eylem(ozel, QStringLiteral("menu_gezgin"), QStringLiteral("Windows Gezgini"));
    // Hands over a folder path, not a web address: the same helper serves folders, local files and
    // links in this file.
    connect(gezgin, &QAction::triggered, this, [] { Gotoweb(oturum().gProgramYolu); });

    // The desktop's office programs; a machine without them starts nothing and says nothing.
    connect(eylem(ozel, QStringLiteral("menu_word"), QStringLiteral("MS-&WORD")), &QAction::triggered, this,
            [] { WordAc(); });
    connect(eylem(ozel, QStringLiteral("menu_excel"), QStringLiteral("E&XCEL")), &QAction::triggered, this,
            [] { ExcelAc(); });

    QAction* komut = eylem(ozel, QStringLiteral("menu_dos"), QStringLiteral("MS-&DOS Komut Sistemi"));
    connect(komut, &QAction::triggered, this, [] {
        // The desktop's terminal in the data folder.
        ProgramBaslat(QStringLiteral("x-terminal-emulator"), {}, oturum().gProgramYolu);
    });
    QAction* yazici = eylem(ozel, QStringLiteral("menu_yazici"), QStringLiteral("Yazıcı &Ekle"));
    connect(yazici, &QAction::triggered, this,
            [] { ProgramBaslat(QStringLiteral("system-config-printer")); });
    // The desktop's own settings panels (GNOME, KDE, the others' tools), the first found.
    connect(eylem(ozel, QStringLiteral("menu_tarih"), QStringLiteral("Tarih ve Saat")), &QAction::triggered, this,
            [] { IlkBulunaniBaslat(TarihSaatAraclari()); });
    connect(eylem(ozel, QStringLiteral("menu_bolgesel"), QStringLiteral("Bölgesel Ayar&lar")), &QAction::triggered,
            this, [] { IlkBulunaniBaslat(BolgeselAyarAraclari()); });

    // Read here only for the caption and the enabled state: with an address set, the address
    // itself is the caption, otherwise a general text stands on a disabled item. The click reads
    // the setting again in AracCalistir.
    const QString web = UreticiAyari(QStringLiteral("WebAdresi"));
    QAction* site = eylem(ozel, QStringLiteral("menu_comtr"), web.isEmpty() ? QStringLiteral("Web Sitesi") : web);
    site->setEnabled(!web.isEmpty());
    // Goes through the dispatcher, so the menu item and the link label named LINK_1 share one way
    // of opening the site.
    connect(site, &QAction::triggered, this, [this] { AracCalistir(QStringLiteral("LINK_1")); });

    QAction* posta = eylem(ozel, QStringLiteral("menu_mail"), QStringLiteral("E-&MAİL"));
    posta->setEnabled(PencereKayitliMi(QStringLiteral("Frm_Email")));
    connect(posta, &QAction::triggered, this, [this] { kayitliPencereyiGoster(QStringLiteral("Frm_Email"), this); });

    QAction* ag = eylem(ozel, QStringLiteral("menu_ag"), QStringLiteral("Ağ İzleyicisi"));
    connect(ag, &QAction::triggered, this, [] {
        ui::messageBox(QStringLiteral(" Bilgisayarinizda Kurulu Ağ İzleyici Bulunamadı. "), ui::Buttons::Ok,
                       ui::Icon::Warning);
    });

    QMenu* aciklama = cubuk->addMenu(QStringLiteral("Açıklamalar"));
    aciklama->setObjectName(QStringLiteral("mnu_aciklama"));
    QAction* yapilanlar = eylem(aciklama, QStringLiteral("mnu_yapilanlar"), QStringLiteral("Versiyonda Yapılanlar"));
    connect(yapilanlar, &QAction::triggered, this, [] {
        const QString dosya = YapilanlarDosyasiHazirla();
        // An empty path means there is no notes file to show, and the click then ends quietly.
        if (!dosya.isEmpty())
            Gotoweb(dosya);
    });

    QAction* harita = cubuk->addAction(QStringLiteral("Menü Listesi"));
    harita->setObjectName(QStringLiteral("mnu_harita"));
    connect(harita, &QAction::triggered, this, [] { KullanimHaritasiniAc(); });
}

// Runs the action behind a toolbar or link label by its name, as kept in m_araclar. The names are
// compared exactly, case included, and a name that matches no branch does nothing, so a new label
// needs a branch here as well as its entry in the map.
void ANA_FORM::AracCalistir(const QString& ad)
{
    if (ad == QStringLiteral("YEDEK_AL")) {
        kayitliPencereyiGoster(QStringLiteral("frmYedekAl"), nullptr);
    } else if (ad == QStringLiteral("KURUM_DEGISTIR")) {
        KurumDegistir();
    } else if (ad == QStringLiteral("CIKIS")) {
        CikisSor();
    } else if (ad == QStringLiteral("LINK_0")) {
        MenuSekmesiSec(0);
    } else if (ad == QStringLiteral("LINK_1")) {
        const QString web = UreticiAyari(QStringLiteral("WebAdresi"));
        // fromUserInput accepts an address typed without a scheme and adds one, normally http.
        // FullyEncoded then percent-encodes what a link may not hold as it stands, so a blank
        // becomes %20.
        if (!web.isEmpty())
            Gotoweb(QUrl::fromUserInput(web).toString(QUrl::FullyEncoded));
    } else if (ad == QStringLiteral("LINK_2")) {
        const QString adres = UreticiAyari(QStringLiteral("DestekPostasi"));
        // Without a support address there is nobody to write to, so no mail window is opened with
        // an empty recipient.
        if (adres.isEmpty())
            return;
        QUrl posta(QStringLiteral("mailto:") + adres);
        QUrlQuery sorgu;
        sorgu.addQueryItem(QStringLiteral("subject"), QStringLiteral("Nuvri Programi ile ilgili"));
        // The subject is attached as a query item instead of being joined to the text, which
        // leaves the encoding to QUrl: on output "Nuvri Programi" turns into "Nuvri%20Programi".
        posta.setQuery(sorgu);
        Gotoweb(posta.toString(QUrl::FullyEncoded));
    } else if (ad == QStringLiteral("LINK_3")) {
        const QString harita = UreticiAyari(QStringLiteral("HaritaAdresi"));
        if (!harita.isEmpty())
            Gotoweb(QUrl::fromUserInput(harita).toString(QUrl::FullyEncoded));
    }
}

}  // namespace nuvri
