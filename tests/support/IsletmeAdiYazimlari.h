// One workplace's name as its record holds it and as a student's copy may hold it, typed in
// another letter case: the lists and forms that find a workplace's students by name must take
// both, as the workplace names' unique key does (the Turkish collation).
#pragma once

namespace nuvri::test {

struct IsletmeAdiYazimi {
    const char* kayitli; // the workplace record's K_Adi
    const char* yazilan; // a student's Ogr_calistigi_isyerinin_adi
};

inline constexpr IsletmeAdiYazimi kAyniIsletmeYazimlari[] = {
    {"YILDIZ OTO", "Yıldız oto"},
    {"İPEK HALI", "ipek halı"}, // i/İ and ı/I are the case pairs
    {"ışık", "IŞIK"},
};

// Another workplace, not a spelling of the first: I is the capital of ı, not of i.
inline constexpr IsletmeAdiYazimi kBaskaIsletme = {"İNCE USTA", "INCE USTA"};

} // namespace nuvri::test
