/*
 * Creates, upgrades, opens and closes the SMS database file and loads its settings row into the
 * shared SmsAyarlari. SMSVeritabaniAc drives the work: folder, conversion of a Jet file, then the
 * missing file and tables, each made by path over a short connection of its own. Only then does it
 * open the lasting connection gSmsDb, on which late columns are added and narrow ones widened.
 * gSmsDbAcik becomes true after all of that has succeeded, and both closing and loading the
 * settings depend on it. The table definitions serve new files and the conversion alike, so both
 * start from one schema.
 */
#include "messaging/sms/SmsVeritabani.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/schema/JetDonusumu.h"
#include "core/schema/SchemaHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/sms/MetinGizle.h"
#include "messaging/sms/SmsAyarlari.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "settings/school/EPostaSifresi.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace nuvri {

namespace {

using db::FieldType;

// Error number shown for a failure that is not the database engine's (the folder).
constexpr int kKlasorHatasi = 75;

// The size counts for Text alone; for another type it is stored as 0 whatever the caller gives.
// `bosOlabilir` is about zero-length text, not about null.
db::FieldDef alan(const char* ad, FieldType tip, int boyut = 0, bool bosOlabilir = true)
{
    db::FieldDef f;
    f.name = QString::fromLatin1(ad);
    f.type = tip;
    f.size = tip == FieldType::Text ? boyut : 0;
    f.allowZeroLength = bosOlabilir;
    return f;
}

db::FieldDef sayac(const char* ad)
{
    db::FieldDef f = alan(ad, FieldType::Long);
    f.autoIncrement = true;
    return f;
}

db::IndexDef indeks(const char* ad, QStringList alanlar, bool tekil)
{
    db::IndexDef i;
    i.name = QString::fromLatin1(ad);
    i.fields = std::move(alanlar);
    i.unique = tekil;
    return i;
}

// Opens the file, runs `tanimla` in one transaction and closes it.
template <typename F> void dosyadaTanimla(const QString& yol, F tanimla)
{
    // The database is declared before the transaction, so the transaction is destroyed first,
    // while its connection still exists. An exception from `tanimla` skips the commit and goes on
    // to the caller.
    db::Database d = db::Database::open(yol);
    db::Transaction t(d);
    tanimla(d);
    t.commit();
}

void hataGoster(const QString& basi, int no, const QString& aciklama)
{
    // Only the middle piece goes through arg(). A "%1" that happens to stand in the engine's
    // message is therefore shown as it is and not replaced.
    ui::messageBox(basi + QStringLiteral("\nHata:(%1) ").arg(no) + aciklama, ui::Buttons::Ok, ui::Icon::Critical,
                   QCoreApplication::applicationName());
}

void acmaHatasi(const db::Error& e)
{
    hataGoster(QStringLiteral("Veri Dosyalarınız açılırken hata oluştu!"), e.primaryCode(), e.message());
}

// The triggers that keep the relation "SMSSession" between SMSLog and SMSDetay.
void iliskiyiKur(db::Database& d)
{
    // This text is placed between single quotes inside the SQL below, so it must not contain an
    // apostrophe.
    const QString yokMesaji =
        QStringLiteral("SMSLog tablosunda bu SessionID ile bir kayıt yok (ilişki SMSSession)");
    for (const char* olay : {"INSERT", "UPDATE OF SessionID"}) {
        const QString ad = QString::fromLatin1(olay).startsWith(u'I') ? QStringLiteral("SMSSession_detay_ekle")
                                                                      : QStringLiteral("SMSSession_detay_degistir");
        d.execute(QStringLiteral("CREATE TRIGGER \"%1\" BEFORE %2 ON \"SMSDetay\" FOR EACH ROW "
                                 "WHEN NEW.\"SessionID\" IS NOT NULL AND NOT EXISTS "
                                 "(SELECT 1 FROM \"SMSLog\" WHERE \"SessionID\" = NEW.\"SessionID\") "
                                 "BEGIN SELECT RAISE(ABORT, '%3'); END")
                      .arg(ad, QString::fromLatin1(olay), yokMesaji));
    }
    // It has to run AFTER the update. Changing the detail rows fires SMSSession_detay_degistir,
    // which looks for the new SessionID in SMSLog; before the update that row would not be there
    // yet and the change would be aborted.
    d.execute(QStringLiteral("CREATE TRIGGER \"SMSSession_log_degistir\" AFTER UPDATE OF \"SessionID\" ON \"SMSLog\" "
                             "FOR EACH ROW WHEN OLD.\"SessionID\" IS NOT NULL "
                             "BEGIN UPDATE \"SMSDetay\" SET \"SessionID\" = NEW.\"SessionID\" "
                             "WHERE \"SessionID\" = OLD.\"SessionID\"; END"));
    // Detail rows are not deleted along with their log row, so code that removes a batch must
    // delete from SMSDetay first and from SMSLog second.
    d.execute(QStringLiteral("CREATE TRIGGER \"SMSSession_log_sil\" BEFORE DELETE ON \"SMSLog\" FOR EACH ROW "
                             "WHEN EXISTS (SELECT 1 FROM \"SMSDetay\" WHERE \"SessionID\" = OLD.\"SessionID\") "
                             "BEGIN SELECT RAISE(ABORT, 'Bu gönderim kaydının SMSDetay satırları var; önce onlar "
                             "silinmeli (ilişki SMSSession)'); END"));
}

// The tables as this program creates them.
db::TableDef sabitBilgilerTablosu()
{
    // Kontoru_Bitenlere_Gonder and KontorSayisi are not defined here; a new file gets them from
    // gecEklenenAlanlar in the same opening.
    db::TableDef t;
    t.name = QStringLiteral("SabitBilgiler");
    t.fields = {alan("Ulke_Kodu", FieldType::Text, 6),   alan("GSM_Number", FieldType::Integer),
                alan("GSM_Prefix", FieldType::Integer),  alan("SMSUser", FieldType::Text, 255),
                alan("SMSPass", FieldType::Text, 255),   alan("SMS_Paket", FieldType::Integer),
                alan("SMS_Long", FieldType::Integer)};
    return t;
}

db::TableDef smsLogTablosu()
{
    db::TableDef log;
    log.name = QStringLiteral("SMSLog");
    log.fields = {alan("KayitID", FieldType::Text, 40, false), alan("SessionID", FieldType::Text, 20),
                  alan("MesajTuru", FieldType::Text, 5),       alan("MesajMethod", FieldType::Byte),
                  alan("Tarih", FieldType::Date),              alan("MesajSayisi", FieldType::Integer),
                  alan("ProgramKodu", FieldType::Byte),        alan("AktifKurum", FieldType::Text, 10),
                  alan("AktifDonem", FieldType::Text, 10),     alan("Sonuc", FieldType::Text, 1)};
    // The unique index allows one log row per SessionID, which the relation needs, since its
    // triggers find the parent row by that value. SQLite lets several rows with a null SessionID
    // stand beside each other.
    log.indexes = {indeks("Index", {QStringLiteral("SessionID")}, true)};
    return log;
}

db::TableDef smsDetayTablosu()
{
    db::TableDef detay;
    detay.name = QStringLiteral("SMSDetay");
    detay.fields = {sayac("KayitID"),
                    alan("SessionID", FieldType::Text, 20),
                    alan("OgrNo", FieldType::Long),
                    alan("Ad", FieldType::Text, 150),
                    alan("Soyad", FieldType::Text, 50),
                    alan("Sinif", FieldType::Text, 20),
                    alan("VeliStatu", FieldType::Text, 1),
                    alan("Telefon", FieldType::Text, 25),
                    alan("Mesaj", FieldType::Memo),
                    alan("Sonuc", FieldType::Text, 1)};
    return detay;
}

db::TableDef smsKaliplariTablosu()
{
    db::TableDef t;
    t.name = QStringLiteral("SMSKaliplari");
    t.fields = {sayac("MesajID"), alan("MesajKisaIsim", FieldType::Text, 50, false),
                alan("MesajBaslik", FieldType::Memo), alan("MesajKalibi", FieldType::Memo)};
    t.indexes = {indeks("Index", {QStringLiteral("MesajID")}, true)};
    return t;
}

db::TableDef smsSatisTablosu()
{
    db::TableDef t;
    t.name = QStringLiteral("SMSSatis");
    t.fields = {sayac("MesajID"),
                alan("OgrNo", FieldType::Long),
                alan("Ad", FieldType::Text, 30, false),
                alan("Soyad", FieldType::Text, 30, false),
                alan("AktifDonem", FieldType::Text, 10, false),
                alan("Mesaj_Adedi", FieldType::Long),
                alan("Mesaj_Tarihi", FieldType::Date)};
    // The counter MesajID is the last field of this unique index, so two purchases with the same
    // student, term and date do not collide; the fields before it serve searching and ordering.
    t.indexes = {indeks("Idx_Satis",
                        {QStringLiteral("AktifDonem"), QStringLiteral("OgrNo"), QStringLiteral("Ad"),
                         QStringLiteral("Soyad"), QStringLiteral("Mesaj_Tarihi"), QStringLiteral("MesajID")},
                        true),
                 indeks("Idx_Satis2", {QStringLiteral("MesajID")}, true)};
    return t;
}

// An earlier installation's SMS.MDB (a Jet file, encoded, with its password): converted at its
// first opening with the counters, settings and indexes of these tables and the relation.
schema::JetDonusumBilgisi jetDonusumu()
{
    schema::JetDonusumBilgisi b;
    b.katalog = {sabitBilgilerTablosu(), smsLogTablosu(), smsDetayTablosu(), smsKaliplariTablosu(),
                 smsSatisTablosu()};
    // The triggers name both tables, so they are made only when both came over from the old file.
    // When neither did, SMSVeritabaniAc creates the two together with their triggers.
    b.tamamla = [](db::Database& d) {
        if (d.tableExists(QStringLiteral("SMSLog")) && d.tableExists(QStringLiteral("SMSDetay")))
            iliskiyiKur(d);
    };
    b.aciklama = QStringLiteral("SMS veri tabanı açılmadı; dosya olduğu gibi bırakıldı.");
    return b;
}

// Columns added after the first version of the file; an existing column is left alone.
void gecEklenenAlanlar(db::Database& d)
{
    struct Ek {
        const char* tablo;
        const char* alan;
        FieldType tip;
        int boyut;
    };
    // Each entry is offered at every opening, so a column may also stand in a table definition
    // above, as SMS_Paket and SMS_Long do. A new late column is added by a new entry here; the
    // size matters for Text only.
    static const Ek ekler[] = {
        {"SMSDetay", "MebsisNo", FieldType::Text, 15},
        {"SabitBilgiler", "SMS_Paket", FieldType::Integer, 0},
        {"SabitBilgiler", "SMS_Long", FieldType::Integer, 0},
        {"SMSDetay", "Prg_Turu", FieldType::Integer, 0},
        {"SMSLog", "Prg_Turu", FieldType::Integer, 0},
        {"SabitBilgiler", "Kontoru_Bitenlere_Gonder", FieldType::Boolean, 0},
        {"SabitBilgiler", "KontorSayisi", FieldType::Integer, 0},
        {"SMSDetay", "Isletme", FieldType::Text, 50},
    };
    for (const Ek& e : ekler) {
        QString tablo = QString::fromLatin1(e.tablo);
        // The permission for zero-length text is passed for Text columns alone; other types pass
        // no value for it.
        schema::TabloyaAlanEkle(d, tablo, QString::fromLatin1(e.alan), e.tip, e.boyut,
                                e.tip == FieldType::Text ? std::optional<bool>(true) : std::nullopt, QString());
    }
}

// Widens a column of an older file to what this program writes; a wide enough one is left.
void genislet(db::Database& d, const char* tablo, const db::FieldDef& hedef)
{
    const QString t = QString::fromLatin1(tablo);
    const std::optional<db::FieldDef> mevcut = d.field(t, hedef.name);
    // A column that is absent is not created here, and a Memo has no width to raise.
    if (!mevcut || mevcut->type == FieldType::Memo)
        return;
    // With a target of Text 255, a Text 50 column goes on to be altered and a Text 255 one stops
    // here. For a Memo target a Text column is always altered; at the next opening it is Memo and
    // stops at the test above.
    if (mevcut->type == FieldType::Text && hedef.type == FieldType::Text && mevcut->size >= hedef.size)
        return;
    // Starts from the existing definition, so that everything but type and size stays as the file
    // has it.
    db::FieldDef yeni = *mevcut;
    yeni.type = hedef.type;
    yeni.size = hedef.size;
    d.alterField(t, hedef.name, yeni);
}

void genislikleriDuzelt(db::Database& d)
{
    // Only name, type and size of these definitions are used. When a width in a table definition
    // above is raised, the same width is needed here, or files made earlier keep the narrow
    // column.
    genislet(d, "SabitBilgiler", alan("SMSUser", FieldType::Text, 255));
    genislet(d, "SabitBilgiler", alan("SMSPass", FieldType::Text, 255));
    genislet(d, "SMSLog", alan("AktifKurum", FieldType::Text, 10));
    genislet(d, "SMSDetay", alan("Ad", FieldType::Text, 150));
    genislet(d, "SMSDetay", alan("Sinif", FieldType::Text, 20));
    genislet(d, "SMSDetay", alan("Mesaj", FieldType::Memo));
}

} // namespace

QString SMSVeritabaniYolu()
{
    return DosyaYoluHarfDuyarsiz(VeriKlasoru(), QStringLiteral("SMS.MDB"));
}

void SMSVeritabaniOlustur(const QString& yol)
{
    // Opening in Create mode is what makes the file; no table is added, so the table functions
    // have to follow.
    db::Database::open(yol, db::OpenMode::Create).close();
}

bool SMSTabloVarmi(const QString& yol, const QString& tablo)
{
    try {
        // Opened read-only, as the question must not change the file. False is also the answer
        // after a failed opening, so it does not prove that the table is missing.
        db::Database d = db::Database::open(yol, db::OpenMode::ReadOnly);
        return d.tableNames().contains(tablo, Qt::CaseSensitive);
    } catch (const db::Error& e) {
        acmaHatasi(e);
        return false;
    }
}

void SMSSabitBilgilerOlustur(const QString& yol)
{
    dosyadaTanimla(yol, [](db::Database& d) { d.createTable(sabitBilgilerTablosu()); });
}

void SMSLogTablolariOlustur(const QString& yol)
{
    // Both tables come before the relation, because a trigger can only be attached to a table that
    // exists. The single transaction matters to SMSVeritabaniAc, which looks for SMSLog alone:
    // SMSLog can't be left behind without SMSDetay and the triggers.
    dosyadaTanimla(yol, [](db::Database& d) {
        d.createTable(smsLogTablosu());
        d.createTable(smsDetayTablosu());
        iliskiyiKur(d);
    });
}

void SMSKaliplariOlustur(const QString& yol)
{
    dosyadaTanimla(yol, [](db::Database& d) { d.createTable(smsKaliplariTablosu()); });
}

void SMSSatisOlustur(const QString& yol)
{
    dosyadaTanimla(yol, [](db::Database& d) { d.createTable(smsSatisTablosu()); });
}

void SMSVeritabaniAc(int mod)
{
    if (mod != 1)
        return;
    SmsAyarlari& s = smsAyarlari();
    // Cleared before anything can fail, so that every early way out leaves the database marked as
    // not open.
    s.gSmsDbAcik = false;
    if (!KlasorOlustur(VeriKlasoru())) {
        hataGoster(QStringLiteral("Veri Dosyalarınız açılırken hata oluştu!"), kKlasorHatasi,
                   QStringLiteral("'%1' klasörü oluşturulamadı.").arg(VeriKlasoru()));
        return;
    }
    const QString yol = SMSVeritabaniYolu();
    try {
        // Must come before any other opening of the file, because SQLite can't read a Jet file.
        // After it, the steps below deal with an SQLite file or with none.
        schema::JetIseDonustur(yol, jetDonusumu());
        if (!QFileInfo::exists(yol))
            SMSVeritabaniOlustur(yol);
        // Each entry pairs the table looked for with the function that makes it. SMSLog stands for
        // SMSDetay as well, so SMSDetay has no entry of its own.
        const std::pair<const char*, void (*)(const QString&)> tablolar[] = {
            {"SabitBilgiler", &SMSSabitBilgilerOlustur},
            {"SMSLog", &SMSLogTablolariOlustur},
            {"SMSKaliplari", &SMSKaliplariOlustur},
            {"SMSSatis", &SMSSatisOlustur},
        };
        for (const auto& [tablo, olustur] : tablolar)
            if (!SMSTabloVarmi(yol, QString::fromLatin1(tablo)))
                olustur(yol);
        // The former connection is let go before the same file is opened again, so the two never
        // exist side by side.
        s.gSmsDb.reset();
        s.gSmsDb = db::Database::open(yol);
        gecEklenenAlanlar(*s.gSmsDb);
        genislikleriDuzelt(*s.gSmsDb);
        // Set last: code that finds the flag true can count on the late columns and the widths
        // being there.
        s.gSmsDbAcik = true;
    } catch (const db::Error& e) {
        // A connection that opened but failed during the upgrade is dropped too, so the handle and
        // the flag agree.
        s.gSmsDb.reset();
        acmaHatasi(e);
    }
}

void SMSVeritabaniKapat(int mod)
{
    if (mod != 1)
        return;
    SmsAyarlari& s = smsAyarlari();
    if (!s.gSmsDbAcik)
        return;
    try {
        if (s.gSmsDb)
            s.gSmsDb->close();
    } catch (const db::Error& e) {
        hataGoster(QStringLiteral("Veri Dosyalarınız kapatılırken hata oluştu!"), e.primaryCode(), e.message());
    }
    // Done after a failed close as well; the message has been shown, and the program must not go
    // on using that handle.
    s.gSmsDb.reset();
    s.gSmsDbAcik = false;
}

void SMSAyarlariYukle()
{
    SmsAyarlari& s = smsAyarlari();
    // Only these three get defaults. On an early return the account, the package and the other
    // members keep the values they had before the call.
    s.gUlkeKodu = QStringLiteral("90");
    s.gGsmNoHane = 7;
    s.gGsmKodHane = 3;
    if (!s.gSmsDbAcik)
        return;
    try {
        db::Recordset rs = smsDb().openRecordset(QStringLiteral("SELECT * FROM SabitBilgiler"),
                                                 db::RecordsetType::Snapshot);
        if (rs.eof())
            return;
        s.gUlkeKodu = NullTrim(rs.field(QStringLiteral("Ulke_Kodu")));
        s.gGsmNoHane = static_cast<int>(NullToZero(rs.field(QStringLiteral("GSM_Number"))));
        s.gGsmKodHane = static_cast<int>(NullToZero(rs.field(QStringLiteral("GSM_Prefix"))));
        s.gSmsKullanici = SmsHesapCoz(rs.field(QStringLiteral("SMSUser")));
        s.gSmsSifre = SmsHesapCoz(rs.field(QStringLiteral("SMSPass")));
        const int paket = static_cast<int>(NullToZero(rs.field(QStringLiteral("SMS_Paket"))));
        // A package of 0 is read as 100, while a stored 40 stays 40.
        s.gSmsPaket = paket == 0 ? 100 : paket;
        s.gUzunMesaj = static_cast<int>(NullToZero(rs.field(QStringLiteral("SMS_Long"))));
        s.gKontoruBitenlereGonder = NullToFalse(rs.field(QStringLiteral("Kontoru_Bitenlere_Gonder")));
        const QVariant kontor = rs.field(QStringLiteral("KontorSayisi"));
        // Here only a null is replaced, by 10. A stored 0 stays 0, unlike the package above.
        s.gKontorSayisi = NullMu(kontor) ? 10 : static_cast<qint32>(NullToZero(kontor));
    } catch (const db::Error&) {
        // The members read so far keep their new values.
    }
}

std::optional<QString> SmsHesapKoru(const QString& acik, QString* hata)
{
    // Shares the mail password's protection, which is why SmsHesapCoz can read the result back
    // with EPostaSifresiCoz.
    return EPostaSifresiKoru(acik, hata);
}

QString SmsHesapCoz(const QVariant& kayitli)
{
    const EPostaSifresi s = EPostaSifresiCoz(NullTrim(kayitli, kirpmadan).toString());
    // A protected value gives its plain text. One not in the protected form is taken as the older
    // shifted form and unshifted, or becomes empty if that fails. Empty and undecryptable values
    // both end as empty text, so a caller can't tell the two apart from the result.
    switch (s.durum) {
    case SifreDurumu::Korunmus:
        return s.sifre;
    case SifreDurumu::AcikMetin:
        return GizliMetinCoz(NullTrim(kayitli, kirpmadan).toString()).value_or(QString());
    case SifreDurumu::Bos:
    case SifreDurumu::Cozulemedi:
        break;
    }
    return QString();
}

} // namespace nuvri
