// Bulk assignment of one piece of student information: the kinds of information with the
// column each writes, how a stored value shows in the list and how a new value is stored, the
// listing of the students the criteria choose, and the save of the checked rows.
//
// The save finds each student by his number and names exactly as the listing read them, and
// writes him in a transaction of his own: his column (and the continuously-absent flag when
// asked), and for a new workplace or coordinator the duty rows of the coordinators. The column
// is merged with what is stored now (TopluSatirBirlestir): a value another clerk stored since
// the listing stays when this clerk left the row's value as listed, and a row both changed is
// left whole and named. The old
// pair's duty row goes only when no student keeps that pair (its hours belong to the others
// too); the new pair gets a row with seven unmarked weeks when it has none, also when its teacher
// or workplace is empty, as the record window's save does. A date that is no
// day.month.year date and a TC number the record window would refuse are not written; rows not
// written are listed in the result.
#pragma once

#include "core/schema/OgrenciSilmeDegistirme.h"
#include "students/bulk/TopluOrtak.h"
#include "students/records/OgrenciListeleri.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace nuvri {

// How a new value is entered: typed per student ("T"), a date ("D"), or a choice ("C").
enum class BilgiGirisi { Metin, Tarih, Secim };

// How a kind's value is shown and stored.
enum class BilgiBicimi {
    Metin,             // as typed; shown trimmed
    TcKimlik,          // the record window's TC rule; stored trimmed
    Tarih,             // "ddmmyyyy" shown "dd.mm.yyyy"
    GunKodu,           // the day-pattern entry shown, its code (first ten characters) stored
    IsGuvenligi,       // 1 / 0 shown "İş Güvenliği Eğitimi Var" / empty
    EvetHayirMetin,    // "1" / "0" shown "Evet" / "Hayır"
    EvetHayirSayi,     // 1 / 0 shown "Evet" / "Hayır"
    SigortaYatmayacak, // "E" / "H" shown "Evet" / "Hayır"
    IseBaslama,        // "İ" / "T" shown "İlk" / "Tekrar"
    Cinsiyet,          // "E" / "K" shown "Erkek" / "Kız"
};

// Where a choice kind takes its choices from.
enum class SecimKaynagi {
    Yok,
    Siniflar,
    Isletmeler,
    Ogretmenler,
    Alanlar,
    Dallar,
    IsletmeGunleri,
    Sabit
};

struct BilgiTuru {
    QString baslik; // the caption in CMB_BILGI_TURU
    BilgiGirisi giris = BilgiGirisi::Metin;
    QString sutun; // the column of OgrenciBilgisi it writes
    BilgiBicimi bicim = BilgiBicimi::Metin;
    SecimKaynagi kaynak = SecimKaynagi::Yok;
    QStringList sabitSecenekler; // SecimKaynagi::Sabit

    // "T", "D" or "C", as the hidden list CMB_BILGI_TIPI holds it.
    QString tipKodu() const;
};

// The kinds in list order; the school's SGK start and end dates only when `okulSgkTarihleri`
// (the school setting gSgkIsletmeOkul).
QList<BilgiTuru> TopluBilgiTurleri(bool okulSgkTarihleri);
// The kind with that caption among them; nothing when there is none.
std::optional<BilgiTuru> BilgiTuruBul(const QString& baslik, bool okulSgkTarihleri);

// The definitions the window lists as criteria and offers as choices, trimmed.
struct AtamaTanimlari {
    QStringList siniflar;
    QStringList isletmeler;
    QList<KoordinatorAdi> ogretmenler;
    QStringList alanlar;
    QStringList dallar;
    QStringList isletmeGunleri; // "code      -description"
};
AtamaTanimlari AtamaTanimlariniOku();

// The choices of a choice kind in list order (the empty choice first where the kind has one).
QStringList TurSecenekleri(const BilgiTuru& tur, const AtamaTanimlari& tanimlar);

// A stored value as the list shows it.
QString MevcutDegerMetni(const BilgiTuru& tur, const QVariant& kayitli,
                         const QStringList& isletmeGunleri);

// The stored form of a new value typed or chosen for a student, or why it is refused. The TC
// number's uniqueness is the save's to check.
struct SaklanacakDeger {
    QVariant deger;
    QString hata; // not empty: refused
};
SaklanacakDeger SaklamaBicimi(const BilgiTuru& tur, const QString& hucre);

// The criteria: the checked names of each list; a list with none sets no condition.
struct AtamaOlcutleri {
    QStringList isletmeler;
    QStringList ogretmenler;
    QStringList siniflar;
    QStringList alanlar;
    QStringList dallar;
};

struct AtamaSatiri {
    OgrenciAnahtari kayitli; // number and names exactly as stored
    QString numara;          // as the list shows it, a number: 0042 as 42, none as 0
    QString tc;
    QString adSoyad;
    QString sinif;
    QString koordinator;
    QString isletme;
    QString alan;
    QString dal;
    QString mevcut;        // the kind's current value, as MevcutDegerMetni shows it
    QVariant kayitliDeger; // the kind's column as stored when listed
};

// The students that meet every criterion (trimmed values, letter case ignored), by workplace.
QList<AtamaSatiri> TopluAtamaListesi(const AtamaOlcutleri& olcutler, const BilgiTuru& tur,
                                     const QStringList& isletmeGunleri);

struct AtamaKaydi {
    OgrenciAnahtari kayitli;
    QString yeniDeger;   // the new-value cell as it stands
    QVariant listelenen; // the kind's column as stored when listed (AtamaSatiri::kayitliDeger)
};

struct AtamaIstegi {
    BilgiTuru tur;
    QList<AtamaKaydi> satirlar;    // the checked rows, in grid order
    bool devamsizlikAktar = false; // "Sürekli Devamsız Aktarılsın"
    bool surekliDevamsiz = false;  // "Sürekli Devamsız"
    QStringList isletmeGunleri;    // the day-pattern entries, as the listing showed them
};

// Writes the rows one student at a time. The caller has checked the write right.
TopluBilgiKayitSonucu TopluAtamaKaydet(const AtamaIstegi& istek);

} // namespace nuvri
