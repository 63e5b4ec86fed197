/*
 * Sets up the photo folders for the working school and year and fills new ones from older layouts.
 * ResimKlasorleriniHazirla decides by whether the target folder exists, so it starts a copy only
 * along with creating the folder, not at later runs. The three copy functions each hand satirlar a
 * query and a lambda that maps one row to an old and a new file name.
 */
#include "core/startup/ResimKlasorleri.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nuvri {

namespace {

QString klasor(const QString& yol)
{
    return yol.endsWith(QLatin1Char('/')) ? yol : yol + QLatin1Char('/');
}

bool kopyala(const QString& eski, const QString& yeni)
{
    if (!QFileInfo::exists(eski))
        return false;
    // QFile::copy does not overwrite, so an existing target has to go first; it is removed only
    // once the source is known to exist.
    if (QFileInfo::exists(yeni))
        QFile::remove(yeni);
    return QFile::copy(eski, yeni);
}

// Photo names of older layouts used the student number as a number: "0042" is 42.
QString numaraAdi(const QVariant& numara)
{
    return QString::number(static_cast<qint64>(NullToZero(numara)));
}

// A value that goes into a file name: never a path of its own.
bool dosyaAdinaUygun(const QString& ad)
{
    // An empty value is refused too, since the target would then be named just ".jpg" or ".bmp".
    return !ad.isEmpty() && !ad.contains(QLatin1Char('/')) && !ad.contains(QLatin1Char('\\')) &&
           ad != QStringLiteral(".") && ad != QStringLiteral("..");
}

// Runs islem for each row and counts the rows for which it returns true. When a database error
// ends the loop early, the copies made so far stay and are counted.
template <typename Islem>
int satirlar(const QString& sql, Islem islem)
{
    int kopyalanan = 0;
    ui::BusyCursor kum;
    try {
        for (const auto& satir : ogrenciDb().rows(sql)) {
            if (islem(satir))
                ++kopyalanan;
        }
    } catch (const db::Error&) {
        // A table missing from an older database: nothing to copy.
    }
    return kopyalanan;
}

}  // namespace

QString EOkulResimYolu()
{
    const OturumBilgisi& o = oturum();
    return o.gProgramYolu + QStringLiteral("/Data/ResimEOkul/") + o.gOkulNo + QLatin1Char('/') +
           o.gDersYili + QLatin1Char('/');
}

int EOkulResimleriniTasi(const QString& eskiKlasor, const QString& yeniKlasor)
{
    // The photo changes its name on the way: a row with number 42 and identity 12345678901 copies
    // 42.bmp to 12345678901.bmp.
    return satirlar(QStringLiteral("SELECT Ogr_MernisNo, Ogr_Numarasi FROM EOkulOgrenci"),
                    [&](const QVariantList& s) {
                        const QString tc = NullTrim(s.value(0));
                        if (!dosyaAdinaUygun(tc))
                            return false;
                        return kopyala(klasor(eskiKlasor) + numaraAdi(s.value(1)) + QStringLiteral(".bmp"),
                                       klasor(yeniKlasor) + tc + QStringLiteral(".bmp"));
                    });
}

int OgrenciResimleriniTasi(const QString& eskiKlasor)
{
    const QString yeni = oturum().gOgrenciResimYolu;
    return satirlar(QStringLiteral("SELECT ogr_mernis, Ogr_Numarasi FROM OgrenciBilgisi"),
                    [&](const QVariantList& s) {
                        const QString tc = NullTrim(s.value(0));
                        if (!dosyaAdinaUygun(tc))
                            return false;
                        return kopyala(klasor(eskiKlasor) + numaraAdi(s.value(1)) + QStringLiteral(".jpg"),
                                       klasor(yeni) + tc + QStringLiteral(".jpg"));
                    });
}

int OgretmenResimleriniTasi()
{
    const QString eski = oturum().gOgrenciResimYolu;
    const QString yeni = oturum().gOgretmenResimYolu;
    // Teachers' photos keep their file name, first name and surname joined with nothing between;
    // only the folder changes.
    return satirlar(QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi FROM KoordinatorBilgisi"),
                    [&](const QVariantList& s) {
                        const QString ad = NullTrim(s.value(0)) + NullTrim(s.value(1));
                        if (!dosyaAdinaUygun(ad))
                            return false;
                        return kopyala(klasor(eski) + ad + QStringLiteral(".jpg"),
                                       klasor(yeni) + ad + QStringLiteral(".jpg"));
                    });
}

QString OgrenciResimYolu(const QString& okulNo, const QString& dersYili)
{
    return oturum().gProgramYolu + QStringLiteral("/Data/ResimOgrenci/") + okulNo + QLatin1Char('/') +
           dersYili + QLatin1Char('/');
}

void ResimKlasorleriniHazirla()
{
    OturumBilgisi& o = oturum();
    const QString kok = o.gProgramYolu;

    const QString eokul = EOkulResimYolu();
    if (!QFileInfo::exists(eokul)) {
        QDir().mkpath(eokul);
        // For school 2 in 2024-2025 this is Data/Foto/2/2024-2025/.
        const QString eski = kok + QStringLiteral("/Data/Foto/") + o.gOkulNo + QLatin1Char('/') + o.gDersYili + QLatin1Char('/');
        if (QFileInfo::exists(eski))
            EOkulResimleriniTasi(eski, eokul);
    }

    // Set even when the folder exists, and before the teacher part, which copies out of this
    // folder.
    o.gOgrenciResimYolu = OgrenciResimYolu(o.gOkulNo, o.gDersYili);
    if (!QFileInfo::exists(o.gOgrenciResimYolu)) {
        QDir().mkpath(o.gOgrenciResimYolu);
        // Only the first year goes in: for school 2 in 2024-2025 this is Data/F22024/.
        const QString eski = kok + QStringLiteral("/Data/F") + o.gOkulNo + o.gDersYili.left(4) + QLatin1Char('/');
        if (QFileInfo::exists(eski))
            OgrenciResimleriniTasi(eski);
    }

    // One folder for all schools and years, unlike the two above.
    o.gOgretmenResimYolu = kok + QStringLiteral("/Data/ResimOgretmen/");
    if (!QFileInfo::exists(o.gOgretmenResimYolu)) {
        QDir().mkpath(o.gOgretmenResimYolu);
        // Older versions kept teachers' photos in the student folder.
        if (QFileInfo::exists(o.gOgrenciResimYolu))
            OgretmenResimleriniTasi();
    }
}

}  // namespace nuvri
