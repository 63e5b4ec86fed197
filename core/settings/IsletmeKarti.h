// The workplace card: one workplace's data loaded for printing, read by forms, letters and
// lists right after IsletmeBilgileriYukle fills it.
#pragma once

#include <QString>

#include <map>

namespace nuvri::db {
class Database;
class Recordset;
} // namespace nuvri::db

namespace nuvri {

struct IsletmeKarti {
    QString gIsletmeAdi;
    QString gIsletmeTipi = QStringLiteral("0"); // "0" private, "1" public
    QString gIsletmeUretimAlani;
    QString gIsletmeFax;
    QString gIsletmeTelefon;
    QString gIsletmeCepTel;
    QString gIsletmeEMail;
    QString gIsverenVekili;
    QString gIsverenUnvan;
    QString gEgitimSorumlusu;
    QString gIsletmePersonelSayisi;
    quint8 gIsletmeKatkiPayiIstemiyor = 0;
    QString gIsletmeHesapSahibi;
    quint8 gIsletmeHesapSecimi = 0;
    QString gIsletmeHesapTcKimlikNo;
    QString gEgitimSorumlusuDogumTarihi;
    QString gIsletmeSemt;
    QString gIsletmeAdresi;
    QString gIsletmeVergiNo;
    QString gIsletmeSgkSicilNo;
    QString gIsletmeTcKimlikNo;
    QString gIsletmeIbanNo;
    qint32 gBankaId = 0;
    QString gBankaAdi;
    QString gBankaSubesi;
    QString gBankaAdiSubesi;
    QString gIsletmeOgrenciSayisi;
    QString gIsletmeKizOgrenciSayisi;
    QString gIsletmeErkekOgrenciSayisi;
};

// The program's workplace card.
IsletmeKarti& isletmeKarti();

// Sets the bank members of the card (id, name, branch, "name branch") from Bankalar; empty
// texts for a bank that does not exist. Uses the open institution database, opening the
// context's databases only when none are open, so the caller's recordsets stay valid.
void Banka_Bul(qint32 bankaId);

// Whether loading a card also counts the workplace's students (a pass over every student, as
// the workplace name has no index of its own). A window that shows only the address and the
// officer loads it without; the counts stay empty then.
enum class KartSayimi { Ogrencilerle, Ogrencisiz };

// Fills every member of the card for the workplace of that name (compared with K_Adi and with
// the students' workplace column as a bound parameter). A name no workplace has leaves the
// members empty but still counts the students that carry it. Database errors reach the caller.
void IsletmeBilgileriYukle(const QString& isletmeAdi, KartSayimi sayim = KartSayimi::Ogrencilerle);

// While one lives (a print run that loads the same workplaces for form after form, while no
// workplace or student changes), IsletmeBilgileriYukle reads each name once and gives the same
// card from memory after. Runs inside another share the outer one's cards.
class IsletmeKartiCalismasi {
public:
    IsletmeKartiCalismasi();
    ~IsletmeKartiCalismasi();
    IsletmeKartiCalismasi(const IsletmeKartiCalismasi&) = delete;
    IsletmeKartiCalismasi& operator=(const IsletmeKartiCalismasi&) = delete;
};

// The SQL condition that two workplace names name one workplace, as the workplace names'
// unique key compares them (the Turkish collation: "Yıldız oto" is "YILDIZ OTO", i/İ and ı/I
// are case pairs), the blanks around either side aside: `sol` and `sag` are SQL expressions,
// by default a column against a bound name ("TRIM(K_Adi) COLLATE TR = TRIM(?)"). trim() gives a
// value without its column's collation, so the condition names the collation itself. It reads
// no index; a lookup that compares the stored name exactly keeps `K_Adi = ?` and its index.
QString IsletmeAdiEsit(QStringView sol, QStringView sag = u"?");

// The same comparison against `adet` bound names ("TRIM(x) COLLATE TR IN (TRIM(?), ...)"): the
// name of `sol` is one of them.
QString IsletmeAdiListede(QStringView sol, qsizetype adet);

// The workplace name of the SQL expression `sol`, trimmed, in the unique key's collation
// ("TRIM(x) COLLATE TR"): what DISTINCT, GROUP BY, ORDER BY and COUNT(DISTINCT) take, so
// "Yıldız oto" and "YILDIZ OTO" are one group, in Turkish order.
QString IsletmeAdiKirpik(QStringView sol);

// The card of the isletme_Bilgisi row the recordset stands on, from that row alone: the bank
// and the student counts, which other tables give, stay empty. Lists of many workplaces read
// their cards so in one pass.
IsletmeKarti IsletmeKartiOku(const db::Recordset& rs);

// The columns of isletme_Bilgisi the card's address is composed of, for a read that wants the
// address without the rest of the card.
extern const QString kIsletmeAdresSutunlari;
// The composed address (gIsletmeAdresi) of the row the recordset stands on; its fields must
// include kIsletmeAdresSutunlari.
QString IsletmeKartiAdresi(const db::Recordset& rs);

// Every workplace card of a database, read in one pass (IsletmeKartiOku) and looked up by name
// as the database compares names (Turkish, letter case ignored). Of two rows of one name the
// first is kept, as a look-up by name finds it. Lists and forms that need many cards read them
// so instead of once per workplace.
class IsletmeKartlari {
public:
    enum class Ad {
        Kirpilmis,  // names trimmed on both sides of the look-up
        Saklandigi, // names as stored (K_Adi = the name); a row without a name is left out
    };
    explicit IsletmeKartlari(db::Database& db, Ad ad = Ad::Kirpilmis);
    // The card of the workplace, or null when no workplace has that name.
    const IsletmeKarti* bul(const QString& isletme) const;

private:
    struct TurkceSira {
        bool operator()(const QString& a, const QString& b) const;
    };
    Ad m_ad;
    std::map<QString, IsletmeKarti, TurkceSira> m_kartlar;
};

} // namespace nuvri
