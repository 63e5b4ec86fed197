// The two printed lists of coordinator teachers: the general list (Act_KoordinatorOgretmenler2)
// numbered over the whole list, and the list by field of study
// (Act_KoordinatorOgretmenlerBolumBaz) numbered again within each field. Both show each
// teacher's number of students.
#pragma once

#include "platform/db/Database.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportHandler.h"

#include <QString>

#include <vector>

class QWidget;

namespace nuvri {

struct OgretmenListeSatiri {
    QString ad;
    QString soyad;
    QString bolum;
    QString semt;
    int ogrenciSayisi = 0;
};

// The order of the general list (the options of the list panel).
enum class OgretmenListeSirasi { Ad, Soyad, Semt, Bolum };

// One row per teacher, by field of study (then by the chosen order within it for the
// by-field list; for the general list by the chosen order).
std::vector<OgretmenListeSatiri> ListeVerisiHazirla(db::Database& db,
                                                    OgretmenListeSirasi sira = OgretmenListeSirasi::Bolum);

// The general list.
class Act_KoordinatorOgretmenler2 : public report::ReportHandler {
public:
    explicit Act_KoordinatorOgretmenler2(const std::vector<OgretmenListeSatiri>& satirlar);
    void initialize(report::Report& rapor) override;
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    static QString DosyaAdiMetni() { return QStringLiteral("KOORDINATOR_OGRETMENLER"); }

private:
    const std::vector<OgretmenListeSatiri>& m_satirlar;
    size_t m_sira = 0;
};

// The list by field of study: the group GroupHeader1 breaks on XBOLUM, the number restarts
// with every field, and the page header names the field of the rows below it.
class Act_KoordinatorOgretmenlerBolumBaz : public report::ReportHandler {
public:
    explicit Act_KoordinatorOgretmenlerBolumBaz(const std::vector<OgretmenListeSatiri>& satirlar);
    void initialize(report::Report& rapor) override;
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    static QString DosyaAdiMetni() { return QStringLiteral("KOORDINATOR_OGRETMENLER"); }

private:
    const std::vector<OgretmenListeSatiri>& m_satirlar;
    size_t m_sira = 0;
    int m_numara = 0;
    QString m_oncekiBolum;
};

// The pages of a list (tests and the preview share them); throws report::LayoutError.
report::Document OgretmenListesiSayfalari(const std::vector<OgretmenListeSatiri>& satirlar, bool bolumBazinda);

// Shows the chosen list in the preview, modally over `sahip`.
void OgretmenListesiGoster(const std::vector<OgretmenListeSatiri>& satirlar, bool bolumBazinda, QWidget* sahip);

}  // namespace nuvri
