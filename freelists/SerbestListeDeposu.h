// The stored free list definitions: one database per subject in the data root, holding the
// chosen columns of every list (SerbestListeler) and the page settings of the older page
// renderer (DokumOzellikleri). Names, subject texts and column names reach the engine as
// parameters; texts compare as the engine compares them (Turkish order, any letter case).
#pragma once

#include "freelists/SerbestListeKonusu.h"
#include "freelists/SerbestListeSayfalari.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvri::freelists {

// The locale the definition files were made with (Turkish order, code page 1254); every text
// column of the layer compares in the Turkish collation, which stands for it.
inline constexpr char kSerbestListeYerelAyari[] = ";LANGID=0x041F;CP=1254;COUNTRY=0";

// Field sizes of the stored texts.
inline constexpr int kListeAdiUzunlugu = 50;
inline constexpr int kSinirUzunlugu = 50;
inline constexpr int kBaslikUzunlugu = 20;

// One column of a stored list.
struct SerbestListeSutunu {
    QString alanAdi;     // field name without the subject's prefix
    QString ilkDeger;    // lower bound ("1"/"0" for a yes/no field)
    QString sonDeger;    // upper bound
    QString baslik;      // heading of the result column
    bool sayfaSutunu = false;  // the sort column
    friend bool operator==(const SerbestListeSutunu&, const SerbestListeSutunu&) = default;
};

// Creates the definition file at `yol` with both tables (nothing when it exists already).
void Db_Yarat(const QString& yol);

class SerbestListeDeposu {
public:
    // Opens the subject's file in `programYolu`, creating it first when it is missing.
    SerbestListeDeposu(const QString& programYolu, const SerbestListeKonusu& konu);

    static QString dosyaYolu(const QString& programYolu, const SerbestListeKonusu& konu);

    // Stored list names of the subject, trimmed, in the engine's text order.
    QStringList listeAdlari();
    // The columns of a list in their stored order.
    std::vector<SerbestListeSutunu> tanimOku(const QString& listeAdi);
    // Replaces every stored column of the list by `sutunlar`, numbered 1..n; values trimmed.
    // The window keeps names within 50, bounds within 50 and headings within 20 characters.
    void tanimYaz(const QString& listeAdi, const std::vector<SerbestListeSutunu>& sutunlar);
    void tanimSil(const QString& listeAdi);
    void sutunSil(const QString& listeAdi, const QString& alanAdi);

    // The page settings of a list (DokumOzellikleri); nullopt when none are stored.
    std::optional<SayfaAyarlari> dokumOku(const QString& listeAdi);
    // Replaces them; nothing is stored for an empty name.
    void dokumYaz(const QString& listeAdi, const SayfaAyarlari& ayar);

    db::Database& veritabani() { return m_db; }

private:
    SerbestListeKonusu m_konu;
    db::Database m_db;
};

}  // namespace nuvri::freelists
