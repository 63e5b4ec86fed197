/*
 * Fills the fields of the two printed lists from rows copied in at construction. For each handler,
 * reportStart writes the headings and rewinds a cursor; each fetchData call then fills one row and
 * returns false, or returns true when no row is left. The check list takes its kind from the
 * shared gGirisCikisKontrolTuru, which therefore must be set before the report starts.
 */
#include "jobnotice/bulk/BildirimRaporlari.h"

#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/settings/SabitBilgiler.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/report/Report.h"

#include <utility>

namespace nuvri {

namespace {

bool iseGirisMi(const QString& tur)
{
    return tur == u"G";
}

// kolon counts from 1 as in the grid, so column 8 is index 7. A row too short for the column gives
// an empty text.
QString hucre(const QStringList& satir, int kolon)
{
    return satir.value(kolon - 1).trimmed();
}

}  // namespace

// Callers assign through the returned reference, and the value lasts for the whole program run.
// Until it is first set it is empty, which prints as job exit.
QString& gGirisCikisKontrolTuru()
{
    static QString tur;
    return tur;
}

AR_IseGirisCikisXML::AR_IseGirisCikisXML(QList<QStringList> satirlar, QString islemTuru, QDate tarih)
    : m_satirlar(std::move(satirlar)), m_islemTuru(std::move(islemTuru)), m_tarih(tarih)
{
}

void AR_IseGirisCikisXML::reportStart(report::Report& rapor)
{
    const bool giris = iseGirisMi(m_islemTuru);
    RaporAlaniniYaz(rapor, QStringLiteral("LBL_BASLIK"),
                    giris ? QStringLiteral("SGK'DA İŞE GİRİŞİ YAPILAN ÖĞRENCİLER LİSTESİ")
                          : QStringLiteral("SGK'DA İŞTEN ÇIKIŞI YAPILAN ÖĞRENCİLER LİSTESİ"));
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_IsyeriUnvani"), RaporOkulAdi());
    RaporAlaniniYaz(rapor, QStringLiteral("Fld_Tarih"), m_tarih.toString(QStringLiteral("dd.MM.yyyy")));
    RaporAlaniniYaz(rapor, QStringLiteral("LBL_BASLIK1"),
                    giris ? QStringLiteral("İşe Giriş Tarihi") : QStringLiteral("İşten Çıkış Tarihi"));
    // Rewinding here lets the same handler run again from its first row.
    m_sayac = 0;
}

bool AR_IseGirisCikisXML::fetchData(report::Report& rapor)
{
    // The counter rises before the test and doubles as the printed line number. With 3 rows, calls
    // 1 to 3 print and the fourth finds 4 > 3 and ends the list.
    if (++m_sayac > m_satirlar.size())
        return true;
    const QStringList& s = m_satirlar.at(m_sayac - 1);
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_SIRA"), m_sayac);
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_NO"), hucre(s, 2));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_TCKIMLIK"), hucre(s, 3));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_ADSOYAD"), hucre(s, 4) + u' ' + hucre(s, 5));
    // Columns 6 and 7 hold the entry and the exit date; the choice must match the heading set in
    // reportStart.
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_ISLEMTARIHI"), hucre(s, iseGirisMi(m_islemTuru) ? 6 : 7));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_BELGETURU"), hucre(s, 19));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_CIKISNEDENI"), hucre(s, 9));
    return false;
}

Act_GirisCikisKontrolListesi::Act_GirisCikisKontrolListesi(QList<QStringList> kontrolSatirlari, bool islemOlanlar,
                                                           bool islemOlmayanlar)
    : m_satirlar(std::move(kontrolSatirlari)), m_islemOlanlar(islemOlanlar), m_islemOlmayanlar(islemOlmayanlar)
{
}

// The two boxes work independently: with both on every row prints, with both off none does.
bool Act_GirisCikisKontrolListesi::SatirYazilir(const QStringList& satir, bool islemOlanlar, bool islemOlmayanlar)
{
    const bool tarihVar = !hucre(satir, 8).isEmpty();
    return tarihVar ? islemOlanlar : islemOlmayanlar;
}

void Act_GirisCikisKontrolListesi::reportStart(report::Report& rapor)
{
    const bool giris = iseGirisMi(gGirisCikisKontrolTuru());
    RaporAlaniniYaz(rapor, QStringLiteral("LBL_BASLIK"),
                    giris ? QStringLiteral("İŞE GİRİŞ KONTROL LİSTESİ") : QStringLiteral("İŞTEN ÇIKIŞ KONTROL LİSTESİ"));
    RaporAlaniniYaz(rapor, QStringLiteral("FLD_TARIH_BASLIK"),
                    giris ? QStringLiteral("İşe Giriş Tarihi") : QStringLiteral("İşten Çıkış Tarihi"));
    m_sonraki = 0;
}

bool Act_GirisCikisKontrolListesi::fetchData(report::Report& rapor)
{
    // Rows that do not print are skipped within the same call, since returning true for one would
    // end the report early. The cursor moves before the test, so a skipped row is not met again.
    while (m_sonraki < m_satirlar.size()) {
        const QStringList& s = m_satirlar.at(m_sonraki++);
        if (!SatirYazilir(s, m_islemOlanlar, m_islemOlmayanlar))
            continue;
        RaporAlaniniYaz(rapor, QStringLiteral("TXT_OGRNO"), hucre(s, 1));
        RaporAlaniniYaz(rapor, QStringLiteral("TXT_ADI"), hucre(s, 2) + u' ' + hucre(s, 3));
        // value() counts from 0 and does not trim, unlike hucre: indexes 6 to 9 here are grid
        // columns 7 to 10.
        RaporAlaniniYaz(rapor, QStringLiteral("TXT_TKIMLIK_NO"), s.value(6));
        RaporAlaniniYaz(rapor, QStringLiteral("TXT_SINIFI"), hucre(s, 4));
        RaporAlaniniYaz(rapor, QStringLiteral("TXT_ALAN_DAL"), hucre(s, 5) + u'/' + hucre(s, 6));
        RaporAlaniniYaz(rapor, QStringLiteral("TXT_TARIH"), s.value(7));
        RaporAlaniniYaz(rapor, QStringLiteral("TXT_EVRAK_TARIHI"), s.value(8));
        RaporAlaniniYaz(rapor, QStringLiteral("TXT_EVRAK_SAYISI"), s.value(9));
        return false;
    }
    return true;
}

report::Layout BildirimRaporDuzeni(const QString& ad)
{
    return GomuluRaporDuzeni(QStringLiteral("jobnotice"), ad);
}

}  // namespace nuvri
