// The printed follow-up list.
#include "coordination/tracking/BarkodOnayListesiRaporu.h"

#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"

namespace nuvri {

namespace {

// Turns one teacher's list rows into printed pages. BarkodOnayListesiSayfalari gives a handler its
// own copy of the rows and runs the report with it: reportStart fills the heading, then fetchData
// fills the detail controls with one row per call until it reports the end. Texts reach the
// controls by name through yaz, which skips a name the layout does not have.
void yaz(report::Report& rapor, const QString& ad, const QString& metin)
{
    if (report::Control* c = rapor.control(ad))
        c->setValue(metin);
}

}  // namespace

Act_BarkodOnayListesi::Act_BarkodOnayListesi(QString altBaslik, QString ogretmen,
                                             std::vector<BarkodListeSatiri> satirlar)
    : m_altBaslik(std::move(altBaslik)), m_ogretmen(std::move(ogretmen)), m_satirlar(std::move(satirlar))
{
}

void Act_BarkodOnayListesi::reportStart(report::Report& rapor)
{
    // Back to the first row, so a second run of the same handler prints the whole list again.
    m_sayac = 0;
    yaz(rapor, QStringLiteral("LBL_BASLIK2"), m_altBaslik);
    yaz(rapor, QStringLiteral("FLD_OGRETMEN"), m_ogretmen);
}

bool Act_BarkodOnayListesi::fetchData(report::Report& rapor)
{
    // True means the data has ended: two rows give false, false, true, and an empty list ends at
    // the first call.
    if (m_sayac >= m_satirlar.size())
        return true;
    const BarkodListeSatiri& s = m_satirlar[m_sayac++];
    yaz(rapor, QStringLiteral("FLD_BELGE_TURU"), s.belgeTuru);
    yaz(rapor, QStringLiteral("FLD_BELGE_TARIHI"), s.belgeTarihi);
    yaz(rapor, QStringLiteral("FLD_ISLETME_ADI"), s.isletme);
    yaz(rapor, QStringLiteral("FLD_BARKOD_KODU"), s.barkod);
    // Written for forms not returned too, as empty text, so that the "X" of the row before does
    // not stay in the control.
    yaz(rapor, QStringLiteral("FLD_BELGE_GELDI"), s.geldi ? QStringLiteral("X") : QString());
    yaz(rapor, QStringLiteral("FLD_TESLIM_TARIHI"), s.teslimTarihi);
    return false;
}

report::Layout BarkodOnayListesiDuzeni()
{
    return report::loadLayout(report::layoutFilePath(QStringLiteral(":/reports"), QStringLiteral("coordination"),
                                                     QStringLiteral("Act_BarkodOnayListesi")));
}

QString BarkodListesiAltBasligi(const QString& ay, const QString& durum)
{
    return QStringLiteral("( ") + ay + QStringLiteral(" Ayı ") + durum + QStringLiteral(" )");
}

report::Document BarkodOnayListesiSayfalari(const QString& altBaslik, const QString& ogretmen,
                                            const std::vector<BarkodListeSatiri>& satirlar)
{
    // The report holds only a pointer to the handler, so the handler is declared first and
    // outlives it.
    Act_BarkodOnayListesi isleyici(altBaslik, ogretmen, satirlar);
    report::Report rapor(BarkodOnayListesiDuzeni(), &isleyici);
    return rapor.run();
}

}  // namespace nuvri
