// The student step of the carry-over from an earlier year.
#include "imports/pastyear/OgrenciAktarimi.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "imports/pastyear/AlanKopyasi.h"
#include "imports/pastyear/GecmisYilKaynagi.h"
#include "imports/pastyear/OgrenciYazimi.h"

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
        return {QStringLiteral("ogr_calistigi_isyerinin_adi"),
                QStringLiteral("ogr_calistigi_ise_giris_tarihi"),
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

// The current year refused the row itself, rather than failing as a database.
bool satirReddi(const db::Error& e)
{
    switch (e.kind()) {
    case db::ErrorKind::DuplicateKey:
    case db::ErrorKind::TooLong:
    case db::ErrorKind::Required:
        return true;
    default:
        return false;
    }
}

QString metin(const QVariant& deger)
{
    return NullTrim(deger, kirpmadan).toString();
}

// A table of the source that the student step copies rows of, keyed by the student number
// the rows carry; nothing when either year lacks the table. Its rows are read once as their
// number, the key fields and their row id, and kept as the id and the key fields' values, the
// rows of a number chained in the source's order; a row is copied by its id (TopluKopya, in
// batches, when no value of the source can be refused by the current year; else each on its
// own).
struct OgrenciSatirlari {
    struct Kayit {
        qint64 satir = 0;       // the source row's id
        QVariantList anahtar;   // the key fields' values
        qsizetype sonraki = -1; // the next row of the same number
    };
    struct Uclar {
        qsizetype ilk = -1;
        qsizetype son = -1;
    };

    std::optional<AlanKopyasi> kopya;
    QString numaraAlani;
    QStringList anahtar; // the key fields; empty: the number the row gets
    std::vector<Kayit> kayitlar;
    QHash<QString, Uclar> numarayaGore; // a number's first and last row
    std::optional<TopluKopya> toplu;

    OgrenciSatirlari(db::Database& kaynak, const QString& kaynakSemasi, PartiTablosu& parti,
                     const QString& tablo, QString numara, QStringList anahtarAlanlari)
        : numaraAlani(std::move(numara)), anahtar(std::move(anahtarAlanlari))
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
        const qsizetype anahtarSayisi = anahtar.size();
        kopya->kaynakSatirlariniGez(
            QStringList{numaraAlani} + anahtar, [&](const QVariantList& satir) {
                const qsizetype sira = static_cast<qsizetype>(kayitlar.size());
                kayitlar.push_back({satir.last().toLongLong(), satir.mid(1, anahtarSayisi)});
                Uclar& uclar = numarayaGore[metin(satir.value(0))];
                if (uclar.son >= 0)
                    kayitlar[static_cast<std::size_t>(uclar.son)].sonraki = sira;
                else
                    uclar.ilk = sira;
                uclar.son = sira;
            });
        QStringList alanlar = kopya->alanlar();
        alanlar.removeIf(
            [&](const QString& a) { return a.compare(numaraAlani, Qt::CaseInsensitive) == 0; });
        if (kopya->tanimlarSigar(alanlar, false))
            toplu.emplace(*kopya, parti, kaynakSemasi,
                          anahtar.isEmpty() ? QStringList{numaraAlani} : anahtar, numaraAlani,
                          anahtar.isEmpty() ? TopluKopya::AnahtarKaynagi::EkAlan
                                            : TopluKopya::AnahtarKaynagi::KaynakSatiri);
    }

    // The first row of the number; -1 when there is none.
    qsizetype ilk(const QString& numara) const
    {
        const auto it = numarayaGore.constFind(numara);
        return it == numarayaGore.cend() ? -1 : it->ilk;
    }
    const Kayit& kayit(qsizetype sira) const { return kayitlar[static_cast<std::size_t>(sira)]; }
};

class OgrenciAktarici {
public:
    OgrenciAktarici(db::Database& kaynak, const QString& kaynakSemasi, PartiTablolari& partiler,
                    const OgrenciAktarimSecenekleri& secenekler)
        : m_hedef(ogrenciDb()), m_s(secenekler),
          m_ogrenciler(kaynak, m_hedef, QStringLiteral("OgrenciBilgisi")),
          m_yazici(m_ogrenciler, partiler.ogrenci(), kaynakSemasi, genelAlanlar(),
                   kirpilanAlanlar())
    {
        for (const QString& alan : genelAlanlar())
            m_genelSiralar << m_ogrenciler.sira(alan);
        for (const QString& alan : kirpilanAlanlar())
            m_kirpilanSiralar << m_ogrenciler.sira(alan);
        // When the source year's fields can hold nothing the current year's refuse, the rows
        // are copied without looking at their values, and only the fields the step decides
        // by are read of every student: the number, the identity number, the class and the
        // exit date the leavers' filter looks at (the name only of a student without an
        // identity number, who is listed).
        m_tanimlarSigar = m_ogrenciler.tanimlarSigar(genelAlanlar(), false) &&
                          m_ogrenciler.tanimlarSigar(kirpilanAlanlar(), true);
        m_okunanlar =
            m_tanimlarSigar ? QStringList{kNumara, kKimlik, kSinif} : m_ogrenciler.alanlar();
        if (m_tanimlarSigar && m_s.ayrilanlarAktarilmasin)
            m_okunanlar << ayrilisAlani();
        for (int i = 0; i < m_okunanlar.size(); ++i)
            m_okunanSira.insert(m_okunanlar.at(i).toUpper(), i);
        m_numaraSira = m_okunanSira.value(kNumara.toUpper(), -1);
        m_kimlikSira = m_okunanSira.value(kKimlik.toUpper(), -1);
        m_sinifSira = m_okunanSira.value(kSinif.toUpper(), -1);

        for (const QString& kod : m_s.isaretliSiniflar)
            m_isaretliSiniflar.insert(SinifAnahtari(kod));
        if (m_s.grup(OgrenciGrubu::Isletme))
            m_oncekiIsyerleri.emplace(
                kaynak, kaynakSemasi, partiler.kopya(), QStringLiteral("Ogrenci_OncekiIsyerleri"),
                QStringLiteral("OGRENCI_NUMARASI"),
                QStringList{QStringLiteral("TC_KIMLIK_NO"), QStringLiteral("ISLETME_ADI"),
                            QStringLiteral("ISE_GIRIS_TARIHI")});
        if (m_s.grup(OgrenciGrubu::BeceriPuanlari))
            m_puanlar.emplace(kaynak, kaynakSemasi, partiler.kopya(), QStringLiteral("Puanlar"),
                              kNumara, QStringList{});
        // The current year's students, read once: by identity number the first row of each, the
        // number of every row, and who holds which number.
        for (const QVariantList& s : m_hedef.rows(QStringLiteral(
                 "SELECT rowid, Ogr_Numarasi, Ogr_Mernis FROM OgrenciBilgisi ORDER BY rowid"))) {
            const OgrenciAnahtari satir = s.value(0).toLongLong();
            const QString numara = metin(s.value(1));
            const QString kimlik = NullTrim(s.value(2));
            m_satirNumaralari.insert(satir, numara);
            m_numaralar.aldi(numara, kimlik);
            if (!kimlik.isEmpty() && !m_kimlikler.contains(kimlik))
                m_kimlikler.insert(kimlik, satir);
        }
    }

    OgrenciAktarimSonucu calistir(const IlerlemeBildirimi& ilerleme)
    {
        std::vector<QVariantList> ogrenciler;
        qsizetype kimlikli = 0;
        for (QVariantList& s : m_ogrenciler.kaynakSatirlari(m_okunanlar)) {
            if (!m_isaretliSiniflar.contains(SinifAnahtari(NullTrim(s.value(m_sinifSira)))))
                continue;
            if (!NullTrim(s.value(m_kimlikSira)).isEmpty())
                ++kimlikli;
            ogrenciler.push_back(std::move(s));
        }
        // Each student read adds one row at the most.
        m_kimlikler.reserve(m_kimlikler.size() + static_cast<qsizetype>(ogrenciler.size()));
        m_satirNumaralari.reserve(m_satirNumaralari.size() +
                                  static_cast<qsizetype>(ogrenciler.size()));
        m_numaralar.yerAyir(static_cast<qsizetype>(ogrenciler.size()));
        IlerlemeSayaci sayac(ilerleme, kimlikli);
        for (const QVariantList& s : ogrenciler) {
            if (ayrildi(s))
                continue;
            const QString kimlik = NullTrim(s.value(m_kimlikSira));
            if (kimlik.isEmpty()) {
                m_sonuc.kimlikNumarasiOlmayanlar << kimliksizOgrenci(s);
                continue;
            }
            ogrenciyiAktar(s, kimlik);
            sayac.ilerle();
        }
        for (std::optional<OgrenciSatirlari>* tablo : {&m_oncekiIsyerleri, &m_puanlar})
            if (*tablo)
                partiyiYaz(**tablo);
        m_yazici.yaz();
        return m_sonuc;
    }

private:
    // With the general group, every field but the class and the other groups' (the number is
    // given by the run: it may be a new one).
    QStringList genelAlanlar() const
    {
        QStringList alanlar;
        if (m_s.grup(OgrenciGrubu::Genel))
            for (const QString& alan : m_ogrenciler.alanlar())
                if (!genelGrubunDisindakiler().contains(alan.toUpper()) &&
                    alan.compare(kNumara, Qt::CaseInsensitive) != 0)
                    alanlar << alan;
        return alanlar;
    }

    // The fields of the ticked groups 3 to 6 that the source year has, written trimmed.
    QStringList kirpilanAlanlar() const
    {
        QStringList alanlar;
        for (OgrenciGrubu grup : {OgrenciGrubu::Isletme, OgrenciGrubu::Ogretmen,
                                  OgrenciGrubu::IsletmeGunleri, OgrenciGrubu::GelisimDali})
            if (m_s.grup(grup))
                for (const QString& alan : grubunAlanlari(grup))
                    if (m_ogrenciler.kaynaktaVar(alan))
                        alanlar << alan;
        return alanlar;
    }

    QVariant deger(const QVariantList& s, const QString& alan) const
    {
        // The names asked for are few and asked for every student: each upper-cased once.
        auto it = m_sorulanSira.constFind(alan);
        if (it == m_sorulanSira.cend())
            it = m_sorulanSira.insert(alan, m_okunanSira.value(alan.toUpper(), -1));
        return s.value(*it);
    }

    // The exit date the leavers' filter looks at, by the source's switch.
    QString ayrilisAlani() const
    {
        return m_s.sgkIsletmeOkul != 0 ? QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI")
                                       : QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi");
    }

    bool ayrildi(const QVariantList& s) const
    {
        if (!m_s.ayrilanlarAktarilmasin)
            return false;
        return AyrilisTarihiVar(NullTrim(deger(s, ayrilisAlani())));
    }

    QString kimliksizOgrenci(const QVariantList& s) const
    {
        // Every field of the student: read already, or read now for him.
        const QVariantList satir =
            m_tanimlarSigar ? m_ogrenciler.kaynakSatiri(s.last().toLongLong()) : s;
        QStringList parcalar;
        for (const QString& alan :
             {kNumara, QStringLiteral("Ogr_Adi"), QStringLiteral("Ogr_Soyadi")}) {
            const QString d = NullTrim(m_ogrenciler.deger(satir, alan));
            if (!d.isEmpty())
                parcalar << d;
        }
        const QString sinif = NullTrim(m_ogrenciler.deger(satir, kSinif));
        if (!sinif.isEmpty())
            parcalar << QStringLiteral("(%1)").arg(sinif);
        return parcalar.join(QLatin1Char(' '));
    }

    void ogrenciyiAktar(const QVariantList& s, const QString& kimlik)
    {
        const OgrenciAnahtari hedef = m_kimlikler.value(kimlik, 0);
        const bool genel = m_s.grup(OgrenciGrubu::Genel);
        if (!genel && hedef == 0)
            return;

        const QString kaynakNumara = metin(s.value(m_numaraSira));
        OgrenciYazimi yazim;
        yazim.kaynakSatir = s.last().toLongLong();
        QString numara; // the student's number in the current year after this write
        if (genel) {
            numara = kaynakNumara;
            if (m_numaralar.BosOgrenciNumarasiBul(numara, kimlik))
                ++m_sonuc.yeniNumaraVerilen;
            if (hedef != 0)
                m_numaralar.birakti(m_satirNumaralari.value(hedef), kimlik);
            m_numaralar.aldi(numara, kimlik);
            yazim.numara = numara;
        } else {
            numara = m_satirNumaralari.value(hedef);
        }
        // A student already in the current year keeps his class unless the class group is
        // ticked; a new one without it starts without a class.
        if (m_s.grup(OgrenciGrubu::Sinif))
            yazim.sinif = YeniSinifBul(m_s.siniflar, NullTrim(s.value(m_sinifSira)));
        else if (hedef == 0)
            yazim.sinif = QString();

        // His earlier workplaces and grades first, under the number he has now.
        if (m_oncekiIsyerleri)
            OncekiIsyerleriniAktar(kaynakNumara, numara);
        if (m_puanlar)
            PuanlariAktar(kaynakNumara, numara);

        const OgrenciAnahtari satir = ogrenciyiYaz(s, hedef, yazim);
        m_satirNumaralari.insert(satir, numara);
        if (hedef == 0) {
            m_kimlikler.insert(kimlik, satir);
            ++m_sonuc.eklenen;
        }
        ++m_sonuc.yazilan;
    }

    // Queues the student's row, or writes it at once when a value may be refused; its key.
    OgrenciAnahtari ogrenciyiYaz(const QVariantList& s, OgrenciAnahtari hedef,
                                 const OgrenciYazimi& yazim)
    {
        bool sigar = (!yazim.numara || m_ogrenciler.sigar(kNumara, *yazim.numara)) &&
                     (!yazim.sinif || m_ogrenciler.sigar(kSinif, *yazim.sinif));
        if (!m_tanimlarSigar) {
            sigar = sigar && m_ogrenciler.sigar(s, m_genelSiralar);
            for (qsizetype i = 0; sigar && i < m_kirpilanSiralar.size(); ++i)
                sigar = m_ogrenciler.sigar(m_ogrenciler.alanlar().at(m_kirpilanSiralar.at(i)),
                                           NullTrim(s.value(m_kirpilanSiralar.at(i))));
        }
        if (sigar) {
            if (hedef == 0)
                return m_yazici.ekle(yazim);
            m_yazici.uzerineYaz(hedef, yazim);
            return hedef;
        }
        // The values of every field: read already, or read now for this student.
        const QVariantList degerler =
            m_tanimlarSigar ? m_ogrenciler.kaynakSatiri(yazim.kaynakSatir) : s;
        return m_yazici.hemenYaz(hedef, yazim, degerler);
    }

    // Copies a source row into the current year under the student's current number. The
    // write is one statement, so a row the current year refuses (a key it holds already, a
    // value it cannot take) leaves nothing behind and is skipped; the rest of the step goes
    // on. A failure that ends the step's transaction is not skipped.
    static void satiriAktar(const AlanKopyasi& kopya, const QVariantList& satir,
                            const QString& numaraAlani, const QString& numara,
                            const QStringList& anahtar, const QVariantList& anahtarDegerleri)
    {
        db::Database& hedef = ogrenciDb();
        AlanDegerleri degerler = kopya.degerler(satir, {numaraAlani.toUpper()}, true);
        degerler.append({numaraAlani, numara});
        kopya.sigdir(degerler, degerler.size() - 1);
        const qint64 satirNo = kopya.bul(anahtar, anahtarDegerleri);
        try {
            if (satirNo < 0)
                kopya.ekle(degerler);
            else
                kopya.guncelle(satirNo, degerler);
        } catch (const db::Error& e) {
            if (!satirReddi(e) || hedef.transactionDepth() == 0)
                throw;
        }
    }

    // A row of the table under the number, batched when the table is; a row of its key queued
    // already writes the batch first.
    void satiriKoy(OgrenciSatirlari& t, qint64 kaynakSatir, const QString& numara,
                   const QVariantList& anahtarDegerleri)
    {
        if (!t.toplu) {
            satiriAktar(*t.kopya, t.kopya->kaynakSatiri(kaynakSatir), t.numaraAlani, numara,
                        t.anahtar.isEmpty() ? QStringList{t.numaraAlani} : t.anahtar,
                        anahtarDegerleri);
            return;
        }
        TopluKopya::Satir satir{kaynakSatir, anahtarDegerleri, numara, {}};
        if (t.toplu->yazilmali(satir))
            partiyiYaz(t);
        t.toplu->ekle(std::move(satir));
    }

    // The batch written; when the current year refuses one of its rows, none of it is written and
    // its rows go one by one, each refused row skipped on its own.
    void partiyiYaz(OgrenciSatirlari& t)
    {
        if (!t.toplu)
            return;
        try {
            t.toplu->yaz();
        } catch (const db::Error& e) {
            if (!satirReddi(e) || m_hedef.transactionDepth() == 0)
                throw;
            const QStringList anahtar =
                t.anahtar.isEmpty() ? QStringList{t.numaraAlani} : t.anahtar;
            for (const TopluKopya::Satir& s : t.toplu->bekleyenler())
                satiriAktar(*t.kopya, t.kopya->kaynakSatiri(s.kaynak), t.numaraAlani,
                            s.ek.toString(), anahtar, s.anahtar);
            t.toplu->bosalt();
        }
    }

    void OncekiIsyerleriniAktar(const QString& kaynakNumara, const QString& numara)
    {
        // A row: its three key fields.
        for (qsizetype i = m_oncekiIsyerleri->ilk(kaynakNumara); i >= 0;) {
            const OgrenciSatirlari::Kayit& k = m_oncekiIsyerleri->kayit(i);
            satiriKoy(*m_oncekiIsyerleri, k.satir, numara, k.anahtar);
            i = k.sonraki;
        }
    }

    void PuanlariAktar(const QString& kaynakNumara, const QString& numara)
    {
        const qsizetype ilk = m_puanlar->ilk(kaynakNumara);
        if (ilk < 0)
            return;
        satiriKoy(*m_puanlar, m_puanlar->kayit(ilk).satir, numara, {numara});
    }

    db::Database& m_hedef;
    const OgrenciAktarimSecenekleri& m_s;
    AlanKopyasi m_ogrenciler;
    OgrenciNumaralari m_numaralar;
    OgrenciYazici m_yazici;
    QList<int> m_genelSiralar; // positions of the copied fields in alanlar()
    QList<int> m_kirpilanSiralar;
    bool m_tanimlarSigar = false;
    QStringList m_okunanlar; // the fields read of every source student
    QHash<QString, int> m_okunanSira;
    int m_numaraSira = -1; // positions in a row read of the fields read for every student
    int m_kimlikSira = -1;
    int m_sinifSira = -1;
    mutable QHash<QString, int> m_sorulanSira; // a name as asked for -> its position
    QSet<QString> m_isaretliSiniflar;
    std::optional<OgrenciSatirlari> m_oncekiIsyerleri;
    std::optional<OgrenciSatirlari> m_puanlar;
    QHash<QString, OgrenciAnahtari> m_kimlikler;       // identity number -> the row it matches
    QHash<OgrenciAnahtari, QString> m_satirNumaralari; // row -> its number as the run leaves it
    OgrenciAktarimSonucu m_sonuc;
};

} // namespace

const std::array<QString, kOgrenciGrubuSayisi>& OgrenciGrubuBasliklari()
{
    static const std::array<QString, kOgrenciGrubuSayisi> basliklar{
        QStringLiteral("ÖĞRENCİ GENEL BİLGİLERİ"), QStringLiteral("ÖĞRENCİ SINIF BİLGİSİ"),
        QStringLiteral("ÖĞRENCİ İŞLETME BİLGİSİ"), QStringLiteral("ÖĞRENCİ ÖĞRETMEN BİLGİSİ"),
        QStringLiteral("ÖĞRENCİ İŞLETME GÜNLERİ"), QStringLiteral("ÖĞRENCİ GELİŞİM DALI"),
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

bool OgrenciNumaralari::tutuluyor(const QString& numara, const QString& kimlikNo) const
{
    const auto tutanlar = m_tutanlar.constFind(numara);
    if (tutanlar == m_tutanlar.cend())
        return false;
    for (const QString& kimlik : *tutanlar)
        if (kimlik != kimlikNo)
            return true;
    return false;
}

bool OgrenciNumaralari::BosOgrenciNumarasiBul(QString& numara, const QString& kimlikNo)
{
    bool degisti = false;
    while (tutuluyor(numara, kimlikNo.trimmed())) {
        ++m_sayac;
        numara = QStringLiteral("%1").arg(m_sayac, 10, 10, QLatin1Char(' '));
        degisti = true;
    }
    return degisti;
}

void OgrenciNumaralari::aldi(const QString& numara, const QString& kimlikNo)
{
    m_tutanlar[numara] << kimlikNo.trimmed();
}

void OgrenciNumaralari::birakti(const QString& numara, const QString& kimlikNo)
{
    const auto tutanlar = m_tutanlar.find(numara);
    if (tutanlar != m_tutanlar.end())
        tutanlar->removeOne(kimlikNo.trimmed());
}

OgrenciAktarimSonucu OGRENCI_BILGILERI_AKTAR(db::Database& kaynak, const QString& kaynakSemasi,
                                             PartiTablolari& partiler,
                                             const OgrenciAktarimSecenekleri& secenekler,
                                             const IlerlemeBildirimi& ilerleme)
{
    OgrenciAktarici aktarici(kaynak, kaynakSemasi, partiler, secenekler);
    return aktarici.calistir(ilerleme);
}

} // namespace nuvri::gecmisyil
