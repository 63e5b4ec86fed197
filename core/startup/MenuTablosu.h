// The main menu as data: the eleven tabs with their sub-pages, the 153 items (indexes 0 to
// 148 and 150 to 153) with their captions and windows, and the public properties the
// dispatcher sets on a window before it shows it. An item's caption is also the key of its
// rights rows, so a caption must never change once rights are stored under it.
#pragma once

#include <QString>
#include <QStringList>
#include <QHash>
#include <QVariantMap>

#include <vector>

namespace nuvri {

// Items up to this index are registered for the logged-in user at start-up and listed in the
// rights grid; the later ones get their rights pair at their first use.
inline constexpr int kSonKayitliMenuSirasi = 146;
// The one item whose window is shown modeless.
inline constexpr int kModelsizMenuSirasi = 114;
// Items that start something other than a window.
inline constexpr int kAktarimProgramiMenuSirasi = 31;
inline constexpr int kSigortaKitiMenuSirasi = 55;

struct MenuOgesi {
    int sira = 0;
    QString sayfa;              // page code: "0", "1a", "1b", "2a" ... "10"
    QString baslik;
    QString pencere;            // the window; for items 7 and 46 the weekly one
    QString tarihBazliPencere;  // items 7 and 46: the window when work days are date based

    int sekme() const;     // 0 to 10
    int altSayfa() const;  // 0, 1, 2 for the pages "a", "b", "c"; -1 on a tab without sub-pages
};

struct MenuSekmesi {
    int sira = 0;
    QString baslik;
    QStringList altSayfalar;  // captions of the sub-pages; empty for a plain page
    QString altSekmeAdi;      // SSTabIsletme, SSTabOgretmen, SSTabOgrenci
    QString altCerceveOneki;  // FRA_MENU_ISLETME, FRA_MENU_OGRETMEN, FRA_MENU_OGRENCI
};

const std::vector<MenuOgesi>& menuOgeleri();  // in index order
const MenuOgesi* menuOgesi(int sira);          // nullptr for 149 and out of range
const std::vector<MenuSekmesi>& menuSekmeleri();

// Where a preset property takes its value from.
enum class OnAyarKaynagi { Metin, Dogru, DersYili, IslemYili, IslemAyi };

struct OzellikOnAyari {
    int sira = 0;
    QString ozellik;
    OnAyarKaynagi kaynak = OnAyarKaynagi::Metin;
    QString metin;
    // The window whose property it is, when not the item's own: a single-instance window
    // another item shows later.
    QString pencere = {};
};

const std::vector<OzellikOnAyari>& ozellikOnAyarlari();

// The window of the item for the current school settings (items 7 and 46 follow
// gIsletmeGunleriTarihBazinda); empty for item 31, which starts no window.
QString MenuPenceresi(int sira);

// The properties to set on the item's window, with their values from the working context.
QVariantMap MenuOzellikleri(int sira);
// The properties the item sets on other windows (by window name), before its own is shown.
QHash<QString, QVariantMap> MenuDigerPencereOzellikleri(int sira);

}  // namespace nuvri
