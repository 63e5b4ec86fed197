// The work items of the development table.
#include "students/statistics/GelisimTablosu.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

#include <QSet>

namespace nuvri {

namespace {

QStringList ilkSutun(const QString& sql, const QVariantList& parametreler = {})
{
    QStringList sonuc;
    for (const QVariantList& satir : ogrenciDb().rows(sql, parametreler))
        sonuc << NullTrim(satir.value(0));
    return sonuc;
}

} // namespace

QStringList GelisimAlanlari()
{
    return ilkSutun(QStringLiteral("SELECT Alan_Adi FROM Alanlar ORDER BY TRIM(Alan_Adi)"));
}

QStringList GelisimDallari(const QString& alan)
{
    return ilkSutun(
        QStringLiteral("SELECT Dal_Adi FROM Alan_Dallari WHERE Alan_Adi = ? ORDER BY Dal_Adi"),
        {alan.trimmed()});
}

QStringList GelisimCalismalari(const QString& alan, const QString& dal)
{
    return ilkSutun(QStringLiteral("SELECT Gelisim_Calismasi FROM Gelisim_Tablosu "
                                   "WHERE Alan_Adi = ? AND Dal_Adi = ? ORDER BY rowid"),
                    {alan.trimmed(), dal.trimmed()});
}

GelisimKayitHatasi GelisimSatirlariniDenetle(const QStringList& satirlar)
{
    for (int i = 0; i < satirlar.size(); ++i) {
        if (satirlar.at(i).trimmed().size() > GelisimMetniEnUzun)
            return {i + 1, QStringLiteral("%1. satırdaki gelişim çalışması %2 karakterden uzun; "
                                          "kısaltıp yeniden yazınız. Kayıt yapılmadı.")
                               .arg(i + 1)
                               .arg(GelisimMetniEnUzun)};
    }
    return {};
}

GelisimKayitHatasi GelisimCalismalariniKaydet(const QString& alan, const QString& dal,
                                              const QStringList& satirlar)
{
    GelisimKayitHatasi hata = GelisimSatirlariniDenetle(satirlar);
    if (!hata.bos())
        return hata;
    const QString a = alan.trimmed();
    const QString d = dal.trimmed();
    db::Database& vt = ogrenciDb();
    db::Transaction islem(vt);
    vt.execute(QStringLiteral("DELETE FROM Gelisim_Tablosu WHERE Alan_Adi = ? AND Dal_Adi = ?"),
               {a, d});
    // The key is (field, branch, text) compared as the table compares: one row per text.
    for (const QString& satir : satirlar) {
        const QString metin = satir.trimmed();
        if (metin.isEmpty())
            continue;
        vt.execute(
            QStringLiteral("INSERT INTO Gelisim_Tablosu (Alan_Adi, Dal_Adi, Gelisim_Calismasi) "
                           "SELECT ?1, ?2, ?3 WHERE NOT EXISTS (SELECT 1 FROM Gelisim_Tablosu "
                           "WHERE Alan_Adi = ?1 AND Dal_Adi = ?2 AND Gelisim_Calismasi = ?3)"),
            {a, d, metin});
    }
    islem.commit();
    return {};
}

} // namespace nuvri
