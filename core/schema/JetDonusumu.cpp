// The conversion reads the whole file through the Jet reader (its helper process, limits and
// messages), which copies every table into a private database with the file's column types
// and sizes and faithful values. The new file is made from that copy in three steps: the
// tables, with what the reader cannot see taken from the program's catalogue (counters,
// required and empty-text settings, defaults) wherever the rows allow it; the rows, copied by
// the engine from the attached copy; then the catalogue's indexes and what the caller adds.
// Only the finished file takes the original's name.
#include "core/schema/JetDonusumu.h"

#include "core/schema/Catalogue.h"
#include "core/schema/IlIlceVerisi.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/db/FileMode.h"
#include "platform/db/FileUse.h"
#include "platform/jet/JetKaynagi.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <unistd.h>

#include <system_error>

namespace nuvri::schema {

namespace {

using db::FieldType;

QString tirnakli(const QString& ad)
{
    QString q = ad;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

const db::TableDef* katalogTablosu(const std::vector<db::TableDef>& katalog, const QString& ad)
{
    for (const db::TableDef& t : katalog) {
        if (t.name.compare(ad, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

const db::FieldDef* tanimdakiAlan(const db::TableDef& t, const QString& ad)
{
    for (const db::FieldDef& f : t.fields) {
        if (f.name.compare(ad, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

bool metinMi(FieldType tur)
{
    return tur == FieldType::Text || tur == FieldType::Memo;
}

// The file and whatever journals the engine left of it.
void dosyayiKaldir(const QString& yol)
{
    QFile::remove(yol);
    QFile::remove(yol + QStringLiteral("-journal"));
    const QFileInfo fi(yol);
    for (const QString& ad :
         QDir(fi.absolutePath())
             .entryList({fi.fileName() + QStringLiteral("-mj*")}, QDir::Files | QDir::Hidden))
        QFile::remove(fi.absolutePath() + QLatin1Char('/') + ad);
}

// Flushed to the disk before it takes the original's name.
void diskeYaz(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly) || ::fsync(f.handle()) != 0)
        throw db::Error(db::ErrorKind::ReadOnly,
                        QStringLiteral("Dönüştürülen dosya diske yazılamadı: %1")
                            .arg(QDir::toNativeSeparators(yol)));
}

// Beside the file, under a hidden name that no open of the program's own files matches.
QString geciciYol(const QString& yol)
{
    const QFileInfo fi(yol);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".jetdonusum");
}

// The column of the new file: the file's type and size, the rest from the catalogue where the
// rows allow it. A setting the rows do not allow is left off and noted.
db::FieldDef yeniAlan(db::Database& kopya, const QString& tablo, db::FieldDef f,
                      const db::FieldDef* katalogda, QStringList& notlar)
{
    f.required = false;
    f.autoIncrement = false;
    // A Yes/No column of a Jet file never holds Null.
    f.defaultValue = f.type == FieldType::Boolean ? QVariant(0) : QVariant();
    if (!katalogda)
        return f;
    f.allowZeroLength = katalogda->allowZeroLength;
    const auto varMi = [&](const QString& kosul) {
        return !kopya
                    .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                .arg(tirnakli(tablo), kosul))
                    .isNull();
    };
    const QString q = tirnakli(f.name);
    const QString yer = QStringLiteral("%1 tablosunun %2 alanı").arg(tablo, f.name);
    if (metinMi(f.type) && !f.allowZeroLength && varMi(q + QStringLiteral(" = ''"))) {
        f.allowZeroLength = true;
        notlar << yer + QStringLiteral(" boş metin içerdiği için boş metne izin verir.");
    }
    if (katalogda->required) {
        if (varMi(q + QStringLiteral(" IS NULL")))
            notlar << yer + QStringLiteral(" boş değerler içerdiği için zorunlu yapılmadı.");
        else
            f.required = true;
    }
    if (katalogda->autoIncrement && f.type == FieldType::Long) {
        const QVariantList sayilar =
            kopya
                .rows(QStringLiteral("SELECT count(*), count(%1), count(DISTINCT %1) FROM %2")
                          .arg(q, tirnakli(tablo)))
                .front();
        if (sayilar[0] == sayilar[1] && sayilar[1] == sayilar[2])
            f.autoIncrement = true;
        else
            notlar << yer + QStringLiteral(
                                " boş ya da tekrarlanan numaralar içerdiği için sayaç yapılmadı.");
    }
    if (katalogda->type == f.type && !f.autoIncrement && !katalogda->defaultValue.isNull())
        f.defaultValue = katalogda->defaultValue;
    return f;
}

// The catalogue's indexes whose columns the table has; a unique one the rows do not allow (the
// file's letter comparison differs a little from the program's) is made plain and noted.
void indeksleriKur(db::Database& yeni, const db::TableDef& tablo, const db::TableDef& katalogda,
                   QStringList& notlar)
{
    for (db::IndexDef ix : katalogda.indexes) {
        bool alanlarVar = !ix.fields.isEmpty();
        for (const QString& a : ix.fields)
            alanlarVar = alanlarVar && tanimdakiAlan(tablo, a) != nullptr;
        if (!alanlarVar)
            continue;
        try {
            db::Transaction t(yeni);
            yeni.createIndex(tablo.name, ix);
            t.commit();
        } catch (const db::Error& e) {
            if (e.kind() != db::ErrorKind::DuplicateKey || !(ix.unique || ix.primary))
                throw;
            ix.unique = ix.primary = false;
            db::Transaction t(yeni);
            yeni.createIndex(tablo.name, ix);
            t.commit();
            notlar << QStringLiteral("%1 tablosunun %2 dizini aynı değeri birden çok kez içerdiği "
                                     "için tekil yapılmadı.")
                          .arg(tablo.name, ix.name);
        }
    }
}

void yeniDosyayiYaz(jet::JetKaynagi& kaynak, db::Database& kopya, const QString& hedef,
                    const QString& ozgun, const JetDonusumBilgisi& bilgi, QStringList& notlar)
{
    // It holds every row of the original: it has the original's mode and group from its first
    // byte, and the engine gives its journal the same mode.
    if (!db::makeWorkingFile(hedef, ozgun))
        throw db::Error(db::ErrorKind::ReadOnly, QStringLiteral("Dönüştürülen dosya yazılamadı: %1")
                                                     .arg(QDir::toNativeSeparators(hedef)));
    db::Database yeni = db::Database::open(hedef);
    // The file is nobody's until it is finished: it goes to the disk once, at the end.
    yeni.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    std::vector<db::TableDef> tablolar;
    {
        db::Transaction t(yeni);
        for (const jet::JetTablosu& jt : kaynak.tablolar()) {
            for (const QString& a : jt.kopyalanmayanlar)
                notlar << QStringLiteral(
                              "%1 tablosunun %2 alanı (ikili ya da OLE verisi) aktarılmadı.")
                              .arg(jt.ad, a);
            const std::optional<db::TableDef> okunan = kopya.table(jt.ad);
            if (!okunan) {
                notlar
                    << QStringLiteral(
                           "%1 tablosunun aktarılabilecek alanı olmadığı için tablo aktarılmadı.")
                           .arg(jt.ad);
                continue;
            }
            const db::TableDef* katalogda = katalogTablosu(bilgi.katalog, jt.ad);
            db::TableDef tanim;
            tanim.name = okunan->name;
            for (const db::FieldDef& f : okunan->fields)
                tanim.fields.push_back(
                    yeniAlan(kopya, tanim.name, f,
                             katalogda ? tanimdakiAlan(*katalogda, f.name) : nullptr, notlar));
            yeni.createTable(tanim);
            tablolar.push_back(std::move(tanim));
        }
        t.commit();
    }

    // The engine copies the rows from the reader's copy; the tables stand already, so nothing
    // but these statements sees the attached file. Each is a transaction of its own, which
    // writes only this file (a transaction around them all would hold the copy too).
    yeni.execute(QStringLiteral("ATTACH DATABASE ? AS jet"), {kopya.path()});
    try {
        for (const db::TableDef& tanim : tablolar) {
            QStringList alanlar;
            for (const db::FieldDef& f : tanim.fields)
                alanlar << tirnakli(f.name);
            const QString liste = alanlar.join(QLatin1Char(','));
            yeni.execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM jet.%1")
                             .arg(tirnakli(tanim.name), liste));
        }
    } catch (...) {
        yeni.execute(QStringLiteral("DETACH DATABASE jet"));
        throw;
    }
    yeni.execute(QStringLiteral("DETACH DATABASE jet"));

    db::Transaction t(yeni);
    for (const db::TableDef& tanim : tablolar) {
        if (const db::TableDef* katalogda = katalogTablosu(bilgi.katalog, tanim.name))
            indeksleriKur(yeni, tanim, *katalogda, notlar);
    }
    if (bilgi.tamamla)
        bilgi.tamamla(yeni);
    t.commit();
    yeni.close();
    diskeYaz(hedef);
}

// The original, byte for byte, under its name and the time of the conversion, with its mode
// from the first byte. It is written under a hidden name first, so a copy that is there is whole.
QString orijinaliSakla(const QString& yol, const QDateTime& zaman)
{
    const QString klasor = JetOncesiKlasoru();
    if (!QDir().mkpath(klasor))
        throw db::Error(db::ErrorKind::ReadOnly,
                        QStringLiteral("Özgün dosyaların klasörü oluşturulamadı: %1")
                            .arg(QDir::toNativeSeparators(klasor)));
    const QFileInfo fi(yol);
    const QString damga = zaman.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString hedef;
    for (int n = 0; hedef.isEmpty() || QFileInfo::exists(hedef); ++n)
        hedef = QStringLiteral("%1/%2_%3%4.%5")
                    .arg(klasor, fi.completeBaseName(), damga,
                         n == 0 ? QString() : QStringLiteral("_%1").arg(n), fi.suffix());
    // What a cut-off run left of its copy (the file is held alone: no other run is copying it),
    // and the copy of the name earlier versions wrote under.
    db::removeLeftWorkingCopies(klasor, fi.completeBaseName() + u'_' + QString(8, u'?') + u'-' +
                                            QString(6, u'?') + u'*' + u'.' + fi.suffix());
    QFile::remove(klasor + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".kopya"));
    const QString neden = db::copyFile(yol, hedef, yol);
    if (!neden.isEmpty())
        throw db::Error(
            db::ErrorKind::ReadOnly,
            QStringLiteral("%1 dosyasının kopyası %2 klasörüne yazılamadı: %3")
                .arg(QDir::toNativeSeparators(yol), QDir::toNativeSeparators(klasor), neden));
    return hedef;
}

void notuYaz(const QString& kopyaYolu, const QString& yol, const QDateTime& zaman,
             const QStringList& notlar)
{
    const QFileInfo fi(kopyaYolu);
    QSaveFile f(fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() +
                QStringLiteral(".txt"));
    QString metin = QStringLiteral("%1 dosyası %2 tarihinde dönüştürüldü; özgün dosya: %3\n")
                        .arg(QDir::toNativeSeparators(yol),
                             zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), fi.fileName());
    for (const QString& n : notlar)
        metin += QStringLiteral("- ") + n + QLatin1Char('\n');
    if (!f.open(QIODevice::WriteOnly) || f.write(metin.toUtf8()) < 0 || !f.commit())
        throw db::Error(db::ErrorKind::ReadOnly,
                        QStringLiteral("Dönüştürme notu yazılamadı (%1): %2")
                            .arg(QDir::toNativeSeparators(f.fileName()), f.errorString()));
}

// The names of the program's own files; matching is only a first test, the folder decides.
const QRegularExpression& yilDosyasiAdi()
{
    static const QRegularExpression ad(QStringLiteral("^(OG|IS|KO|SB)(\\d+)(\\d{4})\\.MDB$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return ad;
}

bool kendiDosyaAdiMi(const QString& yol)
{
    const QString ad = QFileInfo(yol).fileName();
    return ad.compare(QStringLiteral("Kurum.mdb"), Qt::CaseInsensitive) == 0 ||
           ad.compare(IlIlceGuncellemeDosyasiAdi(), Qt::CaseInsensitive) == 0 ||
           ad.compare(QStringLiteral("SABIT.MDB"), Qt::CaseInsensitive) == 0 ||
           yilDosyasiAdi().match(ad).hasMatch();
}

bool donusturuyor = false;

void acilisKancasi(const QString& yol)
{
    if (donusturuyor || !kendiDosyaAdiMi(yol) || !JetDosyasiMi(yol))
        return;
    const std::optional<JetDonusumBilgisi> bilgi = KendiJetDosyasi(yol);
    if (!bilgi)
        return;
    donusturuyor = true;
    struct Bitir {
        ~Bitir() { donusturuyor = false; }
    } bitir;
    JetIseDonustur(yol, *bilgi);
}

QString bosBirakildi()
{
    return QStringLiteral("dosya olduğu gibi bırakıldı.");
}

} // namespace

bool JetDosyasiMi(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bas = f.read(19);
    return bas.size() == 19 && bas[0] == 0 &&
           (bas.mid(4) == QByteArrayLiteral("Standard Jet DB") ||
            bas.mid(4) == QByteArrayLiteral("Standard ACE DB"));
}

QString JetOncesiKlasoru()
{
    return VeriKlasoru() + QStringLiteral("/JetOncesi");
}

bool JetIseDonustur(const QString& yol, const JetDonusumBilgisi& bilgi)
{
    if (!JetDosyasiMi(yol))
        return false;
    // The file is this copy's alone from here to its new name: two copies never convert it at
    // once, and another one opening it meanwhile is told to try again.
    std::optional<db::ExclusiveUse> tekBasina;
    try {
        tekBasina.emplace(yol);
    } catch (const db::Error& e) {
        if (e.kind() != db::ErrorKind::Locked)
            throw;
        throw db::Error(
            db::ErrorKind::Locked,
            QStringLiteral(
                "%1 şu anda başka bir bilgisayarda ya da programda açık ya da dönüştürülüyor; "
                "%2 Lütfen biraz sonra yeniden deneyiniz.")
                .arg(QDir::toNativeSeparators(yol), bosBirakildi()));
    }
    // Converted by another copy while this one came to it.
    if (!JetDosyasiMi(yol))
        return false;
    const QString gecici = geciciYol(yol);
    dosyayiKaldir(gecici);
    QStringList notlar;
    try {
        // The catalogue and every table in one run of the reader.
        jet::JetKaynagi kaynak = jet::JetKaynagi::tumTablolariyla(yol);
        yeniDosyayiYaz(kaynak, kaynak.veritabani(), gecici, yol, bilgi, notlar);
    } catch (const jet::JetHatasi& e) {
        dosyayiKaldir(gecici);
        const bool okunamadi = e.mesaj() == jet::okunamadiMesaji(yol);
        throw db::Error(okunamadi ? db::ErrorKind::FormatCorrupt : db::ErrorKind::Other,
                        bilgi.aciklama.isEmpty() ? e.mesaj()
                                                 : e.mesaj() + QLatin1Char('\n') + bilgi.aciklama);
    } catch (const db::Error& e) {
        dosyayiKaldir(gecici);
        throw db::Error(e.kind(),
                        QStringLiteral("%1 dönüştürülemedi; %2\n%3")
                            .arg(QDir::toNativeSeparators(yol), bosBirakildi(), e.message()));
    }

    try {
        const QDateTime zaman = QDateTime::currentDateTime();
        const QString kopyaYolu = orijinaliSakla(yol, zaman);
        if (!notlar.isEmpty())
            notuYaz(kopyaYolu, yol, zaman, notlar);
        // One step: the original's name now names the finished file, which has its mode.
        const std::error_code hata = db::placeFile(gecici, yol);
        if (hata)
            throw db::Error(db::ErrorKind::ReadOnly,
                            QStringLiteral("Dönüştürülen dosya yerine konulamadı: %1")
                                .arg(QString::fromStdString(hata.message())));
    } catch (const db::Error& e) {
        dosyayiKaldir(gecici);
        throw db::Error(e.kind(),
                        QStringLiteral("%1 dönüştürülemedi; %2\n%3")
                            .arg(QDir::toNativeSeparators(yol), bosBirakildi(), e.message()));
    }
    return true;
}

std::optional<JetDonusumBilgisi> KendiJetDosyasi(const QString& yol)
{
    const QFileInfo fi(yol);
    const QString ad = fi.fileName();
    const QString klasor = fi.absoluteDir().canonicalPath();
    const QString kok = QDir(oturum().gProgramYolu).canonicalPath();
    if (klasor.isEmpty() || kok.isEmpty() || oturum().gProgramYolu.isEmpty())
        return std::nullopt;
    const QString birakildi = QStringLiteral("; ") + bosBirakildi();
    if (klasor == kok) {
        if (ad.compare(QStringLiteral("Kurum.mdb"), Qt::CaseInsensitive) == 0)
            return JetDonusumBilgisi{kurumVeritabaniKatalogu(),
                                     {},
                                     QStringLiteral("Kurum veri tabanı açılmadı") + birakildi};
        if (ad.compare(IlIlceGuncellemeDosyasiAdi(), Qt::CaseInsensitive) == 0)
            return JetDonusumBilgisi{yilVeritabaniKatalogu(),
                                     {},
                                     QStringLiteral("İl ve ilçe güncelleme dosyası açılmadı") +
                                         birakildi};
        return std::nullopt;
    }
    if (klasor != QDir(VeriKlasoru()).canonicalPath())
        return std::nullopt;
    if (ad.compare(QStringLiteral("SABIT.MDB"), Qt::CaseInsensitive) == 0)
        return JetDonusumBilgisi{
            sabitVeritabaniKatalogu(),
            {},
            QStringLiteral("İşe giriş ve işten çıkış bildirimlerinin sabit bilgileri açılmadı") +
                birakildi};
    const QRegularExpressionMatch m = yilDosyasiAdi().match(ad);
    if (!m.hasMatch())
        return std::nullopt;
    const int ilkYil = m.captured(3).toInt();
    return JetDonusumBilgisi{
        yilVeritabaniKatalogu(),
        {},
        QStringLiteral(
            "Bu dosya %1 numaralı okulun %2-%3 ders yılına ait. O yılın veri tabanı açılmadı")
                .arg(m.captured(2).toInt())
                .arg(ilkYil)
                .arg(ilkYil + 1) +
            birakildi};
}

void JetDonusumunuKur()
{
    db::Database::setOpenHook(&acilisKancasi);
}

std::optional<QString> OkulYiliJetDosyalariniDonustur(const QString& okulNo,
                                                      const QString& dersYili)
{
    for (const char* onEk : {"OG", "IS", "KO", "SB"}) {
        const QString yol = DosyaYoluHarfDuyarsiz(
            VeriKlasoru(), QLatin1String(onEk) + okulNo.trimmed() + dersYili.trimmed().left(4) +
                               QStringLiteral(".MDB"));
        if (!JetDosyasiMi(yol))
            continue;
        const std::optional<JetDonusumBilgisi> bilgi = KendiJetDosyasi(yol);
        if (!bilgi)
            continue;
        try {
            JetIseDonustur(yol, *bilgi);
        } catch (const db::Error& e) {
            return e.message();
        }
    }
    return std::nullopt;
}

} // namespace nuvri::schema
