// The usage map AR_KullanimHaritasi: the main menu's captions as the rights grid Sp1 of the
// user window lists them (column 1 the caption, column 2 the entry right). Rows without an
// entry right are headings. The built report is also kept as USEMAP.RDF in the data root,
// which the main window's "Menü Listesi" opens.
#pragma once

#include "platform/report/PageModel.h"
#include "platform/report/ReportHandler.h"

#include <QString>

class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class AR_KullanimHaritasi : public report::ReportHandler {
public:
    // The grid must outlive the report runs.
    explicit AR_KullanimHaritasi(const grid::SpreadGrid& Sp1);

    void initialize(report::Report& rapor) override;
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

    // The export name the preview's tools use.
    static QString DosyaAdiMetni() { return QStringLiteral("Kullanici_Sifre"); }

private:
    const grid::SpreadGrid& m_izgara;
    int m_sayac = 0;
};

// "(Ver. :major.minor.revision)" of the program's version.
QString KullanimHaritasiVersiyonMetni();

// The layout, from the program's embedded layouts; throws report::LayoutError.
report::Layout KullanimHaritasiDuzeni();

// <data root>/USEMAP.RDF (an existing file found whatever the letter case of its name).
QString KullanimHaritasiDosyasi();

// Keeps the built report as the usage-map document (PDF content), replacing an older one
// only once the new one is complete. False with the reason in `hata` when it failed.
bool KullanimHaritasiKaydet(const report::Document& sayfalar, QString* hata = nullptr);

// The main window's "Menü Listesi": the kept document is a PDF under the name USEMAP.RDF, which
// the desktop would type by its name as RDF/XML, so a copy of it named USEMAP.pdf in the user's
// cache folder (replaced whole each time) goes to the desktop's PDF viewer. A document not made
// yet, a copy that cannot be written and a desktop that opens nothing are told. True when it was
// handed over.
bool KullanimHaritasiniAc();

// "&Menü Listesi": builds the report from the grid, keeps it as USEMAP.RDF and shows it in
// the preview modally over `sahip`. A document that cannot be kept is reported.
void KullanimHaritasiGoster(const grid::SpreadGrid& Sp1, QWidget* sahip = nullptr);

}  // namespace nuvri
