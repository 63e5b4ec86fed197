// The workplace record: what the record window shows and saves, the duplicate-name key, the
// lists of its drop-downs, and the grids of workplaces, their coordinators and students.
// Workplaces are rows of isletme_Bilgisi keyed by their name K_Adi. Nothing here talks to the
// user: a save returns what the window tells (IsletmeKayitDugmeleri shows it).
#pragma once

#include "core/lib/SatirBirlestirme.h"
#include "platform/ui/Message.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvri {

// How a text box's column is stored and shown.
enum class IsletmeAlanBicimi {
    Temiz,           // stored cleaned (TemizleMetin), shown trimmed
    Kirpilmis,       // stored and shown trimmed (line breaks kept)
    PersonelSayisi,  // the number the text begins with; shown empty for 0
    OgrenciSayisi,   // the box as a number; shown recomputed from the students
    DogumTarihi,     // "dd.mm.yyyy" or empty; eight digits get their dots
    BankaNo,         // the number in the box (0 when empty); shown as stored (Null = 0)
};

struct IsletmeAlani {
    QString sutun;    // column of isletme_Bilgisi
    QString kontrol;  // the window's text box
    QString etiket;   // its label
    IsletmeAlanBicimi bicim;
};

// Every text box of the record window except the name, in the window's order.
const std::vector<IsletmeAlani>& IsletmeMetinAlanlari();

// The record window's controls as the user left them.
struct IsletmeEkrani {
    QString ad;                        // TXT_ISLETME_ADI
    int tip = 0;                       // CMB_ISLETME_TIPI: 0 "Özel", 1 "Kamu"
    QString semt, il, ilce;            // texts of CMB_SEMT, CMB_IL, CMB_ILCE
    QHash<QString, QString> kutular;   // text boxes by column (IsletmeMetinAlanlari)
    bool hesapSecimi = false;          // CHK_HESAP_SECIMI
    bool katkiPayiIstemiyor = false;   // CHK_DEVLET_KATKISI_ISTEMIYOR
    QString bankaAdiSubesi;            // TXT_BANKA (display only)
};

// The key that finds duplicate names: trimmed, cleaned, trimmed again, upper case.
QString IsletmeAdiAnahtari(const QString& ad);
// Whether a stored workplace's trimmed name has the key of `ad`; an empty key is never found.
bool IsletmeAdiVarmi(const QString& ad);

// A typed birth date: empty text for an empty box, "dd.mm.yyyy" for a date (eight digits
// read as ddmmyyyy); nothing when it is not a date.
std::optional<QString> DogumTarihiDuzenle(const QString& metin);
// The number a staff-count text begins with (digits, optionally "." and decimals), rounded;
// 0 when the text does not begin with a number.
qint64 PersonelSayisiOku(const QString& metin);

// The longest workplace name: the width of K_Adi in the open year database. Workplaces also
// arrive with such names from the student record and the imports.
int IsletmeAdiSiniri();
// Why the name cannot be stored: longer than IsletmeAdiSiniri() (the message ends with
// `sonuc`, "Yeni kayıt eklenmedi."); an empty message when it fits.
ui::Message IsletmeAdiUzunlukMesaji(const QString& ad, const QString& sonuc);

enum class IsletmeKayitSonucu {
    Kaydedildi,
    YetkiYok,
    AdBos,
    Mukerrer,
    AdUzun,
    TarihHatali,
    Cakisti,  // another clerk changed a field this one changed too: nothing written, reload
    Silinmis, // the workplace shown was deleted or renamed since: nothing written
    Hata
};

// What a save did and what the user is to be told about it (empty when nothing).
struct IsletmeKaydi {
    IsletmeKayitSonucu sonuc = IsletmeKayitSonucu::Hata;
    bool satirEklendi = false; // a new row was made
    ui::Message mesaj;
};

// Saves the screen: the write right, the name, the duplicate test when `yeniKayit` (a new
// workplace is being typed or none is on screen), the birth date; then one row is created or
// updated in one transaction. With the snapshot of the workplace the window showed, the stored
// row is read again in that transaction and merged (SatirBirlestir): what another clerk changed
// since and this one did not stays; a field both changed refuses the save (Cakisti), a row gone
// since is not written back (Silinmis). The student counts are the window's own reckoning and
// are written as it has them. A refusal or failure comes back with its message.
IsletmeKaydi IsletmeKaydiYaz(const IsletmeEkrani& ekran, bool yeniKayit,
                             const std::optional<SatirAnligi>& anlik = std::nullopt);

// The stored workplace of that name as the window shows it (the counts left empty); nothing
// when no row has the name. `kayitli` receives the row as stored.
std::optional<IsletmeEkrani> IsletmeOku(const QString& ad, KayitliSatir* kayitli = nullptr);

// The snapshot of a workplace row the window shows (`kayitli` from IsletmeOku, the screen as
// it stands after the showing).
SatirAnligi IsletmeAnligi(const KayitliSatir& kayitli, const IsletmeEkrani& ekran);
// How a workplace is named to the clerk ("İşletme: ALFA LTD."), and its fields with their
// labels and values as the window shows them.
QString IsletmeKaydiTanimi(const QString& ad);
AlanEtiketleri IsletmeAlanEtiketleri();

struct IsletmeListeSatiri {
    QString ad;  // trimmed
    int ogrenciSayisi = 0;
};
// The workplaces under a tab: names beginning with `sekme` ("*" for all), in name order,
// each with its number of students; with `ogrencisizleriAtla` those without students are left
// out.
QList<IsletmeListeSatiri> IsletmeListesi(const QString& sekme, bool ogrencisizleriAtla);
// Students whose workplace column equals the name.
int IsletmeOgrenciSayisi(const QString& ad);

struct KoordinatorSatiri {
    QString ogretmen;  // trimmed, empty for none
    int ogrenciSayisi = 0;
};
// The coordinator teachers of the workplace's students, with their numbers of students there.
QList<KoordinatorSatiri> IsletmeKoordinatorleri(const QString& isletmeAdi);

struct IsletmeOgrenciSatiri {
    QString numara; // as the grid shows it, a number: "0123" shows 123 (SayiOlarakNumaraSifirli)
    QString adSoyad;
    QString sinif;
};
struct IsletmeOgrencileri {
    QList<IsletmeOgrenciSatiri> ogrenciler;  // those of the given coordinator
    int toplam = 0;                   // the whole workplace
    int kiz = 0;
    int erkek = 0;                    // anything but "K", empty included
};
IsletmeOgrencileri OgretmenOgrencileriOku(const QString& isletmeAdi, const QString& koordinator);

// The drop-downs' entries (without the leading empty entry).
QStringList SemtAdlari();
QStringList IlAdlari();
// Districts of the province at that position of the province list (1 = the first province).
QStringList IlceAdlari(int ilSirasi);

// Every workplace name, trimmed, in name order (the workplace picker).
QStringList IsletmeAdlari();

}  // namespace nuvri
