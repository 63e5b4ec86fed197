// "(Form 15) Öğrenci Gelişim Tablosu": tick workplaces, browse their teachers, fields, branches
// and students, and "&Liste Al" prints every set of the ticked workplaces (Act_Ogrenci_Gelisim,
// one run per workplace, teacher, field and branch) into one collector preview.
#pragma once

#include "core/documents/BelgePenceresi.h"
#include "platform/report/ReportHandler.h"
#include "students/statistics/GelisimFormu.h"

class QCheckBox;

namespace nuvri::report {
class Collector;
}

namespace nuvri {

// The layout of one set: a page per GelisimSayfalari entry.
class Act_Ogrenci_Gelisim : public report::ReportHandler {
public:
    Act_Ogrenci_Gelisim(GelisimGrubu grup, bool koordinatorOnayi);

    static QString raporAdi() { return QStringLiteral("Act_Ogrenci_Gelisim"); }
    static QString disaAktarmaAdi() { return QStringLiteral("Öğrenci Gelişim Tablosu"); }

    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    GelisimGrubu m_grup;
    bool m_onay = false;
    QList<GelisimSayfasi> m_sayfalar;
    int m_sonraki = 0;
};

// Appends the pages of every set to the collector, in order.
void GelisimSayfalariniTopla(const QList<GelisimGrubu>& gruplar, bool koordinatorOnayi,
                             report::Collector& toplayici);

class ogrenci_gelisim_formu : public BelgePenceresi {
    Q_OBJECT
public:
    explicit ogrenci_gelisim_formu(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_ISLETME() const { return m_isletmeler; }
    grid::SpreadGrid* SPR_OGRETMEN() const { return m_ogretmenler; }
    grid::SpreadGrid* SPR_ALAN() const { return m_alanlar; }
    grid::SpreadGrid* SPR_DAL() const { return m_dallar; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_ogrenciler; }

    // "&Liste Al".
    void ListeAl();

private:
    void isletmeSecildi();
    void ogretmenSecildi();
    void alanSecildi();
    void dalSecildi();
    QString gecerli(const grid::SpreadGrid& g, int sutun = 1) const;
    GelisimOgretmeni gecerliOgretmen() const;

    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_alanlar = nullptr;
    grid::SpreadGrid* m_dallar = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    QCheckBox* m_onay = nullptr;
};

} // namespace nuvri
