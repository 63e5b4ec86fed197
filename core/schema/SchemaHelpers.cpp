// Schema helpers over the database layer's table, field and index definitions.
#include "core/schema/SchemaHelpers.h"

#include "core/lib/ErrorBox.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace nuvri::schema {

namespace {

// Error numbers of the old engine, which the general error box shows.
constexpr long HataKayitYok = 3265;    // item not found
constexpr long HataAlanVar = 3191;     // field defined twice
constexpr long HataGecersizTur = 3259; // invalid field type
// The fallback for errors without a number of their own.
constexpr long HataGenel = 3000;

// The general error box takes a number, while the database layer reports kinds; this is the bridge
// between them.
long hataNo(const db::Error& e)
{
    switch (e.kind()) {
    case db::ErrorKind::DuplicateKey:
        return 3022;
    case db::ErrorKind::NotFound:
        return HataKayitYok;
    case db::ErrorKind::FormatCorrupt:
        return 3343;
    case db::ErrorKind::TooLong:
        return 3163;
    case db::ErrorKind::Required:
        return 3314;
    case db::ErrorKind::Locked:
        return 3260;
    case db::ErrorKind::ReadOnly:
        return 3027;
    // These kinds leave the switch and get the general number, as would a value outside the enum.
    case db::ErrorKind::Misuse:
    case db::ErrorKind::Other:
        break;
    }
    return HataGenel;
}

// A failure the helper finds itself, before it asks the database.
struct Engel {
    // Number and text go to GenelHataMesaji together. The functions hold this in an optional,
    // where empty means that the work may go on.
    long no;
    QString aciklama;
};

// A table or field name in an SQL statement.
QString ad(const QString& tanim)
{
    // A name cannot be bound as a parameter, so it is quoted, and a quote inside it is doubled:
    // a"b becomes "a""b".
    QString s = tanim;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The type may have been cast from a plain number, so a value outside the enum is possible. The
// switch has no default label, and such a value ends at the false below it.
bool gecerliTur(db::FieldType tip)
{
    switch (tip) {
    case db::FieldType::Boolean:
    case db::FieldType::Byte:
    case db::FieldType::Integer:
    case db::FieldType::Long:
    case db::FieldType::Currency:
    case db::FieldType::Single:
    case db::FieldType::Double:
    case db::FieldType::Date:
    case db::FieldType::Text:
    case db::FieldType::Memo:
        return true;
    }
    return false;
}

bool metinTuru(db::FieldType tip)
{
    return tip == db::FieldType::Text || tip == db::FieldType::Memo;
}

// An empty result means that the definition is acceptable.
std::optional<Engel> alanTaniminiDenetle(db::FieldType tip, int boyut)
{
    if (!gecerliTur(tip))
        return Engel{HataGecersizTur,
                     QStringLiteral("Geçersiz alan türü: %1").arg(static_cast<int>(tip))};
    // Only Text has its size checked: 1 and 255 pass, 0 and 256 are refused. For other types any
    // size passes, because alanTanimi replaces it with 0.
    if (tip == db::FieldType::Text && (boyut < 1 || boyut > 255))
        return Engel{
            HataGecersizTur,
            QStringLiteral("Metin alanının boyutu 1 ile 255 arasında olmalıdır: %1").arg(boyut)};
    return std::nullopt;
}

db::FieldDef alanTanimi(const QString& alan, db::FieldType tip, int boyut, bool bosOlabilir,
                        bool sayac, const QVariant& varsayilan)
{
    db::FieldDef f;
    f.name = alan;
    f.type = tip;
    // A size given for another type is dropped, so a Long asked for with size 4 is defined with
    // size 0.
    f.size = tip == db::FieldType::Text ? boyut : 0;
    // Permission for empty text is kept only for Text and Memo; for a number or date it is ignored
    // without an error.
    f.allowZeroLength = bosOlabilir && metinTuru(tip);
    f.autoIncrement = sayac;
    f.defaultValue = varsayilan;
    return f;
}

} // namespace

// --- tests ---------------------------------------------------------------------------------

bool daoTableExists(db::Database& db, const QString& tablo)
{
    try {
        // Both names are put in upper case, so letter case does not matter, but blanks around the
        // name asked for do. If the names cannot be read, the answer is false, the same as for a
        // missing table.
        const QString aranan = tablo.toUpper();
        for (const QString& t : db.tableNames())
            if (t.toUpper() == aranan)
                return true;
    } catch (...) {
    }
    return false;
}

bool daoTableNameExists(db::Database& db, const QString& tablo)
{
    try {
        // This asks for the table's definition instead of walking the list of names. A failed read
        // also counts as missing.
        return db.table(tablo).has_value();
    } catch (...) {
        return false;
    }
}

bool fTableIsExist(db::Database& db, const QString& tablo)
{
    try {
        // Unlike daoTableExists, this trims the name asked for, so " Puanlar " finds Puanlar. The
        // stored names are compared untrimmed.
        const QString aranan = tablo.trimmed();
        for (const QString& t : db.tableNames())
            if (t.compare(aranan, Qt::CaseInsensitive) == 0)
                return true;
    } catch (...) {
    }
    return false;
}

bool daoFieldExists(db::Database& db, const QString& tablo, const QString& alan)
{
    try {
        // False covers a missing field and a failed read alike, so it is no proof that the field
        // can be added.
        return db.field(tablo, alan).has_value();
    } catch (...) {
        return false;
    }
}

bool AlanVarmi(db::Database& db, const QString& tablo, const QString& alan)
{
    return daoFieldExists(db, tablo, alan);
}

bool daoIndexExists(db::Database& db, const QString& tablo, const QString& indeks)
{
    try {
        // As with the field test, a failure cannot be told from a missing index.
        return db.index(tablo, indeks).has_value();
    } catch (...) {
        return false;
    }
}

// Fields A and B give "+A;+B", with no semicolon at the end. The plus sign is put before each
// field, whatever the index says about direction.
QString indeksAlanMetni(const db::IndexDef& indeks)
{
    QStringList parcalar;
    for (const QString& alan : indeks.fields)
        parcalar << QStringLiteral("+") + alan;
    return parcalar.join(QLatin1Char(';'));
}

bool daoIndexFieldsAre(db::Database& db, const QString& tablo, const QString& indeks,
                       const QString& alanlar)
{
    try {
        const std::optional<db::IndexDef> x = db.index(tablo, indeks);
        // The order of the fields counts: "+A;+B" does not equal "+B;+A". Letter case is ignored,
        // and a missing index gives false.
        return x && indeksAlanMetni(*x).compare(alanlar, Qt::CaseInsensitive) == 0;
    } catch (...) {
        return false;
    }
}

// Only Text uses its declared size; the other types answer with a fixed width in bytes, and Memo,
// which has none, with 0.
int alanBoyutu(const db::FieldDef& alan)
{
    switch (alan.type) {
    case db::FieldType::Text:
        return alan.size;
    case db::FieldType::Boolean:
    case db::FieldType::Byte:
        return 1;
    case db::FieldType::Integer:
        return 2;
    case db::FieldType::Long:
    case db::FieldType::Single:
        return 4;
    case db::FieldType::Currency:
    case db::FieldType::Double:
    case db::FieldType::Date:
        return 8;
    case db::FieldType::Memo:
        return 0;
    }
    return 0;
}

bool daoFieldSizeIs(db::Database& db, const QString& tablo, const QString& alan, int boyut)
{
    try {
        const std::optional<db::FieldDef> f = db.field(tablo, alan);
        // Compare with the width by type, not with the size in the definition: a Long answers to
        // 4. A match does not prove the type, since Single also gives 4.
        return f && alanBoyutu(*f) == boyut;
    } catch (...) {
        return false;
    }
}

// --- changes -------------------------------------------------------------------------------

void daoAddFieldToTable(db::Database& db, const QString& tablo, const QString& alan,
                        db::FieldType tip, int boyut, bool bosOlabilir, bool sayac,
                        const QVariant& varsayilan)
{
    // Refusals found here and errors from the database both end up in this variable, so there is a
    // single message at the end. The function returns nothing; the box is the only sign of
    // failure.
    std::optional<Engel> engel;
    try {
        // The table is tested before the field, so that a missing table is reported as such. The
        // type and size come last.
        if (!db.tableExists(tablo))
            engel = Engel{HataKayitYok, QStringLiteral("'%1' tablosu bulunamadı.").arg(tablo)};
        else if (db.fieldExists(tablo, alan))
            engel = Engel{HataAlanVar,
                          QStringLiteral("'%1' tablosunda '%2' alanı zaten var.").arg(tablo, alan)};
        else
            engel = alanTaniminiDenetle(tip, boyut);
        // The return after a successful add is the only way past the message, so engel holds a
        // value whenever the last line reads it.
        if (!engel) {
            db.addField(tablo, alanTanimi(alan, tip, boyut, bosOlabilir, sayac, varsayilan));
            return;
        }
    } catch (const db::Error& e) {
        engel = Engel{hataNo(e), e.message()};
    } catch (const std::exception& e) {
        engel = Engel{HataGenel, QString::fromLocal8Bit(e.what())};
    }
    GenelHataMesaji(engel->no, engel->aciklama, QStringLiteral("daoAddFieldToTable"), true);
}

void TabloyaAlanEkle(db::Database& db, QString& tablo, const QString& alan, db::FieldType tip,
                     int boyut, std::optional<bool> bosOlabilir, const QString& yeniTablo,
                     bool sayac)
{
    // A bosOlabilir that was not given counts as false, and no default value is set.
    const db::FieldDef f = alanTanimi(alan, tip, boyut, bosOlabilir.value_or(false), sayac, {});
    try {
        // A bad type or size ends the call in silence, and tablo still has the caller's value.
        if (alanTaniminiDenetle(tip, boyut))
            return;
        if (!yeniTablo.isEmpty()) {
            // The name must be copied first, because the next line overwrites the caller's
            // variable. With tablo "A" and yeniTablo "B", table A is created if it is missing,
            // with this one field, and the caller's tablo then reads "B".
            const QString olusacak = tablo;
            tablo = yeniTablo;
            if (!db.tableExists(olusacak)) {
                db::TableDef t;
                t.name = olusacak;
                t.fields.push_back(f);
                db.createTable(t);
            }
        } else if (db.tableExists(tablo) && !db.fieldExists(tablo, alan)) {
            // Without yeniTablo the field is added only if the table exists and lacks it, so a
            // repeated call changes nothing.
            db.addField(tablo, f);
        }
    } catch (...) {
        // A table or field that cannot be made is left to the next step's test.
    }
}

void daoResizeField(db::Database& db, const QString& tablo, const QString& alan, db::FieldType tip,
                    int boyut, bool bosOlabilir)
{
    // If a field with the prefix is present, such as Old_Adi for Adi, the call leaves the table
    // alone and shows no message.
    if (daoFieldExists(db, tablo, QStringLiteral("Old_") + alan))
        return;
    // This read stands outside the try block, so its errors, like the missing field below, reach
    // the caller as exceptions. Later database errors are shown in the box instead.
    const std::optional<db::FieldDef> mevcut = db.field(tablo, alan);
    if (!mevcut)
        throw db::Error(db::ErrorKind::NotFound,
                        QStringLiteral("'%1' tablosunda '%2' alanı bulunamadı.").arg(tablo, alan));

    std::optional<Engel> engel = alanTaniminiDenetle(tip, boyut);
    if (!engel) {
        try {
            // The whole rebuild is one unit: either the field has its new type with every
            // value, or the table is untouched. Values never end up only in a side column.
            db::Transaction t(db);
            // The stored name is used, not the one passed in, so a call with other letter case
            // does not respell the field. The new definition carries no counter and no default
            // value.
            db.alterField(tablo, mevcut->name,
                          alanTanimi(mevcut->name, tip, boyut, bosOlabilir, false, {}));
            t.commit();
            return;
        } catch (const db::Error& e) {
            // By the time this runs, the transaction has gone out of scope without a commit, which
            // is what the message's "tablo değiştirilmedi" rests on.
            engel = Engel{hataNo(e), e.message()};
        }
    }
    GenelHataMesaji(engel->no,
                    engel->aciklama + QStringLiteral("\n'%1' tablosunun '%2' alanının boyutu "
                                                     "değiştirilemedi; tablo değiştirilmedi.")
                                          .arg(tablo, alan),
                    QStringLiteral("daoResizeField"), true);
}

bool daoRenameField(db::Database& db, const QString& tablo, const QString& alan,
                    const QString& yeniAd)
{
    // False means that the new name is taken. A rename that fails is not turned into false; its
    // exception goes to the caller.
    if (daoFieldExists(db, tablo, yeniAd))
        return false;
    db.renameField(tablo, alan, yeniAd);
    return true;
}

void daoDeleteField(db::Database& db, const QString& tablo, const QString& alan)
{
    // Dropping a field that is not there is no error for the caller, so the call can be repeated.
    // Whoever needs to know the outcome must ask daoFieldExists afterwards.
    try {
        db.dropField(tablo, alan);
    } catch (...) {
    }
}

void daoDeleteIndex(db::Database& db, const QString& tablo, const QString& indeks)
{
    // Failures are swallowed here too; daoIndexExists tells whether the index is gone.
    try {
        db.dropIndex(tablo, indeks);
    } catch (...) {
    }
}

void daoDropTable(db::Database& db, const QString& tablo)
{
    // The result is not reported, so a table that could not be dropped is noticed only by a later
    // test.
    try {
        db.dropTable(tablo);
    } catch (...) {
    }
}

bool daoUpdateField(db::Database& db, const QString& tablo, const QString& ifade,
                    const QString& alan, const QVariantList& parametreler)
{
    try {
        // There is no WHERE, so all rows of the table are set. The names are quoted, but ifade
        // goes in as SQL, so values belong in parametreler: with ifade "?" the statement ends in =
        // ? and takes one value. The three texts are filled in by a single arg call, so a %1
        // inside ifade is not replaced again.
        db.execute(QStringLiteral("UPDATE %1 SET %2 = %3").arg(ad(tablo), ad(alan), ifade),
                   parametreler, true);
        return true;
    } catch (...) {
        return false;
    }
}

void daoCopyFieldPosition(db::Database& db, const QString& tablo, const QString& kaynak,
                          const QString& hedef)
{
    try {
        const std::optional<db::TableDef> t = db.table(tablo);
        if (!t)
            return;
        for (std::size_t i = 0; i < t->fields.size(); ++i) {
            if (t->fields[i].name.compare(kaynak, Qt::CaseInsensitive) == 0) {
                // The target moves to the index of the source, counted from 0: if the source is
                // the third field, that is 2. If the source is not found, nothing moves and
                // nothing is reported.
                db.moveField(tablo, hedef, static_cast<int>(i));
                return;
            }
        }
    } catch (...) {
    }
}

void daoCreateIndex(db::Database& db, const QString& tablo, const QString& indeks, bool tekil,
                    bool birincil, bool bosGec, const QString& alanlar)
{
    QString aciklama;
    try {
        db::IndexDef x;
        x.name = indeks;
        // Empty parts are kept on purpose: "A  B" with two blanks gives "A", "" and "B", and the
        // check below refuses the empty name. An empty list gives one empty part and is refused as
        // well.
        x.fields = alanlar.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        x.unique = tekil;
        x.primary = birincil;
        x.ignoreNulls = bosGec;

        // The whole definition is read, not just a yes or no, because the test for a primary index
        // below goes through its indexes.
        const std::optional<db::TableDef> t = db.table(tablo);
        if (!t) {
            aciklama = QStringLiteral("'%1' tablosu bulunamadı.").arg(tablo);
        } else if (db.indexExists(tablo, indeks)) {
            aciklama = QStringLiteral("'%1' tablosunda '%2' adlı bir indeks zaten var.")
                           .arg(tablo, indeks);
        } else {
            // The check stops at the first bad field, so the message names that one even if others
            // follow.
            for (const QString& alan : x.fields) {
                if (alan.isEmpty()) {
                    aciklama = QStringLiteral("'%1' indeksinin alan listesinde boş bir alan adı "
                                              "var.")
                                   .arg(indeks);
                    break;
                }
                if (!db.fieldExists(tablo, alan)) {
                    aciklama = QStringLiteral("'%1' tablosunda '%2' alanı yok.").arg(tablo, alan);
                    break;
                }
            }
            // A table can have only one primary index. This is looked at only if the fields
            // passed, so that an earlier reason is not overwritten.
            if (aciklama.isEmpty() && birincil) {
                for (const db::IndexDef& mevcut : t->indexes)
                    if (mevcut.primary)
                        aciklama = QStringLiteral("'%1' tablosunun birincil indeksi zaten var "
                                                  "(%2).")
                                       .arg(tablo, mevcut.name);
            }
        }
        // An empty reason means that nothing stands in the way. This return is the only path that
        // avoids the message; if createIndex throws, the handlers below fill in the reason.
        if (aciklama.isEmpty()) {
            db.createIndex(tablo, x);
            return;
        }
    } catch (const db::Error& e) {
        aciklama = e.message();
    } catch (const std::exception& e) {
        aciklama = QString::fromLocal8Bit(e.what());
    }
    // Errors end in this box and are not passed on, so a caller that depends on the index has to
    // test for it with daoIndexExists.
    ui::Message m;
    m.text = QStringLiteral("CreateIndex Hatası: ") + aciklama;
    m.title = QStringLiteral("Hata!");
    m.buttons = ui::Buttons::Ok;
    m.icon = ui::Icon::Critical;
    ui::dialogs().message(m);
}

} // namespace nuvri::schema
