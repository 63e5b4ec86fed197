// Shorthands in which the catalogue files write their tables: one line per column, one per
// index. Only the catalogue files include this.
#pragma once

#include "core/schema/Catalogue.h"

#include <initializer_list>

namespace nuvri::schema::katalog {

using db::FieldType;

// Column flags.
inline constexpr unsigned Bos = 1;     // empty text may be stored
inline constexpr unsigned Gerekli = 2; // Null is refused
inline constexpr unsigned Sayac = 4;   // counter column

// Index flags.
inline constexpr unsigned Birincil = 1;
inline constexpr unsigned Tekil = 2;
inline constexpr unsigned BosGec = 4;
inline constexpr unsigned AnahtarIndeks = Birincil | Tekil | BosGec;

inline constexpr Koken Sablon = Koken::Sablon;
inline constexpr Koken Yukseltme = Koken::Yukseltme;
inline constexpr Koken Giris = Koken::Giris;
inline constexpr Koken Tasima = Koken::Tasima;

struct Sutun {
    const char* ad;
    FieldType tip;
    int boyut;
    unsigned bayrak;
    Koken koken;
};

struct Indeks {
    const char* ad;
    const char* alanlar; // separated by single blanks, in key order
    unsigned bayrak;
};

// A text column of `boyut` characters; empty text allowed unless `bayrak` says otherwise.
constexpr Sutun metin(const char* ad, int boyut, Koken koken, unsigned bayrak = Bos)
{
    return {ad, FieldType::Text, boyut, bayrak, koken};
}

// A text column that refuses the empty text.
constexpr Sutun doluMetin(const char* ad, int boyut, Koken koken, unsigned bayrak = 0)
{
    return {ad, FieldType::Text, boyut, bayrak, koken};
}

// A column of any other type.
constexpr Sutun alan(const char* ad, FieldType tip, Koken koken, unsigned bayrak = 0)
{
    return {ad, tip, 0, bayrak, koken};
}

constexpr Sutun not_(const char* ad, Koken koken)
{
    return {ad, FieldType::Memo, 0, Bos, koken};
}

KatalogTablosu tablo(const char* ad, std::initializer_list<Sutun> sutunlar,
                     std::initializer_list<Indeks> indeksler = {});

// The parts of the year database, one per catalogue file.
void ogrenciTablolari(std::vector<KatalogTablosu>& hedef);
void devamTablolari(std::vector<KatalogTablosu>& hedef);
void isletmeTablolari(std::vector<KatalogTablosu>& hedef);
void ayarTablolari(std::vector<KatalogTablosu>& hedef);
void eokulTablolari(std::vector<KatalogTablosu>& hedef);
void kurumTablolari(std::vector<KatalogTablosu>& hedef);
// The job-notification constants database (SABIT.MDB).
void sabitTablolari(std::vector<KatalogTablosu>& hedef);

} // namespace nuvri::schema::katalog
