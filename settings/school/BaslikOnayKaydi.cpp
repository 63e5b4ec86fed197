/*
 * Moves a school's document headings and approval texts between the form's boxes and the named
 * columns of table BaslikOnay. Reading fills the form and can also hand out the stored row, which
 * is how BaslikOnaySatiri finds out whether there is one. Saving a form first turns it into a
 * column list, so it ends in the same delete and insert as a save with the columns given.
 */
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

BaslikOnayFormu BaslikOnayOku(KayitliSatir* kayitli)
{
    BaslikOnayFormu f;
    // Cleared before the query so that the early return for a missing row leaves it empty, which
    // BaslikOnaySatiri relies on.
    if (kayitli)
        kayitli->clear();
    db::Recordset rs = ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM BaslikOnay WHERE OkulKodu = ? LIMIT 1"),
        db::RecordsetType::Snapshot, {okulKodu()});
    if (rs.eof())
        return f;
    rs.moveFirst();
    if (kayitli)
        *kayitli = KayitliSatirAl(rs);
    f.okulAdi = NullTrim(rs.field(QStringLiteral("Onay_okuladi")));
    for (int i = 0; i < 4; ++i)
        f.baslik[i] = NullTrim(rs.field(QStringLiteral("Baslik%1").arg(i + 1)));
    for (int blok = 1; blok <= 4; ++blok)
        for (int satir = 1; satir <= 3; ++satir)
            f.onay[3 * (blok - 1) + (satir - 1)] = NullTrim(rs.field(onayAlani(blok, satir)));
    return f;
}

std::optional<KayitliSatir> BaslikOnaySatiri()
{
    KayitliSatir satir;
    BaslikOnayOku(&satir);
    if (satir.isEmpty())
        return std::nullopt;
    return satir;
}

SutunDegerleri BaslikOnaySutunlari(const BaslikOnayFormu& form)
{
    SutunDegerleri d{{QStringLiteral("Onay_okuladi"), form.okulAdi.trimmed()}};
    for (int i = 0; i < 4; ++i)
        d.emplace_back(QStringLiteral("Baslik%1").arg(i + 1), form.baslik[i].trimmed());
    for (int blok = 1; blok <= 4; ++blok)
        for (int satir = 1; satir <= 3; ++satir)
            d.emplace_back(onayAlani(blok, satir),
                           form.onay[3 * (blok - 1) + (satir - 1)].trimmed());
    return d;
}

void BaslikOnayYaz(const BaslikOnayFormu& form)
{
    BaslikOnayYaz(BaslikOnaySutunlari(form));
}

void BaslikOnayYaz(const SutunDegerleri& sutunlar)
{
    db::Database& db = ogrenciDb();
    // From here until the update the table has no row, so a failure in between loses the headings
    // unless the caller's transaction is rolled back.
    db.execute(QStringLiteral("DELETE FROM BaslikOnay"));
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM BaslikOnay"), db::RecordsetType::Dynaset);
    rs.addNew();
    rs.setField(QStringLiteral("OkulKodu"), okulKodu());
    for (const auto& [ad, deger] : sutunlar)
        rs.setField(ad, deger);
    rs.update();
}

AlanEtiketleri BaslikOnayAlanEtiketleri()
{
    AlanEtiketleri adlar;
    adlar.etiket = [](const QString& sutun) -> QString {
        const QString s = sutun.toLower();
        if (s == u"onay_okuladi")
            return QStringLiteral("Resmi Formlarda Kullanılacak Okul Başlığı");
        if (s.startsWith(u"baslik"))
            return QStringLiteral("Liste Başlığı %1. satır").arg(s.mid(6));
        if (s.startsWith(u"onay") && s.size() == 6)
            return QStringLiteral("Onay - %1, %2. satır").arg(s.at(4)).arg(s.at(5));
        return sutun;
    };
    return adlar;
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
