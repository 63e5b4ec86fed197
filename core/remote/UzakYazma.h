// Remote writes: statements run at the service, the INSERT or UPDATE of a remote record's
// edits (at once or gathered in a batch text), one-value lookups, the cache that turns the
// codes of a local timetable database into the service's ids, the copy of a local row, and
// the deletion of a school programme's data.
#pragma once

#include "core/remote/UzakKayitKumesi.h"
#include "core/remote/UzakSorgu.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace nuvri::uzak {

bool WSR_SQLExecute(const QString& token, const QString& sql, bool sessiz);
bool WSR_ExecuteSql(const QString& sql, bool programKosulu, bool calismaKosulu, bool sessiz);
void WSR_ShowError(int numara, const QString& aciklama);
// The decoded answer of a query as text; empty after a failure.
QString WSR_SQLReturnDataSet2String(const QString& token, const QString& sql);

// The batch text: statements joined by a separator, grown 50,000 characters at a time.
struct WsrTampon {
    QString metin;
    qsizetype kullanilan = 0;
};
WsrTampon& WSR_TopluMetin();
// Mode 1 starts afresh, 2 appends, 3 appends without the separator and finishes the text
// (cut to its used part, a trailing separator dropped).
void WSR_AppendBuffer(WsrTampon& tampon, const QString& metin, int kip, const QString& ayirac);

// The current row of `kume` is the remote record.
bool WSR_SaveRecord(UzakKayitKumesi& kume, bool programKosulu, bool calismaKosulu, bool toplu, bool sessiz);
QString WSR_ChangeSql(const UzakKayitKumesi& kume);
QString WSR_FieldLiteral(const UzakKayitKumesi& kume, const QString& alan);
QString WSR_QuoteFor(const UzakKayitKumesi& kume, const QString& alan);

bool WSR_RecordExists(const QString& tablo, const QString& kosul, bool programKosulu, bool calismaKosulu);
QString WSR_FieldValue(const QString& tablo, const QString& alan, const QString& kosul, bool programKosulu,
                       bool calismaKosulu);
// As WSR_OpenRecordset, then the remembered table name is forgotten.
std::optional<UzakKayitKumesi> WSR_OpenRecordsetPlain(const QString& sql, bool programKosulu, bool calismaKosulu,
                                                      UzakKilit kilit = UzakKilit::SaltOkunur);

// Code to id of the seven code tables (Branslar, Siniflar, Ogretmenler, Dersler, Mekanlar,
// Ogrenciler, Zumreler), each loaded once for the work it is first asked for.
using WsrKodListesi = QHash<QString, QString>;
void WSR_ResetCodeCache();
QString WSR_CodeToId(const QString& tablo, const QString& idAlani, const QString& kodAlani, const QString& kod,
                     const QString& calismaId);
bool WSR_LoadCodeList(WsrKodListesi& liste, const QString& tablo, const QString& alanA, const QString& alanB,
                      const QString& calismaId, bool anahtarB);
QString WSR_CollectionItem(const WsrKodListesi& liste, const QString& anahtar);

// A row of the local timetable database: its table and its columns in order.
struct YerelKayit {
    QString tablo;
    QList<QPair<QString, QVariant>> alanlar;
};
void WSR_TranslateCodeField(UzakKayitKumesi& uzak, const YerelKayit& yerel, const QString& tablo,
                            const QString& idAlani, const QString& kodAlani, int kolon);
void WSR_CopyRecord(UzakKayitKumesi& uzak, const YerelKayit& yerel, bool calismaKosulu, bool programKosulu);

// Deletes everything of the programme at the service; with `programSatiri` also its
// OkulProgramlari row. False when a statement failed (the rest are not sent).
bool WSR_DeleteProgramData(const QString& programId, const QString& okulNo, const QString& egitimYili,
                           bool programSatiri);

QString WSR_Base64EncodeText(const QString& metin);
QString WSR_Base64DecodeText(const QString& metin);

}  // namespace nuvri::uzak
