#include "core/startup/AcikVeritabanlari.h"

#include "core/lib/Shutdown.h"
#include "core/schema/JetDonusumu.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace nuvri {

namespace {

// A file another copy holds alone (its maintenance on another computer) could not be opened:
// the action's first use of the database says so instead of calling it not open.
struct AcilamayanKilitler {
    std::optional<db::Error> yil;
    std::optional<db::Error> kurum;
};

AcilamayanKilitler& kilitler()
{
    static AcilamayanKilitler k;
    return k;
}

std::optional<db::Database> tryOpen(const QString& path, std::optional<db::Error>& kilit)
{
    kilit.reset();
    if (!QFileInfo::exists(path))
        return std::nullopt;
    try {
        return db::Database::open(path);
    } catch (const db::Error& e) {
        if (e.kind() == db::ErrorKind::Locked)
            kilit = e;
        return std::nullopt;
    }
}

void tryOpenTable(std::optional<db::Recordset>& member, db::Database& database,
                  const QString& table)
{
    try {
        member.emplace(database.openRecordset(table, db::RecordsetType::Table));
    } catch (const db::Error&) {
        member.reset();
    }
}

void closeRecordset(std::optional<db::Recordset>& member)
{
    if (member) {
        member->close();
        member.reset();
    }
}

void closeDatabase(std::optional<db::Database>& member)
{
    if (member) {
        member->close();
        member.reset();
    }
}

bool bosta(const std::optional<db::Database>& vt)
{
    return vt && vt->isOpen() && vt->transactionDepth() == 0;
}

// The year databases school switches left while a ZiyaretBaglantilari lives, idle, by file.
struct BekleyenBaglantilar {
    int derinlik = 0;
    std::vector<db::Database> baglantilar;

    // The connection to `yol` when one waits (and is still open), taken out.
    std::optional<db::Database> al(const QString& yol)
    {
        for (auto it = baglantilar.begin(); it != baglantilar.end(); ++it) {
            if (it->path() != yol)
                continue;
            std::optional<db::Database> vt(std::move(*it));
            baglantilar.erase(it);
            if (bosta(vt))
                return vt;
            closeDatabase(vt);
            return std::nullopt;
        }
        return std::nullopt;
    }
};

BekleyenBaglantilar& bekleyenler()
{
    static BekleyenBaglantilar b;
    return b;
}

// A connection is kept only on the very file `yol` names, with nothing of its own still pending
// (closing and opening would give the same); any other is closed, rolling back what it had
// pending, and `yol` opens afresh. An empty `yol` wants no connection. With `bekletilir` (the
// year database while a ZiyaretBaglantilari lives) an idle connection left waits instead of
// closing, and `yol` goes on with the one waiting for it.
void baglantiyiYenile(std::optional<db::Database>& vt, const QString& yol,
                      std::optional<db::Error>& kilit, bool bekletilir = false)
{
    const bool dosyaVar = !yol.isEmpty() && QFileInfo::exists(yol);
    const bool kalir = dosyaVar ? bosta(vt) && vt->path() == yol : !vt;
    if (kalir) {
        kilit.reset();
        return;
    }
    BekleyenBaglantilar& b = bekleyenler();
    bekletilir = bekletilir && b.derinlik > 0;
    if (bekletilir && bosta(vt))
        b.baglantilar.push_back(std::move(*vt));
    closeDatabase(vt);
    if (yol.isEmpty()) {
        kilit.reset();
        return;
    }
    if (bekletilir && dosyaVar) {
        vt = b.al(yol);
        if (vt) {
            kilit.reset();
            return;
        }
    }
    vt = tryOpen(yol, kilit);
}

// The shared recordsets of the year database, when it is open.
void acikTablolariAc(AcikVeritabanlari& a)
{
    if (a.gOgrenciDb) {
        db::Database& y = *a.gOgrenciDb;
        tryOpenTable(a.gRsIsletme, y, QStringLiteral("isletme_bilgisi"));
        tryOpenTable(a.gRsKoordinator, y, QStringLiteral("koordinatorbilgisi"));
        tryOpenTable(a.gRsKoordGorev, y, QStringLiteral("Koord_GorevGiris_Cizelgesi"));
        tryOpenTable(a.gRsOgrenci, y, QStringLiteral("ogrencibilgisi"));
        tryOpenTable(a.gRsDevamsizlik, y, QStringLiteral("ogrenci_devamsizlik"));
        tryOpenTable(a.gRsOgrenciSayilari, y, QStringLiteral("Ogrenci_Sayilari"));
        tryOpenTable(a.gRsKullanici, y, QStringLiteral("kullanici"));
        tryOpenTable(a.gRsIl, y, QStringLiteral("meb_il_tablo"));
        tryOpenTable(a.gRsIlce, y, QStringLiteral("meb_ilce_tablo"));
    }
    a.gVeritabaniAcik = true;
}

// Every shared recordset, the login's own included.
void tablolariKapat(AcikVeritabanlari& a)
{
    for (auto* rs :
         {&a.gRsIsletme, &a.gRsKoordinator, &a.gRsKoordGorev, &a.gRsOgrenci, &a.gRsDevamsizlik,
          &a.gRsOgrenciSayilari, &a.gRsKullanici, &a.gRsIl, &a.gRsIlce, &a.gRsKullaniciListesi})
        closeRecordset(*rs);
}

} // namespace

AcikVeritabanlari& acikVeritabanlari()
{
    static AcikVeritabanlari instance;
    return instance;
}

void VeritabaniAc()
{
    AcikVeritabanlari& a = acikVeritabanlari();
    // Opening twice without closing replaces what was held.
    VeritabaniKapat();

    const OturumBilgisi& o = oturum();
    kilitler().yil.reset();
    if (!o.gOkulNo.isEmpty() && !o.gDersYili.isEmpty())
        a.gOgrenciDb = tryOpen(YilVeritabaniYolu(), kilitler().yil);
    a.gKurumDb = tryOpen(KurumVeritabaniYolu(), kilitler().kurum);

    acikTablolariAc(a);
}

void VeritabaniYenidenAc(OrtakKayitKumeleri kumeler)
{
    AcikVeritabanlari& a = acikVeritabanlari();
    const OturumBilgisi& o = oturum();
    const QString yil =
        !o.gOkulNo.isEmpty() && !o.gDersYili.isEmpty() ? YilVeritabaniYolu() : QString();
    tablolariKapat(a);
    baglantiyiYenile(a.gOgrenciDb, yil, kilitler().yil, true);
    baglantiyiYenile(a.gKurumDb, KurumVeritabaniYolu(), kilitler().kurum);
    if (kumeler == OrtakKayitKumeleri::Acilir)
        acikTablolariAc(a);
    else
        a.gVeritabaniAcik = true;
}

ZiyaretBaglantilari::ZiyaretBaglantilari()
{
    ++bekleyenler().derinlik;
}

ZiyaretBaglantilari::~ZiyaretBaglantilari()
{
    BekleyenBaglantilar& b = bekleyenler();
    if (--b.derinlik > 0)
        return;
    for (db::Database& vt : b.baglantilar)
        vt.close();
    b.baglantilar.clear();
}

void VeritabaniKapat()
{
    AcikVeritabanlari& a = acikVeritabanlari();
    tablolariKapat(a);
    closeDatabase(a.gOgrenciDb);
    closeDatabase(a.gKurumDb);
    a.gVeritabaniAcik = false;
}

void YilVeritabaniniYenidenAc()
{
    AcikVeritabanlari& a = acikVeritabanlari();
    const QString yol = YilVeritabaniYolu();
    const bool kalir = a.gOgrenciDb && a.gOgrenciDb->isOpen() && a.gOgrenciDb->path() == yol &&
                       a.gOgrenciDb->transactionDepth() == 0;
    if (!kalir) {
        VeritabaniKapat();
        YilVeritabaniniAc();
        return;
    }
    tablolariKapat(a);
    closeDatabase(a.gKurumDb);
    a.gVeritabaniAcik = false;
}

void YilVeritabaniniAc()
{
    AcikVeritabanlari& a = acikVeritabanlari();
    closeDatabase(a.gOgrenciDb);
    a.gOgrenciDb = tryOpen(YilVeritabaniYolu(), kilitler().yil);
}

void TumVeritabanlariniKapat()
{
    VeritabaniKapat();
    db::Database::closeAll();
}

void WorkspaceKapat()
{
    TumVeritabanlariniKapat();
}

QString BaskaYerdeAcikDosyaMetni()
{
    return QStringLiteral(
        "Veri dosyalarınız düzenlenirken bir hata oluştu. Dosyaların access'den yada visdata'dan "
        "açılıp açılmadığını kontrol ediniz. Açıksa kapatıp tekrar deneyiniz.");
}

void RecordsetKapat()
{
    closeRecordset(acikVeritabanlari().gRsKullanici);
}

void CalismaBaglamiKur(const QString& programYolu)
{
    oturum().gProgramYolu = programYolu;
    QDir().mkpath(programYolu + QStringLiteral("/Data"));
    static bool hookRegistered = false;
    if (!hookRegistered) {
        ShutdownHookEkle(&TumVeritabanlariniKapat);
        hookRegistered = true;
    }
    // An earlier installation's Jet files are converted wherever they are first opened.
    schema::JetDonusumunuKur();
}

db::Database& ogrenciDb()
{
    AcikVeritabanlari& a = acikVeritabanlari();
    if (!a.gOgrenciDb && kilitler().yil)
        throw *kilitler().yil;
    if (!a.gOgrenciDb)
        throw db::Error(
            db::ErrorKind::NotFound,
            QStringLiteral("Okulun yıl veri tabanı açık değil: %1").arg(YilVeritabaniYolu()));
    return *a.gOgrenciDb;
}

db::Database& kurumDb()
{
    AcikVeritabanlari& a = acikVeritabanlari();
    if (!a.gKurumDb && kilitler().kurum)
        throw *kilitler().kurum;
    if (!a.gKurumDb)
        throw db::Error(
            db::ErrorKind::NotFound,
            QStringLiteral("Kurum veri tabanı açık değil: %1").arg(KurumVeritabaniYolu()));
    return *a.gKurumDb;
}

} // namespace nuvri
