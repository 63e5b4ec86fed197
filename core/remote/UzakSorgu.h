// Remote SELECT queries: the SQL travels in Windows-1254, zlib-compressed and in Base64; the
// answer is "<length>:<Base64 of zlib of the UTF-8 data-set text>". The open call can add
// the conditions of the current work and school programme to the SQL. Nothing here ends the
// program: an SQL error at the service, a declined retry or a broken answer is told to the
// user and gives no data set, for the caller to stop.
#pragma once

#include "core/remote/UzakKayitKumesi.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;

namespace nuvri::uzak {

// Separates the documents of a multi-part answer.
inline const QString UzakVeriAyraci = QStringLiteral("<{M-A}>");

enum class UzakKilit { SaltOkunur, Yazilabilir };

// The SQL rewrites of the open call.
QString WSR_FixTrim(const QString& sql);
QString WSR_AddFilters(const QString& sql, bool programKosulu, bool calismaKosulu);
// Blanks collapsed, split at blanks (word 1 is the first); the count is the number of blanks.
QStringList WSR_Words(const QString& metin);
int WSR_WordCount(const QString& metin);
// An SQL text literal: the value in apostrophes, its own apostrophes doubled.
QString WSR_SqlMetni(const QString& deger);

// Packing and unpacking. A zlib failure leaves its text in `hata` (the old wording).
std::optional<QByteArray> CompressString(const QString& metin, bool uzunlukOneki, QString* hata = nullptr);
// `uzunluk` bytes preset to blanks, the stream uncompressed into them; the whole buffer.
std::optional<QByteArray> UncompressString(qsizetype uzunluk, const QByteArray& sikistirilmis,
                                           QString* hata = nullptr);
QString WSR_PackSql(const QString& sql);
// A text read byte by byte as Windows-1254 whose UTF-8 pairs are repaired into the 12
// Turkish letters, "î" into "i" and "â" into "a".
QString WSR_FixTurkishChars(const QString& metin);
// The bytes of a data-set text: UTF-8 when they are UTF-8 ("î" and "â" then read as "i" and
// "a"), else Windows-1254 with the repair above.
QString WSR_VeriMetniCoz(const QByteArray& baytlar);
// The data-set text of an answer "<length>:<Base64>"; nullopt and `hata` when it cannot be
// unpacked.
std::optional<QString> WSR_CevapCoz(const QString& cevap, QString* hata = nullptr);

// The answer of SQL_ReturnDataSET as data sets (each part of a multi-part answer).
std::optional<QList<UzakKayitKumesi>> WSR_VeriKumeleriOku(const QString& veriMetni, const QString& kaynak,
                                                          QString* hata, bool* baglantiSorunu);

std::optional<UzakKayitKumesi> WSR_SQLReturnDataSet(const QString& token, const QString& sql,
                                                    UzakKilit kilit = UzakKilit::SaltOkunur);
// A table name alone queries all its rows (read-only) or its first row. With a flag set the
// SQL gets the conditions of the current programme and work.
std::optional<UzakKayitKumesi> WSR_OpenRecordset(const QString& sql, bool programKosulu, bool calismaKosulu,
                                                 UzakKilit kilit = UzakKilit::SaltOkunur);

// The service's school numbers into the list (first one chosen). False after a failure.
bool LoadOkullarFromServer(QComboBox* okullar);
// The school years of the chosen school into the list, their programme ids into
// webServis().gOkulProgramId (last one chosen).
bool LoadOkulProgramlariFromServer(QComboBox* yillar, const QComboBox* okullar);

}  // namespace nuvri::uzak
