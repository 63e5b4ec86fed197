// The working context of the official workplace form tests: workplaces, fields and coordinator
// teachers added by the tests, the messages the windows showed and the pages of their previews.
#pragma once

#include "core/settings/SabitBilgiler.h"
#include "platform/report/PageModel.h"
#include "platform/report/PagePainter.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/workplaces/IsletmeFormTestOrtami.h"

namespace nuvri::test {

class ResmiFormTestOrtami : public IsletmeFormTestOrtami {
protected:
    void alan(const QString& ad)
    {
        yilSql(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES (?)"), {ad});
    }
    void koordinator(const QString& adi, const QString& soyadi)
    {
        yilSql(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, "
                              "KO_Ogretmen_Soyadi) VALUES (?, ?)"),
               {adi, soyadi});
    }
    // The school's settings row: principal, coordinator deputy, province; loaded at once.
    void ayarlar(const QString& mudur, const QString& koordMudur, const QString& il)
    {
        yilSql(QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Mudur_Adi, "
                              "SB_Koord_Mudur, SB_il_Adi) "
                              "VALUES (1, ?, ?, ?)"),
               {mudur, koordMudur, il});
        SabitBilgileriYukle();
    }
    QStringList mesajlar() const
    {
        QStringList m;
        for (const auto& kayit : m_dialoglar.messages())
            m << kayit.message.text;
        return m;
    }
    QStringList basliklar() const
    {
        QStringList m;
        for (const auto& kayit : m_dialoglar.messages())
            m << kayit.message.title;
        return m;
    }
    // The text a reader of the PDF of the pages gets.
    QString pdfMetni(const report::Document& belge)
    {
        const QString yol = m_klasor.path() + QStringLiteral("/belge.pdf");
        QString hata;
        EXPECT_TRUE(report::writePdf(belge, yol, &hata)) << hata.toStdString();
        return pdfText(yol);
    }
    // Every text on the page, in the order the page holds them.
    static QString sayfaMetni(const report::Page& sayfa)
    {
        return sayfa.texts().join(QLatin1Char('|'));
    }
};

} // namespace nuvri::test
