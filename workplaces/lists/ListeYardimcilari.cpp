/*
 * Reads the workplace table into a list of cards and turns counts into text that is empty for 0.
 */
#include "workplaces/lists/ListeYardimcilari.h"

#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace nuvri {

QList<IsletmeKarti> IsletmeKartlari(bool tabloSirasi)
{
    QList<IsletmeKarti> kartlar;
    db::Recordset rs = ogrenciDb().openRecordset(
        tabloSirasi ? QStringLiteral("SELECT * FROM isletme_Bilgisi ORDER BY rowid")
                    : QStringLiteral("SELECT * FROM isletme_Bilgisi ORDER BY K_Adi"),
        db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        kartlar << IsletmeKartiOku(rs);
    return kartlar;
}

QString SifirsizSayi(qint64 sayi)
{
    return sayi > 0 ? QString::number(sayi) : QString();
}

// Text that is a whole number of 0 or less becomes empty, such as "0", "00" or "-3". Anything else
// comes back trimmed but otherwise unchanged, so "007" stays "007".
QString SifirsizSayi(const QString& sayi)
{
    const QString s = sayi.trimmed();
    bool sayiMi = false;
    const qint64 deger = s.toLongLong(&sayiMi);
    return sayiMi && deger <= 0 ? QString() : s;
}

} // namespace nuvri
