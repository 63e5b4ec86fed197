/*
 * Reads the tables of a Jet file through libmdb in the calling process. The constructor opens the
 * file and keeps pointers to the catalogue entries of its user tables; those entries belong to the
 * handle and last until the destructor closes it. A read looks up an entry by name, binds one
 * buffer to each column and fetches every row into the same buffers, so a callback sees pointers
 * that the next row overwrites.
 */
#include "bench/support/DuzJet.h"

#include <QFile>

#include <cstdlib>
#include <memory>

#include <mdbtools.h>

namespace nuvri::bench {

namespace {

constexpr int kBaglamaBoyu = 256 * 1024; // the longest memo text, as the program's reader takes it

} // namespace

struct DuzJetOkuyucu::Ic {
    MdbHandle* mdb = nullptr;
    std::vector<MdbCatalogEntry*> tablolar;
};

DuzJetOkuyucu::DuzJetOkuyucu(const QString& dosya) : m(std::make_unique<Ic>())
{
    // Set before mdb_open because libmdb looks at it while opening; the final 0 keeps a value the
    // environment already has.
    setenv("MDB_JET3_CHARSET", "CP1254", 0);
    m->mdb = mdb_open(QFile::encodeName(dosya).constData(), MDB_NOFLAGS);
    if (!m->mdb)
        return;
    // The buffers in oku have this same size, and libmdb writes up to it, so the two must change
    // together.
    mdb_set_bind_size(m->mdb, kBaglamaBoyu);
    mdb_set_date_fmt(m->mdb, "%Y-%m-%d %H:%M:%S");
    GPtrArray* katalog = mdb_read_catalog(m->mdb, MDB_TABLE);
    // A null catalogue leaves the list empty while tamam() still answers true.
    for (guint i = 0; katalog && i < katalog->len; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(katalog, i));
        if (e->object_type == MDB_TABLE && !mdb_is_system_table(e))
            m->tablolar.push_back(e);
    }
}

DuzJetOkuyucu::~DuzJetOkuyucu()
{
    if (m->mdb)
        mdb_close(m->mdb);
}

bool DuzJetOkuyucu::tamam() const
{
    return m->mdb != nullptr;
}

QStringList DuzJetOkuyucu::tablolar() const
{
    QStringList adlar;
    for (const MdbCatalogEntry* e : m->tablolar)
        adlar << QString::fromUtf8(e->object_name);
    return adlar;
}

int DuzJetOkuyucu::oku(const QString& tablo, const std::function<void(const Satir&)>& satir,
                       std::vector<Sutun>* sutunlar)
{
    MdbCatalogEntry* giris = nullptr;
    for (MdbCatalogEntry* e : m->tablolar)
        if (QString::fromUtf8(e->object_name).compare(tablo, Qt::CaseInsensitive) == 0)
            giris = e;
    if (!giris)
        return -1;
    MdbTableDef* t = mdb_read_table(giris);
    if (!t)
        return -1;
    mdb_read_columns(t);
    mdb_rewind_table(t);
    const int n = int(t->num_cols);
    // Not filled beforehand: libmdb writes each value's text and its end, so only the pages a
    // value reaches are touched.
    std::vector<std::unique_ptr<char[]>> tampon;
    for (int i = 0; i < n; ++i)
        tampon.push_back(std::make_unique_for_overwrite<char[]>(kBaglamaBoyu));
    Satir s;
    s.degerler.resize(std::size_t(n));
    s.boylar.resize(std::size_t(n));
    // libmdb keeps the address of each length and buffer once bound, so neither may be resized or
    // moved before the last fetch.
    std::vector<int> boy(std::size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        // Binding counts columns from 1, while the column array below counts from 0.
        mdb_bind_column(t, i + 1, tampon[std::size_t(i)].get(), &boy[std::size_t(i)]);
        if (sutunlar) {
            const auto* c = static_cast<const MdbColumn*>(g_ptr_array_index(t->columns, guint(i)));
            sutunlar->push_back({QString::fromUtf8(c->name), c->col_type});
        }
    }
    int satirSayisi = 0;
    while (mdb_fetch_row(t)) {
        for (int i = 0; i < n; ++i) {
            const std::size_t k = std::size_t(i);
            // A length of 0 becomes a null pointer, so an empty text looks the same as no value.
            s.degerler[k] = boy[k] > 0 ? tampon[k].get() : nullptr;
            s.boylar[k] = boy[k];
        }
        if (satir)
            satir(s);
        ++satirSayisi;
    }
    mdb_free_tabledef(t);
    return satirSayisi;
}

int JetTablolariniOku(const QString& dosya, const QStringList& tablolar)
{
    DuzJetOkuyucu okuyucu(dosya);
    if (!okuyucu.tamam())
        return -1;
    int toplam = 0;
    for (const QString& t : tablolar) {
        const int n = okuyucu.oku(t);
        // One table that can't be read discards the sum of those before it, so a partial count is
        // never taken for a full one.
        if (n < 0)
            return -1;
        toplam += n;
    }
    return toplam;
}

} // namespace nuvri::bench
