// The students table of the year database. Template columns whose width no step fixes are
// sized for the values the program and the imports write into them.
#include "core/schema/CatalogueBuild.h"

namespace nuvri::schema::katalog {

// Appends a single table definition, OgrenciBilgisi, to the caller's catalogue vector and touches
// no database. Each column gives a name, a width or field type and one of the marks Sablon,
// Yukseltme, Giris or Tasima; each index gives its columns as one space-separated string in key
// order. Entries already in the vector stay in front, and nothing checks for an earlier
// OgrenciBilgisi, so a second call on the same vector would add the table twice. The attendance
// key code reads Ogr_Numarasi, Ogr_Adi and Ogr_Soyadi by these names, so a rename here has to
// reach its SQL too.
void ogrenciTablolari(std::vector<KatalogTablosu>& hedef)
{
    // Ogr_Numarasi is text, so "42" and "0042" are two different numbers, and the indexes that
    // contain it sort as text: "10" comes before "9". Its 10 characters equal the length to which
    // attendance keys are padded. Several widths repeat those of other tables and should change
    // together: the workplace name is 150 like K_Adi, the split teacher names are 20 like
    // KO_Ogretmen_Adi and KO_Ogretmen_Soyadi, and the four Ogr_EgitimSorumlusu columns are 40, 20,
    // 11 and 20 like the training officer's in isletme_Bilgisi. Ogr_Koordinator_Ogretmen at 50
    // holds both teacher names with a blank, 20 + 1 + 20 = 41.
    hedef.push_back(
        tablo("OgrenciBilgisi",
              {
                  // identity and school
                  metin("Ogr_Numarasi", 10, Sablon),
                  metin("Ogr_Adi", 50, Yukseltme),
                  metin("Ogr_Soyadi", 50, Yukseltme),
                  metin("Ogr_Ilk_Soyadi", 50, Sablon),
                  metin("Ogr_Mernis", 11, Sablon),
                  metin("ogr_cinsiyeti", 1, Sablon),
                  metin("ogr_dogum_tarihi", 8, Sablon),
                  metin("ogr_yasi", 10, Sablon),
                  metin("Ogr_Sinif", 20, Yukseltme),
                  metin("ogr_bolum_adi", 100, Giris),
                  metin("Ogr_Dali", 100, Giris),
                  metin("ogr_altbolum", 100, Sablon),
                  metin("Ogr_AktifOkulAdi", 100, Yukseltme),
                  metin("ogr_mezun_oldugu_okul", 150, Sablon),
                  metin("Ogr_Mezuniyet_Tarihi", 8, Sablon),
                  alan("Ogr_StajSuresi1", FieldType::Integer, Yukseltme),
                  alan("Ogr_StajSuresi2", FieldType::Integer, Yukseltme),
                  alan("Ogr_StajSuresi3", FieldType::Integer, Yukseltme),
                  alan("Ogr_StajSuresi4", FieldType::Integer, Yukseltme),
                  alan("Ogr_OzurluKodu", FieldType::Byte, Yukseltme),
                  alan("Ogr_SurekliDevamsiz", FieldType::Byte, Yukseltme),
                  metin("MesemID", 20, Yukseltme),
                  metin("check_ktr", 1, Yukseltme),
                  not_("ogr_Dusunceler", Giris),

                  // workplace and insurance
                  metin("ogr_calistigi_isyerinin_adi", 150, Sablon),
                  metin("ogr_calistigi_ise_giris_tarihi", 8, Sablon),
                  metin("ogr_calistigi_isden_ayrilis_tarihi", 8, Sablon),
                  metin("ogr_istenayrilis_nedeni", 250, Yukseltme),
                  metin("ogr_sigorta_giris_tarihi", 8, Sablon),
                  metin("ogr_ssk_no", 20, Sablon),
                  metin("Ogr_SigortaYatmayacak", 1, Sablon),
                  metin("ogr_ise_baslama_durumu", 1, Sablon),
                  metin("Ogr_OKUL_SGK_BASLAMA_TARIHI", 8, Yukseltme),
                  metin("Ogr_OKUL_SGK_BITIS_TARIHI", 8, Yukseltme),
                  metin("Ogr_IsletmeGunKodu", 10, Yukseltme),
                  metin("Ogr_Isletme_Gunleri", 100, Sablon),
                  metin("Ogr_Isletme_Saatleri", 20, Yukseltme),
                  metin("Ogr_Ibanno", 26, Yukseltme),
                  metin("Ogr_VergiNo", 30, Sablon),
                  metin("Ogr_EgitimSorumlusu", 40, Yukseltme),
                  metin("Ogr_EgitimSorumlusu_dogumtarih", 20, Yukseltme),
                  metin("Ogr_EgitimSorumlusu_KimlikNo", 11, Yukseltme),
                  metin("Ogr_EgitimSorumlusu_CepTel", 20, Yukseltme),
                  alan("Ogr_Isguvenligi_Belge_Tarihi", FieldType::Date, Yukseltme),
                  alan("Ogr_Isguvenligi_Belge_Sayi", FieldType::Long, Yukseltme),
                  alan("Ogr_Isguvenligi_Egitim_Suresi", FieldType::Byte, Yukseltme),
                  alan("Ogr_Isguvenligi_Egitimi_Var", FieldType::Byte, Yukseltme),
                  alan("Ogr_WebIseGirisVar", FieldType::Byte, Giris),
                  alan("Ogr_WebIstenCikisVar", FieldType::Byte, Giris),
                  metin("Ogr_WebIseGirisTarihi", 50, Giris),
                  metin("Ogr_WebIstenCikisTarihi", 50, Giris),
                  metin("Ogr_onceki_isyeri", 150, Sablon),
                  metin("Ogr_onceki_ise_giris_tarihi", 8, Sablon),
                  metin("Ogr_onceki_isden_ayrilis_tarihi", 8, Sablon),

                  // coordinator teacher: one text, and the same name split in two
                  metin("Ogr_Koordinator_Ogretmen", 50, Sablon),
                  metin("Ogr_Ogretmen_Adi", 20, Yukseltme),
                  metin("Ogr_Ogretmen_Soyadi", 20, Yukseltme),

                  // address and contact
                  metin("ogr_adresi1", 255, Sablon),
                  metin("Ogr_Adresi2", 255, Yukseltme),
                  metin("ogr_ili", 30, Sablon),
                  metin("Ogr_Semt", 50, Tasima),
                  metin("Ogr_Telefon", 20, Sablon),
                  metin("Ogr_Bulvar", 50, Giris),
                  metin("Ogr_Cadde", 50, Giris),
                  metin("Ogr_Sokak", 50, Giris),
                  metin("Ogr_Koy", 50, Giris),
                  metin("Ogr_ilce", 50, Giris),
                  metin("Ogr_DisKapi", 10, Giris),
                  metin("Ogr_icKapi", 10, Giris),
                  metin("Ogr_PostaKodu", 10, Giris),
                  metin("Ogr_TelAlanKodu", 5, Giris),
                  metin("Ogr_CepTelAlanKodu", 5, Giris),
                  metin("Ogr_CepTel", 20, Giris),
                  metin("Ogr_EPosta", 50, Giris),

                  // family and guardian
                  metin("Ogr_Anne_Soyadi", 50, Sablon),
                  metin("Ogr_Baba_Soyadi", 50, Sablon),
                  metin("Ogr_Veli_Adi", 50, Sablon),
                  metin("Ogr_Veli_Soyadi", 50, Sablon),
                  metin("Ogr_Veli_Yakinlik", 20, Sablon),
                  metin("Ogr_Veli_Adresi1", 255, Sablon),
                  metin("Ogr_Veli_Adresi2", 255, Sablon),
                  metin("Ogr_Veli_Ev_Tel", 20, Sablon),
                  metin("Ogr_Veli_is_tel", 20, Sablon),
                  metin("Ogr_VeliEmail", 50, Sablon),
                  metin("Ogr_Veli_CepTelefon", 20, Giris),
                  metin("Ogr_Anne_Cep_Telefon", 20, Giris),
                  metin("Ogr_Baba_Cep_Telefon", 20, Giris),

                  // civil registry
                  metin("ogr_nufus_ana_adi", 50, Sablon),
                  metin("ogr_nufus_baba_adi", 50, Sablon),
                  metin("ogr_nufus_cinsiyeti", 10, Sablon),
                  metin("ogr_nufus_dogum_yeri", 50, Sablon),
                  metin("ogr_nufus_dogum_tarihi", 8, Sablon),
                  metin("ogr_nufus_ili", 30, Sablon),
                  metin("ogr_nufus_ilcesi", 30, Sablon),
                  metin("ogr_nufus_mahalle_koy", 50, Sablon),
                  metin("ogr_nufus_cilt_no", 10, Sablon),
                  metin("ogr_nufus_hane", 10, Sablon),
                  metin("ogr_nufus_sayfa", 10, Sablon),
                  metin("ogr_nufus_kayit_no", 20, Sablon),
                  metin("ogr_nufus_cuzdanseri_no", 20, Sablon),
                  metin("ogr_nufus_dini", 20, Sablon),
                  metin("ogr_nufus_kangrubu", 10, Sablon),
                  metin("ogr_nufus_medeni_hali", 10, Sablon),
                  metin("ogr_nufus_uyrugu", 20, Sablon),
                  metin("ogr_nufus_verildigi_nufus", 50, Sablon),
                  metin("ogr_nufus_verilis_nedeni", 50, Sablon),
                  metin("ogr_nufus_verilis_tarihi", 8, Sablon),
              },
              {
                  // The number alone is not unique: the key is number and name together.
                  {"PK_OgrNumarasi", "Ogr_Numarasi Ogr_Adi Ogr_Soyadi", Birincil | Tekil},
                  {"index1", "Ogr_Numarasi Ogr_Soyadi Ogr_Adi", Tekil | BosGec},
                  {"index2", "Ogr_Adi", 0},
                  {"index3", "Ogr_Adi Ogr_Soyadi Ogr_Numarasi", 0},
                  {"index4", "Ogr_Soyadi Ogr_Adi", 0},
                  // The student lists read in class order.
                  {"index", "Ogr_Sinif Ogr_Numarasi", 0},
              }));
}

} // namespace nuvri::schema::katalog
