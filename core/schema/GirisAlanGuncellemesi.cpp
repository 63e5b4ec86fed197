// The login's column upgrade of the students' table and of the work-day pattern table.
#include "core/schema/GirisAlanGuncellemesi.h"

#include "core/schema/VeriOnarimlari.h"
#include "core/startup/AcikVeritabanlari.h"

#include <QString>

namespace nuvri::schema {

namespace {

const QString kOgrenci = QStringLiteral("OgrenciBilgisi");

// A text column definition. Empty text is allowed unless the caller passes false, which the code
// column of IsletmeGunleri does because it is the primary key.
db::FieldDef metinAlani(const QString& ad, int boyut, bool bosOlabilir = true)
{
    db::FieldDef f;
    f.name = ad;
    f.type = db::FieldType::Text;
    f.size = boyut;
    f.allowZeroLength = bosOlabilir;
    return f;
}

// For columns without a text size: the size keeps its default, and only a Memo column gets the
// empty-text permission, so the Byte flags go without it.
db::FieldDef alan(const QString& ad, db::FieldType tip)
{
    db::FieldDef f;
    f.name = ad;
    f.type = tip;
    f.allowZeroLength = tip == db::FieldType::Memo;
    return f;
}

// One step of the upgrade as one transaction; a failure names the step and leaves its columns
// and values as they were.
template <typename F>
void adim(db::Database& db, const QString& ne, F&& is)
{
    try {
        // The transaction lives inside the try block, so when the step or its commit throws, the
        // uncommitted work is undone before the handler builds its message. That is what makes the
        // message's last sentence true.
        db::Transaction islem(db);
        is();
        islem.commit();
    } catch (const db::Error& e) {
        // Kind and both codes of the first error are passed on, so a caller can still tell the
        // cause apart; only the text is replaced by one naming the step.
        throw db::Error(e.kind(),
                        QStringLiteral("Öğrenci tablosu güncellenemedi (%1): %2\nBu adımın alanları değiştirilmedi.")
                            .arg(ne, e.message()),
                        e.primaryCode(), e.extendedCode());
    }
}

// Adds the column when it is missing; true when it was added.
bool eksikseEkle(db::Database& db, const QString& tablo, const db::FieldDef& f)
{
    // Only the name is tested. A column that exists with another type or size stays as it is;
    // changing the size is the work of genislet.
    if (db.fieldExists(tablo, f.name))
        return false;
    db.addField(tablo, f);
    return true;
}

// Gives an existing column the type Text(boyut). A missing column stays missing, and one that
// already has this type and size is not altered, so repeated logins do not alter the table again.
void genislet(db::Database& db, const QString& tablo, const QString& ad, int boyut)
{
    const std::optional<db::FieldDef> f = db.field(tablo, ad);
    if (!f || (f->type == db::FieldType::Text && f->size == boyut))
        return;
    // The new definition takes only the name from the old one; type, size and the empty-text
    // permission come from metinAlani.
    db.alterField(tablo, f->name, metinAlani(f->name, boyut));
}

// One address column: its current name, the text size used when it has to be added, and the older
// name whose column is taken over if the table still has it.
struct AdresAlani {
    const char* ad;
    int boyut;
    const char* eskiAd; // nullptr: no older name
};

// In the order the columns are taken over or added.
constexpr AdresAlani kAdresAlanlari[] = {
    {"Ogr_Bulvar", 50, "Adres_Bulvar"},   {"Ogr_Sokak", 50, "Adres_Sokak"},
    {"Ogr_DisKapi", 10, "Adres_DisKapi"}, {"Ogr_Koy", 50, "Adres_Koy"},
    {"Ogr_TelAlanKodu", 5, nullptr},      {"Ogr_Cadde", 50, "Adres_Cadde"},
    {"Ogr_icKapi", 10, "Adres_icKapi"},   {"Ogr_ilce", 50, "Adres_ilce"},
    {"Ogr_PostaKodu", 10, "Adres_PostaKodu"}, {"Ogr_EPosta", 50, "Adres_EPosta"},
};

// Adding the column and setting every existing student to '1' are one step. If the update failed
// with the column kept, the test above it would find the column at the next login and the rows
// would never be filled.
void checkKtrEkle(db::Database& db)
{
    if (db.fieldExists(kOgrenci, QStringLiteral("Check_ktr")))
        return;
    adim(db, QStringLiteral("Check_ktr"), [&] {
        db.addField(kOgrenci, metinAlani(QStringLiteral("check_ktr"), 1));
        db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET check_ktr = '1'"));
    });
}

} // namespace

void GirisAlanGuncellemesi()
{
    db::Database& db = ogrenciDb();
    AcikVeritabanlari& acik = acikVeritabanlari();
    // The steps change the students' table: no shared recordset may stay open on it.
    if (acik.gRsOgrenci) {
        acik.gRsOgrenci->close();
        acik.gRsOgrenci.reset();
    }

    adim(db, QStringLiteral("Ogr_Dali"),
         [&] { eksikseEkle(db, kOgrenci, metinAlani(QStringLiteral("Ogr_Dali"), 30)); });

    // Each column is a transaction of its own. If Ogr_Koy fails, Ogr_Bulvar, Ogr_Sokak and
    // Ogr_DisKapi stay done and the next login goes on from Ogr_Koy.
    for (const AdresAlani& a : kAdresAlanlari) {
        const QString ad = QString::fromLatin1(a.ad);
        adim(db, ad, [&] {
            // The rename must come before the add: once an empty Ogr_Sokak existed, the values in
            // Adres_Sokak would no longer be taken over. When both names exist, the older column
            // is left alone.
            if (a.eskiAd && db.fieldExists(kOgrenci, QString::fromLatin1(a.eskiAd))
                && !db.fieldExists(kOgrenci, ad))
                db.renameField(kOgrenci, QString::fromLatin1(a.eskiAd), ad);
            // After a rename the column is found and nothing is added, so it is not resized here.
            // The call has to stay on the left of the &&, because it does the adding for every
            // column; behind the name test it would run for Ogr_Bulvar alone.
            if (eksikseEkle(db, kOgrenci, metinAlani(ad, a.boyut)) && ad == QStringLiteral("Ogr_Bulvar"))
                eksikseEkle(db, kOgrenci, alan(QStringLiteral("ogr_Dusunceler"), db::FieldType::Memo));
        });
    }

    // These columns succeed or fail together: an error at the last one also takes back those added
    // before it in this step.
    adim(db, QStringLiteral("cep telefonu ve web bildirimleri"), [&] {
        eksikseEkle(db, kOgrenci, metinAlani(QStringLiteral("Ogr_CepTelAlanKodu"), 5));
        eksikseEkle(db, kOgrenci, metinAlani(QStringLiteral("Ogr_CepTel"), 20));
        eksikseEkle(db, kOgrenci, alan(QStringLiteral("Ogr_WebIseGirisVar"), db::FieldType::Byte));
        eksikseEkle(db, kOgrenci, metinAlani(QStringLiteral("Ogr_WebIseGirisTarihi"), 50));
        eksikseEkle(db, kOgrenci, alan(QStringLiteral("Ogr_WebIstenCikisVar"), db::FieldType::Byte));
        eksikseEkle(db, kOgrenci, metinAlani(QStringLiteral("Ogr_WebIstenCikisTarihi"), 50));
        // Needed although the loop can add this column too: the loop does so only when Ogr_Bulvar
        // was newly added, not when it existed or came from a rename.
        eksikseEkle(db, kOgrenci, alan(QStringLiteral("ogr_Dusunceler"), db::FieldType::Memo));
    });

    adim(db, QStringLiteral("Ogr_Bolum_Adi"), [&] { genislet(db, kOgrenci, QStringLiteral("Ogr_Bolum_Adi"), 100); });
    // Runs after the first step, which adds a missing Ogr_Dali with 30 characters, so a new column
    // also ends at 100.
    adim(db, QStringLiteral("Ogr_Dali"), [&] { genislet(db, kOgrenci, QStringLiteral("Ogr_Dali"), 100); });

    checkKtrEkle(db);

    adim(db, QStringLiteral("veli, anne ve baba cep telefonları"), [&] {
        eksikseEkle(db, kOgrenci, metinAlani(QStringLiteral("Ogr_Veli_CepTelefon"), 20));
        eksikseEkle(db, kOgrenci, metinAlani(QStringLiteral("Ogr_Anne_Cep_Telefon"), 20));
        eksikseEkle(db, kOgrenci, metinAlani(QStringLiteral("Ogr_Baba_Cep_Telefon"), 20));
    });

    const QString gunler = QStringLiteral("IsletmeGunleri");
    adim(db, gunler, [&] {
        // A new table starts with its code column alone; the description and detail columns are
        // added below by the same calls that complete an older table.
        if (!db.tableExists(gunler)) {
            db::TableDef t;
            t.name = gunler;
            t.fields.push_back(metinAlani(QStringLiteral("IsletmeGunKodu"), 5, false));
            db.createTable(t);
        } else {
            eksikseEkle(db, gunler, metinAlani(QStringLiteral("IsletmeGunKodu"), 5, false));
        }
        eksikseEkle(db, gunler, metinAlani(QStringLiteral("IsletmeGunAciklama"), 30));
        eksikseEkle(db, gunler, metinAlani(QStringLiteral("IsletmeGunDetay"), 7));
        // The index comes last because its column must exist by then. It is unique, so an existing
        // table with a repeated code makes the step fail, and the columns added in this step are
        // taken back with it.
        if (!db.indexExists(gunler, QStringLiteral("IsletmeGunleriIndex"))) {
            db::IndexDef x;
            x.name = QStringLiteral("IsletmeGunleriIndex");
            x.fields = {QStringLiteral("IsletmeGunKodu")};
            x.primary = x.unique = x.ignoreNulls = true;
            db.createIndex(gunler, x);
        }
    });

    if (!db.fieldExists(kOgrenci, QStringLiteral("Ogr_IsletmeGunKodu"))) {
        // The column and the codes derived into it are one step: a failed derivation leaves
        // the column missing, so the next login derives again.
        adim(db, QStringLiteral("Ogr_IsletmeGunKodu"), [&] {
            db.addField(kOgrenci, metinAlani(QStringLiteral("Ogr_IsletmeGunKodu"), 5));
            IsletmeGunleriGuncelle();
        });
    }
}

} // namespace nuvri::schema
