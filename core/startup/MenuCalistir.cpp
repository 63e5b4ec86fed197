/*
 * Takes a menu item from its number to its window: is it available, may the user enter, then the
 * window is created and shown. Steps owned by other parts of the program are callbacks kept in one
 * shared table, which the registering functions fill. MenuCalistir calls two of them without a
 * test of its own, because MenuKullanilabilir has already refused an item whose callback is empty.
 * The databases are opened before the rights check, and each return after that point closes them
 * first.
 */
#include "core/startup/MenuCalistir.h"

#include "core/lib/SystemHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace nuvri {

namespace {

// An empty member means nobody registered that step. Calling an empty std::function throws, so
// each use needs a test before it.
struct MenuIslemleri {
    std::function<void(const QString&)> aktarimProgramiAc;
    // A false result stops the menu item before its window is created.
    std::function<bool(bool)> sigortaProgramiHazirla;
    std::function<void(QLabel*, const QString&)> versiyonEtiketiYaz;
    std::function<void()> guncellemeSorusu;
};

MenuIslemleri& islemler()
{
    // Built on the first call, so a registration made during static initialisation already finds
    // it.
    static MenuIslemleri i;
    return i;
}

// Ends a modal loop when a window that is kept is closed (hidden, not destroyed).
class GizlenincePencere : public QObject {
public:
    GizlenincePencere(QWidget* pencere, QEventLoop& dongu)
        : m_pencere(pencere)
        , m_dongu(dongu)
    {
        pencere->installEventFilter(this);
    }
    ~GizlenincePencere() override
    {
        // The QPointer is null once the window has been destroyed, so a dead window is not touched
        // here.
        if (m_pencere)
            m_pencere->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (nesne == m_pencere && olay->type() == QEvent::Hide)
            m_dongu.quit();
        // The event is only watched; false lets the window handle it as usual.
        return false;
    }

private:
    QPointer<QWidget> m_pencere;
    QEventLoop& m_dongu;
};

}  // namespace

void AktarimProgramiAcKaydet(std::function<void(const QString&)> ac)
{
    islemler().aktarimProgramiAc = std::move(ac);
}

void SigortaProgramiHazirlaKaydet(std::function<bool(bool)> hazirla)
{
    islemler().sigortaProgramiHazirla = std::move(hazirla);
}

void VersiyonEtiketiYazKaydet(std::function<void(QLabel*, const QString&)> yaz)
{
    islemler().versiyonEtiketiYaz = std::move(yaz);
}

void VersiyonEtiketiniYaz(QLabel* etiket, const QString& surum)
{
    if (etiket && islemler().versiyonEtiketiYaz)
        islemler().versiyonEtiketiYaz(etiket, surum);
}

void GuncellemeSorusuKaydet(std::function<void()> sor)
{
    islemler().guncellemeSorusu = std::move(sor);
}

bool GuncellemeSorusuKayitli()
{
    return bool(islemler().guncellemeSorusu);
}

void GuncellemeSorusunuSor()
{
    if (islemler().guncellemeSorusu)
        islemler().guncellemeSorusu();
}

void MenuIslemleriniTemizle()
{
    islemler() = MenuIslemleri{};
}

bool MenuKullanilabilir(int sira)
{
    if (!menuOgesi(sira))
        return false;
    // This item opens no registered window, so its callback alone decides.
    if (sira == kAktarimProgramiMenuSirasi)
        return static_cast<bool>(islemler().aktarimProgramiAc);
    // This item needs both its callback and a registered window.
    if (sira == kSigortaKitiMenuSirasi && !islemler().sigortaProgramiHazirla)
        return false;
    return PencereKayitliMi(MenuPenceresi(sira));
}

void MenuPenceresiniGoster(QWidget* pencere, bool modal)
{
    if (!pencere)
        return;
    if (!modal) {
        pencere->setAttribute(Qt::WA_DeleteOnClose, !TekPencereOrnegiMi(pencere));
        pencere->setWindowFlag(Qt::Window, true);
        pencere->show();
        return;
    }
    // The window may delete itself while its loop runs; the guard then turns null and the delete
    // at the end does nothing.
    QPointer<QWidget> nobetci(pencere);
    // The one instance of a shared window lives on after it closes; any other window goes.
    const bool kalir = TekPencereOrnegiMi(pencere);
    if (auto* dialog = qobject_cast<QDialog*>(pencere)) {
        dialog->exec();
    } else {
        pencere->setWindowFlag(Qt::Window, true);
        pencere->setWindowModality(Qt::ApplicationModal);
        pencere->setAttribute(Qt::WA_DeleteOnClose, !kalir);
        QEventLoop dongu;
        // The loop has two ways out: the window is destroyed, or it is merely hidden, which the
        // filter below catches for a kept window.
        QObject::connect(pencere, &QObject::destroyed, &dongu, &QEventLoop::quit);
        GizlenincePencere gizlenince(pencere, dongu);
        pencere->show();
        dongu.exec();
    }
    if (!kalir)
        delete nobetci.data();
}

MenuSonucu MenuCalistir(int sira, QWidget* anaForm)
{
    const MenuOgesi* oge = menuOgesi(sira);
    if (!oge || !MenuKullanilabilir(sira))
        return MenuSonucu::Kullanilamaz;
    const QString pencereAdi = MenuPenceresi(sira);
    const QVariantMap ozellikler = MenuOzellikleri(sira);

    OturumBilgisi& o = oturum();
    o.gSonMenuSirasi = kSonKayitliMenuSirasi;
    VeritabaniAc();
    try {
        // The right is looked up by the item's title, and the answer is read from the session's
        // gGirisHakki.
        YetkiKontrol(o.gKullaniciAdi, oge->baslik);
    } catch (const db::Error& e) {
        ImlecNormal();
        VeritabaniKapat();
        ui::messageBox(QStringLiteral("Kullanıcı hakları okunamadığı için \"%1\" açılamadı.\n%2")
                           .arg(oge->baslik, e.message()),
                       ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Programa Giriş Yetki Kontrolü"));
        return MenuSonucu::VeritabaniAcilamadi;
    }

    if (!o.gGirisHakki) {
        GirisHakkiYokMesaji();
        ImlecNormal();
        VeritabaniKapat();
        return MenuSonucu::YetkiYok;
    }

    if (sira == kAktarimProgramiMenuSirasi) {
        VeritabaniKapat();
        islemler().aktarimProgramiAc(QStringLiteral("pageone"));
        return MenuSonucu::Acildi;
    }
    if (sira == kSigortaKitiMenuSirasi && !islemler().sigortaProgramiHazirla(true)) {
        VeritabaniKapat();
        return MenuSonucu::Durduruldu;
    }

    // Item 55: the switch goes onto the job entry and exit window that item 127 shows later.
    const QHash<QString, QVariantMap> digerleri = MenuDigerPencereOzellikleri(sira);
    for (auto d = digerleri.constBegin(); d != digerleri.constEnd(); ++d) {
        // Other windows are passed over: properties set on one instance would not reach the one
        // created later.
        if (TekPencereMi(d.key()))
            PencereOlustur(d.key(), anaForm, d.value());
    }

    const bool modal = sira != kModelsizMenuSirasi;
    QWidget* pencere = PencereOlustur(pencereAdi, anaForm, ozellikler);
    if (!pencere) {
        VeritabaniKapat();
        return MenuSonucu::Kullanilamaz;
    }
    MenuPenceresiniGoster(pencere, modal);
    // A modal window has closed by now, but the modeless one is still showing and cannot count on
    // the databases opened above.
    VeritabaniKapat();
    return MenuSonucu::Acildi;
}

}  // namespace nuvri
