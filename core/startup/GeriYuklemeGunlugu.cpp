#include "core/startup/GeriYuklemeGunlugu.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GeciciIsKlasoru.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/db/FileMode.h"
#include "platform/db/FileUse.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QSysInfo>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <utility>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace nuvri {

namespace {

const QString kIslemKlasoru = QStringLiteral("GeriYukleme");
const QString kGunluk = QStringLiteral("gunluk.json");
const QString kKilit = QStringLiteral("kilit");
// A restore's moves take seconds; a lock left this long by another computer is a stopped one.
constexpr std::chrono::minutes kKilitOmru{10};

std::function<void(int)>& adimKancasi()
{
    static std::function<void(int)> kanca;
    return kanca;
}

// The steps of one call, counted for the tests' hook, and the folders whose entries its renames
// have changed since they were last forced to the disk.
class Adimlar {
public:
    void operator()()
    {
        if (adimKancasi())
            adimKancasi()(m_sayi);
        ++m_sayi;
    }

    void klasorDegisti(const QString& klasor) { m_klasorler.insert(klasor); }

    // Folders about to be created below their first existing one: the entries of each in the
    // folder above it.
    void olusacakKlasorler(const QString& klasor)
    {
        for (QString k = klasor; !QFileInfo::exists(k); k = QFileInfo(k).absolutePath())
            m_klasorler.insert(QFileInfo(k).absolutePath());
    }

    // Every changed folder's entries to the disk, once each. A folder the file system cannot
    // sync (some network shares) is not an error: its renames are then as durable as it makes them.
    void klasorleriDiskeYaz()
    {
        for (const QString& k : std::as_const(m_klasorler))
            DiskeYaz(k);
        m_klasorler.clear();
    }

private:
    int m_sayi = 0;
    QSet<QString> m_klasorler;
};

QString bilgisayarAdi()
{
    const QString ad = QSysInfo::machineHostName().trimmed();
    return ad.isEmpty() ? QStringLiteral("bilinmeyen") : ad;
}

// The computer's name as a part of a folder name.
QString adParcasi(const QString& ad)
{
    QString p;
    for (const QChar c : ad)
        p += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' ? c : u'_';
    return p.left(40);
}

QString yedekKlasoru(const QString& kok)
{
    return DosyaYoluHarfDuyarsiz(kok, QStringLiteral("Yedek"));
}

QString islemlerKlasoru(const QString& kok)
{
    return yedekKlasoru(kok) + u'/' + kIslemKlasoru;
}

std::filesystem::path fsYolu(const QString& yol)
{
    return std::filesystem::path(QFile::encodeName(yol).toStdString());
}

bool varMi(const QString& yol)
{
    std::error_code ec;
    return std::filesystem::symlink_status(fsYolu(yol), ec).type() != std::filesystem::file_type::not_found && !ec;
}

QString ustKlasor(const QString& yol)
{
    return QFileInfo(yol).absolutePath();
}

// Renames (replacing what stands at the target). Both folders, and any folder created for the
// target, are noted for the next sync (see klasorleriDiskeYaz's callers).
bool tasi(const QString& kaynak, const QString& hedef, Adimlar& adim, QString* hata)
{
    adim.olusacakKlasorler(ustKlasor(hedef));
    if (!QDir().mkpath(ustKlasor(hedef))) {
        *hata = QStringLiteral("%1 klasörü oluşturulamadı").arg(QDir::toNativeSeparators(ustKlasor(hedef)));
        return false;
    }
    adim();
    std::error_code ec;
    std::filesystem::rename(fsYolu(kaynak), fsYolu(hedef), ec);
    if (ec) {
        *hata = QStringLiteral("%1, %2 yerine taşınamadı (%3)")
                    .arg(QDir::toNativeSeparators(kaynak), QDir::toNativeSeparators(hedef),
                         QString::fromLocal8Bit(ec.message().c_str()));
        return false;
    }
    adim.klasorDegisti(ustKlasor(hedef));
    adim.klasorDegisti(ustKlasor(kaynak));
    return true;
}

// One file of the journal; paths relative to the data root. `yeni` is empty for a database's
// leftover engine journal, which only goes aside.
struct Girdi {
    QString hedef;
    QString yeni;
    bool eski = false;
};

struct Gunluk {
    QString klasor;  // absolute
    QString bilgisayar;
    QDateTime baslangic;
    QString kaynak;
    QString onceki;  // relative
    QList<Girdi> girdiler;
};

QString mutlak(const QString& kok, const QString& goreli)
{
    return kok + u'/' + goreli;
}

QJsonObject json(const Gunluk& g)
{
    QJsonArray dosyalar;
    for (const Girdi& d : g.girdiler)
        dosyalar.append(QJsonObject{{QStringLiteral("hedef"), d.hedef},
                                    {QStringLiteral("yeni"), d.yeni},
                                    {QStringLiteral("eski"), d.eski}});
    return {{QStringLiteral("surum"), 1},
            {QStringLiteral("bilgisayar"), g.bilgisayar},
            {QStringLiteral("baslangic"), g.baslangic.toString(Qt::ISODate)},
            {QStringLiteral("kaynak"), g.kaynak},
            {QStringLiteral("onceki"), g.onceki},
            {QStringLiteral("dosyalar"), dosyalar}};
}

// A path the journal names: relative, inside the data root, without "." or ".." steps.
bool goreliYolMu(const QString& yol)
{
    if (yol.isEmpty() || yol.startsWith(u'/') || yol.contains(u'\\'))
        return false;
    for (const QString& parca : yol.split(u'/'))
        if (parca.isEmpty() || parca == u"." || parca == u"..")
            return false;
    return true;
}

std::optional<Gunluk> gunlukOku(const QString& klasor)
{
    QFile f(klasor + u'/' + kGunluk);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    if (o.value(QStringLiteral("surum")).toInt() != 1)
        return std::nullopt;
    Gunluk g;
    g.klasor = klasor;
    g.bilgisayar = o.value(QStringLiteral("bilgisayar")).toString();
    g.baslangic = QDateTime::fromString(o.value(QStringLiteral("baslangic")).toString(), Qt::ISODate);
    g.kaynak = o.value(QStringLiteral("kaynak")).toString();
    g.onceki = o.value(QStringLiteral("onceki")).toString();
    if (!goreliYolMu(g.onceki))
        return std::nullopt;
    for (const QJsonValue& v : o.value(QStringLiteral("dosyalar")).toArray()) {
        const QJsonObject d = v.toObject();
        Girdi girdi{d.value(QStringLiteral("hedef")).toString(), d.value(QStringLiteral("yeni")).toString(),
                    d.value(QStringLiteral("eski")).toBool()};
        if (!goreliYolMu(girdi.hedef) || (!girdi.yeni.isEmpty() && !goreliYolMu(girdi.yeni)))
            return std::nullopt;
        g.girdiler << girdi;
    }
    return g;
}

bool gunlukYaz(const Gunluk& g, Adimlar& adim, QString* hata)
{
    adim();
    QSaveFile f(g.klasor + u'/' + kGunluk);
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(json(g)).toJson()) < 0 || !f.commit()) {
        *hata = QStringLiteral("geri yükleme günlüğü yazılamadı (%1)").arg(f.errorString());
        return false;
    }
    DiskeYaz(g.klasor);
    return true;
}

QString eskiYolu(const QString& kok, const Gunluk& g, const Girdi& d)
{
    return mutlak(kok, g.onceki + u'/' + d.hedef);
}

// Whether a data file has changed yet: a restored file moved in, or a current one set aside.
bool birDosyaDegisti(const QString& kok, const Gunluk& g)
{
    for (const Girdi& d : g.girdiler) {
        if (!d.yeni.isEmpty() && !varMi(mutlak(kok, d.yeni)))
            return true;
        if (d.eski && varMi(eskiYolu(kok, g, d)))
            return true;
    }
    return false;
}

// Takes every file forward from wherever it stopped, in two passes: every current file aside,
// then every restored one in. The folders the first pass changed are on the disk before the
// second begins, so a file is never replaced in its place while its move aside could still be
// lost; a folder is synced once per pass however many of its files moved. A restored file no
// longer in the journal's folder is in its place already.
bool ilerlet(const QString& kok, const Gunluk& g, Adimlar& adim, QString* hata)
{
    for (const Girdi& d : g.girdiler) {
        const QString hedef = mutlak(kok, d.hedef);
        const QString yeni = d.yeni.isEmpty() ? QString() : mutlak(kok, d.yeni);
        const bool yeniBekliyor = !yeni.isEmpty() && varMi(yeni);
        if (d.eski && (yeni.isEmpty() || yeniBekliyor) && varMi(hedef) && !varMi(eskiYolu(kok, g, d)) &&
            !tasi(hedef, eskiYolu(kok, g, d), adim, hata))
            return false;
    }
    adim.klasorleriDiskeYaz();
    for (const Girdi& d : g.girdiler) {
        const QString yeni = d.yeni.isEmpty() ? QString() : mutlak(kok, d.yeni);
        if (!yeni.isEmpty() && varMi(yeni) && !tasi(yeni, mutlak(kok, d.hedef), adim, hata))
            return false;
    }
    adim.klasorleriDiskeYaz();
    return true;
}

// Puts every current file back, the restored ones back into the journal's folder: first every
// restored file out of its place, then (those folders on the disk) every current one back in.
bool geriAl(const QString& kok, const Gunluk& g, Adimlar& adim, QString* hata)
{
    bool tamam = true;
    QList<const Girdi*> geriKonacaklar;
    for (auto d = g.girdiler.crbegin(); d != g.girdiler.crend(); ++d) {
        const QString hedef = mutlak(kok, d->hedef);
        QString neden;
        if (!d->yeni.isEmpty() && !varMi(mutlak(kok, d->yeni)) && varMi(hedef) &&
            !tasi(hedef, mutlak(kok, d->yeni), adim, &neden)) {
            tamam = false;
            *hata = neden;
            continue;
        }
        geriKonacaklar << &*d;
    }
    adim.klasorleriDiskeYaz();
    for (const Girdi* d : std::as_const(geriKonacaklar)) {
        QString neden;
        if (d->eski && varMi(eskiYolu(kok, g, *d)) &&
            !tasi(eskiYolu(kok, g, *d), mutlak(kok, d->hedef), adim, &neden)) {
            tamam = false;
            *hata = neden;
        }
    }
    adim.klasorleriDiskeYaz();
    return tamam;
}

// Removes the empty folders below `klasor` and the folder itself when it is empty then.
void bosKlasorleriSil(const QString& klasor)
{
    QDirIterator it(klasor, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList klasorler;
    while (it.hasNext())
        klasorler << it.next();
    std::sort(klasorler.begin(), klasorler.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& k : klasorler)
        QDir().rmdir(k);
    QDir().rmdir(klasor);
}

// The journal goes first: once it is gone nothing is taken up again, and what stays of the
// folder is only scratch, which anyone may clear once the lock is given up.
void kapat(const QString& kok, const Gunluk& g, bool geriAlindi, std::unique_ptr<QLockFile>& kilit, Adimlar& adim)
{
    // Every move made under the journal is on the disk before the journal goes.
    adim.klasorleriDiskeYaz();
    adim();
    QFile::remove(g.klasor + u'/' + kGunluk);
    DiskeYaz(g.klasor);
    kilit.reset();
    QDir(g.klasor).removeRecursively();
    QDir().rmdir(islemlerKlasoru(kok));
    if (geriAlindi)
        bosKlasorleriSil(mutlak(kok, g.onceki));
}

std::unique_ptr<QLockFile> kilitle(const QString& klasor)
{
    auto kilit = std::make_unique<QLockFile>(klasor + u'/' + kKilit);
    kilit->setStaleLockTime(kKilitOmru);
    if (!kilit->tryLock(0))
        return nullptr;
    return kilit;
}

QString zamanMetni(const QDateTime& t)
{
    return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QStringLiteral("?");
}

QString tanim(const Gunluk& g)
{
    return QStringLiteral("%1, %2 bilgisayarında %3 tarihinde başlayan geri yükleme")
        .arg(g.kaynak, g.bilgisayar, zamanMetni(g.baslangic));
}

bool veritabaniMi(const QString& yol)
{
    return QFileInfo(yol).suffix().compare(QStringLiteral("mdb"), Qt::CaseInsensitive) == 0;
}

// The databases among `yollar`, each held alone until the list goes; the first one another copy
// of the program or another tool has open stops it (the holds taken so far are given back) and
// gives the message for the user.
using TekBasinaTutulanlar = std::vector<std::unique_ptr<db::ExclusiveUse>>;
std::optional<QString> veritabanlariniTut(const QStringList& yollar, TekBasinaTutulanlar& tutulanlar)
{
    for (const QString& yol : yollar) {
        if (!veritabaniMi(yol))
            continue;
        try {
            tutulanlar.push_back(std::make_unique<db::ExclusiveUse>(yol));
        } catch (const db::Error& e) {
            tutulanlar.clear();
            if (e.kind() != db::ErrorKind::Locked)
                throw;
            return BaskaYerdeAcikDosyaMetni() + u'\n' + e.message();
        }
    }
    return std::nullopt;
}

// A restored file, still in the folder it was unpacked in (this user's alone), takes the mode
// and group of the file it replaces (where none stands, those a new file of that folder gets)
// on its descriptor before it leaves: the archiver made it with the mode the archive recorded,
// which may let every account read it or the school's group no longer write it. Then it goes
// whole to the disk.
bool yerineKonmayaHazirla(const QString& yeni, const QString& hedef, QString* hata)
{
    const int fd = ::open(QFile::encodeName(yeni).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        *hata = QStringLiteral("%1 açılamadı").arg(QDir::toNativeSeparators(yeni));
        return false;
    }
    QString neden;
    if (!db::giveModeOf(fd, hedef))
        neden = QStringLiteral("%1 dosyasına %2 dosyasının izinleri verilemedi")
                    .arg(QDir::toNativeSeparators(yeni), QDir::toNativeSeparators(hedef));
    else if (::fsync(fd) != 0)
        neden = QStringLiteral("%1 diske yazılamadı").arg(QDir::toNativeSeparators(yeni));
    ::close(fd);
    if (!neden.isEmpty())
        *hata = neden;
    return neden.isEmpty();
}

QString oncekiKlasoruSec(const QString& kok, const QDateTime& simdi)
{
    const QString taban = yedekKlasoru(kok) + QStringLiteral("/GeriAlmaOncesi/") +
                          simdi.toString(QStringLiteral("yyyyMMddhhmmss")) + u'-' + adParcasi(bilgisayarAdi());
    QString onceki = taban;
    for (int n = 2; varMi(onceki); ++n)
        onceki = taban + QStringLiteral("-%1").arg(n);
    return onceki;
}

}  // namespace

void GeriYuklemeAdimKancasiKur(std::function<void(int)> kanca)
{
    adimKancasi() = std::move(kanca);
}

GunlukluDegisimSonucu GunlukleYerineKoy(const QString& kokYolu, const QString& kaynak,
                                        const QList<YerineKonacakDosya>& dosyalar)
{
    GunlukluDegisimSonucu s;
    const QString kok = QFileInfo(kokYolu).absoluteFilePath();
    const QDir kokKlasoru(kok);
    // Before anything, even the journal's folder: the databases to be replaced, each alone.
    QStringList hedefler;
    for (const YerineKonacakDosya& d : dosyalar)
        hedefler << QFileInfo(d.hedef).absoluteFilePath();
    TekBasinaTutulanlar tutulanlar;
    if (const std::optional<QString> acik = veritabanlariniTut(hedefler, tutulanlar)) {
        s.baskaYerdeAcik = true;
        s.hata = *acik;
        return s;
    }
    Adimlar adim;
    const QDateTime simdi = QDateTime::currentDateTime();
    const QString islem = islemlerKlasoru(kok) + u'/' + simdi.toString(QStringLiteral("yyyyMMdd-hhmmss")) + u'-' +
                          adParcasi(bilgisayarAdi()) + u'-' +
                          QString::number(QRandomGenerator::system()->bounded(0x1000000), 16).rightJustified(6, u'0');
    // The next start finds the journal only through these folders' entries.
    adim.olusacakKlasorler(islem + QStringLiteral("/yeni"));
    if (!QDir().mkpath(islem + QStringLiteral("/yeni"))) {
        s.hata = QStringLiteral("%1 klasörü oluşturulamadı").arg(QDir::toNativeSeparators(islem));
        return s;
    }
    std::unique_ptr<QLockFile> kilit = kilitle(islem);
    if (!kilit) {
        QDir(islem).removeRecursively();
        s.hata = QStringLiteral("%1 kilitlenemedi").arg(QDir::toNativeSeparators(islem));
        return s;
    }

    Gunluk g;
    g.klasor = islem;
    g.bilgisayar = bilgisayarAdi();
    g.baslangic = simdi;
    g.kaynak = kaynak;
    g.onceki = kokKlasoru.relativeFilePath(oncekiKlasoruSec(kok, simdi));
    // The staged file of each entry; none for a leftover engine journal, which goes aside
    // before its database so that the two never meet.
    QStringList kaynaklar;
    for (qsizetype i = 0; i < dosyalar.size(); ++i) {
        const QString hedef = kokKlasoru.relativeFilePath(QFileInfo(dosyalar[i].hedef).absoluteFilePath());
        if (!goreliYolMu(hedef)) {
            kilit.reset();
            QDir(islem).removeRecursively();
            s.hata = QStringLiteral("%1 veri klasörünün dışında").arg(QDir::toNativeSeparators(dosyalar[i].hedef));
            return s;
        }
        if (veritabaniMi(hedef)) {
            for (const QString& ek : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
                if (varMi(mutlak(kok, hedef + ek))) {
                    g.girdiler.append({hedef + ek, QString(), true});
                    kaynaklar << QString();
                }
            }
        }
        g.girdiler.append({hedef, kokKlasoru.relativeFilePath(islem + QStringLiteral("/yeni/%1").arg(i + 1)),
                           varMi(mutlak(kok, hedef))});
        kaynaklar << dosyalar[i].yeni;
    }

    // The restored files into the journal's folder, whole on the disk, before the journal
    // says they are there. Until the journal exists nothing of the data has changed.
    QList<std::pair<QString, QString>> alinanlar;
    const auto alinanlariGeriVer = [&] {
        for (const auto& [nereden, nereye] : alinanlar) {
            std::error_code ec;
            std::filesystem::rename(fsYolu(nereye), fsYolu(nereden), ec);
        }
        kilit.reset();
        QDir(islem).removeRecursively();
        QDir().rmdir(islemlerKlasoru(kok));
    };
    for (qsizetype i = 0; i < g.girdiler.size(); ++i) {
        if (kaynaklar[i].isEmpty())
            continue;
        const QString yeni = mutlak(kok, g.girdiler[i].yeni);
        QString hata;
        if (!yerineKonmayaHazirla(kaynaklar[i], mutlak(kok, g.girdiler[i].hedef), &hata) ||
            !tasi(kaynaklar[i], yeni, adim, &hata)) {
            alinanlariGeriVer();
            s.hata = hata;
            return s;
        }
        alinanlar.append({kaynaklar[i], yeni});
    }
    // The staged files' names in the journal's folder, and the folder's own, are on the disk
    // before the journal that says they are there.
    adim.klasorleriDiskeYaz();
    if (!gunlukYaz(g, adim, &s.hata)) {
        alinanlariGeriVer();
        return s;
    }

    if (!ilerlet(kok, g, adim, &s.hata)) {
        QString geriHata;
        if (!geriAl(kok, g, adim, &geriHata)) {
            s.dosyalarOncekiGibi = false;
            s.hata += QStringLiteral(". Değiştirilen dosyalar da geri konamadı (%1); program bir sonraki açılışta "
                                     "geri yüklemeyi tamamlayacak ya da geri alacak")
                          .arg(geriHata);
            return s;
        }
        kapat(kok, g, true, kilit, adim);
        return s;
    }
    kapat(kok, g, false, kilit, adim);
    s.tamam = true;
    if (varMi(mutlak(kok, g.onceki)))
        s.oncekiKlasor = mutlak(kok, g.onceki);
    return s;
}

QList<YarimGeriYukleme> YarimKalanGeriYuklemeleriBitir(const QString& kokYolu)
{
    QList<YarimGeriYukleme> sonuclar;
    const QString kok = QFileInfo(kokYolu).absoluteFilePath();
    // The work folders of backups and restores cut off before they ended, each a whole copy of
    // the data (a backup's staging, a restore's unpacked archive, the online backup's download):
    // those whose program is gone. A live one's, on this computer or another, stays.
    SahipsizGeciciKlasorleriSil(yedekKlasoru(kok), QStringLiteral(".acilis"));
    SahipsizGeciciKlasorleriSil(yedekKlasoru(kok), QStringLiteral(".hazirlik"));
    SahipsizGeciciKlasorleriSil(DosyaYoluHarfDuyarsiz(kok, QStringLiteral("Data")),
                                QStringLiteral(".cevrimici"));
    const QString islemler = islemlerKlasoru(kok);
    if (!QFileInfo(islemler).isDir())
        return sonuclar;
    const QFileInfoList klasorler =
        QDir(islemler).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& k : klasorler) {
        const QString klasor = k.absoluteFilePath();
        const std::optional<Gunluk> okunan = gunlukOku(klasor);
        std::unique_ptr<QLockFile> kilit = kilitle(klasor);
        if (!kilit) {
            if (okunan)
                sonuclar.append({YarimGeriYukleme::Sonuc::BaskasiSuruyor,
                                 QStringLiteral("%1 sürüyor. Bitene kadar o geri yüklemenin dosyaları yerinde "
                                                "olmayabilir.")
                                     .arg(tanim(*okunan))});
            continue;
        }
        if (!okunan) {
            // Cut off before its journal was written: no data file had changed yet.
            if (!QFileInfo::exists(klasor + u'/' + kGunluk)) {
                kilit.reset();
                QDir(klasor).removeRecursively();
            }
            else
                sonuclar.append({YarimGeriYukleme::Sonuc::Basarisiz,
                                 QStringLiteral("Yarım kalan bir geri yüklemenin günlüğü okunamadı (%1); veri "
                                                "dosyalarına dokunulmadı.")
                                     .arg(QDir::toNativeSeparators(klasor + u'/' + kGunluk))});
            continue;
        }
        const Gunluk& g = *okunan;
        Adimlar adim;
        QString hata;
        // Finishing or undoing it replaces databases: only while no other copy has one open.
        TekBasinaTutulanlar tutulanlar;
        if (birDosyaDegisti(kok, g)) {
            QStringList yollar;
            for (const Girdi& d : g.girdiler)
                yollar << mutlak(kok, d.hedef);
            if (const std::optional<QString> acik = veritabanlariniTut(yollar, tutulanlar)) {
                sonuclar.append({YarimGeriYukleme::Sonuc::Basarisiz,
                                 QStringLiteral("%1 şimdi tamamlanamadı; dosyalara dokunulmadı, program bir sonraki "
                                                "açılışta yeniden deneyecek.\n%2")
                                     .arg(tanim(g), *acik)});
                continue;
            }
        }
        if (!birDosyaDegisti(kok, g)) {
            if (geriAl(kok, g, adim, &hata)) {
                kapat(kok, g, true, kilit, adim);
                sonuclar.append({YarimGeriYukleme::Sonuc::GeriAlindi,
                                 QStringLiteral("Yarım kalan geri yükleme geri alındı: %1 henüz hiçbir veri dosyasını "
                                                "değiştirmemişti. Veri dosyaları geri yüklemeden önceki hâliyle duruyor.")
                                     .arg(tanim(g))});
                continue;
            }
        } else if (ilerlet(kok, g, adim, &hata)) {
            kapat(kok, g, false, kilit, adim);
            sonuclar.append({YarimGeriYukleme::Sonuc::Tamamlandi,
                             QStringLiteral("Yarım kalan geri yükleme tamamlandı: %1 bitirildi; yedekteki dosyalar "
                                            "yerlerine kondu. Değiştirilen dosyaların önceki hâlleri %2 klasöründe.")
                                 .arg(tanim(g), QDir::toNativeSeparators(mutlak(kok, g.onceki)))});
            continue;
        } else if (QString geriHata; geriAl(kok, g, adim, &geriHata)) {
            kapat(kok, g, true, kilit, adim);
            sonuclar.append({YarimGeriYukleme::Sonuc::GeriAlindi,
                             QStringLiteral("Yarım kalan geri yükleme tamamlanamadığı için geri alındı: %1 (%2). Veri "
                                            "dosyaları geri yüklemeden önceki hâliyle duruyor.")
                                 .arg(tanim(g), hata)});
            continue;
        } else {
            hata = geriHata;
        }
        QStringList eksikler;
        for (const Girdi& d : g.girdiler)
            if (!d.yeni.isEmpty() && !varMi(mutlak(kok, d.hedef)))
                eksikler << QDir::toNativeSeparators(d.hedef);
        sonuclar.append(
            {YarimGeriYukleme::Sonuc::Basarisiz,
             QStringLiteral("Yarım kalan geri yükleme ne tamamlanabildi ne geri alınabildi: %1 (%2). Günlüğü %3 "
                            "klasöründe duruyor; program bir sonraki açılışta yeniden deneyecek.%4")
                 .arg(tanim(g), hata, QDir::toNativeSeparators(klasor),
                      eksikler.isEmpty() ? QString()
                                         : QStringLiteral(" Şu an yerinde olmayan dosyalar: ") + eksikler.join(QStringLiteral(", ")))});
    }
    if (QDir(islemler).isEmpty())
        QDir().rmdir(islemler);
    return sonuclar;
}

void YarimKalanGeriYuklemeleriBildir(const QList<YarimGeriYukleme>& sonuclar)
{
    for (const YarimGeriYukleme& s : sonuclar) {
        const bool iyi = s.sonuc == YarimGeriYukleme::Sonuc::Tamamlandi || s.sonuc == YarimGeriYukleme::Sonuc::GeriAlindi;
        ui::messageBox(s.mesaj, ui::Buttons::Ok, iyi ? ui::Icon::Information : ui::Icon::Warning,
                       QStringLiteral("Yedeklerin Geri Yüklenmesi"));
    }
}

std::optional<QString> GeriYuklemeninBekledigiDosya(const QString& kokYolu, const QString& yol)
{
    const QString kok = QFileInfo(kokYolu).absoluteFilePath();
    const QString aranan = QFileInfo(yol).absoluteFilePath();
    if (varMi(aranan))
        return std::nullopt;
    const QString islemler = islemlerKlasoru(kok);
    if (!QFileInfo(islemler).isDir())
        return std::nullopt;
    for (const QFileInfo& k : QDir(islemler).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        const std::optional<Gunluk> g = gunlukOku(k.absoluteFilePath());
        if (!g)
            continue;
        for (const Girdi& d : g->girdiler) {
            if (mutlak(kok, d.hedef).compare(aranan, Qt::CaseInsensitive) == 0)
                return QStringLiteral("%1, %2 tarafından tutuluyor; geri yükleme bitmeden yerine yeni bir dosya "
                                      "oluşturulmaz. Program yeniden açıldığında geri yükleme tamamlanır ya da geri "
                                      "alınır.")
                    .arg(QDir::toNativeSeparators(aranan), tanim(*g));
        }
    }
    return std::nullopt;
}

}  // namespace nuvri
