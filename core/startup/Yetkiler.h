// Users' rights per main-menu item: table ProgramHaklari of the year database, one row per
// user and item caption with the entry right and the write right. A pair that does not exist
// yet counts as both rights granted and is created so at its first lookup.
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Message.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvri {

struct Haklar {
    bool giris = false;
    bool yazma = false;
};

// The rights lookup: the pair's rights, creating a missing pair with both rights. Throws
// db::Error when the table cannot be read or written.
Haklar YetkiKontrol(db::Database& db, const QString& kullaniciAdi, const QString& programAdi);

// The working context's form: the lookup on the context's year database; the results go to
// gGirisHakki and gYazmaHakki (both false first, so a failure leaves no right behind).
void YetkiKontrol(const QString& kullaniciAdi, const QString& programAdi);

// The rights as they stand, without creating anything: a missing pair reads as both granted,
// which is what its first lookup will store.
Haklar HakOku(db::Database& db, const QString& kullaniciAdi, const QString& programAdi);

// Registers the captions of items 0 to gSonMenuSirasi for the logged-in user (the lookup on
// each), in one transaction.
void MenuHaklariniKaydet();

struct HakSatiri {
    QString programAdi;
    bool giris = false;
    bool yazma = false;
};

// Stores the rights of the user for the given captions, in one transaction. Rows of captions
// that are not in the list (items used later than start-up) keep their rights.
void HaklariKaydet(db::Database& db, const QString& kullaniciAdi, const QList<HakSatiri>& satirlar);

// The refusal of a window the user has no entry right for ("Programa Giriş Yetki Kontrolü").
void GirisHakkiYokMesaji();

// The refusal of a change the user has no write right for: the one text every window shows.
QString YazmaYetkisiYokMesaji();

// The write gate every change passes first: true when `yazmaHakki` is set; otherwise the
// refusal is shown (warning, title "Uyarı", OK only) and false given, so the caller changes
// nothing. A window with a refusal text of its own passes it.
bool YazmaHakkiKontrol(bool yazmaHakki, const QString& metin = YazmaYetkisiYokMesaji());
// The gate on the working context's write right (gYazmaHakki, the menu item's).
bool YazmaHakkiKontrol();
// The same gate for logic that returns its outcome instead of talking to the user: the refusal
// the gate would show, or nothing when the working context has the write right.
std::optional<ui::Message> YazmaHakkiReddi();

}  // namespace nuvri
