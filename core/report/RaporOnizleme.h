// The preview of a report as the program's tools see it: the report (or a collector's pages),
// its preview window, the export name, the print quality and the page margins that a rerun
// uses. The common set-up of every preview and the common toolbar handler live here too.
#pragma once

#include "platform/report/PageModel.h"
#include "platform/report/PreviewWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace nuvri::report {
class Report;
class ReportHandler;
}  // namespace nuvri::report

namespace nuvri {

class RaporOnizleme : public QObject {
    Q_OBJECT
public:
    // A report that this preview runs. `isleyici` is the handler the report was made with
    // (null for none): a rerun with changed margins goes through it. `dosyaAdiMetni` is the
    // layout's export name. The preview set-up (AR_Onizleme_Ayarla) is done here, then the
    // handler's own (ReportHandler::setUpPreview); the margins stored for the layout, if
    // any, are used from the first run on.
    RaporOnizleme(report::Report& rapor, report::ReportHandler* isleyici, const QString& dosyaAdiMetni,
                  QWidget* ust = nullptr);
    // Pages laid out already (a collector's), under the collector's name and margins; they
    // have no data run, so the stop tool is the close tool at once.
    RaporOnizleme(const QString& ad, const report::Document& sayfalar, const report::Margins& bosluklar,
                  const QString& dosyaAdiMetni, QWidget* ust = nullptr);
    ~RaporOnizleme() override;
    RaporOnizleme(const RaporOnizleme&) = delete;
    RaporOnizleme& operator=(const RaporOnizleme&) = delete;

    report::PreviewWindow& pencere() const { return *m_pencere; }
    // Null for a collector's pages.
    report::Report* rapor() const { return m_rapor; }
    // The layout's name: the section of its margins in PrMargins.ini.
    QString ad() const;
    const QString& dosyaAdiMetni() const { return m_dosyaAdiMetni; }
    // The pages the window shows.
    const report::Document& sayfalar() const;

    // The page margins in twips: those set here, else those of the report's last run.
    report::Margins kenarBosluklari() const;
    // Margins for the next run; they win over what the layout's handler sets.
    void setKenarBosluklari(const report::Margins& twips);
    // The paper of the first page, for checking typed margins.
    report::PaperSpec kagit() const;

    // Print quality of the printer: -3 at first, -2 normal, -4 dark.
    int yaziciKalitesi() const { return m_yaziciKalitesi; }
    void setYaziciKalitesi(int kalite) { m_yaziciKalitesi = kalite; }

    // Runs the report (again), its progress shown, and shows its pages; afterwards the stop tool
    // is the close tool. A run the clerk stops changes nothing the window shows.
    void calistir();
    // Whether the clerk stopped the last run.
    bool durduruldu() const { return m_durduruldu; }
    // Stops the report's data run.
    void durdur();
    // Runs the report when it has not run yet and shows the window modally; a run the clerk
    // stopped shows no window (Rejected).
    int goster();

    // A caption of the report's own for the window (one its Part names); without one the
    // window shows the report's title or heading.
    void setBaslik(const QString& baslik);

    // A click on a tool of the window: the layout's handler may answer it
    // (ReportHandler::previewToolClicked); otherwise the common handling (AR_ToolbarClick).
    void aracTiklandi(int arac);

private:
    void baglan();
    void bildirimleriGoster();

    QPointer<report::PreviewWindow> m_pencere;
    report::Report* m_rapor = nullptr;
    report::ReportHandler* m_isleyici = nullptr;
    QString m_ad;
    report::Document m_sabitSayfalar;
    std::optional<report::Margins> m_bosluklar;
    QString m_dosyaAdiMetni;
    int m_yaziciKalitesi = -3;
    bool m_calisti = false;
    bool m_durduruldu = false;
};

// The common set-up of every preview: fit zoom, maximised window, print quality -3, the
// toolbar's font, captions, tooltips and pictures, print tool disabled (until the run ends),
// back and forward hidden. Without any printer the user is told so once ("Uyarı"); the rest
// goes on.
void AR_Onizleme_Ayarla(RaporOnizleme& rapor);

// The common handler of a clicked tool (a PreviewWindow::Tool position). The window toggles
// its quality tool and relabels its stop tool by itself before it reports the click, so here
// the quality tool's caption already names the chosen quality.
// - "&Kapat": closes the preview; "&Durdur": stops the run, the tool becomes "&Kapat";
// - the margin tool: the margin window for this report, modally;
// - the quality tool: the printer quality of its caption;
// - "&Word", "&Excel", "&Pdf": the export under AR_DosyaAdiYap(dosyaAdiMetni);
// - "&Yazdır": the printer dialog, then the pages go to the chosen printer.
void AR_ToolbarClick(RaporOnizleme& rapor, int arac, const QString& dosyaAdiMetni);

// The export of the pages the preview shows (AR_DisariAktar of RaporAktarim.h), for the tools.
bool AR_DisariAktar(const QString& aracBasligi, RaporOnizleme& rapor, const QString& dosyaAdi);

// "NORMAL" gives print quality -2, "KOYU" -4; any other text changes nothing.
void AR_YaziciKalitesiAyarla(const QString& metin, RaporOnizleme& rapor);

// Printer resolution in dots per inch for a print quality (-2 normal, -3 medium, -4 dark).
int YaziciCozunurlugu(int kalite);

// Runs the report, shows it in its preview modally over `ust` and returns the dialog's result.
int RaporuOnizle(report::Report& rapor, report::ReportHandler* isleyici, const QString& dosyaAdiMetni,
                 QWidget* ust = nullptr);

}  // namespace nuvri
