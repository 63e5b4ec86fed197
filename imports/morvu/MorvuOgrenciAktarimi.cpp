/*
 * Turns decoded Morvu rows into grid rows for a window and into student records for the year's
 * database. Both paths read through MorvuKaynagi::ogrenciler and share small field readers that
 * differ in how they treat Null and blanks. The listing marks known students against a number set
 * the caller fills beforehand with YilinNumaralari. The transfer maps a row with
 * MorvuOgrenciAlanlari, hands it to the student writer inside one transaction and copies the
 * photos once that is committed. The field and branch definitions are filled separately, in
 * transactions of their own.
 */
#include "imports/morvu/MorvuOgrenciAktarimi.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "students/records/OgrenciFoto.h"
#include "students/records/OgrenciYazici.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>

namespace nuvri::morvu {

namespace {

// A Morvu field kept as it stands (Null stays Null).
QVariant oldugu(const MorvuSatiri& s, const char* alan)
{
    // A column the row does not have also comes back as Null.
    return s.deger(QLatin1String(alan));
}

// Null, a missing column and a blank text all become "", so a caller that must keep Null apart
// uses oldugu instead.
QString kirpik(const MorvuSatiri& s, const char* alan)
{
    return s.metin(QLatin1String(alan));
}

// The untrimmed text of a field ("" for Null).
QString ham(const MorvuSatiri& s, const char* alan)
{
    // Leading spaces are kept so that the fixed-position cuts of the addresses count from the
    // first stored character.
    const QVariant v = s.deger(QLatin1String(alan));
    return v.isNull() ? QString() : v.toString();
}

// Brings a date to the text form MorvuTarihi reads, whether the field arrived as a date value or
// as text: 5 March 2008 becomes "20080305". An invalid date value gives "", which MorvuTarihi
// turns into the empty text.
QString tarihMetni(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v.toDate().toString(QStringLiteral("yyyyMMdd"));
    return NullTrim(v);
}

// For the grid: "20080305" becomes "05032008" in MorvuTarihi and is then cut into "05.03.2008".
// The empty text is passed on by itself, otherwise a student without a date would show "..".
QString noktaliTarih(const QVariant& v)
{
    const QString t = MorvuTarihi(tarihMetni(v));
    return t.isEmpty() ? QString() : t.left(2) + u'.' + t.mid(2, 2) + u'.' + t.mid(4);
}

// Table and column names cannot be bound as parameters, so they are placed into the SQL text and
// must be constants of the code. The value, which comes from Morvu, is bound.
bool tanimVar(db::Database& yil, const QString& tablo, const QString& alan, const QString& deger)
{
    return yil.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(tablo, alan),
                      {deger})
               .toInt() > 0;
}

// Gathers the distinct values of a Morvu field first and inserts the unknown ones afterwards. All
// reading of Morvu ends before the transaction begins, so a read error leaves the definitions
// untouched.
int tanimlariEkle(db::Database& yil, MorvuKaynagi& kaynak, const char* kaynakAlani,
                  const QString& tablo, const QString& alan)
{
    // A year database without this column gets nothing added, and this is not reported as an
    // error.
    if (!yil.fieldExists(tablo, alan))
        return 0;
    QStringList degerler;
    for (const MorvuSatiri& s : kaynak.ogrenciler({})) {
        const QString d = kirpik(s, kaynakAlani);
        // The first spelling met wins: "Makine" followed by "MAKINE" yields one definition,
        // "Makine".
        if (!d.isEmpty() && !degerler.contains(d, Qt::CaseInsensitive))
            degerler << d;
    }
    int eklenen = 0;
    db::Transaction islem(yil);
    for (const QString& d : degerler) {
        if (tanimVar(yil, tablo, alan, d))
            continue;
        yil.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tablo, alan), {d});
        ++eklenen;
    }
    islem.commit();
    return eklenen;
}

} // namespace

// The set is a snapshot, so students written later are not in it until it is read again. Its
// entries carry no padding, which is why the listing trims its own right-aligned number before
// looking it up.
QSet<QString> YilinNumaralari(db::Database& yil)
{
    QSet<QString> numaralar;
    for (const QVariantList& r :
         yil.rows(QStringLiteral("SELECT trim(Ogr_Numarasi) FROM OgrenciBilgisi")))
        numaralar.insert(NullTrim(r.value(0)));
    return numaralar;
}

QString MorvuTarihi(const QString& yyyymmdd)
{
    const QString t = yyyymmdd.trimmed();
    // Text with separators, such as "2008-03-05" with its 10 characters, is refused here. Beyond
    // the length and the digits nothing is checked, so the result need not be a calendar date.
    if (t.size() != 8)
        return QString();
    for (const QChar c : t)
        if (!c.isDigit())
            return QString();
    // For "20080305" the pieces are "05", "03" and "2008", giving "05032008".
    return t.mid(6, 2) + t.mid(4, 2) + t.left(4);
}

std::vector<MorvuOgrenciSatiri> MorvuOgrencileriniListele(MorvuKaynagi& kaynak,
                                                          const MorvuSuzgeci& suzgec,
                                                          const QSet<QString>& yilinNumaralari,
                                                          bool sadeceYeni,
                                                          const MorvuOgrenciIlerlemesi& ilerleme)
{
    std::vector<MorvuOgrenciSatiri> sonuc;
    const std::vector<MorvuSatiri> satirlar = kaynak.ogrenciler(suzgec);
    int sira = 0;
    for (const MorvuSatiri& s : satirlar) {
        // The position is counted before known students are skipped, so it reaches the total even
        // when sadeceYeni leaves rows out.
        if (ilerleme)
            ilerleme(++sira, int(satirlar.size()));
        MorvuOgrenciSatiri r;
        // Number 42 becomes eight spaces and "42" for the grid, while the lookup below uses plain
        // "42".
        r.numara = MorvuNumarasi(s.numara());
        r.mevcut = yilinNumaralari.contains(r.numara.trimmed());
        if (r.mevcut && sadeceYeni)
            continue;
        r.tcKimlikNo = kirpik(s, "Ogr_MernisNo");
        r.adi = kirpik(s, "Ogr_Adi");
        r.soyadi = kirpik(s, "ogr_soyadi");
        r.cinsiyet = kirpik(s, "ogr_nufus_cinsiyet");
        r.dogumTarihi = noktaliTarih(oldugu(s, "ogr_nufus_dogum_tarih"));
        r.sinif = kirpik(s, "ogr_sinif");
        const QString bolum = kirpik(s, "ogr_bolumu");
        const QString dal = kirpik(s, "ogr_dali");
        // Without a field the branch stands alone, so the text does not begin with a separator.
        r.alanDali = bolum.isEmpty() ? dal : bolum + QStringLiteral(" / ") + dal;
        sonuc.push_back(r);
    }
    return sonuc;
}

// Pairs each target column with its converted value. Most texts are trimmed, values taken with
// oldugu keep their type and Null, and texts with a length limit are cut to the size given here.
std::vector<std::pair<QString, QVariant>> MorvuOgrenciAlanlari(const MorvuSatiri& s)
{
    // One date feeds two target columns, in the form without dots; an unreadable date empties
    // both.
    const QString dogum = MorvuTarihi(tarihMetni(oldugu(s, "ogr_nufus_dogum_tarih")));
    // Cut into pieces of 30 by position: of 70 characters, the first 30 go to Ogr_Adresi2, the
    // next 30 to ogr_adresi1, and the last 10 are dropped.
    const QString adres = ham(s, "ogr_adres");
    // Cut into pieces of 40, each trimmed only after the cut, so that spaces at the cut do not
    // shift the second piece.
    const QString veliAdres = ham(s, "ogr_veli_ev_adresi");
    // Feeds two columns, the letter itself and a code: "K" is written as "K" and "2", while any
    // other value, blank included, gets the code "1".
    const QString cinsiyet = kirpik(s, "ogr_nufus_cinsiyet");
    auto k = [&](const char* alan) { return QVariant(kirpik(s, alan)); };
    // The coded columns have a default for unexpected or blank input: the marital state is "1"
    // only for "E" and otherwise "2", and the nationality is "1" only when its first three letters
    // in Turkish upper case are "SUR", otherwise "0".
    return {
        {QStringLiteral("Ogr_Adi"), k("Ogr_Adi")},
        {QStringLiteral("Ogr_Soyadi"), k("ogr_soyadi")},
        {QStringLiteral("ogr_cinsiyeti"), cinsiyet.left(1)},
        {QStringLiteral("Ogr_Mernis"), k("Ogr_MernisNo")},
        {QStringLiteral("Ogr_Sinif"), k("ogr_sinif")},
        {QStringLiteral("Ogr_Dali"), k("ogr_dali")},
        {QStringLiteral("ogr_nufus_dogum_tarihi"), dogum},
        {QStringLiteral("ogr_dogum_tarihi"), dogum},
        // The first part of the address goes to the second line, as the program always did.
        {QStringLiteral("Ogr_Adresi2"), adres.left(30)},
        {QStringLiteral("ogr_adresi1"), adres.mid(30, 30)},
        {QStringLiteral("Ogr_Semt"), k("ogr_semt")},
        {QStringLiteral("ogr_ili"), k("ogr_il")},
        {QStringLiteral("Ogr_Veli_Adi"), k("ogr_veli_adi")},
        {QStringLiteral("Ogr_Veli_Adresi1"), veliAdres.left(40).trimmed()},
        {QStringLiteral("Ogr_Veli_Adresi2"), veliAdres.mid(40, 40).trimmed()},
        {QStringLiteral("Ogr_Veli_Yakinlik"), oldugu(s, "ogr_veli_yakinlik")},
        {QStringLiteral("Ogr_Veli_Ev_Tel"), ham(s, "ogr_veli_ev_telefon").left(15)},
        {QStringLiteral("Ogr_Veli_is_tel"), ham(s, "ogr_veli_is_telefon").left(15)},
        {QStringLiteral("ogr_mezun_oldugu_okul"), kirpik(s, "ogr_mezun_okul").left(50).trimmed()},
        {QStringLiteral("ogr_nufus_baba_adi"), k("ogr_nufus_baba_adi")},
        {QStringLiteral("ogr_nufus_ana_adi"), k("ogr_nufus_ana_adi")},
        {QStringLiteral("ogr_nufus_dogum_yeri"), k("ogr_nufus_dogum_yeri")},
        {QStringLiteral("ogr_nufus_cinsiyeti"),
         cinsiyet == QLatin1String("K") ? QStringLiteral("2") : QStringLiteral("1")},
        {QStringLiteral("ogr_nufus_medeni_hali"),
         kirpik(s, "ogr_nufus_medeni_hali") == QLatin1String("E") ? QStringLiteral("1")
                                                                  : QStringLiteral("2")},
        {QStringLiteral("ogr_nufus_kangrubu"), oldugu(s, "ogr_nufus_kan_grubu")},
        {QStringLiteral("ogr_nufus_uyrugu"),
         TurkceBuyukHarf(kirpik(s, "ogr_nufus_uyrugu").left(3)) == QLatin1String("SUR")
             ? QStringLiteral("1")
             : QStringLiteral("0")},
        {QStringLiteral("ogr_nufus_ili"), k("ogr_nufus_ili")},
        {QStringLiteral("ogr_nufus_ilcesi"), k("ogr_nufus_ilce")},
        {QStringLiteral("ogr_nufus_mahalle_koy"), k("ogr_nufus_mahalle_koy")},
        {QStringLiteral("ogr_nufus_cuzdanseri_no"), k("ogr_nufus_cuzdan_seri_no")},
        {QStringLiteral("ogr_nufus_cilt_no"), k("ogr_nufus_cilt")},
        {QStringLiteral("ogr_nufus_sayfa"), k("ogr_nufus_aile_sira_no")},
        {QStringLiteral("ogr_nufus_hane"), k("ogr_nufus_sira_no")},
        {QStringLiteral("ogr_nufus_verildigi_nufus"), k("ogr_nufus_verildigi_nufus")},
        {QStringLiteral("Ogr_Nufus_Kayit_No"), k("ogr_nufus_kayit_no")},
        {QStringLiteral("ogr_nufus_verilis_nedeni"), k("ogr_nufus_verilis_nedeni")},
        {QStringLiteral("ogr_nufus_verilis_tarihi"),
         MorvuTarihi(tarihMetni(oldugu(s, "ogr_nufus_veris_tarihi")))},
        {QStringLiteral("Ogr_Nufus_Dini"), k("ogr_nufus_dini")},
        {QStringLiteral("Ogr_Veli_Soyadi"), k("Ogr_Veli_Soyadi")},
        {QStringLiteral("Ogr_Baba_Soyadi"), k("Ogr_Baba_Soyadi")},
        {QStringLiteral("Ogr_Anne_Soyadi"), k("Ogr_Anne_Soyadi")},
        {QStringLiteral("Ogr_Telefon"), kirpik(s, "Ogr_Telefon").left(15)},
        {QStringLiteral("Ogr_VeliEmail"), k("Ogr_Veli_Email")},
    };
}

bool FotografAdiGecerli(const QString& tcKimlikNo)
{
    return TcKimlikNoBicimindeMi(tcKimlikNo);
}

MorvuAktarimSonucu MorvuOgrencileriniAktar(db::Database& yil, MorvuKaynagi& kaynak,
                                           const QStringList& isaretliNumaralar,
                                           const MorvuFotografAyari& fotograf,
                                           const MorvuOgrenciIlerlemesi& ilerleme)
{
    MorvuAktarimSonucu sonuc;
    // A student is found by his number: the one stored is updated, a new one added.
    OgrenciYazici yazici(yil, {.bulma = OgrenciBulma::Numara,
                               .kayitli = KayitliOgrenci::Guncellenir,
                               .doluNumara = DoluNumara::IkinciSatir,
                               .numara = NumaraBicimi::Yazildigi,
                               .fotografKlasoru = fotograf.hedefKlasor});
    // Copies are collected during the loop and carried out later, because files cannot be rolled
    // back with the transaction.
    std::vector<FotografKopyasi> kopyalar;

    // Morvu's students by number, the first row of a number as a lookup would find it.
    const std::vector<MorvuSatiri> morvu = kaynak.ogrenciler({});
    // The hash points into the vector above, which must therefore stay unchanged and alive until
    // the loop is done.
    QHash<qint64, const MorvuSatiri*> morvuNo;
    for (const MorvuSatiri& m : morvu)
        if (!morvuNo.contains(m.numara()))
            morvuNo.insert(m.numara(), &m);

    db::Transaction islem(yil);
    int sira = 0;
    for (const QString& isaretli : isaretliNumaralar) {
        // The callback may throw to stop the run. The commit is then never reached, so the
        // students written so far are not kept.
        if (ilerleme)
            ilerleme(++sira, int(isaretliNumaralar.size()));
        bool sayiMi = false;
        // The grid's number is padded, so it is trimmed before conversion. Text that is not a
        // number counts as passed over, like a number Morvu does not hold.
        const qint64 no = isaretli.trimmed().toLongLong(&sayiMi);
        const MorvuSatiri* s = sayiMi ? morvuNo.value(no) : nullptr;
        if (!s) {
            ++sonuc.gecilen;
            continue;
        }
        YazilacakOgrenci ogrenci;
        // The number is built again from its value, so the stored form does not depend on how the
        // ticked text was padded.
        ogrenci.numara = MorvuNumarasi(no);
        ogrenci.tcKimlikNo = kirpik(*s, "Ogr_MernisNo");
        ogrenci.sutunlar = MorvuOgrenciAlanlari(*s);
        // A class the year lacks is added with its level.
        ogrenci.sinif = EksikSinif{kirpik(*s, "ogr_sinif"), kirpik(*s, "Ogr_Seviye"), std::nullopt};
        if (fotograf.aktar) {
            const QString kaynakResim =
                MorvuFotografi(fotograf.morvuKlasoru, fotograf.okulKodu, fotograf.dersYili, no);
            if (!kaynakResim.isEmpty()) {
                // Morvu's photo is either a .JPG or a .BMP, so what is not the first is taken as
                // the second; the target extension is written in a fixed letter case.
                const bool jpg = kaynakResim.endsWith(QStringLiteral(".JPG"), Qt::CaseInsensitive);
                ogrenci.fotograflar.push_back(
                    {kaynakResim, jpg ? QStringLiteral(".jpg") : QStringLiteral(".BMP")});
            }
        }
        const OgrenciYazimSonucu yazim = yazici.yaz(ogrenci);
        ++sonuc.aktarilan;
        // Other photo states queue nothing, but the student still counts as transferred.
        if (yazim.fotografDurumu == FotografDurumu::Hazir)
            kopyalar.push_back(yazim.fotograf);
    }
    islem.commit();

    // The photos after the commit: a transfer that failed copies none.
    for (const FotografKopyasi& k : kopyalar)
        if (!FotografiKopyala(k, sonuc.fotograf))
            sonuc.fotografHatalari << QFileInfo(k.hedef).fileName();
    return sonuc;
}

// This and the branch version below each read the source again and commit separately, so a failure
// in one does not undo the other.
int MorvuAlanlariniEkle(db::Database& yil, MorvuKaynagi& kaynak)
{
    return tanimlariEkle(yil, kaynak, "ogr_bolumu", QStringLiteral("Alanlar"),
                         QStringLiteral("Alan_Adi"));
}

int MorvuDallariniEkle(db::Database& yil, MorvuKaynagi& kaynak)
{
    return tanimlariEkle(yil, kaynak, "ogr_dali", QStringLiteral("Dallar"),
                         QStringLiteral("Dal_Adi"));
}

} // namespace nuvri::morvu
