/*
 * Turns the codes of the declaration into the Turkish texts shown for them. Three lookups share
 * one path: the code text becomes a whole number, and a table of number and text pairs is searched
 * for it. Accrual reasons are keyed by letter and have a table and a search of their own. An
 * unknown code gives an empty string in every lookup, so a caller cannot tell it from a code out
 * of range. A small formatter for payroll amounts stands beside them.
 */
#include "insurance/declaration/SgkKodTablolari.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"

#include <cmath>
#include <optional>
#include <utility>

namespace nuvri {

namespace {

using KodSatiri = std::pair<int, const char16_t*>;

// The code as a whole number 0 to 255, as the import's tables are keyed; nothing outside.
std::optional<int> kodNumarasi(const QString& kod)
{
    // The code is read as a number and rounded, so leading zeros do not matter. Under the default
    // rounding mode a half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const double sayi = std::nearbyint(NullToZero(kod));
    // The range is checked after the rounding, so 255.4 still passes as 255 while 255.5 becomes
    // 256 and is refused. It must also come before the cast, because converting a double too large
    // for an int is undefined.
    if (sayi < 0 || sayi > 255)
        return std::nullopt;
    return static_cast<int>(sayi);
}

// The array is taken by reference so that its length is deduced; a row can be added to a table
// without changing a count anywhere. The search runs from the top and stops at the first match, so
// a number entered twice would only ever show its first text.
template <std::size_t N>
QString tablodan(const KodSatiri (&tablo)[N], const QString& kod)
{
    const std::optional<int> no = kodNumarasi(kod);
    if (!no)
        return QString();
    for (const auto& [numara, metin] : tablo)
        if (numara == *no)
            return QString::fromUtf16(metin);
    return QString();
}

// Wider than the desk's own list: besides its six types it names 1, 2, 13 and 19. The keys are
// plain numbers, so type "07" is found under 7.
constexpr KodSatiri kBelgeTurleri[] = {
    {1, u"TÜM SİG.KOLLARI/YABNC UYR"},  {2, u"SOS.GÜV.DES PRİM BİLDİRGE"},
    {7, u"ÇIRAK/STAJYER ÖĞRENCİ"},      {13, u"AY.SİG.PRİM İŞSİZ.HARİÇ"},
    {19, u"CEZA İNFAZ/TUTUKEVİ ÇALIŞ"}, {22, u"MES.LİSESİ ZORUNLU STAJ"},
    {42, u"ÇIRAK/ÖĞR.BAKM.YÜKM.DEĞİL"}, {43, u"STAJYER BAKM.YÜKM.DEĞİL"},
    {49, u"TAMAMLAYICI BAKMAKLA YÜK."}, {50, u"TAMAMLAYICI BAKM YÜK.OLM."},
};

// Row 35 keeps the plain I of its source in NEDENIYLE and GEÇIŞ.
constexpr KodSatiri kIstenCikisNedenleri[] = {
    {1, u"DENEME SÜRELİ İŞ SÖZL.İŞVERENCE FESHİ"},
    {2, u"DENEME SÜRELİ İŞ SÖZL.İŞÇİ TARAFINDAN FESHİ"},
    {3, u"BELİRSİZ SÜRELİ İŞ SÖZL. İŞÇİ TARAFINDAN FESHİ"},
    {4, u"BELİRSİZ SÜRELİ İŞ SÖZL. İŞVEREN TARAFINDAN FESHİ"},
    {5, u"BELİRLİ SÜRELİ İŞ SÖZL.NİN SONA ERMESİ"},
    {8, u"EMEKLİLİK (YAŞLILIK) VEYA TOPTAN ÖDEME NEDENİYLE"},
    {9, u"MALÜLEN EMEKLİLİK NEDENİYLE"},
    {10, u"ÖLÜM"},
    {11, u"İŞKAZASI SONUCU ÖLÜM"},
    {12, u"ASKERLİK"},
    {13, u"KADIN İŞÇİNİN EVLENMESİ"},
    {14, u"EMEKLİLİK İÇİN YAŞ DIŞINDA DİĞER ŞART.TAMAMLANMASI"},
    {15, u"TOPLU İŞÇİ ÇIKARMA"},
    {16, u"NAKİL"},
    {17, u"İŞYERİNİN KAPANMASI"},
    {18, u"İŞİN SONA ERMESİ"},
    {19, u"MEVSİM BİTİMİ"},
    {20, u"KAMPANYA BİTİMİ"},
    {21, u"STATÜ DEĞİŞİKLİĞİ"},
    {22, u"DİĞER NEDENLER"},
    {23, u"İŞÇİ TARAFINDAN ZORUNLU NEDENLE FESİH"},
    {24, u"İŞÇİ TARAFINDAN SAĞLIK NEDENİYLE FESİH"},
    {25, u"İŞÇİ T.İŞV.NİN AHL.VE İYİ NY.KRL.AYK.DAV.NDN.FESİH"},
    {26, u"DEVAMSIZLIK NEDENİYLE FESİH"},
    {27, u"İŞV.TARAF.ZOR.NEDENLERLE VE TUTUKLULUK NED.FESİH"},
    {28, u"İŞVEREN TARAFINDAN SAĞLIK NEDENİ İLE FESİH"},
    {29, u"İŞV T.İŞÇ.NİN AHL.VE İYİ NY.KRL.AYK.DAV.NDN.FESİH"},
    {30, u"VİZE SÜRE BİTİMİ/İŞ AKD.ASKIYA ALINMASI HALİNDE"},
    {31, u"BRÇ.KN,SEN.KN,GREV LKV.KN,KPS.KENDİ İS.KSR.DIŞINDA"},
    {32, u"4046 SY.KN.NUN 21.M.SİNE GÖRE ÖZELLEŞTİRME N.FESİH"},
    {33, u"GAZETECİ TARAFINDAN SÖZLEŞMENİN FESHİ"},
    {34, u"İŞY.DEVRİ,İŞİN VEYA İŞY.NİN NTL.DEĞİŞMESİ ND.FESİH"},
    {35, u"6495SK NEDENIYLE DEVLET MEMURLUĞUNA GEÇIŞ"},
    {36, u"OHAL/KHK"},
    {37, u"KHK İLE KAMU GÖREVİNDEN ÇIKARMA"},
    {38, u"DOĞUM NEDENİYLE İŞTEN AYRILMA"},
    {39, u"696 KHK İLE KAMU İŞÇİLİĞİNE GEÇİŞ"},
    {40, u"696 KHK İLE KAMU İŞÇİLİĞİNE GEÇİLMEMESİ"},
};

// Row 22 has no blank after its comma, unlike the desk's own reason list.
constexpr KodSatiri kEksikGunNedenleri[] = {
    {1, u"İSTİRAHAT"},
    {3, u"DİSİPLİN CEZASI"},
    {4, u"GÖZALTINA ALINMA"},
    {5, u"TUTUKLULUK"},
    {6, u"KISMİ İSTİHDAM"},
    {7, u"PUNTAJ KAYITLARI"},
    {8, u"GREV"},
    {9, u"LOKAVT"},
    {10, u"GENEL HAYATI ETKİLEYEN OLAYLAR"},
    {11, u"DOĞAL AFET"},
    {12, u"BİRDEN FAZLA"},
    {13, u"DİĞER NEDENLER"},
    {15, u"DEVAMSIZLIK"},
    {16, u"FESİH TARİHİNDE ÇALIŞMAMIŞ"},
    {17, u"EV HİZMETLERİNDE 30 GÜNDEN AZ ÇALIŞMA"},
    {18, u"KISA ÇALIŞMA ÖDENEĞİ"},
    {19, u"ÜCRETSİZ DOĞUM İZNİ"},
    {20, u"ÜCRETSİZ YOL İZNİ"},
    {21, u"DİĞER ÜCRETSİZ İZİN"},
    {22, u"5434 SK EK 76,GM 192"},
    {23, u"YARIM ÇALIŞMA ÖDENEĞİ"},
    {24, u"YARIM ÇALIŞMA ÖDENEĞİ VE DİĞER NEDENLER"},
    {25, u"DİĞER BELGE/KANUN TÜRLERİNDEN GÜN TAMAMLAMA"},
    {26, u"KISMİ İSTİHDAMA İZİN VERİLEN YABANCI UYRUKLU"},
    {27, u"KISA ÇALIŞMA ÖDENEĞİ VE DİĞER NEDENLER"},
    {28, u"PANDEMİ ÜCRETSİZ İZİN(4857 GEÇ. 10. MD)"},
    {29, u"PANDEMİ ÜCRETSİZ İZİN(4857 GEÇ. 10. MD) VE DİĞER"},
};

} // namespace

QString BelgeTuruAdi(const QString& kod)
{
    return tablodan(kBelgeTurleri, kod);
}

// The numbering has gaps. Codes 6 and 7 have no row, for example, and give an empty string just
// like a code above 40.
QString IstenCikisNedeniAdi(const QString& kod)
{
    return tablodan(kIstenCikisNedenleri, kod);
}

// Codes 2 and 14 have no row here and come back empty. The same number means different things in
// the two reason tables, 15 being a mass dismissal there and absence here, so the lookups must not
// be swapped.
QString EksikGunNedeniAdi(const QString& kod)
{
    return tablodan(kEksikGunNedenleri, kod);
}

QString TahakkukNedeniAdi(const QString& harf)
{
    static const std::pair<const char16_t*, const char16_t*> kNedenler[] = {
        {u"A", u"Yasal süresinde verilme"},
        {u"B", u"Yasal süresi dışında verilme"},
        {u"F", u"Toplu iş sözleşmesi akdedilen işyerlerinde toplu iş sözleşmesi nedeniyle geriye yönelik "
               u"ödenmesine karar verilen ücret farkları"},
        {u"G", u"Toplu iş sözleşmesi akdedilen işyerlerinde Yüksek Hakem Kurulu kararı nedeniyle geriye "
               u"yönelik ödenmesine karar verilen ücret farkları"},
        {u"H", u"Toplu iş sözleşmesi akdedilen işyerlerinde iş sözleşmesinin mahkemelerce Toplu iş "
               u"Sözleşmesi Kanununa aykırı bulunması ve toplu iş sözleşmesi hükümlerinin uygulanmasına "
               u"karar verilmesi nedeniyle geriye yönelik ödenmesi gereken ücret farkları"},
        {u"I", u"Kamu kurum ve kuruluşlarında çalışan ve toplu iş sözleşmesi dışında kalan sigortalı "
               u"personel ile özel sektöre ait işyerlerinde sendikalara üye olmamaları sebebiyle toplu iş "
               u"sözleşmesi kapsamı dışında kalan sigortalılara geriye dönük ödenmesine karar verilen ücret "
               u"farkları"},
    };
    for (const auto& [kod, metin] : kNedenler)
        if (harf == QStringView(kod))
            return QString::fromUtf16(metin);
    return QString();
}

QString BordroTutarFormatla(const QVariant& tutar)
{
    const double deger = NullToZero(tutar);
    // Zero is answered here and never reaches `TutarFormatlaBos`. The test is for exactly 0 and
    // comes before any rounding, so an amount such as 0.001 still goes to the formatter.
    return deger == 0 ? QStringLiteral("0") : TutarFormatlaBos(deger);
}

} // namespace nuvri
