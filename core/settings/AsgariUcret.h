// The minimum-wage and state-contribution table of the school year: the fourteen month rows
// of table AsgariUcret, the built-in yearly figures written into them, and the lookup of a
// month's position in the loaded month table.
#pragma once

#include "core/settings/DonemAyTablosu.h"

#include <QString>

#include <optional>
#include <span>

namespace nuvri {

namespace db {
class Database;
}

// Which figures of a year apply to a school: the ordinary registration, or the summer
// internship (SB_Sgk_Tescil_Turu = 1).
enum class TescilTuru { Olagan, YazStaji };

// Gross monthly minimum wage and daily wage base of a span of months of a year.
struct YillikAsgariUcret {
    qint32 yil;
    qint16 ilkAy;
    qint16 sonAy;
    double tutar;
    // The daily bases; ignored when `hesaplanir` is set.
    double gunlukOlagan;
    double tutarYazStaji;
    double gunlukYazStaji;
    // The bases follow from the gross wage: wage / 30 to cents for the summer internship,
    // half of that (not rounded again) for the ordinary registration.
    bool hesaplanir;
};

// Net wage, paid amounts and state contributions of a span of months of a year, for one
// registration kind (or for both).
struct YillikDevletKatkisi {
    qint32 yil;
    qint16 ilkAy;
    qint16 sonAy;
    std::optional<TescilTuru> tescil; // nothing: both kinds
    double net;
    quint8 oran; // percent of the net wage paid, small and large workplaces alike
    double odenecekUcret;
    double kucukIsletmeKatkisi;
    double buyukIsletmeKatkisi;
};

// The state's share of the paid amount, the same in every listed year.
inline constexpr quint8 kKucukIsletmeKatkiPay = 2;
inline constexpr quint8 kKucukIsletmeKatkiPayda = 3;
inline constexpr quint8 kBuyukIsletmeKatkiPay = 1;
inline constexpr quint8 kBuyukIsletmeKatkiPayda = 3;

// The built-in figures, 2014 to 2026.
std::span<const YillikAsgariUcret> yerlesikAsgariUcretler();
std::span<const YillikDevletKatkisi> yerlesikDevletKatkilari();

// The figures that apply to a month, or nothing for a month outside the built-in years.
struct AsgariUcretDegerleri {
    double tutar = 0;
    double gunluk = 0;
};
std::optional<AsgariUcretDegerleri> AsgariUcretDegeri(qint32 yil, qint16 ay, TescilTuru tescil);
const YillikDevletKatkisi* DevletKatkisiDegeri(qint32 yil, qint16 ay, TescilTuru tescil);

// The registration kind of the open year database (first SABIT_BILGILER row; none = ordinary).
TescilTuru OkulTescilTuru();

// Replaces every row of AsgariUcret with the fourteen months of the school year gDersYili,
// beginning with `baslangicAyi` (1 to 12) of its first year; amounts 0, other columns empty.
// Throws db::Error with a Turkish message for a start month outside 1 to 12 or a school year
// that does not begin with a year; the table is then left as it was.
void AsgariUcretTablosuOlustur(quint8 baslangicAyi);

// Writes the built-in gross wage and daily base into the rows of positions up to 14 by each
// row's year and month; rows of other years stay as they are.
void AsgariUcretTutarlariYaz();

// Writes the built-in net wage, percentages, paid amounts, share fractions and contributions
// into the rows of positions up to 14; rows of other years get 0 in those eleven columns.
void AsgariUcretDevletKatkisiYaz();

// The position (1 to 14) of the month in the loaded month table; 1 when the month is not
// there (an empty table included), so gIslemAySirasi always addresses a month. Whoever
// would read another month's wages, lock or calendar that way asks AyTablodaVarMi first.
qint16 AsgariUcretSiraBul(qint32 yil, qint16 ay, const DonemAyTablosu& tablo = donemAyTablosu());

// Whether the month is one of the school year's months in the loaded month table.
bool AyTablodaVarMi(qint32 yil, qint16 ay, const DonemAyTablosu& tablo = donemAyTablosu());

// The message shown when a month is not one of the school year's months; it names the month.
QString AyTablodaYokMesaji(qint32 yil, qint16 ay);

// What a computation takes from a month's row: the daily wage base of the insured days (the
// insurance-day engine), or the paid amounts and state contributions of small and large
// workplaces (the state-contribution payroll).
enum class AyUcretKullanimi { SigortaGunu, DevletKatkisi };

// Why the month cannot be computed from the loaded month table: it is not one of the school
// year's months (AyTablodaYokMesaji), or the figures `kullanim` takes are 0 (a year after the
// built-in figures, or a row typed as zeros), which would declare or pay nothing. The message
// names the month and the tab of the settings window where its figures are typed. Nothing when
// the month can be computed.
std::optional<QString> AyHesaplanamazMesaji(qint32 yil, qint16 ay, AyUcretKullanimi kullanim,
                                            const DonemAyTablosu& tablo = donemAyTablosu());

// Whether another clerk locked the month since this program loaded the month table: the month's
// row in the year database is locked now (AsgariUcret_Kilit) while the loaded table shows the
// month open. The month tools that rewrite a month's insurance rows ask inside their write
// transaction, so that nobody can lock the month between the look and the write. A month found
// locked so is marked locked in the loaded table too: from then on this program treats it as
// the locked month it is. A month unlocked since stays locked in the loaded table, as its clerk
// saw it; a month that is not in the table is not looked up.
bool AyBaskasincaKilitlendi(db::Database& db, qint32 yil, qint16 ay, DonemAyTablosu& tablo = donemAyTablosu());

// What a month tool says first when it leaves a month locked since untouched: it names the
// month and says that nothing of it was changed.
QString AyBaskasincaKilitlendiMesaji(qint32 yil, qint16 ay);

// The month's position for windows that need the month itself: when the month is not in the
// table, shows AyTablodaYokMesaji (title "Uyarı") and gives nothing, so the caller stops.
std::optional<qint16> AsgariUcretSirasiGerekli(qint32 yil, qint16 ay);

} // namespace nuvri
