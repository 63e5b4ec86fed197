/*
 * Lists the students of the chosen schools and classes, fetches their registration numbers and
 * entry or exit dates from SGK, colours the rows by outcome and saves or exports them. FormLoad
 * settles which route a query takes: the kit's program through SorguKanali, or SGK's pages in an
 * embedded browser. Both routes write into the student grid, and saving and export read from it,
 * so the grid itself holds the working data. m_yukleniyor keeps loading from rebuilding the class
 * list, while m_sorguSuruyor and m_birakildi govern a running query and the leaving of it.
 */
#include "jobnotice/sgk/Frm_IseGirisTarihiAl_SGK.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/PencereKaydi.h"
#include "jobnotice/sgk/Frm_IseGirisCikisLogin.h"
#include "jobnotice/sgk/GomuluSorgu.h"
#include "jobnotice/sgk/KitKanali.h"
#include "jobnotice/sgk/SgkGirisBilgisi.h"
#include "jobnotice/sgk/SorguSonuclari.h"
#include "jobnotice/tektek/Frm_IseGirisCikisTekTek.h"
#include "jobnotice/tektek/SgkSayfaAdimlari.h"
#include "jobnotice/tektek/TekTekIslemleri.h"
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvri {

using namespace sigortakiti;

namespace {

// sorgula() fills rows with these two colours and then compares the cell colours with them to
// number the rows, so both steps must use the same constants.
const QColor kMavi(173, 216, 230);
const QColor kKirmizi(255, 77, 77);

// The student grid as its spreadsheet gets it, as the program's other exports write them: the
// three date columns as dates, every text without the blanks around it (the student number
// is padded in front for the key); headings, tick, colours, widths and hidden columns as
// shown. Numbers that are identities (student, TC and registration numbers) stay texts.
void aktarimIzgarasiniDoldur(const grid::SpreadGrid& kaynak, grid::SpreadGrid& hedef)
{
    // Row 0 carries the headings, so texts, widths and hidden flags are copied per column first,
    // and the data loop starts at row 1.
    hedef.setMaxCols(kaynak.maxCols());
    hedef.setMaxRows(kaynak.maxRows());
    for (int k = 1; k <= kaynak.maxCols(); ++k) {
        hedef.setText(0, k, kaynak.text(0, k));
        hedef.setColWidth(k, kaynak.colWidth(k));
        hedef.setColHidden(k, kaynak.isColHidden(k));
    }
    const auto tarihKolonu = [](int k) {
        return k == geri::KayitliTarih || k == geri::SgkTarih || k == geri::EvrakTarihi;
    };
    for (int r = 1; r <= kaynak.maxRows(); ++r) {
        for (int k = 1; k <= kaynak.maxCols(); ++k) {
            hedef.setCellType(r, k, tarihKolonu(k) ? grid::CellType::Date : kaynak.cellType(r, k));
            hedef.setText(r, k, kaynak.text(r, k).trimmed());
            hedef.setCellBackColor(r, k, kaynak.cellBackColor(r, k));
            hedef.setCellForeColor(r, k, kaynak.cellForeColor(r, k));
        }
    }
}

// islem names the failed step and is put before the reason. The dynamic_cast lets one
// std::exception handler serve both kinds: a db::Error gives its text through message(), others
// through what(), read as UTF-8.
void hataGoster(const QString& islem, const std::exception& e)
{
    const auto* vt = dynamic_cast<const db::Error*>(&e);
    ui::messageBox(islem + QStringLiteral(": ") +
                       (vt ? vt->message() : QString::fromUtf8(e.what())),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
}

} // namespace

// The widgets come first, then yonMetinleri() puts in the texts that depend on the direction, and
// FormLoad() runs last because it fills the grids and may switch the start button off. Without a
// value in ortam, ortam() supplies the default environment at each call.
Frm_IseGirisTarihiAl_SGK::Frm_IseGirisTarihiAl_SGK(QWidget* parent, std::optional<KitOrtami> ortam)
    : QDialog(parent), m_ortam(std::move(ortam))
{
    setObjectName(QStringLiteral("Frm_IseGirisTarihiAl_SGK"));
    setWindowTitle(QStringLiteral("SGK İŞE GİRİŞ VE İŞTEN ÇIKIŞ TARİHLERİ ALMA"));
    // The login step is a replaceable member that CmdAnaSayfa_Click calls with this window. The
    // mode is asked inside the lambda, at call time, because FormLoad has not yet settled it here.
    girisGoster = [](Frm_IseGirisTarihiAl_SGK& p) {
        Frm_IseGirisCikisLogin giris(&p);
        giris.setSorguKanali(p.win11_kontrol());
        if (p.m_ortam)
            giris.setKitOrtami(*p.m_ortam);
        giris.exec();
        // The shared flag is the answer, not exec()'s result, as the login dialog sets or clears
        // it on each way out.
        return sgkGiris().gSgkGirisTamam;
    };

    m_kurum = SutunluListeIzgarasi(
        this, QStringLiteral("SPR_KURUM"),
        {QStringLiteral("."), QStringLiteral("Kurumlar"), QStringLiteral("No")}, {3, 40, 8}, true);
    m_sinif = SutunluListeIzgarasi(this, QStringLiteral("SPR_SINIF"),
                                   {QStringLiteral("."), QStringLiteral("Sınıflar"),
                                    QStringLiteral("S. Kolu"), QStringLiteral("Sigorta Kolu kod")},
                                   {3, 14, 24, 20}, true);
    // The 14 headings and 14 widths are paired by position, and the other methods address these
    // columns through the geri numbers; a column added or moved here has to be changed there as
    // well.
    m_ogrenci = SutunluListeIzgarasi(
        this, QStringLiteral("SPR_OGRENCI"),
        {QStringLiteral("."), QStringLiteral("Öğrenci No"), QStringLiteral("TC Kimlik No"),
         QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Sınıfı"),
         QStringLiteral("Nuvri Kayıtlı SGK Sicil No"), QStringLiteral("SGK Kayıtlı SGK Sicil No"),
         QStringLiteral("Nuvri Kayıtlı İşe Giriş Tarihi"),
         QStringLiteral("SGK Kayıtlı İşe Giriş Tarihi"), QStringLiteral("SGK Evrak Tarihi"),
         QStringLiteral("SGK Evrak Sayısı"), QStringLiteral("Kurum Kodu"),
         QStringLiteral("Renk Sırala")},
        {3, 13, 15, 16, 16, 9, 32, 30, 38, 36, 20, 20, 13, 14}, true);

    m_giris = new QRadioButton(QStringLiteral("İşe Giriş"), this);
    m_giris->setObjectName(QStringLiteral("OPT_GIRIS"));
    m_giris->setChecked(true);
    m_cikis = new QRadioButton(QStringLiteral("İşten Çıkış"), this);
    m_cikis->setObjectName(QStringLiteral("OPT_CIKIS"));
    m_goster = DugmeOlustur(this, QStringLiteral("ÖĞRENCİ GÖSTER"), QStringLiteral("CMD_GOSTER"));
    m_baslat = DugmeOlustur(this, QStringLiteral("SGK TARİH VE SİCİL NO  BUL"),
                            QStringLiteral("CMD_BASLAT"));
    m_kaydet = DugmeOlustur(this, QStringLiteral("İŞE GİRİŞ TARİH VE SİCİL NO  KAYDET"),
                            QStringLiteral("CMD_KAYDET"));
    m_excel =
        DugmeOlustur(this, QStringLiteral("EXCEL DOSYASI OLUŞTUR"), QStringLiteral("CMD_EXCEL"));
    auto* anaSayfa =
        DugmeOlustur(this, QStringLiteral("SGK ANA SAYFA"), QStringLiteral("CmdAnaSayfa"));
    auto* ogrenciSayfasi =
        DugmeOlustur(this, QStringLiteral("ÖĞRENCİ ANA SAYFA"), QStringLiteral("Command1"));
    auto* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("CmdCikis"));
    // Kept as a member because sorgula() must leave this one button enabled while it switches the
    // others off.
    m_cikisDugmesi = cikis;

    // Builds the pair of tick buttons under a grid. The grid pointer is captured as it is at the
    // call, so the grid has to exist before this is used; the returned layout gets its owner when
    // the caller adds it to a column.
    const auto ciftDugme = [this](const char* isaretAdi, const char* kaldirAdi,
                                  grid::SpreadGrid* g) {
        auto* satir = new QHBoxLayout;
        auto* isaretle =
            DugmeOlustur(this, QStringLiteral("Tümünü İşaretle"), QString::fromLatin1(isaretAdi));
        auto* kaldir =
            DugmeOlustur(this, QStringLiteral("İşaretleri Kaldır"), QString::fromLatin1(kaldirAdi));
        connect(isaretle, &QPushButton::clicked, this, [this, g] { tumunu(g, true); });
        connect(kaldir, &QPushButton::clicked, this, [this, g] { tumunu(g, false); });
        satir->addWidget(isaretle);
        satir->addWidget(kaldir);
        satir->addStretch();
        return satir;
    };

    m_aciklama1 = new QLabel(this);
    m_aciklama1->setObjectName(QStringLiteral("LBL_ACIKLAMA1"));
    m_aciklama2 = new QLabel(this);
    m_aciklama2->setObjectName(QStringLiteral("LBL_ACIKLAMA2"));
    m_aciklama3 = new QLabel(this);
    m_aciklama3->setObjectName(QStringLiteral("LBL_ACIKLAMA3"));
    QFont kalin = m_aciklama3->font();
    kalin.setBold(true);
    m_aciklama3->setFont(kalin);
    auto* uyari = new QLabel(
        QStringLiteral("İŞTEN ÇIKIŞ İŞLEMLERİNDE, İŞTEN ÇIKIŞ TARİHLERİNİN, KAYDEDİLMESİ TAVSİYE "
                       "EDİLMEZ. KAYIT EDECEKSENİZ, KONTROLLERİNİZİ İYİ YAPMALISINIZ."),
        this);
    uyari->setObjectName(QStringLiteral("Label1"));
    uyari->setWordWrap(true);

    auto* ust = new QHBoxLayout;
    auto* kurumSutunu = new QVBoxLayout;
    kurumSutunu->addWidget(m_kurum);
    kurumSutunu->addLayout(ciftDugme("picSelect2", "picDeselect2", m_kurum));
    auto* sinifSutunu = new QVBoxLayout;
    sinifSutunu->addWidget(m_sinif);
    sinifSutunu->addLayout(ciftDugme("picSelect3", "picDeselect3", m_sinif));
    auto* islemler = new QVBoxLayout;
    islemler->addWidget(m_giris);
    islemler->addWidget(m_cikis);
    for (QPushButton* d : {m_goster, m_baslat, m_kaydet, m_excel, anaSayfa, ogrenciSayfasi, cikis})
        islemler->addWidget(d);
    islemler->addStretch();
    ust->addLayout(kurumSutunu, 3);
    ust->addLayout(sinifSutunu, 3);
    ust->addLayout(islemler, 2);

    m_ogrenciCercevesi = new QGroupBox(QStringLiteral(" ÖĞRENCİ ANA SAYFA"), this);
    m_ogrenciCercevesi->setObjectName(QStringLiteral("FRA_KONTROL"));
    auto* cerceve = new QVBoxLayout(m_ogrenciCercevesi);
    cerceve->addWidget(m_aciklama3);
    cerceve->addWidget(m_aciklama1);
    cerceve->addWidget(m_aciklama2);
    cerceve->addWidget(m_ogrenci, 1);
    cerceve->addLayout(ciftDugme("picSelect1", "picDeselect1", m_ogrenci));

    // The browser of the browser mode takes the student frame's place while that is hidden.
    m_webCercevesi = new QGroupBox(this);
    m_webCercevesi->setObjectName(QStringLiteral("FraWeb"));
    auto* webDuzeni = new QVBoxLayout(m_webCercevesi);
    m_ilerleme = new QProgressBar(m_webCercevesi);
    m_ilerleme->setObjectName(QStringLiteral("ProgressBar1"));
    m_ilerleme->setRange(0, 100);
    m_ilerleme->setValue(0);
    webDuzeni->addWidget(m_ilerleme);
    m_webCercevesi->hide();

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust, 2);
    duzen->addWidget(uyari);
    duzen->addWidget(m_ogrenciCercevesi, 5);
    duzen->addWidget(m_webCercevesi, 5);
    PencereBoyutu(this, 1200, 800);

    connect(m_goster, &QPushButton::clicked, this, &Frm_IseGirisTarihiAl_SGK::CMD_GOSTER_Click);
    connect(m_baslat, &QPushButton::clicked, this, &Frm_IseGirisTarihiAl_SGK::CMD_BASLAT_Click);
    connect(m_kaydet, &QPushButton::clicked, this, &Frm_IseGirisTarihiAl_SGK::CMD_KAYDET_Click);
    connect(m_excel, &QPushButton::clicked, this, &Frm_IseGirisTarihiAl_SGK::CMD_EXCEL_Click);
    connect(anaSayfa, &QPushButton::clicked, this, &Frm_IseGirisTarihiAl_SGK::CmdAnaSayfa_Click);
    // Only swaps the frames: the browser keeps its page and the list is not read again, unlike in
    // CMD_GOSTER_Click.
    connect(ogrenciSayfasi, &QPushButton::clicked, this, [this] {
        m_webCercevesi->hide();
        m_ogrenciCercevesi->show();
    });
    connect(cikis, &QPushButton::clicked, this, &Frm_IseGirisTarihiAl_SGK::CmdCikis_Click);
    // clicked comes from the user's press and not from setChecked, so setting a direction in code
    // does not reload the list. Pressing the direction already chosen does emit it, and the
    // students are then read anew.
    connect(m_giris, &QRadioButton::clicked, this, &Frm_IseGirisTarihiAl_SGK::YonDegisti);
    connect(m_cikis, &QRadioButton::clicked, this, &Frm_IseGirisTarihiAl_SGK::YonDegisti);
    // Column 1 is the tick. While m_yukleniyor is set, ticks written by the loading code do not
    // rebuild the class list row by row.
    connect(m_kurum, &grid::SpreadGrid::buttonClicked, this, [this](int, int kolon) {
        if (kolon == 1 && !m_yukleniyor)
            SiniflariDoldur();
    });

    yonMetinleri();
    FormLoad();
}

KitOrtami Frm_IseGirisTarihiAl_SGK::ortam() const
{
    return m_ortam ? *m_ortam : VarsayilanKitOrtami();
}

// The two radio buttons share a parent and so exclude each other, which makes one test enough.
Yon Frm_IseGirisTarihiAl_SGK::yon() const
{
    return m_cikis->isChecked() ? Yon::Cikis : Yon::Giris;
}

// Ends with m_win11Kontrol set in kit mode or m_gomulu set in browser mode. When the kit's program
// is missing it returns before either is set and before the lists are filled, with the start
// button off.
void Frm_IseGirisTarihiAl_SGK::FormLoad()
{
    // The mode: the job-notification window's switch, read once.
    bool kitModu = true;
    // When TekPencereMi says no or no window comes back, kit mode stands. A window without the
    // IsWindows11 property counts as browser mode, since an invalid QVariant converts to false.
    if (TekPencereMi(QStringLiteral("Frm_IseGirisCikisXML")))
        if (QWidget* bildirim = PencereOlustur(QStringLiteral("Frm_IseGirisCikisXML"), nullptr))
            kitModu = bildirim->property("IsWindows11").toBool();
    m_win11Kontrol = false;
    if (kitModu) {
        const SorguKanali kanal(ortam());
        if (!QFileInfo(kanal.sorguProgrami()).isFile()) {
            ui::messageBox(
                QStringLiteral(
                    "quenvira.exe bulunamadı.\r\n\r\nLütfen gerekli kurulumu yaptıktan sonra "
                    "programı tekrar çalıştırın."),
                ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Eksik Dosya"));
            m_baslat->setEnabled(false);
            return;
        }
        // The opening is written ahead of the start, so the program does not come up before it. A
        // failed start is reported, but kit mode stays on and the lists are still filled.
        kanal.AcilisYaz();
        QString hata;
        if (!kanal.SorguProgramiBaslat(&hata))
            ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
        m_win11Kontrol = true;
    } else {
        m_gomulu = true;
    }
    // Held until the end of the method, so that filling the school grid does not set off
    // SiniflariDoldur through the grid's signal; the class list is built once, by the direct call.
    m_yukleniyor = true;
    try {
        kurumlariDoldur();
        SiniflariDoldur();
    } catch (const std::exception& e) {
        hataGoster(QStringLiteral("Okul ve sınıf listesi okunamadı"), e);
    }
    sgkGiris().MetinleriBosalt();
    // The SGK login is asked at the first showing only when the kit can take it.
    m_ilkAktivasyon = m_win11Kontrol;
    m_yukleniyor = false;
}

// In browser mode the login at first showing is armed here, so a plain show() does not ask for it.
// It must precede QDialog::exec, which shows the window and so triggers showEvent.
int Frm_IseGirisTarihiAl_SGK::exec()
{
    if (m_gomulu)
        m_ilkAktivasyon = true;
    return QDialog::exec();
}

// Creates the browser on first use, with the web frame as its owner, and returns null outside
// browser mode, so callers must have checked m_gomulu. Each call also points EOkul() at this
// browser again, so that steps going through EOkul() act on this window's page even if it was
// pointed elsewhere in between.
browser::WebBrowser* Frm_IseGirisTarihiAl_SGK::WebBrowser1()
{
    if (!m_gomulu)
        return nullptr;
    if (!m_web) {
        m_web = new browser::WebBrowser(m_webCercevesi);
        m_web->setObjectName(QStringLiteral("WebBrowser1"));
        m_webCercevesi->layout()->addWidget(m_web);
        // A negative value leaves the bar empty at 0 of 100; 30 of 120 shows a quarter. The lower
        // bound of 1 matters because a range of 0 to 0 would turn the bar into Qt's endless busy
        // display.
        connect(m_web, &browser::WebBrowser::ProgressChange, this, [this](int deger, int en) {
            m_ilerleme->setRange(0, 100);
            m_ilerleme->setValue(0);
            if (deger >= 0) {
                m_ilerleme->setRange(0, std::max(en, 1));
                m_ilerleme->setValue(deger);
            }
        });
        // While SGK's login page is shown the page takes no input; the login dialog fills it.
        connect(m_web, &browser::WebBrowser::NavigateComplete, this, [this](const QString& adres) {
            m_webCercevesi->setEnabled(adres != tektek::SgkSayfasi(tektek::sayfa::Giris));
        });
        // A window the page opens shows in a one-by-one window over this one; when that has
        // closed, this window's page is loaded again and this window closes.
        m_web->setNewWindowHandler([this](browser::WebBrowser* yeni) {
            Frm_IseGirisCikisTekTek::SayfaPenceresiniGoster(this, m_ortam, yeni);
            // Fetched through WebBrowser1() again, which also brings EOkul() back to this window's
            // browser before the reload.
            browser::WebBrowser* web = WebBrowser1();
            web->Navigate(QUrl(web->LocationURL()));
            reject();
        });
    }
    browser::EOkul().setWebBrowser(m_web);
    return m_web;
}

void Frm_IseGirisTarihiAl_SGK::baglantiHatasi()
{
    tektek::SgkBaglantiHatasiGoster();
}

// Empties the cache so the login page is loaded afresh, then waits, because LastLoadOk() means
// something only once loading has ended. On false the error has already been shown and callers
// simply return. Needs browser mode, as WebBrowser1() is null otherwise.
bool Frm_IseGirisTarihiAl_SGK::girisSayfasiAc()
{
    browser::WebBrowser* web = WebBrowser1();
    web->ClearCache();
    web->Navigate(QUrl(tektek::SgkSayfasi(tektek::sayfa::Giris)));
    web->WaitUntilNotBusy();
    if (!web->LastLoadOk()) {
        baglantiHatasi();
        return false;
    }
    return true;
}

// Show events can come more than once, so the flag is cleared before the call is queued and the
// login is asked a single time. The zero timer lets the window finish showing before the modal
// login opens over it.
void Frm_IseGirisTarihiAl_SGK::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    if (m_ilkAktivasyon) {
        m_ilkAktivasyon = false;
        QTimer::singleShot(0, this, &Frm_IseGirisTarihiAl_SGK::CmdAnaSayfa_Click);
    }
}

// Serves both the first showing and the button. In browser mode the login page is loaded first,
// then the login is asked and typed into the page; in kit mode the login dialog itself writes to
// the query channel. In kit mode both frames are then hidden until the list or the student page is
// called up.
void Frm_IseGirisTarihiAl_SGK::CmdAnaSayfa_Click()
{
    m_ogrenciCercevesi->hide();
    if (m_gomulu) {
        m_webCercevesi->show();
        // The busy cursor lives only to the end of this block, so it is gone when the login dialog
        // opens.
        ui::BusyCursor kum;
        if (!girisSayfasiAc())
            return;
    }
    // Cleared beforehand so that a confirmation from an earlier login cannot pass for this one. An
    // empty girisGoster counts as not confirmed.
    sgkGiris().gSgkGirisTamam = false;
    if (!girisGoster || !girisGoster(*this))
        return; // not confirmed: SGK's login form is left alone
    if (!m_gomulu)
        return; // the kit got the login through its channel
    SgkGirisFormunuDoldur();
    // m_web is set by now, since girisSayfasiAc() above created it through WebBrowser1().
    m_web->WaitUntilNotBusy();
}

// The columns written here, tick, name and number, are the ones kurumlar() reads back in the same
// order.
void Frm_IseGirisTarihiAl_SGK::kurumlariDoldur()
{
    const auto liste = KurumListesi();
    m_kurum->setMaxRows(static_cast<int>(liste.size()));
    int satir = 1;
    for (const KurumSatiri& k : liste) {
        m_kurum->setChecked(satir, 1, k.isaretli);
        m_kurum->setText(satir, 2, k.okulAdi);
        m_kurum->setText(satir, 3, k.okulNo);
        ++satir;
    }
}

// Reads the grid and not the list it was filled from, so the user's present ticks count. Unticked
// schools are passed on too, with their flag false.
std::vector<KurumSatiri> Frm_IseGirisTarihiAl_SGK::kurumlar() const
{
    std::vector<KurumSatiri> liste;
    for (int satir = 1; satir <= m_kurum->maxRows(); ++satir)
        liste.push_back(
            {m_kurum->isChecked(satir, 1), m_kurum->text(satir, 2), m_kurum->text(satir, 3)});
    return liste;
}

// Rebuilds the class list with every class ticked, so ticks the user had removed come back. The
// list is read before the grid is resized; a failed read leaves the earlier classes in place.
void Frm_IseGirisTarihiAl_SGK::SiniflariDoldur()
{
    // The old value is put back at the end because FormLoad calls this with the guard already up;
    // setting it to false would lower it too early. Exceptions are caught inside, so the restoring
    // line is reached after a failed read as well.
    const bool onceki = m_yukleniyor;
    m_yukleniyor = true;
    try {
        const auto liste = SinifListesi(kurumlar());
        m_sinif->setMaxRows(static_cast<int>(liste.size()));
        int satir = 1;
        for (const SinifSatiri& s : liste) {
            m_sinif->setChecked(satir, 1, true);
            m_sinif->setText(satir, 2, s.kod);
            m_sinif->setText(satir, 3, s.kolMetni);
            m_sinif->setText(satir, 4, QString::number(s.kolKodu));
            ++satir;
        }
    } catch (const std::exception& e) {
        hataGoster(QStringLiteral("Sınıf listesi okunamadı"), e);
    }
    m_yukleniyor = onceki;
}

// Ticking all the schools rebuilds the class list once, after the loop, instead of once for each
// row.
void Frm_IseGirisTarihiAl_SGK::tumunu(grid::SpreadGrid* g, bool isaretli)
{
    for (int satir = 1; satir <= g->maxRows(); ++satir)
        g->setChecked(satir, 1, isaretli);
    if (g == m_kurum && isaretli)
        SiniflariDoldur();
}

// Puts the direction into labels, save button and the two date headings. With exit chosen, tur is
// "İşten Çıkış" and the heading becomes "SGK Kayıtlı İşten Çıkış Tarihi". Data rows are not
// touched, which is why YonDegisti reads the list again afterwards.
void Frm_IseGirisTarihiAl_SGK::yonMetinleri()
{
    const bool giris = yon() == Yon::Giris;
    const QString tur = giris ? QStringLiteral("İşe Giriş") : QStringLiteral("İşten Çıkış");
    m_aciklama1->setText(
        QStringLiteral("Adı ve Soyadı Kolonları Kırmızı Renkte İse, %1 Tarihi veya Sicil No "
                       "Sistemdeki İle Farklı Veya İşlem Yapılamadı Demektir.")
            .arg(tur));
    m_aciklama2->setText(QStringLiteral("Adı ve Soyadı Kolonları Mavi Renkte İse, %1 Tarihi veya "
                                        "Sicil No ilk Defa Alınıyor Demektir.")
                             .arg(tur));
    m_aciklama3->setText(giris ? QStringLiteral("İŞE GİRİŞ") : QStringLiteral("İŞTEN ÇIKIŞ"));
    m_kaydet->setText(giris ? QStringLiteral("İŞE GİRİŞ TARİH VE SİCİL NO  KAYDET")
                            : QStringLiteral("İŞTEN ÇIKIŞ TARİH VE SİCİL NO  KAYDET"));
    m_ogrenci->setText(0, geri::KayitliTarih, QStringLiteral("Nuvri Kayıtlı %1 Tarihi").arg(tur));
    m_ogrenci->setText(0, geri::SgkTarih, QStringLiteral("SGK Kayıtlı %1 Tarihi").arg(tur));
}

void Frm_IseGirisTarihiAl_SGK::YonDegisti()
{
    yonMetinleri();
    CMD_GOSTER_Click();
}

// Empties the grid before reading, so a failed read leaves no rows from an earlier choice under
// the new one. Rows come in unticked, and a query then covers only those the user ticks.
void Frm_IseGirisTarihiAl_SGK::CMD_GOSTER_Click()
{
    m_webCercevesi->hide();
    m_ogrenciCercevesi->show();
    m_ogrenci->setMaxRows(0);
    QStringList siniflar;
    for (int satir = 1; satir <= m_sinif->maxRows(); ++satir)
        if (m_sinif->isChecked(satir, 1))
            siniflar << m_sinif->text(satir, 2);
    ui::BusyCursor imlec;
    try {
        const auto liste = OgrenciListesi(kurumlar(), siniflar, yon());
        m_ogrenci->setMaxRows(static_cast<int>(liste.size()));
        int satir = 1;
        for (const OgrenciSatiri& s : liste) {
            for (int kolon = 2; kolon <= geri::KolonSayisi; ++kolon)
                m_ogrenci->setText(satir, kolon, s.hucre(kolon));
            m_ogrenci->setChecked(satir, 1, false);
            ++satir;
        }
    } catch (const std::exception& e) {
        hataGoster(QStringLiteral("Öğrenci listesi okunamadı"), e);
    }
}

// Turns the grid back into records, so values a query has just written are what gets saved. All
// rows are included; the tick travels as "1" or "0", and the cell loop starts at 2 because column
// 1 is that tick.
std::vector<OgrenciSatiri> Frm_IseGirisTarihiAl_SGK::ogrenciSatirlari() const
{
    std::vector<OgrenciSatiri> liste;
    liste.reserve(static_cast<size_t>(m_ogrenci->maxRows()));
    for (int satir = 1; satir <= m_ogrenci->maxRows(); ++satir) {
        OgrenciSatiri s;
        s.setHucre(geri::Isaret,
                   m_ogrenci->isChecked(satir, 1) ? QStringLiteral("1") : QStringLiteral("0"));
        for (int kolon = 2; kolon <= geri::KolonSayisi; ++kolon)
            s.setHucre(kolon, m_ogrenci->text(satir, kolon));
        liste.push_back(std::move(s));
    }
    return liste;
}

// Starts a query on the route FormLoad chose. m_sorguSuruyor turns away a second start while one
// is running, which can be tried because the wait may process input; CmdCikis_Click reads the same
// flag to know that there is a wait to end.
void Frm_IseGirisTarihiAl_SGK::CMD_BASLAT_Click()
{
    if (m_sorguSuruyor)
        return;
    const SorguKanali kanal(ortam());
    // Removed before the new command goes out, so an answer left from an earlier query cannot be
    // taken for this one's.
    QFile::remove(kanal.sonucDosyasi());
    if (m_gomulu) {
        m_sorguSuruyor = true;
        m_baslat->setEnabled(false);
        gomuluSorgula();
        m_baslat->setEnabled(true);
        m_sorguSuruyor = false;
        return;
    }
    if (!m_win11Kontrol)
        return;
    // The query starts only after this box has been closed.
    ui::messageBox(QStringLiteral("Lütfen Bekleyiniz..."), ui::Buttons::Ok);
    m_sorguSuruyor = true;
    m_baslat->setEnabled(false);
    sorgula();
    m_baslat->setEnabled(true);
    m_sorguSuruyor = false;
}

// The kit route: collects the numbers, writes the command, waits for the answer and carries it
// into the rows. Every early return comes before the first cell is written, so a query that fails
// or is left changes nothing in the list.
void Frm_IseGirisTarihiAl_SGK::sorgula()
{
    if (m_ogrenci->maxRows() == 0)
        return;
    const SorguKanali kanal(ortam());
    // satirlar takes every row, so its index plus 1 is the grid row, while tcler takes the ticked
    // ones alone. With rows 1 and 3 of three ticked, satirlar has three entries and tcler two.
    std::vector<SorguSatiri> satirlar;
    QStringList tcler;
    for (int satir = 1; satir <= m_ogrenci->maxRows(); ++satir) {
        const bool isaretli = m_ogrenci->isChecked(satir, 1);
        satirlar.push_back({m_ogrenci->text(satir, geri::Tc), isaretli});
        if (isaretli)
            tcler << m_ogrenci->text(satir, geri::Tc).trimmed();
    }
    const SorguYonu sorguYonu = yon() == Yon::Giris ? SorguYonu::Giris : SorguYonu::Cikis;
    if (sorguYonu == SorguYonu::Giris) {
        // Made for entry queries only, and one invalid number stops the whole query before
        // anything is written. The index counts from 0, so a result of 4 is shown as row 5.
        if (const std::optional<int> hatali = GecersizTcSatiri(satirlar)) {
            ui::messageBox(
                QStringLiteral(
                    "Geçersiz TC Kimlik Numarası bulundu!\r\nSatır: %1\r\nGirilen: %2\r\n\r\n"
                    "Tüm işlem iptal edildi.")
                    .arg(*hatali + 1)
                    .arg(satirlar[static_cast<size_t>(*hatali)].tc.trimmed()),
                ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hatalı TC"));
            return;
        }
    }
    if (!kanal.SorguYaz(sorguYonu, tcler)) {
        ui::messageBox(QStringLiteral("Sorgu komutu SGK yardımcı programına yazılamadı."),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
        return;
    }
    std::optional<QString> metin;
    {
        // The window takes input while it waits, but only "ÇIKIŞ" is offered: the list stays
        // as the query was asked. Leaving ends the wait; a later answer is never taken.
        QList<QWidget*> kapatilanlar;
        QList<QWidget*> ogeler{m_kurum, m_sinif, m_ogrenci};
        for (QAbstractButton* d : findChildren<QAbstractButton*>())
            if (d != m_cikisDugmesi)
                ogeler << d;
        // Remembers just the widgets that were enabled at this moment. The start button, already
        // switched off by CMD_BASLAT_Click, is therefore not switched on again by the loop after
        // the wait.
        for (QWidget* w : ogeler) {
            if (w->isEnabled()) {
                w->setEnabled(false);
                kapatilanlar << w;
            }
        }
        // GirdiyleBekle lets a click on the exit button get through during the wait. An
        // environment handed to the constructor keeps its own way of waiting.
        KitOrtami bekleyen = ortam();
        if (!m_ortam)
            bekleyen.bekle = GirdiyleBekle;
        // Reset before each wait; a value left from an earlier leaving would end this one at once.
        // The lambda below reads the member anew at each call, so the change made by
        // CmdCikis_Click is seen.
        m_birakildi = false;
        ui::BusyCursor imlec;
        metin = SorguKanali(bekleyen).SonucBekle(SorguBeklemeSiniriMs(),
                                                 [this] { return m_birakildi; });
        for (QWidget* w : kapatilanlar)
            w->setEnabled(true);
    }
    // Tested before metin, so that a user who left does not also get the timeout message.
    if (m_birakildi)
        return;
    if (!metin) {
        ui::messageBox(
            QStringLiteral(
                "SGK yardımcı programı %1 saniye içinde yanıt vermedi; liste değiştirilmedi. "
                "Lütfen daha sonra tekrar deneyiniz.")
                .arg(SorguBeklemeSiniriMs() / 1000),
            ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("UYARI"));
        return;
    }
    const auto cevaplar = SorguCevaplariniOku(*metin, sorguYonu, satirlar);
    if (!cevaplar)
        return;
    for (const SorguCevabi& c : *cevaplar) {
        // Answers count rows from 0 as satirlar does, the grid from 1: an answer with satir 0
        // belongs to grid row 1.
        const int satir = c.satir + 1;
        if (c.sicilVar) {
            m_ogrenci->setText(satir, geri::SgkSicil, c.sicilNo);
            m_ogrenci->setText(satir, geri::SgkTarih, c.tarih);
            m_ogrenci->setText(satir, geri::EvrakTarihi, c.evrakTarihi);
            m_ogrenci->setText(satir, geri::EvrakSayisi, c.evrakSayisi);
        }
        // The whole row is coloured, whether a number was found or not. Without one the SGK cells
        // above are left as they were and the row turns red.
        for (int kolon = 1; kolon <= geri::KolonSayisi; ++kolon)
            m_ogrenci->setCellBackColor(satir, kolon, c.sicilVar ? kMavi : kKirmizi);
    }
    // Colour order: found (blue) 1, not found (red) 2, unanswered 3.
    for (int satir = 1; satir <= m_ogrenci->maxRows(); ++satir) {
        // One cell can stand for its row here, because the loop above colours all columns alike.
        const QColor renk = m_ogrenci->cellBackColor(satir, geri::Tc);
        m_ogrenci->setText(satir, geri::RenkSirasi,
                           renk == kMavi      ? QStringLiteral("1")
                           : renk == kKirmizi ? QStringLiteral("2")
                                              : QStringLiteral("3"));
    }
    // An answer that has been carried over is deleted. The early returns may leave a file behind,
    // which CMD_BASLAT_Click removes before the next query.
    QFile::remove(kanal.sonucDosyasi());
}

// The browser route: for each ticked student it loads the login page, gets the answer page's text
// and reads the values out of it. A connection failure ends the run at that student; rows already
// done keep their results.
void Frm_IseGirisTarihiAl_SGK::gomuluSorgula()
{
    m_webCercevesi->hide();
    m_ogrenciCercevesi->show();
    if (m_ogrenci->maxRows() == 0)
        return;
    ui::BusyCursor kum;
    // Clears the SGK columns of all rows, unticked ones too, so what stands there afterwards comes
    // from this run.
    for (int satir = 1; satir <= m_ogrenci->maxRows(); ++satir)
        for (const int kolon :
             {geri::SgkSicil, geri::SgkTarih, geri::EvrakTarihi, geri::EvrakSayisi})
            m_ogrenci->setText(satir, kolon, QString());
    const bool giris = yon() == Yon::Giris;
    browser::WebBrowser* web = WebBrowser1();
    web->ClearCache();
    for (int satir = 1; satir <= m_ogrenci->maxRows(); ++satir) {
        if (!m_ogrenci->isChecked(satir, 1))
            continue;
        const QString tc = m_ogrenci->text(satir, geri::Tc);
        // Brings the current student into view, so the progress of the run can be followed in the
        // grid.
        m_ogrenci->goToCell(satir, geri::Tc);
        // The login page is opened anew for each student. girisSayfasiAc() has already shown its
        // error, whereas the failed answer below has to show one itself.
        if (!girisSayfasiAc())
            return;
        const std::optional<QString> metin = SorguSayfasiniKaydet(*web, giris, tc);
        if (!metin) {
            baglantiHatasi();
            return;
        }
        // The stored date and number go in along with the page text, so the result can weigh SGK's
        // values against them; the row limit depends on the direction.
        const GomuluCevap cevap = GomuluCevabiOku(*metin, CevapSatirSiniri(giris),
                                                  m_ogrenci->text(satir, geri::KayitliTarih),
                                                  m_ogrenci->text(satir, geri::KayitliSicil));
        // An answer that could not be read leaves the four cells blank from the clearing above.
        // The name is coloured in either case, so such a row is marked as well.
        if (cevap.okundu) {
            m_ogrenci->setText(satir, geri::SgkSicil, cevap.sicilNo);
            m_ogrenci->setText(satir, geri::SgkTarih, cevap.tarih);
            m_ogrenci->setText(satir, geri::EvrakTarihi, cevap.evrakTarihi);
            m_ogrenci->setText(satir, geri::EvrakSayisi, cevap.evrakSayisi);
        }
        // This route colours the letters of the name and surname, while the kit route colours the
        // background of the whole row.
        for (const int kolon : {geri::Adi, geri::Soyadi})
            m_ogrenci->setCellForeColor(satir, kolon, CevapRengiRengi(cevap.renk));
    }
    // At least one row exists here, as an empty grid returned at the top.
    m_ogrenci->goToCell(m_ogrenci->maxRows(), geri::Tc);
}

// Goes on only after Yes, then hands over all rows with their ticks and the present direction. An
// exception is shown and ends the step without the summary.
void Frm_IseGirisTarihiAl_SGK::CMD_KAYDET_Click()
{
    const QString tur = yon() == Yon::Giris ? QStringLiteral("GİRİŞ TARİHİ VE SGK SİCİL NO")
                                            : QStringLiteral("ÇIKIŞ TARİHİ VE SGK SİCİL NO");
    if (ui::messageBox(
            QStringLiteral("İŞARETLİ ÖĞRENCİLERE,\r\n\r\n") + tur +
                QStringLiteral("\r\n\r\nKAYDEDİLECEKTİR...\r\n\r\nDEVAM EDİLSİN Mİ ?\r\n\r\n"),
            ui::Buttons::YesNoCancel, ui::Icon::Question,
            QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return;
    KayitSonucu sonuc;
    {
        ui::BusyCursor imlec;
        try {
            sonuc = SgkDegerleriniKaydet(ogrenciSatirlari(), yon());
        } catch (const std::exception& e) {
            hataGoster(QStringLiteral("Kayıt yapılamadı"), e);
            return;
        }
    }
    // An empty grid has no row 1 to go to.
    if (m_ogrenci->maxRows() > 0)
        m_ogrenci->goToCell(1, geri::Tc);
    // The warning icon appears if there were errors or students left unsaved; a save without
    // either shows no icon.
    ui::messageBox(KayitMesaji(sonuc), ui::Buttons::Ok,
                   sonuc.hatalar.isEmpty() && sonuc.kaydedilmeyenler.isEmpty() ? ui::Icon::None
                                                                               : ui::Icon::Warning,
                   QStringLiteral("UYARI"));
}

void Frm_IseGirisTarihiAl_SGK::CMD_EXCEL_Click()
{
    // Works on a separate grid because the export changes cell types and trims the padded student
    // numbers; the grid on screen keeps both.
    grid::SpreadGrid aktarim;
    aktarimIzgarasiniDoldur(*m_ogrenci, aktarim);
    SpreadExcelAktar(aktarim,
                     yon() == Yon::Giris ? QStringLiteral("ISE_GIRIS_TARIHLERI.xls")
                                         : QStringLiteral("ISTEN_CIKIS_TARIHLERI.xls"),
                     true, 0xFF0000L, 0xFFFFFFL);
}

// The common way out for the exit button, Escape, the window's close button and the new-window
// handler. During a kit query it raises m_birakildi, which ends the wait in sorgula() and makes
// that method return without touching the rows. In kit mode the closing is written to the channel
// before the window goes.
void Frm_IseGirisTarihiAl_SGK::CmdCikis_Click()
{
    if (m_sorguSuruyor)
        m_birakildi = true;
    if (m_win11Kontrol)
        SorguKanali(ortam()).KapanisYaz();
    // Qualified on purpose: the override below calls this method, so a virtual call would go round
    // in circles.
    QDialog::reject();
}

void Frm_IseGirisTarihiAl_SGK::reject()
{
    CmdCikis_Click();
}

} // namespace nuvri
