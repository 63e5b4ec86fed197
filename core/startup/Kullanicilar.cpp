/*
 * Keeps the program's users in the kullanici table and checks their passwords. Lookups go through
 * bul and password changes through sifreYaz, while a new user is inserted directly; both kinds of
 * write widen the password column first and store a digest. Login also moves old rows forward: a
 * stored value that is not yet a digest is replaced once the typed password has matched it. Except
 * for the check of the session's own user, the caller supplies the database.
 */
#include "core/startup/Kullanicilar.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/SifreOzeti.h"
#include "platform/db/Error.h"

namespace nuvri {

namespace {

constexpr int kSifreAlaniUzunlugu = 255;

QString tablo()
{
    return QStringLiteral("kullanici");
}

QString kisalt(const QString& ad)
{
    return ad.trimmed().left(kKullaniciAdiUzunlugu);
}

struct SaklananKullanici {
    bool bulundu = false;
    QString ad;
    QString sifre;
};

// Where several rows carry the same name, the one with the lowest rowid answers. No match gives
// bulundu = false with empty strings.
SaklananKullanici bul(db::Database& db, const QString& ad)
{
    SaklananKullanici k;
    const auto satirlar = db.rows(
        QStringLiteral("SELECT kullanici_adi, kullanicisifre FROM kullanici WHERE kullanici_adi = ? "
                       "ORDER BY rowid LIMIT 1"),
        {ad});
    if (satirlar.empty())
        return k;
    k.bulundu = true;
    k.ad = satirlar.front().value(0).toString();
    k.sifre = satirlar.front().value(1).toString();
    return k;
}

// Takes the name as stored, since the UPDATE matches it exactly; rows sharing that name all get
// the new digest.
void sifreYaz(db::Database& db, const QString& saklananAd, const QString& sifre)
{
    SifreAlaniniGenislet(db);
    db.execute(QStringLiteral("UPDATE kullanici SET kullanicisifre = ? WHERE kullanici_adi = ?"),
               {SifreOzetiOlustur(sifre), saklananAd});
}

}  // namespace

void SifreAlaniniGenislet(db::Database& db)
{
    const auto alan = db.field(tablo(), QStringLiteral("kullanicisifre"));
    // A missing column, a Memo or a Text of at least 255 is left alone, so repeated calls alter
    // nothing; a Text of 50, say, goes on to be widened.
    if (!alan || (alan->type == db::FieldType::Text && alan->size >= kSifreAlaniUzunlugu) ||
        alan->type == db::FieldType::Memo)
        return;
    // Starting from the existing definition keeps the column's other properties through the
    // change.
    db::FieldDef genis = *alan;
    genis.type = db::FieldType::Text;
    genis.size = kSifreAlaniUzunlugu;
    genis.allowZeroLength = true;
    db.alterField(tablo(), alan->name, genis);
}

GirisSonucu KullaniciGirisKontrol(db::Database& db, const QString& ad, const QString& sifre)
{
    GirisSonucu sonuc;
    if (KullaniciSayisi(db) == 0) {
        // A new school year starts without users: whoever logs in first becomes its first
        // user, with the password typed now.
        KullaniciEkle(db, ad, sifre);
        sonuc.durum = GirisSonucu::Durum::IlkKullanici;
        sonuc.kullaniciAdi = kisalt(ad);
        return sonuc;
    }
    const SaklananKullanici k = bul(db, ad.trimmed());
    if (!k.bulundu) {
        sonuc.durum = GirisSonucu::Durum::AdGecersiz;
        return sonuc;
    }
    if (!SifreDogrula(sifre, k.sifre)) {
        sonuc.durum = GirisSonucu::Durum::SifreGecersiz;
        return sonuc;
    }
    // Must stay after the password check: the digest is made from what was typed, so converting
    // earlier would let a wrong password replace the stored one.
    if (!SifreOzetiMi(k.sifre)) {
        sifreYaz(db, k.ad, sifre);
        sonuc.ozeteCevrildi = true;
    }
    sonuc.durum = GirisSonucu::Durum::Basarili;
    sonuc.kullaniciAdi = k.ad;
    return sonuc;
}

QStringList KullaniciAdlari(db::Database& db)
{
    QStringList adlar;
    for (const auto& satir : db.rows(QStringLiteral("SELECT kullanici_adi FROM kullanici ORDER BY rowid")))
        adlar << satir.value(0).toString();
    return adlar;
}

bool KullaniciVarMi(db::Database& db, const QString& ad)
{
    return bul(db, ad).bulundu;
}

int KullaniciSayisi(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM kullanici")).toInt();
}

void KullaniciEkle(db::Database& db, const QString& ad, const QString& sifre)
{
    SifreAlaniniGenislet(db);
    db.execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi, kullanicisifre) VALUES (?, ?)"),
               {kisalt(ad), SifreOzetiOlustur(sifre)});
}

bool SifreDegistir(db::Database& db, const QString& ad, const QString& yeniSifre)
{
    const SaklananKullanici k = bul(db, ad.trimmed());
    if (!k.bulundu)
        return false;
    sifreYaz(db, k.ad, yeniSifre);
    return true;
}

KullaniciSilSonucu KullaniciSil(db::Database& db, const QString& ad)
{
    db::Transaction islem(db);
    // Tested before the name is looked up: with one user left, even an unknown name gives
    // SonKullanici.
    if (KullaniciSayisi(db) == 1)
        return KullaniciSilSonucu::SonKullanici;
    const int silinen =
        db.execute(QStringLiteral("DELETE FROM kullanici WHERE kullanici_adi = ?"), {ad});
    if (silinen == 0)
        return KullaniciSilSonucu::Bulunamadi;
    // Deleted in the same transaction as the user, so a later user of that name does not inherit
    // these rows.
    db.execute(QStringLiteral("DELETE FROM ProgramHaklari WHERE KullaniciAdi = ?"), {ad});
    islem.commit();
    return KullaniciSilSonucu::Silindi;
}

bool KullaniciSifresiDogrula(const QString& sifre)
{
    const QString ad = oturum().gKullaniciAdi;
    if (ad.isEmpty())
        return false;
    const SaklananKullanici k = bul(ogrenciDb(), ad);
    // Unlike login, this refuses a stored value that is not a digest, even if it equals the typed
    // password.
    return k.bulundu && SifreOzetiMi(k.sifre) && SifreDogrula(sifre, k.sifre);
}

}  // namespace nuvri
