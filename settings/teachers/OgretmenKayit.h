// Coordinator teachers (KoordinatorBilgisi): the lists of the record window, the number of a
// teacher's students, the teacher's workplaces and their students, and the save.
//
// A teacher is known by first name and surname. Students refer to their coordinator by the
// teacher text "<first name> <surname>" (Ogr_Koordinator_Ogretmen), further coordinators of a
// student are rows of TblAtananKoord holding the same text.
#pragma once

#include "core/lib/SatirBirlestirme.h"
#include "platform/db/Database.h"
#include "platform/ui/Message.h"
#include "settings/definitions/KayitOrtak.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvri {

// The captions of the letter tabs: "*" (every teacher), then the Turkish alphabet.
QStringList OgretmenSekmeleri();

// The teacher text: trimmed first name, one blank, trimmed surname.
QString OgretmenMetni(const QString& ad, const QString& soyad);

struct OgretmenBilgisi {
    QString ad;
    QString soyad;
    QString bolum;    // field of study
    QString dal;      // branch
    QString semt;     // district
    QString telefon;
    QString eposta;
};

struct OgretmenSatiri {
    OgretmenBilgisi bilgi;
    int ogrenciSayisi = 0;
};

// The teachers whose first name begins with the tab's caption ("*": all), by first name and
// surname.
std::vector<OgretmenSatiri> OgretmenListesi(db::Database& db, const QString& sekme);

// The number of students of the teacher: those whose coordinator text is the teacher's and
// those assigned to the teacher as a further coordinator, each student once.
int OgretmenOgrenciSayisi(db::Database& db, const QString& ogretmenMetni);

struct OgretmenIsletmesi {
    QString isletme;
    int ogrenciSayisi = 0;
};
// The workplaces of the teacher's students, each with the number of those students.
std::vector<OgretmenIsletmesi> OgretmenIsletmeleri(db::Database& db, const QString& ogretmenMetni);

struct IsletmeOgrencisi {
    QString numara; // as the grid shows it, a number: "0042" shows 42 (SayiOlarakNumaraSifirli)
    QString adSoyad;
    QString sinif;
};
// The teacher's students in the workplace.
std::vector<IsletmeOgrencisi> IsletmeOgrencileri(db::Database& db, const QString& ogretmenMetni,
                                                 const QString& isletme);

// The stored teacher of these names (trimmed, letter case ignored). `kayitli` receives the row
// as stored.
std::optional<OgretmenBilgisi> OgretmenOku(db::Database& db, const QString& ad,
                                           const QString& soyad, KayitliSatir* kayitli = nullptr);

// The snapshot of the teacher row the window shows (`kayitli` from OgretmenOku, `ekran` the
// values as shown).
SatirAnligi OgretmenAnligi(const KayitliSatir& kayitli, const OgretmenBilgisi& ekran);

// What a save stored, or why it stored nothing.
struct OgretmenKaydi {
    KayitSonucu sonuc = KayitSonucu::Bos; // Bos also when the merge refused
    SatirBirlestirmeSonucu::Durum birlesme = SatirBirlestirmeSonucu::Durum::Yazilir;
    ui::Message mesaj; // Cakisti or Silinmis: what the clerk is told
};

// Stores the teacher: the names are trimmed and cleaned (left in `bilgi`), the other texts
// trimmed; an empty first name or surname stores nothing. An existing teacher of the same
// names is changed, otherwise one is added. The stored student count is the teacher's number
// of students now. With the snapshot of the teacher the window showed, the stored row is read
// again in the save's transaction and merged (SatirBirlestir): what another clerk changed since
// and this one did not stays, a field both changed stores nothing (Cakisti), a teacher deleted
// or renamed since is not written back (Silinmis). Throws db::Error when refused (nothing
// stored then).
OgretmenKaydi OgretmenKaydiYaz(db::Database& db, OgretmenBilgisi& bilgi,
                               const std::optional<SatirAnligi>& anlik);
// The same without a snapshot.
KayitSonucu OgretmenKaydet(db::Database& db, OgretmenBilgisi& bilgi);

}  // namespace nuvri
