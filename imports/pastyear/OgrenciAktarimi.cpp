// The student step of the carry-over from an earlier year.
#include "imports/pastyear/OgrenciAktarimi.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "imports/pastyear/AlanKopyasi.h"
#include "imports/pastyear/GecmisYilKaynagi.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace nuvri::gecmisyil {

namespace {

const QString kNumara = QStringLiteral("Ogr_Numarasi");
const QString kKimlik = QStringLiteral("Ogr_Mernis");
const QString kSinif = QStringLiteral("Ogr_Sinif");

// The fields the general group leaves to the other groups (and the three earlier-workplace
// fields that no group writes: the earlier workplaces travel as rows of their own table).
const QSet<QString>& genelGrubunDisindakiler()
{
    static const QSet<QString> alanlar{
        QStringLiteral("OGR_SINIF"),
        QStringLiteral("OGR_CALISTIGI_ISYERININ_ADI"),
        QStringLiteral("OGR_CALISTIGI_ISE_GIRIS_TARIHI"),
        QStringLiteral("OGR_CALISTIGI_ISDEN_AYRILIS_TARIHI"),
        QStringLiteral("OGR_ONCEKI_ISYERI"),
        QStringLiteral("OGR_ONCEKI_ISE_GIRIS_TARIHI"),
        QStringLiteral("OGR_ONCEKI_ISDEN_AYRILIS_TARIHI"),
        QStringLiteral("OGR_KOORDINATOR_OGRETMEN"),
        QStringLiteral("OGR_OGRETMEN_ADI"),
        QStringLiteral("OGR_OGRETMEN_SOYADI"),
        QStringLiteral("OGR_ISLETMEGUNKODU"),
        QStringLiteral("OGR_ALTBOLUM"),
    };
    return alanlar;
}

// The fields each of the groups 3 to 6 writes, with the source's trimmed values.
QStringList grubunAlanlari(OgrenciGrubu grup)
{
    switch (grup) {
    case OgrenciGrubu::Isletme:
        return {QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("ogr_calistigi_ise_giris_tarihi"),
                QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi")};
    case OgrenciGrubu::Ogretmen:
        return {QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Ogr_Ogretmen_Adi"),
                QStringLiteral("Ogr_Ogretmen_Soyadi")};
    case OgrenciGrubu::IsletmeGunleri:
        return {QStringLiteral("Ogr_IsletmeGunKodu")};
    case OgrenciGrubu::GelisimDali:
        return {QStringLiteral("Ogr_AltBolum")};
    default:
        return {};
    }
}

QString metin(const QVariant& deger)
{
    return NullTrim(deger, kirpmadan).toString();
}

// A table of the source that the student step copies rows of, keyed by the student number
// the rows carry; nothing when either year lacks the table.
struct OgrenciSatirlari {
    std::optional<AlanKopyasi> kopya;
    QHash<QString, std::vector<QVariantList>> numarayaGore;

    OgrenciSatirlari(db::Database& kaynak, const QString& tablo, const QString& numaraAlani)
    {
        try {
            kopya.emplace(kaynak, ogrenciDb(), tablo);
        } catch (const db::Error& e) {
            if (e.kind() != db::ErrorKind::NotFound)
                throw;
            return;
        }
        if (!kopya->kaynaktaVar(numaraAlani))
            return;
        for (QVariantList& satir : kopya->kaynakSatirlari()) {
            const QString numara = metin(kopya->deger(satir, numaraAlani));
            numarayaGore[numara].push_back(std::move(satir));
        }
    }

    const std::vector<QVariantList>* satirlar(const QString& numara) const
    {
        const auto it = numarayaGore.constFind(numara);
        return it == numarayaGore.cend() ? nullptr : &*it;
    }
};

class OgrenciAktarici {
public:
    OgrenciAktarici(db::Database& kaynak, const OgrenciAktarimSecenekleri& secenekler)
        : m_hedef(ogrenciDb()), m_s(secenekler), m_ogrenciler(kaynak, m_hedef, QStringLiteral("OgrenciBilgisi")),
          m_numaralar(m_hedef)
    {
        for (const QString& kod : m_s.isaretliSiniflar)
            m_isaretliSiniflar.insert(SinifAnahtari(kod));
        if (m_s.grup(OgrenciGrubu::Isletme))
            m_oncekiIsyerleri.emplace(kaynak, QStringLiteral("Ogrenci_OncekiIsyerleri"),
                                      QStringLiteral("OGRENCI_NUMARASI"));
        if (m_s.grup(OgrenciGrubu::BeceriPuanlari))
            m_puanlar.emplace(kaynak, QStringLiteral("Puanlar"), kNumara);
        // The current year's students by identity number, the first row of each.
        for (const QVariantList& s :
             m_hedef.rows(QStringLiteral("SELECT rowid, Ogr_Mernis FROM OgrenciBilgisi ORDER BY rowid"))) {
            const QString kimlik = NullTrim(s.value(1));
            if (!kimlik.isEmpty() && !m_kimlikler.contains(kimlik))
                m_kimlikler.insert(kimlik, s.value(0).toLongLong());
        }
    }

    OgrenciAktarimSonucu calistir(const IlerlemeBildirimi& ilerleme)
    {
        std::vector<QVariantList> ogrenciler;
        qsizetype kimlikli = 0;
        for (QVariantList& s : m_ogrenciler.kaynakSatirlari()) {
            if (!m_isaretliSiniflar.contains(SinifAnahtari(NullTrim(m_ogrenciler.deger(s, kSinif)))))
                continue;
            if (!NullTrim(m_ogrenciler.deger(s, kKimlik)).isEmpty())
                ++kimlikli;
            ogrenciler.push_back(std::move(s));
        }
        IlerlemeSayaci sayac(ilerleme, kimlikli);
        for (const QVariantList& s : ogrenciler) {
            if (ayrildi(s))
                continue;
            if (NullTrim(m_ogrenciler.deger(s, kKimlik)).isEmpty()) {
                m_sonuc.kimlikNumarasiOlmayanlar << kimliksizOgrenci(s);
                continue;
            }
            ogrenciyiAktar(s);
            sayac.ilerle();
        }
        return m_sonuc;
    }

private:
    bool ayrildi(const QVariantList& s) const
    {
        if (!m_s.ayrilanlarAktarilmasin)
            return false;
        const QString alan = m_s.sgkIsletmeOkul != 0 ? QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI")
                                                     : QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi");
        return AyrilisTarihiVar(NullTrim(m_ogrenciler.deger(s, alan)));
    }

    QString kimliksizOgrenci(const QVariantList& s) const
    {
        QStringList parcalar;
        for (const QString& alan : {kNumara, QStringLiteral("Ogr_Adi"), QStringLiteral("Ogr_Soyadi")}) {
            const QString deger = NullTrim(m_ogrenciler.deger(s, alan));
            if (!deger.isEmpty())
                parcalar << deger;
        }
        const QString sinif = NullTrim(m_ogrenciler.deger(s, kSinif));
        if (!sinif.isEmpty())
            parcalar << QStringLiteral("(%1)").arg(sinif);
        return parcalar.join(QLatin1Char(' '));
    }

    void ogrenciyiAktar(const QVariantList& s)
    {
        const QString kimlik = NullTrim(m_ogrenciler.deger(s, kKimlik));
        const qint64 hedefSatir = m_kimlikler.value(kimlik, -1);
        const bool genel = m_s.grup(OgrenciGrubu::Genel);
        if (!genel && hedefSatir < 0)
            return;

        const QString kaynakNumara = metin(m_ogrenciler.deger(s, kNumara));
        AlanDegerleri yazilacak;
        QString numara;  // the student's number in the current year after this write
        if (genel) {
            yazilacak = m_ogrenciler.degerler(s, genelGrubunDisindakiler());
            numara = kaynakNumara;
            if (m_numaralar.BosOgrenciNumarasiBul(numara, kimlik)) {
                for (auto& [ad, deger] : yazilacak)
                    if (ad.compare(kNumara, Qt::CaseInsensitive) == 0)
                        deger = numara;
                ++m_sonuc.yeniNumaraVerilen;
            }
        } else {
            numara = metin(m_hedef.scalar(QStringLiteral("SELECT Ogr_Numarasi FROM OgrenciBilgisi WHERE rowid = ?"),
                                          {hedefSatir}));
        }

        // A student already in the current year keeps his class unless the class group is
        // ticked; a new one without it starts without a class.
        if (m_s.grup(OgrenciGrubu::Sinif))
            yazilacak.append({kSinif, YeniSinifBul(m_s.siniflar, NullTrim(m_ogrenciler.deger(s, kSinif)))});
        else if (hedefSatir < 0)
            yazilacak.append({kSinif, QString()});

        for (OgrenciGrubu grup : {OgrenciGrubu::Isletme, OgrenciGrubu::Ogretmen, OgrenciGrubu::IsletmeGunleri,
                                  OgrenciGrubu::GelisimDali}) {
            if (!m_s.grup(grup))
                continue;
            for (const QString& alan : grubunAlanlari(grup))
                if (m_ogrenciler.kaynaktaVar(alan))
                    yazilacak.append({alan, NullTrim(m_ogrenciler.deger(s, alan))});
        }
        if (m_oncekiIsyerleri)
            OncekiIsyerleriniAktar(kaynakNumara, numara);
        if (m_puanlar)
            PuanlariAktar(kaynakNumara, numara);

        yazilacak = m_ogrenciler.sigdir(yazilacak);
        if (hedefSatir < 0) {
            m_kimlikler.insert(kimlik, m_ogrenciler.ekle(yazilacak));
            ++m_sonuc.eklenen;
        } else {
            m_ogrenciler.guncelle(hedefSatir, yazilacak);
        }
        ++m_sonuc.yazilan;
    }

    // Copies a source row into the current year under the student's current number; a row
    // the current year refuses is skipped, the rest of the step goes on.
    static void satiriAktar(const AlanKopyasi& kopya, const QVariantList& satir, const QString& numaraAlani,
                            const QString& numara, const QStringList& anahtar, const QVariantList& anahtarDegerleri)
    {
        db::Database& hedef = ogrenciDb();
        try {
            db::Transaction satirIslemi(hedef);
            AlanDegerleri degerler = kopya.degerler(satir, {numaraAlani.toUpper()});
            degerler.append({numaraAlani, numara});
            degerler = kopya.sigdir(degerler);
            const qint64 satirNo = kopya.bul(anahtar, anahtarDegerleri);
            if (satirNo < 0)
                kopya.ekle(degerler);
            else
                kopya.guncelle(satirNo, degerler);
            satirIslemi.commit();
        } catch (const db::Error&) {
        }
    }

    void OncekiIsyerleriniAktar(const QString& kaynakNumara, const QString& numara)
    {
        const std::vector<QVariantList>* satirlar = m_oncekiIsyerleri->satirlar(kaynakNumara);
        if (!satirlar)
            return;
        const AlanKopyasi& kopya = *m_oncekiIsyerleri->kopya;
        const QStringList anahtar{QStringLiteral("TC_KIMLIK_NO"), QStringLiteral("ISLETME_ADI"),
                                  QStringLiteral("ISE_GIRIS_TARIHI")};
        for (const QVariantList& satir : *satirlar) {
            QVariantList anahtarDegerleri;
            for (const QString& alan : anahtar)
                anahtarDegerleri << kopya.deger(satir, alan);
            satiriAktar(kopya, satir, QStringLiteral("OGRENCI_NUMARASI"), numara, anahtar, anahtarDegerleri);
        }
    }

    void PuanlariAktar(const QString& kaynakNumara, const QString& numara)
    {
        const std::vector<QVariantList>* satirlar = m_puanlar->satirlar(kaynakNumara);
        if (!satirlar || satirlar->empty())
            return;
        satiriAktar(*m_puanlar->kopya, satirlar->front(), kNumara, numara, {kNumara}, {numara});
    }

    db::Database& m_hedef;
    const OgrenciAktarimSecenekleri& m_s;
    AlanKopyasi m_ogrenciler;
    OgrenciNumaralari m_numaralar;
    QSet<QString> m_isaretliSiniflar;
    std::optional<OgrenciSatirlari> m_oncekiIsyerleri;
    std::optional<OgrenciSatirlari> m_puanlar;
    QHash<QString, qint64> m_kimlikler;
    OgrenciAktarimSonucu m_sonuc;
};

}  // namespace

const std::array<QString, kOgrenciGrubuSayisi>& OgrenciGrubuBasliklari()
{
    static const std::array<QString, kOgrenciGrubuSayisi> basliklar{
        QStringLiteral("ÖĞRENCİ GENEL BİLGİLERİ"),  QStringLiteral("ÖĞRENCİ SINIF BİLGİSİ"),
        QStringLiteral("ÖĞRENCİ İŞLETME BİLGİSİ"),  QStringLiteral("ÖĞRENCİ ÖĞRETMEN BİLGİSİ"),
        QStringLiteral("ÖĞRENCİ İŞLETME GÜNLERİ"),  QStringLiteral("ÖĞRENCİ GELİŞİM DALI"),
        QStringLiteral("ÖĞRENCİ BECERİ PUANLARI"),
    };
    return basliklar;
}

QString YeniSinifBul(const QList<SinifEslemesi>& siniflar, const QString& eskiKod)
{
    const QString anahtar = SinifAnahtari(eskiKod);
    for (const SinifEslemesi& s : siniflar)
        if (SinifAnahtari(s.eski) == anahtar) {
            const QString yeni = s.yeni.trimmed();
            return yeni.isEmpty() ? eskiKod : yeni;
        }
    return eskiKod;
}

bool AyrilisTarihiVar(const QString& tarih)
{
    const QString noktali = Tarih_Noktala(tarih.trimmed());
    return !noktali.isEmpty() && TarihOku(noktali).isValid();
}

bool OgrenciAktarimSecenekleri::herhangiBirGrup() const
{
    for (bool g : gruplar)
        if (g)
            return true;
    return false;
}

bool OgrenciNumaralari::BosOgrenciNumarasiBul(QString& numara, const QString& kimlikNo)
{
    bool degisti = false;
    while (!m_hedef
                ->scalar(QStringLiteral("SELECT 1 FROM OgrenciBilgisi WHERE Ogr_Numarasi = ? "
                                        "AND TRIM(COALESCE(Ogr_Mernis, '')) <> ? LIMIT 1"),
                         {numara, kimlikNo.trimmed()})
                .isNull()) {
        ++m_sayac;
        numara = QStringLiteral("%1").arg(m_sayac, 10, 10, QLatin1Char(' '));
        degisti = true;
    }
    return degisti;
}

OgrenciAktarimSonucu OGRENCI_BILGILERI_AKTAR(db::Database& kaynak, const OgrenciAktarimSecenekleri& secenekler,
                                             const IlerlemeBildirimi& ilerleme)
{
    OgrenciAktarici aktarici(kaynak, secenekler);
    return aktarici.calistir(ilerleme);
}

}  // namespace nuvri::gecmisyil
