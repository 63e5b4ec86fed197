// The year-database tables of workplaces, coordinator teachers, their duty schedule and
// weekly hours, and the tracked forms.
#include "core/schema/CatalogueBuild.h"

namespace nuvri::schema::katalog {

// Appends six table definitions to the caller's vector in a fixed order, without touching a
// database. The tables refer to each other by copied text, not by an id: a workplace by its
// 150-character name, a teacher by a first name and a surname of 20 characters each. No relation
// between them is declared here, so a renamed workplace or teacher has to be renamed in each table
// that carries the copy. For the same reason a name column widened in one table has to be widened
// in the others, or a longer name would no longer fit its copies.
void isletmeTablolari(std::vector<KatalogTablosu>& hedef)
{
    // K_Adi is the whole primary key, so two workplaces cannot share a name; branches of one firm
    // need names that differ. The training officers are three repeated groups of columns: no
    // suffix is the first person, suffix 1 the second and suffix 2 the third, so K_TC_KimlikNo2
    // belongs with K_egitim_Sorumlusu2. The groups have equal widths (40 for the name, 20 for the
    // birth date, 11 for the identity number), which lets a person move from one group to another
    // without being cut. The student counts are stored numbers, and nothing in this definition
    // ties K_Toplam_Ogrenci_Sayisi to the other two.
    hedef.push_back(
        tablo("isletme_Bilgisi",
              {
                  metin("K_Adi", 150, Yukseltme),
                  metin("K_isletme_Tipi", 1, Sablon),
                  metin("K_uretim_alani", 100, Sablon),
                  metin("K_Telefon", 20, Sablon),
                  metin("K_Fax", 20, Sablon),
                  metin("K_EMail", 100, Sablon),
                  metin("K_Adresi1", 255, Sablon),
                  metin("K_Adresi2", 255, Sablon),
                  metin("K_il", 20, Sablon),
                  metin("K_ilce", 50, Sablon),
                  metin("K_Semt", 50, Sablon),
                  metin("K_Koy", 50, Sablon),
                  metin("K_Bulvar", 50, Sablon),
                  metin("K_Cadde", 50, Sablon),
                  metin("K_Sokak", 50, Sablon),
                  metin("K_DisKapi", 10, Sablon),
                  metin("K_icKapi", 10, Sablon),
                  metin("K_PostaKodu", 10, Sablon),
                  metin("K_CepTel", 20, Sablon),
                  metin("K_isveren_vekili", 50, Sablon),
                  metin("K_Isveren_Unvan", 50, Sablon),
                  metin("K_egitim_Sorumlusu", 40, Sablon),
                  metin("K_egitim_sorumlu_dogumtarih", 20, Yukseltme),
                  metin("K_TC_KimlikNo", 11, Yukseltme),
                  // second and third training officer
                  metin("K_egitim_Sorumlusu1", 40, Yukseltme),
                  metin("K_egitim_sorumlu_dogumtarih1", 20, Yukseltme),
                  metin("K_TC_KimlikNo1", 11, Yukseltme),
                  metin("K_CepTel1", 20, Yukseltme),
                  metin("K_egitim_Sorumlusu2", 40, Yukseltme),
                  metin("K_egitim_sorumlu_dogumtarih2", 20, Yukseltme),
                  metin("K_TC_KimlikNo2", 11, Yukseltme),
                  metin("K_CepTel2", 20, Yukseltme),
                  alan("k_personel_sayisi", FieldType::Long, Sablon),
                  alan("K_Erkek_Ogrenci_Sayisi", FieldType::Long, Sablon),
                  alan("K_Kiz_Ogrenci_sayisi", FieldType::Long, Sablon),
                  alan("K_Toplam_Ogrenci_Sayisi", FieldType::Long, Sablon),
                  metin("K_Oda_Sicil_No", 30, Sablon),
                  metin("K_VergiNo", 30, Yukseltme),
                  metin("K_SGK_Sicil_No", 26, Yukseltme),
                  metin("K_BankaIbanNo", 26, Yukseltme),
                  alan("K_BankaID", FieldType::Long, Yukseltme),
                  metin("K_HesapSahibi", 100, Yukseltme),
                  metin("K_HesapTCKimlikNo", 11, Yukseltme),
                  alan("K_HesapSecimi", FieldType::Byte, Yukseltme),
                  alan("K_KatkiPayiIstemiyor", FieldType::Byte, Yukseltme),
                  not_("K_Dusunceler", Sablon),
              },
              {
                  // Seeks by name use `index`; it must survive the repair that drops the primary
                  // index before widening the name, so it is a plain index of its own.
                  {"index", "K_Adi", 0},
                  {"PK_K_Adi", "K_Adi", Birincil | Tekil},
              }));

    // No index is declared, so the table itself neither refuses a second row for the same
    // workplace and department nor gives an order; a reader that needs one has to sort. The two
    // names are as wide as K_Adi (150) and the student table's ogr_bolum_adi (100), so any value
    // from those columns fits.
    hedef.push_back(tablo("Ogrenci_Sayilari", {
                                                  metin("Ogr_Isletme_Adi", 150, Sablon),
                                                  metin("Ogr_Bolum_Adi", 100, Sablon),
                                                  alan("Ogr_Sayi", FieldType::Long, Sablon),
                                                  alan("ogr_sira", FieldType::Long, Sablon),
                                                  alan("ogr_sutun", FieldType::Long, Sablon),
                                              }));

    // A teacher is known by first name and surname; the names are as wide as in the duty,
    // weekly-hours and form tables that carry them.
    hedef.push_back(tablo("KoordinatorBilgisi",
                          {
                              metin("KO_Ogretmen_Adi", 20, Sablon),
                              metin("KO_Ogretmen_Soyadi", 20, Sablon),
                              metin("KO_ogretmen_bolum_adi", 100, Sablon),
                              metin("KO_ogretmen_dal_adi", 100, Sablon),
                              metin("KO_Ogretmen_CepTelefon", 20, Sablon),
                              metin("KO_ogretmen_semt", 50, Tasima),
                              metin("KO_Ogretmen_EPosta", 100, Yukseltme),
                              alan("KO_Toplam_Ogrenci", FieldType::Long, Sablon),
                              alan("KO_Ogrenci_sayisi", FieldType::Long, Sablon),
                          },
                          {
                              {"index1", "KO_Ogretmen_Adi KO_Ogretmen_Soyadi", Tekil},
                          }));

    // This table has no index either, so one teacher may have many rows, also for the same
    // workplace and day. The seven KG_Program_Saati columns are 20 wide because they carry two
    // forms: a mask of 15 characters, or a time span such as "09:00-12:30", which takes 11. A
    // reader has to tell the forms apart by content, since no column says which one is stored.
    // KG_ToplamSaat is text, so it must be converted before adding or comparing: as text, "9" is
    // greater than "10".
    hedef.push_back(tablo("Koord_GorevGiris_Cizelgesi",
                          {
                              metin("KG_Adi", 20, Sablon),
                              metin("KG_Soyadi", 20, Sablon),
                              metin("KG_Isletme_Adi", 150, Sablon),
                              metin("KG_Gittigi_Tarih", 10, Sablon),
                              metin("KG_Gittigi_Saat", 5, Sablon),
                              metin("KG_Dondugu_Saat", 5, Sablon),
                              metin("KG_pazartesi", 1, Sablon),
                              metin("KG_sali", 1, Sablon),
                              metin("KG_carsamba", 1, Sablon),
                              metin("KG_persembe", 1, Sablon),
                              metin("KG_cuma", 1, Sablon),
                              metin("KG_cumartesi", 1, Sablon),
                              metin("KG_pazar", 1, Sablon),
                              // a 15-period mask, or "HH:MM-HH:MM" of a dated visit
                              metin("KG_Program_Saati1", 20, Sablon),
                              metin("KG_Program_Saati2", 20, Sablon),
                              metin("KG_Program_Saati3", 20, Sablon),
                              metin("KG_Program_Saati4", 20, Sablon),
                              metin("KG_Program_Saati5", 20, Sablon),
                              metin("KG_Program_Saati6", 20, Sablon),
                              metin("KG_Program_Saati7", 20, Sablon),
                              metin("KG_ToplamSaat", 10, Sablon),
                              alan("KG_satir", FieldType::Long, Sablon),
                          }));

    // INX is built on first name and surname together, the pair that also identifies a teacher in
    // KoordinatorBilgisi, and both parts are declared with doluMetin where the seven hour columns
    // use plain metin. Those hour columns have the same count and the same width of 20 as
    // KG_Program_Saati1 to 7 in the duty schedule, so a value of one table fits the other. A
    // change to either set should be made in both.
    hedef.push_back(tablo("OgretmenHaftalikZaman",
                          {
                              doluMetin("Ogretmen_Adi", 20, Tasima),
                              doluMetin("Ogretmen_Soyadi", 20, Tasima),
                              metin("Program_Saati1", 20, Tasima),
                              metin("Program_Saati2", 20, Tasima),
                              metin("Program_Saati3", 20, Tasima),
                              metin("Program_Saati4", 20, Tasima),
                              metin("Program_Saati5", 20, Tasima),
                              metin("Program_Saati6", 20, Tasima),
                              metin("Program_Saati7", 20, Tasima),
                          },
                          {
                              {"INX", "Ogretmen_Adi Ogretmen_Soyadi", AnahtarIndeks},
                          }));

    // A form is keyed by Barkod_Kodu alone; the teacher and the workplace are only copied texts,
    // so forms of one teacher are found by comparing both name columns. The workplace is the one
    // text column declared with metin instead of doluMetin. Belge_Ayi is stored beside
    // Belge_Tarihi and not computed from it, so code that changes one must decide about the other.
    // Okula_Teslim_Tarihi is a second date, separate from the date of the form.
    hedef.push_back(tablo("EvrakTakibi",
                          {
                              doluMetin("Barkod_Kodu", 10, Tasima),
                              doluMetin("Belge_Turu", 2, Tasima),
                              doluMetin("Belge_Adi", 50, Tasima),
                              doluMetin("Ogretmen_Adi", 20, Tasima),
                              doluMetin("Ogretmen_Soyadi", 20, Tasima),
                              metin("Isletme_Adi", 150, Tasima),
                              alan("Belge_Tarihi", FieldType::Date, Tasima),
                              alan("Belge_Ayi", FieldType::Byte, Tasima),
                              alan("Belge_Durumu", FieldType::Byte, Tasima),
                              alan("Okula_Teslim_Tarihi", FieldType::Date, Yukseltme),
                          },
                          {
                              {"INX", "Barkod_Kodu", AnahtarIndeks},
                          }));
}

} // namespace nuvri::schema::katalog
