// The helper's checks of a Jet file's pages, made before libmdb reads them: libmdb takes every
// page number, row offset and length it finds as it stands, and a damaged one makes it read
// outside its buffers or crash. Used only by the helper (JetDosyasi); each check ends in
// BozukJetDosyasi.
#pragma once

#include <QtGlobal>

#include <mdbtools.h>

#include <memory>
#include <vector>

namespace nuvri::jet::detail {

// A row's offset on its data page without its flags.
constexpr int kSatirYeriMaskesi = 0x1fff;

// The bytes libmdb reads a value of a fixed type from, whatever length the row or property
// gives it (0 for the others).
qint64 sabitGenislik(int tur);

struct TabloSil {
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};
using TabloPtr = std::unique_ptr<MdbTableDef, TabloSil>;

class JetSayfaDenetimi {
public:
    // `sayfaSayisi`: the pages the file holds, every one whole.
    JetSayfaDenetimi(MdbHandle* mdb, qint64 sayfaSayisi);

    // The table of the catalogue entry, read by libmdb once its definition pages (their header:
    // columns and names inside the definition) and its usage map's row are checked; then the
    // map as libmdb read it, every page it names inside the file, and the columns.
    TabloPtr tabloAc(MdbCatalogEntry* e) const;

    // The catalogue table (MSysObjects, its definition on page 2), which mdb_read_catalog reads
    // whole before any table of ours is checked: opened as any table, then every page of its map
    // one of its data pages, every row on them that libmdb takes apart laid out inside its
    // bounds for the table's columns, and the long values and properties (LvProp) it follows
    // and parses.
    void katalog() const;

private:
    struct Satir;
    void sayfaOku(qint64 sayfa, unsigned char tur, const char* neden) const;
    Satir satir(int no, const char* neden) const;
    Satir baglantiSatiri(quint32 yer, const char* neden) const;
    quint32 tanimDenetle(qint64 ilk) const;
    void haritaSatiriDenetle(quint32 yer) const;
    void satirDenetle(const MdbTableDef& t, const unsigned char* r, int boy) const;
    std::vector<unsigned char> uzunDeger(const unsigned char* baslik, int boy) const;
    void ozellikDenetle(const std::vector<unsigned char>& v) const;

    MdbHandle* m_mdb;
    qint64 m_sayfaSayisi;
};

} // namespace nuvri::jet::detail
