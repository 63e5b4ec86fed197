// The older four-file layout: preparation of the IS, KO and SB files and their merge into the
// year database, with the structure copy and the row copies.
#include "core/schema/EskiDuzenGocu.h"

#include "core/schema/EskiDuzenGocuIc.h"
#include "core/schema/YilGuncelleAraclari.h"
#include "core/schema/YilTablolari.h"
#include "core/settings/AsgariUcret.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <vector>

namespace nuvri::schema {

using namespace goc;

namespace {

const QString kIsletme = QStringLiteral("isletme_Bilgisi");

// The address columns the IS file's workplaces get before the merge, in this order.
const char* const kIsletmeAdresAlanlari[] = {
    "K_il", "K_ilce", "K_Semt", "K_Koy", "K_Bulvar", "K_Cadde", "K_Sokak", "K_DisKapi", "K_icKapi", "K_PostaKodu", "K_CepTel",
};

// The columns of `tablo` of `kaynak` by their upper-case names.
QHash<QString, QString> kaynakAlanlari(db::Database& kaynak, const QString& tablo)
{
    // "K_Adi" is stored under "K_ADI", so names match whatever their case while the source
    // spelling is kept for the query. A missing table gives an empty map.
    QHash<QString, QString> alanlar;
    if (const std::optional<db::TableDef> t = kaynak.table(tablo))
        for (const db::FieldDef& f : t->fields)
            alanlar.insert(f.name.toUpper(), f.name);
    return alanlar;
}

} // namespace

namespace goc {

// Quotes a name for SQL, doubling quotes inside it: a"b becomes "a""b". It is for table and column
// names; values go through parameters.
QString q(const QString& ad)
{
    QString s = ad;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Tells whether a value can go into the field as it is: Null needs a field that is not required,
// empty text needs allowZeroLength, and Text must fit the size. With size 50, 50 characters pass
// and 51 do not. Memo has no length limit here, and other types pass unchecked.
bool degerSigar(const db::FieldDef& f, const QVariant& v)
{
    if (v.isNull())
        return !f.required;
    if (f.type == db::FieldType::Text || f.type == db::FieldType::Memo) {
        const QString s = v.toString();
        if (s.isEmpty() && !f.allowZeroLength)
            return false;
        return f.type == db::FieldType::Memo || s.size() <= f.size;
    }
    return true;
}

// Copies the rows of one table between databases, matching columns by name. `sira` goes into ORDER
// BY unquoted, so it must be valid SQL such as rowid. `al`, if given, sees the shared columns'
// values and source names and may refuse a row; refused rows are not counted. A duplicate key is
// counted as rejected and skipped; other insert errors are skipped only when `reddiAtla` is set,
// and thrown otherwise.
SatirKopyaSonucu satirlariKopyala(db::Database& kaynak, db::Database& hedef, const QString& tablo,
                                  const QString& sira, const std::function<bool(const QVariantList&, const QStringList&)>& al,
                                  bool reddiAtla)
{
    SatirKopyaSonucu sonuc;
    // Kept for the whole function, because `ortak` holds pointers into its field list.
    const std::optional<db::TableDef> hedefTablo = hedef.table(tablo);
    if (!hedefTablo || !kaynak.tableExists(tablo))
        return sonuc;
    const QHash<QString, QString> kaynakta = kaynakAlanlari(kaynak, tablo);
    // The target's fields that the source has, except counters (the target numbers its rows).
    std::vector<const db::FieldDef*> ortak;
    QStringList kaynakAdlari;
    for (const db::FieldDef& f : hedefTablo->fields) {
        if (f.autoIncrement || !kaynakta.contains(f.name.toUpper()))
            continue;
        // `ortak` and `kaynakAdlari` grow together, so index i means the same column in both and
        // in each selected row.
        ortak.push_back(&f);
        kaynakAdlari << kaynakta.value(f.name.toUpper());
    }
    if (ortak.empty())
        return sonuc;
    QStringList secim;
    for (const QString& a : kaynakAdlari)
        secim << q(a);
    // Selects by the source's own spelling; the insert below uses the target's.
    const auto satirlar = kaynak.rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                          .arg(secim.join(QStringLiteral(", ")), q(tablo), sira));
    for (const QVariantList& s : satirlar) {
        if (al && !al(s, kaynakAdlari))
            continue;
        // The column list is built anew for each row, since which values fit differs from row to
        // row. A 60-character text for a size-50 field drops that column, and the rest of the row
        // still goes in.
        QStringList adlar, yerler;
        QVariantList degerler;
        for (std::size_t i = 0; i < ortak.size(); ++i) {
            // A value the target field cannot take is left out of the row, as the field-by-field
            // copy always did.
            if (!degerSigar(*ortak[i], s[static_cast<int>(i)]))
                continue;
            adlar << q(ortak[i]->name);
            yerler << QStringLiteral("?");
            degerler << s[static_cast<int>(i)];
        }
        // Nothing in this row fits, and an INSERT without columns would not be valid here.
        if (adlar.isEmpty())
            continue;
        try {
            hedef.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(q(hedefTablo->name), adlar.join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
                          degerler);
            ++sonuc.eklenen;
        } catch (const db::Error& e) {
            // DuplicateKey never gets out of this function, whatever `reddiAtla` says.
            if (!reddiAtla && e.kind() != db::ErrorKind::DuplicateKey)
                throw;
            ++sonuc.reddedilen;
        }
    }
    return sonuc;
}

// Adds the field if it is missing and leaves an existing one as it is. It also serves types other
// than text: the size then becomes 0 and empty text is not allowed.
void metinAlaniEkle(db::Database& db, const QString& tablo, const QString& alan, db::FieldType tip, int boyut)
{
    if (db.fieldExists(tablo, alan))
        return;
    db::FieldDef f;
    f.name = alan;
    f.type = tip;
    f.size = tip == db::FieldType::Text ? boyut : 0;
    f.allowZeroLength = tip == db::FieldType::Text || tip == db::FieldType::Memo;
    db.addField(tablo, f);
}

// Turns the field into Text of exactly `boyut` with empty text allowed. It does nothing when the
// field is missing or already Text of that size, so callers that need the field to exist must add
// it themselves.
void metinAlaniGenislet(db::Database& db, const QString& tablo, const QString& alan, int boyut)
{
    const std::optional<db::FieldDef> f = db.field(tablo, alan);
    if (!f || (f->type == db::FieldType::Text && f->size == boyut))
        return;
    db::FieldDef yeni = *f;
    yeni.type = db::FieldType::Text;
    yeni.size = boyut;
    yeni.allowZeroLength = true;
    // The stored spelling of the name is passed, which may differ in case from `alan`.
    db.alterField(tablo, f->name, yeni);
}

bool aovtmlVar()
{
    return QFileInfo::exists(DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("aovtml.txt")));
}

// Wraps an error as "step failed: cause", with a second line saying what was left untouched. Kind
// and codes stay those of the cause.
db::Error adimHatasi(const QString& adim, const db::Error& e, const QString& kalan)
{
    return db::Error(e.kind(), QStringLiteral("%1 yapılamadı: %2\n%3").arg(adim, e.message(), kalan),
                     e.primaryCode(), e.extendedCode());
}

} // namespace goc

// The numbers carry no leading zeros: 5 March 2024 at 09:07:03 gives "_202435_973".
QString VersiyonDamgasi(const QDateTime& an)
{
    const QDate g = an.date();
    const QTime s = an.time();
    return QStringLiteral("_%1%2%3_%4%5%6")
        .arg(g.year())
        .arg(g.month())
        .arg(g.day())
        .arg(s.hour())
        .arg(s.minute())
        .arg(s.second());
}

// Builds prefix, school number, the first four characters of the school year and ".MDB": "KO",
// "123456" and a year starting with 2023 give "KO1234562023.MDB". The file need not exist, so
// callers check.
QString EskiDosyaYolu(const QString& onEk)
{
    const OturumBilgisi& o = oturum();
    return DosyaYoluHarfDuyarsiz(VeriKlasoru(), onEk + o.gOkulNo + o.gDersYili.left(4) + QStringLiteral(".MDB"));
}

// Gives the path alone; EskiDosyalariBirlestir creates the folder.
QString VersiyonYedekKlasoru()
{
    return VeriKlasoru() + QStringLiteral("/Versiyon323");
}

// Brings each existing file up to the columns and tables the merge expects, skipping files that
// are absent. The files are handled one after another with their own transactions, so a failure in
// a later one does not undo those already committed. With `yilVeritabani` false the year database
// is left alone.
void EskiDosyalariHazirla(bool yilVeritabani)
{
    const OturumBilgisi& o = oturum();
    const QString hazirlik = QStringLiteral("Eski veri dosyalarının hazırlığı");

    // The year database.
    if (yilVeritabani) {
        db::Database& yil = ogrenciDb();
        try {
            db::Transaction islem(yil);
            EOkulTablolariniHazirla(yil);
            const QString ogrenci = QStringLiteral("OgrenciBilgisi");
            // Two calls are needed because widening ignores a missing field and adding ignores an
            // existing one.
            if (yil.fieldExists(ogrenci, QStringLiteral("Ogr_Semt")))
                metinAlaniGenislet(yil, ogrenci, QStringLiteral("Ogr_Semt"), 50);
            else
                metinAlaniEkle(yil, ogrenci, QStringLiteral("Ogr_Semt"), db::FieldType::Text, 50);
            metinAlaniEkle(yil, ogrenci, QStringLiteral("check_ktr"), db::FieldType::Text, 1);
            islem.commit();
        } catch (const db::Error& e) {
            throw adimHatasi(hazirlik, e, QStringLiteral("Yıl veri tabanı değiştirilmedi."));
        }
    }

    // The school list's name column.
    const QString kurumYolu = KurumVeritabaniYolu();
    if (QFileInfo::exists(kurumYolu)) {
        try {
            // Holds a connection only when the program has none open to this file; otherwise the
            // shared one is used and stays open. Declared before the transaction, so it outlives
            // it.
            std::optional<db::Database> ayri;
            db::Database& kurum = acikVeritabanlari().gKurumDb ? *acikVeritabanlari().gKurumDb
                                                                : ayri.emplace(db::Database::open(kurumYolu));
            db::Transaction islem(kurum);
            metinAlaniGenislet(kurum, QStringLiteral("Okullar"), QStringLiteral("OkulAdi"), 100);
            islem.commit();
        } catch (const db::Error& e) {
            throw adimHatasi(hazirlik, e, QStringLiteral("Kurum.mdb değiştirilmedi."));
        }
    }

    // The teacher file.
    const QString ko = EskiDosyaYolu(QStringLiteral("KO"));
    if (QFileInfo::exists(ko)) {
        // The connection lives until the end of this block, so the file is closed before the next
        // one is opened.
        db::Database d = db::Database::open(ko);
        EvrakTakibiTablosuEkle(d);
        OgretmenHaftalikZamanTablosuEkle(d);
    }

    // The settings file.
    const QString sb = EskiDosyaYolu(QStringLiteral("SB"));
    if (QFileInfo::exists(sb)) {
        db::Database d = db::Database::open(sb);
        const QString ayar = QStringLiteral("SabitBilgiler");
        try {
            db::Transaction islem(d);
            // The value is filled in only on the run that adds the column, so later runs keep what
            // has been set since. Both steps share one transaction: a column committed without its
            // value would be taken as done next time.
            if (d.tableExists(ayar) && !d.fieldExists(ayar, QStringLiteral("SB_Sgk_Tescil_Turu"))) {
                metinAlaniEkle(d, ayar, QStringLiteral("SB_Sgk_Tescil_Turu"), db::FieldType::Byte, 0);
                // 1 when aovtml.txt is found in the program folder, 0 otherwise, written to all
                // rows.
                d.execute(QStringLiteral("UPDATE SabitBilgiler SET SB_Sgk_Tescil_Turu = ?"), {aovtmlVar() ? 1 : 0});
            }
            metinAlaniGenislet(d, ayar, QStringLiteral("SB_Okul_Adi"), 100);
            islem.commit();
        } catch (const db::Error& e) {
            throw adimHatasi(hazirlik, e, QStringLiteral("%1 değiştirilmedi.").arg(QFileInfo(sb).fileName()));
        }
        // These run after the commit above, so an error in them leaves the column changes in place
        // and goes out without the preparation message.
        TakvimTablosuEkle(d);
        AsgariUcretTablosuEkle(d, o.gProgramYolu);
        // toInt gives 0 for a school number that is not a plain integer.
        BaslikOnayTablosuEkle(d, o.gOkulNo.toInt());
    }

    // The workplace file.
    const QString is = EskiDosyaYolu(QStringLiteral("IS"));
    if (QFileInfo::exists(is)) {
        db::Database d = db::Database::open(is);
        try {
            db::Transaction islem(d);
            // A file without the workplace table is left as it is; the merge creates the table in
            // the year database if it is still missing there.
            if (d.tableExists(kIsletme))
                for (const char* a : kIsletmeAdresAlanlari)
                    yil::alanEkle(d, kIsletme, QString::fromLatin1(a));
            islem.commit();
        } catch (const db::Error& e) {
            throw adimHatasi(hazirlik, e, QStringLiteral("%1 değiştirilmedi.").arg(QFileInfo(is).fileName()));
        }
    }
}

namespace {

// A field of the copied structure: name, type, size and flags, but neither the required
// setting nor the default value. A Yes/No field never holds Null, so it starts at 0 as every
// Yes/No field of the program does.
db::FieldDef kopyaAlani(const db::FieldDef& kaynak)
{
    db::FieldDef f = kaynak;
    // Older rows may have gaps in this field, and degerSigar accepts Null only where the field is
    // not required.
    f.required = false;
    f.defaultValue = f.type == db::FieldType::Boolean ? QVariant(0) : QVariant();
    return f;
}

} // namespace

// Creates the table in the target, or adds the missing fields and indexes if it exists. Returns
// true only when a table was created; false covers an existing target, a missing source table and
// a database error alike, so it does not by itself mean failure. `hedefTablo` may be changed for
// the caller.
bool CopyStruct(db::Database& kaynak, db::Database& hedef, const QString& kaynakTablo, QString& hedefTablo,
                bool indeksOlustur)
{
    try {
        const std::optional<db::TableDef> s = kaynak.table(kaynakTablo);
        if (!s)
            return false;
        // The target is matched without regard to case, and its own spelling is used from here on.
        QString mevcut;
        for (const QString& t : hedef.tableNames())
            if (t.toUpper() == hedefTablo.toUpper())
                mevcut = t;

        bool olusturuldu = false;
        if (!mevcut.isEmpty()) {
            for (const db::FieldDef& f : s->fields) {
                QCoreApplication::processEvents();
                if (hedef.fieldExists(mevcut, f.name))
                    continue; // its empty-text setting follows below
                db::FieldDef yeni = kopyaAlani(f);
                yeni.autoIncrement = false; // a counter cannot join a table that has rows
                hedef.addField(mevcut, yeni);
            }
            // Follows the fields, since an index may cover a column added just above. In this
            // branch indexes are added whatever `indeksOlustur` says.
            for (const db::IndexDef& x : s->indexes) {
                if (hedef.indexExists(mevcut, x.name))
                    continue;
                hedef.createIndex(mevcut, x);
            }
        } else {
            // Drops everything up to the first dot: "a.Kullanici" becomes "Kullanici", and the
            // caller sees the shortened name.
            const qsizetype nokta = hedefTablo.indexOf(QLatin1Char('.'));
            if (nokta >= 0)
                hedefTablo = hedefTablo.mid(nokta + 1);
            db::TableDef t;
            t.name = hedefTablo;
            // Unlike fields added to an existing table, these keep their counter setting.
            for (const db::FieldDef& f : s->fields)
                t.fields.push_back(kopyaAlani(f));
            if (indeksOlustur)
                t.indexes = s->indexes;
            hedef.createTable(t);
            mevcut = hedefTablo;
            olusturuldu = true;
        }

        // The empty-text setting of every namesake field follows the source.
        for (const db::FieldDef& f : s->fields) {
            const std::optional<db::FieldDef> h = hedef.field(mevcut, f.name);
            // Fields that already agree or are not text are passed over, which spares a needless
            // table change.
            if (!h || h->allowZeroLength == f.allowZeroLength
                || (h->type != db::FieldType::Text && h->type != db::FieldType::Memo))
                continue;
            // Starts from the target's definition, so its type, size and other settings stay and
            // just this one flag changes.
            db::FieldDef yeni = *h;
            yeni.allowZeroLength = f.allowZeroLength;
            hedef.alterField(mevcut, h->name, yeni);
        }
        return olusturuldu;
    } catch (const db::Error&) {
        // Errors end here: the caller gets no exception, and changes made before the error are not
        // undone by this function.
        return false;
    }
}

void EskiIsletmeleriAktar(db::Database& isDosyasi)
{
    // Rows go in by K_Adi, so a counter in the target numbers the workplaces in name order. Apart
    // from duplicates, a rejected row raises an error and thereby stops the merge.
    satirlariKopyala(isDosyasi, ogrenciDb(), kIsletme, QStringLiteral("K_Adi"), {}, false);
}

void EskiOgretmenTablolariniAktar(db::Database& koDosyasi)
{
    // The same connection the merge opened its transaction on, so these rows are committed or
    // undone with it.
    db::Database& yil = ogrenciDb();
    // Unlike the workplaces, a row the target refuses is skipped here and does not stop the merge.
    for (const char* t : {"EvrakTakibi", "Koord_GorevGiris_Cizelgesi", "KoordinatorBilgisi"})
        satirlariKopyala(koDosyasi, yil, QString::fromLatin1(t), QStringLiteral("rowid"), {}, true);
    // A weekly-time row needs the teacher's first name and surname.
    satirlariKopyala(
        koDosyasi, yil, QStringLiteral("OgretmenHaftalikZaman"), QStringLiteral("rowid"),
        [](const QVariantList& s, const QStringList& adlar) {
            // `adlar` carries the source's spelling, so the whole name is matched without regard
            // to case. If either column is not shared by both tables, the index is -1 and no row
            // is taken; names of spaces alone count as empty.
            const qsizetype a = adlar.indexOf(QRegularExpression(QStringLiteral("^Ogretmen_Adi$"),
                                                                 QRegularExpression::CaseInsensitiveOption));
            const qsizetype b = adlar.indexOf(QRegularExpression(QStringLiteral("^Ogretmen_Soyadi$"),
                                                                 QRegularExpression::CaseInsensitiveOption));
            return a >= 0 && b >= 0 && !s[a].toString().trimmed().isEmpty() && !s[b].toString().trimmed().isEmpty();
        },
        true);
}

// Copies the rows of the listed tables from the SB file in rowid order, skipping rows the target
// refuses. The year database must already have the tables, as those it lacks are passed over.
void EskiTablolariKopyala(db::Database& kaynak)
{
    db::Database& yil = ogrenciDb();
    int ucretSatiri = 0;
    for (const char* t : {"AsgariUcret", "BaslikOnay", "Kullanici", "Meb_Il_Tablo", "Meb_Ilce_Tablo", "ProgramHaklari",
                          "SabitBilgiler", "Sb_Takvim"}) {
        SatirKopyaSonucu s;
        try {
            s = satirlariKopyala(kaynak, yil, QString::fromLatin1(t), QStringLiteral("rowid"), {}, true);
        } catch (const db::Error&) {
            // A table that cannot be read is left behind; the others are still copied.
        }
        if (QString::fromLatin1(t) == QStringLiteral("AsgariUcret"))
            ucretSatiri = s.eklenen;
    }
    // Reached with 0 when the source table was missing, empty or unreadable, or when no row of it
    // was accepted.
    if (ucretSatiri == 0 && yil.tableExists(QStringLiteral("AsgariUcret"))) {
        AsgariUcretTablosuOlustur(9);
        // The amounts depend on the registration kind of SABIT_BILGILER; an older file that
        // has not moved its settings there yet gets them when it does (SabitBilgilerTasi).
        if (yil.tableExists(QStringLiteral("SABIT_BILGILER")))
            AsgariUcretTutarlariYaz();
    }
}

} // namespace nuvri::schema
