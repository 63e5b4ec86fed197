#include "core/schema/YilGuncelle.h"

#include "core/lib/SystemHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/schema/YilGuncelleAdimlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>

namespace nuvri::schema {

namespace {

// The marker says the wages of its half-year were refreshed; its text is the same whatever
// the year.
const QByteArray kIsaretMetni = QByteArrayLiteral("2023");

QString okulAdiBul(const QString& okulNo, const QString& dersYili)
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
    return okulNo == oturum().gOkulNo ? oturum().gOkulAdi : QString();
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

// Runs one step in its own transaction (or, for a step that keeps its own, without one).
// Returns the reason of a failure, or nothing.
std::optional<QString> adimiCalistir(const YilAdimi& adim, YilAdimBaglami& b)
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

} // namespace

YilGuncellemeSonucu YilVeritabaniGuncelle(bool asgariUcretYenile)
{
    YilGuncellemeSonucu sonuc;
    const OturumBilgisi& o = oturum();
    const QString vtAdi = QStringLiteral("OG%1%2.MDB").arg(o.gOkulNo, o.gDersYili.left(4));

    ImlecBekle();
    VeritabaniKapat();
    YilVeritabaniniAc();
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
    b.okulAdi = okulAdiBul(o.gOkulNo, o.gDersYili);
    b.islemYili = o.gIslemYili;
    b.asgariUcretYenile = asgariUcretYenile;

    for (const YilAdimi& adim : yilGuncellemeAdimlari()) {
        if (const std::optional<QString> neden = adimiCalistir(adim, b)) {
            sonuc.hatalar << hataMetni(vtAdi, adim, *neden);
            break;
        }
    }
    sonuc.notlar = b.notlar;
    sonuc.asgariUcretYenilendi = b.asgariUcretYenilendi;

    VeritabaniKapat();
    ImlecNormal();
    return sonuc;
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
        QStringList islenen;
        for (const QString& ham : okulNolari) {
            const QString okulNo = ham.trimmed();
            if (okulNo.isEmpty() || islenen.contains(okulNo))
                continue;
            islenen << okulNo;
            if (!QFileInfo::exists(YilVeritabaniYolu(okulNo, o.gDersYili)))
                continue;
            o.gOkulNo = okulNo;
            const YilGuncellemeSonucu r = YilVeritabaniGuncelle(yenile);
            sonuc.hatalar << r.hatalar;
            sonuc.notlar << r.notlar;
            hepsiYenilendi = hepsiYenilendi && r.asgariUcretYenilendi;
        }
        VeritabaniKapat();
    }
    VeritabaniAc();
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
