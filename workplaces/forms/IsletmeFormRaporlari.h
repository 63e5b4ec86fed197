// The layouts of the workplace forms: the introduction page of each ticked workplace
// (AR_IsletmeTanitimFormu), the blank information form (AR_IsletmeBilgiFormu), the selection
// commission's minutes (AR_IsletmeBelirlemeKomisyonTutanagi) and the suitability minutes
// (AR_isletmetutanak).
#pragma once

#include "core/documents/IzgaraBelgesi.h"
#include "core/settings/IsletmeKarti.h"

#include <QHash>

#include <QString>
#include <QStringList>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// One page per ticked row of the workplace grid (column 2 the name), with the explanation
// text under every page.
// The workplaces' cards are read once at the start, in one pass (the record, the bank, the
// student count), and found by name with Turkish letter case ignored, as the database compares
// the names.
class AR_IsletmeTanitimFormu : public IzgaraBelgeIsleyicisi {
public:
    AR_IsletmeTanitimFormu(const grid::SpreadGrid& isletmeler, QString aciklama)
        : IzgaraBelgeIsleyicisi(isletmeler), m_aciklama(std::move(aciklama))
    {
    }
    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    QString m_aciklama;
    QHash<QString, IsletmeKarti> m_kartlar;
    QHash<QString, qint64> m_ogrenciSayilari;
};

// The same blank form as many times as the page count's numeric value (none for 0 or text).
class AR_IsletmeBilgiFormu : public report::ReportHandler {
public:
    AR_IsletmeBilgiFormu(QString sayfaSayisi, QString aciklama)
        : m_sayfaSayisi(std::move(sayfaSayisi)), m_aciklama(std::move(aciklama))
    {
    }
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    QString m_sayfaSayisi;
    QString m_aciklama;
    int m_sayfa = 0;
};

// The ticked workplaces numbered from 1 with their addresses; the members' names and titles
// (columns 1 to 12 of the members grid) in the signature blocks.
class AR_IsletmeBelirlemeKomisyonTutanagi : public IzgaraBelgeIsleyicisi {
public:
    AR_IsletmeBelirlemeKomisyonTutanagi(const grid::SpreadGrid& isletmeler, const grid::SpreadGrid& uyeler)
        : IzgaraBelgeIsleyicisi(isletmeler), m_uyeler(uyeler)
    {
    }
    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    const grid::SpreadGrid& m_uyeler;
    int m_sira = 0;
};

// One page per row of the suitability grid (name, representative, coordinator, address,
// telephone); the district's office from the school's settings row. "&Excel" does nothing.
class AR_isletmetutanak : public report::ReportHandler {
public:
    explicit AR_isletmetutanak(const grid::SpreadGrid& tutanaklar) : m_tutanaklar(tutanaklar) {}
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    bool previewToolClicked(report::Report& rapor, report::PreviewWindow& onizleme, int arac) override;

private:
    const grid::SpreadGrid& m_tutanaklar;
    int m_satir = 0;
};

// The district office heading: the school's district with " KAYMAKAMLIĞI" (that alone when
// the settings have no row for the school), empty when the settings cannot be read.
QString KaymakamlikBasligi();

// Ticks or clears the layout's check box of that name, when the layout has one.
void FormKutusuIsaretle(report::Report& rapor, const QString& ad, bool isaretli);

// The logo of the school's printed forms and the school's name as the heading.
void IsletmeFormuBasligi(report::Report& rapor);

} // namespace nuvri
