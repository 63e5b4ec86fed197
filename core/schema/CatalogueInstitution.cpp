// The institution database Kurum.mdb, shared by every school and school year: the school
// list, the banks, the state-contribution payroll and the e-declaration tables.
#include "core/schema/CatalogueBuild.h"

namespace nuvri::schema::katalog {

// Appends seven table descriptions to the caller's vector, each with one AnahtarIndeks index that
// decides what counts as the same row. Because the database is shared, whatever separates two
// schools, years or months must be part of a key. The school list therefore includes the school
// year, and the payroll tables include year and month. The payroll keys contain no school, so all
// schools working with this database share one set of rows for a month.
void kurumTablolari(std::vector<KatalogTablosu>& hedef)
{
    // A school has one row for each school year: number 123 with 2022-2023 and again with
    // 2023-2024 are two rows, and a new name entered in one leaves the other unchanged. The year
    // text is exactly 9 characters in that form and may not be empty. As the number is text, 0123
    // and 123 are different schools.
    hedef.push_back(tablo("Okullar",
                          {
                              // the school number in digits, compared and sought as text
                              metin("OkulNo", 10, Sablon),
                              metin("OkulAdi", 100, Yukseltme),
                              doluMetin("OkulDersYili", 9, Yukseltme),
                          },
                          {
                              {"index", "OkulNo OkulDersYili", AnahtarIndeks},
                          }));

    // Banka_ID is a counter, so the database engine assigns it and an insert leaves it out. It is
    // also the whole key, so the same bank and branch can be entered twice under different
    // numbers.
    hedef.push_back(tablo("Bankalar",
                          {
                              alan("Banka_ID", FieldType::Long, Yukseltme, Sayac),
                              metin("Banka_Adi", 100, Yukseltme),
                              metin("Banka_Subesi", 100, Yukseltme),
                          },
                          {
                              {"INX", "Banka_ID", AnahtarIndeks},
                          }));

    // One row holds the choices for a whole month, so a month has a single KurumKodlari text and a
    // second calculation with other codes must overwrite it. That text has the same 9 characters
    // as in IsletmeKatkiPaylari and can be copied there uncut.
    hedef.push_back(tablo("KatkiPaylariKurumlari",
                          {
                              alan("IslemYili", FieldType::Long, Yukseltme),
                              alan("IslemAyi", FieldType::Byte, Yukseltme),
                              metin("KurumKodlari", 9, Yukseltme),
                              alan("OdemeYapildi", FieldType::Byte, Yukseltme),
                              alan("KatkiAyi30Gun", FieldType::Byte, Yukseltme),
                              alan("KatkiFaaliyetDahil", FieldType::Byte, Yukseltme),
                              alan("KatkiOkulDevamDahil", FieldType::Byte, Yukseltme),
                          },
                          {
                              {"INX", "IslemYili IslemAyi", AnahtarIndeks},
                          }));

    // The key's three columns are also the first three of OgrenciKatkiPaylari in the year
    // database, so one workplace row here can face several student rows there. The match is by
    // name, and a renamed workplace must be renamed in both. Sira is outside the key, so rows can
    // be renumbered without clashing on the way. Currency keeps four fixed decimals, so sums gain
    // no binary rounding errors.
    hedef.push_back(tablo("IsletmeKatkiPaylari",
                          {
                              alan("IslemYili", FieldType::Long, Yukseltme),
                              alan("IslemAyi", FieldType::Byte, Yukseltme),
                              alan("Sira", FieldType::Integer, Yukseltme),
                              doluMetin("IsletmeAdi", 150, Yukseltme),
                              alan("PersonelSayisi", FieldType::Integer, Yukseltme),
                              alan("OgrenciSayisi", FieldType::Long, Yukseltme),
                              alan("AgiHaricUcretVeriyor", FieldType::Byte, Yukseltme),
                              alan("EnAzUcret", FieldType::Currency, Yukseltme),
                              alan("KatkiPayi", FieldType::Currency, Yukseltme),
                              alan("OgrenciyeOdenenUcret", FieldType::Currency, Yukseltme),
                              alan("OdenenKatkiPayi", FieldType::Currency, Yukseltme),
                              alan("OdemeYapildi", FieldType::Byte, Yukseltme),
                              metin("KurumKodlari", 9, Yukseltme),
                          },
                          {
                              {"INX", "IslemYili IslemAyi IsletmeAdi", AnahtarIndeks},
                          }));

    // The key is the tax office code, not a fixed row number. Saving under a changed code by
    // insert would therefore leave the old row beside the new one, so update the existing row
    // instead. The codes are text, which keeps leading zeros.
    hedef.push_back(tablo("BEYANNAME_SABIT",
                          {
                              doluMetin("VERGI_DAIRESI_KODU", 6, Yukseltme),
                              alan("DONEM_TIPI", FieldType::Byte, Yukseltme),
                              metin("BEYANNAME_KODU", 10, Yukseltme),
                              metin("SUBE_NO", 5, Yukseltme),
                              metin("SGK_SICIL_NO", 26, Yukseltme),
                              alan("SONRAKI_AY_BEYAN_VAR", FieldType::Byte, Yukseltme),
                              alan("VERGI_SORUMLUSU_KIM", FieldType::Byte, Yukseltme),
                              metin("TAHAKKUK_NEDENI", 1, Yukseltme),
                              metin("DATA_YOLU", 150, Yukseltme),
                              metin("EBYN_VERSIYON_NO", 5, Yukseltme),
                              metin("NACE_FAALIYET_KODU", 6, Yukseltme),
                          },
                          {
                              {"INX", "VERGI_DAIRESI_KODU", AnahtarIndeks},
                          }));

    // TURU alone is the key, so there is one row for each kind of taxpayer and saving a kind again
    // must update it. Identity number and tax number both accept the empty text, so a row can
    // carry just one of them. The telephone is split into 3 and 7 characters, which fits ten
    // digits without a leading 0.
    hedef.push_back(tablo("BEYANNAME_MUKELLEF",
                          {
                              alan("TURU", FieldType::Byte, Yukseltme),
                              metin("TC_KIMLIK_NO", 11, Yukseltme),
                              metin("VERGI_SICIL_NO", 10, Yukseltme),
                              metin("TICARET_SICIL_NO", 20, Yukseltme),
                              metin("ADI", 30, Yukseltme),
                              metin("SOYADI", 30, Yukseltme),
                              metin("EPOSTA_ADRESI", 60, Yukseltme),
                              metin("TELEFON_ALAN_KODU", 3, Yukseltme),
                              metin("TELEFON_NO", 7, Yukseltme),
                          },
                          {
                              {"INX", "TURU", AnahtarIndeks},
                          }));

    // The saved SGK login: the four values are sealed (as the mail password is), so the
    // fields hold the sealed text, far longer than the 30 characters typed.
    hedef.push_back(tablo("BYN_SBT",
                          {
                              alan("SIRA_NO", FieldType::Byte, Yukseltme),
                              metin("BYN_KRM1", 200, Yukseltme),
                              metin("BYN_KRM2", 200, Yukseltme),
                              metin("BYN_KRM3", 200, Yukseltme),
                              metin("BYN_KRM4", 200, Yukseltme),
                              metin("BYN_KRM5", 30, Yukseltme),
                          },
                          {
                              {"INX", "SIRA_NO", AnahtarIndeks},
                          }));
}

} // namespace nuvri::schema::katalog
