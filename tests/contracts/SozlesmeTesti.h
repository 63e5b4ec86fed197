// A school for the contract tests: its settings row (principal, coordinator deputy, phones),
// the working month's wages in memory, students and workplaces written straight into the year
// database, the window's student grid filled from them, and the pages of a print.
#pragma once

#include "contracts/contract/SozlesmeBaskisi.h"
#include "platform/report/PageModel.h"
#include "tests/core/settings/AyarTestOrtami.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& metin, std::ostream* os)
{
    *os << '"' << metin.toStdString() << '"';
}

namespace nuvri::test {

class SozlesmeTesti : public AyarTestOrtami {
protected:
    void SetUp() override;

    // A student of class 11A at "Alfa Yapı" with the columns given besides.
    void ogrenci(const QString& no, const QString& adi, const QVariantMap& ek = {});
    void isletme(const QString& ad, const QVariantMap& ek = {});
    // Sets the working month's wage (and rate) of large workplaces and the minimum wage.
    static void ayUcretleri(double ucret, int oran = 30, double asgari = 20002.50);

    // The window's grid with one row per student of the year database (number order), ticked.
    static std::unique_ptr<grid::SpreadGrid> izgara(double asgariUcret = 0,
                                                    const QString& yuzde = QStringLiteral("30"));
    // The pages of a print of every ticked row.
    static report::Document bas(const grid::SpreadGrid& g, const SozlesmeSecenekleri& s,
                                const QString& listeTarihi = QStringLiteral("14.09.2025"));
    // One layout's pages, run with the handler.
    static report::Document calistir(const QString& duzen, report::ReportHandler* isleyici);

    static QString alan(const report::Page& sayfa, const char* ad);
    static bool isaretli(const report::Page& sayfa, const char* ad);
    // The layout names of the pages, in order.
    static QStringList duzenler(const report::Document& belge);
};

} // namespace nuvri::test
