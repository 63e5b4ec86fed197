// The e-Okul staging tables of the year database, in their final layout: what the outside
// transfer program writes and the e-Okul and import features read.
#include "core/schema/CatalogueBuild.h"

namespace nuvri::schema::katalog {

// Appends four staging tables to the caller's vector, after whatever it already holds. An outside
// program fills them, so table names, column names, types and widths are a contract with it and
// cannot be changed on this side alone. EOKUL_KURUM_KODU ties students and classes to their
// institution, while the attendance rows carry no such code and are matched by student number and
// name. Student numbers may be 20 characters long here but only 10 in the attendance table's
// D_OgrNo, so the length matters when rows are carried over.
void eokulTablolari(std::vector<KatalogTablosu>& hedef)
{
    // Number, name and surname are the only columns that refuse both Null and the empty text; a
    // reader must expect any other to be missing. The index has flags 0, so the same student can
    // occur more than once. Column names for guardian, mother and father do not follow one pattern
    // (Ogr_Veli_CepTelefon but Ogr_Anne_Cep_Telefon, Ogr_Veli_Isi but Ogr_Anne_Meslek), so they
    // cannot be built by swapping the person. The father's name has 20 characters in
    // Ogr_Nufus_Baba_Adi and 50 in Ogr_Baba_Adi, so a copy from the second to the first may not
    // fit.
    hedef.push_back(tablo("EOkulOgrenci",
                          {
                              doluMetin("Ogr_Numarasi", 20, Yukseltme, Gerekli),
                              doluMetin("Ogr_Adi", 50, Yukseltme, Gerekli),
                              doluMetin("Ogr_Soyadi", 50, Yukseltme, Gerekli),
                              metin("Ogr_Sinif", 20, Yukseltme),
                              metin("Ogr_MernisNo", 20, Yukseltme),
                              metin("ogr_bolumu", 200, Yukseltme),
                              metin("Ogr_Dali", 200, Yukseltme),
                              metin("Ogr_Yatili", 20, Yukseltme),
                              metin("Ogr_YabanciDil", 30, Yukseltme),
                              metin("Ogr_Veli_Yakinlik", 20, Yukseltme),
                              metin("Ogr_Nufus_Uyrugu", 15, Yukseltme),
                              metin("Ogr_Nufus_Baba_Adi", 20, Yukseltme),
                              metin("Ogr_Nufus_Ana_Adi", 20, Yukseltme),
                              metin("Ogr_Nufus_Cinsiyet", 10, Yukseltme),
                              metin("Ogr_Nufus_Ili", 20, Yukseltme),
                              metin("Ogr_Nufus_Ilce", 20, Yukseltme),
                              metin("Ogr_Nufus_Mahalle_Koy", 20, Yukseltme),
                              metin("Ogr_Nufus_Kayit_No", 20, Yukseltme),
                              metin("Ogr_Nufus_Veris_Tarihi", 12, Yukseltme),
                              metin("Ogr_Nufus_Dogum_Yeri", 20, Yukseltme),
                              metin("Ogr_Nufus_Dogum_Tarih", 12, Yukseltme),
                              metin("Ogr_Nufus_Cilt", 10, Yukseltme),
                              metin("Ogr_Nufus_Aile_Sira_No", 10, Yukseltme),
                              metin("Ogr_Nufus_Sira_No", 10, Yukseltme),
                              metin("Ogr_Nufus_Medeni_Hali", 10, Yukseltme),
                              metin("Ogr_Nufus_Dini", 20, Yukseltme),
                              metin("Ogr_Nufus_Kan_grubu", 10, Yukseltme),
                              metin("Ogr_Veli_MernisNo", 20, Yukseltme),
                              metin("Ogr_Veli_Adi", 50, Yukseltme),
                              metin("Ogr_Veli_Soyadi", 50, Yukseltme),
                              metin("Ogr_Veli_Is_Telefon", 20, Yukseltme),
                              metin("Ogr_Veli_Ev_Telefon", 20, Yukseltme),
                              metin("Ogr_Veli_Email", 50, Yukseltme),
                              metin("Ogr_Veli_Egitim_Durumu", 20, Yukseltme),
                              metin("Ogr_Veli_Isi", 20, Yukseltme),
                              metin("Ogr_Veli_CepTelefon", 20, Yukseltme),
                              metin("Ogr_Anne_MernisNo", 20, Yukseltme),
                              metin("Ogr_Anne_Adi", 50, Yukseltme),
                              metin("Ogr_Anne_Soyadi", 50, Yukseltme),
                              metin("Ogr_Anne_Is_Telefon", 20, Yukseltme),
                              metin("Ogr_Anne_Ev_Telefon", 30, Yukseltme),
                              metin("Ogr_Anne_Email", 50, Yukseltme),
                              metin("Ogr_Anne_Egitim_Durumu", 20, Yukseltme),
                              metin("Ogr_Anne_Meslek", 30, Yukseltme),
                              metin("Ogr_Anne_Cep_Telefon", 20, Yukseltme),
                              metin("Ogr_Baba_MernisNo", 20, Yukseltme),
                              metin("Ogr_Baba_Adi", 50, Yukseltme),
                              metin("Ogr_Baba_Soyadi", 50, Yukseltme),
                              metin("Ogr_Baba_Is_Telefon", 20, Yukseltme),
                              metin("Ogr_Baba_Ev_Telefon", 20, Yukseltme),
                              metin("Ogr_Baba_Email", 50, Yukseltme),
                              metin("Ogr_Baba_Egitim_Durumu", 20, Yukseltme),
                              metin("Ogr_Baba_Meslek", 30, Yukseltme),
                              metin("Ogr_Baba_Cep_Telefon", 20, Yukseltme),
                              alan("EOKUL_KURUM_KODU", FieldType::Byte, Yukseltme),
                          },
                          {
                              {"Ogr_key_Numara", "Ogr_Numarasi Ogr_Adi Ogr_Soyadi", 0},
                          }));

    // There is no index, so repeated classes are stored as they come and the reader has to deal
    // with them. Two institutions may use the same class text; only EOKUL_KURUM_KODU tells their
    // rows apart. Seviye is text, so 10 sorts before 9 unless it is converted.
    hedef.push_back(tablo("EOkulSinif", {
                                            metin("SinifSube", 200, Yukseltme),
                                            metin("SinifKodu", 20, Yukseltme),
                                            metin("SinifOgretmeni", 100, Yukseltme),
                                            metin("MudurYardimcisi", 100, Yukseltme),
                                            metin("Seviye", 10, Yukseltme),
                                            metin("OgrSinif", 20, Yukseltme),
                                            alan("EOKUL_KURUM_KODU", FieldType::Byte, Yukseltme),
                                        }));

    // The key allows one row per student and month, so a second transfer of the same month has to
    // update or replace the row instead of adding one. D_Sabah and D_Ogle are memo columns because
    // a Jet text column ends at 255 characters. Year and month are numbers here but text in
    // Ogrenci_Devamsizlik, where month 9 is stored as the digit 9, so a comparison between the two
    // must convert to that same form.
    hedef.push_back(
        tablo("EOkulDevam",
              {
                  doluMetin("D_Ogr_Numarasi", 20, Yukseltme),
                  doluMetin("D_Ogr_Adi", 50, Yukseltme),
                  doluMetin("D_OGR_SOYADI", 50, Yukseltme),
                  not_("D_Sabah", Yukseltme),
                  not_("D_Ogle", Yukseltme),
                  alan("D_YIL", FieldType::Long, Yukseltme),
                  alan("D_AY", FieldType::Long, Yukseltme),
                  metin("D_Ogr_MernisNo", 11, Yukseltme),
              },
              {
                  {"D_Index", "D_YIL D_AY D_Ogr_Numarasi D_Ogr_Adi D_OGR_SOYADI", AnahtarIndeks},
              }));

    // The code is a Byte like the columns that refer to it, so it ranges from 0 to 255, and the
    // three must change type together. No index keeps it unique: if a code were stored twice, a
    // join with EOkulOgrenci would return each of its students twice.
    hedef.push_back(tablo("EOkulKurum", {
                                            alan("EOKUL_KURUM_KODU", FieldType::Byte, Yukseltme),
                                            metin("EOKUL_KURUM_ADI", 200, Yukseltme),
                                        }));
}

} // namespace nuvri::schema::katalog
