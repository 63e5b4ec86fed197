// Workplaces from a spreadsheet: the 31 columns of the row grid, the lookups of province,
// town and district, the defined banks with their ids, and the save into isletme_Bilgisi.
#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri::tablo {

constexpr int kIsletmeSutunu = 31;
// Column headers: the settings labels without their leading blank.
QStringList IsletmeSutunBasliklari();

// "Kamu" when the first letter, upper-cased, is K, D or R; otherwise "Özel".
QString IsletmeTipiMetni(const QString& metin);
// The official province name, whatever the letter case of the text; "" when none.
QString IlBul(db::Database& yil, const QString& metin);
// The official town name within the province named exactly `il`; "" when none.
QString IlceBul(db::Database& yil, const QString& il, const QString& metin);
// The district as Semtler writes it; with `ekle` a new non-empty one is added and returned.
QString SemtBul(db::Database& yil, const QString& metin, bool ekle);
// The number at the start of a text ("12 kişi" -> 12); 0 when there is none.
double BastakiSayi(const QString& metin);

// A defined bank as the mapping list offers it ("05-Banka Şube"), with its id kept beside.
struct TanimliBanka {
    int id = 0;
    QString metin;
};
std::vector<TanimliBanka> TanimliBankalar(db::Database& kurum);

struct IsletmeSatiri {
    QStringList hucreler; // columns 1..31
    QSet<int> paneldeDolan; // columns the clerk filled in the panel
};

struct IsletmeKayitSonucu {
    int kaydedilen = 0;
    QString hata; // nothing was saved then
};
// One transaction. A field is written when its settings row is set or its cell was filled in
// the panel; a text longer than its column refuses the whole save, naming row and column.
// `bankalar` maps a bank text of the file to the chosen Banka_ID.
IsletmeKayitSonucu IsletmeleriKaydet(db::Database& yil, const std::vector<int>& kolonlar,
                                     const std::vector<IsletmeSatiri>& satirlar,
                                     const QHash<QString, int>& bankalar);

} // namespace nuvri::tablo
