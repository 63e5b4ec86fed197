/*
 * Prepares the settings for the student document tests and gives them short ways to fill a grid,
 * run a layout and read the result. A test usually goes from izgara to a handler, from there
 * through calistir to pages, and reads these with alan or alanlar; window tests press buttons with
 * tikla inside onizlemeler instead.
 */
#include "tests/students/documents/BelgeTesti.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "tests/core/report/OnizlemeYakalama.h"

#include <QAbstractButton>

namespace nuvri::test::ogrenci {

void BelgeTesti::SetUp()
{
    OgrenciTesti::SetUp();
    // Clearing first leaves exactly one settings row after the insert. The load comes last, since
    // it has to read that row.
    ogrenciDb().execute(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    ogrenciDb().execute(
        QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Koord_Mudur) VALUES ('1', ?)"),
        {QStringLiteral("Mehmet Yılmaz")});
    SabitBilgileriYukle();
}

std::unique_ptr<grid::SpreadGrid> BelgeTesti::izgara(std::initializer_list<QStringList> satirlar)
{
    // Created without a parent, so the returned pointer is the sole owner.
    std::unique_ptr<grid::SpreadGrid> g(OgrenciIzgarasi(nullptr, QStringLiteral("v1")));
    for (const QStringList& s : satirlar)
        SatirEkle(*g, s);
    return g;
}

report::Document BelgeTesti::calistir(const QString& rapor, report::ReportHandler& isleyici)
{
    // The report gets the handler's address, so the handler must live until run() returns.
    report::Report r(GomuluRaporDuzeni(QStringLiteral("students"), rapor), &isleyici);
    return r.run();
}

QString BelgeTesti::alan(const report::Page& sayfa, const char* ad)
{
    const report::PageItem* oge = sayfa.find(QString::fromLatin1(ad));
    // A control that is absent and one with no text both give an empty string.
    return oge ? oge->text : QString();
}

QStringList BelgeTesti::alanlar(const report::Document& belge, const char* ad)
{
    QStringList metinler;
    // Adds one entry per page, empty ones included, so the position in the list is the page index.
    for (const report::Page& sayfa : belge.pages())
        metinler << alan(sayfa, ad);
    return metinler;
}

QList<report::Document> BelgeTesti::onizlemeler(const std::function<void()>& eylem)
{
    return GosterilenOnizlemeler(eylem);
}

void BelgeTesti::tikla(const QWidget& pencere, const char* ad)
{
    if (auto* d = kontrol<QAbstractButton>(pencere, ad))
        d->click();
}

} // namespace nuvri::test::ogrenci
