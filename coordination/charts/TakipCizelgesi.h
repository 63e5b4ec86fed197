// The sheets on which the coordinator teachers' trips to the workplaces are followed and
// signed: the follow-up chart of a date range (koordinator_ogretmen_takip_cizelgesi) and the
// signature chart of one day (koordinator_ogretmen_takip_cizelgesi_A). A trip is a weekly duty
// row's planned weekday (its first lesson period's start to its last one's end) or a recorded
// visit; only duty rows whose teacher has a student at the workplace give trips.
#pragma once

#include "coordination/charts/CizelgeOrtak.h"
#include "coordination/duty/GorevTablosu.h"
#include "platform/report/ReportHandler.h"

namespace nuvri {

// Columns of the trip grid v1 of both windows.
namespace takip {
inline constexpr int kIsaret = 1;
inline constexpr int kAd = 2;
inline constexpr int kSoyad = 3;
inline constexpr int kIsletme = 5;
inline constexpr int kTarih = 6;      // weekday name, date or visit date
inline constexpr int kProgramBas = 7;
inline constexpr int kProgramBit = 8;
inline constexpr int kGidis = 9;
inline constexpr int kDonus = 10;
inline constexpr int kAlan = 11;
inline constexpr int kKolonSayisi = 11;
}  // namespace takip

// Columns of the teacher list V2 of the signature window.
namespace imzaogretmen {
inline constexpr int kAd = 1;
inline constexpr int kSoyad = 2;
inline constexpr int kAlan = 3;
inline constexpr int kKolonSayisi = 3;
}  // namespace imzaogretmen

// What the follow-up chart lists.
struct TakipSecenekleri {
    GorevModeli model = GorevModeli::Haftalik;
    // Weekly model only: true lists the planned weekdays ("Haftalık"), false every working
    // day of the range ("Tarih Aralığı").
    bool haftalik = true;
    QDate baslangic;
    QDate bitis;
    // "Haftalık": the weekdays ticked in the weekday grid, by weekday 1..7.
    std::array<bool, 8> gunler{false, true, true, true, true, true, true, true};
};

// The follow-up chart's trips, by teacher and workplace (and date).
CizelgeSatirlari TakipCizelgesiSatirlari(db::Database& db, const TakipSecenekleri& secenek,
                                         const DersSaatiTablosu& dersSaatleri = dersSaatiTablosu());

// The signature window's teacher list: every coordinator teacher (names and field trimmed),
// ordered by first name (0), surname (1) or field, first name and surname (2).
CizelgeSatirlari ImzaOgretmenListesi(db::Database& db, int siralama);

// The signature chart's trips of the day, teacher by teacher in the list's order: the visits of
// that date, or under the weekly model the lesson periods of that weekday when the calendar
// has it as a working day.
CizelgeSatirlari ImzaCizelgesiSatirlari(db::Database& db, const CizelgeSatirlari& ogretmenler, const QDate& tarih,
                                        GorevModeli model, const DersSaatiTablosu& dersSaatleri = dersSaatiTablosu());

// The follow-up chart's print options.
struct TakipBaskisi {
    QString tarih;                  // print date
    QString koordinatorYardimcisi;
    QString baslangic;              // the range, as the pickers show it
    QString bitis;
    bool haftalik = true;           // the day column is headed "Gün", else "Tarih"
};

// The follow-up chart (Act_Takip_Cizelgesi, or Act_Takip_Cizelgesi1 with the hand-over
// signature columns): the ticked trips, numbered.
class Act_Takip_Cizelgesi : public report::ReportHandler {
public:
    Act_Takip_Cizelgesi(CizelgeSatirlari satirlar, TakipBaskisi baski);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    static QString DuzenAdi(bool imzali)
    {
        return imzali ? QStringLiteral("Act_Takip_Cizelgesi1") : QStringLiteral("Act_Takip_Cizelgesi");
    }
    static QString DisaAktarmaAdi() { return QStringLiteral("TAKIP_CIZELGESI"); }

private:
    CizelgeSatirlari m_satirlar;
    TakipBaskisi m_baski;
    int m_satir = 0;
    int m_sira = 0;
};

// The signature chart's print options.
struct ImzaBaskisi {
    QDate tarih;                    // the chart's day
    QString koordinatorYardimcisi;
};

// The signature chart of the day (Act_Takip_Cizelgesi_A): the ticked trips.
class Act_Takip_Cizelgesi_A : public report::ReportHandler {
public:
    Act_Takip_Cizelgesi_A(CizelgeSatirlari satirlar, ImzaBaskisi baski);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    static QString DuzenAdi() { return QStringLiteral("Act_Takip_Cizelgesi_A"); }
    static QString DisaAktarmaAdi() { return QStringLiteral("IMZA_CIZELGESI"); }

private:
    CizelgeSatirlari m_satirlar;
    ImzaBaskisi m_baski;
    int m_satir = 0;
};

// The plain signature list of the teachers (Act_KoordinatorOgretmenler_Imza): every teacher
// of the list, numbered, with room for the signature.
class Act_KoordinatorOgretmenler_Imza : public report::ReportHandler {
public:
    explicit Act_KoordinatorOgretmenler_Imza(CizelgeSatirlari ogretmenler);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    static QString DuzenAdi() { return QStringLiteral("Act_KoordinatorOgretmenler_Imza"); }
    static QString DisaAktarmaAdi() { return QStringLiteral("KOORDINATOR_OGRETMENLER"); }

private:
    CizelgeSatirlari m_ogretmenler;
    int m_sira = 0;
};

}  // namespace nuvri
