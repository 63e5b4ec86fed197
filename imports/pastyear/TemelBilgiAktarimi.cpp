// The base-data steps of the carry-over from an earlier year.
#include "imports/pastyear/TemelBilgiAktarimi.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/pastyear/AlanKopyasi.h"
#include "imports/pastyear/GecmisYilKaynagi.h"

#include <QSet>

#include <cmath>

namespace nuvri::gecmisyil {

namespace {

// Every row of the current year's table is deleted, then every source row added, in the
// source's order, in one statement through the attached source.
void hepsiniDegistir(const AlanKopyasi& kopya, const QString& kaynakSemasi)
{
    db::Database& db = ogrenciDb();
    const QString tablo = sqlAdi(kopya.tablo());
    // The attached source has a table of the same name on this connection; the main. prefix makes
    // sure that the current year's rows are the ones deleted.
    db.execute(QStringLiteral("DELETE FROM main.") + tablo);
    QString alanlar;
    // The same list serves as the target columns and as the selected ones, so the values line up
    // whatever the column order of the two tables is.
    for (const QString& alan : kopya.alanlar()) {
        if (!alanlar.isEmpty())
            alanlar += QStringLiteral(", ");
        alanlar += sqlAdi(alan);
    }
    // With no field in common the rows still come, with their defaults.
    if (alanlar.isEmpty())
        db.execute(
            QStringLiteral("INSERT INTO main.%1 (rowid) SELECT NULL FROM %2.%1 ORDER BY rowid")
                .arg(tablo, kaynakSemasi));
    else
        db.execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1 ORDER BY rowid")
                       .arg(tablo, alanlar, kaynakSemasi));
}

// Each source row overwrites the current row with the same key (the source's values,
// trimmed) or is added; the rows are the key fields' values and the source row's id
// (AlanKopyasi::kaynakSatirlari(anahtar)), written in batches.
void ekleVeyaGuncelle(const AlanKopyasi& kopya, const TemelAktarimOrtami& o,
                      const std::vector<QVariantList>& satirlar, const QStringList& anahtar,
                      IlerlemeSayaci& sayac)
{
    // Checked before the first write, so a source without a key field stops the step with the
    // current table unchanged.
    for (const QString& alan : anahtar)
        if (!kopya.kaynaktaVar(alan))
            throw db::Error(
                db::ErrorKind::NotFound,
                QStringLiteral("Bilgi alınacak yılın \"%1\" tablosunda \"%2\" alanı yok.")
                    .arg(kopya.tablo(), alan));
    // Rows go one of two ways: collected in `toplu` and written together, or, when its bos() is
    // true, looked up and written one by one.
    TopluKopya toplu(kopya, o.partiler.kopya(), o.kaynakSemasi, anahtar);
    for (const QVariantList& satir : satirlar) {
        QVariantList anahtarDegerleri;
        // A row holds the key values in the order of `anahtar` and then the source row id. For
        // Semtler, {"Merkez  ", 12} gives the key "Merkez" and source row 12.
        for (qsizetype i = 0; i < anahtar.size(); ++i)
            anahtarDegerleri << NullTrim(satir.value(i));
        const qint64 kaynakSatir = satir.last().toLongLong();
        if (toplu.bos()) {
            // A negative result means that no current row has this key. Each row is written before
            // the next one is looked up.
            const qint64 satirNo = kopya.bul(anahtar, anahtarDegerleri);
            const QVariantList degerler = kopya.kaynakSatiri(kaynakSatir);
            if (satirNo < 0)
                kopya.ekle(kopya.degerler(degerler));
            else
                kopya.guncelle(satirNo, kopya.degerler(degerler));
        } else {
            TopluKopya::Satir t{kaynakSatir, anahtarDegerleri, {}, {}};
            // Asked before the row joins the batch: when it says so, the rows collected so far are
            // written first and this one starts the next batch.
            if (toplu.yazilmali(t))
                toplu.yaz();
            toplu.ekle(std::move(t));
        }
        sayac.ilerle();
    }
    // Writes what was collected since the last yaz() in the loop; without it those last rows would
    // be lost.
    toplu.yaz();
}

void hepsiniDegistirAdimi(const TemelAktarimOrtami& o, const QString& tablo)
{
    // The whole table is replaced by one statement, so there is nothing to count in between:
    // progress goes from 0 straight to 1.
    IlerlemeSayaci sayac(o.ilerleme, 1);
    hepsiniDegistir(AlanKopyasi(o.kaynak, ogrenciDb(), tablo), o.kaynakSemasi);
    sayac.ilerle();
}

void ekleVeyaGuncelleAdimi(const TemelAktarimOrtami& o, const QString& tablo,
                           const QStringList& anahtar)
{
    const AlanKopyasi kopya(o.kaynak, ogrenciDb(), tablo);
    // Only the key values and row ids are read here, for every row at once, which also gives the
    // total for the progress.
    const std::vector<QVariantList> satirlar = kopya.kaynakSatirlari(anahtar);
    IlerlemeSayaci sayac(o.ilerleme, static_cast<qsizetype>(satirlar.size()));
    ekleVeyaGuncelle(kopya, o, satirlar, anahtar, sayac);
}

// The current table's one row becomes the source's first row; the other current rows go.
// False, with nothing changed, when the source has no row.
bool tekSatiriDegistir(const AlanKopyasi& kopya)
{
    const std::vector<QVariantList> satirlar = kopya.kaynakSatirlari();
    if (satirlar.empty())
        return false;
    db::Database& db = ogrenciDb();
    const QString tablo = sqlAdi(kopya.tablo());
    // The row with the lowest id is the one that stays. Null means that the table is empty, and
    // the source's row is then added.
    const QVariant ilk =
        db.scalar(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid LIMIT 1").arg(tablo));
    if (ilk.isNull()) {
        kopya.ekle(kopya.degerler(satirlar.front()));
        return true;
    }
    // The other rows go before the update, so none of them can clash with the values it brings.
    // The caller's updates without a WHERE rely on just one row being left.
    db.execute(QStringLiteral("DELETE FROM %1 WHERE rowid <> ?").arg(tablo), {ilk});
    kopya.guncelle(ilk.toLongLong(), kopya.degerler(satirlar.front()));
    return true;
}

void SINIF_BILGI_AKTARIMI(const TemelAktarimOrtami& o)
{
    const AlanKopyasi kopya(o.kaynak, ogrenciDb(), QStringLiteral("Siniflar"));
    // Both the ticked codes and the source codes go through SinifAnahtari, so they are compared in
    // the same form.
    QSet<QString> isaretli;
    for (const QString& kod : o.isaretliSiniflar)
        isaretli.insert(SinifAnahtari(kod));
    const QStringList anahtar{QStringLiteral("Sinif_Kodu")};
    std::vector<QVariantList> satirlar;
    // Source classes that are not ticked are left out here; a current class with such a code is
    // neither changed nor deleted. The row id moves along as the last value, where
    // ekleVeyaGuncelle expects it.
    for (QVariantList& satir : kopya.kaynakSatirlari(anahtar))
        if (isaretli.contains(SinifAnahtari(NullTrim(satir.value(0)))))
            satirlar.push_back(std::move(satir));
    IlerlemeSayaci sayac(o.ilerleme, static_cast<qsizetype>(satirlar.size()));
    ekleVeyaGuncelle(kopya, o, satirlar, anahtar, sayac);
}

void OGRETMEN_ISLETMELERI_AKTARIMI(const TemelAktarimOrtami& o)
{
    // Both plans first: a source without the weekly hours changes no duty row either.
    const AlanKopyasi gorevler(o.kaynak, ogrenciDb(), QStringLiteral("Koord_GorevGiris_Cizelgesi"));
    const AlanKopyasi haftalik(o.kaynak, ogrenciDb(), QStringLiteral("OgretmenHaftalikZaman"));
    const QStringList anahtar{QStringLiteral("KG_Adi"), QStringLiteral("KG_Soyadi"),
                              QStringLiteral("KG_Isletme_Adi")};
    const std::vector<QVariantList> gorevSatirlari = gorevler.kaynakSatirlari(anahtar);
    // One bar for both tables; the weekly hours are the last step of it.
    IlerlemeSayaci sayac(o.ilerleme, static_cast<qsizetype>(gorevSatirlari.size()) + 1);
    // With 4 duty rows the total is 5: the duties bring the progress to 0.8 and the weekly hours
    // to 1.
    ekleVeyaGuncelle(gorevler, o, gorevSatirlari, anahtar, sayac);
    hepsiniDegistir(haftalik, o.kaynakSemasi);
    sayac.ilerle();
}

} // namespace

// Only a pointer to the callback is kept, so the callback must outlive the counter.
IlerlemeSayaci::IlerlemeSayaci(const IlerlemeBildirimi& bildirim, qsizetype toplam)
    : m_bildirim(&bildirim), m_toplam(toplam)
{
    bildir(0);
}

void IlerlemeSayaci::ilerle()
{
    ++m_yapilan;
    // A total of 0 counts as finished at the first step instead of dividing by zero, and steps
    // beyond the total stay at 1.
    bildir(m_toplam > 0 ? std::min(1.0, double(m_yapilan) / double(m_toplam)) : 1.0);
}

void IlerlemeSayaci::bildir(double oran)
{
    // The callback runs only when the whole percentage changes. Of 1000 rows, the first 9 stay at
    // 0 percent and the tenth reports 1. What it receives is the ratio from 0 to 1, not the
    // percentage.
    const int yuzde = static_cast<int>(std::floor(oran * 100.0));
    if (yuzde == m_sonYuzde || !*m_bildirim)
        return;
    m_sonYuzde = yuzde;
    (*m_bildirim)(oran);
}

// The order is tied to TemelAdimiCalistir: the entry at index i is the step run by case i + 1, so
// a step added or moved here must be added or moved there too.
const std::array<TemelAdim, kTemelAdimSayisi>& TemelAdimlar()
{
    static const std::array<TemelAdim, kTemelAdimSayisi> adimlar{{
        {QStringLiteral("SABİT BİLGİLER"), QStringLiteral("SABIT_BILGI_AKTARIMI")},
        {QStringLiteral("SINIF BİLGİLERİ"), QStringLiteral("SINIF_BILGI_AKTARIMI")},
        {QStringLiteral("ALAN BİLGİLERİ"), QStringLiteral("ALAN_BILGI_AKTARIMI")},
        {QStringLiteral("DAL BİLGİLERİ"), QStringLiteral("DAL_BILGI_AKTARIMI")},
        {QStringLiteral("ALAN DALLARI"), QStringLiteral("ALAN_DAL_BILGI_AKTARIMI")},
        {QStringLiteral("GELİŞİM TABLOSU"), QStringLiteral("GELISIM_TABLOSU_AKTARIMI")},
        {QStringLiteral("SEMT BİLGİLERİ"), QStringLiteral("SEMT_BILGI_AKTARIMI")},
        {QStringLiteral("İŞLETME BİLGİLERİ"), QStringLiteral("ISLETME_BILGI_AKTARIMI")},
        {QStringLiteral("ÖĞRETMEN BİLGİLERİ"), QStringLiteral("OGRETMEN_BILGI_AKTARIMI")},
        {QStringLiteral("ÖĞRETMEN İŞLETMELERİ VE GÜNLERİ"),
         QStringLiteral("OGRETMEN_ISLETMELERI_AKTARIMI")},
        {QStringLiteral("ÇALIŞMA TAKVİMİ"), QStringLiteral("CALISMA_TAKVIMI_AKTARIMI")},
        {QStringLiteral("EOKUL SINIF ARA TABLOSU"), QStringLiteral("EOKUL_SINIF_AKTARIMI")},
        {QStringLiteral("EOKUL ÖĞRENCİ ARA TABLOSU"), QStringLiteral("EOKUL_OGRENCI_AKTARIMI")},
    }};
    return adimlar;
}

void SABIT_BILGI_AKTARIMI(const TemelAktarimOrtami& o)
{
    db::Database& db = ogrenciDb();
    const AlanKopyasi ayarlar(o.kaynak, db, QStringLiteral("SABIT_BILGILER"));
    const AlanKopyasi basliklar(o.kaynak, db, QStringLiteral("BaslikOnay"));
    // Three steps: the settings row, the headings row and the minimum wage tables.
    IlerlemeSayaci sayac(o.ilerleme, 3);
    const OturumBilgisi& oturumu = oturum();
    // A school number that is not a whole number becomes 0.
    const int okulNo = oturumu.gOkulNo.trimmed().toInt();

    // The copied row carries the source's school code, so the session's own is put back over it.
    // When the source has no settings row, the current one keeps its code and its term dates.
    if (tekSatiriDegistir(ayarlar)) {
        db.execute(QStringLiteral("UPDATE SABIT_BILGILER SET SB_Okul_Kodu = ?"), {okulNo});
        // The term dates of another year are typed again for the new one.
        if (oturumu.gDersYili.trimmed() != o.kaynakDersYili.trimmed())
            db.execute(QStringLiteral("UPDATE SABIT_BILGILER SET SB_Donem_Baslama_Tarihi = '', "
                                      "SB_Donem_Bitis_Tarihi = ''"));
    }
    sayac.ilerle();

    // The headings row gets the same treatment: the school number and name of the session replace
    // those that came with the source.
    if (tekSatiriDegistir(basliklar))
        db.execute(QStringLiteral("UPDATE BaslikOnay SET OkulKodu = ?, Baslik3 = ?"),
                   {okulNo, oturumu.gOkulAdi});
    sayac.ilerle();

    // Both writers read the registration kind of the settings row copied above.
    AsgariUcretTablosuOlustur(9);
    AsgariUcretTutarlariYaz();
    AsgariUcretDevletKatkisiYaz();
    sayac.ilerle();

    SabitBilgileriYukle();
    // The third step brought the progress to 1; this sets it back to 0.
    sayac.bildir(0);
}

// Counts from 1, while TemelAdimlar() counts from 0. The steps that replace a whole table lose the
// current year's own rows; those that work by key keep each row whose key the source does not
// have.
void TemelAdimiCalistir(int satir, const TemelAktarimOrtami& o)
{
    switch (satir) {
    case 1:
        return SABIT_BILGI_AKTARIMI(o);
    case 2:
        return SINIF_BILGI_AKTARIMI(o);
    case 3:
        return hepsiniDegistirAdimi(o, QStringLiteral("Alanlar"));
    case 4:
        return hepsiniDegistirAdimi(o, QStringLiteral("Dallar"));
    case 5:
        return hepsiniDegistirAdimi(o, QStringLiteral("Alan_Dallari"));
    case 6:
        return hepsiniDegistirAdimi(o, QStringLiteral("Gelisim_Tablosu"));
    case 7:
        return ekleVeyaGuncelleAdimi(o, QStringLiteral("Semtler"), {QStringLiteral("Semt_Adi")});
    case 8:
        return ekleVeyaGuncelleAdimi(o, QStringLiteral("isletme_Bilgisi"),
                                     {QStringLiteral("K_Adi")});
    // Teachers are matched by name and surname together, so two with the same surname stay
    // separate rows.
    case 9:
        return ekleVeyaGuncelleAdimi(
            o, QStringLiteral("KoordinatorBilgisi"),
            {QStringLiteral("KO_Ogretmen_Adi"), QStringLiteral("KO_Ogretmen_Soyadi")});
    case 10:
        return OGRETMEN_ISLETMELERI_AKTARIMI(o);
    case 11:
        return hepsiniDegistirAdimi(o, QStringLiteral("Sb_Takvim"));
    case 12:
        return hepsiniDegistirAdimi(o, QStringLiteral("EOkulSinif"));
    case 13:
        return hepsiniDegistirAdimi(o, QStringLiteral("EOkulOgrenci"));
    // A number outside 1 to 13 is a caller's mistake and throws before anything is written.
    default:
        throw db::Error(db::ErrorKind::Misuse, QStringLiteral("Aktarım adımı %1 yok.").arg(satir));
    }
}

} // namespace nuvri::gecmisyil
