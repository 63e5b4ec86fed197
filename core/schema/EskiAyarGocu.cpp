// The older settings table SabitBilgiler, the calendar kept per school year in Kurum.mdb, and
// the attendance rows that held a whole school year, carried into their current layouts.
#include "core/schema/EskiDuzenGocu.h"

#include "core/lib/TextHelpers.h"
#include "core/schema/EskiDuzenGocuIc.h"
#include "core/schema/YilGuncelleAraclari.h"
#include "core/settings/AsgariUcret.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace nuvri::schema {

using namespace goc;

namespace {

// The same table name stands for two layouts. In Kurum.mdb a row is one school year with texts for
// all twelve months; in the year database a row is one month, keyed by year and month code.
const QString kTakvim = QStringLiteral("Sb_Takvim");
const QString kDevam = QStringLiteral("Ogrenci_Devamsizlik");

// SABIT_BILGILER's columns in the order they are created; the text columns are copied
// trimmed from the older table.
const char* const kSabitMetinler[] = {
    "SB_il_adi",     "SB_ilce_adi",   "SB_Mudur_Adi",      "SB_Koord_Mudur",  "SB_Kurum_Numarasi",
    "SB_VergiNo",    "SB_Okul_Adres1", "SB_Okul_Adres2",   "SB_Kurum_Tel",    "SB_Kurum_Faks",
    "SB_EMail",      "SB_PKodu",      "SB_Donem_Baslama_Tarihi", "SB_Donem_Bitis_Tarihi",
};
// These are copied through NullToZero, so a missing column or an empty value becomes 0.
const char* const kSabitSayilar[] = {
    "SB_il_kodu", "SB_ilce_kodu", "SB_IsletmeGunleriTarihBazinda", "SB_Sgk_Tescil_Turu",
};
// Every column named in the two lists above must also stand here, since the INSERT in
// SabitBilgilerTasi names them all and the table gets its columns from this list. SB_Rapor_Dusumu
// and the two SB_SGK rates are in neither list above and receive their values separately in that
// function.
const char* const kSabitSirasi[] = {
    "SB_Okul_Kodu",  "SB_il_kodu",       "SB_il_adi",       "SB_ilce_kodu",   "SB_ilce_adi",   "SB_Mudur_Adi",
    "SB_Koord_Mudur", "SB_Kurum_Numarasi", "SB_VergiNo",     "SB_Okul_Adres1", "SB_Okul_Adres2", "SB_Kurum_Tel",
    "SB_Kurum_Faks", "SB_EMail",         "SB_PKodu",        "SB_Donem_Baslama_Tarihi", "SB_Donem_Bitis_Tarihi",
    "SB_Rapor_Dusumu", "SB_IsletmeGunleriTarihBazinda", "SB_Sgk_Tescil_Turu", "SB_SGK_Saglik_Orani",
    "SB_SGK_Meslek_Orani",
};

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The value of a column of the first row, Null when the table has no such column.
QVariant ilkSatirDegeri(db::Database& db, const QString& tablo, const QString& alan)
{
    // A column that does not exist would make the query fail, and settings tables of different
    // ages lack different columns, so the check comes first.
    if (!db.fieldExists(tablo, alan))
        return {};
    return db.scalar(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1").arg(q(alan), q(tablo)));
}

// The open Kurum.mdb of the context, or one opened for the call; nothing when the file is
// missing.
struct KurumBaglantisi {
    // Owns the connection when this call had to open one. `db` then points into this member, so
    // the struct must stay in place and alive while `db` is used; a copy or move would leave the
    // pointer aimed at the old object.
    std::optional<db::Database> ayri;
    db::Database* db = nullptr;
};

bool kurumAc(KurumBaglantisi& k)
{
    // A connection that is already open is borrowed and stays open afterwards, because `ayri`
    // remains empty.
    if (acikVeritabanlari().gKurumDb) {
        k.db = &*acikVeritabanlari().gKurumDb;
        return true;
    }
    const QString yol = KurumVeritabaniYolu();
    if (!QFileInfo::exists(yol))
        return false;
    k.db = &k.ayri.emplace(db::Database::open(yol));
    return true;
}

// The rows of D's monthly calendar: twelve months from the school year's texts, then
// September and October of the following year generated from the weekdays.
void takvimSatirlariniYaz(db::Database& d)
{
    // For "2023-2024" this gives 2023 and 2024. The full text is also the lookup key in Kurum.mdb.
    const QString dersYili = oturum().gDersYili;
    const int ilkYil = dersYili.left(4).toInt();
    const int ikinciYil = dersYili.right(4).toInt();
    QString gun, tatil;
    KurumBaglantisi k;
    // When the file, the table or the school year is missing, both texts stay empty. The twelve
    // rows are still written then, with empty day strings, so the calendar has a row for each
    // month in any case.
    if (kurumAc(k) && k.db->tableExists(kTakvim)) {
        const auto satir = k.db->rows(
            QStringLiteral("SELECT Takvim_Gun, Takvim_Tatil FROM Sb_Takvim WHERE Takvim_DersYili = ? LIMIT 1"), {dersYili});
        if (!satir.empty()) {
            gun = satir.front()[0].toString();
            tatil = satir.front()[1].toString();
        }
    }
    const QString ekle = QStringLiteral(
        "INSERT INTO Sb_Takvim (Takvim_YilKodu, Takvim_AyKodu, Takvim_Gun, Takvim_Tatil) VALUES (?, ?, ?, ?)");
    for (int m = 1; m <= 12; ++m) {
        // The yearly texts start in September with 31 characters per month: September is at 0,
        // December at 93, January at 124 and August at 341, which makes 372 characters in all.
        // Months 9 to 12 belong to the first year, the others to the second.
        const int bas = m >= 9 ? (m - 9) * 31 : (m + 3) * 31;
        d.execute(ekle, {m >= 9 ? ilkYil : ikinciYil, m, gun.mid(bas, 31), tatil.mid(bas, 31)});
    }
    // These two months lie beyond the yearly text. They do not collide with the rows above,
    // because those hold September and October of the first year and these use the second.
    for (int m : {9, 10}) {
        QString g, t;
        for (int gunNo = 1; gunNo <= 31; ++gunNo) {
            // September has 30 days. The filler keeps the string at 31 characters, so a day is
            // always found at its number minus one, and no weekday is asked of an invalid date.
            if (m == 9 && gunNo == 31) {
                g += QLatin1Char('X');
                t += QLatin1Char('X');
                continue;
            }
            // Qt counts Monday as 1 and Sunday as 7. The first string takes that digit and the
            // second the day code, so 1 September 2024, a Sunday, gives "7" and "P".
            const int hafta = QDate(ikinciYil, m, gunNo).dayOfWeek();
            QChar kod = hafta == 7 ? QLatin1Char('P') : hafta == 6 ? QLatin1Char('C') : QLatin1Char('0');
            // 28 October takes its code only when it is not a weekend, whereas 29 October,
            // Republic Day in Turkey, replaces the weekend code too. In 2023 they fell on Saturday
            // and Sunday and would give "C" and "T".
            if (m == 10 && gunNo == 28 && kod == QLatin1Char('0'))
                kod = QLatin1Char('Y');
            if (m == 10 && gunNo == 29)
                kod = QLatin1Char('T');
            g += QString::number(hafta);
            t += kod;
        }
        d.execute(ekle, {ikinciYil, m, g, t});
    }
}

// Kurum.mdb's calendar serves every school still in the older layout: it goes only when no
// other school's settings file is left to take its calendar from it.
void kurumTakviminiKaldir(const QString& tasinanDosya)
{
    // A single other SB*.MDB file in the data folder is enough to keep the shared calendar. The
    // files are judged by name alone and not opened. Comparing QFileInfo objects instead of texts
    // lets the same file match when its path is written differently.
    for (const QString& f : QDir(VeriKlasoru()).entryList(QDir::Files)) {
        if (!f.startsWith(QStringLiteral("SB"), Qt::CaseInsensitive) || !f.endsWith(QStringLiteral(".MDB"), Qt::CaseInsensitive))
            continue;
        if (QFileInfo(VeriKlasoru() + QLatin1Char('/') + f) != QFileInfo(tasinanDosya))
            return;
    }
    try {
        KurumBaglantisi k;
        if (kurumAc(k) && k.db->tableExists(kTakvim))
            k.db->dropTable(kTakvim);
    } catch (const db::Error&) {
        // An older table left in Kurum.mdb is never read again once every school has its own.
    }
}

} // namespace

// The presence of the older table decides whether there is work to do, and dropping it at the end
// makes later calls return at once. Creating the new table, copying the row and dropping the old
// table share one transaction, so the settings are not lost between the two layouts.
void SabitBilgilerTasi()
{
    db::Database& db = ogrenciDb();
    const QString eski = QStringLiteral("SabitBilgiler");
    const QString yeni = QStringLiteral("SABIT_BILGILER");
    if (!db.tableExists(eski))
        return;
    try {
        db::Transaction islem(db);
        // The two columns are first added to the older table, so the common copy loop below can
        // read them like the rest. SB_Sgk_Tescil_Turu is filled from aovtmlVar() only when it was
        // missing; a value already stored is left alone.
        if (!db.fieldExists(eski, QStringLiteral("SB_IsletmeGunleriTarihBazinda")))
            metinAlaniEkle(db, eski, QStringLiteral("SB_IsletmeGunleriTarihBazinda"), db::FieldType::Byte, 0);
        if (!db.fieldExists(eski, QStringLiteral("SB_Sgk_Tescil_Turu"))) {
            metinAlaniEkle(db, eski, QStringLiteral("SB_Sgk_Tescil_Turu"), db::FieldType::Byte, 0);
            db.execute(QStringLiteral("UPDATE SabitBilgiler SET SB_Sgk_Tescil_Turu = ?"), {aovtmlVar() ? 1 : 0});
        }

        yil::tabloOlustur(db, yeni, {QStringLiteral("SB_Okul_Kodu")});
        for (const char* a : kSabitSirasi)
            yil::alanEkle(db, yeni, L(a));
        yil::indeksOlustur(db, yeni, QStringLiteral("INX"));

        // One row keyed by the school number, also when the older table was empty.
        const int okulKodu = oturum().gOkulNo.toInt();
        // A row that already exists for this school is kept, and the older values are not written
        // over it.
        if (db.scalar(QStringLiteral("SELECT 1 FROM SABIT_BILGILER WHERE SB_Okul_Kodu = ?"), {okulKodu}).isNull()) {
            QStringList adlar{QStringLiteral("SB_Okul_Kodu")};
            QVariantList degerler{okulKodu};
            // Names and values are bound by position, so each name added to `adlar` needs its
            // value added to `degerler` in the same step.
            for (const char* a : kSabitSayilar) {
                adlar << L(a);
                degerler << NullToZero(ilkSatirDegeri(db, eski, L(a)));
            }
            for (const char* a : kSabitMetinler) {
                adlar << L(a);
                degerler << yil::sigdir(NullTrim(ilkSatirDegeri(db, eski, L(a))), yeni, L(a));
            }
            // Read apart from the lists because it is stored as true or false, with an empty value
            // counting as false. The two rates that follow are not taken from the older table but
            // start at 5 and 1.
            const QVariant rapor = ilkSatirDegeri(db, eski, QStringLiteral("SB_Rapor_Dusumu"));
            adlar << QStringLiteral("SB_Rapor_Dusumu") << QStringLiteral("SB_SGK_Saglik_Orani")
                  << QStringLiteral("SB_SGK_Meslek_Orani");
            degerler << (rapor.isNull() ? false : NullToFalse(rapor)) << 5 << 1;
            QStringList yerler;
            for (qsizetype i = 0; i < adlar.size(); ++i)
                yerler << QStringLiteral("?");
            db.execute(QStringLiteral("INSERT INTO SABIT_BILGILER (%1) VALUES (%2)")
                           .arg(adlar.join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
                       degerler);
        }
        // The drop comes after the INSERT has succeeded and before the commit, so an error in the
        // minimum wage steps below still reaches the catch with the move uncommitted.
        db.dropTable(eski);
        AsgariUcretTablosuOlustur(9);
        AsgariUcretTutarlariYaz();
        islem.commit();
    } catch (const db::Error& e) {
        throw adimHatasi(QStringLiteral("Sabit bilgilerin SABIT_BILGILER tablosuna taşınması"), e,
                         QStringLiteral("SabitBilgiler tablosu olduğu gibi bırakıldı."));
    }
}

// Brings the year database to the monthly calendar. The order matters: make sure there is a source
// table, split the attendance, build and fill the monthly table in one transaction, and only then
// consider removing the shared calendar.
void TakvimTablosuEkle(db::Database& d)
{
    // Kurum.mdb always has a calendar table to read from, even an empty one.
    {
        // The inner block ends this connection before takvimSatirlariniYaz asks for its own one
        // further down.
        KurumBaglantisi k;
        if (kurumAc(k) && !k.db->tableExists(kTakvim)) {
            db::TableDef t;
            t.name = kTakvim;
            db::FieldDef yil;
            yil.name = QStringLiteral("Takvim_DersYili");
            // Room for a school year such as "2023-2024", which has 9 characters.
            yil.size = 9;
            db::FieldDef gun;
            gun.name = QStringLiteral("Takvim_Gun");
            // A year of days takes 12 * 31 = 372 characters, more than a Text column's 255.
            gun.type = db::FieldType::Memo;
            db::FieldDef tatil = gun;
            tatil.name = QStringLiteral("Takvim_Tatil");
            t.fields = {yil, gun, tatil};
            db::IndexDef x;
            x.name = QStringLiteral("INX");
            x.fields = {QStringLiteral("Takvim_DersYili")};
            t.indexes = {x};
            k.db->createTable(t);
        }
    }
    // Having both columns means the monthly layout is already there, so neither the attendance
    // split nor the removal of the shared calendar runs again.
    if (d.fieldExists(kTakvim, QStringLiteral("Takvim_Tatil")) && d.fieldExists(kTakvim, QStringLiteral("Takvim_YilKodu")))
        return;

    // The attendance of the year database is split first: the step is done on its own and is
    // not repeated, so a calendar move that fails finds it done at the next run.
    DevamsizlikAylaraBol();
    try {
        db::Transaction islem(d);
        // A new table starts with the year column alone; the remaining columns are added below for
        // the new and the existing table alike.
        if (!d.tableExists(kTakvim)) {
            db::TableDef t;
            t.name = kTakvim;
            db::FieldDef f;
            f.name = QStringLiteral("Takvim_YilKodu");
            f.type = db::FieldType::Long;
            t.fields = {f};
            d.createTable(t);
        } else {
            metinAlaniEkle(d, kTakvim, QStringLiteral("Takvim_YilKodu"), db::FieldType::Long, 0);
        }
        metinAlaniEkle(d, kTakvim, QStringLiteral("Takvim_AyKodu"), db::FieldType::Byte, 0);
        metinAlaniEkle(d, kTakvim, QStringLiteral("Takvim_Gun"), db::FieldType::Text, 31);
        metinAlaniEkle(d, kTakvim, QStringLiteral("Takvim_Tatil"), db::FieldType::Text, 31);
        // One row per year and month. The index is created before the rows are written, so a month
        // written twice is refused at once.
        if (!d.indexExists(kTakvim, QStringLiteral("INX"))) {
            db::IndexDef x;
            x.name = QStringLiteral("INX");
            x.fields = {QStringLiteral("Takvim_YilKodu"), QStringLiteral("Takvim_AyKodu")};
            x.primary = x.unique = x.ignoreNulls = true;
            d.createIndex(kTakvim, x);
        }
        takvimSatirlariniYaz(d);
        islem.commit();
    } catch (const db::Error& e) {
        throw adimHatasi(QStringLiteral("Çalışma takviminin aylık düzene taşınması"), e,
                         QStringLiteral("Takvim tabloları olduğu gibi bırakıldı."));
    }
    // Runs after the commit: the source may go only when the new rows are safely stored, and a
    // failed drop can no longer affect them.
    kurumTakviminiKaldir(d.path());
}

// Fills a calendar table that already has the monthly columns. It removes no rows first, so where
// the unique INX exists, months already present for these years make the insert fail and the table
// keeps what it had.
void TakvimAktar(db::Database& d)
{
    try {
        db::Transaction islem(d);
        takvimSatirlariniYaz(d);
        islem.commit();
    } catch (const db::Error& e) {
        throw adimHatasi(QStringLiteral("Çalışma takviminin aktarılması"), e,
                         QStringLiteral("Takvim tablosu olduğu gibi bırakıldı."));
    }
    kurumTakviminiKaldir(d.path());
}

// Works on the student database from ogrenciDb(), not on the database a calendar step was given.
// Each attendance row held strings for a whole year; afterwards it holds only the 31 days of its
// own month. The column width is the sign that the split is done, which is why a second call
// changes nothing.
void DevamsizlikAylaraBol()
{
    db::Database& db = ogrenciDb();
    const QString gunAlanlari[] = {QStringLiteral("d_isletme_devamsizlik"), QStringLiteral("d_okul_devamsizlik"),
                                   QStringLiteral("D_toplam_devamsizlik")};
    // A day string of the monthly layout is Text(31): a wider column still holds whole years.
    bool yillik = false;
    // One column that is not Text(31) is enough to start the split; a column that does not exist
    // is ignored.
    for (const QString& a : gunAlanlari) {
        const std::optional<db::FieldDef> f = db.field(kDevam, a);
        if (f && !(f->type == db::FieldType::Text && f->size == 31))
            yillik = true;
    }
    if (!yillik)
        return;

    try {
        db::Transaction islem(db);
        // Rows without a usable year or month cannot be placed in the new key, and the month is
        // what selects the slice, so they are removed before the index is built.
        db.execute(QStringLiteral("DELETE FROM Ogrenci_Devamsizlik WHERE D_Yil IS NULL OR TRIM(D_Yil) IN ('', '0000') "
                                  "OR D_Ay_Kod IS NULL OR TRIM(D_Ay_Kod) IN ('', '0', '00')"));
        // An index of this name may exist with other fields, so it is dropped and built again as
        // the primary key. Two rows with the same year, month and number make the creation fail,
        // which abandons the whole step.
        if (db.indexExists(kDevam, QStringLiteral("index")))
            db.dropIndex(kDevam, QStringLiteral("index"));
        db::IndexDef x;
        x.name = QStringLiteral("index");
        x.fields = {QStringLiteral("D_Yil"), QStringLiteral("D_Ay_Kod"), QStringLiteral("D_OgrNo")};
        x.primary = x.unique = x.ignoreNulls = true;
        db.createIndex(kDevam, x);

        // D_Devamsizlik takes the month's total and a blank: it must hold 32 characters.
        metinAlaniGenislet(db, kDevam, QStringLiteral("D_Devamsizlik"), 50);
        const auto satirlar = db.rows(QStringLiteral("SELECT rowid, D_Ay_Kod, d_isletme_devamsizlik, d_okul_devamsizlik, "
                                                     "D_toplam_devamsizlik FROM Ogrenci_Devamsizlik "
                                                     "ORDER BY D_Yil, D_Ay_Kod, D_OgrNo"));
        for (const QVariantList& s : satirlar) {
            bool sayi = false;
            const int ay = s[1].toString().trimmed().toInt(&sayi);
            // Throwing here reaches the catch below, so one bad month code stops the split before
            // anything is committed, instead of cutting days from a wrong position.
            if (!sayi || ay < 1 || ay > 12)
                throw db::Error(db::ErrorKind::Other,
                                QStringLiteral("Devamsızlık kaydında geçersiz ay kodu: \"%1\".").arg(s[1].toString()));
            QStringList aylik;
            // Short strings are padded and long ones cut to 372, so each slice has exactly 31
            // characters. Unlike the calendar texts, these begin in January: month 1 starts at 0
            // and September at 248, where the calendar has September at 0.
            for (int i = 0; i < 3; ++i)
                aylik << s[2 + i].toString().leftJustified(372, QLatin1Char(' '), true).mid((ay - 1) * 31, 31);
            db.execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET d_isletme_devamsizlik = ?, d_okul_devamsizlik = ?, "
                                      "D_toplam_devamsizlik = ?, D_Devamsizlik = ? WHERE rowid = ?"),
                       {aylik[0], aylik[1], aylik[2], aylik[2] + QLatin1Char(' '), s[0]});
        }
        // The columns are set to 31 only after every row has been cut, because a whole year's text
        // would not fit before that. This width is also what the check at the top looks for.
        for (const QString& a : gunAlanlari)
            metinAlaniGenislet(db, kDevam, a, 31);
        islem.commit();
    } catch (const db::Error& e) {
        throw adimHatasi(QStringLiteral("Devamsızlıkların aylara bölünmesi"), e,
                         QStringLiteral("Devamsızlık kayıtları olduğu gibi bırakıldı."));
    }
}

} // namespace nuvri::schema
