// The printed coordinator lists and forms. Each layout takes its records from the rows of the
// window that shows it, in the window's order:
// - Act_KoordinatorOgretmenler: the coordinator teacher list, one numbered line per grid row;
// - Act_gozlem_formu: the blank monthly observation form, one page per ticked teacher;
// - Act_KoordinatorOgrt_Listesi: the students of the ticked coordinators, one group per teacher;
// - AR_Isletmeye_Atanan_Ogretmenler: one letter per ticked workplace naming its teachers.
// The layouts are built into the program as ":/reports/coordination/<Name>.xml".
#pragma once

#include "coordination/teacherlists/KoordinatorListeleri.h"
#include "platform/db/Database.h"
#include "platform/report/Layout.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportHandler.h"

#include <QString>

#include <vector>

class QWidget;

namespace nuvri {

// The layout of that name, built into the program; throws report::LayoutError.
report::Layout KoordinatorRaporDuzeni(const QString& ad);

// Runs the layout with the handler and gives its pages (the tests and the previews share them).
report::Document KoordinatorRaporSayfalari(const QString& ad, report::ReportHandler& isleyici);

// Shows the layout, run through the handler, in the preview modally over `sahip`, under the
// export name; the close tool's tip is "Active Reports'tan çıkış". A layout that cannot be
// read is told to the user.
void KoordinatorRaporuGoster(const QString& ad, report::ReportHandler& isleyici, const QString& disaAktarmaAdi,
                             QWidget* sahip);

// --- the coordinator teacher list ---------------------------------------------------------

// One grid row: columns 1, 2, 4, 5 and 6.
struct KoordinatorListeSatiri {
    QString ad;
    QString soyad;
    QString bolum;
    QString semt;
    QString ogrenciSayisi;
};

class Act_KoordinatorOgretmenler : public report::ReportHandler {
public:
    static QString DuzenAdi() { return QStringLiteral("Act_KoordinatorOgretmenler"); }
    static QString DosyaAdiMetni() { return QStringLiteral("KOORDINATOR_OGRETMENLER"); }

    explicit Act_KoordinatorOgretmenler(std::vector<KoordinatorListeSatiri> satirlar);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    std::vector<KoordinatorListeSatiri> m_satirlar;
    size_t m_sayac = 0;
};

// --- the monthly observation form -----------------------------------------------------------

class Act_gozlem_formu : public report::ReportHandler {
public:
    static QString DuzenAdi() { return QStringLiteral("Act_gozlem_formu"); }
    static QString DosyaAdiMetni() { return QStringLiteral("GOZLEM_FORMU"); }

    // The ticked teachers in grid order ("<first name> <surname>"); each gets one form.
    explicit Act_gozlem_formu(std::vector<QString> ogretmenler);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    std::vector<QString> m_ogretmenler;
    size_t m_sayac = 0;
};

// --- the students of the coordinators -------------------------------------------------------

// One row of the student grid: the number, names and teacher (column 7) as listed.
struct KoordinatorOgrenciSatiri {
    QString numara;
    QString ad;
    QString soyad;
    QString ogretmen;
};

class Act_KoordinatorOgrt_Listesi : public report::ReportHandler {
public:
    static QString DuzenAdi() { return QStringLiteral("Act_KoordinatorOgrt_Listesi"); }
    static QString DosyaAdiMetni() { return QStringLiteral("KRD_OGRETMEN"); }

    // Each row's student is looked up again in `db` when it prints: one deleted or renamed since
    // the listing is passed over, and its number stays unused.
    Act_KoordinatorOgrt_Listesi(db::Database& db, std::vector<KoordinatorOgrenciSatiri> satirlar);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    db::Database& m_db;
    std::vector<KoordinatorOgrenciSatiri> m_satirlar;
    size_t m_sayac = 0;
    int m_sira = 0;
};

// --- the letter to the workplaces ----------------------------------------------------------

// The letter's own texts as the window holds them.
struct MektupBilgileri {
    QString sayi;
    QString konu;
    QString aciklama;  // as stored: CR LF between lines
    QString tarih;     // "dd.mm.yyyy"
};

class AR_Isletmeye_Atanan_Ogretmenler : public report::ReportHandler {
public:
    static QString DuzenAdi() { return QStringLiteral("AR_Isletmeye_Atanan_Ogretmenler"); }
    static QString DosyaAdiMetni() { return QStringLiteral("ISLETMELEREGONDERILEN_OGRENCILER"); }

    // The workplace address of each group comes from the workplace card (IsletmeBilgileriYukle).
    AR_Isletmeye_Atanan_Ogretmenler(MektupBilgileri mektup, std::vector<AtananOgretmen> satirlar);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    MektupBilgileri m_mektup;
    std::vector<AtananOgretmen> m_satirlar;
    size_t m_sayac = 0;
    int m_sira = 0;
    QString m_adresiOkunan;
    QString m_adres;
};

}  // namespace nuvri
