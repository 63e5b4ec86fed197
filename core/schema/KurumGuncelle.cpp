/*
 * Brings the shared institution database up to the catalogue's layout by running an ordered list
 * of steps over it. A step names a table and a marker column and works only when that column is
 * missing, or when its own test says so; definitions of columns and indexes are looked up in the
 * catalogue, not written here. Each attempt has its own transaction, so a marker column and the
 * data belonging to it arrive together, and a failed step does not undo the ones before it. The
 * overload without parameters prepares the shared connection, runs the list on it and shows the
 * failures.
 */
#include "core/schema/KurumGuncelle.h"

#include "core/lib/SystemHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/schema/Catalogue.h"
#include "core/schema/SchemaHelpers.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/GeriYuklemeGunlugu.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <functional>
#include <optional>
#include <set>

namespace nuvri::schema {

namespace {

// The column as the catalogue declares it: steps name their columns, the catalogue holds
// their types, so an upgraded file ends exactly like a new one.
const db::FieldDef& katalogAlaniBul(const QString& tablo, const QString& alan)
{
    // An unknown table and an unknown column both end as a null `f`, so the one test below covers
    // them. A misspelt name in a step thus surfaces as that step's db::Error.
    const db::TableDef* t = kurumTablosu(tablo);
    const db::FieldDef* f = t ? katalogAlani(*t, alan) : nullptr;
    if (!f)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("Kurum veri tabanı tanımında %1.%2 alanı yok.").arg(tablo, alan));
    return *f;
}

// Adds the catalogue's columns that the table lacks, creating the table with the first of
// them when it is missing.
void alanlariEkle(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    // For a missing table the first pass creates it with one column and the later passes find it
    // and add theirs: with Bankalar, Banka_ID creates the table, then Banka_Adi and Banka_Subesi
    // are added. Columns already there are skipped, whatever their type or size.
    for (const QString& alan : alanlar) {
        if (daoFieldExists(db, tablo, alan))
            continue;
        const db::FieldDef& tanim = katalogAlaniBul(tablo, alan);
        if (!daoTableExists(db, tablo)) {
            db::TableDef yeni;
            // The catalogue lookup just above has thrown already if the table were unknown, so
            // this pointer is not null here. The new table takes the catalogue's spelling of the
            // name.
            yeni.name = kurumTablosu(tablo)->name;
            yeni.fields.push_back(tanim);
            db.createTable(yeni);
        } else {
            db.addField(tablo, tanim);
        }
    }
}

// Creates the catalogue's index unless the table has one of that name. Only the name is compared,
// so a caller that needs a changed definition has to drop the old index first. The columns it
// covers must exist by now, which is why steps call this after alanlariEkle.
void indeksOlustur(db::Database& db, const QString& tablo, const QString& indeks)
{
    if (daoIndexExists(db, tablo, indeks))
        return;
    const db::TableDef* t = kurumTablosu(tablo);
    const db::IndexDef* i = t ? katalogIndeksi(*t, indeks) : nullptr;
    if (!i)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("Kurum veri tabanı tanımında %1 tablosunun %2 dizini yok.")
                            .arg(tablo, indeks));
    db.createIndex(tablo, *i);
}

void tumSatirlaraYaz(db::Database& db, const QString& tablo, const QString& alan, const QVariant& deger)
{
    // There is no WHERE: each row gets the value, so this belongs only right after the column was
    // added, when it holds nothing a user entered. The value is bound, but the names go into the
    // SQL text and must be ones fixed in the code.
    db.execute(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ?").arg(tablo, alan), {deger});
}

// The year database files in the data folder, as (school number, first year) pairs.
std::set<std::pair<int, int>> yilDosyalari(const QString& veriKlasoru)
{
    // The last four digits are the year and whatever precedes them is the school number: in
    // OG7512342023.MDB the first group gives back four digits and leaves 751234 and 2023.
    static const QRegularExpression ad(QStringLiteral("^OG(\\d+)(\\d{4})\\.MDB$"),
                                       QRegularExpression::CaseInsensitiveOption);
    // The coming year is still accepted, so during 2024 a file for 2025 counts and one for 2026
    // does not.
    const int sonYil = QDate::currentDate().year() + 1;
    std::set<std::pair<int, int>> sonuc;
    const QStringList dosyalar = QDir(veriKlasoru).entryList(QDir::Files);
    for (const QString& dosya : dosyalar) {
        const auto m = ad.match(dosya);
        if (!m.hasMatch())
            continue;
        // toInt yields 0 for a number too large for an int, and the range test below then drops
        // that file.
        const int okulNo = m.captured(1).toInt();
        const int yil = m.captured(2).toInt();
        if (okulNo >= 1 && yil >= 1990 && yil <= sonYil)
            sonuc.insert({okulNo, yil});
    }
    return sonuc;
}

// The older school list kept one row per school with the position of its year in the year
// list; the current one keeps a row per school and school year, found from the files.
int okulListesiniYenidenKur(db::Database& db, const QString& veriKlasoru)
{
    // This is the step's marker column. It is added in the same transaction as the new rows, so a
    // failure further down does not leave the list marked as rebuilt.
    db.addField(QStringLiteral("Okullar"), katalogAlaniBul(QStringLiteral("Okullar"), QStringLiteral("OkulDersYili")));

    QMap<int, QString> adlar;
    int dersYiliSirasi = 0;
    // Not every older list has this column; selecting NULL in its place keeps three values in each
    // row for the loop below.
    const bool sirasiVar = daoFieldExists(db, QStringLiteral("Okullar"), QStringLiteral("okul_ders_yili"));
    const auto satirlar = db.rows(
        sirasiVar ? QStringLiteral("SELECT OkulNo, OkulAdi, okul_ders_yili FROM Okullar ORDER BY OkulNo")
                  : QStringLiteral("SELECT OkulNo, OkulAdi, NULL FROM Okullar ORDER BY OkulNo"));
    // If a school number occurs twice, the later row's name replaces the earlier one. The year
    // position is likewise that of the last row read, and stays 0 for an empty list.
    for (const QVariantList& satir : satirlar) {
        adlar.insert(NullTrim(satir.at(0)).toInt(), NullTrim(satir.at(1)));
        dersYiliSirasi = static_cast<int>(NullToZero(satir.at(2)));
    }

    // The names must have been read by now, since the rows are rebuilt from the map and the file
    // names alone.
    db.execute(QStringLiteral("DELETE FROM Okullar"));
    // indeksOlustur would keep an index of this name as it is, so the old one has to go for the
    // catalogue's definition to take effect. The table is empty at this point, so no old row can
    // conflict with the new index.
    if (daoIndexExists(db, QStringLiteral("Okullar"), QStringLiteral("index")))
        db.dropIndex(QStringLiteral("Okullar"), QStringLiteral("index"));
    indeksOlustur(db, QStringLiteral("Okullar"), QStringLiteral("index"));

    // One row per year file: files of school 5 for 2022 and 2023 give it the rows 2022-2023 and
    // 2023-2024. A school from the old list that has no year file gets no row.
    for (const auto& [okulNo, yil] : yilDosyalari(veriKlasoru)) {
        // A school without a row in the old list had no name there.
        const QString okulAdi = adlar.value(okulNo, QStringLiteral("%1. Okul").arg(okulNo));
        db.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                   {QString::number(okulNo), okulAdi, QStringLiteral("%1-%2").arg(yil).arg(yil + 1)});
    }
    return dersYiliSirasi;
}

// One entry of the upgrade list. `yap` runs inside a transaction opened by the loop and reports
// failure by throwing db::Error. With `gerekli` set, `isaretAlani` no longer decides anything and
// serves only to name the column in the error text.
struct Adim {
    QString tablo;
    QString isaretAlani;  // the step runs only when this column is missing
    std::function<void(db::Database&)> yap;
    // When set, decides instead whether the step still has work to do.
    std::function<bool(db::Database&)> gerekli = {};
};

// A column the catalogue has widened since it was added: rebuilt at its new size, every value
// kept; a column as wide or wider is left alone.
Adim genisletme(const QString& tablo, const QString& alan)
{
    // The names are captured by value because the step is kept and run after this function's
    // parameters are gone. A missing column or one that is not text gives false, so there is
    // nothing to widen.
    const auto dar = [tablo, alan](db::Database& d) {
        const std::optional<db::FieldDef> f = d.field(tablo, alan);
        const db::FieldDef& hedef = katalogAlaniBul(tablo, alan);
        return f && f->type == db::FieldType::Text && f->size < hedef.size;
    };
    // After the rebuild the size equals the catalogue's, so the test turns false and the next run
    // leaves the column alone.
    return {tablo, alan, [tablo, alan](db::Database& d) { d.alterField(tablo, alan, katalogAlaniBul(tablo, alan)); },
            dar};
}

} // namespace

// Returns normally even when steps fail; the caller has to look at `hatalar`. Several steps hold
// references to locals and to `veriKlasoru`, so the list must not outlive this call.
KurumGuncellemeSonucu KurumVeritabaniGuncelle(db::Database& db, const QString& veriKlasoru)
{
    KurumGuncellemeSonucu sonuc;
    const QString kkurum = QStringLiteral("KatkiPaylariKurumlari");
    const QString sabit = QStringLiteral("BEYANNAME_SABIT");

    // The steps run in this order. The widening ones stand last: a column that an earlier step has
    // just added already has the catalogue's size, so they act only on columns that were there
    // before.
    const std::vector<Adim> adimlar = {
        {QStringLiteral("Okullar"), QStringLiteral("OkulDersYili"),
         [&](db::Database& d) { sonuc.dersYiliSirasi = okulListesiniYenidenKur(d, veriKlasoru); }},
        {QStringLiteral("Bankalar"), QStringLiteral("Banka_ID"),
         [](db::Database& d) {
             alanlariEkle(d, QStringLiteral("Bankalar"),
                          {QStringLiteral("Banka_ID"), QStringLiteral("Banka_Adi"), QStringLiteral("Banka_Subesi")});
             indeksOlustur(d, QStringLiteral("Bankalar"), QStringLiteral("INX"));
             // Tied to the marker like the columns, so the starting data is written when Banka_ID
             // was missing and not again on later runs.
             KurumBaslangicVerileriniYaz(d);
         }},
        {kkurum, QStringLiteral("IslemYili"),
         [&](db::Database& d) {
             alanlariEkle(d, kkurum, {QStringLiteral("IslemYili"), QStringLiteral("IslemAyi"),
                                      QStringLiteral("KurumKodlari"), QStringLiteral("OdemeYapildi")});
             indeksOlustur(d, kkurum, QStringLiteral("INX"));
         }},
        {QStringLiteral("IsletmeKatkiPaylari"), QStringLiteral("IslemYili"),
         [](db::Database& d) {
             const QString t = QStringLiteral("IsletmeKatkiPaylari");
             QStringList alanlar;
             // Takes the whole table from the catalogue. A column added to the catalogue later
             // reaches only files that still lack this step's marker; files already past it need a
             // new step with that column as its marker.
             for (const db::FieldDef& f : kurumTablosu(t)->fields)
                 alanlar << f.name;
             alanlariEkle(d, t, alanlar);
             indeksOlustur(d, t, QStringLiteral("INX"));
         }},
        {kkurum, QStringLiteral("KatkiAyi30Gun"),
         [&](db::Database& d) {
             alanlariEkle(d, kkurum, {QStringLiteral("KatkiAyi30Gun")});
             // Existing rows get 1 once, in the transaction that adds the column. On later runs
             // the marker exists, so values changed since then are not overwritten.
             tumSatirlaraYaz(d, kkurum, QStringLiteral("KatkiAyi30Gun"), 1);
         }},
        {kkurum, QStringLiteral("KatkiFaaliyetDahil"),
         [&](db::Database& d) {
             alanlariEkle(d, kkurum, {QStringLiteral("KatkiFaaliyetDahil")});
             tumSatirlaraYaz(d, kkurum, QStringLiteral("KatkiFaaliyetDahil"), 1);
         }},
        {sabit, QStringLiteral("VERGI_DAIRESI_KODU"),
         [&](db::Database& d) {
             alanlariEkle(d, sabit,
                          {QStringLiteral("VERGI_DAIRESI_KODU"), QStringLiteral("DONEM_TIPI"),
                           QStringLiteral("BEYANNAME_KODU"), QStringLiteral("SUBE_NO"),
                           QStringLiteral("SGK_SICIL_NO"), QStringLiteral("SONRAKI_AY_BEYAN_VAR"),
                           QStringLiteral("VERGI_SORUMLUSU_KIM"), QStringLiteral("TAHAKKUK_NEDENI"),
                           QStringLiteral("DATA_YOLU")});
             indeksOlustur(d, sabit, QStringLiteral("INX"));
         }},
        {QStringLiteral("BEYANNAME_MUKELLEF"), QStringLiteral("TURU"),
         [](db::Database& d) {
             const QString t = QStringLiteral("BEYANNAME_MUKELLEF");
             QStringList alanlar;
             for (const db::FieldDef& f : kurumTablosu(t)->fields)
                 alanlar << f.name;
             alanlariEkle(d, t, alanlar);
             indeksOlustur(d, t, QStringLiteral("INX"));
         }},
        {sabit, QStringLiteral("EBYN_VERSIYON_NO"),
         [&](db::Database& d) {
             alanlariEkle(d, sabit, {QStringLiteral("EBYN_VERSIYON_NO")});
             tumSatirlaraYaz(d, sabit, QStringLiteral("EBYN_VERSIYON_NO"), QStringLiteral("6"));
         }},
        {sabit, QStringLiteral("NACE_FAALIYET_KODU"),
         [&](db::Database& d) {
             alanlariEkle(d, sabit, {QStringLiteral("NACE_FAALIYET_KODU")});
             tumSatirlaraYaz(d, sabit, QStringLiteral("NACE_FAALIYET_KODU"), QStringLiteral("841211"));
         }},
        {QStringLiteral("BYN_SBT"), QStringLiteral("SIRA_NO"),
         [](db::Database& d) {
             const QString t = QStringLiteral("BYN_SBT");
             QStringList alanlar;
             for (const db::FieldDef& f : kurumTablosu(t)->fields)
                 alanlar << f.name;
             alanlariEkle(d, t, alanlar);
             indeksOlustur(d, t, QStringLiteral("INX"));
         }},
        {kkurum, QStringLiteral("KatkiOkulDevamDahil"),
         [&](db::Database& d) {
             alanlariEkle(d, kkurum, {QStringLiteral("KatkiOkulDevamDahil")});
             tumSatirlaraYaz(d, kkurum, QStringLiteral("KatkiOkulDevamDahil"), 1);
         }},
        // Workplace names are as long as K_Adi of the year databases.
        genisletme(QStringLiteral("IsletmeKatkiPaylari"), QStringLiteral("IsletmeAdi")),
        // The saved SGK login holds sealed values.
        genisletme(QStringLiteral("BYN_SBT"), QStringLiteral("BYN_KRM1")),
        genisletme(QStringLiteral("BYN_SBT"), QStringLiteral("BYN_KRM2")),
        genisletme(QStringLiteral("BYN_SBT"), QStringLiteral("BYN_KRM3")),
        genisletme(QStringLiteral("BYN_SBT"), QStringLiteral("BYN_KRM4")),
    };

    for (const Adim& adim : adimlar) {
        // A step that fails is tried once more (a passing lock); then it is left as it was
        // and reported, and the run goes on with the next step.
        QString hata;
        for (int deneme = 0; deneme < 2; ++deneme) {
            // Asked again before the second attempt, so a step that no longer has work to do by
            // then also clears the first attempt's error.
            const bool yapilacak =
                adim.gerekli ? adim.gerekli(db) : !daoFieldExists(db, adim.tablo, adim.isaretAlani);
            if (!yapilacak) {
                hata.clear();
                break;
            }
            try {
                // Leaving the block by an exception skips the commit, and the transaction object
                // gives up the step's changes before the next attempt starts.
                db::Transaction t(db);
                adim.yap(db);
                t.commit();
                hata.clear();
                break;
            } catch (const db::Error& e) {
                // The second attempt's message replaces the first, so a step adds at most one line
                // to the result.
                hata = QStringLiteral("%1 tablosu güncellenemedi (%2 alanı): %3")
                           .arg(adim.tablo, adim.isaretAlani, e.message());
            }
        }
        if (!hata.isEmpty())
            sonuc.hatalar << hata;
    }
    return sonuc;
}

KurumGuncellemeSonucu KurumVeritabaniGuncelle()
{
    ImlecBekle();
    KurumGuncellemeSonucu sonuc;
    AcikVeritabanlari& a = acikVeritabanlari();
    try {
        const QString yol = KurumVeritabaniYolu();
        // Asked before the file is created or opened: when this returns a text, neither happens,
        // and the text reaches the user as the message of the Locked error.
        if (const auto tutan = GeriYuklemeninBekledigiDosya(oturum().gProgramYolu, yol))
            throw db::Error(db::ErrorKind::Locked, *tutan);
        if (!QFileInfo::exists(yol))
            YeniKurumVeritabani(yol);
        // The login's connection to the file stays when nothing of its own is pending: its
        // catalogue is read already.
        const bool acik = a.gKurumDb && a.gKurumDb->isOpen() && a.gKurumDb->path() == yol &&
                          a.gKurumDb->transactionDepth() == 0;
        if (!acik) {
            // Closed explicitly because emplace evaluates its argument first: without this, the
            // file would be opened while the previous connection was still open.
            if (a.gKurumDb)
                a.gKurumDb->close();
            a.gKurumDb.emplace(db::Database::open(yol));
        }
        sonuc = KurumVeritabaniGuncelle(*a.gKurumDb, VeriKlasoru());
    } catch (const db::Error& e) {
        // Failures before the steps, such as in creating or opening the file, land in the same
        // list as the steps' own, so the message below covers both.
        sonuc.hatalar << e.message();
    }
    // Placed after the catch so that the cursor is restored on success and on a database error
    // alike, and before the message box waits for the user.
    ImlecNormal();
    if (!sonuc.hatalar.isEmpty())
        ui::messageBox(QStringLiteral("Kurum veri tabanı güncellenirken hata oluştu. Değişmeyen bölümler:\n\n")
                           + sonuc.hatalar.join(QStringLiteral("\n")),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    return sonuc;
}

} // namespace nuvri::schema
