// Page layouts as the Jet 3 and Jet 4 formats give them (libmdb's format constants say where
// each field lies in either): a data page holds its row count and the rows' offsets after its
// header, the rows running from the page's end towards it; an offset's top bits flag a deleted
// row or one moved elsewhere (the row then holds where to). A row holds its column count, the
// fixed columns, the variable ones, their offsets from the row's start (the end of the data
// last), their count and the null mask at its end.
#include "platform/jet/JetSayfaDenetimi.h"

#include "platform/jet/JetDosyasi.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace nuvri::jet::detail {

namespace {

// An offset's flags: 0x4000 a row moved elsewhere (its bytes say where), 0x8000 with it a
// deleted row. libmdb passes by every row flagged 0x4000, and takes one flagged 0x8000 alone
// apart as any other.
constexpr int kSatirBayraklari = 0xc000;
constexpr int kGecilenSatir = 0x4000;
constexpr qint64 kKatalogSayfasi = 2;
constexpr int kTanimBasligi = 8; // a continuation page's header before the definition goes on
constexpr quint32 kSatirIci = 0x80000000u; // a long value inside the row, after its header
constexpr quint32 kTekSatir = 0x40000000u; // on one row of a long-value page
constexpr quint32 kUzunlukMaskesi = 0x3fffffffu;
// The blocks of a property value: the names, the object's own properties, a column's.
constexpr quint32 kAdlarBlogu = 0x80;
constexpr quint32 kNesneBlogu = 0x00;
constexpr quint32 kSutunBlogu = 0x01;

const char* const kKatalogSatiri = "katalog satırı bozuk";

quint32 oku16(const unsigned char* b, qint64 yer)
{
    return quint32(b[yer]) | quint32(b[yer + 1]) << 8;
}

quint32 oku32(const unsigned char* b, qint64 yer)
{
    return oku16(b, yer) | oku16(b, yer + 2) << 16;
}

} // namespace

// Row `bas` to `son` of the page buffer, with its flags.
struct JetSayfaDenetimi::Satir {
    int bas = 0;
    int son = 0;
    int bayrak = 0;
    int boy() const { return son - bas; }
};

qint64 sabitGenislik(int tur)
{
    switch (tur) {
    case MDB_BYTE:
        return 1;
    case MDB_INT:
        return 2;
    case MDB_LONGINT:
    case MDB_FLOAT:
        return 4;
    case MDB_MONEY:
    case MDB_DOUBLE:
    case MDB_DATETIME:
        return 8;
    case MDB_REPID:
        return 16;
    case MDB_NUMERIC:
        return 17;
    default:
        return 0;
    }
}

JetSayfaDenetimi::JetSayfaDenetimi(MdbHandle* mdb, qint64 sayfaSayisi)
    : m_mdb(mdb), m_sayfaSayisi(sayfaSayisi)
{
}

// The page read into libmdb's page buffer, inside the file and of the kind asked for.
void JetSayfaDenetimi::sayfaOku(qint64 sayfa, unsigned char tur, const char* neden) const
{
    if (sayfa < 1 || sayfa >= m_sayfaSayisi || mdb_read_pg(m_mdb, sayfa) <= 0 ||
        m_mdb->pg_buf[0] != tur)
        bozuk(neden);
}

// Row `no` of the data page in the buffer: the row table inside the page, and a row libmdb reads
// between the table's end and the page's (it ends where the row before it begins).
JetSayfaDenetimi::Satir JetSayfaDenetimi::satir(int no, const char* neden) const
{
    const unsigned char* b = m_mdb->pg_buf;
    const int sayfaBoyu = int(m_mdb->fmt->pg_size);
    const int sayiYeri = m_mdb->fmt->row_count_offset;
    const int sayi = int(oku16(b, sayiYeri));
    const int tabloSonu = sayiYeri + 2 + 2 * sayi;
    if (no < 0 || no >= sayi || tabloSonu > sayfaBoyu)
        bozuk(neden);
    const int yer = int(oku16(b, sayiYeri + 2 + 2 * no));
    Satir s;
    s.bas = yer & kSatirYeriMaskesi;
    s.son = no == 0 ? sayfaBoyu : int(oku16(b, sayiYeri + 2 * no)) & kSatirYeriMaskesi;
    s.bayrak = yer & kSatirBayraklari;
    if (!(s.bayrak & kGecilenSatir) && (s.bas < tabloSonu || s.son > sayfaBoyu || s.bas >= s.son))
        bozuk(neden);
    return s;
}

// The row a page-and-row number points at (a usage map, a long value), read into the buffer: on
// a data page inside the file, with no flags.
JetSayfaDenetimi::Satir JetSayfaDenetimi::baglantiSatiri(quint32 yer, const char* neden) const
{
    sayfaOku(qint64(yer >> 8), MDB_PAGE_DATA, neden);
    const Satir s = satir(int(yer & 0xff), neden);
    if (s.bayrak)
        bozuk(neden);
    return s;
}

// The definition pages from `ilk` on (each a definition page inside the file, the chain ending),
// and their header: a column count libmdb can hold, and the column entries and names it reads
// lying inside the definition. Returns the usage map's place as the header gives it.
quint32 JetSayfaDenetimi::tanimDenetle(qint64 ilk) const
{
    const MdbFormatConstants& f = *m_mdb->fmt;
    std::vector<unsigned char> tanim;
    qint64 sayfa = ilk;
    for (qint64 adim = 0; sayfa != 0; ++adim) {
        if (adim > m_sayfaSayisi || sayfa >= m_sayfaSayisi || mdb_read_pg(m_mdb, sayfa) <= 0)
            bozuk("tablo tanımı okunamadı");
        if (m_mdb->pg_buf[0] != MDB_PAGE_TABLE)
            bozuk("tablo tanımı sayfası değil");
        tanim.insert(tanim.end(), m_mdb->pg_buf + (adim == 0 ? 0 : kTanimBasligi),
                     m_mdb->pg_buf + f.pg_size);
        sayfa = qint64(oku32(m_mdb->pg_buf, 4));
    }
    const unsigned char* t = tanim.data();
    const qint64 boy = qint64(tanim.size());
    const int sutun = int(oku16(t, f.tab_num_cols_offset));
    const int degisken = int(oku16(t, f.tab_num_cols_offset - 2));
    if (sutun < 1 || sutun > MDB_MAX_COLS || degisken > sutun)
        bozuk("tablo tanımı bozuk");
    const int adBoyu = IS_JET3(m_mdb) ? 1 : 2;
    qint64 yer = f.tab_cols_start_offset +
                 qint64(oku32(t, f.tab_num_ridxs_offset)) * f.tab_ridx_entry_size +
                 qint64(sutun) * f.tab_col_entry_size;
    for (int i = 0; i < sutun; ++i) {
        if (yer + adBoyu > boy)
            bozuk("tablo tanımı bozuk");
        yer += adBoyu + (adBoyu == 1 ? t[yer] : oku16(t, yer));
    }
    if (yer > boy)
        bozuk("tablo tanımı bozuk");
    return oku32(t, f.tab_usage_map_offset);
}

// The usage map's row (the low byte of `yer` its row number, the rest its page): on a data page
// inside the file and within its page, of a kind libmdb knows; a map of the second kind names
// map pages, each one inside the file.
void JetSayfaDenetimi::haritaSatiriDenetle(quint32 yer) const
{
    const char* const neden = "kullanım haritası okunamadı";
    const Satir s = baglantiSatiri(yer, neden);
    const unsigned char* h = m_mdb->pg_buf + s.bas;
    if (h[0] == 0) {
        if (s.boy() < 5) // the first page the bits count from
            bozuk(neden);
        return;
    }
    if (h[0] != 1)
        bozuk("kullanım haritası bilinmiyor");
    std::vector<quint32> sayfalar;
    for (int i = 1; i + 4 <= s.boy(); i += 4) {
        if (const quint32 p = oku32(h, i))
            sayfalar.push_back(p);
    }
    for (const quint32 p : sayfalar)
        sayfaOku(qint64(p), MDB_PAGE_MAP, "kullanım haritası sayfası okunamadı");
}

TabloPtr JetSayfaDenetimi::tabloAc(MdbCatalogEntry* e) const
{
    if (e->table_pg < 2 || qint64(e->table_pg) >= m_sayfaSayisi)
        bozuk("tablo tanımı dosyanın dışında");
    haritaSatiriDenetle(tanimDenetle(qint64(e->table_pg)));
    TabloPtr t(mdb_read_table(e));
    if (!t || !t->usage_map || t->map_sz < 1)
        bozuk("tablo okunamadı");
    if (t->usage_map[0] == 1) {
        for (size_t i = 1; i + 4 <= t->map_sz; i += 4) {
            if (quint32(mdb_get_int32(t->usage_map, int(i))) >= quint64(m_sayfaSayisi))
                bozuk("kullanım haritası dosyanın dışında");
        }
    } else if (t->usage_map[0] != 0) {
        bozuk("kullanım haritası bilinmiyor");
    }
    qint64 sayi = 0;
    for (gint32 p = mdb_map_find_next(m_mdb, t->usage_map, unsigned(t->map_sz), 0); p > 0;
         p = mdb_map_find_next(m_mdb, t->usage_map, unsigned(t->map_sz), guint32(p))) {
        if (p >= m_sayfaSayisi || ++sayi > m_sayfaSayisi)
            bozuk("veri sayfası dosyanın dışında");
    }
    if (!mdb_read_columns(t.get()))
        bozuk("sütunlar okunamadı");
    return t;
}

// A long value (libmdb follows it for an OLE or memo column; `baslik` its header, `boy` bytes
// of the row with the value after it): the value inside the row, on one row of a long-value page,
// or on a chain of such rows (each beginning with the next one's place), every one inside the file
// and its page and together as long as the header says. Gives the value's bytes.
std::vector<unsigned char> JetSayfaDenetimi::uzunDeger(const unsigned char* baslik, int boy) const
{
    const char* const neden = "uzun değer dosyanın dışında";
    if (boy < MDB_MEMO_OVERHEAD)
        bozuk(neden);
    const quint32 ilk = oku32(baslik, 0);
    const qint64 uzunluk = ilk & kUzunlukMaskesi;
    quint32 yer = oku32(baslik, 4);
    std::vector<unsigned char> deger;
    switch (ilk & ~kUzunlukMaskesi) {
    case kSatirIci:
        if (uzunluk > boy - MDB_MEMO_OVERHEAD)
            bozuk(neden);
        deger.assign(baslik + MDB_MEMO_OVERHEAD, baslik + MDB_MEMO_OVERHEAD + uzunluk);
        return deger;
    case kTekSatir: {
        const Satir s = baglantiSatiri(yer, neden);
        if (uzunluk > s.boy())
            bozuk(neden);
        deger.assign(m_mdb->pg_buf + s.bas, m_mdb->pg_buf + s.bas + uzunluk);
        return deger;
    }
    case 0:
        for (qint64 adim = 0; qint64(deger.size()) < uzunluk || adim == 0; ++adim) {
            if (adim > m_sayfaSayisi || (adim > 0 && yer == 0))
                bozuk(neden);
            const Satir s = baglantiSatiri(yer, neden);
            if (s.boy() <= 4)
                bozuk(neden);
            yer = oku32(m_mdb->pg_buf, s.bas);
            const qint64 parca = std::min<qint64>(s.boy() - 4, uzunluk - qint64(deger.size()));
            deger.insert(deger.end(), m_mdb->pg_buf + s.bas + 4, m_mdb->pg_buf + s.bas + 4 + parca);
        }
        return deger;
    default:
        bozuk(neden);
    }
}

// The properties libmdb parses out of the catalogue's LvProp values: after their mark, blocks
// each as long as its length says (its own header at least) inside the value; a names block's
// names, and a values block's header and entries (each as long as its length says, holding its
// value, one of a fixed type at least that type's width, naming one of the names) inside their
// block. A value of no known mark libmdb leaves alone.
void JetSayfaDenetimi::ozellikDenetle(const std::vector<unsigned char>& v) const
{
    const char* const neden = "katalogda özellikler bozuk";
    const unsigned char* b = v.data();
    const qint64 n = qint64(v.size());
    if (n < 4 || (std::memcmp(b, "KKD", 4) != 0 && std::memcmp(b, "MR2", 4) != 0))
        return;
    qint64 adlar = 0;
    for (qint64 yer = 4; yer < n;) {
        if (yer + 6 > n)
            bozuk(neden);
        const qint64 son = yer + oku32(b, yer);
        const quint32 tur = oku16(b, yer + 4);
        if (son < yer + 6 || son > n)
            bozuk(neden);
        qint64 q = yer + 6;
        if (tur == kAdlarBlogu) {
            for (adlar = 0; q < son; ++adlar) {
                if (q + 2 > son)
                    bozuk(neden);
                q += 2 + oku16(b, q);
                if (q > son)
                    bozuk(neden);
            }
        } else if (tur == kNesneBlogu || tur == kSutunBlogu) {
            if (q + 6 > son)
                bozuk(neden);
            const qint64 baslik = oku32(b, q);
            if (baslik < 6 + qint64(oku16(b, q + 4)) || q + baslik > son)
                bozuk(neden);
            for (q += baslik; q < son;) {
                if (q + 8 > son)
                    bozuk(neden);
                const qint64 boy = oku16(b, q);
                const qint64 deger = oku16(b, q + 6);
                if (boy < 8 + deger || q + boy > son || oku16(b, q + 4) >= adlar ||
                    deger < sabitGenislik(b[q + 3]))
                    bozuk(neden);
                q += boy;
            }
        }
        yer = son;
    }
}

// A row of the table as libmdb takes it apart (`r`, `boy` bytes, copied out of its page): the
// column count with its null mask, the variable columns' count and offsets (a byte each in
// Jet 3, with a jump table giving the 256-byte steps of a row that long, counted from the
// row's length) in order inside the row, every fixed column and every column's null bit inside
// the row, and the long values the row holds where they point.
void JetSayfaDenetimi::satirDenetle(const MdbTableDef& t, const unsigned char* r, int boy) const
{
    const bool jet3 = IS_JET3(m_mdb);
    const int genislik = jet3 ? 1 : 2; // of the column count, the variable count and offsets
    const auto sayi = [&](int yer) { return jet3 ? int(r[yer]) : int(oku16(r, yer)); };
    if (boy < genislik)
        bozuk(kKatalogSatiri);
    const int sutun = sayi(0);
    const int maske = (sutun + 7) / 8;
    int kuyruk = boy - maske; // where the row's own data ends
    std::vector<int> yerler;  // the variable columns' offsets, the data's end last
    if (t.num_var_cols > 0) {
        kuyruk -= genislik;
        if (kuyruk < genislik)
            bozuk(kKatalogSatiri);
        const int degisken = sayi(kuyruk);
        const int atlama = jet3 ? (boy - 1) / 256 : 0;
        const int tablo = kuyruk - atlama - (degisken + 1) * genislik;
        if (degisken > sutun || tablo < genislik)
            bozuk(kKatalogSatiri);
        for (int i = 0; i <= degisken; ++i) {
            int yer = jet3 ? int(r[kuyruk - atlama - 1 - i]) : int(oku16(r, kuyruk - 2 * (i + 1)));
            for (int j = 0; j < atlama; ++j) {
                if (r[kuyruk - 1 - j] <= i)
                    yer += 256;
            }
            if (yer < genislik || yer > tablo || (i > 0 && yer < yerler.back()))
                bozuk(kKatalogSatiri);
            yerler.push_back(yer);
        }
        kuyruk = tablo;
    }
    if (kuyruk < genislik)
        bozuk(kKatalogSatiri);
    for (guint i = 0; i < t.num_cols; ++i) {
        auto* c = static_cast<MdbColumn*>(g_ptr_array_index(t.columns, i));
        if (c->col_num < 0 || c->col_num >= sutun)
            bozuk(kKatalogSatiri);
        if (c->is_fixed) {
            // A Yes/No column is its bit in the null mask alone.
            const int en =
                c->col_type == MDB_BOOL ? 0 : std::max(c->col_size, mdb_col_fixed_size(c));
            if (c->col_type != MDB_BOOL &&
                (c->fixed_offset < 0 || genislik + c->fixed_offset + en > kuyruk))
                bozuk(kKatalogSatiri);
            continue;
        }
        if (c->var_col_num >= t.num_var_cols)
            bozuk(kKatalogSatiri);
        if (qsizetype(c->var_col_num) + 1 >= qsizetype(yerler.size()))
            continue; // a column added after the row was written: Null in it
        const int bas = yerler[c->var_col_num];
        const int uzunluk = yerler[c->var_col_num + 1] - bas;
        const bool dolu = r[boy - maske + c->col_num / 8] & (1 << (c->col_num % 8));
        if (!dolu || uzunluk == 0 || (c->col_type != MDB_OLE && c->col_type != MDB_MEMO))
            continue;
        const std::vector<unsigned char> deger = uzunDeger(r + bas, uzunluk);
        if (std::strcmp(c->name, "LvProp") == 0)
            ozellikDenetle(deger);
    }
}

void JetSayfaDenetimi::katalog() const
{
    MdbCatalogEntry giris{};
    giris.mdb = m_mdb;
    giris.object_type = MDB_SYSTEM_TABLE;
    giris.table_pg = kKatalogSayfasi;
    std::strcpy(giris.object_name, "MSysObjects");
    const TabloPtr t = tabloAc(&giris);

    const char* const sayfaHatasi = "katalog sayfası bozuk";
    qint64 sayfaAdedi = 0;
    std::vector<std::vector<unsigned char>> satirlar;
    for (gint32 p = mdb_map_find_next(m_mdb, t->usage_map, unsigned(t->map_sz), 0); p > 0;
         p = mdb_map_find_next(m_mdb, t->usage_map, unsigned(t->map_sz), guint32(p))) {
        if (++sayfaAdedi > m_sayfaSayisi)
            bozuk(sayfaHatasi);
        // A page of another table, which libmdb passes by with a warning, is damage at once.
        sayfaOku(p, MDB_PAGE_DATA, sayfaHatasi);
        if (oku32(m_mdb->pg_buf, 4) != kKatalogSayfasi)
            bozuk(sayfaHatasi);
        // The rows are copied out, as the long values they lead to are read into the same buffer.
        satirlar.clear();
        const int sayi = int(oku16(m_mdb->pg_buf, m_mdb->fmt->row_count_offset));
        for (int i = 0; i < sayi; ++i) {
            const Satir s = satir(i, kKatalogSatiri);
            if (!(s.bayrak & kGecilenSatir))
                satirlar.emplace_back(m_mdb->pg_buf + s.bas, m_mdb->pg_buf + s.son);
        }
        for (const std::vector<unsigned char>& r : satirlar)
            satirDenetle(*t, r.data(), int(r.size()));
    }
}

} // namespace nuvri::jet::detail
