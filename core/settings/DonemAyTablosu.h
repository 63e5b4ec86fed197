// The fourteen months of the school year in memory: wages, contribution rates, locks and
// calendar strings of each month, indexed by the month's position 1 to 14 (the same index as
// the working context's gIslemAySirasi). Filled by SabitBilgileriYukle.
#pragma once

#include <QString>

#include <array>

namespace nuvri {

struct DonemAyTablosu {
    static constexpr int kAySayisi = 14;
    template <typename T> using Aylar = std::array<T, kAySayisi + 1>; // element 0 is not used

    Aylar<qint32> gYilKodu{};
    Aylar<qint16> gAyKodu{};
    Aylar<QString> gAyAdi;
    Aylar<qint16> gAyKilit{}; // -1 locked, 0 not locked
    Aylar<double> gAsgariUcretTutar{};
    Aylar<double> gAsgariUcretGunluk{};
    Aylar<double> gAsgariUcretNet{};
    Aylar<quint8> gKucukIsletmeOdenecekUcretOrani{};
    Aylar<quint8> gKucukIsletmeDevletKatkisiOrani1{};
    Aylar<quint8> gKucukIsletmeDevletKatkisiOrani2{};
    Aylar<double> gKucukIsletmeOdenecekUcret{};
    Aylar<double> gKucukIsletmeDevletKatkisi{};
    Aylar<quint8> gBuyukIsletmeOdenecekUcretOrani{};
    Aylar<quint8> gBuyukIsletmeDevletKatkisiOrani1{};
    Aylar<quint8> gBuyukIsletmeDevletKatkisiOrani2{};
    Aylar<double> gBuyukIsletmeOdenecekUcret{};
    Aylar<double> gBuyukIsletmeDevletKatkisi{};
    // 31 characters each: weekday digits and day codes of the month's calendar row; 31 blanks
    // when the month has no calendar row.
    Aylar<QString> gTakvimGun;
    Aylar<QString> gTakvimTatil;

    DonemAyTablosu();
    // Back to zeros, empty names and blank calendar strings.
    void sifirla();
};

// The program's month table.
DonemAyTablosu& donemAyTablosu();

// 31 blanks: the calendar string of a month without a calendar row.
QString bosTakvimMetni();

} // namespace nuvri
