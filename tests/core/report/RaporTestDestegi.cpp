/*
 * Swaps process-wide state for the report and export tests and builds a small list report for
 * them. The data root and the handler for file addresses are set in constructors and undone in
 * destructors, so these objects have to outlive the code under test. ListeRaporu joins table,
 * handler and report by pointer.
 */
#include "tests/core/report/RaporTestDestegi.h"

#include <QDesktopServices>

namespace nuvri::test {

GeciciVeriKoku::GeciciVeriKoku() : m_onceki(oturum().gProgramYolu)
{
    oturum().gProgramYolu = m_klasor.path();
}

GeciciVeriKoku::~GeciciVeriKoku()
{
    // Runs before m_klasor is destroyed, so the root is already back on the old path when the
    // folder object goes.
    oturum().gProgramYolu = m_onceki;
}

QString KaydedenDialoglar::saveFile(const QString& title, const QString& suggested, const QString& filter)
{
    kayitSorulari.append({title, suggested, filter});
    return ui::ScriptedDialogs::saveFile(title, suggested, filter);
}

AcilanDosyalar::AcilanDosyalar()
{
    // Qt looks the slot up by this text at run time, so it has to match the slot's name.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "ac");
}

AcilanDosyalar::~AcilanDosyalar()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void AcilanDosyalar::ac(const QUrl& adres)
{
    m_adresler.append(adres);
}

QStringList AcilanDosyalar::yollar() const
{
    QStringList y;
    for (const QUrl& u : m_adresler)
        y.append(u.toLocalFile());
    return y;
}

void ListeIsleyici::initialize(report::Report& r)
{
    ++initializeSayisi;
    r.layout().setMargins(report::Margins{500, 700, 500, 400});
}

void ListeIsleyici::reportStart(report::Report& r)
{
    r.layout().setMargins(report::Margins{500, 700, 500, 400});
}

ListeRaporu::ListeRaporu(const QString& ad, int satir) : tablo({QStringLiteral("Ad")})
{
    report::Layout duzen(ad);
    duzen.pageHeader().setHeight(400);
    duzen.pageHeader().add(report::ControlKind::Label, QStringLiteral("LBL_BASLIK"), QRect(0, 0, 6000, 300))
        .setText(QStringLiteral("ÖĞRENCİ LİSTESİ"));
    duzen.detail().setHeight(300);
    duzen.detail().add(report::ControlKind::Field, QStringLiteral("FLD_AD"), QRect(0, 0, 5000, 300))
        .setDataField(QStringLiteral("Ad"));
    const QStringList adlar = {QStringLiteral("Ayşe Çınar"), QStringLiteral("Ömer Işık"), QStringLiteral("Şule Ünal")};
    for (int i = 0; i < satir; ++i)
        tablo.addRow({adlar.at(i % adlar.size())});
    // The report is given pointers to isleyici and tablo; both are declared before rapor and so
    // are destroyed after it.
    rapor = std::make_unique<report::Report>(std::move(duzen), &isleyici);
    rapor->setRowSource(&tablo);
}

double ilkAlanSolu(const report::Document& sayfalar)
{
    if (sayfalar.isEmpty())
        return -1;
    const report::PageItem* alan = sayfalar.page(0).find(QStringLiteral("FLD_AD"));
    return alan ? alan->rect.left() : -1;
}

}  // namespace nuvri::test
