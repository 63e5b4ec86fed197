// A school for the internship document tests: the settings row with its province and district,
// workplaces and students written straight into the year database, the documents run onto the
// page model and the previews the windows show caught.
#pragma once

#include "platform/report/PageModel.h"
#include "tests/core/settings/AyarTestOrtami.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace nuvri::grid {
class SpreadGrid;
}
namespace nuvri::report {
class ReportHandler;
}

namespace nuvri::test {

class StajTesti : public AyarTestOrtami {
protected:
    void SetUp() override;

    // The settings row: principal "Zeynep Ak", province and district as given.
    void okulYeri(const QString& il, const QString& ilce);
    // A student of class 11A at "Alfa Yapı" with the columns given besides (which win).
    void ogrenci(const QString& no, const QString& adi, const QVariantMap& ek = {});
    void isletme(const QString& ad, const QVariantMap& ek = {});

    // The built-in layout of the contracts folder run by the handler.
    static report::Document calistir(const QString& duzen, report::ReportHandler& isleyici);
    static QString alan(const report::Page& sayfa, const char* ad);
    // Whether the page shows a picture in the control.
    static bool resimVar(const report::Page& sayfa, const char* ad);
    // A picture file of a few pixels at the path.
    static void resimYaz(const QString& yol);
};

} // namespace nuvri::test
