// The one writer of student rows.
#include "students/records/OgrenciYazici.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "students/records/OgrenciFoto.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace nuvri {

namespace {

// Turns one student into one inserted or updated row of OgrenciBilgisi. yaz derives the key, looks
// for the stored row, applies the refusal options, writes the row and a lacking class, and
// commits. After the commit it brings the identity index up to date and chooses a photo, which
// FotografiKopyala copies in a separate call. The writer carries the table's columns, the identity
// index and two prepared statement texts from one student to the next, so it belongs to a single
// year database.
const QString kNumaraSutunu = QStringLiteral("Ogr_Numarasi");

// The first row (by rowid) the condition finds.
std::optional<qint64> ilkSatir(db::Database& yil, const QString& kosul,
                               const QVariantList& parametreler)
{
    // min() returns a row even when nothing matches, holding Null, so Null means "not found" here.
    // The condition becomes part of the SQL text; values belong in the parameters, in the order of
    // its question marks.
    const QVariant no = yil.scalar(
        QStringLiteral("SELECT min(rowid) FROM OgrenciBilgisi WHERE ") + kosul, parametreler);
    if (!no.isValid() || no.isNull())
        return std::nullopt;
    return no.toLongLong();
}

// The number as the program stores it, or trimmed as an older import may have left it; both
// forms are looked up through the number's index.
const QString kNumaraKosulu = QStringLiteral("Ogr_Numarasi IN (?, ?)");

const QString kKimlikSutunu = QStringLiteral("Ogr_Mernis");

// The student's names, stored with their letters composed (BilesikHarfler): a name pasted from
// a web page or a PDF, or read from another system's file, as "S" and a combining cedilla is
// stored as the "Ş" the declaration files and the sorting know.
bool adSutunu(const QString& kucuk)
{
    return kucuk == u"ogr_adi" || kucuk == u"ogr_soyadi" || kucuk == u"ogr_ilk_soyadi";
}

QVariant bilesikAd(const QVariant& deger)
{
    // Null and values that are not text pass through with their type unchanged; only text has
    // letters to compose.
    if (deger.typeId() != QMetaType::QString)
        return deger;
    const QString ad = deger.toString();
    const QString bilesik = BilesikHarfler(ad);
    return bilesik == ad ? deger : QVariant(bilesik);
}

} // namespace

bool KimlikDizini::tutulur(const QString& kimlik)
{
    // all_of is true for empty text, hence the separate test. The comparison with '0' to '9'
    // leaves out the digits of other scripts, which QChar::isDigit would accept.
    return !kimlik.isEmpty() && std::all_of(kimlik.cbegin(), kimlik.cend(),
                                            [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void KimlikDizini::oku(db::Database& yil)
{
    m_satirlar.clear();
    m_kimlikler.clear();
    // Each row goes through yazildi, so reading and later writes follow the same rules about which
    // numbers are kept.
    for (const QVariantList& r :
         yil.rows(QStringLiteral("SELECT rowid, Ogr_Mernis FROM OgrenciBilgisi ORDER BY rowid")))
        yazildi(r.value(0).toLongLong(), r.value(1));
    // Set last: if the query throws, the index still counts as unread and the next look-up reads
    // it again.
    m_okundu = true;
}

std::optional<qint64> KimlikDizini::ilk(const QString& kimlik) const
{
    const auto it = m_satirlar.constFind(kimlik);
    // A number whose last row moved to another number keeps an empty list in the hash, so finding
    // the key is not enough.
    if (it == m_satirlar.cend() || it->empty())
        return std::nullopt;
    return it->front();
}

void KimlikDizini::yazildi(qint64 satir, const QVariant& kimlik)
{
    // The row's earlier number is taken out first. This keeps the two hashes in step, and a row
    // written twice with the same number is listed once.
    if (const auto eski = m_kimlikler.constFind(satir); eski != m_kimlikler.cend()) {
        std::vector<qint64>& satirlar = m_satirlar[*eski];
        satirlar.erase(std::remove(satirlar.begin(), satirlar.end(), satir), satirlar.end());
        m_kimlikler.erase(eski);
    }
    const QString metin = kimlik.isNull() ? QString() : kimlik.toString();
    if (!tutulur(metin))
        return;
    std::vector<qint64>& satirlar = m_satirlar[metin];
    // Inserting in sorted position keeps the lowest rowid in front, which ilk returns: row 7 added
    // to 5 and 9 gives 5, 7, 9.
    satirlar.insert(std::lower_bound(satirlar.begin(), satirlar.end(), satir), satir);
    m_kimlikler.insert(satir, metin);
}

// If the table's definition cannot be had, m_sutunlar stays empty and satiriYaz lets every column
// through instead of dropping them all.
OgrenciYazici::OgrenciYazici(db::Database& yil, OgrenciYazimAyari ayar)
    : m_yil(yil), m_ayar(std::move(ayar))
{
    // Only the columns the table has are written: a year of an older layout lacks some.
    if (const std::optional<db::TableDef> tablo = yil.table(QStringLiteral("OgrenciBilgisi")))
        for (const db::FieldDef& f : tablo->fields)
            m_sutunlar.insert(f.name.toLower());
}

QString OgrenciYazici::anahtar(const QString& numara) const
{
    const QString t = numara.trimmed();
    return AnahtarNumara(m_ayar.numara == NumaraBicimi::Sayi ? SayiOlarakNumara(t) : t);
}

std::optional<qint64> OgrenciYazici::kayitliSatir(const YazilacakOgrenci& o)
{
    return bul(o, anahtar(o.numara));
}

std::optional<qint64> OgrenciYazici::bul(const YazilacakOgrenci& o, const QString& anahtar)
{
    // Fills the two question marks of kNumaraKosulu: for 0123 the padded key "      0123" and the
    // plain "0123".
    const QVariantList numara{anahtar, anahtar.trimmed()};
    switch (m_ayar.bulma) {
    case OgrenciBulma::NumaraVeAdlar: {
        // The names as given and composed, as they are stored since (a row stored before may
        // hold them as pasted).
        const QString adi = o.adi.trimmed();
        const QString soyadi = o.soyadi.trimmed();
        // The six parameters follow the question marks: two forms of the number, two of the first
        // name, two of the surname. A name that is already composed is simply bound twice.
        return ilkSatir(m_yil,
                        kNumaraKosulu + QStringLiteral(" AND trim(Ogr_Adi) COLLATE TR IN (?, ?) "
                                                       "AND trim(Ogr_Soyadi) COLLATE TR IN (?, ?)"),
                        numara +
                            QVariantList{adi, BilesikHarfler(adi), soyadi, BilesikHarfler(soyadi)});
    }
    case OgrenciBulma::Numara:
        return ilkSatir(m_yil, kNumaraKosulu, numara);
    case OgrenciBulma::KimlikNo: {
        const QString kimlik = o.tcKimlikNo.trimmed();
        if (!KimlikDizini::tutulur(kimlik))
            return ilkSatir(m_yil, QStringLiteral("Ogr_Mernis = ?"), {kimlik});
        // Read at the first need, so runs that find students by number or name never load the
        // identity numbers.
        if (!m_kimlikler.okundu())
            m_kimlikler.oku(m_yil);
        return m_kimlikler.ilk(kimlik);
    }
    }
    return std::nullopt;
}

// The reference points into the hash and may become invalid when another name is inserted, so
// callers must be done with it before the next call.
const QString& OgrenciYazici::kucukAd(const QString& ad)
{
    auto it = m_kucukAdlar.constFind(ad);
    if (it == m_kucukAdlar.cend())
        it = m_kucukAdlar.insert(ad, ad.toLower());
    return *it;
}

const QString& OgrenciYazici::komut(Komut& k, const QStringList& adlar, bool yeni)
{
    // A run writes the same columns student after student: its statement is made once.
    if (k.sql.isEmpty() || k.adlar != adlar) {
        // Only the latest column list is remembered. `yeni` is not compared, so a Komut must be
        // used for one kind of statement: m_guncelleme for updates, m_ekleme for inserts. Keeping
        // two also stops alternating adds and updates from displacing each other.
        k.adlar = adlar;
        if (yeni) {
            k.sql = QStringLiteral("INSERT INTO OgrenciBilgisi (") +
                    adlar.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                    QStringList(adlar.size(), QStringLiteral("?")).join(u',') + QLatin1Char(')');
        } else {
            QStringList atamalar;
            for (const QString& ad : adlar)
                atamalar << ad + QStringLiteral(" = ?");
            // The rowid is the last question mark, after the column values; satiriYaz appends it
            // to match.
            k.sql = QStringLiteral("UPDATE OgrenciBilgisi SET ") +
                    atamalar.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?");
        }
    }
    return k.sql;
}

qint64 OgrenciYazici::satiriYaz(std::optional<qint64> satir, const QString& anahtar,
                                const YazilacakOgrenci& o, std::optional<QVariant>& kimlik)
{
    static const QString numara = kNumaraSutunu.toLower();
    static const QString kimlikAdi = kKimlikSutunu.toLower();
    QStringList adlar;
    QVariantList degerler;
    QHash<QString, qsizetype> sira; // lower-case name → position in adlar
    // adlar and degerler run in parallel, and sira finds a column already taken. With Ogr_Adi =
    // "Ali" followed by OGR_ADI = "Veli", the statement has one column, Ogr_Adi, at its first
    // position with the value "Veli". Naming it twice would give two entries for one column.
    const auto ekle = [&](const QString& ad, const QString& kucuk, const QVariant& deger) {
        if (!m_sutunlar.isEmpty() && !m_sutunlar.contains(kucuk))
            return;
        const QVariant yazilan = adSutunu(kucuk) ? bilesikAd(deger) : deger;
        if (const auto it = sira.constFind(kucuk); it != sira.cend()) {
            degerler[*it] = yazilan;
            return;
        }
        sira.insert(kucuk, adlar.size());
        adlar << ad;
        degerler << yazilan;
    };
    // The key goes in first and both loops below skip this column; otherwise the rule that the
    // later value wins would let a caller's raw number replace the key.
    ekle(kNumaraSutunu, numara, anahtar);
    for (const auto& [ad, deger] : o.sutunlar)
        if (const QString& kucuk = kucukAd(ad); kucuk != numara)
            ekle(ad, kucuk, deger);
    const auto yazilanKimlik = [&] {
        if (const auto it = sira.constFind(kimlikAdi); it != sira.cend())
            kimlik = degerler.at(*it);
    };
    // An update ends in this branch, so the `yeniyse` columns never touch a stored row. If
    // Ogr_Mernis is not among the columns, `kimlik` stays without a value, telling yaz that the
    // row's number is unchanged.
    if (satir) {
        yazilanKimlik();
        degerler << *satir;
        m_yil.execute(komut(m_guncelleme, adlar, false), degerler);
        return *satir;
    }
    // Added after `sutunlar`, so for a new row a column named in both takes its value from
    // `yeniyse`.
    for (const auto& [ad, deger] : o.yeniyse)
        if (const QString& kucuk = kucukAd(ad); kucuk != numara)
            ekle(ad, kucuk, deger);
    // A new row without the column holds Null.
    kimlik = QVariant();
    yazilanKimlik();
    m_yil.execute(komut(m_ekleme, adlar, true), degerler);
    // Must be read right after the insert: sinifYoksaEkle may insert a class row next.
    return m_yil.lastInsertId();
}

void OgrenciYazici::sinifYoksaEkle(const EksikSinif& sinif)
{
    const QString kod = sinif.kod.trimmed();
    // yaz calls this before its commit, so the class and the student naming it are stored together
    // or not at all.
    if (kod.isEmpty() ||
        m_yil.scalar(QStringLiteral("SELECT count(*) FROM Siniflar WHERE Sinif_Kodu = ?"), {kod})
                .toInt() > 0)
        return;
    if (sinif.sigortaKolu)
        m_yil.execute(QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye, "
                                     "Sinif_Sigorta_Kolu) VALUES (?, ?, ?)"),
                      {kod, sinif.seviye, *sinif.sigortaKolu});
    else
        m_yil.execute(
            QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye) VALUES (?, ?)"),
            {kod, sinif.seviye});
}

void OgrenciYazici::fotografiSec(const YazilacakOgrenci& o, OgrenciYazimSonucu& sonuc) const
{
    // Tested before the identity number, so a student without photos reports Yok even when the
    // number has the wrong form.
    if (o.fotograflar.empty())
        return;
    // The photo is named after the identity number: only 11 digits ever reach a path, as with
    // every student photo.
    const QString tc = o.tcKimlikNo.trimmed();
    if (!TcKimlikNoBicimindeMi(tc)) {
        sonuc.fotografDurumu = FotografDurumu::AdGecersiz;
        return;
    }
    // Candidates are tried in the given order and the first existing file ends the search. If none
    // exists the status stays Yok. Nothing is copied here; the result only holds source and
    // target.
    for (const FotografAdayi& aday : o.fotograflar) {
        if (aday.kaynak.isEmpty() || !QFileInfo(aday.kaynak).isFile())
            continue;
        sonuc.fotografDurumu = FotografDurumu::Hazir;
        sonuc.fotograf = {aday.kaynak,
                          DosyaYoluHarfDuyarsiz(m_ayar.fotografKlasoru, tc + aday.uzanti)};
        return;
    }
}

OgrenciYazimSonucu OgrenciYazici::yaz(const YazilacakOgrenci& o)
{
    OgrenciYazimSonucu sonuc;
    const QString anahtarNo = anahtar(o.numara);
    db::Transaction islem(m_yil);
    std::optional<qint64> satir = bul(o, anahtarNo);
    // Both refusals return before anything is written. `satir` then names the row that stood in
    // the way, and the photo status stays Yok.
    if (satir && m_ayar.kayitli == KayitliOgrenci::Reddedilir) {
        sonuc.durum = OgrenciYazimDurumu::KayitliReddedildi;
        sonuc.satir = *satir;
        return sonuc;
    }
    // Searching by number has already shown the number to be free, so it is left out. The other
    // two ways can miss a student while the number is taken: 123 stored under another name is not
    // found by bul, but is found here.
    if (!satir && m_ayar.bulma != OgrenciBulma::Numara &&
        m_ayar.doluNumara == DoluNumara::Reddedilir) {
        if (const std::optional<qint64> baskasi =
                ilkSatir(m_yil, kNumaraKosulu, {anahtarNo, anahtarNo.trimmed()})) {
            sonuc.durum = OgrenciYazimDurumu::NumaraDolu;
            sonuc.satir = *baskasi;
            return sonuc;
        }
    }
    sonuc.durum = satir ? OgrenciYazimDurumu::Guncellendi : OgrenciYazimDurumu::Eklendi;
    std::optional<QVariant> kimlik;
    sonuc.satir = satiriYaz(satir, anahtarNo, o, kimlik);
    if (o.sinif)
        sinifYoksaEkle(*o.sinif);
    islem.commit();
    // Done after the commit, so a write that throws leaves the index as it was. An update that did
    // not write Ogr_Mernis has nothing to pass on.
    if (kimlik && m_kimlikler.okundu()) {
        // A value of another kind is stored as the column's text makes it.
        if (!kimlik->isNull() && kimlik->typeId() != QMetaType::QString)
            kimlik = m_yil.scalar(
                QStringLiteral("SELECT Ogr_Mernis FROM OgrenciBilgisi WHERE rowid = ?"),
                {sonuc.satir});
        m_kimlikler.yazildi(sonuc.satir, *kimlik);
    }
    fotografiSec(o, sonuc);
    return sonuc;
}

bool FotografiKopyala(const FotografKopyasi& kopya, int& kopyalanan)
{
    // True means the photo is in place, whether copied now or there before; only the counter tells
    // the two apart.
    if (QFileInfo::exists(kopya.hedef))
        return true;
    if (!DosyaKopyalaYerineKoy(kopya.kaynak, kopya.hedef, false))
        return false;
    ++kopyalanan;
    return true;
}

int YeniSinifSigortaKolu(const QString& seviye, bool yazStaji)
{
    // The level is trimmed but its letter case counts: " L4 " gives 7 whatever `yazStaji` says,
    // while "L3" gives 19 with it and 37 without.
    return seviye.trimmed() == QLatin1String("L4") ? 7 : (yazStaji ? 19 : 37);
}

} // namespace nuvri
