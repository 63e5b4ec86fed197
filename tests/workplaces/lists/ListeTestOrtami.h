// A school for the workplace list tests: workplaces and students written straight into the
// year database, pages read by control name, previews caught.
#pragma once

#include "core/documents/BelgeIzgaralari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PageModel.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/core/settings/AyarTestOrtami.h"
#include "tests/platform/report/PdfTools.h"

#include <QAbstractButton>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

inline void PrintTo(const QString& metin, std::ostream* os)
{
    *os << '"' << metin.toStdString() << '"';
}

namespace nuvri::test {

class ListeTestOrtami : public AyarTestOrtami {
protected:
    void isletme(const QString& ad, const QVariant& tip, const QVariant& personel = {},
                 const QVariantMap& ek = {})
    {
        QVariantMap s{{QStringLiteral("K_Adi"), ad},
                      {QStringLiteral("K_isletme_Tipi"), tip},
                      {QStringLiteral("K_Personel_Sayisi"), personel}};
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            s.insert(it.key(), it.value());
        ekle(QStringLiteral("isletme_Bilgisi"), s);
    }

    // A student at the workplace in the field (and branch), of the gender, who left the
    // workplace on the ddmmyyyy day (empty: did not).
    void ogrenci(const QString& isletme, const QString& alan, const QString& cinsiyet,
                 const QString& ayrilis = {}, const QString& dal = {})
    {
        ++m_numara;
        ekle(QStringLiteral("OgrenciBilgisi"),
             {{QStringLiteral("Ogr_Numarasi"), QString::number(m_numara)},
              {QStringLiteral("Ogr_Adi"), QStringLiteral("Ad%1").arg(m_numara)},
              {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Soyad")},
              {QStringLiteral("ogr_calistigi_isyerinin_adi"), isletme},
              {QStringLiteral("ogr_bolum_adi"), alan},
              {QStringLiteral("Ogr_Dali"), dal},
              {QStringLiteral("ogr_cinsiyeti"), cinsiyet},
              {QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi"), ayrilis}});
    }

    void alanEkle(const QString& ad) { ekle(QStringLiteral("Alanlar"), {{QStringLiteral("Alan_Adi"), ad}}); }
    void dalEkle(const QString& ad) { ekle(QStringLiteral("Dallar"), {{QStringLiteral("Dal_Adi"), ad}}); }

    void ekle(const QString& tablo, const QVariantMap& s)
    {
        const QStringList yerler(s.size(), QStringLiteral("?"));
        yilSql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(tablo, s.keys().join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
               s.values());
    }

    static void tikla(const QWidget& w, const char* ad)
    {
        auto* d = w.findChild<QAbstractButton*>(QString::fromLatin1(ad));
        ASSERT_NE(d, nullptr) << ad;
        d->click();
    }

    // Ticks the rows of the grid whose key column holds one of the texts (and clears the rest).
    static void isaretle(grid::SpreadGrid& g, int anahtarSutunu, const QStringList& anahtarlar)
    {
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            g.setText(satir, 1, anahtarlar.contains(g.text(satir, anahtarSutunu)) ? QStringLiteral("1")
                                                                                : QStringLiteral("0"));
    }

    static QStringList sutun(const grid::SpreadGrid& g, int sutun_)
    {
        QStringList s;
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            s << g.text(satir, sutun_);
        return s;
    }

    static report::Document calistir(const QString& rapor, report::ReportHandler& isleyici)
    {
        report::Report r(GomuluRaporDuzeni(QStringLiteral("workplaces"), rapor), &isleyici);
        return r.run();
    }

    // The text of the control on the page; "-" when the page has none.
    static QString alan(const report::Page& sayfa, const QString& ad)
    {
        const report::PageItem* oge = sayfa.find(ad);
        return oge ? oge->text : QStringLiteral("-");
    }
    // The control's text wherever it stands, on every page in order.
    static QStringList tumAlanlar(const report::Document& belge, const QString& ad)
    {
        QStringList s;
        for (const report::Page& sayfa : belge.pages())
            for (const report::PageItem* oge : sayfa.findAll(ad))
                s << oge->text;
        return s;
    }

    // The pages as pdftotext reads them.
    QString pdfMetni(const report::Document& belge, QString* yol = nullptr)
    {
        const QString pdf = m_klasor.file(QStringLiteral("belge%1.pdf").arg(++m_pdfSayisi));
        EXPECT_TRUE(report::writePdf(belge, pdf));
        if (yol)
            *yol = pdf;
        return pdfText(pdf);
    }

    static QList<report::Document> onizlemeler(const std::function<void()>& eylem)
    {
        return GosterilenOnizlemeler(eylem);
    }

    static QStringList L(std::initializer_list<const char*> liste)
    {
        QStringList s;
        for (const char* m : liste)
            s << QString::fromUtf8(m);
        return s;
    }

private:
    int m_numara = 0;
    int m_pdfSayisi = 0;
};

} // namespace nuvri::test
