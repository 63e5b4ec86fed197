// A school for the student document tests: students and workplaces written straight into the
// year database, the settings loaded, grids filled by hand, layouts run onto the page model
// and the previews the windows show caught.
#pragma once

#include "platform/report/PageModel.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

namespace nuvri::grid {
class SpreadGrid;
}
namespace nuvri::report {
class ReportHandler;
}

namespace nuvri::test::ogrenci {

class BelgeTesti : public OgrenciTesti {
protected:
    void SetUp() override;

    // A student grid of the standard columns with one row per (tick, number, first name,
    // surname, class, "", field and branch, workplace).
    static std::unique_ptr<grid::SpreadGrid> izgara(std::initializer_list<QStringList> satirlar);
    // The built-in layout run by the handler.
    static report::Document calistir(const QString& rapor, report::ReportHandler& isleyici);
    // The text of a control on the page; empty when the page shows none.
    static QString alan(const report::Page& sayfa, const char* ad);
    // The control's text on every page.
    static QStringList alanlar(const report::Document& belge, const char* ad);
    // Runs the action and gives the pages of every preview it showed, closing each.
    static QList<report::Document> onizlemeler(const std::function<void()>& eylem);
    static void tikla(const QWidget& pencere, const char* ad);
};

} // namespace nuvri::test::ogrenci
