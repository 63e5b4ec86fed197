// The year-database tables of the school's settings, report headings, working calendar,
// minimum-wage table, definition lists, provinces and districts, and users with their rights.
#include "core/schema/CatalogueBuild.h"

namespace nuvri::schema::katalog {

// Appends fifteen table descriptions to the caller's vector, in the order written. The settings,
// heading, wage and calendar tables are keyed by small numbers, the definition lists by their own
// text. Rows refer to each other only by equal values, since a description holds columns and
// indexes but no links between tables. Whoever renames or deletes a definition, a province or a
// user must therefore carry the change to the other tables that repeat it.
void ayarTablolari(std::vector<KatalogTablosu>& hedef)
{
    // There is one row per school code, and the code is a Byte, so it ends at 255. The switches
    // are not of one type: the four columns ending in Dusumu are Boolean, while others such as
    // SB_IsletmeGunleriTarihBazinda are Byte and are compared with numbers. The insurance rates
    // are Single, exact to about seven digits, so round an amount calculated from them before
    // storing it as Currency. Province and district names have 30 characters here but 50 in the
    // Meb tables, so a long name may not fit when copied.
    hedef.push_back(tablo("SABIT_BILGILER",
                          {
                              alan("SB_Okul_Kodu", FieldType::Byte, Tasima),
                              alan("SB_il_kodu", FieldType::Byte, Tasima),
                              alan("SB_ilce_kodu", FieldType::Byte, Tasima),
                              metin("SB_il_adi", 30, Tasima),
                              metin("SB_ilce_adi", 30, Tasima),
                              metin("SB_Mudur_Adi", 40, Tasima),
                              metin("SB_Koord_Mudur", 40, Tasima),
                              metin("SB_Kurum_Numarasi", 25, Tasima),
                              metin("SB_VergiNo", 30, Tasima),
                              metin("SB_Okul_Adres1", 100, Tasima),
                              metin("SB_Okul_Adres2", 100, Tasima),
                              metin("SB_Kurum_Tel", 20, Tasima),
                              metin("SB_Kurum_Faks", 20, Tasima),
                              metin("SB_PKodu", 20, Tasima),
                              metin("SB_EMail", 50, Tasima),
                              metin("SB_Donem_Baslama_Tarihi", 10, Tasima),
                              metin("SB_Donem_Bitis_Tarihi", 10, Tasima),
                              alan("SB_Rapor_Dusumu", FieldType::Boolean, Tasima),
                              alan("SB_IsletmeGunleriTarihBazinda", FieldType::Byte, Tasima),
                              alan("SB_Sgk_Tescil_Turu", FieldType::Byte, Tasima),
                              alan("SB_SGK_Saglik_Orani", FieldType::Single, Tasima),
                              alan("SB_SGK_Meslek_Orani", FieldType::Single, Tasima),
                              alan("SB_StajSuresi1", FieldType::Integer, Yukseltme),
                              alan("SB_StajSuresi2", FieldType::Integer, Yukseltme),
                              alan("SB_StajSuresi3", FieldType::Integer, Yukseltme),
                              alan("SB_StajSuresi4", FieldType::Integer, Yukseltme),
                              metin("SB_IsyeriAraciNo", 3, Yukseltme),
                              alan("SB_CSGB_IsKolu", FieldType::Integer, Yukseltme),
                              metin("SB_MeslekKodu", 10, Yukseltme),
                              alan("SB_Izin_Dusumu", FieldType::Boolean, Yukseltme),
                              alan("SB_SGK_OGRENIM_KODU", FieldType::Byte, Yukseltme),
                              alan("SB_CALISMA_ARALIGI", FieldType::Byte, Yukseltme),
                              alan("SB_ISLETME_GUNLERINDE_SIGORTA_VAR", FieldType::Byte, Yukseltme),
                              alan("SB_Sevk_Dusumu", FieldType::Boolean, Yukseltme),
                              metin("SB_Koord_Mudur_CepTel", 20, Yukseltme),
                              alan("SB_SGK_ISLETME_OKUL", FieldType::Byte, Yukseltme),
                              alan("SB_Karantina_Dusumu", FieldType::Boolean, Yukseltme),
                          },
                          {
                              {"INX", "SB_Okul_Kodu", AnahtarIndeks},
                          }));

    // OkulKodu has the same type as SB_Okul_Kodu, so headings and settings of a school can be
    // matched by it. The approval columns run from Onay11 to Onay43, the first digit from 1 to 4
    // and the second from 1 to 3, which gives twelve names that a double loop can build;
    // Onay_okuladi is outside the pattern. An approval line has 30 characters and SB_Mudur_Adi has
    // 40, so a name taken from the settings can be too long.
    hedef.push_back(tablo("BaslikOnay",
                          {
                              alan("OkulKodu", FieldType::Byte, Tasima),
                              metin("Baslik1", 100, Tasima),
                              metin("Baslik2", 100, Tasima),
                              metin("Baslik3", 100, Tasima),
                              metin("Baslik4", 100, Tasima),
                              metin("Onay11", 30, Tasima),
                              metin("Onay12", 30, Tasima),
                              metin("Onay13", 30, Tasima),
                              metin("Onay21", 30, Tasima),
                              metin("Onay22", 30, Tasima),
                              metin("Onay23", 30, Tasima),
                              metin("Onay31", 30, Tasima),
                              metin("Onay32", 30, Tasima),
                              metin("Onay33", 30, Tasima),
                              metin("Onay41", 30, Tasima),
                              metin("Onay42", 30, Tasima),
                              metin("Onay43", 30, Tasima),
                              metin("Onay_okuladi", 255, Yukseltme),
                          },
                          {
                              {"INX", "OkulKodu", AnahtarIndeks},
                          }));

    // The key is the running number, not year and month, so the index does not stop a month from
    // being entered twice; code that adds a row has to check. As a Byte the number has 256 values,
    // enough for 21 years of monthly rows (252). The rate columns are Byte too and hold whole
    // numbers only: 30 fits, 66.67 does not. The amounts are stored beside the rates, so changing
    // a rate leaves its amount as it was until that is written again.
    hedef.push_back(tablo("AsgariUcret",
                          {
                              alan("AsgariUcret_Sira", FieldType::Byte, Tasima),
                              alan("AsgariUcret_YilKodu", FieldType::Long, Tasima),
                              alan("AsgariUcret_AyKodu", FieldType::Byte, Tasima),
                              alan("AsgariUcret_Tutar", FieldType::Currency, Tasima),
                              alan("AsgariUcret_Gunluk", FieldType::Currency, Tasima),
                              alan("AsgariUcret_Kilit", FieldType::Boolean, Tasima),
                              alan("AsgariUcret_Net", FieldType::Currency, Yukseltme),
                              alan("KucukIsletme_OdenecekUcretOrani", FieldType::Byte, Yukseltme),
                              alan("KucukIsletme_OdenecekUcret", FieldType::Currency, Yukseltme),
                              alan("KucukIsletme_DevletKatkisiOrani1", FieldType::Byte, Yukseltme),
                              alan("KucukIsletme_DevletKatkisiOrani2", FieldType::Byte, Yukseltme),
                              alan("KucukIsletme_DevletKatkisi", FieldType::Currency, Yukseltme),
                              alan("BuyukIsletme_OdenecekUcretOrani", FieldType::Byte, Yukseltme),
                              alan("BuyukIsletme_OdenecekUcret", FieldType::Currency, Yukseltme),
                              alan("BuyukIsletme_DevletKatkisiOrani1", FieldType::Byte, Yukseltme),
                              alan("BuyukIsletme_DevletKatkisiOrani2", FieldType::Byte, Yukseltme),
                              alan("BuyukIsletme_DevletKatkisi", FieldType::Currency, Yukseltme),
                          },
                          {
                              {"INX", "AsgariUcret_Sira", AnahtarIndeks},
                          }));

    // Each month of a year has one row, and 31 characters leave room for one per day of the
    // longest month. Year and month are numbers here but text in Ogrenci_Devamsizlik, so a lookup
    // from there must convert them.
    hedef.push_back(tablo("Sb_Takvim",
                          {
                              alan("Takvim_YilKodu", FieldType::Long, Tasima),
                              alan("Takvim_AyKodu", FieldType::Byte, Tasima),
                              metin("Takvim_Gun", 31, Tasima),
                              metin("Takvim_Tatil", 31, Tasima),
                          },
                          {
                              {"INX", "Takvim_YilKodu Takvim_AyKodu", AnahtarIndeks},
                          }));

    // definitions
    hedef.push_back(tablo("Siniflar",
                          {
                              metin("Sinif_Kodu", 20, Yukseltme),
                              metin("Sinif_Seviye", 2, Yukseltme),
                              alan("Sinif_Sigorta_Kolu", FieldType::Byte, Yukseltme),
                          },
                          {{"INX", "Sinif_Kodu", AnahtarIndeks}}));
    // The name is the key and there is no number behind it. Alan_Dallari and Gelisim_Tablosu
    // repeat the text, so a rename here has to be made in both as well.
    hedef.push_back(tablo("Alanlar", {metin("Alan_Adi", 100, Yukseltme)},
                          {{"INX", "Alan_Adi", AnahtarIndeks}}));
    // A branch name is listed once, whatever fields it belongs to; the pairing is kept in
    // Alan_Dallari.
    hedef.push_back(
        tablo("Dallar", {metin("Dal_Adi", 100, Yukseltme)}, {{"INX", "Dal_Adi", AnahtarIndeks}}));
    // Both columns form the key, so a branch can stand under several fields and a field can have
    // several branches, but each pair is stored once. The widths equal those of Alanlar and
    // Dallar, so any name from those lists fits; change them together.
    hedef.push_back(tablo("Alan_Dallari",
                          {metin("Alan_Adi", 100, Yukseltme), metin("Dal_Adi", 100, Yukseltme)},
                          {{"index1", "Alan_Adi Dal_Adi", AnahtarIndeks}}));
    // The name is the only column, so two neighbourhoods with the same name share one row.
    hedef.push_back(
        tablo("Semtler", {metin("Semt_Adi", 50, Yukseltme)}, {{"INX", "Semt_Adi", AnahtarIndeks}}));
    // All three columns are key parts, so correcting the text of a task changes the row's key and
    // fails if the corrected text already exists for that branch. With field and branch first, the
    // index also serves a search for all tasks of one branch.
    hedef.push_back(tablo("Gelisim_Tablosu",
                          {
                              metin("Alan_Adi", 100, Yukseltme),
                              metin("Dal_Adi", 100, Yukseltme),
                              metin("Gelisim_Calismasi", 100, Yukseltme),
                          },
                          {{"index2", "Alan_Adi Dal_Adi Gelisim_Calismasi", AnahtarIndeks}}));
    // Unlike the lists above, this one has a separate code as its key, so the description can be
    // reworded without touching rows that refer to the code. The code is the one column here that
    // refuses the empty text.
    hedef.push_back(tablo("IsletmeGunleri",
                          {
                              doluMetin("IsletmeGunKodu", 10, Yukseltme),
                              metin("IsletmeGunAciklama", 100, Yukseltme),
                              metin("IsletmeGunDetay", 7, Yukseltme),
                          },
                          {{"IsletmeGunleriIndex", "IsletmeGunKodu", AnahtarIndeks}}));

    // provinces and districts, rewritten from the update file that ships with the program
    hedef.push_back(tablo("Meb_Il_Tablo",
                          {
                              alan("Meb_Il_Kodu", FieldType::Long, Sablon),
                              metin("Meb_Il_Adi", 50, Sablon),
                          },
                          {{"Meb_Il_Kodu_Index", "Meb_Il_Kodu", Tekil}}));
    // District codes need to be unique only within their province, so both codes form the index:
    // district 1 of province 6 and district 1 of province 34 are two rows. The index carries Tekil
    // alone, without the other two flags of AnahtarIndeks. Meb_Ilce_Puan is text and must be
    // converted before it is calculated with or sorted by value. If the provinces are rewritten,
    // the districts must be rewritten to match, or their province codes may point to no row.
    hedef.push_back(tablo("Meb_Ilce_Tablo",
                          {
                              alan("Meb_Ilce_Il_Kodu", FieldType::Long, Sablon),
                              alan("Meb_Ilce_Ilce_Kodu", FieldType::Long, Sablon),
                              metin("Meb_Ilce_Ilce_Adi", 50, Sablon),
                              metin("Meb_Ilce_Puan", 20, Sablon),
                              metin("Meb_Ilce_Sinif", 20, Sablon),
                          },
                          {{"Meb_Ilce_Kodu_Index", "Meb_Ilce_Il_Kodu Meb_Ilce_Ilce_Kodu", Tekil}}));

    // users and rights; the password column holds the salted digest text
    hedef.push_back(tablo("kullanici",
                          {
                              metin("kullanici_adi", 20, Sablon),
                              metin("kullanicisifre", 255, Sablon),
                          },
                          {{"indKullanici", "kullanici_adi", Tekil}}));
    // A row gives one user's rights for one program, with entry and writing as separate flags, so
    // a reader has to test the one it needs. The user is held by name in the same 20 characters as
    // kullanici_adi, so renaming or deleting a user must be repeated here. There is no index, so
    // code that saves rights must first look for the existing row, or the same user and program
    // end up with two rows that may disagree.
    hedef.push_back(tablo("ProgramHaklari", {
                                                metin("KullaniciAdi", 20, Sablon),
                                                metin("ProgramAdi", 100, Sablon),
                                                alan("GirisHakki", FieldType::Boolean, Sablon),
                                                alan("YazmaHakki", FieldType::Boolean, Sablon),
                                            }));
}

} // namespace nuvri::schema::katalog
