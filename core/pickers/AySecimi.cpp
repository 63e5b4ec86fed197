// The month picker's data.
#include "core/pickers/AySecimi.h"

#include "core/settings/AsgariUcret.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"

namespace nuvri {

namespace {

// Text that is no whole number, the empty text included, counts as 0, so the month lookup in
// AySecimiUygula decides whether to refuse it.
int sayiMetni(const QString& metin)
{
    bool tamam = false;
    const int deger = metin.trimmed().toInt(&tamam);
    return tamam ? deger : 0;
}

}  // namespace

std::vector<AySatiri> AyListesiOku(const DonemAyTablosu& tablo, AyIsaretTuru tur, db::Database* kurumDb)
{
    QString kosul;
    if (tur == AyIsaretTuru::KurumKayitli)
        kosul = QStringLiteral("Val(KurumKodlari) > 0");
    else if (tur == AyIsaretTuru::OdemeYapildi)
        kosul = QStringLiteral("OdemeYapildi = 1");

    std::vector<AySatiri> satirlar;
    // The month table is read by position from 1, so row n of the result is position n of the
    // school year. FrmAySecimi relies on that to find a month's row.
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
        AySatiri s;
        s.yil = tablo.gYilKodu[i];
        s.ay = tablo.gAyKodu[i];
        s.adi = tablo.gAyAdi[i];
        if (tur == AyIsaretTuru::Kilit) {
            s.isaretli = tablo.gAyKilit[i] != 0;
        } else if (kurumDb) {
            // The query yields a null value when no record of that month meets the condition, so a
            // value that is not null means marked. With a null kurumDb a contribution list comes
            // back with no marks.
            s.isaretli = !kurumDb
                               ->scalar(QStringLiteral("SELECT 1 FROM KatkiPaylariKurumlari WHERE IslemYili = ? "
                                                       "AND IslemAyi = ? AND %1 LIMIT 1")
                                            .arg(kosul),
                                        {s.yil, s.ay})
                               .isNull();
        }
        satirlar.push_back(s);
    }
    return satirlar;
}

bool AySecimiUygula(const QString& yilMetni, const QString& ayMetni)
{
    const int yil = sayiMetni(yilMetni);
    const int ay = sayiMetni(ayMetni);
    const std::optional<qint16> sira = AsgariUcretSirasiGerekli(yil, static_cast<qint16>(ay));
    if (!sira)
        return false;
    // The context is written only after the lookup has succeeded, and all three values together,
    // so year, month and position stay in step.
    OturumBilgisi& o = oturum();
    o.gIslemYili = yil;
    o.gIslemAyi = ay;
    o.gIslemAySirasi = *sira;
    return true;
}

}  // namespace nuvri
