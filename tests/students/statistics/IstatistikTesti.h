// A school for the statistics and development table tests: classes of every level, workplaces
// with their kind and staff, students written straight into the year database.
#pragma once

#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "tests/students/documents/BelgeTesti.h"

#include <QVariantMap>

namespace nuvri::test::ogrenci {

class IstatistikTesti : public BelgeTesti {
protected:
    void SetUp() override
    {
        BelgeTesti::SetUp();
        ogrenciDb().execute(QStringLiteral("DELETE FROM Siniflar"));
    }
    // A workplace of that kind ("1" public, "0" private) and staff (empty: Null).
    static void isletme(const QString& ad, const QString& tip, const QVariant& personel,
                        const QString& adres = QString())
    {
        ogrenciDb().execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_isletme_Tipi, "
                                           "K_Personel_Sayisi, K_Adresi1) VALUES (?, ?, ?, ?)"),
                            {ad, tip, personel, adres});
    }
    // A student at a workplace, field and branch.
    static void ogr(const QString& no, const QString& sinif, const QString& isletme,
                    const QString& alan, const QString& dal, const QString& cinsiyet,
                    const QString& ayrilis = QString(), const QVariantMap& ek = {})
    {
        QVariantMap m =
            ogrenci(no, QStringLiteral("Ad") + no, QStringLiteral("Soyad") + no, QString(), sinif);
        m.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), isletme);
        m.insert(QStringLiteral("ogr_bolum_adi"), alan);
        m.insert(QStringLiteral("Ogr_Dali"), dal);
        m.insert(QStringLiteral("ogr_cinsiyeti"), cinsiyet);
        m.insert(QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi"), ayrilis);
        for (auto it = ek.begin(); it != ek.end(); ++it)
            m.insert(it.key(), it.value());
        ogrenciEkle(m);
    }
};

} // namespace nuvri::test::ogrenci
