// The student picker's list.
#include "students/picker/OgrenciListesi.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/TurkishCollation.h"

namespace nuvri {

namespace {

// The order of each key, as the table's indexes walk it.
QString siraIfadesi(OgrenciSiralama siralama)
{
    // The text is joined straight into the SQL, so it comes from fixed strings and never from
    // input. Its first field must be the column that anahtarSutunu names, because
    // OgrenciListesiniOku stops at the end limit on the strength of this order.
    switch (siralama) {
    case OgrenciSiralama::Numara:
        return QStringLiteral("Ogr_Numarasi, Ogr_Soyadi, Ogr_Adi");
    case OgrenciSiralama::Ad:
        return QStringLiteral("Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi");
    case OgrenciSiralama::Soyad:
        return QStringLiteral("Ogr_Soyadi, Ogr_Adi");
    case OgrenciSiralama::Sinif:
        return QStringLiteral("Ogr_Sinif, Ogr_Numarasi");
    }
    return {};
}

int anahtarSutunu(OgrenciSiralama siralama)
{
    // Positions in the SELECT of OgrenciListesiniOku, counted from 0: number 0, first name 2,
    // surname 3, class 4. Changing the field order there means changing these.
    switch (siralama) {
    case OgrenciSiralama::Numara:
        return 0;
    case OgrenciSiralama::Ad:
        return 2;
    case OgrenciSiralama::Soyad:
        return 3;
    case OgrenciSiralama::Sinif:
        return 4;
    }
    return 0;
}

}  // namespace

int AnahtarKarsilastir(OgrenciSiralama siralama, const QString& anahtar, const QString& sinir)
{
    // Numbers are compared by value, so 9 comes before 10, which a comparison as text would
    // reverse.
    if (siralama == OgrenciSiralama::Numara) {
        const double a = NumaraDegeri(anahtar);
        const double s = NumaraDegeri(sinir);
        return a < s ? -1 : (a > s ? 1 : 0);
    }
    // Only the shorter length is compared, so a limit works as a beginning: "Aliye" against the
    // limit "Ali" gives 0 and still belongs to a list that ends at "Ali".
    const qsizetype boy = std::min(anahtar.size(), sinir.size());
    const int k = db::compareTurkish(QStringView(anahtar).left(boy), QStringView(sinir).left(boy));
    return k < 0 ? -1 : (k > 0 ? 1 : 0);
}

std::vector<OgrenciListeSatiri> OgrenciListesiniOku(OgrenciSiralama siralama, const QString& baslangicMetni,
                                                    const QString& bitisMetni)
{
    const QString baslangic = baslangicMetni.trimmed();
    const QString bitis = bitisMetni.trimmed();
    const bool metinSirasi = siralama != OgrenciSiralama::Numara;
    const int anahtarKolonu = anahtarSutunu(siralama);

    std::vector<OgrenciListeSatiri> satirlar;
    // Without a start limit the list begins at the first row.
    bool basladi = baslangic.isEmpty();
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT Ogr_Numarasi, ogr_calistigi_isyerinin_adi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                            "ogr_yasi, Ogr_Mernis FROM OgrenciBilgisi ORDER BY ") +
             siraIfadesi(siralama))) {
        OgrenciListeSatiri satir;
        // Null cells become empty texts, so each row has all seven cells and the key can be taken
        // by position.
        for (const QVariant& d : s)
            satir.hucreler << (NullMu(d) ? QString() : d.toString());
        const QString anahtar = satir.hucreler.at(anahtarKolonu);
        if (!basladi) {
            if (AnahtarKarsilastir(siralama, anahtar, baslangic) < 0)
                continue;
            basladi = true;
        } else if (metinSirasi && !baslangic.isEmpty() && AnahtarKarsilastir(siralama, anahtar, baslangic) < 0) {
            break;
        }
        // The limit itself is included. The rows come sorted by this key, so the first one beyond
        // the limit ends the reading: with the end "D", "Deniz" is kept and "Emre" stops it.
        if (!bitis.isEmpty() && AnahtarKarsilastir(siralama, anahtar, bitis) > 0)
            break;
        satirlar.push_back(std::move(satir));
    }
    return satirlar;
}

bool TcFiltresindenGecer(const QString& tcHucresi, const QString& filtre)
{
    // An empty filter lets every row pass. Otherwise the digits may stand anywhere in the cell:
    // "45" finds "123456".
    const QString f = filtre.trimmed();
    return f.isEmpty() || tcHucresi.contains(f);
}

}  // namespace nuvri
