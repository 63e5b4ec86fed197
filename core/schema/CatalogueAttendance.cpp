// The year-database tables that hang off a student: monthly attendance, monthly insurance
// rows, earlier workplaces, state contribution per student, grades, transfers and extra
// coordinators.
#include "core/schema/CatalogueBuild.h"

namespace nuvri::schema::katalog {

// Appends eight table descriptions to the caller's vector in the order written, keeping what is
// already there; a second call with the same vector would append them again. The column helpers
// build plain records, and tablo() combines them with the index list into one entry. Index fields
// are blank-separated names inside a string, which the compiler cannot check, so a renamed column
// must also be renamed there. The tables share the student only by value: some carry the school
// number, some the identity number, some both, and the column's spelling and width differ from
// table to table.
void devamTablolari(std::vector<KatalogTablosu>& hedef)
{
    // Year and month are texts that SQL compares in quotes; numbers written into them are
    // stored as their digits.
    hedef.push_back(tablo("Ogrenci_Devamsizlik",
                          {
                              metin("D_Yil", 4, Sablon),
                              metin("D_Ay_Kod", 2, Sablon),
                              metin("D_Ay_Adi", 20, Sablon),
                              metin("D_OgrNo", 10, Sablon),
                              metin("D_Ogr_Adi", 50, Yukseltme),
                              metin("D_Ogr_Soyadi", 50, Yukseltme),
                              metin("d_isletme_devamsizlik", 31, Sablon),
                              metin("d_okul_devamsizlik", 31, Sablon),
                              metin("D_toplam_devamsizlik", 31, Sablon),
                              // The calendar split writes the month's 31 days and a blank.
                              metin("D_Devamsizlik", 50, Sablon),
                              metin("D_Devamsizlik_Geldimi", 1, Sablon),
                              alan("D_izin_sayisi", FieldType::Long, Sablon),
                              alan("D_Rapor_Sayisi", FieldType::Long, Sablon),
                              alan("D_Devamsiz_Sayisi", FieldType::Long, Yukseltme),
                              alan("D_EKSIK_GUN_SAYISI", FieldType::Long, Yukseltme),
                              metin("D_EKSIK_GUN_NEDENI", 2, Yukseltme),
                              metin("D_ISTEN_CIKIS_NEDENI", 2, Yukseltme),
                              metin("D_ISTIRAHAT_SURESINDE_CALISMADI", 2, Yukseltme),
                              alan("D_GUNLUK_UCRET", FieldType::Single, Yukseltme),
                              alan("D_AYLIK_UCRET", FieldType::Currency, Yukseltme),
                          },
                          {
                              {"index", "D_Yil D_Ay_Kod D_OgrNo", AnahtarIndeks},
                              {"index3", "D_Ogr_Adi D_Ay_Kod D_Ogr_Soyadi", 0},
                          }));

    // YIL and AY are numbers here, while Ogrenci_Devamsizlik keeps year and month as text, so SQL
    // compares them without quotes and a join between the two tables must convert one side. The
    // key includes the workplace and the start date, so a student who changes workplace within
    // month 5 has two rows for that month, and so does one who leaves and starts again at the same
    // place on another date. The student number is spelled ORENCI_NUMARASI in this table, and
    // queries must use that spelling.
    hedef.push_back(
        tablo("Ogrenci_SGK",
              {
                  doluMetin("ORENCI_NUMARASI", 10, Yukseltme),
                  doluMetin("TC_KIMLIK_NO", 11, Yukseltme),
                  alan("YIL", FieldType::Long, Yukseltme),
                  alan("AY", FieldType::Byte, Yukseltme),
                  metin("ISLETME_ADI", 150, Yukseltme),
                  metin("ISE_GIRIS_TARIHI", 8, Yukseltme),
                  metin("ISTEN_CIKIS_TARIHI", 8, Yukseltme),
                  alan("AYLIK_UCRET", FieldType::Currency, Yukseltme),
                  alan("GUNLUK_UCRET", FieldType::Currency, Yukseltme),
                  alan("DEVAMSIZLIK_SAYISI", FieldType::Byte, Yukseltme),
                  alan("RAPOR_SAYISI", FieldType::Byte, Yukseltme),
                  alan("IZIN_SAYISI", FieldType::Byte, Yukseltme),
                  alan("SGK_GUNU", FieldType::Byte, Yukseltme),
                  alan("EKSIK_GUN_SAYISI", FieldType::Byte, Yukseltme),
                  metin("EKSIK_GUN_NEDENI", 2, Yukseltme),
                  metin("ISTEN_CIKIS_NEDENI", 2, Yukseltme),
                  metin("ISTIRAHAT_SURESINDE_CALISMADI", 1, Yukseltme),
                  alan("KARANTINA_SAYISI", FieldType::Byte, Yukseltme),
              },
              {
                  {"INX", "TC_KIMLIK_NO YIL AY ISLETME_ADI ISE_GIRIS_TARIHI", AnahtarIndeks},
              }));

    // The shared columns have the same widths as in Ogrenci_SGK (10, 11, 150 and 8 characters), so
    // values can be carried over without being cut; widen them together. The start date in the key
    // lets a student return to the same workplace as a new row. The leaving date accepts the empty
    // text and stays outside the key, so it can be filled in later without changing the row's
    // identity.
    hedef.push_back(tablo("Ogrenci_OncekiIsyerleri",
                          {
                              doluMetin("OGRENCI_NUMARASI", 10, Yukseltme),
                              doluMetin("TC_KIMLIK_NO", 11, Yukseltme),
                              metin("ISLETME_ADI", 150, Yukseltme),
                              metin("ISE_GIRIS_TARIHI", 8, Yukseltme),
                              metin("ISTEN_CIKIS_TARIHI", 8, Yukseltme),
                              alan("ISTEN_CIKIS", FieldType::Boolean, Yukseltme),
                              metin("KOORDINATOR_OGRETMEN", 50, Yukseltme),
                          },
                          {
                              {"INX", "TC_KIMLIK_NO ISLETME_ADI ISE_GIRIS_TARIHI", AnahtarIndeks},
                          }));

    // The key starts with year and month, so it serves a search for one month's rows but not one
    // by TCKimlikNo alone. Workplace and identity number are both key parts and refuse the empty
    // text, so a row cannot be stored with either of them blank. OdemeYapildi is a Byte and cannot
    // hold the -1 with which Jet stores True; compare it with a number.
    hedef.push_back(tablo("OgrenciKatkiPaylari",
                          {
                              alan("IslemYili", FieldType::Long, Yukseltme),
                              alan("IslemAyi", FieldType::Byte, Yukseltme),
                              doluMetin("IsletmeAdi", 150, Yukseltme),
                              doluMetin("TCKimlikNo", 11, Yukseltme),
                              alan("IslemGunSayisi", FieldType::Byte, Yukseltme),
                              alan("EnAzUcret", FieldType::Currency, Yukseltme),
                              alan("KatkiPayi", FieldType::Currency, Yukseltme),
                              alan("OdemeYapildi", FieldType::Byte, Yukseltme),
                              alan("EksikGunSayisi", FieldType::Byte, Yukseltme),
                          },
                          {
                              {"INX", "IslemYili IslemAyi IsletmeAdi TCKimlikNo", AnahtarIndeks},
                          }));

    // Grades are text: 3 characters hold a whole grade up to 100, and 6 hold one with two
    // decimals, as in 100.00. Convert them before comparing or sorting, because as text 100 comes
    // before 95. The key is the student number alone, so both terms and the year-end result are
    // columns of a single row, and saving one term must leave the other's columns as they are.
    hedef.push_back(tablo("Puanlar",
                          {
                              doluMetin("Ogr_Numarasi", 100, Yukseltme),
                              metin("Beceri_Puani", 3, Yukseltme),
                              metin("Beceri_Puani_Sonuc", 6, Yukseltme),
                              metin("IsDosyasi_Puani", 3, Yukseltme),
                              metin("IsDosyasi_Puani_Sonuc", 6, Yukseltme),
                              metin("Toplam_Puan", 6, Yukseltme),
                              metin("Isletme_Puani_1Donem", 6, Yukseltme),
                              metin("Isletme_Puani_2Donem", 6, Yukseltme),
                              metin("Isletme_Puani_YilSonu", 6, Yukseltme),
                              metin("YilSonu_Puani", 6, Yukseltme),
                          },
                          {
                              {"INX", "Ogr_Numarasi", AnahtarIndeks},
                          }));

    // The transfer tables accept the empty text, so that a transfer without a state or a
    // date typed later can be stored.
    hedef.push_back(tablo("NakilGelen", {
                                            metin("TC_Kimlik_No", 11, Yukseltme),
                                            metin("Sinifi", 20, Yukseltme),
                                            metin("Adi", 50, Yukseltme),
                                            metin("Soyadi", 50, Yukseltme),
                                            metin("Kabul_Tarihi", 10, Yukseltme),
                                            metin("Geldigi_Okul", 150, Yukseltme),
                                            metin("Nakil_Durumu", 50, Yukseltme),
                                        }));
    // Without an index list tablo() gets an empty one, so nothing stops two rows with the same
    // TC_Kimlik_No, and an update by that number alone changes each of them. The date and school
    // columns are named differently from those in NakilGelen, and there is no Sinifi, so a query
    // for one table cannot be reused by swapping the table name. Ten characters just hold a date
    // such as 15.09.2023.
    hedef.push_back(tablo("NakilGiden", {
                                            metin("TC_Kimlik_No", 11, Yukseltme),
                                            metin("Adi", 50, Yukseltme),
                                            metin("Soyadi", 50, Yukseltme),
                                            metin("Basvuru_Tarihi", 10, Yukseltme),
                                            metin("Gittigi_Okul", 150, Yukseltme),
                                            metin("Nakil_Durumu", 50, Yukseltme),
                                        }));

    // Each row pairs one student with one coordinator, so a student can have several. The index
    // has flags 0 and only speeds up the search: the same pair can be stored twice, and code that
    // wants it once must look before inserting. The coordinator is held by name, so a corrected
    // name has to be corrected here too.
    hedef.push_back(tablo("TblAtananKoord",
                          {
                              metin("OgrNo", 10, Sablon),
                              metin("KoordAdSoy", 50, Sablon),
                          },
                          {
                              {"index1", "OgrNo KoordAdSoy", 0},
                          }));
}

} // namespace nuvri::schema::katalog
