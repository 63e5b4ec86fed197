/*
 * Reads, saves and deletes the message templates in the table SMSKaliplari. Both readers share one
 * column list and one row converter. Saving and deleting first check the user's write permission,
 * and saving reports its outcome as a result code after telling the user what is wrong with the
 * input. The caller passes in the open database; nothing is cached, so each read shows the table
 * as it is then.
 */
#include "messaging/sms/SmsKaliplari.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

namespace {

// Relies on the column order of kKaliplarSorgusu: id, short name, header, text. A column added
// there must go at the end or be matched here.
SmsKalibi kalip(const QVariantList& satir)
{
    return SmsKalibi{static_cast<qint32>(NullToZero(satir.value(0))), NullTrim(satir.value(1), kirpmadan).toString(),
                     NullTrim(satir.value(2), kirpmadan).toString(), NullTrim(satir.value(3), kirpmadan).toString()};
}

const QString kKaliplarSorgusu =
    QStringLiteral("SELECT MesajID, MesajKisaIsim, MesajBaslik, MesajKalibi FROM SMSKaliplari");

void uyar(const QString& metin)
{
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("UYARI"));
}

} // namespace

QList<SmsKalibi> SmsKaliplariniOku(db::Database& smsDb)
{
    QList<SmsKalibi> liste;
    for (const QVariantList& satir : smsDb.rows(kKaliplarSorgusu + QStringLiteral(" ORDER BY MesajKisaIsim")))
        liste << kalip(satir);
    return liste;
}

// An id without a row gives nothing instead of an empty template, so the caller can tell the two
// apart.
std::optional<SmsKalibi> SmsKalibiOku(db::Database& smsDb, qint32 mesajId)
{
    const auto satirlar = smsDb.rows(kKaliplarSorgusu + QStringLiteral(" WHERE MesajID = ?"), {mesajId});
    if (satirlar.empty())
        return std::nullopt;
    return kalip(satirlar.front());
}

bool SmsKisaIsimKullanilmis(db::Database& smsDb, const QString& kisaIsim)
{
    return smsDb.scalar(QStringLiteral("SELECT count(*) FROM SMSKaliplari WHERE MesajKisaIsim = ?"), {kisaIsim})
               .toLongLong() > 0;
}

// An id of zero or less inserts a new template, a positive one updates that row. Inside this
// method the parameter kalip hides the row converter of the same name.
SmsKalipKayitSonucu SmsKalibiKaydet(db::Database& smsDb, qint32 mesajId, const QString& kisaIsim,
                                    const QString& baslik, const QString& kalip)
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return SmsKalipKayitSonucu::YetkiYok;
    // The trimmed name is used for the empty test, the duplicate test and the stored value, so "
    // Veli " and "Veli" count as the same name.
    const QString ad = kisaIsim.trimmed();
    if (ad.isEmpty()) {
        uyar(QStringLiteral("Mesaj havuzundaki ismi mutlaka girilmelidir."));
        return SmsKalipKayitSonucu::KisaIsimBos;
    }
    if (kalip.trimmed().isEmpty()) {
        uyar(QStringLiteral("Mesaj mutlaka girilmelidir."));
        return SmsKalipKayitSonucu::MesajBos;
    }
    // The order matches the placeholders of both statements; the update appends the id last, for
    // its WHERE.
    const QVariantList degerler{ad, baslik.trimmed(), kalip.trimmed()};
    if (mesajId <= 0) {
        if (SmsKisaIsimKullanilmis(smsDb, ad)) {
            uyar(QStringLiteral("Bu mesaj açıklamasıyla başka bir mesaj zaten mevcut. Lütfen açıklamayı "
                                "değiştirerek tekrar kayıt edin."));
            return SmsKalipKayitSonucu::KisaIsimVar;
        }
        smsDb.execute(QStringLiteral("INSERT INTO SMSKaliplari (MesajKisaIsim, MesajBaslik, MesajKalibi) "
                                     "VALUES (?, ?, ?)"),
                      degerler);
        return SmsKalipKayitSonucu::Kaydedildi;
    }
    // Another user may have deleted the row from the shared file meanwhile.
    const int degisen = smsDb.execute(QStringLiteral("UPDATE SMSKaliplari SET MesajKisaIsim = ?, MesajBaslik = ?, "
                                                     "MesajKalibi = ? WHERE MesajID = ?"),
                                      degerler + QVariantList{mesajId});
    // No changed row means the id no longer exists; the text is not inserted again as a new
    // template.
    if (degisen == 0) {
        ui::messageBox(QStringLiteral("İlgili SMS kaydı bulunamadı SMS_ID : %1").arg(mesajId));
        return SmsKalipKayitSonucu::Bulunamadi;
    }
    return SmsKalipKayitSonucu::Kaydedildi;
}

// False means only that the write permission is lacking. The number of deleted rows is not looked
// at, so an id already gone also gives true.
bool SmsKalibiSil(db::Database& smsDb, qint32 mesajId)
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return false;
    smsDb.execute(QStringLiteral("DELETE FROM SMSKaliplari WHERE MesajID = ?"), {mesajId});
    return true;
}

} // namespace nuvri
