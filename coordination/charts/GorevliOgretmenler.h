// The official list of the teachers sent to workplaces, with the hours each served at each
// workplace and a total per teacher. Under the weekly model the hours of a duty row are its
// lesson hours on the working days of a date range (koordinator_ogretmenler); under the dated
// model each visit of the working month is a row with its stored duration
// (koordinator_ogretmenler_1). One layout, Act_GorevliOgrt, prints either grid.
#pragma once

#include "coordination/charts/CizelgeOrtak.h"
#include "coordination/duty/GorevTablosu.h"
#include "platform/report/ReportHandler.h"

namespace nuvri {

// Columns of the grid v1.
namespace gorevliogretmen {
inline constexpr int kIsaret = 1;
inline constexpr int kOgretmen = 2;  // on the teacher's first row only
inline constexpr int kIsletme = 3;   // "TOPLAM" on a total row
inline constexpr int kAdres = 4;
inline constexpr int kSaat = 5;      // weekly: the hours; dated: the duration text and a blank
inline constexpr int kGittigiSaat = 6;
inline constexpr int kToplam = 7;    // the teacher's total, on his total row
inline constexpr int kEgitimSorumlusu = 8;
inline constexpr int kOgrenci = 9;
inline constexpr int kAd = 10;
inline constexpr int kSoyad = 11;
inline constexpr int kOgretmenMetni = 12;
inline constexpr int kKolonSayisi = 12;
}  // namespace gorevliogretmen

// The caption of a total row's workplace cell.
inline constexpr char16_t kToplamSatiri[] = u"TOPLAM";

// The lesson hours of a weekly duty row on the working days from `baslangic` to `bitis` (the
// start date alone when the end lies before it): on each day the school calendar does not
// hold off, the "1" marks among the day's lesson periods of that weekday's mask. Days of
// months outside the school year count nothing.
int HaftalikGorevSaati(const GorevSatiri& satir, const QDate& baslangic, const QDate& bitis);

// The weekly list: the duty rows whose teacher has a student at the workplace, by teacher and
// workplace, with their hours over the range, and a total row after each teacher's rows.
CizelgeSatirlari HaftalikGorevliOgretmenler(db::Database& db, const QDate& baslangic, const QDate& bitis);

// A visit's stored duration in minutes: two digits of hours, "," or ":", two digits of
// minutes ("01,45", "01:00"); none for any other text.
std::optional<int> ZiyaretSuresiDakika(const QString& sure);

// A total of minutes as the list writes it: hours with at least two digits, ":", minutes with
// two, " saat" (135 -> "02:15 saat").
QString DakikaToplamMetni(int dakika);

// The dated list: the visits of month `ay` of `yil`, by teacher (each teacher's in date order),
// with their durations, and a total row after each teacher's rows.
CizelgeSatirlari TarihliGorevliOgretmenler(db::Database& db, int yil, int ay);

// The "TOPLAM" column of the print: the whole number of hours and " Saat"; under the dated
// model also the minutes on a second line and " Dakika". Empty for an empty text.
QString GorevliToplamMetni(const QString& saatMetni, GorevModeli model);

// The print panel's texts.
struct GorevliOgretmenBaskisi {
    QString tarih;
    QString koordinatorYardimcisi;
    QString donem;
};

// The printed list (Act_GorevliOgrt): the ticked rows of the grid, total rows included.
class Act_GorevliOgrt : public report::ReportHandler {
public:
    Act_GorevliOgrt(CizelgeSatirlari satirlar, GorevModeli model, GorevliOgretmenBaskisi baski);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    static QString DuzenAdi() { return QStringLiteral("Act_GorevliOgrt"); }
    static QString DisaAktarmaAdi() { return QStringLiteral("GOREVLI_OGRETMEN_LISTESI"); }

private:
    CizelgeSatirlari m_satirlar;
    GorevModeli m_model;
    GorevliOgretmenBaskisi m_baski;
    int m_satir = 0;
};

}  // namespace nuvri
