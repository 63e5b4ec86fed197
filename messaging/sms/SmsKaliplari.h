// The message pool: ready-made messages (a short name, a header line and a text) kept in
// SMSKaliplari of the SMS database, listed, entered, changed and deleted by the pool windows.
#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvri {

struct SmsKalibi {
    qint32 mesajId = 0;
    QString kisaIsim; // MesajKisaIsim
    QString baslik;   // MesajBaslik (Null as empty)
    QString kalip;    // MesajKalibi (Null as empty)
};

// KaliplariListele: every template ordered by its short name.
QList<SmsKalibi> SmsKaliplariniOku(db::Database& smsDb);
// KalipOku: one template by id; nothing when there is no such row.
std::optional<SmsKalibi> SmsKalibiOku(db::Database& smsDb, qint32 mesajId);
// KisaIsimKullanilmis: whether a template has this short name (letter case does not count,
// as the database compares text).
bool SmsKisaIsimKullanilmis(db::Database& smsDb, const QString& kisaIsim);

enum class SmsKalipKayitSonucu { Kaydedildi, YetkiYok, KisaIsimBos, MesajBos, KisaIsimVar, Bulunamadi };

// "Kaydet" of the entry window: with the write right, a new template (id 0 or less) whose
// short name is not taken, or the change of template `mesajId`; the three texts are stored
// trimmed. Refusals are told to the user with the entry window's messages and store nothing.
// Database errors reach the caller (db::Error).
SmsKalipKayitSonucu SmsKalibiKaydet(db::Database& smsDb, qint32 mesajId, const QString& kisaIsim,
                                    const QString& baslik, const QString& kalip);

// "Sil" of the pool, after the user's Yes: with the write right, deletes the template. False
// (with the refusal told) without the right. Database errors reach the caller.
bool SmsKalibiSil(db::Database& smsDb, qint32 mesajId);

} // namespace nuvri
