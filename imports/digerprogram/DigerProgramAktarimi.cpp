/*
 * Copies one school year of another program's Jet database into this program's year database,
 * replacing what the target tables held. Kaynak reads the source rows and keeps them by key, Hedef
 * writes the target rows and lists what was left out, and Konum records the current step, table
 * and row for a failure message. DigerProgramdanAktar runs the steps in order: settings, teachers,
 * workplaces, classes and students, insurance days, monthly reasons. Later steps depend on earlier
 * ones: the insurance step needs the settings' period dates, and the reasons update month rows the
 * student step inserted. Photos are copied only after both databases have committed.
 */
#include "imports/digerprogram/DigerProgramAktarimi.h"

#include "core/lib/ProgressHelpers.h"

#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "platform/db/Definitions.h"
#include "platform/db/Error.h"
#include "platform/jet/JetKaynagi.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace nuvri::digerprogram {

namespace {

// Keeps the first n characters and does not trim: kes("ABCD", 3) is "ABC". Target columns have
// fixed sizes, and in the student step nothing else shortens a text before the insert.
QString kes(const QString& metin, int n)
{
    return metin.size() > n ? metin.left(n) : metin;
}

// The day TarihDegeri gives of the value read from a Date column's text. A plain day is taken
// as it stands: a QDateTime in local time would ask the C library for the zone each time.
QDate tarihSutunuGunu(const QString& metin)
{
    // Only the ten-character form, such as "2009-09-15", takes the short way. A ten-character text
    // that is no valid day, or a longer one with a time, goes on to the general conversion.
    if (metin.size() == 10) {
        const QDate gun = db::isoDay(metin);
        if (gun.isValid())
            return gun;
    }
    return TarihDegeri(db::dateColumnValue(metin));
}

// The columns of a source table: position by name as the table has it and in lower case, and
// which of them are dates (read as their text, see Satir::tarih).
struct Sutunlar {
    QHash<QString, int> yer;
    // Indexed by the positions held in `yer`, so both must be filled in the same column order.
    std::vector<bool> tarihMi;
    QString secim; // the select list: the columns in order, dates as text
    bool isEmpty() const { return yer.isEmpty(); }
};

// One source row, its columns by name (letter case ignored).
class Satir {
public:
    Satir() = default;
    Satir(const Sutunlar* adlar, QVariantList degerler) : m_adlar(adlar), m_degerler(std::move(degerler)) {}

    // Null when the row lacks the column.
    QVariant deger(const QString& alan) const
    {
        const int i = sira(alan);
        if (i < 0)
            return {};
        // A date column is turned from its text back into a date value here; the other columns are
        // handed out as read.
        return tarihMetni(i) ? db::dateColumnValue(m_degerler.at(i).toString()) : m_degerler.at(i);
    }
    // The value's text, trimmed (NullTrim); the stored value is read where it is.
    QString metin(const QString& alan) const
    {
        // A missing column and a date text take the longer way through deger(); an ordinary value
        // is trimmed where it is stored, without copying the QVariant.
        const int i = sira(alan);
        return i < 0 || tarihMetni(i) ? NullTrim(deger(alan)) : NullTrim(m_degerler.at(i));
    }
    double sayi(const QString& alan) const
    {
        const int i = sira(alan);
        return i < 0 || tarihMetni(i) ? NullToZero(deger(alan)) : NullToZero(m_degerler.at(i));
    }
    // A date of the source: the value itself or a date text; invalid for Null and anything else.
    QDate tarih(const QString& alan) const
    {
        const int i = sira(alan);
        if (i < 0)
            return {};
        // Date texts go straight to tarihSutunuGunu, which spares building a date value first. The
        // other branch handles dates the source keeps in a text column.
        if (tarihMetni(i))
            return tarihSutunuGunu(m_degerler.at(i).toString());
        return TarihDegeri(m_degerler.at(i));
    }
    bool var() const { return m_adlar != nullptr; }

private:
    // Whether the column is a date read as its text.
    bool tarihMetni(int i) const
    {
        // Both tests are needed: a Null in a date column stays Null through the cast, is no
        // QString, and must be treated as Null instead of as an empty date text.
        return m_adlar->tarihMi[size_t(i)] && m_degerler.at(i).typeId() == QMetaType::QString;
    }
    int sira(const QString& alan) const
    {
        if (!m_adlar)
            return -1;
        // The name is tried as given, then in lower case. The table is registered under both
        // spellings, so the usual case is one lookup and a differently spelled name still finds
        // its column.
        auto it = m_adlar->yer.constFind(alan);
        if (it == m_adlar->yer.cend())
            it = m_adlar->yer.constFind(alan.toLower());
        // A position past the end of the row counts as a missing column, so callers need only test
        // for -1.
        return it == m_adlar->yer.cend() || *it >= m_degerler.size() ? -1 : *it;
    }

    const Sutunlar* m_adlar = nullptr;
    QVariantList m_degerler;
};

// A date of the source: the value itself or a date text; invalid for Null and anything else.
QDate tarih(const Satir& s, const QString& alan)
{
    return s.tarih(alan);
}

// "ddmmyyyy", the year database's date text; empty for no date.
QString tarihMetni(const Satir& s, const QString& alan)
{
    // 5 March 2008 gives "05032008". The empty text for no date is stored as such, so the target
    // column is blank and not Null.
    const QDate d = tarih(s, alan);
    return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString();
}

// "yyyymmdd"; empty for no date.
QString yilAyGun(const Satir& s, const QString& alan)
{
    const QDate d = tarih(s, alan);
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

} // namespace

QStringList KaynakTablolari()
{
    // Besides naming what is copied, this list limits what later steps can see: a step that reads
    // a new source table must have it added here, or Kaynak finds no such table and yields no
    // rows.
    return {QStringLiteral("Sabitler"),
            QStringLiteral("SigortaSabit"),
            QStringLiteral("Ogretmenler"),
            QStringLiteral("OgretmenAdres"),
            QStringLiteral("OgretmenBrans"),
            QStringLiteral("Branslar"),
            QStringLiteral("OgretmenIsletme"),
            QStringLiteral("OgretmenIsletmeGunleri"),
            QStringLiteral("Isletmeler"),
            QStringLiteral("IsletmeAdres"),
            QStringLiteral("IsletmeEgitici"),
            QStringLiteral("IsletmeBanka"),
            QStringLiteral("Bankalar"),
            QStringLiteral("Siniflar"),
            QStringLiteral("Alanlar"),
            QStringLiteral("Dallar"),
            QStringLiteral("Ogrenciler"),
            QStringLiteral("OgrenciSinif"),
            QStringLiteral("OgrenciAdres"),
            QStringLiteral("OgrenciNufus"),
            QStringLiteral("OgrenciVeli"),
            QStringLiteral("OgrenciIsletme"),
            QStringLiteral("OgrenciAlan"),
            QStringLiteral("OgrenciDal"),
            QStringLiteral("OgrenciOgretmen"),
            QStringLiteral("OgrenciDevam"),
            QStringLiteral("OgrenciEskiIsletme"),
            QStringLiteral("OgrenciSigorta")};
}

namespace {

// The source year database as the Jet reader copied it.
class Kaynak {
public:
    // The tables and their indexes, copied in one run of the Jet reader.
    explicit Kaynak(const QString& dosya)
        : m_jet(dosya, KaynakTablolari(), indeksler()), m_db(&m_jet.veritabani())
    {
    }

    // Used before reading optional columns. Source files may lack some of them, and naming a
    // missing column in a condition or an order would fail the query.
    bool alanVar(const QString& tablo, const QString& alan) { return m_db->fieldExists(tablo, alan); }

    // The rows of the table (none when the source lacks it), in the table's order unless
    // `sira` orders them; `kosul` filters with its parameters.
    std::vector<Satir> satirlar(const QString& tablo, const QString& kosul = {},
                                const QVariantList& parametreler = {}, const QString& sira = {})
    {
        std::vector<Satir> sonuc;
        // A table the source lacks has no column list, so the loop is skipped and the caller gets
        // an empty vector.
        if (const Sutunlar* adlar = sutunlar(tablo))
            for (QVariantList& r : m_db->rows(sorgu(tablo, *adlar, kosul, sira), parametreler))
                sonuc.emplace_back(adlar, std::move(r));
        return sonuc;
    }

    // The same rows, each handed to `islem` in turn and none kept.
    void her(const QString& tablo, const std::function<void(const Satir&)>& islem)
    {
        // Meant for large tables: each Satir lives only for the call, so `islem` must copy what it
        // wants to keep.
        if (const Sutunlar* adlar = sutunlar(tablo))
            m_db->eachRow(sorgu(tablo, *adlar, {}, {}), {},
                          [&](const QVariantList& r) { islem(Satir(adlar, r)); });
    }

    // The rows of a table by the text of their key column (trimmed), in the table's order or by
    // `sira`; read once per key column and order.
    using Gruplar = QHash<QString, std::vector<Satir>>;
    const Gruplar& gruplar(const QString& tablo, const QString& anahtarAlani, const QString& sira = {})
    {
        // Table, key column and order together identify a grouping. The separator U+001F keeps
        // neighbouring parts from running together; the order is left in its own letter case, so
        // another spelling of it is read again.
        const QString k = tablo.toLower() + u'\x1f' + anahtarAlani.toLower() + u'\x1f' + sira;
        auto it = m_gruplar.find(k);
        if (it == m_gruplar.end()) {
            Gruplar g;
            // Without the key column the group stays empty, and that empty result is stored too,
            // so the table is not examined again for the next student.
            if (alanVar(tablo, anahtarAlani))
                for (Satir& r : satirlar(tablo, {}, {}, sira)) {
                    // The key is taken before the row is moved away. Rows are appended as read,
                    // which keeps the table's order, or the order of `sira`, inside each group.
                    const QString a = r.metin(anahtarAlani);
                    g[a].push_back(std::move(r));
                }
            it = m_gruplar.emplace(k, std::move(g)).first;
        }
        return it->second;
    }

    // The first row whose key column equals the key. The table is read once and kept by key, so
    // a student's detail rows cost no query each.
    Satir bul(const QString& tablo, const QString& anahtarAlani, const QString& anahtar)
    {
        // A group exists only once a row was put into it, so front() has a row to return. For an
        // unknown key the result is a Satir whose var() is false.
        const std::vector<Satir>* r = grup(tablo, anahtarAlani, anahtar, {});
        return r ? r->front() : Satir();
    }

    // The rows whose key column equals the key, in the table's order or by `sira`; nullptr for
    // none.
    const std::vector<Satir>* grup(const QString& tablo, const QString& anahtarAlani, const QString& anahtar,
                                   const QString& sira)
    {
        return bulunan(gruplar(tablo, anahtarAlani, sira), anahtar);
    }

    static const std::vector<Satir>* bulunan(const Gruplar& g, const QString& anahtar)
    {
        // The keys were trimmed when the groups were built, so the wanted key must be trimmed as
        // well or a padded guid would miss its rows.
        const auto it = g.constFind(anahtar.trimmed());
        return it == g.cend() ? nullptr : &*it;
    }

    // The rows of the key (a copy-free empty list for none).
    const std::vector<Satir>& hepsi(const QString& tablo, const QString& anahtarAlani, const QString& anahtar,
                                    const QString& sira = {})
    {
        // The shared empty list lets the function return a reference in both cases; nobody may
        // change it.
        static const std::vector<Satir> kBos;
        const std::vector<Satir>* r = grup(tablo, anahtarAlani, anahtar, sira);
        return r ? *r : kBos;
    }

    // One column of the row found by the key, trimmed; cached per table and key.
    QString adBul(const QString& tablo, const QString& anahtarAlani, const QString& anahtar,
                  const QString& alan)
    {
        // The key column is not part of the cache key. That holds as long as each table is asked
        // through one key column, as the helpers below do; a second key column for the same table
        // and field would need adding here.
        const QString k = tablo + u'\x1f' + alan + u'\x1f' + anahtar;
        const auto it = m_adlar.constFind(k);
        if (it != m_adlar.cend())
            return *it;
        // An unknown key gives an empty name, which is cached like a found one, so repeated misses
        // cost one hash lookup each.
        const QString ad = bul(tablo, anahtarAlani, anahtar).metin(alan);
        m_adlar.insert(k, ad);
        return ad;
    }

    QString alanAdiBul(const QString& g) { return adBul(QStringLiteral("Alanlar"), QStringLiteral("AlanGuid"), g, QStringLiteral("AlanAdi")); }
    QString dalAdiBul(const QString& g) { return adBul(QStringLiteral("Dallar"), QStringLiteral("DalGuid"), g, QStringLiteral("DalAdi")); }
    QString bankaAdiBul(const QString& g)
    {
        // Put in capitals here because the bank list of the institution database is searched and
        // filled in capitals by bankaIdBulEkle.
        return TurkceBuyukHarf(adBul(QStringLiteral("Bankalar"), QStringLiteral("BankaGuid"), g, QStringLiteral("BankaAdi")));
    }
    QString bransAdiBul(const QString& k)
    {
        // Cut to 50 on the way out; the cache keeps the full name.
        return kes(adBul(QStringLiteral("Branslar"), QStringLiteral("BransKodu"), k, QStringLiteral("BransAdi")), 50);
    }
    QString isletmeAdiBul(const QString& g)
    {
        // The same cut to 50 as K_Adi gets in the workplace step, so the name stored with a
        // student or a duty equals the name in the workplace row.
        return kes(adBul(QStringLiteral("Isletmeler"), QStringLiteral("IsletmeGuid"), g, QStringLiteral("IsletmeAdi")), 50);
    }
    QString ogretmenAdSoyadBul(const QString& g)
    {
        const Satir s = bul(QStringLiteral("Ogretmenler"), QStringLiteral("OgretmenGuid"), g);
        // Needed because an unknown teacher would otherwise come back as a single blank, the
        // separator between two empty names.
        if (!s.var())
            return {};
        return kes(s.metin(QStringLiteral("OgretmenAdi")) + u' ' + s.metin(QStringLiteral("OgretmenSoyadi")), 50);
    }

private:
    // Dates come as their text, turned into days only where a step asks (Satir::tarih).
    QString sorgu(const QString& tablo, const Sutunlar& adlar, const QString& kosul, const QString& sira) const
    {
        // The table's own spelling is looked up in m_gercekAd, which sutunlar() fills; sutunlar()
        // therefore has to run before this, as both callers do.
        QString sql = QStringLiteral("SELECT %1 FROM \"%2\"").arg(adlar.secim, m_gercekAd.value(tablo.toLower()));
        if (!kosul.isEmpty())
            sql += QStringLiteral(" WHERE ") + kosul;
        // The rowid closes every order, so rows equal in `sira` keep the table's order and results
        // do not change from run to run.
        sql += QStringLiteral(" ORDER BY ") + (sira.isEmpty() ? QStringLiteral("rowid") : sira + QStringLiteral(", rowid"));
        return sql;
    }

    const Sutunlar* sutunlar(const QString& tablo)
    {
        const QString k = tablo.toLower();
        auto it = m_sutunlar.find(k);
        if (it == m_sutunlar.end()) {
            Sutunlar adlar;
            if (const auto tanim = m_db->table(tablo)) {
                int i = 0;
                QStringList secilen;
                for (const db::FieldDef& f : tanim->fields) {
                    // Both spellings get the same position; the counter moves on only with the
                    // second insert. A name already in lower case simply writes the same entry
                    // twice.
                    adlar.yer.insert(f.name.toLower(), i);
                    adlar.yer.insert(f.name, i++);
                    const bool tarihMi = f.type == db::FieldType::Date;
                    adlar.tarihMi.push_back(tarihMi);
                    QString ad = f.name;
                    // Quotes the name as an SQL identifier and doubles quotes inside it, so source
                    // columns with blanks or reserved words can be selected.
                    ad = QLatin1Char('"') + ad.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
                    // The cast makes the database layer deliver the stored text instead of a date
                    // value. The result column loses its name that way, which does no harm because
                    // Satir reads by position.
                    secilen << (tarihMi ? QStringLiteral("CAST(%1 AS TEXT)").arg(ad) : ad);
                }
                adlar.secim = secilen.join(QStringLiteral(", "));
                m_gercekAd.insert(k, tanim->name);
            }
            it = m_sutunlar.insert(k, adlar);
        }
        return it->isEmpty() ? nullptr : &*it;
    }

    static std::vector<jet::JetIndeksi> indeksler()
    {
        // Each entry describes an index on one column, given as table, index name and column.
        const auto i = [](const char* tablo, const char* ad, const char* alan) {
            return jet::JetIndeksi{
                QLatin1String(tablo), QLatin1String(ad), {QLatin1String(alan)}, false};
        };
        return {
            i("OgretmenAdres", "OAIndex", "OgretmenGuid"),
            i("OgretmenBrans", "OBIndex", "OgretmenGuid"),
            i("Branslar", "BIndex", "BransKodu"),
            i("Isletmeler", "IIndex", "IsletmeGuid"),
            i("IsletmeAdres", "IAIndex", "IsletmeGuid"),
            i("Bankalar", "BIndex", "BankaGuid"),
            i("Alanlar", "AIndex", "AlanGuid"),
            i("Dallar", "DIndex", "DalGuid"),
            i("Ogretmenler", "OIndex", "OgretmenGuid"),
            i("OgrenciSinif", "OSIndex", "OgrenciGuid"),
            i("OgrenciAdres", "OAIndex", "OgrenciGuid"),
            i("OgrenciNufus", "ONIndex", "OgrenciGuid"),
            i("OgrenciVeli", "OVIndex", "OgrenciGuid"),
            i("OgrenciIsletme", "OIIndex", "OgrenciGuid"),
            i("OgrenciAlan", "OAIndex", "OgrenciGuid"),
            i("OgrenciDal", "ODIndex", "OgrenciGuid"),
            i("OgrenciOgretmen", "OOIndex", "OgrenciGuid"),
        };
    }

    // Must stay ahead of m_db: members are built in the order of declaration, and m_db takes the
    // address of the database that m_jet owns.
    jet::JetKaynagi m_jet;
    db::Database* m_db = nullptr;
    QHash<QString, Sutunlar> m_sutunlar;
    QHash<QString, QString> m_gercekAd;
    QHash<QString, QString> m_adlar;
    // By table, key column and order; a node map, so what `gruplar` returned stays where it is
    // while later tables are added.
    std::unordered_map<QString, Gruplar> m_gruplar;
};

using Degerler = std::vector<std::pair<QString, QVariant>>;

// Where the migration is, for the message of a failure.
struct Konum {
    // The steps set this one; tablo and satir are refreshed by Hedef::bosalt and Hedef::ekle, or
    // directly where a step runs its own SQL.
    QString adim;
    QString tablo;
    QString satir;
};

// A failure that ends the migration (and rolls it back).
struct AktarimHatasi {
    // A copy, not a reference, so the message still names the right place after the steps have
    // been unwound.
    Konum konum;
    QString neden;
};

// Writes the target rows: only columns the table has; in the steps that go on past a failure,
// a text longer than its column is left out and listed, and a row that cannot be added is
// listed; in the student step any failure ends the migration.
class Hedef {
public:
    Hedef(db::Database& db, std::vector<AtlananKayit>& atlananlar, Konum& konum)
        : m_db(db), m_atlananlar(atlananlar), m_konum(konum)
    {
    }

    void bosalt(const QString& tablo)
    {
        // The position is set before the delete, so a failing delete names its table; the row is
        // cleared because no single record is concerned.
        m_konum.tablo = tablo;
        m_konum.satir.clear();
        // A year database without the table is passed over here; nothing is deleted and the run
        // goes on.
        if (m_db.tableExists(tablo))
            m_db.execute(QStringLiteral("DELETE FROM \"%1\"").arg(tablo));
    }

    // Adds the row; false when it was skipped (listed).
    bool ekle(const QString& tablo, const QString& anahtar, const Degerler& degerler, bool gecilebilir)
    {
        // Position first, then the work: whatever fails below is reported against this table and
        // row.
        m_konum.tablo = tablo;
        m_konum.satir = anahtar;
        Tanim& t = tanim(tablo);
        // The row's columns by position: the statement of a set of columns is made once.
        QByteArray sutunlar;
        QVariantList parametreler;
        parametreler.reserve(qsizetype(degerler.size()));
        for (const auto& [alan, deger] : degerler) {
            // A column the target table lacks is dropped without a notice, so a step may offer
            // more columns than an older or smaller table has.
            const Sutun& c = t.sutun(alan);
            if (c.sira < 0)
                continue;
            // A number column takes no text: an empty one leaves it unset, another is listed.
            if (gecilebilir && c.boy < 0 && deger.typeId() == QMetaType::QString) {
                // Reached only for columns that are neither text nor memo. "12" passes as a
                // number, "" is skipped so the column stays unset, and "12a" is skipped and
                // listed.
                bool sayi = false;
                deger.toString().toDouble(&sayi);
                if (deger.toString().isEmpty())
                    continue;
                if (!sayi) {
                    m_atlananlar.push_back({tablo, anahtar,
                                            QStringLiteral("%1 sayı olmalı (\"%2\"); boş bırakıldı.")
                                                .arg(alan, deger.toString())});
                    continue;
                }
            }
            // Only sized text columns are measured; memos have size 0 and pass. The value is left
            // out whole instead of being cut, and the rest of the row is still written.
            if (gecilebilir && c.boy > 0 && deger.typeId() == QMetaType::QString &&
                deger.toString().size() > c.boy) {
                m_atlananlar.push_back({tablo, anahtar,
                                        QStringLiteral("%1 en çok %2 karakter olabilir; boş bırakıldı.")
                                            .arg(alan)
                                            .arg(c.boy)});
                continue;
            }
            // Packs the column position into two bytes, high byte first: position 300 becomes 1
            // and 44. The resulting bytes name the set and order of columns and serve as the key
            // of the finished INSERT.
            sutunlar.append(char(c.sira >> 8)).append(char(c.sira & 0xff));
            parametreler << deger;
        }
        // Rows with the same columns in the same order share one statement text. A skipped column
        // gives another key, so text and parameters stay in step.
        const QString& sql = t.ekleme(tablo, sutunlar);
        // In the student step the error is not caught here; it travels up to DigerProgramdanAktar,
        // which rolls everything back and reports the position.
        if (!gecilebilir) {
            m_db.execute(sql, parametreler);
            return true;
        }
        try {
            m_db.execute(sql, parametreler);
            return true;
        } catch (const db::Error& e) {
            // The row is listed with the database's own message and the caller learns of it by the
            // false result, which keeps it out of the counts.
            m_atlananlar.push_back({tablo, anahtar, QStringLiteral("Kayıt eklenemedi: ") + e.message()});
            return false;
        }
    }

    // The position of the table's column of that name (letter case aside); -1 for none.
    int sutunSirasi(const QString& tablo, const QString& alan) { return tanim(tablo).sutun(alan).sira; }

private:
    struct Sutun {
        int sira = -1; // position in the table; -1: the table has no such column
        int boy = -1;  // text size; 0 for memos, -1 for the other types
    };
    struct Tanim {
        QStringList adlar;              // the table's columns in order
        QHash<QString, Sutun> kucukAd;  // by the name in lower case
        QHash<QString, Sutun> verilen;  // by the name as a step gives it, found once
        QHash<QByteArray, QString> eklemeler; // INSERT by its columns' positions

        const Sutun& sutun(const QString& alan)
        {
            // Steps use the same spelled names again and again, so the lower-case conversion is
            // done once per spelling. An unknown name is remembered too, with the position -1 of a
            // default Sutun.
            auto it = verilen.constFind(alan);
            if (it == verilen.cend())
                it = verilen.insert(alan, kucukAd.value(alan.toLower()));
            return *it;
        }
        const QString& ekleme(const QString& tablo, const QByteArray& sutunlar)
        {
            auto it = eklemeler.constFind(sutunlar);
            if (it == eklemeler.cend()) {
                QStringList sutunAdlari;
                QStringList yerler;
                for (qsizetype i = 0; i + 1 < sutunlar.size(); i += 2) {
                    // Undoes the packing of ekle: 1 and 44 give 300 again. The uchar casts matter,
                    // since a plain char above 127 may be negative and would spoil the position.
                    const int sira = (uchar(sutunlar[i]) << 8) | uchar(sutunlar[i + 1]);
                    sutunAdlari << QLatin1Char('"') + adlar.at(sira) + QLatin1Char('"');
                    yerler << QStringLiteral("?");
                }
                // The three texts are filled in by one arg call, so a percent sign in a table or
                // column name is not taken for another placeholder.
                it = eklemeler.insert(sutunlar, QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                                    .arg(tablo, sutunAdlari.join(QStringLiteral(", ")),
                                                         yerler.join(QStringLiteral(", "))));
            }
            return *it;
        }
    };
    Tanim& tanim(const QString& tablo)
    {
        auto it = m_tanimlar.find(tablo);
        if (it == m_tanimlar.end()) {
            Tanim t;
            // A table the year lacks gets an empty definition, in which each column is unknown.
            if (const auto d = m_db.table(tablo))
                for (const db::FieldDef& f : d->fields) {
                    // The three kinds that ekle tells apart: a text has its size, a memo 0 for no
                    // limit, and numbers, dates and the rest -1.
                    const int boy = f.type == db::FieldType::Text ? f.size : f.type == db::FieldType::Memo ? 0 : -1;
                    t.kucukAd.insert(f.name.toLower(), {int(t.adlar.size()), boy});
                    t.adlar << f.name;
                }
            it = m_tanimlar.insert(tablo, t);
        }
        return *it;
    }

    db::Database& m_db;
    std::vector<AtlananKayit>& m_atlananlar;
    Konum& m_konum;
    QHash<QString, Tanim> m_tanimlar;
};

// --- step 1: settings ------------------------------------------------------------------------

QString ilKoduBul(db::Database& yil, const QString& il)
{
    // The province is matched by its exact name; an unknown one gives an empty code, not an error.
    const auto r = yil.rows(QStringLiteral("SELECT Meb_Il_Kodu FROM Meb_Il_Tablo WHERE Meb_Il_Adi = ? LIMIT 1"), {il});
    return r.empty() ? QString() : NullTrim(r.front().value(0));
}

QString ilceKoduBul(db::Database& yil, qint64 ilKodu, const QString& ilce)
{
    // District names can repeat between provinces, so the province code is part of the search.
    const auto r = yil.rows(QStringLiteral("SELECT Meb_Ilce_Ilce_Kodu FROM Meb_Ilce_Tablo "
                                           "WHERE Meb_Ilce_Il_Kodu = ? AND Meb_Ilce_Ilce_Adi = ? LIMIT 1"),
                            {ilKodu, ilce});
    return r.empty() ? QString() : NullTrim(r.front().value(0));
}

void sabitBilgileriAktar(Kaynak& k, db::Database& yil, Hedef& h)
{
    h.bosalt(QStringLiteral("SABIT_BILGILER"));
    // These two values are set even when the source has no settings row. The school number comes
    // from the session, and donemTarihleriVar later looks the row up by it.
    Degerler d{{QStringLiteral("SB_Okul_Kodu"), oturum().gOkulNo.toInt()},
               {QStringLiteral("SB_SGK_ISLETME_OKUL"), 1}};
    const std::vector<Satir> sabit = k.satirlar(QStringLiteral("Sabitler"));
    if (!sabit.empty()) {
        // Only the first settings row counts.
        const Satir& s = sabit.front();
        const QString il = s.metin(QStringLiteral("AdresIl"));
        const QString ilce = s.metin(QStringLiteral("AdresIlce"));
        const QString ilKodu = ilKoduBul(yil, il);
        QString adres2;
        // Joins the filled parts with a blank after each: street "Okul Cad.", side street "3.
        // Sokak" and door 12 give "Okul Cad. 3. Sokak No:12 ". Empty parts leave no double blanks,
        // and the result is cut to 30 below, so the later parts are lost first.
        for (const char* a : {"AdresCadde", "AdresSokak", "AdresBulvar", "AdresMeydan"}) {
            const QString p = s.metin(QLatin1String(a));
            if (!p.isEmpty())
                adres2 += p + u' ';
        }
        const QString kapi = s.metin(QStringLiteral("AdresDisKapiNo1"));
        if (!kapi.isEmpty())
            adres2 += QStringLiteral("No:") + kapi + u' ';
        d.insert(d.end(), {
            {QStringLiteral("SB_il_kodu"), ilKodu},
            {QStringLiteral("SB_il_adi"), il},
            {QStringLiteral("SB_ilce_kodu"), qint64(NullToZero(ilceKoduBul(yil, qint64(NullToZero(ilKodu)), ilce)))},
            {QStringLiteral("SB_ilce_adi"), ilce},
            {QStringLiteral("SB_Mudur_Adi"), kes(s.metin(QStringLiteral("MudurAdi")), 40)},
            {QStringLiteral("SB_Okul_Adres1"), kes(s.metin(QStringLiteral("AdresMahalle")), 30)},
            {QStringLiteral("SB_Okul_Adres2"), kes(adres2, 30)},
            {QStringLiteral("SB_Kurum_Tel"), s.metin(QStringLiteral("Telefon1"))},
            {QStringLiteral("SB_Kurum_Faks"), s.metin(QStringLiteral("Faks"))},
            {QStringLiteral("SB_EMail"), kes(s.metin(QStringLiteral("EMail")), 40)},
            {QStringLiteral("SB_PKodu"), s.metin(QStringLiteral("AdresPostaKodu"))},
            {QStringLiteral("SB_Koord_Mudur"), s.metin(QStringLiteral("TeknikYrdAdi"))},
            {QStringLiteral("SB_Rapor_Dusumu"), false},
        });
    }
    const std::vector<Satir> sigorta = k.satirlar(QStringLiteral("SigortaSabit"));
    if (!sigorta.empty()) {
        const Satir& s = sigorta.front();
        // The institution number is the seven parts written one after another in this order,
        // without separators; an empty part shortens the number.
        QString kurumNo;
        for (const char* a : {"MahiyetKodu", "IsKoluKodu", "UniteKodu", "IsyeriSiraNo", "IlKodu", "IlceKodu", "KontrolNo"})
            kurumNo += s.metin(QLatin1String(a));
        // The period dates are written as yyyymmdd, and donemTarihleriVar reads them back from the
        // new row. If the source has no insurance row they stay unset, and the insurance days are
        // then not calculated.
        d.insert(d.end(), {
            {QStringLiteral("SB_VergiNo"), s.metin(QStringLiteral("VergiNumara"))},
            {QStringLiteral("SB_Kurum_Numarasi"), kurumNo},
            {QStringLiteral("SB_Donem_Baslama_Tarihi"), yilAyGun(s, QStringLiteral("BaslamaTarihi"))},
            {QStringLiteral("SB_Donem_Bitis_Tarihi"), yilAyGun(s, QStringLiteral("BitisTarihi"))},
            {QStringLiteral("SB_SGK_Saglik_Orani"), 5},
            {QStringLiteral("SB_SGK_Meslek_Orani"), 1},
            {QStringLiteral("SB_MeslekKodu"), s.metin(QStringLiteral("MeslekKodu"))},
        });
    }
    // Written as a skippable row: a value that does not fit is listed and the migration goes on
    // with the others.
    h.ekle(QStringLiteral("SABIT_BILGILER"), QStringLiteral("Okul ayarları"), d, true);
}

// --- step 2: teachers and duties -------------------------------------------------------------

int ogretmenBilgileriAktar(Kaynak& k, Hedef& h)
{
    // All four tables are cleared before the loop, as the loop fills three of them side by side
    // for each teacher. EvrakTakibi is only cleared.
    for (const char* t : {"KoordinatorBilgisi", "OgretmenHaftalikZaman", "Koord_GorevGiris_Cizelgesi", "EvrakTakibi"})
        h.bosalt(QLatin1String(t));
    static const std::array<const char*, 7> kGunSutunlari{"KG_Pazartesi", "KG_Sali",      "KG_Carsamba", "KG_Persembe",
                                                          "KG_Cuma",      "KG_Cumartesi", "KG_Pazar"};
    int eklenen = 0;
    for (const Satir& o : k.satirlar(QStringLiteral("Ogretmenler"))) {
        const QString guid = o.metin(QStringLiteral("OgretmenGuid"));
        const QString adi = kes(o.metin(QStringLiteral("OgretmenAdi")), 20);
        const QString soyadi = kes(o.metin(QStringLiteral("OgretmenSoyadi")), 20);
        const QString anahtar = adi + u' ' + soyadi;
        // One branch per teacher is taken over, the first in the table's order.
        const Satir brans = k.bul(QStringLiteral("OgretmenBrans"), QStringLiteral("OgretmenGuid"), guid);
        Degerler haftalik{{QStringLiteral("Ogretmen_Adi"), adi}, {QStringLiteral("Ogretmen_Soyadi"), soyadi}};
        // Each of the seven days starts as a text of 20 zeros; the source's duty hours go to the
        // duty table below, not here.
        for (int g = 1; g <= 7; ++g)
            haftalik.push_back({QStringLiteral("Program_Saati%1").arg(g), QString(20, u'0')});
        h.ekle(QStringLiteral("OgretmenHaftalikZaman"), anahtar, haftalik, true);

        // One target row for each workplace a teacher looks after; a teacher without one gets no
        // duty row but still the other two.
        for (const Satir& gorev : k.hepsi(QStringLiteral("OgretmenIsletme"), QStringLiteral("OgretmenGuid"), guid)) {
            const QString isletme = k.isletmeAdiBul(gorev.metin(QStringLiteral("IsletmeGuid")));
            std::array<QString, 7> saatler;
            // A day is a text of 15 characters, one per lesson hour, '0' until a visit sets it to
            // '1'.
            saatler.fill(QString(15, u'0'));
            std::array<bool, 7> gunler{};
            for (const Satir& gun : k.hepsi(QStringLiteral("OgretmenIsletmeGunleri"), QStringLiteral("OgretmenIsletmeGuid"),
                                            gorev.metin(QStringLiteral("OgretmenIsletmeGuid")))) {
                // Day 1 is Monday and 7 Sunday, as in kGunSutunlari. Other numbers are skipped,
                // because the day serves as an array index.
                const int d = int(gun.sayi(QStringLiteral("IsletmeGunu")));
                if (d < 1 || d > 7)
                    continue;
                gunler[d - 1] = true;
                const int ilk = int(gun.sayi(QStringLiteral("IsletmeGittigiSira")));
                const int son = int(gun.sayi(QStringLiteral("IsletmeDonduguSira")));
                // Marks the hours from first to last, both included, kept within 1 to 15. First 3
                // and last 5 give "001110000000000"; first 0 starts at 1, and a last before the
                // first marks nothing.
                for (int p = std::max(ilk, 1); p <= std::min(son, 15); ++p)
                    saatler[d - 1][p - 1] = u'1';
            }
            Degerler satir{{QStringLiteral("KG_Adi"), adi},
                           {QStringLiteral("KG_Soyadi"), soyadi},
                           {QStringLiteral("KG_Isletme_Adi"), isletme}};
            for (int d = 1; d <= 7; ++d) {
                satir.push_back({QStringLiteral("KG_Program_Saati%1").arg(d), saatler[d - 1]});
                // The day column gets its X whenever the source has a record for the day, even if
                // the hours marked none; days without a record leave the column unset.
                if (gunler[d - 1])
                    satir.push_back({QLatin1String(kGunSutunlari[d - 1]), QStringLiteral("X")});
            }
            h.ekle(QStringLiteral("Koord_GorevGiris_Cizelgesi"), anahtar + QStringLiteral(" - ") + isletme, satir, true);
        }

        const Degerler ogretmen{
            {QStringLiteral("KO_ogretmen_semt"), QString()},
            {QStringLiteral("KO_Ogretmen_Adi"), adi},
            {QStringLiteral("KO_Ogretmen_Soyadi"), soyadi},
            {QStringLiteral("KO_Ogretmen_CepTelefon"),
             k.bul(QStringLiteral("OgretmenAdres"), QStringLiteral("OgretmenGuid"), guid).metin(QStringLiteral("CepTelefon"))},
            {QStringLiteral("KO_ogretmen_dal_adi"), QString()},
            {QStringLiteral("KO_ogretmen_bolum_adi"),
             brans.var() ? k.bransAdiBul(brans.metin(QStringLiteral("BransKodu"))) : QString()},
        };
        // Counts the teachers added to this table; a teacher whose row was refused is listed,
        // though the rows above may exist.
        if (h.ekle(QStringLiteral("KoordinatorBilgisi"), anahtar, ogretmen, true))
            ++eklenen;
    }
    return eklenen;
}

// --- step 3: workplaces ----------------------------------------------------------------------

qint64 bankaIdBulEkle(db::Database& kurum, const QString& banka, const QString& sube)
{
    // Both names are compared and stored in capitals, so different spellings by letter case lead
    // to one bank row.
    const QString b = TurkceBuyukHarf(banka);
    const QString s = TurkceBuyukHarf(sube);
    const auto r = kurum.rows(
        QStringLiteral("SELECT Banka_ID FROM Bankalar WHERE Banka_Adi = ? AND Banka_Subesi = ? ORDER BY Banka_ID LIMIT 1"),
        {b, s});
    // The bank list belongs to the institution database and is not cleared by the migration; a
    // bank already there keeps its id, and of doubles the lowest id is used.
    if (!r.empty())
        return r.front().value(0).toLongLong();
    kurum.execute(QStringLiteral("INSERT INTO Bankalar (Banka_Adi, Banka_Subesi) VALUES (?, ?)"), {b, s});
    // Reads the id back through the rowid of the row just added, so it works whether or not
    // Banka_ID is the rowid itself.
    return kurum.scalar(QStringLiteral("SELECT Banka_ID FROM Bankalar WHERE rowid = ?"), {kurum.lastInsertId()})
        .toLongLong();
}

int isletmeBilgileriAktar(Kaynak& k, db::Database& kurum, Hedef& h, std::vector<AtlananKayit>& atlananlar)
{
    h.bosalt(QStringLiteral("isletme_Bilgisi"));
    // Asked once before the loop. A source without these columns gets 0 for the staff number and
    // the support flag, and no bank data at all.
    const bool personel = k.alanVar(QStringLiteral("Isletmeler"), QStringLiteral("PersonelSayisi"));
    const bool katki = k.alanVar(QStringLiteral("Isletmeler"), QStringLiteral("DevletKatkiYok"));
    const bool iban = k.alanVar(QStringLiteral("IsletmeBanka"), QStringLiteral("IbanNo"));
    int eklenen = 0;
    for (const Satir& i : k.satirlar(QStringLiteral("Isletmeler"))) {
        const QString guid = i.metin(QStringLiteral("IsletmeGuid"));
        const QString ad = kes(i.metin(QStringLiteral("IsletmeAdi")), 50);
        // The list begins with the values each workplace has; address, trainer and bank are
        // appended only when the source holds a row for them, which leaves their columns unset
        // otherwise.
        Degerler d{
            {QStringLiteral("K_Semt"), QString()},
            {QStringLiteral("K_Adi"), ad},
            {QStringLiteral("K_isletme_Tipi"), i.sayi(QStringLiteral("IsletmeTuru")) == 1 ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("K_uretim_alani"), kes(i.metin(QStringLiteral("UretimAlani")), 40)},
            {QStringLiteral("K_oda_sicil_no"), kes(i.metin(QStringLiteral("OdaSicilNo")), 20)},
            {QStringLiteral("K_isveren_vekili"), kes(i.metin(QStringLiteral("IsverenAdiSoyadi")), 40)},
            {QStringLiteral("K_Isveren_Unvan"), kes(i.metin(QStringLiteral("IsverenUnvani")), 30)},
            {QStringLiteral("k_dusunceler"), i.metin(QStringLiteral("Aciklama"))},
            {QStringLiteral("K_Personel_Sayisi"), personel ? qint64(i.sayi(QStringLiteral("PersonelSayisi"))) : 0},
            {QStringLiteral("K_KatkiPayiIstemiyor"), katki && i.sayi(QStringLiteral("DevletKatkiYok")) > 0 ? 1 : 0},
        };
        const Satir a = k.bul(QStringLiteral("IsletmeAdres"), QStringLiteral("IsletmeGuid"), guid);
        if (a.var()) {
            // When the village is empty the sub-district takes its place in K_Koy; students'
            // addresses follow the same rule.
            const QString koy = a.metin(QStringLiteral("AdresKoy"));
            d.insert(d.end(), {
                {QStringLiteral("K_adresi1"), a.metin(QStringLiteral("AdresBir"))},
                {QStringLiteral("K_adresi2"), a.metin(QStringLiteral("AdresIki"))},
                {QStringLiteral("K_il"), kes(a.metin(QStringLiteral("AdresIl")), 20)},
                {QStringLiteral("K_ilce"), kes(a.metin(QStringLiteral("AdresIlce")), 20)},
                {QStringLiteral("K_Koy"), koy.isEmpty() ? a.metin(QStringLiteral("AdresBucak")) : koy},
                {QStringLiteral("K_Bulvar"), kes(a.metin(QStringLiteral("AdresBulvar")), 50)},
                {QStringLiteral("K_Cadde"), kes(a.metin(QStringLiteral("AdresCadde")), 50)},
                {QStringLiteral("K_Sokak"), kes(a.metin(QStringLiteral("AdresSokak")), 50)},
                {QStringLiteral("K_DisKapi"), kes(a.metin(QStringLiteral("AdresDisKapiNo1")), 10)},
                {QStringLiteral("K_icKapi"), kes(a.metin(QStringLiteral("AdresIcKapiNo")), 10)},
                {QStringLiteral("K_PostaKodu"), kes(a.metin(QStringLiteral("AdresPostaKodu")), 10)},
                {QStringLiteral("K_Telefon"), kes(a.metin(QStringLiteral("Telefon1")), 15)},
                {QStringLiteral("K_fax"), kes(a.metin(QStringLiteral("Faks")), 15)},
                {QStringLiteral("K_CepTel"), a.metin(QStringLiteral("CepTelefon"))},
                {QStringLiteral("K_EMail"), kes(a.metin(QStringLiteral("EMail")), 50)},
            });
        }
        const Satir e = k.bul(QStringLiteral("IsletmeEgitici"), QStringLiteral("IsletmeGuid"), guid);
        // First name and surname are joined with a blank and cut to 40 as one text.
        if (e.var())
            d.push_back({QStringLiteral("K_egitim_sorumlusu"),
                         kes(e.metin(QStringLiteral("EgiticiAdi")) + u' ' + e.metin(QStringLiteral("EgiticiSoyadi")), 40)});
        qint64 bankaId = 0;
        // The bank is searched by IsletmeGuid only in sources whose bank table has the IBAN
        // column.
        if (iban) {
            const Satir b = k.bul(QStringLiteral("IsletmeBanka"), QStringLiteral("IsletmeGuid"), guid);
            if (b.var()) {
                d.push_back({QStringLiteral("K_BankaIbanNo"), b.metin(QStringLiteral("IbanNo"))});
                const QString banka = k.bankaAdiBul(b.metin(QStringLiteral("BankaGuid")));
                if (!banka.isEmpty()) {
                    // A bank that cannot be added must not cost the workplace: the error is caught
                    // here and listed, and the row is still written with bank id 0.
                    try {
                        bankaId = bankaIdBulEkle(kurum, banka, TurkceBuyukHarf(b.metin(QStringLiteral("SubeAdi"))));
                    } catch (const db::Error& hata) {
                        atlananlar.push_back({QStringLiteral("Bankalar"), banka, QStringLiteral("Banka eklenemedi: ") + hata.message()});
                    }
                }
            }
        }
        // Always written, 0 standing for no bank.
        d.push_back({QStringLiteral("K_BankaID"), bankaId});
        if (h.ekle(QStringLiteral("isletme_Bilgisi"), ad, d, true))
            ++eklenen;
    }
    return eklenen;
}

// --- step 4: classes, definitions and students -----------------------------------------------

struct Sinif {
    QString kod;
    // Taken from SeviyeNo; from 4 on, the class passes its day code to its students.
    int seviye = 0;
    QString gunKodu;
};

// A student as the month pass needs him.
struct AktarilanOgrenci {
    // The source's key of the student. The later steps use it to find attendance and insurance
    // records, while numara finds the rows written to the year.
    QString guid;
    QString numara; // right-aligned in 10
    QString adi, soyadi, sinif, tcKimlikNo;
    // 1 when the source's SigortaSifirGun is above 0, else 0; handed to the insurance engine for
    // each month.
    quint8 surekliDevamsiz = 0;
};

struct FotografKopyasi {
    QString kaynak, hedef;
};

// Returns the code of the first rule whose letters and sign both occur in the text, or an empty
// text when none fits.
QString kanGrubuKoduIc(const QString& kan)
{
    struct Kural {
        const char* harf;
        QChar isaret;
        const char* kod;
    };
    // AB has to come before A and B, since the test looks for the letters anywhere: "AB Rh+" gives
    // 5 through the first rule, but would match A and give 1 if the order were turned round. "B
    // Rh-" passes the A rules and gives 4.
    static const Kural kKurallar[] = {{"AB", u'+', "5"}, {"AB", u'-', "6"}, {"A", u'+', "1"}, {"A", u'-', "2"},
                                      {"B", u'+', "3"},  {"B", u'-', "4"},  {"0", u'+', "7"}, {"0", u'-', "8"}};
    const QString buyuk = TurkceBuyukHarf(kan);
    for (const Kural& k : kKurallar)
        if (buyuk.contains(QLatin1String(k.harf)) && kan.contains(k.isaret))
            return QLatin1String(k.kod);
    return {};
}

// A plain file name: no separator, no "..", no control character.
bool duzDosyaAdi(const QString& ad)
{
    // Both the school code and the student's guid become part of a file path, so a name that could
    // point to another folder or drive is refused, and so is an empty one.
    if (ad.isEmpty() || ad.contains(u'/') || ad.contains(u'\\') || ad.contains(QStringLiteral("..")) ||
        ad.contains(u':'))
        return false;
    for (const QChar c : ad)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

// Day letter of a source attendance code; a null QChar for none.
QChar gunHarfi(const QString& kod)
{
    // The codes are compared exactly, letter case included. Several source codes share one letter,
    // so the original code cannot be worked out again from the stored day.
    if (kod == QLatin1String("D") || kod == QLatin1String("C"))
        return u'X';
    if (kod == QLatin1String("SY") || kod == QStringLiteral("ÖY"))
        return u'Y';
    if (kod == QLatin1String("S") || kod == QLatin1String("SV") || kod == QLatin1String("SH"))
        return u'R';
    if (kod == QStringLiteral("İ"))
        return QChar(0x130);
    if (kod == QLatin1String("F"))
        return u'F';
    // An unknown or empty code marks no day at all; devamKayitlari drops such a record.
    return {};
}

char16_t toplamHarfi(char16_t isletme, char16_t okul)
{
    // True when the letter of either place is in the set, so it does not matter which of the two
    // recorded the day.
    const auto biri = [&](std::u16string_view kume) {
        return kume.find(isletme) != kume.npos || kume.find(okul) != kume.npos;
    };
    // The order of the three tests is the ranking: X outranks R, and R outranks İ. A day with R at
    // the workplace and Y at school gives X. Letters in none of the sets, such as F, leave the
    // total blank.
    if (biri(u"YyXx"))
        return u'X';
    if (biri(u"Rr"))
        return u'R';
    if (biri(u"IİıiI"))
        return 0x130;
    return u' ';
}

class OgrenciAdimi {
public:
    OgrenciAdimi(Kaynak& k, db::Database& yil, Hedef& h, Konum& konum, AktarimSonucu& sonuc,
                 const QString& resimKlasoru, const AktarimIlerlemesi& ilerleme)
        : m_k(k), m_yil(yil), m_h(h), m_konum(konum), m_sonuc(sonuc), m_resimKlasoru(resimKlasoru),
          m_ilerleme(ilerleme)
    {
        // The year text holds both calendar years, the first four characters and the last four:
        // "2009-2010" gives 2009 and 2010.
        const QString ders = oturum().gDersYili;
        m_yil1 = ders.left(4).toInt();
        m_yil2 = ders.right(4).toInt();
        // Prepared once because each student needs twelve rows. Place 0 stays unused so that the
        // month is the index. September to December belong to the first year: in 2009-2010, month
        // 9 is 2009 and month 8 is 2010.
        for (int ay = 1; ay <= 12; ++ay) {
            m_ayKodlari[size_t(ay)] = QString::number(ay);
            m_ayAdlari[size_t(ay)] = AyAdi(ay);
            m_ayYillari[size_t(ay)] = QString::number(ay >= 9 ? m_yil1 : m_yil2);
        }
        // The source's photos, listed once: a name is found whatever its letter case.
        if (!m_resimKlasoru.isEmpty())
            for (const QFileInfo& f : QDir(m_resimKlasoru).entryInfoList(QDir::Files))
                m_resimler.insert(f.fileName().toLower(), f.absoluteFilePath());
    }

    // Results of the step, read by DigerProgramdanAktar after calistir(): the photos still to be
    // copied and the students for the insurance and reason steps.
    std::vector<FotografKopyasi> kopyalar;
    std::vector<AktarilanOgrenci> ogrenciler;

    void calistir()
    {
        m_konum.adim = QStringLiteral("Sınıflar ve öğrenciler");
        // Eleven tables are emptied before anything is filled. They must also appear in
        // BosaltilanTablolar, whose names the user is asked to agree to.
        for (const char* t : {"Siniflar", "Alanlar", "Dallar", "Semtler", "IsletmeGunleri", "OgrenciBilgisi",
                              "Ogrenci_Sayilari", "Ogrenci_Devamsizlik", "TblAtananKoord", "Alan_Dallari",
                              "Gelisim_Tablosu"})
            m_h.bosalt(QLatin1String(t));
        // From here on the rows are written with gecilebilir false: one refused class, field or
        // branch ends the migration.
        siniflar();
        for (const Satir& s : m_k.satirlar(QStringLiteral("Alanlar")))
            m_h.ekle(QStringLiteral("Alanlar"), s.metin(QStringLiteral("AlanAdi")),
                     {{QStringLiteral("Alan_Adi"), kes(s.metin(QStringLiteral("AlanAdi")), 100)}}, false);
        for (const Satir& s : m_k.satirlar(QStringLiteral("Dallar")))
            m_h.ekle(QStringLiteral("Dallar"), s.metin(QStringLiteral("DalAdi")),
                     {{QStringLiteral("Dal_Adi"), kes(s.metin(QStringLiteral("DalAdi")), 100)}}, false);
        // These two must run before the first student: ogrenci() takes the day code from
        // m_siniflar, and aylar() takes the absences from m_devam.
        gunDesenleri();
        devamKayitlari();
        // The groupings stay at their address while others are added, so the pointers hold for the
        // whole step and each student costs one hash lookup per detail table.
        for (size_t d = 0; d < kDetayTablolari.size(); ++d)
            m_detaylar[d] = &m_k.gruplar(QLatin1String(kDetayTablolari[d]), QStringLiteral("OgrenciGuid"));
        const bool sifirGun = m_k.alanVar(QStringLiteral("Ogrenciler"), QStringLiteral("SigortaSifirGun"));
        // Students come in the order of their source number, which also decides who keeps a number
        // that occurs twice: the one read first.
        for (const Satir& s : m_k.satirlar(QStringLiteral("Ogrenciler"), {}, {}, QStringLiteral("OgrenciNumarasi")))
            ogrenci(s, sifirGun);
    }

private:
    void siniflar()
    {
        for (const Satir& s : m_k.satirlar(QStringLiteral("Siniflar"))) {
            const int seviye = int(s.sayi(QStringLiteral("SeviyeNo")));
            // Level 4 is stored as "L4". Levels above 3 get insurance branch 7, the others 37.
            m_h.ekle(QStringLiteral("Siniflar"), s.metin(QStringLiteral("SinifKodu")),
                     {{QStringLiteral("Sinif_Kodu"), s.metin(QStringLiteral("SinifKodu"))},
                      {QStringLiteral("Sinif_Seviye"), QStringLiteral("L%1").arg(seviye)},
                      {QStringLiteral("Sinif_Sigorta_Kolu"), seviye > 3 ? 7 : 37}},
                     false);
        }
    }

    void gunDesenleri()
    {
        // One letter per day from Monday on, and letter case tells them apart: "P" is Monday and
        // "p" Thursday, "C" Friday and "c" Saturday. Comparing these codes without regard to case
        // would mix up days.
        static const std::array<const char*, 7> kHarfler{"P", "S", "Ç", "p", "C", "c", "x"};
        static const std::array<const char*, 7> kAdlar{"Pazartesi-", "Salı-",      "Çarşamba-", "Perşembe-",
                                                       "Cuma-",      "Cumartesi-", "Pazar-"};
        QSet<QString> eklenen;
        for (const Satir& s : m_k.satirlar(QStringLiteral("Siniflar"))) {
            QString kod, aciklama, detay;
            for (int d = 1; d <= 7; ++d) {
                const bool isletme = s.sayi(QStringLiteral("Gun0%1").arg(d)) == 1;
                // Builds three views of one week. Workplace days Monday and Wednesday give the
                // code "PÇ", the detail "1010000" and the text "Pazartesi-Çarşamba-".
                detay += isletme ? u'1' : u'0';
                if (isletme) {
                    kod += QString::fromUtf8(kHarfler[d - 1]);
                    aciklama += QString::fromUtf8(kAdlar[d - 1]);
                }
            }
            // Each class is remembered, including those without workplace days, before the two
            // skips below; otherwise students of a class with a repeated pattern would not find
            // it.
            m_siniflar.push_back({s.metin(QStringLiteral("SinifKodu")), int(s.sayi(QStringLiteral("SeviyeNo"))), kod});
            if (aciklama.isEmpty())
                continue;
            // Removes the hyphen after the last day; the text is known not to be empty here.
            aciklama.chop(1);
            // Classes often share a pattern, and the table holds one row for each pattern.
            if (eklenen.contains(kod))
                continue;
            eklenen.insert(kod);
            m_h.ekle(QStringLiteral("IsletmeGunleri"), kod,
                     {{QStringLiteral("IsletmeGunKodu"), kod},
                      {QStringLiteral("IsletmeGunAciklama"), aciklama},
                      {QStringLiteral("IsletmeGunDetay"), detay}},
                     false);
        }
    }

    QString yedekNumara()
    {
        // The counter is raised before use, so the first replacement is 990000001. Numbers already
        // given out are passed over, and the counter never goes back, so the search does not
        // repeat itself.
        QString n;
        do
            n = DevamsizlikAnahtarNo(QString::number(++m_yedekSayac));
        while (m_kullanilan.contains(n));
        return n;
    }

    void ogrenci(const Satir& s, bool sifirGun)
    {
        const QString guid = s.metin(QStringLiteral("OgrenciGuid"));
        const QString kaynakNo = s.metin(QStringLiteral("OgrenciNumarasi"));
        const QString kaynakAdi = s.metin(QStringLiteral("OgrenciAdi"));
        const QString kaynakSoyadi = s.metin(QStringLiteral("OgrenciSoyadi"));
        const QString tc = s.metin(QStringLiteral("KimlikNumarasi"));
        // The number read as a number ("0042" is 42, none is 0); one already written takes the
        // next replacement number.
        const QString okunanNo = SayiOlarakNumaraSifirli(kaynakNo);
        // The last ten digits are kept and brought to the key form used by the attendance rows, so
        // student and month rows carry the same text.
        QString numara = DevamsizlikAnahtarNo(okunanNo.right(10));
        if (m_kullanilan.contains(numara)) {
            // With "42" and "0042" in the source, both read as 42, the first student keeps 42 and
            // the second gets 990000001. The change is reported with name, old number and new
            // number.
            numara = yedekNumara();
            m_sonuc.yeniNumaralar.push_back({kaynakAdi, kaynakSoyadi, okunanNo, tc, numara});
        }
        // Replacement numbers are recorded too, so a later student whose own number equals one of
        // them is renumbered in turn.
        m_kullanilan.insert(numara);
        // Stored with their letters composed: the other program's file may hold "S" and a
        // combining cedilla, which the declaration files and the sorting know only as "Ş".
        const QString adi = kes(BilesikHarfler(kaynakAdi), 20);
        const QString soyadi = kes(BilesikHarfler(kaynakSoyadi), 20);
        // This text names the student in failures, in the list of left-out rows and in the
        // progress display.
        m_konum.satir = numara.trimmed() + u'-' + adi + u' ' + soyadi;
        if (m_ilerleme)
            m_ilerleme(m_konum.satir);

        const int cinsiyet = int(s.sayi(QStringLiteral("Cinsiyeti")));
        // The column is optional in the source; sifirGun was asked once for the table, and without
        // it the flag is 0.
        const quint8 surekli = sifirGun && s.sayi(QStringLiteral("SigortaSifirGun")) > 0 ? 1 : 0;
        // The source has one birth date; it fills both date columns of the student.
        const QString dogum = tarihMetni(s, QStringLiteral("DogumTarihi"));
        // Several columns are first set to an empty text here and given again further down when a
        // detail row exists. The later value wins when the list is reduced, so these entries are
        // the defaults and must stay in front.
        Degerler d{
            {QStringLiteral("Ogr_Numarasi"), numara},
            {QStringLiteral("Ogr_Adi"), adi},
            {QStringLiteral("ogr_Soyadi"), soyadi},
            {QStringLiteral("ogr_mernis"), tc},
            {QStringLiteral("ogr_dogum_tarihi"), dogum},
            {QStringLiteral("ogr_nufus_dogum_tarihi"), dogum},
            {QStringLiteral("ogr_cinsiyeti"), cinsiyet == 0 ? QStringLiteral("E") : QStringLiteral("K")},
            {QStringLiteral("ogr_nufus_cinsiyeti"), cinsiyet == 0 ? QStringLiteral("1") : QStringLiteral("2")},
            {QStringLiteral("Ogr_ise_baslama_durumu"),
             s.sayi(QStringLiteral("SigIlkTekrar")) == 0 ? QStringLiteral("İ") : QStringLiteral("T")},
            {QStringLiteral("check_ktr"), s.sayi(QStringLiteral("GSSBakilan")) == 0 ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("Ogr_SigortaYatmayacak"),
             s.sayi(QStringLiteral("SigortaYok")) == 1 ? QStringLiteral("E") : QStringLiteral("H")},
            {QStringLiteral("ogr_sigorta_giris_tarihi"), tarihMetni(s, QStringLiteral("SigortaGirisTarihi"))},
            {QStringLiteral("ogr_ssk_no"), kes(s.metin(QStringLiteral("SigortaSicilNumarasi")), 20)},
            {QStringLiteral("Ogr_SurekliDevamsiz"), surekli},
            {QStringLiteral("ogr_sinif"), QString()},
            {QStringLiteral("Ogr_Isletme_Gunleri"), QString()},
            {QStringLiteral("Ogr_CepTelAlanKodu"), QString()},
            {QStringLiteral("Ogr_TelAlanKodu"), QString()},
            {QStringLiteral("ogr_nufus_medeni_hali"), QStringLiteral("2")},
            {QStringLiteral("ogr_nufus_uyrugu"), QStringLiteral("0")},
            {QStringLiteral("ogr_calistigi_isyerinin_adi"), QString()},
            {QStringLiteral("ogr_calistigi_ise_giris_tarihi"), QString()},
            {QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), QString()},
            {QStringLiteral("Ogr_OKUL_SGK_BASLAMA_TARIHI"), tarihMetni(s, QStringLiteral("SigortaGirisTarihi"))},
            {QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI"), tarihMetni(s, QStringLiteral("SigortaBitisTarihi"))},
        };
        // Columns the source has nothing for are stored as empty texts, not left Null.
        for (const char* bos : {"ogr_yasi", "ogr_Dusunceler", "ogr_mezun_oldugu_okul", "Ogr_Mezuniyet_Tarihi",
                                "Ogr_VergiNo", "Ogr_Anne_Cep_Telefon", "Ogr_Baba_Cep_Telefon", "ogr_altbolum"})
            d.push_back({QLatin1String(bos), QString()});

        // Gives the student's first row in a detail table, or a row whose var() is false; the
        // blocks below run only when there is one.
        const auto detay = [&](Detay d) {
            const std::vector<Satir>* r = Kaynak::bulunan(*m_detaylar[d], guid);
            return r ? r->front() : Satir();
        };
        QString sinifKodu;
        if (const Satir r = detay(SinifSatiri); r.var()) {
            sinifKodu = r.metin(QStringLiteral("SinifKodu"));
            d.push_back({QStringLiteral("ogr_sinif"), kes(sinifKodu, 20)});
            // The day code comes from the first class with this code. Below level 4 nothing is
            // added and Ogr_IsletmeGunKodu stays unset.
            for (const Sinif& c : m_siniflar) {
                if (c.kod == sinifKodu) {
                    if (c.seviye >= 4)
                        d.push_back({QStringLiteral("Ogr_IsletmeGunKodu"), c.gunKodu});
                    break;
                }
            }
        }
        if (const Satir r = detay(AdresSatiri); r.var()) {
            const QString koy = r.metin(QStringLiteral("AdresKoy"));
            d.insert(d.end(), {
                {QStringLiteral("Ogr_Adresi1"), kes(r.metin(QStringLiteral("AdresBir")), 40)},
                {QStringLiteral("Ogr_Adresi2"), kes(r.metin(QStringLiteral("AdresIki")), 40)},
                {QStringLiteral("Ogr_ili"), kes(r.metin(QStringLiteral("AdresIl")), 20)},
                {QStringLiteral("Ogr_ilce"), r.metin(QStringLiteral("AdresIlce"))},
                {QStringLiteral("Ogr_Koy"), koy.isEmpty() ? r.metin(QStringLiteral("AdresBucak")) : koy},
                {QStringLiteral("Ogr_Bulvar"), kes(r.metin(QStringLiteral("AdresBulvar")), 50)},
                {QStringLiteral("Ogr_Sokak"), kes(r.metin(QStringLiteral("AdresSokak")), 50)},
                {QStringLiteral("Ogr_Cadde"), kes(r.metin(QStringLiteral("AdresCadde")), 50)},
                {QStringLiteral("Ogr_DisKapi"), kes(r.metin(QStringLiteral("AdresDisKapiNo1")), 10)},
                {QStringLiteral("Ogr_icKapi"), kes(r.metin(QStringLiteral("AdresIcKapiNo")), 10)},
                {QStringLiteral("Ogr_PostaKodu"), kes(r.metin(QStringLiteral("AdresPostaKodu")), 10)},
                {QStringLiteral("Ogr_CepTel"), r.metin(QStringLiteral("CepTelefon"))},
                {QStringLiteral("Ogr_Telefon"), kes(r.metin(QStringLiteral("Telefon1")), 15)},
                {QStringLiteral("Ogr_EPosta"), kes(r.metin(QStringLiteral("EMail")), 50)},
            });
        }
        QString din;
        if (const Satir r = detay(NufusSatiri); r.var()) {
            din = r.metin(QStringLiteral("Dini"));
            // Converted by hand because the day is taken from the detail row; an invalid one gives
            // an empty text.
            const QDate verilis = tarih(r, QStringLiteral("VerilisTarihi"));
            d.insert(d.end(), {
                {QStringLiteral("ogr_nufus_cuzdanseri_no"), r.metin(QStringLiteral("SeriHarf")) + r.metin(QStringLiteral("SeriSayi"))},
                {QStringLiteral("Ogr_Nufus_Baba_Adi"), kes(r.metin(QStringLiteral("BabaAdi")), 20)},
                {QStringLiteral("Ogr_Baba_Soyadi"), kes(r.metin(QStringLiteral("BabaSoyadi")), 20)},
                {QStringLiteral("ogr_nufus_ana_adi"), kes(r.metin(QStringLiteral("AnneAdi")), 20)},
                {QStringLiteral("Ogr_Anne_Soyadi"), kes(r.metin(QStringLiteral("AnneSoyadi")), 20)},
                {QStringLiteral("ogr_nufus_dogum_yeri"), kes(r.metin(QStringLiteral("DogumYeri")), 20)},
                {QStringLiteral("ogr_nufus_kangrubu"), kanGrubuKoduIc(r.metin(QStringLiteral("KanGrubu")))},
                {QStringLiteral("ogr_nufus_ili"), kes(r.metin(QStringLiteral("NufusIli")), 20)},
                {QStringLiteral("ogr_nufus_ilcesi"), kes(r.metin(QStringLiteral("NufusIlcesi")), 20)},
                {QStringLiteral("ogr_nufus_mahalle_koy"), kes(r.metin(QStringLiteral("NufusMahalleKoy")), 20)},
                {QStringLiteral("ogr_nufus_cilt_no"), r.metin(QStringLiteral("NufusCiltNo"))},
                {QStringLiteral("ogr_nufus_sayfa"), kes(r.metin(QStringLiteral("NufusAileSiraNo")), 20)},
                {QStringLiteral("ogr_nufus_hane"), r.metin(QStringLiteral("NufusSiraNo"))},
                {QStringLiteral("ogr_nufus_verildigi_nufus"), kes(r.metin(QStringLiteral("VerildigiYer")), 20)},
                {QStringLiteral("ogr_nufus_verilis_nedeni"), kes(r.metin(QStringLiteral("VerilisNedeni")), 20)},
                {QStringLiteral("ogr_nufus_kayit_no"), r.metin(QStringLiteral("NufusKayitNo"))},
                {QStringLiteral("ogr_nufus_verilis_tarihi"),
                 verilis.isValid() ? verilis.toString(QStringLiteral("ddMMyyyy")) : QString()},
                {QStringLiteral("Ogr_Ilk_Soyadi"), kes(BilesikHarfler(r.metin(QStringLiteral("IlkSoyadi"))), 20)},
            });
        }
        // Stands outside the block, so a student without an identity row also gets a code: the
        // empty text leads to "1".
        d.push_back({QStringLiteral("ogr_nufus_dini"), DinKodu(din)});
        if (const Satir r = detay(VeliSatiri); r.var()) {
            d.insert(d.end(), {
                {QStringLiteral("ogr_veli_adi"), kes(r.metin(QStringLiteral("VeliAdi")), 20)},
                {QStringLiteral("Ogr_Veli_Soyadi"), kes(r.metin(QStringLiteral("VeliSoyadi")), 20)},
                {QStringLiteral("ogr_veli_yakinlik"), r.metin(QStringLiteral("VeliYakin"))},
                {QStringLiteral("ogr_veli_adresi1"), kes(r.metin(QStringLiteral("VeliAdresBir")), 40)},
                {QStringLiteral("ogr_veli_adresi2"), kes(r.metin(QStringLiteral("VeliAdresIki")), 40)},
                {QStringLiteral("ogr_veli_ev_tel"), kes(r.metin(QStringLiteral("VeliTelefon1")), 15)},
                {QStringLiteral("ogr_veli_is_tel"), kes(r.metin(QStringLiteral("VeliTelefon2")), 15)},
                {QStringLiteral("Ogr_Veli_CepTelefon"), r.metin(QStringLiteral("VeliCepTelefon"))},
                {QStringLiteral("Ogr_VeliEmail"), kes(r.metin(QStringLiteral("VeliEMail")), 50)},
            });
        }
        if (const Satir r = detay(IsletmeSatiri); r.var()) {
            // Replaces the three empty defaults set above with the current workplace and its two
            // dates.
            d.insert(d.end(), {
                {QStringLiteral("ogr_calistigi_isyerinin_adi"), m_k.isletmeAdiBul(r.metin(QStringLiteral("IsletmeGuid")))},
                {QStringLiteral("ogr_calistigi_ise_giris_tarihi"), tarihMetni(r, QStringLiteral("GirisTarihi"))},
                {QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), tarihMetni(r, QStringLiteral("BitisTarihi"))},
            });
        }
        if (const Satir r = detay(AlanSatiri); r.var())
            d.push_back({QStringLiteral("ogr_bolum_adi"), m_k.alanAdiBul(r.metin(QStringLiteral("AlanGuid")))});
        if (const Satir r = detay(DalSatiri); r.var())
            d.push_back({QStringLiteral("ogr_dali"), m_k.dalAdiBul(r.metin(QStringLiteral("DalGuid")))});
        if (const Satir r = detay(OgretmenSatiri); r.var())
            d.push_back({QStringLiteral("ogr_koordinator_ogretmen"),
                         m_k.ogretmenAdSoyadBul(r.metin(QStringLiteral("OgretmenGuid")))});

        // Later values of a column win, as the row's fields were set one after another; a column
        // the year's table lacks is left out here as the insert would leave it.
        Degerler tekil;
        // Maps a column's position in the table to its place in `tekil`, -1 for not yet present.
        // It grows to the highest position seen.
        std::vector<int> yer;
        for (auto& [alan, deger] : d) {
            // The position is found without regard to letter case, so two spellings of one column
            // count as the same.
            const int sira = m_h.sutunSirasi(QStringLiteral("OgrenciBilgisi"), alan);
            if (sira < 0)
                continue;
            if (size_t(sira) >= yer.size())
                yer.resize(size_t(sira) + 1, -1);
            // The first mention fixes the place and later ones replace the value: ogr_sinif comes
            // as "" and then as "11A", and one entry with "11A" remains. Without this the INSERT
            // would name the column twice.
            if (yer[size_t(sira)] < 0) {
                yer[size_t(sira)] = int(tekil.size());
                tekil.push_back({alan, deger});
            } else {
                tekil[size_t(yer[size_t(sira)])].second = deger;
            }
        }
        fotograf(guid, tc, numara);
        // Not skippable: a student who cannot be stored ends the migration, since month rows
        // without a student would be left otherwise.
        m_h.ekle(QStringLiteral("OgrenciBilgisi"), m_konum.satir, tekil, false);
        ++m_sonuc.ogrenci;
        // The list entry must exist before aylar() is called, which gets a reference to it;
        // aylar() adds nothing to the list, so the reference holds.
        ogrenciler.push_back({guid, numara, adi, soyadi, kes(sinifKodu, 20), tc, surekli});
        aylar(ogrenciler.back());
    }

    void fotograf(const QString& guid, const QString& tc, const QString& numara)
    {
        // The guid is about to be used as a file name, so it has to be a plain one; otherwise the
        // student has no photo.
        if (!duzDosyaAdi(guid))
            return;
        // The index holds lower-case names, so the guid is lowered as well; a file "AB12.JPG" is
        // found for the guid "ab12".
        const QString kaynak = m_resimler.value(guid.toLower() + QStringLiteral(".jpg"));
        if (kaynak.isEmpty())
            return;
        if (tc.isEmpty())
            return; // a student without an identity number gets no photo
        // The identity number becomes the name of the copy. One that is not made of digits is
        // refused and listed, while a student who simply has no photo was already passed over
        // silently.
        if (!FotografAdiGecerli(tc)) {
            m_sonuc.atlananlar.push_back({QStringLiteral("Öğrenci resmi"), numara.trimmed() + u' ' + tc,
                                          QStringLiteral("T.C. kimlik numarası dosya adı olamaz; resim aktarılmadı.")});
            return;
        }
        // canRead looks at the kind of the file, not at the whole picture, which keeps the check
        // quick for many students.
        QImageReader okuyucu(kaynak);
        if (!okuyucu.canRead()) {
            m_sonuc.atlananlar.push_back({QStringLiteral("Öğrenci resmi"), numara.trimmed() + u' ' + tc,
                                          QStringLiteral("Resim okunamadı; aktarılmadı.")});
            return;
        }
        // Only noted here. The copy waits until the database work has been committed, so a failed
        // run leaves the photo folder untouched.
        kopyalar.push_back({kaynak, tc + QStringLiteral(".JPG")});
    }

    // The source's attendance records that mark a day of the school year, by student, in the
    // table's order: read once, each taken as its day, letter and kind as it is read.
    void devamKayitlari()
    {
        // Without the key column no record can be tied to a student; all of them then get blank
        // months.
        if (!m_k.alanVar(QStringLiteral("OgrenciDevam"), QStringLiteral("OgrenciGuid")))
            return;
        m_konum.tablo = QStringLiteral("OgrenciDevam");
        m_konum.satir.clear();
        // The school year runs from 1 September to 31 August, both days included. The bounds also
        // make the month alone enough later: each month occurs once between them.
        const QDate bas(m_yil1, 9, 1);
        const QDate son(m_yil2, 8, 31);
        m_k.her(QStringLiteral("OgrenciDevam"), [&](const Satir& r) {
            const QDate t = r.tarih(QStringLiteral("DevamTarih"));
            if (!t.isValid() || t < bas || t > son)
                return;
            // Translated while reading, so only four small values are kept for each record instead
            // of the row.
            const QChar harf = gunHarfi(r.metin(QStringLiteral("DevamKodu")));
            if (harf.isNull())
                return;
            const bool okulKaydi = r.metin(QStringLiteral("DevamOkulIsletme")) == QLatin1String("0");
            // Appended in reading order, on which aylar() relies when two records fall on the same
            // day.
            m_devam[r.metin(QStringLiteral("OgrenciGuid"))].push_back(
                {quint8(t.month()), quint8(t.day()), harf.unicode(), okulKaydi});
        });
    }

    // Writes the student's twelve month rows, also for months without an absence, so that the
    // later UPDATE of the reasons finds a row to change.
    void aylar(const AktarilanOgrenci& o)
    {
        using Gunler = std::array<char16_t, kDevamGunSayisi>;
        // One text per month and place, with index 0 unused. Each character is a day: place 0 is
        // the 1st and place 30 the 31st.
        std::array<Gunler, 13> isletme, okul;
        Gunler bos;
        bos.fill(u' ');
        isletme.fill(bos);
        okul.fill(bos);
        // In the table's order: of two records of one kind and day the later one stays, as
        // ordering them by kind and date would leave it.
        if (const auto it = m_devam.constFind(o.guid.trimmed()); it != m_devam.cend())
            for (const DevamKaydi& r : *it)
                (r.okul ? okul : isletme)[r.ay][r.gun - 1] = r.harf;
        // QChar has the size and layout of char16_t, so the array can be read as text; the QString
        // made from it holds its own copy.
        const auto metin = [](const Gunler& g) { return QString(reinterpret_cast<const QChar*>(g.data()), qsizetype(g.size())); };
        for (int ay = 1; ay <= 12; ++ay) {
            const size_t a = size_t(ay);
            Gunler toplam;
            // The total is worked out day by day from the two places: R at the workplace and a
            // blank at school give R.
            for (size_t g = 0; g < toplam.size(); ++g)
                toplam[g] = toplamHarfi(isletme[a][g], okul[a][g]);
            // Set in each round, because oncekiIsyerleri() lets Hedef::ekle change the table name
            // after the first month.
            m_konum.tablo = QStringLiteral("Ogrenci_Devamsizlik");
            m_yil.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_OgrNo, D_Ogr_Adi, D_Ogr_Soyadi, D_Ay_Kod, "
                                         "D_Ay_Adi, D_Yil, D_isletme_devamsizlik, D_okul_devamsizlik, "
                                         "D_toplam_devamsizlik) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {o.numara, o.adi, o.soyadi, m_ayKodlari[a], m_ayAdlari[a], m_ayYillari[a],
                           metin(isletme[a]), metin(okul[a]), metin(toplam)});
            // Tied to one month so that it runs once for each student and not twelve times.
            if (ay == 1)
                oncekiIsyerleri(o);
        }
    }

    void oncekiIsyerleri(const AktarilanOgrenci& o)
    {
        // Earlier workplaces come in the order of their end date.
        for (const Satir& r : m_k.hepsi(QStringLiteral("OgrenciEskiIsletme"), QStringLiteral("OgrenciGuid"), o.guid,
                                        QStringLiteral("BitisTarihi"))) {
            const QString ad = m_k.isletmeAdiBul(r.metin(QStringLiteral("IsletmeGuid")));
            const QString giris = yilAyGun(r, QStringLiteral("GirisTarihi"));
            // This table is not emptied by the migration, so a repeated run has to recognise its
            // own rows. IS also matches two Nulls, which "=" would not.
            const QVariant var = m_yil.scalar(
                QStringLiteral("SELECT count(*) FROM Ogrenci_OncekiIsyerleri WHERE TC_KIMLIK_NO IS ? AND "
                               "ISLETME_ADI IS ? AND ISE_GIRIS_TARIHI IS ?"),
                {o.tcKimlikNo, ad, giris});
            if (var.toInt() > 0)
                continue; // already held: taken over once
            // The one skippable insert of the student step: a former workplace that cannot be
            // stored is listed and the student stays.
            m_h.ekle(QStringLiteral("Ogrenci_OncekiIsyerleri"), m_konum.satir + QStringLiteral(" / ") + ad,
                     {{QStringLiteral("OGRENCI_NUMARASI"), o.numara},
                      {QStringLiteral("TC_KIMLIK_NO"), o.tcKimlikNo},
                      {QStringLiteral("ISLETME_ADI"), ad},
                      {QStringLiteral("ISE_GIRIS_TARIHI"), giris},
                      {QStringLiteral("ISTEN_CIKIS_TARIHI"), yilAyGun(r, QStringLiteral("BitisTarihi"))}},
                     true);
        }
    }

    Kaynak& m_k;
    db::Database& m_yil;
    Hedef& m_h;
    Konum& m_konum;
    AktarimSonucu& m_sonuc;
    QString m_resimKlasoru;
    // Held as a reference, so the caller's callback has to live as long as this object.
    const AktarimIlerlemesi& m_ilerleme;
    int m_yil1 = 0;
    int m_yil2 = 0;
    std::vector<Sinif> m_siniflar;
    // Kept small on purpose of size alone: month, day, letter and place are all that aylar() needs
    // of an attendance record.
    struct DevamKaydi {
        quint8 ay = 0;
        quint8 gun = 0;
        char16_t harf = 0;
        bool okul = false; // a school record ("0"), else the workplace's
    };
    // The month rows' month code, name and calendar year, by month.
    std::array<QString, 13> m_ayKodlari, m_ayAdlari, m_ayYillari;
    QHash<QString, std::vector<DevamKaydi>> m_devam;
    // The student's detail tables by their key, taken once for every student.
    enum Detay { SinifSatiri, AdresSatiri, NufusSatiri, VeliSatiri, IsletmeSatiri, AlanSatiri, DalSatiri, OgretmenSatiri };
    // The names stand in the order of the Detay values, which index m_detaylar. A table added or
    // moved here needs the same change in the enum and in the count.
    static constexpr std::array<const char*, 8> kDetayTablolari{
        "OgrenciSinif", "OgrenciAdres", "OgrenciNufus", "OgrenciVeli",
        "OgrenciIsletme", "OgrenciAlan", "OgrenciDal", "OgrenciOgretmen"};
    std::array<const Kaynak::Gruplar*, kDetayTablolari.size()> m_detaylar{};
    QHash<QString, QString> m_resimler;
    // The numbers given out so far in their ten-character form, original and replacement alike.
    QSet<QString> m_kullanilan;
    qint64 m_yedekSayac = 990000000;
};

// --- months: insurance rows and the source's reasons -----------------------------------------

// Runs the insurance-day engine over the imported students for every month of the twelve that
// the month table has and that is not locked, the working month set to it for the run. Each
// month's lock is read from the year database inside the migration's transaction: a month another
// clerk locked since the month table was loaded is left as a locked one is, and named.
void sigortaAylari(db::Database& yilDb, const std::vector<AktarilanOgrenci>& ogrenciler, Konum& konum,
                   AktarimSonucu& sonuc)
{
    // The engine reads the working month from the session, so this function changes the real
    // session; DigerProgramdanAktar puts the old month back whether the run succeeds or fails.
    OturumBilgisi& o = oturum();
    const int yil1 = o.gDersYili.left(4).toInt();
    const int yil2 = o.gDersYili.right(4).toInt();
    SigortaHesabi& h = sigortaHesabi();
    konum.adim = QStringLiteral("Sigorta günleri");
    konum.tablo = QStringLiteral("Ogrenci_SGK");
    for (int ay = 1; ay <= 12; ++ay) {
        // September to December take the first year, the other months the second, the same split
        // as in the month rows.
        const int yil = ay >= 9 ? yil1 : yil2;
        // A month the month table lacks, or one that is locked in it, is passed over without a
        // notice; only a lock by someone else is reported below.
        if (!AyTablodaVarMi(yil, qint16(ay)) || AyKilitliMi(AsgariUcretSiraBul(yil, qint16(ay))))
            continue;
        if (AyBaskasincaKilitlendi(yilDb, yil, qint16(ay))) {
            sonuc.atlananlar.push_back({QStringLiteral("Ogrenci_SGK"), QString::number(yil) + u' ' + AyAdi(ay),
                                        AyBaskasincaKilitlendiMesaji(yil, qint16(ay))});
            continue;
        }
        // Year, month and the month's place in the table are set together before the settings are
        // read again, so that settings and engine refer to the same month.
        o.gIslemYili = yil;
        o.gIslemAyi = ay;
        o.gIslemAySirasi = AsgariUcretSiraBul(yil, qint16(ay));
        SGKAyarlariniOku(QString());
        const QString ayMetni = QString::number(ay);
        const QString yilMetni = QString::number(yil);
        for (const AktarilanOgrenci& g : ogrenciler) {
            // Without an identity number no insurance days are worked out for the student, who
            // still has the attendance rows.
            if (g.tcKimlikNo.isEmpty())
                continue;
            // The row is named only when something is reported of it.
            const auto satiriAdlandir = [&] {
                konum.satir = g.numara.trimmed() + u'-' + g.adi + u' ' + g.soyadi + QStringLiteral(" / ") + AyAdi(ay);
            };
            // The engine takes its input from this shared object instead of parameters. Each field
            // is therefore set anew for each student, as a value left from the one before would be
            // used for the next.
            h.gBordroHesabi = false;
            h.gHesapAy = ayMetni;
            h.gHesapYil = yilMetni;
            h.gHesapOgrNo = g.numara;
            h.gHesapOgrAdi = g.adi;
            h.gHesapOgrSoyadi = g.soyadi;
            h.gHesapOgrSinif = g.sinif;
            h.gHesapTcKimlikNo = g.tcKimlikNo;
            h.gHesapSurekliDevamsiz = g.surekliDevamsiz;
            SGKOgrenciAySonucu r;
            try {
                r = OgrenciAyiniHesapla();
            } catch (...) {
                // Any exception passes through unchanged; the row is only named first, so the
                // message built further up shows the student and month at fault and not the last
                // row written.
                satiriAdlandir();
                throw;
            }
            if (!r.kayitHatalari.empty())
                satiriAdlandir();
            for (const SGKKayitHatasi& e : r.kayitHatalari) {
                // Two kinds of error come back with the result. One marked reddedildi is listed
                // with the workplace's name and the run goes on; any other ends the migration and
                // rolls it back.
                if (!e.reddedildi)
                    throw AktarimHatasi{konum, e.mesaj};
                sonuc.atlananlar.push_back({QStringLiteral("Ogrenci_SGK"), konum.satir + QStringLiteral(" / ") + e.isletmeAdi, e.mesaj});
            }
        }
    }
}

QString ikiHane(const QVariant& v)
{
    // Pads with a zero to two digits: 7 gives "07" and 12 gives "12". Decimals are cut off by the
    // conversion.
    return QStringLiteral("%1").arg(qint64(NullToZero(v)), 2, 10, QLatin1Char('0'));
}

void nedenler(Kaynak& k, db::Database& yil, const std::vector<AktarilanOgrenci>& ogrenciler, Konum& konum)
{
    konum.adim = QStringLiteral("Aylık eksik gün ve çıkış nedenleri");
    konum.tablo = QStringLiteral("Ogrenci_Devamsizlik");
    // Kept as texts, since D_Yil and the trimmed YilKodu are compared as texts.
    const QString ders = oturum().gDersYili;
    const QString yil1 = ders.left(4);
    const QString yil2 = ders.right(4);
    for (const AktarilanOgrenci& g : ogrenciler) {
        // Names the student for a failure of the update below.
        konum.satir = g.numara.trimmed() + u'-' + g.adi + u' ' + g.soyadi;
        for (const Satir& r : k.hepsi(QStringLiteral("OgrenciSigorta"), QStringLiteral("OgrenciGuid"), g.guid)) {
            // The month has to be 1 to 12; a record with another number belongs to no month row.
            const int ay = int(r.sayi(QStringLiteral("AyKodu")));
            if (ay < 1 || ay > 12)
                continue;
            const QString dYil = ay >= 9 ? yil1 : yil2;
            // A record counts only for the calendar year its month has in this school year: in
            // 2009-2010 a record of month 10 must carry 2009, and one of month 3 must carry 2010.
            if (r.metin(QStringLiteral("YilKodu")) != dYil)
                continue;
            // The row is found by the number given in this run, which may be a replacement, not by
            // the source's number. When the source has two records for one month, the later one
            // overwrites the first.
            yil.execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_EKSIK_GUN_NEDENI = ?, D_ISTEN_CIKIS_NEDENI = ? "
                                       "WHERE D_OgrNo = ? AND D_Ay_Kod = ? AND D_Yil = ?"),
                        {ikiHane(r.deger(QStringLiteral("AyIciEksikNedeni"))),
                         ikiHane(r.deger(QStringLiteral("AyIciCikisNedeni"))), g.numara, QString::number(ay), dYil});
        }
    }
}

bool donemTarihleriVar(db::Database& yil)
{
    const auto r = yil.rows(QStringLiteral("SELECT SB_Donem_Baslama_Tarihi, SB_Donem_Bitis_Tarihi FROM SABIT_BILGILER "
                                           "WHERE SB_Okul_Kodu = ? LIMIT 1"),
                            {oturum().gOkulNo.toInt()});
    // All three are needed: the settings row of this school, a start date and an end date.
    // Otherwise the caller leaves out the insurance step.
    return !r.empty() && NullToZero(r.front().value(0)) != 0 && NullToZero(r.front().value(1)) != 0;
}

// Makes the year's photo folder and copies the staged photos in: an earlier file of the name
// is replaced. Failures are listed.
int fotograflariTasi(const std::vector<FotografKopyasi>& kopyalar, const QString& hedefKlasor,
                     std::vector<AtlananKayit>& atlananlar)
{
    int tasinan = 0;
    // Without a target folder nothing is copied and nothing is listed.
    if (hedefKlasor.isEmpty())
        return 0;
    QDir().mkpath(hedefKlasor);
    for (const FotografKopyasi& k : kopyalar) {
        // The target is looked up without regard to letter case, so an existing "123.jpg" is
        // replaced by the photo "123.JPG" instead of lying next to it. One failed copy does not
        // stop the others.
        if (DosyaKopyalaYerineKoy(k.kaynak, DosyaYoluHarfDuyarsiz(hedefKlasor, k.hedef), true)) {
            ++tasinan;
        } else {
            atlananlar.push_back({QStringLiteral("Öğrenci resmi"), k.hedef, QStringLiteral("Resim kopyalanamadı.")});
        }
    }
    return tasinan;
}

} // namespace

// --- source folder ---------------------------------------------------------------------------

QString SabitDosyasi(const QString& klasor)
{
    // A blank folder must not be searched, as the file name alone would then be looked for in the
    // current directory.
    if (klasor.trimmed().isEmpty())
        return {};
    const QString yol = DosyaYoluHarfDuyarsiz(klasor, QStringLiteral("SABIT.MDB"));
    // Empty unless it is a file; a folder of that name does not count.
    return QFileInfo(yol).isFile() ? yol : QString();
}

QString DigerOkul::metin() const
{
    // The text of a school in the form "code name", joined with one blank.
    return kod + u' ' + ad;
}

std::vector<DigerOkul> DigerProgramOkullari(const QString& klasor, const QString& dersYili)
{
    std::vector<DigerOkul> okullar;
    const QString dosya = SabitDosyasi(klasor);
    // No settings file in the folder means no schools, not an error. Errors of the Jet reader are
    // not caught here and reach the caller.
    if (dosya.isEmpty())
        return okullar;
    jet::JetKaynagi jet(dosya);
    db::Database& db = jet.yukle({QStringLiteral("DersYillari"), QStringLiteral("Kurumlar")});
    // Both tables are needed, one for the year and one for the name, so a file lacking either
    // gives an empty list.
    if (!db.tableExists(QStringLiteral("DersYillari")) || !db.tableExists(QStringLiteral("Kurumlar")))
        return okullar;
    // Lists the schools that have the wanted year and are known in Kurumlar. The inner query takes
    // the first name for the code, so a code entered twice there does not double the school.
    for (const QVariantList& r :
         db.rows(QStringLiteral("SELECT d.KurumKodu, (SELECT k.KurumAdi FROM Kurumlar k WHERE k.KurumKodu = d.KurumKodu "
                                "ORDER BY k.rowid LIMIT 1) FROM DersYillari d WHERE d.DersYili = ? AND EXISTS "
                                "(SELECT 1 FROM Kurumlar k WHERE k.KurumKodu = d.KurumKodu) ORDER BY d.KurumKodu, d.rowid"),
                 {dersYili}))
        okullar.push_back({NullTrim(r.value(0)), NullTrim(r.value(1))});
    return okullar;
}

namespace {
QString yilEki(const QString& dersYili)
{
    // Takes the last two digits of both years: "2009-2010" gives "09" and "10", together "0910".
    // It relies on one separator between two four-digit years.
    return dersYili.mid(2, 2) + dersYili.mid(7, 2);
}
} // namespace

QString KaynakYilDosyasi(const QString& klasor, const QString& okulKodu, const QString& dersYili)
{
    // School code 123456 in 2009-2010 leads to "D1234560910.MDB", found whatever its letter case
    // on disk.
    return DosyaYoluHarfDuyarsiz(klasor, QStringLiteral("D") + okulKodu + yilEki(dersYili) + QStringLiteral(".MDB"));
}

QString KaynakResimKlasoru(const QString& klasor, const QString& okulKodu, const QString& dersYili)
{
    // The same name as the year file with R in front and no extension, since it is a folder.
    return DosyaYoluHarfDuyarsiz(klasor, QStringLiteral("R") + okulKodu + yilEki(dersYili));
}

QStringList BosaltilanTablolar()
{
    // These are the tables that the steps pass to Hedef::bosalt. The list is shown to the user and
    // does not drive the deleting, so the two have to be changed together.
    return {QStringLiteral("SABIT_BILGILER"),  QStringLiteral("KoordinatorBilgisi"),
            QStringLiteral("OgretmenHaftalikZaman"), QStringLiteral("Koord_GorevGiris_Cizelgesi"),
            QStringLiteral("EvrakTakibi"),     QStringLiteral("isletme_Bilgisi"),
            QStringLiteral("Siniflar"),        QStringLiteral("Alanlar"),
            QStringLiteral("Dallar"),          QStringLiteral("Semtler"),
            QStringLiteral("IsletmeGunleri"),  QStringLiteral("OgrenciBilgisi"),
            QStringLiteral("Ogrenci_Sayilari"), QStringLiteral("Ogrenci_Devamsizlik"),
            QStringLiteral("TblAtananKoord"),  QStringLiteral("Alan_Dallari"),
            QStringLiteral("Gelisim_Tablosu")};
}

QString AktarimSorusu(const QString& okulMetni, const QString& dersYili)
{
    // The three texts go in with one arg call, so a percent sign in the school's name is left
    // alone.
    return QStringLiteral("%1 okulunun %2 ders yılı bilgileri diğer programdan aktarılacaktır.\n\n"
                          "Bu ders yılının aşağıdaki tablolarındaki bütün kayıtlar silinip yeniden "
                          "doldurulacaktır:\n%3\n\nDevam etmek istiyor musunuz?")
        .arg(okulMetni.trimmed(), dersYili, BosaltilanTablolar().join(QStringLiteral(", ")));
}

QString KanGrubuKodu(const QString& kanGrubu)
{
    return kanGrubuKoduIc(kanGrubu);
}

QString DinKodu(const QString& din)
{
    // Each name is accepted with dotted and with plain capital I, as the source may hold either.
    // Everything else, the empty text included, gives "1".
    const QString b = TurkceBuyukHarf(din.trimmed());
    if (b == QStringLiteral("MUSEVİ") || b == QStringLiteral("MUSEVI"))
        return QStringLiteral("3");
    if (b == QStringLiteral("HRİSTİYAN") || b == QStringLiteral("HRISTIYAN"))
        return QStringLiteral("2");
    return QStringLiteral("1");
}

bool FotografAdiGecerli(const QString& tcKimlikNo)
{
    if (tcKimlikNo.isEmpty())
        return false;
    // Tests for the digits 0 to 9 themselves; digits of other scripts, which QChar::isDigit would
    // accept, are refused. The length is not looked at.
    for (const QChar c : tcKimlikNo)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

AktarimSonucu DigerProgramdanAktar(const QString& klasor, const QString& okulKodu,
                                   const AktarimIlerlemesi& ilerleme)
{
    AktarimSonucu sonuc;
    // The checks up to the opening of the source fill `red` and return before any table is
    // touched; from the transactions on, a failure fills `hata` instead.
    if (!oturum().gYazmaHakki) {
        sonuc.red = YazmaYetkisiYokMesaji();
        return sonuc;
    }
    const QString dersYili = oturum().gDersYili;
    // The code comes from the source's school list: it must not lead out of the folder.
    if (!duzDosyaAdi(okulKodu)) {
        // The refused code is quoted in the message, so that an empty one can be seen too.
        sonuc.red = QStringLiteral("\"%1\" okul kodu geçersiz.").arg(okulKodu);
        return sonuc;
    }
    const QString dosya = KaynakYilDosyasi(klasor, okulKodu, dersYili);
    // Checked before the Jet reader is started, which gives a plain message with the path in the
    // system's own spelling.
    if (!QFileInfo(dosya).isFile()) {
        sonuc.red = QStringLiteral("%1 bulunamadı.").arg(QDir::toNativeSeparators(dosya));
        return sonuc;
    }
    // Declared outside the try block so that the opened source outlives it; only the opening is
    // guarded by the handler for reader errors.
    std::optional<Kaynak> kaynak;
    try {
        kaynak.emplace(dosya);
    } catch (const jet::JetHatasi& h) {
        sonuc.red = h.mesaj();
        return sonuc;
    }

    db::Database& yil = ogrenciDb();
    db::Database& kurum = kurumDb();
    const QString resimKlasoru = KaynakResimKlasoru(klasor, okulKodu, dersYili);
    // Copies of the settings and the session, taken before a step can change them. The insurance
    // step alters both while it goes through the months.
    const KurumAyarlari ayarlar = kurumAyarlari();
    const OturumBilgisi eskiOturum = oturum();
    const auto oturumuGeriAl = [&] {
        OturumBilgisi& o = oturum();
        // Only the working month is put back, not the whole session, while the institution
        // settings are restored entirely.
        o.gIslemYili = eskiOturum.gIslemYili;
        o.gIslemAyi = eskiOturum.gIslemAyi;
        o.gIslemAySirasi = eskiOturum.gIslemAySirasi;
        kurumAyarlari() = ayarlar;
    };

    // Everything was rolled back: nothing of the run is reported but the failure.
    const auto basarisiz = [&](const AktarimHatasi& h) {
        oturumuGeriAl();
        // A new result is made because the counts, new numbers and left-out rows gathered so far
        // describe work that no longer exists.
        AktarimSonucu r;
        r.hata = QStringLiteral("Aktarım yapılamadı; bu ders yılının bilgileri olduğu gibi bırakıldı.\n\n"
                                "Adım: %1\nTablo: %2\nKayıt: %3\nNeden: %4")
                     .arg(h.konum.adim, h.konum.tablo, h.konum.satir, h.neden);
        return r;
    };

    // Stands outside the try block, since the handlers need the last position after the steps have
    // been unwound.
    Konum konum;
    std::vector<FotografKopyasi> kopyalar;
    try {
        // Two databases take part, the institution's for new banks and the year's for the rest.
        // Leaving the block by an exception ends both without a commit.
        db::Transaction bankalar(kurum);
        db::Transaction islem(yil);
        // Shares the list of the result and the position, so what it leaves out appears in the
        // result without further steps.
        Hedef hedef(yil, sonuc.atlananlar, konum);

        konum.adim = QStringLiteral("Okul ayarları");
        sabitBilgileriAktar(*kaynak, yil, hedef);
        konum.adim = QStringLiteral("Öğretmenler ve görevleri");
        sonuc.ogretmen = ogretmenBilgileriAktar(*kaynak, hedef);
        konum.adim = QStringLiteral("İşletmeler");
        sonuc.isletme = isletmeBilgileriAktar(*kaynak, kurum, hedef, sonuc.atlananlar);

        OgrenciAdimi ogrenciler(*kaynak, yil, hedef, konum, sonuc, resimKlasoru, ilerleme);
        ogrenciler.calistir();
        // Asked only now, because the settings row it reads was written by the first step of this
        // run.
        if (donemTarihleriVar(yil))
            sigortaAylari(yil, ogrenciler.ogrenciler, konum, sonuc);
        else if (!ogrenciler.ogrenciler.empty())
            sonuc.atlananlar.push_back({QStringLiteral("Ogrenci_SGK"), QString(),
                                        DonemTarihleriEksikMesaji() +
                                            QStringLiteral("\nSigorta günleri hesaplanmadı.")});
        // Runs with or without the insurance step, as it needs only the month rows of the student
        // step.
        nedenler(*kaynak, yil, ogrenciler.ogrenciler, konum);
        // Taken out before the block ends and the step object is destroyed; the copying happens
        // after it.
        kopyalar = std::move(ogrenciler.kopyalar);

        // The banks go first because the new workplace rows refer to their ids. The other way
        // round, a failure between the two commits would leave workplaces pointing to banks that
        // were not stored.
        bankalar.commit();
        islem.commit();
    } catch (const AktarimHatasi& h) {
        return basarisiz(h);
    } catch (const db::Error& e) {
        // A plain database error carries no position, so the current one is added here.
        return basarisiz({konum, e.message()});
    } catch (const IslemDurduruldu&) {
        // A stop is no failure: the session is put back and the result says only that the run was
        // stopped, without a message.
        oturumuGeriAl();
        AktarimSonucu r;
        r.durduruldu = true;
        return r;
    }
    oturumuGeriAl();
    // Matches the SB_SGK_ISLETME_OKUL of 1 written to the year. It has to follow the restoring
    // call, which would overwrite it with the old value.
    kurumAyarlari().gSgkIsletmeOkul = 1;
    // After the commits a photo that cannot be copied is only listed; the migrated data stay.
    sonuc.fotograf = fotograflariTasi(kopyalar, oturum().gOgrenciResimYolu, sonuc.atlananlar);
    return sonuc;
}

} // namespace nuvri::digerprogram
