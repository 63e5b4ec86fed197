// A small school for the coordinator lists and forms: teachers with fields and districts,
// students with their own and extra coordinators, workplaces with addresses, duty rows, and the
// heading lines and names the printed forms take.
#pragma once

#include "platform/report/PageModel.h"
#include "tests/coordination/GorevTestOrtami.h"

#include <QString>

namespace nuvri::test {

class OgretmenListeTesti : public GorevTesti {
protected:
    void SetUp() override;
    void TearDown() override;

    static void ogrenciEkle(const QString& no, const QString& ad, const QString& soyad, const QString& koordinator,
                            const QString& isletme, const QString& bolum = QStringLiteral("Bilişim Teknolojileri"),
                            const QString& dal = QString(), const QString& cikis = QString());
    static void isletme(const QString& ad, const QString& adres1 = QString(), const QString& adres2 = QString());
    static void ogretmenDali(const QString& ad, const QString& soyad, const QString& dal);
    // A weekly duty row with day flags given as "X" or empty, Monday first.
    static void gorev(const QString& ad, const QString& soyad, const QString& isletme, const QStringList& bayraklar);

    // The pages written to a PDF in the test folder and read back with pdftotext.
    QString pdfMetni(const report::Document& belge, const QString& ad);
};

}  // namespace nuvri::test
