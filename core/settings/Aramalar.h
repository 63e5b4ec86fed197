// Small lookups over the databases that windows and report layouts of every subsystem share:
// province, district and school names, nationality labels and codes, class facts,
// workplace-day patterns, the month and sector choosers, and the province and district update.
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;

namespace nuvri::db {
class Database;
}

namespace nuvri {

// Trimmed name of the province (shared recordset gRsIl, left open) or district (gRsIlce, closed
// afterwards); empty text when there is none or the table cannot be read.
QString IlAdiBul(int ilKodu);
QString IlceAdiBul(int ilKodu, int ilceKodu);

// Name of the school of that number in the working school year (Kurum.mdb); empty when absent.
QString OkulAdiBul(const QString& okulNo);

// The names of one column of a table, trimmed, in the column's order (the definition lists,
// the workplace names).
QStringList AdListesi(db::Database& db, const QString& tablo, const QString& alan);

// Nationality label of a code ("TC-TÜRKİYE" for any unknown code), and the code of a name
// recognised by its first three letters ("0" when unknown, empty text for Türkiye).
QString UyrukAdi(const QString& kod);
QString UyrukKodu(const QString& ad);

// Level and insurance branch of a class; empty text and 0 for an unknown class.
QString SinifSeviyesi(const QString& sinifKodu);
int SinifSigortaKolu(const QString& sinifKodu);

// Description of a workplace-day code; sets gIsletmeGunDetayi (YardimciSonuclar) to its
// 7-character pattern, "0000000" when the code does not exist (the result is then empty).
QString IsletmeGunKoduOku(const QString& isletmeGunKodu);

// The labour-ministry sectors "01-…" to "20-…", in chooser order (without the empty entry).
const QStringList& IsKoluListesi();

// Fill a chooser: an empty entry and the 14 months of the school year ("2024/Eylül"),
// selecting the working month (the empty entry when it is not in the table).
void Cmb_AyYukle(QComboBox& liste);
void Cmb_AyYukle(QListWidget& liste);
// An empty entry and the 20 sectors, the empty entry selected.
void Cmb_IsKoluYukle(QComboBox& liste);

// Adds to the year database the provinces and districts of the update file
// Guncel_il_ilce.mdb of the program folder that it lacks (existing ones are not changed;
// province 81 DÜZCE is added in any case) and marks the file as applied. Nothing happens
// without the file or without its settings row.
void IlIlceGuncelle();

} // namespace nuvri
