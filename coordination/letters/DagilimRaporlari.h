// The printed coordinator-student distributions. Each layout takes its records from the rows of
// the window that shows it, in the window's order, each teacher's students together:
// - the distribution letter family (Act_KoordinatorOgrt_Listesi_B and its seven siblings): one
//   letter per teacher from the principal, with the students, their workplaces and the day
//   (and hours) at the workplace;
// - Act_KoordinatorOgrt_Listesi_A: the distribution list, one page group per teacher;
// - act_FotografliKoordOgrDagilim2 / act_FotografliKoordOgrDagilim: the letter with a photo
//   frame, one per teacher or one combined list.
// The layouts are built into the program as ":/reports/coordination/<Name>.xml".
#pragma once

#include "coordination/letters/DagilimListeleri.h"
#include "platform/db/Database.h"
#include "platform/report/ReportHandler.h"

#include <QDate>
#include <QString>

#include <vector>

namespace nuvri {

// What the letter window's boxes hold while a letter prints.
struct DagilimMektubuBilgileri {
    QString sayi;
    QString konu;
    QString yariyil;
    QDate gorevTarihi;
    QDate listeTarihi;
    bool ogretmenOnayi = false;  // "Öğretmen Onayı Çıksın"
};

// The member of the letter family for the window's choices: with the training officer's
// column, with the student's workplace days (else the teacher's visit day and hours), on A5.
QString DagilimMektubuDuzeni(bool egitimSorumlusu, GunKaynagi gun, bool a5);

// The base name of the exported files of the letter family.
inline QString DagilimMektubuDosyaAdi() { return QStringLiteral("KRD_OGRETMENOGRENCI_USTYAZILI"); }

class DagilimMektubu : public report::ReportHandler {
public:
    DagilimMektubu(DagilimMektubuBilgileri bilgiler, std::vector<DagilimSatiri> satirlar);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    DagilimMektubuBilgileri m_bilgiler;
    std::vector<DagilimSatiri> m_satirlar;
    size_t m_sayac = 0;
    int m_sira = 0;
};

// --- the distribution list ----------------------------------------------------------------

// A row of the list window's student grid: number, names, teacher (column 4) and the teacher's
// department (column 9).
struct DagilimListesiSatiri {
    QString numara;
    QString ad;
    QString soyad;
    QString ogretmen;
    QString ogretmenBolumu;
};

class Act_KoordinatorOgrt_Listesi_A : public report::ReportHandler {
public:
    static QString DuzenAdi() { return QStringLiteral("Act_KoordinatorOgrt_Listesi_A"); }
    static QString DosyaAdiMetni() { return QStringLiteral("KRD_OGRETMEN"); }

    // Each row's student is looked up again in `db` by number and names: one changed since the
    // listing is passed over, and its running number stays used.
    Act_KoordinatorOgrt_Listesi_A(db::Database& db, std::vector<DagilimListesiSatiri> satirlar);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    db::Database& m_db;
    std::vector<DagilimListesiSatiri> m_satirlar;
    size_t m_sayac = 0;
    int m_sira = 0;
};

// --- the letter with a photo frame -----------------------------------------------------------

class FotografliDagilim : public report::ReportHandler {
public:
    static QString DuzenAdi(bool ogretmenBazinda)
    {
        return ogretmenBazinda ? QStringLiteral("act_FotografliKoordOgrDagilim2")
                               : QStringLiteral("act_FotografliKoordOgrDagilim");
    }
    static QString DosyaAdiMetni() { return QStringLiteral("FOTOGRAFLIKOORDINATORLISTE"); }

    // `ogretmenBazinda`: one letter per teacher; else one list of every row, which needs a
    // ticked teacher (`isaretliOgretmenVar`) to print any. The rows' `ogretmenBolumu` is
    // column 6 of the window's grid.
    FotografliDagilim(bool ogretmenBazinda, DagilimMektubuBilgileri bilgiler, std::vector<DagilimSatiri> satirlar,
                      bool isaretliOgretmenVar);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;

private:
    bool m_ogretmenBazinda;
    DagilimMektubuBilgileri m_bilgiler;
    std::vector<DagilimSatiri> m_satirlar;
    bool m_isaretliOgretmenVar;
    size_t m_sayac = 0;
    int m_sira = 0;
};

}  // namespace nuvri
