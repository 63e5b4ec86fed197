/*
 * Builds SQL for remote records and has the service run it through WSR_Cagir. WSR_SaveRecord is
 * the centre: it writes the owner ids into the record, lets WSR_ChangeSql turn the differences
 * into an INSERT or UPDATE, then sends that text or adds it to the shared batch buffer. The
 * statement's table comes from webServis().hatirlananTablo, so the query that opened the record
 * has to have left its name there. For local rows, WSR_CopyRecord fills a new remote record and
 * replaces codes by ids from a cache that lives as long as the process. That cache does not know
 * which work it was loaded for and has to be reset when the work changes.
 */
#include "core/remote/UzakYazma.h"

#include "core/remote/WebServisBilgisi.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QDateTime>

#include <array>

namespace nuvri::uzak {

namespace {

// Both arrays are indexed by the position kodTablosu returns, so their size has to match its table
// list. The flag is separate from the list because a table that loaded without rows is still
// loaded.
struct KodOnbellegi {
    std::array<WsrKodListesi, 7> listeler;
    std::array<bool, 7> yuklendi{};
};

KodOnbellegi& onbellek()
{
    static KodOnbellegi o;
    return o;
}

// The position in this list is the cache slot. Case is ignored, and an unknown table gives -1,
// which callers must test before indexing.
int kodTablosu(const QString& tablo)
{
    static const QStringList tablolar = {QStringLiteral("Branslar"),  QStringLiteral("Siniflar"),
                                         QStringLiteral("Ogretmenler"), QStringLiteral("Dersler"),
                                         QStringLiteral("Mekanlar"),  QStringLiteral("Ogrenciler"),
                                         QStringLiteral("Zumreler")};
    for (int i = 0; i < tablolar.size(); ++i)
        if (tablolar[i].compare(tablo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Decides by the numeric kind of the column, not by the value held, whether a literal needs
// quotes.
bool metinAlani(UzakAlanTuru tur)
{
    switch (int(tur)) {
    case 7: case 72: case 129: case 130: case 200: case 201: case 202: case 203: case 204:
    // Dates of the other kinds are texts in SQL as well; unquoted they would break it.
    case 133: case 134: case 135:
        return true;
    default:
        return false;
    }
}

// Fixed formats keep the text independent of the user's locale. A null and an empty text both come
// out empty here, so WSR_ChangeSql compares nullness separately.
QString degerMetni(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::Double:
        // Seventeen significant digits bring a double back unchanged; 0.1 becomes
        // 0.10000000000000001.
        return QString::number(v.toDouble(), 'g', 17);
    default:
        return v.toString();
    }
}

// Tables tied to a work carry CalismaID and not the programme's id, so the programme is reached
// through Calismalar. The leading space lets the text follow a table name directly.
QString silmeKosulu(const QString& programId)
{
    return QStringLiteral(" WHERE CalismaID IN (SELECT CalismaID FROM Calismalar WHERE OkulProgramID=%1)")
        .arg(WSR_SqlMetni(programId));
}

}  // namespace

// The answer must be exactly "1"; an empty text from a failed transfer therefore counts as failure
// too.
bool WSR_SQLExecute(const QString& token, const QString& sql, bool sessiz)
{
    const QString cevap = WSR_Cagir(QStringLiteral("SQL_ExecuteSQL"),
                                    WSR_Param(QStringLiteral("token"), token, true)
                                        + WSR_Param(QStringLiteral("sql"), WSR_PackSql(sql), true));
    if (cevap == u"1")
        return true;
    if (!sessiz)
        ui::messageBox(QStringLiteral("Sql Komutu çalıştırılamadı."), ui::Buttons::Ok);
    return false;
}

// An empty statement is a success without a call, which lets callers pass text that turned out to
// have nothing in it.
bool WSR_ExecuteSql(const QString& sqlMetni, bool programKosulu, bool calismaKosulu, bool sessiz)
{
    QString sql = sqlMetni.trimmed();
    if (sql.isEmpty())
        return true;
    if (programKosulu || calismaKosulu) {
        // WSR_ChangeSql takes its target table from this name, so it is put back after the filters
        // are added; an edit in progress on another record keeps its table.
        const QString tablo = webServis().hatirlananTablo;
        sql = WSR_AddFilters(WSR_FixTrim(sql), programKosulu, calismaKosulu);
        webServis().hatirlananTablo = tablo;
    }
    return WSR_SQLExecute(webServis().gWebServis.Token, sql, sessiz);
}

void WSR_ShowError(int numara, const QString& aciklama)
{
    ui::messageBox(QStringLiteral("%1\n\n(Hata Kodu: %2)").arg(aciklama).arg(numara), ui::Buttons::Ok,
                   ui::Icon::Critical);
}

// The raw answer stays in SonCevap and the decoded text in SonVeriMetni. An empty return can mean
// a failure or an empty result; on failure a message has been shown.
QString WSR_SQLReturnDataSet2String(const QString& token, const QString& sql)
{
    WebServisBilgisi& w = webServis();
    // Cleared before the call so that a failure cannot leave the text of an earlier query behind.
    w.gWebServis.SonVeriMetni.clear();
    const QString cevap = WSR_Cagir(QStringLiteral("SQL_ExecuteSQL_ReturnRSValueField"),
                                    WSR_Param(QStringLiteral("token"), token, true)
                                        + WSR_Param(QStringLiteral("sql"), WSR_PackSql(sql), true));
    w.gWebServis.SonCevap = cevap;
    // A proper answer has a colon within its first ten characters. An empty answer or an error
    // page beginning "<!DOCTYPE html" fails this test before any decoding is tried.
    if (!cevap.left(10).contains(u':')) {
        ui::messageBox(QStringLiteral("Server'a Ulaşılamadı.Tekrar Denemek İster misiniz ?"), ui::Buttons::YesNo,
                       ui::Icon::Question);
        return QString();
    }
    QString hata;
    const std::optional<QString> metin = WSR_CevapCoz(cevap, &hata);
    if (!metin) {
        WSR_HataGoster(QStringLiteral("WSR_SQLReturnDataSet2String"), hata);
        return QString();
    }
    w.gWebServis.SonVeriMetni = *metin;
    return *metin;
}

// A single buffer serves the whole process, so batched saves from different callers land in the
// same text until mode 3 finishes it.
WsrTampon& WSR_TopluMetin()
{
    static WsrTampon t;
    return t;
}

// While a batch is open, the string is longer than its content: kullanilan marks the end of the
// real text and the rest is blank padding. Read metin only after mode 3 has cut it.
void WSR_AppendBuffer(WsrTampon& tampon, const QString& metin, int kip, const QString& ayirac)
{
    // Only the mark is rewound; the allocated text stays and is overwritten.
    if (kip == 1)
        tampon.kullanilan = 0;
    const qsizetype ayiracBoyu = kip == 3 ? 0 : ayirac.size();
    // Grows by 50000, or by the exact need when that is larger. With an empty buffer, a
    // 20-character statement and ";" need 21, so 50000 blanks are added and kullanilan ends at 21.
    // A 60000-character statement adds 60001.
    if (tampon.kullanilan + metin.size() + ayiracBoyu >= tampon.metin.size()) {
        const qsizetype ek = metin.size() + ayiracBoyu >= 50001 ? metin.size() + ayiracBoyu : 50000;
        tampon.metin.append(QString(ek, u' '));
    }
    // As many characters are replaced as are written, so the padding is overwritten in place and
    // nothing behind it shifts.
    tampon.metin.replace(tampon.kullanilan, metin.size(), metin);
    tampon.kullanilan += metin.size();
    if (kip != 3) {
        tampon.metin.replace(tampon.kullanilan, ayiracBoyu, ayirac);
        tampon.kullanilan += ayiracBoyu;
        return;
    }
    // Finishing with an empty metin turns "A;B;" plus padding into "A;B". The mark then returns to
    // 0, which makes the next batched save start afresh while the finished text stays readable
    // until then.
    tampon.metin.truncate(tampon.kullanilan);
    if (!ayirac.isEmpty() && tampon.metin.endsWith(ayirac))
        tampon.metin.chop(ayirac.size());
    tampon.kullanilan = 0;
}

// Returns the quote itself, but WSR_FieldLiteral uses it just as a yes or no; the quoting is done
// by WSR_SqlMetni.
QString WSR_QuoteFor(const UzakKayitKumesi& kume, const QString& alan)
{
    return metinAlani(kume.tur(alan)) ? QStringLiteral("'") : QString();
}

// The order of the tests matters: null comes first, since a null text column would otherwise be
// written as a quoted empty text.
QString WSR_FieldLiteral(const UzakKayitKumesi& kume, const QString& alan)
{
    const QVariant v = kume.deger(alan);
    if (v.isNull())
        return QStringLiteral("Null");
    if (!WSR_QuoteFor(kume, alan).isEmpty())
        return WSR_SqlMetni(degerMetni(v));
    // The plain text of a boolean would be "true" or "false", so it is written as 1 or 0.
    if (kume.tur(alan) == UzakAlanTuru::Mantiksal)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return degerMetni(v);
}

// Compares current with original values and names just the changed columns. An empty return means
// there is nothing to save.
QString WSR_ChangeSql(const UzakKayitKumesi& kume)
{
    QStringList adlar, degerler;
    for (const UzakAlan& a : kume.alanlar()) {
        // rowid identifies the row in the WHERE part below and must not be assigned.
        if (a.ad.compare(QStringLiteral("rowid"), Qt::CaseInsensitive) == 0)
            continue;
        const QVariant simdi = kume.deger(a.ad);
        const QVariant once = kume.ilkDeger(a.ad);
        // Nullness is compared first because null and empty have the same text. A boolean with an
        // empty text counts as changed even when untouched, so it is written out.
        const bool degisti = (simdi.isNull() != once.isNull()) || degerMetni(simdi) != degerMetni(once)
                             || (a.tur == UzakAlanTuru::Mantiksal && degerMetni(simdi).isEmpty());
        if (!degisti)
            continue;
        adlar << a.ad;
        // Photo content goes as base64 in quotes whatever kind the column reports, bypassing
        // WSR_FieldLiteral.
        if (a.ad.compare(QStringLiteral("FOTOGRAF"), Qt::CaseInsensitive) == 0)
            degerler << WSR_SqlMetni(WSR_Base64EncodeText(simdi.toString()));
        else
            degerler << WSR_FieldLiteral(kume, a.ad);
    }
    if (adlar.isEmpty())
        return QString();
    const QString tablo = webServis().hatirlananTablo;
    // All arguments go into one arg call, which fills the places in a single pass; a "%2" inside a
    // value is left alone. Chained calls would replace it.
    if (kume.yeniSatir())
        return QStringLiteral("INSERT INTO %1(%2)  VALUES (%3)").arg(tablo, adlar.join(u','), degerler.join(u','));
    QStringList atamalar;
    for (qsizetype i = 0; i < adlar.size(); ++i)
        atamalar << adlar[i] + u'=' + degerler[i];
    return QStringLiteral("UPDATE %1 SET %2 WHERE rowid=%3")
        .arg(tablo, atamalar.join(u','), WSR_SqlMetni(kume.deger(QStringLiteral("rowid")).toString()));
}

// With toplu nothing is sent: the statement joins the batch and the result is true, so errors
// surface when the batch itself is run.
bool WSR_SaveRecord(UzakKayitKumesi& kume, bool programKosulu, bool calismaKosulu, bool toplu, bool sessiz)
{
    WebServisBilgisi& w = webServis();
    // The owner ids are written before the comparison so that they become part of the generated
    // statement.
    if (calismaKosulu)
        kume.yaz(QStringLiteral("CalismaID"), w.gWebServis.CalismaID);
    if (programKosulu)
        kume.yaz(QStringLiteral("OkulProgramID"), w.gWebServis.OkulProgramID);
    const QString sql = WSR_ChangeSql(kume);
    bool tamam = true;
    if (!sql.isEmpty()) {
        if (!toplu) {
            tamam = WSR_SQLExecute(w.gWebServis.Token, sql, sessiz);
        } else {
            WsrTampon& t = WSR_TopluMetin();
            // A mark of 0 means no batch is open, so mode 1 starts one; later statements are
            // appended with mode 2.
            WSR_AppendBuffer(t, sql, t.kullanilan == 0 ? 1 : 2, QStringLiteral(";"));
        }
    }
    // Must follow WSR_ChangeSql, which reads the pending values. It runs on failure as well, so a
    // failed save has to be entered again by the caller.
    kume.CancelUpdate();
    return tamam;
}

// False covers both no matching row and a failed query. The condition goes into the SQL as given,
// so its values must already be quoted.
bool WSR_RecordExists(const QString& tablo, const QString& kosul, bool programKosulu, bool calismaKosulu)
{
    const std::optional<UzakKayitKumesi> kume =
        WSR_OpenRecordset(QStringLiteral("SELECT Count(*) as Sayi From %1 WHERE %2").arg(tablo, kosul), programKosulu,
                          calismaKosulu);
    return kume && !kume->EOF_() && kume->deger(QStringLiteral("Sayi")).toLongLong() > 0;
}

// Reads the first row. The name in alan serves both in the SELECT and to pick the result column,
// so an expression works only if it comes back under the same name. No row, a null and a failed
// query all give an empty text.
QString WSR_FieldValue(const QString& tablo, const QString& alan, const QString& kosul, bool programKosulu,
                       bool calismaKosulu)
{
    const std::optional<UzakKayitKumesi> kume =
        WSR_OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(alan, tablo, kosul), programKosulu,
                          calismaKosulu);
    return kume && !kume->EOF_() ? kume->deger(alan).toString() : QString();
}

std::optional<UzakKayitKumesi> WSR_OpenRecordsetPlain(const QString& sql, bool programKosulu, bool calismaKosulu,
                                                      UzakKilit kilit)
{
    std::optional<UzakKayitKumesi> kume = WSR_OpenRecordset(sql, programKosulu, calismaKosulu, kilit);
    // With the name gone, WSR_ChangeSql has no table for such a record; it suits queries that are
    // only read.
    webServis().hatirlananTablo.clear();
    return kume;
}

// Slots are kept per table and not per work, so without this call ids of the earlier CalismaID
// would be handed out for the next one.
void WSR_ResetCodeCache()
{
    onbellek() = KodOnbellegi();
}

// Adds to the list without clearing it. When two rows share a key the later one wins, because
// insert replaces. False means the query failed; a table without rows gives true.
bool WSR_LoadCodeList(WsrKodListesi& liste, const QString& tablo, const QString& alanA, const QString& alanB,
                      const QString& calismaId, bool anahtarB)
{
    std::optional<UzakKayitKumesi> kume = WSR_OpenRecordsetPlain(
        QStringLiteral("SELECT %1, %2 FROM %3 WHERE CalismaID=%4").arg(alanA, alanB, tablo, WSR_SqlMetni(calismaId)),
        false, false);
    if (!kume)
        return false;
    for (; !kume->EOF_(); kume->MoveNext()) {
        const QString a = kume->deger(alanA).toString();
        const QString b = kume->deger(alanB).toString();
        // With anahtarB the second column is the key: id 7 with code "MAT" is stored as "MAT" to
        // 7, otherwise as 7 to "MAT".
        if (anahtarB)
            liste.insert(b, a);
        else
            liste.insert(a, b);
    }
    return true;
}

QString WSR_CollectionItem(const WsrKodListesi& liste, const QString& anahtar)
{
    return liste.value(anahtar);
}

// Fills a table's slot on first use and answers from memory afterwards; calismaId and the column
// names matter just for that first load. An empty code, unknown table, failed load or missing code
// gives an empty text.
QString WSR_CodeToId(const QString& tablo, const QString& idAlani, const QString& kodAlani, const QString& kod,
                     const QString& calismaId)
{
    const int i = kodTablosu(tablo);
    if (kod.isEmpty() || i < 0)
        return QString();
    KodOnbellegi& o = onbellek();
    if (!o.yuklendi[i]) {
        o.listeler[i].clear();
        if (!WSR_LoadCodeList(o.listeler[i], tablo, idAlani, kodAlani, calismaId, true))
            return QString();
        // Set after a successful load, so a failed one is tried again at the next request.
        o.yuklendi[i] = true;
    }
    return WSR_CollectionItem(o.listeler[i], kod);
}

// Writes an id column in place of a local code. If the row belongs to another table the code is
// looked up; if it belongs to the code's own table, the row defines the code and receives a new
// id.
void WSR_TranslateCodeField(UzakKayitKumesi& uzak, const YerelKayit& yerel, const QString& tablo,
                            const QString& idAlani, const QString& kodAlani, int kolon)
{
    if (kolon < 0 || kolon >= yerel.alanlar.size())
        return;
    const QVariant yerelDeger = yerel.alanlar[kolon].second;
    if (yerel.tablo.compare(tablo, Qt::CaseInsensitive) != 0) {
        const QString id = WSR_CodeToId(tablo, idAlani, kodAlani, yerelDeger.toString(),
                                        webServis().gWebServis.CalismaID);
        // An unknown code writes a null id, not an empty text.
        uzak.yaz(idAlani, id.isEmpty() ? QVariant() : QVariant(id));
        return;
    }
    uzak.yaz(idAlani, YeniGUID());
    uzak.yaz(kodAlani, yerelDeger);
}

// Fills a new remote row but does not save it. Code columns go through WSR_TranslateCodeField,
// others are copied under their own names.
void WSR_CopyRecord(UzakKayitKumesi& uzak, const YerelKayit& yerel, bool calismaKosulu, bool programKosulu)
{
    const WebServisDurumu& d = webServis().gWebServis;
    uzak.AddNew();
    if (programKosulu)
        uzak.yaz(QStringLiteral("OkulProgramID"), d.OkulProgramID);
    if (calismaKosulu)
        uzak.yaz(QStringLiteral("CalismaID"), d.CalismaID);
    const auto adi = [](const char* a) { return QString::fromLatin1(a); };
    // A column called "No" is a student number just in these tables; elsewhere it is copied as an
    // ordinary value.
    const bool ogrenciTablosu = yerel.tablo.compare(adi("Ogrenciler"), Qt::CaseInsensitive) == 0
                                || yerel.tablo.compare(adi("OgrenciSecmeliDersleri"), Qt::CaseInsensitive) == 0
                                || yerel.tablo.compare(adi("OgrenciSecmeliDersleriYedek"), Qt::CaseInsensitive) == 0;
    // Maps a local column to the remote table, id column and code column. Several local names may
    // lead to the same table, as Ders_Kod and ZitGunDersKodu both do.
    struct Ceviri {
        const char* yerel;
        const char* tablo;
        const char* id;
        const char* kod;
    };
    static const Ceviri ceviriler[] = {
        {"Brans_Kod", "Branslar", "BransID", "Brans_Kod"},   {"Sinif_Kod", "Siniflar", "SinifID", "Sinif_Kod"},
        {"Ogr_Kod", "Ogretmenler", "OgretmenID", "Ogr_Kod"}, {"Ders_Kod", "Dersler", "DersID", "Ders_Kod"},
        {"Mekan_Kod", "Mekanlar", "MekanID", "Mekan_Kod"},   {"ZitGunDersKodu", "Dersler", "DersID", "Ders_Kod"},
        {"ZitGunSinifKodu", "Siniflar", "SinifID", "Sinif_Kod"}, {"ZitOgrKodu", "Ogretmenler", "OgretmenID", "Ogr_Kod"},
        {"Zumre_Kod", "Zumreler", "ZumreID", "Zumre_Kod"},
    };
    for (int kolon = 0; kolon < yerel.alanlar.size(); ++kolon) {
        const QString& ad = yerel.alanlar[kolon].first;
        const QVariant& deger = yerel.alanlar[kolon].second;
        const Ceviri* ceviri = nullptr;
        for (const Ceviri& c : ceviriler)
            if (ad.compare(adi(c.yerel), Qt::CaseInsensitive) == 0)
                ceviri = &c;
        if (ceviri) {
            WSR_TranslateCodeField(uzak, yerel, adi(ceviri->tablo), adi(ceviri->id), adi(ceviri->kod), kolon);
        } else if (ad.compare(adi("No"), Qt::CaseInsensitive) == 0 && ogrenciTablosu) {
            WSR_TranslateCodeField(uzak, yerel, adi("Ogrenciler"), adi("OgrenciID"), adi("No"), kolon);
        } else if (ad.compare(adi("Nobet_Tarih"), Qt::CaseInsensitive) == 0
                   && (deger.typeId() == QMetaType::QDate || deger.typeId() == QMetaType::QDateTime)) {
            // Written as day.month.year text with two-digit day and month. A value that is not a
            // date takes the plain copy below.
            uzak.yaz(ad, deger.toDate().toString(QStringLiteral("dd.MM.yyyy")));
        } else {
            uzak.yaz(ad, deger);
        }
    }
    // Comes after the loop so that 1 replaces a photo value copied from the local row.
    if (yerel.tablo.compare(adi("Ogretmenler"), Qt::CaseInsensitive) == 0
        || yerel.tablo.compare(adi("Ogrenciler"), Qt::CaseInsensitive) == 0)
        uzak.yaz(adi("Fotograf"), 1);
}

// Statements are sent one at a time and stop at the first failure; tables emptied before it stay
// empty. The conditions are complete, so no filters are requested.
bool WSR_DeleteProgramData(const QString& programId, const QString& okulNo, const QString& egitimYili,
                           bool programSatiri)
{
    // The programme's works go last, since every other condition reads them.
    static const char* const calismaTablolari[] = {
        "OgrenciSecmeliDersleriYedek", "OgrenciSecmeliDersleri", "Ogrenciler", "BagliBilgiler", "ZitGruplar",
        "ZitGunBilgiler", "Siniflar", "Ogretmenler", "Dersler", "Mekanlar", "Branslar", "AlanDallar", "Nobet_Yerleri",
        "Seviyeler", "BaskaOkul", "OgleTatili", "Zamanlar", "Zumreler", "ZumreBranslari", "Tbl_Calismalar", "Okul",
        "AyniGunBilgiler", "OkulDersleri", "Calismalar",
    };
    const QString kosul = silmeKosulu(programId);
    for (const char* tablo : calismaTablolari)
        if (!WSR_ExecuteSql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tablo) + kosul, false, false, false))
            return false;
    for (const char* tablo : {"Kullanicilar", "Haklar", "Programlar"})
        if (!WSR_ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE OkulProgramID=%2")
                                .arg(QString::fromLatin1(tablo), WSR_SqlMetni(programId)),
                            false, false, false))
            return false;
    // This row is found by school number and school year, not by programId, so the caller must
    // pass the pair belonging to the programme.
    if (programSatiri)
        return WSR_ExecuteSql(QStringLiteral("DELETE FROM OkulProgramlari WHERE OkulNo=%1 AND EgitimYili=%2")
                                  .arg(WSR_SqlMetni(okulNo), WSR_SqlMetni(egitimYili)),
                              false, false, false);
    return true;
}

// Base64 output is plain ASCII, so Latin-1 carries it without loss; WSR_Base64DecodeText relies on
// the same on the way back.
QString WSR_Base64EncodeText(const QString& metin)
{
    const clsB64& b = webServis().gB64;
    return QString::fromLatin1(b.Encode(b.StringToByteArray(metin)));
}

QString WSR_Base64DecodeText(const QString& metin)
{
    const clsB64& b = webServis().gB64;
    return b.ByteArrayToString(b.Decode(metin.toLatin1()));
}

}  // namespace nuvri::uzak
