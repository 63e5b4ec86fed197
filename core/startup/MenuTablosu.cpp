/*
 * Holds the main menu as data: its tabs, its items, and the properties to set on a window before
 * an item shows it. An item's page code such as "3c" carries both its tab number and its sub-page,
 * and the two MenuOgesi methods split it apart. The item number is the key that links the parts:
 * menuOgesi finds the row, MenuPenceresi turns it into a window name using the institution
 * settings, and the two property functions gather the presets filed under the same number. The
 * tables are constant, while the settings and the session are read at the time of the call, so the
 * same item can give another window or other values later on.
 */
#include "core/startup/MenuTablosu.h"

#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"

namespace nuvri {

// Reads the tab number from the front of the page code by dropping what follows the last digit.
// "3c" loses its letter and gives 3, "10" is kept whole and gives 10, so two-digit tabs work
// without a separator. The result matches the numbers in menuSekmeleri.
int MenuOgesi::sekme() const
{
    // Works on a copy, because the letter must stay in sayfa for altSayfa. The loop tests for
    // emptiness before it looks at the last character, since back() may not be called on an empty
    // string; a code with no digit at all therefore ends as an empty string instead of running
    // past the start.
    QString rakamlar = sayfa;
    while (!rakamlar.isEmpty() && !rakamlar.back().isDigit())
        rakamlar.chop(1);
    // toInt gives 0 for an empty string, so an item with no page code, or with letters alone,
    // lands on tab 0, the same number as "Temel Bilgiler". A caller cannot tell that case from a
    // real "0".
    return rakamlar.toInt();
}

// Gives the zero-based sub-page from the letter that ends the page code, or -1 when the tab is not
// divided. Together with sekme, "3c" becomes tab 3, sub-page 2, which is the third name in that
// tab's list, "Staj İşlemleri".
int MenuOgesi::altSayfa() const
{
    // The empty test must come first, as back() needs at least one character. A code ending in a
    // digit, such as "4" or "10", has no sub-page; -1 is used because 0 already stands for the
    // letter a.
    if (sayfa.isEmpty() || sayfa.back().isDigit())
        return -1;
    // Subtracting the code of 'a' turns a, b, c into 0, 1, 2. This counts on a lower-case letter:
    // an upper-case 'A' would give 65 - 97 = -32, which is neither a sub-page nor the -1 marker,
    // so new rows in the item table must keep to lower case.
    return sayfa.back().unicode() - u'a';
}

// Returns a reference to one shared list that is built on the first call and stays in place until
// the program ends. Callers may keep the reference, and cannot change the list through it.
const std::vector<MenuSekmesi>& menuSekmeleri()
{
    // Rows stand in the order of their numbers, 0 to 10, so a tab's position in the list equals
    // its number; keep that when adding one. The order of the sub-page names matters as well,
    // because the letters in the item table count into it: for tab 2, a is "Öğretmen Bilgileri", b
    // "Görev Formları" and c "Öğretmen Listeleri". Tabs 1, 2 and 3 have sub-pages and fill the
    // last two strings; the undivided tabs leave all three empty.
    static const std::vector<MenuSekmesi> sekmeler = {
        {0, QStringLiteral("Temel Bilgiler"), {}, {}, {}},
        {1, QStringLiteral("İşletmeler"),
         {QStringLiteral("İşletme Bilgileri"), QStringLiteral("İşletme Listeleri")},
         QStringLiteral("SSTabIsletme"), QStringLiteral("FRA_MENU_ISLETME")},
        {2, QStringLiteral("Öğretmenler"),
         {QStringLiteral("Öğretmen Bilgileri"), QStringLiteral("Görev Formları"),
          QStringLiteral("Öğretmen Listeleri")},
         QStringLiteral("SSTabOgretmen"), QStringLiteral("FRA_MENU_OGRETMEN")},
        {3, QStringLiteral("Öğrenciler"),
         {QStringLiteral("Öğrenci Bilgileri"), QStringLiteral("Öğrenci Listeleri"),
          QStringLiteral("Staj İşlemleri")},
         QStringLiteral("SSTabOgrenci"), QStringLiteral("FRA_MENU_OGRENCI")},
        {4, QStringLiteral("Öğrenci Devamsızlık"), {}, {}, {}},
        {5, QStringLiteral("SGK İşlemleri"), {}, {}, {}},
        {6, QStringLiteral("Listeler"), {}, {}, {}},
        {7, QStringLiteral("İstatistikler"), {}, {}, {}},
        {8, QStringLiteral("Fotoğraf İşlemleri"), {}, {}, {}},
        {9, QStringLiteral("Kısa Mesaj İşlemleri"), {}, {}, {}},
        {10, QStringLiteral("Özel Servis Programları"), {}, {}, {}},
    };
    return sekmeler;
}

// Gives the item table, built once on the first call and unchanged afterwards. That permanence is
// what lets menuOgesi hand out plain pointers into it.
const std::vector<MenuOgesi>& menuOgeleri()
{
    // A row holds the item number, page code, caption, window name and, last, the window used
    // instead when work days are kept by date; items 7 and 46 are the ones that fill it. Numbers
    // identify an item and are not positions: 149 is not used, so item 150 sits at index 149. The
    // presets refer to these numbers, so renumbering a row would detach its presets. The
    // dispatcher looks up rights by caption, so rewording one also changes what is looked up. A
    // letter in the page code must have a matching sub-page name in the tab table.
    static const std::vector<MenuOgesi> ogeler = {
        {0, QStringLiteral("0"), QStringLiteral("Sabit Bilgiler"), QStringLiteral("sabit_bilgiler"), {}},
        {1, QStringLiteral("0"), QStringLiteral("Çalışma Takvimi"), QStringLiteral("Frm_Takvim"), {}},
        {2, QStringLiteral("0"), QStringLiteral("İşletme Günleri"), QStringLiteral("Frm_Isletme_Gunleri_Tanimlama"), {}},
        {3, QStringLiteral("0"), QStringLiteral("Kullanıcı Hakları"), QStringLiteral("Form_Kullanici1"), {}},
        {4, QStringLiteral("0"), QStringLiteral("Alan Tanımlama"), QStringLiteral("Frm_Tanimlama"), {}},
        {5, QStringLiteral("1a"), QStringLiteral("İşletme Bilgisi Kayıt"), QStringLiteral("Frm_Isletme_Kayit"), {}},
        {6, QStringLiteral("2a"), QStringLiteral("Koordinatör Öğretmen Kayıt"), QStringLiteral("Frm_Ogretmen_Kayit"), {}},
        {7, QStringLiteral("2a"), QStringLiteral("Öğretmenlerin Görev Günleri Girişi"), QStringLiteral("GorevCizelgesi"), QStringLiteral("gorev_cizelgesi_giris_yeni2")},
        {8, QStringLiteral("2a"), QStringLiteral("Görev Günleri için Başlangıç Bitiş Saatlerinin Girişi"), QStringLiteral("FRM_GOREVSAATI_GIRISI"), {}},
        {9, QStringLiteral("2a"), QStringLiteral("Görev Formları Takibi"), QStringLiteral("frmBarkodOnayListesi"), {}},
        {10, QStringLiteral("2a"), QStringLiteral("Görev Formları Barkod Onayı"), QStringLiteral("frmBarkodOnayi"), {}},
        {11, QStringLiteral("3a"), QStringLiteral("Öğrenci Bilgisi Kayıt"), QStringLiteral("ogrenci_bilgi_kayit"), {}},
        {12, QStringLiteral("3a"), QStringLiteral("Öğrenci Bilgisi Kontrol"), QStringLiteral("Frm_ogrencibilgi_kontrol"), {}},
        {13, QStringLiteral("0"), QStringLiteral("Gelişim Tablosu Bilgileri"), QStringLiteral("Frm_GelisimTablosuBilgileri"), {}},
        {14, QStringLiteral("5"), QStringLiteral("Öğrenci SGK Hesap İptali"), QStringLiteral("Frm_SGK_Hesap_Iptali"), {}},
        {15, QStringLiteral("4"), QStringLiteral("Öğretmen İşletme Öğrenci Devamsızlık Girişi"), QStringLiteral("DevamsizlikGirisi"), {}},
        {16, QStringLiteral("4"), QStringLiteral("İşletme/ Okul Devam Devamsızlıkları Listesi"), QStringLiteral("devamsizlik_bildirme_formu1"), {}},
        {17, QStringLiteral("4"), QStringLiteral("Öğrencilerin İşletme Devamsızlık Durumları"), QStringLiteral("ogretmen_ogrenci_devamsizlik"), {}},
        {18, QStringLiteral("4"), QStringLiteral("Toplu Devam Devamsızlık Bildirme Formu"), QStringLiteral("devamsizlik_bildirme_formu1_toplu"), {}},
        {19, QStringLiteral("4"), QStringLiteral("Sınıf Devamsızlık Listesi"), QStringLiteral("Lst_SinifDevamsiz"), {}},
        {20, QStringLiteral("4"), QStringLiteral("Excelden Devamsızlık Aktar"), QStringLiteral("exceldenDevamsizlikAl"), {}},
        {21, QStringLiteral("5"), QStringLiteral("Sigorta Gün ve Hesap Kontrolü"), QStringLiteral("ogrenci_sigorta_gunu_isleme"), {}},
        {22, QStringLiteral("5"), QStringLiteral("SGK Aylık Prim ve Hizmet Belgesi"), QStringLiteral("Frm_SGK_XML_Olusturma"), {}},
        {23, QStringLiteral("8"), QStringLiteral("Öğrenci Fotoğraf Tarama"), QStringLiteral("Frm_resimtarama"), {}},
        {24, QStringLiteral("8"), QStringLiteral("Öğrenci Fotoğraf Basımı"), QStringLiteral("ogrenci_Fotograf_Basimi"), {}},
        {25, QStringLiteral("8"), QStringLiteral("Öğretmen Fotoğraf Tarama"), QStringLiteral("Frm_resimtarama_ogrt"), {}},
        {26, QStringLiteral("8"), QStringLiteral("Öğretmen Fotoğraf Basımı"), QStringLiteral("ogretmen_Fotograf_Basimi"), {}},
        {27, QStringLiteral("9"), QStringLiteral("Mesaj Parametreleri"), QStringLiteral("Frm_SMSSabitBilgiler"), {}},
        {28, QStringLiteral("9"), QStringLiteral("Öğretmene Mesaj Gönderme"), QStringLiteral("Frm_OgretmeneSms"), {}},
        {29, QStringLiteral("9"), QStringLiteral("İşletmeye Mesaj Gönderme"), QStringLiteral("Frm_IsletmeyeSms"), {}},
        {30, QStringLiteral("9"), QStringLiteral("Gönderilen Mesajların Listesi"), QStringLiteral("Frm_SMSSendList"), {}},
        {31, QStringLiteral("10"), QStringLiteral("E-OKULDAN Öğrenci Bilgilerinin Alınması"), {}, {}},
        {32, QStringLiteral("10"), QStringLiteral("E-OKULDAN Alınan Bilgilerin Nuvri Aktarılması"), QStringLiteral("frmInternetBilgileriAktar"), {}},
        {33, QStringLiteral("4"), QStringLiteral("E-OKULDAN Alınan Devamsızlıkların Aktarılması"), QStringLiteral("frmInternetDevamsizlikAktar"), {}},
        {34, QStringLiteral("3c"), QStringLiteral("Meslek Eğitimi Staj Sözleşmesi"), QStringLiteral("sozlesme"), {}},
        {35, QStringLiteral("3c"), QStringLiteral("Turizm/Sağlık Meslek Staj Sözleşmesi"), QStringLiteral("ogrenci_tip_sozlesme"), {}},
        {36, QStringLiteral("3c"), QStringLiteral("Staj Sözleşme Fesih Tutanağı"), QStringLiteral("frmSozlesmeFesihTutanagi"), {}},
        {37, QStringLiteral("3c"), QStringLiteral("Veli/İşletme Staj Onay Belgesi"), QStringLiteral("Frm_StajOnayiVeliIsletme"), {}},
        {38, QStringLiteral("3c"), QStringLiteral("İşyerine Yazılan Staj Mektubu"), QStringLiteral("Ogrenci_Staj_Mektubu"), {}},
        {39, QStringLiteral("3c"), QStringLiteral("Staj Çalışmalarının Kontrolünü Gösterir Belge"), QStringLiteral("ogrenci_staj_kontrol"), {}},
        {40, QStringLiteral("3c"), QStringLiteral("Staj Çalışmalarını Değerlendirme Belgesi"), QStringLiteral("Ogrenci_Staj_Sonu_Degerlendirme"), {}},
        {41, QStringLiteral("3c"), QStringLiteral("Staj Sonu Değerlendirme Belgesi"), QStringLiteral("Ogrenci_Staj_Sonu_1"), {}},
        {42, QStringLiteral("2c"), QStringLiteral("Fotoğraflı Üst Yazılı Koordinatör Öğretmen Öğrenci Dağılımı"), QStringLiteral("ogretmen_ogrenci_dagilimi_ustyazili_foto"), {}},
        {43, QStringLiteral("3b"), QStringLiteral("Öğrenci Genel Listesi"), QStringLiteral("ogrenci_istatistik_listesi"), {}},
        {44, QStringLiteral("1b"), QStringLiteral("İşletme ve Öğrenci İstatistiği (Dar)"), QStringLiteral("isletme_ogrenci_istatistik1"), {}},
        {45, QStringLiteral("1b"), QStringLiteral("İşletme ve Öğrenci İstatistiği (Geniş)"), QStringLiteral("isletme_ogrenci_istatistik2"), {}},
        {46, QStringLiteral("2c"), QStringLiteral("İşletmelerde Görevlendirilen Öğretmen Listesi"), QStringLiteral("koordinator_ogretmenler"), QStringLiteral("koordinator_ogretmenler_1")},
        {47, QStringLiteral("3b"), QStringLiteral("Fotoğraflı Öğrenci Tanıtım Kartı"), QStringLiteral("ogrenci_tanitim_karti_fotografli"), {}},
        {48, QStringLiteral("2b"), QStringLiteral("(Form 10) Devam Devamsızlık Bildirme Formu"), QStringLiteral("devamsizlik_bildirme_formu"), {}},
        {49, QStringLiteral("2b"), QStringLiteral("(Form 11) Koordinatör Öğretmen Görev Günleri Çizelgesi"), QStringLiteral("ogretmengorev_günlerini_gosterir_form"), {}},
        {50, QStringLiteral("2b"), QStringLiteral("(Form 12) Koordinatör Öğretmenin Aylık Görev Formu"), QStringLiteral("koordinator_ogretmen_aylik_form"), {}},
        {51, QStringLiteral("2b"), QStringLiteral("(Form 13) Günlük Rehberlik Görev Formu"), QStringLiteral("rehberlik_formu"), {}},
        {52, QStringLiteral("2b"), QStringLiteral("(Form 13-A) Aylık Rehberlik Rapor Formu"), QStringLiteral("rehberlik_formu_A"), {}},
        {53, QStringLiteral("1b"), QStringLiteral("(Form 14) İstatistik Bilgi Formu (Dar)"), QStringLiteral("istatistik1"), {}},
        {54, QStringLiteral("1b"), QStringLiteral("(Form 14) İstatistik Bilgi Formu (Geniş)"), QStringLiteral("istatistik2"), {}},
        {55, QStringLiteral("5"), QStringLiteral("SGK İşe Giriş Ve İşten Çıkış Tarihlerini Alma"), QStringLiteral("Frm_IseGirisTarihiAl_SGK"), {}},
        {56, QStringLiteral("1b"), QStringLiteral("(Form 1) İşletme ve Meslek Alanlarını Tespit Protokolu"), QStringLiteral("isletme_protokol"), {}},
        {57, QStringLiteral("1b"), QStringLiteral("(Form 1A) İşletme Meslek Eğitimi Öğrenci Talep Formu"), QStringLiteral("isletme_protokol_FORM1A"), {}},
        {58, QStringLiteral("1b"), QStringLiteral("İşletme Stajyer Öğrenci Talep Formu"), QStringLiteral("frmIsletmeTalepFormu"), {}},
        {59, QStringLiteral("1b"), QStringLiteral("(Form 2) İşletmelerin Meslek Alanlarını Bildirme Formu"), QStringLiteral("alan_bildirme"), {}},
        {60, QStringLiteral("1b"), QStringLiteral("(Form-2A) İşletmeler Hakkında Genel Bilgiler Listesi"), QStringLiteral("isletme_listesi_genelbilgi"), {}},
        {61, QStringLiteral("1b"), QStringLiteral("(Form 3) Zümre Tutanağı"), QStringLiteral("zumre_tutanagi"), {}},
        {62, QStringLiteral("1b"), QStringLiteral("(Form 4) İşletmelere Gönderilen Öğrenci Listesi"), QStringLiteral("isletmeye_gonderilen_ogrenci_listesi"), {}},
        {63, QStringLiteral("3b"), QStringLiteral("(Form 5) Öğrenci Tanıtım Kartı"), QStringLiteral("ogrenci_tanitim_karti"), {}},
        {64, QStringLiteral("3c"), QStringLiteral("(Form 7) Öğrenci İş Dosyası"), QStringLiteral("ogrenci_isdosyasi"), {}},
        {65, QStringLiteral("3c"), QStringLiteral("(Form 7/a-1) Öğrenci İş Günlüğü"), QStringLiteral("ogrenci_is_gunlugu"), {}},
        {66, QStringLiteral("3c"), QStringLiteral("(Form 7/b) Öğrencilerin Günlük İşlemlerini Takip Formu"), QStringLiteral("islem_takip_formu"), {}},
        {67, QStringLiteral("3b"), QStringLiteral("(Form 8, 8/a, 8/b, 8/c, 8/d) Puan Bildirim Formları"), QStringLiteral("puan_bildirim_formu"), {}},
        {68, QStringLiteral("3b"), QStringLiteral("(Form 9) Mazeret İzin Dilekçesi"), QStringLiteral("mazeret_izin_dilekcesi"), {}},
        {69, QStringLiteral("3b"), QStringLiteral("(Form 9/a) İzin Dilekçesi"), QStringLiteral("izin_dilekcesi"), {}},
        {70, QStringLiteral("3b"), QStringLiteral("(Form 15) Öğrenci Gelişim Tablosu"), QStringLiteral("ogrenci_gelisim_formu"), {}},
        {71, QStringLiteral("2b"), QStringLiteral("Aylık İşyeri Eğitimi Gözlem Formu"), QStringLiteral("koordinator_ogretmen_gozlemformu"), {}},
        {72, QStringLiteral("3b"), QStringLiteral("Çok Amaçlı Öğrenci Raporlama"), QStringLiteral("Form_Serbest_ogrenci_Listeleme"), {}},
        {73, QStringLiteral("2c"), QStringLiteral("Çok Amaçlı Koordinatör Öğretmen Raporlama"), QStringLiteral("Form_Serbest_ogretmen_Listeleme"), {}},
        {74, QStringLiteral("1a"), QStringLiteral("Çok Amaçlı İşletme Raporlama"), QStringLiteral("Form_Serbest_isletme_Listeleme"), {}},
        {75, QStringLiteral("4"), QStringLiteral("Devam Devamsızlık Defteri"), QStringLiteral("devamsizlik_defteri"), {}},
        {76, QStringLiteral("5"), QStringLiteral("Dizi Pusulası (Düz/Matbu)"), QStringLiteral("dizi_pusulasi"), {}},
        {77, QStringLiteral("3b"), QStringLiteral("İşletme Günlerine Göre Öğrenci Listesi"), QStringLiteral("ogrenci_listesi_gunler"), {}},
        {78, QStringLiteral("1a"), QStringLiteral("İşletme Listesi"), QStringLiteral("isletme_listesi"), {}},
        {79, QStringLiteral("5"), QStringLiteral("İşyeri Sigorta Prim Listesi"), QStringLiteral("sigortaliste_toplu"), {}},
        {80, QStringLiteral("1a"), QStringLiteral("İşletmelerin Öğrenci Dağılım Formu"), QStringLiteral("isletme_listesi_dagilim"), {}},
        {81, QStringLiteral("1a"), QStringLiteral("İşletmelerin Personel Dağılım Formu"), QStringLiteral("isletme_listesi_dagilim_personel"), {}},
        {82, QStringLiteral("1b"), QStringLiteral("İşyeri Öğrenci Değerlendirme Formu"), QStringLiteral("ogrenci_degerlendirme"), {}},
        {83, QStringLiteral("2c"), QStringLiteral("Koordinatör Öğretmenler Listesi"), QStringLiteral("koordinator_ogretmen_listesi"), {}},
        {84, QStringLiteral("2c"), QStringLiteral("Koordinator Öğretmen Öğrenci Listesi"), QStringLiteral("koordinatorogr_ogrenci_listesi"), {}},
        {85, QStringLiteral("2b"), QStringLiteral("Koordinatör Öğretmenlerin İşletmelere Gidiş Takip Çizelgesi"), QStringLiteral("koordinator_ogretmen_takip_cizelgesi"), {}},
        {86, QStringLiteral("2b"), QStringLiteral("Koordinatör Öğretmenler İmza Çizelgesi"), QStringLiteral("koordinator_ogretmen_takip_cizelgesi_A"), {}},
        {87, QStringLiteral("2b"), QStringLiteral("Koordinatör Öğretmenlerin Haftalık Görev Formu"), QStringLiteral("koordinator_ogretmen_haftalik_cizelgesi"), {}},
        {88, QStringLiteral("1a"), QStringLiteral("İşletmedeki Öğrenciler Listesi"), QStringLiteral("ogrenci_listesi_isletmebaz"), {}},
        {89, QStringLiteral("3b"), QStringLiteral("Sınıflara Göre Öğrenci Listesi"), QStringLiteral("ogrenci_listesi_sinifbaz"), {}},
        {90, QStringLiteral("3b"), QStringLiteral("Öğrenci İşletmeleri Listesi"), QStringLiteral("ogrenci_listesi_detay"), {}},
        {91, QStringLiteral("3b"), QStringLiteral("Öğrenci Kimlik No Listesi"), QStringLiteral("ogrenci_saglik_karnesi"), {}},
        {92, QStringLiteral("2c"), QStringLiteral("Üst Yazılı Koordinatör Öğretmen Öğrenci Dağılımı"), QStringLiteral("ogretmen_ogrenci_dagilimi_ustyazili"), {}},
        {93, QStringLiteral("5"), QStringLiteral("Sosyal Güvence Durum Belgesi"), QStringLiteral("ogrenci_listesi_Sgk_Bakilmakla_Yukumlu_Dilekcesi"), {}},
        {94, QStringLiteral("3a"), QStringLiteral("Öğrenciye Toplu Bilgi Atama"), QStringLiteral("Frm_OgrenciTopluBilgiAtama"), {}},
        {95, QStringLiteral("10"), QStringLiteral("Dosya Bakım İşlemi"), QStringLiteral("Frm_Bakim"), {}},
        {96, QStringLiteral("3a"), QStringLiteral("Toplu Alt Alan İşleme (Öğrenci)"), QStringLiteral("ogrenci_toplu_altbolum_isleme"), {}},
        {97, QStringLiteral("3a"), QStringLiteral("Öğrenci Ad,Soyad ve Numara Değiştirme"), QStringLiteral("Ogr_Numara_AdSoyad_Degistir"), {}},
        {98, QStringLiteral("10"), QStringLiteral("Geçmiş Yıl Bilgilerinin Yeni Yıla Aktarımı"), QStringLiteral("Frm_Gecmis_Yildan_Veri_Aktarimi"), {}},
        {99, QStringLiteral("3a"), QStringLiteral("Hızlı Öğrenci Adresi Düzenleme"), QStringLiteral("toplu_bilgi_duzenleme"), {}},
        {100, QStringLiteral("3a"), QStringLiteral("Toplu Semt Kodu İşleme"), QStringLiteral("toplu_isletmesemtkodu_isle"), {}},
        {101, QStringLiteral("3a"), QStringLiteral("Öğrenciye Koordinatör Öğretmen ve İşletme İşleme"), QStringLiteral("Frm_OgretmeneIsletmeOgrenciAtama"), {}},
        {102, QStringLiteral("3a"), QStringLiteral("Toplu Öğrenci Yükümlülük İşleme"), QStringLiteral("toplu_ogrenciyukumluluk"), {}},
        {103, QStringLiteral("10"), QStringLiteral("KEMRU Açık Lise Programından Öğrenci Bilgileri Aktarımı"), QStringLiteral("Frm_AcikLisedenOgrenciAl"), {}},
        {104, QStringLiteral("10"), QStringLiteral("Diğer Programdan Bilgileri Aktarımı"), QStringLiteral("Frm_Diger_Program_Al"), {}},
        {105, QStringLiteral("2c"), QStringLiteral("Koordinatör Öğretmen Öğrenci Dağılımı"), QStringLiteral("ogretmen_ogrenci_dagilimi"), {}},
        {106, QStringLiteral("10"), QStringLiteral("3.9.0 Versiyonu Düzenlemesi"), QStringLiteral("bilgi_duzenle"), {}},
        {107, QStringLiteral("10"), QStringLiteral("Nuvri Bilgilerini İntenete Gönder"), QStringLiteral("frmSendCalismaToKemru"), {}},
        {108, QStringLiteral("10"), QStringLiteral("Nuvri Bilgilerini İntenetten İndir"), QStringLiteral("frmReceiveCalismaFromKemru"), {}},
        {109, QStringLiteral("0"), QStringLiteral("Dal Tanımlama"), QStringLiteral("Frm_Tanimlama"), {}},
        {110, QStringLiteral("0"), QStringLiteral("Semt Tanımlama"), QStringLiteral("Frm_Tanimlama"), {}},
        {111, QStringLiteral("1a"), QStringLiteral("İşletme Bilgilerini Excelden Al"), QStringLiteral("Frm_Isletme_Kayit_Excel"), {}},
        {112, QStringLiteral("0"), QStringLiteral("Sınıf Tanımlama"), QStringLiteral("Frm_Sinif_Tanimlama"), {}},
        {113, QStringLiteral("10"), QStringLiteral("Öğrenci Bilgilerini Excelden Al"), QStringLiteral("Frm_Ogrenci_Kayit_Excel"), {}},
        {114, QStringLiteral("10"), QStringLiteral("İnternetten MAOL Öğrenci Bilgilerinin Güncellenmesi"), QStringLiteral("FrmMAOLInternet"), {}},
        {115, QStringLiteral("0"), QStringLiteral("Alan Dalları Tanımlama"), QStringLiteral("Frm_AlanDallariTanimlama"), {}},
        {116, QStringLiteral("2a"), QStringLiteral("Öğretmenlere İşletme Atama"), QStringLiteral("Frm_OgretmeneIsletmeAtama"), {}},
        {117, QStringLiteral("3c"), QStringLiteral("Staj Sona Erme Belgesi"), QStringLiteral("Frm_StajSonaErmeBelgesi"), {}},
        {118, QStringLiteral("3b"), QStringLiteral("İŞ Güvenliği Eğitim Belgesi"), QStringLiteral("Frm_IsGuvenligiEgitimBelgesi"), {}},
        {119, QStringLiteral("2b"), QStringLiteral("Koordinatör Öğretmenler Görev Çizelgesi"), QStringLiteral("Frm_KoordinatorOgretmenGorevCizelgesi"), {}},
        {120, QStringLiteral("1a"), QStringLiteral("İşletme Belirleme Komisyon Tutanağı"), QStringLiteral("Frm_IsletmeBelirlemeKomisyonTutanagi"), {}},
        {121, QStringLiteral("10"), QStringLiteral("KEMRU MORVU Programından Öğrenci Bilgileri Aktarımı"), QStringLiteral("Frm_Morvu_Ogrenci_Al"), {}},
        {122, QStringLiteral("10"), QStringLiteral("KEMRU MORVU Programından Devamsızlık Bilgileri Aktarımı"), QStringLiteral("Frm_Morvu_Devamsizlik_Al"), {}},
        {123, QStringLiteral("2b"), QStringLiteral("Koordinatör Öğretmenler Görev Çizelgesi (Öğrenci Detaylı)"), QStringLiteral("Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci"), {}},
        {124, QStringLiteral("3b"), QStringLiteral("Öğrenci Sağlık Raporu"), QStringLiteral("Frm_SaglikRaporu"), {}},
        {125, QStringLiteral("1b"), QStringLiteral("İşletmelere Atanan Öğretmenler Listesi"), QStringLiteral("Frm_Isletmeye_Atanan_Ogretmenler"), {}},
        {126, QStringLiteral("3a"), QStringLiteral("Öğrenci Staj Günleri"), QStringLiteral("Frm_OgrenciStajGunleri"), {}},
        {127, QStringLiteral("5"), QStringLiteral("SGK İşe Giriş Çıkış İşlemleri"), QStringLiteral("Frm_IseGirisCikisXML"), {}},
        {128, QStringLiteral("4"), QStringLiteral("Toplu Öğrenci Devamsızlık Girişi"), QStringLiteral("Frm_TopluDevamsizlikIsleme"), {}},
        {129, QStringLiteral("4"), QStringLiteral("E-OKULDAN Devamsızlık Bilgilerinin Alınması"), QStringLiteral("Frm_devamsizTipisec"), {}},
        {130, QStringLiteral("10"), QStringLiteral("Öğrenci Nosu Veya T.C Kimlik Nosu Aynı Olan Öğrencileri Tarama"), QStringLiteral("Frm_CiftOlanNumaralar"), {}},
        {131, QStringLiteral("0"), QStringLiteral("Banka Tanımları"), QStringLiteral("Frm_BankaTanimlari"), {}},
        {132, QStringLiteral("1a"), QStringLiteral("İşletme Bilgi Toplama Formu"), QStringLiteral("Frm_IsletmeBilgiFormu"), {}},
        {133, QStringLiteral("1a"), QStringLiteral("İşletme Devlet Katkısı Bordrosu"), QStringLiteral("Frm_DevletKatkisiIsletmeBordrosu"), {}},
        {134, QStringLiteral("3a"), QStringLiteral("Öğrenci Arama"), QStringLiteral("Frm_OgrenciArama"), {}},
        {135, QStringLiteral("1b"), QStringLiteral("İşletme Yaz Stajı Öğrenci Talep Formu"), QStringLiteral("Frm_Isletme_StajTalepFormu"), {}},
        {136, QStringLiteral("3a"), QStringLiteral("Toplu Öğrenci İptali"), QStringLiteral("Frm_Toplu_Ogrenci_Iptali"), {}},
        {137, QStringLiteral("2b"), QStringLiteral("Koordinatör Öğretmen Görev Listesi (Öğrenci Detaylı)"), QStringLiteral("Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1"), {}},
        {138, QStringLiteral("3c"), QStringLiteral("Öğrenci Staj Kimlik Kartı Basımı"), QStringLiteral("Frm_Kimlik_Karti"), {}},
        {139, QStringLiteral("2c"), QStringLiteral("Öğretmen İşletme Öğrenci Takip Formu"), QStringLiteral("Frm_OgretmenIsletmeOgrenciTakipFormu"), {}},
        {140, QStringLiteral("2c"), QStringLiteral("Semtlere Göre Öğretmen İşletme Listesi"), QStringLiteral("Frm_OgretmenIsletmeSemtListesi"), {}},
        {141, QStringLiteral("5"), QStringLiteral("İş Kazası Ve Meslek Hastalığı Bildirim Formu"), QStringLiteral("Frm_IsKazasiFormu"), {}},
        {142, QStringLiteral("2b"), QStringLiteral("Toplu Görev Formları Listeleme"), QStringLiteral("Frm_TopluGorevFormlari"), {}},
        {143, QStringLiteral("1a"), QStringLiteral("İşletme Tanıtım Formu"), QStringLiteral("Frm_IsletmeTanitimFormu"), {}},
        {144, QStringLiteral("9"), QStringLiteral("Öğrenciye Mesaj Gönderme"), QStringLiteral("Frm_OgrenciSms"), {}},
        {145, QStringLiteral("5"), QStringLiteral("E_Beyanname XML (Bordro ve Nuvri)"), QStringLiteral("Frm_EBeyanname_Bordro_Nuvri"), {}},
        {146, QStringLiteral("3c"), QStringLiteral("Öğrenci Çalışma İzin Belgesi"), QStringLiteral("Frm_OgrenciCalismaIzinBelgesi"), {}},
        {147, QStringLiteral("2b"), QStringLiteral("Çırak Öğrenciler İçin Öğretmen Görev Formu"), QStringLiteral("Frm_OgretmenGorevFormu"), {}},
        {148, QStringLiteral("3b"), QStringLiteral("(Form 16) Askerlik Erteleme Formu"), QStringLiteral("frm_AskerlikDurumBelgesi"), {}},
        {150, QStringLiteral("10"), QStringLiteral("Nakil İşlemleri"), QStringLiteral("frm_NakilGelenGiden"), {}},
        {151, QStringLiteral("2b"), QStringLiteral("Çırak Öğrenciler İçin Toplu İşletme Formu"), QStringLiteral("Frm_OgretmenGorevFormuCirak"), {}},
        {152, QStringLiteral("1a"), QStringLiteral("İşletme Uygunluk Tutanağı"), QStringLiteral("frm_isletmeuygunluk"), {}},
        {153, QStringLiteral("3b"), QStringLiteral("Öğrenci Belgesi"), QStringLiteral("frm_ogrenciBelgesi"), {}},
    };
    // Window names need not be unique here: items 4, 109 and 110 all name Frm_Tanimlama and differ
    // by the Tanimlama_Turu preset. Going back from a window name to an item is therefore
    // ambiguous, and the item number has to be passed along instead.
    return ogeler;
}

// Finds an item by its number and returns a pointer into the static table, or null when no row has
// that number, as for -1, 149 or 154. The caller must test for null but must not delete the
// pointer; it stays valid for as long as the table does.
const MenuOgesi* menuOgesi(int sira)
{
    // Searches by the stored number rather than indexing, because the gap at 149 shifts the rows
    // after it: index 150 holds item 151. The loop variable has to be a reference, since the
    // address returned below must be that of the table's own element and not of a copy that dies
    // with the loop. If a number were entered twice, the first row would win.
    for (const MenuOgesi& oge : menuOgeleri()) {
        if (oge.sira == sira)
            return &oge;
    }
    return nullptr;
}

// Lists the properties to be set for particular items, with where the value comes from. Items
// without a row here need no preset, and an item may have several rows, as 145 does with four.
const std::vector<OzellikOnAyari>& ozellikOnAyarlari()
{
    // A row gives the item number, property name, source of the value, the text when the source is
    // Metin, and the window that receives the property. A row that leaves out the window gets an
    // empty string there, which means the item's own window. The year and month rows name a source
    // instead of a value because this list is built once, while the session's values must be read
    // when the item is used. Property names are plain strings, so the compiler cannot catch a
    // misspelled one.
    static const std::vector<OzellikOnAyari> onAyarlar = {
        {4, QStringLiteral("Tanimlama_Turu"), OnAyarKaynagi::Metin, QStringLiteral("ALAN")},
        {109, QStringLiteral("Tanimlama_Turu"), OnAyarKaynagi::Metin, QStringLiteral("DAL")},
        {110, QStringLiteral("Tanimlama_Turu"), OnAyarKaynagi::Metin, QStringLiteral("SEMT")},
        // Set on the one job entry and exit window (item 127) before the job-date window shows;
        // the SGK windows read it from there.
        {kSigortaKitiMenuSirasi, QStringLiteral("IsWindows11"), OnAyarKaynagi::Dogru, {},
         QStringLiteral("Frm_IseGirisCikisXML")},
        {145, QStringLiteral("PRG_Nuvri"), OnAyarKaynagi::Dogru, {}},
        {145, QStringLiteral("EO_YILI"), OnAyarKaynagi::DersYili, {}},
        {145, QStringLiteral("BORDRO_YIL"), OnAyarKaynagi::IslemYili, {}},
        {145, QStringLiteral("BORDRO_AY"), OnAyarKaynagi::IslemAyi, {}},
    };
    return onAyarlar;
}

// Chooses the name of the window the item opens. An empty result has two meanings: the number is
// unknown, or the item has no window of its own, as item 31. A caller that must tell them apart
// has to ask menuOgesi.
QString MenuPenceresi(int sira)
{
    const MenuOgesi* oge = menuOgesi(sira);
    if (!oge)
        return {};
    // Both conditions are needed: with the setting on, most items still have no date-based window
    // and must fall through to their usual one. Item 7 gives gorev_cizelgesi_giris_yeni2 with the
    // setting on and GorevCizelgesi with it off, while item 6 gives Frm_Ogretmen_Kayit either way.
    // The setting is read on each such call, so a change counts from the next call without
    // rebuilding the table.
    if (!oge->tarihBazliPencere.isEmpty() && kurumAyarlari().gIsletmeGunleriTarihBazinda)
        return oge->tarihBazliPencere;
    return oge->pencere;
}

namespace {

// Turns a preset's source into the value to set. The type of the returned QVariant follows the
// branch taken: text for Metin, a bool for Dogru, and the type of the session field for the year
// and month sources.
QVariant onAyarDegeri(const OzellikOnAyari& a)
{
    // The session is read here, at the moment the presets are collected, and not when the table is
    // built. A working month changed between two uses of item 145 therefore shows up in BORDRO_AY
    // the second time; a map collected earlier keeps its old value.
    const OturumBilgisi& o = oturum();
    // There is no default branch, so a compiler with switch warnings on can point out a source
    // added to the enum but not handled here.
    switch (a.kaynak) {
    case OnAyarKaynagi::Metin: return a.metin;
    case OnAyarKaynagi::Dogru: return true;
    case OnAyarKaynagi::DersYili: return o.gDersYili;
    case OnAyarKaynagi::IslemYili: return o.gIslemYili;
    case OnAyarKaynagi::IslemAyi: return o.gIslemAyi;
    }
    // Reached when the source matches none of the cases; the result is then an invalid QVariant,
    // which the callers still store under the property name.
    return {};
}

}  // namespace

// Collects the properties for the item's own window, as name and value. Item 4 gives
// Tanimlama_Turu = "ALAN", item 109 gives the same property with "DAL", and an item without
// presets, or an unknown number, gives an empty map.
QVariantMap MenuOzellikleri(int sira)
{
    // QVariantMap is sorted by key, so walking it for item 145 gives BORDRO_AY, BORDRO_YIL,
    // EO_YILI, PRG_Nuvri and not the order of the table. Windows must not depend on the order in
    // which these are set. Two rows with the same item and property would leave the later value.
    QVariantMap ozellikler;
    for (const OzellikOnAyari& a : ozellikOnAyarlari()) {
        // An empty window name marks the preset as meant for the item's own window.
        // MenuDigerPencereOzellikleri tests the opposite, so a preset of the item ends up in
        // exactly one of the two results.
        if (a.sira == sira && a.pencere.isEmpty())
            ozellikler.insert(a.ozellik, onAyarDegeri(a));
    }
    return ozellikler;
}

// Collects the presets the item places on windows other than its own, grouped by window name. A
// caller needs this as well as MenuOzellikleri; using just one of them would drop part of an
// item's presets. For most items the result is empty.
QHash<QString, QVariantMap> MenuDigerPencereOzellikleri(int sira)
{
    QHash<QString, QVariantMap> pencereler;
    for (const OzellikOnAyari& a : ozellikOnAyarlari()) {
        // operator[] creates an empty map the first time a window name appears and finds the same
        // one afterwards, so several properties for one window gather in one entry. The outer
        // QHash has no fixed order, so nothing may rely on which window comes first.
        if (a.sira == sira && !a.pencere.isEmpty())
            pencereler[a.pencere].insert(a.ozellik, onAyarDegeri(a));
    }
    return pencereler;
}

}  // namespace nuvri
