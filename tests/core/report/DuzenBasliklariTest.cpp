// The title each layout gives its pages (the PDF's Title, the preview's caption): laid out with
// no records, as a run with empty data prints them, every layout must come out with a real
// document title, never the state's heading "T.C.", a contract's article heading, a field's
// label, the page number, a column heading or the dots of a date written by hand.
#include "platform/report/Layout.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>

namespace nuvri::test {
namespace {

// Layouts whose heading is written by their handler during the run (with the report's own name
// in it) and stays empty in the design, so a run without a handler titles them by something
// smaller: the heading's control. Their handlers' tests see the title a run gives.
const QHash<QString, QString>& basligiKosudaYazilanlar()
{
    static const QHash<QString, QString> duzenler{
        {QStringLiteral("Act_SSKHesapListesi"), QStringLiteral("wbaslik4")},
        {QStringLiteral("Act_SSKDigerListesi"), QStringLiteral("wbaslik4")},
        {QStringLiteral("AR_TelefonuKayitli_Olmayanlar"), QStringLiteral("FldBaslik")},
        {QStringLiteral("AR_Kontoru_Olmayanlar"), QStringLiteral("FldBaslik")},
        {QStringLiteral("Act_IsletmelerinDagilimFormu1"), QStringLiteral("lblbaslik")},
        {QStringLiteral("Act_IsletmelerinDagilimFormu2"), QStringLiteral("lblBaslik")},
        {QStringLiteral("Act_Sgk_Bakilmakla_Yukumlu_Dilekcesi"), QStringLiteral("WBASLIK4")},
        {QStringLiteral("Act_SosyalGuvenceDurumBelgesi"), QStringLiteral("WBASLIK4")},
        {QStringLiteral("AR_OgrenciDekontListesi"), QStringLiteral("LBL_BASLIK")},
        {QStringLiteral("AR_IsGuvenligiBelgesiListesi"), QStringLiteral("LBL_BASLIK2")},
    };
    return duzenler;
}

// The title a layout's pages carry when it runs without records.
QString turetilenBaslik(const QString& yol)
{
    report::Layout duzen = report::loadLayout(yol);
    duzen.setPrintWhenEmpty(true);
    report::Report rapor(std::move(duzen));
    return rapor.run().title();
}

// A heading that names no document: the state's line, an article or clause heading, the caption
// over a signature ("Okul/Kurum Müdürünün", "Öğrenci Velisi"), a field's label ("ÖĞRENCİNİN :",
// "Sayın:"), the page number, the dots of a date or a year filled in by hand.
bool belgeAdiDegil(const QString& baslik)
{
    static const QRegularExpression madde(
        QStringLiteral("^(MADDE|Madde)\\s*\\d+|^[IVX]+\\s*[-.]|^\\d+\\s*[-.)]|^[A-ZÇĞİÖŞÜ]\\)\\s"));
    static const QRegularExpression imzaBasligi(
        QStringLiteral("(nün|nin|nın|nun)$|\\b(Velisi|Yetkilisi|Müdürü)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression sayfa(QStringLiteral("^Sayfa\\b"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression noktalar(QStringLiteral("^[.…]{2,}"));
    const QString b = baslik.simplified();
    return b.isEmpty() || b == QStringLiteral("T.C.") || b == QStringLiteral("T.C") || b.endsWith(u':') ||
           madde.match(b).hasMatch() || imzaBasligi.match(b).hasMatch() || sayfa.match(b).hasMatch() ||
           noktalar.match(b).hasMatch();
}

// A column heading of a table: the text of a framed label.
bool sutunBasligi(const report::Layout& duzen, const QString& baslik)
{
    const QString b = baslik.simplified();
    for (const report::Section* bolum : duzen.sections())
        for (const auto& c : bolum->controls())
            if (c->kind() == report::ControlKind::Label && c->border().any() && c->text().simplified() == b)
                return true;
    return false;
}

TEST(DuzenBasliklari, ZayifBasliklarTaninir)
{
    for (const char* zayif : {"T.C.", "MADDE 3 - TARAFLAR", "Okul/Kurum Müdürünün", "Öğrenci Velisi",
                              "İşletme Yetkilisi", "ÖĞRENCİNİN :", "Sayın:", "Sigorta Dönemi :", "Sayfa : 1",
                              "Sayfa : 1 / 1", "..../..../............ EĞİTİM ÖĞRETİM YILI", ""})
        EXPECT_TRUE(belgeAdiDegil(QString::fromUtf8(zayif))) << zayif;
    for (const char* ad : {"VELİ İZİN BELGESİ", "İŞ GÜVENLİĞİ TALİMATI VE TUTANAĞI", "Öğrenci Tanıtım Kartı",
                           "SINAV KAĞIT SARF TUTANAĞI", "Koordinatör Öğretmenler İmza Çizelgesi", "Form 7/a",
                           "(Form 2) İşletmelerin Meslek Alanlarını Bildirme Formu"})
        EXPECT_FALSE(belgeAdiDegil(QString::fromUtf8(ad))) << ad;
}

TEST(DuzenBasliklari, HerDuzenGercekBirBelgeAdiTasir)
{
    int duzenSayisi = 0;
    QDirIterator it(sourceDir() + QStringLiteral("/reports"), {QStringLiteral("*.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    const bool dok = qEnvironmentVariableIsSet("NUVRI_DUZEN_BASLIKLARI");
    QHash<QString, QString> kosudaYazilanlar = basligiKosudaYazilanlar();
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString ad = QFileInfo(yol).completeBaseName();
        const report::Layout duzen = report::loadLayout(yol);
        const QString baslik = turetilenBaslik(yol);
        ++duzenSayisi;
        if (dok)
            std::printf("%s\t%s\n", qPrintable(ad), qPrintable(baslik));
        if (const auto k = kosudaYazilanlar.constFind(ad); k != kosudaYazilanlar.cend()) {
            // Still titled by the run only while its heading is still the empty control.
            const report::Control* c = duzen.control(*k);
            ASSERT_NE(c, nullptr) << qPrintable(ad) << ": " << qPrintable(*k);
            EXPECT_TRUE(c->text().trimmed().isEmpty()) << qPrintable(ad) << ": " << qPrintable(*k);
            EXPECT_TRUE(duzen.title().isEmpty()) << qPrintable(ad) << " carries a title: leave the list";
            kosudaYazilanlar.erase(k);
            continue;
        }
        EXPECT_FALSE(belgeAdiDegil(baslik)) << QFileInfo(yol).fileName().toStdString() << ": \""
                                             << baslik.toStdString() << '"';
        EXPECT_FALSE(sutunBasligi(duzen, baslik)) << QFileInfo(yol).fileName().toStdString()
                                                  << ": the column heading \"" << baslik.toStdString() << '"';
    }
    EXPECT_GT(duzenSayisi, 150);
    EXPECT_TRUE(kosudaYazilanlar.isEmpty()) << "no layout " << qPrintable(kosudaYazilanlar.keys().join(u' '));
}

}  // namespace
}  // namespace nuvri::test
