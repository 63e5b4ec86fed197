/*
 * Builds the main window and leads the user from login to a working menu. The constructor makes
 * the toolbar, the tab labels with their item pages and the status bar, and records the clickable
 * labels and frames in maps to their tab, item or tool. One event filter looks a widget up in
 * these maps and passes the click on. Yukle opens the databases, shows the login and, if it
 * succeeds, calls OturumuHazirla; KurumDegistir does the same after a new school is chosen, but
 * ends the program when the choice or the login is given up.
 */
#include "core/startup/ANA_FORM.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/IniFiles.h"
#include "core/lib/Shutdown.h"
#include "core/lib/SystemHelpers.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Form_Kurum_Secimi1.h"
#include "core/startup/Frm_Cikis.h"
#include "core/startup/KurulumDugmeleri.h"
#include "core/startup/MenuTablosu.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/ResimKlasorleri.h"
#include "core/startup/Yetkiler.h"
#include "core/startup/frmLogin1.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

#include <map>
#include <tuple>

namespace nuvri {

namespace {

const QColor kSeciliSekme(254, 188, 0);
const QColor kUzerindekiSekme(0, 255, 255);
const QColor kSekmeZemini(31, 58, 104);

void sekmeYazisi(QLabel* etiket, const QColor& renk, bool kalin)
{
    etiket->setStyleSheet(QStringLiteral("color: %1; font-weight: %2; padding: 6px 10px;")
                              .arg(renk.name(), kalin ? QStringLiteral("bold") : QStringLiteral("normal")));
}

QLabel* resimEtiketi(QWidget* sahip, const QString& ad, QStyle::StandardPixmap resim, int boyut)
{
    auto* etiket = new QLabel(sahip);
    etiket->setObjectName(ad);
    // The menu shows the same few pictures some hundred times: each is drawn once.
    static std::map<std::tuple<const QStyle*, int, int>, QPixmap> resimler;
    const auto anahtar = std::make_tuple(sahip->style(), int(resim), boyut);
    auto it = resimler.find(anahtar);
    if (it == resimler.end())
        it = resimler.emplace(anahtar, sahip->style()->standardIcon(resim).pixmap(boyut, boyut)).first;
    etiket->setPixmap(it->second);
    etiket->setCursor(Qt::PointingHandCursor);
    return etiket;
}

}  // namespace

ANA_FORM::ANA_FORM(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("ANA_FORM"));
    setWindowTitle(QStringLiteral("Kemru Nuvri Mesleki Eğitim Programı"));

    auto* merkez = new QWidget(this);
    auto* duzen = new QVBoxLayout(merkez);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(ustBolum());
    duzen->addWidget(menuBolumu(), 1);
    setCentralWidget(merkez);
    menuCubugu();
    durumCubugu();
    resize(1100, 720);
    // Comes last because it writes into the status panels and picks page 0, which durumCubugu and
    // menuBolumu have to create first.
    AnaFormDuzenle();
}

QWidget* ANA_FORM::ustBolum()
{
    auto* ust = new QFrame(this);
    ust->setObjectName(QStringLiteral("UstBolum"));
    ust->setStyleSheet(QStringLiteral("#UstBolum { background: #e8eef7; border-bottom: 1px solid #9fb3d1; }"));
    auto* duzen = new QHBoxLayout(ust);

    struct Arac {
        QString ad;
        QString resimAdi;
        QString etiketAdi;
        QString yazi;
        QStyle::StandardPixmap resim;
    };
    const Arac araclar[] = {
        {QStringLiteral("YEDEK_AL"), QStringLiteral("IMAGE_YEDEK_AL"), QStringLiteral("LBL_YEDEK_AL"),
         QStringLiteral("Yedek Al"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("KURUM_DEGISTIR"), QStringLiteral("IMAGE_KURUM_DEGISTIR"),
         QStringLiteral("LBL_KURUM_DEGISTIR"), QStringLiteral("Kurum Değiştir"), QStyle::SP_BrowserReload},
        {QStringLiteral("CIKIS"), QStringLiteral("Img_Exit"), QStringLiteral("LBL_CIKIS"),
         QStringLiteral("Programdan Çıkış"), QStyle::SP_DialogCloseButton},
    };
    for (const Arac& a : araclar) {
        // Label 1 is the frame that shows the pushed effect; image and label 0 sit in it.
        auto* cerceve = new QFrame(ust);
        // The names tell the parts apart later: eventFilter takes a toolbar object ending in "_1"
        // as the frame itself and for the other parts goes to the parent.
        cerceve->setObjectName(a.etiketAdi + QStringLiteral("_1"));
        cerceve->setCursor(Qt::PointingHandCursor);
        auto* ic = new QVBoxLayout(cerceve);
        ic->setContentsMargins(6, 4, 6, 4);
        QLabel* resim = resimEtiketi(cerceve, a.resimAdi, a.resim, 32);
        resim->setAlignment(Qt::AlignCenter);
        auto* yazi = new QLabel(a.yazi, cerceve);
        yazi->setObjectName(a.etiketAdi + QStringLiteral("_0"));
        yazi->setAlignment(Qt::AlignCenter);
        yazi->setCursor(Qt::PointingHandCursor);
        ic->addWidget(resim);
        ic->addWidget(yazi);
        // All three parts carry the same tool name, so a click on the frame, the picture or the
        // text runs the same action.
        for (QWidget* e : std::initializer_list<QWidget*>{cerceve, resim, yazi}) {
            m_araclar.insert(e, a.ad);
            e->installEventFilter(this);
        }
        // Usable only if a window is registered as frmYedekAl. Disabling the frame also disables
        // its picture and label, and eventFilter checks isEnabled before it runs anything.
        if (a.ad == QStringLiteral("YEDEK_AL") && !PencereKayitliMi(QStringLiteral("frmYedekAl"))) {
            cerceve->setEnabled(false);
            cerceve->setToolTip(QStringLiteral("Yedekleme bu sürümde henüz yok."));
        }
        duzen->addWidget(cerceve);
    }
    duzen->addSpacing(20);

    auto* basliklar = new QVBoxLayout;
    auto* baslik = new QLabel(QStringLiteral("Nuvri MESLEKİ EĞİTİM PROGRAMI"), ust);
    baslik->setObjectName(QStringLiteral("Label2"));
    QFont f = baslik->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.5);
    baslik->setFont(f);
    m_okulAdi = new QLabel(ust);
    m_okulAdi->setObjectName(QStringLiteral("calisilan_okul_adi"));
    QFont okulYazisi = m_okulAdi->font();
    okulYazisi.setBold(true);
    m_okulAdi->setFont(okulYazisi);
    m_dersYili = new QLabel(ust);
    m_dersYili->setObjectName(QStringLiteral("LBL_DERS_YILI"));
    basliklar->addWidget(baslik);
    basliklar->addWidget(m_okulAdi);
    basliklar->addWidget(m_dersYili);
    duzen->addLayout(basliklar, 1);

    auto* surum = new QVBoxLayout;
    // The parentheses are taken off for display: a prefix of " (1.2) " is shown as "Ver. :1.2".
    auto* versiyon = new QLabel(QStringLiteral("Ver. :") + VersiyonOneki().trimmed().remove(QLatin1Char('(')).remove(QLatin1Char(')')), ust);
    versiyon->setObjectName(QStringLiteral("Lbl_Versiyon"));
    // Filled by the new-version notice at the load.
    m_yeniVersiyon = new QLabel(ust);
    m_yeniVersiyon->setObjectName(QStringLiteral("lbl_yeniversion"));
    surum->addWidget(versiyon);
    surum->addWidget(m_yeniVersiyon);
    duzen->addLayout(surum);
    return ust;
}

QWidget* ANA_FORM::menuBolumu()
{
    auto* bolum = new QWidget(this);
    auto* duzen = new QHBoxLayout(bolum);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    auto* sol = new QFrame(bolum);
    sol->setObjectName(QStringLiteral("SekmeBolumu"));
    sol->setStyleSheet(QStringLiteral("#SekmeBolumu { background: %1; }").arg(kSekmeZemini.name()));
    sol->setFixedWidth(230);
    auto* sekmeler = new QVBoxLayout(sol);
    sekmeler->setContentsMargins(4, 8, 4, 8);
    sekmeler->setSpacing(2);
    // Only gives the place the pages take, as the pages are laid over it.
    auto* yer = new QTabWidget(bolum);
    yer->setObjectName(QStringLiteral("SSTab1"));
    yer->hide();

    m_sayfalar = new QStackedWidget(bolum);
    m_sayfalar->setObjectName(QStringLiteral("MenuSayfalari"));
    // The sira of a tab must equal its place in menuSekmeleri: it indexes that list in
    // sekmeSayfasi and also serves as the index of the page in the stack.
    for (const MenuSekmesi& s : menuSekmeleri()) {
        auto* etiket = new QLabel(s.baslik, sol);
        etiket->setObjectName(QStringLiteral("LBL_MENU_%1").arg(s.sira));
        etiket->setCursor(Qt::PointingHandCursor);
        etiket->setAttribute(Qt::WA_Hover);
        sekmeYazisi(etiket, Qt::white, false);
        etiket->installEventFilter(this);
        sekmeler->addWidget(etiket);
        m_sekmeEtiketleri.insert(s.sira, etiket);
        m_sekmeSiralari.insert(etiket, s.sira);
        // Every page is built now, but only the shown ones join the stack: the stack measures
        // each of its pages, and laying out the some hundred word-wrapped item labels of the
        // pages not on screen would cost every layout pass of the window. A page not yet shown
        // waits hidden, an empty place holding its index in the stack.
        QWidget* sayfa = sekmeSayfasi(s.sira);
        sayfa->hide();
        m_sayfalar->addWidget(new QWidget(m_sayfalar));
    }
    sekmeler->addStretch();

    const QString linkler[] = {QStringLiteral("Ana Sayfa"), QStringLiteral("Web Sitesi"),
                               QStringLiteral("E-Posta"), QStringLiteral("Telefon")};
    // Runs parallel to linkler: entry i names the setting that link i needs. The first is empty
    // because the home page link needs none.
    const QString ayarlar[] = {QString(), QStringLiteral("WebAdresi"), QStringLiteral("DestekPostasi"),
                               QStringLiteral("HaritaAdresi")};
    const QString ayarDosyasi = DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini"));
    for (int i = 0; i < 4; ++i) {
        QString yazi = linkler[i];
        if (i == 3)
            yazi = IniDegeriOku(ayarDosyasi, QStringLiteral("Uretici"), QStringLiteral("Telefon")).value_or(yazi);
        auto* link = new QLabel(yazi, sol);
        link->setObjectName(QStringLiteral("Lbl_Link_%1").arg(i));
        link->setStyleSheet(QStringLiteral("QLabel { color: #dfe8f5; text-decoration: underline; padding: 2px 10px; }"
                                           "QLabel:disabled { color: #7f8fb0; text-decoration: none; }"));
        link->setCursor(Qt::PointingHandCursor);
        // The maker's addresses are settings of the installation; without one the link does nothing.
        if (i > 0 && !IniDegeriOku(ayarDosyasi, QStringLiteral("Uretici"), ayarlar[i]))
            link->setEnabled(false);
        link->installEventFilter(this);
        m_araclar.insert(link, QStringLiteral("LINK_%1").arg(i));
        sekmeler->addWidget(link);
    }

    duzen->addWidget(sol);
    duzen->addWidget(m_sayfalar, 1);
    return bolum;
}

QWidget* ANA_FORM::sekmeSayfasi(int sekme)
{
    const MenuSekmesi& s = menuSekmeleri()[static_cast<size_t>(sekme)];
    auto* cerceve = new QFrame(m_sayfalar);
    cerceve->setObjectName(QStringLiteral("FRA_MENU_%1").arg(sekme));
    m_cerceveler.insert(sekme, cerceve);
    auto* duzen = new QVBoxLayout(cerceve);
    auto* baslik = new QLabel(s.baslik, cerceve);
    QFont f = baslik->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    baslik->setFont(f);
    duzen->addWidget(baslik);

    // Items of a tab without sub-pages carry sub-page -1, which is the value ogeSayfasi compares
    // with.
    if (s.altSayfalar.isEmpty()) {
        duzen->addWidget(ogeSayfasi(sekme, -1, QString(), QString()), 1);
    } else {
        auto* alt = new QTabWidget(cerceve);
        alt->setObjectName(s.altSekmeAdi);
        // The returned page is not needed here, as ogeSayfasi adds it to `alt` itself. With the
        // prefix "FRA_X" the third page is named "FRA_X_2".
        for (int i = 0; i < s.altSayfalar.size(); ++i)
            ogeSayfasi(sekme, i, QStringLiteral("%1_%2").arg(s.altCerceveOneki).arg(i), s.altSayfalar[i], alt);
        alt->setCurrentIndex(0);
        duzen->addWidget(alt, 1);
    }

    // The installers of the outside helper programs; usable once their part registers them.
    if (sekme == 5 || sekme == 10) {
        auto* kur = new QPushButton(sekme == 5 ? QStringLiteral("Sigorta Tekrar Kur") : QStringLiteral("Eokul Tekrar Kur"),
                                    cerceve);
        kur->setObjectName(sekme == 5 ? QStringLiteral("btn_sigortakur") : QStringLiteral("btn_eokulkur"));
        // Looked up once, while the window is being built: a part that wants its button enabled
        // has to register before ANA_FORM is constructed. An empty function leaves the button
        // disabled and unconnected.
        const std::function<void()> eylem = KurulumDugmesiEylemi(kur->objectName());
        kur->setEnabled(static_cast<bool>(eylem));
        if (eylem)
            connect(kur, &QPushButton::clicked, this, eylem);
        auto* satir = new QHBoxLayout;
        satir->addStretch();
        satir->addWidget(kur);
        duzen->addLayout(satir);
    }
    return cerceve;
}

// Goes through the complete menu list and keeps the items of this tab and sub-page, in list order.
// `altSekmeler` may be null: then the caller places the returned page itself.
QWidget* ANA_FORM::ogeSayfasi(int sekme, int altSayfa, const QString& cerceveAdi, const QString& baslik,
                             QTabWidget* altSekmeler)
{
    auto* sayfa = new QFrame(m_sayfalar);
    if (!cerceveAdi.isEmpty()) {
        sayfa->setObjectName(cerceveAdi);
        sayfa->setAccessibleName(baslik);
    }
    auto* izgara = new QGridLayout(sayfa);
    // A tab widget lays out the first page it is given at once, even on a menu page not shown:
    // given while still empty, the page measures its items only when it comes on screen.
    if (altSekmeler)
        altSekmeler->addTab(sayfa, baslik);
    izgara->setHorizontalSpacing(16);
    izgara->setVerticalSpacing(6);
    int n = 0;
    for (const MenuOgesi& oge : menuOgeleri()) {
        if (oge.sekme() != sekme || oge.altSayfa() != altSayfa)
            continue;
        QLabel* resim = resimEtiketi(sayfa, QStringLiteral("Menu_IMG_%1").arg(oge.sira), QStyle::SP_FileIcon, 20);
        auto* etiket = new QLabel(oge.baslik, sayfa);
        etiket->setObjectName(QStringLiteral("MENU_LBL_%1").arg(oge.sira));
        etiket->setCursor(Qt::PointingHandCursor);
        etiket->setWordWrap(true);
        for (QLabel* e : {resim, etiket}) {
            e->installEventFilter(this);
            m_ogeSiralari.insert(e, oge.sira);
        }
        m_ogeEtiketleri.insert(oge.sira, etiket);
        m_ogeResimleri.insert(oge.sira, resim);
        // Fills downwards, nine items to a column, and each item takes two grid columns: n = 10
        // goes to row 1, with its picture in column 2 and its text in column 3.
        const int satir = n % 9;
        const int kolon = (n / 9) * 2;
        izgara->addWidget(resim, satir, kolon);
        izgara->addWidget(etiket, satir, kolon + 1);
        ++n;
    }
    // Row 9 lies below the nine item rows and takes the spare height, which keeps a short page at
    // the top.
    izgara->setRowStretch(9, 1);
    izgara->setColumnStretch(1, 1);
    izgara->setColumnStretch(3, 1);
    return sayfa;
}

// The object names count from 1 but the list from 0, so StatusBar1_Panel4, which shows the user's
// name, is m_durumPanelleri[3]. That panel alone stretches.
void ANA_FORM::durumCubugu()
{
    QStatusBar* durum = statusBar();
    durum->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 1; i <= 4; ++i) {
        auto* panel = new QLabel(durum);
        panel->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setMinimumWidth(i == 1 ? 160 : 110);
        durum->addPermanentWidget(panel, i == 4 ? 1 : 0);
        m_durumPanelleri << panel;
    }
}

// Date and time are those of the moment this runs. The constructor calls it before the login, so
// OturumuHazirla writes the user's name again afterwards.
void ANA_FORM::AnaFormDuzenle()
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    m_durumPanelleri[0]->setText(tr.toString(QDate::currentDate(), QStringLiteral("dd MMMM yyyy")));
    m_durumPanelleri[1]->setText(tr.toString(QDate::currentDate(), QStringLiteral("dddd")));
    m_durumPanelleri[2]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    m_durumPanelleri[3]->setText(oturum().gKullaniciAdi);
    MenuSekmesiSec(0);
    MenuDurumlariniGuncelle();
}

void ANA_FORM::MenuSekmesiSec(int sekme)
{
    if (sekme < 0 || sekme >= m_sayfalar->count())
        return;
    m_seciliSekme = sekme;
    QFrame* sayfa = m_cerceveler.value(sekme);
    // On the first visit the real page is put in front of its placeholder and the placeholder is
    // then taken out, so the indexes end as before: for tab 3 the empty widget moves to 4 and
    // goes, and tab 4 is back at 4. removeWidget only detaches, so the delete is needed. On later
    // visits the page is already in place.
    if (QWidget* yer = m_sayfalar->widget(sekme); yer != sayfa) {
        m_sayfalar->insertWidget(sekme, sayfa);
        m_sayfalar->removeWidget(yer);
        delete yer;
    }
    m_sayfalar->setCurrentIndex(sekme);
    sekmeRenkleri(-1);
}

// `uzerindeki` is -1 when no tab is to be shown as hovered. Every label is restyled, which also
// takes the highlight off the tab hovered before; the selected one is tested first and keeps its
// colour.
void ANA_FORM::sekmeRenkleri(int uzerindeki)
{
    for (auto it = m_sekmeEtiketleri.constBegin(); it != m_sekmeEtiketleri.constEnd(); ++it) {
        if (it.key() == m_seciliSekme)
            sekmeYazisi(it.value(), kSeciliSekme, true);
        else if (it.key() == uzerindeki)
            sekmeYazisi(it.value(), kUzerindekiSekme, true);
        else
            sekmeYazisi(it.value(), Qt::white, false);
    }
}

void ANA_FORM::sekmeUzerinde(int sekme)
{
    sekmeRenkleri(sekme == m_seciliSekme ? -1 : sekme);
}

void ANA_FORM::MenuDurumlariniGuncelle()
{
    for (auto it = m_ogeEtiketleri.constBegin(); it != m_ogeEtiketleri.constEnd(); ++it) {
        const bool var = MenuKullanilabilir(it.key());
        for (QLabel* e : {it.value(), m_ogeResimleri.value(it.key())}) {
            e->setEnabled(var);
            e->setToolTip(var ? QString() : QStringLiteral("Bu bölüm bu sürümde henüz yok."));
        }
    }
}

// The namespace is needed in the call: inside the class the plain name means this method.
// Availability is asked again after each run, so the menu does not show an outdated state.
MenuSonucu ANA_FORM::MenuCalistir(int sira)
{
    const MenuSonucu sonuc = nuvri::MenuCalistir(sira, this);
    MenuDurumlariniGuncelle();
    return sonuc;
}

// `okulSecildi` is false at program start and true after KurumDegistir has shown the school
// selection. Success needs both: the dialog reports a login and the shared cancel flag is not set.
bool ANA_FORM::Giris(bool okulSecildi)
{
    frmLogin1 giris(this);
    giris.setOkulSecildi(okulSecildi);
    giris.exec();
    return !oturum().gGirisIptal && giris.LoginSucceeded();
}

// The cancel flag has to be cleared before Giris, which reads it, and the databases are opened
// before the login dialog. When the login fails they are closed here and the window is hidden
// again; after a good login OturumuHazirla closes them itself.
bool ANA_FORM::Yukle()
{
    FormuEkranaOrtala(this);
    MenuSekmesiSec(0);
    oturum().gGirisIptal = false;
    VersiyonEtiketiniYaz(m_yeniVersiyon, ProgramSurumu());
    show();
    QDir::setCurrent(oturum().gProgramYolu);
    VeritabaniAc();

    if (!Giris(false)) {
        VeritabaniKapat();
        hide();
        return false;
    }
    OturumuHazirla();
    return true;
}

// Shared by the first login and by a change of school, so what depends on the school is refreshed
// here: labels, picture folders, settings and menu rights.
void ANA_FORM::OturumuHazirla()
{
    OturumBilgisi& o = oturum();
    m_durumPanelleri[3]->setText(o.gKullaniciAdi);
    ImlecNormal();
    // The selection left the chosen school's databases open: they stay, read once.
    VeritabaniYenidenAc();
    m_okulAdi->setText(o.gOkulAdi);
    m_dersYili->setText(o.gDersYili + QStringLiteral(" DERS YILI"));

    ResimKlasorleriniHazirla();
    // A database error is shown and the work goes on. If the settings fail, MenuHaklariniKaydet is
    // skipped; the closing and the menu refresh below still run.
    try {
        SabitBilgileriYukle();
        MenuHaklariniKaydet();
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Okulun ayarları ve menü hakları okunamadı.\n%1").arg(e.message()),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Nuvri"));
    }
    VeritabaniKapat();
    MenuDurumlariniGuncelle();
}

void ANA_FORM::KurumDegistir()
{
    {
        Form_Kurum_Secimi1 secim(this);
        secim.exec();
    }
    // Users and rights belong to the school's year database: the new school's user logs in
    // before its menu opens anything.
    if (oturum().gGirisIptal || !Giris(true)) {
        // Giving up either dialog ends the program and does not lead back to the former school.
        // The return keeps OturumuHazirla from running should ProgramiSonlandir come back.
        TumVeritabanlariniKapat();
        ProgramiSonlandir(0);
        return;
    }
    OturumuHazirla();
}

void ANA_FORM::CikisSor()
{
    Frm_Cikis cikis(this);
    cikis.exec();
}

// The event is refused each time, so closing the window by its frame only leads to the question in
// CikisSor.
void ANA_FORM::closeEvent(QCloseEvent* e)
{
    e->ignore();
    CikisSor();
}

// Sorts a widget into one of three groups by the maps: tab labels, menu items, and toolbar parts
// with the links. Tab events are passed on after handling; releases on the other two groups, and
// presses while enabled, end here.
bool ANA_FORM::eventFilter(QObject* nesne, QEvent* olay)
{
    auto* w = qobject_cast<QWidget*>(nesne);
    if (!w)
        return QMainWindow::eventFilter(nesne, olay);

    const auto sekme = m_sekmeSiralari.constFind(nesne);
    if (sekme != m_sekmeSiralari.constEnd()) {
        if (olay->type() == QEvent::Enter || olay->type() == QEvent::HoverMove)
            sekmeUzerinde(*sekme);
        else if (olay->type() == QEvent::MouseButtonRelease)
            MenuSekmesiSec(*sekme);
        return QMainWindow::eventFilter(nesne, olay);
    }

    const bool oge = m_ogeSiralari.contains(nesne);
    const bool arac = m_araclar.contains(nesne);
    if (!oge && !arac)
        return QMainWindow::eventFilter(nesne, olay);

    // The pushed-button effect: a border while the mouse button is down; on a toolbar button
    // the border is that of its frame (label 1), whichever of its parts was pressed.
    auto* cerceve = qobject_cast<QFrame*>(w);
    // Menu items and links are labels, and a QLabel is itself a QFrame, so they take the border
    // directly; a toolbar picture or "_0" text hands it to its parent.
    if (arac && !w->objectName().endsWith(QStringLiteral("_1")) &&
        !w->objectName().startsWith(QStringLiteral("Lbl_Link")))
        cerceve = qobject_cast<QFrame*>(w->parentWidget());
    if (olay->type() == QEvent::MouseButtonPress && w->isEnabled()) {
        if (cerceve)
            cerceve->setFrameShape(QFrame::Box);
        return true;
    }
    if (olay->type() == QEvent::MouseButtonRelease) {
        // The border goes before the action runs, as the action may keep a dialog open for a long
        // time.
        if (cerceve)
            cerceve->setFrameShape(QFrame::NoFrame);
        const auto* fare = static_cast<QMouseEvent*>(olay);
        // Qt sends the release to the widget that was pressed, even with the pointer elsewhere.
        // Letting go outside that part's own area therefore cancels the click.
        if (w->isEnabled() && w->rect().contains(fare->position().toPoint())) {
            if (oge)
                MenuCalistir(m_ogeSiralari.value(nesne));
            else
                AracCalistir(m_araclar.value(nesne));
        }
        // Keeps the release from climbing from a picture or text to its frame, where the same tool
        // would run a second time.
        return true;
    }
    return QMainWindow::eventFilter(nesne, olay);
}

}  // namespace nuvri
