// The contract termination minutes without their widgets: the student rows of the ticked
// workplaces, the sort keys of the "Sıralama" options, the six tools that fill or empty a
// column of the ticked rows, and the layout's handler. The dates and reasons live only in the
// grid: nothing of them is stored.
#pragma once

#include "core/documents/IzgaraBelgesi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri::db {
class Recordset;
}

namespace nuvri {

// Columns of the student grid "v1".
namespace fesih_sutunu {
inline constexpr int Isaret = 1;
inline constexpr int Numara = 2;
inline constexpr int Adi = 3;
inline constexpr int Soyadi = 4;
inline constexpr int Sinif = 5;
inline constexpr int Isletme = 6;
inline constexpr int SozlesmeTarihi = 7;
inline constexpr int FesihTarihi = 8;
inline constexpr int FesihNedenleri = 9;
inline constexpr int Ogretmen = 10;
inline constexpr int AlanDal = 11;
inline constexpr int Veli = 12;
inline constexpr int Son = 12;
} // namespace fesih_sutunu

// The heads of the student grid's twelve columns.
QStringList FesihSutunBasliklari();
// Whether a cell of the column carries its own text as its note (long names and reasons).
bool FesihNotluSutunMu(int sutun);

// One row of the grid for the record: ticked, the entry date as dd.mm.yyyy (only a stored text
// of 8 characters), field " / " branch even without a branch.
QStringList FesihOgrenciHucreleri(const db::Recordset& rs);

// The students of the named workplaces (one query, names bound), ordered by workplace, first
// name, surname, number, field and branch; those who left only with `ayrilanlarDahil`. Database
// errors reach the caller.
void FesihOgrencileriniOku(const QStringList& isletmeler, bool ayrilanlarDahil,
                           const std::function<void(const QStringList&)>& satir);

// The keys of a "Sıralama" option (2 "No", 3 "Adı", 4 "Soyadı"), the workplace first with
// "İşletme Bazında".
QList<int> FesihSiraSutunlari(int secenek, bool isletmeBazinda);

// The six tools of "İşaretlenen Öğrenciler İçin".
enum class FesihAraci {
    SozlesmeTarihiTasi,
    SozlesmeTarihiBosalt,
    FesihTarihiTasi,
    FesihTarihiBosalt,
    NedenleriTasi,
    NedenleriBosalt,
};
struct FesihAraciTanimi {
    const char* ad;     // the button's name
    QString baslik;     // its caption
    int sutun;          // the column it fills or empties
    bool tasir;         // fills (true) or empties
};
const FesihAraciTanimi& FesihAraciBilgisi(FesihAraci arac);
QList<FesihAraci> FesihAraclari();
// The tool's question, its lines joined by line breaks; `tarih` is the picker's date.
QString FesihAraciSorusu(FesihAraci arac, const QString& tarih);
// Writes the value (or the empty text) into the tool's column of every ticked row; the notes
// of a noted column follow.
void FesihAraciniUygula(grid::SpreadGrid& izgara, FesihAraci arac, const QString& deger);

// "ÖĞRENCİ SÖZLEŞME FESİH TUTANAĞI": one page per ticked row of the student grid.
class Act_SozlesmeFesihTutanagi : public IzgaraBelgeIsleyicisi {
public:
    using IzgaraBelgeIsleyicisi::IzgaraBelgeIsleyicisi;
    static QString raporAdi() { return QStringLiteral("Act_SozlesmeFesihTutanagi"); }
    static QString disaAktarmaAdi() { return QStringLiteral("ÖĞRENCİ SÖZLEŞME FESİH TUTANAĞI"); }

    void reportStart(report::Report& rapor) override;

protected:
    void satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir) override;
};

} // namespace nuvri
