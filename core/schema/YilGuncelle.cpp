#include "core/schema/YilGuncelle.h"

#include "core/lib/SystemHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/schema/Catalogue.h"
#include "core/schema/YilGuncelleAdimlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/ui/Dialogs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>

namespace nuvri::schema {

namespace {

// The marker says the wages of its half-year were refreshed; its text is the same whatever
// the year.
const QByteArray kIsaretMetni = QByteArrayLiteral("2023");

// `yedek`: the name when the school list has none.
QString okulAdiBul(const QString& okulNo, const QString& dersYili, const QString& yedek)
{
    const QString yol = KurumVeritabaniYolu();
    if (QFileInfo::exists(yol)) {
        try {
            db::Database k = db::Database::open(yol, db::OpenMode::ReadOnly);
            const QString ad = NullTrim(k.scalar(QStringLiteral("SELECT OkulAdi FROM Okullar WHERE trim(OkulNo) = ? "
                                                                "AND trim(OkulDersYili) = ?"),
                                                 {okulNo, dersYili}));
            if (!ad.isEmpty())
                return ad;
        } catch (const db::Error&) {
        }
    }
    return yedek;
}

QString hataMetni(const QString& vtAdi, const YilAdimi& adim, const QString& neden)
{
    return QStringLiteral("%1, %2. adım (%3): %4\nBu adım ve okulun sonraki adımları yapılmadı; veri "
                          "tabanı bu adımdan önceki haliyle duruyor. Güncelleme bir sonraki okul seçiminde "
                          "kaldığı yerden sürer.")
        .arg(vtAdi)
        .arg(adim.no)
        .arg(QString::fromUtf8(adim.ad), neden);
}

// Runs one step in a transaction of its own (a savepoint when the run's transaction is open), or
// for a step that keeps its own transactions, without one. Returns the reason of a failure, or
// nothing; a failed step has left the database as it was before it.
std::optional<QString> adimiCalistir(const YilAdimi& adim, YilAdimBaglami& b, yil::OnEklenenler* onEk)
{
    try {
        if (adim.kendiIslemi) {
            adim.yap(ogrenciDb(), b);
            // The step may have closed and reopened the working database.
            if (!acikVeritabanlari().gOgrenciDb)
                YilVeritabaniniAc();
            ogrenciDb();
        } else {
            db::Database& vt = ogrenciDb();
            db::Transaction t(vt);
            adim.yap(vt, b);
            if (onEk)
                onEk->adimBitti();
            t.commit();
        }
        return std::nullopt;
    } catch (const db::Error& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
}

void isaretYaz(const QString& yol)
{
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(kIsaretMetni + '\n') < 0 || !f.commit())
        throw db::Error(db::ErrorKind::ReadOnly,
                        QStringLiteral("Asgari ücret kontrol dosyası yazılamadı (%1): %2")
                            .arg(QDir::toNativeSeparators(yol), f.errorString()));
}

// Puts the school number of the selection back however the run ends.
class OkulNoKoru {
public:
    OkulNoKoru() : m_okulNo(oturum().gOkulNo) {}
    ~OkulNoKoru() { oturum().gOkulNo = m_okulNo; }
    OkulNoKoru(const OkulNoKoru&) = delete;
    OkulNoKoru& operator=(const OkulNoKoru&) = delete;

private:
    QString m_okulNo;
};

// What the file gives the stamp: every statement of its catalogue, each value's bytes followed by
// a unit separator (an empty value for none).
QByteArray katalogMetni(db::Database& vt)
{
    QByteArray metin;
    vt.eachRow(QStringLiteral("SELECT CAST(type AS BLOB), CAST(name AS BLOB), CAST(tbl_name AS BLOB), "
                              "CAST(sql AS BLOB) FROM sqlite_master ORDER BY type, name"),
               {}, [&](const QVariantList& r) {
                   for (const QVariant& v : r) {
                       metin += v.toByteArray();
                       metin += '\x1f';
                   }
               });
    return metin;
}

qint32 damgaYap(const QByteArray& katalog)
{
    // What this program's steps make: the steps and the year database's catalogue, a line each
    // step, table, column and index.
    static const QByteArray program = [] {
        QByteArray m;
        m.reserve(1 << 16);
        const auto sayi = [&m](int n) {
            char yazi[16];
            const auto son = std::to_chars(yazi, yazi + sizeof yazi, n).ptr;
            m.append(yazi, son - yazi);
        };
        for (const YilAdimi& adim : yilGuncellemeAdimlari()) {
            sayi(adim.no);
            m += ' ';
            m += adim.ad;
            m += '\n';
        }
        for (const db::TableDef& t : yilVeritabaniKatalogu()) {
            m += t.name.toUtf8();
            m += '\n';
            for (const db::FieldDef& f : t.fields) {
                m += ' ';
                m += f.name.toUtf8();
                for (const int n : {int(f.type), f.size, int(f.allowZeroLength), int(f.required), int(f.autoIncrement)}) {
                    m += ' ';
                    sayi(n);
                }
                m += '\n';
            }
            for (const db::IndexDef& x : t.indexes) {
                m += ' ';
                m += x.name.toUtf8();
                m += ' ';
                m += x.fields.join(u',').toUtf8();
                for (const int n : {int(x.primary), int(x.unique), int(x.ignoreNulls)}) {
                    m += ' ';
                    sayi(n);
                }
                m += '\n';
            }
        }
        return QCryptographicHash::hash(m, QCryptographicHash::Sha1);
    }();
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(program);
    h.addData(katalog);
    const QByteArray d = h.result();
    const quint32 n = (quint32(uchar(d[0])) << 24 | quint32(uchar(d[1])) << 16 | quint32(uchar(d[2])) << 8 |
                       quint32(uchar(d[3]))) &
                      0x7fffffffU;
    return n == 0 ? 1 : qint32(n);
}

} // namespace

qint32 YilDuzenDamgasi(db::Database& vt)
{
    return damgaYap(katalogMetni(vt));
}

bool YilDuzeniGuncel(db::Database& vt)
{
    return vt.scalar(QStringLiteral("PRAGMA user_version")).toLongLong() == YilDuzenDamgasi(vt);
}

namespace {

// `acikBirak`: the year database stays open as the working one at the end (the run of a school
// selection goes on with it); otherwise everything is closed.
YilGuncellemeSonucu yilVeritabaniniGuncelle(bool asgariUcretYenile, bool acikBirak)
{
    YilGuncellemeSonucu sonuc;
    const OturumBilgisi& o = oturum();
    const QString vtAdi = QStringLiteral("OG%1%2.MDB").arg(o.gOkulNo, o.gDersYili.left(4));

    ImlecBekle();
    YilVeritabaniniYenidenAc();
    if (!acikVeritabanlari().gOgrenciDb) {
        sonuc.hatalar << QStringLiteral("%1 açılamadığı için güncellenemedi (%2).")
                             .arg(vtAdi, QDir::toNativeSeparators(YilVeritabaniYolu()));
        ImlecNormal();
        return sonuc;
    }

    YilAdimBaglami b;
    b.programYolu = o.gProgramYolu;
    b.okulNo = o.gOkulNo;
    b.dersYili = o.gDersYili;
    b.okulAdi = [okulNo = o.gOkulNo, dersYili = o.gDersYili, yedek = o.gOkulAdi, ad = std::optional<QString>()]() mutable {
        if (!ad)
            ad = okulAdiBul(okulNo, dersYili, yedek);
        return *ad;
    };
    b.islemYili = o.gIslemYili;
    b.asgariUcretYenile = asgariUcretYenile;

    // A database stamped with the layout the steps make, and changed by nobody since, needs only
    // the steps that look beyond its tables. Any other database gets every step's test.
    bool guncel = false;
    // The catalogue the stamp was made of at the start, and the stamp: a run that leaves the
    // catalogue as it found it leaves the stamp too.
    std::optional<std::pair<QByteArray, qint32>> ilkDamga;
    try {
        db::Database& vt = ogrenciDb();
        QByteArray katalog = katalogMetni(vt);
        const qint32 damga = damgaYap(katalog);
        ilkDamga.emplace(std::move(katalog), damga);
        guncel = vt.scalar(QStringLiteral("PRAGMA user_version")).toLongLong() == damga;
    } catch (const db::Error&) {
    }
    b.duzenGuncel = guncel;
    // The steps after those that keep their own transactions run in one transaction of the run,
    // each in a savepoint: what a failed step began is undone, the steps before it are kept, and
    // the file is written once. A run that is cut off leaves the file as it was before it.
    std::optional<db::Transaction> toplu;
    const auto topluBitir = [&]() -> std::optional<QString> {
        if (!toplu)
            return std::nullopt;
        try {
            toplu->commit();
            toplu.reset();
            return std::nullopt;
        } catch (const db::Error& e) {
            toplu.reset();
            return e.message();
        }
    };
    // Columns added ahead of their steps (once the run's transaction holds every step still to
    // come), and what a failed step leaves of them.
    std::optional<yil::OnEklenenler> onEk;
    const auto kendiIslemiKaldi = [](int no) {
        const std::vector<YilAdimi>& adimlar = yilGuncellemeAdimlari();
        return std::any_of(adimlar.begin(), adimlar.end(), [&](const YilAdimi& a) { return a.no >= no && a.kendiIslemi; });
    };
    bool tamam = true;
    for (const YilAdimi& adim : yilGuncellemeAdimlari()) {
        if (guncel && !adim.herSeferinde)
            continue;
        std::optional<QString> neden;
        if (adim.kendiIslemi) {
            neden = topluBitir();
        } else if (!toplu) {
            try {
                // The journals of the steps' savepoints stay in memory: each statement of a step
                // that may fail halfway keeps there the pages it changes, which on a temporary
                // file would be a system call each. The setting ends with the run's connection.
                ogrenciDb().execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
                toplu.emplace(ogrenciDb());
            } catch (const db::Error& e) {
                neden = e.message();
            }
        }
        if (!neden && toplu && !guncel && !onEk && !kendiIslemiKaldi(adim.no))
            onEk.emplace(yilOnEklemePlani(), yilOnEklemeAdimlari());
        if (!neden && onEk)
            onEk->adimBasliyor(ogrenciDb(), adim.no);
        if (!neden)
            neden = adimiCalistir(adim, b, onEk ? &*onEk : nullptr);
        if (neden && onEk && toplu) {
            // The columns added for this step and the later ones go again: the next run adds them
            // and gives them their values. Should that fail, nothing of this run is kept.
            try {
                onEk->geriAl(ogrenciDb(), adim.no);
            } catch (const db::Error&) {
                toplu.reset();
            }
        }
        if (neden) {
            if (const std::optional<QString> kayit = topluBitir())
                *neden += QStringLiteral("\n") + *kayit;
            sonuc.hatalar << hataMetni(vtAdi, adim, *neden);
            tamam = false;
            break;
        }
    }
    if (tamam) {
        // The stamp is written with the last step's work, in the same transaction.
        try {
            db::Database& vt = ogrenciDb();
            const QByteArray katalog = katalogMetni(vt);
            const qint32 damga = ilkDamga && ilkDamga->first == katalog ? ilkDamga->second : damgaYap(katalog);
            if (vt.scalar(QStringLiteral("PRAGMA user_version")).toLongLong() != damga) {
                if (!toplu)
                    toplu.emplace(vt);
                vt.execute(QStringLiteral("PRAGMA user_version = %1").arg(damga));
            }
        } catch (const db::Error&) {
            // Without the stamp the next run checks every step again.
        }
        if (const std::optional<QString> neden = topluBitir())
            sonuc.hatalar << QStringLiteral("%1: güncelleme kaydedilemedi: %2").arg(vtAdi, *neden);
    }
    sonuc.notlar = b.notlar;
    sonuc.asgariUcretYenilendi = b.asgariUcretYenilendi;

    bool acik = false;
    if (acikBirak && acikVeritabanlari().gOgrenciDb && ogrenciDb().transactionDepth() == 0) {
        try {
            // The run's own setting goes with the run.
            ogrenciDb().execute(QStringLiteral("PRAGMA temp_store = DEFAULT"));
            acik = true;
        } catch (const db::Error&) {
        }
    }
    if (!acik)
        VeritabaniKapat();
    ImlecNormal();
    return sonuc;
}

} // namespace

YilGuncellemeSonucu YilVeritabaniGuncelle(bool asgariUcretYenile)
{
    return yilVeritabaniniGuncelle(asgariUcretYenile, false);
}

QString AsgariUcretIsaretDosyasi(const QString& programYolu, int islemYili, int islemAyi)
{
    QString donem;
    if (islemAyi == 7)
        donem = QString::number(islemYili) + QStringLiteral("07");
    else if (islemAyi == 12)
        donem = QString::number(islemYili + 1) + QStringLiteral("01");
    else
        return QString();
    return DosyaYoluHarfDuyarsiz(programYolu, QStringLiteral("ASGARI_UCRET_KONTROL_%1.INI").arg(donem));
}

bool AsgariUcretYenilemesiGerekli(const QString& programYolu, int islemYili, int islemAyi)
{
    const QString yol = AsgariUcretIsaretDosyasi(programYolu, islemYili, islemAyi);
    if (yol.isEmpty())
        return false;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return true; // missing or unreadable: stale
    return f.readLine().trimmed() != kIsaretMetni;
}

YilGuncellemeSonucu TumOkullariGuncelle(const QStringList& okulNolari)
{
    YilGuncellemeSonucu sonuc;
    OturumBilgisi& o = oturum();
    const bool yenile = AsgariUcretYenilemesiGerekli(o.gProgramYolu, o.gIslemYili, o.gIslemAyi);
    bool hepsiYenilendi = true;
    {
        OkulNoKoru koru;
        const QString secilen = o.gOkulNo;
        QStringList islenen;
        for (const QString& ham : okulNolari) {
            const QString okulNo = ham.trimmed();
            if (okulNo.isEmpty() || islenen.contains(okulNo))
                continue;
            islenen << okulNo;
            if (!QFileInfo::exists(YilVeritabaniYolu(okulNo, o.gDersYili)))
                continue;
            o.gOkulNo = okulNo;
            // The selected school's connection stays open for the reopening below, which keeps
            // it when no other school's run came after it.
            const YilGuncellemeSonucu r = yilVeritabaniniGuncelle(yenile, okulNo == secilen);
            sonuc.hatalar << r.hatalar;
            sonuc.notlar << r.notlar;
            hepsiYenilendi = hepsiYenilendi && r.asgariUcretYenilendi;
        }
    }
    VeritabaniYenidenAc();
    sonuc.asgariUcretYenilendi = hepsiYenilendi;

    // The marker says the half-year is done: only when every database has had its refresh.
    if (yenile && hepsiYenilendi) {
        try {
            isaretYaz(AsgariUcretIsaretDosyasi(o.gProgramYolu, o.gIslemYili, o.gIslemAyi));
            sonuc.isaretDosyasiYazildi = true;
        } catch (const db::Error& e) {
            sonuc.hatalar << e.message();
        }
    }
    YilGuncellemeHatalariniGoster(sonuc);
    return sonuc;
}

void YilGuncellemeHatalariniGoster(const YilGuncellemeSonucu& sonuc)
{
    if (sonuc.hatalar.isEmpty() && sonuc.notlar.isEmpty())
        return;
    QStringList parcalar;
    if (!sonuc.hatalar.isEmpty())
        parcalar << QStringLiteral("Okul veri tabanları güncellenirken hata oluştu:\n\n") +
                        sonuc.hatalar.join(QStringLiteral("\n\n"));
    if (!sonuc.notlar.isEmpty())
        parcalar << QStringLiteral("Güncelleme sırasında:\n\n") + sonuc.notlar.join(QStringLiteral("\n"));
    ui::messageBox(parcalar.join(QStringLiteral("\n\n")), ui::Buttons::Ok,
                   sonuc.hatalar.isEmpty() ? ui::Icon::Information : ui::Icon::Warning,
                   sonuc.hatalar.isEmpty() ? QStringLiteral("Bilgi") : QStringLiteral("Uyarı"));
}

} // namespace nuvri::schema
