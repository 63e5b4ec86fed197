// The users of a school and school year (table kullanici of the year database): the login
// check, adding and deleting users and changing passwords. Passwords are kept only as salted
// digests; a clear password of an older database is accepted once and replaced by its digest.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace nuvri {

inline constexpr int kKullaniciAdiUzunlugu = 20;
inline constexpr int kSifreUzunlugu = 10;

struct GirisSonucu {
    enum class Durum {
        Basarili,
        IlkKullanici,   // the users table was empty: the typed name and password became its first user
        AdGecersiz,     // no user of that name
        SifreGecersiz,  // the password does not match
    };
    Durum durum = Durum::AdGecersiz;
    QString kullaniciAdi;  // the name as stored (letter case included) when accepted
    bool ozeteCevrildi = false;  // an older clear password was replaced by its digest

    bool kabul() const { return durum == Durum::Basarili || durum == Durum::IlkKullanici; }
};

// Checks the typed name (found without regard to letter case) and password. Throws db::Error
// when the table cannot be read or written.
GirisSonucu KullaniciGirisKontrol(db::Database& db, const QString& ad, const QString& sifre);

// The user names in table order.
QStringList KullaniciAdlari(db::Database& db);
bool KullaniciVarMi(db::Database& db, const QString& ad);
int KullaniciSayisi(db::Database& db);

// Adds a user with the digest of the password; the name is cut to 20 characters. Throws
// db::Error (DuplicateKey when the name exists).
void KullaniciEkle(db::Database& db, const QString& ad, const QString& sifre);

// Stores the digest of the new password; false when there is no such user.
bool SifreDegistir(db::Database& db, const QString& ad, const QString& yeniSifre);

enum class KullaniciSilSonucu { Silindi, SonKullanici, Bulunamadi };
// Deletes the user and the user's rights in one transaction; the last user of the table is
// never deleted.
KullaniciSilSonucu KullaniciSil(db::Database& db, const QString& ad);

// Makes the password column wide enough for the digest form (older databases kept it
// narrower); values are kept.
void SifreAlaniniGenislet(db::Database& db);

// Checks a password typed again later in the run (windows that ask for it before a risky
// step) against the logged-in user's stored digest in the open year database.
bool KullaniciSifresiDogrula(const QString& sifre);

}  // namespace nuvri
