// libmdb does the reading: catalogue, table definitions, page walk, row cracking, text
// conversion and long values. Numbers and dates are taken from their bytes (libmdb's text
// keeps 16 digits of a double and rounds dates to its own format). What libmdb does not check
// is checked before it reads: here a file of whole pages, in JetSayfaDenetimi the pages of each
// table and the whole catalogue table, which libmdb reads as the file is opened.
#include "platform/jet/JetDosyasi.h"

#include "platform/db/Database.h"
#include "platform/jet/JetSayfaDenetimi.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace nuvri::jet::detail {

namespace {

constexpr size_t kBaglamaBoyu = 256 * 1024; // longest memo text, in UTF-8 bytes
// The copy's rows a statement, and its values at most (well inside the engine's limit). A
// table of more columns goes a row a statement: beside so many values the statement's own cost
// is small, and the engine's form of several rows copies each value once more.
constexpr qsizetype kTopluSatir = 64;
constexpr qsizetype kTopluDeger = 900;
constexpr qsizetype kTopluSutun = 32;
constexpr qsizetype kTopluMetin = 512 * 1024; // UTF-8 bytes of text a batch holds at most

QString tirnakli(const QString& ad)
{
    QString q = ad;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The copy's definition of a column; false for kinds that are not copied (binary, OLE).
bool alanTanimi(const MdbColumn* c, bool jet3, db::FieldDef& a)
{
    a = db::FieldDef();
    a.name = QString::fromUtf8(c->name);
    switch (c->col_type) {
    case MDB_BOOL:
        a.type = db::FieldType::Boolean;
        break;
    case MDB_BYTE:
        a.type = db::FieldType::Byte;
        break;
    case MDB_INT:
        a.type = db::FieldType::Integer;
        break;
    case MDB_LONGINT:
        a.type = db::FieldType::Long;
        break;
    case MDB_MONEY:
        a.type = db::FieldType::Currency;
        break;
    case MDB_FLOAT:
        a.type = db::FieldType::Single;
        break;
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        a.type = db::FieldType::Double;
        break;
    case MDB_DATETIME:
        a.type = db::FieldType::Date;
        break;
    case MDB_TEXT:
        a.type = db::FieldType::Text;
        a.size = std::clamp(jet3 ? c->col_size : c->col_size / 2, 1, 255);
        break;
    case MDB_REPID:
        a.type = db::FieldType::Text;
        a.size = 38;
        break;
    case MDB_MEMO:
        a.type = db::FieldType::Memo;
        break;
    default:
        return false;
    }
    return true;
}

// Days since 30 December 1899, the time of day as the fraction (of its absolute value for
// days before that date), to the second. The value names a day and time as written, in no
// zone: it is kept so (UTC, no offset to look up and no hour moved where the local clock
// skipped one), and written to the copy as the same text. A day at midnight is its date alone,
// which the copy writes as the same text.
QVariant jetZamani(double deger)
{
    if (!std::isfinite(deger) || std::fabs(deger) > 3.0e6)
        bozuk("tarih aralık dışında");
    double gun = std::trunc(deger);
    qint64 saniye = std::llround(std::fabs(deger - gun) * 86400.0);
    if (saniye >= 86400) {
        saniye -= 86400;
        gun += deger < 0 ? -1 : 1;
    }
    const QDate tarih = QDate(1899, 12, 30).addDays(qint64(gun));
    if (saniye == 0)
        return tarih;
    return QDateTime(tarih, QTime(0, 0).addSecs(int(saniye)), Qt::UTC);
}

template <typename T> T oku(const unsigned char* p)
{
    T deger;
    std::memcpy(&deger, p, sizeof(T));
    return deger;
}

// The characters the engine's length() counts in a stored text: the code points of its UTF-8
// bytes before the first NUL.
qsizetype karakterSayisi(const QByteArray& utf8)
{
    qsizetype sayi = 0;
    for (const char b : utf8) {
        if (b == 0)
            break;
        if ((static_cast<unsigned char>(b) & 0xC0) != 0x80)
            ++sayi;
    }
    return sayi;
}

// A text as libmdb gives it, in UTF-8: bound as those bytes when they are valid UTF-8, else as
// the text the decoder makes of them (each bad sequence a replacement character).
QVariant utf8Degeri(const char* p, qsizetype n)
{
    if (QByteArrayView(p, n).isValidUtf8())
        return QVariant::fromValue(db::Utf8Text{QByteArray(p, n)});
    return QVariant::fromValue(db::Utf8Text{QString::fromUtf8(p, n).toUtf8()});
}

} // namespace

struct JetDosyasi::Ic {
    QString yol;
    MdbHandle* mdb = nullptr;
    qint64 sayfaSayisi = 0;
    std::vector<MdbCatalogEntry*> tablolar;
    std::vector<char> metin = std::vector<char>(kBaglamaBoyu);
    std::optional<JetSayfaDenetimi> denetim;

    Ic() = default;
    Ic(const Ic&) = delete;
    Ic& operator=(const Ic&) = delete;
    // Closed here, so that a file refused as it is opened leaves nothing open either.
    ~Ic()
    {
        if (mdb)
            mdb_close(mdb);
    }

    bool jet3() const { return IS_JET3(mdb); }

    // Whether the column is Null in the current row (libmdb gives Null and the empty text
    // alike as no bytes).
    bool bosMu(MdbTableDef* t, const MdbColumn* c)
    {
        int bas = 0;
        size_t boy = 0;
        if (t->cur_row == 0 || mdb_find_row(mdb, int(t->cur_row) - 1, &bas, &boy) != 0 || boy == 0)
            return true;
        bas &= kSatirYeriMaskesi;
        const int sutun = jet3() ? mdb->pg_buf[bas] : mdb_get_int16(mdb->pg_buf, bas);
        const int maske = (sutun + 7) / 8;
        const int yer = bas + int(boy) - maske;
        if (c->col_num / 8 >= maske || yer < bas)
            return true;
        return !(mdb->pg_buf[yer + c->col_num / 8] & (1 << (c->col_num % 8)));
    }

    QVariant metinDegeri(const unsigned char* p, int boy)
    {
        const int n = mdb_unicode2ascii(mdb, reinterpret_cast<const char*>(p), size_t(boy),
                                        metin.data(), metin.size());
        return utf8Degeri(metin.data(), n);
    }

    QVariant deger(MdbTableDef* t, MdbColumn* c)
    {
        const int boy = c->cur_value_len;
        const int bas = c->cur_value_start;
        if (c->col_type == MDB_BOOL)
            return QVariant(boy == 0); // libmdb keeps the Null bit (set = yes) there
        if (boy == 0) {
            if ((c->col_type == MDB_TEXT || c->col_type == MDB_MEMO) && !bosMu(t, c))
                return QVariant::fromValue(db::Utf8Text{QByteArray("")});
            return QVariant();
        }
        // A damaged row may give any start and length, a negative length too: nothing is read
        // outside the page.
        if (bas < 0 || boy < 0 ||
            qint64(bas) + std::max<qint64>(boy, sabitGenislik(c->col_type)) > mdb->fmt->pg_size)
            bozuk("değer sayfanın dışında");
        const unsigned char* p = mdb->pg_buf + bas;
        switch (c->col_type) {
        case MDB_BYTE:
            return QVariant(qint64(p[0]));
        case MDB_INT:
            return QVariant(qint64(oku<qint16>(p)));
        case MDB_LONGINT:
            return QVariant(qint64(oku<qint32>(p)));
        case MDB_MONEY:
            return QVariant(double(oku<qint64>(p)) / 10000.0);
        case MDB_FLOAT:
            return QVariant(oku<float>(p));
        case MDB_DOUBLE:
            return QVariant(oku<double>(p));
        case MDB_DATETIME:
            return jetZamani(oku<double>(p));
        case MDB_TEXT:
            return metinDegeri(p, boy);
        default:
            break;
        }
        // Memos (their long-value pages), GUIDs and scaled decimals as libmdb writes them.
        char* s = mdb_col_to_string(mdb, mdb->pg_buf, bas, c->col_type, boy);
        QVariant deger = c->col_type == MDB_NUMERIC
                             ? QVariant(QString::fromUtf8(s ? s : "").toDouble())
                             : utf8Degeri(s ? s : "", s ? qsizetype(std::strlen(s)) : 0);
        g_free(s);
        return deger;
    }
};

JetDosyasi::JetDosyasi(const QString& yol) : m(std::make_unique<Ic>())
{
    m->yol = yol;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        bozuk("dosya açılamadı");
    const QByteArray bas = f.read(0x18);
    if (bas.size() < 0x18 || bas[0] != 0)
        bozuk("Jet dosyası değil");
    const qint64 sayfa = bas[0x14] == 0 ? 2048 : 4096;
    if (f.size() % sayfa != 0 || f.size() / sayfa < 3)
        bozuk("dosya tam sayfalardan oluşmuyor");
    m->sayfaSayisi = f.size() / sayfa;
    f.close();

    // Jet 3 keeps texts in the code page of the machine that wrote them: Turkish here.
    setenv("MDB_JET3_CHARSET", "CP1254", 0);
    m->mdb = mdb_open(QFile::encodeName(yol).constData(), MDB_NOFLAGS);
    if (!m->mdb)
        bozuk("libmdb dosyayı açamadı");
    if (m->mdb->fmt->pg_size != sayfa)
        bozuk("sayfa boyu tutmuyor");
    mdb_set_bind_size(m->mdb, kBaglamaBoyu);
    m->denetim.emplace(m->mdb, m->sayfaSayisi);
    m->denetim->katalog();
    GPtrArray* katalog = mdb_read_catalog(m->mdb, MDB_TABLE);
    if (!katalog)
        bozuk("katalog okunamadı");
    for (guint i = 0; i < katalog->len; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(katalog, i));
        if (e->object_type == MDB_TABLE && !mdb_is_system_table(e))
            m->tablolar.push_back(e);
    }
}

JetDosyasi::~JetDosyasi() = default;

QStringList JetDosyasi::tabloAdlari() const
{
    QStringList adlar;
    for (const MdbCatalogEntry* e : m->tablolar)
        adlar << QString::fromUtf8(e->object_name);
    return adlar;
}

std::vector<JetTablosu> JetDosyasi::katalog()
{
    std::vector<JetTablosu> sonuc;
    for (MdbCatalogEntry* e : m->tablolar) {
        TabloPtr t = m->denetim->tabloAc(e);
        JetTablosu jt;
        jt.ad = QString::fromUtf8(e->object_name);
        jt.satirSayisi = t->num_rows;
        for (guint i = 0; i < t->num_cols; ++i) {
            db::FieldDef a;
            if (alanTanimi(static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i)), m->jet3(), a))
                jt.alanlar.push_back(a);
            else
                jt.kopyalanmayanlar << a.name;
        }
        sonuc.push_back(std::move(jt));
    }
    return sonuc;
}

void JetDosyasi::yukle(const QStringList& tablolar, const QString& hedef)
{
    db::Database db = db::Database::open(hedef, db::OpenMode::Create);
    // The copy is a private scratch file, deleted with its folder: its writes need not wait for
    // the disk (a run cut short still rolls back by its journal).
    db.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    // The copy's tables keep the layer's length checks, but the rows are checked here as they
    // are read: the engine's check copied every text it was given once more to count it.
    db.execute(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    db::Transaction islem(db);
    for (MdbCatalogEntry* e : m->tablolar) {
        const QString ad = QString::fromUtf8(e->object_name);
        if (!tablolar.contains(ad, Qt::CaseInsensitive) || db.tableExists(ad))
            continue;
        TabloPtr t = m->denetim->tabloAc(e);
        db::TableDef tanim;
        tanim.name = ad;
        std::vector<MdbColumn*> sutunlar;
        for (guint i = 0; i < t->num_cols; ++i) {
            auto* c = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
            db::FieldDef a;
            if (alanTanimi(c, m->jet3(), a)) {
                tanim.fields.push_back(a);
                sutunlar.push_back(c);
            }
        }
        if (tanim.fields.empty())
            continue;
        db.createTable(tanim);

        // Rows go in a few dozen a statement: a statement per row cost the copy of a narrow
        // table more than its values. The rows keep the table's order (and so their rowids).
        QStringList adlar;
        QStringList yerler;
        for (const db::FieldDef& a : tanim.fields) {
            adlar << tirnakli(a.name);
            yerler << QStringLiteral("?");
        }
        const QString bas = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                                .arg(tirnakli(ad), adlar.join(QLatin1Char(',')));
        const QString yer = QLatin1Char('(') + yerler.join(QLatin1Char(',')) + QLatin1Char(')');
        const auto ekleme = [&](qsizetype satir) {
            QString sql = bas;
            for (qsizetype i = 0; i < satir; ++i)
                sql += (i ? QStringLiteral(",") : QString()) + yer;
            return sql;
        };
        const qsizetype sutun = qsizetype(sutunlar.size());
        const qsizetype satirBasi =
            sutun > kTopluSutun ? 1 : std::min<qsizetype>(kTopluSatir, kTopluDeger / sutun);
        const QString tamEkleme = ekleme(satirBasi);
        mdb_rewind_table(t.get());
        QVariantList degerler;
        degerler.reserve(satirBasi * sutun);
        qsizetype metinBoyu = 0;
        bool yazildi = false;
        const auto yaz = [&] {
            const qsizetype satir = degerler.size() / sutun;
            if (satir > 0)
                db.execute(satir == satirBasi ? tamEkleme : ekleme(satir), degerler);
            yazildi = true;
            metinBoyu = 0;
        };
        while (mdb_fetch_row(t.get())) {
            // A written batch's values go once the next row is read, as libmdb's own memory of
            // the row is taken before them.
            if (yazildi) {
                degerler.clear();
                yazildi = false;
            }
            for (qsizetype i = 0; i < sutun; ++i) {
                degerler.append(m->deger(t.get(), sutunlar[std::size_t(i)]));
                const QVariant& v = degerler.constLast();
                if (v.metaType() != QMetaType::fromType<db::Utf8Text>())
                    continue;
                const QByteArray& metin = static_cast<const db::Utf8Text*>(v.constData())->bytes;
                metinBoyu += metin.size();
                // As the table's length check would refuse it: the copy of the call fails.
                const db::FieldDef& alan = tanim.fields[std::size_t(i)];
                if (alan.type == db::FieldType::Text && karakterSayisi(metin) > alan.size)
                    bozuk("metin alanın boyundan uzun");
            }
            // Long memos are written a few at a time, so the batch never holds much text.
            if (degerler.size() == satirBasi * sutun || metinBoyu > kTopluMetin)
                yaz();
        }
        if (!yazildi)
            yaz();
    }
    islem.commit();
}

} // namespace nuvri::jet::detail
