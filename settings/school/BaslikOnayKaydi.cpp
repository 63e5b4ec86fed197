#include "settings/school/BaslikOnayKaydi.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Recordset.h"

namespace nuvri {

namespace {

QString onayAlani(int blok, int satir)
{
    return QStringLiteral("Onay%1%2").arg(blok).arg(satir);
}

QVariant okulKodu()
{
    return oturum().gOkulNo.trimmed().toInt();
}

} // namespace

BaslikOnayFormu BaslikOnayOku()
{
    BaslikOnayFormu f;
    db::Recordset rs = ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM BaslikOnay WHERE OkulKodu = ? LIMIT 1"),
        db::RecordsetType::Snapshot, {okulKodu()});
    if (rs.eof())
        return f;
    rs.moveFirst();
    f.okulAdi = NullTrim(rs.field(QStringLiteral("Onay_okuladi")));
    for (int i = 0; i < 4; ++i)
        f.baslik[i] = NullTrim(rs.field(QStringLiteral("Baslik%1").arg(i + 1)));
    for (int blok = 1; blok <= 4; ++blok)
        for (int satir = 1; satir <= 3; ++satir)
            f.onay[3 * (blok - 1) + (satir - 1)] = NullTrim(rs.field(onayAlani(blok, satir)));
    return f;
}

void BaslikOnayYaz(const BaslikOnayFormu& form)
{
    db::Database& db = ogrenciDb();
    db.execute(QStringLiteral("DELETE FROM BaslikOnay"));
    const QString okulAdi = form.okulAdi.trimmed();
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM BaslikOnay"), db::RecordsetType::Dynaset);
    rs.addNew();
    rs.setField(QStringLiteral("OkulKodu"), okulKodu());
    rs.setField(QStringLiteral("Onay_okuladi"), okulAdi);
    for (int i = 0; i < 4; ++i)
        rs.setField(QStringLiteral("Baslik%1").arg(i + 1), form.baslik[i].trimmed());
    for (int blok = 1; blok <= 4; ++blok)
        for (int satir = 1; satir <= 3; ++satir)
            rs.setField(onayAlani(blok, satir), form.onay[3 * (blok - 1) + (satir - 1)].trimmed());
    rs.update();
}

std::array<QString, 4> StandartBaslik(const std::array<QString, 4>& mevcut, const QString& ilAdi,
                                      const QString& okulAdi)
{
    std::array<QString, 4> b = mevcut;
    b[0] = QStringLiteral("T.C.");
    b[1] = ilAdi + QStringLiteral(" VALİLİĞİ");
    b[2] = okulAdi + QStringLiteral(" MÜDÜRLÜĞÜ");
    return b;
}

} // namespace nuvri
