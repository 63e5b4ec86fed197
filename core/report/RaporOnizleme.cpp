// The preview of a report, its common set-up and its toolbar handler.
#include "core/report/RaporOnizleme.h"

#include "core/lib/ProgressHelpers.h"

#include "core/lib/SystemHelpers.h"
#include "core/report/KenarBosluklari.h"
#include "core/report/RaporAktarim.h"
#include "core/report/frmBosluklar.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/report/ReportHandler.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>

namespace nuvri {

namespace {

using report::PreviewWindow;

// Runs a report through its own handler, but with page margins that win over those the
// handler sets when the report initialises or starts.
class BoslukluIsleyici final : public report::ReportHandler {
public:
    // The inner handler may be null and is not owned; the margins are copied. calistir makes one
    // of these on the stack for a single run, so asil only has to outlive that run.
    BoslukluIsleyici(report::ReportHandler* asil, const report::Margins& bosluklar)
        : m_asil(asil), m_bosluklar(bosluklar)
    {
    }

    void initialize(report::Report& r) override
    {
        if (m_asil)
            m_asil->initialize(r);
        // Set after the inner handler has had its turn, because the last call wins; before it, the
        // handler's own margins would replace these.
        r.layout().setMargins(m_bosluklar);
    }
    void reportStart(report::Report& r) override
    {
        if (m_asil)
            m_asil->reportStart(r);
        // Repeated here since the inner handler may set margins a second time when the report
        // starts.
        r.layout().setMargins(m_bosluklar);
    }
    bool fetchData(report::Report& r) override
    {
        // Without an inner handler the base class answers, just as it would for a report that has
        // no handler of its own.
        return m_asil ? m_asil->fetchData(r) : ReportHandler::fetchData(r);
    }
    QVariant groupKey(report::Report& r, const report::Group& g) override
    {
        return m_asil ? m_asil->groupKey(r, g) : ReportHandler::groupKey(r, g);
    }
    // -1 stands for an unknown count, the same value calistir uses when there is no handler.
    int recordCount(report::Report& r) override { return m_asil ? m_asil->recordCount(r) : -1; }
    void format(report::Report& r, report::Section& s) override
    {
        if (m_asil)
            m_asil->format(r, s);
    }
    void beforePrint(report::Report& r, report::Section& s) override
    {
        if (m_asil)
            m_asil->beforePrint(r, s);
    }
    void afterPrint(report::Report& r, report::Section& s) override
    {
        if (m_asil)
            m_asil->afterPrint(r, s);
    }
    void pageStart(report::Report& r) override
    {
        if (m_asil)
            m_asil->pageStart(r);
    }
    void pageEnd(report::Report& r) override
    {
        if (m_asil)
            m_asil->pageEnd(r);
    }
    void reportEnd(report::Report& r) override
    {
        if (m_asil)
            m_asil->reportEnd(r);
    }

private:
    report::ReportHandler* m_asil;
    report::Margins m_bosluklar;
};

struct AracTanimi {
    PreviewWindow::Tool arac;
    const char* baslik;  // null: the window's own caption stays
    const char* ipucu;   // null: no tooltip of its own
    // SP_CustomBase marks a row without a picture: AR_Onizleme_Ayarla then leaves the tool's icon
    // as it is.
    QStyle::StandardPixmap resim;
};

// The added tools and the tooltips of the window's own ones, in toolbar order.
const AracTanimi kAraclar[] = {
    {PreviewWindow::ToolPrint, "&Yazdır", "Yazıcı'ya Gönder", QStyle::SP_CustomBase},
    {PreviewWindow::ToolCopy, nullptr, "Kopyala", QStyle::SP_CustomBase},
    {PreviewWindow::ToolFind, nullptr, "Bul", QStyle::SP_CustomBase},
    {PreviewWindow::ToolOnePage, nullptr, "Tek Sayfa", QStyle::SP_CustomBase},
    {PreviewWindow::ToolSeveralPages, nullptr, "Çoklu Sayfa", QStyle::SP_CustomBase},
    {PreviewWindow::ToolZoomOut, nullptr, "Uzaklaştır", QStyle::SP_CustomBase},
    {PreviewWindow::ToolZoomIn, nullptr, "Yakınlaştır", QStyle::SP_CustomBase},
    {PreviewWindow::ToolZoom, nullptr, "Yakınlaştırma", QStyle::SP_CustomBase},
    {PreviewWindow::ToolPreviousPage, nullptr, "Sayfa Geri", QStyle::SP_CustomBase},
    {PreviewWindow::ToolNextPage, nullptr, "Sayfa İleri", QStyle::SP_CustomBase},
    {PreviewWindow::ToolPageNumber, nullptr, "Sayfa No", QStyle::SP_CustomBase},
    {PreviewWindow::ToolStop, "&Durdur", "İşlemi Durdur", QStyle::SP_BrowserStop},
    {PreviewWindow::ToolWord, "&Word", "Word'e aktar", QStyle::SP_FileIcon},
    {PreviewWindow::ToolExcel, "&Excel", "Excel'e aktar", QStyle::SP_FileDialogDetailedView},
    {PreviewWindow::ToolPdf, "&Pdf", "PDF'e Aktar", QStyle::SP_DialogSaveButton},
    {PreviewWindow::ToolQuality, "NORMAL", "YAZICI KALİTESİ: Normal", QStyle::SP_ComputerIcon},
    {PreviewWindow::ToolMargins, "Sayfa Boşluk Ayarları", nullptr, QStyle::SP_FileDialogContentsView},
};

bool yaziciVar()
{
    return ui::dialogs().hasPrinter();
}

// The printer dialog offers the pages 1 to their count and the page the preview shows; the
// job is named after the report's caption (the layout's name is never shown).
void yazdir(RaporOnizleme& rapor)
{
    // With no pages there is nothing to offer, so neither a printer object nor a dialog is made.
    if (rapor.sayfalar().isEmpty())
        return;
    QPrinter yazici(QPrinter::HighResolution);
    // Replaces the resolution that HighResolution mode picks, so the quality tool decides it:
    // quality -2 gives 150, -3 gives 300 and -4 gives 600.
    yazici.setResolution(YaziciCozunurlugu(rapor.yaziciKalitesi()));
    report::PrintRequest is;
    is.jobName = rapor.pencere().windowTitle();
    is.dialogTitle = QStringLiteral("Yazdır");
    // The window counts pages from 0 and the dialog from 1: the first page, index 0, is offered as
    // page 1.
    is.currentPage = rapor.pencere().currentPage() + 1;
    // The pages are fetched from the preview when asked for, and the chosen printer is ignored:
    // the layout on screen is what goes out. The lambda holds a reference, so the preview must
    // outlive the request.
    is.pages = [&rapor](const QPrinter&) { return rapor.sayfalar(); };
    report::printWithDialog(yazici, is);
}

}  // namespace

// Neither the report nor the handler is owned, and both must outlive the preview. The handler's
// set-up comes after the common one, so it can change captions, tools or zoom without being
// overwritten. Nothing is run here; goster or calistir does that.
RaporOnizleme::RaporOnizleme(report::Report& rapor, report::ReportHandler* isleyici, const QString& dosyaAdiMetni,
                             QWidget* ust)
    : m_pencere(new report::PreviewWindow(ust)),
      m_rapor(&rapor),
      m_isleyici(isleyici),
      m_ad(rapor.name()),
      m_dosyaAdiMetni(dosyaAdiMetni)
{
    baglan();
    AR_Onizleme_Ayarla(*this);
    if (m_isleyici)
        m_isleyici->setUpPreview(rapor, *m_pencere);
    // Stored margins are taken only if they fit the paper, which is the layout's as long as the
    // window has no pages. If they do not fit, m_bosluklar stays empty and the report's own
    // margins apply.
    if (const std::optional<report::Margins> kayitli = AR_KayitliKenarBosluklari(m_ad);
        kayitli && KenarBosluklariSigar(MilimetreBosluklari(*kayitli), kagit()))
        m_bosluklar = kayitli;
}

// m_rapor and m_isleyici keep their null defaults, which is how the other methods recognise
// ready-made pages. calistir is called at once, so the window has its pages before goster, which
// then does not call it again.
RaporOnizleme::RaporOnizleme(const QString& ad, const report::Document& sayfalar, const report::Margins& bosluklar,
                             const QString& dosyaAdiMetni, QWidget* ust)
    : m_pencere(new report::PreviewWindow(ust)),
      m_ad(ad),
      m_sabitSayfalar(sayfalar),
      m_bosluklar(bosluklar),
      m_dosyaAdiMetni(dosyaAdiMetni)
{
    baglan();
    AR_Onizleme_Ayarla(*this);
    calistir();
}

RaporOnizleme::~RaporOnizleme()
{
    // The window may have a parent widget that deletes it first; the QPointer is null by then and
    // the delete does nothing.
    delete m_pencere.data();
}

// Leads the window's signals into aracTiklandi, so that the layout's handler gets the first say on
// a click whichever signal reported it.
void RaporOnizleme::baglan()
{
    // The layout's name (m_ad) keys the stored margins and is never shown: the caption is
    // the report's title or heading, carried by its pages.
    PreviewWindow* p = m_pencere;
    connect(p, &PreviewWindow::stopRequested, this, [this] { aracTiklandi(PreviewWindow::ToolStop); });
    // This signal carries a caption, not a tool position, so the position is found by comparing
    // the captions the three tools have at that moment. A changed caption therefore still matches.
    connect(p, &PreviewWindow::exportRequested, this, [this](const QString& baslik) {
        for (const PreviewWindow::Tool arac : {PreviewWindow::ToolWord, PreviewWindow::ToolExcel, PreviewWindow::ToolPdf})
            if (pencere().tool(arac)->text() == baslik)
                aracTiklandi(arac);
    });
    connect(p, &PreviewWindow::marginsRequested, this, [this] { aracTiklandi(PreviewWindow::ToolMargins); });
    connect(p, &PreviewWindow::printQualityChanged, this, [this] { aracTiklandi(PreviewWindow::ToolQuality); });
    connect(p, &PreviewWindow::printRequested, this, [this] { aracTiklandi(PreviewWindow::ToolPrint); });
    connect(p, &PreviewWindow::customToolTriggered, this, &RaporOnizleme::aracTiklandi);
}

void RaporOnizleme::aracTiklandi(int arac)
{
    // A handler that returns true has dealt with the click and the common handling is skipped. The
    // cursor is reset here because AR_ToolbarClick, which otherwise does it, is not reached.
    if (m_isleyici && m_rapor && m_isleyici->previewToolClicked(*m_rapor, *m_pencere, arac)) {
        ImlecNormal();
        return;
    }
    AR_ToolbarClick(*this, arac, m_dosyaAdiMetni);
}

void RaporOnizleme::setBaslik(const QString& baslik)
{
    m_pencere->setCaption(baslik);
}

QString RaporOnizleme::ad() const
{
    return m_ad;
}

const report::Document& RaporOnizleme::sayfalar() const
{
    return m_pencere->document();
}

report::Margins RaporOnizleme::kenarBosluklari() const
{
    if (m_bosluklar)
        return *m_bosluklar;
    // The layout's margins count only while none were set here; with neither margins nor a report,
    // a default Margins is returned.
    return m_rapor ? m_rapor->layout().margins() : report::Margins{};
}

void RaporOnizleme::setKenarBosluklari(const report::Margins& twips)
{
    m_bosluklar = twips;
}

report::PaperSpec RaporOnizleme::kagit() const
{
    // The pages on screen take precedence over the layout, which serves before the first run or
    // when a run gave no pages.
    if (!sayfalar().isEmpty())
        return sayfalar().paperOf(0);
    return m_rapor ? m_rapor->layout().paper() : report::PaperSpec{};
}

void RaporOnizleme::calistir()
{
    // Set before the run, so a stopped run counts as well: goster then does not start it again but
    // finds m_durduruldu set.
    m_calisti = true;
    if (!m_rapor) {
        // Ready-made pages are shown as they are on every call. New margins do not lay them out
        // again, as there is no report to run.
        m_pencere->setDocument(m_sabitSayfalar);
        m_pencere->setReportFinished();
        bildirimleriGoster();
        return;
    }
    // The pages are laid out with the run's progress shown; a run the clerk stops shows nothing
    // (the pages of an earlier run, if any, stay).
    const int kayitlar = m_isleyici ? m_isleyici->recordCount(*m_rapor) : -1;
    // An unknown count of -1 becomes 0 here, so the progress never gets a negative total.
    UzunIslem islem(QStringLiteral("Sayfalar hazırlanıyor..."), std::max(0, kayitlar));
    // The callback refers to the local islem, while the report lives on after this method; it has
    // to be removed before islem goes out of scope. What adim returns is handed back to the
    // report.
    m_rapor->setProgress([&islem](int kayit) { return islem.adim(kayit); });
    report::Document sayfalar;
    if (m_bosluklar) {
        // The wrapper lives only in this block. The report must get its usual handler back before
        // the block ends, or it would keep a pointer to a destroyed object.
        BoslukluIsleyici isleyici(m_isleyici, *m_bosluklar);
        m_rapor->setHandler(&isleyici);
        sayfalar = m_rapor->run();
        // Also right when m_isleyici is null: the report is then without a handler again.
        m_rapor->setHandler(m_isleyici);
    } else {
        sayfalar = m_rapor->run();
    }
    m_rapor->setProgress({});
    // Written on every run of a report, so a later run that completes clears an earlier stop.
    m_durduruldu = islem.durduruldu();
    if (m_durduruldu)
        return;
    // The pages must be in the window before the notices are shown, since bildirimleriGoster reads
    // them from the window's document and not from the local one, which is moved from here.
    m_pencere->setDocument(std::move(sayfalar));
    m_pencere->setReportFinished();
    bildirimleriGoster();
}

void RaporOnizleme::bildirimleriGoster()
{
    // What the run could not print as asked (a bar code it cannot encode) is told with the pages.
    const QStringList& bildirimler = m_pencere->document().notices();
    // All notices go into one message, one per line; a run without notices shows no box.
    if (!bildirimler.isEmpty())
        ui::messageBox(bildirimler.join(u'\n'), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

void RaporOnizleme::durdur()
{
    // Ready-made pages have no run to cancel, so for them this does nothing.
    if (m_rapor)
        m_rapor->cancel();
}

int RaporOnizleme::goster()
{
    // Skipped when the constructor or a caller has already run the preview, so the data is not
    // read twice.
    if (!m_calisti)
        calistir();
    if (m_durduruldu)
        return QDialog::Rejected;
    return m_pencere->exec();
}

// Works on the window alone and needs no run. Each tool is looked up and tested for null, so a
// window that lacks one is still set up.
void AR_Onizleme_Ayarla(RaporOnizleme& rapor)
{
    PreviewWindow& p = rapor.pencere();
    p.setZoom(0);
    // Added to the present state, so other state flags of the window are kept.
    p.setWindowState(p.windowState() | Qt::WindowMaximized);

    // Until this is changed, for instance through the quality tool, the pages print at 300 dots
    // per inch.
    rapor.setYaziciKalitesi(-3);
    if (!yaziciVar())
        report::showNoPrinterMessage();

    if (QToolBar* arac = p.findChild<QToolBar*>())
        arac->setFont(QFont(QStringLiteral("Tahoma"), 8));

    QStyle* stil = p.style() ? p.style() : QApplication::style();
    for (const AracTanimi& t : kAraclar) {
        QAction* a = p.tool(t.arac);
        if (!a)
            continue;
        if (t.baslik)
            a->setText(QString::fromUtf8(t.baslik));
        if (t.ipucu)
            a->setToolTip(QString::fromUtf8(t.ipucu));
        if (t.resim != QStyle::SP_CustomBase && stil)
            a->setIcon(stil->standardIcon(t.resim));
    }
    if (QAction* yazdir = p.tool(PreviewWindow::ToolPrint))
        yazdir->setEnabled(false);
    if (QAction* durdur = p.tool(PreviewWindow::ToolStop))
        durdur->setEnabled(true);
    if (QAction* kalite = p.tool(PreviewWindow::ToolQuality))
        kalite->setChecked(false);
    for (const PreviewWindow::Tool gizli : {PreviewWindow::ToolBack, PreviewWindow::ToolForward})
        if (QAction* a = p.tool(gizli))
            a->setVisible(false);
}

// Some tools are told apart by position and others by caption. The stop tool needs its caption,
// because one position both stops and closes; the quality tool needs its position, because its
// caption changes. Renaming a tool that is matched by caption therefore means changing the
// comparison here too.
void AR_ToolbarClick(RaporOnizleme& rapor, int arac, const QString& dosyaAdiMetni)
{
    ImlecNormal();
    PreviewWindow& p = rapor.pencere();
    QAction* tiklanan = p.tool(arac);
    if (!tiklanan)
        return;
    // A copy, taken before any branch acts, since setReportFinished changes the stop tool's
    // caption.
    const QString baslik = tiklanan->text();
    if (baslik == QLatin1String("&Kapat")) {
        p.close();
    } else if (baslik == QLatin1String("&Durdur")) {
        rapor.durdur();
        p.setReportFinished();
    } else if (arac == PreviewWindow::ToolMargins) {
        // Must be set before the margin window is made: its constructor reads the report from here
        // and disables its buttons when there is none.
        kenarBoslukAyari().gAyarlananRapor = &rapor;
        frmBosluklar pencere(&p);
        pencere.exec();
    } else if (arac == PreviewWindow::ToolQuality) {
        // Upper case is needed because the texts are compared exactly: "Normal" would not match
        // "NORMAL".
        AR_YaziciKalitesiAyarla(baslik.toUpper(), rapor);
    } else if (baslik == QLatin1String("&Excel") || baslik == QLatin1String("&Word") || baslik == QLatin1String("&Pdf")) {
        AR_DisariAktar(baslik, rapor, AR_DosyaAdiYap(dosyaAdiMetni));
    } else if (baslik == QStringLiteral("&Yazdır")) {
        // The caption tested for this branch contains a dotless i, which Latin-1 lacks, hence the
        // QStringLiteral in place of the QLatin1String used for the others.
        yazdir(rapor);
    }
}

bool AR_DisariAktar(const QString& aracBasligi, RaporOnizleme& rapor, const QString& dosyaAdi)
{
    return AR_DisariAktar(aracBasligi, rapor.sayfalar(), dosyaAdi);
}

void AR_YaziciKalitesiAyarla(const QString& metin, RaporOnizleme& rapor)
{
    if (metin == QLatin1String("NORMAL"))
        rapor.setYaziciKalitesi(-2);
    else if (metin == QLatin1String("KOYU"))
        rapor.setYaziciKalitesi(-4);
}

int YaziciCozunurlugu(int kalite)
{
    switch (kalite) {
    case -4:
        return 600;
    case -2:
        return 150;
    // Covers the starting quality -3 and also any value that is not known here.
    default:
        return 300;
    }
}

int RaporuOnizle(report::Report& rapor, report::ReportHandler* isleyici, const QString& dosyaAdiMetni, QWidget* ust)
{
    // The preview lives only for this call; its window is deleted on return, after the modal
    // result has been taken.
    RaporOnizleme onizleme(rapor, isleyici, dosyaAdiMetni, ust);
    return onizleme.goster();
}

}  // namespace nuvri
