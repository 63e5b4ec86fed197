// Two year databases of school 12 made from the catalogue: the current one (2025-2026) and
// the source (2024-2025), the source without two columns a later upgrade added and with two
// columns the current year no longer has; Kurum.mdb lists them and a few other schools.
#pragma once

#include "imports/pastyear/GecmisYilAktarimi.h"
#include "tests/imports/ImportsTestSupport.h"

namespace nuvri::test::gecmisyil {

inline const QString kOkulAdi = QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi");
inline const QString kEskiYil = QStringLiteral("2024-2025");
inline const QString kYeniYil = QStringLiteral("2025-2026");

class GecmisYilTesti : public IceAktarimTesti {
protected:
    void SetUp() override;

    // The source of school `okulNo` and `dersYili`, made from the catalogue.
    QString kaynakOlustur(const QString& okulNo, const QString& dersYili);
    // The default source, opened for writing its rows.
    db::Database kaynak() const;
    QString kaynakYolu() const { return m_kaynakYolu; }

    // A run from the default source with nothing ticked yet.
    nuvri::gecmisyil::GecmisYilAktarimIstegi istek() const;
    // A run the user confirms, answering the questions after failed steps with `sonrakiler`.
    nuvri::gecmisyil::GecmisYilAktarimSonucu aktar(const nuvri::gecmisyil::GecmisYilAktarimIstegi& istek,
                                                   const QList<ui::Answer>& sonrakiler = {});

    QString m_kaynakYolu;
};

// A student row with the fields most cases need.
QVariantMap ogrenci(const QString& numara, const QString& ad, const QString& soyad, const QString& kimlik,
                    const QString& sinif);

}  // namespace nuvri::test::gecmisyil
