/*
 * Gives each online backup test a data root of its own, a cleared local service and known session
 * values. One server and its folder live for the whole suite. SetUp points the process-wide
 * context at the new root before it writes the settings, because that write takes no path and the
 * tests find its result in Nuvri.ini under the root. The helpers then either pass through to the
 * shared server or work on files of the test's root, and TearDown puts the process-wide state back
 * for the next test.
 */
#include "tests/maintenance/cevrimici/CevrimiciTestOrtami.h"

#include "core/remote/WebServisBilgisi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/cevrimici/CevrimiciYedek.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace nuvri::test {

// A file that cannot be opened and an empty one both give an empty array, so callers that care
// must check for content first.
QByteArray dosyaOku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void CevrimiciTesti::SetUpTestSuite()
{
    s_klasor = std::make_unique<TempFolder>();
    // The SQL methods' database is never used here.
    s_sunucu = std::make_unique<LocalRemoteServices>(s_klasor->file(QStringLiteral("kayit")),
                                                     s_klasor->file(QStringLiteral("yok.db")));
}

void CevrimiciTesti::TearDownTestSuite()
{
    // The server goes first because its paths lie in the folder.
    s_sunucu.reset();
    s_klasor.reset();
}

QString CevrimiciTesti::servisAdresi()
{
    return QStringLiteral("http://127.0.0.1:%1/yedek/Service1.asmx").arg(s_sunucu->port());
}

void CevrimiciTesti::SetUp()
{
    ASSERT_TRUE(s_sunucu->ok()) << s_sunucu->error().toStdString();
    // The server outlives the test, so without this a request count would include earlier tests'
    // requests.
    s_sunucu->clear();
    m_kapsam = std::make_unique<ui::ScopedDialogs>(m_diyalog);

    m_kok = m_tmp.file(QStringLiteral("Okul Verileri"));
    QDir().mkpath(m_kok + QStringLiteral("/Data"));
    CalismaBaglamiKur(m_kok);
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("3");
    o.gOkulAdi = QStringLiteral("İzmir Çınar Mesleki ve Teknik Anadolu Lisesi");
    o.gDersYili = QStringLiteral("2024-2025");
    o.gYazmaHakki = true;
    uzak::WebServisSifirla();
    // A fixed identity keeps the request equal to its fixture on whichever machine runs the test.
    MakineKimliginiAyarla(MakineKimligi{QStringLiteral("192.168.10.24"), QStringLiteral("9F86D081884C7D65")});

    CevrimiciYedekAyarlari a;
    a.adres = servisAdresi();
    a.adAlani = kAdAlani;
    a.sifre = kErisimSifresi;
    QString hata;
    ASSERT_TRUE(CevrimiciYedekAyarlariniYaz(a, &hata)) << hata.toStdString();

    veritabaniYaz(QStringLiteral("OG32024.MDB"), QStringLiteral("yıl"));
    veritabaniYaz(QStringLiteral("DV32024.mdb"), QStringLiteral("devam"));
    // Another year and another school: never part of school 3's 2024 work.
    veritabaniYaz(QStringLiteral("OG32023.MDB"), QStringLiteral("önceki yıl"));
    // The name ends in 32024, so a mask that let more than two characters stand before the school
    // number would take it for school 3.
    veritabaniYaz(QStringLiteral("OG332024.MDB"), QStringLiteral("okul 33"));
}

void CevrimiciTesti::TearDown()
{
    TumVeritabanlariniKapat();
    MakineKimliginiAyarla(std::nullopt);
    RarAcmaSinirlariniAyarla(std::nullopt);
    uzak::WebServisSifirla();
    m_kapsam.reset();
    // Assigns into the shared object, so references to it stay valid.
    oturum() = OturumBilgisi();
}

void CevrimiciTesti::veritabaniYaz(const QString& ad, const QString& isaret) const
{
    // CREATE TABLE would fail on a file that already holds Isaret.
    QFile::remove(veri(ad));
    db::Database vt = db::Database::open(veri(ad), db::OpenMode::Create);
    vt.execute(QStringLiteral("CREATE TABLE Isaret (metin TEXT)"));
    vt.execute(QStringLiteral("INSERT INTO Isaret VALUES (?)"), {isaret});
    vt.close();
}

// No file, no table and no row all read as an empty mark.
QString CevrimiciTesti::isaret(const QString& yol)
{
    try {
        db::Database vt = db::Database::open(yol, db::OpenMode::ReadOnly);
        db::Recordset rs = vt.openRecordset(QStringLiteral("SELECT metin FROM Isaret"), db::RecordsetType::Snapshot);
        return rs.eof() ? QString() : rs.field(QStringLiteral("metin")).toString();
    } catch (const db::Error&) {
        return QString();
    }
}

QMap<QString, QByteArray> CevrimiciTesti::veriDosyalari() const
{
    QMap<QString, QByteArray> sonuc;
    const QDir klasor(m_kok + QStringLiteral("/Data"));
    // Hidden files are listed too, so a leftover dot file shows up in a comparison; subfolders are
    // not entered.
    for (const QString& ad : klasor.entryList(QDir::Files | QDir::Hidden))
        sonuc.insert(ad, dosyaOku(klasor.filePath(ad)));
    return sonuc;
}

QList<QJsonObject> CevrimiciTesti::istekler() const
{
    return s_sunucu->requests();
}

QByteArray CevrimiciTesti::govde(const QJsonObject& istek)
{
    return LocalRemoteServices::body(istek);
}

QJsonObject CevrimiciTesti::calismalar() const
{
    return s_sunucu->control(QStringLiteral("works")).object();
}

void CevrimiciTesti::calismalariYaz(const QJsonObject& c) const
{
    s_sunucu->setControl(QStringLiteral("works"), QJsonDocument(c));
}

void CevrimiciTesti::arizalar(const QJsonArray& adimlar) const
{
    s_sunucu->setFaults(adimlar);
}

void CevrimiciTesti::sonuclar(const QJsonObject& sonuc) const
{
    s_sunucu->setResults(sonuc);
}

}  // namespace nuvri::test
