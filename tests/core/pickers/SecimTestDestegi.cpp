/*
 * Provides the databases that picker tests run on and reads text back from PDFs. SetUp points the
 * session at a temporary folder, creates both databases and only then opens them. The insert
 * helpers need them open; TearDown closes them and resets the session.
 */
#include "tests/core/pickers/SecimTestDestegi.h"

#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

#include <QProcess>

namespace nuvri::test {

void SecimTesti::SetUp()
{
    m_dialogKapsami = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
    CalismaBaglamiKur(m_klasor.path());
    oturum().gOkulNo = QStringLiteral("1");
    oturum().gDersYili = QStringLiteral("2024-2025");
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    schema::YeniYilVeritabani(YilVeritabaniYolu());
    VeritabaniAc();
    ASSERT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());
    ASSERT_TRUE(acikVeritabanlari().gKurumDb.has_value());
}

void SecimTesti::TearDown()
{
    TumVeritabanlariniKapat();
    oturum() = OturumBilgisi();
    m_dialogKapsami.reset();
}

void SecimTesti::yilaEkle(const QString& sql, const QVariantList& degerler)
{
    ogrenciDb().execute(sql, degerler);
}

void SecimTesti::kurumaEkle(const QString& sql, const QVariantList& degerler)
{
    kurumDb().execute(sql, degerler);
}

QString PdfMetni(const QString& dosya)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), dosya, QStringLiteral("-")});
    // If pdftotext cannot start or takes over 30 seconds, the result is empty, so a check for
    // expected text fails.
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace nuvri::test
