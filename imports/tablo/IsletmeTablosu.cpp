/*
 * Turns the cells of a workplace sheet into field values and stores them by workplace name. The
 * row cells come in as texts, pass through a table that ties a grid column to a database field and
 * a conversion, and end in AnahtarliSatirYaz as an insert or an update. The name lookups compare
 * Turkish upper-case forms and give back the spelling the database holds. The save runs in one
 * transaction that is committed after the last row, so an early return with an error text leaves
 * that commit undone.
 */
#include "imports/tablo/IsletmeTablosu.h"

#include "core/lib/TextHelpers.h"
#include "imports/tablo/KolonAyarlari.h"
#include "platform/db/Error.h"

#include <QRegularExpression>

namespace nuvri::tablo {

QStringList IsletmeSutunBasliklari()
{
    // Starts at 1 because label 0 names the start row, which is a setting and no grid column.
    // Header i therefore belongs to settings row i + 1.
    QStringList b;
    for (int i = 1; i < IsletmeAyarEtiketleri().size(); ++i)
        b << IsletmeAyarEtiketleri()[i].trimmed();
    return b;
}

QString IsletmeTipiMetni(const QString& metin)
{
    // An empty text has an empty first letter and so falls to "Özel".
    const QString ilk = TurkceBuyukHarf(metin.trimmed().left(1));
    return ilk == u"K" || ilk == u"D" || ilk == u"R" ? QStringLiteral("Kamu")
                                                     : QStringLiteral("Özel");
}

namespace {

// The comparison is done here and not in SQL, so that both sides go through the same Turkish
// upper-casing. The first match in the order of the query wins, and the stored spelling is
// returned instead of the searched one.
QString esitBuyukHarf(db::Database& yil, const QString& sorgu, const QVariantList& p,
                      const QString& metin)
{
    const QString aranan = TurkceBuyukHarf(metin.trimmed());
    if (aranan.isEmpty())
        return {};
    for (const QVariantList& r : yil.rows(sorgu, p))
        if (TurkceBuyukHarf(r.value(0).toString().trimmed()) == aranan)
            return r.value(0).toString();
    return {};
}

} // namespace

QString IlBul(db::Database& yil, const QString& metin)
{
    return esitBuyukHarf(yil, QStringLiteral("SELECT Meb_Il_Adi FROM Meb_Il_Tablo ORDER BY Meb_Il_Kodu"),
                         {}, metin);
}

QString IlceBul(db::Database& yil, const QString& il, const QString& metin)
{
    // The province must be spelled as stored, which is what IlBul returns. An unknown or empty
    // province gives code 0 and ends the search before any town is compared.
    const int kod = yil.scalar(QStringLiteral("SELECT Meb_Il_Kodu FROM Meb_Il_Tablo WHERE Meb_Il_Adi = ?"),
                               {il})
                        .toInt();
    if (kod <= 0)
        return {};
    return esitBuyukHarf(yil,
                         QStringLiteral("SELECT Meb_Ilce_Ilce_Adi FROM Meb_Ilce_Tablo WHERE "
                                        "Meb_Ilce_Il_Kodu = ? ORDER BY Meb_Ilce_Ilce_Kodu"),
                         {kod}, metin);
}

QString SemtBul(db::Database& yil, const QString& metin, bool ekle)
{
    // An existing district is preferred in its stored spelling, so a text differing in letter case
    // adds no second row.
    const QString bulunan =
        esitBuyukHarf(yil, QStringLiteral("SELECT Semt_Adi FROM Semtler"), {}, metin);
    if (!bulunan.isEmpty() || !ekle || metin.trimmed().isEmpty())
        return bulunan;
    yil.execute(QStringLiteral("INSERT INTO Semtler (Semt_Adi) VALUES (?)"), {metin.trimmed()});
    return metin.trimmed();
}

double BastakiSayi(const QString& metin)
{
    // Anchored at the start: "3,5 kişi" gives 3.5, while "toplam 12" gives 0.
    static const QRegularExpression sayi(QStringLiteral("^\\s*([0-9]+(?:[.,][0-9]+)?)"));
    const QRegularExpressionMatch m = sayi.match(metin);
    if (!m.hasMatch())
        return 0;
    return m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

std::vector<TanimliBanka> TanimliBankalar(db::Database& kurum)
{
    std::vector<TanimliBanka> l;
    // The id is padded to two digits, so 5 shows as "05" and 123 stays "123". Name and branch are
    // filled in by one arg call, so a percent sign in the name cannot be taken for the next place
    // marker.
    for (const QVariantList& r : kurum.rows(QStringLiteral(
             "SELECT Banka_ID, Banka_Adi, Banka_Subesi FROM Bankalar ORDER BY Banka_Adi COLLATE TR, "
             "Banka_Subesi COLLATE TR")))
        l.push_back({r.value(0).toInt(),
                     QStringLiteral("%1-%2 %3")
                         .arg(r.value(0).toInt(), 2, 10, QLatin1Char('0'))
                         .arg(r.value(1).toString(), r.value(2).toString())});
    return l;
}

namespace {

enum class Donusum { Metin, Kes, Tip, Sayi, Semt, Il, Ilce, Banka, Bayrak };

// Ties a grid column, counted from 1, to its database field; kes is the cut length and is read for
// Donusum::Kes alone.
struct Hedef {
    int sutun;
    const char* alan;
    Donusum donusum;
    int kes = 0;
};

// The order matters: K_il must come before K_ilce, because the town is searched in the province
// found just before. Column 1 is absent since the workplace name is the key of the row.
constexpr Hedef kHedefler[] = {
    {2, "K_isletme_Tipi", Donusum::Tip},
    {3, "K_Oda_Sicil_No", Donusum::Metin},
    {4, "K_CepTel", Donusum::Kes, 20},
    {5, "K_Telefon", Donusum::Kes, 15},
    {6, "K_Fax", Donusum::Kes, 15},
    {7, "K_Personel_Sayisi", Donusum::Sayi},
    {8, "K_EMail", Donusum::Kes, 50},
    {9, "K_uretim_alani", Donusum::Metin},
    {10, "K_isveren_vekili", Donusum::Kes, 40},
    {11, "K_Isveren_Unvan", Donusum::Kes, 30},
    {12, "K_egitim_Sorumlusu", Donusum::Kes, 40},
    {13, "K_Adresi1", Donusum::Metin},
    {14, "K_Adresi2", Donusum::Metin},
    {15, "K_Semt", Donusum::Semt},
    {16, "K_Cadde", Donusum::Metin},
    {17, "K_Bulvar", Donusum::Metin},
    {18, "K_Sokak", Donusum::Metin},
    {19, "K_Koy", Donusum::Metin},
    {20, "K_DisKapi", Donusum::Metin},
    {21, "K_icKapi", Donusum::Metin},
    {22, "K_PostaKodu", Donusum::Metin},
    {23, "K_il", Donusum::Il},
    {24, "K_ilce", Donusum::Ilce},
    {25, "K_VergiNo", Donusum::Metin},
    {26, "K_SGK_Sicil_No", Donusum::Metin},
    {27, "K_TC_KimlikNo", Donusum::Metin},
    {28, "K_BankaID", Donusum::Banka},
    {29, "K_BankaIbanNo", Donusum::Metin},
    {30, "K_HesapSahibi", Donusum::Metin},
    {31, "K_KatkiPayiIstemiyor", Donusum::Bayrak},
};

} // namespace

IsletmeKayitSonucu IsletmeleriKaydet(db::Database& yil, const std::vector<int>& kolonlar,
                                     const std::vector<IsletmeSatiri>& satirlar,
                                     const QHash<QString, int>& bankalar)
{
    const QString tablo = QStringLiteral("isletme_Bilgisi");
    IsletmeKayitSonucu sonuc;
    // Builds a fresh result, so the count of rows already handled does not reach the caller along
    // with the error.
    auto hata = [](const QString& metin) {
        IsletmeKayitSonucu h;
        h.hata = metin + QStringLiteral("\nHiçbir işletme kaydedilmedi.");
        return h;
    };
    db::Transaction islem(yil);
    for (size_t i = 0; i < satirlar.size(); ++i) {
        const IsletmeSatiri& s = satirlar[i];
        auto hucre = [&](int sutun) { return s.hucreler.value(sutun - 1).trimmed(); };
        const QString ad = hucre(1);
        if (ad.isEmpty())
            continue;
        const int satirNo = int(i) + 1;
        QStringList adlar;
        QVariantList degerler;
        // Declared per row, so a province found for one workplace cannot serve the town of the
        // next.
        QString il;
        try {
            for (const Hedef& h : kHedefler) {
                // Settings row 1 is the start row and row 2 the name, so grid column c is governed
                // by settings row c + 1: column 2, the type, looks at kolonlar[3].
                const bool yazilir = (size_t(h.sutun + 1) < kolonlar.size() &&
                                      kolonlar[size_t(h.sutun + 1)] >= 1) ||
                                     s.paneldeDolan.contains(h.sutun);
                const QString t = hucre(h.sutun);
                const QString alan = QLatin1String(h.alan);
                // A text longer than its column is refused before anything is looked up or added.
                auto uzun = [&](const QString& metin) -> std::optional<QString> {
                    const std::optional<db::FieldDef> f = yil.field(tablo, alan);
                    if (!f || f->type != db::FieldType::Text || f->size <= 0 || metin.size() <= f->size)
                        return std::nullopt;
                    return QStringLiteral("Satır %1, \"%2\" sütunu en çok %3 karakter alabilir: \"%4\"")
                        .arg(satirNo)
                        .arg(IsletmeSutunBasliklari().value(h.sutun - 1))
                        .arg(f->size)
                        .arg(metin);
                };
                // Kes texts are shortened by the table and the remaining conversions yield
                // looked-up or computed values, so the length test covers the texts that go in
                // uncut.
                if (yazilir && (h.donusum == Donusum::Metin || h.donusum == Donusum::Semt))
                    if (const auto neden = uzun(t))
                        return hata(*neden);
                QVariant deger;
                switch (h.donusum) {
                case Donusum::Metin: deger = t; break;
                case Donusum::Kes: deger = t.left(h.kes); break;
                case Donusum::Tip:
                    deger = IsletmeTipiMetni(t) == u"Kamu" && !t.isEmpty() ? QStringLiteral("1")
                                                                          : QStringLiteral("0");
                    break;
                case Donusum::Sayi: deger = BastakiSayi(t); break;
                // Looked up for a written field alone, because the lookup may add a row to
                // Semtler.
                case Donusum::Semt: deger = yazilir ? SemtBul(yil, t, true) : QString(); break;
                case Donusum::Il:
                    // Runs even when the province itself is not written, since the town lookup
                    // below needs the result.
                    il = IlBul(yil, t);
                    deger = il;
                    break;
                case Donusum::Ilce: deger = IlceBul(yil, il, t); break;
                case Donusum::Banka:
                    // The continue belongs to the loop over kHedefler, so the field is left out of
                    // adlar altogether.
                    if (!bankalar.contains(t))
                        continue; // no chosen bank: the field keeps its value
                    deger = bankalar.value(t);
                    break;
                case Donusum::Bayrak: deger = NullToZero(t) != 0 ? 1 : 0; break;
                }
                if (!yazilir)
                    continue;
                adlar << alan;
                degerler << deger;
            }
            // The name is the key, so a second row with the same name updates the one stored a
            // moment earlier in this transaction; both count in kaydedilen.
            AnahtarliSatirYaz(yil, tablo, QStringLiteral("K_Adi"), ad, adlar, degerler);
        } catch (const db::Error& e) {
            return hata(QStringLiteral("Satır %1 (%2) kaydedilemedi: %3")
                            .arg(satirNo)
                            .arg(ad, QString::fromUtf8(e.what())));
        }
        ++sonuc.kaydedilen;
    }
    islem.commit();
    return sonuc;
}

} // namespace nuvri::tablo
