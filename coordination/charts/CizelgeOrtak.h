// What the duty charts and lists share without any window: their rows, the workplace cards and
// teacher fields read once per list, the school calendar's days, the hour texts, and the
// running of their layouts (reports/coordination/, built into the program).
//
// A chart's rows are the rows of its window's grid: one QStringList per row, column 1 at
// index 0. The windows show them and the layouts print the rows the grid holds when printing
// starts, in the grid's order.
#pragma once

#include "core/settings/DersSaatiTablosu.h"
#include "core/settings/IsletmeKarti.h"
#include "platform/db/Database.h"
#include "platform/report/Layout.h"
#include "platform/report/PageModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <initializer_list>
#include <map>
#include <optional>

class QWidget;

namespace nuvri::report {
class Report;
class ReportHandler;
}  // namespace nuvri::report

namespace nuvri {

using CizelgeSatirlari = QList<QStringList>;

// A row of `kolonSayisi` empty cells.
QStringList BosSatir(int kolonSayisi);
// Column `kolon` (1-based) of a row; empty outside it.
QString Hucre(const QStringList& satir, int kolon);
// Writes column `kolon` (1-based) of a row, growing it when needed.
void HucreYaz(QStringList& satir, int kolon, const QString& metin);

// A count or number of hours as the charts show it: blank for 0.
QString SifirsizSayi(int sayi);

// Per weekday 1..7 (element 0 unused).
using HaftaSaatleri = std::array<int, 8>;

struct GorevSatiri;

// The lesson hours of a duty row's masks per weekday (DersSaatiSay), and their sum.
HaftaSaatleri GorevSatiriSaatleri(const GorevSatiri& satir);
int HaftaToplami(const HaftaSaatleri& saatler);

// "Pzt(3) Prş(2)": the short name of every weekday with hours and its hours, Monday first.
QString GunlerMetni(const HaftaSaatleri& saatler, const QStringList& kisaAdlar);

// The field (KO_ogretmen_bolum_adi) of the coordinator teachers, read once; looked up by the
// trimmed first name and surname. Empty for a teacher not in KoordinatorBilgisi.
class OgretmenAlanlari {
public:
    explicit OgretmenAlanlari(db::Database& db);
    QString bul(const QString& ad, const QString& soyad) const;

private:
    struct TurkceSira {
        bool operator()(const QString& a, const QString& b) const;
    };
    std::map<QString, QString, TurkceSira> m_alanlar;
};

// --- the school calendar ------------------------------------------------------------------------

// One day of the school calendar as the hour counts read it.
struct TakvimGunu {
    bool calisilir = false;  // not a day off (a Saturday marked "C" is worked) and a weekday known
    int haftaGunu = 0;       // 1 Monday ... 7 Sunday; 0 when the calendar has no weekday for it
    int dersSayisi = 0;      // lesson periods of the day: all of them, fewer on a half day "Y"
};

// The day as the calendar of the school year holds it; none when its month is not one of the
// school year's months (another month's calendar would give wrong weekdays and holidays).
std::optional<TakvimGunu> TakvimGunuOku(const QDate& gun, DersSaatiTablosu& dersSaatleri = dersSaatiTablosu());

// The first month from `baslangic` to `bitis` (at least the start's month) that is not one of
// the school year's months; none when all are.
std::optional<QDate> OkulYiliDisindakiAy(const QDate& baslangic, const QDate& bitis);

// The days a range walk visits: every date from `baslangic` to `bitis`; the start date alone
// when the end lies before it.
QList<QDate> AralikGunleri(const QDate& baslangic, const QDate& bitis);

// The first and last marked period (1-based) among the first `donemSayisi` characters of a
// 15-character mask; none when the value is no mask or marks none of them.
std::optional<std::pair<int, int>> IsaretliDonemler(const QString& maske, int donemSayisi);

// --- layouts -----------------------------------------------------------------------------------

// The layout ":/reports/coordination/<ad>.xml"; throws report::LayoutError.
report::Layout CizelgeDuzeni(const QString& ad);

// Sets a control's value when the layout has it.
void RaporAlani(report::Report& rapor, const QString& ad, const QVariant& deger);

// A report field and the grid column it prints.
struct AlanKolonu {
    const char* alan;
    int kolon;
};
// Sets each field to its column of the row.
void SatirAlanlariniYaz(report::Report& rapor, const QStringList& satir, std::initializer_list<AlanKolonu> alanlar);

// Runs the layout with its handler and gives the pages (the preview and the collector print
// the same ones).
report::Document CizelgeSayfalari(const QString& duzen, report::ReportHandler& isleyici);

// Runs the layout in the preview, modally over `sahip`, with the export name. A layout that
// cannot be read is reported and nothing is shown.
void CizelgeOnizle(const QString& duzen, report::ReportHandler& isleyici, const QString& disaAktarmaAdi,
                   QWidget* sahip);

}  // namespace nuvri
