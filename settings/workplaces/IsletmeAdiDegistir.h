// Renaming and deleting a workplace. The name is the workplace's key and is copied into the
// students, the stored distribution counts, the tracked forms and the coordinator duty rows;
// both operations carry the change into all of them in one transaction. Insurance rows,
// previous-workplace rows and state-contribution rows keep the name they were written with.
// Nothing here talks to the user, not even the write-right refusal: each step returns what the
// window tells, and the window asks the questions between the steps (IsletmeKayitDugmeleri).
#pragma once

#include "platform/ui/Message.h"

#include <QString>

namespace nuvri {

// EskiAdYok: the old name is empty (no stored workplace on screen) or no workplace has it.
enum class AdDegistirmeSonucu { Degisti, YetkiYok, AdBos, EskiAdYok, Reddedildi, Vazgecildi, Hata };

// A rename's check or its cascade: Degisti when it may go on or went through; otherwise why
// not, with the message for the user (the write gate's refusal for a missing write right).
struct AdDegisikligi {
    AdDegistirmeSonucu sonuc = AdDegistirmeSonucu::Degisti;
    QString yeniAd; // the new name, trimmed and cleaned
    ui::Message mesaj;
    bool olur() const { return sonuc == AdDegistirmeSonucu::Degisti; }
};

// The check of the rename panel's new-name box for the workplace on screen, before the user is
// asked to confirm: the write right, a stored workplace of the old name (an empty old name is
// refused: the rename would name every student without a workplace), a name left after
// trimming and cleaning, and (for another name) that the workplace can take it. Writes
// nothing.
AdDegisikligi YeniIsletmeAdiniDenetle(const QString& eskiAd, const QString& yeniAdKutusu);

// The rename cascade from `eskiAd` to `yeniAd` (already cleaned): checks the write right, that
// a workplace has the old name, that the new name fits K_Adi and every column whose rows of
// the workplace it must rewrite, and that no other workplace has it, then rewrites every table;
// checks and cascade in one transaction. Equal names of a stored workplace change nothing and
// succeed. A name is never cut.
AdDegisikligi IsletmeAdiniDegistir(const QString& eskiAd, const QString& yeniAd);

// A workplace delete's steps: Silinebilir after the first when it may go on (kurumKatkisi asks
// the extra question), Silindi after the second; otherwise why not, with the message.
struct IsletmeSilmeSonucu {
    enum class Durum { Silinebilir, Silindi, YetkiYok, Reddedildi, Hata };
    Durum durum = Durum::Silinebilir;
    bool kurumKatkisi = false; // the workplace is in the institution's contribution payroll
    ui::Message mesaj;
};

// Before the questions: the write right, and whether the workplace (trimmed) is in the
// institution's contribution payroll.
IsletmeSilmeSonucu IsletmeSilmeyiDenetle(const QString& ad);
// The delete itself, after the questions: refused when a student contribution row of this year
// names the workplace; otherwise its row goes with its students' workplace name, its counts,
// tracked forms and duty rows, in one transaction.
IsletmeSilmeSonucu IsletmeyiSil(const QString& ad);

}  // namespace nuvri
