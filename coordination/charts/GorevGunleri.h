// The duty-days chart (Form 11): for each ticked workplace, which coordinator teachers go there
// on which weekday and at what time, printed as the school's signed chart; and its detailed
// list with the workplace's classes and student counts.
#pragma once

#include "coordination/charts/CizelgeOrtak.h"
#include "coordination/duty/GorevTablosu.h"
#include "platform/report/ReportHandler.h"

namespace nuvri {

// Columns of the chart grid v2.
namespace gorevgunleri {
inline constexpr int kIsletme = 1;
inline constexpr int kOgrenciSayisi = 2;
inline constexpr int kGun1 = 3;  // Monday; weekday d is column d + 2
inline constexpr int kGidis = 10;
inline constexpr int kDonus = 11;
inline constexpr int kKolonSayisi = 11;
}  // namespace gorevgunleri

// Columns of the detailed list spr.
namespace ayrintiliGorevGunleri {
inline constexpr int kIsletme = 1;
inline constexpr int kGun1 = 2;  // Monday; weekday d is column d + 1
inline constexpr int kTarih = 9;
inline constexpr int kSinif = 10;
inline constexpr int kOgrenciSayisi = 11;
inline constexpr int kKolonSayisi = 11;
}  // namespace ayrintiliGorevGunleri

// Which weekdays the chart shows (the day table's flags), by weekday 1..7; element 0 unused.
using GosterilenGunler = std::array<bool, 8>;
inline GosterilenGunler TumGunler()
{
    return {false, true, true, true, true, true, true, true};
}

// The number of students whose trimmed workplace is the name, as text; empty when none.
QString IsletmeOgrenciSayisi(db::Database& db, const QString& isletme);

// A teacher as the chart writes one: the first letter of the trimmed first name, ". ", the
// surname as stored.
QString GorevGunuOgretmeni(const QString& ad, const QString& soyad);

// The chart rows of one workplace (ogretmeni_yukle): one per duty row of the workplace whose
// teacher still coordinates a student there and who goes there on a shown weekday; the teacher
// under each such weekday, the times of the last one. Under the dated model only visits (rows
// with a visit date) are read, under the weekly model only rows with a marked period.
CizelgeSatirlari ogretmeni_yukle(db::Database& db, const QString& isletme, const GosterilenGunler& gunler,
                                 GorevModeli model, const DersSaatiTablosu& dersSaatleri = dersSaatiTablosu());

// The detailed list (ayrintili_liste_olustur) of the workplaces of the chart rows, in chart
// order, with the same duty rows the chart shows: one row per class of the workplace's
// students with its count (the workplace's name on the first), the teachers of each weekday
// (full names, " / " between several, in KG_satir order) on every row of the workplace; a
// workplace without students keeps one row for its teachers.
CizelgeSatirlari ayrintili_liste_olustur(db::Database& db, const CizelgeSatirlari& cizelge,
                                         const GosterilenGunler& gunler, GorevModeli model);

// The print options of the chart: the date and the deputy who drew it up.
struct GorevGunleriBaskisi {
    QString tarih;
    QString duzenleyen;
};

// The printed chart (Act_KrdOgrt_GorevGunleri): every chart row, numbered.
class Act_KrdOgrt_GorevGunleri : public report::ReportHandler {
public:
    Act_KrdOgrt_GorevGunleri(CizelgeSatirlari satirlar, GorevGunleriBaskisi baski);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    static QString DuzenAdi() { return QStringLiteral("Act_KrdOgrt_GorevGunleri"); }
    static QString DisaAktarmaAdi() { return QStringLiteral("OGRETMEN_GOREVGUNLERI"); }

private:
    CizelgeSatirlari m_satirlar;
    GorevGunleriBaskisi m_baski;
    int m_sira = 0;
};

// The printed detailed list (Act_KrdOgrt_GorevGunleri2): the rows with a teacher on some
// weekday, numbered.
class Act_KrdOgrt_GorevGunleri2 : public report::ReportHandler {
public:
    Act_KrdOgrt_GorevGunleri2(CizelgeSatirlari satirlar, GorevGunleriBaskisi baski);
    void reportStart(report::Report& rapor) override;
    bool fetchData(report::Report& rapor) override;
    static QString DuzenAdi() { return QStringLiteral("Act_KrdOgrt_GorevGunleri2"); }

private:
    CizelgeSatirlari m_satirlar;
    GorevGunleriBaskisi m_baski;
    int m_satir = 0;
    int m_sira = 0;
};

}  // namespace nuvri
