// The general workplace list.
#include "settings/workplaces/IsletmeListesiRaporu.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"

#include <utility>

namespace nuvri {

namespace {

// Prepares the general workplace list and prints it line by line. IsletmeListesiHazirla reads the
// rows for the print grid, and the handler takes them back with their ticks. reportStart must run
// before the first fetchData, which moves a cursor over the rows, loads the workplace card by name
// and copies the card into the report's fields. A field that the layout does not have is passed
// over.
void alanaYaz(report::Report& rapor, const QString& ad, const QVariant& deger)
{
    if (report::Control* c = rapor.control(ad))
        c->setValue(deger);
}

}  // namespace

QList<IsletmeYazdirmaSatiri> IsletmeListesiHazirla(bool semtSirali, bool ogrencisizleriAtla)
{
    const QString sira = semtSirali ? QStringLiteral("i.K_Semt, i.K_Adi") : QStringLiteral("i.K_Adi");
    // The count is a subquery so that a workplace without students stays in the result with 0, for
    // the filter below to decide. The order text is one of two fixed strings; no user input
    // reaches the SQL.
    const std::vector<QVariantList> satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT i.K_Adi, i.K_Semt, (SELECT COUNT(*) FROM OgrenciBilgisi o "
                       "WHERE o.Ogr_calistigi_isyerinin_adi = i.K_Adi) FROM isletme_Bilgisi i ORDER BY ") +
        sira);
    QList<IsletmeYazdirmaSatiri> liste;
    for (const QVariantList& s : satirlar) {
        if (ogrencisizleriAtla && NullToZero(s.value(2)) == 0)
            continue;
        liste.append({true, NullTrim(s.value(0), kirpmadan).toString(), NullTrim(s.value(1), kirpmadan).toString()});
    }
    return liste;
}

report::Layout IsletmeListesiDuzeni()
{
    const QString dosya = report::layoutFilePath(QStringLiteral(":/reports"), QStringLiteral("settings"),
                                                 QStringLiteral("Act_IsletmeListesi_Genel"));
    return report::loadLayout(dosya);
}

Act_IsletmeListesi_Genel::Act_IsletmeListesi_Genel(QList<IsletmeYazdirmaSatiri> satirlar)
    : m_satirlar(std::move(satirlar))
{
}

void Act_IsletmeListesi_Genel::initialize(report::Report& rapor)
{
    rapor.layout().setMargins({700, 500, 500, 400});
    rapor.layout().paper().code = static_cast<int>(report::PaperCode::Letter);
}

void Act_IsletmeListesi_Genel::reportStart(report::Report&)
{
    // Both start again here so that another run of the same handler begins at the first row with
    // number 1.
    m_sonrakiSatir = 0;
    m_siraNo = 0;
}

// True means that no row is left, false that a line was filled. With rows ticked, unticked,
// ticked, the first call prints row 1 as number 1, the second skips to row 3 and prints it as
// number 2, and the third returns true.
bool Act_IsletmeListesi_Genel::fetchData(report::Report& rapor)
{
    while (m_sonrakiSatir < m_satirlar.size() && !m_satirlar.at(m_sonrakiSatir).secili)
        ++m_sonrakiSatir;
    if (m_sonrakiSatir >= m_satirlar.size())
        return true;
    // The cursor moves past the row while its name is taken, so the next call cannot print it
    // again.
    const QString ad = NullTrim(m_satirlar.at(m_sonrakiSatir++).ad);
    // The load must come before the card is read: isletmeKarti() takes no name, so the fields
    // below depend on this call.
    IsletmeBilgileriYukle(ad);
    const IsletmeKarti& k = isletmeKarti();
    ++m_siraNo;
    alanaYaz(rapor, QStringLiteral("FLD_SIRA"), m_siraNo);
    alanaYaz(rapor, QStringLiteral("FLD_ISLETME_ADI"), ad);
    // Only the type "1" prints as Kamu; every other value, an empty one included, prints as Özel.
    alanaYaz(rapor, QStringLiteral("FLD_ISLETME_TIPI"),
             k.gIsletmeTipi == QStringLiteral("1") ? QStringLiteral("Kamu") : QStringLiteral("Özel"));
    alanaYaz(rapor, QStringLiteral("FLD_OGR_KIZ"), k.gIsletmeKizOgrenciSayisi);
    alanaYaz(rapor, QStringLiteral("FLD_OGR_ERKEK"), k.gIsletmeErkekOgrenciSayisi);
    alanaYaz(rapor, QStringLiteral("FLD_OGR_TOPLAM"), k.gIsletmeOgrenciSayisi);
    alanaYaz(rapor, QStringLiteral("FLD_YETKILI"), k.gEgitimSorumlusu);
    alanaYaz(rapor, QStringLiteral("FLD_TELEFON"), k.gIsletmeTelefon);
    alanaYaz(rapor, QStringLiteral("FLD_ADRES"), k.gIsletmeAdresi);
    if (report::Control* kurum = rapor.control(QStringLiteral("LBL_KURUM")))
        kurum->setText(RaporOkulAdi());
    return false;
}

}  // namespace nuvri
