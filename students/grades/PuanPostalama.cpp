// The PDF mailing run of the Form 8/a term sheets.
#include "students/grades/PuanPostalama.h"

#include "core/lib/ProgressHelpers.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/report/PagePainter.h"
#include "settings/teachers/OgretmenFoto.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>

namespace nuvri {

QString DonemNotFisiPdfYolu(const QString& adi, const QString& soyadi)
{
    return OgretmenEPostaDosyasi(adi, soyadi, QStringLiteral("Form8A.PDF"));
}

QList<PuanPostaOgretmeni> PostaOgretmenleri(const PuanSuzgeci& suzgec)
{
    QList<PuanPostaOgretmeni> ogretmenler;
    const QList<KoordinatorUclusu> uclular = KoordinatorUcluleri(suzgec);
    if (uclular.isEmpty())
        return ogretmenler;
    // The addresses in one pass, by the exact name pair (as the engine's = compares them); a
    // name pair is unique in the table, and of any equal ones the first row holds.
    QHash<QPair<QString, QString>, QVariant> adresler;
    for (const QVariantList& r : ogrenciDb().rows(QStringLiteral(
             "SELECT KO_ogretmen_adi, KO_ogretmen_soyadi, KO_Ogretmen_EPosta FROM KoordinatorBilgisi "
             "WHERE KO_ogretmen_adi IS NOT NULL AND KO_ogretmen_soyadi IS NOT NULL "
             "AND trim(coalesce(KO_Ogretmen_EPosta, '')) <> '' ORDER BY rowid"))) {
        const QPair<QString, QString> ad{r.value(0).toString(), r.value(1).toString()};
        if (!adresler.contains(ad))
            adresler.insert(ad, r.value(2));
    }
    for (const KoordinatorUclusu& u : uclular) {
        const QVariant eposta = adresler.value({u.adi, u.soyadi});
        if (NullTrim(eposta).isEmpty())
            continue;
        PuanPostaOgretmeni o;
        o.adi = NullTrim(u.adi);
        o.soyadi = NullTrim(u.soyadi);
        o.koordinator = u.koordinator;
        o.eposta = NullTrim(eposta);
        o.yol = DonemNotFisiPdfYolu(o.adi, o.soyadi);
        ogretmenler << o;
    }
    return ogretmenler;
}

PuanPostaSonucu DonemNotFisleriniYaz(const PuanSuzgeci& suzgec, bool a5, const PuanBaskiSecenekleri& secenek,
                                     PuanBaskiGirdisi girdi)
{
    PuanPostaSonucu sonuc;
    QList<PuanPostaOgretmeni> ogretmenler = PostaOgretmenleri(suzgec);
    if (ogretmenler.isEmpty())
        return sonuc;
    if (!KlasorOlustur(EPostaKlasoru())) {
        sonuc.hatalar << EPostaKlasoru() + QStringLiteral(": klasör oluşturulamadı.");
        return sonuc;
    }
    const PuanBelgesi belge = a5 ? PuanBelgesi::Form8aA5 : PuanBelgesi::Form8a;
    // The selection is read once: each teacher takes his rows from it (a subsequence in the
    // listing's order, as his own listing would give them) and his sheets from one source.
    const ListeSatirlari tumu = OgrenciListesiniYukle(suzgec);
    QHash<QString, ListeSatirlari> ogretmenListeleri;
    for (const QStringList& l : tumu)
        ogretmenListeleri[l.value(puan_liste_sutunu::Ogretmen - 1)] << l;
    DonemNotFisiKaynagi kaynak(tumu, secenek);
    const report::Layout duzen = PuanBelgesiDuzeni(belge);
    // The teachers' count shows; the clerk may stop between two teachers.
    UzunIslem islem(QStringLiteral("E-posta dosyaları hazırlanıyor..."),
                    static_cast<int>(ogretmenler.size()));
    int sira = 0;
    for (PuanPostaOgretmeni& o : ogretmenler) {
        if (!islem.adim(++sira, o.koordinator)) {
            sonuc.durduruldu = true;
            break;
        }
        if (o.yol.isEmpty()) {
            sonuc.hatalar << o.koordinator + QStringLiteral(": öğretmenin adından dosya adı yapılamadı.");
            continue;
        }
        if (QFileInfo(o.yol).isFile())
            QFile::remove(o.yol);
        // An empty coordinator text selects no one in particular: the whole selection.
        girdi.liste = o.koordinator.isEmpty() ? tumu : ogretmenListeleri.value(o.koordinator);
        OgrenciListesiniSirala(girdi.liste, 4);
        girdi.spr1 = kaynak.hazirla(girdi.liste);
        if (girdi.spr1.isEmpty())
            continue;
        const report::Document sayfalar = PuanBelgesiSayfalari(belge, girdi, duzen.clone());
        QString hata;
        // Only a file written in this run is mailed: an old one that could not be replaced
        // never goes out in its place.
        o.yapildi = report::writePdf(sayfalar, o.yol, &hata);
        if (!o.yapildi)
            sonuc.hatalar << o.yol + QStringLiteral(": ") + hata;
    }
    for (const PuanPostaOgretmeni& o : ogretmenler)
        if (o.yapildi && QFileInfo(o.yol).isFile())
            sonuc.satirlar << TopluEPostaSatiri{o.koordinator, o.eposta, o.yol, QStringLiteral("FORM 8/A")};
    return sonuc;
}

} // namespace nuvri
