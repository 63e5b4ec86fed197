// The summer-internship request letter to workplaces: the letter's remembered settings
// (STAJ_TALEP.TXT in the program folder), the school years offered, and the layout that prints
// one letter per ticked workplace with the ticked fields.
#pragma once

#include "core/documents/IzgaraBelgesi.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace nuvri {

// What the letter remembers from one use of the window to the next.
struct StajTalepAyarlari {
    QDate baslama;
    QDate bitis;
    QDate sonTarih;
    QString kanunMaddesi;
    QString sayi;
    QString konu;
};

// The settings of a first use: today three times, "126", no number, "Staj Kontenjanı".
StajTalepAyarlari VarsayilanStajTalepAyarlari();
QString StajTalepDosyasi();
// Reads the file into `ayar`. A missing file is written first with the defaults. A line that is
// missing gives its value the default; a date line that is not a date leaves its value as it
// was. A file that cannot be read or written is passed over without a message (the defaults
// are shown then).
void StajTalepAyarlariniOku(StajTalepAyarlari& ayar);
// Writes the six lines (CR LF each, texts trimmed) through a temporary file; a failure is
// passed over without a message. True when written.
bool StajTalepAyarlariniYaz(const StajTalepAyarlari& ayar);

// The current school year and the next one ("2024-2025" → "2025-2026").
QStringList TalepOgretimYillari(const QString& dersYili);

// The most fields a letter lists.
constexpr int kTalepAlanSiniri = 15;

class AR_Isletme_StajTalepFormu : public IzgaraBelgeIsleyicisi {
public:
    struct Girdiler {
        StajTalepAyarlari ayar;
        QDate listeTarihi;
        QString ogretimYili;
        QStringList alanlar; // the ticked fields in grid order
    };

    // `isletmeler` is the window's workplace grid (name in column 2, address in 3).
    AR_Isletme_StajTalepFormu(const grid::SpreadGrid& isletmeler, Girdiler girdiler);

    static QString raporAdi() { return QStringLiteral("AR_Isletme_StajTalepFormu"); }
    static QString disaAktarmaAdi() { return QString(); }

    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;

private:
    Girdiler m_girdiler;
};

} // namespace nuvri
