// What the engine's own sources share: reading a number the way stored texts are read, the
// month position, "yyyymmdd" texts and their parts, the student's engine columns, the month's
// attendance row in work and the record of store failures. Callers never include this.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvri::sigortamotoru {

// The leading number of a text, as stored texts are read: blanks skipped, then an optional
// sign and digits; 0 when there are none ("0912ab" → 912, "" → 0).
qint64 sayiDegeri(const QString& metin);

// Position 1 to 14 of the month in the month table; 1 when the month is not there.
int aySirasi(int yil, int ay);
// Why the engine cannot compute the month: it is not in the month table (its wages, lock and
// calendar are not there; position 1 belongs to another month), or, outside payroll mode, its
// daily wage base is 0 (every period would be declared with no earnings). Nothing when it can.
// The payroll checks its own figures (net wage and contributions) itself.
std::optional<QString> ayHesaplanamazsa(int yil, int ay, bool bordro);

// "yyyymmdd" of a day.
QString yilAyGun(int yil, int ay, int gun);
// The number in at least `genislik` digits, zeros in front, as QString::arg with '0' pads it.
QString sifirDolgulu(int sayi, int genislik);

// A date text "yyyymmdd" and its parts (4, 2, 2 characters). With `enAzSekiz` a text shorter
// than 8 characters gives empty parts; in any case all four are empty when one part reads 0.
struct TarihParcalari {
    QString tarih;
    QString yil;
    QString ay;
    QString gun;
};
TarihParcalari tarihParcala(const QString& tarih, bool enAzSekiz);

// The engine's columns of a student row, found on (number, surname, first name) as index1
// orders them.
struct OgrenciKaydi {
    QString isyeriAdi;      // Ogr_calistigi_isyerinin_adi
    QString iseGirisTarihi; // "ddmmyyyy" as stored
    QString istenCikisTarihi;
    QString okulSgkBaslama;
    QString okulSgkBitis;
    QString dogumTarihi;
    QString sigortaYatmayacak;
    QString isletmeGunKodu;
};
std::optional<OgrenciKaydi> ogrenciKaydiOku(db::Database& db, const QString& ogrNo,
                                            const QString& soyadi, const QString& adi);
// While a student's month runs (OgrenciAyiKapsami below), `kayit` is what ogrenciKaydiOku gives
// for this key: the row the caller's list read, the lookup's own row.
void ogrenciKaydiniVer(const QString& ogrNo, const QString& soyadi, const QString& adi,
                       const OgrenciKaydi& kayit);
// Whether OgrenciBilgisi keeps (number, surname, first name) unique: a unique index over them
// or over some of them. Looked up once a run.
bool ogrenciAnahtariTek(db::Database& db);

// The month's attendance row as the computation found or will add it, and what the finish
// stores into it.
struct DevamSatiri {
    std::optional<qint64> rowid; // empty: the row does not exist yet and will be added
    QString yil;                 // "yyyy"
    int ay = 0;
    QString birlesik;           // the merged day string
    bool birlesikHazir = false; // the merge was made (not after an invalid date)
};

// Stores the derived columns of the attendance row (adding the row when needed). Throws
// db::Error.
void devamsizlikSatiriniYaz(db::Database& db, const DevamSatiri& satir);

// While it lives, a student's month runs as one change (OgrenciAyiniHesapla): the student's
// row is read once for all the periods, and a period's writes rely on the month's
// transaction instead of opening their own.
class OgrenciAyiKapsami {
public:
    OgrenciAyiKapsami();
    ~OgrenciAyiKapsami();
    OgrenciAyiKapsami(const OgrenciAyiKapsami&) = delete;
    OgrenciAyiKapsami& operator=(const OgrenciAyiKapsami&) = delete;
    static bool acik();
};

// Adds a store failure (or, with `reddedildi`, a refused period) of the frame's student and
// period to the frame's list.
void kayitHatasiEkle(const QString& mesaj, bool reddedildi = false);

// Starts a new engine run (SGKAyarlariniOku): facts cached for a run are looked up again.
void yeniCalisma();

// A yes-or-no fact of a database that no run of the engine changes: looked up at its first
// question in a run, for the database the question names.
class CalismaGercegi {
public:
    template <typename Bul> bool al(db::Database& db, Bul bul)
    {
        if (!m_bilinir || m_calisma != calismaNumarasi() || m_veritabani != db.path()) {
            m_deger = bul();
            m_calisma = calismaNumarasi();
            m_veritabani = db.path();
            m_bilinir = true;
        }
        return m_deger;
    }

private:
    static quint64 calismaNumarasi();
    quint64 m_calisma = 0;
    QString m_veritabani;
    bool m_bilinir = false;
    bool m_deger = false;
};

// The student's Ogrenci_SGK rows of a month: `sutunlar` (a column list) of each row, in
// entry-date order. The index INX leaves out rows with a Null workplace name or entry date,
// so a lookup on its (TC, year, month) prefix reads the indexed rows through it and the
// others, which only old data holds, only when the database has any (looked up once a run).
std::vector<QVariantList> sgkAySatirlari(db::Database& db, const QString& sutunlar,
                                         const QString& tcKimlikNo, int yil, int ay);
// The rows that meet `kosul` (an expression over Ogrenci_SGK, with its parameters), read and
// ordered as sgkAySatirlari reads one student's month.
std::vector<QVariantList> sgkSatirlari(db::Database& db, const QString& sutunlar,
                                       const QString& kosul, const QVariantList& parametreler);

} // namespace nuvri::sigortamotoru
