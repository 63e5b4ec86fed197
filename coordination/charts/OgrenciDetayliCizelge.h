// The duty charts with student detail: the chart of the ticked teachers, one report per teacher
// with his workplaces and students (Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci), and the
// flat duty list of every teacher, workplace and student (..._Ogrenci1). A teacher is listed
// when he has lesson hours in his duty rows and students placed in a workplace; a duty row adds
// its workplace's students when it has hours. Each student is listed once, however many
// further-coordinator rows he has.
#pragma once

#include "coordination/charts/CizelgeOrtak.h"
#include "platform/report/ReportHandler.h"

namespace nuvri {

// Columns of the teacher grid SPR_OGRETMENLER; 14 and 15 (hidden) keep the names the duty rows
// are read by.
namespace detayliogretmen {
inline constexpr int kIsaret = 1;
inline constexpr int kOgretmen = 2;
inline constexpr int kOgrenci = 3;        // all his students
inline constexpr int kIsletmeOgrenci = 4; // his students placed in a workplace
inline constexpr int kSaat = 5;
inline constexpr int kGun1 = 6;           // Monday's hours; weekday d is column d + 5
inline constexpr int kAlan = 13;
inline constexpr int kAd = 14;
inline constexpr int kSoyad = 15;
inline constexpr int kKolonSayisi = 15;
}  // namespace detayliogretmen

// Columns of the workplace grid SPR_ISLETMELER; 1 to 9 on the first student row of a workplace.
namespace detayliisletme {
inline constexpr int kIsletme = 1;
inline constexpr int kEgitimSorumlusu = 2;
inline constexpr int kCepTelefonu = 3;
inline constexpr int kTelefon = 4;
inline constexpr int kFaks = 5;
inline constexpr int kAdres = 6;
inline constexpr int kSaat = 7;
inline constexpr int kGunler = 8;
inline constexpr int kOgrenciSayisi = 9;
inline constexpr int kOgrenciAlani = 10;
inline constexpr int kOgrenciSinifi = 11;
inline constexpr int kOgrenciNo = 12;
inline constexpr int kOgrenciAdi = 13;
inline constexpr int kKolonSayisi = 13;
}  // namespace detayliisletme

// Columns of the flat list SPR_DETAY.
namespace detayliste {
inline constexpr int kOgretmen = 1;
inline constexpr int kOgretmenAlani = 2;
inline constexpr int kOgretmenOgrenci = 3;
inline constexpr int kOgretmenSaat = 4;
inline constexpr int kOgretmenGunleri = 5;
inline constexpr int kIsletme = 6;
inline constexpr int kIsletmeAdresi = 7;
inline constexpr int kIsletmeOgrenci = 8;
inline constexpr int kIsletmeSaat = 9;
inline constexpr int kIsletmeGunleri = 10;
inline constexpr int kBaslamaBitis = 11;
inline constexpr int kOgrenciNo = 12;
inline constexpr int kOgrenciTcKimlik = 13;
inline constexpr int kOgrenciAdi = 14;
inline constexpr int kOgrenciSinifi = 15;
inline constexpr int kOgrenciAlani = 16;
inline constexpr int kOgrenciIsletmeGunleri = 17;
inline constexpr int kKolonSayisi = 17;
}  // namespace detayliste

// The weekdays' short names of the chart window ("Pzr" for Sunday) and of the list window ("Pz").
QStringList CizelgeGunKisaAdlari();
QStringList ListeGunKisaAdlari();

// The teacher grid: every coordinator teacher with hours and placed students, by name, unticked.
CizelgeSatirlari DetayliOgretmenSatirlari(db::Database& db);

// The workplace grid of one teacher (his first name and surname as KoordinatorBilgisi holds
// them): per duty row with hours, in workplace order, one row per student of his there.
CizelgeSatirlari DetayliIsletmeSatirlari(db::Database& db, const QString& ad, const QString& soyad);

// The flat list ("GÖSTER"): per teacher, duty row with hours and student, every column filled.
// The start and end time are given only for a workplace visited on one weekday.
CizelgeSatirlari DetayliGorevListesi(db::Database& db, const DersSaatiTablosu& dersSaatleri = dersSaatiTablosu());

// One teacher's page of the chart (Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci): the header
// from his row of the teacher grid, one detail per row of his workplace grid.
class Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci : public report::ReportHandler {
public:
    Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci(QStringList ogretmen, CizelgeSatirlari isletmeler,
                                                 QString listeTarihi);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    static QString DuzenAdi() { return QStringLiteral("Ar_KoordinatorOgretmenGorevCizelgesi_Ogrenci"); }
    static QString DisaAktarmaAdi() { return QStringLiteral("OGRETMEN_GOREV_FORMU"); }

private:
    QStringList m_ogretmen;
    CizelgeSatirlari m_satirlar;
    QString m_tarih;
    int m_sira = 0;
};

// The flat list printed teacher-workplace-student (Ar_..._Ogrenci1) or student-workplace-teacher
// (Ar_..._Ogrenci2): the same fields, the blocks in another order.
class Ar_KoordinatorOgretmenGorevListesi : public report::ReportHandler {
public:
    Ar_KoordinatorOgretmenGorevListesi(CizelgeSatirlari satirlar, QString listeTarihi);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    // The layout of list type 0 ("Öğretmen-İşletme-Öğrenci") or 1 ("Öğrenci-İşletme-Öğretmen").
    static QString DuzenAdi(int listeTuru);
    static QString DisaAktarmaAdi() { return QStringLiteral("OGRETMEN_GOREV_LISTESI"); }

private:
    CizelgeSatirlari m_satirlar;
    QString m_tarih;
    int m_sira = 0;
};

}  // namespace nuvri
