// SMS.MDB, the one SMS database of the installation (Data/SMS.MDB, written by every school and
// school year): the settings row SabitBilgiler, the log of accepted send requests SMSLog with
// one SMSDetay row per recipient message, the message pool SMSKaliplari and the credits bought
// per student SMSSatis.
//
// Every opening makes what is missing: the Data folder, the file, each of the four table
// groups (SMSLog and SMSDetay come together with the relation "SMSSession"), then the late
// columns, then the widths this program needs. A file that has all of it is not written to.
//
// Differences from the file the tables were first designed for:
// - No database password: the file is SQLite, which has none, and no older file is read.
// - SMSUser and SMSPass hold the gateway account encrypted at rest (the mail password's
//   form, "NVS1:..."), so they are Text 255.
// - SMSLog.AktifKurum holds the whole school number (Text 10, as wide as the school list's
//   number); one character failed every log write from school 10 on.
// - SMSDetay.Ad is as wide as a workplace name (Text 150), Sinif as a class (Text 20), and
//   Mesaj is a Memo, since a message sent unsplit may pass 250 characters: the log of a
//   batch the gateway accepted must not fail on a width.
// - The relation is kept by triggers: an SMSDetay row needs its SMSLog row, a changed
//   SessionID carries over to the detail rows, and an SMSLog row with detail rows cannot be
//   deleted.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace nuvri {

QString SMSVeritabaniYolu(); // <data root>/Data/SMS.MDB

// Mode 1: makes sure of the file and its schema and opens it into gSmsDb (again when it is
// open: the handle is replaced). A failure shows "Veri Dosyalarınız açılırken hata oluştu!"
// with the reason and leaves gSmsDbAcik false. Any other mode does nothing.
void SMSVeritabaniAc(int mod);
// Mode 1: closes gSmsDb when it is open. Any other mode does nothing.
void SMSVeritabaniKapat(int mod);

// Makes the empty file.
void SMSVeritabaniOlustur(const QString& yol);
// Whether the file holds a table of exactly that name (letter case counts). A failure shows
// the opening's error box and answers false.
bool SMSTabloVarmi(const QString& yol, const QString& tablo);
// Each opens the file, makes its table (SMSLogTablolariOlustur: SMSLog, SMSDetay and their
// relation) with its indexes in one transaction, and closes it. Throw db::Error.
void SMSSabitBilgilerOlustur(const QString& yol);
void SMSLogTablolariOlustur(const QString& yol);
void SMSKaliplariOlustur(const QString& yol);
void SMSSatisOlustur(const QString& yol);

// Loads the settings row into SmsAyarlari (defaults first: "90", 7, 3). Stops silently when
// the file is not open, when there is no row, or at an error.
void SMSAyarlariYukle();

// The stored form of an account field (user name or password): encrypted with the user's key
// as the mail password is; empty for empty. Nothing when the key cannot be made or read, and
// `hata` then says why.
std::optional<QString> SmsHesapKoru(const QString& acik, QString* hata = nullptr);
// The plain form of a stored account field. A value in the older shifted form is unshifted;
// one that cannot be read (another user's key) gives empty text.
QString SmsHesapCoz(const QVariant& kayitli);

} // namespace nuvri
