/*
 * Translates between the school program's texts and the names, codes and option values e-Okul
 * uses. The data stands in constant tables, and the functions search them afresh at each call and
 * change no shared state. Names are compared in Turkish upper case, so the case of the input does
 * not matter. Three lists pair a name with an option value by position alone, so both sides must
 * keep the same order and length. An unknown input gives an empty text or a fixed default,
 * depending on the function, and no error.
 */
#include "eokul/sayfa/EOkulKodTablolari.h"

#include "core/lib/TextHelpers.h"

#include <QStringList>

#include <array>
#include <utility>

namespace nuvri::eokul {

namespace {

// Both pointers refer to string literals, which live as long as the program, so the tables can be
// constexpr and nothing is freed.
struct AdKod {
    const char16_t* ad;
    const char16_t* kod;
};

// clang-format off
constexpr std::array alanlar{
    AdKod{u"ADALET ALANI", u"AD"},
    AdKod{u"AHŞAP TEKNOLOJİSİ ALANI", u"AT"},
    AdKod{u"AİLE VE TÜKETİCİ HİZMETLERİ ALANI", u"AH"},
    AdKod{u"AYAKKABI VE SARACİYE TEKNOLOJİSİ ALANI", u"AS"},
    AdKod{u"BAHÇECİLİK ALANI", u"BH"},
    AdKod{u"BİLİŞİM TEKNOLOJİLERİ ALANI", u"BL"},
    AdKod{u"BİYOMEDİKAL CİHAZ TEKNOLOJİLERİ ALANI", u"BC"},
    AdKod{u"BÜRO YÖNETİMİ VE SEKRETERLİK ALANI", u"BY"},
    AdKod{u"ÇOCUK GELİŞİMİ VE EĞİTİMİ ALANI", u"CG"},
    AdKod{u"DENİZCİLİK ALANI", u"DZ"},
    AdKod{u"EĞLENCE HİZMETLERİ ALANI", u"EG"},
    AdKod{u"ELEKTRİK- ELEKTRONİK TEKNOLOJİSİ ALANI", u"EL"},
    AdKod{u"ELSANATLARI TEKNOLOJİSİ ALANI", u"ES"},
    AdKod{u"ENDÜSTRİYEL OTOMASYON TEKNOLOJİLERİ ALANI", u"EO"},
    AdKod{u"GAZETECİLİK ALANI", u"GZ"},
    AdKod{u"GEMİ YAPIMI ALANI", u"GM"},
    AdKod{u"GIDA TEKNOLOJİSİ ALANI", u"GD"},
    AdKod{u"GİYİM ÜRETİM TEKNOLOJİSİ ALANI", u"GT"},
    AdKod{u"GRAFİK VE FOTOĞRAF ALANI", u"GF"},
    AdKod{u"GÜZELLİK VE SAÇ BAKIM HİZMETLERİ ALANI", u"GS"},
    AdKod{u"HALKLA İLİŞKİLER VE ORGANİZASYON HİZMETLER ALANI", u"HI"},
    AdKod{u"HASTA VE YAŞLI VE HİZMETLERİ ALANI", u"HY"},
    AdKod{u"HARİTA-TAPU-KADASTRO ALANI", u"HT"},
    AdKod{u"HAYVAN SAĞLIĞI ALANI", u"HS"},
    AdKod{u"İNŞAAT TEKNOLOJİSİ ALANI", u"IN"},
    AdKod{u"KİMYA TEKNOLOJİSİ ALANI", u"KM"},
    AdKod{u"KONAKLAMA ve SEYAHAT HİZMETLERİ ALANI", u"KN"},
    AdKod{u"KUYUMCULUK TEKNOLOJİSİ ALANI", u"KY"},
    AdKod{u"LABORATUVAR HİZMETLERİ ALANI", u"LB"},
    AdKod{u"MAKİNE TEKNOLOJİSİ ALANI", u"MN"},
    AdKod{u"MATBAA ALANI", u"MB"},
    AdKod{u"METAL TEKNOLOJİSİ ALANI", u"MT"},
    AdKod{u"METALURJİ ALANI", u"MJ"},
    AdKod{u"METEOROLOJİ ALANI", u"MO"},
    AdKod{u"MOTORLU ARAÇLAR TEKNOLOJİSİ ALANI", u"MA"},
    AdKod{u"MUHASEBE VE FİNANSMAN ALANI", u"MH"},
    AdKod{u"MÜZİK  ALETLERİ YAPIMI ALANI", u"MZ"},
    AdKod{u"PAZARLAMA VE PERAKENDE ALANI", u"PZ"},
    AdKod{u"PLASTİK TEKNOLOJİSİ ALANI", u"PL"},
    AdKod{u"RADYO TELEVİZYON ALANI", u"RT"},
    AdKod{u"RAYLI SİSTEMLER TEKNOLOJİSİ ALANI", u"RS"},
    AdKod{u"SAĞLIK ALANI (Öğrenci Girilmeyecek)", u"SG"},
    AdKod{u"SANAT VE TASARIM ALANI", u"ST"},
    AdKod{u"SERAMİK VE CAM TEKNOLOJİSİ ALANI", u"SC"},
    AdKod{u"TARIM TEKNOLOJİLERİ ALANI", u"TR"},
    AdKod{u"TEKSTİL TEKNOLOJİSİ ALANI", u"TK"},
    AdKod{u"TESİSAT TEKNOLOJİSİ VE İKLİMLENDİRME ALANI", u"TS"},
    AdKod{u"UÇAK BAKIM ALANI", u"UC"},
    AdKod{u"ULAŞTIRMA HİZMETLERİ ALANI", u"UL"},
    AdKod{u"YİYECEK İÇECEK HİZMETLERİ ALANI", u"YH"},
    AdKod{u"FEN BİLİMLERİ ALANI", u"FN"},
    AdKod{u"TÜRKÇE MATEMATİK ALANI", u"TM"},
    AdKod{u"SOSYAL BİLİMLER ALANI", u"SO"},
    AdKod{u"YABANCI DİL ALANI", u"YD"},
};

// Position links this list to sinifDegerleri and to the level codes in EOkulSinifSeviyeAdi: place
// 6 is "9. Sınıf", value "9", code "L1". A new level has to go in at the same place in all three.
// The lists are split at commas, so no name may contain one.
const char16_t* const sinifAdlari =
    u",Hazırlık Sınıfı,5. Sınıf,6. Sınıf,7. Sınıf,8. Sınıf,9. Sınıf,10. Sınıf,11. Sınıf";
const char16_t* const sinifDegerleri = u"-1,0,5,6,7,8,9,10,11";

// Pairs by place with dilDegerleri, whose numbers do not follow the order of the names:
// "İngilizce" stands at place 4 and its value is "0".
const char16_t* const dilAdlari =
    u",Almanca,Çince,Fransızca,İngilizce,İspanyolca,İtalyanca,Japonca,Rusça";
const char16_t* const dilDegerleri = u"-1,1,7,2,0,4,3,5,6";

// Names and option values index-aligned; the value 8 stands twice, as e-Okul's list has it.
constexpr std::array uyruklar{
    AdKod{u"", u"-1"}, AdKod{u"T.C.", u"59"}, AdKod{u"K.K.T.C.", u"56"}, AdKod{u"ABD", u"54"},
    AdKod{u"Afganistan", u"87"}, AdKod{u"Ahıska Türkleri", u"70"}, AdKod{u"Almanya", u"2"},
    AdKod{u"Arjantin", u"102"}, AdKod{u"Arnavutluk", u"40"}, AdKod{u"Avustralya", u"10"},
    AdKod{u"Avusturya", u"3"}, AdKod{u"Azerbaycan", u"49"}, AdKod{u"Bangladeş", u"75"},
    AdKod{u"Başkırdistan", u"67"}, AdKod{u"Belçika", u"29"}, AdKod{u"Beyaz Rusya", u"37"},
    AdKod{u"Birleşik Arap Emr.", u"94"}, AdKod{u"Bosna Hersek", u"72"}, AdKod{u"Brezilya", u"88"},
    AdKod{u"Bulgaristan", u"41"}, AdKod{u"Cezayir", u"25"}, AdKod{u"Çek Cumhuriyeti", u"60"},
    AdKod{u"Çin", u"11"}, AdKod{u"Çuvaşistan", u"73"}, AdKod{u"Dağıstan", u"68"},
    AdKod{u"Danimarka", u"32"}, AdKod{u"Endonezya", u"74"}, AdKod{u"Ermenistan", u"64"},
    AdKod{u"Fas", u"23"}, AdKod{u"Filipinler", u"20"}, AdKod{u"Filistin", u"96"},
    AdKod{u"Finlandiya", u"16"}, AdKod{u"Fransa", u"4"}, AdKod{u"Güney Afrika", u"62"},
    AdKod{u"Gürcistan", u"34"}, AdKod{u"Hindistan", u"18"}, AdKod{u"Hollanda", u"57"},
    AdKod{u"Hongkong", u"28"}, AdKod{u"Irak", u"65"}, AdKod{u"Ispanya", u"95"},
    AdKod{u"İngiltere", u"5"}, AdKod{u"İran", u"63"}, AdKod{u"İrlanda", u"97"},
    AdKod{u"İsrail", u"8"}, AdKod{u"İsveç", u"31"}, AdKod{u"İsviçre", u"6"},
    AdKod{u"İtalya", u"30"}, AdKod{u"İzlanda", u"101"}, AdKod{u"Japonya", u"14"},
    AdKod{u"Kanada", u"55"}, AdKod{u"Kazakistan", u"50"}, AdKod{u"Kenya", u"27"},
    AdKod{u"Kırgızistan", u"51"}, AdKod{u"Kore", u"19"}, AdKod{u"Kosova", u"99"},
    AdKod{u"Kuveyt", u"17"}, AdKod{u"Libya", u"13"}, AdKod{u"Litvanya", u"39"},
    AdKod{u"Lübnan", u"22"}, AdKod{u"Macaristan", u"42"}, AdKod{u"Makedonya", u"43"},
    AdKod{u"Malezya", u"15"}, AdKod{u"Meksika", u"90"}, AdKod{u"Mısır", u"26"},
    AdKod{u"Moğolistan", u"71"}, AdKod{u"Moldavya", u"35"}, AdKod{u"Moldova", u"91"},
    AdKod{u"Nijerya", u"89"}, AdKod{u"Norveç", u"33"}, AdKod{u"Özbekistan", u"52"},
    AdKod{u"Pakistan", u"7"}, AdKod{u"Polonya", u"44"}, AdKod{u"R. Federasyonu", u"36"},
    AdKod{u"Romanya", u"45"}, AdKod{u"Sırbistan-Karadağ", u"98"}, AdKod{u"Slovakya", u"86"},
    AdKod{u"Somali", u"100"}, AdKod{u"Sudan", u"61"}, AdKod{u"Suriye", u"9"},
    AdKod{u"Suudi Arabistan", u"1"}, AdKod{u"Tacikistan", u"48"}, AdKod{u"Tataristan", u"66"},
    AdKod{u"Tayland", u"58"}, AdKod{u"Tunus", u"24"}, AdKod{u"Türkmenistan", u"53"},
    AdKod{u"Ukrayna", u"8"}, AdKod{u"Ürdün", u"12"}, AdKod{u"Venezuella", u"92"},
    AdKod{u"Yeni Zelanda", u"21"}, AdKod{u"Yugoslavya", u"46"}, AdKod{u"Yunanistan", u"47"},
    AdKod{u"Zimbabwe", u"93"},
};
// clang-format on

QString metin(const char16_t* m)
{
    // Reads up to the terminating zero and makes a QString of its own.
    return QString::fromUtf16(m);
}

// A negative index: the names joined by ","; 0 to the last: the value there; beyond: "".
QString listeSorgusu(const QStringList& adlar, const QStringList& degerler, int sira)
{
    // One function serves both questions, so a caller can fill a list with -1 and then look up the
    // value of the chosen row.
    if (sira < 0)
        return adlar.join(u',');
    return sira < degerler.size() ? degerler.at(sira) : QString();
}

// Returns the table's spelling, not the caller's, because the result has to match e-Okul's option
// text: "almanca" gives "Almanca".
QString listedekiAd(const QStringList& adlar, const QString& aranan, const QString& yoksa)
{
    const QString buyuk = TurkceBuyukHarf(aranan);
    for (const QString& ad : adlar) {
        // The first entry of each list is empty. Skipping it makes an empty input fall to `yoksa`
        // instead of matching that entry.
        if (!ad.isEmpty() && TurkceBuyukHarf(ad) == buyuk)
            return ad;
    }
    return yoksa;
}

// Keeps the empty first entry, so a place here means the same place in uyrukDegerleri.
QStringList uyrukAdlari()
{
    QStringList adlar;
    for (const AdKod& u : uyruklar)
        adlar << metin(u.ad);
    return adlar;
}

QStringList uyrukDegerleri()
{
    QStringList degerler;
    for (const AdKod& u : uyruklar)
        degerler << metin(u.kod);
    return degerler;
}

}  // namespace

// The whole name must match, spaces included: "Bilişim Teknolojileri Alanı" gives "BL", but
// without "Alanı" the result is empty.
QString EOkulAlanKodu(const QString& alanAdi)
{
    const QString buyuk = TurkceBuyukHarf(alanAdi);
    for (const AdKod& alan : alanlar) {
        if (TurkceBuyukHarf(metin(alan.ad)) == buyuk)
            return metin(alan.kod);
    }
    return {};
}

// Looks for fragments in a fixed order, and the first hit decides: a text with both "Matematik"
// and "Fen" becomes the mathematics area, since "MAT" is tested first. Without a hit the result is
// a visible placeholder text, not an empty one, so testing for empty does not detect an unknown
// area.
QString EOkulLiseAlanAdi(const QString& girdi)
{
    const QString buyuk = TurkceBuyukHarf(girdi);
    if (buyuk.contains(u"MAT"))
        return QStringLiteral("Türkçe - Matematik (Matematik)");
    if (buyuk.contains(u"FEN"))
        return QStringLiteral("Fen Bilimleri (Fen)");
    if (buyuk.contains(u"SOS"))
        return QStringLiteral("Sosyal Bilimler (Sosyal Bilimler ve Edebiyat)");
    // The dotted İ matters: the Turkish upper case of "dil" is "DİL", which a plain "DIL" would
    // not match.
    if (buyuk.contains(u"DİL") || buyuk.contains(u"YABANCI"))
        return QStringLiteral("Yabancı Dil");
    if (buyuk.contains(u"SPOR"))
        return QStringLiteral("Spor");
    return QStringLiteral("... ALANI/BÖLÜMÜ YOK ...");
}

// The lists have nine entries, so places 0 to 8 are valid: 0 gives "-1", 1 gives "0", 8 gives
// "11", and 9 gives an empty text.
QString EOkulSinifSeviyeListesi(int sira)
{
    return listeSorgusu(metin(sinifAdlari).split(u','), metin(sinifDegerleri).split(u','), sira);
}

// Place 4 gives "0", the value of "İngilizce". That is a real option, while "no choice" is "-1" at
// place 0.
QString EOkulYabanciDilListesi(int sira)
{
    return listeSorgusu(metin(dilAdlari).split(u','), metin(dilDegerleri).split(u','), sira);
}

// Place 0 gives "-1" for the empty name and place 1 gives "59" for "T.C.". Both lists are rebuilt
// from the table at each call.
QString EOkulUyrukListesi(int sira)
{
    return listeSorgusu(uyrukAdlari(), uyrukDegerleri(), sira);
}

QString EOkulSinifSeviyeAdi(const QString& seviye)
{
    // Stands in the order of sinifAdlari, so the place of a code is the place of its name: "L1" is
    // at 6, which is "9. Sınıf".
    static const QStringList kodlar = {QString(),         QStringLiteral("LH"), QStringLiteral("I5"),
                                       QStringLiteral("I6"), QStringLiteral("I7"), QStringLiteral("I8"),
                                       QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")};
    // The comparison is exact, so "l1" is not found. A code that is not found falls back to place
    // 0, whose name is empty.
    const qsizetype sira = seviye.isEmpty() ? 0 : kodlar.indexOf(seviye);
    return metin(sinifAdlari).split(u',').value(sira < 0 ? 0 : sira);
}

// An empty input also gives "İngilizce", so the result cannot tell a missing language from a real
// one.
QString EOkulYabanciDilAdi(const QString& girdi)
{
    return listedekiAd(metin(dilAdlari).split(u','), girdi, QStringLiteral("İngilizce"));
}

// As with the languages, an empty or unknown nationality becomes the default, here "T.C.".
QString EOkulUyrukAdi(const QString& girdi)
{
    return listedekiAd(uyrukAdlari(), girdi, QStringLiteral("T.C."));
}

// Cuts by position and checks nothing, so day and month need two digits: "7.3.2024" would give
// "2024/.2/7.". The separator itself is not looked at, and an empty input gives "//".
QString TarihEgikYilAyGun(const QString& tarih)
{
    return tarih.right(4) + u'/' + tarih.mid(3, 2) + u'/' + tarih.left(2);
}

// The reverse cut, also by position: the year is the first four characters, the month starts at
// index 5, and the day is the last two. A time after the date would end up in the day.
QString TarihEgikGunAyYil(const QString& tarih)
{
    return tarih.right(2) + u'/' + tarih.mid(5, 2) + u'/' + tarih.left(4);
}

}  // namespace nuvri::eokul
